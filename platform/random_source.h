// The one source of randomness of a program. Tests seed it, or script the
// draws it gives.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace zv {

class RandomSource {
 public:
  RandomSource();
  void Seed(std::uint32_t seed);
  // Seeds from the clock and the system's entropy, as at program start.
  void Randomize();

  // A whole number from 0 to range - 1 (0 when range < 1).
  int Next(int range);
  // A number in [0, 1).
  double NextDouble();

  // The next calls of Next take these values, in order (each brought into its
  // range), before the generator is used again.
  void Script(std::deque<int> draws) { scripted_ = std::move(draws); }

 private:
  std::mt19937 engine_;
  std::deque<int> scripted_;
};

// The program's source.
RandomSource& Random();

}  // namespace zv
