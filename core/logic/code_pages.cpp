/*
 * Converts text between UTF-8 and two single-byte Windows code pages, and tells the case of a code
 * page letter. Each page is one table from byte to character; the reverse tables are built from it
 * at compile time, so the two directions can't drift apart. Decoding goes through char32_t values,
 * which are then looked up in a reverse table, while the way back encodes each table entry as
 * UTF-8. The conversions are all or nothing: one character that doesn't fit gives an empty
 * optional and no partial text.
 */
#include "core/logic/code_pages.h"

#include <array>

namespace zv {
namespace {

using CodePageTable = std::array<char16_t, 128>;

// The characters of the bytes 0x80 to 0xFF; 0 where the code page leaves the
// byte undefined.
constexpr CodePageTable kTable1250 = {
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

// From 0xA0 on, each byte equals its code point; only the first four rows differ from Latin-1.
constexpr CodePageTable kTable1252 = {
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

// The null result for any other page is what the callers test, so a new page needs a case here and
// also a reverse table in CodePageByte.
const CodePageTable* TableOf(int codePage) {
  switch (codePage) {
    case kWindows1250: return &kTable1250;
    case kWindows1252: return &kTable1252;
    default: return nullptr;
  }
}

// The byte of each character a page holds beyond ASCII, found at once rather
// than by a search of the page (an import converts every character of a
// file); 0 where the page has no byte for the character. Both pages end below
// U+2200 (their last is "™", U+2122).
constexpr char32_t kLastMapped = 0x2200;
using ReverseTable = std::array<unsigned char, kLastMapped>;

// Writes each byte at the index of its character: entry 0x23 of the 1250 table is U+0141, so
// reverse[0x141] becomes 0xA3. Undefined entries are skipped, and as a stored byte is at least
// 0x80, a 0 can only mean that there is none. Every table entry must stay below kLastMapped, or
// the index would leave the array.
constexpr ReverseTable ReverseOf(const CodePageTable& table) {
  ReverseTable reverse{};
  for (size_t at = 0; at < table.size(); ++at)
    if (table[at] != 0) reverse[table[at]] = static_cast<unsigned char>(0x80 + at);
  return reverse;
}

constexpr ReverseTable kReverse1250 = ReverseOf(kTable1250);
constexpr ReverseTable kReverse1252 = ReverseOf(kTable1252);

}  // namespace

// The lead byte gives the number of continuation bytes and the top bits; each continuation byte
// then adds six bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC, with length 3. The length is
// set only at the very end, so each failing return leaves it 0.
std::optional<char32_t> DecodeUtf8Char(std::string_view text, size_t& length) {
  length = 0;
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // The range starts at C2 because C0 and C1 could only begin overlong forms. That is why the
    // overlong test further down needs no case for two bytes.
    extra = 1, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Must come before the loop, which reads text[1] to text[extra] without checking the size again.
  if (extra >= text.size() && extra > 0) return std::nullopt;
  for (size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
  // These can be tested only on the finished value: a lead byte of F4, for example, can still lead
  // past U+10FFFF.
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  length = 1 + extra;
  return c;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  // A character takes at least one byte, so the byte count is an upper bound for the characters.
  out.reserve(text.size());
  size_t length = 0;
  for (size_t i = 0; i < text.size(); i += length) {
    // A decoded character sets length to 1 or more, so the loop always moves on; a failure returns
    // before the step is made.
    const std::optional<char32_t> c = DecodeUtf8Char(text.substr(i), length);
    if (!c) return std::nullopt;
    out.push_back(*c);
  }
  return out;
}

// Picks the shortest form by the size of c: U+0141 becomes C5 81. The value is not checked, so
// callers must pass a real character, neither a surrogate nor one past U+10FFFF.
void AppendUtf8(char32_t c, std::string& out) {
  char bytes[4];
  size_t length = 0;
  if (c < 0x80) {
    bytes[length++] = static_cast<char>(c);
  } else if (c < 0x800) {
    bytes[length++] = static_cast<char>(0xC0 | (c >> 6));
    bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes[length++] = static_cast<char>(0xE0 | (c >> 12));
    bytes[length++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes[length++] = static_cast<char>(0xF0 | (c >> 18));
    bytes[length++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  out.append(bytes, length);
}

std::optional<char> CodePageByte(char32_t c, int codePage) {
  const ReverseTable* reverse = codePage == kWindows1250   ? &kReverse1250
                                : codePage == kWindows1252 ? &kReverse1252
                                                           : nullptr;
  // Tested before the ASCII shortcut, so an unsupported page gives nothing even for a plain
  // letter.
  if (reverse == nullptr) return std::nullopt;
  if (c < 0x80) return static_cast<char>(c);
  // The range test has to stand first, since it guards the index into the reverse table.
  if (c >= kLastMapped || (*reverse)[c] == 0) return std::nullopt;
  return static_cast<char>((*reverse)[c]);
}

// The page is looked at only per character, so empty text gives an empty result for any page
// number, whereas FromCodePageBytes refuses an unsupported page at once.
std::optional<std::string> ToCodePageBytes(std::u32string_view text, int codePage) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t c : text) {
    const std::optional<char> b = CodePageByte(c, codePage);
    if (!b) return std::nullopt;
    bytes += *b;
  }
  return bytes;
}

std::optional<std::string> FromCodePageBytes(std::string_view bytes, int codePage) {
  const CodePageTable* table = TableOf(codePage);
  if (table == nullptr) return std::nullopt;
  std::string text;
  for (char b : bytes) {
    // char may be signed, and a negative value would pass as ASCII and spoil the table index.
    const auto c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      text += b;
      continue;
    }
    if ((*table)[c - 0x80] == 0) return std::nullopt;
    AppendUtf8((*table)[c - 0x80], text);
  }
  return text;
}

// ASCII letters are settled before the table is fetched, so they get their case even for an
// unsupported page. Other bytes are judged by the code point the page gives them; an undefined
// byte yields 0, which falls in neither letter range and ends as None.
LetterCase CaseOfLetter(char byte, int codePage) {
  const auto b = static_cast<unsigned char>(byte);
  if (b >= 'A' && b <= 'Z') return LetterCase::Capital;
  if (b >= 'a' && b <= 'z') return LetterCase::Small;
  const CodePageTable* table = TableOf(codePage);
  if (b < 0x80 || table == nullptr) return LetterCase::None;
  const char32_t c = (*table)[b - 0x80];
  // Latin-1's letters: capitals up to Þ, small letters from ß; × and ÷ are
  // signs.
  if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7)
    return c < 0xDF ? LetterCase::Capital : LetterCase::Small;
  // Latin Extended-A pairs a capital with the small letter after it, from an
  // even code point, but from an odd one in Ĺ..ň and Ź..ž (ĸ and ŉ stand
  // alone and are in neither page).
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // Ą (0x104) is even and outside the odd ranges, so it is a capital; Ł (0x141) is odd but
    // inside 0x139 to 0x148, so it is a capital too, and ł (0x142) is small.
    return ((c % 2 == 0) != oddPairs) ? LetterCase::Capital : LetterCase::Small;
  }
  return LetterCase::None;
}

}  // namespace zv
