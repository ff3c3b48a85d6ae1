// Prezentacje's start: the program paths and the profile, the data lists,
// where the program's messages go, and the windows that the start-up makes
// in their order.
//
// The start-up itself (apps/prezentacje/prezentacje_startup.*) makes the
// windows in this order, each living until the program ends:
//   TForm1 (the main menu; it sets up the paths and loads the lists),
//   TPrezentacje_Form, TForm25, TCw3Form, TPseudo_Form, TForm5 (the holder
//   of the 19 button strips and the player), TPodkladForm (the backdrop),
//   TForm9 and TForm10 (login, new user), TForm20 (message window),
//   TWyborZdanForm (the exercise chooser), TForm28 (help);
// then shows the backdrop, the login modally, and runs the main menu.
//
// The exercise windows and the common windows are given to the start-up as
// a PresentationWindows: one maker per window at its place in the order, and
// what the chooser and the main menu call to open them. The program gives
// its own (ProgramWindows()); a test may give a set of its own, and where a
// maker is empty StandInWindows() fills in (the strips alone, the program's
// message window, the shared help window, an exercise that does not open).
#pragma once

#include <functional>
#include <string>

#include "core/ui/backdrop.h"
#include "presentations/logic/chooser.h"

namespace zv::prez {

// ---- The windows made elsewhere ------------------------------------------------
//
// The program fills these with the exercise and common windows
// (presentations/ui: TPrezentacje_Form, TForm25, TCw3Form, TPseudo_Form,
// TForm5, TForm20, TForm28) in ProgramWindows() of the start-up. A window
// that records results takes them through UpdateStatRecord +
// SaveStatFile (presentations/logic/results_table.h) under
// CurrentExerciseKey, which the chooser sets before OpenExercise runs.
struct PresentationWindows {
  std::function<void()> MakePresentationWindow;  // TPrezentacje_Form
  std::function<void()> MakeSummaryWindow;       // TForm25
  std::function<void()> MakeCrosswordWindow;     // TCw3Form
  std::function<void()> MakeWordSearchWindow;    // TPseudo_Form
  // TForm5: loads the 19 strips of "but_prez\" and makes them the strips
  // every image button draws from (SetSharedButtonStrips), and the player.
  std::function<void()> MakeHolderWindow;
  // TForm20: the message window the new-user window and the word-search help
  // speak in (prez::Form20); also made zv::Form20, so that the shared windows
  // speak in it too.
  std::function<void()> MakeMessageWindow;
  std::function<void()> MakeHelpWindow;  // TForm28
  // Deletes what the makers made (the end of the run).
  std::function<void()> DestroyWindows;

  // The chooser opens the selected exercise: a presentation (Name, from mode
  // 1), a crossword (File) or a word search (Name). CurrentExerciseKey, its
  // kind and variant are set already. The window is shown without waiting:
  // the chooser stays behind it and refreshes when it is active again.
  std::function<void(const TOpenRequest& request)> OpenExercise;
  // The main menu's help label and F1: the help window at "index.html", not
  // modally.
  std::function<void()> ShowHelp;
};

// What the program uses for every window the given set leaves out.
PresentationWindows StandInWindows();
// The given set, its empty members filled from StandInWindows().
PresentationWindows Completed(PresentationWindows windows);

// ---- Start -------------------------------------------------------------------

// Makes the program directory current and reads the profile; says what went
// wrong. False when the program cannot run: "zq_prez.ini" is missing or
// "p_prez.txt" names no course language of the program (the user has been
// told "Brak plików systemowych, proszę powtórzyć instalację programu!").
bool SetUpPresentationPaths();

// What the data units have to say goes to the plain message box (the
// program's message window speaks only for the new-user window and the
// word-search help).
void BindPresentationMessages();

// Ends the program as closing the main menu does: the windows open beside it
// close first, each through its own close query, and one kept open (its
// learner went back to it) keeps the program going. Without the main menu
// shown, the program simply ends.
void EndProgram();

// The backdrop behind the program's windows: black, covering the screen,
// without input.
using TPodkladForm = zv::TForm22;
extern TPodkladForm* PodkladForm;

}  // namespace zv::prez
