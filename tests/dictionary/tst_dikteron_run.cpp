// Dikteron end to end on a copy of the demo program directory: the list, the
// positioning while typing, the search, and three words handed over to a new
// user; then Lernavo, started for that user and the base, reads the same
// three Ids from its hand-over list. Also the single running copy of the real
// program, and a German dictionary's search typing an accented letter.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QCheckBox>
#include <QtTest>

#include <signal.h>

#include <charconv>
#include <filesystem>

#include "apps/dikteron/dikteron_startup.h"
#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/exercise_list.h"
#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/logic/user_list.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/message_box.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "dictionary/logic/dictionary_data.h"
#include "dictionary/logic/handover.h"
#include "dictionary/ui/dictionary_window.h"
#include "dictionary/ui/user_choice_dialog.h"
#include "management/ui/search_options_dialog.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::dikteron::FrmSlownik;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;

namespace {

// Brings the list position to the top row and clicks that row.
void ClickPosition(int position) {
  FrmSlownik->Suwak->setValue(position);
  QCOMPARE(FrmSlownik->TopRow(), position);
  QTest::mouseClick(FrmSlownik->PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
}

// The Ids of an Id list file after its ten header lines; a line that is not
// a number gives -1, which no expected list holds.
std::vector<int> IdsAfterHeader(const std::string& bytes) {
  std::vector<int> ids;
  size_t at = 0;
  for (int line = 1; at < bytes.size(); ++line) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) break;
    if (line > kHandoverHeaderLines) {
      int id = -1;
      const auto [stop, error] = std::from_chars(bytes.data() + at, bytes.data() + end, id);
      ids.push_back(error == std::errc() && stop == bytes.data() + end ? id : -1);
    }
    at = end + 2;
  }
  return ids;
}

}  // namespace

class DikteronRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::vector<int> handedOver_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void showsPositionsAndSearches() {
    QVERIFY(CreateDikteronWindows());
    FrmSlownik->show();
    QCOMPARE(FrmSlownik->windowTitle(), QString::fromUtf8("Słownik"));
    QCOMPARE(Dictionary.CourseLanguage, 1);
    QVERIFY(Dictionary.CanAddBase1);
    const int words = WordBase.WordSectionCount;
    QVERIFY(words > 10);
    QCOMPARE(static_cast<int>(FrmSlownik->ListedEntries().size()), words);
    QVERIFY(FrmSlownik->Suwak->isVisible());
    QCOMPARE(FrmSlownik->Suwak->maximum(), words - 9);
    QCOMPARE(static_cast<int>(FrmSlownik->Paint().RowSpots.size()), 10);
    QVERIFY(FrmSlownik->K_Do_Nauki->isHidden());
    QVERIFY(FrmSlownik->K_Wszystkie->isHidden());

    // Typing the beginning of the last word shows the end of the list; a
    // beginning that no word has leaves the list where it is.
    const std::string last = WordBase.WordForeign[static_cast<size_t>(words)];
    FrmSlownik->Edit1->setText(QString::fromLatin1(last.substr(0, 3).c_str()));
    QVERIFY(FrmSlownik->TopRow() > 1);
    FrmSlownik->Edit1->setText(QString::fromLatin1(last.c_str()));
    QCOMPARE(FrmSlownik->TopRow(), words - 9);
    FrmSlownik->Edit1->setText(QStringLiteral("qqqqzz"));
    QCOMPARE(FrmSlownik->TopRow(), words - 9);
    FrmSlownik->Edit1->clear();

    // Ctrl+F: the search dialog over the window; the word found by its own
    // text, one row, the count above the list.
    const std::string first = WordBase.WordForeign[1];
    Script search({
        {[] { return Showing(Form23); },
         [first] {
           QVERIFY(Form23->B_OK->isHidden());
           QCOMPARE(Form23->Label3->text(), QString::fromUtf8("Szukaj wśród <u>a</u>ngielskich"));
           QVERIFY(Form23->CheckBox1->isHidden());
           Form23->CH_Jak_cale->setChecked(true);
           Form23->Edit1->setText(QString::fromLatin1(first.c_str()));
           QTest::keyClick(Form23->Edit1, Qt::Key_Return);
         }},
    });
    QTest::keyClick(FrmSlownik, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search.Finished());
    QVERIFY(Dictionary.SearchWholeField);
    QCOMPARE(FrmSlownik->ListedEntries().size(), size_t{1});
    QVERIFY(FrmSlownik->Edit1->isHidden());
    QVERIFY(!FrmSlownik->K_Wszystkie->isHidden());
    // The typing box's hint goes with it, from under the picture of "all words".
    QVERIFY(FrmSlownik->L_Wpisz->isHidden());
    QVERIFY(FrmSlownik->Suwak->isHidden());
    QCOMPARE(FrmSlownik->L_Ile_wybrano->text(),
             QString::fromUtf8("Słowo \"") + QString::fromLatin1(first.c_str()) +
                 QString::fromUtf8("\" wystąpiło 1 raz."));

    // A cancelled search changes nothing, but the boxes as they were left are
    // kept: unchecking "whole words" and leaving with Esc.
    Script cancel({
        {[] { return Showing(Form23); },
         [] {
           Form23->CH_Jak_cale->setChecked(false);
           Form23->Edit1->setText(QStringLiteral("dom"));
           QTest::keyClick(Form23->Edit1, Qt::Key_Escape);
         }},
    });
    Click(FrmSlownik->K_Szukaj);
    QTRY_VERIFY(cancel.Finished());
    QVERIFY(!Dictionary.SearchWholeField);
    QCOMPARE(FrmSlownik->ListedEntries().size(), size_t{1});

    FrmSlownik->K_WszystkieClick();
    QCOMPARE(static_cast<int>(FrmSlownik->ListedEntries().size()), words);
    QVERIFY(!FrmSlownik->Edit1->isHidden());
    QVERIFY(!FrmSlownik->L_Wpisz->isHidden());
    QCOMPARE(FrmSlownik->L_Wpisz->text(), QString::fromUtf8("Wpisz początek słowa"));
    QVERIFY(FrmSlownik->L_Ile_wybrano->isHidden());
  }

  // Three words go to a user made in the user choice; the first addition asks
  // for the user, the others do not.
  void handsThreeWordsOver() {
    std::vector<int> positions;
    // Not the first rows: the list is scrolled to each word before its click.
    for (int p = 5; p <= static_cast<int>(FrmSlownik->ListedEntries().size()) && positions.size() < 3; ++p)
      if (CanAddToLearning(Dictionary, FrmSlownik->ListedEntries()[static_cast<size_t>(p - 1)]))
        positions.push_back(p);
    QCOMPARE(positions.size(), size_t{3});

    // A cancelled user choice adds nothing and leaves the button.
    ClickPosition(positions[0]);
    QVERIFY(!FrmSlownik->K_Do_Nauki->isHidden());
    QCOMPARE(FrmSlownik->L_Opis->text(), QStringLiteral("Poziom 1, 2"));
    Script cancel({{[] { return Showing(dikteron::Form9); },
                    [] { QTest::keyClick(dikteron::Form9, Qt::Key_Escape); }}});
    Click(FrmSlownik->K_Do_Nauki);
    QTRY_VERIFY(cancel.Finished());
    QVERIFY(!FrmSlownik->K_Do_Nauki->isHidden());
    QVERIFY(Paths.UserDir.empty());

    Script choose({
        {[] { return Showing(dikteron::Form9); },
         [] {
           QVERIFY(dikteron::Form9->B_OK->isHidden());  // no users yet
           Click(dikteron::Form9->TransparentButton1);
         }},
        {[] { return Showing(Form10); },
         [] {
           Form10->Edit1->setText(QStringLiteral("Ola"));
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);  // made and chosen at once
         }},
    });
    Click(FrmSlownik->K_Do_Nauki);
    QTRY_VERIFY(choose.Finished());
    QTRY_VERIFY(!Showing(dikteron::Form9));
    QCOMPARE(Paths.UserName, std::string("Ola"));
    QVERIFY(FrmSlownik->K_Do_Nauki->isHidden());
    for (int p : positions) {
      if (p != positions[0]) {
        ClickPosition(p);
        Click(FrmSlownik->K_Do_Nauki);
      }
      handedOver_.push_back(WordBase.WordId[static_cast<size_t>(FrmSlownik->SelectedEntry())]);
    }
    QVERIFY(!Showing(dikteron::Form9));

    const std::string list = test::TempDir::Read(dir_ / "1/eng_34slow.txt");
    QCOMPARE(list.substr(0, 14), std::string("Zavrotel 5.0\r\n"));
    QCOMPARE(IdsAfterHeader(list), handedOver_);

    // Closing writes the search options into the program directory.
    std::filesystem::remove(dir_ / "ustaw_s.txt");
    FrmSlownik->close();
    QCOMPARE(test::TempDir::Read(dir_ / "ustaw_s.txt"), std::string("1\r\n1\r\n0\r\n0\r\n"));
    DestroyDikteronWindows();
  }

  // A German dictionary: Ctrl+U types "ü" into the search text.
  void germanSearchTypesAccentedLetters() {
    const std::string english = test::TempDir::Read(dir_ / "zavr_50_slow.txt");
    std::string german = english;
    const size_t second = german.find("\r\n") + 2;
    german.replace(second, german.find("\r\n", second) - second, "2");
    dir_.Write("zavr_50_slow.txt", german);
    QVERIFY(CreateDikteronWindows());
    FrmSlownik->show();
    QCOMPARE(Dictionary.CourseLanguage, 2);
    QString typed;
    Script search({
        {[] { return Showing(Form23); },
         [&typed] {
           typed = test::TypeWithCtrl(Form23->Edit1, "B", Qt::Key_U, "ro");
           QTest::keyClick(Form23->Edit1, Qt::Key_Return);
         }},
    });
    QTest::keyClick(FrmSlownik, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search.Finished());
    QCOMPARE(typed, QString::fromUtf8("Büro"));
    QCOMPARE(FrmSlownik->ListedEntries().size(), size_t{1});
    QCOMPARE(std::string(WordBase.WordForeign[static_cast<size_t>(FrmSlownik->ListedEntries()[0])]),
             std::string("das B\xFCro"));
    FrmSlownik->close();
    DestroyDikteronWindows();
    dir_.Write("zavr_50_slow.txt", english);
  }

  // Lernavo, started for that user and base, finds the three Ids in order.
  void lernavoReadsThemBack() {
    std::vector<int> read;
    EndOfRunSaving = BaseEndOfRunSteps();
    Script script({
        {[] { return Showing(Form9); },
         [] {
           QCOMPARE(Form9->ComboBox1->count(), 1);
           QTest::keyClick(Form9, Qt::Key_Return);
         }},
        // The user's first run of Lernavo: the F1 notice comes with the main
        // window's activation.
        {[] { return Showing(Form20); }, [] { Form20->close(); }},
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&read] {
           QCOMPARE(Paths.BaseCode, std::string("eng_34"));
           LoadIdListFile(HandoverWordListFile());
           read.assign(ExerciseIds.begin() + 1, ExerciseIds.begin() + 1 + ExerciseCount);
           Form1->B_ZamknijClick();
         }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(read, handedOver_);
  }

  // While Dikteron runs, the trainer adds a second user, who practises. A
  // third user made in Dikteron then gets a number of their own: the second
  // stays on the list and keeps their records, and Dikteron's user choice
  // lists everybody as they are now. A name taken is told in the plain
  // message box, the dictionary's only one.
  void userMadeElsewhereMeanwhileIsKept() {
    QCOMPARE(test::TempDir::Read(dir_ / "usr.t"), std::string("1=Ola\r\n"));
    Paths.UserDir.clear();  // a new run of the dictionary: nobody chosen yet
    QVERIFY(CreateDikteronWindows());
    FrmSlownik->show();

    dir_.Write("usr.t", "1=Ola\r\n2=Piotr\r\n");
    dir_.Write("2/eng_34.p", "records of Piotr");

    int position = 0;
    for (int p = 1; p <= static_cast<int>(FrmSlownik->ListedEntries().size()) && !position; ++p)
      if (CanAddToLearning(Dictionary, FrmSlownik->ListedEntries()[static_cast<size_t>(p - 1)]))
        position = p;
    QVERIFY(position > 0);
    ClickPosition(position);
    QStringList listed, boxed;
    Script choose({
        {[] { return Showing(dikteron::Form9); },
         [&listed] {
           for (int i = 0; i < dikteron::Form9->ComboBox1->count(); ++i)
             listed << dikteron::Form9->ComboBox1->item(i)->text();
           Click(dikteron::Form9->TransparentButton1);
         }},
        {[] { return Showing(Form10); },
         [&boxed] {
           SetMessageBoxHook([&boxed](const QString& text) { boxed << text; });
           Form10->Edit1->setText(QStringLiteral("piotr"));
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);
           SetMessageBoxHook({});
           Form10->Edit1->setText(QStringLiteral("Ewa"));
           QTest::keyClick(Form10->Edit1, Qt::Key_Return);
         }},
    });
    Click(FrmSlownik->K_Do_Nauki);
    QTRY_VERIFY(choose.Finished());
    QTRY_VERIFY(!Showing(dikteron::Form9));

    QCOMPARE(boxed, QStringList{QString::fromUtf8("Wpisany identyfikator już istnieje. Proszę wprowadzić inny.")});
    QCOMPARE(listed, (QStringList{"Ola", "Piotr"}));
    QCOMPARE(test::TempDir::Read(dir_ / "usr.t"), std::string("1=Ola\r\n2=Piotr\r\n3=Ewa\r\n"));
    QCOMPARE(Paths.UserName, std::string("Ewa"));
    QCOMPARE(Paths.UserDir, UserDirectoryOf(3));
    QVERIFY(std::filesystem::exists(dir_ / "3/eng_34slow.txt"));
    QVERIFY(!std::filesystem::exists(dir_ / "2/eng_34slow.txt"));
    QCOMPARE(test::TempDir::Read(dir_ / "2/eng_34.p"), std::string("records of Piotr"));
    FrmSlownik->close();
    DestroyDikteronWindows();
  }

  // The real program: a second copy ends at once without a word.
  void singleRunningCopy() {
    test::TempDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZAVROTEL_DIR", QString::fromStdString(dir_.Path()));
    const QString program = QStringLiteral(ZV_PROGRAM_DIR "/dikteron");
    auto start = [&](QProcess& p) {
      p.setProcessEnvironment(env);
      p.start(program, {});
      QVERIFY(p.waitForStarted());
    };
    QProcess first;
    start(first);
    QTest::qWait(1500);
    QCOMPARE(first.state(), QProcess::Running);
    QProcess second;
    start(second);
    QVERIFY2(second.waitForFinished(5000), "the second copy keeps running");
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
  }

};

QTEST_MAIN(DikteronRunTest)
#include "tst_dikteron_run.moc"
