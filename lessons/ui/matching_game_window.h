// The matching game: ten words on the left, their meanings in random order on
// the right. The learner moves each meaning into its word's row (a word and
// then a meaning, or the other way round; two meanings change places) and
// checks; once all ten rows are right, a click on a word plays it.
#pragma once

#include "core/ui/zform.h"
#include "lessons/logic/bonus_breaks.h"

class QLabel;
class QTimer;

namespace zv {

class TMLabel;
class TTransparentButton;

// The pairs of the game on screen (picked by StartMatchingGame).
extern TMatchingGame MatchingGame;

class TForm17 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm17(QWidget* parent = nullptr);

  TMLabel* LeftLabels[kMatchPairs + 1];   // LL1..LL10, 1-based
  TMLabel* RightLabels[kMatchPairs + 1];  // LR1..LR10
  QLabel* L_Wynik;
  TTransparentButton* K_Sprawdz;
  TTransparentButton* B_zamknij;
  QTimer* Timer1;  // ends the flash of a moved row

  const TMatchingPlay& Play() const { return play_; }
  // The background shown: one of the two game pictures.
  const std::string& BackgroundFile() const { return backgroundFile_; }

  void LeftClick(int row);
  void RightClick(int row);
  void K_SprawdzClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowRows();
  void SetRowColour(int row, const char* colour);
  void Flash();
  void EndFlash();

  TMatchingPlay play_;
  int flashing_ = 0;  // the row shown navy until the timer ends its flash
  std::string backgroundFile_;
};

extern TForm17* Form17;

// Picks ten pairs of the learner's words and plays the game; false (no game)
// when there are too few words to pick from.
bool StartMatchingGame();

}  // namespace zv
