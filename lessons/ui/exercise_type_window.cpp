/*
 * Lists the exercise types of the current practice and opens the lesson or the presentation for
 * the user's choice. The caller fills the shared PracticeTable through Wypeln_Tab_Cw before
 * showing the window; showEvent then calls Ustaw_cw, which builds lines_ and the list from it. Row
 * n of the list is lines_[n], and the button and the choice rely on that match. Closing passes
 * through done, which schedules and saves the practice once per showing.
 */
#include "lessons/ui/exercise_type_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/logic/program_paths.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/scheduler.h"
#include "lessons/logic/timed_presentation.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/practice_summary_window.h"
#include "lessons/ui/timed_presentation_window.h"
#include "platform/qt/text_codec.h"

namespace zv {

// TForm11 calls this window directly, so it must exist before words are drawn or repetitions
// started there.
TForm8* Form8 = nullptr;

namespace {

constexpr int kLineHeight = 15;

}  // namespace

TForm8::TForm8(QWidget* parent) : ZForm(parent) {
  SetClientSize(380, 319);
  LoadBackgroundWhenNeeded(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\typ_cwiczenia.bmp");

  L_caption = MakeLabel(this, QRect(16, 8, 300, 24), 16, true, false, "white");

  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(16, 48, 232, 214);
  ListBox1->setFont(PixelFont(12));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setFocusPolicy(Qt::NoFocus);  // the window's keys are the list's keys
  ListBox1->setStyleSheet(QStringLiteral(
      "QListWidget { background: white; border: 1px solid #7a8a94; }"
      "QListWidget::item { background: white; padding: 0px; }"
      "QListWidget::item:selected { background: navy; color: white; }"));
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { UpdateOkButton(); });
  // A double click takes the same path as the button, including its checks, so a finished type
  // does not start.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { K_OKClick(); });

  l_stat = MakeLabel(this, QRect(260, 48, 108, 110), 12);

  K_Prezentacja = MakeLink(this, QStringLiteral("Prezentacja"), QRect(260, 170, 108, 22), 13, true);
  K_Prezentacja->OnClick = [this] { K_PrezentacjaClick(); };
  K_Prezentacja->hide();

  B_OK = AddButton(2, 270, 232, [this] { K_OKClick(); });
  B_Zamknij = AddButton(18, 350, 8, [this] { close(); });

  CB_Bez_powtorki = new QCheckBox(this);
  CB_Bez_powtorki->setGeometry(16, 280, 20, 20);
  CB_Bez_powtorki->setFocusPolicy(Qt::NoFocus);
  Label1 = MakeLabel(this, QRect(38, 280, 220, 20), 12, false, false);
  Label1->setText(QString::fromUtf8("Nie wyznaczaj powtórek"));
  Label1->setBuddy(CB_Bez_powtorki);

  CenterOnScreen();
}

// The practice source is read here from the shared exercise state, so the list must be complete
// before the call. The old lines are dropped and LessonType goes back to 0, meaning no type chosen
// yet.
void TForm8::Wypeln_Tab_Cw() {
  const TPracticeSource source = CurrentPracticeSource();
  FillPracticeTable(PracticeTable, source);
  l_stat->setText(FromPolishLines(PracticeSelectionText(WordBase, source.exerciseCount, ExerciseWords)));
  // The choice of no repetitions is offered for new material, the one case in which
  // ScheduleAndSave looks at it.
  CB_Bez_powtorki->setVisible(NewMaterialPractice);
  Label1->setVisible(NewMaterialPractice);
  lines_.clear();
  ListBox1->clear();
  LessonType = 0;
}

void TForm8::Ustaw_cw() {
  lines_ = ExerciseTypeLines(PracticeTable);
  ListBox1->clear();
  for (const TTypeListLine& line : lines_) {
    // Passing the list as parent appends the item and gives the list ownership of it.
    auto* item = new QListWidgetItem(FromPolish(line.text), ListBox1);
    item->setSizeHint(QSize(0, kLineHeight));
    // Finished types stay listed, in grey, and cannot be chosen.
    item->setForeground(line.count > 0 ? QColor(Qt::black) : QColor(128, 128, 128));
  }
  K_Prezentacja->setVisible(!lines_.empty() && NewMaterialPractice);
  const int first = FirstLineWithWork(lines_);
  ListBox1->setCurrentRow(first);
  // The row signal comes only when the current row changes, so the button is also refreshed
  // directly, in case the row stayed the same but its count did not.
  UpdateOkButton();
  ListBox1->show();
  if (lines_.empty()) {
    B_OK->hide();
    setWindowTitle(QString::fromUtf8("Koniec!"));
    L_caption->setText(windowTitle());
    // Closed once the showing or the lesson that emptied the list is over.
    QTimer::singleShot(0, this, [this] {
      // The timer fires on a later turn of the event loop, and the window may have been closed by
      // then.
      if (isVisible()) close();
    });
    return;
  }
  setWindowTitle(QString::fromUtf8("Rodzaje ćwiczeń"));
  L_caption->setText(windowTitle());
}

void TForm8::UpdateOkButton() {
  const int row = ListBox1->currentRow();
  const bool work = row >= 0 && row < static_cast<int>(lines_.size()) && lines_[static_cast<size_t>(row)].count > 0;
  B_OK->setVisible(work);
}

void TForm8::K_OKClick() {
  const int row = ListBox1->currentRow();
  // The checks are repeated here because a double click arrives without passing through the
  // button's visibility. A type of 0 is refused, as it is the value for no choice.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const TTypeListLine& line = lines_[static_cast<size_t>(row)];
  if (line.count <= 0 || line.type == 0) return;
  LessonType = line.type;
  ResultType = LessonType;
  if (PracticeTable.PracticeItemCount > 0) LessonScreen()->ShowModal();
}

void TForm8::K_PrezentacjaClick() {
  // Just the type for the results is set; LessonType keeps its value, as no lesson is started.
  ResultType = kPresentationType;
  if (PracticeTable.PracticeItemCount > 0 && Form33) Form33->ShowModal();
}

bool TForm8::PreviewKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_F1:
      ShowHelpWindow("jak.html");
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // The selection stops at both ends: Up on row 0 gives -1 and is ignored. It may rest on a
      // grey line, where the button is hidden and Enter does nothing.
      const int row = ListBox1->currentRow() + (event->key() == Qt::Key_Up ? -1 : 1);
      if (row >= 0 && row < ListBox1->count()) ListBox1->setCurrentRow(row);
      return true;
    }
    default:
      break;
  }
  if (IsEnterKey(event)) {
    if (!B_OK->isHidden()) K_OKClick();
    return true;
  }
  return false;
}

void TForm8::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // The same window object is shown again and again, so the closing guard and the tick are reset
    // for each showing.
    closing_ = false;
    CB_Bez_powtorki->setChecked(false);
    B_OK->hide();
    Ustaw_cw();
  }
  ZForm::showEvent(event);
}

void TForm8::done(int result) {
  // Every way of closing comes here once: the close box, Esc, the list
  // running empty.
  if (!closing_) {
    // Set before the call, since the summary opens modally inside it and a second done during that
    // time would schedule the practice twice.
    closing_ = true;
    ScheduleAndSave();
  }
  ZForm::done(result);
}

void TForm8::ScheduleAndSave() {
  // New material with the box ticked is neither scheduled nor saved here. In every other case the
  // order counts: the new repetitions are worked out, the summary is shown if wanted and something
  // was attempted, and then the records are written.
  if (!(NewMaterialPractice && CB_Bez_powtorki->isChecked())) {
    ScheduleRepetitions();
    if (UserSettings.ShowPracticeSummary && PracticeTable.AnyAttempt() && Form31) Form31->ShowModal();
    SaveRepetitions();  // under the caption "Zapisuję powtórki..."
  }
  HideProgress();
}

}  // namespace zv
