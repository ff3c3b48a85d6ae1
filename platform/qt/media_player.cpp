#include "platform/qt/media_player.h"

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
// with a margin past the time limits of the sound module, which reports a
// server that stops playing well before.
int SafetyLimitMs(qint64 lengthMs) {
  return int(std::min<qint64>(lengthMs + lengthMs / 4 + 6000, 24 * 3600 * 1000));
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

// The opened file's sound from its start, read on the sound module's thread.
class WaveSource final : public sound::Source {
 public:
  explicit WaveSource(std::shared_ptr<const WaveFile> file) : file_(std::move(file)) {
    format_.sampleRate = file_->Info().sampleRate;
    format_.channels = file_->Info().channels;
    format_.sample = ToSample(file_->Type());
  }

  SoundFormat Format() const override { return format_; }

  std::size_t Read(char* out, std::size_t maxBytes) override {
    const std::int64_t frame = file_->DecodedFrameBytes();
    const std::int64_t frames = file_->Decode(next_, std::int64_t(maxBytes) / frame, out);
    next_ += frames;
    return std::size_t(frames * frame);
  }

 private:
  std::shared_ptr<const WaveFile> file_;
  SoundFormat format_;
  std::int64_t next_ = 0;
};

}  // namespace

struct MediaPlayer::Impl {
  // The player of the sound module; null until Prepare, and for good when
  // the module is missing (the player then plays nothing, as with no device).
  std::unique_ptr<sound::Player> backend;
  bool prepared = false;
  std::shared_ptr<const WaveFile> file;  // the file opened
  bool playing = false;
  QTimer safety;
  // Counts playbacks, so that a late report of an older one is ignored.
  quint64 generation = 0;
  // The local loops of Play(wait) now running (nested when a wait starts
  // another wait); every end of a playback ends them all.
  std::vector<QEventLoop*> waits;

  void QuitWaits() {
    for (QEventLoop* loop : waits) loop->quit();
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
  // Loading the sound module and connecting to the server takes a noticeable
  // moment: it is done when the first sound needs it, or earlier when the
  // program finds an idle moment for it.
  const sound::Module* module = sound::LoadedModule();
  if (!module) return;
  impl_->backend.reset(module->makePlayer());
  module->prepare();
  // Reports come on the module's thread and are handed to this one, where a
  // listener may close or reopen the player right away. The backend stops
  // reporting before this player goes (its SetEnded({}) waits for a report
  // being handed over), so the pointer is never used after that.
  impl_->backend->SetEnded([this](std::uint64_t id, bool success) {
    QMetaObject::invokeMethod(this, [this, id, success] { Finish(id, success); }, Qt::QueuedConnection);
  });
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
  std::shared_ptr<const WaveFile> file = WaveFile::Open(ResolvePath(fileName_));
  if (!file || !file->Info().Playable()) return false;
  impl_->file = std::move(file);
  return true;
}

void MediaPlayer::Play(bool wait) {
  if (!impl_->file) return;
  CutShort();
  Prepare();
  sound::Player* backend = impl_->backend.get();
  if (!backend) {
    FailLater();
    return;
  }
  ++impl_->generation;
  impl_->playing = true;
  impl_->safety.start(SafetyLimitMs(LengthMs()));
  backend->Play(impl_->generation, std::make_unique<WaveSource>(impl_->file));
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
  impl_->file.reset();
}

bool MediaPlayer::IsOpen() const { return impl_->file != nullptr; }

bool MediaPlayer::IsPlaying() const { return impl_->playing; }

qint64 MediaPlayer::LengthMs() const { return impl_->file ? impl_->file->Info().LengthMs() : 0; }

bool MediaPlayer::HasOutputDevice() { return sound::AskForDevices(3000) & sound::kOutputDevice; }

}  // namespace zv
