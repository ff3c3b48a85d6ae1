// Writing 16-bit PCM mono WAV files with the canonical 44-byte header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv::sound {

// The whole file: "RIFF" header, a 16-byte "fmt " chunk (PCM, one channel,
// `sampleRate`, 16 bits) and the "data" chunk, little-endian.
std::vector<unsigned char> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes the file, creating its directory; false when anything fails.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace zv::sound
