/*
 * Turns the results table into the two lists of the exercise window and keeps their scrolling,
 * selection and keyboard focus. Free functions compute the rows, and the model stores them and
 * turns them into views for painting. Exercise rows refer to records by index, so they fit only
 * the table they were built from: after a reload, Show empties them and SetMode builds them again.
 * Mouse and keys both end in SelectGroup, which rebuilds the exercise rows and drops their
 * selection, or in SelectExercise, which makes the result text. Open then copies the selected
 * record into the shared current-exercise values.
 */
#include "presentations/logic/chooser.h"

#include <algorithm>

#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/rounding.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"

namespace zv {

namespace {

// The group code as a record keeps it.
std::string_view RecordGroupCode(std::string_view code) {
  // A longer code has to be cut before the comparison, since it could not equal a stored Group and
  // the group would seem to have no exercises.
  return code.substr(0, std::min(code.size(), kExerciseGroupField - 1));
}

// A key shorter than four characters gives a shorter prefix and fails both tests. The prefix is
// matched in either letter case, but the run itself is joined on the exact key, so "PRE_a" and
// "pre_a" stay two rows.
bool IsRunKey(std::string_view key) {
  const std::string prefix = LowerAscii(key.substr(0, 4));
  return prefix == "pre_" || prefix == "dia_";
}

bool IsPresentationKind(int kind) { return kind >= 60 && kind <= 63; }
bool IsDialogKind(int kind) { return kind >= 70 && kind <= 74; }

// The visible row (1-based) of a point, or 0 outside the rows shown.
int VisibleRowAt(int y, int visibleRows) {
  // Division truncates toward zero, so without this test a y of -5 would count as row 1. From
  // there on, y 17 is still row 1 and y 18 is row 2.
  if (y < 0) return 0;
  const int row = y / kChooserRowHeight + 1;
  return row <= visibleRows ? row : 0;
}

}  // namespace

// ---- The rows -----------------------------------------------------------------

int GroupAverage(const TPresentationResults& results, std::string_view groupCode) {
  const std::string_view code = RecordGroupCode(groupCode);
  long sum = 0;
  int count = 0;
  for (const TExerciseInfo& info : results.ExerciseInfo)
    if (info.Group == code) {
      sum += info.Percent;
      ++count;
    }
  // A group without records has nothing to divide by.
  if (count == 0) return 0;
  return static_cast<int>(RoundedQuotient(sum, count));
}

std::vector<TGroupRow> BuildGroupRows(const TPresentationData& data,
                                      const TPresentationResults& results) {
  std::vector<TGroupRow> rows;
  rows.reserve(data.GroupList.size());
  for (size_t i = 0; i < data.GroupList.size(); ++i)
    rows.push_back({static_cast<int>(i) + 1, data.GroupList[i].GroupName,
                    GroupAverage(results, data.GroupList[i].GroupCode)});
  return rows;
}

std::vector<TExerciseRow> BuildExerciseRows(const TPresentationResults& results,
                                            std::string_view groupCode) {
  const std::string_view code = RecordGroupCode(groupCode);
  std::vector<TExerciseRow> rows;
  // The run the last row stands for: its key, the sum of its percents and
  // its length (0 when the last row is no run).
  std::string runKey;
  // The sum is kept, not a running mean, so the truncation happens once: percents 40, 50 and 61
  // give 151 / 3 = 50.
  long runSum = 0;
  int runLength = 0;
  const auto& r = results.ExerciseInfo;
  for (size_t i = 0; i < r.size(); ++i) {
    const TExerciseInfo& info = r[i];
    // Records of other groups are skipped before the run state is touched, so they may stand
    // between two records of a run without splitting it.
    if (info.Group != code) continue;
    if (runLength > 0 && info.Key == runKey) {
      runSum += info.Percent;
      ++runLength;
      // The run's row is replaced in place, which moves it on to the newest record and keeps the
      // number of rows unchanged.
      rows.back() = {static_cast<int>(i), static_cast<int>(runSum / runLength)};
      continue;
    }
    // This comes after the run test, so a run that opened the last permitted row still collects
    // its remaining records. Ending the run here keeps a later record with the same key from
    // joining that row across a dropped one.
    if (static_cast<int>(rows.size()) >= kMaxExerciseRows) {
      runLength = 0;  // rows beyond the 150th are not listed
      continue;
    }
    rows.push_back({static_cast<int>(i), info.Percent});
    if (IsRunKey(info.Key)) {
      runKey = info.Key;
      runSum = info.Percent;
      runLength = 1;
    } else {
      runLength = 0;
    }
  }
  // Sorting follows the cut, so which rows are dropped depends on table order and not on level. It
  // also has to wait until the loop ends, because rows.back() must remain the current run's row.
  SortExerciseRows(rows, results);
  return rows;
}

// The records are indexed without a range check, so the rows must come from this same table.
void SortExerciseRows(std::vector<TExerciseRow>& rows, const TPresentationResults& results) {
  if (rows.size() < 2) return;
  const auto& r = results.ExerciseInfo;
  std::stable_sort(rows.begin(), rows.end(), [&r](const TExerciseRow& a, const TExerciseRow& b) {
    const TExerciseInfo& x = r[static_cast<size_t>(a.Record)];
    const TExerciseInfo& y = r[static_cast<size_t>(b.Record)];
    if (x.Level != y.Level) return x.Level < y.Level;
    // std::string compares its bytes as unsigned characters.
    if (x.Level >= 1 && x.Level <= 3) return x.Title < y.Title;
    // For other levels neither row goes before the other, and the stable sort then leaves them in
    // table order.
    return false;
  });
}

bool ExerciseDone(const TPresentationResults& results, int record) {
  const auto& r = results.ExerciseInfo;
  if (record < 0 || static_cast<size_t>(record) >= r.size()) return false;
  const TExerciseInfo& info = r[static_cast<size_t>(record)];
  if (!IsPresentationKind(info.Kind) && !IsDialogKind(info.Kind)) return info.TimesDone > 0;
  // A run's row points only to its last record, while the result may sit in another mode's record.
  // The whole table is searched, whatever group the matching record belongs to.
  return std::any_of(r.begin(), r.end(), [&info](const TExerciseInfo& other) {
    return other.Key == info.Key && other.TimesDone > 0;
  });
}

int ProgressBarWidth(int average) {
  // The average is clamped before scaling, so 130 still gives 75 pixels. An average of 50 gives
  // 37.5, which goes to the even 38.
  return static_cast<int>(RoundedQuotient(std::clamp(average, 0, 100) * 75LL, 100));
}

std::string PercentText(int average) { return std::to_string(average) + "%"; }

KindIcon KindIconOf(int kind) {
  if (IsPresentationKind(kind)) return KindIcon::Presentation;
  if (kind == kCrosswordKind) return KindIcon::Crossword;
  if (IsDialogKind(kind)) return KindIcon::Dialog;
  if (kind == kWordSearchKind) return KindIcon::WordSearch;
  return KindIcon::None;
}

int LevelPicture(int level) { return level >= 1 && level <= 3 ? level : 0; }

// ---- The window's model -------------------------------------------------------

bool TExerciseChooser::Show() {
  groupScroll_ = 0;
  exerciseScroll_ = 0;
  groupRows_.clear();
  exerciseRows_.clear();
  selectedGroup_ = 0;
  selectedExercise_ = 0;
  info_.clear();
  // The group rows stay empty until SetMode is called; the mode and the focus are left as they
  // were.
  return !results_->ExerciseInfo.empty();
}

void TExerciseChooser::SetMode(int mode) {
  mode_ = mode;
  groupRows_ = BuildGroupRows(*data_, *results_);
  // The scroll position is kept as far as the new list allows: with 20 groups and 17 visible rows
  // it can be 3 at most, and with 17 or fewer it becomes 0.
  groupScroll_ = std::min(groupScroll_, std::max(0, static_cast<int>(groupRows_.size()) -
                                                        kVisibleGroupRows));
  selectedGroup_ = 0;
  exerciseRows_.clear();
  selectedExercise_ = 0;
  exerciseScroll_ = 0;
  info_.clear();
  // Point 0 lies in the top visible row, so this selects group groupScroll_ + 1. With no groups it
  // does nothing, and the selection cleared above stands.
  PressGroupList(0);
}

std::vector<TGroupRowView> TExerciseChooser::VisibleGroupRows() const {
  std::vector<TGroupRowView> views;
  const int count = static_cast<int>(groupRows_.size());
  for (int row = groupScroll_ + 1; row <= count && row <= groupScroll_ + kVisibleGroupRows; ++row) {
    const TGroupRow& g = groupRows_[static_cast<size_t>(row) - 1];
    views.push_back({g.GroupName, g.Average, ProgressBarWidth(g.Average), PercentText(g.Average)});
  }
  return views;
}

int TExerciseChooser::GroupRowAt(int y) const {
  const int row = VisibleRowAt(y, kVisibleGroupRows);
  // The result is still a visible row; the scroll position is added only to see whether the list
  // reaches that far.
  return row > 0 && groupScroll_ + row <= static_cast<int>(groupRows_.size()) ? row : 0;
}

void TExerciseChooser::PressGroupList(int y) {
  if (const int row = GroupRowAt(y)) SelectGroupRow(row);
}

void TExerciseChooser::SelectGroupRow(int visibleRow) {
  const int row = groupScroll_ + visibleRow;
  if (visibleRow < 1 || row > static_cast<int>(groupRows_.size())) return;
  SelectGroup(row);
}

// Takes a row of the list, not a visible row, and does not check it: callers must pass 1 to the
// number of group rows. The exercise selection is reset because its number referred to the
// previous group's list.
void TExerciseChooser::SelectGroup(int row) {
  selectedGroup_ = row;
  focusTag_ = 1;
  const TGroupRow& group = groupRows_[static_cast<size_t>(row) - 1];
  exerciseRows_ = BuildExerciseRows(*results_, GroupCodeOf(*data_, group.Group));
  info_.clear();
  selectedExercise_ = 0;
  exerciseScroll_ = 0;
}

bool TExerciseChooser::GroupBarShown() const {
  const int bar = GroupBarRow();
  // With the scroll at 2, group 20 would be visible row 18 and group 2 would be row 0, so the bar
  // is hidden for both.
  return selectedGroup_ > 0 && bar >= 1 && bar <= kVisibleGroupRows;
}

bool TExerciseChooser::GroupDownShown() const {
  return groupScroll_ + kVisibleGroupRows < static_cast<int>(groupRows_.size());
}

void TExerciseChooser::GroupDown() {
  if (GroupDownShown()) ++groupScroll_;
}

void TExerciseChooser::GroupUp() {
  if (groupScroll_ > 0) --groupScroll_;
}

TExerciseRowView TExerciseChooser::ViewOf(const TExerciseRow& row) const {
  TExerciseRowView view;
  const auto& r = results_->ExerciseInfo;
  // A row whose record is no longer in the table gives a default view, so the row still takes its
  // place in the list.
  if (row.Record < 0 || static_cast<size_t>(row.Record) >= r.size()) return view;
  const TExerciseInfo& info = r[static_cast<size_t>(row.Record)];
  view.Level = LevelPicture(info.Level);
  view.Done = ExerciseDone(*results_, row.Record);
  view.Icon = KindIconOf(info.Kind);
  view.Text = mode_ == kChooserResultsMode ? info.Title
                                           : info.Title + " " + std::to_string(row.Record + 1);
  view.Average = row.Average;
  view.BarWidth = ProgressBarWidth(row.Average);
  view.Percent = PercentText(row.Average);
  return view;
}

std::vector<TExerciseRowView> TExerciseChooser::VisibleExerciseRows() const {
  std::vector<TExerciseRowView> views;
  const int count = static_cast<int>(exerciseRows_.size());
  for (int row = exerciseScroll_ + 1; row <= count && row <= exerciseScroll_ + kVisibleExerciseRows;
       ++row)
    views.push_back(ViewOf(exerciseRows_[static_cast<size_t>(row) - 1]));
  return views;
}

int TExerciseChooser::ExerciseRowAt(int y) const {
  const int row = VisibleRowAt(y, kVisibleExerciseRows);
  return row > 0 && exerciseScroll_ + row <= static_cast<int>(exerciseRows_.size()) ? row : 0;
}

void TExerciseChooser::PressExerciseList(int y) {
  if (const int row = ExerciseRowAt(y)) SelectExerciseRow(row);
}

void TExerciseChooser::SelectExerciseRow(int visibleRow) {
  const int row = exerciseScroll_ + visibleRow;
  if (visibleRow < 1 || row > static_cast<int>(exerciseRows_.size())) return;
  SelectExercise(row);
}

// The pointer leads into the results table itself and must not be kept across a reload.
const TExerciseInfo* TExerciseChooser::RecordOfRow(int row) const {
  if (row < 1 || static_cast<size_t>(row) > exerciseRows_.size()) return nullptr;
  const int record = exerciseRows_[static_cast<size_t>(row) - 1].Record;
  if (record < 0 || static_cast<size_t>(record) >= results_->ExerciseInfo.size()) return nullptr;
  return &results_->ExerciseInfo[static_cast<size_t>(record)];
}

void TExerciseChooser::SelectExercise(int row) {
  selectedExercise_ = row;
  focusTag_ = 2;
  const TExerciseInfo* info = RecordOfRow(row);
  // The row stays selected even when its record is gone; only the text is empty then.
  info_ = info ? FormatExerciseResults(*results_, info->Key, info->Kind, data_->CourseLanguage)
               : std::string();
}

bool TExerciseChooser::ExerciseBarShown() const {
  const int bar = ExerciseBarRow();
  return selectedExercise_ > 0 && bar >= 1 && bar <= kVisibleExerciseRows;
}

bool TExerciseChooser::ExerciseDownShown() const {
  return exerciseScroll_ + kVisibleExerciseRows < static_cast<int>(exerciseRows_.size());
}

void TExerciseChooser::ExerciseDown() {
  if (ExerciseDownShown()) ++exerciseScroll_;
}

void TExerciseChooser::ExerciseUp() {
  if (exerciseScroll_ > 0) --exerciseScroll_;
}

bool TExerciseChooser::FocusFrameShown() const {
  return focusTag_ == 1 ? GroupBarShown() : ExerciseBarShown();
}

TOpenRequest TExerciseChooser::Open() {
  TOpenRequest request;
  // A selection scrolled out of sight counts as none, which keeps double click and Enter in step
  // with the confirm button.
  const TExerciseInfo* record = ExerciseBarShown() ? RecordOfRow(selectedExercise_) : nullptr;
  if (!record) return request;
  const TExerciseInfo& info = *record;
  CurrentExerciseKey = info.Key;
  CurrentExerciseKind = info.Kind;
  CurrentExerciseVariant = info.Variant;
  // substr throws when its start lies past the end, so the start is limited to the key's length:
  // "pre_abc" gives "abc" and "ab" gives an empty name. The name and the current-exercise values
  // are set even for a kind whose target stays None.
  request.Name = Trim(std::string_view(info.Key).substr(std::min<size_t>(4, info.Key.size())));
  if (IsPresentationKind(info.Kind)) {
    request.Target = OpenTarget::Presentation;
  } else if (info.Kind == kCrosswordKind) {
    request.Target = OpenTarget::Crossword;
    request.File = Paths.ProgramDir + "Krzyzowki_prez\\" + request.Name + ".fc3";
  } else if (info.Kind == kWordSearchKind) {
    request.Target = OpenTarget::WordSearch;
  }
  return request;
}

TOpenRequest TExerciseChooser::KeyPress(Key key) {
  switch (key) {
    case Key::Enter:
      if (OkShown()) return Open();
      break;
    case Key::Tab:
      if (focusTag_ == 1) {
        // A visible exercise bar only takes the focus. Otherwise the top visible exercise is
        // selected, and if the group has none the focus stays on the groups.
        if (ExerciseBarShown()) focusTag_ = 2;
        else SelectExerciseRow(1);
      } else {
        // The group is selected again, which builds its exercise rows afresh.
        if (GroupBarShown()) SelectGroup(selectedGroup_);
        else SelectGroupRow(1);
      }
      break;
    case Key::Up:
      if (focusTag_ == 2 && ExerciseBarShown()) {
        // Scrolling first makes room above the bar. With scroll 4 and row 5 selected, the scroll
        // becomes 3, the bar is then at visible row 2, and row 4 is selected at visible row 1.
        if (ExerciseBarRow() == 1 && exerciseScroll_ > 0) ExerciseUp();
        SelectExercise(ExerciseBarRow() > 1 ? selectedExercise_ - 1 : selectedExercise_);
      } else if (focusTag_ == 1 && GroupBarShown()) {
        if (GroupBarRow() == 1 && groupScroll_ > 0) GroupUp();
        SelectGroup(GroupBarRow() > 1 ? selectedGroup_ - 1 : selectedGroup_);
      }
      break;
    case Key::Down:
      // The list scrolls once the selected row is past the 15th, and the bar
      // goes down to the 16th visible row at most.
      if (focusTag_ == 2 && ExerciseBarShown()) {
        const int count = static_cast<int>(exerciseRows_.size());
        // With 20 rows, scroll 0 and row 16 selected, the scroll becomes 1 and the bar moves to
        // visible row 15, so row 17 can be selected at visible row 16.
        if (selectedExercise_ > 15 && ExerciseDownShown()) ExerciseDown();
        SelectExercise(ExerciseBarRow() < 16 && selectedExercise_ < count ? selectedExercise_ + 1
                                                                          : selectedExercise_);
      } else if (focusTag_ == 1 && GroupBarShown()) {
        const int count = static_cast<int>(groupRows_.size());
        if (selectedGroup_ > 15 && GroupDownShown()) GroupDown();
        SelectGroup(GroupBarRow() < 16 && selectedGroup_ < count ? selectedGroup_ + 1
                                                                 : selectedGroup_);
      }
      break;
    case Key::Other:
      break;
  }
  return TOpenRequest{};
}

void TExerciseChooser::RecomputeGroupAverages() {
  // The rows are updated in place, so the selected group and the scroll position keep their
  // meaning.
  for (TGroupRow& row : groupRows_)
    row.Average = GroupAverage(*results_, GroupCodeOf(*data_, row.Group));
}

void TExerciseChooser::Reactivate() {
  // The visible row and the scroll position must be read before SelectGroup, which resets both.
  const int rememberedRow = ExerciseBarShown() ? ExerciseBarRow() : 0;
  if (mode_ == kChooserResultsMode) RecomputeGroupAverages();
  const int keptScroll = exerciseScroll_;
  if (selectedGroup_ > 0 && selectedGroup_ <= static_cast<int>(groupRows_.size()))
    SelectGroup(selectedGroup_);
  if (rememberedRow > 0) {
    const int count = static_cast<int>(exerciseRows_.size());
    // The rebuilt list may be shorter: with 17 rows left, a kept scroll of 4 becomes 1.
    exerciseScroll_ = std::clamp(keptScroll, 0, std::max(0, count - kVisibleExerciseRows));
    // This also gives the focus back to the exercises, since SelectGroup moved it to the groups.
    // If the row no longer exists, nothing is selected and the groups keep the focus.
    SelectExerciseRow(rememberedRow);
  }
}

}  // namespace zv
