// The example-sentence viewer on its own, over a small word base in a copy of
// the demo program directory: the text and its pictures, scrolling with the
// arrows and the keys, the translation and the recording of a hotspot, the
// play-next key, and the search over all sentences.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/logic/word_base.h"
#include "core/ui/holder_window.h"
#include "core/ui/transparent_button.h"
#include "core/ui/image_widgets.h"
#include "lessons/ui/example_viewer_window.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

using namespace zv;
using zv::test::Click;

namespace {

// The centre of a hotspot's picture in the window's text box.
QPoint CentreOf(const TViewerHotspot& h) { return QPoint(h.x + 8, h.y + 10); }

std::string Played() {
  MediaPlayer* player = SharedMediaPlayer();
  return player ? player->FileName() : std::string();
}

}  // namespace

class ExampleViewerTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::unique_ptr<TForm5> holder_;
  std::unique_ptr<TInformacjaForm> viewer_;

  // Sentences 3..14 of a base of user entries, each with its own recording
  // file; 3 and 4 have a whole-sentence translation.
  void MakeBase() {
    WordBase = TWordBase();
    WordBase.WordCount = 14;
    WordBase.WordSectionCount = 2;
    for (int slot = 1; slot <= WordBase.WordCount; ++slot) {
      const size_t s = static_cast<size_t>(slot);
      WordBase.WordId[s] = 100 + slot;
      WordBase.WordOrigin[s] = 1;
      WordBase.WordForeign.Set(s, slot <= 2 ? "home" : "Sentence " + std::to_string(slot) + " about home");
      WordBase.WordMeaning.Set(s, "zdanie " + std::to_string(slot));
      WordBase.WordSound.Set(s, "s" + std::to_string(slot) + ".wav");
      dir_.Write("db/test/wav/s" + std::to_string(slot) + ".wav", "RIFF");
    }
    WordBase.WordSentenceTranslation.Set(3, "Zdanie trzecie");
    WordBase.WordSentenceTranslation.Set(4, "Zdanie czwarte");
    WordBase.WordForeign.Set(14, "The last one");
    BuildSentenceSearchText(WordBase);
  }

  // The viewer's text of sentences from..to, as the lesson screen builds it.
  static std::string Examples(int from, int to) {
    std::vector<int> examples;
    for (int slot = from; slot <= to; ++slot) examples.push_back(slot);
    std::string text;
    for (int e : examples) {
      text += "#S=" + std::to_string(100000 + e).substr(1) + "# ";
      if (!WordBase.WordSentenceTranslation[static_cast<size_t>(e)].empty())
        text += "#N=" + std::to_string(100000 + e).substr(1) + "# ";
      text += WordBase.WordForeign[static_cast<size_t>(e)] + " @";
    }
    return text;
  }

  void Show(const std::string& text) {
    viewer_->close();
    viewer_->Label1 = text;
    viewer_->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer_.get()));
  }

 private slots:
  void initTestCase() {
    std::filesystem::copy(ZV_DEMO_DIR, dir_.Path(), std::filesystem::copy_options::recursive);
    QVERIFY(test::UseAsProgramDir(dir_));
    Paths.BaseDir = dir_.Path() + "db\\test\\";
    BaseParams = TBaseParameters();
    BaseParams.CourseLanguage = 2;
    holder_ = std::make_unique<TForm5>();
    Form5 = holder_.get();  // the shared media player
    MakeBase();
    viewer_ = std::make_unique<TInformacjaForm>();
  }

  void cleanupTestCase() {
    viewer_.reset();
    Form5 = nullptr;
    holder_.reset();
  }

  void showsTheTextWithItsPictures() {
    Show(Examples(3, 5));
    QVERIFY(!viewer_->Background().isNull());
    QVERIFY(viewer_->E_Szukaj->isHidden());
    QVERIFY(viewer_->K_Pokaz->isHidden());
    QVERIFY(viewer_->K_szukaj->isVisible());
    QVERIFY(viewer_->Label2->text().isEmpty());
    const TViewerLayout& layout = viewer_->Layout();
    QCOMPARE(int(layout.hotspots.size()), 5);  // three recordings, two translations
    QCOMPARE(layout.hotspots[0].y, 1);
    QCOMPARE(layout.hotspots[2].y, 21);
    QCOMPARE(QString::fromStdString(layout.words.front().text), QStringLiteral("Sentence "));
    QVERIFY(viewer_->btn_up->isHidden());
    QVERIFY(viewer_->btn_dn->isHidden());

    // The pictures are drawn where the layout put them.
    const QImage box = viewer_->Pb1->grab().toImage();
    const QImage speaker = viewer_->img_1.toImage();
    int same = 0;
    for (int y = 0; y < speaker.height(); ++y)
      for (int x = 0; x < speaker.width(); ++x)
        if (qAlpha(speaker.pixel(x, y)) == 255 && box.pixel(1 + x, 1 + y) == speaker.pixel(x, y)) ++same;
    QVERIFY2(same > 20, qPrintable(QString::number(same)));
  }

  void scrollsWithTheArrowsAndTheKeys() {
    Show(Examples(3, 14));  // twelve lines and the closing break
    QVERIFY(viewer_->btn_dn->isVisible());
    QVERIFY(viewer_->btn_up->isHidden());
    const int last = viewer_->Viewer().LastTopLine();
    QCOMPARE(last, (1 + 12 * 20 - 160) / 20 + 1);
    QTest::keyClick(viewer_.get(), Qt::Key_Up);  // the up arrow is hidden: nothing
    QCOMPARE(viewer_->Viewer().TopLine(), 0);
    QTest::keyClick(viewer_.get(), Qt::Key_Down);
    QCOMPARE(viewer_->Viewer().TopLine(), 1);
    QVERIFY(viewer_->btn_up->isVisible());
    QCOMPARE(viewer_->Layout().hotspots[0].y, -19);
    Click(viewer_->btn_dn);
    for (int i = 0; i < 10; ++i) QTest::keyClick(viewer_.get(), Qt::Key_Down);
    QCOMPARE(viewer_->Viewer().TopLine(), last);
    QVERIFY(viewer_->btn_dn->isHidden());
    Click(viewer_->btn_up);
    QCOMPARE(viewer_->Viewer().TopLine(), last - 1);
    QVERIFY(viewer_->btn_dn->isVisible());
  }

  void hotspotsShowTranslationsAndPlayRecordings() {
    Show(Examples(3, 5));
    const TViewerLayout layout = viewer_->Layout();
    // Pointing at a hotspot takes it; pointing beside it does not.
    QTest::mouseMove(viewer_->Pb1, CentreOf(layout.hotspots[1]));
    QTRY_COMPARE(viewer_->HoverHotspot(), 1);
    QCOMPARE(viewer_->Pb1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewer_->Pb1, QPoint(300, 150));
    QTRY_COMPARE(viewer_->HoverHotspot(), -1);
    QCOMPARE(viewer_->Pb1->cursor().shape(), Qt::ArrowCursor);

    // Sentence 3's translation; sentence 5 has none: its meaning and a note.
    Click(viewer_->Pb1, CentreOf(layout.hotspots[1]));
    QCOMPARE(viewer_->Label2->text(), QStringLiteral("Zdanie trzecie"));
    WordBase.WordSentenceTranslation.Clear(4);
    Show(Examples(4, 5) + " #N=00004# note");
    const TViewerHotspot& translation = viewer_->Layout().hotspots.back();
    QVERIFY(!translation.sound);
    Click(viewer_->Pb1, CentreOf(translation));
    QCOMPARE(viewer_->Label2->text(), QString::fromUtf8("zdanie 4 ->>> bedzie tłumaczenie całego zdania"));
    WordBase.WordSentenceTranslation.Set(4, "Zdanie czwarte");

    // A recording hotspot plays through the shared player.
    Show(Examples(3, 5));
    Click(viewer_->Pb1, CentreOf(viewer_->Layout().hotspots[4]));  // sentence 5's
    QCOMPARE(Played(), GetWordSoundPath(5));
    QVERIFY(viewer_->Label2->text().isEmpty());
  }

  void thePlayNextKeyGoesRoundTheRecordingsInView() {
    Show(Examples(3, 14));
    QStringList played;
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(viewer_.get(), i % 2 ? Qt::Key_G : Qt::Key_Right);
      played << QString::fromStdString(Played());
    }
    QStringList expected;
    for (int e : {3, 4, 5, 6, 7, 8, 9, 10, 3, 4}) expected << QString::fromStdString(GetWordSoundPath(e));
    QCOMPARE(played, expected);
    // Scrolled by one line, the sequence starts again at the first in view.
    QTest::keyClick(viewer_.get(), Qt::Key_Down);
    QTest::keyClick(viewer_.get(), Qt::Key_G);
    QCOMPARE(Played(), GetWordSoundPath(4));
  }

  void searchesAllSentences() {
    Show(Examples(3, 3));
    viewer_->E_Szukaj->setText(QStringLiteral("home"));  // as the lesson hands it over
    Click(viewer_->K_szukaj);
    QVERIFY(viewer_->E_Szukaj->isVisible());
    QVERIFY(viewer_->K_Pokaz->isVisible());
    QVERIFY(viewer_->K_szukaj->isHidden());
    QTRY_VERIFY(viewer_->E_Szukaj->hasFocus());

    // Typing a "g" in the box types it; it plays nothing.
    const std::string before = Played();
    QTest::keyClick(viewer_->E_Szukaj, Qt::Key_G);
    QCOMPARE(viewer_->E_Szukaj->text(), QStringLiteral("homeg"));
    QCOMPARE(Played(), before);

    // Enter searches: every sentence about home (11 of them, the words not).
    viewer_->Label2->setText(QStringLiteral("old"));
    viewer_->E_Szukaj->setText(QStringLiteral("  HOME "));
    QTest::keyClick(viewer_->E_Szukaj, Qt::Key_Return);
    QVERIFY(viewer_->isVisible());
    QVERIFY(viewer_->Label2->text().isEmpty());
    const TViewerLayout& found = viewer_->Layout();
    QCOMPARE(int(std::count_if(found.hotspots.begin(), found.hotspots.end(), [](const auto& h) { return h.sound; })),
             11);
    QCOMPARE(found.hotspots.front().entry, 3);
    QCOMPARE(viewer_->Viewer().TopLine(), 0);
    QVERIFY(viewer_->btn_dn->isVisible());

    // Nothing found; an empty box does nothing.
    viewer_->E_Szukaj->setText(QStringLiteral("zebra"));
    Click(viewer_->K_Pokaz);
    QCOMPARE(viewer_->Viewer().Tokens(), (std::vector<std::string>{"Nie", "znaleziono!"}));
    QVERIFY(viewer_->Layout().hotspots.empty());
    viewer_->E_Szukaj->setText(QStringLiteral("   "));
    QTest::keyClick(viewer_->E_Szukaj, Qt::Key_Return);
    QCOMPARE(viewer_->Viewer().Tokens(), (std::vector<std::string>{"Nie", "znaleziono!"}));

    // Shown again, the window starts from its text with the search hidden.
    Show(Examples(3, 3));
    QVERIFY(viewer_->E_Szukaj->isHidden());
    QCOMPARE(int(viewer_->Layout().hotspots.size()), 2);
  }

  void closesWithEscAndTheButton() {
    Show(Examples(3, 3));
    QTest::keyClick(viewer_.get(), Qt::Key_Escape);
    QVERIFY(!viewer_->isVisible());
    Show(Examples(3, 3));
    QTest::keyClick(viewer_.get(), Qt::Key_Return);  // Enter outside the search box does not close it
    QVERIFY(viewer_->isVisible());
    Click(viewer_->B_OK);
    QVERIFY(!viewer_->isVisible());
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  ExampleViewerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_example_viewer.moc"
