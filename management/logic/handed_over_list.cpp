/*
 * Turns a file of Ids into an offer of word-base slots, lets the user shorten it, loads the rest
 * into the global exercise list and finally keeps, deletes or rewrites the file.
 * LoadHandedOverList records two things: the Ids read and the slots found. Removals touch only the
 * slots, so FinishHandedOverList still treats a dropped word as offered.
 */
#include "management/logic/handed_over_list.h"

#include <algorithm>
#include <unordered_set>

#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"

namespace zv {

namespace {

// HandoverIdsLeft skips and HandoverListBytes copies this many lines; if the two differed, a
// rewritten file would lose Ids or take header lines for Ids.
constexpr int kHeaderLines = 10;

}  // namespace

THandedOverList LoadHandedOverList() {
  THandedOverList list;
  list.File = HandoverWordListFile();
  LoadIdListFile(list.File);
  for (int i = 1; i <= ExerciseCount; ++i) {
    const int id = ExerciseIds[static_cast<size_t>(i)];
    // Kept even when the base has no such entry, so an unknown Id does not hold the file back from
    // deletion later.
    list.ReadIds.push_back(id);
    const int slot = IndexOfId(id);
    if (slot > 0) list.Entries.push_back(slot);
  }
  return list;
}

std::vector<std::string> HandedOverTexts(const THandedOverList& list, const TWordBase& base) {
  std::vector<std::string> texts;
  texts.reserve(list.Entries.size());
  // A slot outside the base gives an empty text instead of being skipped, so positions here still
  // match those RemoveHandedOverEntry takes.
  for (const int slot : list.Entries)
    texts.push_back(slot >= 1 && static_cast<size_t>(slot) < base.WordForeign.size()
                        ? base.WordForeign[static_cast<size_t>(slot)]
                        : std::string());
  return texts;
}

int RemoveHandedOverEntry(THandedOverList& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.Entries.size())) return -1;
  list.Entries.erase(list.Entries.begin() + position);
  // With three entries, removing position 1 returns 1, and removing position 2 returns -1.
  return position < static_cast<int>(list.Entries.size()) ? position : -1;
}

bool FillExerciseListFromHandedOver(const THandedOverList& list) {
  if (list.Entries.empty()) return false;
  const int count = std::min(static_cast<int>(list.Entries.size()), kMaxExerciseItems);
  ExerciseCount = count;
  for (int i = 1; i <= count; ++i) {
    const int slot = list.Entries[static_cast<size_t>(i - 1)];
    ExerciseWords[static_cast<size_t>(i)] = slot;
    // Taken from the open base through the slot, because after a removal ReadIds no longer runs
    // parallel to Entries.
    ExerciseIds[static_cast<size_t>(i)] = WordBase.WordId[static_cast<size_t>(slot)];
  }
  ResolveExercise();
  return true;
}

std::vector<int> HandoverIdsLeft(std::string_view bytes, const std::vector<int>& offered) {
  std::unordered_set<int> seen(offered.begin(), offered.end());
  std::vector<int> left;
  LineCursor lines(bytes);
  std::string_view line;
  for (int number = 0; number < kHeaderLines && lines.Next(line); ++number) {
  }
  while (lines.Next(line)) {
    int id = 0;
    if (!TryToInt(line, id) || id <= 0) continue;
    if (seen.insert(id).second) left.push_back(id);
  }
  return left;
}

std::string HandoverListBytes(std::string_view bytes, const std::vector<int>& ids) {
  std::string out;
  LineCursor lines(bytes);
  std::string_view line;
  for (int number = 0; number < kHeaderLines; ++number) {
    if (!lines.Next(line)) line = {};
    out.append(line);
    out.append("\r\n");
  }
  for (const int id : ids) {
    out.append(std::to_string(id));
    out.append("\r\n");
  }
  return out;
}

HandoverFileOutcome FinishHandedOverList(const THandedOverList& list, bool keep) {
  if (keep) return HandoverFileOutcome::Kept;
  // Read again: the dictionary may have added words since the offer was read.
  std::string bytes;
  switch (ReadDataFile(list.File, bytes)) {
    case ReadResult::Missing: return HandoverFileOutcome::Missing;
    case ReadResult::Unreadable: return HandoverFileOutcome::LeftAsItIs;
    case ReadResult::Read: break;
  }
  const std::vector<int> left = HandoverIdsLeft(bytes, list.ReadIds);
  if (left.empty()) {
    // A failed removal still counts as Deleted when the file is no longer there.
    if (RemoveFile(list.File) || !FileExists(list.File)) return HandoverFileOutcome::Deleted;
    TellUser("Nie można usunąć pliku " + DisplayPath(list.File) + ".");
    return HandoverFileOutcome::LeftAsItIs;
  }
  if (!SaveFileOrReport(list.File, HandoverListBytes(bytes, left))) return HandoverFileOutcome::LeftAsItIs;
  return HandoverFileOutcome::Rewritten;
}

}  // namespace zv
