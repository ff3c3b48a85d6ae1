// The program's paths and the installation file.
//
// Every directory value ends in a separator. Paths are kept as the programs
// write them (parts joined with "\"); ResolvePath turns them into native paths
// when a file is opened. ProgramDir is the native directory of the program
// (ending in "/"), so ProgramDir + "htm_s\index.html" is a valid program path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct ProgramPathsData {
  std::string ProgramDir;  // the program directory, made current
  std::string SkinDir;     // "Lang_s\0\" (relative to ProgramDir)
  std::string CdDrive;     // drive root of the recordings medium, from the installation file
  std::string SoundDir;    // root of the numbered recordings (set with the base parameters)
  std::string BaseCode;    // code of the open word base, empty until one is opened
  std::string BaseDir;     // ProgramDir + "db\" + BaseCode + "\"
  std::string UserName;
  std::string UserDir;     // ProgramDir + user number + "\"
  std::string InstallNote; // third line of the installation file, kept unused
};

extern ProgramPathsData Paths;

// Per-user file of the open base: UserDir + BaseCode + suffix.
std::string UserBaseFileName(std::string_view suffix);

// The installation file "zw50.ini".
inline constexpr const char* kInstallIniName = "zw50.ini";

// Reads lines of a line-oriented file into fixed places: each call gives the
// next line while the file has more lines; past the end it gives again the
// text of the line read before (the empty text when the file had none).
class RepeatingLineReader {
 public:
  explicit RepeatingLineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const std::string& Next();
  bool AtEnd() const { return next_ >= lines_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::string last_;
};

// Reads the installation file from the current directory into Paths.CdDrive
// (characters 4 to 6 of its trimmed second line) and Paths.InstallNote.
// False when the file is missing.
bool ReadInstallIni();

struct ProgramPathsOutcome {
  bool directoryMade = true;   // the program directory could be made current
  bool installFileFound = true;
};

// Sets ProgramDir from the given directory and makes it current, reads the
// installation file and sets SkinDir; numbers are read and written with "."
// whatever the user's locale. The caller reports what failed.
ProgramPathsOutcome InitProgramPaths(const std::string& programDir);
// The first steps of every program's start: ProgramDir (ending in a
// separator) made the current directory and the base of program paths, and
// numbers written with ".". False when the directory cannot be made current.
bool EnterProgramDirectory(const std::string& programDir);

// The program directory to use: ZAVROTEL_DIR when set, else the directory of
// the running executable.
std::string ProgramDirectoryFromEnvironment();

}  // namespace zv
