// Crosswords of Prezentacje: the crossword file and the exercise in which the
// learner types the answer of each line letter by letter, without its window.
//
// The file is ProgramDir + "Krzyzowki_prez\" + name + ".fc3", a file of
// 912-byte records of which only the first is read. Integers are 32-bit
// little-endian; a short string is a length byte and its field of characters.
//   0    Count: lines in use, 1 to 15
//   4    16 bytes, not read
//   20   KeyCell of lines 1..15: one byte each, the key cell (from 1)
//   35   Answer of lines 1..15: short strings of 15 characters (16 bytes each),
//        in capital letters
//   275  1 byte, not read
//   276  Position of lines 1..15: X and Y (8 bytes a line), window pixels; every
//        X is used, of the Ys only line 1's (the lines are stacked from it)
//   396  51 bytes, not read
//   447  Clue of lines 1..15: short strings of 30 characters (31 bytes each)
// A record whose Count is not 1..15, whose answer or clue of a line in use is
// longer than its field, whose answer of a line in use is empty, whose X of a
// line in use lies off the window (window_area.h), or that puts a line in
// use, with its cells and its number, past an edge of the window (line 1's Y
// is judged only so: the lines stand 121 pixels and more below it), is
// refused with a message. Only the lines in use are laid out. The
// writer refuses a crossword by the same rules, so every file it writes reads
// back.
//
// The exercise (TCrosswordExercise) is the model the crossword window drives:
// the window maps a click on line k to ClickLine(k), each key press (after
// ApplyAccentChar) to TypeChar, Backspace to Backspace, redraws the lines from
// DisplayedLetter, moves its one-cell edit box to EditBox(), and after the
// last line is solved waits 2000 ms, hides the lines and closes. Every close
// (the exit button, the end of the wait, Alt+F4 before the program ends)
// calls SaveCrosswordResult, which stores only the first time. Texts are
// bytes of the file (the Western code page, 1252); messages are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class RandomSource;

inline constexpr size_t kCrosswordRecordSize = 912;
inline constexpr int kMaxCrosswordLines = 15;
inline constexpr size_t kCrosswordAnswerField = 16;  // at most 15 characters
inline constexpr size_t kCrosswordClueField = 31;    // at most 30

// A line's image: cells 21 pixels wide, the line 23 pixels high (its
// picture may be a little lower), lines stacked 21 pixels apart; the number
// label stands 20 pixels left of the line.
inline constexpr int kCrosswordCellWidth = 21;
inline constexpr int kCrosswordLineHeight = 23;
inline constexpr int kCrosswordLineStep = 21;
inline constexpr int kCrosswordNumberBeforeLine = 20;
// Fill of the key cell (red 242, green 201, blue 148, as 0x00BBGGRR).
inline constexpr int kCrosswordKeyCellColour = 9751026;
// After the last line is solved, before the window closes.
inline constexpr int kCrosswordSolvedDelayMs = 2000;

// The first record of a crossword file. Lines count from 1; slot 0 is unused.
struct TCrosswordFile {
  int Count = 0;
  std::array<int, kMaxCrosswordLines + 1> KeyCell{};
  std::array<std::string, kMaxCrosswordLines + 1> Answer{};
  std::array<int, kMaxCrosswordLines + 1> X{};
  std::array<int, kMaxCrosswordLines + 1> Y{};
  std::array<std::string, kMaxCrosswordLines + 1> Clue{};
};

// ProgramDir + "Krzyzowki_prez\" + name + ".fc3"
std::string CrosswordFilePath(const std::string& programDir, std::string_view name);

// The 912 bytes of the record; the bytes not read are zeros, texts longer than
// their field are cut.
std::string EncodeCrosswordRecord(const TCrosswordFile& crossword);

enum class CrosswordLoad {
  Loaded,
  Missing,     // no file
  Unreadable,  // it is there but could not be read
  Short,       // less than one record
  Refused,     // Count not 1..15, a text longer than its field, an empty answer,
               // a position off the window
};

struct TCrosswordLoadResult {
  CrosswordLoad Outcome = CrosswordLoad::Loaded;
  std::string Message;  // UTF-8, for the window to show; empty when loaded
};

// The first record of a file's bytes; the file (a program path) names it in
// the message. The crossword is left as it was unless the result is Loaded.
TCrosswordLoadResult DecodeCrosswordRecord(std::string_view bytes, const std::string& file,
                                           TCrosswordFile& crossword);
TCrosswordLoadResult ReadCrosswordFile(const std::string& path, TCrosswordFile& crossword);

// Why a line's position cannot be laid out (UTF-8: the reason alone); empty
// when it can. Its X must lie on the window, and the line laid out from it
// and line 1's Y (y1) with `length` cells, its number label included, must
// lie on it whole; y1 itself may lie above the window.
std::string CrosswordPositionProblem(int line, int x, int y1, int length);

// Why the crossword cannot be written as a record (UTF-8: the reason alone,
// as the reader words it); empty when it can. Only the lines in use are
// checked, and their key cells must also fit their byte (0 to 255).
std::string CrosswordRecordProblem(const TCrosswordFile& crossword);

// Writes the crossword as a file of one record, atomically. False, with the
// message (UTF-8, naming the file) and nothing written, when the crossword is
// refused or the file cannot be written.
bool WriteCrosswordFile(const std::string& path, const TCrosswordFile& crossword,
                        std::string& message);

// The window's background for a draw of 0..14: DataDir + "Gfx_prez\krzyzowka1.bmp"
// for 0..4, "...2.bmp" for 5..9, "...3.bmp" for 10..14; the second form draws.
std::string CrosswordBackground(const std::string& dataDir, int draw);
std::string CrosswordBackground(const std::string& dataDir, RandomSource& random);
// The picture of a line's empty cells: DataDir + "Gfx_prez\Kr_kzyz.bmp".
std::string CrosswordLinePicture(const std::string& dataDir);

// A typed character as it goes into a cell: a to z, A to Z, the bytes 192 to
// 255, "-" and the byte 184 are taken, anything else is not (none). Small
// letters a to z and the small accented letters of the Western code page
// (à â ä ç è é ê ë ì î ï ñ ò ô ö ù û ü á í ó ú ý) become capitals; ß and the
// others stay as typed.
std::optional<char> CrosswordLetter(char typed);

// Solved lines of count, as a percent rounded to the nearest whole number (a
// half to the even one); 0 for no lines.
int CrosswordPercent(int solved, int count);

// Where a line and its labels go.
struct TCrosswordLine {
  bool Visible = false;    // a line in use
  int Left = 0, Top = 0;   // the line's image: X + 10, Y of line 1 + 100 + 21 × line
  int Width = 0;           // answer length × 21 + 1
  int Length = 0;          // cells
  int KeyCell = 0;         // from 1
  int NumberLeft = 0, NumberTop = 0;  // the green number label: 20 pixels left of the line
  std::string ClueText;    // "k. " + clue
};

// The place of line `line` (its left, top, width, length and number label)
// from its X, line 1's Y and its length.
TCrosswordLine CrosswordLinePlace(int line, int x, int y1, int length);

enum class CrosswordTyping {
  Ignored,    // no line is being typed, a character not taken, the wait
  Typed,      // the letter went into its cell; the edit moves to the next
  Wrong,      // the line was full and wrong: it is typed anew (an error); the
              // window reloads its picture and draws its key cell again
  Solved,     // the line was full and right; the next unsolved line is active
  AllSolved,  // the last line was solved: wait, hide the lines, close
};

struct TCrosswordTypingResult {
  CrosswordTyping Outcome = CrosswordTyping::Ignored;
  int Line = 0;  // the line typed into
  int Cell = 0;  // the cell that took the letter
  char Letter = 0;
};

// The one-cell edit box.
struct TCrosswordEditBox {
  bool Visible = false;
  int Left = 0, Top = 0;
};

// What closing stores: when Record, UpdateStatRecord(Percent, CurrentExerciseKey,
// Kind, Variant, Done); when SaveTable, SaveStatFile. Both are false when the
// result was stored already.
struct TCrosswordResult {
  bool Record = false;
  int Percent = 0;
  int Kind = 66;
  int Variant = 0;
  int Done = 0;
  bool SaveTable = false;
};

class TCrosswordExercise {
 public:
  // Starts a crossword: no line active, nothing solved or counted.
  void LoadCrossword(const TCrosswordFile& crossword);
  // Reads the file and starts it; the exercise is unchanged unless Loaded.
  TCrosswordLoadResult LoadCrossword(const std::string& path);
  const TCrosswordFile& Crossword() const { return file_; }

  int Count() const { return file_.Count; }
  TCrosswordLine Line(int line) const;

  // A click on a line: marks the crossword started; an unsolved line becomes
  // the active one, typed from its first cell (the letters typed into the
  // line active before disappear). False when nothing changes (a solved
  // line, a line not in use, the wait).
  bool ClickLine(int line);
  // A key press of the edit box, after the accent letters were applied.
  TCrosswordTypingResult TypeChar(char typed);
  // Backspace: the last typed letter of the active line is taken back. False
  // when there was none.
  bool Backspace();

  // The letter shown in a cell (0 for a blank cell): a solved line shows its
  // answer, the active line what was typed, every other line is blank.
  char DisplayedLetter(int line, int cell) const;
  TCrosswordEditBox EditBox() const;
  // The hand cursor on unsolved lines; a solved line takes no clicks.
  bool LineClickable(int line) const;
  // A solved line's clue is shown in blue, the others in black.
  bool LineSolved(int line) const;

  int ActiveLine() const { return activeLine_; }  // 0 for none
  int CursorCell() const { return cursorCell_; }
  const std::string& TypedAnswer() const { return typed_; }
  int SolvedCount() const { return solvedCount_; }
  int ErrorCount() const { return errorCount_; }
  bool Started() const { return started_; }
  // Between the last solved line and the closing of the window.
  bool Waiting() const { return waiting_; }

  int Percent() const { return CrosswordPercent(solvedCount_, file_.Count); }
  // Once per loading: what to store; later calls store nothing.
  TCrosswordResult SaveCrosswordResult();

 private:
  void Activate(int line);
  bool InUse(int line) const { return line >= 1 && line <= file_.Count; }
  int AnswerLength(int line) const;

  TCrosswordFile file_;
  std::array<bool, kMaxCrosswordLines + 1> solved_{};
  int activeLine_ = 0;
  int cursorCell_ = 0;
  std::string typed_;
  int solvedCount_ = 0;
  int errorCount_ = 0;
  bool started_ = false;
  bool waiting_ = false;
  bool stored_ = false;
};

}  // namespace zv
