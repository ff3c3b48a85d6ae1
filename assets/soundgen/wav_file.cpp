/*
 * A WAV file is assembled completely in memory and then written in one go, so the sizes in its
 * header are known before any byte reaches the disk. The put helpers append each number low byte
 * first by shifting, which keeps the result independent of the machine's byte order.
 */
#include "wav_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zv::sound {

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put16(std::vector<unsigned char>& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

void putTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

std::vector<unsigned char> wavBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, so 100 samples give 36 + 200
  // = 236.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes a second
  put16(out, 2);                                           // bytes a sample frame
  put16(out, 16);                                          // bits a sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (const std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  std::error_code error;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // A directory that already exists sets no error.
  if (error) return false;
  const std::vector<unsigned char> bytes = wavBytes(samples, sampleRate);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the state is read, so that a failure to flush the last buffered bytes also
  // returns false, as a failed open does.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace zv::sound
