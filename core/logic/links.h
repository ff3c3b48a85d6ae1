// Links from entries to related entries (their example sentences):
// "con_" + language letter + ".txt" in the base directory. Never written.
#pragma once

#include <vector>

namespace zv {

inline constexpr int kMaxLinks = 20000;

struct TLinks {
  TLinks();  // sizes the arrays, slots 1..kMaxLinks
  int LinkCount = 0;
  std::vector<int> LinkFrom;
  std::vector<int> LinkTo;
  std::vector<unsigned char> LinkFlag;
};

extern TLinks Links;

void LoadLinks();

}  // namespace zv
