// Around the end of a lesson, end to end on a copy of the demo program
// directory. A reading lesson is left early: its summary offers the way back,
// the lesson goes on and, answered to its end, shows the summary again without
// it. On the way the word on screen gets exercise-type marks, which reach the
// repetition file as status + 100. Closing the exercise-type window ends at the
// practice summary: an entry goes into the bin, the list goes to the clipboard
// and to a PDF printer. A second run starts the timed presentation from the
// exercise-type window and steps it.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <map>
#include <memory>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/practice_summary.h"
#include "lessons/logic/practice_table.h"
#include "lessons/logic/type_marks.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/lesson_summary_window.h"
#include "lessons/ui/practice_summary_window.h"
#include "lessons/ui/timed_presentation_window.h"
#include "lessons/ui/type_marks_window.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/text_codec.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/demo_copy.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::AnswerChoice;
using zv::test::Click;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

// Also the index into a record's TypeStatus when the status of this lesson is checked on disk, so
// the type chosen in the window and the status read back stay the same.
constexpr int kReading = 2;  // "Rozumienie tekstu", four meanings to choose from
const char* const kExercise = "101-1";

// The word-base text as the windows show it (English: Central European).
QString Shown(const std::string& bytes) { return FromPolish(bytes); }

// Entries 1..count practised once each, in that order, in an English base.
void PractiseFirstEntries(int count) {
  // Only the counts and the practice table are filled in. The texts are whatever WordBase holds at
  // that moment, and the globals stay changed, so a caller resets them when it is done.
  WordBase.WordCount = count;
  PracticeTable.PracticeItemCount = count;
  for (int i = 1; i <= count; ++i) {
    // Items and entries are both numbered from 1, so count = 3 gives items 1, 2, 3 pointing at
    // entries 1, 2, 3, and slot 0 stays unused.
    PracticeTable.PracticeItemWord[static_cast<size_t>(i)] = i;
    // One attempt in a single cell is enough for an entry to count as practised: with 300 such
    // entries SummaryCount() is 300.
    PracticeTable.PracticeCells[static_cast<size_t>(i)][4].Attempts = 1;
  }
  BaseParams.CourseLanguage = 1;
}

// Counts the page objects in the raw bytes of a PDF. "/Type /Page" is also the start of "/Type
// /Pages", the page tree node, so each hit is compared over 12 characters and the tree nodes are
// passed over: a file with one tree node and one page gives 1.
int PagesOf(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, on one shared directory and the same
// global tables. The first case creates the user, and the timed presentation starts the program
// again on the directory as that run left it. The two cases between them run no program: they
// build TForm31 themselves and put the tables back afterwards.
class LessonEndRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  // Qt Test calls this once before the other slots, so the copy and the picture are in place for
  // every program run.
  void initTestCase() {
    test::UseDemoCopy(dir_);
    // A background for the presentation's "Tło 1".
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    QVERIFY(picture.save(QString::fromStdString(dir_ / "Lang_s/0/Gfx_s/prezentacja1.bmp"), "BMP"));
  }

  // The program runs inside RunLernavo, and the script's steps act on its windows as they appear.
  // Modal windows nest: a step that opens one stays inside that call while later steps run. The
  // steps therefore only collect values in the locals here, and the checks on them follow once the
  // program has ended.
  void summaryMarksAndPracticeSummary() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int items = 0, markedEntry = 0, markedId = 0, binId = 0;
    std::vector<int> marked;
    QString firstPercent, firstItems, lastItems, clipboard, printedTold, copiedTold;
    // Each flag starts as the opposite of what is expected at the end, so a step that never ran
    // cannot pass for a good result.
    bool continueOffered = false, stayedOpen = false, continueAtEnd = true, marksListed = false;
    QStringList summaryLines;
    QString binLine, stateText;
    bool binButtonAfterwards = true;
    const std::string pdf = dir_ / "summary.pdf";
    // Each step is a condition to wait for and an action to run once. The script has to exist
    // before RunLernavo is called, and the locals captured by reference have to outlive that call.
    Script script(AfterNewUser("Ala", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           // Both summaries are switched on, because later steps wait for Form25 at the end of the
           // lesson and for Form31 after the exercise-type window.
           UserSettings.ShowStatsAfterExercise = true;
           UserSettings.ShowPracticeSummary = true;
           LoadExercise(kExercise);
           ResultCode = kExercise;
           ResolveExercise();
           // Taken before ShowModal, which does not return until the exercise-type window closes;
           // by then the later steps have run.
           items = ExerciseCount;
           // A failed check leaves only this step's function: Form8 would not open, and the script
           // would be reported as unfinished.
           QVERIFY(items >= 5);
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();
         }},
        {[] { return Showing(Form8); },
         [] {
           SelectExerciseType(kReading);
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); },
         [&] {
           // Exactly one right answer before leaving, which the first summary has to show as 1 of
           // all items.
           AnswerChoice(true);
           // The menu's "Oznacz rodzaje..." on the second word (F8).
           markedEntry = PracticeTable.PracticeItemWord[static_cast<size_t>(Form4->CurrentPosition)];
           // The entry number is an index into the word base in memory, while the records on disk
           // are looked up by word id, so both are kept.
           markedId = WordBase.WordId[static_cast<size_t>(markedEntry)];
           // The call returns only after a step has closed Form30, so the two F8 presses meet the
           // two Form30 steps in their order.
           QTest::keyClick(Form4, Qt::Key_F8);
           QTest::keyClick(Form4, Qt::Key_F8);  // again, left with Esc
           // Left early: the summary offers the way back, which is taken.
           QTest::keyClick(Form4, Qt::Key_Escape);
           // Read after the summary's way back was taken inside the Esc above: the lesson must
           // still be open.
           stayedOpen = Form4->isVisible();
           // Right answers up to the end of the lesson, which closes Form4 and ends the loop. The
           // guard stops it after 100 rounds if the lesson never closes.
           for (int guard = 0; Form4->isVisible() && guard < 100; ++guard) {
             AnswerChoice(true);
             QCoreApplication::processEvents();
           }
         }},
        {[] { return Showing(Form30); },
         [&] {
           // Line i belongs to row i of the list box, which is how a ticked row is turned into its
           // exercise type.
           const std::vector<TTypeMarkLine> lines = Form30->Lines();
           marksListed = !lines.empty() && TypeFlagsWord == markedEntry;
           // Tick the first and the last line.
           for (int row : {0, Form30->ListBox1->count() - 1}) {
             Form30->ListBox1->item(row)->setCheckState(Qt::Checked);
             marked.push_back(lines[static_cast<size_t>(row)].type);
           }
           QTest::keyClick(Form30, Qt::Key_Return);
         }},
        {[] { return Showing(Form30); },
         [] {
           // Everything is unticked and then abandoned. The marks found on disk after the run show
           // that Esc threw these changes away.
           for (int row = 0; row < Form30->ListBox1->count(); ++row)
             Form30->ListBox1->item(row)->setCheckState(Qt::Unchecked);
           QTest::keyClick(Form30, Qt::Key_Escape);  // nothing changes
         }},
        {[] { return Showing(Form25); },
         [&] {
           firstPercent = Form25->L_Stat3->text();
           firstItems = Form25->L_stat4->text();
           continueOffered = Form25->K_wroc->isVisible();
           Click(Form25->K_wroc);
         }},
        {[] { return Showing(Form25); },
         [&] {
           // The second time Form25 shows, the lesson has been answered to its end.
           lastItems = Form25->L_stat4->text();
           continueAtEnd = Form25->K_wroc->isVisible();
           QTest::keyClick(Form25, Qt::Key_Return);
         }},
        {[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form31); },
         [&] {
           // The texts are copied before the bin button is used, since binning changes the line of
           // row 0.
           for (int row = 0; row < Form31->ListBox1->count(); ++row) summaryLines << Form31->ListBox1->item(row)->text();
           binId = WordBase.WordId[static_cast<size_t>(Form31->SummaryWords()[0])];
           Form31->ListBox1->setCurrentRow(0);
           // The click handler is called directly; the state text and the bin buttons are read
           // right after it for row 0.
           Form31->ListBox1Click();
           stateText = Form31->Label2->text();
           QVERIFY(Form31->K_Do_Kosza->isVisible() && Form31->K_Przywroc->isHidden());
           Click(Form31->K_Do_Kosza);
           binLine = Form31->ListBox1->item(0)->text();
           binButtonAfterwards = Form31->K_Do_Kosza->isVisible() || Form31->K_Przywroc->isVisible();

           // The message is up while the click below is still running, so the timer that reads and
           // closes it must be started first. If no message shows after 100 ms an empty text is
           // kept, and the comparison after the run fails.
           QTimer::singleShot(100, [&] {
             copiedTold = Showing(Form20) ? Form20->Label1->text() : QString();
             Form20->close();
           });
           Click(Form31->K_do_schowka);
           clipboard = QGuiApplication::clipboard()->text();

           // Replaces the printer the window would ask for with one that writes a PDF file, so no
           // real printer is needed.
           TForm31::DefaultPrinter = [&pdf] {
             auto printer = std::make_unique<QPrinter>();
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(QString::fromStdString(pdf));
             return printer;
           };
           QTimer::singleShot(100, [&] {
             printedTold = Showing(Form20) ? Form20->Label1->text() : QString();
             Form20->close();
           });
           Click(Form31->K_wydruk);
           Click(Form31->B_Zamknij);
         }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    // All the steps above run inside this call; it returns when the program has been closed
    // through Form24.
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    // The summary, left early after one right answer, and at the end.
    QVERIFY(stayedOpen);
    QVERIFY(continueOffered);
    // Integer division, as in the summary: with 7 items one right answer gives 100 / 7 = 14, shown
    // as " 14 %".
    QCOMPARE(firstPercent, QStringLiteral(" %1 %").arg(100 / items));
    QCOMPARE(firstItems, QStringLiteral(" 1 / %1").arg(items));
    QCOMPARE(lastItems, QStringLiteral(" %1 / %1").arg(items));
    QVERIFY(!continueAtEnd);

    // The marks, on disk as status + 100.
    QVERIFY(marksListed);
    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    QCOMPARE(int(records.size()), items);
    // Makes sure both ids are present before at() is used on them, which would throw for a missing
    // one.
    QVERIFY(records.count(markedId) && records.count(binId));
    const TRepetitionRecord& r = records.at(markedId);
    // The first and the last type offered for words, 1 and 6, were never
    // practised: status 0, stored as 100. The reading lesson's own status is
    // unmarked.
    QCOMPARE(marked, (std::vector<int>{1, 6}));
    // Status 0 plus the offset of 100 is 100 on disk.
    QCOMPARE(int(r.TypeStatus[1]), kMarkedStatusOffset);
    QCOMPARE(int(r.TypeStatus[6]), kMarkedStatusOffset);
    QCOMPARE(int(r.TypeStatus[kReading]), 2);
    // These types lie between the two ticked ones. Being below the offset is enough to show that
    // they carry no mark, whatever their status is.
    for (int type : {3, 4, 5}) QVERIFY2(r.TypeStatus[static_cast<size_t>(type)] < kMarkedStatusOffset, qPrintable(QString::number(type)));

    // The practice summary: every word practised, the first put in the bin.
    QCOMPARE(summaryLines.size(), items);
    // Only the start is compared, which leaves the interval's value open.
    QVERIFY(stateText.startsWith(QString::fromUtf8("Powtórka nr: 1, interwał: ")));
    QVERIFY(binLine.endsWith(QStringLiteral(" (kosz) ")));
    QVERIFY(!binButtonAfterwards);
    QCOMPARE(int(records.at(binId).InBin), 1);

    QCOMPARE(copiedTold, QString::fromUtf8("Skopiowano do schowka."));
    // The expected text is the notice, then "foreign = meaning" for each item in practice order,
    // each line ended by CR LF, the last one too. The word put in the bin just before is still
    // among them.
    QStringList expected{Shown(kPracticeClipboardNotice)};
    for (int i = 1; i <= items; ++i) {
      const size_t e = static_cast<size_t>(PracticeTable.PracticeItemWord[static_cast<size_t>(i)]);
      expected << Shown(WordBase.WordForeign[e]) + QStringLiteral(" = ") + Shown(WordBase.WordMeaning[e]);
    }
    QCOMPARE(clipboard, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    QCOMPARE(printedTold, QString::fromUtf8("Słówka/zdania przesłano do drukarki."));
    const std::string printed = test::TempDir::Read(pdf);
    // With position 0, rfind can match only at the very start, so this tests the file's first four
    // bytes.
    QVERIFY(printed.rfind("%PDF", 0) == 0);
    QCOMPARE(PagesOf(printed), 1);
    // The printer function holds a reference to the local path, so it must not outlive this case.
    TForm31::DefaultPrinter = nullptr;
  }

  // A printer that cannot be written to is reported, and so is none at all;
  // a long list runs over several pages.
  void printingFailuresAreReported() {
    PractiseFirstEntries(300);
    TForm31 window;
    window.show();
    QCOMPARE(window.SummaryCount(), 300);
    const QStringList printedLines = window.PrintedLines();
    // Four heading lines and one line for each of the 300 entries, so entry 1 is at index 4.
    QCOMPARE(printedLines.size(), 304);
    QCOMPARE(printedLines.mid(0, 4), (QStringList{"", "", "   Zavrotel 5.0 - Wiertalno", ""}));
    QCOMPARE(printedLines[4], QStringLiteral("   ") + Shown(WordBase.WordForeign[1]) + QStringLiteral(" = ") +
                                  Shown(WordBase.WordMeaning[1]));

    const std::string pdf = dir_ / "long.pdf";
    QPrinter toFile;
    toFile.setOutputFormat(QPrinter::PdfFormat);
    toFile.setOutputFileName(QString::fromStdString(pdf));
    QVERIFY(window.PrintWordList(toFile));
    QVERIFY(PagesOf(test::TempDir::Read(pdf)) > 1);

    // The folder in this path does not exist, so the file cannot be opened and printing has to
    // report failure by its return value.
    QPrinter nowhere;
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(QString::fromStdString(dir_ / "no/such/folder/list.pdf"));
    QVERIFY(!window.PrintWordList(nowhere));

    // No program is running in this case, so the message window used by K_wydrukClick is created
    // here and deleted at the end.
    Form20 = new TForm20();
    QStringList told;
    // To be called before each K_wydrukClick: it arms the timer that notes the message and closes
    // it while the click is still running.
    const auto take = [&told] {
      QTimer::singleShot(50, [&told] {
        told << (Showing(Form20) ? Form20->Label1->text() : QString());
        Form20->close();
      });
    };
    // An empty pointer stands for having no printer at all. The second function returns a printer
    // that cannot write its file, and the two must give different messages.
    TForm31::DefaultPrinter = [] { return std::unique_ptr<QPrinter>(); };
    take();
    window.K_wydrukClick();
    TForm31::DefaultPrinter = [this] {
      auto printer = std::make_unique<QPrinter>();
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(dir_ / "no/such/folder/list.pdf"));
      return printer;
    };
    take();
    window.K_wydrukClick();
    TForm31::DefaultPrinter = nullptr;
    delete Form20;
    Form20 = nullptr;
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].startsWith(QString::fromUtf8("Nie znaleziono drukarki")), qPrintable(told[0]));
    QVERIFY2(told[1].startsWith(QString::fromUtf8("Nie udało się wydrukować")), qPrintable(told[1]));
    WordBase.WordCount = 0;
    PracticeTable = TPracticeTable();
  }

  // A line longer than the list is wide wraps: all of it shows, and no
  // horizontal scroll bar covers the list.
  void longSummaryLinesWrap() {
    // Starts from an empty word base, so that the three rows hold only the texts set here.
    WordBase = TWordBase();
    PractiseFirstEntries(3);
    // Bytes in the Central European code page, as the word base stores them. The literal is split
    // after \x9C because the following "c" is a hex digit and would be read as part of the escape.
    const std::string longMeaning = "bardzo d\xB3ugie znaczenie, kt\xF3re nie mie\x9C" "ci si\xEA w jednym wierszu listy";
    for (int i = 1; i <= 3; ++i) {
      WordBase.WordForeign.Set(static_cast<size_t>(i), "word " + std::to_string(i));
      WordBase.WordMeaning.Set(static_cast<size_t>(i), i == 2 ? longMeaning : "s\xB3owo");
    }
    TForm31 window;
    window.show();
    // Row rectangles are only meaningful once the window is on screen and its list has been laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = window.ListBox1;
    QCOMPARE(list->count(), 3);
    const int shortLine = list->visualItemRect(list->item(0)).height();
    const QRect longLine = list->visualItemRect(list->item(1));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // The long text is entry 2, row 1. Twice the height of the one-line row 0 means it takes at
    // least two lines.
    QVERIFY2(longLine.height() >= 2 * shortLine, qPrintable(QStringLiteral("%1 / %2").arg(longLine.height()).arg(shortLine)));
    for (int row = 0; row < 3; ++row)
      QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
    WordBase = TWordBase();
    PracticeTable = TPracticeTable();
  }

  void timedPresentationFromTheExerciseTypeWindow() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int items = 0;
    // Again each flag starts as the opposite of the expected value.
    bool offered = false, firstByItself = false, pausedByOptions = false, attempts = true;
    QString before, foreign1, afterShow, translation1, foreign2;
    int revealInterval = 0, nextInterval = 0, resultType = 0;
    bool backgroundBefore = false, backgroundAfter = true;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); },
         [&] {
           // A message may lie over the main window at the start; it is closed if it is there.
           if (Showing(Form20)) Form20->close();
           LoadExercise("101-2");  // new words
           ResultCode.clear();
           ResolveExercise();
           items = ExerciseCount;
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();
         }},
        {[] { return Showing(Form8); },
         [&] {
           offered = Form8->K_Prezentacja->isVisible();
           Form8->K_Prezentacja->OnClick();
         }},
        {[] { return Showing(Form33); },
         [&] {
           resultType = ResultType;
           // Read before the first entry comes, while the label still holds its placeholder dots.
           before = Form33->L_Ang->text();
           backgroundBefore = !Form33->Image1->Picture().isNull();
           // The first entry comes by itself after 600 ms.
           firstByItself = QTest::qWaitFor([] { return Form33->Cycle().Position() == 1; }, 3000);
           const size_t e1 = static_cast<size_t>(PracticeTable.PracticeItemWord[1]);
           foreign1 = Shown(StripMarks(WordBase.WordForeign[e1]));
           afterShow = Form33->L_Ang->text();
           revealInterval = Form33->Timer1->interval();
           // Steps the cycle by hand, so the translation is checked without waiting for the timer.
           // The interval goes from 100 ms before the translation to 2000 ms before the next
           // entry.
           Form33->Timer1Timer();  // the translation
           translation1 = Form33->L_Pol->text();
           nextInterval = Form33->Timer1->interval();

           // The options pause the cycle; "Bez tła" takes the background away.
           Form33->K_opcjeClick();
           pausedByOptions = !Form33->Timer1->isActive() && Form33->Panel->isVisible();
           // Index 2 is "Bez tła", and the same number is expected in the saved settings after the
           // run.
           Form33->CB_Tlo->setCurrentIndex(2);
           Form33->k_ZatwierdzClick();
           Click(Form33->L_Pol);  // the next entry at once
           foreign2 = Form33->L_Ang->text();
           backgroundAfter = !Form33->Image1->Picture().isNull();
           attempts = PracticeTable.AnyAttempt();
           Click(Form33->B_Zamknij);
         }},
        {[] { return Showing(Form8) && !Showing(Form33); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY(offered);
    QCOMPARE(resultType, 50);
    QCOMPARE(before, QStringLiteral("..."));
    QVERIFY(backgroundBefore);
    QVERIFY(firstByItself);
    QCOMPARE(afterShow, foreign1);
    QCOMPARE(revealInterval, 100);
    // The practice table still holds the presentation's items after the program has ended, so the
    // expected texts are looked up from it here.
    const size_t e1 = static_cast<size_t>(PracticeTable.PracticeItemWord[1]);
    const size_t e2 = static_cast<size_t>(PracticeTable.PracticeItemWord[2]);
    QCOMPARE(translation1, Shown(WordBase.WordMeaning[e1]));
    QCOMPARE(nextInterval, 2000);
    QVERIFY(pausedByOptions);
    QCOMPARE(foreign2, Shown(StripMarks(WordBase.WordForeign[e2])));
    QVERIFY(!backgroundAfter);
    QVERIFY(!attempts);  // the presentation counts no answers
    QVERIFY(items >= 2);

    // "Bez tła" is kept with the user's settings.
    TUserSettings saved;
    // Loaded into a fresh object instead of looking at the global UserSettings, so the value has
    // to come from what was saved.
    LoadUserSettings(saved);
    QCOMPARE(saved.PresentationBackground, 2);
  }
};

int main(int argc, char** argv) {
  // The environment is prepared before QApplication is constructed, since Qt reads it at that
  // point. The test object comes after the application, so it is destroyed first.
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  LessonEndRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_lesson_end_run.moc"
