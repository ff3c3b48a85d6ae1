/*
 * Moves one word-base entry into the editor's boxes and back, and looks after its recording and
 * newly made thematic groups. StartEditor lists the groups and calls FillEditor, which loads the
 * slot named by EditWordIndex or prepares a new entry; StoreEditedWord then runs the checks, puts
 * a waiting recording in place and only after that writes to the base. FillEditor also sets
 * RecordingTarget, from which the recording functions derive their file names, so it has to run
 * before them. Refusals return false, mostly with a message added to the caller's list.
 */
#include "management/logic/entry_editor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/logic/base_parameters.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

// A 1-based slot of the word base. A value outside 1..WordCount stands for a new entry;
// StoreEditedWord leaves -1 here, so the next FillEditor prepares a new one.
int EditWordIndex = 0;

namespace {

constexpr const char* kPluralCaption = "Liczba mnoga rzeczownika:";

// A negative slot would wrap to a huge index, so the range has to be settled before the call.
size_t Slot(int slot) { return static_cast<size_t>(slot); }

std::string WaveDirPrefix() { return Paths.BaseDir + "wav\\"; }

// The file name of a program path (after its last "\").
std::string_view FileNameOf(std::string_view path) {
  // Only a backslash separates here, as in the paths WaveDirPrefix builds: "wav\12.wav" gives
  // "12.wav", and a path without one comes back whole.
  const size_t cut = path.find_last_of('\\');
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// The boxes a kind stores, in the order the checks read them.
std::vector<const std::string*> StoredBoxes(const TEditorFields& f, int kind) {
  // Has to stay in step with StoreFields: a box that is not written for the kind is left out, so
  // leftover text in it cannot refuse the entry. The pointers lead into f and live no longer than
  // it does.
  switch (kind) {
    case kEditorSentence:
      return {&f.E_Ang, &f.E_Pol, &f.E_Synonimy, &f.E_Podpowiedz, &f.E_Komentarz,
              &f.E_Tlumaczenie_2};
    case kEditorQuestion:
      return {&f.E_Ang, &f.E_Pol, &f.E_L_Mnoga, &f.E_Komentarz, &f.E_Tlumaczenie_2};
    default:
      return {&f.E_Ang,        &f.E_Pol,      &f.E_Synonimy,      &f.E_L_Mnoga,
              &f.E_Podpowiedz, &f.E_Komentarz, &f.E_Tlumaczenie_2};
  }
}

// Any other number counts as a word, so an entry with an unknown kind is edited as a word and gets
// kEditorWord when it is stored.
int NormalKind(int kind) {
  return kind == kEditorSentence || kind == kEditorQuestion ? kind : kEditorWord;
}

// The group number of the chosen CB_Gr_Tem item; 0 (no group) when no item is
// chosen.
int ChosenGroup(const TEntryEditor& e) {
  const int item = e.Fields.GroupItem;
  // An item of -1 or one past the list must not reach the index below.
  if (item < 0 || item >= static_cast<int>(e.EditorGroupOfItem.size())) return 0;
  return e.EditorGroupOfItem[Slot(item)];
}

// The text the entry line cannot hold, apart from "=" and line ends in the
// boxes (CheckWordFields): the group, the recording name.
bool CheckLineLimits(const TEntryEditor& e, EditorMessages& messages) {
  // The group list takes every number other than 0, so a number the entry line has no room for can
  // be chosen and is stopped only here.
  const int group = ChosenGroup(e);
  if (group < 0 || group > kEditorLastGroup) {
    messages.push_back(GroupNumberMessage(group));
    return false;
  }
  // The recording name is not among the boxes of StoredBoxes, so CheckWordFields does not see it.
  const std::string& sound = e.Fields.L_Wav_Ang;
  if (sound.find('=') != std::string::npos || HasLineEnd(sound)) {
    messages.push_back(kWaveNameRefusedMessage);
    return false;
  }
  return true;
}

// Each text field the kind does not use is cleared, so changing an entry's kind leaves no text of
// the old kind behind. The caller sets Id, origin and group, and passes a kind that went through
// NormalKind.
void StoreFields(const TEditorFields& f, int kind, TWordBase& b, int slot) {
  const size_t s = Slot(slot);
  b.WordForeign.Set(s, f.E_Ang);
  b.WordMeaning.Set(s, f.E_Pol);
  b.WordComment.Set(s, f.E_Komentarz);
  b.WordSecondTranslation.Set(s, f.E_Tlumaczenie_2);
  // Emptied first because only a sentence, or a question without the spoken-answer flag, sets it
  // again. For a flagged question it must stay empty: FillEditor looks in the plural field only
  // when this one is empty.
  b.WordSentenceTranslation.Clear(s);
  switch (kind) {
    case kEditorSentence:
      b.WordSentenceTranslation.Set(s, f.E_Synonimy);
      b.WordChoiceOptions.Set(s, f.E_Podpowiedz);
      b.WordPlural.Clear(s);
      b.WordHint.Clear(s);
      b.WordSynonyms.Clear(s);
      break;
    case kEditorQuestion:
      b.WordSynonyms.Clear(s);
      b.WordHint.Clear(s);
      b.WordChoiceOptions.Clear(s);
      // The flag is read from the slot and is not changed by the editor, so the answer goes back
      // to the field its entry line uses.
      if (b.WordQsFlag[s] == 1) {
        // An item with a spoken answer keeps its answer where reading the
        // line puts it, in the plural field.
        b.WordPlural.Set(s, f.E_L_Mnoga);
      } else {
        b.WordSentenceTranslation.Set(s, f.E_L_Mnoga);
        b.WordPlural.Clear(s);
      }
      break;
    default:
      b.WordSynonyms.Set(s, f.E_Synonimy);
      b.WordPlural.Set(s, f.E_L_Mnoga);
      b.WordHint.Set(s, f.E_Podpowiedz);
      b.WordChoiceOptions.Clear(s);
      break;
  }
  b.WordKind[s] = kind;
  b.WordLevel[s] = f.Level;
  b.WordClass[s] = f.WordClass;
  b.WordSound.Set(s, f.L_Wav_Ang);
}

}  // namespace

// --- Messages ---------------------------------------------------------------------

std::string MisplacedMarkMessage(int position) {
  // The literals are split because a hex escape takes in all hex digits that follow: without the
  // break, "\xEA" and the "d" of "dny" would be read as one number.
  return "B\xB3\xEA" "dny znak (numer:" + std::to_string(position) +
         "). Ka\xBF" "demu oznaczeniu otwieraj\xB9" "cemu \"<\" musi odpowiada\xE6 zamykaj\xB9"
         "ce \">\".";
}

std::string BaseFullMessage() {
  return "Brak miejsca (maksymalna liczba jednostek to " + std::to_string(kMaxEntries) + ")!";
}

std::string NoFreeIdMessage(int limit) {
  return "Brak wolnego numeru dla nowej jednostki (numery nowych jednostek musz\xB9 by\xE6 "
         "mniejsze od " +
         std::to_string(limit) + ")!";
}

std::string GroupNumberMessage(int group) {
  return "Grupy tematycznej o numerze " + std::to_string(group) +
         " nie mo\xBFna zapisa\xE6 (dozwolone numery od 0 do 99)!";
}

std::string FreeSpaceMessage() {
  return "Za ma\xB3o wolnego miejsca na dysku twardym (" + Paths.ProgramDir + ").";
}

// --- Boxes by kind ----------------------------------------------------------------

int EditorFieldMaxLength(EditorField field) {
  return field == EditorField::LMnoga || field == EditorField::Tlumaczenie2 ? 200 : 100;
}

int EditorFieldCharset(EditorField field, int kind, int courseLanguage, int foreignCharset) {
  // Course languages 1 and 2 use 238 for every box; foreignCharset counts only from 3 up.
  const int foreign = courseLanguage <= 2 ? 238 : foreignCharset;
  switch (field) {
    case EditorField::Ang: return foreign;
    case EditorField::Synonimy:
    // These two boxes hold foreign text only for a word. With course language 3, the synonym box
    // of a word gets foreignCharset, but that of a sentence, which holds its translation, gets
    // 238.
    case EditorField::LMnoga: return NormalKind(kind) == kEditorWord ? foreign : 238;
    default: return 238;
  }
}

TEditorLayout EditorLayout(int kind, int courseLanguage) {
  TEditorLayout l;
  // The same boxes serve several kinds under other captions: the synonym box takes a sentence's
  // translation, the hint box its wrong answers. What a case does not set keeps the default of
  // TEditorLayout.
  switch (NormalKind(kind)) {
    case kEditorSentence:
      l.L_Ang = "Zdanie:";
      l.L_Pol = "Znaczenie (wyr\xF3\xBFnienia w znakach < >):";
      l.SynonymsVisible = true;
      l.L_Synonimy = "T\xB3umaczenie ca\xB3" "ego zdania:";
      l.HintVisible = true;
      l.L_Podpowiedz = "Inne odp. do testu wyboru (niepoprawne):";
      break;
    case kEditorQuestion:
      l.L_Ang = "Pytanie (s\xB3\xF3wko):";
      l.L_Pol = "Odpowied\x9F (znaczenie):";
      l.L_Tlumaczenie_2 = "T\xB3umaczenie odp.:";
      break;
    default:
      l.L_Ang = "S\xB3\xF3wko:";
      l.L_Pol = "Znaczenie:";
      l.PluralVisible = courseLanguage != 1;
      l.L_l_mnoga = kPluralCaption;
      l.SynonymsVisible = true;
      l.L_Synonimy = "Synonimy:";
      l.HintVisible = true;
      l.L_Podpowiedz = "Podpowied\x9F:";
      break;
  }
  return l;
}

// --- Filling ----------------------------------------------------------------------

void RebuildEditorGroups(TEntryEditor& e, const TGroups& groups) {
  // The two lists run in parallel: the item at a position has its number in one and its name in
  // the other, so they are always changed together.
  e.EditorGroupOfItem.clear();
  e.EditorGroupNames.clear();
  e.EditorUsersGroupItem = 0;
  for (int g = 1; g <= groups.GroupCount; ++g) {
    if (static_cast<int>(e.EditorGroupOfItem.size()) >= kEditorMaxGroupItems) break;
    const int number = groups.GroupNumber[Slot(g)];
    // 0 is what ChosenGroup gives for "no group", so a row with that number cannot be offered as
    // an item.
    if (number == 0) continue;
    e.EditorGroupOfItem.push_back(number);
    e.EditorGroupNames.push_back(groups.GroupName[Slot(g)]);
    // Held as item + 1, with 0 for "not listed": when the users' group is the third one added, 3
    // is kept and StartEditor chooses item 2.
    if (number == kUsersGroup) e.EditorUsersGroupItem = static_cast<int>(e.EditorGroupOfItem.size());
  }
}

void StartEditor(TEntryEditor& e, TWordBase& base, const TGroups& groups) {
  // The groups come before FillEditor, which looks up the entry's group among these items.
  RebuildEditorGroups(e, groups);
  e.CreatedEntries.clear();
  // Cleared before FillEditor runs, so its discard deletes no file under a RecordingTarget left
  // from earlier.
  e.RecordingPending = false;
  // Group, level, class and kind set here are the starting choice for a new entry, since
  // FillEditor empties only the texts then; an existing entry replaces them with its own.
  e.Fields.GroupItem = e.EditorUsersGroupItem > 0 ? e.EditorUsersGroupItem - 1 : 0;
  e.Fields.Level = 2;
  e.Fields.WordClass = 4;
  e.Fields.Kind = kEditorWord;
  FillEditor(e, base);
  e.EditorChanged = false;
}

void FillEditor(TEntryEditor& e, TWordBase& b) {
  TEditorFields& f = e.Fields;
  // A recording that waited for the previous entry is given up with it.
  DiscardEditorRecording(e);
  if (EditWordIndex >= 1 && EditWordIndex <= b.WordCount) {
    const size_t s = Slot(EditWordIndex);
    e.EditingExisting = true;
    f.Kind = NormalKind(b.WordKind[s]);
    f.E_Ang = b.WordForeign[s];
    f.E_Pol = b.WordMeaning[s];
    f.E_Komentarz = b.WordComment[s];
    f.E_Tlumaczenie_2 = b.WordSecondTranslation[s];
    // The switch fills only the boxes of the kind, so text of the previous entry would otherwise
    // stay in the others.
    f.E_Synonimy.clear();
    f.E_L_Mnoga.clear();
    f.E_Podpowiedz.clear();
    switch (f.Kind) {
      case kEditorSentence:
        f.E_Synonimy = b.WordSentenceTranslation[s];
        f.E_Podpowiedz = b.WordChoiceOptions[s];
        break;
      case kEditorQuestion:
        // An item with a spoken answer holds its answer in the plural field.
        f.E_L_Mnoga = b.WordSentenceTranslation[s].empty() ? b.WordPlural[s]
                                                           : b.WordSentenceTranslation[s];
        break;
      default:
        f.E_Synonimy = b.WordSynonyms[s];
        f.E_L_Mnoga = b.WordPlural[s];
        f.E_Podpowiedz = b.WordHint[s];
        break;
    }
    const auto item = std::find(e.EditorGroupOfItem.begin(), e.EditorGroupOfItem.end(), b.WordGroup[s]);
    if (item != e.EditorGroupOfItem.end())
      f.GroupItem = static_cast<int>(item - e.EditorGroupOfItem.begin());
    f.Level = b.WordLevel[s];
    f.WordClass = b.WordClass[s];
    f.L_Wav_Ang = b.WordSound[s];
    // A new recording is named after the Id, not after the present WordSound: the entry with Id 12
    // records to "wav\12.wav" whatever file it plays now.
    e.RecordingTarget = WaveDirPrefix() + std::to_string(b.WordId[s]) + ".wav";
  } else {
    e.EditingExisting = false;
    // Only the texts are emptied. Group, level, class and kind stay as chosen, so several entries
    // can be added in a row with the same settings.
    for (std::string* text : {&f.E_Ang, &f.E_Pol, &f.E_Synonimy, &f.E_L_Mnoga, &f.E_Podpowiedz,
                              &f.E_Komentarz, &f.E_Tlumaczenie_2, &f.L_Wav_Ang})
      text->clear();
    RecomputeNextFreeId(b, BaseParams.NewIdFirst, BaseParams.NewIdLast);
    // After this step NextFreeId is the Id that StoreEditedWord gives the entry, and the recording
    // is named after the same number. Changing it between filling and storing would part the
    // recording from its entry.
    ++b.NextFreeId;
    e.RecordingTarget = WaveDirPrefix() + std::to_string(b.NextFreeId) + ".wav";
  }
  e.FilledSound = f.L_Wav_Ang;
  e.EditorChanged = false;
}

void MarkEditorChanged(TEntryEditor& e) { e.EditorChanged = true; }

// --- Checks -----------------------------------------------------------------------

bool CheckWordFields(const TEditorFields& f, int kind, EditorMessages& messages) {
  // The checks go on after a failure, so the user gets every message at once.
  bool ok = true;
  const auto boxes = StoredBoxes(f, kind);
  if (std::any_of(boxes.begin(), boxes.end(),
                  [](const std::string* t) { return t->find('=') != std::string::npos; })) {
    messages.push_back(kForbiddenEqualsMessage);
    ok = false;
  }
  if (std::any_of(boxes.begin(), boxes.end(), [](const std::string* t) { return HasLineEnd(*t); })) {
    messages.push_back(kForbiddenLineEndMessage);
    ok = false;
  }
  // A sentence passes with either its meaning or its whole translation; the other kinds need the
  // meaning.
  if (kind == kEditorSentence) {
    if (f.E_Pol.empty() && f.E_Synonimy.empty()) {
      messages.push_back(kNoSentenceMeaningMessage);
      ok = false;
    }
  } else if (f.E_Pol.empty()) {
    messages.push_back(kNoMeaningMessage);
    ok = false;
  }
  return ok;
}

// Marks may not nest, so depth may only be 0 or 1. "a <b> c" goes 1, 0 and passes. "<<" reaches 2
// at the second mark: position 2 is reported, the loop ends, and the depth left over adds the
// unbalanced message as well. "<a" gives only the latter.
bool CheckMarks(std::string_view text, EditorMessages& messages) {
  bool ok = true;
  int depth = 0, marks = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      ++depth;
      ++marks;
    } else if (text[i] == '>') {
      --depth;
    } else {
      continue;
    }
    if (depth < 0 || depth > 1) {
      messages.push_back(MisplacedMarkMessage(static_cast<int>(i) + 1));
      ok = false;
      break;
    }
  }
  if (depth != 0) {
    messages.push_back(kUnbalancedMarksMessage);
    ok = false;
  }
  // Counts opening marks, so three marked parts pass and a fourth is refused.
  if (marks > 3) {
    messages.push_back(kTooManyMarksMessage);
    ok = false;
  }
  return ok;
}

// --- Storing ----------------------------------------------------------------------

bool StoreEditedWord(TEntryEditor& e, TWordBase& b, EditorMessages& messages) {
  // Every refusal comes before the first write to the base, so a failed store leaves its entries
  // as they were.
  const int kind = NormalKind(e.Fields.Kind);
  if (kind == kEditorSentence && !CheckMarks(e.Fields.E_Ang, messages)) return false;
  if (!CheckWordFields(e.Fields, kind, messages)) return false;
  if (!CheckLineLimits(e, messages)) return false;
  e.EditorChanged = false;

  // Both conditions are needed to write over a slot: the boxes were filled from an entry, and the
  // index still lies inside the base.
  const bool existing = e.EditingExisting && EditWordIndex >= 1 && EditWordIndex <= b.WordCount;
  if (!existing) {
    if (b.WordCount >= kMaxEntries) {
      messages.push_back(BaseFullMessage());
      return false;
    }
    // Ids at or above NewIdLast are not seen by RecomputeNextFreeId and could
    // be given twice; the entry line holds five digits.
    const int limit = std::min(BaseParams.NewIdLast, kEditorLastEntryId + 1);
    // The limit itself is excluded: with a limit of 100 the last Id given is 99.
    if (b.NextFreeId >= limit || b.NextFreeId <= 0) {
      messages.push_back(NoFreeIdMessage(limit));
      e.EditorChanged = true;
      return false;
    }
  }
  // Done before a slot is taken, because the move can fail; after it nothing refuses any more.
  if (!CommitEditorRecording(e, messages)) {
    // Nothing was stored, so the boxes count as changed again. The recording is still waiting, and
    // storing can be tried once more.
    e.EditorChanged = true;
    return false;
  }

  int slot = EditWordIndex;
  if (!existing) {
    // Slots count from 1, so a base of 20 entries gets its new one in slot 21. The slot is cleared
    // before StoreFields reads WordQsFlag from it.
    slot = b.WordCount + 1;
    b.ClearSlot(slot);
    b.WordCount = slot;
    b.SlotsWritten = std::max(b.SlotsWritten, slot);
    b.WordId[Slot(slot)] = b.NextFreeId;
    // Origin 1 marks a user entry, the only sort the browser lets the user edit or delete.
    b.WordOrigin[Slot(slot)] = 1;
    // Has to follow the new WordId, or a lookup by Id would not find the entry.
    b.RebuildIdIndex();
    // Only this list is capped; an entry beyond the cap is stored all the same.
    if (static_cast<int>(e.CreatedEntries.size()) < kEditorMaxCreated) e.CreatedEntries.push_back(slot);
  }
  b.WordGroup[Slot(slot)] = ChosenGroup(e);
  StoreFields(e.Fields, kind, b, slot);
  e.FilledSound = e.Fields.L_Wav_Ang;
  EditWordIndex = -1;
  return true;
}

// --- Recordings -------------------------------------------------------------------

std::string EditorWaveDir() { return Paths.BaseDir + "wav"; }

namespace {

// RecordingTarget with the ending for ".wav".
std::string BesideTarget(const TEntryEditor& e, std::string_view ending) {
  // "wav\12.wav" with ".tmp.wav" becomes "wav\12.tmp.wav". The name stays in the target's folder,
  // so the later rename does not cross to another volume.
  std::string name = e.RecordingTarget;
  constexpr std::string_view kWav = ".wav";
  if (name.size() >= kWav.size() && name.compare(name.size() - kWav.size(), kWav.size(), kWav) == 0)
    name.resize(name.size() - kWav.size());
  return name.append(ending);
}

// The error_code form reports a failed rename through the result instead of an exception. A file
// already at the destination is replaced.
bool MoveRecording(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(ResolvePath(from), ResolvePath(to), ec);
  return !ec;
}

}  // namespace

// A recording passes through three names: ".take.wav" as made, this one once accepted, and
// RecordingTarget when the entry is stored.
std::string RecordingTemporary(const TEntryEditor& e) { return BesideTarget(e, ".tmp.wav"); }

std::string RecordingTake(const TEntryEditor& e) { return BesideTarget(e, ".take.wav"); }

bool AcceptEditorRecording(TEntryEditor& e, int lengthMs, EditorMessages& messages) {
  // A take that is refused is deleted, but a recording accepted earlier and the shown name stay as
  // they were.
  if (lengthMs < kMinRecordingMs) {
    messages.push_back(kShortRecordingMessage);
    RemoveFile(RecordingTake(e));
    return false;
  }
  if (!MoveRecording(RecordingTake(e), RecordingTemporary(e))) {
    messages.push_back(kTakeNotSavedMessage);
    RemoveFile(RecordingTake(e));
    return false;
  }
  e.RecordingPending = true;
  // This is the final name although the file still has its temporary one. EditorPlaybackPath and
  // CommitEditorRecording recognise the waiting recording by this match.
  e.Fields.L_Wav_Ang = std::string(FileNameOf(e.RecordingTarget));
  MarkEditorChanged(e);
  return true;
}

// Takes the recording off the entry in the editor only: the stored file in the wave folder is not
// deleted, and the base changes when the entry is stored.
void DropEditorRecording(TEntryEditor& e) {
  DiscardEditorRecording(e);
  e.Fields.L_Wav_Ang.clear();
  MarkEditorChanged(e);
}

void DiscardEditorRecording(TEntryEditor& e) {
  // The name comes from RecordingTarget, so this must run before the target moves to another
  // entry, as FillEditor does. Without a waiting recording no file is touched.
  if (e.RecordingPending) RemoveFile(RecordingTemporary(e));
  e.RecordingPending = false;
}

std::string EditorPlaybackPath(const TEntryEditor& e) {
  const std::string& name = e.Fields.L_Wav_Ang;
  if (name.empty()) return {};
  // Until the entry is stored, "12.wav" may still be the old recording, so the waiting one is
  // played from its temporary file.
  if (e.RecordingPending && name == FileNameOf(e.RecordingTarget)) return RecordingTemporary(e);
  return WaveDirPrefix() + name;
}

bool CommitEditorRecording(TEntryEditor& e, EditorMessages& messages) {
  // Having nothing to move counts as success: no recording waits, or the entry now names another
  // file.
  if (!e.RecordingPending || e.Fields.L_Wav_Ang != FileNameOf(e.RecordingTarget)) return true;
  if (!MoveRecording(RecordingTemporary(e), e.RecordingTarget)) {
    messages.push_back(kRecordingNotSavedMessage);
    return false;
  }
  e.RecordingPending = false;
  return true;
}

std::string WaveBaseName(std::string_view chosenPath) {
  // Cuts at "/" only: "sounds/dog.wav" gives "dog.wav". A backslash stays in the name, and
  // WaveFileNameAllowed then refuses it.
  const size_t cut = chosenPath.find_last_of('/');
  return std::string(cut == std::string_view::npos ? chosenPath : chosenPath.substr(cut + 1));
}

bool WaveFileNameAllowed(std::string_view name) {
  // Without separators and ".." the name that WaveCopyTarget appends stays inside the wave folder.
  // "=" and line ends are refused because CheckLineLimits would stop the entry later; "a..b.wav"
  // is refused too.
  return !name.empty() && name.find_first_of("=/\\\r\n") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::string WaveCopyTarget(std::string_view name) { return WaveDirPrefix() + std::string(name); }

bool EnoughFreeSpaceForWave() {
  std::error_code ec;
  const auto info = std::filesystem::space(ResolvePath(Paths.ProgramDir.empty() ? "." : Paths.ProgramDir), ec);
  // Free space that cannot be told does not stop the copy; the copy reports
  // its own failure.
  return ec || info.available >= static_cast<std::uintmax_t>(kMinFreeSpaceForWave);
}

bool CopyWaveFile(const std::string& nativeSource, const std::string& programTarget) {
  // Read whole, then replaced atomically: a file chosen from the target
  // folder itself is read before it is written over.
  std::string bytes;
  // The write runs only after a successful read, so a source that cannot be read leaves the target
  // as it was.
  return ReadFileBytes(nativeSource, bytes) && WriteFileAtomic(programTarget, bytes);
}

void TakeCopiedWave(TEntryEditor& e, std::string_view name) {
  // A recording still waiting would be moved over the copied file at storing if both had the same
  // name, so it is given up first.
  DiscardEditorRecording(e);
  e.Fields.L_Wav_Ang = std::string(name);
  MarkEditorChanged(e);
}

// --- Thematic groups --------------------------------------------------------------

int NewGroupNumber(const TGroups& groups) {
  // Indexed by the group number itself, hence one more place than the last number.
  std::array<bool, kLastNewGroup + 1> used{};
  int largest = 0;
  for (int g = 1; g <= groups.GroupCount; ++g) {
    const int n = groups.GroupNumber[Slot(g)];
    // Numbers outside the range for new groups neither count as used nor raise the largest.
    if (n < kFirstNewGroup || n > kLastNewGroup) continue;
    used[Slot(n)] = true;
    largest = std::max(largest, n);
  }
  if (largest == 0) return kFirstNewGroup;
  // Gaps are left alone while there is room at the top: with only the first and third numbers
  // taken, the fourth is given. The search for a gap starts once the last number is in use, and 0
  // means that none is left.
  if (largest < kLastNewGroup) return largest + 1;
  for (int n = kFirstNewGroup; n <= kLastNewGroup; ++n)
    if (!used[Slot(n)]) return n;
  return 0;
}

bool AddEditorGroup(TEntryEditor& e, std::string_view rawName, EditorMessages& messages) {
  const std::string name = Trim(rawName);
  // A name of blanks only is turned down without a message.
  if (name.empty()) return false;
  TGroups& groups = Groups;
  for (int g = 1; g <= groups.GroupCount; ++g) {
    // The comparison is exact, so names that differ only in letter case are two groups.
    if (groups.GroupName[Slot(g)] == name) {
      messages.push_back(kGroupExistsMessage);
      return false;
    }
  }
  if (name.find('=') != std::string::npos || HasLineEnd(name)) {
    messages.push_back(kForbiddenEqualsMessage);
    return false;
  }
  if (groups.GroupCount >= kMaxGroups) {
    messages.push_back(kGroupTableFullMessage);
    return false;
  }
  const int number = NewGroupNumber(groups);
  if (number == 0) {
    messages.push_back(kNoGroupNumberMessage);
    return false;
  }
  // The table counts from 1, so the raised count is the new row. The row must be complete before
  // SaveGroups, and it is saved at once, whether or not the entry is stored later.
  const int g = ++groups.GroupCount;
  groups.GroupNumber[Slot(g)] = number;
  groups.GroupFlag[Slot(g)] = 1;
  groups.GroupTitle[Slot(g)].clear();
  groups.GroupName[Slot(g)] = name;
  groups.GroupName2[Slot(g)].clear();
  if (!SaveGroups()) {
    // The group file could not take it: a group only in memory would leave
    // the entries given it without their group after the next opening.
    groups.GroupName[Slot(g)].clear();
    groups.GroupNumber[Slot(g)] = 0;
    groups.GroupFlag[Slot(g)] = 0;
    --groups.GroupCount;
    return false;
  }
  // Appended at the end, so the positions of the earlier items, the users' group among them, stay
  // valid; the new group becomes the chosen one.
  e.EditorGroupOfItem.push_back(number);
  e.EditorGroupNames.push_back(name);
  e.Fields.GroupItem = static_cast<int>(e.EditorGroupOfItem.size()) - 1;
  MarkEditorChanged(e);
  return true;
}

}  // namespace zv
