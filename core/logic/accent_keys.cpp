/*
 * Turns a Ctrl+letter key-down into an accented byte and swaps it into the character of the
 * key-press that follows. The two handlers share only PendingChar, so the key-down has to run
 * before the key-press it belongs to.
 */
#include "core/logic/accent_keys.h"

#include <cstddef>

namespace zv {

char PendingChar = ' ';

namespace {

const int* courseLanguageSource = nullptr;

struct Accent {
  char key;
  unsigned char plain;
  unsigned char capital;
};

constexpr Accent kGerman[] = {
    {'A', 0xE4, 0xC4}, {'E', 0xEB, 0xCB}, {'O', 0xF6, 0xD6}, {'U', 0xFC, 0xDC}, {'S', 0xDF, 0xDF},
};

constexpr Accent kFrench[] = {
    {'E', 0xE7, 0xE7}, {'I', 0xEE, 0xEE}, {'L', 0xFB, 0xFB}, {'O', 0xF4, 0xF4},
    {'P', 0xF9, 0xF9}, {'Q', 0xE2, 0xE2}, {'R', 0xE9, 0xE9}, {'T', 0xE8, 0xE8},
    {'U', 0xEF, 0xEF}, {'W', 0xE0, 0xE0}, {'Y', 0xEA, 0xEA},
};

template <std::size_t N>
char Find(const Accent (&table)[N], int key, bool shift) {
  for (const Accent& a : table)
    if (a.key == key) return static_cast<char>(shift ? a.capital : a.plain);
  return ' ';
}

}  // namespace

// Shift picks the capital in German only; French passes false, so it gives the same letter either
// way.
char AccentLetter(int key, bool shift, int courseLanguage) {
  if (courseLanguage == 2) return Find(kGerman, key, shift);
  if (courseLanguage == 3) return Find(kFrench, key, false);
  return ' ';
}

void AccentKeyDown(int key, KeyModifiers mods, int courseLanguage) {
  // Cleared before the modifiers are looked at, so a key without Ctrl drops the letter an earlier
  // key-down left behind.
  PendingChar = ' ';
  if (mods.ctrl && mods.alt) return;
  if (mods.ctrl) PendingChar = AccentLetter(key, mods.shift, courseLanguage);
}

void SetCourseLanguageSource(const int* courseLanguage) { courseLanguageSource = courseLanguage; }

int AccentCourseLanguage() { return courseLanguageSource ? *courseLanguageSource : 0; }

bool ApplyAccentChar(char& character) {
  if (PendingChar == ' ') return false;
  character = PendingChar;
  return true;
}

}  // namespace zv
