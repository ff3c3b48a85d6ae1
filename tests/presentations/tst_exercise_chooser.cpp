// The exercise chooser's window over a table made for it: the scroll arrows
// and the bars of both lists, the pointer over the rows, the painting of
// both modes, the empty table and the re-reading of the file on showing.
#include <QLabel>
#include <QtTest>

#include <filesystem>

#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/exercise_chooser.h"
#include "tests/support/temp_dir.h"

using namespace zv;
using zv::prez::TWyborZdanForm;

namespace {

TExerciseInfo Record(const std::string& key, int kind, const std::string& title, const std::string& group,
                     int level = 1, int percent = 0) {
  TExerciseInfo r;
  r.Key = key;
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Title = title;
  r.Group = group;
  r.Level = static_cast<std::uint8_t>(level);
  r.Percent = static_cast<std::uint8_t>(percent);
  r.TimesDone = percent > 0 ? 1 : 0;
  r.Done = percent > 0 ? 1 : 0;
  return r;
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

class ExerciseChooserTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  QStringList messages_;

  // 18 groups; the first has 20 crosswords, the second a presentation of
  // four modes.
  void WriteTable() {
    PresentationResults.ExerciseInfo.clear();
    for (int i = 1; i <= 20; ++i)
      PresentationResults.ExerciseInfo.push_back(
          Record("krz_k" + Two(i), kCrosswordKind, "Krzyzowka " + Two(i), "g1", 1, i == 3 ? 60 : 0));
    const int percents[4] = {100, 50, 0, 0};
    for (int mode = 0; mode < 4; ++mode)
      PresentationResults.ExerciseInfo.push_back(
          Record("pre_dom", kPresentationShowKind + mode, "Dom", "g2", 2, percents[mode]));
    QVERIFY(SaveStatFile());
  }

 private slots:
  void initTestCase() {
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    Paths.ProgramDir = dir_.Path();
    Paths.UserDir = dir_ / "1/";
    std::filesystem::create_directories(Paths.UserDir);
    Presentations = TPresentationData{};
    Presentations.CourseLanguage = 1;
    Presentations.StatFileName = "zqw1_50_prez";
    for (int g = 1; g <= 18; ++g) Presentations.GroupList.push_back({"Grupa " + Two(g), "g" + std::to_string(g)});
    WriteTable();
  }
  void init() { messages_.clear(); }

  // Twenty rows: the down arrow shows; four presses scroll by four and hide
  // it, a fifth does nothing; the bar follows its row and leaves with it.
  void exerciseListScrolls() {
    TWyborZdanForm form;
    form.ShowChooser(kChooserExerciseMode);
    const TExerciseChooser& model = form.Chooser();
    QCOMPARE(model.ExerciseRows().size(), size_t{20});
    QVERIFY(form.btn_up->isHidden());
    QVERIFY(!form.btn_dn->isHidden());
    QTest::mousePress(form.pb_paczki, Qt::LeftButton, {}, QPoint(30, 2 * 18 + 4));  // row 3
    QTest::mouseRelease(form.pb_paczki, Qt::LeftButton, {}, QPoint(30, 2 * 18 + 4));
    QCOMPARE(form.Shape3->geometry(), QRect(370, 160 + 36, 359, 18));
    QVERIFY(!form.B_OK->isHidden());
    for (int i = 0; i < 2; ++i) form.btn_dn->OnClick();
    QCOMPARE(model.ExerciseScroll(), 2);
    QCOMPARE(form.Shape3->geometry().top(), 160);  // its row is the top one now
    QVERIFY(form.Shape3->isVisible());
    form.btn_dn->OnClick();
    QVERIFY(form.Shape3->isHidden());
    QVERIFY(form.B_OK->isHidden());
    QVERIFY(form.shp_focus->isHidden());
    form.btn_dn->OnClick();
    QCOMPARE(model.ExerciseScroll(), 4);
    QVERIFY(form.btn_dn->isHidden());
    QVERIFY(!form.btn_up->isHidden());
    form.btn_dn->OnClick();
    QCOMPARE(model.ExerciseScroll(), 4);
    // Back up: the selected row comes into sight with its bar and button.
    for (int i = 0; i < 2; ++i) form.btn_up->OnClick();
    QVERIFY(form.Shape3->isVisible());
    QVERIFY(!form.B_OK->isHidden());
    QCOMPARE(form.Shape3->geometry().top(), 160);
    QVERIFY(form.lbl_info->text().startsWith(QString::fromUtf8("Krzyżówka, ")));
    QVERIFY(form.lbl_info->text().endsWith(QStringLiteral(", 60%, (1) ")));
    // The pointer: the hand over a row, the arrow below the last one.
    QTest::mouseMove(form.pb_paczki, QPoint(30, 5));
    QCOMPARE(form.pb_paczki->cursor().shape(), Qt::PointingHandCursor);
    form.grab();  // painting the exercise mode
  }

  // Eighteen groups: the group list scrolls by one, and its first visible
  // row is then the second group.
  void groupListScrolls() {
    TWyborZdanForm form;
    form.ShowChooser(kChooserResultsMode);
    QVERIFY(!form.L_btn_dn->isHidden());
    QVERIFY(form.L_btn_up->isHidden());
    form.L_btn_dn->OnClick();
    QVERIFY(form.L_btn_dn->isHidden());
    QVERIFY(!form.L_btn_up->isHidden());
    QTest::mousePress(form.pb_dzialy2, Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(form.Chooser().SelectedGroup(), 2);
    // The presentation's four modes are one row, with the mean of the four.
    const std::vector<TExerciseRowView> rows = form.Chooser().VisibleExerciseRows();
    QCOMPARE(rows.size(), size_t{1});
    QCOMPARE(rows[0].Average, 37);
    QCOMPARE(rows[0].Text, std::string("Dom"));
    form.grab();  // painting the results mode
  }

  // The table is read from the file when the chooser shows; an empty one is
  // told and gives empty lists.
  void readsTheFileOnShowing() {
    TWyborZdanForm form;
    PresentationResults.ExerciseInfo.clear();  // the file still has them
    form.ShowChooser(kChooserExerciseMode);
    QCOMPARE(PresentationResults.ExerciseInfoCount(), 24);
    QVERIFY(messages_.isEmpty());
    form.close();

    std::filesystem::remove(PresentationResultFile());
    form.ShowChooser(kChooserExerciseMode);
    QCOMPARE(messages_, QStringList{QStringLiteral("brak info o cw - wygeneruj!")});
    QVERIFY(form.Chooser().ExerciseRows().empty());
    QVERIFY(form.B_OK->isHidden());
    form.OpenSelected();  // nothing to open
    form.close();
    WriteTable();
  }
};

QTEST_MAIN(ExerciseChooserTest)
#include "tst_exercise_chooser.moc"
