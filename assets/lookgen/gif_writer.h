// A small GIF89a writer for the animation clips: Qt reads GIF but cannot
// write it. Frames share one global palette of at most 255 colours plus a
// transparent entry; pixels with less than half coverage become transparent.
#pragma once

#include <QByteArray>
#include <QImage>

#include <span>

namespace zv::look {

// The whole file: the frames (all of the first frame's size) in order, each
// shown for `delayMs` milliseconds (rounded to the format's hundredths), the
// animation repeating forever. Each frame replaces the one before it
// (disposal "restore to background"). With more than 255 colours, the most
// frequent ones are kept and every other pixel takes the nearest of them.
QByteArray encodeAnimatedGif(std::span<const QImage> frames, int delayMs);

}  // namespace zv::look
