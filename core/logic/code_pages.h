// Text between UTF-8 and the programs' code pages, without Qt: for files that
// a user writes in an editor of today (UTF-8) and that the programs store as
// the bytes of a code page (Windows-1250 for Polish and for English and German
// foreign text, Windows-1252 for the Western languages).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

inline constexpr int kWindows1250 = 1250;
inline constexpr int kWindows1252 = 1252;

// The UTF-8 byte order mark, which some editors put at the start of a file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The characters of UTF-8 text; nothing when the text is not UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The character that begins UTF-8 text, and its length in bytes; nothing (and
// length 0) when no well-formed character begins there.
std::optional<char32_t> DecodeUtf8Char(std::string_view text, size_t& length);

// A character appended to UTF-8 text.
void AppendUtf8(char32_t c, std::string& out);

// The byte of a character in the code page (1250 or 1252); nothing when the
// page has no byte for it, or for another page.
std::optional<char> CodePageByte(char32_t c, int codePage);

// Characters to the bytes of the code page; nothing when one of them has no
// byte there.
std::optional<std::string> ToCodePageBytes(std::u32string_view text, int codePage);

// The bytes of the code page as UTF-8; nothing for a byte the page leaves
// undefined.
std::optional<std::string> FromCodePageBytes(std::string_view bytes, int codePage);

// Whether a byte of the code page is a letter, and of which case: A-Z and a-z,
// and the accented Latin letters of the page (Ó, Ł, ß...). Symbols, digits,
// the micro sign and bytes the page leaves undefined are no letters; ß is a
// small letter.
enum class LetterCase { None, Capital, Small };
LetterCase CaseOfLetter(char byte, int codePage);

}  // namespace zv
