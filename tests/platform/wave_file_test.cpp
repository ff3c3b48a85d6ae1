#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace zv {
namespace {

std::string Le(std::uint32_t v, int bytes) {
  std::string b;
  for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
  return b;
}

// A chunk with its pad byte after an odd body; declared overrides the size.
std::string Chunk(const char* id, const std::string& body, std::int64_t declared = -1,
                  bool pad = true) {
  std::string c(id, 4);
  c += Le(std::uint32_t(declared < 0 ? std::int64_t(body.size()) : declared), 4);
  c += body;
  if (pad && (body.size() & 1)) c += '\0';
  return c;
}

std::string Fmt(int tag, int channels, int rate, int bits, int blockAlign = -1) {
  const int block = blockAlign >= 0 ? blockAlign : channels * ((bits + 7) / 8);
  return Le(std::uint32_t(tag), 2) + Le(std::uint32_t(channels), 2) + Le(std::uint32_t(rate), 4) +
         Le(std::uint32_t(rate * block), 4) + Le(std::uint32_t(block), 2) +
         Le(std::uint32_t(bits), 2);
}

// The 40-byte extensible header with the subformat's tag.
std::string Extensible(int subTag, int channels, int rate, int containerBits, int validBits) {
  static const char kGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
  return Fmt(0xFFFE, channels, rate, containerBits) + Le(22, 2) + Le(std::uint32_t(validBits), 2) +
         Le(channels == 2 ? 3 : 4, 4) + Le(std::uint32_t(subTag), 2) + std::string(kGuidTail, 14);
}

std::string Riff(const std::string& chunks, std::int64_t declared = -1) {
  return "RIFF" + Le(std::uint32_t(declared < 0 ? std::int64_t(4 + chunks.size()) : declared), 4) +
         "WAVE" + chunks;
}

const std::string kFmt = Chunk("fmt ", Fmt(1, 2, 44100, 16));
const std::string kSecond(44100 * 4, '\x11');  // one second of 16-bit stereo at 44.1 kHz

struct HeaderCase {
  const char* name;
  std::string file;
  bool ok;
  std::int64_t lengthMs;
  std::int64_t dataBytes;
};

TEST(WaveFileTest, ReadsTheHeadersThatWritersLeave) {
  const std::string oddList = Chunk("LIST", "INFOabc");  // 7 bytes, padded
  const std::string unpaddedList = Chunk("LIST", "INFOabc", -1, false);
  const std::vector<HeaderCase> cases = {
      {"canonical", Riff(kFmt + Chunk("data", kSecond)), true, 1000, 44100 * 4},
      {"chunks before, between and after",
       Riff(Chunk("JUNK", std::string(28, '\0')) + kFmt + Chunk("fact", Le(44100, 4)) + oddList +
            Chunk("data", kSecond) + Chunk("LIST", "INFOISFTx")),
       true, 1000, 44100 * 4},
      {"odd chunk without its pad byte", Riff(kFmt + unpaddedList + Chunk("data", kSecond)), true,
       1000, 44100 * 4},
      {"format of 18 bytes", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16) + Le(0, 2)) + Chunk("data", kSecond)),
       true, 1000, 44100 * 4},
      {"format of 14 bytes", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16).substr(0, 14)) + Chunk("data", kSecond)),
       true, 1000, 44100 * 4},
      {"extensible 16-bit", Riff(Chunk("fmt ", Extensible(1, 2, 44100, 16, 16)) + Chunk("data", kSecond)),
       true, 1000, 44100 * 4},
      // A wrong byte rate in the header does not change the length of PCM.
      {"wrong byte rate",
       Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16).replace(8, 4, Le(1000, 4))) + Chunk("data", kSecond)),
       true, 1000, 44100 * 4},
      // Claims more than the file holds: what is there counts.
      {"cut short", Riff(kFmt + Chunk("data", kSecond.substr(0, 44100), 44100 * 4 * 5)), true, 250, 44100},
      // A recorder that did not finish: size 0 or all ones, the sound after it.
      {"unfinished, size 0", Riff(kFmt + Chunk("data", kSecond, 0), 0), true, 1000, 44100 * 4},
      {"unfinished, size all ones", Riff(kFmt + Chunk("data", kSecond, 0xFFFFFFFF), 0xFFFFFFFF), true,
       1000, 44100 * 4},
      {"empty data", Riff(kFmt + Chunk("data", {})), true, 0, 0},
      {"empty data, then a list", Riff(kFmt + Chunk("data", {}) + oddList), true, 0, 0},
      // A partial frame at the end is not sound.
      {"partial frame", Riff(kFmt + Chunk("data", kSecond + "\x01\x02\x03")), true, 1000, 44100 * 4},
      {"no data chunk", Riff(kFmt), false, 0, 0},
      {"data before fmt", Riff(Chunk("data", kSecond) + kFmt), false, 0, 0},
      {"short fmt", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16).substr(0, 12)) + Chunk("data", kSecond)),
       false, 0, 0},
      {"zero rate", Riff(Chunk("fmt ", Fmt(1, 2, 0, 16)) + Chunk("data", kSecond)), false, 0, 0},
      {"no channels", Riff(Chunk("fmt ", Fmt(1, 0, 44100, 16)) + Chunk("data", kSecond)), false, 0, 0},
      {"format chunk past the end", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 16), 1000)), false, 0, 0},
      {"not wave", std::string("RIFF\x04\0\0\0AVI ", 12), false, 0, 0},
      {"header only", "RIFF", false, 0, 0},
      {"empty file", "", false, 0, 0},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    WaveInfo info;
    ASSERT_EQ(ParseWaveHeader(c.file, &info), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(info.LengthMs(), c.lengthMs);
    EXPECT_EQ(info.dataBytes, c.dataBytes);
    if (c.dataBytes > 0) {
      EXPECT_EQ(c.file.substr(size_t(info.dataOffset), 4), "\x11\x11\x11\x11");
    }
  }
}

struct EncodingCase {
  const char* name;
  std::string fmt;
  bool playable;
  std::int64_t lengthMs;  // of 8000 bytes of sound
};

TEST(WaveFileTest, TellsWhichEncodingsPlay) {
  const std::vector<EncodingCase> cases = {
      {"8-bit mono", Fmt(1, 1, 8000, 8), true, 1000},
      {"16-bit stereo", Fmt(1, 2, 2000, 16), true, 1000},
      {"24-bit mono", Fmt(1, 1, 8000, 24), true, 333},
      {"32-bit float stereo", Fmt(3, 2, 1000, 32), true, 1000},
      {"A-law", Fmt(6, 1, 8000, 8), true, 1000},
      {"mu-law", Fmt(7, 1, 8000, 8), true, 1000},
      {"extensible 24 in 32", Extensible(1, 2, 1000, 32, 24), true, 1000},
      {"extensible float", Extensible(3, 1, 2000, 32, 32), true, 1000},
      // Read for the length alone: the header's byte rate tells it.
      {"IMA ADPCM", Fmt(0x11, 1, 8000, 4, 256).replace(8, 4, Le(4055, 4)), false, 1972},
      {"16-bit A-law", Fmt(6, 1, 8000, 16), false, 500},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    WaveInfo info;
    ASSERT_TRUE(ParseWaveHeader(Riff(Chunk("fmt ", c.fmt) + Chunk("data", std::string(8000, '\0'))), &info));
    EXPECT_EQ(info.Playable(), c.playable);
    EXPECT_EQ(info.LengthMs(), c.lengthMs);
  }
}

template <typename T>
std::vector<T> As(const std::string& bytes) {
  std::vector<T> out(bytes.size() / sizeof(T));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
  return out;
}

TEST(WaveFileTest, DecodesIntoSamplesTheDeviceTakes) {
  auto info = [](const std::string& fmt) {
    WaveInfo i;
    EXPECT_TRUE(ParseWaveHeader(Riff(Chunk("fmt ", fmt) + Chunk("data", std::string(16, '\0'))), &i));
    return i;
  };
  std::string out;
  // 8 and 16 bits pass as they are.
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(1, 1, 8000, 8)), "\x80\xFF\x00", &out), SampleType::UInt8);
  EXPECT_EQ(out, "\x80\xFF\x00");
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(1, 2, 8000, 16)), std::string("\x01\x80\xFF\x7F", 4), &out),
            SampleType::Int16);
  EXPECT_EQ(As<std::int16_t>(out), (std::vector<std::int16_t>{-32767, 32767}));
  // 24 bits go to the top of 32.
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(1, 1, 8000, 24)), std::string("\x00\x00\x80\xFF\xFF\x7F", 6), &out),
            SampleType::Int32);
  EXPECT_EQ(As<std::int32_t>(out), (std::vector<std::int32_t>{INT32_MIN, 0x7FFFFF00}));
  // 64-bit float becomes 32-bit.
  const double values[] = {0.5, -0.25};
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(3, 1, 8000, 64)),
                              std::string(reinterpret_cast<const char*>(values), sizeof values), &out),
            SampleType::Float);
  EXPECT_EQ(As<float>(out), (std::vector<float>{0.5f, -0.25f}));
  // G.711: silence, the loudest positive and negative codes.
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(6, 1, 8000, 8)), std::string("\xD5\xAA\x2A", 3), &out),
            SampleType::Int16);
  EXPECT_EQ(As<std::int16_t>(out), (std::vector<std::int16_t>{8, 32256, -32256}));
  EXPECT_EQ(DecodeWaveSamples(info(Fmt(7, 1, 8000, 8)), std::string("\xFF\x80\x00", 3), &out),
            SampleType::Int16);
  EXPECT_EQ(As<std::int16_t>(out), (std::vector<std::int16_t>{0, 32124, -32124}));
}

// A header that no recording has is damaged: refused, not played for minutes
// or not at all. The bounds themselves are rates and channels that recordings
// do have.
TEST(WaveFileTest, RefusesWhatNoRecordingHas) {
  struct Case {
    const char* name;
    std::string fmt;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"34 Hz (one zeroed byte of 22050)", Fmt(1, 1, 34, 16), false},
      {"999 Hz", Fmt(1, 1, 999, 16), false},
      {"1000 Hz", Fmt(1, 1, 1000, 16), true},
      {"384000 Hz", Fmt(1, 2, 384000, 32), true},
      {"384001 Hz", Fmt(1, 2, 384001, 32), false},
      {"rate with the top bit set", Fmt(1, 1, 22050, 16).replace(4, 4, Le(0x80005622u, 4)), false},
      {"8 channels", Fmt(1, 8, 48000, 16), true},
      {"9 channels", Fmt(1, 9, 8000, 8), false},
      // The same holds for the encodings read for their length only.
      {"ADPCM at 34 Hz", Fmt(0x11, 1, 34, 4, 256), false},
      {"ADPCM in 9 channels", Fmt(0x11, 9, 8000, 4, 256), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveInfo info;
    EXPECT_EQ(ParseWaveHeader(Riff(Chunk("fmt ", c.fmt) + Chunk("data", std::string(8000, '\0'))), &info), c.ok);
  }
}

// The walk to the data chunk passes a bounded number of chunks: a file of
// millions of empty chunks is told at once that it is no sound.
TEST(WaveFileTest, WalksABoundedNumberOfChunks) {
  std::string before;
  for (int i = 0; i < kMaxWaveChunks - 2; ++i) before += Chunk("JUNK", "ab");
  const std::string data = Chunk("data", kSecond);
  WaveInfo info;
  EXPECT_TRUE(ParseWaveHeader(Riff(kFmt + before + data), &info));
  EXPECT_EQ(info.LengthMs(), 1000);
  EXPECT_FALSE(ParseWaveHeader(Riff(kFmt + before + Chunk("JUNK", "") + data), &info));

  // 64 MB of empty chunks (zero bytes: a sparse file, quick to make), then
  // the sound.
  test::TempDir dir;
  const std::string head = "RIFF" + Le(0xFFFFFFFF, 4) + "WAVE" + kFmt;
  const std::string path = dir.Write("junk.wav", head);
  const std::uintmax_t junkEnd = head.size() + (std::uintmax_t(64) << 20);
  std::filesystem::resize_file(path, junkEnd);
  {
    std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(std::streamoff(junkEnd));
    out << data;
  }
  EXPECT_FALSE(ReadWaveHeader(path, &info));
  EXPECT_EQ(WaveFile::Open(path), nullptr);
}

TEST(WaveFileTest, ReadsTheSoundOfAFileInPieces) {
  test::TempDir dir;
  const std::string sound = "\x01\x02\x03\x04\x05\x06";
  // Extra chunks around the data; the odd one without its pad byte.
  const std::string path =
      dir.Write("a.wav", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 24)) + Chunk("LIST", "INFOabc", -1, false) +
                              Chunk("data", sound) + Chunk("LIST", "INFOISFTx")));
  auto wave = WaveFile::Open(path);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->Type(), SampleType::Int32);
  EXPECT_EQ(wave->DecodedFrameBytes(), 4);
  ASSERT_EQ(wave->Frames(), 2);
  std::string out(8, '\0');
  EXPECT_EQ(wave->Decode(0, 5, out.data()), 2);
  EXPECT_EQ(As<std::uint32_t>(out), (std::vector<std::uint32_t>{0x03020100, 0x06050400}));
  // From a frame on, and past the end.
  EXPECT_EQ(wave->Decode(1, 1, out.data()), 1);
  EXPECT_EQ(As<std::uint32_t>(out.substr(0, 4)), (std::vector<std::uint32_t>{0x06050400}));
  EXPECT_EQ(wave->Decode(2, 1, out.data()), 0);

  // Replaced under its name after it was opened: the sound opened plays on.
  const std::string replacement = Riff(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("data", "xyz"));
  const std::string fresh = dir.Write("a.new", replacement);
  std::filesystem::rename(fresh, path);
  EXPECT_EQ(wave->Decode(0, 2, out.data()), 2);
  EXPECT_EQ(As<std::uint32_t>(out), (std::vector<std::uint32_t>{0x03020100, 0x06050400}));

  // A recording that its recorder did not finish, cut in the middle of a frame.
  const std::string unfinished =
      dir.Write("b.wav", Riff(Chunk("fmt ", Fmt(1, 2, 8000, 16)) + Chunk("data", "", 0) + "abcdefghij", 0));
  wave = WaveFile::Open(unfinished);
  ASSERT_NE(wave, nullptr);
  std::string bytes(16, '\0');
  ASSERT_EQ(wave->Decode(0, 4, bytes.data()), 2);
  EXPECT_EQ(bytes.substr(0, 8), "abcdefgh");
  EXPECT_EQ(wave->Info().LengthMs(), 0);  // 2 frames of 8000 a second

  WaveInfo info;
  EXPECT_TRUE(ReadWaveHeader(unfinished, &info));
  EXPECT_EQ(info.dataBytes, 8);
  // Missing, a directory, not a wave.
  EXPECT_EQ(WaveFile::Open(dir.Path() + "missing.wav"), nullptr);
  EXPECT_FALSE(ReadWaveHeader(dir.Path() + "missing.wav", &info));
  EXPECT_EQ(WaveFile::Open(dir.Path()), nullptr);
  EXPECT_EQ(WaveFile::Open(dir.Write("c.wav", "not a wave at all")), nullptr);
  // An encoding that is not played opens for its length, and gives no sound.
  wave = WaveFile::Open(dir.Write("d.wav", Riff(Chunk("fmt ", Fmt(2, 1, 8000, 4, 256)) + Chunk("data", sound))));
  ASSERT_NE(wave, nullptr);
  EXPECT_FALSE(wave->Info().Playable());
  EXPECT_EQ(wave->Frames(), 0);
  EXPECT_EQ(wave->Decode(0, 1, out.data()), 0);
}

// A long sound is read to its end: nothing is cut at a size. The file is
// sparse, so it is quick to make and to read.
TEST(WaveFileTest, ALongSoundIsReadToItsEnd) {
  test::TempDir dir;
  const std::int64_t dataBytes = std::int64_t(300) << 20;  // 30 minutes of 16-bit stereo at 44.1 kHz
  const std::string header = Riff(kFmt + "data" + Le(std::uint32_t(dataBytes), 4), 36 + dataBytes);
  const std::string path = dir.Write("long.wav", header);
  ASSERT_EQ(::truncate(path.c_str(), off_t(header.size() + dataBytes)), 0);
  auto wave = WaveFile::Open(path);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->Frames(), dataBytes / 4);
  EXPECT_EQ(wave->Info().LengthMs(), dataBytes / 4 * 1000 / 44100);
  std::string out(400, '\x55');
  EXPECT_EQ(wave->Decode(wave->Frames() - 100, 200, out.data()), 100);
  EXPECT_EQ(out, std::string(400, '\0'));
}

}  // namespace
}  // namespace zv
