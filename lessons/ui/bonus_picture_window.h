// The picture break: a picture of the base's picture sets shown on a black
// screen with its caption under it, to be looked at and clicked away.
#pragma once

#include <QImage>
#include <set>
#include <string>

#include "core/ui/zform.h"
#include "lessons/logic/bonus_breaks.h"

class QLabel;

namespace zv {

class TImage;

class TForm16 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm16(QWidget* parent = nullptr);

  TImage* Image1;  // the black screen
  TImage* Image2;  // the picture
  QLabel* L_Opis;  // the caption

  // Reads the picture of the item due: the picture set of the kind of the slot
  // visited last, item BonusState.BonusItemIndex. False when the set is empty
  // or the picture is missing or cannot be read: then there is no break, and
  // the user is told once about each such picture.
  bool LoadBreakPicture();
  const TBonusPictureItem& Item() const { return item_; }

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowPicture();

  TBonusPictureItem item_;
  QImage picture_;
  bool loaded_ = false;
  std::set<std::string> told_;  // pictures the user was told about
};

extern TForm16* Form16;

}  // namespace zv
