// The new-user dialog: when B_OK shows, the keys, the refusals, and the user
// list file it rewrites.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <filesystem>

#include "core/logic/help_history.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "core/logic/accent_keys.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/polish_text.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/text_codec.h"
#include "platform/file_lock.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/holder_process.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/unreadable_file.h"

using namespace zv;
using zv::test::Click;

namespace {

// Calls back at each paint of a widget.
class PaintCounter : public QObject {
 public:
  PaintCounter(QWidget* widget, std::function<void()> onPaint) : widget_(widget), onPaint_(std::move(onPaint)) {
    widget_->installEventFilter(this);
  }
  ~PaintCounter() override { widget_->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) onPaint_();
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> onPaint_;
};

// Runs f while the modal window shown next is open.
void WhileShown(std::function<void()> f) { QTimer::singleShot(30, std::move(f)); }

bool OkShown() { return !Form10->B_OK->isHidden(); }

// Types into the name box: ASCII as keys, other letters as the input method
// would insert them (the test keyboard has no Polish keys).
void Type(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(Form10->Edit1, c.toLatin1());
    else Form10->Edit1->insert(QString(c));
  }
}

}  // namespace

class NewUserTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::unique_ptr<TForm5> holder_;
  QStringList told_;  // messages shown in the message window
  std::vector<std::string> plain_;  // messages of the logic

  std::string ListFile() const { return dir_ / "usr.t"; }
  std::string FileBytes() const { return test::TempDir::Read(ListFile()); }

  // Starts with this user list (none when empty).
  void StartWith(const std::string& bytes) {
    std::filesystem::remove_all(ListFile());
    if (!bytes.empty()) dir_.Write("usr.t", bytes);
    LoadUserList();
  }

  // Shows the dialog; `during` runs while it is open and the message window
  // answers every refusal by closing, noting its text.
  void Show(std::function<void()> during) {
    WhileShown([this, during] {
      QVERIFY(Form10->isVisible());
      during();
      if (Form10->isVisible()) Form10->close();  // do not hang the test
    });
    Form10->ShowModal();
  }

  // Clicks B_OK expecting the message window; returns its text (empty when
  // none showed: the reader goes with this call).
  QString OkAndReadMessage() {
    QString text;
    QTimer reader;
    reader.setSingleShot(true);
    connect(&reader, &QTimer::timeout, [&] {
      text = Form20->Label1->text();
      Form20->close();
    });
    reader.start(30);
    Click(Form10->B_OK);
    return text;
  }

 private slots:
  void initTestCase() {
    std::filesystem::copy(ZV_DEMO_DIR, dir_.Path(), std::filesystem::copy_options::recursive);
    QVERIFY(test::UseAsProgramDir(dir_));
    holder_ = std::make_unique<TForm5>();
    Form20 = new TForm20();
    Form28 = new TForm28();
    Form10 = new TForm10();
    SetMessageBoxHook([this](const QString& text) { told_ << QStringLiteral("box: ") + text; });
    SetTellUserHandler([this](const std::string& text) { plain_.push_back(text); });
  }

  void cleanupTestCase() {
    SetTellUserHandler({});
    SetMessageBoxHook({});
    delete Form10;
    delete Form28;
    delete Form20;
    Form10 = nullptr;
    Form28 = nullptr;
    Form20 = nullptr;
  }

  void init() {
    told_.clear();
    plain_.clear();
    StartWith("");
  }

  void windowAndPicture() {
    QCOMPARE(Form10->size(), QSize(320, 150));
    QCOMPARE(Form10->windowTitle(), QString::fromUtf8("Nowy użytkownik"));
    QCOMPARE(Form10->Edit1->maxLength(), 30);
    QVERIFY(!Form10->Edit1->hasFrame());
    // The picture below the skin is found although the folder is spelled
    // "Gfx_s" on disk, and the window shows it.
    const QImage picture(QString::fromStdString(ResolvePath(Paths.ProgramDir + Paths.SkinDir + "gfx_s\\logow_new.bmp")));
    QCOMPARE(picture.size(), QSize(320, 150));
    QImage shown;
    Show([&] { shown = Form10->grab().toImage(); });
    QCOMPARE(shown.pixel(3, 140), picture.pixel(3, 140));
    QCOMPARE(shown.pixel(160, 10), picture.pixel(160, 10));
  }

  // B_OK shows exactly while the trimmed text has more than one character;
  // every showing starts empty, with the focus in the box.
  void okButtonFollowsTheText() {
    struct Step {
      const char* typed;
      bool ok;
    } steps[] = {{"", false}, {"A", false}, {"   A ", false}, {"Ab", true}, {"  Ab  ", true}, {"\xC5\x81" "a", true}};
    for (const Step& s : steps) {
      Form10->Edit1->setText(QStringLiteral("left over"));
      bool atShow = true, focus = false, ok = false;
      QString startText = "?";
      Show([&] {
        atShow = OkShown();
        startText = Form10->Edit1->text();
        // The box has the keyboard once the window system has made the
        // window active, which a busy machine does later.
        focus = QTest::qWaitFor([] { return Form10->Edit1->hasFocus(); });
        Type(QString::fromUtf8(s.typed));
        ok = OkShown();
      });
      QVERIFY(!atShow);
      QCOMPARE(startText, QString());
      QVERIFY(focus);
      QVERIFY2(ok == s.ok, s.typed);
    }
  }

  // Enter is never typed into the box; it confirms only while B_OK shows. Esc
  // and the close corner leave without a change.
  void keys() {
    StartWith("1=Anna\r\n");
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "J");
      QTest::keyClick(Form10->Edit1, Qt::Key_Return);
      QVERIFY(Form10->isVisible());
      QCOMPARE(Form10->Edit1->text(), QStringLiteral("J"));
      QTest::keyClicks(Form10->Edit1, "an ");
      QTest::keyClick(Form10->Edit1, Qt::Key_Enter);  // the keypad's Enter
      QVERIFY(!Form10->isVisible());
    });
    QCOMPARE(FileBytes(), std::string("1=Anna\r\n2=Jan\r\n"));
    QCOMPARE(UserList.UserCount, 2);
    QCOMPARE(Form10->AddedUserNumber(), 2);

    for (const char* how : {"esc", "close"}) {
      bool closed = false;
      Show([&] {
        QTest::keyClicks(Form10->Edit1, "Ewa");
        if (std::string(how) == "esc") QTest::keyClick(Form10->Edit1, Qt::Key_Escape);
        else Click(Form10->B_Zamknij);
        closed = !Form10->isVisible();
      });
      QVERIFY2(closed, how);
      QCOMPARE(Form10->AddedUserNumber(), 0);
      QCOMPARE(UserList.UserCount, 2);
      QCOMPARE(FileBytes(), std::string("1=Anna\r\n2=Jan\r\n"));
    }
    QVERIFY(told_.isEmpty());
  }

  void f1OpensTheLogInHelp() {
    std::string shown;
    bool stillOpen = false;
    Show([&] {
      WhileShown([&] {
        shown = Form28->CurrentFile();
        Form28->close();
      });
      QTest::keyClick(Form10->Edit1, Qt::Key_F1);
      stillOpen = Form10->isVisible();
    });
    QVERIFY2(shown.ends_with("htm_s/logowanie.html"), shown.c_str());
    QCOMPARE(HelpPage, std::string("logowanie.html"));
    QVERIFY(stillOpen);
  }

  // The accent keys of the foreign-text boxes do not apply here: Ctrl+A
  // types no accented letter even with a German base open.
  void noAccentKeys() {
    static const int german = 2;
    SetCourseLanguageSource(&german);
    QString text;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "Ol");
      QTest::keyClick(Form10->Edit1, Qt::Key_A, Qt::ControlModifier);
      text = Form10->Edit1->text();
    });
    SetCourseLanguageSource(nullptr);
    QCOMPARE(text, QStringLiteral("Ol"));
  }

  // Names equal with A-Z folded are refused and the box emptied; Polish
  // letters are compared as they are.
  void duplicateNames() {
    StartWith("1=Anna\r\n2=\xB9nna\r\n");
    QString message;
    bool emptied = false, open = false;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, " aNNA ");
      message = OkAndReadMessage();
      emptied = Form10->Edit1->text().isEmpty() && !OkShown();
      open = Form10->isVisible();
      Type(QString::fromUtf8("Ąnna"));
      Click(Form10->B_OK);
    });
    QCOMPARE(message, QString::fromUtf8("Wpisany identyfikator już istnieje. Proszę wprowadzić inny."));
    QVERIFY(emptied);
    QVERIFY(open);
    QCOMPARE(FileBytes(), std::string("1=Anna\r\n2=\xB9nna\r\n3=\xA5nna\r\n"));
    QCOMPARE(UserList.UserCount, 3);
  }

  void firstUserInAnEmptyDirectory() {
    Show([&] {
      Type(QString::fromUtf8("  Łucja  "));
      QTest::keyClick(Form10->Edit1, Qt::Key_Return);
    });
    QCOMPARE(FileBytes(), std::string("1=\xA3ucja\r\n"));
    QCOMPARE(UserList.UserCount, 1);
    QCOMPARE(UserList.UserNumbers[0], 1);
  }

  // A character Windows-1250 lacks is refused; the dialog stays open.
  void characterOutsideTheCodePage() {
    QString message;
    bool open = false;
    Show([&] {
      Type(QString::fromUtf8("Jan 中"));
      message = OkAndReadMessage();
      open = Form10->isVisible();
    });
    // Told of the user list, which is no base.
    QCOMPARE(message, BindOneLetterWords(QString::fromUtf8(
                          "Tekst zawiera znak, którego nie można zapisać na liście użytkowników.")));
    QVERIFY(open);
    QCOMPARE(UserList.UserCount, 0);
    QVERIFY(!std::filesystem::exists(ListFile()));
  }

  void fiftyUsersAreTheMost() {
    std::string file;
    for (int n = 1; n <= 50; ++n) file += std::to_string(n) + "=U" + std::to_string(n) + "\r\n";
    StartWith(file);
    QString message;
    bool closed = false;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "Nowy");
      message = OkAndReadMessage();
      closed = !Form10->isVisible();
    });
    QVERIFY2(message.contains("50"), qPrintable(message));
    QVERIFY(closed);
    QCOMPARE(UserList.UserCount, 50);
    QCOMPARE(FileBytes(), file);
  }

  // The file cannot be written: the user is told in the dialog's message
  // window, nobody is added, and the name stays typed for another try.
  void failedWrite() {
    StartWith("1=Anna\r\nzly=wiersz\r\n");
    dir_.Write("usr.t.lock", "");  // left by an earlier addition
    plain_.clear();  // the unreadable line was reported
    bool open = false;
    QString text, message;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "Ewa");
      test::ReadOnlyDirectory readOnly(dir_.Path());
      message = OkAndReadMessage();
      open = Form10->isVisible();
      text = Form10->Edit1->text();
    });
    QVERIFY(open);
    QCOMPARE(text, QStringLiteral("Ewa"));
    QCOMPARE(UserList.UserCount, 1);
    QCOMPARE(Form10->AddedUserNumber(), 0);
    QCOMPARE(FileBytes(), std::string("1=Anna\r\nzly=wiersz\r\n"));
    QVERIFY2(message.startsWith(QString::fromUtf8("Nie zapisano pliku")) && message.contains("usr.t"),
             qPrintable(message));
    QCOMPARE(plain_.size(), size_t(0));
    QVERIFY(told_.isEmpty());
  }

  // The list's lock file cannot be opened (here a directory holds its name):
  // the dialog's message window names it and says why, whatever the program
  // does with the other messages of the data; nobody is added, and the name
  // stays typed.
  void lockFileThatCannotBeOpened() {
    StartWith("1=Anna\r\n");
    const std::string lockFile = UserListLockFileName(ListFile());
    test::TempDir::FolderInPlaceOf(lockFile);
    QString message, text;
    bool open = false;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "Ewa");
      message = OkAndReadMessage();
      open = Form10->isVisible();
      text = Form10->Edit1->text();
    });
    std::filesystem::remove(lockFile);
    QCOMPARE(plain_.size(), size_t(0));  // not in the program's other way
    QVERIFY(told_.isEmpty());
    // Afterwards the program's handler has the data's messages again.
    TellUser("po dodaniu");
    QCOMPARE(plain_, std::vector<std::string>{"po dodaniu"});
    QCOMPARE(message, BindOneLetterWords(QString::fromUtf8(
                          "Nowy użytkownik nie został dopisany: nie można otworzyć pliku blokady listy "
                          "użytkowników %1 (w miejscu pliku jest katalog).")
                                             .arg(QString::fromStdString(DisplayPath(lockFile)))));
    QVERIFY(open);
    QCOMPARE(text, QStringLiteral("Ewa"));
    QCOMPARE(FileBytes(), std::string("1=Anna\r\n"));
    QCOMPARE(UserList.UserCount, 1);
    QCOMPARE(Form10->AddedUserNumber(), 0);
  }

  // Another program is adding a user (it holds the list's lock). The dialog
  // waits for it without freezing: its timers run and it repaints, while
  // what the user types or clicks meanwhile is dropped. When the other
  // program holds on for the whole wait, the user is told and the name stays
  // typed; when it lets go during the wait, the user is added, once.
  void waitsForAnotherProgramWithoutFreezing() {
    StartWith("1=Anna\r\n");
    const std::string lockFile = UserListLockFileName(ListFile());
    const pid_t holder = test::StartHolder([lockFile] {
      static FileLock lock;  // kept by the holder to its end
      return lock.Acquire(lockFile, std::chrono::milliseconds(0)) == FileLock::Result::Acquired;
    });
    QVERIFY(holder > 0);
    struct KillAtEnd {
      pid_t pid;
      ~KillAtEnd() { if (pid > 0) test::KillHolder(pid); }
    } killAtEnd{holder};

    // The longest stall of the GUI thread, and the repaints, while the dialog
    // waits (until the busy message).
    using Clock = std::chrono::steady_clock;
    test::GuiWatchdog watchdog(std::chrono::seconds(60));
    bool watching = false;
    long long longestStallMs = -1;
    int paints = 0;
    QTimer repaint;
    repaint.setInterval(10);
    connect(&repaint, &QTimer::timeout, [] { Form10->update(); });
    PaintCounter counter(Form10, [&] { paints += watching; });
    // Message windows are read and closed as they come.
    QTimer catcher;
    catcher.setInterval(20);
    connect(&catcher, &QTimer::timeout, [&] {
      if (!Form20->isVisible()) return;
      if (watching) longestStallMs = watchdog.LongestStallMs();
      watching = false;
      told_ << Form20->Label1->text();
      Form20->close();
    });

    Clock::duration clickTook{};
    bool addingAfterClick = false, openDuring = false, addingDuring = false, openAfterBusy = false;
    bool addingAgain = Form10->Adding();
    QString textDuring, textAfterBusy;
    std::string fileAfterBusy;
    Show([&] {
      QTest::keyClicks(Form10->Edit1, "Ewa");
      repaint.start();
      catcher.start();
      QTest::qWait(50);
      watchdog.ResetStalls();
      watching = true;
      const auto start = Clock::now();
      Click(Form10->B_OK);
      clickTook = Clock::now() - start;
      addingAfterClick = Form10->Adding();
      QTest::qWait(200);
      // Typed and clicked while the dialog waits: dropped.
      QTest::keyClicks(Form10->Edit1, "x");
      QTest::keyClick(Form10->Edit1, Qt::Key_Return);
      QTest::keyClick(Form10->Edit1, Qt::Key_Escape);
      Click(Form10->B_Zamknij);
      Click(Form10->B_OK);
      textDuring = Form10->Edit1->text();
      openDuring = Form10->isVisible();
      addingDuring = Form10->Adding();
      // The other program holds on for the whole wait.
      QTRY_VERIFY_WITH_TIMEOUT(!told_.isEmpty(), 10000);
      textAfterBusy = Form10->Edit1->text();
      openAfterBusy = Form10->isVisible();
      fileAfterBusy = FileBytes();
      // Tried again, the other program lets go during the wait.
      Click(Form10->B_OK);
      QTest::qWait(100);
      addingAgain = Form10->Adding();
      test::KillHolder(holder);
      killAtEnd.pid = 0;
      QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), 5000);
    });
    repaint.stop();
    catcher.stop();
    if (watching) longestStallMs = watchdog.LongestStallMs();

    QVERIFY2(clickTook < std::chrono::milliseconds(200), "the click waited for the lock");
    QVERIFY(addingAfterClick);
    QVERIFY2(longestStallMs < 500,
             qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longestStallMs)));
    QVERIFY2(paints >= 10, qPrintable(QStringLiteral("%1 repaints while waiting").arg(paints)));
    QCOMPARE(textDuring, QStringLiteral("Ewa"));
    QVERIFY(openDuring);
    QVERIFY(addingDuring);
    QCOMPARE(told_.size(), 1);
    QCOMPARE(told_[0], BindOneLetterWords(QString::fromStdString(AddUserRefusal(AddUserResult::ListBusy))));
    QCOMPARE(textAfterBusy, QStringLiteral("Ewa"));
    QVERIFY(openAfterBusy);
    QCOMPARE(fileAfterBusy, std::string("1=Anna\r\n"));
    QVERIFY(addingAgain);
    QCOMPARE(FileBytes(), std::string("1=Anna\r\n2=Ewa\r\n"));
    QCOMPARE(UserList.UserCount, 2);
    QCOMPARE(Form10->AddedUserNumber(), 2);
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("Zavrotel 5.0 - Wiertalno");
  NewUserTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_new_user.moc"
