#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// How the bytes of a DXF file's strings stand for characters. Files of release 2007 and later
// are UTF-8 (a byte outside any sequence is read as its Windows-1252 character). Older files are
// in the code page their header's $DWGCODEPAGE names, turned into UTF-8 by the C library's
// iconv, whose converter is opened once for the file:
//
//   ANSI_874 CP874; ANSI_932 CP932; ANSI_936 and GB2312 GBK; ANSI_949 and KSC5601 CP949;
//   ANSI_950 and BIG5 CP950; ANSI_1361 and JOHAB JOHAB; ANSI_1250 to ANSI_1258 CP1250 to
//   CP1258; ISO8859-1 to ISO8859-9; DOS437, DOS850, DOS852, DOS855, DOS857, DOS860, DOS861,
//   DOS863, DOS864, DOS865, DOS866, DOS869 CP437 and so on; MAC-ROMAN MACINTOSH
//
// (names in any case). ANSI_1252, a name not in the list and one iconv cannot open are
// Windows-1252, read by the program's own table, which keeps the five bytes that code page
// leaves unassigned. In JOHAB the byte 5C is the backslash, as in the files' own code page 1361
// (iconv's JOHAB makes it the won sign), and in DOS864 the byte 25 is the percent sign (iconv's
// CP864 makes it the Arabic one), so that the codes that start with one are still codes.
//
// An older file that names no code page was written in the code page of its writer's system:
// OfFile judges it from its strings.
//
// Move-only: it holds its converter.
class DxfCodePage {
 public:
  // Windows-1252.
  DxfCodePage();
  // The strings of a file of release 2007 or later (`utf8`), or of an older one whose
  // $DWGCODEPAGE says `name` (Windows-1252 when it names none).
  DxfCodePage(bool utf8, std::optional<std::string_view> name);
  // The strings of the file `bytes` (text or binary), of release 2007 or later (`utf8`) or whose
  // header names its code page (`name`), read as the constructor reads them. Those of an older
  // file that names none are judged once from all its strings (the values of its pairs up to its
  // end), none read apart from the others: when they hold bytes 80 to FF, each of them part of a
  // valid UTF-8 sequence (WholeUtf8), they are UTF-8; else they are in the ANSI code page of the
  // user's language (AnsiCodePageOfEnvironment), read as a file naming ANSI_nnn is read, unless
  // one of them holds bytes that code page cannot decode, which makes the whole file
  // Windows-1252.
  static DxfCodePage OfFile(bool utf8, std::optional<std::string_view> name, std::string_view bytes);
  DxfCodePage(DxfCodePage&&) noexcept;
  DxfCodePage& operator=(DxfCodePage&&) noexcept;
  ~DxfCodePage();

  // Appends the characters of a string's bytes as UTF-8, its codes left as they are. A byte
  // sequence the code page cannot decode (a lead byte without its trail byte, a byte the code
  // page leaves unassigned) becomes U+FFFD, and the rest of the string is read.
  void append(std::string& out, std::string_view bytes) const;
  std::string characters(std::string_view bytes) const;

  // A text of the file (of a TEXT, an MTEXT, an ATTRIB or ATTDEF, a dimension) as UTF-8, its
  // characters decoded before its codes are resolved (DecodeDxfText, MIF codes included).
  std::string text(std::string_view bytes) const;
  // A name of the file (a layer's) as UTF-8, its codes resolved but MIF codes kept as written.
  std::string name(std::string_view bytes) const;

  // The form by which names of the file are compared, without regard to the case of the letters
  // A to Z (SameDxfName): its bytes where each character has bytes of its own that hold no ASCII
  // letter unless the character is one (UTF-8 and the code pages of one byte a character), its
  // characters in the double-byte code pages, in which the second byte of a character can be a
  // letter (GBK 81 41 and 81 61 are two characters, not one in two cases). `storage` holds the
  // characters when they are needed.
  std::string_view nameKey(std::string_view bytes, std::string& storage) const;
  // Whether two names of the file are one name, so compared.
  bool sameName(std::string_view a, std::string_view b) const;
  // Whether nameKey gives a name's characters rather than its bytes.
  bool namesByCharacters() const { return doubleByte_; }

 private:
  struct Converter;
  // Whether the converter decodes the whole of `bytes`.
  bool decodes(std::string_view bytes) const;

  std::unique_ptr<Converter> converter_;  // none for UTF-8 and Windows-1252
  bool utf8_ = false;
  bool doubleByte_ = false;
};

// The Windows code page of the user's language, by the locale the environment names for the
// character type as the C library takes it: LC_ALL, else LC_CTYPE, else LANG (the first of them
// set and not empty), read as language_TERRITORY before any "." or "@". Chinese 936 (950 of
// Taiwan, Hong Kong and Macao), Japanese 932, Korean 949, Thai 874; 1250 Central European (Polish,
// Czech, Slovak, Hungarian, Slovenian, Croatian, Romanian, Albanian), 1251 Cyrillic (Russian,
// Ukrainian, Belarusian, Bulgarian, Macedonian, Serbian), 1253 Greek, 1254 Turkish and
// Azerbaijani, 1255 Hebrew, 1256 Arabic, Persian and Urdu, 1257 Estonian, Latvian and
// Lithuanian, 1258 Vietnamese; 1252 for any other language, for C and POSIX and when none is set.
// Read with getenv alone, so that every tool that opens a file reads it alike under one
// environment, whatever locale it has set for itself.
int AnsiCodePageOfEnvironment();

// The character a MIF code names: `digit` 1 to 5 picks the double-byte code page (1 code page
// 932 Japanese, 2 950 Traditional Chinese, 3 949 Korean Wansung, 4 1361 Korean Johab, 5 936
// Simplified Chinese), `lead` and `trail` are its two bytes. Appends it as UTF-8 and returns
// true, or returns false when the two bytes are not one character of that code page. The five
// converters are opened when first needed, once for the thread.
bool AppendMifCharacter(std::string& out, int digit, unsigned char lead, unsigned char trail);

}  // namespace tav
