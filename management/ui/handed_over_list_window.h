// The words the dictionary program handed over, offered at the first
// activation of the main window: the user may drop some with Delete, learn
// the rest, and keep the list for the next start.
#pragma once

#include "core/ui/zform.h"
#include "management/logic/handed_over_list.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm26 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm26(QWidget* parent = nullptr);

  QLabel* L_Wybrano;
  QListWidget* ListBox1;
  TTransparentButton* B_OK;       // learn the words
  TTransparentButton* B_Zamknij;
  QCheckBox* CB_zachowaj;
  TMLabel* Label1;                // toggles CB_zachowaj

  const THandedOverList& List() const { return list_; }
  // What closing did to the file.
  HandoverFileOutcome FileOutcome() const { return outcome_; }

  void RefreshList();
  // Delete in the list: the selected word leaves the offer.
  void DeleteSelected();
  void B_OKClick();
  void B_ZamknijClick();

  // Every way of closing ends here: the file is kept, deleted or rewritten.
  void done(int result) override;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  THandedOverList list_;
  HandoverFileOutcome outcome_ = HandoverFileOutcome::Missing;
  bool finished_ = true;
};

extern TForm26* Form26;

}  // namespace zv
