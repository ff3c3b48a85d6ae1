/*
 * Loads a list of groups from a text file into the parallel arrays of one global table, and writes
 * it back. Loading fills the slots from 1 upwards; a line it reports as bad or has no room for
 * marks the file as kept. Saving rebuilds the whole file from the table and relies on that mark to
 * be refused when the table is incomplete, so LoadGroups has to run first.
 */
#include "core/logic/groups.h"

#include <string_view>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TGroups Groups;

TGroups::TGroups() {
  const size_t n = kMaxGroups + 1;
  GroupNumber.resize(n);
  GroupFlag.resize(n);
  GroupTitle.resize(n);
  GroupName.resize(n);
  GroupName2.resize(n);
}

namespace {

inline constexpr const char* kGroupFile = "gt_s.txt";

std::string GroupFileName() { return Paths.BaseDir + kGroupFile; }

// Shorter lines count as blank: "5= 1 =A" has 7 characters, so it is neither reported nor a reason
// to keep the file.
bool IsGroupLine(std::string_view trimmed) { return trimmed.size() >= 8; }

constexpr const char* kNotAllGroupsRead =
    "nie wszystkie grupy dało się odczytać przy otwieraniu bazy, zapis utraciłby pozostałe.";

}  // namespace

void LoadGroups() {
  Groups = TGroups();
  const std::string file = GroupFileName();
  std::string bytes;
  // ReadDataFile has already marked a file it failed to read as kept, so the default group below
  // cannot be saved over it.
  if (ReadDataFile(file, bytes) != ReadResult::Read) {
    // No groups of the base's own (or none that could be read): the one group
    // of the user's entries.
    Groups.GroupCount = 1;
    Groups.GroupNumber[1] = 99;
    Groups.GroupFlag[1] = 1;
    Groups.GroupTitle[1] = "Users";
    Groups.GroupName[1] = "W\xB3" "asne...";  // Windows-1250
    return;
  }
  const std::vector<std::string> lines = SplitLines(bytes);
  size_t i = 0;
  // i outlives the loop: once slot 100 is filled, the last loop goes on from the first line not
  // taken.
  for (; i < lines.size() && Groups.GroupCount < kMaxGroups; ++i) {
    const std::string line = Trim(lines[i]);
    if (!IsGroupLine(line)) continue;
    const std::string_view numberText = TrimView(FirstFieldView(line));
    int number = 0, flag = 0;
    if (numberText.empty() || !TryToInt(numberText, number)) {
      ReportBadLine(file, static_cast<int>(i) + 1, "numer grupy nie jest liczbą");
      KeepFileAsItIs(file, kNotAllGroupsRead);
      continue;
    }
    if (!TryToInt(FieldOf(line, 2), flag)) {
      ReportBadLine(file, static_cast<int>(i) + 1, "znacznik grupy nie jest liczbą");
      KeepFileAsItIs(file, kNotAllGroupsRead);
      continue;
    }
    // The slot is claimed only after both numbers parsed, so a skipped line leaves no gap in
    // 1..GroupCount.
    const int g = ++Groups.GroupCount;
    Groups.GroupNumber[g] = number;
    Groups.GroupFlag[g] = static_cast<unsigned char>(flag);
    Groups.GroupTitle[g] = Trim(FieldOf(line, 3));
    Groups.GroupName[g] = Trim(FieldOf(line, 4));
    Groups.GroupName2[g] = Trim(FieldOf(line, 5));
  }
  // Groups beyond the capacity are not taken; the file then keeps them.
  for (; i < lines.size(); ++i)
    if (IsGroupLine(TrimView(lines[i]))) KeepFileAsItIs(file, kNotAllGroupsRead);
}

bool SaveGroups() {
  const std::string file = GroupFileName();
  AtomicFileWriter out(file);
  for (int g = 1; g <= Groups.GroupCount; ++g)
    out.WriteLine(std::to_string(Groups.GroupNumber[g]) + "= 1 =" + Groups.GroupTitle[g] + "=" +
                  Groups.GroupName[g] + "=");
  return SaveFileOrReport(file, out.Data());
}

}  // namespace zv
