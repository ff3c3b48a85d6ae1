// A practice chosen in the material chooser that reaches a bonus break, end to
// end on a copy of the demo program directory. A new user, with the break
// settings a new user gets, opens the exercises and double-clicks a built-in
// one of 12 words. Its reading lesson (12 questions) ends with no break; the
// translation-choice lesson goes on counting, and the break comes at the 21st
// move on to a question in the run: the matching game is passed over (no
// 30 words in learning yet) and the first landscape picture is shown. It is
// closed, the lesson goes on to its end, and the user ends the practice at
// the lesson summary and the practice summary. The chooser's row shows the
// result at once and after reopening; both results and the repetition
// records of the 12 words are on disk.
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <set>
#include <string>
#include <vector>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "lessons/logic/bonus.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/material_chooser.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/bonus_picture_window.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/lesson_summary_window.h"
#include "lessons/ui/matching_game_window.h"
#include "lessons/ui/material_chooser_window.h"
#include "lessons/ui/practice_summary_window.h"
#include "lessons/ui/sentence_card_window.h"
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

constexpr int kReading = 2;      // "Rozumienie tekstu", four meanings to choose from
constexpr int kTranslation = 4;  // "Wybór tłumaczenia", four foreign words to choose from
// "Dom – słówka, poziom 2": 12 words, so the break falls in the second lesson.
const char* const kExercise = "101-2";
const std::set<int> kExerciseWordIds{7, 10, 11, 12, 16, 17, 22, 23, 29, 30, 32, 33};
constexpr int kLandscapes = 3;  // the demo base's first picture slot

// The break window showing, null when none.
QWidget* BreakShowing() {
  for (QWidget* w : {static_cast<QWidget*>(Form16), static_cast<QWidget*>(Form17), static_cast<QWidget*>(Form18)})
    if (Showing(w)) return w;
  return nullptr;
}

QString BreakName(const QWidget* w) {
  return w == Form16 ? QStringLiteral("picture")
         : w == Form17 ? QStringLiteral("matching game")
         : w == Form18 ? QStringLiteral("sentence card")
                       : QStringLiteral("none");
}

}  // namespace

class ChooserBonusRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void aPracticeFromTheChooserReachesABreak() {
    EndOfRunSaving = BaseEndOfRunSteps();
    bool newUserBreaks = false, readingOffered = false, translationOffered = false;
    bool breakInFirstLesson = false, lessonOpenAfterBreak = false, practiceSummaryShown = false;
    int items = 0, answered = 0, answeredInFirst = -1, answeredAtBreak = -1;
    bool pictureShown = false;
    QString breakWindow, caption, firstPercent, secondPercent, infoAfter, infoReopened;
    int percentAfter = -1, percentReopened = -1, kindAfter = -1;

    // Right answers with the number keys while the lesson lasts. An answer
    // is counted before Enter moves on: a break opens inside that key press
    // (handled by its own step) and sees the answer that led to it.
    auto answerLesson = [&answered, &answeredAtBreak, &lessonOpenAfterBreak] {
      for (int guard = 0; Form4->isVisible() && !Showing(Form25) && guard < 100; ++guard) {
        QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + Form4->Question().CorrectOption));
        ++answered;
        QTest::keyClick(Form4, Qt::Key_Return);
        if (answeredAtBreak >= 0 && answered == answeredAtBreak + 1) lessonOpenAfterBreak = true;
        QCoreApplication::processEvents();
      }
    };

    std::vector<Script::Step> steps = test::NewUserSteps("Ola");
    steps.insert(steps.end(), {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           // The breaks as a new user has them: every slot on, not kept
           // for the lesson's end, one right answer an item.
           newUserBreaks = !UserSettings.BonusAtEndOnly && UserSettings.RequiredAnswersIndex == 0 &&
                           UserSettings.BonusEnabled[2] && UserSettings.BonusEnabled[kLandscapes];
           UserSettings.ShowStatsAfterExercise = true;
           UserSettings.ShowPracticeSummary = true;
           Click(Form1->K_cwiczenia);
         }},
        {[] { return Showing(WyborZdanForm); },
         [] {
           const int row = ChooserRowOf(kExercise);
           QVERIFY(row > 0);
           ClickChooserRow(WyborZdanForm->pb_paczki, row);
           ClickChooserRow(WyborZdanForm->pb_paczki, row, true);  // the practice, modally
         }},
        // The first lesson: reading, too short for a break.
        {[] { return Showing(Form8); },
         [&] {
           items = PracticeTable.PracticeItemCount;
           translationOffered = SelectExerciseType(kTranslation);
           readingOffered = SelectExerciseType(kReading);
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); }, answerLesson},
        {[] { return Showing(Form25); },
         [&] {
           answeredInFirst = answered;
           breakInFirstLesson = answeredAtBreak >= 0;
           firstPercent = Form25->L_Stat3->text();
           QTest::keyClick(Form25, Qt::Key_Return);
         }},
        // The second lesson: translation choice; the break comes on the way.
        {[] { return Showing(Form8) && !Showing(Form4) && !Showing(Form25); },
         [] {
           QVERIFY(SelectExerciseType(kTranslation));
           QTest::keyClick(Form8, Qt::Key_Return);
         }},
        {[] { return Showing(Form4); }, answerLesson},
        {[] { return BreakShowing() != nullptr; },
         [&] {
           answeredAtBreak = answered;
           breakWindow = BreakName(BreakShowing());
           pictureShown = Form16->Image2->isVisible() && !Form16->Image2->Picture().isNull();
           caption = Form16->L_Opis->text();
           QTest::keyClick(BreakShowing(), Qt::Key_Escape);
         }},
        {[] { return Showing(Form25) && !BreakShowing(); },
         [&] {
           secondPercent = Form25->L_Stat3->text();
           QTest::keyClick(Form25, Qt::Key_Return);
         }},
        // The other types are left; the practice ends at its summary.
        {[] { return Showing(Form8) && !Showing(Form4) && !Showing(Form25); },
         [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form31); },
         [&] {
           practiceSummaryShown = true;
           Click(Form31->B_Zamknij);
         }},
        {[] { return Showing(WyborZdanForm) && !Showing(Form8) && !Showing(Form31); },
         [&] {
           const TChooserExerciseRow* row = ChooserRowRecord(kExercise);
           QVERIFY(row);
           percentAfter = row->Percent;
           kindAfter = ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(row->Record)].Kind;
           ClickChooserRow(WyborZdanForm->pb_paczki, ChooserRowOf(kExercise));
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
        {[] { return Showing(Form1) && !Showing(WyborZdanForm); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    Script script(std::move(steps));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY(newUserBreaks);
    QVERIFY(readingOffered);
    QVERIFY(translationOffered);
    QCOMPARE(items, 12);

    // The break: none in the 12 questions of the first lesson; the count
    // goes on across lessons. Every move on to a question counts, the one
    // that found the first lesson over included (13 steps), so the 21st
    // step is the move after the 7th answer of the second lesson: 19 in all.
    QCOMPARE(answeredInFirst, items);
    QVERIFY(!breakInFirstLesson);
    QCOMPARE(answeredAtBreak, items + 7);
    QCOMPARE(breakWindow, QStringLiteral("picture"));
    QVERIFY(pictureShown);
    QCOMPARE(caption, QString::fromUtf8("Morze – the sea"));
    QCOMPARE(UserSettings.LastBonusSlot, kLandscapes);
    QCOMPARE(UserSettings.BonusNextItem[kLandscapes], 1);
    // The lesson went on to its end, every question right.
    QVERIFY(lessonOpenAfterBreak);
    QCOMPARE(answered, 2 * items);
    QCOMPARE(LessonCounters.CorrectCount, items);
    QCOMPARE(firstPercent, QStringLiteral(" 100 %"));
    QCOMPARE(secondPercent, QStringLiteral(" 100 %"));
    QVERIFY(practiceSummaryShown);

    // The chooser's row: the last result, at once and after reopening.
    QCOMPARE(percentAfter, 100);
    QCOMPARE(kindAfter, kTranslation);
    QVERIFY(infoAfter.startsWith(QStringLiteral("Ostatnio: ")));
    QVERIFY2(infoAfter.endsWith(QString::fromUtf8(" Wybór tłumaczenia 100 %")), qPrintable(infoAfter));
    QCOMPARE(percentReopened, 100);
    QCOMPARE(infoReopened, infoAfter);

    // On disk: one record for each lesson's type, done once, at 100 %; the
    // base's other exercises kept.
    const std::vector<TExerciseInfo> info = ExerciseInfoOnDisk(dir_ / "1/eng_34");
    std::vector<int> kinds;
    for (const TExerciseInfo& r : info) {
      if (r.Key != kExercise) continue;
      kinds.push_back(r.Kind);
      QCOMPARE(int(r.Percent), 100);
      QCOMPARE(r.TimesDone, 1);
      QCOMPARE(int(r.Done), 1);
      QCOMPARE(r.Group, std::string("01"));
    }
    QCOMPARE(kinds, (std::vector<int>{kReading, kTranslation}));
    QCOMPARE(int(info.size()), 48);  // the 47 of a new user and the second result

    // A repetition record for each of the exercise's words, and only for them.
    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    std::set<int> ids;
    for (const auto& [id, record] : records) ids.insert(id);
    QCOMPARE(ids, kExerciseWordIds);
  }
};

QTEST_MAIN(ChooserBonusRunTest)
#include "tst_chooser_bonus_run.moc"
