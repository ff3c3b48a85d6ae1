// Every question type on the two demo bases, end to end: for each exercise type a
// base can give, a lesson of two entries is run on the real lesson screen. The
// first entry is answered right; the second wrong, and right when it comes
// back. Answers are given as a learner gives them: number keys, typing and
// Enter, the gap boxes, "Sprawdź" then 1 or 2. The test checks the verdicts,
// the cells, the counters and the result in the exercise-info table on disk.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <set>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/elided_combo_box.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/text_codec.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/lesson_layout.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;

namespace {

const char* const kResultKey = "wszystkie-typy";

// Two entries for which a new-material practice offers the type (every type
// offered for every kind), or fewer when the base has no such two.
std::vector<int> EntriesForType(int type) {
  std::vector<int> found;
  TPracticeTable table;
  std::array<int, kMaxExerciseItems + 1> words{};
  for (int slot = 1; slot <= WordBase.WordCount && found.size() < 2; ++slot) {
    if (WordBase.WordId[static_cast<size_t>(slot)] == 0) continue;
    words[1] = slot;
    const TPracticeSource source{WordBase, UserSettings, RepetitionRecords, BaseParams.CourseLanguage,
                                 BaseParams.PluralExercises, 1, true, 1, words};
    FillPracticeTable(table, source);
    if (table.PracticeCells[1][static_cast<size_t>(type)].Remaining > 0) found.push_back(slot);
  }
  return found;
}

QString Foreign(const std::string& bytes) {
  return FromCodePage(bytes, LanguageCodePage(BaseParams.CourseLanguage, BaseParams.ForeignCharset));
}

struct TypeRun {
  int type = 0;
  std::vector<int> entries;
  std::vector<QString> verdicts;
  TLessonCounters counters;
  std::array<TExerciseCell, 3> cells{};  // items 1 and 2 of the lesson's type
  QStringList layoutProblems;
};

// Answers the question on screen: right or wrong, as the learner would. What
// the screen shows wrong on the way goes into `problems`.
void Answer(bool right, std::vector<QString>& verdicts, QStringList& problems) {
  const TQuestion& q = Form4->Question();
  problems << test::MenuProblems();
  switch (q.Answer) {
    case TAnswerKind::Choice: {
      problems << test::OptionProblems();
      int place = q.CorrectOption;
      if (!right)
        for (int p = 1; p <= 4; ++p)
          if (p != q.CorrectOption && Form4->L_Odp[p]->isVisible()) place = p;
      QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + place));
      break;
    }
    case TAnswerKind::Typed:
      Form4->E_Wpisana->setText(right ? Foreign(q.ExpectedAnswer) : QStringLiteral("zzz"));
      QTest::keyClick(Form4, Qt::Key_Return);
      break;
    case TAnswerKind::Gaps: {
      const auto& gaps = Form4->Gaps().expected;
      for (int k = 1; k <= 3; ++k)
        Form4->E_Wpis[k]->setText(right ? Foreign(gaps[static_cast<size_t>(k - 1)]).trimmed()
                                        : QStringLiteral("zzz"));
      QTest::keyClick(Form4, Qt::Key_Return);
      break;
    }
    case TAnswerKind::SelfAssess:
      QTest::keyClick(Form4, Qt::Key_Return);  // "Sprawdź"
      QTest::keyClick(Form4, right ? Qt::Key_1 : Qt::Key_2);
      return;
    case TAnswerKind::Pronounce:
      QTest::keyClick(Form4, right ? Qt::Key_1 : Qt::Key_2);
      return;
    case TAnswerKind::None:
      QFAIL("a type without a question");
      return;
  }
  verdicts.push_back(Form4->L_Polecenie->text());
  problems << test::AnswerAreaProblems();
  QTest::keyClick(Form4, Qt::Key_Return);  // the next question
}

// Runs a lesson of each type the open base can give.
std::vector<TypeRun> RunEveryType() {
  std::vector<TypeRun> runs;
  UserSettings.ShowStatsAfterExercise = false;  // no lesson summary here
  UserSettings.BonusEnabled.fill(false);  // nor bonus breaks (tst_bonus_run shows them)
  for (auto& row : UserSettings.ExerciseAvailability) row.fill(true);
  TExerciseInfo info;
  info.Key = kResultKey;
  info.Kind = kWordExerciseKind;
  ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(++ExerciseInfoTable.ExerciseInfoCount)] = info;
  // The message window (the F5 hint, once) is closed whenever it shows.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (Showing(Form20)) Form20->close();
  });
  closer.start(50);
  for (int type = 1; type <= 19; ++type) {
    TypeRun run;
    run.type = type;
    run.entries = EntriesForType(type);
    if (run.entries.size() < 2) continue;
    ExerciseCount = 2;
    ExerciseWords[1] = run.entries[0];
    ExerciseWords[2] = run.entries[1];
    NewMaterialPractice = true;
    Form8->Wypeln_Tab_Cw();
    LessonType = type;
    ResultType = type;
    ResultCode = kResultKey;
    std::set<int> asked;
    QTimer::singleShot(0, [&] {
      int questions = 0;
      while (Form4->isVisible() && questions++ < 10) {
        const int item = Form4->CurrentPosition;
        // The first item right; the second wrong the first time.
        const bool right = item == 1 || asked.count(item) > 0;
        asked.insert(item);
        Answer(right, run.verdicts, run.layoutProblems);
        QCoreApplication::processEvents();
      }
    });
    LessonScreen()->ShowModal();  // made by the first lesson
    run.counters = LessonCounters;
    for (int item = 1; item <= 2; ++item)
      run.cells[static_cast<size_t>(item)] = PracticeTable.PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)];
    runs.push_back(run);
  }
  return runs;
}

}  // namespace

class QuestionTypesRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

  void CheckRuns(const std::vector<TypeRun>& runs, const std::set<int>& mustHave) {
    std::set<int> ran;
    for (const TypeRun& run : runs) {
      ran.insert(run.type);
      const QString where = QStringLiteral("type %1").arg(run.type);
      QVERIFY2(run.layoutProblems.isEmpty(), qPrintable(where + ": " + run.layoutProblems.join("; ")));
      QVERIFY2(run.counters.CorrectCount == 2 && run.counters.WrongCount == 1, qPrintable(where));
      QVERIFY2(run.counters.ItemsToLearn == 2 && run.counters.ItemsDone == 2, qPrintable(where));
      QCOMPARE(run.counters.LessonPercent, 67);
      // The shuffle leaves two items in order: the first right at once, the
      // second after one wrong answer.
      QVERIFY2(run.cells[1] == (TExerciseCell{0, 1, 1}), qPrintable(where));
      QVERIFY2(run.cells[2] == (TExerciseCell{0, 2, 1}), qPrintable(where));
      if (!run.verdicts.empty()) {
        QVERIFY2(run.verdicts.size() == 3, qPrintable(where));
        QCOMPARE(run.verdicts[0], QStringLiteral("Bardzo dobrze!"));
        QCOMPARE(run.verdicts[1], QStringLiteral("Poprawnie:"));
        QCOMPARE(run.verdicts[2], QStringLiteral("Bardzo dobrze!"));
      }
    }
    for (int type : mustHave) QVERIFY2(ran.count(type), qPrintable(QStringLiteral("type %1 not run").arg(type)));

    // Each lesson's result under its type, on disk.
    TExerciseInfoTable table;
    LoadExerciseInfo(table, Paths.UserDir + Paths.BaseCode);
    for (int type : ran) {
      bool found = false;
      for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
        const TExerciseInfo& r = table.ExerciseInfo[static_cast<size_t>(i)];
        if (r.Key == kResultKey && r.Kind == type) {
          found = true;
          QCOMPARE(int(r.Percent), 67);
          QCOMPARE(int(r.Done), 1);
        }
      }
      QVERIFY2(found, qPrintable(QStringLiteral("no result of type %1").arg(type)));
    }
  }

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void everyTypeOfTheEnglishBase() {
    EndOfRunSaving = BaseEndOfRunSteps();
    std::vector<TypeRun> runs;
    Script script(AfterNewUser("Ewa", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           QCOMPARE(QString::fromStdString(Paths.BaseCode), QStringLiteral("eng_34"));
           runs = RunEveryType();
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    // English gives every type but the article and the plural.
    CheckRuns(runs, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  }

  // The German base gives the article and the plural as well.
  void everyTypeOfTheGermanBase() {
    EndOfRunSaving = BaseEndOfRunSteps();
    std::vector<TypeRun> runs;
    Script script({
        {[] { return Showing(Form9); },
         [] {
           Form9->CB_Baza->setCurrentIndex(1);
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        // The F1 notice of a base the user opens for the first time; it comes
        // with the main window's activation, after the window shows.
        {[] { return Showing(Form20); }, [] { Form20->close(); }},
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           QCOMPARE(QString::fromStdString(Paths.BaseCode), QStringLiteral("niem_1234"));
           runs = RunEveryType();
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    CheckRuns(runs, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  QuestionTypesRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_question_types_run.moc"
