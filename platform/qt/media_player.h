// The one media player of a program: plays recordings and sound effects.
//
// Built on Qt Multimedia (GStreamer, PulseAudio). Play with wait runs a local
// event loop that lets no user input through until the sound has ended or
// failed; with no audio output device it returns at once.
#pragma once

#include <QObject>
#include <memory>
#include <string>

namespace zv {

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // The file to play, as a program path (resolved with ResolvePath).
  void SetFileName(const std::string& programPath);
  const std::string& FileName() const { return fileName_; }

  // Opens the file: afterwards LengthMs is known. False when the file cannot be
  // opened (missing, not a sound); the player is then closed.
  bool Open();
  // Plays the opened file from its start; with wait, returns once it has ended.
  void Play(bool wait);
  // Stops playing and lets go of the file.
  void Close();

  bool IsOpen() const;
  bool IsPlaying() const;
  // Length of the opened file in milliseconds; 0 when nothing is open.
  qint64 LengthMs() const;

  // True when the system has an audio output device to play on.
  static bool HasOutputDevice();

 signals:
  // A playback has ended: successfully at the end of the file, or not (an
  // error, or Close while playing).
  void Notify(bool success);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string fileName_;
};

}  // namespace zv
