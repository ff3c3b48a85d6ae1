/*
 * Composes short sound effects and lists them in a table that pairs an output path with the
 * function that makes the samples. The generator's main walks the table, calls each function,
 * converts the result to 16-bit and writes the file. Each maker here starts from a silent buffer
 * of fixed length, layers notes into it and passes it through finish. Because finish sets the peak
 * level for the whole mix, the note levels matter only relative to each other.
 */
#include "sounds.h"

#include <array>

namespace zv::sound {

namespace {

// Paths are relative to the program directory that main puts in front of them.
constexpr std::array kSoundEffects{
    SoundDef{"start.wav", makeStartChime},
    SoundDef{"zla.wav", makeWrongAnswer},
    SoundDef{"b_ok.wav", makeRightAnswer},
    SoundDef{"sent.wav", makeCardPop},
    SoundDef{"klik.wav", makeClick},
    SoundDef{"db/eng_34/b2.wav", makeBonusJingle},
    SoundDef{"Wav_prez/Ok.wav", makePresentationOk},
    SoundDef{"Wav_prez/No.wav", makePresentationNo},
};

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double G3 = 196.00, B3 = 246.94, C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50,
                 E6 = 1318.51, G6 = 1567.98, A6 = 1760.00, C7 = 2093.00;

// A small bell: a strong fundamental, an octave that fades sooner and a
// faint inharmonic shimmer that fades sooner still.
void bell(Samples& s, double start, double length, double hz, double level, double decay) {
  // The highest bell here, C7, puts the 4.2 partial at about 8790 Hz, still below the 11025 Hz
  // limit of the 22050 Hz sample rate.
  addNote(s, {.start = start, .length = length, .hz = hz, .level = level, .attack = 0.005, .decay = decay},
          {{1, 1}, {2, 0.35, 1.8}, {3, 0.12, 2.5}, {4.2, 0.05, 4}});
}

// A mellow, flute-like tone: odd partials only, soft.
void mellow(Samples& s, const Note& note) { addNote(s, note, {{1, 1}, {3, 0.12, 1.5}, {5, 0.03, 2}}); }

// Must be the last step: overlapping notes add up, so the peak is known only once all of them are
// in.
Samples finish(Samples s) {
  normalise(s, kPeakDbfs);
  return s;
}

}  // namespace

std::span<const SoundDef> soundEffects() { return kSoundEffects; }

Samples makeStartChime() {
  constexpr double kLength = 0.8;
  Samples s = silence(kLength);
  const double notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.11 * i;
    // Notes start at 0, 0.11, 0.22 and 0.33 s and each runs to the end of the buffer, the last for
    // 0.47 s. The last is also louder and decays more slowly, so the chime comes to rest on it.
    bell(s, start, kLength - start, notes[i], i == 3 ? 1.0 : 0.8, i == 3 ? 0.3 : 0.22);
  }
  return finish(std::move(s));
}

Samples makeWrongAnswer() {
  constexpr double kLength = 0.35;
  Samples s = silence(kLength);
  mellow(s, {.start = 0, .length = kLength, .hz = B3, .endHz = G3, .attack = 0.02, .decay = 0.16});
  // A quiet octave below gives it body without making it harsh.
  mellow(s, {.start = 0, .length = kLength, .hz = B3 / 2, .endHz = G3 / 2, .level = 0.35, .attack = 0.02,
             .decay = 0.16});
  return finish(std::move(s));
}

Samples makeRightAnswer() {
  constexpr double kLength = 0.6;
  Samples s = silence(kLength);
  bell(s, 0, kLength, E6, 0.7, 0.14);
  bell(s, 0.09, kLength - 0.09, A6, 0.9, 0.2);
  return finish(std::move(s));
}

Samples makeCardPop() {
  constexpr double kLength = 0.15;
  Samples s = silence(kLength);
  addNote(s, {.start = 0, .length = kLength, .hz = 900, .endHz = 380, .attack = 0.003, .decay = 0.04},
          {{1, 1}, {2, 0.15, 2}});
  return finish(std::move(s));
}

Samples makeClick() {
  constexpr double kLength = 0.04;
  Samples s = silence(kLength);
  addNote(s, {.start = 0, .length = kLength, .hz = 1900, .endHz = 1500, .attack = 0.0006, .decay = 0.005},
          {{1, 1}});
  // The noise spans the same 0.04 s as the falling tone and gives the click its sharp edge.
  addNoise(s, 0, kLength, 3500, 0.6, 0.0006, 0.004, 7);
  return finish(std::move(s));
}

Samples makeBonusJingle() {
  constexpr double kLength = 0.7;
  Samples s = silence(kLength);
  const double run[] = {C6, E6, G6, C7};
  // The run's last note starts at 0.21 s and ends at 0.41 s, so it overlaps the chord that enters
  // at 0.3 s and no silence falls between them.
  for (int i = 0; i < 4; ++i) bell(s, 0.07 * i, 0.2, run[i], 0.6, 0.07);
  for (const double hz : {C6, E6, G6}) bell(s, 0.3, kLength - 0.3, hz, 0.45, 0.18);
  return finish(std::move(s));
}

}  // namespace zv::sound
