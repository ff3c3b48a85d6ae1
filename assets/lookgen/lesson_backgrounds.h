// Backgrounds of the lesson screen ("cw_tla_s/", 800x600): calm landscapes and
// abstract grounds. The lesson writes dark text over the middle of the
// picture, so each keeps the area x 100..700, y 110..470 light; the scenery
// sits along the bottom and the edges.
//
// The lesson reads the names: "c0.bmp" is the fallback when a picture is
// missing, a name holding "k_" belongs to the self-assessment exercise, and
// one holding "p_" hides the strip at the right edge. No other name may hold
// "k_" or "p_". A new picture is one drawing function and one row of the table;
// the file's extension chooses BMP or JPEG.
#pragma once

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

struct LessonBackgroundDef {
  const char* path;  // below the program directory, "/"-separated
  QImage (*draw)(QSize size);
};

inline const QSize kLessonBackgroundSize{800, 600};
inline constexpr int kLessonBackgroundQuality = 88;  // JPEG quality

std::span<const LessonBackgroundDef> lessonBackgrounds();

QImage drawLessonPlain(QSize size);     // c0.bmp: soft blue-grey with faint rings
QImage drawLessonSea(QSize size);       // the sea under a pale sky, a low sun
QImage drawLessonMountains(QSize size); // ranges rising at both sides
QImage drawLessonForest(QSize size);    // fir trees along the bottom and the edges
QImage drawLessonWaves(QSize size);     // abstract flowing bands at top and bottom
QImage drawLessonMeadow(QSize size);    // rolling green hills with small flowers
QImage drawLessonSunset(QSize size);    // warm evening sky over dark-blue hills
QImage drawLessonClouds(QSize size);    // a blue sky with white clouds
QImage drawLessonLake(QSize size);      // a lake with a shore of trees
QImage drawLessonDunes(QSize size);     // sand dunes, full width

}  // namespace zv::look
