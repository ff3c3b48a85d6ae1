// Prezentacje's profile and data lists: the course language and the name of
// the users' results file, the thematic groups, the words the presentations
// show, and the lists of presentations, crosswords and word searches. All are
// read once at start-up from the program directory and never written.
//
// Files, all in the program directory:
//   "zq_prez.ini"                 must exist; its contents are free
//   "p_prez.txt"                  first line: its second character (after
//                                 trimming, small letters) "h" English, "k"
//                                 German, "f" French
//   "gr" + letter + "_prez.txt"   thematic groups (group file layout)
//   "sbn_prez.txt"                presentation words (entry line layout)
//   "prezentacje.txt"             group=level=name=modes=title
//   "krzyzowki.txt"               group=level=n=n=name=title=rest
//   "pseudo_prez.txt"             group=level=name=title=topic
//
// Texts are bytes as in the files: Polish in Windows-1250, the foreign texts
// in the course language's code page.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv {

inline constexpr int kMaxPresentationGroups = 30;
inline constexpr int kMaxPresentationWords = 10000;
inline constexpr int kMaxPresentations = 100;
inline constexpr int kMaxCrosswords = 50;
inline constexpr int kMaxWordSearches = 50;

struct TPresentationGroup {
  std::string GroupName;
  std::string GroupCode;
};

struct TPresentationWord {
  std::string Key;          // origin digit and five-digit Id, six characters
  std::string Wave;         // recording name
  std::string Text;         // foreign word or phrase
  std::string Translation;  // Polish meaning
};

// Modes: one character per presentation mode, "T" switches it on. Position 1
// show-and-read (mode 1), 2 listen-and-point (mode 4), 3 drag-and-match
// (mode 2), 4 type-in (mode 3).
struct TPresentationEntry {
  int Group = 0;
  int Level = 0;
  std::string Name;  // trimmed, small letters
  std::string Modes;
  std::string Title;
};

struct TCrosswordEntry {
  int Group = 0;
  int Level = 0;
  int Value3 = 0, Value4 = 0;  // read, not used
  std::string Name;
  std::string Title;
};

struct TWordSearchEntry {
  int Group = 0;
  int Level = 0;
  std::string Name;
  std::string Title;
  std::string Topic;
};

// The lists, 0-based vectors here; a group number n is GroupList[n - 1].
struct TPresentationData {
  int CourseLanguage = 0;    // 1 English, 2 German, 3 French
  std::string StatFileName;  // "zqw1_50_prez", "zxw1_50_prez", "zyw1_50_prez"
  std::vector<TPresentationGroup> GroupList;
  std::vector<TPresentationWord> PresentationWords;
  std::vector<TPresentationEntry> PresentationList;
  std::vector<TCrosswordEntry> CrosswordList;
  std::vector<TWordSearchEntry> WordSearchList;

  // Key -> position in PresentationWords of the last word with that Key;
  // built by LoadPresentationWords (IndexPresentationWords after filling the
  // words by hand).
  std::unordered_map<std::string, size_t> WordIndex;
};

extern TPresentationData Presentations;

// ---- Start-up -------------------------------------------------------------

inline constexpr const char* kPresentationIniFile = "zq_prez.ini";
inline constexpr const char* kPresentationProfileFile = "p_prez.txt";

// Why the program cannot run (UTF-8): the system files are missing or the
// profile names no course language the program has.
inline constexpr const char* kPresentationNoSystemFiles =
    "Brak plików systemowych, proszę powtórzyć instalację programu!";

enum class PresentationProfileResult {
  Read,             // CourseLanguage and StatFileName are set
  NoIniFile,        // "zq_prez.ini" is missing: tell kPresentationNoSystemFiles and end
  UnknownLanguage,  // "p_prez.txt" is missing, unreadable or names no language
                    // of the program: the same message, and end
};

// Reads the profile files of the program directory: "zq_prez.ini" must
// exist; the second character of the first line of "p_prez.txt", trimmed and
// in small letters, gives the course language ("h" 1, "k" 2, "f" 3), and with
// it StatFileName. On any other result CourseLanguage is 0 and StatFileName
// empty: without a language there is no group file and no results file, so
// the program ends with kPresentationNoSystemFiles.
PresentationProfileResult ReadPresentationProfile(TPresentationData& data,
                                                  const std::string& programDir);

struct PresentationStartOutcome {
  bool directoryMade = true;  // false: warn "Cannot find directory" and go on
  PresentationProfileResult profile = PresentationProfileResult::Read;
};

// Sets Paths.ProgramDir (ending in "/") and makes it current, then reads the
// profile into Presentations; numbers are written with ".". The accent keys
// follow Presentations.CourseLanguage from here on. The caller tells the user
// what failed and ends the program unless the profile was read.
PresentationStartOutcome InitPresentationPaths(const std::string& programDir);

// The directory of pictures, sounds and word-search pictures: always the
// program directory.
std::string PresentationDataDir();

// "a", "n", "f" for the course languages 1, 2, 3; empty for any other.
std::string LanguageLetter(const TPresentationData& data);

// The results file of a course language inside the user directory:
// "zqw1_50_prez", "zxw1_50_prez", "zyw1_50_prez"; empty for any other.
std::string StatFileName(int courseLanguage);

// ---- The lists --------------------------------------------------------------
//
// Each loader empties its table and reads its file from the program
// directory. A missing file gives an empty list without a message; a file
// that cannot be read gives an empty list and the user is told. A line that
// cannot be read (a number that is no number, too few "=" for its fields) is
// skipped, and the first such line of each file is told; blank lines are no
// entries (except in the group list, where a line's position is its group
// number). Lines beyond a table's capacity are not read.
//
//   group list        "gr" + letter + "_prez.txt": fields 4 and 5 (between the
//                     3rd and 4th, 4th and 5th "=") are GroupName and
//                     GroupCode, untrimmed; every line is a group
//   presentation words "sbn_prez.txt", entry lines: Key between the first and
//                     second blank, Text from the third blank to the first
//                     "=" after it, Translation field 2 and Wave field 6
//                     counted from there; all trimmed
//   presentations     group=level=name=modes=title; Name trimmed and in small
//                     letters (A-Z), Modes trimmed, Title the trimmed rest of
//                     the line (it may hold "=")
//   crosswords        group=level=n=n=name=title=rest; Name and Title trimmed,
//                     letter case kept; the title is the rest of the line when
//                     it has no closing "="
//   word searches     group=level=name=title=topic; Topic the trimmed rest

std::string GroupListFile(const TPresentationData& data, const std::string& programDir);
inline constexpr const char* kPresentationWordsFile = "sbn_prez.txt";
inline constexpr const char* kPresentationListFile = "prezentacje.txt";
inline constexpr const char* kCrosswordListFile = "krzyzowki.txt";
inline constexpr const char* kWordSearchListFile = "pseudo_prez.txt";

void LoadGroupList(TPresentationData& data, const std::string& programDir);
void LoadPresentationWords(TPresentationData& data, const std::string& programDir);
void LoadPresentationList(TPresentationData& data, const std::string& programDir);
void LoadCrosswordList(TPresentationData& data, const std::string& programDir);
void LoadWordSearchList(TPresentationData& data, const std::string& programDir);
// The five lists in their order (groups, words, presentations, crosswords,
// word searches).
void LoadPresentationLists(TPresentationData& data, const std::string& programDir);
// Presentations from Paths.ProgramDir.
void LoadPresentationLists();

// Rebuilds WordIndex from PresentationWords.
void IndexPresentationWords(TPresentationData& data);
// The last word with this Key (compared exactly, trimmed); nullptr when none.
const TPresentationWord* FindPresentationWord(const TPresentationData& data,
                                              std::string_view key);

// The last list entry with this name (names compared exactly); nullptr when none.
const TPresentationEntry* FindPresentation(const TPresentationData& data, std::string_view name);
const TWordSearchEntry* FindWordSearch(const TPresentationData& data, std::string_view name);

// Whether mode flag position 1..4 of Modes is on ("T", a capital).
bool ModeFlagOn(std::string_view modes, int position);

// GroupCode of a 1-based group number; empty when the number is outside the
// list.
std::string GroupCodeOf(const TPresentationData& data, int group);

// The heading of the word-search window for a grid: "Zaznacz słowa z grupy
// tematycznej: " + Topic of the last word search of that name (names compared
// exactly); empty when no word search has it. Windows-1250 bytes.
std::string WordSearchTopicHeading(const TPresentationData& data, std::string_view name);
std::string WordSearchTopicHeading(std::string_view name);  // of Presentations

// The Polish name of an exercise kind (Windows-1250 bytes); "CW numer" + the
// number for a kind without a name. Kinds 13 and 14 name the course language
// (a, n, f).
std::string PrezExerciseTypeName(int kind, int courseLanguage);
std::string PrezExerciseTypeName(int kind);  // Presentations.CourseLanguage

}  // namespace zv
