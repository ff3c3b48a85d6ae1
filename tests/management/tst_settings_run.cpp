// The settings window end to end on a copy of the demo program directory.
// Run 1, yesterday: a new user with repetition records written by the
// program's own writer; the end of the run leaves the rotating copy ".pk"
// beside them, listed in the backup index. Run 2, today: the records are
// changed; in the settings window a wrong interval is refused, a right one
// and a new factor are saved; a repetition mode changed and left with Esc is
// kept; yesterday's copy is restored, so the records on disk are the copy's;
// clearing answered "no" keeps them, answered "yes" clears them all.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <map>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "management/ui/settings_window.h"
#include "platform/dates.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "tests/support/demo_copy.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::ClickRow;
using zv::test::PlainText;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::Showing;

namespace {

std::vector<std::string> SettingsLines(const std::string& file) {
  return SplitLines(test::TempDir::Read(file));
}

}  // namespace

class SettingsRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::string userDir_;
  std::string base_;
  DayNumber today_ = 0;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    today_ = std::floor(SystemNow());
  }
  void cleanupTestCase() { SetClock({}); }

  // Run 1, yesterday: records written as the program writes them, and the
  // copy the end of the run makes.
  void yesterdaysRunLeavesACopy() {
    SetClock([this] { return today_ - 1 + 0.5; });
    EndOfRunSaving = BaseEndOfRunSteps();
    Script script(AfterNewUser("Ewa", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [this] {
           userDir_ = ResolvePath(Paths.UserDir);
           base_ = Paths.BaseCode;
           for (int slot = 1; slot <= 5; ++slot) {
             TRepetitionRecord& r = RepetitionRecords.Repetitions[static_cast<size_t>(slot)];
             r.Id = WordBase.WordId[static_cast<size_t>(slot)];
             r.FirstDate = r.LastDate = today_ - 1;
             r.RepeatCount = 1;
             r.Interval = slot;
             r.Factor = 1.2;
             r.TypeStatus[1] = 1;
           }
           RepetitionRecords.MarkedExerciseTypes[2][4] = 1;
           QVERIFY(SaveRepetitions());
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(base_, std::string("eng_34"));
    const auto copy = RecordsOnDisk(userDir_ + base_ + ".pk");
    QCOMPARE(copy.size(), size_t{5});
    QVERIFY(copy.count(WordBase.WordId[2]));
    QCOMPARE(int{copy.at(WordBase.WordId[2]).TypeStatus[4]}, 100);  // the mark, as the files keep it
    const std::string index = test::TempDir::Read(userDir_ + base_ + ".pi");
    QVERIFY2(index.find(base_ + ".pk=" + DateToText(today_ - 1)) != std::string::npos, index.c_str());
  }

  // Run 2, today.
  void settingsRestoreAndClear() {
    if (userDir_.empty()) QSKIP("the first run did not finish");
    SetClock({});
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string mainFile = userDir_ + base_ + ".p";
    const std::string copyFile = userDir_ + base_ + ".pk";
    const std::string settingsFile = userDir_ + base_ + ".ustaw";
    QString refusal, restoreQuestion, restored, clearQuestion;
    std::map<int, TRepetitionRecord> afterRestore, afterNo;
    size_t afterYes = 99;
    int modeAfterEsc = -1;
    bool chosenCopy = false, panel3Kept = false;
    std::vector<std::string> savedLines;

    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        // The records change: two gone, one new.
        {[] { return Showing(Form1) && !Showing(Form20); },
         [] {
           RepetitionRecords.Repetitions[1].Id = 0;
           RepetitionRecords.Repetitions[3].Id = 0;
           TRepetitionRecord& r = RepetitionRecords.Repetitions[8];
           r.Id = WordBase.WordId[8];
           r.Interval = 30;
           QVERIFY(SaveRepetitions());
           Form1->btn_ustawieniaClick();
         }},
        // A wrong interval is refused; the window stays.
        {[] { return Showing(Form12); },
         [] {
           QVERIFY(Form12->Panel1->isVisible());
           Click(Form12->L_inne);
           QVERIFY(Form12->Panel3->isVisible());
           Form12->E_P_Powt_inter_umiesz->setText("201");
           Click(Form12->B_Ok);
         }},
        {[] { return Showing(Form20); },
         [&] {
           refusal = PlainText(Form20->Label1);
           Form20->close();
         }},
        // Right values are saved: the known interval and the factor.
        {[] { return Showing(Form12) && !Showing(Form20); },
         [] {
           Form12->E_P_Powt_inter_umiesz->setText("12");
           Form12->E_P_Powt_juz_Umiem->setText("150");
           Click(Form12->l_powt);
           Form12->CB_Czestosc_powtorek->setCurrentIndex(19);
           QTest::keyClick(Form12, Qt::Key_Return);
         }},
        {[] { return Showing(Form1) && !Showing(Form12); },
         [&] {
           savedLines = SettingsLines(settingsFile);
           Form1->btn_ustawieniaClick();
         }},
        // A repetition mode changed and left with Esc is kept.
        {[] { return Showing(Form12); },
         [&] {
           panel3Kept = Form12->Panel2->isVisible();  // the tab chosen last
           ClickRow(Form12->CB_Typ, 0);
           QVERIFY(Form12->CB_Cw->isVisible());
           Form12->CB_Cw->setCurrentIndex(3);
           emit Form12->CB_Cw->activated(3);
           QCOMPARE(Form12->CB_Typ->item(0)->text().endsWith(QStringLiteral(" - oznaczone")), true);
           QTest::keyClick(Form12, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form12); },
         [&] {
           modeAfterEsc = UserSettings.RepetitionExerciseMode[1];
           Form1->btn_ustawieniaClick();
         }},
        // Yesterday's copy restored.
        {[] { return Showing(Form12); },
         [&] {
           Click(Form12->L_inne);
           const QString yesterday = QString::fromStdString(DateToText(std::floor(Now()) - 1));
           int row = -1;
           for (int i = 0; i < Form12->ListBox1->count(); ++i)
             if (Form12->ListBox1->item(i)->text().startsWith(yesterday)) row = i;
           QVERIFY2(row >= 0, qPrintable(Form12->ListBox1->count() ? Form12->ListBox1->item(0)->text() : "none"));
           ClickRow(Form12->ListBox1, row);
           chosenCopy = Form12->ChosenBackupFile == base_ + ".pk" && Form12->K_import_kopia1->isVisible();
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
        // Clearing: "no" keeps the records, "yes" clears them.
        {[] { return Showing(Form12) && !Showing(Form20) && !Showing(Form29); },
         [&] {
           afterRestore = RecordsOnDisk(mainFile);
           Click(Form12->l_powt);
           Click(Form12->K_Kasuj_pow);
         }},
        {[] { return Showing(Form29); },
         [&] {
           clearQuestion = PlainText(Form29->Label1);
           Click(Form29->B_Zamknij);
         }},
        {[] { return Showing(Form12) && !Showing(Form29); },
         [&] {
           afterNo = RecordsOnDisk(mainFile);
           Click(Form12->K_Kasuj_pow);
         }},
        {[] { return Showing(Form29); }, [] { Click(Form29->B_OK); }},
        {[] { return Showing(Form12) && !Showing(Form29); },
         [&] {
           afterYes = test::TempDir::Read(mainFile).size();
           QTest::keyClick(Form12, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form12); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(refusal, QString::fromUtf8("W pole \"słówko umiesz gdy interwał...\" należy wpisać wartość od 4 do 200."));
    QCOMPARE(savedLines.size(), size_t{149});
    QCOMPARE(savedLines[53], std::string("12"));    // line 54
    QCOMPARE(savedLines[57], std::string("150"));   // line 58
    QCOMPARE(savedLines[44], std::string("2.90"));  // line 45
    QVERIFY(panel3Kept);
    QCOMPARE(modeAfterEsc, 3);
    QCOMPARE(SettingsLines(settingsFile)[1], std::string("3"));  // saved at the end of the run

    QVERIFY(chosenCopy);
    QCOMPARE(restoreQuestion, QString::fromUtf8("Czy chcesz wczytać powtórki z kopii?"));
    QCOMPARE(restored, QString::fromUtf8("Wczytano informacje o 5 powtórkach."));
    const auto copy = RecordsOnDisk(copyFile);
    QCOMPARE(copy.size(), size_t{5});
    QVERIFY(afterRestore == copy);  // the records on disk are the copy's
    QCOMPARE(clearQuestion, QString::fromUtf8("Skasować WSZYSTKIE powtórki?"));
    QVERIFY(afterNo == copy);
    QCOMPARE(afterYes, size_t{0});
    QVERIFY(RecordsOnDisk(mainFile).empty());
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  SettingsRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_run.moc"
