// Recording from the default audio input into a PCM wave file.
//
// Built on QAudioSource in the sound module (sound_module.h), loaded by the
// first Start; the device is read on a short timer (Debian's Qt 6.4 with
// PulseAudio may never signal readyRead in pull mode). Each failure names
// the step that failed: "Open", "Record", "Save" or "Close".
//
// The format is the input's preferred sample rate and channel count (at most
// two channels) with 16-bit integer samples, which every input converts to;
// an input that takes no 16-bit samples is recorded in its preferred format
// when that is integer PCM.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "platform/qt/sound_module.h"

namespace zv {

struct RecorderError {
  QString text;  // what went wrong, in Polish, for a message box
  QString step;  // "Open", "Record", "Save" or "Close" (stopping never fails
                 // here, so "Close" is not reported by this recorder)
};

// A canonical PCM wave file (RIFF/WAVE, a 16-byte fmt chunk, a data chunk)
// holding the integer samples in the format. Trailing bytes that do not make a
// whole frame are dropped. Empty when the format is not integer PCM.
QByteArray MakeWaveFile(const SoundFormat& format, const QByteArray& samples);

class WaveRecorder : public QObject {
  Q_OBJECT
 public:
  explicit WaveRecorder(QObject* parent = nullptr);
  ~WaveRecorder() override;

  // Opens the default input and starts recording into memory. On failure
  // returns false, fills error ("Open": no sound module, no input or it cannot be opened;
  // "Record": it would not start), and the recorder is idle again. While a
  // recording is already running it does nothing and returns true.
  bool Start(RecorderError* error);
  bool IsRecording() const;

  // Ends the recording and writes it as a wave file at the program path (the
  // file is replaced atomically). Returns true when the file was saved. When
  // saving fails, error is filled (step "Save") and no older file is left at
  // the path. When nothing is being recorded, returns false and leaves the
  // file alone.
  bool StopAndSave(const std::string& programPath, RecorderError* error);

  // Ends the recording and drops what was recorded.
  void Cancel();

  // Bytes of sound recorded so far (for tests and level checks).
  qint64 RecordedBytes() const;
  // The format of the recording running or last made.
  SoundFormat Format() const;

 private:
  struct Impl;
  void ReadAvailable();
  void Stop();

  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
