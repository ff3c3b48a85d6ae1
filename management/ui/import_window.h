// The import from the earlier edition (4.0): the user points at the earlier
// edition's directory, chooses one of its users, and that user's own entries
// (when asked for) and repetition records are brought into the open base. The
// repetition records of the logged-in user are replaced, as the window warns.
#pragma once

#include <string>
#include <vector>

#include "core/ui/zform.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm3 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  QLabel* Label1;    // the prompt
  QLabel* Label2;    // the warning
  TMLabel* K_Pokaz;  // find the earlier edition
  TMLabel* k_importuj;
  QListWidget* ListBox1;  // its users
  QCheckBox* Ch_slowka_tez;
  TMLabel* Label3;
  TTransparentButton* B_Zamknij;

  // The earlier edition's directory (ending in "/") and the chosen user's.
  std::string PreviousInstallDir;
  std::string PreviousUserDir;

  void K_PokazClick();
  void ListBox1Click();
  void k_importujClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The directory the user points at; empty when the chooser was cancelled.
  std::string AskDirectory();

  std::vector<int> userNumbers_;
};

extern TForm3* Form3;

}  // namespace zv
