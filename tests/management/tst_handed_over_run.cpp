// The repetition statistics and the words handed over by the dictionary, end
// to end on a copy of the demo program directory. The statistics opened from
// the learning screen list the due repetitions per day. A hand-over list as
// the dictionary writes it is offered at the next start: a word is dropped
// with Delete, the rest are learned, and the kept file offers all its words
// again; words the dictionary adds while the window is open stay for the next
// start when the rest is done with; the last word learned, the file is gone.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/startup.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/learning_screen.h"
#include "management/ui/handed_over_list_window.h"
#include "management/ui/repetition_statistics_window.h"
#include "platform/dates.h"
#include "platform/qt/application_setup.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;

namespace {

// The list as the dictionary writes it: the ten header lines, then one Id a
// line as words are added. Ids 3, 5 and 9 are "room", "bathroom" and
// "window" of the English demo base; 9999 is no entry of it.
const std::string kHeader = "Zavrotel 5.0\r\nS\xB3\xF3wka ze s\xB3ownika...\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
const std::string kHandedOver = kHeader + "3\r\n5\r\nkot\r\n9\r\n9999\r\n5\r\n";

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

std::string RecordBytes(int id, DayNumber first, DayNumber last, int interval, bool inBin) {
  TRepetitionRecord r;
  r.Id = id;
  r.FirstDate = first;
  r.LastDate = last;
  r.Interval = interval;
  r.RepeatCount = 2;
  r.Factor = 2.5;
  r.InBin = inBin ? 1 : 0;
  const auto bytes = EncodeRepetitionRecord(r);
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Logs user 1 in to the first base (the English demo base).
Script::Step LogIn() {
  return {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }};
}
std::vector<Script::Step> LeaveTheProgram(std::function<void()> before = {}) {
  return {{[] { return Showing(Form1) && !Showing(Form26) && !Showing(Form8) && !Showing(Form20); },
           [before] {
             if (before) before();
             Form1->B_ZamknijClick();
           }},
          {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }}};
}
Script::Step CloseMessage(QString* text = nullptr) {
  return {[] { return Showing(Form20); },
          [text] {
            if (text) *text = Form20->Label1->text();
            Form20->close();
          }};
}

std::vector<Script::Step> Steps(std::initializer_list<std::vector<Script::Step>> parts) {
  std::vector<Script::Step> steps;
  for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

}  // namespace

class HandedOverRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

  std::string ListFile() const { return dir_ / "1/eng_34slow.txt"; }

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    dir_.Write("usr.t", "1=Ola\r\n");
  }

  void statisticsListTheDueRepetitions() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const DayNumber today = Today();
    // Due three days ago, today, tomorrow, and tomorrow but in the bin.
    dir_.Write("1/eng_34.p", RecordBytes(11, today - 40, today - 7, 4, false) +
                                 RecordBytes(12, today - 20, today - 4, 4, false) +
                                 RecordBytes(13, today - 10, today - 3, 4, false) +
                                 RecordBytes(14, today - 90, today - 3, 4, true));
    QStringList lines;
    QString since;
    Script script(Steps({
        {LogIn(), CloseMessage()},  // the F1 notice
        {{[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->btn_cwiczeniaClick(); }},
         {[] { return Showing(Form11); }, [] { Click(Form11->K_statystyka); }},
         {[] { return Showing(Form21); },
          [&] {
            lines = Items(Form21->ListBox2);
            since = Form21->L_Ile_pow_all2->text();
            QTest::keyClick(Form21, Qt::Key_Escape);
          }},
         {[] { return Showing(Form11) && !Showing(Form21); }, [] { QTest::keyClick(Form11, Qt::Key_Escape); }}},
        LeaveTheProgram(),
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(lines, QStringList({QString::fromStdString(DateToText(today) + " - 2"),
                                 QString::fromStdString(DateToText(today + 1) + " - 1")}));
    QCOMPARE(since, QString::fromUtf8("Uczysz się od %1.").arg(QString::fromStdString(DateToText(today - 40))));
  }

  void aKeptListIsOfferedAgainWhole() {
    EndOfRunSaving = BaseEndOfRunSteps();
    dir_.Write("1/eng_34slow.txt", kHandedOver);
    QString badLine;
    QStringList offered, afterNoSelection, afterDelete;
    int selectedAfterDelete = -1, practised = 0;
    bool kept = false;
    HandoverFileOutcome outcome = HandoverFileOutcome::Missing;
    Script script(Steps({
        {LogIn(), CloseMessage(&badLine)},
        {{[] { return Showing(Form26) && !Showing(Form20); },
          [&] {
            offered = Items(Form26->ListBox1);
            Form26->ListBox1->clearSelection();
            QTest::keyClick(Form26->ListBox1, Qt::Key_Delete);
            afterNoSelection = Items(Form26->ListBox1);
            Form26->ListBox1->setCurrentRow(1);
            QTest::keyClick(Form26->ListBox1, Qt::Key_Delete);
            afterDelete = Items(Form26->ListBox1);
            selectedAfterDelete = Form26->ListBox1->currentRow();
            Click(Form26->Label1);
            kept = Form26->CB_zachowaj->isChecked();
            Click(Form26->B_OK);
          }},
         {[] { return Showing(Form8); },
          [&] {
            practised = PracticeTable.PracticeItemCount;
            QTest::keyClick(Form8, Qt::Key_Escape);
          }}},
        LeaveTheProgram([&] { outcome = Form26->FileOutcome(); }),
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY2(badLine.contains(QStringLiteral("eng_34slow.txt")), qPrintable(badLine));
    QCOMPARE(offered, QStringList({"room", "bathroom", "window"}));
    QCOMPARE(afterNoSelection, offered);
    QCOMPARE(afterDelete, QStringList({"room", "window"}));
    QCOMPARE(selectedAfterDelete, 1);
    QVERIFY(kept);
    QCOMPARE(practised, 2);
    QVERIFY(outcome == HandoverFileOutcome::Kept);
    QCOMPARE(test::TempDir::Read(ListFile()), kHandedOver);
  }

  void wordsAddedMeanwhileStayWhenTheRestIsDoneWith() {
    if (!std::filesystem::exists(ListFile())) QSKIP("the kept list is missing");
    EndOfRunSaving = BaseEndOfRunSteps();
    QStringList offered;
    Script script(Steps({
        {LogIn(), CloseMessage()},  // the bad line again
        {{[] { return Showing(Form26) && !Showing(Form20); },
          [&] {
            offered = Items(Form26->ListBox1);
            // The dictionary hands one more word over meanwhile.
            dir_.Write("1/eng_34slow.txt", kHandedOver + "12\r\n");
            QTest::keyClick(Form26, Qt::Key_Escape);
          }}},
        LeaveTheProgram(),
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(offered, QStringList({"room", "bathroom", "window"}));
    QCOMPARE(test::TempDir::Read(ListFile()), kHeader + "12\r\n");
  }

  void theLastWordLearnedTheListIsGone() {
    if (!std::filesystem::exists(ListFile())) QSKIP("the rewritten list is missing");
    EndOfRunSaving = BaseEndOfRunSteps();
    int offered = 0, practised = 0;
    bool shownAgain = false;
    Script first(Steps({
        {LogIn()},
        {{[] { return Showing(Form26); },
          [&] {
            offered = Form26->ListBox1->count();
            QTest::keyClick(Form26, Qt::Key_Return);
          }},
         {[] { return Showing(Form8); },
          [&] {
            practised = PracticeTable.PracticeItemCount;
            QTest::keyClick(Form8, Qt::Key_Escape);
          }}},
        LeaveTheProgram(),
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(first.Finished());
    QCOMPARE(offered, 1);
    QCOMPARE(practised, 1);
    QVERIFY(!std::filesystem::exists(ListFile()));

    // Without the file nothing is offered.
    Script next(Steps({{LogIn()}, LeaveTheProgram([&] { shownAgain = Form26->isVisible(); })}));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(next.Finished());
    QVERIFY(!shownAgain);
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  HandedOverRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_handed_over_run.moc"
