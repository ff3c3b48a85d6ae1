// The small windows all of Lernavo's windows share: the message window, the
// yes/no question, the one-line edit and the answer pop-up. A caller sets a
// control or a global, shows the window and reads a global afterwards.
#pragma once

#include <QString>
#include <string>

#include "core/ui/zform.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QUrl;

namespace zv {

class TTransparentButton;

// The answer of the yes/no window: true for yes.
extern bool YesNoAnswer;
// The text of the one-line edit window, in and out (bytes of the window's code
// page); changed only when the user confirms.
extern std::string CommentEditText;

// Message window: a word-wrapped message closed by a click, Esc, Space or Enter.
//
// A message too long for the window as drawn is read whole all the same: the
// window grows downwards (its picture stretched above the footer, which stays
// at the bottom) as far as the screen has room, and beyond that the text
// scrolls, by the wheel, the scroll bar or the arrow and page keys.
class TForm20 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm20(QWidget* parent = nullptr);
  QLabel* Label1;
  TTransparentButton* B_OK;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Up, Down, Page Up, Page Down, Home and End move a text that scrolls;
  // true when the text scrolls and the key was one of them.
  bool ScrollKey(const QKeyEvent* event);

 private:
  void LayOutText();

  QScrollArea* textArea_;
};

// Yes/no window: every way of closing it sets YesNoAnswer.
class TForm29 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm29(QWidget* parent = nullptr);
  QLabel* Label1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool answered_ = false;
};

// One-line edit window: edits CommentEditText. The caller sets the prompt in
// Label1 and the longest text in Edit1 (30 for a group name, 100 for a comment).
// Its title, "Komentarz", is shown on its band (L_Tytul); a caller that asks
// for something else sets the window title (setWindowTitle). Title and prompt
// go back to "Komentarz" and none when the window closes.
class TForm27 : public ZForm {
  Q_OBJECT
 public:
  static constexpr const char* kPlainTitle = "Komentarz";

  explicit TForm27(QWidget* parent = nullptr);
  QLabel* L_Tytul;  // shows the window title
  QLabel* Label1;
  QLineEdit* Edit1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  // The code page of CommentEditText (Polish unless the caller says otherwise).
  int CodePage = 1250;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Confirm();
};

// Answer pop-up of the lesson: shows the expected answer and closes as soon as
// another window of the program takes the focus.
class TForm6 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
  QLabel* L_Odp;
  TTransparentButton* B_Zamknij;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
};

extern TForm20* Form20;
extern TForm29* Form29;
extern TForm27* Form27;
extern TForm6* Form6;

// The message window with a text, modally.
void ShowMessageWindow(const QString& text);
// A page in the desktop's browser; the program does not wait. When no
// browser could be started the message window says so.
void OpenInBrowser(const QUrl& url);
// The yes/no window with a question, modally; returns YesNoAnswer.
bool AskYesNo(const QString& question);

}  // namespace zv
