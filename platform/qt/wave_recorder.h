// Recording from the default audio input into a PCM wave file.
//
// Built on the input of the sound module (sound_module.h), loaded by the
// first Start, which records on the module's thread; what it recorded is
// collected here on a short timer. No call waits for the sound server: an
// input that cannot be opened, or a server that does not answer within a few
// seconds, is told afterwards by Failed. A stop asked for before the input has
// answered the start waits for that answer in the same way (Finish). Each
// failure names the step that failed: "Open", "Record", "Save" or "Close".
//
// The format is the input's sample rate and channel count (at most two
// channels) with 16-bit integer samples, which the server converts to.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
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

  // Starts recording the default input into memory. Returns false and fills
  // error ("Open") at once only without the sound module. When the input then
  // cannot be opened or does not start in time, Failed follows from the event
  // loop and the recorder is idle again. While a recording is already running
  // it does nothing and returns true.
  bool Start(RecorderError* error);
  bool IsRecording() const;

  // Ends the recording and writes it as a wave file at the program path (the
  // file is replaced atomically); an input that had not started yet leaves a
  // recording without sound (Finish waits for it instead). A Finish that
  // waits is dropped. Returns true when the file was saved. When saving
  // fails, error is filled (step "Save") and no older file is left at the
  // path. When nothing is being recorded, returns false and leaves the file
  // alone.
  bool StopAndSave(const std::string& programPath, RecorderError* error);

  // What Finish hands over: true when the file was saved; otherwise the
  // failure, of the input ("Open") or of the saving ("Save").
  using Finished = std::function<void(bool saved, const RecorderError& error)>;

  // Ends the recording and saves it as StopAndSave does, but only once the
  // input has answered the start. When it has started, that happens now and
  // done is called before Finish returns. Otherwise nothing waits here: the
  // recording goes on until the input answers (IsRecording and IsFinishing
  // stay true meanwhile), and done follows from the event loop. An input that
  // starts then is stopped at once, and the next to nothing it heard is
  // saved; one that fails gives done that failure, with nothing saved and no
  // Failed signal. The module gives up
  // an input that does not answer within its time limit, so done always
  // follows. Nothing happens (done is not called) when nothing is being
  // recorded or a Finish already waits.
  void Finish(const std::string& programPath, Finished done);
  // A Finish waits for the input's answer.
  bool IsFinishing() const;

  // Ends the recording, or the Finish that waits, and drops what was
  // recorded: nothing is saved, neither Failed nor a Finish's done follows,
  // and the input is let go.
  void Cancel();

  // Bytes of sound recorded so far (for tests and level checks).
  qint64 RecordedBytes() const;
  // The format of the recording running or last made.
  SoundFormat Format() const;

  // True when the sound server answers and has an input. Waits up to a few
  // seconds for the server's answer: for tests and measurements only.
  static bool HasInputDevice();

 signals:
  // The recording started by Start could not be opened or did not start in
  // time; the recorder is idle again. (A Finish that waits hears of it
  // through its done instead.)
  void Failed(const zv::RecorderError& error);

 private:
  struct Impl;
  void ReadAvailable();
  void Stop();
  void StartFailed(quint64 session, const RecorderError& error);
  void FinishNow();

  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
