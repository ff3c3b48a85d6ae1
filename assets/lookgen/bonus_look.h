// The look of the bonus breaks of a lesson: the matching game's two grounds,
// the sentence card's ground and its translate button, and the pictures of
// the demo bases' picture sets.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

#include "presentations_look.h"

namespace zv::look {

// The matching game (580x520, "kojarzenie1.jpg" and "kojarzenie2.jpg", the
// second with warmer accents): a title band y 0..49 with "Dopasuj pary" and
// the close corner at (552, 6) on plain band; a hint line y 60..100; two
// columns of white wells for the words (x 20..280) and the meanings
// (x 300..560) at rows y 150 + 30 i (i 0..9, 24 high); a lower band from
// y 456 for the result (300, 468, 120x26) and "Sprawdź" (100x30 at (440, 466)),
// with a key hint at the left.
QImage drawMatchingGround(QSize size, bool warm);

// The sentence card (560x300): a title band y 0..33 with "Sentencje" and
// the close corner at (532, 6); a white card x 20..540, y 46..250 under the
// sentence (30, 56, 500x96), the note (30, 156, 500x38) and the translation
// (30, 198, 500x50), an amber mark at its left edge; a lower band from
// y 255 for the play button (24x24 at (30, 265)) and the translate button
// (130x30 at (215, 260)).
QImage drawSentenceCard(QSize size);

// The translate button of the sentence card (130x30) on the key colour.
QImage drawTranslateButton();

// The window pictures: paths below the program directory with their images
// (the ".jpg" ones are written as JPEG).
std::vector<LookFile> bonusWindowsLook();

// The pictures of the picture slots of the demo bases below `demoDir`
// ("db/<base>/"), read with the trainer's own bonus slot reader. A key
// "SSFFMM" names the set's folder SS, the picture's shape FF (01 landscape
// 1024x768, 02 upright 600x900, 03 wide 1600x800) and its motif MM (01..09:
// sea, mountains, forest, meadow, sunset, clouds, lake, dunes, waves); the
// picture goes to "db/<base>/SS/FF/FFMM.jpg". False with a message when a key
// names no shape or motif.
bool demoBonusPictures(const QString& demoDir, std::vector<LookFile>& files, QString* error);

inline constexpr int kBonusPictureQuality = 85;

}  // namespace zv::look
