/*
 * Checks the text form of a crossword in both directions: ParseCrosswordSource turns UTF-8 lines
 * of five fields into a TCrosswordFile, and CrosswordSourceText writes such a record out as text.
 * One test takes a source through the binary file, back to text and into a record again. The
 * others cover the longest fields, the refusals with their messages, and the rule that a refused
 * call leaves its output as it was.
 */
#include "presentations/logic/crossword_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// Comments, a blank line, CR LF line ends, aligned fields, a Polish clue and a
// Western capital in an answer.
const std::string kSource =
    "# a crossword\r\n"
    "CLOCK   | 1 | 220 | 40 | zegar na ścianie\r\n"
    "\r\n"
    "  # indented comment\n"
    "CAFÉ    | 4 | 157 | -5 | kawiarnia\n"
    "X-RAY|2|199|0|prześwietlenie";

TEST(CrosswordSourceTest, LinesBecomeTheRecordsFieldsInTheirCodePages) {
  TCrosswordFile crossword;
  const TCrosswordSourceResult result = ParseCrosswordSource(kSource, "dom.txt", crossword);
  ASSERT_TRUE(result.Ok) << result.Message;
  // Comments and the blank line make no entry, and the last line counts although no line end
  // follows it. Entries start at index 1, so the unused slot after the third is 4.
  EXPECT_EQ(crossword.Count, 3);
  EXPECT_EQ(crossword.Answer[1], "CLOCK");
  EXPECT_EQ(crossword.Answer[2], "CAF\xC9");  // É in the Western code page
  EXPECT_EQ(crossword.Answer[3], "X-RAY");
  EXPECT_EQ(crossword.KeyCell[2], 4);
  EXPECT_EQ(crossword.X[1], 220);
  EXPECT_EQ(crossword.Y[1], 40);
  EXPECT_EQ(crossword.Y[2], -5);
  // The literal is split after \x9C because the next letter, c, is a hex digit and would be read
  // as part of the escape.
  EXPECT_EQ(crossword.Clue[1], "zegar na \x9C" "cianie");  // ś in the Polish one
  EXPECT_EQ(crossword.Clue[3], "prze\x9Cwietlenie");
  EXPECT_EQ(crossword.Answer[4], "");
}

TEST(CrosswordSourceTest, SourceWrittenAndReadBackGivesTheSameFileByteForByte) {
  test::TempDir dir;
  TCrosswordFile crossword;
  ASSERT_TRUE(ParseCrosswordSource(kSource, "dom.txt", crossword).Ok);
  // An older file already stands at the path, so the size check below also shows that writing
  // replaces it.
  const std::string path = dir.Write("Krzyzowki_prez/dom.fc3", "old");
  std::string message;
  ASSERT_TRUE(WriteCrosswordFile(path, crossword, message)) << message;
  const std::string bytes = test::TempDir::Read(path);
  ASSERT_EQ(bytes.size(), kCrosswordRecordSize);

  // The file back to a source, and that source to a file again.
  TCrosswordFile read;
  ASSERT_EQ(ReadCrosswordFile(path, read).Outcome, CrosswordLoad::Loaded);
  std::string text;
  const TCrosswordSourceResult dumped = CrosswordSourceText(read, text);
  ASSERT_TRUE(dumped.Ok) << dumped.Message;
  // The text is UTF-8 again, with one blank on each side of a separator whatever the alignment in
  // kSource was.
  EXPECT_NE(text.find("CAFÉ | 4 | 157 | -5 | kawiarnia\n"), std::string::npos) << text;
  TCrosswordFile again;
  const TCrosswordSourceResult reparsed = ParseCrosswordSource(text, "back.txt", again);
  ASSERT_TRUE(reparsed.Ok) << reparsed.Message;
  // The records are compared and not the texts: comments, line ends and alignment are lost on the
  // way, while every byte of the record has to survive.
  EXPECT_EQ(EncodeCrosswordRecord(again), bytes);
}

TEST(CrosswordSourceTest, TheLongestFieldsCountCharactersOfTheCodePage) {
  // 15 letters and 30 Polish letters (two bytes each in UTF-8, one in the file).
  std::string clue;
  // These 30 letters take 60 bytes in UTF-8, so a limit counted before conversion would refuse the
  // clue. Key cell 15 in the line below is the top of its range too, the last letter of a
  // 15-letter answer.
  for (int i = 0; i < 30; ++i) clue += "ł";
  TCrosswordFile crossword;
  const TCrosswordSourceResult result = ParseCrosswordSource(
      "ABCDEFGHIJKLMNO | 15 | 10 | 0 | " + clue + "\n", "k.txt", crossword);
  ASSERT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(crossword.Clue[1], std::string(30, '\xB3'));

  // Fifteen lines is a full crossword.
  std::string full;
  // All fifteen also fit the window: the last line ends at pixel 0 + 100 + 21 x 15 + 23 = 438 of
  // 600.
  for (int i = 0; i < 15; ++i) full += "A | 1 | 10 | 0 | a\n";
  ASSERT_TRUE(ParseCrosswordSource(full, "k.txt", crossword).Ok);
  EXPECT_EQ(crossword.Count, 15);
}

TEST(CrosswordSourceTest, BadSourcesAreRefusedNamingTheFileAndLine) {
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "A | 1 | 10 | 0 | a\n";
  std::string longClue;
  for (int i = 0; i < 31; ++i) longClue += "ś";
  struct Case {
    const char* what;
    std::string text;
    const char* where;  // the line named, or "" for the whole file
    const char* why;
  };
  const std::vector<Case> cases = {
      {"empty", "", "", "nie ma żadnego hasła"},
      {"comments only", "# nic\n\n   \n", "", "nie ma żadnego hasła"},
      {"sixteen lines", sixteen, "wiersz 16", "najwyżej 15 haseł"},
      {"four fields", "# c\nDOM | 1 | 0 | dom\n", "wiersz 2", "a jest ich 4"},
      {"six fields", "DOM | 1 | 10 | 0 | dom | x\n", "wiersz 1", "a jest ich 6"},
      {"empty answer", " | 1 | 10 | 0 | dom\n", "wiersz 1", "hasło jest puste"},
      {"sixteen letters", "ABCDEFGHIJKLMNOP | 1 | 10 | 0 | a\n", "wiersz 1", "dłuższe niż 15 liter"},
      {"small letters", "House | 1 | 10 | 0 | dom\n", "wiersz 1", "nie da się wpisać"},
      {"small accented letter", "CAFé | 1 | 10 | 0 | a\n", "wiersz 1", "nie da się wpisać"},
      {"a blank inside", "ICE CREAM | 1 | 10 | 0 | lody\n", "wiersz 1", "nie da się wpisać"},
      {"a digit", "R2D2 | 1 | 10 | 0 | robot\n", "wiersz 1", "nie da się wpisać"},
      {"answer outside 1252", "ŁÓDŹ | 1 | 10 | 0 | miasto\n", "wiersz 1", "zachodniej strony kodowej"},
      {"key cell not a number", "DOM | pierwsza | 10 | 0 | dom\n", "wiersz 1", "pole klucza „pierwsza”"},
      {"key cell empty", "DOM |  | 10 | 0 | dom\n", "wiersz 1", "pole klucza „”"},
      {"key cell 0", "DOM | 0 | 10 | 0 | dom\n", "wiersz 1", "pole klucza 0 leży poza"},
      {"key cell past the answer", "DOM | 4 | 10 | 0 | dom\n", "wiersz 1", "pole klucza 4 leży poza"},
      {"X with a fraction", "DOM | 1 | 1.5 | 0 | dom\n", "wiersz 1", "X „1.5”"},
      {"X empty", "DOM | 1 |   | 0 | dom\n", "wiersz 1", "X „”"},
      {"X with two signs", "DOM | 1 | --3 | 0 | dom\n", "wiersz 1", "X „--3”"},
      {"Y past the range", "DOM | 1 | 10 | 2147483648 | dom\n", "wiersz 1", "Y „2147483648”"},
      {"X off the window", "DOM | 1 | 10 | 0 | dom\nOKNO | 1 | 801 | 0 | okno\n", "wiersz 2",
       "hasła 2: X = 801 leży poza oknem"},
      {"line 1's Y far below the window", "DOM | 1 | 10 | 2147483647 | dom\n", "wiersz 1",
       "hasła 1: Y = 2147483647 wyprowadza hasło 1 poza okno o wymiarach 800 × 600 pikseli, aż do "
       "piksela 2147483791"},
      {"line 1 above the window", "DOM | 1 | 10 | -122 | dom\n", "wiersz 1",
       "hasła 1: Y = -122 wyprowadza hasło 1 poza okno o wymiarach 800 × 600 pikseli, aż do "
       "piksela -1"},
      {"a number left of the window", "DOM | 1 | 9 | 0 | dom\n", "wiersz 1",
       "hasła 1: X = 9 wyprowadza numer hasła 1 poza okno"},
      {"cells right of the window", "DOM | 1 | 10 | 0 | dom\nOKNO | 1 | 706 | 0 | okno\n",
       "wiersz 2", "hasła 2: X = 706 wyprowadza hasło 2 poza okno o wymiarach 800 × 600 pikseli, aż do piksela 801"},
      {"a line below the window", "A | 1 | 10 | 394 | a\nB | 1 | 10 | 0 | b\nC | 1 | 10 | 0 | c\n"
       "D | 1 | 10 | 0 | d\n", "wiersz 4", "hasła 1: Y = 394 wyprowadza hasło 4 poza okno o wymiarach 800 × 600 pikseli, aż do piksela 601"},
      {"clue of 31 characters", "DOM | 1 | 10 | 0 | " + longClue + "\n", "wiersz 1", "dłuższy niż 30 znaków"},
      {"clue outside 1250", "DOM | 1 | 10 | 0 | niño\n", "wiersz 1", "polskiej strony kodowej"},
      {"not UTF-8", "DOM | 1 | 10 | 0 | \xB3\xF3\xBFko\n", "wiersz 1", "nie jest zapisany w UTF-8"},
      {"cut UTF-8", "DOM | 1 | 10 | 0 | dom\xC5\n", "wiersz 1", "nie jest zapisany w UTF-8"},
      {"overlong UTF-8", "D\xC0\x8FM | 1 | 10 | 0 | dom\n", "wiersz 1", "nie jest zapisany w UTF-8"},
      {"a bad line after good ones", "DOM | 1 | 10 | 0 | dom\r\nOKNO | 5 | 10 | 0 | okno\r\n",
       "wiersz 2", "pole klucza 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCrosswordFile crossword;
    // The output starts with an older crossword. The last case has a good line before the bad one,
    // so the parser may not store anything here until the whole source has passed.
    crossword.Count = 1;
    crossword.Answer[1] = "STARA";
    const TCrosswordSourceResult result = ParseCrosswordSource(c.text, "/src/k.txt", crossword);
    EXPECT_FALSE(result.Ok);
    // A fault of the whole file has no line part: the reason follows the file name directly.
    const std::string where = *c.where ? std::string("Plik /src/k.txt, ") + c.where + ": "
                                       : std::string("Plik /src/k.txt ");
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // message and not just that the words occur.
    EXPECT_EQ(result.Message.rfind(where, 0), 0u) << result.Message;
    EXPECT_NE(result.Message.find(c.why), std::string::npos) << result.Message;
    EXPECT_EQ(crossword.Count, 1);  // the crossword before is kept
    EXPECT_EQ(crossword.Answer[1], "STARA");
  }
}

TEST(CrosswordSourceTest, TextsASourceCannotHoldAreNotWrittenOut) {
  TCrosswordFile base;
  // X and Y are not set, and the text expected at the end shows them as 0.
  base.Count = 1;
  base.Answer[1] = "DOM";
  base.KeyCell[1] = 1;
  base.Clue[1] = "dom";
  struct Case {
    const char* what;
    std::string answer, clue;
  };
  // None of these would read back as the same crossword: the two bytes have no character in their
  // code page, a separator would make a sixth field, a line end would start a new line, and the
  // blank at the end would be trimmed.
  const std::vector<Case> cases = {
      {"byte undefined in 1252", "D\x81M", "dom"},
      {"byte undefined in 1250", "DOM", "d\x98m"},
      {"separator", "DOM", "dom | okno"},
      {"line end", "DOM", "dom\nokno"},
      {"blank at the end", "DOM", "dom "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCrosswordFile crossword = base;
    crossword.Answer[1] = c.answer;
    crossword.Clue[1] = c.clue;
    // A marker that must survive the refusal: the text is handed over only when every line could
    // be written.
    std::string text = "untouched";
    const TCrosswordSourceResult result = CrosswordSourceText(crossword, text);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("Hasła 1"), std::string::npos) << result.Message;
    EXPECT_EQ(text, "untouched");
  }
  std::string text;
  // The unchanged base is accepted, so each refusal above comes from the one text that was
  // replaced. The output opens with a comment line naming the fields, which the parser skips when
  // it reads the text back.
  EXPECT_TRUE(CrosswordSourceText(base, text).Ok);
  EXPECT_EQ(text, "# answer | key cell | X | Y | clue\nDOM | 1 | 0 | 0 | dom\n");
}

}  // namespace
}  // namespace zv
