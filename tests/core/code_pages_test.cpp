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

}  // namespace
}  // namespace zv
