/*
 * Checks the entry editor's logic without a window: field and mark checks, layout by kind, Id and
 * group limits, storing, recordings and thematic groups. Plain tests call the checking functions
 * directly, while the fixture tests go through a word base, a temporary directory and one editor
 * object. Their usual path is to load entry lines, open an entry by index, change the editor's
 * fields, store, and then compare the base or the saved user file byte for byte. The selected
 * entry, the group table and the Id range are globals, so setup assigns them before the editor is
 * opened, and a test that changes groups must reopen the editor to see them in its list.
 */
#include "management/logic/entry_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/groups.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

using Msgs = std::vector<std::string>;

// Ends every line with CR LF, the last one included, so the result can be compared directly with a
// whole saved file; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Fixture with a fresh base and editor for each test. Groups, BaseParams and EditWordIndex live
// outside it, so SetUp assigns them again instead of relying on what the previous test left.
class EntryEditorTest : public ::testing::Test {
 protected:
  // The Id range set here makes 40002 the first new Id in an empty base, which is why that number
  // recurs in the recording names and saved lines below.
  void SetUp() override {
    test::UseTestBase(dir_, "EN", 2);
    BaseParams.NewIdFirst = 40000;
    BaseParams.NewIdLast = 50000;
    // AddGroup appends to the global table, so the table has to be emptied first or groups would
    // pile up from test to test.
    Groups = TGroups();
    AddGroup(1, "Dom");
    AddGroup(0, "Bez grupy");
    // The literal is split because a hex escape takes as many hex digits as follow; the "a" after
    // \xB3 would otherwise become part of the escape. Other Polish strings here are cut for the
    // same reason.
    AddGroup(99, "W\xB3" "asne...");
    base_ = std::make_unique<TWordBase>();
    EditWordIndex = 0;
  }
  // Pending messages are drained here because a test may leave some behind, and the next one would
  // otherwise find them.
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
    EditWordIndex = 0;
  }

  // Slots count from 1: the counter is raised first and its new value is the index, leaving slot 0
  // unused. The group goes into memory only; no group file is written.
  static void AddGroup(int number, const std::string& name) {
    const int g = ++Groups.GroupCount;
    Groups.GroupNumber[static_cast<size_t>(g)] = number;
    Groups.GroupFlag[static_cast<size_t>(g)] = 1;
    Groups.GroupName[static_cast<size_t>(g)] = name;
  }
  // The Id index is rebuilt after the lines are appended, so that lookups by Id cover them. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Load(const std::string& bytes) {
    ASSERT_TRUE(AppendEntryBytes(*base_, bytes, "sbusr.txt", false, EntryLineFormat::Current));
    base_->RebuildIdIndex();
  }
  // Saves through the program's own path and reads back through the temporary directory, so it
  // also depends on both naming the same file. EXPECT is used because ASSERT cannot appear in a
  // function that returns a value.
  std::string SavedUserFile() {
    const std::string path = Paths.BaseDir + kUserEntriesFile;
    EXPECT_TRUE(SaveUserEntries(*base_, path));
    return test::TempDir::Read(dir_ / "db/EN/sbusr.txt");
  }
  // Opens the editor for a new entry (index 0) or the entry.
  void Open(int index) {
    // The index has to be set before StartEditor, which is not given one as an argument.
    EditWordIndex = index;
    StartEditor(ed_, *base_, Groups);
  }
  // Clears the messages first, so a test sees just those of this attempt. Functions called
  // directly with msgs_ do not get this, which is why some tests clear it by hand.
  bool Store() {
    msgs_.clear();
    return StoreEditedWord(ed_, *base_, msgs_);
  }
  // Leaves the second translation, the recording name, the group, the level and the class as they
  // are; tests that need these set them separately.
  static void Fill(TEditorFields& f, int kind, const char* ang, const char* pol, const char* syn,
                   const char* plural, const char* hint, const char* comment) {
    f.Kind = kind;
    f.E_Ang = ang;
    f.E_Pol = pol;
    f.E_Synonimy = syn;
    f.E_L_Mnoga = plural;
    f.E_Podpowiedz = hint;
    f.E_Komentarz = comment;
  }

  // Declared first and therefore destroyed last, so the directory outlives the base and the
  // editor.
  test::TempDir dir_;
  std::unique_ptr<TWordBase> base_;
  TEntryEditor ed_;
  Msgs msgs_;
};

// --- Checks ---------------------------------------------------------------------

TEST(EntryEditorChecks, FieldChecksByKind) {
  struct Case {
    int kind;
    std::string pol, syn, plural, hint, comment;
    // An empty list means the fields are accepted. The whole list is compared, so the order of
    // messages counts as well.
    Msgs expected;
  };
  const Case cases[] = {
      {kEditorWord, "pies", "", "", "", "", {}},
      {kEditorWord, "", "", "", "", "", {kNoMeaningMessage}},
      {kEditorWord, "a=b", "", "", "", "", {kForbiddenEqualsMessage}},
      // Both messages, one after the other.
      {kEditorWord, "", "", "x=y", "", "", {kForbiddenEqualsMessage, kNoMeaningMessage}},
      {kEditorWord, "pies", "", "", "", "line\r\nend", {kForbiddenLineEndMessage}},
      {kEditorWord, "pies", "", "", "a\nb", "", {kForbiddenLineEndMessage}},
      // A sentence with only its whole translation is accepted.
      {kEditorSentence, "", "Ca\xB3" "e zdanie.", "", "", "", {}},
      {kEditorSentence, "", "", "", "", "", {kNoSentenceMeaningMessage}},
      // A box the kind does not store is not checked.
      {kEditorSentence, "m", "", "a=b", "", "", {}},
      {kEditorSentence, "m", "", "", "zle=odp", "", {kForbiddenEqualsMessage}},
      {kEditorQuestion, "", "", "", "", "", {kNoMeaningMessage}},
      {kEditorQuestion, "m", "syn=x", "", "hint=x", "", {}},
      {kEditorQuestion, "m", "", "answer=x", "", "", {kForbiddenEqualsMessage}},
  };
  for (const Case& c : cases) {
    // The foreign text is valid and the kind is passed as an argument, so a message can come only
    // from the boxes the case fills or leaves empty.
    TEditorFields f;
    f.E_Ang = "foreign";
    f.E_Pol = c.pol;
    f.E_Synonimy = c.syn;
    f.E_L_Mnoga = c.plural;
    f.E_Podpowiedz = c.hint;
    f.E_Komentarz = c.comment;
    Msgs got;
    // The result and the messages must agree: true exactly when no message was added.
    EXPECT_EQ(CheckWordFields(f, c.kind, got), c.expected.empty()) << c.kind << " " << c.pol;
    EXPECT_EQ(got, c.expected) << c.kind << " " << c.pol << "|" << c.plural << "|" << c.hint;
  }
  // The foreign text is checked for every kind.
  TEditorFields f;
  f.E_Ang = "a = b";
  f.E_Pol = "m";
  Msgs got;
  EXPECT_FALSE(CheckWordFields(f, kEditorQuestion, got));
  EXPECT_EQ(got, Msgs{kForbiddenEqualsMessage});
}

// Up to three marked parts are allowed, and a "<" may not open inside another one.
TEST(EntryEditorChecks, SentenceMarks) {
  struct Case {
    const char* text;
    Msgs expected;
  };
  // Positions count from 1: in "I <like <it>>" the second "<" is the ninth character. A misplaced
  // mark ends the scan, so "<a <b> <c> <d>" stops at 4 and gets no message about too many marks
  // although it holds four "<". An unclosed last part does not stop it, so "<a><b><c><d" gets both
  // messages.
  const Case cases[] = {
      {"I <like> it", {}},
      {"<a> <b> <c>", {}},
      {"no marks", {}},
      {"<a> <b> <c> <d>", {kTooManyMarksMessage}},
      // A "<" inside a marked part: its position, then the unbalanced marks.
      {"I <like <it>>", {MisplacedMarkMessage(9), kUnbalancedMarksMessage}},
      {"a> b", {MisplacedMarkMessage(2), kUnbalancedMarksMessage}},
      {"open <end", {kUnbalancedMarksMessage}},
      {"<a><b><c><d", {kUnbalancedMarksMessage, kTooManyMarksMessage}},
      // Marks are counted up to where the scan stopped.
      {"<a <b> <c> <d>", {MisplacedMarkMessage(4), kUnbalancedMarksMessage}},
  };
  for (const Case& c : cases) {
    Msgs got;
    EXPECT_EQ(CheckMarks(c.text, got), c.expected.empty()) << c.text;
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

// The texts are spelled out as bytes in the Windows Central European code page, so a change of
// encoding in the source would show up here just like a change of wording.
TEST(EntryEditorChecks, MessagesAreTheWindowsTexts) {
  EXPECT_EQ(MisplacedMarkMessage(9),
            "B\xB3\xEA" "dny znak (numer:9). Ka\xBF" "demu oznaczeniu otwieraj\xB9"
            "cemu \"<\" musi odpowiada\xE6 zamykaj\xB9" "ce \">\".");
  EXPECT_EQ(std::string(kUnbalancedMarksMessage),
            "B\xB3\xB9" "d! Ka\xBF" "demu oznaczeniu otwieraj\xB9"
            "cemu \"<\" musi odpowiada\xE6 zamykaj\xB9" "ce \">\".");
  EXPECT_EQ(BaseFullMessage(), "Brak miejsca (maksymalna liczba jednostek to 20000)!");
  EXPECT_EQ(std::string(kNoSentenceMeaningMessage),
            "Musisz wprowadzi\xE6 znaczenie lub t\xB3umaczenie zdania!");
}

// The second argument is the language: 1 is English and 6 is Russian. Both the kind and the
// language decide which boxes show, so a sentence has no plural box in any case tried here.
TEST(EntryEditorChecks, LayoutAndCharsetsByKind) {
  const TEditorLayout word = EditorLayout(kEditorWord, 1);
  EXPECT_STREQ(word.L_Ang, "S\xB3\xF3wko:");
  EXPECT_FALSE(word.PluralVisible);  // English has no plural box
  EXPECT_TRUE(EditorLayout(kEditorWord, 2).PluralVisible);
  const TEditorLayout sentence = EditorLayout(kEditorSentence, 6);
  EXPECT_STREQ(sentence.L_Synonimy, "T\xB3umaczenie ca\xB3" "ego zdania:");
  EXPECT_FALSE(sentence.PluralVisible);
  EXPECT_TRUE(sentence.HintVisible);
  const TEditorLayout qa = EditorLayout(kEditorQuestion, 2);
  EXPECT_FALSE(qa.PluralVisible || qa.SynonymsVisible || qa.HintVisible);
  EXPECT_STREQ(qa.L_Tlumaczenie_2, "T\xB3umaczenie odp.:");

  // Russian: foreign boxes in Cyrillic, the Polish ones and a sentence's
  // translation in Central European.
  EXPECT_EQ(EditorFieldCharset(EditorField::Ang, kEditorSentence, 6, 204), 204);
  EXPECT_EQ(EditorFieldCharset(EditorField::LMnoga, kEditorWord, 6, 204), 204);
  // The same box changes charset with the kind: for a word it holds foreign synonyms, for a
  // sentence the Polish translation of the whole.
  EXPECT_EQ(EditorFieldCharset(EditorField::Synonimy, kEditorWord, 6, 204), 204);
  EXPECT_EQ(EditorFieldCharset(EditorField::Synonimy, kEditorSentence, 6, 204), 238);
  EXPECT_EQ(EditorFieldCharset(EditorField::Pol, kEditorWord, 6, 204), 238);
  EXPECT_EQ(EditorFieldCharset(EditorField::LMnoga, kEditorQuestion, 6, 204), 238);
  // With English the Cyrillic charset passed in is not used, even for the foreign box.
  EXPECT_EQ(EditorFieldCharset(EditorField::Ang, kEditorWord, 1, 204), 238);
}

// --- Filling and storing ----------------------------------------------------------

TEST_F(EntryEditorTest, ShowingChoosesTheUsersGroupAndSkipsGroupZero) {
  Open(0);
  // Group 0 sits between the other two in the table but gets no item, so an item's position cannot
  // be used as a group slot; EditorGroupOfItem translates it to a group number.
  EXPECT_EQ(ed_.EditorGroupOfItem, (std::vector<int>{1, 99}));
  // Counted from 1, with 0 meaning there is no such item, whereas GroupItem counts from 0. Group
  // 99 is the second item, hence 2 here and 1 on the next line.
  EXPECT_EQ(ed_.EditorUsersGroupItem, 2);
  EXPECT_EQ(ed_.Fields.GroupItem, 1);
  EXPECT_EQ(ed_.Fields.Level, 2);
  EXPECT_EQ(ed_.Fields.WordClass, 4);
  EXPECT_EQ(ed_.Fields.Kind, kEditorWord);
  EXPECT_FALSE(ed_.EditingExisting);
  EXPECT_FALSE(ed_.EditorChanged);

  // Without group 99 the first item is chosen.
  Groups = TGroups();
  AddGroup(5, "Pi\xEA\xE6");
  AddGroup(7, "Siedem");
  Open(0);
  EXPECT_EQ(ed_.EditorUsersGroupItem, 0);
  EXPECT_EQ(ed_.Fields.GroupItem, 0);
}

TEST_F(EntryEditorTest, NewEntriesOfEachKindAreWrittenToTheUserFileTwoIdsApart) {
  Open(0);
  // The recording's name is fixed from the Id the entry will get, before the entry is stored: the
  // range starts at 40000 and the first new Id is two above it.
  EXPECT_EQ(ed_.RecordingTarget, Paths.BaseDir + "wav\\40002.wav");

  Fill(ed_.Fields, kEditorWord, "dog", "pies", "hound", "dogs", "zwierz", "kom");
  // A word does not store this text, so "druga" must be absent from the saved line.
  ed_.Fields.E_Tlumaczenie_2 = "druga";
  ed_.Fields.L_Wav_Ang = "dog.wav";
  ASSERT_TRUE(Store());
  // After a new entry is stored, FillEditor has to run before the next one is typed; it empties
  // the texts and moves the recording's target on to the next Id.
  EXPECT_EQ(EditWordIndex, -1);
  FillEditor(ed_, *base_);
  EXPECT_EQ(ed_.RecordingTarget, Paths.BaseDir + "wav\\40004.wav");
  // Kind, group, level and class stay; the texts are emptied.
  EXPECT_TRUE(ed_.Fields.E_Ang.empty() && ed_.Fields.L_Wav_Ang.empty());

  Fill(ed_.Fields, kEditorSentence, "I <like> it", "lubi\xEA", "Lubi\xEA to.", "ignored", "love/hate",
       "");
  // Level 3 and class 5 are written together as "35", and item 0 is group 1, written "01". The
  // question stored afterwards sets none of these and still gets them, since filling keeps the
  // choices.
  ed_.Fields.Level = 3;
  ed_.Fields.WordClass = 5;
  ed_.Fields.GroupItem = 0;
  ASSERT_TRUE(Store());
  FillEditor(ed_, *base_);

  Fill(ed_.Fields, kEditorQuestion, "Why?", "Dlaczego?", "ignored", "Because.", "ignored", "c");
  ed_.Fields.E_Tlumaczenie_2 = "Bo tak.";
  ASSERT_TRUE(Store());

  EXPECT_EQ(base_->WordCount, 3);
  EXPECT_EQ(ed_.CreatedEntries, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(base_->Ids.IndexOfId(40006), 3);
  // The Id is written as a 1 followed by its five digits, so 40002 becomes 140002. A question's
  // answer comes from the plural box and lands where a sentence has its whole translation; the
  // texts marked "ignored" must not appear.
  EXPECT_EQ(SavedUserFile(),
            Lines({"99 140002 24 dog = pies =dogs= hound= kom =dog.wav = =zwierz= n = =",
                   "01 140004 35 I <like> it = lubi\xEA =Lubi\xEA to.= =  = = =love/hate= z =  =",
                   "01 140006 35 Why? = Dlaczego? =Because.= = c = = == q =Bo tak. ="}));
}

TEST_F(EntryEditorTest, NewIdsFollowTheHighestIdOfTheUserRange) {
  // 40010 is the highest Id of the range; 50000 lies at its end and 39000
  // below it.
  Load(Lines({"01 140010 21 a = a == =  = = == n = =", "01 150000 21 b = b == =  = = == n = =",
              "01 139000 21 c = c == =  = = == n = ="}));
  Open(0);
  // The highest Id inside the range is 40010, and the next is two above it. Counting 50000 would
  // have pushed new Ids out of the range.
  EXPECT_EQ(base_->NextFreeId, 40012);
  Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
  ASSERT_TRUE(Store());
  EXPECT_EQ(base_->WordId[4], 40012);
  EXPECT_EQ(base_->WordOrigin[4], 1);
}

TEST_F(EntryEditorTest, IdsTheRangeOrTheLineCannotHoldAreRefused) {
  struct Case {
    int first, last, highest;
    bool stored;
    // The number named in the refusal: the smaller of the range's end, which is itself not usable,
    // and 100000, the first number too long for the five digits of a line. A range of 40000 to
    // 40001 fails even on an empty base, because the first Id would be 40002.
    int limit;
  };
  const Case cases[] = {
      {40000, 50000, 49997, true, 0},        // gets 49999
      {40000, 50000, 49998, false, 50000},   // would get 50000
      {40000, 50000, 49999, false, 50000},
      {90000, 200000, 99997, true, 0},       // gets 99999
      {90000, 200000, 99998, false, 100000}, // would need six digits
      {40000, 40001, 0, false, 40001},       // a range too small
  };
  for (const Case& c : cases) {
    base_ = std::make_unique<TWordBase>();
    BaseParams.NewIdFirst = c.first;
    BaseParams.NewIdLast = c.last;
    // A highest Id of 0 leaves the base empty.
    if (c.highest > 0) Load(Lines({"01 1" + std::to_string(c.highest) + " 21 a = a == =  = = == n = ="}));
    const int before = base_->WordCount;
    Open(0);
    Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
    // Set by hand because the helper writes the fields directly; the refusal below must leave it
    // set.
    ed_.EditorChanged = true;
    EXPECT_EQ(Store(), c.stored) << c.highest;
    if (c.stored) {
      EXPECT_EQ(base_->WordId[static_cast<size_t>(before + 1)], c.highest + 2);
    } else {
      EXPECT_EQ(msgs_, Msgs{NoFreeIdMessage(c.limit)}) << c.highest;
      EXPECT_EQ(base_->WordCount, before);
      EXPECT_TRUE(ed_.EditorChanged);  // closing still asks
    }
  }
}

TEST_F(EntryEditorTest, AFullBaseRefusesANewEntry) {
  // Raising the count is enough to make the base full; the slots themselves stay empty.
  base_->WordCount = kMaxEntries;
  Open(0);
  Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
  EXPECT_FALSE(Store());
  EXPECT_EQ(msgs_, Msgs{BaseFullMessage()});
  EXPECT_EQ(base_->WordCount, kMaxEntries);
}

// A line has two digits for the group, so 100 and 150 appear in the list but are refused when
// storing. Items 2 and 3 are these two, after groups 1 and 99.
TEST_F(EntryEditorTest, GroupsTheLineCannotHoldAreRefused) {
  AddGroup(100, "Sto");
  AddGroup(150, "Za du\xBFo");
  Open(0);
  Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
  for (int item : {2, 3}) {
    ed_.Fields.GroupItem = item;
    EXPECT_FALSE(Store());
    EXPECT_EQ(msgs_, Msgs{GroupNumberMessage(ed_.EditorGroupOfItem[static_cast<size_t>(item)])});
  }
  EXPECT_EQ(base_->WordCount, 0);
}

TEST_F(EntryEditorTest, FailedChecksStoreNothing) {
  Open(0);
  Fill(ed_.Fields, kEditorSentence, "<a> <b> <c> <d>", "m", "", "", "", "");
  EXPECT_FALSE(Store());
  // The marks fail first; the field checks are not reached.
  EXPECT_EQ(msgs_, Msgs{kTooManyMarksMessage});
  // With the marks put right, the store gets as far as the field checks, which then find the "=".
  ed_.Fields.E_Ang = "<a>";
  ed_.Fields.E_Pol = "x=y";
  EXPECT_FALSE(Store());
  EXPECT_EQ(msgs_, Msgs{kForbiddenEqualsMessage});
  EXPECT_EQ(base_->WordCount, 0);
  // Still 0, so the editor stays on the same new entry and the user can correct it and store
  // again.
  EXPECT_EQ(EditWordIndex, 0);
}

TEST_F(EntryEditorTest, ANewEntrysSlotIsClearedWhole) {
  // What a line dropped for its Id, and a lesson's marks, left in the slot.
  const size_t s = 1;
  base_->WordQaSound.Set(s, "old_qa.wav");
  base_->WordQsFlag[s] = 1;
  base_->WordSearchText.Set(s, "old");
  base_->WordUserComment.Set(s, "old note");
  base_->WordKindOverride[s] = 3;
  base_->WordUsedInGame[s] = 1;
  base_->CorrectionText.Set(s, "fix");
  base_->CorrectionChanged[s] = 1;
  base_->CorrectionFlags[s] = {true, true, false, false};
  base_->WordChoiceOptions.Set(s, "stale");
  // The count stays 0 while one slot is marked as written: the state left when a line was read
  // into a slot and then dropped.
  base_->SlotsWritten = 1;
  Open(0);
  Fill(ed_.Fields, kEditorQuestion, "Q", "A", "", "ans", "", "");
  ASSERT_TRUE(Store());
  EXPECT_TRUE(base_->WordQaSound[s].empty());
  EXPECT_EQ(base_->WordQsFlag[s], 0);
  EXPECT_TRUE(base_->WordSearchText[s].empty());
  EXPECT_TRUE(base_->WordUserComment[s].empty());
  EXPECT_EQ(base_->WordKindOverride[s], 0);
  EXPECT_EQ(base_->WordUsedInGame[s], 0);
  EXPECT_TRUE(base_->CorrectionText[s].empty());
  EXPECT_EQ(base_->CorrectionChanged[s], 0);
  EXPECT_EQ(base_->CorrectionFlags[s], (std::array<bool, 4>{}));
  // Comparing the whole line also catches a leftover in a field not checked one by one above.
  // Group 99 and "24" are the choices made when the editor opens.
  EXPECT_EQ(SavedUserFile(), Lines({"99 140002 24 Q = A =ans= =  = = == q = ="}));
}

TEST_F(EntryEditorTest, EditingTwiceKeepsTheHiddenTexts) {
  const std::string file =
      Lines({"01 140002 35 I <like> it = lubi\xEA =Lubi\xEA to.= =  =s.wav = =love/hate= z = druga =",
             "01 140004 35 Why? = dlaczego =Because.= = c = =a.wav == q =Bo tak. =",
             "01 140006 35 Who? = kto =Me.= =  = = == qs = ="});
  Load(file);
  // Two rounds, because a text put into the wrong field by the first store might still look right
  // once and be lost at the second. Each round adds one "!", so the file ends with two.
  for (int round = 0; round < 2; ++round) {
    for (int entry = 1; entry <= 3; ++entry) {
      Open(entry);
      EXPECT_TRUE(ed_.EditingExisting);
      ed_.Fields.E_Pol += "!";
      ASSERT_TRUE(Store()) << entry;
      EXPECT_EQ(base_->WordCount, 3);
    }
  }
  EXPECT_TRUE(ed_.CreatedEntries.empty());
  // The item with a spoken answer holds it where reading its line puts it.
  EXPECT_EQ(base_->WordPlural[3], "Me.");
  EXPECT_TRUE(base_->WordSentenceTranslation[3].empty());
  // The ordinary question keeps its answer in a different field from the "qs" item, so opening and
  // storing must both choose the field by the item's mark.
  EXPECT_EQ(base_->WordSentenceTranslation[2], "Because.");
  EXPECT_EQ(SavedUserFile(),
            Lines({"01 140002 35 I <like> it = lubi\xEA!! =Lubi\xEA to.= =  =s.wav = =love/hate= z = druga =",
                   "01 140004 35 Why? = dlaczego!! =Because.= = c = =a.wav == q =Bo tak. =",
                   "01 140006 35 Who? = kto!! =Me.= =  = = == qs = ="}));
}

TEST_F(EntryEditorTest, EditingChoosesTheEntrysGroupOrKeepsTheChoice) {
  Load(Lines({"01 140002 13 a = a == =  = = == n = =", "42 140004 13 b = b == =  = = == n = ="}));
  Open(1);
  // The entry's own values replace the defaults: "01" is item 0, and "13" splits into level 1 and
  // class 3.
  EXPECT_EQ(ed_.Fields.GroupItem, 0);
  EXPECT_EQ(ed_.Fields.Level, 1);
  EXPECT_EQ(ed_.Fields.WordClass, 3);
  EXPECT_EQ(ed_.RecordingTarget, Paths.BaseDir + "wav\\40002.wav");
  // Group 42 has no item: the users' group chosen at show stays, and storing
  // gives it.
  Open(2);
  EXPECT_EQ(ed_.Fields.GroupItem, 1);
  ASSERT_TRUE(Store());
  EXPECT_EQ(base_->WordGroup[2], 99);
}

// Texts follow their box, not their old meaning. "hound" was a synonym and becomes the sentence's
// translation, and "zwierz" keeps its place in the line but leaves WordHint. "dogs" has no place
// in a sentence and is dropped.
TEST_F(EntryEditorTest, AKindChangeEmptiesTheFieldsTheNewKindDoesNotStore) {
  Load(Lines({"01 140002 24 dog = pies =dogs= hound= kom =dog.wav = =zwierz= n = ="}));
  Open(1);
  ed_.Fields.Kind = kEditorSentence;
  ASSERT_TRUE(Store());
  EXPECT_TRUE(base_->WordPlural[1].empty());
  EXPECT_TRUE(base_->WordSynonyms[1].empty());
  EXPECT_TRUE(base_->WordHint[1].empty());
  EXPECT_EQ(SavedUserFile(),
            Lines({"01 140002 24 dog = pies =hound= = kom =dog.wav = =zwierz= z =  ="}));
}

// --- Recordings -------------------------------------------------------------------

TEST_F(EntryEditorTest, ARecordingReplacesTheEntrysFileOnlyWhenStored) {
  // The entry already uses the name a new recording would get, so a take written straight to it
  // would destroy the old sound before the user had decided to store.
  Load(Lines({"01 140002 24 dog = pies == =  =40002.wav = == n = ="}));
  ASSERT_TRUE(MakeDirectories(EditorWaveDir()));
  dir_.Write("db/EN/wav/40002.wav", "old");
  Open(1);
  // A recording passes through three names: it is made as the take, becomes the temporary file
  // when accepted, and gets the final name when the entry is stored.
  EXPECT_EQ(RecordingTake(ed_), Paths.BaseDir + "wav\\40002.take.wav");
  EXPECT_EQ(RecordingTemporary(ed_), Paths.BaseDir + "wav\\40002.tmp.wav");
  dir_.Write("db/EN/wav/40002.take.wav", "new take");
  // 480 ms is the shortest length accepted; the next test refuses 479.
  ASSERT_TRUE(AcceptEditorRecording(ed_, 480, msgs_));
  EXPECT_EQ(ed_.Fields.L_Wav_Ang, "40002.wav");
  EXPECT_TRUE(ed_.EditorChanged);
  // While a recording waits, playback uses the temporary file, although the field already shows
  // the final name.
  EXPECT_EQ(EditorPlaybackPath(ed_), RecordingTemporary(ed_));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.tmp.wav"), "new take");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.take.wav"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.wav"), "old");

  ASSERT_TRUE(Store());
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.wav"), "new take");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.tmp.wav"));

  // Closed without storing: the take is dropped, the entry's file stays.
  Open(1);
  dir_.Write("db/EN/wav/40002.take.wav", "unwanted");
  ASSERT_TRUE(AcceptEditorRecording(ed_, 2000, msgs_));
  DiscardEditorRecording(ed_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.tmp.wav"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.wav"), "new take");
}

// A take shorter than 480 ms is thrown away with the hold-the-button message;
// whatever recording the entry had stays: its stored file, or a good take
// still waiting, which a later store then keeps.
TEST_F(EntryEditorTest, AShortTakeKeepsTheRecordingBeforeIt) {
  Load(Lines({"01 140002 24 dog = pies == =  =dog.wav = == n = ="}));
  ASSERT_TRUE(MakeDirectories(EditorWaveDir()));
  Open(1);
  dir_.Write("db/EN/wav/40002.take.wav", "click");
  EXPECT_FALSE(AcceptEditorRecording(ed_, 479, msgs_));
  EXPECT_EQ(msgs_, Msgs{kShortRecordingMessage});
  EXPECT_EQ(ed_.Fields.L_Wav_Ang, "dog.wav");
  EXPECT_EQ(EditorPlaybackPath(ed_), Paths.BaseDir + "wav\\dog.wav");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.take.wav"));

  dir_.Write("db/EN/wav/40002.take.wav", "two seconds");
  ASSERT_TRUE(AcceptEditorRecording(ed_, 2000, msgs_));
  // A second take is recorded under the same take name while the first waits under the temporary
  // name, so throwing away the short one cannot touch the good one.
  dir_.Write("db/EN/wav/40002.take.wav", "click");
  msgs_.clear();
  EXPECT_FALSE(AcceptEditorRecording(ed_, 100, msgs_));
  EXPECT_EQ(msgs_, Msgs{kShortRecordingMessage});
  EXPECT_EQ(ed_.Fields.L_Wav_Ang, "40002.wav");
  EXPECT_TRUE(ed_.RecordingPending);
  EXPECT_EQ(EditorPlaybackPath(ed_), RecordingTemporary(ed_));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.tmp.wav"), "two seconds");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.take.wav"));

  ASSERT_TRUE(Store());
  // The entry now names the new recording instead of dog.wav.
  EXPECT_EQ(base_->WordSound[1], "40002.wav");
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/40002.wav"), "two seconds");
}

TEST_F(EntryEditorTest, ARecordingThatCannotBeMovedStoresNothing) {
  Open(0);
  Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
  // A take whose file is missing (no "wav" folder at all) is not accepted.
  EXPECT_FALSE(AcceptEditorRecording(ed_, 1000, msgs_));
  EXPECT_EQ(msgs_, Msgs{kTakeNotSavedMessage});
  EXPECT_FALSE(ed_.RecordingPending);
  // Accepted, but its file is gone before the store.
  msgs_.clear();
  ASSERT_TRUE(MakeDirectories(EditorWaveDir()));
  dir_.Write("db/EN/wav/40002.take.wav", "take");
  ASSERT_TRUE(AcceptEditorRecording(ed_, 1000, msgs_));
  // Removes the file behind the editor's back, so the editor still believes a recording is waiting
  // when the store tries to move it.
  ASSERT_TRUE(RemoveFile(RecordingTemporary(ed_)));
  EXPECT_FALSE(Store());
  EXPECT_EQ(msgs_, Msgs{kRecordingNotSavedMessage});
  // The failed move must be noticed before the entry is counted, or the base would hold an entry
  // whose sound does not exist.
  EXPECT_EQ(base_->WordCount, 0);
  EXPECT_TRUE(ed_.EditorChanged);
  // Dropping the recording lets the entry be stored.
  DropEditorRecording(ed_);
  EXPECT_TRUE(Store());
  EXPECT_TRUE(base_->WordSound[1].empty());
}

TEST(EntryEditorWave, NamesOfAChosenFile) {
  EXPECT_EQ(WaveBaseName("/home/ala/nagrania/pies.wav"), "pies.wav");
  EXPECT_EQ(WaveBaseName("pies.wav"), "pies.wav");
  struct Case {
    const char* chosen;
    bool allowed;
  };
  // Only "/" separates folders when the name is cut out, so a backslash stays in the name and has
  // to be refused, as do ".." anywhere in it and an empty name. "=" and a line end are refused
  // too, since the name is written into an entry line whose fields "=" divides.
  const Case cases[] = {
      {"/x/pies.wav", true},       {"/x/Pies 2.WAV", true},  {"/x/a=b.wav", false},
      {"/x/..\\..\\zavr_s.txt", false}, {"/x/a\\b.wav", false}, {"/x/..", false},
      {"/x/a..b.wav", false},      {"/x/", false},           {"/x/a\nb.wav", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WaveFileNameAllowed(WaveBaseName(c.chosen)), c.allowed) << c.chosen;
  // Called without WaveBaseName, the check must refuse a "/" by itself.
  EXPECT_FALSE(WaveFileNameAllowed("a/b.wav"));
}

TEST_F(EntryEditorTest, CopyingAWaveFileIn) {
  const std::string source = dir_.Write("chosen/pies.wav", "RIFF pies");
  ASSERT_TRUE(MakeDirectories(EditorWaveDir()));
  const std::string target = WaveCopyTarget(WaveBaseName(source));
  EXPECT_EQ(target, Paths.BaseDir + "wav\\pies.wav");
  EXPECT_TRUE(EnoughFreeSpaceForWave());
  ASSERT_TRUE(CopyWaveFile(source, target));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/pies.wav"), "RIFF pies");
  // Over an existing file, and onto itself.
  dir_.Write("chosen/pies.wav", "RIFF inny");
  EXPECT_TRUE(CopyWaveFile(source, target));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/pies.wav"), "RIFF inny");
  // Both arguments name the same file, one of them already resolved. Opening the target for
  // writing first would empty the source, so the content is checked again afterwards.
  EXPECT_TRUE(CopyWaveFile(ResolvePath(target), target));
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/wav/pies.wav"), "RIFF inny");
  // Failures are reported.
  EXPECT_FALSE(CopyWaveFile(dir_ / "chosen/missing.wav", target));
  // The target's folder is not created for the caller.
  EXPECT_FALSE(CopyWaveFile(source, Paths.BaseDir + "nowhere\\pies.wav"));
  EXPECT_FALSE(CopyWaveFile(dir_ / "chosen", target));

  // The copied file becomes the recording, and a waiting take is given up.
  Open(0);
  dir_.Write("db/EN/wav/40002.take.wav", "take");
  ASSERT_TRUE(AcceptEditorRecording(ed_, 1000, msgs_));
  // The copied file has the very name the waiting take was to receive. If the take stayed pending,
  // the next store would move it over the copy, and playback would still use the temporary file.
  TakeCopiedWave(ed_, "40002.wav");
  EXPECT_FALSE(ed_.RecordingPending);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/wav/40002.tmp.wav"));
  EXPECT_EQ(EditorPlaybackPath(ed_), Paths.BaseDir + "wav\\40002.wav");
}

// --- Thematic groups --------------------------------------------------------------

TEST(EntryEditorGroups, NewGroupNumber) {
  struct Case {
    std::vector<int> numbers;
    int expected;
  };
  // Every number from 60 to 98 is taken, so none is left and the result is 0.
  std::vector<int> full;
  for (int n = 60; n <= 98; ++n) full.push_back(n);
  // The new number is one above the highest in use between 60 and 98; numbers outside, such as 1,
  // 99 or 120, do not count. So 63 and 60 give 64, not 61. Once 98 is taken, the search falls back
  // to the lowest free number.
  const Case cases[] = {
      {{}, 60},
      {{1, 99}, 60},
      {{60, 61, 99}, 62},
      {{63, 60, 99, 120}, 64},
      {{98, 60, 61}, 62},  // 99 is the users' group: the lowest free number
      {full, 0},
  };
  for (const Case& c : cases) {
    TGroups groups;
    for (int n : c.numbers) groups.GroupNumber[static_cast<size_t>(++groups.GroupCount)] = n;
    EXPECT_EQ(NewGroupNumber(groups), c.expected) << c.numbers.size();
  }
}

TEST_F(EntryEditorTest, AddingAGroupWritesTheGroupFileAndChoosesIt) {
  AddGroup(60, "Kuchnia");
  Open(0);
  // Cleared so that the flag found set afterwards can only come from adding the group.
  ed_.EditorChanged = false;
  // The spaces around the name are trimmed before it is stored. The highest number in use from 60
  // on is 60, so the group becomes 61.
  EXPECT_TRUE(AddEditorGroup(ed_, "  Ogr\xF3" "d  ", msgs_));
  EXPECT_TRUE(msgs_.empty());
  EXPECT_EQ(Groups.GroupCount, 5);
  EXPECT_EQ(ed_.EditorGroupOfItem.back(), 61);
  EXPECT_EQ(ed_.EditorGroupNames.back(), "Ogr\xF3" "d");
  // The items are 1, 99, 60 and 61, so the new group is at index 3, although it is the fifth in
  // the table, where group 0 also counts.
  EXPECT_EQ(ed_.Fields.GroupItem, 3);
  EXPECT_TRUE(ed_.EditorChanged);
  // The file follows the order of the table and includes group 0, which the editor's list leaves
  // out.
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/EN/gt_s.txt"),
            Lines({"1= 1 =" "=Dom=", "0= 1 =" "=Bez grupy=", "99= 1 =" "=W\xB3" "asne...=",
                   "60= 1 =" "=Kuchnia=", "61= 1 =" "=Ogr\xF3" "d="}));

  // A new entry stored in it carries its number.
  Fill(ed_.Fields, kEditorWord, "x", "y", "", "", "", "");
  ASSERT_TRUE(Store());
  EXPECT_EQ(base_->WordGroup[1], 61);
}

TEST_F(EntryEditorTest, GroupsThatCannotBeAdded) {
  Open(0);
  // A name of nothing but spaces is refused without a message, unlike the other refusals here.
  EXPECT_FALSE(AddEditorGroup(ed_, "   ", msgs_));
  EXPECT_TRUE(msgs_.empty());
  EXPECT_FALSE(AddEditorGroup(ed_, "Dom", msgs_));
  EXPECT_EQ(msgs_, Msgs{kGroupExistsMessage});
  msgs_.clear();
  EXPECT_FALSE(AddEditorGroup(ed_, "a=b", msgs_));
  EXPECT_EQ(msgs_, Msgs{kForbiddenEqualsMessage});
  msgs_.clear();
  while (Groups.GroupCount < kMaxGroups) AddGroup(1, "g" + std::to_string(Groups.GroupCount));
  // The filler groups all have number 1, so numbers from 60 on are still free and the refusal
  // comes from the full table alone.
  EXPECT_FALSE(AddEditorGroup(ed_, "Nowa", msgs_));
  EXPECT_EQ(msgs_, Msgs{kGroupTableFullMessage});
  // None of the refused attempts may have written the group file.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/gt_s.txt"));
}

TEST_F(EntryEditorTest, AGroupTheFileCannotTakeIsNotAdded) {
  const std::string file = dir_.Write("db/EN/gt_s.txt", "1= 1 ==Dom=\r\n");
  KeepFileAsItIs(Paths.BaseDir + "gt_s.txt", "nie wszystkie grupy");
  Open(0);
  // A copy taken before the attempt, to show that the list is unchanged after the failed save.
  const auto items = ed_.EditorGroupOfItem;
  EXPECT_FALSE(AddEditorGroup(ed_, "Nowa", msgs_));
  // A group that could not be saved must not stay in memory either; otherwise entries could be
  // stored under a number the group file does not have.
  EXPECT_EQ(Groups.GroupCount, 3);
  EXPECT_EQ(ed_.EditorGroupOfItem, items);
  EXPECT_EQ(test::TempDir::Read(file), "1= 1 ==Dom=\r\n");
  EXPECT_FALSE(TakeMessages().empty());  // the refused save was told
}

}  // namespace
}  // namespace zv
