// The sound module: playback and recording through the PulseAudio server
// (or PipeWire's PulseAudio server), with PulseAudio's own client library.
//
// One thread of the module's own runs the library's main loop; the programs'
// calls only queue work for it and return. Every wait for the server has a
// limit of the module's own: a connection, a stream that does not start, a
// stream the server stops serving. Past it the stream is given up and the
// connection dropped, and the next sound or recording connects afresh. The
// library's sockets are non-blocking, so nothing the server does (a stopped,
// hung or killed server) can hold up the thread either, and the end of the
// program ends the thread at once.
#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sound/sound_interface.h"

namespace zv::sound {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A server that answers connects and starts a stream in milliseconds.
constexpr auto kAnswerLimit = milliseconds(2000);
// How long a stream may go without the server asking for sound (playback) or
// handing it over (recording) before the server counts as stalled.
constexpr auto kStallLimit = milliseconds(2000);
// How much sound the server is asked to hold ahead: enough for a busy machine,
// little enough to start and to stop at once.
constexpr int kPlaybackBufferMs = 100;
// How often a recording is handed over.
constexpr int kRecordFragmentMs = 20;
// How long the end of the program waits for the thread.
constexpr auto kShutdownLimit = milliseconds(1000);

const char kClientName[] = "Zavrotel";

const char kNoInput[] = "Brak urządzenia nagrywającego";
const char kInputNotOpened[] = "Nie można otworzyć urządzenia nagrywającego";
const char kInputNotAnswering[] = "Urządzenie nagrywające nie odpowiada";

pa_sample_format_t ToPulse(SoundFormat::Sample sample) {
  switch (sample) {
    case SoundFormat::Sample::UInt8: return PA_SAMPLE_U8;
    case SoundFormat::Sample::Int16: return PA_SAMPLE_S16LE;
    case SoundFormat::Sample::Int32: return PA_SAMPLE_S32LE;
    case SoundFormat::Sample::Float: return PA_SAMPLE_FLOAT32LE;
    case SoundFormat::Sample::Unknown: break;
  }
  return PA_SAMPLE_INVALID;
}

// A callback that the module calls on its thread and the owner clears on
// another: clearing waits for a call in progress, so none runs afterwards.
template <typename... Args>
class Relay {
 public:
  void Set(std::function<void(Args...)> f) {
    std::lock_guard lock(mutex_);
    f_ = std::move(f);
  }
  void operator()(Args... args) {
    std::lock_guard lock(mutex_);
    if (f_) f_(args...);
  }

 private:
  std::mutex mutex_;
  std::function<void(Args...)> f_;
};

// A player as both sides see it. The playback itself is the thread's alone.
struct PlayerShared {
  Relay<std::uint64_t, bool> ended;
};

using Failed = std::function<void(const std::string& text, const std::string& step)>;

// A recording as both sides see it. Each start is a take with a number of its
// own, and what the thread hands over (sound, the format, a failure) names its
// take: it is kept only while that take is the owner's current one. So nothing
// of a recording that a stop or the next start ended reaches the next, even
// when the thread hands it over in the moment the owner moves on.
struct InputShared {
  std::mutex mutex;
  std::uint64_t current = 0;  // the take running; 0 for none
  std::uint64_t takes = 0;    // the last number given
  std::string recorded;       // not yet taken
  SoundFormat format;         // sampleRate 0 until the stream runs

  // A new take, with nothing recorded yet; its number.
  std::uint64_t NewTake() {
    std::lock_guard lock(mutex);
    Forget();
    current = ++takes;
    return current;
  }

  // No take any more: nothing more is kept or told. A report in progress on
  // the thread is waited for, so none comes afterwards.
  void EndTake() {
    std::lock_guard lock(mutex);
    Forget();
    current = 0;
  }

  // On the thread.
  void Append(std::uint64_t take, const char* bytes, std::size_t length) {
    std::lock_guard lock(mutex);
    if (take == current) recorded.append(bytes, length);
  }
  void Started(std::uint64_t take, const SoundFormat& started) {
    std::lock_guard lock(mutex);
    if (take == current) format = started;
  }
  void Fail(std::uint64_t take, const Failed& failed, const std::string& text, const std::string& step) {
    std::lock_guard lock(mutex);
    if (take == current && failed) failed(text, step);
  }

 private:
  // Under the mutex.
  void Forget() {
    recorded.clear();
    format = SoundFormat();
  }
};

// The thread's lists: playbacks and recordings, each owned by the list.
// Work that runs later names an item by its serial number, never by its
// address alone: a new item is often made where an ended one was, and must
// not be taken for it.
template <typename T>
T* WithSerial(const std::vector<std::unique_ptr<T>>& list, std::uint64_t serial) {
  for (auto& held : list) {
    if (held->serial == serial) return held.get();
  }
  return nullptr;
}

template <typename T>
void Erase(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto it = std::find_if(list.begin(), list.end(), [item](auto& held) { return held.get() == item; });
  if (it != list.end()) list.erase(it);
}

// The item of an owner, or null.
template <typename T, typename Owner>
T* OwnedBy(const std::vector<std::unique_ptr<T>>& list, const Owner* owner) {
  for (auto& held : list) {
    if (held->owner.get() == owner) return held.get();
  }
  return nullptr;
}

// Cancels an operation not yet answered; its callback is not called.
void Cancel(pa_operation*& operation) {
  if (!operation) return;
  pa_operation_cancel(operation);
  pa_operation_unref(operation);
  operation = nullptr;
}

class Engine;

// One playback, on the thread.
struct Playback {
  enum class Phase { Linking, Connecting, Playing, Draining };
  Engine* engine = nullptr;
  std::uint64_t serial = 0;  // unique in the run
  std::shared_ptr<PlayerShared> owner;
  std::uint64_t id = 0;
  std::unique_ptr<Source> source;  // until all of it is handed over
  Phase phase = Phase::Linking;
  pa_stream* stream = nullptr;
  pa_operation* drain = nullptr;
  Clock::time_point deadline;
  std::size_t bufferBytes = 0;
};

// One recording, on the thread.
struct Recording {
  enum class Phase { Linking, Asking, Connecting, Running };
  Engine* engine = nullptr;
  std::uint64_t serial = 0;  // unique in the run
  std::shared_ptr<InputShared> owner;
  std::uint64_t take = 0;  // of the owner's
  Failed failed;           // the owner's callback for this take
  Phase phase = Phase::Linking;
  pa_stream* stream = nullptr;
  pa_operation* query = nullptr;
  SoundFormat format;
  Clock::time_point deadline;
};

class Engine {
 public:
  static Engine& Instance() {
    // Kept for the whole run; Shutdown ends its thread.
    static Engine* const engine = new Engine();
    return *engine;
  }

  // Runs work on the thread; nothing once the thread has ended.
  void Post(std::function<void()> work) {
    // Woken under the lock: once the thread has ended, the wake-up is gone.
    std::lock_guard lock(postMutex_);
    if (ended_) return;
    posted_.push_back(std::move(work));
    Wake();
  }

  // Connects in the background when no connection is there or under way;
  // with one, asks the server afresh about its devices.
  void Warm() {
    Post([this] { Probe(); });
  }

  // The devices last heard of; with waitMs, asks afresh and waits for it.
  int Devices(int waitMs) {
    if (waitMs <= 0) {
      if (devices_ == kDevicesUnknown) Warm();
      return devices_;
    }
    std::unique_lock lock(probeMutex_);
    const std::uint64_t asked = ++probesAsked_;
    Warm();
    probed_.wait_for(lock, milliseconds(waitMs), [&] { return probesAnswered_ >= asked; });
    return probesAnswered_ >= asked ? devices_.load() : kDevicesUnknown;
  }

  void Shutdown() {
    {
      std::lock_guard lock(postMutex_);
      if (ended_ || !thread_.joinable()) return;
      posted_.push_back([this] { quit_ = true; });
      Wake();
    }
    if (done_.wait_for(kShutdownLimit) == std::future_status::ready) {
      thread_.join();
    } else {
      thread_.detach();  // never seen: the thread does not block
    }
  }

  // --- Playback (on the thread) -----------------------------------------

  void Play(const std::shared_ptr<PlayerShared>& owner, std::uint64_t id, std::unique_ptr<Source> source) {
    EndPlayback(owner.get());
    auto playback = std::make_unique<Playback>();
    playback->engine = this;
    playback->serial = ++serials_;
    playback->owner = owner;
    playback->id = id;
    playback->source = std::move(source);
    const std::uint64_t serial = playback->serial;
    playbacks_.push_back(std::move(playback));
    WhenLinked([this, serial](bool linked) {
      Playback* p = WithSerial(playbacks_, serial);
      if (!p) return;
      if (linked) {
        ConnectPlayback(p);
      } else {
        FinishPlayback(p, false);
      }
    });
  }

  // Ends the owner's playback without a report.
  void EndPlayback(PlayerShared* owner) {
    if (Playback* p = OwnedBy(playbacks_, owner)) RemovePlayback(p);
  }

  // --- Recording (on the thread) ----------------------------------------

  void Record(const std::shared_ptr<InputShared>& owner, std::uint64_t take, Failed failed) {
    EndRecording(owner.get());
    auto recording = std::make_unique<Recording>();
    recording->engine = this;
    recording->serial = ++serials_;
    recording->owner = owner;
    recording->take = take;
    recording->failed = std::move(failed);
    recording->deadline = Clock::now() + kAnswerLimit;
    const std::uint64_t serial = recording->serial;
    recordings_.push_back(std::move(recording));
    WhenLinked([this, serial](bool linked) {
      Recording* r = WithSerial(recordings_, serial);
      if (!r) return;
      if (linked) {
        AskForInput(r);
      } else {
        FailRecording(r, linkTimedOut_ ? kInputNotAnswering : kNoInput);
      }
    });
  }

  void EndRecording(InputShared* owner) {
    if (Recording* r = OwnedBy(recordings_, owner)) RemoveRecording(r);
  }

 private:
  enum class Link { None, Connecting, Ready };

  Engine() : loop_(pa_mainloop_new()), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Work is posted through a counter the loop watches: it stays readable
    // until the thread has taken the work, so no wake-up is ever lost (the
    // loop's own wake-up is cleared whenever it prepares to wait).
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    wakeEvent_ = api->io_new(
        api, wakeFd_, PA_IO_EVENT_INPUT,
        [](pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
          std::uint64_t count = 0;
          while (::read(fd, &count, sizeof count) == sizeof count) {
          }
          static_cast<Engine*>(self)->RunPosted();
        },
        this);
    done_ = finished_.get_future();
    thread_ = std::thread([this] { Run(); });
  }

  // Under postMutex_.
  void Wake() {
    const std::uint64_t one = 1;
    while (::write(wakeFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }

  void Run() {
    while (!quit_) {
      RunPosted();
      if (quit_) break;
      CheckDeadlines();
      const int timeout = NextTimeoutMs();
      if (pa_mainloop_prepare(loop_, timeout < 0 ? -1 : timeout * 1000) < 0) break;
      if (pa_mainloop_poll(loop_) < 0) break;
      if (pa_mainloop_dispatch(loop_) < 0) break;
    }
    {
      std::lock_guard lock(postMutex_);
      ended_ = true;
      posted_.clear();
      pa_mainloop_get_api(loop_)->io_free(wakeEvent_);
      ::close(wakeFd_);
    }
    // Nothing is reported any more: the program is ending.
    while (!playbacks_.empty()) RemovePlayback(playbacks_.front().get());
    while (!recordings_.empty()) RemoveRecording(recordings_.front().get());
    DropContext();
    pa_mainloop_free(loop_);
    loop_ = nullptr;
    finished_.set_value();
  }

  void RunPosted() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(postMutex_);
      work.swap(posted_);
    }
    for (auto& w : work) {
      if (quit_) return;
      w();
    }
  }

  // --- The connection ---------------------------------------------------

  // Calls then(true) once the connection is ready, then(false) when there is
  // none to be had (now or within the limit).
  void WhenLinked(std::function<void(bool)> then) {
    if (link_ == Link::Ready) {
      then(true);
      return;
    }
    linkWaiters_.push_back(std::move(then));
    if (link_ == Link::None) Connect();
  }

  void Connect() {
    // The server is looked for afresh at each connection: the one of the
    // environment, the configuration or the user's runtime directory. None is
    // started on the program's behalf.
    context_ = pa_context_new(pa_mainloop_get_api(loop_), kClientName);
    if (!context_) {
      LinkLost();
      return;
    }
    pa_context_set_state_callback(context_, &Engine::OnContextState, this);
    link_ = Link::Connecting;
    linkTimedOut_ = false;
    linkDeadline_ = Clock::now() + kAnswerLimit;
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) LinkLost();
  }

  static void OnContextState(pa_context* context, void* self) {
    auto* engine = static_cast<Engine*>(self);
    switch (pa_context_get_state(context)) {
      case PA_CONTEXT_READY: engine->Linked(); break;
      case PA_CONTEXT_FAILED:
      case PA_CONTEXT_TERMINATED: engine->LinkLost(); break;
      default: break;
    }
  }

  void Linked() {
    link_ = Link::Ready;
    AskForDevices();
    RunLinkWaiters(true);
  }

  // The connection is gone or was given up: every stream on it ends, and the
  // next one connects afresh.
  void LinkLost() {
    // The streams that were on the connection end with it, each reporting as
    // it does; those still waiting for a connection hear of it below.
    std::vector<std::uint64_t> playing;
    for (auto& p : playbacks_) {
      if (p->phase != Playback::Phase::Linking) playing.push_back(p->serial);
    }
    std::vector<std::uint64_t> opening;
    std::vector<std::uint64_t> running;
    for (auto& r : recordings_) {
      if (r->phase == Recording::Phase::Running) {
        running.push_back(r->serial);
      } else if (r->phase != Recording::Phase::Linking) {
        opening.push_back(r->serial);
      }
    }
    DropContext();
    devices_ = 0;
    AnswerProbes();
    for (std::uint64_t serial : playing) {
      if (Playback* p = WithSerial(playbacks_, serial)) FinishPlayback(p, false);
    }
    for (std::uint64_t serial : opening) {
      if (Recording* r = WithSerial(recordings_, serial)) FailRecording(r, kInputNotAnswering);
    }
    for (std::uint64_t serial : running) {
      if (Recording* r = WithSerial(recordings_, serial)) RemoveRecording(r);
    }
    RunLinkWaiters(false);
  }

  void RunLinkWaiters(bool linked) {
    std::vector<std::function<void(bool)>> waiters;
    waiters.swap(linkWaiters_);
    for (auto& w : waiters) w(linked);
  }

  // Lets go of the connection and of every stream on it, reporting nothing.
  void DropContext() {
    for (auto& p : playbacks_) ReleaseStream(p.get());
    for (auto& r : recordings_) ReleaseStream(r.get());
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
    link_ = Link::None;
  }

  // --- Devices ----------------------------------------------------------

  // A new connection asks about the devices itself, and a lost one answers
  // that there are none.
  void Probe() {
    if (link_ == Link::Ready) {
      AskForDevices();
    } else {
      WhenLinked([](bool) {});
    }
  }

  void AskForDevices() {
    pa_operation* op = pa_context_get_server_info(
        context_,
        [](pa_context*, const pa_server_info* info, void* self) {
          auto* engine = static_cast<Engine*>(self);
          int bits = 0;
          if (info && info->default_sink_name && *info->default_sink_name) bits |= kOutputDevice;
          if (info && info->default_source_name && *info->default_source_name) bits |= kInputDevice;
          engine->devices_ = bits;
          engine->AnswerProbes();
        },
        this);
    if (op) pa_operation_unref(op);
  }

  void AnswerProbes() {
    {
      std::lock_guard lock(probeMutex_);
      probesAnswered_ = probesAsked_;
    }
    probed_.notify_all();
  }

  // --- Playback ---------------------------------------------------------

  void ConnectPlayback(Playback* p) {
    const SoundFormat format = p->source->Format();
    pa_sample_spec spec;
    spec.format = ToPulse(format.sample);
    spec.rate = std::uint32_t(std::max(format.sampleRate, 0));
    spec.channels = std::uint8_t(std::clamp(format.channels, 0, 255));
    pa_channel_map map;
    if (!pa_sample_spec_valid(&spec) ||
        !pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_WAVEEX)) {
      FinishPlayback(p, false);
      return;
    }
    p->stream = pa_stream_new(context_, kClientName, &spec, &map);
    if (!p->stream) {
      FinishPlayback(p, false);
      return;
    }
    pa_stream_set_state_callback(p->stream, &Engine::OnPlaybackState, p);
    pa_stream_set_write_callback(p->stream, &Engine::OnWritable, p);
    pa_stream_set_latency_update_callback(p->stream, &Engine::OnPlaybackTiming, p);
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(kPlaybackBufferMs) * 1000, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    p->bufferBytes = attr.tlength;
    p->phase = Playback::Phase::Connecting;
    p->deadline = Clock::now() + kAnswerLimit;
    const auto flags =
        pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(p->stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
      FinishPlayback(p, false);
  }

  static void OnPlaybackState(pa_stream* stream, void* data) {
    auto* p = static_cast<Playback*>(data);
    switch (pa_stream_get_state(stream)) {
      case PA_STREAM_READY:
        if (p->phase == Playback::Phase::Connecting) {
          p->phase = Playback::Phase::Playing;
          p->deadline = Clock::now() + kStallLimit;
          if (const pa_buffer_attr* attr = pa_stream_get_buffer_attr(stream)) p->bufferBytes = attr->tlength;
        }
        break;
      case PA_STREAM_FAILED:
      case PA_STREAM_TERMINATED: p->engine->StreamFailed(p); break;
      default: break;
    }
  }

  static void OnWritable(pa_stream* stream, std::size_t requested, void* data) {
    auto* p = static_cast<Playback*>(data);
    if (p->phase != Playback::Phase::Playing) return;
    p->deadline = Clock::now() + kStallLimit;
    const std::size_t frame = pa_frame_size(pa_stream_get_sample_spec(stream));
    while (requested >= frame) {
      void* buffer = nullptr;
      std::size_t room = requested;
      if (pa_stream_begin_write(stream, &buffer, &room) < 0 || !buffer) break;
      room -= room % frame;
      const std::size_t got = room > 0 ? p->source->Read(static_cast<char*>(buffer), room) : 0;
      if (got == 0) {
        pa_stream_cancel_write(stream);
        p->engine->Drain(p);
        return;
      }
      if (pa_stream_write(stream, buffer, got, nullptr, 0, PA_SEEK_RELATIVE) < 0) break;
      requested -= std::min(requested, got);
    }
  }

  // All of the sound has been handed over: the end is the server's playing
  // out what it holds.
  void Drain(Playback* p) {
    p->phase = Playback::Phase::Draining;
    p->source.reset();  // lets go of the file
    p->drain = pa_stream_drain(
        p->stream,
        [](pa_stream*, int success, void* data) {
          auto* p = static_cast<Playback*>(data);
          pa_operation_unref(p->drain);
          p->drain = nullptr;
          p->engine->FinishPlayback(p, success != 0);
        },
        p);
    if (!p->drain) {
      FinishPlayback(p, false);
      return;
    }
    DrainDeadline(p);
  }

  // What the server still holds takes its time to play; past that, it has
  // stopped playing.
  void DrainDeadline(Playback* p) {
    pa_usec_t held = 0;
    int negative = 0;
    if (pa_stream_get_latency(p->stream, &held, &negative) < 0 || negative)
      held = pa_bytes_to_usec(p->bufferBytes, pa_stream_get_sample_spec(p->stream));
    p->deadline = Clock::now() + std::chrono::microseconds(held) + kStallLimit;
  }

  static void OnPlaybackTiming(pa_stream*, void* data) {
    auto* p = static_cast<Playback*>(data);
    if (p->phase == Playback::Phase::Draining) p->engine->DrainDeadline(p);
  }

  // A stream the server ended: the connection may be gone with it.
  void StreamFailed(Playback* p) {
    FinishPlayback(p, false);
    LostWithStream();
  }

  void LostWithStream() {
    if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) LinkLost();
  }

  void FinishPlayback(Playback* p, bool success) {
    const std::shared_ptr<PlayerShared> owner = p->owner;
    const std::uint64_t id = p->id;
    RemovePlayback(p);
    owner->ended(id, success);
  }

  void RemovePlayback(Playback* p) {
    ReleaseStream(p);
    Erase(playbacks_, p);
  }

  void ReleaseStream(Playback* p) {
    Cancel(p->drain);
    LetGo(p->stream);
    p->phase = Playback::Phase::Linking;
  }

  // --- Recording --------------------------------------------------------

  // The format of the default input decides the recording's: its rate and
  // at most two of its channels, in 16-bit samples.
  void AskForInput(Recording* r) {
    r->phase = Recording::Phase::Asking;
    r->query = pa_context_get_source_info_by_name(
        context_, "@DEFAULT_SOURCE@",
        [](pa_context*, const pa_source_info* info, int eol, void* data) {
          auto* r = static_cast<Recording*>(data);
          if (info && r->format.sampleRate == 0) {
            r->format.sampleRate = int(info->sample_spec.rate);
            r->format.channels = std::clamp(int(info->sample_spec.channels), 1, 2);
            r->format.sample = SoundFormat::Sample::Int16;
          }
          if (eol == 0) return;
          pa_operation_unref(r->query);
          r->query = nullptr;
          if (r->format.sampleRate == 0) {
            r->engine->FailRecording(r, kNoInput);
          } else {
            r->engine->ConnectRecording(r);
          }
        },
        r);
    if (!r->query) FailRecording(r, kInputNotOpened);
  }

  void ConnectRecording(Recording* r) {
    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = std::uint32_t(r->format.sampleRate);
    spec.channels = std::uint8_t(r->format.channels);
    r->stream = pa_stream_new(context_, kClientName, &spec, nullptr);
    if (!r->stream) {
      FailRecording(r, kInputNotOpened);
      return;
    }
    pa_stream_set_state_callback(r->stream, &Engine::OnRecordingState, r);
    pa_stream_set_read_callback(r->stream, &Engine::OnReadable, r);
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(pa_usec_to_bytes(pa_usec_t(kRecordFragmentMs) * 1000, &spec));
    r->phase = Recording::Phase::Connecting;
    if (pa_stream_connect_record(r->stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
      FailRecording(r, kInputNotOpened);
  }

  static void OnRecordingState(pa_stream* stream, void* data) {
    auto* r = static_cast<Recording*>(data);
    switch (pa_stream_get_state(stream)) {
      case PA_STREAM_READY: {
        r->phase = Recording::Phase::Running;
        r->deadline = Clock::now() + kStallLimit;
        r->owner->Started(r->take, r->format);
        break;
      }
      case PA_STREAM_FAILED:
      case PA_STREAM_TERMINATED: {
        Engine* engine = r->engine;
        if (r->phase == Recording::Phase::Running) {
          engine->RemoveRecording(r);
        } else {
          engine->FailRecording(r, kInputNotOpened);
        }
        engine->LostWithStream();
        break;
      }
      default: break;
    }
  }

  static void OnReadable(pa_stream* stream, std::size_t, void* data) {
    auto* r = static_cast<Recording*>(data);
    r->deadline = Clock::now() + kStallLimit;
    const void* bytes = nullptr;
    std::size_t length = 0;
    while (pa_stream_readable_size(stream) > 0) {
      if (pa_stream_peek(stream, &bytes, &length) < 0 || length == 0) break;
      if (bytes) r->owner->Append(r->take, static_cast<const char*>(bytes), length);
      pa_stream_drop(stream);
    }
  }

  void FailRecording(Recording* r, const char* text) {
    const std::shared_ptr<InputShared> owner = r->owner;
    const std::uint64_t take = r->take;
    const Failed failed = std::move(r->failed);
    RemoveRecording(r);
    owner->Fail(take, failed, std::string(text), std::string("Open"));
  }

  void RemoveRecording(Recording* r) {
    ReleaseStream(r);
    Erase(recordings_, r);
  }

  void ReleaseStream(Recording* r) {
    Cancel(r->query);
    LetGo(r->stream);
    r->phase = Recording::Phase::Linking;
  }

  // Ends a stream on the server and lets go of it, with no more calls to
  // this engine. One the server is still making cannot be ended yet: it is
  // ended once made (or when the connection goes), so that the server never
  // keeps a stream nobody feeds.
  static void LetGo(pa_stream*& held) {
    pa_stream* stream = std::exchange(held, nullptr);
    if (!stream) return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) != PA_STREAM_CREATING) {
      pa_stream_set_state_callback(stream, nullptr, nullptr);
      pa_stream_disconnect(stream);
      pa_stream_unref(stream);
      return;
    }
    pa_stream_set_state_callback(
        stream,
        [](pa_stream* s, void*) {
          switch (pa_stream_get_state(s)) {
            case PA_STREAM_READY: pa_stream_disconnect(s); break;
            case PA_STREAM_FAILED:
            case PA_STREAM_TERMINATED:
              pa_stream_set_state_callback(s, nullptr, nullptr);
              pa_stream_unref(s);
              break;
            default: break;
          }
        },
        nullptr);
  }

  // --- Time limits ------------------------------------------------------

  // The earliest time limit running, or none (max).
  Clock::time_point NextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    if (link_ == Link::Connecting) next = linkDeadline_;
    for (auto& p : playbacks_) {
      if (p->phase != Playback::Phase::Linking) next = std::min(next, p->deadline);
    }
    for (auto& r : recordings_) next = std::min(next, r->deadline);
    return next;
  }

  void CheckDeadlines() {
    // The server did not answer in time: it is given up with everything on
    // it, and the next sound or recording connects afresh.
    if (Clock::now() >= NextDeadline()) {
      linkTimedOut_ = true;
      LinkLost();
    }
  }

  int NextTimeoutMs() const {
    const Clock::time_point next = NextDeadline();
    if (next == Clock::time_point::max()) return -1;
    const auto left = std::chrono::duration_cast<milliseconds>(next - Clock::now()).count();
    return int(std::clamp<long long>(left + 1, 0, 60 * 1000));
  }

  pa_mainloop* loop_;
  int wakeFd_;
  pa_io_event* wakeEvent_ = nullptr;
  std::thread thread_;
  std::promise<void> finished_;
  std::future<void> done_;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  bool ended_ = false;
  bool quit_ = false;  // on the thread

  std::atomic<int> devices_{kDevicesUnknown};
  std::mutex probeMutex_;
  std::condition_variable probed_;
  std::uint64_t probesAsked_ = 0;
  std::uint64_t probesAnswered_ = 0;

  // On the thread.
  pa_context* context_ = nullptr;
  Link link_ = Link::None;
  Clock::time_point linkDeadline_;
  bool linkTimedOut_ = false;  // the last connection was given up for want of an answer
  std::vector<std::function<void(bool)>> linkWaiters_;
  std::vector<std::unique_ptr<Playback>> playbacks_;
  std::vector<std::unique_ptr<Recording>> recordings_;
  std::uint64_t serials_ = 0;  // the last serial number given
};

class PulsePlayer final : public Player {
 public:
  ~PulsePlayer() override {
    shared_->ended.Set(nullptr);
    Stop();
  }

  void SetEnded(std::function<void(std::uint64_t, bool)> ended) override { shared_->ended.Set(std::move(ended)); }

  void Play(std::uint64_t id, std::unique_ptr<Source> source) override {
    // Moved into the work through a shared holder: std::function copies.
    auto held = std::make_shared<std::unique_ptr<Source>>(std::move(source));
    Engine::Instance().Post([shared = shared_, id, held] {
      if (*held) Engine::Instance().Play(shared, id, std::move(*held));
    });
  }

  void Stop() override {
    Engine::Instance().Post([shared = shared_] { Engine::Instance().EndPlayback(shared.get()); });
  }

 private:
  std::shared_ptr<PlayerShared> shared_ = std::make_shared<PlayerShared>();
};

class PulseInput final : public Input {
 public:
  ~PulseInput() override { Stop(); }

  void Start(Failed failed) override {
    const std::uint64_t take = shared_->NewTake();
    Engine::Instance().Post([shared = shared_, take, failed = std::move(failed)] {
      Engine::Instance().Record(shared, take, failed);
    });
  }

  SoundFormat Take(std::string* out) override {
    std::lock_guard lock(shared_->mutex);
    out->append(shared_->recorded);
    shared_->recorded.clear();
    return shared_->format;
  }

  void Stop() override {
    shared_->EndTake();
    Engine::Instance().Post([shared = shared_] { Engine::Instance().EndRecording(shared.get()); });
  }

 private:
  std::shared_ptr<InputShared> shared_ = std::make_shared<InputShared>();
};

std::atomic<bool> started{false};

Engine& Started() {
  started = true;
  return Engine::Instance();
}

Player* MakePlayer() {
  Started();
  return new PulsePlayer();
}

Input* MakeInput() {
  Started();
  return new PulseInput();
}

int Devices(int waitMs) { return Started().Devices(waitMs); }

void Prepare() { Started().Warm(); }

void Shutdown() {
  if (started) Engine::Instance().Shutdown();
}

// The end of the program also ends the thread when the programs did not.
struct AtExit {
  ~AtExit() { Shutdown(); }
} atExit;

const Module kModule = {kModuleVersion, &MakePlayer, &MakeInput, &Devices, &Prepare, &Shutdown};

}  // namespace
}  // namespace zv::sound

extern "C" __attribute__((visibility("default"))) const zv::sound::Module* zv_sound_module() {
  return &zv::sound::kModule;
}
