// A bonus break during a lesson: the scheduler picks the slot that is due, and
// the break window of the slot's kind is shown modally.
#pragma once

namespace zv {

// Shows the break of a due slot of the given kind (1 sentence card, 2 and 3
// pictures, 4 the matching game); false when none could be shown (a picture
// that cannot be shown, too few words for the game, an empty table).
bool ShowBonusBreak(int slot, int kind);

// One run of the bonus scheduler with the break windows; the slot shown, or 0.
int RunBonusBreak();

}  // namespace zv
