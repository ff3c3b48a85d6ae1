// The question-and-answer import: a plain text file written by the user
// becomes new user entries of kind 3 in the word base.
//
// The file is text in Windows-1250, or in UTF-8 as editors of today save it
// (QaFileInCodePage), one part of an item a line:
//   "Q:" question   a new item, or a further part of the question before it
//                   when no "A:", "W:" or blank line came between them
//   "A:" answer     added to the latest item's answers
//   "W:" name       added to the latest item's recording names ("wav\" of the
//                   base directory)
// A tag stands at the very start of the line and is read with A-Z in either
// case; its value is the rest of the line, trimmed. Parts of one field are
// joined with "@"; empty parts are left out. After a tag is taken off, the
// rest is tested for the next tag in the order Q, A, W, so "Q:A:x" gives the
// question "A:x" and the answer "x". Other lines are ignored. The first line
// must be a "Q:" line.
//
// An item is left out, and reported with the line of its first "Q:", when its
// question is empty, when a value holds "=" (the separator of the entry line)
// or a line end, or when a recording name holds "/", "\" or "..". The import
// stops, keeping the entries it made, when the base is full or the next Id
// lies outside the range of new Ids.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;

// One item of the file, before it is checked.
struct QaItem {
  int line = 0;           // line of its first "Q:" (1-based)
  std::string question;   // parts joined with "@"
  std::string answers;    // "" when none
  std::string sounds;     // "" when none
};

struct QaParseResult {
  std::vector<QaItem> items;
  // The file does not begin with a "Q:" line (a blank or untagged first line
  // included); items is then empty. An empty file is no error.
  bool firstLineNotQuestion = false;
};

// A chosen file's bytes as the text of the base: Windows-1250, the code page
// of the foreign and the Polish texts of the English and German bases, the
// only ones that offer the import. A file is never taken garbled: what is
// taken is what its author wrote, and a file whose code page cannot be told
// is refused, naming the line and the character.
//   - With the UTF-8 byte order mark: UTF-8, converted when the code page
//     holds every character.
//   - ASCII: taken as it is.
//   - Without the mark, and not UTF-8: Windows-1250, taken byte for byte,
//     unless it is plainly not that either: a byte the code page leaves
//     undefined (text in another code page), ˇ ± ¦ ¶ or ¬ beside a letter
//     (ISO-8859-2, whose Ą ą Ś ś Ź they are), or a character written in UTF-8
//     such as "ó", "£" or "–" (a file joined from UTF-8 and Windows-1250
//     text).
//   - Without the mark, UTF-8, and the code page holds every character:
//     converted ("stół", "Mädchen", "kůň", "– „” …").
//   - Without the mark, UTF-8, and the code page lacks a character: either
//     UTF-8 the base cannot hold ("pound (£)", "я", "期"), refused, or
//     Windows-1250 in capitals that passes for UTF-8 ("STÓŁ" is D3 A3, U+04E3
//     in UTF-8), taken byte for byte. It is the latter only when every byte
//     that begins a UTF-8 sequence is one of Ć Ę Ń Ó ć ę ń ó, each run of
//     characters the code page lacks follows a Latin letter of the same
//     word in the UTF-8 reading, and each word keeps one case in the code
//     page's ("STÓŁ", "KOŃ…", "gęś…"); see qa_import.cpp.
// Also refused: a file holding a NUL byte (not text: a recording, a picture,
// UTF-16 text); a file that begins with the byte order mark and is not UTF-8
// after it.
struct QaFileText {
  bool ok = false;
  std::string bytes;  // the text in Windows-1250 when ok
  std::string why;    // the refusal when not ok
};
QaFileText QaFileInCodePage(std::string_view fileBytes, const std::string& path);

// Cuts a file's bytes into items (CR LF, LF and CR end lines).
QaParseResult ParseQaFile(std::string_view bytes);

// Why the item cannot become an entry (a UTF-8 reason), or nullptr.
const char* QaItemRefusal(const QaItem& item);

struct QaImportProblem {
  int line = 0;
  std::string reason;  // UTF-8
};

struct QaImportResult {
  int created = 0;                         // entries added
  std::vector<QaImportProblem> refused;    // items left out, in file order
  bool stopped = false;                    // base full or no Id left; the rest not read
};

// Adds the items of the file at path to the base as user entries of kind 3:
// Id firstId + (entries made before it in this import), origin 1, class 4,
// level 1, group 0, everything else empty. New Ids must lie below lastId and
// at most 99999. The Id index is rebuilt when entries were added.
//
// Messages (to TellUser): "Plik nie istnieje!" for a missing file (or an empty
// path, or a directory), the reason when the file cannot be read or its text
// cannot be stored (QaFileInCodePage; nothing is imported then), "Błąd w
// pliku QA. Pierwszy wiersz musi zawierać pytanie!", "Brak miejsca
// (maksymalna liczba jednostek to 20000)!" when the base is full, a message
// when the Ids run out, and one message listing the items left out.
QaImportResult ImportQAFile(TWordBase& base, int firstId, int lastId, const std::string& path);
// WordBase, up to BaseParams.NewIdLast; the number of entries created.
int ImportQAFile(int firstId, const std::string& path);

// "Zaimportowano: " + n + " jednostek!"
std::string QaImportReport(int created);

// The browser's import once the file was chosen: NextFreeId recomputed, the
// file imported from it, and the report told after the import's own
// messages. The number of entries created: when it is above 0 the base is
// modified and the user entry file is to be written when the browser closes.
// NextFreeId is not advanced.
int RunQAImport(const std::string& chosenFile);

}  // namespace zv
