// A base of the user's own from its first day to a restored copy, end to end
// on a copy of the demo program directory.
// Yesterday: "Nowa baza" in the start-up dialog makes the base "test"; twelve
// words are typed in the entry editor; they are drawn on the learning screen
// and learned in a reading lesson (one answer wrong), and closing the
// exercise-type window writes their repetition records. The end of the run
// leaves the rotating copy beside them, dated yesterday.
// Today: the word answered wrong is due and is repeated, so the records
// change; the settings window then restores yesterday's copy: the records on
// disk are the copy's again, the learning screen counts the word as due once
// more, and the end of the run keeps them so.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/learning_screen.h"
#include "lessons/ui/lesson_screen.h"
#include "lessons/ui/lesson_summary_window.h"
#include "management/ui/base_parameters_window.h"
#include "management/ui/entry_editor_window.h"
#include "management/ui/settings_window.h"
#include "platform/dates.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/text_codec.h"
#include "tests/support/demo_copy.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AnswerChoice;
using zv::test::Click;
using zv::test::ClickRow;
using zv::test::ConfirmBaseCode;
using zv::test::PlainText;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

constexpr int kReading = 2;  // "Rozumienie tekstu", four meanings to choose from

// The twelve words typed in the entry editor: foreign, Polish.
const std::pair<const char*, const char*> kWords[] = {
    {"cat", "kot"},       {"dog", "pies"},       {"house", "dom"},     {"tree", "drzewo"},
    {"water", "woda"},    {"bread", "chleb"},    {"milk", "mleko"},    {"book", "książka"},
    {"window", "okno"},   {"door", "drzwi"},     {"apple", "jabłko"},  {"turtle", "żółw"},
};
constexpr int kWordCount = static_cast<int>(std::size(kWords));

// Answers the lesson on screen to its end: the first question wrong when
// told, every other right. The Id of the entry answered wrong, or 0.
int AnswerLesson(bool firstWrong, int* questions) {
  int wrongId = 0;
  for (int guard = 0; Form4->isVisible() && guard < 100; ++guard) {
    const bool wrong = firstWrong && guard == 0;
    if (wrong) wrongId = WordBase.WordId[static_cast<size_t>(Form4->CurrentWord)];
    AnswerChoice(!wrong);
    ++*questions;
    QCoreApplication::processEvents();
  }
  return wrongId;
}

}  // namespace

class NewBaseLearningRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  DayNumber today_ = 0;
  std::string userDir_;
  std::vector<int> ids_;   // the entries typed, in order
  int wrongId_ = 0;        // the one answered wrong yesterday
  std::map<int, TRepetitionRecord> learned_;  // the records yesterday's run left

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    dir_.Write("usr.t", "1=Jan\r\n");
    today_ = std::floor(SystemNow());
  }
  void cleanupTestCase() { SetClock({}); }

  void yesterdayANewBaseIsFilledAndLearned() {
    SetClock([this] { return today_ - 1 + 0.5; });
    EndOfRunSaving = BaseEndOfRunSteps();
    std::string openedCode;
    QString stored, drawn, afterLesson;
    int questions = 0;
    bool readingListed = false;
    Script script({
        {[] { return Showing(Form9); },
         [] {
           Form9->CB_Baza->setCurrentIndex(Form9->CB_Baza->count() - 1);  // "Nowa baza"
           Click(Form9->B_OK);
         }},
        {[] { return Showing(Form32); },
         [] {
           QTest::keyClicks(Form32->E_Nazwa, "Test base");
           QTest::keyClicks(Form32->E_Autor, "Jan");
           ConfirmBaseCode("test");
         }},
        {[] { return Showing(Form20); }, [] { Form20->close(); }},  // the F1 notice
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           openedCode = Paths.BaseCode;
           userDir_ = ResolvePath(Paths.UserDir);
           QCOMPARE(WordBase.WordCount, 0);
           Form1->k_nowe_slowkoClick();
         }},
        // Twelve words, each saved with "Zapisz i nowe".
        {[] { return Showing(Form13); },
         [&] {
           for (const auto& [foreign, polish] : kWords) {
             QTest::keyClicks(Form13->E_Ang, foreign);
             Form13->E_Pol->setText(QString::fromUtf8(polish));  // Polish letters: typed as text
             Click(Form13->K_zapisz_i_nowe);
             QVERIFY2(Form13->E_Ang->text().isEmpty(), qPrintable(Form13->L_Opis->text()));
             ids_.push_back(WordBase.WordId[static_cast<size_t>(WordBase.WordCount)]);
           }
           stored = Form13->L_Opis->text();
           QTest::keyClick(Form13, Qt::Key_Escape);
         }},
        // Learning: all twelve drawn at once ("15") and practised.
        {[] { return Showing(Form1) && !Showing(Form13); }, [] { Form1->btn_cwiczeniaClick(); }},
        {[] { return Showing(Form11); },
         [&] {
           QVERIFY(Form11->Panel_P->isHidden());  // nothing to repeat yet
           Form11->CB_Gr_Tem->setCurrentIndex(0);
           Click(Form11->K_ustaw);
           Form11->CB_Ile_nauka->setCurrentIndex(1);  // 15
           Click(Form11->k_Zatwierdz);
           Click(Form11->K_Losuj);
           drawn = Form11->L_Tryb_nauki->text();
           Click(Form11->K_Nauka);
         }},
        {[] { return Showing(Form8); },
         [&] {
           readingListed = SelectExerciseType(kReading);
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); }, [&] { wrongId_ = AnswerLesson(true, &questions); }},
        {[] { return Showing(Form25); }, [] { QTest::keyClick(Form25, Qt::Key_Return); }},
        // Other types still have work; closing the window schedules the practice.
        {[] { return Showing(Form8) && !Showing(Form4) && !Showing(Form25); },
         [] { Click(Form8->B_Zamknij); }},
        {[] { return Showing(Form11) && !Showing(Form8); },
         [&] {
           afterLesson = Form11->L_Tryb_nauki->text();
           QTest::keyClick(Form11, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form11); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(openedCode, std::string("test"));
    QVERIFY(std::filesystem::exists(dir_ / "db/test/zavr_s.txt"));
    QCOMPARE(stored, QStringLiteral("Zapisano!"));
    QCOMPARE(int(ids_.size()), kWordCount);
    QCOMPARE(int(std::set<int>(ids_.begin(), ids_.end()).size()), kWordCount);
    const std::string entries = test::TempDir::Read(dir_ / "db/test/sbusr.txt");
    for (const auto& [foreign, polish] : kWords)
      QVERIFY2(entries.find(foreign) != std::string::npos, foreign);
    QVERIFY(entries.find(ToPolish(QString::fromUtf8("żółw"))) != std::string::npos);

    QCOMPARE(drawn, QString::fromUtf8("Wybrano do nauki: 12"));
    QVERIFY(readingListed);
    QCOMPARE(questions, kWordCount + 1);  // the word answered wrong comes again
    QCOMPARE(afterLesson, QString::fromUtf8("Trwa nauka 12 jednostek."));
    QVERIFY(wrongId_ != 0);

    // The twelve learned entries' records: learned yesterday, the wrong one
    // back tomorrow, the others in two days.
    const DayNumber yesterday = today_ - 1;
    learned_ = RecordsOnDisk(userDir_ + "test.p");
    QCOMPARE(int(learned_.size()), kWordCount);
    for (int id : ids_) {
      QVERIFY(learned_.count(id));
      const TRepetitionRecord& r = learned_.at(id);
      QCOMPARE(r.FirstDate, yesterday);
      QCOMPARE(r.LastDate, yesterday);
      QCOMPARE(r.RepeatCount, 1);
      QCOMPARE(r.Interval, id == wrongId_ ? 1 : 2);
      QCOMPARE(int(r.TypeStatus[kReading]), id == wrongId_ ? 1 : 2);
    }
    // The end of the run copied them, and the backup index dates the copy.
    QCOMPARE(test::TempDir::Read(userDir_ + "test.pk"), test::TempDir::Read(userDir_ + "test.p"));
    const std::string index = test::TempDir::Read(userDir_ + "test.pi");
    QVERIFY2(index.find("test.pk=" + DateToText(yesterday)) != std::string::npos, index.c_str());
  }

  void todayYesterdaysCopyIsRestored() {
    if (learned_.empty()) QSKIP("yesterday's run left no records");
    SetClock({});
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string mainFile = userDir_ + "test.p";
    const std::string copyFile = userDir_ + "test.pk";
    const std::string copyBytes = test::TempDir::Read(copyFile);
    QString due, dueAfterRestore, copyItem, restoreQuestion, restored;
    std::map<int, TRepetitionRecord> beforeRestore, afterRestore;
    std::string restoredBytes;
    int questions = 0;
    bool chosenCopy = false;
    Script script({
        {[] { return Showing(Form9); },
         [] {
           const int listed = Form9->CB_Baza->findText(QStringLiteral("Test base"));
           QVERIFY(listed >= 0);
           Form9->CB_Baza->setCurrentIndex(listed);
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->btn_cwiczeniaClick(); }},
        // The word answered wrong yesterday is due today.
        {[] { return Showing(Form11); },
         [&] {
           due = Form11->L_Ile->text();
           Click(Form11->B_OK);
         }},
        {[] { return Showing(Form8); },
         [] {
           QVERIFY(SelectExerciseType(kReading));
           QTest::keyClick(Form8, Qt::Key_Return);
         }},
        {[] { return Showing(Form4); }, [&] { AnswerLesson(false, &questions); }},
        {[] { return Showing(Form25); }, [] { QTest::keyClick(Form25, Qt::Key_Return); }},
        {[] { return Showing(Form8) && !Showing(Form4) && !Showing(Form25); },
         [] { Click(Form8->B_Zamknij); }},
        {[] { return Showing(Form11) && !Showing(Form8); }, [] { QTest::keyClick(Form11, Qt::Key_Escape); }},
        // Yesterday's copy restored from the settings window.
        {[] { return Showing(Form1) && !Showing(Form11); },
         [&] {
           beforeRestore = RecordsOnDisk(mainFile);
           Form1->btn_ustawieniaClick();
         }},
        {[] { return Showing(Form12); },
         [&] {
           Click(Form12->L_inne);
           const QString yesterday = QString::fromStdString(DateToText(today_ - 1));
           int row = -1;
           for (int i = 0; i < Form12->ListBox1->count(); ++i)
             if (Form12->ListBox1->item(i)->text().startsWith(yesterday)) row = i;
           QVERIFY2(row >= 0, qPrintable(Form12->ListBox1->count() ? Form12->ListBox1->item(0)->text() : "none"));
           copyItem = Form12->ListBox1->item(row)->text();
           ClickRow(Form12->ListBox1, row);
           chosenCopy = Form12->ChosenBackupFile == "test.pk" && Form12->K_import_kopia1->isVisible();
           Click(Form12->K_import_kopia1);
         }},
        {[] { return Showing(Form29); },
         [&] {
           restoreQuestion = PlainText(Form29->Label1);
           Click(Form29->B_OK);
         }},
        {[] { return Showing(Form20); },
         [&] {
           restored = PlainText(Form20->Label1);
           Form20->close();
         }},
        {[] { return Showing(Form12) && !Showing(Form20) && !Showing(Form29); },
         [&] {
           afterRestore = RecordsOnDisk(mainFile);
           restoredBytes = test::TempDir::Read(mainFile);
           QTest::keyClick(Form12, Qt::Key_Escape);
         }},
        // The learning screen counts from the restored records: the word is due again.
        {[] { return Showing(Form1) && !Showing(Form12); }, [] { Form1->btn_cwiczeniaClick(); }},
        {[] { return Showing(Form11); },
         [&] {
           dueAfterRestore = Form11->L_Ile->text();
           QTest::keyClick(Form11, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form11); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(due, QString::fromUtf8("Do powtórzenia: 1 jednostka."));
    QCOMPARE(questions, 1);

    // Before the restore: the twelve learned entries, the repeated one with today's date.
    QCOMPARE(int(beforeRestore.size()), kWordCount);
    for (int id : ids_) {
      QVERIFY(beforeRestore.count(id));
      const TRepetitionRecord& r = beforeRestore.at(id);
      if (id != wrongId_) {
        QVERIFY(r == learned_.at(id));
        continue;
      }
      QCOMPARE(r.LastDate, today_);
      QCOMPARE(r.RepeatCount, 2);
      QVERIFY(!(r == learned_.at(id)));
    }

    // After: the copy's records, byte for byte.
    QVERIFY(chosenCopy);
    QVERIFY2(copyItem.endsWith(QStringLiteral("(12)")), qPrintable(copyItem));
    QCOMPARE(restoreQuestion, QString::fromUtf8("Czy chcesz wczytać powtórki z kopii?"));
    QCOMPARE(restored, QString::fromUtf8("Wczytano informacje o 12 powtórkach."));
    QVERIFY(afterRestore == learned_);
    QCOMPARE(restoredBytes, copyBytes);
    QCOMPARE(dueAfterRestore, due);
    // The end of the run writes the restored records, not the ones they replaced.
    QCOMPARE(test::TempDir::Read(mainFile), copyBytes);
    QCOMPARE(test::TempDir::Read(copyFile), copyBytes);
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  NewBaseLearningRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_new_base_learning_run.moc"
