// The login window on its own: a user whose directory cannot be made stays
// at the login with a message, a results file that ends in a part of a
// record is read as far as it goes and left as it is, and users made by the
// other programs meanwhile are listed and kept.
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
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

  // The login was made at start-up; the trainer added a user before it
  // showed, and directory 3 holds the files of a user the list lost. The
  // login lists the users as they are when it shows, and a user made in it
  // gets a number of their own and is logged in at once.
  void usersMadeElsewhereAreListedAndKept() {
    test::TempDir dir;
    UseProgramDir(dir);
    prez::TForm9 login;
    prez::TForm10 newUser;
    prez::Form10 = &newUser;
    dir.Write("usr.t", "1=Ola\r\n2=Piotr\r\n");
    dir.Write("3/zqw1_50_prez", "results of a lost user");

    login.show();
    QCOMPARE(login.ComboBox1->count(), 2);
    QCOMPARE(login.ComboBox1->currentItem()->text(), QStringLiteral("Piotr"));
    QTimer::singleShot(30, [&newUser] {
      newUser.Edit1->setText(QStringLiteral("Ewa"));
      Click(newUser.B_OK);  // no keys in this window
      if (newUser.isVisible()) newUser.close();
    });
    Click(login.TransparentButton1);
    prez::Form10 = nullptr;

    QVERIFY(login.LoggedIn());
    QCOMPARE(test::TempDir::Read(dir / "usr.t"), std::string("1=Ola\r\n2=Piotr\r\n4=Ewa\r\n"));
    QCOMPARE(Paths.UserName, std::string("Ewa"));
    QCOMPARE(Paths.UserDir, UserDirectoryOf(4));
    QVERIFY(std::filesystem::exists(dir / "4/zqw1_50_prez"));
    QCOMPARE(test::TempDir::Read(dir / "3/zqw1_50_prez"), std::string("results of a lost user"));
  }
};

QTEST_MAIN(LoginWindowTest)
#include "tst_login_window.moc"
