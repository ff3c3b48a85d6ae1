// The practice summary: the entries of the practice that was just closed,
// the repetition state of the one clicked, moving it into the bin and back,
// and the word list for the clipboard and the printer.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/zform.h"

class QLabel;
class QListWidget;
class QPrinter;

namespace zv {

class TMLabel;
class TTransparentButton;

class TForm31 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm31(QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QLabel* Label2;
  TTransparentButton* B_Zamknij;
  TMLabel* K_do_schowka;
  TMLabel* K_Do_Kosza;
  TMLabel* K_Przywroc;
  TTransparentButton* K_wydruk;

  // The entry behind each line of the list.
  const std::vector<int>& SummaryWords() const { return summaryWords_; }
  int SummaryCount() const { return static_cast<int>(summaryWords_.size()); }

  void FillSummaryList();
  void ListBox1Click();
  void K_Do_KoszaClick();
  void K_PrzywrocClick();
  void K_do_schowkaClick();
  void K_wydrukClick();

  // The printout's lines as they go to the printer.
  QStringList PrintedLines() const;
  // Prints the word list on the printer as one job; false when the printer
  // could not be started or reported an error.
  bool PrintWordList(QPrinter& printer) const;

  // The printer K_wydruk prints on: by default the system's default printer,
  // none when there is no printer. Tests put a PDF file in its place.
  static std::function<std::unique_ptr<QPrinter>()> DefaultPrinter;

 protected:
  void showEvent(QShowEvent* event) override;
  bool PreviewKey(QKeyEvent* event) override;

 private:
  int SelectedEntry() const;
  QString Text(const std::string& bytes) const;

  QLabel* caption_;
  std::vector<int> summaryWords_;
};

extern TForm31* Form31;

}  // namespace zv
