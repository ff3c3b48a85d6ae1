/*
 * Edits one word entry: its boxes and lists are filled from editor_ and read back into it before
 * anything is stored. Each showing starts with StartEditor and WriteFields; user edits pass
 * through Changed, and ReadFields converts the texts to code-page bytes ahead of StoreEditedWord.
 * Storing a new entry refills the window for the next one, while storing an edited entry closes
 * it. A recording, taken from the microphone or copied from a wave file, belongs to the same
 * record, and CloseQuery settles unsaved changes and a recording in progress before the window
 * goes.
 */
#include "management/ui/entry_editor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <span>

#include "core/logic/base_parameters.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "core/ui/accent_edit.h"
#include "core/ui/common_windows.h"
#include "core/ui/delay.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/playback.h"
#include "core/ui/recording.h"
#include "core/ui/transparent_button.h"
#include "management/ui/exercise_name_dialog.h"
#include "management/ui/file_chooser.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm13* Form13 = nullptr;

TForm13* EntryEditor() {
  if (!Form13) Form13 = new TForm13();
  return Form13;
}

namespace {

// The lower controls start at y = 198, so a height of 194 cuts them off without hiding them; 339
// leaves room below the last row, which ends at 314 + 18 = 332.
constexpr int kShortHeight = 194;
constexpr int kTallHeight = 339;

QLabel* Caption(QWidget* parent, const QRect& where, const QString& text = QString()) {
  QLabel* label = MakeLabel(parent, where, 12, false, false);
  label->setText(text);
  return label;
}

// The limit counts characters of the QString, not the bytes ReadFields makes of them. QLineEdit
// applies it to setText as well, so a longer text written by WriteFields would be cut.
QLineEdit* Box(QWidget* parent, const QRect& where, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(where);
  box->setMaxLength(maxLength);
  box->setFont(PixelFont(13));
  return box;
}

TMLabel* Link(QWidget* parent, const QString& text, const QRect& where, const char* hint = nullptr) {
  TMLabel* label = MakeLink(parent, text, where, 12, true);
  if (hint) label->setToolTip(QString::fromUtf8(hint));
  return label;
}

}  // namespace

TForm13::TForm13(QWidget* parent) : ZForm(parent) {
  SetClientSize(560, kShortHeight);
  L_Tytul = MakeLabel(this, QRect(12, 3, 400, 22), 14, true, false, "white");
  L_Tytul->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  CB_Typ_Cw = new QComboBox(this);
  CB_Typ_Cw->setGeometry(10, 46, 110, 24);
  CB_Typ_Cw->setFocusPolicy(Qt::NoFocus);
  // The item order is the numbering of Kind: ApplyType and ReadFields take the index plus 1, so
  // the first item is kind 1.
  for (const char* item : kEditorTypeItems) CB_Typ_Cw->addItem(FromPolish(item));
  // Qt emits activated only for a choice by the user. The setCurrentIndex in WriteFields does not
  // get here, which is why showEvent calls ApplyType itself.
  connect(CB_Typ_Cw, &QComboBox::activated, this, [this] {
    Changed();
    ApplyType();
  });
  I_edycja = Caption(this, QRect(10, 76, 110, 18), QStringLiteral("Edycja"));
  I_edycja->setStyleSheet(QStringLiteral("color: white; background: #b0651a; border-radius: 3px;"));
  I_edycja->setAlignment(Qt::AlignCenter);
  k_opcje_wiecej = Link(this, QString::fromUtf8("Więcej opcji ▼"), QRect(10, 100, 120, 18), "Pokaż dodatkowe opcje");
  k_opcje_wiecej->OnClick = [this] { ShowMoreOptions(true); };

  L_Ang = Caption(this, QRect(130, 30, 300, 16));
  E_Ang = Box(this, QRect(130, 46, 300, 24), EditorFieldMaxLength(EditorField::Ang));
  L_Pol = Caption(this, QRect(130, 74, 300, 16));
  E_Pol = Box(this, QRect(130, 90, 300, 24), EditorFieldMaxLength(EditorField::Pol));
  L_Synonimy = Caption(this, QRect(130, 118, 300, 16));
  E_Synonimy = Box(this, QRect(130, 134, 300, 24), EditorFieldMaxLength(EditorField::Synonimy));

  K_nagraj = new TImage(this);
  K_nagraj->setGeometry(440, 46, 110, 28);
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  K_nagraj->setCursor(Qt::PointingHandCursor);
  K_nagraj->setToolTip(QString::fromUtf8("Nagraj z mikrofonu"));
  // The button records while it is held down: a left press starts the take and a release ends it.
  // The Recording check keeps a second press from starting another take over a running one.
  K_nagraj->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
    if (!Recording && button == Qt::LeftButton) StartEditorRecording();
  };
  K_nagraj->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (Recording && !RecordingStopped) StopEditorRecording();
  };
  k_graj = AddButton(12, 440, 80, [this] {
    const std::string path = EditorPlaybackPath(editor_);
    if (!path.empty()) PlaySound(path, false);
  });
  k_graj->setToolTip(QString::fromUtf8("Odtwórz nagranie"));
  k_kasuj_nag = Link(this, QString::fromUtf8("usuń"), QRect(470, 82, 60, 18), "Usuń nagranie");
  k_kasuj_nag->OnClick = [this] {
    DropEditorRecording(editor_);
    RecordingStopped = false;
    L_Wav_Ang->clear();
    // ReadFields does not read the label, so the name must be cleared in the record too, or
    // ShowRecordingControls would bring it back.
    editor_.Fields.L_Wav_Ang.clear();
    k_graj->hide();
    k_kasuj_nag->hide();
    Changed();
  };
  K_Nagranie = Link(this, QStringLiteral("Wczytaj nagranie"), QRect(440, 110, 115, 18), "Wczytaj nagranie");
  K_Nagranie->OnClick = [this] { K_NagranieClick(); };
  L_Wav_Ang = Caption(this, QRect(440, 132, 115, 18));
  // Limits the length of a take. It runs once per start and ends in the same stop as releasing the
  // button.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRecordingLimitMs);
  connect(Timer1, &QTimer::timeout, this, [this] { StopEditorRecording(); });

  L_Opis = Caption(this, QRect(10, 166, 300, 20));
  L_Opis->setFont(PixelFont(13, true));
  K_zapisz_i_nowe = AddButton(2, 440, 160, [this] { K_zapisz_i_noweClick(); });
  B_Zamknij = AddButton(18, 534, 4, [this] { B_ZamknijClick(); });

  // The lower part.
  L_l_mnoga = Caption(this, QRect(10, 198, 260, 16));
  E_L_Mnoga = Box(this, QRect(10, 214, 260, 24), EditorFieldMaxLength(EditorField::LMnoga));
  Caption(this, QRect(280, 198, 270, 16), QStringLiteral("Komentarz:"));
  E_Komentarz = Box(this, QRect(280, 214, 270, 24), EditorFieldMaxLength(EditorField::Komentarz));
  L_Podpowiedz = Caption(this, QRect(10, 242, 260, 16));
  E_Podpowiedz = Box(this, QRect(10, 258, 260, 24), EditorFieldMaxLength(EditorField::Podpowiedz));
  // WriteFields fills this box and ReadFields reads it back, so an entry's second translation goes
  // through an edit along with the other texts.
  E_Tlumaczenie_2 = Box(this, QRect(0, 0, 10, 10), EditorFieldMaxLength(EditorField::Tlumaczenie2));
  E_Tlumaczenie_2->hide();
  // One label heads all three lists below it; the runs of spaces set its words roughly over x =
  // 280, 414 and 462.
  Caption(this, QRect(280, 242, 270, 16), QString::fromUtf8("Grupa tematyczna:        Poziom:   Typ:"));
  CB_Gr_Tem = new QComboBox(this);
  CB_Gr_Tem->setGeometry(280, 258, 130, 24);
  CB_Poziom = new QComboBox(this);
  CB_Poziom->setGeometry(414, 258, 44, 24);
  for (const char* item : kEditorLevelItems) CB_Poziom->addItem(QString::fromLatin1(item));
  CB_Rodzaj = new QComboBox(this);
  CB_Rodzaj->setGeometry(462, 258, 90, 24);
  for (const char* item : kEditorClassItems) CB_Rodzaj->addItem(FromPolish(item));
  for (QComboBox* combo : {CB_Gr_Tem, CB_Poziom, CB_Rodzaj}) {
    combo->setFocusPolicy(Qt::NoFocus);
    // Unlike activated, currentIndexChanged also fires when the program fills or clears a list, so
    // such code has to set filling_ around it.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  }
  K_nowa_g_tem = Link(this, QStringLiteral("Nowa grupa"), QRect(280, 288, 120, 18), "Dodaj nową grupę tematyczną");
  K_nowa_g_tem->OnClick = [this] { K_nowa_g_temClick(); };
  CB_dodaj_do_cw = new QCheckBox(this);
  CB_dodaj_do_cw->setGeometry(10, 290, 16, 16);
  CB_dodaj_do_cw->setFocusPolicy(Qt::NoFocus);
  Label7 = Caption(this, QRect(30, 288, 240, 18), QStringLiteral("Dodaj nowe słówko do tworzonego ćwiczenia"));
  K_Zapisz_cw = Link(this, QString::fromUtf8("Zapisz jako ćwiczenie"), QRect(10, 314, 200, 18),
                     "Zapisz wprowadzone słówka jako nowe ćwiczenie");
  K_Zapisz_cw->OnClick = [this] { K_Zapisz_cwClick(); };
  K_Ukryj = Link(this, QString::fromUtf8("Mniej opcji ▲"), QRect(440, 314, 110, 18), "Schowaj dodatkowe opcje");
  K_Ukryj->OnClick = [this] { ShowMoreOptions(false); };

  for (QLineEdit* box : {E_Ang, E_Pol, E_Synonimy, E_L_Mnoga, E_Komentarz, E_Podpowiedz, E_Tlumaczenie_2})
    connect(box, &QLineEdit::textEdited, this, [this] { Changed(); });
  // Recording is offered only when E_Ang has text. textChanged is used because it also follows
  // setText, not just typing.
  connect(E_Ang, &QLineEdit::textChanged, this, [this] {
    K_Nagranie->setVisible(!E_Ang->text().isEmpty());
    K_nagraj->setVisible(!E_Ang->text().isEmpty());
  });
  // The store button follows the two main boxes as the user types in them.
  for (QLineEdit* box : {E_Ang, E_Pol})
    connect(box, &QLineEdit::textEdited, this, [this] {
      // Qt runs slots in the order they were connected, so this comes after Changed has shown the
      // button. With "kot" in E_Pol and E_Ang empty, the button is shown and at once hidden again.
      K_zapisz_i_nowe->setVisible(!E_Ang->text().isEmpty() && !E_Pol->text().isEmpty());
    });
  // Accent keys everywhere but in the meaning box.
  for (QLineEdit* box : {E_Ang, E_Synonimy, E_L_Mnoga, E_Komentarz, E_Podpowiedz, E_Tlumaczenie_2})
    InstallAccentKeys(box);
  CenterOnScreen();
}

// The result depends on Kind as well as on the field, so editor_.Fields.Kind must be current
// before any text is converted.
int TForm13::CodePageOf(EditorField field) const {
  const int charset = EditorFieldCharset(field, editor_.Fields.Kind, BaseParams.CourseLanguage, BaseParams.ForeignCharset);
  return CodePageOfCharset(charset);
}

void TForm13::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, for instance when a minimised window is
  // restored; reloading then would overwrite what the user has typed.
  if (!event->spontaneous()) {
    storedAny_ = false;
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\nowe_sl.bmp");
    StartEditor(editor_, WordBase, Groups);
    WriteFields();
    // Must follow WriteFields, because ApplyType takes the kind from the list that WriteFields has
    // just set.
    ApplyType();
    editor_.EditorChanged = false;
    K_zapisz_i_nowe->hide();
    K_Zapisz_cw->hide();
    ShowMoreOptions(false);
    E_Ang->setFocus();
  }
  ZForm::showEvent(event);
}

void TForm13::WriteFields() {
  // Refilling the lists emits currentIndexChanged; while filling_ is set, Changed ignores it, so
  // loading an entry does not count as an edit.
  filling_ = true;
  const TEditorFields& f = editor_.Fields;
  CB_Typ_Cw->setCurrentIndex(f.Kind - 1);
  E_Ang->setText(FromCodePage(f.E_Ang, CodePageOf(EditorField::Ang)));
  E_Pol->setText(FromCodePage(f.E_Pol, CodePageOf(EditorField::Pol)));
  E_Synonimy->setText(FromCodePage(f.E_Synonimy, CodePageOf(EditorField::Synonimy)));
  E_L_Mnoga->setText(FromCodePage(f.E_L_Mnoga, CodePageOf(EditorField::LMnoga)));
  E_Podpowiedz->setText(FromCodePage(f.E_Podpowiedz, CodePageOf(EditorField::Podpowiedz)));
  E_Komentarz->setText(FromCodePage(f.E_Komentarz, CodePageOf(EditorField::Komentarz)));
  E_Tlumaczenie_2->setText(FromCodePage(f.E_Tlumaczenie_2, CodePageOf(EditorField::Tlumaczenie2)));
  CB_Gr_Tem->clear();
  for (const std::string& name : editor_.EditorGroupNames) CB_Gr_Tem->addItem(FromPolish(name));
  CB_Gr_Tem->setCurrentIndex(f.GroupItem);
  // Levels 1 to 4 become positions 0 to 3, and a level outside them goes to the nearest: 0 gives
  // -1 and then 0, 7 gives 6 and then 3. The class below is treated alike, with positions 0 to 5.
  CB_Poziom->setCurrentIndex(std::clamp(f.Level - 1, 0, 3));
  CB_Rodzaj->setCurrentIndex(std::clamp(f.WordClass - 1, 0, 5));
  L_Wav_Ang->setText(FromPolish(f.L_Wav_Ang));
  L_Opis->clear();
  L_Tytul->setText(FromPolish(editor_.EditingExisting ? kEditorTitleEdit : kEditorTitleNew));
  I_edycja->setVisible(editor_.EditingExisting);
  K_zapisz_i_nowe->setToolTip(FromPolish(editor_.EditingExisting ? kEditorStoreHintEdit : kEditorStoreHintNew));
  CB_dodaj_do_cw->setVisible(!editor_.EditingExisting);
  Label7->setVisible(!editor_.EditingExisting);
  K_nowa_g_tem->setVisible(BaseParams.UserCreatedBase);
  ShowRecordingControls();
  // Set directly because textChanged is not emitted when the new text equals the old one, as when
  // an empty box is filled with an empty text.
  K_Nagranie->setVisible(!E_Ang->text().isEmpty());
  K_nagraj->setVisible(!E_Ang->text().isEmpty());
  K_zapisz_i_nowe->hide();
  filling_ = false;
}

// Stops at the first text that cannot be converted. The fields before it then hold new bytes and
// the rest their old ones, so a caller must not store after false; the next successful read
// replaces them all.
bool TForm13::ReadFields() {
  TEditorFields& f = editor_.Fields;
  const struct {
    QLineEdit* box;
    EditorField field;
    std::string* target;
  } boxes[] = {{E_Ang, EditorField::Ang, &f.E_Ang},
               {E_Pol, EditorField::Pol, &f.E_Pol},
               {E_Synonimy, EditorField::Synonimy, &f.E_Synonimy},
               {E_L_Mnoga, EditorField::LMnoga, &f.E_L_Mnoga},
               {E_Podpowiedz, EditorField::Podpowiedz, &f.E_Podpowiedz},
               {E_Komentarz, EditorField::Komentarz, &f.E_Komentarz},
               {E_Tlumaczenie_2, EditorField::Tlumaczenie2, &f.E_Tlumaczenie_2}};
  // Comes before the loop because CodePageOf chooses the code page by Kind.
  f.Kind = CB_Typ_Cw->currentIndex() + 1;
  for (const auto& b : boxes) {
    std::string bytes;
    if (!ToCodePage(b.box->text(), CodePageOf(b.field), bytes)) {
      // Stored as "?", the entry would hold what the user did not type.
      ShowMessageWindow(UnsupportedCharacterMessage());
      b.box->setFocus();
      return false;
    }
    *b.target = bytes;
  }
  // GroupItem is a position in EditorGroupNames, not a group number. An empty list has the index
  // -1, which becomes 0.
  f.GroupItem = std::max(0, CB_Gr_Tem->currentIndex());
  f.Level = CB_Poziom->currentIndex() + 1;
  f.WordClass = CB_Rodzaj->currentIndex() + 1;
  return true;
}

// Sets the mark that CloseQuery asks about and shows the store button again after WriteFields has
// hidden it.
void TForm13::Changed() {
  if (filling_) return;
  MarkEditorChanged(editor_);
  K_zapisz_i_nowe->show();
}

// A null caption in the layout leaves the label's present text. Boxes the type does not use are
// hidden but not cleared, so their text is still there when the user switches back, and ReadFields
// still reads it.
void TForm13::ApplyType() {
  editor_.Fields.Kind = CB_Typ_Cw->currentIndex() + 1;
  const TEditorLayout layout = EditorLayout(editor_.Fields.Kind, BaseParams.CourseLanguage);
  if (layout.L_Ang) L_Ang->setText(FromPolish(layout.L_Ang));
  if (layout.L_Pol) L_Pol->setText(FromPolish(layout.L_Pol));
  if (layout.L_Synonimy) L_Synonimy->setText(FromPolish(layout.L_Synonimy));
  if (layout.L_l_mnoga) L_l_mnoga->setText(FromPolish(layout.L_l_mnoga));
  if (layout.L_Podpowiedz) L_Podpowiedz->setText(FromPolish(layout.L_Podpowiedz));
  L_Synonimy->setVisible(layout.SynonymsVisible);
  E_Synonimy->setVisible(layout.SynonymsVisible);
  L_l_mnoga->setVisible(layout.PluralVisible);
  E_L_Mnoga->setVisible(layout.PluralVisible);
  L_Podpowiedz->setVisible(layout.HintVisible);
  E_Podpowiedz->setVisible(layout.HintVisible);
  E_Tlumaczenie_2->hide();
  update();
}

// The list is emptied after showing, so the same messages cannot be told twice.
void TForm13::ShowMessages(EditorMessages& messages) {
  for (const std::string& m : messages) ShowMessageWindow(FromPolish(m));
  messages.clear();
}

void TForm13::ShowRecordingControls() {
  const bool has = !editor_.Fields.L_Wav_Ang.empty();
  k_graj->setVisible(has);
  k_kasuj_nag->setVisible(has);
  L_Wav_Ang->setText(FromPolish(editor_.Fields.L_Wav_Ang));
}

// Folding changes no values: the lower boxes keep their contents, and ReadFields reads them at
// either height.
void TForm13::ShowMoreOptions(bool more) {
  setFixedSize(560, more ? kTallHeight : kShortHeight);
  k_opcje_wiecej->setVisible(!more);
}

// Nothing is refilled until the store has succeeded, so a refusal leaves the typed text in the
// boxes for correction.
void TForm13::K_zapisz_i_noweClick() {
  if (!ReadFields()) return;
  EditorMessages messages;
  const bool stored = StoreEditedWord(editor_, WordBase, messages);
  ShowMessages(messages);
  if (!stored) return;
  storedAny_ = true;
  if (editor_.EditingExisting) {
    close();
    return;
  }
  FillEditor(editor_, WordBase);
  WriteFields();
  editor_.EditorChanged = false;
  E_Ang->setFocus();
  // Has to come after WriteFields, which clears L_Opis.
  L_Opis->setText(FromPolish(kEditorStored));
  K_Zapisz_cw->setVisible(!editor_.CreatedEntries.empty());
}

void TForm13::B_ZamknijClick() { close(); }

// False keeps the window open; that happens when a text cannot be converted or the store is
// refused. Answering no to the question skips storing and goes on to the discard.
bool TForm13::CloseQuery() {
  // Before the question: nothing of a recording running is kept.
  CancelEditorRecording();
  if (editor_.EditorChanged && AskYesNo(FromPolish(kEditorAskSave))) {
    if (!ReadFields()) return false;
    EditorMessages messages;
    const bool stored = StoreEditedWord(editor_, WordBase, messages);
    ShowMessages(messages);
    if (!stored) return false;  // the window stays open
    storedAny_ = true;
  }
  // Runs after the store, so that a recording the entry has just taken over is no longer one
  // waiting to be removed.
  DiscardEditorRecording(editor_);
  // The index is global; resetting it keeps the next showing from taking up this entry again.
  EditWordIndex = 0;
  return true;
}

void TForm13::K_NagranieClick() {
  TForm34* chooser = FileChooser();
  // Tag works both ways: -2 makes the chooser list only wave files and offer playback, and its OK
  // button sets it to 1. Closing the chooser otherwise leaves -2.
  chooser->Tag = -2;
  chooser->L_Tytul->setText(QString::fromUtf8("Wybierz nagranie (plik WAV)"));
  chooser->ShowModal();
  Changed();
  // OK with no file selected also gives Tag 1, but with an empty LastChosenFile.
  if (chooser->Tag != 1 || LastChosenFile.empty()) return;
  if (!EnoughFreeSpaceForWave()) {
    ShowMessageWindow(FromPolish(FreeSpaceMessage()));
    return;
  }
  if (!MakeDirectories(EditorWaveDir())) {
    ShowWarningBox(QString::fromLatin1(kCannotCreateDirectoryMessage));
    return;
  }
  const std::string name = WaveBaseName(LastChosenFile);
  if (!WaveFileNameAllowed(name)) {
    ShowMessageWindow(FromPolish(kWaveNameRefusedMessage));
    return;
  }
  const std::string target = WaveCopyTarget(name);
  // The question is asked only when the target exists; refusing leaves both that file and the
  // entry as they were.
  if (FileExists(target) && !AskYesNo(FromPolish(kWaveExistsQuestion))) return;
  if (!CopyWaveFile(LastChosenFile, target)) {
    ShowMessageWindow(FromPolish(kWaveCopyFailedMessage));
    return;
  }
  // Done last, so the entry gets the name only once the copy has succeeded.
  TakeCopiedWave(editor_, name);
  ShowRecordingControls();
  ShowMessageWindow(FromPolish(kWaveCopiedMessage));
}

void TForm13::K_nowa_g_temClick() {
  // This global is read as the dialog's answer, so text left from an earlier use must be removed
  // first.
  CommentEditText.clear();
  Form27->setWindowTitle(FromPolish(kEditorNewGroupTitle));
  Form27->Label1->setText(FromPolish(kEditorNewGroupPrompt));
  Form27->Edit1->setMaxLength(kNewGroupNameMaxLength);
  Form27->ShowModal();
  if (CommentEditText.empty()) return;
  EditorMessages messages;
  const bool added = AddEditorGroup(editor_, CommentEditText, messages);
  ShowMessages(messages);
  if (!added) return;
  // Clearing the list loses its own selection, so the position is taken from the record and set
  // again after the rebuild.
  const int chosen = editor_.Fields.GroupItem;
  filling_ = true;
  CB_Gr_Tem->clear();
  for (const std::string& name : editor_.EditorGroupNames) CB_Gr_Tem->addItem(FromPolish(name));
  CB_Gr_Tem->setCurrentIndex(chosen);
  filling_ = false;
}

void TForm13::K_Zapisz_cwClick() {
  // The span only views CreatedEntries, which must not change while the dialog is open. The empty
  // second argument means there is no list to refresh.
  const std::span<const int> created(editor_.CreatedEntries.data(), editor_.CreatedEntries.size());
  SaveSelectionAsExerciseWithDialog(created, {});
}

void TForm13::StartEditorRecording() {
  MakeDirectories(EditorWaveDir());  // where the recording is saved
  RecordingStopped = false;
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), true));
  if (MediaPlayer* player = SharedMediaPlayer()) player->Close();
  // An input that fails to open a moment later ends the recording as a stop does.
  StartRecording([this] { StopEditorRecording(); });
  // Recording tells whether the input started. If not, the button gets its idle picture back and
  // no time limit runs.
  if (Recording)
    Timer1->start();
  else
    K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
}

// Reached from the button's release, the time limit and a failed input. The timer and picture are
// reset before the check, so they end up right even if recording is already over.
void TForm13::StopEditorRecording() {
  Timer1->stop();
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  if (!Recording || RecordingStopping()) return;
  DelayWithMessages(20);
  // A take of its own: the recording before it stays until this one is good.
  // An input that has not answered yet is waited for, so that its failure is
  // told rather than a take too short.
  const std::string take = RecordingTake(editor_);
  // The callback may run after this function has returned, so it holds its own copy of the take's
  // path.
  StopRecording(take, [this, take](bool saved) {
    if (!saved) return;  // the failure was shown
    const long long length = SavedRecordingLengthMs(take);
    EditorMessages messages;
    RecordingStopped = AcceptEditorRecording(editor_, static_cast<int>(length), messages);
    ShowMessages(messages);
    ShowRecordingControls();
    // An accepted take is worth storing even if no box was edited, so the button is shown here.
    if (RecordingStopped) K_zapisz_i_nowe->show();
  });
}

// Returns at once when nothing is being recorded, which lets CloseQuery call it on each close.
void TForm13::CancelEditorRecording() {
  if (!Recording) return;
  Timer1->stop();
  K_nagraj->SetPicture(RecordButtonPicture(K_nagraj->size(), false));
  CancelRecording();
}

bool TForm13::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape closes through the same path as the button, so unsaved changes are still asked about.
    B_ZamknijClick();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow(kEditorHelpPage);
    return true;
  }
  return false;
}

void EditEntry(int entry) {
  // The global carries the entry to the window, so it must be set before ShowModal. StoredAny can
  // be read afterwards because it is reset only at the next showing.
  EditWordIndex = entry;
  TForm13* editor = EntryEditor();
  editor->ShowModal();
  if (editor->StoredAny()) SaveUserEntries();
}

}  // namespace zv
