/*
 * Tests the import of question and answer files into the word base, stage by stage. The bytes are
 * first brought to Windows-1250, or the file is refused; the text is then parsed into items, unfit
 * items are dropped, and the others become entries with consecutive slots and Ids. RunQAImport
 * wraps this and adds a closing report. The parser and text tests call functions that need no
 * base, while the fixture's tests work on the global WordBase and on the queue of messages, which
 * TakeMessages empties.
 */
#include "management/logic/qa_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A comparable copy of a QaItem: the defaulted operator== lets whole vectors be compared in one
// check. Several parts of one field are joined with "@".
struct ItemView {
  int line;
  std::string question, answers, sounds;
  bool operator==(const ItemView&) const = default;
};

// Leaves out firstLineNotQuestion, so a refused file and an empty one both give an empty list; a
// test has to check the flag as well.
std::vector<ItemView> Items(std::string_view bytes) {
  std::vector<ItemView> out;
  for (const QaItem& i : ParseQaFile(bytes).items)
    out.push_back({i.line, i.question, i.answers, i.sounds});
  return out;
}

struct ParseCase {
  const char* name;
  std::string bytes;
  std::vector<ItemView> items;
};

TEST(QaImportParse, ItemsOfTheFile) {
  // An item's line is that of its first question line, counted from 1 with blank lines included.
  // Tags are tried in the order Q, A, W, each on what the one before left: "Q:A:W:a.wav" gives the
  // question "A:W:a.wav", the answer "W:a.wav" and the recording "a.wav", while "A:Q: x" stays the
  // answer "Q: x", as Q has already been passed. The "\x64" is the letter d, written in hex
  // because a plain d would be taken into the escape before it.
  const std::vector<ParseCase> cases = {
      {"two items, answers and recording",
       "Q: Who?\r\nA: me\r\nW: who.wav\r\nQ: Where?\r\nA: here\r\nA: there\r\n",
       {{1, "Who?", "me", "who.wav"}, {4, "Where?", "here@there", ""}}},
      {"two questions in a row are one", "Q: one\nQ: two\nA: x\n", {{1, "one@two", "x", ""}}},
      {"a blank line parts them", "Q: one\n\nQ: two\n", {{1, "one", "", ""}, {3, "two", "", ""}}},
      {"a line of blanks parts them", "Q: one\n   \t\nQ: two\n",
       {{1, "one", "", ""}, {3, "two", "", ""}}},
      {"an untagged line keeps joining", "Q: one\nsome note\nQ: two\n", {{1, "one@two", "", ""}}},
      {"a tag after blanks is no tag", "Q: one\n  A: x\nQ: two\n", {{1, "one@two", "", ""}}},
      {"an answer ends the question", "Q: one\nA: x\nQ: two\n",
       {{1, "one", "x", ""}, {3, "two", "", ""}}},
      {"a recording ends the question", "Q: one\nW: a.wav\nQ: two\n",
       {{1, "one", "", "a.wav"}, {3, "two", "", ""}}},
      {"recordings joined", "Q: one\nW: a.wav\nW: b.wav\n", {{1, "one", "", "a.wav@b.wav"}}},
      {"tags in lower case", "q: one\na: x\nw: a.wav\n", {{1, "one", "x", "a.wav"}}},
      {"values trimmed", "Q:\t one two  \nA:x \n", {{1, "one two", "x", ""}}},
      {"lone CR ends lines", "Q: one\rA: x\rQ: two", {{1, "one", "x", ""}, {3, "two", "", ""}}},
      {"empty parts left out", "Q: one\nQ:\nQ: two\nA:\nA: x\nA: \nA: y\n",
       {{1, "one@two", "x@y", ""}}},
      {"an empty question stays an item", "Q:\nA: x\n", {{1, "", "x", ""}}},
      {"an empty question takes the next part", "Q:\nQ: two\n", {{1, "two", "", ""}}},
      {"a tag right after a tag is read too", "Q:A: x\n", {{1, "A: x", "x", ""}}},
      {"chain of all three", "Q:A:W:a.wav\n", {{1, "A:W:a.wav", "W:a.wav", "a.wav"}}},
      {"a blank stops the chain", "Q: A: x\n", {{1, "A: x", "", ""}}},
      {"an answer line's tag before the question tag is not read", "Q: one\nA:Q: x\n",
       {{1, "one", "Q: x", ""}}},
      {"windows-1250 bytes kept", "Q: \xB3\xF3\x64\xBC\nA: \xA5\n",
       {{1, "\xB3\xF3\x64\xBC", "\xA5", ""}}},
      {"an empty file", "", {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseQaFile(c.bytes).firstLineNotQuestion);
    EXPECT_EQ(Items(c.bytes), c.items);
  }
}

TEST(QaImportParse, FirstLineMustBeAQuestion) {
  // Some of these have a proper question on the second line; it must not be taken, as the first
  // line decides for the whole file. "QA:" and "Q one" fail because the colon has to follow the Q
  // directly.
  for (const char* bytes : {" Q: one\n", "\nQ: one\n", "A: x\nQ: one\n", "note\nQ: one\n",
                            "QA: one\n", "Q one\n"}) {
    SCOPED_TRACE(bytes);
    const QaParseResult r = ParseQaFile(bytes);
    EXPECT_TRUE(r.firstLineNotQuestion);
    EXPECT_TRUE(r.items.empty());
  }
}

TEST(QaImportParse, RefusedItems) {
  struct Case {
    QaItem item;
    bool refused;
  };
  // The entry file puts "=" between its fields and keeps one entry a line, so an "=" or a line end
  // inside a text would break the record. A recording must be a bare name: a slash, a backslash or
  // two dots refuse the item, also when they stand in a later part after "@".
  const std::vector<Case> cases = {
      {{1, "q", "a", "a.wav@b.WAV"}, false},
      {{1, "q...", "a..b", ""}, false},  // dots matter only in a recording name
      {{1, "", "a", ""}, true},
      {{1, "a=b", "", ""}, true},
      {{1, "q", "x@y=z", ""}, true},
      {{1, "q", "", "a=b.wav"}, true},
      {{1, "q", "", "sub/a.wav"}, true},
      {{1, "q", "", "sub\\a.wav"}, true},
      {{1, "q", "", "..wav"}, true},
      {{1, "q", "", "a.wav@../b.wav"}, true},
      {{1, "q\rx", "", ""}, true},
      {{1, "q", "a\nb", ""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.question + " | " + c.item.answers + " | " + c.item.sounds);
    // Null means that the item can be imported; otherwise the pointer leads to the reason. Which
    // reason it is goes untested here.
    EXPECT_EQ(QaItemRefusal(c.item) != nullptr, c.refused);
  }
}

// A program directory with the base "EN" (new Ids 40001..49999) and an empty
// word base; files to import are written into it.
class QaImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestBase(dir_, "EN");
    // RunQAImport is given only a path, so its Id range has to come from the globals; the tests of
    // ImportQAFile pass a range themselves.
    BaseParams.NewIdFirst = 40001;
    BaseParams.NewIdLast = 49999;
    WordBase.Clear();
    WordBase.RebuildIdIndex();
  }
  void TearDown() override {
    WordBase.Clear();
    TakeMessages();
    ResetFileReports();
  }
  // Each call writes over the same file and returns its path. The name matters, as refusals are
  // searched for "qa.txt".
  std::string File(const std::string& bytes) { return dir_.Write("import/qa.txt", bytes); }

  test::TempDir dir_;
};

TEST_F(QaImportTest, AddsItemsAsUserEntriesOfKindThree) {
  TWordBase& b = WordBase;
  // One entry already there, and a slot above it left written by a loader.
  b.WordCount = 1;
  b.WordId[1] = 40001;
  b.WordForeign.Set(1, "old");
  b.WordOrigin[1] = 1;
  b.WordPlural.Set(2, "stale");
  b.WordGroup[2] = 7;
  b.WordKindOverride[2] = 1;
  // Slot 2 lies past WordCount but counts as written. The import has to clear it before use, or
  // the new entry would inherit "stale", group 7 and kind override 1.
  b.SlotsWritten = 2;

  const std::string path =
      File("Q: Who?\r\nA: me\r\nW: who.wav\r\nQ: Where?\r\nQ: Exactly?\r\nA: here\r\nA: there\r\n");
  const QaImportResult r = ImportQAFile(b, 40002, 49999, path);
  EXPECT_EQ(r.created, 2);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(TakeMessages().empty());
  ASSERT_EQ(b.WordCount, 3);

  EXPECT_EQ(b.WordForeign[2], "Who?");
  EXPECT_EQ(b.WordMeaning[2], "me");
  EXPECT_EQ(b.WordSound[2], "who.wav");
  EXPECT_EQ(b.WordForeign[3], "Where?@Exactly?");
  EXPECT_EQ(b.WordMeaning[3], "here@there");
  EXPECT_EQ(b.WordSound[3], "");
  // Slots count from 1 and the first Id passed is 40002, so slot s gets the Id 40000 + s. The last
  // three checks show that the leftovers in slot 2 are gone.
  for (int s : {2, 3}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(b.WordId[s], 40000 + s);
    EXPECT_EQ(b.WordOrigin[s], 1);
    EXPECT_EQ(b.WordKind[s], 3);
    EXPECT_EQ(b.WordClass[s], 4);
    EXPECT_EQ(b.WordLevel[s], 1);
    EXPECT_EQ(b.WordGroup[s], 0);
    EXPECT_EQ(b.WordPlural[s], "");
    EXPECT_EQ(b.WordKindOverride[s], 0);
  }
  // The test does not rebuild the index after the import, so the import must have entered the new
  // Ids itself.
  EXPECT_EQ(b.Ids.IndexOfId(40003), 3);

  // The user entry file holds them as items, and they read back unchanged.
  const std::string saved = dir_ / "db/EN/sbusr.txt";
  ASSERT_TRUE(SaveUserEntries(b, saved));
  // Joined parts stay in one field, with their "@", between the "=" signs. The imported lines
  // carry "q" where the older entry has "n", and they read back as kind 3.
  EXPECT_EQ(test::TempDir::Read(saved),
            "00 140001 00 old =  == =  = = == n = =\r\n"
            "00 140002 14 Who? = me == =  =who.wav = == q = =\r\n"
            "00 140003 14 Where?@Exactly? = here@there == =  = = == q = =\r\n");
  auto back = std::make_unique<TWordBase>();
  ASSERT_TRUE(LoadEntryFile(*back, saved, false));
  ASSERT_EQ(back->WordCount, 3);
  EXPECT_EQ(back->WordForeign[3], "Where?@Exactly?");
  EXPECT_EQ(back->WordMeaning[3], "here@there");
  EXPECT_EQ(back->WordSound[2], "who.wav");
  EXPECT_EQ(back->WordKind[2], 3);
}

TEST_F(QaImportTest, RefusedItemsAreToldAndTheRestImported) {
  const std::string path = File(
      "Q: one\nA: 1\n\n"
      "Q: two\nW: ../secret.wav\n\n"  // line 4
      "Q: three\nA: 3\n\n"
      "Q: four = 4\nA: 4\n\n"  // line 10
      "Q:\nA: lost\nW: lost.wav\n\n"  // line 13: its answer must not reach "three"
      "Q: five\nW: dir\\five.wav\n\n"  // line 17
      "Q: six\n");
  const QaImportResult r = ImportQAFile(WordBase, 40002, 49999, path);
  // Of the seven items "one", "three" and "six" are left. The others are refused for a path in the
  // recording, an "=", an empty question and a backslash.
  EXPECT_EQ(r.created, 3);
  std::vector<int> lines;
  for (const auto& p : r.refused) lines.push_back(p.line);
  EXPECT_THAT(lines, ElementsAre(4, 10, 13, 17));
  ASSERT_EQ(WordBase.WordCount, 3);
  EXPECT_EQ(WordBase.WordForeign[2], "three");
  EXPECT_EQ(WordBase.WordMeaning[2], "3");
  EXPECT_EQ(WordBase.WordSound[2], "");
  EXPECT_EQ(WordBase.WordForeign[3], "six");
  // Ids count the entries made, not the items read.
  EXPECT_EQ(WordBase.WordId[3], 40004);

  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], HasSubstr("qa.txt"));
  for (const char* part : {"wiersz 4:", "wiersz 10:", "wiersz 13:", "wiersz 17:"})
    EXPECT_THAT(messages[0], HasSubstr(part));
}

TEST_F(QaImportTest, ManyRefusalsAreCountedAfterTheFirstTen) {
  std::string bytes;
  for (int i = 0; i < 14; ++i) bytes += "Q: a=b\n\n";
  const QaImportResult r = ImportQAFile(WordBase, 40002, 49999, File(bytes));
  EXPECT_EQ(r.refused.size(), 14u);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], HasSubstr("wiersz 19:"));
  EXPECT_THAT(messages[0], ::testing::Not(HasSubstr("wiersz 21:")));
  EXPECT_THAT(messages[0], HasSubstr("(i jeszcze 4)"));
}

TEST_F(QaImportTest, MissingUnreadableAndMisshapenFiles) {
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  const std::string dirPath = dir_ / "import";
  // Called for its side effect: writing the file creates the directory that dirPath names.
  File("x");
  const std::string notQuestion = dir_.Write("bad.txt", " Q: one\nA: x\n");
  const std::vector<Case> cases = {
      {"no such file", dir_ / "none.txt", "Plik nie istnieje!"},
      {"nothing chosen", "", "Plik nie istnieje!"},
      {"a directory", dirPath, "Plik nie istnieje!"},
      {"first line not a question", notQuestion,
       "Błąd w pliku QA. Pierwszy wiersz musi zawierać pytanie!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QaImportResult r = ImportQAFile(WordBase, 40002, 49999, c.path);
    EXPECT_EQ(r.created, 0);
    EXPECT_EQ(WordBase.WordCount, 0);
    EXPECT_THAT(TakeMessages(), ElementsAre(c.message));
  }
}

// Editors of today save UTF-8: its letters are stored as the base's
// Windows-1250 bytes, and a file whose text the base cannot hold is refused
// whole, before any entry is made. Windows-1250 text that UTF-8 would read
// as letters the base cannot hold is Windows-1250, unless a byte order mark
// or a byte Windows-1250 does not define says otherwise.
TEST_F(QaImportTest, FilesInWindows1250OrUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    int created;
    const char* message;  // part of the one message told; nullptr: none
    const char* foreign = nullptr;  // the entry's texts; nullptr: "Jak się
    const char* meaning = nullptr;  // masz?" and "dziękuję"
  };
  // "Jak się masz?" / "dziękuję" in Windows-1250.
  const std::string question = "Jak si\xEA masz?";
  const std::string answer = "dzi\xEAkuj\xEA";
  const std::vector<Case> cases = {
      {"windows-1250", "Q: " + question + "\r\nA: " + answer + "\r\n", 1, nullptr},
      {"utf-8", "Q: Jak się masz?\nA: dziękuję\n", 1, nullptr},
      {"utf-8 with a byte order mark", "\xEF\xBB\xBFQ: Jak się masz?\r\nA: dziękuję\r\n", 1,
       nullptr},
      {"utf-8 ending without a line end", "Q: Jak się masz?\rA: dziękuję", 1, nullptr},
      {"a letter windows-1250 lacks, after a byte order mark, on line 4",
       "\xEF\xBB\xBFQ: Jak się masz?\nA: dziękuję\n\nQ: Привет\nA: cześć\n", 0,
       "wiersz 4 zawiera znak „П” (U+041F)"},
      {"a letter windows-1250 lacks, with a byte windows-1250 does not define (81)",
       "Q: Jak się masz?\nA: dziękuję\n\nQ: Москва\nA: Moskwa\n", 0,
       "wiersz 4 zawiera znak „М” (U+041C)"},
      // "STÓŁ": "ÓŁ" (D3 A3) is U+04E3 to UTF-8.
      {"windows-1250 that passes for utf-8", "Q: ST\xD3\xA3\r\nA: TABLE\r\n", 1, nullptr,
       "ST\xD3\xA3", "TABLE"},
      {"a byte order mark before text that is not utf-8", "\xEF\xBB\xBFQ: one\nQ: si\xEA\n", 0,
       "wiersz 2 nie jest tekstem w UTF-8"},
      {"binary: a recording", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20), 0,
       "to nie jest plik tekstowy"},
      {"binary that begins with a question", "Q: " + question + std::string("\n\0\x01\x02", 4), 0,
       "to nie jest plik tekstowy"},
      {"utf-16 text", std::string("\xFF\xFEQ\0:\0 \0x\0", 10), 0, "to nie jest plik tekstowy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so the base is emptied for each row; its entry then
    // lands in slot 1.
    WordBase.Clear();
    const QaImportResult r = ImportQAFile(WordBase, 40002, 49999, File(c.bytes));
    EXPECT_EQ(r.created, c.created);
    ASSERT_EQ(WordBase.WordCount, c.created);
    if (c.created > 0) {
      EXPECT_EQ(WordBase.WordForeign[1], c.foreign ? std::string(c.foreign) : question);
      EXPECT_EQ(WordBase.WordMeaning[1], c.meaning ? std::string(c.meaning) : answer);
    }
    const auto messages = TakeMessages();
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_THAT(messages[0], HasSubstr("qa.txt"));
      EXPECT_THAT(messages[0], HasSubstr(c.message));
    }
  }
}

// Text in Windows-1250 stays as it is, also where its bytes could pass for
// UTF-8 in part; ASCII is the same in both.
TEST(QaImportText, Windows1250IsTakenByteForByte) {
  // The first and third texts have B3 or BF where a character begins, bytes that can only continue
  // a UTF-8 sequence, so they cannot be UTF-8. The \xB1 is "±" before a digit and is accepted;
  // beside a letter the next test expects it to be refused.
  for (const std::string& bytes :
       {std::string("Q: \xB3\xF3\x64\xBC \x9C\x9F\nA: \xA5\xCA\r\n"), std::string("Q: plain\r\n"),
        std::string("Q: \xBF\xF3\xB3w \x84\x9C\x6Dieszny\x94 \x96 \xB1\x35\n"), std::string()}) {
    const QaFileText text = QaFileInCodePage(bytes, "qa.txt");
    EXPECT_TRUE(text.ok) << text.why;
    EXPECT_EQ(text.bytes, bytes);
  }
}

// A file is never taken garbled: what is taken is what its author wrote, and
// a file whose code page cannot be told is refused, naming the line and the
// character. Windows-1250 in capitals may pass for UTF-8 ("STÓŁ" is D3 A3,
// U+04E3); UTF-8 read as Windows-1250 is made of its bytes too ("£" is "ÂŁ",
// "я" is "ŃŹ", "ó" is "Ăł").
TEST(QaImportText, NeverTakenGarbled) {
  // kAsItIs means that the bytes come back unchanged, line ends included. kConverted means UTF-8
  // turned into Windows-1250, where "\r\n" also comes out as "\n".
  enum Outcome { kRefused, kAsItIs, kConverted };
  struct Case {
    const char* name;
    std::string bytes;
    Outcome outcome;
    std::string expected;  // kRefused: what the refusal says; kConverted: the bytes
  };
  // Kept as a string of its own because the D of "DOBRY", which follows it below, would be read as
  // one more hex digit.
  const std::string nbsp = "\xA0";  // a no-break space in Windows-1250
  // What surrounds a doubtful pair decides. D3 A3 is U+04E3 in UTF-8 (0x13 * 64 + 0x23), but after
  // the capitals "ST" it is taken as "ÓŁ"; in "Ółko" the pair D3 B3 begins the word, with no
  // letter before it to tell, and the file is refused. EA 9C 85 is taken in "gęś…" alone, yet
  // refused when a UTF-8 "stół" stands in the same file. A byte order mark settles it for UTF-8,
  // so "STÓŁ" in Windows-1250 after one is refused.
  const std::vector<Case> cases = {
      // UTF-8 that the base cannot hold.
      {"a pound sign", "Q: pound (£)\nA: funt\n", kRefused, "wiersz 1 zawiera znak „£” (U+00A3)"},
      {"Spanish question mark", "Q: ¿vale?\nA: dobrze?\n", kRefused, "„¿” (U+00BF)"},
      {"ordinal", "Q: el 1º de mayo\n", kRefused, "„º” (U+00BA)"},
      {"Cyrillic я (D1 8F)", "Q: я\nA: ja\n", kRefused, "„я” (U+044F)"},
      {"Cyrillic к", "Q: к\nA: do\n", kRefused, "„к” (U+043A)"},
      {"Greek", "Q: ο\nA: the\n", kRefused, "„ο” (U+03BF)"},
      {"Chinese (E6 9C 9F)", "Q: 期\nA: okres\n", kRefused, "„期” (U+671F)"},
      {"emoji", "Q: tractor 🚜\nA: traktor\n", kRefused, "„🚜” (U+1F69C)"},
      {"Polish letters with one the base lacks", "Q: Ślub\nA: ósmy\n\nQ: ten\nA: я\n", kRefused,
       "wiersz 5 zawiera znak „я” (U+044F)"},
      {"an arrow beside Polish letters", "Q: go → went\nA: iść\n", kRefused, "„→” (U+2192)"},
      {"a Western letter beside Polish letters", "Q: żółw\nA: crème\n", kRefused, "„è” (U+00E8)"},
      {"Spanish", "Q: ñandú\n", kRefused, "„ñ” (U+00F1)"},
      {"Western letters that are letters in windows-1250 too", "Q: naïve\nA: crêpe\n", kRefused,
       "„ï” (U+00EF)"},
      {"the same in capitals", "Q: CRÊPE\n", kRefused, "„Ê” (U+00CA)"},
      {"Cyrillic that is letters in windows-1250", "Q: мой\n", kRefused, "„м” (U+043C)"},
      {"IPA beside small letters (kĘŚt)", "Q: /kʌt/\nA: ciąć\n", kRefused, "„ʌ” (U+028C)"},
      // Windows-1250 that passes for UTF-8.
      {"STÓŁ (D3 A3)", "Q: ST\xD3\xA3\r\nA: TABLE\r\n", kAsItIs, {}},
      {"MĘŻCZYZNA (CA AF)", "Q: M\xCA\xAF\x43ZYZNA\r\n", kAsItIs, {}},
      {"KÓŁKO / CIĘŻKI", "Q: K\xD3\xA3KO\r\nA: CI\xCA\xAFKI\r\n", kAsItIs, {}},
      {"KOŃ… (D1 85)", "Q: KO\xD1\x85\r\nA: horse\r\n", kAsItIs, {}},
      {"DZIEŃ–NOC (D1 96)", "Q: DZIE\xD1\x96NOC\r\n", kAsItIs, {}},
      {"DZIEŃ, a no-break space, DOBRY", "Q: DZIE\xD1" + nbsp + "DOBRY\r\n", kAsItIs, {}},
      {"WIĘŻĘ– (CA AF, CA 96)", "Q: WI\xCA\xAF\xCA\x96\r\n", kAsItIs, {}},
      {"gęś… (EA 9C 85)", "Q: g\xEA\x9C\x85\r\n", kAsItIs, {}},
      // Windows-1250 that cannot be told from UTF-8: a word that begins with
      // such a pair; the refusal says what to do.
      {"Ółko (D3 B3)", "Q: \xD3\xB3ko\r\n", kRefused,
       "„ӳ” (U+04F3), którego nie można zapisać w tej bazie (strona kodowa Windows-1250). "
       "Jeśli plik zapisano w Windows-1250, zapisz go w UTF-8."},
      // UTF-8 that the base holds.
      {"utf-8 that windows-1250 holds", "Q: stół\n", kConverted, "Q: st\xF3\xB3\n"},
      {"German", "Q: Mädchen\nA: dziewczynka\n", kConverted, "Q: M\xE4\x64\x63hen\nA: dziewczynka\n"},
      {"Czech", "Q: kůň\n", kConverted, "Q: k\xF9\xF2\n"},
      {"signs", "Q: – „” … € © °\n", kConverted, "Q: \x96 \x84\x94 \x85 \x80 \xA9 \xB0\n"},
      {"utf-8 after a byte order mark", "\xEF\xBB\xBFQ: STÓŁ\r\n", kConverted, "Q: ST\xD3\xA3\n"},
      {"windows-1250 after a byte order mark", "\xEF\xBB\xBFQ: ST\xD3\xA3\r\n", kRefused,
       "„ӣ” (U+04E3)"},
      // Files joined from a UTF-8 list and a Windows-1250 list.
      {"utf-8 stół, windows-1250 gęś: not utf-8", "Q: stół\nA: table\n\nQ: g\xEA\x9C\nA: goose\n",
       kRefused, "wiersz 1 zawiera znak „ó” (U+00F3) zapisany w UTF-8"},
      {"utf-8 stół, windows-1250 gęś…: all of it utf-8", "Q: stół\nA: g\xEA\x9C\x85\n", kRefused,
       "wiersz 2 zawiera znak „꜅” (U+A705)"},
      {"utf-8 pound sign, windows-1250 źle", "Q: wrong\nA: \x9Fle\n\nQ: pound (£)\nA: funt\n",
       kRefused, "wiersz 4 zawiera znak „£” (U+00A3) zapisany w UTF-8"},
      {"utf-8 dash, windows-1250 ósmy", "Q: eighth – ósmy\n\nQ: \xF3smy\n", kRefused,
       "„–” (U+2013) zapisany w UTF-8"},
      // Neither UTF-8 nor Windows-1250.
      {"ISO-8859-2 ząb", "Q: tooth\nA: z\xB1\x62\n", kRefused,
       "wiersz 2 zawiera znak „±” (U+00B1) przy literze: to tekst zapisany w ISO-8859-2, gdzie "
       "ten bajt oznacza literę „ą” (U+0105); zapisz plik w UTF-8 lub w Windows-1250."},
      {"ISO-8859-2 ŚLĄSK", "Q: \xA6L\xA1SK\n", kRefused, "„¦” (U+00A6) przy literze"},
      {"DOS page 852 łódź (88 A2 64 AB)", "Q: \x88\xA2\x64\xAB\n", kRefused,
       "wiersz 1 zawiera bajt 0x88, który nie oznacza żadnego znaku w stronie kodowej "
       "Windows-1250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QaFileText text = QaFileInCodePage(c.bytes, "qa.txt");
    switch (c.outcome) {
      case kRefused:
        EXPECT_FALSE(text.ok);
        // A refusal opens with the same words and the file's name whatever the cause; the row
        // gives only the part that differs.
        EXPECT_THAT(text.why, HasSubstr("Nie zaimportowano pliku qa.txt: "));
        EXPECT_THAT(text.why, HasSubstr(c.expected));
        break;
      case kAsItIs:
        EXPECT_TRUE(text.ok) << text.why;
        EXPECT_EQ(text.bytes, c.bytes);
        break;
      case kConverted:
        EXPECT_TRUE(text.ok) << text.why;
        EXPECT_EQ(text.bytes, c.expected);
        break;
    }
  }
}

TEST_F(QaImportTest, StopsWhenTheBaseIsFull) {
  // Only the count is set; the slots below it stay empty. That leaves room for one of the three
  // items, which goes into slot kMaxEntries itself, as slots count from 1.
  WordBase.WordCount = kMaxEntries - 1;
  const QaImportResult r =
      ImportQAFile(WordBase, 40002, 49999, File("Q: one\n\nQ: two\n\nQ: three\n"));
  EXPECT_EQ(r.created, 1);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(WordBase.WordCount, kMaxEntries);
  EXPECT_EQ(WordBase.WordForeign[kMaxEntries], "one");
  EXPECT_THAT(TakeMessages(), ElementsAre("Brak miejsca (maksymalna liczba jednostek to 20000)!"));
}

TEST_F(QaImportTest, StopsWhenTheIdsRunOut) {
  struct Case {
    int first, last, created;
    const char* highest;
  };
  // The last Id of the range is not given out, and none goes above 99999. The range 49997 to 49999
  // therefore allows 49997 and 49998, and the third item stops the import; from 99998 on there are
  // two Ids as well. A first Id of 100000 or of 0 allows none. The message names the highest Id
  // possible, which is last - 1 or 99999, whichever is lower.
  for (const Case& c : {Case{49997, 49999, 2, "49998"}, Case{99998, 1000000, 2, "99999"},
                        Case{100000, 1000000, 0, "99999"}, Case{0, 49999, 0, "49998"}}) {
    SCOPED_TRACE(c.first);
    WordBase.Clear();
    const QaImportResult r =
        ImportQAFile(WordBase, c.first, c.last, File("Q: one\n\nQ: two\n\nQ: three\n"));
    EXPECT_EQ(r.created, c.created);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(WordBase.WordCount, c.created);
    // With nothing created the index would be 0, and slot 0 holds no entry.
    if (c.created > 0) {
      EXPECT_EQ(WordBase.WordId[c.created], c.first + c.created - 1);
    }
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr(c.highest));
  }
}

TEST_F(QaImportTest, RunningTheImportTwiceAddsTheItemsTwiceWithNewIds) {
  WordBase.WordCount = 1;
  // Lies above the first Id of the range, so the import has to go on from the Id in use and not
  // from 40001.
  WordBase.WordId[1] = 40005;
  WordBase.WordForeign.Set(1, "old");
  // Slot 1 was filled by hand after SetUp had built the index for an empty base.
  WordBase.RebuildIdIndex();
  const std::string path = File("Q: one\nA: 1\n\nQ: two\n");

  EXPECT_EQ(RunQAImport(path), 2);
  EXPECT_THAT(TakeMessages(), ElementsAre("Zaimportowano: 2 jednostek!"));
  // The same file again: its items are not matched against the entries already there, so both come
  // in a second time, with the Ids 40008 and 40009.
  EXPECT_EQ(RunQAImport(path), 2);
  EXPECT_THAT(TakeMessages(), ElementsAre("Zaimportowano: 2 jednostek!"));

  ASSERT_EQ(WordBase.WordCount, 5);
  std::vector<int> ids;
  for (int s = 2; s <= 5; ++s) ids.push_back(WordBase.WordId[s]);
  EXPECT_THAT(ids, ElementsAre(40006, 40007, 40008, 40009));
  EXPECT_EQ(WordBase.WordForeign[4], "one");
}

TEST_F(QaImportTest, TheReportFollowsTheImportsOwnMessage) {
  EXPECT_EQ(RunQAImport(File("A: x\n")), 0);
  EXPECT_THAT(TakeMessages(),
              ElementsAre("Błąd w pliku QA. Pierwszy wiersz musi zawierać pytanie!",
                          "Zaimportowano: 0 jednostek!"));
  // An empty file is not an error, so nothing is told but the report of 0 entries.
  EXPECT_EQ(RunQAImport(File("")), 0);
  EXPECT_THAT(TakeMessages(), ElementsAre("Zaimportowano: 0 jednostek!"));
}

}  // namespace
}  // namespace zv
