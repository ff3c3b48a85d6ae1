// Lernavo's start: the single-instance guard, the windows in their order, the
// screen test, the backdrop, the start-up dialog and the main loop.
#pragma once

#include <QSize>
#include <functional>
#include <optional>

namespace zv {

struct LernavoStartup {
  // The screen as the screen test sees it; the real screen when not given.
  std::optional<QSize> screenSize;
  std::optional<int> screenDpi;
  // The modal start-up dialog: true when a base was opened for a user, false
  // when the user ended the program there.
  std::function<bool()> startupDialog;
};

// Creates the windows, tests the screen, shows the backdrop, runs the start-up
// dialog and then the main window until the run ends. Needs a QApplication.
// Returns the exit code.
int RunLernavo(const LernavoStartup& startup);

// Deletes the windows RunLernavo made (the end of the process does it too).
void DestroyLernavoWindows();

// The program: ends at once, silently, when a copy is already running.
int LernavoMain(int argc, char** argv);

}  // namespace zv
