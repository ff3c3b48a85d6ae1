/*
 * Turns a finished practice table into the texts shown, copied and printed afterwards.
 * PractisedEntries picks the entry numbers out of the table, and the text builders look those
 * numbers up in the word base and the repetition records. Both are indexed directly by the 1-based
 * entry number, so an entry is range-checked before use. Only SetEntryInBin changes anything, and
 * SummaryLine shows its effect the next time it is called.
 */
#include "lessons/logic/practice_summary.h"

#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"

namespace zv {

const char* const kPracticeClipboardNotice = "Lista s\xB3\xF3wek z programu Zavrotel 5.0 - Wiertalno";
const char* const kCopiedToClipboard = "Skopiowano do schowka.";
// The a after \xB3 is written \x61 because a hex escape takes in every hex digit that follows, so
// \xB3a would be read as one number.
const char* const kSentToPrinter = "S\xB3\xF3wka/zdania przes\xB3\x61no do drukarki.";
const char* const kNoPrinterFound =
    "Nie znaleziono drukarki. Zainstaluj drukark\xEA w systemie, aby wydrukowa\xE6 list\xEA s\xB3\xF3wek.";
const char* const kPrintingFailed = "Nie uda\xB3o si\xEA wydrukowa\xE6 listy s\xB3\xF3wek.";

namespace {

constexpr size_t At(int i) { return static_cast<size_t>(i); }
constexpr const char* kCrLf = "\r\n";

bool IsEntry(const TWordBase& base, int entry) { return entry >= 1 && entry <= base.WordCount; }

// The pointer goes into the vector itself, so it must not be kept across a resize of Repetitions.
const TRepetitionRecord* RecordOf(const TRepetitions& records, int entry) {
  if (entry < 1 || At(entry) >= records.Repetitions.size()) return nullptr;
  return &records.Repetitions[At(entry)];
}

}  // namespace

bool ItemPractised(const TPracticeTable& table, int item) {
  if (item < 1 || item > table.PracticeItemCount || At(item) >= table.PracticeCells.size()) return false;
  for (int type = 1; type <= kExerciseTypes; ++type)
    if (table.PracticeCells[At(item)][At(type)].Attempts > 0) return true;
  return false;
}

std::vector<int> PractisedEntries(const TPracticeTable& table) {
  std::vector<int> entries;
  // Items are not merged: an entry held by two practised items is returned twice.
  for (int item = 1; item <= table.PracticeItemCount && item <= kMaxExerciseItems; ++item)
    if (ItemPractised(table, item)) entries.push_back(table.PracticeItemWord[At(item)]);
  return entries;
}

bool EntryInBin(const TRepetitions& records, int entry) {
  const TRepetitionRecord* r = RecordOf(records, entry);
  return r != nullptr && r->InBin == 1;
}

void SetEntryInBin(TRepetitions& records, int entry, bool inBin) {
  if (entry < 1 || At(entry) >= records.Repetitions.size()) return;
  records.Repetitions[At(entry)].InBin = inBin ? 1 : 0;
}

std::string SummaryLine(const TWordBase& base, const TRepetitions& records, int courseLanguage, int entry) {
  if (!IsEntry(base, entry)) return {};
  // Only the English and German lists show the meaning and the bin mark;
  // the other languages list the foreign text alone.
  if (!WordListOffered(courseLanguage)) return base.WordForeign[At(entry)];
  return base.WordForeign[At(entry)] + " - " + base.WordMeaning[At(entry)] +
         (EntryInBin(records, entry) ? " (kosz) " : " ");
}

std::string SummaryStateText(const TRepetitions& records, int entry) {
  const TRepetitionRecord* r = RecordOf(records, entry);
  // Stands in for an entry without a record, so the text shows a default record's values. It has
  // to live as long as r points to it.
  const TRepetitionRecord none;
  if (r == nullptr) r = &none;
  return "Powt\xF3rka nr: " + std::to_string(r->RepeatCount) + ", interwa\xB3: " + std::to_string(r->Interval);
}

// Also decides the format of SummaryLine, so a language added here gets meanings and the bin mark
// there too.
bool WordListOffered(int courseLanguage) { return courseLanguage == 1 || courseLanguage == 2; }

std::string PracticeClipboardText(const TWordBase& base, const std::vector<int>& entries) {
  std::string text = kPracticeClipboardNotice;
  text += kCrLf;
  for (const int entry : entries) {
    // Invalid numbers are skipped without a trace; with no valid entry the text is the notice line
    // alone.
    if (!IsEntry(base, entry)) continue;
    text += base.WordForeign[At(entry)] + " = " + base.WordMeaning[At(entry)] + kCrLf;
  }
  return text;
}

std::vector<std::string> PrintedWordList(const TWordBase& base, const std::vector<int>& entries) {
  // These four lines are always present, so entries {3, 0} give five lines when 3 is in the base.
  std::vector<std::string> lines = {"", "", "   Zavrotel 5.0 - Wiertalno", ""};
  for (const int entry : entries)
    if (IsEntry(base, entry)) lines.push_back("   " + base.WordForeign[At(entry)] + " = " + base.WordMeaning[At(entry)]);
  return lines;
}

}  // namespace zv
