// Accented letters of German and French typed as Ctrl + a plain letter in the
// edit boxes of foreign text. The letters are bytes of the Western code page
// (Windows-1252).
#pragma once

namespace zv {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The accented letter waiting for the character the key will type; a blank
// means none.
extern char PendingChar;

// Key-down of an accent edit box: key is the letter key ('A' to 'Z'), the
// course language 2 (German) or 3 (French) chooses the table. Ctrl with Alt
// (AltGr) is left alone.
void AccentKeyDown(int key, KeyModifiers mods, int courseLanguage);

// Key-press of the same box: the typed character becomes the pending accented
// letter when there is one. True when it was replaced.
bool ApplyAccentChar(char& character);

// The accented letter for a key, or a blank when the key has none.
char AccentLetter(int key, bool shift, int courseLanguage);

// The course language of what the program has open, which every accent edit
// box follows. Where a program reads the language of what it opens (a word
// base's parameters, the dictionary's profile, the presentations' profile) it
// points this at its own variable, so the boxes also follow a later change of
// it. Nothing mapped (0) until then; nullptr unbinds.
void SetCourseLanguageSource(const int* courseLanguage);
int AccentCourseLanguage();

}  // namespace zv
