// Prezentacje's exercise chooser (TWyborZdanForm): the thematic groups on
// the left, the exercises of the selected group on the right, from the
// user's results table; in exercise mode each row shows its level, whether
// it was done, its kind and its title, in results mode its average as a bar.
// A view over TExerciseChooser (presentations/logic/chooser.h): the window
// paints the rows the model gives, places the bars, the focus frame, the
// arrows and the confirm button as it says, and passes presses, clicks and
// keys on to it.
//
// Opened by: the main menu, ShowChooser(mode), not modally. Opening an
// exercise goes to OpenExercise (set by the start-up); the chooser stays
// behind the exercise window and refreshes when it is active again.
#pragma once

#include <QPixmap>
#include <array>
#include <functional>
#include <string>

#include "core/ui/zform.h"
#include "presentations/logic/chooser.h"

class QLabel;

namespace zv {
class TFCSImage1;
class TTransparentButton;
}  // namespace zv

namespace zv::prez {

class TWyborZdanForm;

// A list of the chooser: paints through the window and passes the mouse on.
class TChooserList : public QWidget {
  Q_OBJECT
 public:
  TChooserList(TWyborZdanForm* form, bool groups, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TWyborZdanForm* form_;
  bool groups_;
};

class TWyborZdanForm : public ZForm {
  Q_OBJECT
 public:
  explicit TWyborZdanForm(QWidget* parent = nullptr);

  // Shows the chooser in a mode (kChooserExerciseMode or kChooserResultsMode):
  // when it was not showing, the results table is read again from its file
  // first (an empty table is told: "brak info o cw - wygeneruj!").
  void ShowChooser(int mode);

  // Opens the selected exercise (double click, B_OK, Enter).
  void OpenSelected();
  // What opening does; set by the start-up.
  std::function<void(const TOpenRequest& request)> OpenExercise;

  // The chooser is the active window again: rows and results computed
  // anew, the same group, scroll position and row selected.
  void FormActivate();

  const TExerciseChooser& Chooser() const { return chooser_; }

  TChooserList* pb_dzialy2;  // groups
  TChooserList* pb_paczki;   // exercises
  QWidget* Shape2;           // the group bar
  QWidget* Shape3;           // the exercise bar
  QWidget* shp_focus;        // the frame around the bar of the list with the keyboard
  QLabel* lbl_info;
  TFCSImage1* btn_up;
  TFCSImage1* btn_dn;
  TFCSImage1* L_btn_up;
  TFCSImage1* L_btn_dn;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TChooserList;
  void PaintGroups(QPainter& p);
  void PaintExercises(QPainter& p);
  void DrawBar(QPainter& p, int backX, int backY, int barX, int barY, int width);
  // Controls as the model says.
  void Sync();

  TExerciseChooser chooser_;
  bool shownOnce_ = false;
  // poz_1..poz_3, rob_yes, rob_no, img_pre, img_krz, img_dia, img_pse,
  // img_progress_back, img_progress.
  enum Picture { Poz1, Poz2, Poz3, RobYes, RobNo, ImgPre, ImgKrz, ImgDia, ImgPse, ProgressBack, Progress, PictureCount };
  std::array<QPixmap, PictureCount> pictures_;
};

extern TWyborZdanForm* WyborZdanForm;

}  // namespace zv::prez
