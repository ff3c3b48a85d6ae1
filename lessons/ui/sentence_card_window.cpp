/*
 * Builds the card once and refills it at every opening: showEvent takes the current bonus item,
 * decodes its texts, hides the translation and starts the sounds. From then on the buttons, the
 * sentence itself and the keys lead to two click methods, one uncovering the translation and one
 * replaying the recording. Replay uses the path that showEvent stored in sentenceSoundPath_, so
 * the card has to be filled first.
 */
#include "lessons/ui/sentence_card_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/bonus_breaks.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm18* Form18 = nullptr;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 300;
constexpr int kStripPlay = 12;
constexpr int kStripClose = 18;
// Used for the button's frame and for the drawn picture, so the two keep the same size.
const QSize kTranslateSize(130, 30);

// The translate button when the skin has no picture of it: its word on a
// plain button.
QPixmap PlainTranslateButton() {
  QPixmap pix(kTranslateSize);
  pix.fill(QColor(0x0c, 0x45, 0x5c));
  QPainter p(&pix);
  p.setPen(Qt::white);
  p.setFont(PixelFont(13, true));
  p.drawText(pix.rect(), Qt::AlignCenter, QString::fromUtf8("Tłumaczenie"));
  return pix;
}

}  // namespace

TForm18::TForm18(QWidget* parent) : ZForm(parent) {
  SetClientSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("Sentencje"));
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xf4, 0xf8, 0xfa));
  setPalette(ground);

  L_Ang = MakeLink(this, QString(), QRect(30, 56, 500, 96), 21, true, kTextColour);
  L_Ang->setWordWrap(true);
  L_Ang->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  L_Ang->OnClick = [this] { K_GrajClick(); };
  L_Opis = MakeLabel(this, QRect(30, 156, 500, 38), 13, false, true, "#4a6470");
  L_Opis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont note = L_Opis->font();
  note.setItalic(true);
  L_Opis->setFont(note);
  L_Pol = MakeLabel(this, QRect(30, 198, 500, 50), 16, true, true, "#0b3d91");
  L_Pol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  L_Pol->hide();

  K_Tlum = new TImage(this);
  // Centred by its width: (560 - 130) / 2 puts the left edge at 215.
  K_Tlum->setGeometry(QRect(QPoint((kWidth - kTranslateSize.width()) / 2, 260), kTranslateSize));
  K_Tlum->SetTransparent(true);
  if (!K_Tlum->LoadFromFile(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\tlumaczenie.bmp"))
    K_Tlum->SetPicture(PlainTranslateButton());
  K_Tlum->setCursor(Qt::PointingHandCursor);
  K_Tlum->setToolTip(QString::fromUtf8("Pokaż tłumaczenie (spacja)"));
  K_Tlum->OnClick = [this] { K_TlumClick(); };
  K_Graj = AddButton(kStripPlay, 30, 265, [this] { K_GrajClick(); });
  K_Graj->setToolTip(QStringLiteral("Czytaj"));
  B_zamknij = AddButton(kStripClose, kWidth - 28, 6, [this] { close(); });
  CenterOnScreen();
}

void TForm18::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example after minimising. Refilling
  // then would hide a translation already uncovered and play the sounds again.
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\sentencje.bmp");
    // The sentence and its note in the base's foreign character set, as the
    // lesson screen shows its foreign texts.
    const int foreign = LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset);
    TSentenceCard card;
    SentenceCardOf(BonusSlots, BonusState.BonusItemIndex, Paths.BaseDir, card);
    L_Ang->setText(FromCodePage(card.sentence, foreign));
    L_Opis->setText(FromCodePage(card.note, foreign));
    L_Pol->setText(FromPolish(card.translation));
    // The form is reused, so the previous card may have left its translation uncovered.
    L_Pol->hide();
    // Without a translation the button stays hidden, which also turns off the space key in
    // PreviewKey.
    K_Tlum->setVisible(!card.translation.empty());
    K_Graj->setVisible(!card.sound.empty());
    sentenceSoundPath_ = card.sound;
    // The sentence's recording, when there is one, cuts the jingle short.
    PlaySound(Paths.BaseDir + "b2.wav", false);
    PlaySound(sentenceSoundPath_, false);
  }
  ZForm::showEvent(event);
}

// Hiding the button marks the translation as shown; the next opening brings it back if the new
// card has one.
void TForm18::K_TlumClick() {
  L_Pol->show();
  K_Tlum->hide();
}

void TForm18::K_GrajClick() { PlaySound(sentenceSoundPath_, false); }

bool TForm18::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || IsEnterKey(event)) {
    close();
    return true;
  }
  // Once the button is hidden, space is no longer consumed here and the method returns false.
  if (event->key() == Qt::Key_Space && !K_Tlum->isHidden()) {
    K_TlumClick();
    return true;
  }
  return false;
}

// The background goes before the base class finishes closing; showEvent loads it again at the next
// opening.
void TForm18::done(int result) {
  LoadBackground({});
  ZForm::done(result);
}

}  // namespace zv
