// The picture presentation window (TPrezentacje_Form): one picture with its
// words, practised in four modes offered as tabs. A thin view over
// TPicturePresentation (picture_presentation.h): events go to the model, the
// controls are set from its View, and the actions it returns (sounds, the
// pause, the summary, the typing box) are carried out here.
//
// Opened by: the exercise chooser, for a row of kinds 60 to 63, with
// Prezentacje_Form->Open(name, CurrentExerciseKey): the model's
// SelectPresentation, ResetPresentationMode(0), LoadPresentation and
// StartPresentationMode(1), then the window shows, not modally, always in
// mode 1. Open returns false (and nothing shows) when the presentation file
// cannot be read. Results go to RecordResult/SaveResults (prez_services.h)
// when a tab is changed and when the window closes.
#pragma once

#include <QLabel>
#include <QPoint>
#include <array>
#include <functional>
#include <string>

#include "core/ui/zform.h"
#include "presentations/logic/picture_presentation.h"

class QLineEdit;

namespace zv {
class TImage;
class TMImage;
class TMLabel;
class TTransparentButton;
}  // namespace zv

namespace zv::prez {

// A word label wyr_k: clicked, dragged, and showing the meaning under the
// pointer.
class TWordLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TWordLabel(QWidget* parent = nullptr);
  int Tag = 0;
  std::function<void(QPoint windowPos)> OnPress;
  std::function<void(QPoint windowPos)> OnMove;
  std::function<void(QPoint windowPos)> OnRelease;
  std::function<void()> OnEnter;
  std::function<void()> OnLeave;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

class TPrezentacje_Form : public ZForm {
  Q_OBJECT
 public:
  explicit TPrezentacje_Form(QWidget* parent = nullptr);

  // The chooser's steps and the showing; key empty: "pre_" + name.
  bool Open(const std::string& name, const std::string& key = {});

  // A click on the tab of a mode (1 to 4).
  void ChangeTab(int mode);
  // The media player's report of a playback's end (the read-all chain).
  void PlaybackEnded(bool success);

  TPicturePresentation Model;
  std::string ExerciseKey;

  TMImage* img_cwicz;
  std::array<TMLabel*, 5> Tabs{};  // by mode: label1, label2, label3, label4
  QWidget* Shape1;
  QLabel* lbl_Tlumacz;
  TImage* img_Panel;
  QLineEdit* Edit1;
  TTransparentButton* btn_prez_All;
  TTransparentButton* Sluch_start;
  TTransparentButton* Sluch_powtorz;
  TTransparentButton* Sluch_Nast;
  TTransparentButton* lbl_exit;
  std::array<TWordLabel*, kMaxPresentationItems + 1> wyr{};  // 1..20
  std::array<TImage*, kMaxPresentationItems + 1> img{};      // 1..20

  // The tab's place on the window.
  static QRect TabGeometry(int mode);

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The summary first when the mode asks for it (back to the picture when it
  // is left that way), then the mode's result stored.
  bool CloseQuery() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Refresh();
  void Carry(const TPresentationActions& actions);
  void PlaceUnderline(int mode);
  QString WordText(int item) const;
  // A word label with its word at a place (spanning the word's plate when
  // asked), kept within the window.
  void PlaceWordLabel(QLabel* label, QPoint at, bool onPlate) const;
  void LabelPressed(int item, QPoint windowPos);
  void LabelMoved(int item, QPoint windowPos);
  void LabelReleased(int item, QPoint windowPos);

  int dragging_ = 0;        // the item whose label follows the pointer
  bool pressedOnLabel_ = false;
  std::string panelPicture_;  // the picture img_Panel holds
};

extern TPrezentacje_Form* Prezentacje_Form;

}  // namespace zv::prez
