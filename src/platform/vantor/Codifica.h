#pragma once
// Windows-1252 ("ANSI") <-> UTF-8. Binary files written by the program keep
// their strings in Windows-1252 as the older versions did; in memory every
// string is UTF-8.
#include <string>
#include <string_view>

namespace vantor {

// UTF-8 -> Windows-1252. A character with no Windows-1252 form becomes '?';
// an invalid UTF-8 byte is taken as a Windows-1252 byte of its own.
std::string Utf8ToAnsi(std::string_view utf8);

// Windows-1252 -> UTF-8. The five bytes that Windows-1252 leaves undefined
// map to the C1 control of the same value, so that a round trip is lossless.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 <-> UTF-16LE code units (for the strings stored as UTF-16).
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Number of Windows-1252 characters of a UTF-8 string.
std::size_t LunghezzaAnsi(std::string_view utf8);

} // namespace vantor
