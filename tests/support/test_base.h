// A program directory in a temporary folder with one base and user 1, as
// most data-unit tests need it: the path globals point at it, its base and
// user folders exist, and no message or skipped line is left from before.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv::test {

// The folder made the running program's directory, as the program's start
// makes it: the path globals, the current directory and the base of relative
// paths. False when the folder cannot be made current.
inline bool UseAsProgramDir(const TempDir& dir) {
  Paths.ProgramDir = dir.Path();
  Paths.SkinDir = "Lang_s\\0\\";
  SetPathBase(dir.Path());
  std::error_code ec;
  std::filesystem::current_path(dir.Path(), ec);
  return !ec;
}

// Gives back what UseAsProgramDir changes, the base of relative paths and
// the current directory, when it goes.
class ProgramDirRestorer {
 public:
  ProgramDirRestorer() : pathBase_(PathBase()), currentDir_(std::filesystem::current_path()) {}
  ~ProgramDirRestorer() {
    SetPathBase(pathBase_);
    std::error_code ec;
    std::filesystem::current_path(currentDir_, ec);
  }
  ProgramDirRestorer(const ProgramDirRestorer&) = delete;
  ProgramDirRestorer& operator=(const ProgramDirRestorer&) = delete;

 private:
  std::string pathBase_;
  std::filesystem::path currentDir_;
};

// The start of the message that tells that a file could not be saved because
// its writing failed.
inline std::string WriteFailureStart(const std::string& file) {
  return "Nie zapisano pliku " + DisplayPath(file) + ": błąd zapisu (";
}

inline void UseTestBase(const TempDir& dir, const std::string& baseCode, int courseLanguage = 1) {
  Paths = ProgramPathsData{};
  Paths.ProgramDir = dir.Path();
  Paths.BaseCode = baseCode;
  Paths.BaseDir = dir.Path() + "db\\" + baseCode + "\\";
  Paths.UserDir = dir.Path() + "1\\";
  std::filesystem::create_directories(dir / "1");
  std::filesystem::create_directories(dir / ("db/" + baseCode));
  BaseParams = TBaseParameters{};
  BaseParams.CourseLanguage = courseLanguage;
  ResetFileReports();
  TakeMessages();
}

}  // namespace zv::test
