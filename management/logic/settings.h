// The settings window's logic: the learning settings of the open base as the
// window shows and stores them, the repetition copies it lists and restores,
// and the clearing of all repetitions.
//
// The window works on a copy of the values (TSettingsForm) and stores them in
// the user settings only when the user confirms and both interval fields are
// right. The factor of the repetition intervals is shown as one of twenty
// items 1.0 .. 2.9; a factor that no item shows exactly (read from the
// settings file) is kept as it is unless the user picks another item.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/user_settings.h"

namespace zv {

struct TBonusSlots;

// The factor list: item n (0..19) is the factor 1 + n / 10, shown as n + 1.
inline constexpr int kFactorItems = 20;
// The exercise types whose repetition mode the window edits (1..17).
inline constexpr int kModeTypes = 17;
// The repetition modes 0..4.
inline constexpr int kRepetitionModes = 5;

// The item shown for a factor: round((factor - 1) * 10) for a factor above
// 1.0, else item 0; -1 (no item) for a factor above the last item's 2.9.
int FactorItemIndex(double factor);
// The factor of an item.
double FactorOfItem(int index);
// The factor stored on confirming: the chosen item's when the user chose
// another item than the one shown (and any item at all), else the factor as
// it was.
double ConfirmedFactor(double factor, int shownIndex, int chosenIndex);

// An interval field: the trimmed text must be digits only and lie in
// low..high (a text too long for a number is out of range too).
bool ReadIntervalText(std::string_view text, int low, int high, int& value);

// The window's messages (UTF-8).
extern const char* const kMasteredIntervalMessage;  // "W pole "słówko umiesz gdy interwał..." ..."
extern const char* const kKnownIntervalMessage;     // "W pole "Przycisk Już umiem! zmienia interwał..." ..."
extern const char* const kRestoreCopyQuestion;      // "Czy chcesz wczytać powtórki z kopii?"
extern const char* const kClearAllQuestion;         // "Skasować WSZYSTKIE powtórki?"
extern const char* const kSettingsHelpPage;         // "ustawienia.html"

// The name of a repetition mode (Windows-1250): "nie zaakceptowane",
// "wszystkie", "żadne", "oznaczone", "oznaczone lub nie zaakceptowane"; the
// empty text for another number.
std::string RepetitionModeName(int mode);
// The line of an exercise type in the list of repetition modes
// (Windows-1250): its name + " - " + the name of its mode.
std::string ExerciseModeLine(int type, int mode);
// The lines of the types 1..17 with their modes in the settings.
std::vector<std::string> ExerciseModeLines(const TUserSettings& settings);

// An item of the list of exercise types offered for new material.
struct TAvailabilityItem {
  int type = 0;
  std::string text;  // Windows-1250
};
// The items of a kind of entry (row 1 words, 2 sentences, 3 question-and-
// answer items): words " " + type + " " + name for 1..6, 7 and 8 for German
// only, then 9 and 16; sentences type + " " + name for 10..15 and 18;
// question-and-answer items 17.
std::vector<TAvailabilityItem> AvailabilityItems(int row, int courseLanguage);
// The type of an item's text: the number in the first two characters of the
// trimmed text; 0 when there is none.
int AvailabilityItemType(std::string_view text);

// An item of the list of bonus breaks: one per loaded slot.
struct TBonusItem {
  int slot = 0;
  std::string text;  // slot + " " + title (the title's bytes as they are)
  bool checked = false;
};
std::vector<TBonusItem> BonusItems(const TBonusSlots& slots, const TUserSettings& settings);

// An item of the list of repetition copies: the base's own copies named by
// the backup index (at most its first 10 lines).
struct TBackupItem {
  std::string file;  // BaseCode + suffix, within UserDir
  std::string text;  // date + "  (" + count + ")"
};
std::vector<TBackupItem> BackupItems();

// What the window shows and edits, as its controls hold it.
struct TSettingsForm {
  int RequiredAnswersIndex = 0;
  int WordDecidingItem = 0;      // 0 for type 6, 1 for type 16
  int SentenceDecidingItem = 0;  // 0 for type 12, 1 for type 18
  bool ShowStatsAfterExercise = true;
  bool ProposeSentenceExercises = false;
  bool RepetitionIntensityOne = true;
  bool BonusAtEndOnly = false;
  bool ShowPracticeSummary = false;
  std::string MasteredText;
  std::string KnownText;
  std::array<std::array<bool, kExerciseTypes + 1>, kAvailabilityRows + 1> Availability{};
  std::vector<TBonusItem> Bonus;
  int ShownFactorItem = 0;   // the item shown when the window opened
  int ChosenFactorItem = 0;  // the item chosen now (-1 for none)
};

// The controls' values for the settings and the loaded bonus slots.
TSettingsForm SettingsFormOf(const TUserSettings& settings, const TBonusSlots& slots);

// Sets the row's types from the checks of its items.
void SetAvailabilityFromItems(TSettingsForm& form, int row, const std::vector<TAvailabilityItem>& items,
                              const std::vector<bool>& checked);

enum class SettingsVerdict {
  Stored,
  MasteredOutOfRange,  // nothing after the choices of the lists and boxes was stored
  KnownOutOfRange,     // the mastered interval was stored, nothing after it
};

// Stores the form in the settings in the window's order: the lists' and the
// boxes' choices, then the mastered interval (stop when it is wrong), the
// known interval (stop when it is wrong), the types for new material, the
// bonus breaks and the factor. The caller saves the settings on Stored.
SettingsVerdict StoreSettings(const TSettingsForm& form, TUserSettings& settings);
// The message for a verdict (UTF-8); empty for Stored.
std::string SettingsVerdictMessage(SettingsVerdict verdict);

// Restores the records from the copy and writes them at once as the main
// repetition file. A copy that is not the base's own, missing, unreadable or
// empty is refused (the user is told; the records and the main file stay as
// they were). True when restored and written.
bool RestoreRepetitionCopy(const std::string& file);

// Clears every repetition record when the user agreed, and writes the main
// repetition file either way.
bool ClearRepetitionsAndSave(bool agreed);

}  // namespace zv
