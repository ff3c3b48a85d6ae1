// Animation clips, written as animated GIF: the menu's pulsing dot. A new
// clip is one function drawing its frames and one row of the table.
#pragma once

#include <QImage>
#include <QSize>

#include <span>
#include <vector>

namespace zv::look {

struct ClipDef {
  const char* path;  // below the program directory, "/"-separated
  QSize size;
  int frameMs;       // how long each frame is shown
  std::vector<QImage> (*draw)(QSize size);
};

std::span<const ClipDef> lernavoClips();

// The main menu's dot ("kropka.gif", 32x32, shown at (264, 140) beside the
// menu button under the mouse): a teal dot that swells and shrinks once per
// turn while a small amber dot circles it, ten frames on a transparent
// ground. The edges are blended into the menu's ground at that place, where
// the clip is always shown.
std::vector<QImage> drawMenuDot(QSize size);

}  // namespace zv::look
