// Lernavo's main window: the menu of the open base. It is the first window
// made (it sets up the program paths) and the application's main window:
// closing it ends the run after the end-of-run saving.
#pragma once

#include <functional>
#include <string>

#include "core/logic/startup.h"
#include "core/ui/zform.h"

class QLabel;
class QMovie;

namespace zv {

class TImage;
class TMLabel;
class TTransparentButton;

class TForm1 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // False when the program paths could not be set up (no installation file);
  // the program then ends.
  bool PathsReady() const { return pathsReady_; }

  // The look for the open base: its own menu picture, or the default picture
  // with the base's title and author.
  void ShowBaseLook();

  TImage* Image1;
  TTransparentButton* btn_cwiczenia;
  TTransparentButton* btn_wyniki;
  TTransparentButton* k_nowe_slowko;
  TTransparentButton* K_cwiczenia;
  TTransparentButton* B_Zamknij;
  TMLabel* L_Przegladaj;
  TMLabel* btn_pomoc;
  TMLabel* btn_ustawienia;
  TMLabel* btn_serwisy;
  TMLabel* L_napis_logo;
  QLabel* L_nazwa;
  TImage* i_hint;
  QLabel* Animate1;  // plays the clip while the mouse is over a menu button
  QMovie* AnimateClip;

  // What "Ćwiczenia" opens once the learning gate is passed: the learning
  // screen, which lives with the lessons; the program's start-up sets it.
  std::function<void()> OpenLearningScreen;
  // The base browser ("Przeglądaj bazę") and the entry editor ("Nowe
  // słówko"), from the base management; set by the program's start-up.
  std::function<void()> OpenBrowser;
  std::function<void()> OpenEntryEditor;
  // The settings window ("Ustawienia"), from the base management; set by the
  // program's start-up.
  std::function<void()> OpenSettings;

  void btn_cwiczeniaClick();
  void btn_wynikiClick();
  void K_cwiczeniaClick();
  void k_nowe_slowkoClick();
  void L_PrzegladajClick();
  void btn_ustawieniaClick();
  void btn_pomocClick();
  void L_napis_logoClick();
  void btn_serwisyClick();
  // Leaving the program: asks the exit confirmation and closes on yes.
  void B_ZamknijClick();

  // The material chooser, shown without a modal loop: mode 1 the saved
  // exercises, mode 3 the results; from the lessons, set by the program's
  // start-up.
  std::function<void(int listMode)> OpenMaterialChooser;

  // The handed-over word list window, from the base management, shown at the
  // first activation when the dictionary handed words over; set by the
  // program's start-up.
  std::function<void()> OfferHandedOverWords;

  // What the first and every later activation do.
  void Activated();
  bool WasActivated() const { return activated_; }

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Leaving the program, however the window is closed: the exit
  // confirmation; the window stays open unless it is answered yes.
  bool CloseQuery() override;
  // Once the window may close: the end-of-run saving, and the program ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  TTransparentButton* AddMenuButton(int strip, int tag, int y, void (TForm1::*click)());
  TMLabel* AddLink(const QString& text, const QRect& where, bool bold, void (TForm1::*click)());
  void HoverMenuButton(int tag);
  void LeaveMenuButton();

  bool pathsReady_ = false;
  bool menuPictureRead_ = false;  // the menu picture is in Image1
  bool activated_ = false;
  bool shownActivationDue_ = false;  // shown, and not activated since
  bool saved_ = false;
};

extern TForm1* Form1;

// What the main window saves when the run ends; the data units bind their steps.
extern EndOfRunSteps EndOfRunSaving;

// Sets up the program paths for the main window; tells the user what failed.
// False when the program must end.
bool SetUpProgramPaths();

}  // namespace zv
