// The example-sentence viewer's background. A new picture is one drawing
// function and one row of the table.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

std::span<const BackgroundDef> exampleViewerLook();

// The viewer (540x240), a white window: a teal strip y 0..3; the title
// "Zdania przykładowe" with a loudspeaker mark on plain white (x 10..280,
// y 8..38); plain white under the search link, box and button
// (x 290..505, y 10..38) and the close corner at (512, 8); a framed white well
// around the text box (6, 45, 496x160), which paints no ground of its own;
// plain white for the scroll arrows (x 510..534, y 45..205) and the
// translation line (x 6..534, y 207..238).
QImage drawExampleViewer(QSize size);

}  // namespace zv::look
