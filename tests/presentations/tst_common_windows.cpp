// Prezentacje's media form and common windows: the strips of "but_prez\", the
// three sound routines and what they tell, the message window's keys and
// clicks, the result summary's Tag from one showing to the next and its drag
// handle, and the help window's look.
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>

#include "core/logic/help_history.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/media_player.h"
#include "tests/presentations/h7_program.h"
#include "tests/support/message_reading.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::PrezProgram;

// The tests work on the windows of a whole program built anew for every test function. They reach
// those windows through the prez:: globals, drive them with keys, clicks and direct calls, and
// read what the learner would be told from program_->Messages. Tests of modal windows set up a
// script first, because the call that shows the window comes back only after the script has closed
// it. Several tests clear Messages halfway, so that a later count covers just the steps after it.
class TstCommonWindows : public QObject {
  Q_OBJECT

  std::unique_ptr<PrezProgram> program_;

 private slots:
  // Qt Test calls this before each test function and before each row of a data-driven one, so a
  // row of messageWindowKeys() does not see the windows of the row before.
  void init() {
    program_ = std::make_unique<PrezProgram>();
    program_->CreateWindows();
  }
  // The old program must go here: the assignment in init() builds the new one before it releases
  // the one it replaces, so two would exist at once.
  void cleanup() { program_.reset(); }

  void holderLoadsTheNineteenStrips() {
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
    QCOMPARE(prez::Form5->MyImageList1.Count(), 19);
    // The addresses are compared, not the contents: the shared list has to be the very list that
    // Form5 owns.
    QCOMPARE(SharedButtonStrips(), &prez::Form5->MyImageList1);
    QCOMPARE(SharedMediaPlayer(), prez::Form5->MediaPlayer1);
    // Every image button of the windows made before the holder draws from it.
    QCOMPARE(prez::Prezentacje_Form->lbl_exit->ImageList(), &prez::Form5->MyImageList1);
    QCOMPARE(prez::Prezentacje_Form->lbl_exit->width(), 40);
  }

  void aMissingStripIsToldOnceAndTheProgramGoesOn() {
    // The strip goes only after init() has made the windows, so the holders made below are the
    // first to miss it.
    std::filesystem::remove(program_->dir / "but_prez/Nastep.bmp");
    program_->Messages.clear();
    {
      prez::TForm5 again;
      QCOMPARE(again.MyImageList1.Count(), 19);  // the strip keeps its place
    }
    // Two holders are made and one message is counted, so what has been told must outlast a single
    // holder.
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY(program_->Messages[0].contains("Nastep.bmp"));
    { prez::TForm5 third; }
    QCOMPARE(program_->Messages.size(), 1);
    // Both temporary holders are destroyed by now, so the shared pointer is set to the list of the
    // holder that still lives.
    SetSharedButtonStrips(&prez::Form5->MyImageList1);
  }

  void soundRoutinesTellWhatIsMissing() {
    program_->Messages.clear();
    prez::PlayWord("table");
    QVERIFY(prez::Form5->MediaPlayer1->FileName().ends_with("table.wav"));
    prez::PlayWord("nothing");
    prez::PlayWord("nothing");
    // A missing recording is told each time the learner asks for it.
    QCOMPARE(program_->Messages.size(), 2);
    QVERIFY(program_->Messages[0].startsWith("Nie ma pliku: "));
    QVERIFY(program_->Messages[0].endsWith("bsslow_prez/nothing.wav"));

    program_->Messages.clear();
    // An empty name counts as no sample and is passed over in silence, while a name whose file is
    // missing, as below, is told.
    prez::PlaySample("", false);
    QVERIFY(program_->Messages.isEmpty());
    prez::PlaySample(program_->dir / "Wav_prez/none.wav", false);
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY(program_->Messages[0].startsWith("Brak sampla:"));
    QVERIFY(program_->Messages[0].endsWith("??? - Sprawdzic"));

    // A missing feedback sound is told once in the run.
    std::filesystem::remove(program_->dir / "Wav_prez/No.wav");
    program_->Messages.clear();
    prez::PlayFeedback(kFeedbackNo);
    prez::PlayFeedback(kFeedbackNo);
    QCOMPARE(program_->Messages.size(), 1);
    // The count stays at 1 and the player holds Ok.wav: one missing feedback sound does not stop
    // the other from playing.
    prez::PlayFeedback(kFeedbackOk);
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY(prez::Form5->MediaPlayer1->FileName().ends_with("Ok.wav"));
  }

  void theSameSampleIsReplayedWithoutReopening() {
    // The name has a backslash and a small "ok"; the checks below expect exactly this text back,
    // not a corrected path.
    const std::string sample = Paths.ProgramDir + "Wav_prez\\ok.wav";
    prez::PlaySample(sample, false);
    QCOMPARE(prez::Form5->Player.CurrentFile(), sample);
    QVERIFY(prez::Form5->MediaPlayer1->IsOpen());
    // The plan of the second play keeps the player's file open.
    const TPlayPlan second = prez::Form5->Player.PlaySample(sample, false);
    QVERIFY(second.Play);
    QVERIFY(!second.Reopen);
    prez::PlaySample(sample, false);
    QVERIFY(prez::Form5->MediaPlayer1->IsOpen());
    QCOMPARE(prez::Form5->MediaPlayer1->FileName(), sample);
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  void messageWindowKeys_data() {
    // Column names and types must match the QFETCH lines of messageWindowKeys(); the key is
    // therefore stored as an int and cast back to Qt::Key there.
    QTest::addColumn<bool>("okVisible");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc") << true << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc, no button") << false << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << true << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << true;
    QTest::newRow("Enter, no button") << false << int(Qt::Key_Return) << false;
    QTest::newRow("Space") << true << int(Qt::Key_Space) << false;
    QTest::newRow("F1") << true << int(Qt::Key_F1) << false;
  }
  void messageWindowKeys() {
    QFETCH(bool, okVisible);
    QFETCH(int, key);
    QFETCH(bool, closes);
    prez::TForm20* w = prez::Form20;
    w->B_OK->setVisible(okVisible);
    w->Label1->setText("Komunikat");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w, Qt::Key(key));
    // For example, "Enter, no button" has closes = false, so the window must still be visible
    // after the key.
    QCOMPARE(w->isVisible(), !closes);
    QVERIFY(!Form28 || !Form28->isVisible());  // no help from here
    // Rows whose key closes nothing leave the window open, so it is closed here.
    w->close();
    w->B_OK->show();
  }

  void messageWindowClosesOnAClick() {
    prez::TForm20* w = prez::Form20;
    QCOMPARE(w->B_OK->BitmapNormal(), prez::kCloseStrip);
    QVERIFY(!w->Background().isNull());
    // The casts give the list one element type; a braced list of different pointer types would not
    // compile here.
    for (QWidget* target : {static_cast<QWidget*>(w->Label1), static_cast<QWidget*>(w),
                            static_cast<QWidget*>(w->B_OK)}) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      test::Click(target, target == w ? QPoint(100, 110) : QPoint(5, 5));
      QVERIFY(!w->isVisible());
    }
  }

  void showMessageIsModal() {
    bool shown = false;
    // The script pairs a condition with an action and must exist before ShowMessage(), which
    // blocks until Esc closes the window.
    test::Script script({{[] { return test::Showing(prez::Form20); },
                          [&] {
                            shown = prez::Form20->Label1->text() == QString::fromUtf8("Pomoc do ćwiczenia");
                            QTest::keyClick(prez::Form20, Qt::Key_Escape);
                          }}});
    prez::ShowMessage(QString::fromUtf8("Pomoc do ćwiczenia"));
    QVERIFY(script.Finished());
    QVERIFY(shown);
  }

  // A help text longer than the screen is read whole: the window grows, the
  // text scrolls, by the arrow keys too, and Space still does not close it.
  void aLongMessageIsReadWhole() {
    QString text;
    for (int line = 1; line <= 60; ++line)
      text += QString::fromUtf8("%1. Znajdź w kratkach słowo i zaznacz je myszką.\n").arg(line);
    // Starts as a failure text, so a script that does not get to its check fails the test; an
    // empty string means the message could be read whole.
    QString why = "not shown";
    bool scrolledByKey = false, openAfterSpace = false;
    test::Script script({{[] { return test::Showing(prez::Form20); },
                          [&] {
                            why = test::WhyMessageIsNotReadWhole(prez::Form20);
                            QScrollArea* area = test::MessageScrollArea(prez::Form20);
                            // The order matters: Esc has to come last, since it closes the window
                            // that the scrolling and Space checks need open.
                            QTest::keyClick(prez::Form20, Qt::Key_Down);
                            scrolledByKey = area && area->verticalScrollBar()->value() > 0;
                            QTest::keyClick(prez::Form20, Qt::Key_Space);
                            openAfterSpace = prez::Form20->isVisible();
                            QTest::keyClick(prez::Form20, Qt::Key_Escape);
                          }}});
    prez::ShowMessage(text);
    QVERIFY(script.Finished());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(scrolledByKey);
    QVERIFY(openAfterSpace);
  }

  void summaryTagLastsFromOneShowingToTheNext() {
    prez::TForm25* s = prez::Form25;
    QCOMPARE(s->Tag(), 0);
    // Runs one showing: act works on the open window and has to close it, and the result is the
    // Tag that ShowSummary() returns.
    auto run = [&](bool backVisible, std::function<void()> act) {
      test::Script script({{[] { return test::Showing(prez::Form25); }, act}});
      const int tag = prez::ShowSummary(MakeSummary(3, 1, 75, backVisible));
      // The window may close before the script has marked its last step done; this lets events run
      // for 50 ms before the script is destroyed.
      if (!script.Finished()) QTest::qWait(50);
      return tag;
    };
    // OK sets 1; Esc and Enter leave it; the back button sets 0.
    QCOMPARE(run(false, [&] {
               QCOMPARE(s->l_Stat1->text(), QString("3"));
               QCOMPARE(s->L_Stat2->text(), QString("1"));
               QCOMPARE(s->L_Stat3->text(), QString("75 %"));
               QVERIFY(s->K_wroc->isHidden());
               QVERIFY(!s->Background().isNull());
               test::Click(s->B_OK);
             }),
             1);
    QVERIFY(s->Background().isNull());  // let go on closing
    // The 1 comes from the OK of the showing before; the showings depend on their order, and run
    // first this one would give 0.
    QCOMPARE(run(true, [&] { QTest::keyClick(s, Qt::Key_Escape); }), 1);
    QCOMPARE(run(true, [&] {
               QVERIFY(!s->K_wroc->isHidden());
               test::Click(s->K_wroc);
             }),
             0);
    // Enter returns the 0 left by the back button, which shows that it does not act as OK.
    QCOMPARE(run(true, [&] { QTest::keyClick(s, Qt::Key_Return); }), 0);
    QCOMPARE(run(true, [&] {
               QTest::keyClick(s, Qt::Key_A);  // no other key closes it
               QVERIFY(s->isVisible());
               test::Click(s->B_OK);
             }),
             1);
    QVERIFY(s->K_wroc_old->isHidden());
    QVERIFY(s->K_next_cw->isHidden());
  }

  void summaryIsDraggedByItsHandle() {
    prez::TForm25* s = prez::Form25;
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    const QPoint start = s->pos();
    QTest::mousePress(s->Label1, Qt::LeftButton, {}, QPoint(10, 10));
    // The event is built by hand so that it reports the left button as held. From the press at
    // (10, 10) to (30, 25) the pointer moves by (20, 15), and the window must move by as much.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), s->Label1->mapToGlobal(QPointF(30, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s->Label1, &move);
    QCOMPARE(s->pos(), start + QPoint(20, 15));
    QTest::mouseRelease(s->Label1, Qt::LeftButton, {}, QPoint(30, 25));
    QMouseEvent after(QEvent::MouseMove, QPointF(60, 60), s->Label1->mapToGlobal(QPointF(60, 60)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s->Label1, &after);
    QCOMPARE(s->pos(), start + QPoint(20, 15));  // released: no more moving
    s->close();
  }

  void helpWindowHasPrezentacjesLook() {
    // The windows already exist, so the picture and the page are put in place before ShowHelp() is
    // called.
    program_->Picture("gfx_prez\\pod_pasek.bmp", 100, 600, Qt::darkCyan);
    program_->dir.Write("htm_s/index.html", "<html><body>Pomoc</body></html>");
    prez::TForm28* h = prez::Form28;
    QCOMPARE(h->K_Wroc->BitmapNormal(), prez::kHelpBackStrip);
    QCOMPARE(h->K_Drukuj->BitmapNormal(), prez::kHelpPrintStrip);
    QCOMPARE(h->btn_spis->BitmapNormal(), prez::kHelpContentsStrip);
    QCOMPARE(h->btn_exit->BitmapNormal(), prez::kCloseStrip);
    QVERIFY(h->K_Wroc->toolTip().isEmpty());
    QVERIFY(h->K_Drukuj->toolTip().isEmpty());
    QVERIFY(h->btn_spis->toolTip().isEmpty());
    // Set to another page first, so that the check below proves ShowHelp() itself goes back to
    // index.html.
    HelpPage = "other.html";
    prez::ShowHelp();  // not modal: returns at once
    QCOMPARE(HelpPage, std::string("index.html"));
    QVERIFY(h->isVisible());
    QVERIFY(!h->isModal());
    QVERIFY(!h->img_tlo->Picture().isNull());
    QVERIFY(h->HTMLViewer1->toPlainText().contains("Pomoc"));
    h->close();
  }
};

// Supplies main() with a QApplication, which widgets need; the .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstCommonWindows)
#include "tst_common_windows.moc"
