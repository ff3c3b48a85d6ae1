/*
 * Runs a pair-matching window over shared game data: StartMatchingGame picks the pairs into the
 * global MatchingGame and shows Form17 modally, and each showing builds a fresh play_ from those
 * pairs. A click goes to the play logic, which answers with the kind of move made; the window then
 * redraws its rows, flashes the changed row or plays a sound. The check button colours rows by
 * whether they are right and goes away when the game is finished. A single-shot timer and
 * flashing_ together track the flash, so showing, checking and closing stop the timer before a
 * late timeout can recolour a row.
 */
#include "lessons/ui/matching_game_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"

namespace zv {

// Read by the clicks and the check while the window is open, so it must not be picked anew during
// a play: play_ was built from these pairs.
TMatchingGame MatchingGame;
TForm17* Form17 = nullptr;

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 520;
constexpr int kLeftColumn = 20;
constexpr int kRightColumn = 300;
constexpr int kColumnWidth = 260;
constexpr int kRowHeight = 24;
constexpr int kFlashMs = 1500;
constexpr int kStripCheck = 6;   // "Sprawdź"
constexpr int kStripClose = 18;
constexpr const char* kBlack = "black";
constexpr const char* kNavy = "navy";

// Rows count from 1: row 1 starts at 150 and row 10 at 420, ending at 444, above the result label
// at 468.
int RowTop(int row) { return 120 + 30 * row; }

}  // namespace

TForm17::TForm17(QWidget* parent) : ZForm(parent) {
  SetClientSize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xf4, 0xf8, 0xfa));
  setPalette(ground);
  setWindowTitle(QString::fromUtf8("Dopasuj pary"));

  // Labels, tags and the game's arrays share the 1-based row number. Each handler captures row by
  // value, so it reports its own row after the loop has moved on.
  for (int row = 1; row <= kMatchPairs; ++row) {
    TMLabel* left = MakeLink(this, QString(), QRect(kLeftColumn, RowTop(row), kColumnWidth, kRowHeight), 15, true,
                             kBlack);
    left->SetTag(row);
    left->OnClick = [this, row] { LeftClick(row); };
    LeftLabels[row] = left;
    TMLabel* right = MakeLink(this, QString(), QRect(kRightColumn, RowTop(row), kColumnWidth, kRowHeight), 15,
                              true, kBlack);
    right->SetTag(row);
    right->OnClick = [this, row] { RightClick(row); };
    RightLabels[row] = right;
  }
  LeftLabels[0] = nullptr;
  RightLabels[0] = nullptr;
  L_Wynik = MakeLabel(this, QRect(kRightColumn, 468, 120, 26), 20, true, false, kBlack);
  K_Sprawdz = AddButton(kStripCheck, 440, 466, [this] { K_SprawdzClick(); });
  B_zamknij = AddButton(kStripClose, kWidth - 28, 6, [this] { close(); });
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(kFlashMs);
  connect(Timer1, &QTimer::timeout, this, [this] { EndFlash(); });
  CenterOnScreen();
}

void TForm17::showEvent(QShowEvent* event) {
  // A spontaneous show event comes from the window system, as after minimising; starting over
  // there would throw away the play in progress.
  if (!event->spontaneous()) {
    backgroundFile_ = Paths.ProgramDir + Paths.SkinDir +
                      (Random().Next(10) < 6 ? "Gfx_s\\kojarzenie2.jpg" : "Gfx_s\\kojarzenie1.jpg");
    LoadBackground(backgroundFile_);
    Timer1->stop();
    // done() stops the timer but leaves flashing_ as it was, so it is reset here; the loop below
    // turns the rows black.
    flashing_ = 0;
    play_ = StartMatchingPlay(MatchingGame);
    const int foreign = LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset);
    for (int row = 1; row <= kMatchPairs; ++row) {
      LeftLabels[row]->setText(FromCodePage(MatchingGame.MatchForeign[static_cast<size_t>(row)], foreign));
      SetRowColour(row, kBlack);
    }
    ShowRows();
    L_Wynik->setText(QStringLiteral("0 %"));
    K_Sprawdz->show();
    PlaySound(Paths.ProgramDir + "sent.wav", false);
  }
  ZForm::showEvent(event);
}

// The meanings where they are now; the chosen label of each side underlined.
void TForm17::ShowRows() {
  for (int row = 1; row <= kMatchPairs; ++row) {
    RightLabels[row]->setText(FromPolish(play_.Right[static_cast<size_t>(row)]));
    QFont left = LeftLabels[row]->font();
    // A selected row number that matches no row leaves that side without an underline.
    left.setUnderline(play_.SelectedLeft == row);
    LeftLabels[row]->setFont(left);
    QFont right = RightLabels[row]->font();
    right.setUnderline(play_.SelectedRight == row);
    RightLabels[row]->setFont(right);
  }
}

void TForm17::SetRowColour(int row, const char* colour) {
  SetTextColour(LeftLabels[row], colour);
  SetTextColour(RightLabels[row], colour);
}

void TForm17::LeftClick(int row) {
  const TMatchMove move = ClickMatchWord(play_, row);
  // Playing a word changes no row, so the redraw is skipped.
  if (move == TMatchMove::PlayWord) {
    PlaySound(MatchingGame.MatchSound[static_cast<size_t>(row)], false);
    return;
  }
  ShowRows();
  if (move == TMatchMove::Moved) Flash();
}

void TForm17::RightClick(int row) {
  const TMatchMove move = ClickMatchMeaning(play_, row);
  if (move == TMatchMove::Nothing) return;
  ShowRows();
  if (move == TMatchMove::Moved) Flash();
}

// The row a meaning was moved into shows navy for a moment. A row still
// flashing from the move before turns black first, so that navy only ever
// marks the last move (or, after a check, the right rows).
void TForm17::Flash() {
  if (Timer1->isActive() && flashing_ >= 1) SetRowColour(flashing_, kBlack);
  flashing_ = play_.FlashedRow;
  SetRowColour(play_.FlashedRow, kNavy);
  // repaint() draws the navy text at once instead of waiting for the event loop.
  RightLabels[play_.FlashedRow]->repaint();
  // Restarts the full 1500 ms. With row 3 still navy and a move into row 7, row 3 is black by now
  // and row 7 gets its whole time.
  Timer1->start();
}

void TForm17::EndFlash() {
  Timer1->stop();
  // 0 means that no row is flashing; the guard also keeps the null labels in slot 0 from being
  // used.
  if (flashing_ >= 1) SetRowColour(flashing_, kBlack);
  flashing_ = 0;
}

void TForm17::K_SprawdzClick() {
  // Stopped before the colouring: a pending timeout would otherwise blacken a row the check has
  // just marked navy.
  Timer1->stop();
  flashing_ = 0;
  const TMatchCheck check = CheckMatching(play_, MatchingGame);
  for (int row = 1; row <= kMatchPairs; ++row)
    SetRowColour(row, check.rowRight[static_cast<size_t>(row)] ? kNavy : kBlack);
  L_Wynik->setText(QString::fromStdString(check.result));
  K_Sprawdz->setVisible(!check.finished);
  if (check.finished) PlaySound(Paths.ProgramDir + "b_ok.wav", false);
}

bool TForm17::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow("jak.html");
    return true;
  }
  return false;
}

void TForm17::done(int result) {
  Timer1->stop();
  LoadBackground({});  // the picture is let go
  ZForm::done(result);
}

bool StartMatchingGame() {
  // The pairs must be in MatchingGame before ShowModal, because showEvent builds the play from
  // them.
  if (!PickMatchingGame(WordBase, RepetitionRecords, Random(), MatchingGame)) return false;
  if (Form17) Form17->ShowModal();
  return true;
}

}  // namespace zv
