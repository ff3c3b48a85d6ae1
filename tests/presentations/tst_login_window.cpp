// The login window on its own: a user whose directory cannot be made stays
// at the login with a message, and a results file that ends in a part of a
// record is read as far as it goes and left as it is.
#include <QListWidget>
#include <QtTest>

#include <filesystem>

#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/startup.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"

using namespace zv;
using zv::test::Click;

class LoginWindowTest : public QObject {
  Q_OBJECT

  QStringList messages_;

  static void UseProgramDir(const test::TempDir& dir) {
    Paths.ProgramDir = dir.Path();
    SetPathBase(Paths.ProgramDir);
    Presentations = TPresentationData{};
    Presentations.CourseLanguage = 1;
    Presentations.StatFileName = "zqw1_50_prez";
    Presentations.PresentationList.push_back({1, 1, "dom", "TTTT", "Dom"});
    dir.Write("usr.t", "1=Ola\r\n");
  }

 private slots:
  void initTestCase() {
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    prez::BindPresentationMessages();
  }
  void init() { messages_.clear(); }

  void blockedUserDirectoryKeepsTheLogin() {
    test::TempDir dir;
    UseProgramDir(dir);
    dir.Write("1", "not a directory");
    prez::TForm9 login;
    login.show();
    QCOMPARE(login.ComboBox1->count(), 1);
    QVERIFY(!login.B_OK->isHidden());
    Click(login.B_OK);
    QVERIFY(login.isVisible());
    QVERIFY(!login.LoggedIn());
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith(QString::fromUtf8("Nie można utworzyć katalogu użytkownika")));
    QVERIFY(PresentationResults.ExerciseInfo.empty());
  }

  void partialResultsFileIsKept() {
    test::TempDir dir;
    UseProgramDir(dir);
    TExerciseInfo record;
    record.Key = "pre_dom";
    record.Kind = 60;
    record.Title = "Dom";
    record.TimesDone = 3;
    std::string bytes;
    AppendExerciseInfoRecord(bytes, record);
    bytes += bytes.substr(0, 40);  // a record cut short
    dir.Write("1/zqw1_50_prez", bytes);

    prez::TForm9 login;
    login.show();
    Click(login.B_OK);
    QVERIFY(login.LoggedIn());
    QVERIFY(!login.isVisible());
    QCOMPARE(PresentationResults.ExerciseInfoCount(), 1);
    QCOMPARE(PresentationResults.ExerciseInfo[0].TimesDone, 3);
    QCOMPARE(test::TempDir::Read(dir / "1/zqw1_50_prez"), bytes);
    QCOMPARE(messages_.size(), 1);  // the cut record is told
  }
};

QTEST_MAIN(LoginWindowTest)
#include "tst_login_window.moc"
