// Lernavo's material chooser and progress browser (TWyborZdanForm), shown
// from the main window without a modal loop, in one of two modes:
//   1, exercises: the thematic groups that have saved exercises on the left,
//      the exercises of the selected group on the right; an exercise opens as
//      a practice through the exercise-type window, a user's own exercise can
//      be deleted;
//   3, results: every group with its progress bar on the left and the
//      statistics panel on the right, in the progress or the mastered view.
// A view over TMaterialChooser (lessons/logic/material_chooser.h): the window
// paints the rows the model holds, places the frames and shows its controls as
// the model says, and passes clicks and keys on to it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "core/ui/zform.h"
#include "lessons/logic/material_chooser.h"

class QLabel;

namespace zv {

class TFCSImage1;
class TImage;
class TMLabel;
class TTransparentButton;
class TWyborZdanForm;

// A list or panel of the chooser: painted by the window, the mouse passed on.
class TChooserBox : public QWidget {
  Q_OBJECT
 public:
  enum Kind { Groups, Exercises, Statistics };
  TChooserBox(TWyborZdanForm* form, Kind kind, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TWyborZdanForm* form_;
  Kind kind_;
};

class TWyborZdanForm : public ZForm {
  Q_OBJECT
 public:
  explicit TWyborZdanForm(QWidget* parent = nullptr);

  // Shows the window in the mode ListMode holds (not modally) and brings it
  // to the front.
  void ShowChooser();

  // Rebuilds the exercise list of the selected group (after a lesson).
  void RefreshExerciseList();
  // The window is active again: fresh results, the same selection.
  void FormActivate();

  // Opens the selected exercise as a practice (B_OK, Enter, double click).
  void B_OKClick();
  // Deletes the selected user exercise after asking.
  void k_usunClick();
  void btnWyniki_powtorekClick();
  void k_wynik_powt_2Click();

  const TMaterialChooser& Chooser() const { return chooser_; }

  TImage* img_tlo;
  TChooserBox* pb_dzialy2;
  TChooserBox* pb_paczki;
  TChooserBox* pb_stat;
  QWidget* Shape1;     // red frame around the view button shown
  QWidget* Shape2;     // selected group
  QWidget* Shape3;     // selected exercise
  QWidget* shp_focus;  // the list with the keyboard
  QLabel* lbl_info;
  TFCSImage1* btn_up;
  TFCSImage1* btn_dn;
  TFCSImage1* L_btn_up;
  TFCSImage1* L_btn_dn;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  TMLabel* k_usun;
  TMLabel* btnWyniki_powtorek;
  TMLabel* k_wynik_powt_2;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TChooserBox;
  void PaintGroups(QPainter& p);
  void PaintExercises(QPainter& p);
  void PaintStatistics(QPainter& p);
  void DrawBar(QPainter& p, QPoint back, QPoint fill, int width);
  // The background of the mode ListMode holds.
  void LoadModeBackground();
  // The controls as the model says.
  void Sync();

  TMaterialChooser chooser_;
  bool shown_ = false;
  enum Picture { Poz1, Poz2, Poz3, Poz4, RobYes, RobNo, ProgressBack, Progress, PictureCount };
  std::array<QPixmap, PictureCount> pictures_;
};

extern TWyborZdanForm* WyborZdanForm;

}  // namespace zv
