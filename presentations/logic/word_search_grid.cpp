/*
 * Reads a word-search file into a grid and runs the exercise played on it, from the presses on
 * cells to the score and the result to record. ParseWordSearch fills a local grid and hands it
 * over once the whole file is accepted, so a refused file leaves the caller's grid as it was.
 * TWordSearchExercise plays on its own copy, taken by SetGrid. Two pressed cells make one try,
 * after which presses are ignored until EndTry is called. SaveWordSearchResult gives the result
 * out once and locks the exercise until StartWordSearch resets it.
 */
#include "presentations/logic/word_search_grid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"
#include "core/logic/rounding.h"
#include "presentations/logic/window_area.h"

namespace zv {

// Filled by the LoadWordSearch that takes just a name. When that load fails, the grid of the last
// successful one is still here.
TWordSearchGrid WordSearchGrid;

namespace {

// Cuts a header line into its "="-ended fields, one after the other.
class HeaderFields {
 public:
  // The fields handed out are views into this line, so its text must outlive them.
  explicit HeaderFields(std::string_view line) : rest_(line) {}
  // The next field; false when the line has no more text. A field without its
  // "=" is the rest of the line.
  bool Next(std::string_view& field) {
    // "a=b=" gives "a" and "b" and then ends, as nothing follows the last "=". "a==" gives "a" and
    // an empty field, which still counts as a field.
    if (done_) return false;
    const size_t end = rest_.find('=');
    if (end == std::string_view::npos) {
      field = rest_;
      done_ = true;
      return !field.empty();
    }
    field = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    if (rest_.empty()) done_ = true;
    return true;
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

int Clamp15(int value) { return std::clamp(value, 0, 15); }

// Where the window puts the grid's parts.
TWordSearchLayout LayoutOf(const TWordSearchGrid& grid) {
  // PastAnEdge and the exercise's Layout both take their positions from here, so what is checked
  // at loading is what the window later draws. A new part of the window belongs in both this
  // function and that check.
  TWordSearchLayout layout;
  layout.GridLeft = grid.GridLeft;
  layout.GridTop = grid.GridTop;
  layout.Label1Left = layout.Label2Left = grid.StatusLeft + kStatusLabelIndent;
  layout.Label1Top = grid.StatusTop + kStatusLabel1Down;
  layout.Label2Top = grid.StatusTop + kStatusLabel2Down;
  // Help text of nothing but blanks counts as no help, and the button stays hidden.
  layout.HelpVisible = !TrimView(grid.HelpText).empty();
  layout.HelpLeft = layout.Label2Left;
  layout.HelpTop = layout.Label2Top + kHelpButtonBelowLabel2;
  return layout;
}

// Why the grid, the status labels or the help button, laid out from the
// header's positions (each on the window), would reach past an edge of the
// window; empty when all lie on it.
std::string PastAnEdge(const TWordSearchGrid& grid) {
  // Call this after the positions were checked and the counts cut to 15: that keeps these sums far
  // inside the range of an int.
  const TWordSearchLayout at = LayoutOf(grid);
  const int gridRight = at.GridLeft + grid.ColumnCount * kGridCellWidth;
  const int gridBottom = at.GridTop + grid.RowCount * kGridCellHeight;
  const int labelsRight = at.Label1Left + kStatusLabelWidth;
  // The two labels are judged as one block, from the top of the first to the bottom of the second.
  const int labelsBottom = at.Label2Top + kStatusLabelHeight;
  const int helpRight = at.HelpLeft + kHelpButtonWidth;
  const int helpBottom = at.HelpTop + kHelpButtonHeight;
  const struct {
    bool on;
    const char* what;
    int value;
    const char* thing;
    int reach;
  } parts[] = {
      {SpanOnWindowX(at.GridLeft, gridRight), "lewa krawędź siatki", grid.GridLeft, "siatkę",
       gridRight},
      {SpanOnWindowY(at.GridTop, gridBottom), "górna krawędź siatki", grid.GridTop, "siatkę",
       gridBottom},
      {SpanOnWindowX(at.Label1Left, labelsRight), "lewa krawędź napisów", grid.StatusLeft, "napisy",
       labelsRight},
      {SpanOnWindowY(at.Label1Top, labelsBottom), "górna krawędź napisów", grid.StatusTop, "napisy",
       labelsBottom},
      {!at.HelpVisible || SpanOnWindowX(at.HelpLeft, helpRight), "lewa krawędź napisów",
       grid.StatusLeft, "przycisk pomocy", helpRight},
      {!at.HelpVisible || SpanOnWindowY(at.HelpTop, helpBottom), "górna krawędź napisów",
       grid.StatusTop, "przycisk pomocy", helpBottom},
  };
  // The first part that fails gives the message, so the order of the table decides which problem
  // is named when there are several.
  for (const auto& part : parts)
    if (!part.on)
      return std::string(part.what) + " " + PutsOffWindowText(part.value, part.thing, part.reach);
  return {};
}

}  // namespace

char TWordSearchGrid::Cell(int row, int column) const {
  // Rows and columns count from 1. The 0 for a place outside the table is skipped as "no letter"
  // when a selection is read.
  if (row < 1 || row > kMaxGridRows || column < 1 || column > kMaxGridColumns) return 0;
  return Cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::string WordSearchFilePath(const std::string& programDir, std::string_view name) {
  // The directory is joined as it stands, so it has to end in a separator.
  return programDir + "Pseudo_prez\\" + std::string(name) + ".txt";
}

std::string WordSearchBackground(const std::string& dataDir, std::string_view name) {
  const std::string own = dataDir + "pseudo_prez\\" + std::string(name) + ".bmp";
  // Without a picture of its own the exercise gets the shared one, whose presence is not checked
  // here.
  if (FileExists(own)) return own;
  return dataDir + "pseudo_prez\\pseudo_tmp.bmp";
}

TWordSearchLoadResult ParseWordSearch(std::string_view bytes, const std::string& file,
                                      std::string_view name, TWordSearchGrid& grid) {
  const std::string path = DisplayPath(file);
  LineCursor lines(bytes);
  std::string_view header;
  const bool hasHeader = lines.Next(header);

  TWordSearchGrid read;
  int numbers[8] = {};
  HeaderFields fields(header);
  // Each of the eight fields must exist and be a number. An empty file fails on the first round,
  // through hasHeader.
  for (int& number : numbers) {
    std::string_view field;
    if (!hasHeader || !fields.Next(field) || !TryToInt(field, number)) {
      return {WordSearchLoad::BadHeader,
              "Błędny nagłówek pliku " + path +
                  ": pierwszy wiersz powinien zaczynać się od ośmiu liczb, "
                  "każdej zakończonej znakiem „=”."};
    }
  }
  read.Header1 = numbers[0];
  read.GridLeft = numbers[1];
  read.GridTop = numbers[2];
  read.StatusLeft = numbers[3];
  read.StatusTop = numbers[4];
  // Each position is checked alone before PastAnEdge adds sizes to it, so a huge number in the
  // file cannot overflow those sums.
  const struct {
    const char* what;
    int value;
    bool on;
  } places[] = {{"lewa krawędź siatki", read.GridLeft, OnWindowX(read.GridLeft)},
                {"górna krawędź siatki", read.GridTop, OnWindowY(read.GridTop)},
                {"lewa krawędź napisów", read.StatusLeft, OnWindowX(read.StatusLeft)},
                {"górna krawędź napisów", read.StatusTop, OnWindowY(read.StatusTop)}};
  for (const auto& place : places) {
    if (!place.on)
      return {WordSearchLoad::BadHeader, "Błędny nagłówek pliku " + path + ": " + place.what + " " +
                                             OffWindowText(place.value) + "."};
  }
  const int fileColumns = numbers[5], fileRows = numbers[6], fileWords = numbers[7];
  // Only counts of 0 or less are refused here; counts above 15 are cut below. A word count of 0 or
  // less skips the word loop and ends as NoWords.
  for (const auto& [count, what] :
       {std::pair{fileColumns, "kolumn"}, std::pair{fileRows, "wierszy"}}) {
    if (count <= 0)
      return {WordSearchLoad::BadHeader, "Plik " + path + " nie opisuje siatki: liczba " + what +
                                             " wynosi " + std::to_string(count) + "."};
  }
  // The file's own counts are kept beside the cut ones, because the loops below must still pass
  // over every word and row the file declares.
  read.ColumnCount = Clamp15(fileColumns);
  read.RowCount = Clamp15(fileRows);

  bool wordsMissing = false;
  std::vector<int> emptyWords;  // their places in the header
  // Here k is the place in the header, while GridWordCount numbers the words kept. For 3 words
  // given as "KOT==PIES=", places 1 and 3 become words 1 and 2, and place 2 is noted as empty.
  for (int k = 1; k <= fileWords; ++k) {
    std::string_view word;
    if (!fields.Next(word)) {
      wordsMissing = true;
      break;
    }
    // Words past the limit are still read, though not stored, so that a header listing fewer than
    // it declares is noticed.
    if (k > kMaxGridWords) continue;
    if (word.empty()) {
      emptyWords.push_back(k);
      continue;
    }
    read.Words[static_cast<size_t>(++read.GridWordCount)] = std::string(word);
  }

  for (int r = 1; r <= fileRows; ++r) {
    std::string_view row;
    if (!lines.Next(row)) {
      // The file's last line is its help text: the rows are the lines before it.
      const int linesRead = r - 1;
      // With 10 rows declared and 8 lines after the header, the ninth read fails. The last of the
      // 8 lines is taken for the help text, so the message speaks of 7 rows.
      return {WordSearchLoad::Short,
              "Plik " + path + " jest niepełny: siatka ma mieć " + std::to_string(fileRows) +
                  " wierszy, a jest ich " + std::to_string(std::max(linesRead - 1, 0)) +
                  (linesRead > 0 ? " (ostatni wiersz pliku to tekst pomocy)." : ".")};
    }
    // Rows past the limit are read and dropped; stopping early would make the next row pass for
    // the help text.
    if (r > kMaxGridRows) continue;
    // A row longer than the grid is cut, and a shorter one leaves its remaining cells unset.
    const size_t columns = std::min(row.size(), static_cast<size_t>(read.ColumnCount));
    for (size_t c = 1; c <= columns; ++c)
      read.Cells[static_cast<size_t>(r)][c] = row[c - 1];
  }
  std::string_view help;
  if (lines.Next(help)) read.HelpText = std::string(help);
  // What the header's positions put on the window, the help button with the
  // help the grid has.
  if (std::string why = PastAnEdge(read); !why.empty())
    return {WordSearchLoad::BadHeader, "Błędny nagłówek pliku " + path + ": " + why + "."};

  // This is the last refusal. The messages below are therefore told just for a grid that opens.
  if (read.GridWordCount == 0) {
    return {WordSearchLoad::NoWords, "W pliku " + path + " nie ma słów do odnalezienia."};
  }
  // The grid opens with what was read: the user is told what is left out.
  if (!emptyWords.empty()) {
    std::string places;
    for (int k : emptyWords) places += (places.empty() ? "" : ", ") + std::to_string(k);
    const bool one = emptyWords.size() == 1;
    TellUser("Nagłówek pliku " + path + " wymienia " +
             (one ? "puste słowo do odnalezienia (na miejscu "
                  : "puste słowa do odnalezienia (na miejscach ") +
             places + "). Ćwiczenie obejmie tylko pozostałe słowa (do odnalezienia: " +
             std::to_string(read.GridWordCount) + ").");
  }
  // At most one of these two messages is told, the missing words taking precedence. The message
  // about empty words can come before either.
  if (wordsMissing) {
    TellUser("Nagłówek pliku " + path + " podaje więcej słów do odnalezienia (" +
             std::to_string(fileWords) + "), niż wymienia. Ćwiczenie obejmie tylko wymienione "
             "słowa (do odnalezienia: " + std::to_string(read.GridWordCount) + ").");
  } else if (fileColumns > kMaxGridColumns || fileRows > kMaxGridRows ||
             fileWords > kMaxGridWords) {
    TellUser("Siatka w pliku " + path + " ma więcej niż 15 kolumn, wierszy lub słów. Ćwiczenie "
             "obejmie tylko pierwsze 15 kolumn, wierszy i słów.");
  }
  read.WordSearchName = std::string(name);
  grid = std::move(read);
  return {};
}

TWordSearchLoadResult LoadWordSearch(const std::string& programDir, std::string_view name,
                                     TWordSearchGrid& grid) {
  const std::string file = WordSearchFilePath(programDir, name);
  std::string bytes, error;
  // Parsing starts only after a complete read; the other two outcomes return with their own
  // message.
  switch (ReadWholeFile(file, bytes, &error)) {
    case ReadStatus::Read: break;
    case ReadStatus::Missing:
      return {WordSearchLoad::Missing, "Brak pliku ćwiczenia: " + DisplayPath(file) + "."};
    case ReadStatus::Failed:
      return {WordSearchLoad::Unreadable,
              "Nie można odczytać pliku " + DisplayPath(file) + " (" + error + ")."};
  }
  return ParseWordSearch(bytes, file, name, grid);
}

TWordSearchLoadResult LoadWordSearch(std::string_view name) {
  return LoadWordSearch(Paths.ProgramDir, name, WordSearchGrid);
}

// ---------------------------------------------------------------- scoring

int WordSearchRawPercent(int found, int errors, int words) {
  // Errors enlarge the base: 6 words found of 10 with 2 errors make 6 of 12, that is 50 percent.
  // The sum is made in long long so that it cannot overflow.
  return RoundedPercent(found, static_cast<long long>(errors) + words);
}

int WordSearchPercent(int found, int errors, int words, int helpCount) {
  int percent = WordSearchRawPercent(found, errors, words);
  // The 30 points are taken off once, however often the help was opened: 50 becomes 20, and 20
  // becomes 0 rather than -10.
  if (helpCount > 0) percent -= 30;
  return std::max(percent, 0);
}

// ---------------------------------------------------------------- the exercise

void TWordSearchExercise::SetGrid(const TWordSearchGrid& grid) {
  // The copy must come first, as StartWordSearch takes the number of words left from it.
  grid_ = grid;
  StartWordSearch();
}

void TWordSearchExercise::StartWordSearch() {
  helpCount_ = foundCount_ = errorCount_ = tryCount_ = 0;
  started_ = finished_ = completed_ = false;
  waiting_ = justCompleted_ = stored_ = false;
  first_.reset();
  second_.reset();
  lastFound_ = 0;
  wordsLeftShown_ = grid_.GridWordCount;
  for (auto& row : colour_) row.fill(0);
  for (auto& row : used_) row.fill(false);
  frames_.fill(TWordFrame{});
  found_.fill(false);
}

TWordSearchLayout TWordSearchExercise::Layout() const { return LayoutOf(grid_); }

std::string TWordSearchExercise::WordsLeftText() const {
  return "Wyraz\xF3w do odnalezienia: " + std::to_string(wordsLeftShown_);
}

std::string TWordSearchExercise::TriesText() const {
  // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
  // the "b" would become part of the escape.
  return "Pr\xF3" "by: " + std::to_string(tryCount_);
}

std::optional<TGridCell> TWordSearchExercise::CellAt(int x, int y) const {
  // Pixels count from the grid's own corner. Negative ones must go before the division, which
  // rounds towards zero and would put x = -1 in column 1. The pixel row y = 0 belongs to no cell,
  // while x = 0 lies in column 1.
  if (x < 0 || y <= 0) return std::nullopt;
  const TGridCell cell{x / kGridCellWidth + 1, y / kGridCellHeight + 1};
  if (!InGrid(cell)) return std::nullopt;
  return cell;
}

bool TWordSearchExercise::HandCursorAt(int x, int y) const {
  return !finished_ && CellAt(x, y).has_value();
}

bool TWordSearchExercise::InGrid(TGridCell cell) const {
  return cell.Column >= 1 && cell.Column <= grid_.ColumnCount && cell.Row >= 1 &&
         cell.Row <= grid_.RowCount;
}

TWordSearchPressResult TWordSearchExercise::PressAt(int x, int y) {
  const auto cell = CellAt(x, y);
  if (!cell) return {};
  return PressCell(*cell);
}

TWordSearchPressResult TWordSearchExercise::PressCell(TGridCell cell) {
  TWordSearchPressResult result;
  // An ignored press returns the default result and changes nothing, not even started_.
  if (finished_ || waiting_ || stored_ || !InGrid(cell)) return result;
  started_ = true;
  result.PlaySound = true;
  colour_[static_cast<size_t>(cell.Row)][static_cast<size_t>(cell.Column)] =
      kWordSearchMarkColour;
  if (!first_) {
    first_ = cell;
    result.Outcome = WordSearchPress::FirstCell;
    return result;
  }
  // The second cell may be the first one again: that is a try of one letter.
  second_ = cell;
  CheckWordSelection();
  // From here until EndTry further presses are ignored, so the marks and both cells stay as they
  // are while the window shows the outcome.
  waiting_ = true;
  result.Wait = true;
  result.Outcome = lastFound_ > 0 ? WordSearchPress::WordFound : WordSearchPress::NoWord;
  result.FoundWord = lastFound_;
  return result;
}

// Judges the try between first_ and second_, both of which must be set. It counts the try, then
// either adds an error or records the found word in lastFound_, which PressCell reports.
void TWordSearchExercise::CheckWordSelection() {
  lastFound_ = 0;
  ++tryCount_;
  const TGridCell a = *first_, b = *second_;
  auto used = [this](TGridCell c) {
    return used_[static_cast<size_t>(c.Row)][static_cast<size_t>(c.Column)];
  };
  // Two cells that are both already ends of found words count as an error without a search. One
  // such cell is allowed, so two words may share an end.
  if (used(a) && used(b)) {
    ++errorCount_;
    return;
  }
  // Along the row when both cells lie in one, else down the first cell's
  // column (also when the second cell lies in neither).
  const bool inRow = a.Row == b.Row;
  // The order of the presses does not matter: columns 7 and then 4 of a row are read from 4 to 7.
  // Words are thus read left to right or top to bottom.
  const int from = inRow ? std::min(a.Column, b.Column) : std::min(a.Row, b.Row);
  const int to = inRow ? std::max(a.Column, b.Column) : std::max(a.Row, b.Row);
  // For a first cell in row 2, column 5 and a second in row 6, column 8, this walks column 5 from
  // row 2 to row 6.
  auto cellAt = [&](int i) { return inRow ? TGridCell{i, a.Row} : TGridCell{a.Column, i}; };
  std::string candidate;
  for (int i = from; i <= to; ++i) {
    const TGridCell c = cellAt(i);
    if (const char letter = grid_.Cell(c.Row, c.Column)) candidate += letter;
  }
  const std::string wanted = UpperAscii(candidate);
  for (int k = 1; k <= grid_.GridWordCount; ++k) {
    const std::string& word = grid_.Words[static_cast<size_t>(k)];
    // Words already found are passed over, so a word listed twice has to be found twice, and each
    // find takes the next free number.
    if (!found_[static_cast<size_t>(k)] && !word.empty() && UpperAscii(word) == wanted) {
      lastFound_ = k;
      break;
    }
  }
  if (lastFound_ == 0) {
    ++errorCount_;
    return;
  }
  ++foundCount_;
  found_[static_cast<size_t>(lastFound_)] = true;
  const TGridCell start = cellAt(from), end = cellAt(to);
  // Just the two ends are marked as used; the cells between them stay free for words that cross.
  used_[static_cast<size_t>(start.Row)][static_cast<size_t>(start.Column)] = true;
  used_[static_cast<size_t>(end.Row)][static_cast<size_t>(end.Column)] = true;
  const int length = to - from + 1;
  TWordFrame& frame = frames_[static_cast<size_t>(lastFound_)];
  frame.Visible = true;
  // The frame is in window pixels, unlike the presses. A word in columns 4 to 7 of a row starts 3
  // cells right of GridLeft and is 4 cells wide and 1 high.
  frame.Left = grid_.GridLeft + (start.Column - 1) * kGridCellWidth;
  frame.Top = grid_.GridTop + (start.Row - 1) * kGridCellHeight;
  frame.Width = (inRow ? length : 1) * kGridCellWidth;
  frame.Height = (inRow ? 1 : length) * kGridCellHeight;
  for (int i = from; i <= to; ++i) {
    const TGridCell c = cellAt(i);
    colour_[static_cast<size_t>(c.Row)][static_cast<size_t>(c.Column)] = kWordSearchMarkColour;
  }
  // finished_ stops further presses at once, while justCompleted_ waits for EndTry to announce the
  // end.
  if (foundCount_ >= grid_.GridWordCount) {
    finished_ = completed_ = true;
    justCompleted_ = true;
  }
}

// Ends the wait after a try and clears the marks; the frames of found words stay. The result is
// true once, after the try that found the last word, unless the result was stored meanwhile.
bool TWordSearchExercise::EndTry() {
  if (!waiting_) return false;
  waiting_ = false;
  for (auto& row : colour_) row.fill(0);
  first_.reset();
  second_.reset();
  // The number of words left changes here and not at the press, so the display keeps the old
  // number during the wait.
  wordsLeftShown_ = grid_.GridWordCount - foundCount_;
  const bool show = justCompleted_ && !stored_;
  justCompleted_ = false;
  return show;
}

std::optional<std::string> TWordSearchExercise::OpenHelp() {
  if (waiting_ || stored_) return std::nullopt;
  // Every opening is counted, also before the first press, and lowers the score through
  // WordSearchPercent.
  ++helpCount_;
  return grid_.HelpText;
}

WordSearchClose TWordSearchExercise::CloseRequest() const {
  // An exercise that was not begun, is complete or is already stored closes without a question.
  if (started_ && !stored_ && foundCount_ < grid_.GridWordCount) return WordSearchClose::AskResults;
  return WordSearchClose::Close;
}

int TWordSearchExercise::WordSearchPercent() const {
  // The zv:: is needed: inside the class the member of the same name hides the free function.
  return zv::WordSearchPercent(foundCount_, errorCount_, grid_.GridWordCount, helpCount_);
}

TWordSearchResultsTexts TWordSearchExercise::Results(bool back) const {
  TWordSearchResultsTexts texts;
  texts.Stat1 = std::to_string(foundCount_);
  texts.Stat2 = std::to_string(errorCount_);
  texts.Stat3 = std::to_string(WordSearchPercent()) + " %";
  texts.BackVisible = back;
  return texts;
}

TWordSearchResultsTexts TWordSearchExercise::CompletionResults() const { return Results(false); }

TWordSearchResultsTexts TWordSearchExercise::CloseResults() const { return Results(true); }

TWordSearchResult TWordSearchExercise::SaveWordSearchResult() {
  TWordSearchResult result;
  if (stored_) return result;
  // Set on the first call, so a second one returns an empty result and the exercise cannot be
  // recorded twice. Presses and help are refused from now on.
  stored_ = true;
  result.SaveTable = true;
  // Without a press there is nothing to record, even if the help was opened, yet the table is
  // still to be saved.
  if (started_) {
    result.Record = true;
    result.Percent = WordSearchPercent();
    result.Done = completed_ ? 1 : 0;
  }
  return result;
}

int TWordSearchExercise::CellColour(int row, int column) const {
  if (row < 1 || row > kMaxGridRows || column < 1 || column > kMaxGridColumns) return 0;
  return colour_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool TWordSearchExercise::CellUsed(int row, int column) const {
  if (row < 1 || row > kMaxGridRows || column < 1 || column > kMaxGridColumns) return false;
  return used_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const TWordFrame& TWordSearchExercise::Frame(int word) const {
  // Static, because the function returns a reference and a local frame would be gone by the time
  // the caller reads it.
  static const TWordFrame none;
  if (word < 1 || word > kMaxGridWords) return none;
  return frames_[static_cast<size_t>(word)];
}

bool TWordSearchExercise::WordFound(int word) const {
  return word >= 1 && word <= kMaxGridWords && found_[static_cast<size_t>(word)];
}

int TWordSearchExercise::LetterLeft(int column, int letterWidth) {
  // Measured from the grid's left edge, as in CellAt. A letter 6 pixels narrower than its cell
  // starts 3 pixels inside it.
  return (column - 1) * kGridCellWidth + (kGridCellWidth - letterWidth) / 2;
}

int TWordSearchExercise::LetterTop(int row) { return (row - 1) * kGridCellHeight; }

}  // namespace zv
