// Steps of Lernavo's choosers shared by the end-to-end runs: finding an
// exercise's row in the material chooser, clicking it as the mouse does, the
// exercise-info records a run left on disk, and choosing a line of the
// exercise-type window.
#pragma once

#include <QPoint>
#include <QWidget>
#include <QtTest>

#include <string>
#include <vector>

#include "core/logic/exercise_info.h"
#include "lessons/logic/material_chooser.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/material_chooser_window.h"
#include "tests/support/temp_dir.h"

namespace zv::test {

// The visible row (from 1) of an exercise in the chooser's list, 0 when not
// listed.
inline int ChooserRowOf(const std::string& key) {
  const auto& rows = WyborZdanForm->Chooser().ExerciseRows();
  const int top = WyborZdanForm->Chooser().ExerciseTopRow();
  for (size_t i = 0; i < rows.size(); ++i)
    if (ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(rows[i].Record)].Key == key)
      return static_cast<int>(i) + 1 - top;
  return 0;
}

// The chooser's row of an exercise, null when not listed.
inline const TChooserExerciseRow* ChooserRowRecord(const std::string& key) {
  for (const auto& row : WyborZdanForm->Chooser().ExerciseRows())
    if (ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(row.Record)].Key == key) return &row;
  return nullptr;
}

// Clicks (or double-clicks) a visible row of the chooser's list.
inline void ClickChooserRow(QWidget* list, int row, bool twice = false) {
  const QPoint at(60, (row - 1) * kChooserRowHeight + 9);
  if (twice)
    QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, at);
  else
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
}

// The exercise-info records of a user's file, in file order.
inline std::vector<TExerciseInfo> ExerciseInfoOnDisk(const std::string& file) {
  return ReadExerciseInfoRecords(TempDir::Read(file), 100000).records;
}

// Selects the line of an exercise type in the exercise-type window; false
// when the type is not listed.
inline bool SelectExerciseType(int type) {
  const auto& lines = Form8->Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].type == type) {
      Form8->ListBox1->setCurrentRow(static_cast<int>(i));
      return true;
    }
  return false;
}

}  // namespace zv::test
