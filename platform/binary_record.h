// Fields of the fixed-size binary records the programs store (repetition
// records, exercise results): little-endian integers, 8-byte floating-point
// numbers, and short strings kept as a length byte followed by the characters.
// Records are read and written field by field, never by copying a struct.
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace zv {

inline void PutInt32(unsigned char* at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

inline std::int32_t GetInt32(const unsigned char* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

inline void PutDouble(unsigned char* at, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

inline double GetDouble(const unsigned char* at) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(at[i]) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A short string of at most fieldSize - 1 characters in a field of fieldSize
// bytes: the length byte, the characters, and zeros after them. Longer text is
// cut to the field.
inline void PutShortString(unsigned char* at, size_t fieldSize, std::string_view text) {
  const size_t n = std::min(text.size(), fieldSize - 1);
  at[0] = static_cast<unsigned char>(n);
  std::memcpy(at + 1, text.data(), n);
  std::memset(at + 1 + n, 0, fieldSize - 1 - n);
}

// The characters of a short string; a length byte larger than the field
// allows is taken as the whole field.
inline std::string GetShortString(const unsigned char* at, size_t fieldSize) {
  const size_t n = std::min<size_t>(at[0], fieldSize - 1);
  return std::string(reinterpret_cast<const char*>(at + 1), n);
}

}  // namespace zv
