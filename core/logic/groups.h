// The thematic groups of a base: "gt_s.txt" in the base directory.
#pragma once

#include <string>
#include <vector>

namespace zv {

inline constexpr int kMaxGroups = 100;

struct TGroups {
  TGroups();  // sizes the arrays, slots 1..kMaxGroups
  int GroupCount = 0;
  std::vector<int> GroupNumber;
  std::vector<unsigned char> GroupFlag;  // 1: offered in the editor's and the exercise dialog's lists
  std::vector<std::string> GroupTitle;
  std::vector<std::string> GroupName;    // shown in all group lists
  std::vector<std::string> GroupName2;   // read, never written back
};

extern TGroups Groups;

// Reads BaseDir + "gt_s.txt"; without the file (or when it cannot be read), the
// one group 99 "Własne...". A file read only in part, or not at all, is kept
// as it is.
void LoadGroups();
// Rewrites the file from the table; false when refused or failed (the user is told).
bool SaveGroups();

}  // namespace zv
