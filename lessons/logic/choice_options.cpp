#include "lessons/logic/choice_options.h"

#include <string_view>
#include <algorithm>
#include <functional>

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/random_source.h"

namespace zv {

TChoiceState Choices;

namespace {

// Draws allowed for one option place before it is left empty: a pool (or a
// base) with too few different texts must not keep the lesson waiting.
constexpr int kDrawsPerPlace = 200;

// After this many draws for one place, the draws keep to the first texts of
// the pool, which were found closest to the entry on screen.
constexpr int kNarrowAfterDraws = 30;
constexpr int kNarrowedPool = 30;

// The pool being built. Every text added takes a place, as many as
// kMaxDistractors; the widening steps count these places, so an entry found
// again by a wider step counts twice. The pool keeps each text of those
// places once and the empty text never (it can be no wrong option), so a text
// shared by many entries is drawn no more often than any other. The texts
// already taken are found through a small open-addressing table of pool
// places, cleared for each pool: a choice question scans the whole base, and
// a node per text would cost more than the scan.
class PoolBuilder {
 public:
  explicit PoolBuilder(std::vector<std::string>& pool) : pool_(pool), places_(kTableSize) {
    pool_.reserve(kMaxDistractors);
    Restart();
  }

  void Restart() {
    pool_.clear();
    used_ = 0;
    std::fill(places_.begin(), places_.end(), 0);
  }
  void Add(std::string_view text) {
    if (used_ >= kMaxDistractors) return;
    ++used_;
    if (text.empty()) return;
    size_t slot = std::hash<std::string_view>{}(text) & (kTableSize - 1);
    while (places_[slot] != 0) {
      if (pool_[static_cast<size_t>(places_[slot] - 1)] == text) return;
      slot = (slot + 1) & (kTableSize - 1);
    }
    pool_.emplace_back(text);
    places_[slot] = static_cast<int>(pool_.size());
  }
  // The places taken, repeated and empty texts included.
  int Places() const { return used_; }

 private:
  // A power of two above twice the largest pool, so probes stay short.
  static constexpr size_t kTableSize = 8192;
  static_assert(kTableSize > 2 * kMaxDistractors);
  std::vector<std::string>& pool_;
  int used_ = 0;
  std::vector<int> places_;  // pool index + 1 of the text hashed there; 0 free
};

bool BeginsWith(std::string_view text, char first) { return !text.empty() && text.front() == first; }

// Whether the text may take a free place: not empty and equal to none of the
// options placed so far (the correct one included).
bool FitsAmong(std::string_view text, const std::array<std::string, 5>& options) {
  if (text.empty()) return false;
  for (size_t p = 1; p <= 4; ++p)
    if (options[p] == text) return false;
  return true;
}

// Empties the four options and puts the correct text at a random place; the
// place.
int PlaceCorrect(std::array<std::string, 5>& options, const std::string& correct, RandomSource& random) {
  for (auto& option : options) option.clear();
  random.Randomize();
  const int r = random.Next(4) + 1;
  options[static_cast<size_t>(r)] = correct;
  return r;
}

// "..." with one blank on each side, for the first two "..." of the text.
std::string SpaceEllipsis(const std::string& text) {
  constexpr std::string_view kDots = "...";
  const size_t first = text.find(kDots);
  if (first == std::string::npos) return text;
  std::string rest = Trim(std::string_view(text).substr(first + kDots.size()));
  const size_t second = rest.find(kDots);
  if (second != std::string::npos)
    rest = Trim(std::string_view(rest).substr(0, second)) + " ... " +
           Trim(std::string_view(rest).substr(second + kDots.size()));
  return Trim(std::string_view(text).substr(0, first)) + " ... " + rest;
}

}  // namespace

// Each widening step is decided by the places taken so far: the second step
// visits the entries of the first again, and they count once more.
void BuildDistractorPool(TChoiceState& state, const TWordBase& base, int currentWord, int kind) {
  PoolBuilder pool(state.DistractorPool);
  if (currentWord < 1 || currentWord > base.WordCount) return;
  const auto cur = static_cast<size_t>(currentWord);
  const int group = base.WordGroup[cur];
  const int wordClass = base.WordClass[cur];
  const auto last = static_cast<size_t>(base.WordCount);

  if (kind == 1 || kind == 4) {
    // Foreign words with the same first character: of the entry's class,
    // then of any class but sentences and phrases, then the whole base.
    const std::string_view own = base.WordForeign[cur];
    if (!own.empty()) {
      const char first = own.front();
      for (size_t i = 1; i <= last; ++i)
        if (base.WordClass[i] == wordClass && BeginsWith(base.WordForeign[i], first))
          pool.Add(base.WordForeign[i]);
      if (pool.Places() < 12)
        for (size_t i = 1; i <= last; ++i)
          if (base.WordClass[i] != 5 && BeginsWith(base.WordForeign[i], first))
            pool.Add(base.WordForeign[i]);
    }
    if (pool.Places() < 10) {
      pool.Restart();
      for (size_t i = 1; i <= last; ++i)
        if (base.WordClass[i] != 5) pool.Add(base.WordForeign[i]);
    }
  } else if (kind == 2) {
    // Meanings of the entry's group: short ones of its class, then any but
    // sentences and phrases, then the whole base.
    for (size_t i = 1; i <= last; ++i)
      if (base.WordGroup[i] == group && base.WordClass[i] == wordClass && base.WordMeaning[i].size() < 50)
        pool.Add(base.WordMeaning[i]);
    if (pool.Places() < 20)
      for (size_t i = 1; i <= last; ++i)
        if (base.WordGroup[i] == group && base.WordClass[i] != 5) pool.Add(base.WordMeaning[i]);
    if (pool.Places() < 10) {
      pool.Restart();
      for (size_t i = 1; i <= last; ++i)
        if (base.WordClass[i] != 5) pool.Add(base.WordMeaning[i]);
    }
  }
}

int BuildChoiceOptions(TChoiceState& state, const TWordBase& base, std::string_view tag,
                       const std::string& correct, RandomSource& random) {
  const std::vector<std::string>& pool = state.DistractorPool;
  if (pool.size() < 4) return BuildOptionsFromWholeBase(state, base, tag, correct, random);

  auto& options = state.ChoiceOptions;
  const int r = PlaceCorrect(options, correct, random);
  int range = static_cast<int>(pool.size());
  for (int s = 1; s <= 4; ++s) {
    if (s == r) continue;
    for (int draws = 1; draws <= kDrawsPerPlace; ++draws) {
      const std::string& text = pool[static_cast<size_t>(random.Next(range))];
      if (FitsAmong(text, options)) {
        options[static_cast<size_t>(s)] = text;
        break;
      }
      // A long run of misses: keep to the head of the pool from now on.
      if (draws > kNarrowAfterDraws && range > kNarrowedPool) range = kNarrowedPool;
    }
  }
  return r;
}

int BuildOptionsFromWholeBase(TChoiceState& state, const TWordBase& base, std::string_view tag,
                              const std::string& correct, RandomSource& random) {
  auto& options = state.ChoiceOptions;
  const int r = PlaceCorrect(options, correct, random);
  if (base.WordCount < 1) return r;
  const bool foreign = tag == "ang";
  for (int s = 1; s <= 4; ++s) {
    if (s == r) continue;
    for (int draws = 1; draws <= kDrawsPerPlace; ++draws) {
      const auto entry = static_cast<size_t>(random.Next(base.WordCount) + 1);
      const std::string_view text = foreign ? base.WordForeign[entry] : base.WordMeaning[entry];
      if (FitsAmong(text, options)) {
        options[static_cast<size_t>(s)] = text;
        break;
      }
    }
  }
  return r;
}

int BuildSentenceChoiceOptions(TChoiceState& state, std::string_view wrong, const std::string& correct,
                               RandomSource& random) {
  auto& options = state.SentenceOptions;
  for (auto& option : options) option.clear();

  // At most four parts before a "/" and the rest after the last one used.
  std::vector<std::string> parts;
  std::string_view w = TrimView(wrong);
  if (!w.empty()) {
    size_t slash;
    while (parts.size() < 4 && (slash = w.find('/')) != std::string_view::npos) {
      parts.push_back(Trim(w.substr(0, slash)));
      w.remove_prefix(slash + 1);
    }
    parts.push_back(Trim(w));
  }

  // The wrong options as they are shown, each once, none empty and none
  // equal to the correct answer; they fill the places from 1 on.
  const std::string shownCorrect = SpaceEllipsis(correct);
  size_t filled = 0;
  for (const std::string& part : parts) {
    const std::string shown = SpaceEllipsis(part);
    if (shown.empty() || shown == shownCorrect) continue;
    bool repeated = false;
    for (size_t p = 1; p <= filled; ++p) repeated = repeated || options[p] == shown;
    if (repeated) continue;
    options[++filled] = shown;
    if (filled == 5) break;
  }

  // The correct answer takes place 4 (a fourth wrong option gives way) and
  // changes places with a random one of 1..3; the option it moved out goes
  // to the first free place instead of the hidden fourth.
  options[4] = shownCorrect;
  random.Randomize();
  const int r = random.Next(3) + 1;
  std::swap(options[static_cast<size_t>(r)], options[4]);
  for (int i = 1; i < 4; ++i) {
    if (i != r && options[static_cast<size_t>(i)].empty()) {
      std::swap(options[static_cast<size_t>(i)], options[4]);
      break;
    }
  }
  return r;
}

}  // namespace zv
