/*
 * Builds a three-tab window once and refills it from UserSettings each time the program shows it.
 * SettingsFormOf turns the settings into form_, showEvent copies that into the widgets, and on OK
 * FormValues gathers the widgets back into a form that StoreSettings checks before
 * SaveUserSettings writes. Ticks of the available exercises go into form_ as they are made,
 * because one list serves three kinds of material in turn. Repetition modes bypass form_ and
 * change UserSettings directly. While filling_ is set, list changes made by the code are not taken
 * for the user's.
 */
#include "management/ui/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_settings.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "management/ui/import_window.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm12* Form12 = nullptr;

namespace {

// The panels lie under the tabs; the tab labels lie over their names in the
// background picture.
const QRect kPanelPlace(10, 78, 480, 302);
const int kTabX[3] = {20, 140, 260};
constexpr int kTabY = 46, kTabWidth = 110, kTabHeight = 26;

QLabel* Heading(QWidget* panel, const QRect& where, const char* utf8) {
  QLabel* label = MakeLabel(panel, where, 13, true);
  label->setText(QString::fromUtf8(utf8));
  return label;
}

QComboBox* Combo(QWidget* panel, const QRect& where) {
  auto* box = new QComboBox(panel);
  box->setGeometry(where);
  box->setFont(PixelFont(13));
  return box;
}

QListWidget* List(QWidget* panel, const QRect& where) {
  auto* list = new QListWidget(panel);
  list->setGeometry(where);
  list->setFont(PixelFont(13));
  return list;
}

// A check box of 16 pixels with its label beside it; a click on the label
// toggles the box.
TMLabel* CheckWithLabel(QWidget* panel, QCheckBox*& box, int x, int y, int width, const char* utf8) {
  box = new QCheckBox(panel);
  box->setGeometry(x, y, 16, 16);
  // The label starts 6 pixels after the 16-pixel box and, being 20 high, sits 2 pixels higher so
  // that their middles agree: a box at (272, 194) gets its label at (294, 192).
  TMLabel* label = MakeLink(panel, QString::fromUtf8(utf8), QRect(x + 22, y - 2, width, 20), 13, false, kTextColour);
  // The handler outlives this call, so it captures a copy of the pointer and not the reference
  // parameter.
  QCheckBox* b = box;
  label->OnClick = [b] { b->toggle(); };
  return label;
}

TMLabel* Action(QWidget* panel, const QRect& where, const char* utf8) {
  return MakeLink(panel, QString::fromUtf8(utf8), where, 13, true);
}

}  // namespace

// Creates and connects the widgets only; their values come in showEvent, so a window that is
// opened again shows the current settings.
TForm12::TForm12(QWidget* parent) : ZForm(parent) {
  SetClientSize(500, 430);
  setWindowTitle(QStringLiteral("Ustawienia"));

  L_cw = MakeLink(this, QString(), QRect(kTabX[0], kTabY, kTabWidth, kTabHeight), 13, true);
  l_powt = MakeLink(this, QString(), QRect(kTabX[1], kTabY, kTabWidth, kTabHeight), 13, true);
  L_inne = MakeLink(this, QString(), QRect(kTabX[2], kTabY, kTabWidth, kTabHeight), 13, true);
  L_cw->OnClick = [this] { ChooseTab(1); };
  l_powt->OnClick = [this] { ChooseTab(2); };
  L_inne->OnClick = [this] { ChooseTab(3); };
  Shape1 = new QFrame(this);
  Shape1->setStyleSheet(QStringLiteral("border: 2px solid #d01010; background: transparent;"));
  // ChooseTab raises the frame above the tab labels; without this attribute it would catch the
  // clicks meant for the chosen label.
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

  for (QWidget** panel : {&Panel1, &Panel2, &Panel3}) {
    *panel = new QWidget(this);
    (*panel)->setGeometry(kPanelPlace);
  }

  // New material.
  Heading(Panel1, QRect(6, 4, 466, 18), "Ćwiczenia w trybie nauki (nowego materiału):");
  CB_Rodzaj_Cw = Combo(Panel1, QRect(6, 26, 200, 24));
  CB_Rodzaj_Cw->addItems({QString::fromUtf8("słówka"), QString::fromUtf8("zdania"), QString::fromUtf8("tryb QA")});
  // activated is sent only for a choice by the user, so setCurrentIndex in showEvent does not
  // reach the handler and the list has to be filled there explicitly.
  connect(CB_Rodzaj_Cw, &QComboBox::activated, this, [this] { CB_Rodzaj_CwClick(); });
  LB_Cw_dostepne = List(Panel1, QRect(6, 56, 250, 200));
  // itemChanged is sent for changes made by the code too, hence the test of filling_.
  connect(LB_Cw_dostepne, &QListWidget::itemChanged, this, [this] {
    if (!filling_) TakeAvailableChecks();
  });
  Label5 = Heading(Panel1, QRect(272, 30, 200, 18), "Przerwy bonusowe:");
  LB1 = List(Panel1, QRect(272, 56, 200, 130));
  CheckWithLabel(Panel1, CB_Bonus_koniec, 272, 194, 180, "tylko na końcu ćwiczenia");
  L_Czy_Zdania = CheckWithLabel(Panel1, CB_Czy_zdania, 6, 268, 300, "Proponuj ćwiczenia \"na zdaniach\" ");

  // Repetitions.
  Heading(Panel2, QRect(6, 4, 460, 18), "Ćwiczenie wyznaczające powtórkę i weryfikujące znajomość:");
  MakeLabel(Panel2, QRect(16, 30, 80, 18), 13)->setText(QString::fromUtf8("- słówka:"));
  // The form carries only the item number, here 0 for exercise type 6 and 1 for type 16, so
  // changing the order of the items would change the meaning of a stored choice.
  CB_Cw_Wyznacz = Combo(Panel2, QRect(96, 26, 260, 24));
  CB_Cw_Wyznacz->addItems({FromPolish(ExerciseTypeName(6)), FromPolish(ExerciseTypeName(16))});
  MakeLabel(Panel2, QRect(16, 58, 80, 18), 13)->setText(QString::fromUtf8("- zdania:"));
  CB_Cw_Wyznacz_Zd = Combo(Panel2, QRect(96, 54, 260, 24));
  CB_Cw_Wyznacz_Zd->addItems({FromPolish(ExerciseTypeName(12)), FromPolish(ExerciseTypeName(18))});
  Heading(Panel2, QRect(6, 90, 300, 18), "Współczynnik częstotliwości powtórek:");
  CB_Czestosc_powtorek = Combo(Panel2, QRect(296, 86, 60, 24));
  for (int n = 1; n <= kFactorItems; ++n) CB_Czestosc_powtorek->addItem(QString::number(n));
  Heading(Panel2, QRect(6, 118, 300, 18), "Ćwiczenia w trybie Powtórek:");
  CB_Typ = List(Panel2, QRect(6, 138, 466, 96));
  connect(CB_Typ, &QListWidget::itemClicked, this, [this] { CB_TypClick(); });
  L_zmien = MakeLabel(Panel2, QRect(6, 244, 70, 18), 13);
  L_zmien->setText(QString::fromUtf8("zmień na:"));
  CB_Cw = Combo(Panel2, QRect(76, 240, 280, 24));
  // Modes are added from 0 upwards, so the item index is the mode number itself; CB_CwClick stores
  // it without conversion.
  for (int mode = 0; mode < kRepetitionModes; ++mode) CB_Cw->addItem(FromPolish(RepetitionModeName(mode)));
  connect(CB_Cw, &QComboBox::activated, this, [this] { CB_CwClick(); });
  K_Kasuj_pow = Action(Panel2, QRect(6, 274, 220, 22), "Skasuj wszystkie powtórki");
  K_Kasuj_pow->OnClick = [this] { K_Kasuj_powClick(); };
  K_import = Action(Panel2, QRect(246, 274, 226, 22), "Import z wersji 4.0");
  // Keeps the vertical alignment of the neighbouring link and replaces only the horizontal one, so
  // the text ends at the panel's right margin, 246 + 226 = 472.
  K_import->setAlignment((K_Kasuj_pow->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight);
  K_import->OnClick = [this] { K_importClick(); };

  // Other.
  MakeLabel(Panel3, QRect(6, 2, 380, 36), 13, true)
      ->setText(QString::fromUtf8("Jednostka pojawia się w zakładce 'materiał opanowany', gdy interwał większy jest niż:"));
  E_P_Powt_inter_umiesz = new QLineEdit(Panel3);
  E_P_Powt_inter_umiesz->setGeometry(400, 8, 60, 22);
  E_P_Powt_inter_umiesz->setMaxLength(12);
  Label6 = CheckWithLabel(Panel3, CB_Czy_statystyka, 6, 46, 400, "Pokaż statystykę po każdym ćwiczeniu");
  Label19 = CheckWithLabel(Panel3, CB_Info_po_cwicz, 6, 68, 400, "Pokaż podsumowanie ćwiczeń (listę słówek)");
  Heading(Panel3, QRect(6, 96, 390, 18), "Ćwiczenia: przycisk 'Już umiem!' zmienia interwał na:");
  E_P_Powt_juz_Umiem = new QLineEdit(Panel3);
  E_P_Powt_juz_Umiem->setGeometry(400, 94, 60, 22);
  E_P_Powt_juz_Umiem->setMaxLength(12);
  Heading(Panel3, QRect(6, 126, 300, 18), "Kopie Powtórek:");
  ListBox1 = List(Panel3, QRect(6, 146, 300, 100));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  K_import_kopia1 = Action(Panel3, QRect(318, 146, 156, 40), "Wczytaj powtórki z kopii");
  K_import_kopia1->setWordWrap(true);
  K_import_kopia1->OnClick = [this] { K_import_kopia1Click(); };
  k_baza_param = Action(Panel3, QRect(318, 206, 156, 22), "Parametry bazy");
  k_baza_param->OnClick = [this] { k_baza_paramClick(); };
  L_Kat_usera = MakeLabel(Panel3, QRect(6, 256, 466, 40), 12);

  // These two hidden controls carry their settings from showEvent to FormValues unchanged. The
  // three items are needed for the indexes 0 to 2 to pass through.
  CB_Tryb_Nauki = new QComboBox(this);
  CB_Tryb_Nauki->addItems({QStringLiteral("1 dobra odp."), QStringLiteral("2 dobre odp."), QStringLiteral("4 dobre odp.")});
  CB_Tryb_Nauki->hide();
  CB_Intens_1 = new QCheckBox(this);
  CB_Intens_1->hide();

  B_Ok = AddButton(2, 396, 392, [this] { K_OKClick(); });
  B_Zamknij = AddButton(18, 474, 4, [this] { close(); });
  // Comes after the widgets are made, since it shows and hides the panels and places the frame by
  // a tab label.
  ChooseTab(1);
  CenterOnScreen();
}

void TForm12::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored. Reloading then would throw away edits not yet confirmed.
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\ustawienia.bmp");
    ChosenBackupFile.clear();
    const TUserSettings& s = UserSettings;
    form_ = SettingsFormOf(s, BonusSlots);
    CB_Tryb_Nauki->setCurrentIndex(form_.RequiredAnswersIndex);
    CB_Cw_Wyznacz->setCurrentIndex(form_.WordDecidingItem);
    CB_Cw_Wyznacz_Zd->setCurrentIndex(form_.SentenceDecidingItem);
    CB_Czy_statystyka->setChecked(form_.ShowStatsAfterExercise);
    CB_Czy_zdania->setChecked(form_.ProposeSentenceExercises);
    CB_Intens_1->setChecked(form_.RepetitionIntensityOne);
    CB_Bonus_koniec->setChecked(form_.BonusAtEndOnly);
    CB_Info_po_cwicz->setChecked(form_.ShowPracticeSummary);
    CB_Czy_zdania->setVisible(BaseParams.SentenceModeEnabled);
    L_Czy_Zdania->setVisible(BaseParams.SentenceModeEnabled);
    E_P_Powt_inter_umiesz->setText(QString::fromStdString(form_.MasteredText));
    E_P_Powt_juz_Umiem->setText(QString::fromStdString(form_.KnownText));
    L_Kat_usera->setText(QString::fromUtf8("Katalog użytkownika: ") + QString::fromUtf8(DisplayPath(Paths.UserDir).c_str()));
    // Tested at each opening, so the function may be set after the window has been constructed.
    k_baza_param->setVisible(static_cast<bool>(OpenBaseParameters));
    // The selection must go before FillExerciseModeList runs: that method restores the current row
    // and would show the mode box again for it.
    CB_Typ->setCurrentRow(-1);
    CB_Typ->clearSelection();

    filling_ = true;
    LB1->clear();
    for (const TBonusItem& item : form_.Bonus) {
      auto* row = new QListWidgetItem(FromPolish(item.text), LB1);
      row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      row->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;

    CB_Czestosc_powtorek->setCurrentIndex(form_.ShownFactorItem);
    CB_Cw->hide();
    L_zmien->hide();
    // FillAvailableTypes reads the kind of material from this box, so it is reset first.
    CB_Rodzaj_Cw->setCurrentIndex(0);
    FillAvailableTypes();
    FillExerciseModeList();
    // Returns to the tab used last; if that is the third, the list of copies is read afresh.
    ChooseTab(tab_);
  }
  ZForm::showEvent(event);
}

void TForm12::ChooseTab(int tab) {
  tab_ = tab;
  Panel1->setVisible(tab == 1);
  Panel2->setVisible(tab == 2);
  Panel3->setVisible(tab == 3);
  const TMLabel* label = tab == 1 ? L_cw : tab == 2 ? l_powt : L_inne;
  // The frame reaches one pixel beyond the label on each side: for tab 2, at (140, 46) and 110 by
  // 26, it becomes (139, 45) and 112 by 28.
  Shape1->setGeometry(label->x() - 1, label->y() - 1, label->width() + 2, label->height() + 2);
  Shape1->raise();
  if (tab == 2) {
    CB_Cw->hide();
    L_zmien->hide();
  }
  if (tab == 3) ReadBackupList();
}

// Shows the ticks from form_ and not from UserSettings, so unconfirmed changes survive switching
// between kinds. The box counts from 0 and the availability rows from 1: the second item, index 1,
// reads row 2.
void TForm12::FillAvailableTypes() {
  const int row = CB_Rodzaj_Cw->currentIndex() + 1;
  availableItems_ = AvailabilityItems(row, BaseParams.CourseLanguage);
  // Setting flags and ticks sends itemChanged; unguarded, TakeAvailableChecks would run on a
  // half-filled list and put incomplete ticks into form_.
  filling_ = true;
  LB_Cw_dostepne->clear();
  for (const TAvailabilityItem& item : availableItems_) {
    auto* line = new QListWidgetItem(FromPolish(item.text), LB_Cw_dostepne);
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const bool on = form_.Availability[static_cast<size_t>(row)][static_cast<size_t>(item.type)];
    line->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void TForm12::CB_Rodzaj_CwClick() { FillAvailableTypes(); }

// Rereads the whole list after any tick. Ticks are matched to availableItems_ by position, so both
// must come from the same filling. Only form_ changes, and closing without OK drops it at the next
// opening.
void TForm12::TakeAvailableChecks() {
  std::vector<bool> checked;
  for (int i = 0; i < LB_Cw_dostepne->count(); ++i)
    checked.push_back(LB_Cw_dostepne->item(i)->checkState() == Qt::Checked);
  SetAvailabilityFromItems(form_, CB_Rodzaj_Cw->currentIndex() + 1, availableItems_, checked);
}

// The lines are built from UserSettings, so a changed mode needs them rebuilt. Clearing the list
// loses the current row, which is therefore kept and set again; -1 means none, and the mode box is
// then left as it is.
void TForm12::FillExerciseModeList() {
  const int kept = CB_Typ->currentRow();
  CB_Typ->clear();
  for (const std::string& line : ExerciseModeLines(UserSettings)) CB_Typ->addItem(FromPolish(line));
  CB_Typ->setCurrentRow(kept);
  if (kept >= 0) {
    // List rows count from 0 and the modes here from 1: row 2 uses RepetitionExerciseMode[3].
    CB_Cw->setCurrentIndex(UserSettings.RepetitionExerciseMode[static_cast<size_t>(kept + 1)]);
    CB_Cw->show();
    L_zmien->show();
  }
}

void TForm12::CB_TypClick() {
  const int row = CB_Typ->currentRow();
  if (row < 0) return;
  CB_Cw->setCurrentIndex(UserSettings.RepetitionExerciseMode[static_cast<size_t>(row + 1)]);
  CB_Cw->show();
  L_zmien->show();
}

void TForm12::CB_CwClick() {
  const int row = CB_Typ->currentRow();
  const int mode = CB_Cw->currentIndex();
  if (row < 0 || mode < 0) return;
  // Written straight to the settings in memory, so closing without OK does not undo it; this
  // handler itself saves no file.
  UserSettings.RepetitionExerciseMode[static_cast<size_t>(row + 1)] = mode;
  FillExerciseModeList();
}

TSettingsForm TForm12::FormValues() const {
  // Starts from form_ because the availability of the kinds not on display exists only there.
  // form_ itself stays untouched, so OK can be tried again after a refusal.
  TSettingsForm f = form_;
  f.RequiredAnswersIndex = CB_Tryb_Nauki->currentIndex();
  f.WordDecidingItem = CB_Cw_Wyznacz->currentIndex();
  f.SentenceDecidingItem = CB_Cw_Wyznacz_Zd->currentIndex();
  f.ShowStatsAfterExercise = CB_Czy_statystyka->isChecked();
  f.ProposeSentenceExercises = CB_Czy_zdania->isChecked();
  f.RepetitionIntensityOne = CB_Intens_1->isChecked();
  f.BonusAtEndOnly = CB_Bonus_koniec->isChecked();
  f.ShowPracticeSummary = CB_Info_po_cwicz->isChecked();
  f.MasteredText = E_P_Powt_inter_umiesz->text().toStdString();
  f.KnownText = E_P_Powt_juz_Umiem->text().toStdString();
  // Bounded by both the form's items and the list's rows, as the two are paired by position.
  for (size_t i = 0; i < f.Bonus.size() && static_cast<int>(i) < LB1->count(); ++i)
    f.Bonus[i].checked = LB1->item(static_cast<int>(i))->checkState() == Qt::Checked;
  f.ChosenFactorItem = CB_Czestosc_powtorek->currentIndex();
  return f;
}

void TForm12::K_OKClick() {
  const SettingsVerdict verdict = StoreSettings(FormValues(), UserSettings);
  // On a refusal the window stays open with the entries as typed, and nothing is saved to the
  // file.
  if (verdict != SettingsVerdict::Stored) {
    ShowMessageWindow(QString::fromUtf8(SettingsVerdictMessage(verdict).c_str()));
    return;
  }
  SaveUserSettings();
  close();
}

// Forgets the chosen copy and hides the restore link, since a row chosen earlier may no longer
// stand for the same file. Row i of the list is backups_[i], which ListBox1Click relies on.
void TForm12::ReadBackupList() {
  ListBox1->clear();
  ChosenBackupFile.clear();
  K_import_kopia1->hide();
  backups_ = BackupItems();
  for (const TBackupItem& item : backups_) ListBox1->addItem(FromPolish(item.text));
}

void TForm12::ListBox1Click() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(backups_.size())) return;
  ChosenBackupFile = backups_[static_cast<size_t>(row)].file;
  K_import_kopia1->show();
}

void TForm12::K_import_kopia1Click() {
  if (ChosenBackupFile.empty()) return;
  if (!AskYesNo(QString::fromUtf8(kRestoreCopyQuestion))) return;
  RestoreRepetitionCopy(ChosenBackupFile);
  ReadBackupList();  // the main file's line has a new date and count
}

void TForm12::K_Kasuj_powClick() {
  // Either answer leads to the call, which receives it as its argument; there is no early return
  // on a no as in K_import_kopia1Click.
  ClearRepetitionsAndSave(AskYesNo(QString::fromUtf8(kClearAllQuestion)));
}

void TForm12::K_importClick() {
  if (Form3) Form3->ShowModal();
}

void TForm12::k_baza_paramClick() {
  // Calling an empty std::function throws, so it is tested here as well as when the link is shown.
  if (OpenBaseParameters) OpenBaseParameters();
}

bool TForm12::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // Enter confirms the whole window, even from a text field. It counts as handled also when the OK
  // button is hidden, but then stores nothing.
  if (IsEnterKey(event)) {
    if (!B_Ok->isHidden()) K_OKClick();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow(kSettingsHelpPage);
    return true;
  }
  return false;
}

}  // namespace zv
