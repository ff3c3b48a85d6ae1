/*
 * Reads the user list file into memory, turns it back into bytes and adds users to it. Reading
 * sorts each line with text into a user or a kept line that remembers its place, and UserListText
 * merges the two again. AddUser does its whole work on a fresh reading made under the lock: it
 * checks the name, picks a number whose directory is unused, writes the file and only then passes
 * the longer list to the caller.
 */
#include "core/logic/user_list.h"

#include <algorithm>
#include <climits>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/file_paths.h"
#include "platform/system_error.h"

namespace zv {

TUserList UserList;

namespace {

void Clear(TUserList& list) {
  list.UserCount = 0;
  list.UserNames.fill(std::string());
  list.UserNumbers.fill(0);
  list.KeptLines.clear();
}

// The directory part of a file name, with its last separator ("" for none).
std::string DirectoryOf(const std::string& file) {
  const size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// How far above the greatest number a free one is looked for.
constexpr int kNumbersTried = 1000;

// Compared as unsigned bytes, since Polish letters lie above 0x7F and would be negative in a
// signed char, thus below 0x20.
bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace

std::string UserListFileName() { return Paths.ProgramDir + kUserListFileName; }

std::string UserListLockFileName(const std::string& listFile) { return listFile + ".lock"; }

std::string UserDirectoryOf(int number) { return Paths.ProgramDir + std::to_string(number) + "\\"; }

void ReadUserList(const std::string& file, TUserList& list) {
  // Cleared before reading, so a failed read leaves an empty list and not the users of an earlier
  // one.
  Clear(list);
  std::string bytes;
  if (ReadDataFile(file, bytes, "Dopisanie nowego użytkownika nie będzie możliwe.") !=
      ReadResult::Read)
    return;
  LineCursor lines(bytes);
  std::string_view raw;
  int lineNumber = 0;
  while (lines.Next(raw)) {
    ++lineNumber;
    const std::string_view line = TrimView(raw);
    if (line.empty()) continue;  // an empty line holds nothing worth keeping
    const size_t eq = line.find('=');
    int number = 0;
    const bool isUser = eq != std::string_view::npos && list.UserCount < kMaxUsers;
    // The test for less than 1 also catches a line such as "=Jan": its empty number converts to 0
    // without an error.
    if (isUser && (!TryToInt(line.substr(0, eq), number) || number < 1)) {
      ReportBadLine(file, lineNumber, "numer użytkownika nie jest liczbą dodatnią");
    } else if (isUser) {
      list.UserNumbers[list.UserCount] = number;
      list.UserNames[list.UserCount] = Trim(line.substr(eq + 1));
      ++list.UserCount;
      continue;
    }
    // No user on this line (no "=", a bad number, or the list is full): keep
    // it for the rewrite.
    list.KeptLines.push_back({list.UserCount, std::string(raw)});
  }
}

void LoadUserList() { ReadUserList(UserListFileName(), UserList); }

int NextUserNumber(const TUserList& list) {
  int greatest = 0;
  for (int i = 0; i < list.UserCount; ++i) greatest = std::max(greatest, list.UserNumbers[i]);
  // 0 stands for no number, which avoids an overflow; FreeUserNumber stops on it.
  return greatest == INT_MAX ? 0 : greatest + 1;
}

// With 7 as the greatest number and something stored at "8", the result is 9. The number is
// appended directly to programDir, which therefore has to end with a separator. The search gives
// up after kNumbersTried numbers.
int FreeUserNumber(const TUserList& list, const std::string& programDir) {
  int number = NextUserNumber(list);
  for (int tried = 0; number > 0 && tried < kNumbersTried; ++tried) {
    if (NothingStoredAt(programDir + std::to_string(number))) return number;
    number = number == INT_MAX ? 0 : number + 1;
  }
  return 0;
}

bool UserNameTaken(const TUserList& list, std::string_view name) {
  const std::string folded = LowerAscii(TrimView(name));
  for (int i = 0; i < list.UserCount; ++i)
    if (LowerAscii(TrimView(list.UserNames[i])) == folded) return true;
  return false;
}

std::string UserListText(const TUserList& list) {
  std::string text;
  auto line = [&text](std::string_view bytes) {
    text.append(bytes);
    text.append("\r\n");
  };
  auto kept = list.KeptLines.begin();
  for (int i = 0; i < list.UserCount; ++i) {
    // Kept lines come out before the user they preceded: one with usersBefore 1 is passed over at
    // i = 0 and written at i = 1, between the first and second user. This relies on KeptLines
    // being in file order. A line kept after the last user stays above a user added later.
    for (; kept != list.KeptLines.end() && kept->usersBefore <= i; ++kept) line(kept->text);
    line(std::to_string(list.UserNumbers[i]) + "=" + Trim(list.UserNames[i]));
  }
  for (; kept != list.KeptLines.end(); ++kept) line(kept->text);
  return text;
}

AddUserResult AddUser(TUserList& list, std::string_view name, const std::string& file) {
  // The name is checked before the lock is taken, so a refused name costs no file access.
  const std::string trimmed = Trim(name);
  if (static_cast<int>(trimmed.size()) < kMinUserNameLength) return AddUserResult::NameTooShort;
  if (static_cast<int>(trimmed.size()) > kMaxUserNameLength) return AddUserResult::NameTooLong;
  if (HoldsControlCharacter(trimmed)) return AddUserResult::NameNotAllowed;

  // Without the lock another program could be adding at this moment: the file
  // is not touched.
  const std::string lockFile = UserListLockFileName(file);
  // Lives until the function returns, so that the reading, the checks and the writing below all
  // happen under one lock.
  FileLock lock;
  switch (lock.Acquire(ResolvePath(lockFile), std::chrono::milliseconds(0))) {
    case FileLock::Result::Acquired:
      break;
    case FileLock::Result::Busy:
      return AddUserResult::ListBusy;
    case FileLock::Result::Failed:
      TellUser("Nowy użytkownik nie został dopisany: nie można otworzyć pliku blokady listy "
               "użytkowników " + DisplayPath(lockFile) + " (" + SystemErrorText(lock.err()) + ").");
      return AddUserResult::LockFailed;
  }

  // The file as it stands now, not as this program read it earlier: another
  // program may have added users since.
  TUserList current;
  ReadUserList(file, current);
  // Handed over before the checks, so the caller sees the users now in the file even when the
  // addition is refused.
  list = current;
  // Has to come before the other checks: an unreadable file looks like an empty list here, and
  // writing that back with one new user would lose everybody else.
  if (FileKeptAsItIs(file)) return AddUserResult::ListUnreadable;
  if (current.UserCount >= kMaxUsers) return AddUserResult::ListFull;
  if (UserNameTaken(current, trimmed)) return AddUserResult::NameTaken;
  const int number = FreeUserNumber(current, DirectoryOf(file));
  if (number == 0) return AddUserResult::NoFreeNumber;

  // Written from a copy: the list takes the user only once the file holds it.
  TUserList added = std::move(current);
  added.UserNumbers[added.UserCount] = number;
  added.UserNames[added.UserCount] = trimmed;
  ++added.UserCount;
  std::string error;
  // When this fails, list still holds what was read, without the new user.
  if (!WriteFileAtomic(file, UserListText(added), &error)) {
    ReportSaveFailure(file, "nowy użytkownik nie został dopisany (" + error + ").");
    return AddUserResult::NotSaved;
  }
  list = std::move(added);
  return AddUserResult::Added;
}

AddUserResult AddUser(std::string_view name) { return AddUser(UserList, name, UserListFileName()); }

// The numbers 2, 30 and 50 are spelled out in these messages and have to follow
// kMinUserNameLength, kMaxUserNameLength and kMaxUsers when those change. The switch has no
// default, so a compiler can warn about a result added to the enum but not handled here.
std::string AddUserRefusal(AddUserResult result) {
  switch (result) {
    case AddUserResult::Added:
    case AddUserResult::LockFailed:
    case AddUserResult::NotSaved:
      return {};
    case AddUserResult::NameTooShort:
      return "Identyfikator musi mieć co najmniej 2 znaki.";
    case AddUserResult::NameTooLong:
      return "Identyfikator może mieć najwyżej 30 znaków.";
    case AddUserResult::NameNotAllowed:
      return "Identyfikator zawiera niedozwolony znak. Proszę wprowadzić inny.";
    case AddUserResult::NameTaken:
      return "Wpisany identyfikator już istnieje. Proszę wprowadzić inny.";
    case AddUserResult::ListFull:
      return "Osiągnięto maksymalną liczbę użytkowników (50). Nie można dodać kolejnego.";
    case AddUserResult::NoFreeNumber:
      return "Brak wolnego numeru dla nowego użytkownika w pliku usr.t.";
    case AddUserResult::ListUnreadable:
      return "Nie można odczytać listy użytkowników (usr.t), więc nie można jej uzupełnić.";
    case AddUserResult::ListBusy:
      return "Lista użytkowników jest właśnie zmieniana w innym programie. Proszę spróbować ponownie.";
  }
  return {};
}

}  // namespace zv
