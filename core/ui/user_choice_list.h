// The list of user names in the windows that choose a user (the trainer's
// start-up dialog, the dictionary's user choice, the presentations' login
// window), kept in step with a TUserChoice.
#pragma once

class QListWidget;
class QRect;
class QWidget;

namespace zv {

class TForm10;
class TUserChoice;

// A frameless list of names in the pixel font at `geometry`.
QListWidget* NewUserNameList(QWidget* parent, const QRect& geometry);

// A click on a name, or a move of the current row, selects that name in
// `choice` and shows the selection (see ShowUserSelection).
void FollowUserChoice(QListWidget* list, TUserChoice& choice, QWidget* confirm);

// Fills `list` with the choice's names, without reporting a selection.
void ShowUserNames(QListWidget* list, const TUserChoice& choice);

// Puts the list's current row on the chosen name and shows `confirm` only
// while the choice offers confirming.
void ShowUserSelection(QListWidget* list, const TUserChoice& choice, QWidget* confirm);

// As a window that chooses a user shows: the users read afresh from the file
// (also those another program made meanwhile) and listed, the last selected.
void ShowUsersAfresh(QListWidget* list, TUserChoice& choice, QWidget* confirm);

// The new-user dialog shown modally, then the users listed afresh with the one
// it added selected. True when it added one: the caller confirms it at once.
bool ChooseNewUser(TForm10* dialog, QListWidget* list, TUserChoice& choice, QWidget* confirm);

}  // namespace zv
