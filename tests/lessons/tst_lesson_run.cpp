// A lesson end to end on a copy of the demo program directory: the words of a
// saved exercise reach the exercise-type window, a reading-comprehension
// lesson is started there and answered with the number keys and Enter (one
// answer wrong), and the lesson ends by itself. The result is in the
// exercise-info table on disk, and closing the exercise-type window scheduled
// the words: the one answered wrong first comes back tomorrow. Also the
// learner's own recording: too short, it never replaces the last good one;
// ended with the lesson when it closes while the button is held; a release
// on a stopped sound server told as the server's failure, not as too short;
// and the wrong-answer sound, waited for with the screen laid out, and
// refused when damaged.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <filesystem>
#include <map>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/polish_text.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "core/ui/message_box.h"
#include "core/ui/recording.h"
#include "lessons/ui/lesson_summary_window.h"
#include "platform/dates.h"
#include "platform/qt/media_player.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/demo_copy.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/own_sound_server.h"
#include "tests/support/record_button.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/lesson_layout.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::ClickThroughWindow;
using zv::test::GuiWatchdog;
using zv::test::KeyThroughWindow;
using zv::test::RecordsOnDisk;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

constexpr int kReading = 2;  // "Rozumienie tekstu", four meanings to choose from
constexpr int kTyping = 6;   // "Wpisywanie tłumaczenia"
const char* const kExercise = "101-1";

// A new user's way to a typing lesson of a saved exercise, with no lesson
// summary, bonus break or F5 notice on the way; then `lesson`, and the
// exercise-type window and the program closed.
std::vector<Script::Step> TypingLesson(const char* user, const char* exercise, std::vector<Script::Step> lesson) {
  std::vector<Script::Step> steps = {
      {[] { return Showing(Form1) && !Showing(Form20); },
       [exercise] {
         UserSettings.ShowStatsAfterExercise = false;
         UserSettings.BonusEnabled.fill(false);
         UserSettings.F5HintShown = true;
         LoadExercise(exercise);
         ResultCode.clear();
         ResolveExercise();
         Form8->Wypeln_Tab_Cw();
         Form8->ShowModal();
       }},
      {[] { return Showing(Form8); },
       [] {
         QVERIFY(SelectExerciseType(kTyping));
         QTest::keyClick(Form8, Qt::Key_Return);
       }},
  };
  for (Script::Step& step : lesson) steps.push_back(std::move(step));
  steps.push_back({[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }});
  steps.push_back({[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }});
  steps.push_back({[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }});
  return AfterNewUser(user, std::move(steps));
}

// The saved exercise opened in the exercise-type window, with or without the
// lesson summary at a lesson's end, and no bonus breaks.
void OpenTheExercise(bool summary) {
  UserSettings.ShowStatsAfterExercise = summary;
  UserSettings.BonusEnabled.fill(false);
  LoadExercise(kExercise);
  ResultCode.clear();
  ResolveExercise();
  Form8->Wypeln_Tab_Cw();
  Form8->ShowModal();
}

// A new user's way to a lesson of the saved exercise (the first type
// offered), with or without the lesson summary at its end; then `lesson`,
// and the exercise-type window and the program closed.
std::vector<Script::Step> LessonOfTheExercise(const char* user, bool summary, std::vector<Script::Step> lesson) {
  std::vector<Script::Step> steps = {
      {[] { return Showing(Form1) && !Showing(Form20); }, [summary] { OpenTheExercise(summary); }},
      {[] { return Showing(Form8); }, [] { QTest::keyClick(Form8, Qt::Key_Return); }},
  };
  for (Script::Step& step : lesson) steps.push_back(std::move(step));
  steps.push_back({[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }});
  steps.push_back({[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }});
  steps.push_back({[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }});
  return AfterNewUser(user, std::move(steps));
}

// The record button pressed or released as the user does it, through the
// lesson's window.
void PressRecordButton(bool press) { test::PressRecordButton(Form4, Form4->K_nagraj, press); }


}  // namespace

class LessonRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
  }

  void aLessonIsAnsweredWithKeysAndItsResultRecorded() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const DayNumber today = Today();
    int items = 0, wrongId = 0, questions = 0;
    QString caption;
    TLessonCounters counters;
    bool typeWindowStayed = false;
    Script script(AfterNewUser("Ala", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           // The saved exercise as the exercise list and as a record of the
           // exercise-info table, as the exercise dialog leaves them.
           UserSettings.ShowStatsAfterExercise = false;  // no lesson summary here
           UserSettings.BonusEnabled.fill(false);  // nor bonus breaks (tst_bonus_run shows them)
           LoadExercise(kExercise);
           QVERIFY(ExerciseCount >= 5);
           TExerciseInfo info;
           info.Key = kExercise;
           info.Kind = kWordExerciseKind;
           ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(++ExerciseInfoTable.ExerciseInfoCount)] = info;
           ResultCode = kExercise;
           ResolveExercise();
           items = ExerciseCount;
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();
         }},
        {[] { return Showing(Form8); },
         [&] {
           QVERIFY(SelectExerciseType(kReading));
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); },
         [&] {
           caption = Form4->windowTitle();
           bool first = true;
           while (Form4->isVisible() && questions < 100) {
             ++questions;
             const int right = Form4->Question().CorrectOption;
             const int answer = first ? right % 4 + 1 : right;  // the first one wrong
             if (first) wrongId = WordBase.WordId[static_cast<size_t>(Form4->CurrentWord)];
             first = false;
             QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + answer));
             QVERIFY(Form4->AnswerGiven);
             QTest::keyClick(Form4, Qt::Key_Return);  // the next question
             QCoreApplication::processEvents();
           }
           counters = LessonCounters;
         }},
        {[] { return Showing(Form8) && !Showing(Form4); },
         [&] {
           typeWindowStayed = true;  // other types still have work
           QTest::keyClick(Form8, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(caption, QString::fromUtf8("Zavrotel 5.0 - Rozumienie tekstu"));
    QCOMPARE(counters.ItemsToLearn, items);
    QCOMPARE(counters.CorrectCount, items);
    QCOMPARE(counters.WrongCount, 1);
    QCOMPARE(questions, items + 1);
    QVERIFY(typeWindowStayed);
    const int percent = LessonPercent(items, 1, 1, items);
    QCOMPARE(counters.LessonPercent, percent);

    // The result, on disk.
    TExerciseInfoTable table;
    LoadExerciseInfo(table, dir_ / "1/eng_34");
    bool found = false;
    for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
      const TExerciseInfo& info = table.ExerciseInfo[static_cast<size_t>(i)];
      if (info.Key == kExercise && info.Kind == kReading) {
        found = true;
        QCOMPARE(int(info.Percent), percent);
        QCOMPARE(int(info.Done), 1);
        QCOMPARE(info.TimesDone, 1);
      }
    }
    QVERIFY(found);

    // The words were scheduled by the lesson's answers.
    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    QCOMPARE(int(records.size()), items);
    for (const auto& [id, r] : records) {
      QCOMPARE(r.FirstDate, today);
      QCOMPARE(r.RepeatCount, 1);
      QCOMPARE(r.Interval, id == wrongId ? 1 : 2);
      QCOMPARE(int(r.TypeStatus[kReading]), id == wrongId ? 1 : 2);
    }
  }

  // Typed answers and the lesson menu from the keyboard: a wrong answer is
  // accepted with F3; Ctrl+J ("Już umiem!") and Ctrl+T ("Do kosza") take their
  // items out of the lesson after a yes; Ctrl+Shift+K does nothing. Closing
  // the exercise-type window turns "Już umiem!" into the known interval.
  void typedAnswersAndTheMenuFromTheKeyboard() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int knownId = 0, binId = 0;
    TLessonCounters afterAccept;
    TRepetitionRecord knownRecord, binRecord;
    bool commentAsked = false;
    QString f5Told;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); },
         [] {
           UserSettings.ShowStatsAfterExercise = false;  // no lesson summary here
           UserSettings.BonusEnabled.fill(false);  // nor bonus breaks (tst_bonus_run shows them)
           LoadExercise("101-2");  // words not practised yet
           ResultCode.clear();
           ResolveExercise();
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();
         }},
        {[] { return Showing(Form8); },
         [] {
           SelectExerciseType(kTyping);
           QTest::keyClick(Form8, Qt::Key_Return);
         }},
        {[] { return Showing(Form4); },
         [&] {
           QVERIFY(Form4->E_Wpisana->isVisible());
           QTest::keyClicks(Form4->E_Wpisana, "xyz");
           QTimer::singleShot(200, [&] {  // the first wrong typed answer tells about F5, once
             f5Told = Showing(Form20) ? Form20->Label1->text() : QString();
             if (Form20->isVisible()) Form20->close();
           });
           QTest::keyClick(Form4->E_Wpisana, Qt::Key_Return);
           QVERIFY(Form4->AnswerGiven && !Form4->AnswerCorrect);
           QVERIFY(Form4->K_Zaakceptuj->isVisible());
           QTest::keyClick(Form4, Qt::Key_F3);
           afterAccept = LessonCounters;
           QTest::keyClick(Form4, Qt::Key_Return);  // the next question

           knownId = WordBase.WordId[static_cast<size_t>(Form4->CurrentWord)];
           QTimer::singleShot(100, [] { Click(Form29->B_OK); });
           QTest::keyClick(Form4, Qt::Key_J, Qt::ControlModifier);
           knownRecord = RepetitionRecords.Repetitions[static_cast<size_t>(IndexOfId(knownId))];

           binId = WordBase.WordId[static_cast<size_t>(Form4->CurrentWord)];
           QTimer::singleShot(100, [] { Click(Form29->B_OK); });
           QTest::keyClick(Form4, Qt::Key_T, Qt::ControlModifier);
           binRecord = RepetitionRecords.Repetitions[static_cast<size_t>(IndexOfId(binId))];

           QTimer::singleShot(100, [&] {
             commentAsked = Showing(Form27);
             if (commentAsked) Form27->close();
           });
           QTest::keyClick(Form4, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
           QTest::qWait(200);
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
        {[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(f5Told, QString::fromUtf8("Klawisz F5 wyświetli Twoją odpowiedź."));
    QVERIFY(UserSettings.F5HintShown);
    QCOMPARE(afterAccept.CorrectCount, 1);
    QCOMPARE(afterAccept.WrongCount, 0);
    QVERIFY(knownId != binId);
    QCOMPARE(int(knownRecord.Known), 1);
    QCOMPARE(knownRecord.Interval, 100);
    QCOMPARE(int(binRecord.InBin), 1);
    QVERIFY(!commentAsked);

    const auto records = RecordsOnDisk(dir_ / "1/eng_34.p");
    QVERIFY(records.count(knownId) && records.count(binId));
    const TRepetitionRecord& known = records.at(knownId);
    QCOMPARE(known.Interval, UserSettings.KnownInterval);
    QCOMPARE(int(known.Known), 0);
    QCOMPARE(int(records.at(binId).InBin), 1);
  }

  // The learner's own answer in its pop-up, over the running lesson: the keys
  // go to the pop-up and Esc closes it, the lesson has the keyboard back, F5
  // brings it back on top, its close button and a click on the lesson screen
  // close it, and it goes with the lesson. After the lesson the exercise-type
  // window's OK takes a click, and in the next lesson F5 shows it again.
  void theAnswerPopUpOverTheLesson() {
    EndOfRunSaving = BaseEndOfRunSteps();
    // The keyboard goes to the window that has the focus.
    auto press = [](Qt::Key key) {
      QWindow* focus = QGuiApplication::focusWindow();
      QVERIFY(focus);
      QTest::keyClick(focus, key);
    };
    auto answerWrong = [] {
      QTest::keyClicks(Form4->E_Wpisana, "xyz");
      QTest::keyClick(Form4->E_Wpisana, Qt::Key_Return);
      QVERIFY(Form4->AnswerGiven && !Form4->AnswerCorrect);
    };
    bool gone = false, secondShown = false;
    int lessons = 0;
    Script script(TypingLesson("Ela", "101-2", {
        {[] { return Showing(Form4); },
         [&] {
           ++lessons;
           answerWrong();
           press(Qt::Key_F5);
           QVERIFY(Form6->isVisible());
           QCOMPARE(Form6->L_Odp->text(), QStringLiteral("xyz"));
           QTRY_VERIFY(Form6->isActiveWindow());
           press(Qt::Key_Escape);
           QVERIFY(!Form6->isVisible());
           QVERIFY(Form4->isVisible());  // the Esc was the pop-up's
           QTRY_VERIFY(Form4->isActiveWindow());

           press(Qt::Key_F5);  // on top again
           QVERIFY(Form6->isVisible());
           QTRY_VERIFY(Form6->isActiveWindow());
           ClickThroughWindow(Form6->B_Zamknij);
           QVERIFY(!Form6->isVisible());

           QTRY_VERIFY(Form4->isActiveWindow());
           press(Qt::Key_F5);
           QTRY_VERIFY(Form6->isActiveWindow());
           ClickThroughWindow(Form4->L_caption);  // a click on the lesson screen behind it
           QTRY_VERIFY(!Form6->isVisible());

           press(Qt::Key_F5);
           QTRY_VERIFY(Form6->isActiveWindow());
           ClickThroughWindow(Form4->K_Koniec);
         }},
        {[] { return Showing(Form8) && !Showing(Form4); },
         [&] {
           gone = !Form6->isVisible();
           QVERIFY(SelectExerciseType(kTyping));
           ClickThroughWindow(Form8->B_OK);  // the next lesson
         }},
        {[] { return Showing(Form4); },
         [&] {
           ++lessons;
           answerWrong();
           press(Qt::Key_F5);
           QTRY_VERIFY(Form6->isActiveWindow());
           secondShown = Form6->isVisible();
           press(Qt::Key_Escape);  // the pop-up
           QTRY_VERIFY(Form4->isActiveWindow());
           press(Qt::Key_Escape);  // the lesson
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(gone);
    QCOMPARE(lessons, 2);
    QVERIFY(secondShown);
  }

  // Typed answers show their verdict whole and clear of the statistics, with
  // the correct answer right under it: a wrong answer ("Poprawnie:") and an
  // accepted alternative, whose verdict is the longest the screen shows.
  void typedAnswersShowTheirVerdictWhole() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QStringList problems, verdicts;
    // "flat", also "apartment", is among the exercise's words.
    Script script(TypingLesson("Iza", kExercise, {
        {[] { return Showing(Form4); },
         [&] {
           bool wrong = false, alternative = false;
           for (int questions = 0; Form4->isVisible() && !(wrong && alternative) && questions < 40; ++questions) {
             const std::string_view synonyms = WordBase.WordSynonyms[static_cast<size_t>(Form4->CurrentWord)];
             const bool other = !alternative && !synonyms.empty();
             const std::string typed = other ? std::string(synonyms.substr(0, synonyms.find('/'))) : "xyz";
             QTest::keyClicks(Form4->E_Wpisana, QString::fromStdString(typed).trimmed());
             QTest::keyClick(Form4->E_Wpisana, Qt::Key_Return);
             (other ? alternative : wrong) = true;
             verdicts << Form4->L_Polecenie->text();
             problems << test::AnswerAreaProblems();
             QTest::keyClick(Form4, Qt::Key_Return);
           }
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(verdicts.contains(QStringLiteral("Poprawnie:")));
    QVERIFY(verdicts.contains(QString::fromUtf8("Odpowiedź zaakceptowana! Nagranie odtworzysz po kliknięciu na ikonkę.")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // A wrong answer's sound is waited for with the answer screen laid out:
  // painted during the wait, nothing of it lies over another part.
  void theAnswerIsLaidOutBeforeTheWrongAnswerSound() {
    if (!MediaPlayer::HasOutputDevice()) QSKIP("no audio output device (tools/start-audio)");
    EndOfRunSaving = BaseEndOfRunSteps();
    bool duringTheSound = false;
    QStringList problems;
    Script script(TypingLesson("Ula", kExercise, {
        {[] { return Showing(Form4); },
         [&] {
           QTest::keyClicks(Form4->E_Wpisana, "xyz");
           // Fires inside the wait for "zla.wav".
           QTimer::singleShot(80, [&] {
             duringTheSound = SharedMediaPlayer()->IsPlaying() && !Form4->AnswerCorrect;
             problems = test::AnswerAreaProblems();
             if (Form4->K_Zaakceptuj->isHidden()) problems << "no accept link";
           });
           QTest::keyClick(Form4->E_Wpisana, Qt::Key_Return);
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QVERIFY(duringTheSound);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // A damaged wrong-answer sound (one zeroed byte makes its 22050 Hz 34 Hz,
  // a sound of minutes) is refused: the lesson takes the next key at once.
  void aDamagedSoundDoesNotHoldTheLesson() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string zla = dir_ / "zla.wav";
    const std::string intact = test::TempDir::Read(zla);
    std::string damaged = intact;
    damaged[25] = '\0';
    dir_.Write("zla.wav", damaged);
    qint64 answerMs = -1;
    bool held = false;
    // Ends a wait that would go on for minutes; stopped with this case, so
    // that it never reaches into a later one.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
      held = SharedMediaPlayer()->IsPlaying();
      SharedMediaPlayer()->Close();
    });
    Script script(TypingLesson("Ola", kExercise, {
        {[] { return Showing(Form4); },
         [&] {
           QTest::keyClicks(Form4->E_Wpisana, "xyz");
           rescue.start(5000);
           QElapsedTimer clock;
           clock.start();
           QTest::keyClick(Form4->E_Wpisana, Qt::Key_Return);
           answerMs = clock.elapsed();
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    dir_.Write("zla.wav", intact);
    QVERIFY(script.Finished());
    QVERIFY(!held);
    QVERIFY2(answerMs >= 0 && answerMs < 1000, qPrintable(QString::number(answerMs)));
  }

  // The learner's voice: a recording too short to keep leaves the last good
  // "tmp1.wav" as it was and says how to record; a long enough one takes its
  // place and the comparing button appears.
  void ownVoiceRecording() {
    if (!zv::WaveRecorder::HasInputDevice()) QSKIP("no microphone (./test starts a PulseAudio sine source)");
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string wav = dir_.Write("tmp1.wav", "earlier recording");
    QString told;
    std::string afterShort;
    bool leftover = true, kept = false, compareShown = false;
    qint64 length = 0;
    Script script({
        {[] { return Showing(Form9); }, [] { QTest::keyClick(Form9, Qt::Key_Return); }},
        {[] { return Showing(Form1); },
         // No lesson summary here, nor bonus breaks (tst_bonus_run shows them).
         [] { OpenTheExercise(false); }},
        {[] { return Showing(Form8); }, [] { QTest::keyClick(Form8, Qt::Key_Return); }},
        {[] { return Showing(Form4); },
         [&] {
           Form4->StartLessonRecording();
           QVERIFY(Recording);
           QTest::qWait(100);
           test::OnceShown tooShort([] { return Showing(Form20); }, [&] {
             told = Form20->Label1->text();
             Form20->close();
           });
           Form4->StopLessonRecording();
           QTRY_VERIFY_WITH_TIMEOUT(!Recording && tooShort.Done(), 5000);
           afterShort = test::TempDir::Read(wav);
           leftover = test::TempDir::Exists(dir_ / "tmp1_nowe.wav");
           kept = Form4->RecordingStopped;

           Form4->StartLessonRecording();
           QTest::qWait(900);
           Form4->StopLessonRecording();
           QTRY_VERIFY_WITH_TIMEOUT(!Recording, 5000);
           WaveInfo info;
           if (ReadWaveHeader(wav, &info)) length = info.LengthMs();
           compareShown = !Form4->k_play_nagrane->isHidden() && Form4->RecordingStopped;
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
        {[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(told, BindOneLetterWords(QString::fromUtf8("W trakcie nagrywania trzymaj cały czas wciśnięty lewy przycisk myszki!")));
    QCOMPARE(afterShort, std::string("earlier recording"));
    QVERIFY(!leftover);
    QVERIFY(!kept);
    QVERIFY2(length >= 480, qPrintable(QString::number(length)));
    QVERIFY(compareShown);
  }

  // Esc while "Nagraj" is held ends the recording before the lesson summary
  // shows: the input is let go and the time limit stopped, and the take is
  // neither played nor kept, when the button is released behind the summary
  // or later; the summary's OK then ends the lesson at once.
  void escWhileRecordingDropsTheTake() {
    if (!zv::WaveRecorder::HasInputDevice()) QSKIP("no microphone (./test starts a PulseAudio sine source)");
    EndOfRunSaving = BaseEndOfRunSteps();
    const long pid = long(QCoreApplication::applicationPid());
    const std::string wav = dir_.Write("tmp1.wav", "earlier recording");
    GuiWatchdog watchdog(std::chrono::seconds(20));
    int inputsWhileHeld = -1, inputsBehindSummary = -1, playbacks = -1;
    bool recordingBehindSummary = true, limitBehindSummary = true, played = false;
    long long stall = -1;
    QElapsedTimer okClock;
    qint64 okMs = -1;
    QTimer listen;
    listen.setInterval(10);
    QObject::connect(&listen, &QTimer::timeout, [&] {
      if (SharedMediaPlayer() && SharedMediaPlayer()->IsPlaying()) played = true;
    });
    Script script(LessonOfTheExercise("Hold", true, {
        {[] { return Showing(Form4); },
         [&] {
           // The 15 s limit made short, so that a take left running would
           // be stopped and played while the summary shows.
           Form4->Timer1->setInterval(1500);
           PressRecordButton(true);
           QTest::qWait(500);
           inputsWhileHeld = test::StreamsOfProcess("source-outputs", pid);
           listen.start();
           KeyThroughWindow(Form4, Qt::Key_Escape);  // the summary runs in here
         }},
        {[] { return Showing(Form25); },
         [&] {
           recordingBehindSummary = Recording;
           limitBehindSummary = Form4->Timer1->isActive();
           PressRecordButton(false);
           QTimer::singleShot(300, [&] { inputsBehindSummary = test::StreamsOfProcess("source-outputs", pid); });
           // Past the limit, while a take left running would play.
           QTimer::singleShot(1400, [&] {
             playbacks = test::StreamsOfProcess("sink-inputs", pid);
             stall = watchdog.LongestStallMs();
             watchdog.Step("the summary's OK");
             okClock.start();
             ClickThroughWindow(Form25->B_OK);
           });
         }},
        {[] { return !Showing(Form4) && !Showing(Form25); },
         [&] {
           okMs = okClock.elapsed();
           listen.stop();
           Form4->Timer1->setInterval(15000);
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(inputsWhileHeld, 1);
    QVERIFY(!recordingBehindSummary);
    QVERIFY(!limitBehindSummary);
    QCOMPARE(inputsBehindSummary, 0);
    QVERIFY(!played);
    QCOMPARE(playbacks, 0);
    QVERIFY2(stall >= 0 && stall < 500, qPrintable(QString::number(stall)));
    QVERIFY2(okMs >= 0 && okMs < 300, qPrintable(QString::number(okMs)));
    QCOMPARE(test::TempDir::Read(wav), std::string("earlier recording"));
    QVERIFY(!std::filesystem::exists(dir_ / "tmp1_nowe.wav"));
  }

  // A short hold on a sound server that has stopped answering: the release
  // waits for the input's answer with the window painting, a press meanwhile
  // starts nothing, and the server's failure is told, not that the button
  // was let go too soon.
  void shortHoldOnAStoppedServer() {
    if (!test::OnOwnSoundServer()) return test::RunCaseOnOwnSoundServer("shortHoldOnAStoppedServer");
    QVERIFY(test::OwnSoundServer().Start());
    EndOfRunSaving = BaseEndOfRunSteps();
    test::StoppedServerHold hold;
    Script script(LessonOfTheExercise("Stopped", false, {
        {[] { return Showing(Form4); },
         [&] {
           hold = test::HoldOnAStoppedServer(Form4, Form4->K_nagraj, Form4->Timer1);
           KeyThroughWindow(Form4, Qt::Key_Escape);
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    test::VerifyTheServersFailureTold(hold);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!std::filesystem::exists(dir_ / "tmp1_nowe.wav"));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  test::UseOwnSoundServer();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  LessonRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_lesson_run.moc"
