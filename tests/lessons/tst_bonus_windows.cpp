// The three bonus break windows on the demo base "eng_34" (a copy of the demo
// program directory): the picture break fits and centres its picture and
// skips a picture that is missing or cannot be read, telling the user once;
// the sentence card shows its translation on request and plays its
// recording; the matching game moves, swaps, flashes and checks, and is not
// started without enough words.
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/startup.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "core/ui/holder_window.h"
#include "core/ui/image_widgets.h"
#include "core/ui/transparent_button.h"
#include "core/ui/zform.h"
#include "lessons/logic/bonus.h"
#include "lessons/logic/bonus_breaks.h"
#include "lessons/ui/bonus_break.h"
#include "lessons/ui/bonus_picture_window.h"
#include "lessons/ui/matching_game_window.h"
#include "lessons/ui/sentence_card_window.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"
#include "platform/qt/text_codec.h"
#include "platform/random_source.h"
#include "tests/support/demo_copy.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"

using namespace zv;
using zv::test::Click;

namespace {

constexpr int kPictureSlot1 = 3;  // "Krajobrazy", the first picture set
constexpr int kPictureSlot2 = 4;  // "Niebo i woda", the second
constexpr int kSentenceSlot = 1;
constexpr int kGameSlot = 2;

// Runs `step` once the window is showing (from inside its modal loop); the
// step closes the window.
void WhileShown(QWidget* window, std::function<void()> step) {
  QTimer::singleShot(0, [window, step] {
    QTRY_VERIFY(window->isVisible());
    step();
    if (window->isVisible()) {
      window->close();
      QFAIL("the window stayed open");
    }
  });
}

// The break of the slot, as the scheduler asks for it.
bool ShowBreak(int slot, int item) {
  UserSettings.LastBonusSlot = slot;
  BonusState.BonusItemIndex = item;
  return ShowBonusBreak(slot, BonusSlots.BonusSlotKind[static_cast<size_t>(slot)]);
}

std::string LastSound() { return Form5->MediaPlayer1->FileName(); }

bool Navy(QLabel* label) {
  return label->palette().color(QPalette::WindowText) == QColor(QStringLiteral("navy"));
}

}  // namespace

class BonusWindowsTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;

  std::string Base(const std::string& file) const { return Paths.BaseDir + file; }

  // Makes the first `count` entries of the base entries in learning.
  void InLearning(int count) {
    RepetitionRecords = TRepetitions();
    for (int s = 1; s <= count && s <= WordBase.WordCount; ++s)
      RepetitionRecords.Repetitions[static_cast<size_t>(s)].Id = WordBase.WordId[static_cast<size_t>(s)];
    RepetitionRecords.RepetitionCount = count;
    std::fill(WordBase.WordUsedInGame.begin(), WordBase.WordUsedInGame.end(), 0);
  }

 private slots:
  void initTestCase() {
    test::UseDemoCopy(dir_);
    QVERIFY(InitProgramPaths(dir_.Path()).installFileFound);
    Paths.BaseCode = "eng_34";
    Paths.BaseDir = Paths.ProgramDir + "db\\eng_34\\";
    QVERIFY(LoadBaseParameters());
    LoadWordBase();
    LoadBonusSlots();
    QCOMPARE(int(BonusSlots.BonusSlotKind[kPictureSlot1]), int(kBonusPictures1));
    QCOMPARE(int(BonusSlots.BonusSlotKind[kPictureSlot2]), int(kBonusPictures2));
    Form5 = new TForm5();
    Form16 = new TForm16();
    Form17 = new TForm17();
    Form18 = new TForm18();
    TakeMessages();
  }
  void cleanupTestCase() {
    delete Form18;
    delete Form17;
    delete Form16;
    delete Form5;
  }

  // The picture of the item: a black screen, the picture fitted and centred,
  // its caption; the jingle plays; a click on the picture, Esc or Enter closes.
  void pictureBreakShowsTheItemsPicture() {
    struct Case {
      int slot, item;
      QSize natural;
      const char* caption;
    };
    const Case cases[] = {
        {kPictureSlot1, 2, QSize(600, 900), "Góry – the mountains"},    // upright
        {kPictureSlot1, 3, QSize(1600, 800), "Las – the forest"},       // wide
        {kPictureSlot1, 99, QSize(1024, 768), "Morze – the sea"},       // out of range: the first
        {kPictureSlot2, 2, QSize(1600, 800), "Jezioro – the lake"},     // the second set
    };
    for (const Case& c : cases) {
      QRect placed;
      QString caption;
      bool shown = false;
      WhileShown(Form16, [&] {
        shown = Form16->Image2->isVisible();
        placed = Form16->Image2->geometry();
        caption = Form16->L_Opis->text();
        Click(Form16->Image2);
      });
      QVERIFY(ShowBreak(c.slot, c.item));
      QVERIFY(!Form16->isVisible());
      QVERIFY(shown);
      const TPictureFit fit =
          FitBonusPicture(c.natural.width(), c.natural.height(), Form16->width(), Form16->height());
      QCOMPARE(placed, QRect(fit.left, fit.top, fit.width, fit.height));
      QCOMPARE(caption, QString::fromUtf8(c.caption));
      QVERIFY(LastSound().ends_with("b2.wav"));
    }
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      WhileShown(Form16, [key] { QTest::keyClick(Form16, key); });
      QVERIFY(ShowBreak(kPictureSlot1, 1));
    }
    QVERIFY(TakeMessages().empty());
  }

  // A picture that is missing, or that is no picture, gives no break; the
  // user is told once about each.
  void aPictureThatCannotBeShownSkipsTheBreak() {
    std::filesystem::remove(dir_ / "db/eng_34/01/01/0104.jpg");  // "Łąka"
    dir_.Write("db/eng_34/02/01/0109.jpg", "no picture");  // "Fale"
    bool opened = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (Form16->isVisible()) {
        opened = true;
        Form16->close();
      }
    });
    watch.start(10);
    QVERIFY(!ShowBreak(kPictureSlot1, 4));
    std::vector<std::string> told = TakeMessages();
    QCOMPARE(told.size(), size_t(1));
    QVERIFY(told[0].find("Brak obrazka") != std::string::npos);
    QVERIFY(told[0].find("0104.jpg") != std::string::npos);
    QVERIFY(!ShowBreak(kPictureSlot1, 4));
    QVERIFY(TakeMessages().empty());  // once

    QVERIFY(!ShowBreak(kPictureSlot2, 4));
    told = TakeMessages();
    QCOMPARE(told.size(), size_t(1));
    QVERIFY(told[0].find("Nie można odczytać") != std::string::npos);
    QVERIFY(!ShowBreak(kPictureSlot2, 4));
    QVERIFY(TakeMessages().empty());
    QVERIFY(!opened);

    // The scheduler then shows the next slot that is due, in the same round.
    TUserSettings saved = UserSettings;
    UserSettings.BonusCountdown.fill(5);
    UserSettings.BonusCountdown[kPictureSlot1] = 1;
    UserSettings.BonusNextItem[kPictureSlot1] = 3;  // next: 4, the missing one
    UserSettings.BonusCountdown[kPictureSlot2] = 1;
    UserSettings.BonusNextItem[kPictureSlot2] = 0;  // next: 1, "Niebo"
    UserSettings.LastBonusSlot = kPictureSlot1 - 1;
    QString caption;
    WhileShown(Form16, [&] {
      caption = Form16->L_Opis->text();
      Click(Form16->Image1);  // the black screen around the picture
    });
    QCOMPARE(RunBonusBreak(), kPictureSlot2);
    QCOMPARE(caption, QString::fromUtf8("Niebo – the sky"));
    UserSettings = saved;
    watch.stop();
  }

  // The card: sentence and note, the translation behind its button (or
  // Space), the recording button only with a recording, which then plays
  // after the jingle and again on a click on the sentence.
  void sentenceCard() {
    QString sentence, note, translation;
    bool translateShown = false, translationHidden = false, playShown = true, afterSpace = false;
    WhileShown(Form18, [&] {
      sentence = Form18->L_Ang->text();
      note = Form18->L_Opis->text();
      translateShown = Form18->K_Tlum->isVisible();
      translationHidden = Form18->L_Pol->isHidden();
      playShown = Form18->K_Graj->isVisible();
      QTest::keyClick(Form18, Qt::Key_Space);
      afterSpace = Form18->L_Pol->isVisible() && Form18->K_Tlum->isHidden();
      translation = Form18->L_Pol->text();
      QTest::keyClick(Form18, Qt::Key_Return);
    });
    QVERIFY(ShowBreak(kSentenceSlot, 1));
    QCOMPARE(Form18->windowTitle(), QStringLiteral("Sentencje"));
    QCOMPARE(sentence, FromPolish(BonusSlots.BonusSentenceText[1]));
    QCOMPARE(note, FromPolish(BonusSlots.BonusSentenceNote[1]));
    QVERIFY(translateShown && translationHidden && !playShown && afterSpace);
    QCOMPARE(translation, FromPolish(BonusSlots.BonusSentenceTranslation[1]));
    QVERIFY(LastSound().ends_with("b2.wav"));

    // A card with a recording and no translation.
    const std::string wave = test::TempDir::Read(dir_ / "db/eng_34/b2.wav");
    dir_.Write("db/eng_34/bssent/d_roz.cdr/k2.wav", wave);
    BonusSlots.BonusSentenceSound[2] = "k2.wav";
    const std::string translation2 = BonusSlots.BonusSentenceTranslation[2];
    BonusSlots.BonusSentenceTranslation[2].clear();
    std::string played, playedAgain;
    WhileShown(Form18, [&] {
      playShown = Form18->K_Graj->isVisible();
      translateShown = Form18->K_Tlum->isVisible();
      played = LastSound();
      Form5->MediaPlayer1->Close();
      Form5->MediaPlayer1->SetFileName("");
      Click(Form18->L_Ang);
      playedAgain = LastSound();
      QTest::keyClick(Form18, Qt::Key_Space);  // nothing to show
      QVERIFY(Form18->L_Pol->isHidden());
      Click(Form18->B_zamknij);
    });
    QVERIFY(ShowBreak(kSentenceSlot, 2));
    QVERIFY(playShown && !translateShown);
    QVERIFY(played.ends_with("k2.wav"));  // its start ends the jingle
    QVERIFY(playedAgain.ends_with("k2.wav"));
    QCOMPARE(Form18->SentenceSoundPath(), Paths.BaseDir + "bssent\\d_roz.cdr\\k2.wav");
    BonusSlots.BonusSentenceSound[2].clear();
    BonusSlots.BonusSentenceTranslation[2] = translation2;
  }

  // Fewer than 31 entries in learning, or fewer than ten pairs that fit: no
  // game, no window.
  void noGameWithTooFewWords() {
    InLearning(30);
    bool opened = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (Form17->isVisible()) {
        opened = true;
        Form17->close();
      }
    });
    watch.start(10);
    QVERIFY(!ShowBreak(kGameSlot, 1));
    QVERIFY(!opened);
    QCOMPARE(std::count(WordBase.WordUsedInGame.begin(), WordBase.WordUsedInGame.end(), 1), 0);

    // Enough words in learning, but only nine short enough for the columns:
    // no game either, and no word is marked as played.
    InLearning(60);
    const TWordBase before = WordBase;
    for (int s = 10; s <= 60; ++s) WordBase.WordForeign.Set(static_cast<size_t>(s), std::string(23, 'x'));
    QVERIFY(!ShowBreak(kGameSlot, 1));
    QVERIFY(!opened);
    QCOMPARE(std::count(WordBase.WordUsedInGame.begin(), WordBase.WordUsedInGame.end(), 1), 0);
    WordBase = before;
  }

  // The game played through: a word then a meaning moves the meaning into
  // the word's row and flashes the row; two meanings swap without a flash;
  // a partial check shows the percent; all ten right finish the game, after
  // which a word plays its recording.
  void matchingGamePlayed() {
    InLearning(80);
    Random().Seed(7);
    bool started = false, flashed = false, flashEnded = false, swappedWithoutFlash = false;
    bool checkHidden = false, backgroundLoaded = false;
    QString partial, full, background;
    WhileShown(Form17, [&] {
      const TMatchingGame& g = MatchingGame;
      started = Form17->L_Wynik->text() == QStringLiteral("0 %") && Form17->K_Sprawdz->isVisible();
      for (int r = 1; r <= kMatchPairs; ++r) {
        started = started && Form17->LeftLabels[r]->text() == FromPolish(g.MatchForeign[static_cast<size_t>(r)]) &&
                  Form17->RightLabels[r]->text() == FromPolish(g.MatchRightColumn[static_cast<size_t>(r)]);
      }
      backgroundLoaded = !Form17->Background().isNull();
      background = QString::fromStdString(Form17->BackgroundFile());

      // Row by row: the word, then the label that holds its meaning.
      auto solveRow = [&](int r) {
        int at = r;  // the rows before hold their own meanings
        while (Form17->RightLabels[at]->text() != FromPolish(g.MatchMeaning[static_cast<size_t>(r)])) ++at;
        Click(Form17->LeftLabels[r]);
        Click(Form17->RightLabels[at]);
      };
      for (int r = 1; r <= 7; ++r) solveRow(r);
      flashed = Navy(Form17->LeftLabels[7]) && Navy(Form17->RightLabels[7]) && Form17->Timer1->isActive();
      QTRY_VERIFY_WITH_TIMEOUT(!Navy(Form17->RightLabels[7]), 3000);
      flashEnded = !Form17->Timer1->isActive();
      // Rows 8 and 9 swap their meanings twice: back as they were, no flash.
      const QString eight = Form17->RightLabels[8]->text();
      Click(Form17->RightLabels[8]);
      Click(Form17->RightLabels[9]);
      swappedWithoutFlash = Form17->RightLabels[9]->text() == eight && !Form17->Timer1->isActive() &&
                            !Navy(Form17->RightLabels[9]);
      Click(Form17->RightLabels[9]);
      Click(Form17->RightLabels[8]);
      // Rows 8..10 may be right by chance: make row 8 wrong for the check.
      if (Form17->RightLabels[8]->text() == FromPolish(g.MatchMeaning[8])) {
        Click(Form17->RightLabels[8]);
        Click(Form17->RightLabels[9]);
      }
      Click(Form17->K_Sprawdz);
      partial = Form17->L_Wynik->text();
      for (int r = 1; r <= 7; ++r) QVERIFY(Navy(Form17->RightLabels[r]));
      QVERIFY(!Navy(Form17->RightLabels[8]));
      QVERIFY(Form17->K_Sprawdz->isVisible());
      for (int r = 8; r <= kMatchPairs; ++r) solveRow(r);
      Click(Form17->K_Sprawdz);
      full = Form17->L_Wynik->text();
      checkHidden = Form17->K_Sprawdz->isHidden();
      // Over: the meanings stay put; a word plays its recording (when the
      // build spoke it).
      const QString before = Form17->RightLabels[1]->text();
      Click(Form17->RightLabels[1]);
      Click(Form17->RightLabels[2]);
      QCOMPARE(Form17->RightLabels[1]->text(), before);
      Form5->MediaPlayer1->SetFileName("");
      Click(Form17->LeftLabels[3]);
      if (FileExists(g.MatchSound[3])) QCOMPARE(LastSound(), g.MatchSound[3]);
      QTest::keyClick(Form17, Qt::Key_Escape);
    });
    QVERIFY(ShowBreak(kGameSlot, 1));
    QVERIFY(started);
    QVERIFY(backgroundLoaded);
    QVERIFY(background.endsWith(QLatin1String("kojarzenie1.jpg")) || background.endsWith(QLatin1String("kojarzenie2.jpg")));
    QVERIFY(flashed && flashEnded && swappedWithoutFlash);
    QVERIFY(partial == QStringLiteral("70 %") || partial == QStringLiteral("80 %"));
    QCOMPARE(full, QStringLiteral("100 %"));
    QVERIFY(checkHidden);
    // The ten words played are not picked again in this run.
    QCOMPARE(std::count(WordBase.WordUsedInGame.begin(), WordBase.WordUsedInGame.end(), 1), 10);
  }
};

QTEST_MAIN(BonusWindowsTest)
#include "tst_bonus_windows.moc"
