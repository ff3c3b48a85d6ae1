#include "platform/qt/media_player.h"

#include <QByteArray>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/file_paths.h"
#include "platform/qt/sound_module.h"

namespace zv {
namespace {

// The longest a playback may take before the player gives up on it: its length
// with a generous margin for starting the sink and for a busy machine.
int SafetyLimitMs(qint64 lengthMs) {
  return int(std::min<qint64>(lengthMs + lengthMs / 2 + 3000, 24 * 3600 * 1000));
}

SoundFormat::Sample ToSample(SampleType type) {
  switch (type) {
    case SampleType::UInt8: return SoundFormat::Sample::UInt8;
    case SampleType::Int16: return SoundFormat::Sample::Int16;
    case SampleType::Int32: return SoundFormat::Sample::Int32;
    case SampleType::Float: return SoundFormat::Sample::Float;
  }
  return SoundFormat::Sample::Unknown;
}

}  // namespace

void PrepareMultimedia() {
  static const bool prepared = [] {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return true;
  }();
  (void)prepared;
}

struct MediaPlayer::Impl {
  // The speaker of the sound module; null until Prepare, and for good when
  // the module is missing (the player then plays nothing, as with no device).
  std::unique_ptr<sound::Player> backend;
  bool prepared = false;
  std::string nativePath;  // the file opened
  bool open = false;
  bool playing = false;
  qint64 lengthMs = 0;
  // The opened file's sound, read by the first Play.
  bool loaded = false;
  SoundFormat format;
  QByteArray samples;
  QTimer safety;
  // Counts playbacks, so that a late report of an older one is ignored.
  quint64 generation = 0;
  // The local loops of Play(wait) now running (nested when a wait starts
  // another wait); every end of a playback ends them all.
  std::vector<QEventLoop*> waits;

  void QuitWaits() {
    for (QEventLoop* loop : waits) loop->quit();
  }

  bool Load() {
    if (loaded) return true;
    WaveSound sound;
    if (!LoadWaveSound(nativePath, &sound)) return false;
    format.sampleRate = sound.info.sampleRate;
    format.channels = sound.info.channels;
    format.sample = ToSample(sound.type);
    samples = QByteArray(sound.samples.data(), qsizetype(sound.samples.size()));
    loaded = true;
    return true;
  }
};

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {
  impl_->safety.setSingleShot(true);
  connect(&impl_->safety, &QTimer::timeout, this, [this] {
    if (!impl_->playing) return;
    if (impl_->backend) impl_->backend->Stop();
    Finish(impl_->generation, false);
  });
}

void MediaPlayer::Prepare() {
  if (impl_->prepared) return;
  impl_->prepared = true;
  // Loading the sound module and setting up its speaker takes a noticeable
  // moment: it is done when the first sound needs it, or earlier when the
  // program finds an idle moment for it.
  PrepareMultimedia();
  const sound::Module* module = sound::LoadedModule();
  if (!module) return;
  impl_->backend.reset(module->makePlayer());
  // Told from the event loop, so that a listener may close or reopen the
  // player right away.
  impl_->backend->SetEnded([this](quint64 id, bool success) { Finish(id, success); });
}

MediaPlayer::~MediaPlayer() {
  ++impl_->generation;
  impl_->playing = false;
  impl_->QuitWaits();
  impl_->safety.stop();
  if (impl_->backend) impl_->backend->SetEnded({});
  impl_->backend.reset();
}

void MediaPlayer::SetFileName(const std::string& programPath) { fileName_ = programPath; }

bool MediaPlayer::Open() {
  Close();
  if (fileName_.empty()) return false;
  const std::string path = ResolvePath(fileName_);
  WaveInfo wave;
  if (!ReadWaveHeader(path, &wave) || !wave.Playable()) return false;
  impl_->nativePath = path;
  impl_->lengthMs = wave.LengthMs();
  impl_->open = true;
  return true;
}

void MediaPlayer::Play(bool wait) {
  if (!impl_->open) return;
  CutShort();
  Prepare();
  sound::Player* backend = impl_->backend.get();
  if (!backend || !HasOutputDevice() || !impl_->Load()) {
    FailLater();
    return;
  }
  ++impl_->generation;
  impl_->playing = true;
  impl_->safety.start(SafetyLimitMs(impl_->lengthMs));
  backend->Play(impl_->generation, impl_->format, impl_->samples);
  if (!wait) return;

  QPointer<MediaPlayer> alive(this);
  QEventLoop loop;
  impl_->waits.push_back(&loop);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!alive) return;
  auto& waits = impl_->waits;
  waits.erase(std::remove(waits.begin(), waits.end(), &loop), waits.end());
}

void MediaPlayer::FailLater() {
  QMetaObject::invokeMethod(
      this, [this] { emit Notify(false); }, Qt::QueuedConnection);
}

void MediaPlayer::Finish(quint64 generation, bool success) {
  if (generation != impl_->generation || !impl_->playing) return;
  impl_->playing = false;
  impl_->safety.stop();
  impl_->QuitWaits();
  emit Notify(success);
}

void MediaPlayer::CutShort() {
  if (!impl_->playing) return;
  ++impl_->generation;
  impl_->playing = false;
  impl_->safety.stop();
  if (impl_->backend) impl_->backend->Stop();
  impl_->QuitWaits();
  emit Notify(false);
}

void MediaPlayer::Close() {
  CutShort();
  ++impl_->generation;
  impl_->open = false;
  impl_->nativePath.clear();
  impl_->lengthMs = 0;
  impl_->loaded = false;
  impl_->samples.clear();
}

bool MediaPlayer::IsOpen() const { return impl_->open; }

bool MediaPlayer::IsPlaying() const { return impl_->playing; }

qint64 MediaPlayer::LengthMs() const { return impl_->open ? impl_->lengthMs : 0; }

bool MediaPlayer::HasOutputDevice() {
  PrepareMultimedia();
  const sound::Module* module = sound::LoadedModule();
  return module && module->hasOutputDevice();
}

}  // namespace zv
