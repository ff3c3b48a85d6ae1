/*
 * Turns the number of a due bonus item into what a break window draws, and plays the matching
 * game. The picture and sentence functions look the item up in TBonusSlots and fill the caller's
 * struct, which stays untouched when they return false. The game runs on the TMatchingPlay from
 * StartMatchingPlay: clicks rearrange its right column until CheckMatching finds every row right
 * and closes it. Rows and items count from 1.
 */
#include "lessons/logic/bonus_breaks.h"

#include <cmath>
#include <utility>

#include "core/logic/bonus_slots.h"

namespace zv {

namespace {

// Characters from..from+count-1 (1-based) of the text, as far as it goes.
std::string Chars(const std::string& text, size_t from, size_t count) {
  // Without this test a start of 0 would wrap around in from - 1, and one far past the end would
  // make substr throw.
  if (from < 1 || from > text.size()) return {};
  return text.substr(from - 1, count);
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int BonusItemInRange(int index, int count) { return index < 1 || index > count ? 1 : index; }

// --- The picture break -----------------------------------------------------------

std::string BonusPicturePath(const std::string& baseDir, const std::string& key) {
  return baseDir + Chars(key, 1, 2) + "\\" + Chars(key, 3, 2) + "\\" + Chars(key, 3, 4) + ".jpg";
}

bool BonusPictureOf(const TBonusSlots& slots, int kind, int index, const std::string& baseDir,
                    TBonusPictureItem& item) {
  const bool first = kind == kBonusPictures1;
  if (!first && kind != kBonusPictures2) return false;
  const int count = first ? slots.BonusPictures1Count : slots.BonusPictures2Count;
  // Must come before the lookup: BonusItemInRange falls back to item 1, which an empty set does
  // not have.
  if (count < 1) return false;
  const size_t at = static_cast<size_t>(BonusItemInRange(index, count));
  item.key = (first ? slots.BonusPictures1Key : slots.BonusPictures2Key)[at];
  item.caption = (first ? slots.BonusPictures1Caption : slots.BonusPictures2Caption)[at];
  item.file = BonusPicturePath(baseDir, item.key);
  return true;
}

TPictureFit FitBonusPicture(int width, int height, int screenWidth, int screenHeight) {
  // The longer side picks the limit, and one scale serves both sides to keep the proportions. 2000
  // x 1000 on a 1030 x 768 screen: scale 1000 / 2000 = 0.5, size 1000 x 500, left 15, top 134.
  double scale = 1.0;
  if (height < width) {
    if (width > screenWidth - 30) scale = static_cast<double>(screenWidth - 30) / width;
  } else if (height > screenHeight - 38) {
    scale = static_cast<double>(screenHeight - 38) / height;
  }
  TPictureFit fit;
  fit.width = RoundHalfEven(width * scale);
  fit.height = RoundHalfEven(height * scale);
  fit.left = RoundHalfEven((screenWidth - fit.width) / 2.0);
  fit.top = RoundHalfEven((screenHeight - fit.height) / 2.0);
  return fit;
}

// --- The sentence card ---------------------------------------------------------

bool SentenceCardOf(const TBonusSlots& slots, int index, const std::string& baseDir, TSentenceCard& card) {
  if (slots.BonusSentenceCount < 1) return false;
  const size_t at = static_cast<size_t>(BonusItemInRange(index, slots.BonusSentenceCount));
  card.sentence = slots.BonusSentenceText[at];
  card.translation = slots.BonusSentenceTranslation[at];
  card.note = slots.BonusSentenceNote[at];
  const std::string& recording = slots.BonusSentenceSound[at];
  card.sound = recording.empty() ? std::string() : baseDir + "bssent\\d_roz.cdr\\" + recording;
  return true;
}

// --- The matching game ------------------------------------------------------------

TMatchingPlay StartMatchingPlay(const TMatchingGame& game) {
  TMatchingPlay play;
  // Only this copy is rearranged; the game's MatchMeaning stays in word order as the answer key.
  play.Right = game.MatchRightColumn;
  return play;
}

namespace {

bool IsRow(int row) { return row >= 1 && row <= kMatchPairs; }

// Exchanging, never overwriting, keeps all ten meanings in the column after any number of moves.
void SwapMeanings(TMatchingPlay& play, int a, int b) {
  std::swap(play.Right[static_cast<size_t>(a)], play.Right[static_cast<size_t>(b)]);
}

}  // namespace

TMatchMove ClickMatchWord(TMatchingPlay& play, int row) {
  if (!IsRow(row)) return TMatchMove::Nothing;
  if (!play.Open) return TMatchMove::PlayWord;
  // At most one side is chosen at a time, as each click handler looks at the other side first.
  // With the meaning of row 7 chosen, a click on word 2 exchanges rows 2 and 7 and flashes row 2.
  if (play.SelectedRight == 0) {
    play.SelectedLeft = row;
    return TMatchMove::Chosen;
  }
  // The chosen meaning moves into this word's row.
  SwapMeanings(play, row, play.SelectedRight);
  play.FlashedRow = row;
  play.SelectedLeft = 0;
  play.SelectedRight = 0;
  return TMatchMove::Moved;
}

TMatchMove ClickMatchMeaning(TMatchingPlay& play, int row) {
  if (!IsRow(row) || !play.Open) return TMatchMove::Nothing;
  if (play.SelectedLeft != 0) {
    // This meaning moves into the chosen word's row.
    const int word = play.SelectedLeft;
    SwapMeanings(play, word, row);
    play.FlashedRow = word;
    play.SelectedLeft = 0;
    play.SelectedRight = 0;
    return TMatchMove::Moved;
  }
  if (play.SelectedRight == 0) {
    play.SelectedRight = row;
    return TMatchMove::Chosen;
  }
  // Two meanings change places.
  SwapMeanings(play, row, play.SelectedRight);
  // FlashedRow keeps the row of an earlier move here, so the caller has to go by the returned
  // Swapped. A second click on the same meaning also ends here and merely drops the choice.
  play.SelectedLeft = 0;
  play.SelectedRight = 0;
  return TMatchMove::Swapped;
}

TMatchCheck CheckMatching(TMatchingPlay& play, const TMatchingGame& game) {
  TMatchCheck check;
  for (int row = 1; row <= kMatchPairs; ++row) {
    const size_t r = static_cast<size_t>(row);
    // Compares texts, not origins: when two words share one meaning, either copy is right in
    // either row.
    check.rowRight[r] = play.Right[r] == game.MatchMeaning[r];
    if (check.rowRight[r]) ++check.right;
  }
  check.finished = check.right == kMatchPairs;
  check.result = std::to_string(check.right * 100 / kMatchPairs) + " %";
  if (check.finished) play.Open = false;
  return check;
}

}  // namespace zv
