#include "presentations/logic/crossword_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/logic/text_helpers.h"

namespace zv {

namespace {

// The characters of the bytes 0x80 to 0xFF; 0 where the code page leaves the
// byte undefined.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr std::array<char16_t, 128> kWindows1252 = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

using CodePageTable = std::array<char16_t, 128>;

constexpr char kSeparator = '|';
constexpr int kFields = 5;

// The code points of UTF-8 text; nothing for text that is not UTF-8 (a stray
// or missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    out.push_back(c);
    i += 1 + static_cast<size_t>(extra);
  }
  return out;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Code points to the bytes of a code page; nothing when one has no byte there.
std::optional<std::string> ToCodePageBytes(const std::vector<char32_t>& text,
                                           const CodePageTable& table) {
  std::string bytes;
  for (char32_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
      continue;
    }
    size_t at = 0;
    while (at < table.size() && (table[at] == 0 || table[at] != c)) ++at;
    if (at == table.size()) return std::nullopt;
    bytes += static_cast<char>(0x80 + at);
  }
  return bytes;
}

// The bytes of a code page as UTF-8; nothing for a byte the page leaves
// undefined.
std::optional<std::string> FromCodePageBytes(std::string_view bytes, const CodePageTable& table) {
  std::string text;
  for (char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      text += b;
      continue;
    }
    if (table[c - 0x80] == 0) return std::nullopt;
    AppendUtf8(table[c - 0x80], text);
  }
  return text;
}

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

  const auto answer = ToCodePageBytes(*answerText, kWindows1252);
  if (!answer) return "hasło ma znak spoza zachodniej strony kodowej (1252)";
  if (answer->empty()) return "hasło jest puste";
  if (answer->size() >= kCrosswordAnswerField)
    return "hasło „" + std::string(fields[0]) + "” jest dłuższe niż 15 liter";
  for (char c : *answer) {
    const std::optional<char> typed = CrosswordLetter(c);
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
  if (std::string why = CrosswordPositionProblem(k, x, y); !why.empty()) return why;

  const auto clue = ToCodePageBytes(*clueText, kWindows1250);
  if (!clue) return "opis ma znak spoza polskiej strony kodowej (1250)";
  if (clue->size() >= kCrosswordClueField)
    return "opis „" + std::string(fields[4]) + "” jest dłuższy niż 30 znaków";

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
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimView(line).empty() || TrimView(line).front() == '#') continue;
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
  std::string out = "# answer | key cell | X | Y | clue\n";
  for (int k = 1; k <= crossword.Count; ++k) {
    const auto slot = static_cast<size_t>(k);
    const auto answer = FromCodePageBytes(crossword.Answer[slot], kWindows1252);
    const auto clue = FromCodePageBytes(crossword.Clue[slot], kWindows1250);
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
