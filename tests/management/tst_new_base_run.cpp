// A new base made from the start-up dialog, end to end on a copy of the demo
// program directory: closing the base parameters window leaves the dialog
// open, bad codes are refused with their messages, a good one makes the base
// directory and its parameter file and the base opens; the next run lists the
// base, and its parameters are edited without asking for the code again.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/base_parameters.h"
#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/main_window.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "management/ui/base_parameters_window.h"
#include "platform/qt/application_setup.h"
#include "tests/support/demo_copy.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Click;
using zv::test::ConfirmBaseCode;
using zv::test::PlainText;
using zv::test::Script;
using zv::test::Showing;

// Drives the whole program three times with scripted user steps and then compares what the windows
// showed and what was written to disk. Each test builds a Script of pairs, a condition to wait for
// and an action to take, and RunLernavo then runs the program until the last window is closed. The
// actions store what they see in local variables, which are checked after the run. The tests share
// the directory dir_, and Qt Test runs them in the order they are declared, so the second one
// finds the base made by the first. The third needs only a base from the demo copy.
class NewBaseRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    dir_.Write("usr.t", "1=Jan\r\n");
  }

  void aNewBaseIsMadeAndOpened() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int bases = 0;
    // Each flag starts at the value that fails its check, so a step that did not run cannot pass
    // for a good result.
    bool codeAsked = false, recordingsHidden = false, dialogStayed = false;
    QStringList messages;
    std::string openedCode, openedTitle;
    QString caption;
    // Shared by the four refusal steps; the texts are added in the order the codes are tried,
    // which the comparison after the run relies on.
    const auto readMessage = [&] {
      // The message window keeps a one-letter word with the next one.
      messages << PlainText(Form20->Label1);
      Form20->close();
    };
    // The parameters window stays open behind a refusal message, so its showing alone is not
    // enough: the next code would be entered while the message is still up.
    const auto newBaseWindow = [] { return Showing(Form32) && !Showing(Form20); };
    Script script({
        {[] { return Showing(Form9); },
         [&] {
           bases = Form9->CB_Baza->count();
           Form9->CB_Baza->setCurrentIndex(bases - 1);  // "Nowa baza"
           Click(Form9->B_OK);
         }},
        // Closed without confirming: the dialog stays, no base is open.
        {newBaseWindow,
         [&] {
           codeAsked = Form32->E_Id_czesci->isEnabled();
           // isHidden tells whether the widget itself was hidden, whatever the state of its
           // parents.
           recordingsHidden = Form32->E_Cd->isHidden() && Form32->CB_Dodawaj_CD_Drv->isHidden();
           Click(Form32->B_Zamknij);
         }},
        {[] { return Showing(Form9) && !Showing(Form32); },
         [&] {
           dialogStayed = Paths.BaseCode.empty();
           Click(Form9->B_OK);
         }},
        {newBaseWindow,
         [] {
           // Typed only once, before the first refused code. The title checked at the end
           // therefore also shows that four refusals leave the name in place.
           QTest::keyClicks(Form32->E_Nazwa, "Test base");
           ConfirmBaseCode("ab");
         }},
        {[] { return Showing(Form20); }, readMessage},
        {newBaseWindow, [] { ConfirmBaseCode("ENG_34"); }},  // the demo base, in other letters
        {[] { return Showing(Form20); }, readMessage},
        {newBaseWindow, [] { ConfirmBaseCode("my base"); }},
        {[] { return Showing(Form20); }, readMessage},
        {newBaseWindow, [] { ConfirmBaseCode("te_st"); }},
        {[] { return Showing(Form20); }, readMessage},
        {newBaseWindow,
         [] {
           Form32->CB_Jezyk->setCurrentIndex(1);  // Niemiecki
           QTest::keyClicks(Form32->E_Autor, "Jan");
           ConfirmBaseCode("test");
         }},
        {[] { return Showing(Form20); }, [] { Form20->close(); }},  // the F1 notice
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           openedCode = Paths.BaseCode;
           openedTitle = BaseParams.BaseTitle;
           caption = Form1->windowTitle();
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    // The count includes the last entry, "Nowa baza", so two others stand before it and index 2
    // was chosen.
    QCOMPARE(bases, 3);
    QVERIFY(codeAsked);
    QVERIFY(recordingsHidden);
    QVERIFY(dialogStayed);
    // One message for each refused code, in order: "ab" has 2 characters, "ENG_34" matches eng_34,
    // "my base" has a space, "te_st" an underscore. "ENG_34" has an underscore too, yet must get
    // the message about an existing base, so that check has to come before the one for letters and
    // digits.
    QCOMPARE(messages, QStringList({QString::fromUtf8("Proszę wprowadzić poprawny kod bazy (od 3 do 15 znaków)."),
                                    QString::fromUtf8("Baza o podanym kodzie już istnieje."),
                                    QString::fromUtf8("Kod bazy nie może zawierać spacji."),
                                    QString::fromUtf8("Kod bazy może składa się tylko z liter i cyfr.")}));
    QCOMPARE(openedCode, std::string("test"));
    QCOMPARE(openedTitle, std::string("Test base"));
    QVERIFY2(caption.startsWith(QStringLiteral("Test base")), qPrintable(caption));
    // Only the good code made a directory.
    QVERIFY(!std::filesystem::exists(dir_ / "db/ab"));
    QVERIFY(!std::filesystem::exists(dir_ / "db/te_st"));
    QCOMPARE(test::TempDir::Read(dir_ / "db/test/zavr_s.txt"),
             std::string("Test base\r\n2\r\n0\r\n\r\n0\r\n1\r\n\r\ntest\r\n\r\nJan\r\n\r\n1\r\n0\r\n1\r\n99000\r\n0\r\n0\r\n0\r\n"));
  }

  void theNextRunListsTheBaseAndEditsItsParameters() {
    if (!std::filesystem::exists(dir_ / "db/test/zavr_s.txt")) QSKIP("the first run made no base");
    EndOfRunSaving = BaseEndOfRunSteps();
    // findText gives -1 for a missing entry, so a base that is not listed fails the check after
    // the run.
    int listed = -1;
    bool codeFixed = false, nameEditable = false;
    QString shownCode;
    Script script({
        {[] { return Showing(Form9); },
         [&] {
           listed = Form9->CB_Baza->findText(QStringLiteral("Test base"));
           Form9->CB_Baza->setCurrentIndex(listed);
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        // The settings window opens the parameters of the open base this way.
        {[] { return Showing(Form1); },
         [] { Form32->ShowModal(); }},
        {[] { return Showing(Form32); },
         [&] {
           // The code names the directory under db, so it is fixed once the base exists.
           codeFixed = !Form32->E_Id_czesci->isEnabled();
           shownCode = Form32->E_Id_czesci->text();
           nameEditable = Form32->E_Nazwa->isEnabled();
           // setText replaces the old author; typed keys would be added to "Jan".
           Form32->E_Autor->setText(QString::fromUtf8("Józef"));
           Click(Form32->B_OK);
         }},
        {[] { return Showing(Form1) && !Showing(Form32); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(listed >= 0);
    QVERIFY(codeFixed);
    QCOMPARE(shownCode, QStringLiteral("test"));
    QVERIFY(nameEditable);  // a base of the user's own
    QCOMPARE(test::TempDir::Read(dir_ / "db/test/zavr_s.txt"),
             std::string("Test base\r\n2\r\n0\r\n\r\n0\r\n1\r\n\r\ntest\r\n \r\nJ\xF3zef\r\n\r\n1\r\n0\r\n1\r\n99000\r\n0\r\n0\r\n0\r\n"));
    QVERIFY(!std::filesystem::exists(dir_ / "db/TEST"));
  }

  // A base that came with the installation keeps its name, author, languages
  // and character set; its recordings directory can be changed. Its title,
  // longer than the 30 characters one may type, is written back whole.
  void anInstalledBaseChangesOnlyItsRecordingsSettings() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string file = dir_ / "db/eng_34/zavr_s.txt";
    // Read before the run, so that everything but the one line replaced below must come back
    // unchanged.
    std::string expected = test::TempDir::Read(file);
    const size_t line9 = expected.find("nagrania\\ang \r\n");
    // Needed before the replacement, as std::string::replace throws when given npos as the
    // position.
    QVERIFY(line9 != std::string::npos);
    // 15 is the length of the old line with its end: 8 for "nagrania", 1 for the backslash, 3 for
    // "ang", 1 for the trailing space and 2 for CRLF.
    expected.replace(line9, 15, "nagrania\\inne\r\n");
    bool fixed = false, recordingsShown = false;
    QString shownDir;
    Script script({
        {[] { return Showing(Form9); },
         [] {
           // The position of a code in this list serves as the index in the combo box, so the two
           // must keep the same order.
           const auto& codes = Form9->Bases.BaseListCodes;
           Form9->CB_Baza->setCurrentIndex(
               static_cast<int>(std::find(codes.begin(), codes.end(), "eng_34") - codes.begin()));
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        {[] { return Showing(Form20); }, [] { Form20->close(); }},  // the F1 notice
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form32->ShowModal(); }},
        {[] { return Showing(Form32); },
         [&] {
           fixed = !Form32->E_Id_czesci->isEnabled() && !Form32->E_Nazwa->isEnabled() &&
                   !Form32->E_Autor->isEnabled() && !Form32->CB_Jezyk->isEnabled() &&
                   !Form32->CB_Charset->isEnabled();
           recordingsShown = Form32->E_Cd->isVisible() && Form32->E_Cd->isEnabled() &&
                             Form32->CB_Dodawaj_CD_Drv->isVisible();
           shownDir = Form32->E_Cd->text();
           Form32->E_Cd->setText(QStringLiteral("nagrania\\inne"));
           Click(Form32->B_OK);
         }},
        {[] { return Showing(Form1) && !Showing(Form32); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(fixed);
    QVERIFY(recordingsShown);
    // The trailing space in the file belongs to the value and is shown with it.
    QCOMPARE(shownDir, QStringLiteral("nagrania\\ang "));
    QCOMPARE(test::TempDir::Read(file), expected);
  }
};

int main(int argc, char** argv) {
  // Comes before QApplication is constructed, because Qt reads its environment variables at that
  // point.
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  NewBaseRunTest test;
  // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_new_base_run.moc"
