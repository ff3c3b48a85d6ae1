// Pictures of the main menu beyond its background: the hint cards the menu
// shows at (300, 130) while the mouse is over one of its four buttons, and the
// demo base's own menu picture, which replaces the default one when that base
// is open.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace zv::look {

// The hint cards: 460x280, so that placed at (300, 130) they end at x 760,
// y 410, inside the menu's free area right of the buttons.
inline const QSize kMenuHintSize{460, 280};
// Where the menu window puts a hint picture.
inline const QPoint kMenuHintPosition{300, 130};

// Each card: a teal title band with the button's icon on a white disc, its
// title and a one-line summary; three lines of explanation on white; a note
// in a tinted foot. Outside the rounded card the picture repeats the menu
// background under it, so that the card's corners and shadow blend in.
QImage drawHintLearning(QSize size);     // m_2.bmp: "Ćwiczenia"
QImage drawHintResults(QSize size);      // m_3.bmp: "Wyniki"
QImage drawHintNewEntry(QSize size);     // m_4.bmp: "Nowe słówko"
QImage drawHintOwnExercises(QSize size); // m_5.bmp: "Moje ćwiczenia"

// The menu picture of the demo base "eng_34" ("db/eng_34/menu_slow.bmp", 800x600):
// the default menu's layout with the base's title "Angielski – słownictwo
// podstawowe" in the header, a small British flag at x 688..747, y 36..67, a
// red-white-blue line under the header in place of the amber one, and a
// London scene (a double-decker bus and the clock tower) in the free corner
// x 560..780, y 430..560.
QImage drawEnglishBaseMenu(QSize size);

// The menu picture of the demo base "niem_1234" ("db/niem_1234/menu_slow.bmp", 800x600):
// the same layout with the title "Niemiecki – słownictwo podstawowe", a small
// German flag at x 696..747, y 36..67, a black-red-gold line under the
// header, and a Berlin scene (the Brandenburg Gate and a red suburban train)
// in the free corner x 560..780, y 430..560.
QImage drawGermanBaseMenu(QSize size);

}  // namespace zv::look
