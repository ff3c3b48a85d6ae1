// The picture presentation window on a small program directory: opening and
// closing at once, mode 1's sounds, meanings and read-all chain (driven by
// the player's end-of-playback report), and one run of each answering mode,
// by drag, by typing and by clicks, with the results told under the right
// kind and percent; closing an unfinished mode asks first.
#include <QEnterEvent>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>

#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"
#include "tests/presentations/h7_program.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::ConfirmSummary;
using zv::test::DragLabel;
using zv::test::MarkerPoint;
using zv::test::PrezProgram;
using zv::test::RecordedResult;

namespace {

prez::TPrezentacje_Form* W() { return prez::Prezentacje_Form; }

// Whether a result was told with these values.
bool Told(const std::vector<RecordedResult>& results, int percent, int kind, int done) {
  for (const RecordedResult& r : results)
    if (r.Percent == percent && r.Kind == kind && r.Done == done && r.Key == "pre_kuchnia") return true;
  return false;
}

QString Played() { return QString::fromStdString(prez::Form5->MediaPlayer1->FileName()); }

}  // namespace

class TstPresentationWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<PrezProgram> program_;

 private slots:
  void init() {
    program_ = std::make_unique<PrezProgram>();
    program_->CreateWindows();
    Random().Seed(7);
  }
  void cleanup() { program_.reset(); }

  void openingAndClosingAtOnceRecordsModeOne() {
    program_->Entries[0].Modes = "TFTT";
    QVERIFY(W()->Open("kuchnia"));
    QVERIFY(W()->isVisible());
    QVERIFY(!W()->Tabs[1]->isHidden());
    QVERIFY(W()->Tabs[4]->isHidden());  // listening is not offered
    QVERIFY(!W()->Tabs[2]->isHidden());
    QVERIFY(!W()->Tabs[3]->isHidden());
    QCOMPARE(W()->Shape1->geometry().left(), W()->Tabs[1]->x() + 3);
    // The words stand on the picture where the file puts them, each label
    // spanning the word's plate.
    QCOMPARE(W()->wyr[1]->text(), QString("table"));
    QCOMPARE(W()->wyr[1]->geometry(), QRect(kPictureLeft + 10 + kWordPlateLeft, kPictureTop + 20 + kWordPlateTop,
                                            kWordPlateWidth, kWordPlateHeight));
    QCOMPARE(W()->wyr[1]->contentsRect().topLeft(), QPoint(2 - kWordPlateLeft, -kWordPlateTop));
    QVERIFY(W()->wyr[3]->isVisible());
    QVERIFY(!W()->wyr[4]->isVisible());
    QVERIFY(W()->btn_prez_All->isVisible());
    QVERIFY(!W()->img[1]->isVisible());
    QVERIFY(!W()->Background().isNull());

    test::Click(W()->lbl_exit);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QVERIFY(Told(program_->Results, 100, 60, 1));
    QCOMPARE(program_->Saves, 1);
    QVERIFY(W()->Background().isNull());
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  void aPresentationThatCannotBeReadDoesNotOpen() {
    QVERIFY(!W()->Open("nothing"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY(program_->Messages[0].contains("Prezentacje_prez/nothing"));
  }

  void modeOnePlaysWordsAndShowsMeanings() {
    QVERIFY(W()->Open("kuchnia"));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(W()->wyr[1], &enter);
    QVERIFY(W()->lbl_Tlumacz->isVisible());
    QCOMPARE(W()->lbl_Tlumacz->text(), QString::fromUtf8("stół"));
    // Below the word (the label's plate reaches a little above and left of it).
    QCOMPARE(W()->lbl_Tlumacz->pos(), QPoint(kPictureLeft + 10, kPictureTop + 20 + kTranslationBelowLabel));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(W()->wyr[1], &leave);
    QVERIFY(!W()->lbl_Tlumacz->isVisible());

    test::Click(W()->wyr[2]);
    QVERIFY(Played().endsWith("chair.wav"));
    // A press inside an item's area on the picture (edges included).
    QTest::mousePress(W()->img_cwicz, Qt::LeftButton, {}, QPoint(290, 280));
    QVERIFY(Played().endsWith("wardrobe.wav"));
    QTest::mouseRelease(W()->img_cwicz, Qt::LeftButton, {}, QPoint(290, 280));
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  // A click anywhere on a word's label, its white plate round the word
  // included, plays the word; the window gets it at that place as from the
  // window system.
  void aClickOnTheWordsPlateOutsideTheWordPlaysIt() {
    QVERIFY(W()->Open("kuchnia"));
    QVERIFY(Played().isEmpty());
    // Item 1 ("table") stands at (10, 20) of the picture, its area from
    // (5, 15) to (65, 55): the plate's right end lies outside both the word
    // and the area.
    const QPoint plateEnd(kPictureLeft + 10 + kWordPlateLeft + kWordPlateWidth - 4, kPictureTop + 20 + 10);
    QVERIFY(!W()->Model.Item(1).AreaContains(plateEnd.x() - kPictureLeft, plateEnd.y() - kPictureTop));
    const QFontMetrics metrics(W()->wyr[1]->font());
    QVERIFY(plateEnd.x() > kPictureLeft + 10 + 2 + metrics.horizontalAdvance(W()->wyr[1]->text()));
    QTest::mouseClick(W()->windowHandle(), Qt::LeftButton, {}, plateEnd);
    QVERIFY2(Played().endsWith("table.wav"), qPrintable(Played()));
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  // An item whose word would stand off the window (its label, and the
  // typing box of mode 3) is skipped and told; the others are shown whole on
  // the window in every mode.
  void anItemOffTheWindowIsSkipped() {
    std::string file = test::TempDir::Read((program_->dir.Path() + "Prezentacje_prez/kuchnia"));
    file += "100002=krzeslo=y=791=551=180=30=70=50=\r\n";
    program_->dir.Write("Prezentacje_prez/kuchnia", file);
    QVERIFY(W()->Open("kuchnia"));
    QCOMPARE(W()->Model.ItemCount, 3);
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY2(program_->Messages[0].contains("Prezentacje_prez/kuchnia") &&
                 program_->Messages[0].contains("791 wyprowadza"),
             qPrintable(program_->Messages[0]));
    QVERIFY(!W()->wyr[4]->isVisible());
    for (int k = 1; k <= 3; ++k) QVERIFY(W()->rect().contains(W()->wyr[k]->geometry()));
    test::Click(W()->Tabs[3]);
    for (int k = 1; k <= 3; ++k) {
      QVERIFY(W()->Edit1->isVisible());
      QVERIFY(W()->rect().contains(W()->Edit1->geometry()));
      QVERIFY(W()->rect().contains(W()->img[k]->geometry()));
      QTest::keyClick(W()->Edit1, Qt::Key_Tab);
    }
  }

  // A word at the last place on the right (X 661) with a long meaning, one
  // at the last place down (Y 526), and one near the bottom whose meaning of
  // 160 characters is wider than the window: each meaning shows whole on the
  // window, the ones at the bottom above their word's plate, clear of the
  // word; only the meaning wider than the window goes onto more lines,
  // broken at blanks.
  void aMeaningAtTheWindowsEdgeShowsWhole() {
    const QString longMeaning = QString::fromUtf8(
        "znaczenie, które zajmuje w oknie prezentacji więcej miejsca niż całe okno od lewej do "
        "prawej krawędzi, napisane tak długie tylko po to, żeby sprawdzić zawijanie");
    QCOMPARE(longMeaning.size(), 160);
    std::string file = test::TempDir::Read((program_->dir.Path() + "Prezentacje_prez/kuchnia"));
    file += "100004=drzwi=d=661=100=600=80=60=100=\r\n";
    file += "100005=okno=o=100=526=90=500=50=20=\r\n";
    file += "100006=piec=p=300=510=300=500=50=20=\r\n";
    program_->dir.Write("Prezentacje_prez/kuchnia", file);
    program_->Words.push_back({"100004", "door", "door", "drzwi wej\x9C" "ciowe do sklepu"});
    program_->Words.push_back({"100005", "window", "window", "okno na podw\xF3rko"});
    program_->Words.push_back({"100006", "oven", "oven", ToPolish(longMeaning)});
    QVERIFY(W()->Open("kuchnia"));
    QCOMPARE(W()->Model.ItemCount, 6);
    struct Case {
      int item;
      QString meaning;
      bool wrapped;
    };
    for (const Case& c : {Case{4, QString::fromUtf8("drzwi wejściowe do sklepu"), false},
                          Case{5, QString::fromUtf8("okno na podwórko"), false},
                          Case{6, longMeaning, true}}) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
      QApplication::sendEvent(W()->wyr[c.item], &enter);
      QLabel* meaning = W()->lbl_Tlumacz;
      QVERIFY(meaning->isVisible());
      const QStringList lines = meaning->text().split(QLatin1Char('\n'));
      QCOMPARE(lines.join(QLatin1Char(' ')), c.meaning);
      QCOMPARE(lines.size() > 1, c.wrapped);
      for (const QString& line : lines)
        QVERIFY2(meaning->fontMetrics().horizontalAdvance(line) <= W()->width(), qPrintable(line));
      QVERIFY(meaning->width() >= meaning->sizeHint().width());  // the whole text
      QVERIFY(meaning->height() >= meaning->sizeHint().height());
      QVERIFY2(W()->rect().contains(meaning->geometry()),
               qPrintable(QString("%1: %2,%3 %4x%5").arg(c.item).arg(meaning->x()).arg(meaning->y())
                              .arg(meaning->width()).arg(meaning->height())));
      QVERIFY(!meaning->geometry().intersects(W()->wyr[c.item]->geometry()));
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(W()->wyr[c.item], &leave);
      QVERIFY(!meaning->isVisible());
    }
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  void readAllFollowsTheEndsOfPlayback() {
    QVERIFY(W()->Open("kuchnia"));
    // Without recordings nothing plays by itself: each end is reported here.
    std::filesystem::remove_all(program_->dir / "bsslow_prez");
    auto blue = [](int k) { return W()->wyr[k]->styleSheet().contains("blue"); };
    auto ended = [](bool success) { emit prez::Form5->MediaPlayer1->Notify(success); };

    test::Click(W()->btn_prez_All);
    QVERIFY(W()->Model.ReadAll);
    QVERIFY(blue(1));
    ended(true);
    QVERIFY(!blue(1));
    QVERIFY(blue(2));
    ended(false);  // cut short: the chain waits
    QVERIFY(blue(2));
    ended(true);
    QVERIFY(blue(3));
    ended(true);
    QVERIFY(!W()->Model.ReadAll);
    QVERIFY(!blue(1) && !blue(2) && !blue(3));
    // Each word was asked for in turn; none is there.
    QCOMPARE(program_->Messages.size(), 3);
    QVERIFY(program_->Messages[2].endsWith("bsslow_prez/wardrobe.wav"));

    // A click on the background stops a running chain.
    test::Click(W()->btn_prez_All);
    QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(750, 580));
    QVERIFY(!W()->Model.ReadAll);
    ended(true);
    QVERIFY(!blue(2));
  }

  void dragAndMatch() {
    QVERIFY(W()->Open("kuchnia"));
    test::Click(W()->Tabs[2]);
    QVERIFY(Told(program_->Results, 100, 60, 1));  // mode 1 was left
    QCOMPARE(W()->Model.CurrentMode, 2);
    QCOMPARE(W()->Shape1->geometry().left(), W()->Tabs[2]->x() + 5);
    QVERIFY(W()->img_Panel->isVisible());
    QCOMPARE(W()->wyr[2]->pos(), QPoint(kPanelLabelsLeft, kPanelLabelsTop + kPanelLabelStep));
    QVERIFY(W()->img[1]->isVisible());  // the markers take drops too

    // A drop on the picture away from every item goes back to the panel.
    DragLabel(1, QPoint(kPictureLeft + 600, kPictureTop + 500));
    QCOMPARE(W()->Model.ErrorCount, 1);
    QCOMPARE(W()->wyr[1]->pos(), QPoint(kPanelLabelsLeft, kPanelLabelsTop));
    QVERIFY(Played().endsWith("No.wav"));

    // Item 1 on its marker, item 2 inside its area, item 3 on its marker.
    DragLabel(1, MarkerPoint(1));
    QCOMPARE(W()->Model.MatchedCount, 1);
    QVERIFY(Played().endsWith("Ok.wav"));
    QVERIFY(!W()->img[1]->isVisible());
    const TPresentationItem& second = W()->Model.Item(2);
    DragLabel(2, QPoint(kPictureLeft + second.AreaLeft + second.AreaWidth,
                        kPictureTop + second.AreaTop + second.AreaHeight));
    QCOMPARE(W()->Model.MatchedCount, 2);
    QString percent;
    test::Script script({ConfirmSummary(&percent)});
    DragLabel(3, MarkerPoint(3));
    QVERIFY(script.Finished());
    QCOMPARE(percent, QString("75 %"));
    QVERIFY(W()->Model.Completed);
    QCOMPARE(W()->wyr[3]->pos(), QPoint(kPictureLeft + W()->Model.Item(3).X, kPictureTop + W()->Model.Item(3).Y));

    test::Click(W()->Tabs[3]);
    QVERIFY(Told(program_->Results, 75, 62, 1));
  }

  // The wide panel leaves 145 pixels to the window's right edge: a long word
  // is written smaller there rather than cut off by the edge.
  void aLongWordStaysWholeOnTheWindow() {
    const QString longWord = QStringLiteral("chest of drawers mirror");  // 23 characters
    program_->Words[0].Text = longWord.toStdString();
    QVERIFY(W()->Open("kuchnia"));
    test::Click(W()->Tabs[2]);
    QCOMPARE(W()->img_Panel->x(), kWidePanelPictureLeft);
    int shown = 0;
    for (int k = 1; k <= 3; ++k) {
      QLabel* label = W()->wyr[k];
      QVERIFY(label->isVisible());
      QCOMPARE(label->x(), kWidePanelLabelsLeft);
      QVERIFY2(label->geometry().right() < W()->width(), qPrintable(label->text()));
      QVERIFY(label->width() >= label->sizeHint().width());  // the whole text
      if (label->text() == longWord) {
        ++shown;
        QVERIFY(label->font().pixelSize() < W()->wyr[k % 3 + 1]->font().pixelSize());
      }
    }
    QCOMPARE(shown, 1);
  }

  void typeIn() {
    QVERIFY(W()->Open("kuchnia"));
    test::Click(W()->Tabs[3]);
    QLineEdit* box = W()->Edit1;
    QVERIFY(box->isVisible());
    QCOMPARE(box->pos(), QPoint(kPictureLeft + 10, kPictureTop + 20));
    QVERIFY(!W()->wyr[1]->isVisible());
    QVERIFY(W()->img[1]->isVisible());

    // Letter case counts: wrong, and the box is emptied.
    QTest::keyClicks(box, "Table");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(W()->Model.ErrorCount, 1);
    QVERIFY(box->text().isEmpty());
    QTest::keyClicks(box, "table ");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(W()->Model.CorrectCount, 1);
    QVERIFY(W()->wyr[1]->isVisible());
    QVERIFY(!W()->img[1]->isVisible());
    QCOMPARE(box->pos(), QPoint(kPictureLeft + 200, kPictureTop + 40));
    // Tab skips to the next unsolved item; a click on a marker goes to it.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->pos(), QPoint(kPictureLeft + 300, kPictureTop + 300));
    test::Click(W()->img[2]);
    QCOMPARE(W()->Model.TypingItem, 2);
    QTest::keyClicks(box, "chair");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(W()->Model.TypingItem, 3);
    test::Script script({ConfirmSummary()});
    QTest::keyClicks(box, "wardrobe");
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(script.Finished());
    QVERIFY(W()->Model.Completed);
    QVERIFY(!box->isVisible());
    // Once complete, Enter and Tab do nothing.
    QTest::keyClick(W(), Qt::Key_Return);
    QTest::keyClick(W(), Qt::Key_Tab);
    QCOMPARE(W()->Model.ErrorCount, 1);
    QVERIFY(!box->isVisible());

    test::Click(W()->lbl_exit);
    QVERIFY(!W()->isVisible());
    QVERIFY(Told(program_->Results, 75, 63, 1));
  }

  void listenAndPoint() {
    QVERIFY(W()->Open("kuchnia"));
    test::Click(W()->Tabs[4]);
    QVERIFY(W()->Sluch_start->isVisible());
    QVERIFY(!W()->Sluch_powtorz->isVisible());
    // A click before the start is no answer.
    test::Click(W()->img[1]);
    QCOMPARE(W()->Model.ErrorCount, 0);

    test::Click(W()->Sluch_start);
    QVERIFY(!W()->Sluch_start->isVisible());
    QVERIFY(W()->Sluch_powtorz->isVisible() && W()->Sluch_Nast->isVisible());
    auto asked = [] { return W()->Model.ListenOrder[W()->Model.ListenPos]; };
    QVERIFY(Played().endsWith(QString::fromStdString(W()->Model.Item(asked()).Wave + ".wav")));
    // One wrong marker, then the right ones: by marker, by the item's area.
    test::Click(W()->img[asked() % 3 + 1]);
    QCOMPARE(W()->Model.ErrorCount, 1);
    QVERIFY(Played().endsWith("No.wav"));
    test::Click(W()->img[asked()]);
    QCOMPARE(W()->Model.CorrectCount, 1);
    const TPresentationItem& next = W()->Model.Item(asked());
    QTest::mousePress(W()->img_cwicz, Qt::LeftButton, {}, QPoint(next.AreaLeft + 1, next.AreaTop + 1));
    QCOMPARE(W()->Model.CorrectCount, 2);
    QString percent;
    test::Script script({ConfirmSummary(&percent)});
    test::Click(W()->img[asked()]);
    QVERIFY(script.Finished());
    QCOMPARE(percent, QString("75 %"));
    QVERIFY(W()->Sluch_start->isVisible());
    QVERIFY(!W()->Sluch_Nast->isVisible());
    for (int k = 1; k <= 3; ++k) QVERIFY(W()->wyr[k]->isVisible());

    test::Click(W()->lbl_exit);
    QVERIFY(Told(program_->Results, 75, 61, 1));
  }

  void closingAnUnfinishedModeAsksFirst() {
    QVERIFY(W()->Open("kuchnia"));
    test::Click(W()->Tabs[2]);
    program_->Results.clear();
    DragLabel(1, MarkerPoint(1));
    QCOMPARE(W()->Model.MatchedCount, 1);

    // Esc leaves the summary's Tag at 0: the presentation stays, nothing stored.
    QString values;
    test::Script stay({{[] { return test::Showing(prez::Form25); },
                        [&] {
                          values = prez::Form25->l_Stat1->text() + "/" + prez::Form25->L_Stat2->text() +
                                   "/" + prez::Form25->L_Stat3->text();
                          QVERIFY(prez::Form25->K_wroc->isHidden());
                          QTest::keyClick(prez::Form25, Qt::Key_Escape);
                        }}});
    test::Click(W()->lbl_exit);
    QVERIFY(stay.Finished());
    QCOMPARE(values, QString("1/0/33 %"));
    QVERIFY(W()->isVisible());
    QVERIFY(program_->Results.empty());

    test::Script leave({ConfirmSummary()});
    test::Click(W()->lbl_exit);
    QVERIFY(leave.Finished());
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QVERIFY(Told(program_->Results, 33, 62, 0));
  }
};

QTEST_MAIN(TstPresentationWindow)
#include "tst_presentation_window.moc"
