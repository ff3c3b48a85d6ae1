/*
 * Draws whole numbers and fractions from one generator, though Next uses up any scripted draws
 * first.
 */
#include "platform/random_source.h"

#include <chrono>

namespace zv {

RandomSource::RandomSource() { Randomize(); }

void RandomSource::Seed(std::uint32_t seed) {
  engine_.seed(seed);
  // Leftover scripted draws would otherwise come before the seeded sequence.
  scripted_.clear();
}

void RandomSource::Randomize() {
  std::random_device rd;
  const auto ticks = static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  engine_.seed(rd() ^ ticks);
}

int RandomSource::Next(int range) {
  if (range < 1) return 0;
  if (!scripted_.empty()) {
    int v = scripted_.front() % range;
    scripted_.pop_front();
    // The remainder keeps the draw's sign: -1 with range 6 stays -1 and becomes 5.
    return v < 0 ? v + range : v;
  }
  std::uniform_int_distribution<int> dist(0, range - 1);
  return dist(engine_);
}

double RandomSource::NextDouble() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  return dist(engine_);
}

RandomSource& Random() {
  static RandomSource source;
  return source;
}

}  // namespace zv
