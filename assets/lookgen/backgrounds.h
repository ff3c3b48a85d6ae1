// Window backgrounds of Lernavo's default skin ("Lang_s/0/Gfx_s/"). A new
// picture is one drawing function and one row of the table.
#pragma once

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

struct BackgroundDef {
  const char* path;  // below the program directory, "/"-separated
  QSize size;
  QImage (*draw)(QSize size);
};

std::span<const BackgroundDef> lernavoBackgrounds();

// The exit confirmation window: its question on a light panel, the lower part
// left free for the two 90x28 buttons at y = 64.
QImage drawExitPanel(QSize size);

// The main menu: header with logo area and title, free middle for the buttons.
QImage drawMainMenu(QSize size);

// The small common windows. Each keeps plain, light ground where the window
// lays its labels and buttons; the rectangles are given with each function.

// Message window (440x120): label x 17..423, y 12..77 plain and light; close
// corner at (414, 4); a thin accent bar at x 6..9 left of the label and a
// hint band y 82..116 ("click or Enter closes").
QImage drawMessagePanel(QSize size);

// Yes/no window (439x120): label x 30..410, y 14..55; a question-mark disc at
// x 5..25, y 25..45; a band y 68..117 holding the OK button (90x28 at
// (174, 78)) and, right of it, the hint "Enter - tak, Esc - nie"; close
// corner at (413, 4).
QImage drawQuestionPanel(QSize size);

// One-line edit window (440x119): teal title band y 0..26 with a pencil and
// "Komentarz" at the left, amber line y 27..28; prompt x 20..420, y 32..50;
// a white edit well framed around x 20..420, y 54..78; a band y 84..117 with
// the OK button (90x28 at (175, 85)); close corner at (414, 2) on the band.
QImage drawEditPanel(QSize size);

// Answer pop-up (540x159), which shows the learner's last answer on F5 or a
// click on the verdict: title band y 0..30 with a pencil disc and
// "Twoja odpowiedź", amber line y 31..32; a white card x 22..517,
// y 42..113 under the answer label (x 33..506, y 50..105); the hint
// "Esc lub Enter zamyka okno" centred at y 137; close corner at (514, 4).
QImage drawAnswerPanel(QSize size);

// Side bar of the help window (100x600): teal gradient; plain ground under
// the three 80x54 tiles at x 10, y 60 / 124 / 188 and the close corner at
// (74, 4); a small logo tile at (10, 10, 30, 30); faint rings y 270..500; a
// help disc and "Pomoc" at y 522..590.
QImage drawHelpSideBar(QSize size);

}  // namespace zv::look
