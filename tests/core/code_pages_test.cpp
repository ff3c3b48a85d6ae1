#include "core/logic/code_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zv {
namespace {

TEST(CodePages, Utf8IsDecodedOnlyWhenWellFormed) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::u32string> chars;
  };
  const Case cases[] = {
      {"ascii", "Ala", U"Ala"},
      {"two, three and four bytes", "\xC5\x82\xE2\x80\x9E\xF0\x9F\x98\x80", U"\u0142\u201E\U0001F600"},
      {"empty", "", U""},
      {"a lone continuation byte", "a\x80", std::nullopt},
      {"a lead byte at the end", "a\xC5", std::nullopt},
      {"a lead byte before ascii", "\xEA z", std::nullopt},
      {"an overlong slash", "\xC0\xAF", std::nullopt},
      {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt},
      {"a surrogate", "\xED\xA0\x80", std::nullopt},
      {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.chars) << c.name;
}

TEST(CodePages, CharactersToBytesAndBack) {
  // "Zażółć gęślą jaźń" and the marks Polish text uses, in Windows-1250.
  const std::u32string polish = U"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 \u201Eok\u201D \u2013";
  const std::string bytes = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \x84ok\x94 \x96";
  EXPECT_EQ(ToCodePageBytes(polish, kWindows1250), bytes);
  std::string utf8;
  for (char32_t c : polish) AppendUtf8(c, utf8);
  EXPECT_EQ(FromCodePageBytes(bytes, kWindows1250), utf8);

  // Each page holds its own letters only.
  EXPECT_EQ(CodePageByte(U'\u00E9', kWindows1252), '\xE9');
  EXPECT_EQ(CodePageByte(U'\u0142', kWindows1252), std::nullopt);
  EXPECT_EQ(CodePageByte(U'\u00E8', kWindows1250), std::nullopt);
  EXPECT_EQ(CodePageByte(U'\u0416', kWindows1250), std::nullopt);
  EXPECT_EQ(ToCodePageBytes(U"\u0416", kWindows1250), std::nullopt);
  // Bytes a page leaves undefined, and a page that is not known.
  EXPECT_EQ(FromCodePageBytes("\x81", kWindows1250), std::nullopt);
  EXPECT_EQ(CodePageByte(U'a', 1251), std::nullopt);
}

// Every character of a page goes back to its own byte, and no other
// character beyond ASCII has one.
TEST(CodePages, EveryCharacterOfAPageHasItsByte) {
  for (const int page : {kWindows1250, kWindows1252}) {
    int held = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const std::optional<std::string> utf8 = FromCodePageBytes(byte, page);
      if (!utf8) continue;
      const std::optional<std::u32string> c = DecodeUtf8(*utf8);
      ASSERT_TRUE(c && c->size() == 1) << page << " " << b;
      EXPECT_EQ(CodePageByte((*c)[0], page), byte[0]) << page << " " << b;
      ++held;
    }
    int characters = 0;
    for (char32_t c = 0x80; c < 0x30000; ++c) characters += CodePageByte(c, page).has_value();
    EXPECT_EQ(characters, held) << page;
  }
}

// The first character of UTF-8 text and its length, for a reader that goes
// through bytes of which only a part may be UTF-8.
TEST(CodePages, OneUtf8CharacterAtATime) {
  struct Case {
    std::string bytes;
    std::optional<char32_t> c;
    size_t length;
  };
  const Case cases[] = {
      {"a\xC5", U'a', 1},
      {"\xC5\x82x", U'\u0142', 2},
      {"\xE2\x80\x9E", U'\u201E', 3},
      {"\xF0\x9F\x9A\x9C!", U'\U0001F69C', 4},
      {"\xC5", std::nullopt, 0},
      {"\xC5x", std::nullopt, 0},
      {"\x82", std::nullopt, 0},
      {"\xE0\x80\xAF", std::nullopt, 0},
      {"", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    size_t length = 99;
    EXPECT_EQ(DecodeUtf8Char(c.bytes, length), c.c) << c.bytes;
    EXPECT_EQ(length, c.length) << c.bytes;
  }
}

// Every byte of both pages: Polish letters such as Ó Ł Ż and ó ł ż have their
// case, signs such as † ’ ± ¨ µ × are no letters.
TEST(CodePages, LettersAndTheirCase) {
  struct Page {
    int codePage;
    std::string capitals, smalls;  // beyond ASCII
  };
  const std::string latin1Capitals = [] {
    std::string s;
    for (int b = 0xC0; b <= 0xDE; ++b)
      if (b != 0xD7) s += static_cast<char>(b);
    return s;
  }();
  const std::string latin1Smalls = [] {
    std::string s;
    for (int b = 0xDF; b <= 0xFE; ++b)
      if (b != 0xF7) s += static_cast<char>(b);
    return s;
  }();
  const Page pages[] = {
      {kWindows1250, "\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC" + latin1Capitals,
       "\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBE\xBF" + latin1Smalls},
      {kWindows1252, "\x8A\x8C\x8E\x9F" + latin1Capitals, "\x9A\x9C\x9E" + latin1Smalls + "\xFF"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.codePage);
    for (int b = 0; b <= 0xFF; ++b) {
      SCOPED_TRACE(b);
      const char byte = static_cast<char>(b);
      const bool ascii = b < 0x80;
      LetterCase expected = LetterCase::None;
      if ((ascii && b >= 'A' && b <= 'Z') || (!ascii && page.capitals.find(byte) != std::string::npos))
        expected = LetterCase::Capital;
      if ((ascii && b >= 'a' && b <= 'z') || (!ascii && page.smalls.find(byte) != std::string::npos))
        expected = LetterCase::Small;
      EXPECT_EQ(CaseOfLetter(byte, page.codePage), expected);
    }
  }
  EXPECT_EQ(CaseOfLetter('\xD3', 1251), LetterCase::None);
}

}  // namespace
}  // namespace zv
