// The search options dialog: the text to search and where and how to search
// it. The base browser asks it before each search; the dictionary program
// uses the same dialog for its own search.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/ui/zform.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zv {

class TTransparentButton;

// What the dialog edits. The text is in the code page the search runs in.
struct TSearchRequest {
  std::string SearchText;  // empty after a cancel
  bool SearchInForeign = true;
  bool SearchInPolish = true;
  bool SearchWholeField = false;
  bool SearchIgnoreCase = true;
};

class TForm23 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm23(QWidget* parent = nullptr);

  // Shows the dialog modally over the request. Confirmed, the request holds
  // the trimmed text and the four options; cancelled (the close button, Esc,
  // the window manager), the text is empty and the options are as they were.
  // The course language names the foreign texts; its character set is the
  // one the text is typed in.
  void Ask(TSearchRequest& request, int courseLanguage, int foreignCharset);

  QLineEdit* Edit1;
  QCheckBox* CH_Jak_cale;
  QCheckBox* CH_Jak_duze;
  QCheckBox* CH_Jak_ang;
  QCheckBox* CH_Jak_pol;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  void B_OKClick();
  void B_ZamknijClick();

  // The dictionary's version of the dialog: the four options are taken from
  // the boxes however the dialog closes (a cancel too), the font box keeps its
  // state from one opening to the next (unchecked at first) and the captions
  // are the dictionary's. The caller places the dialog.
  bool DictionaryLook = false;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool CloseQuery() override;

 private:
  int TypingCodePage() const;
  void TakeOptions();
  // The captions of the foreign-text and font boxes with the fixed ones; the
  // "&" letter of each shown label is its Alt key, unless a label before it
  // (the foreign-text label first) took that letter.
  void SetCaptions(const std::string& foreign, const std::string& font);
  QCheckBox* AcceleratorBox(char letter) const;
  // Why the text cannot be searched: letters of the other character set tell
  // which way to switch the font box.
  QString UntypableTextMessage() const;

  std::array<std::pair<char, QCheckBox*>, 5> accelerators_{};
  std::string fontCaption_;

  TSearchRequest* request_ = nullptr;
  bool confirmed_ = false;  // closed by B_OK
  int courseLanguage_ = 1;
  int foreignCharset_ = 238;
};

extern TForm23* Form23;

// The captions of the foreign-text box and of the font box for a course
// language (Windows-1250).
std::string SearchForeignCaption(int courseLanguage);
std::string SearchFontCaption(int courseLanguage);
// The same in the dictionary's version of the dialog.
std::string DictionarySearchForeignCaption(int courseLanguage);
std::string DictionarySearchFontCaption(int courseLanguage);

}  // namespace zv
