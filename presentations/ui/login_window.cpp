/*
 * Logs a user in, from the list of known names or straight after making a new one. choice_ holds
 * the selected user, and the list and confirm button are kept in step with it by shared helpers.
 * The confirm button, a double click and a newly made user all end in B_OKClick, which alone sets
 * loggedIn_ and closes the window. The new-user window reuses the trainer's dialog with other
 * pictures, messages and keys.
 */
#include "presentations/ui/login_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "core/ui/transparent_button.h"
#include "core/ui/user_choice_list.h"
#include "platform/dates.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/prez_windows.h"

namespace zv::prez {

TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;

namespace {

// Prezentacje's strips (the holder window's list).
constexpr int kOkStripNo = 6;        // Ok
constexpr int kCloseStripNo = 8;     // zamknij_rog
constexpr int kNewUserStripNo = 9;   // nowy_user

}  // namespace

// ---------------------------------------------------------------- login

TForm9::TForm9(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 200);
  LoadBackground(Paths.ProgramDir + kLoginPicture);
  // The white well of the picture: x 20..279, y 48..129.
  ComboBox1 = NewUserNameList(this, QRect(24, 52, 252, 74));
  // An item view receives its mouse events on the viewport, so a filter on the list itself would
  // miss the double clicks.
  ComboBox1->viewport()->installEventFilter(this);
  TransparentButton1 = AddButton(kNewUserStripNo, 20, 154, [this] { TransparentButton1Click(); });
  B_OK = AddButton(kOkStripNo, 190, 154, [this] { B_OKClick(); });
  B_Zamknij = AddButton(kCloseStripNo, 274, 4, [this] { close(); });
  FollowUserChoice(ComboBox1, choice_, B_OK);
  CenterOnScreen();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a name acts as the confirm button while it shows.
  if (ComboBox1 && watched == ComboBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (QListWidgetItem* item = ComboBox1->itemAt(mouse->position().toPoint())) {
      // The model is told first, as B_OKClick reads the name and number from choice_ and not from
      // the list.
      choice_.Select(ComboBox1->row(item));
      ShowSelection();
      if (!B_OK->isHidden()) B_OKClick();
      return true;
    }
  }
  return ZForm::eventFilter(watched, event);
}

void TForm9::ShowSelection() { ShowUserSelection(ComboBox1, choice_, B_OK); }

void TForm9::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Each new showing starts logged out, while a spontaneous show keeps the state. After closing,
    // the result stays readable until the next showing.
    loggedIn_ = false;
    ShowUsersAfresh(ComboBox1, choice_, B_OK);
    ComboBox1->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm9::B_OKClick() {
  // Callers other than the button arrive here too, so the condition is tested again.
  if (!choice_.ConfirmShown()) return;
  const LoginOutcome outcome = LogInUser(PresentationResults, Presentations, choice_.SelectedName(),
                                         choice_.SelectedNumber(), Now());
  if (!outcome.loggedIn) return;
  // Set before close, so that the result is already there when a modal showing ends.
  loggedIn_ = true;
  close();
}

void TForm9::TransparentButton1Click() {
  if (ChooseNewUser(Form10, ComboBox1, choice_, B_OK)) B_OKClick();
}

// ---------------------------------------------------------------- new user

TForm10::TForm10(QWidget* parent) : zv::TForm10(parent) {
  HelpOnF1 = false;
  Tell = [](const QString& text) { ShowMessage(text); };
  LoadBackground(Paths.ProgramDir + kNewUserPicture);
  B_OK->SetBitmapNormal(kOkStripNo);
  B_Zamknij->SetBitmapNormal(kCloseStripNo);
}

void TForm10::showEvent(QShowEvent* event) {
  zv::TForm10::showEvent(event);
  // Loaded after the base class's handler, so this picture is the last one set whatever that
  // handler loads.
  LoadBackground(Paths.ProgramDir + kNewUserPicture);
}

// Replaces the base class's key handling: every key is reported as not taken.
bool TForm10::PreviewKey(QKeyEvent*) { return false; }

}  // namespace zv::prez
