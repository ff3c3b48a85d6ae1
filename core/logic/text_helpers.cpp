/*
 * Cuts lines and short texts apart and turns the pieces into numbers, fields or changed copies.
 * The functions that return a view point into the caller's bytes, so the result is usable only
 * while those bytes live; Trim and FieldOf wrap them to hand out copies. Tokenizer and LineCursor
 * keep their place between calls: a tokenizer is first given its text by StartTokens and then
 * asked for one token after another, and the shared Tokens works on one text at a time.
 */
#include "core/logic/text_helpers.h"

#include <charconv>
#include <cstring>
#include <cstdio>

#include "platform/file_paths.h"

namespace zv {

Tokenizer Tokens;

std::string_view TrimView(std::string_view text) {
  // The casts matter: where char is signed, letters above 0x7F would be negative and count as
  // blanks.
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string LowerAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string UpperAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The search itself is 0-based, hence the shift by one on the way in and out: PosFrom(3, "a=b=c",
// "=") looks from index 2, finds index 3 and returns 4.
int PosFrom(int start, std::string_view text, std::string_view searched) {
  if (searched.empty() || text.empty() || start < 1 || static_cast<size_t>(start) > text.size())
    return -1;
  const size_t at = text.find(searched, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

// On false, value is left as the caller had it.
bool TryToInt(std::string_view text, int& value) {
  std::string_view t = TrimView(text);
  if (t.empty()) {
    value = 0;
    return true;
  }
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // One sign at most, and a digit right after it.
  if (t.empty() || t.front() < '0' || t.front() > '9') return false;
  // Read wider than int, so that the digits of -2147483648 fit before the sign is applied; the
  // range is checked after that.
  long long v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size()) return false;
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

int ToInt(std::string_view text) {
  int value = 0;
  if (!TryToInt(text, value)) throw ConversionError(Trim(text));
  return value;
}

std::string ZeroPad(int width, int number) {
  std::string s = std::to_string(number);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

std::string SwapSeparators(std::string_view text, int mode) {
  const char from = mode == 1 ? '=' : '#';
  const char to = mode == 1 ? '#' : '=';
  std::string s(text);
  for (char& c : s)
    if (c == from) c = to;
  return s;
}

// For "12=abc=3=", field 2 lies between the "=" at 2 and 6 and is "abc"; field 3 is "3". In
// "12=abc" field 2 is empty, since no "=" closes it.
std::string_view FieldView(std::string_view line, int n) {
  size_t prev = line.find('=');
  for (int i = 2; i < n && prev != std::string_view::npos; ++i) prev = line.find('=', prev + 1);
  if (prev == std::string_view::npos) return {};
  const size_t next = line.find('=', prev + 1);
  if (next == std::string_view::npos) return {};
  return line.substr(prev + 1, next - prev - 1);
}

std::string FieldOf(std::string_view line, int n) { return std::string(FieldView(line, n)); }

std::string_view FirstFieldView(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

namespace {
bool IsSeparator(char c) {
  return c == '%' || c == ',' || c == '<' || c == '>' || c == '@' || c == '^';
}
}  // namespace

void Tokenizer::StartTokens(std::string_view text) {
  text_ = Trim(text);
  pos_ = 1;
}

// "a  b,c" gives "a", " ", "b", "," and "c". A word has at least one character, because blanks and
// separators are handled before it, so an empty result can only mean the end.
std::string Tokenizer::NextToken() {
  const int len = static_cast<int>(text_.size());
  if (text_.empty() || pos_ > len) return {};
  const char c = text_[static_cast<size_t>(pos_ - 1)];
  if (c == ' ') {
    while (pos_ <= len && text_[static_cast<size_t>(pos_ - 1)] == ' ') ++pos_;
    return " ";
  }
  if (IsSeparator(c)) {
    ++pos_;
    return std::string(1, c);
  }
  std::string token;
  while (pos_ <= len) {
    const char d = text_[static_cast<size_t>(pos_ - 1)];
    if (d == ' ' || IsSeparator(d)) break;
    token += d;
    ++pos_;
  }
  return token;
}

void TouchFile(std::string_view path) {
  if (path.empty()) return;
  if (std::FILE* f = std::fopen(ResolvePath(path).c_str(), "rb")) {
    std::fgetc(f);
    std::fclose(f);
  }
}

bool LineCursor::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const char* data = rest_.data();
  const size_t size = rest_.size();
  // The line ends at the first LF or at a CR before it.
  const void* lf = std::memchr(data, '\n', size);
  const size_t stop = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
  // Looking for the CR only up to the LF keeps the search inside this line.
  const void* cr = std::memchr(data, '\r', stop);
  size_t i = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : stop;
  line = rest_.substr(0, i);
  // Steps over the CR of a CR LF pair, so that its LF does not give an extra empty line: "a\r\nb"
  // yields "a" and leaves "b".
  if (i < size && data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
  rest_.remove_prefix(i < size ? i + 1 : size);
  return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

bool HasLineEnd(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace zv
