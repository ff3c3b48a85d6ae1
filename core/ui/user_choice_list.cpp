/*
 * Keeps a QListWidget and a TUserChoice on the same user. List signals are passed into the choice,
 * and ShowUserSelection then carries its state back to the list and the confirm widget. Names must
 * be filled in before the selection is shown, because clearing the list also drops its current
 * row.
 */
#include "core/ui/user_choice_list.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "core/logic/user_choice.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/zform.h"
#include "platform/qt/text_codec.h"

namespace zv {

QListWidget* NewUserNameList(QWidget* parent, const QRect& geometry) {
  auto* list = new QListWidget(parent);
  list->setGeometry(geometry);
  list->setFont(PixelFont(14));
  list->setFrameShape(QFrame::NoFrame);
  return list;
}

void FollowUserChoice(QListWidget* list, TUserChoice& choice, QWidget* confirm) {
  // Needed besides currentRowChanged, since clicking the row that is already current changes no
  // row. `choice` is held by reference, so it must outlive these connections.
  QObject::connect(list, &QListWidget::itemClicked, confirm, [list, &choice, confirm](QListWidgetItem* item) {
    choice.Select(list->row(item));
    ShowUserSelection(list, choice, confirm);
  });
  QObject::connect(list, &QListWidget::currentRowChanged, confirm, [list, &choice, confirm](int row) {
    // Row -1 means that no row is current; the choice then keeps its selection.
    if (row < 0) return;
    choice.Select(row);
    ShowUserSelection(list, choice, confirm);
  });
}

void ShowUserNames(QListWidget* list, const TUserChoice& choice) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& name : choice.Names()) list->addItem(FromPolish(name));
}

void ShowUserSelection(QListWidget* list, const TUserChoice& choice, QWidget* confirm) {
  if (choice.Selected() >= 0 && list->currentRow() != choice.Selected()) {
    // Unblocked, setCurrentRow would emit currentRowChanged and run the handler above again.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(choice.Selected());
  }
  confirm->setVisible(choice.ConfirmShown());
}

void ShowUsersAfresh(QListWidget* list, TUserChoice& choice, QWidget* confirm) {
  choice.Reload();
  ShowUserNames(list, choice);
  choice.Show();
  ShowUserSelection(list, choice, confirm);
}

bool ChooseNewUser(TForm10* dialog, QListWidget* list, TUserChoice& choice, QWidget* confirm) {
  if (dialog) dialog->ShowModal();
  // A null dialog counts as user number 0. This comes before the two calls below, which only read
  // the choice.
  const bool added = choice.SelectAddedUser(dialog ? dialog->AddedUserNumber() : 0);
  ShowUserNames(list, choice);
  ShowUserSelection(list, choice, confirm);
  return added;
}

}  // namespace zv
