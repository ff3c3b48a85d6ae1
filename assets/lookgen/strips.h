// Lernavo's button strips: each a bitmap of two frames side by side, frame 0
// normal and frame 1 highlighted (mouse over), on the transparent key colour.
#pragma once

#include "painting.h"
#include "palette.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

// How the content of a button is arranged.
enum class Layout {
  IconOnly,  // the icon centred, no label
  Inline,    // the label, with the icon (if any) before it, centred together
  Menu,      // the icon on a lighter disc at the left, a large label beside it
  Tile,      // the icon above a small label
};

struct StripDef {
  const char* name;   // file name below "but_s/", without ".bmp"
  int width;          // of one frame, pixels
  int height;
  Layout layout;
  const char* label;  // UTF-8; empty for IconOnly
  Icon icon;
  Tone tone;
};

// Every strip file of Lernavo's button list, each file once.
std::span<const StripDef> lernavoStrips();

// Frame `highlighted` (0 or 1) of the strip, on the key colour.
QImage drawStripFrame(const StripDef& spec, bool highlighted);

// The whole strip: frame 0 and frame 1 side by side.
QImage drawStrip(const StripDef& spec);

}  // namespace zv::look
