// The help pages installed into the program directory ("htm_s/"): every page
// of the manual is there, is UTF-8 and says so, has a title, links back to
// the contents, and every link, anchor and picture it names resolves the way
// the help window (a Qt text browser) will resolve it. The pages are read
// with Qt's own rich-text importer, so an anchor that the importer would drop
// counts as missing.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <optional>

namespace {

// Every page of the manual; the windows open them by these names.
const char* const kPages[] = {"index.html",      "logowanie.html",    "wiertalno.html",
                              "seria.html",      "jak.html",          "wyniki.html",
                              "przegladaj.html", "wlasne_bazy.html",  "ustawienia.html"};

const QString kContents = QStringLiteral("index.html");

QDir helpDir() { return QDir(QStringLiteral(ZV_PROGRAM_DIR "/htm_s")); }

struct Link {
  QString href;
  QString text;
};

struct Picture {
  QString src;
  qreal width = 0;   // as declared in the page; 0 when not given
  qreal height = 0;
};

// What a page offers and names, as Qt's rich-text importer sees it.
struct Page {
  QString source;  // the decoded text
  QString title;
  QList<Link> links;
  QHash<QString, QString> anchors;  // anchor name -> text of its block
  QList<Picture> pictures;
};

// Reads and parses one page; nullopt with `error` set when it cannot be
// read or is not clean UTF-8.
std::optional<Page> readPage(const QString& name, QString* error) {
  QFile file(helpDir().filePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    *error = name + QStringLiteral(" is missing");
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  Page page;
  page.source = utf8.decode(bytes);
  if (utf8.hasError() || page.source.contains(QChar::ReplacementCharacter)) {
    *error = name + QStringLiteral(" is not valid UTF-8");
    return std::nullopt;
  }

  QTextDocument document;
  document.setHtml(page.source);
  page.title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString previousHref;  // of the fragment before, within this block
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      for (const QString& anchor : format.anchorNames()) page.anchors.insert(anchor, block.text().trimmed());
      const QString href = format.isAnchor() ? format.anchorHref() : QString();
      if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        page.pictures.append({image.name(), image.width(), image.height()});
      } else if (!href.isEmpty()) {
        // A link split over several fragments (bold inside it) is one link.
        if (href == previousHref)
          page.links.last().text += fragment.text();
        else
          page.links.append({href, fragment.text()});
      }
      previousHref = href;
    }
  }
  return page;
}

// Pages parsed once per run, for following links between them.
const Page* pageNamed(const QString& name, QString* error) {
  static QHash<QString, std::optional<Page>> cache;
  static QHash<QString, QString> errors;
  if (!cache.contains(name)) {
    QString readError;
    cache.insert(name, readPage(name, &readError));
    errors.insert(name, readError);
  }
  const std::optional<Page>& page = cache[name];
  if (!page) *error = errors.value(name);
  return page ? &*page : nullptr;
}

bool isListedPage(const QString& name) {
  for (const char* page : kPages)
    if (name == QLatin1String(page)) return true;
  return false;
}

}  // namespace

class TestHelpPages : public QObject {
  Q_OBJECT

 private slots:
  void page_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : kPages) QTest::newRow(name) << QString::fromLatin1(name);
  }

  // One page: present, UTF-8 with its character set declared, titled; every
  // link goes to a page of the manual and to an anchor that exists there;
  // every picture is there, loads and is shown at its own size within the
  // width of the help window; a page other than the contents links back to it.
  void page() {
    QFETCH(QString, name);
    QString error;
    const Page* page = pageNamed(name, &error);
    QVERIFY2(page, qPrintable(error));

    static const QRegularExpression charset(
        QStringLiteral(R"(<meta\s+http-equiv\s*=\s*"Content-Type"\s+content\s*=\s*"text/html;\s*charset=utf-8"\s*/?>)"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(charset.match(page->source).hasMatch(), "no <meta> declaring charset=utf-8");
    QVERIFY2(!page->title.isEmpty(), "no <title>");
    QVERIFY2(!page->links.isEmpty(), "the page links nowhere");

    bool linksToContents = false;
    for (const Link& link : page->links) {
      const QString where = QStringLiteral("link \"%1\" (%2)").arg(link.href, link.text.simplified());
      const QUrl url(link.href);
      QVERIFY2(url.isValid() && url.scheme().isEmpty() && url.host().isEmpty(),
               qPrintable(where + " leaves the help pages"));
      const QString target = url.path().isEmpty() ? name : url.path();
      QVERIFY2(isListedPage(target), qPrintable(where + " names no page of the manual"));
      QVERIFY2(helpDir().exists(target), qPrintable(where + " names a missing file"));
      if (target == kContents && url.fragment().isEmpty()) linksToContents = true;
      if (!url.hasFragment()) continue;
      QString targetError;
      const Page* targetPage = pageNamed(target, &targetError);
      QVERIFY2(targetPage, qPrintable(where + ": " + targetError));
      QVERIFY2(targetPage->anchors.contains(url.fragment()),
               qPrintable(where + " names an anchor that " + target + " does not have"));
    }
    if (name != kContents) QVERIFY2(linksToContents, "no link back to the contents page");

    for (const Picture& picture : page->pictures) {
      const QString where = QStringLiteral("picture \"%1\"").arg(picture.src);
      QVERIFY2(QUrl(picture.src).scheme().isEmpty(), qPrintable(where + " is not a local file"));
      QVERIFY2(helpDir().exists(picture.src), qPrintable(where + " is missing"));
      const QImage image(helpDir().filePath(picture.src));
      QVERIFY2(!image.isNull(), qPrintable(where + " does not load"));
      QVERIFY2(image.width() >= 32 && image.width() <= 660 && image.height() >= 32 && image.height() <= 1200,
               qPrintable(where + " has no size that fits the help window"));
      QVERIFY2((picture.width <= 0 || int(picture.width) == image.width()) &&
                   (picture.height <= 0 || int(picture.height) == image.height()),
               qPrintable(where + " is declared at another size than its own, so it would be stretched"));
    }
  }

  // The contents page reaches every page, and the main window's first-run
  // notice sends new users to its section "Ważne informacje" (anchor "wazne").
  void contentsReachesEveryPage() {
    QString error;
    const Page* contents = pageNamed(kContents, &error);
    QVERIFY2(contents, qPrintable(error));
    QSet<QString> linked;
    for (const Link& link : contents->links) linked.insert(QUrl(link.href).path());
    for (const char* name : kPages) {
      if (QLatin1String(name) == kContents) continue;
      QVERIFY2(linked.contains(QLatin1String(name)), qPrintable(QStringLiteral("no link to %1").arg(name)));
    }
    QVERIFY2(contents->anchors.contains(QStringLiteral("wazne")), "no anchor \"wazne\"");
    QCOMPARE(contents->anchors.value(QStringLiteral("wazne")), QStringLiteral("Ważne informacje"));
  }
};

QTEST_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
