// The timed presentation: the entries of a new-material practice one after
// another, each shown and spoken, its translation after a short delay and the
// next entry after a further one. The options panel pauses the cycle while
// the delays and the background are changed.
#pragma once

#include "core/ui/zform.h"
#include "lessons/logic/timed_presentation.h"

class QComboBox;
class QLabel;
class QTimer;
class QWidget;

namespace zv {

class TImage;
class TMLabel;
class TTransparentButton;

class TForm33 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm33(QWidget* parent = nullptr);

  TImage* Image1;
  TMLabel* L_Ang;
  TMLabel* L_Pol;
  TTransparentButton* B_Zamknij;
  TTransparentButton* K_opcje;
  QWidget* Panel;
  QComboBox* CB_Nast;
  QComboBox* cb_tlum;
  QComboBox* CB_Tlo;
  TTransparentButton* k_Zatwierdz;
  TTransparentButton* K_Zamknij_opcje;
  QTimer* Timer1;

  // The entry on screen (0 before the first).
  int CurrentWord = 0;
  const TPresentationCycle& Cycle() const { return cycle_; }

  // The timer's tick: the translation when it is pending, else the next entry.
  void Timer1Timer();
  // A click on the translation: the next entry at once.
  void L_PolClick();
  void K_opcjeClick();
  void k_ZatwierdzClick();
  void K_Zamknij_opcjeClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Carry(TPresentationStep step);
  void ShowEntry();
  void SetBackground();
  void ShowPanel(bool shown);

  TPresentationCycle cycle_;
};

extern TForm33* Form33;

}  // namespace zv
