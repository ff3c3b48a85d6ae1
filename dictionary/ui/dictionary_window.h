// The dictionary window, Dikteron's main window: the course language's words
// ten rows at a time in a painted two-column list (the foreign word, then the
// Polish meaning with its grammar markers), a scroll bar, positioning while
// the user types the beginning of a word, the search, a recording played on a
// click, and the button that hands the clicked word over to the trainer.
//
// Dikteron's windows live in namespace zv::dikteron: the trainer has windows
// of the same names.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "core/ui/zform.h"
#include "dictionary/logic/dictionary_search.h"
#include "dictionary/logic/dictionary_view.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace zv {
class TImage;
class TTransparentButton;
}  // namespace zv

namespace zv::dikteron {

class TFrmSlownik;

// The painted list.
class TListPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TListPaintBox(TFrmSlownik* window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TFrmSlownik* window_;
};

class TFrmSlownik : public ZForm {
  Q_OBJECT
 public:
  // Loads everything the dictionary shows (program paths, profile, word and
  // sentence files, comments, search options). When the program cannot run,
  // StartFailed() tells so; the message has been shown.
  explicit TFrmSlownik(QWidget* parent = nullptr);

  bool StartFailed() const { return startFailed_; }

  // The full list: entries 1..WordSectionCount.
  void ShowAllEntries();
  // The count text, the scroll range, position 1 and a repaint.
  void RefreshResultList();
  // Lays out the ten visible rows (the paint box paints them).
  void PaintEntryRows();
  // The search: the dialog (when no text is given), then the result list.
  void RunSearch();
  // What the add-to-learning button does.
  void AppendToLearningFile();
  // The click of the list at paint-box pixel (x, y).
  void ClickList(int x, int y);

  // The current list: ListedEntries[p - 1] is the entry at list position p.
  const std::vector<int>& ListedEntries() const { return listed_; }
  int SelectedEntry() const { return selected_; }
  int TopRow() const;
  const TListPaint& Paint() const { return paint_; }
  // The search text of the listed result; empty for the full list.
  std::string SearchText;

  QLabel* Label1;
  QLabel* L_Wpisz;  // the hint over Edit1, shown with it
  QLineEdit* Edit1;
  TImage* K_Szukaj;
  TImage* K_Wszystkie;
  TImage* K_Do_Nauki;
  QLabel* L_Ile_wybrano;
  QLabel* L_Opis;
  TListPaintBox* PaintBox1;
  QScrollBar* Suwak;
  TTransparentButton* L_close;
  TTransparentButton* btn_minim;

  void K_WszystkieClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TListPaintBox;
  void Edit1Change();
  // The typing box with its hint: hidden while a search result is listed.
  void ShowTypingBox(bool shown);
  void DrawRows(QPainter& painter) const;
  void HoverList(int x, int y);

  bool startFailed_ = false;
  std::vector<int> listed_;
  int selected_ = -1;
  TListPaint paint_;
  TDictionarySearch search_;
  TTypingPosition typing_;
  QPoint dragFrom_;
  bool dragging_ = false;
};

extern TFrmSlownik* FrmSlownik;

}  // namespace zv::dikteron
