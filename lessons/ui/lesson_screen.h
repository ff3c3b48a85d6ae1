// The lesson screen: the practice items of one exercise type asked one after
// the other. The screen starts and ends the lesson (order, counters, result),
// shows each question, takes the answers by mouse and keys, offers the lesson
// menu on the entry on screen, records the learner's voice for comparing with
// the lector's, and shows the entry's examples and comments under the answer.
// The rules live in lessons/logic; this window shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/zform.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/question.h"
#include "lessons/logic/text_layout.h"

class QCheckBox;
class QPainter;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace zv {

class TImage;
class TMLabel;
class TTransparentButton;
class TPaintBox;

class TForm4 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  // The question area.
  QLabel* L_caption;
  QLabel* L_Slowko;
  TPaintBox* dxramka;
  TPaintBox* DXRamka2;
  QLabel* L_Polecenie;
  QLabel* L_Poprawna;
  QLabel* L_Poprawna2;
  TMLabel* L_Odp[5];  // 1..4
  QLabel* Wyr[5];     // 1..4, the bullets
  QLineEdit* E_Wpisana;
  QLineEdit* E_Wpis[4];  // 1..3, the gap boxes
  TTransparentButton* B_OK;
  TTransparentButton* B_Sprawdz;
  TTransparentButton* B_Umiesz;
  TTransparentButton* B_Nie_umiesz;
  TTransparentButton* TransparentButton1;
  TMLabel* K_Zaakceptuj;
  TTransparentButton* K_Koniec;
  QLabel* L_Stat1;
  QLabel* L_Stat2;
  QLabel* L_Stat3;
  QLabel* L_Powtorki;
  QLabel* L_pokaz_id;
  QLabel* L_grupa_tem;
  QLabel* I_powtorki;
  TImage* Image1;
  TImage* Image2;  // the strip at the right edge

  // Recording the learner's voice.
  TImage* K_nagraj;
  TTransparentButton* k_play_nagrane;
  QTimer* Timer1;

  // The lesson menu.
  TMLabel* K_menu;
  QWidget* Panel_menu;
  TMLabel* K_Do_kosza;
  TMLabel* k_dodaj_komentarz;
  TMLabel* K_zapomnij;
  TMLabel* L_Parametry;
  TMLabel* K_Zmien_na;
  TMLabel* K_umiem;
  TMLabel* K_Zdania;

  // The correction panel.
  QWidget* Panel_Kor;
  QCheckBox* Kor_Flags[4];
  QCheckBox* CH_Kor_Tylko_zd;
  QCheckBox* Ch_kor_dodac_zd;
  QCheckBox* Ch_Kor_Wywalic;
  QCheckBox* CH_Kor_Zmienic_gr;
  QLineEdit* Edit_Kor;
  QLineEdit* Edit_Kor_podp;
  QLabel* Label2;

  // Examples and the comment panel.
  TTransparentButton* k_graj;
  TMLabel* k_tlum;
  TMLabel* k_tlum_zdanie;
  TMLabel* L_next;
  QLabel* L_kom_panel;
  TPaintBox* L_przyklad_pb;
  TTransparentButton* btn_up;
  TTransparentButton* btn_dn;

  // The question on screen.
  int CurrentPosition = 0;
  int CurrentWord = 0;
  int QuestionType = 0;
  bool AnswerGiven = false;
  bool AnswerCorrect = false;
  std::string LastTypedAnswer;
  bool MenuShown = false;
  const TQuestion& Question() const { return question_; }
  const std::vector<int>& Examples() const { return examples_; }
  const std::string& CommentPanelMarkup() const { return panelMarkup_; }
  const TGapLayout& Gaps() const { return gaps_; }
  int PanelFirstLine() const { return panelFirstLine_; }

  // Answers and steps, as the controls and keys call them.
  void NextQuestion();
  void CheckChoiceAnswer(int place);
  void CheckTypedAnswer(const std::string& text);
  void CheckGapAnswers();
  void RevealAnswer();
  void SelfAssess(bool known);
  void AcceptAnswerManually();
  void B_OKClick();
  void PlayQuestionOrAnswer();

  // The lesson menu's actions.
  void MoveToBinClick();
  void ForgetClick();
  void AlreadyKnownClick();
  void AddCommentClick();
  void MarkTypesClick();
  void SwitchKindClick();
  void ExamplesClick();

  // Recording.
  void StartLessonRecording();
  // Ends the recording and keeps the take (once the input has answered; the
  // stop may end after this returns).
  void StopLessonRecording();
  // Ends the recording without keeping or playing anything.
  void CancelLessonRecording();
  void PlayRecordingAndLector();
  bool RecordingStopped = false;

  // The comment panel.
  void ShowCommentPanel(bool withTranslation);
  void ScrollPanel(int delta);

  // Every way of closing the lesson ends here.
  void done(int result) override;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartLesson();
  void EndLesson();
  void ShowQuestion();
  void SetLayout(bool wordLayout);
  void ShowQuestionText(const std::string& text, bool highlight, int language);
  void ShowHintLine(const std::string& text);
  int HintLineTop() const;
  // The instruction as tall as its text; the answer right under it; the hint
  // line and the accept link under the answer.
  void FitInstruction();
  void PlaceAnswer();
  void LayOutAnswer();
  void FinishAnswer();
  void ScoreAnswer();
  void BuildCommentText();
  void UpdateLessonStatistics();
  void PickBackground();
  void HideMenu();
  void SetMenuFromEntry();
  TLessonScreenState ScreenState() const;
  void Perform(TLessonAction action, int option);
  int CodePageOf(int language) const;
  QFont ForeignFont(int pixelSize) const;
  void PaintPanel(QPainter& p);
  QFont PanelFont(const TPanelFont& font) const;
  QString PanelText(std::string_view bytes, const TPanelFont& font) const;
  TPanelLayout LayOutPanel(int firstLine) const;
  // A take saved as fresh: kept and played back when long enough.
  void KeepLessonTake(const std::string& fresh);
  void ShowTypedAnswer();
  // The typed text in the base's code page; false (the learner is told) when
  // it holds a character the code page lacks.
  bool TypedAnswerFits(const QString& text, std::string& bytes);
  void TellF5Once();
  void RunBonusBreak();
  void FillCorrectionPanel();
  void StoreCorrectionPanel();
  void ShowAnswerSide(bool revealing);

  TQuestion question_;
  std::vector<TPlacedText> questionPieces_;
  int questionLanguage_ = 1;
  TGapLayout gaps_;
  std::vector<int> examples_;
  std::string panelMarkup_;
  std::vector<std::string> panelTokens_;
  int panelFirstLine_ = 0;
  int panelLastLine_ = 0;
  std::vector<std::string> alternatives_;
  bool correctionFilled_ = false;
  bool ending_ = false;
  bool alternativeMatched_ = false;
};

extern TForm4* Form4;
// The lesson screen, made when the first lesson needs it.
TForm4* LessonScreen();

// A box the window paints itself into.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent = nullptr);
  std::function<void(QPainter&)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zv
