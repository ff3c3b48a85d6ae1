// The readable source of a crossword file: the demo's crosswords are kept in
// this form and the build writes their ".fc3" records from it (the tool in
// assets/crosswordgen), so a crossword is edited as text and never as bytes.
//
// The source is UTF-8 text, one crossword line a line, in the order of the
// crossword, five fields separated by "|":
//   answer | key cell | X | Y | clue
// Lines that start with "#" are comments; blank lines are skipped; blanks
// around a field are not part of it. The answer goes into the record in the
// Western code page (1252), the clue in the Polish one (1250), as the crossword
// window shows them. The number of lines is the crossword's Count.
//
// A source is refused with a message naming the file and the line when it
// has no line or more than 15, a line has not five fields, a text is not
// UTF-8 or holds a character its code page lacks, an answer is empty, longer
// than 15 characters or holds a character the learner cannot type into a
// cell as it stands (a small letter, a blank, a digit: the line could never
// be solved), a clue is longer than 30 characters, or a number is not a whole
// number (the key cell must lie in its answer, the X on the window, and the
// line laid out from it and line 1's Y, its number included, on the window
// whole).
#pragma once

#include <string>
#include <string_view>

#include "presentations/logic/crossword.h"

namespace zv {

struct TCrosswordSourceResult {
  bool Ok = true;
  std::string Message;  // UTF-8; empty when Ok
};

// Reads a source; file names it in the message. The crossword is left as it
// was unless the result is Ok; the slots past the last line are empty.
TCrosswordSourceResult ParseCrosswordSource(std::string_view text, const std::string& file,
                                            TCrosswordFile& crossword);

// The source of a crossword's lines in use; for a crossword within the rules
// above it reads back to the same record (the slots past Count and the bytes
// the program does not read are zeros in the record). Refused (with the reason) when a text cannot be written in a
// source: a byte its code page leaves undefined, a "|", a line end, or blanks
// at its ends.
TCrosswordSourceResult CrosswordSourceText(const TCrosswordFile& crossword, std::string& text);

}  // namespace zv
