// Prezentacje's small common windows: the message window (TForm20), the
// result summary every exercise shows when it ends (TForm25) and the help
// window (TForm28).
//
// Opened by: the start-up creates each once (TForm25 after the presentation
// window, TForm20 and TForm28 last, as the program always did) and sets the
// globals below; it may also point zv::Form20 and zv::Form28 at them so the
// shared dialogs (the new-user window) use Prezentacje's. Callers then use
// ShowMessage, ShowSummary and ShowHelp.
#pragma once

#include <QPoint>
#include <QString>

#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/zform.h"
#include "presentations/logic/presentation_media.h"

class QLabel;

namespace zv {
class TTransparentButton;
}

namespace zv::prez {

// The message window: 440 by 120 with its own picture; its text in Label1
// and the close button B_OK. A click on the button, the picture or the text
// closes it, and so does Esc; Enter only while B_OK is visible.
class TForm20 : public zv::TForm20 {
  Q_OBJECT
 public:
  explicit TForm20(QWidget* parent = nullptr);

 protected:
  bool PreviewKey(QKeyEvent* event) override;
};

// The result summary: 300 by 240, its picture "gfx_prez\statystyka.bmp"
// loaded on showing and let go on closing. Tag is 1 after B_OK and 0 after
// K_wroc; Enter and Esc close it leaving Tag as it was, so it lasts from one
// showing to the next. Label1, the strip at the top left, drags the window.
class TForm25 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm25(QWidget* parent = nullptr);

  // The four values and the back button, as the caller fills them.
  void SetValues(const TSummaryValues& values);
  int Tag() const { return state_.Tag; }

  QLabel* l_Stat1;
  QLabel* L_Stat2;
  QLabel* L_Stat3;
  QLabel* L_stat4;
  QLabel* Label1;  // the drag handle
  TTransparentButton* B_OK;
  TTransparentButton* K_wroc;
  TTransparentButton* K_wroc_old;  // never visible
  TTransparentButton* K_next_cw;   // never visible

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TSummaryWindowState state_;
  TWindowDrag drag_;
};

// The help window of the trainer with Prezentacje's buttons and side picture
// ("Gfx_prez\pod_pasek.bmp") and without hints. Only the main menu opens it,
// at "index.html", not modally (ShowHelp).
class TForm28 : public zv::TForm28 {
  Q_OBJECT
 public:
  explicit TForm28(QWidget* parent = nullptr);
};

extern TForm20* Form20;
extern TForm25* Form25;
extern TForm28* Form28;

// The message window with a text, modally (the plain message box before the
// window exists).
void ShowMessage(const QString& text);
// Fills the summary, shows it modally and returns its Tag (1, as if
// confirmed, when the window does not exist: nothing waits on it then).
int ShowSummary(const TSummaryValues& values);
// HelpPage := "index.html"; the help window shows, not modally.
void ShowHelp();

}  // namespace zv::prez
