// The sound module: the media player's pipeline and the recorder's input on
// Qt Multimedia. Loaded by the programs on first use (platform/qt/sound_module.h).
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/qt/sound_module.h"

namespace zv::sound {
namespace {

class QtPlayer final : public Player {
 public:
  QtPlayer() {
    player_.setAudioOutput(&output_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status == QMediaPlayer::EndOfMedia) {
                         if (ended_) ended_(true);
                       } else if (status == QMediaPlayer::InvalidMedia) {
                         if (ended_) ended_(false);
                       }
                       if (changed_) changed_();
                     });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                     [this](QMediaPlayer::Error error, const QString&) {
                       if (error != QMediaPlayer::NoError && ended_) ended_(false);
                       if (changed_) changed_();
                     });
    QObject::connect(&player_, &QMediaPlayer::durationChanged, &player_, [this](qint64) {
      if (changed_) changed_();
    });
  }

  ~QtPlayer() override {
    QObject::disconnect(&player_, nullptr, nullptr, nullptr);
    player_.stop();
  }

  void SetEvents(std::function<void(bool)> ended, std::function<void()> changed) override {
    ended_ = std::move(ended);
    changed_ = std::move(changed);
  }

  void SetSource(const QString& nativePath) override {
    player_.setSource(nativePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(nativePath));
  }

  bool HasSource() const override { return !player_.source().isEmpty(); }
  void Play() override { player_.play(); }
  void Stop() override { player_.stop(); }

  bool Loaded() const override {
    const auto status = player_.mediaStatus();
    return player_.error() == QMediaPlayer::NoError &&
           (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
            status == QMediaPlayer::BufferingMedia);
  }

  bool Failed() const override {
    return player_.error() != QMediaPlayer::NoError ||
           player_.mediaStatus() == QMediaPlayer::InvalidMedia;
  }

  qint64 DurationMs() const override { return std::max<qint64>(0, player_.duration()); }

  void FollowDefaultOutput() override {
    const QAudioDevice speaker = QMediaDevices::defaultAudioOutput();
    if (!speaker.isNull() && output_.device() != speaker) output_.setDevice(speaker);
  }

 private:
  // The output is made first and goes last: the player refers to it.
  QAudioOutput output_;
  QMediaPlayer player_;
  std::function<void(bool)> ended_;
  std::function<void()> changed_;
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
