// Word-search grids of Prezentacje: the grid file, its loader, and the
// exercise in which the learner finds the hidden words by pressing the first
// and the last letter of each, without its window.
//
// The grid file is ProgramDir + "Pseudo_prez\" + name + ".txt" (text, CR LF):
//   line 1   eight integers, each followed by "=": a number kept unused,
//            GridLeft, GridTop, StatusLeft, StatusTop, ColumnCount, RowCount,
//            GridWordCount; then GridWordCount words, each followed by "=".
//            Numbers are read trimmed, words exactly as written.
//   then     RowCount lines of the grid: character c of a row line is the
//            letter of column c (a short line leaves its last cells empty)
//   then     one line of help text (empty, or no line at all: no help)
// for example "0=40=120=500=130=10=12=6=KOT=PIES=...=" places the grid at
// (40, 120) and the status labels at (500, 130), with 12 rows of 10 letters
// and 6 words. A file holds one grid; lines after its help line are not read.
// Counts are kept within 0..15: letters beyond the 15th of a row, rows beyond
// the 15th and words beyond the 15th are not read (the user is told). Empty
// words are dropped (the user is told): only the others are to be found. The
// grid's and the labels' positions must lie on the window (window_area.h),
// and so must what is drawn from them: the grid of ColumnCount × 29 by
// RowCount × 26 pixels, the two status labels and, for a grid with help, the
// help button under them.
//
// The exercise (TWordSearchExercise) is the model the word-search window
// drives: the window maps a press on its paint box to PressAt, repaints from
// CellColour and the frames, waits 400 ms after a checked try and then calls
// EndTry, and shows the texts and the results window this model gives. Texts
// made here for the window are Windows-1250 bytes; messages (Message of a
// failed load) are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

inline constexpr int kMaxGridColumns = 15;
inline constexpr int kMaxGridRows = 15;
inline constexpr int kMaxGridWords = 15;

// The grid as the window paints it: each cell 29 by 26 pixels.
inline constexpr int kGridCellWidth = 29;
inline constexpr int kGridCellHeight = 26;
// The status labels, 260 by 20 pixels, stand 14 pixels right of StatusLeft,
// Label1 6 and Label2 26 pixels below StatusTop; the help button (its
// picture 90 by 30 pixels) 30 pixels below Label2.
inline constexpr int kStatusLabelIndent = 14;
inline constexpr int kStatusLabel1Down = 6;
inline constexpr int kStatusLabel2Down = 26;
inline constexpr int kStatusLabelWidth = 260;
inline constexpr int kStatusLabelHeight = 20;
inline constexpr int kHelpButtonBelowLabel2 = 30;
inline constexpr int kHelpButtonWidth = 90;
inline constexpr int kHelpButtonHeight = 30;
// Colour of a marked letter and of the frames of found words (red 223, green
// 140, blue 28, as a Windows colour value 0x00BBGGRR); letters are otherwise
// black (0).
inline constexpr int kWordSearchMarkColour = 1871071;
// Played (without waiting) on every press of a cell: ProgramDir + this.
inline constexpr const char* kWordSearchPressSound = "Wav_prez\\ok.wav";
// How long a checked try stays marked before EndTry.
inline constexpr int kWordSearchTryDelayMs = 400;

// The word search loaded last. Rows, columns and words count from 1; slot 0 of
// each table is unused.
struct TWordSearchGrid {
  int Header1 = 0;  // read, not used
  int GridLeft = 0, GridTop = 0;      // the grid in the window, in pixels
  int StatusLeft = 0, StatusTop = 0;  // the two status labels
  int ColumnCount = 0;                // 0..15
  int RowCount = 0;                   // 0..15
  int GridWordCount = 0;              // 0..15, words 1..GridWordCount (none empty)
  std::array<std::string, kMaxGridWords + 1> Words{};
  // Cells[row][column]: one byte, 0 for an empty cell.
  std::array<std::array<char, kMaxGridColumns + 1>, kMaxGridRows + 1> Cells{};
  std::string HelpText;  // unchanged from the file; empty when there is none
  std::string WordSearchName;

  char Cell(int row, int column) const;  // 0 outside the grid
};

extern TWordSearchGrid WordSearchGrid;

// ProgramDir + "Pseudo_prez\" + name + ".txt"
std::string WordSearchFilePath(const std::string& programDir, std::string_view name);

// The window's background: DataDir + "pseudo_prez\" + name + ".bmp" when that
// file exists, else DataDir + "pseudo_prez\pseudo_tmp.bmp".
std::string WordSearchBackground(const std::string& dataDir, std::string_view name);

enum class WordSearchLoad {
  Loaded,
  Missing,     // no grid file
  Unreadable,  // it is there but could not be read
  BadHeader,   // no header line, a number that is no number, no rows or columns,
               // a position off the window or one that puts the grid, the
               // labels or the help button past an edge
  Short,       // the file ends before the last row of the grid
  NoWords,     // no word to find
};

struct TWordSearchLoadResult {
  WordSearchLoad Outcome = WordSearchLoad::Loaded;
  std::string Message;  // UTF-8, for the window to show; empty when loaded
};

// The grid of the file's bytes; the file (a program path) names it in the
// problems reported. The grid is left as it was unless the result is Loaded.
// A header line that lists fewer words than it counts, or counts above 15,
// or lists an empty word: the user is told that the exercise takes only the
// words (rows, columns) read, and the grid is used as read.
TWordSearchLoadResult ParseWordSearch(std::string_view bytes, const std::string& file,
                                      std::string_view name, TWordSearchGrid& grid);

// Reads the grid file of that name. The heading of the window ("Zaznacz słowa
// z grupy tematycznej: " + topic) comes from the word-search list, and the
// background from WordSearchBackground.
TWordSearchLoadResult LoadWordSearch(const std::string& programDir, std::string_view name,
                                     TWordSearchGrid& grid);
// Into WordSearchGrid, from Paths.ProgramDir.
TWordSearchLoadResult LoadWordSearch(std::string_view name);

// ---------------------------------------------------------------- scoring

// found / (errors + words) × 100, rounded to the nearest whole number (a half
// to the even one); 0 when the divisor is 0 or less.
int WordSearchRawPercent(int found, int errors, int words);
// The raw percent, less 30 when the help was opened; never below 0.
int WordSearchPercent(int found, int errors, int words, int helpCount);

// ---------------------------------------------------------------- the exercise

struct TGridCell {
  int Column = 0;  // from 1
  int Row = 0;     // from 1
  bool operator==(const TGridCell&) const = default;
};

// A frame drawn round a found word, in window pixels.
struct TWordFrame {
  bool Visible = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where the window puts its parts when the exercise starts.
struct TWordSearchLayout {
  int GridLeft = 0, GridTop = 0;      // the paint box
  int Label1Left = 0, Label1Top = 0;  // words still to find
  int Label2Left = 0, Label2Top = 0;  // tries
  bool HelpVisible = false;           // the help button
  int HelpLeft = 0, HelpTop = 0;
};

// The four labels of the results window and its back button.
struct TWordSearchResultsTexts {
  std::string Stat1, Stat2, Stat3, Stat4;
  bool BackVisible = false;
};

enum class WordSearchPress {
  Ignored,    // outside the grid, the exercise finished, or during the wait
  FirstCell,  // the first cell of a try is marked
  WordFound,  // the try found a word (FoundWord)
  NoWord,     // the try found none: an error
};

struct TWordSearchPressResult {
  WordSearchPress Outcome = WordSearchPress::Ignored;
  bool PlaySound = false;  // kWordSearchPressSound
  // A try was checked: repaint, wait kWordSearchTryDelayMs, then EndTry.
  bool Wait = false;
  int FoundWord = 0;  // the word's number (its frame), for WordFound
};

// What closing the window asks for.
enum class WordSearchClose {
  // Show the results window with CloseResults(): its back button keeps the
  // window open and the exercise going; its end button closes it as Close.
  AskResults,
  Close,  // close now: SaveWordSearchResult, then release the background
};

// What closing stores: when Record, UpdateStatRecord(Percent, CurrentExerciseKey,
// Kind, Variant, Done); when SaveTable, SaveStatFile. Both are false when the
// result was stored already.
struct TWordSearchResult {
  bool Record = false;
  int Percent = 0;
  int Kind = 80;
  int Variant = 0;
  int Done = 0;
  bool SaveTable = false;
};

class TWordSearchExercise {
 public:
  TWordSearchExercise() = default;
  explicit TWordSearchExercise(const TWordSearchGrid& grid) { SetGrid(grid); }

  // Takes a freshly loaded grid and starts it.
  void SetGrid(const TWordSearchGrid& grid);
  const TWordSearchGrid& Grid() const { return grid_; }

  // Resets the counts, colours, used cells and frames; the window is then
  // shown with Layout() and the two status texts.
  void StartWordSearch();
  TWordSearchLayout Layout() const;
  // "Wyrazów do odnalezienia: " + words still to find; a word found counts
  // here once its try's wait is over (EndTry).
  std::string WordsLeftText() const;
  // "Próby: " + tries
  std::string TriesText() const;

  // The cell under a point of the paint box (x, y from its top-left corner),
  // or none: the point must lie on the grid and y above 0.
  std::optional<TGridCell> CellAt(int x, int y) const;
  // The hand cursor: over a cell while the exercise is not finished.
  bool HandCursorAt(int x, int y) const;

  // A press on the paint box. Marks the cell; the second cell of a try checks
  // it. Ignored outside the grid, once all words are found, during the wait
  // after a try and after the result was stored.
  TWordSearchPressResult PressAt(int x, int y);
  TWordSearchPressResult PressCell(TGridCell cell);

  // After the wait: every letter back to black, the try forgotten. True when
  // this try found the last word: the window shows the results window with
  // CompletionResults(), and closes when the user chooses the end.
  bool EndTry();
  bool Waiting() const { return waiting_; }

  // The help button: counts the opening and gives the text the message
  // window shows. Nothing during the wait.
  std::optional<std::string> OpenHelp();

  // Closing the window (its exit label or any other close).
  WordSearchClose CloseRequest() const;
  // The results window when all words were found (back button hidden) and
  // when the window is closed before (back button shown): the numbers alone,
  // beside the captions of the window's picture.
  TWordSearchResultsTexts CompletionResults() const;
  TWordSearchResultsTexts CloseResults() const;
  // Once per start: what to store; later calls store nothing.
  TWordSearchResult SaveWordSearchResult();

  int WordSearchPercent() const;

  // Drawing: the colour of a letter, the frames of found words (1..15), and
  // where a letter of a given width goes in the paint box.
  int CellColour(int row, int column) const;
  bool CellUsed(int row, int column) const;
  const TWordFrame& Frame(int word) const;
  static int LetterLeft(int column, int letterWidth);
  static int LetterTop(int row);

  int FoundCount() const { return foundCount_; }
  int ErrorCount() const { return errorCount_; }
  int TryCount() const { return tryCount_; }
  int HelpCount() const { return helpCount_; }
  bool Started() const { return started_; }
  bool Finished() const { return finished_; }
  bool Completed() const { return completed_; }
  bool WordFound(int word) const;
  std::optional<TGridCell> FirstCell() const { return first_; }

 private:
  void CheckWordSelection();
  TWordSearchResultsTexts Results(bool back) const;
  bool InGrid(TGridCell cell) const;

  TWordSearchGrid grid_;
  std::array<std::array<int, kMaxGridColumns + 1>, kMaxGridRows + 1> colour_{};
  std::array<std::array<bool, kMaxGridColumns + 1>, kMaxGridRows + 1> used_{};
  std::array<TWordFrame, kMaxGridWords + 1> frames_{};
  std::array<bool, kMaxGridWords + 1> found_{};
  int foundCount_ = 0;
  int errorCount_ = 0;
  int tryCount_ = 0;
  int helpCount_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool completed_ = false;
  bool waiting_ = false;
  bool justCompleted_ = false;
  bool stored_ = false;
  std::optional<TGridCell> first_;
  std::optional<TGridCell> second_;
  int lastFound_ = 0;
  int wordsLeftShown_ = 0;
};

}  // namespace zv
