/*
 * Checks how a settings file of 149 lines is turned into a TUserSettings and back, where the
 * meaning of a value depends only on the number of its line. The tests build the lines as a
 * vector, change a few, write them to a temporary directory and load them, then look at the
 * fields, at the lines saved again and at the messages left for the user. Loading is where values
 * are checked, repaired and the start counter raised; saving writes what is in memory. Settings,
 * paths and messages are shared by the whole process, so the fixture resets them around each test.
 */
#include "core/logic/user_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// The lines of a settings file holding the defaults, written out one by one.
std::vector<std::string> DefaultLines() {
  // Line n of the file is l[n - 1] here and in all the vectors below; the order of the push_back
  // calls is the file format, so one call more or less shifts every later line.
  std::vector<std::string> l;
  l.push_back("6");                                  // 1 word deciding exercise
  for (int i = 0; i < 20; ++i) l.push_back("0");     // 2-21 repetition modes
  l.push_back("1");                                  // 22 kept flag
  l.push_back("0");                                  // 23 required answers
  for (int i = 0; i < 7; ++i) {                      // 24-37 bonus slots
    l.push_back("1");
    l.push_back("0");
  }
  l.push_back("0");     // 38 kept value
  l.push_back("12");    // 39 sentence deciding exercise
  l.push_back("1");     // 40 stats after exercise
  l.push_back("0");     // 41 propose sentence exercises
  l.push_back("2");     // 42 kept value
  l.push_back("2");     // 43 the same
  l.push_back("1.20");  // 44 factor
  l.push_back("1.20");  // 45 the same
  for (const char* b : {"1", "1", "0", "1", "0", "0", "0", "1"}) l.push_back(b);  // 46-53
  l.push_back("6");    // 54 mastered interval
  l.push_back("0");    // 55 bonus at end only
  l.push_back("1");    // 56 start counter
  l.push_back("0");    // 57 saved repetition count
  l.push_back("100");  // 58 known interval
  l.push_back("0");    // 59 practice summary
  // Four rows of twenty types, row after row, make 80 lines.
  for (int row = 1; row <= 4; ++row)  // 60-139 availability
    for (int type = 1; type <= 20; ++type) {
      const bool on = (row == 1 && type <= 6) || (row == 2 && type >= 10 && type <= 15) ||
                      (row == 3 && type == 17);
      l.push_back(on ? "1" : "0");
    }
  for (const char* v : {"0", "0", "0", "0", "0", "0", "1", "0", "0", "1"}) l.push_back(v);  // 140-149
  return l;
}

// Gives the 1-based line for a 1-based row and type: row 2, type 15 is 60 + 20 + 14 = 94. Code
// that indexes a vector must subtract one more, while LoadWith takes the number as it is.
int AvailabilityLine(int row, int type) { return 60 + 20 * (row - 1) + (type - 1); }

// The line end also follows the last line, which the byte-for-byte comparisons of saved files rely
// on.
std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

// Gives each test an empty temporary directory with user directory 3 and base "ang". Neither
// directory is created here: a test that saves must first make directory 3, usually by writing a
// .keep file into it, and the failed-save test relies on its absence.
class UserSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths.UserDir = dir_.Path() + "3\\";
    Paths.BaseCode = "ang";
    Paths.BaseDir = dir_.Path() + "db\\ang\\";
    WordBase.CorrectionPanel = false;
    // Messages and skipped-line counts outlive a test, so leftovers from an earlier one would
    // upset the exact counts expected below.
    ResetFileReports();
    TakeMessages();
    UserSettings = TUserSettings{};
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
    UserSettings = TUserSettings{};
  }

  std::string UserFile() const { return dir_ / "3/ang.ustaw"; }
  std::string BaseFile() const { return dir_ / "db/ang/ang.ustaw"; }

  void WriteUserFile(const std::vector<std::string>& lines) { dir_.Write("3/ang.ustaw", Join(lines)); }

  // Loads a defaults file with the given lines (1-based) replaced.
  TUserSettings LoadWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines = DefaultLines();
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    WriteUserFile(lines);
    TUserSettings s;
    LoadUserSettings(s);
    return s;
  }

  std::vector<std::string> SavedLines() { return SplitLines(test::TempDir::Read(UserFile())); }

  test::TempDir dir_;
};

TEST_F(UserSettingsTest, DefaultsAreWrittenExactly) {
  // Writing any file here creates the user's directory, without which the save fails.
  dir_.Write("3/.keep", "");
  ASSERT_TRUE(SaveUserSettings());
  EXPECT_EQ(test::TempDir::Read(UserFile()), Join(DefaultLines()));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(UserSettingsTest, WithoutAFileTheDefaultsAreSetSilently) {
  // Values unlike the defaults are put in first; otherwise a load that did nothing at all would
  // pass.
  UserSettings.WordDecidingExercise = 9;
  UserSettings.BonusCountdown[4] = 3;
  UserSettings.LastBonusSlot = 5;
  LoadUserSettings();
  const TUserSettings& s = UserSettings;
  EXPECT_EQ(s.WordDecidingExercise, 6);
  EXPECT_EQ(s.SentenceDecidingExercise, 12);
  EXPECT_EQ(s.StartCounter, 1);  // no file, nothing counted
  EXPECT_EQ(s.KnownInterval, 100);
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 1.2);
  EXPECT_EQ(s.BonusCountdown[4], 0);
  EXPECT_EQ(s.LastBonusSlot, 1);
  EXPECT_EQ(UserSettingsLines(s), DefaultLines());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(UserSettingsTest, ReadingAFileResetsTheBonusState) {
  WriteUserFile(DefaultLines());
  // The countdown and the last slot are running state: a load puts them back to 0 and 1 even when
  // a file is found, instead of carrying them over from the previous settings.
  UserSettings.BonusCountdown[7] = 2;
  UserSettings.LastBonusSlot = 6;
  LoadUserSettings();
  EXPECT_EQ(UserSettings.BonusCountdown[7], 0);
  EXPECT_EQ(UserSettings.LastBonusSlot, 1);
}

// A file with a value of its own on every line, each within its range and the
// availability already as the reader forces it.
std::vector<std::string> FullLines() {
  // Most values differ from the defaults, so a line that is skipped or read into the wrong field
  // shows up. Whoever changes a value must keep it within the reader's limits, or the round trip
  // no longer gives the same lines.
  std::vector<std::string> l = DefaultLines();
  l[0] = "8";
  for (int t = 1; t <= 20; ++t) l[t] = std::to_string(t % 5);
  l[21] = "0";
  l[22] = "2";
  for (int n = 1; n <= 7; ++n) {
    l[23 + 2 * (n - 1)] = n % 2 ? "0" : "1";
    l[24 + 2 * (n - 1)] = std::to_string(10 * n);
  }
  l[37] = "57";
  l[38] = "15";
  l[39] = "0";
  l[40] = "1";
  l[41] = "345";
  l[42] = "345";
  l[43] = "2.75";
  l[44] = "2.75";
  for (int i = 45; i <= 52; ++i) l[i] = l[i] == "1" ? "0" : "1";
  l[53] = "30";
  l[54] = "1";
  l[55] = "41";
  l[56] = "250";
  l[57] = "123";
  l[58] = "1";
  // row 1: types 1-9 and 16 may be on; row 2: 9-20; row 3: only 17; row 4: free
  for (int type = 1; type <= 20; ++type) {
    l[AvailabilityLine(1, type) - 1] = (type <= 9 && type % 2) || type == 8 ? "1" : "0";
    l[AvailabilityLine(2, type) - 1] = type >= 9 && type % 3 ? "1" : "0";
    l[AvailabilityLine(3, type) - 1] = type == 17 ? "1" : "0";
    l[AvailabilityLine(4, type) - 1] = type % 4 == 1 ? "1" : "0";
  }
  l[AvailabilityLine(2, 15) - 1] = "1";  // the deciding sentence type
  const char* tail[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  for (int i = 0; i < 10; ++i) l[139 + i] = tail[i];
  return l;
}

TEST_F(UserSettingsTest, ReadThenWriteGivesTheSameLinesButTheCounter) {
  const std::vector<std::string> in = FullLines();
  WriteUserFile(in);
  LoadUserSettings();
  const TUserSettings& s = UserSettings;
  EXPECT_EQ(s.WordDecidingExercise, 8);
  EXPECT_EQ(s.RepetitionExerciseMode[4], 4);
  EXPECT_FALSE(s.KeptFlag22);
  EXPECT_EQ(s.RequiredAnswersIndex, 2);
  EXPECT_FALSE(s.BonusEnabled[1]);
  EXPECT_TRUE(s.BonusEnabled[2]);
  EXPECT_EQ(s.BonusNextItem[7], 70);
  EXPECT_EQ(s.KeptValue38, 57);
  EXPECT_EQ(s.SentenceDecidingExercise, 15);
  EXPECT_EQ(s.KeptValue42, 345);
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 2.75);
  EXPECT_FALSE(s.SearchInForeign);
  EXPECT_TRUE(s.KeptFlag51);
  EXPECT_FALSE(s.RepetitionIntensityOne);
  EXPECT_EQ(s.MasteredInterval, 30);
  EXPECT_EQ(s.StartCounter, 42);
  EXPECT_EQ(s.SavedRepetitionCount, 250);
  EXPECT_EQ(s.KnownInterval, 123);
  EXPECT_TRUE(s.ShowPracticeSummary);
  EXPECT_TRUE(s.ExerciseAvailability[4][5]);
  EXPECT_EQ(s.LearnMode, 2);
  EXPECT_EQ(s.PresentationNextDelay, 8);
  EXPECT_EQ(s.LastLearnGroupIndex, 11);

  ASSERT_TRUE(SaveUserSettings());
  std::vector<std::string> expected = in;
  expected[55] = "42";
  EXPECT_EQ(SavedLines(), expected);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(UserSettingsTest, ReadThenWriteRepairsWhatTheChecksChange) {
  // Every change breaks one rule of the reader. The load repairs the values in memory and the save
  // then makes the repairs permanent in the file.
  std::vector<std::string> in = FullLines();
  in[0] = "3";       // word deciding type out of range
  in[21] = "7";      // kept flag other than "1"
  in[41] = "9";      // line 42 differs from line 43
  in[43] = "3.50";   // line 44 differs from line 45
  in[44] = "9.99";   // factor too high
  in[57] = "2";      // known interval too short
  in[AvailabilityLine(3, 2) - 1] = "1";  // row 3 holds only type 17
  in[AvailabilityLine(1, 20) - 1] = "1"; // row 1 never offers 17-20
  WriteUserFile(in);
  LoadUserSettings();
  ASSERT_TRUE(SaveUserSettings());

  std::vector<std::string> expected = in;
  expected[0] = "6";
  expected[21] = "0";
  expected[41] = "345";
  expected[43] = expected[44] = "4.00";
  expected[55] = "42";
  expected[57] = "100";
  expected[AvailabilityLine(3, 2) - 1] = "0";
  expected[AvailabilityLine(1, 20) - 1] = "0";
  expected[AvailabilityLine(1, 6) - 1] = "1";  // the deciding word type is offered
  EXPECT_EQ(SavedLines(), expected);
}

struct IntCase {
  int line;
  const char* text;
  int expected;
};

TEST_F(UserSettingsTest, IntegerChecks) {
  struct Field {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing; it lets one loop
    // check fields of different kinds, array elements included.
    int (*get)(const TUserSettings&);
    std::vector<IntCase> cases;
  };
  const std::vector<Field> fields = {
      {"WordDecidingExercise", [](const TUserSettings& s) { return s.WordDecidingExercise; },
       {{1, "16", 16}, {1, "17", 17}, {1, "5", 6}, {1, "18", 6}, {1, " 7 ", 7}, {1, "", 6}}},
      {"RepetitionExerciseMode", [](const TUserSettings& s) { return s.RepetitionExerciseMode[3]; },
       {{4, "4", 4}, {4, "5", 0}, {4, "-2", -2}, {4, " ", 0}}},
      {"RequiredAnswersIndex", [](const TUserSettings& s) { return s.RequiredAnswersIndex; },
       {{23, " 2 ", 2}, {23, "3", 0}, {23, "-1", 0}}},
      {"BonusNextItem", [](const TUserSettings& s) { return s.BonusNextItem[2]; },
       {{27, "12", 12}, {27, " ", 0}}},
      {"KeptValue38", [](const TUserSettings& s) { return s.KeptValue38; },
       {{38, "100", 100}, {38, "101", 1}}},
      {"SentenceDecidingExercise", [](const TUserSettings& s) { return s.SentenceDecidingExercise; },
       {{39, "12", 12}, {39, "18", 18}, {39, "11", 18}, {39, "19", 18}}},
      {"KeptValue42", [](const TUserSettings& s) { return s.KeptValue42; },
       {{42, "7", 2}, {43, "1000", 1000}, {43, "1001", 1}}},
      {"MasteredInterval", [](const TUserSettings& s) { return s.MasteredInterval; },
       {{54, "4", 4}, {54, "3", 6}, {54, "200", 200}, {54, "201", 200}}},
      {"StartCounter", [](const TUserSettings& s) { return s.StartCounter; },
       {{56, "9", 10}, {56, "0", 1}}},
      {"KnownInterval", [](const TUserSettings& s) { return s.KnownInterval; },
       {{58, "3", 3}, {58, "400", 400}, {58, "2", 100}, {58, "401", 100}}},
      {"LearnMode", [](const TUserSettings& s) { return s.LearnMode; },
       {{140, "2", 2}, {140, "3", 0}, {140, "-1", 0}}},
  };
  for (const Field& f : fields)
    for (const IntCase& c : f.cases)
      EXPECT_EQ(f.get(LoadWith({{c.line, c.text}})), c.expected)
          << f.name << ": line " << c.line << " \"" << c.text << "\"";
  // A number out of range is replaced silently; only text that is no number is reported.
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(UserSettingsTest, BooleansAndBonusFlags) {
  struct Case {
    int line;
    const char* text;
    bool expected;
  } cases[] = {
      {40, "0", false}, {40, "1", true},   {40, " 1 ", true},  {40, "2", false},
      {41, "1", true},  {41, "-1", false},
      // bonus slot 1 switched on only by exactly "1"; empty or blank keeps it on
      {24, "1", true},  {24, "0", false},  {24, " 1", false}, {24, "1 ", false},
      {24, "tak", false}, {24, "", true},  {24, "   ", true},
  };
  for (const Case& c : cases) {
    const TUserSettings s = LoadWith({{c.line, c.text}});
    const bool value = c.line == 24 ? s.BonusEnabled[1] : c.line == 40 ? s.ShowStatsAfterExercise
                                                                        : s.ProposeSentenceExercises;
    EXPECT_EQ(value, c.expected) << "line " << c.line << " \"" << c.text << "\"";
  }
  EXPECT_TRUE(TakeMessages().empty());  // a bonus flag that is no number is no error
}

TEST_F(UserSettingsTest, FactorIsRepairedAndKeptInRange) {
  struct Case {
    const char* line44;
    const char* line45;
    double expected;
    std::vector<std::string> messages;
  } cases[] = {
      {"1.20", "2.25", 2.25, {}},
      {"1.20", " 2.5 ", 2.5, {}},
      {"3.00", "0.50", 1.0, {}},
      {"3.00", "4.50", 4.0, {}},
      {"1.20", "4", 4.0, {}},
      {"1,5", "2.50", 2.5, {"Naprawiono błąd w linii:1,5."}},
      {"1,5", "1,5", 1.2, {"Naprawiono błąd w linii:1,5.", "Naprawiono błąd w linii:1,5."}},
      {"3.00", " 1,5", 1.2, {"Naprawiono błąd w linii: 1,5."}},
      {"3.00", "", 1.2, {"Naprawiono błąd w linii:."}},
      {"3.00", "inf", 1.2, {"Naprawiono błąd w linii:inf."}},
  };
  for (const auto& c : cases) {
    const TUserSettings s = LoadWith({{44, c.line44}, {45, c.line45}});
    EXPECT_DOUBLE_EQ(s.RepetitionFrequency, c.expected) << c.line44 << " / " << c.line45;
    // Taking the messages also empties the list, so each case sees its own only. The text quotes
    // the line as it stood, leading blank included.
    EXPECT_EQ(TakeMessages(), c.messages) << c.line44 << " / " << c.line45;
  }
}

TEST_F(UserSettingsTest, DecidingTypesAreOfferedAndTheClearingComesAfter) {
  const TUserSettings s16 = LoadWith({{1, "16"}, {AvailabilityLine(1, 16), "0"}});
  EXPECT_TRUE(s16.ExerciseAvailability[1][16]);

  const TUserSettings s17 = LoadWith({{1, "17"}, {AvailabilityLine(1, 17), "1"}});
  EXPECT_FALSE(s17.ExerciseAvailability[1][17]);

  std::vector<std::pair<int, std::string>> allOn = {{39, "13"}};
  for (int row = 1; row <= 4; ++row)
    for (int type = 1; type <= 20; ++type) allOn.push_back({AvailabilityLine(row, type), "1"});
  const TUserSettings s = LoadWith(allOn);
  for (int type = 1; type <= 20; ++type) {
    const bool row1Cleared = (type >= 10 && type <= 15) || type >= 17;
    EXPECT_EQ(s.ExerciseAvailability[1][type], !row1Cleared) << "row 1 type " << type;
    EXPECT_EQ(s.ExerciseAvailability[2][type], type > 8) << "row 2 type " << type;
    EXPECT_EQ(s.ExerciseAvailability[3][type], type == 17) << "row 3 type " << type;
    EXPECT_TRUE(s.ExerciseAvailability[4][type]) << "row 4 type " << type;
  }

  std::vector<std::pair<int, std::string>> allOff = {{39, "13"}};
  for (int row = 1; row <= 4; ++row)
    for (int type = 1; type <= 20; ++type) allOff.push_back({AvailabilityLine(row, type), "0"});
  const TUserSettings off = LoadWith(allOff);
  EXPECT_TRUE(off.ExerciseAvailability[1][6]);
  EXPECT_TRUE(off.ExerciseAvailability[2][13]);
  EXPECT_TRUE(off.ExerciseAvailability[3][17]);
  EXPECT_FALSE(off.ExerciseAvailability[2][12]);
}

TEST_F(UserSettingsTest, ShortFilesRepeatTheirLastLine) {
  {  // ends after line 57: "100" from line 58 on
    std::vector<std::string> lines = DefaultLines();
    lines.resize(57);
    lines[56] = "250";
    WriteUserFile(lines);
    TUserSettings s;
    LoadUserSettings(s);
    EXPECT_EQ(s.SavedRepetitionCount, 250);
    EXPECT_EQ(s.KnownInterval, 100);
    EXPECT_FALSE(s.ShowPracticeSummary);  // "100" is not 1
    EXPECT_FALSE(s.ExerciseAvailability[4][1]);
    EXPECT_TRUE(s.ExerciseAvailability[1][6]);  // forced
    EXPECT_EQ(s.LearnMode, 0);
    EXPECT_EQ(s.LastLearnGroupIndex, 100);
  }
  {  // ends after line 10 holding "3": lines 11 to 57 read "3"
    std::vector<std::string> lines = DefaultLines();
    lines.resize(10);
    lines[9] = "3";
    WriteUserFile(lines);
    TUserSettings s;
    LoadUserSettings(s);
    EXPECT_EQ(s.RepetitionExerciseMode[20], 3);
    EXPECT_EQ(s.RequiredAnswersIndex, 0);
    EXPECT_FALSE(s.KeptFlag22);
    EXPECT_FALSE(s.BonusEnabled[1]);  // "3" is not "1"
    EXPECT_EQ(s.BonusNextItem[7], 3);
    EXPECT_EQ(s.SentenceDecidingExercise, 18);
    EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 3.0);
    EXPECT_EQ(s.MasteredInterval, 6);
    EXPECT_EQ(s.StartCounter, 4);
    EXPECT_EQ(s.KnownInterval, 100);
    EXPECT_TRUE(TakeMessages().empty());
  }
}

TEST_F(UserSettingsTest, AnEmptyFileIsReadAsEmptyLines) {
  dir_.Write("3/ang.ustaw", "");
  TUserSettings s;
  LoadUserSettings(s);
  EXPECT_EQ(s.WordDecidingExercise, 6);
  EXPECT_TRUE(s.BonusEnabled[3]);  // an empty flag line keeps the flag
  EXPECT_EQ(s.SentenceDecidingExercise, 18);
  EXPECT_EQ(s.KeptValue42, 0);
  EXPECT_DOUBLE_EQ(s.RepetitionFrequency, 1.2);
  EXPECT_EQ(s.StartCounter, 1);
  EXPECT_EQ(s.KnownInterval, 100);
  EXPECT_EQ(TakeMessages(),
            (std::vector<std::string>{"Naprawiono błąd w linii:.", "Naprawiono błąd w linii:."}));
}

TEST_F(UserSettingsTest, LineEndsOfAnyKindAreRead) {
  std::vector<std::string> lines = DefaultLines();
  lines[53] = "44";
  dir_.Write("3/ang.ustaw", Join(lines, "\n"));
  TUserSettings s;
  LoadUserSettings(s);
  EXPECT_EQ(s.MasteredInterval, 44);
  EXPECT_EQ(s.LastLearnGroupIndex, 1);
}

TEST_F(UserSettingsTest, ABadNumberKeepsTheValueAndIsReportedOnce) {
  // Good lines are mixed in after the bad ones to show that reading goes on: 58 and 149 still take
  // effect.
  const TUserSettings s = LoadWith({{1, "16"},
                                    {42, "300"},
                                    {43, "x"},    // keeps the value of line 42
                                    {54, "abc"},  // keeps the default
                                    {56, "1O"},   // not counted up
                                    {58, "50"},
                                    {AvailabilityLine(4, 1), "?"},
                                    {149, "7"}});
  EXPECT_EQ(s.WordDecidingExercise, 16);
  EXPECT_EQ(s.KeptValue42, 300);
  EXPECT_EQ(s.MasteredInterval, 6);
  EXPECT_EQ(s.StartCounter, 1);
  EXPECT_EQ(s.KnownInterval, 50);
  EXPECT_FALSE(s.ExerciseAvailability[4][1]);
  EXPECT_EQ(s.LastLearnGroupIndex, 7);

  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // Only the first bad line is named; the blank after 43 keeps a longer number such as 430 from
  // matching.
  EXPECT_NE(messages[0].find("linii 43 "), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("ang.ustaw"), std::string::npos) << messages[0];
  EXPECT_EQ(SkippedLines(Paths.UserDir + "ang.ustaw"), 4);
}

TEST_F(UserSettingsTest, ABadLastLineIsReportedOnlyWhereItStands) {
  std::vector<std::string> lines = DefaultLines();
  lines.resize(100);
  lines[99] = "zz";
  WriteUserFile(lines);
  TUserSettings s;
  LoadUserSettings(s);
  EXPECT_EQ(SkippedLines(Paths.UserDir + "ang.ustaw"), 1);
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(s.LearnMode, 0);
  EXPECT_EQ(s.LastLearnGroupIndex, 1);
}

TEST_F(UserSettingsTest, TheBaseFileServesUntilTheUserHasOne) {
  std::vector<std::string> base = DefaultLines();
  base[53] = "77";
  dir_.Write("db/ang/ang.ustaw", Join(base));
  dir_.Write("3/.keep", "");

  LoadUserSettings();
  EXPECT_EQ(UserSettings.MasteredInterval, 77);
  // The base file holds 1; the load counted it up in memory only, and the save below puts the 2
  // into the user's own file.
  EXPECT_EQ(UserSettings.StartCounter, 2);
  ASSERT_TRUE(SaveUserSettings());
  EXPECT_EQ(test::TempDir::Read(BaseFile()), Join(base));  // the base's file stays as it was
  EXPECT_EQ(SavedLines()[53], "77");

  // From now on the user's own file is read.
  dir_.Write("db/ang/ang.ustaw", Join(DefaultLines()));
  LoadUserSettings();
  EXPECT_EQ(UserSettings.MasteredInterval, 77);
  EXPECT_EQ(UserSettings.StartCounter, 3);
}

TEST_F(UserSettingsTest, FactorIsWrittenWithTwoDecimalsAndAPoint) {
  TUserSettings s;
  for (auto [value, text] : {std::pair{1.0, "1.00"}, {2.5, "2.50"}, {1.234, "1.23"},
                             {3.999, "4.00"}, {1.2, "1.20"}}) {
    // Set directly, without a load, so only the formatting is tested: 3.999 rounds up to "4.00"
    // and 1.234 down to "1.23", and both lines of the pair must agree.
    s.RepetitionFrequency = value;
    const std::vector<std::string> lines = UserSettingsLines(s);
    EXPECT_EQ(lines[43], text);
    EXPECT_EQ(lines[44], text);
  }
}

TEST_F(UserSettingsTest, CorrectionsAreWrittenFirstOnlyWithThePanelOn) {
  dir_.Write("3/.keep", "");
  dir_.Write("db/ang/.keep", "");
  ASSERT_TRUE(SaveUserSettings());
  // The panel-off save has to come first: once the corrections file exists, its absence can no
  // longer be checked.
  EXPECT_FALSE(FileExists(Paths.BaseDir + "korekta_dane.txt"));
  WordBase.CorrectionPanel = true;
  ASSERT_TRUE(SaveUserSettings());
  EXPECT_TRUE(FileExists(Paths.BaseDir + "korekta_dane.txt"));
  // TearDown does not reset this global flag, so it is switched off here for tests outside this
  // fixture.
  WordBase.CorrectionPanel = false;
}

TEST_F(UserSettingsTest, AFailedSaveIsTold) {
  // The user's directory does not exist.
  EXPECT_FALSE(SaveUserSettings());
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ang.ustaw"), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace zv
