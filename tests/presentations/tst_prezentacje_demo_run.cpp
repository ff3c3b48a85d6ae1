// Prezentacje end to end on a copy of the demo program directory, with the
// program's own windows and the learner's input only: a new user logs in,
// opens the house presentation from the chooser and works through its four
// modes (reading, pointing at the words heard, dragging the words to their
// places, typing them), then the results file holds one result per mode and
// the chooser, shown again, marks the row done. Then, logged in again, the
// user solves the house word search and the house crossword, both opened
// from the chooser, and their results are stored and shown. A result whose
// store fails is kept and written at the end of the run.
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <filesystem>
#include <map>

#include "apps/prezentacje/prezentacje_startup.h"
#include "core/logic/exercise_info.h"
#include "core/logic/program_paths.h"
#include "core/ui/image_widgets.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/text_codec.h"
#include "presentations/logic/crossword.h"
#include "presentations/logic/picture_presentation.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "presentations/logic/word_search_grid.h"
#include "presentations/ui/crossword_window.h"
#include "presentations/ui/exercise_chooser.h"
#include "presentations/ui/login_window.h"
#include "presentations/ui/main_menu.h"
#include "presentations/ui/presentation_window.h"
#include "presentations/ui/prez_windows.h"
#include "presentations/ui/startup.h"
#include "presentations/ui/word_search_window.h"
#include "tests/presentations/prez_input.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::ConfirmSummary;
using zv::test::DragLabel;
using zv::test::MarkerPoint;
using zv::test::PressRow;
using zv::test::ResultsOnDisk;
using zv::test::RunScripted;
using zv::test::Script;
using zv::test::Showing;

namespace {

prez::TPrezentacje_Form* P() { return prez::Prezentacje_Form; }
prez::TWyborZdanForm* Chooser() { return prez::WyborZdanForm; }
// The chooser has the keyboard (there is no window manager to give it back).
bool ChooserActive() {
  return QApplication::activeWindow() == Chooser() && QGuiApplication::focusWindow() == Chooser()->windowHandle();
}

// The demo's house group: its presentation, word search and crossword.
constexpr const char* kGroup = "dom";
constexpr const char* kPresentationKey = "pre_dom";
constexpr const char* kWordSearchKey = "pse_dom";
constexpr const char* kCrosswordKey = "krz_dom";

// The chooser's group row of a group code (from 1), as listed.
int GroupRowOf(const std::string& code) {
  const auto& rows = Chooser()->Chooser().GroupRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (Presentations.GroupList[rows[i].Group - 1].GroupCode == code) return static_cast<int>(i) + 1;
  return 0;
}

// The visible exercise row (from 1) that shows the record of a key; 0 when
// the selected group lists none.
int ExerciseRowOf(const std::string& key) {
  const TExerciseChooser& model = Chooser()->Chooser();
  const auto& rows = model.ExerciseRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (PresentationResults.ExerciseInfo[rows[i].Record].Key == key)
      return static_cast<int>(i) + 1 - model.ExerciseScroll();
  return 0;
}

// Selects the house group, then the row of a key, as the mouse does.
void SelectRow(const std::string& key) {
  PressRow(Chooser()->pb_dzialy2, GroupRowOf(kGroup));
  const int row = ExerciseRowOf(key);
  QVERIFY2(row > 0, key.c_str());
  PressRow(Chooser()->pb_paczki, row);
}

// Selects the row of a key, as SelectRow does, and opens it by the OK button.
void OpenRow(const std::string& key) {
  SelectRow(key);
  Click(Chooser()->B_OK);
}

// The records of a key on disk, by kind.
std::map<int, TExerciseInfo> StoredResults(const std::string& file, const std::string& key) {
  std::map<int, TExerciseInfo> byKind;
  for (const TExerciseInfo& r : ResultsOnDisk(file))
    if (r.Key == key) byKind[r.Kind] = r;
  return byKind;
}

// ", <today>, <percent>%, (<times>) ": the tail of a result line.
QString ResultLine(int percent, int times) {
  return QStringLiteral(", %1, %2%, (%3) ")
      .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
      .arg(percent)
      .arg(times);
}

QString Lower(const std::string& text) { return QString::fromLatin1(text.c_str()).toLower(); }

// A wrong answer of the same length, every character a letter the crossword
// takes and none where the answer has it: the next letter of the alphabet,
// or A.
std::string WrongAnswer(std::string answer) {
  for (char& c : answer) c = c >= 'A' && c < 'Z' ? static_cast<char>(c + 1) : 'A';
  return answer;
}

// ---- The presentation's modes -----------------------------------------------

// Mode 4: after the start, a wrong marker, then each word heard pointed at
// (its marker or a press inside its area), all but the last.
void PointAtAllButTheLast() {
  Click(P()->Sluch_start);
  QVERIFY(P()->Sluch_powtorz->isVisible());
  auto asked = [] { return P()->Model.ListenOrder[P()->Model.ListenPos]; };
  Click(P()->img[asked() % P()->Model.ItemCount + 1]);
  QCOMPARE(P()->Model.ErrorCount, 1);
  for (int answered = 1; answered < P()->Model.ItemCount; ++answered) {
    if (answered % 2) {
      Click(P()->img[asked()]);
    } else {
      const TPresentationItem& item = P()->Model.Item(asked());
      QTest::mouseClick(P()->img_cwicz, Qt::LeftButton, {},
                        QPoint(item.AreaLeft + item.AreaWidth / 2, item.AreaTop + item.AreaHeight / 2));
    }
    QCOMPARE(P()->Model.CorrectCount, answered);
  }
}

// Mode 2: one word dropped far from its place, then every word dropped on
// its marker, all but the last.
void DragAllButTheLast() {
  QVERIFY(P()->img_Panel->isVisible());
  DragLabel(1, QPoint(P()->width() - 5, P()->height() - 5));
  QCOMPARE(P()->Model.ErrorCount, 1);
  for (int k = 1; k < P()->Model.ItemCount; ++k) DragLabel(k, MarkerPoint(k));
  QCOMPARE(P()->Model.MatchedCount, P()->Model.ItemCount - 1);
}

// Mode 3: one word typed in capitals (wrong), then every word typed where
// the box stands, all but the last.
void TypeAllButTheLast() {
  QLineEdit* box = P()->Edit1;
  QVERIFY(box->isVisible());
  QTest::keyClicks(box, Lower(P()->Model.Item(P()->Model.TypingItem).Text).toUpper());
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(P()->Model.ErrorCount, 1);
  for (int typed = 1; typed < P()->Model.ItemCount; ++typed) {
    QTest::keyClicks(box, QString::fromLatin1(P()->Model.Item(P()->Model.TypingItem).Text.c_str()));
    QTest::keyClick(box, Qt::Key_Return);
  }
  QCOMPARE(P()->Model.MatchedCount, P()->Model.ItemCount - 1);
}

// The last answer of the mode running (it ends in the summary).
void AnswerTheLast() {
  switch (P()->Model.CurrentMode) {
    case 4: {
      const int last = P()->Model.ListenOrder[P()->Model.ListenPos];
      Click(P()->img[last]);
      break;
    }
    case 2: DragLabel(P()->Model.ItemCount, MarkerPoint(P()->Model.ItemCount)); break;
    case 3:
      QTest::keyClicks(P()->Edit1, QString::fromLatin1(P()->Model.Item(P()->Model.TypingItem).Text.c_str()));
      QTest::keyClick(P()->Edit1, Qt::Key_Return);
      break;
    default: QFAIL("no mode with answers");
  }
}

// A mode worked through: its answers but the last, the last (which shows
// the summary), the summary confirmed with its score kept; then the next
// action (another tab, the close button).
std::vector<Script::Step> WorkThrough(int mode, void (*allButTheLast)(), QString* score, void (*then)()) {
  return {{[mode] { return P()->Model.CurrentMode == mode; }, allButTheLast},
          {[] { return P()->Model.MatchedCount == P()->Model.ItemCount - 1; }, AnswerTheLast},
          ConfirmSummary(score),
          {[] { return !Showing(prez::Form25) && P()->Model.Completed; }, then}};
}

// ---- Closing the main menu ---------------------------------------------------

// What the learner leaves open beside the main menu.
enum class LeftOpen {
  MainMenuAlone,
  ChooserOfResults,
  WordSearchTried,     // one try that found nothing
  WordSearchFinished,  // every word found, its results window up
  Presentation,        // in the row's mode, one wrong answer (none in mode 1)
  CrosswordStarted,    // a line clicked
  // A word search tried, then a crossword started from the chooser: the
  // crossword's Alt+F4 ends the program, as closing the menu does.
  CrosswordBesideWordSearch,
};

// The classes of the program's windows showing: after the end of a run,
// none may be left, not even the backdrop.
QStringList WindowsShowing() {
  QStringList showing;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::ToolTip)
      showing << QString::fromLatin1(w->metaObject()->className());
  return showing;
}

// One wrong answer in a mode of the presentation, its tab chosen first; in
// mode 1 nothing (opening it counts as done).
void OneWrongAnswer(int mode) {
  if (mode == 1) return;
  Click(P()->Tabs[mode]);
  QCOMPARE(P()->Model.CurrentMode, mode);
  switch (mode) {
    case 4:
      Click(P()->Sluch_start);
      Click(P()->img[P()->Model.ListenOrder[P()->Model.ListenPos] % P()->Model.ItemCount + 1]);
      break;
    case 2: DragLabel(1, QPoint(P()->width() - 5, P()->height() - 5)); break;
    case 3:
      QTest::keyClicks(P()->Edit1, Lower(P()->Model.Item(P()->Model.TypingItem).Text).toUpper());
      QTest::keyClick(P()->Edit1, Qt::Key_Return);
      break;
  }
  QCOMPARE(P()->Model.ErrorCount, 1);
}

// Every word of the open word search found, one try after another.
void FindEveryWord() {
  const TWordSearchGrid& grid = prez::Pseudo_Form->Model.Grid();
  for (int w = 1; w <= grid.GridWordCount; ++w) {
    const auto ends = test::FindInGrid(grid, grid.Words[w]);
    QVERIFY2(ends.has_value(), grid.Words[w].c_str());
    test::TryCells((*ends)[0], (*ends)[1], (*ends)[2], (*ends)[3]);
  }
}

}  // namespace

Q_DECLARE_METATYPE(LeftOpen)

class PrezentacjeDemoRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  QStringList messages_;
  int items_ = 0;  // of the house presentation

  std::string ResultFile() const { return dir_ / "1/zqw1_50_prez"; }

 private slots:
  void initTestCase() {
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    test::UseDemoCopy(dir_);
  }
  void cleanupTestCase() { SetMessageBoxHook({}); }
  void init() { messages_.clear(); }

  void presentationInEveryMode() {
    QString listenScore, dragScore, typeScore;
    std::vector<Script::Step> steps = AfterNewUser(QString::fromUtf8("Łucja"), {
        {[] { return Showing(prez::Form1); }, [] { Click(prez::Form1->btn_cwicz); }},
        {[] { return Showing(Chooser()); },
         [this] {
           // The scroll arrows are the demo's pictures, their key colour left
           // out, beside the lists' cards.
           const std::pair<TFCSImage1*, const char*> arrows[] = {{Chooser()->L_btn_up, "L_btn_up"},
                                                                 {Chooser()->L_btn_dn, "L_btn_dn"},
                                                                 {Chooser()->btn_up, "btn_up"},
                                                                 {Chooser()->btn_dn, "btn_dn"}};
           for (const auto& [arrow, name] : arrows) {
             const QImage file(QString::fromStdString(dir_ / "gfx_prez/") + QLatin1String(name) + ".bmp");
             QVERIFY2(!file.isNull(), name);
             QCOMPARE(arrow->Picture().toImage().convertToFormat(QImage::Format_RGB32),
                      file.convertToFormat(QImage::Format_RGB32));
             QVERIFY(arrow->Transparent());
             QCOMPARE(arrow->size(), QSize(24, 20));
           }
           QCOMPARE(Chooser()->L_btn_up->x(), 313);
           QCOMPARE(Chooser()->btn_dn->pos(), QPoint(737, 481));

           SelectRow(kPresentationKey);
           QVERIFY(!Chooser()->B_OK->isHidden());
           // Never done: only the kind's name.
           QCOMPARE(Chooser()->lbl_info->text().trimmed(), QString::fromUtf8("Prezentacja - wpisywanie"));
           Click(Chooser()->B_OK);
           QVERIFY(Showing(P()));
           items_ = P()->Model.ItemCount;
         }},
        // Mode 1: the words on the picture, one read aloud; then the tab of
        // listening.
        {[] { return Showing(P()); },
         [] {
           QCOMPARE(P()->Model.CurrentMode, 1);
           for (int mode = 1; mode <= 4; ++mode) QVERIFY(P()->Tabs[mode]->isVisible());
           QVERIFY(P()->wyr[1]->isVisible());
           // The label spans the white plate the picture draws round the word.
           QCOMPARE(P()->wyr[1]->pos(), QPoint(kPictureLeft + P()->Model.Item(1).X + kWordPlateLeft,
                                               kPictureTop + P()->Model.Item(1).Y + kWordPlateTop));
           QCOMPARE(P()->wyr[1]->height(), kWordPlateHeight);
           Click(P()->wyr[1]);
           Click(P()->Tabs[4]);
           QCOMPARE(P()->Model.CurrentMode, 4);
         }},
    });
    auto add = [&steps](std::vector<Script::Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(WorkThrough(4, PointAtAllButTheLast, &listenScore, [] { Click(P()->Tabs[2]); }));
    add(WorkThrough(2, DragAllButTheLast, &dragScore, [] { Click(P()->Tabs[3]); }));
    add(WorkThrough(3, TypeAllButTheLast, &typeScore, [] { Click(P()->lbl_exit); }));
    // The chooser shown again from the main menu reads the table from its
    // file: the row is done and shows the last mode's result.
    steps.push_back({[] { return !Showing(P()); },
                     [] {
                       Click(Chooser()->B_Zamknij);
                       QVERIFY(!Showing(Chooser()));
                       PresentationResults = {};
                       Click(prez::Form1->btn_cwicz);
                     }});
    steps.push_back({[] { return Showing(Chooser()); },
                     [this] {
                       SelectRow(kPresentationKey);
                       const int row = ExerciseRowOf(kPresentationKey);
                       QVERIFY(Chooser()->Chooser().VisibleExerciseRows()[row - 1].Done);
                       const int percent = ScorePercent(items_, 1, items_);
                       QCOMPARE(Chooser()->lbl_info->text().trimmed(),
                                QString::fromUtf8("Prezentacja - wpisywanie") + ResultLine(percent, 1).trimmed());
                       Click(prez::Form1->B_Zamknij);
                     }});
    Script script(steps);
    QCOMPARE(RunScripted({ProgramWindows(), {}}, script), 0);
    QVERIFY(script.Finished());
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));

    // One result per mode: reading counts as faultless; each answering mode
    // had one wrong answer.
    QVERIFY(items_ > 1);
    const int percent = ScorePercent(items_, 1, items_);
    const QString expected = QString::number(percent) + QStringLiteral(" %");
    QCOMPARE(listenScore, expected);
    QCOMPARE(dragScore, expected);
    QCOMPARE(typeScore, expected);
    const std::map<int, TExerciseInfo> stored = StoredResults(ResultFile(), kPresentationKey);
    QCOMPARE(stored.size(), size_t{4});
    for (const auto& [kind, record] : stored) {
      QCOMPARE(record.TimesDone, 1);
      QCOMPARE(int(record.Done), 1);
      QCOMPARE(int(record.Percent), kind == kPresentationShowKind ? 100 : percent);
      QCOMPARE(record.Group, std::string(kGroup));
    }
    // The user's other exercises are untouched.
    for (const TExerciseInfo& r : ResultsOnDisk(ResultFile()))
      if (r.Key != kPresentationKey) QCOMPARE(r.TimesDone, 0);
  }

  void wordSearchAndCrosswordAfterLoggingInAgain() {
    // The crossword's answers as the demo file holds them.
    TCrosswordFile crossword;
    QCOMPARE(ReadCrosswordFile(dir_ / "Krzyzowki_prez/dom.fc3", crossword).Outcome, CrosswordLoad::Loaded);
    QVERIFY(crossword.Count > 1);
    int words = 0;
    QString searchScore;

    Script script({
        {[] { return Showing(prez::Form9); },
         [] {
           QCOMPARE(prez::Form9->ComboBox1->count(), 1);
           QVERIFY(!prez::Form9->B_OK->isHidden());
           Click(prez::Form9->B_OK);
         }},
        // Results mode first: the presentation's row averages its four modes.
        {[] { return Showing(prez::Form1); }, [] { Click(prez::Form1->btn_wyn); }},
        {[] { return Showing(Chooser()); },
         [] {
           QCOMPARE(Chooser()->Chooser().Mode(), kChooserResultsMode);
           PressRow(Chooser()->pb_dzialy2, GroupRowOf(kGroup));
           const int row = ExerciseRowOf(kPresentationKey);
           QVERIFY(row > 0);
           int sum = 0;
           for (const TExerciseInfo& r : PresentationResults.ExerciseInfo)
             if (r.Key == kPresentationKey) sum += r.Percent;
           QCOMPARE(Chooser()->Chooser().VisibleExerciseRows()[row - 1].Average, sum / 4);
           Click(prez::Form1->btn_cwicz);
           QCOMPARE(Chooser()->Chooser().Mode(), kChooserExerciseMode);
           // The word search, opened by a double click on its row.
           SelectRow(kWordSearchKey);
           QVERIFY(!Chooser()->Chooser().VisibleExerciseRows()[ExerciseRowOf(kWordSearchKey) - 1].Done);
           QTest::mouseDClick(Chooser()->pb_paczki, Qt::LeftButton, {},
                              QPoint(20, (ExerciseRowOf(kWordSearchKey) - 1) * kChooserRowHeight + 5));
         }},
        // Every word but the last found, after one try that finds none.
        {[] { return Showing(prez::Pseudo_Form); },
         [&words] {
           const TWordSearchGrid& grid = prez::Pseudo_Form->Model.Grid();
           words = grid.GridWordCount;
           QVERIFY(words > 1);
           QVERIFY(prez::Pseudo_Form->lbl_tekst->text().startsWith(
               QString::fromUtf8("Zaznacz słowa z grupy tematycznej: ")));
           test::TryCells(1, 1, 1, 1);
           QCOMPARE(prez::Pseudo_Form->Model.ErrorCount(), 1);
           for (int w = 1; w < words; ++w) {
             const auto ends = test::FindInGrid(grid, grid.Words[w]);
             QVERIFY2(ends.has_value(), grid.Words[w].c_str());
             // Every other word from its last letter.
             if (w % 2) test::TryCells((*ends)[0], (*ends)[1], (*ends)[2], (*ends)[3]);
             else test::TryCells((*ends)[2], (*ends)[3], (*ends)[0], (*ends)[1]);
             QCOMPARE(prez::Pseudo_Form->Model.FoundCount(), w);
             QVERIFY(prez::Pseudo_Form->shp[w]->isVisible());
           }
         }},
        {[&words] { return prez::Pseudo_Form->Model.FoundCount() == words - 1 && !prez::Pseudo_Form->Model.Waiting(); },
         [&words] {
           const TWordSearchGrid& grid = prez::Pseudo_Form->Model.Grid();
           const auto ends = test::FindInGrid(grid, grid.Words[words]);
           QVERIFY(ends.has_value());
           test::TryCells((*ends)[0], (*ends)[1], (*ends)[2], (*ends)[3]);
         }},
        ConfirmSummary(&searchScore),
        // The end closes the window; the chooser takes the keyboard back and,
        // active again, marks the row.
        {[] { return !Showing(prez::Pseudo_Form) && !Showing(prez::Form25) && ChooserActive(); },
         [&words] {
           const int row = ExerciseRowOf(kWordSearchKey);
           QCOMPARE(Chooser()->Chooser().ExerciseBarRow(), row);
           QVERIFY(Chooser()->Chooser().VisibleExerciseRows()[row - 1].Done);
           QCOMPARE(Chooser()->lbl_info->text().trimmed(),
                    QString::fromUtf8("Znajdź słowa") + ResultLine(WordSearchPercent(words, 1, words, 0), 1).trimmed());
           // The crossword by its row and Enter.
           SelectRow(kCrosswordKey);
           QTest::keyClick(Chooser(), Qt::Key_Return);
         }},
        // One line typed wrong, then every line in small letters as the
        // crossword moves on from one to the next.
        {[] { return Showing(prez::Cw3Form); },
         [&crossword] {
           prez::TCw3Form* w = prez::Cw3Form;
           for (int k = 1; k <= crossword.Count; ++k) {
             QCOMPARE(w->Model.Crossword().Answer[k], crossword.Answer[k]);
             QVERIFY(w->Line[k]->isVisible());
             QCOMPARE(w->Opis[k]->text(), QString::number(k) + QStringLiteral(". ") +
                                              FromPolish(crossword.Clue[k]));
           }
           Click(w->Line[1]);
           QVERIFY(w->Edit_Krz->isVisible());
           test::TypeCrossword(WrongAnswer(crossword.Answer[1]).c_str());
           QCOMPARE(w->Model.ErrorCount(), 1);
           QCOMPARE(w->Model.ActiveLine(), 1);
           for (int solved = 0; solved < crossword.Count - 1; ++solved) {
             const int line = w->Model.ActiveLine();
             test::TypeCrossword(Lower(crossword.Answer[line]).toLatin1().constData());
             QVERIFY(w->Model.LineSolved(line));
             QCOMPARE(w->Opis[line]->palette().color(QPalette::WindowText), QColor(Qt::blue));
           }
           QCOMPARE(w->Model.SolvedCount(), crossword.Count - 1);
         }},
        // The last line: the window waits, then closes.
        {[&crossword] { return prez::Cw3Form->Model.SolvedCount() == crossword.Count - 1; },
         [&crossword] {
           const int line = prez::Cw3Form->Model.ActiveLine();
           test::TypeCrossword(Lower(crossword.Answer[line]).toLatin1().constData());
         }},
        {[] { return !Showing(prez::Cw3Form) && ChooserActive(); },
         [] {
           const int row = ExerciseRowOf(kCrosswordKey);
           QCOMPARE(Chooser()->Chooser().ExerciseBarRow(), row);
           QVERIFY(Chooser()->Chooser().VisibleExerciseRows()[row - 1].Done);
           QCOMPARE(Chooser()->lbl_info->text().trimmed(),
                    QString::fromUtf8("Krzyżówka") + ResultLine(100, 1).trimmed());
           Click(prez::Form1->B_Zamknij);
         }},
    });
    QCOMPARE(RunScripted({ProgramWindows(), {}}, script), 0);
    QVERIFY(script.Finished());
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));

    const int searchPercent = WordSearchPercent(words, 1, words, 0);
    QCOMPARE(searchScore, QString::number(searchPercent) + QStringLiteral(" %"));
    QVERIFY(StoredResults(ResultFile(), kWordSearchKey).count(kWordSearchKind));
    QVERIFY(StoredResults(ResultFile(), kCrosswordKey).count(kCrosswordKind));
    const TExerciseInfo search = StoredResults(ResultFile(), kWordSearchKey).at(kWordSearchKind);
    QCOMPARE(int(search.Percent), searchPercent);
    QCOMPARE(search.TimesDone, 1);
    QCOMPARE(int(search.Done), 1);
    const TExerciseInfo solved = StoredResults(ResultFile(), kCrosswordKey).at(kCrosswordKind);
    QCOMPARE(int(solved.Percent), 100);
    QCOMPARE(solved.TimesDone, 1);
    QCOMPARE(int(solved.Done), 1);
    // The presentation's results of the first run are still there.
    QCOMPARE(StoredResults(ResultFile(), kPresentationKey).size(), size_t{4});
    for (const auto& [kind, record] : StoredResults(ResultFile(), kPresentationKey))
      QCOMPARE(record.TimesDone, 1);
  }

  // A result whose store fails is kept: with a folder in the results file's
  // place, the word search's result is told as not saved; the chooser shown
  // again still lists it, and the end of the run writes it once the folder is
  // gone.
  void resultKeptWhenItsFileCannotBeWritten() {
    std::string file;
    QString info;
    Script script(AfterNewUser(QStringLiteral("Wit"), {
        {[] { return Showing(prez::Form1); }, [] { Click(prez::Form1->btn_cwicz); }},
        {[] { return Showing(Chooser()); },
         [&file] {
           file = ResolvePath(PresentationResultFile());
           QVERIFY(test::TempDir::FolderInPlaceOf(file));
           OpenRow(kWordSearchKey);
         }},
        // One try that finds nothing, and the window closed.
        {[] { return Showing(prez::Pseudo_Form); },
         [] {
           test::TryCells(1, 1, 1, 1);
           Click(prez::Pseudo_Form->lbl_exit);
         }},
        ConfirmSummary(),
        {[] { return !Showing(prez::Pseudo_Form) && !Showing(prez::Form25) && ChooserActive(); },
         [] {
           Click(Chooser()->B_Zamknij);
           Click(prez::Form1->btn_cwicz);
         }},
        {[] { return Showing(Chooser()); },
         [&] {
           SelectRow(kWordSearchKey);
           info = Chooser()->lbl_info->text();
           std::filesystem::remove(file);
           Click(prez::Form1->B_Zamknij);
         }},
    }));
    QCOMPARE(RunScripted({ProgramWindows(), {}}, script), 0);
    QVERIFY(script.Finished());
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].startsWith(QString::fromStdString(test::WriteFailureStart(file))), qPrintable(messages_[0]));
    QVERIFY2(info.contains(QStringLiteral("(1)")), qPrintable(info));
    const std::map<int, TExerciseInfo> stored = StoredResults(file, kWordSearchKey);
    QCOMPARE(stored.size(), size_t{1});
    QCOMPARE(stored.begin()->second.TimesDone, 1);
  }

  // The main menu closed as the window manager closes it (from the task bar),
  // whatever is open beside it. An open exercise is closed first through its
  // own close query: where that asks, "Wróć" keeps the exercise, the chooser,
  // the backdrop and the menu as they were, with nothing stored; agreeing
  // stores the result as the exercise's own close does. Then the program
  // ends, and no window is left showing. While a window's question is up,
  // the menu is not closed under it. The crossword's Alt+F4 ends the program
  // the same way.
  void closingTheMainMenuClosesTheExerciseFirst_data() {
    QTest::addColumn<LeftOpen>("open");
    QTest::addColumn<int>("mode");  // the presentation's
    // The record of the exercise left open (the one that asks, if any), and
    // its result.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("results");  // stored in all
    const QString search(kWordSearchKey), presentation(kPresentationKey), crossword(kCrosswordKey);
    QTest::newRow("main menu alone") << LeftOpen::MainMenuAlone << 0 << QString() << 0 << 0 << false << 0;
    QTest::newRow("chooser of results") << LeftOpen::ChooserOfResults << 0 << QString() << 0 << 0 << false << 0;
    QTest::newRow("word search tried")
        << LeftOpen::WordSearchTried << 0 << search << kWordSearchKind << 0 << true << 1;
    QTest::newRow("word search finished")
        << LeftOpen::WordSearchFinished << 0 << search << kWordSearchKind << 100 << false << 1;
    QTest::newRow("presentation, mode 1")
        << LeftOpen::Presentation << 1 << presentation << kPresentationShowKind << 100 << false << 1;
    // (Leaving mode 1 for the mode's tab stores mode 1.)
    for (int mode : {4, 2, 3})
      QTest::addRow("presentation, mode %d", mode)
          << LeftOpen::Presentation << mode << presentation << PresentationModeKind(mode) << 0 << true << 2;
    QTest::newRow("crossword started")
        << LeftOpen::CrosswordStarted << 0 << crossword << kCrosswordKind << 0 << false << 1;
    QTest::newRow("crossword's Alt+F4 beside a word search")
        << LeftOpen::CrosswordBesideWordSearch << 0 << search << kWordSearchKind << 0 << true << 2;
  }
  void closingTheMainMenuClosesTheExerciseFirst() {
    QFETCH(LeftOpen, open);
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(int, percent);
    QFETCH(bool, asks);
    QFETCH(int, results);
    test::TempDir dir;  // a new user on a copy of its own
    test::UseDemoCopy(dir);
    const std::string resultFile = dir / "1/zqw1_50_prez";
    auto record = [&] { return StoredResults(resultFile, key.toStdString())[kind]; };
    // The exercise that asks, if any.
    auto exercise = [open]() -> QWidget* {
      switch (open) {
        case LeftOpen::WordSearchTried:
        case LeftOpen::CrosswordBesideWordSearch: return prez::Pseudo_Form;
        case LeftOpen::Presentation: return P();
        default: return nullptr;
      }
    };

    int asked = 0;
    // The exercises worked as the row says (a step may wait inside them).
    bool worked = open == LeftOpen::MainMenuAlone;
    bool refusedUnderQuestion = false, keptOnBack = false, storedOnBack = true, closed = false;
    QStringList left = {QStringLiteral("not closed")};
    QTimer answer;  // the learner's answers in the results window
    connect(&answer, &QTimer::timeout, [&] {
      if (!Showing(prez::Form25)) return;
      if (open == LeftOpen::WordSearchFinished) {
        refusedUnderQuestion = !test::CloseAsTheWindowManagerDoes(prez::Form1) && Showing(prez::Form1) &&
                               Showing(prez::Pseudo_Form) && Showing(prez::Form25);
        Click(prez::Form25->B_OK);
        return;
      }
      ++asked;
      Click(asked == 1 ? prez::Form25->K_wroc : prez::Form25->B_OK);
    });

    std::vector<Script::Step> steps = AfterNewUser(QStringLiteral("Ola"));
    if (open != LeftOpen::MainMenuAlone) {
      steps.push_back({[] { return Showing(prez::Form1); },
                       [open] {
                         Click(open == LeftOpen::ChooserOfResults ? prez::Form1->btn_wyn : prez::Form1->btn_cwicz);
                       }});
      steps.push_back({[] { return Showing(Chooser()); },
                       [open, mode, &answer, &worked] {
                         switch (open) {
                           case LeftOpen::WordSearchTried:
                           case LeftOpen::CrosswordBesideWordSearch:
                             OpenRow(kWordSearchKey);
                             test::TryCells(1, 1, 1, 1);
                             QCOMPARE(prez::Pseudo_Form->Model.ErrorCount(), 1);
                             if (open == LeftOpen::WordSearchTried) break;
                             [[fallthrough]];
                           case LeftOpen::CrosswordStarted:
                             OpenRow(kCrosswordKey);
                             Click(prez::Cw3Form->Line[1]);
                             break;
                           case LeftOpen::WordSearchFinished:
                             OpenRow(kWordSearchKey);
                             answer.start(20);
                             FindEveryWord();  // the results window shows; the menu is closed under it
                             break;
                           case LeftOpen::Presentation:
                             OpenRow(kPresentationKey);
                             OneWrongAnswer(mode);
                             break;
                           default: break;
                         }
                         worked = true;
                       }});
    }
    steps.push_back({[&worked] { return worked && Showing(prez::Form1); },
                     [&] {
                       answer.start(20);
                       if (asks) {
                         if (open == LeftOpen::CrosswordBesideWordSearch) {
                           QTest::keyClick(prez::Cw3Form->Edit_Krz, Qt::Key_F4, Qt::AltModifier);
                           keptOnBack = !Showing(prez::Cw3Form);
                         } else {
                           keptOnBack = !test::CloseAsTheWindowManagerDoes(prez::Form1);
                         }
                         keptOnBack = keptOnBack && Showing(prez::Form1) && Showing(Chooser()) &&
                                      Showing(exercise()) && Showing(prez::PodkladForm);
                         storedOnBack = record().TimesDone != 0;
                         // The exercise goes on where it was.
                         if (exercise() == prez::Pseudo_Form)
                           keptOnBack = keptOnBack && prez::Pseudo_Form->Model.ErrorCount() == 1;
                         if (exercise() == P())
                           keptOnBack = keptOnBack && P()->Model.CurrentMode == mode && P()->Model.ErrorCount == 1;
                       }
                       closed = test::CloseAsTheWindowManagerDoes(prez::Form1);  // the run ends
                       answer.stop();
                       left = WindowsShowing();
                     }});
    Script script(steps);
    QCOMPARE(RunScripted({ProgramWindows(), {}}, script), 0);
    QVERIFY(script.Finished());
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));
    QVERIFY(closed);
    QCOMPARE(left, QStringList());
    QCOMPARE(asked, asks ? 2 : 0);
    if (asks) {
      QVERIFY(keptOnBack);
      QVERIFY(!storedOnBack);
    }
    if (open == LeftOpen::WordSearchFinished) QVERIFY(refusedUnderQuestion);
    int stored = 0;
    for (const TExerciseInfo& r : ResultsOnDisk(resultFile)) stored += r.TimesDone;
    QCOMPARE(stored, results);
    if (kind != 0) {
      QCOMPARE(record().TimesDone, 1);
      QCOMPARE(int(record().Percent), percent);
    }
    qputenv("ZAVROTEL_DIR", QByteArray(dir_.Path().c_str()));
  }
};

QTEST_MAIN(PrezentacjeDemoRunTest)
#include "tst_prezentacje_demo_run.moc"
