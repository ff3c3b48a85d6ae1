// The example-sentence viewer: the example sentences of the word being learnt,
// or the sentences a search found, as a small marked-up text in a box. A
// loudspeaker in the text plays the sentence's recording, a translation
// picture shows its translation under the box; the Right arrow or G plays the
// recordings in view one after another.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>

#include "core/ui/zform.h"
#include "lessons/logic/example_viewer.h"

class QLabel;
class QLineEdit;

namespace zv {

class TMLabel;
class TTransparentButton;

// The viewer's text box: paints what the layout placed and reports the
// pointer.
class TViewerBox : public QWidget {
  Q_OBJECT
 public:
  explicit TViewerBox(QWidget* parent = nullptr);

  std::function<void(QPainter&)> OnPaint;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(int x, int y)> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TInformacjaForm : public ZForm {
  Q_OBJECT
 public:
  explicit TInformacjaForm(QWidget* parent = nullptr);

  // The caption of the hidden label: the marked-up text shown when the window
  // opens (bytes of the base's foreign code page). The lesson screen sets it,
  // and the word to search for in E_Szukaj, before showing the window.
  std::string Label1;

  TViewerBox* Pb1;
  QLabel* Label2;  // the translation line under the box
  TTransparentButton* btn_up;
  TTransparentButton* btn_dn;
  TTransparentButton* B_OK;
  TMLabel* K_szukaj;
  TMLabel* K_Pokaz;
  QLineEdit* E_Szukaj;
  // The pictures drawn into the box: the loudspeaker and the translation.
  QPixmap img_1;
  QPixmap img_2;

  // A new text in the box, from the top; the play-next key starts again.
  void TokenizeViewerText(std::string_view text);
  // Plays the next recording in view (Right arrow, G).
  void PlayNextSoundHotspot();
  // Shows the search box.
  void K_szukajClick();
  // The search over all sentences for the text of E_Szukaj.
  void K_PokazClick();
  // One line up or down.
  void btn_upClick();
  void btn_dnClick();
  // The hotspot under the pointer: its recording plays, or its translation is
  // shown under the box.
  void HotspotClick(int hotspot);

  const TExampleViewer& Viewer() const { return viewer_; }
  const TViewerLayout& Layout() const { return layout_; }
  int HoverHotspot() const { return hoverHotspot_; }

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int ForeignCodePage() const;
  QFont BoxFont(const TViewerStyle& style) const;
  int Measure(std::string_view text, const TViewerStyle& style) const;
  void Relayout();
  void PaintBox(QPainter& p);
  void PointerAt(int x, int y);

  QLabel* caption_;
  TExampleViewer viewer_;
  TViewerLayout layout_;
  int hoverHotspot_ = -1;
};

extern TInformacjaForm* InformacjaForm;
// The example viewer, made at its first use.
TInformacjaForm* ExampleViewer();

}  // namespace zv
