#include "core/logic/entry_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

constexpr size_t kFieldCount = 10;  // fields 2..10 follow the foreign text

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// TrimView of the bytes from b up to e, inlined for the many short fields
// of a line.
inline std::string_view Trimmed(const char* b, const char* e) {
  while (b < e && IsBlank(*b)) ++b;
  while (e > b && IsBlank(e[-1])) --e;
  return {b, static_cast<size_t>(e - b)};
}

// TryToInt with a quick way for plain digits, the usual case.
inline bool Number(std::string_view text, int& value) {
  if (!text.empty() && text.size() <= 9) {
    int v = 0;
    size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) {
      value = v;
      return true;
    }
  }
  return TryToInt(text, value);
}

// ZeroPad without a temporary string.
void AppendPadded(std::string& out, int width, int number) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, number);
  const int len = static_cast<int>(res.ptr - buf);
  if (len < width) out.append(static_cast<size_t>(width - len), '0');
  out.append(buf, res.ptr);
}

void AppendNumber(std::string& out, int number) { AppendPadded(out, 0, number); }

}  // namespace

const char* ParseEntryLine(std::string_view line, EntryLineFormat format, EntryLineParts& p) {
  const bool old = format == EntryLineFormat::Old;
  if (line.size() < 12) return "linia za krótka, brak kolumny klasy";

  if (!Number(line.substr(0, 2), p.group)) return "numer grupy nie jest liczbą";

  const char origin = line[3];
  if (IsBlank(origin)) p.origin = 0;
  else if (IsDigit(origin)) p.origin = static_cast<unsigned char>(origin - '0');
  else return "znak pochodzenia nie jest cyfrą";

  if (!Number(line.substr(4, 5), p.id)) return "kod wpisu nie jest liczbą";

  const char level = line[10];
  if (IsDigit(level)) p.level = level - '0';
  else if (!old && IsBlank(level)) p.level = 0;
  else return "poziom nie jest cyfrą";
  if (!old && p.level == 0) p.level = 2;

  const char wordClass = line[11];
  if (!IsDigit(wordClass)) return "klasa nie jest cyfrą";
  p.wordClass = wordClass - '0';
  if (!old && p.wordClass == 0) p.wordClass = 4;

  // The separators: eq[k] is the index of the k-th "=" (k = 1..10).
  size_t eq[kFieldCount + 1];
  size_t found = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixty-four bytes at a time: a mask of the "=" among them, made sixteen
  // bytes at a time; the last sixteen bytes of the line are read once more
  // for its end, those already seen dropped.
  if (line.size() >= 16) {
    const __m128i separator = _mm_set1_epi8('=');
    auto separators = [&](size_t from) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + from));
      return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separator))));
    };
    const size_t size = line.size();
    for (size_t block = 0; block < size && found < kFieldCount; block += 64) {
      uint64_t mask = 0;
      for (size_t k = 0; k < 64; k += 16) {
        const size_t from = block + k;
        if (from + 16 <= size) {
          mask |= separators(from) << k;
        } else {
          if (from < size) mask |= (separators(size - 16) >> (from - (size - 16))) << k;
          break;
        }
      }
      while (mask != 0 && found < kFieldCount) {
        eq[++found] = block + static_cast<size_t>(__builtin_ctzll(mask));
        mask &= mask - 1;
      }
    }
    i = size;
  }
#endif
  for (; i < line.size() && found < kFieldCount; ++i)
    if (line[i] == '=') eq[++found] = i;

  // Columns 14 up to two before the first "=": the character just before the
  // "=" is the blank of the format.
  p.foreign = {};
  const char* const at = line.data();
  if (found >= 1 && eq[1] > 14) p.foreign = Trimmed(at + 13, at + eq[1] - 1);

  const size_t lastField = std::min(found, old ? size_t{9} : kFieldCount);
  for (size_t n = 2; n <= kFieldCount; ++n)
    p.field[n] = n <= lastField ? Trimmed(at + eq[n - 1] + 1, at + eq[n]) : std::string_view{};

  // A numbered recording (origins 0 and 2): 0 means none.
  if (p.origin == 0 || p.origin == 2) {
    int number = 0;
    if (!Number(p.field[6], number)) return "numer nagrania nie jest liczbą";
    if (number == 0) p.field[6] = {};
  }

  const std::string_view code = p.field[9];
  p.kind = 1;
  p.qsFlag = 0;
  if (old) {
    if (code == "s") {
      p.kind = 3;
      p.qsFlag = 1;
    }
  } else if (code == "z") {
    p.kind = 2;
  } else if (code == "q") {
    p.kind = 3;
  } else if (code == "qs") {
    p.kind = 3;
    p.qsFlag = 1;
  }
  return nullptr;
}

const char* ReadEntryLine(std::string_view line, EntryLineFormat format, TWordBase& b, int slot) {
  // The line is kept in the base's text store, and the slots point at its
  // fields: one copy per line.
  const size_t mark = b.Texts.size();
  char* kept = b.Texts.Extend(line.size());
  if (!kept) return "za dużo tekstu w bazie";
  std::memcpy(kept, line.data(), line.size());
  EntryLineParts p;
  if (const char* why = ParseEntryLine({kept, line.size()}, format, p)) {
    b.Texts.Truncate(mark);
    return why;
  }
  const size_t s = static_cast<size_t>(slot);
  const bool old = format == EntryLineFormat::Old;
  const std::string_view code = p.field[9];
  b.WordForeign.Refer(s, p.foreign);
  b.WordMeaning.Refer(s, p.field[2]);
  b.WordPlural.Refer(s, p.field[3]);
  b.WordSynonyms.Refer(s, p.field[4]);
  b.WordComment.Refer(s, p.field[5]);
  b.WordSound.Refer(s, p.field[6]);
  b.WordQaSound.Refer(s, p.field[7]);
  b.WordHint.Refer(s, p.field[8]);
  b.WordGroup[s] = p.group;
  b.WordOrigin[s] = p.origin;
  b.WordId[s] = p.id;
  b.WordLevel[s] = p.level;
  b.WordClass[s] = p.wordClass;
  b.WordKind[s] = p.kind;
  b.WordQsFlag[s] = p.qsFlag;
  b.WordUserComment.Clear(s);
  b.WordKindOverride[s] = 0;
  b.WordUsedInGame[s] = 0;
  if (old) {
    // The earlier edition knew no translations; its search text and choice
    // options stay as they were.
    b.WordSecondTranslation.Clear(s);
    b.WordSentenceTranslation.Clear(s);
  } else {
    b.WordSecondTranslation.Refer(s, p.field[10]);
    b.WordSentenceTranslation.Refer(s, code == "z" || code == "q" ? p.field[3] : std::string_view());
    b.WordChoiceOptions.Refer(s, code == "z" ? p.field[8] : std::string_view());
    b.WordSearchText.Clear(s);
    // The slot as a fresh one: a load reads over the slots of the last one.
    b.CorrectionText.Clear(s);
    b.CorrectionHint.Clear(s);
    b.CorrectionChanged[s] = 0;
    b.CorrectionFlags[s] = {};
  }
  return nullptr;
}

void AppendEntryLine(std::string& out, const TWordBase& b, int slot) {
  const size_t s = static_cast<size_t>(slot);
  const int kind = b.WordKind[s];
  AppendPadded(out, 2, b.WordGroup[s]);
  out += " 1";
  AppendPadded(out, 5, b.WordId[s]);
  out += ' ';
  AppendNumber(out, b.WordLevel[s]);
  AppendNumber(out, b.WordClass[s]);
  out += ' ';
  out += b.WordForeign[s];
  out += " = ";
  out += b.WordMeaning[s];
  out += " =";
  if (kind == 2 || kind == 3) {
    // A sentence or an item keeps its translation or answer in the sentence
    // translation. An item read with the code "qs", or a word turned into an
    // item by the user's kind mark, has it only in the plural field: write
    // that one then, so that saving loses nothing.
    const std::string_view translation = b.WordSentenceTranslation[s];
    out += translation.empty() ? std::string_view(b.WordPlural[s]) : translation;
  } else {
    out += b.WordPlural[s];
  }
  out += "= ";
  out += b.WordSynonyms[s];
  out += "= ";
  out += b.WordComment[s];
  out += " =";
  out += b.WordSound[s];
  out += " =";
  out += b.WordQaSound[s];
  out += " =";
  if (kind == 2) {
    out += b.WordChoiceOptions[s];
    out += "= z = ";
    out += b.WordSecondTranslation[s];
    out += " =";
  } else if (kind == 3) {
    out += b.WordHint[s];
    // "qs" keeps the item's spoken-answer flag (and its answer out of the
    // sentence translation) when it is read back.
    out += b.WordQsFlag[s] == 1 ? "= qs =" : "= q =";
    out += b.WordSecondTranslation[s];
    out += " =";
  } else {
    out += b.WordHint[s];
    out += "= n = =";
  }
}

std::string WriteEntryLine(const TWordBase& base, int slot) {
  std::string line;
  AppendEntryLine(line, base, slot);
  return line;
}

void DescrambleLineInto(std::string_view line, std::string& plain) {
  using F = ScrambleFormat;
  plain.clear();
  if (TrimView(line).empty() || line.size() <= F::kHead + F::kTail) return;
  const std::string_view body = line.substr(F::kHead, line.size() - F::kHead - F::kTail);
  const size_t n = body.size() / 2;
  plain.resize(n);
  char* out = plain.data();
  for (size_t k = 0; k < n; ++k) {
    const unsigned char data = static_cast<unsigned char>(body[2 * k + 1]);
    out[k] = static_cast<char>(body[2 * k] == F::kPlainFlag ? data : data - F::kOffset);
  }
}

std::string DescrambleLine(std::string_view line) {
  std::string plain;
  DescrambleLineInto(line, plain);
  return plain;
}

std::string ScrambleLine(std::string_view plain) {
  using F = ScrambleFormat;
  // Fillers of the head and the tail; no blanks, so trimming keeps them.
  static constexpr char kHeadFill[] = "Zv5qKw";
  static constexpr char kTailFill[] = "x9Tm";
  static_assert(F::kHead < sizeof kHeadFill && F::kTail < sizeof kTailFill);
  // Flags of raised characters: anything but the plain flag.
  static constexpr char kRaisedFlags[] = "aBcDeFgHiJ";
  static_assert(std::string_view(kRaisedFlags).find(F::kPlainFlag) == std::string_view::npos);

  std::string out(kHeadFill, F::kHead);
  out.reserve(F::kHead + 2 * plain.size() + F::kTail);
  auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  for (size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    const char raised = static_cast<char>(static_cast<unsigned char>(c) + F::kOffset);
    // Characters alternate between the two kinds of pair; a pair that would
    // hold a line end takes the other kind (c and c + offset are never both
    // line ends).
    bool raise = i % 2 == 0;
    if (raise ? isLineEnd(raised) : isLineEnd(c)) raise = !raise;
    if (raise) {
      out += kRaisedFlags[i % (sizeof kRaisedFlags - 1)];
      out += raised;
    } else {
      out += F::kPlainFlag;
      out += c;
    }
  }
  out.append(kTailFill, F::kTail);
  return out;
}


}  // namespace zv
