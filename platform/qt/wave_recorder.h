// Recording from the default audio input into a PCM wave file.
//
// Built on QAudioSource; the device is read on a short timer (Debian's Qt 6.4
// with PulseAudio may never signal readyRead in pull mode). Each failure names
// the step that failed: "Open", "Record", "Save" or "Close".
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

namespace zv {

struct RecorderError {
  QString text;  // the system's description of the failure
  QString step;  // "Open", "Record", "Save" or "Close"
};

class WaveRecorder : public QObject {
  Q_OBJECT
 public:
  explicit WaveRecorder(QObject* parent = nullptr);
  ~WaveRecorder() override;

  // Opens the default input and starts recording into memory, in the device's
  // preferred format. On failure returns false, fills error, and the recorder
  // is idle again.
  bool Start(RecorderError* error);
  bool IsRecording() const;

  // Ends the recording and writes it as a wave file at the program path (the
  // file is replaced atomically). Returns true when the file was saved. When
  // saving fails, error is filled and no older file is left at the path. When
  // nothing is being recorded, returns false and leaves the file alone.
  bool StopAndSave(const std::string& programPath, RecorderError* error);

  // Ends the recording and drops what was recorded.
  void Cancel();

  // Bytes of sound recorded so far (for tests and level checks).
  qint64 RecordedBytes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
