// Prezentacje's main menu (TForm1), the program's main window: exercises and
// results, both opening the exercise chooser, the help and the series' page.
// Making it sets up the program paths and the profile and loads the data
// lists; when the program cannot run, PathsReady() is false (the user has
// been told) and the start-up ends the program.
//
// Opened by: the start-up, after the login, as the main window. Closing it
// (its close button, the window manager, EndProgram) ends the program, once
// the windows open beside it have closed through their own close queries:
// an exercise kept open (its learner went back to it) keeps the menu too.
#pragma once

#include <functional>

#include "core/ui/zform.h"

class QLabel;
class QMovie;

namespace zv {
class TImage;
class TMLabel;
class TTransparentButton;
}  // namespace zv

namespace zv::prez {

class TForm1 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  bool PathsReady() const { return pathsReady_; }

  TTransparentButton* btn_cwicz;  // the chooser in exercise mode
  TTransparentButton* btn_wyn;    // the chooser in results mode
  TTransparentButton* B_Zamknij;
  TMLabel* lbl_help;
  TMLabel* lbl_serwisy;
  QLabel* Animate1;  // plays the clip while the pointer is over a menu button
  QMovie* AnimateClip;
  TImage* Image1;  // the hint of btn_cwicz
  TImage* Image2;  // the hint of btn_wyn

  void btn_cwiczClick();
  void btn_wynClick();
  void B_ZamknijClick();
  void lbl_helpClick();
  void lbl_serwisyClick();

  // The help window at "index.html"; set by the start-up.
  std::function<void()> ShowHelp;

  // Once the menu has closed, however it was closed: the program ends.
  void done(int result) override;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Refuses while another window's modal question is up (it is answered
  // first); otherwise closes the windows open beside the menu.
  bool CloseQuery() override;

 private:
  // Closes each window of the program shown beside the menu through its own
  // close query: the exercise windows (and any other) first, the chooser and
  // the help last, so that an exercise kept open leaves the windows behind
  // it as they were. False when a window stays open.
  bool CloseWindowsBeside();

  void Hover(TImage* hint, int y);
  void Leave(TImage* hint);

  bool pathsReady_ = false;
};

extern TForm1* Form1;

}  // namespace zv::prez
