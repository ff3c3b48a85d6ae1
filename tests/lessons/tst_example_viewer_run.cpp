// The example-sentence viewer end to end on a copy of the demo program
// directory: a lesson over the demo words that have example sentences; once a
// question is answered, "Zdania" opens the viewer with the word's examples.
// There a translation is shown, the play-next key plays the first recording,
// and the word the lesson handed over is searched for in all sentences.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>

#include "apps/lernavo/lernavo_startup.h"
#include "core/logic/display_text.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/links.h"
#include "core/logic/open_base.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/example_viewer.h"
#include "lessons/logic/lesson.h"
#include "lessons/ui/example_viewer_window.h"
#include "lessons/ui/exercise_type_window.h"
#include "lessons/ui/lesson_screen.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"
#include "tests/support/chooser_steps.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::AfterNewUser;
using zv::test::Click;
using zv::test::Script;
using zv::test::SelectExerciseType;
using zv::test::Showing;

namespace {

constexpr int kReading = 2;  // "Rozumienie tekstu", four meanings to choose from

std::string Played() {
  MediaPlayer* player = SharedMediaPlayer();
  return player ? player->FileName() : std::string();
}

}  // namespace

class ExampleViewerRunTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void initTestCase() { test::UseDemoCopy(dir_); }

  void theViewerIsReachedFromALesson() {
    EndOfRunSaving = BaseEndOfRunSteps();
    int word = 0, wordsWithExamples = 0;
    std::vector<int> examples;
    std::string label1, firstRecording, searchedFor;
    QString offered, translation;
    bool opened = false, recordingExists = false;
    std::string playedFirst;
    int hotspots = 0, foundSentences = 0, sentencesAbout = 0;
    bool searchShown = false, backInLesson = false;
    Script script(AfterNewUser("Ala", {
        {[] { return Showing(Form1) && !Showing(Form20); },
         [&] {
           // New material: the demo's words that lead to two or more example
           // sentences.
           UserSettings.ShowStatsAfterExercise = false;
           ExerciseCount = 0;
           for (int slot = 1; slot <= WordBase.WordSectionCount && ExerciseCount < 6; ++slot)
             if (CollectExampleSentences(Links, WordBase, slot).size() >= 2)
               ExerciseIds[static_cast<size_t>(++ExerciseCount)] = WordBase.WordId[static_cast<size_t>(slot)];
           wordsWithExamples = ExerciseCount;
           QVERIFY(wordsWithExamples >= 2);
           ResultCode.clear();
           ResolveExercise();
           Form8->Wypeln_Tab_Cw();
           Form8->ShowModal();
         }},
        {[] { return Showing(Form8); },
         [] {
           SelectExerciseType(kReading);
           QTest::keyClick(Form8, Qt::Key_Return);  // the lesson, modally
         }},
        {[] { return Showing(Form4); },
         [&] {
           // Answered, the word offers its examples.
           const int correct = Form4->Question().CorrectOption;
           QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + correct));
           QVERIFY(Form4->AnswerGiven);
           word = Form4->CurrentWord;
           examples = CollectExampleSentences(Links, WordBase, word);
           QVERIFY(Form4->L_next->isVisible());
           Click(Form4->L_next);  // "Zdania": the viewer, modally
           backInLesson = Form4->isVisible() && !Showing(InformacjaForm);
           QTest::keyClick(Form4, Qt::Key_Escape);
         }},
        {[] { return Showing(InformacjaForm); },
         [&] {
           opened = true;
           label1 = InformacjaForm->Label1;
           offered = InformacjaForm->E_Szukaj->text();
           const TViewerLayout layout = InformacjaForm->Layout();
           hotspots = static_cast<int>(layout.hotspots.size());

           // The first translation hotspot shows its sentence's translation.
           const auto translationHotspot =
               std::find_if(layout.hotspots.begin(), layout.hotspots.end(), [](const auto& h) { return !h.sound; });
           if (translationHotspot != layout.hotspots.end()) {
             Click(InformacjaForm->Pb1, QPoint(translationHotspot->x + 8, translationHotspot->y + 10));
             translation = InformacjaForm->Label2->text();
           }

           // The play-next key plays the first recording.
           for (int e : examples)
             if (firstRecording.empty()) firstRecording = GetWordSoundPath(e);
           recordingExists = !firstRecording.empty() && FileExists(firstRecording);
           QTest::keyClick(InformacjaForm, Qt::Key_G);
           playedFirst = Played();

           // The word handed over, searched for in all sentences.
           Click(InformacjaForm->K_szukaj);
           searchShown = InformacjaForm->E_Szukaj->isVisible();
           searchedFor = LowerAscii(Trim(ToPolish(InformacjaForm->E_Szukaj->text())));
           QTest::keyClick(InformacjaForm->E_Szukaj, Qt::Key_Return);
           const std::vector<std::string>& tokens = InformacjaForm->Viewer().Tokens();
           foundSentences = static_cast<int>(std::count(tokens.begin(), tokens.end(), "@"));
           for (int i = WordBase.WordSectionCount + 1; i <= WordBase.WordCount; ++i)
             if (WordBase.WordSearchText[static_cast<size_t>(i)].find(searchedFor) != std::string::npos)
               ++sentencesAbout;
           QTest::keyClick(InformacjaForm, Qt::Key_Escape);
         }},
        {[] { return Showing(Form8) && !Showing(Form4); }, [] { QTest::keyClick(Form8, Qt::Key_Escape); }},
        {[] { return Showing(Form1) && !Showing(Form8); }, [] { Form1->B_ZamknijClick(); }},
        {[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }},
    }));
    QCOMPARE(RunLernavo({QSize(1024, 768), 96, {}}), 0);
    QVERIFY(script.Finished());

    QVERIFY(opened);
    QVERIFY(backInLesson);
    QVERIFY(examples.size() >= 2);
    QCOMPARE(label1, ExampleViewerText(WordBase, examples));
    // The word's own text is offered for the search when it is short.
    const std::string_view foreign = WordBase.WordForeign[static_cast<size_t>(word)];
    if (foreign.size() <= static_cast<size_t>(kMaxViewerSearchWord))
      QCOMPARE(offered, FromPolish(StripMarks(foreign)));
    else
      QVERIFY(offered.isEmpty());
    QVERIFY(hotspots >= 1);

    // Each translation hotspot of the examples, the first one shown.
    const auto withTranslation = std::find_if(examples.begin(), examples.end(), [](int e) {
      return !WordBase.WordSentenceTranslation[static_cast<size_t>(e)].empty();
    });
    if (withTranslation != examples.end())
      QCOMPARE(translation, FromPolish(WordBase.WordSentenceTranslation[static_cast<size_t>(*withTranslation)]));

    if (recordingExists) QCOMPARE(playedFirst, firstRecording);
    else QWARN("the demo has no recordings: the play-next key is not checked");

    QVERIFY(searchShown);
    QVERIFY(!searchedFor.empty());
    // One line per sentence that holds the word, at most 100.
    QVERIFY(sentencesAbout >= 1);
    QCOMPARE(foundSentences, std::min(sentencesAbout, kMaxViewerSearchResults));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  ExampleViewerRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_example_viewer_run.moc"
