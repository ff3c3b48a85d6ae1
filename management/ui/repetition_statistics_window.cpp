/*
 * Shows the repetition statistics as a list of lines with a summary below. They are worked out
 * anew at each opening, from the repetition records and today's date, so a window kept between
 * openings does not show old figures. Esc closes it and F1 opens the help.
 */
#include "management/ui/repetition_statistics_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "management/logic/repetition_statistics.h"
#include "platform/dates.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm21* Form21 = nullptr;

TForm21::TForm21(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 240);
  L_Ile_pow_all = MakeLabel(this, QRect(20, 36, 260, 18), 13, true, false);
  L_Ile_pow_all->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ListBox2 = new QListWidget(this);
  ListBox2->setGeometry(20, 58, 260, 130);
  ListBox2->setFont(PixelFont(13));
  L_Ile_pow_all2 = MakeLabel(this, QRect(20, 194, 260, 36), 13, true, true);
  B_OK = AddButton(18, 274, 4, [this] { B_OKClick(); });
  CenterOnScreen();
}

void TForm21::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\stat_powt.bmp");
    FillStatistics();
  }
  ZForm::showEvent(event);
}

void TForm21::FillStatistics() {
  const TRepetitionStatistics s = RepetitionStatistics(RepetitionRecords, Today());
  ListBox2->setUpdatesEnabled(false);  // one repaint for the whole list
  ListBox2->clear();
  // fromStdString reads these lines as UTF-8, while the text below the list goes through
  // FromPolish; the two conversions are not interchangeable.
  for (const std::string& line : s.Lines) ListBox2->addItem(QString::fromStdString(line));
  ListBox2->setUpdatesEnabled(true);
  // The label above the list stays empty.
  L_Ile_pow_all->clear();
  L_Ile_pow_all2->setText(FromPolish(s.LearningSinceText));
}

void TForm21::B_OKClick() { close(); }

bool TForm21::PreviewKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      B_OKClick();
      return true;
    case Qt::Key_F1:
      ShowHelpWindow("jak.html");
      return true;
    default:
      // Keys not handled here are reported as unused, which leaves the others, such as the arrows,
      // to the list.
      return false;
  }
}

}  // namespace zv
