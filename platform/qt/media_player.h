// The one media player of a program: plays recordings and sound effects,
// which are wave files (wave_file.h).
//
// The file is read and decoded here and its samples are handed to the speaker
// of the sound module (sound_module.h, loaded by Prepare or the first Play),
// which plays them on a thread of its own: no call of the player waits for
// the sound system. Play with wait runs a local event loop that lets no user
// input through until the sound has ended or failed; with no audio output
// device it returns at once.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>

#include "platform/wave_file.h"

namespace zv {

// Chooses the GStreamer backend of Qt Multimedia unless QT_MEDIA_BACKEND
// already names one. It only has an effect before the first use of Qt
// Multimedia in the process; MediaPlayer and WaveRecorder call it themselves.
void PrepareMultimedia();

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  // Cheap: the backend is set up by Prepare, or by the first Play.
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Sets up the backend now (nothing when it is set up already), so that the
  // first sound does not wait for it.
  void Prepare();

  // The file to play, as a program path (resolved with ResolvePath).
  void SetFileName(const std::string& programPath);
  const std::string& FileName() const { return fileName_; }

  // Opens the file: afterwards LengthMs is known (from the wave header). False
  // when the file cannot be opened (missing, not a wave file, or one in an
  // encoding that is not played); the player is then closed. Neither the
  // sound module nor a device is needed for it.
  bool Open();
  // Plays the opened file from its start; with wait, returns once it has ended
  // (or failed, or after a safety time well past its length). A playback still
  // running is ended first (Notify(false)). The file's sound is read by the
  // first Play after Open and kept for the next ones. Nothing happens when no
  // file is open; with no output device, or when the sound can no longer be
  // read, it returns at once and Notify(false) follows from the event loop.
  void Play(bool wait);
  // Stops playing (Notify(false) when a playback is cut short) and lets go of
  // the file and its sound.
  void Close();

  bool IsOpen() const;
  bool IsPlaying() const;
  // Length of the opened file in milliseconds; 0 when nothing is open.
  qint64 LengthMs() const;

  // True when the system has an audio output device to play on.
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
