// The base parameters window TForm32: a new word base, or the parameters of
// the open one. What the window needs besides its widgets: the values it
// edits, taken from and stored into the base parameter globals (BaseParams,
// Paths.BaseCode), the checks of a confirmation with their messages, and the
// confirmation itself, which for a new base makes the base directory and only
// then sets BaseCode.
//
// Texts are bytes: Windows-1250 for the name, the author and the recordings
// directory, as the parameter file holds them; the window encodes what the
// user typed. Messages and list items are Windows-1250.
#pragma once

#include <string>
#include <string_view>

namespace zv {

inline constexpr int kBaseCodeMinLength = 3;
inline constexpr int kBaseCodeMaxLength = 15;
inline constexpr int kBaseCodeEditLength = 20;
inline constexpr int kBaseNameEditLength = 30;
inline constexpr int kBaseAuthorEditLength = 25;
// The range of Ids for the entries of a new base's user.
inline constexpr int kNewBaseIdFirst = 1;
inline constexpr int kNewBaseIdLast = 99000;

// Items of the window's lists (Windows-1250).
inline constexpr const char* kCourseLanguageItems[7] = {
    "Angielski", "Niemiecki", "Francuski", "Hiszpa\xF1ski", "W\xB3oski", "Rosyjski", "Inny"};
inline constexpr const char* kTranslationLanguageItems[7] = {
    "Angielski", "Niemiecki", "Francuski", "Hiszpa\xF1ski", "W\xB3oski", "Rosyjski", "Polski"};
inline constexpr const char* kCharsetItems[3] = {"238 - EASTEUROPE_CHARSET", "000 - ANSI_CHARSET",
                                                 "204 - RUSSIAN_CHARSET"};

// Messages (Windows-1250).
inline constexpr const char* kNoBaseNameMessage = "Prosz\xEA wprowadzi\xE6 nazw\xEA bazy.";
inline constexpr const char* kBadBaseCodeLengthMessage =
    "Prosz\xEA wprowadzi\xE6 poprawny kod bazy (od 3 do 15 znak\xF3w).";
inline constexpr const char* kBaseCodeExistsMessage = "Baza o podanym kodzie ju\xBF istnieje.";
inline constexpr const char* kBaseCodeBlankMessage = "Kod bazy nie mo\xBF" "e zawiera\xE6 spacji.";
inline constexpr const char* kBaseCodeCharactersMessage =
    "Kod bazy mo\xBF" "e sk\xB3" "ada si\xEA tylko z liter i cyfr.";
inline constexpr const char* kCannotMakeBaseDirectoryMessage = "Nie mog\xEA utworzyc katalogu!";

// What the window edits. The three hidden values (the translation language
// and the two flags) go through an edit unchanged.
struct TBaseParameterInput {
  std::string Code;             // as typed, trimmed by the checks
  std::string Name;             // trimmed when stored
  std::string Author;           // trimmed when stored
  std::string RecordingsCdDir;  // stored as typed
  bool AddCdDriveLetter = false;
  int CourseLanguage = 1;       // 1..7
  int CharsetIndex = 0;         // 0..2
  bool PluralExercises = false;
  int TranslationLanguage = 1;  // 1..7
  bool CaseSensitive = false;
  bool SentenceModeEnabled = false;
};

// The values of the open base (Paths.BaseCode and BaseParams), for editing.
TBaseParameterInput BaseParameterInputOfGlobals();

// A new base (Paths.BaseCode empty) gets the range of Ids of its user's
// entries when the window is shown.
void PrepareNewBaseParameters();

enum class BaseCheck {
  Ok,
  NoName,          // the trimmed name is empty
  BadCodeLength,   // a new base's code is not 3 to 15 characters long
  CodeExists,      // db\ holds an entry of that name, in any letter case
  CodeHasBlank,
  CodeCharacters,  // a character other than a letter A-Z, a-z or a digit
  LineEnd,         // a text would end the line of the parameter file
};

// The checks of a confirmation, in their order; the code is checked only for
// a new base. The code is tested against the directory ProgramDir + "db\".
BaseCheck CheckBaseParameters(const TBaseParameterInput& input, bool newBase);
// The message of a failed check (Windows-1250); empty for Ok.
const char* BaseCheckMessage(BaseCheck check);

// Whether ProgramDir + "db\" holds a file or directory of that name, whatever
// its letter case.
bool BaseCodeExists(std::string_view code);
// Letters A-Z, a-z and digits only (the code names a directory and the
// user's files of the base).
bool IsBaseCodeText(std::string_view code);

// Stores the values in BaseParams (name and author trimmed; ForeignCharset
// from the character set index).
void StoreBaseParameters(const TBaseParameterInput& input);

enum class BaseParametersResult {
  Saved,          // stored and written; a new base's directory exists and BaseCode is set
  Refused,        // a check failed: nothing is stored
  NoDirectory,    // the new base's directory could not be made: BaseCode stays empty
  NotSaved,       // the parameter file could not be written (the user was told):
                  // the globals are as before, and a new base's directory is
                  // removed again and BaseCode stays empty
};

struct TBaseParametersOutcome {
  BaseParametersResult Result = BaseParametersResult::Refused;
  BaseCheck Check = BaseCheck::Ok;  // the failed check for Refused
};

// The confirmation (B_OK): the checks; for a new base (Paths.BaseCode empty)
// the directory ProgramDir + "db\" + code is made and only then BaseCode is
// set; the values are stored and the parameter file is written with
// SaveBaseParameters.
TBaseParametersOutcome ConfirmBaseParameters(const TBaseParameterInput& input);

}  // namespace zv
