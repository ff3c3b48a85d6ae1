/*
 * Shows a picture with its words and passes mouse, key, button and playback events to Model, which
 * decides what they mean. Handlers hand the actions the model returns to Carry, which performs
 * them in order and ends with Refresh, the step that copies Model.View onto the controls. Only a
 * label being dragged is placed by the window itself, for as long as dragging_ holds its number.
 * Open must load the model before the window is shown, and closing goes through the model's
 * BeginClose and FinishClose.
 */
#include "presentations/ui/presentation_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/ui/accent_edit.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"
#include "presentations/ui/media_form.h"
#include "presentations/ui/prez_look.h"
#include "presentations/ui/prez_services.h"
#include "presentations/ui/prez_windows.h"

namespace zv::prez {

TPrezentacje_Form* Prezentacje_Form = nullptr;

namespace {

constexpr int kTabWidth = 98;
constexpr int kFirstTabLeft = 137;
constexpr int kTabStep = 102;
constexpr int kUnderlineHeight = 2;
constexpr int kWordPixelSize = 13;
// A word label made smaller to keep to the window goes down to this size.
constexpr int kSmallestWordPixelSize = 9;
// What a word label keeps clear of the window's right edge.
constexpr int kWordRightMargin = 2;

QFont WordFont(int pixelSize = kWordPixelSize) { return PixelFont(pixelSize, true); }

// The tabs' texts by mode.
QString TabText(int mode) {
  switch (mode) {
    case 1: return QString::fromUtf8("Prezentacja");
    case 4: return QString::fromUtf8("Słuchanie");
    case 2: return QString::fromUtf8("Dopasowanie");
    case 3: return QString::fromUtf8("Wpisywanie");
    default: return {};
  }
}

// Gives the pointer's place in window coordinates. A dragged label moves under the pointer, so
// places relative to the label would shift with it.
QPoint WindowPos(QWidget* widget, QMouseEvent* event) {
  return widget->mapTo(widget->window(), event->position().toPoint());
}

}  // namespace

// --- word label -------------------------------------------------------------

TWordLabel::TWordLabel(QWidget* parent) : QLabel(parent) {
  setFont(WordFont());
  setContentsMargins(2, 0, 2, 0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TWordLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnPress) OnPress(WindowPos(this, event));
}

void TWordLabel::mouseMoveEvent(QMouseEvent* event) {
  // A move event carries no button of its own, so the buttons held down are tested here, unlike in
  // the press and release handlers.
  if ((event->buttons() & Qt::LeftButton) && OnMove) OnMove(WindowPos(this, event));
}

void TWordLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnRelease) OnRelease(WindowPos(this, event));
}

void TWordLabel::enterEvent(QEnterEvent*) {
  if (OnEnter) OnEnter();
}

void TWordLabel::leaveEvent(QEvent*) {
  if (OnLeave) OnLeave();
}

// --- the window -------------------------------------------------------------

QRect TPrezentacje_Form::TabGeometry(int mode) {
  // The tab's place comes from the order of kTabModes, not from the mode's number: the mode at
  // index 2 starts at 137 + 102 * 2 = 341. A mode that is not listed gets place 0.
  int place = 0;
  for (int i = 0; i < static_cast<int>(kTabModes.size()); ++i)
    if (kTabModes[i] == mode) place = i;
  return QRect(kFirstTabLeft + kTabStep * place, kTabStripTop, kTabWidth, kTabStripHeight);
}

TPrezentacje_Form::TPrezentacje_Form(QWidget* parent) : ZForm(parent) {
  SetClientSize(800, 600);

  img_cwicz = new TMImage(this);
  img_cwicz->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
  img_cwicz->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (button != Qt::LeftButton) return;
    Carry(Model.PicturePressed(x, y));
  };
  img_cwicz->OnMouseEnter = [this] {
    Model.PointerOverPicture();
    Refresh();
  };

  img_Panel = new TImage(this);
  img_Panel->SetAutoSize(true);
  img_Panel->move(kPanelPictureLeft, kPictureTop);
  img_Panel->hide();

  QPixmap marker;
  marker.load(QString::fromStdString(ResolvePath(PresentationMarkerPath(Paths.ProgramDir))));
  for (int k = 1; k <= kMaxPresentationItems; ++k) {
    auto* m = new TImage(this);
    m->SetTag(k);
    m->SetPicture(marker);
    // Without its picture a marker still gets a size of 16 by 16, so it keeps an area that can be
    // clicked.
    m->resize(marker.isNull() ? QSize(16, 16) : marker.size());
    m->SetTransparent(true);
    m->OnClick = [this, k] { Carry(Model.MarkerClicked(k)); };
    m->hide();
    img[k] = m;
  }
  // The markers share one picture, so the size of the first stands for them all. The model is
  // given it here, before Open can run.
  Model.MarkerWidth = img[1]->width();
  Model.MarkerHeight = img[1]->height();

  for (int k = 1; k <= kMaxPresentationItems; ++k) {
    auto* l = new TWordLabel(this);
    l->Tag = k;
    l->OnPress = [this, k](QPoint at) { LabelPressed(k, at); };
    l->OnMove = [this, k](QPoint at) { LabelMoved(k, at); };
    l->OnRelease = [this, k](QPoint at) { LabelReleased(k, at); };
    l->OnEnter = [this, k] {
      Model.PointerOverLabel(k);
      Refresh();
    };
    l->OnLeave = [this] {
      Model.PointerOverPicture();
      Refresh();
    };
    l->hide();
    wyr[k] = l;
  }
  // Gives the model the width of a word at the full 13 pixel size; the 4 added are the label's
  // left and right margins of 2 each. A word 50 pixels wide counts as 54.
  Model.LabelWidth = [this](std::string_view text) {
    return QFontMetrics(WordFont()).horizontalAdvance(FromCodePage(text, ForeignCodePage())) + 4;
  };

  lbl_Tlumacz = new QLabel(this);
  lbl_Tlumacz->setFont(PixelFont(13, true));
  lbl_Tlumacz->setTextFormat(Qt::PlainText);  // a long meaning's lines end in "\n"
  lbl_Tlumacz->setStyleSheet(QStringLiteral("color: red; background: white;"));
  // The meaning lets the pointer through. Otherwise, shown under the pointer, it would take the
  // pointer from the word label, whose leave event would then reach the model.
  lbl_Tlumacz->setAttribute(Qt::WA_TransparentForMouseEvents);
  lbl_Tlumacz->hide();
  // The model keeps the meaning whole on the window by the size it takes.
  Model.TranslationSize = [this](std::string_view translation) {
    lbl_Tlumacz->setText(FromPolish(translation));
    lbl_Tlumacz->adjustSize();
    return TRect{0, 0, lbl_Tlumacz->width(), lbl_Tlumacz->height()};
  };

  Edit1 = new QLineEdit(this);
  Edit1->setFont(PixelFont(14));
  Edit1->resize(kTypingBoxWidth, kTypingBoxHeight);
  InstallAccentKeys(Edit1);
  Edit1->hide();

  // The buttons (110 wide) on the plain ground right of the picture, inside
  // the window.
  btn_prez_All = AddButton(kReadAllStrip, 685, 60, [this] { Carry(Model.ReadAllClicked()); });
  btn_prez_All->setToolTip(FromPolish(kHintReadAll));
  Sluch_start = AddButton(kStartStrip, 685, 60, [this] { Carry(Model.ListenStartClicked()); });
  Sluch_start->setToolTip(FromPolish(kHintListenStart));
  Sluch_powtorz = AddButton(kAgainStrip, 685, 100, [this] { Carry(Model.ListenRepeatClicked()); });
  Sluch_powtorz->setToolTip(FromPolish(kHintListenRepeat));
  Sluch_Nast = AddButton(kNextWordStrip, 685, 140, [this] { Carry(Model.ListenNextClicked()); });
  Sluch_Nast->setToolTip(FromPolish(kHintListenNext));
  // The read-all chain is told to stop before the close query runs, and stays told so even if the
  // query then keeps the window open.
  lbl_exit = AddButton(kCloseStrip, 774, 4, [this] {
    Model.StopReadAll();
    close();
  });
  // These buttons stay hidden until Refresh shows those the model's view asks for. Two of them
  // share the place 685, 60.
  for (TTransparentButton* b : {btn_prez_All, Sluch_start, Sluch_powtorz, Sluch_Nast}) b->hide();

  for (int mode : kTabModes) {
    auto* tab = new TMLabel(TabText(mode), this);
    tab->setGeometry(TabGeometry(mode));
    tab->setFont(PixelFont(14, true));
    tab->setAlignment(Qt::AlignCenter);
    tab->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    tab->setCursor(Qt::PointingHandCursor);
    tab->SetTag(mode);
    tab->OnClick = [this, mode] { ChangeTab(mode); };
    tab->hide();
    Tabs[mode] = tab;
  }
  Shape1 = new QWidget(this);
  Shape1->setStyleSheet(QStringLiteral("background: white;"));
  Shape1->setAttribute(Qt::WA_StyledBackground);
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceUnderline(1);

  CenterOnScreen();
}

void TPrezentacje_Form::PlaceUnderline(int mode) {
  const QRect tab = TabGeometry(mode);
  const TRect line = TabUnderline({tab.x(), tab.y(), tab.width(), tab.height()}, mode);
  Shape1->setGeometry(line.Left, line.Top, line.Width, kUnderlineHeight);
}

bool TPrezentacje_Form::Open(const std::string& name, const std::string& key) {
  ExerciseKey = key.empty() ? DefaultExerciseKey("pre_", name) : key;
  // The lambda reads ExerciseKey when a result is recorded, so the key must be set for the
  // exercise the model holds. The variant is stored as 0 and done as 1 or 0; with no RecordResult
  // bound the result is dropped.
  Model.Results.Record = [this](int percent, int kind, bool done) {
    if (RecordResult) RecordResult(percent, ExerciseKey, kind, 0, done ? 1 : 0);
  };
  Model.Results.Save = [] {
    if (SaveResults) SaveResults();
  };
  dragging_ = 0;
  const std::span<const TPresentationEntry> entries =
      PresentationEntries ? PresentationEntries() : std::span<const TPresentationEntry>();
  TPresentationActions actions;
  if (!Model.Open(name, entries, Paths.ProgramDir, FindWord, &actions)) return false;
  const std::string picture = PresentationPicturePath(Model.DataDir, Model.File.PictureFile);
  // A picture that cannot be loaded is reported, but the exercise still opens with its words.
  if (!img_cwicz->LoadFromFile(picture))
    ReportMediaProblemOnce(DisplayPath(picture), "Nie można wczytać obrazka prezentacji: " + DisplayPath(picture) + ".");
  for (int mode : kTabModes) Tabs[mode]->setVisible(Model.TabVisible(mode));
  PlaceUnderline(1);
  Refresh();
  ShowModeless();
  // The starting actions are carried out once the window is shown, since they may repaint it,
  // pause or set the focus.
  Carry(actions);
  return true;
}

QString TPrezentacje_Form::WordText(int item) const {
  return FromCodePage(Model.Item(item).Text, ForeignCodePage());
}

void TPrezentacje_Form::Refresh() {
  const TPresentationView& view = Model.View;
  for (int k = 1; k <= kMaxPresentationItems; ++k) {
    TWordLabel* label = wyr[k];
    TImage* marker = img[k];
    // Labels and markers exist for the largest exercise, so those beyond this one's item count are
    // hidden and their view entries are not read.
    if (k > Model.ItemCount) {
      label->hide();
      marker->hide();
      continue;
    }
    const TItemView& v = view.Items[k];
    // The dragged label is left where the pointer put it; placing it from the view would pull it
    // back in the middle of a drag.
    if (k != dragging_) {
      label->setText(WordText(k));
      PlaceWordLabel(label, QPoint(v.LabelLeft, v.LabelTop), v.LabelOnPlate);
    }
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                             .arg(v.LabelBlue ? QStringLiteral("blue") : QStringLiteral("black"),
                                  v.LabelOpaque ? QStringLiteral("white") : QStringLiteral("transparent")));
    label->setCursor(v.LabelDraggable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    label->setVisible(v.LabelVisible);
    marker->move(v.MarkerLeft, v.MarkerTop);
    marker->setCursor(v.MarkerHandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    marker->setVisible(v.MarkerVisible);
  }
  if (dragging_ > 0) wyr[dragging_]->raise();

  if (view.TranslationVisible) {
    lbl_Tlumacz->setText(FromPolish(view.Translation));
    lbl_Tlumacz->adjustSize();
    lbl_Tlumacz->move(view.TranslationLeft, view.TranslationTop);
    lbl_Tlumacz->raise();
  }
  lbl_Tlumacz->setVisible(view.TranslationVisible);

  // Refresh runs on each pointer entry and leave, so the panel picture is loaded from disk only
  // when its path changes. An empty path clears it.
  if (view.PanelPicture != panelPicture_) {
    panelPicture_ = view.PanelPicture;
    if (panelPicture_.empty()) img_Panel->ClearPicture();
    else img_Panel->LoadFromFile(panelPicture_);
  }
  img_Panel->move(view.PanelLeft, kPictureTop);
  img_Panel->setVisible(view.PanelVisible);

  if (view.TypingBoxVisible) Edit1->move(view.TypingBoxLeft, view.TypingBoxTop);
  Edit1->setVisible(view.TypingBoxVisible);

  btn_prez_All->setVisible(view.ReadAllVisible);
  Sluch_start->setVisible(view.ListenStartVisible);
  Sluch_powtorz->setVisible(view.ListenRepeatVisible);
  Sluch_Nast->setVisible(view.ListenNextVisible);
}

void TPrezentacje_Form::PlaceWordLabel(QLabel* label, QPoint at, bool onPlate) const {
  // On its plate the label spans the plate, the word standing at its place.
  const QPoint corner = onPlate ? at + QPoint(kWordPlateLeft, kWordPlateTop) : at;
  const QSize least = onPlate ? QSize(kWordPlateWidth, kWordPlateHeight) : QSize();
  // The margins undo the shift of the corner, so the word stands in the same place with or without
  // its plate. With a kWordPlateLeft of -5 and a word at 100, the label starts at 95 and its left
  // margin is 7, which puts the text at 102, just as the plain margin of 2 does.
  label->setContentsMargins(onPlate ? QMargins(2 - kWordPlateLeft, -kWordPlateTop, 2, 0)
                                    : QMargins(2, 0, 2, 0));
  // A long word (the wide panel of mode 2 starts 145 pixels from the right
  // edge) is written smaller rather than cut off by the edge; one that still
  // does not fit moves left.
  const int room = width() - kWordRightMargin - corner.x();
  int size = kWordPixelSize;
  auto fit = [&] {
    label->setFont(WordFont(size));
    label->adjustSize();
    label->resize(label->size().expandedTo(least));
  };
  fit();
  // Each pass measures the label again in a smaller font. In a window 800 wide a label at 655 has
  // 800 - 2 - 655 = 143 pixels of room, and the font drops from 13 until the label fits or reaches
  // 9. On a plate the label never gets narrower than the plate.
  while (label->width() > room && size > kSmallestWordPixelSize) {
    --size;
    fit();
  }
  // A label that fits keeps its corner. One still 160 wide at 655 moves to 800 - 2 - 160 = 638, so
  // its right edge stays clear of the border.
  label->move(std::min(corner.x(), width() - kWordRightMargin - label->width()), corner.y());
}

// Performs the actions strictly in the order given. The model has already changed when they
// arrive, so steps that halt the window, the pause and the summary, call Refresh first to show the
// new state.
void TPrezentacje_Form::Carry(const TPresentationActions& actions) {
  for (const TPresentationAction& action : actions) {
    switch (action.What) {
      case TPresentationAction::Kind::PlayWord: PlayWord(action.Text); break;
      case TPresentationAction::Kind::PlayFeedback: PlayFeedback(action.Text); break;
      case TPresentationAction::Kind::Pause:
        Refresh();
        // The sleep blocks the event loop, so the window is painted at once; an ordinary update
        // would appear only after the pause.
        repaint();
        QThread::msleep(static_cast<unsigned long>(action.Value));
        break;
      case TPresentationAction::Kind::ShowSummary:
        Refresh();
        // The button chosen in the summary is not used here; only CloseQuery acts on it.
        ShowSummary(action.Summary);
        break;
      case TPresentationAction::Kind::PlaceTypingBox:
        Edit1->clear();
        Edit1->move(Model.View.TypingBoxLeft, Model.View.TypingBoxTop);
        Edit1->show();
        Edit1->raise();
        Edit1->setFocus();
        break;
      case TPresentationAction::Kind::ClearTypingBox: Edit1->clear(); break;
    }
  }
  Refresh();
}

void TPrezentacje_Form::ChangeTab(int mode) {
  if (!Model.TabVisible(mode)) return;
  // Any drag is dropped before the mode changes, so that the Refresh at the end of Carry places
  // every label from the new view.
  dragging_ = 0;
  PlaceUnderline(mode);
  Carry(Model.ChangeMode(mode));
}

void TPrezentacje_Form::PlaybackEnded(bool success) { Carry(Model.PlaybackEnded(success)); }

// The press is noted in every mode, for the click test in LabelReleased, but only mode 2 can start
// a drag, and only for an item the model accepts.
void TPrezentacje_Form::LabelPressed(int item, QPoint) {
  pressedOnLabel_ = true;
  if (Model.CurrentMode != 2) return;
  if (!Model.BeginDrag(item)) return;
  dragging_ = item;
  Refresh();
}

void TPrezentacje_Form::LabelMoved(int item, QPoint at) {
  if (dragging_ != item) return;
  QLabel* label = wyr[item];
  // The label is centred on the pointer: one of 60 by 20 with the pointer at 300, 200 moves to
  // 270, 190.
  label->move(at - QPoint(label->width() / 2, label->height() / 2));
}

void TPrezentacje_Form::LabelReleased(int item, QPoint at) {
  const bool pressed = pressedOnLabel_;
  pressedOnLabel_ = false;
  if (dragging_ == item) {
    // The drag ends before its actions are carried out, so Refresh puts the label back under the
    // model's control. The return keeps a drop from also counting as a click.
    dragging_ = 0;
    Carry(Model.EndDrag(at.x(), at.y()));
    return;
  }
  // A click: the press and the release on the same label.
  if (pressed && wyr[item]->geometry().contains(at)) Carry(Model.LabelClicked(item));
}

void TPrezentacje_Form::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Model.BackgroundClicked();
    Refresh();
  }
  ZForm::mousePressEvent(event);
}

// Runs ahead of the focused control. The model first hears of any key pressed in the box, then
// Enter is taken in every mode, with whatever text the box holds, and Tab only in mode 3, where it
// would otherwise move the focus. Returning false lets the key go on.
bool TPrezentacje_Form::PreviewKey(QKeyEvent* event) {
  const bool inBox = Edit1->isVisible() && Edit1->hasFocus();
  if (inBox) Model.KeyPressedInBox();
  if (IsEnterKey(event)) {
    // Never typed into the box: the answer is judged.
    std::string typed;
    ToCodePage(Edit1->text(), ForeignCodePage(), typed);
    Carry(Model.EnterPressed(typed));
    return true;
  }
  if (event->key() == Qt::Key_Tab && Model.CurrentMode == 3) {
    Carry(Model.TabPressed());
    return true;
  }
  return false;
}

void TPrezentacje_Form::showEvent(QShowEvent* event) {
  // Loaded at each showing, because CloseQuery lets the background go.
  LoadBackground(PresentationBackgroundPath(Paths.ProgramDir));
  ZForm::showEvent(event);
}

// Closing takes two steps: BeginClose says whether the summary is needed and fills it, then
// FinishClose gets the answer, or 0 when nothing was asked. When it returns false the window stays
// open, with its background and drag state untouched.
bool TPrezentacje_Form::CloseQuery() {
  TSummaryValues summary;
  const bool ask = Model.BeginClose(&summary);
  Refresh();
  const int tag = ask ? ShowSummary(summary) : 0;
  if (!Model.FinishClose(ask, tag)) return false;
  dragging_ = 0;
  LoadBackground({});
  return true;
}

}  // namespace zv::prez
