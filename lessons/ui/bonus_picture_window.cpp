/*
 * Shows a bonus picture with its caption on a black window the size of the screen.
 * LoadBreakPicture reads the image for the slot in UserSettings.LastBonusSlot into picture_ and
 * item_, and showEvent then places it and plays a sound. loaded_ links the two steps, so a picture
 * read before the window opens is not read again. A click on either image, Escape or Enter closes
 * the window.
 */
#include "lessons/ui/bonus_picture_window.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "core/logic/bonus_slots.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_settings.h"
#include "core/ui/image_widgets.h"
#include "core/ui/playback.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm16* Form16 = nullptr;

namespace {

constexpr int kCaptionHeight = 26;
constexpr int kCaptionBottomGap = 18;

}  // namespace

TForm16::TForm16(QWidget* parent) : ZForm(parent) {
  const QSize screen = ScreenSize();
  SetClientSize(screen.width(), screen.height());
  move(0, 0);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, screen.width(), screen.height());
  Image1->OnClick = [this] { close(); };
  Image2 = new TImage(this);
  Image2->SetStretch(true);
  Image2->OnClick = [this] { close(); };
  Image2->hide();
  // On a screen 1080 pixels high the caption's top is 1080 - 18 - 26 = 1036.
  L_Opis = MakeLabel(this, QRect(0, screen.height() - kCaptionBottomGap - kCaptionHeight, screen.width(),
                                 kCaptionHeight),
                     18, true, false, "white");
  L_Opis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Lets clicks on the caption strip through to the image below, so they close the window too.
  L_Opis->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TForm16::LoadBreakPicture() {
  loaded_ = false;
  picture_ = QImage();
  const int slot = UserSettings.LastBonusSlot;
  // A slot outside 1..kBonusSlots becomes kind 0 instead of indexing outside the table.
  const int kind = slot >= 1 && slot <= kBonusSlots ? BonusSlots.BonusSlotKind[static_cast<size_t>(slot)] : 0;
  if (!BonusPictureOf(BonusSlots, kind, BonusState.BonusItemIndex, Paths.BaseDir, item_)) return false;

  std::string problem;
  if (!FileExists(item_.file)) {
    problem = "Brak obrazka przerwy: " + DisplayPath(item_.file);
  } else {
    QImageReader reader(QString::fromStdString(ResolvePath(item_.file)));
    picture_ = reader.read();
    if (picture_.isNull())
      problem = "Nie można odczytać obrazka przerwy: " + DisplayPath(item_.file) + " (" +
                reader.errorString().toStdString() + ")";
  }
  if (!problem.empty()) {
    // insert reports true only for a file not yet in told_, so the user hears of each bad picture
    // once, while every attempt still returns false.
    if (told_.insert(item_.file).second) TellUser(problem + ". Przerwa zostaje pominięta.");
    picture_ = QImage();
    return false;
  }
  loaded_ = true;
  return true;
}

void TForm16::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; they must not replay the sound.
  if (!event->spontaneous()) {
    if (!loaded_) LoadBreakPicture();
    ShowPicture();
    PlaySound(Paths.BaseDir + "b2.wav", false);
  }
  ZForm::showEvent(event);
}

void TForm16::ShowPicture() {
  L_Opis->setText(FromPolish(item_.caption));
  Image2->hide();
  // With no picture, Image2 stays hidden and only the caption is seen on black.
  if (picture_.isNull()) return;
  const TPictureFit fit = FitBonusPicture(picture_.width(), picture_.height(), width(), height());
  Image2->setGeometry(fit.left, fit.top, fit.width, fit.height);
  Image2->SetPicture(QPixmap::fromImage(picture_));
  Image2->show();
  Image2->update();
}

bool TForm16::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || IsEnterKey(event)) {
    close();
    return true;
  }
  return false;
}

void TForm16::done(int result) {
  // The next break reads its own picture.
  loaded_ = false;
  picture_ = QImage();
  Image2->ClearPicture();
  ZForm::done(result);
}

}  // namespace zv
