// The help window's page history and its first page.
//
// The history keeps up to 50 steps, each the page shown (with "#" and an
// anchor when the step was a link inside a page) and the scroll position it
// was left at. Past step 50 it starts again at step 1; once it has wrapped,
// going back cycles through the 50 steps instead of closing the window.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace zv {

// The page the help window opens at, relative to "htm_s\"; empty for the
// contents page. Set by the caller before it shows the window.
extern std::string HelpPage;

inline constexpr const char* kHelpContentsPage = "index.html";

class HelpHistory {
 public:
  static constexpr int kSteps = 50;

  struct Step {
    std::string file;
    int position = 0;
  };

  // A new history whose step 1 is the page first shown.
  void Reset(const std::string& firstFile, int position);

  // A link followed (or the contents opened): the current step keeps the
  // scroll position it is left at, and the page becomes the next step.
  void Follow(const std::string& file, int currentPosition);

  // One step back: the step to show, or nullopt when there is none before the
  // first (the window closes).
  std::optional<Step> Back();

  int Index() const { return index_; }
  bool Wrapped() const { return wrapped_; }
  const Step& At(int index) const { return steps_[static_cast<size_t>(index - 1)]; }

 private:
  std::array<Step, kSteps> steps_{};
  int index_ = 1;
  bool wrapped_ = false;
};

// The file the help window opens first: HelpPage without its anchor when that
// page exists in the help directory, else the contents page. helpDir ends in
// a separator.
std::string FirstHelpFile(const std::string& helpPage, const std::string& helpDir);

// True when the contents button is offered for the file shown: any page but
// the contents page.
bool OffersContentsButton(const std::string& shownFile);

}  // namespace zv
