// The login window on its own: a user whose directory cannot be made stays
// at the login with a message, a results file that ends in a part of a
// record is read as far as it goes and left as it is, and users made by the
// other programs meanwhile are listed and kept. And in the program, every
// message of the new-user window in Prezentacje's message window.
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "core/ui/message_box.h"
#include "core/ui/polish_text.h"
#include "core/ui/transparent_button.h"
#include "platform/file_lock.h"
#include "platform/file_paths.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/prez_windows.h"
#include "presentations/ui/startup.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/demo_copy.h"
#include "tests/support/holder_process.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"
#include "tests/support/window_script.h"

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

  // The program on a copy of the demo: whatever the new-user window has to
  // say (a name taken, a letter the list cannot hold, the list's lock file
  // that cannot be opened, another program adding a user for the whole
  // wait, a list that cannot be written, a full list) shows in Prezentacje's
  // message window, never in the plain message box.
  void newUserMessagesInTheProgramsMessageWindow() {
    test::TempDir dir;
    test::UseDemoCopy(dir);
    dir.Write("usr.t", "1=Ola\r\n");
    const std::string lockFile = dir / "usr.t.lock";
    std::string fiftyUsers;
    for (int n = 1; n <= 50; ++n) fiftyUsers += std::to_string(n) + "=U" + std::to_string(n) + "\r\n";

    struct Case {
      const char* name;
      QString typed;
      std::function<std::shared_ptr<void>()> obstacle;  // kept while the name is confirmed
      QString expected;  // the message's beginning
    };
    const auto none = [] { return std::shared_ptr<void>(); };
    const std::vector<Case> cases = {
        {"name taken", QStringLiteral("oLA"), none,
         QString::fromUtf8("Wpisany identyfikator już istnieje. Proszę wprowadzić inny.")},
        {"letter outside the code page", QString::fromUtf8("Jan 中"), none,
         QString::fromUtf8("Tekst zawiera znak, którego nie można zapisać na liście użytkowników.")},
        {"lock file that cannot be opened", QStringLiteral("Ewa"),
         [&] {
           test::TempDir::FolderInPlaceOf(lockFile);
           return std::shared_ptr<void>(nullptr, [&](void*) { std::filesystem::remove(lockFile); });
         },
         QString::fromUtf8("Nowy użytkownik nie został dopisany: nie można otworzyć pliku blokady listy")},
        {"another program adding", QStringLiteral("Ewa"),
         [&] {
           const pid_t holder = test::StartHolder([lockFile] {
             static FileLock lock;  // kept by the holder to its end
             return lock.Acquire(lockFile, std::chrono::milliseconds(0)) == FileLock::Result::Acquired;
           });
           return std::shared_ptr<void>(nullptr, [holder](void*) {
             if (holder > 0) test::KillHolder(holder);
           });
         },
         QString::fromStdString(AddUserRefusal(AddUserResult::ListBusy))},
        {"list that cannot be written", QStringLiteral("Ewa"),
         [&] {
           dir.Write("usr.t.lock", "");
           return std::make_shared<test::ReadOnlyDirectory>(dir.Path());
         },
         QString::fromUtf8("Nie zapisano pliku")},
        {"full list", QStringLiteral("Ewa"),
         [&] {
           dir.Write("usr.t", fiftyUsers);
           return std::shared_ptr<void>();
         },
         QString::fromStdString(AddUserRefusal(AddUserResult::ListFull))},
    };

    struct Seen {
      QString text;
      bool inProgramWindow = false;
    };
    std::vector<Seen> seen(cases.size());
    QStringList plainBox;
    std::shared_ptr<void> obstacle;
    std::vector<test::Script::Step> steps = {
        {[] { return test::Showing(prez::Form9); }, [] { Click(prez::Form9->TransparentButton1); }}};
    // The window stays open after each message but the last (the list is
    // full: no name would do).
    for (size_t i = 0; i < cases.size(); ++i) {
      steps.push_back({[] { return test::Showing(prez::Form10) && !test::Showing(prez::Form20); },
                       [&, i] {
                         obstacle = cases[i].obstacle();
                         prez::Form10->Edit1->setText(cases[i].typed);
                         Click(prez::Form10->B_OK);
                       }});
      // Once the message shows, wherever it shows.
      steps.push_back({[this] { return test::Showing(prez::Form20) || !messages_.isEmpty(); },
                       [&, i] {
                         QWidget* shown = QApplication::activeModalWidget();
                         seen[i].inProgramWindow = shown != nullptr && shown == prez::Form20;
                         if (prez::Form20 && prez::Form20->isVisible()) {
                           seen[i].text = prez::Form20->Label1->text();
                           prez::Form20->close();
                         } else if (shown && shown != prez::Form10) {
                           shown->close();
                         }
                         plainBox << messages_;  // shown elsewhere: kept for the report
                         messages_.clear();
                         obstacle.reset();
                       }});
    }
    steps.push_back({[] { return test::Showing(prez::Form9) && !test::Showing(prez::Form10) &&
                                 !test::Showing(prez::Form20); },
                     [] { Click(prez::Form9->B_Zamknij); }});
    test::Script script(steps);
    QCOMPARE(test::RunScripted({ProgramWindows(), {}}, script), 0);
    obstacle.reset();
    QVERIFY(script.Finished());
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      QVERIFY2(seen[i].inProgramWindow, c.name);
      QVERIFY2(seen[i].text.startsWith(BindOneLetterWords(c.expected)),
               qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.name), seen[i].text)));
    }
    QVERIFY2(plainBox.isEmpty(), qPrintable(plainBox.join(QLatin1Char('\n'))));
    QCOMPARE(test::TempDir::Read(dir / "usr.t"), fiftyUsers);
  }
};

QTEST_MAIN(LoginWindowTest)
#include "tst_login_window.moc"
