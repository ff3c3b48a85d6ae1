// The sound devices behind the media player and the wave recorder.
//
// They are built on Qt Multimedia, whose libraries and backend would take a
// large share of a program's start if the programs were linked to them,
// although nothing plays before the first window is up. So they live in a
// module of their own, "libzv_sound.so" next to the programs, loaded when the
// first sound or recording needs it (or when a program sets up its player in
// an idle moment). The programs see only the small interfaces below.
//
// Without the module the programs still run: they tell the user once and play
// nothing, as with no audio device; recording fails at its "Open" step.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace zv {

// The sample layout of a recording.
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

// Plays samples on the system's default speaker. The sound device is driven
// from a thread of the module's own: the calls below only hand the work over
// and return at once, so that nothing the sound system does (or fails to do)
// can hold up the thread that plays.
class Player {
 public:
  virtual ~Player() = default;
  // ended(id, success): playback id has played to its end (true), or could
  // not be played (false: no speaker, or the device failed). Called from the
  // event loop of the thread that made the player, never from inside the calls
  // below; not called for a playback that Play or Stop ended.
  virtual void SetEnded(std::function<void(quint64 id, bool success)> ended) = 0;
  // Plays the samples (whole frames of the format) as playback id. A playback
  // still running is ended first.
  virtual void Play(quint64 id, const SoundFormat& format, const QByteArray& samples) = 0;
  // Ends the playback running, if any.
  virtual void Stop() = 0;
};

// Recording from the default audio input.
class Input {
 public:
  virtual ~Input() = default;
  // Opens the default input in the format chosen for it (filled in) and starts
  // recording; readyRead is called when there is something to read. On
  // failure returns false with the Polish text and the step ("Open" or
  // "Record") and the input is idle again.
  virtual bool Start(std::function<void()> readyRead, SoundFormat* format, QString* errorText,
                     QString* errorStep) = 0;
  // What was recorded since the last read.
  virtual QByteArray ReadAll() = 0;
  // Ends the recording and lets go of the device.
  virtual void Stop() = 0;
};

// What the module hands out.
struct Module {
  int version;
  Player* (*makePlayer)();
  Input* (*makeInput)();
  bool (*hasOutputDevice)();
};

// The version the programs and the module must agree on.
constexpr int kModuleVersion = 2;

// The module's one entry point.
using ModuleEntry = const Module* (*)();
constexpr const char* kModuleEntryName = "zv_sound_module";

// Loads the module on first use (later calls return the same answer). Null
// when it is missing or does not fit; the user is told once.
const Module* LoadedModule();

// Loads the module from this file instead of next to the program; only before
// the first use.
void UseModuleFile(const QString& path);

// Shows the message about a missing module; by default a warning box from the
// event loop. Tests and programs may bind their own.
void SetProblemHandler(std::function<void(const QString&)> handler);

}  // namespace sound
}  // namespace zv
