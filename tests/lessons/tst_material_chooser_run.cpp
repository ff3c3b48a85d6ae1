// The material chooser end to end on a copy of the demo program directory. A
// new user opens the results (nothing learned yet), then the exercises: the
// base's own exercises are listed by group. The user chooses one, runs a
// reading lesson to its summary, leaves the other types and ends the practice
// at the practice summary; the chooser shows the result at once and again
// after reopening, and the records on disk hold it. The results then count the practised entries.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <string>
#include <vector>

#include "apps/lernavo/lernavo_startup.h"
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
#include "lessons/logic/material_chooser.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/lesson_summary_window.h"
#include "lessons/ui/material_chooser_window.h"
#include "lessons/ui/practice_summary_window.h"
#include "platform/qt/text_codec.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/demo_copy.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::ChooserRowOf;
using zv::test::ChooserRowRecord;
using zv::test::ClickChooserRow;
using zv::test::Click;
using zv::test::ExerciseInfoOnDisk;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

constexpr int kReading = 2;  // "Rozumienie tekstu", four meanings to choose from
// "Dom – słówka, poziom 2": 12 words, a lesson well short of a bonus break.
const char* const kExercise = "101-2";

}  // namespace

class MaterialChooserRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void aNewUserPractisesABuiltInExerciseFromTheChooser() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int items = 0, entriesInFirstGroup = 0;
    bool resultsFirst = false, exercisesMode = false, okAfterChoice = false, deleteOffered = true;
    int learnedBefore = -1, learnedAfter = -1, groupPercentAfter = -1;
    QString firstGroup, infoBefore, infoAfter, infoReopened, summaryPercent;
    std::vector<std::string> firstGroupKeys;
    int percentAfter = -1, percentReopened = -1;
    bool doneMarkAfter = false;
    std::vector<Script::Step> steps = test::NewUserSteps("Ala");
    steps.insert(steps.end(), {
        // The results first: every group at 0 %, nothing learned.
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           UserSettings.ShowStatsAfterExercise = true;
           UserSettings.ShowPracticeSummary = true;
           QVERIFY(Form1->K_cwiczenia->isVisible());
           Click(Form1->btn_wyniki);
         }},
        {[] { return Showing(WyborZdanForm); },
         [&] {
           const TMaterialChooser& c = WyborZdanForm->Chooser();
           resultsFirst = c.Mode() == kChooserResultsMode && WyborZdanForm->pb_stat->isVisible() &&
                          WyborZdanForm->pb_paczki->isHidden() && !c.GroupRows().empty();
           for (const auto& row : c.GroupRows()) QCOMPARE(row.Percent, 0);
           learnedBefore = c.Statistics().Total.Learned;
           QCOMPARE(c.Statistics().Total.All, WordBase.WordCount);
           QTest::keyClick(WyborZdanForm, Qt::Key_Escape);
         }},
        // The exercises: the base's own, by group; one is chosen and opened.
        {[] { return Showing(Form1) && !Showing(WyborZdanForm); }, [] { Click(Form1->K_cwiczenia); }},
        {[] { return Showing(WyborZdanForm); },
         [&] {
           const TMaterialChooser& c = WyborZdanForm->Chooser();
           exercisesMode = c.Mode() == kChooserExercisesMode && WyborZdanForm->pb_paczki->isVisible();
           QVERIFY(!c.GroupRows().empty());
           firstGroup = FromPolish(c.GroupRows().front().Name);
           for (const auto& row : c.ExerciseRows())
             firstGroupKeys.push_back(ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(row.Record)].Key);
           const int row = ChooserRowOf(kExercise);
           QVERIFY(row > 0);
           ClickChooserRow(WyborZdanForm->pb_paczki, row);
           okAfterChoice = WyborZdanForm->B_OK->isVisible();
           deleteOffered = WyborZdanForm->k_usun->isVisible();
           infoBefore = WyborZdanForm->lbl_info->text();
           ClickChooserRow(WyborZdanForm->pb_paczki, row, true);  // the practice, modally
         }},
        {[] { return Showing(Form8); },
         [&] {
           items = PracticeTable.PracticeItemCount;
           QCOMPARE(ResultCode, std::string(kExercise));
           SelectExerciseType(kReading);
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); },
         [] {
           for (int guard = 0; Form4->isVisible() && !Showing(Form25) && guard < 100; ++guard) {
             const int correct = Form4->Question().CorrectOption;
             QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + correct));
             QTest::keyClick(Form4, Qt::Key_Return);
             QCoreApplication::processEvents();
           }
         }},
        {[] { return Showing(Form25); },
         [&] {
           summaryPercent = Form25->L_Stat3->text();
           QTest::keyClick(Form25, Qt::Key_Return);
         }},
        // The other types are left; the practice ends at its summary.
        {[] { return Showing(Form8) && !Showing(Form4) && !Showing(Form25); },
         [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form31); }, [] { Click(Form31->B_Zamknij); }},
        {[] { return Showing(WyborZdanForm) && !Showing(Form8) && !Showing(Form31); },
         [&] {
           const TChooserExerciseRow* row = ChooserRowRecord(kExercise);
           QVERIFY(row);
           percentAfter = row->Percent;
           doneMarkAfter = ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(row->Record)].TimesDone > 0;
           infoAfter = WyborZdanForm->lbl_info->text();
           Click(WyborZdanForm->B_Zamknij);
         }},
        // Reopened: the table read from its file shows the same.
        {[] { return Showing(Form1) && !Showing(WyborZdanForm); }, [] { Click(Form1->K_cwiczenia); }},
        {[] { return Showing(WyborZdanForm); },
         [&] {
           const TChooserExerciseRow* row = ChooserRowRecord(kExercise);
           QVERIFY(row);
           percentReopened = row->Percent;
           ClickChooserRow(WyborZdanForm->pb_paczki, ChooserRowOf(kExercise));
           infoReopened = WyborZdanForm->lbl_info->text();
           QTest::keyClick(WyborZdanForm, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(WyborZdanForm); }, [] { Click(Form1->btn_wyniki); }},
        {[] { return Showing(WyborZdanForm); },
         [&] {
           const TMaterialChooser& c = WyborZdanForm->Chooser();
           learnedAfter = c.Statistics().Total.Learned;
           QVERIFY(!c.GroupRows().empty());
           groupPercentAfter = c.GroupRows().front().Percent;
           for (int slot = 1; slot <= WordBase.WordCount; ++slot)
             if (WordBase.WordGroup[static_cast<size_t>(slot)] == 1) ++entriesInFirstGroup;
           Click(WyborZdanForm->B_Zamknij);
         }},
        {[] { return Showing(Form1) && !Showing(WyborZdanForm); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    Script script(std::move(steps));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY(resultsFirst);
    QCOMPARE(learnedBefore, 0);
    QVERIFY(exercisesMode);
    QCOMPARE(firstGroup, QString::fromUtf8("Dom"));
    QCOMPARE(firstGroupKeys, (std::vector<std::string>{"101-1", "101-2", "301-1", "301-2"}));
    QVERIFY(okAfterChoice);
    QVERIFY(!deleteOffered);  // a built-in exercise
    QVERIFY(infoBefore.isEmpty());
    QCOMPARE(items, 12);
    QCOMPARE(summaryPercent, QStringLiteral(" 100 %"));

    // The chooser's row at once and after reopening.
    QCOMPARE(percentAfter, 100);
    QVERIFY(doneMarkAfter);
    QVERIFY(infoAfter.startsWith(QStringLiteral("Ostatnio: ")));
    QVERIFY(infoAfter.endsWith(QStringLiteral(" Rozumienie tekstu 100 %")));
    QCOMPARE(percentReopened, 100);
    QCOMPARE(infoReopened, infoAfter);

    // The records on disk: the exercise's record took the result; every
    // practised word has a repetition record.
    const std::vector<TExerciseInfo> info = ExerciseInfoOnDisk(dir_ / "1/eng_34");
    int found = 0;
    for (const TExerciseInfo& r : info) {
      if (r.Key != kExercise) continue;
      ++found;
      QCOMPARE(int(r.Kind), kReading);
      QCOMPARE(int(r.Percent), 100);
      QCOMPARE(r.TimesDone, 1);
      QCOMPARE(int(r.Done), 1);
      QCOMPARE(r.Group, std::string("01"));
    }
    QCOMPARE(found, 1);
    QCOMPARE(int(info.size()), 47);  // the base's exercises, none lost
    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    QCOMPARE(int(records.size()), items);

    // The results count them.
    QCOMPARE(learnedAfter, items);
    QCOMPARE(groupPercentAfter, PercentOf(items, entriesInFirstGroup));
  }
};

QTEST_MAIN(MaterialChooserRunTest)
#include "tst_material_chooser_run.moc"
