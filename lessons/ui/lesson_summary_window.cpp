/*
 * Shows the totals of a finished lesson in a small fixed window and lets the learner end there or
 * go back to the lesson. The constructor builds the labels and buttons once; showEvent refills
 * them from the shared LessonCounters each time the program shows the window. The way back is
 * reported through those same counters, not through a return value.
 */
#include "lessons/ui/lesson_summary_window.h"

#include <QKeyEvent>
#include <QLabel>

#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/lesson_summary.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm25* Form25 = nullptr;

namespace {

constexpr int kStripOk = 2;
constexpr int kStripBack = 19;  // "Wróć"

}  // namespace

TForm25::TForm25(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 240);
  // Black under the picture, and where there is none.
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  caption_ = MakeLabel(this, QRect(20, 14, 260, 24), 17, true, false, "white");
  caption_->setText(QString::fromUtf8("Wynik lekcji"));
  const char* const names[4] = {"Dobre odpowiedzi:", "Błędne odpowiedzi:", "Wynik:", "Przerobione:"};
  QLabel** values[4] = {&l_Stat1, &L_Stat2, &L_Stat3, &L_stat4};
  // Row i sits at y = 54 + 30 * i, so the last one (i = 3) spans 144 to 166, clear of the buttons
  // at 195. The array holds the addresses of the members, so the loop sets the fields themselves.
  for (int i = 0; i < 4; ++i) {
    captions_[i] = MakeLabel(this, QRect(20, 54 + 30 * i, 150, 22), 14, false, false, "#d8e4ea");
    captions_[i]->setText(QString::fromUtf8(names[i]));
    *values[i] = MakeLabel(this, QRect(170, 54 + 30 * i, 110, 22), 15, true, false, "white");
  }
  B_OK = AddButton(kStripOk, 190, 196, [this] { close(); });
  K_wroc = AddButton(kStripBack, 20, 195, [this] { K_wrocClick(); });
  K_wroc->setToolTip(QString::fromUtf8("Wróć do lekcji"));
  CenterOnScreen();
}

void TForm25::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, such as restoring a minimized window, and must
  // not reset the counters' flag or reload the picture.
  if (!event->spontaneous()) {
    setWindowTitle(FromPolish(BaseParams.BaseTitle));
    const bool picture = LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\statystyka.bmp");
    // A picture of the summary brings its own captions.
    caption_->setVisible(!picture);
    for (QLabel* c : captions_) c->setVisible(!picture);
    // Cleared before the learner chooses, so an earlier summary's choice does not carry over.
    LessonCounters.ContinueLesson = false;
    const TLessonSummary s = LessonSummary(LessonCounters, RequiredAnswers());
    l_Stat1->setText(QString::fromStdString(s.correct));
    L_Stat2->setText(QString::fromStdString(s.wrong));
    L_Stat3->setText(QString::fromStdString(s.percent));
    L_stat4->setText(QString::fromStdString(s.items));
    K_wroc->setVisible(s.continueOffered);
  }
  ZForm::showEvent(event);
}

void TForm25::K_wrocClick() {
  // Recorded before close(), so the choice is already in the counters when the window goes away.
  ContinueLessonChosen(LessonCounters);
  close();
}

bool TForm25::PreviewKey(QKeyEvent* event) {
  // Enter and Escape both act like B_OK: neither calls ContinueLessonChosen.
  if (event->key() == Qt::Key_Escape || IsEnterKey(event)) {
    close();
    return true;
  }
  return false;
}

void TForm25::done(int result) {
  LoadBackground({});  // the picture is let go
  ZForm::done(result);
}

}  // namespace zv
