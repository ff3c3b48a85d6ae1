// The small files that complete a word base: groups, links, user comments,
// corrections and answer replacement pairs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/corrections.h"
#include "core/logic/groups.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/replacement_pairs.h"
#include "core/logic/user_comments.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// A program directory with the base "ang" and user 1, and a word base of three
// entries: Ids 10, 20 and 30, the first two words, the third a sentence.
class BaseTablesTest : public ::testing::Test {
 protected:
  // The tables are globals, so each is replaced before the word base is filled. Slots count from 1
  // while the arrays here count from 0, hence slot - 1. The index is rebuilt after the Ids and
  // WordCount are set, because the loaders find an entry by its Id. Clearing the reports comes
  // last, so that a test sees its own messages alone.
  void SetUp() override {
    test::UseTestBase(dir_, "ang");
    Groups = TGroups();
    Links = TLinks();
    Replacements = TReplacementPairs();
    WordBase.Clear();
    const int ids[] = {10, 20, 30};
    const int kinds[] = {1, 1, 2};
    for (int slot = 1; slot <= 3; ++slot) {
      WordBase.WordId[slot] = ids[slot - 1];
      WordBase.WordKind[slot] = kinds[slot - 1];
    }
    WordBase.WordCount = 3;
    WordBase.RebuildIdIndex();
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override { TakeMessages(); }

  test::TempDir dir_;
};

// A bad line is told once, naming the file by its path on this system; the
// save of the file is refused, told once, and leaves it on disk as it was.
void ExpectToldOnceAndKept(const std::string& programPath, const std::string& nativePath,
                           const std::string& before, bool (*save)()) {
  auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // The blanks on both sides make sure that the whole path is named and not a longer one that
  // contains it.
  EXPECT_NE(messages[0].find(" " + nativePath + " "), std::string::npos) << messages[0];
  EXPECT_TRUE(FileKeptAsItIs(programPath));
  EXPECT_FALSE(save());
  messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Nie zapisano pliku " + nativePath + ": "), std::string::npos)
      << messages[0];
  // A second refusal still returns false but adds no message, so repeated saves do not flood the
  // user.
  EXPECT_FALSE(save());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(test::TempDir::Read(nativePath), before);
}

// ---------------------------------------------------------------- groups

using GroupsTest = BaseTablesTest;

TEST_F(GroupsTest, WithoutAFileTheOneUsersGroup) {
  LoadGroups();
  ASSERT_EQ(Groups.GroupCount, 1);
  EXPECT_EQ(Groups.GroupNumber[1], 99);
  EXPECT_EQ(Groups.GroupFlag[1], 1);
  EXPECT_EQ(Groups.GroupTitle[1], "Users");
  // The literal is split after \xB3 because a hex escape takes in all hex digits that follow, and
  // the "a" of "asne" is one.
  EXPECT_EQ(Groups.GroupName[1], "W\xB3" "asne...");
  // A file that is absent is not a damaged one: saving has to stay allowed, or a new base could
  // never get its first groups file.
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + "gt_s.txt"));
  // The new-group button then writes it out with the new one.
  const int g = ++Groups.GroupCount;
  Groups.GroupNumber[g] = 12;
  Groups.GroupTitle[g] = "Food";
  Groups.GroupName[g] = "Jedzenie";
  ASSERT_TRUE(SaveGroups());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/ang/gt_s.txt"),
            "99= 1 =Users=W\xB3" "asne...=\r\n12= 1 =Food=Jedzenie=\r\n");
}

// A line under 8 characters is passed over without a message and does not count as bad. A field
// needs its closing "=": " Barwy " has none, so the name of group 7 stays empty. Saving does not
// give the file back as it was: group 5 was read with flag 0 and is written with 1, and the second
// name, such as "zz", is not written.
TEST_F(GroupsTest, ReadsTheFieldsAndWritesEveryGroupWithFlagOne) {
  dir_.Write("db/ang/gt_s.txt",
             Join({"5=0=Zwierz\xEAta=Zwierz\xEAta domowe=zz=",
                   "1=1=a=",  // shorter than 8 characters
                   "",
                   "  7 = 1 = Kolory = Barwy ",  // fields without their closing "="
                   " 12=1=  Dom = M\xF3j dom = d ="}));
  LoadGroups();
  ASSERT_EQ(Groups.GroupCount, 3);
  EXPECT_EQ(Groups.GroupNumber[1], 5);
  EXPECT_EQ(Groups.GroupFlag[1], 0);
  EXPECT_EQ(Groups.GroupTitle[1], "Zwierz\xEAta");
  EXPECT_EQ(Groups.GroupName[1], "Zwierz\xEAta domowe");
  EXPECT_EQ(Groups.GroupName2[1], "zz");
  EXPECT_EQ(Groups.GroupNumber[2], 7);
  EXPECT_EQ(Groups.GroupFlag[2], 1);
  EXPECT_EQ(Groups.GroupTitle[2], "Kolory");
  EXPECT_EQ(Groups.GroupName[2], "");
  EXPECT_EQ(Groups.GroupName2[2], "");
  EXPECT_EQ(Groups.GroupTitle[3], "Dom");
  EXPECT_EQ(Groups.GroupName[3], "M\xF3j dom");
  EXPECT_EQ(Groups.GroupName2[3], "d");
  EXPECT_TRUE(TakeMessages().empty());

  ASSERT_TRUE(SaveGroups());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/ang/gt_s.txt"),
            "5= 1 =Zwierz\xEAta=Zwierz\xEAta domowe=\r\n"
            "7= 1 =Kolory==\r\n"
            "12= 1 =Dom=M\xF3j dom=\r\n");
}

// A number with a letter in it, an empty number and a flag that is no number each cost their line,
// which makes three. The groups read close up, so number 3 stands in slot 2. The file is then
// kept, because a save would write the two good groups and lose the other lines.
TEST_F(GroupsTest, BadLinesAreSkippedAndTheFileIsKept) {
  const std::string before = Join({"1=1=Pierwsza=Jeden=", "x1=1=Zla=Zla=", "=1=Bez numeru=B=",
                                   "2=tak=Druga=Dwa=", "3=1=Trzecia=Trzy="});
  const std::string native = dir_.Write("db/ang/gt_s.txt", before);
  LoadGroups();
  ASSERT_EQ(Groups.GroupCount, 2);
  EXPECT_EQ(Groups.GroupNumber[1], 1);
  EXPECT_EQ(Groups.GroupNumber[2], 3);
  EXPECT_EQ(Groups.GroupName[2], "Trzy");
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + "gt_s.txt"));
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "gt_s.txt"), 3);
  ExpectToldOnceAndKept(Paths.BaseDir + "gt_s.txt", native, before, SaveGroups);
}

// Slots 1 to 100 can be filled. What follows the hundredth group matters for the save: an empty
// line and "x=1=", too short to be a group, lose nothing, but a real group 101 would vanish if the
// file were written again, so the save is refused.
TEST_F(GroupsTest, CapacityOfAHundredGroups) {
  std::vector<std::string> lines;
  for (int g = 1; g <= 100; ++g) lines.push_back(std::to_string(g) + "=1=Grupa=Grupa=");
  lines.push_back("");  // blank and short lines after the last group are no loss
  lines.push_back("x=1=");
  dir_.Write("db/ang/gt_s.txt", Join(lines));
  LoadGroups();
  EXPECT_EQ(Groups.GroupCount, 100);
  EXPECT_EQ(Groups.GroupNumber[100], 100);
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + "gt_s.txt"));

  lines.push_back("101=1=Grupa=Grupa=");
  const std::string before = Join(lines);
  dir_.Write("db/ang/gt_s.txt", before);
  LoadGroups();
  EXPECT_EQ(Groups.GroupCount, 100);
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + "gt_s.txt"));
  EXPECT_FALSE(SaveGroups());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/ang/gt_s.txt"), before);
}

// ---------------------------------------------------------------- links

using LinksTest = BaseTablesTest;

// Each file holds a different number of links, so the count tells which one was read. Language 1
// takes con_a.txt and 6 takes con_r.txt; language 7 has no letter and takes con.txt. For language
// 2 there is no file of its own, and the result is 0 links, not those of con.txt.
TEST_F(LinksTest, FileNameFollowsTheCourseLanguage) {
  dir_.Write("db/ang/con_a.txt", "10=20=1=\r\n");
  dir_.Write("db/ang/con_r.txt", "30=40=1=\r\n11=21=1=\r\n");
  dir_.Write("db/ang/con.txt", "50=60=1=\r\n12=22=0=\r\n13=23=1=\r\n");
  const int cases[][2] = {{1, 1}, {6, 2}, {7, 3}, {2, 0}};  // language, links read
  for (const auto& c : cases) {
    BaseParams.CourseLanguage = c[0];
    LoadLinks();
    EXPECT_EQ(Links.LinkCount, c[1]) << c[0];
  }
}

// Three of the seven lines become links. "10=20=" and "1=2=3=" are passed over without being
// counted, while "10=2x=1=" and "oops=1=1=" count as bad, which gives the 2 below. Leading zeros
// and blanks around a number do no harm. A flag of 1 is read as 1, and the 2 in the last link
// becomes 0.
TEST_F(LinksTest, ReadsTheFieldsAndSkipsBadLines) {
  BaseParams.CourseLanguage = 7;
  dir_.Write("db/ang/con.txt", Join({"  00010=00020=1=  ", "10=20=", "1=2=3=", "10=2x=1=",
                                     "30 = 31 = 0 =", "40=41=2=", "oops=1=1="}));
  LoadLinks();
  ASSERT_EQ(Links.LinkCount, 3);
  EXPECT_EQ(Links.LinkFrom[1], 10);
  EXPECT_EQ(Links.LinkTo[1], 20);
  EXPECT_EQ(Links.LinkFlag[1], 1);
  EXPECT_EQ(Links.LinkFrom[2], 30);
  EXPECT_EQ(Links.LinkTo[2], 31);
  EXPECT_EQ(Links.LinkFlag[2], 0);
  EXPECT_EQ(Links.LinkFrom[3], 40);
  EXPECT_EQ(Links.LinkFlag[3], 0);
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "con.txt"), 2);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("con.txt"), std::string::npos);

  // A base without the file has no links, whatever an earlier base had.
  BaseParams.CourseLanguage = 3;
  LoadLinks();
  // The count must drop from 3 to 0, or the links of one base would show up in the next.
  EXPECT_EQ(Links.LinkCount, 0);
}

// ---------------------------------------------------------------- user comments

class UserCommentsTest : public BaseTablesTest {
 protected:
  // The file lies in the directory of user 1 and its name starts with the code of the base, so
  // comments belong to one user and one base.
  std::string Native() const { return dir_ / "1/angkom.txt"; }
  std::string Write(const std::vector<std::string>& lines) {
    return dir_.Write("1/angkom.txt", Join(lines));
  }
};

// Mark 3 on entry 10 turns kind 1 into 3, and mark 1 on entry 30 turns kind 2, a sentence, into 1.
// Mark 2 on entry 20 is no override: it is held as 0 and the kind stays 1. The comment text is
// trimmed.
TEST_F(UserCommentsTest, MarksOneAndThreeOverrideTheKind) {
  Write({"10=pytanie=3=", "20= zwykle =2=", "30=slowo=1="});
  // Set beforehand to show that loading clears it, as the comments held then match the file.
  WordBase.CommentsModified = true;
  LoadUserComments();
  const TWordBase& wb = WordBase;
  EXPECT_EQ(wb.WordUserComment[1], "pytanie");
  EXPECT_EQ(wb.WordKindOverride[1], 3);
  EXPECT_EQ(wb.WordKind[1], 3);
  EXPECT_EQ(wb.WordUserComment[2], "zwykle");
  EXPECT_EQ(wb.WordKindOverride[2], 0);
  EXPECT_EQ(wb.WordKind[2], 1);
  EXPECT_EQ(wb.WordKindOverride[3], 1);
  EXPECT_EQ(wb.WordKind[3], 1);
  EXPECT_FALSE(wb.CommentsModified);
  EXPECT_FALSE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
}

TEST_F(UserCommentsTest, LineShapes) {
  // Four lines are read for three entries.
  Write({"20=  =3",       // the mark without its closing "=" reads as 0
         "10=dobrze",     // no second "=": the comment stops before the last character
         "=bez kodu=1=",  // no Id
         "99=nie ma=3=",  // Id not in the base: dropped without a word
         "abc"});         // shorter than 4 characters
  LoadUserComments();
  const TWordBase& wb = WordBase;
  // Without the second "=" the last character is cut off as if it were the separator, so "dobrze"
  // becomes "dobrz".
  EXPECT_EQ(wb.WordUserComment[1], "dobrz");
  EXPECT_EQ(wb.WordKindOverride[1], 0);
  EXPECT_EQ(wb.WordUserComment[2], "");
  EXPECT_EQ(wb.WordKindOverride[2], 0);
  EXPECT_EQ(wb.WordKind[2], 1);
  EXPECT_TRUE(TakeMessages().empty());
  // The line "abc" is the fifth and is not reached. As it belongs to no entry, leaving it out
  // loses nothing and the file may be written again.
  EXPECT_FALSE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
}

// "=" separates the fields, so within a comment it would break the line apart. It is written as
// "#" and not turned back, so "a=b" comes back as "a#b". Entry 20 has neither a comment nor a mark
// and gets no line.
TEST_F(UserCommentsTest, SeparatorIsWrittenAsHashAndReadBackAsHash) {
  WordBase.WordUserComment.Set(1, "a=b");
  WordBase.WordKindOverride[3] = 3;  // a mark without a comment is written too
  WordBase.CommentsModified = true;
  ASSERT_TRUE(SaveUserComments());
  EXPECT_FALSE(WordBase.CommentsModified);
  EXPECT_EQ(test::TempDir::Read(Native()), "10=a#b=0=\r\n30==3=\r\n");

  // Comment and mark are taken away first, so that the values below must come from the file.
  WordBase.WordUserComment.Clear(1);
  WordBase.WordKindOverride[3] = 0;
  LoadUserComments();
  EXPECT_EQ(WordBase.WordUserComment[1], "a#b");
  EXPECT_EQ(WordBase.WordKindOverride[3], 3);
  EXPECT_EQ(WordBase.WordKind[3], 3);
}

// An Id of 0 means that the entry was deleted. Its comment is still in memory, but there is no Id
// to write it under.
TEST_F(UserCommentsTest, DeletedEntriesAreNotWritten) {
  WordBase.WordUserComment.Set(1, "usuni\xEAte");
  WordBase.WordId[1] = 0;
  WordBase.WordUserComment.Set(2, "jest");
  ASSERT_TRUE(SaveUserComments());
  EXPECT_EQ(test::TempDir::Read(Native()), "20=jest=0=\r\n");
}

TEST_F(UserCommentsTest, AtMostOneLineMoreThanTheEntries) {
  // Four lines are read for three entries, skipped lines included.
  Write({"x", "", "99=a=0=", "10=b=0=", "30=c=0="});
  LoadUserComments();
  EXPECT_EQ(WordBase.WordUserComment[1], "b");
  EXPECT_EQ(WordBase.WordUserComment[3], "");
  // The fifth line belongs to an entry of the base: the file is not rewritten.
  EXPECT_TRUE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
  EXPECT_FALSE(SaveUserComments());

  // Lines left unread that no entry of the base would take are no loss.
  WordBase.WordUserComment.Clear(1);
  // Here the line left over names Id 98, which the base does not have, so the save is allowed.
  Write({"x", "", "99=a=0=", "10=b=0=", "98=c=0=", "  "});
  LoadUserComments();
  EXPECT_EQ(WordBase.WordUserComment[1], "b");
  EXPECT_FALSE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
  EXPECT_TRUE(SaveUserComments());
}

// The first Id has a letter O in place of the zero. In the third line the mark alone is bad, yet
// the whole line is dropped and entry 20 gets no comment.
TEST_F(UserCommentsTest, BadLinesAreSkippedAndTheFileIsKept) {
  const std::vector<std::string> lines = {"1O=zla=0=", "10=dobra=1=", "20=zla=x="};
  const std::string native = Write(lines);
  const std::string before = Join(lines);
  WordBase.CommentsModified = true;
  LoadUserComments();
  EXPECT_EQ(WordBase.WordUserComment[1], "dobra");
  EXPECT_EQ(WordBase.WordKind[1], 1);
  EXPECT_EQ(WordBase.WordUserComment[2], "");
  EXPECT_TRUE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
  EXPECT_EQ(SkippedLines(Paths.UserDir + "angkom.txt"), 2);
  // A change in memory must not get the save through either: the refusal weighs more than the new
  // comment.
  WordBase.WordUserComment.Set(3, "nowy");
  ExpectToldOnceAndKept(Paths.UserDir + "angkom.txt", native, before, SaveUserComments);
}

// Loading does not clear the comments held when there is no file, unlike the links, whose count
// goes back to 0.
TEST_F(UserCommentsTest, MissingFileReadsNothing) {
  WordBase.WordUserComment.Set(1, "z edytora");
  LoadUserComments();
  EXPECT_EQ(WordBase.WordUserComment[1], "z edytora");
  EXPECT_FALSE(FileKeptAsItIs(Paths.UserDir + "angkom.txt"));
  EXPECT_TRUE(TakeMessages().empty());
}

// ---------------------------------------------------------------- corrections

class CorrectionsTest : public BaseTablesTest {
 protected:
  std::string Native() const { return dir_ / "db/ang/korekta_dane.txt"; }
};

// The character at each place of the field sets the flag of that place, and "1" alone means true:
// "0101" sets the second and the fourth. Places that are absent give false, a fifth character is
// ignored, and the x in "1x1" reads as false without making the line bad.
TEST_F(CorrectionsTest, FlagsAreTheCharactersOfTheThirdField) {
  struct Case {
    const char* flags;
    std::array<bool, 4> want;
  } cases[] = {
      {"1", {true, false, false, false}},   {"0101", {false, true, false, true}},
      {"", {false, false, false, false}},   {"11111", {true, true, true, true}},
      {"1x1", {true, false, true, false}},
  };
  for (const Case& c : cases) {
    dir_.Write("db/ang/korekta_dane.txt", std::string("20 = tekst = ") + c.flags + " =hint=\r\n");
    // All flags are set first, so that a flag which loading fails to clear is noticed.
    WordBase.CorrectionFlags[2] = {true, true, true, true};
    LoadCorrections();
    EXPECT_EQ(WordBase.CorrectionFlags[2], c.want) << c.flags;
    EXPECT_EQ(WordBase.CorrectionChanged[2], 1);
  }
}

// Loading marks an entry as changed, and saving writes the marked ones: 10 and 30, but not 20. An
// entry whose texts are empty, like 30, is still written. The lines added after them name an
// unknown Id, no Id or nothing usable; they are dropped without a message and do not block the
// save, so the file shrinks to the two good lines.
TEST_F(CorrectionsTest, ReadAndWrittenInTheSameShape) {
  const std::string text =
      "10 = popraw to = 1010 =wskaz\xF3wka=\r\n"
      "30 =  = 0000 ==\r\n";
  dir_.Write("db/ang/korekta_dane.txt",
             text + "99 = nie ma = 1111 =x=\r\n=bez kodu=1=\r\nab\r\n");
  LoadCorrections();
  const TWordBase& wb = WordBase;
  EXPECT_EQ(wb.CorrectionText[1], "popraw to");
  EXPECT_EQ(wb.CorrectionHint[1], "wskaz\xF3wka");
  EXPECT_EQ(wb.CorrectionChanged[1], 1);
  EXPECT_EQ(wb.CorrectionFlags[1], (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(wb.CorrectionChanged[2], 0);
  EXPECT_EQ(wb.CorrectionChanged[3], 1);
  EXPECT_FALSE(FileKeptAsItIs(Paths.BaseDir + "korekta_dane.txt"));
  EXPECT_TRUE(TakeMessages().empty());

  ASSERT_TRUE(SaveCorrections());
  EXPECT_EQ(test::TempDir::Read(Native()), text);
}

// The file is not loaded here, so no entry is marked and the save leaves it in place but empty,
// dropping the old line. Loading has to come before saving if the corrections on disk are to
// survive.
TEST_F(CorrectionsTest, NothingMarkedWritesAnEmptyFile) {
  dir_.Write("db/ang/korekta_dane.txt", "10 = stare = 1000 ==\r\n");
  ASSERT_TRUE(SaveCorrections());
  EXPECT_TRUE(std::filesystem::exists(Native()));
  EXPECT_EQ(test::TempDir::Read(Native()), "");
}

// The good line is taken although the one before it is bad, and the flags "01" fill two places,
// with the rest false.
TEST_F(CorrectionsTest, BadLinesAreSkippedAndTheFileIsKept) {
  const std::string before = "x10 = zla = 1 =h=\r\n20 = dobra = 01 =h=\r\n";
  const std::string native = dir_.Write("db/ang/korekta_dane.txt", before);
  LoadCorrections();
  EXPECT_EQ(WordBase.CorrectionText[2], "dobra");
  EXPECT_EQ(WordBase.CorrectionFlags[2], (std::array<bool, 4>{false, true, false, false}));
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + "korekta_dane.txt"));
  ExpectToldOnceAndKept(Paths.BaseDir + "korekta_dane.txt", native, before, SaveCorrections);
}

// With three entries four lines are read, and lines too short to be used count as well. The fifth
// names entry 10, so writing the file again would lose a correction.
TEST_F(CorrectionsTest, LinesPastTheLimitKeepTheFile) {
  const std::string before = "a\r\nb\r\nc\r\nd\r\n10 = za daleko = 1 ==\r\n";
  dir_.Write("db/ang/korekta_dane.txt", before);
  LoadCorrections();
  EXPECT_EQ(WordBase.CorrectionChanged[1], 0);
  EXPECT_TRUE(FileKeptAsItIs(Paths.BaseDir + "korekta_dane.txt"));
  EXPECT_FALSE(SaveCorrections());
  EXPECT_EQ(test::TempDir::Read(Native()), before);
}

// ---------------------------------------------------------------- replacement pairs

using ReplacementPairsTest = BaseTablesTest;

// A line is split at its first "=", so "a==b" gives "a" and "=b", and blanks stay part of both
// texts. Lines without "=" take no place. The first two pairs are followed by l3 to l30, which
// makes 30; l31 to l35 no longer fit. The file is chosen by the course language, so ss_1 must not
// be read for language 2.
TEST_F(ReplacementPairsTest, LinesAsReadUpToThirtyPairs) {
  std::string file = " don't = do not \r\nbez znaku\r\n\r\na==b\r\n";
  for (int i = 3; i <= 35; ++i) file += "l" + std::to_string(i) + "=r" + std::to_string(i) + "\r\n";
  file += "late";
  BaseParams.CourseLanguage = 2;
  dir_.Write("ss_2", file);
  dir_.Write("ss_1", "wrong=file\r\n");
  LoadReplacementPairs();
  ASSERT_EQ(Replacements.ReplacementCount, 30);
  EXPECT_EQ(Replacements.ReplacementFrom[1], " don't ");
  EXPECT_EQ(Replacements.ReplacementTo[1], " do not ");
  EXPECT_EQ(Replacements.ReplacementFrom[2], "a");
  EXPECT_EQ(Replacements.ReplacementTo[2], "=b");
  EXPECT_EQ(Replacements.ReplacementFrom[30], "l30");
  EXPECT_EQ(Replacements.ReplacementTo[30], "r30");
}

// A lone CR, a lone LF and the end of the file each close a line. A line end left in the text
// would become part of the replacement.
TEST_F(ReplacementPairsTest, LineEndsOfEveryKindAreNotPartOfTheText) {
  BaseParams.CourseLanguage = 1;
  dir_.Write("ss_1", "a=b\rc=d\ne=f");
  LoadReplacementPairs();
  ASSERT_EQ(Replacements.ReplacementCount, 3);
  EXPECT_EQ(Replacements.ReplacementTo[1], "b");
  EXPECT_EQ(Replacements.ReplacementTo[2], "d");
  EXPECT_EQ(Replacements.ReplacementTo[3], "f");
  // Without a file of its language a base has no pairs.
  BaseParams.CourseLanguage = 4;
  // There is no ss_4, so the count falls from 3 to 0 and the pairs of the language before are no
  // longer used.
  LoadReplacementPairs();
  EXPECT_EQ(Replacements.ReplacementCount, 0);
}

}  // namespace
}  // namespace zv
