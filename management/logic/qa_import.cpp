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

// Telling Windows-1250 from UTF-8. Windows-1250 text may pass for UTF-8:
// "STÓŁ" is D3 A3, which UTF-8 reads as U+04E3; and UTF-8 read as the code
// page is made of its bytes too: "£" is "ÂŁ", "ó" is "Ăł", "я" is "ŃŹ".
// Each reading is judged by what it makes of the text.

// Ć Ę Ń Ó ć ę ń ó: the only letters of Polish text in the code page that can
// begin a UTF-8 sequence (followed by Ł, Ż, Ą, Ś, Ź, ł, ż, ą, ś, ź or a sign
// such as "…" or "–").
bool IsPolishLead(unsigned char b) {
  switch (b) {
    case 0xC6: case 0xCA: case 0xD1: case 0xD3:
    case 0xE6: case 0xEA: case 0xF1: case 0xF3:
      return true;
    default:
      return false;
  }
}

// Â Ă Ä Ĺ Č Đ â đ: letters that no Polish, English or German word holds
// before a sign or a letter such as Ł. In UTF-8 they begin the Latin-1 signs
// and letters (£ ¿ º, é ñ ü, ó), Latin Extended-A and B (ą ć ę ł ń ś ź ż,
// č ř ů, ș ț), Cyrillic А to п, the punctuation (– „ ” … €) and emoji.
bool IsLeadOfUtf8Only(unsigned char b) {
  switch (b) {
    case 0xC2: case 0xC3: case 0xC4: case 0xC5:
    case 0xC8: case 0xD0: case 0xE2: case 0xF0:
      return true;
    default:
      return false;
  }
}

// ˇ ± ¦ ¶ ¬ in the code page are Ą ą Ś ś Ź in ISO-8859-2; the letter each
// stands for there, or 0.
char32_t Iso88592LetterOf(unsigned char b) {
  switch (b) {
    case 0xA1: return U'\u0104';
    case 0xB1: return U'\u0105';
    case 0xA6: return U'\u015A';
    case 0xB6: return U'\u015B';
    case 0xAC: return U'\u0179';
    default: return 0;
  }
}

bool IsLetter(char b) { return CaseOfLetter(b, kWindows1250) != LetterCase::None; }

// A byte of the code page as a refusal names it.
std::string CodePageCharacter(unsigned char b) {
  const std::string utf8 =
      FromCodePageBytes(std::string(1, static_cast<char>(b)), kWindows1250).value_or("?");
  size_t length = 0;
  return NamedCharacter(DecodeUtf8Char(utf8, length).value_or(U'?'));
}

// Why the bytes cannot be Windows-1250 text, naming the first line at fault;
// nothing when they can be.
//   - A byte the code page leaves undefined (81 83 88 90 98): another code
//     page, such as the DOS page 852, whose ł is 88 and ś is 98.
//   - ˇ ± ¦ ¶ or ¬ beside a letter: ISO-8859-2, whose Ą ą Ś ś Ź they are
//     ("z±b", "¦LˇSK").
//   - A UTF-8 character that begins with a byte of IsLeadOfUtf8Only: UTF-8
//     text joined to the code page's.
std::optional<std::string> WhyNotCodePageText(std::string_view text) {
  LineCursor lines(text);
  std::string_view line;
  int number = 0;
  while (lines.Next(line)) {
    ++number;
    const std::string where = "wiersz " + std::to_string(number) + " ";
    for (size_t at = 0; at < line.size(); ++at) {
      const auto b = static_cast<unsigned char>(line[at]);
      if (b < 0x80) continue;
      if (!FromCodePageBytes(line.substr(at, 1), kWindows1250)) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", b);
        return where + "zawiera bajt " + code +
               ", który nie oznacza żadnego znaku w stronie kodowej Windows-1250; zapisz "
               "plik w UTF-8 lub w Windows-1250.";
      }
      if (const char32_t iso = Iso88592LetterOf(b);
          iso != 0 && ((at > 0 && IsLetter(line[at - 1])) ||
                       (at + 1 < line.size() && IsLetter(line[at + 1])))) {
        return where + "zawiera znak " + CodePageCharacter(b) +
               " przy literze: to tekst zapisany w ISO-8859-2, gdzie ten bajt oznacza literę " +
               NamedCharacter(iso) + "; zapisz plik w UTF-8 lub w Windows-1250.";
      }
      if (IsLeadOfUtf8Only(b)) {
        size_t length = 0;
        if (const std::optional<char32_t> c = DecodeUtf8Char(line.substr(at), length)) {
          return where + "zawiera znak " + NamedCharacter(*c) +
                 " zapisany w UTF-8, a reszta pliku nie jest tekstem w UTF-8; zapisz cały "
                 "plik w UTF-8 lub w Windows-1250.";
        }
      }
    }
  }
  return std::nullopt;
}

// Whether text that is UTF-8, holds a character the code page lacks and
// could be the code page's (WhyNotCodePageText has nothing against it) is
// nonetheless Windows-1250 text that passes for UTF-8. It is, when all three
// hold:
//   - every byte that begins a UTF-8 sequence is one of IsPolishLead;
//   - in the UTF-8 reading, each run of characters the code page lacks comes
//     right after a Latin letter of the same word ("STӣ" for "STÓŁ", "KOх"
//     for "KOŃ…"): UTF-8 text does not mix alphabets inside a word, and a
//     Cyrillic or Chinese word, or a sign, stands apart ("я", "期", "(£)");
//   - read as the code page, each word that holds a byte beyond ASCII keeps
//     one case: all capitals, all small letters, or a capital and then small
//     letters ("KÓŁKO", "gęś"); words end at every byte that is no letter, a
//     sign of the code page among them ("KOŃ…"). A Western or IPA character
//     in UTF-8 reads as a capital among small letters ("kʌt" is "kĘŚt").
// A word that begins with such a pair ("Ółko") is refused, as no Polish word
// does.
bool CodePageTextPassingForUtf8(std::string_view text, std::u32string_view utf8Reading) {
  for (char b : text)
    if (static_cast<unsigned char>(b) >= 0xC0 && !IsPolishLead(static_cast<unsigned char>(b)))
      return false;

  bool afterLetter = false, lackingRun = false;
  for (char32_t c : utf8Reading) {
    const std::optional<char> byte = CodePageByte(c, kWindows1250);
    if (byte) {
      afterLetter = IsLetter(*byte);
      lackingRun = false;
    } else {
      if (!lackingRun && !afterLetter) return false;
      lackingRun = true;
    }
  }

  size_t capitals = 0, smalls = 0, length = 0;
  bool beyondAscii = false, firstCapital = false;
  const auto wordKeepsItsCase = [&] {
    return !beyondAscii || capitals == length || smalls == length ||
           (firstCapital && capitals == 1);
  };
  for (char b : text) {
    const LetterCase letter = CaseOfLetter(b, kWindows1250);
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
  if (bom) return Utf8InCodePage(text, path);
  if (IsAscii(text)) return {true, std::string(bytes), {}};

  const std::optional<std::u32string> chars = DecodeUtf8(text);
  if (!chars) {
    // Not UTF-8: Windows-1250, unless it is plainly not that either.
    if (const std::optional<std::string> why = WhyNotCodePageText(text))
      return Refusal(path, *why);
    return {true, std::string(bytes), {}};
  }
  const bool lacking = std::any_of(chars->begin(), chars->end(), [](char32_t c) {
    return !CodePageByte(c, kWindows1250).has_value();
  });
  if (!lacking) return Utf8InCodePage(text, path);
  const bool mayBeCodePage = !WhyNotCodePageText(text);
  if (mayBeCodePage && CodePageTextPassingForUtf8(text, *chars))
    return {true, std::string(bytes), {}};
  // Both readings are possible; the UTF-8 one is told, with a word for the
  // author of a Windows-1250 file that was taken for UTF-8.
  QaFileText refused = Utf8InCodePage(text, path);
  if (mayBeCodePage) refused.why += " Jeśli plik zapisano w Windows-1250, zapisz go w UTF-8.";
  return refused;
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
