// The plain message box and the warning box with its one button.
#pragma once

#include <QString>
#include <functional>

namespace zv {

void ShowPlainMessage(const QString& text);
void ShowWarningBox(const QString& text);
// A missing sound module is told in the warning box, from the event loop.
void TellSoundModuleProblemsInWarningBox();

// Tests take the messages instead of showing a box that waits for a click.
// An empty function restores the boxes.
void SetMessageBoxHook(std::function<void(const QString& text)> hook);

}  // namespace zv
