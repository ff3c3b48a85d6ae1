// The material chooser's window over tables made by the test: the group
// list's arrows, the frames and buttons of a selection, deleting a user's own
// exercise (declined, then confirmed) and the two views of the results.
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/material_chooser.h"
#include "lessons/ui/material_chooser_window.h"
#include "platform/qt/text_codec.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

using namespace zv;
using zv::test::Click;

namespace {

// The group and level are cut out of the key by position, so a key needs at least five characters
// with a digit in the fifth place. "201-2-0001" gives group "01" and level 2.
TExerciseInfo Record(const std::string& key, int kind) {
  TExerciseInfo r;
  r.Key = key;
  r.Title = "Cwiczenie " + key;
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Level = static_cast<std::uint8_t>(key[4] - '0');
  r.Group = key.substr(1, 2);
  return r;
}

// Rows count from 1, and the click lands nine pixels below the row's top edge: row 2 is hit at y =
// kChooserRowHeight + 9. The list must not be scrolled, or the row number no longer matches what
// is drawn there.
void ClickRow(QWidget* list, int row) {
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(60, (row - 1) * kChooserRowHeight + 9));
}

// Answers the yes/no window once it shows.
void AnswerQuestion(bool yes, QString* asked) {
  // Has to be armed before the click that raises the question: the answer comes from a timer,
  // which fires while the event loop runs inside that click. The string is written through a
  // pointer, so it must outlive the timer. If the window isn't up after 50 ms, the string stays
  // untouched and nothing is pressed.
  QTimer::singleShot(50, [yes, asked] {
    if (!Form29->isVisible()) return;
    *asked = Form29->Label1->text();
    Click(yes ? Form29->B_OK : Form29->B_Zamknij);
  });
}

}  // namespace

// Qt Test runs the slots in the order they are declared, with init() before and cleanup() after
// each test. The tests share one chooser window and the program's global tables, so init()
// rebuilds the tables and the files, and each test sets ListMode before it calls ShowChooser().
class MaterialChooserWindowTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  // Outlasts the two forms, which cleanupTestCase() deletes while this object still holds the
  // window. As the later member it is also destroyed before dir_.
  std::unique_ptr<TForm5> holder_;

 private slots:
  void initTestCase() {
    std::filesystem::copy(ZV_DEMO_DIR, dir_.Path(), std::filesystem::copy_options::recursive);
    QVERIFY(test::UseAsProgramDir(dir_));
    Paths.BaseCode = "T";
    // The program's paths carry backslashes and a trailing separator, while the test reaches the
    // same folders through dir_ with forward slashes.
    Paths.BaseDir = dir_.Path() + "db\\T\\";
    Paths.UserDir = dir_.Path() + "1\\";
    std::filesystem::create_directories(dir_ / "1");
    std::filesystem::create_directories(dir_ / "db/T");
    BaseParams = TBaseParameters{};
    BaseParams.CourseLanguage = 1;
    BaseParams.BaseTitle = "Baza testowa";
    holder_ = std::make_unique<TForm5>();
    Form29 = new TForm29();
    WyborZdanForm = new TWyborZdanForm();
  }

  void cleanupTestCase() {
    delete WyborZdanForm;
    delete Form29;
    WyborZdanForm = nullptr;
    Form29 = nullptr;
  }

  // 19 groups with one exercise each; group 1 also has a user's exercise.
  void init() {
    // Runs before every test, so the exercise removed by the deletion test is back for the next
    // one.
    Groups = TGroups{};
    Groups.GroupCount = 19;
    for (int g = 1; g <= 19; ++g) {
      Groups.GroupNumber[static_cast<size_t>(g)] = g;
      Groups.GroupName[static_cast<size_t>(g)] = "Grupa " + std::to_string(g);
    }
    TExerciseInfoTable table;
    // The counter is raised before it is used as an index, so slot 0 stays empty and the 19
    // records fill slots 1 to 19, like the group arrays above.
    for (int g = 1; g <= 19; ++g) table.ExerciseInfo[static_cast<size_t>(++table.ExerciseInfoCount)] = Record("1" + GroupCodeOf(g) + "-1", 80);
    // Slot 20, again in group 01. That makes group 1 the only one with two rows, and the tests
    // rely on this exercise being row 2.
    table.ExerciseInfo[static_cast<size_t>(++table.ExerciseInfoCount)] = Record("201-2-0001", 82);
    QVERIFY(SaveExerciseInfo(table, ExerciseInfoFile()));
    // The only line in the file belongs to the user's exercise, so a confirmed deletion must leave
    // the file empty.
    dir_.Write("db/T/cwa_su.txt", "9=201-2-0001=Cwiczenie 201-2-0001=00001=00002\r\n");
    WordBase = TWordBase{};
    RepetitionRecords = TRepetitions{};
  }

  // Also runs when a check has ended the test early, so the next test starts with the window
  // closed.
  void cleanup() { WyborZdanForm->close(); }

  void groupArrowsFramesAndButtons() {
    ListMode = kChooserExercisesMode;
    WyborZdanForm->ShowChooser();
    QVERIFY(WyborZdanForm->isVisible());
    QCOMPARE(WyborZdanForm->windowTitle(), QStringLiteral("Baza testowa"));
    QCOMPARE(WyborZdanForm->Chooser().GroupRows().size(), size_t(19));
    QVERIFY(WyborZdanForm->L_btn_dn->isVisible());
    QVERIFY(WyborZdanForm->L_btn_up->isHidden());
    QCOMPARE(WyborZdanForm->L_btn_dn->x(), 374);
    QVERIFY(WyborZdanForm->Shape2->isVisible());
    QVERIFY(WyborZdanForm->B_OK->isHidden());
    QVERIFY(WyborZdanForm->pb_stat->isHidden());
    QVERIFY(WyborZdanForm->btnWyniki_powtorek->isHidden());

    // One press is enough to reach the end of the 19 groups: the down arrow goes and the up arrow
    // comes.
    WyborZdanForm->L_btn_dn->OnClick();
    QVERIFY(WyborZdanForm->L_btn_up->isVisible());
    QVERIFY(WyborZdanForm->L_btn_dn->isHidden());
    QVERIFY(WyborZdanForm->Shape2->isHidden());  // its group left the view
    WyborZdanForm->L_btn_up->OnClick();
    QVERIFY(WyborZdanForm->Shape2->isVisible());

    // The user's exercise: frame one pixel below its row, OK and deletion.
    ClickRow(WyborZdanForm->pb_paczki, 2);
    QVERIFY(WyborZdanForm->B_OK->isVisible());
    QVERIFY(WyborZdanForm->k_usun->isVisible());
    QCOMPARE(WyborZdanForm->Shape3->y(), WyborZdanForm->pb_paczki->y() + kChooserRowHeight + 1);
    QCOMPARE(WyborZdanForm->shp_focus->geometry(), WyborZdanForm->Shape3->geometry());
    ClickRow(WyborZdanForm->pb_paczki, 1);  // the base's own
    QVERIFY(WyborZdanForm->k_usun->isHidden());
    // Leaving the exercise list moves the focus frame onto the group's frame and takes the OK
    // button away.
    QTest::keyClick(WyborZdanForm, Qt::Key_Tab);  // to the groups
    QCOMPARE(WyborZdanForm->shp_focus->geometry(), WyborZdanForm->Shape2->geometry());
    QVERIFY(WyborZdanForm->B_OK->isHidden());
    QTest::keyClick(WyborZdanForm, Qt::Key_Down);
    QCOMPARE(FromPolish(WyborZdanForm->Chooser().GroupRows()[1].Name), QStringLiteral("Grupa 2"));
    // Unlike the exercise frame, the group frame sits exactly on its row: the second row starts
    // one row height below the list's top, with no extra pixel.
    QCOMPARE(WyborZdanForm->Shape2->y(), WyborZdanForm->pb_dzialy2->y() + kChooserRowHeight);
    QCOMPARE(WyborZdanForm->Chooser().ExerciseRows().size(), size_t(1));
    QTest::keyClick(WyborZdanForm, Qt::Key_Escape);
    QVERIFY(!WyborZdanForm->isVisible());
  }

  void deletingAUsersExercise() {
    ListMode = kChooserExercisesMode;
    WyborZdanForm->ShowChooser();
    ClickRow(WyborZdanForm->pb_paczki, 2);
    QString asked;
    AnswerQuestion(false, &asked);
    Click(WyborZdanForm->k_usun);
    QCOMPARE(asked, QString::fromUtf8("Czy chcesz usunąć Ćwiczenie: Cwiczenie 201-2-0001 ?"));
    QCOMPARE(WyborZdanForm->Chooser().ExerciseRows().size(), size_t(2));
    QVERIFY(WyborZdanForm->k_usun->isVisible());

    // Without this the text left from the declined round would satisfy the check below even if no
    // question came up.
    asked.clear();
    AnswerQuestion(true, &asked);
    Click(WyborZdanForm->k_usun);
    QVERIFY(!asked.isEmpty());
    QVERIFY(WyborZdanForm->k_usun->isHidden());
    QCOMPARE(WyborZdanForm->Chooser().ExerciseRows().size(), size_t(1));
    QCOMPARE(test::TempDir::Read(dir_ / "db/T/cwa_su.txt"), std::string());
    // The table on disk no longer has it.
    for (const TExerciseInfo& r : ReadExerciseInfoRecords(test::TempDir::Read(dir_ / "1/T"), 100).records)
      QVERIFY(r.Key != "201-2-0001");
  }

  void resultsViews() {
    ListMode = kChooserResultsMode;
    WyborZdanForm->ShowChooser();
    QVERIFY(WyborZdanForm->pb_stat->isVisible());
    QVERIFY(WyborZdanForm->pb_paczki->isHidden());
    QVERIFY(WyborZdanForm->btn_dn->isHidden());
    QVERIFY(WyborZdanForm->Shape2->isHidden());
    QVERIFY(WyborZdanForm->B_OK->isHidden());
    QCOMPARE(WyborZdanForm->pb_dzialy2->width(), 324);
    // The frame runs one pixel outside the button on each side, so it is two pixels wider and
    // higher: a 100 x 20 button gets a 102 x 22 frame.
    QCOMPARE(WyborZdanForm->Shape1->geometry(), WyborZdanForm->btnWyniki_powtorek->geometry().adjusted(-1, -1, 1, 1));
    QCOMPARE(WyborZdanForm->Chooser().GroupRows().size(), size_t(19));  // every group, empty ones too
    // Clicks on the group list do nothing here.
    ClickRow(WyborZdanForm->pb_dzialy2, 1);
    QVERIFY(WyborZdanForm->Shape2->isHidden());
    // The two buttons switch between the views, and the frame moves to the one pressed.
    Click(WyborZdanForm->k_wynik_powt_2);
    QVERIFY(WyborZdanForm->Chooser().MasteredShown());
    QCOMPARE(WyborZdanForm->Shape1->geometry(), WyborZdanForm->k_wynik_powt_2->geometry().adjusted(-1, -1, 1, 1));
    Click(WyborZdanForm->btnWyniki_powtorek);
    QVERIFY(!WyborZdanForm->Chooser().MasteredShown());
    // A picture of the window as a user sees it renders without trouble.
    QVERIFY(!WyborZdanForm->grab().isNull());
  }
};

// Creates the application object the widgets need, then runs the slots. The moc output is included
// below because a Q_OBJECT class defined in a .cpp file has to be compiled together with it.
QTEST_MAIN(MaterialChooserWindowTest)
#include "tst_material_chooser.moc"
