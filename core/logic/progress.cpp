/*
 * Forwards progress calls to three replaceable callbacks held in file-wide state; while a callback
 * is empty its call does nothing, so loaders and writers can report progress without checking for
 * a window.
 */
#include "core/logic/progress.h"

namespace zv {
namespace {
std::function<void(std::string_view)> g_show;
std::function<void()> g_hide;
std::function<void(int)> g_position;
}  // namespace

void ShowProgress(std::string_view caption) {
  if (g_show) g_show(caption);
}

void HideProgress() {
  if (g_hide) g_hide();
}

void SetProgressPosition(int position) {
  if (g_position) g_position(position);
}

void SetProgressHandlers(std::function<void(std::string_view)> show, std::function<void()> hide) {
  g_show = std::move(show);
  g_hide = std::move(hide);
}

void SetProgressPositionHandler(std::function<void(int)> position) {
  g_position = std::move(position);
}

}  // namespace zv
