// The user's comments and kind marks on entries: UserDir + BaseCode + "kom.txt".
// The values live in the word base (WordUserComment, WordKindOverride).
#pragma once

#include <string>

namespace zv {

void LoadUserComments();
// Rewrites the file; false when refused (the file was read only in part) or
// failed; the user is told.
bool SaveUserComments();
// The file of the comments: UserDir + BaseCode + "kom.txt".
std::string UserCommentsFile();
// The last save of the comments failed: the word base holds comments or kind
// marks that the file lacks (core/logic/problems.h).
bool UserCommentsUnwritten();

}  // namespace zv
