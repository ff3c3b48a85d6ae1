/*
 * Shows the thematic groups and the exercises of the selected group, and lets the user open one.
 * The model chooser_ holds the selection, scroll position and mode; the window keeps none of these
 * itself. Mouse presses, arrow clicks and keys change the model first and then call Sync, which
 * places the bars, frame, arrows and confirm button and asks both lists to repaint. Each
 * TChooserList hands its painting back to the window, which draws the rows the model gives. An
 * opening yields a TOpenRequest, passed to the OpenExercise callback after the Sync.
 */
#include "presentations/ui/exercise_chooser.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"

namespace zv::prez {

// Null until a chooser is assigned; the main menu tests it before each use.
TWyborZdanForm* WyborZdanForm = nullptr;

namespace {

constexpr int kOkChoiceStripNo = 7;  // ok_wybor
constexpr int kCloseStripNo = 8;     // zamknij_rog
// The bars behind the pointed and the chosen row.
constexpr const char* kBarStyle = "background: #cfe3f2; border: none;";

// Both rectangles place a list and, through Sync, its bar. The arrows have their own numbers and
// must be moved along: 52 + 253 + 8 gives their x of 313, and the lower one at 389, 20 high, ends
// at 409 = 72 + 337.
const QRect kGroupList(52, 72, 253, 337);
const QRect kExerciseList(370, 160, 359, 341);

QFont ListFont() { return PixelFont(13); }

// A picture of the window's folder; a plain drawing of the same size when the
// file is not there, so the rows stay readable.
QPixmap LoadPicture(const char* name, QSize size, const std::function<void(QPainter&, QSize)>& draw) {
  // A file that loads is used at its own size; the size argument only shapes the drawn substitute.
  QPixmap picture;
  if (picture.load(QString::fromStdString(ResolvePath(Paths.ProgramDir + "gfx_prez\\" + name + ".bmp"))))
    return picture;
  picture = QPixmap(size);
  // A new QPixmap has undefined contents, and the transparent ground lets the row's bar show
  // around the drawing.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, size);
  return picture;
}

void DrawLevel(QPainter& p, QSize, int bars) {
  // Bars grow by 3 pixels and share a bottom edge: bar 0 starts at y 10 with height 3, bar 2 at y
  // 4 with height 9, so both end at 13 within the 14-pixel picture.
  for (int i = 0; i < bars; ++i) p.fillRect(2 + i * 4, 10 - i * 3, 3, 3 + i * 3, QColor("#2d6a8e"));
}

void DrawIcon(QPainter& p, QSize s, const char* colour, const char* letter) {
  p.setBrush(QColor(colour));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRect(QPoint(0, 0), s).adjusted(0, 0, -1, -1), 3, 3);
  p.setPen(Qt::white);
  p.setFont(PixelFont(11, true));
  p.drawText(QRect(QPoint(0, 0), s), Qt::AlignCenter, QString::fromLatin1(letter));
}

// An arrow of the lists' scroll buttons: its picture "gfx_prez\<name>.bmp",
// drawn on the key colour, which is left out; drawn here when it is missing.
void LoadArrow(TFCSImage1* image, const char* name, bool up) {
  // Only the size is set here; the position is kept, so the caller moves the image first.
  image->setGeometry(image->x(), image->y(), 24, 20);
  image->SetTransparent(true);
  if (image->LoadFromFile(Paths.ProgramDir + "gfx_prez\\" + name + ".bmp")) return;
  // The drawn arrow is shown with transparency off, so none of its colours is taken for the key
  // colour.
  image->SetTransparent(false);
  image->SetPicture(ScrollArrowPicture(up, QColor("#2d6a8e")));
}

}  // namespace

// ---------------------------------------------------------------- the lists

TChooserList::TChooserList(TWyborZdanForm* form, bool groups, QWidget* parent)
    : QWidget(parent), form_(form), groups_(groups) {
  // Without tracking, Qt sends move events only while a button is held, and the hand cursor would
  // not follow the pointer over the rows.
  setMouseTracking(true);
  // The list must not claim to fill its whole area: it paints only text and pictures, and the bar
  // lying under it has to show through.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TChooserList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(ListFont());
  p.setPen(Qt::black);
  if (groups_)
    form_->PaintGroups(p);
  else
    form_->PaintExercises(p);
}

// The y is relative to the list, as the rows are painted from y 0; the model turns it into a row.
// Sync follows because a press may move the bar, the focus frame and the buttons.
void TChooserList::mousePressEvent(QMouseEvent* event) {
  const int y = static_cast<int>(event->position().y());
  if (groups_)
    form_->chooser_.PressGroupList(y);
  else
    form_->chooser_.PressExerciseList(y);
  form_->Sync();
}

void TChooserList::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the second press of a double click as this event instead of a press, so it is
  // passed on as one, and the row is selected before OpenSelected reads the selection.
  mousePressEvent(event);
  if (!groups_) form_->OpenSelected();
}

void TChooserList::mouseMoveEvent(QMouseEvent* event) {
  const int y = static_cast<int>(event->position().y());
  const int row = groups_ ? form_->chooser_.GroupRowAt(y) : form_->chooser_.ExerciseRowAt(y);
  // Rows count from 1; any result of 0 or below gives the plain arrow.
  setCursor(row > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---------------------------------------------------------------- the window

TWyborZdanForm::TWyborZdanForm(QWidget* parent)
    : ZForm(parent), chooser_(Presentations, PresentationResults) {
  SetClientSize(800, 600);
  setWindowTitle(QString());

  // The bars lie under the lists, whose rows are painted over them.
  Shape2 = MakeOverlay(this, kBarStyle);
  // Siblings made later lie on top in Qt, so both bars have to be made before the lists.
  Shape3 = MakeOverlay(this, kBarStyle);
  pb_dzialy2 = new TChooserList(this, true, this);
  pb_dzialy2->setGeometry(kGroupList);
  pb_paczki = new TChooserList(this, false, this);
  pb_paczki->setGeometry(kExerciseList);
  auto* focus = new QFrame(this);
  focus->setStyleSheet(QStringLiteral("border: 2px solid red; background: transparent;"));
  // The frame lies over the lists, so clicks must pass through it to the row beneath.
  focus->setAttribute(Qt::WA_TransparentForMouseEvents);
  focus->hide();
  shp_focus = focus;

  lbl_info = MakeLabel(this, QRect(378, 76, 345, 66), 13);

  auto arrow = [this](int x, int y, const char* name, bool up, std::function<void()> click) {
    auto* image = new TFCSImage1(this);
    image->move(x, y);
    LoadArrow(image, name, up);
    image->SetInitRepeatpause(250);
    image->SetRepeatpause(60);
    image->setCursor(Qt::PointingHandCursor);
    // The handler owns its copy of the click action, since the arrow function's parameter is gone
    // once the constructor goes on. Sync then shows or hides the arrows for the new scroll
    // position.
    image->OnClick = [this, click = std::move(click)] {
      click();
      Sync();
    };
    image->hide();
    return image;
  };
  // Beside the top and the bottom row of each list, clear of its card.
  L_btn_up = arrow(313, 72, "L_btn_up", true, [this] { chooser_.GroupUp(); });
  L_btn_dn = arrow(313, 389, "L_btn_dn", false, [this] { chooser_.GroupDown(); });
  btn_up = arrow(737, 160, "btn_up", true, [this] { chooser_.ExerciseUp(); });
  btn_dn = arrow(737, 481, "btn_dn", false, [this] { chooser_.ExerciseDown(); });

  B_OK = AddButton(kOkChoiceStripNo, 629, 530, [this] { OpenSelected(); });
  B_OK->hide();
  B_Zamknij = AddButton(kCloseStripNo, 774, 4, [this] { close(); });

  const QSize level(14, 14), icon(16, 16);
  // PaintExercises computes the index from the level, so Poz1, Poz2 and Poz3 must stay consecutive
  // in the Picture enum.
  pictures_[Poz1] = LoadPicture("poz_1", level, [](QPainter& p, QSize s) { DrawLevel(p, s, 1); });
  pictures_[Poz2] = LoadPicture("poz_2", level, [](QPainter& p, QSize s) { DrawLevel(p, s, 2); });
  pictures_[Poz3] = LoadPicture("poz_3", level, [](QPainter& p, QSize s) { DrawLevel(p, s, 3); });
  pictures_[RobYes] = LoadPicture("rob_yes", level, [](QPainter& p, QSize) {
    p.setPen(QPen(QColor("#2e8b57"), 2));
    p.drawPolyline(QPolygon({QPoint(2, 7), QPoint(6, 11), QPoint(12, 3)}));
  });
  pictures_[RobNo] = LoadPicture("rob_no", level, [](QPainter& p, QSize) {
    p.setPen(QPen(QColor("#9aa5ad"), 1.5));
    p.drawEllipse(QRect(2, 2, 10, 10));
  });
  pictures_[ImgPre] = LoadPicture("img_pre", icon, [](QPainter& p, QSize s) { DrawIcon(p, s, "#2d6a8e", "P"); });
  pictures_[ImgKrz] = LoadPicture("img_krz", icon, [](QPainter& p, QSize s) { DrawIcon(p, s, "#8e5a2d", "K"); });
  pictures_[ImgDia] = LoadPicture("img_dia", icon, [](QPainter& p, QSize s) { DrawIcon(p, s, "#6a2d8e", "D"); });
  pictures_[ImgPse] = LoadPicture("img_pse", icon, [](QPainter& p, QSize s) { DrawIcon(p, s, "#2e8b57", "W"); });
  pictures_[ProgressBack] = LoadPicture("img_progress_back", QSize(79, 14), [](QPainter& p, QSize s) {
    p.setPen(QColor("#9aa5ad"));
    p.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 79 x 14 is
    // reduced to 78 x 13 to keep the right and bottom edges inside the picture.
    p.drawRect(QRect(QPoint(0, 0), s).adjusted(0, 0, -1, -1));
  });
  pictures_[Progress] = LoadPicture("img_progress", QSize(75, 10),
                                    [](QPainter& p, QSize s) { p.fillRect(QRect(QPoint(0, 0), s), QColor("#3c9d5d")); });

  // Gives the model a mode and the controls a matching state before the first showing; ShowChooser
  // sets the wanted mode later.
  chooser_.SetMode(kChooserExerciseMode);
  Sync();
  CenterOnScreen();
}

void TWyborZdanForm::ShowChooser(int mode) {
  // A chooser already on screen skips the reload and only changes mode and comes to the front.
  // Otherwise the results file is read before chooser_.Show, which works on that table; an empty
  // one is reported, but the window still opens.
  if (!isVisible()) {
    LoadStatFile();
    if (!chooser_.Show()) ShowPlainMessage(QString::fromUtf8(kNoExerciseInfoMessage));
    ShowModeless();
  }
  chooser_.SetMode(mode);
  Sync();
  activateWindow();
}

void TWyborZdanForm::OpenSelected() {
  // The request is kept in a local, so Sync can bring the window up to date before the callback
  // opens another one. An unset callback is tested because calling an empty std::function throws.
  const TOpenRequest request = chooser_.Open();
  Sync();
  if (request.Target != OpenTarget::None && OpenExercise) OpenExercise(request);
}

void TWyborZdanForm::FormActivate() {
  chooser_.Reactivate();
  Sync();
}

// Brings every model-driven control in line with chooser_ and has to follow each change to it. It
// changes nothing in the model, so an extra call does no harm.
void TWyborZdanForm::Sync() {
  auto place = [](QWidget* bar, const QRect& list, int row, bool shown) {
    // Rows count from 1 at the top of the list: row 1 lies at list.y(), row 3 two row heights
    // lower.
    bar->setGeometry(list.x(), list.y() + (row - 1) * kChooserRowHeight, list.width(), kChooserRowHeight);
    bar->setVisible(shown);
  };
  place(Shape2, kGroupList, chooser_.GroupBarRow(), chooser_.GroupBarShown());
  place(Shape3, kExerciseList, chooser_.ExerciseBarRow(), chooser_.ExerciseBarShown());
  QWidget* framed = chooser_.FocusTag() == 1 ? Shape2 : Shape3;
  // Needs the bars already placed, as it takes its position from one of them. Growing by 2 pixels
  // on each side puts the 2-pixel border just outside the bar.
  shp_focus->setGeometry(framed->geometry().adjusted(-2, -2, 2, 2));
  shp_focus->setVisible(chooser_.FocusFrameShown());
  shp_focus->raise();
  B_OK->setVisible(chooser_.OkShown());
  QString info = FromPolish(chooser_.Info());
  // The label breaks lines at \n, and trailing breaks would leave blank lines: "a\rb\r" becomes
  // "a\nb".
  info.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  while (info.endsWith(QLatin1Char('\n'))) info.chop(1);
  lbl_info->setText(info);
  btn_up->setVisible(chooser_.ExerciseUpShown());
  btn_dn->setVisible(chooser_.ExerciseDownShown());
  L_btn_up->setVisible(chooser_.GroupUpShown());
  L_btn_dn->setVisible(chooser_.GroupDownShown());
  pb_dzialy2->update();
  pb_paczki->update();
}

void TWyborZdanForm::DrawBar(QPainter& p, int backX, int backY, int barX, int barY, int width) {
  p.drawPixmap(backX, backY, pictures_[ProgressBack]);
  // The filled part is cut from the left of the full picture. Width 0 must be skipped, because
  // QPainter takes a source width of 0 as the whole remaining picture and would show a full bar.
  if (width > 0) p.drawPixmap(barX, barY, pictures_[Progress], 0, 0, width, pictures_[Progress].height());
}

void TWyborZdanForm::PaintGroups(QPainter& p) {
  using L = TChooserLayout;
  const bool results = chooser_.Mode() == kChooserResultsMode;
  int y = 0;
  for (const TGroupRowView& row : chooser_.VisibleGroupRows()) {
    // In results mode the name gives way to the bar and percentage, ending 4 pixels before the
    // percent column; longer names end in an ellipsis.
    const int nameWidth = results ? L::GroupPercentX - 4 : pb_dzialy2->width();
    const QString name = p.fontMetrics().elidedText(FromPolish(row.Name), Qt::ElideRight, nameWidth);
    p.drawText(QRect(0, y, nameWidth, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (results) {
      DrawBar(p, L::GroupBarBackX, y + L::GroupBarBackDy, L::GroupBarX, y + L::GroupBarDy, row.BarWidth);
      p.drawText(QRect(L::GroupPercentX, y, 40, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(row.Percent));
    }
    y += kChooserRowHeight;
  }
}

void TWyborZdanForm::PaintExercises(QPainter& p) {
  using L = TChooserLayout;
  const bool results = chooser_.Mode() == kChooserResultsMode;
  // Column steps come from the pictures actually loaded, so a file of another width shifts the
  // columns. Poz1, RobNo and ImgPre each stand for their whole column, whose pictures should
  // therefore be equally wide.
  const int levelStep = pictures_[Poz1].width() + L::ItemGap;
  const int doneStep = pictures_[RobNo].width() + L::ItemGap;
  const int iconStep = pictures_[ImgPre].width() + L::ItemGap;
  int y = 0;
  for (const TExerciseRowView& row : chooser_.VisibleExerciseRows()) {
    const int pictureY = y + L::PictureDy;
    int x = 0;
    // Level 2 gives Poz1 + 1, that is Poz2. A level outside 1 to 3 draws nothing, but its column
    // stays empty so the texts remain aligned.
    if (row.Level >= 1 && row.Level <= 3) p.drawPixmap(x, pictureY, pictures_[Poz1 + row.Level - 1]);
    x += levelStep;
    // Results mode has no done mark, and x does not advance for it, so the icon and text move
    // left.
    if (!results) {
      p.drawPixmap(x, pictureY, pictures_[row.Done ? RobYes : RobNo]);
      x += doneStep;
    }
    switch (row.Icon) {
      case KindIcon::Presentation: p.drawPixmap(x, pictureY, pictures_[ImgPre]); break;
      case KindIcon::Crossword: p.drawPixmap(x, pictureY, pictures_[ImgKrz]); break;
      case KindIcon::Dialog: p.drawPixmap(x, pictureY, pictures_[ImgDia]); break;
      case KindIcon::WordSearch: p.drawPixmap(x, pictureY, pictures_[ImgPse]); break;
      case KindIcon::None: break;
    }
    x += iconStep;
    // The remaining width is counted from x, after the picture columns, to the percent column or
    // the list's right edge.
    const int textWidth = (results ? L::ExercisePercentX - 4 : pb_paczki->width()) - x;
    const QString text = p.fontMetrics().elidedText(FromPolish(row.Text), Qt::ElideRight, textWidth);
    p.drawText(QRect(x, y, textWidth, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (results) {
      DrawBar(p, L::ExerciseBarBackX, y + L::ExerciseBarBackDy, L::ExerciseBarX, y + L::ExerciseBarDy,
              row.BarWidth);
      p.drawText(QRect(L::ExercisePercentX, y, 36, kChooserRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(row.Percent));
    }
    y += kChooserRowHeight;
  }
}

bool TWyborZdanForm::PreviewKey(QKeyEvent* event) {
  // Ctrl and Alt combinations are left to others; returning false lets the key go on.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  TExerciseChooser::Key key;
  if (event->key() == Qt::Key_Tab)
    key = TExerciseChooser::Key::Tab;
  else if (IsEnterKey(event))
    key = TExerciseChooser::Key::Enter;
  else if (event->key() == Qt::Key_Up)
    key = TExerciseChooser::Key::Up;
  else if (event->key() == Qt::Key_Down)
    key = TExerciseChooser::Key::Down;
  else
    return false;
  const TOpenRequest request = chooser_.KeyPress(key);
  Sync();
  if (request.Target != OpenTarget::None && OpenExercise) OpenExercise(request);
  return true;
}

bool TWyborZdanForm::event(QEvent* event) {
  // Tab moves between the two lists, not between controls.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
      PreviewKey(static_cast<QKeyEvent*>(event)))
    return true;
  // QWidget::event turns Tab into a focus change before keyPressEvent would see it, which is why
  // Tab has to be caught ahead of this call.
  return ZForm::event(event);
}

void TWyborZdanForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, as after minimizing, when closeEvent has not
  // dropped the picture and no reload is needed.
  if (!event->spontaneous()) LoadBackground(Paths.ProgramDir + kChooserPicture);
  shownOnce_ = true;
  ZForm::showEvent(event);
}

void TWyborZdanForm::closeEvent(QCloseEvent* event) {
  LoadBackground(std::string());  // the picture is let go while hidden
  ZForm::closeEvent(event);
}

void TWyborZdanForm::changeEvent(QEvent* event) {
  // ActivationChange is sent on losing activation too, so isActiveWindow picks out the gain.
  // shownOnce_ holds back activations before the first showing and is never reset.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && shownOnce_)
    FormActivate();
  ZForm::changeEvent(event);
}

}  // namespace zv::prez
