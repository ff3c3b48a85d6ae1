// The handed-over word list TForm26: the words the dictionary program handed
// over to the trainer (the Id list file HandoverWordListFile(), UserDir +
// BaseCode + "slow.txt"), offered at the first activation of the main window.
// The user may drop words from the offer, learn the rest, and keep the file
// for the next start.
//
// What happens to the file when the window closes: kept, it stays as it is
// and offers all its words again. Otherwise the words that were offered are
// done with: the file is read again whole, and when it holds no other Id it
// is deleted; when it does (the dictionary added words while the window was
// open, or the file held more than the 300 Ids an offer takes) it is
// rewritten atomically with its header and those Ids, which are offered at the
// next start. A file that cannot be read whole is left as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;

// The label of the keep box (Windows-1250).
inline constexpr const char* kKeepHandoverLabel = "zachowaj do nast\xEApnego uruchomienia programu";
inline constexpr const char* kHandoverChosenLabel = "Wybrano do nauki:";
inline constexpr const char* kHandoverLearnHint = "Nauka s\xB3\xF3wek.";

struct THandedOverList {
  std::string File;           // the file the offer was read from
  std::vector<int> ReadIds;   // the Ids the offer took from the file, in its order
  // HandoverEntries: the entry slots of the offered words, in list order
  // (HandoverCount is its size).
  std::vector<int> Entries;
};

// Reads HandoverWordListFile() with LoadIdListFile into the exercise list
// (header lines skipped, at most 300 distinct Ids above 0; a line that is no
// number is reported and skipped) and finds each Id's entry with IndexOfId;
// Ids no entry of the open base has are left out.
THandedOverList LoadHandedOverList();

// The foreign texts of the listed entries, in list order.
std::vector<std::string> HandedOverTexts(const THandedOverList& list, const TWordBase& base);

// Removes the entry at the position (0-based) from the offer; the position to
// select afterwards (the same one when there is still an entry there), or -1.
// A position outside the list changes nothing and gives -1.
int RemoveHandedOverEntry(THandedOverList& list, int position);

// Fills the exercise list with the listed entries and resolves it
// (ResolveExercise, which adds linked entries when the settings ask for them).
// False for an empty list, which leaves the exercise list alone.
bool FillExerciseListFromHandedOver(const THandedOverList& list);

enum class HandoverFileOutcome {
  Kept,        // the user kept the file: untouched
  Deleted,     // no Id was left: the file is gone
  Rewritten,   // the Ids not offered are left in the file
  LeftAsItIs,  // the file could not be read whole, deleted or written (the user was told)
  Missing,     // there was no file
};

// What closing the window does to the file (see the top of this file).
HandoverFileOutcome FinishHandedOverList(const THandedOverList& list, bool keep);

// The Ids of an Id list file's bytes (after its ten header lines, each number
// above 0 once, in file order; lines that are no number skipped) that are not
// among the offered ones.
std::vector<int> HandoverIdsLeft(std::string_view bytes, const std::vector<int>& offered);

// The file's bytes with its own ten header lines (empty lines where it has
// fewer) and the Ids, one a line, CR LF.
std::string HandoverListBytes(std::string_view bytes, const std::vector<int>& ids);

}  // namespace zv
