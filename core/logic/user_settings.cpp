/*
 * Turns the settings of one word base into text lines and back, with a single walk over the fields
 * serving both directions. VisitLines names the fields in file order and hands each to a visitor:
 * LineReader stores the checked value of the next line, LineWriter appends the field's text to a
 * list. Position alone ties a line to its field, so a call added, removed or moved in that walk
 * changes what the later lines of existing files mean. Loading resets the settings before reading;
 * saving writes from a copy.
 */
#include "core/logic/user_settings.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/logic/corrections.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TUserSettings UserSettings;

// Row 1 starts with types 1 to 6, row 2 with 10 to 15 and row 3 with 17; row 4 stays off. A load
// starts from these values, so a flag line that is no number falls back to them.
TUserSettings::TUserSettings() {
  for (int type = 1; type <= 6; ++type) ExerciseAvailability[1][type] = true;
  for (int type = 10; type <= 15; ++type) ExerciseAvailability[2][type] = true;
  ExerciseAvailability[3][17] = true;
}

namespace {

// Equals the initial RepetitionFrequency in TUserSettings and the "1.20" that FormatFactor falls
// back to; the three have to change together.
constexpr double kDefaultFrequency = 1.2;

// What a line that holds no characters (kEmpty) or only blanks (kBlank) does:
// it leaves the setting as it was.
enum class Keep { kNever, kEmpty, kBlank };

using IntCheck = int (*)(int);

// The file's layout, line by line, for both directions. The visitor reads or
// writes one line per Int/Bool/BonusFlag/Factor call; OnRead steps and the
// forced line text happen only when reading. Checks are applied to a value
// read from its line.
template <class Visitor>
void VisitLines(Visitor& v, TUserSettings& s) {
  // The check also protects the later use of this value as an index into ExerciseAvailability: 5
  // and 18 both become 6.
  v.Int(s.WordDecidingExercise, [](int x) { return x < 6 || x > 17 ? 6 : x; });  // 1
  for (int type = 1; type <= kExerciseTypes; ++type)                                // 2-21
    v.Int(s.RepetitionExerciseMode[type], [](int x) { return x > 4 ? 0 : x; }, Keep::kEmpty);
  v.Bool(s.KeptFlag22);                                                            // 22
  v.Int(s.RequiredAnswersIndex, [](int x) { return x < 0 || x > 2 ? 0 : x; });   // 23
  for (int slot = 1; slot <= kBonusSlots; ++slot) {                                // 24-37
    // A blank line leaves the slot switched on, its default, where Bool would report the line as
    // no number.
    v.BonusFlag(s.BonusEnabled[slot]);
    v.Int(s.BonusNextItem[slot], nullptr, Keep::kBlank);
  }
  v.Int(s.KeptValue38, [](int x) { return x > 100 ? 1 : x; });                     // 38
  v.Int(s.SentenceDecidingExercise, [](int x) { return x < 12 || x > 18 ? 18 : x; });  // 39
  v.Bool(s.ShowStatsAfterExercise);                                                // 40
  v.Bool(s.ProposeSentenceExercises);                                              // 41
  v.Int(s.KeptValue42);                                                            // 42
  v.Int(s.KeptValue42, [](int x) { return x > 1000 ? 1 : x; });                    // 43
  v.Factor(s.RepetitionFrequency);                                                 // 44
  v.Factor(s.RepetitionFrequency);                                                 // 45
  // Runs after both factor lines, so it limits the value that finally counts: 0.5 becomes 1.0 and
  // 9 becomes 4.0.
  v.OnRead([&s] {
    if (s.RepetitionFrequency < 1.0) s.RepetitionFrequency = 1.0;
    if (s.RepetitionFrequency > 4.0) s.RepetitionFrequency = 4.0;
  });
  v.Bool(s.SearchInForeign);                                                       // 46
  v.Bool(s.SearchInPolish);                                                        // 47
  v.Bool(s.SearchWholeField);                                                      // 48
  v.Bool(s.SearchIgnoreCase);                                                      // 49
  v.Bool(s.HelpNoticeShown);                                                       // 50
  v.Bool(s.KeptFlag51);                                                            // 51
  v.Bool(s.F5HintShown);                                                           // 52
  v.Bool(s.RepetitionIntensityOne);                                                // 53
  // The two ends are treated differently: 3 falls back to the default 6, while 250 is cut to the
  // limit 200.
  v.Int(s.MasteredInterval, [](int x) { return x < 4 ? 6 : x > 200 ? 200 : x; });  // 54
  v.Bool(s.BonusAtEndOnly);                                                        // 55
  // The step up happens on reading and the writer stores the number unchanged: a file with 7 gives
  // 8 in memory and 8 at the next save. At INT_MAX the count stops, since adding one would
  // overflow.
  v.Int(s.StartCounter, [](int x) { return x == INT_MAX ? x : x + 1; });           // 56
  v.Int(s.SavedRepetitionCount);                                                   // 57
  // A file that ends before line 58 gives "100" to this and every later line.
  v.SetLineTextWhenMissing("100");
  v.Int(s.KnownInterval, [](int x) { return x < 3 || x > 400 ? 100 : x; });        // 58
  v.Bool(s.ShowPracticeSummary);                                                   // 59
  for (int row = 1; row <= kAvailabilityRows; ++row)                               // 60-139
    for (int type = 1; type <= kExerciseTypes; ++type) v.Bool(s.ExerciseAvailability[row][type]);
  v.OnRead([&s] {
    // The deciding types are always offered; the clearing comes after, so a
    // deciding word type 17 ends up off.
    auto& a = s.ExerciseAvailability;
    // Both indexes lie within 1..20 here: a number read was brought into range by its check, and a
    // bad line left the default 6 or 12.
    a[1][s.WordDecidingExercise] = true;
    a[2][s.SentenceDecidingExercise] = true;
    a[3][17] = true;
    // This also switches off a deciding word type from 10 to 15, so of the deciding types 6 to 17
    // the ones that stay on in row 1 are 6 to 9 and 16.
    for (int type = 10; type <= 15; ++type) a[1][type] = false;
    for (int type = 17; type <= 20; ++type) a[1][type] = false;
    for (int type = 1; type <= 8; ++type) a[2][type] = false;
    for (int type = 1; type <= kExerciseTypes; ++type) a[3][type] = false;
    // Has to follow the loop that clears the whole of row 3; whatever the file says, 17 is the one
    // type left on there.
    a[3][17] = true;
  });
  v.Int(s.LearnMode, [](int x) { return x < 0 || x > 2 ? 0 : x; });                // 140
  v.Int(s.LearnCountIndex);                                                        // 141
  v.Int(s.FilterLevel);                                                            // 142
  v.Int(s.FilterClass);                                                            // 143
  v.Int(s.FilterKind);                                                             // 144
  v.Int(s.FilterLearned);                                                          // 145
  v.Int(s.PresentationNextDelay);                                                  // 146
  v.Int(s.PresentationRevealDelay);                                                // 147
  v.Int(s.PresentationBackground);                                                 // 148
  v.Int(s.LastLearnGroupIndex);                                                    // 149
}

// The trimmed text as a real number with "." as the decimal separator; an
// optional sign and an exponent are allowed.
bool TryToReal(std::string_view text, double& value) {
  text = TrimView(text);
  if (!text.empty() && text.front() == '+') {
    // from_chars does not accept a leading plus, so it is removed by hand. The minus test then
    // keeps "+-2" from passing as -2.
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  double parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Requiring the end of the text rejects "1.5x" and "1,5", and isfinite rejects "inf" and "nan",
  // which from_chars accepts. On failure value is untouched.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string FormatFactor(double value) {
  // Fixed notation of the largest double takes 309 digits before the point, so 400 characters hold
  // any finite value with its sign and two decimals.
  char buffer[400];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, 2);
  if (ec != std::errc()) return "1.20";
  return std::string(buffer, end);
}

// The reading visitor. Each value call takes exactly one line through NextLine, even when the
// setting is kept, so that the following fields stay aligned with their lines.
class LineReader {
 public:
  LineReader(std::string file, std::vector<std::string> lines)
      : file_(std::move(file)), lines_(std::move(lines)) {}

  void Int(int& value, IntCheck check = nullptr, Keep keep = Keep::kNever) {
    const std::string& text = NextLine();
    // Tested before the number is parsed, so a line that may be empty or blank is passed over
    // without a report.
    if (Keeps(text, keep)) return;
    int read = 0;
    if (!TryToInt(text, read)) return BadLine();
    value = check ? check(read) : read;
  }

  void Bool(bool& value) {
    int read = 0;
    if (!TryToInt(NextLine(), read)) return BadLine();
    // Any number other than 1 means off, so the "100" standing in for missing lines reads as
    // false.
    value = read == 1;
  }

  void BonusFlag(bool& value) {
    const std::string& text = NextLine();
    if (Keeps(text, Keep::kBlank)) return;
    // The text is compared untrimmed and anything but "1" switches the slot off without a report.
    value = text == "1";
  }

  void Factor(double& value) {
    const std::string& text = NextLine();
    if (!TryToReal(text, value)) {
      TellUser("Naprawiono błąd w linii:" + text + ".");
      value = kDefaultFrequency;
    }
  }

  template <class Step>
  void OnRead(Step step) {
    step();
  }

  void SetLineTextWhenMissing(std::string text) { last_ = std::move(text); }

 private:
  // The next line of the file; past its end, the text of the line before.
  const std::string& NextLine() {
    ++number_;
    inFile_ = next_ < lines_.size();
    // Copied into last_ because a short file repeats it. The reference returned is good until the
    // next call changes last_.
    if (inFile_) last_ = lines_[next_++];
    return last_;
  }

  static bool Keeps(const std::string& text, Keep keep) {
    if (keep == Keep::kEmpty) return text.empty();
    if (keep == Keep::kBlank) return TrimView(text).empty();
    return false;
  }

  // The setting keeps its value. Only lines of the file are reported, not the
  // repeats of a bad last line.
  void BadLine() {
    if (inFile_) ReportBadLine(file_, number_, "to nie jest liczba");
  }

  std::string file_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::string last_;
  int number_ = 0;
  bool inFile_ = false;
};

// The writing visitor. It ignores checks, Keep and reading steps, and appends one line per value
// call, which keeps its output in step with LineReader.
class LineWriter {
 public:
  void Int(int& value, IntCheck = nullptr, Keep = Keep::kNever) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    lines.emplace_back(buffer, end);
  }
  void Bool(bool& value) { lines.emplace_back(value ? "1" : "0"); }
  void BonusFlag(bool& value) { Bool(value); }
  void Factor(double& value) { lines.push_back(FormatFactor(value)); }
  template <class Step>
  void OnRead(Step) {}
  void SetLineTextWhenMissing(std::string_view) {}

  std::vector<std::string> lines;
};

}  // namespace

void LoadUserSettings(TUserSettings& settings) {
  settings = TUserSettings{};  // the defaults, with the bonus countdowns at 0 and slot 1
  constexpr std::string_view kDefaultsUsed = "Przyjęto ustawienia domyślne.";
  std::string path = UserBaseFileName(kUserSettingsSuffix);
  std::string bytes;
  ReadResult read = ReadDataFile(path, bytes, kDefaultsUsed);
  // Only a missing user file leads to the base's own file; an unreadable one ends with the
  // defaults. path is replaced as well, so that bad lines are reported under the file really read.
  if (read == ReadResult::Missing) {
    path = Paths.BaseDir + Paths.BaseCode + kUserSettingsSuffix;
    read = ReadDataFile(path, bytes, kDefaultsUsed);
  }
  if (read != ReadResult::Read) return;
  LineReader reader(path, SplitLines(bytes));
  VisitLines(reader, settings);
}

void LoadUserSettings() { LoadUserSettings(UserSettings); }

std::vector<std::string> UserSettingsLines(const TUserSettings& settings) {
  // The visitors share one signature that takes fields by non-const reference, so the const
  // settings have to be copied first.
  TUserSettings copy = settings;
  LineWriter writer;
  VisitLines(writer, copy);
  // A member of a local object is not moved on return by itself; without std::move the list would
  // be copied.
  return std::move(writer.lines);
}

bool SaveUserSettings(const TUserSettings& settings) {
  if (WordBase.CorrectionPanel) SaveCorrections();  // tells the user itself when it fails
  // Saving goes to the user's file even when the settings were loaded from the base's own file,
  // which is never written here.
  const std::string path = UserBaseFileName(kUserSettingsSuffix);
  AtomicFileWriter file(path);
  for (const std::string& line : UserSettingsLines(settings)) file.WriteLine(line);
  return SaveFileOrReport(path, file.Data());
}

bool SaveUserSettings() { return SaveUserSettings(UserSettings); }

}  // namespace zv
