// Prezentacje's start: the windows in their order, the backdrop, the login
// and the main menu's loop. No single-instance guard: several copies may run.
#pragma once

#include <functional>

#include "presentations/ui/startup.h"

namespace zv {

struct PrezentacjeStartup {
  // The exercise and common windows; stand-ins where a member is empty.
  prez::PresentationWindows windows;
  // The modal login: true when a user was logged in, false when the program
  // was ended there. The login window by default.
  std::function<bool()> login;
};

// The windows the program has (the exercise and common windows made in
// presentations/ui).
prez::PresentationWindows ProgramWindows();

// Creates the windows, shows the backdrop and the login, then runs the main
// menu until the program is ended. Needs a QApplication. Returns the exit
// code: 1 when the program could not run (the user has been told).
int RunPrezentacje(const PrezentacjeStartup& startup);

// Deletes the windows RunPrezentacje made (the end of the process does it too).
void DestroyPrezentacjeWindows();

int PrezentacjeMain(int argc, char** argv);

}  // namespace zv
