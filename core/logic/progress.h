// The progress window as the loaders and writers see it: they show it with a
// caption before long work and hide it afterwards. The windows bind these to
// the real window; without one (tests, tools) nothing is shown.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zv {

// Caption bytes in Windows-1250.
void ShowProgress(std::string_view caption);
void HideProgress();
// Moves the bar to the position (0..100) and refreshes the window.
void SetProgressPosition(int position);

void SetProgressHandlers(std::function<void(std::string_view)> show, std::function<void()> hide);
void SetProgressPositionHandler(std::function<void(int)> position);

}  // namespace zv
