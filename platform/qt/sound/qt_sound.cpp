// The sound module: the media player's speaker and the recorder's input on
// Qt Multimedia's audio devices (PulseAudio). Loaded by the programs on first use (platform/qt/sound_module.h).
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/qt/sound_module.h"

namespace zv::sound {
namespace {

// How much sound the server is asked to hold ahead: enough for a busy machine,
// little enough to start and to stop at once.
constexpr int kBufferMs = 100;
// How often the device is fed while sound is left to hand over.
constexpr int kFeedIntervalMs = 10;
// How long after the last samples were handed over the end is waited for at
// most, past the time they take to play.
constexpr int kEndGraceMs = 1500;

QAudioFormat ToAudioFormat(const SoundFormat& format) {
  QAudioFormat out;
  out.setSampleRate(format.sampleRate);
  out.setChannelCount(format.channels);
  switch (format.sample) {
    case SoundFormat::Sample::UInt8: out.setSampleFormat(QAudioFormat::UInt8); break;
    case SoundFormat::Sample::Int16: out.setSampleFormat(QAudioFormat::Int16); break;
    case SoundFormat::Sample::Int32: out.setSampleFormat(QAudioFormat::Int32); break;
    case SoundFormat::Sample::Float: out.setSampleFormat(QAudioFormat::Float); break;
    case SoundFormat::Sample::Unknown: break;
  }
  return out;
}

// The speaker, on the sound thread: one audio sink in push mode, fed from a
// timer; the end of a playback is the sink turning idle once it has been
// given everything (the server has played its buffer empty), or at the latest
// a while after the sound's length.
class Speaker final : public QObject {
 public:
  // report(id, success) is called on this thread; it posts to the player.
  explicit Speaker(std::function<void(quint64, bool)> report)
      : report_(std::move(report)), feed_(this), deadline_(this) {
    feed_.setInterval(kFeedIntervalMs);
    feed_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this,
                     [this] { Finish(written_ == samples_.size()); });
  }

  void Play(quint64 id, const QAudioFormat& format, QByteArray samples) {
    Halt();
    id_ = id;
    samples_ = std::move(samples);
    written_ = 0;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !format.isValid() || format.bytesPerFrame() <= 0) {
      report_(id_, false);
      return;
    }
    if (!sink_ || sinkFormat_ != format || sinkDevice_ != device) {
      // Qt's sink runs the event loop while it is destroyed: that is left to
      // the event loop itself, never done from inside a call of the speaker.
      if (sink_) sink_.release()->deleteLater();
      sink_ = std::make_unique<QAudioSink>(device, format);
      sinkFormat_ = format;
      sinkDevice_ = device;
    }
    sink_->setBufferSize(format.bytesForDuration(qint64(kBufferMs) * 1000));
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) {
      Halt();
      report_(id, false);
      return;
    }
    // The server starts a stream once it holds a buffer's worth: a shorter
    // sound gets silence after it, so that it starts at once.
    const qint64 buffer = sink_->bufferSize() / format.bytesPerFrame() * format.bytesPerFrame();
    if (samples_.size() < buffer) {
      const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
      samples_.append(QByteArray(buffer - samples_.size(), silence));
    }
    playing_ = true;
    deadline_.start(int(std::min<qint64>(format.durationForBytes(samples_.size()) / 1000 + kEndGraceMs,
                                         24 * 3600 * 1000)));
    Feed();
    if (playing_) feed_.start();
  }

  ~Speaker() override {
    Halt();
    // Stopped first: the event loop that the sink runs while it is destroyed
    // finds nothing of this speaker left to do.
    sink_.reset();
  }

  void Stop() { Halt(); }

 private:
  void Feed() {
    if (!playing_) return;
    const int frame = sinkFormat_.bytesPerFrame();
    while (written_ < samples_.size()) {
      const qint64 room = std::min<qint64>(sink_->bytesFree(), samples_.size() - written_) / frame * frame;
      if (room <= 0) break;
      const qint64 wrote = device_->write(samples_.constData() + written_, room);
      if (wrote <= 0) break;
      written_ += wrote;
    }
    const QAudio::Error error = sink_->error();
    if (sink_->state() == QAudio::StoppedState ||
        (error != QAudio::NoError && error != QAudio::UnderrunError)) {
      Finish(false);
    } else if (written_ == samples_.size() && sink_->state() == QAudio::IdleState) {
      Finish(true);
    }
  }

  void Finish(bool success) {
    if (!playing_) return;
    const quint64 id = id_;
    Halt();
    report_(id, success);
  }

  // Ends the playback without a report; the stream is let go at once.
  void Halt() {
    playing_ = false;
    feed_.stop();
    deadline_.stop();
    device_ = nullptr;
    if (sink_) sink_->stop();
    samples_.clear();
    written_ = 0;
  }

  std::function<void(quint64, bool)> report_;
  QTimer feed_;
  QTimer deadline_;
  std::unique_ptr<QAudioSink> sink_;
  QAudioFormat sinkFormat_;
  QAudioDevice sinkDevice_;
  QIODevice* device_ = nullptr;  // the sink's, valid while it plays
  QByteArray samples_;
  qint64 written_ = 0;
  quint64 id_ = 0;
  bool playing_ = false;
};

class QtPlayer final : public Player {
 public:
  QtPlayer() : receiver_(new QObject), ended_(std::make_shared<Ended>()) {
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("zv-sound"));
    // Reports go to this thread through its event loop, to the listener of
    // the moment (none once the player is gone).
    speaker_ = new Speaker([receiver = receiver_.get(), ended = ended_](quint64 id, bool success) {
      QMetaObject::invokeMethod(
          receiver,
          [ended, id, success] {
            if (*ended) (*ended)(id, success);
          },
          Qt::QueuedConnection);
    });
    speaker_->moveToThread(thread_.get());
    thread_->start();
  }

  ~QtPlayer() override {
    *ended_ = nullptr;
    Speaker* speaker = speaker_;
    QThread* thread = thread_.get();
    QMetaObject::invokeMethod(
        speaker,
        [speaker, thread] {
          delete speaker;
          thread->quit();
        },
        Qt::QueuedConnection);
    // A sound thread that hangs in the sound system is left behind, with
    // what it may still report to, rather than holding up the program.
    if (!thread_->wait(kStopWaitMs)) {
      (void)thread_.release();
      (void)receiver_.release();
    }
  }

  void SetEnded(std::function<void(quint64, bool)> ended) override { *ended_ = std::move(ended); }

  void Play(quint64 id, const SoundFormat& format, const QByteArray& samples) override {
    Speaker* speaker = speaker_;
    QMetaObject::invokeMethod(
        speaker,
        [speaker, id, format = ToAudioFormat(format), samples] { speaker->Play(id, format, samples); },
        Qt::QueuedConnection);
  }

  void Stop() override {
    Speaker* speaker = speaker_;
    QMetaObject::invokeMethod(speaker, [speaker] { speaker->Stop(); }, Qt::QueuedConnection);
  }

 private:
  using Ended = std::function<void(quint64, bool)>;
  // How long the end of the player waits for the sound thread to finish.
  static constexpr unsigned long kStopWaitMs = 2000;

  std::unique_ptr<QObject> receiver_;  // on the player's thread
  std::shared_ptr<Ended> ended_;       // used on the player's thread only
  std::unique_ptr<QThread> thread_;
  Speaker* speaker_ = nullptr;  // lives on the sound thread and is deleted there
};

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

SoundFormat ToSoundFormat(const QAudioFormat& format) {
  SoundFormat out;
  out.sampleRate = format.sampleRate();
  out.channels = format.channelCount();
  switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: out.sample = SoundFormat::Sample::UInt8; break;
    case QAudioFormat::Int16: out.sample = SoundFormat::Sample::Int16; break;
    case QAudioFormat::Int32: out.sample = SoundFormat::Sample::Int32; break;
    case QAudioFormat::Float: out.sample = SoundFormat::Sample::Float; break;
    default: out.sample = SoundFormat::Sample::Unknown; break;
  }
  return out;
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

// Lets go of an input. Qt's PulseAudio input runs the event loop while it is
// destroyed, so that happens later from the event loop and never inside a
// call to the recorder.
void Release(std::unique_ptr<QAudioSource>& source) {
  if (!source) return;
  source->stop();
  source.release()->deleteLater();
}

class QtInput final : public Input {
 public:
  ~QtInput() override { Stop(); }

  bool Start(std::function<void()> readyRead, SoundFormat* format, QString* errorText,
             QString* errorStep) override {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
      *errorText = QStringLiteral("Brak urządzenia nagrywającego");
      *errorStep = QStringLiteral("Open");
      return false;
    }
    const QAudioFormat chosen = ChooseFormat(device);
    *format = ToSoundFormat(chosen);
    source_ = std::make_unique<QAudioSource>(device, chosen);
    QIODevice* input = source_->start();
    const QAudio::Error failure = source_->error();
    if (!input || failure != QAudio::NoError || source_->state() == QAudio::StoppedState) {
      const bool openFailed = !input || failure == QAudio::OpenError;
      *errorText = DeviceErrorText(openFailed ? QAudio::OpenError : failure);
      *errorStep = QLatin1String(openFailed ? "Open" : "Record");
      Release(source_);
      return false;
    }
    input_ = input;
    reading_ = QObject::connect(input, &QIODevice::readyRead, input,
                                [readyRead = std::move(readyRead)] {
                                  if (readyRead) readyRead();
                                });
    return true;
  }

  QByteArray ReadAll() override { return input_ ? input_->readAll() : QByteArray(); }

  void Stop() override {
    QObject::disconnect(reading_);
    input_ = nullptr;
    Release(source_);
  }

 private:
  std::unique_ptr<QAudioSource> source_;
  // Owned by the source, which deletes it when it stops or fails.
  QPointer<QIODevice> input_;
  QMetaObject::Connection reading_;
};

Player* MakePlayer() { return new QtPlayer(); }
Input* MakeInput() { return new QtInput(); }
bool HasOutputDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

const Module kModule = {kModuleVersion, &MakePlayer, &MakeInput, &HasOutputDevice};

}  // namespace
}  // namespace zv::sound

extern "C" Q_DECL_EXPORT const zv::sound::Module* zv_sound_module() { return &zv::sound::kModule; }
