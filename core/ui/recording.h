// Recording the learner's voice from the microphone: one recording at a time
// for the whole program. A failure is shown with the system's description and
// the step that failed ("Open", "Record", "Save" or "Close").
#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <string>

namespace zv {

class WaveRecorder;

// A recording is in progress.
extern bool Recording;

// The default target: "tmp1.wav" in the program directory.
std::string RecordingTempFile();

// Starts recording from the default input; nothing when a recording runs. A
// failure to start is shown and leaves no recording in progress. The sound
// server is not waited for: when the input does not open, or the server does
// not answer in time, the recording ends by itself a moment later; then
// failed is called (the window puts its record button back) and the failure
// is shown.
void StartRecording(std::function<void()> failed = {});

// Ends the recording in progress and saves it to the file (RecordingTempFile
// when the name is empty). True when a file was saved; when saving fails the
// file holds no older recording either. Without a recording in progress it only
// clears Recording and returns false.
bool StopRecording(const std::string& fileName = {});

// The length in milliseconds of a saved recording as the shared media player
// reads it (from the wave header when there is no player yet); 0 when it
// cannot be read.
long long SavedRecordingLengthMs(const std::string& file);

// The picture of a hold-to-record button: a dark red disc and "Nagraj", a
// bright one and "Nagrywam" while recording.
QPixmap RecordButtonPicture(QSize size, bool recording);

// The program's recorder (made on first use).
WaveRecorder& SharedRecorder();

}  // namespace zv
