#include "platform/qt/wave_recorder.h"

#include <QTimer>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {
namespace {

// How often the input is read while recording.
constexpr int kReadIntervalMs = 20;
// A recording stops growing here (about 45 minutes of 16-bit stereo at 48 kHz);
// the programs limit theirs to seconds.
constexpr qint64 kMaxRecordedBytes = qint64(512) << 20;

void Fill(RecorderError* error, const QString& text, const char* step) {
  if (!error) return;
  error->text = text;
  error->step = QString::fromLatin1(step);
}

void PutLe32(char* p, quint32 v) {
  for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}

void PutLe16(char* p, quint16 v) {
  p[0] = char(v & 0xFF);
  p[1] = char(v >> 8);
}

}  // namespace

QByteArray MakeWaveFile(const SoundFormat& format, const QByteArray& samples) {
  if (!format.IsIntegerPcm() || format.channels < 1 || format.sampleRate <= 0) return {};
  const qint64 block = format.BytesPerFrame();
  const qint64 limit = (qint64(0xFFFFFFFFu) - 64) / block * block;
  const qint64 dataBytes = std::min<qint64>(samples.size() / block * block, limit);
  const qint64 pad = dataBytes & 1;

  QByteArray file(44, '\0');
  char* h = file.data();
  std::memcpy(h, "RIFF", 4);
  PutLe32(h + 4, quint32(36 + dataBytes + pad));
  std::memcpy(h + 8, "WAVEfmt ", 8);
  PutLe32(h + 16, 16);
  PutLe16(h + 20, 1);  // integer PCM
  PutLe16(h + 22, quint16(format.channels));
  PutLe32(h + 24, quint32(format.sampleRate));
  PutLe32(h + 28, quint32(format.sampleRate * block));
  PutLe16(h + 32, quint16(block));
  PutLe16(h + 34, quint16(format.BytesPerSample() * 8));
  std::memcpy(h + 36, "data", 4);
  PutLe32(h + 40, quint32(dataBytes));
  file.append(samples.constData(), dataBytes);
  if (pad) file.append('\0');
  return file;
}

struct WaveRecorder::Impl {
  // The input of the sound module, made by the first Start.
  std::unique_ptr<sound::Input> input;
  QTimer poll;
  SoundFormat format;
  std::string recorded;
  bool recording = false;
  // The input of the recording running has started.
  bool started = false;
  // Counts recordings, so that a late failure of an older one is ignored.
  quint64 session = 0;
  // A Finish waiting for the input's answer: where to save, and whom to tell.
  bool finishing = false;
  std::string finishPath;
  Finished finished;

  // Forgets a Finish that waits; its done, for calling.
  Finished DropFinish() {
    finishing = false;
    finishPath.clear();
    return std::exchange(finished, {});
  }
};

WaveRecorder::WaveRecorder(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {
  impl_->poll.setInterval(kReadIntervalMs);
  connect(&impl_->poll, &QTimer::timeout, this, [this] {
    ReadAvailable();
    if (impl_->finishing && impl_->started) FinishNow();
  });
}

WaveRecorder::~WaveRecorder() {
  Cancel();
  // The input stops reporting before this recorder goes.
  impl_->input.reset();
}

bool WaveRecorder::Start(RecorderError* error) {
  if (impl_->recording) return true;
  impl_->recorded.clear();
  impl_->started = false;

  if (!impl_->input) {
    const sound::Module* module = sound::LoadedModule();
    if (!module) {
      Fill(error, QStringLiteral("Brak modułu dźwięku"), "Open");
      return false;
    }
    impl_->input.reset(module->makeInput());
  }
  const quint64 session = ++impl_->session;
  // Told on the module's thread, handed to this one. The input stops
  // reporting before this recorder goes.
  impl_->input->Start([this, session](const std::string& text, const std::string& step) {
    RecorderError failure{QString::fromStdString(text), QString::fromStdString(step)};
    QMetaObject::invokeMethod(
        this, [this, session, failure] { StartFailed(session, failure); }, Qt::QueuedConnection);
  });
  impl_->recording = true;
  impl_->poll.start();
  return true;
}

void WaveRecorder::StartFailed(quint64 session, const RecorderError& error) {
  if (session != impl_->session || !impl_->recording) return;
  impl_->recording = false;
  impl_->poll.stop();
  impl_->recorded.clear();
  if (impl_->finishing) {
    if (const Finished done = impl_->DropFinish()) done(false, error);
    return;
  }
  emit Failed(error);
}

bool WaveRecorder::IsRecording() const { return impl_->recording; }

void WaveRecorder::ReadAvailable() {
  if (!impl_->recording) return;
  const SoundFormat format = impl_->input->Take(&impl_->recorded);
  if (format.sampleRate > 0) {
    impl_->format = format;
    impl_->started = true;
  }
  if (qint64(impl_->recorded.size()) > kMaxRecordedBytes) impl_->recorded.resize(size_t(kMaxRecordedBytes));
}

void WaveRecorder::Stop() {
  ReadAvailable();
  impl_->DropFinish();
  impl_->recording = false;
  ++impl_->session;
  impl_->poll.stop();
  impl_->input->Stop();
}

bool WaveRecorder::StopAndSave(const std::string& programPath, RecorderError* error) {
  if (!impl_->recording) return false;
  Stop();

  // An input that had not started yet: a recording without sound, in the
  // format of the last one, or the usual one of a microphone.
  if (impl_->format.sampleRate <= 0) impl_->format = {44100, 1, SoundFormat::Sample::Int16};
  const QByteArray wave = MakeWaveFile(
      impl_->format, QByteArray::fromRawData(impl_->recorded.data(), qsizetype(impl_->recorded.size())));
  std::string reason;
  if (wave.isEmpty()) {
    reason = "nieobsługiwany format próbek";
  } else if (WriteFileAtomic(programPath, std::string_view(wave.constData(), size_t(wave.size())),
                             &reason)) {
    return true;
  }
  // A caller must never find an older recording under this name.
  if (FileExists(programPath)) RemoveFile(programPath);
  // The writer's reason is the system's alone; the file is named here.
  Fill(error,
       QStringLiteral("Nie można zapisać nagrania do pliku %1 (%2)")
           .arg(QString::fromStdString(programPath), QString::fromStdString(reason)),
       "Save");
  return false;
}

void WaveRecorder::Finish(const std::string& programPath, Finished done) {
  if (!impl_->recording || impl_->finishing) return;
  ReadAvailable();
  impl_->finishing = true;
  impl_->finishPath = programPath;
  impl_->finished = std::move(done);
  // Otherwise the poll finishes once the input has started, or the input's
  // failure does.
  if (impl_->started) FinishNow();
}

void WaveRecorder::FinishNow() {
  const std::string path = impl_->finishPath;
  const Finished done = impl_->DropFinish();
  RecorderError error;
  const bool saved = StopAndSave(path, &error);
  if (done) done(saved, error);
}

bool WaveRecorder::IsFinishing() const { return impl_->finishing; }

void WaveRecorder::Cancel() {
  impl_->DropFinish();
  if (impl_->recording) Stop();
  impl_->recorded.clear();
}

qint64 WaveRecorder::RecordedBytes() const { return qint64(impl_->recorded.size()); }

SoundFormat WaveRecorder::Format() const { return impl_->format; }

bool WaveRecorder::HasInputDevice() { return sound::AskForDevices(3000) & sound::kInputDevice; }

}  // namespace zv
