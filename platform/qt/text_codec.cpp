#include "platform/qt/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zv {
namespace {

const char* CodecName(int codePage) {
  switch (codePage) {
    case kCyrillicCodePage: return "windows-1251";
    case kWesternCodePage: return "windows-1252";
    default: return "windows-1250";
  }
}

}  // namespace

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 238: return kCentralEuropeanCodePage;
    case 204: return kCyrillicCodePage;
    default: return kWesternCodePage;
  }
}

int LanguageCodePage(int language, int foreignCharset) {
  return language <= 2 ? kCentralEuropeanCodePage : CodePageOfCharset(foreignCharset);
}

QString FromPolishLines(std::string_view bytes) {
  QString text = FromPolish(bytes);
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return text;
}

QString FromCodePage(std::string_view bytes, int codePage) {
  QStringDecoder decoder(CodecName(codePage));
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool ToCodePage(const QString& text, int codePage, std::string& out) {
  QStringEncoder encoder(CodecName(codePage));
  const QByteArray whole = encoder(text);
  if (!encoder.hasError()) {
    out.assign(whole.constData(), static_cast<size_t>(whole.size()));
    return true;
  }
  // Some character has no byte in the code page (the encoder would put a
  // control byte in its place): encode one character at a time and write "?"
  // for each one that fails. The encoder's error state does not reset, so each
  // character gets an encoder of its own.
  out.clear();
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    QStringEncoder one(CodecName(codePage));
    const QByteArray b = one(QStringView(text).mid(i, n));
    if (one.hasError() || b.isEmpty()) out += '?';
    else out.append(b.constData(), static_cast<size_t>(b.size()));
    i += n;
  }
  return false;
}

std::string ToPolish(const QString& text) {
  std::string out;
  ToCodePage(text, kPolishCodePage, out);
  return out;
}

QString UnsupportedCharacterMessage(std::string_view storedIn) {
  return QString::fromUtf8("Tekst zawiera znak, którego nie można zapisać ") +
         QString::fromUtf8(storedIn.data(), static_cast<qsizetype>(storedIn.size())) + QLatin1Char('.');
}

}  // namespace zv
