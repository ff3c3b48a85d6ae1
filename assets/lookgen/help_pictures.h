// Pictures of the help pages ("htm_s/"): diagrams drawn in the colours of the
// look, with Polish labels, saved as JPEG for the help window to show inline.
// A new picture is one drawing function and one row of the table.
#pragma once

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

struct HelpPictureDef {
  const char* path;  // below the program directory, "/"-separated
  QSize size;
  QImage (*draw)(QSize size);
};

// JPEG quality of the help pictures: high enough that small text stays crisp.
inline constexpr int kHelpPictureQuality = 90;

std::span<const HelpPictureDef> helpPictures();

// The way of one learning run: choosing material, the list of exercise
// types, the lesson, and the repetition plan that brings entries back.
QImage drawLearningFlow(QSize size);

// How the pause before the next repetition grows after answers that were
// right every time (frequency factor 1.2): 2, 3, 6 and 15 days.
QImage drawIntervalGrowth(QSize size);

// The three programs of the series around their shared program directory,
// and the word list the dictionary hands over to the trainer.
QImage drawProgramFamily(QSize size);

}  // namespace zv::look
