/*
 * Checks the logic behind the bonus breaks: finding and fitting a picture, filling a sentence
 * card, and a game that pairs ten words with their meanings. The picture and card tests fill
 * 1-based slot arrays by hand and read back the item found; an index out of range gives the first
 * item and an empty set gives none. The game tests share a fixture in which the game holds the
 * answers and the play started from it holds the right column and the selections. Clicks change
 * the play, and a check compares it with the game.
 */
#include "lessons/logic/bonus_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/bonus_slots.h"

namespace zv {
namespace {

// Ends in a backslash because the folder parts are appended to it directly.
const std::string kBase = "/p/db/eng_34\\";

// --- The picture break -----------------------------------------------------------

TEST(BonusPicture, TheKeyNamesFolderSubfolderAndFile) {
  // Characters 1-2 give the folder, 3-4 the subfolder and 3-6 the file name, so the subfolder's
  // characters come again in the name: "0512xy" gives 05, 12 and 12xy. A missing part is empty but
  // its backslash stays, so "0" gives 0, two backslashes and .jpg.
  struct Case {
    std::string key;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"0512xy", kBase + "05\\12\\12xy.jpg"},
      {"0512xy99", kBase + "05\\12\\12xy.jpg"},  // characters past the sixth play no part
      {"0512", kBase + "05\\12\\12.jpg"},        // a short key gives short parts
      {"0", kBase + "0\\\\.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(BonusPicturePath(kBase, c.key), c.file) << c.key;
}

TEST(BonusPicture, TheItemComesFromTheSetOfTheSlotsKindAndOutOfRangeIsTheFirst) {
  TBonusSlots slots;
  slots.BonusPictures1Count = 2;
  slots.BonusPictures1Key[1] = "010101";
  slots.BonusPictures1Caption[1] = "Kot";
  slots.BonusPictures1Key[2] = "010102";
  slots.BonusPictures1Caption[2] = "Pies";
  slots.BonusPictures2Count = 1;
  slots.BonusPictures2Key[1] = "020201";
  slots.BonusPictures2Caption[1] = "Morze";

  struct Case {
    int kind, index;
    const char* caption;
    std::string file;
  };
  // Index 2 is valid in the first set, which has two items, and falls back to item 1 in the
  // second, which has one. Indexes 3 and 0 leave the first set's range on either side.
  const std::vector<Case> cases = {
      {kBonusPictures1, 2, "Pies", kBase + "01\\01\\0102.jpg"},
      {kBonusPictures1, 3, "Kot", kBase + "01\\01\\0101.jpg"},
      {kBonusPictures1, 0, "Kot", kBase + "01\\01\\0101.jpg"},
      {kBonusPictures2, 2, "Morze", kBase + "02\\02\\0201.jpg"},
  };
  for (const Case& c : cases) {
    TBonusPictureItem item;
    ASSERT_TRUE(BonusPictureOf(slots, c.kind, c.index, kBase, item)) << c.kind << " " << c.index;
    EXPECT_EQ(item.caption, c.caption);
    EXPECT_EQ(item.file, c.file);
  }
  TBonusPictureItem item;
  // A kind without pictures is refused. So is a set with count 0, although the key at place 1 is
  // still filled: the count decides, not the text.
  EXPECT_FALSE(BonusPictureOf(slots, kBonusSentence, 1, kBase, item));
  slots.BonusPictures2Count = 0;
  EXPECT_FALSE(BonusPictureOf(slots, kBonusPictures2, 1, kBase, item));
}

TEST(BonusPicture, TooLargePicturesAreScaledDownAndEveryPictureIsCentred) {
  struct Case {
    int w, h, screenW, screenH;
    TPictureFit fit;
  };
  const std::vector<Case> cases = {
      // upright, too high: 562/900 -> 375 x 562 (374.67 rounds up), left 212.5 -> 212
      {600, 900, 800, 600, {212, 19, 375, 562}},
      // landscape that fits keeps its size
      {700, 500, 800, 600, {50, 50, 700, 500}},
      // landscape wider than the screen less 30: 770/1540 -> 770 x 400
      {1540, 800, 800, 600, {15, 100, 770, 400}},
      // just as wide as allowed: kept
      {770, 300, 800, 600, {15, 150, 770, 300}},
      // square counts as upright: 562/700
      {700, 700, 800, 600, {119, 19, 562, 562}},
      // upright and small: kept, centred
      {100, 200, 1024, 768, {462, 284, 100, 200}},
  };
  for (const Case& c : cases) {
    // The shape chooses the side that is limited: height for upright and square pictures, width
    // for landscape. The margins come from the final size: 770 x 400 on 800 x 600 leaves (800 -
    // 770) / 2 = 15 and (600 - 400) / 2 = 100.
    const TPictureFit fit = FitBonusPicture(c.w, c.h, c.screenW, c.screenH);
    EXPECT_EQ(fit.width, c.fit.width) << c.w << "x" << c.h;
    EXPECT_EQ(fit.height, c.fit.height) << c.w << "x" << c.h;
    EXPECT_EQ(fit.left, c.fit.left) << c.w << "x" << c.h;
    EXPECT_EQ(fit.top, c.fit.top) << c.w << "x" << c.h;
  }
}

// --- The sentence card ---------------------------------------------------------

TEST(BonusSentenceCard, TheCardOfTheItemWithItsRecordingInTheSentenceFolder) {
  TBonusSlots slots;
  TSentenceCard card;
  EXPECT_FALSE(SentenceCardOf(slots, 1, kBase, card));
  slots.BonusSentenceCount = 2;
  slots.BonusSentenceText[1] = "Practice makes perfect.";
  slots.BonusSentenceTranslation[1] = "Praktyka czyni mistrza.";
  slots.BonusSentenceNote[1] = "proverb";
  slots.BonusSentenceText[2] = "No translation.";
  slots.BonusSentenceSound[2] = "s0002.wav";

  ASSERT_TRUE(SentenceCardOf(slots, 1, kBase, card));
  EXPECT_EQ(card.sentence, "Practice makes perfect.");
  EXPECT_EQ(card.translation, "Praktyka czyni mistrza.");
  EXPECT_EQ(card.note, "proverb");
  EXPECT_EQ(card.sound, "");  // no recording: nothing to play
  // The same card is filled again, so the empty translation also shows that nothing of item 1
  // stays behind.
  ASSERT_TRUE(SentenceCardOf(slots, 2, kBase, card));
  EXPECT_EQ(card.translation, "");
  EXPECT_EQ(card.sound, kBase + "bssent\\d_roz.cdr\\s0002.wav");
  // Index 7 of 2 falls back to item 1.
  ASSERT_TRUE(SentenceCardOf(slots, 7, kBase, card));
  EXPECT_EQ(card.sentence, "Practice makes perfect.");
}

// --- The matching game ------------------------------------------------------------

// Ten words "w1".."w10" meaning "m1".."m10"; the right column shows the
// meanings shifted by one row: row r shows m(r+1), row 10 shows m1.
class MatchingPlay : public ::testing::Test {
 protected:
  // Deals a column with no row right: 1 % 10 + 1 puts m2 in row 1, and 10 % 10 + 1 puts m1 in row
  // 10. The game must be filled before the play is started from it.
  MatchingPlay() {
    for (int r = 1; r <= kMatchPairs; ++r) {
      const auto p = static_cast<size_t>(r);
      game_.MatchForeign[p] = "w" + std::to_string(r);
      game_.MatchMeaning[p] = "m" + std::to_string(r);
      game_.MatchRightColumn[p] = "m" + std::to_string(r % kMatchPairs + 1);
    }
    play_ = StartMatchingPlay(game_);
  }
  const std::string& Right(int row) const { return play_.Right[static_cast<size_t>(row)]; }
  // Puts the word's own meaning into each of the first `rows` rows.
  void Solve(int rows) {
    for (int r = 1; r <= rows; ++r) {
      // The rows above r already hold their own meanings, so r's meaning is in row r or further
      // down. The search has no end check and relies on the column containing it.
      int at = r;
      while (Right(at) != game_.MatchMeaning[static_cast<size_t>(r)]) ++at;
      // Each move swaps two rows. m1 comes up from row 10 and sends m2 there, then m2 sends m3,
      // and so on. After Solve(7) rows 8 to 10 show m9, m10 and m8, so none of them is right by
      // chance.
      ClickMatchWord(play_, r);
      ClickMatchMeaning(play_, at);
    }
  }

  TMatchingGame game_;
  TMatchingPlay play_;
};

TEST_F(MatchingPlay, AWordThenAMeaningMovesTheMeaningIntoTheWordsRowAndFlashesIt) {
  EXPECT_EQ(ClickMatchWord(play_, 3), TMatchMove::Chosen);
  EXPECT_EQ(ClickMatchWord(play_, 4), TMatchMove::Chosen);  // another word instead
  EXPECT_EQ(play_.SelectedLeft, 4);
  EXPECT_EQ(ClickMatchMeaning(play_, 3), TMatchMove::Moved);  // m4 into row 4
  EXPECT_EQ(Right(4), "m4");
  // Row 4 held m5, which goes to the row m4 came from, so the column keeps all ten meanings.
  EXPECT_EQ(Right(3), "m5");
  EXPECT_EQ(play_.FlashedRow, 4);
  EXPECT_EQ(play_.SelectedLeft, 0);
  EXPECT_EQ(play_.SelectedRight, 0);
}

TEST_F(MatchingPlay, AMeaningThenAWordDoesTheSameTheOtherWayRound) {
  EXPECT_EQ(ClickMatchMeaning(play_, 6), TMatchMove::Chosen);  // m7
  EXPECT_EQ(ClickMatchWord(play_, 7), TMatchMove::Moved);
  EXPECT_EQ(Right(7), "m7");
  EXPECT_EQ(Right(6), "m8");
  EXPECT_EQ(play_.FlashedRow, 7);
  EXPECT_EQ(play_.SelectedRight, 0);
}

TEST_F(MatchingPlay, TwoMeaningsSwapWithoutAFlash) {
  // Set to 0 so that a flash started by the swap would show below.
  play_.FlashedRow = 0;
  EXPECT_EQ(ClickMatchMeaning(play_, 1), TMatchMove::Chosen);
  EXPECT_EQ(ClickMatchMeaning(play_, 9), TMatchMove::Swapped);
  EXPECT_EQ(Right(1), "m10");
  EXPECT_EQ(Right(9), "m2");
  EXPECT_EQ(play_.FlashedRow, 0);
  EXPECT_EQ(play_.SelectedRight, 0);
  // Choosing the same meaning twice lets it go.
  ClickMatchMeaning(play_, 5);
  // The second click swaps row 5 with itself: it is reported as a swap, but the column stays as it
  // was.
  EXPECT_EQ(ClickMatchMeaning(play_, 5), TMatchMove::Swapped);
  EXPECT_EQ(Right(5), "m6");
  EXPECT_EQ(play_.SelectedRight, 0);
}

TEST_F(MatchingPlay, TheCheckCountsTheRightRowsAndOnlyTenRightFinishTheGame) {
  TMatchCheck check = CheckMatching(play_, game_);
  EXPECT_EQ(check.right, 0);
  EXPECT_EQ(check.result, "0 %");
  EXPECT_TRUE(play_.Open);

  Solve(7);
  check = CheckMatching(play_, game_);
  EXPECT_EQ(check.right, 7);
  EXPECT_EQ(check.result, "70 %");
  EXPECT_FALSE(check.finished);
  EXPECT_TRUE(play_.Open);
  for (int r = 1; r <= kMatchPairs; ++r) EXPECT_EQ(check.rowRight[static_cast<size_t>(r)], r <= 7) << r;

  Solve(10);
  // With all ten rows right the check itself closes the play, and that changes what later clicks
  // do.
  check = CheckMatching(play_, game_);
  EXPECT_EQ(check.result, "100 %");
  EXPECT_TRUE(check.finished);
  EXPECT_FALSE(play_.Open);

  // Over: a word plays its recording, the meanings stay where they are.
  const auto before = play_.Right;
  EXPECT_EQ(ClickMatchWord(play_, 2), TMatchMove::PlayWord);
  EXPECT_EQ(ClickMatchMeaning(play_, 2), TMatchMove::Nothing);
  EXPECT_EQ(play_.Right, before);
}

TEST_F(MatchingPlay, ClicksOutsideTheRowsAreIgnored) {
  // 0 and 11 are the nearest rows outside 1 to 10. Such a click must not leave a selection behind,
  // or the next valid click would complete a move.
  for (int row : {0, 11, -1}) {
    EXPECT_EQ(ClickMatchWord(play_, row), TMatchMove::Nothing);
    EXPECT_EQ(ClickMatchMeaning(play_, row), TMatchMove::Nothing);
  }
  EXPECT_EQ(play_.SelectedLeft, 0);
  EXPECT_EQ(play_.SelectedRight, 0);
}

TEST_F(MatchingPlay, TwoWordsOfTheSameMeaningAreRightEitherWay) {
  // Rows are judged by comparing texts, not by which word a meaning was dealt for, so the same
  // text counts as right in both rows.
  game_.MatchMeaning[2] = "m3";  // rows 2 and 3 mean the same
  play_.Right[2] = "m3";
  play_.Right[3] = "m3";
  const TMatchCheck check = CheckMatching(play_, game_);
  EXPECT_TRUE(check.rowRight[2]);
  EXPECT_TRUE(check.rowRight[3]);
}

}  // namespace
}  // namespace zv
