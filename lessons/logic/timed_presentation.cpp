/*
 * Maps setting indices to delays and a picture path, and steps a presentation through its items.
 * After Start, each Tick either uncovers the pending translation or goes through NextEntry, the
 * same route SkipToNext takes. revealPending_ tells the two kinds of tick apart, and each step
 * leaves interval_ holding the wait that follows it.
 */
#include "lessons/logic/timed_presentation.h"

#include <algorithm>

#include "core/logic/word_base.h"

namespace zv {

int PresentationNextDelayMs(int index) { return std::clamp(index, 0, 4) * 1000 + 1000; }

int PresentationRevealDelayMs(int index) {
  index = std::clamp(index, 0, 4);
  // The product would be 0 for index 0, hence the fixed 100 ms; index 3 gives 3000.
  return index == 0 ? 100 : index * 1000;
}

std::string PresentationBackgroundFile(const std::string& programDir, const std::string& skinDir, int index) {
  index = std::clamp(index, 0, 2);
  if (index == 2) return {};
  return programDir + skinDir + "Gfx_s\\prezentacja" + std::to_string(index + 1) + ".bmp";
}

std::string PresentationTranslation(const TWordBase& base, int entry) {
  if (entry < 1 || entry > base.WordCount) return {};
  const size_t e = static_cast<size_t>(entry);
  return base.WordKind[e] == 2 ? base.WordSentenceTranslation[e] : base.WordMeaning[e];
}

void TPresentationCycle::Start(int itemCount) {
  itemCount_ = std::max(itemCount, 0);
  position_ = 0;
  revealPending_ = false;
  interval_ = kFirstEntryDelayMs;
}

TPresentationStep TPresentationCycle::Tick() {
  if (revealPending_) {
    revealPending_ = false;
    interval_ = PresentationNextDelayMs(nextDelayIndex);
    return TPresentationStep::ShowTranslation;
  }
  return NextEntry();
}

TPresentationStep TPresentationCycle::SkipToNext() { return NextEntry(); }

TPresentationStep TPresentationCycle::NextEntry() {
  interval_ = PresentationNextDelayMs(nextDelayIndex);
  revealPending_ = false;
  if (position_ >= itemCount_) {
    // Parked one past the count, so further calls keep returning Close: with 3 items it stays at
    // 4.
    position_ = itemCount_ + 1;
    return TPresentationStep::Close;
  }
  ++position_;
  revealPending_ = true;
  interval_ = PresentationRevealDelayMs(revealDelayIndex);
  return TPresentationStep::ShowEntry;
}

}  // namespace zv
