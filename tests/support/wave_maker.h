// Wave files made for tests and measurements: a canonical header, a tone, and
// the memory the process has held at most (what a long sound may cost).
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace zv::test {

inline void PutLe(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += char((value >> (8 * i)) & 0xFF);
}

// The 44-byte header of an integer PCM wave whose data chunk claims dataBytes
// (what follows it is up to the caller).
inline std::string WaveHeader(int rate, int channels, int bits, std::uint32_t dataBytes) {
  const int block = channels * bits / 8;
  std::string h = "RIFF";
  PutLe(h, 36 + dataBytes, 4);
  h += "WAVEfmt ";
  PutLe(h, 16, 4);
  PutLe(h, 1, 2);
  PutLe(h, std::uint32_t(channels), 2);
  PutLe(h, std::uint32_t(rate), 4);
  PutLe(h, std::uint32_t(rate * block), 4);
  PutLe(h, std::uint32_t(block), 2);
  PutLe(h, std::uint32_t(bits), 2);
  h += "data";
  PutLe(h, dataBytes, 4);
  return h;
}

// A 440 Hz tone of ms milliseconds in integer PCM of 8 or 16 bits; with a
// list chunk of odd length (padded) before the data, as recording programs
// write it.
inline std::string ToneWave(int ms, int rate = 22050, int channels = 1, int bits = 16, bool listChunk = false) {
  const int frames = rate * ms / 1000;
  std::string pcm;
  for (int i = 0; i < frames; ++i) {
    const double s = 0.25 * std::sin(2 * M_PI * 440.0 * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        PutLe(pcm, std::uint32_t(128 + std::lround(s * 127)), 1);
      } else {
        PutLe(pcm, std::uint16_t(std::int16_t(std::lround(s * 32767))), 2);
      }
    }
  }
  // The format chunk of the canonical header, then the chunks that follow.
  std::string chunks = WaveHeader(rate, channels, bits, 0).substr(12, 24);
  // 13 bytes of list, and the pad byte.
  if (listChunk) chunks += "LIST" + std::string("\x0D\0\0\0INFOISFT\x01\0\0\0x\0", 18);
  chunks += "data";
  PutLe(chunks, std::uint32_t(pcm.size()), 4);
  chunks += pcm;
  if (pcm.size() & 1) chunks += '\0';
  std::string wave = "RIFF";
  PutLe(wave, std::uint32_t(4 + chunks.size()), 4);
  return wave + "WAVE" + chunks;
}

// The most memory the process has held so far, in MB (-1 when unknown).
inline long long PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) / 1024;
  return -1;
}

}  // namespace zv::test
