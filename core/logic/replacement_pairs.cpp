/*
 * Fills one shared table of text pairs from the file of the current course language. Each load
 * starts from an empty table, so a file that is not read leaves no pairs. Slots count from 1,
 * which is why the vectors hold one element more than the limit.
 */
#include "core/logic/replacement_pairs.h"

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

TReplacementPairs Replacements;

TReplacementPairs::TReplacementPairs() {
  ReplacementFrom.resize(kMaxReplacementPairs + 1);
  ReplacementTo.resize(kMaxReplacementPairs + 1);
}

void LoadReplacementPairs() {
  Replacements = TReplacementPairs();
  std::string bytes;
  const std::string file = Paths.ProgramDir + "ss_" + std::to_string(BaseParams.CourseLanguage);
  if (ReadDataFile(file, bytes) != ReadResult::Read) return;
  // The lines are taken as they are: blanks around the texts belong to them.
  for (const std::string& line : SplitLines(bytes)) {
    // Only the first equals sign divides: "a=b=c" gives "a" and "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (Replacements.ReplacementCount >= kMaxReplacementPairs) continue;
    const int k = ++Replacements.ReplacementCount;
    Replacements.ReplacementFrom[k] = line.substr(0, eq);
    Replacements.ReplacementTo[k] = line.substr(eq + 1);
  }
}

}  // namespace zv
