/*
 * Replaces whatever a media player holds with a sound file and starts it.
 */
#include "core/ui/playback.h"

#include "core/ui/holder_window.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"

namespace zv {

void PlaySound(MediaPlayer& player, const std::string& path, bool wait) {
  // Checked before Close, so an empty or missing path leaves the current sound playing.
  if (path.empty() || !FileExists(path)) return;
  player.Close();
  player.SetFileName(path);
  if (!player.Open()) return;
  player.Play(wait);
}

void PlaySound(const std::string& path, bool wait) {
  if (MediaPlayer* player = SharedMediaPlayer()) PlaySound(*player, path, wait);
}

}  // namespace zv
