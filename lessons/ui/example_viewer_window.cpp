/*
 * Shows a small marked-up text in a scrolling box, where a click on a picture in the text plays a
 * recording or writes a translation under the box. Text enters through TokenizeViewerText, from
 * Label1 when the window opens or from a search, and Relayout turns it into layout_. Painting,
 * pointer tests and the play-next key read that one layout, so a change of text or scroll position
 * has to be followed by Relayout. Words are measured and drawn with the same font and code page.
 */
#include "lessons/ui/example_viewer_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TInformacjaForm* InformacjaForm = nullptr;

TInformacjaForm* ExampleViewer() {
  // The window has no parent and is kept for later calls, so what it holds outlives a closing;
  // showEvent puts it back to its opening state.
  if (!InformacjaForm) InformacjaForm = new TInformacjaForm();
  return InformacjaForm;
}

namespace {

constexpr int kStripUp = 13;
constexpr int kStripDown = 14;
constexpr int kStripClose = 18;
constexpr int kBoxLeft = 6;
constexpr int kBoxTop = 45;
constexpr int kBoxFontPixels = 13;  // Arial 10 point

const QColor kPictureInk(0x0c, 0x45, 0x5c);

// The loudspeaker drawn before a sentence that has a recording.
QPixmap SpeakerPicture() {
  QPixmap picture(kSoundPictureWidth, kSoundPictureHeight);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The filled body is drawn without an outline; the arcs below swap this round, with a pen and no
  // brush.
  p.setPen(Qt::NoPen);
  p.setBrush(kPictureInk);
  QPainterPath speaker;
  speaker.moveTo(1, 7);
  speaker.lineTo(4, 7);
  speaker.lineTo(9, 3);
  speaker.lineTo(9, 17);
  speaker.lineTo(4, 13);
  speaker.lineTo(1, 13);
  speaker.closeSubpath();
  p.drawPath(speaker);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPictureInk, 1.4));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
  // -50 degrees and sweeping 100 ends at +50, so the wave opens evenly to the right.
  p.drawArc(QRectF(6, 6, 7, 8), -50 * 16, 100 * 16);
  p.drawArc(QRectF(5, 3, 11, 14), -55 * 16, 110 * 16);
  return picture;
}

// The translation picture: a small "PL" tag.
QPixmap TranslationPicture() {
  QPixmap picture(kTranslationPictureWidth, kTranslationPictureHeight);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kPictureInk, 1));
  p.setBrush(QColor(0xe8, 0xf3, 0xf7));
  // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
  // picture.
  p.drawRoundedRect(QRectF(0.5, 0.5, kTranslationPictureWidth - 1, kTranslationPictureHeight - 1), 3, 3);
  p.setFont(PixelFont(10, true));
  p.drawText(QRect(0, 0, kTranslationPictureWidth, kTranslationPictureHeight), Qt::AlignCenter,
             QStringLiteral("PL"));
  return picture;
}

}  // namespace

// --- The text box --------------------------------------------------------------

TViewerBox::TViewerBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TViewerBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter p(this);
  OnPaint(p);
}

// Moves arrive with no button held because the constructor turns mouse tracking on; the hover
// cursor depends on that.
void TViewerBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TViewerBox::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that was pressed even when the pointer has left it, so the
  // rectangle test lets the user cancel a click by dragging away.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
    OnClick(event->position().toPoint().x(), event->position().toPoint().y());
}

// --- The window ----------------------------------------------------------------

TInformacjaForm::TInformacjaForm(QWidget* parent) : ZForm(parent) {
  SetClientSize(540, 240);
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Qt::white);
  setPalette(ground);
  // Child widgets without a cursor of their own inherit the hand, which is why the box, the
  // translation line and the search field each set theirs.
  setCursor(Qt::PointingHandCursor);

  caption_ = MakeLabel(this, QRect(12, 12, 250, 22), 15, true, false);
  caption_->setText(QString::fromUtf8("Zdania przykładowe"));

  img_1 = SpeakerPicture();
  img_2 = TranslationPicture();

  Pb1 = new TViewerBox(this);
  Pb1->setGeometry(kBoxLeft, kBoxTop, kViewerBoxWidth, kViewerBoxHeight);
  Pb1->setCursor(Qt::ArrowCursor);
  Pb1->OnPaint = [this](QPainter& p) { PaintBox(p); };
  Pb1->OnMouseMove = [this](int x, int y) { PointerAt(x, y); };
  Pb1->OnClick = [this](int x, int y) {
    // The hotspot is looked up again at the click position, since the text may have been scrolled
    // by key after the last pointer move.
    PointerAt(x, y);
    if (hoverHotspot_ >= 0) HotspotClick(hoverHotspot_);
  };

  Label2 = MakeLabel(this, QRect(kBoxLeft, kBoxTop + kViewerBoxHeight + 2, 528, 32), 12);
  Label2->setCursor(Qt::ArrowCursor);

  btn_up = AddButton(kStripUp, kBoxLeft + kViewerBoxWidth + 8, kBoxTop, [this] { btn_upClick(); });
  btn_dn = AddButton(kStripDown, kBoxLeft + kViewerBoxWidth + 8, kBoxTop + kViewerBoxHeight - 20,
                     [this] { btn_dnClick(); });
  // Relayout decides when the scroll buttons appear.
  btn_up->hide();
  btn_dn->hide();
  B_OK = AddButton(kStripClose, 512, 8, [this] { close(); });
  B_OK->setToolTip(QStringLiteral("Zamknij (Esc)"));

  K_szukaj = MakeLink(this, QString::fromUtf8("Szukaj w zdaniach…"), QRect(330, 14, 170, 20), 13, false);
  K_szukaj->OnClick = [this] { K_szukajClick(); };
  E_Szukaj = new QLineEdit(this);
  E_Szukaj->setGeometry(290, 12, 150, 24);
  E_Szukaj->setFont(PixelFont(13));
  E_Szukaj->setCursor(Qt::IBeamCursor);
  E_Szukaj->hide();
  K_Pokaz = MakeLink(this, QString::fromUtf8("Pokaż"), QRect(448, 14, 56, 20), 13, true);
  K_Pokaz->OnClick = [this] { K_PokazClick(); };
  K_Pokaz->hide();
  CenterOnScreen();
}

void TInformacjaForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, for instance after minimising, and must not
  // throw away the text or an open search.
  if (!event->spontaneous()) {
    // The caption label stands in when LoadBackground returns false.
    caption_->setVisible(!LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\przyklady.bmp"));
    hoverHotspot_ = -1;
    K_Pokaz->hide();
    // The field is hidden but its text is kept, because the caller may have put the word to search
    // for there before showing the window.
    E_Szukaj->hide();
    Label2->clear();
    TokenizeViewerText(Label1);
    K_szukaj->show();
  }
  ZForm::showEvent(event);
}

int TInformacjaForm::ForeignCodePage() const {
  return LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset);
}

// Used by both Measure and PaintBox; a different font in one of them would make words overlap or
// leave gaps.
QFont TInformacjaForm::BoxFont(const TViewerStyle& style) const {
  QFont font = PixelFont(kBoxFontPixels, style.bold);
  font.setItalic(style.italic);
  return font;
}

int TInformacjaForm::Measure(std::string_view text, const TViewerStyle& style) const {
  // The bytes are decoded first, so the width is that of the characters PaintBox will draw.
  return QFontMetrics(BoxFont(style)).horizontalAdvance(FromCodePage(text, ForeignCodePage()));
}

// Takes a fresh layout at the current scroll position and brings the scroll buttons and the box in
// line with it. Indices into the old layout, such as hoverHotspot_, may not fit the new one.
void TInformacjaForm::Relayout() {
  layout_ = viewer_.Layout([this](std::string_view t, const TViewerStyle& s) { return Measure(t, s); });
  btn_up->setVisible(viewer_.UpShown());
  btn_dn->setVisible(viewer_.DownShown());
  Pb1->update();
}

void TInformacjaForm::TokenizeViewerText(std::string_view text) {
  viewer_.SetText(text, [this](std::string_view t, const TViewerStyle& s) { return Measure(t, s); });
  Relayout();
}

void TInformacjaForm::PaintBox(QPainter& p) {
  p.setPen(Qt::black);
  for (const TViewerWord& word : layout_.words) {
    const QFont font = BoxFont(word.style);
    p.setFont(font);
    // A word's y is the top of its line, while drawText wants the baseline, so the ascent is
    // added: y 20 with an ascent of 12 draws at 32.
    p.drawText(QPoint(word.x, word.y + QFontMetrics(font).ascent()), FromCodePage(word.text, ForeignCodePage()));
  }
  for (const TViewerHotspot& h : layout_.hotspots) p.drawPixmap(h.x, h.y, h.sound ? img_1 : img_2);
}

void TInformacjaForm::PointerAt(int x, int y) {
  // A negative index means that no hotspot lies under the pointer.
  hoverHotspot_ = HotspotAt(layout_, x, y);
  Pb1->setCursor(hoverHotspot_ >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TInformacjaForm::HotspotClick(int hotspot) {
  if (hotspot < 0 || hotspot >= static_cast<int>(layout_.hotspots.size())) return;
  const TViewerHotspot& h = layout_.hotspots[static_cast<size_t>(hotspot)];
  // Entries are numbered from 1 up to and including WordCount; a hotspot pointing outside that
  // range does nothing.
  if (h.entry < 1 || h.entry > WordBase.WordCount) return;
  if (h.sound) PlaySound(GetWordSoundPath(h.entry), false);
  else Label2->setText(FromPolish(HotspotTranslationText(WordBase, h.entry)));
}

void TInformacjaForm::PlayNextSoundHotspot() {
  // The result is an index into layout_.hotspots, negative when there is nothing to play.
  const int hotspot = viewer_.NextSound(layout_);
  if (hotspot < 0) return;
  const int entry = layout_.hotspots[static_cast<size_t>(hotspot)].entry;
  if (entry >= 1 && entry <= WordBase.WordCount) PlaySound(GetWordSoundPath(entry), false);
}

void TInformacjaForm::btn_upClick() {
  // The layout is redone only when the scroll position really changed.
  if (viewer_.Scroll(-1)) Relayout();
}

void TInformacjaForm::btn_dnClick() {
  if (viewer_.Scroll(1)) Relayout();
}

void TInformacjaForm::K_szukajClick() {
  K_Pokaz->show();
  E_Szukaj->show();
  K_szukaj->hide();
  // The focus matters to PreviewKey, which then leaves G and the Right arrow to the field and lets
  // Enter start the search.
  E_Szukaj->setFocus();
}

void TInformacjaForm::K_PokazClick() {
  std::string query;
  // The query has to be in the same code page as the foreign text. A character that page lacks
  // ends the search with a message, and the box keeps its text.
  if (!ToCodePage(E_Szukaj->text(), ForeignCodePage(), query)) {
    ShowMessageWindow(UnsupportedCharacterMessage());
    return;
  }
  const std::string text = ViewerSearchText(WordBase, query);
  // A search that yields no text leaves the current sentences and translation in place.
  if (text.empty()) return;
  // The old hover index belongs to the layout about to be replaced.
  hoverHotspot_ = -1;
  TokenizeViewerText(text);
  Label2->clear();
}

bool TInformacjaForm::PreviewKey(QKeyEvent* event) {
  // While the search box has the focus, letters and the cursor keys are its own.
  const bool typing = E_Szukaj->hasFocus() && E_Szukaj->isVisible();
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Right:
    case Qt::Key_G:
      if (typing) return false;
      PlayNextSoundHotspot();
      return true;
    case Qt::Key_Up:
      // Up and Down scroll even while the user is typing, as the search field has a single line.
      // The button's hidden state tells whether there is more text that way.
      if (!btn_up->isHidden()) btn_upClick();
      return true;
    case Qt::Key_Down:
      if (!btn_dn->isHidden()) btn_dnClick();
      return true;
    default:
      break;
  }
  if (IsEnterKey(event)) {
    // Enter searches from the search box and is swallowed there (and
    // anywhere else, so it never closes the window).
    if (typing) K_PokazClick();
    return true;
  }
  return false;
}

}  // namespace zv
