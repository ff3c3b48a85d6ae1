// The word-search window (TPseudo_Form): a grid of letters over a picture in
// which the learner finds the hidden words by pressing the first and the last
// letter of each. A thin view over TWordSearchExercise (word_search_grid.h):
// presses go to the model, the grid is painted from its colours and frames,
// and after each checked try the window waits 400 ms (letting events
// through; the model ignores presses meanwhile) before the try ends.
//
// Opened by: the exercise chooser, for a row of kind 80, with
// Pseudo_Form->Open(name, CurrentExerciseKey), which is LoadWordSearch(name)
// (the grid into WordSearchGrid, the heading, the background) followed by
// StartWordSearch(key); the window shows, not modally. Open returns false,
// after telling the user, when the grid file cannot be read. The result goes
// to RecordResult/SaveResults (prez_services.h) when the window closes. The
// window handles no keys.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "core/ui/zform.h"
#include "presentations/logic/word_search_grid.h"

class QLabel;

namespace zv {
class TTransparentButton;
}

namespace zv::prez {

class TPseudo_Form;

// The paint box DxRamka: the letters of the grid.
class TGridBox : public QWidget {
  Q_OBJECT
 public:
  explicit TGridBox(TPseudo_Form* window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TPseudo_Form* window_;
};

// A frame round a found word (shp_1 .. shp_15).
class TWordFrameShape : public QWidget {
  Q_OBJECT
 public:
  explicit TWordFrameShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TPseudo_Form : public ZForm {
  Q_OBJECT
 public:
  explicit TPseudo_Form(QWidget* parent = nullptr);

  // Both steps of the chooser; key empty: "pse_" + name.
  bool Open(const std::string& name, const std::string& key = {});
  // Reads the grid of that name into WordSearchGrid, sets the heading and the
  // background. False, after telling the user, when it cannot be read.
  bool LoadWordSearch(const std::string& name);
  // Starts the exercise on WordSearchGrid and shows the window.
  void StartWordSearch(const std::string& key = {});

  // A press on the paint box, in its pixels.
  void GridPressed(int x, int y);
  void HelpClicked();

  TWordSearchExercise Model;
  std::string ExerciseKey;

  QLabel* lbl_tekst;
  TGridBox* DxRamka;
  QLabel* Label1;
  QLabel* Label2;
  std::array<TWordFrameShape*, kMaxGridWords + 1> shp{};  // 1..15
  TTransparentButton* btn_help;
  TTransparentButton* lbl_exit;

 protected:
  // Asks for the results when the grid is left unfinished (back to it on
  // no), then stores them.
  bool CloseQuery() override;

 private:
  void Refresh();
  void StoreResult();

  std::string background_;
};

extern TPseudo_Form* Pseudo_Form;

// A Windows colour value (0x00BBGGRR) for the screen.
QColor WindowsColour(int value);

}  // namespace zv::prez
