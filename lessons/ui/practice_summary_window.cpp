/*
 * Lists the words just practised and lets the learner put them in the bin or take them back, copy
 * them or print them. Each showing rebuilds the list from PracticeTable, and summaryWords_ keeps
 * the entry numbers in row order, which is how a selected row leads back to its word. A bin change
 * is written to RepetitionRecords and the list is built again. Copying and printing both start
 * from summaryWords_ and decode the stored bytes with the course's code page.
 */
#include "lessons/ui/practice_summary_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_summary.h"
#include "lessons/logic/practice_table.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm31* Form31 = nullptr;

namespace {

constexpr int kStripClose = 18;
constexpr int kStripPrint = 10;  // "Drukuj"

}  // namespace

// Held in a replaceable function, so the source of the printer can be changed without touching the
// click handler. A null result means the system has no default printer.
std::function<std::unique_ptr<QPrinter>()> TForm31::DefaultPrinter = []() -> std::unique_ptr<QPrinter> {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info);
};

TForm31::TForm31(QWidget* parent) : ZForm(parent) {
  SetClientSize(340, 280);
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(0xe4, 0xee, 0xf2));
  setPalette(ground);

  caption_ = MakeLabel(this, QRect(12, 8, 280, 22), 16, true, false);
  caption_->setText(QString::fromUtf8("Podsumowanie"));

  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(12, 36, 316, 150);
  // The list takes no keyboard focus, so rows are chosen with the mouse.
  ListBox1->setFocusPolicy(Qt::NoFocus);
  // A line longer than the list is wide goes on in a second line: nothing
  // hides behind a horizontal scroll bar.
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setWordWrap(true);
  ListBox1->setTextElideMode(Qt::ElideNone);
  ListBox1->setResizeMode(QListView::Adjust);
  ListBox1->setStyleSheet(QStringLiteral(
      "QListWidget { background: white; border: 1px solid #7a8a94; }"
      "QListWidget::item { padding-left: 2px; }"
      "QListWidget::item:selected { background: navy; color: white; }"));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });

  Label2 = MakeLabel(this, QRect(12, 190, 316, 20), 12, false, false);

  K_Do_Kosza = MakeLink(this, QString::fromUtf8("Do kosza"), QRect(12, 214, 90, 20), 13, true);
  K_Do_Kosza->OnClick = [this] { K_Do_KoszaClick(); };
  // Shares its place with the link above; the click on a row shows one of the two according to
  // whether the word is in the bin.
  K_Przywroc = MakeLink(this, QString::fromUtf8("Przywróć z kosza"), QRect(12, 214, 130, 20), 13, true);
  K_Przywroc->OnClick = [this] { K_PrzywrocClick(); };
  K_do_schowka = MakeLink(this, QString::fromUtf8("Do schowka"), QRect(12, 248, 100, 20), 13, true);
  K_do_schowka->OnClick = [this] { K_do_schowkaClick(); };
  K_wydruk = AddButton(kStripPrint, 160, 218, [this] { K_wydrukClick(); });
  K_wydruk->setToolTip(QString::fromUtf8("Drukuj"));
  B_Zamknij = AddButton(kStripClose, 310, 6, [this] { close(); });
  CenterOnScreen();
}

// The code page is looked up at each call, so the text follows whichever course is loaded.
QString TForm31::Text(const std::string& bytes) const {
  return FromCodePage(bytes, LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset));
}

void TForm31::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // The caption stands in for the picture: it shows only when LoadBackground reports false.
    caption_->setVisible(!LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\podsumowanie.bmp"));
    QFont font = PixelFont(13);
    font.setFamily(QString::fromStdString(BaseParams.ForeignFontName));
    ListBox1->setFont(font);
    const bool offered = WordListOffered(BaseParams.CourseLanguage);
    K_do_schowka->setVisible(offered);
    K_wydruk->setVisible(offered);
    FillSummaryList();
  }
  ZForm::showEvent(event);
}

// Rebuilding drops the selection, so the state text is cleared and both bin links are hidden until
// a row is clicked again. After each bin change the learner therefore has to select anew.
void TForm31::FillSummaryList() {
  ListBox1->clear();
  Label2->clear();
  // Filled in the same order as the rows added below; SelectedEntry depends on row n being
  // summaryWords_[n].
  summaryWords_ = PractisedEntries(PracticeTable);
  for (const int entry : summaryWords_)
    ListBox1->addItem(Text(SummaryLine(WordBase, RepetitionRecords, BaseParams.CourseLanguage, entry)));
  K_Do_Kosza->hide();
  K_Przywroc->hide();
  // Closing waits for the event loop because this runs inside showEvent, before the base class has
  // handled the showing. The timer is tied to this form, so it is dropped if the form is destroyed
  // first.
  if (summaryWords_.empty()) {
    // Nothing was practised: the window goes again as soon as it is shown.
    QTimer::singleShot(0, this, [this] {
      // The window may already have been closed by the time the timer fires.
      if (isVisible()) close();
    });
  }
}

int TForm31::SelectedEntry() const {
  const int row = ListBox1->currentRow();
  // A current row can remain without being selected, so both are tested. The result 0 stands for
  // no word, and callers leave at once on it.
  if (row < 0 || row >= SummaryCount() || ListBox1->selectedItems().isEmpty()) return 0;
  return summaryWords_[static_cast<size_t>(row)];
}

void TForm31::ListBox1Click() {
  const int entry = SelectedEntry();
  if (entry == 0) return;
  const bool inBin = EntryInBin(RepetitionRecords, entry);
  K_Do_Kosza->setVisible(!inBin);
  K_Przywroc->setVisible(inBin);
  Label2->setText(FromPolish(SummaryStateText(RepetitionRecords, entry)));
}

void TForm31::K_Do_KoszaClick() {
  const int entry = SelectedEntry();
  if (entry == 0) return;
  SetEntryInBin(RepetitionRecords, entry, true);  // saved with the practice's records
  FillSummaryList();
}

void TForm31::K_PrzywrocClick() {
  const int entry = SelectedEntry();
  if (entry == 0) return;
  SetEntryInBin(RepetitionRecords, entry, false);
  FillSummaryList();
}

void TForm31::K_do_schowkaClick() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  // Copies the whole list, not just the selected row.
  clipboard->setText(Text(PracticeClipboardText(WordBase, summaryWords_)));
  ShowMessageWindow(FromPolish(kCopiedToClipboard));
}

QStringList TForm31::PrintedLines() const {
  QStringList lines;
  for (const std::string& line : PrintedWordList(WordBase, summaryWords_)) lines << Text(line);
  return lines;
}

// Returns false if the printer cannot be started, a new page fails or the job ends in an error;
// the caller turns that into a message.
bool TForm31::PrintWordList(QPrinter& printer) const {
  printer.setDocName(QStringLiteral("Zavrotel 5.0 - Wiertalno"));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(10);
  painter.setFont(font);
  // Measured for the printer and not the screen: a 10-point font covers many more pixels at
  // printer resolution, and screen metrics would set the lines on top of each other.
  const QFontMetrics metrics(font, &printer);
  const int lineHeight = metrics.lineSpacing();
  const QRect page = painter.viewport();
  // drawText takes the baseline, so the first line is lowered by the ascent to keep its top on the
  // page.
  int y = metrics.ascent();
  for (const QString& line : PrintedLines()) {
    // The descent counts too, so no letter is cut at the foot. With a page of 1000, ascent 80,
    // descent 20 and spacing 110, the ninth baseline at 960 fits and the tenth at 1070 starts a
    // new page at 80.
    if (y + metrics.descent() > page.height()) {
      if (!printer.newPage()) {
        painter.end();
        return false;
      }
      y = metrics.ascent();
    }
    painter.drawText(0, y, line);
    y += lineHeight;
  }
  // end() comes first, since it finishes the job; the state read after it then covers the whole
  // printout.
  return painter.end() && printer.printerState() != QPrinter::Error;
}

void TForm31::K_wydrukClick() {
  // An empty function is treated like a missing printer. The pointer owns the printer until the
  // handler returns, so it outlives the painting.
  const std::unique_ptr<QPrinter> printer = DefaultPrinter ? DefaultPrinter() : nullptr;
  if (!printer) {
    ShowMessageWindow(FromPolish(kNoPrinterFound));
    return;
  }
  if (!PrintWordList(*printer)) {
    ShowMessageWindow(FromPolish(kPrintingFailed));
    return;
  }
  ShowMessageWindow(FromPolish(kSentToPrinter));
}

bool TForm31::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return false;
}

}  // namespace zv
