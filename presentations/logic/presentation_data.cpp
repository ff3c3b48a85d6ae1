/*
 * Finds out which course language is installed, loads five text lists from the program directory
 * into a TPresentationData, and answers lookups over them. InitPresentationPaths has to run first:
 * it sets Paths.ProgramDir and the course language, and the group list's file name is built from
 * that language. The loaders share LoadList, which does the reading, counting and error reporting,
 * while a lambda from each loader turns one line into an entry. Words are then found through
 * WordIndex, presentations and word searches by a scan from the end, so a later duplicate beats an
 * earlier one. Overloads without a data argument work on the global Presentations.
 */
#include "presentations/logic/presentation_data.h"

#include "core/logic/accent_keys.h"
#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

// Static storage matters here: InitPresentationPaths hands out the address of CourseLanguage,
// which has to stay valid while the program runs.
TPresentationData Presentations;

namespace {

// Walks the "="-separated fields of a line from the left.
class FieldCursor {
 public:
  // Holds a view and copies nothing, so the line's bytes must outlive the cursor.
  explicit FieldCursor(std::string_view line) : rest_(line) {}
  // The text up to the next "="; false (and nothing taken) when there is none.
  bool Next(std::string_view& field) {
    // On "2=1=abc" the first call gives "2" and leaves "1=abc", the second gives "1" and leaves
    // "abc". A third call fails, and "abc" can be had only from Rest().
    const size_t eq = rest_.find('=');
    if (eq == std::string_view::npos) return false;
    field = rest_.substr(0, eq);
    // The extra 1 drops the "=" itself. When it was the last character, the rest becomes empty and
    // the next call returns false.
    rest_.remove_prefix(eq + 1);
    return true;
  }
  // The text after the last "=" taken.
  std::string_view Rest() const { return rest_; }

 private:
  // Shrinks from the left with each field taken. Within LoadList it points into the file's bytes,
  // so the parsers copy what they keep into the entry.
  std::string_view rest_;
};

constexpr const char* kTooFewFields = "za mało pól rozdzielonych znakiem \"=\"";
constexpr const char* kBadNumber = "numer grupy lub poziomu nie jest liczbą";
constexpr const char* kBadCrosswordNumber = "trzecie lub czwarte pole nie jest liczbą";

// Reads the lines of a list file into the table: parse gives nullptr for an
// entry it filled, or the reason why the line is no entry. Blank lines are
// skipped unless keepBlank.
template <class Entry, class Parse>
void LoadList(std::vector<Entry>& table, size_t capacity, const std::string& file, bool keepBlank,
              Parse parse) {
  // Emptied before the file is looked at, so a failed reload leaves an empty table and not the
  // entries of the previous load.
  table.clear();
  std::string bytes;
  // The name is empty when GroupListFile has no course language to build it from.
  if (file.empty() || ReadDataFile(file, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes);
  std::string_view line;
  for (int number = 1; table.size() < capacity && lines.Next(line); ++number) {
    if (!keepBlank && TrimView(line).empty()) continue;
    // A new entry for each line, so fields filled before a line was rejected can't show up in the
    // next one.
    Entry entry;
    if (const char* reason = parse(line, entry)) {
      // A rejected line takes no place in the table and doesn't count towards the capacity.
      ReportBadLine(file, number, reason);
      continue;
    }
    // Entries keep the order of the file; group numbers and the rule that the last duplicate wins
    // both depend on it.
    table.push_back(std::move(entry));
  }
}

}  // namespace

// ---- Start-up ---------------------------------------------------------------

PresentationProfileResult ReadPresentationProfile(TPresentationData& data,
                                                  const std::string& programDir) {
  // Both results are reset before the first return, so a failed read can't leave the language of
  // an earlier one behind.
  data.CourseLanguage = 0;
  data.StatFileName.clear();
  // The names are appended directly, so programDir must already end in a separator.
  if (!FileExists(programDir + kPresentationIniFile)) return PresentationProfileResult::NoIniFile;
  std::string bytes;
  if (ReadDataFile(programDir + kPresentationProfileFile, bytes) != ReadResult::Read)
    return PresentationProfileResult::UnknownLanguage;
  LineCursor lines(bytes);
  std::string_view first;
  // An empty file has no first line; the empty view then fails the length test below and ends as
  // UnknownLanguage.
  if (!lines.Next(first)) first = std::string_view();
  const std::string profile = LowerAscii(TrimView(first));
  int language = 0;
  // Guards profile[1]. A first line " PH " becomes "ph", whose second character 'h' gives language
  // 1; the first character is not looked at.
  if (profile.size() >= 2) {
    switch (profile[1]) {
      case 'h': language = 1; break;
      case 'k': language = 2; break;
      case 'f': language = 3; break;
      default: break;
    }
  }
  if (language == 0) return PresentationProfileResult::UnknownLanguage;
  data.CourseLanguage = language;
  data.StatFileName = StatFileName(language);
  return PresentationProfileResult::Read;
}

PresentationStartOutcome InitPresentationPaths(const std::string& programDir) {
  PresentationStartOutcome outcome;
  SetCourseLanguageSource(&Presentations.CourseLanguage);  // the accent keys follow the course
  // Must come before the profile is read, because that uses Paths.ProgramDir, which is set here.
  // The profile is tried even when directoryMade is false.
  outcome.directoryMade = EnterProgramDirectory(programDir);
  outcome.profile = ReadPresentationProfile(Presentations, Paths.ProgramDir);
  return outcome;
}

std::string PresentationDataDir() { return Paths.ProgramDir; }

// Checks the range itself, so the overload taking a number is called only with 1, 2 or 3.
std::string LanguageLetter(const TPresentationData& data) {
  if (data.CourseLanguage < 1 || data.CourseLanguage > 3) return std::string();
  return LanguageLetter(data.CourseLanguage);
}

std::string StatFileName(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return "zqw1_50_prez";
    case 2: return "zxw1_50_prez";
    case 3: return "zyw1_50_prez";
    default: return std::string();
  }
}

// ---- The lists --------------------------------------------------------------

std::string GroupListFile(const TPresentationData& data, const std::string& programDir) {
  const std::string letter = LanguageLetter(data);
  // An empty name makes LoadList stop after clearing the table, so without a course language there
  // are no groups.
  if (letter.empty()) return std::string();
  return programDir + "gr" + letter + "_prez.txt";
}

void LoadGroupList(TPresentationData& data, const std::string& programDir) {
  // A group's number is the position of its line: every line is a group.
  LoadList(data.GroupList, kMaxPresentationGroups, GroupListFile(data, programDir), true,
           [](std::string_view line, TPresentationGroup& group) -> const char* {
             group.GroupName = FieldOf(line, 4);
             group.GroupCode = FieldOf(line, 5);
             return nullptr;
           });
}

void LoadPresentationWords(TPresentationData& data, const std::string& programDir) {
  LoadList(data.PresentationWords, kMaxPresentationWords, programDir + kPresentationWordsFile,
           false, [](std::string_view raw, TPresentationWord& word) -> const char* {
             // Trimmed before the blanks are counted, otherwise leading blanks would be taken as
             // the first separators.
             const std::string_view line = TrimView(raw);
             // In "7 100012 0 Haus=dom" the blanks are at 1, 8 and 10: Key is the six characters
             // from position 2, and the text starts at 11. Each later search runs only if the one
             // before succeeded, since npos + 1 wraps to 0 and would search from the start again.
             const size_t b1 = line.find(' ');
             const size_t b2 = b1 == std::string_view::npos ? b1 : line.find(' ', b1 + 1);
             const size_t b3 = b2 == std::string_view::npos ? b2 : line.find(' ', b2 + 1);
             if (b2 != std::string_view::npos) word.Key = Trim(line.substr(b1 + 1, b2 - b1 - 1));
             // A line with fewer than three blanks is still stored as a word, with the remaining
             // fields empty.
             if (b3 == std::string_view::npos) return nullptr;
             // The foreign text and the fields after it.
             const std::string_view rest = line.substr(b3 + 1);
             // Without any "=", find gives npos and substr takes the whole rest as the text.
             word.Text = Trim(rest.substr(0, rest.find('=')));
             word.Translation = Trim(FieldView(rest, 2));
             word.Wave = Trim(FieldView(rest, 6));
             return nullptr;
           });
  // The index holds positions in the table just replaced, so it has to be rebuilt after the load,
  // also when the table came out empty.
  IndexPresentationWords(data);
}

void LoadPresentationList(TPresentationData& data, const std::string& programDir) {
  LoadList(data.PresentationList, kMaxPresentations, programDir + kPresentationListFile, false,
           [](std::string_view line, TPresentationEntry& entry) -> const char* {
             FieldCursor f(line);
             std::string_view group, level, name, modes;
             // The calls run from left to right and stop at the first failure, so four "=" are
             // required. "1=2=Zoo=TTFT=A=B" gives group 1, level 2, name "zoo", modes "TTFT" and
             // title "A=B".
             if (!f.Next(group) || !f.Next(level) || !f.Next(name) || !f.Next(modes))
               return kTooFewFields;
             if (!TryToInt(group, entry.Group) || !TryToInt(level, entry.Level)) return kBadNumber;
             // FindPresentation compares exactly, so its callers must pass the name in small
             // letters.
             entry.Name = LowerAscii(TrimView(name));
             entry.Modes = Trim(modes);
             entry.Title = Trim(f.Rest());
             return nullptr;
           });
}

void LoadCrosswordList(TPresentationData& data, const std::string& programDir) {
  LoadList(data.CrosswordList, kMaxCrosswords, programDir + kCrosswordListFile, false,
           [](std::string_view line, TCrosswordEntry& entry) -> const char* {
             FieldCursor f(line);
             std::string_view group, level, v3, v4, name, title;
             if (!f.Next(group) || !f.Next(level) || !f.Next(v3) || !f.Next(v4) || !f.Next(name))
               return kTooFewFields;
             if (!TryToInt(group, entry.Group) || !TryToInt(level, entry.Level)) return kBadNumber;
             if (!TryToInt(v3, entry.Value3) || !TryToInt(v4, entry.Value4))
               return kBadCrosswordNumber;
             // A failed Next leaves title untouched and the cursor in place, so Rest() is then
             // everything after the fifth "=".
             if (!f.Next(title)) title = f.Rest();
             entry.Name = Trim(name);
             entry.Title = Trim(title);
             return nullptr;
           });
}

void LoadWordSearchList(TPresentationData& data, const std::string& programDir) {
  LoadList(data.WordSearchList, kMaxWordSearches, programDir + kWordSearchListFile, false,
           [](std::string_view line, TWordSearchEntry& entry) -> const char* {
             FieldCursor f(line);
             std::string_view group, level, name, title;
             if (!f.Next(group) || !f.Next(level) || !f.Next(name) || !f.Next(title))
               return kTooFewFields;
             if (!TryToInt(group, entry.Group) || !TryToInt(level, entry.Level)) return kBadNumber;
             // Letter case is kept, unlike in the presentation list, so FindWordSearch needs the
             // name as the file spells it.
             entry.Name = Trim(name);
             entry.Title = Trim(title);
             entry.Topic = Trim(f.Rest());
             return nullptr;
           });
}

// Only the group list depends on data.CourseLanguage, so the profile must have been read before
// this call.
void LoadPresentationLists(TPresentationData& data, const std::string& programDir) {
  LoadGroupList(data, programDir);
  LoadPresentationWords(data, programDir);
  LoadPresentationList(data, programDir);
  LoadCrosswordList(data, programDir);
  LoadWordSearchList(data, programDir);
}

void LoadPresentationLists() { LoadPresentationLists(Presentations, Paths.ProgramDir); }

void IndexPresentationWords(TPresentationData& data) {
  // Old keys have to go first, as they may point at words that are no longer in the table.
  data.WordIndex.clear();
  data.WordIndex.reserve(data.PresentationWords.size());
  for (size_t i = 0; i < data.PresentationWords.size(); ++i)
    data.WordIndex[data.PresentationWords[i].Key] = i;  // the last one wins
}

const TPresentationWord* FindPresentationWord(const TPresentationData& data,
                                              std::string_view key) {
  const auto it = data.WordIndex.find(Trim(key));
  // The range test covers a table that was shortened without rebuilding the index. The pointer
  // returned is valid only until PresentationWords changes.
  if (it == data.WordIndex.end() || it->second >= data.PresentationWords.size()) return nullptr;
  return &data.PresentationWords[it->second];
}

const TPresentationEntry* FindPresentation(const TPresentationData& data, std::string_view name) {
  // Searching backwards returns the last duplicate, the same rule WordIndex follows for words. The
  // pointer returned dies with the next reload of the list.
  for (auto it = data.PresentationList.rbegin(); it != data.PresentationList.rend(); ++it)
    if (it->Name == name) return &*it;
  return nullptr;
}

const TWordSearchEntry* FindWordSearch(const TPresentationData& data, std::string_view name) {
  for (auto it = data.WordSearchList.rbegin(); it != data.WordSearchList.rend(); ++it)
    if (it->Name == name) return &*it;
  return nullptr;
}

bool ModeFlagOn(std::string_view modes, int position) {
  // Testing for 1 or more first keeps zero and negative positions out of the cast to an unsigned
  // type. With "TFT", position 1 is on, 2 is off, and 4 is off because it lies past the end.
  return position >= 1 && static_cast<size_t>(position) <= modes.size() &&
         modes[static_cast<size_t>(position) - 1] == 'T';
}

std::string GroupCodeOf(const TPresentationData& data, int group) {
  // With three groups, 3 reads index 2, while 0 and 4 both give an empty code.
  if (group < 1 || static_cast<size_t>(group) > data.GroupList.size()) return std::string();
  return data.GroupList[static_cast<size_t>(group) - 1].GroupCode;
}

std::string WordSearchTopicHeading(const TPresentationData& data, std::string_view name) {
  const TWordSearchEntry* entry = FindWordSearch(data, name);
  if (!entry) return std::string();
  // The literal is in Windows-1250, like the Topic bytes taken from the file, so the two can be
  // joined without conversion.
  return "Zaznacz s\xB3owa z grupy tematycznej: " + entry->Topic;
}

std::string WordSearchTopicHeading(std::string_view name) {
  return WordSearchTopicHeading(Presentations, name);
}

std::string PrezExerciseTypeName(int kind) {
  return PrezExerciseTypeName(kind, Presentations.CourseLanguage);
}

std::string PrezExerciseTypeName(int kind, int courseLanguage) {
  // Windows-1250; a literal is split where a letter would extend an escape.
  switch (kind) {
    case 1: return "Rozpoznawanie ze s\xB3uchu";
    case 2: return "Rozumienie tekstu";
    case 3: return "Rozumienie ze s\xB3uchu";
    case 4: return "Wyb\xF3r t\xB3umaczenia";
    case 5: return "Dyktando";
    case 6: return "Wpisywanie tlumaczenia";
    case 7: return "Wyb\xF3r rodzajnika";
    case 8: return "Wpisywanie l.mnogiej";
    case 9: return "\xC6wiczenie wymowy";
    case 10: return "Zdania - wyb\xF3r";
    case 11: return "Zdania - rozumienie";
    case 12: return "Zdania - wpisywanie";
    case 13: {
      // Language 2 gives "(n->p)"; a language outside 1 to 3 leaves the letter out and gives
      // "(->p)".
      const std::string letter = courseLanguage >= 1 && courseLanguage <= 3
                                     ? LanguageLetter(courseLanguage) : std::string();
      return "Zdania - t\xB3umaczenie (" + letter + "->p)";
    }
    case 14: {
      const std::string letter = courseLanguage >= 1 && courseLanguage <= 3
                                     ? LanguageLetter(courseLanguage) : std::string();
      return "Zdania - t\xB3umaczenie (p->" + letter + ")";
    }
    // Split because "a" and "d" are hexadecimal digits and would be read as part of the escape.
    case 15: return "Zdania - uk\xB3" "adanka";
    case 30: return "Tabela - uzupe\xB3nianie";
    case 31: return "Tekst - uzupe\xB3nianie";
    case 32: return "Kojarzenie w pary";
    case 34: return "Prawda czy fa\xB3sz";
    case 40: return "Wyb\xF3r odpowiedzi";
    case 41: return "Prawda czy fa\xB3sz?";
    case 42: return "Uzupe\xB3nianie tabeli";
    case 43: return "Teksty - dopasowywanie";
    case 44: return "Uzupe\xB3nianie tekstu";
    case 45: return "Dopasowywanie";
    case 46: return "Ustalanie kolejno\x9C" "ci";
    case 50: return "Uk\xB3" "adanka";
    case 51: return "Dyktando";
    case 60: return "Prezentacja";
    case 61: return "Prezentacja - rozpoznawanie";
    case 62: return "Prezentacja - dopasowywanie";
    case 63: return "Prezentacja - wpisywanie";
    case 66: return "Krzy\xBF\xF3wka";
    case 70: return "Dialog";
    case 71: return "Dialog - nagrywanie";
    case 72: return "Dialog - t\xB3umaczenie";
    case 73: return "Dialog - rozumienie";
    case 74: return "Dialog - dopasowywanie";
    case 80: return "Znajd\x9F s\xB3owa";
    // The number follows without a blank: kind 33 gives "CW numer33".
    default: return "CW numer" + std::to_string(kind);
  }
}

}  // namespace zv
