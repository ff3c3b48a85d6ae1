#include "lessons/logic/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/logic/text_helpers.h"

namespace zv {
namespace {

using Tokens_ = std::vector<std::string>;

// Every byte 8 pixels wide.
int Width8(std::string_view text) { return 8 * static_cast<int>(text.size()); }
const TTextMeasure kMeasure = Width8;

// The question box 100 pixels wide leaves 96 (twelve bytes) for a line.
constexpr int kQuestionWidth = 100;
constexpr int kLine = 20;

std::vector<TPlacedText> PaintQuestion(std::string_view text, bool highlight) {
  return LayoutQuestionText(TokenizeQuestionText(text), highlight, kQuestionWidth, kLine, kMeasure);
}
int CountLines(std::string_view text, bool highlight) {
  return MeasureQuestionLines(TokenizeQuestionText(text), highlight, kQuestionWidth, kMeasure);
}

// ---------------------------------------------------------------------------
// Tokens of the question and the gap sentence

TEST(TextLayoutTokens, SplitsWordsAndSeparatorsAndDropsBlanks) {
  const Tokens_ expected = {"Ala", "ma", "<", "kota", ">", ",", "psa.", "@", "50", "%", "x", "^", "2", "!"};
  EXPECT_EQ(TokenizeQuestionText("  Ala ma   <kota>, psa.@50% x^2 !  "), expected);
  EXPECT_EQ(TokenizeGapSentence("  Ala ma   <kota>, psa.@50% x^2 !  "), expected);
  EXPECT_TRUE(TokenizeQuestionText("   ").empty());
  EXPECT_TRUE(TokenizeGapSentence("").empty());
}

TEST(TextLayoutTokens, LeavesTheWindowsTokenizerWhereItWas) {
  StartTokens("one two");
  EXPECT_EQ(NextToken(), "one");
  TokenizeQuestionText("x y z");
  TokenizeGapSentence("< a > b");
  EXPECT_EQ(NextToken(), " ");
  EXPECT_EQ(NextToken(), "two");
}

// ---------------------------------------------------------------------------
// The question text

TEST(TextLayoutQuestion, BoxTopFollowsTheLineCount) {
  // "aaaa " is 40 pixels: two to a line.
  const struct {
    const char* text;
    int lines;
    int wordTop;
  } cases[] = {
      {"aaaa", 1, 93},
      {"aaaa aaaa", 1, 93},
      {"aaaa aaaa aaaa", 2, 85},
      {"aaaa aaaa aaaa aaaa aaaa", 3, 68},
      {"aaaa aaaa aaaa aaaa aaaa aaaa aaaa", 4, 55},
      {"aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa", 6, 55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const int lines = CountLines(c.text, true);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(QuestionBoxTop(lines, true), c.wordTop);
    EXPECT_EQ(QuestionBoxTop(lines, false), 145);
  }
  EXPECT_EQ(CountLines("", true), 1);
}

TEST(TextLayoutQuestion, WordsWrapAtTheBoxWidthLessFour) {
  // Twelve bytes fill the 96 usable pixels exactly; a thirteenth wraps.
  // Twelve bytes, trailing blanks included.
  EXPECT_EQ(PaintQuestion("aaaaa aaaaa", false),
            (std::vector<TPlacedText>{{"aaaaa ", 0, 0}, {"aaaaa ", 48, 0}}));
  EXPECT_EQ(PaintQuestion("aaaaa aaaaaa b", false),
            (std::vector<TPlacedText>{{"aaaaa ", 0, 0}, {"aaaaaa ", 0, 20}, {"b ", 56, 20}}));
  EXPECT_EQ(CountLines("aaaaa aaaaa", false), 1);
  EXPECT_EQ(CountLines("aaaaa aaaaaa b", false), 2);
}

TEST(TextLayoutQuestion, PunctuationWrittenApartFollowsTheWordAndNeverWraps) {
  EXPECT_EQ(PaintQuestion("Ala , ma ; kot : pies", false),
            (std::vector<TPlacedText>{{"Ala", 0, 0},
                                      {", ", 24, 0},
                                      {"ma", 40, 0},
                                      {"; ", 56, 0},
                                      {"kot", 72, 0},
                                      {": ", 96, 0},
                                      {"pies ", 0, 20}}));
  // The comma overflows the line but stays on it.
  EXPECT_EQ(PaintQuestion("aaaaaaaaaaa ,", false),
            (std::vector<TPlacedText>{{"aaaaaaaaaaa", 0, 0}, {", ", 88, 0}}));
  EXPECT_EQ(CountLines("aaaaaaaaaaa ,", false), 1);
  EXPECT_EQ(CountLines("aaaaaaaaaaa ! b", false), 2);
}

TEST(TextLayoutQuestion, EllipsisKeepsItsBlankBeforeAFullStop) {
  EXPECT_EQ(PaintQuestion("No ... .", false),
            (std::vector<TPlacedText>{{"No ", 0, 0}, {"... ", 24, 0}, {". ", 56, 0}}));
  EXPECT_EQ(PaintQuestion("No .", false), (std::vector<TPlacedText>{{"No", 0, 0}, {". ", 16, 0}}));
}

TEST(TextLayoutQuestion, HighlightPaintsTheMarkedWordsBlueWithoutTheMarks) {
  EXPECT_EQ(PaintQuestion("aaa <aaa> aaa", true),
            (std::vector<TPlacedText>{{"aaa ", 0, 0, false}, {"aaa ", 32, 0, true}, {"aaa ", 64, 0, false}}));
  EXPECT_EQ(CountLines("aaa <aaa> aaa", true), 1);
}

TEST(TextLayoutQuestion, WithoutHighlightTheMarksArePaintedLikeWords) {
  EXPECT_EQ(PaintQuestion("aaa <aaa> aaa", false), (std::vector<TPlacedText>{{"aaa ", 0, 0},
                                                                            {"< ", 32, 0},
                                                                            {"aaa ", 48, 0},
                                                                            {"> ", 80, 0},
                                                                            {"aaa ", 0, 20}}));
  EXPECT_EQ(CountLines("aaa <aaa> aaa", false), 2);
}

TEST(TextLayoutQuestion, MarkedWordBeforeACommaClosesUp) {
  EXPECT_EQ(PaintQuestion("<kot>, pies", true),
            (std::vector<TPlacedText>{{"kot", 0, 0, true}, {", ", 24, 0, false}, {"pies ", 40, 0, false}}));
  // The closing mark sticks to its word at the end of a line.
  EXPECT_EQ(PaintQuestion("aaaaaaaaaaa>", false),
            (std::vector<TPlacedText>{{"aaaaaaaaaaa ", 0, 0}, {"> ", 96, 0}}));
}

TEST(TextLayoutQuestion, AtSignBreaksTheLineEvenAtItsStart) {
  EXPECT_EQ(PaintQuestion("ab @ cd", false), (std::vector<TPlacedText>{{"ab ", 0, 0}, {"cd ", 0, 20}}));
  EXPECT_EQ(PaintQuestion("ab@@cd", true), (std::vector<TPlacedText>{{"ab ", 0, 0}, {"cd ", 0, 40}}));
  EXPECT_EQ(CountLines("ab @ cd", false), 2);
  EXPECT_EQ(CountLines("@ab@@cd", false), 4);
}

TEST(TextLayoutQuestion, CountAgreesWithThePaintedLines) {
  for (const char* text : {"Ala ma kota , a kot ma Ale .", "Wczoraj bylem w kinie ; film byl dlugi : trzy godziny !",
                           "To ... . I tak @ dalej % ^ dalej dalej", "a b c d e f g h i j k l m n o p q r s t",
                           "Bardzodlugiewyrazenie bez przerwy"}) {
    SCOPED_TRACE(text);
    const std::vector<TPlacedText> pieces = PaintQuestion(text, true);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(CountLines(text, true), pieces.back().y / kLine + 1);
  }
}

TEST(TextLayoutQuestion, NoTokensPaintNothing) {
  EXPECT_TRUE(LayoutQuestionText({}, true, kQuestionWidth, kLine, kMeasure).empty());
}

// ---------------------------------------------------------------------------
// The gap sentence

// The sentence box 208 wide leaves 200 (25 bytes) for a line; lines 30 apart.
constexpr int kGapWidth = 208;
constexpr int kStep = 30;

TGapLayout Gaps(std::string_view text, int width = kGapWidth) {
  return LayoutGapSentence(TokenizeGapSentence(text), width, kStep, kMeasure);
}

TEST(TextLayoutGap, TwoGapsGiveTwoBoxesAndTheirTexts) {
  const TGapLayout g = Gaps("Ala <ma> kota i <psa>.");
  // "Ala " 32, box 95, mark 6, "kota " 40, "i " 16; the second box does not
  // fit after them and starts the next line.
  EXPECT_EQ(g.boxes, (std::vector<std::array<int, 2>>{{32, 0}, {0, 30}}));
  EXPECT_EQ(g.expected, (std::array<std::string, kMaxGaps>{"ma ", "psa ", ""}));
  EXPECT_EQ(g.pieces,
            (std::vector<TPlacedText>{{"Ala ", 0, 0}, {"kota ", 133, 0}, {"i ", 173, 0}, {". ", 101, 30}}));
}

TEST(TextLayoutGap, GapTextIsEachTokenWithItsSeparator) {
  EXPECT_EQ(Gaps("Wiem, <to , co ' trzeba> .").expected[0], "to, co' trzeba ");
  // A gap never closed keeps an empty text (its box stays hidden).
  const TGapLayout open = Gaps("a <b c");
  EXPECT_EQ(open.boxes.size(), 1u);
  EXPECT_EQ(open.expected[0], "");
}

TEST(TextLayoutGap, PunctuationTakesNoBlankBeforeIt) {
  EXPECT_EQ(Gaps("kot , pies ; ptak .").pieces, (std::vector<TPlacedText>{{"kot", 0, 0},
                                                                         {", ", 24, 0},
                                                                         {"pies", 40, 0},
                                                                         {"; ", 72, 0},
                                                                         {"ptak", 88, 0},
                                                                         {". ", 120, 0}}));
}

TEST(TextLayoutGap, NoLineBreakJustBeforeTheClosingFullStopOrQuestionMark) {
  const std::string fill(21, 'a');  // "aaa... " takes 176 of 200
  const struct {
    std::string text;
    int lastWordY;  // y of the piece after the filling word
  } cases[] = {
      {fill + " bbbb cc", 30},     // an ordinary word wraps
      {fill + " bbbb .", 0},       // the word before the full stop stays
      {fill + " bbbb ?", 0},       // or before the question mark
      {fill + " bbbb cc .", 0},    // and so does the word two before it
      {fill + " bbbb cc dd .", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TGapLayout g = Gaps(c.text);
    ASSERT_GE(g.pieces.size(), 2u);
    EXPECT_EQ(g.pieces[1].y, c.lastWordY);
  }
}

TEST(TextLayoutGap, AtSignBreaksTheLineButNotAtItsStart) {
  EXPECT_EQ(Gaps("ab @ cd").pieces, (std::vector<TPlacedText>{{"ab ", 0, 0}, {"cd ", 0, 30}}));
  EXPECT_EQ(Gaps("@ab @ @ cd").pieces, (std::vector<TPlacedText>{{"ab ", 0, 0}, {"cd ", 0, 30}}));
  // The line is full when the "@" comes: the wrap already started a new line.
  const std::string fill(24, 'a');
  EXPECT_EQ(Gaps(fill + " @ cd").pieces, (std::vector<TPlacedText>{{fill + " ", 0, 0}, {"cd ", 0, 30}}));
}

TEST(TextLayoutGap, GapsAfterTheThirdArePaintedAsText) {
  const TGapLayout g = Gaps("<a> <b> <c> <d> e", 408);
  EXPECT_EQ(g.boxes, (std::vector<std::array<int, 2>>{{0, 0}, {101, 0}, {202, 0}}));
  EXPECT_EQ(g.expected, (std::array<std::string, kMaxGaps>{"a ", "b ", "c "}));
  EXPECT_EQ(g.pieces,
            (std::vector<TPlacedText>{{"< ", 303, 0}, {"d ", 319, 0}, {"> ", 335, 0}, {"e ", 351, 0}}));
}

TEST(TextLayoutGap, ClosingMarkOutsideAGapIsText) {
  EXPECT_EQ(Gaps("3 > 2").pieces, (std::vector<TPlacedText>{{"3 ", 0, 0}, {"> ", 16, 0}, {"2 ", 32, 0}}));
  EXPECT_TRUE(Gaps("3 > 2").boxes.empty());
}

// ---------------------------------------------------------------------------
// The comment panel's tokens

TEST(TextLayoutCommentTokens, Table) {
  const struct {
    const char* text;
    Tokens_ tokens;
  } cases[] = {
      {"<BR>", {"<br>"}},
      {"abc<Br>Def", {"abc", "<br>", "Def"}},
      {"<br> abc", {"<br>", "", "abc"}},
      {"<CHARSET>Haus<i><POLSKI>dom</i>", {"<charset>", "Haus", "<i>", "<polski>", "dom", "</i>"}},
      {"  <b>x</b>  ", {"<b>", "x", "</b>"}},
      {"a@b @ c", {"a", "@", "b", "@", "", "c"}},
      {"a  b", {"a", " b"}},
      {"ab cd", {"ab", "cd"}},
      {"", {}},
      // Marks that start no marker stay in the text.
      {"<", {"<"}},
      {">", {">"}},
      {"3 > 2", {"3", ">", "2"}},
      {"3>2<1", {"3>2<1"}},
      {"<bx> <<br>>", {"<bx>", "<", "<br>", ">"}},
      {"x <", {"x", "<"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TokenizeCommentText(c.text), c.tokens);
  }
}

// ---------------------------------------------------------------------------
// The comment panel

// Bold bytes are 10 pixels, others 8.
int PanelWidth(std::string_view text, const TPanelFont& font) {
  return (font.bold ? 10 : 8) * static_cast<int>(text.size());
}
const TPanelMeasure kPanelMeasure = PanelWidth;

TPanelLayout Panel(std::string_view markup, int firstLine = 0, int width = 100) {
  return LayoutCommentPanel(TokenizeCommentText(markup), firstLine, width, kPanelMeasure);
}

TEST(TextLayoutPanel, WordsWrapAtTheBoxWidth) {
  // "kota " ends at 1 + 96 = 97; "psa " would end at 129.
  const TPanelLayout p = Panel("Ala ma kota psa");
  EXPECT_EQ(p.pieces,
            (std::vector<TPanelPiece>{{"Ala ", 1, 1, {}}, {"ma ", 33, 1, {}}, {"kota ", 57, 1, {}}, {"psa ", 1, 20, {}}}));
  EXPECT_EQ(p.endY, 20);
  // A word that ends exactly at the box width stays.
  EXPECT_EQ(Panel("aaaaaaaaaaa b", 0, 97).pieces[1].y, 20);
  EXPECT_EQ(Panel("aaaaaaaaaaa", 0, 97).pieces[0].y, 1);
}

TEST(TextLayoutPanel, MarkersSetTheFontAndBreakLines) {
  const TPanelLayout p = Panel("<CHARSET>Haus<BR><i><POLSKI>dom</i> <b>x</b>y@z");
  const TPanelFont foreign{false, false, true};
  const TPanelFont italic{false, true, false};
  const TPanelFont bold{true, false, false};
  EXPECT_EQ(p.pieces, (std::vector<TPanelPiece>{{"Haus ", 1, 1, foreign},
                                                {"dom ", 1, 20, italic},
                                                {" ", 33, 20, {}},
                                                {"x ", 41, 20, bold},
                                                {"y ", 61, 20, {}},
                                                {"z ", 1, 39, {}}}));
  EXPECT_EQ(p.endY, 39);
  // A closing marker at the end still moves the end down when it breaks.
  EXPECT_EQ(Panel("a<br>").endY, 20);
}

TEST(TextLayoutPanel, ScrolledLayoutStartsLinesAbove) {
  const TPanelLayout p = Panel("a<br>b<br>c", 2);
  EXPECT_EQ(p.pieces, (std::vector<TPanelPiece>{{"a ", 1, -37, {}}, {"b ", 1, -18, {}}, {"c ", 1, 1, {}}}));
  EXPECT_EQ(p.endY, 1);
}

TEST(TextLayoutPanel, ScrollingNeededOnceTheLastLineReachesTheBoxBottom) {
  // The lesson's panel is 59 high: three lines (tops 1, 20, 39) fit.
  const TPanelLayout three = Panel("a<br>b<br>c");
  EXPECT_FALSE(PanelNeedsScrolling(three, 59));
  const TPanelLayout four = Panel("a<br>b<br>c<br>d");
  EXPECT_EQ(four.endY, 58);
  EXPECT_TRUE(PanelNeedsScrolling(four, 59));
  EXPECT_EQ(PanelLastLine(four, 59), 1);
  // Scrolled to its last line, the fourth line shows third.
  EXPECT_EQ(LayoutCommentPanel(TokenizeCommentText("a<br>b<br>c<br>d"), 1, 100, kPanelMeasure).pieces[3].y,
            39);
  EXPECT_FALSE(PanelNeedsScrolling(Panel(""), 59));
  // Five and six lines scroll until their last line is seen whole.
  EXPECT_EQ(PanelLastLine(Panel("a<br>b<br>c<br>d<br>e"), 59), 2);
  EXPECT_EQ(PanelLastLine(Panel("a<br>b<br>c<br>d<br>e<br>f"), 59), 3);
}

}  // namespace
}  // namespace zv
