// A few building blocks for short interface sounds: tones made of partials
// under an attack-decay envelope, pitch glides and a soft noise burst, mixed
// into a buffer of mono samples in [-1, 1] at 22050 Hz.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zv::sound {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<double>;

// Silence of the given length, rounded to whole samples.
Samples silence(double seconds);

// One partial of a tone: a multiple of the tone's frequency, its level
// relative to the fundamental and how much faster than the fundamental it dies
// away (1 = as fast).
struct Partial {
  double ratio;
  double level;
  double decayScale = 1;
};

// A note mixed into `into` from `start` (seconds) on, lasting `length`
// seconds: a raised-cosine attack of `attack` seconds, an exponential decay
// with time constant `decay`, and a fade to zero over the last 15 ms (or over
// a third of the note when it is shorter), so that it never ends in a click.
// The frequency glides exponentially from `hz` to `endHz` over the note.
struct Note {
  double start;
  double length;
  double hz;
  double endHz = 0;  // 0: no glide
  double level = 1;
  double attack = 0.006;
  double decay = 0.25;
};
void addNote(Samples& into, const Note& note, std::initializer_list<Partial> partials);

// A short burst of deterministic noise, lowpass-filtered (a one-pole filter
// with the given cut-off), under the same envelope as a note.
void addNoise(Samples& into, double start, double length, double cutoffHz, double level, double attack,
              double decay, std::uint32_t seed);

// Scales the whole buffer so that its largest sample lies `dbfs` below full
// scale (for example -6), and fades the last 5 ms to zero.
void normalise(Samples& samples, double dbfs);

// The samples as 16-bit integers, rounded and clamped.
std::vector<std::int16_t> toPcm16(const Samples& samples);

}  // namespace zv::sound
