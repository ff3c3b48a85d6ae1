// Prezentacje's feedback sounds ("Wav_prez/"): short enough to play on every
// press of a word-search cell and after every answer of a presentation.

#include "sounds.h"

#include <utility>

namespace zv::sound {

namespace {

constexpr double A3 = 220.00, F3 = 174.61, G5 = 783.99, C6 = 1046.50;

// A marimba-like tone: a warm fundamental and a quickly fading fourth partial.
void marimba(Samples& s, double start, double length, double hz, double level) {
  addNote(s, {.start = start, .length = length, .hz = hz, .level = level, .attack = 0.003, .decay = 0.09},
          {{1, 1}, {4, 0.25, 3}, {10, 0.05, 6}});
}

Samples finish(Samples s) {
  normalise(s, kPeakDbfs);
  return s;
}

}  // namespace

Samples makePresentationOk() {
  constexpr double kLength = 0.28;
  Samples s = silence(kLength);
  marimba(s, 0, 0.12, G5, 0.8);
  marimba(s, 0.07, kLength - 0.07, C6, 1.0);
  return finish(std::move(s));
}

Samples makePresentationNo() {
  constexpr double kLength = 0.3;
  Samples s = silence(kLength);
  // Two soft low tones a whole step apart, falling: a gentle "uh-uh".
  addNote(s, {.start = 0, .length = 0.13, .hz = A3, .attack = 0.01, .decay = 0.1}, {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}});
  addNote(s, {.start = 0.13, .length = kLength - 0.13, .hz = F3 * 1.06, .endHz = F3, .attack = 0.01, .decay = 0.12},
          {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}});
  return finish(std::move(s));
}

}  // namespace zv::sound
