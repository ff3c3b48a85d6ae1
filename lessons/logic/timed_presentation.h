// The timed presentation (exercise type 50): the entries of a new-material
// practice one after another, without questions. Each entry's foreign text is
// shown and its recording played; after the reveal delay the translation is
// shown, and after the next delay the next entry follows. After the last
// entry the next tick closes the window.
//
// The cycle is a state machine over one timer: the window starts the timer
// with the interval the cycle gives and calls Tick when it fires.
#pragma once

#include <string>

namespace zv {

struct TPracticeTable;
struct TWordBase;

inline constexpr int kPresentationType = 50;
// The wait before the first entry.
inline constexpr int kFirstEntryDelayMs = 600;

// The settings' combo indices: next delay 0..4 ("1 sek." .. "5 sek."), reveal
// delay 0..4 ("po chwili", "1 sek." .. "4 sek."), background 0..2 ("Tło 1",
// "Tło 2", "Bez tła"). Indices out of range count as the nearest one.
int PresentationNextDelayMs(int nextDelayIndex);      // index x 1000 + 1000
int PresentationRevealDelayMs(int revealDelayIndex);  // index x 1000, 100 for 0
// The background picture for the setting (program path), or the empty text
// for "Bez tła".
std::string PresentationBackgroundFile(const std::string& programDir, const std::string& skinDir,
                                       int backgroundIndex);

// The text shown below the foreign text: a sentence's translation, else the
// meaning.
std::string PresentationTranslation(const TWordBase& base, int entry);

enum class TPresentationStep {
  ShowEntry,        // show the entry of Position(), play its recording to its end
  ShowTranslation,  // show its translation
  Close,            // past the last entry: close the window
};

class TPresentationCycle {
 public:
  // A new showing: before the first entry, the timer due in 600 ms.
  void Start(int itemCount);

  // The timer fired: what the window does now. The timer is then restarted
  // with Interval() (for ShowEntry once the recording has ended).
  TPresentationStep Tick();
  // A click on the translation: the next entry at once (as a tick that shows
  // the next entry, whatever was pending).
  TPresentationStep SkipToNext();

  // The timer's interval from now on.
  int Interval() const { return interval_; }
  // The last item shown, 0 before the first.
  int Position() const { return position_; }
  bool RevealPending() const { return revealPending_; }

  int nextDelayIndex = 1;
  int revealDelayIndex = 0;

 private:
  TPresentationStep NextEntry();

  int itemCount_ = 0;
  int position_ = 0;
  bool revealPending_ = false;
  int interval_ = kFirstEntryDelayMs;
};

}  // namespace zv
