#include "core/logic/user_list.h"

#include <algorithm>
#include <climits>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TUserList UserList;

namespace {

void Clear(TUserList& list) {
  list.UserCount = 0;
  list.UserNames.fill(std::string());
  list.UserNumbers.fill(0);
  list.KeptLines.clear();
}

bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace

std::string UserListFileName() { return Paths.ProgramDir + kUserListFileName; }

std::string UserDirectoryOf(int number) { return Paths.ProgramDir + std::to_string(number) + "\\"; }

void ReadUserList(const std::string& file, TUserList& list) {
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
  return greatest == INT_MAX ? 0 : greatest + 1;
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
    for (; kept != list.KeptLines.end() && kept->usersBefore <= i; ++kept) line(kept->text);
    line(std::to_string(list.UserNumbers[i]) + "=" + Trim(list.UserNames[i]));
  }
  for (; kept != list.KeptLines.end(); ++kept) line(kept->text);
  return text;
}

AddUserResult AddUser(TUserList& list, std::string_view name, const std::string& file) {
  const std::string trimmed = Trim(name);
  if (static_cast<int>(trimmed.size()) < kMinUserNameLength) return AddUserResult::NameTooShort;
  if (static_cast<int>(trimmed.size()) > kMaxUserNameLength) return AddUserResult::NameTooLong;
  if (HoldsControlCharacter(trimmed)) return AddUserResult::NameNotAllowed;
  if (FileKeptAsItIs(file)) return AddUserResult::ListUnreadable;
  if (list.UserCount >= kMaxUsers) return AddUserResult::ListFull;
  if (UserNameTaken(list, trimmed)) return AddUserResult::NameTaken;
  const int number = NextUserNumber(list);
  if (number == 0) return AddUserResult::NoFreeNumber;

  // Written from a copy: the list takes the user only once the file holds it.
  TUserList added = list;
  added.UserNumbers[added.UserCount] = number;
  added.UserNames[added.UserCount] = trimmed;
  ++added.UserCount;
  std::string error;
  if (!WriteFileAtomic(file, UserListText(added), &error)) {
    ReportSaveFailure(file, "nowy użytkownik nie został dopisany (" + error + ").");
    return AddUserResult::NotSaved;
  }
  list = std::move(added);
  return AddUserResult::Added;
}

AddUserResult AddUser(std::string_view name) { return AddUser(UserList, name, UserListFileName()); }

std::string AddUserRefusal(AddUserResult result) {
  switch (result) {
    case AddUserResult::Added:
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
  }
  return {};
}

}  // namespace zv
