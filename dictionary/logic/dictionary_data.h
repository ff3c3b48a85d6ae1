// The dictionary's data: its paths and profile, the word and sentence files
// of its course language, the user comments and the search options.
//
// Paths live in the shared Paths (ProgramDir, CdDrive, SoundDir, BaseCode,
// BaseDir, UserName, UserDir), so the program directory, the recordings medium
// and the hand-over list are named the same way as in the trainer. The entries
// go into the shared word base (WordBase, slots 1..WordCount; the word file's
// entries are 1..WordSectionCount, the sentence file's follow); what only the
// dictionary keeps is gathered in TDictionaryData.
//
// Files, all in the program directory:
//   "zavr_50_slow.txt"  the dictionary's profile (course language, caption)
//   word file           "sba_s.txt", "sbn_s.txt", "sbf_s.txt", "sbr.txt" or "sba.txt"
//   sentence file       "zda.txt", "zdn.txt", "zdf.txt" or "zdr.txt"
//   "kom_user.txt"      user comments: Id "=" comment
//   "ustaw_s.txt"       the four search options, "1" or "0" a line
// and the base parameters "zavr_s.txt" of the trainer base of the language
// ("db/eng_34/", "db/niem_1234/", "db/ros5/").
//
// Dictionary lines have the entry line's columns (group 1-2, origin 4, Id
// 5-9, level 11, class 12, foreign text from 14) and fields 2 to 8: meaning,
// plural (a sentence's translation), synonyms, comment, recording (a word's)
// or a field of its own (a sentence's), a flag (a word's) or the recording (a
// sentence's), and the trainer base of a word (1 or 2). There is no kind
// code. A word's foreign text ends two characters before the first "=", a
// sentence's one character before it.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct TWordBase;

// Words and sentences together.
inline constexpr int kDictionaryCapacity = 15000;

inline constexpr const char* kDictionaryProfileFile = "zavr_50_slow.txt";
inline constexpr const char* kDictionaryCommentsFile = "kom_user.txt";
inline constexpr const char* kSearchOptionsFile = "ustaw_s.txt";

struct TDictionaryData {
  TDictionaryData();  // sizes WordBase

  int CourseLanguage = 0;  // 1 English, 2 German, 3 French, 4 Spanish, 5 Italian, 6 Russian
  std::string DictionaryTitle;     // profile line 1
  bool ProfileFlag3 = false;       // profile line 3, kept unused
  std::string DictionarySubtitle;  // profile line 4, base parameter line 4
  bool ProfileFlag6 = false;       // profile line 6, kept unused
  std::string DictionaryCaption;   // profile line 8, base parameter line 7
  std::string RecordingsCdDir;     // base parameter line 9, trimmed
  bool AddCdDriveLetter = false;   // base parameter line 18 is 1

  // Words of trainer base 1 or 2 may be added to learning.
  bool CanAddBase1 = false;
  bool CanAddBase2 = false;
  // The user choice only chooses a user; it loads nothing.
  bool DictionaryMode = true;

  bool SearchInForeign = true;
  bool SearchInPolish = true;
  bool SearchWholeField = false;
  bool SearchIgnoreCase = false;

  // Per entry, slots 1..kDictionaryCapacity: the trainer base (1 or 2) that
  // holds the word; 0 for none and for sentences.
  std::vector<int> WordBase;

  // Entries that did not fit; told once when the loading ends.
  int EntriesLeftOut = 0;
};

extern TDictionaryData Dictionary;

// The code page of the foreign texts of a course language: 1250 for English
// and German (and a language the dictionary does not know), 1252 for French,
// Spanish and Italian, 1251 for Russian.
int ForeignCodePage(int courseLanguage);

// The trainer base of a course language: "eng_34", "niem_1234", "ros5"; empty
// for the others.
std::string TrainerBaseCode(int courseLanguage);

struct DictionaryFiles {
  std::string words;
  std::string sentences;
};
DictionaryFiles DictionaryFilesOf(int courseLanguage);

struct DictionaryStartOutcome {
  bool directoryMade = true;
  bool installFileFound = true;  // false: the program must end at once
  bool profileFound = true;      // false: the program ends once its window is made
};

// Program directory (made current), installation file, profile, trainer base
// parameters; the recordings root before the base parameters is the drive of
// the installation file's second line (a path on the recordings medium).
// The accent keys follow Dictionary.CourseLanguage from here on. The caller
// tells the user what failed.
DictionaryStartOutcome InitDictionaryPaths(const std::string& programDir);

// The profile, then the trainer base of the language: BaseCode, BaseDir,
// the add-to-learning flags and, when the base parameter file is there,
// ReadCourseProfile. False when the profile is missing (CourseLanguage is 0
// then and the rest still runs).
bool ReadDictionaryProfile(TDictionaryData& d);
// Base parameter lines 4, 7, 9 and 18 of Paths.BaseDir + "zavr_s.txt", and
// the recordings root from them.
void ReadCourseProfile(TDictionaryData& d);

// Empties the table, reads the word file, the sentence file and the user
// comments of the course language, builds the Id index, and tells the user
// once how many entries did not fit.
void LoadDictionaryBases(TWordBase& base, TDictionaryData& d);
void LoadDictionaryBases();

// Append the entries of one file (a missing file adds nothing). A line with
// a bad number is skipped; once the file is read the user is told the first
// such line and how many there were. Reading stops at the capacity, counting
// the entries left out in d.EntriesLeftOut.
void LoadWordFile(TWordBase& base, TDictionaryData& d, const std::string& path);
void LoadSentenceFile(TWordBase& base, TDictionaryData& d, const std::string& path);
// "kom_user.txt" into WordUserComment; needs the Id index. Lines with a bad
// Id are told as in the word files.
void LoadDictionaryComments(TWordBase& base, const std::string& path);

// The search options of ProgramDir + "ustaw_s.txt".
void LoadSearchOptions(TDictionaryData& d);
bool SaveSearchOptions(const TDictionaryData& d);
std::string SearchOptionsFile();

// Whether the entry of the slot is a word of an installed trainer base, so
// that it may be handed over for learning.
bool CanAddToLearning(const TDictionaryData& d, int slot);

}  // namespace zv
