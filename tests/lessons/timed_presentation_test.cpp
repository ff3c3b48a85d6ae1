#include "lessons/logic/timed_presentation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/logic/word_base.h"

namespace zv {
namespace {

// What happened when, on a virtual clock: the presentation's one timer fires
// at its interval; showing an entry holds the clock for its recording.
struct Event {
  int at;
  TPresentationStep step;
  int position;
  bool operator==(const Event&) const = default;
};

std::vector<Event> RunOnClock(TPresentationCycle& cycle, int items, int recordingMs,
                              const std::map<int, int>& skipAtPosition = {}) {
  std::vector<Event> events;
  cycle.Start(items);
  int now = 0;
  int due = cycle.Interval();
  for (int guard = 0; guard < 100; ++guard) {
    now = due;
    TPresentationStep step = cycle.Tick();
    events.push_back({now, step, cycle.Position()});
    if (step == TPresentationStep::Close) break;
    if (step == TPresentationStep::ShowEntry) {
      now += recordingMs;  // played to its end
      const auto skip = skipAtPosition.find(cycle.Position());
      if (skip != skipAtPosition.end()) {  // the translation is clicked
        now += skip->second;
        step = cycle.SkipToNext();
        events.push_back({now, step, cycle.Position()});
        if (step == TPresentationStep::Close) break;
        now += recordingMs;
      }
    }
    due = now + cycle.Interval();
  }
  return events;
}

constexpr auto kEntry = TPresentationStep::ShowEntry;
constexpr auto kTranslation = TPresentationStep::ShowTranslation;
constexpr auto kClose = TPresentationStep::Close;

// Defaults (next 1, reveal 0): the first entry after 600 ms, its translation
// 100 ms after its recording ends, the next entry 2 s later, and the tick
// after the last translation closes.
TEST(TimedPresentation, DefaultIntervals) {
  TPresentationCycle cycle;
  EXPECT_EQ(RunOnClock(cycle, 2, 500),
            (std::vector<Event>{{600, kEntry, 1}, {1200, kTranslation, 1}, {3200, kEntry, 2},
                                {3800, kTranslation, 2}, {5800, kClose, 3}}));
}

TEST(TimedPresentation, DelaysFollowTheSettings) {
  TPresentationCycle cycle;
  cycle.nextDelayIndex = 4;    // "5 sek."
  cycle.revealDelayIndex = 2;  // "2 sek."
  EXPECT_EQ(RunOnClock(cycle, 1, 0),
            (std::vector<Event>{{600, kEntry, 1}, {2600, kTranslation, 1}, {7600, kClose, 2}}));

  EXPECT_EQ(PresentationNextDelayMs(0), 1000);
  EXPECT_EQ(PresentationNextDelayMs(9), 5000);
  EXPECT_EQ(PresentationRevealDelayMs(0), 100);
  EXPECT_EQ(PresentationRevealDelayMs(4), 4000);
  EXPECT_EQ(PresentationRevealDelayMs(-3), 100);
}

TEST(TimedPresentation, AnEmptyPracticeClosesAfterTheFirstWait) {
  TPresentationCycle cycle;
  EXPECT_EQ(RunOnClock(cycle, 0, 500), (std::vector<Event>{{600, kClose, 1}}));
}

// Clicking the translation skips what is left of the wait.
TEST(TimedPresentation, ClickingTheTranslationShowsTheNextEntryAtOnce) {
  TPresentationCycle cycle;
  EXPECT_EQ(RunOnClock(cycle, 3, 200, {{1, 50}}),
            (std::vector<Event>{{600, kEntry, 1}, {850, kEntry, 2}, {1150, kTranslation, 2},
                                {3150, kEntry, 3}, {3450, kTranslation, 3}, {5450, kClose, 4}}));
}

// A new showing starts over, whatever the last one left.
TEST(TimedPresentation, StartResetsTheCycle) {
  TPresentationCycle cycle;
  cycle.Start(3);
  cycle.Tick();
  ASSERT_TRUE(cycle.RevealPending());
  cycle.Start(3);
  EXPECT_EQ(cycle.Position(), 0);
  EXPECT_FALSE(cycle.RevealPending());
  EXPECT_EQ(cycle.Interval(), kFirstEntryDelayMs);
}

TEST(TimedPresentation, BackgroundAndTranslation) {
  EXPECT_EQ(PresentationBackgroundFile("/p/", "Lang_s\\0\\", 0), "/p/Lang_s\\0\\Gfx_s\\prezentacja1.bmp");
  EXPECT_EQ(PresentationBackgroundFile("/p/", "Lang_s\\0\\", 1), "/p/Lang_s\\0\\Gfx_s\\prezentacja2.bmp");
  EXPECT_EQ(PresentationBackgroundFile("/p/", "Lang_s\\0\\", 2), "");

  auto base = std::make_unique<TWordBase>();
  base->WordCount = 2;
  base->WordKind[1] = 1;
  base->WordMeaning.Set(1, "pies");
  base->WordSentenceTranslation.Set(1, "unused");
  base->WordKind[2] = 2;
  base->WordMeaning.Set(2, "unused");
  base->WordSentenceTranslation.Set(2, "Mam psa.");
  EXPECT_EQ(PresentationTranslation(*base, 1), "pies");
  EXPECT_EQ(PresentationTranslation(*base, 2), "Mam psa.");
  EXPECT_EQ(PresentationTranslation(*base, 3), "");
}

}  // namespace
}  // namespace zv
