#include "presentations/logic/crossword_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/logic/code_pages.h"
#include "core/logic/text_helpers.h"

namespace zv {

namespace {

constexpr char kSeparator = '|';
constexpr int kFields = 5;

// Cuts at each separator, so n separators give n + 1 fields and empty ones are kept: "A|1||" gives
// "A", "1", "" and "". The views point into the text of line, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t end = line.find(kSeparator, start);
    if (end == std::string_view::npos) {
      fields.push_back(TrimView(line.substr(start)));
      return fields;
    }
    fields.push_back(TrimView(line.substr(start, end - start)));
    start = end + 1;
  }
}

// A whole number in the source: digits with at most one sign, within int.
bool SourceNumber(std::string_view field, int& value) {
  return !field.empty() && TryToInt(field, value);
}

// Why a line of the source cannot be a crossword line k; empty when it is
// one (and the line's slot is filled).
std::string ReadLine(std::string_view line, int k, TCrosswordFile& crossword) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != kFields)
    return "potrzeba pięciu pól rozdzielonych znakiem „|” (hasło | pole klucza | X | Y | opis), "
           "a jest ich " + std::to_string(fields.size());
  const auto answerText = DecodeUtf8(fields[0]);
  const auto clueText = DecodeUtf8(fields[4]);
  if (!answerText || !clueText) return "tekst nie jest zapisany w UTF-8";

  // One byte stands for one character from here on, so the size checks below count characters and
  // not UTF-8 bytes.
  const auto answer = ToCodePageBytes(*answerText, kWindows1252);
  if (!answer) return "hasło ma znak spoza zachodniej strony kodowej (1252)";
  if (answer->empty()) return "hasło jest puste";
  if (answer->size() >= kCrosswordAnswerField)
    return "hasło „" + std::string(fields[0]) + "” jest dłuższe niż 15 liter";
  for (char c : *answer) {
    const std::optional<char> typed = CrosswordLetter(c);
    // The letter must come back unchanged: "a" comes back as "A", so a cell expecting "a" could
    // never be matched.
    if (!typed || *typed != c)
      return "hasło „" + std::string(fields[0]) +
             "” ma znak, którego nie da się wpisać w kratkę (hasła pisze się wielkimi "
             "literami, bez odstępów i cyfr)";
  }

  int key = 0, x = 0, y = 0;
  if (!SourceNumber(fields[1], key))
    return "pole klucza „" + std::string(fields[1]) + "” nie jest liczbą całkowitą";
  if (key < 1 || key > static_cast<int>(answer->size()))
    return "pole klucza " + std::to_string(key) + " leży poza hasłem „" +
           std::string(fields[0]) + "” (od 1 do " + std::to_string(answer->size()) + ")";
  if (!SourceNumber(fields[2], x))
    return "X „" + std::string(fields[2]) + "” nie jest liczbą całkowitą";
  if (!SourceNumber(fields[3], y))
    return "Y „" + std::string(fields[3]) + "” nie jest liczbą całkowitą";
  // The lines stand under line 1, from its Y.
  const int y1 = k == 1 ? y : crossword.Y[1];
  if (std::string why = CrosswordPositionProblem(k, x, y1, static_cast<int>(answer->size()));
      !why.empty())
    return why;

  const auto clue = ToCodePageBytes(*clueText, kWindows1250);
  if (!clue) return "opis ma znak spoza polskiej strony kodowej (1250)";
  if (clue->size() >= kCrosswordClueField)
    return "opis „" + std::string(fields[4]) + "” jest dłuższy niż 30 znaków";

  // The slot is written only after every check has passed, so a refused line leaves no half-filled
  // slot.
  const auto slot = static_cast<size_t>(k);
  crossword.Answer[slot] = *answer;
  crossword.KeyCell[slot] = key;
  crossword.X[slot] = x;
  crossword.Y[slot] = y;
  crossword.Clue[slot] = *clue;
  return {};
}

TCrosswordSourceResult Refused(std::string message) { return {false, std::move(message)}; }

}  // namespace

TCrosswordSourceResult ParseCrosswordSource(std::string_view text, const std::string& file,
                                            TCrosswordFile& crossword) {
  TCrosswordFile read;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Comments and blank lines count too, so the number in a message is the one an editor shows.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimView(line).empty() || TrimView(line).front() == '#') continue;
    // Checked before reading: a sixteenth line would write slot 16, past arrays whose last slot is
    // 15.
    if (read.Count == kMaxCrosswordLines)
      return Refused("Plik " + file + ", wiersz " + std::to_string(lineNumber) +
                     ": krzyżówka może mieć najwyżej 15 haseł.");
    const std::string why = ReadLine(line, read.Count + 1, read);
    if (!why.empty())
      return Refused("Plik " + file + ", wiersz " + std::to_string(lineNumber) + ": " + why + ".");
    ++read.Count;
  }
  if (read.Count == 0) return Refused("Plik " + file + " nie ma żadnego hasła krzyżówki.");
  crossword = std::move(read);
  return {};
}

TCrosswordSourceResult CrosswordSourceText(const TCrosswordFile& crossword, std::string& text) {
  if (crossword.Count < 1 || crossword.Count > kMaxCrosswordLines)
    return Refused("Krzyżówka ma " + std::to_string(crossword.Count) +
                   " haseł zamiast od 1 do 15.");
  // Starts with "#", so the parser skips it as a comment.
  std::string out = "# answer | key cell | X | Y | clue\n";
  for (int k = 1; k <= crossword.Count; ++k) {
    const auto slot = static_cast<size_t>(k);
    const auto answer = FromCodePageBytes(crossword.Answer[slot], kWindows1252);
    const auto clue = FromCodePageBytes(crossword.Clue[slot], kWindows1250);
    // A "|" would add a field on reading, a line end would cut the line in two, and blanks at the
    // ends would be trimmed away.
    for (const std::optional<std::string>& field : {answer, clue}) {
      if (!field || field->find_first_of("|\r\n") != std::string::npos ||
          TrimView(*field) != *field)
        return Refused("Hasła " + std::to_string(k) +
                       " nie da się zapisać w źródle: jego tekst ma bajt spoza strony kodowej, "
                       "znak „|”, koniec wiersza albo odstęp na brzegu.");
    }
    out += *answer + " | " + std::to_string(crossword.KeyCell[slot]) + " | " +
           std::to_string(crossword.X[slot]) + " | " + std::to_string(crossword.Y[slot]) + " | " +
           *clue + "\n";
  }
  text = std::move(out);
  return {};
}

}  // namespace zv
