#include "management/logic/new_base.h"

#include <filesystem>
#include <system_error>
#include <utility>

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

// The values the window edits, each with the base parameter that holds it,
// so that taking them and storing them back go over the same list.
template <class Input, class Params, class Pass>
void ForEachEditedValue(Input& input, Params& p, Pass pass) {
  pass(input.Name, p.BaseTitle);
  pass(input.Author, p.BaseAuthor);
  pass(input.RecordingsCdDir, p.RecordingsCdDir);
  pass(input.AddCdDriveLetter, p.AddCdDriveLetter);
  pass(input.CourseLanguage, p.CourseLanguage);
  pass(input.CharsetIndex, p.CharsetIndex);
  pass(input.PluralExercises, p.PluralExercises);
  pass(input.TranslationLanguage, p.TranslationLanguage);
  pass(input.CaseSensitive, p.CaseSensitive);
  pass(input.SentenceModeEnabled, p.SentenceModeEnabled);
}

}  // namespace

TBaseParameterInput BaseParameterInputOfGlobals() {
  TBaseParameterInput input;
  input.Code = Paths.BaseCode;
  ForEachEditedValue(input, std::as_const(BaseParams), [](auto& edited, const auto& held) { edited = held; });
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
  ForEachEditedValue(input, p, [](const auto& edited, auto& held) { held = edited; });
  p.BaseTitle = Trim(input.Name);
  p.BaseAuthor = Trim(input.Author);
  p.ForeignCharset = CharsetOfIndex(input.CharsetIndex);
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
