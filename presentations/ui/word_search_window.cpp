/*
 * Shows a word-search grid, passes the learner's presses to the model and stores the result on
 * closing. Open loads the grid into WordSearchGrid, then StartWordSearch hands it to Model, places
 * the controls and shows the window. TGridBox sends each left press to GridPressed, which asks
 * Model what happened and calls Refresh to bring labels, frames and letters into line with it.
 * Closing goes through CloseQuery, which may return the learner to the grid and otherwise calls
 * StoreResult.
 */
#include "presentations/ui/word_search_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/logic/program_paths.h"
#include "core/ui/delay.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"
#include "presentations/ui/media_form.h"
#include "presentations/ui/prez_look.h"
#include "presentations/ui/prez_services.h"
#include "presentations/ui/prez_windows.h"

namespace zv::prez {

TPseudo_Form* Pseudo_Form = nullptr;

QColor WindowsColour(int value) {
  // Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x00FF8000 gives red 0,
  // green 128, blue 255.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

// Arial at 18 points, as the grid's letters were designed.
QFont GridFont() {
  QFont font(QStringLiteral("Arial"));
  // 18 points at 96 dpi are 18 * 96 / 72 = 24 pixels; a pixel size keeps the letters matched to
  // the fixed cells whatever the screen's dpi.
  font.setPixelSize(24);
  return font;
}

TSummaryValues SummaryOf(const TWordSearchResultsTexts& texts) {
  // The texts arrive in the Polish byte encoding and leave as UTF-8, which is what toStdString
  // produces.
  auto text = [](const std::string& bytes) { return FromPolish(bytes).toStdString(); };
  TSummaryValues values;
  values.Stat1 = text(texts.Stat1);
  values.Stat2 = text(texts.Stat2);
  values.Stat3 = text(texts.Stat3);
  values.Stat4 = text(texts.Stat4);
  values.BackVisible = texts.BackVisible;
  return values;
}

}  // namespace

// --- paint box and frames -----------------------------------------------------

TGridBox::TGridBox(TPseudo_Form* window) : QWidget(window), window_(window) { setMouseTracking(true); }

void TGridBox::paintEvent(QPaintEvent*) {
  const TWordSearchExercise& model = window_->Model;
  const TWordSearchGrid& grid = model.Grid();
  QPainter p(this);
  p.setFont(GridFont());
  const QFontMetrics metrics(p.font());
  const int codePage = ForeignCodePage();
  for (int r = 1; r <= grid.RowCount; ++r) {
    for (int c = 1; c <= grid.ColumnCount; ++c) {
      const char letter = grid.Cell(r, c);
      // A zero cell holds no letter and is left unpainted, so the picture behind shows there. Rows
      // and columns count from 1.
      if (letter == 0) continue;
      const QString text = FromCodePage(std::string_view(&letter, 1), codePage);
      p.setPen(WindowsColour(model.CellColour(r, c)));
      const int x = TWordSearchExercise::LetterLeft(c, metrics.horizontalAdvance(text));
      const int y = TWordSearchExercise::LetterTop(r);
      // The rectangle is two cells wide so that a letter broader than its cell is not clipped;
      // top-left alignment makes x and y the exact starting point.
      p.drawText(QRect(x, y, kGridCellWidth * 2, kGridCellHeight), Qt::AlignLeft | Qt::AlignTop, text);
    }
  }
}

void TGridBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  window_->GridPressed(at.x(), at.y());
}

void TGridBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Mouse tracking is switched on in the constructor, so this runs without a button held down.
  setCursor(window_->Model.HandCursorAt(at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

TWordFrameShape::TWordFrameShape(QWidget* parent) : QWidget(parent) {
  // The frames lie above the grid box, so without this attribute they would swallow presses on
  // letters they cover.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void TWordFrameShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(WindowsColour(kWordSearchMarkColour), 1));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size. For a
  // widget 40 wide the rectangle becomes 39 wide and covers columns 0 to 39; unadjusted, the edge
  // would fall outside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- the window -------------------------------------------------------------

TPseudo_Form::TPseudo_Form(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);
  // The heading in the band under the title band.
  lbl_tekst = MakeLabel(this, QRect(40, 66, 720, 26), 18, true, false);
  DxRamka = new TGridBox(this);
  Label1 = MakeLabel(this, QRect(0, 0, kStatusLabelWidth, kStatusLabelHeight), 14, true, false);
  Label2 = MakeLabel(this, QRect(0, 0, kStatusLabelWidth, kStatusLabelHeight), 14, true, false);
  // Slot 0 stays null, as words count from 1. The parent is the window, not DxRamka, so frame
  // positions are in window coordinates.
  for (int k = 1; k <= kMaxGridWords; ++k) shp[k] = new TWordFrameShape(this);
  btn_help = AddButton(kWordSearchHelpStrip, 0, 0, [this] { HelpClicked(); });
  btn_help->setToolTip(QStringLiteral("Pomoc"));
  lbl_exit = AddButton(kCloseStrip, 774, 4, [this] { close(); });
  CenterOnScreen();
}

bool TPseudo_Form::LoadWordSearch(const std::string& name) {
  lbl_tekst->clear();
  if (WordSearchHeading) lbl_tekst->setText(FromPolish(WordSearchHeading(name)));
  // On failure this returns before the background changes, but the heading has already been
  // replaced.
  const TWordSearchLoadResult loaded = zv::LoadWordSearch(Paths.ProgramDir, name, WordSearchGrid);
  if (loaded.Outcome != WordSearchLoad::Loaded) {
    ShowPlainMessage(QString::fromStdString(loaded.Message));
    return false;
  }
  background_ = WordSearchBackground(Paths.ProgramDir, name);
  LoadBackground(background_);
  return true;
}

void TPseudo_Form::StartWordSearch(const std::string& key) {
  ExerciseKey = key.empty() ? DefaultExerciseKey("pse_", WordSearchGrid.WordSearchName) : key;
  Model.SetGrid(WordSearchGrid);  // starts it
  const TWordSearchLayout layout = Model.Layout();
  const TWordSearchGrid& grid = Model.Grid();
  DxRamka->setGeometry(layout.GridLeft, layout.GridTop, grid.ColumnCount * kGridCellWidth,
                       grid.RowCount * kGridCellHeight);
  Label1->move(layout.Label1Left, layout.Label1Top);
  Label2->move(layout.Label2Left, layout.Label2Top);
  btn_help->move(layout.HelpLeft, layout.HelpTop);
  btn_help->setVisible(layout.HelpVisible);
  // CloseQuery drops the picture but background_ keeps its name, so starting again without a new
  // load brings it back here.
  if (Background().isNull() && !background_.empty()) LoadBackground(background_);
  Refresh();
  ShowModeless();
}

bool TPseudo_Form::Open(const std::string& name, const std::string& key) {
  if (!LoadWordSearch(name)) return false;
  // The key is settled from the requested name here, so the fallback in StartWordSearch, which
  // uses the name stored in the grid, serves only direct calls.
  StartWordSearch(key.empty() ? DefaultExerciseKey("pse_", name) : key);
  return true;
}

void TPseudo_Form::Refresh() {
  Label1->setText(FromPolish(Model.WordsLeftText()));
  Label2->setText(FromPolish(Model.TriesText()));
  for (int k = 1; k <= kMaxGridWords; ++k) {
    const TWordFrame& frame = Model.Frame(k);
    shp[k]->setGeometry(frame.Left, frame.Top, frame.Width, frame.Height);
    shp[k]->setVisible(frame.Visible);
    shp[k]->raise();
  }
  DxRamka->update();
}

// An ignored press changes nothing, and a press that needs no wait ends after the refresh. A
// checked try stays visible for the delay, then EndTry finishes it and reports whether it was the
// last one.
void TPseudo_Form::GridPressed(int x, int y) {
  const TWordSearchPressResult press = Model.PressAt(x, y);
  if (press.Outcome == WordSearchPress::Ignored) return;
  if (press.PlaySound) PlaySample(Paths.ProgramDir + kWordSearchPressSound, false);
  Refresh();
  if (!press.Wait) return;
  // Refresh only schedules painting through update(); repaint() draws the letters at once, before
  // the delay begins.
  DxRamka->repaint();
  DelayWithMessages(kWordSearchTryDelayMs);
  const bool last = Model.EndTry();
  Refresh();
  // Only a result of 1 closes the window, which then stores the result through CloseQuery; any
  // other leaves the finished grid open.
  if (last && ShowSummary(SummaryOf(Model.CompletionResults())) == 1) close();
}

void TPseudo_Form::HelpClicked() {
  // OpenHelp may return no text, and then no message appears.
  if (const auto text = Model.OpenHelp()) ShowMessage(FromPolishLines(*text));
}

void TPseudo_Form::StoreResult() {
  const TWordSearchResult result = Model.SaveWordSearchResult();
  // Recording comes before saving so that the saved table includes this result. Both hooks are
  // optional and are skipped when unset.
  if (result.Record && RecordResult)
    RecordResult(result.Percent, ExerciseKey, result.Kind, result.Variant, result.Done);
  if (result.SaveTable && SaveResults) SaveResults();
}

bool TPseudo_Form::CloseQuery() {
  // The summary is shown only when the model asks for it, thanks to the short-circuit. Only 0
  // keeps the window open; when the summary window does not exist ShowSummary gives 1, so closing
  // goes on.
  if (Model.CloseRequest() == WordSearchClose::AskResults &&
      ShowSummary(SummaryOf(Model.CloseResults())) == 0)
    return false;  // back to the grid; nothing stored
  StoreResult();
  LoadBackground({});
  return true;
}

}  // namespace zv::prez
