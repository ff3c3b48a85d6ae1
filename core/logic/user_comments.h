// The user's comments and kind marks on entries: UserDir + BaseCode + "kom.txt".
// The values live in the word base (WordUserComment, WordKindOverride).
#pragma once

namespace zv {

void LoadUserComments();
// Rewrites the file; false when refused (the file was read only in part) or
// failed; the user is told.
bool SaveUserComments();

}  // namespace zv
