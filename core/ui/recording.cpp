/*
 * Drives the one WaveRecorder and keeps the flag Recording in step with it. StartRecording raises
 * the flag and stores the caller's failed function; the recording then ends through the recorder's
 * Failed signal, the Finish callback of StopRecording, or CancelRecording, and each of these
 * lowers the flag. FailedListener keeps the function only until the signal takes it or a stop or
 * cancel drops it.
 */
#include "core/ui/recording.h"

#include <QPainter>
#include <utility>

#include "core/logic/program_paths.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/zform.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"
#include "platform/qt/wave_recorder.h"

namespace zv {

bool Recording = false;

namespace {

// Shows a failed step: the system's text (at most 200 characters), a blank
// and the step's name.
void CheckMci(const RecorderError& error) {
  ShowPlainMessage(error.text.left(200) + QLatin1Char(' ') + error.step);
}

// Called when the recording running fails to start.
std::function<void()>& FailedListener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

std::string RecordingTempFile() { return Paths.ProgramDir + "tmp1.wav"; }

WaveRecorder& SharedRecorder() {
  static WaveRecorder* recorder = [] {
    auto* made = new WaveRecorder();
    QObject::connect(made, &WaveRecorder::Failed, made, [](const RecorderError& error) {
      Recording = false;
      // Emptied before the call, so the function runs at most once and may itself start another
      // recording. It runs before the message is shown.
      if (const std::function<void()> failed = std::exchange(FailedListener(), {})) failed();
      CheckMci(error);
    });
    return made;
  }();
  return *recorder;
}

void StartRecording(std::function<void()> failed) {
  if (Recording) return;
  RecorderError error;
  // A failure here does not call the failed function, which is stored only after a successful
  // start; the caller can tell by Recording staying false.
  if (!SharedRecorder().Start(&error)) {
    CheckMci(error);
    return;
  }
  FailedListener() = std::move(failed);
  Recording = true;
}

void StopRecording(const std::string& fileName, std::function<void(bool saved)> done) {
  if (!Recording) return;
  if (!SharedRecorder().IsRecording()) {  // never left behind, but never stuck either
    Recording = false;
    return;
  }
  if (SharedRecorder().IsFinishing()) return;
  // The stop tells of a failure of the input from now on.
  FailedListener() = {};
  // The player must not hold the file the recording replaces.
  if (MediaPlayer* player = SharedMediaPlayer()) player->Close();
  SharedRecorder().Finish(fileName.empty() ? RecordingTempFile() : fileName,
                          [done = std::move(done)](bool saved, const RecorderError& error) {
                            // Lowered before done runs, so that done may start the next recording.
                            Recording = false;
                            if (!saved) CheckMci(error);
                            if (done) done(saved);
                          });
}

bool RecordingStopping() { return Recording && SharedRecorder().IsFinishing(); }

void CancelRecording() {
  // Dropped before Cancel, so a failure reported meanwhile cannot call into a window that is
  // closing.
  FailedListener() = {};
  if (Recording) SharedRecorder().Cancel();
  Recording = false;
}

long long SavedRecordingLengthMs(const std::string& file) {
  if (MediaPlayer* player = SharedMediaPlayer()) {
    player->SetFileName(file);
    // Once a player exists, a file it cannot open gives 0; the wave header is not tried.
    const long long length = player->Open() ? player->LengthMs() : 0;
    player->Close();
    return length;
  }
  WaveInfo info;
  return ReadWaveHeader(ResolvePath(file), &info) ? info.LengthMs() : 0;
}

QPixmap RecordButtonPicture(QSize size, bool recording) {
  QPixmap pix(size);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = size.height();
  p.setPen(QPen(QColor(0x9f, 0xb8, 0xc4), 1));
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, h - 1), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(recording ? QColor(230, 30, 30) : QColor(150, 60, 60));
  // At height 24 the disc is centred at (12, 12) with radius 7, and the text begins at x = 24.
  p.drawEllipse(QPointF(h / 2, h / 2), h / 2 - 5, h / 2 - 5);
  p.setPen(QColor(20, 40, 50));
  p.setFont(PixelFont(12, true));
  p.drawText(QRectF(h, 0, size.width() - h, h), Qt::AlignVCenter,
             recording ? QStringLiteral("Nagrywam") : QStringLiteral("Nagraj"));
  return pix;
}

}  // namespace zv
