// Lernavo's main window: the first window made (it sets up the program paths)
// and the application's main window; closing it ends the run after the
// end-of-run saving.
#pragma once

#include "core/logic/startup.h"
#include "core/ui/zform.h"

namespace zv {

class TTransparentButton;

class TForm1 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // False when the program paths could not be set up (no installation file);
  // the program then ends.
  bool PathsReady() const { return pathsReady_; }

  // Leaving the program: asks the exit confirmation and closes on yes.
  void B_ZamknijClick();

  TTransparentButton* B_Zamknij = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool pathsReady_ = false;
  bool saved_ = false;
};

extern TForm1* Form1;

// What the main window saves when the run ends; the data units bind their steps.
extern EndOfRunSteps EndOfRunSaving;

// Sets up the program paths for the main window; tells the user what failed.
// False when the program must end.
bool SetUpProgramPaths();

}  // namespace zv
