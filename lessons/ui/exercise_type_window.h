// The exercise-type window: the types of the practice that still have work,
// each with the number of items left. Choosing one starts a lesson of that
// type; when nothing is left the window closes itself. However it closes, the
// practised entries get their next repetitions and the records are saved.
#pragma once

#include <vector>

#include "core/ui/zform.h"
#include "lessons/logic/practice_table.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm8 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);

  // Turns the exercise list into the practice table (callers set the list and
  // NewMaterialPractice first, then show the window modally).
  void Wypeln_Tab_Cw();
  // Recounts the table and refills the list; closes the window when the list
  // would be empty.
  void Ustaw_cw();

  QListWidget* ListBox1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  TMLabel* K_Prezentacja;
  QLabel* l_stat;
  QLabel* L_caption;
  QCheckBox* CB_Bez_powtorki;
  QLabel* Label1;

  // The lines of the list as they stand (type and count per line).
  const std::vector<TTypeListLine>& Lines() const { return lines_; }

  void K_OKClick();
  void K_PrezentacjaClick();

  // Every way of closing ends here: the practice is scheduled and saved.
  void done(int result) override;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateOkButton();
  void ScheduleAndSave();

  std::vector<TTypeListLine> lines_;
  bool closing_ = false;
};

extern TForm8* Form8;

}  // namespace zv
