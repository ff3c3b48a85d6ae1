// The exercise parameters dialog: the name, thematic group and level of a
// user exercise. The base browser and the entry editor save their selection
// through it (SaveSelectionAsExerciseWithDialog).
#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/ui/zform.h"
#include "management/logic/user_exercise.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zv {

class TTransparentButton;

class TForm15 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm15(QWidget* parent = nullptr);

  QLineEdit* E_Nazwa;
  QComboBox* CB_Gr_Tem;
  QComboBox* CB_Poziom;
  QLabel* L_nazwa_kat;  // the chosen group's number as text (hidden)
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  // Whether the last showing was confirmed.
  bool Confirmed() const { return confirmed_; }
  // The name as typed, in Polish bytes; false (the user is told) when it
  // holds a character the code page lacks.
  bool NameBytes(std::string& bytes) const;

  void B_OKClick();
  void B_ZamknijClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TExerciseGroupList groups_;
  bool confirmed_ = false;
};

extern TForm15* Form15;

// Asks for the name, group and level and saves the entries as a user
// exercise; true when it was saved. `refresh` runs before the confirmation
// message (the caller's lists).
bool SaveSelectionAsExerciseWithDialog(std::span<const int> entries, const std::function<void()>& refresh);

}  // namespace zv
