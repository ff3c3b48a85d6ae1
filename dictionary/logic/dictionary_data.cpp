/*
 * Sets up the dictionary's paths and profile, then parses its word, sentence and comment files
 * into the shared word table. InitDictionaryPaths comes first: the course language it reads
 * decides the trainer base, the add-to-learning flags and the file names LoadDictionaryBases
 * opens. Words and sentences share one parser and are appended one after the other; comments come
 * last, as they are attached by Id. Paths, Dictionary and the word table are shared state, with
 * Dictionary's own per-slot data running parallel to the table.
 */
#include "dictionary/logic/dictionary_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/logic/accent_keys.h"
#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TDictionaryData Dictionary;

// One element more than the capacity, because slots count from 1. WordBase here is the member
// vector of trainer base numbers, not the shared word table of the same name.
TDictionaryData::TDictionaryData() : WordBase(kDictionaryCapacity + 1, 0) {}

int ForeignCodePage(int courseLanguage) {
  switch (courseLanguage) {
    case 3:
    case 4:
    case 5: return 1252;
    case 6: return 1251;
    default: return 1250;
  }
}

std::string TrainerBaseCode(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return "eng_34";
    case 2: return "niem_1234";
    case 6: return "ros5";
    default: return {};
  }
}

DictionaryFiles DictionaryFilesOf(int courseLanguage) {
  switch (courseLanguage) {
    case 1: return {"sba_s.txt", "zda.txt"};
    case 2: return {"sbn_s.txt", "zdn.txt"};
    case 3: return {"sbf_s.txt", "zdf.txt"};
    case 6: return {"sbr.txt", "zdr.txt"};
    default: return {"sba.txt", "zda.txt"};
  }
}

namespace {

// An empty directory stays empty; a lone backslash would turn it into the root of the current
// drive.
void EnsureBackslash(std::string& dir) {
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
}

bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
  std::string bytes;
  if (ReadDataFile(file, bytes) != ReadResult::Read) return false;
  lines = SplitLines(bytes);
  return true;
}

// A number line of a configuration file; one that is no number is told once
// per file and read as 0.
int NumberLine(const std::string& file, int lineNumber, const std::string& text) {
  int value = 0;
  if (!TryToInt(text, value)) {
    ReportBadLine(file, lineNumber, "to nie jest liczba, przyjęto 0");
    return 0;
  }
  return value;
}

// The recordings root until the base parameters give one: the drive of the
// installation file, which is where the recordings medium is found.
void SoundDirFromDrive() {
  Paths.SoundDir = Paths.CdDrive;
  EnsureBackslash(Paths.SoundDir);
}

}  // namespace

void ReadCourseProfile(TDictionaryData& d) {
  // The trainer's reading of the file: the lines the dictionary uses come out
  // the same, and so does the recordings root (Paths.SoundDir).
  if (!LoadBaseParameters()) return;
  // These replace the subtitle and caption that the profile gave. When the base parameters do not
  // load, the profile's texts stay.
  d.DictionarySubtitle = BaseParams.BaseSubtitle;
  d.DictionaryCaption = BaseParams.DictionaryCaption;
  d.RecordingsCdDir = Trim(BaseParams.RecordingsCdDir);
  d.AddCdDriveLetter = BaseParams.AddCdDriveLetter;
}

bool ReadDictionaryProfile(TDictionaryData& d) {
  const std::string file = Paths.ProgramDir + kDictionaryProfileFile;
  std::vector<std::string> lines;
  const bool found = ReadLines(file, lines);
  // Stays 0 when the profile is missing; the base code below is then empty and the function
  // returns early, with both add flags off.
  d.CourseLanguage = 0;
  if (found) {
    RepeatingLineReader r(std::move(lines));
    d.DictionaryTitle = r.Next();
    d.CourseLanguage = NumberLine(file, 2, r.Next());
    // A line that is 0 or no number means English, so 0 is left to mean a missing profile.
    if (d.CourseLanguage == 0) d.CourseLanguage = 1;
    d.ProfileFlag3 = Trim(r.Next()) == "1";
    d.DictionarySubtitle = Trim(r.Next());
    r.Next();
    d.ProfileFlag6 = Trim(r.Next()) == "1";
    r.Next();
    d.DictionaryCaption = Trim(r.Next());
  }

  // Cleared ahead of the early returns, so a second reading cannot keep the flags of an earlier
  // language.
  d.CanAddBase1 = false;
  d.CanAddBase2 = false;
  Paths.BaseCode = TrainerBaseCode(d.CourseLanguage);
  Paths.BaseDir.clear();
  if (Paths.BaseCode.empty()) return found;
  // The closing "/" is needed, since file names are appended to BaseDir without a separator.
  Paths.BaseDir = Paths.ProgramDir + "db/" + Paths.BaseCode + "/";
  if (!FileExists(Paths.BaseDir + kBaseParametersFile)) return found;
  switch (d.CourseLanguage) {
    case 1:
      // The trainer reads English base 1 from "b_sba_50.txt"; it has no file
      // for a base 2 ("b_sb_50ss.txt" is not read), so base 2 is not offered.
      d.CanAddBase1 = FileExists(Paths.BaseDir + "b_sba_50.txt");
      break;
    case 2: d.CanAddBase2 = FileExists(Paths.BaseDir + "b_sbn_50.txt"); break;
    // No word file is looked for here; the base parameter file found above is enough.
    case 6: d.CanAddBase2 = true; break;
    default: break;
  }
  ReadCourseProfile(d);
  return found;
}

DictionaryStartOutcome InitDictionaryPaths(const std::string& programDir) {
  DictionaryStartOutcome outcome;
  Dictionary.DictionaryMode = true;
  const ProgramPathsOutcome paths = InitProgramPaths(programDir);
  outcome.directoryMade = paths.directoryMade;
  outcome.installFileFound = paths.installFileFound;
  // profileFound is still true on this return, so installFileFound has to be looked at first.
  if (!outcome.installFileFound) return outcome;
  SoundDirFromDrive();
  outcome.profileFound = ReadDictionaryProfile(Dictionary);
  // The profile's language, not the base parameters' that it reads too.
  SetCourseLanguageSource(&Dictionary.CourseLanguage);
  Paths.UserName.clear();
  Paths.UserDir.clear();
  return outcome;
}

// ---------------------------------------------------------------------------
// Word and sentence files

namespace {

enum class LineKind { Word, Sentence };

// The lines of one file that could not be read, told once the file is read:
// a single line as every loader tells it, several by their number, with the
// first of them.
class BadLineReport {
 public:
  explicit BadLineReport(const std::string& file) : file_(file) {}
  BadLineReport(const BadLineReport&) = delete;
  BadLineReport& operator=(const BadLineReport&) = delete;
  // Telling from the destructor puts the message after the last line, whichever way the loader
  // returns. With no bad line nothing is said.
  ~BadLineReport() {
    if (count_ == 1) ReportBadLine(file_, first_, why_);
    if (count_ > 1)
      TellUser("Nie można odczytać " + std::to_string(count_) + " linii pliku " + DisplayPath(file_) +
               " (pierwsza z nich to linia " + std::to_string(first_) + ": " + why_ +
               "). Linie te zostały pominięte.");
  }
  void Add(int line, std::string_view why) {
    if (count_++ > 0) return;
    first_ = line;
    why_ = why;
  }

 private:
  // A reference, not a copy: the path must outlive the report, whose destructor still uses it.
  const std::string& file_;
  int count_ = 0;
  int first_ = 0;
  std::string why_;
};

constexpr size_t kLastField = 8;

// Columns from (1-based) for count characters, as far as the line reaches.
inline std::string_view Columns(std::string_view line, size_t from, size_t count) {
  // Keeps substr within the text: column 11 of a 10-character line is empty instead of throwing.
  // `from` must be at least 1.
  if (line.size() < from) return {};
  return line.substr(from - 1, count);
}

// Plain digits quickly, anything else through TryToInt.
inline bool Number(std::string_view text, int& value) {
  text = TrimView(text);
  // Nine digits reach 999999999 at most, which fits an int, so the loop needs no overflow check.
  if (!text.empty() && text.size() <= 9) {
    int v = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) {
      value = v;
      return true;
    }
  }
  return TryToInt(text, value);
}

// A numbered recording: none when it is 0 or no number.
inline bool NoNumberedRecording(std::string_view sound) {
  int number = 0;
  return !Number(sound, number) || number == 0;
}

void LoadDictionaryFile(TWordBase& b, TDictionaryData& d, const std::string& path, LineKind kind) {
  std::string bytes;
  if (ReadDataFile(path, bytes) != ReadResult::Read) return;
  const bool word = kind == LineKind::Word;
  BadLineReport skipped(path);
  LineCursor lines(bytes);
  std::string_view raw;
  int number = 0;
  while (lines.Next(raw)) {
    // Counted before any line is skipped, so that a reported number is the line's place in the
    // file.
    ++number;
    const std::string_view line = TrimView(raw);
    if (line.size() < 8) continue;
    // Checked before parsing, so a line past the capacity counts as left out even if its numbers
    // are bad. The loop runs on to count the rest.
    if (b.WordCount >= kDictionaryCapacity) {
      ++d.EntriesLeftOut;
      continue;
    }

    int group = 0, origin = 0, id = 0, level = 0, wordClass = 0;
    const char* why = nullptr;
    // The first bad column ends the chain and gives the reason. "05 100042 31 dom" reads as group
    // 5, origin 1, Id 42, level 3, class 1.
    if (!Number(Columns(line, 1, 2), group)) why = "numer grupy nie jest liczbą";
    else if (!Number(Columns(line, 4, 1), origin)) why = "znak pochodzenia nie jest cyfrą";
    else if (!Number(Columns(line, 5, 5), id)) why = "kod wpisu nie jest liczbą";
    else if (!Number(Columns(line, 11, 1), level)) why = "poziom nie jest cyfrą";
    else if (!Number(Columns(line, 12, 1), wordClass)) why = "klasa nie jest cyfrą";
    if (why) {
      skipped.Add(number, why);
      continue;
    }
    if (word && id < 1) continue;  // a word without an Id is not taken

    // eq[k]: index of the k-th "=", k = 1..8.
    std::array<size_t, kLastField + 1> eq{};
    size_t found = 0;
    for (size_t i = line.find('='); i != std::string_view::npos && found < kLastField;
         i = line.find('=', i + 1))
      eq[++found] = i;
    std::array<std::string_view, kLastField + 1> field{};
    // Field n lies between the "=" numbered n - 1 and n, so it is taken only when its own closing
    // "=" is there. After the foreign text, "=a=b=c" gives field 2 "a" and field 3 "b", while "c"
    // is not read. Fields not found stay empty.
    for (size_t n = 2; n <= found; ++n) field[n] = TrimView(line.substr(eq[n - 1] + 1, eq[n] - eq[n - 1] - 1));
    // Word files put a blank before the "=" that the foreign text leaves out;
    // sentence files do not.
    std::string_view foreign;
    const size_t cut = word ? 14 : 13;
    // With the first "=" at index 18, a word takes 4 characters (13 to 16) and a sentence 5 (13 to
    // 17). The test against `cut` keeps the unsigned subtraction from wrapping; an entry that
    // fails it is still stored, with empty foreign text.
    if (found >= 1 && eq[1] > cut) foreign = TrimView(line.substr(13, eq[1] - cut));

    // Taken only after the last check that can skip the line, so no slot is left unfilled. The
    // arrays below are all written at this index, and texts the kind does not have are cleared.
    const int slot = ++b.WordCount;
    b.SlotsWritten = std::max(b.SlotsWritten, slot);
    const size_t s = static_cast<size_t>(slot);
    b.WordGroup[s] = group;
    b.WordOrigin[s] = static_cast<unsigned char>(origin);
    b.WordId[s] = id;
    b.WordLevel[s] = level;
    b.WordClass[s] = wordClass;
    b.WordForeign.Set(s, foreign);
    b.WordMeaning.Set(s, field[2]);
    b.WordSynonyms.Set(s, field[4]);
    b.WordComment.Set(s, field[5]);
    b.WordUserComment.Clear(s);
    b.WordKindOverride[s] = 0;
    std::string_view sound;
    if (word) {
      b.WordKind[s] = 1;
      b.WordPlural.Set(s, field[3]);
      b.WordSentenceTranslation.Clear(s);
      sound = field[6];
      // A file name of the program's own recordings is taken as it stands.
      if (origin != 1 && NoNumberedRecording(sound)) sound = {};
      int trainerBase = 0;
      // An unreadable trainer base is not reported, unlike the columns above; the word just
      // belongs to none.
      d.WordBase[s] = Number(field[8], trainerBase) ? trainerBase : 0;
    } else {
      b.WordKind[s] = 2;
      b.WordPlural.Clear(s);
      b.WordSentenceTranslation.Set(s, field[3]);
      sound = field[7];
      int soundNumber = -1;
      // With origin 1 only a number equal to 0 means no recording, so a file name is kept. With
      // another origin the field must be a number other than 0: "37" stays, "dom" is dropped.
      if (origin != 1 ? NoNumberedRecording(sound) : Number(sound, soundNumber) && soundNumber == 0)
        sound = {};
      // The vector is not emptied between loads, so a sentence has to overwrite what a word may
      // have left in this slot.
      d.WordBase[s] = 0;
    }
    b.WordSound.Set(s, sound);
  }
}

}  // namespace

void LoadWordFile(TWordBase& base, TDictionaryData& d, const std::string& path) {
  LoadDictionaryFile(base, d, path, LineKind::Word);
}

void LoadSentenceFile(TWordBase& base, TDictionaryData& d, const std::string& path) {
  LoadDictionaryFile(base, d, path, LineKind::Sentence);
}

void LoadDictionaryComments(TWordBase& b, const std::string& path) {
  std::string bytes;
  if (ReadDataFile(path, bytes) != ReadResult::Read) return;
  BadLineReport skipped(path);
  LineCursor lines(bytes);
  std::string_view raw;
  // Blank and bad lines count towards this limit too: with 3 entries loaded, at most 4 lines are
  // read.
  const int limit = b.WordCount + 1;
  int number = 0;
  while (number < limit && lines.Next(raw)) {
    ++number;
    const std::string_view line = TrimView(raw);
    // Passed over without a report: "5=a" is too short, "5=ab" is read.
    if (line.size() < 4) continue;
    const size_t eq = line.find('=');
    // Without "=" the whole line is taken as the Id, and the entry's comment is set to empty.
    const std::string_view idText = TrimView(line.substr(0, eq));
    if (idText.empty()) continue;
    int id = 0;
    if (!TryToInt(idText, id)) {
      skipped.Add(number, "kod słówka nie jest liczbą");
      continue;
    }
    const int slot = b.Ids.IndexOfId(id);
    // A comment whose Id is not in the table is dropped silently.
    if (slot < 1) continue;
    const std::string_view comment =
        eq == std::string_view::npos ? std::string_view() : TrimView(line.substr(eq + 1));
    b.WordUserComment.Set(static_cast<size_t>(slot), comment);
  }
}

void LoadDictionaryBases(TWordBase& b, TDictionaryData& d) {
  b.Clear();
  // Both files add to this count, so it is reset once here and not in the file loader.
  d.EntriesLeftOut = 0;
  const DictionaryFiles files = DictionaryFilesOf(d.CourseLanguage);
  LoadWordFile(b, d, Paths.ProgramDir + files.words);
  // Must be taken between the two loads: it marks the last word, and sentences start in the next
  // slot.
  b.WordSectionCount = b.WordCount;
  LoadSentenceFile(b, d, Paths.ProgramDir + files.sentences);
  // Built once both files are in and before the comments, which find their slots through it.
  b.RebuildIdIndex();
  LoadDictionaryComments(b, Paths.ProgramDir + kDictionaryCommentsFile);
  if (d.EntriesLeftOut > 0) {
    TellUser("W słowniku jest więcej haseł, niż program może wczytać (" +
             std::to_string(kDictionaryCapacity) + "). Liczba pominiętych haseł: " +
             std::to_string(d.EntriesLeftOut) + ".");
    d.EntriesLeftOut = 0;
  }
}

// In this free function WordBase is the shared table.
void LoadDictionaryBases() { LoadDictionaryBases(WordBase, Dictionary); }

// ---------------------------------------------------------------------------
// Search options

std::string SearchOptionsFile() { return Paths.ProgramDir + kSearchOptionsFile; }

void LoadSearchOptions(TDictionaryData& d) {
  // These defaults hold only when the file cannot be read; otherwise all four are replaced below.
  d.SearchInForeign = true;
  d.SearchInPolish = true;
  d.SearchWholeField = false;
  d.SearchIgnoreCase = false;
  std::vector<std::string> lines;
  if (!ReadLines(SearchOptionsFile(), lines)) return;
  RepeatingLineReader r(std::move(lines));
  // Each call uses up one line, so the calls must keep the order in which SaveSearchOptions
  // writes. Anything but 1 turns the option off.
  const auto on = [&r] {
    int value = 0;
    return TryToInt(r.Next(), value) && value == 1;
  };
  d.SearchInForeign = on();
  d.SearchInPolish = on();
  d.SearchWholeField = on();
  d.SearchIgnoreCase = on();
}

bool SaveSearchOptions(const TDictionaryData& d) {
  AtomicFileWriter out(SearchOptionsFile());
  for (bool option : {d.SearchInForeign, d.SearchInPolish, d.SearchWholeField, d.SearchIgnoreCase})
    out.WriteLine(option ? "1" : "0");
  return SaveFileOrReport(SearchOptionsFile(), out.Data());
}

bool CanAddToLearning(const TDictionaryData& d, int slot) {
  // Keeps the index inside the vector and refuses slot 0, which holds no entry.
  if (slot < 1 || slot > kDictionaryCapacity) return false;
  const int trainerBase = d.WordBase[static_cast<size_t>(slot)];
  // A sentence has trainer base 0 and matches neither test. For English only CanAddBase1 can be
  // set, so a word of base 2 is refused there.
  return (trainerBase == 1 && d.CanAddBase1) || (trainerBase == 2 && d.CanAddBase2);
}

}  // namespace zv
