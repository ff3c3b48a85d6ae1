// Dikteron's look: the pictures of the dictionary program, in the family of
// Lernavo's. A new picture is one drawing function and one row of the table.
#pragma once

#include "backgrounds.h"
#include "strips.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

// Every file Dikteron loads from the program directory, each once: its own
// button strip, the window backgrounds and the button pictures. Each row's
// `draw` makes the whole file (a strip's two frames side by side).
std::span<const BackgroundDef> dictionaryLook();

// Dikteron's button strips that Lernavo does not load ("but_s/<name>.bmp"),
// for the contact sheet.
std::span<const StripDef> dictionaryStrips();

// The dictionary window (600x320), borderless: a title band y 0..44 with the
// logo tile and "Słownik" inside the drag area (15, 0, 177x40), plain under
// the minimise and close corners at (548, 6) and (574, 6); plain ground at
// y 47..62 for the window's hint over the typing box, and a white well framed
// around the box (26, 66, 160x19); plain ground under the button pictures at
// y 60..89 and the line of text at y 90..102; a white card under the painted
// list (8, 104, 565x213) with faint row stripes every 20 px and a column
// divider at x 230; a faint groove under the scroll bar (580, 105, 16x212).
QImage drawDictionaryWindow(QSize size);

// The dictionary's user choice (300x229): title band y 0..26 with a person
// and "Wybierz użytkownika", amber line y 27..28, the close corner at
// (274, 4); a hint at y 31..47; a white well framed around the users list
// (24, 52, 252x116); a band y 176..227 holding the "Nowy użytkownik" button
// (160x30 at (20, 184)) and the OK button (90x28 at (200, 184)).
QImage drawDictionaryUserChoice(QSize size);

}  // namespace zv::look
