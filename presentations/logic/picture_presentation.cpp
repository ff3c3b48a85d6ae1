/*
 * Runs a picture exercise in four modes: showing and reading out the words, dragging them to their
 * places, typing them, and finding the word heard. The presentation file is parsed into File, its
 * words are looked up, and Items becomes the working copy. StartPresentationMode zeroes the
 * counters and sets up View; the event methods then change View and the counters and hand sounds,
 * pauses and summaries back to the caller as an ordered list of actions. A mode change saves the
 * result first, then undoes the old mode, then starts the new one.
 */
#include "presentations/logic/picture_presentation.h"

#include <algorithm>
#include <utility>

#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "platform/random_source.h"
#include "core/logic/rounding.h"
#include "presentations/logic/window_area.h"

namespace zv {

// ---------------------------------------------------------------- modes

int PresentationModeKind(int mode) {
  // Kinds follow the flag order and not the mode numbers: modes 1, 4, 2 and 3 give 60, 61, 62 and
  // 63, and any other number gives 0.
  const int position = ModeFlagPosition(mode);
  return position == 0 ? 0 : 59 + position;
}

int ModeFlagPosition(int mode) {
  switch (mode) {
    case 1: return 1;
    case 4: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return 0;
  }
}

// "TFTF" offers modes 1 and 2, whose flags stand at positions 1 and 3. A string too short to reach
// a mode's position does not offer it, so an empty one offers nothing.
bool ModeOffered(std::string_view modes, int mode) {
  const int position = ModeFlagPosition(mode);
  return position > 0 && static_cast<int>(modes.size()) >= position && modes[position - 1] == 'T';
}

TRect TabUnderline(const TRect& tab, int mode) {
  return {tab.Left + (mode == 1 ? 3 : 5), tab.Top + tab.Height - 3, tab.Width - 8, 0};
}

// Breaks the text greedily at blanks: a line takes words while the stretch from its first to its
// last word fits, blanks between them included; blanks at a break are dropped. The result has at
// least one line, which PointerOverLabel relies on.
std::vector<std::string> WrapToWidth(std::string_view text, int maxWidth, const TTextWidth& width) {
  if (width(text) <= maxWidth) return {std::string(text)};
  const auto wordEnd = [&](size_t from) {
    const size_t end = text.find(' ', from);
    return end == std::string_view::npos ? text.size() : end;
  };
  const auto nextWord = [&](size_t from) {
    const size_t start = text.find_first_not_of(' ', from);
    return start == std::string_view::npos ? text.size() : start;
  };
  const auto fits = [&](size_t from, size_t to) { return width(text.substr(from, to - from)) <= maxWidth; };
  std::vector<std::string> lines;
  for (size_t start = nextWord(0); start < text.size(); start = nextWord(start)) {
    size_t end = wordEnd(start);
    if (!fits(start, end)) {
      // A word that no line holds: as much of it as fits, the rest on the
      // next line.
      size_t cut = start + 1;
      while (cut + 1 < end && fits(start, cut + 1)) ++cut;
      // cut is at least one character past start, even when that character alone is too wide, so
      // the loop moves on and ends. The rest of the word starts the next line and may be followed
      // by further words.
      lines.emplace_back(text.substr(start, cut - start));
      start = cut;
      continue;
    }
    for (size_t next = nextWord(end); next < text.size(); next = nextWord(end)) {
      const size_t nextEnd = wordEnd(next);
      if (!fits(start, nextEnd)) break;
      end = nextEnd;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  if (lines.empty()) lines.emplace_back();  // nothing but blanks
  return lines;
}

// Places the translation below the word or, when its bottom would pass the window's, above the
// word's plate, with the same gap that separates it from the plate below.
TRect TranslationPlace(int wordLeft, int wordTop, int width, int height) {
  int top = wordTop + kTranslationBelowLabel;
  if (top + height > kExerciseWindowHeight) {
    const int plateTop = wordTop + kWordPlateTop;
    const int gap = kTranslationBelowLabel - (kWordPlateTop + kWordPlateHeight);
    top = plateTop - gap - height;
  }
  return {KeptOnWindow(wordLeft, width, kExerciseWindowWidth),
          KeptOnWindow(top, height, kExerciseWindowHeight), width, height};
}

// Each error widens the whole: 4 right answers of 4 items with 1 error give 4 / 5, that is 80. The
// sum is made in long long so that two large ints cannot overflow.
int ScorePercent(int correctCount, int errorCount, int itemCount) {
  return RoundedPercent(correctCount, static_cast<long long>(errorCount) + itemCount);
}

// ---------------------------------------------------------------- the file

namespace {

// The text after the first `skip` characters, trimmed.
std::string After(std::string_view line, size_t skip) {
  return skip < line.size() ? Trim(line.substr(skip)) : std::string();
}

bool SwitchedOn(std::string_view line, size_t skip) { return After(line, skip) == "1"; }

// An item line; false (with the reason) when it cannot be read.
bool ParseItemLine(std::string_view line, TPresentationItem& item, std::string& why) {
  // Fields 1 to 8 end in "="; field 9 is closed by a ninth one (an unclosed
  // last field reads as empty, as every "="-separated field does).
  if (std::count(line.begin(), line.end(), '=') < 8) {
    why = "za mało pól";
    return false;
  }
  item = TPresentationItem{};
  item.Key = Trim(FirstFieldView(line));
  // The order is that of fields 4 to 9, and the checks in on[] follow it too: index field - 4 must
  // mean the same value in both. Fields 2 and 3 are not read.
  int* numbers[] = {&item.X,        &item.Y,         &item.AreaLeft,
                    &item.AreaTop,  &item.AreaWidth, &item.AreaHeight};
  for (int field = 4; field <= 9; ++field) {
    if (!TryToInt(FieldView(line, field), *numbers[field - 4])) {
      why = "pole " + std::to_string(field) + " nie jest liczbą";
      return false;
    }
  }
  // Places and sizes are picture pixels; the window shows them from the
  // picture's top left.
  const bool on[] = {OnWindowX(item.X, kPictureLeft),        OnWindowY(item.Y, kPictureTop),
                     OnWindowX(item.AreaLeft, kPictureLeft), OnWindowY(item.AreaTop, kPictureTop),
                     SizeOnWindowX(item.AreaWidth),          SizeOnWindowY(item.AreaHeight)};
  for (int field = 4; field <= 9; ++field) {
    if (!on[field - 4]) {
      why = "pole " + std::to_string(field) + ": " + OffWindowText(*numbers[field - 4]);
      return false;
    }
  }
  // What stands at the word's place: its label on the plate and the typing
  // box (the marker is smaller than the box), below the tab strip.
  const int left = kPictureLeft + item.X, top = kPictureTop + item.Y;
  // The span covers the plate and the typing box together: min with 0 and max with the box's size
  // keep it right whichever of the two reaches further.
  const int fromX = left + std::min(kWordPlateLeft, 0);
  const int toX = left + std::max(kWordPlateLeft + kWordPlateWidth, kTypingBoxWidth);
  const int fromY = top + std::min(kWordPlateTop, 0);
  const int toY = top + std::max(kWordPlateTop + kWordPlateHeight, kTypingBoxHeight);
  const char* const thing = "napis słowa i pole do wpisywania";
  if (!SpanOnWindowX(fromX, toX)) {
    why = "pole 4: " + PutsOffWindowText(item.X, thing, fromX < 0 ? fromX : toX);
    return false;
  }
  // The upper limit is the bottom edge of the tab strip and not the window's top; touching that
  // edge exactly is allowed.
  const bool underTabs = fromY < kTabStripTop + kTabStripHeight;
  if (underTabs || !SpanOnWindowY(fromY, toY)) {
    why = "pole 5: " + PutsOffWindowText(item.Y, thing, underTabs ? fromY : toY);
    return false;
  }
  return true;
}

TPresentationAction Action(TPresentationAction::Kind what, std::string text = {}, int value = 0) {
  TPresentationAction a;
  a.What = what;
  a.Text = std::move(text);
  a.Value = value;
  return a;
}
TPresentationAction PlayWordAction(const std::string& wave) {
  return Action(TPresentationAction::Kind::PlayWord, wave);
}
TPresentationAction FeedbackAction(const char* name) {
  return Action(TPresentationAction::Kind::PlayFeedback, name);
}
TPresentationAction PauseAction(int ms) { return Action(TPresentationAction::Kind::Pause, {}, ms); }
TPresentationAction PlaceBoxAction(int item) {
  return Action(TPresentationAction::Kind::PlaceTypingBox, {}, item);
}
TPresentationAction ClearBoxAction() { return Action(TPresentationAction::Kind::ClearTypingBox); }
TPresentationAction SummaryAction(TSummaryValues summary) {
  TPresentationAction a = Action(TPresentationAction::Kind::ShowSummary);
  a.Summary = std::move(summary);
  return a;
}

std::string Join(std::string_view dir, std::string_view rest) {
  std::string path(dir);
  path += rest;
  return path;
}

}  // namespace

// Reads a fixed header, then items up to the item limit. A bad item line is reported and skipped,
// so one mistake does not lose the rest; bytes that end within the header give what was read so
// far and no items.
TPresentationFile ParsePresentationFile(std::string_view bytes, const std::string& file) {
  TPresentationFile result;
  LineCursor lines(bytes);
  std::string_view line;
  int number = 0;
  // The seven header lines; a short file leaves the rest off.
  static constexpr size_t kSkip[] = {8, 12, 11, 10, 10, 10, 10};
  for (size_t skip : kSkip) {
    if (!lines.Next(line)) return result;
    ++number;
    switch (number) {
      case 1: result.PictureFile = After(line, skip); break;
      case 2: result.HoverTranslation = SwitchedOn(line, skip); break;
      case 3: result.ShowWords = SwitchedOn(line, skip); break;
      case 4: result.UseAreas = SwitchedOn(line, skip); break;
      case 5: result.UseMarkers = SwitchedOn(line, skip); break;
      default: break;  // lines 6 and 7 are not used
    }
  }
  // The limit is tested before Next, so a full list leaves further lines unread. Blank and refused
  // lines take no place in the list, but number counts them, which keeps reported line numbers
  // true to the file.
  while (static_cast<int>(result.Items.size()) < kMaxPresentationItems && lines.Next(line)) {
    ++number;
    if (TrimView(line).empty()) continue;
    TPresentationItem item;
    std::string why;
    if (!ParseItemLine(line, item, why)) {
      ReportBadLine(file, number, why);
      continue;
    }
    result.Items.push_back(std::move(item));
  }
  return result;
}

std::string PresentationFilePath(std::string_view programDir, std::string_view name) {
  return Join(programDir, "Prezentacje_prez\\") + std::string(name);
}

std::string PresentationPicturePath(std::string_view programDir, std::string_view pictureFile) {
  return Join(programDir, "prezentacje_prez\\") + std::string(pictureFile);
}

std::string PresentationBackgroundPath(std::string_view dataDir) {
  return Join(dataDir, "Gfx_prez\\Prez_tlo.bmp");
}

std::string PresentationMarkerPath(std::string_view dataDir) {
  return Join(dataDir, "but_prez\\ZnakZap.bmp");
}

std::string PresentationPanelPath(std::string_view dataDir, bool wide) {
  return Join(dataDir, wide ? "Gfx_prez\\Prez_pan2.bmp" : "Gfx_prez\\Prez_pan.bmp");
}

std::string MissingPresentationWordMessage(std::string_view wave) {
  return "W pliku SbAll nie odnaleziono danego wavea =" + std::string(wave);
}

// ---------------------------------------------------------------- the model

TPicturePresentation::TPicturePresentation() = default;

RandomSource& TPicturePresentation::Rng() const { return Random ? *Random : zv::Random(); }

void TPicturePresentation::SelectPresentation(std::string_view name,
                                              std::span<const TPresentationEntry> list) {
  Name = std::string(name);
  Modes.clear();
  for (const TPresentationEntry& entry : list)
    if (entry.Name == name) Modes = entry.Modes;
}

// A failure still goes through SetPresentation with an empty file, so no items of the presentation
// open before remain. DataDir is set first because mode 2 builds the panel picture's path from it.
bool TPicturePresentation::LoadPresentation(std::string_view programDir, std::string_view name,
                                            const PresentationWordLookup& words) {
  DataDir = std::string(programDir);
  const std::string path = PresentationFilePath(programDir, name);
  std::string bytes;
  switch (ReadDataFile(path, bytes)) {
    case ReadResult::Read: break;
    case ReadResult::Missing:
      TellUser("Nie ma pliku prezentacji: " + DisplayPath(path) + ". Prezentacji nie można otworzyć.");
      [[fallthrough]];
    case ReadResult::Unreadable:  // told by ReadDataFile
      SetPresentation(TPresentationFile{}, words);
      return false;
  }
  SetPresentation(ParsePresentationFile(bytes, path), words);
  return true;
}

// words may be an empty function or return null for a key; the item then stays, with empty texts.
// Items is copied after the texts are filled in, and File.Items remains as the unshuffled order.
void TPicturePresentation::SetPresentation(TPresentationFile file, const PresentationWordLookup& words) {
  File = std::move(file);
  for (TPresentationItem& item : File.Items) {
    item.Wave.clear();
    item.Text.clear();
    item.Translation.clear();
    if (const TPresentationWord* word = words ? words(item.Key) : nullptr) {
      item.Wave = word->Wave;
      item.Text = word->Text;
      item.Translation = word->Translation;
    }
  }
  for (const TPresentationItem& item : File.Items)
    if (TrimView(item.Text).empty()) TellUser(MissingPresentationWordMessage(item.Wave));
  Items = File.Items;
  ItemCount = static_cast<int>(Items.size());
}

// What is on view is cleared before the load, and mode 1 starts only once the load has succeeded.
// On failure the caller's actions are left as they were.
bool TPicturePresentation::Open(std::string_view name, std::span<const TPresentationEntry> list,
                                std::string_view programDir, const PresentationWordLookup& words,
                                TPresentationActions* actions) {
  SelectPresentation(name, list);
  ResetPresentationMode(0);
  if (!LoadPresentation(programDir, name, words)) return false;
  TPresentationActions started = StartPresentationMode(1);
  if (actions) *actions = std::move(started);
  return true;
}

// ReadAll must go false here, since the word now playing may still end and call PlaybackEnded,
// which would otherwise start the next one.
void TPicturePresentation::StopReadAll() {
  ReadAll = false;
  for (TItemView& v : View.Items) v.LabelBlue = false;
}

// Undoes what a mode put on the window: mode is the one being left, and 0 clears everything for a
// newly opened presentation. Labels are hidden whatever the value, the rest by case.
void TPicturePresentation::ResetPresentationMode(int mode) {
  for (TItemView& v : View.Items) {
    v.LabelVisible = false;
    v.LabelDraggable = false;
    v.LabelOnPlate = false;
  }
  auto hideMarkers = [this] {
    for (TItemView& v : View.Items) {
      v.MarkerVisible = false;
      v.MarkerHandCursor = false;
    }
  };
  auto hideTypingBox = [this] {
    View.TypingBoxVisible = false;
    TypingItem = 0;
  };
  auto hideListenButtons = [this] {
    View.ListenStartVisible = View.ListenRepeatVisible = View.ListenNextVisible = false;
  };
  switch (mode) {
    case 0:
      StopReadAll();
      hideMarkers();
      View.TranslationVisible = false;
      View.PanelVisible = false;
      hideTypingBox();
      View.ReadAllVisible = false;
      hideListenButtons();
      break;
    case 1:
      View.TranslationVisible = false;
      View.ReadAllVisible = false;
      StopReadAll();
      break;
    case 2:
      hideMarkers();
      for (TItemView& v : View.Items) v.LabelOpaque = false;
      View.PanelVisible = false;
      View.PanelPicture.clear();
      // The shuffled words go back to their places as the file gives them.
      Items = File.Items;
      break;
    case 3:
      hideMarkers();
      hideTypingBox();
      break;
    case 4:
      hideMarkers();
      hideListenButtons();
      break;
    default: break;
  }
}

void TPicturePresentation::PlaceLabelOnPicture(int k) {
  TItemView& v = View.Items[k];
  v.LabelLeft = kPictureLeft + Item(k).X;
  v.LabelTop = kPictureTop + Item(k).Y;
}

void TPicturePresentation::PlaceMarker(int k) {
  TItemView& v = View.Items[k];
  v.MarkerLeft = kPictureLeft + Item(k).X;
  v.MarkerTop = kPictureTop + Item(k).Y;
  v.MarkerVisible = true;
}

void TPicturePresentation::PlaceLabelInPanel(int k) {
  TItemView& v = View.Items[k];
  v.LabelLeft = PanelLeft;
  v.LabelTop = PanelTop + kPanelLabelStep * (k - 1);
}

// Mixes which word belongs to which slot, so the panel, laid out in slot order, does not follow
// the file. Text, place and area move together, which keeps each word with its own target; wave
// and translation stay behind, as mode 2 uses neither. With fewer than two items b could never
// differ from a and the inner loop would not end.
void TPicturePresentation::ShuffleForDragging() {
  if (ItemCount < 2) return;
  for (int swap = 0; swap < kDragShuffleSwaps; ++swap) {
    const int a = Rng().Next(ItemCount);
    int b = Rng().Next(ItemCount);
    while (b == a) b = Rng().Next(ItemCount);
    TPresentationItem& x = Items[a];
    TPresentationItem& y = Items[b];
    std::swap(x.Text, y.Text);
    std::swap(x.X, y.X);
    std::swap(x.Y, y.Y);
    std::swap(x.AreaLeft, y.AreaLeft);
    std::swap(x.AreaTop, y.AreaTop);
    std::swap(x.AreaWidth, y.AreaWidth);
    std::swap(x.AreaHeight, y.AreaHeight);
  }
}

TPresentationActions TPicturePresentation::StartPresentationMode(int mode) {
  TPresentationActions actions;
  CorrectCount = ErrorCount = MatchedCount = 0;
  Started = Completed = Finished = false;
  Listening = false;
  ListenPos = 1;
  DraggedIndex = 0;
  CurrentMode = mode;
  View.DoubleBuffered = mode != 2;
  switch (mode) {
    case 1:
      // Looking at the words counts as done at once: ItemCount right answers and no errors score
      // 100 when there are items.
      CorrectCount = ItemCount;
      Started = Completed = true;
      if (File.ShowWords) {
        for (int k = 1; k <= ItemCount; ++k) {
          PlaceLabelOnPicture(k);
          View.Items[k].LabelOpaque = false;
          View.Items[k].LabelOnPlate = true;
          View.Items[k].LabelVisible = true;
        }
      }
      View.TranslationVisible = false;
      View.ReadAllVisible = true;
      break;
    case 2: {
      ShuffleForDragging();
      bool wide = false;
      for (int k = 1; k <= ItemCount; ++k) {
        TItemView& v = View.Items[k];
        v.LabelDraggable = true;
        v.LabelOpaque = false;
        if (File.UseMarkers) {
          PlaceMarker(k);
          v.MarkerHandCursor = false;
        }
        // One label over the limit is enough to choose the wide panel for all; without a
        // LabelWidth function the narrow one is used. The labels wait for a second loop because
        // PanelLeft depends on the whole list.
        if (LabelWidth && LabelWidth(Item(k).Text) > kWideLabelWidth) wide = true;
      }
      PanelLeft = wide ? kWidePanelLabelsLeft : kPanelLabelsLeft;
      PanelTop = kPanelLabelsTop;
      View.PanelPicture = PresentationPanelPath(DataDir, wide);
      View.PanelLeft = wide ? kWidePanelPictureLeft : kPanelPictureLeft;
      for (int k = 1; k <= ItemCount; ++k) {
        PlaceLabelInPanel(k);
        View.Items[k].LabelVisible = true;
      }
      View.PanelVisible = true;
      break;
    }
    case 3:
    case 4:
      for (int k = 1; k <= ItemCount; ++k) {
        PlaceLabelOnPicture(k);
        View.Items[k].LabelVisible = false;
        PlaceMarker(k);
        View.Items[k].MarkerHandCursor = true;
      }
      // Cleared before MoveTypingBox looks for the first unsolved item. Mode 3 indexes ItemDone by
      // item, mode 4 by place in ListenOrder.
      ItemDone.fill(false);
      if (mode == 3) MoveTypingBox(0, actions);
      else View.ListenStartVisible = true;
      break;
    default: break;
  }
  return actions;
}

// Saving has to precede the start, which zeroes the counters, and the reset needs CurrentMode
// while it still names the old mode.
TPresentationActions TPicturePresentation::ChangeMode(int mode) {
  if (!TabVisible(mode)) return {};
  SavePresentationResult();
  ResetPresentationMode(CurrentMode);
  return StartPresentationMode(mode);
}

// ---- mode 1

void TPicturePresentation::PointerOverLabel(int item) {
  if (CurrentMode != 1 || !File.HoverTranslation || item < 1 || item > ItemCount) return;
  const std::string& meaning = Item(item).Translation;
  View.Translation = meaning;
  TRect size;
  if (TranslationSize) {
    // A meaning wider than the window goes onto more lines, each as wide as
    // the label showing it alone.
    const auto lineWidth = [this](std::string_view line) { return TranslationSize(line).Width; };
    const std::vector<std::string> lines = WrapToWidth(meaning, kExerciseWindowWidth, lineWidth);
    View.Translation = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) View.Translation += "\n" + lines[i];
    size = TranslationSize(View.Translation);
  }
  const TRect place = TranslationPlace(View.Items[item].LabelLeft, View.Items[item].LabelTop,
                                       size.Width, size.Height);
  View.TranslationLeft = place.Left;
  View.TranslationTop = place.Top;
  View.TranslationVisible = true;
}

void TPicturePresentation::PointerOverPicture() { View.TranslationVisible = false; }

void TPicturePresentation::BackgroundClicked() { StopReadAll(); }

TPresentationActions TPicturePresentation::LabelClicked(int item) {
  if (CurrentMode != 1 || item < 1 || item > ItemCount) return {};
  StopReadAll();
  return {PlayWordAction(Item(item).Wave)};
}

// Plays only item 1; PlaybackEnded brings each next word. StopReadAll first takes the blue off a
// label left by a run already going.
TPresentationActions TPicturePresentation::ReadAllClicked() {
  if (CurrentMode != 1 || ItemCount < 1) return {};
  StopReadAll();
  ReadPos = 1;
  ReadAll = true;
  View.Items[1].LabelBlue = true;
  return {PlayWordAction(Item(1).Wave)};
}

// Moves the reading on by one word: the blue passes from label ReadPos - 1 to label ReadPos, and
// after the last item the run ends. A word played by a single click has ReadAll false, so nothing
// follows it.
TPresentationActions TPicturePresentation::PlaybackEnded(bool success) {
  if (!success || !ReadAll) return {};
  ++ReadPos;
  if (ReadPos > ItemCount) {
    ReadAll = false;
    View.Items[ItemCount].LabelBlue = false;
    return {};
  }
  View.Items[ReadPos - 1].LabelBlue = false;
  View.Items[ReadPos].LabelBlue = true;
  return {PlayWordAction(Item(ReadPos).Wave)};
}

// ---- clicks that answer

TPresentationActions TPicturePresentation::PicturePressed(int x, int y) {
  // x and y are pixels of the picture itself, while EndDrag gets window pixels and subtracts the
  // picture's corner. Where areas overlap, the item with the lowest number wins.
  auto itemAt = [&]() {
    for (int k = 1; k <= ItemCount; ++k)
      if (Item(k).AreaContains(x, y)) return k;
    return 0;
  };
  TPresentationActions actions;
  if (CurrentMode == 1) {
    StopReadAll();
    if (!File.UseAreas) return actions;
    if (const int k = itemAt()) actions.push_back(PlayWordAction(Item(k).Wave));
  } else if (CurrentMode == 4) {
    if (const int k = itemAt()) ListenAnswer(k, actions);
  }
  return actions;
}

// In mode 3 a click moves the typing box, in mode 4 it is an answer. Typing sets Completed and not
// Finished, so after the last word it is ItemDone that keeps the box from coming back.
TPresentationActions TPicturePresentation::MarkerClicked(int item) {
  TPresentationActions actions;
  if (item < 1 || item > ItemCount || Finished) return actions;
  if (CurrentMode == 3) {
    if (!ItemDone[item]) PlaceTypingBox(item, actions);
  } else if (CurrentMode == 4) {
    ListenAnswer(item, actions);
  }
  return actions;
}

// ---- mode 2

bool TPicturePresentation::BeginDrag(int item) {
  if (CurrentMode != 2 || Finished || item < 1 || item > ItemCount) return false;
  // A label dropped in its place is no longer draggable, so it cannot be counted twice.
  if (!View.Items[item].LabelDraggable) return false;
  Started = true;
  DraggedIndex = item;
  View.Items[item].LabelOpaque = true;
  return true;
}

TPresentationActions TPicturePresentation::EndDrag(int x, int y) {
  TPresentationActions actions;
  const int k = DraggedIndex;
  if (CurrentMode != 2 || Finished || k < 1 || k > ItemCount) return actions;
  DraggedIndex = 0;
  const TPresentationItem& item = Item(k);
  // Either target will do when the file turns it on: the area, or the marker's rectangle with its
  // edges included. A marker 20 wide at left 100 is hit by x from 100 to 120.
  bool hit = File.UseAreas && item.AreaContains(x - kPictureLeft, y - kPictureTop);
  if (!hit && File.UseMarkers) {
    const int left = kPictureLeft + item.X, top = kPictureTop + item.Y;
    hit = x >= left && x <= left + MarkerWidth && y >= top && y <= top + MarkerHeight;
  }
  TItemView& v = View.Items[k];
  // A miss puts the label back in its panel row, still draggable, so the word can be tried again
  // at the cost of an error.
  if (!hit) {
    PlaceLabelInPanel(k);
    v.LabelOpaque = false;
    ++ErrorCount;
    actions.push_back(FeedbackAction(kFeedbackNo));
    return actions;
  }
  PlaceLabelOnPicture(k);
  v.LabelOpaque = true;
  v.LabelDraggable = false;
  v.MarkerVisible = false;
  actions.push_back(FeedbackAction(kFeedbackOk));
  ++CorrectCount;
  ++MatchedCount;
  if (MatchedCount >= ItemCount) {
    Completed = Finished = true;
    for (int j = 1; j <= ItemCount; ++j) View.Items[j].LabelDraggable = false;
    actions.push_back(SummaryAction(Summary()));
  }
  return actions;
}

// ---- mode 3

int TPicturePresentation::NextUnsolvedAfter(int after) const {
  // Goes round the items and tests the one given as after last: with 5 items and after = 4 the
  // order is 5, 1, 2, 3, 4, and after = 0 starts at item 1. With no items the loop does not run,
  // so nothing is divided by 0.
  for (int step = 1; step <= ItemCount; ++step) {
    const int k = (after + step - 1) % ItemCount + 1;
    if (!ItemDone[k]) return k;
  }
  return 0;
}

void TPicturePresentation::MoveTypingBox(int after, TPresentationActions& actions) {
  if (const int k = NextUnsolvedAfter(after)) PlaceTypingBox(k, actions);
}

void TPicturePresentation::PlaceTypingBox(int k, TPresentationActions& actions) {
  TypingItem = k;
  View.TypingBoxVisible = true;
  View.TypingBoxLeft = kPictureLeft + Item(k).X;
  View.TypingBoxTop = kPictureTop + Item(k).Y;
  actions.push_back(PlaceBoxAction(k));
}

// With one unsolved item left the search comes round to it again, so the box is placed where it
// already stands.
TPresentationActions TPicturePresentation::TabPressed() {
  TPresentationActions actions;
  if (CurrentMode == 3 && !Completed && TypingItem > 0) MoveTypingBox(TypingItem, actions);
  return actions;
}

void TPicturePresentation::KeyPressedInBox() {
  if (CurrentMode == 3) Started = true;
}

TPresentationActions TPicturePresentation::EnterPressed(std::string_view typed) {
  TPresentationActions actions;
  if (CurrentMode != 3 || Completed || !View.TypingBoxVisible || TypingItem < 1) return actions;
  // An answer given is work done, however the text came into the box.
  Started = true;
  const int k = TypingItem;
  // Blanks around the typed text are forgiven, a difference in letter case is not. A wrong word
  // leaves the box on the same item.
  if (TrimView(typed) != Item(k).Text) {
    actions.push_back(ClearBoxAction());
    actions.push_back(FeedbackAction(kFeedbackNo));
    ++ErrorCount;
    return actions;
  }
  actions.push_back(FeedbackAction(kFeedbackOk));
  ++MatchedCount;
  View.TypingBoxVisible = false;
  View.Items[k].LabelVisible = true;
  View.Items[k].MarkerVisible = false;
  // Must be set before the search below, which tests item k last and would otherwise find it
  // again.
  ItemDone[k] = true;
  ++CorrectCount;
  if (NextUnsolvedAfter(k) != 0) {
    MoveTypingBox(k, actions);
  } else {
    TypingItem = 0;
    Completed = true;
    for (int j = 1; j <= ItemCount; ++j) View.Items[j].MarkerHandCursor = false;
    actions.push_back(SummaryAction(Summary()));
  }
  return actions;
}

// ---- mode 4

void TPicturePresentation::PlayListenWord(TPresentationActions& actions) const {
  actions.push_back(PlayWordAction(Item(ListenOrder[ListenPos]).Wave));
}

// Begins a new round, also after a finished one. Started and Listening have to be set after the
// mode's start, because it clears both. The start's own actions can be dropped, as mode 4 adds
// none.
TPresentationActions TPicturePresentation::ListenStartClicked() {
  TPresentationActions actions;
  if (CurrentMode != 4 || ItemCount < 1) return actions;
  ResetPresentationMode(4);
  StartPresentationMode(4);
  Started = true;
  View.ListenStartVisible = false;
  View.ListenRepeatVisible = View.ListenNextVisible = true;
  // A random order of all items, each once.
  std::vector<int> left;
  for (int k = 1; k <= ItemCount; ++k) left.push_back(k);
  for (int pos = 1; pos <= ItemCount; ++pos) {
    // Draws from the items still left and removes the one drawn: with 1, 2, 3 left, index 1 takes
    // item 2 and leaves 1 and 3.
    const int i = Rng().Next(static_cast<int>(left.size()));
    ListenOrder[pos] = left[i];
    left.erase(left.begin() + i);
  }
  Listening = true;
  PlayListenWord(actions);
  return actions;
}

TPresentationActions TPicturePresentation::ListenRepeatClicked() {
  TPresentationActions actions;
  if (CurrentMode == 4 && Listening && !Finished) PlayListenWord(actions);
  return actions;
}

TPresentationActions TPicturePresentation::ListenNextClicked() {
  TPresentationActions actions;
  if (CurrentMode != 4 || !Listening || Finished) return actions;
  // Takes the next place not yet answered, going round past the end, and comes back to the current
  // one if no other is left. A word skipped this way is thus heard again later.
  for (int step = 1; step <= ItemCount; ++step) {
    const int pos = (ListenPos + step - 1) % ItemCount + 1;
    if (!ItemDone[pos]) {
      ListenPos = pos;
      PlayListenWord(actions);
      break;
    }
  }
  return actions;
}

// Only the word now playing can be answered; a click on any other item, one already found
// included, is an error.
void TPicturePresentation::ListenAnswer(int item, TPresentationActions& actions) {
  if (!Listening || Finished) return;
  Started = true;
  if (item != ListenOrder[ListenPos]) {
    actions.push_back(FeedbackAction(kFeedbackNo));
    ++ErrorCount;
    return;
  }
  actions.push_back(FeedbackAction(kFeedbackOk));
  ItemDone[ListenPos] = true;
  ++MatchedCount;
  ++CorrectCount;
  View.Items[item].MarkerVisible = false;
  View.Items[item].LabelVisible = true;
  if (MatchedCount < ItemCount) {
    actions.push_back(PauseAction(kListenPauseMs));
    // The current place is already marked done, so this moves on to another word. Its action goes
    // in after the pause, so the word does not run into the feedback sound.
    TPresentationActions next = ListenNextClicked();
    actions.insert(actions.end(), next.begin(), next.end());
    return;
  }
  Completed = Finished = true;
  actions.push_back(SummaryAction(Summary()));
  View.ListenStartVisible = true;
  View.ListenRepeatVisible = View.ListenNextVisible = false;
}

// ---- results and closing

int TPicturePresentation::ScorePercent() const {
  return zv::ScorePercent(CorrectCount, ErrorCount, ItemCount);
}

TSummaryValues TPicturePresentation::Summary() const {
  return MakeSummary(CorrectCount, ErrorCount, ScorePercent());
}

// A result is recorded only for a started attempt with a kind, while Save is called either way.
// Both functions are optional.
void TPicturePresentation::SavePresentationResult() {
  if (Started && Kind() != 0 && Results.Record) Results.Record(ScorePercent(), Kind(), Completed);
  if (Results.Save) Results.Save();
}

// First half of closing: decides whether the summary is to be shown. A completed exercise has
// CorrectCount equal to ItemCount and gave its summary with the last item, so it is not shown
// again. summary may be null.
bool TPicturePresentation::BeginClose(TSummaryValues* summary) {
  StopReadAll();
  const bool show = Started && CorrectCount != ItemCount && CurrentMode != 1;
  if (show && summary) *summary = Summary();
  return show;
}

// Second half, given the outcome of that summary. Tag 0 from a shown summary keeps the window open
// and saves nothing, so the attempt goes on with its counts; otherwise the result is saved and
// closing may proceed.
bool TPicturePresentation::FinishClose(bool summaryShown, int summaryTag) {
  if (summaryShown && summaryTag == 0) return false;
  SavePresentationResult();
  return true;
}

}  // namespace zv
