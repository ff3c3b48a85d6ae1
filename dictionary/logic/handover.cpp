#include "dictionary/logic/handover.h"

#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"

namespace zv {

std::string HandoverListWithId(std::string_view existing, int id) {
  std::string out(existing);
  if (out.empty()) {
    out += "Zavrotel 5.0\r\n";
    out += kHandoverTitle;
    out += "\r\n";
    for (int i = 3; i <= kHandoverHeaderLines; ++i) out += "\r\n";
  } else {
    // Without this the new Id would join the last one: 12 and 34 would read as 1234.
    if (out.back() != '\n' && out.back() != '\r') out += "\r\n";
    int lines = 0;
    LineCursor cursor(out);
    std::string_view line;
    while (lines < kHandoverHeaderLines && cursor.Next(line)) ++lines;
    for (; lines < kHandoverHeaderLines; ++lines) out += "\r\n";
  }
  out += std::to_string(id);
  out += "\r\n";
  return out;
}

bool AppendToHandoverList(const std::string& file, int id) {
  std::string bytes;
  // Going on after a failed read would replace the list with a new one holding only this Id.
  if (ReadDataFile(file, bytes) == ReadResult::Unreadable) return false;
  return SaveFileOrReport(file, HandoverListWithId(bytes, id));
}

HandoverResult AppendToLearningFile(const TWordBase& base, int slot,
                                    const std::function<void()>& chooseUser) {
  if (slot < 1 || slot > base.WordCount || Paths.BaseCode.empty()) return HandoverResult::NotOffered;
  if (Paths.UserDir.empty() && chooseUser) chooseUser();
  // Checked again, since chooseUser may be empty or leave the folder unset.
  if (Paths.UserDir.empty()) return HandoverResult::NoUserChosen;
  if (!AppendToHandoverList(HandoverWordListFile(), base.WordId[static_cast<size_t>(slot)]))
    return HandoverResult::NotSaved;
  return HandoverResult::Added;
}

}  // namespace zv
