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
// What no recording has is refused as damaged, whatever its encoding: a rate
// below 1,000 or above 384,000 Hz, no channels or more than 8. The walk to the
// data chunk passes at most kMaxWaveChunks chunks, so that a damaged or
// hostile file cannot keep the reader busy.
//
// Encodings played: integer PCM of 8 (unsigned), 16, 24 and 32 bits, IEEE
// float of 32 and 64 bits, A-law and mu-law. Other encodings (ADPCM, MP3 in a
// wave...) are read for their length only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

enum class WaveEncoding { Other, Pcm, Float, ALaw, MuLaw };

constexpr int kMinWaveRate = 1000;
constexpr int kMaxWaveRate = 384000;
constexpr int kMaxWaveChannels = 8;
// Chunks passed on the way to the data chunk, the format chunk among them.
constexpr int kMaxWaveChunks = 256;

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

// Bytes of one decoded sample.
int SampleBytes(SampleType type);

// The layout the samples of a playable wave are decoded to: 8-bit unsigned,
// 16-bit and 32-bit integer and 32-bit float stay as they are; 24-bit integer
// becomes 32-bit; 64-bit float becomes 32-bit; A-law and mu-law become 16-bit.
SampleType DecodedSampleType(const WaveInfo& info);

// Turns the sound bytes of a playable wave (at most whole frames of its
// encoding) into samples of DecodedSampleType.
SampleType DecodeWaveSamples(const WaveInfo& info, std::string_view bytes, std::string* samples);

// An open wave file: its header is read once, when it is opened, and its sound
// is read and decoded in pieces, from any thread, so that a long sound never
// has to be held whole. The file stays open as long as an owner holds it; one
// that has since been replaced under the same name plays on as it was opened.
class WaveFile {
 public:
  // Opens the file at a native path and reads its header. Null when it cannot
  // be read or is no wave file.
  static std::shared_ptr<const WaveFile> Open(const std::string& nativePath);
  ~WaveFile();
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  const WaveInfo& Info() const { return info_; }
  // The layout of the decoded samples (for a playable file).
  SampleType Type() const { return type_; }
  // Bytes of one decoded frame.
  int DecodedFrameBytes() const;
  // Whole frames of sound in the file.
  std::int64_t Frames() const;

  // Decodes at most count frames from frame first on into out, which has room
  // for them in the decoded layout. Returns the frames decoded: fewer at the
  // end of the sound, or when the file has since become shorter; 0 for a file
  // that is not playable. May be called from several threads at once.
  std::int64_t Decode(std::int64_t first, std::int64_t count, char* out) const;

 private:
  WaveFile(int fd, const WaveInfo& info);
  int fd_;
  WaveInfo info_;
  SampleType type_;
};

}  // namespace zv
