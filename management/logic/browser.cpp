/*
 * Holds the browser's logic apart from its window: functions work on a TBrowserState passed in,
 * and the window supplies row numbers and filter choices. OpenBrowser resets the state; a listing
 * function (all, filter or search) then fills ResultList and ResultCount, and EntryOfRow turns a
 * grid row into an entry for everything that follows. Rows count from 0 and entries from 1, so
 * entry 0 means no entry. Commands set the modified flags, which CloseBrowser reports so that the
 * caller knows what to save.
 */
#include "management/logic/browser.h"

#include <algorithm>
#include <cstring>

#include "core/logic/display_text.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "lessons/logic/practice_summary.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"

namespace zv {

// The literal is split after \xBF because a hex escape takes in all hex digits that follow it, and
// the letter e is one. The 300 is written into the text, so it does not follow a change of
// kMaxSelection.
const char* const kSelectionLimitMessage =
    "\xC6wiczenie mo\xBF" "e zawiera\xE6 maksymalnie 300 s\xB3\xF3wek!";
const char* const kLearnRefusedMessage =
    "Uruchomienie nauki nie jest mo\xBFliwe (wprowadzono mniej ni\xBF 10 jednostek)!";
const char* const kRemoveLineQuestion = "Czy wykasowa\xE6 wybrane s\xB3\xF3wko (zdanie)?";
const char* const kRemoveAllQuestion =
    "Czy wykasowa\xE6 wszystkie s\xB3\xF3wka wybrane do \xE6wiczenia?";
const char* const kClipboardDoneMessage = "Wybrane s\xB3owa skopiowano do schowka.";
const char* const kDeleteEntryQuestion = "Czy usun\xB9\xE6 oznaczon\xB9 jednostk\xEA?";
const char* const kEntryDeletedMessage =
    "Usuni\xEAto jednostk\xEA, aktualizacja nast\xB9pi po ponownym uruchomieniu programu.";
const char* const kMovedToBinMessage = "Przeniesiono do kosza.";
const char* const kRestoredFromBinMessage = "Przywr\xF3" "cono z kosza.";
const char* const kFilterTitles[6] = {"Grupa tematyczna:", "Poziom:",           "Typ:",
                                     "Typ jedn.:",        "Uczysz si\xEA:", "Inne:"};

// In these filter lists the position of an item is the value that ApplyFilter compares, and
// position 0 means no restriction. Reordering the items would change what they select.
const std::vector<std::string> kLevelFilterItems = {"---", "1", "2", "3", "4"};
const std::vector<std::string> kClassFilterItems = {
    "---",    "rzeczownik", "przymiotnik", "czasownik", "inne",
    "zdanie", "przys\xB3\xF3wek"};
const std::vector<std::string> kKindFilterItems = {"---", "s\xB3\xF3wko", "zdanie", "tryb QA"};
const std::vector<std::string> kLearnedFilterItems = {"---", "tak", "nie"};
// Positions 1 to 5 correspond to the cases in PassesOther; change the two together.
const std::vector<std::string> kOtherFilterItems = {
    "---", "w\xB3" "asne", "w koszu", "nr powt >5", "nr powt >10", "interwa\xB3>10"};

TBrowserState Browser;

namespace {

constexpr const char* kLineBreak = "\n\r";
constexpr const char* kCrLf = "\r\n";

size_t S(int i) { return static_cast<size_t>(i); }

// Entry 0 and anything above WordCount are rejected, so the result guards the indexing of the
// base's tables.
bool IsEntry(const TWordBase& base, int entry) { return entry >= 1 && entry <= base.WordCount; }

// The record of an entry; an entry the table has no room for has none.
const TRepetitionRecord& RecordOf(const TRepetitions& records, int entry) {
  // Static, so the reference stays valid after the return. Its zero fields read as an entry that
  // has not been learned.
  static const TRepetitionRecord none{};
  return entry >= 0 && S(entry) < records.Repetitions.size() ? records.Repetitions[S(entry)] : none;
}

// Returns null where RecordOf returns the shared empty record, so that a command cannot write into
// that record.
TRepetitionRecord* MutableRecordOf(TRepetitions& records, int entry) {
  return entry >= 0 && S(entry) < records.Repetitions.size() ? &records.Repetitions[S(entry)]
                                                             : nullptr;
}

// The record tests ask for a positive Id first, because a record without one does not count as
// learned. The limits are strict: with item 3, a RepeatCount of 6 passes and 5 does not. Item 0 or
// an unknown item lets the entry through.
bool PassesOther(int item, const TWordBase& base, const TRepetitionRecord& r, int entry) {
  switch (item) {
    case 1: return base.WordOrigin[S(entry)] == 1;
    case 2: return r.Id > 0 && r.InBin != 0;
    case 3: return r.Id > 0 && r.RepeatCount > 5;
    case 4: return r.Id > 0 && r.RepeatCount > 10;
    case 5: return r.Id > 0 && r.Interval > 10;
    default: return true;
  }
}

// An entry without a record has Id 0 and so falls under item 2, not learned.
bool PassesLearned(int item, const TRepetitionRecord& r) {
  switch (item) {
    case 1: return r.Id > 0;
    case 2: return r.Id == 0;
    default: return true;
  }
}

const char* ClassName(int wordClass) {
  switch (wordClass) {
    case 1: return "Rzeczownik";
    case 2: return "Przymiotnik";
    case 3: return "Czasownik";
    case 4: return "R\xF3\xBFne";
    case 5: return "Zdanie";
    case 6: return "Przyimek";
    default: return "";
  }
}

const char* KindName(int kind) {
  switch (kind) {
    case 1: return ", typ: S\xB3\xF3wka";
    case 2: return ", typ: Zdania";
    case 3: return ", typ: tryb QA";
    default: return "";
  }
}

// The entry of the top row when exactly one listed row is selected; else 0.
int SingleRowEntry(const TBrowserState& state, int topRow, int rowCount) {
  return rowCount == 1 ? EntryOfRow(state, topRow) : 0;
}

// The record behind a one-row command: it must be in the repetitions.
TRepetitionRecord* CommandRecord(const TBrowserState& state, TRepetitions& records, int topRow,
                                 int rowCount) {
  // Three things give null: a selection of more or fewer than one row, an entry without room in
  // the table, and a record with no repetitions. The bin and reset commands all pass through here.
  const int entry = SingleRowEntry(state, topRow, rowCount);
  if (entry == 0) return nullptr;
  TRepetitionRecord* r = MutableRecordOf(records, entry);
  return r != nullptr && r->RepeatCount > 0 ? r : nullptr;
}

// Only the first SelectionCount elements are searched; those behind them may hold leftovers from
// earlier selections.
bool InSelection(const TBrowserState& state, int entry) {
  const auto first = state.SelectionList.begin();
  return std::find(first, first + state.SelectionCount, entry) != first + state.SelectionCount;
}

}  // namespace

// The values are matched by position, so their order has to follow the members of TSearchOptions.
TSearchOptions SearchOptionsOf(const TUserSettings& settings) {
  return {settings.SearchInForeign, settings.SearchInPolish, settings.SearchWholeField,
          settings.SearchIgnoreCase};
}

// -------------------------------------------------------------- the state

TBrowserState::TBrowserState() : ResultList(S(kMaxEntries), 0) {}

// Builds the texts of the group filter and, in step with them, BrowserGroupOfItem, which leads
// from an item back to its group number. Item 0 stands for all groups. Groups with an unusable
// number are skipped without taking up an item: numbers 4, 0 and 9 become item 1 for group 4 and
// item 2 for group 9.
std::vector<std::string> BuildGroupFilter(TBrowserState& state, const TGroups& groups) {
  std::vector<std::string> items{"Wszystkie"};
  state.BrowserGroupOfItem.fill(0);
  int n = 1;
  // Groups are stored from index 1, so the highest usable index is the table's size minus one,
  // even if GroupCount claims more.
  const int last = std::min(groups.GroupCount, static_cast<int>(groups.GroupNumber.size()) - 1);
  for (int k = 1; k <= last && n < kBrowserGroupItems; ++k) {
    const int number = groups.GroupNumber[S(k)];
    if (number <= 0 || number > kMaxBrowserGroupNumber) continue;
    items.push_back(groups.GroupName[S(k)]);
    state.BrowserGroupOfItem[S(n++)] = number;
  }
  state.BrowserGroupItemCount = n;
  return items;
}

// Each opening starts with an empty selection and the full list. The returned texts belong to the
// group table just built, so the window must show them before it passes a GroupItem to
// ApplyFilter.
std::vector<std::string> OpenBrowser(TBrowserState& state, const TWordBase& base,
                                     const TGroups& groups) {
  state.BaseModified = false;
  state.RepetitionsModified = false;
  std::vector<std::string> items = BuildGroupFilter(state, groups);
  state.SelectionCount = 0;
  state.Search.Invalidate();
  ShowAllWords(state, base);
  state.BrowserOpen = true;
  ExerciseResolved = false;
  return items;
}

// Adds changes that are still unwritten elsewhere to the browser's own flags. The flags are not
// cleared here; the next OpenBrowser does that.
TBrowserSaves CloseBrowser(TBrowserState& state, const TWordBase& base) {
  state.BrowserOpen = false;
  return {state.RepetitionsModified || RepetitionsUnwritten(),
          state.BaseModified || UserEntriesUnwritten(), base.CommentsModified};
}

// ---------------------------------------------------------------- listings

void ShowAllWords(TBrowserState& state, const TWordBase& base) {
  state.ListingMode = TListingMode::All;
  // CountLineText recognises a search by its text, so the other listings have to clear it.
  state.SearchText.clear();
  const int n = std::min(base.WordCount, static_cast<int>(state.ResultList.size()));
  // Row 0 shows entry 1, row 1 entry 2 and so on.
  for (int i = 0; i < n; ++i) state.ResultList[S(i)] = i + 1;
  state.ResultCount = n;
}

void ApplyFilter(TBrowserState& state, const TWordBase& base, const TRepetitions& records,
                 const TBrowserFilter& f) {
  state.ListingMode = TListingMode::Filter;
  state.SearchText.clear();
  int group = 0;
  // An item that the table does not know leaves group at 0 while byGroup stays true, so the list
  // is then limited to entries of group 0 instead of showing all groups.
  if (f.GroupItem > 0 && f.GroupItem < state.BrowserGroupItemCount)
    group = state.BrowserGroupOfItem[S(f.GroupItem)];
  const bool byGroup = f.GroupItem > 0;
  int n = 0;
  // At most one result is stored per entry, so limiting the loop to the size of ResultList also
  // keeps n within it.
  const int last = std::min(base.WordCount, static_cast<int>(state.ResultList.size()));
  for (int i = 1; i <= last; ++i) {
    if (f.LevelItem != 0 && base.WordLevel[S(i)] != f.LevelItem) continue;
    if (f.ClassItem != 0 && base.WordClass[S(i)] != f.ClassItem) continue;
    if (f.KindItem != 0 && base.WordKind[S(i)] != f.KindItem) continue;
    if (byGroup && base.WordGroup[S(i)] != group) continue;
    const TRepetitionRecord& r = RecordOf(records, i);
    if (!PassesOther(f.OtherItem, base, r, i)) continue;
    if (!PassesLearned(f.LearnedItem, r)) continue;
    // Entries are taken in base order, so the filtered list is ascending.
    state.ResultList[S(n++)] = i;
  }
  state.ResultCount = n;
}

bool SearchWords(TBrowserState& state, const TWordBase& base, const TSearchOptions& options,
                 std::string_view searchText) {
  // A blank text returns before anything is changed, and the previous listing stays.
  if (TrimView(searchText).empty()) return false;
  state.ListingMode = TListingMode::Search;
  state.SearchText = std::string(searchText);
  // The search may hit all entries, so the list must have room for the whole base before Find
  // writes into it.
  if (state.ResultList.size() < S(base.WordCount)) state.ResultList.resize(S(base.WordCount));
  state.ResultCount = state.Search.Find(base, options, searchText, state.ResultList);
  return true;
}

// ------------------------------------------------------------ grid and labels

int EntryOfRow(const TBrowserState& state, int row) {
  // A row outside the listing gives 0, which callers treat as an empty row.
  return row >= 0 && row < state.ResultCount ? state.ResultList[S(row)] : 0;
}

// Without a search text the line is just the number of entries. With one it tells how often the
// text was found, ending in " raz." for a count of 1 and " razy." for 0, 2 or more. The text
// itself is quoted only for course languages below 3.
std::string CountLineText(std::string_view searchText, int count, int courseLanguage) {
  const std::string n = std::to_string(count);
  if (searchText.empty()) return n + " jednostek";
  std::string line = "Szukaj - s\xB3owo ";
  if (courseLanguage < 3) {
    line += '"';
    line += searchText;
    line += "\" ";
  }
  line += "wyst\xB9pi\xB3o " + n;
  line += count == 1 ? " raz." : " razy.";
  return line;
}

std::string CountLineText(const TBrowserState& state, int courseLanguage) {
  return CountLineText(state.SearchText, state.ResultCount, courseLanguage);
}

// An empty listing still has one row; EntryOfRow gives 0 for it, and its cells come out empty.
int GridRowCount(const TBrowserState& state) { return std::max(1, state.ResultCount); }

std::string GridForeignCell(const TBrowserState& state, const TWordBase& base, int row) {
  const int entry = EntryOfRow(state, row);
  return entry == 0 ? std::string() : kGridIconRoom + base.WordForeign[S(entry)];
}

std::string GridMeaningCell(const TBrowserState& state, const TWordBase& base, int row) {
  const int entry = EntryOfRow(state, row);
  return entry == 0 ? std::string() : base.WordMeaning[S(entry)];
}

// Both layouts add up to the same figure: 2 times 221 is 442.
TGridColumns GridColumnsFor(int courseLanguage) {
  if (OffersQaImport(courseLanguage)) return {2, 221};
  return {1, 442};
}

bool OffersQaImport(int courseLanguage) { return courseLanguage == 1 || courseLanguage == 2; }

TRowIcons RowIcons(const TBrowserState& state, const TWordBase& base, int row) {
  TRowIcons icons;
  const int entry = EntryOfRow(state, row);
  if (entry == 0) return icons;
  // An entry whose origin is not 1 gets the mark without a look at WordSound; an entry of origin 1
  // needs a file name there.
  icons.Recording = base.WordOrigin[S(entry)] != 1 || !base.WordSound[S(entry)].empty();
  const int kind = base.WordKind[S(entry)];
  icons.KindIcon = kind >= 1 && kind <= 3 ? kind : 0;
  return icons;
}

bool IsUserEntryRow(const TBrowserState& state, const TWordBase& base, int row) {
  const int entry = EntryOfRow(state, row);
  return entry != 0 && base.WordOrigin[S(entry)] == 1;
}

// ------------------------------------------------------------------ description

std::string DescribeWord(const TWordBase& base, const TGroups& groups,
                         const TRepetitions& records, int entry) {
  if (!IsEntry(base, entry)) return {};
  const size_t e = S(entry);
  std::string text;
  text.reserve(160);
  // The translation of the sentence takes precedence, and the plain meaning is used when there is
  // none.
  text += base.WordSentenceTranslation[e].empty() ? base.WordMeaning[e]
                                                  : base.WordSentenceTranslation[e];
  text += kLineBreak;
  text += ClassName(base.WordClass[e]);
  text += KindName(base.WordKind[e]);
  text += ", poziom: " + std::to_string(base.WordLevel[e]);
  text += kLineBreak;
  text += "Id: " + std::to_string(base.WordId[e]) + ", grupa: " +
          GetGroupName(groups, base.WordGroup[e]);
  text += kLineBreak;
  const TRepetitionRecord& r = RecordOf(records, entry);
  // A record without repetitions adds no line, so the line disappears again after ResetRepetition.
  if (r.RepeatCount > 0) {
    text += "Powt\xF3rki: " + std::to_string(r.RepeatCount) + ", interwa\xB3: " +
            std::to_string(r.Interval) + ", pierwsza nauka: " + DateToText(r.FirstDate);
    if (r.InBin != 0) text += " [Kosz]";
    text += kLineBreak;
  }
  text += base.WordUserComment[e];
  return text;
}

// Returns the paths in playing order: the word's own recording, then the QA recording, which is
// added only for kind 3. Either may be absent, so the result has between zero and two paths.
std::vector<std::string> DescriptionRecordings(const TWordBase& base, int entry) {
  std::vector<std::string> paths;
  if (!IsEntry(base, entry)) return paths;
  std::string path = GetWordSoundPath(base, entry);
  if (!path.empty()) paths.push_back(std::move(path));
  const size_t e = S(entry);
  if (!base.WordQaSound[e].empty() && base.WordKind[e] == 3)
    paths.push_back(Paths.BaseDir + "wav\\" + base.WordQaSound[e]);
  return paths;
}

TRowDescription DescribeRows(const TBrowserState& state, const TWordBase& base,
                             const TGroups& groups, const TRepetitions& records, int topRow,
                             int rowCount) {
  TRowDescription d;
  const int entry = EntryOfRow(state, topRow);
  // There are three outcomes: nothing for an empty row, only ShowComment for several rows, and the
  // full description for exactly one.
  if (rowCount < 1 || entry == 0) return d;
  d.ShowComment = true;
  if (rowCount > 1) return d;
  d.Entry = entry;
  d.Text = DescribeWord(base, groups, records, entry);
  if (base.WordKind[S(entry)] == 2) d.Example = base.WordForeign[S(entry)];
  return d;
}

// ------------------------------------------------------------------- selection

TAddOutcome AddRowsToSelection(TBrowserState& state, const TWordBase& base, int topRow,
                               int rowCount) {
  TAddOutcome outcome;
  if (EntryOfRow(state, topRow) == 0) return outcome;
  // Rows past the end of the listing give entry 0 and are skipped, so rowCount may reach beyond
  // it.
  for (int row = topRow; row < topRow + rowCount; ++row) {
    const int entry = EntryOfRow(state, row);
    // Entries already selected are skipped before the limit is tested, so adding them again to a
    // full selection does not set LimitHit.
    if (entry == 0 || InSelection(state, entry)) continue;
    if (state.SelectionCount >= kMaxSelection) {
      outcome.LimitHit = true;
      continue;
    }
    // DeleteUserEntry sets the id to 0, so deleted entries that are still listed cannot be
    // selected.
    if (!IsEntry(base, entry) || base.WordId[S(entry)] <= 0) continue;
    state.SelectionList[S(state.SelectionCount++)] = entry;
    ++outcome.Added;
  }
  return outcome;
}

int RemoveSelectionLine(TBrowserState& state, int line) {
  if (line < 0 || line >= state.SelectionCount) return -1;
  auto first = state.SelectionList.begin();
  std::move(first + line + 1, first + state.SelectionCount, first + line);
  --state.SelectionCount;
  return line < state.SelectionCount ? line : -1;
}

void ClearSelection(TBrowserState& state) { state.SelectionCount = 0; }

// Compacts the list in place and keeps its order. kept does not run ahead of i, so no element is
// overwritten before it has been read.
int DropDeletedFromSelection(TBrowserState& state, const TWordBase& base) {
  int kept = 0;
  for (int i = 0; i < state.SelectionCount; ++i) {
    const int entry = state.SelectionList[S(i)];
    if (IsEntry(base, entry) && base.WordId[S(entry)] > 0) state.SelectionList[S(kept++)] = entry;
  }
  const int dropped = state.SelectionCount - kept;
  state.SelectionCount = kept;
  return dropped;
}

TSelectionView SelectionView(const TBrowserState& state, const TWordBase& base,
                             int courseLanguage) {
  TSelectionView view;
  view.Lines.reserve(S(state.SelectionCount));
  for (int i = 0; i < state.SelectionCount; ++i) {
    const int entry = state.SelectionList[S(i)];
    // An invalid entry still gets a blank line, so the line numbers keep matching SelectionList
    // and RemoveSelectionLine removes the right one.
    view.Lines.push_back(IsEntry(base, entry) ? base.WordForeign[S(entry)] : std::string());
  }
  view.CountText = std::to_string(state.SelectionCount);
  view.ShowList = state.SelectionCount > 0;
  view.ShowClipboard = state.SelectionCount >= 1 && OffersQaImport(courseLanguage);
  return view;
}

void FillExerciseFromSelection(const TBrowserState& state, const TWordBase& base) {
  int n = 0;
  for (int i = 0; i < state.SelectionCount && n < kMaxExerciseItems; ++i) {
    const int entry = state.SelectionList[S(i)];
    if (!IsEntry(base, entry) || base.WordId[S(entry)] <= 0) continue;
    // Raised before the writes, so the exercise starts at index 1 and its last item is at
    // ExerciseCount. Skipped entries leave no gaps.
    ++n;
    ExerciseWords[S(n)] = entry;
    ExerciseIds[S(n)] = base.WordId[S(entry)];
  }
  ExerciseCount = n;
}

bool LearnSelection(TBrowserState& state) {
  // The minimum applies to the size of the whole base, not to the selection. On refusal the
  // exercise tables stay as they were.
  if (WordBase.WordCount < kMinEntriesToLearn) return false;
  FillExerciseFromSelection(state, WordBase);
  ResolveExercise();
  return true;
}

std::string SelectionClipboardText(const TBrowserState& state, const TWordBase& base) {
  // Copies only the part in use, without the leftovers behind SelectionCount.
  return PracticeClipboardText(base, std::vector<int>(state.SelectionList.begin(),
                                                      state.SelectionList.begin() + state.SelectionCount));
}

// --------------------------------------------------------------- entry commands

bool DeleteUserEntry(TBrowserState& state, TWordBase& base, int topRow, int rowCount) {
  const int entry = SingleRowEntry(state, topRow, rowCount);
  if (!IsEntry(base, entry) || base.WordOrigin[S(entry)] != 1) return false;
  state.BaseModified = true;
  // The entry is emptied but keeps its place, so the numbers of the other entries, held in
  // ResultList and SelectionList, stay valid. The id must be 0 before the next steps: the index is
  // rebuilt from the ids, and DropDeletedFromSelection recognises a deleted entry by it.
  base.WordId[S(entry)] = 0;
  base.WordForeign.Clear(S(entry));
  base.WordMeaning.Clear(S(entry));
  base.RebuildIdIndex();
  DropDeletedFromSelection(state, base);
  // The texts have changed, so what the search holds about them must be discarded.
  state.Search.Invalidate();
  return true;
}

bool MoveToBin(TBrowserState& state, TRepetitions& records, int topRow, int rowCount) {
  TRepetitionRecord* r = CommandRecord(state, records, topRow, rowCount);
  // A record already in the bin gives false and leaves RepetitionsModified alone, so no needless
  // save is requested.
  if (r == nullptr || r->InBin != 0) return false;
  r->InBin = 1;
  state.RepetitionsModified = true;
  return true;
}

// The counterpart of MoveToBin: it succeeds only for a record that is in the bin, so for a given
// record just one of the two can apply.
bool RestoreFromBin(TBrowserState& state, TRepetitions& records, int topRow, int rowCount) {
  TRepetitionRecord* r = CommandRecord(state, records, topRow, rowCount);
  if (r == nullptr || r->InBin == 0) return false;
  r->InBin = 0;
  state.RepetitionsModified = true;
  return true;
}

TRecordButtons RecordButtons(const TBrowserState& state, const TRepetitions& records, int topRow,
                             int rowCount) {
  TRecordButtons buttons;
  const int entry = SingleRowEntry(state, topRow, rowCount);
  if (entry == 0) return buttons;
  const TRepetitionRecord& r = RecordOf(records, entry);
  // The same condition as in CommandRecord, so a button is offered only where its command can
  // succeed. ToBin and Restore exclude each other.
  if (r.RepeatCount > 0) {
    buttons.Reset = true;
    buttons.Restore = r.InBin != 0;
    buttons.ToBin = r.InBin == 0;
  }
  return buttons;
}

bool ResetRepetition(TBrowserState& state, TRepetitions& records, int topRow, int rowCount) {
  TRepetitionRecord* r = CommandRecord(state, records, topRow, rowCount);
  if (r == nullptr) return false;
  // With Id 0 the entry counts as not learned in the filters, and with RepeatCount 0 CommandRecord
  // no longer accepts it, so a second reset returns false.
  r->Id = 0;
  r->LastDate = 0;
  r->RepeatCount = 0;
  r->Interval = 0;
  state.RepetitionsModified = true;
  return true;
}

}  // namespace zv
