// Lernavo's start and end: the order of the windows, the screen test, the
// start-up dialog's way out, the exit confirmation and the end-of-run saving,
// and the single running copy of the real program.
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <signal.h>

#include <cstdlib>

#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/ui/backdrop.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/holder_window.h"
#include "apps/lernavo/lernavo_startup.h"
#include "core/ui/main_window.h"
#include "core/ui/message_box.h"
#include "core/ui/polish_text.h"
#include "core/ui/progress_window.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "platform/qt/application_setup.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"

using namespace zv;
using zv::test::Click;

namespace {

// Runs f once the event loop of the window about to be shown is running.
void Later(std::function<void()> f, int ms = 50) { QTimer::singleShot(ms, std::move(f)); }

}  // namespace

class LernavoStartupTest : public QObject {
  Q_OBJECT

 private:
  QStringList messages_;  // plain boxes (before the windows exist)
  QStringList told_;      // the message window, closed as soon as it shows
  QTimer closer_;
  std::string log_;

  void BindSavingLog(int repetitions) {
    EndOfRunSaving.saveUserSettings = [this] { log_ += "settings;"; };
    EndOfRunSaving.repetitionCount = [repetitions] { return repetitions; };
    EndOfRunSaving.saveRepetitionsBackup = [this] { log_ += "backup;"; };
    EndOfRunSaving.saveExerciseInfoCopy = [this] { log_ += "cwinfok;"; };
  }

 private slots:
  void initTestCase() {
    closer_.setInterval(20);
    connect(&closer_, &QTimer::timeout, this, [this] {
      if (!Form20 || !Form20->isVisible()) return;
      told_ << Form20->Label1->text();
      Form20->close();
    });
  }

  void init() {
    messages_.clear();
    told_.clear();
    log_.clear();
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    qputenv("ZAVROTEL_DIR", ZV_PROGRAM_DIR);
    closer_.start();
  }

  void cleanup() {
    closer_.stop();
    SetMessageBoxHook({});
    EndOfRunSaving = {};
  }

  void screenTest_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QStringList>("expected");
    // Told in the program's message window, the windows existing by then.
    const QString dpi = BindOneLetterWords(QString::fromUtf8(kDpiWarning));
    const QString small = BindOneLetterWords(QString::fromUtf8(kScreenTooSmall));
    QTest::newRow("800x600 passes") << QSize(800, 600) << 96 << true << QStringList{};
    QTest::newRow("1024x599 ends") << QSize(1024, 599) << 96 << false << QStringList{small};
    QTest::newRow("799x768 ends") << QSize(799, 768) << 96 << false << QStringList{small};
    QTest::newRow("120 dpi warns") << QSize(1280, 1024) << 120 << true << QStringList{dpi};
  }

  void screenTest() {
    QFETCH(QSize, size);
    QFETCH(int, dpi);
    QFETCH(bool, goesOn);
    QFETCH(QStringList, expected);
    bool dialogShown = false;
    BindSavingLog(5);
    const int code = RunLernavo({size, dpi, [&] {
                                   dialogShown = true;
                                   // The windows exist, the backdrop is up.
                                   [&] {
                                     QVERIFY(Form1 && Form5 && Form24 && Form22);
                                     QVERIFY(Form22->isVisible());
                                     QVERIFY(!Form22->isEnabled());
                                     QVERIFY(!Form1->isVisible());
                                     QCOMPARE(Paths.BaseCode, std::string());
                                   }();
                                   return false;
                                 }});
    QCOMPARE(dialogShown, goesOn);
    QCOMPARE(code, goesOn ? 0 : 1);
    QCOMPARE(told_, expected);
    QCOMPARE(messages_, QStringList{});
    QCOMPARE(log_, std::string());  // nothing saved either way
    QVERIFY(!Form1 && !Form5 && !Form22 && !Form24);
  }

  void missingInstallationFileEndsTheProgram() {
    test::TempDir dir;
    qputenv("ZAVROTEL_DIR", dir.Path().c_str());
    bool dialogShown = false;
    const int code = RunLernavo({QSize(800, 600), 96, [&] { return dialogShown = true; }});
    QCOMPARE(code, 1);
    QVERIFY(!dialogShown);
    // No window exists yet: the plain box.
    QCOMPARE(messages_, QStringList{QString::fromUtf8(kNoInstallFile)});
    QVERIFY(told_.isEmpty());
  }

  void windowsAreBoundToTheStripsAndTheBackdropCoversTheScreen() {
    RunLernavo({QSize(800, 600), 96, [&] {
                  [&] {
                    QCOMPARE(Form5->MyImageList1.Count(), 32);
                    QVERIFY(Form5->MyImageList1.Errors().empty());
                    QCOMPARE(Form1->B_Zamknij->ImageList(), &Form5->MyImageList1);
                    QCOMPARE(Form24->B_OK->BitmapNormal(), 2);
                    QCOMPARE(Form24->B_Zamknij->BitmapNormal(), 3);
                    QCOMPARE(Form24->size(), QSize(300, 100));
                    QCOMPARE(Form22->geometry().topLeft(), QPoint(0, 0));
                    QCOMPARE(Form22->palette().color(QPalette::Window), QColor(Qt::black));
                    QCOMPARE(Form1->size(), QSize(800, 600));
                    // The titles are the windows' own: Qt appends its display
                    // name to every title, so the application title is not it.
                    QCOMPARE(ApplicationTitle(), QString::fromUtf8(kLernavoTitle));
                    QVERIFY(QGuiApplication::applicationDisplayName() != ApplicationTitle());
                    QCOMPARE(Form24->windowTitle(), QString::fromUtf8(kLernavoTitle));
                    QCOMPARE(Form9->windowTitle(), QStringLiteral("Zavrotel 5.0"));
                    QCOMPARE(Form14->windowTitle(), QStringLiteral("Zavrotel 5.0"));
                  }();
                  return false;
                }});
    QVERIFY(messages_.isEmpty());
  }

  // The main window runs until the exit confirmation says yes; Esc and the
  // cancel button keep it open, Enter does nothing there.
  void exitConfirmationAndEndOfRunSaving_data() {
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no repetition records") << 0 << "settings;";
    QTest::newRow("with repetition records") << 3 << "settings;backup;cwinfok;";
  }

  void exitConfirmationAndEndOfRunSaving() {
    QFETCH(int, repetitions);
    QFETCH(QString, saved);
    BindSavingLog(repetitions);
    QStringList steps;
    auto answer = [&](std::function<void()> how, const QString& name) {
      Later([&, how, name] {
        QVERIFY(Form24->isVisible());
        steps << name;
        how();
      });
      Form1->B_ZamknijClick();
    };
    Later([&] {
      QVERIFY(Form1->isVisible());
      answer([] { QTest::keyClick(Form24, Qt::Key_Escape); }, "esc");
      QVERIFY(!ExitConfirmed);
      QVERIFY(Form1->isVisible());
      answer([] { Click(Form24->B_Zamknij); }, "cancel");
      QVERIFY(!ExitConfirmed);
      QCOMPARE(log_, std::string());  // nothing saved while the window stays
      answer([&] {
        QTest::keyClick(Form24, Qt::Key_Return);  // nothing
        QVERIFY(Form24->isVisible());
        Click(Form24->B_OK);
      }, "enter, ok");
    });
    const int code = RunLernavo({QSize(1024, 768), 96, [] { return true; }});
    QCOMPARE(code, 0);
    QCOMPARE(steps, (QStringList{"esc", "cancel", "enter, ok"}));
    QCOMPARE(QString::fromStdString(log_), saved);
  }

  // The real program: a second copy ends at once without a word; a copy killed
  // outright does not keep the next one out.
  void singleRunningCopy() {
    test::TempDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZAVROTEL_DIR", ZV_PROGRAM_DIR);
    const QString program = QStringLiteral(ZV_PROGRAM_DIR "/lernavo");

    auto start = [&](QProcess& p) {
      p.setProcessEnvironment(env);
      p.start(program, {});
      QVERIFY(p.waitForStarted());
    };
    QProcess first;
    start(first);
    // The first copy is up once it holds the lock; give it the time to get there.
    QTest::qWait(1500);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    start(second);
    QVERIFY2(second.waitForFinished(5000), "the second copy keeps running");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));

    QProcess third;
    start(third);
    QVERIFY2(!third.waitForFinished(1500), "a new copy after a killed one ended at once");
    third.kill();
    third.waitForFinished(5000);
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  LernavoStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_lernavo_startup.moc"
