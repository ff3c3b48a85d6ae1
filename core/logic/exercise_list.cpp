#include "core/logic/exercise_list.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

int ExerciseCount = 0;
std::array<int, kMaxExerciseItems + 1> ExerciseIds{};
std::array<int, kMaxExerciseItems + 1> ExerciseWords{};
bool NewMaterialPractice = false;
bool ExerciseResolved = false;
bool LearnIncludeSentences = false;
int LessonType = 0;

namespace {

// Ids from this one on are the user's entries, which have no linked sentences.
constexpr int kFirstUserId = 60000;

// One item: a separator and the Id in 5 digits.
constexpr size_t kItemWidth = 6;

// The code of an exercise line (field 2), trimmed, A-Z case folded.
std::string LineKey(std::string_view line) { return LowerAscii(TrimView(FieldView(line, 2))); }

// The serial of a user exercise's key: the number after its last "-" (the
// serial grows past four digits after 9999), or for a key without one the
// number in its last four characters. False when that is no number.
bool SerialOf(std::string_view key, int& serial) {
  const size_t dash = key.rfind('-');
  const std::string_view digits = dash != std::string_view::npos ? key.substr(dash + 1)
                                  : key.size() > 4              ? key.substr(key.size() - 4)
                                                                : key;
  return !digits.empty() && TryToInt(digits, serial);
}

}  // namespace

std::string ExerciseTypeName(int type) {
  switch (type) {
    case 1: return "Rozpoznawanie ze s\xB3uchu";
    case 2: return "Rozumienie tekstu";
    case 3: return "Rozumienie ze s\xB3uchu";
    case 4: return "Wyb\xF3r t\xB3umaczenia";
    case 5: return "Dyktando";
    case 6: return "Wpisywanie t\xB3umaczenia";
    case 7: return "Wyb\xF3r rodzajnika";
    case 8: return "Wpisywanie l.mnogiej";
    case 9: return "\xC6wiczenie wymowy";
    case 10: return "Wyb\xF3r";
    case 11: return "T\xB3umaczenie zwrotu";
    case 12: return "Uzupe\xB3nianie luk";
    case 13: return "T\xB3umaczenie (->pl)";
    case 14: return "T\xB3umaczenie (pl->)";
    case 15: return "Rozumienie ze s\xB3uchu";
    case 16: return "Samoocena";
    case 17: return "Tryb QA";
    case 18: return "Samoocena (zdania)";
    case kWordExerciseKind: return "S\xB3\xF3wka - \xE6wiczenia";
    case kSentenceExerciseKind: return "Zdania - \xE6wiczenia";
    case kUserExerciseKind: return "\xC6wiczenie u\xBFytkownika";
    default: return std::string();
  }
}

std::string BuiltInExerciseFile() {
  const std::string letter = LanguageLetter(BaseParams.CourseLanguage);
  if (letter.empty()) return std::string();
  return Paths.BaseDir + "cw" + letter + "_s.txt";
}

std::string UserExerciseFile() {
  const std::string letter = LanguageLetter(BaseParams.CourseLanguage);
  return Paths.BaseDir + (letter.empty() ? std::string("cw_su.txt") : "cw" + letter + "_su.txt");
}

std::string HandoverWordListFile() { return UserBaseFileName("slow.txt"); }

void LoadExercise(std::string_view code) {
  LessonType = 0;
  ExerciseCount = 0;
  const std::string file =
      !code.empty() && code.front() == '2' ? UserExerciseFile() : BuiltInExerciseFile();
  std::string bytes;
  if (file.empty() || ReadDataFile(file, bytes) != ReadResult::Read) return;
  const std::string wanted = LowerAscii(TrimView(code));
  LineCursor lines(bytes);
  std::string_view line;
  int number = 0;
  while (lines.Next(line)) {
    ++number;
    if (LineKey(line) == wanted) break;
    line = std::string_view();
  }
  if (line.empty()) return;

  // The items start at the third "=" of the line.
  size_t at = line.find('=');
  for (int i = 0; i < 2 && at != std::string_view::npos; ++i) at = line.find('=', at + 1);
  if (at == std::string_view::npos) return;
  std::string_view items = line.substr(at);
  int count = 0;
  while (!items.empty() && count < kMaxExerciseItems) {
    const std::string_view digits = TrimView(items.substr(1, kItemWidth - 1));
    items.remove_prefix(std::min(items.size(), kItemWidth));
    if (digits.empty()) continue;  // blanks or a separator at the end of the line
    int id = 0;
    if (!TryToInt(digits, id)) {
      ReportBadLine(file, number, "kod słówka nie jest liczbą");
      return;  // the list stays empty
    }
    ExerciseIds[static_cast<size_t>(++count)] = id;
  }
  ExerciseCount = count;
}

bool SaveUserExercise(std::string_view name, std::string_view code, int mode) {
  if (mode != 1 && mode != 2) return false;
  if (mode == 1 && ExerciseCount == 0) {
    TellUser("Brak słówek do zapisu ćwiczenia!");
    return false;
  }
  const std::string file = UserExerciseFile();
  const std::string removed = LowerAscii(TrimView(code));
  AtomicFileWriter out(file);
  int highest = 0;
  std::string bytes;
  std::string error;
  switch (ReadWholeFile(file, bytes, &error)) {
    case ReadStatus::Failed:
      ReportSaveFailure(file, "nie dało się odczytać pliku ćwiczeń (" + error + ").");
      return false;
    case ReadStatus::Missing:
      if (mode != 1) return true;  // nothing to delete
      break;
    case ReadStatus::Read: {
      LineCursor lines(bytes);
      std::string_view line;
      while (lines.Next(line)) {
        const std::string key = LineKey(line);
        int serial = 0;
        // The largest serial there is leaves none after it: it is not counted.
        if (SerialOf(key, serial) && serial < INT_MAX) highest = std::max(highest, serial);
        if (mode == 2 && key == removed) continue;
        out.WriteLine(line);
      }
      break;
    }
  }
  if (mode == 1) {
    std::string entry = "9=" + std::string(code) + "-" + ZeroPad(4, highest + 1) + "=" +
                        SwapSeparators(name, 1);
    for (int i = 1; i <= ExerciseCount; ++i) {
      const int id = ExerciseIds[static_cast<size_t>(i)];
      if (id < 0 || id > 99999) continue;
      entry += "=" + ZeroPad(5, id);
    }
    out.WriteLine(entry);
  }
  if (!out.Commit(&error)) {
    TellUser("Nie zmieniłem nazwy pliku: " + DisplayPath(file) + " (" + error + ").");
    return false;
  }
  return true;
}

void LoadIdListFile(const std::string& path) {
  LessonType = 0;
  ExerciseCount = 0;
  std::string bytes;
  if (ReadDataFile(path, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes);
  std::string_view line;
  int number = 0;
  while (number < 10 && lines.Next(line)) ++number;
  while (ExerciseCount < kMaxExerciseItems && lines.Next(line)) {
    ++number;
    int id = 0;
    if (!TryToInt(line, id)) {
      ReportBadLine(path, number, "kod słówka nie jest liczbą");
      continue;
    }
    if (id <= 0) continue;
    const auto first = ExerciseIds.begin() + 1;
    const auto end = first + ExerciseCount;
    if (std::find(first, end, id) != end) continue;
    ExerciseIds[static_cast<size_t>(++ExerciseCount)] = id;
  }
}

namespace {

// The to-Ids of the links of the listed Ids below 60000: list order, and for
// each Id the links in file order; at most 300, a further one taking the place
// of the last. One pass over the links finds the links of every listed Id.
std::vector<int> LinkedIds() {
  std::unordered_map<int, std::vector<int>> linksOf;
  for (int i = 1; i <= ExerciseCount; ++i) {
    const int id = ExerciseIds[static_cast<size_t>(i)];
    if (id < kFirstUserId) linksOf.try_emplace(id);
  }
  std::vector<int> collected;
  if (linksOf.empty()) return collected;
  const int linkCount = std::min(Links.LinkCount, static_cast<int>(Links.LinkFrom.size()) - 1);
  for (int k = 1; k <= linkCount; ++k) {
    auto it = linksOf.find(Links.LinkFrom[static_cast<size_t>(k)]);
    if (it != linksOf.end()) it->second.push_back(Links.LinkTo[static_cast<size_t>(k)]);
  }
  for (int i = 1; i <= ExerciseCount; ++i) {
    const int id = ExerciseIds[static_cast<size_t>(i)];
    if (id >= kFirstUserId) continue;
    for (const int to : linksOf[id]) {
      if (collected.size() < static_cast<size_t>(kMaxExerciseItems)) collected.push_back(to);
      else collected.back() = to;
    }
  }
  return collected;
}

}  // namespace

void ResolveExercise() {
  const std::vector<int> linked = LinkedIds();
  const int learnMode = UserSettings.LearnMode;
  const bool addSentences = (LearnIncludeSentences && (learnMode == 0 || learnMode == 1)) ||
                            (UserSettings.ProposeSentenceExercises && learnMode == 2);
  if (!linked.empty() && addSentences) {
    for (const int id : linked) {
      const auto first = ExerciseIds.begin() + 1;
      const auto end = first + ExerciseCount;
      if (std::find(first, end, id) != end) continue;
      if (ExerciseCount < kMaxExerciseItems) ++ExerciseCount;
      ExerciseIds[static_cast<size_t>(ExerciseCount)] = id;
    }
  }

  for (int i = 1; i <= ExerciseCount; ++i) {
    const int id = ExerciseIds[static_cast<size_t>(i)];
    // Id 0 marks a deleted entry, never a listed one.
    const int slot = id > 0 ? IndexOfId(id) : -1;
    ExerciseWords[static_cast<size_t>(i)] = slot > 0 ? slot : 0;
  }

  // Dropping the unresolved entries: a gap takes the last entry of the list.
  auto& words = ExerciseWords;
  int n = ExerciseCount;
  int j = 1;
  while (j < n) {
    if (words[static_cast<size_t>(j)] != 0) {
      ++j;
      continue;
    }
    if (words[static_cast<size_t>(n)] != 0) {
      words[static_cast<size_t>(j)] = words[static_cast<size_t>(n)];
      words[static_cast<size_t>(n)] = 0;
    }
    --n;
  }
  if (n > 0 && words[static_cast<size_t>(n)] == 0) --n;
  ExerciseCount = n;

  NewMaterialPractice = true;
  ExerciseResolved = true;
}

}  // namespace zv
