// Playing a sound file: every sound of the trainer (and of the dictionary)
// goes through the one media player, so a new sound ends the one playing.
#pragma once

#include <string>

namespace zv {

class MediaPlayer;

// Plays the file (a program path) on the given player: the player is closed,
// given the file and opened, then plays; with wait the call returns when the
// sound has ended. An empty path or a missing file plays nothing and tells
// nothing; a file the player cannot open plays nothing either.
void PlaySound(MediaPlayer& player, const std::string& path, bool wait);

// The same on the shared media player of the holder window; nothing before
// that window exists.
void PlaySound(const std::string& path, bool wait);

}  // namespace zv
