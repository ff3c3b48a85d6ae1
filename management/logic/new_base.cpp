#include "management/logic/new_base.h"

#include <filesystem>
#include <system_error>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "management/logic/entry_editor.h"
#include "platform/file_paths.h"

namespace zv {

namespace {

std::string BaseDirectoryOf(std::string_view code) { return Paths.ProgramDir + "db\\" + std::string(code); }

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

TBaseParameterInput BaseParameterInputOfGlobals() {
  const TBaseParameters& p = BaseParams;
  TBaseParameterInput input;
  input.Code = Paths.BaseCode;
  input.Name = p.BaseTitle;
  input.Author = p.BaseAuthor;
  input.RecordingsCdDir = p.RecordingsCdDir;
  input.AddCdDriveLetter = p.AddCdDriveLetter;
  input.CourseLanguage = p.CourseLanguage;
  input.CharsetIndex = p.CharsetIndex;
  input.PluralExercises = p.PluralExercises;
  input.TranslationLanguage = p.TranslationLanguage;
  input.CaseSensitive = p.CaseSensitive;
  input.SentenceModeEnabled = p.SentenceModeEnabled;
  return input;
}

void PrepareNewBaseParameters() {
  BaseParams.NewIdFirst = kNewBaseIdFirst;
  BaseParams.NewIdLast = kNewBaseIdLast;
}

bool BaseCodeExists(std::string_view code) {
  // The resolver finds each part of the path whatever its letter case; a
  // path it cannot find stays as written and does not exist.
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ResolvePath(BaseDirectoryOf(code)), ec));
}

bool IsBaseCodeText(std::string_view code) {
  if (code.empty()) return false;
  for (const char c : code)
    if (!IsAsciiLetterOrDigit(c)) return false;
  return true;
}

BaseCheck CheckBaseParameters(const TBaseParameterInput& input, bool newBase) {
  if (Trim(input.Name).empty()) return BaseCheck::NoName;
  if (newBase) {
    const std::string code = Trim(input.Code);
    if (code.size() < static_cast<size_t>(kBaseCodeMinLength) || code.size() > static_cast<size_t>(kBaseCodeMaxLength))
      return BaseCheck::BadCodeLength;
    if (BaseCodeExists(code)) return BaseCheck::CodeExists;
    if (code.find(' ') != std::string::npos) return BaseCheck::CodeHasBlank;
    if (!IsBaseCodeText(code)) return BaseCheck::CodeCharacters;
  }
  // Each value is one line of the parameter file.
  if (HasLineEnd(input.Name) || HasLineEnd(input.Author) || HasLineEnd(input.RecordingsCdDir))
    return BaseCheck::LineEnd;
  return BaseCheck::Ok;
}

const char* BaseCheckMessage(BaseCheck check) {
  switch (check) {
    case BaseCheck::Ok: return "";
    case BaseCheck::NoName: return kNoBaseNameMessage;
    case BaseCheck::BadCodeLength: return kBadBaseCodeLengthMessage;
    case BaseCheck::CodeExists: return kBaseCodeExistsMessage;
    case BaseCheck::CodeHasBlank: return kBaseCodeBlankMessage;
    case BaseCheck::CodeCharacters: return kBaseCodeCharactersMessage;
    case BaseCheck::LineEnd: return kForbiddenLineEndMessage;
  }
  return "";
}

void StoreBaseParameters(const TBaseParameterInput& input) {
  TBaseParameters& p = BaseParams;
  p.BaseTitle = Trim(input.Name);
  p.BaseAuthor = Trim(input.Author);
  p.CourseLanguage = input.CourseLanguage;
  p.TranslationLanguage = input.TranslationLanguage;
  p.RecordingsCdDir = input.RecordingsCdDir;
  p.PluralExercises = input.PluralExercises;
  p.CaseSensitive = input.CaseSensitive;
  p.SentenceModeEnabled = input.SentenceModeEnabled;
  p.CharsetIndex = input.CharsetIndex;
  p.ForeignCharset = CharsetOfIndex(input.CharsetIndex);
  p.AddCdDriveLetter = input.AddCdDriveLetter;
}

TBaseParametersOutcome ConfirmBaseParameters(const TBaseParameterInput& input) {
  const bool newBase = Paths.BaseCode.empty();
  const BaseCheck check = CheckBaseParameters(input, newBase);
  if (check != BaseCheck::Ok) return {BaseParametersResult::Refused, check};

  std::string madeDirectory;
  if (newBase) {
    const std::string code = Trim(input.Code);
    const std::string dir = BaseDirectoryOf(code);
    if (!MakeDirectories(dir)) return {BaseParametersResult::NoDirectory, BaseCheck::Ok};
    madeDirectory = dir;
    Paths.BaseCode = code;  // only now that its directory exists
  }

  const TBaseParameters before = BaseParams;
  StoreBaseParameters(input);
  if (!SaveBaseParameters()) {
    // A base without its parameter file could not be opened: take the new
    // base back, so that the window can be confirmed again or closed.
    BaseParams = before;
    if (newBase) {
      Paths.BaseCode.clear();
      std::error_code ec;
      std::filesystem::remove(ResolvePath(madeDirectory), ec);  // only while it is empty
    }
    return {BaseParametersResult::NotSaved, BaseCheck::Ok};
  }
  return {BaseParametersResult::Saved, BaseCheck::Ok};
}

}  // namespace zv
