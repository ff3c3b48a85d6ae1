#include "dictionary/ui/user_choice_dialog.h"

#include <QKeyEvent>
#include <QListWidget>

#include "core/logic/user_list.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/transparent_button.h"
#include "dictionary/ui/dictionary_look.h"
#include "platform/qt/text_codec.h"

namespace zv::dikteron {

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 229);
  LoadBackground(kUserChoicePicture);
  ComboBox1 = new QListWidget(this);
  ComboBox1->setGeometry(24, 52, 252, 116);
  ComboBox1->setFont(PixelFont(14));
  ComboBox1->setFrameShape(QFrame::NoFrame);
  connect(ComboBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    choice_.Select(ComboBox1->row(item));
    ShowSelection();
  });
  connect(ComboBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    choice_.Select(row);
    ShowSelection();
  });
  TransparentButton1 = AddButton(kNewUserStrip, 20, 184, [this] { TransparentButton1Click(); });
  B_OK = AddButton(kOkStrip, 200, 184, [this] { B_OKClick(); });
  B_Zamknij = AddButton(kCloseStrip, 274, 4, [this] { close(); });
  B_Zamknij->setToolTip(QStringLiteral("Koniec"));
  LoadUserList();
  choice_.Fill(UserList);
  ShowNames();
  CenterOnScreen();
}

void TForm9::ShowNames() {
  const QSignalBlocker quiet(ComboBox1);
  ComboBox1->clear();
  for (const std::string& name : choice_.Names()) ComboBox1->addItem(FromPolish(name));
}

void TForm9::ShowSelection() {
  if (choice_.Selected() >= 0 && ComboBox1->currentRow() != choice_.Selected()) {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentRow(choice_.Selected());
  }
  B_OK->setVisible(choice_.ConfirmShown());
}

void TForm9::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    choice_.Show();
    ShowSelection();
    ComboBox1->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm9::B_OKClick() {
  if (choice_.Confirm()) close();
}

void TForm9::TransparentButton1Click() {
  const int before = UserList.UserCount;
  if (Form10) Form10->ShowModal();
  const bool chosen = choice_.AfterNewUser(before);
  ShowNames();
  ShowSelection();
  if (chosen) close();
}

bool TForm9::PreviewKey(QKeyEvent* event) {
  if (IsEnterKey(event)) {
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return false;
}

}  // namespace zv::dikteron
