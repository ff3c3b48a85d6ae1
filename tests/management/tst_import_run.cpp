// The import from the earlier edition end to end on a copy of the demo
// program directory: a new user opens the settings window and the import,
// cancels the directory chooser once, then points it at a small earlier
// edition (two users, one with a repetition file, and own entries), answers
// the question "no" (nothing is imported), then "yes", and finds
// the own entries in the base's user entry file, the repetition records of
// the entries the base has on disk, and the Id the base lacks in the
// missing-Ids file.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <filesystem>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "management/ui/import_window.h"
#include "management/ui/settings_window.h"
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

QFileDialog* OpenChooser() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

}  // namespace

class ImportRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::string old_;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    // The earlier edition, copied beside the program directory.
    old_ = dir_ / "zavrotel40";
    std::filesystem::copy(ZV_TEST_DATA "/h12_old", old_, std::filesystem::copy_options::recursive);
  }

  void importFromTheEarlierEdition() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QStringList users;
    QString question, report;
    bool importHiddenAtFirst = false, importShownForAUser = false, cancelKeptTheWindow = false, nothingOnNo = false;
    std::string userDir, base;
    Script script(AfterNewUser("Ala", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           userDir = ResolvePath(Paths.UserDir);
           base = Paths.BaseCode;
           Form1->btn_ustawieniaClick();
         }},
        {[] { return Showing(Form12); },
         [] {
           Click(Form12->l_powt);
           Click(Form12->K_import);
         }},
        {[] { return Showing(Form3); },
         [&] {
           importHiddenAtFirst = !Form3->k_importuj->isVisible() && !Form3->ListBox1->isVisible() &&
                                 Form3->K_Pokaz->isVisible();
           Click(Form3->K_Pokaz);
         }},
        // Cancelling the directory chooser leaves the window as it was.
        {[] { return OpenChooser() != nullptr; }, [] { OpenChooser()->reject(); }},
        {[] { return Showing(Form3) && OpenChooser() == nullptr; },
         [&] {
           cancelKeptTheWindow = Form3->K_Pokaz->isVisible() && !Form3->ListBox1->isVisible();
           Click(Form3->K_Pokaz);
         }},
        // The directory chooser, pointed at the earlier edition.
        {[] { return OpenChooser() != nullptr; },
         [this] {
           QFileDialog* chooser = OpenChooser();
           chooser->setDirectory(QString::fromStdString(old_));
           static_cast<QDialog*>(chooser)->accept();  // as its Choose button does
         }},
        {[] { return Showing(Form3) && Form3->ListBox1->isVisible(); },
         [&] {
           for (int i = 0; i < Form3->ListBox1->count(); ++i) users << Form3->ListBox1->item(i)->text();
           ClickRow(Form3->ListBox1, 0);
           importShownForAUser = Form3->k_importuj->isVisible() && Form3->Ch_slowka_tez->isChecked();
           Click(Form3->k_importuj);
         }},
        // The question comes first: "no" imports nothing.
        {[] { return Showing(Form29); }, [] { Click(Form29->B_Zamknij); }},
        {[] { return Showing(Form3) && !Showing(Form29); },
         [&] {
           nothingOnNo = !test::TempDir::Exists(userDir + base + ".p") &&
                         !test::TempDir::Exists(dir_ / ("db/" + base + "/sbusr.txt")) &&
                         WordBase.Ids.IndexOfId(40001) < 0;
           Click(Form3->k_importuj);
         }},
        {[] { return Showing(Form29); },
         [&] {
           question = PlainText(Form29->Label1);
           Click(Form29->B_OK);
         }},
        {[] { return Showing(Form20); },
         [&] {
           report = PlainText(Form20->Label1);
           Form20->close();
         }},
        {[] { return Showing(Form12) && !Showing(Form3) && !Showing(Form20); },
         [] { QTest::keyClick(Form12, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form12); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY(importHiddenAtFirst);
    QCOMPARE(users, QStringList({QStringLiteral("Stary Jan"), QString::fromUtf8("Ola Żak")}));
    QVERIFY(cancelKeptTheWindow);
    QVERIFY(importShownForAUser);
    QVERIFY(nothingOnNo);
    QVERIFY2(question.contains(QStringLiteral("Czy chcesz kontynuować?")), qPrintable(question));
    QVERIFY2(report.startsWith(QString::fromUtf8("Zaimportowano powtórki: 3 jednostek. Indeksy (kody) "
                                                 "nieodnalezionych jednostek (1) znajdują się w pliku")),
             qPrintable(report));

    // The own entries are in the base's user entry file.
    const std::string entries = test::TempDir::Read(dir_ / ("db/" + base + "/sbusr.txt"));
    QVERIFY2(entries.find("quokka") != std::string::npos && entries.find("wombat") != std::string::npos,
             entries.c_str());
    // The records of the entries the base has, written at once.
    const auto records = RecordsOnDisk(userDir + base + ".p");
    QCOMPARE(records.size(), size_t{4});
    for (int id : {1, 3, 40001}) QVERIFY2(records.count(id), qPrintable(QString::number(id)));
    QCOMPARE(records.at(1).Interval, 5);
    QCOMPARE(int{records.at(1).TypeStatus[1]}, 102);  // marked, as the files keep it
    QCOMPARE(int{records.at(3).Known}, 1);
    QCOMPARE(records.at(40001).Interval, 3);
    QVERIFY(records.find(99999) == records.end());
    const std::string missing =
        test::TempDir::Read(userDir + "import_powtorek_40_kody_brakujacych_" + base + ".txt");
    QCOMPARE(missing, std::string("Kody jednostek nie odnalezionych w bazie (podczas importu powt\xF3rek)\r\n"
                                  " - 99999\r\n"));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  ImportRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_import_run.moc"
