// The progress window shown during loading and saving: the one window with a
// border, on top of the others, holding only its bar.
#pragma once

#include <QDialog>

class QProgressBar;

namespace zv {

class TForm14 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm14(QWidget* parent = nullptr);

  QProgressBar* Progress;

  // Shows the window without a modal loop with the caption and the bar at 80,
  // and paints it at once.
  void ShowWithCaption(const QString& caption);
  // Paints the window now, letting no user input through.
  void RepaintNow();
};

extern TForm14* Form14;

// Binds the loaders' ShowProgress and HideProgress to Form14.
void BindProgressWindow();

}  // namespace zv
