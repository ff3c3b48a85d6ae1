// Dikteron's start: the single-instance guard, the windows in their order and
// the main loop.
#pragma once

namespace zv {

inline constexpr const char* kDikteronInstanceName = "ApplicationTestMap";
inline constexpr const char* kDikteronTitle = "Zavrotel - S\xC5\x82ownik";  // UTF-8

// Creates the windows, the dictionary window first (it loads the dictionary).
// False when the program cannot run (the user has been told); the windows are
// then gone again. Needs a QApplication.
bool CreateDikteronWindows();
// Deletes the windows CreateDikteronWindows made.
void DestroyDikteronWindows();

// The program: ends at once, silently, when a copy is already running.
int DikteronMain(int argc, char** argv);

}  // namespace zv
