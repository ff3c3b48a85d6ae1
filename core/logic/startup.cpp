/*
 * Judges the screen against fixed limits and runs the closing saves in a set order. Any step may
 * be left unbound; without repetitionCount the count is 0 and both copies are skipped.
 */
#include "core/logic/startup.h"

namespace zv {

ScreenVerdict CheckScreen(int width, int height, int dpi) {
  ScreenVerdict v;
  v.dpiWarning = dpi != 96;
  v.tooSmall = width < 800 || height < 600;
  return v;
}

void RunEndOfRunSaving(const EndOfRunSteps& steps) {
  if (steps.saveUnwritten) steps.saveUnwritten();
  if (steps.saveUserSettings) steps.saveUserSettings();
  const int repetitions = steps.repetitionCount ? steps.repetitionCount() : 0;
  if (repetitions > 0) {
    if (steps.saveRepetitionsBackup) steps.saveRepetitionsBackup();
    if (steps.saveExerciseInfoCopy) steps.saveExerciseInfoCopy();
  }
}

}  // namespace zv
