// Base management end to end on a copy of the demo program directory: a new
// word is added in the entry editor with a recording from the (sine)
// microphone (a click on the record button afterwards is too short and keeps
// that recording), found in the base browser by a search, selected with two
// other entries and saved as a user exercise. The next run finds the word, its
// recording and the exercise, and the user's entry file has the word's line.
// Also the editor closed by the window manager, with and without a take
// waiting for the entry, closed while its record button is held, a short
// hold on a sound server that has stopped answering, and an entry kept for
// the end of the run when its base cannot be written.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/message_box.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/recording.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "management/logic/entry_editor.h"
#include "management/logic/browser.h"
#include "management/ui/base_browser.h"
#include "management/ui/entry_editor_window.h"
#include "management/ui/exercise_name_dialog.h"
#include "management/ui/search_options_dialog.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/media_player.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/demo_copy.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/own_sound_server.h"
#include "tests/support/record_button.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::GuiWatchdog;
using zv::test::KeyThroughWindow;
using zv::test::Script;
using zv::test::Showing;

namespace {

// The record button pressed or released as the user does it, through the
// editor's window.
void PressRecordButton(bool press) { test::PressRecordButton(Form13, Form13->K_nagraj, press); }

// The recordings the editor has left in the base's wave folder: takes and
// recordings waiting for their entry.
QStringList EditorTakesLeft() {
  return QDir(QString::fromStdString(ResolvePath(EditorWaveDir())))
      .entryList({QStringLiteral("*.take.wav"), QStringLiteral("*.tmp.wav")}, QDir::Files);
}

// The same for one entry's Id, apart from what an earlier case left.
QStringList EditorTakesLeft(const std::string& id) {
  return EditorTakesLeft().filter(QRegularExpression(QStringLiteral("^%1\\.").arg(QString::fromStdString(id))));
}

// A new user's way to the entry editor for a new word, with a foreign text
// typed (the record button shows then); `editor` acts in it, and the
// program is closed once the editor has.
std::vector<Script::Step> NewWordSteps(const char* user, std::function<void()> editor) {
  return zv::test::AfterNewUser(user, {
      {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->k_nowe_slowkoClick(); }},
      {[] { return Showing(Form13); },
       [editor] {
         QTest::keyClicks(Form13->E_Ang, "wombat");
         QVERIFY(Form13->K_nagraj->isVisible());
         editor();
       }},
      {[] { return Showing(Form1) && !Showing(Form13) && !Showing(Form29); }, [] { Form1->B_ZamknijClick(); }},
      {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
  });
}

}  // namespace

class ManagementRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  int newId_ = 0;
  long long goodTakeBytes_ = 0;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void addFindSelectAndSave() {
    if (!zv::WaveRecorder::HasInputDevice()) QSKIP("no microphone (./test starts a PulseAudio sine source)");
    EndOfRunSaving = BaseEndOfRunSteps();
    int listed = -1, selected = 0, editedEntry = 0;
    bool recorded = false, keptAfterClick = false;
    QString shortMessage;
    QString savedMessage;
    Script script(AfterNewUser("Jan", {
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->k_nowe_slowkoClick(); }},
        // 1. A new word with a recording from the microphone.
        {[] { return Showing(Form13); },
         [&] {
           QTest::keyClicks(Form13->E_Ang, "quokka island");
           QTest::keyClicks(Form13->E_Pol, "przejscie");
           Form13->E_Pol->setText(QString::fromUtf8("przejście dla pieszych"));
           QVERIFY(Form13->K_nagraj->isVisible());
           Form13->StartEditorRecording();
           QVERIFY(Recording);
           QTest::qWait(800);
           Form13->StopEditorRecording();
           QTRY_VERIFY_WITH_TIMEOUT(!Recording, 5000);
           recorded = Form13->RecordingStopped && Form13->k_graj->isVisible();
           const QString name = Form13->L_Wav_Ang->text();
           const std::string waiting = ResolvePath(RecordingTemporary(Form13->Editor()));
           goodTakeBytes_ = test::TempDir::Size(waiting);
           QVERIFY2(goodTakeBytes_ > 0, "the take was not saved");
           // A mere click on the record button: too short, and the good take
           // stays with its name.
           QTimer watch;
           QObject::connect(&watch, &QTimer::timeout, [&] {
             if (!Showing(Form20)) return;
             shortMessage = test::PlainText(Form20->Label1);
             Form20->close();
           });
           watch.start(20);
           Form13->StartEditorRecording();
           Form13->StopEditorRecording();
           QTRY_VERIFY_WITH_TIMEOUT(!Recording, 5000);
           keptAfterClick = Form13->L_Wav_Ang->text() == name && Form13->k_graj->isVisible() &&
                            test::TempDir::Size(waiting) == goodTakeBytes_;
           Form13->K_zapisz_i_noweClick();
           QCOMPARE(Form13->L_Opis->text(), QStringLiteral("Zapisano!"));
           newId_ = WordBase.WordId[static_cast<size_t>(WordBase.WordCount)];
           QTest::keyClick(Form13, Qt::Key_Escape);
         }},
        // 2. Found by a search, selected with two others, saved as an exercise.
        {[] { return Showing(Form1) && !Showing(Form13); }, [] { Form1->L_PrzegladajClick(); }},
        {[] { return Showing(Form2); },
         [&] {
           QTimer::singleShot(0, [] {
             QTRY_VERIFY(Form23->isVisible());
             QTest::keyClicks(Form23->Edit1, "quokka");
             QTest::keyClick(Form23, Qt::Key_Return);
           });
           QTest::keyClick(Form2, Qt::Key_F, Qt::ControlModifier);
           listed = Browser.ResultCount;
           Form2->Grid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, Form2->Grid1->columnCount() - 1), true);
           Form2->AddSelectedRows();
           QTest::keyClick(Form2, Qt::Key_1, Qt::ControlModifier);  // all entries
           Form2->Grid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, Form2->Grid1->columnCount() - 1), true);
           QTest::keyClick(Form2, Qt::Key_Return);
           selected = Browser.SelectionCount;
           QTimer::singleShot(0, [] {
             QTRY_VERIFY(Form15->isVisible());
             QTest::keyClicks(Form15->E_Nazwa, "Na ulicy");
             QTest::keyClick(Form15, Qt::Key_Return);
           });
           test::OnceShown saved([] { return Showing(Form20); }, [&] {
             savedMessage = Form20->Label1->text();
             Form20->close();
           });
           Form2->SaveAsExercise();
           // The first entry opens in the entry editor.
           Form2->Grid1->clearSelection();
           Form2->Grid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, Form2->Grid1->columnCount() - 1), true);
           QTimer::singleShot(0, [&] {
             QTRY_VERIFY(Showing(Form13));
             editedEntry = EditWordIndex;
             QTest::keyClick(Form13, Qt::Key_Escape);
           });
           Click(Form2->K_Edycja);
           QTest::keyClick(Form2, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form2); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(recorded);
    QCOMPARE(shortMessage, QString::fromUtf8("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!"));
    QVERIFY(keptAfterClick);
    QCOMPARE(listed, 1);
    QCOMPARE(selected, 3);
    QVERIFY2(savedMessage.contains(QStringLiteral("Na ulicy")), qPrintable(savedMessage));
    QVERIFY(editedEntry >= 1);
  }

  // 3. The next run finds the word, its recording and the exercise.
  void theNextRunFindsThemAgain() {
    if (newId_ == 0) QSKIP("the first run did not add the word");
    EndOfRunSaving = BaseEndOfRunSteps();
    int slot = 0;
    std::string sound, foreign;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); },
         [&] {
           slot = IndexOfId(newId_);
           if (slot > 0) {
             sound = WordBase.WordSound[static_cast<size_t>(slot)];
             foreign = WordBase.WordForeign[static_cast<size_t>(slot)];
           }
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(slot > 0);
    QCOMPARE(foreign, std::string("quokka island"));
    QCOMPARE(sound, std::to_string(newId_) + ".wav");
    QCOMPARE(test::TempDir::Size(dir_ / ("db/eng_34/wav/" + sound)), goodTakeBytes_);
    const std::string entries = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    QVERIFY2(entries.find("quokka island") != std::string::npos, entries.c_str());
    QVERIFY(entries.find(std::to_string(newId_)) != std::string::npos);
    const std::string exercises = test::TempDir::Read(dir_ / "db/eng_34/cwa_su.txt");
    QVERIFY2(exercises.find("Na ulicy") != std::string::npos, exercises.c_str());
    QVERIFY(exercises.find(std::to_string(newId_)) != std::string::npos);
  }

  // The editor closed by the window manager (Alt+F4) goes the way of its
  // close button: unsaved changes are offered for saving, and a take waiting
  // for the entry is stored with it or removed. A store that fails keeps the
  // window open, take and all, until it is closed without saving.
  void closedByTheWindowManager_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("take");     // a microphone take waits for the entry
    QTest::addColumn<bool>("meaning");  // the meaning typed
    QTest::addColumn<bool>("save");     // the answer to "Zapisać?"
    QTest::newRow("changes, saved") << "Ada" << false << true << true;
    QTest::newRow("changes, not saved") << "Bea" << false << true << false;
    QTest::newRow("take, saved") << "Cyl" << true << true << true;
    QTest::newRow("take, not saved") << "Dor" << true << true << false;
    QTest::newRow("take, store refused") << "Eli" << true << false << true;
  }
  void closedByTheWindowManager() {
    QFETCH(QString, user);
    QFETCH(bool, take);
    QFETCH(bool, meaning);
    QFETCH(bool, save);
    if (take && !zv::WaveRecorder::HasInputDevice())
      QSKIP("no microphone (./test starts a PulseAudio sine source)");
    EndOfRunSaving = BaseEndOfRunSteps();
    const QByteArray name = user.toUtf8();
    const std::string typedMeaning = "torbacz " + name.toStdString();
    const QString asked = QString::fromUtf8("Nie zapisano zmian! Zapisać?");
    const QString waitingTake = QStringLiteral("%1.tmp.wav");
    QStringList questions, messages, takesLeft{QStringLiteral("unread")};
    bool closedAtFirst = true, keptWithItsTake = false, closedAtLast = false;
    int countBefore = -1, countAfter = -1;
    long long takeBytes = 0, recordingBytes = 0;
    std::string id, foreignStored, recordingStored;
    bool answerYes = save;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (Showing(Form29)) {
        questions << test::PlainText(Form29->Label1);
        Click(answerYes ? Form29->B_OK : Form29->B_Zamknij);
      }
      if (Showing(Form20)) {
        messages << test::PlainText(Form20->Label1);
        Form20->close();
      }
    });
    Script script(NewWordSteps(name.constData(), [&] {
      if (meaning) QTest::keyClicks(Form13->E_Pol, QString::fromStdString(typedMeaning));
      countBefore = WordBase.WordCount;
      id = std::to_string(WordBase.NextFreeId);
      if (take) {
        Form13->StartEditorRecording();
        QVERIFY(Recording);
        QTest::qWait(800);
        Form13->StopEditorRecording();
        QTRY_VERIFY_WITH_TIMEOUT(!Recording, 5000);
        QVERIFY(Form13->RecordingStopped);
        QCOMPARE(EditorTakesLeft(id), QStringList{waitingTake.arg(QString::fromStdString(id))});
        takeBytes = test::TempDir::Size(ResolvePath(RecordingTemporary(Form13->Editor())));
        QVERIFY(takeBytes > 0);
      }
      answer.start(20);
      closedAtFirst = test::CloseAsTheWindowManagerDoes(Form13);  // the question runs in here
      if (!closedAtFirst) {
        keptWithItsTake = Form13->isVisible() &&
                          EditorTakesLeft(id) == QStringList{waitingTake.arg(QString::fromStdString(id))};
        answerYes = false;
        closedAtLast = test::CloseAsTheWindowManagerDoes(Form13);
      }
      answer.stop();
      countAfter = WordBase.WordCount;
      if (countAfter > countBefore) {
        foreignStored = WordBase.WordForeign[static_cast<size_t>(countAfter)];
        recordingStored = WordBase.WordSound[static_cast<size_t>(countAfter)];
      }
      recordingBytes = test::TempDir::Size(dir_ / ("db/eng_34/wav/" + id + ".wav"));
      takesLeft = EditorTakesLeft(id);
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    const bool stored = save && meaning;
    QCOMPARE(questions.value(0), asked);
    QCOMPARE(closedAtFirst, save ? meaning : true);
    if (!closedAtFirst) {  // a store that failed
      QCOMPARE(messages, QStringList{QStringLiteral("Brak znaczenia!")});
      QVERIFY(keptWithItsTake);
      QCOMPARE(questions, (QStringList{asked, asked}));
      QVERIFY(closedAtLast);
    } else {
      QCOMPARE(questions.size(), 1);
      QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
    QCOMPARE(countAfter, countBefore + (stored ? 1 : 0));
    if (stored) QCOMPARE(foreignStored, std::string("wombat"));
    // The take became the entry's recording, or went with the entry.
    QCOMPARE(recordingBytes, stored && take ? takeBytes : -1);
    if (stored) QCOMPARE(recordingStored, take ? id + ".wav" : std::string());
    QVERIFY2(takesLeft.isEmpty(), qPrintable(takesLeft.join(' ')));
    const std::string entries = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    QCOMPARE(entries.find(typedMeaning) != std::string::npos, stored);
  }

  // An entry whose base cannot be written is not lost: with a folder in the
  // user entry file's place, the entry stored (closed with "Zapisać?"
  // answered yes, or by "Zapisz i nowe") is told as not saved when the editor
  // closes; the folder removed, the end of the run writes it.
  void entryKeptWhenItsFileCannotBeWritten_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("storeButton");  // "Zapisz i nowe", else closed and saved
    QTest::newRow("closed, saved") << "Fela" << false;
    QTest::newRow("store button") << "Gaja" << true;
  }
  void entryKeptWhenItsFileCannotBeWritten() {
    QFETCH(QString, user);
    QFETCH(bool, storeButton);
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string file = dir_ / "db/eng_34/sbusr.txt";
    const std::string foreign = "auditeight " + user.toStdString();
    QStringList messages;
    QString stored;
    bool closed = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (Showing(Form29)) Click(Form29->B_OK);
    });
    const QByteArray name = user.toUtf8();
    Script script(test::ThenLeave(AfterNewUser(name.constData(), {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           test::TempDir::FolderInPlaceOf(file);
           Form1->k_nowe_slowkoClick();
         }},
        {[] { return Showing(Form13); },
         [&] {
           QTest::keyClicks(Form13->E_Ang, QString::fromStdString(foreign));
           QTest::keyClicks(Form13->E_Pol, QStringLiteral("osmy"));
           if (storeButton) {
             Click(Form13->K_zapisz_i_nowe);
             stored = Form13->L_Opis->text();
             KeyThroughWindow(Form13, Qt::Key_Escape);
             closed = !Form13->isVisible();
           } else {
             answer.start(20);
             closed = test::CloseAsTheWindowManagerDoes(Form13);  // the question runs in here
             answer.stop();
           }
         }},
        {[] { return Showing(Form20) && !Showing(Form13); },
         [&] {
           messages << test::PlainText(Form20->Label1);
           Form20->close();
         }},
    }), [] { return Showing(Form1) && !Showing(Form13) && !Showing(Form20); },
                                  [&] { std::filesystem::remove(file); }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(closed);
    if (storeButton) QCOMPARE(stored, QStringLiteral("Zapisano!"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QString::fromStdString(test::WriteFailureStart(file))), qPrintable(messages[0]));
    const std::string entries = test::TempDir::Read(file);
    QVERIFY2(entries.find(foreign + " = osmy") != std::string::npos, entries.c_str());
  }

  // Esc while the record button is held: the recording ends before the
  // question about unsaved changes shows, the input let go and the time limit
  // stopped, and the take is neither kept nor played, when the button is
  // released behind the question or after the window has closed.
  void closedWhileRecording() {
    if (!zv::WaveRecorder::HasInputDevice()) QSKIP("no microphone (./test starts a PulseAudio sine source)");
    EndOfRunSaving = BaseEndOfRunSteps();
    const long pid = long(QCoreApplication::applicationPid());
    int inputsWhileHeld = -1, inputsAtQuestion = -1;
    bool recordingAtQuestion = true, limitAtQuestion = true, played = false;
    QString recordingName = QStringLiteral("unread");
    QStringList takesLeft = {QStringLiteral("unread")};
    QTimer listen;
    QObject::connect(&listen, &QTimer::timeout, [&] {
      if (SharedMediaPlayer() && SharedMediaPlayer()->IsPlaying()) played = true;
    });
    Script script(NewWordSteps("Ewa", [&] {
      // The 15 s limit made short, so that a take left running would be
      // stopped and kept while the test looks.
      Form13->Timer1->setInterval(1500);
      QTimer::singleShot(800, [&] {
        QTRY_VERIFY(Showing(Form29));
        recordingAtQuestion = Recording;
        limitAtQuestion = Form13->Timer1->isActive();
        QTest::qWait(300);
        inputsAtQuestion = test::StreamsOfProcess("source-outputs", pid);
        PressRecordButton(false);
        Click(Form29->B_Zamknij);  // not saved
      });
      PressRecordButton(true);
      QTest::qWait(500);
      inputsWhileHeld = test::StreamsOfProcess("source-outputs", pid);
      listen.start(10);
      KeyThroughWindow(Form13, Qt::Key_Escape);  // the question runs in here
      QTest::qWait(1500);  // past the limit
      listen.stop();
      recordingName = Form13->L_Wav_Ang->text();
      takesLeft = EditorTakesLeft();
      Form13->Timer1->setInterval(15000);
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(inputsWhileHeld, 1);
    QVERIFY(!recordingAtQuestion);
    QVERIFY(!limitAtQuestion);
    QCOMPARE(inputsAtQuestion, 0);
    QVERIFY(!played);
    QCOMPARE(recordingName, QString());
    QVERIFY2(takesLeft.isEmpty(), qPrintable(takesLeft.join(' ')));
  }

  // A short hold on a sound server that has stopped answering: the release
  // waits for the input's answer with the window painting, a press meanwhile
  // starts nothing, and the server's failure is told, not that the button
  // was let go too soon; no recording is taken.
  void shortHoldOnAStoppedServer() {
    if (!test::OnOwnSoundServer()) return test::RunCaseOnOwnSoundServer("shortHoldOnAStoppedServer");
    QVERIFY(test::OwnSoundServer().Start());
    EndOfRunSaving = BaseEndOfRunSteps();
    test::StoppedServerHold hold;
    QString recordingName = QStringLiteral("unread");
    QStringList takesLeft = {QStringLiteral("unread")};
    Script script(NewWordSteps("Ewa", [&] {
      const auto notSaved = [] {
        if (Showing(Form29)) Click(Form29->B_Zamknij);
      };
      hold = test::HoldOnAStoppedServer(Form13, Form13->K_nagraj, Form13->Timer1, notSaved);
      recordingName = Form13->L_Wav_Ang->text();
      takesLeft = EditorTakesLeft();
      // The new word is not saved when the editor closes.
      QTimer answer;
      QObject::connect(&answer, &QTimer::timeout, notSaved);
      answer.start(20);
      KeyThroughWindow(Form13, Qt::Key_Escape);
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    test::VerifyTheServersFailureTold(hold);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(recordingName, QString());
    QVERIFY2(takesLeft.isEmpty(), qPrintable(takesLeft.join(' ')));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  test::UseOwnSoundServer();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  ManagementRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_management_run.moc"
