// What the three break windows show: the picture of a picture slot (its file
// and how it is fitted on the screen), the sentence card of a sentence slot,
// and the rules of the matching game as the learner plays it.
#pragma once

#include <array>
#include <string>

#include "lessons/logic/bonus.h"

namespace zv {

struct TBonusSlots;

// An item number the slot does not hold (below 1 or past its count) shows
// the first item.
int BonusItemInRange(int index, int count);

// --- The picture break -----------------------------------------------------------

struct TBonusPictureItem {
  std::string key;
  std::string caption;
  std::string file;  // program path of the picture
};

// The item of a picture set (kind 2 the first set, kind 3 the second) with the
// picture's file in the base directory. False when the set holds no pictures.
bool BonusPictureOf(const TBonusSlots& slots, int kind, int index, const std::string& baseDir,
                    TBonusPictureItem& item);

// The picture file of a key: characters 1-2 of the key name the folder,
// characters 3-4 the subfolder and characters 3-6 the file, a JPEG picture:
// "051234" is baseDir + "05\12\1234.jpg". A shorter key gives shorter parts.
std::string BonusPicturePath(const std::string& baseDir, const std::string& key);

struct TPictureFit {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// A picture of width x height fitted on the screen: a landscape picture wider
// than the screen less 30 pixels, or an upright (or square) one higher than
// the screen less 38 pixels, is scaled down to that; the picture is centred.
TPictureFit FitBonusPicture(int width, int height, int screenWidth, int screenHeight);

// --- The sentence card ---------------------------------------------------------

struct TSentenceCard {
  std::string sentence;
  std::string translation;
  std::string note;
  std::string sound;  // program path of the sentence's recording; empty without one
};
// The card of the sentence table shown for the item (the first for an item
// out of range). False when the table is empty.
bool SentenceCardOf(const TBonusSlots& slots, int index, const std::string& baseDir, TSentenceCard& card);

// --- The matching game ------------------------------------------------------------

// The state of a game on the screen: the meanings as the right column shows
// them now, the row chosen on each side (0 none), the row flashed after the
// last move and whether the game is still open (not all rows right yet).
struct TMatchingPlay {
  std::array<std::string, kMatchPairs + 1> Right;
  int SelectedLeft = 0;
  int SelectedRight = 0;
  int FlashedRow = 0;
  bool Open = true;
};

// A new game: the right column as picked, nothing chosen, open.
TMatchingPlay StartMatchingPlay(const TMatchingGame& game);

// What a click did.
enum class TMatchMove {
  Nothing,   // a click the game ignores
  Chosen,    // a label is chosen (underlined); the one chosen before on that side is not
  Swapped,   // two meanings changed rows, nothing flashes
  Moved,     // a meaning moved into the chosen word's row, which flashes (FlashedRow)
  PlayWord,  // the game is over: the word's recording plays
};

// A click on the word of row `row` (1..10).
TMatchMove ClickMatchWord(TMatchingPlay& play, int row);
// A click on the meaning in row `row` (1..10); only while the game is open.
TMatchMove ClickMatchMeaning(TMatchingPlay& play, int row);

struct TMatchCheck {
  std::array<bool, kMatchPairs + 1> rowRight{};
  int right = 0;
  std::string result;  // "70 %"
  bool finished = false;
};
// The check: the rows whose meaning is the word's own are right; all ten
// right finish the game.
TMatchCheck CheckMatching(TMatchingPlay& play, const TMatchingGame& game);

}  // namespace zv
