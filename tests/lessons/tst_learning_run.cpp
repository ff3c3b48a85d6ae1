// Learning end to end on a copy of the demo program directory: a learner with
// repetitions due today opens the learning screen from the main window,
// repeats ten of them and closes the exercise-type window; the records on
// disk then hold the new intervals and the backup index names the file. A
// draw of new material reaches the exercise-type window too, and closing it
// schedules, unless "Nie wyznaczaj powtórek" is ticked. Also the settings
// panel's filter mode and the exercise-type list's empty and finished types.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <map>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/learning_screen.h"
#include "platform/dates.h"
#include "platform/qt/application_setup.h"
#include "platform/random_source.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Click;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::Showing;

namespace {

constexpr int kDue = 45;      // records due today
constexpr int kRepeated = 10;  // taken now ("10" of the choice)
constexpr int kDecidingType = 6;


// Answers given in the deciding type: one right answer, or a wrong one first.
void Answer(int item, bool right) {
  TExerciseCell& cell = PracticeTable.PracticeCells[static_cast<size_t>(item)][kDecidingType];
  cell.Remaining = 0;
  cell.Attempts = right ? 1 : 2;
  cell.Done = 1;
}

}  // namespace

class LearningRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::vector<int> dueIds_;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
  }

  void repetitionsDueTodayAreRescheduledAndSaved() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const DayNumber today = Today();
    QString dueLabel, dueAfter, dateLabel;
    QStringList choices;
    std::vector<TTypeListLine> lines;
    bool noSkipBox = false;
    Script script({
        {[] { return Showing(Form9); }, [] { Click(Form9->TransparentButton1); }},
        {[] { return Showing(Form10); },
         [] {
           QTest::keyClicks(Form10->Edit1, "Ola");
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);
         }},
        {[] { return Showing(Form20); }, [] { Form20->close(); }},  // the F1 notice
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&, today] {
           // Forty-five words last repeated three days ago with an interval of three.
           for (int slot = 1; slot <= kDue; ++slot) {
             QCOMPARE(WordBase.WordKind[slot], 1);
             TRepetitionRecord& r = RepetitionRecords.Repetitions[slot];
             r = TRepetitionRecord{};
             r.Id = WordBase.WordId[slot];
             r.FirstDate = today - 10;
             r.LastDate = today - 3;
             r.RepeatCount = 2;
             r.Interval = 3;
             r.PrevInterval = 2;
             r.Factor = 1.5;
             dueIds_.push_back(r.Id);
           }
           RepetitionRecords.RepetitionCount = kDue;
           Form1->btn_cwiczeniaClick();
         }},
        {[] { return Showing(Form11); },
         [&] {
           dateLabel = Form11->Label1->text();
           dueLabel = Form11->L_Ile->text();
           for (int i = 0; i < Form11->CB_Ile_teraz->count(); ++i) choices << Form11->CB_Ile_teraz->itemText(i);
           Form11->CB_Ile_teraz->setCurrentIndex(0);  // "10"
           Click(Form11->B_OK);
         }},
        {[] { return Showing(Form8); },
         [&] {
           lines = Form8->Lines();
           noSkipBox = Form8->CB_Bez_powtorki->isHidden();
           for (int item = 1; item <= kRepeated; ++item) Answer(item, item != 2);
           Click(Form8->B_Zamknij);
         }},
        {[] { return Showing(Form11) && !Showing(Form8); },
         [&] {
           dueAfter = Form11->L_Ile->text();
           QTest::keyClick(Form11, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form11); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(dateLabel, QString::fromUtf8("Powtórki na dzień: ") + QString::fromStdString(DateToText(today)));
    QCOMPARE(dueLabel, QString::fromUtf8("Do powtórzenia: 45 jednostek."));
    QCOMPARE(choices, QStringList({"10", "20", "40", "45"}));
    QVERIFY(noSkipBox);  // only new material may go unscheduled
    QVERIFY(!lines.empty());
    QCOMPARE(lines.front().type, kDecidingType);
    QCOMPARE(lines.front().count, kRepeated);
    QCOMPARE(dueAfter, QString::fromUtf8("Do powtórzenia: 35 jednostek."));

    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    QCOMPARE(records.size(), size_t(kDue));
    for (int i = 0; i < kDue; ++i) {
      QVERIFY(records.count(dueIds_[static_cast<size_t>(i)]));
      const TRepetitionRecord& r = records.at(dueIds_[static_cast<size_t>(i)]);
      if (i >= kRepeated) {  // not in this practice: as they were
        QCOMPARE(r.Interval, 3);
        QCOMPARE(r.RepeatCount, 2);
        continue;
      }
      QCOMPARE(r.LastDate, today);
      QCOMPARE(r.RepeatCount, 3);
      QCOMPARE(r.PrevInterval, 3);
      if (i == 1) {  // a wrong answer first: back to two days
        QCOMPARE(r.Interval, 2);
        QVERIFY(std::abs(r.Factor - 1.5 / 1.1) < 1e-9);
      } else {  // 3 x 1.5 x 1.2 = 5.4
        QCOMPARE(r.Interval, 5);
        QVERIFY(std::abs(r.Factor - 1.8) < 1e-9);
        QCOMPARE(int(r.TypeStatus[kDecidingType]), 2);
      }
    }
    const std::string index = test::TempDir::Read(dir_ / "1/eng_34.pi");
    QVERIFY2(index.find("eng_34.p") != std::string::npos, index.c_str());
    QVERIFY2(index.find(DateToText(today)) != std::string::npos, index.c_str());
  }

  // New material: ten words drawn; the first practice ticks "Nie wyznaczaj
  // powtórek" and leaves no record; the second, of what is left, schedules.
  void newMaterialIsDrawnAndScheduledUnlessTheLearnerSaysNo() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const DayNumber today = Today();
    const auto before = RecordsOnDisk(dir_ / "1/eng_34.p");
    QString drawnText, afterFirst, afterSecond;
    bool skipBoxShown = false, learnShown = false;
    int firstWord = 0;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); }, [] { Form1->btn_cwiczeniaClick(); }},
        {[] { return Showing(Form11); },
         [&] {
           Form11->CB_Gr_Tem->setCurrentIndex(0);  // all groups
           QCOMPARE(Form11->L_dzial->text(), QString::fromUtf8("Dział:  wszystkie"));
           QVERIFY(Form11->L_Nauka->text().startsWith(QString::fromUtf8("Uczysz się: 45 z ")));
           QVERIFY(!Form11->K_Losuj->isHidden());
           Form11->CB_Ile_nauka->setCurrentIndex(0);  // 10
           Random().Script({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
           Click(Form11->K_Losuj);
           drawnText = Form11->L_Tryb_nauki->text();
           learnShown = !Form11->K_Nauka->isHidden();
           Click(Form11->K_Nauka);
         }},
        {[] { return Showing(Form8); },
         [&] {
           skipBoxShown = !Form8->CB_Bez_powtorki->isHidden();
           firstWord = PracticeTable.PracticeItemWord[1];
           Answer(1, true);
           Form8->CB_Bez_powtorki->setChecked(true);
           QTest::keyClick(Form8, Qt::Key_Escape);
         }},
        {[] { return Showing(Form11) && !Showing(Form8); },
         [&] {
           afterFirst = Form11->L_Tryb_nauki->text();
           Click(Form11->K_Nauka);
         }},
        {[] { return Showing(Form8); },
         [] {
           QVERIFY(!Form8->CB_Bez_powtorki->isChecked());  // cleared at every showing
           Answer(1, true);
           Click(Form8->B_Zamknij);
         }},
        {[] { return Showing(Form11) && !Showing(Form8); },
         [&] {
           afterSecond = Form11->L_Tryb_nauki->text();
           QTest::keyClick(Form11, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form11); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(drawnText, QString::fromUtf8("Wybrano do nauki: 10"));
    QVERIFY(learnShown);
    QVERIFY(skipBoxShown);
    QCOMPARE(afterFirst, QString::fromUtf8("Trwa nauka 10 jednostek."));
    QCOMPARE(afterSecond, QString::fromUtf8("Trwa nauka 10 jednostek."));
    QVERIFY(firstWord > kDue);  // new material: no record before

    const auto after = RecordsOnDisk(dir_ / "1/eng_34.p");
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY(after.count(WordBase.WordId[firstWord]));
    const TRepetitionRecord& r = after.at(WordBase.WordId[firstWord]);
    QCOMPARE(r.RepeatCount, 1);
    QCOMPARE(r.Interval, 2);
    QCOMPARE(r.FirstDate, today);
    QCOMPARE(r.Factor, 1.5);
  }

  // The settings panel: the filter mode with its own count, and its switch
  // back to the basic mode. The exercise-type window: an empty practice ends
  // at once; a finished type stays listed in grey and cannot be started.
  void settingsPanelAndTheExerciseTypeList() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QString filterCount, filterStatus, emptyCaption;
    int modeAfterConfirm = -1, modeAfterSwitchOff = -1, chosenType = -1;
    bool switchShown = false, switchHiddenAfter = false, okHiddenOnFinished = false;
    QColor finishedColour;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); }, [] { Form1->btn_cwiczeniaClick(); }},
        {[] { return Showing(Form11); },
         [&] {
           Click(Form11->K_ustaw);
           QVERIFY(Form11->Panel1->isVisible());
           QVERIFY(Form11->CB_Poziom->isHidden());
           Form11->CB_tryb_nauki->setCurrentIndex(1);  // "Filtr"
           QVERIFY(Form11->CB_Poziom->isVisible());
           Form11->CB_Poziom->setCurrentIndex(1);
           filterCount = Form11->L_ile_filtr->text();
           Click(Form11->k_Zatwierdz);
           modeAfterConfirm = UserSettings.LearnMode;
           filterStatus = Form11->L_Tryb_nauki->text();
           switchShown = Form11->k_wylacz_filtr->isVisible();
           // Opened again in the filter mode and left, the switch still
           // returns to the basic mode.
           Click(Form11->K_ustaw);
           Click(Form11->K_zamknij_ustaw);
           Click(Form11->k_wylacz_filtr);
           modeAfterSwitchOff = UserSettings.LearnMode;
           switchHiddenAfter = Form11->k_wylacz_filtr->isHidden();

           ExerciseCount = 0;
           NewMaterialPractice = false;
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();  // closes itself
           emptyCaption = Form8->windowTitle();

           // One new word whose first listed type is finished.
           ExerciseCount = 1;
           ExerciseWords[1] = WordBase.WordCount - 1;
           NewMaterialPractice = true;
           Form8->Wypeln_Tab_Cw();
           QTimer::singleShot(0, [&] {
             QVERIFY(!Form8->Lines().empty());
             const int finished = Form8->Lines().front().type;
             TExerciseCell& cell = PracticeTable.PracticeCells[1][static_cast<size_t>(finished)];
             cell = {0, 1, 1};
             Form8->Ustaw_cw();
             finishedColour = Form8->ListBox1->item(0)->foreground().color();
             Form8->ListBox1->setCurrentRow(0);
             okHiddenOnFinished = Form8->B_OK->isHidden();
             LessonType = 0;
             QTest::keyClick(Form8, Qt::Key_Return);
             chosenType = LessonType;
             Form8->CB_Bez_powtorki->setChecked(true);
             QTest::keyClick(Form8, Qt::Key_Escape);
           });
           Form8->ShowModal();
           QTest::keyClick(Form11, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form11); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY2(filterCount.startsWith(QString::fromUtf8("Wybrano: ")), qPrintable(filterCount));
    QCOMPARE(modeAfterConfirm, 1);
    QCOMPARE(filterStatus, QString::fromUtf8("Tryb nauki: filtr\n"));
    QVERIFY(switchShown);
    QCOMPARE(modeAfterSwitchOff, 0);
    QVERIFY(switchHiddenAfter);
    QCOMPARE(emptyCaption, QString::fromUtf8("Koniec!"));
    QCOMPARE(finishedColour, QColor(128, 128, 128));
    QVERIFY(okHiddenOnFinished);
    QCOMPARE(chosenType, 0);  // Enter on a finished type starts nothing
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  LearningRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_learning_run.moc"
