/*
 * Exercises the settings logic without a window: settings are turned into a form, the form is
 * edited the way a user would, and storing it back yields a verdict. The early tests check number
 * fields, the factor's conversion to and from a list item, and the texts and rows of the lists,
 * mostly on local objects. The fixture at the end works on the program's global paths, word base,
 * records and message queue, plus real files in a temporary directory. Those tests must therefore
 * load records and drain messages before the step they examine.
 */
#include "management/logic/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/bonus_slots.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// --- The checks of the two interval fields ---

TEST(SettingsChecks, IntervalFields) {
  // For refused texts `value` is a filler 0 that is not compared; the loop checks instead that the
  // output kept its old content.
  struct Case {
    const char* text;
    int low, high;
    bool taken;
    int value;
  };
  const std::vector<Case> cases = {
      {"4", 4, 200, true, 4},          {"200", 4, 200, true, 200},  {" 17 ", 4, 200, true, 17},
      {"0010", 4, 200, true, 10},      {"3", 4, 200, false, 0},     {"201", 4, 200, false, 0},
      {"+10", 4, 200, false, 0},       {"", 4, 200, false, 0},      {"  ", 4, 200, false, 0},
      {"1 0", 4, 200, false, 0},       {"-5", 4, 200, false, 0},    {"1e2", 4, 200, false, 0},
      {"99999999999", 4, 200, false, 0},  // too long for a number: the range message, no overflow
      {"4294967300", 3, 400, false, 0},
      {"3", 3, 400, true, 3},          {"400", 3, 400, true, 400},  {"2", 3, 400, false, 0},
      {"401", 3, 400, false, 0},
  };
  for (const Case& c : cases) {
    // The -1 lies outside both tested ranges, so a refused text that still wrote to the output
    // would show up.
    int value = -1;
    EXPECT_EQ(ReadIntervalText(c.text, c.low, c.high, value), c.taken) << "'" << c.text << "'";
    if (c.taken) EXPECT_EQ(value, c.value) << c.text;
    else EXPECT_EQ(value, -1) << c.text;
  }
}

// One form and one settings object go through three attempts, so each step sees what the previous
// one left behind. The order pinned here is: list and box choices, mastered interval, known
// interval, then availability, bonus slots and factor. A bad interval stops the storing at that
// point without undoing what was already written.
TEST(SettingsChecks, StoredInOrderAndStoppedByABadField) {
  TBonusSlots slots;
  slots.BonusSlotLoaded[2] = 1;
  slots.BonusSlotTitle[2] = "Karty";
  TUserSettings s;
  // Slot 2 is the only loaded slot, so it becomes the form's first bonus entry, and `Bonus[0]`
  // below stands for slot 2.
  TSettingsForm f = SettingsFormOf(s, slots);
  f.RequiredAnswersIndex = 2;
  f.WordDecidingItem = 1;
  f.SentenceDecidingItem = 1;
  f.ShowStatsAfterExercise = false;
  f.ShowPracticeSummary = true;
  f.Availability[1][16] = true;
  f.Bonus[0].checked = false;
  // Item 19 stands for 1.0 + 19 * 0.1 = 2.9, the value expected once everything is stored.
  f.ChosenFactorItem = 19;

  // The mastered interval is wrong: only the lists' and boxes' choices are kept.
  f.MasteredText = "201";
  // 50 is within 3 to 400, so the refusal can only come from the mastered field, and the known
  // interval staying at 100 shows that it was not reached.
  f.KnownText = "50";
  EXPECT_EQ(StoreSettings(f, s), SettingsVerdict::MasteredOutOfRange);
  EXPECT_EQ(SettingsVerdictMessage(SettingsVerdict::MasteredOutOfRange), kMasteredIntervalMessage);
  EXPECT_EQ(s.RequiredAnswersIndex, 2);
  // The two lists map the same item to different types: item 1 is type 16 for words but 18 for
  // sentences.
  EXPECT_EQ(s.WordDecidingExercise, 16);
  EXPECT_EQ(s.SentenceDecidingExercise, 18);
  EXPECT_FALSE(s.ShowStatsAfterExercise);
  EXPECT_TRUE(s.ShowPracticeSummary);
  EXPECT_EQ(s.MasteredInterval, 6);
  EXPECT_EQ(s.KnownInterval, 100);
  EXPECT_FALSE(s.ExerciseAvailability[1][16]);
  EXPECT_TRUE(s.BonusEnabled[2]);
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 1.2);

  // The known interval is wrong: the mastered one is kept, nothing after it.
  f.MasteredText = "30";
  f.KnownText = "2";
  EXPECT_EQ(StoreSettings(f, s), SettingsVerdict::KnownOutOfRange);
  EXPECT_THAT(SettingsVerdictMessage(SettingsVerdict::KnownOutOfRange), HasSubstr("od 3 do 400"));
  // The attempt was refused, yet 30 stays stored, so a verdict other than `Stored` does not mean
  // the settings are unchanged.
  EXPECT_EQ(s.MasteredInterval, 30);
  EXPECT_EQ(s.KnownInterval, 100);
  EXPECT_FALSE(s.ExerciseAvailability[1][16]);

  // Both right: everything.
  f.KnownText = "400";
  EXPECT_EQ(StoreSettings(f, s), SettingsVerdict::Stored);
  EXPECT_EQ(s.KnownInterval, 400);
  EXPECT_TRUE(s.ExerciseAvailability[1][16]);
  EXPECT_FALSE(s.BonusEnabled[2]);
  EXPECT_TRUE(s.BonusEnabled[1]);  // a slot not listed is left alone
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 2.9);
  EXPECT_EQ(UserSettingsLines(s)[44], "2.90");  // line 45
}

// Item -1 means that the list has no entry for the stored type. Storing it back must leave the
// type alone, or confirming an untouched form would replace 9 and 15.
TEST(SettingsChecks, DecidingTypesTheListsDoNotShowAreKept) {
  TUserSettings s;
  s.WordDecidingExercise = 9;
  s.SentenceDecidingExercise = 15;
  const TSettingsForm f = SettingsFormOf(s, TBonusSlots{});
  EXPECT_EQ(f.WordDecidingItem, -1);
  EXPECT_EQ(f.SentenceDecidingItem, -1);
  EXPECT_EQ(StoreSettings(f, s), SettingsVerdict::Stored);
  EXPECT_EQ(s.WordDecidingExercise, 9);
  EXPECT_EQ(s.SentenceDecidingExercise, 15);

  s.WordDecidingExercise = 16;
  s.SentenceDecidingExercise = 12;
  const TSettingsForm g = SettingsFormOf(s, TBonusSlots{});
  EXPECT_EQ(g.WordDecidingItem, 1);
  EXPECT_EQ(g.SentenceDecidingItem, 0);
}

// --- The factor and its item ---

TEST(SettingsFactor, ItemShownForAFactor) {
  struct Case {
    double factor;
    int item;
  };
  // The results match rounding (factor - 1) * 10: 1.25 gives 2.5 and so item 2, and 2.94 gives
  // 19.4 and so item 19. The ends differ: a factor below 1.0 is held at item 0, while 2.96 rounds
  // to 20, past the last item, and gives -1.
  for (const Case& c : std::vector<Case>{{1.2, 2},  // the item "3"
                                         {1.0, 0},
                                         {0.5, 0},
                                         {1.25, 2},  // halves to the even item
                                         {1.9, 9},
                                         {2.9, 19},
                                         {2.94, 19},
                                         {2.96, -1},  // above the last item: none
                                         {4.0, -1}})
    EXPECT_EQ(FactorItemIndex(c.factor), c.item) << c.factor;
  EXPECT_DOUBLE_EQ(FactorOfItem(0), 1.0);
  EXPECT_DOUBLE_EQ(FactorOfItem(19), 2.9);
}

// The arguments are the old factor, the item shown at first and the item chosen at the end. Equal
// items mean no change, so the exact old factor survives instead of being rounded to what the list
// can show.
TEST(SettingsFactor, KeptUnlessTheUserChangesIt) {
  // A factor no item shows exactly, confirmed without a change, stays.
  EXPECT_DOUBLE_EQ(ConfirmedFactor(1.25, FactorItemIndex(1.25), FactorItemIndex(1.25)), 1.25);
  EXPECT_DOUBLE_EQ(ConfirmedFactor(3.5, -1, -1), 3.5);  // was 0.9 with no item chosen
  // Item 20 differs from the shown -1 but lies past the last item, 19, so the old factor is kept
  // here too.
  EXPECT_DOUBLE_EQ(ConfirmedFactor(4.0, -1, 20), 4.0);
  // Another item: its factor.
  EXPECT_DOUBLE_EQ(ConfirmedFactor(1.25, 2, 3), 1.3);
  EXPECT_DOUBLE_EQ(ConfirmedFactor(3.5, -1, 0), 1.0);

  // The same rule through the whole form: it remembers the item first shown, which lets storing
  // tell an untouched list from a changed one.
  TUserSettings s;
  s.RepetitionFrequency = 3.5;
  TSettingsForm f = SettingsFormOf(s, TBonusSlots{});
  EXPECT_EQ(f.ShownFactorItem, -1);
  EXPECT_EQ(StoreSettings(f, s), SettingsVerdict::Stored);
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 3.5);
  EXPECT_EQ(UserSettingsLines(s)[43], "3.50");
}

// --- The lists of the window ---

TEST(SettingsLists, ModeLines) {
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
  // and the "ad" of "adne" would become part of it.
  EXPECT_THAT(std::vector<std::string>({RepetitionModeName(0), RepetitionModeName(1), RepetitionModeName(2),
                                        RepetitionModeName(3), RepetitionModeName(4)}),
              ElementsAre("nie zaakceptowane", "wszystkie", "\xBF" "adne", "oznaczone",
                          "oznaczone lub nie zaakceptowane"));
  EXPECT_EQ(RepetitionModeName(5), "");
  EXPECT_EQ(ExerciseModeLine(5, 2), "Dyktando - \xBF" "adne");
  TUserSettings s;
  s.RepetitionExerciseMode[17] = 4;
  // Types start at 1 and lines at 0, so type 17 is the last line, `lines[16]`; type 18 has a mode
  // in the settings but adds no line.
  s.RepetitionExerciseMode[18] = 3;  // not listed
  const std::vector<std::string> lines = ExerciseModeLines(s);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "Rozpoznawanie ze s\xB3uchu - nie zaakceptowane");
  EXPECT_EQ(lines[16], "Tryb QA - oznaczone lub nie zaakceptowane");
}

// Besides collecting the types, this checks that each item's text can be read back to its type, so
// every call below also tests that round trip.
std::vector<int> TypesOf(const std::vector<TAvailabilityItem>& items) {
  std::vector<int> types;
  for (const TAvailabilityItem& i : items) {
    EXPECT_EQ(AvailabilityItemType(i.text), i.type) << i.text;  // the text names its type
    types.push_back(i.type);
  }
  return types;
}

// The first argument selects the row of types. Within row 1, the second argument matters only at
// 2, which adds types 7 and 8.
TEST(SettingsLists, TypesOfferedForNewMaterial) {
  EXPECT_THAT(TypesOf(AvailabilityItems(1, 1)), ElementsAre(1, 2, 3, 4, 5, 6, 9, 16));
  EXPECT_THAT(TypesOf(AvailabilityItems(1, 2)), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 16));
  EXPECT_THAT(TypesOf(AvailabilityItems(1, 3)), ElementsAre(1, 2, 3, 4, 5, 6, 9, 16));
  EXPECT_THAT(TypesOf(AvailabilityItems(2, 2)), ElementsAre(10, 11, 12, 13, 14, 15, 18));
  EXPECT_THAT(TypesOf(AvailabilityItems(3, 1)), ElementsAre(17));
  EXPECT_EQ(AvailabilityItems(1, 1)[0].text, " 1 Rozpoznawanie ze s\xB3uchu");
  EXPECT_EQ(AvailabilityItems(1, 1)[7].text, " 16 Samoocena");
  EXPECT_EQ(AvailabilityItems(2, 1)[0].text, "10 Wyb\xF3r");
  EXPECT_EQ(AvailabilityItemType("x1"), 0);

  // The checks of a row go into that row only.
  TSettingsForm f;
  // The checks run parallel to the items by position, not by type: position 9 holds type 16
  // because the row skips from 9 to 16.
  const std::vector<TAvailabilityItem> words = AvailabilityItems(1, 2);
  std::vector<bool> checked(words.size(), false);
  checked[6] = true;  // type 7
  checked[9] = true;  // type 16
  SetAvailabilityFromItems(f, 1, words, checked);
  EXPECT_TRUE(f.Availability[1][7]);
  EXPECT_TRUE(f.Availability[1][16]);
  EXPECT_FALSE(f.Availability[1][1]);
  EXPECT_FALSE(f.Availability[2][7]);
}

// Loaded slots are packed together, so slot 4 is the second item. Each item carries its slot
// number because its position does not give it.
TEST(SettingsLists, BonusItemsOfLoadedSlots) {
  TBonusSlots slots;
  slots.BonusSlotLoaded[1] = 1;
  slots.BonusSlotTitle[1] = "Zdania";
  slots.BonusSlotLoaded[4] = 1;
  slots.BonusSlotTitle[4] = "Gra";
  TUserSettings s;
  s.BonusEnabled[4] = false;
  const std::vector<TBonusItem> items = BonusItems(slots, s);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "1 Zdania");
  EXPECT_TRUE(items[0].checked);
  EXPECT_EQ(items[1].slot, 4);
  EXPECT_EQ(items[1].text, "4 Gra");
  EXPECT_FALSE(items[1].checked);
}

// --- The copies, restoring and clearing (a user "1/" and a base "EN" whose
// entries have the Ids 11..15 in slots 1..5) ---

class SettingsCopiesTest : public ::testing::Test {
 protected:
  // Resets the global state the tests share. Entry Ids are 10 + slot, so Id 14 belongs to slot 4.
  // The index is rebuilt only after the Ids are filled in, as it is made from them.
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "EN";
    Paths.UserDir = dir_.Path() + "1\\";
    std::filesystem::create_directories(dir_ / "1");
    UserSettings = TUserSettings{};
    WordBase.Clear();
    WordBase.WordCount = 5;
    for (int slot = 1; slot <= 5; ++slot) WordBase.WordId[static_cast<size_t>(slot)] = 10 + slot;
    WordBase.RebuildIdIndex();
    RepetitionRecords = TRepetitions{};
    ResetFileReports();
    TakeMessages();
  }
  // The globals outlive the fixture, so they are emptied again for whichever test runs next in the
  // process.
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
    WordBase.Clear();
    RepetitionRecords = TRepetitions{};
    UserSettings = TUserSettings{};
  }
  // Builds the expected file content with the program's own record encoder. The fixed date and an
  // interval equal to the Id make the bytes repeatable and different for each Id, so whole files
  // can be compared.
  static std::string Records(std::initializer_list<int> ids) {
    std::string bytes;
    for (const int id : ids) {
      TRepetitionRecord r;
      r.Id = id;
      r.Interval = id;
      r.LastDate = 45000;
      const auto b = EncodeRepetitionRecord(r);
      bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
  }
  std::string UserFile(const std::string& name) const { return test::TempDir::Read(dir_ / ("1/" + name)); }

  test::TempDir dir_;
};

TEST_F(SettingsCopiesTest, BackupIndexItems) {
  std::string index;
  // Refused names still use up one of the ten lines read, so the last two entries are left out
  // although their names are valid. "EN.pk " with its trailing space is accepted and comes back
  // trimmed, and repeated names are all kept.
  const char* names[] = {"EN.pk", "other.p", "EN.p", "EN.p5", "../EN.p", "EN.p10", "EN.pk ", "EN.txt",
                         "EN.p",  "EN.p",    "EN.p5", "EN.pk"};  // 12 lines
  for (int i = 0; i < 12; ++i)
    index += std::string(names[i]) + "=2026-12-1" + std::to_string(i % 10) + " 10:00:00=" + std::to_string(i) + "= \r\n";
  dir_.Write("1/EN.pi", index);
  std::vector<std::string> files, texts;
  for (const TBackupItem& item : BackupItems()) {
    files.push_back(item.file);
    texts.push_back(item.text);
  }
  // Only the base's own files of the first 10 lines.
  EXPECT_THAT(files, ElementsAre("EN.pk", "EN.p", "EN.p5", "EN.p10", "EN.pk", "EN.p", "EN.p"));
  EXPECT_EQ(texts[0], "2026-12-10 10:00:00  (0)");
  // The fourth item listed is EN.p10 from line index 5, hence the 15th and the count 5: date and
  // count stay with their own line when others are skipped.
  EXPECT_EQ(texts[3], "2026-12-15 10:00:00  (5)");

  std::filesystem::remove(dir_ / "1/EN.pi");
  EXPECT_TRUE(BackupItems().empty());
}

TEST_F(SettingsCopiesTest, RestoreMakesTheCopyTheMainFile) {
  dir_.Write("1/EN.p", Records({11, 12, 13}));
  dir_.Write("1/EN.pk", Records({14, 15}));
  // Loading first puts Ids 11 to 13 in memory, so the restore has to remove old records as well as
  // add new ones.
  ASSERT_TRUE(LoadRepetitions());
  TakeMessages();
  ASSERT_TRUE(RestoreRepetitionCopy("EN.pk"));
  EXPECT_EQ(UserFile("EN.p"), Records({14, 15}));
  EXPECT_EQ(RepetitionRecords.Repetitions[1].Id, 0);
  // A record lands in the slot of its word, not in file order: Id 14 is first in the copy but goes
  // to slot 4.
  EXPECT_EQ(RepetitionRecords.Repetitions[4].Id, 14);
  EXPECT_THAT(TakeMessages(), ElementsAre("Wczytano informacje o 2 powtórkach."));
}

// A refused restore must leave both the main file and the loaded records as they were, and give
// exactly one message. x.pk holds an Id the base knows, so its name alone is the reason for
// refusal.
TEST_F(SettingsCopiesTest, RestoreFromAMissingEmptyOrForeignCopyIsRefused) {
  dir_.Write("1/EN.p", Records({11, 12, 13}));
  dir_.Write("1/EN.p5", "");
  dir_.Write("1/EN.p10", Records({77, 78}));  // no entry of the base
  dir_.Write("1/x.pk", Records({14}));
  ASSERT_TRUE(LoadRepetitions());
  TakeMessages();
  for (const char* copy : {"EN.pk", "EN.p5", "EN.p10", "x.pk", "../1/EN.p5"}) {
    EXPECT_FALSE(RestoreRepetitionCopy(copy)) << copy;
    // Taking the messages also empties the queue, so the next copy's count starts from zero.
    EXPECT_EQ(TakeMessages().size(), 1u) << copy;
    EXPECT_EQ(UserFile("EN.p"), Records({11, 12, 13})) << copy;
    EXPECT_EQ(RepetitionRecords.Repetitions[2].Id, 12) << copy;
  }
}

TEST_F(SettingsCopiesTest, ClearingRewritesTheMainFileEitherWay) {
  dir_.Write("1/EN.p", Records({11, 13}));
  ASSERT_TRUE(LoadRepetitions());
  // With the main file gone, finding its content again proves that the call wrote it, even when
  // nothing was to be cleared.
  std::filesystem::remove(dir_ / "1/EN.p");
  // "No": the records unchanged, and the file written.
  EXPECT_TRUE(ClearRepetitionsAndSave(false));
  EXPECT_EQ(UserFile("EN.p"), Records({11, 13}));
  // "Yes": none left.
  EXPECT_TRUE(ClearRepetitionsAndSave(true));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "1/EN.p"));
  // Clearing leaves an empty file in place instead of deleting it.
  EXPECT_EQ(UserFile("EN.p"), "");
  EXPECT_EQ(RepetitionRecords.Repetitions[1].Id, 0);
}

}  // namespace
}  // namespace zv
