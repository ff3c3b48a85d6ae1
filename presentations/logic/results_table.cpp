/*
 * Keeps a user's exercise results as a table in memory and a file on disk, and formats them as
 * text. LogInUser sets the user's directory, loads the file and fills a table that is still empty
 * with one record per offered exercise and mode. UpdateStatRecord changes a record in memory only,
 * so SaveStatFile must follow for the result to reach the file. The overloads with fewer
 * parameters use the shared PresentationResults and the file under Paths.UserDir, so they depend
 * on a login having set that directory.
 */
#include "presentations/logic/results_table.h"

#include <algorithm>
#include <limits>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_list.h"
#include "platform/file_paths.h"
#include "presentations/logic/presentation_data.h"

namespace zv {

TPresentationResults PresentationResults;
std::string CurrentExerciseKey;
int CurrentExerciseKind = 0;
int CurrentExerciseVariant = 0;

namespace {

// A text as its record field keeps it.
std::string Cut(std::string text, size_t field) {
  // One byte of the field is held back from the text: a field of 26 keeps 25 bytes. The field must
  // be at least 1, as 0 - 1 wraps to the largest size_t and nothing would be cut.
  if (text.size() > field - 1) text.resize(field - 1);
  return text;
}

// Keys shorter than four characters are fine here: substr gives what there is, which then equals
// none of the prefixes.
bool TakesEveryKind(std::string_view key) {
  const std::string folded = LowerAscii(key.substr(0, 4));
  return folded == "tek_" || folded == "zda_" || folded == "dia_";
}

}  // namespace

std::string PresentationResultFile(const TPresentationData& data) {
  return Paths.UserDir + data.StatFileName;
}

std::string PresentationResultFile() { return PresentationResultFile(Presentations); }

bool LoadStatFile(TPresentationResults& results, const std::string& file) {
  // The results its last save could not write would be lost.
  if (FileUnwritten(file)) return true;
  // Cleared before the read, so a missing and an unreadable file both leave an empty table, which
  // LogInUser answers by building a fresh one.
  results.ExerciseInfo.clear();
  std::string bytes;
  switch (ReadDataFile(file, bytes, "Wyniki ćwiczeń nie będą zapisywane.")) {
    case ReadResult::Missing: return true;
    case ReadResult::Unreadable: return false;
    case ReadResult::Read: break;
  }
  ExerciseInfoRecords read = ReadExerciseInfoRecords(bytes, kMaxPresentationResults);
  results.ExerciseInfo = std::move(read.records);
  // The count of whole records may exceed the limit given to the reader. With 1001 records in the
  // file, a save of the table's 1000 would drop the last one.
  if (read.wholeRecords > static_cast<size_t>(kMaxPresentationResults)) {
    KeepFileAsItIs(file, "plik wyników ma więcej rekordów, niż mieści tabela (" +
                             std::to_string(kMaxPresentationResults) +
                             "); zapis utraciłby pozostałe.");
  }
  // After 12 whole records the leftover bytes are reported as record 13.
  if (read.partialRecord) {
    // The table does not hold all of the file: the file stays as it is.
    ReportBadRecord(file, static_cast<int>(read.wholeRecords) + 1, "niepełny rekord na końcu pliku");
    KeepFileAsItIs(file, "plik wyników kończy się niepełnym rekordem; zapis utraciłby jego resztę.");
  }
  return true;
}

bool LoadStatFile() { return LoadStatFile(PresentationResults, PresentationResultFile()); }

bool SaveStatFile(const TPresentationResults& results, const std::string& file) {
  std::string bytes;
  bytes.reserve(results.ExerciseInfo.size() * kExerciseInfoRecordSize);
  for (const TExerciseInfo& info : results.ExerciseInfo) AppendExerciseInfoRecord(bytes, info);
  return SaveFileOrReport(file, bytes);
}

bool SaveStatFile() { return SaveStatFile(PresentationResults, PresentationResultFile()); }

void SaveUnwrittenStatFile() {
  if (FileUnwritten(PresentationResultFile())) SaveStatFile();
}

void BuildInitialStats(TPresentationResults& results, const TPresentationData& data,
                       DayNumber now) {
  results.ExerciseInfo.clear();
  auto add = [&](const std::string& key, const std::string& title, int kind, int level,
                 int group) {
    if (results.ExerciseInfoCount() >= kMaxPresentationResults) return;
    TExerciseInfo info;
    info.Key = Cut(key, kExerciseKeyField);
    info.Title = Cut(title, kExerciseTitleField);
    info.Kind = static_cast<std::uint8_t>(kind);
    info.Variant = 0;
    // Only the low byte fits the field: level 300 is kept as 44.
    info.Level = static_cast<std::uint8_t>(level & 0xFF);
    info.Date = now;
    info.Group = Cut(GroupCodeOf(data, group), kExerciseGroupField);
    results.ExerciseInfo.push_back(std::move(info));
  };
  // The position of the mode flag gives the kind: position 1 makes 60 and position 4 makes 63. An
  // entry with two flags on gets two records that share a key and differ in Kind.
  for (const TPresentationEntry& p : data.PresentationList)
    for (int position = 1; position <= 4; ++position)
      if (ModeFlagOn(p.Modes, position))
        add(kPresentationKeyPrefix + p.Name, p.Title, kPresentationShowKind - 1 + position, p.Level,
            p.Group);
  for (const TCrosswordEntry& c : data.CrosswordList)
    add(kCrosswordKeyPrefix + c.Name, c.Title, kCrosswordKind, c.Level, c.Group);
  for (const TWordSearchEntry& w : data.WordSearchList)
    add(kWordSearchKeyPrefix + w.Name, w.Title, kWordSearchKind, w.Level, w.Group);
}

bool UpdateStatRecord(TPresentationResults& results, int percent, std::string_view key, int kind,
                      int variant, std::uint8_t done, DayNumber now) {
  const std::string folded = LowerAscii(key);
  auto& r = results.ExerciseInfo;
  // Searched from the end, so of several matching records the last one in the table is updated and
  // the others keep their old result.
  for (auto it = r.rbegin(); it != r.rend(); ++it) {
    if (it->Kind != kind || it->Variant != variant || LowerAscii(it->Key) != folded) continue;
    it->Date = now;
    it->Percent = static_cast<std::uint8_t>(std::clamp(percent, 0, 100));
    it->Done = done;
    // The count stops at the largest 32-bit value, since one more would overflow a signed integer.
    if (it->TimesDone < std::numeric_limits<std::int32_t>::max()) ++it->TimesDone;
    return true;
  }
  return false;
}

bool UpdateStatRecord(int percent, std::string_view key, int kind, int variant,
                      std::uint8_t done) {
  return UpdateStatRecord(PresentationResults, percent, key, kind, variant, done, Now());
}

std::string FormatExerciseResults(const TPresentationResults& results, std::string_view key,
                                  int kind, int courseLanguage) {
  const std::string folded = LowerAscii(key);
  const bool everyKind = TakesEveryKind(key);
  std::string text;
  for (const TExerciseInfo& info : results.ExerciseInfo) {
    if (LowerAscii(info.Key) != folded || (!everyKind && info.Kind != kind)) continue;
    text += PrezExerciseTypeName(info.Kind, courseLanguage);
    if (info.TimesDone > 0) {
      text += ", " + DateToText(info.Date) + ", " + std::to_string(info.Percent) + "%, (" +
              std::to_string(info.TimesDone) + ") ";
      // For 3 recorded results, the last one 80 percent and not completed, the line ends in "80%,
      // (3) , !".
      if (info.Done != 1) text += ", !";
    }
    text += '\r';
  }
  return text;
}

std::string FormatExerciseResults(std::string_view key, int kind) {
  return FormatExerciseResults(PresentationResults, key, kind, Presentations.CourseLanguage);
}

LoginOutcome LogInUser(TPresentationResults& results, const TPresentationData& data,
                       std::string_view userName, int userNumber, DayNumber now) {
  LoginOutcome outcome;
  const std::string dir = UserDirectoryOf(userNumber);
  // Made before Paths is changed, so a failure leaves the previous user name and directory in
  // place.
  if (!MakeDirectories(dir)) {
    TellUser("Nie można utworzyć katalogu użytkownika " + DisplayPath(dir) +
             ". Wyniki nie mogłyby zostać zapisane.");
    return outcome;
  }
  Paths.UserName = Trim(userName);
  Paths.UserDir = dir;
  outcome.loggedIn = true;
  const std::string file = PresentationResultFile(data);
  // The return value is not needed: after a failed read the table is empty and is built afresh
  // below. The save of that table is then refused, which the caller sees in tableSaved.
  LoadStatFile(results, file);
  if (results.ExerciseInfo.empty()) {
    BuildInitialStats(results, data, now);
    outcome.freshTable = true;
    outcome.tableSaved = SaveStatFile(results, file);
  }
  return outcome;
}

}  // namespace zv
