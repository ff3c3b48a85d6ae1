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

QString FromCodePage(std::string_view bytes, int codePage) {
  QStringDecoder decoder(CodecName(codePage));
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool ToCodePage(const QString& text, int codePage, std::string& out) {
  QStringEncoder encoder(CodecName(codePage));
  // Encode one character at a time so that only the characters the code page
  // lacks become "?" (the encoder's own replacement is a control byte).
  out.clear();
  out.reserve(static_cast<size_t>(text.size()));
  bool ok = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    QByteArray b = encoder(QStringView(text).mid(i, n));
    if (encoder.hasError() || b.isEmpty()) {
      encoder.resetState();
      out += '?';
      ok = false;
    } else {
      out.append(b.constData(), static_cast<size_t>(b.size()));
    }
    i += n - 1;
  }
  return ok;
}

std::string ToPolish(const QString& text) {
  std::string out;
  ToCodePage(text, kPolishCodePage, out);
  return out;
}

QString UnsupportedCharacterMessage() {
  return QString::fromUtf8("Tekst zawiera znak, którego nie można zapisać w zestawie znaków tej bazy.");
}

}  // namespace zv
