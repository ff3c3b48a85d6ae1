#include "platform/reserved_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace zv {
namespace {

// Memory made ready grows in place, reads as zero where never used, keeps
// what was written, and stops at the limit set by the first call.
TEST(ReservedMemory, GrowsInPlaceUpToItsLimit) {
  ReservedMemory memory;
  EXPECT_EQ(memory.data(), nullptr);
  ASSERT_TRUE(memory.Prepare(10, 1 << 20));
  char* at = memory.data();
  ASSERT_NE(at, nullptr);
  EXPECT_GE(memory.ready(), 10u);
  std::memcpy(at, "0123456789", 10);

  ASSERT_TRUE(memory.Prepare(600000, 1 << 20));
  EXPECT_EQ(memory.data(), at);
  EXPECT_GE(memory.ready(), 600000u);
  EXPECT_EQ(std::memcmp(at, "0123456789", 10), 0);
  EXPECT_EQ(at[599999], 0);

  EXPECT_FALSE(memory.Prepare((1 << 20) + 1, size_t{1} << 30));
  EXPECT_GE(memory.ready(), 600000u);
  EXPECT_EQ(std::memcmp(at, "0123456789", 10), 0);

  ReservedMemory moved = std::move(memory);
  EXPECT_EQ(moved.data(), at);
  EXPECT_EQ(memory.data(), nullptr);
  moved.Release();
  EXPECT_EQ(moved.data(), nullptr);
  EXPECT_EQ(moved.ready(), 0u);
}

}  // namespace
}  // namespace zv
