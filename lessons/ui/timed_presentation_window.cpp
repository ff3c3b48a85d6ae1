/*
 * Runs a slide show driven by one single-shot timer. Each tick asks cycle_ for the next step,
 * Carry performs it and starts the timer again with the interval the cycle now gives. A click on
 * the translation enters the same Carry with a skip step. Opening the options stops the timer, and
 * both ways out of the panel start it again. The chosen delays live in UserSettings and are copied
 * into cycle_, so a change has to reach both.
 */
#include "lessons/ui/timed_presentation_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/image_widgets.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_table.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm33* Form33 = nullptr;

namespace {

constexpr int kStripOk = 2;
constexpr int kStripClose = 18;
constexpr int kStripOptions = 23;

// The items are UTF-8 strings, and count must not exceed the length of the array. The callers
// store the index of an item, not its text, so the order of the items is part of the saved
// settings.
QComboBox* AddCombo(QWidget* parent, const QRect& where, const char* const* items, int count) {
  auto* combo = new QComboBox(parent);
  combo->setGeometry(where);
  combo->setFont(PixelFont(12));
  for (int i = 0; i < count; ++i) combo->addItem(QString::fromUtf8(items[i]));
  return combo;
}

// An index outside the list falls back to the first item: with five items, both -1 and 7 select
// item 0.
void Select(QComboBox* combo, int index) { combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0); }

}  // namespace

TForm33::TForm33(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xf9));
  setPalette(ground);

  Image1 = new TImage(this);
  // Created before the labels and buttons, so Qt stacks it beneath them as the background.
  Image1->setGeometry(0, 0, 800, 600);

  L_Ang = new TMLabel(this);
  L_Ang->setGeometry(60, 200, 680, 90);
  L_Ang->setAlignment(Qt::AlignCenter);
  L_Ang->setWordWrap(true);
  L_Ang->setCursor(Qt::PointingHandCursor);
  SetTextColour(L_Ang, kTextColour);
  L_Ang->OnClick = [this] {
    // CurrentWord is 0 until the first entry appears, and a click does nothing before that.
    if (CurrentWord > 0) PlaySound(GetWordSoundPath(CurrentWord), false);
  };
  L_Pol = new TMLabel(this);
  L_Pol->setGeometry(60, 310, 680, 80);
  L_Pol->setAlignment(Qt::AlignCenter);
  L_Pol->setWordWrap(true);
  L_Pol->setCursor(Qt::PointingHandCursor);
  SetTextColour(L_Pol, "#0b3d91");
  L_Pol->OnClick = [this] { L_PolClick(); };

  B_Zamknij = AddButton(kStripClose, 770, 8, [this] { close(); });
  K_opcje = AddButton(kStripOptions, 670, 550, [this] { K_opcjeClick(); });
  K_opcje->setToolTip(QString::fromUtf8("Umożliwia zmianę sposobu wyboru słówek do nauki."));

  Panel = new QWidget(this);
  Panel->setGeometry(520, 400, 260, 180);
  Panel->setAutoFillBackground(true);
  QPalette panel = Panel->palette();
  panel.setColor(QPalette::Window, QColor(0xe4, 0xee, 0xf2));
  Panel->setPalette(panel);
  const char* const captions[3] = {"Tłumaczenie:", "Następne:", "Tło:"};
  // The captions stand at 16, 52 and 88, each two pixels below the top of its combo box at 14, 50
  // and 86.
  for (int i = 0; i < 3; ++i) MakeLabel(Panel, QRect(12, 16 + 36 * i, 100, 22), 13, true, false)->setText(QString::fromUtf8(captions[i]));
  const char* const reveal[5] = {"po chwili", "1 sek.", "2 sek.", "3 sek.", "4 sek."};
  const char* const next[5] = {"1 sek.", "2 sek.", "3 sek.", "4 sek.", "5 sek."};
  const char* const grounds[3] = {"Tło 1", "Tło 2", "Bez tła"};
  cb_tlum = AddCombo(Panel, QRect(112, 14, 112, 24), reveal, 5);
  CB_Nast = AddCombo(Panel, QRect(112, 50, 112, 24), next, 5);
  CB_Tlo = AddCombo(Panel, QRect(112, 86, 112, 24), grounds, 3);
  k_Zatwierdz = AddButton(Panel, kStripOk, 40, 136, [this] { k_ZatwierdzClick(); });
  K_Zamknij_opcje = AddButton(Panel, kStripClose, 234, 4, [this] { K_Zamknij_opcjeClick(); });
  Panel->hide();

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);  // every tick sets the next interval and starts it again
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  CenterOnScreen();
}

void TForm33::showEvent(QShowEvent* event) {
  // A show event sent by the window system must not restart the presentation from its first entry.
  if (!event->spontaneous()) {
    L_Ang->setText(QStringLiteral("..."));
    L_Pol->clear();
    CurrentWord = 0;
    ShowPanel(false);
    Select(CB_Nast, UserSettings.PresentationNextDelay);
    Select(cb_tlum, UserSettings.PresentationRevealDelay);
    Select(CB_Tlo, UserSettings.PresentationBackground);
    QFont foreign = PixelFont(40, true);
    foreign.setFamily(QString::fromStdString(BaseParams.ForeignFontName));
    L_Ang->setFont(foreign);
    foreign.setPixelSize(30);
    foreign.setBold(false);
    L_Pol->setFont(foreign);
    SetBackground();
    // The cycle is given list indexes, not times; Interval() supplies the milliseconds for the
    // timer.
    cycle_.nextDelayIndex = UserSettings.PresentationNextDelay;
    cycle_.revealDelayIndex = UserSettings.PresentationRevealDelay;
    cycle_.Start(PracticeTable.PracticeItemCount);
    Timer1->start(cycle_.Interval());  // the first entry after 600 ms
  }
  ZForm::showEvent(event);
}

// Runs at opening and again for each entry, so a background chosen in the options appears with the
// next entry. An empty name or a file that does not exist leaves the window without a picture.
void TForm33::SetBackground() {
  const std::string file =
      PresentationBackgroundFile(Paths.ProgramDir, Paths.SkinDir, UserSettings.PresentationBackground);
  if (!file.empty() && FileExists(file))
    Image1->LoadFromFile(file);
  else
    Image1->ClearPicture();
}

void TForm33::Timer1Timer() { Carry(cycle_.Tick()); }

void TForm33::L_PolClick() {
  if (Panel->isVisible()) return;  // the options pause the cycle
  Carry(cycle_.SkipToNext());
}

// The one place where a step is carried out, for ticks and clicks alike. The timer is stopped
// first, so that no tick is pending while an entry is being played, and started last, so that the
// next delay counts from the end of the step. Close returns without starting it.
void TForm33::Carry(TPresentationStep step) {
  Timer1->stop();
  switch (step) {
    case TPresentationStep::Close:
      close();
      return;
    case TPresentationStep::ShowTranslation:
      L_Pol->setText(FromPolish(PresentationTranslation(WordBase, CurrentWord)));
      break;
    case TPresentationStep::ShowEntry:
      ShowEntry();
      if (!isVisible()) return;  // closed while the recording played
      break;
  }
  Timer1->start(cycle_.Interval());
}

// The position counts from 1. A position outside the practice table gives word 0, and a word
// outside the base gives empty text and an empty sound path, so the step still completes and the
// cycle can go on.
void TForm33::ShowEntry() {
  const int position = cycle_.Position();
  CurrentWord = position >= 1 && position <= kMaxExerciseItems
                    ? PracticeTable.PracticeItemWord[static_cast<size_t>(position)]
                    : 0;
  const bool entry = CurrentWord >= 1 && CurrentWord <= WordBase.WordCount;
  const std::string foreign = entry ? StripMarks(WordBase.WordForeign[static_cast<size_t>(CurrentWord)]) : std::string();
  L_Ang->setText(FromCodePage(foreign, LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset)));
  // The old translation goes at once; Carry fills in the new one at its own step.
  L_Pol->clear();
  const std::string sound = entry ? GetWordSoundPath(CurrentWord) : std::string();
  TouchFile(sound);
  SetBackground();
  // Paints immediately instead of waiting for the event loop, so the entry is on the screen before
  // its recording starts.
  repaint();
  PlaySound(sound, true);
}

// The options button lies inside the area the panel covers, so exactly one of the two is shown.
void TForm33::ShowPanel(bool shown) {
  Panel->setVisible(shown);
  K_opcje->setVisible(!shown);
}

// Only the timer stops; cycle_ keeps its place, and the presentation continues from there when the
// panel closes.
void TForm33::K_opcjeClick() {
  Timer1->stop();
  ShowPanel(true);
}

// Stores the choices and hands the delays to the running cycle. The timer then starts with a full
// interval under the new delays, whatever part of the old one had already passed.
void TForm33::k_ZatwierdzClick() {
  UserSettings.PresentationNextDelay = CB_Nast->currentIndex();
  UserSettings.PresentationRevealDelay = cb_tlum->currentIndex();
  UserSettings.PresentationBackground = CB_Tlo->currentIndex();
  cycle_.nextDelayIndex = UserSettings.PresentationNextDelay;
  cycle_.revealDelayIndex = UserSettings.PresentationRevealDelay;
  ShowPanel(false);
  Timer1->start(cycle_.Interval());
}

// Leaves without applying: the boxes go back to the stored values, so the next opening of the
// panel does not show abandoned choices.
void TForm33::K_Zamknij_opcjeClick() {
  Select(CB_Nast, UserSettings.PresentationNextDelay);
  Select(cb_tlum, UserSettings.PresentationRevealDelay);
  Select(CB_Tlo, UserSettings.PresentationBackground);
  ShowPanel(false);
  Timer1->start(cycle_.Interval());
}

bool TForm33::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return false;
}

// Stops a pending tick from advancing the cycle after the window has closed.
void TForm33::done(int result) {
  Timer1->stop();
  ZForm::done(result);
}

}  // namespace zv
