// The sentence card: a saying or a sentence of the course language with its
// note, the translation shown on request and the sentence's recording.
#pragma once

#include <string>

#include "core/ui/zform.h"

class QLabel;

namespace zv {

class TImage;
class TMLabel;
class TTransparentButton;

class TForm18 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm18(QWidget* parent = nullptr);

  TMLabel* L_Ang;   // the sentence; a click plays it
  QLabel* L_Opis;   // the note
  QLabel* L_Pol;    // the translation, shown by K_Tlum
  TImage* K_Tlum;
  TTransparentButton* K_Graj;
  TTransparentButton* B_zamknij;

  // The recording of the sentence on the card (empty without one).
  const std::string& SentenceSoundPath() const { return sentenceSoundPath_; }

  void K_TlumClick();
  void K_GrajClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  std::string sentenceSoundPath_;
};

extern TForm18* Form18;

}  // namespace zv
