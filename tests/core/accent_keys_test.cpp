/*
 * Sends key presses through AccentKeyDown and then ApplyAccentChar, the order in which a letter is
 * first held in PendingChar and then put in place of the typed character. A table of language, key
 * and modifiers gives the letter expected, with a blank where nothing is to be replaced.
 * PendingChar is shared by the cases and is not reset between them; each one starts with a key
 * press of its own, which sets it anew.
 */
#include "core/logic/accent_keys.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr int kEnglish = 1, kGerman = 2, kFrench = 3, kRussian = 6;

struct Case {
  int language;
  char key;
  bool shift, ctrl, alt;
  unsigned char expected;  // ' ' for none
};

class AccentKeysTest : public ::testing::TestWithParam<Case> {};

// Checks the three visible results together: the letter held, the return value and the character
// handed back. German Ctrl+A holds 0xE4, returns true and turns 0x01 into 0xE4; German Ctrl+C
// holds a blank, returns false and leaves 0x01 alone.
TEST_P(AccentKeysTest, GivesTheLetterOfTheTable) {
  const Case& c = GetParam();
  AccentKeyDown(c.key, {c.shift, c.ctrl, c.alt}, c.language);
  char typed = 0x01;  // what the platform makes of Ctrl+letter
  const bool replaced = ApplyAccentChar(typed);
  // Compared as unsigned char, since a code such as 0xE4 would be negative where char is signed
  // and never equal the expected value.
  EXPECT_EQ(static_cast<unsigned char>(PendingChar), c.expected);
  EXPECT_EQ(replaced, c.expected != ' ');
  EXPECT_EQ(static_cast<unsigned char>(typed), replaced ? c.expected : 0x01);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AccentKeysTest,
    ::testing::Values(
        Case{kGerman, 'A', false, true, false, 0xE4}, Case{kGerman, 'A', true, true, false, 0xC4},
        Case{kGerman, 'E', false, true, false, 0xEB}, Case{kGerman, 'E', true, true, false, 0xCB},
        Case{kGerman, 'O', false, true, false, 0xF6}, Case{kGerman, 'O', true, true, false, 0xD6},
        Case{kGerman, 'U', false, true, false, 0xFC}, Case{kGerman, 'U', true, true, false, 0xDC},
        Case{kGerman, 'S', false, true, false, 0xDF}, Case{kGerman, 'S', true, true, false, 0xDF},
        Case{kGerman, 'C', false, true, false, ' '},  // Ctrl+C keeps its meaning
        Case{kFrench, 'E', false, true, false, 0xE7}, Case{kFrench, 'E', true, true, false, 0xE7},
        Case{kFrench, 'I', false, true, false, 0xEE}, Case{kFrench, 'L', false, true, false, 0xFB},
        Case{kFrench, 'O', false, true, false, 0xF4}, Case{kFrench, 'P', false, true, false, 0xF9},
        Case{kFrench, 'Q', false, true, false, 0xE2}, Case{kFrench, 'R', false, true, false, 0xE9},
        Case{kFrench, 'T', false, true, false, 0xE8}, Case{kFrench, 'U', false, true, false, 0xEF},
        Case{kFrench, 'W', false, true, false, 0xE0}, Case{kFrench, 'Y', false, true, false, 0xEA},
        Case{kFrench, 'A', false, true, false, ' '},
        Case{kEnglish, 'A', false, true, false, ' '}, Case{kRussian, 'E', false, true, false, ' '},
        // AltGr (Ctrl with Alt), Alt alone and no modifier give nothing.
        Case{kGerman, 'A', false, true, true, ' '}, Case{kFrench, 'E', false, true, true, ' '},
        Case{kGerman, 'A', false, false, true, ' '}, Case{kGerman, 'A', false, false, false, ' '}));

// The first key press leaves its letter unused, because ApplyAccentChar is not called in between.
// The second one has no accent of its own, so the letter can only have been dropped by
// AccentKeyDown itself; otherwise the b would come out as the accented letter of the key before.
TEST(AccentKeysStateTest, EveryKeyDownClearsTheLetterWaiting) {
  AccentKeyDown('A', {false, true, false}, kGerman);
  ASSERT_NE(PendingChar, ' ');
  AccentKeyDown('B', {false, false, false}, kGerman);
  char typed = 'b';
  EXPECT_FALSE(ApplyAccentChar(typed));
  EXPECT_EQ(typed, 'b');
}

}  // namespace
}  // namespace zv
