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
// when the name is empty), then calls done(saved): true when the file was
// saved; false when the input failed to start or saving failed, which has
// been shown then (the file holds no older recording either). An input that
// has not answered the start yet is waited for without blocking: Recording
// stays true and RecordingStopping() is true until its answer, and done
// follows from the event loop; once the input has answered, done is called
// before StopRecording returns. Without a recording in progress, or while a
// stop waits, it does nothing, and done is not called.
void StopRecording(const std::string& fileName = {}, std::function<void(bool saved)> done = {});

// A stop waits for the input's answer.
bool RecordingStopping();

// Ends the recording in progress, or the stop that waits, and drops it:
// nothing is saved or told, the input is let go, and neither the failed
// function of StartRecording nor the done of StopRecording is called. For a
// window that closes while it records.
void CancelRecording();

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
