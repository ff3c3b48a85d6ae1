// The base parameter file "zavr_s.txt" of a base directory: 18 lines that
// describe the open word base.
#pragma once

#include <string>

namespace zv {

struct TBaseParameters {
  std::string BaseTitle;          // line 1, untrimmed
  int CourseLanguage = 1;         // 1 English, 2 German, 3 French, 4 Spanish, 5 Italian, 6 Russian, 7 other
  bool PluralExercises = false;
  std::string BaseSubtitle;
  bool CaseSensitive = false;
  bool UserCreatedBase = false;
  std::string DictionaryCaption;
  std::string RecordingsCdDir;    // with the blank that reading appends
  std::string BaseAuthor;
  std::string BaseNote;
  int TranslationLanguage = 6;
  bool SentenceModeEnabled = false;
  int NewIdFirst = 0;
  int NewIdLast = 0;
  int CharsetIndex = 0;
  int KeptLine17 = 0;             // read and written back, not used
  bool AddCdDriveLetter = false;

  // Derived when the file is read.
  int ForeignCharset = 238;
  std::string ForeignFontName = "Arial";
  int TranslationCharset = 238;
};

extern TBaseParameters BaseParams;

inline constexpr const char* kBaseParametersFile = "zavr_s.txt";

// The letter of a course language in the names of the base's files ("a", "n",
// "f", "h", "w", "r"); empty for a language without one.
std::string LanguageLetter(int courseLanguage);

// Character set of the foreign texts for the index of line 16: 1 ANSI (0),
// 2 Russian (204), any other East European (238).
int CharsetOfIndex(int index);

// Reads BaseDir + "zavr_s.txt" into BaseParams, derives the values, sets
// Paths.CdDrive and Paths.SoundDir, then reads the groups and the answer
// replacement pairs. False when the file is missing or cannot be read (the
// user is told; the program then ends).
bool LoadBaseParameters();

// Writes the 18 lines to ProgramDir + "db\" + BaseCode + "\zavr_s.txt".
bool SaveBaseParameters();

}  // namespace zv
