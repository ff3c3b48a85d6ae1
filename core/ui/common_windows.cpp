#include "core/ui/common_windows.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/ui/accent_edit.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/polish_text.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/shell_open.h"
#include "platform/qt/text_codec.h"

namespace zv {

bool YesNoAnswer = false;
std::string CommentEditText;
TForm20* Form20 = nullptr;
TForm29* Form29 = nullptr;
TForm27* Form27 = nullptr;
TForm6* Form6 = nullptr;

namespace {

// Where the message and the question are laid. The message keeps clear of
// the close corner at its right (x 414).
const QRect kMessageArea(17, 12, 390, 65);
const QRect kQuestionArea(30, 14, 380, 41);

// The message window as drawn, and how it grows: its picture's rows from
// kMessageStretchRow on (the rest of the body and the footer with the hint on
// closing) move down, and that row fills the gap. The grown window keeps this
// margin to the screen's edges.
constexpr int kMessageWidth = 440, kMessageHeight = 120;
constexpr int kMessageStretchRow = 44;
constexpr int kMessageScreenMargin = 20;
constexpr int kMessagePixelSize = 14, kSmallestPixelSize = 11;

// The height of a text wrapped to the width in the windows' bold font.
int WrappedHeight(const QString& text, int pixelSize, int width) {
  const QFontMetrics metrics(PixelFont(pixelSize, true));
  return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

// The font size, from pixelSize down to a readable size, at which the text
// wrapped to the area's width fits its height; the smallest when none does.
int FittingPixelSize(const QString& text, const QRect& area, int pixelSize) {
  int size = pixelSize;
  while (size > kSmallestPixelSize && WrappedHeight(text, size, area.width()) > area.height()) --size;
  return size;
}

// The common windows' text: bold and word-wrapped, in their own dark blue.
QLabel* MakeWindowLabel(QWidget* parent, const QRect& geometry, int pixelSize) {
  return MakeLabel(parent, geometry, pixelSize, true, true, "#1d2b36");
}

// Sets a message into a word-wrapped label placed at `area`: Polish line
// breaks, and the font made smaller, down to a readable size, until the lines
// fit the area. A text that still does not fit takes the label down to
// `tallest` pixels, covering what the picture shows beneath it.
void SetWrappedText(QLabel* label, const QString& text, const QRect& area, int pixelSize,
                    int tallest) {
  const QString shown = BindOneLetterWords(text);
  const int size = FittingPixelSize(shown, area, pixelSize);
  label->setFont(PixelFont(size, true));
  QRect placed = area;
  if (WrappedHeight(shown, size, area.width()) > area.height()) placed.setHeight(std::max(area.height(), tallest));
  label->setGeometry(placed);
  label->setText(shown);
  // Grown over the picture's lower part, the label hides what is drawn there
  // behind the ground of its own area.
  QColor ground(Qt::transparent);
  const auto* form = qobject_cast<const ZForm*>(label->parentWidget());
  if (placed.height() > area.height() && form && !form->Background().isNull())
    ground = form->Background().toImage().pixelColor(area.left(), area.bottom());
  label->setStyleSheet(QStringLiteral("color: #1d2b36; background: %1;").arg(ground.name(QColor::HexArgb)));
}

}  // namespace

// --- Message window ---------------------------------------------------------

TForm20::TForm20(QWidget* parent) : ZForm(parent) {
  SetClientSize(kMessageWidth, kMessageHeight);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\komunikat.bmp");
  textArea_ = new QScrollArea(this);
  textArea_->setGeometry(kMessageArea);
  textArea_->setFrameShape(QFrame::NoFrame);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textArea_->setFocusPolicy(Qt::NoFocus);  // the window's keys move it
  textArea_->viewport()->setAutoFillBackground(false);
  Label1 = MakeWindowLabel(nullptr, QRect(QPoint(0, 0), kMessageArea.size()), kMessagePixelSize);
  textArea_->setWidget(Label1);
  Label1->setAutoFillBackground(false);  // the window's picture shows through
  Label1->installEventFilter(this);
  B_OK = AddButton(18, 414, 4, [this] { close(); });
  CenterOnScreen();
}

void TForm20::showEvent(QShowEvent* event) {
  // However the caller set the text, it is laid out when the window shows.
  if (!event->spontaneous()) LayOutText();
  ZForm::showEvent(event);
}

void TForm20::LayOutText() {
  const QString shown = BindOneLetterWords(Label1->text());
  const QRect area = kMessageArea;
  // Within the window as drawn, the font made smaller, down to a readable
  // size, until the lines fit.
  int size = FittingPixelSize(shown, area, kMessagePixelSize);
  int windowHeight = kMessageHeight, textHeight = area.height();
  bool scrolls = false;
  if (WrappedHeight(shown, size, area.width()) > area.height()) {
    // Longer still: the normal size in a window grown to hold it, as far as
    // the screen has room; what does not fit then scrolls.
    size = kMessagePixelSize;
    const int needed = WrappedHeight(shown, size, area.width());
    const int tallest = std::max(kMessageHeight, ScreenSize().height() - 2 * kMessageScreenMargin);
    windowHeight = std::min(kMessageHeight + needed - area.height(), tallest);
    textHeight = windowHeight - kMessageHeight + area.height();
    scrolls = needed > textHeight;
  }
  const int labelWidth =
      area.width() - (scrolls ? textArea_->verticalScrollBar()->sizeHint().width() + 4 : 0);
  Label1->setFont(PixelFont(size, true));
  Label1->setText(shown);
  Label1->resize(labelWidth, std::max(textHeight, WrappedHeight(shown, size, labelWidth)));
  textArea_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  textArea_->setGeometry(area.x(), area.y(), area.width(), textHeight);
  textArea_->verticalScrollBar()->setValue(0);
  setFixedSize(kMessageWidth, windowHeight);
  CenterOnScreen();
}

void TForm20::paintEvent(QPaintEvent* event) {
  const QPixmap& picture = Background();
  if (picture.isNull() || height() <= picture.height()) return ZForm::paintEvent(event);
  // Grown: the rows above the cut, the cut row stretched over the growth,
  // then the rest of the picture down to its footer.
  const int cut = std::min(kMessageStretchRow, picture.height() - 1);
  const int growth = height() - picture.height();
  const int w = picture.width();
  QPainter p(this);
  p.drawPixmap(0, 0, picture, 0, 0, w, cut);
  p.drawPixmap(QRect(0, cut, w, growth), picture, QRect(0, cut, w, 1));
  p.drawPixmap(0, cut + growth, picture, 0, cut, w, picture.height() - cut);
}

bool TForm20::ScrollKey(const QKeyEvent* event) {
  if (textArea_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) return false;
  QScrollBar* bar = textArea_->verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
  }
}

bool TForm20::PreviewKey(QKeyEvent* event) {
  if (ScrollKey(event)) return true;
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space ||
      (IsEnterKey(event) && !B_OK->isHidden())) {
    close();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow(HelpPage);  // the page the caller's window chose
    return true;
  }
  return false;
}

void TForm20::mouseReleaseEvent(QMouseEvent* event) {
  // A click on the background closes the window, as does one on the message.
  if (event->button() == Qt::LeftButton) close();
}

bool TForm20::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return ZForm::eventFilter(watched, event);
}

void ShowMessageWindow(const QString& text) {
  if (!Form20) {
    ShowPlainMessage(text);
    return;
  }
  Form20->Label1->setText(text);
  Form20->ShowModal();
}

void OpenInBrowser(const QUrl& url) {
  if (!ShellOpen(url))
    ShowMessageWindow(QString::fromUtf8(
        "Nie udało się otworzyć strony: w systemie nie znaleziono przeglądarki internetowej."));
}

// --- Yes/no window ----------------------------------------------------------

TForm29::TForm29(QWidget* parent) : ZForm(parent) {
  SetClientSize(439, 120);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\info.bmp");
  Label1 = MakeWindowLabel(this, kQuestionArea, 14);
  B_OK = AddButton(2, 174, 78, [this] {
    YesNoAnswer = true;
    answered_ = true;
    close();
  });
  B_Zamknij = AddButton(18, 413, 4, [this] {
    YesNoAnswer = false;
    answered_ = true;
    close();
  });
  CenterOnScreen();
}

bool TForm29::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    B_Zamknij->OnClick();
    return true;
  }
  if (IsEnterKey(event)) {
    if (!B_OK->isHidden()) B_OK->OnClick();
    return true;
  }
  return false;
}

void TForm29::showEvent(QShowEvent* event) {
  // A long question may grow down to the yes button.
  SetWrappedText(Label1, Label1->text(), kQuestionArea, 14, B_OK->y() - kQuestionArea.y() - 4);
  ZForm::showEvent(event);
}

void TForm29::closeEvent(QCloseEvent* event) {
  // Closed some other way (the window manager): that is no.
  if (!answered_) YesNoAnswer = false;
  answered_ = false;
  ZForm::closeEvent(event);
}

bool AskYesNo(const QString& question) {
  YesNoAnswer = false;
  if (!Form29) return false;
  Form29->Label1->setText(question);
  Form29->ShowModal();
  return YesNoAnswer;
}

// --- One-line edit window ---------------------------------------------------

TForm27::TForm27(QWidget* parent) : ZForm(parent) {
  SetClientSize(440, 119);
  // The title on the picture's band, after its pencil, is the window's.
  L_Tytul = MakeLabel(this, QRect(31, 3, 370, 22), 15, true, false, "white");
  L_Tytul->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(this, &QWidget::windowTitleChanged, L_Tytul, &QLabel::setText);
  setWindowTitle(QString::fromLatin1(kPlainTitle));
  Label1 = MakeWindowLabel(this, QRect(20, 32, 400, 18), 13);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(20, 54, 400, 24);
  Edit1->setFont(PixelFont(14));
  InstallAccentKeys(Edit1);
  B_OK = AddButton(2, 175, 85, [this] { Confirm(); });
  B_Zamknij = AddButton(18, 414, 2, [this] { close(); });
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Once the user has typed, one character is enough.
    B_OK->setVisible(!text.trimmed().isEmpty());
  });
  CenterOnScreen();
}

void TForm27::showEvent(QShowEvent* event) {
  LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\komentarz.bmp");
  Edit1->setText(FromCodePage(CommentEditText, CodePage));
  B_OK->setVisible(Trim(CommentEditText).size() > 1);
  Edit1->setFocus();
  ZForm::showEvent(event);
}

void TForm27::hideEvent(QHideEvent* event) {
  // What a caller asked for is asked for once: the next caller that says
  // nothing gets the plain comment window.
  setWindowTitle(QString::fromLatin1(kPlainTitle));
  Label1->clear();
  ZForm::hideEvent(event);
}

void TForm27::Confirm() {
  std::string bytes;
  if (!ToCodePage(Edit1->text(), CodePage, bytes)) {
    ShowMessageWindow(UnsupportedCharacterMessage());
    return;
  }
  CommentEditText = Trim(bytes);
  close();
}

bool TForm27::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    B_Zamknij->OnClick();
    return true;
  }
  if (IsEnterKey(event)) {  // never typed into the box
    if (!B_OK->isHidden()) B_OK->OnClick();
    return true;
  }
  return false;
}

// --- Answer pop-up ----------------------------------------------------------

TForm6::TForm6(QWidget* parent) : ZForm(parent) {
  SetClientSize(540, 159);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\odpowiedz.bmp");
  L_Odp = MakeWindowLabel(this, QRect(33, 50, 473, 55), 20);
  B_Zamknij = AddButton(18, 514, 4, [this] { close(); });
  move(189, 361);
}

bool TForm6::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || IsEnterKey(event)) {
    close();
    return true;
  }
  return false;
}

void TForm6::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
  ZForm::changeEvent(event);
}

}  // namespace zv
