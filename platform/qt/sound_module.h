// Loading the sound module, "libzv_sound.so" next to the programs, which
// plays and records through the sound server (platform/sound/sound_interface.h).
//
// The module and the client library of the sound server are loaded when the
// first sound or recording needs them (or when a program prepares its player in
// an idle moment), not at the start of a program, which shows its first window
// before any sound plays.
//
// Without the module the programs still run: they tell the user once and play
// nothing, as with no audio device; recording fails at its "Open" step.
#pragma once

#include <QString>
#include <functional>

#include "platform/sound/sound_interface.h"

namespace zv::sound {

// Loads the module on first use (later calls return the same answer). Null
// when it is missing or does not fit; the user is told once. The module's
// thread is ended when the application object goes.
const Module* LoadedModule();

// Loads the module from this file instead of next to the program; only before
// the first use.
void UseModuleFile(const QString& path);

// Shows the message about a missing module; by default a warning box from the
// event loop. Tests and programs may bind their own.
void SetProblemHandler(std::function<void(const QString&)> handler);

// The devices the sound server has (kOutputDevice | kInputDevice), asking it
// and waiting up to waitMs for the answer; 0 without the module or an answer.
// For tests and measurements: a window never waits for the server.
int AskForDevices(int waitMs);

}  // namespace zv::sound
