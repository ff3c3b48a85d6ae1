/*
 * Shows saved exercises or learning progress in a modeless window that is a view over the model
 * chooser_. Clicks, scroll arrows and the list keys change the model first and then call Sync,
 * which places the frames, shows or hides the controls and asks the boxes to repaint. The boxes
 * hold no rows: their paint events come back to the form, which draws what the model holds from
 * its top row down. The global ListMode sets the mode at each showing, after the exercise records
 * have been loaded. Opening a record passes it to the exercise-type window and refreshes the lists
 * once that window closes.
 */
#include "lessons/ui/material_chooser_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <functional>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/transparent_button.h"
#include "lessons/ui/exercise_type_window.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"

namespace zv {

TWyborZdanForm* WyborZdanForm = nullptr;

namespace {

constexpr int kOkStrip = 20;     // ok_wybor
constexpr int kCloseStrip = 18;  // zamknij_rog

// The lists and the panel, in window pixels.
constexpr int kListTop = 90;
// A whole number of rows, so no painted row is cut off at the lower edge.
constexpr int kListHeight = kChooserRowHeight * kChooserVisibleRows;
const QRect kGroupList(40, kListTop, 300, kListHeight);
// From x 40 this reaches 364, which leaves ten pixels before the group arrows at 374.
constexpr int kResultsGroupListWidth = 324;
constexpr int kGroupArrowsLeft = 374;
const QRect kExerciseList(420, 110, 330, kListHeight);
const QRect kStatisticsPanel(420, kListTop, 340, 340);
constexpr int kArrowWidth = 24, kArrowHeight = 20;

// Group list, results mode: the percent, the bar background and its fill.
constexpr int kPercentX = 183;
constexpr int kBarBackX = 220;
// Two pixels inside the background: a 75-pixel fill in a 79-pixel background leaves a border of
// two on either side.
constexpr int kBarX = 222;
// Exercise list: the level picture, the practised mark, the title.
constexpr int kMarkX = 19;
// The pictures are 16 pixels wide: the level picture covers 0 to 15, the mark 19 to 34, and the
// title follows after a small gap.
constexpr int kTitleX = 38;
// Statistics panel: text at x 10, bars at 190 / 192.
constexpr int kStatTextX = 10;
constexpr int kStatBarBackX = 190;
constexpr int kStatBarX = 192;

const char* const kChooserBackground = "gfx_s\\wybor_cw_a.bmp";
const char* const kResultsBackground = "gfx_s\\wybor_cw_2.bmp";

QFont ListFont() { return PixelFont(13); }  // Arial, 10 points

// The picture starts out transparent, so whatever the callback leaves undrawn lets the list behind
// it show through.
QPixmap Drawn(QSize size, const std::function<void(QPainter&)>& draw) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return picture;
}

// The level mark: one to four rising bars.
QPixmap LevelPicture(int level) {
  return Drawn(QSize(16, 16), [level](QPainter& p) {
    // The bars share the bottom edge at y 15, since top and height always add up to it. Level 2
    // gives dark bars 3 and 6 pixels high, then pale ones of 9 and 12.
    for (int i = 0; i < 4; ++i) {
      const QColor colour = i < level ? QColor("#1d6a86") : QColor("#c9d6de");
      p.fillRect(QRect(1 + i * 4, 12 - i * 3, 3, 3 + i * 3), colour);
    }
  });
}

}  // namespace

// ---------------------------------------------------------------- the boxes

TChooserBox::TChooserBox(TWyborZdanForm* form, Kind kind, QWidget* parent)
    : QWidget(parent), form_(form), kind_(kind) {
  // Without tracking, Qt reports moves only while a button is held, and the hand cursor could not
  // follow a hovering mouse.
  setMouseTracking(true);
}

// Sets the font and pen shared by the three painters, which measure and shorten their text with
// this same font.
void TChooserBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(ListFont());
  p.setPen(Qt::black);
  switch (kind_) {
    case Groups: form_->PaintGroups(p); break;
    case Exercises: form_->PaintExercises(p); break;
    case Statistics: form_->PaintStatistics(p); break;
  }
}

// The y passed on is relative to the box, and the model turns it into a row. The statistics panel
// has no rows to pick, so a click there changes nothing in the model.
void TChooserBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int y = static_cast<int>(event->position().y());
  if (kind_ == Groups)
    form_->chooser_.ClickGroupList(y);
  else if (kind_ == Exercises)
    form_->chooser_.ClickExerciseList(y);
  form_->Sync();
}

// Qt sends this event in place of the second press, so the press is replayed to select the row
// under the mouse before it is opened.
void TChooserBox::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (kind_ == Exercises) form_->B_OKClick();
}

void TChooserBox::mouseMoveEvent(QMouseEvent* event) {
  const int y = static_cast<int>(event->position().y());
  // The hand marks rows that can be picked: groups outside results mode, and exercises. Empty
  // space below the last row keeps the arrow.
  bool hand = false;
  if (kind_ == Groups)
    hand = form_->chooser_.Mode() != kChooserResultsMode && form_->chooser_.GroupRowAt(y) > 0;
  else if (kind_ == Exercises)
    hand = form_->chooser_.ExerciseRowAt(y) > 0;
  setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---------------------------------------------------------------- the window

TWyborZdanForm::TWyborZdanForm(QWidget* parent)
    : ZForm(parent),
      chooser_(ExerciseInfoTable, Groups, WordBase, RepetitionRecords, UserSettings.MasteredInterval) {
  SetClientSize(800, 600);
  setWindowTitle(FromPolish(BaseParams.BaseTitle));

  // Siblings stack in the order they are created, so the background picture has to come first to
  // stay beneath the rest.
  img_tlo = new TImage(this);
  img_tlo->setGeometry(0, 0, 800, 600);

  // The frames lie under the lists, whose rows are painted over them.
  Shape2 = MakeOverlay(this, "background: #d5e8f3; border: 1px solid #1d6a86;");
  Shape3 = MakeOverlay(this, "background: #d5e8f3; border: 1px solid #1d6a86;");
  pb_dzialy2 = new TChooserBox(this, TChooserBox::Groups, this);
  pb_dzialy2->setGeometry(kGroupList);
  pb_paczki = new TChooserBox(this, TChooserBox::Exercises, this);
  pb_paczki->setGeometry(kExerciseList);
  pb_stat = new TChooserBox(this, TChooserBox::Statistics, this);
  pb_stat->setGeometry(kStatisticsPanel);
  pb_stat->hide();
  // Created after the boxes, so these two frames lie over the painted rows; their transparent
  // background keeps the text readable.
  shp_focus = MakeOverlay(this, "background: transparent; border: 1px dotted #c0392b;");
  Shape1 = MakeOverlay(this, "background: transparent; border: 1px solid red;");

  lbl_info = MakeLabel(this, QRect(420, 56, 360, 44), 13, true);

  // Builds one scroll arrow. Its click handler owns the scroll function and calls Sync after it,
  // so the list repaints and the arrows appear or vanish as the model now says. Arrows start
  // hidden until the first Sync.
  auto arrow = [this](int x, int y, bool up, std::function<void()> scroll) {
    auto* image = new TFCSImage1(this);
    image->setGeometry(x, y, kArrowWidth, kArrowHeight);
    image->SetPicture(ScrollArrowPicture(up, QColor("#1d6a86")));
    image->SetInitRepeatpause(250);
    image->SetRepeatpause(60);
    image->setCursor(Qt::PointingHandCursor);
    image->OnClick = [this, scroll = std::move(scroll)] {
      scroll();
      Sync();
    };
    image->hide();
    return image;
  };
  L_btn_up = arrow(kGroupArrowsLeft, kListTop, true, [this] { chooser_.GroupScrollUp(); });
  L_btn_dn = arrow(kGroupArrowsLeft, kListTop + kListHeight - kArrowHeight, false,
                   [this] { chooser_.GroupScrollDown(); });
  // QRect::right() is the last column inside the rectangle, here 749, so the arrow stands at 755
  // with five free pixels between.
  btn_up = arrow(kExerciseList.right() + 6, kExerciseList.top(), true, [this] { chooser_.ExerciseScrollUp(); });
  // bottom() is likewise the last row inside, so one is added before taking off the arrow's
  // height; the arrow then ends level with the list.
  btn_dn = arrow(kExerciseList.right() + 6, kExerciseList.bottom() + 1 - kArrowHeight, false,
                 [this] { chooser_.ExerciseScrollDown(); });

  B_OK = AddButton(kOkStrip, 650, 450, [this] { B_OKClick(); });
  B_OK->hide();
  B_Zamknij = AddButton(kCloseStrip, 774, 4, [this] { close(); });
  k_usun = MakeCommand(this, "Usuń ćwiczenie", QRect(420, 452, 150, 26));
  k_usun->hide();
  k_usun->OnClick = [this] { k_usunClick(); };
  btnWyniki_powtorek = MakeCommand(this, "Postępy nauki", QRect(40, 440, 150, 28));
  btnWyniki_powtorek->hide();
  btnWyniki_powtorek->OnClick = [this] { btnWyniki_powtorekClick(); };
  k_wynik_powt_2 = MakeCommand(this, "Opanowane", QRect(210, 440, 150, 28));
  k_wynik_powt_2->hide();
  k_wynik_powt_2->OnClick = [this] { k_wynik_powt_2Click(); };

  // Relies on Poz1 to Poz4 being consecutive in the Picture enum: level 3 goes to Poz1 + 2, which
  // is Poz3.
  for (int level = 1; level <= 4; ++level) pictures_[Poz1 + level - 1] = LevelPicture(level);
  pictures_[RobYes] = Drawn(QSize(16, 16), [](QPainter& p) {
    p.setPen(QPen(QColor("#2e8b57"), 2));
    p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(13, 4)}));
  });
  pictures_[RobNo] = Drawn(QSize(16, 16), [](QPainter& p) {
    p.setPen(QPen(QColor("#9aa5ad"), 1.5));
    p.drawEllipse(QRect(3, 3, 10, 10));
  });
  pictures_[ProgressBack] = Drawn(QSize(79, 14), [](QPainter& p) {
    p.setPen(QColor("#9aa5ad"));
    p.setBrush(Qt::white);
    // A one-pixel outline adds a pixel to each dimension, so 78 by 13 fills the 79 by 14 picture
    // exactly.
    p.drawRect(QRect(0, 0, 78, 13));
  });
  pictures_[Progress] = Drawn(QSize(75, 10), [](QPainter& p) { p.fillRect(QRect(0, 0, 75, 10), QColor("#3c9d5d")); });

  CenterOnScreen();
}

// A window already on screen gets no new show event, so the loading done in showEvent is repeated
// here. A hidden one leaves that work to showEvent.
void TWyborZdanForm::ShowChooser() {
  if (isVisible()) {
    // Shown again from the main window: the other mode takes over.
    LoadExerciseInfo();
    chooser_.Show(ListMode);
    LoadModeBackground();
    Sync();
  }
  ShowModeless();
}

// Goes by ListMode and not by the model's mode, so ListMode must be set before the call. Any value
// other than results mode gets the chooser picture.
void TWyborZdanForm::LoadModeBackground() {
  img_tlo->LoadFromFile(Paths.ProgramDir + Paths.SkinDir +
                        (ListMode == kChooserResultsMode ? kResultsBackground : kChooserBackground));
}

void TWyborZdanForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    setWindowTitle(FromPolish(BaseParams.BaseTitle));
    // Loaded before the model builds its lists, because list rows refer to exercises by their
    // record number in this table.
    LoadExerciseInfo();
    chooser_.Show(ListMode);
    LoadModeBackground();
    Sync();
    // Set last: until then changeEvent ignores activation, so it cannot refresh a model that has
    // not been filled for this showing.
    shown_ = true;
  }
  ZForm::showEvent(event);
}

void TWyborZdanForm::closeEvent(QCloseEvent* event) {
  img_tlo->ClearPicture();  // loaded again at the next showing
  // Cleared ahead of the base class, so activation changes during closing no longer refresh the
  // lists.
  shown_ = false;
  ZForm::closeEvent(event);
}

void TWyborZdanForm::changeEvent(QEvent* event) {
  // Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow() lets
  // only the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && shown_)
    FormActivate();
  ZForm::changeEvent(event);
}

void TWyborZdanForm::FormActivate() {
  chooser_.Activate();
  Sync();
}

void TWyborZdanForm::RefreshExerciseList() {
  chooser_.RefreshExerciseList();
  Sync();
}

// Brings the controls in line with the model. Handlers change chooser_ first and call this
// afterwards; a new handler that leaves the call out would leave the old state on screen.
void TWyborZdanForm::Sync() {
  const bool results = chooser_.Mode() == kChooserResultsMode;
  pb_dzialy2->setGeometry(kGroupList.x(), kGroupList.y(),
                          results ? kResultsGroupListWidth : kGroupList.width(), kListHeight);
  // The frame row counts from 1 at the top of the list, not from the first group: frame row 3 lies
  // two row heights below the list's top.
  Shape2->setGeometry(kGroupList.x(), kGroupList.y() + (chooser_.GroupFrameRow() - 1) * kChooserRowHeight,
                      kGroupList.width(), kChooserRowHeight);
  Shape2->setVisible(chooser_.GroupFrameShown());
  // The exercise frame sits one pixel below its row's top.
  Shape3->setGeometry(kExerciseList.x(),
                      kExerciseList.y() + (chooser_.ExerciseFrameRow() - 1) * kChooserRowHeight + 1,
                      kExerciseList.width(), kChooserRowHeight);
  Shape3->setVisible(chooser_.ExerciseFrameShown());
  // The dotted frame copies the geometry of the selected row's frame, so Shape2 and Shape3 must
  // have been placed by now.
  QWidget* focused = chooser_.FocusTag() == 1 ? Shape2 : Shape3;
  shp_focus->setGeometry(focused->geometry());
  shp_focus->setVisible(chooser_.FocusFrameShown());
  shp_focus->raise();

  pb_paczki->setVisible(chooser_.ExerciseListShown());
  B_OK->setVisible(chooser_.OkShown());
  k_usun->setVisible(chooser_.DeleteShown());
  lbl_info->setText(FromPolish(chooser_.Info()).trimmed());
  lbl_info->show();
  btn_up->setVisible(chooser_.ExerciseUpShown());
  btn_dn->setVisible(chooser_.ExerciseDownShown());
  L_btn_up->setVisible(chooser_.GroupUpShown());
  L_btn_dn->setVisible(chooser_.GroupDownShown());

  pb_stat->setVisible(chooser_.StatisticsShown());
  btnWyniki_powtorek->setVisible(results);
  k_wynik_powt_2->setVisible(results);
  QWidget* view = chooser_.MasteredShown() ? k_wynik_powt_2 : btnWyniki_powtorek;
  // One pixel larger on each side than the button: 40, 440 with 150 by 28 becomes 39, 439 with 152
  // by 30.
  Shape1->setGeometry(view->geometry().adjusted(-1, -1, 1, 1));
  Shape1->setVisible(results);
  Shape1->raise();

  // update() only queues a repaint, so the boxes are drawn after this method has finished with all
  // the controls.
  pb_dzialy2->update();
  pb_paczki->update();
  pb_stat->update();
}

// The width is in pixels and cuts the fill from its left end: 30 shows 30 pixels, 90 is held to
// the picture's 75, and 0 or less leaves the bare background.
void TWyborZdanForm::DrawBar(QPainter& p, QPoint back, QPoint fill, int width) {
  p.drawPixmap(back, pictures_[ProgressBack]);
  if (width > 0)
    p.drawPixmap(fill, pictures_[Progress], QRect(0, 0, std::min(width, pictures_[Progress].width()),
                                                   pictures_[Progress].height()));
}

void TWyborZdanForm::PaintGroups(QPainter& p) {
  const bool results = chooser_.Mode() == kChooserResultsMode;
  const auto& rows = chooser_.GroupRows();
  const int top = chooser_.GroupTopRow();
  // r counts rows from 1 while the vector counts from 0. With a top row of 5 the first pass has r
  // = 6, reads rows[5] and paints at y 0. The smaller bound ends the loop early on a short list.
  for (int r = top + 1; r <= std::min<int>(static_cast<int>(rows.size()), top + kChooserVisibleRows); ++r) {
    const TChooserGroupRow& row = rows[static_cast<size_t>(r - 1)];
    const int y = (r - top - 1) * kChooserRowHeight;
    // In results mode names get 179 pixels, so a long one is shortened with dots before it can run
    // into the percent at 183.
    const int nameWidth = results ? kPercentX - 4 : pb_dzialy2->width();
    const QString name = p.fontMetrics().elidedText(FromPolish(row.Name), Qt::ElideRight, nameWidth);
    p.drawText(QRect(0, y, nameWidth, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (!results) continue;
    p.drawText(QRect(kPercentX, y, kBarBackX - kPercentX, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(row.Percent) + QLatin1Char('%'));
    // The background is 14 pixels high and the fill 10, hence the fill starts two pixels lower.
    DrawBar(p, QPoint(kBarBackX, y + 1), QPoint(kBarX, y + 3), GroupBarWidth(row.Percent));
  }
}

void TWyborZdanForm::PaintExercises(QPainter& p) {
  const auto& rows = chooser_.ExerciseRows();
  const int top = chooser_.ExerciseTopRow();
  for (int r = top + 1; r <= std::min<int>(static_cast<int>(rows.size()), top + kChooserVisibleRows); ++r) {
    // The row holds just a record number and the details are read from the table at paint time, so
    // a change to the table's order needs a rebuilt list too.
    const TExerciseInfo& info = ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(rows[static_cast<size_t>(r - 1)].Record)];
    const int y = (r - top - 1) * kChooserRowHeight;
    // A level outside 1 to 4 gets no picture; without the test the index would run into the other
    // pictures or out of the array.
    if (info.Level >= 1 && info.Level <= 4) p.drawPixmap(0, y + 1, pictures_[Poz1 + info.Level - 1]);
    p.drawPixmap(kMarkX, y + 1, pictures_[info.TimesDone > 0 ? RobYes : RobNo]);
    const int width = pb_paczki->width() - kTitleX;
    const QString title = p.fontMetrics().elidedText(FromPolish(info.Title), Qt::ElideRight, width);
    p.drawText(QRect(kTitleX, y, width, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
  }
}

void TWyborZdanForm::PaintStatistics(QPainter& p) {
  // The lines bring their own y within the panel. Text starts two pixels higher in a 16-pixel box,
  // which centres it roughly on the 14-pixel bar, and its width of 176 stops four pixels short of
  // the bar.
  for (const TStatisticsLine& line : StatisticsLines(chooser_.Statistics())) {
    p.drawText(QRect(kStatTextX, line.Y - 2, kStatBarBackX - kStatTextX - 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
               FromPolish(line.Text));
    DrawBar(p, QPoint(kStatBarBackX, line.Y), QPoint(kStatBarX, line.Y + 2), line.BarWidth);
  }
}

void TWyborZdanForm::B_OKClick() {
  const int record = chooser_.RecordToOpen();
  // Records count from 1 to ExerciseInfoCount; a number outside that range means there is nothing
  // to open.
  if (record < 1 || record > ExerciseInfoTable.ExerciseInfoCount) return;
  // A copy, so the key and the other values hold whatever happens to the table during the calls
  // below.
  const TExerciseInfo info = ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(record)];
  ResultCode = info.Key;
  ResultType = info.Kind;
  ResultVariant = info.Variant;
  // A saved exercise is practised as it was saved, without linked sentences.
  LearnIncludeSentences = false;
  LoadExercise(info.Key);
  ResolveExercise();
  // ExerciseResolved is meaningful only after ResolveExercise. If it is false no practice opens,
  // though the Result values set above stay changed.
  if (!ExerciseResolved || !Form8) return;
  Form8->Wypeln_Tab_Cw();
  // Blocks until the practice window closes, which is why the refresh can simply follow it.
  Form8->ShowModal();
  // Back from the practice: the lists show its results.
  FormActivate();
}

void TWyborZdanForm::k_usunClick() {
  // The same condition that shows the button, tested again because this method is public and can
  // be called without a click.
  if (!chooser_.DeleteShown()) return;
  const QString question = QString::fromUtf8("Czy chcesz usunąć Ćwiczenie: ") +
                           FromPolish(chooser_.SelectedUserExerciseTitle()) + QStringLiteral(" ?");
  if (!AskYesNo(question)) return;
  // The model is told last: its selected code is still needed here, and the merge brings the table
  // up to date before ExerciseDeleted works on the lists.
  SaveUserExercise("", chooser_.SelectedUserExerciseCode(), 2);
  MergeUserExerciseInfo();
  // The main window's way to the exercises goes away when the last record is gone.
  if (Form1) Form1->K_cwiczenia->setVisible(ExerciseInfoTable.ExerciseInfoCount > 0);
  chooser_.ExerciseDeleted();
  Sync();
}

void TWyborZdanForm::btnWyniki_powtorekClick() {
  img_tlo->LoadFromFile(Paths.ProgramDir + Paths.SkinDir + kResultsBackground);
  chooser_.ProgressView();
  Sync();
}

void TWyborZdanForm::k_wynik_powt_2Click() {
  // Stored in the global as well, so the next showing opens in results mode.
  ListMode = kChooserResultsMode;
  img_tlo->LoadFromFile(Paths.ProgramDir + Paths.SkinDir + kResultsBackground);
  chooser_.MasteredView();
  Sync();
}

// Returns true when the key is used up. Tab and the arrows change the model and fall through to
// the shared Sync; Escape, F1 and Enter return on their own.
bool TWyborZdanForm::PreviewKey(QKeyEvent* event) {
  // Combinations with Ctrl or Alt are left to the base class and the system.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_F1:
      ShowHelpWindow(chooser_.HelpPage());
      return true;
    case Qt::Key_Tab:
      chooser_.Tab();
      break;
    case Qt::Key_Up:
      chooser_.Up();
      break;
    case Qt::Key_Down:
      chooser_.Down();
      break;
    default:
      if (!IsEnterKey(event)) return false;
      // Enter follows the OK button's visibility, yet counts as used even when there is nothing to
      // open.
      if (chooser_.OkShown()) B_OKClick();
      return true;
  }
  Sync();
  return true;
}

// QWidget::event() uses Tab for moving the focus before keyPressEvent() is reached, so the key has
// to be caught here. Ctrl+Tab is refused by PreviewKey and goes on to the base class.
bool TWyborZdanForm::event(QEvent* event) {
  // Tab moves between the two lists, not between controls.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
      PreviewKey(static_cast<QKeyEvent*>(event)))
    return true;
  return ZForm::event(event);
}

}  // namespace zv
