/*
 * Shows the dictionary as a painted list and ties scrolling, typing, searching and clicking to it.
 * The list is listed_, a vector of entry numbers filled with all entries or with a search result;
 * the scroll bar's value is the 1-based position of its top row. A change of either is laid out
 * into paint_ by PaintEntryRows and drawn from there when the paint box repaints, and clicks and
 * hints are looked up in that same paint_. So the layout has to be renewed before each update(),
 * and the paths and word bases have to be loaded before the first list is built.
 */
#include "dictionary/ui/dictionary_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "dictionary/logic/dictionary_data.h"
#include "dictionary/logic/handover.h"
#include "dictionary/ui/dictionary_look.h"
#include "dictionary/ui/user_choice_dialog.h"
#include "management/ui/search_options_dialog.h"
#include "platform/qt/text_codec.h"

namespace zv::dikteron {

TFrmSlownik* FrmSlownik = nullptr;

namespace {

constexpr const char* kNoProfile = "Brak plik\xC3\xB3w systemowych programu!";
constexpr const char* kLevelNote = "Poziom 1, 2";
constexpr const char* kTypingHint = "Wpisz pocz\xC4\x85tek s\xC5\x82owa";
constexpr int kHintPauseMs = 200;

// Arial 10 (Liberation Sans at 13 pixels), upright and italic.
QFont ListFont(bool italic) {
  QFont font = PixelFont(13);
  font.setItalic(italic);
  return font;
}

// Each laid-out text carries its own charset, so one row can mix texts from different code pages.
QString Decoded(std::string_view bytes, int charset) { return FromCodePage(bytes, CodePageOfCharset(charset)); }

// Measures with the same fonts and decoding that DrawRows paints with. If the two differed, texts
// and hot spots would be placed for widths other than those on screen.
class QtListMeasure : public TListTextMeasure {
 public:
  QtListMeasure() : upright_(ListFont(false)), italic_(ListFont(true)) {}
  int TextWidth(std::string_view text, int charset, bool italic) const override {
    return (italic ? italic_ : upright_).horizontalAdvance(Decoded(text, charset));
  }

 private:
  QFontMetrics upright_;
  QFontMetrics italic_;
};

// Built at the first call rather than at program start, because Qt fonts need the application
// object to exist.
const QtListMeasure& Measure() {
  static const QtListMeasure measure;
  return measure;
}

// The picture is looked up under Paths.ProgramDir, so InitDictionaryPaths has to run before this
// is called.
TImage* MakePicture(QWidget* parent, const char* picture, int x, int y, std::function<void()> onClick) {
  auto* image = new TImage(parent);
  image->SetAutoSize(true);
  image->SetTransparent(true);
  image->LoadFromFile(Paths.ProgramDir + picture);
  image->move(x, y);
  image->setCursor(Qt::PointingHandCursor);
  image->OnClick = std::move(onClick);
  return image;
}

}  // namespace

// ---------------------------------------------------------------- the list

TListPaintBox::TListPaintBox(TFrmSlownik* window) : QWidget(window), window_(window) {
  // Without tracking, Qt reports moves only while a button is held down, and hovering would bring
  // up no hints.
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
}

// Draws whatever the last layout left in paint_; nothing is laid out here.
void TListPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  window_->DrawRows(painter);
}

void TListPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  window_->ClickList(at.x(), at.y());
}

void TListPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  window_->HoverList(at.x(), at.y());
}

// ---------------------------------------------------------------- the window

TFrmSlownik::TFrmSlownik(QWidget* parent) : ZForm(parent) {
  SetClientSize(kDictionaryWindowWidth, 320);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  // Comes first because the pictures and word files are found through these paths. A directory
  // that could not be made only gives a warning; a missing install file or profile marks the start
  // as failed, yet the widgets are still built, so the pointers used below are valid either way.
  const DictionaryStartOutcome outcome = InitDictionaryPaths(ProgramDirectoryFromEnvironment());
  if (!outcome.directoryMade) ShowWarningBox(QString::fromUtf8(kCannotFindDirectory));
  if (!outcome.installFileFound) {
    ShowPlainMessage(QString::fromUtf8(kNoInstallFile));
    startFailed_ = true;
  } else if (!outcome.profileFound) {
    ShowPlainMessage(QString::fromUtf8(kNoProfile));
    startFailed_ = true;
  }
  LoadBackground(Paths.ProgramDir + kDictionaryBackground);

  // Serves as the handle for dragging the window: its mouse events go to eventFilter.
  Label1 = new QLabel(this);
  Label1->setGeometry(15, -3, 177, 43);
  Label1->installEventFilter(this);

  L_Wpisz = MakeLabel(this, QRect(27, 47, 170, 15), 11, false, false, "#4c6774");
  L_Wpisz->setText(QString::fromUtf8(kTypingHint));
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(26, 66, 160, 19);
  Edit1->setFrame(false);
  Edit1->setFont(PixelFont(14));
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });

  // With the text cleared, RunSearch asks for one in the dialog.
  K_Szukaj = MakePicture(this, kSearchPicture, 206, 60, [this] {
    SearchText.clear();
    RunSearch();
  });
  // Lies over the typing box's place (both start at x = 26), so one has to be hidden while the
  // other is shown.
  K_Wszystkie = MakePicture(this, kAllWordsPicture, 26, 60, [this] { K_WszystkieClick(); });
  K_Do_Nauki = MakePicture(this, kToLearningPicture, 446, 60, [this] { AppendToLearningFile(); });
  K_Do_Nauki->hide();

  L_Ile_wybrano = MakeLabel(this, QRect(206, 90, 236, 16), 13, false, false, "#000080");
  L_Opis = MakeLabel(this, QRect(446, 90, 130, 16), 13, false, false, "#808080");
  L_Opis->setAlignment(Qt::AlignRight | Qt::AlignTop);

  PaintBox1 = new TListPaintBox(this);
  PaintBox1->setGeometry(8, 104, kListPaintWidth, kListPaintHeight);
  PaintBox1->installEventFilter(this);

  Suwak = new QScrollBar(Qt::Vertical, this);
  Suwak->setGeometry(580, 105, 16, 212);
  Suwak->setPageStep(kDictionaryRows);
  Suwak->setMinimum(1);
  // Scrolling and typing both end here: the bar's new value is the new top row.
  connect(Suwak, &QScrollBar::valueChanged, this, [this] {
    PaintEntryRows();
    PaintBox1->update();
  });

  btn_minim = AddButton(kMinimiseStrip, 548, 6, [this] { showMinimized(); });
  L_close = AddButton(kCloseStrip, 574, 6, [this] { close(); });
  Label1->setCursor(Qt::PointingHandCursor);

  if (!startFailed_) {
    LoadDictionaryBases();
    LoadSearchOptions(Dictionary);
  }
  ShowAllEntries();
  CenterOnScreen();
}

int TFrmSlownik::TopRow() const { return Suwak->value(); }

// Entries are numbered from 1, so in the full list position p holds entry p; Edit1Change relies on
// this. SearchText is cleared before the refresh because the count line is made from it.
void TFrmSlownik::ShowAllEntries() {
  listed_.clear();
  for (int i = 1; i <= WordBase.WordSectionCount; ++i) listed_.push_back(i);
  selected_ = -1;
  SearchText.clear();
  RefreshResultList();
}

void TFrmSlownik::RefreshResultList() {
  L_Opis->clear();
  K_Do_Nauki->hide();
  const int count = static_cast<int>(listed_.size());
  L_Ile_wybrano->setText(FromPolish(SearchCountText(SearchText, count, Dictionary.CourseLanguage)));
  // Only shows the line; K_WszystkieClick and showEvent hide it.
  if (!SearchText.empty()) L_Ile_wybrano->show();
  {
    // Changing the range and the value could each set off a layout through valueChanged. They are
    // silenced and one layout follows, which is needed anyway: a bar already at 1 would send no
    // signal for the new list.
    const QSignalBlocker quiet(Suwak);
    Suwak->setRange(1, ListScrollMaximum(count));
    Suwak->setVisible(ListScrollShown(count));
    Suwak->setValue(1);
  }
  PaintEntryRows();
  PaintBox1->update();
}

void TFrmSlownik::PaintEntryRows() {
  LayoutListRows(WordBase, listed_, TopRow(), Dictionary.CourseLanguage, Measure(), paint_);
}

void TFrmSlownik::DrawRows(QPainter& painter) const {
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const TListText& text : paint_.Texts) {
    painter.setFont(ListFont(text.Marker));
    painter.setPen(text.Marker ? QColor(Qt::gray) : QColor(Qt::black));
    // The rectangle is as wide as the whole box, so a long text is cut at the box's edge and not
    // at a column's.
    painter.drawText(QRect(text.X, text.Y, kListPaintWidth, kDictionaryRowHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Decoded(text.Text, text.Charset));
  }
}

// The box's tooltip text doubles as the memory of the current hint: moves within the same marker
// return early and start no further timer.
void TFrmSlownik::HoverList(int x, int y) {
  const THotSpot* spot = HintAt(paint_, x, y);
  const QString hint = spot ? FromPolish(spot->Hint) : QString();
  if (hint == PaintBox1->toolTip()) return;
  PaintBox1->setToolTip(hint);
  QToolTip::hideText();
  if (hint.isEmpty()) return;
  // Hints come up after a short pause, as long as the pointer stays on the marker.
  QTimer::singleShot(kHintPauseMs, PaintBox1, [this, hint] {
    // By now the pointer may be on another marker or outside the list; a timer whose hint has been
    // replaced shows nothing.
    if (PaintBox1->toolTip() == hint && PaintBox1->underMouse())
      QToolTip::showText(QCursor::pos(), hint, PaintBox1);
  });
}

// Turns the pixel into a list position, then into an entry: in a result {12, 40, 57}, position 3
// is index 2 and selects entry 57. A position below 1 means no entry was hit, and the previous
// selection stays.
void TFrmSlownik::ClickList(int x, int y) {
  const int position = ClickedListPosition(paint_, TopRow(), static_cast<int>(listed_.size()), x, y);
  if (position < 1) return;
  selected_ = listed_[static_cast<size_t>(position - 1)];
  PlaySound(DictionaryRecordingPath(WordBase, selected_), false);
  K_Do_Nauki->setVisible(CanAddToLearning(Dictionary, selected_));
  const bool firstBase = Dictionary.WordBase[static_cast<size_t>(selected_)] == 1;
  // Entries of other bases get an empty text, which clears the note left by an earlier click.
  L_Opis->setText(firstBase ? QString::fromUtf8(kLevelNote) : QString());
}

// Uses the found entry number directly as a scroll position. That holds only for the full list,
// which is why the typing box is hidden while a search result is shown.
void TFrmSlownik::Edit1Change() {
  std::string typed;
  // A letter the words' code page does not have begins no word.
  if (!ToCodePage(Edit1->text(), ForeignCodePage(Dictionary.CourseLanguage), typed)) return;
  const int entry = typing_.Find(WordBase, typed);
  // Without a match the list stays where it is. Qt limits a value beyond the bar's maximum to that
  // maximum, so a word near the end may appear below the top row.
  if (entry > 0) Suwak->setValue(entry);
}

// Text already in SearchText is searched at once with the stored options; with none, the dialog
// supplies both text and options.
void TFrmSlownik::RunSearch() {
  SearchText = Trim(SearchText);
  if (SearchText.empty() && Form23) {
    // Centres the dialog over this window: at x = 100, 600 wide, with a dialog 300 wide, it goes
    // to 100 + 300 / 2 = 250.
    Form23->move(x() + (width() - Form23->width()) / 2, y() + (height() - Form23->height()) / 2);
    TSearchRequest request;
    request.SearchInForeign = Dictionary.SearchInForeign;
    request.SearchInPolish = Dictionary.SearchInPolish;
    request.SearchWholeField = Dictionary.SearchWholeField;
    request.SearchIgnoreCase = Dictionary.SearchIgnoreCase;
    Form23->Ask(request, Dictionary.CourseLanguage, ForeignCharset(Dictionary.CourseLanguage));
    // Copied back whatever the dialog's outcome, so the next search starts from these options and
    // closeEvent saves them.
    Dictionary.SearchInForeign = request.SearchInForeign;
    Dictionary.SearchInPolish = request.SearchInPolish;
    Dictionary.SearchWholeField = request.SearchWholeField;
    Dictionary.SearchIgnoreCase = request.SearchIgnoreCase;
    SearchText = request.SearchText;
  }
  const TDictionarySearchOptions options{Dictionary.SearchInForeign, Dictionary.SearchInPolish,
                                         Dictionary.SearchWholeField, Dictionary.SearchIgnoreCase};
  std::vector<int> found;
  // An empty or cancelled search leaves the list, the selection and the buttons.
  if (!search_.Search(WordBase, options, SearchText, found)) {
    SearchText.clear();
    return;
  }
  // In a result, positions no longer equal entry numbers, so typing gives way to the button that
  // brings the full list back.
  ShowTypingBox(false);
  K_Wszystkie->show();
  selected_ = -1;
  listed_ = std::move(found);
  RefreshResultList();
  L_Ile_wybrano->show();
  // Cleared only after the refresh has used it for the count line; left in place, it would make
  // the next RunSearch skip the dialog.
  SearchText.clear();
}

void TFrmSlownik::ShowTypingBox(bool shown) {
  Edit1->setVisible(shown);
  L_Wpisz->setVisible(shown);
}

void TFrmSlownik::K_WszystkieClick() {
  K_Wszystkie->hide();
  ShowTypingBox(true);
  L_Ile_wybrano->hide();
  ShowAllEntries();
  // A focused scroll bar takes the arrow and page keys; a list short enough to hide the bar has
  // nothing to scroll.
  if (Suwak->isVisible()) Suwak->setFocus();
}

void TFrmSlownik::AppendToLearningFile() {
  // The zv:: is needed because this method's own name hides the function. The callback opens the
  // user choice when the handover asks for it.
  const HandoverResult result = zv::AppendToLearningFile(WordBase, selected_, [] {
    if (Form9) Form9->ShowModal();
  });
  // Any other result leaves the button up, so the word can be handed over again.
  if (result != HandoverResult::Added) return;
  PlaySound(Paths.ProgramDir + "klik.wav", false);
  K_Do_Nauki->hide();
}

void TFrmSlownik::showEvent(QShowEvent* event) {
  // Spontaneous events come from the window system, such as restoring a minimised window; they
  // must not reset the buttons of a listed result.
  if (!event->spontaneous()) {
    SearchText.clear();
    K_Wszystkie->hide();
    L_Ile_wybrano->hide();
    setWindowTitle(QStringLiteral("Słownik"));
  }
  ZForm::showEvent(event);
}

bool TFrmSlownik::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_F && (event->modifiers() & Qt::ControlModifier)) {
    SearchText.clear();
    RunSearch();
    return true;
  }
  return false;
}

void TFrmSlownik::closeEvent(QCloseEvent* event) {
  SaveSearchOptions(Dictionary);
  event->accept();
  // Ends the event loop explicitly, so the program stops with this window even if a dialog is
  // still open.
  QApplication::quit();
}

bool TFrmSlownik::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1) {
    // The borderless window is dragged by its title.
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        dragging_ = true;
        // Keeps the pointer's offset from the window's corner. Pressed at (530, 210) with the
        // window at (500, 200), it is (30, 10); a move to (600, 250) then puts the window at (570,
        // 240).
        dragFrom_ = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
      }
    } else if (event->type() == QEvent::MouseMove && dragging_) {
      move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragFrom_);
      return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      dragging_ = false;
    }
  } else if (watched == PaintBox1 && event->type() == QEvent::Wheel && Suwak->isVisible()) {
    // The wheel over the list scrolls it as the scroll bar does.
    QApplication::sendEvent(Suwak, event);
    // Stops the event here, as the bar has already had it.
    return true;
  }
  return ZForm::eventFilter(watched, event);
}

}  // namespace zv::dikteron
