// Polish typesetting for text that a window wraps: a one-letter word (a, i, o,
// u, w, z, in either case) never ends a line, it goes to the next line with
// the word after it. Header-only, so that the look generator, which draws
// some of the windows' texts into their pictures, uses it too.
#pragma once

#include <QString>
#include <QStringView>

namespace zv {

// The text with the space after each one-letter word made non-breaking.
inline QString BindOneLetterWords(QString text) {
  constexpr QStringView kOneLetterWords = u"aiouwzAIOUWZ";
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (!kOneLetterWords.contains(text[i]) || text[i + 1] != QLatin1Char(' ')) continue;
    if (i > 0 && text[i - 1].isLetterOrNumber()) continue;  // the end of a longer word
    text[i + 1] = QChar(0x00A0);
  }
  return text;
}

}  // namespace zv
