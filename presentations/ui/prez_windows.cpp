/*
 * Implements three helper windows and the functions that open them: the message, the result
 * summary and the help. Each function uses one long-lived window through its global pointer and
 * copes with that pointer being null. The message and the summary are modal, so their callers
 * wait; the summary's answer is kept in its state by the buttons and read as Tag once it has
 * closed. The help opens beside the other windows instead.
 */
#include "presentations/ui/prez_windows.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "core/logic/help_history.h"
#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "presentations/ui/prez_look.h"

namespace zv::prez {

TForm20* Form20 = nullptr;
TForm25* Form25 = nullptr;
TForm28* Form28 = nullptr;

namespace {

TWindowKey KeyOf(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return TWindowKey::Escape;
  if (IsEnterKey(event)) return TWindowKey::Enter;
  return TWindowKey::Other;
}

// The summary's values stand in the wells of its picture, one under the
// other, 32 pixels apart, beside the picture's captions.
constexpr int kSummaryValueLeft = 166, kSummaryValueTop = 48, kSummaryValueStep = 32;
constexpr int kSummaryValueWidth = 108, kSummaryValueHeight = 22;
constexpr int kSummaryValueFont = 16, kSummarySmallestFont = 10;

// A value in its well: the font made smaller, down to a readable size, while
// the text is wider than the well.
void SetValueText(QLabel* label, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  int size = kSummaryValueFont;
  // Needs the label's final width, so the geometry must be set first. The size falls from 16 one
  // pixel at a time and stops at 10, even if the text is still too wide for the well.
  while (size > kSummarySmallestFont && QFontMetrics(PixelFont(size, true)).horizontalAdvance(shown) > label->width())
    --size;
  label->setFont(PixelFont(size, true));
  label->setText(shown);
}

THelpWindowLook PresentationHelpLook() {
  THelpWindowLook look;
  look.BackStrip = kHelpBackStrip;
  look.ContentsStrip = kHelpContentsStrip;
  look.PrintStrip = kHelpPrintStrip;
  look.CloseStrip = kCloseStrip;
  look.SidePicture = HelpSidePicturePath(Paths.ProgramDir);
  look.Hints = kPresentationHelpHints;
  return look;
}

}  // namespace

// --- Message window ---------------------------------------------------------

TForm20::TForm20(QWidget* parent) : zv::TForm20(parent) {
  LoadBackground(Paths.ProgramDir + kMessagePicture);
  B_OK->SetBitmapNormal(kCloseStrip);
}

bool TForm20::PreviewKey(QKeyEvent* event) {
  if (ScrollKey(event)) return true;  // a long text is read whole
  const TWindowKey key = KeyOf(event);
  if (key == TWindowKey::Other) return false;  // no Space, no help
  // Enter and Escape are swallowed even when the rule keeps the window open. The test is isHidden
  // because it tells whether the button itself was hidden, whatever the state of its window.
  if (MessageWindowClosesOnKey(key, !B_OK->isHidden())) close();
  return true;
}

void ShowMessage(const QString& text) {
  // Before the message window exists the text still reaches the user, in a plain message box.
  if (!Form20) {
    ShowPlainMessage(text);
    return;
  }
  Form20->Label1->setText(text);
  Form20->ShowModal();
}

// --- Result summary ---------------------------------------------------------

TForm25::TForm25(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 240);
  setWindowTitle(QString());
  // Each row lies 32 pixels below the one before: row 3 has its top at 48 + 3 * 32 = 144.
  auto value = [this](int row) {
    QLabel* label = MakeLabel(this,
                              QRect(kSummaryValueLeft, kSummaryValueTop + row * kSummaryValueStep,
                                    kSummaryValueWidth, kSummaryValueHeight),
                              kSummaryValueFont, true, false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
  };
  l_Stat1 = value(0);
  L_Stat2 = value(1);
  L_Stat3 = value(2);
  L_stat4 = value(3);
  Label1 = new QLabel(this);
  Label1->setGeometry(0, 0, 177, 29);
  Label1->setStyleSheet(QStringLiteral("background: transparent;"));
  // Label1 is an invisible handle in the top left corner; its mouse events go to eventFilter,
  // which moves the window by them.
  Label1->installEventFilter(this);
  // The choice is recorded before close, since ShowSummary reads it as soon as the modal window
  // returns.
  B_OK = AddButton(kOkStrip, 170, 196, [this] {
    state_.OkClicked();
    close();
  });
  K_wroc = AddButton(kBackStrip, 30, 196, [this] {
    state_.BackClicked();
    close();
  });
  K_wroc_old = AddButton(kBackStrip, 30, 196, [this] {
    state_.BackClicked();
    close();
  });
  K_wroc_old->hide();
  K_next_cw = AddButton(kNextStrip, 100, 196, [] {});
  K_next_cw->hide();
  CenterOnScreen();
}

void TForm25::SetValues(const TSummaryValues& values) {
  SetValueText(l_Stat1, values.Stat1);
  SetValueText(L_Stat2, values.Stat2);
  SetValueText(L_Stat3, values.Stat3);
  SetValueText(L_stat4, values.Stat4);
  K_wroc->setVisible(values.BackVisible);
}

void TForm25::showEvent(QShowEvent* event) {
  LoadBackground(SummaryPicturePath(Paths.ProgramDir));
  ZForm::showEvent(event);
}

void TForm25::closeEvent(QCloseEvent* event) {
  // The same window is shown again later, so a drag cut short by closing must not carry over to
  // the next showing.
  drag_.Release();
  LoadBackground({});  // the picture is let go
  ZForm::closeEvent(event);
}

bool TForm25::PreviewKey(QKeyEvent* event) {
  if (!TSummaryWindowState::ClosesOnKey(KeyOf(event))) return false;
  close();  // Tag stays as it was
  return true;
}

bool TForm25::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1) {
    // Every event the handle gets comes here: a mouse event is taken as one
    // only once its type says it is.
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) drag_.Press(mouse->pos().x(), mouse->pos().y());
        return true;
      }
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (drag_.Active) {
          // The pointer's place is relative to the handle, which travels with the window, so the
          // window's own position is passed along to work out the new one.
          const auto to = drag_.Move(x(), y(), mouse->pos().x(), mouse->pos().y());
          move(to[0], to[1]);
        }
        return true;
      }
      case QEvent::MouseButtonRelease:
        drag_.Release();
        return true;
      default: break;
    }
  }
  return ZForm::eventFilter(watched, event);
}

// Returns the summary's Tag after the user has closed it, or 1 at once when there is no summary
// window. The values must be set before ShowModal, which blocks until then.
int ShowSummary(const TSummaryValues& values) {
  if (!Form25) return 1;
  Form25->SetValues(values);
  Form25->ShowModal();
  return Form25->Tag();
}

// --- Help window ------------------------------------------------------------

TForm28::TForm28(QWidget* parent) : zv::TForm28(PresentationHelpLook(), parent) {}

void ShowHelp() {
  // The page is chosen before the window is shown, and is set even when there is no help window
  // yet.
  HelpPage = kPresentationHelpPage;
  if (!Form28) return;
  Form28->ShowModeless();
}

}  // namespace zv::prez
