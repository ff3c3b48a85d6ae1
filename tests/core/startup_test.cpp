/*
 * Checks the verdict on a screen's size and dpi, and the order of the saving steps at the end of a
 * run, using lambdas that log a word each.
 */
#include "core/logic/startup.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(StartupTest, ScreenTest) {
  // The flags are independent: 800x600 still passes, one pixel less either way is too small, and
  // 120 dpi warns even at 1280x1024.
  struct Case {
    int w, h, dpi;
    bool warn, tooSmall;
  } cases[] = {
      {800, 600, 96, false, false},  {1920, 1080, 96, false, false},
      {1024, 599, 96, false, true},  {799, 768, 96, false, true},
      {1280, 1024, 120, true, false}, {640, 480, 120, true, true},
  };
  for (const Case& c : cases) {
    const ScreenVerdict v = CheckScreen(c.w, c.h, c.dpi);
    EXPECT_EQ(v.dpiWarning, c.warn) << c.w << "x" << c.h << "@" << c.dpi;
    EXPECT_EQ(v.tooSmall, c.tooSmall) << c.w << "x" << c.h << "@" << c.dpi;
  }
}

TEST(StartupTest, EndOfRunSavingOrder) {
  for (int repetitions : {0, 1, 250}) {
    std::string log;
    EndOfRunSteps steps;
    steps.saveUnwritten = [&] { log += "unwritten;"; };
    steps.saveUserSettings = [&] { log += "settings;"; };
    steps.repetitionCount = [&] { return repetitions; };
    steps.saveRepetitionsBackup = [&] { log += "backup;"; };
    steps.saveExerciseInfoCopy = [&] { log += "cwinfok;"; };
    RunEndOfRunSaving(steps);
    // A count of 0 skips both the backup and the copy.
    EXPECT_EQ(log, repetitions > 0 ? "unwritten;settings;backup;cwinfok;" : "unwritten;settings;")
        << repetitions;
  }
  RunEndOfRunSaving({});  // nothing bound yet: nothing to do
}

}  // namespace
}  // namespace zv
