/*
 * Sounds are mixed into a buffer whose length silence() fixes; addNote and addNoise drop what
 * falls outside it and add to what is there, so overlapping sounds sum without a limit. Both shape
 * their output with the same envelope. normalise then scales the finished mix, and toPcm16 turns
 * it into integers, clamping what still exceeds full scale, so scaling belongs before the
 * conversion.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace zv::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

int sampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Level of the envelope `t` seconds into a note of `length` seconds.
double envelope(double t, double length, double attack, double decay) {
  if (t < 0 || t >= length) return 0;
  // The decay runs from the start of the note, not from the end of the attack: with attack 0.006
  // and decay 0.25 the level at 6 ms is exp(-0.024), about 0.98.
  double level = std::exp(-t / decay);
  if (t < attack) level *= 0.5 - 0.5 * std::cos(kPi * t / attack);
  const double release = std::min(0.015, length / 3);
  const double left = length - t;
  if (left < release) level *= 0.5 - 0.5 * std::cos(kPi * left / release);
  return level;
}

}  // namespace

Samples silence(double seconds) { return Samples(static_cast<size_t>(std::max(0, sampleCount(seconds))), 0.0); }

void addNote(Samples& into, const Note& note, std::initializer_list<Partial> partials) {
  const int first = sampleCount(note.start);
  const int count = sampleCount(note.length);
  const double endHz = note.endHz > 0 ? note.endHz : note.hz;
  // The phase of the fundamental, summed sample by sample so that a glide
  // stays continuous.
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    if (at < 0) continue;
    if (at >= static_cast<int>(into.size())) break;
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0;
    for (const Partial& p : partials) {
      // A decayScale of 2 halves the time constant, 0.25 s to 0.125 s.
      const double level = envelope(t, note.length, note.attack, note.decay / p.decayScale);
      value += p.level * level * std::sin(p.ratio * phase);
    }
    into[static_cast<size_t>(at)] += note.level * value;
    // Equal times give equal frequency ratios: from 440 to 220 Hz the midpoint is about 311 Hz,
    // not 330.
    const double hz = note.hz * std::pow(endHz / note.hz, t / note.length);
    phase += 2 * kPi * hz / kSampleRate;
  }
}

void addNoise(Samples& into, double start, double length, double cutoffHz, double level, double attack,
              double decay, std::uint32_t seed) {
  const int first = sampleCount(start);
  const int count = sampleCount(length);
  // One-pole coefficient: a cut-off of 1000 Hz gives k of about 0.25.
  const double k = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
  double filtered = 0;
  std::uint32_t state = seed;
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    if (at < 0) continue;
    if (at >= static_cast<int>(into.size())) break;
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits give a value from -1 to just below 1; the low bits of such a generator
    // repeat too soon to be used.
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1;
    filtered += k * (white - filtered);
    const double t = static_cast<double>(i) / kSampleRate;
    into[static_cast<size_t>(at)] += level * envelope(t, length, attack, decay) * filtered;
  }
}

void normalise(Samples& samples, double dbfs) {
  double peak = 0;
  for (const double s : samples) peak = std::max(peak, std::abs(s));
  // A silent or empty buffer stays as it is, since the gain would divide by zero.
  if (peak <= 0) return;
  const double gain = std::pow(10.0, dbfs / 20) / peak;
  for (double& s : samples) s *= gain;
  const int fade = std::min(static_cast<int>(samples.size()), sampleCount(0.005));
  for (int i = 0; i < fade; ++i) samples[samples.size() - 1 - static_cast<size_t>(i)] *= static_cast<double>(i) / fade;
}

std::vector<std::int16_t> toPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  // Clamped before the cast, because a value beyond 16 bits would otherwise wrap round to the
  // other sign.
  for (const double s : samples)
    pcm.push_back(static_cast<std::int16_t>(std::clamp<long>(std::lround(s * 32767), -32768, 32767)));
  return pcm;
}

}  // namespace zv::sound
