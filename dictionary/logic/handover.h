// Handing words over to the trainer, and choosing the user they go to.
//
// The hand-over word list is UserDir + base code + "slow.txt"
// (HandoverWordListFile), an Id list file as the trainer's LoadIdListFile
// reads it: CR LF lines, line 1 "Zavrotel 5.0", line 2 the list's title,
// lines 3 to 10 empty, then one Id a line in decimal, in the order the words
// were added. The header is written when the file is made; later additions
// keep what the file holds and append their Id. Every write goes through the
// atomic writer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zv {

struct TWordBase;

inline constexpr int kHandoverHeaderLines = 10;
// The list's title, Windows-1250.
inline constexpr const char* kHandoverTitle = "S\xb3\xf3wka ze s\xb3ownika...";

// The file's bytes after adding the Id to what it held (empty: no file yet).
// A file of fewer than ten lines gets empty lines up to ten first, so that the
// Id is not taken for a header line; a last line without its end is ended.
std::string HandoverListWithId(std::string_view existing, int id);

// Appends the Id to the list file, making it when missing. False when the
// file could not be read or written (the user is told).
bool AppendToHandoverList(const std::string& file, int id);

enum class HandoverResult {
  Added,
  NoUserChosen,  // the user choice was cancelled: nothing is added
  NotOffered,    // no trainer base for the course language, or no such entry
  NotSaved,      // the file could not be read or written; the user was told
};

// The action of the add-to-learning button for the entry in the slot of the
// word base: when no user is chosen yet, chooseUser is called (the window
// shows the user choice; it sets Paths.UserDir on confirmation). The Id goes
// to HandoverWordListFile(). The window then plays its click and hides the
// button.
HandoverResult AppendToLearningFile(const TWordBase& base, int slot,
                                    const std::function<void()>& chooseUser);


}  // namespace zv
