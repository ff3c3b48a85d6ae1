// Lernavo end to end on a copy of the demo program directory: a new user is
// created and logged in, the base opens, the main window shows, the user
// leaves through the exit question, and the next run finds what was saved.
// Also the main window closed by the window manager, its first activation
// with or without a window manager, the keys of the open base list, the base
// title too long for its box and the series' page.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/logic/open_base.h"
#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/startup.h"
#include "core/logic/user_list.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "apps/lernavo/lernavo_startup.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/material_chooser.h"
#include "lessons/ui/material_chooser_window.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/shell_open.h"
#include "tests/support/fake_browser.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;

namespace {

// Counts the showings of the message window and, when told, keeps the
// window system's activation from the main window, as on a display with no
// window manager, where a window shown is not activated.
class WindowEvents : public QObject {
 public:
  bool withholdActivation = false;
  int messages = 0;

  WindowEvents() { qApp->installEventFilter(this); }
  ~WindowEvents() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Form20 && event->type() == QEvent::Show) ++messages;
    const bool activation =
        event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
    return watched == Form1 && Form1 && withholdActivation && activation;
  }
};

}  // namespace

class LernavoRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

  // When the user's settings were last written; the epoch when they cannot be
  // looked at.
  std::filesystem::file_time_type SettingsWritten() const {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(dir_ / "1/eng_34.ustaw", ec);
    return ec ? std::filesystem::file_time_type{} : written;
  }

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
  }

  void firstRunCreatesAUserOpensTheBaseAndSaves() {
    EndOfRunSaving = BaseEndOfRunSteps();
    Script script({
        {[] { return Showing(Form9); },
         [] {
           QVERIFY(Form9->B_OK->isHidden());  // no users yet
           QCOMPARE(Form9->CB_Baza->count(), 3);  // the two demo bases and "Nowa baza"
           Click(Form9->TransparentButton1);
         }},
        {[] { return Showing(Form10); },
         [] {
           QTest::sendKeyEvent(QTest::Click, Form10->Edit1, Qt::Key_unknown,
                               QString::fromUtf8("Ł"), Qt::NoModifier);
           QTest::keyClicks(Form10->Edit1, "ucja");
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);  // added and logged in at once
         }},
        // The first activation tells about F1 once.
        {[] { return Showing(Form20); }, [] { Form20->close(); }},
        {[] { return Showing(Form1) && !Showing(Form20); },
         [] {
           QCOMPARE(Form1->windowTitle(),
                    QString::fromUtf8("Angielski – słownictwo podstawowe - Zavrotel 5.0"));
           // A new user's table lists the base's own exercises.
           QVERIFY(!Form1->K_cwiczenia->isHidden());
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(test::TempDir::Read(dir_ / "usr.t"), std::string("1=\xA3ucja\r\n"));
    QVERIFY(std::filesystem::exists(dir_ / "1/eng_34.ustaw"));
    QVERIFY(std::filesystem::exists(dir_ / "1/eng_34"));      // the empty exercise-info table
    QVERIFY(!std::filesystem::exists(dir_ / "1/eng_34.pk"));  // no repetitions: no copies
    QVERIFY(!std::filesystem::exists(dir_ / "1/eng_34.cwinfok"));
  }

  // The second run finds the user and the settings; with repetition records the
  // end of the run also writes their rotating copy and the exercise-info copy.
  void secondRunReadsItBackAndCopiesTheRecords() {
    EndOfRunSaving = BaseEndOfRunSteps();
    Script script({
        {[] { return Showing(Form9); },
         [] {
           QCOMPARE(Form9->ComboBox1->count(), 1);
           QVERIFY(!Form9->B_OK->isHidden());
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        {[] { return Showing(Form1); },
         [] {
           QVERIFY(!Showing(Form20));  // the F1 notice was given last time
           QVERIFY(UserSettings.HelpNoticeShown);
           QCOMPARE(UserSettings.StartCounter, 2);
           // A practice leaves a record behind.
           RepetitionRecords.Repetitions[1].Id = WordBase.WordId[1];
           RepetitionRecords.Repetitions[1].RepeatCount = 1;
           QVERIFY(SaveRepetitions());
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(std::filesystem::exists(dir_ / "1/eng_34.p"));
    QVERIFY(std::filesystem::exists(dir_ / "1/eng_34.pk"));
    QVERIFY(std::filesystem::exists(dir_ / "1/eng_34.cwinfok"));
    QCOMPARE(test::TempDir::Size(dir_ / "1/eng_34.pk"), 64);
  }

  // Ending in the start-up dialog writes nothing.
  void endingInTheStartUpDialogWritesNothing() {
    const auto before = SettingsWritten();
    EndOfRunSaving = BaseEndOfRunSteps();
    Script script({{[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Escape); }}});
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(SettingsWritten(), before);
  }

  // The main window closed by the window manager (Alt+F4) asks the exit
  // question as its close button does: answered no, the program goes on and
  // nothing is saved; answered yes, it ends after the end-of-run saving.
  void leavingThroughTheWindowManagerAsksFirst() {
    const auto before = SettingsWritten();
    EndOfRunSaving = BaseEndOfRunSteps();
    int asked = 0;
    bool keptOnNo = false, savedOnNo = true, closedOnYes = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      if (!Showing(Form24)) return;
      ++asked;
      Click(asked == 1 ? Form24->B_Zamknij : Form24->B_OK);
    });
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           answer.start(20);
           keptOnNo = !test::CloseAsTheWindowManagerDoes(Form1) && Form1->isVisible();
           savedOnNo = SettingsWritten() != before;
           closedOnYes = test::CloseAsTheWindowManagerDoes(Form1);  // the run ends
           answer.stop();
         }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(asked, 2);
    QVERIFY(keptOnNo);
    QVERIFY(!savedOnNo);
    QVERIFY(closedOnYes);
    QVERIFY(SettingsWritten() != before);
  }

  // Learning needs 10 entries that are not sentences; the user's exercises
  // need 10 entries of any kind.
  void theLearningGate() {
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); },
         [] {
           const int words = WordBase.WordSectionCount;
           for (int slot = 1; slot <= WordBase.WordCount; ++slot)
             WordBase.WordKind[slot] = slot <= 9 ? 1 : 2;  // 9 words, the rest sentences
           const QString tooFew = QString::fromUtf8(
               "Uruchomienie nauki nie jest możliwe (wprowadzono mniej niż 10 jednostek)!");
           QString shown;
           QTimer::singleShot(50, [&] {
             shown = Form20->Label1->text();
             Form20->close();
           });
           Form1->btn_cwiczeniaClick();
           QCOMPARE(shown, tooFew);
           Form1->K_cwiczeniaClick();  // 504 entries: the chooser opens
           QVERIFY(WyborZdanForm->isVisible());
           QCOMPARE(ListMode, kChooserExercisesMode);
           WyborZdanForm->close();
           QVERIFY(words > 10);
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
  }

  void firstActivationComesWithTheShowing_data();
  void firstActivationComesWithTheShowing();

  // While the list of bases is open, Esc and Enter are the list's: Esc closes
  // it, Up or Down and Enter choose an entry; neither ends the program nor
  // logs in. Closed again, the list leaves the keys to the dialog.
  void keysOfTheOpenBaseList() {
    bool stillThere = false, nothingOpened = false;
    int chosen = -1;
    // Should the main window come up all the same, it is closed to end the run.
    QTimer guard;
    connect(&guard, &QTimer::timeout, [] {
      if (Showing(Form24))
        Click(Form24->B_OK);
      else if (Showing(Form1))
        Form1->close();
    });
    guard.start(50);
    Script script({
        {[] { return Showing(Form9); },
         [&] {
           TElidedComboBox* list = Form9->CB_Baza;
           QCOMPARE(list->currentIndex(), 0);
           list->showPopup();
           QTRY_VERIFY(list->view()->isVisible());
           QTest::keyClick(list->view(), Qt::Key_Escape);
           QTRY_VERIFY(!list->view()->isVisible());
           QVERIFY2(Form9->isVisible(), "Esc in the open list ended the program");
           list->showPopup();
           QTRY_VERIFY(list->view()->isVisible());
           QTest::keyClick(list->view(), Qt::Key_Down);
           QTest::keyClick(list->view(), Qt::Key_Down);
           QTest::keyClick(list->view(), Qt::Key_Return);
           QTRY_VERIFY(!list->view()->isVisible());
           chosen = list->currentIndex();
           stillThere = Form9->isVisible();
           nothingOpened = !Showing(Form20) && Paths.BaseCode.empty();
           QTest::keyClick(Form9, Qt::Key_Escape);
         }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(stillThere);
    QVERIFY(nothingOpened);
    QCOMPARE(chosen, 2);  // "Nowa baza", not confirmed
  }

  // The demo base's title is longer than the box: shown with "…", whole as
  // the tool tip and in the open list.
  void longBaseTitleEndsInAnEllipsis() {
    QString shown, tip;
    int textWidth = 0, listWidth = 0;
    Script script({
        {[] { return Showing(Form9); },
         [&] {
           TElidedComboBox* list = Form9->CB_Baza;
           shown = list->ShownText();
           tip = list->toolTip();
           textWidth = list->fontMetrics().horizontalAdvance(list->itemText(0));
           listWidth = list->ListWidth();
           QTest::keyClick(Form9, Qt::Key_Escape);
         }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    const QString title = QString::fromUtf8("Angielski – słownictwo podstawowe");
    QVERIFY2(shown.endsWith(QChar(0x2026)) && title.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(tip, title);
    QVERIFY(listWidth > textWidth);
  }

  // "Seria Zavrotel" opens the series' page in the desktop's browser; when no
  // browser can be started, the message window says so.
  void seriesPageOrWhyNot() {
    test::FakeBrowser browser;
    browser.opens = false;
    QString told;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           QTimer::singleShot(50, [&] {
             told = Showing(Form20) ? Form20->Label1->text() : QString();
             if (Form20->isVisible()) Form20->close();
           });
           Click(Form1->btn_serwisy);
           browser.opens = true;
           Click(Form1->btn_serwisy);
           QVERIFY(!Showing(Form20));
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY2(told.contains(QString::fromUtf8("Nie udało się otworzyć strony")), qPrintable(told));
    QCOMPARE(browser.asked.size(), 2);
    QVERIFY(browser.asked[0].isLocalFile());
    QVERIFY(browser.asked[0].toLocalFile().endsWith("htm_s/seria.html"));
    QVERIFY(QFile::exists(browser.asked[0].toLocalFile()));
  }

  // Dikteron or Prezentacje add a user while the start-up dialog is open: the
  // dialog lists them once the new-user dialog closes, even when that was
  // cancelled, and a user made here then gets a number of their own, passing
  // over a directory that holds a user's files although the list lost them.
  void usersMadeElsewhereWhileTheDialogIsOpen() {
    const std::string before = test::TempDir::Read(dir_ / "usr.t");
    QCOMPARE(before, std::string("1=\xA3ucja\r\n2=Ola\r\n3=Ewa\r\n"));
    QStringList afterCancel;
    bool loggedInAfterCancel = true;
    std::string user, userDir;
    Script script({
        {[] { return Showing(Form9); },
         [&] {
           QCOMPARE(Form9->ComboBox1->count(), 3);
           dir_.Write("usr.t", before + "4=Piotr\r\n");
           dir_.Write("4/eng_34.p", "records of Piotr");
           dir_.Write("5/eng_34.p", "records of a user the list lost");
           Click(Form9->TransparentButton1);
         }},
        {[] { return Showing(Form10); }, [] { QTest::keyClick(Form10->Edit1, Qt::Key_Escape); }},
        {[] { return Showing(Form9) && !Showing(Form10); },
         [&] {
           for (int i = 0; i < Form9->ComboBox1->count(); ++i) afterCancel << Form9->ComboBox1->item(i)->text();
           loggedInAfterCancel = !Paths.BaseCode.empty();
           Click(Form9->TransparentButton1);
         }},
        {[] { return Showing(Form10); },
         [] {
           QTest::keyClicks(Form10->Edit1, "Jan");
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);
         }},
        {[] { return Showing(Form20) && Showing(Form1); },
         [&] {
           user = Paths.UserName;
           userDir = Paths.UserDir;
           Form20->close();
         }},
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(afterCancel, (QStringList{QString::fromUtf8("Łucja"), "Ola", "Ewa", "Piotr"}));
    QVERIFY(!loggedInAfterCancel);
    QCOMPARE(user, std::string("Jan"));
    QCOMPARE(userDir, UserDirectoryOf(6));
    QCOMPARE(test::TempDir::Read(dir_ / "usr.t"), before + "4=Piotr\r\n6=Jan\r\n");
    QCOMPARE(test::TempDir::Read(dir_ / "4/eng_34.p"), std::string("records of Piotr"));
    QCOMPARE(test::TempDir::Read(dir_ / "5/eng_34.p"), std::string("records of a user the list lost"));
  }
};

// The main window's first activation comes with its showing, whether the
// window system activates it or not: a new user gets the F1 notice once and
// no "Moje ćwiczenia" before any click.
void LernavoRunTest::firstActivationComesWithTheShowing_data() {
  QTest::addColumn<bool>("withholdActivation");
  QTest::addColumn<QString>("user");
  QTest::newRow("activated by the window system") << false << "Ola";
  QTest::newRow("never activated (no window manager)") << true << "Ewa";
}

void LernavoRunTest::firstActivationComesWithTheShowing() {
  QFETCH(bool, withholdActivation);
  QFETCH(QString, user);
  WindowEvents events;
  events.withholdActivation = withholdActivation;
  bool buttonHidden = false;
  Script script({
      {[] { return Showing(Form9); }, [] { Click(Form9->TransparentButton1); }},
      {[] { return Showing(Form10); },
       [user] {
         QTest::keyClicks(Form10->Edit1, user);
         QTest::keyClick(Form10->Edit1, Qt::Key_Return);
       }},
      {[] { return Showing(Form20) && Showing(Form1); },
       [&] {
         buttonHidden = Form1->K_cwiczenia->isHidden();
         Form20->close();
       }},
      // Time for a late activation by the window system: no second notice.
      {[] { return Showing(Form1) && !Showing(Form20); }, [] { QTest::qWait(300); }},
      {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->B_ZamknijClick(); }},
      {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
  });
  QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
  QVERIFY(script.Finished());
  QVERIFY(!buttonHidden);  // the base's own exercises are listed
  QCOMPARE(events.messages, 1);
  QVERIFY(UserSettings.HelpNoticeShown);
}

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  LernavoRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_lernavo_run.moc"
