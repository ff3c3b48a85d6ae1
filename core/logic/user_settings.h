// The user's settings of one word base: "<user dir><base code>.ustaw", 149
// lines with one value each, in a fixed order. Learning preferences (which
// exercise types decide a repetition, which are offered for new material, the
// bonus breaks, the repetition factor and intervals, the search options) and a
// few remembered choices and one-time notices.
//
// The file is read once a base is opened (after the word base) and written at
// the end of the run and when the settings window is confirmed.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zv {

inline constexpr const char* kUserSettingsSuffix = ".ustaw";
inline constexpr int kUserSettingsLines = 149;
inline constexpr int kExerciseTypes = 20;
inline constexpr int kAvailabilityRows = 4;
inline constexpr int kBonusSlots = 7;

// Arrays are 1-based; element 0 is unused. The member values are the values
// used when the user has no settings file for the base.
struct TUserSettings {
  TUserSettings();  // sets the default ExerciseAvailability

  // line 1: the word exercise type (6..17) that decides a repetition
  int WordDecidingExercise = 6;
  // lines 2-21: how each exercise type takes part in repetitions (0..4)
  std::array<int, kExerciseTypes + 1> RepetitionExerciseMode{};
  bool KeptFlag22 = true;  // line 22, unused, written back as read
  // line 23: index of the required number of right answers (0..2)
  int RequiredAnswersIndex = 0;
  // lines 24-37, a pair for each bonus slot: switched on, next item to show
  std::array<bool, kBonusSlots + 1> BonusEnabled{false, true, true, true, true, true, true, true};
  std::array<int, kBonusSlots + 1> BonusNextItem{};
  int KeptValue38 = 0;  // line 38, unused
  // line 39: the sentence exercise type (12..18) that decides a repetition
  int SentenceDecidingExercise = 12;
  bool ShowStatsAfterExercise = true;     // line 40
  bool ProposeSentenceExercises = false;  // line 41
  int KeptValue42 = 2;  // lines 42 and 43 (the same value twice), unused
  // lines 44 and 45 (the same value twice): factor of the repetition
  // intervals, 1.0..4.0
  double RepetitionFrequency = 1.2;
  bool SearchInForeign = true;           // line 46
  bool SearchInPolish = true;            // line 47
  bool SearchWholeField = false;         // line 48
  bool SearchIgnoreCase = true;          // line 49
  bool HelpNoticeShown = false;          // line 50
  bool KeptFlag51 = false;               // line 51, unused
  bool F5HintShown = false;              // line 52
  bool RepetitionIntensityOne = true;    // line 53
  int MasteredInterval = 6;              // line 54, 4..200 days
  bool BonusAtEndOnly = false;           // line 55
  int StartCounter = 1;                  // line 56, one higher with each reading
  int SavedRepetitionCount = 0;          // line 57
  int KnownInterval = 100;               // line 58, 3..400 days
  bool ShowPracticeSummary = false;      // line 59
  // lines 60-139: exercise types offered for new material, row by row
  // (rows 1-3 are the entry kinds word, sentence, question-and-answer item;
  // row 4 is kept with them); line 60 + 20 * (row - 1) + (type - 1)
  std::array<std::array<bool, kExerciseTypes + 1>, kAvailabilityRows + 1> ExerciseAvailability{};
  int LearnMode = 0;                // line 140, 0..2
  int LearnCountIndex = 0;          // line 141
  int FilterLevel = 0;              // line 142
  int FilterClass = 0;              // line 143
  int FilterKind = 0;               // line 144
  int FilterLearned = 0;            // line 145
  int PresentationNextDelay = 1;    // line 146
  int PresentationRevealDelay = 0;  // line 147
  int PresentationBackground = 0;   // line 148
  int LastLearnGroupIndex = 1;      // line 149

  // Not in the file: the bonus scheduler's state, reset by every reading.
  std::array<int, kBonusSlots + 1> BonusCountdown{};
  int LastBonusSlot = 1;
};

extern TUserSettings UserSettings;

// Reads the user's file of the open base, or the base's own file when the user
// has none, into UserSettings; with neither, UserSettings gets the defaults.
// A reading starts from the defaults. A file that cannot be read leaves the
// defaults (the user is told) and is kept as it is for the rest of the run.
// Values out of their range are replaced
// silently; a factor that is no number is repaired with a message; a line that
// is no number keeps the value the setting had before it and is reported once
// for the file (the file is repaired when it is written next).
void LoadUserSettings();
void LoadUserSettings(TUserSettings& settings);

// Writes the corrections first when the correction panel is on, then the
// user's file of the open base from UserSettings. False when the settings file
// could not be written (the user is told).
bool SaveUserSettings();
bool SaveUserSettings(const TUserSettings& settings);

// The 149 lines of the file for the given values, without line ends.
std::vector<std::string> UserSettingsLines(const TUserSettings& settings);

}  // namespace zv
