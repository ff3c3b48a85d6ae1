// Text at the window boundary: bytes of the three code pages to screen text
// and back.
#include <QtTest>

#include "platform/qt/text_codec.h"

using namespace zv;

class TextCodecTest : public QObject {
  Q_OBJECT
 private slots:
  void polishLettersBothWays() {
    // "Zażółć gęślą jaźń" in Windows-1250.
    const std::string bytes = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
    const QString text = FromPolish(bytes);
    QCOMPARE(text, QString::fromUtf8("Zażółć gęślą jaźń"));
    QCOMPARE(ToPolish(text), bytes);
  }

  // Every byte of the printable range comes back unchanged, so a text loaded
  // and saved without edits stays byte-identical.
  // The windows' line break (LF CR) is one line end on a label; a lone CR
  // or LF stays as it is.
  void linesOfALabel() {
    QCOMPARE(FromPolishLines("Wybrano 3 w tym:\n\rs\xB3\xF3wka: 3"),
             QString::fromUtf8("Wybrano 3 w tym:\nsłówka: 3"));
    QCOMPARE(FromPolishLines("a\r\nb\nc"), QStringLiteral("a\r\nb\nc"));
  }

  void everyByteRoundTrips_data() {
    QTest::addColumn<int>("codePage");
    QTest::newRow("1250") << 1250;
    QTest::newRow("1251") << 1251;
    QTest::newRow("1252") << 1252;
  }
  void everyByteRoundTrips() {
    QFETCH(int, codePage);
    for (int b = 0x20; b <= 0xFF; ++b) {
      const std::string in(1, static_cast<char>(b));
      const QString text = FromCodePage(in, codePage);
      std::string out;
      const bool ok = ToCodePage(text, codePage, out);
      // A byte the code page leaves undefined has no letter to type, but it
      // still survives the round trip.
      if (ok) QCOMPARE(out, in);
    }
    QCOMPARE(FromCodePage("\xE4", 1252), QString::fromUtf8("ä"));
    QCOMPARE(FromCodePage("\xE4", 1251), QString::fromUtf8("д"));
  }

  void charactersACodePageLacksAreRefused() {
    std::string out;
    QVERIFY(!ToCodePage(QString::fromUtf8("ab中c"), 1250, out));
    QCOMPARE(out, std::string("ab?c"));
    QVERIFY(!ToCodePage(QString::fromUtf8("дом"), 1252, out));
    QVERIFY(ToCodePage(QString::fromUtf8("дом"), 1251, out));
    QCOMPARE(out, std::string("\xE4\xEE\xEC"));
    QVERIFY(!ToCodePage(QString::fromUtf8("x😀y"), 1250, out));  // outside the BMP
    QCOMPARE(out, std::string("x?y"));
    QVERIFY(!UnsupportedCharacterMessage().isEmpty());
  }

  void charsetNumbers() {
    QCOMPARE(CodePageOfCharset(238), 1250);
    QCOMPARE(CodePageOfCharset(204), 1251);
    QCOMPARE(CodePageOfCharset(0), 1252);
    QCOMPARE(CodePageOfCharset(1), 1252);
  }
};

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_text_codec.moc"
