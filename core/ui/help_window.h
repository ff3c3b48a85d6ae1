// The help window: the program's HTML help pages of "htm_s\", with its own
// back history, a contents button and printing.
#pragma once

#include <string>

#include "core/logic/help_history.h"
#include "core/ui/zform.h"

class QPrinter;
class QTextBrowser;
class QUrl;

namespace zv {

class TImage;
class TTransparentButton;

// What differs between the programs' help windows: the strips of the four
// buttons, the picture at the right and whether the buttons show hints.
struct THelpWindowLook {
  int BackStrip = 9;
  int ContentsStrip = 22;
  int PrintStrip = 10;
  int CloseStrip = 18;
  std::string SidePicture;  // a program path; empty: the skin's "Gfx_s\pod_pasek.bmp"
  bool Hints = true;
};

class TForm28 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm28(QWidget* parent = nullptr);
  explicit TForm28(const THelpWindowLook& look, QWidget* parent = nullptr);

  QTextBrowser* HTMLViewer1;
  TImage* img_tlo;
  TTransparentButton* K_Wroc;
  TTransparentButton* K_Drukuj;
  TTransparentButton* btn_spis;
  TTransparentButton* btn_exit;

  const HelpHistory& History() const { return history_; }
  // The page shown, with "#" and the anchor when it was opened at one.
  std::string CurrentFile() const;

  // Prints the page shown on the printer.
  void PrintPage(QPrinter& printer);

  // What the buttons and a click on a link do.
  void K_WrocClick();
  void K_DrukujClick();
  void btn_spisClick();
  void FollowLink(const QUrl& link);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadFile(const std::string& fileWithAnchor);
  void UpdateContentsButton();
  int ScrollPosition() const;
  std::string HelpDir() const;

  HelpHistory history_;
  THelpWindowLook look_;
};

extern TForm28* Form28;

// Sets HelpPage and shows the help window modally.
void ShowHelpWindow(const std::string& page);

}  // namespace zv
