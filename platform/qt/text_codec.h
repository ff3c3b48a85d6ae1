// Text crosses from bytes to the screen here. The programs keep text as the
// bytes of their files: Windows-1250 for Polish, the base's code page (1250,
// 1252 or 1251) for foreign text. A window decodes bytes when it shows them
// and encodes what the user typed back into bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zv {

enum CodePage : int {
  kPolishCodePage = 1250,
  kCentralEuropeanCodePage = 1250,
  kCyrillicCodePage = 1251,
  kWesternCodePage = 1252,
};

// The code page of a font character set number as the base files give it
// (238 Central European, 204 Cyrillic, 0 and others Western).
int CodePageOfCharset(int charset);

// The code page of a text by its language number (1 Polish, else the course
// language): Polish, English and German (2 or less) in the Central European
// page, the other languages in the page of the base's foreign character set.
int LanguageCodePage(int language, int foreignCharset);

// Bytes in the code page to text for the screen.
QString FromCodePage(std::string_view bytes, int codePage);
inline QString FromPolish(std::string_view bytes) { return FromCodePage(bytes, kPolishCodePage); }
// Polish text of several lines for a label: the windows' line break, LF
// followed by CR, becomes one line end.
QString FromPolishLines(std::string_view bytes);

// Text to bytes in the code page. False when a character cannot be held by the
// code page (out then holds the text with those characters as "?").
bool ToCodePage(const QString& text, int codePage, std::string& out);
// Polish text to Windows-1250; characters that code page lacks become "?".
std::string ToPolish(const QString& text);

// The message shown when typed text holds a character the code page lacks.
// `storedIn` (UTF-8) says where the text was to be stored, as it ends the
// sentence "...którego nie można zapisać " + storedIn; by default, the base.
QString UnsupportedCharacterMessage(std::string_view storedIn = "w zestawie znaków tej bazy");

}  // namespace zv
