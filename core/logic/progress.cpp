#include "core/logic/progress.h"

namespace zv {
namespace {
std::function<void(std::string_view)> g_show;
std::function<void()> g_hide;
}  // namespace

void ShowProgress(std::string_view caption) {
  if (g_show) g_show(caption);
}

void HideProgress() {
  if (g_hide) g_hide();
}

void SetProgressHandlers(std::function<void(std::string_view)> show, std::function<void()> hide) {
  g_show = std::move(show);
  g_hide = std::move(hide);
}

}  // namespace zv
