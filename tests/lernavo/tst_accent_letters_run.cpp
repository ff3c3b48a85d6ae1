// Accented letters typed with Ctrl + a letter into Lernavo's boxes of foreign
// text, on a copy of the demo program directory, through the windows as a
// learner meets them: the German base's typed lesson answer and the comment
// edit opened from the lesson, a French base's typed answer (Ctrl+T gives
// "è" there and does not ask to move the entry to the bin), and a new word
// of the German base written in the entry editor.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/lesson.h"
#include "lessons/logic/practice_table.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "management/ui/entry_editor_window.h"
#include "platform/qt/application_setup.h"
#include "tests/support/demo_copy.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;
using zv::test::TypeWithCtrl;

namespace {

constexpr int kTypeTheWord = 6;  // the foreign word typed for its meaning
constexpr int kTypePlural = 8;   // the German plural typed

// A small French base beside the demo's: its parameters are the German
// base's with the language French; three words, Western code page.
constexpr const char* kFrenchBase = "fran_t";
const char* const kFrenchWords =
    "01 000001 16 tr\xE8s = bardzo = = = = = = = n = =\r\n"
    "01 000002 11 le p\xE8re = ojciec =p\xE8res= = = = = = n = =\r\n"
    "01 000003 11 la f\xEAte = impreza =f\xEAtes= = = = = = n = =\r\n";

void MakeFrenchBase(const test::TempDir& dir) {
  std::string parameters = test::TempDir::Read(dir / "db/niem_1234/zavr_s.txt");
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = parameters.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(parameters.substr(at, end - at));
  QVERIFY(lines.size() >= 8);
  lines[0] = "Francuski test";
  lines[1] = "3";
  lines[7] = kFrenchBase;
  parameters.clear();
  for (const std::string& line : lines) parameters += line + "\r\n";
  dir.Write(std::string("db/") + kFrenchBase + "/zavr_s.txt", parameters);
  dir.Write(std::string("db/") + kFrenchBase + "/b_sbf_50.txt", kFrenchWords);
}

// Chooses the base by its directory name in the start-up dialog.
void ChooseBase(const char* code) {
  const std::vector<std::string> codes = ScanWordBases().BaseListCodes;
  const auto at = std::find(codes.begin(), codes.end(), std::string(code));
  QVERIFY(at != codes.end());
  Form9->CB_Baza->setCurrentIndex(static_cast<int>(at - codes.begin()));
}

// A run on a base: the user made in the first run, the base chosen, the F1
// notice of a base opened the first time closed, then `rest` and the end.
std::vector<Script::Step> OpenBase(const char* code, bool newUser, bool firstOpening,
                                   std::vector<Script::Step> rest) {
  std::vector<Script::Step> steps = {
      {[] { return Showing(Form9); },
       [code, newUser] {
         ChooseBase(code);
         if (newUser)
           Click(Form9->TransparentButton1);
         else
           QTest::keyClick(Form9, Qt::Key_Return);
       }},
  };
  if (newUser)
    steps.push_back({[] { return Showing(Form10); },
                     [] {
                       QTest::keyClicks(Form10->Edit1, "Ala");
                       QTest::keyClick(Form10->Edit1, Qt::Key_Return);
                     }});
  if (firstOpening) steps.push_back({[] { return Showing(Form20); }, [] { Form20->close(); }});
  for (Script::Step& step : rest) steps.push_back(std::move(step));
  steps.push_back({[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }});
  return steps;
}

// A lesson of one type on the entry of the Id; `answer` runs with the lesson
// screen showing the entry's question.
void RunLesson(int id, int type, const std::function<void()>& answer) {
  UserSettings.ShowStatsAfterExercise = false;
  UserSettings.BonusEnabled.fill(false);
  for (auto& row : UserSettings.ExerciseAvailability) row.fill(true);
  ExerciseCount = 1;
  ExerciseWords[1] = IndexOfId(id);
  QVERIFY(ExerciseWords[1] > 0);
  NewMaterialPractice = true;
  Form8->Wypeln_Tab_Cw();
  LessonType = type;
  ResultType = type;
  ResultCode = "akcenty";
  QTimer closer;  // the F5 hint after a first wrong answer, should one come
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (Showing(Form20)) Form20->close();
  });
  closer.start(50);
  QTimer::singleShot(0, [answer] {
    QVERIFY(Form4->E_Wpisana->isVisible());
    answer();
    if (Form4->isVisible()) QTest::keyClick(Form4, Qt::Key_Escape);
  });
  LessonScreen()->ShowModal();
}

}  // namespace

class AccentLettersRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    MakeFrenchBase(dir_);
  }

  // "die St", Ctrl+U, "hle" is "die Stühle", judged right; Ctrl+A types "ä"
  // and selects nothing. The comment edit of the lesson menu (Ctrl+K) takes
  // Ctrl+O as "ö".
  void germanLessonAnswerAndComment() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QString typed, withA, comment;
    bool right = false;
    int slot = 0;
    Script script(OpenBase("niem_1234", true, true, {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           slot = IndexOfId(9);  // "der Stuhl", plural "Stühle"
           RunLesson(9, kTypePlural, [&] {
             QLineEdit* box = Form4->E_Wpisana;
             typed = TypeWithCtrl(box, "die St", Qt::Key_U, "hle");
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             withA = box->text();
             QTest::keyClick(box, Qt::Key_Backspace);
             QTest::keyClick(box, Qt::Key_Return);
             right = Form4->AnswerGiven && Form4->AnswerCorrect;

             QTimer::singleShot(100, [&] {
               if (!Showing(Form27)) return;
               comment = TypeWithCtrl(Form27->Edit1, "sch", Qt::Key_O, "n");
               QTest::keyClick(Form27->Edit1, Qt::Key_Return);
             });
             QTest::keyClick(Form4, Qt::Key_K, Qt::ControlModifier);
           });
           Form1->B_ZamknijClick();
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(typed, QString::fromUtf8("die Stühle"));
    QCOMPARE(withA, QString::fromUtf8("die Stühleä"));
    QVERIFY(right);
    QCOMPARE(comment, QString::fromUtf8("schön"));
    QCOMPARE(std::string(WordBase.WordUserComment[static_cast<size_t>(slot)]), std::string("sch\xF6n"));
  }

  // In a French base Ctrl+T types "è" into the answer: the lesson menu's
  // Ctrl+T ("Do kosza") does not take it, so nothing asks and the entry stays
  // out of the bin.
  void frenchLessonAnswer() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QString typed, verdict;
    bool right = false, binAsked = false;
    TRepetitionRecord record;
    Script script(OpenBase(kFrenchBase, false, true, {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           QCOMPARE(BaseParams.CourseLanguage, 3);
           QTimer watch;  // a question of the bin is answered no and noted
           QObject::connect(&watch, &QTimer::timeout, [&] {
             if (!Showing(Form29)) return;
             binAsked = true;
             Click(Form29->B_Zamknij);
           });
           watch.start(20);
           RunLesson(2, kTypeTheWord, [&] {
             QLineEdit* box = Form4->E_Wpisana;
             typed = TypeWithCtrl(box, "le p", Qt::Key_T, "re");
             QTest::keyClick(box, Qt::Key_Return);
             right = Form4->AnswerGiven && Form4->AnswerCorrect;
             verdict = Form4->L_Polecenie->text();
           });
           const int at = IndexOfId(2);
           record = RepetitionRecords.Repetitions[static_cast<size_t>(at)];
           Form1->B_ZamknijClick();
         }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(typed, QString::fromUtf8("le père"));
    QVERIFY(!binAsked);
    QVERIFY(right);
    QCOMPARE(verdict, QStringLiteral("Bardzo dobrze!"));
    QCOMPARE(int(record.InBin), 0);
  }

  // A new word of the German base: its foreign text and plural typed with
  // Ctrl+U reach the user entry file as the base's bytes.
  void germanWordInTheEntryEditor() {
    EndOfRunSaving = BaseEndOfRunSteps();
    QString foreign, plural, stored;
    Script script(OpenBase("niem_1234", false, false, {
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->k_nowe_slowkoClick(); }},
        {[] { return Showing(Form13); },
         [&] {
           foreign = TypeWithCtrl(Form13->E_Ang, "die Br", Qt::Key_U, "cke");
           QTest::keyClicks(Form13->E_Pol, "most");
           plural = TypeWithCtrl(Form13->E_L_Mnoga, "Br", Qt::Key_U, "cken");
           Form13->K_zapisz_i_noweClick();
           stored = Form13->L_Opis->text();
           QTest::keyClick(Form13, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form13); }, [] { Form1->B_ZamknijClick(); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(foreign, QString::fromUtf8("die Brücke"));
    QCOMPARE(plural, QString::fromUtf8("Brücken"));
    QCOMPARE(stored, QStringLiteral("Zapisano!"));
    const std::string entries = test::TempDir::Read(dir_ / "db/niem_1234/sbusr.txt");
    QVERIFY2(entries.find(" die Br\xFC" "cke =") != std::string::npos, entries.c_str());
    QVERIFY2(entries.find("=Br\xFC" "cken=") != std::string::npos, entries.c_str());
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  AccentLettersRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_accent_letters_run.moc"
