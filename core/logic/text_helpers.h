// The small text helpers with which every loader and writer cuts its lines
// apart. Texts are bytes (Windows-1250 or the base's code page); positions
// are 1-based.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Raised by ToInt for text that is no whole number.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error("'" + text + "' is not a valid integer value") {}
};

// Removes blanks and control characters (bytes up to 0x20) at both ends.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

// Letter case of A-Z only, as the programs fold it.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// Position of searched in text at or after start; -1 when absent or when an
// argument is unusable (empty text or searched, start < 1 or past the end).
int PosFrom(int start, std::string_view text, std::string_view searched);

// The trimmed text as a decimal integer: at most one sign ("+" or "-") and
// then digits only, within the range of int; empty text is 0.
// Throws ConversionError on any other text.
int ToInt(std::string_view text);
// The same without throwing: false for text that is no number.
bool TryToInt(std::string_view text, int& value);

// The number with "0" put in front until it has at least width characters.
std::string ZeroPad(int width, int number);

// Whether the text holds a CR or LF (which would end a line of a file).
bool HasLineEnd(std::string_view text);

// Mode 1: every "=" becomes "#"; any other mode: every "#" becomes "=".
std::string SwapSeparators(std::string_view text, int mode);

// Field n (n >= 2) of an "="-separated line: the text between the (n-1)-th
// and the n-th "=", found by chaining PosFrom; empty when the closing "=" is
// missing. Not trimmed.
std::string FieldOf(std::string_view line, int n);

// Splitting a text into tokens for the example-sentence mark-up: words, one
// blank for each run of blanks, and the separators "%", ",", "<", ">", "@"
// and "^" one at a time.
class Tokenizer {
 public:
  void StartTokens(std::string_view text);
  // The next token; the empty text when none is left.
  std::string NextToken();

  const std::string& TokenText() const { return text_; }
  int TokenPos() const { return pos_; }

 private:
  std::string text_;
  int pos_ = 1;
};

// The tokenizer shared by the programs' windows.
extern Tokenizer Tokens;
inline void StartTokens(std::string_view text) { Tokens.StartTokens(text); }
inline std::string NextToken() { return Tokens.NextToken(); }

// Opens the file, reads one character and closes it (the file's access time
// is touched); nothing for an empty path or a missing file.
void TouchFile(std::string_view path);

// Walks the lines of a file's bytes without copying them: CR LF, LF and a lone
// CR each end a line, and a last line without its end counts too (the lines
// SplitLines gives).
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}
  // The next line; false when none is left.
  bool Next(std::string_view& line);
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Field n (n >= 2) of an "="-separated line as a view into it, as FieldOf.
std::string_view FieldView(std::string_view line, int n);
// The text before the first "="; empty when the line has none.
std::string_view FirstFieldView(std::string_view line);

// Lines of a text file's bytes; CR LF, LF and a lone CR all end a line, and a
// last line without its end counts too.
std::vector<std::string> SplitLines(std::string_view bytes);

}  // namespace zv
