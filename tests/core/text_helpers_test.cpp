/*
 * Pins down small text functions with inputs and exact results: searching, fields, numbers,
 * tokens, trimming, case and lines, then a file helper and the lookup from id to slot. Text
 * positions count from 1. The tokenizer keeps its place between calls, so StartTokens has to come
 * before NextToken, and an empty token marks the end.
 */
#include "core/logic/text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/logic/id_index.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// The result counts from the beginning of the text, not from start: "bc" searched in "abcabc" from
// 3 is found at 5. A start below 1 gives -1, and so does an empty text or an empty searched
// string.
TEST(TextHelpersTest, PosFrom) {
  struct Case {
    int start;
    const char* text;
    const char* searched;
    int expected;
  } cases[] = {
      {0, "a=b", "=", -1}, {1, "a=b", "=", 2},  {2, "a=b", "=", 2}, {3, "a=b", "=", -1},
      {4, "a=b", "=", -1}, {1, "", "=", -1},    {1, "a=b", "", -1}, {-5, "a=b", "=", -1},
      {3, "a=b=c", "=", 4}, {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PosFrom(c.start, c.text, c.searched), c.expected)
        << c.start << " '" << c.text << "' '" << c.searched << "'";
}

TEST(TextHelpersTest, ChainedFieldsEndAtTheFirstMissingSeparator) {
  // Field n lies between separators n-1 and n. The line has four "=", so field 4 is the blank
  // between the last two and field 5 has nothing to close it.
  const std::string line = "der Hund = pies = die Hunde = =";
  EXPECT_EQ(FieldOf(line, 2), " pies ");
  EXPECT_EQ(FieldOf(line, 3), " die Hunde ");
  EXPECT_EQ(FieldOf(line, 4), " ");
  EXPECT_EQ(FieldOf(line, 5), "");  // no closing "="
  EXPECT_EQ(FieldOf(line, 9), "");
  EXPECT_EQ(FieldOf("no separators", 2), "");
}

TEST(TextHelpersTest, ToInt) {
  EXPECT_EQ(ToInt(""), 0);
  EXPECT_EQ(ToInt("   "), 0);
  EXPECT_EQ(ToInt("  42  "), 42);
  EXPECT_EQ(ToInt("-7"), -7);
  EXPECT_EQ(ToInt("+7"), 7);
  EXPECT_EQ(ToInt("00012"), 12);
  EXPECT_EQ(ToInt("2147483647"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
  // wider type.
  EXPECT_EQ(ToInt("-2147483648"), -2147483647 - 1);
  // One sign at most, right before the digits; nothing past the range of int.
  for (const char* bad : {"4x", "x", "-", "1 2", "99999999999", "1.5", "--5", "+-5", "-+5", "++5",
                          "- 5", "--9223372036854775808", "-9223372036854775808",
                          "2147483648", "-2147483649", "5-", " + 5"}) {
    EXPECT_THROW(ToInt(bad), ConversionError) << bad;
    int v = 123;
    EXPECT_FALSE(TryToInt(bad, v)) << bad;
  }
}

TEST(TextHelpersTest, ZeroPadAndSwapSeparators) {
  EXPECT_EQ(ZeroPad(5, 123), "00123");
  EXPECT_EQ(ZeroPad(2, 123), "123");
  EXPECT_EQ(ZeroPad(1, 7), "7");
  EXPECT_EQ(ZeroPad(0, 0), "0");
  // Mode 1 turns "=" into "#", modes 0 and 2 turn "#" into "=". A "#" present before mode 1 cannot
  // be told from a swapped one afterwards.
  EXPECT_EQ(SwapSeparators("a=b=", 1), "a#b#");
  EXPECT_EQ(SwapSeparators("a#b", 2), "a=b");
  EXPECT_EQ(SwapSeparators("a#b", 0), "a=b");
  EXPECT_EQ(SwapSeparators("plain", 1), "plain");
  EXPECT_EQ(SwapSeparators("a=b#c", 1), "a#b#c");
}

std::vector<std::string> AllTokens(const std::string& text) {
  Tokenizer t;
  t.StartTokens(text);
  std::vector<std::string> out;
  for (std::string tok = t.NextToken(); !tok.empty(); tok = t.NextToken()) out.push_back(tok);
  // Once empty it stays empty.
  EXPECT_EQ(t.NextToken(), "");
  return out;
}

TEST(TextHelpersTest, Tokens) {
  using V = std::vector<std::string>;
  EXPECT_EQ(AllTokens("Ala ma <kota>."), (V{"Ala", " ", "ma", " ", "<", "kota", ">", "."}));
  EXPECT_EQ(AllTokens("x,,y"), (V{"x", ",", ",", "y"}));
  // A run of spaces between words is one token; spaces at either end give none.
  EXPECT_EQ(AllTokens("a    b"), (V{"a", " ", "b"}));
  EXPECT_EQ(AllTokens("  @a^b%  "), (V{"@", "a", "^", "b", "%"}));
  EXPECT_EQ(AllTokens(""), V{});
  EXPECT_EQ(AllTokens("   "), V{});
  // The shared tokenizer.
  StartTokens("<b> x");
  EXPECT_EQ(NextToken(), "<");
  EXPECT_EQ(NextToken(), "b");
}

TEST(TextHelpersTest, TrimAndCase) {
  EXPECT_EQ(Trim(" \t\r\nabc \x01"), "abc");
  EXPECT_EQ(Trim("  "), "");
  // Bytes above 0x7f are letters of the code page, not blanks.
  EXPECT_EQ(Trim("\xb9 "), "\xb9");
  EXPECT_EQ(LowerAscii("AbC\xA5"), "abc\xA5");  // A-Z only
  EXPECT_EQ(UpperAscii("aBc\xb9"), "ABC\xb9");
}

TEST(TextHelpersTest, SplitLines) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  // A line end closes a line and does not open another, so two of them after "a" make two lines,
  // not three.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
  EXPECT_EQ(SplitLines(""), V{});
}

TEST(TextHelpersTest, TouchFileReadsWithoutChangingAndIgnoresWhatIsMissing) {
  test::TempDir dir;
  const std::string path = dir.Write("a.txt", "abc");
  TouchFile(path);
  TouchFile("");
  TouchFile(dir / "missing.txt");
  TouchFile(dir.Path());  // a directory
  EXPECT_EQ(test::TempDir::Read(path), "abc");
}

TEST(IdIndexTest, LowestSlotWins) {
  std::vector<int> ids(11, 0);
  ids[5] = 77;
  ids[9] = 77;
  ids[3] = 12;
  ids[10] = 99;
  IdIndex index;
  EXPECT_EQ(index.IndexOfId(77), -1);  // nothing loaded
  index.Rebuild(ids, 9);               // slot 10 is past the count
  EXPECT_EQ(index.IndexOfId(77), 5);
  EXPECT_EQ(index.IndexOfId(12), 3);
  EXPECT_EQ(index.IndexOfId(99), -1);
  // 5 is a slot that holds an id, not an id itself.
  EXPECT_EQ(index.IndexOfId(5), -1);
  index.Rebuild(ids, 0);
  EXPECT_EQ(index.IndexOfId(77), -1);
  index.Rebuild(ids, 500);  // a count past the table is cut to it
  EXPECT_EQ(index.IndexOfId(99), 10);
}

}  // namespace
}  // namespace zv
