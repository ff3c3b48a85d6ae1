// Prezentacje's look: its 19 button strips ("but_prez/"), the marker of the
// presentations, its window pictures ("gfx_prez/"), the crossword and
// word-search pictures, and the pictures of the demo presentations.
//
// The window pictures keep plain ground where the windows put their controls;
// where the programs' windows leave a position open, the picture proposes one
// (given with each picture below) and the window is expected to use it.
//
// The demo presentations' pictures ("Prezentacje_prez/<name>.bmp", 670x520)
// and the word searches' backgrounds ("Pseudo_prez/<name>.bmp") are drawn from
// the demo's own files (the presentation files and the grid files below
// assets/demo/, written by tools/make-demo-presentations.py): every item of a
// presentation gets its object drawn to fit the item's area, and a white plate
// with a thin leader line to the object at the place of its word label,
// marker and typing box; every grid gets a white card under its letters.
#pragma once

#include "strips.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

namespace zv::look {

// The strips of the holder window's image list, in the list's order (index =
// strip number), each two frames of the size given:
//   0 Nastep 90x30 "Dalej"        1 play 90x30 speaker "Słuchaj"
//   2 Start 110x30 "Start"        3 btn_help_pseudo 90x30 "Pomoc"
//   4 Anuluj 90x30                5 cw_back 100x30 "Wróć"
//   6 Ok 90x30                    7 ok_wybor 100x30 "OK"
//   8 zamknij_rog 22x22 cross     9 nowy_user 160x30
//   10 menu_cwiczenia 220x50      11 menu_wyniki 220x50
//   12 prez_graj 110x30 "Czytaj wszystko"
//   13 prez_jeszcze 110x30 "Powtórz"   14 prez_nast 110x30 "Następny"
//   15..17 podr_back2, podr_druk2, podr_spis2 80x54 tiles (the help window)
//   18 kolo_ratunkowe 40x40: a lifebuoy, no label
std::span<const StripDef> presentationStrips();

// One file of the look: an image (written as BMP) or, when bytes is not
// empty, those bytes as they stand. path is below the program directory.
struct LookFile {
  QString path;
  QImage image;
  QByteArray bytes;
};

// The window pictures, with the controls' places they leave plain:
//
// gfx_prez/logowanie.bmp (300x200), the login TForm9: title band y 0..26
//   with "Prezentacje" (close corner 22x22 at (274, 4)); the prompt
//   "Wybierz użytkownika:" at y 30..44; a white well around the users list
//   ComboBox1 at x 20..279, y 48..129; a band y 140..198 with the new-user
//   button (160x30 at (20, 148)) and OK (90x30 at (190, 148)), a key hint
//   under them at y 183..197.
// gfx_prez/logow_new.bmp (320x150): Lernavo's new-user dialog picture
//   without its key hint (Prezentacje's new-user window takes no keys).
// gfx_prez/komunikat.bmp (440x120): the message window TForm20, Lernavo's
//   message picture (Label1 x 17..423, y 12..77; OK/close corner at (414, 4)).
// gfx_prez/statystyka.bmp (300x240), the summary TForm25: title band y 0..29
//   ("Wynik ćwiczenia", the drag label Label1 at (0, 0, 177x29)); captions at
//   the left of four rows and a white value well at x 160..279 for l_Stat1,
//   L_Stat2, L_Stat3, L_stat4 (labels at x 166, y 48 / 80 / 112 / 144, 108x22);
//   a band y 184..238 with K_wroc (cw_back 100x30 at (30, 196)) and B_OK (Ok
//   90x30 at (180, 196)).
// gfx_prez/main.bmp (800x600), the main menu TForm1: Lernavo's menu header
//   titled "Prezentacje"; btn_cwicz (menu_cwiczenia) at (40, 130), btn_wyn
//   (menu_wyniki) at (40, 195); Animate1 (kropka.gif, 32x32) at (264, 140) for
//   the first button, (264, 205) for the second; Image1 / Image2 (the hint
//   cards gfx_prez/m_cwicz.bmp, m_wyniki.bmp, 460x280) at (300, 130); the
//   links lbl_help and lbl_serwisy on the footer strip y 564..599 at x 40 and
//   x 640; B_Zamknij (zamknij_rog) at (774, 4).
// gfx_prez/kropka.gif: Lernavo's animated dot (for "gfx_prez\kropka.avi").
// gfx_prez/wybor_cw.bmp (800x600), the chooser TWyborZdanForm: a title band
//   y 0..45 ("Wybierz ćwiczenie", B_Zamknij at (774, 4)); a white card under
//   the group list pb_dzialy2 (52, 72, 253x337) with the heading "Grupy
//   tematyczne" above it and its arrows L_btn_up / L_btn_dn (24x20; pictures below) at
//   (313, 72) / (313, 389); a card for lbl_info at x 370..729, y 72..145; a
//   white card under the exercise list pb_paczki (370, 160, 359x341) with its
//   arrows btn_up / btn_dn at (737, 160) / (737, 481); B_OK (ok_wybor) at
//   (629, 530); faint 18-pixel row lines in both lists.
// gfx_prez/<name>.bmp, the chooser's small pictures, named after their
//   controls: poz_1..poz_3 (14x14, one to three bars), rob_yes / rob_no
//   (14x14, a tick or an empty ring), img_pre / img_krz / img_dia / img_pse
//   (16x16 kind icons), img_progress_back (79x14) and img_progress (75x10).
// gfx_prez/L_btn_up.bmp, L_btn_dn.bmp, btn_up.bmp, btn_dn.bmp (24x20): the
//   chooser's scroll arrows, an up or a down arrow button on the key colour.
// gfx_prez/m_cwicz.bmp, m_wyniki.bmp (460x280): the main menu's hint cards.
// gfx_prez/Prez_tlo.bmp (800x600), the presentation window: a title band
//   y 0..44 with "Prezentacja" at the left (x 12..130) and room for the tabs
//   from x 137 on (tabs about 98 wide, the underline at y 14); lbl_exit
//   (zamknij_rog) at (774, 4); a frame around the picture (9, 49, 670x520);
//   plain ground at x 682..795, y 49..580 for the panel and the buttons
//   (btn_prez_All, Sluch_start, Sluch_powtorz, Sluch_Nast: 110x30 at
//   (685, 60), (685, 60), (685, 100), (685, 140)).
// gfx_prez/Prez_pan.bmp (118x500) and Prez_pan2.bmp (145x500): the panel of
//   mode 2, shown at top 49 (left 680 or 653): a heading "Przeciągnij" at
//   y 6..30 and light rows every 15 pixels from y 39 (the labels from y 88 in
//   the window).
// gfx_prez/pod_pasek.bmp (100x600): Lernavo's help side bar.
// gfx_prez/Kr_kzyz.bmp (316x22): the empty cells of a crossword line, 15
//   cells of 21 pixels with a 1-pixel grid.
// gfx_prez/krzyzowka1..3.bmp (800x600): the crossword window in three tints:
//   a title band y 0..45 ("Krzyżówka", button1 at (774, 4)); a light card for
//   the lines at x 20..430, y 100..460 (the demo's lines stand at x 146..377,
//   their numbers from x 126, y 121..247); a card for the clues Opis_1..Opis_15 at x 450..780, y 100..460
//   (labels 320 wide from (462, 122), 21 apart, the same rows as the lines);
//   a hint line at y 560.
// Pseudo_prez/pseudo_tmp.bmp (800x600), the word-search window: a title band
//   y 0..45 ("Wykreślanka"; lbl_exit at (774, 4)); a band y 56..96 for the
//   heading lbl_tekst (at (40, 66), 720 wide); a white card under a 12x12
//   grid at (56, 134) (29x26 cells); a card for the two status labels at
//   (440, 134) (labels at (454, 140) and (454, 160)) with btn_help
//   (btn_help_pseudo) at (454, 196).
// but_prez/ZnakZap.bmp (24x24): the presentations' question-mark marker.
//
// The demo presentations' pictures and the word searches' own backgrounds
// are read from the demo's files under demoSourceDir ("<repo>/assets/demo");
// a file that cannot be read or an item without a drawing is an error
// (*error says which, and the result is empty).
std::vector<LookFile> presentationLook(const QString& demoSourceDir, QString* error);

}  // namespace zv::look
