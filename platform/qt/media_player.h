// The one media player of a program: plays recordings and sound effects,
// which are wave files (wave_file.h).
//
// Open reads the file's header; the sound itself is read and decoded on the
// thread of the sound module (sound_module.h, loaded by Prepare or the first
// Play), a piece at a time as the server asks for it, so that no call of the
// player waits for the sound server or for a long file. Play with wait runs a
// local event loop that lets no user input through until the sound has ended
// or failed; with no sound server it returns at once, and a server that does
// not answer is given up within a few seconds.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>

#include "platform/wave_file.h"

namespace zv {

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  // Cheap: the sound module is set up by Prepare, or by the first Play.
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Loads the sound module and connects to the server in the background now
  // (nothing when done already), so that the first sound does not wait for it.
  void Prepare();

  // The file to play, as a program path (resolved with ResolvePath).
  void SetFileName(const std::string& programPath);
  const std::string& FileName() const { return fileName_; }

  // Opens the file and reads its header: afterwards LengthMs is known. False
  // when the file cannot be opened (missing, not a wave file, a damaged
  // header, or an encoding that is not played); the player is then closed.
  // Neither the sound module nor a device is needed for it.
  bool Open();
  // Plays the opened file from its start; with wait, returns once it has ended
  // (or failed, or after a safety time well past its length). A playback still
  // running is ended first (Notify(false)). Every Play plays the file as it was
  // opened, to its end. Nothing happens when no file is open; without the
  // sound module Notify(false) follows from the event loop at once, and so it
  // does, from the sound module, when there is no server or it does not answer.
  void Play(bool wait);
  // Stops playing (Notify(false) when a playback is cut short) and lets go of
  // the file.
  void Close();

  bool IsOpen() const;
  bool IsPlaying() const;
  // Length of the opened file in milliseconds; 0 when nothing is open.
  qint64 LengthMs() const;

  // True when the sound server answers and has a speaker. Waits up to a few
  // seconds for the server's answer: for tests and measurements only.
  static bool HasOutputDevice();

 signals:
  // A playback has ended: successfully at the end of the file, or not (an
  // error, or Close while playing). Emitted from the event loop, never from
  // inside a call to the player, except for the playback that Close or a new
  // Play cuts short.
  void Notify(bool success);

 private:
  struct Impl;
  void Finish(quint64 generation, bool success);
  void CutShort();
  void FailLater();

  std::unique_ptr<Impl> impl_;
  std::string fileName_;
};

}  // namespace zv
