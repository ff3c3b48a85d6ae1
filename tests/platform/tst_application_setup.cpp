// What every program sets up around its QApplication, as the windows show
// it: Qt's own dialogs (the folder chooser of the import from the earlier
// edition, the edit boxes' menu) speak Polish, whatever the desktop's
// language.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "platform/qt/application_setup.h"
#include "tests/support/temp_dir.h"

using namespace zv;

class ApplicationSetupTest : public QObject {
  Q_OBJECT
 private slots:
  void folderChooserSpeaksPolish() {
    test::TempDir dir;
    QFileDialog chooser(nullptr, QString::fromUtf8("Wskaż katalog"), QString::fromStdString(dir.Path()));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QStringList texts;
    for (const QPushButton* b : chooser.findChildren<QPushButton*>()) texts << b->text();
    for (const QLabel* l : chooser.findChildren<QLabel*>()) texts << l->text();
    for (const char* polish : {"&Wybierz", "Anuluj", "Szukaj w:", "Katalog:"})
      QVERIFY2(texts.contains(QString::fromUtf8(polish)), qPrintable(texts.join(" | ")));
    chooser.close();
  }

  void editMenuSpeaksPolish() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << a->text().section('\t', 0, 0);
    for (const char* polish : {"&Cofnij", "W&ytnij", "S&kopiuj", "&Wklej", "Zaznacz wszystko"})
      QVERIFY2(texts.contains(QString::fromUtf8(polish)), qPrintable(texts.join(" | ")));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("Zavrotel 5.0 - Wiertalno");
  ApplicationSetupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_application_setup.moc"
