/*
 * Writes numbers and length-prefixed strings into raw byte buffers, looks at the single bytes,
 * then reads the values back. Checking the bytes as well shows a mistake that writer and reader
 * share.
 */
#include "platform/binary_record.h"

#include <gtest/gtest.h>

#include <array>

namespace zv {
namespace {

TEST(BinaryRecordTest, NumbersAreLittleEndian) {
  std::array<unsigned char, 12> buf{};
  PutInt32(buf.data(), 0x01020304);
  EXPECT_EQ(buf[0], 0x04);
  EXPECT_EQ(buf[3], 0x01);
  EXPECT_EQ(GetInt32(buf.data()), 0x01020304);
  PutInt32(buf.data(), -2);
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(buf[3], 0xFF);
  EXPECT_EQ(GetInt32(buf.data()), -2);
  PutDouble(buf.data() + 4, 46372.5);  // 2026-12-16 at noon
  // The IEEE 754 bits of 46372.5 are 0x40E6A49000000000.
  const unsigned char expected[8] = {0, 0, 0, 0, 0x90, 0xA4, 0xE6, 0x40};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(buf[4 + i], expected[i]) << i;
  EXPECT_EQ(GetDouble(buf.data() + 4), 46372.5);
}

TEST(BinaryRecordTest, ShortStringsKeepToTheirField) {
  std::array<unsigned char, 8> buf;
  buf.fill(0xEE);
  PutShortString(buf.data(), 6, "abc");
  EXPECT_EQ(buf[0], 3);
  EXPECT_EQ(GetShortString(buf.data(), 6), "abc");
  EXPECT_EQ(buf[4], 0);  // zeros after the text
  EXPECT_EQ(buf[5], 0);
  EXPECT_EQ(buf[6], 0xEE);  // nothing past the field
  // One byte of the 6 holds the length, so 5 of the 8 letters fit.
  PutShortString(buf.data(), 6, "abcdefgh");
  EXPECT_EQ(GetShortString(buf.data(), 6), "abcde");
  // The reader limits 200 to the 5 bytes after the length, so it stays inside the field.
  buf[0] = 200;  // a damaged length byte
  EXPECT_EQ(GetShortString(buf.data(), 6), "abcde");
}

}  // namespace
}  // namespace zv
