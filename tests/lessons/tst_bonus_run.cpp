// A bonus break in a lesson, end to end on a copy of the demo program
// directory: a new user's reading lesson of a saved exercise runs until the
// 21st question is due; then the scheduler passes over the
// matching game (the new user has no words in learning yet) and shows the
// first picture of the landscapes' slot, which is looked at and closed; the
// lesson goes on to its end.
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QtTest>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/display_text.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/user_settings.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/bonus.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/bonus_picture_window.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/matching_game_window.h"
#include "lessons/ui/sentence_card_window.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

constexpr int kReading = 2;  // four meanings to choose from
const char* const kExercise = "101-1";
constexpr int kLandscapes = 3;  // the demo base's first picture slot

}  // namespace

class BonusRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void aBreakInTheMiddleOfALesson() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int answered = 0, answeredAtBreak = -1, questions = 0;
    bool pictureShown = false, otherBreak = false, lessonOpenAfterBreak = false;
    QString caption;
    Script script(AfterNewUser("Ala", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           UserSettings.ShowStatsAfterExercise = false;
           UserSettings.ShowPracticeSummary = false;
           UserSettings.BonusAtEndOnly = false;
           // Two right answers an item: more than 21 questions, fewer than 42,
           // so that one break comes.
           UserSettings.RequiredAnswersIndex = 1;
           LoadExercise(kExercise);
           ResultCode = kExercise;
           ResolveExercise();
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
           questions = RequiredAnswers() * LessonCounters.ItemsToLearn;
           // Right answers to the end; a break may open on the way.
           for (int guard = 0; Form4->isVisible() && guard < 200; ++guard) {
             QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + Form4->Question().CorrectOption));
             ++answered;
             QTest::keyClick(Form4, Qt::Key_Return);
             if (answeredAtBreak >= 0 && answered == answeredAtBreak + 1) lessonOpenAfterBreak = Form4->isVisible();
             QCoreApplication::processEvents();
           }
         }},
        {[] { return Showing(Form16) || Showing(Form17) || Showing(Form18); },
         [&] {
           answeredAtBreak = answered;
           otherBreak = !Showing(Form16);
           pictureShown = Form16->Image2->isVisible() && !Form16->Image2->Picture().isNull();
           caption = Form16->L_Opis->text();
           for (QWidget* w : {static_cast<QWidget*>(Form16), static_cast<QWidget*>(Form17), static_cast<QWidget*>(Form18)})
             if (Showing(w)) {
               QTest::keyClick(w, Qt::Key_Escape);
             }
         }},
        // The exercise-type window closes itself when no type has work left.
        {[] { return !Showing(Form4) && !Showing(Form16); },
         [] {
           if (Showing(Form8)) QTest::keyClick(Form8, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY2(questions > 22 && questions < 42, qPrintable(QString::number(questions)));
    // The break came when the 21st question of the lesson was due (the first
    // counts when the lesson starts), before it was shown.
    QCOMPARE(answeredAtBreak, 20);
    QVERIFY(!otherBreak);
    QVERIFY(pictureShown);
    QCOMPARE(caption, QString::fromUtf8("Morze – the sea"));
    // The lesson went on to its end.
    QVERIFY(lessonOpenAfterBreak);
    QCOMPARE(answered, questions);
    QCOMPARE(LessonCounters.CorrectCount, questions);
    // The slot's next item is the one after the picture shown.
    QCOMPARE(UserSettings.BonusNextItem[kLandscapes], 1);
    QCOMPARE(UserSettings.LastBonusSlot, kLandscapes);
  }
};

QTEST_MAIN(BonusRunTest)
#include "tst_bonus_run.moc"
