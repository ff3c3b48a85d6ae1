/*
 * Runs a practice lesson in a single window, one question after another until the practice table
 * has no position left. Showing the window starts the lesson; NextQuestion picks the entry and
 * ShowQuestion fills question_ and alternatives_, which the answer handlers read, so no answer can
 * be judged before a question is shown. Choice, typed and gap answers end in FinishAnswer, while
 * self-assessment goes straight through ScoreAnswer to the next question. AnswerGiven divides the
 * two halves of a question: it decides what the confirm button does, which sound plays and what
 * the comment panel contains. Closing goes through done, which ends the lesson and may reopen it.
 */
#include "lessons/ui/lesson_screen.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/display_text.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/links.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_comments.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/accent_edit.h"
#include "core/ui/common_windows.h"
#include "core/ui/delay.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/playback.h"
#include "core/ui/recording.h"
#include "core/ui/transparent_button.h"
#include "core/logic/replacement_pairs.h"
#include "lessons/logic/answer_check.h"
#include "lessons/logic/bonus.h"
#include "lessons/logic/choice_options.h"
#include "lessons/logic/example_viewer.h"
#include "lessons/logic/practice_table.h"
#include "lessons/logic/type_marks.h"
#include "lessons/ui/bonus_break.h"
#include "lessons/ui/example_viewer_window.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/material_chooser_window.h"
#include "lessons/ui/lesson_summary_window.h"
#include "lessons/ui/type_marks_window.h"
#include "platform/dates.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"

namespace zv {

TForm4* Form4 = nullptr;

// Created on the first call and then reused for later lessons, so whatever belongs to a single
// lesson has to be reset in StartLesson, not in the constructor.
TForm4* LessonScreen() {
  if (!Form4) Form4 = new TForm4();
  return Form4;
}

namespace {

constexpr int kBoxLeft = 130;
// The statistics' captions at the right; the question area keeps 10 pixels
// clear of them.
constexpr int kStatisticsLeft = 640;
// Works out at 640 - 10 - 130 = 500 pixels.
constexpr int kInstructionWidth = kStatisticsLeft - 10 - kBoxLeft;
// The answer and its hint line stay left of the recording button (x 612) and
// the correction panel (x 596) beside them.
constexpr int kAnswerWidth = 460;
// Space between the verdict and the answer below it; the accept link keeps twice this distance.
constexpr int kAnswerGap = 4;
// The highest place of the gap sentence; ShowQuestion moves it lower when the instruction above
// needs more room.
constexpr int kGapBoxTop = 160;
constexpr int kQuestionBoxWidth = 532;
constexpr int kGapBoxWidth2 = 536;
constexpr int kPanelWidth = 522;
constexpr int kPanelHeight = 59;
// Longest take: Timer1 ends a recording after 15 seconds even if the button is still held.
constexpr int kRecordingLimitMs = 15000;
// KeepLessonTake drops a take shorter than this and keeps the earlier one.
constexpr int kShortestRecordingMs = 480;
const QColor kHover(0, 0, 255);

// An option or menu entry: black, blue under the mouse.
TMLabel* HoverLink(QWidget* parent, const QString& text, const QRect& where, int pixelSize = 13,
                   bool bold = false) {
  TMLabel* label = MakeLink(parent, text, where, pixelSize, bold, "black");
  // The enabled state is tested on entering only, so a disabled menu entry does not light up, yet
  // an entry disabled while lit still turns black when the mouse leaves.
  label->OnMouseEnter = [label] {
    if (label->isEnabled()) SetTextColour(label, "#0000ff");
  };
  label->OnMouseLeave = [label] { SetTextColour(label, "black"); };
  return label;
}


}  // namespace

// --- Paint box ---------------------------------------------------------------

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

// The owner supplies the drawing through OnPaint; without it the box stays empty and lets the
// background show through.
void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter p(this);
  OnPaint(p);
}

// --- The window ----------------------------------------------------------------

TForm4::TForm4(QWidget* parent) : ZForm(parent) {
  // The coordinates below are laid out for this fixed client area of 800 by 600.
  SetClientSize(800, 600);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, 800, 600);
  // The menu has no close button: the pointer reaching the background, here or on the side bar,
  // closes it.
  Image1->OnMouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    if (MenuShown) HideMenu();
  };
  Image1->OnClick = [this] { PlayQuestionOrAnswer(); };

  Image2 = new TImage(this);
  Image2->setGeometry(700, 0, 100, 600);
  // The side bar's picture is read when the first lesson starts.
  Image2->OnMouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    if (MenuShown) HideMenu();
  };

  L_caption = MakeLabel(this, QRect(110, 24, 560, 26), 18, true, false);
  I_powtorki = MakeLabel(this, QRect(110, 52, 200, 18), 12, true, false);
  I_powtorki->setText(QString::fromUtf8("Powtórki"));
  SetTextColour(I_powtorki, "#0c455c");

  L_Slowko = MakeLabel(this, QRect(kBoxLeft - 2, 76, 545, 59), 22, true);
  dxramka = new TPaintBox(this);
  dxramka->setGeometry(kBoxLeft, 96, kQuestionBoxWidth, 69);
  // Each piece's y is the top of its line, while drawText with a point expects the baseline, hence
  // the added ascent. The font has to be the one ShowQuestionText measured with, or the pieces
  // would overlap or drift apart.
  dxramka->OnPaint = [this](QPainter& p) {
    p.setFont(ForeignFont(19));
    for (const TPlacedText& piece : questionPieces_) {
      p.setPen(piece.highlighted ? QColor(0, 0, 255) : QColor(Qt::black));
      p.drawText(QPoint(piece.x, piece.y + p.fontMetrics().ascent()),
                 FromCodePage(piece.text, CodePageOf(questionLanguage_)));
    }
  };
  dxramka->hide();
  DXRamka2 = new TPaintBox(this);
  DXRamka2->setGeometry(kBoxLeft, kGapBoxTop, kGapBoxWidth2, 133);  // below the instruction
  // Draws only the words around the gaps; the gaps themselves are the E_Wpis boxes lying on top.
  // ShowQuestion measures with this same font.
  DXRamka2->OnPaint = [this](QPainter& p) {
    p.setFont(ForeignFont(19));
    p.setPen(Qt::black);
    for (const TPlacedText& piece : gaps_.pieces)
      p.drawText(QPoint(piece.x, piece.y + p.fontMetrics().ascent()),
                 FromCodePage(piece.text, CodePageOf(BaseParams.CourseLanguage)));
  };
  DXRamka2->hide();

  // A verdict too long for one line takes a second (FitInstruction).
  L_Polecenie = MakeLabel(this, QRect(kBoxLeft, 139, kInstructionWidth, 22), 15, true);
  L_Polecenie->setCursor(Qt::PointingHandCursor);
  L_Poprawna = MakeLabel(this, QRect(kBoxLeft, 165, kAnswerWidth, 26), 19, true);
  SetTextColour(L_Poprawna, "#0b3d91");
  L_Poprawna2 = MakeLabel(this, QRect(kBoxLeft, 191, kAnswerWidth, 22), 13);
  // Options count from 1, so the index, the tag, the digit shown and question_.CorrectOption are
  // all the same number.
  for (int i = 1; i <= 4; ++i) {
    Wyr[i] = MakeLabel(this, QRect(kBoxLeft, 0, 24, 28), 18, true, false);
    Wyr[i]->setText(QString::number(i) + QLatin1Char('.'));
    L_Odp[i] = HoverLink(this, QString(), QRect(kBoxLeft + 28, 0, 510, 30), 18);
    L_Odp[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // its line is its number's
    L_Odp[i]->SetTag(i);
    L_Odp[i]->OnClick = [this, i] {
      // An answer already given is not judged and counted a second time.
      if (!AnswerGiven) CheckChoiceAnswer(i);
    };
  }
  E_Wpisana = new QLineEdit(this);
  E_Wpisana->setGeometry(kBoxLeft, 190, 420, 30);
  E_Wpisana->hide();
  InstallAccentKeys(E_Wpisana);
  for (int i = 1; i <= 3; ++i) {
    E_Wpis[i] = new QLineEdit(this);
    E_Wpis[i]->resize(kGapBoxWidth, 26);
    E_Wpis[i]->hide();
    InstallAccentKeys(E_Wpis[i]);
  }

  B_OK = AddButton(7, 560, 400, [this] { B_OKClick(); });
  B_Sprawdz = AddButton(6, 560, 405, [this] { RevealAnswer(); });
  B_Umiesz = AddButton(4, 430, 405, [this] { SelfAssess(true); });
  B_Nie_umiesz = AddButton(5, 560, 405, [this] { SelfAssess(false); });
  TransparentButton1 = AddButton(0, 680, 70, [this] { PlayQuestionOrAnswer(); });
  TransparentButton1->setToolTip(QString::fromUtf8("Odtwórz"));
  K_Zaakceptuj = HoverLink(this, QString::fromUtf8("Zaakceptuj odpowiedź"), QRect(kBoxLeft, 300, 220, 22), 13, true);
  // The link is hidden only after the acceptance, whose layout step still places it; once hidden
  // it cannot accept the same answer twice.
  K_Zaakceptuj->OnClick = [this] {
    AcceptAnswerManually();
    K_Zaakceptuj->hide();
  };
  K_Koniec = AddButton(18, 774, 4, [this] { close(); });

  L_Stat1 = MakeLabel(this, QRect(712, 120, 70, 20), 14, true, false);
  L_Stat2 = MakeLabel(this, QRect(712, 146, 70, 20), 14, true, false);
  L_Stat3 = MakeLabel(this, QRect(712, 172, 70, 20), 14, true, false);
  const char* captions[] = {"Dobrze:", "Źle:", "Wynik:"};
  for (int i = 0; i < 3; ++i)
    MakeLabel(this, QRect(kStatisticsLeft, 120 + 26 * i, 70, 20), 13, false, false)->setText(QString::fromUtf8(captions[i]));
  SetTextColour(L_Stat1, "#1b7a3a");
  SetTextColour(L_Stat2, "#b02020");
  L_Powtorki = MakeLabel(this, QRect(kBoxLeft, 556, 300, 18), 12, false, false);
  L_pokaz_id = MakeLabel(this, QRect(20, 576, 120, 18), 12, false, false);
  L_pokaz_id->hide();
  L_grupa_tem = MakeLabel(this, QRect(440, 556, 250, 18), 12, false, false);

  // Recording.
  K_nagraj = new TImage(this);
  K_nagraj->setGeometry(612, 214, 96, 32);
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  K_nagraj->setCursor(Qt::PointingHandCursor);
  K_nagraj->setToolTip(QString::fromUtf8("Nagrywanie: trzymaj wciśnięty lewy przycisk myszki"));
  // Recording lasts while the left button is held: the press starts it, and the release or the
  // time limit stops it. Other buttons, and a press during a running recording, do nothing.
  K_nagraj->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
    if (!Recording && button == Qt::LeftButton) StartLessonRecording();
  };
  K_nagraj->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!RecordingStopped && Recording) StopLessonRecording();
  };
  k_play_nagrane = AddButton(12, 716, 218, [this] { PlayRecordingAndLector(); });
  k_play_nagrane->setToolTip(QString::fromUtf8("Porównaj nagrania"));
  k_play_nagrane->hide();
  Timer1 = new QTimer(this);
  // Fires once per start; StartLessonRecording starts it and both ways of ending a recording stop
  // it.
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRecordingLimitMs);
  connect(Timer1, &QTimer::timeout, this, [this] { StopLessonRecording(); });

  // The lesson menu, opened by pointing at it.
  K_menu = HoverLink(this, QStringLiteral("Menu"), QRect(16, 100, 80, 22), 14, true);
  // Raising is needed because widgets created later, such as the comment panel's, would otherwise
  // lie over the menu.
  K_menu->OnMouseEnter = [this] {
    MenuShown = true;
    Panel_menu->show();
    Panel_menu->raise();
  };
  Panel_menu = new QWidget(this);
  // Seven rows of 24 pixels plus 8 for the margins, 176 in all; a further entry needs the 7 raised
  // as well.
  Panel_menu->setGeometry(16, 124, 190, 7 * 24 + 8);
  Panel_menu->setObjectName(QStringLiteral("Panel_menu"));
  Panel_menu->setAttribute(Qt::WA_StyledBackground);
  Panel_menu->setStyleSheet(QStringLiteral("#Panel_menu { background: #f4f8fa; border: 1px solid #0c455c; }"));
  // Builds one row and binds it to a method of this window. The enabled state is tested at the
  // click because SetMenuFromEntry changes it from question to question.
  auto menuItem = [this](const char* text, int row, void (TForm4::*action)()) {
    TMLabel* item = HoverLink(Panel_menu, QString::fromUtf8(text), QRect(8, 4 + 24 * row, 178, 22));
    item->OnClick = [this, item, action] {
      if (item->isEnabled()) (this->*action)();
    };
    return item;
  };
  K_Do_kosza = menuItem("Do kosza", 0, &TForm4::MoveToBinClick);
  k_dodaj_komentarz = menuItem("Dodaj komentarz", 1, &TForm4::AddCommentClick);
  K_zapomnij = menuItem("Zeruj (zapomnij)", 2, &TForm4::ForgetClick);
  L_Parametry = menuItem("Oznacz rodzaje...", 3, &TForm4::MarkTypesClick);
  K_Zmien_na = menuItem("Zmień na tryb QA", 4, &TForm4::SwitchKindClick);
  K_umiem = menuItem("Już umiem!", 5, &TForm4::AlreadyKnownClick);
  K_Zdania = menuItem("Zdania", 6, &TForm4::ExamplesClick);
  Panel_menu->hide();

  // Examples and the comment panel.
  L_kom_panel = new QLabel(this);
  // The backdrop is 562 pixels wide against 522 for the text, so that the scroll arrows starting
  // at x 660 also stand on it.
  L_kom_panel->setGeometry(kBoxLeft - 4, 478, kPanelWidth + 40, kPanelHeight + 8);
  L_kom_panel->setStyleSheet(QStringLiteral("background: rgba(255,255,255,215); border: 1px solid #9fb8c4;"));
  L_kom_panel->hide();
  L_przyklad_pb = new TPaintBox(this);
  L_przyklad_pb->setGeometry(kBoxLeft + 4, 482, kPanelWidth, kPanelHeight);
  L_przyklad_pb->OnPaint = [this](QPainter& p) { PaintPanel(p); };
  L_przyklad_pb->hide();
  btn_up = AddButton(13, kBoxLeft + kPanelWidth + 8, 482, [this] { ScrollPanel(-1); });
  btn_dn = AddButton(14, kBoxLeft + kPanelWidth + 8, 518, [this] { ScrollPanel(1); });
  btn_up->hide();
  btn_dn->hide();
  k_graj = AddButton(12, kBoxLeft, 450, [this] {
    // The tag holds the entry number of the first example, set by BuildCommentText; 0 means there
    // is none and nothing plays.
    const int example = k_graj->Tag();
    if (example > 0) PlaySound(GetWordSoundPath(example), false);
  });
  k_graj->hide();
  k_tlum = HoverLink(this, QString::fromUtf8("Tłumaczenie"), QRect(kBoxLeft + 32, 452, 120, 22));
  k_tlum->OnClick = [this] { ShowCommentPanel(true); };
  k_tlum->hide();
  k_tlum_zdanie = HoverLink(this, QString::fromUtf8("Pokaż tłumaczenie"), QRect(kBoxLeft + 160, 452, 160, 22));
  k_tlum_zdanie->OnClick = [this] {
    if (CurrentWord > 0) ShowMessageWindow(FromPolish(WordBase.WordSentenceTranslation[static_cast<size_t>(CurrentWord)]));
  };
  k_tlum_zdanie->hide();
  L_next = HoverLink(this, QStringLiteral("Zdania"), QRect(kBoxLeft + 330, 452, 80, 22));
  L_next->OnClick = [this] { ExamplesClick(); };
  L_next->hide();

  // A label has no click signal of its own here; eventFilter picks up the mouse release on it.
  L_Polecenie->installEventFilter(this);

  // The correction panel of the base's editors ("korekta_panel.cfg").
  Panel_Kor = new QWidget(this);
  Panel_Kor->setGeometry(596, 252, 196, 200);
  Panel_Kor->setObjectName(QStringLiteral("Panel_Kor"));
  Panel_Kor->setAttribute(Qt::WA_StyledBackground);
  Panel_Kor->setStyleSheet(QStringLiteral("#Panel_Kor { background: rgba(255,255,255,220); border: 1px solid #9fb8c4; }"));
  const char* flagTexts[4] = {"Tylko zdanie", "Dodać zdanie", "Wywalić", "Zmienić grupę"};
  // The position in Kor_Flags is also the position in WordBase.CorrectionFlags, so reordering the
  // captions would change the meaning of flags already stored.
  for (int i = 0; i < 4; ++i) {
    Kor_Flags[i] = new QCheckBox(QString::fromUtf8(flagTexts[i]), Panel_Kor);
    Kor_Flags[i]->setGeometry(6, 4 + 22 * i, 184, 20);
    // Clicking a flag leaves the keyboard focus where it was, for example in the answer box.
    Kor_Flags[i]->setFocusPolicy(Qt::NoFocus);
  }
  CH_Kor_Tylko_zd = Kor_Flags[0];
  Ch_kor_dodac_zd = Kor_Flags[1];
  Ch_Kor_Wywalic = Kor_Flags[2];
  CH_Kor_Zmienic_gr = Kor_Flags[3];
  Edit_Kor = new QLineEdit(Panel_Kor);
  Edit_Kor->setGeometry(6, 96, 184, 24);
  Edit_Kor_podp = new QLineEdit(Panel_Kor);
  Edit_Kor_podp->setGeometry(6, 124, 184, 24);
  Label2 = MakeLabel(Panel_Kor, QRect(6, 152, 184, 44), 11);
  Panel_Kor->hide();
  CenterOnScreen();
}

// Texts of the base are bytes, so each conversion to or from Qt needs the code page of the
// language the text is in, not always that of the course.
int TForm4::CodePageOf(int language) const {
  return LanguageCodePage(language, BaseParams.ForeignCharset);
}

// The comment panel's pieces: Arial in the piece's style, foreign pieces in
// the course language's code page. Measured and painted the same way.
QFont TForm4::PanelFont(const TPanelFont& f) const {
  QFont font = PixelFont(13, f.bold);
  font.setItalic(f.italic);
  return font;
}

QString TForm4::PanelText(std::string_view bytes, const TPanelFont& f) const {
  return FromCodePage(bytes, f.foreign ? CodePageOf(BaseParams.CourseLanguage) : kPolishCodePage);
}

// Places the pieces of panelTokens_ from the given line on. ShowCommentPanel calls it to find the
// scroll range and PaintPanel to draw, so the two agree on where lines break.
TPanelLayout TForm4::LayOutPanel(int firstLine) const {
  return LayoutCommentPanel(panelTokens_, firstLine, kPanelWidth, [this](std::string_view t, const TPanelFont& f) {
    return QFontMetrics(PanelFont(f)).horizontalAdvance(PanelText(t, f));
  });
}

QFont TForm4::ForeignFont(int pixelSize) const {
  QFont font = PixelFont(pixelSize);
  font.setFamily(QString::fromStdString(BaseParams.ForeignFontName));
  return font;
}

// --- Start and end -------------------------------------------------------------

void TForm4::showEvent(QShowEvent* event) {
  // Only a showing asked for by the program starts a lesson. Spontaneous events come from the
  // window system, for example when a minimised window is restored, and must not restart a lesson
  // in progress.
  ZForm::showEvent(event);
  if (!event->spontaneous()) StartLesson();
}

// Resets what the previous lesson left, then shuffles the items and asks the first question. The
// order matters: the counters are cleared before ItemsToLearn is filled, and the question type is
// set before the background is picked by it.
void TForm4::StartLesson() {
  ending_ = false;
  HideMenu();
  LessonCounters = TLessonCounters{};
  LessonCounters.ItemsToLearn = CountItemsToLearn(PracticeTable, LessonType);
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  k_play_nagrane->hide();
  QuestionType = LessonType;
  PickBackground();
  // Positions count from 1, so 0 stands before the first item when NextQuestion looks for one.
  CurrentPosition = 0;
  ShufflePracticeItems(PracticeTable, Random());
  I_powtorki->setVisible(!NewMaterialPractice);
  E_Wpisana->clear();
  // The fonts are set at each start and not in the constructor, because the font name comes from
  // BaseParams, which may have changed since the window was built.
  const QFont foreign = ForeignFont(18);
  E_Wpisana->setFont(foreign);
  for (int i = 1; i <= 3; ++i) E_Wpis[i]->setFont(ForeignFont(16));
  for (int i = 1; i <= 4; ++i) L_Odp[i]->setFont(foreign);
  L_Poprawna->setFont(ForeignFont(19));
  L_Slowko->setFont(ForeignFont(22));
  NextQuestion();
}

void TForm4::done(int result) {
  // A recording running, or a stop waiting for the input, ends first and is
  // dropped: nothing of it plays or stays behind the summary.
  CancelLessonRecording();
  // EndLesson opens other windows, and a second close may arrive while they are up; ending_ keeps
  // that call from ending the lesson twice.
  if (!ending_) {
    ending_ = true;
    EndLesson();
    if (LessonCounters.ContinueLesson) {  // the summary keeps the lesson open
      // Both flags are reset so that the next attempt to close goes through EndLesson again, and
      // the return leaves this window open.
      LessonCounters.ContinueLesson = false;
      ending_ = false;
      return;
    }
  }
  ZForm::done(result);
}

// Computes and stores the result before the summary is shown, so that the summary finds finished
// counters. The window is still open here; done decides afterwards whether it closes.
void TForm4::EndLesson() {
  if (BonusDueAtLessonEnd(BonusState, UserSettings)) RunBonusBreak();
  if (Form8) Form8->Ustaw_cw();
  if (WordBase.CommentsModified) SaveUserComments();
  TLessonCounters& c = LessonCounters;
  c.ItemsDone = CountItemsDone(PracticeTable, LessonType);
  c.LessonPercent = LessonPercent(c.CorrectCount, c.WrongCount, RequiredAnswers(), c.ItemsToLearn);
  // The last argument marks a finished exercise: 20 items done of 20 gives 1, 12 of 20 gives 0.
  if (ShouldRecordResult(c.ItemsDone, c.ItemsToLearn))
    RecordExerciseResult(c.LessonPercent, ResultCode, ResultType, 0, c.ItemsDone == c.ItemsToLearn ? 1 : 0);
  SaveExerciseInfo(Paths.BaseCode);
  if (WordBase.CommentsModified) SaveUserComments();
  // The summary may send the learner back into the lesson (ContinueLesson).
  if (UserSettings.ShowStatsAfterExercise && Form25) Form25->ShowModal();
  // A lesson of an exercise opened from the material chooser: its list shows
  // the new result.
  if (WyborZdanForm) WyborZdanForm->RefreshExerciseList();
}

// --- Questions -------------------------------------------------------------------

void TForm4::NextQuestion() {
  K_Zaakceptuj->hide();
  // Has to run while CurrentWord is still the old entry, since the panel's contents are written to
  // that entry.
  StoreCorrectionPanel();
  if (CountQuestionForBonus(BonusState, UserSettings)) RunBonusBreak();
  const int next = NextPracticePosition(PracticeTable, LessonType, CurrentPosition);
  // 0 means that no item is left to ask.
  if (next == 0) {
    CurrentPosition = 1;
    // Closed once the step that answered the last item is over.
    QTimer::singleShot(0, this, [this] {
      // The call runs from the event loop, and by then the window may already have been closed
      // another way.
      if (isVisible()) close();
    });
    return;
  }
  // CurrentPosition and CurrentWord must change together: the bin, forget and known commands work
  // by position, while the display works by word.
  CurrentPosition = next;
  QuestionType = LessonType;
  CurrentWord = PracticeTable.PracticeItemWord[static_cast<size_t>(CurrentPosition)];
  ShowQuestion();
}

// Sets the vertical places for one of two layouts. With the word label the instruction is at 139,
// the options at 179, 217, 259 and 301 and the typing box at 179; without it they are at 123, then
// 169, 209, 247 and 289, and 163. It moves the instruction without refitting it, so the answer
// must be laid out again afterwards.
void TForm4::SetLayout(bool wordLayout) {
  L_Slowko->setVisible(wordLayout);
  const int top = wordLayout ? 139 : 123;
  const int steps[2][4] = {{46, 86, 124, 166}, {40, 78, 120, 162}};
  L_Polecenie->move(L_Polecenie->x(), top);
  for (int i = 1; i <= 4; ++i) {
    const int y = top + steps[wordLayout ? 1 : 0][i - 1];
    L_Odp[i]->move(L_Odp[i]->x(), y);
    // The number stands on the line of its option's text, whatever the
    // option's font (both are drawn from their tops).
    const int ascents = QFontMetrics(L_Odp[i]->font()).ascent() - QFontMetrics(Wyr[i]->font()).ascent();
    Wyr[i]->move(Wyr[i]->x(), y + ascents);
  }
  E_Wpisana->move(E_Wpisana->x(), top + 40);
}

// Shows the text in one of two widgets: the plain label for short texts, or the painted box, which
// wraps and can highlight. Both are emptied first so that nothing of the last question remains in
// the one not used.
void TForm4::ShowQuestionText(const std::string& text, bool highlight, int language) {
  questionPieces_.clear();
  L_Slowko->clear();
  dxramka->hide();
  // Kept because the box is painted later, when this call's arguments are gone.
  questionLanguage_ = language;
  // The length is in bytes of the code page: 50 still fits the label, 51 goes to the box. Question
  // types above 9 use the box at any length, even for an empty text.
  if (text.size() > 50 || QuestionType > 9) {
    const QFontMetrics metrics(ForeignFont(19));
    const int cp = CodePageOf(language);
    const TTextMeasure measure = [&metrics, cp](std::string_view piece) {
      return metrics.horizontalAdvance(FromCodePage(piece, cp));
    };
    const std::vector<std::string> tokens = TokenizeQuestionText(text);
    // The number of lines is needed first, since both the top and the height of the box depend on
    // it.
    const int lines = MeasureQuestionLines(tokens, highlight, kQuestionBoxWidth, measure);
    questionPieces_ = LayoutQuestionText(tokens, highlight, kQuestionBoxWidth, metrics.height(), measure);
    // The height is never below 69: with lines of 22 pixels, two lines need 48 and get 69, three
    // need 70 and get 70.
    dxramka->setGeometry(kBoxLeft, QuestionBoxTop(lines, question_.WordLayout), kQuestionBoxWidth,
                         std::max(69, lines * metrics.height() + 4));
    dxramka->show();
    dxramka->raise();
    dxramka->update();
    return;
  }
  L_Slowko->setText(FromCodePage(text, CodePageOf(language)));
  L_Slowko->show();
}

// An empty text hides the line. The place comes from HintLineTop, so the typing box must already
// be shown or hidden and the answer label sized when this is called.
void TForm4::ShowHintLine(const std::string& text) {
  if (text.empty()) {
    L_Poprawna2->hide();
    return;
  }
  L_Poprawna2->move(L_Poprawna2->x(), HintLineTop());
  L_Poprawna2->setText(FromPolish(text));
  L_Poprawna2->show();
}

// Asks isHidden, not isVisible, because isVisible is also false for every child while the window
// itself is not on the screen, which would choose the wrong place.
int TForm4::HintLineTop() const {
  // Below the instruction while the typing box shows, else below the answer
  // (its one line, or all of its lines).
  if (!E_Wpisana->isHidden()) return L_Polecenie->y() + 24;
  return L_Poprawna->y() + std::max(26, L_Poprawna->height());
}

namespace {

// The height a word-wrapped label needs for its text at its width.
int FittedHeight(const QLabel* label, int oneLine) {
  // The lower limit keeps a full line for a short or cleared label, so what is placed beneath it
  // does not jump up.
  return std::max(oneLine, label->heightForWidth(label->width()));
}

}  // namespace

// Must follow each change of the instruction's text and come before PlaceAnswer, which reads the
// height set here.
void TForm4::FitInstruction() { L_Polecenie->resize(kInstructionWidth, FittedHeight(L_Polecenie, 22)); }

void TForm4::PlaceAnswer() {
  // Right under the instruction or verdict, or in its place when it is empty.
  const QRect instruction = L_Polecenie->geometry();
  // QRect's bottom is the last row inside the rectangle, hence the + 1: an instruction at 139 with
  // a height of 22 ends at 160, and the answer goes to 160 + 1 + 4 = 165. The test is on the text,
  // so a label that is merely hidden still keeps its room.
  const int top = L_Polecenie->text().isEmpty() ? instruction.top() : instruction.bottom() + 1 + kAnswerGap;
  L_Poprawna->move(kBoxLeft, top);
  L_Poprawna->resize(kAnswerWidth, FittedHeight(L_Poprawna, 26));
}

// Works from top to bottom because each place depends on the height above it: instruction, answer,
// hint line, then the accept link. Call it after any change to the verdict or the answer text.
void TForm4::LayOutAnswer() {
  FitInstruction();
  PlaceAnswer();
  if (!L_Poprawna2->isHidden()) L_Poprawna2->move(L_Poprawna2->x(), HintLineTop());
  if (!K_Zaakceptuj->isHidden()) {
    // Under whatever the answer shows.
    int bottom = L_Polecenie->geometry().bottom();
    for (const QWidget* shown : {static_cast<const QWidget*>(L_Poprawna), static_cast<const QWidget*>(L_Poprawna2),
                                 static_cast<const QWidget*>(dxramka)})
      if (!shown->isHidden()) bottom = std::max(bottom, shown->geometry().bottom());
    // With a one-line answer at 165 and nothing lower, bottom is 190 and the link goes to 190 + 1
    // + 8 = 199.
    K_Zaakceptuj->move(K_Zaakceptuj->x(), bottom + 1 + 2 * kAnswerGap);
  }
}

// Clears the window first, then builds the question and finally shows only the controls its kind
// of answer needs. It relies on CurrentWord and QuestionType being set, and leaves AnswerGiven
// false for the handlers that follow.
void TForm4::ShowQuestion() {
  AnswerGiven = false;
  AnswerCorrect = false;
  alternativeMatched_ = false;
  LastTypedAnswer.clear();
  const size_t w = static_cast<size_t>(CurrentWord);
  TouchFile(GetWordSoundPath(CurrentWord));
  L_Polecenie->clear();
  L_Poprawna2->clear();
  L_Poprawna2->hide();
  L_grupa_tem->clear();
  setWindowTitle(QStringLiteral("Zavrotel 5.0"));
  for (int i = 1; i <= 3; ++i) E_Wpis[i]->hide();
  k_tlum->hide();
  k_graj->hide();
  L_next->hide();
  k_tlum_zdanie->hide();
  L_przyklad_pb->hide();
  L_kom_panel->hide();
  btn_up->hide();
  btn_dn->hide();
  // Overwrites the panel with the new entry; NextQuestion has already stored the old contents.
  FillCorrectionPanel();
  L_pokaz_id->setText(QStringLiteral("Id: %1").arg(WordBase.WordId[w]));
  SetMenuFromEntry();
  L_Poprawna->hide();
  B_OK->hide();
  B_Sprawdz->hide();
  DXRamka2->hide();
  // The two assessment buttons stay up from question to question in type 9; SelfAssess leaves them
  // alone for that type too.
  if (QuestionType != 9) {
    k_play_nagrane->hide();
    B_Umiesz->hide();
    B_Nie_umiesz->hide();
  }
  SetTextColour(L_Polecenie, "black");
  L_Polecenie->show();

  question_ = BuildQuestion(WordBase, CurrentWord, QuestionType, BaseParams.CourseLanguage, Choices, Random());
  const TQuestion& q = question_;
  TAlternativeSource source;
  source.list = WordBase.WordSynonyms[w];
  source.questionType = QuestionType;
  source.courseLanguage = BaseParams.CourseLanguage;
  source.wordClass = WordBase.WordClass[w];
  source.foreign = WordBase.WordForeign[w];
  source.plural = WordBase.WordPlural[w];
  // Prepared once here and used by CheckTypedAnswer when the answer comes.
  alternatives_ = BuildAcceptedAlternatives(source);
  setWindowTitle(FromPolish(q.Caption));
  L_caption->setText(windowTitle());
  // Moves the instruction to its place for this question, which the fitting and placing below
  // start from.
  SetLayout(q.WordLayout);
  UpdateLessonStatistics();
  L_Polecenie->setText(FromPolish(q.Instruction));
  L_Poprawna->clear();
  FitInstruction();
  PlaceAnswer();
  if (q.GapSentence) {
    // A one-line instruction at 123 would allow 149, so the sentence stays at 160; a 40 pixel one
    // at 139 pushes it to 183.
    DXRamka2->move(DXRamka2->x(), std::max(kGapBoxTop, L_Polecenie->geometry().bottom() + 1 + kAnswerGap));
    // The empty text only clears the previous question; the sentence itself is painted in
    // DXRamka2, so the word label is hidden again.
    ShowQuestionText(std::string(), false, q.TextLanguage);
    L_Slowko->hide();
    const QFontMetrics metrics(ForeignFont(19));
    const int cp = CodePageOf(BaseParams.CourseLanguage);
    gaps_ = LayoutGapSentence(TokenizeGapSentence(q.Text), kGapBoxWidth2, E_Wpis[1]->height() + 1,
                              [&metrics, cp](std::string_view piece) {
                                return metrics.horizontalAdvance(FromCodePage(piece, cp));
                              });
    // The gaps count from 0 and the boxes from 1, and there are only three boxes to fill.
    for (size_t i = 0; i < gaps_.boxes.size() && i < 3; ++i) {
      QLineEdit* box = E_Wpis[i + 1];
      box->clear();
      // The layout's coordinates are relative to DXRamka2, but the boxes are children of the
      // window, so its origin is added.
      box->move(DXRamka2->x() + gaps_.boxes[i][0], DXRamka2->y() + gaps_.boxes[i][1] - 3);
      // A gap for which nothing is expected gets no box.
      box->setVisible(!gaps_.expected[i].empty());
      box->raise();
    }
    DXRamka2->show();
    DXRamka2->update();
    // Typing can start at once when the first gap has a box.
    if (!E_Wpis[1]->isHidden()) E_Wpis[1]->setFocus();
  } else {
    ShowQuestionText(q.Text, q.Highlight, q.TextLanguage);
  }

  const bool choice = q.Answer == TAnswerKind::Choice;
  const int cp = CodePageOf(q.OptionLanguage);
  for (int i = 1; i <= 4; ++i) {
    const std::string& option = q.Options[static_cast<size_t>(i)];
    // An option needs a choice question, a place within OptionCount and a text. CheckChoiceAnswer
    // relies on the fourth number staying hidden when there are three options.
    const bool shown = choice && i <= q.OptionCount && !option.empty();
    L_Odp[i]->setText(FromCodePage(option, cp));
    L_Odp[i]->setVisible(shown);
    Wyr[i]->setVisible(shown);
  }
  E_Wpisana->setVisible(q.Answer == TAnswerKind::Typed);
  E_Wpisana->clear();
  if (q.Answer == TAnswerKind::Typed) {
    B_OK->show();
    E_Wpisana->setFocus();
  }
  // Typed and gap answers are confirmed with B_OK. Self-assessment must reveal the answer before
  // it is judged, while pronunciation offers the judgement at once.
  if (q.Answer == TAnswerKind::Gaps) B_OK->show();
  if (q.Answer == TAnswerKind::SelfAssess) B_Sprawdz->show();
  if (q.Answer == TAnswerKind::Pronounce) {
    B_Umiesz->show();
    B_Nie_umiesz->show();
  }
  // Comes after the typing box is shown or hidden, because the hint line's place depends on it.
  ShowHintLine(q.Hint);
  if (!q.CommentPanelText.empty()) ShowCommentPanel(false);
  if (q.PlayQuestionSound) PlaySound(q.QuestionSound, false);
  // The button needs only a sound to exist; whether it also plays by itself was decided separately
  // by PlayQuestionSound.
  TransparentButton1->setVisible(!q.QuestionSound.empty());
  const std::string info = RepetitionInfoText(RepetitionRecords.Repetitions[w]);
  // Has to come after UpdateLessonStatistics, which clears this label; an entry without repetition
  // information leaves it blank.
  if (!info.empty()) L_Powtorki->setText(FromPolish(info));
}

void TForm4::SetMenuFromEntry() {
  const size_t w = static_cast<size_t>(CurrentWord);
  // There is nothing to forget until the entry has been repeated at least once.
  K_zapomnij->setEnabled(RepetitionRecords.Repetitions[w].RepeatCount > 0);
  // Kind 1 may be switched and marked, kind 2 neither, and kind 3 may be switched but not marked.
  // SwitchKindClick and MarkTypesClick test the kind again themselves.
  switch (WordBase.WordKind[w]) {
    case 1:
      K_Zmien_na->setText(QString::fromUtf8("Zmień na QA"));
      K_Zmien_na->setEnabled(true);
      L_Parametry->setEnabled(true);
      break;
    case 2:
      K_Zmien_na->setEnabled(false);
      L_Parametry->setEnabled(false);
      break;
    case 3:
      K_Zmien_na->setText(QString::fromUtf8("Zmień na ..."));
      K_Zmien_na->setEnabled(true);
      L_Parametry->setEnabled(false);
      break;
    default:
      break;
  }
}

// Runs for each new question and again after scoring. It also clears the repetition line, so that
// information disappears once the answer is counted.
void TForm4::UpdateLessonStatistics() {
  const TLessonCounters& c = LessonCounters;
  const auto texts = LessonStatisticsTexts(c.CorrectCount, c.WrongCount, RequiredAnswers(), c.ItemsToLearn);
  L_Stat1->setText(FromPolish(texts[0]));
  L_Stat2->setText(FromPolish(texts[1]));
  L_Stat3->setText(FromPolish(texts[2]));
  L_Powtorki->clear();
}

void TForm4::PickBackground() {
  // The list is read when a background is first needed and is kept after that.
  if (Backgrounds.BackgroundCount == 0) LoadBackgrounds();
  const int chosen = PickLessonBackground(Backgrounds, QuestionType, Random());
  std::string file = chosen > 0 ? Backgrounds.BackgroundFile[static_cast<size_t>(chosen)] : std::string();
  // Used when no background was chosen or its file is missing.
  if (!FileExists(file)) file = Paths.ProgramDir + "cw_tla_s\\c0.bmp";
  // Backgrounds with "p_" in their path are shown without the side bar.
  Image2->setVisible(file.find("p_") == std::string::npos);
  const std::string sideBar = Paths.ProgramDir + "gfx_s\\cw_pasek.bmp";
  // The side bar's picture is loaded once; later calls only show or hide it.
  if (Image2->Picture().isNull() && FileExists(sideBar)) Image2->LoadFromFile(sideBar);
  // If even the fallback is missing, the picture already shown stays.
  if (FileExists(file)) Image1->LoadFromFile(file);
}

// A due break is shown in its own window, modally over the lesson.
void TForm4::RunBonusBreak() { zv::RunBonusBreak(); }

void TForm4::FillCorrectionPanel() {
  // Stays false until every field holds this entry's data, so StoreCorrectionPanel cannot write
  // contents that were never loaded.
  correctionFilled_ = false;
  Panel_Kor->setVisible(WordBase.CorrectionPanel);
  if (!WordBase.CorrectionPanel) return;
  const size_t w = static_cast<size_t>(CurrentWord);
  const auto& flags = WordBase.CorrectionFlags[w];
  for (int i = 0; i < 4; ++i) Kor_Flags[i]->setChecked(flags[static_cast<size_t>(i)]);
  Edit_Kor->setText(FromPolish(WordBase.CorrectionText[w]));
  Edit_Kor_podp->setText(FromPolish(WordBase.CorrectionHint[w]));
  Label2->setText(FromCodePage(WordBase.WordSynonyms[w], CodePageOf(BaseParams.CourseLanguage)));
  correctionFilled_ = true;
}

// Writes the panel back to the entry it was filled from. Does nothing when the panel is switched
// off, was not filled, or no entry is current yet, as at the first question of all.
void TForm4::StoreCorrectionPanel() {
  if (!WordBase.CorrectionPanel || !correctionFilled_ || CurrentWord < 1) return;
  const size_t w = static_cast<size_t>(CurrentWord);
  for (int i = 0; i < 4; ++i) WordBase.CorrectionFlags[w][static_cast<size_t>(i)] = Kor_Flags[i]->isChecked();
  WordBase.CorrectionText.Set(w, ToPolish(Edit_Kor->text()));
  WordBase.CorrectionHint.Set(w, ToPolish(Edit_Kor_podp->text()));
  // Set on every store, whether or not a field was edited.
  WordBase.CorrectionChanged[w] = 1;
}

// --- Answers ---------------------------------------------------------------------

void TForm4::CheckChoiceAnswer(int place) {
  if (place < 1 || place > 4) return;
  if (place == 4 && Wyr[4]->isHidden()) return;  // a question of three options
  AnswerGiven = true;
  for (int i = 1; i <= 4; ++i) {
    L_Odp[i]->hide();
    Wyr[i]->hide();
  }
  // Keeps a wrong choice for the comment and for showing it on a click; a right one is cleared
  // below, so there is nothing to show.
  LastTypedAnswer = question_.Options[static_cast<size_t>(place)];
  AnswerCorrect = place == question_.CorrectOption;
  if (AnswerCorrect) LastTypedAnswer.clear();
  FinishAnswer();
}

bool TForm4::TypedAnswerFits(const QString& text, std::string& bytes) {
  if (ToCodePage(text, CodePageOf(BaseParams.CourseLanguage), bytes)) return true;
  // Judged as "?" it could only be wrong: the learner is told and may type again.
  ShowMessageWindow(UnsupportedCharacterMessage());
  return false;
}

void TForm4::CheckTypedAnswer(const std::string& text) {
  AnswerCorrect = false;
  AnswerGiven = true;
  // Hidden before FinishAnswer, since the hint line goes below the answer only when the typing box
  // is gone.
  E_Wpisana->hide();
  E_Wpisana->clear();
  const TTypedVerdict verdict = zv::CheckTypedAnswer(text, question_.ExpectedAnswer, alternatives_,
                                                     QuestionType, Replacements);
  LastTypedAnswer = verdict.lastTypedAnswer;
  alternativeMatched_ = verdict.alternativeMatched;
  AnswerCorrect = verdict.correct;
  if (AnswerCorrect) question_.ExpectedAnswer = LastTypedAnswer;  // shown in the learner's form
  TellF5Once();
  // Shown before FinishAnswer because LayOutAnswer places this link only if it is not hidden.
  K_Zaakceptuj->setVisible(!AnswerCorrect);
  FinishAnswer();
}

// Explains the F5 key after the first wrong answer only. AnswerCorrect must already hold the
// verdict.
void TForm4::TellF5Once() {
  if (AnswerCorrect || UserSettings.F5HintShown) return;
  ShowMessageWindow(FromPolish(kF5HintText));
  UserSettings.F5HintShown = true;  // saved with the settings
}

void TForm4::CheckGapAnswers() {
  AnswerCorrect = false;
  AnswerGiven = true;
  std::array<std::string, 3> typed;
  for (int k = 1; k <= 3; ++k) {
    std::string bytes;
    // A text that does not fit the code page stops the check with the boxes still open.
    // AnswerGiven goes back to false, otherwise the next confirmation would skip to another
    // question.
    if (!TypedAnswerFits(E_Wpis[k]->text(), bytes)) {
      AnswerGiven = false;
      return;
    }
    typed[static_cast<size_t>(k - 1)] = bytes;
  }
  const size_t w = static_cast<size_t>(CurrentWord);
  // The list field is left unset: the synonyms go to the check as an argument of their own.
  TAlternativeSource source;
  source.questionType = QuestionType;
  source.courseLanguage = BaseParams.CourseLanguage;
  source.wordClass = WordBase.WordClass[w];
  source.foreign = WordBase.WordForeign[w];
  source.plural = WordBase.WordPlural[w];
  const TGapVerdict verdict =
      zv::CheckGapAnswers(typed, gaps_.expected, WordBase.WordSynonyms[w], source, Replacements);
  for (int k = 1; k <= 3; ++k) E_Wpis[k]->hide();
  DXRamka2->hide();
  AnswerCorrect = verdict.correct;
  alternativeMatched_ = verdict.alternativeMatched;
  LastTypedAnswer = verdict.summary;
  // The answer label then shows the sentence as the learner completed it.
  if (AnswerCorrect) question_.ExpectedAnswer = verdict.summary;
  TellF5Once();
  K_Zaakceptuj->setVisible(!AnswerCorrect);
  FinishAnswer();
}

// Replaces the question with its answer. It may change the layout and always changes the answer
// text, so both callers run LayOutAnswer afterwards.
void TForm4::ShowAnswerSide(bool revealing) {
  const TAnswerShown shown = AnswerShown(WordBase, CurrentWord, QuestionType, BaseParams.CourseLanguage,
                                         question_.ExpectedAnswer, revealing);
  if (shown.switchToWordLayout) SetLayout(true);
  if (shown.changeText) ShowQuestionText(shown.text, shown.highlight, shown.language);
  L_Poprawna->setText(FromCodePage(shown.answerLabel, CodePageOf(question_.OptionLanguage)));
  k_tlum_zdanie->setVisible(shown.showTranslationLink);
}

// Shows the answer without scoring it; the result is counted when the learner presses one of the
// two assessment buttons. AnswerGiven is set already so that the sound and the comment panel are
// those of an answered question.
void TForm4::RevealAnswer() {
  AnswerGiven = true;
  L_Polecenie->hide();
  L_Poprawna2->hide();
  // Clearing and not just hiding matters here: PlaceAnswer puts the answer in the instruction's
  // place only when its text is empty.
  L_Polecenie->clear();
  ShowAnswerSide(true);
  LayOutAnswer();
  BuildCommentText();
  L_Poprawna->show();
  B_Sprawdz->hide();
  B_Umiesz->show();
  B_Nie_umiesz->show();
  // A question with its own sound is not followed by the answer's; the button can still play it.
  if (question_.QuestionSound.empty()) PlaySound(question_.AnswerSound, false);
  TransparentButton1->setVisible(!question_.AnswerSound.empty());
}

// Scores and moves on at once, with no verdict left on the screen, unlike the answers that end in
// FinishAnswer.
void TForm4::SelfAssess(bool known) {
  AnswerGiven = true;
  if (QuestionType != 9) {
    B_Umiesz->hide();
    B_Nie_umiesz->hide();
  }
  AnswerCorrect = known;
  LastTypedAnswer.clear();
  L_Polecenie->hide();
  L_Poprawna2->hide();
  L_Poprawna2->clear();
  ScoreAnswer();
  NextQuestion();
}

// Common end of choice, typed and gap answers. The caller must have set AnswerCorrect,
// LastTypedAnswer and alternativeMatched_, since scoring, the verdict and the comment all read
// them.
void TForm4::FinishAnswer() {
  L_Poprawna2->clear();
  L_Poprawna2->hide();
  ScoreAnswer();
  BuildCommentText();
  L_Polecenie->show();
  L_Poprawna->show();
  // With AnswerGiven set, this button now leads to the next question; for choice questions it
  // appears only here.
  B_OK->show();
  TransparentButton1->setToolTip(QString::fromUtf8("Odtwórz"));
  TransparentButton1->setVisible(!question_.AnswerSound.empty());
  // Laid out before the sounds: the screen is painted while the wrong-answer
  // sound is waited for.
  LayOutAnswer();
  if (!AnswerCorrect) PlaySound(Paths.ProgramDir + "zla.wav", true);
  // Silent when the question had a sound of its own or the learner gave an accepted alternative,
  // as the recording is of the expected form.
  if (question_.QuestionSound.empty() && !alternativeMatched_) PlaySound(question_.AnswerSound, false);
}

void TForm4::ScoreAnswer() {
  L_Polecenie->hide();
  k_play_nagrane->hide();
  ShowAnswerSide(false);
  // Updates the table and the counters, and must run once per answer and before the statistics are
  // shown.
  CountAnswer(PracticeTable, CurrentPosition, LessonType, AnswerCorrect, LessonCounters);
  if (AnswerCorrect) {
    SetTextColour(L_Polecenie, "black");
  } else {
    // Type 10 puts the verdict 24 pixels above the question box, wherever ShowAnswerSide has just
    // placed that box.
    if (QuestionType == 10) L_Polecenie->move(L_Polecenie->x(), dxramka->y() - 24);
    SetTextColour(L_Polecenie, "red");
  }
  L_Polecenie->setText(FromPolish(VerdictText(AnswerCorrect, alternativeMatched_)));
  LayOutAnswer();
  UpdateLessonStatistics();
}

// Turns a wrong verdict into a right one. ScoreAnswer has already counted the answer, so the
// change goes through AcceptAnswer and not through a second CountAnswer.
void TForm4::AcceptAnswerManually() {
  AnswerGiven = true;
  AnswerCorrect = true;
  SetTextColour(L_Polecenie, "black");
  AcceptAnswer(PracticeTable, CurrentPosition, LessonType, LessonCounters);
  L_Polecenie->setText(FromPolish(kManualAcceptText));
  LayOutAnswer();
  UpdateLessonStatistics();
}

// One button with two jobs: it checks the answer while the question is open and goes to the next
// question afterwards. Type 12 reads the gap boxes, other types the single typing box.
void TForm4::B_OKClick() {
  if (AnswerGiven) {
    dxramka->hide();
    NextQuestion();
  } else if (QuestionType == 12) {
    CheckGapAnswers();
  } else {
    std::string typed;
    if (TypedAnswerFits(E_Wpisana->text(), typed)) CheckTypedAnswer(typed);
  }
}

void TForm4::PlayQuestionOrAnswer() {
  PlaySound(AnswerGiven ? question_.AnswerSound : question_.QuestionSound, false);
}

// Collects what accompanies an answered question: the comment, an optional hint line and the
// example sentences with their links. The tags and the comment text must be set before
// ShowCommentPanel, which reads them.
void TForm4::BuildCommentText() {
  const TCommentText comment =
      zv::BuildCommentText(WordBase, CurrentWord, QuestionType, alternativeMatched_, LastTypedAnswer);
  question_.CommentPanelText = comment.text;
  if (!comment.hintLine.empty()) ShowHintLine(comment.hintLine);
  examples_.clear();
  k_tlum->SetTag(0);
  k_graj->SetTag(0);
  const size_t w = static_cast<size_t>(CurrentWord);
  // Class 5 is an entry that is itself a sentence, so it gets no examples.
  if (WordBase.WordClass[w] != 5) examples_ = CollectExampleSentences(Links, WordBase, CurrentWord);
  if (!examples_.empty()) {
    const int first = examples_.front();
    k_tlum->SetTag(first);
    k_graj->SetTag(first);
    // The translation link needs one example, the play button a sound for it, and the list link at
    // least two examples.
    k_graj->setVisible(!GetWordSoundPath(first).empty());
    L_next->setVisible(examples_.size() > 1);
    k_tlum->show();
  }
  ShowCommentPanel(false);
}

// --- Comment panel ---------------------------------------------------------------

void TForm4::ShowCommentPanel(bool withTranslation) {
  btn_up->hide();
  btn_dn->hide();
  const size_t w = static_cast<size_t>(CurrentWord);
  TCommentSource source;
  source.answered = AnswerGiven;
  // The tag of the translation link doubles as the number of the first example, 0 for none.
  source.firstExample = k_tlum->Tag();
  source.withTranslation = withTranslation;
  source.entryIsSentence = WordBase.WordClass[w] == 5;
  source.commentPanelText = question_.CommentPanelText;
  source.userComment = WordBase.WordUserComment[w];
  panelMarkup_ = zv::CommentPanelMarkup(WordBase, source);
  panelTokens_ = TokenizeCommentText(panelMarkup_);
  panelFirstLine_ = 0;
  L_przyklad_pb->hide();
  const bool shown = !panelMarkup_.empty();
  L_kom_panel->setVisible(shown);
  L_przyklad_pb->setVisible(shown);
  if (!shown) return;
  // Measured once here; the paint only draws.
  const TPanelLayout fromTop = LayOutPanel(0);
  // The highest first line worth scrolling to; ScrollPanel hides the down arrow there.
  panelLastLine_ = PanelLastLine(fromTop, kPanelHeight);
  btn_dn->setVisible(PanelNeedsScrolling(fromTop, kPanelHeight));
  // Raised from back to front: the backdrop, the text on it, then the arrows. Another order would
  // cover the text or the arrows.
  L_kom_panel->raise();
  L_przyklad_pb->raise();
  btn_up->raise();
  btn_dn->raise();
  L_przyklad_pb->update();
}

// Moves the first visible line by one and hides the arrow that has reached its end. With
// panelLastLine_ at 2, two steps down go 0, 1, 2 and hide the down arrow; going up, the arrow is
// hidden on the step from 1 to 0.
void TForm4::ScrollPanel(int delta) {
  if (delta < 0) {
    if (panelFirstLine_ <= 1) btn_up->hide();
    panelFirstLine_ = std::max(0, panelFirstLine_ - 1);
    btn_dn->show();
  } else {
    ++panelFirstLine_;
    if (panelFirstLine_ >= panelLastLine_) btn_dn->hide();
    btn_up->show();
  }
  L_przyklad_pb->update();
}

void TForm4::PaintPanel(QPainter& p) {
  p.setPen(Qt::black);
  // The layout starts at the first visible line, so scrolling needs no more than a new
  // panelFirstLine_ and a repaint.
  for (const TPanelPiece& piece : LayOutPanel(panelFirstLine_).pieces) {
    const QFont font = PanelFont(piece.font);
    p.setFont(font);
    p.drawText(QPoint(piece.x, piece.y + QFontMetrics(font).ascent()), PanelText(piece.text, piece.font));
  }
}

// --- Menu ------------------------------------------------------------------------

void TForm4::HideMenu() {
  MenuShown = false;
  Panel_menu->hide();
}

void TForm4::MoveToBinClick() {
  HideMenu();
  if (!AskYesNo(QString::fromUtf8("Czy chcesz przenieść aktualną jednostkę do kosza?"))) return;
  // The item is handled by its position in the table, and the question is left without being
  // scored. The counters are passed along here and in AlreadyKnownClick, but not in ForgetClick.
  MoveItemToBin({PracticeTable, CurrentPosition, RepetitionRecords, WordBase, UserSettings, Today()}, LessonCounters);
  NextQuestion();
}

void TForm4::ForgetClick() {
  HideMenu();
  if (!AskYesNo(QString::fromUtf8(
          "Czy chcesz wyzerować (usunąć) historię i parametry powtórek bieżącej jednostki?")))
    return;
  ForgetItem({PracticeTable, CurrentPosition, RepetitionRecords, WordBase, UserSettings, Today()});
  NextQuestion();
}

void TForm4::AlreadyKnownClick() {
  HideMenu();
  if (!AskYesNo(FromPolish(KnownQuestionText(UserSettings.KnownInterval)))) return;
  MarkItemKnown({PracticeTable, CurrentPosition, RepetitionRecords, WordBase, UserSettings, Today()}, LessonCounters);
  NextQuestion();
}

void TForm4::AddCommentClick() {
  HideMenu();
  const size_t w = static_cast<size_t>(CurrentWord);
  const std::string before = CommentForEditing(WordBase.WordUserComment[w]);
  // CommentEditText carries the text to the editing window and back: set before it opens, read
  // after it closes.
  CommentEditText = before;
  Form27->Edit1->setMaxLength(100);
  Form27->ShowModal();
  WordBase.WordUserComment.Set(w, CommentFromEditing(CommentEditText));
  // Only a changed text marks the comments for saving, which EndLesson then does.
  if (CommentEditText != before) WordBase.CommentsModified = true;
  ShowCommentPanel(false);
}

void TForm4::MarkTypesClick() {
  HideMenu();
  // The table is indexed only with a position inside it; otherwise the entry last shown is taken.
  const int entry = CurrentPosition >= 1 && CurrentPosition <= PracticeTable.PracticeItemCount
                        ? PracticeTable.PracticeItemWord[static_cast<size_t>(CurrentPosition)]
                        : CurrentWord;
  // Tells the marking window which entry to work on, so it is set before that window opens.
  TypeFlagsWord = entry;
  if (WordBase.WordKind[static_cast<size_t>(entry)] < 2) {
    if (Form30) Form30->ShowModal();
  } else
    ShowMessageWindow(QString::fromUtf8("Opcja dostępna tylko dla słówek."));
}

void TForm4::SwitchKindClick() {
  HideMenu();
  const int kind = WordBase.WordKind[static_cast<size_t>(CurrentWord)];
  if (kind == 2) {
    ShowMessageWindow(QString::fromUtf8("Dla zdań - opcja niedostępna."));
    return;
  }
  if (!AskYesNo(FromPolish(KindSwitchQuestion(kind)))) return;
  // Stays disabled until the next question, where SetMenuFromEntry sets it again; the same entry
  // is not switched back and forth.
  K_Zmien_na->setEnabled(false);
  if (SwitchEntryKind(WordBase, CurrentWord)) WordBase.CommentsModified = true;
}

void TForm4::ExamplesClick() {
  HideMenu();
  // Before the answer the list may still hold the previous entry's examples, so it is collected
  // anew; after it, BuildCommentText has filled it for this entry.
  if (!AnswerGiven) examples_.clear();
  if (examples_.empty()) examples_ = CollectExampleSentences(Links, WordBase, CurrentWord);
  if (examples_.empty()) return;
  TInformacjaForm* viewer = ExampleViewer();
  viewer->Label1 = ExampleViewerText(WordBase, examples_);
  // The entry's text is offered for a search over all sentences, when short.
  const std::string_view word = WordBase.WordForeign[static_cast<size_t>(CurrentWord)];
  viewer->E_Szukaj->setText(static_cast<int>(word.size()) <= kMaxViewerSearchWord
                                ? FromCodePage(StripMarks(word), CodePageOf(BaseParams.CourseLanguage))
                                : QString());
  viewer->ShowModal();
}

// --- Recording -------------------------------------------------------------------

void TForm4::StartLessonRecording() {
  RecordingStopped = false;
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), true));
  if (MediaPlayer* player = SharedMediaPlayer()) player->Close();
  // An input that fails to open a moment later ends the recording as a stop does.
  StartRecording([this] { StopLessonRecording(); });
  // A start that fails at once leaves Recording false; the button then returns to its idle picture
  // and no timer runs.
  if (Recording) Timer1->start();
  else K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
}

// Reached from the button's release, the time limit and a failed input, possibly one after
// another. The test below lets only the first of them stop the recording.
void TForm4::StopLessonRecording() {
  Timer1->stop();
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  if (!Recording || RecordingStopping()) return;
  DelayWithMessages(20);
  // The new recording is kept beside the last good one until it is known to
  // be long enough. An input that has not answered yet is waited for, so that
  // its failure is told rather than a take too short.
  const std::string fresh = Paths.ProgramDir + "tmp1_nowe.wav";
  // The result arrives through the callback, so the take must not be used in the lines after this
  // call.
  StopRecording(fresh, [this, fresh](bool saved) {
    if (saved) KeepLessonTake(fresh);  // else the failure was shown; the last good one stays
  });
}

// Unlike a stop, it never reaches KeepLessonTake, so nothing is kept or played. The timer is
// stopped as well, so it cannot fire after the window has closed.
void TForm4::CancelLessonRecording() {
  if (!Recording) return;
  Timer1->stop();
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  CancelRecording();
}

void TForm4::KeepLessonTake(const std::string& fresh) {
  const long long length = SavedRecordingLengthMs(fresh);
  std::error_code ec;
  // A take of 300 ms is dropped with the reminder below, one of 480 ms is kept.
  if (length >= kShortestRecordingMs) {
    // Replaces the last good take in one step. The error code form does not throw; a failed rename
    // falls through to the removal below, and the earlier take remains.
    std::filesystem::rename(ResolvePath(fresh), ResolvePath(RecordingTempFile()), ec);
    if (!ec) {
      RecordingStopped = true;
      k_play_nagrane->show();
      PlayRecordingAndLector();
      return;
    }
  }
  RemoveFile(fresh);
  RecordingStopped = false;
  ShowMessageWindow(QString::fromUtf8("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"));
}

void TForm4::PlayRecordingAndLector() {
  // The first sound is waited for, and a press on the button meanwhile would start a recording
  // during the playback; a disabled widget gets no mouse presses.
  K_nagraj->setEnabled(false);
  PlaySound(RecordingTempFile(), true);
  PlaySound(AnswerGiven ? question_.AnswerSound : question_.QuestionSound, false);
  K_nagraj->setEnabled(true);
}

void TForm4::ShowTypedAnswer() {
  Form6->L_Odp->setText(FromCodePage(LastTypedAnswer, CodePageOf(BaseParams.CourseLanguage)));
  // Modeless, so the lesson can go on while the answer is displayed.
  Form6->ShowModeless();
}

// --- Keys ------------------------------------------------------------------------

TLessonScreenState TForm4::ScreenState() const {
  // A snapshot for the key map. It reads isHidden, each control's own state, so the result does
  // not depend on whether the window itself is visible.
  TLessonScreenState s;
  s.answered = AnswerGiven;
  // The second option stands for the whole set of options.
  s.optionsShown = !L_Odp[2]->isHidden();
  s.unknownButtonShown = !B_Nie_umiesz->isHidden();
  s.knownButtonShown = !B_Umiesz->isHidden();
  s.okShown = !B_OK->isHidden();
  s.checkShown = !B_Sprawdz->isHidden();
  s.acceptShown = !K_Zaakceptuj->isHidden();
  s.exampleSoundShown = !k_graj->isHidden();
  s.sentenceTranslationShown = !k_tlum_zdanie->isHidden();
  s.exampleTranslationShown = !k_tlum->isHidden();
  s.typedAnswerKept = !LastTypedAnswer.empty();
  s.marksEnabled = L_Parametry->isEnabled();
  s.binEnabled = K_Do_kosza->isEnabled();
  s.forgetEnabled = K_zapomnij->isEnabled();
  s.courseLanguage = BaseParams.CourseLanguage;
  return s;
}

// Carries out what the key map decided through the same handlers the mouse uses, so that both ways
// behave alike. Only ChooseOption uses the option number.
void TForm4::Perform(TLessonAction action, int option) {
  switch (action) {
    case TLessonAction::ChooseOption: CheckChoiceAnswer(option); break;
    case TLessonAction::SelfAssessKnown: SelfAssess(true); break;
    case TLessonAction::SelfAssessUnknown: SelfAssess(false); break;
    case TLessonAction::CloseLesson: close(); break;
    case TLessonAction::PlaySound: PlayQuestionOrAnswer(); break;
    case TLessonAction::PlayFirstExample: k_graj->OnClick(); break;
    case TLessonAction::Confirm: B_OKClick(); break;
    case TLessonAction::RevealAnswer: RevealAnswer(); break;
    case TLessonAction::ShowHelp: ShowHelpWindow("jak.html"); break;
    case TLessonAction::ShowGroup:
      L_grupa_tem->setText(FromPolish(WordGroupLabel(CurrentWord, kGroupLabelMode)));
      break;
    case TLessonAction::AcceptAnswer: K_Zaakceptuj->OnClick(); break;
    case TLessonAction::NextBackground: PickBackground(); break;
    case TLessonAction::ShowTypedAnswer: ShowTypedAnswer(); break;
    case TLessonAction::ToggleId: L_pokaz_id->setVisible(L_pokaz_id->isHidden()); break;
    case TLessonAction::MarkTypes: MarkTypesClick(); break;
    case TLessonAction::ShowSentenceTranslation: k_tlum_zdanie->OnClick(); break;
    case TLessonAction::ShowExampleTranslation: k_tlum->OnClick(); break;
    case TLessonAction::AddComment: AddCommentClick(); break;
    case TLessonAction::MoveToBin: MoveToBinClick(); break;
    case TLessonAction::Forget: ForgetClick(); break;
    case TLessonAction::AlreadyKnown: AlreadyKnownClick(); break;
  }
}

// Translates a Qt key into the lesson's own key and lets RunKeyMap choose the action. Returning
// true keeps the key from the focused widget; false passes it on.
bool TForm4::PreviewKey(QKeyEvent* event) {
  TKeyPress key;
  const int k = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  key.ctrl = event->modifiers() & Qt::ControlModifier;
  // The keypad flag is left out of the comparison, so Ctrl with a keypad key still counts as Ctrl
  // alone.
  key.onlyCtrl = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  // Digits of the numeric keypad match no branch here and end in the default below, unused by the
  // lesson.
  if (k >= Qt::Key_0 && k <= Qt::Key_9 && !keypad) {
    key.key = TLessonKey::Digit;
    key.digit = k - Qt::Key_0;
  } else if (k >= Qt::Key_A && k <= Qt::Key_Z) {
    key.key = TLessonKey::Letter;
    key.letter = static_cast<char>('A' + (k - Qt::Key_A));
  } else if (k == Qt::Key_Escape) {
    key.key = TLessonKey::Escape;
  } else if (IsEnterKey(event)) {
    key.key = TLessonKey::Enter;
  } else if (k == Qt::Key_Space) {
    key.key = TLessonKey::Space;
  } else {
    switch (k) {
      case Qt::Key_F1: key.key = TLessonKey::F1; break;
      case Qt::Key_F2: key.key = TLessonKey::F2; break;
      case Qt::Key_F3: key.key = TLessonKey::F3; break;
      case Qt::Key_F4: key.key = TLessonKey::F4; break;
      case Qt::Key_F5: key.key = TLessonKey::F5; break;
      case Qt::Key_F6: key.key = TLessonKey::F6; break;
      case Qt::Key_F8: key.key = TLessonKey::F8; break;
      case Qt::Key_F9: key.key = TLessonKey::F9; break;
      default: return false;
    }
  }
  // Typed into an answer box, letters, digits and blanks are the box's; a
  // letter with Ctrl is the screen's first and then the box's, unless it
  // types an accented letter (the box's alone).
  QWidget* focus = focusWidget();
  const bool typing = focus && qobject_cast<QLineEdit*>(focus) && focus->isVisible();
  const bool character =
      key.key == TLessonKey::Letter || key.key == TLessonKey::Digit || key.key == TLessonKey::Space;
  if (typing && character && !key.ctrl) return false;
  // The state is handed over as a function, not a value, so the key map can read it afresh after
  // an action has changed the screen.
  RunKeyMap(key, [this] { return ScreenState(); },
            [this](TLessonAction action, int option) { Perform(action, option); });
  // Uses the focus found before the action ran, since the action may have hidden the answer box.
  return !(typing && key.key == TLessonKey::Letter);
}

// A click on the instruction shows the learner's typed answer once the
// question is answered.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == L_Polecenie && event->type() == QEvent::MouseButtonRelease && AnswerGiven &&
      !LastTypedAnswer.empty())
    ShowTypedAnswer();
  // The click is passed on, not consumed, so the label still handles it in the usual way.
  return ZForm::eventFilter(watched, event);
}

}  // namespace zv
