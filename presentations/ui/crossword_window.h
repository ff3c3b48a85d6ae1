// The crossword window (TCw3Form): a column of answer lines, each a row of
// letter cells with a highlighted key cell, next to the numbered clues. A thin
// view over TCrosswordExercise (crossword.h): a click on a line and each key
// typed into the one-cell edit box go to the model, and the lines are painted
// from it. After the last line is solved the window waits 2000 ms (letting
// events through), hides the lines and closes.
//
// Opened by: the exercise chooser, for a row of kind 66, with
// Cw3Form->Open(name, CurrentExerciseKey): LoadCrossword of
// ProgramDir + "Krzyzowki_prez\" + name + ".fc3", then the window shows, not
// modally. Open returns false, after telling the user, when the record cannot
// be read. Every close stores the result once through RecordResult and
// SaveResults (prez_services.h); Alt+F4 closes the window (storing the result)
// and then ends the program (TerminateProgram).
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

#include "core/ui/zform.h"
#include "presentations/logic/crossword.h"

class QLabel;
class QLineEdit;

namespace zv {
class TTransparentButton;
}

namespace zv::prez {

class TCw3Form;

// An answer line Line_k: its cells, its key cell and the letters the model
// shows in it.
class TCrosswordLineView : public QWidget {
  Q_OBJECT
 public:
  TCrosswordLineView(TCw3Form* window, int line);
  int Tag() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TCw3Form* window_;
  int line_;
};

class TCw3Form : public ZForm {
  Q_OBJECT
 public:
  explicit TCw3Form(QWidget* parent = nullptr);

  // The chooser's opening; key empty: "krz_" + name.
  bool Open(const std::string& name, const std::string& key = {});
  // Reads the record at the path and lays the lines out. False, after
  // telling the user, when it cannot be read (the window is not shown).
  bool LoadCrossword(const std::string& path);

  // A click on line k (Line_1Click).
  void LineClicked(int line);
  // A character typed into the edit box, as the code page's byte.
  void Typed(char byte);

  TCrosswordExercise Model;
  std::string ExerciseKey;
  QPixmap LinePicture;  // "Gfx_prez\Kr_kzyz.bmp": the empty cells

  std::array<TCrosswordLineView*, kMaxCrosswordLines + 1> Line{};  // 1..15
  std::array<QLabel*, kMaxCrosswordLines + 1> Cyfra{};
  std::array<QLabel*, kMaxCrosswordLines + 1> Opis{};
  QLineEdit* Edit_Krz;
  TTransparentButton* button1;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Stores the result, however the window is closed.
  bool CloseQuery() override;

 private:
  void LayOut();
  void Refresh();
  void PlaceEdit();

  bool taking_ = false;  // the edit's text is being taken (cleared) by the window
};

extern TCw3Form* Cw3Form;

}  // namespace zv::prez
