// What the programs and the sound module ("libzv_sound.so", next to the
// programs) hand each other: plain C++, so that neither side depends on how
// the other is built. The module plays and records through the PulseAudio
// server on a thread of its own; platform/qt/sound_module.h loads it.
//
// No call below waits for the sound server. What the server does, or fails to
// do, comes back through the callbacks, which the module calls on its own
// thread: a callback must only hand the news over (post it to its own thread).
// A stream that does not connect or start within a time limit is given up, and
// so is one the server stops serving; the next sound or recording then
// connects to the server afresh, so a server that was restarted, or that
// started after the program, is used from then on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zv {

// The sample layout of a sound: little-endian, channels interleaved.
struct SoundFormat {
  enum class Sample { Unknown, UInt8, Int16, Int32, Float };
  int sampleRate = 0;
  int channels = 0;
  Sample sample = Sample::Unknown;

  int BytesPerSample() const {
    switch (sample) {
      case Sample::UInt8: return 1;
      case Sample::Int16: return 2;
      case Sample::Int32:
      case Sample::Float: return 4;
      case Sample::Unknown: break;
    }
    return 0;
  }
  int BytesPerFrame() const { return BytesPerSample() * channels; }
  bool IsIntegerPcm() const {
    return sample == Sample::UInt8 || sample == Sample::Int16 || sample == Sample::Int32;
  }
};

namespace sound {

// A sound to play. The module's thread reads it in pieces as the server asks
// for them; it is released there, when the playback ends.
class Source {
 public:
  virtual ~Source() = default;
  virtual SoundFormat Format() const = 0;
  // Fills out with the next bytes of the sound, at most maxBytes and whole
  // frames; 0 at the end of the sound.
  virtual std::size_t Read(char* out, std::size_t maxBytes) = 0;
};

// Plays one sound at a time on the server's default speaker.
class Player {
 public:
  // Ends the playback running; once it returns, the ended callback is not
  // called any more.
  virtual ~Player() = default;
  // ended(id, success): playback id has played to its end (true), or could
  // not be played (false: no server or speaker, a format the server refuses,
  // or a server that did not answer in time). Not called for a playback that
  // Play or Stop ended. Called on the module's thread.
  virtual void SetEnded(std::function<void(std::uint64_t id, bool success)> ended) = 0;
  // Plays the source as playback id; a playback still running is ended first.
  virtual void Play(std::uint64_t id, std::unique_ptr<Source> source) = 0;
  // Ends the playback running, if any.
  virtual void Stop() = 0;
};

// Records from the server's default input.
class Input {
 public:
  virtual ~Input() = default;
  // Starts a recording, ending one still running; returns at once. When the
  // input cannot be opened, or does not start in time, failed(text, step)
  // follows on the module's thread with a Polish description and the step
  // ("Open"), and the input is idle again. Nothing is reported once the
  // recording runs: a server that goes away then only ends it. failed hears
  // of this recording alone: once the next Start, Stop or the end of the
  // input has returned, it is not called any more, and nothing of this
  // recording reaches Take. Those calls wait while failed runs, so failed
  // must not wait for the thread that makes them (it posts, as a window
  // does).
  virtual void Start(std::function<void(const std::string& text, const std::string& step)> failed) = 0;
  // Appends to out what the recording started last has recorded since the
  // last call, and tells its format: sampleRate 0 while the input has not
  // started.
  virtual SoundFormat Take(std::string* out) = 0;
  // Ends the recording and lets go of the input.
  virtual void Stop() = 0;
};

// What the server last said about its devices.
enum DeviceBits { kDevicesUnknown = -1, kOutputDevice = 1, kInputDevice = 2 };

// What the module hands out.
struct Module {
  int version;
  Player* (*makePlayer)();
  Input* (*makeInput)();
  // The devices the server last told of (kOutputDevice | kInputDevice), or
  // kDevicesUnknown. With waitMs > 0 the server is asked afresh and its answer
  // waited for up to waitMs: for tests and measurements, never for a window.
  int (*devices)(int waitMs);
  // Connects to the server in the background, so that the first sound does
  // not wait for it.
  void (*prepare)();
  // Ends every playback and recording and the module's thread, for the end of
  // the program: returns within about a second, whatever the server does.
  void (*shutdown)();
};

// The version the programs and the module must agree on.
constexpr int kModuleVersion = 3;

// The module's one entry point.
using ModuleEntry = const Module* (*)();
constexpr const char* kModuleEntryName = "zv_sound_module";

}  // namespace sound
}  // namespace zv
