// What Lernavo decides at start and at the end of a run, apart from windows.
#pragma once

#include <functional>

namespace zv {

// The name that identifies a running Lernavo.
inline constexpr const char* kLernavoInstanceName = "Zavrotel_40_Wiertalno";
// The application title.
inline constexpr const char* kLernavoTitle = "Zavrotel 5.0 - Wiertalno";

// Messages of the start-up (UTF-8).
inline constexpr const char* kDpiWarning =
    "Zalecamy aby czcionka w systemie była ustawiona jako: \"Mała czcionka\" (96 dpi). "
    "Niektóre elementy programu mogą wyświetlać się niepoprawnie.";
inline constexpr const char* kScreenTooSmall =
    "Program należy uruchamiać w rozdzielczości 800x600 punktów lub większej.";
inline constexpr const char* kNoInstallFile =
    "Brak plików systemowych, proszę powtórzyć instalację programu!";
inline constexpr const char* kCannotFindDirectory = "Cannot find directory";

struct ScreenVerdict {
  bool dpiWarning = false;  // warn and go on
  bool tooSmall = false;    // say so and end the program
};

// The screen test: a logical resolution other than 96 dpi only warns; a screen
// narrower than 800 or lower than 600 pixels ends the program.
ScreenVerdict CheckScreen(int width, int height, int dpi);

// The saving done when the main window closes at the end of a run. The steps
// are bound to the data units that own the files.
struct EndOfRunSteps {
  // The files whose last save failed, written again from their tables.
  std::function<void()> saveUnwritten;
  std::function<void()> saveUserSettings;
  std::function<int()> repetitionCount;
  std::function<void()> saveRepetitionsBackup;
  std::function<void()> saveExerciseInfoCopy;  // BaseCode + ".cwinfok" in the user directory
};

// First what the run could not write before (the settings keep the count of
// repetition records that the main file holds), then the settings always; the
// rotating copy of the repetition records and the copy of the exercise-info
// table only when repetition records exist.
void RunEndOfRunSaving(const EndOfRunSteps& steps);

}  // namespace zv
