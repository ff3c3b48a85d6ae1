/*
 * Runs the learning screen, which leads to practice in two ways: repetitions due today, and new
 * entries drawn from a chosen group. Both fill the shared exercise list and hand it to Form8, so
 * starting one replaces what the other prepared. For new material the group choice builds
 * material_, PrepareCandidates turns it into drawPool_ by mode and filter, and
 * DrawWordsForLearning picks from that pool. UserSettings holds the mode and filter in force, and
 * the combo boxes are set from it. Combos are filled and selected silently, so the code calls
 * their handlers itself where the effect is needed.
 */
#include "lessons/ui/learning_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "platform/dates.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"

namespace zv {

TForm11* Form11 = nullptr;

namespace {

// The strips of the draw button: "choose words" in the basic mode, plain
// "choose" in the filter and sentence modes.
constexpr int kStripChooseWords = 28;
constexpr int kStripChoose = 1;

void SetItems(QComboBox* combo, const QStringList& items) {
  // Refilling moves the current index, which would run the combo's handler. For CB_Ile_nauka that
  // would overwrite the saved LearnCountIndex before it could be selected again.
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(items);
}

// An index outside the list falls back to the first item: with two modes listed, index 2 selects
// 0. No handler runs, so a caller that wants the effect must ask for it.
void Select(QComboBox* combo, int index) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

}  // namespace

TForm11::TForm11(QWidget* parent) : ZForm(parent) {
  setWindowTitle(QStringLiteral("Nauka"));
  SetClientSize(800, 600);

  // The repetition panel.
  Panel_P = new QWidget(this);
  Panel_P->setGeometry(40, 110, 340, 420);
  Panel_P->setAttribute(Qt::WA_TranslucentBackground);
  Label1 = MakeLabel(Panel_P, QRect(10, 10, 320, 22), 14, true);
  L_Ile = MakeLabel(Panel_P, QRect(10, 44, 320, 22), 14);
  L_Ile_teraz = MakeLabel(Panel_P, QRect(10, 86, 150, 24), 13);
  L_Ile_teraz->setText(QString::fromUtf8("Powtórz teraz:"));
  CB_Ile_teraz = AddCombo(QRect(160, 84, 90, 26), Panel_P);
  B_OK = AddButton(Panel_P, 7, 10, 136, [this] { B_OKClick(); });
  K_statystyka = AddButton(Panel_P, 31, 10, 370, [this] { K_StatystykauClick(); });

  // The new-material area.
  L_dzial = MakeLabel(this, QRect(430, 110, 340, 22), 14, true);
  CB_Gr_Tem = AddCombo(QRect(430, 136, 340, 26), this);
  connect(CB_Gr_Tem, &QComboBox::currentIndexChanged, this, [this] { CB_Gr_TemClick(); });
  L_Nauka = MakeLabel(this, QRect(430, 176, 340, 84), 13);
  L_Tryb_nauki = MakeLabel(this, QRect(430, 264, 340, 48), 13, true);
  K_Losuj = AddButton(kStripChooseWords, 430, 322, [this] { K_LosujClick(); });
  K_Losuj_z = AddButton(29, 590, 322, [this] { K_losuj_ZClick(); });
  K_Nauka = AddButton(24, 430, 362, [this] { K_NaukaClick(); });
  K_losuj_nowe = AddButton(27, 590, 362, [this] { K_losuj_noweClick(); });
  K_ustaw = AddButton(23, 430, 420, [this] { K_ustawClick(); });
  k_wylacz_filtr = AddButton(30, 590, 420, [this] { k_wylacz_filtrClick(); });
  B_Zamknij = AddButton(18, 774, 4, [this] { K_AnulujClick(); });

  // The settings panel, over the window.
  Panel1 = new QFrame(this);
  Panel1->setGeometry(85, 130, 630, 330);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setStyleSheet(QStringLiteral(
      "QFrame#Panel1 { background: #eef4f6; border: 1px solid #0c455c; }"));
  MakeLabel(Panel1, QRect(20, 16, 400, 24), 16, true)->setText(QString::fromUtf8("Ustawienia nauki"));
  MakeLabel(Panel1, QRect(20, 56, 170, 24), 13)->setText(QString::fromUtf8("Tryb nauki:"));
  CB_tryb_nauki = AddCombo(QRect(200, 54, 260, 26), Panel1);
  connect(CB_tryb_nauki, &QComboBox::currentIndexChanged, this, [this] { CB_tryb_naukiClick(); });
  MakeLabel(Panel1, QRect(20, 92, 170, 24), 13)->setText(QString::fromUtf8("Liczba jednostek:"));
  CB_Ile_nauka = AddCombo(QRect(200, 90, 90, 26), Panel1);
  connect(CB_Ile_nauka, &QComboBox::currentIndexChanged, this,
          [this](int index) { UserSettings.LearnCountIndex = index; });
  L_filtr = MakeLabel(Panel1, QRect(20, 136, 400, 24), 13);
  L_filtr->setText(QString::fromUtf8("Filtr (poziom, rodzaj, jednostki):"));
  CB_Poziom = AddCombo(QRect(20, 166, 120, 26), Panel1);
  CB_Rodzaj = AddCombo(QRect(150, 166, 160, 26), Panel1);
  CB_Jakie_Cw = AddCombo(QRect(320, 166, 140, 26), Panel1);
  // The position of an item is the filter value itself, saved in UserSettings and passed on in
  // TLearnFilter, with 0 for no restriction. Reordering the items would change the meaning of
  // saved settings.
  SetItems(CB_Poziom, {QString::fromUtf8("dowolny"), "1", "2", "3", "4"});
  SetItems(CB_Rodzaj, {QString::fromUtf8("dowolny"), QString::fromUtf8("rzeczownik"),
                       QString::fromUtf8("przymiotnik"), QString::fromUtf8("czasownik"),
                       QString::fromUtf8("inne"), QString::fromUtf8("zdania"),
                       QString::fromUtf8("przysłówek")});
  SetItems(CB_Jakie_Cw, {QString::fromUtf8("dowolny"), QString::fromUtf8("słówko"),
                         QString::fromUtf8("zdanie"), QString::fromUtf8("tryb QA")});
  for (QComboBox* filter : {CB_Poziom, CB_Rodzaj, CB_Jakie_Cw})
    connect(filter, &QComboBox::currentIndexChanged, this, [this] { CountFilterCandidates(false); });
  L_ile_filtr = MakeLabel(Panel1, QRect(20, 202, 440, 24), 13);
  k_Zatwierdz = AddButton(Panel1, 2, 20, 280, [this] { k_ZatwierdzClick(); });
  K_zamknij_ustaw = AddButton(Panel1, 18, 600, 6, [this] { K_zamknij_ustawClick(); });
  Panel1->hide();

  // These buttons belong to the state after a draw; Draw brings up the first two.
  K_Nauka->hide();
  K_losuj_nowe->hide();
  k_wylacz_filtr->hide();
  CenterOnScreen();
}

QComboBox* TForm11::AddCombo(const QRect& where, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setGeometry(where);
  combo->setFont(PixelFont(13));
  // Without focus on the combos the keyboard stays with the window.
  combo->setFocusPolicy(Qt::NoFocus);
  return combo;
}

TLearnFilter TForm11::FilterOfCombos() const {
  // An empty combo reports -1, which is taken as 0, no restriction.
  return {std::max(0, CB_Poziom->currentIndex()), std::max(0, CB_Rodzaj->currentIndex()),
          std::max(0, CB_Jakie_Cw->currentIndex())};
}

void TForm11::CountDueRepetitions() {
  // Read before the refill, so that the user's earlier choice can be carried over to the new list.
  const int previous = CB_Ile_teraz->currentIndex();
  const DayNumber today = Today();
  Label1->setText(FromPolishLines(DueDateText(today)));
  // The qualifier is needed because the method hides the free function of the same name.
  const TDueRepetitions due = zv::CountDueRepetitions(RepetitionRecords, WordBase, today);
  // ExerciseWords is filled from 1, so slot 0 goes to element 1. This overwrites whatever a draw
  // left there.
  for (size_t i = 0; i < due.Slots.size(); ++i) ExerciseWords[i + 1] = due.Slots[i];
  if (!due.Choices.empty()) {
    QStringList items;
    for (const int choice : due.Choices) items << QString::number(choice);
    SetItems(CB_Ile_teraz, items);
    Select(CB_Ile_teraz, DueChoiceIndex(previous, CB_Ile_teraz->count()));
    CB_Ile_teraz->show();
    L_Ile_teraz->show();
  } else {
    CB_Ile_teraz->hide();
    L_Ile_teraz->hide();
  }
  ExerciseCount = due.ExerciseCount;
  B_OK->setVisible(due.Count > 0);
  L_Ile->setText(FromPolishLines(DueCountText(due.Count)));
  // The panel appears once there are repetition records at all, even if none is due today.
  Panel_P->setVisible(RepetitionRecords.RepetitionCount > 0);
}

void TForm11::CB_Gr_TemClick() {
  const int item = CB_Gr_Tem->currentIndex();
  // groupOfItem_ runs parallel to the combo. Item 0, or an index outside the table, gives group 0;
  // item 3 gives groupOfItem_[3].
  CurrentLearnGroup = item >= 1 && item < static_cast<int>(groupOfItem_.size())
                          ? groupOfItem_[static_cast<size_t>(item)]
                          : 0;
  L_dzial->setText(FromPolishLines(GroupLabelText(Groups, CurrentLearnGroup)));
  BuildNewMaterialPools();
  L_dzial->show();
}

// Recounts what the current group offers and sets the draw buttons to suit the mode. It must run
// again whenever the group or the mode changes, because PrepareCandidates works from material_.
void TForm11::BuildNewMaterialPools() {
  L_Tryb_nauki->clear();
  material_ = zv::BuildNewMaterialPools(WordBase, RepetitionRecords, CurrentLearnGroup);
  L_Nauka->setText(FromPolishLines(NewMaterialText(material_, CurrentLearnGroup)));
  L_Nauka->show();
  L_Tryb_nauki->show();
  const int offered = material_.Offered();
  switch (UserSettings.LearnMode) {
    case 1:
      L_Tryb_nauki->setText(QStringLiteral("Tryb: filtr"));
      k_wylacz_filtr->show();
      K_Losuj->SetBitmapNormal(kStripChoose);
      K_Losuj->setVisible(offered > 0);
      K_Losuj_z->hide();
      break;
    case 2:
      k_wylacz_filtr->hide();
      K_Losuj->SetBitmapNormal(kStripChoose);
      K_Losuj->setVisible(offered > 0);
      K_Losuj_z->hide();
      break;
    default:
      k_wylacz_filtr->hide();
      K_Losuj->SetBitmapNormal(kStripChooseWords);
      // In the basic mode words and sentences are drawn by separate buttons, so each one depends
      // on its own count; the other modes have one button for the whole offer.
      K_Losuj->setVisible(material_.Words + material_.Items > 0);
      K_Losuj_z->setVisible(material_.Sentences > 0 && UserSettings.LearnMode == 0);
      break;
  }
}

void TForm11::CountFilterCandidates(bool collect) {
  // The pool is emptied even when just counting, so a preview in the settings panel leaves nothing
  // to draw from until PrepareCandidates runs.
  drawPool_.clear();
  const TFilterCandidates found = zv::CountFilterCandidates(
      WordBase, RepetitionRecords, CurrentLearnGroup, FilterOfCombos(), collect);
  if (collect) drawPool_ = found.Pool;
  L_ile_filtr->setText(FromPolishLines(FilterCountText(found)));
}

void TForm11::PrepareCandidates(bool sentences) {
  drawPool_.clear();
  TUserSettings& s = UserSettings;
  // A mode outside 0 to 2 is put back to the basic one, together with the unit count, before it is
  // used to choose candidates.
  if (s.LearnMode < 0 || s.LearnMode > 2) {
    s.LearnMode = 0;
    s.LearnCountIndex = 0;
  }
  // The filter is taken from the settings and the combos follow it, so changes left unconfirmed in
  // the panel are dropped here.
  Select(CB_tryb_nauki, s.LearnMode);
  Select(CB_Poziom, s.FilterLevel);
  Select(CB_Rodzaj, s.FilterClass);
  Select(CB_Jakie_Cw, s.FilterKind);
  const TLearnFilter filter{s.FilterLevel, s.FilterClass, s.FilterKind};
  TCandidates found = zv::PrepareCandidates(WordBase, RepetitionRecords, CurrentLearnGroup,
                                            material_, s.LearnMode, filter, sentences);
  drawPool_ = std::move(found.DrawPool);
  // The shared flag is overwritten just when the chosen mode has a say in it; otherwise it keeps
  // its value.
  if (found.SetsIncludeSentences) LearnIncludeSentences = found.IncludeSentences;
  if (s.LearnMode == 1) L_ile_filtr->setText(FromPolishLines(found.FilterText));
  L_Tryb_nauki->setText(FromPolishLines(found.StatusText));
  k_wylacz_filtr->setVisible(s.LearnMode == 1);
}

// Turns drawPool_ into the exercise list and the practice table. PrepareCandidates must have
// filled the pool first; an empty draw leaves ExerciseCount at 0 and hides the start button.
void TForm11::DrawWordsForLearning() {
  ResultCode.clear();
  ResultVariant = 0;
  ResultType = 1;
  ExerciseCount = 0;
  const int wanted = LearnCountFromIndex(CB_Ile_nauka->currentIndex());
  const TDrawOutcome drawn =
      DrawFromPool(drawPool_, wanted, UserSettings.LearnMode, WordBase, Random());
  if (drawn.FailedPicks > 0) ShowPlainMessage(QStringLiteral("problem z losowaniem - jest >2000"));
  // The smallest of three limits holds: with 8 entries drawn, 10 wanted and room for more in the
  // list, the count is 8.
  const int count = std::min({static_cast<int>(drawn.Ids.size()), wanted, kMaxExerciseItems});
  // ExerciseIds is filled from 1 and the drawn ids from 0, hence the shift by one.
  for (int i = 1; i <= count; ++i) ExerciseIds[static_cast<size_t>(i)] = drawn.Ids[static_cast<size_t>(i - 1)];
  ExerciseCount = count;
  if (UserSettings.LearnMode == 2) UserSettings.ProposeSentenceExercises = true;
  L_Tryb_nauki->setText(FromPolishLines(DrawnText(count, UserSettings.LearnMode)));
  if (count > 0) {
    K_Nauka->show();
    // The ids have to be resolved before the practice table is built from the exercise list.
    ResolveExercise();
    Form8->Wypeln_Tab_Cw();
  } else {
    K_Nauka->hide();
  }
}

void TForm11::B_OKClick() {
  // An earlier draw is put away first, because the repetitions take over the shared list and its
  // start button would otherwise lead to the wrong practice.
  K_losuj_noweClick();
  // Fills the list again with the due entries, which a draw may have replaced.
  CountDueRepetitions();
  // The count chosen by the user replaces the default one. The combo is hidden when there are no
  // choices, and then the default stands.
  if (!CB_Ile_teraz->isHidden()) ExerciseCount = CB_Ile_teraz->currentText().toInt();
  ExerciseCount = std::clamp(ExerciseCount, 0, kMaxExerciseItems);
  NewMaterialPractice = false;
  Form8->Wypeln_Tab_Cw();
  Form8->ShowModal();
  // The practice may have moved repetitions to other days, so the panel is counted afresh.
  CountDueRepetitions();
}

void TForm11::K_AnulujClick() {
  // Remembered so that showEvent can select the same group next time.
  UserSettings.LastLearnGroupIndex = CB_Gr_Tem->currentIndex();
  close();
  SaveRepetitions();
}

void TForm11::K_StatystykauClick() {
  if (OpenRepetitionStatistics) OpenRepetitionStatistics();
  CountDueRepetitions();
}

// Switches the new-material area from choosing to practising: the group, settings and draw buttons
// go away until K_losuj_noweClick brings them back.
void TForm11::Draw(bool sentences) {
  K_Nauka->show();
  K_losuj_nowe->show();
  K_Losuj->hide();
  K_Losuj_z->hide();
  K_ustaw->hide();
  CB_Gr_Tem->hide();
  PrepareCandidates(sentences);
  // Hidden after PrepareCandidates, which shows this button in the filter mode.
  k_wylacz_filtr->hide();
  DrawWordsForLearning();
}

void TForm11::K_LosujClick() { Draw(false); }

void TForm11::K_losuj_ZClick() { Draw(true); }

void TForm11::K_NaukaClick() {
  // The table was filled at the draw and is not refilled here, so a second click goes on with the
  // work that is left.
  Form8->ShowModal();
  const bool workLeft = PracticeTable.WorkLeft();
  K_Nauka->setVisible(workLeft);
  L_Tryb_nauki->setText(FromPolishLines(PracticeStateText(workLeft, ExerciseCount)));
}

void TForm11::K_losuj_noweClick() {
  K_Nauka->hide();
  K_losuj_nowe->hide();
  K_ustaw->show();
  CB_Gr_Tem->show();
  L_dzial->show();
  // Builds the pools anew, so entries just practised are judged by their present records, and the
  // draw buttons return as the mode requires.
  CB_Gr_TemClick();
}

void TForm11::K_ustawClick() {
  const TUserSettings& s = UserSettings;
  Select(CB_Ile_nauka, s.LearnCountIndex);
  Select(CB_tryb_nauki, s.LearnMode);
  // Kept for k_wylacz_filtrClick, which works out from it the mode to return to when the filter is
  // switched off.
  PreviousLearnMode = s.LearnMode;
  Select(CB_Poziom, s.FilterLevel);
  Select(CB_Rodzaj, s.FilterClass);
  Select(CB_Jakie_Cw, s.FilterKind);
  // Select raises no signal, so the filter controls are brought in line with the mode by hand.
  CB_tryb_naukiClick();
  Panel1->show();
  Panel1->raise();
  K_ustaw->hide();
}

void TForm11::CB_tryb_naukiClick() {
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, L_filtr, L_ile_filtr})
    w->hide();
  // Index 1 is the filter mode; for the others the filter controls stay hidden.
  if (CB_tryb_nauki->currentIndex() != 1) return;
  CountFilterCandidates(false);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Poziom, CB_Rodzaj, CB_Jakie_Cw, L_filtr, L_ile_filtr})
    w->show();
}

void TForm11::k_ZatwierdzClick() {
  TUserSettings& s = UserSettings;
  // The settings are written before PrepareCandidates, which reads the mode and the filter back
  // from them.
  s.LearnCountIndex = std::max(0, CB_Ile_nauka->currentIndex());
  s.LearnMode = std::max(0, CB_tryb_nauki->currentIndex());
  const TLearnFilter filter = FilterOfCombos();
  s.FilterLevel = filter.Level;
  s.FilterClass = filter.Class;
  s.FilterKind = filter.Kind;
  const bool plainChoose = s.LearnMode == 1 || s.LearnMode == 2;
  K_Losuj->SetBitmapNormal(plainChoose ? kStripChoose : kStripChooseWords);
  K_Losuj_z->setVisible(!plainChoose);
  k_wylacz_filtr->setVisible(s.LearnMode == 1);
  PrepareCandidates(false);
  Panel1->hide();
  K_ustaw->show();
}

// Leaves without storing the mode or the filter. A changed number of units stays, since its combo
// stores it at once.
void TForm11::K_zamknij_ustawClick() {
  Panel1->hide();
  K_ustaw->show();
}

void TForm11::k_wylacz_filtrClick() {
  UserSettings.LearnMode = ModeAfterFilterOff(PreviousLearnMode);
  Select(CB_tryb_nauki, UserSettings.LearnMode);
  // Run after the mode has changed, because it chooses the draw buttons by UserSettings.LearnMode.
  BuildNewMaterialPools();
  Panel1->hide();
  k_wylacz_filtr->hide();
  K_ustaw->show();
}

bool TForm11::PreviewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc takes the same way out as the close button, so the group is remembered and the records
    // are saved.
    K_AnulujClick();
    return true;
  }
  if (event->key() == Qt::Key_F1) {
    ShowHelpWindow("jak.html");
    return true;
  }
  return false;
}

void TForm11::showEvent(QShowEvent* event) {
  // A spontaneous show, such as restoring the window, must not reset a draw in progress.
  if (!event->spontaneous()) {
    LoadBackground(Paths.ProgramDir + Paths.SkinDir + "Gfx_s\\menu_nauka.bmp");
    CountDueRepetitions();
    TUserSettings& s = UserSettings;
    QStringList modes{QString::fromUtf8("Podstawowy"), QString::fromUtf8("Filtr")};
    if (BaseParams.SentenceModeEnabled) modes << QString::fromUtf8("Słówka + przykładowe zdania");
    SetItems(CB_tryb_nauki, modes);
    Select(CB_tryb_nauki, s.LearnMode);
    QStringList counts;
    // Nine choices, for indices 0 to 8; the position in the list is the value kept as
    // LearnCountIndex.
    for (int i = 0; i < 9; ++i) counts << QString::number(LearnCountFromIndex(i));
    SetItems(CB_Ile_nauka, counts);
    Select(CB_Ile_nauka, s.LearnCountIndex);
    CB_Ile_nauka->show();
    const TGroupCombo groups = GroupComboItems(Groups);
    QStringList names;
    for (const std::string& name : groups.Items) names << FromPolish(name);
    SetItems(CB_Gr_Tem, names);
    // Has to be set before CB_Gr_TemClick, which looks the chosen group up in it.
    groupOfItem_ = groups.GroupOfItem;
    // The remembered index may lie past the end when the present base has fewer groups; the first
    // item is taken then.
    Select(CB_Gr_Tem, s.LastLearnGroupIndex < CB_Gr_Tem->count() ? s.LastLearnGroupIndex : 0);
    CB_Gr_TemClick();
    Panel1->move(85, Panel1->y());
    Panel1->hide();
    K_Nauka->hide();
    K_losuj_nowe->hide();
    K_ustaw->show();
    CB_Gr_Tem->show();
    L_dzial->show();
  }
  ZForm::showEvent(event);
}

}  // namespace zv
