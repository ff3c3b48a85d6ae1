/*
 * Remembers visited help pages in a ring of 50 steps, where Reset sets step 1, Follow moves on and
 * Back returns, and picks the page the window starts with.
 */
#include "core/logic/help_history.h"

#include "core/logic/text_helpers.h"
#include "platform/file_paths.h"

namespace zv {

std::string HelpPage;

void HelpHistory::Reset(const std::string& firstFile, int position) {
  steps_ = {};
  index_ = 1;
  wrapped_ = false;
  steps_[0] = {firstFile, position};
}

void HelpHistory::Follow(const std::string& file, int currentPosition) {
  steps_[static_cast<size_t>(index_ - 1)].position = currentPosition;
  // From step 50 the next step is 1, whose old page is overwritten; Back then leads from 1 to 50.
  if (++index_ > kSteps) {
    index_ = 1;
    wrapped_ = true;
  }
  steps_[static_cast<size_t>(index_ - 1)] = {file, 0};
}

std::optional<HelpHistory::Step> HelpHistory::Back() {
  --index_;
  if (index_ < 1 && wrapped_) index_ = kSteps;
  if (index_ < 1) {
    index_ = 1;
    return std::nullopt;
  }
  return steps_[static_cast<size_t>(index_ - 1)];
}

std::string FirstHelpFile(const std::string& helpPage, const std::string& helpDir) {
  if (!helpPage.empty()) {
    // Without a "#", find gives npos and substr takes the whole name.
    const std::string name = helpPage.substr(0, helpPage.find('#'));
    if (!name.empty() && FileExists(helpDir + name)) return helpDir + name;
  }
  return helpDir + kHelpContentsPage;
}

bool OffersContentsButton(const std::string& shownFile) {
  return LowerAscii(shownFile).find(kHelpContentsPage) == std::string::npos;
}

}  // namespace zv
