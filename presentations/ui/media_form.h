// Prezentacje's hidden holder window (TForm5): the 19 button strips of
// "but_prez\" that every image button draws from, and the one media player
// every sound plays on, with the three sound routines over it.
//
// Opened by: the start-up creates it once (after the exercise windows, as the
// program always did), sets zv::Form5 to it so the shared player and strips
// are this window's, and calls BindButtonStrips. It is never shown.
//
// The routines follow the player model of presentation_media.h: each asks
// TPresentationPlayer what to do and carries it out on MediaPlayer1. The end
// of every playback goes to the presentation window, whose read-all chain
// reads the next word when the last one ended well.
#pragma once

#include <string>

#include "core/ui/holder_window.h"
#include "presentations/logic/presentation_media.h"

namespace zv::prez {

class TForm5 : public zv::TForm5 {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);

  // DataDir + "bsslow_prez\" + wave + ".wav"; a missing recording is told.
  void PlayWord(const std::string& wave, bool wait = false);
  // DataDir + "Wav_prez\" + name + ".wav" ("Ok" or "No").
  void PlayFeedback(const std::string& name);
  // A wave file by its path; the same file again plays without reopening.
  void PlaySample(const std::string& path, bool wait);

  // The end of a playback, as the player reports it.
  void PlaybackEnded(bool success);

  TPresentationPlayer Player;

 private:
  void Carry(const TPlayPlan& plan);
};

extern TForm5* Form5;

// The routines on the holder window; nothing before it exists.
void PlayWord(const std::string& wave, bool wait = false);
void PlayFeedback(const std::string& name);
void PlaySample(const std::string& path, bool wait);

}  // namespace zv::prez
