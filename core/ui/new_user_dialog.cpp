#include "core/ui/new_user_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_list.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm10* Form10 = nullptr;

namespace {

// While it lives, what the data units tell the user is kept in `into`; then
// the program's handler takes the messages again.
class MessagesKept {
 public:
  explicit MessagesKept(std::vector<std::string>& into)
      : previous_(SetTellUserHandler([&into](const std::string& message) { into.push_back(message); })) {}
  ~MessagesKept() { SetTellUserHandler(std::move(previous_)); }
  MessagesKept(const MessagesKept&) = delete;
  MessagesKept& operator=(const MessagesKept&) = delete;

 private:
  std::function<void(const std::string&)> previous_;
};

}  // namespace

TForm10::TForm10(QWidget* parent) : ZForm(parent) {
  SetClientSize(320, 150);
  setWindowTitle(QString::fromUtf8("Nowy użytkownik"));
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\logow_new.bmp");

  // The white well of the picture lies around the box (x 28..292, y 60..88).
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(30, 62, 260, 24);
  Edit1->setFrame(false);
  Edit1->setMaxLength(kMaxUserNameLength);
  Edit1->setFont(PixelFont(15));
  Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #122b38; border: none; }"));
  // No accent keys here: the name is typed as the keyboard gives it.

  B_OK = AddButton(2, 115, 104, [this] { B_OKClick(); });
  B_OK->hide();
  B_Zamknij = AddButton(18, 294, 4, [this] { close(); });
  Tell = ShowMessageWindow;
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  retry_ = new QTimer(this);
  retry_->setSingleShot(true);
  retry_->setInterval(kUserListLockRetry);
  connect(retry_, &QTimer::timeout, this, [this] { TryToAdd(); });
  CenterOnScreen();
}

void TForm10::LoadPicture() { LoadBackground(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\logow_new.bmp"); }

void TForm10::showEvent(QShowEvent* event) {
  added_ = 0;
  LoadPicture();
  Edit1->clear();
  Edit1Change();
  Edit1->setFocus();
  ZForm::showEvent(event);
}

void TForm10::hideEvent(QHideEvent* event) {
  retry_->stop();  // closed meanwhile: nothing was written, nor will be
  ZForm::hideEvent(event);
}

void TForm10::Edit1Change() {
  // Counted as the name will be stored: trimmed, one byte a character.
  B_OK->setVisible(static_cast<int>(Trim(ToPolish(Edit1->text())).size()) >= kMinUserNameLength);
}

void TForm10::B_OKClick() {
  if (Adding()) return;
  std::string name;
  if (!ToCodePage(Edit1->text(), kPolishCodePage, name)) {
    Tell(UnsupportedCharacterMessage("na liście użytkowników"));
    return;
  }
  pendingName_ = std::move(name);
  listSaid_.clear();
  giveUpAt_ = std::chrono::steady_clock::now() + kUserListLockWait;
  TryToAdd();
}

bool TForm10::Adding() const { return retry_->isActive(); }

void TForm10::TryToAdd() {
  AddUserResult result;
  {
    // What the list has to say while the name is added is the dialog's to tell.
    const MessagesKept kept(listSaid_);
    result = AddUser(pendingName_);
  }
  if (result == AddUserResult::ListBusy && std::chrono::steady_clock::now() < giveUpAt_) {
    HoldUserInput(true);
    retry_->start();
    return;
  }
  HoldUserInput(false);
  Finish(result);
}

void TForm10::Finish(AddUserResult result) {
  std::vector<std::string> said;
  said.swap(listSaid_);
  for (const std::string& message : said) Tell(QString::fromUtf8(message.c_str()));
  switch (result) {
    case AddUserResult::Added:
      added_ = UserList.UserNumbers[static_cast<size_t>(UserList.UserCount - 1)];
      close();
      return;
    case AddUserResult::LockFailed:
    case AddUserResult::NotSaved:  // the reason has been told; the name stays for another try
      return;
    case AddUserResult::ListBusy:  // the name is kept for another try
      Tell(QString::fromStdString(AddUserRefusal(result)));
      return;
    case AddUserResult::ListFull:
    case AddUserResult::NoFreeNumber:
    case AddUserResult::ListUnreadable:
      // No name would do: say so and leave.
      Tell(QString::fromStdString(AddUserRefusal(result)));
      close();
      return;
    case AddUserResult::NameTaken:
    case AddUserResult::NameTooShort:
    case AddUserResult::NameTooLong:
    case AddUserResult::NameNotAllowed:
      Tell(QString::fromStdString(AddUserRefusal(result)));
      Edit1->clear();
      Edit1->setFocus();
      return;
  }
}

bool TForm10::PreviewKey(QKeyEvent* event) {
  if (IsEnterKey(event)) {  // never typed into the box
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_Escape) {
    B_Zamknij->OnClick();
    return true;
  }
  if (event->key() == Qt::Key_F1 && HelpOnF1) {
    ShowHelpWindow("logowanie.html");
    return true;
  }
  return false;
}

}  // namespace zv
