// Window backgrounds of Lernavo's default skin ("Lang_s/0/Gfx_s/"). A new
// picture is one drawing function and one row of the table.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

class QPainter;
class QRectF;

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

// The learning screen (800x600): the menu's header titled "Nauka", two cards
// for the repetitions (x 30..390) and the new material (x 415..780), y 104..540.
QImage drawLearningScreen(QSize size);

// The exercise-type window (380x319): a title band y 0..37 for the white
// caption, the list and the summary on light ground, a band y 270..317 for
// the check box.
QImage drawExerciseTypes(QSize size);

// The search options dialog (341x200): a title band, the well of the search
// box at (20, 36, 300, 24), the options below it, a band y 158..197 for the
// OK button at (236, 164).
QImage drawSearchOptions(QSize size);

// The base browser (800x600): a title band y 0..53 (the close corner at
// (774, 4)), light ground for the grid and the selection, a hint line at the
// bottom right.
QImage drawBaseBrowser(QSize size);

// The entry editor (560x339; 194 high without the extra options): a title
// band, a band from y 160 for the store button, a line at y 192..193 above
// the extra options.
QImage drawEntryEditor(QSize size);

// The exercise name dialog (334x240): a title band, the fields below it, a
// band y 190..237 for the OK button.
QImage drawExerciseName(QSize size);

// Parts of the main menu (800x600), shared with a base's own menu and the
// hint pictures, which must match the menu where they lie over it. The menu
// window puts its four 220x50 buttons at x 40, y 130/195/260/325, the bold
// link "Przeglądaj bazę" at (48, 395), the hint pictures at (300, 130), the
// text links at y 570 and the close corner at (774, 4).
inline constexpr int kMenuHeaderHeight = 96;
// The light body with faint rings in the lower right corner.
void paintMenuBody(QPainter& p, QSize size);
// The header band (rows 0..95, an amber line and a soft shadow below it) with
// the logo tile at (18, 13, 70, 70), the title (fitted so that it ends before
// x 680) and a subtitle.
void paintMenuHeader(QPainter& p, QSize size, const QString& title, const QString& subtitle);
// The tinted strip y 564..599 under the text links.
void paintMenuFooter(QPainter& p, QSize size);
// The logo: a white tile with a teal speech bubble holding a "Z".
void paintLogo(QPainter& p, const QRectF& box);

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

// New-user dialog (320x150): teal title band y 0..26 with a person and
// "Nowy użytkownik", amber line y 27..28; the prompt "Wpisz imię lub
// pseudonim:" at y 36..54; a white edit well framed around x 30..289,
// y 62..85; a band y 96..148 with the OK button (90x28 at (115, 104)) and a
// key hint under it ("Enter – OK,  Esc – anuluj"; left out when keyHint is
// false, for a window that takes no keys); close corner at (294, 4) on the
// title band.
QImage drawNewUserPanel(QSize size, bool keyHint);
inline QImage drawNewUserPanel(QSize size) { return drawNewUserPanel(size, true); }

// Start-up dialog (300x230): teal title band y 0..26 with a small logo tile
// and "Zavrotel 5.0", amber line y 27..28; the prompt "Wybierz
// użytkownika:" and a key hint at y 30..43; a white well framed around the
// users list (x 20..279, y 44..139); the label "Baza:" (x 20, y 150) and the
// bases drop-down (x 62..279, y 149..172) on plain ground; a band y 182..228
// holding the "Nowy użytkownik" button (160x30 at (20, 190)) and the OK
// button (90x28 at (190, 191)); close corner at (274, 4) on the title band.
QImage drawStartupPanel(QSize size);

}  // namespace zv::look
