// The crossword window on a three-line crossword (DOM, OKNO, DACH): the
// layout, a wrong line typed anew, Backspace, keys that are not taken, the
// next unsolved line after a solved one, the end after the last line and
// its result; closing early, closing untouched, Alt+F4, a record refused, and
// the accent keys of the course read at the start.
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include "core/ui/transparent_button.h"
#include "presentations/logic/presentation_data.h"
#include "tests/presentations/h7_program.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/qt_clicks.h"

using namespace zv;
using zv::test::PrezProgram;

namespace {

prez::TCw3Form* W() { return prez::Cw3Form; }

void Type(const char* letters) { test::TypeCrossword(letters); }

}  // namespace

class TstCrosswordWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<PrezProgram> program_;

 private slots:
  void init() {
    program_ = std::make_unique<PrezProgram>();
    program_->CreateWindows();
  }
  void cleanup() { program_.reset(); }

  void solvingEveryLine() {
    QVERIFY(W()->Open("dom"));
    QVERIFY(W()->isVisible());
    QVERIFY(!W()->Background().isNull());
    QVERIFY(!W()->Edit_Krz->isVisible());
    // Lines stacked from line 1's Y, each at its X + 10; numbers 20 to the left.
    QCOMPARE(W()->Line[1]->geometry(), QRect(110, 161, 3 * kCrosswordCellWidth + 1, 23));
    QCOMPARE(W()->Line[2]->geometry().topLeft(), QPoint(89, 182));
    QCOMPARE(W()->Cyfra[3]->pos(), QPoint(48, 203));
    QCOMPARE(W()->Opis[1]->text(), QString("1. budynek do mieszkania"));
    QVERIFY(W()->Opis[2]->text().startsWith(QString::fromUtf8("2. przez nie wpada światło")));
    QVERIFY(!W()->Line[4]->isVisible());

    test::Click(W()->Line[1]);
    QVERIFY(W()->Edit_Krz->isVisible());
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(110, 161));
    Type("dx");
    QCOMPARE(W()->Model.TypedAnswer(), std::string("DX"));
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(110 + 2 * kCrosswordCellWidth, 161));
    QVERIFY(W()->Edit_Krz->text().isEmpty());
    Type("m");  // "DXM": wrong, the line is typed anew
    QCOMPARE(W()->Model.ErrorCount(), 1);
    QCOMPARE(W()->Model.ActiveLine(), 1);
    QCOMPARE(W()->Model.DisplayedLetter(1, 1), char(0));
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(110, 161));
    Type("1 .");  // digits and blanks are not taken
    QCOMPARE(W()->Model.CursorCell(), 1);
    Type("dom");
    QVERIFY(W()->Model.LineSolved(1));
    QCOMPARE(W()->Opis[1]->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(W()->Model.ActiveLine(), 2);  // the next unsolved line
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(89, 182));

    test::Click(W()->Line[1]);  // solved: nothing happens
    QCOMPARE(W()->Model.ActiveLine(), 2);
    Type("ok");
    QTest::keyClick(W()->Edit_Krz, Qt::Key_Backspace);
    QCOMPARE(W()->Model.TypedAnswer(), std::string("O"));
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(89 + kCrosswordCellWidth, 182));
    Type("kno");
    QCOMPARE(W()->Model.SolvedCount(), 2);
    QCOMPARE(W()->Model.ActiveLine(), 3);

    QElapsedTimer clock;
    clock.start();
    Type("dach");  // the last line: the window waits, then closes
    QVERIFY(clock.elapsed() >= kCrosswordSolvedDelayMs - 50);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    const auto& r = program_->Results[0];
    QCOMPARE(r.Key, std::string("krz_dom"));
    QCOMPARE(r.Kind, 66);
    QCOMPARE(r.Percent, 100);
    QCOMPARE(r.Done, 1);
    QCOMPARE(program_->Saves, 1);
    QVERIFY(W()->Background().isNull());
    QVERIFY2(program_->Messages.isEmpty(), qPrintable(program_->Messages.join('\n')));
  }

  void theFinalWaitIgnoresInputAndAClosingStoresOnce() {
    QVERIFY(W()->Open("dom"));
    test::Click(W()->Line[1]);
    Type("dom");
    Type("okno");
    bool ignored = false;
    QTimer::singleShot(300, [&] {
      QVERIFY(W()->Model.Waiting());
      const int active = W()->Model.ActiveLine();
      test::Click(W()->Line[2]);
      Type("o");
      ignored = W()->Model.ActiveLine() == active && !W()->Edit_Krz->isVisible() &&
                W()->Model.ErrorCount() == 0;
    });
    QTimer::singleShot(600, [] { test::Click(W()->button1); });
    Type("dach");
    QVERIFY(ignored);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QCOMPARE(program_->Results[0].Percent, 100);
    QCOMPARE(program_->Results[0].Done, 1);
    QCOMPARE(program_->Saves, 1);
  }

  void accentedLettersBecomeCapitals() {
    QVERIFY(W()->Open("dom"));
    test::Click(W()->Line[2]);
    for (const QString& letter : {QString::fromUtf8("ü"), QString::fromUtf8("ß")}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
      QApplication::sendEvent(W()->Edit_Krz, &press);
    }
    // ü becomes Ü, ß stays
    QCOMPARE(W()->Model.TypedAnswer(), std::string("\xDC\xDF"));
    QCOMPARE(W()->Model.DisplayedLetter(2, 1), '\xDC');
  }

  void closingAfterOneLine() {
    QVERIFY(W()->Open("dom", "krz_DOM"));
    test::Click(W()->Line[3]);
    Type("dach");
    // No unsolved line follows line 3: the first from line 1 is next.
    QCOMPARE(W()->Model.ActiveLine(), 1);
    test::Click(W()->button1);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Results.size(), size_t(1));
    QCOMPARE(program_->Results[0].Key, std::string("krz_DOM"));
    QCOMPARE(program_->Results[0].Percent, 33);
    QCOMPARE(program_->Results[0].Done, 0);
  }

  void closingUntouchedStoresNothing() {
    QVERIFY(W()->Open("dom"));
    test::Click(W()->button1);
    QVERIFY(program_->Results.empty());
    QCOMPARE(program_->Saves, 1);
  }

  void altF4StoresOnceAndEndsTheProgram() {
    QVERIFY(W()->Open("dom"));
    test::Click(W()->Line[2]);
    QTest::keyClick(W()->Edit_Krz, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Terminations, 1);
    QCOMPARE(program_->Results.size(), size_t(1));
    QCOMPARE(program_->Results[0].Percent, 0);
    W()->close();
    QCOMPARE(program_->Results.size(), size_t(1));
  }

  void aRefusedRecordDoesNotOpen() {
    std::string record = EncodeCrosswordRecord(TCrosswordFile{});  // Count 0
    program_->dir.Write("Krzyzowki_prez/pusta.fc3", record);
    QVERIFY(!W()->Open("pusta"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
  }

  // The three lines stand from line 1's Y + 121, 21 pixels apart, each 23
  // high: from Y = 414 the last one ends at the window's bottom edge; from
  // 430 it would be cut off, and the crossword is refused. Line 1's Y may lie
  // above the window: from -50 the first line stands at 71, and is played
  // there; from -122 it would start above the window.
  void aCrosswordPastTheWindowsEdgeDoesNotOpen() {
    TCrosswordFile crossword;
    QCOMPARE(ReadCrosswordFile(program_->dir.Path() + "Krzyzowki_prez/dom.fc3", crossword).Outcome,
             CrosswordLoad::Loaded);
    crossword.Y[1] = -50;
    program_->dir.Write("Krzyzowki_prez/wysoko.fc3", EncodeCrosswordRecord(crossword));
    QVERIFY(W()->Open("wysoko"));
    QVERIFY(W()->isVisible());
    QCOMPARE(W()->Line[1]->geometry().topLeft(), QPoint(110, 71));
    QCOMPARE(W()->Cyfra[1]->pos(), QPoint(90, 71));
    QCOMPARE(W()->Line[3]->geometry().top(), 113);
    test::Click(W()->Line[1]);
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(110, 71));
    Type("dom");
    QCOMPARE(W()->Model.SolvedCount(), 1);
    QCOMPARE(W()->Edit_Krz->pos(), QPoint(89, 92));  // line 2 goes on
    W()->close();
    QVERIFY(program_->Messages.isEmpty());

    crossword.Y[1] = -122;
    program_->dir.Write("Krzyzowki_prez/wysoko.fc3", EncodeCrosswordRecord(crossword));
    QVERIFY(!W()->Open("wysoko"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY2(program_->Messages[0].contains("Y = -122 wyprowadza hasło 1 poza okno o wymiarach 800 × "
                                            "600 pikseli, aż do piksela -1."),
             qPrintable(program_->Messages[0]));
    program_->Messages.clear();

    crossword.Y[1] = 414;
    program_->dir.Write("Krzyzowki_prez/nisko.fc3", EncodeCrosswordRecord(crossword));
    QVERIFY(W()->Open("nisko"));
    QCOMPARE(W()->Line[3]->geometry().bottom(), 599);
    for (int k = 1; k <= 3; ++k)
      for (QWidget* part : {static_cast<QWidget*>(W()->Line[k]), static_cast<QWidget*>(W()->Cyfra[k]),
                            static_cast<QWidget*>(W()->Opis[k])})
        QVERIFY(W()->rect().contains(part->geometry()));
    W()->close();

    crossword.Y[1] = 430;
    program_->dir.Write("Krzyzowki_prez/nisko.fc3", EncodeCrosswordRecord(crossword));
    QVERIFY(!W()->Open("nisko"));
    QVERIFY(!W()->isVisible());
    QCOMPARE(program_->Messages.size(), 1);
    QVERIFY2(program_->Messages[0].contains("Krzyzowki_prez/nisko.fc3") &&
                 program_->Messages[0].contains("Y = 430 wyprowadza hasło 3 poza okno o wymiarach 800 × 600 "
                                                "pikseli, aż do piksela 616"),
             qPrintable(program_->Messages[0]));
  }

  // With a German course read at the start, Ctrl+U and Ctrl+S type "ü"
  // (taken as "Ü") and "ß" into the line.
  void accentKeysOfTheCourse() {
    program_->dir.Write(kPresentationIniFile, "\r\n");
    program_->dir.Write(kPresentationProfileFile, "pk\r\n");
    QCOMPARE(InitPresentationPaths(program_->dir.Path()).profile, PresentationProfileResult::Read);
    QVERIFY(W()->Open("dom"));
    test::Click(W()->Line[2]);
    QTest::keyClick(W()->Edit_Krz, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(W()->Edit_Krz, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(W()->Model.TypedAnswer(), std::string("\xDC\xDF"));
  }
};

QTEST_MAIN(TstCrosswordWindow)
#include "tst_crossword_window.moc"
