// The entry editor: a new word, sentence or question-and-answer item, or a
// change to one of the user's own entries, with its recording from the
// microphone or from a wave file; a new thematic group; the entries made
// since the window opened saved as a user exercise. The rules live in
// management/logic/entry_editor.*; this window shows them.
#pragma once

#include "core/ui/zform.h"
#include "management/logic/entry_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace zv {

class TImage;
class TMLabel;
class TTransparentButton;

class TForm13 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm13(QWidget* parent = nullptr);

  QLabel* L_Tytul;  // "Nowe słówko", or "Edycja słówka" for an entry edited
  QComboBox* CB_Typ_Cw;
  QLabel* L_Ang;
  QLineEdit* E_Ang;
  QLabel* L_Pol;
  QLineEdit* E_Pol;
  QLabel* L_Synonimy;
  QLineEdit* E_Synonimy;
  QLabel* L_l_mnoga;
  QLineEdit* E_L_Mnoga;
  QLabel* L_Podpowiedz;
  QLineEdit* E_Podpowiedz;
  QLineEdit* E_Komentarz;
  QLineEdit* E_Tlumaczenie_2;  // never shown; carries the second translation
  QComboBox* CB_Gr_Tem;
  QComboBox* CB_Poziom;
  QComboBox* CB_Rodzaj;
  QLabel* L_Wav_Ang;
  TMLabel* K_Nagranie;
  TImage* K_nagraj;
  TTransparentButton* k_graj;
  TMLabel* k_kasuj_nag;
  TTransparentButton* K_zapisz_i_nowe;
  TTransparentButton* B_Zamknij;
  QLabel* L_Opis;
  QLabel* I_edycja;
  TMLabel* k_opcje_wiecej;
  TMLabel* K_Ukryj;
  TMLabel* K_nowa_g_tem;
  TMLabel* K_Zapisz_cw;
  QLabel* Label7;
  QCheckBox* CB_dodaj_do_cw;
  QTimer* Timer1;
  // The last recording was stopped and accepted.
  bool RecordingStopped = false;

  const TEntryEditor& Editor() const { return editor_; }
  // Some entry was stored since the window was shown.
  bool StoredAny() const { return storedAny_; }

  void K_zapisz_i_noweClick();
  void B_ZamknijClick();
  void K_NagranieClick();
  void K_nowa_g_temClick();
  void K_Zapisz_cwClick();
  void StartEditorRecording();
  // Ends the recording and takes it (once the input has answered; the stop
  // may end after this returns).
  void StopEditorRecording();
  // Ends the recording without taking it.
  void CancelEditorRecording();
  void ShowMoreOptions(bool more);

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  // However the window is closed: a recording running is dropped; unsaved
  // changes are offered for saving (a failed store keeps the window open); a
  // recording waiting for an entry that was not stored is removed.
  bool CloseQuery() override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyType();
  void WriteFields();
  // The boxes into the editor's fields; false (the user is told) when a box
  // holds a character its code page lacks.
  bool ReadFields();
  void Changed();
  void ShowMessages(EditorMessages& messages);
  void ShowRecordingControls();
  int CodePageOf(EditorField field) const;

  TEntryEditor editor_;
  bool filling_ = false;
  bool storedAny_ = false;
};

extern TForm13* Form13;
// The entry editor, made at its first use.
TForm13* EntryEditor();

// Opens the editor for the entry (0 or -1: a new one) and writes the user's
// entries when something was stored. A write that fails is told, and what was
// stored stays in the word base, its file marked as not yet written: the next
// save of the entries and the end of the run write it.
void EditEntry(int entry);

}  // namespace zv
