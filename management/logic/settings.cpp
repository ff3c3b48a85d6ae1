/*
 * Moves the learning settings into a form the window can edit and back again. SettingsFormOf fills
 * the form, SetAvailabilityFromItems takes over the checks of one list, and StoreSettings writes
 * the form to the settings step by step, stopping at the first wrong interval. List positions and
 * stored values differ, so small paired helpers convert between them and leave a stored value
 * alone when no item stands for it. The functions at the end change the repetition records
 * themselves and write them at once, without passing through the form.
 */
#include "management/logic/settings.h"

#include <cmath>

#include "core/logic/bonus_slots.h"
#include "core/logic/exercise_list.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"

namespace zv {

const char* const kMasteredIntervalMessage =
    "W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200.";
const char* const kKnownIntervalMessage =
    "W pole \"Przycisk Już umiem! zmienia interwał...\" należy wpisać wartość od 3 do 400.";
const char* const kRestoreCopyQuestion = "Czy chcesz wczytać powtórki z kopii?";
const char* const kClearAllQuestion = "Skasować WSZYSTKIE powtórki?";
const char* const kSettingsHelpPage = "ustawienia.html";

namespace {

// The two interval messages above spell out these same limits, so a changed limit needs a changed
// text too.
constexpr int kMasteredLow = 4, kMasteredHigh = 200;
constexpr int kKnownLow = 3, kKnownHigh = 400;
// More digits than this cannot be a number of the fields' ranges (and might
// not fit an int).
constexpr size_t kLongestNumber = 9;

// Windows-1250 names of the repetition modes 0..4.
constexpr const char* kModeNames[kRepetitionModes] = {
    "nie zaakceptowane", "wszystkie", "\xBF" "adne", "oznaczone", "oznaczone lub nie zaakceptowane"};

int DecidingItem(int type, int first, int second) {
  if (type == first) return 0;
  if (type == second) return 1;
  return -1;  // a type the list does not show: kept unless the user picks one
}

// Reverses DecidingItem. With item -1 the kept type comes back, so a type the list cannot show
// survives opening and confirming the window.
int DecidingType(int item, int first, int second, int kept) {
  if (item == 0) return first;
  if (item == 1) return second;
  return kept;
}

}  // namespace

int FactorItemIndex(double factor) {
  // Written as a negated comparison so that a NaN factor also lands on item 0 and never reaches
  // the cast below.
  if (!(factor > 1.0)) return 0;
  const double index = std::nearbyint((factor - 1.0) * 10.0);
  // Compared while still a double, because a huge factor would not fit an int. A factor of 2.94
  // rounds to 19 and is shown as the last item; 2.96 rounds to 20 and gives -1.
  if (index >= kFactorItems) return -1;
  return static_cast<int>(index);
}

double FactorOfItem(int index) { return 1.0 + index / 10.0; }

// Keeps a factor that lies between two items. For example, 1.25 is shown as item 2; confirming
// with item 2 still chosen leaves 1.25, while choosing item 3 stores 1.3.
double ConfirmedFactor(double factor, int shownIndex, int chosenIndex) {
  if (chosenIndex < 0 || chosenIndex >= kFactorItems || chosenIndex == shownIndex) return factor;
  return FactorOfItem(chosenIndex);
}

// The caller's value is written only on success. Signs, decimal points and inner spaces make the
// text fail, but leading zeros pass: "007" reads as 7. The length test comes before the loop, so
// number stays at or below 999999999 and cannot overflow.
bool ReadIntervalText(std::string_view text, int low, int high, int& value) {
  const std::string_view t = TrimView(text);
  if (t.empty() || t.size() > kLongestNumber) return false;
  int number = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (number < low || number > high) return false;
  value = number;
  return true;
}

std::string RepetitionModeName(int mode) {
  if (mode < 0 || mode >= kRepetitionModes) return {};
  return kModeNames[mode];
}

std::string ExerciseModeLine(int type, int mode) {
  return ExerciseTypeName(type) + " - " + RepetitionModeName(mode);
}

std::vector<std::string> ExerciseModeLines(const TUserSettings& settings) {
  std::vector<std::string> lines;
  for (int type = 1; type <= kModeTypes; ++type)
    lines.push_back(ExerciseModeLine(type, settings.RepetitionExerciseMode[static_cast<size_t>(type)]));
  return lines;
}

std::vector<TAvailabilityItem> AvailabilityItems(int row, int courseLanguage) {
  std::vector<TAvailabilityItem> items;
  auto add = [&items](int type, const char* before) {
    // The number must stay at the front of the text, because AvailabilityItemType reads the type
    // back from there.
    items.push_back({type, before + std::to_string(type) + " " + ExerciseTypeName(type)});
  };
  switch (row) {
    case 1:
      for (int type = 1; type <= 6; ++type) add(type, " ");
      if (courseLanguage == 2) {  // article and plural: German only
        add(7, " ");
        add(8, " ");
      }
      add(9, " ");
      add(16, " ");
      break;
    case 2:
      for (int type = 10; type <= 15; ++type) add(type, "");
      add(18, "");
      break;
    case 3: add(17, ""); break;
    default: break;
  }
  return items;
}

int AvailabilityItemType(std::string_view text) {
  const std::string_view t = TrimView(text);
  int type = 0;
  // For a one-digit type the two characters are the digit and the space after it, as in "6 "; for
  // a two-digit type they are both digits.
  if (!TryToInt(t.substr(0, 2), type)) return 0;
  return type;
}

std::vector<TBonusItem> BonusItems(const TBonusSlots& slots, const TUserSettings& settings) {
  std::vector<TBonusItem> items;
  for (int slot = 1; slot <= kBonusSlots; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    // Skipped slots leave no gap in the list, so an item's position is not its slot number; the
    // slot travels in the item for StoreSettings.
    if (slots.BonusSlotLoaded[s] == 0) continue;
    items.push_back({slot, std::to_string(slot) + " " + slots.BonusSlotTitle[s], settings.BonusEnabled[s]});
  }
  return items;
}

std::vector<TBackupItem> BackupItems() {
  std::vector<TBackupItem> items;
  for (const TRepetitionCopy& c : ListRepetitionCopies())
    items.push_back({c.FileName, c.Date + "  (" + c.CountText + ")"});
  return items;
}

TSettingsForm SettingsFormOf(const TUserSettings& s, const TBonusSlots& slots) {
  TSettingsForm f;
  f.RequiredAnswersIndex = s.RequiredAnswersIndex;
  f.WordDecidingItem = DecidingItem(s.WordDecidingExercise, 6, 16);
  f.SentenceDecidingItem = DecidingItem(s.SentenceDecidingExercise, 12, 18);
  f.ShowStatsAfterExercise = s.ShowStatsAfterExercise;
  f.ProposeSentenceExercises = s.ProposeSentenceExercises;
  f.RepetitionIntensityOne = s.RepetitionIntensityOne;
  f.BonusAtEndOnly = s.BonusAtEndOnly;
  f.ShowPracticeSummary = s.ShowPracticeSummary;
  f.MasteredText = std::to_string(s.MasteredInterval);
  f.KnownText = std::to_string(s.KnownInterval);
  f.Availability = s.ExerciseAvailability;
  f.Bonus = BonusItems(slots, s);
  f.ShownFactorItem = FactorItemIndex(s.RepetitionFrequency);
  // Starting with both equal makes an untouched factor list count as no choice.
  f.ChosenFactorItem = f.ShownFactorItem;
  return f;
}

// Only the types listed in items are changed. In a base that is not German, types 7 and 8 are not
// in row 1 and keep their flags. If the two vectors differ in length, the surplus entries are
// ignored.
void SetAvailabilityFromItems(TSettingsForm& form, int row, const std::vector<TAvailabilityItem>& items,
                              const std::vector<bool>& checked) {
  if (row < 1 || row > kAvailabilityRows) return;
  for (size_t i = 0; i < items.size() && i < checked.size(); ++i) {
    const int type = AvailabilityItemType(items[i].text);
    if (type >= 1 && type <= kExerciseTypes)
      form.Availability[static_cast<size_t>(row)][static_cast<size_t>(type)] = checked[i];
  }
}

// Not all or nothing: what was stored before a failed interval test stays in s, so a caller that
// gets another verdict than Stored holds partly updated settings.
SettingsVerdict StoreSettings(const TSettingsForm& f, TUserSettings& s) {
  s.RequiredAnswersIndex = f.RequiredAnswersIndex;
  s.WordDecidingExercise = DecidingType(f.WordDecidingItem, 6, 16, s.WordDecidingExercise);
  s.SentenceDecidingExercise = DecidingType(f.SentenceDecidingItem, 12, 18, s.SentenceDecidingExercise);
  s.ShowStatsAfterExercise = f.ShowStatsAfterExercise;
  s.ProposeSentenceExercises = f.ProposeSentenceExercises;
  s.RepetitionIntensityOne = f.RepetitionIntensityOne;
  s.BonusAtEndOnly = f.BonusAtEndOnly;
  s.ShowPracticeSummary = f.ShowPracticeSummary;

  int mastered = 0, known = 0;
  if (!ReadIntervalText(f.MasteredText, kMasteredLow, kMasteredHigh, mastered))
    return SettingsVerdict::MasteredOutOfRange;
  s.MasteredInterval = mastered;
  if (!ReadIntervalText(f.KnownText, kKnownLow, kKnownHigh, known))
    return SettingsVerdict::KnownOutOfRange;
  s.KnownInterval = known;
  s.ExerciseAvailability = f.Availability;

  // Slots without an item in the form, such as those not loaded, keep their stored BonusEnabled
  // value.
  for (const TBonusItem& item : f.Bonus)
    if (item.slot >= 1 && item.slot <= kBonusSlots) s.BonusEnabled[static_cast<size_t>(item.slot)] = item.checked;

  s.RepetitionFrequency = ConfirmedFactor(s.RepetitionFrequency, f.ShownFactorItem, f.ChosenFactorItem);
  return SettingsVerdict::Stored;
}

std::string SettingsVerdictMessage(SettingsVerdict verdict) {
  switch (verdict) {
    case SettingsVerdict::MasteredOutOfRange: return kMasteredIntervalMessage;
    case SettingsVerdict::KnownOutOfRange: return kKnownIntervalMessage;
    case SettingsVerdict::Stored: break;
  }
  return {};
}

// False can also mean that the copy was loaded but the main file could not be written; the records
// in memory are then already those of the copy.
bool RestoreRepetitionCopy(const std::string& file) {
  if (!LoadRepetitionsFromCopy(file)) return false;
  return SaveRepetitions();
}

// The result tells whether the file was written, not whether anything was cleared: with agreed
// false it can still be true.
bool ClearRepetitionsAndSave(bool agreed) {
  if (agreed) ClearAllRepetitions();
  return SaveRepetitions();
}

}  // namespace zv
