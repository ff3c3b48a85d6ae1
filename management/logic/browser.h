// The base browser without its window: the three listings of the grid (every
// entry, the filter, the search), the texts the grid and its labels show, the
// description of an entry, the selection of at most 300 entries and what is
// done with it (learning, the clipboard), and the commands on one entry
// (delete a user entry, bin, restore, take out of the repetitions).
//
// Entries are slots of the word base (1-based); record i of the repetition
// table belongs to entry i. Grid rows and selection lines count from 0. Texts
// made here are Windows-1250 bytes (foreign texts in the base's code page); the
// window's line break is LF CR.
//
// Searching: what depends only on the base and the letter-case option (one
// buffer per searched field, A-Z folded when case is ignored) is prepared once
// in TWordSearch and reused for every search text; only the matching runs per
// text. The window invalidates it when entries change outside the browser's
// own commands (after the entry editor, after a new load).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/word_search.h"

namespace zv {

struct TWordBase;
struct TGroups;
struct TRepetitions;
struct TRepetitionRecord;
struct TUserSettings;

inline constexpr int kMaxSelection = 300;
// Items of the group filter, "Wszystkie" included: item 0 and up to 99 groups.
inline constexpr int kBrowserGroupItems = 100;
inline constexpr int kMaxBrowserGroupNumber = 99;
// Grid text of column 0 starts after room for the icons.
inline constexpr const char* kGridIconRoom = "          ";
// Learning needs a base of at least this many entries.
inline constexpr int kMinEntriesToLearn = 10;

// Messages and questions of the browser (Windows-1250).
extern const char* const kSelectionLimitMessage;   // "Ćwiczenie może zawierać maksymalnie 300 słówek!"
extern const char* const kLearnRefusedMessage;     // "Uruchomienie nauki nie jest możliwe (...)!"
extern const char* const kRemoveLineQuestion;      // "Czy wykasować wybrane słówko (zdanie)?"
extern const char* const kRemoveAllQuestion;       // "Czy wykasować wszystkie słówka wybrane do ćwiczenia?"
extern const char* const kClipboardDoneMessage;    // "Wybrane słowa skopiowano do schowka."
extern const char* const kDeleteEntryQuestion;     // "Czy usunąć oznaczoną jednostkę?"
extern const char* const kEntryDeletedMessage;     // "Usunięto jednostkę, aktualizacja ..."
extern const char* const kMovedToBinMessage;       // "Przeniesiono do kosza."
extern const char* const kRestoredFromBinMessage;  // "Przywrócono z kosza."
// The titles above the six filter lists (L_Filtr_opis), in the order of the
// lists: group, level, word class, kind, learned, other.
extern const char* const kFilterTitles[6];

// The items of the filter lists (item 0 is always "no condition"); the group
// list is built from the groups (BuildGroupFilter).
extern const std::vector<std::string> kLevelFilterItems;    // CB_Poziom
extern const std::vector<std::string> kClassFilterItems;    // CB_Rodzaj
extern const std::vector<std::string> kKindFilterItems;     // CB_Jakie_Cw
extern const std::vector<std::string> kLearnedFilterItems;  // CB_Uczone
extern const std::vector<std::string> kOtherFilterItems;    // CB_Filtr_2

enum class TListingMode { All, Filter, Search };

// The item chosen in each filter list; 0 sets no condition.
struct TBrowserFilter {
  int GroupItem = 0;    // CB_Gr_Tem: the group BrowserGroupOfItem holds for the item
  int LevelItem = 0;    // CB_Poziom: WordLevel = item
  int ClassItem = 0;    // CB_Rodzaj: WordClass = item
  int KindItem = 0;     // CB_Jakie_Cw: WordKind = item
  int LearnedItem = 0;  // CB_Uczone: 1 has a record (Id > 0), 2 has none
  int OtherItem = 0;    // CB_Filtr_2: 1 own, 2 in the bin, 3 repeated > 5, 4 > 10, 5 interval > 10
};

TSearchOptions SearchOptionsOf(const TUserSettings& settings);


// The browser's state, kept for the whole run.
struct TBrowserState {
  TBrowserState();  // sizes ResultList

  // The selection: entries in the order they were added, no entry twice, only
  // entries with an Id; lines 0..SelectionCount-1.
  std::array<int, kMaxSelection> SelectionList{};
  int SelectionCount = 0;
  // The listed entries: row r shows ResultList[r], rows 0..ResultCount-1.
  std::vector<int> ResultList;
  int ResultCount = 0;
  TListingMode ListingMode = TListingMode::All;
  // The search text of the listing; empty for the other modes.
  std::string SearchText;
  // The group number behind each item of the group filter (item 0: none).
  std::array<int, kBrowserGroupItems> BrowserGroupOfItem{};
  int BrowserGroupItemCount = 1;
  // User entries were changed or deleted (their file is rewritten on close).
  bool BaseModified = false;
  // Repetition records were changed (saved on close).
  bool RepetitionsModified = false;
  // The browser is open.
  bool BrowserOpen = false;
  // The prepared search.
  TWordSearch Search;
};

extern TBrowserState Browser;

// ------------------------------------------------------------ opening, closing

// "Wszystkie" and the name of every group numbered 1..99 in table order, at
// most kBrowserGroupItems items; BrowserGroupOfItem gets their numbers.
std::vector<std::string> BuildGroupFilter(TBrowserState& state, const TGroups& groups);

// Opening: both modification flags cleared, the group filter rebuilt (its
// items returned; the window chooses item 0), an empty selection, every entry
// listed, the search prepared afresh, BrowserOpen set; ExerciseResolved is
// cleared.
std::vector<std::string> OpenBrowser(TBrowserState& state, const TWordBase& base,
                                     const TGroups& groups);

// What closing has to save, in this order: what changed while the browser was
// open, and the user entries or repetition records an earlier save could not
// write (core/logic/problems.h). BrowserOpen is cleared.
struct TBrowserSaves {
  bool Repetitions = false;  // SaveRepetitions, under the progress caption "Zapisuję powtórki..."
  bool UserEntries = false;  // SaveUserEntries
  bool Comments = false;     // SaveUserComments
};
TBrowserSaves CloseBrowser(TBrowserState& state, const TWordBase& base);

// ---------------------------------------------------------------- the listings

// Every entry 1..WordCount, deleted ones included; the search text emptied.
void ShowAllWords(TBrowserState& state, const TWordBase& base);

// The entries passing every condition of the filter, in entry order; the
// search text emptied. Record R of entry i is records.Repetitions[i].
void ApplyFilter(TBrowserState& state, const TWordBase& base, const TRepetitions& records,
                 const TBrowserFilter& filter);

// The entries matching the search text; false (nothing changed) when the
// trimmed text is empty, as after a cancelled search dialog.
bool SearchWords(TBrowserState& state, const TWordBase& base, const TSearchOptions& options,
                 std::string_view searchText);

// ------------------------------------------------------------- grid and labels

// The entry of a grid row; 0 when the row lists none.
int EntryOfRow(const TBrowserState& state, int row);

// The count line: for a search "Szukaj - słowo "<text>" wystąpiło n raz."
// (" razy." for n other than 1; without the word and its quotes for course
// languages 3 and up), otherwise n + " jednostek".
std::string CountLineText(std::string_view searchText, int count, int courseLanguage);
std::string CountLineText(const TBrowserState& state, int courseLanguage);

// Rows of the grid: ResultCount, or one empty row when nothing is listed.
int GridRowCount(const TBrowserState& state);
// Column 0 (room for the icons, then the foreign text) and column 1 (the
// meaning) of a row; empty for a row that lists nothing.
std::string GridForeignCell(const TBrowserState& state, const TWordBase& base, int row);
std::string GridMeaningCell(const TBrowserState& state, const TWordBase& base, int row);

// The grid's columns by course language: two of 221 pixels for English and
// German, else one of 442 (only the foreign text).
struct TGridColumns {
  int Count = 2;
  int Width = 221;
};
TGridColumns GridColumnsFor(int courseLanguage);
// The question-and-answer import is offered for English and German only.
bool OffersQaImport(int courseLanguage);

// The icons drawn in column 0 of a row: the recording icon when the entry is
// not the user's or has a recording; the kind icon 1..3 (0 for none).
struct TRowIcons {
  bool Recording = false;
  int KindIcon = 0;
};
TRowIcons RowIcons(const TBrowserState& state, const TWordBase& base, int row);

// Editing and deleting are offered for a row that lists a user entry.
bool IsUserEntryRow(const TBrowserState& state, const TWordBase& base, int row);

// ------------------------------------------------------------------ description

// The description of an entry (empty for one outside 1..WordCount): the
// sentence translation or else the meaning; class, kind and level; Id and
// group; the repetition line when the record's RepeatCount is above 0
// ("Powtórki: ", ", interwał: ", ", pierwsza nauka: " yyyy-mm-dd, " [Kosz]"
// when in the bin); then the user's comment. Lines end in LF CR.
std::string DescribeWord(const TWordBase& base, const TGroups& groups,
                         const TRepetitions& records, int entry);

// The recordings a description plays, in order (the second replaces the first
// at once): the entry's recording, then for a question-and-answer item its
// answer's recording (BaseDir "wav\" + WordQaSound). Empty paths left out.
std::vector<std::string> DescriptionRecordings(const TWordBase& base, int entry);

// What a click on the grid shows for the selected rows top..top+rowCount-1.
struct TRowDescription {
  bool ShowComment = false;  // K_Kom_Usera
  std::string Text;          // L_Opis
  std::string Example;       // L_przyklad: the foreign text of a sentence
  int Entry = 0;             // the entry described (0: none; several rows)
};
// Nothing for no selected row or no listed entry; only the comment button for
// several rows; otherwise the description of the row's entry. Its record's
// buttons: RecordButtons.
TRowDescription DescribeRows(const TBrowserState& state, const TWordBase& base,
                             const TGroups& groups, const TRepetitions& records, int topRow,
                             int rowCount);

// ------------------------------------------------------------------- selection

struct TAddOutcome {
  int Added = 0;
  bool LimitHit = false;  // tell kSelectionLimitMessage once
};
// Adds the entries of rows top..top+rowCount-1, top to bottom: an entry
// already selected is skipped, nothing is added once 300 are selected (the
// limit is reported), and an entry without an Id (deleted) is never added.
// Nothing when the top row lists no entry.
TAddOutcome AddRowsToSelection(TBrowserState& state, const TWordBase& base, int topRow,
                               int rowCount);

// Removes a selection line (the later ones move up); gives the line to choose
// afterwards: the same position when it still exists, else -1. Nothing (-1)
// for a line outside the selection.
int RemoveSelectionLine(TBrowserState& state, int line);
void ClearSelection(TBrowserState& state);
// Takes every deleted entry (Id 0) out of the selection, keeping the order of
// the others; gives how many left.
int DropDeletedFromSelection(TBrowserState& state, const TWordBase& base);

// What the selection list and its buttons show.
struct TSelectionView {
  std::vector<std::string> Lines;  // WordForeign of each selected entry
  std::string CountText;           // L_Ile_cw
  bool ShowList = false;           // ListBox1, titles, K_Nauka, K_Zapisz_cw, K_usun_all
  bool ShowClipboard = false;      // K_do_schowka: English and German only
};
TSelectionView SelectionView(const TBrowserState& state, const TWordBase& base,
                             int courseLanguage);

// The exercise list from the selection: ExerciseCount, ExerciseIds and
// ExerciseWords (1-based) in selection order, deleted entries left out.
void FillExerciseFromSelection(const TBrowserState& state, const TWordBase& base);
// Learning the selection: refused (false) on a base of fewer than 10 entries
// (tell kLearnRefusedMessage); else the exercise list is filled from the
// selection of Browser and WordBase and resolved (ResolveExercise).
bool LearnSelection(TBrowserState& state);

// The selection as the clipboard word list (PracticeClipboardText): the
// notice, then one line a word, never cut short.
std::string SelectionClipboardText(const TBrowserState& state, const TWordBase& base);

// --------------------------------------------------------------- entry commands
//
// Each acts on the entry of the top row of the grid selection, and only when
// exactly one row is selected (rowCount == 1) and that row lists an entry:
// with several rows the description the buttons belong to is not shown, so
// nothing is done. They give whether they acted.

// Deletes a user entry (origin 1): its Id becomes 0 and its foreign text and
// meaning empty; it leaves the selection; BaseModified is set, the Id index of
// the base rebuilt and the search invalidated. The entry stays listed.
bool DeleteUserEntry(TBrowserState& state, TWordBase& base, int topRow, int rowCount);

// Bin and restore set or clear the record's InBin; reset clears its Id,
// LastDate, RepeatCount and Interval (the rest stays). Each needs a record
// with RepeatCount above 0 (the description offers the buttons only then);
// bin needs the record out of the bin, restore in it. RepetitionsModified is
// set when they act.
bool MoveToBin(TBrowserState& state, TRepetitions& records, int topRow, int rowCount);
bool RestoreFromBin(TBrowserState& state, TRepetitions& records, int topRow, int rowCount);
bool ResetRepetition(TBrowserState& state, TRepetitions& records, int topRow, int rowCount);

// The record commands that the entry of a one-row selection offers, as its
// record stands now: reset while the entry is in the repetitions, with bin
// when it is out of the bin or restore when in it; none once it is reset.
struct TRecordButtons {
  bool Reset = false;    // K_Zeruj
  bool ToBin = false;    // K_Do_Kosza
  bool Restore = false;  // K_Przywroc
};
TRecordButtons RecordButtons(const TBrowserState& state, const TRepetitions& records, int topRow,
                             int rowCount);

}  // namespace zv
