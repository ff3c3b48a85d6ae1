#include "presentations/logic/crossword.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/binary_record.h"
#include "platform/random_source.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

// "Krzyzowki_prez\dom.fc3" holds two records; the first has three lines:
//   1  DOM   key cell 2, X 100, Y 40, "budynek do mieszkania"
//   2  OKNO  key cell 1, X 79,  Y 0,  "przez nie wpada światło" (Windows-1250)
//   3  DACH  key cell 4, X 58,  Y 0,  "nad strychem"
// and 0xAA in every byte that is not read; the second record is all 0x01.
const std::string kProgramDir = std::string(ZV_TEST_DATA) + "/h4_program/";

TCrosswordFile Fixture() {
  TCrosswordFile crossword;
  EXPECT_EQ(ReadCrosswordFile(CrosswordFilePath(kProgramDir, "dom"), crossword).Outcome,
            CrosswordLoad::Loaded);
  return crossword;
}

TEST(CrosswordFileTest, FirstRecordIsReadFieldByField) {
  const TCrosswordFile crossword = Fixture();
  EXPECT_EQ(crossword.Count, 3);
  EXPECT_EQ(crossword.Answer[1], "DOM");
  EXPECT_EQ(crossword.Answer[2], "OKNO");
  EXPECT_EQ(crossword.Answer[3], "DACH");
  EXPECT_EQ(crossword.Answer[4], "");
  EXPECT_EQ(crossword.KeyCell[1], 2);
  EXPECT_EQ(crossword.KeyCell[3], 4);
  EXPECT_EQ(crossword.X[2], 79);
  EXPECT_EQ(crossword.Y[1], 40);
  EXPECT_EQ(crossword.Clue[1], "budynek do mieszkania");
  EXPECT_EQ(crossword.Clue[2], "przez nie wpada \x9Cwiat\xB3o");
  EXPECT_EQ(crossword.Clue[15], "");
}

TEST(CrosswordFileTest, EncodingWritesTheSameFieldsWithZerosBetween) {
  std::string expected = test::TempDir::Read(kProgramDir + "Krzyzowki_prez/dom.fc3");
  ASSERT_EQ(expected.size(), 2 * kCrosswordRecordSize);
  expected.resize(kCrosswordRecordSize);
  for (size_t i = 4; i < 20; ++i) expected[i] = 0;
  expected[275] = 0;
  for (size_t i = 396; i < 447; ++i) expected[i] = 0;
  EXPECT_EQ(EncodeCrosswordRecord(Fixture()), expected);
}

TEST(CrosswordFileTest, LinesAreStackedFromTheFirstLinesY) {
  TCrosswordExercise crossword;
  crossword.LoadCrossword(Fixture());
  struct Case {
    int line, left, top, width, key;
    const char* clue;
  };
  const std::vector<Case> cases = {
      {1, 110, 161, 64, 2, "1. budynek do mieszkania"},
      {2, 89, 182, 85, 1, "2. przez nie wpada \x9Cwiat\xB3o"},
      {3, 68, 203, 85, 4, "3. nad strychem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TCrosswordLine line = crossword.Line(c.line);
    EXPECT_TRUE(line.Visible);
    EXPECT_EQ(line.Left, c.left);
    EXPECT_EQ(line.Top, c.top);
    EXPECT_EQ(line.Width, c.width);
    EXPECT_EQ(line.KeyCell, c.key);
    EXPECT_EQ(line.NumberLeft, c.left - 20);
    EXPECT_EQ(line.NumberTop, c.top);
    EXPECT_EQ(line.ClueText, c.clue);
    EXPECT_TRUE(crossword.LineClickable(c.line));
  }
  EXPECT_FALSE(crossword.Line(4).Visible);  // slots past the count are not laid out
  EXPECT_FALSE(crossword.Line(0).Visible);
  EXPECT_FALSE(crossword.LineClickable(4));
}

TEST(CrosswordFileTest, BadRecordsAreRefusedWithAMessage) {
  test::TempDir dir;
  const std::string good = EncodeCrosswordRecord(Fixture());
  auto with = [&good](size_t at, std::string_view bytes) {
    std::string b = good;
    b.replace(at, bytes.size(), bytes);
    return b;
  };
  auto count = [&with](int n) {
    unsigned char b[4];
    PutInt32(b, n);
    return with(0, std::string_view(reinterpret_cast<char*>(b), 4));
  };
  struct Case {
    const char* what;
    std::string bytes;
    CrosswordLoad outcome;
  };
  const std::vector<Case> cases = {
      {"empty", "", CrosswordLoad::Short},
      {"one byte short", good.substr(0, kCrosswordRecordSize - 1), CrosswordLoad::Short},
      {"count 0", count(0), CrosswordLoad::Refused},
      {"count 16", count(16), CrosswordLoad::Refused},
      {"count -1", count(-1), CrosswordLoad::Refused},
      {"answer 2 of 16 letters", with(35 + 16, "\x10"), CrosswordLoad::Refused},
      {"answer 3 empty", with(35 + 32, std::string(1, '\0')), CrosswordLoad::Refused},
      {"clue 3 of 31 characters", with(447 + 62, "\x1F"), CrosswordLoad::Refused},
      {"line 4 unused, its lengths not checked", with(35 + 48, "\xFF"), CrosswordLoad::Loaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.Write("Krzyzowki_prez/k.fc3", c.bytes);
    TCrosswordExercise crossword;
    crossword.LoadCrossword(Fixture());
    const TCrosswordLoadResult result = crossword.LoadCrossword(path);
    EXPECT_EQ(result.Outcome, c.outcome);
    if (c.outcome == CrosswordLoad::Loaded) continue;
    EXPECT_NE(result.Message.find(path), std::string::npos) << result.Message;
    EXPECT_EQ(crossword.Crossword().Answer[1], "DOM");  // the crossword before is kept
  }

  TCrosswordFile crossword;
  const TCrosswordLoadResult missing =
      ReadCrosswordFile(CrosswordFilePath(dir.Path(), "brak"), crossword);
  EXPECT_EQ(missing.Outcome, CrosswordLoad::Missing);
  EXPECT_EQ(missing.Message, "Brak pliku krzyżówki: " + dir.Path() + "Krzyzowki_prez/brak.fc3.");

  const std::string path = dir.Write("Krzyzowki_prez/k.fc3", good);
  test::UnreadableFile unreadable(path);
  EXPECT_EQ(ReadCrosswordFile(path, crossword).Outcome, CrosswordLoad::Unreadable);
}

TEST(CrosswordFileTest, WrittenFileReadsBackAsOneRecord) {
  test::TempDir dir;
  TCrosswordFile crossword = Fixture();
  crossword.Count = 15;  // every slot in use, each field at its longest
  for (int k = 4; k <= 15; ++k) {
    crossword.Answer[k] = std::string(15, static_cast<char>('A' + k));
    crossword.KeyCell[k] = k;
    crossword.X[k] = 10 + 30 * k;  // 15 cells from X + 10 to X + 326
    crossword.Y[k] = 1000 * k;     // only line 1's Y is laid out
    crossword.Clue[k] = std::string(30, '\xB3');
  }
  const std::string path = CrosswordFilePath(dir.Path(), "nowa");
  dir.Write("Krzyzowki_prez/.keep", "");
  std::string message = "stale";
  ASSERT_TRUE(WriteCrosswordFile(path, crossword, message)) << message;
  EXPECT_EQ(message, "");

  const std::string bytes = test::TempDir::Read(dir.Path() + "Krzyzowki_prez/nowa.fc3");
  EXPECT_EQ(bytes, EncodeCrosswordRecord(crossword));
  TCrosswordFile back;
  ASSERT_EQ(ReadCrosswordFile(path, back).Outcome, CrosswordLoad::Loaded);
  EXPECT_EQ(back.Count, 15);
  EXPECT_EQ(back.Answer, crossword.Answer);
  EXPECT_EQ(back.KeyCell, crossword.KeyCell);
  EXPECT_EQ(back.X, crossword.X);
  EXPECT_EQ(back.Y, crossword.Y);
  EXPECT_EQ(back.Clue, crossword.Clue);
}

// Every X of a line in use is a window pixel of the 800 by 600 window: a
// value off it refuses the record. So does an X, or line 1's Y, that puts a
// line in use past an edge: its number label 20 pixels left of the line
// (X + 10), its cells 21 pixels each to the right (X + 10 + 21 × length + 1),
// its top at Y + 100 + 21 × line and its bottom 23 pixels lower. Line 1's Y
// is judged only by where the lines land, so it may lie above the window.
// The fixture's lines hold 3, 4 and 4 letters: X runs from 10 to 726 (line 1)
// or 705, Y from -121 (line 1 at the top edge) to 414 (line 3 at the bottom
// edge). Near the ends of an int nothing added to a value taken may leave its
// range (the sanitizers watch the sums).
TEST(CrosswordFileTest, PositionsOffTheWindowAreRefused) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  struct Case {
    int line;
    bool y;  // else X
    int value;
    std::string why;  // the end of the reason; empty: taken
  };
  const std::string kOff = " leży poza oknem o wymiarach 800 × 600 pikseli";
  // Puts `thing` past an edge, as far as the pixel `reach`.
  auto past = [](const std::string& thing, long long reach) {
    return " wyprowadza " + thing + " poza okno o wymiarach 800 × 600 pikseli, aż do piksela " +
           std::to_string(reach);
  };
  const std::vector<Case> cases = {
      {1, false, kMin, kOff},
      {1, false, -1, kOff},
      {1, false, 0, past("numer hasła 1", -10)},
      {2, false, 9, past("numer hasła 2", -1)},
      {2, false, 10, ""},
      {1, false, 726, ""},
      {1, false, 727, past("hasło 1", 801)},
      {3, false, 705, ""},
      {3, false, 706, past("hasło 3", 801)},
      {3, false, 800, past("hasło 3", 895)},
      {3, false, 801, kOff},
      {3, false, kMax, kOff},
      {2, false, kMin + 1, kOff},
      {2, false, kMax - 1, kOff},
      {1, true, kMin, past("hasło 1", kMin + 121LL)},
      {1, true, kMin + 1, past("hasło 1", kMin + 122LL)},
      {1, true, -600, past("hasło 1", -479)},
      {1, true, -122, past("hasło 1", -1)},
      {1, true, -121, ""},  // line 1 at the top edge
      {1, true, -50, ""},
      {1, true, -1, ""},
      {1, true, 0, ""},
      {1, true, 414, ""},
      {1, true, 415, past("hasło 3", 601)},
      {1, true, 460, past("hasło 1", 604)},
      {1, true, 600, past("hasło 1", 744)},
      {1, true, 601, past("hasło 1", 745)},
      {1, true, kMax - 1, past("hasło 1", kMax + 143LL)},
      {1, true, kMax, past("hasło 1", kMax + 144LL)},
      {2, true, kMin, ""},   // Ys of other lines are not used
      {3, true, kMax, ""},
      {4, false, kMax, ""},  // slots past the count are not read
      {15, true, kMin, ""},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << (c.y ? " Y = " : " X = ") << c.value);
    TCrosswordFile changed = Fixture();
    (c.y ? changed.Y : changed.X)[static_cast<size_t>(c.line)] = c.value;
    const std::string path = dir.Write("Krzyzowki_prez/k.fc3", EncodeCrosswordRecord(changed));
    TCrosswordExercise crossword;
    const TCrosswordLoadResult result = crossword.LoadCrossword(path);
    if (!c.why.empty()) {
      const std::string why = "położenie hasła " + std::to_string(c.line) +
                              (c.y ? ": Y = " : ": X = ") + std::to_string(c.value) + c.why;
      EXPECT_EQ(result.Outcome, CrosswordLoad::Refused);
      EXPECT_EQ(result.Message, "Plik " + path + " nie jest poprawną krzyżówką: " + why + ".");
      std::string message;
      EXPECT_FALSE(WriteCrosswordFile(path, changed, message));  // nor written
      EXPECT_EQ(message,
                "Nie zapisano pliku " + path + ", bo krzyżówka jest niepoprawna: " + why + ".");
      continue;
    }
    ASSERT_EQ(result.Outcome, CrosswordLoad::Loaded) << result.Message;
    // The layout of every line, whole on the window, and the edit box over a cell.
    for (int k = 1; k <= crossword.Count(); ++k) {
      const TCrosswordLine line = crossword.Line(k);
      EXPECT_EQ(line.NumberLeft, line.Left - 20);
      EXPECT_EQ(line.Top, crossword.Crossword().Y[1] + 100 + 21 * k);
      EXPECT_GE(line.NumberLeft, 0);
      EXPECT_LE(line.Left + line.Width, 800);
      EXPECT_GE(line.Top, 0);
      EXPECT_LE(line.Top + kCrosswordLineHeight, 600);
      EXPECT_TRUE(crossword.ClickLine(k));
      EXPECT_TRUE(crossword.EditBox().Visible);
      EXPECT_EQ(crossword.EditBox().Top, line.Top);
    }
    std::string message;
    EXPECT_TRUE(WriteCrosswordFile(path, changed, message)) << message;
  }
}

TEST(CrosswordFileTest, WriterRefusesWhatTheReaderWouldAndKeepsTheOldFile) {
  test::TempDir dir;
  const std::string old = EncodeCrosswordRecord(Fixture());
  const std::string path = dir.Write("Krzyzowki_prez/k.fc3", old);
  struct Case {
    const char* what;
    void (*change)(TCrosswordFile&);
    const char* why;
  };
  const std::vector<Case> cases = {
      {"count 0", [](TCrosswordFile& c) { c.Count = 0; }, "liczba haseł (0)"},
      {"count 16", [](TCrosswordFile& c) { c.Count = 16; }, "liczba haseł (16)"},
      {"answer 2 empty", [](TCrosswordFile& c) { c.Answer[2].clear(); }, "hasło 2 jest puste"},
      {"answer 3 of 16 letters", [](TCrosswordFile& c) { c.Answer[3] = std::string(16, 'A'); },
       "hasło 3 jest dłuższe niż 15 liter"},
      {"clue 1 of 31 characters", [](TCrosswordFile& c) { c.Clue[1] = std::string(31, 'a'); },
       "opis hasła 1 jest dłuższy niż 30 znaków"},
      {"key cell 256", [](TCrosswordFile& c) { c.KeyCell[2] = 256; }, "pole klucza hasła 2 (256)"},
      {"key cell -1", [](TCrosswordFile& c) { c.KeyCell[3] = -1; }, "pole klucza hasła 3 (-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCrosswordFile crossword = Fixture();
    c.change(crossword);
    EXPECT_NE(CrosswordRecordProblem(crossword).find(c.why), std::string::npos)
        << CrosswordRecordProblem(crossword);
    std::string message;
    EXPECT_FALSE(WriteCrosswordFile(path, crossword, message));
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(test::TempDir::Read(path), old);
  }
  // Lines past the count are not checked: they are never read.
  TCrosswordFile crossword = Fixture();
  crossword.Answer[4] = std::string(20, 'X');
  crossword.KeyCell[4] = 300;
  EXPECT_EQ(CrosswordRecordProblem(crossword), "");

  // A file that cannot be written: its folder is missing.
  std::string message;
  EXPECT_FALSE(WriteCrosswordFile(dir.Path() + "brak/k.fc3", Fixture(), message));
  EXPECT_NE(message.find("Nie można zapisać pliku " + dir.Path() + "brak/k.fc3"), std::string::npos)
      << message;
}

TEST(CrosswordFileTest, BackgroundByDrawAndPictures) {
  const std::string dir = "/p/";
  for (int draw : {0, 4}) EXPECT_EQ(CrosswordBackground(dir, draw), "/p/Gfx_prez\\krzyzowka1.bmp");
  for (int draw : {5, 9}) EXPECT_EQ(CrosswordBackground(dir, draw), "/p/Gfx_prez\\krzyzowka2.bmp");
  for (int draw : {10, 14})
    EXPECT_EQ(CrosswordBackground(dir, draw), "/p/Gfx_prez\\krzyzowka3.bmp");
  RandomSource random;
  random.Script({12});
  EXPECT_EQ(CrosswordBackground(dir, random), "/p/Gfx_prez\\krzyzowka3.bmp");
  EXPECT_EQ(CrosswordLinePicture(dir), "/p/Gfx_prez\\Kr_kzyz.bmp");
}

TEST(CrosswordTypingTest, OnlyLettersAndSomeSignsAreTakenAndMadeCapital) {
  struct Case {
    unsigned char typed;
    int taken;  // -1: not taken
  };
  const std::vector<Case> cases = {
      {'a', 'A'},   {'z', 'Z'},   {'Q', 'Q'},   {'-', '-'},   {'1', -1},    {' ', -1},
      {'=', -1},    {0xFC, 0xDC},  // ü -> Ü
      {0xDF, 0xDF},                // ß stays
      {0xE0, 0xC0}, {0xE7, 0xC7}, {0xF1, 0xD1}, {0xFD, 0xDD}, {0xED, 0xCD},
      {0xF7, 0xF7},                // ÷ is taken as typed
      {0xFF, 0xFF},                // ÿ has no capital here
      {0xC9, 0xC9}, {0xB8, 0xB8}, {0xB9, -1},   {0xBF, -1},   {0x9C, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.typed));
    const auto letter = CrosswordLetter(static_cast<char>(c.typed));
    if (c.taken < 0) {
      EXPECT_FALSE(letter.has_value());
    } else {
      ASSERT_TRUE(letter.has_value());
      EXPECT_EQ(static_cast<unsigned char>(*letter), c.taken);
    }
  }
}

TEST(CrosswordScoreTest, SolvedShareRoundedHalfToEven) {
  EXPECT_EQ(CrosswordPercent(15, 15), 100);
  EXPECT_EQ(CrosswordPercent(2, 15), 13);
  EXPECT_EQ(CrosswordPercent(1, 8), 12);
  EXPECT_EQ(CrosswordPercent(3, 8), 38);
  EXPECT_EQ(CrosswordPercent(0, 3), 0);
  EXPECT_EQ(CrosswordPercent(0, 0), 0);
}

// ---------------------------------------------------------------- the exercise

class CrosswordPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { play_.LoadCrossword(Fixture()); }
  // Types the text key by key; the outcome of the last key.
  CrosswordTyping Type(std::string_view text) {
    CrosswordTyping last = CrosswordTyping::Ignored;
    for (char c : text) last = play_.TypeChar(c).Outcome;
    return last;
  }
  std::string Shown(int line) {
    std::string text;
    for (int cell = 1; cell <= play_.Line(line).Length; ++cell) {
      const char c = play_.DisplayedLetter(line, cell);
      text += c ? c : '.';
    }
    return text;
  }
  TCrosswordExercise play_;
};

TEST_F(CrosswordPlayTest, TypingFillsTheLineAndARightAnswerMovesOn) {
  EXPECT_FALSE(play_.EditBox().Visible);
  EXPECT_EQ(play_.TypeChar('d').Outcome, CrosswordTyping::Ignored);  // no line yet
  EXPECT_FALSE(play_.Started());

  ASSERT_TRUE(play_.ClickLine(1));
  EXPECT_TRUE(play_.Started());
  TCrosswordEditBox edit = play_.EditBox();
  EXPECT_TRUE(edit.Visible);
  EXPECT_EQ(edit.Left, 110);
  EXPECT_EQ(edit.Top, 161);

  const TCrosswordTypingResult d = play_.TypeChar('d');
  EXPECT_EQ(d.Outcome, CrosswordTyping::Typed);
  EXPECT_EQ(d.Line, 1);
  EXPECT_EQ(d.Cell, 1);
  EXPECT_EQ(d.Letter, 'D');
  EXPECT_EQ(play_.EditBox().Left, 131);
  EXPECT_EQ(play_.TypeChar('5').Outcome, CrosswordTyping::Ignored);
  EXPECT_EQ(play_.TypeChar(' ').Outcome, CrosswordTyping::Ignored);
  EXPECT_EQ(play_.CursorCell(), 2);
  EXPECT_EQ(Shown(1), "D..");

  EXPECT_EQ(Type("oM"), CrosswordTyping::Solved);
  EXPECT_TRUE(play_.LineSolved(1));
  EXPECT_FALSE(play_.LineClickable(1));
  EXPECT_EQ(Shown(1), "DOM");
  EXPECT_EQ(play_.SolvedCount(), 1);
  EXPECT_EQ(play_.ActiveLine(), 2);  // the next unsolved line is typed at once
  edit = play_.EditBox();
  EXPECT_EQ(edit.Left, 89);
  EXPECT_EQ(edit.Top, 182);

  EXPECT_FALSE(play_.ClickLine(1));  // a solved line does nothing
  EXPECT_EQ(play_.ActiveLine(), 2);
}

TEST_F(CrosswordPlayTest, AWrongAnswerClearsTheLineAndCountsAnError) {
  play_.ClickLine(2);
  EXPECT_EQ(Type("okna"), CrosswordTyping::Wrong);
  EXPECT_EQ(play_.ErrorCount(), 1);
  EXPECT_EQ(play_.ActiveLine(), 2);
  EXPECT_EQ(play_.CursorCell(), 1);
  EXPECT_EQ(play_.TypedAnswer(), "");
  EXPECT_EQ(Shown(2), "....");
  EXPECT_EQ(play_.EditBox().Left, 89);
  EXPECT_EQ(Type("okno"), CrosswordTyping::Solved);
  EXPECT_EQ(play_.SolvedCount(), 1);
  EXPECT_EQ(play_.ErrorCount(), 1);
}

TEST_F(CrosswordPlayTest, TheNextLineIsTheFirstUnsolvedAfterOrElseFromTheTop) {
  play_.ClickLine(2);
  EXPECT_EQ(Type("OKNO"), CrosswordTyping::Solved);
  EXPECT_EQ(play_.ActiveLine(), 3);
  EXPECT_EQ(Type("DACH"), CrosswordTyping::Solved);
  EXPECT_EQ(play_.ActiveLine(), 1);  // none after line 3: from line 1
}

TEST_F(CrosswordPlayTest, BackspaceTakesBackTheLastLetter) {
  play_.ClickLine(3);
  EXPECT_FALSE(play_.Backspace());  // at the first cell
  Type("DA");
  ASSERT_TRUE(play_.Backspace());
  EXPECT_EQ(play_.CursorCell(), 2);
  EXPECT_EQ(play_.TypedAnswer(), "D");
  EXPECT_EQ(Shown(3), "D...");
  EXPECT_EQ(play_.EditBox().Left, 68 + 21);
  ASSERT_TRUE(play_.Backspace());
  EXPECT_FALSE(play_.Backspace());
  EXPECT_EQ(Type("DACH"), CrosswordTyping::Solved);
}

TEST_F(CrosswordPlayTest, ClickingAnotherLineDropsWhatWasTyped) {
  play_.ClickLine(2);
  Type("OK");
  ASSERT_TRUE(play_.ClickLine(3));
  EXPECT_EQ(Shown(2), "....");
  EXPECT_EQ(play_.ActiveLine(), 3);
  EXPECT_EQ(play_.CursorCell(), 1);
  play_.ClickLine(2);  // and the same line again starts it afresh
  Type("O");
  play_.ClickLine(2);
  EXPECT_EQ(Shown(2), "....");
  EXPECT_EQ(Type("OKNO"), CrosswordTyping::Solved);
}

TEST_F(CrosswordPlayTest, SolvingEveryLineWaitsThenStoresACompletedHundredOnce) {
  play_.ClickLine(1);
  Type("DOM");
  Type("OKNA");  // one error
  Type("OKNO");
  EXPECT_EQ(Type("DACH"), CrosswordTyping::AllSolved);
  EXPECT_TRUE(play_.Waiting());
  EXPECT_FALSE(play_.EditBox().Visible);
  EXPECT_EQ(play_.ActiveLine(), 0);
  // Nothing is taken during the wait.
  EXPECT_FALSE(play_.ClickLine(2));
  EXPECT_EQ(play_.TypeChar('A').Outcome, CrosswordTyping::Ignored);

  const TCrosswordResult stored = play_.SaveCrosswordResult();
  EXPECT_TRUE(stored.Record);
  EXPECT_EQ(stored.Percent, 100);
  EXPECT_EQ(stored.Kind, 66);
  EXPECT_EQ(stored.Variant, 0);
  EXPECT_EQ(stored.Done, 1);
  EXPECT_TRUE(stored.SaveTable);
  const TCrosswordResult again = play_.SaveCrosswordResult();  // Alt+F4 after closing
  EXPECT_FALSE(again.Record);
  EXPECT_FALSE(again.SaveTable);
}

TEST_F(CrosswordPlayTest, ClosingStoresTheSolvedShareOnlyOnceALineWasClicked) {
  TCrosswordResult stored = play_.SaveCrosswordResult();
  EXPECT_FALSE(stored.Record);
  EXPECT_TRUE(stored.SaveTable);

  play_.LoadCrossword(Fixture());  // a new opening may store again
  play_.ClickLine(3);
  stored = play_.SaveCrosswordResult();
  EXPECT_TRUE(stored.Record);
  EXPECT_EQ(stored.Percent, 0);
  EXPECT_EQ(stored.Done, 0);
  EXPECT_EQ(play_.TypeChar('D').Outcome, CrosswordTyping::Ignored);  // closed
}

TEST(CrosswordScoreTest, TwoOfFifteenLinesStoreThirteenWhateverTheErrors) {
  TCrosswordFile file;
  file.Count = 15;
  for (size_t k = 1; k <= 15; ++k) file.Answer[k] = "AB";
  TCrosswordExercise play;
  play.LoadCrossword(file);
  play.ClickLine(14);
  for (char c : std::string("ACABAB")) play.TypeChar(c);  // an error, line 14, line 15
  EXPECT_EQ(play.SolvedCount(), 2);
  EXPECT_EQ(play.ErrorCount(), 1);
  EXPECT_EQ(play.ActiveLine(), 1);
  const TCrosswordResult stored = play.SaveCrosswordResult();
  EXPECT_EQ(stored.Percent, 13);
  EXPECT_EQ(stored.Done, 0);
}

}  // namespace
}  // namespace zv
