// Pairs of interchangeable texts for the answer check of a course language:
// "ss_" + the language number, in the program directory.
#pragma once

#include <string>
#include <vector>

namespace zv {

inline constexpr int kMaxReplacementPairs = 30;

struct TReplacementPairs {
  TReplacementPairs();  // slots 1..kMaxReplacementPairs
  int ReplacementCount = 0;
  std::vector<std::string> ReplacementFrom;
  std::vector<std::string> ReplacementTo;
};

extern TReplacementPairs Replacements;

void LoadReplacementPairs();

}  // namespace zv
