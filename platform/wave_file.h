// RIFF wave files: what the header says about the sound, and the sound itself
// as samples that a sound device takes as they are.
//
// The reader takes the files that recording programs really write, not only
// the canonical 44-byte header: chunks before, between and after the format
// and the data (LIST, fact, cue...), a format chunk of 14, 16, 18 or 40 bytes
// (the last the extensible header, whose subformat names the encoding), a
// chunk of odd length with or without its pad byte, a data chunk that claims
// more than the file holds, and the data size 0 (or 0xFFFFFFFF) that a
// recorder leaves when it did not finish: the sound then runs to the end of
// the file.
//
// Encodings played: integer PCM of 8 (unsigned), 16, 24 and 32 bits, IEEE
// float of 32 and 64 bits, A-law and mu-law, with 1 to 8 channels at any rate.
// Other encodings (ADPCM, MP3 in a wave...) are read for their length only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

enum class WaveEncoding { Other, Pcm, Float, ALaw, MuLaw };

// What the header of a wave file says about its sound.
struct WaveInfo {
  int formatTag = 0;  // as in the file: 1 integer PCM, 0xFFFE the extensible header
  WaveEncoding encoding = WaveEncoding::Other;  // from the tag or the extensible subformat
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // the bits each sample takes in the file
  int blockAlign = 0;     // as in the file
  std::int64_t byteRate = 0;  // bytes per second of sound: worked out for the encodings played
  std::int64_t dataOffset = 0;  // where the sound bytes begin in the file
  std::int64_t dataBytes = 0;   // sound bytes present: cut to the file (and to whole frames when played)

  // True when the encoding is one the reader turns into samples.
  bool Playable() const;
  // Bytes of one frame (one sample of every channel) in the file; the block
  // of the header for the encodings not played.
  int FrameBytes() const;
  std::int64_t LengthMs() const { return byteRate > 0 ? dataBytes * 1000 / byteRate : 0; }
};

// Reads the header of a file held whole in memory. False when it is not a
// RIFF/WAVE file with a usable format chunk followed by a data chunk.
bool ParseWaveHeader(std::string_view file, WaveInfo* info);

// The same for the file at a native path (only the header is read).
bool ReadWaveHeader(const std::string& nativePath, WaveInfo* info);

// The layout of decoded samples: little-endian, channels interleaved.
enum class SampleType { UInt8, Int16, Int32, Float };

struct WaveSound {
  WaveInfo info;
  SampleType type = SampleType::Int16;
  std::string samples;  // whole frames
  int FrameBytes() const;
};

// Turns the sound bytes of a playable wave (at most whole frames of its
// encoding) into samples: 8-bit unsigned, 16-bit and 32-bit integer and
// 32-bit float stay as they are; 24-bit integer becomes 32-bit; 64-bit float
// becomes 32-bit; A-law and mu-law become 16-bit.
SampleType DecodeWaveSamples(const WaveInfo& info, std::string_view bytes, std::string* samples);

// Reads and decodes the wave file at a native path. False when the file
// cannot be read, is no wave file or its encoding is not played.
bool LoadWaveSound(const std::string& nativePath, WaveSound* sound);

}  // namespace zv
