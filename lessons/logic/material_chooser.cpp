/*
 * Builds the chooser's lists and statistics from the exercise, group, word and repetition tables,
 * and keeps the state of the screen over them. In exercises mode a chosen group fills the exercise
 * list, and a chosen exercise gives the last-result text, the delete offer and the record to open;
 * in results mode the group rows carry percentages beside the statistics. Selections count from 1
 * over a whole list, while clicks and keys use rows of the visible window, so top plus row is the
 * selection. The model points at the caller's tables and interval setting, which must outlive it.
 */
#include "lessons/logic/material_chooser.h"

#include <algorithm>

#include "core/logic/exercise_info.h"
#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/rounding.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

int ListMode = kChooserExercisesMode;

int PercentOf(int part, int all) { return RoundedPercent(part, all); }

// Three quarters of the percent: 60 gives 45, and 100 gives 75, the same full length as a
// statistics bar.
int GroupBarWidth(int percent) { return static_cast<int>(RoundedQuotient(3LL * percent, 4)); }

// Divides by all, so StatisticsLines drops empty tallies before it asks for a width. One learned
// of three gives 25.
int StatisticsBarWidth(int learned, int all) { return static_cast<int>(RoundedQuotient(75LL * learned, all)); }

// Exercise records are matched to groups by this text, so the padding matters: 7 becomes "07",
// while 12 stays "12".
std::string GroupCodeOf(int groupNumber) {
  std::string code = std::to_string(groupNumber);
  if (groupNumber >= 0 && groupNumber < 10) code.insert(code.begin(), '0');
  return code;
}

namespace {

const TExerciseInfo& RecordAt(const TExerciseInfoTable& table, int i) {
  return table.ExerciseInfo[static_cast<size_t>(i)];
}

// Slot 0 is not a group, so the last usable index is the size less one. A stored count that is
// negative or too large is cut to what can be indexed.
int GroupCount(const TGroups& groups) {
  return std::clamp(groups.GroupCount, 0, std::min<int>(kMaxChooserGroupRows,
                                                        static_cast<int>(groups.GroupNumber.size()) - 1));
}

// The repetition record of an entry slot, or nullptr when the table has no
// slot for it.
const TRepetitionRecord* RecordOfEntry(const TRepetitions& repetitions, int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= repetitions.Repetitions.size()) return nullptr;
  return &repetitions.Repetitions[static_cast<size_t>(slot)];
}

int EntryCount(const TWordBase& base) {
  // The shortest of the four columns sets the limit, so a slot from 1 to the result can be read in
  // each of them. A WordCount of 500 with a column of 301 elements gives 300.
  const size_t smallest = std::min({base.WordGroup.size(), base.WordLevel.size(),
                                    base.WordClass.size(), base.WordKind.size()});
  return std::clamp(base.WordCount, 0, static_cast<int>(smallest) - 1);
}

}  // namespace

// Groups without an exercise record are left out, so a row's position is not its group index; the
// index is kept in the row for ListGroupExercises. The percent stays 0 here.
std::vector<TChooserGroupRow> ExerciseGroupRows(const TGroups& groups,
                                                const TExerciseInfoTable& table) {
  std::vector<TChooserGroupRow> rows;
  for (int g = 1; g <= GroupCount(groups); ++g) {
    const std::string code = GroupCodeOf(groups.GroupNumber[static_cast<size_t>(g)]);
    bool any = false;
    for (int i = 1; i <= table.ExerciseInfoCount && !any; ++i) any = RecordAt(table, i).Group == code;
    if (any) rows.push_back({g, groups.GroupName[static_cast<size_t>(g)], 0});
  }
  return rows;
}

// Joins neighbouring records of the same Key into one row. Records of other groups in between do
// not break a run, but another Key of the same group does, so a Key that comes back later starts a
// new row.
std::vector<TChooserExerciseRow> GroupExerciseRows(const TExerciseInfoTable& table,
                                                   std::string_view groupCode) {
  std::vector<TChooserExerciseRow> rows;
  int sum = 0, count = 0, last = 0;
  // Ends the open run: the row gets the run's last record and its mean percent, truncated, so 80,
  // 90 and 95 give 265 / 3 = 88. Without an open run no row is added, which makes the final call
  // harmless for an empty group. Past the row limit the run is dropped, but the sums are still
  // reset.
  auto close = [&] {
    if (count > 0 && static_cast<int>(rows.size()) < kMaxChooserExerciseRows)
      rows.push_back({last, sum / count});
    sum = count = 0;
  };
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    const TExerciseInfo& info = RecordAt(table, i);
    if (info.Group != groupCode) continue;
    // The count test comes first because last is still 0 before the first match and names no
    // record of the group.
    if (count > 0 && RecordAt(table, last).Key != info.Key) close();
    sum += info.Percent;
    ++count;
    last = i;
  }
  close();
  return rows;
}

// Goes through the whole word base once per group and, unlike ExerciseGroupRows, also gives a row
// to a group without entries.
std::vector<TChooserGroupRow> GroupProgressRows(const TGroups& groups, const TWordBase& base,
                                                const TRepetitions& repetitions, bool mastered,
                                                int masteredInterval) {
  std::vector<TChooserGroupRow> rows;
  const int entries = EntryCount(base);
  for (int g = 1; g <= GroupCount(groups); ++g) {
    const int number = groups.GroupNumber[static_cast<size_t>(g)];
    int all = 0, learned = 0;
    for (int slot = 1; slot <= entries; ++slot) {
      if (base.WordGroup[static_cast<size_t>(slot)] != number) continue;
      ++all;
      const TRepetitionRecord* r = RecordOfEntry(repetitions, slot);
      // An entry without a repetition record still counts in the group's total, as not learned.
      if (!r) continue;
      // Mastered needs an interval strictly above the limit: with a limit of 30, 30 fails and 31
      // passes. The bin is looked at only in the plain progress count.
      if (mastered ? r->Interval > masteredInterval : (r->Interval > 0 && r->InBin == 0)) ++learned;
    }
    rows.push_back({g, groups.GroupName[static_cast<size_t>(g)], PercentOf(learned, all)});
  }
  return rows;
}

// Learned means something else here than in GroupProgressRows: a record with a positive Id is
// enough, whatever its interval or bin mark, unless mastered asks for the longer interval too. The
// totals therefore need not agree with the group percentages.
TChooserStatistics CountLearnedByCategory(const TWordBase& base, const TRepetitions& repetitions,
                                          bool mastered, int masteredInterval) {
  TChooserStatistics s;
  auto tally = [](std::array<TTally, 8>& tallies, int index, bool learned) {
    // Index 0 and values above 7 have no category, so such an entry counts in the total but not in
    // that tally.
    if (index < 1 || index > 7) return;
    ++tallies[static_cast<size_t>(index)].All;
    if (learned) ++tallies[static_cast<size_t>(index)].Learned;
  };
  const int entries = EntryCount(base);
  for (int slot = 1; slot <= entries; ++slot) {
    const TRepetitionRecord* r = RecordOfEntry(repetitions, slot);
    const bool learned = r && r->Id > 0 && (!mastered || r->Interval > masteredInterval);
    ++s.Total.All;
    if (learned) ++s.Total.Learned;
    tally(s.Level, base.WordLevel[static_cast<size_t>(slot)], learned);
    tally(s.Class, base.WordClass[static_cast<size_t>(slot)], learned);
    tally(s.Kind, base.WordKind[static_cast<size_t>(slot)], learned);
  }
  return s;
}

std::vector<TStatisticsLine> StatisticsLines(const TChooserStatistics& s) {
  std::vector<TStatisticsLine> lines;
  int y = 10;
  // An empty tally adds no line and takes no height, so the lines below move up.
  auto line = [&](const std::string& caption, const TTally& t, int step) {
    if (t.All <= 0) return;
    lines.push_back({caption + std::to_string(t.Learned) + " z " + std::to_string(t.All), y,
                     StatisticsBarWidth(t.Learned, t.All)});
    y += step;
  };
  // The wider step sets the total apart: it stands at 10, the next line at 38 and the one after
  // that at 54.
  line("Wszystkich ", s.Total, 28);
  for (int level = 1; level <= 4; ++level)
    line("Poziom " + std::to_string(level) + ": ", s.Level[static_cast<size_t>(level)], 16);
  y += 10;
  // Windows-1250: "Przysłówki: ".
  const std::pair<const char*, int> classes[] = {
      {"Rzeczowniki: ", 1}, {"Przymiotniki: ", 2}, {"Przys\xB3\xF3wki: ", 6}, {"Czasowniki: ", 3}};
  for (const auto& [caption, index] : classes) line(caption, s.Class[static_cast<size_t>(index)], 16);
  y += 10;
  // "Słówka: " in Windows-1250.
  const std::pair<const char*, int> kinds[] = {{"S\xB3\xF3wka: ", 1}, {"Tryb QA: ", 3}, {"Zdania: ", 2}};
  for (const auto& [caption, index] : kinds) line(caption, s.Kind[static_cast<size_t>(index)], 16);
  return lines;
}

// ---------------------------------------------------------------- the model

TMaterialChooser::TMaterialChooser(const TExerciseInfoTable& table, const TGroups& groups,
                                   const TWordBase& base, const TRepetitions& repetitions,
                                   const int& masteredInterval)
    : table_(&table),
      groups_(&groups),
      base_(&base),
      repetitions_(&repetitions),
      masteredInterval_(&masteredInterval) {}

void TMaterialChooser::Show(int mode) {
  // Any value other than the results mode opens the exercises mode.
  mode_ = mode == kChooserResultsMode ? kChooserResultsMode : kChooserExercisesMode;
  groupTop_ = 0;
  info_.clear();
  deleteShown_ = false;
  if (mode_ == kChooserExercisesMode) {
    mastered_ = false;
    BuildExerciseGroupList();
  } else {
    groupSel_ = 0;
    exerciseSel_ = 0;
    exerciseRows_.clear();
    ProgressView();
  }
}

void TMaterialChooser::BuildExerciseGroupList() {
  groupTop_ = 0;
  groupRows_ = ExerciseGroupRows(*groups_, *table_);
  SetGroupScrollImages();
  groupSel_ = 0;
  exerciseSel_ = 0;
  exerciseRows_.clear();
  exerciseTop_ = 0;
  SetExerciseScrollImages();
  focusTag_ = 1;
  // The first row, as by a click at its top.
  ClickGroupList(1);
}

int TMaterialChooser::GroupRowAt(int y) const {
  // Without this test a small negative y would be divided to 0 and taken for row 1.
  if (y < 0) return 0;
  const int row = y / kChooserRowHeight + 1;
  return row <= kChooserVisibleRows && groupTop_ + row <= static_cast<int>(groupRows_.size()) ? row : 0;
}

int TMaterialChooser::ExerciseRowAt(int y) const {
  if (y < 0 || !ExerciseListShown()) return 0;
  const int row = y / kChooserRowHeight + 1;
  return row <= kChooserVisibleRows && exerciseTop_ + row <= static_cast<int>(exerciseRows_.size())
             ? row
             : 0;
}

// Scrolling leaves the selection where it is, so a selected row can leave the window; its frame is
// then hidden until the row is scrolled back into view.
bool TMaterialChooser::GroupFrameShown() const {
  const int row = GroupFrameRow();
  return mode_ == kChooserExercisesMode && groupSel_ > 0 && row >= 1 && row <= kChooserVisibleRows;
}

bool TMaterialChooser::ExerciseFrameShown() const {
  const int row = ExerciseFrameRow();
  return mode_ == kChooserExercisesMode && exerciseSel_ > 0 && row >= 1 &&
         row <= kChooserVisibleRows;
}

bool TMaterialChooser::FocusFrameShown() const {
  return focusTag_ == 1 ? GroupFrameShown() : ExerciseFrameShown();
}

void TMaterialChooser::ClickGroupList(int y) {
  if (mode_ == kChooserResultsMode) return;
  const int row = GroupRowAt(y);
  if (row == 0) return;
  exerciseRows_.clear();
  deleteShown_ = false;
  SelectGroupRow(row);
  info_.clear();
}

// Takes a row of the visible window, which the callers have checked. groupSel_ must be set before
// ListGroupExercises, which reads it. The exercise selection and its scroll position are dropped,
// because they belonged to the previous list.
void TMaterialChooser::SelectGroupRow(int row) {
  groupSel_ = groupTop_ + row;
  focusTag_ = 1;
  ListGroupExercises();
  info_.clear();
  exerciseSel_ = 0;
  // The delete offer belongs to a selected exercise.
  deleteShown_ = false;
  exerciseTop_ = 0;
  SetExerciseScrollImages();
}

void TMaterialChooser::ListGroupExercises() {
  exerciseRows_.clear();
  if (groupSel_ < 1 || groupSel_ > static_cast<int>(groupRows_.size())) return;
  const int g = groupRows_[static_cast<size_t>(groupSel_ - 1)].Group;
  // The group index was stored when the rows were built, so it is checked again against the
  // present table.
  if (g < 1 || g > GroupCount(*groups_)) return;
  exerciseRows_ = GroupExerciseRows(*table_, GroupCodeOf(groups_->GroupNumber[static_cast<size_t>(g)]));
}

// Gives the position in the whole list, not in the window, or 0 when the exercise is no longer
// listed.
int TMaterialChooser::RowOfSelectedKey() const {
  for (int i = 1; i <= static_cast<int>(exerciseRows_.size()); ++i)
    if (RecordAt(*table_, exerciseRows_[static_cast<size_t>(i - 1)].Record).Key == selectedKey_) return i;
  return 0;
}

void TMaterialChooser::RefreshExerciseList() {
  ListGroupExercises();
  const int rows = static_cast<int>(exerciseRows_.size());
  // The selection stays on its exercise, which a result moves to the end of
  // the list; a selection whose exercise is gone is dropped.
  if (exerciseSel_ > 0) exerciseSel_ = RowOfSelectedKey();
  // Pulls the top back when the list has become shorter, so the window stays filled. Were 10 rows
  // visible, a top of 5 with 12 rows left would become 2.
  if (exerciseTop_ > 0 && exerciseTop_ + kChooserVisibleRows > rows)
    exerciseTop_ = std::max(0, rows - kChooserVisibleRows);
  SetExerciseScrollImages();
}

void TMaterialChooser::ClickExerciseList(int y) {
  const int row = ExerciseRowAt(y);
  if (row == 0) return;
  SelectExerciseRow(row);
}

void TMaterialChooser::SelectExerciseRow(int row) {
  exerciseSel_ = exerciseTop_ + row;
  focusTag_ = 2;
  const TExerciseInfo& info = RecordAt(*table_, exerciseRows_[static_cast<size_t>(exerciseSel_ - 1)].Record);
  // The key is kept besides the row number, so the exercise can be found again after its records
  // have moved in the table.
  selectedKey_ = info.Key;
  const std::string key = Trim(info.Key);
  // Deleting is offered for keys that start with 2 after trimming. The code and title below keep
  // their earlier values otherwise, so they are valid only while deleteShown_ is set.
  deleteShown_ = mode_ == kChooserExercisesMode && !key.empty() && key.front() == '2';
  if (deleteShown_) {
    userCode_ = key;
    userTitle_ = Trim(info.Title);
  }
  info_ = LastResultText(*table_, info.Key);
}

void TMaterialChooser::SetGroupScrollImages() {
  groupUpShown_ = groupTop_ > 0;
  groupDownShown_ = groupTop_ + kChooserVisibleRows < static_cast<int>(groupRows_.size());
}

void TMaterialChooser::SetExerciseScrollImages() {
  exerciseUpShown_ = exerciseTop_ > 0;
  exerciseDownShown_ = exerciseTop_ + kChooserVisibleRows < static_cast<int>(exerciseRows_.size());
}

void TMaterialChooser::GroupScrollDown() {
  // The same test as for the down arrow: the top stops once the last row is in the window. The
  // selection does not move.
  if (groupTop_ + kChooserVisibleRows < static_cast<int>(groupRows_.size())) ++groupTop_;
  SetGroupScrollImages();
}

void TMaterialChooser::GroupScrollUp() {
  if (groupTop_ > 0) --groupTop_;
  SetGroupScrollImages();
}

void TMaterialChooser::ExerciseScrollDown() {
  if (exerciseTop_ + kChooserVisibleRows < static_cast<int>(exerciseRows_.size())) ++exerciseTop_;
  SetExerciseScrollImages();
}

void TMaterialChooser::ExerciseScrollUp() {
  if (exerciseTop_ > 0) --exerciseTop_;
  SetExerciseScrollImages();
}

void TMaterialChooser::Tab() {
  if (mode_ == kChooserResultsMode) return;
  if (focusTag_ == 1) {
    focusTag_ = 2;
    // An exercise already selected is kept; otherwise the first visible row is taken, which need
    // not be the first of the list.
    if (exerciseSel_ == 0 && !exerciseRows_.empty()) SelectExerciseRow(1);
  } else {
    focusTag_ = 1;
    if (groupRows_.empty()) return;
    const int row = groupSel_ > 0 ? GroupFrameRow() : 1;
    // Selecting the group again lists its exercises anew and drops the exercise selection. A group
    // scrolled out of the window gets the focus without being selected again.
    if (row >= 1 && row <= kChooserVisibleRows) SelectGroupRow(row);
  }
}

void TMaterialChooser::Up() {
  if (mode_ == kChooserResultsMode) return;
  auto step = [](int top, int& row, auto scrollUp) {
    // A selection outside the window is given up, and the step starts from the first visible row.
    if (row < 1 || row > kChooserVisibleRows) row = 1;
    if (row == 1 && top > 0) {
      scrollUp();
      // After scrolling, the item that was in row 1 stands in row 2, and the decrement below then
      // moves to the item above it. From top 3, row 1, which is item 4, this gives top 2, row 1,
      // item 3.
      row = 2;
    }
    if (row > 1) --row;
  };
  if (focusTag_ == 1) {
    if (groupRows_.empty()) return;
    int row = groupSel_ > 0 ? GroupFrameRow() : 1;
    step(groupTop_, row, [this] { GroupScrollUp(); });
    SelectGroupRow(row);
  } else {
    if (exerciseRows_.empty()) return;
    int row = exerciseSel_ > 0 ? ExerciseFrameRow() : 1;
    step(exerciseTop_, row, [this] { ExerciseScrollUp(); });
    SelectExerciseRow(row);
  }
}

void TMaterialChooser::Down() {
  if (mode_ == kChooserResultsMode) return;
  // top is a reference because the last test has to see the value after scrollDown has changed it.
  auto step = [](int& top, int& row, int rows, auto scrollDown) {
    if (row < 1 || row > kChooserVisibleRows) row = 1;
    // From the item that would fill the first window onwards, the list scrolls and the frame keeps
    // its row until the end is in view. Were 10 of 15 rows visible, top 0, row 10 would become top
    // 1, row 9, then row 10, which is item 11.
    if (top + row >= kChooserVisibleRows && top + kChooserVisibleRows < rows) {
      scrollDown();
      --row;
    }
    if (row < kChooserVisibleRows && top + row < rows) ++row;
  };
  if (focusTag_ == 1) {
    if (groupRows_.empty()) return;
    int row = groupSel_ > 0 ? GroupFrameRow() : 1;
    step(groupTop_, row, static_cast<int>(groupRows_.size()), [this] { GroupScrollDown(); });
    SelectGroupRow(row);
  } else {
    if (exerciseRows_.empty()) return;
    int row = exerciseSel_ > 0 ? ExerciseFrameRow() : 1;
    step(exerciseTop_, row, static_cast<int>(exerciseRows_.size()), [this] { ExerciseScrollDown(); });
    SelectExerciseRow(row);
  }
}

const char* TMaterialChooser::HelpPage() const {
  return mode_ == kChooserResultsMode ? kResultsHelpPage : kExercisesHelpPage;
}

// Gives the index of the exercise's last record in the table, or 0 when nothing is selected or the
// selected row is outside the window.
int TMaterialChooser::RecordToOpen() const {
  if (!ExerciseFrameShown()) return 0;
  if (exerciseSel_ < 1 || exerciseSel_ > static_cast<int>(exerciseRows_.size())) return 0;
  return exerciseRows_[static_cast<size_t>(exerciseSel_ - 1)].Record;
}

// To be called once the records are gone from the table, since the list is read from it again.
// SelectGroupRow accepts only window rows, so for a group out of view the same reset is done by
// hand below.
void TMaterialChooser::ExerciseDeleted() {
  deleteShown_ = false;
  if (groupSel_ > 0) {
    const int row = GroupFrameRow();
    if (row >= 1 && row <= kChooserVisibleRows) {
      SelectGroupRow(row);
      return;
    }
  }
  ListGroupExercises();
  exerciseSel_ = 0;
  exerciseTop_ = 0;
  SetExerciseScrollImages();
}

void TMaterialChooser::ComputeGroupRows() {
  // The interval is read through its pointer at each call, so a changed setting counts from the
  // next rebuild.
  groupRows_ = GroupProgressRows(*groups_, *base_, *repetitions_, mastered_, *masteredInterval_);
}

void TMaterialChooser::ProgressView() {
  mode_ = kChooserResultsMode;
  mastered_ = false;
  info_.clear();
  exerciseRows_.clear();
  exerciseSel_ = 0;
  groupSel_ = 0;
  groupTop_ = 0;
  ComputeGroupRows();
  SetGroupScrollImages();
  statistics_ = CountLearnedByCategory(*base_, *repetitions_, false, *masteredInterval_);
}

// Keeps the scroll position, unlike ProgressView: both views list the same groups, so the top and
// its arrows still fit when switching between them.
void TMaterialChooser::MasteredView() {
  mode_ = kChooserResultsMode;
  mastered_ = true;
  info_.clear();
  exerciseRows_.clear();
  exerciseSel_ = 0;
  groupSel_ = 0;
  ComputeGroupRows();
  statistics_ = CountLearnedByCategory(*base_, *repetitions_, true, *masteredInterval_);
}

void TMaterialChooser::Activate() {
  if (mode_ == kChooserResultsMode) {
    // The view shown keeps its own numbers, brought up to date.
    ComputeGroupRows();
    if (groupTop_ + kChooserVisibleRows > static_cast<int>(groupRows_.size()))
      groupTop_ = std::max(0, static_cast<int>(groupRows_.size()) - kChooserVisibleRows);
    SetGroupScrollImages();
    statistics_ = CountLearnedByCategory(*base_, *repetitions_, mastered_, *masteredInterval_);
    return;
  }
  // Remembered first, because SelectGroupRow clears the exercise selection and its top. It leaves
  // selectedKey_ alone, which the search below relies on.
  const bool exerciseRemembered = ExerciseFrameShown();
  const int exerciseRow = ExerciseFrameRow();
  const int exerciseTop = exerciseTop_;
  if (GroupFrameShown()) SelectGroupRow(GroupFrameRow());
  if (!exerciseRemembered) return;
  // A lesson's result moves its exercise's records to the end of the table,
  // and with them its row to the end of its group: the selection follows the
  // exercise, not the row number.
  const int rows = static_cast<int>(exerciseRows_.size());
  int item = RowOfSelectedKey();
  exerciseTop_ = exerciseTop;
  if (item == 0) item = exerciseTop_ + exerciseRow;  // the exercise is gone: the same row
  // The fallback row can lie past the end of a shortened list; the list then starts at the top and
  // no exercise is selected in it.
  if (item > rows) {
    exerciseTop_ = 0;
    SetExerciseScrollImages();
    return;
  }
  // Scrolls just far enough to bring the item into the window. Were 10 rows visible, item 13 at
  // top 0 would give top 3 and row 10.
  if (item <= exerciseTop_) exerciseTop_ = item - 1;
  if (item > exerciseTop_ + kChooserVisibleRows) exerciseTop_ = item - kChooserVisibleRows;
  SetExerciseScrollImages();
  // Selecting again also brings the last-result text up to date and returns the focus to the
  // exercise list.
  SelectExerciseRow(item - exerciseTop_);
}

}  // namespace zv
