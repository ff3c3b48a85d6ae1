// The entry line: one word, sentence or question-and-answer item per line of
// an entry file.
//
//   columns 1-2   thematic group number
//   column  4     origin digit (blank: 0)
//   columns 5-9   Id
//   column  11    level digit (0 or blank: 2)
//   column  12    class digit (0: 4)
//   column  14 .. foreign text, ended by a blank and the first "="
//   then fields 2 to 10, each closed by "=": meaning, plural (or the
//   translation or answer), synonyms, comment, recording, second recording,
//   hint (or the wrong options of a sentence-choice question), kind code,
//   second translation.
//
// The line of the earlier edition (read by the import only) has the same
// columns and fields 2 to 8; its level and class are taken as they stand, and
// its field 9 is "s" for a question-and-answer item with a spoken answer.
//
// Texts are the bytes of the file; nothing here converts code pages.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

struct TWordBase;

enum class EntryLineFormat {
  Current,  // the line the trainer reads and writes
  Old,      // the line of the earlier edition (import)
};

// Columns and fields of one line, as views into the line.
struct EntryLineParts {
  int group = 0;
  unsigned char origin = 0;
  int id = 0;
  int level = 0;
  int wordClass = 0;
  std::string_view foreign;
  // field[n] for n = 2..10, trimmed; a field without its closing "=" is empty.
  std::array<std::string_view, 11> field{};
  // Kind and the question-with-spoken-answer flag from the kind code.
  int kind = 1;
  int qsFlag = 0;
};

// Cuts a trimmed line of at least 8 characters into its parts. Returns nullptr
// when it could be read, else a short Polish reason (UTF-8) why not: a group,
// origin, Id, level or class that is no number, a line too short for its class
// column, or a numbered recording (origins 0 and 2) that is no number. A
// numbered recording of 0 (or empty) is given as the empty text.
const char* ParseEntryLine(std::string_view line, EntryLineFormat format, EntryLineParts& parts);

// Parses the line into the slot of the base; the slot is changed only when the
// line could be read. Fields that loading clears (search text, user comment,
// kind mark; for the older line also the translations and the game mark) are
// cleared; the current line sets every field of the slot (the game mark and
// the correction emptied), so that a slot of an earlier load is read over
// without emptying it first. Returns nullptr or the reason as ParseEntryLine.
const char* ReadEntryLine(std::string_view line, EntryLineFormat format, TWordBase& base, int slot);

// The line written for a user entry (origin 1) of the slot, without line end;
// kinds other than 2 and 3 are written as words.
std::string WriteEntryLine(const TWordBase& base, int slot);
void AppendEntryLine(std::string& out, const TWordBase& base, int slot);

// The scrambling of the two built-in scrambled entry files. A scrambled line is
// a head of kHead characters, pairs of a flag character and a data character,
// and a tail of kTail characters. A pair whose flag is kPlainFlag carries its
// data character as it is; any other flag means the data character's code was
// raised by kOffset (modulo 256).
struct ScrambleFormat {
  static constexpr size_t kHead = 3;
  static constexpr size_t kTail = 2;
  static constexpr char kPlainFlag = '~';
  static constexpr unsigned char kOffset = 23;
};

// The plain entry line of a (trimmed) scrambled line; the empty text for a
// blank line or one too short for its head and tail. A last unpaired
// character is ignored.
std::string DescrambleLine(std::string_view line);
// The same into a buffer that is reused from line to line.
void DescrambleLineInto(std::string_view line, std::string& plain);

// The scrambled form of a plain line: deterministic, both kinds of pair in
// turn, never beginning or ending with a blank and never holding CR or LF, so
// that trimming and line splitting leave it intact.
std::string ScrambleLine(std::string_view plain);


}  // namespace zv
