// The look of the settings window and of the import from the earlier edition,
// in the family of Lernavo's other windows. A new picture is one drawing
// function and one row of the table.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

// The backgrounds of the settings window and the import window
// ("Lang_s/0/Gfx_s/ustawienia.bmp", "Lang_s/0/Gfx_s/powtorki.bmp").
std::span<const BackgroundDef> settingsLook();

// The settings window (500x430): a title band y 0..39 with "Ustawienia" and
// the close corner at (474, 4); the names of the three tabs "Ćwiczenia",
// "Powtórki" and "Inne" on light tiles at x 20 / 140 / 260, y 46..71 (the
// window frames the chosen one in red one pixel outside); the panels' card
// x 10..489, y 78..379; a band y 384..427 for the OK button at (396, 392).
QImage drawSettingsWindow(QSize size);

// The import window (330x236): a title band y 0..26 with "Import z wersji
// 4.0" and the close corner at (304, 4); plain light ground under the
// warning (15, 32, 300x34), the prompt and the users list (15, 90, 300x92);
// a band y 186..233 under the check box and "Importuj".
QImage drawImportWindow(QSize size);

}  // namespace zv::look
