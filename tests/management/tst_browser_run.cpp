// The base browser on a copy of the demo program directory, as a user meets
// it: the filter lists under their own titles; an entry taken out of the
// repetitions offers no bin any more; a question-and-answer file saved as
// UTF-8 in a sibling folder is chosen through the chooser's tree and stored
// in the base's code page, with the mouse and with the keys alone; the entry
// editor's and its prompt's titles say what they do; a deletion that could
// not be stored is written at the end of the run.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "management/logic/browser.h"
#include "management/ui/base_browser.h"
#include "management/ui/entry_editor_window.h"
#include "management/ui/file_chooser.h"
#include "platform/qt/application_setup.h"
#include "tests/support/demo_copy.h"
#include "tests/support/file_chooser_steps.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::Script;
using zv::test::Showing;

namespace {

// The titles over the browser's filter lists: for each list, the title whose
// left edge is the list's, empty when none.
QStringList FilterTitlesOverLists() {
  QStringList titles;
  for (const QComboBox* list : {Form2->CB_Gr_Tem, Form2->CB_Poziom, Form2->CB_Rodzaj, Form2->CB_Jakie_Cw,
                                Form2->CB_Uczone, Form2->CB_Filtr_2}) {
    QString over;
    for (const QLabel* title : Form2->L_Filtr_opis->findChildren<QLabel*>())
      if (title->isVisibleTo(Form2) && title->mapTo(Form2, QPoint(0, 0)).x() == list->x() &&
          title->mapTo(Form2, QPoint(0, title->height())).y() <= list->y())
        over = title->text();
    titles << over;
  }
  return titles;
}

void SelectRow(int row) {
  QTableWidget* grid = Form2->Grid1;
  grid->scrollToItem(grid->item(row, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
}

}  // namespace

class BrowserRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void browseResetImportAndEdit() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string questions = dir_ / "pytania";
    LastChosenFile = dir_.Write("pytania/angielski/stare.txt", "Q: old\r\n");
    dir_.Write("pytania/niemiecki/nowe.txt", "Q: Jak się masz?\nA: dobrze, dziękuję\n");
    QStringList titles;
    bool binBefore = false, binAfter = true, resetAfter = true, restoreAfter = true;
    QString chooserTitle, report, editTitle, groupTitle, groupWindowTitle, titleAfterPrompt, newTitle;
    int imported = 0;
    std::string foreign, meaning;
    Script script(AfterNewUser("Ola", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [] {
           // The first entry is being learned.
           TRepetitionRecord& r = RepetitionRecords.Repetitions[1];
           r.Id = WordBase.WordId[1];
           r.RepeatCount = 3;
           r.Interval = 5;
           r.FirstDate = 45000;
           r.LastDate = 45010;
           Form1->L_PrzegladajClick();
         }},
        {[] { return Showing(Form2); },
         [&] {
           Click(Form2->K_filtr);
           titles = FilterTitlesOverLists();
           Click(Form2->K_wszystkie);
           // "Zeruj" takes the entry out of the repetitions: nothing is left
           // to move into the bin.
           SelectRow(0);
           binBefore = Form2->K_Do_Kosza->isVisible() && Form2->K_Zeruj->isVisible();
           Click(Form2->K_Zeruj);
           binAfter = Form2->K_Do_Kosza->isVisible();
           resetAfter = Form2->K_Zeruj->isVisible();
           restoreAfter = Form2->K_Przywroc->isVisible();
           Click(Form2->K_import_qa);
         }},
        // The file from the sibling folder, through the tree.
        {[] { return Showing(Form34); },
         [&] {
           chooserTitle = Form34->L_Tytul->text();
           test::ClickChooserFolder(questions + "/niemiecki");
           QTRY_COMPARE(test::ChooserFiles(), QStringList({"nowe.txt"}));
           test::ClickChooserFile(QStringLiteral("nowe.txt"));
           Click(Form34->K_OK);
         }},
        {[] { return Showing(Form20); },
         [&] {
           report = test::PlainText(Form20->Label1);
           Form20->close();
         }},
        // The imported item, a user entry, opens in the editor.
        {[] { return Showing(Form2) && !Showing(Form20) && !Showing(Form34); },
         [&] {
           imported = WordBase.WordCount;
           foreign = WordBase.WordForeign[static_cast<size_t>(imported)];
           meaning = WordBase.WordMeaning[static_cast<size_t>(imported)];
           SelectRow(Browser.ResultCount - 1);
           Click(Form2->K_Edycja);
         }},
        {[] { return Showing(Form13); },
         [&] {
           editTitle = Form13->L_Tytul->text();
           Form13->K_nowa_g_temClick();
         }},
        {[] { return Showing(Form27); },
         [&] {
           groupTitle = Form27->L_Tytul->text();
           groupWindowTitle = Form27->windowTitle();
           QTest::keyClick(Form27, Qt::Key_Escape);
         }},
        {[] { return Showing(Form13) && !Showing(Form27); },
         [&] {
           titleAfterPrompt = Form27->L_Tytul->text();
           QTest::keyClick(Form13, Qt::Key_Escape);
         }},
        {[] { return Showing(Form2) && !Showing(Form13); }, [] { QTest::keyClick(Form2, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form2); }, [] { Form1->k_nowe_slowkoClick(); }},
        {[] { return Showing(Form13); },
         [&] {
           newTitle = Form13->L_Tytul->text();
           QTest::keyClick(Form13, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form13); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QCOMPARE(titles, QStringList({"Grupa tematyczna:", "Poziom:", "Typ:", "Typ jedn.:", QString::fromUtf8("Uczysz się:"),
                                  "Inne:"}));
    QVERIFY(binBefore);
    QVERIFY(!binAfter);
    QVERIFY(!resetAfter);
    QVERIFY(!restoreAfter);

    QVERIFY(chooserTitle.contains(QStringLiteral("QA")));
    QCOMPARE(report, QStringLiteral("Zaimportowano: 1 jednostek!"));
    QCOMPARE(foreign, std::string("Jak si\xEA masz?"));
    QCOMPARE(meaning, std::string("dobrze, dzi\xEAkuj\xEA"));
    const std::string entries = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    QVERIFY(entries.find("Jak si\xEA masz? = dobrze, dzi\xEAkuj\xEA") != std::string::npos);

    QCOMPARE(editTitle, QString::fromUtf8("Edycja słówka"));
    QCOMPARE(groupTitle, QStringLiteral("Nowa grupa tematyczna"));
    QCOMPARE(groupWindowTitle, groupTitle);
    QCOMPARE(titleAfterPrompt, QStringLiteral("Komentarz"));
    QCOMPARE(newTitle, QString::fromUtf8("Nowe słówko"));
  }

  // A question file comes in as its author wrote it, or not at all. A UTF-8
  // file whose text the base cannot hold, or one joined from UTF-8 and
  // Windows-1250 text, is refused naming the character, and neither the
  // browser nor the user entry file gets an entry of it; a Polish list in
  // Windows-1250 capitals that passes for UTF-8 comes in byte for byte.
  void aFileIsTakenOnlyAsWritten_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("refusal");     // empty: taken
    QTest::addColumn<QByteArray>("question");  // the entry made, in the base's bytes
    // Each row logs in a user of its own: "Iza", "Iza1"...
    QTest::newRow("an arrow") << QByteArray("Q: go \u2192 went\nA: i\u015B\u0107\n")
                              << QString::fromUtf8("zawiera znak „→” (U+2192)") << QByteArray();
    QTest::newRow("a pound sign") << QByteArray("Q: pound (\u00A3)\nA: funt\n")
                                  << QString::fromUtf8("zawiera znak „£” (U+00A3)") << QByteArray();
    QTest::newRow("joined") << QByteArray("Q: wrong\nA: \x9Fle\n\nQ: pound (\u00A3)\nA: funt\n")
                            << QString::fromUtf8("wiersz 4 zawiera znak „£” (U+00A3) zapisany w UTF-8")
                            << QByteArray();
    QTest::newRow("KOŃ… in windows-1250") << QByteArray("Q: KO\xD1\x85\r\nA: horse\r\n") << QString()
                                          << QByteArray("KO\xD1\x85");
  }

  void aFileIsTakenOnlyAsWritten() {
    QFETCH(QByteArray, file);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, question);
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string folder = dir_ / "qa";
    dir_.Write("qa/lista.txt", file.toStdString());
    const std::string entriesBefore = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    QStringList messages;
    int before = -1, after = -1;
    std::string made;
    const auto message = [&] {
      messages << test::PlainText(Form20->Label1);
      Form20->close();
    };
    std::vector<Script::Step> steps = {
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->L_PrzegladajClick(); }},
        {[] { return Showing(Form2); },
         [&] {
           before = WordBase.WordCount;
           Click(Form2->K_import_qa);
         }},
        {[] { return Showing(Form34); },
         [&] {
           test::ClickChooserFolder(folder);
           QTRY_COMPARE(test::ChooserFiles(), QStringList({"lista.txt"}));
           test::ClickChooserFile(QStringLiteral("lista.txt"));
           Click(Form34->K_OK);
         }},
        {[] { return Showing(Form20); }, message},
    };
    if (!refusal.isEmpty()) steps.push_back({[] { return Showing(Form20); }, message});
    steps.insert(steps.end(), {
        {[] { return Showing(Form2) && !Showing(Form20) && !Showing(Form34); },
         [&] {
           after = WordBase.WordCount;
           if (after > before) made = WordBase.WordForeign[static_cast<size_t>(after)];
           QTest::keyClick(Form2, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form2); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    });
    static int row = 0;
    const std::string user = row == 0 ? "Iza" : "Iza" + std::to_string(row);
    ++row;
    Script script(AfterNewUser(user.c_str(), steps));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    const std::string entriesAfter = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    if (refusal.isEmpty()) {
      QCOMPARE(messages, QStringList({"Zaimportowano: 1 jednostek!"}));
      QCOMPARE(after, before + 1);
      QCOMPARE(QByteArray::fromStdString(made), question);
      QVERIFY(entriesAfter.find(question.toStdString() + " = horse") != std::string::npos);
      return;
    }
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[0].contains(refusal), qPrintable(messages[0]));
    QCOMPARE(messages[1], QStringLiteral("Zaimportowano: 0 jednostek!"));
    QCOMPARE(after, before);
    QCOMPARE(entriesAfter, entriesBefore);
  }

  // A user without a mouse: from the chooser's opening, the keys alone take
  // a question file, the first time from the program directory down, the
  // next time from a sibling of that file's folder; the imported entries are
  // stored when the browser closes.
  void importChosenByKeys() {
    EndOfRunSaving = BaseEndOfRunSteps();
    const std::string top = dir_ / "klawisze";
    dir_.Write("klawisze/angielski/stare.txt", "Q: Good morning\nA: dzień dobry\n");
    dir_.Write("klawisze/niemiecki/a.txt", "Q: Guten Morgen\n");
    dir_.Write("klawisze/niemiecki/b.txt", "Q: Wie geht es dir?\nA: jak się masz?\n");
    std::vector<bool> startedInTree;
    QStringList reports;
    int before = 0;
    std::vector<std::string> foreign, meaning;
    const auto key = [](Qt::Key k) { test::KeyThroughWindow(Form34, k); };
    // Over to the files of the highlighted folder, the last of them, chosen.
    const auto chooseLastFile = [key] {
      key(Qt::Key_Tab);
      key(Qt::Key_End);
      key(Qt::Key_Return);
    };
    const auto report = [&] {
      reports << test::PlainText(Form20->Label1);
      test::KeyThroughWindow(Form20, Qt::Key_Return);
    };
    const auto chooserOpens = [] { return Showing(Form34); };
    const auto backInBrowser = [] { return Showing(Form2) && !Showing(Form20) && !Showing(Form34); };
    Script script(AfterNewUser("Ela", {
        {[] { return Showing(Form1) && !Showing(Form20); }, [] { Form1->L_PrzegladajClick(); }},
        {[] { return Showing(Form2); },
         [&] {
           before = WordBase.WordCount;
           Click(Form2->K_import_qa);
         }},
        // Opened in the program directory: the folder typed, unfolded,
        // and the first folder in it.
        {chooserOpens,
         [&] {
           startedInTree.push_back(Form34->focusWidget() == Form34->DirectoryListBox1);
           QTRY_COMPARE(test::ChooserTreeRow(0) + "/", dir_.Path());
           QTRY_VERIFY(test::ChooserTreeRows().contains(QString::fromStdString(top)));
           test::TypeThroughWindow(Form34, "klawisze");
           QCOMPARE(test::ChooserTreeRow(0), top);
           key(Qt::Key_Return);
           QTRY_COMPARE(test::ChooserTreeRow(1), top + "/angielski");
           key(Qt::Key_Down);
           chooseLastFile();
         }},
        {[] { return Showing(Form20); }, report},
        {backInBrowser, [] { Click(Form2->K_import_qa); }},
        // Opened in that folder: down to its sibling.
        {chooserOpens,
         [&] {
           startedInTree.push_back(Form34->focusWidget() == Form34->DirectoryListBox1);
           QTRY_COMPARE(test::ChooserTreeRow(1), top + "/niemiecki");
           key(Qt::Key_Down);
           chooseLastFile();
         }},
        {[] { return Showing(Form20); }, report},
        {backInBrowser,
         [&] {
           for (int i = before + 1; i <= WordBase.WordCount; ++i) {
             foreign.push_back(WordBase.WordForeign[static_cast<size_t>(i)]);
             meaning.push_back(WordBase.WordMeaning[static_cast<size_t>(i)]);
           }
           test::KeyThroughWindow(Form2, Qt::Key_Escape);
         }},
        {[] { return Showing(Form1) && !Showing(Form2); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(startedInTree, std::vector<bool>({true, true}));
    QCOMPARE(reports, QStringList({"Zaimportowano: 1 jednostek!", "Zaimportowano: 1 jednostek!"}));
    QCOMPARE(foreign, std::vector<std::string>({"Good morning", "Wie geht es dir?"}));
    QCOMPARE(meaning, std::vector<std::string>({"dzie\xF1 dobry", "jak si\xEA masz?"}));
    const std::string entries = test::TempDir::Read(dir_ / "db/eng_34/sbusr.txt");
    QVERIFY(entries.find("Good morning = dzie\xF1 dobry") != std::string::npos);
    QVERIFY(entries.find("Wie geht es dir? = jak si\xEA masz?") != std::string::npos);
  }

  // A deletion that cannot be stored is kept: with a folder in the user entry
  // file's place, closing the browser tells the failure; the folder removed,
  // the end of the run writes the file without the entry.
  void deletionWrittenAtTheEndOfTheRun() {
    EndOfRunSaving = BaseEndOfRunSteps();
    constexpr int kZebra = 77777;
    const std::string file = dir_ / "db/eng_34/sbusr.txt";
    dir_.Write("db/eng_34/sbusr.txt", test::TempDir::Read(file) +
                                          "99 177777 24 zebra = zebra po polsku == = = = = == n = =\r\n"
                                          "99 177778 24 yak = jak == = = = = == n = =\r\n");
    QStringList messages;
    int row = -1;
    const auto message = [&] {
      messages << test::PlainText(Form20->Label1);
      Form20->close();
    };
    Script script(test::ThenLeave(AfterNewUser("Zosia", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           test::TempDir::FolderInPlaceOf(file);
           Form1->L_PrzegladajClick();
         }},
        {[] { return Showing(Form2); },
         [&] {
           row = IndexOfId(kZebra) - 1;
           QVERIFY(row >= 0);
           SelectRow(row);
           QVERIFY(Form2->K_Usun_Slowko->isVisible());
           Click(Form2->K_Usun_Slowko);
         }},
        {[] { return Showing(Form29); }, [] { Click(Form29->B_OK); }},
        {[] { return Showing(Form20); }, message},
        // The deleted entry is listed with empty texts.
        {[&] {
           return Showing(Form2) && !Showing(Form20) && !Showing(Form29) &&
                  Form2->Grid1->item(row, 0)->text().trimmed().isEmpty();
         },
         [] { QTest::keyClick(Form2, Qt::Key_Escape); }},
        {[] { return Showing(Form20); }, message},
    }), [] { return Showing(Form1) && !Showing(Form2) && !Showing(Form20); },
                                  [&] { std::filesystem::remove(file); }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], QString::fromUtf8(
                              "Usunięto jednostkę, aktualizacja nastąpi po ponownym uruchomieniu programu."));
    QVERIFY2(messages[1].startsWith(QString::fromStdString(test::WriteFailureStart(file))), qPrintable(messages[1]));
    const std::string entries = test::TempDir::Read(file);
    QVERIFY2(entries.find("yak = jak") != std::string::npos, entries.c_str());
    QVERIFY2(entries.find("zebra") == std::string::npos, entries.c_str());
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  BrowserRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_run.moc"
