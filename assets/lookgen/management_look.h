// Backgrounds of the base management windows that have no picture elsewhere:
// the base parameters window, the repetition statistics and the handed-over
// word list, in the family of the other small dialogs. A new picture is one
// drawing function and one row of the table.
#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QSize>

#include <span>

namespace zv::look {

// Every file of the table, below the program directory.
std::span<const BackgroundDef> managementLook();

// Base parameters (540x340): a title band y 0..26 with "Parametry bazy",
// amber line y 27..28, the close corner at (514, 4); plain ground under the
// labels (x 24..243) and the fields (x 250..515) at y 44..279; a band
// y 290..337 for the OK button (90x28 at (225, 300)).
QImage drawBaseParameters(QSize size);

// Repetition statistics (300x240): a title band y 0..26 with
// "Statystyka powtórek", the close corner at (274, 4); a white card framed
// around the list (x 20..279, y 58..187); plain ground above it for the
// right-aligned label (y 36..53) and below it for "Uczysz się od" (y 194..229).
QImage drawRepetitionStatistics(QSize size);

// Handed-over word list (360x201): a title band y 0..26 with
// "Słówka ze słownika"; plain ground for "Wybrano do nauki:" (y 32..49), a
// white card framed around the list (x 16..343, y 52..129) and the keep box
// with its label (y 135..152); a band y 158..199 for the two 90x28 buttons at
// (156, 164) and (254, 164).
QImage drawHandedOverList(QSize size);

}  // namespace zv::look
