// The exercise chooser of Prezentacje (and the two entries of its main menu
// that open it): the thematic groups on the left, the exercises of the
// selected group on the right, read from the user's results table. In
// exercise mode a row shows the level, whether the exercise was ever done,
// its kind and its title; in results mode its average score as a bar.
//
// TExerciseChooser is the window's model: the rows, the scroll positions,
// the selection bars, the focus frame, the confirm button and the result
// text, with the operations the window's events call. The window paints the
// rows it is given (VisibleGroupRows, VisibleExerciseRows) at the positions
// of TChooserLayout and shows its controls as the getters say.
//
// Rows are 18 pixels high; the exercise list shows 16 rows, the group list
// 17. Row numbers given to and by the window are visible rows (1 = the top
// row shown); the selection itself is kept by the row it points to, so a bar
// follows its row while the list scrolls and is hidden while that row is
// scrolled out of sight (the confirm button and the focus frame with it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TExerciseInfo;
struct TPresentationData;
struct TPresentationResults;

inline constexpr int kChooserExerciseMode = 1;
inline constexpr int kChooserResultsMode = 2;

inline constexpr int kChooserRowHeight = 18;
inline constexpr int kVisibleExerciseRows = 16;
inline constexpr int kVisibleGroupRows = 17;
inline constexpr int kMaxExerciseRows = 150;

// Pictures of the main menu and the chooser, below the program directory,
// and the help page the main menu opens (its help label and F1).
inline constexpr const char* kMainMenuPicture = "gfx_prez\\main.bmp";
inline constexpr const char* kMainMenuClip = "gfx_prez\\kropka.avi";
inline constexpr const char* kChooserPicture = "gfx_prez\\wybor_cw.bmp";
inline constexpr const char* kMainMenuHelpPage = "index.html";

// Told (plain message box) when the chooser is shown for an empty table.
inline constexpr const char* kNoExerciseInfoMessage = "brak info o cw - wygeneruj!";

// Where the window paints, in pixels within each list (y relative to the
// row's top).
struct TChooserLayout {
  // Group list, results mode.
  static constexpr int GroupPercentX = 125;
  static constexpr int GroupBarBackX = 165, GroupBarBackDy = 1;
  static constexpr int GroupBarX = 167, GroupBarDy = 3;
  // Exercise list: pictures 1 pixel below the row's top, each item 3 pixels
  // after the previous one's picture.
  static constexpr int PictureDy = 1;
  static constexpr int ItemGap = 3;
  // Exercise list, results mode.
  static constexpr int ExercisePercentX = 227;
  static constexpr int ExerciseBarBackX = 263, ExerciseBarBackDy = 2;
  static constexpr int ExerciseBarX = 265, ExerciseBarDy = 4;
};

struct TGroupRow {
  int Group = 0;  // 1-based position in GroupList
  std::string GroupName;
  int Average = 0;
};

struct TExerciseRow {
  int Record = 0;  // 0-based index into the results table
  int Average = 0;
};

// ---- The rows, as pure functions of the lists and the results table ----------

// The mean of Percent over the records of the group (records never done count
// with 0), rounded to the nearest whole number, a half to the even one (86.5
// gives 86); 0 when the group has none. The code is compared as the
// records keep it (at most 12 characters).
int GroupAverage(const TPresentationResults& results, std::string_view groupCode);

// One row per entry of GroupList, in list order, with its average.
std::vector<TGroupRow> BuildGroupRows(const TPresentationData& data,
                                      const TPresentationResults& results);

// The rows of a group: its records in table order; a run of consecutive
// records of the group with the same Key beginning "pre_" or "dia_" (the
// modes of one presentation or dialog) is one row, pointing to the run's
// last record, with the integer mean of the run's Percent; any other record
// is a row with its own Percent. At most 150 rows; then sorted
// (SortExerciseRows).
std::vector<TExerciseRow> BuildExerciseRows(const TPresentationResults& results,
                                            std::string_view groupCode);

// By Level ascending, keeping the order of equal levels; within each of the
// levels 1, 2 and 3 by Title in byte order. Rows of other levels keep their
// order.
void SortExerciseRows(std::vector<TExerciseRow>& rows, const TPresentationResults& results);

// Whether the exercise of the record was ever done: for presentations and
// dialogs (kinds 60 to 63, 70 to 74) any record with its Key has a result;
// for the others the record itself.
bool ExerciseDone(const TPresentationResults& results, int record);

// The filled width of a score bar, average * 0.75 pixels rounded as the
// averages are (30 gives 22), 0 to 75.
int ProgressBarWidth(int average);
// average + "%".
std::string PercentText(int average);

enum class KindIcon { None, Presentation, Crossword, Dialog, WordSearch };
KindIcon KindIconOf(int kind);

// 1, 2, 3 for the level pictures poz_1 .. poz_3; 0 for no picture.
int LevelPicture(int level);

struct TGroupRowView {
  std::string Name;  // Windows-1250
  int Average = 0;
  int BarWidth = 0;
  std::string Percent;
};

struct TExerciseRowView {
  int Level = 0;  // LevelPicture
  bool Done = false;
  KindIcon Icon = KindIcon::None;
  // Exercise mode: Title + " " + the record's 1-based position in the table;
  // results mode: Title. Windows-1250.
  std::string Text;
  int Average = 0;
  int BarWidth = 0;
  std::string Percent;
};

// What opening the selected exercise does.
enum class OpenTarget {
  None,          // no row, or a kind this program does not open
  Presentation,  // select the presentation Name, reset, load, start mode 1, show
  Crossword,     // load File and show the crossword window
  WordSearch,    // load the grid Name and start the word search
};
struct TOpenRequest {
  OpenTarget Target = OpenTarget::None;
  std::string Name;  // the Key without its first four characters, trimmed
  std::string File;  // crosswords: ProgramDir + "Krzyzowki_prez\" + Name + ".fc3"
};

// ---- The window's model -------------------------------------------------------

class TExerciseChooser {
 public:
  TExerciseChooser(const TPresentationData& data, const TPresentationResults& results)
      : data_(&data), results_(&results) {}

  // The chooser is shown from the main menu: the window reloads the results
  // table (LoadStatFile), calls Show, tells kNoExerciseInfoMessage when it
  // returns false (an empty table), and then sets the mode of the menu entry
  // (btn_cwicz exercise mode, btn_wyn results mode). Show scrolls the group
  // list to its top and empties the rows, which point into the table.
  bool Show();

  // Exercise or results mode: the group rows with their averages are built
  // again and the first visible group is selected.
  void SetMode(int mode);
  int Mode() const { return mode_; }

  // -- Group list
  const std::vector<TGroupRow>& GroupRows() const { return groupRows_; }
  int GroupScroll() const { return groupScroll_; }
  std::vector<TGroupRowView> VisibleGroupRows() const;
  // The visible row under a point of the list (for the hand pointer and a
  // press): 1..17 when it holds a group, else 0.
  int GroupRowAt(int y) const;
  // A mouse press on the list: selects the group under the point, if any.
  void PressGroupList(int y);
  // Selects the group in the visible row and builds its exercise rows; the
  // exercise list loses its selection and scrolls to its top.
  void SelectGroupRow(int visibleRow);
  int SelectedGroup() const { return selectedGroup_; }  // 1-based row, 0 none
  bool GroupBarShown() const;
  int GroupBarRow() const { return selectedGroup_ - groupScroll_; }
  bool GroupUpShown() const { return groupScroll_ > 0; }
  bool GroupDownShown() const;
  void GroupDown();  // L_btn_dn
  void GroupUp();    // L_btn_up

  // -- Exercise list
  const std::vector<TExerciseRow>& ExerciseRows() const { return exerciseRows_; }
  int ExerciseScroll() const { return exerciseScroll_; }
  std::vector<TExerciseRowView> VisibleExerciseRows() const;
  int ExerciseRowAt(int y) const;  // 1..16 when it holds a row, else 0
  void PressExerciseList(int y);
  // Selects the row and shows its results (Info).
  void SelectExerciseRow(int visibleRow);
  int SelectedExercise() const { return selectedExercise_; }  // 1-based row, 0 none
  bool ExerciseBarShown() const;
  int ExerciseBarRow() const { return selectedExercise_ - exerciseScroll_; }
  bool ExerciseUpShown() const { return exerciseScroll_ > 0; }
  bool ExerciseDownShown() const;
  void ExerciseDown();  // btn_dn
  void ExerciseUp();    // btn_up

  // The confirm button shows with the exercise bar.
  bool OkShown() const { return ExerciseBarShown(); }
  // The result text of the selected exercise (lbl_info), lines ended by CR.
  const std::string& Info() const { return info_; }
  // The list that has the keyboard: 1 groups, 2 exercises (the frame's Tag);
  // the frame shows around that list's bar while the bar shows.
  int FocusTag() const { return focusTag_; }
  bool FocusFrameShown() const;

  // Opens the selected exercise (double click, B_OK, Enter): sets
  // CurrentExerciseKey, CurrentExerciseKind and CurrentExerciseVariant from
  // its record and says which window to open. Nothing while no row is
  // selected and shown.
  TOpenRequest Open();

  enum class Key { Tab, Enter, Up, Down, Other };
  // The window's shortcut keys; Enter opens the exercise while the confirm
  // button shows (the request is returned), the others return None.
  TOpenRequest KeyPress(Key key);

  // The chooser became the active window again (an exercise window closed):
  // the averages (results mode) and the exercise rows are computed again, and
  // the same group, scroll position and visible exercise row are selected,
  // which refreshes the result text.
  void Reactivate();

 private:
  void SelectGroup(int row);
  void SelectExercise(int row);
  void RecomputeGroupAverages();
  TExerciseRowView ViewOf(const TExerciseRow& row) const;
  // The record of a 1-based exercise row; nullptr when there is none (the
  // table changed under the rows).
  const TExerciseInfo* RecordOfRow(int row) const;

  const TPresentationData* data_;
  const TPresentationResults* results_;
  int mode_ = kChooserExerciseMode;
  std::vector<TGroupRow> groupRows_;
  std::vector<TExerciseRow> exerciseRows_;
  int groupScroll_ = 0;
  int exerciseScroll_ = 0;
  int selectedGroup_ = 0;
  int selectedExercise_ = 0;
  int focusTag_ = 1;
  std::string info_;
};

}  // namespace zv
