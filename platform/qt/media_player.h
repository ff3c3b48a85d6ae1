// The one media player of a program: plays recordings and sound effects.
//
// Built on Qt Multimedia (GStreamer, PulseAudio) through the sound module
// (sound_module.h), loaded by Prepare or the first Open. Play with wait runs a local
// event loop that lets no user input through until the sound has ended or
// failed; with no audio output device it returns at once.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>

namespace zv {

// Chooses the GStreamer backend of Qt Multimedia unless QT_MEDIA_BACKEND
// already names one. It only has an effect before the first use of Qt
// Multimedia in the process; MediaPlayer and WaveRecorder call it themselves.
void PrepareMultimedia();

// What the header of a RIFF wave file says about its sound.
struct WaveInfo {
  int formatTag = 0;  // 1 is integer PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
  qint64 byteRate = 0;
  qint64 dataOffset = 0;  // where the sound bytes begin in the file
  qint64 dataBytes = 0;   // sound bytes present (cut to what the file holds)
  qint64 LengthMs() const { return byteRate > 0 ? dataBytes * 1000 / byteRate : 0; }
};

// Reads the header of a wave file (at a native path). False when the file is
// not a readable RIFF/WAVE file with a format and a data chunk.
bool ReadWaveInfo(const QString& nativePath, WaveInfo* info);

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  // Cheap: the backend is set up by Prepare, or by the first Open.
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Sets up the backend now (nothing when it is set up already), so that the
  // first sound does not wait for it.
  void Prepare();

  // The file to play, as a program path (resolved with ResolvePath).
  void SetFileName(const std::string& programPath);
  const std::string& FileName() const { return fileName_; }

  // Opens the file: afterwards LengthMs is known. False when the file cannot be
  // opened (missing, not a sound); the player is then closed. A wave file's
  // length comes from its header; other files are loaded by the backend first
  // (waiting at most a few seconds, letting no user input through).
  bool Open();
  // Plays the opened file from its start; with wait, returns once it has ended
  // (or failed, or after a safety time well past its length). A playback still
  // running is ended first (Notify(false)). Nothing happens when no file is
  // open; with no output device it returns at once and Notify(false) follows
  // from the event loop.
  void Play(bool wait);
  // Stops playing (Notify(false) when a playback is cut short) and lets go of
  // the file.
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
  bool WaitForLoad();

  std::unique_ptr<Impl> impl_;
  std::string fileName_;
};

}  // namespace zv
