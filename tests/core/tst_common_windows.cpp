// The shared windows: message and yes/no (with the layout of their texts),
// one-line edit, answer pop-up, the help window with its history, contents
// button and printing, and pages handed to the desktop's browser.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/ui/common_windows.h"
#include "core/ui/help_window.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/polish_text.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/shell_open.h"
#include "tests/support/fake_browser.h"
#include "tests/support/message_reading.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

using namespace zv;
using zv::test::Click;

namespace {

// Runs f while the modal window shown next is open.
void WhileShown(std::function<void()> f) { QTimer::singleShot(30, std::move(f)); }

// Declares the bytes as UTF-8, since bodies such as "w dół" hold letters outside ASCII.
std::string Page(const std::string& title, const std::string& body) {
  return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
         "<title>" + title + "</title></head><body>" + body + "</body></html>";
}

// Two hundred paragraphs make a page taller than the viewer, so a scroll position above 0 is
// possible and an anchor placed after them has to be scrolled to.
std::string LongText() {
  std::string s;
  for (int i = 0; i < 200; ++i) s += "<p>Wiersz " + std::to_string(i) + "</p>";
  return s;
}

}  // namespace

// Showing a modal window blocks until it closes, so a test first hands WhileShown the steps to
// carry out and then opens the window. The steps run 30 ms later inside the window's own event
// loop; they store what they see in locals, most of which are compared after the call returns.
// Steps that leave their window open hang the test. The windows are global objects built once and
// shared by the tests, so a property changed in one of them stays changed unless the window or the
// test puts it back.
class CommonWindowsTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  // Created before the other windows and destroyed with the test object, after cleanupTestCase has
  // deleted the others.
  std::unique_ptr<TForm5> holder_;
  QStringList messages_;

 private slots:
  void initTestCase() {
    // A program directory of our own: the program's strips and pictures, and
    // help pages made for the walk through the history.
    std::filesystem::copy(ZV_DEMO_DIR, dir_.Path(), std::filesystem::copy_options::recursive);
    // Clears out the copied help pages so that only the ones written below exist; the test of a
    // missing page relies on brak.html not being there.
    std::filesystem::remove_all(dir_ / "htm_s");
    dir_.Write("htm_s/index.html", Page("Spis", "<a href=\"a.html\">A</a>"));
    dir_.Write("htm_s/a.html", Page("A", "<a href=\"b.html\">B</a> " + LongText()));
    // The anchor stands between two long texts, so a jump to it ends at a scroll position above 0
    // with more of the page still below.
    dir_.Write("htm_s/b.html",
               Page("B", "<a href=\"#dol\">w dół</a> <a href=\"sub/c.html\">C</a> "
                         "<a href=\"https://example.org/\">www</a>" + LongText() +
                         "<a name=\"dol\"></a><p>Dół</p>" + LongText()));
    // Its link climbs out of the folder, so a.html is found only when the link is resolved against
    // the page it stands on, not against the help folder.
    dir_.Write("htm_s/sub/c.html", Page("C", "<a href=\"../a.html\">A</a>"));
    dir_.Write("htm_s/logowanie.html", Page("Logowanie", LongText() + "<a name=\"nowy\"></a>x"));
    // When this check fails, QtTest runs none of the test functions.
    QVERIFY(test::UseAsProgramDir(dir_));
    holder_ = std::make_unique<TForm5>();
    Form20 = new TForm20();
    Form29 = new TForm29();
    Form27 = new TForm27();
    Form6 = new TForm6();
    Form28 = new TForm28();
  }

  // Deletes the windows in the reverse order of their creation, while the application object still
  // exists, and clears the globals so that nothing can reach a deleted window through them.
  void cleanupTestCase() {
    delete Form28;
    delete Form6;
    delete Form27;
    delete Form29;
    delete Form20;
    Form28 = nullptr;
    Form6 = nullptr;
    Form27 = nullptr;
    Form29 = nullptr;
    Form20 = nullptr;
  }

  // QtTest calls this before each test function and again before each data row. The hook receives
  // the texts meant for the plain message box, so no box opens and blocks the run.
  void init() {
    messages_.clear();
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
  }

  // --- message window ---

  void messageWindowCloses_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"esc", "space", "enter", "button", "label", "background"})
      QTest::newRow(how) << how;
  }

  void messageWindowCloses() {
    QFETCH(QString, how);
    WhileShown([&] {
      QVERIFY(Form20->isVisible());
      if (how == "esc") QTest::keyClick(Form20, Qt::Key_Escape);
      if (how == "space") QTest::keyClick(Form20, Qt::Key_Space);
      if (how == "enter") QTest::keyClick(Form20, Qt::Key_Return);
      if (how == "button") Click(Form20->B_OK);
      if (how == "label") Click(Form20->Label1);
      // The point is in window coordinates; the window is 120 high as drawn, so 110 is still
      // inside it, near the bottom.
      if (how == "background") Click(Form20, QPoint(5, 110));
      if (Form20->isVisible()) Form20->close();  // do not hang the test
    });
    QElapsedTimer t;
    t.start();
    ShowMessageWindow(QString::fromUtf8("Uruchomienie nauki nie jest możliwe!"));
    QVERIFY(t.elapsed() < 2000);
    QVERIFY(!Form20->isVisible());
    // The text can be compared as it is: none of its words is a single letter, so no space in it
    // gets bound.
    QCOMPARE(Form20->Label1->text(), QString::fromUtf8("Uruchomienie nauki nie jest możliwe!"));
  }

  void messageWindowF1ShowsTheCallersHelpPage() {
    HelpPage = "logowanie.html";
    std::string shown;
    // The inner steps are armed before F1 is pressed, because keyClick returns only after the help
    // window it opens has been closed again. By then shown is filled, and the message window can
    // be closed in its turn.
    WhileShown([&] {
      WhileShown([&] {
        shown = Form28->CurrentFile();
        Form28->close();
      });
      QTest::keyClick(Form20, Qt::Key_F1);
      Form20->close();
    });
    ShowMessageWindow("x");
    QVERIFY2(shown.ends_with("htm_s/logowanie.html"), shown.c_str());
    // Showing the help must leave the caller's page as the caller set it.
    QCOMPARE(HelpPage, std::string("logowanie.html"));
  }

  // A message or a question of any length stays clear of the close corner
  // and readable: every line inside the label, the label inside the window
  // (the question above its yes button), the font shrunk only when needed.
  void longTextsStayReadable_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");  // expected; 0: any readable size
    auto row = [](const char* name, bool question, const char* text, int size) {
      QTest::newRow(name) << question << QString::fromUtf8(text) << size;
    };
    row("short message", false, "Uruchomienie nauki nie jest możliwe!", 14);
    row("no printer", false,
        "Nie znaleziono drukarki. Zainstaluj drukarkę w systemie, aby wydrukować stronę pomocy.", 14);
    row("name taken", false, "Wpisany identyfikator już istnieje. Proszę wprowadzić inny.", 14);
    row("font warning", false, kDpiWarning, 14);
    row("a loader's report", false,
        "Plik /home/uczen/zavrotel/db/eng_34/b_sba_50.txt, wiersz 1234: nie można odczytać wiersza "
        "\"ZZZ=jakiś bardzo długi tekst, który ktoś wpisał ręcznie w edytorze i zapisał w złym "
        "kodowaniu=\". Wiersz pominięto; pozostałe wiersze wczytano, a plik nie zostanie "
        "zapisany, dopóki błąd nie zostanie poprawiony w pliku bazy.", 0);
    // Too long for the window as drawn: the window grows, the size stays.
    row("a report longer still", false,
        "Nie można odczytać pliku bazy. Sprawdź, czy plik istnieje i czy masz prawo go czytać. "
        "Nie można odczytać pliku bazy. Sprawdź, czy plik istnieje i czy masz prawo go czytać. "
        "Nie można odczytać pliku bazy. Sprawdź, czy plik istnieje i czy masz prawo go czytać. "
        "Nie można odczytać pliku bazy. Sprawdź, czy plik istnieje i czy masz prawo go czytać. "
        "Nie można odczytać pliku bazy. Sprawdź, czy plik istnieje i czy masz prawo go czytać.", 14);
    row("short question", true, "Czy usunąć?", 14);
    row("long question", true,
        "Czy na pewno usunąć zaznaczone słówka z bazy? Usunięte słówka znikną także z ćwiczeń "
        "i powtórek wszystkich użytkowników tej bazy.", 0);
  }

  void longTextsStayReadable() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    // The cast gives both branches of the conditional one type; the other pointer then converts by
    // itself.
    ZForm* window = question ? static_cast<ZForm*>(Form29) : Form20;
    QLabel* label = question ? Form29->Label1 : Form20->Label1;
    // A message may lie in a scroll box.
    QWidget* box = label;
    // The geometry of a label inside a scroll box is relative to the box's contents. The box
    // itself is what can be compared with the window's edges and the close corner.
    if (QScrollArea* area = question ? nullptr : test::MessageScrollArea(Form20)) box = area;
    TTransparentButton* corner = question ? Form29->B_Zamknij : Form20->B_OK;
    QRect placed;
    QFont font;
    QString shown;
    WhileShown([&] {
      placed = box->geometry();
      // Position and width come from the box, but the height from the label. The rectangle thus
      // covers the whole text, and a label taller than the room in the window fails the contains
      // check below.
      placed.setHeight(label->height());
      font = label->font();
      shown = label->text();
      window->close();
    });
    if (question) AskYesNo(text);
    else ShowMessageWindow(text);

    QVERIFY2(placed.right() < corner->x(), "the text runs under the close corner");
    QVERIFY(window->rect().contains(placed));
    if (question) QVERIFY2(placed.bottom() < Form29->B_OK->y(), "the question runs into its button");
    // Wraps the shown text again at the placed width. The height of 100000 is a bound no text here
    // reaches, so the result is the height the text really needs.
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, placed.width(), 100000), Qt::TextWordWrap, shown);
    QVERIFY2(needed.height() <= placed.height(),
             qPrintable(QString("%1 px of text in a label %2 px high").arg(needed.height()).arg(placed.height())));
    // A row with 0 makes no claim about the exact size and rests on the floor of 11 pixels checked
    // next.
    if (pixelSize) QCOMPARE(font.pixelSize(), pixelSize);
    QVERIFY(font.pixelSize() >= 11);
    // The window binds one-letter words before it shows a text, so the expected text goes through
    // the same function.
    QCOMPARE(shown, BindOneLetterWords(text));
  }

  // However long a message, it can be read whole: the window grows as far as
  // the screen has room, keeping its footer at the bottom, and then scrolls.
  void longMessagesAreReadWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    QString refused = QString::fromUtf8("Pominięto pytania z pliku /home/uczen/Dokumenty/pytania_angielski.txt:");
    // The line numbers run 3, 6, up to 30, which makes ten refusals; with the "2 more" added after
    // the loop they are the twelve of the row's name.
    for (int line = 3; line <= 30; line += 3)
      refused += QString::fromUtf8("\nwiersz %1: brak odpowiedzi (A:) po pytaniu").arg(line);
    refused += QStringLiteral("\n(i jeszcze 2)");
    QTest::newRow("twelve refused questions") << refused << false;
    QString paragraph;
    for (int i = 0; i < 12; ++i)
      paragraph += QString::fromUtf8("Nie można odczytać pliku bazy, sprawdź, czy plik istnieje. ");
    QTest::newRow("one long paragraph") << paragraph << false;
    QString lines;
    for (int line = 1; line <= 80; ++line) lines += QString::fromUtf8("wiersz %1: pominięty\n").arg(line);
    QTest::newRow("more lines than the screen holds") << lines + QStringLiteral("KONIEC") << true;
  }

  void longMessagesAreReadWhole() {
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    // The starting values are wrong on purpose: a reason that is not empty, and the opposite of
    // the expected scrolling. If the steps below never run, the checks fail.
    QString why = "not shown";
    bool scrolled = !scrolls;
    int height = 0;
    WhileShown([&] {
      why = test::WhyMessageIsNotReadWhole(Form20);
      scrolled = test::MessageScrolls(Form20);
      height = Form20->height();
      Form20->close();
    });
    ShowMessageWindow(text);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(scrolled, scrolls);
    // The window is 120 high as drawn, so anything above that shows it has grown.
    QVERIFY(height > 120);

    // Shown again with a short text, the window is as drawn.
    WhileShown([&] {
      height = Form20->height();
      scrolled = test::MessageScrolls(Form20);
      Form20->close();
    });
    ShowMessageWindow(QStringLiteral("Zapisano."));
    // One window object serves every message, so the growth and the scrolling of the long text
    // must be undone for the short one.
    QCOMPARE(height, 120);
    QVERIFY(!scrolled);
  }

  // The plain message box (the dictionary's only one, and every program's
  // before its windows exist) reads a text of any length whole as well: on
  // the screen, and scrolled to its last line when it is taller than that.
  void plainBoxReadsLongTextsWhole_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("two missing strips") << 2 << false;
    QTest::newRow("a hundred missing files") << 100 << true;
  }

  void plainBoxReadsLongTextsWhole() {
    QFETCH(int, lines);
    QFETCH(bool, scrolls);
    // Without the hook a real box opens, which the steps below can find and measure. The next init
    // installs the hook again.
    SetMessageBoxHook({});
    QStringList missing;
    for (int i = 1; i <= lines; ++i) missing << QStringLiteral("Nie moge otworzyc pliku : \"but_s\\plik%1.bmp\"").arg(i);
    QString why = "not shown";
    bool scrolled = !scrolls;
    WhileShown([&] {
      // The box is not one of the global windows, so it is looked up as the active modal widget.
      // If there is none, why keeps its "not shown" and the test fails.
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      why.clear();
      QLabel* label = nullptr;
      // The box may hold more than one label, so the one with the message is recognised by the
      // words each line begins with.
      for (QLabel* l : box->findChildren<QLabel*>())
        if (l->text().startsWith("Nie moge")) label = l;
      // The checks go from the outside in and stop at the first that fails: the box on the screen,
      // the label found, the label as tall as its wrapped text, and last how much of the label is
      // visible. Only a label that is partly hidden needs a scroll bar; one in full view counts as
      // not scrolled.
      if (!QRect(QPoint(0, 0), ScreenSize()).contains(box->geometry())) why = "the box runs off the screen";
      else if (!label) why = "no text";
      else if (label->heightForWidth(label->width()) > label->height()) why = "the label is shorter than its text";
      else if (label->visibleRegion().boundingRect().height() < label->height()) {
        auto* area = box->findChild<QScrollArea*>();
        scrolled = area && area->verticalScrollBar()->isVisible();
        if (!scrolled) {
          why = "the text neither fits nor scrolls";
        } else {
          // Scrolls to the very end and then maps the label's bottom edge into the viewport. An
          // edge lower than the viewport's height would mean that the last line can never be seen.
          area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
          if (label->mapTo(area->viewport(), QPoint(0, label->height())).y() > area->viewport()->height())
            why = "the end of the text cannot be brought into view";
        }
      } else {
        scrolled = false;
      }
      box->close();
    });
    ShowWarningBox(missing.join('\n'));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(scrolled, scrolls);
  }

  // Polish typesetting: a one-letter word goes to the next line with the word
  // after it.
  void oneLetterWordsKeepWithTheNext_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bound");
    auto row = [](const char* name, const char* text, const char* bound) {
      QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(bound);
    };
    // Binding puts a no-break space, U+00A0, where the ordinary space after the one-letter word
    // was, so the text keeps its length.
    row("the exit question", "pracę z programem?", "pracę z\u00A0programem?");
    // One-letter words in a row chain together: each of the six binds the word after it, and the
    // whole text becomes one piece that cannot be broken.
    row("each of a, i, o, u, w, z", "a i o u w z x", "a\u00A0i\u00A0o\u00A0u\u00A0w\u00A0z\u00A0x");
    row("capitals and the start", "W systemie i W bazie", "W\u00A0systemie i\u00A0W\u00A0bazie");
    row("after a bracket or a quote", "(w nawiasie) \"z cudzysłowem\"",
        "(w\u00A0nawiasie) \"z\u00A0cudzysłowem\"");
    // The letter has to be a whole word: the z that ends "raz" and the u that ends "mu" bind
    // nothing.
    row("the end of a longer word", "raz dwa, mu ono", "raz dwa, mu ono");
    row("other letters", "x y ł b", "x y ł b");
    // Binding needs a space right after the letter. Here a full stop, a comma or the end of the
    // text follows instead.
    row("at the end or before punctuation", "to a. i, w", "to a. i, w");
  }

  void oneLetterWordsKeepWithTheNext() {
    QFETCH(QString, text);
    QFETCH(QString, bound);
    QCOMPARE(BindOneLetterWords(text), bound);
  }

  // A page the desktop cannot open (no browser, no xdg-open) is told in the
  // message window; an opened one is not. The help window's web links too.
  void pageThatCannotBeOpenedIsTold() {
    // While in scope it stands in for the desktop's browser: opens decides whether a page opens,
    // and asked lists the addresses in the order they were requested.
    test::FakeBrowser browser;
    browser.opens = false;
    QString told;
    WhileShown([&] {
      told = Form20->isVisible() ? Form20->Label1->text() : QString();
      Form20->close();
    });
    OpenInBrowser(QUrl("https://example.org/seria"));
    QVERIFY2(told.contains(QString::fromUtf8("Nie udało się otworzyć strony")), qPrintable(told));

    told.clear();
    // The outer steps run in the help window, the inner ones in the message window that FollowLink
    // brings up. FollowLink returns only after that message is closed, and then the help window
    // can be closed too.
    WhileShown([&] {
      WhileShown([&] {
        told = Form20->isVisible() ? Form20->Label1->text() : QString();
        Form20->close();
      });
      Form28->FollowLink(QUrl("https://example.org/"));
      Click(Form28->btn_exit);
    });
    ShowHelpWindow("b.html");
    QVERIFY(!told.isEmpty());

    browser.opens = true;
    OpenInBrowser(QUrl("https://example.org/inna"));  // returns without a window
    QVERIFY(!Form20->isVisible());
    // The two addresses that failed are in the list as well: a failure is told after the browser
    // was asked, not instead of asking.
    QCOMPARE(browser.asked, (QList<QUrl>{QUrl("https://example.org/seria"), QUrl("https://example.org/"),
                                 QUrl("https://example.org/inna")}));
  }

  // --- yes/no window ---

  void yesNoAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("ok button") << "ok" << true;
    QTest::newRow("enter") << "enter" << true;
    QTest::newRow("close corner") << "close" << false;
    QTest::newRow("esc after a yes") << "esc" << false;
    QTest::newRow("window closed") << "window" << false;
    QTest::newRow("space does nothing, then esc") << "space" << false;
  }

  // The answer comes back in the global YesNoAnswer, which holds true when the window opens. The
  // rows that expect false therefore fail if the window leaves an old answer standing.
  void yesNoAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    YesNoAnswer = true;  // a previous question answered yes
    WhileShown([&] {
      if (how == "ok") Click(Form29->B_OK);
      if (how == "enter") QTest::keyClick(Form29, Qt::Key_Return);
      if (how == "close") Click(Form29->B_Zamknij);
      if (how == "esc") QTest::keyClick(Form29, Qt::Key_Escape);
      if (how == "window") Form29->close();
      // Space closes the message window, but it must neither answer nor close a question, so the
      // window is checked before Esc ends it.
      if (how == "space") {
        QTest::keyClick(Form29, Qt::Key_Space);
        QVERIFY(Form29->isVisible());
        QTest::keyClick(Form29, Qt::Key_Escape);
      }
    });
    Form29->Label1->setText(QString::fromUtf8("Czy usunąć?"));
    YesNoAnswer = true;
    Form29->ShowModal();
    QCOMPARE(YesNoAnswer, answer);
  }

  // --- one-line edit window ---

  void editWindow() {
    // B_OK follows different conditions on opening and after typing: "a" opens without the button,
    // while "x" typed into an empty box brings it up. A text of blanks alone opens without it as
    // well.
    struct Step {
      const char* start;
      const char* typed;      // typed after the text was put in the box
      bool okAtShow;          // B_OK visible when the window shows
      bool okAfterTyping;
      const char* action;     // "ok", "enter", "esc", "close"
      const char* result;     // CommentEditText afterwards
    } steps[] = {
        {"a", "", false, false, "enter", "a"},      // Enter without B_OK does nothing; Esc below
        {"a", "b", false, true, "ok", "ab"},
        {"ab", "", true, true, "ok", "ab"},
        {"", "x", false, true, "enter", "x"},
        {"stary", "  ", true, true, "esc", "stary"},  // cancelling keeps the caller's text
        {"stary", "nowy", true, true, "close", "stary"},
        {"", "  abc  ", false, true, "ok", "abc"},    // stored without the blanks
        {"   ", "", false, false, "esc", "   "},
    };
    for (const Step& s : steps) {
      CommentEditText = s.start;
      bool okAtShow = false, okAfterTyping = false;
      WhileShown([&] {
        okAtShow = !Form27->B_OK->isHidden();
        QCOMPARE(Form27->Edit1->text(), QString::fromUtf8(s.start));
        // Puts the cursor behind the text with nothing selected, so that typing adds to it: "a"
        // and a typed "b" give "ab". Over a selection the "b" would replace the "a".
        Form27->Edit1->end(false);
        QTest::keyClicks(Form27->Edit1, s.typed);
        // With nothing typed there is no change to observe, so the state on opening counts for
        // both.
        if (*s.typed == 0) okAfterTyping = okAtShow;
        else okAfterTyping = !Form27->B_OK->isHidden();
        const std::string action = s.action;
        if (action == "ok") Click(Form27->B_OK);
        if (action == "enter") QTest::keyClick(Form27->Edit1, Qt::Key_Return);
        if (action == "esc") QTest::keyClick(Form27->Edit1, Qt::Key_Escape);
        if (action == "close") Click(Form27->B_Zamknij);
        // Enter in the first step leaves the window open; Esc then closes it, and the result is
        // the caller's untouched "a".
        if (Form27->isVisible()) QTest::keyClick(Form27->Edit1, Qt::Key_Escape);
      });
      Form27->ShowModal();
      QVERIFY2(okAtShow == s.okAtShow, s.start);
      QVERIFY2(okAfterTyping == s.okAfterTyping, s.typed);
      QCOMPARE(CommentEditText, std::string(s.result));
    }
  }

  void editWindowKeepsItsLimitAndItsCodePage() {
    CommentEditText = "";
    // The limit belongs to the shared window, so the last line of this test sets it to 100 for the
    // tests that follow.
    Form27->Edit1->setMaxLength(30);
    WhileShown([&] {
      // Forty keystrokes meet a limit of 30, and the last ten are dropped.
      QTest::keyClicks(Form27->Edit1, QString(40, QChar('x')));
      QCOMPARE(Form27->Edit1->text().size(), 30);
      Form27->Edit1->setText(QString::fromUtf8("Zażółć 中"));
      // The Chinese character is what the window refuses. The click on B_OK does not return until
      // the message about it is closed, so the closing has to be armed first.
      WhileShown([&] { Form20->close(); });  // the refusal
      Click(Form27->B_OK);
      QVERIFY(Form27->isVisible());  // not taken
      Form27->Edit1->setText(QString::fromUtf8("Zażółć"));
      Click(Form27->B_OK);
    });
    Form27->ShowModal();
    // The text is stored in a single-byte code page: its six letters come back as six bytes, where
    // UTF-8 would take ten.
    QCOMPARE(CommentEditText, std::string("Za\xBF\xF3\xB3\xE6"));
    Form27->Edit1->setMaxLength(100);
  }

  // A caller's title is the window's and its band's while it asks; closed,
  // the window is the plain comment window again, for the next caller that
  // sets nothing (the lesson's comment sets no prompt).
  void editWindowTitleAndPromptServeOneAsking() {
    struct Seen {
      QString window, band, prompt;
    };
    // Copies the three texts while the window is open, because closing it puts the plain ones
    // back.
    const auto seen = [] {
      return Seen{Form27->windowTitle(), Form27->L_Tytul->text(), Form27->Label1->text()};
    };
    CommentEditText = "";
    Form27->setWindowTitle(QStringLiteral("Nowa grupa tematyczna"));
    Form27->Label1->setText(QString::fromUtf8("Podaj nazwę nowej grupy tematycznej:"));
    Seen asking, plain;
    WhileShown([&] {
      asking = seen();
      QTest::keyClick(Form27->Edit1, Qt::Key_Escape);
    });
    Form27->ShowModal();
    WhileShown([&] {
      plain = seen();
      QTest::keyClick(Form27->Edit1, Qt::Key_Escape);
    });
    Form27->ShowModal();
    QCOMPARE(asking.window, QStringLiteral("Nowa grupa tematyczna"));
    // Only the window title was set above; the band takes its text from it.
    QCOMPARE(asking.band, asking.window);
    QCOMPARE(asking.prompt, QString::fromUtf8("Podaj nazwę nowej grupy tematycznej:"));
    QCOMPARE(plain.window, QStringLiteral("Komentarz"));
    QCOMPARE(plain.band, plain.window);
    QCOMPARE(plain.prompt, QString());
  }

  // --- answer pop-up ---

  void answerPopUpClosesWhenAnotherWindowTakesTheFocus() {
    QWidget lesson;
    lesson.resize(800, 600);
    lesson.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lesson));
    Form6->L_Odp->setText("the answer");
    Form6->ShowModeless();
    // Losing the focus is what closes the pop-up, so it has to have the focus first. QTRY_VERIFY
    // keeps handling events until the window system has reported the change or its time runs out.
    QApplication::setActiveWindow(Form6);
    QTRY_VERIFY(Form6->isActiveWindow());
    QCOMPARE(Form6->pos(), QPoint(189, 361));
    QApplication::setActiveWindow(&lesson);  // a click on the lesson screen
    QTRY_VERIFY(!Form6->isVisible());

    // Either key closes the pop-up at once, without another window taking the focus.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      Form6->ShowModeless();
      QApplication::setActiveWindow(Form6);
      QTest::keyClick(Form6, key);
      QVERIFY(!Form6->isVisible());
    }
  }

  // Shown over a modal window, the pop-up belongs to it and goes with it,
  // however that window closes.
  void answerPopUpGoesWithTheModalWindowItWasShownOver() {
    ZForm lesson;
    lesson.resize(800, 600);
    bool shown = false;
    // A zero timer fires as soon as the event loop started by ShowModal below is running, when the
    // lesson window is already modal.
    QTimer::singleShot(0, [&] {
      // Closes the lesson window however these steps end. A QTRY_VERIFY that fails returns early,
      // and without the guard ShowModal would then never come back.
      const auto closeLesson = qScopeGuard([&] { lesson.close(); });
      QTRY_VERIFY(lesson.isActiveWindow());
      Form6->ShowModeless();
      QTRY_VERIFY(Form6->isActiveWindow());
      shown = Form6->isVisible();
    });
    lesson.ShowModal();
    QVERIFY(shown);
    QVERIFY(!Form6->isVisible());
  }

  // --- help window ---

  void helpOpensAtTheFirstPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("contentsButton");
    QTest::newRow("contents") << "" << "index.html" << false;
    QTest::newRow("page") << "a.html" << "a.html" << true;
    // The anchor lies below 200 paragraphs, so a scroll position of 0 proves that it was dropped
    // and the page opened at its top.
    QTest::newRow("anchor dropped") << "logowanie.html#nowy" << "logowanie.html" << true;
    QTest::newRow("missing page") << "brak.html" << "index.html" << false;
  }

  void helpOpensAtTheFirstPage() {
    QFETCH(QString, page);
    QFETCH(QString, opened);
    QFETCH(bool, contentsButton);
    std::string file;
    int scroll = -1;
    // handled starts as true and scroll as -1, values the checks reject, so steps that never run
    // cannot pass. handled becomes false only if the window is still open after both keys.
    bool spis = false, handled = true;
    WhileShown([&] {
      file = Form28->CurrentFile();
      scroll = Form28->HTMLViewer1->verticalScrollBar()->value();
      spis = !Form28->btn_spis->isHidden();
      // No keys here: Esc and F1 leave the window as it is.
      QTest::keyClick(Form28, Qt::Key_Escape);
      QTest::keyClick(Form28->HTMLViewer1, Qt::Key_F1);
      handled = !Form28->isVisible();
      Click(Form28->btn_exit);
    });
    ShowHelpWindow(page.toStdString());
    // The folder name is joined on without a separator, so Path() has to end with one.
    QCOMPARE(QString::fromStdString(file), QString::fromStdString(dir_.Path()) + "htm_s/" + opened);
    QCOMPARE(scroll, 0);  // at the top
    QCOMPARE(spis, contentsButton);
    QVERIFY(!handled);
  }

  // Page A, a link to B, the contents, a link to C; back shows the contents,
  // B where it was left, A, and closes.
  void helpHistoryWalk() {
    const QString help = QString::fromStdString(dir_.Path()) + "htm_s/";
    QStringList shown;
    // The two differ from the start, so readings that were never taken cannot compare as equal.
    int bScroll = -1, bScrollBack = -2;
    auto current = [] { return QString::fromStdString(Form28->CurrentFile()); };
    WhileShown([&] {
      Form28->FollowLink(QUrl("b.html"));
      Form28->HTMLViewer1->verticalScrollBar()->setValue(300);
      // Reads the position back instead of trusting 300, because a scroll bar cuts a value to its
      // range.
      bScroll = Form28->HTMLViewer1->verticalScrollBar()->value();
      Click(Form28->btn_spis);
      QVERIFY(Form28->btn_spis->isHidden());
      Form28->FollowLink(QUrl("a.html"));
      QVERIFY(!Form28->btn_spis->isHidden());
      // The history now holds a, b, index and a. Three steps back show index, b and the first a;
      // the fourth finds nothing earlier and closes the window.
      Click(Form28->K_Wroc);
      shown << current();
      Click(Form28->K_Wroc);
      shown << current();
      bScrollBack = Form28->HTMLViewer1->verticalScrollBar()->value();
      Click(Form28->K_Wroc);
      shown << current();
      Click(Form28->K_Wroc);  // the fourth closes
    });
    ShowHelpWindow("a.html");
    QVERIFY(!Form28->isVisible());
    QCOMPARE(shown, (QStringList{help + "index.html", help + "b.html", help + "a.html"}));
    QVERIFY(bScroll > 0);
    QCOMPARE(bScrollBack, bScroll);
  }

  // Links are recorded as the viewer resolves them: an anchor inside the page,
  // a page in a folder and a way back out of it; the web is not recorded.
  void helpRecordsResolvedLinks() {
    const QString help = QString::fromStdString(dir_.Path()) + "htm_s/";
    QStringList shown;
    auto current = [] { return QString::fromStdString(Form28->CurrentFile()); };
    test::FakeBrowser browser;
    WhileShown([&] {
      // A jump inside the page is a step of its own in the history, recorded with its anchor.
      // Going back from sub/c.html therefore returns to the anchor and not to the top of b.html.
      Form28->FollowLink(QUrl("#dol"));
      shown << current();
      QVERIFY(Form28->HTMLViewer1->verticalScrollBar()->value() > 0);
      Form28->FollowLink(QUrl("sub/c.html"));
      shown << current();
      Form28->FollowLink(QUrl("../a.html"));
      shown << current();
      // The current page is a.html. Had the web link been recorded, the first step back would show
      // a.html again instead of sub/c.html.
      const int index = Form28->History().Index();
      Form28->FollowLink(QUrl("https://example.org/"));
      QCOMPARE(Form28->History().Index(), index);
      Click(Form28->K_Wroc);
      shown << current();
      Click(Form28->K_Wroc);
      shown << current();
      QVERIFY(Form28->HTMLViewer1->verticalScrollBar()->value() > 0);  // back at the anchor
      Click(Form28->btn_exit);
    });
    ShowHelpWindow("b.html");
    QCOMPARE(shown, (QStringList{help + "b.html#dol", help + "sub/c.html", help + "a.html",
                                 help + "sub/c.html", help + "b.html#dol"}));
    QCOMPARE(browser.asked, QList<QUrl>{QUrl("https://example.org/")});
  }

  void helpWrapsAfterFiftySteps() {
    WhileShown([&] {
      // The opening page and these 50 links are enough to make the history wrap. The pages
      // alternate, b first, so that each link leaves the page it is followed from.
      for (int i = 0; i < 50; ++i) Form28->FollowLink(QUrl(i % 2 ? "a.html" : "b.html"));
      QVERIFY(Form28->History().Wrapped());
      // Going back closes the window only at the first entry, and a wrapped history no longer has
      // one. Sixty steps, more than were taken forward, just go round.
      for (int i = 0; i < 60; ++i) Click(Form28->K_Wroc);
      QVERIFY(Form28->isVisible());  // cycles, never closes
      Click(Form28->btn_exit);
    });
    ShowHelpWindow("index.html");
  }

  void helpPrintsThePage() {
    const std::string pdf = dir_ / "strona.pdf";
    WhileShown([&] {
      // A PDF file takes the place of a printer: PrintPage draws on the printer its caller passes,
      // so the page can be printed without the button.
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf));
      Form28->PrintPage(printer);
      // No printer installed here: the print button says so.
      WhileShown([&] {
        QVERIFY(Form20->isVisible());
        QVERIFY(Form20->Label1->text().contains("drukark"));
        Form20->close();
      });
      Click(Form28->K_Drukuj);
      Click(Form28->btn_exit);
    });
    ShowHelpWindow("a.html");
    // The size tells a printed page from an empty file, and the first bytes show that it is a PDF.
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
    QCOMPARE(TempDirHead(pdf), std::string("%PDF"));
  }

 private:
  // Four bytes are enough, since a PDF file begins with its signature; substr also copes with a
  // shorter file.
  static std::string TempDirHead(const std::string& path) {
    return test::TempDir::Read(path).substr(0, 4);
  }
};

// The environment is prepared before the QApplication exists, as Qt reads it during construction.
// The test object is declared after the application and so destroyed before it, which the window
// it owns needs: no widget may outlive the application.
int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("Zavrotel 5.0 - Wiertalno");
  CommonWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_common_windows.moc"
