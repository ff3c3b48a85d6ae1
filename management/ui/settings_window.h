// The settings window: the learning settings of the open base, the list of
// repetition copies with their restoring, the clearing of all repetitions, and
// the way to the import from the earlier edition and to the base parameters.
// Its values are stored only when the user confirms; a repetition mode, a
// restore and a clearing take effect at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/zform.h"
#include "management/logic/settings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm12 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm12(QWidget* parent = nullptr);

  // The tabs and their panels: new material, repetitions, other.
  TMLabel* L_cw;
  TMLabel* l_powt;
  TMLabel* L_inne;
  QWidget* Panel1;
  QWidget* Panel2;
  QWidget* Panel3;
  QFrame* Shape1;

  // Panel1
  QComboBox* CB_Rodzaj_Cw;
  QListWidget* LB_Cw_dostepne;
  QLabel* Label5;
  QListWidget* LB1;
  QCheckBox* CB_Bonus_koniec;
  QCheckBox* CB_Czy_zdania;
  TMLabel* L_Czy_Zdania;
  // Panel2
  QComboBox* CB_Cw_Wyznacz;
  QComboBox* CB_Cw_Wyznacz_Zd;
  QComboBox* CB_Czestosc_powtorek;
  QListWidget* CB_Typ;
  QLabel* L_zmien;
  QComboBox* CB_Cw;
  TMLabel* K_Kasuj_pow;
  TMLabel* K_import;
  // Panel3
  QLineEdit* E_P_Powt_inter_umiesz;
  QCheckBox* CB_Czy_statystyka;
  TMLabel* Label6;
  QCheckBox* CB_Info_po_cwicz;
  TMLabel* Label19;
  QLineEdit* E_P_Powt_juz_Umiem;
  QListWidget* ListBox1;
  TMLabel* K_import_kopia1;
  TMLabel* k_baza_param;
  QLabel* L_Kat_usera;
  // Held for the settings they keep, never shown.
  QComboBox* CB_Tryb_Nauki;
  QCheckBox* CB_Intens_1;

  TTransparentButton* B_Ok;
  TTransparentButton* B_Zamknij;

  // The copy chosen in ListBox1 (a file name within UserDir).
  std::string ChosenBackupFile;

  // The base parameters window, from the base management; set by the
  // program's start-up. Without it the entry is not shown.
  std::function<void()> OpenBaseParameters;

  void K_OKClick();
  void ChooseTab(int tab);  // 1 new material, 2 repetitions, 3 other
  void CB_Rodzaj_CwClick();
  void CB_TypClick();
  void CB_CwClick();
  void ListBox1Click();
  void K_import_kopia1Click();
  void K_Kasuj_powClick();
  void K_importClick();
  void k_baza_paramClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillExerciseModeList();
  void FillAvailableTypes();
  void TakeAvailableChecks();
  void ReadBackupList();
  TSettingsForm FormValues() const;

  TSettingsForm form_;  // the values as shown, and the working copy of the availability
  std::vector<TAvailabilityItem> availableItems_;
  std::vector<TBackupItem> backups_;
  bool filling_ = false;
  int tab_ = 1;
};

extern TForm12* Form12;

}  // namespace zv
