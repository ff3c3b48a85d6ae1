#include "core/ui/message_box.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "core/ui/polish_text.h"
#include "core/ui/zform.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/sound_module.h"

namespace zv {
namespace {
std::function<void(const QString&)> g_hook;

// The box in the programs' look: a light panel with a dark frame and a
// coloured strip along the top, the windows' font and a flat button. It is
// shown where no window of the program can be (before any exists), also on a
// display with no window manager to frame it. A text of any length is read
// whole: the lines wrap at a readable width, and a text taller than the
// screen has room for scrolls.
class PlainBox : public QDialog {
 public:
  PlainBox(bool warning, const QString& text) {
    setWindowTitle(ApplicationTitle());
    setFont(PixelFont(14));
    setStyleSheet(QStringLiteral(
        "QLabel { color: #122b38; }"
        "QPushButton { color: white; background: #11526d; border: 1px solid #09374b;"
        " border-radius: 4px; padding: 5px 22px; min-width: 50px; font-weight: bold; }"
        "QPushButton:hover, QPushButton:focus { background: #1f7a99; }"));

    auto* label = new QLabel(BindOneLetterWords(text));
    label->setFont(font());  // not left to the style sheet's propagation
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line as long as it is, up to the width that is comfortable to read.
    const QFontMetrics metrics(font());
    const int width = std::clamp(metrics.boundingRect(QRect(0, 0, kWidest, 100000), 0, label->text()).width() + 2,
                                 kNarrowest, kWidest);
    const int height = label->heightForWidth(width);
    label->setFixedWidth(width);
    label->setMinimumHeight(height);

    auto* textArea = new QScrollArea;
    textArea->setFrameShape(QFrame::NoFrame);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setWidget(label);
    textArea->setWidgetResizable(false);
    textArea->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    const int room = std::max(metrics.height() * 4, ScreenSize().height() - kScreenMargin * 2 - kChrome);
    const bool scrolls = height > room;
    textArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    textArea->setFixedSize(width + (scrolls ? textArea->verticalScrollBar()->sizeHint().width() : 0),
                            std::min(height, room));

    auto* button = new QPushButton(QStringLiteral("OK"));
    button->setFont(font());
    button->setDefault(true);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    if (warning) {
      auto* picture = new QLabel;
      const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
      picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side));
      picture->setAlignment(Qt::AlignTop);
      row->addWidget(picture);
    }
    row->addWidget(textArea);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(18, 20, 18, 14);
    all->setSpacing(14);
    all->addLayout(row);
    all->addWidget(button, 0, Qt::AlignHCenter);
    all->setSizeConstraint(QLayout::SetFixedSize);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    activateWindow();  // the keyboard, also with no window manager to give it
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect all = rect();
    QLinearGradient body(all.topLeft(), all.bottomLeft());
    body.setColorAt(0, QColor(0xf7, 0xfa, 0xfc));
    body.setColorAt(1, QColor(0xdc, 0xe8, 0xef));
    p.fillRect(all, body);
    QLinearGradient strip(all.topLeft(), all.topRight());
    strip.setColorAt(0, QColor(0x0c, 0x45, 0x5c));
    strip.setColorAt(1, QColor(0x1b, 0x74, 0x92));
    p.fillRect(QRect(0, 0, width(), 4), strip);
    p.setPen(QColor(0x14, 0x5a, 0x73));
    p.drawRect(all.adjusted(0, 0, -1, -1));
  }

 private:
  // Text widths, the room kept to the screen's edges and the height of the
  // rest of the box (margins, the button, a window frame).
  static constexpr int kNarrowest = 220, kWidest = 480;
  static constexpr int kScreenMargin = 20, kChrome = 140;
};

void Show(bool warning, const QString& text) {
  if (g_hook) {
    g_hook(text);
    return;
  }
  PlainBox box(warning, text);
  box.exec();
}
}  // namespace

void ShowPlainMessage(const QString& text) { Show(false, text); }
void ShowWarningBox(const QString& text) { Show(true, text); }

void SetMessageBoxHook(std::function<void(const QString&)> hook) { g_hook = std::move(hook); }

void TellSoundModuleProblemsInWarningBox() {
  sound::SetProblemHandler([](const QString& text) {
    // Never from inside a call of the player or the recorder.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text] { ShowWarningBox(text); }, Qt::QueuedConnection);
  });
}

}  // namespace zv
