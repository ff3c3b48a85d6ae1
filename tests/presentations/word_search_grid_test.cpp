#include "presentations/logic/word_search_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

// The program directory of the fixtures: "Pseudo_prez\zwierzeta.txt" is a grid
// of 10 columns and 12 rows with six words (KOT, Pies, DOM, LAS, MYSZ, RYBA):
//   row 1  KOTABCDEFG     KOT in row 1, columns 1-3
//   row 2  XPIESXXXXX     PIES in row 2, columns 2-5
//   rows 3-5              DOM down column 1, LAS down column 10
//   row 6  XXXMYSZXXX     MYSZ in row 6, columns 4-7
//   rows 7-10             RYBA down column 10
//   row 12 XXXXXXXXXXQQQ  (three letters past the tenth column)
const std::string kProgramDir = std::string(ZV_TEST_DATA) + "/h4_program/";

class WordSearchFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  // Parses the bytes as the grid file "g.txt" of the temporary directory.
  TWordSearchLoadResult Parse(const std::string& bytes) {
    dir_.Write("Pseudo_prez/g.txt", bytes);
    return LoadWordSearch(dir_.Path(), "g", grid_);
  }
  test::TempDir dir_;
  TWordSearchGrid grid_;
};

TEST_F(WordSearchFileTest, HeaderPlacesTheGridAndStatusAndReadsWordsRowsAndHelp) {
  ASSERT_EQ(LoadWordSearch(kProgramDir, "zwierzeta", grid_).Outcome, WordSearchLoad::Loaded);
  EXPECT_EQ(grid_.WordSearchName, "zwierzeta");
  EXPECT_EQ(grid_.GridLeft, 40);
  EXPECT_EQ(grid_.GridTop, 120);
  EXPECT_EQ(grid_.StatusLeft, 500);
  EXPECT_EQ(grid_.StatusTop, 130);
  EXPECT_EQ(grid_.ColumnCount, 10);
  EXPECT_EQ(grid_.RowCount, 12);
  ASSERT_EQ(grid_.GridWordCount, 6);
  EXPECT_EQ(grid_.Words[1], "KOT");
  EXPECT_EQ(grid_.Words[2], "Pies");  // as written
  EXPECT_EQ(grid_.Words[6], "RYBA");
  EXPECT_EQ(grid_.Cell(1, 1), 'K');
  EXPECT_EQ(grid_.Cell(3, 1), 'D');
  EXPECT_EQ(grid_.Cell(12, 10), 'X');
  EXPECT_EQ(grid_.Cell(12, 11), 0);  // past the tenth column: not read
  EXPECT_EQ(grid_.HelpText, "Szukaj zwierz\xB9t i miejsc.");
  EXPECT_TRUE(TakeMessages().empty());

  TWordSearchExercise exercise(grid_);
  const TWordSearchLayout layout = exercise.Layout();
  EXPECT_EQ(layout.GridLeft, 40);
  EXPECT_EQ(layout.GridTop, 120);
  EXPECT_EQ(layout.Label1Left, 514);
  EXPECT_EQ(layout.Label1Top, 136);
  EXPECT_EQ(layout.Label2Left, 514);
  EXPECT_EQ(layout.Label2Top, 156);
  EXPECT_TRUE(layout.HelpVisible);
}

TEST_F(WordSearchFileTest, EmptyOrMissingHelpLineGivesNoHelp) {
  const std::string grid = "0=0=0=0=0=3=2=1=AB=\r\nABC\r\nDEF\r\n";
  for (const std::string& end : {std::string(""), std::string("\r\n"), std::string("   \r\n")}) {
    SCOPED_TRACE("help line: [" + end + "]");
    ASSERT_EQ(Parse(grid + end).Outcome, WordSearchLoad::Loaded);
    EXPECT_EQ(grid_.HelpText, end.empty() ? "" : end.substr(0, end.size() - 2));
    EXPECT_FALSE(TWordSearchExercise(grid_).Layout().HelpVisible);
  }
}

TEST_F(WordSearchFileTest, ShortRowLinesLeaveEmptyCellsAndLinesAfterTheHelpAreNotRead) {
  ASSERT_EQ(Parse("0=0=0=0=0=4=2=1=AB=\nAB\n\nhelp\n9=9=9=9=9=1=1=1=Z=\nZ\n").Outcome,
            WordSearchLoad::Loaded);
  EXPECT_EQ(grid_.Cell(1, 2), 'B');
  EXPECT_EQ(grid_.Cell(1, 3), 0);
  EXPECT_EQ(grid_.Cell(2, 1), 0);
  EXPECT_EQ(grid_.HelpText, "help");
  EXPECT_EQ(grid_.ColumnCount, 4);
  EXPECT_EQ(grid_.Words[1], "AB");
}

TEST_F(WordSearchFileTest, BadFilesAreRefusedWithAMessageAndTheGridKept) {
  struct Case {
    const char* bytes;
    WordSearchLoad outcome;
  };
  const std::vector<Case> cases = {
      {"", WordSearchLoad::BadHeader},
      {"\r\nAB\r\n", WordSearchLoad::BadHeader},
      {"0=40=120=500=130=\r\nAB\r\n", WordSearchLoad::BadHeader},          // five numbers only
      {"0=40=x=500=130=2=1=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader},   // not a number
      {"0=0=0=0=0=0=1=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader},        // no columns
      {"0=0=0=0=0=2=-3=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader},       // no rows
      {"0=0=0=0=0=2=3=1=AB=\r\nAB\r\nAB\r\n", WordSearchLoad::Short},      // two rows of three
      {"0=0=0=0=0=2=1=0=\r\nAB\r\n", WordSearchLoad::NoWords},
      {"0=0=0=0=0=2=1=2===\r\nAB\r\n", WordSearchLoad::NoWords},           // two empty words
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    grid_ = TWordSearchGrid{};
    grid_.WordSearchName = "before";
    const TWordSearchLoadResult result = Parse(c.bytes);
    EXPECT_EQ(result.Outcome, c.outcome);
    EXPECT_NE(result.Message.find(dir_.Path() + "Pseudo_prez/g.txt"), std::string::npos)
        << result.Message;
    EXPECT_EQ(grid_.WordSearchName, "before");
  }

  grid_.WordSearchName = "before";
  const TWordSearchLoadResult missing = LoadWordSearch(dir_.Path(), "brak", grid_);
  EXPECT_EQ(missing.Outcome, WordSearchLoad::Missing);
  EXPECT_EQ(missing.Message, "Brak pliku ćwiczenia: " + dir_.Path() + "Pseudo_prez/brak.txt.");
  EXPECT_EQ(grid_.WordSearchName, "before");
}

// The grid and the status labels are placed on the 800 by 600 window: a
// position off it refuses the header, and so does one from which the grid
// (here 2 by 2 cells of 29 by 26 pixels), the status labels (260 by 20, 14
// pixels right, 6 and 26 below) or, for a grid with help, the help button
// (90 by 30, 30 below the second label) would reach past an edge. Near the
// ends of an int nothing added to a position taken may leave its range (the
// sanitizers watch the sums).
TEST_F(WordSearchFileTest, PositionsOffTheWindowRefuseTheHeader) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  constexpr int kRaw = kMin;
  struct Case {
    int field;  // 2 GridLeft, 3 GridTop, 4 StatusLeft, 5 StatusTop
    int value;
    bool taken;
    int reach = kRaw;  // refused as putting its thing past an edge: how far
    bool help = false;
  };
  const std::vector<Case> cases = {
      {2, kMin, false},        {2, kMin + 1, false},   {2, -1, false},         {2, 0, true},
      {2, 742, true},          {2, 743, false, 801},   {2, 800, false, 858},   {2, 801, false},
      {2, kMax - 1, false},    {2, kMax, false},       {3, kMin, false},       {3, -1, false},
      {3, 548, true},          {3, 549, false, 601},   {3, 600, false, 652},   {3, 601, false},
      {3, kMax, false},        {4, kMin, false},       {4, 526, true},         {4, 527, false, 801},
      {4, 800, false, 1074},   {4, 801, false},        {4, kMax, false},       {5, kMin + 1, false},
      {5, 0, true},            {5, 554, true},         {5, 555, false, 601},   {5, 600, false, 646},
      {5, 601, false},         {5, kMax - 1, false},   {5, kMax, false},
      {5, 514, true, kRaw, true}, {5, 515, false, 601, true},  // the help button under the labels
  };
  const char* const names[] = {"", "", "lewa krawędź siatki", "górna krawędź siatki",
                               "lewa krawędź napisów", "górna krawędź napisów"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " = " << c.value
                                    << (c.help ? " with help" : ""));
    int numbers[] = {0, 40, 120, 500, 130, 2, 2, 1};
    numbers[c.field - 1] = c.value;
    std::string header;
    for (int n : numbers) header += std::to_string(n) + "=";
    grid_ = TWordSearchGrid{};
    const TWordSearchLoadResult result =
        Parse(header + "AB=\r\nAB\r\nCD\r\n" + (c.help ? "pomoc\r\n" : ""));
    if (!c.taken) {
      EXPECT_EQ(result.Outcome, WordSearchLoad::BadHeader);
      const std::string thing = c.field <= 3 ? "siatkę" : c.help ? "przycisk pomocy" : "napisy";
      const std::string why =
          c.reach == kRaw ? " leży poza oknem o wymiarach 800 × 600 pikseli."
                          : " wyprowadza " + thing +
                                " poza okno o wymiarach 800 × 600 pikseli, aż do piksela " +
                                std::to_string(c.reach) + ".";
      EXPECT_EQ(result.Message, "Błędny nagłówek pliku " + dir_.Path() + "Pseudo_prez/g.txt: " +
                                    names[c.field] + " " +
                                    std::to_string(c.value) + why);
      EXPECT_EQ(grid_.ColumnCount, 0);
      continue;
    }
    ASSERT_EQ(result.Outcome, WordSearchLoad::Loaded) << result.Message;
    // Where the window puts its parts, all on the window, and the frame of a
    // word found.
    TWordSearchExercise exercise(grid_);
    const TWordSearchLayout layout = exercise.Layout();
    EXPECT_EQ(layout.Label2Top, grid_.StatusTop + 26);
    EXPECT_LE(layout.GridLeft + 2 * kGridCellWidth, 800);
    EXPECT_LE(layout.GridTop + 2 * kGridCellHeight, 600);
    EXPECT_LE(layout.Label1Left + kStatusLabelWidth, 800);
    EXPECT_LE(layout.Label2Top + kStatusLabelHeight, 600);
    EXPECT_EQ(layout.HelpVisible, c.help);
    EXPECT_EQ(layout.HelpLeft, layout.Label2Left);
    EXPECT_EQ(layout.HelpTop, layout.Label2Top + 30);
    if (c.help) {
      EXPECT_LE(layout.HelpTop + kHelpButtonHeight, 600);
    }
    EXPECT_EQ(exercise.PressCell({1, 1}).Outcome, WordSearchPress::FirstCell);
    EXPECT_EQ(exercise.PressCell({2, 1}).Outcome, WordSearchPress::WordFound);
    EXPECT_EQ(exercise.Frame(1).Left, grid_.GridLeft);
  }
}

// What a refused or shortened grid tells: the counts as the header gives
// them, the rows the file has before its help line, the empty words left out.
TEST_F(WordSearchFileTest, MessagesTellTheFileAsItIs) {
  const std::string file = dir_.Path() + "Pseudo_prez/g.txt";
  std::string fiveRows;
  for (int r = 0; r < 5; ++r) fiveRows += "AB\r\n";
  struct Case {
    std::string bytes;
    WordSearchLoad outcome;
    std::string message;  // the result's, or the one told for a grid loaded
  };
  const std::vector<Case> cases = {
      {"0=0=0=0=0=2=7=1=AB=\r\n" + fiveRows + "pomoc\r\n", WordSearchLoad::Short,
       "Plik " + file + " jest niepełny: siatka ma mieć 7 wierszy, a jest ich 5 (ostatni wiersz pliku "
       "to tekst pomocy)."},
      {"0=0=0=0=0=2=3=1=AB=\r\n", WordSearchLoad::Short,
       "Plik " + file + " jest niepełny: siatka ma mieć 3 wierszy, a jest ich 0."},
      {"0=0=0=0=0=2=-3=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader,
       "Plik " + file + " nie opisuje siatki: liczba wierszy wynosi -3."},
      {"0=0=0=0=0=0=1=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader,
       "Plik " + file + " nie opisuje siatki: liczba kolumn wynosi 0."},
      {"0=0=0=0=0=-2=-3=1=AB=\r\nAB\r\n", WordSearchLoad::BadHeader,
       "Plik " + file + " nie opisuje siatki: liczba kolumn wynosi -2."},
      {"0=0=0=0=0=4=1=3=AB==CD=\r\nABCD\r\n", WordSearchLoad::Loaded,
       "Nagłówek pliku " + file + " wymienia puste słowo do odnalezienia (na miejscu 2). Ćwiczenie "
       "obejmie tylko pozostałe słowa (do odnalezienia: 2)."},
      {"0=0=0=0=0=4=1=5==AB==CD==\r\nABCD\r\n", WordSearchLoad::Loaded,
       "Nagłówek pliku " + file + " wymienia puste słowa do odnalezienia (na miejscach 1, 3, 5). "
       "Ćwiczenie obejmie tylko pozostałe słowa (do odnalezienia: 2)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const TWordSearchLoadResult result = Parse(c.bytes);
    EXPECT_EQ(result.Outcome, c.outcome);
    const std::vector<std::string> told = TakeMessages();
    if (c.outcome != WordSearchLoad::Loaded) {
      EXPECT_EQ(result.Message, c.message);
      EXPECT_TRUE(told.empty());
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], c.message);
    EXPECT_EQ(grid_.GridWordCount, 2);
    EXPECT_EQ(grid_.Words[1], "AB");
    EXPECT_EQ(grid_.Words[2], "CD");
  }
}

TEST_F(WordSearchFileTest, UnreadableFileIsRefused) {
  const std::string path = dir_.Write("Pseudo_prez/g.txt", "0=0=0=0=0=2=1=1=AB=\r\nAB\r\n");
  test::UnreadableFile unreadable(path);
  const TWordSearchLoadResult result = LoadWordSearch(dir_.Path(), "g", grid_);
  EXPECT_EQ(result.Outcome, WordSearchLoad::Unreadable);
  EXPECT_NE(result.Message.find("Nie można odczytać pliku " + path), std::string::npos);
}

TEST_F(WordSearchFileTest, CountsAreKeptWithinFifteenAndTheExcessReportedOnce) {
  std::string bytes = "1=2=3=4=5=20=17=16=";
  for (int k = 1; k <= 16; ++k) bytes += "W" + std::to_string(k) + "=";
  bytes += "\r\n";
  for (int r = 1; r <= 17; ++r) bytes += std::string(20, static_cast<char>('A' + r - 1)) + "\r\n";
  bytes += "pomoc\r\n";
  ASSERT_EQ(Parse(bytes).Outcome, WordSearchLoad::Loaded);
  EXPECT_EQ(grid_.ColumnCount, 15);
  EXPECT_EQ(grid_.RowCount, 15);
  EXPECT_EQ(grid_.GridWordCount, 15);
  EXPECT_EQ(grid_.Words[15], "W15");
  EXPECT_EQ(grid_.Cell(15, 15), 'O');
  EXPECT_EQ(grid_.HelpText, "pomoc");  // the line after all 17 rows
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Siatka w pliku " + dir_.Path() +
                             "Pseudo_prez/g.txt ma więcej niż 15 kolumn, wierszy lub słów. "
                             "Ćwiczenie obejmie tylko pierwsze 15 kolumn, wierszy i słów.");
}

TEST_F(WordSearchFileTest, MissingWordsAreToldWithWhatTheGridKeeps) {
  ASSERT_EQ(Parse("0=0=0=0=0=4=1=3=AB=CD\r\nABCD\r\n").Outcome, WordSearchLoad::Loaded);
  EXPECT_EQ(grid_.GridWordCount, 2);  // the last word without its "=" still counts
  EXPECT_EQ(grid_.Words[2], "CD");
  // The grid opens with the words listed: the message says so (no line of
  // the file is left out).
  ASSERT_EQ(Parse("0=0=0=0=0=4=1=10=AB=CD=\r\nABCD\r\n").Outcome, WordSearchLoad::Loaded);
  EXPECT_EQ(grid_.GridWordCount, 2);
  std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& message : messages)
    EXPECT_EQ(message, "Nagłówek pliku " + dir_.Path() +
                           "Pseudo_prez/g.txt podaje więcej słów do odnalezienia (" +
                           (&message == &messages[0] ? "3" : "10") +
                           "), niż wymienia. Ćwiczenie obejmie tylko wymienione słowa (do "
                           "odnalezienia: 2).");
  // Each opening of the grid tells it.
  ASSERT_EQ(Parse("0=0=0=0=0=4=1=10=AB=CD=\r\nABCD\r\n").Outcome, WordSearchLoad::Loaded);
  EXPECT_EQ(TakeMessages().size(), 1u);
}

TEST(WordSearchBackgroundTest, OwnPictureWhenThereElseTheCommonOne) {
  EXPECT_EQ(WordSearchBackground(kProgramDir, "zwierzeta"),
            kProgramDir + "pseudo_prez\\zwierzeta.bmp");
  EXPECT_EQ(WordSearchBackground(kProgramDir, "owoce"), kProgramDir + "pseudo_prez\\pseudo_tmp.bmp");
}

TEST(WordSearchScoreTest, PercentOfWordsOverWordsAndErrorsLessThirtyWithHelp) {
  struct Case {
    int found, errors, words, help, raw, percent;
  };
  const std::vector<Case> cases = {
      {10, 0, 10, 0, 100, 100}, {10, 5, 10, 0, 67, 67}, {10, 5, 10, 2, 67, 37},
      {6, 1, 6, 0, 86, 86},     {2, 20, 10, 1, 7, 0},                           // never below 0
      {1, 7, 1, 0, 12, 12},     {3, 7, 1, 0, 38, 38},   // 12.5 and 37.5: halves go to the even
      {0, 0, 0, 0, 0, 0},       {3, 0, -3, 0, 0, 0},    // no divisor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.found << "/" << c.errors << "/" << c.words);
    EXPECT_EQ(WordSearchRawPercent(c.found, c.errors, c.words), c.raw);
    EXPECT_EQ(WordSearchPercent(c.found, c.errors, c.words, c.help), c.percent);
  }
}

// ---------------------------------------------------------------- the exercise

// The pixel at the middle of a cell of the paint box.
int X(int column) { return (column - 1) * kGridCellWidth + 14; }
int Y(int row) { return (row - 1) * kGridCellHeight + 13; }

class WordSearchPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadWordSearch(kProgramDir, "zwierzeta", grid_).Outcome, WordSearchLoad::Loaded);
    play_.SetGrid(grid_);
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  // A whole try: two presses, the wait, EndTry. The outcome of the second press.
  WordSearchPress Try(TGridCell a, TGridCell b) {
    EXPECT_EQ(play_.PressCell(a).Outcome, WordSearchPress::FirstCell);
    const TWordSearchPressResult second = play_.PressCell(b);
    EXPECT_TRUE(second.Wait);
    play_.EndTry();
    return second.Outcome;
  }
  // Every word of the fixture, each from its first to its last letter.
  void FindAll() {
    Try({1, 1}, {3, 1});    // KOT
    Try({2, 2}, {5, 2});    // PIES
    Try({1, 3}, {1, 5});    // DOM
    Try({10, 3}, {10, 5});  // LAS
    Try({4, 6}, {7, 6});    // MYSZ
    const TWordSearchPressResult first = play_.PressCell({10, 7});
    ASSERT_EQ(first.Outcome, WordSearchPress::FirstCell);
    ASSERT_EQ(play_.PressCell({10, 10}).Outcome, WordSearchPress::WordFound);  // RYBA
  }

  TWordSearchGrid grid_;
  TWordSearchExercise play_;
};

TEST_F(WordSearchPlayTest, PressesMapToCellsOnTheGridOnly) {
  struct Case {
    int x, y;
    bool hit;
    int column, row;
  };
  const std::vector<Case> cases = {
      {0, 0, false, 0, 0},      // the top pixel row is not taken
      {14, 0, false, 0, 0},     //
      {0, 1, true, 1, 1},       //
      {28, 25, true, 1, 1},     // the last pixel of cell (1, 1)
      {29, 26, true, 2, 2},     //
      {289, 311, true, 10, 12}, // the last cell
      {290, 100, false, 0, 0},  // column 11
      {100, 312, false, 0, 0},  // row 13
      {-1, 10, false, 0, 0},    //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const auto cell = play_.CellAt(c.x, c.y);
    ASSERT_EQ(cell.has_value(), c.hit);
    EXPECT_EQ(play_.HandCursorAt(c.x, c.y), c.hit);
    if (c.hit) {
      EXPECT_EQ(*cell, (TGridCell{c.column, c.row}));
    }
  }
  EXPECT_EQ(play_.PressAt(14, 0).Outcome, WordSearchPress::Ignored);
  EXPECT_FALSE(play_.Started());
}

TEST_F(WordSearchPlayTest, FindingAWordMarksFramesAndCountsUntilTheWaitEnds) {
  EXPECT_EQ(play_.WordsLeftText(), "Wyraz\xF3w do odnalezienia: 6");
  EXPECT_EQ(play_.TriesText(), "Pr\xF3" "by: 0");

  const TWordSearchPressResult first = play_.PressAt(X(1), Y(1));
  EXPECT_EQ(first.Outcome, WordSearchPress::FirstCell);
  EXPECT_TRUE(first.PlaySound);
  EXPECT_FALSE(first.Wait);
  EXPECT_TRUE(play_.Started());
  EXPECT_EQ(play_.CellColour(1, 1), kWordSearchMarkColour);

  const TWordSearchPressResult second = play_.PressAt(X(3), Y(1));
  EXPECT_EQ(second.Outcome, WordSearchPress::WordFound);
  EXPECT_EQ(second.FoundWord, 1);
  EXPECT_TRUE(second.PlaySound);
  EXPECT_TRUE(second.Wait);
  EXPECT_EQ(play_.TriesText(), "Pr\xF3" "by: 1");
  // During the wait the whole word is marked; the label still counts six.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(play_.CellColour(1, c), kWordSearchMarkColour);
  EXPECT_EQ(play_.CellColour(1, 4), 0);
  EXPECT_EQ(play_.WordsLeftText(), "Wyraz\xF3w do odnalezienia: 6");
  const TWordFrame& frame = play_.Frame(1);
  EXPECT_TRUE(frame.Visible);
  EXPECT_EQ(frame.Left, 40);
  EXPECT_EQ(frame.Top, 120);
  EXPECT_EQ(frame.Width, 3 * 29);
  EXPECT_EQ(frame.Height, 26);
  EXPECT_TRUE(play_.CellUsed(1, 1));
  EXPECT_FALSE(play_.CellUsed(1, 2));
  EXPECT_TRUE(play_.CellUsed(1, 3));

  // Presses and the help during the wait are ignored.
  EXPECT_EQ(play_.PressAt(X(5), Y(5)).Outcome, WordSearchPress::Ignored);
  EXPECT_FALSE(play_.OpenHelp().has_value());
  EXPECT_EQ(play_.HelpCount(), 0);

  EXPECT_FALSE(play_.EndTry());  // not the last word
  EXPECT_FALSE(play_.Waiting());
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(play_.CellColour(1, c), 0);
  EXPECT_TRUE(play_.Frame(1).Visible);
  EXPECT_EQ(play_.WordsLeftText(), "Wyraz\xF3w do odnalezienia: 5");
  EXPECT_FALSE(play_.FirstCell().has_value());
}

TEST_F(WordSearchPlayTest, WordsAreReadLeftToRightOrTopDownWhicheverEndIsPressedFirst) {
  EXPECT_EQ(Try({5, 2}, {2, 2}), WordSearchPress::WordFound);  // PIES from its S; "Pies" in the file
  EXPECT_EQ(Try({1, 5}, {1, 3}), WordSearchPress::WordFound);  // DOM from its M
  const TWordFrame& dom = play_.Frame(3);
  EXPECT_TRUE(dom.Visible);
  EXPECT_EQ(dom.Left, 40);
  EXPECT_EQ(dom.Top, 120 + 2 * 26);
  EXPECT_EQ(dom.Width, 29);
  EXPECT_EQ(dom.Height, 3 * 26);
  EXPECT_EQ(play_.Frame(2).Left, 40 + 29);
  EXPECT_EQ(play_.FoundCount(), 2);
  EXPECT_EQ(play_.ErrorCount(), 0);
}

TEST_F(WordSearchPlayTest, CellsInNeitherRowNorColumnReadTheFirstCellsColumn) {
  EXPECT_EQ(Try({1, 3}, {6, 5}), WordSearchPress::WordFound);  // column 1, rows 3 to 5: DOM
  const TWordFrame& frame = play_.Frame(3);
  EXPECT_EQ(frame.Left, 40);
  EXPECT_EQ(frame.Top, 120 + 2 * 26);
  EXPECT_EQ(frame.Height, 3 * 26);
  EXPECT_TRUE(play_.CellUsed(5, 1));  // the word's own end, not the cell pressed
  EXPECT_FALSE(play_.CellUsed(5, 6));
}

TEST_F(WordSearchPlayTest, FailedTriesCountAsErrors) {
  EXPECT_EQ(Try({1, 1}, {1, 1}), WordSearchPress::NoWord);  // one letter: no such word
  EXPECT_EQ(Try({1, 1}, {4, 1}), WordSearchPress::NoWord);  // KOTA
  EXPECT_EQ(Try({1, 1}, {3, 1}), WordSearchPress::WordFound);
  EXPECT_EQ(Try({1, 1}, {3, 1}), WordSearchPress::NoWord);  // both ends used
  EXPECT_EQ(play_.ErrorCount(), 3);
  EXPECT_EQ(play_.TryCount(), 4);
  EXPECT_EQ(play_.FoundCount(), 1);
  EXPECT_EQ(play_.TriesText(), "Pr\xF3" "by: 4");
}

TEST(WordSearchRulesTest, OneLetterWordsUsedEndsAndRepeatedWords) {
  TWordSearchGrid grid;
  grid.ColumnCount = 6;
  grid.RowCount = 1;
  const std::string row = "ABCDAB";
  for (int c = 1; c <= 6; ++c) grid.Cells[1][static_cast<size_t>(c)] = row[static_cast<size_t>(c - 1)];
  grid.GridWordCount = 5;
  grid.Words[1] = "c";
  grid.Words[2] = "AB";
  grid.Words[3] = "ab";
  grid.Words[4] = "CD";
  grid.Words[5] = "ABCD";
  TWordSearchExercise play(grid);
  auto tryCells = [&play](int a, int b) {
    play.PressCell({a, 1});
    const WordSearchPress outcome = play.PressCell({b, 1}).Outcome;
    play.EndTry();
    return outcome;
  };
  EXPECT_EQ(tryCells(3, 3), WordSearchPress::WordFound);  // the one-letter word "c"
  EXPECT_EQ(tryCells(1, 2), WordSearchPress::WordFound);  // AB: word 2
  EXPECT_EQ(tryCells(5, 6), WordSearchPress::WordFound);  // AB again: word 3, "ab"
  EXPECT_TRUE(play.Frame(3).Visible);
  EXPECT_EQ(play.Frame(3).Left, 4 * 29);
  EXPECT_EQ(tryCells(6, 5), WordSearchPress::NoWord);     // both AB words found already
  // C and D: the end C is used (by "c"), D is not, so CD is looked for.
  EXPECT_EQ(tryCells(3, 4), WordSearchPress::WordFound);
  // A and D are both ends of found words: no word is looked for, ABCD included.
  EXPECT_EQ(tryCells(1, 4), WordSearchPress::NoWord);
  EXPECT_EQ(play.FoundCount(), 4);
  EXPECT_EQ(play.ErrorCount(), 2);
  EXPECT_FALSE(play.Finished());
}

TEST_F(WordSearchPlayTest, FindingTheLastWordFinishesAndStoresOnceOnClose) {
  FindAll();
  EXPECT_TRUE(play_.Finished());
  EXPECT_TRUE(play_.EndTry());  // show the results window
  EXPECT_EQ(play_.WordsLeftText(), "Wyraz\xF3w do odnalezienia: 0");
  const TWordSearchResultsTexts texts = play_.CompletionResults();
  EXPECT_EQ(texts.Stat1, "6");
  EXPECT_EQ(texts.Stat2, "0");
  EXPECT_EQ(texts.Stat3, "100 %");
  EXPECT_EQ(texts.Stat4, "");
  EXPECT_FALSE(texts.BackVisible);

  // The window stays open when the user does not choose the end: no more presses.
  EXPECT_EQ(play_.PressAt(X(1), Y(12)).Outcome, WordSearchPress::Ignored);
  EXPECT_FALSE(play_.HandCursorAt(X(1), Y(12)));
  EXPECT_EQ(play_.CloseRequest(), WordSearchClose::Close);
  const TWordSearchResult stored = play_.SaveWordSearchResult();
  EXPECT_TRUE(stored.Record);
  EXPECT_EQ(stored.Percent, 100);
  EXPECT_EQ(stored.Kind, 80);
  EXPECT_EQ(stored.Variant, 0);
  EXPECT_EQ(stored.Done, 1);
  EXPECT_TRUE(stored.SaveTable);
  const TWordSearchResult again = play_.SaveWordSearchResult();
  EXPECT_FALSE(again.Record);
  EXPECT_FALSE(again.SaveTable);
}

TEST_F(WordSearchPlayTest, ClosingDuringTheLastWaitStoresTheCompletedResultOnce) {
  FindAll();  // the wait after RYBA is running
  EXPECT_EQ(play_.CloseRequest(), WordSearchClose::Close);
  const TWordSearchResult stored = play_.SaveWordSearchResult();
  EXPECT_TRUE(stored.Record);
  EXPECT_EQ(stored.Done, 1);
  EXPECT_FALSE(play_.EndTry());  // the wait ends on a closed window: no results window
  EXPECT_FALSE(play_.SaveWordSearchResult().Record);
}

TEST_F(WordSearchPlayTest, ClosingEarlyAsksAndTheBackButtonKeepsPlaying) {
  Try({1, 1}, {3, 1});   // KOT
  Try({1, 1}, {2, 1});   // error
  EXPECT_EQ(play_.CloseRequest(), WordSearchClose::AskResults);
  const TWordSearchResultsTexts texts = play_.CloseResults();
  EXPECT_EQ(texts.Stat1, "1");
  EXPECT_EQ(texts.Stat2, "1");
  EXPECT_EQ(texts.Stat3, "14 %");  // 1 / 7
  EXPECT_EQ(texts.Stat4, "");
  EXPECT_TRUE(texts.BackVisible);

  // Back: the exercise goes on with its counts.
  EXPECT_EQ(Try({2, 2}, {5, 2}), WordSearchPress::WordFound);
  EXPECT_EQ(play_.FoundCount(), 2);
  EXPECT_EQ(play_.ErrorCount(), 1);
  const TWordSearchResult stored = play_.SaveWordSearchResult();
  EXPECT_TRUE(stored.Record);
  EXPECT_EQ(stored.Percent, 29);  // 2 / 7
  EXPECT_EQ(stored.Done, 0);
  EXPECT_EQ(play_.CloseRequest(), WordSearchClose::Close);
}

TEST_F(WordSearchPlayTest, ClosingUntouchedStoresNoResultButSavesTheTable) {
  EXPECT_EQ(play_.CloseRequest(), WordSearchClose::Close);
  const TWordSearchResult stored = play_.SaveWordSearchResult();
  EXPECT_FALSE(stored.Record);
  EXPECT_TRUE(stored.SaveTable);
}

TEST_F(WordSearchPlayTest, HelpShowsTheTextAndCostsThirtyPoints) {
  EXPECT_EQ(play_.OpenHelp(), std::optional<std::string>("Szukaj zwierz\xB9t i miejsc."));
  EXPECT_EQ(play_.OpenHelp().has_value(), true);
  EXPECT_EQ(play_.HelpCount(), 2);
  FindAll();
  EXPECT_TRUE(play_.EndTry());
  EXPECT_EQ(play_.CompletionResults().Stat3, "70 %");
  EXPECT_EQ(play_.SaveWordSearchResult().Percent, 70);
}

TEST_F(WordSearchPlayTest, StartingAgainResetsEverything) {
  FindAll();
  play_.EndTry();
  play_.SaveWordSearchResult();
  play_.StartWordSearch();
  EXPECT_FALSE(play_.Started());
  EXPECT_FALSE(play_.Finished());
  EXPECT_EQ(play_.FoundCount(), 0);
  EXPECT_EQ(play_.TryCount(), 0);
  EXPECT_FALSE(play_.Frame(1).Visible);
  EXPECT_FALSE(play_.CellUsed(1, 1));
  EXPECT_EQ(Try({1, 1}, {3, 1}), WordSearchPress::WordFound);
  EXPECT_TRUE(play_.SaveWordSearchResult().Record);
}

TEST(WordSearchPaintTest, LettersAreCentredInTheirCells) {
  EXPECT_EQ(TWordSearchExercise::LetterLeft(1, 13), 8);
  EXPECT_EQ(TWordSearchExercise::LetterLeft(3, 12), 58 + 8);
  EXPECT_EQ(TWordSearchExercise::LetterLeft(1, 32), -1);  // wider than the cell: towards zero
  EXPECT_EQ(TWordSearchExercise::LetterTop(4), 78);
}

}  // namespace
}  // namespace zv
