/*
 * Edits the parameters of the open base, or takes those of a new one, in a modal form. Each
 * opening fills the controls from the global parameters if a base is open, and otherwise sets up
 * new parameters and leaves the controls' contents mostly alone. OK collects the controls into one
 * input in ReadControls and hands it to ConfirmBaseParameters, whose result decides whether the
 * window closes. Controls that are hidden or disabled still take part in both directions, so their
 * values survive a save.
 */
#include "management/ui/base_parameters_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>

#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm32* Form32 = nullptr;

namespace {

// Labels end at 244, 6 pixels before the fields, and fields end at 516, which leaves the same
// 24-pixel margin on the right of the 540-pixel window.
constexpr int kLabelX = 24;
constexpr int kLabelWidth = 220;
constexpr int kFieldX = 250;
constexpr int kFieldWidth = 266;
constexpr int kRowHeight = 24;

QLabel* Caption(QWidget* parent, const char* text, int y) {
  QLabel* label = MakeLabel(parent, QRect(kLabelX, y + 3, kLabelWidth, kRowHeight), 13, false, false);
  label->setText(QString::fromUtf8(text));
  return label;
}

// A maxLength of 0 leaves Qt's own limit in place, as the recordings directory field does.
QLineEdit* Edit(QWidget* parent, int y, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(kFieldX, y, kFieldWidth, kRowHeight);
  edit->setFont(PixelFont(13));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// The count must not exceed the array's length, as the items carry no end mark. Their order
// matters too, since callers turn an index into a stored value.
QComboBox* Combo(QWidget* parent, int y, const char* const* items, int count) {
  auto* combo = new QComboBox(parent);
  combo->setGeometry(kFieldX, y, kFieldWidth, kRowHeight);
  combo->setFont(PixelFont(13));
  for (int i = 0; i < count; ++i) combo->addItem(FromPolish(items[i]));
  return combo;
}

QCheckBox* Check(QWidget* parent, const char* text, int y) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setGeometry(kFieldX - 2, y, kFieldWidth + 2, 22);
  box->setFont(PixelFont(13));
  return box;
}

// A combo's item index, or -1 for a value outside its items (the combo then
// shows nothing and the value is kept).
void SelectIndex(QComboBox* combo, int index) {
  // With 7 languages, a stored 0 arrives as -1 and a stored 8 as 7; both are outside 0 to 6 and
  // leave the combo blank.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// The text of the parameter file in full: the limit holds for typing, and a
// longer text from the file is shown and written back whole.
void SetTextWithLimit(QLineEdit* edit, const QString& text, int limit) {
  // The limit goes first because setText cuts at the limit in force. For a limit of 10, a text of
  // 14 characters raises it to 14, while one of 3 leaves it at 10.
  edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  edit->setText(text);
}

// Shows the message itself on failure, so callers just give up without reporting again.
bool TypedBytes(const QLineEdit* edit, std::string& bytes) {
  if (ToCodePage(edit->text(), kPolishCodePage, bytes)) return true;
  ShowMessageWindow(UnsupportedCharacterMessage());
  return false;
}

}  // namespace

TForm32::TForm32(QWidget* parent) : ZForm(parent) {
  SetClientSize(540, 340);
  L_Id_czesci = Caption(this, "Unikalny kod bazy (3-15 znaków):", 44);
  E_Id_czesci = Edit(this, 44, kBaseCodeEditLength);
  L_Nazwa = Caption(this, "Nazwa bazy:", 76);
  E_Nazwa = Edit(this, 76, kBaseNameEditLength);
  L_Autor = Caption(this, "Autor:", 108);
  E_Autor = Edit(this, 108, kBaseAuthorEditLength);
  L_Jezyk = Caption(this, "Język (obcy):", 140);
  CB_Jezyk = Combo(this, 140, kCourseLanguageItems, 7);
  L_Charset = Caption(this, "Zestaw znaków (charset):", 172);
  CB_Charset = Combo(this, 172, kCharsetItems, 3);
  L_Cd = Caption(this, "Katalog z nagraniami (CD):", 204);
  E_Cd = Edit(this, 204, 0);
  CB_Dodawaj_CD_Drv = Check(this, "Dodawaj do ścieżki literkę napędu CD", 232);
  CB_L_mnoga = Check(this, "Udostępnij ćwiczenia na l. mnogą", 256);

  // This combo and the boxes below stay hidden but must exist: FillFromGlobals puts parameter
  // values into them and ReadControls takes them back.
  CB_jezyk_tlum = Combo(this, 0, kTranslationLanguageItems, 7);
  CB_jezyk_tlum->hide();
  CB_Duze_litery = Check(this, "", 0);
  CB_Duze_litery->hide();
  L_Tryb_nauki2 = Caption(this, "Udostępnij tryb nauki 2", 280);
  L_Tryb_nauki2->hide();
  CB_Tryb_nauki2 = Check(this, "", 280);
  CB_Tryb_nauki2->hide();

  CB_Jezyk->setCurrentIndex(0);
  CB_jezyk_tlum->setCurrentIndex(0);

  B_OK = AddButton(2, 225, 300, [this] { B_OKClick(); });
  B_Zamknij = AddButton(18, 514, 4, [this] { B_ZamknijClick(); });
  CenterOnScreen();
}

void TForm32::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\baza_par.bmp");
    // Undoes the lock from an earlier opening; FillFromGlobals locks the field again if a base is
    // open.
    E_Id_czesci->setEnabled(true);
    CB_Charset->setCurrentIndex(0);
    if (!Paths.BaseCode.empty()) {
      FillFromGlobals();
    } else {
      PrepareNewBaseParameters();  // the controls keep what they hold
    }
    // A base that came with the installation keeps its name, author,
    // languages and character set; a base of the user's own has no
    // recordings medium.
    const bool own = BaseParams.UserCreatedBase;
    // The casts give the braced list a single element type, which the loop cannot deduce from
    // different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(E_Cd), static_cast<QWidget*>(L_Cd),
                       static_cast<QWidget*>(CB_Dodawaj_CD_Drv)})
      w->setVisible(!own);
    // Without the recordings rows the plural box moves up into their place.
    CB_L_mnoga->move(CB_L_mnoga->x(), own ? 204 : 256);
    for (QWidget* w : {static_cast<QWidget*>(E_Nazwa), static_cast<QWidget*>(E_Autor),
                       static_cast<QWidget*>(CB_Jezyk), static_cast<QWidget*>(CB_jezyk_tlum),
                       static_cast<QWidget*>(CB_Charset)})
      w->setEnabled(own);
    CB_Tryb_nauki2->hide();
    L_Tryb_nauki2->hide();
    (E_Id_czesci->isEnabled() ? E_Id_czesci : E_Nazwa)->setFocus();
  }
  ZForm::showEvent(event);
}

// The code is locked here, so an existing base keeps the one it was opened with. Languages are
// numbered from 1 and combo items from 0, hence the subtraction; the character set is already an
// index.
void TForm32::FillFromGlobals() {
  const TBaseParameterInput values = BaseParameterInputOfGlobals();
  SetTextWithLimit(E_Id_czesci, FromPolish(values.Code), kBaseCodeEditLength);
  E_Id_czesci->setEnabled(false);
  SetTextWithLimit(E_Nazwa, FromPolish(values.Name), kBaseNameEditLength);
  SetTextWithLimit(E_Autor, FromPolish(values.Author), kBaseAuthorEditLength);
  E_Cd->setText(FromPolish(values.RecordingsCdDir));
  CB_Dodawaj_CD_Drv->setChecked(values.AddCdDriveLetter);
  SelectIndex(CB_Jezyk, values.CourseLanguage - 1);
  SelectIndex(CB_jezyk_tlum, values.TranslationLanguage - 1);
  SelectIndex(CB_Charset, values.CharsetIndex);
  CB_L_mnoga->setChecked(values.PluralExercises);
  CB_Duze_litery->setChecked(values.CaseSensitive);
  CB_Tryb_nauki2->setChecked(values.SentenceModeEnabled);
}

// Starts from the globals and overwrites what the controls can tell. On false the input may be
// partly filled and must not be used.
bool TForm32::ReadControls(TBaseParameterInput& input) const {
  // Values a combo cannot show go through unchanged.
  input = BaseParameterInputOfGlobals();
  // A character the code page lacks in the code becomes "?", which the code
  // check refuses with its own message.
  input.Code = ToPolish(E_Id_czesci->text());
  // Evaluation stops at the first field that cannot be encoded, so the user gets one message even
  // if several are wrong.
  if (!TypedBytes(E_Nazwa, input.Name) || !TypedBytes(E_Autor, input.Author) ||
      !TypedBytes(E_Cd, input.RecordingsCdDir))
    return false;
  input.AddCdDriveLetter = CB_Dodawaj_CD_Drv->isChecked();
  // Item 0 stands for language 1. A blank combo reports -1 and leaves the value taken from the
  // globals.
  if (CB_Jezyk->currentIndex() >= 0) input.CourseLanguage = CB_Jezyk->currentIndex() + 1;
  if (CB_jezyk_tlum->currentIndex() >= 0) input.TranslationLanguage = CB_jezyk_tlum->currentIndex() + 1;
  if (CB_Charset->currentIndex() >= 0) input.CharsetIndex = CB_Charset->currentIndex();
  input.PluralExercises = CB_L_mnoga->isChecked();
  input.CaseSensitive = CB_Duze_litery->isChecked();
  input.SentenceModeEnabled = CB_Tryb_nauki2->isChecked();
  return true;
}

// Closes the window only after a successful save. Each refusal returns early with the typed values
// untouched, so the user can correct them and press OK again.
void TForm32::B_OKClick() {
  TBaseParameterInput input;
  if (!ReadControls(input)) return;
  const TBaseParametersOutcome outcome = ConfirmBaseParameters(input);
  switch (outcome.Result) {
    case BaseParametersResult::Refused:
      ShowMessageWindow(FromPolish(BaseCheckMessage(outcome.Check)));
      return;
    case BaseParametersResult::NoDirectory:
      ShowWarningBox(FromPolish(kCannotMakeBaseDirectoryMessage));
      return;
    case BaseParametersResult::NotSaved:
      return;  // the user was told why; the window stays open
    case BaseParametersResult::Saved:
      break;
  }
  if (!Paths.BaseCode.empty()) E_Id_czesci->setEnabled(false);
  close();
}

// Leaves without reading the controls, so nothing typed is passed on.
void TForm32::B_ZamknijClick() { close(); }

}  // namespace zv
