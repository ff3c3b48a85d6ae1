/*
 * Reads, checks and writes crossword records of fixed layout, and runs the exercise played on
 * them. Bytes from a file are checked before they are copied into a crossword, and the writer
 * applies the same rules before it encodes, so both directions share the problem functions. The
 * exercise takes a loaded crossword through clicks and typed letters: a click activates a line, a
 * full line is compared with its answer, and solving the last one blocks input until the result is
 * saved. Problem texts are fragments placed inside a longer sentence, and an empty one means no
 * problem.
 */
#include "presentations/logic/crossword.h"

#include <algorithm>
#include <string_view>

#include "core/logic/problems.h"
#include "platform/atomic_file.h"
#include "platform/binary_record.h"
#include "platform/file_paths.h"
#include "platform/random_source.h"
#include "core/logic/rounding.h"
#include "presentations/logic/window_area.h"

namespace zv {

namespace {

// Byte offsets within the record, which the reader and the writer must share. The fifteen key
// cells take one byte each, bytes 20 to 34, and end right before the answers.
constexpr size_t kCountAt = 0;
constexpr size_t kKeyCellAt = 20;
constexpr size_t kAnswerAt = 35;
constexpr size_t kPositionAt = 276;
constexpr size_t kClueAt = 447;

// Lines are numbered from 1. The crossword's arrays are indexed by that number directly, while the
// record's fields start at 0, hence the line - 1 in the offsets below.
size_t Slot(int line) { return static_cast<size_t>(line); }
size_t AnswerAt(int line) { return kAnswerAt + kCrosswordAnswerField * Slot(line - 1); }
size_t ClueAt(int line) { return kClueAt + kCrosswordClueField * Slot(line - 1); }
size_t PositionAt(int line) { return kPositionAt + 8 * Slot(line - 1); }

// The reason is set in mid-sentence and the full stop is added here, so reasons begin in lower
// case and carry no stop of their own.
TCrosswordLoadResult Refuse(const std::string& path, const std::string& why) {
  return {CrosswordLoad::Refused, "Plik " + path + " nie jest poprawną krzyżówką: " + why + "."};
}

// The rules a record is refused by, shared by the reader and the writer: the
// reason, or empty.
std::string CountProblem(int count) {
  if (count >= 1 && count <= kMaxCrosswordLines) return {};
  return "liczba haseł (" + std::to_string(count) + ") nie mieści się w zakresie od 1 do 15";
}

std::string LineProblem(int line, size_t answerLength, size_t clueLength) {
  // A typed attempt has at least one letter, so an empty answer could never be matched and the
  // crossword never finished.
  if (answerLength == 0) return "hasło " + std::to_string(line) + " jest puste";
  // A field's first byte holds the length, so the text must be at least one shorter than the
  // field.
  if (answerLength >= kCrosswordAnswerField)
    return "hasło " + std::to_string(line) + " jest dłuższe niż 15 liter";
  if (clueLength >= kCrosswordClueField)
    return "opis hasła " + std::to_string(line) + " jest dłuższy niż 30 znaków";
  return {};
}

// Where a line's top lies: line 1's Y + 100 + 21 × line.
constexpr long long LineTop(int line, long long y1) { return y1 + 100 + kCrosswordLineStep * line; }

}  // namespace

TCrosswordLine CrosswordLinePlace(int line, int x, int y1, int length) {
  TCrosswordLine place;
  place.Left = x + 10;
  place.Top = static_cast<int>(LineTop(line, y1));
  place.Length = length;
  place.Width = length * kCrosswordCellWidth + 1;
  place.NumberLeft = place.Left - kCrosswordNumberBeforeLine;
  place.NumberTop = place.Top;
  return place;
}

std::string CrosswordPositionProblem(int line, int x, int y1, int length) {
  const std::string where = "położenie hasła " + std::to_string(line);
  const std::string what = "hasło " + std::to_string(line);
  if (!OnWindowX(x)) return where + ": X = " + OffWindowText(x);
  // X lies on the window now, and a line holds at most 255 cells: nothing
  // across leaves the range of an int.
  const TCrosswordLine across = CrosswordLinePlace(line, x, 0, std::clamp(length, 0, 255));
  if (across.NumberLeft < 0)
    return where + ": X = " +
           PutsOffWindowText(x, "numer hasła " + std::to_string(line), across.NumberLeft);
  if (const int right = across.Left + across.Width; !SpanOnWindowX(across.Left, right))
    return where + ": X = " + PutsOffWindowText(x, what, right);
  // Line 1's Y is an offset: the lines stand well below it, and a Y above the
  // window may still put them on it. It is judged by where this line lands,
  // reckoned wide so that no Y leaves the range of the sum.
  const long long top = LineTop(line, y1);
  if (const long long bottom = top + kCrosswordLineHeight; !SpanOnWindowY(top, bottom))
    return "położenie hasła 1: Y = " + PutsOffWindowText(y1, what, top < 0 ? top : bottom);
  return {};
}

std::string CrosswordFilePath(const std::string& programDir, std::string_view name) {
  return programDir + "Krzyzowki_prez\\" + std::string(name) + ".fc3";
}

std::string EncodeCrosswordRecord(const TCrosswordFile& crossword) {
  // Bytes between the fields are never written below, so the zero fill decides what they hold.
  std::string bytes(kCrosswordRecordSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  PutInt32(out + kCountAt, crossword.Count);
  // All fifteen lines are written, also those past Count, just as the reader fills all fifteen.
  // Nothing is checked here: WriteCrosswordFile does that first, and without it a key cell of 256
  // would be stored as 0.
  for (int k = 1; k <= kMaxCrosswordLines; ++k) {
    out[kKeyCellAt + Slot(k - 1)] = static_cast<unsigned char>(crossword.KeyCell[Slot(k)]);
    PutShortString(out + AnswerAt(k), kCrosswordAnswerField, crossword.Answer[Slot(k)]);
    PutInt32(out + PositionAt(k), crossword.X[Slot(k)]);
    PutInt32(out + PositionAt(k) + 4, crossword.Y[Slot(k)]);
    PutShortString(out + ClueAt(k), kCrosswordClueField, crossword.Clue[Slot(k)]);
  }
  return bytes;
}

TCrosswordLoadResult DecodeCrosswordRecord(std::string_view bytes, const std::string& file,
                                           TCrosswordFile& crossword) {
  const std::string path = DisplayPath(file);
  // Everything below reads at fixed offsets, so the size must be tested first. Longer input is
  // accepted and the extra bytes are ignored.
  if (bytes.size() < kCrosswordRecordSize) {
    return {CrosswordLoad::Short, "Plik " + path + " jest za krótki na krzyżówkę (" +
                                      std::to_string(bytes.size()) + " bajtów zamiast " +
                                      std::to_string(kCrosswordRecordSize) + ")."};
  }
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  // The record is built in a local and moved out at the very end, so a refused file leaves the
  // caller's crossword untouched.
  TCrosswordFile read;
  read.Count = GetInt32(in + kCountAt);
  // Count bounds the loop below, so it has to be in range before any line is looked at.
  if (std::string why = CountProblem(read.Count); !why.empty()) return Refuse(path, why);
  const int y1 = GetInt32(in + PositionAt(1) + 4);
  for (int k = 1; k <= read.Count; ++k) {
    // These are the raw length bytes, which can be as high as 255. They are judged before the
    // strings are taken out, so an overlong one is refused and not cut.
    if (std::string why = LineProblem(k, in[AnswerAt(k)], in[ClueAt(k)]); !why.empty())
      return Refuse(path, why);
    const int x = GetInt32(in + PositionAt(k));
    if (std::string why = CrosswordPositionProblem(k, x, y1, in[AnswerAt(k)]); !why.empty())
      return Refuse(path, why);
  }
  // Lines past Count are copied too, though the loop above has not checked them.
  for (int k = 1; k <= kMaxCrosswordLines; ++k) {
    read.KeyCell[Slot(k)] = in[kKeyCellAt + Slot(k - 1)];
    read.Answer[Slot(k)] = GetShortString(in + AnswerAt(k), kCrosswordAnswerField);
    read.X[Slot(k)] = GetInt32(in + PositionAt(k));
    read.Y[Slot(k)] = GetInt32(in + PositionAt(k) + 4);
    read.Clue[Slot(k)] = GetShortString(in + ClueAt(k), kCrosswordClueField);
  }
  crossword = std::move(read);
  return {};
}

TCrosswordLoadResult ReadCrosswordFile(const std::string& path, TCrosswordFile& crossword) {
  std::string bytes, error;
  switch (ReadWholeFile(path, bytes, &error)) {
    case ReadStatus::Read: break;
    case ReadStatus::Missing:
      return {CrosswordLoad::Missing, "Brak pliku krzyżówki: " + DisplayPath(path) + "."};
    case ReadStatus::Failed:
      return {CrosswordLoad::Unreadable,
              "Nie można odczytać pliku " + DisplayPath(path) + " (" + error + ")."};
  }
  return DecodeCrosswordRecord(bytes, path, crossword);
}

std::string CrosswordRecordProblem(const TCrosswordFile& crossword) {
  if (std::string why = CountProblem(crossword.Count); !why.empty()) return why;
  for (int k = 1; k <= crossword.Count; ++k) {
    std::string why =
        LineProblem(k, crossword.Answer[Slot(k)].size(), crossword.Clue[Slot(k)].size());
    if (!why.empty()) return why;
    why = CrosswordPositionProblem(k, crossword.X[Slot(k)], crossword.Y[1],
                                   static_cast<int>(crossword.Answer[Slot(k)].size()));
    if (!why.empty()) return why;
    // Only the writer needs this test: a key cell comes out of the file as a single byte and
    // cannot leave the range.
    const int key = crossword.KeyCell[Slot(k)];
    if (key < 0 || key > 255)
      return "pole klucza hasła " + std::to_string(k) + " (" + std::to_string(key) +
             ") nie mieści się w zakresie od 0 do 255";
  }
  return {};
}

bool WriteCrosswordFile(const std::string& path, const TCrosswordFile& crossword,
                        std::string& message) {
  // The check precedes the write, so an invalid crossword leaves an existing file as it is.
  if (std::string why = CrosswordRecordProblem(crossword); !why.empty()) {
    message =
        "Nie zapisano pliku " + DisplayPath(path) + ", bo krzyżówka jest niepoprawna: " + why + ".";
    return false;
  }
  std::string error;
  if (!WriteFileAtomic(path, EncodeCrosswordRecord(crossword), &error)) {
    message = "Nie można zapisać pliku " + DisplayPath(path) + " (" + error + ").";
    return false;
  }
  message.clear();
  return true;
}

std::string CrosswordBackground(const std::string& dataDir, int draw) {
  // Draws up to 4 give picture 1, 5 to 9 give picture 2, and 10 or more give picture 3.
  const int picture = draw <= 4 ? 1 : draw <= 9 ? 2 : 3;
  return dataDir + "Gfx_prez\\krzyzowka" + std::to_string(picture) + ".bmp";
}

std::string CrosswordBackground(const std::string& dataDir, RandomSource& random) {
  return CrosswordBackground(dataDir, random.Next(15));
}

std::string CrosswordLinePicture(const std::string& dataDir) {
  return dataDir + "Gfx_prez\\Kr_kzyz.bmp";
}

std::optional<char> CrosswordLetter(char typed) {
  // char may be signed, and accented letters would then be negative and fail the comparison with
  // 192.
  const auto c = static_cast<unsigned char>(typed);
  const bool taken = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 192 || c == '-' ||
                     c == 184;
  if (!taken) return std::nullopt;
  // Answers are compared byte for byte with what this function returns, so an answer stored with a
  // small a to z cannot be matched.
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  // à â ä ç è é ê ë ì î ï ñ ò ô ö ù û ü á í ó ú ý in the Western code page.
  static constexpr std::string_view kSmallAccented =
      "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xEE\xEF\xF1\xF2\xF4\xF6\xF9\xFB\xFC\xE1\xED\xF3\xFA"
      "\xFD";
  // In this code page a listed small letter lies 32 above its capital: E9 becomes C9. Other
  // accepted bytes pass through unchanged.
  if (kSmallAccented.find(static_cast<char>(c)) != std::string_view::npos)
    return static_cast<char>(c - 32);
  return typed;
}

int CrosswordPercent(int solved, int count) { return RoundedPercent(solved, count); }

// ---------------------------------------------------------------- the exercise

void TCrosswordExercise::LoadCrossword(const TCrosswordFile& crossword) {
  // All progress is reset along with the crossword, so one object can serve several in turn.
  file_ = crossword;
  solved_.fill(false);
  activeLine_ = 0;
  cursorCell_ = 0;
  typed_.clear();
  solvedCount_ = errorCount_ = 0;
  started_ = waiting_ = stored_ = false;
}

TCrosswordLoadResult TCrosswordExercise::LoadCrossword(const std::string& path) {
  TCrosswordFile crossword;
  TCrosswordLoadResult result = ReadCrosswordFile(path, crossword);
  // A file that fails to load leaves the present crossword and its progress as they were.
  if (result.Outcome == CrosswordLoad::Loaded) LoadCrossword(crossword);
  return result;
}

int TCrosswordExercise::AnswerLength(int line) const {
  if (!InUse(line)) return 0;
  return static_cast<int>(file_.Answer[Slot(line)].size());
}

TCrosswordLine TCrosswordExercise::Line(int line) const {
  if (!InUse(line)) return {};
  TCrosswordLine layout =
      CrosswordLinePlace(line, file_.X[Slot(line)], file_.Y[1], AnswerLength(line));
  layout.Visible = true;
  layout.KeyCell = file_.KeyCell[Slot(line)];
  layout.ClueText = std::to_string(line) + ". " + file_.Clue[Slot(line)];
  return layout;
}

// Starts a line from its first cell. While a line is active, typed_ holds cursorCell_ - 1 letters;
// typing and Backspace both rely on that.
void TCrosswordExercise::Activate(int line) {
  activeLine_ = line;
  cursorCell_ = 1;
  typed_.clear();
}

bool TCrosswordExercise::ClickLine(int line) {
  if (waiting_ || stored_ || !InUse(line)) return false;
  // Set even when the line clicked is already solved. Saving records a result only after such a
  // click. Clicking the active line again clears what was typed in it.
  started_ = true;
  if (solved_[Slot(line)]) return false;
  Activate(line);
  return true;
}

TCrosswordTypingResult TCrosswordExercise::TypeChar(char typed) {
  TCrosswordTypingResult result;
  if (waiting_ || stored_ || activeLine_ == 0) return result;
  const auto letter = CrosswordLetter(typed);
  if (!letter) return result;
  const int line = activeLine_;
  // Line and cell are noted before the state moves on, so they tell where the letter went and not
  // where the cursor goes next.
  result.Line = line;
  result.Cell = cursorCell_;
  result.Letter = *letter;
  typed_ += *letter;
  if (cursorCell_ < AnswerLength(line)) {
    ++cursorCell_;
    result.Outcome = CrosswordTyping::Typed;
    return result;
  }
  // Reached only when the last cell is filled: for a three-letter answer the first two letters
  // return above. An error therefore counts a whole wrong attempt, not a letter, and the line
  // starts again.
  if (typed_ != file_.Answer[Slot(line)]) {
    ++errorCount_;
    Activate(line);
    result.Outcome = CrosswordTyping::Wrong;
    return result;
  }
  solved_[Slot(line)] = true;
  ++solvedCount_;
  activeLine_ = 0;
  cursorCell_ = 0;
  typed_.clear();
  // This has to come before the search for the next line, which counts on at least one line being
  // unsolved.
  if (solvedCount_ >= file_.Count) {
    waiting_ = true;
    result.Outcome = CrosswordTyping::AllSolved;
    return result;
  }
  // The search goes down from the solved line and then starts over at the top. With five lines, 2
  // and 5 unsolved and 4 just solved, it takes 5; after that, 2.
  int next = 0;
  for (int k = line + 1; k <= file_.Count && next == 0; ++k)
    if (!solved_[Slot(k)]) next = k;
  for (int k = 1; k <= file_.Count && next == 0; ++k)
    if (!solved_[Slot(k)]) next = k;
  Activate(next);
  result.Outcome = CrosswordTyping::Solved;
  return result;
}

bool TCrosswordExercise::Backspace() {
  // At the first cell typed_ is empty, and pop_back on an empty string is undefined.
  if (waiting_ || stored_ || activeLine_ == 0 || cursorCell_ <= 1) return false;
  --cursorCell_;
  typed_.pop_back();
  return true;
}

char TCrosswordExercise::DisplayedLetter(int line, int cell) const {
  if (!InUse(line) || cell < 1 || cell > AnswerLength(line)) return 0;
  // A solved line shows its stored answer, because typed_ was cleared when it was solved. Only the
  // active line shows typed letters.
  if (solved_[Slot(line)]) return file_.Answer[Slot(line)][Slot(cell - 1)];
  if (line == activeLine_ && cell <= static_cast<int>(typed_.size())) return typed_[Slot(cell - 1)];
  return 0;
}

TCrosswordEditBox TCrosswordExercise::EditBox() const {
  TCrosswordEditBox box;
  if (activeLine_ == 0 || waiting_ || stored_) return box;
  const TCrosswordLine line = Line(activeLine_);
  box.Visible = true;
  box.Left = line.Left + (cursorCell_ - 1) * kCrosswordCellWidth;
  box.Top = line.Top;
  return box;
}

bool TCrosswordExercise::LineClickable(int line) const {
  return InUse(line) && !solved_[Slot(line)];
}

bool TCrosswordExercise::LineSolved(int line) const {
  return InUse(line) && solved_[Slot(line)];
}

TCrosswordResult TCrosswordExercise::SaveCrosswordResult() {
  TCrosswordResult result;
  // The result is handed out once; a second call gets a default one, so the same attempt is not
  // recorded twice.
  if (stored_) return result;
  stored_ = true;
  waiting_ = false;
  result.SaveTable = true;
  // Without a click on a line the table is still to be saved, but no record is made. Done is 1
  // only when every line is solved.
  if (started_) {
    result.Record = true;
    result.Percent = Percent();
    result.Done = solvedCount_ == file_.Count ? 1 : 0;
  }
  return result;
}

}  // namespace zv
