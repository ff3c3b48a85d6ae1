// The user list shared by the three programs: "usr.t" in the program
// directory, one user a line as number "=" name (Windows-1250, CR LF), in the
// order the users were added, at most 50 users. Each user keeps their files in
// a directory of their own below the program directory, named by the number.
//
// Reading: each line is trimmed; a line without "=" is no user. The text
// before the first "=" is the number, the trimmed text after it the name (it
// may hold further "="). A line whose number is not a positive whole number is
// skipped and reported, but kept: a rewrite puts it back, unchanged, in its
// place, so a hand-edited file never loses a line. So do other lines with text
// that hold no user, and every line after the 50th user.
//
// Two lines with the same number are both users (the file is taken as it
// stands; they share a directory); a new user still gets the greatest number
// plus one, so numbers handed out here never repeat.
//
// Adding: the name is trimmed, 2 to 30 bytes, and unique with A-Z folded to
// a-z (Polish letters compare as they are). The three programs may add users
// to the one file while each has its own copy of the list in memory, so an
// addition never writes from that copy: under a lock that the programs share
// (the file "usr.t.lock" beside the list, held only while adding), the list is
// read afresh from the file, the name checked against it, the user appended
// and the file saved through the atomic writer. Two programs adding at once
// thus both succeed, with distinct numbers, and nobody is lost. Without the
// lock the file is never written: when the lock file cannot be opened (it is a
// directory, a symbolic link, another account's file...) the addition is
// refused. An addition tries the lock once; the window that adds goes on
// trying while another program holds it, and stays responsive. A number whose
// directory already holds something (files of a user who is no longer on the
// list) is passed over: a new user never takes over another's records.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr int kMaxUsers = 50;
inline constexpr int kMinUserNameLength = 2;
inline constexpr int kMaxUserNameLength = 30;
inline constexpr const char* kUserListFileName = "usr.t";

// A line of the file that holds no user but is written back as it was.
struct KeptUserLine {
  int usersBefore = 0;  // how many users the file listed before this line
  std::string text;     // the line's bytes without its line end
};

struct TUserList {
  int UserCount = 0;
  std::array<std::string, kMaxUsers> UserNames;  // Windows-1250 bytes, trimmed
  std::array<int, kMaxUsers> UserNumbers{};
  std::vector<KeptUserLine> KeptLines;  // in file order
};

// The list of the running program.
extern TUserList UserList;

// ProgramDir + "usr.t".
std::string UserListFileName();
// The lock file of a user list file: its name + ".lock".
std::string UserListLockFileName(const std::string& listFile);

// ProgramDir + the number in decimal + "\".
std::string UserDirectoryOf(int number);

// Reads ProgramDir + "usr.t" into UserList; a missing file is an empty list. A
// file that cannot be read gives an empty list too, and is kept as it is: no
// user can be added in this run (the user is told).
void LoadUserList();
// Reads a user list file into `list` (an earlier edition's list, tests).
void ReadUserList(const std::string& file, TUserList& list);

// The greatest number of the list plus one; 1 for an empty list, 0 when the
// greatest number leaves no room above it.
int NextUserNumber(const TUserList& list);
// The number a new user gets: NextUserNumber, or the first number above it
// whose directory below `programDir` holds nothing; 0 when none is found.
int FreeUserNumber(const TUserList& list, const std::string& programDir);

// Whether the list holds the (trimmed) name with A-Z folded.
bool UserNameTaken(const TUserList& list, std::string_view name);

// The file's bytes for the list: every user as number "=" name, and the kept
// lines in their places, each line ended by CR LF.
std::string UserListText(const TUserList& list);

enum class AddUserResult {
  Added,
  NameTooShort,     // fewer than 2 characters after trimming
  NameTooLong,      // more than 30
  NameNotAllowed,   // holds a control character (a line break would split the line)
  NameTaken,        // the name is on the list already (A-Z folded)
  ListFull,         // 50 users
  NoFreeNumber,     // the greatest number is the largest there is
  ListUnreadable,   // the file could not be read, so it is not rewritten
  ListBusy,         // another program holds the lock: try again a little later
  LockFailed,       // the lock file could not be opened; the user was told which and why
  NotSaved,         // the file could not be written; the user was told why
};

// How long the window that adds a user goes on trying while another program
// holds the lock (another program's addition takes a moment), and how often.
inline constexpr std::chrono::milliseconds kUserListLockWait{3000};
inline constexpr std::chrono::milliseconds kUserListLockRetry{20};

// Takes the lock (one try, no waiting), reads the file afresh, appends the
// trimmed name with the free number (FreeUserNumber) and rewrites the file.
// Afterwards `list` holds the file as it was read (plus the new user, last,
// when Added), whatever the result, except when the name itself was refused
// or the lock not had: the file is then not read and the list stays as it
// was. The file changes only when Added.
AddUserResult AddUser(TUserList& list, std::string_view name, const std::string& file);
// The same for UserList and ProgramDir + "usr.t".
AddUserResult AddUser(std::string_view name);

// What to tell the user when a name was refused (UTF-8); empty for Added and
// for LockFailed and NotSaved, whose reason has been told already.
std::string AddUserRefusal(AddUserResult result);

}  // namespace zv
