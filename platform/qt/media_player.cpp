#include "platform/qt/media_player.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/file_paths.h"
#include "platform/qt/sound_module.h"

namespace zv {
namespace {

// How long Open waits for the backend to load a file that is not a wave file.
constexpr int kLoadTimeoutMs = 4000;
// After loading, how long it waits more for the length to be reported.
constexpr int kDurationGraceMs = 500;
// Safety limit of a playback whose length is not known.
constexpr qint64 kUnknownLengthLimitMs = 30000;

quint32 Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint16(u[0] | u[1] << 8);
}

// The longest a playback may take before the player gives up on it: its length
// with a generous margin for starting the sink and for a busy machine.
int SafetyLimitMs(qint64 lengthMs) {
  const qint64 limit = lengthMs > 0 ? lengthMs + lengthMs / 2 + 3000 : kUnknownLengthLimitMs;
  return int(std::min<qint64>(limit, 24 * 3600 * 1000));
}

QString NativeName(const std::string& programPath) {
  return QFile::decodeName(QByteArray::fromStdString(ResolvePath(programPath)));
}

}  // namespace

void PrepareMultimedia() {
  static const bool prepared = [] {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return true;
  }();
  (void)prepared;
}

bool ReadWaveInfo(const QString& nativePath, WaveInfo* info) {
  QFile file(nativePath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  char head[12];
  if (file.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    return false;
  }
  WaveInfo found;
  bool haveFormat = false;
  qint64 pos = 12;
  while (pos + 8 <= size) {
    char chunk[8];
    if (!file.seek(pos) || file.read(chunk, 8) != 8) return false;
    const qint64 length = Le32(chunk + 4);
    const qint64 body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char fmt[16];
      if (length < 16 || file.read(fmt, 16) != 16) return false;
      found.formatTag = Le16(fmt);
      found.channels = Le16(fmt + 2);
      found.sampleRate = int(Le32(fmt + 4));
      found.byteRate = Le32(fmt + 8);
      found.blockAlign = Le16(fmt + 12);
      found.bitsPerSample = Le16(fmt + 14);
      if (found.channels < 1 || found.sampleRate <= 0) return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      if (found.byteRate <= 0) found.byteRate = qint64(found.sampleRate) * found.blockAlign;
      if (found.byteRate <= 0) return false;
      found.dataOffset = body;
      found.dataBytes = std::min<qint64>(length, size - body);
      *info = found;
      return true;
    }
    pos = body + length + (length & 1);
  }
  return false;
}

struct MediaPlayer::Impl {
  // The pipeline of the sound module; null until Prepare, and for good when
  // the module is missing (the player then plays nothing, as with no device).
  std::unique_ptr<sound::Player> backend;
  bool prepared = false;
  QString source;  // the file the backend was given by Open
  // While Open waits for the backend to load a file: called on every change.
  std::function<void()> onChange;
  QTimer safety;
  bool open = false;
  bool playing = false;
  bool played = false;  // played since it was opened
  qint64 lengthMs = 0;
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
  // Loading the sound module and setting up its backend takes a noticeable
  // moment: it is done when the first sound needs it, or earlier when the
  // program finds an idle moment for it.
  PrepareMultimedia();
  const sound::Module* module = sound::LoadedModule();
  if (!module) return;
  impl_->backend.reset(module->makePlayer());

  // The backend reports from inside its own calls; the end of a playback is
  // handled from the event loop so that a listener may close or reopen the
  // player right away.
  impl_->backend->SetEvents(
      [this](bool success) {
        const quint64 generation = impl_->generation;
        QMetaObject::invokeMethod(
            this, [this, generation, success] { Finish(generation, success); },
            Qt::QueuedConnection);
      },
      [this] {
        if (impl_->onChange) impl_->onChange();
      });
}

MediaPlayer::~MediaPlayer() {
  ++impl_->generation;
  impl_->playing = false;
  impl_->QuitWaits();
  impl_->safety.stop();
  if (impl_->backend) {
    impl_->backend->SetEvents({}, {});
    impl_->backend->Stop();
  }
  impl_->backend.reset();
}

void MediaPlayer::SetFileName(const std::string& programPath) { fileName_ = programPath; }

bool MediaPlayer::Open() {
  Close();
  if (fileName_.empty()) return false;
  const QString path = NativeName(fileName_);
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  {
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) return false;
  }

  WaveInfo wave;
  const bool isWave = ReadWaveInfo(path, &wave);
  Prepare();
  sound::Player* backend = impl_->backend.get();
  if (!backend) {
    // No sound module: a wave file's length is still known from its header;
    // playing it ends at once, as with no output device.
    if (!isWave) return false;
    impl_->lengthMs = wave.LengthMs();
    impl_->open = true;
    return true;
  }
  impl_->source = path;
  backend->SetSource(path);
  if (isWave) {
    impl_->lengthMs = wave.LengthMs();
  } else if (WaitForLoad()) {
    impl_->lengthMs = backend->DurationMs();
  } else {
    backend->SetSource(QString());
    return false;
  }
  impl_->open = true;
  return true;
}

bool MediaPlayer::WaitForLoad() {
  sound::Player* backend = impl_->backend.get();
  auto settled = [backend] {
    return backend->Failed() || (backend->Loaded() && backend->DurationMs() > 0);
  };
  if (settled()) return backend->Loaded();

  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  bool graceStarted = false;
  auto check = [&] {
    if (settled()) {
      loop.quit();
    } else if (backend->Loaded() && !graceStarted) {
      // Loaded, but the length is not known yet: give it a moment more.
      graceStarted = true;
      limit.start(kDurationGraceMs);
    }
  };
  impl_->onChange = check;
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(kLoadTimeoutMs);
  check();
  if (!settled()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  impl_->onChange = nullptr;
  return backend->Loaded();
}

void MediaPlayer::Play(bool wait) {
  if (!impl_->open) return;
  CutShort();
  sound::Player* backend = impl_->backend.get();
  if (!backend || !HasOutputDevice()) {
    QMetaObject::invokeMethod(
        this, [this] { emit Notify(false); }, Qt::QueuedConnection);
    return;
  }

  // Follow the system's choice of speaker, which may have changed (or appeared)
  // since the player was made.
  backend->FollowDefaultOutput();

  if (impl_->played) {
    // A pipeline that has played once (to its end or cut short) does not
    // always report the end of the next playback: give the backend the file
    // afresh instead of rewinding it.
    backend->Stop();
    backend->SetSource(QString());
    backend->SetSource(impl_->source);
  }
  impl_->played = true;
  ++impl_->generation;
  impl_->playing = true;
  impl_->safety.start(SafetyLimitMs(impl_->lengthMs));
  backend->Play();
  if (!wait || !impl_->playing) return;

  QPointer<MediaPlayer> alive(this);
  QEventLoop loop;
  impl_->waits.push_back(&loop);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!alive) return;
  auto& waits = impl_->waits;
  waits.erase(std::remove(waits.begin(), waits.end(), &loop), waits.end());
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
  if (impl_->backend && (impl_->open || impl_->backend->HasSource())) {
    impl_->backend->Stop();
    impl_->backend->SetSource(QString());
  }
  impl_->open = false;
  impl_->played = false;
  impl_->lengthMs = 0;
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
