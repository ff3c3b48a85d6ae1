// The picture presentation without its widgets: the presentation file, the
// four modes in which its words are practised, and what each click, drop and
// key does. TPrezentacje_Form shows the state kept here and carries out the
// actions each event returns (sounds, a pause, the summary window, placing
// the typing box).
//
// A presentation is one picture with up to 20 items on it, each tied to a
// foreign word of the presentation words by its key. Its file,
// ProgramDir + "Prezentacje_prez\" + name (no extension):
//   line 1   8 characters of label, then the picture file name
//   line 2   12 characters, then "1": the Polish meaning shows under the pointer
//   line 3   11 characters, then "1": the words are shown on the picture (mode 1)
//   line 4   10 characters, then "1": the items' areas take clicks and drops
//   line 5   10 characters, then "1": the markers take drops (mode 2)
//   line 6-7 10 characters, then a value that is not used
//   line 8-  one item a line, at most 20:
//            key=x=x=X=Y=AreaLeft=AreaTop=AreaWidth=AreaHeight=
//            (fields trimmed; fields 2 and 3 not used; pixels from the top
//            left of the picture)
// A line of items whose numbers are not numbers, whose places or sizes lie
// off the window (window_area.h; places are measured from the picture's top
// left), whose word's place would put what stands there (the word label on
// its plate, the typing box, the marker) past an edge of the window or up
// into the tab strip, or that has too few fields, is skipped and reported
// once per file, a word under the tabs as one off the window; blank lines
// are passed over.
//
// Modes, their tabs and the kinds under which their results are kept:
//   mode 1 show and read      tab label1  kind 60  flag position 1
//   mode 4 listen and point   tab label4  kind 61  flag position 2
//   mode 2 drag and match     tab label2  kind 62  flag position 3
//   mode 3 type in            tab label3  kind 63  flag position 4
// (The presentation's Modes text holds "T" at a flag position for each mode
// it offers; the kind is 59 + the flag position.)
//
// Items are numbered 1 to ItemCount, as the word labels wyr_k and the markers
// img_k. Positions handed out are window pixels unless told otherwise; the
// picture lies at (kPictureLeft, kPictureTop).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "presentations/logic/presentation_data.h"
#include "presentations/logic/presentation_media.h"

namespace zv {

class RandomSource;

inline constexpr int kMaxPresentationItems = 20;

// The picture img_cwicz on the 800 by 600 window.
inline constexpr int kPictureLeft = 9;
inline constexpr int kPictureTop = 49;
inline constexpr int kPictureWidth = 670;
inline constexpr int kPictureHeight = 520;

// The tab strip across the top of the window, above the picture: the tabs
// stand on its rows (and the close button beside them). They are no room
// for a word: a plate there would lie under the tabs, which take its clicks.
inline constexpr int kTabStripTop = 10;
inline constexpr int kTabStripHeight = 24;

// The panel of word labels in mode 2: narrow, or wide when a label is wider
// than kWideLabelWidth.
inline constexpr int kWideLabelWidth = 107;
inline constexpr int kPanelLabelsLeft = 682;
inline constexpr int kPanelPictureLeft = 680;
inline constexpr int kWidePanelLabelsLeft = 655;
inline constexpr int kWidePanelPictureLeft = 653;
inline constexpr int kPanelLabelsTop = 88;
inline constexpr int kPanelLabelStep = 15;

// The typing box Edit1 of mode 3, its top left at an item's place.
inline constexpr int kTypingBoxWidth = 130;
inline constexpr int kTypingBoxHeight = 22;
// The plate the pictures draw under an item's place: from 4 pixels left of
// it and 3 above, 100 by 28 pixels. On the picture in mode 1 the word label
// is as large as its plate (wider for a longer word), the word at the place:
// the whole plate takes the clicks and the pointer. The marker (smaller than
// the typing box) stands at the place too.
inline constexpr int kWordPlateLeft = -4;
inline constexpr int kWordPlateTop = -3;
inline constexpr int kWordPlateWidth = 100;
inline constexpr int kWordPlateHeight = 28;

// The Polish meaning shows this far below the top of the word's label.
inline constexpr int kTranslationBelowLabel = 28;
// The pause after a right answer in mode 4 before the next word plays.
inline constexpr int kListenPauseMs = 150;
// Swaps that shuffle the words of mode 2.
inline constexpr int kDragShuffleSwaps = 5;

// Hints of the window's buttons (Windows-1250).
inline constexpr const char* kHintReadAll = "Czytaj wszystko";
inline constexpr const char* kHintListenStart = "Start";
inline constexpr const char* kHintListenRepeat = "Czytaj";
inline constexpr const char* kHintListenNext = "Nast\xEApny przyk\xB3" "ad";

// ---------------------------------------------------------------- modes

// 60, 61, 62, 63 for modes 1, 4, 2, 3; 0 for any other mode.
int PresentationModeKind(int mode);
// The position of the mode's flag in Modes (1, 2, 3, 4 for modes 1, 4, 2, 3);
// 0 for any other mode.
int ModeFlagPosition(int mode);
// Whether Modes offers the mode: "T" at its flag position.
bool ModeOffered(std::string_view modes, int mode);
// The tabs from the left, by mode.
inline constexpr std::array<int, 4> kTabModes = {1, 4, 2, 3};

// Where the white underline goes under a tab: left + 3 for the first tab
// (mode 1), + 5 for the others; top + height - 3; width - 8. The underline
// keeps its own height (Height 0 here).
struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
TRect TabUnderline(const TRect& tab, int mode);

// The width in pixels that a piece of text (bytes) takes, as the window
// measures it.
using TTextWidth = std::function<int(std::string_view text)>;

// The lines of a text, none wider than `maxWidth` pixels: the text itself, on
// one line, when it fits; otherwise it breaks at blanks, each line taking as
// many words as fit, without the blanks where it breaks. A word wider than
// maxWidth on its own breaks inside, each piece as long as fits (one
// character at least).
std::vector<std::string> WrapToWidth(std::string_view text, int maxWidth, const TTextWidth& width);

// Where the Polish meaning, a block `width` by `height` pixels (wrapped to
// the window's width, WrapToWidth), shows for the word standing at
// (wordLeft, wordTop) on its plate: at the word's left and
// kTranslationBelowLabel below its top, kept whole on the window. It moves
// left as far as it must to end on the window; when it would reach below
// the window it stands above the word's plate instead, as far from it as it
// stands below, so that it hides neither the word nor its plate. (Only a
// block taller than the room on either side of the word, some 16 lines of
// the window's width, would start at the window's top and cover the word.)
TRect TranslationPlace(int wordLeft, int wordTop, int width, int height);

// Round(correct / (errors + items) x 100), halves to the even neighbour; 0
// when errors + items is 0 or less.
int ScorePercent(int correctCount, int errorCount, int itemCount);

// ---------------------------------------------------------------- the file

struct TPresentationItem {
  std::string Key;
  int X = 0, Y = 0;
  int AreaLeft = 0, AreaTop = 0, AreaWidth = 0, AreaHeight = 0;
  // From the presentation word of the same key; empty when there is none.
  std::string Wave, Text, Translation;

  // A point in picture pixels, the area's edges included.
  bool AreaContains(int x, int y) const {
    return x >= AreaLeft && x <= AreaLeft + AreaWidth && y >= AreaTop && y <= AreaTop + AreaHeight;
  }
};

struct TPresentationFile {
  std::string PictureFile;
  bool HoverTranslation = false;  // line 2
  bool ShowWords = false;         // line 3
  bool UseAreas = false;          // line 4
  bool UseMarkers = false;        // line 5
  std::vector<TPresentationItem> Items;  // at most kMaxPresentationItems
};

// Reads a presentation file's bytes; lines that cannot be read are reported
// (ReportBadLine) under the file name given. A file shorter than its header
// gives the header lines it has and no items.
TPresentationFile ParsePresentationFile(std::string_view bytes, const std::string& file);

// Program paths.
std::string PresentationFilePath(std::string_view programDir, std::string_view name);
std::string PresentationPicturePath(std::string_view programDir, std::string_view pictureFile);
std::string PresentationBackgroundPath(std::string_view dataDir);   // "Gfx_prez\Prez_tlo.bmp"
std::string PresentationMarkerPath(std::string_view dataDir);       // "but_prez\ZnakZap.bmp"
std::string PresentationPanelPath(std::string_view dataDir, bool wide);  // Prez_pan(2).bmp

// The presentation word with the key (the last one of that key), or nullptr.
using PresentationWordLookup = std::function<const TPresentationWord*(std::string_view key)>;

// "W pliku SbAll nie odnaleziono danego wavea =" + wave: told for an item
// whose word was not found.
std::string MissingPresentationWordMessage(std::string_view wave);

// ---------------------------------------------------------------- the window's model

// What the window does after an event, in this order.
struct TPresentationAction {
  enum class Kind {
    PlayWord,        // Text: the recording's name (PlayWord of the media form)
    PlayFeedback,    // Text: kFeedbackOk or kFeedbackNo
    Pause,           // Value: milliseconds the program sleeps
    ShowSummary,     // Summary: shown modally in TForm25
    PlaceTypingBox,  // Value: item; the box is emptied, placed (View), shown and focused
    ClearTypingBox,  // the box is emptied
  };
  Kind What = Kind::PlayWord;
  std::string Text;
  int Value = 0;
  TSummaryValues Summary;
};
using TPresentationActions = std::vector<TPresentationAction>;

// How one item is shown: its word label wyr_k and its marker img_k.
struct TItemView {
  bool LabelVisible = false;
  int LabelLeft = 0, LabelTop = 0;  // where the word stands
  bool LabelOnPlate = false;    // the label spans the word's plate (mode 1)
  bool LabelDraggable = false;  // mode 2, with the hand cursor
  bool LabelOpaque = false;     // else transparent
  bool LabelBlue = false;       // being read aloud, else black
  bool MarkerVisible = false;
  int MarkerLeft = 0, MarkerTop = 0;
  bool MarkerHandCursor = false;  // else the arrow
};

struct TPresentationView {
  std::array<TItemView, kMaxPresentationItems + 1> Items;  // 1..ItemCount
  bool TranslationVisible = false;  // lbl_Tlumacz, in front of everything
  std::string Translation;          // as shown: wrapped lines separated by "\n"
  int TranslationLeft = 0, TranslationTop = 0;  // whole on the window (TranslationPlace)
  bool PanelVisible = false;        // img_Panel
  std::string PanelPicture;         // empty: no picture
  int PanelLeft = 0;
  bool TypingBoxVisible = false;    // Edit1
  int TypingBoxLeft = 0, TypingBoxTop = 0;
  bool ReadAllVisible = false;      // btn_prez_All
  bool ListenStartVisible = false;  // Sluch_start
  bool ListenRepeatVisible = false; // Sluch_powtorz
  bool ListenNextVisible = false;   // Sluch_Nast
  bool DoubleBuffered = true;       // off while mode 2 runs
};

// Where the results go: Record runs UpdateStatRecord(percent,
// CurrentExerciseKey, kind, 0, done); Save runs SaveStatFile.
struct TPresentationResultSink {
  std::function<void(int percent, int kind, bool done)> Record;
  std::function<void()> Save;
};

class TPicturePresentation {
 public:
  TPicturePresentation();

  // ---- set by the window
  TPresentationResultSink Results;
  // Width in pixels of a word label showing the text; none: every label is
  // narrow.
  std::function<int(std::string_view text)> LabelWidth;
  // Size in pixels (Width, Height) of the meaning's label lbl_Tlumacz showing
  // the text (its lines separated by "\n"); none: the meaning is placed as a
  // point, on one line.
  std::function<TRect(std::string_view translation)> TranslationSize;
  // Size of the marker picture.
  int MarkerWidth = 16, MarkerHeight = 16;
  // The source of the random orders (the program's own by default).
  RandomSource* Random = nullptr;

  // ---- opening (the chooser, in this order)
  // Remembers the name and the Modes of the last list entry of that name
  // (empty Modes when there is none).
  void SelectPresentation(std::string_view name, std::span<const TPresentationEntry> list);
  // Reads the presentation file ProgramDir + "Prezentacje_prez\" + name
  // (DataDir := ProgramDir) and
  // fills the items' words; each item without a word is told
  // (MissingPresentationWordMessage). False, with no items, when the file is
  // missing or cannot be read (the user is told): the window is not shown.
  bool LoadPresentation(std::string_view programDir, std::string_view name,
                        const PresentationWordLookup& words);
  // The same from a file already read.
  void SetPresentation(TPresentationFile file, const PresentationWordLookup& words);
  // Hides what the mode showed (0: everything); the word labels are always
  // hidden and no longer draggable.
  void ResetPresentationMode(int mode);
  // Starts a mode from fresh counters; mode 1 counts at once as a complete
  // attempt without errors.
  TPresentationActions StartPresentationMode(int mode);
  // All four steps; false when the file could not be loaded.
  bool Open(std::string_view name, std::span<const TPresentationEntry> list,
            std::string_view programDir, const PresentationWordLookup& words,
            TPresentationActions* actions = nullptr);

  // ---- tabs
  bool TabVisible(int mode) const { return ModeOffered(Modes, mode); }
  // A click on a mode's tab: the left mode's result is stored, the mode reset
  // and the tab's mode started. Nothing for a tab that is not offered.
  TPresentationActions ChangeMode(int mode);

  // ---- mode 1, show and read
  // Pointer over word label k: the Polish meaning shows under it when the
  // file asks for it, on more lines when it is wider than the window
  // (WrapToWidth, TranslationPlace); over the picture or the background it
  // hides.
  void PointerOverLabel(int item);
  void PointerOverPicture();
  TPresentationActions LabelClicked(int item);
  TPresentationActions ReadAllClicked();
  // The player reports the end of a playback; only a successful end moves the
  // read-all chain on.
  TPresentationActions PlaybackEnded(bool success);
  void BackgroundClicked();
  // Stops the read-all chain; every label black again.
  void StopReadAll();

  // ---- clicks that answer (modes 1, 3, 4)
  // A mouse press on the picture, in picture pixels.
  TPresentationActions PicturePressed(int x, int y);
  TPresentationActions MarkerClicked(int item);

  // ---- mode 2, drag and match
  // The label may be dragged: true when the drag starts.
  bool BeginDrag(int item);
  // The drop point in window pixels. The window moves the dragged label
  // with its centre on the pointer while the drag lasts; every place takes
  // the drop.
  TPresentationActions EndDrag(int x, int y);

  // ---- mode 3, type in
  TPresentationActions TabPressed();
  // Any key pressed in the typing box.
  void KeyPressedInBox();
  // Enter: the box's text is judged, only while the box is shown and the mode
  // is not complete (otherwise nothing happens).
  TPresentationActions EnterPressed(std::string_view typed);

  // ---- mode 4, listen and point
  TPresentationActions ListenStartClicked();
  TPresentationActions ListenRepeatClicked();
  TPresentationActions ListenNextClicked();

  // ---- closing (lbl_exit)
  // Stops the read-all chain. True when the summary is to be shown first
  // (the mode was started, is not mode 1 and not every answer was right);
  // then *summary holds its values.
  bool BeginClose(TSummaryValues* summary);
  // After BeginClose: summaryTag is the summary window's Tag when it was
  // shown. False when the window stays open (the summary was left with Tag
  // 0) and nothing is stored; else the mode's result is stored and the
  // window closes.
  bool FinishClose(bool summaryShown, int summaryTag);

  // Stores the current mode's result when the learner worked in it, then
  // saves the results table in every case.
  void SavePresentationResult();
  int ScorePercent() const;
  TSummaryValues Summary() const;

  // ---- state
  std::string DataDir;  // of the pictures and sounds: the program directory
  std::string Name;   // the selected presentation
  std::string Modes;  // its mode flags
  TPresentationFile File;  // as read, header and items with their words
  std::vector<TPresentationItem> Items;  // 0-based; shuffled in mode 2
  int ItemCount = 0;
  const TPresentationItem& Item(int k) const { return Items[k - 1]; }

  int CurrentMode = 0;
  int CorrectCount = 0, ErrorCount = 0, MatchedCount = 0;
  bool Started = false, Completed = false, Finished = false;
  int DraggedIndex = 0;
  int PanelLeft = 0, PanelTop = 0;
  std::array<bool, kMaxPresentationItems + 1> ItemDone{};   // 1..ItemCount
  std::array<int, kMaxPresentationItems + 1> ListenOrder{};  // 1..ItemCount
  int ListenPos = 1;
  bool Listening = false;
  int ReadPos = 0;
  bool ReadAll = false;
  int TypingItem = 0;  // the item the typing box stands at; 0 when hidden

  TPresentationView View;

 private:
  int Kind() const { return PresentationModeKind(CurrentMode); }
  void PlaceLabelOnPicture(int k);
  void PlaceMarker(int k);
  void PlaceLabelInPanel(int k);
  void ShuffleForDragging();
  int NextUnsolvedAfter(int after) const;  // 0 when every one is solved
  void MoveTypingBox(int after, TPresentationActions& actions);
  void PlaceTypingBox(int k, TPresentationActions& actions);
  void PlayListenWord(TPresentationActions& actions) const;
  void ListenAnswer(int item, TPresentationActions& actions);
  RandomSource& Rng() const;
};

}  // namespace zv
