// The sound effects of the programs, synthesised: a new sound is one function
// and one row of the table.
#pragma once

#include "synth.h"

#include <span>

namespace zv::sound {

struct SoundDef {
  const char* path;  // below the program directory, "/"-separated
  Samples (*make)();
};

// Loudest sample of every effect, in dB below full scale.
inline constexpr double kPeakDbfs = -6;

std::span<const SoundDef> soundEffects();

Samples makeStartChime();    // start.wav, 0.8 s: C E G C rising, bell-like
Samples makeWrongAnswer();   // zla.wav, 0.35 s: a soft low tone sinking a third
Samples makeRightAnswer();   // b_ok.wav, 0.6 s: two bright notes a fourth apart
Samples makeCardPop();       // sent.wav, 0.15 s: a soft falling pop
Samples makeClick();         // klik.wav, 40 ms: a short click
Samples makeBonusJingle();   // db/eng_34/b2.wav, 0.7 s: a quick arpeggio and a chord
Samples makePresentationOk();  // Wav_prez/Ok.wav, 0.28 s: two quick marimba notes rising a fourth
Samples makePresentationNo();  // Wav_prez/No.wav, 0.3 s: two soft low tones falling

}  // namespace zv::sound
