/*
 * Shows a crossword as a window of clickable answer lines, numbers and clues, while a model holds
 * the letters and decides every outcome. Loading fills the model and then lays out the widgets. A
 * click on a line places one small edit box over it, and each character typed there is passed to
 * the model as a single byte. After each change the model accepts, the lines are repainted and the
 * box is placed again. Closing, by the user or after the last line is solved, asks the model what
 * result to record.
 */
#include "presentations/ui/crossword_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/logic/program_paths.h"
#include "core/ui/accent_edit.h"
#include "core/ui/delay.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"
#include "presentations/ui/prez_look.h"
#include "presentations/ui/prez_services.h"
#include "presentations/ui/word_search_window.h"

namespace zv::prez {

TCw3Form* Cw3Form = nullptr;

namespace {

constexpr int kLineHeight = kCrosswordLineHeight;
constexpr int kClueLeft = 462;  // inside the clues' card of the backgrounds
constexpr int kClueWidth = 320;

// The size is in pixels, so letters keep their proportion to the fixed-width cells whatever the
// screen's text scaling.
QFont LetterFont(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(17);
  font.setBold(bold);
  return font;
}

QString Western(char byte) { return FromCodePage(std::string_view(&byte, 1), kWesternCodePage); }

}  // namespace

// --- an answer line ---------------------------------------------------------

TCrosswordLineView::TCrosswordLineView(TCw3Form* window, int line)
    : QWidget(window), window_(window), line_(line) {
  setCursor(Qt::PointingHandCursor);
  hide();
}

// Paints from the model's current state and keeps no copy, so calling update() on a line is enough
// to show a new letter.
void TCrosswordLineView::paintEvent(QPaintEvent*) {
  const TCrosswordExercise& model = window_->Model;
  const TCrosswordLine layout = model.Line(line_);
  QPainter p(this);
  const int w = kCrosswordCellWidth;
  if (!window_->LinePicture.isNull()) {
    p.drawPixmap(0, 0, window_->LinePicture);
  } else {
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    for (int i = 0; i < layout.Length; ++i) p.drawRect(i * w, 0, w, height() - 1);
  }
  const QColor keyColour = WindowsColour(kCrosswordKeyCellColour);
  auto drawKeyCell = [&] {
    if (layout.KeyCell < 1) return;
    p.setPen(Qt::black);
    p.setBrush(keyColour);
    // Cells count from 1, so KeyCell 3 starts at 2 × w; a KeyCell below 1 means the line has no
    // key cell.
    p.drawRect((layout.KeyCell - 1) * w, 0, w + 1, w + 1);
    p.setBrush(Qt::NoBrush);
  };
  // Must come after the line picture and before the letters, or its fill would be hidden or would
  // cover the letter.
  drawKeyCell();
  for (int cell = 1; cell <= layout.Length; ++cell) {
    const char letter = model.DisplayedLetter(line_, cell);
    if (letter == 0) continue;
    const bool key = cell == layout.KeyCell;
    p.setFont(LetterFont(key));
    p.setPen(Qt::black);
    const int x = (cell - 1) * w + 2;
    p.drawText(QRect(x, key ? 0 : 1, w, height()), Qt::AlignLeft | Qt::AlignTop, Western(letter));
  }
}

void TCrosswordLineView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) window_->LineClicked(line_);
}

// --- the window -------------------------------------------------------------

TCw3Form::TCw3Form(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);
  // Slots run from 1, matching the model's line numbers. The widgets are made once and hidden;
  // LayOut later shows those the loaded crossword uses.
  for (int k = 1; k <= kMaxCrosswordLines; ++k) {
    Line[k] = new TCrosswordLineView(this, k);
    Cyfra[k] = MakeLabel(this, QRect(0, 0, 18, kLineHeight), 14, true, false, "#1b7a1b");
    Cyfra[k]->hide();
    Opis[k] = MakeLabel(this, QRect(kClueLeft, 0, kClueWidth, 21), 14, false, false, "black");
    Opis[k]->hide();
  }
  Edit_Krz = new QLineEdit(this);
  Edit_Krz->setMaxLength(2);
  Edit_Krz->setFont(QFont(QStringLiteral("Times New Roman"), 12));
  Edit_Krz->resize(kCrosswordCellWidth, kLineHeight - 1);
  Edit_Krz->setAlignment(Qt::AlignCenter);
  InstallAccentKeys(Edit_Krz);
  // clear() emits textChanged again, so taking_ stops the handler from re-entering itself. If one
  // change brings in "ab", the box is emptied first, then Typed gets 'a' and 'b' in turn.
  connect(Edit_Krz, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (taking_ || text.isEmpty()) return;
    // Every character goes to its cell at once; the box itself stays empty.
    taking_ = true;
    Edit_Krz->clear();
    taking_ = false;
    for (const QChar ch : text) {
      std::string byte;
      // A character that has no single byte in the Western code page is dropped without reaching
      // the model.
      if (ToCodePage(QString(ch), kWesternCodePage, byte) && byte.size() == 1) Typed(byte[0]);
    }
  });
  Edit_Krz->hide();
  button1 = AddButton(kCloseStrip, 774, 4, [this] { close(); });
  CenterOnScreen();
}

// Returns false, with the window not shown and ExerciseKey unchanged, when loading fails. An empty
// key is replaced by one built from "krz_" and the name; CloseQuery records the result under it.
bool TCw3Form::Open(const std::string& name, const std::string& key) {
  if (!LoadCrossword(CrosswordFilePath(Paths.ProgramDir, name))) return false;
  ExerciseKey = key.empty() ? DefaultExerciseKey("krz_", name) : key;
  ShowModeless();
  return true;
}

// On failure the message is shown and the widgets stay as they were.
bool TCw3Form::LoadCrossword(const std::string& path) {
  const TCrosswordLoadResult loaded = Model.LoadCrossword(path);
  if (loaded.Outcome != CrosswordLoad::Loaded) {
    ShowPlainMessage(QString::fromStdString(loaded.Message));
    return false;
  }
  // A crossword opened over another starts with no line being typed.
  Edit_Krz->hide();
  Edit_Krz->setEnabled(false);
  // If the picture cannot be loaded the pixmap is null, and LayOut and paintEvent then use the
  // standard height and draw plain cells.
  LinePicture = QPixmap();
  LinePicture.load(QString::fromStdString(ResolvePath(CrosswordLinePicture(Paths.ProgramDir))));
  LayOut();
  return true;
}

// Goes through every slot, not just the used ones, so lines left from a longer crossword are
// hidden.
void TCw3Form::LayOut() {
  for (int k = 1; k <= kMaxCrosswordLines; ++k) {
    const TCrosswordLine layout = Model.Line(k);
    // No higher than the crossword's checks let onto the window.
    const int height =
        LinePicture.isNull() ? kLineHeight : std::min(LinePicture.height(), kLineHeight);
    Line[k]->setGeometry(layout.Left, layout.Top, layout.Width, height);
    Line[k]->setVisible(layout.Visible);
    Cyfra[k]->setText(QString::number(k));
    Cyfra[k]->move(layout.NumberLeft, layout.NumberTop);
    Cyfra[k]->setVisible(layout.Visible);
    // The clues are Polish; only the answers' cells are drawn in the Western page.
    Opis[k]->setText(FromPolish(layout.ClueText));
    Opis[k]->move(kClueLeft, layout.Top);
    Opis[k]->setVisible(layout.Visible);
  }
  Refresh();
}

// Updates only cursors, clue colours and cells; positions are set by LayOut alone.
void TCw3Form::Refresh() {
  for (int k = 1; k <= kMaxCrosswordLines; ++k) {
    Line[k]->setCursor(Model.LineClickable(k) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    SetTextColour(Opis[k], Model.LineSolved(k) ? "blue" : "black");
    Line[k]->update();
  }
}

void TCw3Form::PlaceEdit() {
  const TCrosswordEditBox box = Model.EditBox();
  if (!box.Visible) {
    Edit_Krz->hide();
    Edit_Krz->setEnabled(false);
    return;
  }
  Edit_Krz->move(box.Left, box.Top);
  // Enabled before setFocus, because a disabled widget cannot take the focus.
  Edit_Krz->setEnabled(true);
  Edit_Krz->show();
  Edit_Krz->raise();
  Edit_Krz->setFocus();
}

void TCw3Form::LineClicked(int line) {
  if (!Model.ClickLine(line)) return;
  Refresh();
  PlaceEdit();
}

void TCw3Form::Typed(char byte) {
  const TCrosswordTypingResult result = Model.TypeChar(byte);
  switch (result.Outcome) {
    case CrosswordTyping::Ignored: return;
    case CrosswordTyping::Typed:
    case CrosswordTyping::Wrong:
    case CrosswordTyping::Solved:
      Refresh();
      PlaceEdit();
      return;
    case CrosswordTyping::AllSolved:
      Refresh();
      Edit_Krz->hide();
      // Refresh only queues the painting; this draws the last letter at once, before the delay
      // starts.
      repaint();
      DelayWithMessages(kCrosswordSolvedDelayMs);
      for (int k = 1; k <= kMaxCrosswordLines; ++k) {
        Line[k]->hide();
        Cyfra[k]->hide();
      }
      close();
      return;
  }
}

bool TCw3Form::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
    close();  // the result is stored before the program ends
    if (TerminateProgram) TerminateProgram();
    return true;
  }
  // The edit box is kept empty, so Backspace has nothing to delete there and goes to the model
  // instead. The key is consumed even when the model has nothing to remove.
  if (event->key() == Qt::Key_Backspace && Edit_Krz->isVisible()) {
    if (Model.Backspace()) {
      Refresh();
      PlaceEdit();
    }
    return true;
  }
  return false;
}

void TCw3Form::showEvent(QShowEvent* event) {
  LoadBackground(CrosswordBackground(Paths.ProgramDir, Random()));
  // The box stays away until a line is clicked. LoadCrossword hides it too, since a window already
  // open gets no new show event.
  Edit_Krz->hide();
  Edit_Krz->setEnabled(false);
  ZForm::showEvent(event);
}

// Never refuses to close. The model's flags decide what is stored, the record goes in before the
// table is saved, and a callback that is not set is skipped.
bool TCw3Form::CloseQuery() {
  const TCrosswordResult result = Model.SaveCrosswordResult();
  if (result.Record && RecordResult)
    RecordResult(result.Percent, ExerciseKey, result.Kind, result.Variant, result.Done);
  if (result.SaveTable && SaveResults) SaveResults();
  LoadBackground({});
  return true;
}

}  // namespace zv::prez
