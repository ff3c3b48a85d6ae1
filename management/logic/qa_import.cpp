#include "management/logic/qa_import.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/logic/base_parameters.h"
#include "core/logic/code_pages.h"
#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"

namespace zv {
namespace {

// Items named one by one in the message about the items left out; the rest
// are counted.
constexpr size_t kRefusalsNamed = 10;
constexpr int kHighestEntryId = 99999;  // five digits of the entry line

bool StartsWithTag(std::string_view text, char letter) {
  if (text.size() < 2 || text[1] != ':') return false;
  char c = text[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c == letter;
}

// Appends a part to a field of "@"-joined parts; an empty part adds nothing.
void AppendPart(std::string& field, std::string_view part) {
  if (part.empty()) return;
  if (!field.empty()) field += '@';
  field += part;
}

void TellRefusals(const std::string& path, const std::vector<QaImportProblem>& refused) {
  if (refused.empty()) return;
  std::string message = "Pominięto pytania z pliku " + DisplayPath(path) + ":";
  for (size_t i = 0; i < refused.size() && i < kRefusalsNamed; ++i)
    message += "\nwiersz " + std::to_string(refused[i].line) + ": " + refused[i].reason;
  if (refused.size() > kRefusalsNamed)
    message += "\n(i jeszcze " + std::to_string(refused.size() - kRefusalsNamed) + ")";
  TellUser(message);
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A character as a refusal names it: the character and its code point, so
// that one the screen cannot show is still told.
std::string NamedCharacter(char32_t c) {
  std::string named = "„";
  AppendUtf8(c, named);
  char code[16];
  std::snprintf(code, sizeof code, "” (U+%04X)", static_cast<unsigned>(c));
  return named + code;
}

QaFileText Refusal(const std::string& path, const std::string& why) {
  return {false, {}, "Nie zaimportowano pliku " + DisplayPath(path) + ": " + why};
}

// UTF-8 text in Windows-1250, converted line by line so that a refusal names
// its line.
QaFileText Utf8InCodePage(std::string_view text, const std::string& path) {
  QaFileText result{true, {}, {}};
  result.bytes.reserve(text.size());
  LineCursor lines(text);
  std::string_view line;
  int number = 0;
  while (lines.Next(line)) {
    ++number;
    const std::optional<std::u32string> chars = DecodeUtf8(line);
    if (!chars)
      return Refusal(path, "wiersz " + std::to_string(number) + " nie jest tekstem w UTF-8.");
    for (char32_t c : *chars) {
      const std::optional<char> byte = CodePageByte(c, kWindows1250);
      if (!byte)
        return Refusal(path, "wiersz " + std::to_string(number) + " zawiera znak " +
                                 NamedCharacter(c) +
                                 ", którego nie można zapisać w tej bazie (strona kodowa "
                                 "Windows-1250).");
      result.bytes += *byte;
    }
    result.bytes += '\n';
  }
  return result;
}

// Windows-1250 text may pass for UTF-8: "STÓŁ" is D3 A3, which UTF-8 reads as
// U+04E3. Such text is told from UTF-8 by what each reading makes of it.
//   - Windows-1250 text passes for UTF-8 only through its capitals Ó, Ę, Ć
//     and Ń followed by letters such as Ł, Ż, Ą, Ś, Ź or ł, ą, ż; read as
//     the code page it is letters only. UTF-8 read as the code page brings
//     signs: "→" is "â†’", "ł" is "Ĺ‚", "ñ" is "Ă±".
//   - Those capitals lead UTF-8 into Cyrillic, IPA and Latin Extended-B, never
//     to the accented letters of Western languages (U+00C0 to U+017F), which
//     UTF-8 text brings most often: "naïve" and "crêpe" are letters only in
//     the code page ("naĂŻve", "crĂŞpe").
//   - Read as the code page, a word of such text keeps one case, as words do
//     ("STÓŁ", "Ółko", "mężczyzna"); UTF-8 Cyrillic alternates
//     ("кой" is "ĐşĐľĐą") and a Western letter stands as two capitals
//     among small letters.
// So the text is the code page's only when its UTF-8 reading holds a
// character the code page lacks and all three hold; otherwise it is taken
// as UTF-8 and converted, or refused naming the character.
bool CodePageTextPassingForUtf8(std::string_view text, std::u32string_view utf8Reading) {
  bool lacking = false;
  for (char32_t c : utf8Reading) {
    if (CodePageByte(c, kWindows1250)) continue;
    if (c >= 0xC0 && c <= 0x17F) return false;
    lacking = true;
  }
  if (!lacking) return false;
  // Each word of letters that holds a byte beyond ASCII: all capitals, all
  // small letters, or a capital and then small letters.
  size_t capitals = 0, smalls = 0, length = 0;
  bool beyondAscii = false, firstCapital = false;
  const auto wordKeepsItsCase = [&] {
    return !beyondAscii || capitals == length || smalls == length ||
           (firstCapital && capitals == 1);
  };
  for (char b : text) {
    const LetterCase letter = CaseOfLetter(b, kWindows1250);
    if (static_cast<unsigned char>(b) >= 0x80 && letter == LetterCase::None) return false;
    if (letter == LetterCase::None) {
      if (!wordKeepsItsCase()) return false;
      capitals = smalls = length = 0;
      beyondAscii = firstCapital = false;
      continue;
    }
    if (length == 0) firstCapital = letter == LetterCase::Capital;
    ++length;
    (letter == LetterCase::Capital ? capitals : smalls) += 1;
    beyondAscii = beyondAscii || static_cast<unsigned char>(b) >= 0x80;
  }
  return wordKeepsItsCase();
}

}  // namespace

QaFileText QaFileInCodePage(std::string_view bytes, const std::string& path) {
  if (bytes.find('\0') != std::string_view::npos)
    return Refusal(path, "to nie jest plik tekstowy (pytania zapisuje się jako tekst w UTF-8 "
                         "lub Windows-1250).");
  const bool bom = bytes.starts_with(kUtf8Bom);
  const std::string_view text = bom ? bytes.substr(kUtf8Bom.size()) : bytes;
  if (!bom) {
    if (IsAscii(text)) return {true, std::string(bytes), {}};
    const std::optional<std::u32string> chars = DecodeUtf8(text);
    if (!chars || CodePageTextPassingForUtf8(text, *chars)) return {true, std::string(bytes), {}};
  }
  return Utf8InCodePage(text, path);
}

QaParseResult ParseQaFile(std::string_view bytes) {
  QaParseResult result;
  LineCursor lines(bytes);
  std::string_view line;
  int number = 0;
  bool joining = false;  // a "Q:" line continues the question before it
  while (lines.Next(line)) {
    ++number;
    if (result.items.empty() && !StartsWithTag(line, 'Q')) {
      result.firstLineNotQuestion = true;
      return result;
    }
    if (TrimView(line).empty()) {
      joining = false;
      continue;
    }
    std::string_view rest = line;
    if (StartsWithTag(rest, 'Q')) {
      rest.remove_prefix(2);
      if (joining) {
        AppendPart(result.items.back().question, TrimView(rest));
      } else {
        QaItem& item = result.items.emplace_back();
        item.line = number;
        item.question = TrimView(rest);
        joining = true;
      }
    }
    if (StartsWithTag(rest, 'A')) {
      rest.remove_prefix(2);
      joining = false;
      AppendPart(result.items.back().answers, TrimView(rest));
    }
    if (StartsWithTag(rest, 'W')) {
      rest.remove_prefix(2);
      joining = false;
      AppendPart(result.items.back().sounds, TrimView(rest));
    }
  }
  return result;
}

const char* QaItemRefusal(const QaItem& item) {
  if (item.question.empty()) return "puste pytanie";
  if (item.question.find('=') != std::string::npos) return "pytanie zawiera znak \"=\"";
  if (item.answers.find('=') != std::string::npos) return "odpowiedź zawiera znak \"=\"";
  if (item.sounds.find('=') != std::string::npos) return "nazwa nagrania zawiera znak \"=\"";
  if (HasLineEnd(item.question) || HasLineEnd(item.answers) || HasLineEnd(item.sounds))
    return "tekst zawiera znak końca wiersza";
  if (item.sounds.find_first_of("/\\") != std::string::npos ||
      item.sounds.find("..") != std::string::npos)
    return "nazwa nagrania nie może zawierać ścieżki (\"/\", \"\\\" ani \"..\")";
  return nullptr;
}

QaImportResult ImportQAFile(TWordBase& base, int firstId, int lastId, const std::string& path) {
  QaImportResult result;
  std::string bytes;
  std::string error;
  const ReadStatus status =
      path.empty() || !FileExists(path) ? ReadStatus::Missing : ReadWholeFile(path, bytes, &error);
  if (status == ReadStatus::Missing) {
    TellUser("Plik nie istnieje!");
    return result;
  }
  if (status == ReadStatus::Failed) {
    TellUser("Nie można odczytać pliku " + DisplayPath(path) + " (" + error + ").");
    return result;
  }

  const QaFileText text = QaFileInCodePage(bytes, path);
  if (!text.ok) {
    TellUser(text.why);
    return result;
  }
  const QaParseResult parsed = ParseQaFile(text.bytes);
  if (parsed.firstLineNotQuestion) {
    TellUser("Błąd w pliku QA. Pierwszy wiersz musi zawierać pytanie!");
    return result;
  }

  const long long highestId =
      std::min<long long>(kHighestEntryId, static_cast<long long>(lastId) - 1);
  for (const QaItem& item : parsed.items) {
    if (const char* why = QaItemRefusal(item)) {
      result.refused.push_back({item.line, why});
      continue;
    }
    if (base.WordCount >= kMaxEntries) {
      TellUser("Brak miejsca (maksymalna liczba jednostek to " + std::to_string(kMaxEntries) +
               ")!");
      result.stopped = true;
      break;
    }
    const long long id = static_cast<long long>(firstId) + result.created;
    if (id < 1 || id > highestId) {
      TellUser("Brak wolnych kodów dla nowych jednostek (najwyższy kod to " +
               std::to_string(std::max(0LL, highestId)) + ")!");
      result.stopped = true;
      break;
    }
    const int slot = ++base.WordCount;
    const size_t s = static_cast<size_t>(slot);
    base.ClearSlot(static_cast<int>(s));
    base.SlotsWritten = std::max(base.SlotsWritten, slot);
    base.WordForeign.Set(s, item.question);
    base.WordMeaning.Set(s, item.answers);
    base.WordSound.Set(s, item.sounds);
    base.WordId[s] = static_cast<int>(id);
    base.WordOrigin[s] = 1;
    base.WordKind[s] = 3;
    base.WordClass[s] = 4;
    base.WordLevel[s] = 1;
    ++result.created;
  }
  if (result.created > 0) base.RebuildIdIndex();
  TellRefusals(path, result.refused);
  return result;
}

int ImportQAFile(int firstId, const std::string& path) {
  return ImportQAFile(WordBase, firstId, BaseParams.NewIdLast, path).created;
}

std::string QaImportReport(int created) {
  return "Zaimportowano: " + std::to_string(created) + " jednostek!";
}

int RunQAImport(const std::string& chosenFile) {
  RecomputeNextFreeId();
  const int created = ImportQAFile(WordBase.NextFreeId, chosenFile);
  TellUser(QaImportReport(created));
  return created;
}

}  // namespace zv
