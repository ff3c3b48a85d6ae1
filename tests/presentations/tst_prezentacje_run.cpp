// Prezentacje end to end on a small program directory: a new user logs in
// (the results table is built and saved), the chooser lists the groups and
// exercises, opening an exercise reaches the program's opener with the right
// kind and name, a result recorded by the exercise shows in the chooser's
// row, and the user logs in again to the same table. Also the profile's
// failures, which end the program with their message.
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>

#include "apps/prezentacje/prezentacje_startup.h"
#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "core/ui/common_windows.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/presentation_media.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/exercise_chooser.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/main_menu.h"
#include "presentations/ui/presentation_window.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::PressRow;
using zv::test::ResultsOnDisk;
using zv::test::RunScripted;
using zv::test::Script;
using zv::test::Showing;

namespace {

// A picture of a size in one colour, at a program path.
void WritePicture(const test::TempDir& dir, std::string path, QSize size, QColor colour) {
  std::replace(path.begin(), path.end(), '\\', '/');
  std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.setPixelColor(0, size.height() - 1, Qt::white);  // the strips' key colour
  QVERIFY(image.save(QString::fromStdString(dir / path), "BMP"));
}

// The fixture's program directory, with the button strips and the two
// pictures of the login, made the program directory of the runs.
void MakeProgramDir(const test::TempDir& dir) {
  std::filesystem::copy(ZV_TEST_DATA "/h8_program", dir.Path(), std::filesystem::copy_options::recursive);
  for (const char* strip : kPresentationButtonStrips) WritePicture(dir, strip, QSize(120, 24), Qt::darkBlue);
  WritePicture(dir, kLoginPicture, QSize(300, 200), Qt::darkCyan);
  WritePicture(dir, kNewUserPicture, QSize(320, 150), Qt::darkGreen);
  qputenv("ZAVROTEL_DIR", QByteArray(dir.Path().c_str()));
}

// The chooser's visible exercise rows as their texts.
QStringList ExerciseTexts() {
  QStringList texts;
  for (const TExerciseRowView& row : prez::WyborZdanForm->Chooser().VisibleExerciseRows())
    texts << QString::fromLatin1(row.Text.c_str());
  return texts;
}

}  // namespace

class PrezentacjeRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  QStringList messages_;
  std::vector<TOpenRequest> opened_;
  std::vector<std::string> openedKeys_;
  int helpShown_ = 0;

  PrezentacjeStartup Startup() {
    PrezentacjeStartup startup;
    startup.windows.OpenExercise = [this](const TOpenRequest& request) {
      opened_.push_back(request);
      openedKeys_.push_back(CurrentExerciseKey);
    };
    startup.windows.ShowHelp = [this] { ++helpShown_; };
    return startup;
  }

 private slots:
  void initTestCase() {
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    MakeProgramDir(dir_);
  }
  void init() { messages_.clear(); }

  // Without its system files, or with a profile that names no language of
  // the program, the program says so and ends before any window shows.
  void profileFailuresEndTheProgram_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");  // empty: the file is removed
    QTest::newRow("no zq_prez.ini") << "zq_prez.ini" << QByteArray();
    QTest::newRow("no p_prez.txt") << "p_prez.txt" << QByteArray();
    QTest::newRow("unknown language letter") << "p_prez.txt" << QByteArray("px\r\n");
    QTest::newRow("empty profile") << "p_prez.txt" << QByteArray("\r\n");
  }
  void profileFailuresEndTheProgram() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    test::TempDir dir;
    MakeProgramDir(dir);
    const std::string path = dir / file.toStdString();
    if (bytes.isEmpty())
      std::filesystem::remove(path);
    else
      dir.Write(file.toStdString(), bytes.toStdString());
    bool loginShown = false;
    PrezentacjeStartup startup = Startup();
    startup.login = [&] { return loginShown = true; };
    QCOMPARE(RunPrezentacje(startup), 1);
    QVERIFY(!loginShown);
    QCOMPARE(messages_, QStringList{QString::fromUtf8("Brak plików systemowych, proszę powtórzyć instalację programu!")});
    QVERIFY(prez::Form1 == nullptr);
    QVERIFY(prez::Form9 == nullptr);
    qputenv("ZAVROTEL_DIR", QByteArray(dir_.Path().c_str()));  // back to the test's own directory
  }

  // A program directory that cannot be made current is warned of; without
  // its files there the program then ends as above.
  void missingProgramDirectory() {
    qputenv("ZAVROTEL_DIR", QByteArray((dir_ / "nowhere/").c_str()));
    QCOMPARE(RunPrezentacje(Startup()), 1);
    qputenv("ZAVROTEL_DIR", QByteArray(dir_.Path().c_str()));
    QCOMPARE(messages_, (QStringList{QStringLiteral("Cannot find directory"),
                                     QString::fromUtf8("Brak plików systemowych, proszę powtórzyć instalację programu!")}));
  }

  // Closing the login ends the program; nothing is written.
  void closingTheLoginEnds() {
    Script script({{[] { return Showing(prez::Form9); }, [] { Click(prez::Form9->B_Zamknij); }}});
    QCOMPARE(RunScripted(Startup(), script), 0);
    QVERIFY(script.Finished());
    QVERIFY(!std::filesystem::exists(dir_ / "usr.t"));
    QVERIFY(messages_.isEmpty());
  }

  // A new user: made in the new-user window, logged in at once, the table
  // built and saved; the chooser lists it; exercises open through the
  // program's opener; a result recorded shows in the row.
  void newUserChoosesAndOpensExercises() {
    const std::string resultFile = dir_ / "1/zqw1_50_prez";
    Script script({
        {[] { return Showing(prez::Form9); },
         [] {
           QCOMPARE(prez::Form9->ComboBox1->count(), 0);
           QVERIFY(prez::Form9->B_OK->isHidden());
           QCOMPARE(prez::Form9->Background().size(), QSize(300, 200));
           Click(prez::Form9->TransparentButton1);
         }},
        {[] { return Showing(prez::Form10); },
         [] {
           // Its own picture, loaded again on showing; no keys of its own.
           QCOMPARE(prez::Form10->Background().size(), QSize(320, 150));
           QVERIFY(prez::Form10->B_OK->isHidden());
           prez::Form10->Edit1->setText(QString::fromUtf8("Żaneta"));
           QTest::keyClick(prez::Form10->Edit1, Qt::Key_Return);
           QVERIFY(Showing(prez::Form10));
           QTest::keyClick(prez::Form10->Edit1, Qt::Key_Escape);
           QVERIFY(Showing(prez::Form10));
           QCOMPARE(prez::Form10->B_OK->size(), QSize(60, 24));  // Prezentacje's "Ok" strip
           Click(prez::Form10->B_OK);
         }},
        {[] { return Showing(prez::Form1); },
         [this, resultFile] {
           QVERIFY(!Showing(prez::Form9));
           QCOMPARE(Paths.UserName, std::string("\xAF" "aneta"));
           QCOMPARE(Paths.UserDir, dir_ / "1\\");
           // One record per mode flag, then the crossword and the word search.
           const std::vector<TExerciseInfo> records = ResultsOnDisk(resultFile);
           QCOMPARE(records.size(), size_t{10});
           std::vector<std::pair<std::string, int>> keys;
           for (const TExerciseInfo& r : records) keys.emplace_back(r.Key, r.Kind);
           const std::vector<std::pair<std::string, int>> expected = {
               {"pre_pokoj", 60},   {"pre_pokoj", 62},   {"pre_pokoj", 63},   {"pre_kuchnia", 60},
               {"pre_kuchnia", 61}, {"pre_kuchnia", 62}, {"pre_kuchnia", 63}, {"pre_farma", 60},
               {"krz_Dom", 66},     {"pse_zwierzeta", 80}};
           QCOMPARE(keys, expected);
           QCOMPARE(records[0].Group, std::string("dom"));
           QCOMPARE(int(records[0].Level), 2);
           QCOMPARE(records[0].Title, std::string("Pok\xF3j dzienny"));
           QCOMPARE(records[8].Title, std::string("Krzy\xBF\xF3wka: w domu"));
           QCOMPARE(records[9].Group, std::string("zwierzeta"));
           for (const TExerciseInfo& r : records) QCOMPARE(r.TimesDone, 0);

           // F1 and the help label open the help.
           QTest::keyClick(prez::Form1, Qt::Key_F1);
           QCOMPARE(helpShown_, 1);
           Click(prez::Form1->lbl_help);
           QCOMPARE(helpShown_, 2);
           // The pointer over a menu entry shows its hint and the clip beside it.
           QVERIFY(prez::Form1->Image1->isHidden());
           prez::Form1->btn_wyn->OnMouseEnter();
           QVERIFY(!prez::Form1->Image2->isHidden());
           QVERIFY(!prez::Form1->Animate1->isHidden());
           QCOMPARE(prez::Form1->Animate1->y(), prez::Form1->btn_wyn->y() + 10);
           prez::Form1->btn_wyn->OnMouseLeave();
           QVERIFY(prez::Form1->Image2->isHidden());
           QVERIFY(prez::Form1->Animate1->isHidden());
           Click(prez::Form1->btn_cwicz);
         }},
        {[] { return Showing(prez::WyborZdanForm); },
         [this] {
           auto* chooser = prez::WyborZdanForm;
           const TExerciseChooser& model = chooser->Chooser();
           QCOMPARE(model.Mode(), kChooserExerciseMode);
           QCOMPARE(model.GroupRows().size(), size_t{2});
           QCOMPARE(model.SelectedGroup(), 1);
           QVERIFY(chooser->Shape2->isVisible());
           QCOMPARE(chooser->Shape2->geometry(), QRect(52, 72, 253, 18));
           // Level 1 by title, then level 2; each presentation one row.
           QCOMPARE(ExerciseTexts(), (QStringList{QString::fromLatin1("Krzy\xBF\xF3wka: w domu 9"),
                                                  QStringLiteral("Kuchnia 7"),
                                                  QString::fromLatin1("Pok\xF3j dzienny 3")}));
           QVERIFY(chooser->B_OK->isHidden());
           QVERIFY(chooser->lbl_info->text().isEmpty());

           // The kitchen: its result lines, then opened by the confirm button.
           PressRow(chooser->pb_paczki, 2);
           QVERIFY(!chooser->B_OK->isHidden());
           QCOMPARE(chooser->Shape3->geometry(), QRect(370, 178, 359, 18));
           QVERIFY(chooser->shp_focus->isVisible());
           QCOMPARE(chooser->lbl_info->text(), QString::fromUtf8("Prezentacja - wpisywanie"));
           Click(chooser->B_OK);
           QCOMPARE(opened_.size(), size_t{1});
           QCOMPARE(opened_[0].Target, OpenTarget::Presentation);
           QCOMPARE(opened_[0].Name, std::string("kuchnia"));
           QCOMPARE(openedKeys_[0], std::string("pre_kuchnia"));
           QCOMPARE(CurrentExerciseKind, 63);

           // The exercise records its result and saves; the chooser, active
           // again, shows it on the same row.
           QVERIFY(UpdateStatRecord(80, CurrentExerciseKey, CurrentExerciseKind, CurrentExerciseVariant, 1));
           QVERIFY(SaveStatFile());
           chooser->FormActivate();
           QCOMPARE(model.ExerciseBarRow(), 2);
           QVERIFY(chooser->lbl_info->text().startsWith(QString::fromUtf8("Prezentacja - wpisywanie, ")));
           QVERIFY(chooser->lbl_info->text().endsWith(QStringLiteral(", 80%, (1) ")));
           QVERIFY(model.VisibleExerciseRows()[1].Done);

           // The crossword by a double click: the file of its name as written.
           QTest::mouseDClick(chooser->pb_paczki, Qt::LeftButton, {}, QPoint(20, 5));
           QCOMPARE(opened_.size(), size_t{2});
           QCOMPARE(opened_[1].Target, OpenTarget::Crossword);
           QCOMPARE(opened_[1].File, Paths.ProgramDir + "Krzyzowki_prez\\Dom.fc3");
           QCOMPARE(openedKeys_[1], std::string("krz_Dom"));

           // The word search by keys: the groups, Down, Tab to the
           // exercises, Down to the second row, Enter.
           QTest::keyClick(chooser, Qt::Key_Tab);
           QCOMPARE(model.FocusTag(), 1);
           QTest::keyClick(chooser, Qt::Key_Down);
           QCOMPARE(model.SelectedGroup(), 2);
           QTest::keyClick(chooser, Qt::Key_Tab);
           QCOMPARE(model.FocusTag(), 2);
           QTest::keyClick(chooser, Qt::Key_Down);
           QCOMPARE(model.ExerciseBarRow(), 2);
           QTest::keyClick(chooser, Qt::Key_Return);
           QCOMPARE(opened_.size(), size_t{3});
           QCOMPARE(opened_[2].Target, OpenTarget::WordSearch);
           QCOMPARE(opened_[2].Name, std::string("zwierzeta"));
           QCOMPARE(openedKeys_[2], std::string("pse_zwierzeta"));

           Click(chooser->B_Zamknij);
           QVERIFY(!Showing(chooser));
           // Reopened for the results: read again from the file, the kitchen's
           // row has the mean of its four modes.
           Click(prez::Form1->btn_wyn);
         }},
        {[] { return Showing(prez::WyborZdanForm); },
         [] {
           const TExerciseChooser& model = prez::WyborZdanForm->Chooser();
           QCOMPARE(model.Mode(), kChooserResultsMode);
           QCOMPARE(model.GroupRows()[0].Average, 10);  // 80 over the group's eight records
           const std::vector<TExerciseRowView> rows = model.VisibleExerciseRows();
           QCOMPARE(rows.size(), size_t{3});
           QCOMPARE(rows[1].Text, std::string("Kuchnia"));
           QCOMPARE(rows[1].Average, 20);
           QCOMPARE(rows[1].Percent, std::string("20%"));
           QCOMPARE(rows[1].BarWidth, 15);
           Click(prez::Form1->B_Zamknij);
         }},
    });
    QCOMPARE(RunScripted(Startup(), script), 0);
    QVERIFY(script.Finished());
    QVERIFY(messages_.isEmpty());
    QVERIFY(prez::WyborZdanForm == nullptr);
  }

  // The same user again: selected in the list, logged in by a double click;
  // the table is the one on disk, with the result kept.
  void knownUserLogsInAgain() {
    const std::string resultFile = dir_ / "1/zqw1_50_prez";
    const std::string before = test::TempDir::Read(resultFile);
    Script script({
        {[] { return Showing(prez::Form9); },
         [] {
           QCOMPARE(prez::Form9->ComboBox1->count(), 1);
           QCOMPARE(prez::Form9->ComboBox1->currentRow(), 0);
           QCOMPARE(prez::Form9->ComboBox1->item(0)->text(), QString::fromUtf8("Żaneta"));
           QVERIFY(!prez::Form9->B_OK->isHidden());
           // No keys of its own: Enter and Esc leave it open.
           QTest::keyClick(prez::Form9->ComboBox1, Qt::Key_Return);
           QTest::keyClick(prez::Form9->ComboBox1, Qt::Key_Escape);
           QVERIFY(Showing(prez::Form9));
           QListWidget* list = prez::Form9->ComboBox1;
           const QPoint at = list->visualItemRect(list->item(0)).center();
           QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         }},
        {[] { return Showing(prez::Form1); },
         [] {
           QCOMPARE(PresentationResults.ExerciseInfoCount(), 10);
           Click(prez::Form1->B_Zamknij);
         }},
    });
    QCOMPARE(RunScripted(Startup(), script), 0);
    QVERIFY(script.Finished());
    QCOMPARE(test::TempDir::Read(resultFile), before);
    QCOMPARE(Paths.UserName, std::string("\xAF" "aneta"));
  }

  // A name taken already is refused in the message window; the window stays.
  void takenNameIsRefused() {
    Script script(AfterNewUser(QString::fromUtf8("Żaneta"), {
        {[] { return Showing(zv::Form20); },
         [] {
           QVERIFY(!zv::Form20->Label1->text().isEmpty());
           zv::Form20->close();
         }},
        {[] { return Showing(prez::Form10) && !Showing(zv::Form20); },
         [] { Click(prez::Form10->B_Zamknij); }},
        {[] { return Showing(prez::Form9) && !Showing(prez::Form10); },
         [] {
           QCOMPARE(prez::Form9->ComboBox1->count(), 1);
           Click(prez::Form9->B_Zamknij);
         }},
    }));
    QCOMPARE(RunScripted(Startup(), script), 0);
    QVERIFY(script.Finished());
    QCOMPARE(UserList.UserCount, 1);
  }

  // On a copy of the demo program directory: a new user's chooser lists every presentation, crossword and
  // word search of the demo's lists, and each row opens as its kind.
  void demoCopyListsItsExercises() {
    test::TempDir dir;
    std::filesystem::copy(ZV_DEMO_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir / "usr.t");
    qputenv("ZAVROTEL_DIR", QByteArray(dir.Path().c_str()));
    Script script(AfterNewUser(QStringLiteral("Demo"), {
        {[] { return Showing(prez::Form1); }, [] { Click(prez::Form1->btn_cwicz); }},
        {[] { return Showing(prez::WyborZdanForm); },
         [this] {
           const TExerciseChooser& model = prez::WyborZdanForm->Chooser();
           QCOMPARE(model.GroupRows().size(), Presentations.GroupList.size());
           size_t rows = 0;
           for (int group = 1; group <= static_cast<int>(model.GroupRows().size()); ++group) {
             PressRow(prez::WyborZdanForm->pb_dzialy2, group);
             for (int row = 1; row <= static_cast<int>(model.ExerciseRows().size()); ++row) {
               PressRow(prez::WyborZdanForm->pb_paczki, row);
               const size_t before = opened_.size();
               Click(prez::WyborZdanForm->B_OK);
               QCOMPARE(opened_.size(), before + 1);
               const std::string prefix = openedKeys_.back().substr(0, 4);
               const OpenTarget expected = prefix == "pre_"   ? OpenTarget::Presentation
                                           : prefix == "krz_" ? OpenTarget::Crossword
                                                              : OpenTarget::WordSearch;
               QCOMPARE(opened_.back().Target, expected);
               QCOMPARE(opened_.back().Name, openedKeys_.back().substr(4));
               ++rows;
             }
           }
           QCOMPARE(rows, Presentations.PresentationList.size() + Presentations.CrosswordList.size() +
                              Presentations.WordSearchList.size());
           Click(prez::Form1->B_Zamknij);
         }},
    }));
    QCOMPARE(RunScripted(Startup(), script), 0);
    QVERIFY(script.Finished());
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));
    qputenv("ZAVROTEL_DIR", QByteArray(dir_.Path().c_str()));
  }

  // With the program's own exercise windows: the kitchen opened from the
  // chooser shows in the presentation window; closed at once, it stores the
  // result of its first mode in the user's file, and the chooser, active
  // again, marks the row done.
  void programWindowsOpenAndRecord() {
    test::TempDir dir;
    MakeProgramDir(dir);
    dir.Write("Prezentacje_prez/kuchnia",
              "Obrazek:kuchnia.bmp\r\nTlumaczenie: 1\r\nWyswietlac:1\r\nObszar_kl:1\r\nZnaczniki:1\r\n"
              "Rezerwa_1:0\r\nRezerwa_2:0\r\n010001=drzwi=x=10=20=5=15=60=40=\r\n"
              "010002=kot=y=200=40=180=30=70=50=\r\n");
    WritePicture(dir, "Prezentacje_prez\\kuchnia.bmp", QSize(670, 520), Qt::lightGray);
    PrezentacjeStartup startup;
    startup.windows = ProgramWindows();
    Script script(AfterNewUser(QStringLiteral("Ola"), {
        {[] { return Showing(prez::Form1); }, [] { Click(prez::Form1->btn_cwicz); }},
        {[] { return Showing(prez::WyborZdanForm); },
         [] {
           PressRow(prez::WyborZdanForm->pb_paczki, 2);  // Kuchnia
           Click(prez::WyborZdanForm->B_OK);
         }},
        {[] { return Showing(prez::Prezentacje_Form); },
         [] {
           QCOMPARE(prez::Prezentacje_Form->wyr[1]->text(), QStringLiteral("door"));
           Click(prez::Prezentacje_Form->lbl_exit);
         }},
        {[] { return !Showing(prez::Prezentacje_Form); },
         [&dir] {
           const std::vector<TExerciseInfo> records = ResultsOnDisk(dir / "1/zqw1_50_prez");
           QCOMPARE(records.size(), size_t{10});
           QCOMPARE(records[3].Key, std::string("pre_kuchnia"));
           QCOMPARE(int(records[3].Kind), 60);
           QCOMPARE(records[3].TimesDone, 1);
           QCOMPARE(int(records[3].Percent), 100);
           prez::WyborZdanForm->FormActivate();
           QVERIFY(prez::WyborZdanForm->Chooser().VisibleExerciseRows()[1].Done);
           Click(prez::Form1->B_Zamknij);
         }},
    }));
    QCOMPARE(RunScripted(startup, script), 0);
    QVERIFY(script.Finished());
    qputenv("ZAVROTEL_DIR", QByteArray(dir_.Path().c_str()));
  }
};

QTEST_MAIN(PrezentacjeRunTest)
#include "tst_prezentacje_run.moc"
