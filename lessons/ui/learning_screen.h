// The learning screen ("Nauka"): the repetitions due today on the left, new
// material by thematic group, level and mode on the right. Both halves fill
// the exercise list and run the practice through the exercise-type window.
#pragma once

#include <vector>

#include "core/ui/zform.h"
#include "lessons/logic/learning.h"

class QComboBox;
class QFrame;
class QLabel;
class QWidget;

namespace zv {

class TTransparentButton;

class TForm11 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);

  // The repetition panel.
  QWidget* Panel_P;
  QLabel* Label1;
  QLabel* L_Ile;
  QLabel* L_Ile_teraz;
  QComboBox* CB_Ile_teraz;
  TTransparentButton* B_OK;
  TTransparentButton* K_statystyka;

  // The new-material area.
  QLabel* L_dzial;
  QComboBox* CB_Gr_Tem;
  QLabel* L_Nauka;
  QLabel* L_Tryb_nauki;
  TTransparentButton* K_Losuj;
  TTransparentButton* K_Losuj_z;
  TTransparentButton* K_Nauka;
  TTransparentButton* K_losuj_nowe;
  TTransparentButton* K_ustaw;
  TTransparentButton* k_wylacz_filtr;
  TTransparentButton* B_Zamknij;

  // The settings panel.
  QFrame* Panel1;
  QComboBox* CB_tryb_nauki;
  QComboBox* CB_Ile_nauka;
  QLabel* L_filtr;
  QComboBox* CB_Poziom;
  QComboBox* CB_Rodzaj;
  QComboBox* CB_Jakie_Cw;
  QLabel* L_ile_filtr;
  TTransparentButton* k_Zatwierdz;
  TTransparentButton* K_zamknij_ustaw;

  // The window's own state, kept between showings.
  int CurrentLearnGroup = 0;
  int PreviousLearnMode = 0;
  const std::vector<int>& GroupOfComboItem() const { return groupOfItem_; }
  const TNewMaterial& NewMaterial() const { return material_; }
  const std::vector<int>& DrawPool() const { return drawPool_; }

  void CountDueRepetitions();
  void BuildNewMaterialPools();
  void CountFilterCandidates(bool collect);
  void PrepareCandidates(bool sentences);
  void DrawWordsForLearning();

  void B_OKClick();
  void K_AnulujClick();
  void K_StatystykauClick();
  // The repetition statistics window, from the base management; set by the
  // program's start-up.
  std::function<void()> OpenRepetitionStatistics;
  void CB_Gr_TemClick();
  void K_LosujClick();
  void K_losuj_ZClick();
  void K_NaukaClick();
  void K_losuj_noweClick();
  void K_ustawClick();
  void k_ZatwierdzClick();
  void K_zamknij_ustawClick();
  void k_wylacz_filtrClick();
  void CB_tryb_naukiClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Draw(bool sentences);
  QComboBox* AddCombo(const QRect& where, QWidget* parent);
  TLearnFilter FilterOfCombos() const;

  std::vector<int> groupOfItem_;
  TNewMaterial material_;
  std::vector<int> drawPool_;
};

extern TForm11* Form11;

}  // namespace zv
