// The practice summary shown when a practice closes: the entries practised,
// the repetition state of one of them, the bin, and the word list for the
// clipboard and for the printer.
//
// Texts are bytes: Windows-1250 for Polish, the base's code page for foreign
// text.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct TPracticeTable;
struct TWordBase;
struct TRepetitions;

// Some of the item's 20 cells has Attempts > 0.
bool ItemPractised(const TPracticeTable& table, int item);

// The entries of the practised items, in practice order (SummaryWords).
std::vector<int> PractisedEntries(const TPracticeTable& table);

// One line of the list per practised entry: for an English or German base
// (course language 1 or 2) WordForeign + " - " + WordMeaning, else the
// foreign text alone; then " (kosz) " for an entry in the bin, else " ".
std::string SummaryLine(const TWordBase& base, const TRepetitions& records, int courseLanguage, int entry);

// "Powtórka nr: " + RepeatCount + ", interwał: " + Interval.
std::string SummaryStateText(const TRepetitions& records, int entry);

// Whether the entry's record is in the bin (InBin 1).
bool EntryInBin(const TRepetitions& records, int entry);
// "Do kosza" and "Przywróć": the record's InBin := 1 or 0. An entry outside
// the records changes nothing.
void SetEntryInBin(TRepetitions& records, int entry, bool inBin);

// Clipboard and printout are offered for English and German bases only.
bool WordListOffered(int courseLanguage);

// The first line of the clipboard list (without its CR LF).
extern const char* const kPracticeClipboardNotice;
// The clipboard list: the notice and CR LF, then per entry WordForeign
// " = " WordMeaning CR LF. The whole list, however long.
std::string PracticeClipboardText(const TWordBase& base, const std::vector<int>& entries);

// The printout, line by line: two empty lines, "   Zavrotel 5.0 - Wiertalno",
// an empty line, then per entry "   " WordForeign " = " WordMeaning.
std::vector<std::string> PrintedWordList(const TWordBase& base, const std::vector<int>& entries);

// Messages of the window (Windows-1250).
extern const char* const kCopiedToClipboard;  // "Skopiowano do schowka."
extern const char* const kSentToPrinter;      // "Słówka/zdania przesłano do drukarki."
extern const char* const kNoPrinterFound;
extern const char* const kPrintingFailed;

}  // namespace zv
