#include "core/logic/program_paths.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

ProgramPathsData Paths;

std::string UserBaseFileName(std::string_view suffix) {
  return Paths.UserDir + Paths.BaseCode + std::string(suffix);
}

const std::string& RepeatingLineReader::Next() {
  if (next_ < lines_.size()) last_ = lines_[next_++];
  return last_;
}

bool ReadInstallIni() {
  std::string bytes;
  if (!ReadFileBytes(kInstallIniName, bytes)) return false;
  RepeatingLineReader reader(SplitLines(bytes));
  reader.Next();  // line 1 is not used
  const std::string drive = Trim(reader.Next());
  Paths.CdDrive = drive.size() > 3 ? drive.substr(3, 3) : std::string();
  Paths.InstallNote = Trim(reader.Next());
  return true;
}

bool EnterProgramDirectory(const std::string& programDir) {
  bool made = true;
  Paths.ProgramDir = programDir;
  if (!Paths.ProgramDir.empty() && ::chdir(ResolvePath(Paths.ProgramDir).c_str()) != 0) made = false;
  if (!Paths.ProgramDir.empty() && Paths.ProgramDir.back() != '/' && Paths.ProgramDir.back() != '\\')
    Paths.ProgramDir += '/';
  SetPathBase(Paths.ProgramDir);
  // Dates are always "yyyy-mm-dd" (platform/dates.h); numbers use "." even when
  // the windowing library has switched the process to the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  return made;
}

ProgramPathsOutcome InitProgramPaths(const std::string& programDir) {
  ProgramPathsOutcome outcome;
  outcome.directoryMade = EnterProgramDirectory(programDir);
  outcome.installFileFound = ReadInstallIni();
  Paths.SkinDir = "Lang_s\\0\\";
  return outcome;
}

std::string ProgramDirectoryFromEnvironment() {
  const char* env = std::getenv("ZAVROTEL_DIR");
  if (env && *env) {
    // Made absolute now: the directory becomes current later, and a relative
    // name would then point elsewhere.
    std::error_code ec;
    std::string dir = std::filesystem::absolute(env, ec).lexically_normal().string();
    if (ec) dir = env;
    if (dir.back() != '/') dir += '/';
    return dir;
  }
  return ExecutableDir();
}

}  // namespace zv
