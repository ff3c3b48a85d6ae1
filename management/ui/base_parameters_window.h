// The base parameters window: a new word base ("Nowa baza" in the start-up
// dialog, with BaseCode empty) or the parameters of the open one (BaseCode
// set). The caller sets BaseCode and UserCreatedBase and shows it modally;
// afterwards a new base's BaseCode is its code when the user confirmed, and
// stays empty when the window was closed.
#pragma once

#include "core/ui/zform.h"
#include "management/logic/new_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zv {

class TTransparentButton;

class TForm32 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm32(QWidget* parent = nullptr);

  QLabel* L_Id_czesci;
  QLineEdit* E_Id_czesci;
  QLabel* L_Nazwa;
  QLineEdit* E_Nazwa;
  QLabel* L_Autor;
  QLineEdit* E_Autor;
  QLabel* L_Jezyk;
  QComboBox* CB_Jezyk;
  QLabel* L_Charset;
  QComboBox* CB_Charset;
  QLabel* L_Cd;
  QLineEdit* E_Cd;
  QCheckBox* CB_Dodawaj_CD_Drv;
  QCheckBox* CB_L_mnoga;
  QComboBox* CB_jezyk_tlum;   // hidden
  QCheckBox* CB_Duze_litery;  // hidden
  QCheckBox* CB_Tryb_nauki2;  // hidden at every show
  QLabel* L_Tryb_nauki2;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  void B_OKClick();
  void B_ZamknijClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillFromGlobals();
  // The values as the controls hold them; false (the user is told) when a
  // typed text holds a character the code page lacks.
  bool ReadControls(TBaseParameterInput& input) const;
};

extern TForm32* Form32;

}  // namespace zv
