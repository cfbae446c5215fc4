#pragma once
#include <string>
#include <string_view>

namespace tav {

// Text inside the program is UTF-8; drawing, library and DXF files keep it in Windows-1252.
// Here a character the code page cannot hold is written "?" unless the caller names another
// way (the program's own files and Save DXF write its \U+ code), and a byte that is not valid
// UTF-8 is written "?". The five bytes the code page leaves unassigned (81, 8D, 8F, 90, 9D) read
// as the characters U+0081, U+008D, U+008F, U+0090 and U+009D and are written back as the same
// bytes.

// Whether the code page holds the character: whether it has a byte of its own.
bool Windows1252Holds(char32_t c);
// The character of one byte.
char32_t Windows1252Character(unsigned char byte);

// Appends the Windows-1252 bytes of a UTF-8 text to `out`.
void AppendWindows1252(std::string& out, std::string_view utf8);
// The same, with each character the code page cannot hold appended by `unheld` instead of as
// "?"; a byte that is not valid UTF-8 is still "?".
using UnheldCharacter = void (*)(std::string& out, char32_t c);
void AppendWindows1252(std::string& out, std::string_view utf8, UnheldCharacter unheld);
std::string ToWindows1252(std::string_view utf8);

// Appends the UTF-8 text of Windows-1252 bytes to `out`.
void AppendUtf8FromWindows1252(std::string& out, std::string_view bytes);
std::string FromWindows1252(std::string_view bytes);

// Appends bytes that should be UTF-8: every valid sequence as it is, every byte that is not
// part of one as its Windows-1252 character.
void AppendUtf8OrWindows1252(std::string& out, std::string_view bytes);
// Whether every byte 80 to FF belongs to a valid UTF-8 sequence (none overlong, no surrogate,
// nothing beyond U+10FFFF), as AppendUtf8OrWindows1252 reads them.
bool WholeUtf8(std::string_view bytes);
// Where the first byte 80 to FF at or after `from` stands; the size when there is none.
std::size_t FirstHighByte(std::string_view bytes, std::size_t from = 0);

}  // namespace tav
