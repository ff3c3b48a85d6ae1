// Window backgrounds of Lernavo's default skin ("Lang_s/0/Gfx_s/"). A new
// picture is one drawing function and one row of the table.
#pragma once

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

struct BackgroundSpec {
  const char* path;  // below the program directory, "/"-separated
  QSize size;
  QImage (*draw)(QSize size);
};

std::span<const BackgroundSpec> lernavoBackgrounds();

// The exit confirmation window: its question on a light panel, the lower part
// left free for the two 90x28 buttons at y = 64.
QImage drawExitPanel(QSize size);

// The main menu: header with logo area and title, free middle for the buttons.
QImage drawMainMenu(QSize size);

}  // namespace zv::look
