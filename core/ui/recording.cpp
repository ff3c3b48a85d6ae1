#include "core/ui/recording.h"

#include "core/logic/program_paths.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "platform/qt/media_player.h"
#include "platform/qt/wave_recorder.h"

namespace zv {

bool Recording = false;

namespace {

// Shows a failed step: the system's text (at most 200 characters), a blank
// and the step's name.
void CheckMci(const RecorderError& error) {
  ShowPlainMessage(error.text.left(200) + QLatin1Char(' ') + error.step);
}

}  // namespace

std::string RecordingTempFile() { return Paths.ProgramDir + "tmp1.wav"; }

WaveRecorder& SharedRecorder() {
  static WaveRecorder* recorder = new WaveRecorder();
  return *recorder;
}

void StartRecording() {
  if (Recording) return;
  RecorderError error;
  if (!SharedRecorder().Start(&error)) {
    CheckMci(error);
    return;
  }
  Recording = true;
}

bool StopRecording(const std::string& fileName) {
  bool saved = false;
  if (Recording) {
    // The player must not hold the file the recording replaces.
    if (MediaPlayer* player = SharedMediaPlayer()) player->Close();
    RecorderError error;
    saved = SharedRecorder().StopAndSave(fileName.empty() ? RecordingTempFile() : fileName, &error);
    if (!saved) CheckMci(error);
  }
  Recording = false;
  return saved;
}

}  // namespace zv
