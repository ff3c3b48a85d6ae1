/*
 * Runs the word base loading and saving code against real files in a temporary program directory.
 * A test writes entry files, calls LoadWordBase or a single-file loader, and then checks the
 * global WordBase, Links and the queue of messages for the user. These globals outlive a test, so
 * the fixture resets them before each one and cleans up after it. Loading comes before saving,
 * because the load decides whether the user entry file was read whole, and SaveUserEntries refuses
 * to rewrite one that was not.
 */
#include "core/logic/word_base.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/base_generator.h"
#include "core/logic/base_parameters.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// A program directory with one base "EN" (English: letter "a") whose files
// each test writes.
class WordBaseTest : public ::testing::Test {
 protected:
  // CourseLanguage 1 selects the files with the letter "a", such as b_sba_50.txt. TakeMessages
  // empties the queue it returns, so the call here discards what an earlier test queued and the
  // message counts below start from zero.
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "EN";
    Paths.BaseDir = dir_.Path() + "db\\EN\\";
    Paths.UserDir = dir_.Path() + "1\\";
    BaseParams = TBaseParameters{};
    BaseParams.CourseLanguage = 1;
    ResetFileReports();
    TakeMessages();
    WordBase.Clear();
  }
  // The progress handlers set by the saving test capture its local variables by reference. They
  // are dropped here so that no later test calls them after those locals are gone.
  void TearDown() override {
    SetProgressHandlers({}, {});
    TakeMessages();
    ResetFileReports();
  }

  // Returns the path of the written file, which some tests pass on to LoadEntryFile or
  // TempDir::Read. Writing the same name again replaces the content, and the tests rely on this
  // when they load twice.
  std::string WriteBaseFile(const std::string& name, const std::string& bytes) {
    return dir_.Write("db/EN/" + name, bytes);
  }
  // Ends the last line with CR LF as well, just as the saved file does, so the result can be
  // compared with it byte for byte.
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
  }
  // Entries are numbered from 1, so slot 0 is skipped. Slots past WordCount are not listed; tests
  // that care about leftovers there read them directly.
  std::vector<std::string> Foreign() const {
    std::vector<std::string> out;
    for (int i = 1; i <= WordBase.WordCount; ++i) out.push_back(WordBase.WordForeign[static_cast<size_t>(i)]);
    return out;
  }

  // Other path parts are appended to Path() with no separator between them, so it has to end in
  // one.
  test::TempDir dir_;
};

// A short entry line of the given origin and Id.
std::string Entry(int origin, int id, const std::string& foreign) {
  // Entry(1, 60001, "u1") gives "01 160001 21 u1 = m =": group 01, origin digit 1 followed
  // directly by the five-digit Id, level 2 and class 1, then the foreign text and the meaning. The
  // later fields are simply absent, which the loader accepts.
  return "01 " + std::to_string(origin) + ZeroPad(5, id) + " 21 " + foreign + " = m =";
}

// The files are written here in load order: plain words, scrambled words, user entries, plain
// sentences, scrambled sentences. The slot numbers checked below depend on that order.
TEST_F(WordBaseTest, LoadsTheFilesInOrderWithLinksCommentsAndIndex) {
  WriteBaseFile("b_sba_50.txt", Lines({Entry(0, 101, "w1"), Entry(0, 45000, "w2")}));
  WriteBaseFile("b_sb_50s.txt", Lines({ScrambleLine(Entry(0, 103, "sw1"))}));
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "u1"), Entry(1, 60002, "u2")}));
  WriteBaseFile("b_zda_50.txt", Lines({Entry(2, 201, "s1")}));
  // The scrambled empty line must not become an entry; the list of seven texts below would show
  // it.
  WriteBaseFile("b_sb_50z.txt", Lines({ScrambleLine(Entry(2, 202, "ss1")), ScrambleLine("")}));
  // Files of other languages are not read.
  WriteBaseFile("b_sbn_50.txt", Lines({Entry(0, 301, "german")}));
  WriteBaseFile("con_a.txt", Lines({"101=201=1=", "103=202=0="}));
  // A line holds an Id, a comment and a kind. The Id 60002 sits in slot 5, so that slot gets the
  // comment and kind 3.
  dir_.Write("1/ENkom.txt", Lines({"60002=m\xF3j komentarz=3=", "201=zdanie=0="}));

  LoadWordBase();
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"w1", "w2", "sw1", "u1", "u2", "s1", "ss1"}));
  // The word files supply 2 + 1 + 2 entries before the first sentence file starts, so the word
  // section ends at slot 5.
  EXPECT_EQ(WordBase.WordSectionCount, 5);
  EXPECT_EQ(WordBase.NextFreeId, 60002);  // the highest Id read
  EXPECT_EQ(IndexOfId(103), 3);
  EXPECT_EQ(IndexOfId(202), 7);
  EXPECT_EQ(IndexOfId(999), -1);
  EXPECT_EQ(Links.LinkCount, 2);
  EXPECT_EQ(WordBase.WordUserComment[5], "m\xF3j komentarz");
  EXPECT_EQ(WordBase.WordKind[5], 3);
  EXPECT_EQ(WordBase.WordUserComment[6], "zdanie");
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  EXPECT_FALSE(WordBase.CorrectionPanel);
  EXPECT_TRUE(TakeMessages().empty());

  // Loading again starts afresh; the lowest Ids leave NextFreeId at 40000.
  WriteBaseFile("sbusr.txt", "");
  WriteBaseFile("b_sba_50.txt", Lines({Entry(0, 5, "only")}));
  // The files of the first load are still on disk, so those not wanted now are emptied.
  for (const char* f : {"b_sb_50s.txt", "b_zda_50.txt", "b_sb_50z.txt"}) WriteBaseFile(f, "");
  LoadWordBase();
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"only"}));
  EXPECT_EQ(WordBase.WordSectionCount, 1);
  EXPECT_EQ(WordBase.NextFreeId, 40000);
  // Slot 5 held a comment after the first load. It now lies beyond the single entry and must have
  // been cleared all the same.
  EXPECT_EQ(WordBase.WordUserComment[5], "");
  EXPECT_EQ(WordBase.WordForeign[2], "");
  EXPECT_EQ(IndexOfId(101), -1);
}

// The names b_sb_50.txt and b_zd_50.txt are what an empty language letter would produce. They
// exist here so that the test fails if the loader builds names without checking that there is a
// letter.
TEST_F(WordBaseTest, LanguageWithoutLetterReadsOnlyTheCommonFiles) {
  BaseParams.CourseLanguage = 7;
  WriteBaseFile("b_sb_50.txt", Lines({Entry(0, 1, "no letter")}));
  WriteBaseFile("b_zd_50.txt", Lines({Entry(0, 2, "no letter")}));
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "u1")}));
  LoadWordBase();
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"u1"}));
}

TEST_F(WordBaseTest, NoFilesGiveAnEmptyBase) {
  WriteBaseFile("zavr_s.txt", "");  // the base directory, without entry files
  LoadWordBase();
  EXPECT_EQ(WordBase.WordCount, 0);
  EXPECT_EQ(WordBase.NextFreeId, 40000);
  // A user entry file that does not exist differs from one read in part: nothing could be lost by
  // writing it, so saving stays allowed.
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  // Saving creates the (empty) user entry file.
  EXPECT_TRUE(SaveUserEntries());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/sbusr.txt"), "");
}

// The lines must already have the exact spacing the saver uses, since any other layout would load
// but come back changed. Some literals are split after a byte such as "\xDF" because a hex escape
// would otherwise take the following "e" or "d" as another digit.
TEST_F(WordBaseTest, UserEntriesRoundTripByteForByte) {
  // Canonical lines of every kind: Polish in Windows-1250, foreign texts in
  // 1250, 1252 and 1251 bytes.
  const std::string file = Lines({
      "01 160001 21 \xBF\xF3\xB3w = \xBF\xF3\xB3w =\xBF\xF3\xB3wie= \xBF\xF3\xB3wik= kom =u.wav = =podp= n = =",
      "02 160002 35 Stra\xDF" "e f\xFCr M\xE4" "dchen = ulica =Ulica dla dziewcz\xB9t.= =  =s.wav = =a/b= z = druga =",
      "03 160003 45 \xCF\xF0\xE8\xE2\xE5\xF2? = pytanie =\xC4\xE0.= =  =q.wav =a.wav =h= q =\xF1 =",
      "99 160004 15 Why? = dlaczego =Because.= =  = = == qs = =",
      "00 199999 99 last = ostatni == =  = = == n = =",
  });
  WriteBaseFile("sbusr.txt", file);
  LoadWordBase();
  ASSERT_EQ(WordBase.WordCount, 5);
  ASSERT_TRUE(SaveUserEntries());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/sbusr.txt"), file);

  // The generated user entries too.
  std::string generated;
  // The Ids run from 60001 to 60300. The second load replaces the five entries of the first, so
  // the count must be 300 and not 305.
  for (int i = 0; i < 300; ++i) generated += bench::UserEntryLine(7, 60001 + i, i % 100) + "\r\n";
  WriteBaseFile("sbusr.txt", generated);
  LoadWordBase();
  ASSERT_EQ(WordBase.WordCount, 300);
  ASSERT_TRUE(SaveUserEntries());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/sbusr.txt"), generated);
}

// Loading fills slots 1 and 2 from the built-in file and slots 3 to 6 from sbusr.txt. Only entries
// of origin 1 may reach the saved file; origins 0 and 3 stay out.
TEST_F(WordBaseTest, SavesOnlyUserEntriesWithIdAndForeignText) {
  WriteBaseFile("b_sba_50.txt", Lines({Entry(0, 1, "built-in"), Entry(3, 2, "wav_3")}));
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "kept"), Entry(1, 60002, "deleted"),
                                    Entry(1, 60003, "emptied"), Entry(1, 60004, "kept too")}));
  LoadWordBase();
  ASSERT_EQ(WordBase.WordCount, 6);
  // Slot 4 is the entry 60002. An Id of 0 marks it as deleted without moving the entries behind
  // it.
  WordBase.WordId[4] = 0;           // deleted in the browser
  WordBase.WordForeign.Clear(5);  // no foreign text
  // An entry made in this run.
  const int slot = ++WordBase.WordCount;
  WordBase.WordOrigin[slot] = 1;
  WordBase.WordId[slot] = 60005;
  WordBase.WordGroup[slot] = 7;
  WordBase.WordLevel[slot] = 1;
  WordBase.WordClass[slot] = 3;
  WordBase.WordKind[slot] = 1;
  WordBase.WordForeign.Set(slot, "new");
  WordBase.WordMeaning.Set(slot, "nowy");

  std::vector<std::string> shown;
  int hidden = 0;
  // The first handler receives the text shown while saving and the second one hides it. Both must
  // run exactly once for one save.
  SetProgressHandlers([&](std::string_view c) { shown.emplace_back(c); }, [&] { ++hidden; });
  ASSERT_TRUE(SaveUserEntries());
  EXPECT_EQ(shown, std::vector<std::string>{"Zapisuje..."});
  EXPECT_EQ(hidden, 1);
  // The short lines read earlier come back in the full layout, with the fields they lacked written
  // empty and an n for kind 1.
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/sbusr.txt"),
            Lines({"01 160001 21 kept = m =" "= =  = = == n = =",
                   "01 160004 21 kept too = m =" "= =  = = == n = =",
                   "07 160005 13 new = nowy =" "= =  = = == n = ="}));
}

// "100000" is origin 1 with Id 0, and "1-0005" is origin 1 with Id -5. Both parse as numbers, so
// these lines are dropped without a message and do not block saving, unlike lines that cannot be
// parsed.
TEST_F(WordBaseTest, DroppedIdsGiveTheirSlotToTheNextLine) {
  WriteBaseFile("sbusr.txt",
                Lines({Entry(1, 60001, "a"),
                       "01 100000 21 gone = m = plural = syn = comment = r.wav = q.wav = h = z = x =",
                       "01 1-0005 21 negative = m =", Entry(1, 60002, "b")}));
  LoadWordBase();
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"a", "b"}));
  // Nothing of the dropped line is left in the slot.
  EXPECT_EQ(WordBase.WordPlural[2], "");
  // The dropped line filled all ten fields of slot 2, while "b" brings only two. The empty values
  // here prove that the slot was reset and not merely overwritten field by field.
  EXPECT_EQ(WordBase.WordSecondTranslation[2], "");
  EXPECT_EQ(WordBase.WordKind[2], 1);
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  EXPECT_TRUE(TakeMessages().empty());
}

// Two kinds of unusable line are told apart. Lines too short to be entries are passed over
// silently, while longer ones with an unreadable column are counted and reported.
TEST_F(WordBaseTest, ShortAndBadLinesAreSkippedAndReportedOncePerFile) {
  const std::string before = Lines({
      Entry(1, 60001, "first"),
      "01 1000",                        // 7 characters: skipped silently
      "",
      "01 10000",                       // 8 characters: no class column
      "01 160002 2x bad class = m =",
      Entry(1, 60003, "third"),
      "0x 160004 21 bad group = m =",
      Entry(1, 60005, "fifth"),
  });
  const std::string user = WriteBaseFile("sbusr.txt", before);
  WriteBaseFile("b_zda_50.txt", Lines({Entry(2, 5, "sentence"), "01 000006 21 x = m = = = =rec = = = z = =",
                                       Entry(2, 7, "sentence 2")}));
  LoadWordBase();
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"first", "third", "fifth", "sentence", "sentence 2"}));
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "sbusr.txt"), 3);
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "b_zda_50.txt"), 1);
  // Taking the messages also empties the queue, so the check after the refused save sees that
  // refusal alone.
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);  // one per file, naming its first bad line
  EXPECT_NE(messages[0].find("sbusr.txt"), std::string::npos);
  // The blanks around the number keep it from matching part of a longer number.
  EXPECT_NE(messages[0].find(" 4 "), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("b_zda_50.txt"), std::string::npos);
  EXPECT_NE(messages[1].find(" 2 "), std::string::npos) << messages[1];

  // The user entry file read in part is never rewritten.
  EXPECT_FALSE(SaveUserEntries());
  EXPECT_EQ(test::TempDir::Read(user), before);
  const auto refused = TakeMessages();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].find("sbusr.txt"), std::string::npos);
}

// The block on saving belongs to sbusr.txt, the file that SaveUserEntries rewrites. An unreadable
// Id in b_sba_50.txt must not set it.
TEST_F(WordBaseTest, ABadLineOfABuiltInFileDoesNotStopSaving) {
  WriteBaseFile("b_sba_50.txt", Lines({"01 0000x1 21 x = m ="}));
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "u")}));
  LoadWordBase();
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  EXPECT_TRUE(SaveUserEntries());
}

TEST_F(WordBaseTest, CapacityStopsTheReading) {
  // Cheap: start just below the capacity.
  const std::string path =
      WriteBaseFile("more.txt", Lines({Entry(1, 1, "a"), Entry(1, 0, "dropped"), Entry(1, 2, "b"),
                                       Entry(1, 3, "c")}));
  // Two slots are free. "a" takes the first, the entry with Id 0 gives its slot back, "b" takes
  // the last one, and "c" is left out, so the message counts 1 and the loader returns false.
  WordBase.WordCount = kMaxEntries - 2;
  EXPECT_FALSE(LoadEntryFile(path, false));
  EXPECT_EQ(WordBase.WordCount, kMaxEntries);
  EXPECT_EQ(WordBase.WordForeign[kMaxEntries], "b");
  EXPECT_EQ(IndexOfId(2), kMaxEntries);
  // The user hears once how many entries were left out.
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Liczba pominiętych jednostek: 1."), std::string::npos) << messages[0];

  // Reaching the capacity with only blank lines left reads the file whole.
  WordBase.Clear();
  WordBase.WordCount = kMaxEntries - 1;
  const std::string exact = WriteBaseFile("exact.txt", Lines({Entry(1, 1, "a"), "", "  "}));
  EXPECT_TRUE(LoadEntryFile(exact, false));
  EXPECT_EQ(WordBase.WordCount, kMaxEntries);
}

// The built-in file alone fills the table, so the user's entry finds no slot. Saving from memory
// would then write a file without it, which is why the file must be marked as kept.
TEST_F(WordBaseTest, UserEntriesBeyondTheCapacityAreNeverSavedOver) {
  std::string big;
  // Each generated line takes 22 bytes with its CR LF, so 24 per entry avoids any regrowth of the
  // string.
  big.reserve(kMaxEntries * 24);
  for (int i = 1; i <= kMaxEntries; ++i) big += "01 0" + ZeroPad(5, i) + " 21 w = m =\r\n";
  WriteBaseFile("b_sba_50.txt", big);
  const std::string user = WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "mine")}));
  LoadWordBase();
  EXPECT_EQ(WordBase.WordCount, kMaxEntries);
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + kUserEntriesFile));
  const auto told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);  // one message for the whole base
  EXPECT_NE(told[0].find("Liczba pominiętych jednostek: 1."), std::string::npos) << told[0];
  EXPECT_FALSE(SaveUserEntries());
  EXPECT_EQ(test::TempDir::Read(user), Lines({Entry(1, 60001, "mine")}));
}

// The result is one above the highest Id strictly between the two bounds, or one above the lower
// bound if there is none. With 60000..69999 and the Ids 40000, 60000, 60010 and 70000 only 60010
// counts, giving 60011. A load differs: it leaves NextFreeId at the highest Id itself.
TEST_F(WordBaseTest, RecomputeNextFreeId) {
  struct Case {
    int first, last;
    std::vector<int> ids;
    int expected;
  } cases[] = {
      {1, 99000, {5, 12}, 13},
      {1, 99000, {}, 2},
      {1, 99000, {0, 99000, 120000}, 2},   // an Id equal to the upper bound is not counted
      {1, 99000, {98999, 3}, 99000},
      {60000, 69999, {40000, 60000, 60010, 70000}, 60011},
      {60000, 69999, {60000}, 60001},      // the lower bound itself is not above it
  };
  for (const Case& c : cases) {
    WordBase.Clear();
    for (int id : c.ids) WordBase.WordId[static_cast<size_t>(++WordBase.WordCount)] = id;
    BaseParams.NewIdFirst = c.first;
    BaseParams.NewIdLast = c.last;
    RecomputeNextFreeId();
    EXPECT_EQ(WordBase.NextFreeId, c.expected) << c.first << ".." << c.last;
  }
}

// LoadOldEntryFile adds to the entries already present instead of starting afresh, so the current
// user entry stays in slot 1 and the old ones follow from slot 2.
TEST_F(WordBaseTest, OldEntryFileIsAppended) {
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "current")}));
  LoadWordBase();
  // Marks slot 2 before it is used. The old-file loader does not touch these two fields, so the
  // marks survive, whereas LoadWordBase would clear them.
  WordBase.WordChoiceOptions.Set(2, "left");
  WordBase.WordSearchText.Set(2, "left");
  const std::string old = dir_.Write(
      "old/sbusr.txt",
      Lines({"05 170001 00 Why? = dlaczego =Because= = = = = = s = second =",
             "05 170002 31 dog = pies =dogs= = = = = = q = =", "short", "05 100000 31 gone = x =",
             "05 170003  1 blank level = x =", "05 170004 31 last = ostatni ="}));
  EXPECT_FALSE(LoadOldEntryFile(old));  // the blank level could not be read
  EXPECT_EQ(Foreign(), (std::vector<std::string>{"current", "Why?", "dog", "last"}));
  EXPECT_EQ(WordBase.WordLevel[2], 0);
  EXPECT_EQ(WordBase.WordClass[2], 0);
  EXPECT_EQ(WordBase.WordKind[2], 3);
  EXPECT_EQ(WordBase.WordQsFlag[2], 1);
  // The old file's tenth field, "second", is not taken over.
  EXPECT_EQ(WordBase.WordSecondTranslation[2], "");
  EXPECT_EQ(WordBase.WordChoiceOptions[2], "left");
  EXPECT_EQ(WordBase.WordSearchText[2], "left");
  EXPECT_EQ(WordBase.WordKind[3], 1);
  EXPECT_EQ(WordBase.WordSentenceTranslation[3], "");
  EXPECT_EQ(WordBase.NextFreeId, 70004);
  EXPECT_EQ(IndexOfId(70004), 4);
  // Only the line with the blank level counts as skipped; "short" and the line with Id 0 do not.
  EXPECT_EQ(SkippedLines(old), 1);
}

// Foreign texts are kept as raw bytes, here in the 1252 and 1251 code pages, so scrambling and
// reading back must not alter any byte value. The recording "00011" is kept as text with its
// leading zeros.
TEST_F(WordBaseTest, ScrambledFilesAreRead) {
  const std::vector<std::string> plain = {
      "01 000011 21 h\xE4user = domy =H\xE4user= = =00011 = = = n = =",
      "02 200012 25 \xCF\xF0\xE8\xE2\xE5\xF2 = cze\x9C\xE6 =Cze\x9C\xE6!= =  =00012 = =a/b= z = =",
  };
  std::string scrambled;
  for (const auto& l : plain) scrambled += "  " + ScrambleLine(l) + " \r\n";  // blanks trimmed
  WriteBaseFile("b_sb_50s.txt", scrambled);
  LoadWordBase();
  ASSERT_EQ(WordBase.WordCount, 2);
  EXPECT_EQ(WordBase.WordForeign[1], "h\xE4user");
  EXPECT_EQ(WordBase.WordSound[1], "00011");
  EXPECT_EQ(WordBase.WordForeign[2], "\xCF\xF0\xE8\xE2\xE5\xF2");
  EXPECT_EQ(WordBase.WordChoiceOptions[2], "a/b");
  EXPECT_EQ(WordBase.WordSentenceTranslation[2], "Cze\x9C\xE6!");
}

// The current directory belongs to the whole process, so the old one is remembered and restored at
// the end for the tests that follow.
TEST_F(WordBaseTest, CorrectionPanelSwitchIsTheFileInTheCurrentDirectory) {
  char old[4096];
  ASSERT_NE(::getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60001, "u")}));
  WriteBaseFile("korekta_dane.txt", Lines({"60001 = poprawka = 0101 =podpowied\x9F="}));
  // korekta_dane.txt is already in the base directory for this first load. It stays unread because
  // korekta_panel.cfg does not exist yet.
  LoadWordBase();
  EXPECT_FALSE(WordBase.CorrectionPanel);
  EXPECT_EQ(WordBase.CorrectionText[1], "");
  dir_.Write("korekta_panel.cfg", "");
  LoadWordBase();
  EXPECT_TRUE(WordBase.CorrectionPanel);
  EXPECT_EQ(WordBase.CorrectionText[1], "poprawka");
  EXPECT_EQ(WordBase.CorrectionChanged[1], 1);
  ASSERT_EQ(::chdir(old), 0);
}

// A load reads over the slots of the one before: every field of the entries
// read is their own, and the slots beyond them are empty again.
TEST_F(WordBaseTest, ASecondLoadLeavesNothingOfTheFirst) {
  WriteBaseFile("sbusr.txt",
                Lines({"01 160001 21 one = m = plural = syn = comment = r.wav = q.wav = h = z = x =",
                       Entry(1, 60002, "two"), Entry(1, 60003, "three")}));
  LoadWordBase();
  ASSERT_EQ(WordBase.WordCount, 3);
  // Most of these fields do not come from an entry line, so reading new lines over the slots would
  // not reset them. Only an explicit clearing by the load can.
  for (int slot = 1; slot <= 3; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    WordBase.WordUsedInGame[s] = 1;
    WordBase.CorrectionText.Set(s, "poprawka");
    WordBase.CorrectionHint.Set(s, "hint");
    WordBase.CorrectionChanged[s] = 1;
    WordBase.CorrectionFlags[s] = {true, true, true, true};
    WordBase.WordSearchText.Set(s, "search");
    WordBase.WordUserComment.Set(s, "comment");
    WordBase.WordKindOverride[s] = 3;
  }
  // A slot written past the count (as an entry dropped for its Id leaves it).
  WordBase.WordForeign.Set(4, "left over");
  // SlotsWritten, not WordCount, records how far the table has been used. Slot 4 was filled by
  // hand, so the mark is raised by hand too, to bring that slot into the next load's clearing.
  WordBase.SlotsWritten = 4;

  // The new entry takes slot 1. The negative Id is read into slot 2 and dropped, and no later line
  // overwrites it.
  WriteBaseFile("sbusr.txt", Lines({Entry(1, 60009, "new"), "01 1-0005 21 negative = m ="}));
  LoadWordBase();
  ASSERT_EQ(Foreign(), (std::vector<std::string>{"new"}));
  EXPECT_EQ(WordBase.WordMeaning[1], "m");
  EXPECT_EQ(WordBase.WordPlural[1], "");
  EXPECT_EQ(WordBase.WordSentenceTranslation[1], "");
  EXPECT_EQ(WordBase.WordChoiceOptions[1], "");
  EXPECT_EQ(WordBase.WordKind[1], 1);
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    const size_t s = static_cast<size_t>(slot);
    EXPECT_EQ(WordBase.WordUsedInGame[s], 0);
    EXPECT_EQ(WordBase.CorrectionText[s], "");
    EXPECT_EQ(WordBase.CorrectionHint[s], "");
    EXPECT_EQ(WordBase.CorrectionChanged[s], 0);
    EXPECT_EQ(WordBase.CorrectionFlags[s], (std::array<bool, 4>{}));
    EXPECT_EQ(WordBase.WordSearchText[s], "");
    EXPECT_EQ(WordBase.WordUserComment[s], "");
    EXPECT_EQ(WordBase.WordKindOverride[s], 0);
    // Slot 2 holds the line dropped for its Id, as any load leaves it.
    if (slot >= 3) {
      EXPECT_EQ(WordBase.WordForeign[s], "");
      EXPECT_EQ(WordBase.WordId[s], 0);
      EXPECT_EQ(WordBase.WordSynonyms[s], "");
    }
  }
  EXPECT_EQ(IndexOfId(60002), -1);
  EXPECT_EQ(IndexOfId(60009), 1);
  TakeMessages();
}

}  // namespace
}  // namespace zv
