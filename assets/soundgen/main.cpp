// zv_soundgen: synthesises the sound effects of the programs into a program
// directory.
//
//   zv_soundgen <program dir>
//
// Writes 16-bit PCM mono WAV files at 22050 Hz (the start chime, the answer
// sounds, the card pop and the click in the program directory, the bonus
// jingle of the demo base into "db/eng_34/"). Every sound has an attack and a
// fade, and its loudest sample lies 6 dB below full scale. The output is the
// same, byte for byte, on every run. Exits with 1 and a message on standard
// error when a file cannot be written.

#include "sounds.h"
#include "wav_file.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: zv_soundgen <program dir>\n");
    return 2;
  }
  std::string dir = argv[1];
  if (dir.back() != '/') dir += '/';
  for (const zv::sound::SoundDef& spec : zv::sound::soundEffects()) {
    const std::string path = dir + spec.path;
    if (!zv::sound::writeWav(path, zv::sound::toPcm16(spec.make()), zv::sound::kSampleRate)) {
      std::fprintf(stderr, "zv_soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
