// The base browser: the entries of the open base in a grid (all of them, a
// filter's or a search's), the description of the entry pointed at, and a
// selection of up to 300 entries to learn, save as an exercise or copy. The
// rules live in management/logic/browser.*; this window shows them.
#pragma once

#include "core/ui/zform.h"
#include "management/logic/browser.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QTableWidget;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm2 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  TMLabel* K_wszystkie;
  TMLabel* K_filtr;
  TMLabel* k_szukaj;
  QFrame* Shape2;
  QTableWidget* Grid1;
  QLabel* L_Ile_wybrano;
  QWidget* L_Filtr_opis;  // the lists' titles, each over its list
  QComboBox* CB_Gr_Tem;
  QComboBox* CB_Poziom;
  QComboBox* CB_Rodzaj;
  QComboBox* CB_Jakie_Cw;
  QComboBox* CB_Uczone;
  QComboBox* CB_Filtr_2;
  TMLabel* K_Pokaz_slowka;
  QLabel* L_Opis;
  QLabel* L_przyklad;
  QCheckBox* CB_Graj;
  TMLabel* K_przenies;
  QListWidget* ListBox1;
  QLabel* l_naglowek_cw;
  QLabel* L_Ile_cw;
  TMLabel* K_Nauka;
  TMLabel* K_Zapisz_cw;
  TMLabel* K_do_schowka;
  TMLabel* k_usun;
  TMLabel* K_usun_all;
  TMLabel* K_Kom_Usera;
  TMLabel* K_Edycja;
  TMLabel* K_Usun_Slowko;
  TMLabel* K_Do_Kosza;
  TMLabel* K_Przywroc;
  TMLabel* K_Zeruj;
  TMLabel* K_import_qa;
  TTransparentButton* K_Koniec;

  void ShowAllWords();
  void ShowFilterMode();
  void ApplyFilter();
  void Search();
  void RefreshWordGrid();
  void RefreshSelectionList();
  void DescribePointedEntry();
  void AddSelectedRows();
  void RemoveChosenLine(bool ask);
  void RemoveAll();
  void Learn();
  void SaveAsExercise();
  void CopyToClipboard();
  void EditEntry();
  void DeleteEntry();
  void EditComment();
  void ToBin();
  void FromBin();
  void ResetEntry();
  void ImportQa();

  // Opens the entry editor for an entry (the editor window, made when it is
  // not there yet); a test may put another in its place.
  std::function<void(int entry)> OpenEntryEditor;

  // Every way of closing saves what the browser changed.
  void done(int result) override;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void MarkMode(QWidget* mode);
  void SetFilterControlsVisible(bool visible);
  void HideEntryButtons();
  // Reset, bin and restore as the pointed entry's record stands.
  void ShowRecordButtons();
  int TopRow() const;
  int SelectedRowCount() const;
  TBrowserFilter FilterOfLists() const;
  QString Foreign(const std::string& bytes) const;

  bool closing_ = false;
};

extern TForm2* Form2;

}  // namespace zv
