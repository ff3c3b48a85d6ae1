// The image button (frames per state and style, position and size from the
// strip, hover and clicks), the pictures and the label with enter and leave
// events, and the auto-repeating picture on a virtual clock.
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "core/ui/image_strips.h"
#include "core/ui/image_widgets.h"
#include "core/ui/repeat_timer.h"
#include "core/ui/transparent_button.h"

using namespace zv;

namespace {

// Background of every Render() call, so a pixel that reads back gray is one the widget left
// unpainted. It must stay different from kKey and from the three frame colours.
const QRgb kGray = qRgb(128, 128, 128);
// Written into the bottom-left pixel of the test pictures, which is the pixel that decides a
// strip's see-through colour.
const QRgb kKey = qRgb(255, 0, 255);
// The colours of frames 0, 1 and 2 of the test strip.
const QRgb kFrameColour[3] = {qRgb(200, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 200)};

// Paints the widget alone over a gray background, as the window would show it.
QImage Render(QWidget& w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(kGray);
  // Only DrawChildren is passed: with the default flags render() would also draw the widget's own
  // window background and cover the gray that the tests look for.
  w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

void SendEnter(QWidget& w) {
  // The event goes straight to the widget through sendEvent, so the handlers have run when this
  // returns and the place of the real mouse pointer doesn't matter.
  QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(&w, &e);
}

void SendLeave(QWidget& w) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(&w, &e);
}

// `button` is the one that changed and `held` is what is still down after the event: a left
// release passes LeftButton and NoButton, a move passes NoButton and LeftButton. `pos` is in
// widget coordinates and may lie outside, since nothing is hit-tested here.
void SendMouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, QPoint pos,
               Qt::MouseButtons held) {
  QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
}

// What a real double click delivers: press, release, press, double click, release.
void RealDoubleClick(QWidget& w, QPoint pos) {
  // The second press and the double click come with no release between them. A control that took
  // both as presses would count three in all, where the tests expect two.
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, pos, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, pos, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, pos, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos, Qt::NoButton);
}

// A clock that moves only when told, and timers that run on it.
class VirtualClock;

// Never fires by itself: VirtualClock::Advance() reads the public fields, decides which timer is
// next and calls OnTimeout. Start(), Stop() and SetInterval() only change those fields.
class VirtualTimer : public RepeatTimer {
 public:
  explicit VirtualTimer(VirtualClock& clock) : clock_(clock) {}
  void Start(int ms) override;
  // Leaves interval_ and due_ as they were; that does no harm because Advance() looks at active_
  // first and Start() sets both anew.
  void Stop() override { active_ = false; }
  void SetInterval(int ms) override;
  bool IsActive() const override { return active_; }

  int interval_ = 0;
  // An absolute time on the clock, not a remaining one, so it is only meaningful while the clock
  // isn't turned back under a running timer.
  int due_ = 0;
  bool active_ = false;
  // Counts calls of Start() alone, so a test can tell how many presses really began a repeat.
  int starts_ = 0;

 private:
  // The clock has to outlive each use of the timer; RepeatRig gets this by declaring the clock
  // before the image that owns the timer.
  VirtualClock& clock_;
};

// Holds the time as a plain number of milliseconds that tests may read and set. Everything runs
// inside Advance() on the calling thread, so click times come out exact and the same on every run.
class VirtualClock {
 public:
  int now = 0;
  // Not owned. The control that received a timer deletes it, so Advance() may only be called while
  // those controls still exist.
  std::vector<VirtualTimer*> timers;

  // Moves the clock on, firing every timeout that falls due on the way.
  void Advance(int ms) {
    // Fixed before the loop, because `now` itself jumps from timeout to timeout while handlers
    // run.
    const int target = now + ms;
    for (;;) {
      VirtualTimer* next = nullptr;
      // Picks the running timer with the earliest due time up to and including target. The strict
      // comparison lets the timer made first win a tie.
      for (VirtualTimer* t : timers)
        if (t->active_ && t->due_ <= target && (!next || t->due_ < next->due_)) next = t;
      if (!next) break;
      // The clock stands at the exact due time while the handler runs, so a click records 250 and
      // not the end of the whole advance.
      now = next->due_;
      // The next timeout is set before the handler is called, so a Stop() or SetInterval() made
      // inside it has the last word. After a timeout at 250, SetInterval(75) gives 325. Timers
      // need an interval above 0: with 0 the due time would never pass target and the loop would
      // not end.
      next->due_ = now + next->interval_;
      if (next->OnTimeout) next->OnTimeout();
    }
    // Covers the rest after the last timeout: Advance(950) may fire last at 925, yet a release
    // that follows must see 950.
    now = target;
  }

  // A timer for a control; the clock keeps an eye on it (the control owns it).
  std::unique_ptr<VirtualTimer> MakeTimer() {
    auto t = std::make_unique<VirtualTimer>(*this);
    // The raw pointer is taken while the timer is still held here; moving the unique_ptr to the
    // control later doesn't change the object's address.
    timers.push_back(t.get());
    return t;
  }
};

// Starting a running timer begins the full wait again from the present clock time.
void VirtualTimer::Start(int ms) {
  interval_ = ms;
  due_ = clock_.now + ms;
  active_ = true;
  ++starts_;
}

void VirtualTimer::SetInterval(int ms) {
  // As a running QTimer does: the new interval counts from now.
  interval_ = ms;
  // A stopped timer only remembers the new interval; it is not woken by it.
  if (active_) due_ = clock_.now + ms;
}

}  // namespace

// Every test shares one temporary directory and one strip list, prepared once in initTestCase(). A
// test that changes a stored position in the list must put it back, as buttonDefPos() does.
class TestImageWidgets : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  // Qt Test pairs this with the test of the same name without "_data" and runs that test once for
  // each row.
  void buttonFrameForStateAndStyle_data();
  void buttonFrameForStateAndStyle();
  void buttonKeyColourShowsTheParent();
  void buttonSizeFollowsTheStrip();
  void buttonDefPos();
  void buttonHover();
  void buttonHideNormalShowsOnlyUnderTheMouse();
  void buttonClickOnRelease();
  void buttonPressedStyle();
  void buttonDoubleClickGivesOneClick();
  void buttonMayBeDeletedByItsClick();
  void buttonDefaults();
  void buttonNormalAgainWhenItsWindowHides();

  void imageLoadsPictures();
  void imageTransparentAndStretch();
  void imageClicks();
  void enterAndLeaveEvents();
  void labelClick();

  void repeatWhileHeld();
  void repeatShortPress();
  void repeatSecondPressStartsAgain();
  void repeatGoesOnOutsideTheControl();
  void repeatAnyButtonAndOwnPauses();
  void repeatTwoQuickPressesGiveTwoClicks();
  void repeatStopsWhenHidden();
  void repeatOnTheRealTimer();

 private:
  // Deleted with the test object, which is after cleanupTestCase() has moved the current directory
  // out of it.
  QTemporaryDir dir_;
  QString oldCurrent_;
  // Buttons are given its address, so it has to live longer than each button made in a test.
  TMyImageList list_;
  int strip3_ = -1;   // 3 frames of 10 by 6, key-coloured bottom-left pixel
  int stripAt_ = -1;  // stored position 40, 50
};

void TestImageWidgets::initTestCase() {
  QVERIFY(dir_.isValid());
  oldCurrent_ = QDir::currentPath();
  // Must come before the mkdir and the save below, which use relative paths, and before
  // AddStrip(), whose names are relative as well.
  QVERIFY(QDir::setCurrent(dir_.path()));
  QVERIFY(QDir().mkdir("but_s"));
  // Frames lie side by side, 10 pixels each, so x / 10 is the frame number: column 17 belongs to
  // frame 1.
  QImage strip(30, 6, QImage::Format_RGB32);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 6; ++y) strip.setPixel(x, y, kFrameColour[x / 10]);
  // This pixel alone sets the key colour for the whole strip. The same colour at 10 and 20 gives
  // frames 1 and 2 a hole in their own bottom-left corner.
  strip.setPixel(0, 5, kKey);
  strip.setPixel(10, 5, kKey);
  strip.setPixel(20, 5, kKey);
  QVERIFY(strip.save("but_s/three.bmp", "BMP"));
  // The same file is added twice to get two indexes, 0 and 1, that differ only in stored position.
  // Index 0 is also what a new button uses before SetBitmapNormal() is called.
  strip3_ = list_.AddStrip("but_s\\three.bmp", 3, 0, 0);
  stripAt_ = list_.AddStrip("but_s\\three.bmp", 3, 40, 50);
  QVERIFY(list_.Errors().empty());
}

void TestImageWidgets::cleanupTestCase() { QDir::setCurrent(oldCurrent_); }

void TestImageWidgets::buttonFrameForStateAndStyle_data() {
  QTest::addColumn<int>("stan");
  QTest::addColumn<unsigned>("style");
  QTest::addColumn<bool>("hideNormal");
  QTest::addColumn<int>("frame");  // -1: nothing drawn
  // Kept as unsigned, like the 0u in the rows, because a row value must have exactly the type of
  // its column or Qt Test rejects it at run time.
  const unsigned hl = tbs_Highlighted;
  const unsigned pr = tbs_Pressed;
  QTest::newRow("0, highlighted") << 0 << hl << false << 0;
  QTest::newRow("1, highlighted") << 1 << hl << false << 1;
  QTest::newRow("2, highlighted") << 2 << hl << false << 2;
  QTest::newRow("0, plain") << 0 << 0u << false << 0;
  QTest::newRow("1, plain") << 1 << 0u << false << 1;
  // State 2 falls back to frame 1 unless tbs_Highlighted is set; tbs_Pressed alone, in the next
  // row, does not bring frame 2.
  QTest::newRow("2, plain") << 2 << 0u << false << 1;
  QTest::newRow("2, pressed only") << 2 << pr << false << 1;
  QTest::newRow("2, highlighted and pressed") << 2 << (hl | pr) << false << 2;
  // Hiding the normal look removes frame 0 only; states 1 and 2 draw as they would without it.
  QTest::newRow("0, highlighted, hide normal") << 0 << hl << true << -1;
  QTest::newRow("1, highlighted, hide normal") << 1 << hl << true << 1;
  QTest::newRow("0, plain, hide normal") << 0 << 0u << true << -1;
  QTest::newRow("2, plain, hide normal") << 2 << 0u << true << 1;
  QTest::newRow("3 (a frame the strip lacks)") << 3 << hl << false << -1;
}

void TestImageWidgets::buttonFrameForStateAndStyle() {
  QFETCH(int, stan);
  QFETCH(unsigned, style);
  QFETCH(bool, hideNormal);
  QFETCH(int, frame);
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  button.SetStyle(style);
  button.SetHideNormal(hideNormal);
  button.SetStan(stan);
  const QImage image = Render(button);
  // The button was never resized here: 10 by 6 comes from the strip's frame size.
  QCOMPARE(image.size(), QSize(10, 6));
  const QRgb want = frame >= 0 ? kFrameColour[frame] : kGray;
  // Pixel 5,2 lies away from the key-coloured corner, so its colour tells which frame was drawn.
  QCOMPARE(image.pixel(5, 2), want);
}

void TestImageWidgets::buttonKeyColourShowsTheParent() {
  QWidget parent;
  parent.resize(40, 30);
  // Without this the parent would not paint its palette colour, and there would be no known gray
  // behind the hole.
  parent.setAutoFillBackground(true);
  QPalette pal = parent.palette();
  pal.setColor(QPalette::Window, QColor(kGray));
  parent.setPalette(pal);
  TTransparentButton button(&parent);
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  button.move(3, 4);
  // Grabs the parent and not the button, so the child is drawn over what the parent painted. The
  // button stands at 3,4, which puts its corner pixel 0,5 at 3,9 in the parent.
  const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image.pixel(3, 4 + 5), kGray);                 // the key-coloured pixel
  QCOMPARE(image.pixel(3 + 1, 4 + 5), kFrameColour[0]);
  QCOMPARE(image.pixel(3 + 9, 4), kFrameColour[0]);
  QCOMPARE(image.pixel(3 + 10, 4), kGray);                // right of the button
}

void TestImageWidgets::buttonSizeFollowsTheStrip() {
  TTransparentButton button;
  button.resize(77, 77);
  button.SetBitmapNormal(strip3_);
  QCOMPARE(button.size(), QSize(77, 77));  // no list: size kept
  // The index stored earlier takes effect as soon as a list is there, so the two setters may be
  // called in either order.
  button.SetImageList(&list_);
  QCOMPARE(button.size(), QSize(10, 6));
  button.SetBitmapNormal(99);  // past the end of the list
  // 33 by 33 is what the list answers for an index it doesn't have; the button takes that size and
  // paints nothing.
  QCOMPARE(button.size(), QSize(33, 33));
  QCOMPARE(Render(button).pixel(5, 5), kGray);
  button.SetBitmapNormal(stripAt_);
  QCOMPARE(button.size(), QSize(10, 6));
}

void TestImageWidgets::buttonDefPos() {
  QWidget parent;
  parent.resize(200, 200);
  TTransparentButton plain(&parent);
  plain.move(5, 6);
  plain.SetImageList(&list_);
  plain.SetBitmapNormal(stripAt_);
  QCOMPARE(plain.pos(), QPoint(5, 6));  // tbs_DefPos not set: position kept

  TTransparentButton button(&parent);
  button.move(5, 6);
  button.SetImageList(&list_);
  button.SetBitmapNormal(stripAt_);
  // Adding tbs_DefPos after the strip is set is enough to move the button; the list and index need
  // not be set again.
  button.SetStyle(tbs_Highlighted | tbs_DefPos);
  QCOMPARE(button.geometry(), QRect(40, 50, 10, 6));

  // The button follows a stored position changed later, at its next paint.
  parent.show();
  // The window has to be on screen first, since repaint() does nothing for a widget that isn't
  // visible.
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  // This changes the list only. The button isn't told, and learns of it when it next reads the
  // position while painting.
  list_.SetStripPos(stripAt_, 70, 80);
  button.repaint();
  // Polls instead of comparing at once, so the move may also happen a little after the paint.
  QTRY_COMPARE(button.pos(), QPoint(70, 80));
  // The list is shared, so the position given in initTestCase() is put back for the other tests.
  list_.SetStripPos(stripAt_, 40, 50);
}

void TestImageWidgets::buttonHover() {
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  int enters = 0, leaves = 0;
  button.OnMouseEnter = [&] { ++enters; };
  button.OnMouseLeave = [&] { ++leaves; };

  SendEnter(button);
  QCOMPARE(button.Stan(), 1);
  QCOMPARE(Render(button).pixel(5, 2), kFrameColour[1]);
  SendLeave(button);
  QCOMPARE(button.Stan(), 0);
  QCOMPARE(Render(button).pixel(5, 2), kFrameColour[0]);
  QCOMPARE(enters, 1);
  QCOMPARE(leaves, 1);

  // Disabled: no highlight and no enter event; leaving still resets the state.
  button.setEnabled(false);
  SendEnter(button);
  QCOMPARE(button.Stan(), 0);
  QCOMPARE(enters, 1);
  button.SetStan(1);  // highlighted before it was disabled
  SendLeave(button);
  QCOMPARE(button.Stan(), 0);
  // While disabled, the leave event was still reported but the enter event was not, so from here
  // on the two counts differ by one.
  QCOMPARE(leaves, 2);

  // Without tbs_Highlighted the state stays, the events still come.
  button.setEnabled(true);
  button.SetStyle(0);
  SendEnter(button);
  QCOMPARE(button.Stan(), 0);
  // A state neither enter nor leave would give, so the check after SendLeave() shows that it was
  // really left alone.
  button.SetStan(2);
  SendLeave(button);
  QCOMPARE(button.Stan(), 2);
  // One more of each since the style was cleared: 1 + 1 enters and 2 + 1 leaves.
  QCOMPARE(enters, 2);
  QCOMPARE(leaves, 3);
}

void TestImageWidgets::buttonHideNormalShowsOnlyUnderTheMouse() {
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  button.SetHideNormal(true);
  // State 0 draws nothing at all here, so the background shows through. Entering sets state 1 and
  // brings frame 1 until the mouse leaves again.
  QCOMPARE(Render(button).pixel(5, 2), kGray);
  SendEnter(button);
  QCOMPARE(Render(button).pixel(5, 2), kFrameColour[1]);
  SendLeave(button);
  QCOMPARE(Render(button).pixel(5, 2), kGray);
}

void TestImageWidgets::buttonClickOnRelease() {
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  // All handlers write to one log, so the comparisons check the order of the events as well as
  // their arguments.
  QStringList log;
  button.OnClick = [&] { log << "click"; };
  button.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    log << QString("down %1 %2 %3,%4").arg(int(b)).arg(int(m)).arg(x).arg(y);
  };
  button.OnMouseUp = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    log << QString("up %1 %2,%3").arg(int(b)).arg(x).arg(y);
  };
  button.OnMouseMove = [&](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) {
    log << QString("move %1 %2,%3").arg(int(b)).arg(x).arg(y);
  };

  QTest::mousePress(&button, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 2));
  QCOMPARE(log, QStringList{QString("down 1 %1 3,2").arg(int(Qt::ShiftModifier))});
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(4, 2));
  // OnMouseUp comes before OnClick, and the modifiers are those of each event: Shift was held for
  // the press only.
  QCOMPARE(log.mid(1), (QStringList{"up 1 4,2", "click"}));

  // Released outside: no click.
  log.clear();
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  // The move is built by hand so that it carries the held left button. The point 30,2 is outside
  // the 10 pixel wide button, which must still report the move and the release.
  SendMouse(button, QEvent::MouseMove, Qt::NoButton, QPoint(30, 2), Qt::LeftButton);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 2));
  QCOMPARE(log, (QStringList{"down 1 0 3,2", "move 1 30,2", "up 1 30,2"}));

  // The right button: events, no click.
  log.clear();
  QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(3, 2));
  // The 2 is the value of Qt::RightButton, as the 1 in the other entries is that of
  // Qt::LeftButton.
  QCOMPARE(log, (QStringList{"down 2 0 3,2", "up 2 3,2"}));

  // A release without a press on the button: no click.
  log.clear();
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  // The release is reported all the same; a click needs a press on the button before it.
  QCOMPARE(log, QStringList{"up 1 3,2"});

  // Disabled: nothing at all.
  log.clear();
  button.setEnabled(false);
  // Qt Test warns once for the press and once for the release when a disabled widget doesn't
  // accept them. Each call covers one message, and an expected message that never comes fails the
  // test.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not accepted"));
  QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QVERIFY(log.isEmpty());
}

void TestImageWidgets::buttonPressedStyle() {
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  // Outlives the loop: the clicks after it still reach the handler.
  int stanAtClick = -1;
  button.OnClick = [&] { stanAtClick = button.Stan(); };
  for (unsigned style : {unsigned(tbs_Pressed), unsigned(tbs_Pressed | tbs_Highlighted)}) {
    button.SetStyle(style);
    // Reset for each style, so that a 2 left by the first round can't pass for a click in the
    // second.
    stanAtClick = -1;
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
    QCOMPARE(button.Stan(), 2);
    // State 2 is the same for both styles, but frame 2 is shown only with tbs_Highlighted; with
    // tbs_Pressed alone the held button shows frame 1.
    QCOMPARE(Render(button).pixel(5, 2), kFrameColour[style & tbs_Highlighted ? 2 : 1]);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
    QCOMPARE(stanAtClick, 2);  // the click runs before the state drops
    QCOMPARE(button.Stan(), 0);
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(3, 2));
    QCOMPARE(button.Stan(), 0);
  }
  // Without tbs_Pressed a held button keeps its state.
  button.SetStyle(tbs_Highlighted);
  // Set by hand to a state other than 0, so that a press or a release which changed it would be
  // noticed.
  button.SetStan(1);
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QCOMPARE(button.Stan(), 1);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QCOMPARE(button.Stan(), 1);
}

void TestImageWidgets::buttonDoubleClickGivesOneClick() {
  TTransparentButton button;
  button.SetImageList(&list_);
  button.SetBitmapNormal(strip3_);
  int clicks = 0, downs = 0;
  button.OnClick = [&] { ++clicks; };
  button.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++downs; };
  RealDoubleClick(button, QPoint(3, 2));
  // Two presses are reported and the double-click event adds none. The release that ends the
  // double click gives no second OnClick.
  QCOMPARE(downs, 2);
  QCOMPARE(clicks, 1);
  // The next click counts again.
  QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  // Leaving out that second click must not last: the very next press and release count as usual.
  QCOMPARE(clicks, 2);
}

void TestImageWidgets::buttonMayBeDeletedByItsClick() {
  QPointer<TTransparentButton> button = new TTransparentButton;
  button->SetImageList(&list_);
  // With this style the state drops after OnClick has run, so the button has something left to do
  // at the moment it no longer exists. It must notice that before touching its members.
  button->SetStyle(tbs_Pressed);
  button->OnClick = [&] { delete button.data(); };
  QTest::mousePress(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QTest::mouseRelease(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  // QPointer turns null when the object is destroyed, which proves that the handler ran and that
  // nobody else needs to delete the button.
  QVERIFY(button.isNull());
}

void TestImageWidgets::buttonDefaults() {
  TTransparentButton button;
  QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(button.Style(), TTransparentButtonStyles(tbs_Highlighted));
  QCOMPARE(button.Stan(), 0);
  QCOMPARE(button.BitmapNormal(), 0);
  QVERIFY(!button.HideNormal());
  // Neither filled nor declared opaque: both are needed for the parent to show through the
  // key-coloured pixels.
  QVERIFY(!button.autoFillBackground());
  QVERIFY(!button.testAttribute(Qt::WA_OpaquePaintEvent));
  button.SetTag(7);
  QCOMPARE(button.Tag(), 7);
  // No list: paints nothing, does not fail.
  QCOMPARE(Render(button).pixel(1, 1), kGray);
}

// A window closed by a click on its highlighted (or held) button opens again
// with the button normal, wherever the mouse went meanwhile. A state the
// program set on a button without these styles is its own and stays.
void TestImageWidgets::buttonNormalAgainWhenItsWindowHides() {
  QWidget window;
  window.resize(60, 40);
  auto* button = new TTransparentButton(&window);
  button->SetImageList(&list_);
  button->SetBitmapNormal(strip3_);
  button->OnClick = [&] { window.hide(); };
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  SendEnter(*button);
  QCOMPARE(button->Stan(), 1);
  // The window is hidden from inside the release, while the button is still handling its click. No
  // leave event is sent, so the hiding itself has to reset the state.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QVERIFY(!window.isVisible());
  window.show();
  QCOMPARE(button->Stan(), 0);
  QCOMPARE(Render(*button).pixel(5, 2), kFrameColour[0]);

  button->SetStyle(tbs_Highlighted | tbs_Pressed);
  // Cleared so that the next steps hide the window themselves and not through a click.
  button->OnClick = nullptr;
  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QCOMPARE(button->Stan(), 2);
  window.hide();  // closed while the button is held (a key, a timer)
  window.show();
  QCOMPARE(button->Stan(), 0);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  // The mouse button was pressed before the window was hidden, so this release finds no press to
  // complete, although it lies inside the button.
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  QCOMPARE(clicks, 0);  // the press belonged to the last showing

  button->SetStyle(0);
  button->SetStan(2);
  window.hide();
  // Checked while the window is still hidden: with neither style set, hiding leaves the state as
  // it was.
  QCOMPARE(button->Stan(), 2);
}

void TestImageWidgets::imageLoadsPictures() {
  QVERIFY(QDir().mkdir("Gfx_s"));
  QImage picture(12, 7, QImage::Format_RGB32);
  picture.fill(kFrameColour[2]);
  QVERIFY(picture.save("Gfx_s/info.bmp", "BMP"));
  QVERIFY(picture.save("Gfx_s/tlo.png", "PNG"));
  QVERIFY(picture.save("Gfx_s/foto.jpg", "JPEG"));
  QVERIFY(picture.save("Gfx_s/png_named.bmp", "PNG"));  // content decides the format
  {
    QFile f("Gfx_s/broken.bmp");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length is given because the data ends in a zero byte, which a length found by searching
    // for the terminator would drop.
    f.write("BM\x10\x00", 4);
  }

  TImage image;
  image.SetAutoSize(true);
  for (const char* name :
       {"gfx_s\\INFO.bmp", "GFX_S\\tlo.PNG", "gfx_s\\foto.jpg", "gfx_s\\png_named.bmp"}) {
    // Makes each round prove its own resize; otherwise the 12 by 7 of the previous picture would
    // hide a missing one.
    image.resize(1, 1);
    QVERIFY2(image.LoadFromFile(name), name);
    QCOMPARE(image.Picture().size(), QSize(12, 7));
    QCOMPARE(image.size(), QSize(12, 7));
  }
  QCOMPARE(Render(image).pixel(3, 3), kFrameColour[2]);

  for (const char* name : {"gfx_s\\nothing.bmp", "gfx_s\\broken.bmp", ""}) {
    QVERIFY2(!image.LoadFromFile(name), name);
    // A failed load doesn't keep the earlier picture: the control is empty afterwards and paints
    // nothing.
    QVERIFY(image.Picture().isNull());
    QCOMPARE(Render(image).pixel(3, 3), kGray);
  }

  // Without AutoSize the control keeps its size.
  TImage fixed;
  fixed.resize(30, 20);
  QVERIFY(fixed.LoadFromFile("gfx_s\\info.bmp"));
  QCOMPARE(fixed.size(), QSize(30, 20));
  const QImage shown = Render(fixed);
  // The picture sits unscaled in the top-left corner, so 11,6 is its last pixel and 12,6 is
  // already background.
  QCOMPARE(shown.pixel(11, 6), kFrameColour[2]);
  QCOMPARE(shown.pixel(12, 6), kGray);
}

void TestImageWidgets::imageTransparentAndStretch() {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, kFrameColour[0]);
  picture.setPixel(1, 0, kFrameColour[1]);
  // Bottom-left of this 2 by 2 picture, hence its see-through colour once SetTransparent() is on.
  picture.setPixel(0, 1, kKey);
  picture.setPixel(1, 1, kFrameColour[2]);

  TImage image;
  image.resize(20, 20);
  image.SetPicture(QPixmap::fromImage(picture));
  // Until transparency is switched on, the key colour is painted like any other.
  QCOMPARE(Render(image).pixel(0, 1), kKey);
  image.SetTransparent(true);
  QCOMPARE(Render(image).pixel(0, 1), kGray);
  QCOMPARE(Render(image).pixel(1, 1), kFrameColour[2]);
  QCOMPARE(Render(image).pixel(5, 5), kGray);  // outside the picture

  image.SetStretch(true);
  image.SetTransparent(false);
  const QImage stretched = Render(image);
  // Stretched from 2 by 2 to 20 by 20, each source pixel covers a block of 10 by 10. The four
  // samples keep away from the block edges.
  QCOMPARE(stretched.pixel(2, 2), kFrameColour[0]);
  QCOMPARE(stretched.pixel(17, 2), kFrameColour[1]);
  QCOMPARE(stretched.pixel(2, 17), kKey);
  QCOMPARE(stretched.pixel(17, 17), kFrameColour[2]);

  image.SetStretch(false);
  image.SetCenter(true);
  const QImage centred = Render(image);
  // Centred means (20 - 2) / 2 = 9, so the picture covers 9 and 10 in both directions.
  QCOMPARE(centred.pixel(9, 9), kFrameColour[0]);
  QCOMPARE(centred.pixel(10, 10), kFrameColour[2]);
  QCOMPARE(centred.pixel(0, 0), kGray);
}

void TestImageWidgets::imageClicks() {
  TMImage image;
  image.resize(20, 20);
  int clicks = 0, doubles = 0;
  image.OnClick = [&] { ++clicks; };
  image.OnDblClick = [&] { ++doubles; };
  QTest::mouseClick(&image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(clicks, 1);
  QTest::mousePress(&image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(&image, Qt::LeftButton, Qt::NoModifier, QPoint(25, 5));
  // The release at x 25 is beyond the 20 pixel width, so the count doesn't move.
  QCOMPARE(clicks, 1);
  QTest::mouseClick(&image, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(clicks, 1);
  RealDoubleClick(image, QPoint(5, 5));
  // The double click adds one ordinary click, from its first press and release, and one
  // OnDblClick.
  QCOMPARE(clicks, 2);
  QCOMPARE(doubles, 1);
}

void TestImageWidgets::enterAndLeaveEvents() {
  TMImage mimage;
  TMLabel label("tekst");
  TFCSImage1 repeat;
  // Holds the addresses of the handler fields, so one loop can assign and test them on three
  // different widget types.
  struct Case {
    QWidget* widget;
    std::function<void()>* enter;
    std::function<void()>* leave;
  };
  const Case cases[] = {{&mimage, &mimage.OnMouseEnter, &mimage.OnMouseLeave},
                        {&label, &label.OnMouseEnter, &label.OnMouseLeave},
                        {&repeat, &repeat.OnMouseEnter, &repeat.OnMouseLeave}};
  for (const Case& c : cases) {
    // Nothing assigned: nothing happens.
    SendEnter(*c.widget);
    SendLeave(*c.widget);
    QStringList log;
    *c.enter = [&] { log << "enter"; };
    *c.leave = [&] { log << "leave"; };
    SendEnter(*c.widget);
    SendLeave(*c.widget);
    // No test of the enabled state.
    c.widget->setEnabled(false);
    SendEnter(*c.widget);
    SendLeave(*c.widget);
    // The second pair came while the widget was disabled, where TTransparentButton would have left
    // out the enter event.
    QCOMPARE(log, (QStringList{"enter", "leave", "enter", "leave"}));
  }
}

void TestImageWidgets::labelClick() {
  TMLabel label("tekst");
  label.resize(40, 15);
  int clicks = 0;
  label.OnClick = [&] { ++clicks; };
  QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QCOMPARE(clicks, 1);
  QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // x 50 is outside the 40 pixel wide label, so this release must not count as a click.
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
  QCOMPARE(clicks, 1);
}

// ---- auto-repeat on the virtual clock ----

namespace {

// One control with its timer on a virtual clock. The order of the members matters: the image and
// the timer it owns are destroyed before the clock they refer to.
struct RepeatRig {
  VirtualClock clock;
  TFCSImage1 image;
  // Not owned, only for looking at the timer; the image holds it after SetRepeatTimer().
  VirtualTimer* timer = nullptr;
  std::vector<int> clicks;  // clock time of every click

  RepeatRig() {
    image.resize(20, 20);
    auto t = clock.MakeTimer();
    // Taken before the move below, which leaves `t` empty.
    timer = t.get();
    image.SetRepeatTimer(std::move(t));
    image.OnClick = [this] { clicks.push_back(clock.now); };
  }
  void Press(Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(&image, b, Qt::NoModifier, QPoint(5, 5));
  }
  // `at` lets a test release outside the 20 by 20 image, where repeating must end without an
  // ordinary click.
  void Release(Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(5, 5)) {
    QTest::mouseRelease(&image, b, Qt::NoModifier, at);
  }
};

}  // namespace

void TestImageWidgets::repeatWhileHeld() {
  RepeatRig rig;
  QCOMPARE(rig.image.InitRepeatpause(), 250);
  QCOMPARE(rig.image.Repeatpause(), 75);
  rig.Press();
  rig.clock.Advance(950);
  rig.Release();
  // The first repeat comes at 250, then one each 75 ms up to 250 + 9 * 75 = 925. The last entry,
  // 950, is the ordinary click of the release.
  const std::vector<int> expected = {250, 325, 400, 475, 550, 625, 700, 775, 850, 925, 950};
  QCOMPARE(rig.clicks, expected);
  QVERIFY(!rig.image.IsRepeating());
  rig.clock.Advance(1000);
  QCOMPARE(rig.clicks.size(), expected.size());
}

void TestImageWidgets::repeatShortPress() {
  RepeatRig rig;
  rig.Press();
  // One millisecond short of the first pause, so nothing has repeated yet and the release gives
  // the only click.
  rig.clock.Advance(249);
  rig.Release();
  QCOMPARE(rig.clicks, std::vector<int>{249});
  rig.clock.Advance(500);
  QCOMPARE(rig.clicks, std::vector<int>{249});

  // Held, then released outside: the repeats, but no ordinary click.
  rig.clicks.clear();
  // The clock may be turned back here only because the timer is stopped; due times are absolute,
  // and the next press sets a new one.
  rig.clock.now = 0;
  rig.Press();
  rig.clock.Advance(300);
  rig.Release(Qt::LeftButton, QPoint(40, 5));
  QCOMPARE(rig.clicks, std::vector<int>{250});
  QVERIFY(!rig.image.IsRepeating());
}

void TestImageWidgets::repeatSecondPressStartsAgain() {
  RepeatRig rig;
  rig.Press();
  rig.clock.Advance(400);
  rig.Release();
  // 400 stands twice: the repeat due at 250 + 2 * 75 and the click of the release happen at the
  // same time.
  QCOMPARE(rig.clicks, (std::vector<int>{250, 325, 400, 400}));
  rig.clock.Advance(100);  // now 500
  rig.Press();
  rig.clock.Advance(249);
  QCOMPARE(rig.clicks.size(), size_t(4));  // the first pause again, not 75
  rig.clock.Advance(1);
  // Runs from 750 to 825, where a repeat and then the release again give two equal entries.
  rig.clock.Advance(75);
  rig.Release();
  QCOMPARE(rig.clicks, (std::vector<int>{250, 325, 400, 400, 750, 825, 825}));
}

void TestImageWidgets::repeatGoesOnOutsideTheControl() {
  RepeatRig rig;
  int leaves = 0;
  rig.image.OnMouseLeave = [&] { ++leaves; };
  rig.Press();
  rig.clock.Advance(300);
  SendLeave(rig.image);
  SendMouse(rig.image, QEvent::MouseMove, Qt::NoButton, QPoint(60, 60), Qt::LeftButton);
  // From 300 to 550, with the mouse away from the control: the repeats at 325, 400, 475 and 550
  // must all come.
  rig.clock.Advance(250);
  QCOMPARE(leaves, 1);
  QCOMPARE(rig.clicks, (std::vector<int>{250, 325, 400, 475, 550}));
  QVERIFY(rig.image.IsRepeating());
  rig.Release(Qt::LeftButton, QPoint(60, 60));
  QVERIFY(!rig.image.IsRepeating());
  // Still five: a release outside stops the repeating but adds no click.
  QCOMPARE(rig.clicks.size(), size_t(5));
}

void TestImageWidgets::repeatAnyButtonAndOwnPauses() {
  RepeatRig rig;
  rig.image.SetInitRepeatpause(250);
  rig.image.SetRepeatpause(60);  // the presentations program's scroll arrows
  TFCSImage1 other;
  QCOMPARE(other.Repeatpause(), 75);  // per control

  rig.Press(Qt::RightButton);
  rig.clock.Advance(400);
  rig.Release(Qt::RightButton);  // the right button: repeats, no ordinary click
  // 250, then steps of 60; the next would be 430, after the release at 400.
  QCOMPARE(rig.clicks, (std::vector<int>{250, 310, 370}));
  QVERIFY(!rig.image.IsRepeating());

  rig.clicks.clear();
  rig.clock.now = 0;
  rig.image.SetInitRepeatpause(100);
  rig.Press(Qt::MiddleButton);
  rig.clock.Advance(230);
  rig.Release(Qt::MiddleButton);
  // The shorter first pause gives 100, 160 and 220; a fourth at 280 is not reached, and the middle
  // button's release adds none.
  QCOMPARE(rig.clicks, (std::vector<int>{100, 160, 220}));
}

void TestImageWidgets::repeatTwoQuickPressesGiveTwoClicks() {
  RepeatRig rig;
  RealDoubleClick(rig.image, QPoint(5, 5));
  // The clock never moves here, so both clicks are those of the releases, at time 0.
  QCOMPARE(rig.clicks, (std::vector<int>{0, 0}));
  // Three events could each begin a repeat, but the double click that follows its own press must
  // not start the timer again.
  QCOMPARE(rig.timer->starts_, 2);
  QVERIFY(!rig.image.IsRepeating());

  // A double click whose press did not come by itself still counts as a press.
  rig.clicks.clear();
  SendMouse(rig.image, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(5, 5), Qt::LeftButton);
  QVERIFY(rig.image.IsRepeating());
  rig.Release();
  QCOMPARE(rig.clicks, std::vector<int>{0});
}

void TestImageWidgets::repeatStopsWhenHidden() {
  RepeatRig rig;
  // It has to be visible, because hide() sends a hide event only to a widget that was shown.
  rig.image.show();
  rig.Press();
  rig.clock.Advance(260);
  rig.image.hide();
  rig.clock.Advance(500);
  // Nothing after the hide at 260, although no release ever came.
  QCOMPARE(rig.clicks, std::vector<int>{250});

  rig.image.show();
  // The earlier press was never released, and this one begins a new repeat; disabling the control
  // must end it before the first pause is over.
  rig.Press();
  rig.image.setEnabled(false);
  rig.clock.Advance(500);
  QCOMPARE(rig.clicks, std::vector<int>{250});
}

// The real timer: the first pause, then the shorter ones, until the release.
void TestImageWidgets::repeatOnTheRealTimer() {
  TFCSImage1 image;
  image.resize(20, 20);
  // The two pauses are far apart on purpose, so that the checks below hold even when the machine
  // is slow.
  image.SetInitRepeatpause(300);
  image.SetRepeatpause(10);
  QElapsedTimer clock;
  std::vector<qint64> clicks;
  image.OnClick = [&] { clicks.push_back(clock.elapsed()); };
  clock.start();
  QTest::mousePress(&image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTRY_VERIFY_WITH_TIMEOUT(clicks.size() >= 4, 5000);
  QTest::mouseRelease(&image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Counted after the release, which may add a click of its own.
  const size_t count = clicks.size();
  // One millisecond of slack, since elapsed() cuts off to whole milliseconds.
  QVERIFY(clicks[0] >= 299);
  // Three repeats should take about 30 ms; had the first pause been used for each, they would take
  // about 900.
  QVERIFY(clicks[3] - clicks[0] < 300);  // three repeats come quicker than the first one
  // Long enough for several 10 ms repeats, so a timer still running would change the count.
  QTest::qWait(60);
  QCOMPARE(clicks.size(), count);
}

// Runs the test slots in a program of its own. The include below is needed because the Q_OBJECT
// class is defined in a .cpp file, and it must come after the class.
QTEST_MAIN(TestImageWidgets)
#include "tst_image_widgets.moc"
