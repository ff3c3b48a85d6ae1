#include "presentations/logic/picture_presentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"
#include "platform/random_source.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

using Kind = TPresentationAction::Kind;

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// The seven header lines with the four switches.
std::vector<std::string> Header(bool hover, bool show, bool areas, bool markers) {
  return {"Obrazek:obraz.bmp",
          std::string("Tlumaczenie:") + (hover ? "1" : "0"),
          std::string("Wyswietlac:") + (show ? "1" : "0"),
          std::string("Obszar_kl:") + (areas ? "1" : "0"),
          std::string("Znaczniki:") + (markers ? "1" : "0"),
          "Rezerwa_1:0",
          "Rezerwa_2:0"};
}

std::string Key(int k) { return "1" + ZeroPad(5, k); }

// Item k at (50k, 100) with its area of 30 by 20 pixels there; items past the
// twelfth start again from the left.
std::string ItemLine(int k) {
  const std::string x = std::to_string(50 * ((k - 1) % 12 + 1));
  return Key(k) + "=a=b=" + x + "=100=" + x + "=100=30=20=";
}

std::string File(int items, bool hover = true, bool show = true, bool areas = true,
                 bool markers = true) {
  std::vector<std::string> lines = Header(hover, show, areas, markers);
  for (int k = 1; k <= items; ++k) lines.push_back(ItemLine(k));
  return Lines(lines);
}

std::vector<TPresentationWord> Words(int count) {
  std::vector<TPresentationWord> words;
  for (int k = 1; k <= count; ++k)
    words.push_back({Key(k), "w" + std::to_string(k), "word" + std::to_string(k),
                     "s\xB3owo" + std::to_string(k)});
  return words;
}

PresentationWordLookup LookupIn(const std::vector<TPresentationWord>& words) {
  return [&words](std::string_view key) -> const TPresentationWord* {
    const TPresentationWord* found = nullptr;
    for (const TPresentationWord& w : words)
      if (w.Key == key) found = &w;
    return found;
  };
}

// Picture pixels of item k's area, and window pixels of its marker.
int AreaX(int k) { return 50 * k + 10; }
int AreaY() { return 110; }
int MarkerX(int k) { return kPictureLeft + 50 * k + 4; }
int MarkerY() { return kPictureTop + 100 + 4; }

std::vector<Kind> Kinds(const TPresentationActions& actions) {
  std::vector<Kind> kinds;
  for (const auto& a : actions) kinds.push_back(a.What);
  return kinds;
}

class PicturePresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFileReports();
    TakeMessages();
    p_.Random = &random_;
    p_.Results.Record = [this](int percent, int kind, bool done) {
      records_.emplace_back(percent, kind, done);
    };
    p_.Results.Save = [this] { ++saves_; };
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }

  // The presentation of n items opened as the chooser opens it, in mode 1.
  void Open(int n, const std::string& modes = "TTTT", bool hover = true, bool show = true,
            bool areas = true, bool markers = true) {
    words_ = Words(n);
    const std::vector<TPresentationEntry> list = {{1, 1, "dom", modes, "Dom"}};
    p_.SelectPresentation("dom", list);
    p_.ResetPresentationMode(0);
    p_.SetPresentation(ParsePresentationFile(File(n, hover, show, areas, markers), "dom"),
                       LookupIn(words_));
    p_.StartPresentationMode(1);
    TakeMessages();
  }

  TPicturePresentation p_;
  RandomSource random_;
  std::vector<TPresentationWord> words_;
  std::vector<std::tuple<int, int, bool>> records_;
  int saves_ = 0;
};

// ---------------------------------------------------------------- the file

TEST_F(PicturePresentationTest, FileGivesPictureSwitchesAndTrimmedItems) {
  const std::string bytes = test::TempDir::Read(std::string(ZV_TEST_DATA) + "/h3_kuchnia");
  const TPresentationFile f = ParsePresentationFile(bytes, "h3_kuchnia");
  EXPECT_EQ(f.PictureFile, "kuchnia.bmp");
  EXPECT_TRUE(f.HoverTranslation);  // " 1" after the label, trimmed
  EXPECT_TRUE(f.ShowWords);
  EXPECT_TRUE(f.UseAreas);
  EXPECT_FALSE(f.UseMarkers);
  ASSERT_EQ(f.Items.size(), 3u);
  const TPresentationItem& second = f.Items[1];
  EXPECT_EQ(second.Key, "100002");
  EXPECT_EQ(std::tie(second.X, second.Y, second.AreaLeft, second.AreaTop, second.AreaWidth,
                     second.AreaHeight),
            std::make_tuple(200, 40, 180, 30, 70, 50));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PicturePresentationTest, SwitchIsOnOnlyForOneAfterItsLabel) {
  struct Case {
    const char* line4;
    bool on;
  };
  const Case cases[] = {
      {"Obszar_kl:1", true},   {"Obszar_kl:  1  ", true}, {"Obszar_kl:11", false},
      {"Obszar_kl:0", false},  {"Obszar_kl:", false},     {"Obszar_k:1", false},  // too short a label eats the value
      {"xxxxxxxxxx1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line4);
    std::vector<std::string> lines = Header(false, false, false, false);
    lines[3] = c.line4;
    EXPECT_EQ(ParsePresentationFile(Lines(lines), "p").UseAreas, c.on);
  }
}

TEST_F(PicturePresentationTest, ShortFileKeepsWhatItHas) {
  const TPresentationFile none = ParsePresentationFile("", "p");
  EXPECT_EQ(none.PictureFile, "");
  EXPECT_TRUE(none.Items.empty());

  const TPresentationFile three =
      ParsePresentationFile(Lines({"Obrazek:a.bmp", "Tlumaczenie:1", "Wyswietlac:1"}), "p");
  EXPECT_EQ(three.PictureFile, "a.bmp");
  EXPECT_TRUE(three.HoverTranslation);
  EXPECT_TRUE(three.ShowWords);
  EXPECT_FALSE(three.UseAreas);
  EXPECT_TRUE(three.Items.empty());
  // A last line without its line end counts.
  const TPresentationFile unended = ParsePresentationFile(File(1) + ItemLine(2), "p");
  EXPECT_EQ(unended.Items.size(), 2u);
}

TEST_F(PicturePresentationTest, BadItemLinesAreSkippedAndToldOncePerFile) {
  std::vector<std::string> lines = Header(true, true, true, true);
  lines.push_back(ItemLine(1));
  lines.push_back("100002=a=b=1O=100=0=0=30=20=");  // letter O in a number
  lines.push_back("");                              // blank: passed over
  lines.push_back("100003=a=b=10=100");             // too few fields
  lines.push_back(ItemLine(4));
  const TPresentationFile f = ParsePresentationFile(Lines(lines), "Prezentacje_prez/zly");
  ASSERT_EQ(f.Items.size(), 2u);
  EXPECT_EQ(f.Items[0].Key, Key(1));
  EXPECT_EQ(f.Items[1].Key, Key(4));
  const std::vector<std::string> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("linii 9"), std::string::npos) << told[0];
  EXPECT_EQ(SkippedLines("Prezentacje_prez/zly"), 2);
}

// Places and sizes are kept to the window: the picture lies at (9, 49) on an
// 800 by 600 window, so a place runs from -9 to 791 across and from -49 to 551
// down, a size from 0 to 800 and 600. What stands at a word's place must fit
// on the window too: its label on the plate (4 pixels left and 3 above the
// place, 100 by 28) and the typing box (130 by 22), so X runs from -5 to 661;
// and it must stand below the tab strip (rows 10 to 33), where the tabs would
// take its clicks, so Y runs from -12 to 526. Near the ends of an int nothing
// added to a place taken may leave its range (the sanitizers watch the sums).
TEST_F(PicturePresentationTest, PlacesAndSizesOffTheWindowAreSkipped) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  constexpr int kRaw = kMin;  // refused as a number off the window
  struct Case {
    int field;  // 4 X, 5 Y, 6 AreaLeft, 7 AreaTop, 8 AreaWidth, 9 AreaHeight
    int value;
    bool taken;
    int reach = kRaw;  // for a place that puts its word past an edge: how far
  };
  const std::vector<Case> cases = {
      {4, kMin, false},       {4, kMin + 1, false},   {4, -10, false},       {4, -9, false, -4},
      {4, -6, false, -1},     {4, -5, true},          {4, 661, true},        {4, 662, false, 801},
      {4, 791, false, 930},   {4, 792, false},        {4, kMax - 1, false},  {4, kMax, false},
      {5, kMin, false},       {5, -50, false},        {5, -49, false, -3},   {5, -47, false, -1},
      {5, -46, false, 0},     {5, -30, false, 16},    {5, -13, false, 33},   {5, -12, true},
      {5, 526, true},         {5, 527, false, 601},   {5, 551, false, 625},
      {5, 552, false},        {5, kMax, false},       {6, kMin, false},      {6, -9, true},
      {6, 791, true},         {6, kMax, false},       {7, kMin + 1, false},  {7, -49, true},
      {7, 551, true},         {7, kMax - 1, false},   {8, kMin, false},      {8, -1, false},
      {8, 0, true},           {8, 800, true},         {8, 801, false},       {8, kMax, false},
      {9, kMin, false},       {9, 600, true},         {9, 601, false},       {9, kMax, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " = " << c.value);
    ResetFileReports();
    int numbers[] = {100, 100, 90, 90, 30, 20};
    numbers[c.field - 4] = c.value;
    std::string line = Key(1) + "=a=b=";
    for (int n : numbers) line += std::to_string(n) + "=";
    std::vector<std::string> lines = Header(true, true, true, true);
    lines.push_back(line);
    const TPresentationFile f = ParsePresentationFile(Lines(lines), "p");
    const std::vector<std::string> told = TakeMessages();
    ASSERT_EQ(f.Items.size(), c.taken ? 1u : 0u);
    if (!c.taken) {
      ASSERT_EQ(told.size(), 1u);
      // The reason stands in the message's one pair of parentheses.
      const std::string why =
          c.reach == kRaw ? " leży poza oknem o wymiarach 800 × 600 pikseli"
                          : " wyprowadza napis słowa i pole do wpisywania poza okno o wymiarach "
                            "800 × 600 pikseli, aż do piksela " + std::to_string(c.reach);
      const std::string reason =
          "(pole " + std::to_string(c.field) + ": " + std::to_string(c.value) + why + ")";
      EXPECT_NE(told[0].find(reason), std::string::npos) << told[0];
      EXPECT_EQ(std::count(told[0].begin(), told[0].end(), '('), 1) << told[0];
      EXPECT_EQ(std::count(told[0].begin(), told[0].end(), ')'), 1) << told[0];
      continue;
    }
    EXPECT_TRUE(told.empty());
    // What the window is given and tests against, in every mode: the label
    // on its plate and the typing box lie on the window.
    words_ = Words(1);
    p_.SetPresentation(f, LookupIn(words_));
    for (int mode : {1, 2, 3, 4}) {
      p_.ResetPresentationMode(p_.CurrentMode);
      p_.StartPresentationMode(mode);
      p_.PointerOverLabel(1);
      p_.PicturePressed(kPictureWidth, kPictureHeight);
      if (mode == 2 && p_.BeginDrag(1)) p_.EndDrag(799, 599);
      const TItemView& v = p_.View.Items[1];
      EXPECT_EQ(v.LabelOnPlate, mode == 1);
      if (mode != 2) {  // (mode 2 starts with the labels in the panel)
        EXPECT_GE(v.LabelLeft + kWordPlateLeft, 0);
        EXPECT_LE(v.LabelLeft + kTypingBoxWidth, 800);
        EXPECT_GE(v.LabelTop + kWordPlateTop, kTabStripTop + kTabStripHeight);
        EXPECT_LE(v.LabelTop + kWordPlateTop + kWordPlateHeight, 600);
      }
      if (mode == 3) {
        ASSERT_TRUE(p_.View.TypingBoxVisible);
        EXPECT_GE(p_.View.TypingBoxLeft, 0);
        EXPECT_LE(p_.View.TypingBoxLeft + kTypingBoxWidth, 800);
        EXPECT_GE(p_.View.TypingBoxTop, 0);
        EXPECT_LE(p_.View.TypingBoxTop + kTypingBoxHeight, 600);
      }
    }
  }
}

TEST_F(PicturePresentationTest, AtMostTwentyItemsAreRead) {
  EXPECT_EQ(ParsePresentationFile(File(25), "p").Items.size(), 20u);
}

TEST_F(PicturePresentationTest, LoadingFillsWordsAndTellsOfMissingOnes) {
  test::TempDir dir;
  // The folder is found whatever its letter case.
  dir.Write("prezentacje_PREZ/kuchnia",
            test::TempDir::Read(std::string(ZV_TEST_DATA) + "/h3_kuchnia"));
  std::vector<TPresentationWord> words = {
      {"100001", "stary", "old", "stary"},
      {"100001", "10001", "der Tisch", "st\xF3\xB3"},  // the last of a key wins
      {"100003", "10003", "  ", "pusty"},              // a word without text
  };
  TPicturePresentation p;
  ASSERT_TRUE(p.LoadPresentation(dir.Path(), "kuchnia", LookupIn(words)));
  ASSERT_EQ(p.ItemCount, 3);
  EXPECT_EQ(p.Item(1).Text, "der Tisch");
  EXPECT_EQ(p.Item(1).Wave, "10001");
  EXPECT_EQ(p.Item(1).Translation, "st\xF3\xB3");
  EXPECT_EQ(p.Item(2).Text, "");  // key not among the words
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{
                                "W pliku SbAll nie odnaleziono danego wavea =",
                                "W pliku SbAll nie odnaleziono danego wavea =10003"}));
  EXPECT_EQ(p.DataDir, dir.Path());
  EXPECT_EQ(ResolvePath(PresentationPicturePath(p.DataDir, p.File.PictureFile)),
            dir.Path() + "prezentacje_PREZ/kuchnia.bmp");
}

TEST_F(PicturePresentationTest, MissingFileIsToldAndNothingOpens) {
  test::TempDir dir;
  Open(3);  // something loaded before
  EXPECT_FALSE(p_.Open("brak", {}, dir.Path(), LookupIn(words_)));
  EXPECT_EQ(p_.ItemCount, 0);
  const std::vector<std::string> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Nie ma pliku prezentacji"), std::string::npos);
  EXPECT_NE(told[0].find("brak"), std::string::npos);
}

// ---------------------------------------------------------------- modes and scores

TEST(PresentationModes, KindAndFlagPositionOfEachMode) {
  const std::tuple<int, int, int> cases[] = {{1, 60, 1}, {4, 61, 2}, {2, 62, 3}, {3, 63, 4},
                                             {0, 0, 0},  {5, 0, 0}};
  for (auto [mode, kind, position] : cases) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(PresentationModeKind(mode), kind);
    EXPECT_EQ(ModeFlagPosition(mode), position);
  }
  // T, F, T, T: listening (position 2) is off.
  EXPECT_TRUE(ModeOffered("TFTT", 1));
  EXPECT_FALSE(ModeOffered("TFTT", 4));
  EXPECT_TRUE(ModeOffered("TFTT", 2));
  EXPECT_TRUE(ModeOffered("TFTT", 3));
  // Only a capital T, and a missing position is off.
  EXPECT_FALSE(ModeOffered("tTTT", 1));
  EXPECT_TRUE(ModeOffered("TT", 4));
  EXPECT_FALSE(ModeOffered("TT", 2));
  EXPECT_FALSE(ModeOffered("", 1));
}

TEST(PresentationModes, ScorePercentRoundsHalvesToEven) {
  const std::tuple<int, int, int, int> cases[] = {
      {3, 1, 10, 27},   // 27.27
      {8, 2, 8, 80},    // two wrong clicks, then all right
      {10, 0, 10, 100},
      {1, 0, 8, 12},    // 12.5
      {3, 0, 8, 38},    // 37.5
      {1, 0, 40, 2},    // 2.5
      {3, 0, 200, 2},   // 1.5
      {1, 0, 200, 0},   // 0.5
      {2, 1, 2, 67},
      {0, 0, 0, 0},
      {0, 0, -1, 0},
  };
  for (auto [correct, errors, items, percent] : cases) {
    SCOPED_TRACE(testing::Message() << correct << "/" << errors << "/" << items);
    EXPECT_EQ(ScorePercent(correct, errors, items), percent);
  }
}

TEST(PresentationModes, UnderlineUnderTab) {
  const TRect first = TabUnderline({100, 10, 80, 30}, 1);
  EXPECT_EQ(std::tie(first.Left, first.Top, first.Width), std::make_tuple(103, 37, 72));
  const TRect other = TabUnderline({200, 10, 80, 30}, 3);
  EXPECT_EQ(std::tie(other.Left, other.Top, other.Width), std::make_tuple(205, 37, 72));
}

TEST_F(PicturePresentationTest, SelectionTakesTheLastEntryOfTheNameAndShowsItsTabs) {
  const std::vector<TPresentationEntry> list = {{1, 1, "dom", "TTTT", "Dom 1"},
                                                {1, 1, "kuchnia", "TTTT", "Kuchnia"},
                                                {2, 1, "dom", "TFTF", "Dom 2"}};
  p_.SelectPresentation("dom", list);
  EXPECT_EQ(p_.Modes, "TFTF");
  EXPECT_TRUE(p_.TabVisible(1));
  EXPECT_FALSE(p_.TabVisible(4));
  EXPECT_TRUE(p_.TabVisible(2));
  EXPECT_FALSE(p_.TabVisible(3));
  p_.SelectPresentation("nic", list);
  EXPECT_EQ(p_.Modes, "");
}

// ---------------------------------------------------------------- mode 1

TEST_F(PicturePresentationTest, OpeningAndClosingAtOnceRecordsAFullShowAndRead) {
  Open(4);
  EXPECT_EQ(p_.CurrentMode, 1);
  EXPECT_EQ(p_.CorrectCount, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(p_.View.Items[k].LabelVisible);
    EXPECT_EQ(p_.View.Items[k].LabelLeft, kPictureLeft + 50 * k);
    EXPECT_EQ(p_.View.Items[k].LabelTop, kPictureTop + 100);
  }
  EXPECT_TRUE(p_.View.ReadAllVisible);
  TSummaryValues summary;
  EXPECT_FALSE(p_.BeginClose(&summary));
  EXPECT_TRUE(p_.FinishClose(false, 0));
  EXPECT_EQ(records_, (std::vector<std::tuple<int, int, bool>>{{100, 60, true}}));
  EXPECT_EQ(saves_, 1);
}

TEST_F(PicturePresentationTest, WordsStayHiddenWhenTheFileSaysSo) {
  Open(2, "TTTT", true, /*show=*/false);
  EXPECT_FALSE(p_.View.Items[1].LabelVisible);
  EXPECT_TRUE(p_.View.ReadAllVisible);
}

TEST_F(PicturePresentationTest, HoverShowsTheMeaningUnderTheLabel) {
  Open(2);
  p_.PointerOverLabel(2);
  EXPECT_TRUE(p_.View.TranslationVisible);
  EXPECT_EQ(p_.View.Translation, "s\xB3owo2");
  EXPECT_EQ(p_.View.TranslationLeft, kPictureLeft + 100);
  EXPECT_EQ(p_.View.TranslationTop, kPictureTop + 100 + 28);
  p_.PointerOverPicture();
  EXPECT_FALSE(p_.View.TranslationVisible);

  Open(2, "TTTT", /*hover=*/false);
  p_.PointerOverLabel(2);
  EXPECT_FALSE(p_.View.TranslationVisible);
}

// The meaning stands at the word's left, 28 pixels below its top, kept whole
// on the window: moved left just as far as it must, and, when it would reach
// below the window, standing above the word's plate (3 pixels above the
// word, 28 high) as far from it as it stands below: its bottom 6 pixels
// above the word's top.
TEST(PresentationMeaning, PlaceKeptWholeOnTheWindow) {
  struct Case {
    const char* what;
    int left, top, width, height;
    int placedLeft, placedTop;
  };
  const std::vector<Case> cases = {
      {"room enough", 109, 149, 80, 17, 109, 177},
      {"ending at the right edge", 670, 149, 130, 17, 670, 177},
      {"one pixel too wide", 670, 149, 131, 17, 669, 177},
      {"long, at the last place a word takes", 670, 149, 225, 17, 575, 177},
      {"wider than the window", 5, 149, 900, 17, 0, 177},
      {"ending at the bottom edge", 109, 555, 80, 17, 109, 583},
      {"one pixel too low", 109, 556, 80, 17, 109, 533},
      {"at the lowest place a word takes", 109, 575, 80, 17, 109, 552},
      {"in the bottom right corner", 670, 575, 225, 17, 575, 552},
      {"at the top left corner", 4, 3, 80, 17, 4, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRect placed = TranslationPlace(c.left, c.top, c.width, c.height);
    EXPECT_EQ(placed.Left, c.placedLeft);
    EXPECT_EQ(placed.Top, c.placedTop);
    EXPECT_EQ(placed.Width, c.width);
    EXPECT_EQ(placed.Height, c.height);
  }
}

// Lines no wider than 10 characters (10 pixels each): a text that fits stays
// as it is; a longer one breaks at blanks, which the break drops; a word
// that no line holds breaks inside it, its rest starting the next line.
TEST(PresentationMeaning, WrapsAtBlanksOnlyWhatIsTooWide) {
  const TTextWidth width = [](std::string_view text) { return 10 * static_cast<int>(text.size()); };
  struct Case {
    const char* what;
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"fitting exactly", "ala ma kot", 100, {"ala ma kot"}},
      {"fitting, its blanks kept", " ala  ma  ", 100, {" ala  ma  "}},
      {"empty", "", 100, {""}},
      {"one character too wide", "ala ma kota", 100, {"ala ma", "kota"}},
      {"as many words as fit", "ala ma kota i psa oraz rybki", 100, {"ala ma", "kota i psa", "oraz rybki"}},
      {"blanks at a break dropped", "  ala ma    kota  ", 100, {"ala ma", "kota"}},
      {"blanks inside a line kept", "a  b  c  d  e", 100, {"a  b  c  d", "e"}},
      {"a word longer than a line", "abcdefghijklmnopqrstuvwxyz", 100, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"its rest joined by the next words", "od abcdefghijklm do", 100, {"od", "abcdefghij", "klm do"}},
      {"narrower than a character", "abc de", 5, {"a", "b", "c", "d", "e"}},
      {"nothing but blanks", "            ", 100, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WrapToWidth(c.text, c.maxWidth, width), c.lines);
  }
}

// A long meaning (160 characters, 7 pixels each and 4 of the label's edges)
// of words anywhere on the picture, the last places included, goes onto
// lines no wider than the window, breaking only at blanks, and the block
// shows whole on the window, clear of the word's plate.
TEST_F(PicturePresentationTest, ALongMeaningWrapsWholeOnTheWindowClearOfItsWord) {
  const std::string meaning =
      "znaczenie, kt\xF3re zajmuje w oknie prezentacji wi\xEA" "cej miejsca ni\xBF ca\xB3" "e okno "
      "od lewej do prawej kraw\xEA" "dzi, napisane tak d\xB3ugie tylko po to, \xBF" "eby sprawdzi\xE6 "
      "zawijanie";
  ASSERT_EQ(meaning.size(), 160u);
  std::vector<std::string> lines = Header(true, true, true, true);
  for (const char* place : {"300=200", "100=526", "661=526", "-5=-12", "661=-12"})
    lines.push_back(Key(static_cast<int>(lines.size()) - 6) + "=a=b=" + place + "=0=0=10=10=");
  words_ = Words(5);
  for (TPresentationWord& w : words_) w.Translation = meaning;
  // The label's size: its widest line, 17 pixels a line.
  p_.TranslationSize = [](std::string_view text) {
    int widest = 0, count = 0;
    for (std::string_view rest = text;; ++count) {
      const size_t end = std::min(rest.find('\n'), rest.size());
      widest = std::max(widest, 7 * static_cast<int>(end) + 4);
      if (end == rest.size()) break;
      rest.remove_prefix(end + 1);
    }
    return TRect{0, 0, widest, 17 * (count + 1)};
  };
  p_.SetPresentation(ParsePresentationFile(Lines(lines), "p"), LookupIn(words_));
  ASSERT_EQ(p_.ItemCount, 5);
  p_.StartPresentationMode(1);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    p_.PointerOverLabel(k);
    ASSERT_TRUE(p_.View.TranslationVisible);
    const std::string& shown = p_.View.Translation;
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, meaning);  // broken at blanks only, none lost
    const TRect size = p_.TranslationSize(shown);
    EXPECT_EQ(size.Height, 17 * 2);  // 1124 pixels on one line
    EXPECT_LE(size.Width, 800);
    const int left = p_.View.TranslationLeft, top = p_.View.TranslationTop;
    const TItemView& word = p_.View.Items[k];
    EXPECT_GE(left, 0);
    EXPECT_LE(left + size.Width, 800);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + size.Height, 600);
    EXPECT_TRUE(top + size.Height <= word.LabelTop + kWordPlateTop ||
                top >= word.LabelTop + kWordPlateTop + kWordPlateHeight)
        << "the word's plate from " << word.LabelTop + kWordPlateTop << ", the meaning " << top;
  }
}

// Words at the right and the bottom edge (X 661 and Y 526 are the last
// places an item takes): each one's meaning shows whole on the window, clear
// of the word's plate.
TEST_F(PicturePresentationTest, MeaningsOfWordsAtTheEdgesShowWholeOnTheWindow) {
  std::vector<std::string> lines = Header(true, true, true, true);
  for (const char* place : {"661=100", "100=526", "661=526", "-5=-12"})
    lines.push_back(Key(static_cast<int>(lines.size()) - 6) + "=a=b=" + place + "=0=0=10=10=");
  words_ = Words(4);
  for (TPresentationWord& w : words_) w.Translation = "drzwi wej\x9C" "ciowe do sklepu";
  p_.TranslationSize = [](std::string_view text) {
    return TRect{0, 0, 9 * static_cast<int>(text.size()), 17};
  };
  p_.SetPresentation(ParsePresentationFile(Lines(lines), "p"), LookupIn(words_));
  ASSERT_EQ(p_.ItemCount, 4);
  p_.StartPresentationMode(1);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    p_.PointerOverLabel(k);
    ASSERT_TRUE(p_.View.TranslationVisible);
    const int left = p_.View.TranslationLeft, top = p_.View.TranslationTop;
    const TItemView& word = p_.View.Items[k];
    EXPECT_GE(left, 0);
    EXPECT_LE(left + 225, 800);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + 17, 600);
    EXPECT_TRUE(top + 17 <= word.LabelTop + kWordPlateTop ||
                top >= word.LabelTop + kWordPlateTop + kWordPlateHeight);
    EXPECT_EQ(left, std::min(word.LabelLeft, 800 - 225));
  }
}

TEST_F(PicturePresentationTest, ReadAllChainsThroughTheWords) {
  Open(3);
  TPresentationActions a = p_.ReadAllClicked();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Text, "w1");
  EXPECT_TRUE(p_.View.Items[1].LabelBlue);
  EXPECT_TRUE(p_.PlaybackEnded(false).empty());  // a failed playback does not move on
  a = p_.PlaybackEnded(true);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Text, "w2");
  EXPECT_FALSE(p_.View.Items[1].LabelBlue);
  EXPECT_TRUE(p_.View.Items[2].LabelBlue);
  EXPECT_EQ(p_.PlaybackEnded(true)[0].Text, "w3");
  EXPECT_TRUE(p_.PlaybackEnded(true).empty());
  EXPECT_FALSE(p_.ReadAll);
  EXPECT_FALSE(p_.View.Items[3].LabelBlue);

  // A click on a word stops the chain and plays that word.
  p_.ReadAllClicked();
  a = p_.LabelClicked(3);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Text, "w3");
  EXPECT_FALSE(p_.ReadAll);
  EXPECT_FALSE(p_.View.Items[1].LabelBlue);
  EXPECT_TRUE(p_.PlaybackEnded(true).empty());
}

TEST_F(PicturePresentationTest, PressOnThePicturePlaysTheItemOfTheAreaWhenAreasAreOn) {
  Open(3);
  // Edges included: item 2's area is 100..130 by 100..120.
  EXPECT_EQ(p_.PicturePressed(100, 100)[0].Text, "w2");
  EXPECT_EQ(p_.PicturePressed(130, 120)[0].Text, "w2");
  EXPECT_TRUE(p_.PicturePressed(131, 110).empty());
  p_.ReadAllClicked();
  p_.PicturePressed(5, 5);
  EXPECT_FALSE(p_.ReadAll);

  Open(3, "TTTT", true, true, /*areas=*/false);
  EXPECT_TRUE(p_.PicturePressed(AreaX(2), AreaY()).empty());
}

// ---------------------------------------------------------------- mode 2

TEST_F(PicturePresentationTest, DragAndMatchRunsToTheSummary) {
  Open(3);
  random_.Script({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});  // five swaps of items 1 and 2: one swap in effect
  p_.ChangeMode(2);
  records_.clear();
  EXPECT_FALSE(p_.View.DoubleBuffered);
  EXPECT_EQ(p_.Item(1).Text, "word2");
  EXPECT_EQ(p_.Item(1).Key, Key(1));  // key, recording and meaning stay
  EXPECT_EQ(p_.Item(1).X, 100);       // the place goes with the word
  EXPECT_TRUE(p_.View.PanelVisible);
  EXPECT_EQ(p_.View.PanelLeft, kPanelPictureLeft);
  EXPECT_EQ(p_.View.Items[3].LabelLeft, kPanelLabelsLeft);
  EXPECT_EQ(p_.View.Items[3].LabelTop, kPanelLabelsTop + 30);
  EXPECT_TRUE(p_.View.Items[3].LabelDraggable);
  EXPECT_TRUE(p_.View.Items[1].MarkerVisible);
  EXPECT_EQ(p_.View.Items[1].MarkerLeft, kPictureLeft + 100);

  // A miss: back to the panel, transparent.
  ASSERT_TRUE(p_.BeginDrag(1));
  EXPECT_TRUE(p_.Started);
  EXPECT_TRUE(p_.View.Items[1].LabelOpaque);
  TPresentationActions a = p_.EndDrag(kPictureLeft + AreaX(1), kPictureTop + AreaY());
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Text, kFeedbackNo);
  EXPECT_EQ(p_.ErrorCount, 1);
  EXPECT_EQ(p_.View.Items[1].LabelLeft, kPanelLabelsLeft);
  EXPECT_FALSE(p_.View.Items[1].LabelOpaque);

  // A hit in the area of the dragged word's place.
  for (int k : {1, 2}) {
    ASSERT_TRUE(p_.BeginDrag(k));
    a = p_.EndDrag(kPictureLeft + p_.Item(k).X + 15, kPictureTop + AreaY());
    ASSERT_EQ(Kinds(a), std::vector<Kind>{Kind::PlayFeedback});
    EXPECT_EQ(a[0].Text, kFeedbackOk);
    EXPECT_EQ(p_.View.Items[k].LabelLeft, kPictureLeft + p_.Item(k).X);
    EXPECT_FALSE(p_.View.Items[k].LabelDraggable);
    EXPECT_FALSE(p_.View.Items[k].MarkerVisible);
  }
  EXPECT_FALSE(p_.BeginDrag(1));  // placed: no longer dragged
  ASSERT_TRUE(p_.BeginDrag(3));
  a = p_.EndDrag(MarkerX(3), MarkerY());
  ASSERT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::ShowSummary}));
  EXPECT_EQ(a[1].Summary.Stat1, "3");
  EXPECT_EQ(a[1].Summary.Stat2, "1");
  EXPECT_EQ(a[1].Summary.Stat3, "75 %");
  EXPECT_EQ(a[1].Summary.Stat4, "");
  EXPECT_FALSE(a[1].Summary.BackVisible);
  EXPECT_TRUE(p_.Completed);
  EXPECT_TRUE(p_.Finished);
  EXPECT_FALSE(p_.BeginDrag(3));

  // Leaving the mode stores it and undoes the shuffle.
  p_.ChangeMode(1);
  EXPECT_EQ(records_.front(), std::make_tuple(75, 62, true));
  EXPECT_EQ(p_.Item(1).Text, "word1");
  EXPECT_FALSE(p_.View.PanelVisible);
  EXPECT_EQ(p_.View.PanelPicture, "");
  EXPECT_TRUE(p_.View.DoubleBuffered);
}

TEST_F(PicturePresentationTest, OneItemIsNotShuffled) {
  Open(1);
  random_.Script({0, 0, 0});
  p_.ChangeMode(2);
  EXPECT_EQ(p_.Item(1).Text, "word1");
  ASSERT_TRUE(p_.BeginDrag(1));
  const TPresentationActions a = p_.EndDrag(kPictureLeft + AreaX(1), kPictureTop + AreaY());
  EXPECT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::ShowSummary}));
  EXPECT_EQ(p_.ScorePercent(), 100);
}

TEST_F(PicturePresentationTest, WideWordTakesTheWidePanel) {
  p_.LabelWidth = [](std::string_view text) { return text == "word2" ? 108 : 107; };
  Open(2);
  p_.ChangeMode(2);
  EXPECT_EQ(p_.PanelLeft, kWidePanelLabelsLeft);
  EXPECT_EQ(p_.View.PanelLeft, kWidePanelPictureLeft);
  EXPECT_NE(p_.View.PanelPicture.find("Prez_pan2.bmp"), std::string::npos);
  EXPECT_EQ(p_.View.Items[1].LabelLeft, kWidePanelLabelsLeft);
}

TEST_F(PicturePresentationTest, DropTargetsFollowTheFileSwitches) {
  // Areas off, markers on: the marker takes the drop, the area off the marker does not.
  random_.Script({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0});
  Open(2, "TTTT", true, true, /*areas=*/false, /*markers=*/true);
  p_.MarkerWidth = 16;
  p_.MarkerHeight = 16;
  p_.ChangeMode(2);
  const int k = 1;
  const int markerLeft = kPictureLeft + p_.Item(k).X;
  const int markerTop = kPictureTop + p_.Item(k).Y;
  p_.BeginDrag(k);
  EXPECT_EQ(p_.EndDrag(markerLeft + 25, markerTop + 5)[0].Text, kFeedbackNo);  // in the area
  p_.BeginDrag(k);
  EXPECT_EQ(p_.EndDrag(markerLeft + 16, markerTop + 16)[0].Text, kFeedbackOk);  // marker edge

  // Markers off: none is shown and only the area counts.
  Open(2, "TTTT", true, true, /*areas=*/true, /*markers=*/false);
  p_.ChangeMode(2);
  EXPECT_FALSE(p_.View.Items[1].MarkerVisible);
  p_.BeginDrag(1);
  EXPECT_EQ(p_.EndDrag(kPictureLeft + p_.Item(1).X + 30, kPictureTop + p_.Item(1).Y + 20)[0].Text,
            kFeedbackOk);
}

TEST_F(PicturePresentationTest, DropWithoutDragOrAfterTheEndDoesNothing) {
  Open(2);
  p_.ChangeMode(2);
  EXPECT_TRUE(p_.EndDrag(0, 0).empty());
  EXPECT_EQ(p_.ErrorCount, 0);
  EXPECT_FALSE(p_.Started);
}

// ---------------------------------------------------------------- mode 3

TEST_F(PicturePresentationTest, TypeInJudgesEnterWithLetterCase) {
  Open(3);
  TPresentationActions a = p_.ChangeMode(3);
  ASSERT_EQ(Kinds(a), std::vector<Kind>{Kind::PlaceTypingBox});
  EXPECT_EQ(a[0].Value, 1);
  EXPECT_TRUE(p_.View.TypingBoxVisible);
  EXPECT_EQ(p_.View.TypingBoxLeft, kPictureLeft + 50);
  EXPECT_FALSE(p_.View.Items[1].LabelVisible);
  EXPECT_TRUE(p_.View.Items[1].MarkerVisible);
  EXPECT_TRUE(p_.View.Items[1].MarkerHandCursor);

  p_.KeyPressedInBox();
  EXPECT_TRUE(p_.Started);
  a = p_.EnterPressed("Word1");  // wrong letter case
  EXPECT_EQ(Kinds(a), (std::vector<Kind>{Kind::ClearTypingBox, Kind::PlayFeedback}));
  EXPECT_EQ(a[1].Text, kFeedbackNo);
  EXPECT_EQ(p_.ErrorCount, 1);
  EXPECT_EQ(p_.TypingItem, 1);

  a = p_.EnterPressed("  word1 ");  // trimmed
  ASSERT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::PlaceTypingBox}));
  EXPECT_EQ(a[0].Text, kFeedbackOk);
  EXPECT_EQ(a[1].Value, 2);
  EXPECT_TRUE(p_.View.Items[1].LabelVisible);
  EXPECT_FALSE(p_.View.Items[1].MarkerVisible);

  // Tab goes on round the unsolved items; a marker takes the box to its item.
  EXPECT_EQ(p_.TabPressed()[0].Value, 3);
  EXPECT_EQ(p_.TabPressed()[0].Value, 2);
  EXPECT_EQ(p_.MarkerClicked(3)[0].Value, 3);
  EXPECT_TRUE(p_.MarkerClicked(1).empty());  // solved

  p_.EnterPressed("word3");
  EXPECT_EQ(p_.TypingItem, 2);
  a = p_.EnterPressed("word2");
  ASSERT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::ShowSummary}));
  EXPECT_EQ(a[1].Summary.Stat3, "75 %");
  EXPECT_TRUE(p_.Completed);
  EXPECT_FALSE(p_.View.TypingBoxVisible);
  EXPECT_FALSE(p_.View.Items[2].MarkerHandCursor);

  // Once complete, neither Enter nor Tab does anything.
  EXPECT_TRUE(p_.EnterPressed("word2").empty());
  EXPECT_TRUE(p_.TabPressed().empty());
  EXPECT_EQ(p_.CorrectCount, 3);
  EXPECT_EQ(p_.MatchedCount, 3);
  EXPECT_EQ(p_.ErrorCount, 1);

  TSummaryValues summary;
  EXPECT_FALSE(p_.BeginClose(&summary));
  EXPECT_TRUE(p_.FinishClose(false, 0));
  EXPECT_EQ(records_.back(), std::make_tuple(75, 63, true));
}

TEST_F(PicturePresentationTest, EnterCountsOnlyWhileTheTypingBoxIsShown) {
  Open(2);
  // In mode 1 the box is hidden: Enter judges nothing.
  EXPECT_TRUE(p_.EnterPressed("word1").empty());
  EXPECT_EQ(p_.CorrectCount, 2);
  // Leaving mode 3 hides the box; Enter in the new mode is ignored.
  p_.ChangeMode(3);
  p_.ChangeMode(4);
  EXPECT_FALSE(p_.View.TypingBoxVisible);
  EXPECT_TRUE(p_.EnterPressed("word1").empty());
  EXPECT_EQ(p_.CorrectCount, 0);
}

TEST_F(PicturePresentationTest, TypedAnswerWithoutAKeyStillStartsTheMode) {
  Open(1);
  p_.ChangeMode(3);
  records_.clear();
  p_.EnterPressed("word1");  // pasted, no key pressed in the box
  EXPECT_TRUE(p_.Started);
  p_.BeginClose(nullptr);
  p_.FinishClose(false, 0);
  EXPECT_EQ(records_, (std::vector<std::tuple<int, int, bool>>{{100, 63, true}}));
}

// ---------------------------------------------------------------- mode 4

TEST_F(PicturePresentationTest, ListenAndPointWithTwoWrongClicks) {
  Open(8);
  p_.ChangeMode(4);
  records_.clear();
  EXPECT_TRUE(p_.View.ListenStartVisible);
  EXPECT_TRUE(p_.MarkerClicked(1).empty());  // not listening yet
  EXPECT_EQ(p_.ErrorCount, 0);

  // Draws from what is left: 7 then 0s gives 8, 1, 2, ..., 7.
  random_.Script({7, 0, 0, 0, 0, 0, 0, 0});
  TPresentationActions a = p_.ListenStartClicked();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Text, "w8");
  EXPECT_TRUE(p_.Started);
  EXPECT_FALSE(p_.View.ListenStartVisible);
  EXPECT_TRUE(p_.View.ListenRepeatVisible);
  EXPECT_TRUE(p_.View.ListenNextVisible);
  EXPECT_EQ(p_.ListenRepeatClicked()[0].Text, "w8");

  a = p_.MarkerClicked(1);
  EXPECT_EQ(a[0].Text, kFeedbackNo);
  p_.PicturePressed(AreaX(2), AreaY());  // a press in an area answers too
  EXPECT_EQ(p_.ErrorCount, 2);
  EXPECT_TRUE(p_.PicturePressed(3, 3).empty());  // outside every area

  a = p_.PicturePressed(AreaX(8), AreaY());
  ASSERT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::Pause, Kind::PlayWord}));
  EXPECT_EQ(a[0].Text, kFeedbackOk);
  EXPECT_EQ(a[1].Value, 150);
  EXPECT_EQ(a[2].Text, "w1");
  EXPECT_FALSE(p_.View.Items[8].MarkerVisible);
  EXPECT_TRUE(p_.View.Items[8].LabelVisible);

  for (int k = 1; k <= 6; ++k) p_.MarkerClicked(k);
  a = p_.MarkerClicked(7);
  ASSERT_EQ(Kinds(a), (std::vector<Kind>{Kind::PlayFeedback, Kind::ShowSummary}));
  EXPECT_EQ(a[1].Summary.Stat1, "8");
  EXPECT_EQ(a[1].Summary.Stat2, "2");
  EXPECT_EQ(a[1].Summary.Stat3, "80 %");
  EXPECT_TRUE(p_.Finished);
  EXPECT_TRUE(p_.View.ListenStartVisible);
  EXPECT_FALSE(p_.View.ListenNextVisible);
  EXPECT_TRUE(p_.MarkerClicked(7).empty());
  EXPECT_TRUE(p_.ListenNextClicked().empty());

  p_.ChangeMode(1);
  EXPECT_EQ(records_.front(), std::make_tuple(80, 61, true));
}

TEST_F(PicturePresentationTest, NextSkipsSolvedPositionsAndStartBeginsAfresh) {
  Open(3);
  p_.ChangeMode(4);
  random_.Script({0, 0, 0});  // order 1, 2, 3
  p_.ListenStartClicked();
  EXPECT_EQ(p_.ListenNextClicked()[0].Text, "w2");
  p_.MarkerClicked(2);                                // right: position 2 solved, on to 3
  EXPECT_EQ(p_.ListenPos, 3);
  EXPECT_EQ(p_.ListenNextClicked()[0].Text, "w1");    // wraps round, past the solved one
  EXPECT_EQ(p_.ListenNextClicked()[0].Text, "w3");

  p_.MarkerClicked(1);  // wrong
  random_.Script({2, 1, 0});
  EXPECT_EQ(p_.ListenStartClicked()[0].Text, "w3");
  EXPECT_EQ(p_.ErrorCount, 0);
  EXPECT_EQ(p_.MatchedCount, 0);
  EXPECT_TRUE(p_.View.Items[2].MarkerVisible);
  EXPECT_FALSE(p_.View.Items[2].LabelVisible);
}

// ---------------------------------------------------------------- storing results

TEST_F(PicturePresentationTest, ModeChangeStoresTheLeftModeOnlyWhenWorkedIn) {
  Open(4);
  p_.ChangeMode(2);  // mode 1 left: full marks
  p_.ChangeMode(3);  // mode 2 left untouched: nothing recorded, still saved
  p_.KeyPressedInBox();
  p_.EnterPressed("bad");
  p_.ChangeMode(4);  // mode 3 left unfinished
  EXPECT_EQ(records_, (std::vector<std::tuple<int, int, bool>>{{100, 60, true}, {0, 63, false}}));
  EXPECT_EQ(saves_, 3);
  EXPECT_TRUE(p_.ChangeMode(0).empty());  // no such tab
  EXPECT_EQ(saves_, 3);
}

TEST_F(PicturePresentationTest, TabOfAModeNotOfferedDoesNothing) {
  Open(2, "TFTT");
  p_.ChangeMode(4);
  EXPECT_EQ(p_.CurrentMode, 1);
  EXPECT_TRUE(records_.empty());
}

TEST_F(PicturePresentationTest, ClosingAnUnfinishedModeAsksTheSummaryFirst) {
  Open(10);
  p_.ChangeMode(2);
  records_.clear();
  saves_ = 0;
  // Three matches and one miss.
  for (int k = 1; k <= 3; ++k) {
    p_.BeginDrag(k);
    p_.EndDrag(kPictureLeft + p_.Item(k).X, kPictureTop + p_.Item(k).Y);
  }
  p_.BeginDrag(4);
  p_.EndDrag(0, 0);
  TSummaryValues summary;
  ASSERT_TRUE(p_.BeginClose(&summary));
  EXPECT_EQ(summary.Stat1, "3");
  EXPECT_EQ(summary.Stat2, "1");
  EXPECT_EQ(summary.Stat3, "27 %");
  // Left with Tag 0: the presentation stays open, nothing stored.
  EXPECT_FALSE(p_.FinishClose(true, 0));
  EXPECT_TRUE(records_.empty());
  EXPECT_EQ(saves_, 0);
  // Its OK button lets it close.
  ASSERT_TRUE(p_.BeginClose(&summary));
  EXPECT_TRUE(p_.FinishClose(true, 1));
  EXPECT_EQ(records_, (std::vector<std::tuple<int, int, bool>>{{27, 62, false}}));
  EXPECT_EQ(saves_, 1);
}

TEST_F(PicturePresentationTest, ClosingAModeNotWorkedInSavesWithoutARecord) {
  Open(3);
  p_.ChangeMode(4);
  records_.clear();
  saves_ = 0;
  EXPECT_FALSE(p_.BeginClose(nullptr));
  EXPECT_TRUE(p_.FinishClose(false, 0));
  EXPECT_TRUE(records_.empty());
  EXPECT_EQ(saves_, 1);
}

TEST_F(PicturePresentationTest, ClosingStopsTheReadAllChain) {
  Open(3);
  p_.ReadAllClicked();
  p_.BeginClose(nullptr);
  EXPECT_FALSE(p_.ReadAll);
  EXPECT_FALSE(p_.View.Items[1].LabelBlue);
}

}  // namespace
}  // namespace zv
