// The search options dialog and the file chooser, on their own: what they
// show, what confirming and cancelling leave, and the wave filter that
// ignores letter case.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/logic/program_paths.h"
#include "core/logic/startup.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/transparent_button.h"
#include "core/ui/zform.h"
#include "management/ui/file_chooser.h"
#include "management/ui/search_options_dialog.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "tests/support/file_chooser_steps.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/temp_dir.h"

using namespace zv;

namespace {

// The contrast ratio of two colours, from 1 (the same lightness) to 21
// (black and white), as accessibility guidelines measure it.
double Contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto channel = [](int v) {
      const double x = v / 255.0;
      return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What keeps a focus frame from showing plainly on a control, drawn with the
// focus (`with`) and without (`without`); empty when nothing does. Along each
// side, within `depth` pixels of the edge, every `run` pixels in a row must
// hold one that stands out from what is there without the focus by a
// contrast of at least `least` (4.5 is what text needs to be read easily),
// wherever the frame lies: on a dark band, on a light window or on the
// control's own picture.
QString WhyFrameDoesNotShow(const QImage& with, const QImage& without, int depth, int run, double least) {
  if (with.size() != without.size()) return QStringLiteral("the two pictures differ in size");
  const int w = with.width(), h = with.height();
  // The strongest change across the depth at position t of a side.
  const auto strongest = [&](int side, int t) {
    double best = 1;
    for (int d = 0; d < depth; ++d) {
      const QPoint p = side == 0 ? QPoint(t, d) : side == 1 ? QPoint(t, h - 1 - d)
                     : side == 2 ? QPoint(d, t) : QPoint(w - 1 - d, t);
      best = std::max(best, Contrast(with.pixel(p), without.pixel(p)));
    }
    return best;
  };
  const char* names[] = {"top", "bottom", "left", "right"};
  for (int side = 0; side < 4; ++side) {
    const int length = side < 2 ? w : h;
    for (int start = 0; start + run <= length; ++start) {
      double best = 1;
      for (int t = start; t < start + run; ++t) best = std::max(best, strongest(side, t));
      if (best < least)
        return QStringLiteral("%1 side, pixels %2 to %3: contrast %4 at most")
            .arg(QString::fromLatin1(names[side]))
            .arg(start)
            .arg(start + run - 1)
            .arg(best, 0, 'f', 2);
    }
  }
  return {};
}

// The colours of a frame 2 pixels wide: at the middle of each side, from the
// edge inwards.
std::vector<QRgb> FrameColours(const QImage& image) {
  const int w = image.width(), h = image.height();
  std::vector<QRgb> colours;
  for (int d = 0; d < 2; ++d)
    for (const QPoint p : {QPoint(w / 2, d), QPoint(w / 2, h - 1 - d), QPoint(d, h / 2), QPoint(w - 1 - d, h / 2)})
      colours.push_back(image.pixel(p));
  return colours;
}

}  // namespace

class SmallDialogsTest : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::unique_ptr<TForm5> holder_;

  // Shows the dialog and runs the step once it is on screen; the dialog is
  // closed afterwards also when a check of the step failed.
  template <typename Window, typename Step>
  static void WhileShown(Window* window, Step step) {
    QTimer::singleShot(0, [window, step] {
      [&] {
        QTRY_VERIFY(window->isVisible());
        step();
      }();
      if (window->isVisible()) window->close();
    });
  }

 private slots:
  void initTestCase() {
    Paths.ProgramDir = dir_.Path();
    SetPathBase(dir_.Path());
    qunsetenv("ZAVROTEL_MEDIA");
    dir_.Write("media/nagrania/lektor.wav", "RIFF");  // the recordings medium
    // The buttons drawn from the program's strips, read from the program
    // directory made current.
    std::filesystem::copy(std::filesystem::path(ZV_DEMO_DIR) / "but_s", dir_ / "but_s");
    std::filesystem::current_path(dir_.Path());
    holder_ = std::make_unique<TForm5>();
    Form23 = new TForm23();
    Form34 = new TForm34();
  }
  void cleanupTestCase() {
    delete Form23;
    delete Form34;
    holder_.reset();
  }

  // Confirming stores the trimmed text and the four boxes; both search boxes
  // cleared are stored as cleared, and the next showing ticks both again.
  void searchOptionsConfirmed() {
    TSearchRequest request;
    request.SearchInForeign = false;
    request.SearchInPolish = false;
    bool bothTicked = false, okHiddenAtFirst = false;
    WhileShown(Form23, [&] {
      bothTicked = Form23->CH_Jak_ang->isChecked() && Form23->CH_Jak_pol->isChecked();
      okHiddenAtFirst = Form23->B_OK->isHidden();
      QTest::keyClicks(Form23->Edit1, "  house ");
      Form23->CH_Jak_ang->setChecked(false);
      Form23->CH_Jak_pol->setChecked(false);
      Form23->CH_Jak_duze->setChecked(true);
      QTest::keyClick(Form23, Qt::Key_Return);
    });
    Form23->Ask(request, 1, 238);
    QVERIFY(bothTicked);
    QVERIFY(okHiddenAtFirst);
    QCOMPARE(request.SearchText, std::string("house"));
    QVERIFY(!request.SearchInForeign && !request.SearchInPolish);
    QVERIFY(!request.SearchIgnoreCase);

    // Blanks only: OK is shown, and the text is empty, as after a cancel.
    request.SearchText = "x";
    WhileShown(Form23, [&] {
      QVERIFY(Form23->CH_Jak_ang->isChecked() && Form23->CH_Jak_pol->isChecked());
      Form23->Edit1->setText(QStringLiteral("   "));
      QVERIFY(Form23->B_OK->isVisible());
      zv::test::Click(Form23->B_OK);
    });
    Form23->Ask(request, 1, 238);
    QCOMPARE(request.SearchText, std::string());
  }

  // Cancelling, however it is done, empties the text. The trainer's dialog
  // leaves the options as they were; the dictionary's takes them from the
  // boxes.
  void searchOptionsCancelled_data() {
    QTest::addColumn<int>("way");  // 0 Esc, 1 the close button, 2 the window manager
    QTest::addColumn<bool>("dictionary");
    for (const bool dictionary : {false, true}) {
      const char* program = dictionary ? "dictionary" : "trainer";
      QTest::addRow("%s, Esc", program) << 0 << dictionary;
      QTest::addRow("%s, the close button", program) << 1 << dictionary;
      QTest::addRow("%s, the window manager", program) << 2 << dictionary;
    }
  }

  void searchOptionsCancelled() {
    QFETCH(int, way);
    QFETCH(bool, dictionary);
    Form23->DictionaryLook = dictionary;
    const auto lookBack = qScopeGuard([] { Form23->DictionaryLook = false; });
    TSearchRequest request;
    request.SearchText = "dom";
    request.SearchWholeField = true;
    request.SearchIgnoreCase = false;
    QString shown;
    bool fontBoxShown = true;
    WhileShown(Form23, [&] {
      shown = Form23->Edit1->text();
      fontBoxShown = Form23->CheckBox1->isVisible();
      Form23->CH_Jak_cale->setChecked(false);
      if (way == 0) QTest::keyClick(Form23, Qt::Key_Escape);
      if (way == 1) zv::test::Click(Form23->B_Zamknij);
      if (way == 2) QVERIFY(zv::test::CloseAsTheWindowManagerDoes(Form23));
    });
    Form23->Ask(request, 2, 238);
    QVERIFY(!Form23->isVisible());
    QCOMPARE(shown, QStringLiteral("dom"));
    QVERIFY(!fontBoxShown);  // only from the third course language on
    QCOMPARE(request.SearchText, std::string());
    QCOMPARE(request.SearchWholeField, !dictionary);
    QVERIFY(!request.SearchIgnoreCase);
  }

  // The dictionary's Russian course: the options stay above the footer, the
  // Alt letter of the Russian box is its underlined R (the case box gives R
  // up), and Cyrillic typed while the font box is clear is refused with a
  // message that says to tick it.
  void dictionaryRussianSearch() {
    Form23->DictionaryLook = true;
    QStringList told;
    SetMessageBoxHook([&told](const QString& text) { told << text; });
    TSearchRequest request;
    request.SearchIgnoreCase = true;
    WhileShown(Form23, [&] {
      const auto closeAnyway = qScopeGuard([] { Form23->close(); });  // also when a check fails
      constexpr int kFooterTop = 158;
      const QWidget* rows[] = {Form23->CH_Jak_cale, Form23->Label1, Form23->CH_Jak_duze, Form23->Label2,
                               Form23->CH_Jak_ang,  Form23->Label3, Form23->CH_Jak_pol,  Form23->Label4,
                               Form23->CheckBox1,   Form23->Label5};
      for (const QWidget* row : rows) {
        QVERIFY(row->isVisible());
        QVERIFY2(row->geometry().bottom() < kFooterTop, qPrintable(row->objectName()));
      }
      const QLabel* labels[] = {Form23->Label1, Form23->Label2, Form23->Label3, Form23->Label4, Form23->Label5};
      for (size_t i = 1; i < std::size(labels); ++i)
        QVERIFY(!labels[i]->geometry().intersects(labels[i - 1]->geometry()));
      QCOMPARE(Form23->Label3->text(), QString::fromUtf8("Szukaj wśród <u>r</u>osyjskich"));
      QCOMPARE(Form23->Label2->text(), QString::fromUtf8("Rozróżniaj duże i małe litery"));
      QCOMPARE(Form23->Label1->text(), QString::fromUtf8("<u>T</u>ylko całe wyrazy"));

      // Alt+R: the Russian box; the case box stays as it was.
      const bool russian = Form23->CH_Jak_ang->isChecked(), caseBox = Form23->CH_Jak_duze->isChecked();
      QTest::keyClick(Form23->Edit1, Qt::Key_R, Qt::AltModifier);
      QCOMPARE(Form23->CH_Jak_ang->isChecked(), !russian);
      QCOMPARE(Form23->CH_Jak_duze->isChecked(), caseBox);
      QTest::keyClick(Form23->Edit1, Qt::Key_R, Qt::AltModifier);
      QTest::keyClick(Form23->Edit1, Qt::Key_T, Qt::AltModifier);
      QVERIFY(Form23->CH_Jak_cale->isChecked());
      QTest::keyClick(Form23->Edit1, Qt::Key_T, Qt::AltModifier);

      Form23->CheckBox1->setChecked(false);  // as the dictionary starts; kept from opening to opening
      Form23->Edit1->setText(QString::fromUtf8("кот"));
      QTest::keyClick(Form23->Edit1, Qt::Key_Return);
      QVERIFY(Form23->isVisible());  // not searched as "???"
      QCOMPARE(told.size(), 1);
      QVERIFY2(told[0].contains(QString::fromUtf8("zaznacz pole „rosyjska czcionka”")), qPrintable(told[0]));
      Form23->CheckBox1->setChecked(true);
      QTest::keyClick(Form23->Edit1, Qt::Key_Return);
      QVERIFY(!Form23->isVisible());
    });
    Form23->Ask(request, 6, 204);
    SetMessageBoxHook({});
    Form23->DictionaryLook = false;
    QCOMPARE(request.SearchText, std::string("\xEA\xEE\xF2"));  // in the Cyrillic code page
    QVERIFY(request.SearchInForeign && request.SearchIgnoreCase && !request.SearchWholeField);
    QCOMPARE(told.size(), 1);
  }

  // In wave mode only wave files are listed, whatever the case of their
  // names; the play button comes with a click on one; the choice is kept. The
  // place shown follows the folder opened.
  void fileChooserWaveMode() {
    const std::string a = dir_.Write("nagrania/a.wav", "RIFF");
    dir_.Write("nagrania/B.WAV", "RIFF");
    dir_.Write("nagrania/c.txt", "text");
    LastChosenFile = a;
    Form34->Tag = -2;
    QStringList listed;
    bool playShownAfterClick = false;
    QString place, mediaPlace;
    WhileShown(Form34, [&] {
      // The place follows the folder: the recordings medium, then the root.
      Form34->Point(dir_ / "media/nagrania/lektor.wav");
      mediaPlace = Form34->DriveComboBox1->currentData().toString();
      Form34->Point(a);
      place = Form34->DriveComboBox1->currentData().toString();
      listed = test::ChooserFiles();
      test::ClickChooserFile(QStringLiteral("a.wav"));
      playShownAfterClick = Form34->k_graj->isVisible();
      zv::test::Click(Form34->K_OK);
    });
    Form34->ShowModal();
    QCOMPARE(mediaPlace, QDir::cleanPath(QString::fromStdString(dir_ / "media")));
    QVERIFY(place != mediaPlace);
    QVERIFY(QString::fromStdString(a).startsWith(place));
    QCOMPARE(listed, QStringList({"a.wav", "B.WAV"}));
    QVERIFY(playShownAfterClick);
    QCOMPARE(Form34->Tag, 1);
    QCOMPARE(LastChosenFile, a);
  }

  // The folder tree reaches every folder: opened in one folder, the chooser
  // lists its sibling folders and its sub-folders; a folder is never listed
  // among the files; a file of a sibling is chosen through the tree with the
  // mouse.
  void fileChooserReachesSiblingFolders() {
    const std::string top = dir_ / "pytania";
    const std::string first = dir_.Write("pytania/angielski/qa1.txt", "Q: one\n");
    const std::string second = dir_.Write("pytania/niemiecki/qa2.txt", "Q: zwei\n");
    dir_.Write("pytania/niemiecki/stare/qa0.txt", "Q: alt\n");
    dir_.Write("pytania/spis.txt", "");
    LastChosenFile = first;
    Form34->Tag = -1;
    QStringList siblings, inFirst, inTop, inSecond, underSecond;
    WhileShown(Form34, [&] {
      // The open folder is the tree's current one, in sight.
      QTreeView* tree = Form34->DirectoryListBox1;
      auto* model = static_cast<QFileSystemModel*>(tree->model());
      const QString opened = QString::fromStdString(top + "/angielski");
      QTRY_COMPARE(model->filePath(tree->currentIndex()), opened);
      QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(model->index(opened))));
      QTRY_COMPARE(test::ChooserFolders(top).size(), 2);
      siblings = test::ChooserFolders(top);
      QTRY_COMPARE(test::ChooserFiles().size(), 1);
      inFirst = test::ChooserFiles();

      // Up to the folder above: its file, not the folder it came from.
      test::ClickChooserFolder(top);
      QTRY_COMPARE(Form34->CurrentFolder(), top);
      inTop = test::ChooserFiles();

      // Into the sibling, whose own sub-folder is listed too.
      test::ClickChooserFolder(top + "/niemiecki");
      QTRY_COMPARE(Form34->CurrentFolder(), top + "/niemiecki");
      QTRY_COMPARE(test::ChooserFolders(top + "/niemiecki").size(), 1);
      underSecond = test::ChooserFolders(top + "/niemiecki");
      QTRY_COMPARE(test::ChooserFiles().size(), 1);
      inSecond = test::ChooserFiles();
      test::ClickChooserFile(QStringLiteral("qa2.txt"));
      zv::test::Click(Form34->K_OK);
    });
    Form34->ShowModal();
    QCOMPARE(siblings, QStringList({"angielski", "niemiecki"}));
    QCOMPARE(inFirst, QStringList({"qa1.txt"}));
    QCOMPARE(inTop, QStringList({"spis.txt"}));
    QCOMPARE(underSecond, QStringList({"stare"}));
    QCOMPARE(inSecond, QStringList({"qa2.txt"}));
    QCOMPARE(Form34->Tag, 1);
    QCOMPARE(LastChosenFile, second);
  }

  // Without the mouse: the keyboard starts in the tree and the files follow
  // its highlight; Enter opens (unfolds) the highlighted folder; Tab goes
  // through the places, the tree, the files and the buttons; Enter on a file
  // chooses it.
  void fileChooserByKeys() {
    const std::string top = dir_ / "klawisze";
    const std::string first = dir_.Write("klawisze/angielski/qa1.txt", "Q: one\n");
    dir_.Write("klawisze/niemiecki/a.txt", "Q: eins\n");
    const std::string chosen = dir_.Write("klawisze/niemiecki/b.txt", "Q: zwei\n");
    dir_.Write("klawisze/niemiecki/stare/c.txt", "");
    LastChosenFile = first;
    Form34->Tag = -1;
    bool startsInTree = false, unfoldedBefore = true, unfoldedAfter = false;
    std::string afterDown, afterEnter;
    QStringList filesAfterDown, underSibling;
    QList<QWidget*> tabbed, expectedTabs;
    WhileShown(Form34, [&] {
      QTreeView* tree = Form34->DirectoryListBox1;
      auto* model = static_cast<QFileSystemModel*>(tree->model());
      const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { test::KeyThroughWindow(Form34, k, m); };
      startsInTree = Form34->focusWidget() == tree;
      // Once the tree shows the sibling below the open folder: Down to it.
      QTRY_COMPARE(test::ChooserTreeRow(1), top + "/niemiecki");
      key(Qt::Key_Down);
      afterDown = Form34->CurrentFolder();
      filesAfterDown = test::ChooserFiles();
      const QModelIndex sibling = model->index(QString::fromStdString(top + "/niemiecki"));
      unfoldedBefore = tree->isExpanded(sibling);
      key(Qt::Key_Return);
      afterEnter = Form34->CurrentFolder();
      unfoldedAfter = tree->isExpanded(sibling);
      QTRY_COMPARE(test::ChooserFolders(top + "/niemiecki").size(), 1);
      underSibling = test::ChooserFolders(top + "/niemiecki");
      // Round the window with Tab (the play button is for wave files only).
      expectedTabs = {Form34->FileListBox1, Form34->K_OK, Form34->B_Zamknij, Form34->DriveComboBox1, tree,
                      Form34->FileListBox1};
      for (int i = 0; i < expectedTabs.size(); ++i) {
        key(Qt::Key_Tab);
        tabbed << Form34->focusWidget();
      }
      key(Qt::Key_End);
      key(Qt::Key_Return);
    });
    Form34->ShowModal();
    QVERIFY(startsInTree);
    QCOMPARE(afterDown, top + "/niemiecki");
    QCOMPARE(filesAfterDown, QStringList({"a.txt", "b.txt"}));
    QVERIFY(!unfoldedBefore);  // passing a folder does not unfold it
    QCOMPARE(afterEnter, top + "/niemiecki");
    QVERIFY(unfoldedAfter);
    QCOMPARE(underSibling, QStringList({"stare"}));
    QCOMPARE(tabbed, expectedTabs);
    QCOMPARE(Form34->Tag, 1);
    QCOMPARE(LastChosenFile, chosen);
    QCOMPARE(Form34->Label1->text(), QString::fromStdString(chosen));

    // The places by keys: Shift+Tab from the tree, Down opens the next place.
    // Then Space on the close button, and Esc, close without choosing.
    std::string placeFolder;
    QString nextPlace;
    bool placeFocused = false, closeFocused = false;
    Form34->Tag = -1;
    WhileShown(Form34, [&] {
      test::KeyThroughWindow(Form34, Qt::Key_Tab, Qt::ShiftModifier);
      placeFocused = Form34->focusWidget() == Form34->DriveComboBox1;
      nextPlace = Form34->DriveComboBox1->itemData(Form34->DriveComboBox1->currentIndex() + 1).toString();
      test::KeyThroughWindow(Form34, Qt::Key_Down);
      placeFolder = Form34->CurrentFolder();
      test::KeyThroughWindow(Form34, Qt::Key_Tab, Qt::ShiftModifier);
      closeFocused = Form34->focusWidget() == Form34->B_Zamknij;
      test::KeyThroughWindow(Form34, Qt::Key_Space);
    });
    Form34->ShowModal();
    QVERIFY(placeFocused);
    QVERIFY(!nextPlace.isEmpty());
    QCOMPARE(QString::fromStdString(placeFolder), QDir::cleanPath(nextPlace));
    QVERIFY(closeFocused);
    QCOMPARE(Form34->Tag, -1);
    QCOMPARE(LastChosenFile, chosen);
    WhileShown(Form34, [&] { test::KeyThroughWindow(Form34, Qt::Key_Escape); });
    Form34->ShowModal();
    QCOMPARE(Form34->Tag, -1);
  }

  // Where the keyboard is shows plainly as Tab goes round: the tree, the
  // files and the places are framed alike (the places also while their list
  // is open), and so is a button, the close corner on the dark title band as
  // well as OK on the light window.
  void fileChooserShowsTheFocus() {
    LastChosenFile = dir_.Write("fokus/a.txt", "");
    Form34->Tag = -1;
    std::vector<std::pair<QWidget*, QString>> controls;
    std::map<QWidget*, QImage> focused, unfocused;
    std::map<QWidget*, bool> reached;
    QImage placesOpen;
    WhileShown(Form34, [&] {
      QTRY_VERIFY(Form34->isActiveWindow());
      // From the tree, where the keyboard starts, round through the places
      // back to the tree.
      controls = {{Form34->DirectoryListBox1, QStringLiteral("the tree")},
                  {Form34->FileListBox1, QStringLiteral("the files")},
                  {Form34->K_OK, QStringLiteral("OK")},
                  {Form34->B_Zamknij, QStringLiteral("the close corner")},
                  {Form34->DriveComboBox1, QStringLiteral("the places")}};
      for (const auto& [control, name] : controls) {
        reached[control] = control->hasFocus();
        focused[control] = Form34->grab(control->geometry()).toImage();
        if (control == Form34->DriveComboBox1) {
          // Its drop-down list open, the keyboard is still in the places.
          Form34->DriveComboBox1->showPopup();
          QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
          placesOpen = Form34->grab(control->geometry()).toImage();
          QApplication::activePopupWidget()->close();
          QTRY_VERIFY(control->hasFocus());
        }
        test::KeyThroughWindow(Form34, Qt::Key_Tab);
        unfocused[control] = Form34->grab(control->geometry()).toImage();
      }
      QCOMPARE(Form34->focusWidget(), Form34->DirectoryListBox1);
      test::KeyThroughWindow(Form34, Qt::Key_Escape);
    });
    Form34->ShowModal();
    QCOMPARE(controls.size(), size_t(5));
    QStringList failures;
    for (const auto& [control, name] : controls) {
      if (!reached[control]) failures << name + QStringLiteral(": Tab did not reach it");
      // The lists and the places: one frame, that changes all round; buttons:
      // a frame of dashes that stand out plainly from what they lie on, with
      // no gap longer than a few pixels.
      const bool list = control == Form34->DirectoryListBox1 || control == Form34->FileListBox1 ||
                        control == Form34->DriveComboBox1;
      const QString why = list ? WhyFrameDoesNotShow(focused[control], unfocused[control], 2, 1, 3.0)
                               : WhyFrameDoesNotShow(focused[control], unfocused[control], 3, 6, 4.5);
      if (!why.isEmpty()) failures << name + QStringLiteral(": ") + why;
      if (list && FrameColours(focused[control]) != FrameColours(focused[Form34->DirectoryListBox1]))
        failures << name + QStringLiteral(": not framed as the tree is");
    }
    if (FrameColours(placesOpen) != FrameColours(focused[Form34->DirectoryListBox1]))
      failures << QStringLiteral("the places with their list open: not framed as the tree is");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication(kLernavoTitle);
  SmallDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_small_dialogs.moc"
