/*
 * Reads the small header files of a word base that describe its bonus breaks, and the data files
 * those headers name, into one set of tables. LoadBonusSlots drives the work: it empties
 * everything, reads each header, then picks the data loader by the kind found there and notes how
 * many items it gave. Tables belong to a kind and not to a slot, so slots of the same kind fill
 * the same one. The overloads without a TBonusSlots argument work on the global BonusSlots.
 */
#include "core/logic/bonus_slots.h"

#include <string_view>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

TBonusSlots BonusSlots;

// One element more than the capacity, because entries are numbered from 1 and the last one sits at
// index kMaxBonusSentences or kMaxBonusPictures.
TBonusSlots::TBonusSlots()
    : BonusSentenceText(kMaxBonusSentences + 1),
      BonusSentenceSound(kMaxBonusSentences + 1),
      BonusSentenceTranslation(kMaxBonusSentences + 1),
      BonusSentenceNote(kMaxBonusSentences + 1),
      BonusPictures1Key(kMaxBonusPictures + 1),
      BonusPictures1Caption(kMaxBonusPictures + 1),
      BonusPictures2Key(kMaxBonusPictures + 1),
      BonusPictures2Caption(kMaxBonusPictures + 1) {
  BonusInterval.fill(1);
}

namespace {

// The kind a header's second line names; kBonusNone for any other word.
unsigned char KindOfWord(std::string_view word) {
  if (word == "sent1") return kBonusSentence;
  if (word == "zd1") return kBonusPictures1;
  if (word == "zd2") return kBonusPictures2;
  if (word == "koj") return kBonusMatching;
  return kBonusNone;
}

// The caption of a picture line (trimmed, at least 6 characters, with a "="):
// field 4, or when that is empty the text after the fourth "=" without the
// line's last character (a line whose caption lies after an empty field 4).
std::string_view PictureCaption(std::string_view line) {
  // For "k=x=y==Dom=" field 4 is empty, the fourth "=" is at index 6, and the text from index 7
  // without the closing "=" gives "Dom".
  std::string_view caption = TrimView(FieldView(line, 4));
  if (!caption.empty()) return caption;
  size_t pos = std::string_view::npos;
  for (int k = 0; k < 4; ++k) {
    // The first search starts at 0, each later one just past the "=" found before. A line with
    // fewer than four has no caption.
    pos = line.find('=', pos == std::string_view::npos ? 0 : pos + 1);
    if (pos == std::string_view::npos) return {};
  }
  const size_t from = pos + 1;
  // Nothing would be left once the last character is dropped; returning here also keeps the
  // unsigned length below from wrapping round.
  if (line.size() <= from + 1) return {};
  return TrimView(line.substr(from, line.size() - from - 1));
}

// Fills entries 1 to count of the two parallel lists. The count is zeroed before the file is read,
// so a failed read leaves an empty set; strings beyond count may still be those of an earlier read
// and must not be used.
void LoadPictures(const std::string& name, int& count, std::vector<std::string>& keys,
                  std::vector<std::string>& captions) {
  count = 0;
  std::string bytes;
  if (ReadDataFile(Paths.BaseDir + name, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes);
  std::string_view raw;
  // The capacity is tested before a line is taken, so count ends at kMaxBonusPictures at most,
  // which is the last index of the lists.
  while (count < kMaxBonusPictures && lines.Next(raw)) {
    const std::string_view line = TrimView(raw);
    if (line.size() < 6 || line.find('=') == std::string_view::npos) continue;
    ++count;
    keys[count].assign(TrimView(FirstFieldView(line)));
    captions[count].assign(PictureCaption(line));
  }
}

}  // namespace

std::string BonusFile(int slot) { return "b" + std::to_string(slot) + ".txt"; }

void LoadBonusHeader(TBonusSlots& slots, int slot) {
  if (slot < 1 || slot > kBonusSlots) return;
  // Every field is reset before the file is opened, so a slot whose header can't be read keeps
  // nothing from an earlier load.
  slots.BonusSlotLoaded[slot] = 0;
  slots.BonusSlotTitle[slot].clear();
  slots.BonusSlotKind[slot] = kBonusNone;
  slots.BonusSlotFile[slot].clear();
  slots.BonusInterval[slot] = 1;
  slots.BonusItemCount[slot] = 0;

  const std::string file = Paths.BaseDir + BonusFile(slot);
  std::string bytes;
  if (ReadDataFile(file, bytes) != ReadResult::Read) return;
  slots.BonusSlotLoaded[slot] = 1;
  std::vector<std::string> lines = SplitLines(bytes);
  // Counted before the lines are moved into the reader, because the count is needed later for the
  // message.
  const int lineCount = static_cast<int>(lines.size());
  RepeatingLineReader reader(std::move(lines));
  slots.BonusSlotTitle[slot] = Trim(reader.Next());
  slots.BonusSlotKind[slot] = KindOfWord(LowerAscii(Trim(reader.Next())));
  slots.BonusSlotFile[slot] = Trim(reader.Next());
  const std::string& intervalText = reader.Next();
  int interval = 1;
  if (!TryToInt(intervalText, interval)) {
    // A header shorter than four lines repeats its last line here.
    ReportBadLine(file, lineCount < 4 ? lineCount : 4, "odstęp między przerwami nie jest liczbą");
    interval = 1;
  }
  slots.BonusInterval[slot] = interval > 0 ? interval : 1;
}

void LoadBonusSentences(TBonusSlots& slots, const std::string& name) {
  int& count = slots.BonusSentenceCount;
  count = 0;
  std::string bytes;
  if (ReadDataFile(Paths.BaseDir + name, bytes) != ReadResult::Read) return;
  LineCursor lines(bytes);
  std::string_view raw;
  while (count < kMaxBonusSentences && lines.Next(raw)) {
    const std::string_view line = TrimView(raw);
    if (line.size() < 6) continue;
    ++count;
    slots.BonusSentenceText[count].assign(TrimView(FirstFieldView(line)));
    slots.BonusSentenceSound[count].assign(TrimView(FieldView(line, 2)));
    slots.BonusSentenceTranslation[count].assign(TrimView(FieldView(line, 3)));
    slots.BonusSentenceNote[count].assign(TrimView(FieldView(line, 4)));
  }
}

void LoadBonusPictures1(TBonusSlots& slots, const std::string& name) {
  LoadPictures(name, slots.BonusPictures1Count, slots.BonusPictures1Key,
               slots.BonusPictures1Caption);
}

void LoadBonusPictures2(TBonusSlots& slots, const std::string& name) {
  LoadPictures(name, slots.BonusPictures2Count, slots.BonusPictures2Key,
               slots.BonusPictures2Caption);
}

// The header has to be read first, since it supplies both the kind and the file name the data
// loaders need. Assigning a fresh TBonusSlots also resets the tables of kinds that no slot uses
// this time.
void LoadBonusSlots(TBonusSlots& slots) {
  slots = TBonusSlots();
  for (int n = 1; n <= kBonusSlots; ++n) {
    LoadBonusHeader(slots, n);
    if (!slots.BonusSlotLoaded[n]) continue;
    switch (slots.BonusSlotKind[n]) {
      case kBonusSentence:
        LoadBonusSentences(slots, slots.BonusSlotFile[n]);
        // Copied straight after the read, because the next slot of this kind sets the shared
        // counter anew.
        slots.BonusItemCount[n] = slots.BonusSentenceCount;
        break;
      case kBonusPictures1:
        LoadBonusPictures1(slots, slots.BonusSlotFile[n]);
        slots.BonusItemCount[n] = slots.BonusPictures1Count;
        break;
      case kBonusPictures2:
        LoadBonusPictures2(slots, slots.BonusSlotFile[n]);
        slots.BonusItemCount[n] = slots.BonusPictures2Count;
        break;
      case kBonusMatching:
        // The game takes its pairs from the word base.
        slots.BonusItemCount[n] = 0;
        break;
      default:
        break;
    }
  }
}

void LoadBonusSlots() { LoadBonusSlots(BonusSlots); }
void LoadBonusHeader(int slot) { LoadBonusHeader(BonusSlots, slot); }
void LoadBonusSentences(const std::string& name) { LoadBonusSentences(BonusSlots, name); }
void LoadBonusPictures1(const std::string& name) { LoadBonusPictures1(BonusSlots, name); }
void LoadBonusPictures2(const std::string& name) { LoadBonusPictures2(BonusSlots, name); }

}  // namespace zv
