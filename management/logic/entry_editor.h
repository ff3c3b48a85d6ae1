// The entry editor TForm13: the user's own words, sentences and
// question-and-answer items, created and changed. Everything here is what the
// window needs besides its widgets: which boxes show which fields of an entry
// by its kind, the checks with their messages, the store into the word base,
// a new thematic group, and the names of the entry's recording files.
//
// Texts are bytes: the window decodes them for its boxes and encodes what the
// user typed back (EditorFieldCharset says in which character set); typed text
// the code page cannot hold is refused by the window with the codec's message
// (UnsupportedCharacterMessage). Messages and captions are Windows-1250; a
// function that has something to tell appends its messages, in the order the
// window shows them one after the other, to an EditorMessages list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;
struct TGroups;

// Set by the caller before the window is shown: an entry number of 1 or more
// edits that entry, -1 or 0 makes a new one. -1 after a successful store, 0
// when the window is closed.
extern int EditWordIndex;

inline constexpr int kEditorWord = 1;      // "słówko"
inline constexpr int kEditorSentence = 2;  // "zdanie"
inline constexpr int kEditorQuestion = 3;  // "tryb QA"

inline constexpr int kUsersGroup = 99;
inline constexpr int kFirstNewGroup = 60;
inline constexpr int kLastNewGroup = 98;
inline constexpr int kNewGroupNameMaxLength = 30;
inline constexpr int kEditorMaxCreated = 300;      // entries kept for the user exercise
inline constexpr int kEditorMaxGroupItems = 100;
inline constexpr int kEditorLastEntryId = 99999;   // the entry line has five digits for the Id
inline constexpr int kEditorLastGroup = 99;        // and two for the group
inline constexpr int kMinRecordingMs = 480;
inline constexpr int kRecordingLimitMs = 15000;
inline constexpr long long kMinFreeSpaceForWave = 1000000;

// Items of the window's lists (Windows-1250).
inline constexpr const char* kEditorTypeItems[3] = {"s\xB3\xF3wko", "zdanie", "tryb QA"};
inline constexpr const char* kEditorLevelItems[4] = {"1", "2", "3", "4"};
inline constexpr const char* kEditorClassItems[6] = {"rzeczownik",   "przymiotnik", "czasownik",
                                                     "inne",         "zdanie/zwrot",
                                                     "przys\xB3\xF3wek"};

// Texts of the window (Windows-1250).
inline constexpr const char* kEditorTitleNew = "Nowe s\xB3\xF3wko";
inline constexpr const char* kEditorTitleEdit = "Edycja s\xB3\xF3wka";
inline constexpr const char* kEditorNewGroupTitle = "Nowa grupa tematyczna";
inline constexpr const char* kEditorStoreHintNew = "Zapisz i dodaj nast\xEApne";
inline constexpr const char* kEditorStoreHintEdit = "Zapisz";
inline constexpr const char* kEditorStored = "Zapisano!";
inline constexpr const char* kEditorAskSave = "Nie zapisano zmian! Zapisa\xE6?";
inline constexpr const char* kEditorNewGroupPrompt = "Podaj nazw\xEA nowej grupy tematycznej:";
inline constexpr const char* kEditorHelpPage = "wlasne_bazy.html";

// Messages (Windows-1250).
inline constexpr const char* kForbiddenEqualsMessage = "Niedozwolony znak \"=\" !";
inline constexpr const char* kForbiddenLineEndMessage = "Niedozwolony znak ko\xF1" "ca wiersza!";
inline constexpr const char* kNoMeaningMessage = "Brak znaczenia!";
inline constexpr const char* kNoSentenceMeaningMessage =
    "Musisz wprowadzi\xE6 znaczenie lub t\xB3umaczenie zdania!";
inline constexpr const char* kUnbalancedMarksMessage =
    "B\xB3\xB9" "d! Ka\xBF" "demu oznaczeniu otwieraj\xB9" "cemu \"<\" musi odpowiada\xE6 "
    "zamykaj\xB9" "ce \">\".";
inline constexpr const char* kTooManyMarksMessage =
    "B\xB3\xB9" "d! Zbyt du\xBFo oznacze\xF1 w zdaniu (maks. 3).";
inline constexpr const char* kShortRecordingMessage =
    "W trakcie nagrywania trzymaj ca\xB3y czas wci\x9Cni\xEAty lewy przycisk myszki!";
inline constexpr const char* kCannotCreateDirectoryMessage = "Cannot create directory";
inline constexpr const char* kWaveExistsQuestion =
    "Istnieje ju\xBF plik o podanej nazwie. Zast\xB9pic?";
inline constexpr const char* kWaveCopiedMessage = "Plik z nagraniem zosta\xB3 poprawnie skopiowany!";
inline constexpr const char* kWaveCopyFailedMessage =
    "Nie uda\xB3o si\xEA skopiowa\xE6 pliku z nagraniem!";
inline constexpr const char* kWaveNameRefusedMessage =
    "Niedozwolona nazwa pliku z nagraniem (nie mo\xBFna u\xBFy\xE6 znak\xF3w \"=\", \"/\", "
    "\"\\\" ani \"..\")!";
inline constexpr const char* kRecordingNotSavedMessage =
    "Nie uda\xB3o si\xEA zapisa\xE6 nagrania! Zmiany nie zosta\xB3y zapisane.";
inline constexpr const char* kTakeNotSavedMessage = "Nie uda\xB3o si\xEA zapisa\xE6 nagrania!";
inline constexpr const char* kGroupExistsMessage = "Grupa o takiej nazwie ju\xBF istnieje!";
inline constexpr const char* kGroupTableFullMessage =
    "Brak miejsca na now\xB9 grup\xEA tematyczn\xB9 (najwy\xBFsza liczba grup to 100)!";
inline constexpr const char* kNoGroupNumberMessage =
    "Brak wolnego numeru dla nowej grupy tematycznej (numery od 60 do 98 s\xB9 zaj\xEAte)!";

// "Błędny znak (numer:" + position + "). Każdemu ..." for a misplaced mark.
std::string MisplacedMarkMessage(int position);
// "Brak miejsca (maksymalna liczba jednostek to 20000)!"
std::string BaseFullMessage();
// A new entry would get an Id the user-entry range or the entry line cannot
// hold (at or above limit, the lower of NewIdLast and 100000).
std::string NoFreeIdMessage(int limit);
// A thematic group number the entry line cannot hold.
std::string GroupNumberMessage(int group);
// "Za mało wolnego miejsca na dysku twardym (" + the program directory + ")."
std::string FreeSpaceMessage();

using EditorMessages = std::vector<std::string>;

// What the window's boxes and lists hold.
struct TEditorFields {
  int Kind = kEditorWord;        // CB_Typ_Cw position + 1
  std::string E_Ang;             // foreign text: word, sentence or question
  std::string E_Pol;             // meaning (answer of a question)
  std::string E_Synonimy;        // synonyms; a sentence's whole translation
  std::string E_L_Mnoga;         // plural; a question's answer text (hidden)
  std::string E_Podpowiedz;      // hint; a sentence's wrong choice options
  std::string E_Komentarz;       // comment
  std::string E_Tlumaczenie_2;   // second translation (never shown, kept)
  int GroupItem = 0;             // CB_Gr_Tem position, 0 first
  int Level = 2;                 // CB_Poziom position + 1
  int WordClass = 4;             // CB_Rodzaj position + 1
  std::string L_Wav_Ang;         // the entry's recording file name
};

// The seven text boxes.
enum class EditorField { Ang, Pol, Synonimy, LMnoga, Podpowiedz, Komentarz, Tlumaczenie2 };
// Longest text each box takes.
int EditorFieldMaxLength(EditorField field);

// The font character set a box of the kind takes its text in: the foreign
// text, a word's synonyms and plural in the base's foreign character set
// (Polish for English and German bases, as the lessons read them); all else
// Polish (238).
int EditorFieldCharset(EditorField field, int kind, int courseLanguage, int foreignCharset);

// Captions and visibility of the kind's boxes. A null caption leaves the
// label's text as it is. The boxes' character sets: EditorFieldCharset. L_Tlumaczenie_2, E_Tlumaczenie_2 and K_Nagranie_2 are
// hidden for every kind.
struct TEditorLayout {
  const char* L_Ang = nullptr;
  const char* L_Pol = nullptr;
  bool SynonymsVisible = false;  // L_Synonimy and E_Synonimy
  const char* L_Synonimy = nullptr;
  bool PluralVisible = false;    // L_l_mnoga and E_L_Mnoga
  const char* L_l_mnoga = nullptr;
  bool HintVisible = false;      // L_Podpowiedz and E_Podpowiedz
  const char* L_Podpowiedz = nullptr;
  const char* L_Tlumaczenie_2 = nullptr;
};
TEditorLayout EditorLayout(int kind, int courseLanguage);

// The editor's state from one showing of the window to its closing.
struct TEntryEditor {
  bool EditingExisting = false;
  bool EditorChanged = false;
  // CB_Gr_Tem: the group number and name behind each item, item 0 first.
  std::vector<int> EditorGroupOfItem;
  std::vector<std::string> EditorGroupNames;
  int EditorUsersGroupItem = 0;  // 1-based item of group 99; 0 when none
  // Entries created since the window was shown (for the user exercise).
  std::vector<int> CreatedEntries;
  TEditorFields Fields;
  // The entry's recording file: BaseDir + "wav\" + Id + ".wav".
  std::string RecordingTarget;
  // A microphone recording accepted and waiting in RecordingTemporary until
  // the entry is stored.
  bool RecordingPending = false;
  // The recording name the entry had when the editor was filled.
  std::string FilledSound;
};

// Window show: rebuilds the group list, empties the created-entries list,
// chooses the users' group (or the first item), level 2, class "inne" and type
// "słówko", then fills for EditWordIndex. EditorChanged is false afterwards.
void StartEditor(TEntryEditor& editor, TWordBase& base, const TGroups& groups);

// CB_Gr_Tem from the group table: every group whose number is not 0, in table
// order (at most 100 items).
void RebuildEditorGroups(TEntryEditor& editor, const TGroups& groups);

// Fills the fields for EditWordIndex: the entry's fields when it is 1 or more,
// else empty texts and the Id the new entry will get (NextFreeId is
// recomputed for the user-entry range and raised by one, so new entries lie
// two apart). Kind, group, level and class of a new entry stay as chosen.
void FillEditor(TEntryEditor& editor, TWordBase& base);

// EditorChanged := true (the window then shows the store button).
void MarkEditorChanged(TEntryEditor& editor);

// The checks of the boxes the kind stores: "=" (and line ends) in any of them,
// then the meaning (or for a sentence the meaning or the whole translation).
// Each failing rule appends its message.
bool CheckWordFields(const TEditorFields& fields, int kind, EditorMessages& messages);
// The "<" ">" marks of a sentence: balanced, not nested, at most 3.
bool CheckMarks(std::string_view text, EditorMessages& messages);

// Checks and stores the fields into entry EditWordIndex, or into a new entry
// (its slot cleared whole, Id NextFreeId, origin 1) when not editing. A waiting
// recording is moved into place first. False when a check failed, the base is
// full, no Id is free, or the recording could not be moved; nothing is stored
// then. On success EditWordIndex is -1.
bool StoreEditedWord(TEntryEditor& editor, TWordBase& base, EditorMessages& messages);

// The store button after a key in E_Ang or E_Pol: shown when both hold text.
inline bool StoreButtonAfterKey(const TEditorFields& f) { return !f.E_Ang.empty() && !f.E_Pol.empty(); }

// --- Recordings -----------------------------------------------------------------

// BaseDir + "wav": where user entries' recordings lie (made with its parents
// before recording or copying).
std::string EditorWaveDir();
// The accepted microphone recording waiting for the entry to be stored:
// RecordingTarget with ".tmp.wav" for ".wav".
std::string RecordingTemporary(const TEntryEditor& editor);
// The file each new take is recorded into (".take.wav"), apart from the
// waiting recording, which stays until a good take replaces it.
std::string RecordingTake(const TEntryEditor& editor);
// A take of lengthMs in RecordingTake stopped: at least 480 ms replaces the
// waiting recording (the name of RecordingTarget shown, the entry changed,
// true); if it cannot be moved there, kTakeNotSavedMessage and false, the
// waiting recording kept. Shorter gives
// the hold-the-button message (false), and the take is thrown away: the
// recording the entry had, waiting or stored, stays with its name.
bool AcceptEditorRecording(TEntryEditor& editor, int lengthMs, EditorMessages& messages);
// "usuń": no recording; the waiting one is removed, the entry's file is kept.
void DropEditorRecording(TEntryEditor& editor);
// Window closed without storing: the waiting recording is removed.
void DiscardEditorRecording(TEntryEditor& editor);
// What "Odtwórz nagranie" plays: the waiting recording, or BaseDir + "wav\" +
// L_Wav_Ang; empty when there is no recording name.
std::string EditorPlaybackPath(const TEntryEditor& editor);
// Moves the waiting recording over RecordingTarget when L_Wav_Ang names it.
// False (with its message) when the move failed.
bool CommitEditorRecording(TEntryEditor& editor, EditorMessages& messages);

// The base name of a chosen file's native path: only that name is copied.
std::string WaveBaseName(std::string_view chosenPath);
// Whether the name can be a recording name: not empty, without "=", "/", "\",
// "..", CR or LF.
bool WaveFileNameAllowed(std::string_view name);
// BaseDir + "wav\" + name.
std::string WaveCopyTarget(std::string_view name);
// Free space of the program directory's file system is at least 1000000 bytes.
bool EnoughFreeSpaceForWave();
// Copies the native file over the program path target (through a temporary
// beside it, then renamed, so a file chosen from the folder itself is kept).
// False when it failed.
bool CopyWaveFile(const std::string& nativeSource, const std::string& programTarget);
// The copied file is the entry's recording now (a waiting microphone
// recording is given up).
void TakeCopiedWave(TEntryEditor& editor, std::string_view name);

// --- Thematic groups ------------------------------------------------------------

// The number of a new group: one more than the largest from 60 to 98 (60 when
// there is none); when that would be the users' group 99, the lowest free
// number from 60 to 98. 0 when none is free.
int NewGroupNumber(const TGroups& groups);
// Adds a group of the name (trimmed) to the global group table, saves the
// group file and adds it as the chosen last item of CB_Gr_Tem. Nothing for an
// empty name; refused with a message for an existing name, "=", a full table
// or no free number; undone when the group file could not be saved (SaveGroups
// has told the user). True when the group was added.
bool AddEditorGroup(TEntryEditor& editor, std::string_view name, EditorMessages& messages);

}  // namespace zv
