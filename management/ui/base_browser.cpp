/*
 * Turns clicks and keys into calls on the shared Browser state and then redraws the window from
 * that state, so the widgets hold no entry data of their own beyond the text they show. Each
 * opening runs showEvent, which loads Browser through OpenBrowser, sets up the grid's columns and
 * lists all words. A change of listing goes to Browser first and then through RefreshWordGrid, a
 * change of the selection through RefreshSelectionList; both must follow the change, since rows
 * and lines are matched to Browser by their number. Closing ends in done, which asks CloseBrowser
 * what changed and saves those parts.
 */
#include "management/ui/base_browser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <span>

#include "core/logic/base_parameters.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_comments.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/playback.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/ui/exercise_type_window.h"
#include "management/logic/qa_import.h"
#include "management/logic/entry_editor.h"
#include "management/ui/entry_editor_window.h"
#include "management/ui/exercise_name_dialog.h"
#include "management/ui/file_chooser.h"
#include "management/ui/search_options_dialog.h"
#include "platform/qt/text_codec.h"

namespace zv {

// Null until it is assigned from outside; the constructor does not register itself here.
TForm2* Form2 = nullptr;

namespace {

// Room for the row marks too: the recording dot takes 3 to 12 pixels from the row's top, so a
// lower row would cut into it.
constexpr int kRowHeight = 15;

QComboBox* FilterList(QWidget* parent, const QRect& where, const std::vector<std::string>& items) {
  auto* combo = new QComboBox(parent);
  combo->setGeometry(where);
  combo->setFont(PixelFont(12));
  combo->setFocusPolicy(Qt::NoFocus);
  for (const std::string& item : items) combo->addItem(FromPolish(item));
  return combo;
}

// The grid's first column: after the text, the recording and kind marks in
// the room the ten leading blanks leave.
class RowIconDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The marks are looked up in Browser by row number at each repaint and are not stored in the
  // item. The grid's rows must therefore stay in step with Browser's listing, or a mark would land
  // beside another entry.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);
    // Marks belong to the first column alone, and a row without text gets none, so the lookup is
    // skipped for it.
    if (index.column() != 0 || index.data().toString().isEmpty()) return;
    const TRowIcons icons = RowIcons(Browser, WordBase, index.row());
    const QRect r = option.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (icons.Recording) {
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(0x1d, 0x6a, 0x86));
      p->drawEllipse(QRectF(r.left() + 2, r.top() + 3, 9, 9));
    }
    static const char* const kKinds[] = {"", "S", "Z", "Q"};
    // The range check protects the index into kKinds: 2 draws "Z", while 0 or a value above 3
    // draws nothing. The letter's box starts 14 pixels in, clear of the dot that ends at 11, so
    // both marks can stand side by side.
    if (icons.KindIcon >= 1 && icons.KindIcon <= 3) {
      p->setPen(QColor(0x8a, 0x4b, 0x08));
      p->setFont(PixelFont(10, true));
      p->drawText(QRect(r.left() + 14, r.top(), 12, r.height()), Qt::AlignCenter,
                  QString::fromLatin1(kKinds[icons.KindIcon]));
    }
    // Undoes the pen, brush, font and antialiasing set above, since the view goes on painting
    // other cells with the same painter.
    p->restore();
  }
};

}  // namespace

TForm2::TForm2(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);
  // The entry editor; the browser writes the user's entries itself when it
  // closes.
  OpenEntryEditor = [](int entry) {
    // The entry number travels to the editor in this variable rather than as an argument, so it
    // has to be set before the window is shown.
    EditWordIndex = entry;
    EntryEditor()->ShowModal();
  };

  K_wszystkie = MakeCommand(this, "Wszystkie", QRect(20, 64, 110, 26), "Wszystkie jednostki (Ctrl+1)");
  K_filtr = MakeCommand(this, "Filtr", QRect(140, 64, 110, 26), "Filtr (Ctrl+2)");
  k_szukaj = MakeCommand(this, "Szukaj", QRect(260, 64, 110, 26), "Szukaj (Ctrl+F)");
  K_wszystkie->OnClick = [this] { ShowAllWords(); };
  K_filtr->OnClick = [this] { ShowFilterMode(); };
  k_szukaj->OnClick = [this] { Search(); };
  Shape2 = new QFrame(this);
  Shape2->setStyleSheet(QStringLiteral("QFrame { border: 2px solid red; background: transparent; }"));
  // MarkMode raises this frame above the button it surrounds; without this attribute the frame
  // would swallow the clicks meant for that button.
  Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A mode button is 110 by 26, and the frame needs 2 more pixels on every side: 114 by 30.
  Shape2->resize(114, 30);

  // The one item is a placeholder: showEvent refills this list with the groups of the open base,
  // while the other five lists keep the items given here.
  CB_Gr_Tem = FilterList(this, QRect(20, 116, 150, 24), {"Wszystkie"});
  CB_Poziom = FilterList(this, QRect(176, 116, 56, 24), kLevelFilterItems);
  CB_Rodzaj = FilterList(this, QRect(238, 116, 110, 24), kClassFilterItems);
  CB_Jakie_Cw = FilterList(this, QRect(354, 116, 86, 24), kKindFilterItems);
  CB_Uczone = FilterList(this, QRect(446, 116, 60, 24), kLearnedFilterItems);
  CB_Filtr_2 = FilterList(this, QRect(512, 116, 110, 24), kOtherFilterItems);
  // Each title stands over its list and may run on to the next one.
  L_Filtr_opis = new QWidget(this);
  L_Filtr_opis->setGeometry(0, 96, 800, 18);
  const QComboBox* const filterLists[] = {CB_Gr_Tem, CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, CB_Uczone, CB_Filtr_2};
  for (size_t i = 0; i < std::size(filterLists); ++i) {
    const QComboBox* list = filterLists[i];
    // A title ends 2 pixels before the next list. The first runs from x 20 to 174, as the second
    // list starts at 176, and so is wider than its own 150-pixel list. The last title has no
    // neighbour and stops at its list's right edge.
    const int right = i + 1 < std::size(filterLists) ? filterLists[i + 1]->x() - 2 : list->geometry().right();
    auto* title = new QLabel(FromPolish(kFilterTitles[i]), L_Filtr_opis);
    title->setGeometry(list->x(), 0, right - list->x(), 18);
    title->setFont(PixelFont(11));
  }
  K_Pokaz_slowka = MakeCommand(this, "Zastosuj", QRect(630, 115, 90, 26), "Zastosuj filtr");
  K_Pokaz_slowka->OnClick = [this] { ApplyFilter(); };

  L_Ile_wybrano = new QLabel(this);
  L_Ile_wybrano->setGeometry(20, 148, 460, 20);
  L_Ile_wybrano->setFont(PixelFont(13, true));

  Grid1 = new QTableWidget(this);
  Grid1->setGeometry(20, 170, 460, 300);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // TopRow and SelectedRowCount read just the first selected range, which describes the whole
  // selection because it has to be contiguous. A mode that allows gaps would make them miss rows.
  Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  Grid1->verticalHeader()->hide();
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
  Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The view does not take ownership of a delegate; passing the grid as parent is what gets it
  // deleted.
  Grid1->setItemDelegate(new RowIconDelegate(Grid1));
  Grid1->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
  Grid1->setFocusPolicy(Qt::NoFocus);
  // Runs on clearing the selection too, with TopRow then giving -1. The two buttons it uses are
  // created further down, which works because the grid is still empty during construction and no
  // selection can change before they exist.
  connect(Grid1, &QTableWidget::itemSelectionChanged, this, [this] {
    const bool own = IsUserEntryRow(Browser, WordBase, TopRow());
    K_Edycja->setVisible(own);
    K_Usun_Slowko->setVisible(own);
  });
  // Qt reports the first click of a double click here as well, so an entry added by double click
  // is described first.
  connect(Grid1, &QTableWidget::cellClicked, this, [this] { DescribePointedEntry(); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { AddSelectedRows(); });

  L_Opis = new QLabel(this);
  L_Opis->setGeometry(20, 476, 460, 84);
  L_Opis->setWordWrap(true);
  L_Opis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  L_Opis->setFont(PixelFont(12));
  L_przyklad = new QLabel(this);
  L_przyklad->setGeometry(20, 562, 460, 18);
  L_przyklad->setFont(PixelFont(12, true));

  CB_Graj = new QCheckBox(QString::fromUtf8("Odtwarzaj nagrania"), this);
  CB_Graj->setGeometry(500, 146, 260, 20);
  CB_Graj->setToolTip(QString::fromUtf8("Wyłącz automatyczne odtwarzanie nagrań"));
  CB_Graj->setChecked(true);
  CB_Graj->setFocusPolicy(Qt::NoFocus);
  K_przenies = MakeCommand(this, "Przenieś »", QRect(500, 170, 120, 26), "Przenieś wybrane słówka/zdania");
  K_przenies->OnClick = [this] { AddSelectedRows(); };
  l_naglowek_cw = new QLabel(QString::fromUtf8("Wybrano:"), this);
  l_naglowek_cw->setGeometry(500, 204, 80, 20);
  l_naglowek_cw->setFont(PixelFont(13, true));
  L_Ile_cw = new QLabel(this);
  L_Ile_cw->setGeometry(580, 204, 80, 20);
  L_Ile_cw->setFont(PixelFont(13, true));
  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(500, 226, 280, 196);
  ListBox1->setFocusPolicy(Qt::NoFocus);
  ListBox1->setStyleSheet(QStringLiteral(
      "QListWidget { background: white; } QListWidget::item { height: 14px; padding-left: 2px; }"
      "QListWidget::item:selected { background: navy; color: white; }"));
  // The remove button appears on a real click only: setCurrentRow does not emit itemClicked, and
  // RefreshSelectionList hides the button again.
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { k_usun->show(); });
  K_Nauka = MakeCommand(this, "Nauka", QRect(500, 428, 86, 26), "Rozpocznij naukę wybranych słówek");
  K_Zapisz_cw = MakeCommand(this, "Zapisz ćwiczenie", QRect(592, 428, 130, 26), "Zapisz ćwiczenie");
  K_do_schowka = MakeCommand(this, "Do schowka", QRect(500, 458, 100, 26), "Przenieś słówka do schowka");
  k_usun = MakeCommand(this, "Usuń", QRect(606, 458, 60, 26), "Usuń wybrane słówko");
  K_usun_all = MakeCommand(this, "Usuń wszystkie", QRect(672, 458, 108, 26), "Usuń wszystkie wybrane pozycje");
  K_Nauka->OnClick = [this] { Learn(); };
  K_Zapisz_cw->OnClick = [this] { SaveAsExercise(); };
  K_do_schowka->OnClick = [this] { CopyToClipboard(); };
  k_usun->OnClick = [this] { RemoveChosenLine(true); };
  K_usun_all->OnClick = [this] { RemoveAll(); };

  K_Kom_Usera = MakeCommand(this, "Komentarz", QRect(500, 500, 90, 26), "Dodaj komentarz do słówka");
  K_Edycja = MakeCommand(this, "Edytuj", QRect(596, 500, 80, 26), "Edytuj słówko");
  K_Usun_Slowko = MakeCommand(this, "Usuń słówko", QRect(682, 500, 98, 26), "Usuń słówko");
  K_Do_Kosza = MakeCommand(this, "Do kosza", QRect(500, 530, 90, 26), "Przenieś jednostkę do kosza");
  // Shares its rectangle with K_Do_Kosza, so the two must not be visible together;
  // ShowRecordButtons sets both from one answer.
  K_Przywroc = MakeCommand(this, "Przywróć", QRect(500, 530, 90, 26), "Przywróć jednostkę (z kosza)");
  K_Zeruj = MakeCommand(this, "Zeruj", QRect(596, 530, 80, 26), "Usuń słówko z ciągu powtórek");
  K_import_qa = MakeCommand(this, "Import QA", QRect(682, 530, 98, 26), "Importuj nowe słówka z pliku QA");
  K_Kom_Usera->OnClick = [this] { EditComment(); };
  K_Edycja->OnClick = [this] { EditEntry(); };
  K_Usun_Slowko->OnClick = [this] { DeleteEntry(); };
  K_Do_Kosza->OnClick = [this] { ToBin(); };
  K_Przywroc->OnClick = [this] { FromBin(); };
  K_Zeruj->OnClick = [this] { ResetEntry(); };
  K_import_qa->OnClick = [this] { ImportQa(); };
  K_Koniec = AddButton(18, 774, 4, [this] { close(); });

  // The window starts without filter lists and entry buttons; the filter mode and a described
  // entry bring them up.
  SetFilterControlsVisible(false);
  HideEntryButtons();
  CenterOnScreen();
}

// Decodes text of the base by the course's language and character set. Both are read at each call,
// so the result follows the base that is open now.
QString TForm2::Foreign(const std::string& bytes) const {
  return FromCodePage(bytes, LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset));
}

// Gives -1 when nothing is selected. Callers either test for it or pass it on to the browser logic
// together with a row count of 0.
int TForm2::TopRow() const {
  const QList<QTableWidgetSelectionRange> ranges = Grid1->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

// Pairs with TopRow to name a block of rows: with rows 4 to 6 selected, TopRow gives 4 and this
// gives 3.
int TForm2::SelectedRowCount() const {
  const QList<QTableWidgetSelectionRange> ranges = Grid1->selectedRanges();
  return ranges.isEmpty() ? 0 : ranges.front().rowCount();
}

// Offsets by the frame's 2-pixel margin: for the button at (140, 64) the frame goes to (138, 62).
// It is raised so that the button does not cover its border.
void TForm2::MarkMode(QWidget* mode) {
  Shape2->move(mode->x() - 1 - 1, mode->y() - 2);
  Shape2->show();
  Shape2->raise();
}

// The list titles need no entries of their own, as they are children of L_Filtr_opis and go with
// it.
void TForm2::SetFilterControlsVisible(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{L_Filtr_opis, CB_Gr_Tem, CB_Poziom, CB_Rodzaj, CB_Jakie_Cw,
                                                    CB_Uczone, CB_Filtr_2, K_Pokaz_slowka})
    w->setVisible(visible);
}

// Covers the buttons that act on an entry. K_import_qa is left out because it depends on the
// course language and is set once per opening.
void TForm2::HideEntryButtons() {
  for (QWidget* w : std::initializer_list<QWidget*>{K_Edycja, K_Usun_Slowko, K_Kom_Usera, K_Przywroc, K_Do_Kosza, K_Zeruj})
    w->hide();
}

// A list with no current item reports -1, which is turned into 0, its first item, so the filter
// gets no negative index.
TBrowserFilter TForm2::FilterOfLists() const {
  TBrowserFilter f;
  f.GroupItem = std::max(0, CB_Gr_Tem->currentIndex());
  f.LevelItem = std::max(0, CB_Poziom->currentIndex());
  f.ClassItem = std::max(0, CB_Rodzaj->currentIndex());
  f.KindItem = std::max(0, CB_Jakie_Cw->currentIndex());
  f.LearnedItem = std::max(0, CB_Uczone->currentIndex());
  f.OtherItem = std::max(0, CB_Filtr_2->currentIndex());
  return f;
}

// Prepares the window at each opening. Spontaneous events come from the window system, for
// instance on restoring a minimized window, and must not reload Browser and lose the listing and
// selection.
void TForm2::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Arms done again; left true from the last closing, it would skip saving this time.
    closing_ = false;
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\generator.bmp");
    QFont foreign = PixelFont(12);
    foreign.setFamily(QString::fromStdString(BaseParams.ForeignFontName));
    Grid1->setFont(foreign);
    ListBox1->setFont(foreign);
    const std::vector<std::string> groups = OpenBrowser(Browser, WordBase, Groups);
    CB_Gr_Tem->clear();
    for (const std::string& name : groups) CB_Gr_Tem->addItem(FromPolish(name));
    CB_Gr_Tem->setCurrentIndex(0);
    const TGridColumns columns = GridColumnsFor(BaseParams.CourseLanguage);
    // The column count must be set before ShowAllWords below, because RefreshWordGrid fills the
    // meaning column only if the grid has more than one.
    Grid1->setColumnCount(columns.Count);
    for (int c = 0; c < columns.Count; ++c) Grid1->setColumnWidth(c, columns.Width);
    K_import_qa->setVisible(OffersQaImport(BaseParams.CourseLanguage));
    ShowAllWords();
    RefreshSelectionList();
  }
  ZForm::showEvent(event);
}

void TForm2::ShowAllWords() {
  SetFilterControlsVisible(false);
  MarkMode(K_wszystkie);
  // The namespace is needed: inside the class the plain name means this method, which hides the
  // free function. ApplyFilter does the same.
  zv::ShowAllWords(Browser, WordBase);
  RefreshWordGrid();
}

// The filter is applied at once with whatever the lists still hold, so the grid matches the
// visible lists before the apply button is pressed.
void TForm2::ShowFilterMode() {
  MarkMode(K_filtr);
  SetFilterControlsVisible(true);
  ApplyFilter();
}

void TForm2::ApplyFilter() {
  zv::ApplyFilter(Browser, WordBase, RepetitionRecords, FilterOfLists());
  RefreshWordGrid();
}

// Asks for a text and options, starting from those in the user settings, and lists the matches.
// Changed options are kept only if a text was given; with an empty text SearchWords gets the old
// ones. When it returns false, the grid, the mode frame and the filter lists all stay as they
// were.
void TForm2::Search() {
  TSearchRequest request;
  const TSearchOptions options = SearchOptionsOf(UserSettings);
  request.SearchInForeign = options.InForeign;
  request.SearchInPolish = options.InPolish;
  request.SearchWholeField = options.WholeField;
  request.SearchIgnoreCase = options.IgnoreCase;
  Form23->Ask(request, BaseParams.CourseLanguage, BaseParams.ForeignCharset);
  if (!request.SearchText.empty()) {
    UserSettings.SearchInForeign = request.SearchInForeign;
    UserSettings.SearchInPolish = request.SearchInPolish;
    UserSettings.SearchWholeField = request.SearchWholeField;
    UserSettings.SearchIgnoreCase = request.SearchIgnoreCase;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool searched = SearchWords(Browser, WordBase, SearchOptionsOf(UserSettings), request.SearchText);
  // Override cursors are stacked, so each one set needs its restore; doing it before the early
  // return keeps the wait cursor from sticking.
  QApplication::restoreOverrideCursor();
  if (!searched) return;  // cancelled: the listing stays
  SetFilterControlsVisible(false);
  MarkMode(k_szukaj);
  RefreshWordGrid();
}

// Rebuilds the grid from Browser's current listing, so Browser must be changed before the call.
// Selection, description and entry buttons are dropped, as they belonged to the old rows.
void TForm2::RefreshWordGrid() {
  L_Opis->clear();
  L_przyklad->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int rows = GridRowCount(Browser);
  Grid1->clearSelection();
  Grid1->setRowCount(rows);
  L_Ile_wybrano->setText(Foreign(CountLineText(Browser, BaseParams.CourseLanguage)));
  for (int r = 0; r < rows; ++r) {
    // The grid owns its items and deletes the one that setItem replaces, so refilling existing
    // rows does not leak.
    Grid1->setItem(r, 0, new QTableWidgetItem(Foreign(GridForeignCell(Browser, WordBase, r))));
    if (Grid1->columnCount() > 1)
      Grid1->setItem(r, 1, new QTableWidgetItem(FromPolish(GridMeaningCell(Browser, WordBase, r))));
  }
  // Comes after the selection is cleared, since that runs the selection handler, which sets two of
  // these buttons itself.
  HideEntryButtons();
  K_przenies->setVisible(Browser.ResultCount > 0);
  QApplication::restoreOverrideCursor();
}

// Rebuilds the chosen entries' list and hides what has no use for the present selection, as
// SelectionView decides. Clearing the list also drops its current line, so the button that removes
// that line goes too.
void TForm2::RefreshSelectionList() {
  const TSelectionView view = SelectionView(Browser, WordBase, BaseParams.CourseLanguage);
  ListBox1->clear();
  for (const std::string& line : view.Lines) ListBox1->addItem(Foreign(line));
  L_Ile_cw->setText(QString::fromStdString(view.CountText));
  for (QWidget* w : std::initializer_list<QWidget*>{K_Zapisz_cw, K_Nauka, K_usun_all, ListBox1, l_naglowek_cw, L_Ile_cw})
    w->setVisible(view.ShowList);
  K_do_schowka->setVisible(view.ShowClipboard);
  k_usun->hide();
}

void TForm2::DescribePointedEntry() {
  L_Opis->clear();
  L_przyklad->clear();
  const int top = TopRow();
  if (top < 0) return;
  const TRowDescription d = DescribeRows(Browser, WordBase, Groups, RepetitionRecords, top, SelectedRowCount());
  // Set before the check below, so the comment button is updated even for rows that yield no
  // single entry to describe.
  K_Kom_Usera->setVisible(d.ShowComment);
  if (d.Entry == 0) return;
  if (CB_Graj->isChecked())
    for (const std::string& sound : DescriptionRecordings(WordBase, d.Entry)) PlaySound(sound, false);
  L_Opis->setText(FromPolishLines(d.Text));
  L_przyklad->setText(Foreign(d.Example));
  ShowRecordButtons();
}

// Passes the block as first row and count. The list is refreshed after the limit message as well,
// so it shows what Browser holds in either case.
void TForm2::AddSelectedRows() {
  const int top = TopRow();
  if (top < 0) return;
  const TAddOutcome outcome = AddRowsToSelection(Browser, WordBase, top, SelectedRowCount());
  if (outcome.LimitHit) ShowMessageWindow(FromPolish(kSelectionLimitMessage));
  RefreshSelectionList();
}

// The button asks first, the Delete key does not. After a removal the line proposed by
// RemoveSelectionLine becomes current, which lets Delete be pressed repeatedly; it is checked
// against the refilled list, so a negative or too large number leaves no line chosen.
void TForm2::RemoveChosenLine(bool ask) {
  const int line = ListBox1->currentRow();
  if (line < 0) return;
  if (ask && !AskYesNo(FromPolish(kRemoveLineQuestion))) return;
  const int next = RemoveSelectionLine(Browser, line);
  RefreshSelectionList();
  if (next >= 0 && next < ListBox1->count()) ListBox1->setCurrentRow(next);
}

void TForm2::RemoveAll() {
  if (AskYesNo(FromPolish(kRemoveAllQuestion))) ClearSelection(Browser);
  RefreshSelectionList();
}

// LearnSelection has to succeed before the lesson window's table is filled, and the table is
// filled before that window is shown.
void TForm2::Learn() {
  if (!LearnSelection(Browser)) {
    ShowMessageWindow(FromPolish(kLearnRefusedMessage));
    return;
  }
  Form8->Wypeln_Tab_Cw();
  Form8->ShowModal();
}

void TForm2::SaveAsExercise() {
  // Views Browser's own array without copying it: a count of 3 covers elements 0 to 2. The span is
  // good only while that array stays in place, and later changes to its elements show through it.
  const std::span<const int> selection(Browser.SelectionList.data(), static_cast<size_t>(Browser.SelectionCount));
  SaveSelectionAsExerciseWithDialog(selection, [this] {
    RefreshWordGrid();
    RefreshSelectionList();
  });
}

void TForm2::CopyToClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  // Decoded to Unicode first, so pasting does not depend on the course's code page.
  clipboard->setText(Foreign(SelectionClipboardText(Browser, WordBase)));
  ShowMessageWindow(FromPolish(kClipboardDoneMessage));
}

void TForm2::EditEntry() {
  const int entry = EntryOfRow(Browser, TopRow());
  if (entry == 0) return;
  // Marked before the editor opens and whatever it ends with, so an edit cannot go unrecorded; the
  // price is that a visit without changes counts as one too.
  Browser.BaseModified = true;
  if (OpenEntryEditor) OpenEntryEditor(entry);
  // The entry's text may have changed, so search data built from the old text must not be used
  // again. Both lists below are redrawn for the same reason.
  Browser.Search.Invalidate();
  RefreshWordGrid();
  RefreshSelectionList();
}

void TForm2::DeleteEntry() {
  // Exactly one row may be deleted at a time; with none or several selected the question is not
  // even asked.
  if (SelectedRowCount() != 1 || !AskYesNo(FromPolish(kDeleteEntryQuestion))) return;
  if (!DeleteUserEntry(Browser, WordBase, TopRow(), SelectedRowCount())) return;
  ShowMessageWindow(FromPolish(kEntryDeletedMessage));
  RefreshWordGrid();
  RefreshSelectionList();
}

// Exchanges the text with the comment window through CommentEditText: filled before it is shown,
// read back after it closes. Entry 0 means no entry; other numbers index the comments directly.
void TForm2::EditComment() {
  const int entry = EntryOfRow(Browser, TopRow());
  if (entry == 0) return;
  const size_t slot = static_cast<size_t>(entry);
  CommentEditText = CommentForEditing(WordBase.WordUserComment[slot]);
  Form27->Label1->clear();
  Form27->Edit1->setMaxLength(100);
  Form27->ShowModal();
  // Stored however the window was closed, and the comments count as modified even if the text is
  // the same.
  WordBase.WordUserComment.Set(slot, CommentFromEditing(CommentEditText));
  WordBase.CommentsModified = true;
}

void TForm2::ToBin() {
  if (!MoveToBin(Browser, RepetitionRecords, TopRow(), SelectedRowCount())) return;
  // Hidden before the message, so the button is not left on screen for a move already made; the
  // refresh then clears the row's other buttons. FromBin follows the same order.
  K_Do_Kosza->hide();
  ShowMessageWindow(FromPolish(kMovedToBinMessage));
  RefreshWordGrid();
}

void TForm2::FromBin() {
  if (!RestoreFromBin(Browser, RepetitionRecords, TopRow(), SelectedRowCount())) return;
  K_Przywroc->hide();
  ShowMessageWindow(FromPolish(kRestoredFromBinMessage));
  RefreshWordGrid();
}

// The grid is not rebuilt, so the row stays selected and its buttons can be worked out anew from
// the same rows.
void TForm2::ResetEntry() {
  if (!ResetRepetition(Browser, RepetitionRecords, TopRow(), SelectedRowCount())) return;
  // The entry has left the repetitions: the bin has nothing to take either.
  ShowRecordButtons();
}

// Sets all three buttons in one go from the selected rows' state, so none is left over from the
// entry pointed at before.
void TForm2::ShowRecordButtons() {
  const TRecordButtons buttons = RecordButtons(Browser, RepetitionRecords, TopRow(), SelectedRowCount());
  K_Zeruj->setVisible(buttons.Reset);
  K_Do_Kosza->setVisible(buttons.ToBin);
  K_Przywroc->setVisible(buttons.Restore);
}

void TForm2::ImportQa() {
  TForm34* chooser = FileChooser();
  // Reset before showing, because a 1 left from an earlier choice would pass for a new one. Only 1
  // counts as a chosen file, whose path is then in LastChosenFile.
  chooser->Tag = -1;
  chooser->L_Tytul->setText(QString::fromUtf8("Wybierz plik z pytaniami i odpowiedziami (QA)"));
  chooser->ShowModal();
  if (chooser->Tag != 1) return;
  // With nothing imported the listing stays. Otherwise the browser goes back to all words, since
  // the old filter or search result was made without the new entries.
  if (RunQAImport(LastChosenFile) > 0) {
    Browser.BaseModified = true;
    Browser.Search.Invalidate();
    ShowAllWords();
  }
}

// Saves the parts that CloseBrowser reports, then closes. The flag is raised before the work
// starts, so another call before the next opening goes straight to ZForm::done and does not save
// twice.
void TForm2::done(int result) {
  if (!closing_) {
    closing_ = true;
    const TBrowserSaves saves = CloseBrowser(Browser, WordBase);
    if (saves.Repetitions) SaveRepetitions();  // under the caption "Zapisuję powtórki..."
    if (saves.UserEntries) SaveUserEntries();
    if (saves.Comments) SaveUserComments();
    HideProgress();
  }
  ZForm::done(result);
}

// Returns true for a key it has used up. The plain keys are tested before the Ctrl ones, so
// Escape, F1 and Enter work whether or not Ctrl is held.
bool TForm2::PreviewKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_F1:
      ShowHelpWindow("przegladaj.html");
      return true;
    default:
      break;
  }
  if (IsEnterKey(event)) {
    // Asks for the button's own hidden state, so Enter adds rows just when the listing has
    // results. The key is used up either way.
    if (!K_przenies->isHidden()) AddSelectedRows();
    return true;
  }
  // The list takes no keyboard focus, so Delete is handled here for its current line. Without one
  // the key is not used up.
  if (event->key() == Qt::Key_Delete && ListBox1->currentRow() >= 0) {
    RemoveChosenLine(false);
    return true;
  }
  if (!ctrl) return false;
  switch (event->key()) {
    case Qt::Key_G:
    case Qt::Key_W: DescribePointedEntry(); return true;
    case Qt::Key_F:
    case Qt::Key_3: Search(); return true;
    case Qt::Key_1: ShowAllWords(); return true;
    case Qt::Key_2: ShowFilterMode(); return true;
    case Qt::Key_D:
    case Qt::Key_K:
      // Needs Ctrl alone: Ctrl+Shift+K is used up but opens nothing. The keypad flag was removed
      // from mods so that it cannot spoil this comparison.
      if (mods == Qt::ControlModifier) EditComment();
      return true;
    default: return false;
  }
}

}  // namespace zv
