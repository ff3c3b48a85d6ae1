// Backgrounds of the windows around a lesson: the lesson summary, the
// exercise-type marks, the practice summary, the timed presentation's two
// grounds and the lesson screen's right-hand strip. Each keeps plain ground
// where its window lays labels, lists and buttons (the rectangles are given
// with each function). A new picture is one drawing function and one row of
// the table.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

std::span<const BackgroundDef> lessonWindowsLook();

// The practice summary (340x280), which shows no caption of its own over its
// picture: title band y 0..29 with a list mark and "Podsumowanie", the close
// corner at (310, 6) on plain band, amber line y 30..31; a white well framed
// around the list (12, 36, 316x150); plain light ground for the state line
// (12, 190, 316x20); a band y 211..277 under the links "Do kosza" /
// "Przywróć z kosza" (12, 214) and "Do schowka" (12, 248) and the 80x54 print
// tile at (160, 218), with a key hint at its right.
QImage drawPracticeSummary(QSize size);

// The lesson summary (300x240), whose values are white: a dark teal panel
// carrying the title "Wynik lekcji" (20, 14..38) and the four captions at
// x 20, y 54 + 30 i (the window hides its own over the picture); plain dark
// ground under the values (170, 54 + 30 i, 110x22); a small coloured mark
// left of each caption; a band y 186..237 for "Wróć" (100x30 at (20, 195))
// and OK (90x28 at (190, 196)).
QImage drawLessonSummary(QSize size);

// The exercise-type marks (300x199): title band y 0..25 with a check-list
// mark and "Oznacz rodzaje ćwiczeń", the close corner at (270, 4) on plain
// band, an amber line at y 26; plain light ground for the note
// (12, 27, 276x43); a white well framed around the list (12, 72, 276x88); a
// band y 164..197 for OK (90x28 at (198, 166)) with a key hint at its left.
QImage drawTypeMarks(QSize size);

// The timed presentation's grounds "Tło 1" and "Tło 2" (800x600): the
// foreign text (60, 200, 680x90) and its translation (60, 310, 680x80) on a
// plain light middle x 40..760, y 180..410; plain under the close corner at
// (770, 8) and the "Zmień" button (100x30 at (670, 550)); the options panel
// (520, 400, 260x180) brings its own ground.
QImage drawPresentationGround1(QSize size);
QImage drawPresentationGround2(QSize size);

// The lesson screen's strip at x 700..799 (100x600): plain light ground under
// the counters (x 12..81, y 120..191), the recording buttons at y 214..245
// and the correction panel y 252..451; a teal cap y 0..29 under the close
// corner at (74, 4), amber line y 30..31; a small logo tile and faint rings
// below y 470.
QImage drawLessonStrip(QSize size);

// The material chooser's picture "wybor_cw_a.bmp" (800x600): title band
// y 0..45 "Wybierz ćwiczenie" (close corner at (774, 4)); the heading
// "Grupy tematyczne" over a white well under the group list (40, 90,
// 324x324), its arrows at x 374; a light well for the last result
// (420, 56, 360x44); a white well under the exercise list (420, 110,
// 330x324) with its arrows at x 756; a lower band from y 440 for the
// deletion command (420, 452), OK (100x30 at (650, 450)) and a key hint.
QImage drawMaterialChooser(QSize size);

// The results picture "wybor_cw_2.bmp" (800x600): the same band and group
// well (headed "Postępy w grupach", the list 324 wide with its bars), a
// light well under the statistics panel (420, 90, 340x340) headed
// "Statystyka", and a lower band from y 480 (the view commands sit at
// (40, 440) and (210, 440), on the ground above it).
QImage drawProgressBrowser(QSize size);

}  // namespace zv::look
