#include "platform/wave_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <functional>

namespace zv {
namespace {

static_assert(std::endian::native == std::endian::little,
              "samples are handed to the sound device in the byte order of the file");

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagALaw = 6;
constexpr std::uint16_t kTagMuLaw = 7;
constexpr std::uint16_t kTagExtensible = 0xFFFE;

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
  const std::uint32_t rate = Le32(fmt + 4);
  info->byteRate = Le32(fmt + 8);
  info->blockAlign = Le16(fmt + 12);
  info->bitsPerSample = length >= 16 ? Le16(fmt + 14) : 0;
  std::uint16_t tag = std::uint16_t(info->formatTag);
  // The extensible header names the encoding by the first two bytes of its
  // subformat; its bits per sample are the container's.
  if (tag == kTagExtensible && length >= 26) tag = Le16(fmt + 24);
  info->encoding = EncodingOf(tag);
  // No recording has such a rate or so many channels: a damaged header, not
  // a sound to play for minutes (or not at all).
  if (info->channels < 1 || info->channels > kMaxWaveChannels || rate < std::uint32_t(kMinWaveRate) ||
      rate > std::uint32_t(kMaxWaveRate)) {
    return false;
  }
  info->sampleRate = int(rate);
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
  for (int chunks = 0; pos + 8 <= size && chunks < kMaxWaveChunks; ++chunks) {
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

// Writes a sample at out and moves past it.
template <typename T>
void Put(char*& out, T value) {
  std::memcpy(out, &value, sizeof(T));
  out += sizeof(T);
}

// Decodes the sound bytes (whole samples of the file's encoding) into out,
// which has room for them in the decoded layout; returns the bytes written.
std::size_t DecodeInto(const WaveInfo& info, std::string_view bytes, char* out) {
  const int width = (info.bitsPerSample + 7) / 8;
  const size_t count = width > 0 ? bytes.size() / size_t(width) : 0;
  const char* p = bytes.data();
  char* const start = out;
  switch (info.encoding) {
    case WaveEncoding::Pcm:
      if (width == 1 || width == 2 || width == 4) {
        std::memcpy(out, p, count * size_t(width));
        return count * size_t(width);
      }
      // 24 bits: into the top of 32.
      for (size_t i = 0; i < count; ++i, p += 3) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        Put(out, std::int32_t(std::uint32_t(u[0]) << 8 | std::uint32_t(u[1]) << 16 | std::uint32_t(u[2]) << 24));
      }
      break;
    case WaveEncoding::Float:
      if (width == 4) {
        std::memcpy(out, p, count * 4);
        return count * 4;
      }
      for (size_t i = 0; i < count; ++i, p += 8) {
        double value;
        std::memcpy(&value, p, 8);
        Put(out, float(value));
      }
      break;
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw:
      for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(p[i]);
        Put(out, info.encoding == WaveEncoding::ALaw ? ALawSample(byte) : MuLawSample(byte));
      }
      break;
    case WaveEncoding::Other: break;
  }
  return size_t(out - start);
}

}  // namespace

bool WaveInfo::Playable() const {
  if (channels < 1 || channels > kMaxWaveChannels || sampleRate <= 0) return false;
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

namespace {

// Bytes of an open file read from pos on, up to n: fewer at its end.
std::int64_t ReadSome(int fd, std::int64_t pos, char* out, std::int64_t n) {
  std::int64_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, out + done, size_t(n - done), off_t(pos + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  return done;
}

}  // namespace

bool ReadWaveHeader(const std::string& nativePath, WaveInfo* info) {
  const std::shared_ptr<const WaveFile> file = WaveFile::Open(nativePath);
  if (file) *info = file->Info();
  return file != nullptr;
}

int SampleBytes(SampleType type) {
  switch (type) {
    case SampleType::UInt8: return 1;
    case SampleType::Int16: return 2;
    case SampleType::Int32:
    case SampleType::Float: return 4;
  }
  return 2;
}

SampleType DecodedSampleType(const WaveInfo& info) {
  const int width = (info.bitsPerSample + 7) / 8;
  switch (info.encoding) {
    case WaveEncoding::Pcm:
      return width == 1 ? SampleType::UInt8 : width == 2 ? SampleType::Int16 : SampleType::Int32;
    case WaveEncoding::Float: return SampleType::Float;
    case WaveEncoding::ALaw:
    case WaveEncoding::MuLaw:
    case WaveEncoding::Other: break;
  }
  return SampleType::Int16;
}

SampleType DecodeWaveSamples(const WaveInfo& info, std::string_view bytes, std::string* samples) {
  const SampleType type = DecodedSampleType(info);
  const int width = (info.bitsPerSample + 7) / 8;
  samples->resize(width > 0 ? bytes.size() / size_t(width) * size_t(SampleBytes(type)) : 0);
  samples->resize(DecodeInto(info, bytes, samples->data()));
  return type;
}

std::shared_ptr<const WaveFile> WaveFile::Open(const std::string& nativePath) {
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  WaveInfo info;
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  ParseChunks(
                      [fd, size = std::int64_t(st.st_size)](std::int64_t pos, char* out, std::int64_t n) {
                        return pos >= 0 && n >= 0 && pos + n <= size && ReadSome(fd, pos, out, n) == n;
                      },
                      st.st_size, &info);
  if (!ok) {
    ::close(fd);
    return nullptr;
  }
  return std::shared_ptr<const WaveFile>(new WaveFile(fd, info));
}

WaveFile::WaveFile(int fd, const WaveInfo& info) : fd_(fd), info_(info), type_(DecodedSampleType(info)) {}

WaveFile::~WaveFile() { ::close(fd_); }

int WaveFile::DecodedFrameBytes() const { return SampleBytes(type_) * info_.channels; }

std::int64_t WaveFile::Frames() const {
  const int frame = info_.FrameBytes();
  return info_.Playable() && frame > 0 ? info_.dataBytes / frame : 0;
}

std::int64_t WaveFile::Decode(std::int64_t first, std::int64_t count, char* out) const {
  const std::int64_t frames = Frames();
  if (first < 0 || count <= 0 || first >= frames) return 0;
  count = std::min(count, frames - first);
  const std::int64_t frame = info_.FrameBytes();
  const std::int64_t pos = info_.dataOffset + first * frame;
  if (DecodedFrameBytes() == frame) {
    // Samples the device takes as they are: straight into place.
    return ReadSome(fd_, pos, out, count * frame) / frame;
  }
  std::string bytes(size_t(count * frame), '\0');
  const std::int64_t got = ReadSome(fd_, pos, bytes.data(), count * frame) / frame;
  DecodeInto(info_, std::string_view(bytes.data(), size_t(got * frame)), out);
  return got;
}

}  // namespace zv
