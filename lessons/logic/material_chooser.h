// The material chooser and progress browser of Lernavo (TWyborZdanForm).
//
// Exercises mode (1): the thematic groups that have saved exercises in the
// user's exercise-info table on the left, the exercises of the selected group
// on the right; an exercise is opened as a practice, a user's own exercise can
// be deleted. Results mode (3): every group with its progress bar on the left
// and the statistics panel on the right, in the progress view (entries being
// repeated) or the mastered view (entries whose interval passed the mastered
// interval).
//
// TMaterialChooser is the window's model: the rows, the scroll positions, the
// selection frames, the focus frame, the buttons and the result line, with the
// operations the window's events call. Rows are 18 pixels high and both lists
// show 18 rows. A selection is kept as a visible row (1..18) of its list, the
// way the frames sit on the window; while its item is scrolled out of sight
// the frame is hidden.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TExerciseInfoTable;
struct TGroups;
struct TRepetitions;
struct TWordBase;

inline constexpr int kChooserExercisesMode = 1;
inline constexpr int kChooserResultsMode = 3;
inline constexpr int kChooserRowHeight = 18;
inline constexpr int kChooserVisibleRows = 18;
inline constexpr int kMaxChooserGroupRows = 100;
inline constexpr int kMaxChooserExerciseRows = 300;

// The mode the main window sets before it shows the chooser.
extern int ListMode;

// Help pages of the chooser's F1.
inline constexpr const char* kResultsHelpPage = "wyniki.html";
inline constexpr const char* kExercisesHelpPage = "jak.html";

// 100 x part / all rounded (0 for an empty whole).
int PercentOf(int part, int all);
// The filled width of a group bar: percent x 0.75 rounded (75 at 100 %).
int GroupBarWidth(int percent);
// The filled width of a statistics bar: 75 x learned / all rounded.
int StatisticsBarWidth(int learned, int all);

// A group's code in the exercise-info table: its number as two digits.
std::string GroupCodeOf(int groupNumber);

struct TChooserGroupRow {
  int Group = 0;  // position in the group table, 1-based
  std::string Name;
  int Percent = 0;
};

struct TChooserExerciseRow {
  int Record = 0;  // position in the exercise-info table of the exercise's last record
  int Percent = 0;
};

// Exercises mode: the groups that have at least one record, in group-table
// order (at most 100).
std::vector<TChooserGroupRow> ExerciseGroupRows(const TGroups& groups,
                                                const TExerciseInfoTable& table);
// The exercises of a group: consecutive records of the group with the same
// Key are one exercise, pointing to the run's last record, with the integer
// mean of their Percent. At most 300 rows; the exercises beyond them are not
// listed.
std::vector<TChooserExerciseRow> GroupExerciseRows(const TExerciseInfoTable& table,
                                                   std::string_view groupCode);
// Results mode: one row per group of the group table (at most 100) with the
// percent of its entries that are learned: progress view, a record with
// Interval > 0 that is not in the bin; mastered view, Interval above the
// mastered interval. 0 % for a group without entries.
std::vector<TChooserGroupRow> GroupProgressRows(const TGroups& groups, const TWordBase& base,
                                                const TRepetitions& repetitions, bool mastered,
                                                int masteredInterval);

struct TTally {
  int All = 0;
  int Learned = 0;
  bool operator==(const TTally&) const = default;
};

// The statistics panel's counts: every entry counts in "all" of the total and
// of its level, word class and entry kind (1..7; others in the total only);
// an entry whose record is in use (Id > 0), and in the mastered view has an
// interval above the mastered interval, counts as learned.
struct TChooserStatistics {
  TTally Total;
  std::array<TTally, 8> Level{};
  std::array<TTally, 8> Class{};
  std::array<TTally, 8> Kind{};
};
TChooserStatistics CountLearnedByCategory(const TWordBase& base, const TRepetitions& repetitions,
                                          bool mastered, int masteredInterval);

// One line of the statistics panel: its text (Windows-1250) at (10, Y), the
// bar background at (190, Y) and its fill of BarWidth at (192, Y + 2). Lines
// whose "all" count is 0 are left out, without taking room.
struct TStatisticsLine {
  std::string Text;
  int Y = 0;
  int BarWidth = 0;
};
std::vector<TStatisticsLine> StatisticsLines(const TChooserStatistics& statistics);

// The window's model.
class TMaterialChooser {
 public:
  // The model reads the tables and the mastered interval as they stand at
  // each operation.
  TMaterialChooser(const TExerciseInfoTable& table, const TGroups& groups, const TWordBase& base,
                   const TRepetitions& repetitions, const int& masteredInterval);

  // The window is shown in a mode (after the table was read again): the
  // exercises mode lists the groups with exercises and selects the first;
  // the results mode shows the progress view.
  void Show(int mode);
  int Mode() const { return mode_; }

  // -- Group list
  const std::vector<TChooserGroupRow>& GroupRows() const { return groupRows_; }
  int GroupTopRow() const { return groupTop_; }
  // The visible row under a point of a list (y in pixels within the list),
  // 1..18 when that row holds an item, else 0.
  int GroupRowAt(int y) const;
  int ExerciseRowAt(int y) const;
  // A click on the group list (ignored in results mode).
  void ClickGroupList(int y);
  void GroupScrollUp();
  void GroupScrollDown();
  bool GroupUpShown() const { return groupUpShown_; }
  bool GroupDownShown() const { return groupDownShown_; }
  // The selected group's frame (Shape2): its visible row and whether it shows.
  int GroupFrameRow() const { return groupSel_ - groupTop_; }
  bool GroupFrameShown() const;

  // -- Exercise list
  const std::vector<TChooserExerciseRow>& ExerciseRows() const { return exerciseRows_; }
  int ExerciseTopRow() const { return exerciseTop_; }
  bool ExerciseListShown() const { return mode_ == kChooserExercisesMode; }
  void ClickExerciseList(int y);
  void ExerciseScrollUp();
  void ExerciseScrollDown();
  bool ExerciseUpShown() const { return ExerciseListShown() && exerciseUpShown_; }
  bool ExerciseDownShown() const { return ExerciseListShown() && exerciseDownShown_; }
  int ExerciseFrameRow() const { return exerciseSel_ - exerciseTop_; }
  bool ExerciseFrameShown() const;
  // The rows of the selected group, built again (after a lesson).
  void RefreshExerciseList();

  // -- Focus frame, buttons, result line
  int FocusTag() const { return focusTag_; }  // 1 group list, 2 exercise list
  bool FocusFrameShown() const;
  bool OkShown() const { return ExerciseFrameShown(); }
  bool DeleteShown() const { return deleteShown_; }
  const std::string& Info() const { return info_; }  // Windows-1250
  const std::string& SelectedUserExerciseCode() const { return userCode_; }
  const std::string& SelectedUserExerciseTitle() const { return userTitle_; }

  // -- Keys (nothing in results mode)
  void Tab();
  void Up();
  void Down();
  const char* HelpPage() const;

  // The record of the exercise to open (B_OK, Enter, double click): the
  // position in the table, or 0 when the selection is on no row.
  int RecordToOpen() const;

  // After the selected user exercise was deleted and the table merged again.
  void ExerciseDeleted();

  // -- Results mode
  void ProgressView();
  void MasteredView();
  bool MasteredShown() const { return mastered_; }
  bool StatisticsShown() const { return mode_ == kChooserResultsMode; }
  const TChooserStatistics& Statistics() const { return statistics_; }

  // The window is active again (also after a practice opened from it): the
  // results are computed anew and the same group and exercise selected.
  void Activate();

 private:
  void BuildExerciseGroupList();
  void SelectGroupRow(int row);
  void ListGroupExercises();
  void SelectExerciseRow(int row);
  void SetGroupScrollImages();
  void SetExerciseScrollImages();
  void ComputeGroupRows();
  // The row (1-based) of the exercise last selected, 0 when not listed.
  int RowOfSelectedKey() const;

  const TExerciseInfoTable* table_;
  const TGroups* groups_;
  const TWordBase* base_;
  const TRepetitions* repetitions_;
  const int* masteredInterval_;

  int mode_ = kChooserExercisesMode;
  bool mastered_ = false;
  std::vector<TChooserGroupRow> groupRows_;
  std::vector<TChooserExerciseRow> exerciseRows_;
  int groupTop_ = 0;
  int exerciseTop_ = 0;
  // Selected items as positions in their lists (1-based); 0 for none.
  int groupSel_ = 0;
  int exerciseSel_ = 0;
  int focusTag_ = 1;
  bool groupUpShown_ = false, groupDownShown_ = false;
  bool exerciseUpShown_ = false, exerciseDownShown_ = false;
  bool deleteShown_ = false;
  std::string info_;
  std::string userCode_, userTitle_;
  std::string selectedKey_;  // of the exercise last selected
  TChooserStatistics statistics_;
};

}  // namespace zv
