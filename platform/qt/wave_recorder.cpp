#include "platform/qt/wave_recorder.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"

namespace zv {
namespace {

// How often the input is read while recording.
constexpr int kReadIntervalMs = 20;
// A recording stops growing here (about 45 minutes of 16-bit stereo at 48 kHz);
// the programs limit theirs to seconds.
constexpr qint64 kMaxRecordedBytes = qint64(512) << 20;

bool IsIntegerPcm(QAudioFormat::SampleFormat format) {
  return format == QAudioFormat::UInt8 || format == QAudioFormat::Int16 ||
         format == QAudioFormat::Int32;
}

QAudioFormat ChooseFormat(const QAudioDevice& device) {
  const QAudioFormat preferred = device.preferredFormat();
  QAudioFormat format;
  format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 44100);
  format.setChannelCount(std::clamp(preferred.channelCount(), 1, 2));
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isFormatSupported(format)) return format;
  if (preferred.isValid() && IsIntegerPcm(preferred.sampleFormat())) return preferred;
  return format;
}

QString DeviceErrorText(QAudio::Error error) {
  switch (error) {
    case QAudio::OpenError:
      return QStringLiteral("Nie można otworzyć urządzenia nagrywającego");
    case QAudio::IOError:
      return QStringLiteral("Błąd odczytu z urządzenia nagrywającego");
    case QAudio::FatalError:
      return QStringLiteral("Urządzenie nagrywające jest niedostępne");
    default:
      return QStringLiteral("Nie można rozpocząć nagrywania");
  }
}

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

QByteArray MakeWaveFile(const QAudioFormat& format, const QByteArray& samples) {
  if (!IsIntegerPcm(format.sampleFormat()) || format.channelCount() < 1 ||
      format.sampleRate() <= 0) {
    return {};
  }
  const qint64 block = format.bytesPerFrame();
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
  PutLe16(h + 22, quint16(format.channelCount()));
  PutLe32(h + 24, quint32(format.sampleRate()));
  PutLe32(h + 28, quint32(format.sampleRate() * block));
  PutLe16(h + 32, quint16(block));
  PutLe16(h + 34, quint16(format.bytesPerSample() * 8));
  std::memcpy(h + 36, "data", 4);
  PutLe32(h + 40, quint32(dataBytes));
  file.append(samples.constData(), dataBytes);
  if (pad) file.append('\0');
  return file;
}

namespace {

// Lets go of an input. Qt's PulseAudio input runs the event loop while it is
// destroyed, so that happens later from the event loop and never inside a
// call to the recorder.
void Release(std::unique_ptr<QAudioSource>& source) {
  if (!source) return;
  source->stop();
  source.release()->deleteLater();
}

}  // namespace

struct WaveRecorder::Impl {
  std::unique_ptr<QAudioSource> source;
  // Owned by the source, which deletes it when it stops or fails.
  QPointer<QIODevice> input;
  QTimer poll;
  QAudioFormat format;
  QByteArray recorded;
  bool recording = false;
};

WaveRecorder::WaveRecorder(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {
  PrepareMultimedia();
  impl_->poll.setInterval(kReadIntervalMs);
  connect(&impl_->poll, &QTimer::timeout, this, &WaveRecorder::ReadAvailable);
}

WaveRecorder::~WaveRecorder() { Cancel(); }

bool WaveRecorder::Start(RecorderError* error) {
  if (impl_->recording) return true;
  impl_->recorded.clear();

  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) {
    Fill(error, QStringLiteral("Brak urządzenia nagrywającego"), "Open");
    return false;
  }
  impl_->format = ChooseFormat(device);
  impl_->source = std::make_unique<QAudioSource>(device, impl_->format);
  QIODevice* input = impl_->source->start();
  const QAudio::Error failure = impl_->source->error();
  if (!input || failure != QAudio::NoError || impl_->source->state() == QAudio::StoppedState) {
    const bool openFailed = !input || failure == QAudio::OpenError;
    Fill(error, DeviceErrorText(openFailed ? QAudio::OpenError : failure),
         openFailed ? "Open" : "Record");
    Release(impl_->source);
    return false;
  }
  impl_->input = input;
  connect(input, &QIODevice::readyRead, this, &WaveRecorder::ReadAvailable);
  impl_->recording = true;
  impl_->poll.start();
  return true;
}

bool WaveRecorder::IsRecording() const { return impl_->recording; }

void WaveRecorder::ReadAvailable() {
  if (!impl_->input) return;
  const QByteArray chunk = impl_->input->readAll();
  const qint64 room = kMaxRecordedBytes - impl_->recorded.size();
  if (room > 0) impl_->recorded.append(chunk.constData(), std::min<qint64>(chunk.size(), room));
}

void WaveRecorder::Stop() {
  ReadAvailable();
  impl_->recording = false;
  impl_->poll.stop();
  if (impl_->input) disconnect(impl_->input, nullptr, this, nullptr);
  impl_->input = nullptr;
  Release(impl_->source);
}

bool WaveRecorder::StopAndSave(const std::string& programPath, RecorderError* error) {
  if (!impl_->recording) return false;
  Stop();

  const QByteArray wave = MakeWaveFile(impl_->format, impl_->recorded);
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

void WaveRecorder::Cancel() {
  if (impl_->recording) Stop();
  impl_->recorded.clear();
}

qint64 WaveRecorder::RecordedBytes() const { return impl_->recorded.size(); }

QAudioFormat WaveRecorder::Format() const { return impl_->format; }

}  // namespace zv
