/*
 * Checks the help window's page history, a ring of 50 steps, together with the choice of the first
 * page and the rule for the contents button. Following a link stores the scroll position in the
 * step being left and then adds the new page, so the position passed in belongs to the old page.
 * Going back hands out the earlier step, or nothing when the window is to close.
 */
#include "core/logic/help_history.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zv {
namespace {

TEST(HelpHistoryTest, BackRetracesLinksAndContentsThenCloses) {
  // Page A, a link to B, the contents, a link to C, then back four times.
  HelpHistory h;
  h.Reset("A", 0);
  // The 10 is how far A was scrolled when its link was followed; it comes back with A in the last
  // step.
  h.Follow("B", 10);
  h.Follow("index.html", 240);  // B left scrolled to 240
  h.Follow("C", 0);
  auto step = h.Back();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->file, "index.html");
  step = h.Back();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->file, "B");
  EXPECT_EQ(step->position, 240);
  step = h.Back();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->file, "A");
  EXPECT_EQ(step->position, 10);
  EXPECT_FALSE(h.Back());  // the window closes
}

TEST(HelpHistoryTest, BackOnTheFirstStepCloses) {
  HelpHistory h;
  h.Reset("index.html", 0);
  EXPECT_FALSE(h.Back());
  EXPECT_EQ(h.Index(), 1);
}

TEST(HelpHistoryTest, WrapsAfterFiftyStepsAndThenCyclesInsteadOfClosing) {
  HelpHistory h;
  h.Reset("p1", 0);
  for (int i = 2; i <= 50; ++i) h.Follow("p" + std::to_string(i), i);
  EXPECT_EQ(h.Index(), 50);
  EXPECT_FALSE(h.Wrapped());
  h.Follow("p51", 0);  // takes the place of step 1
  EXPECT_EQ(h.Index(), 1);
  EXPECT_TRUE(h.Wrapped());
  EXPECT_EQ(h.At(1).file, "p51");
  auto step = h.Back();  // before step 1 comes step 50
  ASSERT_TRUE(step);
  EXPECT_EQ(h.Index(), 50);
  EXPECT_EQ(step->file, "p50");
  // From step 50, 49 steps back lead to step 1, which now holds p51; p1 was overwritten.
  for (int i = 0; i < 49; ++i) ASSERT_TRUE(h.Back());
  EXPECT_EQ(h.Index(), 1);
  step = h.Back();
  ASSERT_TRUE(step);  // never closes once wrapped
  EXPECT_EQ(h.Index(), 50);
}

TEST(HelpHistoryTest, AnAnchorStepKeepsItsAnchor) {
  HelpHistory h;
  h.Reset("/p/htm_s/b.html", 0);
  h.Follow("/p/htm_s/b.html#wazne", 0);
  h.Follow("/p/htm_s/c.html", 0);
  auto step = h.Back();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->file, "/p/htm_s/b.html#wazne");
}

TEST(HelpHistoryTest, FirstPage) {
  test::TempDir dir;
  dir.Write("htm_s/index.html", "");
  dir.Write("htm_s/logowanie.html", "");
  const std::string help = dir.Path() + "htm_s\\";
  struct Case {
    const char* page;
    const char* opened;
  } cases[] = {
      {"", "index.html"},
      {"logowanie.html", "logowanie.html"},
      {"logowanie.html#nowy", "logowanie.html"},  // the anchor is dropped
      {"LOGOWANIE.HTML", "LOGOWANIE.HTML"},        // found whatever its case
      {"brak.html", "index.html"},
      {"#nowy", "index.html"},
  };
  // The name is looked up without regard to case but returned as it was asked for. An empty,
  // unknown or anchor-only name gives index.html.
  for (const Case& c : cases) EXPECT_EQ(FirstHelpFile(c.page, help), help + c.opened) << c.page;
}

TEST(HelpHistoryTest, ContentsButtonOnEveryPageButTheContents) {
  EXPECT_FALSE(OffersContentsButton("/p/htm_s/index.html"));
  // Neither an anchor nor capitals hide that this is the contents page.
  EXPECT_FALSE(OffersContentsButton("/p/Htm_s/INDEX.HTML#wazne"));
  EXPECT_TRUE(OffersContentsButton("/p/htm_s/jak.html"));
}

}  // namespace
}  // namespace zv
