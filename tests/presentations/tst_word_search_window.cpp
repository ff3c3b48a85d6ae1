// The word-search window on a small grid (10 by 12 letters, six words): a
// grid solved by presses with one wrong try, the texts, frames and the
// result; the help and its cost; closing early with the back button, however
// the window is closed; presses and a close during the wait after a try.
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "core/ui/transparent_button.h"
#include "tests/presentations/h7_program.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::PrezProgram;
using zv::test::PressCell;
using zv::test::TryCells;

namespace {

prez::TPseudo_Form* W() { return prez::Pseudo_Form; }

// The five words other than RYBA.
void FindFiveWords() {
  TryCells(1, 1, 1, 3);   // KOT
  TryCells(2, 5, 2, 2);   // PIES, from its last letter
  TryCells(3, 1, 5, 1);   // DOM
  TryCells(5, 10, 3, 10); // LAS, upwards
  TryCells(6, 4, 6, 7);   // MYSZ
}

}  // namespace

class TstWordSearchWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<PrezProgram> program_;

 private slots:
  void init() {
    program_ = std::make_unique<PrezProgram>();
    program_->CreateWindows();
  }
  void cleanup() { program_.reset(); }

  void solvingTheGrid() {
    QVERIFY(W()->Open("zwierzeta"));
    QVERIFY(W()->isVisible());
    QCOMPARE(W()->lbl_tekst->text(), QString::fromUtf8("Zaznacz słowa z grupy tematycznej: zwierzeta"));
    QCOMPARE(W()->DxRamka->geometry(), QRect(40, 120, 10 * kGridCellWidth, 12 * kGridCellHeight));
    QCOMPARE(W()->Label1->pos(), QPoint(514, 136));
    QCOMPARE(W()->Label1->text(), QString::fromUtf8("Wyrazów do odnalezienia: 6"));
    QCOMPARE(W()->Label2->text(), QString::fromUtf8("Próby: 0"));
    QVERIFY(!W()->btn_help->isHidden());

    PressCell(1, 1);
    QVERIFY(QString::fromStdString(prez::Form5->Player.CurrentFile()).endsWith("ok.wav"));
    QCOMPARE(W()->Model.CellColour(1, 1), kWordSearchMarkColour);
    PressCell(2, 2);  // "KX" down the first cell's column: no word
    QCOMPARE(W()->Model.ErrorCount(), 1);
    QCOMPARE(W()->Label2->text(), QString::fromUtf8("Próby: 1"));
    QCOMPARE(W()->Model.CellColour(1, 1), 0);  // the try's marks are gone

    FindFiveWords();
    QCOMPARE(W()->Model.FoundCount(), 5);
    QCOMPARE(W()->Label1->text(), QString::fromUtf8("Wyrazów do odnalezienia: 1"));
    QVERIFY(W()->shp[1]->isVisible());
    QCOMPARE(W()->shp[1]->geometry(), QRect(40, 120, 3 * kGridCellWidth, kGridCellHeight));
    QCOMPARE(W()->shp[4]->geometry(), QRect(40 + 9 * kGridCellWidth, 120 + 2 * kGridCellHeight,
                                           kGridCellWidth, 3 * kGridCellHeight));
    QVERIFY(!W()->shp[6]->isVisible());
    QVERIFY(program_->Results.empty());

    QStringList values;
    test::Script script({{[] { return test::Showing(prez::Form25); },
                          [&] {
                            values << prez::Form25->l_Stat1->text() << prez::Form25->L_Stat2->text()
                                   << prez::Form25->L_Stat3->text();
                            QVERIFY(prez::Form25->K_wroc->isHidden());
                            test::Click(prez::Form25->B_OK);
                          }}});
    TryCells(10, 10, 7, 10);  // RYBA
    QVERIFY(script.Finished());
    QCOMPARE(values, QStringList({"6", "1", "86 %"}));
    QVERIFY(!W()->isVisible());  // the end closes the window
    QCOMPARE(program_->Results.size(), size_t(1));
    const auto& r = program_->Results[0];
    QCOMPARE(r.Key, std::string("pse_zwierzeta"));
    QCOMPARE(r.Kind, 80);
    QCOMPARE(r.Percent, 86);
    QCOMPARE(r.Done, 1);
    QCOMPARE(program_->Saves, 1);
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  void helpCostsThirtyAndTheBackButtonKeepsTheGrid() {
    QVERIFY(W()->Open("zwierzeta", "pse_Zwierzeta"));
    QString help;
    test::Script helpScript({{[] { return test::Showing(prez::Form20); },
                              [&] {
                                help = prez::Form20->Label1->text();
                                QTest::keyClick(prez::Form20, Qt::Key_Escape);
                              }}});
    test::Click(W()->btn_help);
    QVERIFY(helpScript.Finished());
    QVERIFY(help.contains(QString::fromUtf8("Szukaj zwierząt")));
    QCOMPARE(W()->Model.HelpCount(), 1);
    TryCells(1, 1, 1, 3);

    QStringList values;
    test::Script back({{[] { return test::Showing(prez::Form25); },
                        [&] {
                          values << prez::Form25->l_Stat1->text() << prez::Form25->L_Stat2->text()
                                 << prez::Form25->L_Stat3->text();
                          test::Click(prez::Form25->K_wroc);
                        }}});
    test::Click(W()->lbl_exit);
    QVERIFY(back.Finished());
    // The numbers alone: the window's picture holds the captions.
    QCOMPARE(values, QStringList({"1", "0", "0 %"}));
    QVERIFY(W()->isVisible());
    QVERIFY(program_->Results.empty());
    QCOMPARE(program_->Saves, 0);
    TryCells(3, 1, 5, 1);  // the exercise goes on with its counts
    QCOMPARE(W()->Model.FoundCount(), 2);

    test::Script end({{[] { return test::Showing(prez::Form25); }, [] { test::Click(prez::Form25->B_OK); }}});
    test::Click(W()->lbl_exit);
    QVERIFY(end.Finished());
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QCOMPARE(program_->Results[0].Key, std::string("pse_Zwierzeta"));
    QCOMPARE(program_->Results[0].Percent, 3);  // 2 of 6 is 33, less 30
    QCOMPARE(program_->Results[0].Done, 0);
  }

  // Left unfinished, however the window is closed, the grid asks for the
  // results first: back keeps it open with nothing stored, OK stores them.
  void leavingAnUnfinishedGridAsksForTheResults_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("close button") << 0;
    QTest::newRow("window manager") << 1;
    QTest::newRow("reject") << 2;
  }
  void leavingAnUnfinishedGridAsksForTheResults() {
    QFETCH(int, way);
    const auto leave = [way] {
      switch (way) {
        case 0: test::Click(W()->lbl_exit); break;
        case 1: test::CloseAsTheWindowManagerDoes(W()); break;
        default: W()->reject(); break;
      }
    };
    QVERIFY(W()->Open("zwierzeta"));
    TryCells(1, 1, 1, 3);
    int asked = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      if (!test::Showing(prez::Form25)) return;
      test::Click(++asked == 1 ? prez::Form25->K_wroc : prez::Form25->B_OK);
    });
    answer.start(20);
    leave();
    QCOMPARE(asked, 1);
    QVERIFY(W()->isVisible());
    QVERIFY(program_->Results.empty());
    leave();
    QCOMPARE(asked, 2);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
  }

  void closingWithoutAPressStoresNothing() {
    QVERIFY(W()->Open("zwierzeta"));
    test::Click(W()->lbl_exit);
    QVERIFY(!W()->isVisible());
    QVERIFY(program_->Results.empty());
    QCOMPARE(program_->Saves, 1);  // the table is still written
  }

  void pressesAndACloseDuringTheWait() {
    QVERIFY(W()->Open("zwierzeta"));
    FindFiveWords();
    PressCell(10, 10);
    // During the wait after the last try a press is ignored and a close
    // stores the result at once, and only once.
    int triesDuringWait = -1;
    QTimer::singleShot(100, [&] {
      QVERIFY(W()->Model.Waiting());
      PressCell(1, 1);
      triesDuringWait = W()->Model.TryCount();
    });
    QTimer::singleShot(200, [] { W()->close(); });
    PressCell(7, 10);
    QCOMPARE(triesDuringWait, 6);
    QVERIFY(W()->Model.FirstCell() == std::nullopt);
    QVERIFY(!W()->isVisible());
    QVERIFY(!prez::Form25->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QCOMPARE(program_->Results[0].Percent, 100);
    QCOMPARE(program_->Results[0].Done, 1);
    W()->close();
    QCOMPARE(program_->Results.size(), size_t(1));
  }

  void aGridThatCannotBeReadDoesNotOpen() {
    QVERIFY(!W()->Open("nothing"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
  }

  // The grid of 10 columns reaches 290 pixels right of its left edge: at 510
  // it ends at the window's edge, at 790 it would be cut off and is refused.
  void aGridPastTheWindowsEdgeDoesNotOpen() {
    const std::string file = program_->dir.Path() + "Pseudo_prez/zwierzeta.txt";
    const std::string grid = test::TempDir::Read(file);
    program_->dir.Write("Pseudo_prez/zwierzeta.txt", "0=510" + grid.substr(grid.find("=120=")));
    QVERIFY(W()->Open("zwierzeta"));
    QCOMPARE(W()->DxRamka->geometry().right(), 799);
    for (QWidget* part : {static_cast<QWidget*>(W()->DxRamka), static_cast<QWidget*>(W()->Label1),
                          static_cast<QWidget*>(W()->Label2), static_cast<QWidget*>(W()->btn_help)})
      QVERIFY(W()->rect().contains(part->geometry()));
    W()->close();

    program_->dir.Write("Pseudo_prez/zwierzeta.txt", "0=790" + grid.substr(grid.find("=120=")));
    QVERIFY(!W()->Open("zwierzeta"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY2(program_->Messages[0].contains("lewa krawędź siatki 790 wyprowadza siatkę poza okno"),
             qPrintable(program_->Messages[0]));
  }
};

QTEST_MAIN(TstWordSearchWindow)
#include "tst_word_search_window.moc"
