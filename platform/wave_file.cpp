#include "platform/wave_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>

namespace zv {
namespace {

static_assert(std::endian::native == std::endian::little,
              "samples are handed to the sound device in the byte order of the file");

// The most sound bytes that are read from one file (about 25 minutes of 16-bit
// stereo at 44.1 kHz); a longer sound plays its beginning only.
constexpr std::int64_t kMaxSoundBytes = std::int64_t(256) << 20;

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagALaw = 6;
constexpr std::uint16_t kTagMuLaw = 7;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

std::uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
         std::uint32_t(u[3]) << 24;
}

std::uint16_t Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint16_t(u[0] | u[1] << 8);
}

// Reads n bytes at a position of the file; false when they are not all there.
using ReadAt = std::function<bool(std::int64_t pos, char* out, std::int64_t n)>;

WaveEncoding EncodingOf(std::uint16_t tag) {
  switch (tag) {
    case kTagPcm: return WaveEncoding::Pcm;
    case kTagFloat: return WaveEncoding::Float;
    case kTagALaw: return WaveEncoding::ALaw;
    case kTagMuLaw: return WaveEncoding::MuLaw;
    default: return WaveEncoding::Other;
  }
}

// Four printable characters, as every chunk name is.
bool IsChunkName(const char* p) {
  return std::all_of(p, p + 4, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// A chunk header at pos whose body fits in the file.
bool ChunkAt(const ReadAt& read, std::int64_t pos, std::int64_t size) {
  char head[8];
  return pos + 8 <= size && read(pos, head, 8) && IsChunkName(head) &&
         pos + 8 + std::int64_t(Le32(head + 4)) <= size;
}

bool ParseFormat(const char* fmt, std::int64_t length, WaveInfo* info) {
  info->formatTag = Le16(fmt);
  info->channels = Le16(fmt + 2);
  info->sampleRate = int(Le32(fmt + 4) & 0x7FFFFFFF);
  info->byteRate = Le32(fmt + 8);
  info->blockAlign = Le16(fmt + 12);
  info->bitsPerSample = length >= 16 ? Le16(fmt + 14) : 0;
  std::uint16_t tag = std::uint16_t(info->formatTag);
  // The extensible header names the encoding by the first two bytes of its
  // subformat; its bits per sample are the container's.
  if (tag == kTagExtensible && length >= 26) tag = Le16(fmt + 24);
  info->encoding = EncodingOf(tag);
  if (info->channels < 1 || info->sampleRate <= 0) return false;
  // An old 14-byte header has no bits per sample: the block tells them.
  if (info->bitsPerSample == 0 && info->blockAlign % info->channels == 0)
    info->bitsPerSample = info->blockAlign / info->channels * 8;
  return true;
}

bool ParseChunks(const ReadAt& read, std::int64_t size, WaveInfo* info) {
  char head[12];
  if (size < 12 || !read(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    return false;
  }
  WaveInfo found;
  bool haveFormat = false;
  std::int64_t pos = 12;
  while (pos + 8 <= size) {
    char chunk[8];
    if (!read(pos, chunk, 8)) return false;
    const std::int64_t length = Le32(chunk + 4);
    const std::int64_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char fmt[40] = {};
      const std::int64_t take = std::min<std::int64_t>(length, sizeof fmt);
      if (length < 14 || !read(body, fmt, take) || !ParseFormat(fmt, take, &found)) return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      const std::int64_t present = size - body;
      std::int64_t bytes = std::min(length, present);
      // A recorder that did not finish leaves the size 0 (or all ones) and the
      // sound after it; an empty chunk is followed by the next chunk or nothing.
      if (length == 0xFFFFFFFF || (length == 0 && present > 0 && !ChunkAt(read, body, size)))
        bytes = present;
      found.dataOffset = body;
      found.dataBytes = bytes;
      break;
    }
    std::int64_t next = body + length + (length & 1);
    // Some writers leave out the pad byte after a chunk of odd length.
    if ((length & 1) && !ChunkAt(read, next, size) && ChunkAt(read, next - 1, size)) --next;
    pos = next;
  }
  if (found.dataOffset == 0) return false;
  if (found.Playable()) {
    found.byteRate = std::int64_t(found.sampleRate) * found.FrameBytes();
  } else if (found.byteRate <= 0) {
    found.byteRate = std::int64_t(found.sampleRate) * found.blockAlign;
  }
  if (found.byteRate <= 0) return false;
  if (found.Playable()) found.dataBytes -= found.dataBytes % found.FrameBytes();
  *info = found;
  return true;
}

// Samples of G.711, expanded to 16 bits.
std::int16_t ALawSample(unsigned char a) {
  a ^= 0x55;
  const int exponent = (a >> 4) & 7;
  int magnitude = ((a & 0x0F) << 4) + 8;
  if (exponent > 0) magnitude = (magnitude + 0x100) << (exponent - 1);
  return std::int16_t((a & 0x80) ? magnitude : -magnitude);
}

std::int16_t MuLawSample(unsigned char u) {
  u = ~u;
  const int exponent = (u >> 4) & 7;
  const int magnitude = ((((u & 0x0F) << 3) + 0x84) << exponent) - 0x84;
  return std::int16_t((u & 0x80) ? -magnitude : magnitude);
}

template <typename T>
void Append(std::string* out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out->append(bytes, sizeof(T));
}

}  // namespace

bool WaveInfo::Playable() const {
  if (channels < 1 || channels > kMaxChannels || sampleRate <= 0) return false;
  switch (encoding) {
    case WaveEncoding::Pcm: return bitsPerSample >= 1 && bitsPerSample <= 32;
    case WaveEncoding::Float: return bitsPerSample == 32 || bitsPerSample == 64;
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw: return bitsPerSample == 8;
    case WaveEncoding::Other: break;
  }
  return false;
}

int WaveInfo::FrameBytes() const {
  if (!Playable()) return blockAlign;
  return channels * ((bitsPerSample + 7) / 8);
}

int WaveSound::FrameBytes() const {
  const int bytes = type == SampleType::UInt8 ? 1 : type == SampleType::Int16 ? 2 : 4;
  return bytes * info.channels;
}

bool ParseWaveHeader(std::string_view file, WaveInfo* info) {
  const auto size = std::int64_t(file.size());
  return ParseChunks(
      [file, size](std::int64_t pos, char* out, std::int64_t n) {
        if (pos < 0 || n < 0 || pos + n > size) return false;
        std::memcpy(out, file.data() + pos, size_t(n));
        return true;
      },
      size, info);
}

bool ReadWaveHeader(const std::string& nativePath, WaveInfo* info) {
  std::ifstream in(nativePath, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::int64_t size = in.tellg();
  if (size < 0) return false;
  return ParseChunks(
      [&in, size](std::int64_t pos, char* out, std::int64_t n) {
        if (pos < 0 || n < 0 || pos + n > size) return false;
        in.clear();
        return bool(in.seekg(pos)) && bool(in.read(out, n));
      },
      size, info);
}

SampleType DecodeWaveSamples(const WaveInfo& info, std::string_view bytes, std::string* samples) {
  samples->clear();
  const int width = (info.bitsPerSample + 7) / 8;
  const size_t count = width > 0 ? bytes.size() / size_t(width) : 0;
  const char* p = bytes.data();
  switch (info.encoding) {
    case WaveEncoding::Pcm:
      if (width == 1 || width == 2 || width == 4) {
        samples->assign(p, count * size_t(width));
        return width == 1 ? SampleType::UInt8 : width == 2 ? SampleType::Int16 : SampleType::Int32;
      }
      // 24 bits: into the top of 32.
      samples->reserve(count * 4);
      for (size_t i = 0; i < count; ++i, p += 3) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        Append(samples, std::int32_t(std::uint32_t(u[0]) << 8 | std::uint32_t(u[1]) << 16 |
                                     std::uint32_t(u[2]) << 24));
      }
      return SampleType::Int32;
    case WaveEncoding::Float:
      if (width == 4) {
        samples->assign(p, count * 4);
        return SampleType::Float;
      }
      samples->reserve(count * 4);
      for (size_t i = 0; i < count; ++i, p += 8) {
        double value;
        std::memcpy(&value, p, 8);
        Append(samples, float(value));
      }
      return SampleType::Float;
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw:
      samples->reserve(count * 2);
      for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(p[i]);
        Append(samples, info.encoding == WaveEncoding::ALaw ? ALawSample(byte) : MuLawSample(byte));
      }
      return SampleType::Int16;
    case WaveEncoding::Other: break;
  }
  return SampleType::Int16;
}

bool LoadWaveSound(const std::string& nativePath, WaveSound* sound) {
  WaveInfo info;
  if (!ReadWaveHeader(nativePath, &info) || !info.Playable()) return false;
  std::ifstream in(nativePath, std::ios::binary);
  const std::int64_t frame = info.FrameBytes();
  const std::int64_t take = std::min(info.dataBytes, kMaxSoundBytes / frame * frame);
  std::string bytes(size_t(take), '\0');
  if (!in.seekg(info.dataOffset)) return false;
  in.read(bytes.data(), take);
  // A file cut short since its header was read plays what is there.
  bytes.resize(size_t(in.gcount() / frame * frame));
  sound->info = info;
  sound->type = DecodeWaveSamples(info, bytes, &sound->samples);
  return true;
}

}  // namespace zv
