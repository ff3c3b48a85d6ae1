// The learner's input to Prezentacje's windows, for the window tests and the
// runs of the program: presses on the chooser's lists, drags, clicks and
// typing in the presentation window, presses on the word-search grid, typing
// into a crossword line, the summary's confirmation; and the results table
// a run left on disk; and a run of the program by a script.
#pragma once

#include <QApplication>
#include <QTimer>

#include <QLineEdit>
#include <QString>
#include <QtTest>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "apps/prezentacje/prezentacje_startup.h"
#include "core/logic/exercise_info.h"
#include "core/ui/transparent_button.h"
#include "presentations/logic/chooser.h"
#include "presentations/logic/word_search_grid.h"
#include "presentations/ui/crossword_window.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/presentation_window.h"
#include "presentations/ui/prez_windows.h"
#include "presentations/ui/word_search_window.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

namespace zv::test {

// ---- The exercise chooser ------------------------------------------------------

// Presses a visible row (from 1) of a chooser list, as the mouse does.
inline void PressRow(QWidget* list, int row) {
  const QPoint at(20, (row - 1) * kChooserRowHeight + 5);
  QTest::mousePress(list, Qt::LeftButton, {}, at);
  QTest::mouseRelease(list, Qt::LeftButton, {}, at);
}

// The records of a results file, in file order.
inline std::vector<TExerciseInfo> ResultsOnDisk(const std::string& file) {
  const std::string bytes = TempDir::Read(file);
  std::vector<TExerciseInfo> records;
  for (size_t at = 0; at + kExerciseInfoRecordSize <= bytes.size(); at += kExerciseInfoRecordSize)
    records.push_back(DecodeExerciseInfo(reinterpret_cast<const unsigned char*>(bytes.data() + at)));
  return records;
}

// A run of the program driven by a script. A run whose script failed is
// ended rather than left waiting for clicks: its modal windows are closed
// and the main loop left.
inline int RunScripted(const PrezentacjeStartup& startup, const Script& script) {
  QTimer watchdog;
  watchdog.setInterval(500);
  QObject::connect(&watchdog, &QTimer::timeout, [&script] {
    if (!QTest::currentTestFailed() || script.Finished()) return;
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    else QCoreApplication::quit();
  });
  watchdog.start();
  return RunPrezentacje(startup);
}

// ---- The login ---------------------------------------------------------------

// Script steps: the login's new-user button, the new user's name typed and
// confirmed, then `then`.
inline std::vector<Script::Step> AfterNewUser(const QString& name, std::vector<Script::Step> then = {}) {
  std::vector<Script::Step> steps = {
      {[] { return Showing(prez::Form9); }, [] { Click(prez::Form9->TransparentButton1); }},
      {[] { return Showing(prez::Form10); },
       [name] {
         prez::Form10->Edit1->setText(name);
         Click(prez::Form10->B_OK);
       }}};
  steps.insert(steps.end(), std::make_move_iterator(then.begin()), std::make_move_iterator(then.end()));
  return steps;
}

// ---- The summary every exercise shows at its end ---------------------------------

// A script step: once the summary shows, its score is kept (when asked)
// and its OK button pressed.
inline Script::Step ConfirmSummary(QString* stat3 = nullptr) {
  return {[] { return Showing(prez::Form25); },
          [stat3] {
            if (stat3) *stat3 = prez::Form25->L_Stat3->text();
            Click(prez::Form25->B_OK);
          }};
}

// ---- The presentation window -----------------------------------------------------

// A press on an item's word label and its release at a point of the window:
// the drag of mode 2.
inline void DragLabel(int item, QPoint windowPoint) {
  prez::TPrezentacje_Form* window = prez::Prezentacje_Form;
  QWidget* label = window->wyr[item];
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFrom(window, windowPoint));
}

// Where an item's marker stands on the window (a little inside it).
inline QPoint MarkerPoint(int item) {
  const TPresentationItem& it = prez::Prezentacje_Form->Model.Item(item);
  return QPoint(kPictureLeft + it.X + 4, kPictureTop + it.Y + 4);
}

// ---- The word-search window ------------------------------------------------------

// The centre of a cell (row and column from 1) of the grid's paint box.
inline QPoint GridCellCentre(int row, int column) {
  return QPoint((column - 1) * kGridCellWidth + 14, (row - 1) * kGridCellHeight + 13);
}

inline void PressCell(int row, int column) {
  QTest::mouseClick(prez::Pseudo_Form->DxRamka, Qt::LeftButton, {}, GridCellCentre(row, column));
}

// One try: a press on its first and one on its last letter.
inline void TryCells(int row1, int column1, int row2, int column2) {
  PressCell(row1, column1);
  PressCell(row2, column2);
}

// Where a word lies in a grid, along a row or down a column, written either
// way: its first cell and its last (row, column, row, column), as the
// learner would press them.
inline std::optional<std::array<int, 4>> FindInGrid(const TWordSearchGrid& grid, const std::string& word) {
  const int n = static_cast<int>(word.size());
  auto spells = [&](int row, int column, int dRow, int dColumn) {
    for (int i = 0; i < n; ++i)
      if (grid.Cell(row + i * dRow, column + i * dColumn) != word[i]) return false;
    return true;
  };
  for (int row = 1; row <= grid.RowCount; ++row)
    for (int column = 1; column <= grid.ColumnCount; ++column)
      for (auto [dRow, dColumn] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}})
        if (n > 0 && spells(row, column, dRow, dColumn))
          return std::array<int, 4>{row, column, row + (n - 1) * dRow, column + (n - 1) * dColumn};
  return std::nullopt;
}

// ---- The crossword window --------------------------------------------------------

// Letters typed into the crossword's edit box, one key each.
inline void TypeCrossword(const char* letters) { QTest::keyClicks(prez::Cw3Form->Edit_Krz, letters); }

}  // namespace zv::test
