/*
 * Shows one checkable line for each exercise type of the word in TypeFlagsWord and writes the
 * ticks back on confirmation. showEvent takes a snapshot of the lines into lines_ and builds the
 * list from it; B_OKClick merges the ticks on the screen into a copy and applies that to the
 * repetition records. Closing in another way writes nothing.
 */
#include "lessons/ui/type_marks_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm30* Form30 = nullptr;

namespace {

constexpr int kStripOk = 2;
constexpr int kStripClose = 18;

}  // namespace

TForm30::TForm30(QWidget* parent) : ZForm(parent) {
  SetClientSize(300, 199);
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xe4, 0xee, 0xf2));
  setPalette(ground);

  caption_ = MakeLabel(this, QRect(12, 6, 250, 20), 14, true, false);
  caption_->setText(QString::fromUtf8("Oznacz rodzaje ćwiczeń"));
  Label2 = MakeLabel(this, QRect(12, 26, 276, 44), 11);
  Label2->setText(FromPolishLines(kTypeMarksNote).trimmed());

  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(12, 72, 276, 88);
  ListBox1->setFont(PixelFont(12));
  ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid #7a8a94; }"));

  B_OK = AddButton(kStripOk, 198, 166, [this] { B_OKClick(); });
  B_OK->setToolTip(QString::fromUtf8("Nauka słówek"));
  B_Zamknij = AddButton(kStripClose, 270, 4, [this] { close(); });
  B_Zamknij->setToolTip(QString::fromUtf8("Zamknij"));
  CenterOnScreen();
}

void TForm30::showEvent(QShowEvent* event) {
  // The list is rebuilt at each real opening, so ticks left unconfirmed last time are gone.
  if (!event->spontaneous()) {
    const bool picture = LoadBackground(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\oznacz.bmp");
    // The caption label stands in when the skin picture could not be loaded.
    caption_->setVisible(!picture);
    lines_ = TypeMarkLines(WordBase, RepetitionRecords, UserSettings, BaseParams.CourseLanguage, TypeFlagsWord);
    ListBox1->clear();
    for (const TTypeMarkLine& line : lines_) {
      // Giving the list as parent appends the item and makes the list its owner. Row numbers
      // therefore match the indexes in lines_, which Lines() relies on.
      auto* item = new QListWidgetItem(FromPolish(line.text), ListBox1);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
    }
  }
  ZForm::showEvent(event);
}

// Works on a copy, so lines_ keeps the state from the opening. The loop stops at the shorter of
// the list and the vector.
std::vector<TTypeMarkLine> TForm30::Lines() const {
  std::vector<TTypeMarkLine> lines = lines_;
  for (int row = 0; row < ListBox1->count() && row < static_cast<int>(lines.size()); ++row)
    lines[static_cast<size_t>(row)].checked = ListBox1->item(row)->checkState() == Qt::Checked;
  return lines;
}

void TForm30::B_OKClick() {
  ApplyTypeMarks(RepetitionRecords, TypeFlagsWord, Lines());
  close();
}

bool TForm30::PreviewKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();  // the marks stay as they were
      return true;
    case Qt::Key_F1:
      ShowHelpWindow("wiertalno.html");
      return true;
    default:
      break;
  }
  if (IsEnterKey(event)) {
    // Enter is consumed even when the button is hidden, but then applies nothing.
    if (!B_OK->isHidden()) B_OKClick();
    return true;
  }
  return false;
}

}  // namespace zv
