/*
 * Checks how presentation sounds and pictures are located, when the player reopens a file or stays
 * silent, and how the small presentation windows react to keys and drags. A sound request returns
 * a plan (play, reopen, wait) and may change what the player remembers: its current file and its
 * wait flag. Problems go to a message list shared by the whole process, and TakeMessages both
 * returns and empties it, so a test that counts messages depends on what was taken before. The
 * window tests at the end use plain state objects and need no fixture.
 */
#include "presentations/logic/presentation_media.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// Both the message list and the memory of problems already told outlive a test, so they are
// cleared on both sides of it. Without that, a told-once problem from one test would be silent in
// the next.
class PresentationMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TakeMessages();
    ResetMediaProblemReports();
  }
  void TearDown() override {
    TakeMessages();
    ResetMediaProblemReports();
  }
  test::TempDir dir_;
};

TEST_F(PresentationMediaTest, SoundsAreFoundWhateverTheirLetterCase) {
  dir_.Write("BSslow_prez/10001.wav", "RIFF");
  dir_.Write("wav_prez/ok.wav", "RIFF");
  // The built path has a fixed spelling, lower case with a backslash, whatever is on disk. Only
  // ResolvePath turns it into the real name, here BSslow_prez with a forward slash.
  EXPECT_EQ(PresentationWordPath(dir_.Path(), "10001"), dir_.Path() + "bsslow_prez\\10001.wav");
  EXPECT_EQ(ResolvePath(PresentationWordPath(dir_.Path(), "10001")),
            dir_.Path() + "BSslow_prez/10001.wav");
  EXPECT_TRUE(FileExists(FeedbackSoundPath(dir_.Path(), kFeedbackOk)));
  EXPECT_EQ(SummaryPicturePath("/p/"), "/p/gfx_prez\\statystyka.bmp");
  EXPECT_EQ(HelpSidePicturePath("/p/"), "/p/Gfx_prez\\pod_pasek.bmp");
  EXPECT_STREQ(kPresentationButtonStrips[0], "but_prez\\Nastep.bmp");
  EXPECT_STREQ(kPresentationButtonStrips[18], "but_prez\\kolo_ratunkowe.bmp");
}

TEST_F(PresentationMediaTest, WordIsPlayedWhenThereAndToldEachTimeWhenNot) {
  dir_.Write("bsslow_prez/10001.wav", "RIFF");
  TPresentationPlayer player;
  TPlayPlan plan = player.PlayWord(dir_.Path(), "10001", true);
  EXPECT_TRUE(plan.Play);
  EXPECT_TRUE(plan.Reopen);
  EXPECT_TRUE(plan.Wait);
  EXPECT_EQ(player.CurrentFile(), dir_.Path() + "bsslow_prez\\10001.wav");

  plan = player.PlayWord(dir_.Path(), "99999");
  EXPECT_FALSE(plan.Play);
  // The first call left the flag true, so false here proves that the failed call overwrote it with
  // its default argument.
  EXPECT_FALSE(player.WaitFlag());  // the flag is set before the file is looked for
  player.PlayWord(dir_.Path(), "99999");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>(
                                2, "Nie ma pliku: " + dir_.Path() + "bsslow_prez/99999.wav"));
  // A missing word does not replace the current file: 10001.wav stays although 99999 was asked for
  // twice.
  EXPECT_EQ(player.CurrentFile(), dir_.Path() + "bsslow_prez\\10001.wav");
}

TEST_F(PresentationMediaTest, MissingFeedbackSoundIsToldOnceAndPlaysNothing) {
  dir_.Write("Wav_prez/Ok.wav", "RIFF");
  TPresentationPlayer player;
  player.PlayWord(dir_.Path(), "x", true);  // sets the wait flag, then is missing
  TakeMessages();
  TPlayPlan ok = player.PlayFeedback(dir_.Path(), kFeedbackOk);
  EXPECT_TRUE(ok.Play);
  EXPECT_TRUE(ok.Reopen);
  EXPECT_TRUE(ok.Wait);  // as the word left it
  // Three misses give one message, unlike a missing word, which is told at every request.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(player.PlayFeedback(dir_.Path(), kFeedbackNo).Play);
  const std::vector<std::string> told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Wav_prez/No.wav"), std::string::npos) << told[0];
  EXPECT_EQ(player.CurrentFile(), dir_.Path() + "Wav_prez\\Ok.wav");
}

TEST_F(PresentationMediaTest, SameSampleIsReplayedWithoutReopening) {
  const std::string a = dir_.Write("pseudo_prez/a.wav", "RIFF");
  const std::string b = dir_.Write("pseudo_prez/b.wav", "RIFF");
  TPresentationPlayer player;
  // An empty name is refused silently; the single message expected at the end of this test belongs
  // to brak.wav.
  EXPECT_FALSE(player.PlaySample("", true).Play);
  TPlayPlan first = player.PlaySample(a, false);
  EXPECT_TRUE(first.Play && first.Reopen);
  TPlayPlan again = player.PlaySample(a, true);
  EXPECT_TRUE(again.Play);
  // No reopening, because a.wav is still the current file; the wait flag is nevertheless taken
  // from this call.
  EXPECT_FALSE(again.Reopen);
  EXPECT_TRUE(again.Wait);
  EXPECT_TRUE(player.PlaySample(b, false).Reopen);

  EXPECT_FALSE(player.PlaySample(dir_.Path() + "brak.wav", false).Play);
  EXPECT_EQ(TakeMessages(),
            std::vector<std::string>{"Brak sampla:" + dir_.Path() + "brak.wav??? - Sprawdzic"});
}

TEST_F(PresentationMediaTest, FileThePlayerCannotOpenIsToldOnceAndReopenedNextTime) {
  const std::string a = dir_.Write("a.wav", "zepsuty");
  TPresentationPlayer player;
  player.PlaySample(a, false);
  player.OpenFailed(a, "format");
  player.OpenFailed(a, "format");
  EXPECT_EQ(TakeMessages().size(), 1u);
  // A repeated sample would normally give Reopen false. The failed opening must make the player
  // forget the file, or it would replay something that was never opened.
  EXPECT_TRUE(player.PlaySample(a, false).Reopen);
}

TEST_F(PresentationMediaTest, EachStripProblemIsToldOnce) {
  // Four problems are reported in two calls, one of them three times, so two messages remain, in
  // the order of first appearance.
  ReportStripProblems({"Nie moge otworzyc pliku : \"but_prez\\Ok.bmp\"",
                       "Nie moge otworzyc pliku : \"but_prez\\Ok.bmp\""});
  ReportStripProblems({"Nie moge otworzyc pliku : \"but_prez\\Ok.bmp\"",
                       "Nie moge otworzyc pliku : \"but_prez\\play.bmp\""});
  const std::vector<std::string> told = TakeMessages();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[0].find("Ok.bmp"), std::string::npos);
  EXPECT_NE(told[1].find("play.bmp"), std::string::npos);
  // The first argument identifies the problem: the second call is refused although its text
  // differs.
  EXPECT_TRUE(ReportMediaProblemOnce("x", "pierwszy"));
  EXPECT_FALSE(ReportMediaProblemOnce("x", "drugi"));
}

TEST(PresentationWindows, MessageWindowKeys) {
  EXPECT_TRUE(MessageWindowClosesOnKey(TWindowKey::Escape, false));
  EXPECT_TRUE(MessageWindowClosesOnKey(TWindowKey::Enter, true));
  // The flag matters for Enter, which closes the window only when it is true.
  EXPECT_FALSE(MessageWindowClosesOnKey(TWindowKey::Enter, false));
  EXPECT_FALSE(MessageWindowClosesOnKey(TWindowKey::Other, true));
}

TEST(PresentationWindows, SummaryTagLastsFromOneShowingToTheNext) {
  TSummaryWindowState summary;
  EXPECT_EQ(summary.Tag, 0);
  summary.OkClicked();
  // Shown again and closed with Esc: still 1.
  EXPECT_TRUE(TSummaryWindowState::ClosesOnKey(TWindowKey::Escape));
  // Closing by key leaves Tag as the last button set it, so a caller reading Tag after Esc gets
  // the earlier answer.
  EXPECT_EQ(summary.Tag, 1);
  summary.BackClicked();
  EXPECT_TRUE(TSummaryWindowState::ClosesOnKey(TWindowKey::Enter));
  EXPECT_FALSE(TSummaryWindowState::ClosesOnKey(TWindowKey::Other));
  EXPECT_EQ(summary.Tag, 0);

  const TSummaryValues v = MakeSummary(3, 1, 27);
  EXPECT_EQ(v.Stat1, "3");
  EXPECT_EQ(v.Stat2, "1");
  EXPECT_EQ(v.Stat3, "27 %");
  EXPECT_EQ(v.Stat4, "");
  EXPECT_FALSE(v.BackVisible);
}

TEST(PresentationWindows, SummaryIsMovedByItsHandle) {
  TWindowDrag drag;
  // Before a press, Move gives back the window position it was passed and ignores the mouse.
  EXPECT_EQ(drag.Move(250, 180, 40, 40), (std::array<int, 2>{250, 180}));
  drag.Press(10, 5);
  // The window moves by the mouse's distance from the pressed point: 250 + (30 - 10) = 270 and 180
  // + (2 - 5) = 177.
  EXPECT_EQ(drag.Move(250, 180, 30, 2), (std::array<int, 2>{270, 177}));
  drag.Release();
  EXPECT_EQ(drag.Move(270, 177, 90, 90), (std::array<int, 2>{270, 177}));
}

}  // namespace
}  // namespace zv
