#include "dxf/format/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "dxf/format/names.h"
#include "dxf/format/pairs.h"
#include "dxf/format/text_codes.h"
#include "files/windows1252.h"

namespace tav {

// An iconv converter from a code page to UTF-8, closed with it.
class IconvToUtf8 {
 public:
  explicit IconvToUtf8(const char* from) : cd_(iconv_open("UTF-8", from)) {}
  IconvToUtf8(const IconvToUtf8&) = delete;
  IconvToUtf8& operator=(const IconvToUtf8&) = delete;
  ~IconvToUtf8() {
    if (opened()) iconv_close(cd_);
  }
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

namespace {

// A code page the header may name, and the name iconv knows it by; none for Windows-1252, which
// the program's own table reads.
struct NamedCodePage {
  std::string_view name;
  const char* iconvName;
  bool doubleByte = false;
};

constexpr NamedCodePage kCodePages[] = {
    {"ANSI_874", "CP874"},        {"ANSI_932", "CP932", true},  {"ANSI_936", "GBK", true},
    {"GB2312", "GBK", true},      {"ANSI_949", "CP949", true},  {"KSC5601", "CP949", true},
    {"ANSI_950", "CP950", true},  {"BIG5", "CP950", true},      {"ANSI_1361", "JOHAB", true},
    {"JOHAB", "JOHAB", true},     {"ANSI_1250", "CP1250"},      {"ANSI_1251", "CP1251"},
    {"ANSI_1252", nullptr},       {"ANSI_1253", "CP1253"},      {"ANSI_1254", "CP1254"},
    {"ANSI_1255", "CP1255"},      {"ANSI_1256", "CP1256"},      {"ANSI_1257", "CP1257"},
    {"ANSI_1258", "CP1258"},      {"ISO8859-1", "ISO-8859-1"},  {"ISO8859-2", "ISO-8859-2"},
    {"ISO8859-3", "ISO-8859-3"},  {"ISO8859-4", "ISO-8859-4"},  {"ISO8859-5", "ISO-8859-5"},
    {"ISO8859-6", "ISO-8859-6"},  {"ISO8859-7", "ISO-8859-7"},  {"ISO8859-8", "ISO-8859-8"},
    {"ISO8859-9", "ISO-8859-9"},  {"DOS437", "CP437"},          {"DOS850", "CP850"},
    {"DOS852", "CP852"},          {"DOS855", "CP855"},          {"DOS857", "CP857"},
    {"DOS860", "CP860"},          {"DOS861", "CP861"},          {"DOS863", "CP863"},
    {"DOS864", "CP864"},          {"DOS865", "CP865"},          {"DOS866", "CP866"},
    {"DOS869", "CP869"},          {"MAC-ROMAN", "MACINTOSH"},
};

// The code pages of the MIF digits 1 to 5.
constexpr std::array<const char*, 5> kMifCodePages = {"CP932", "CP950", "CP949", "JOHAB", "GBK"};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A byte that a file's code page keeps as its ASCII character where iconv gives it another: in
// JOHAB 5C the backslash (iconv's won sign U+20A9), in DOS864 25 the percent sign (iconv's Arabic
// percent sign U+066A). No other byte gives those characters.
struct KeptAscii {
  std::string_view iconvName, iconvGives;
  char ascii;
};
constexpr KeptAscii kKeptAscii[] = {{"JOHAB", "\xE2\x82\xA9", '\\'}, {"CP864", "\xD9\xAA", '%'}};

const KeptAscii* keptAsciiOf(std::string_view iconvName) {
  for (const KeptAscii& k : kKeptAscii)
    if (k.iconvName == iconvName) return &k;
  return nullptr;
}

// The Windows code page of each language that has one other than 1252, by its code.
struct LanguageCodePage {
  std::string_view language;
  int codePage;
};
constexpr LanguageCodePage kLanguageCodePages[] = {
    {"ja", 932},  {"ko", 949},  {"th", 874},  {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250},
    {"sl", 1250}, {"hr", 1250}, {"ro", 1250}, {"sq", 1250}, {"bs", 1250}, {"ru", 1251}, {"uk", 1251},
    {"be", 1251}, {"bg", 1251}, {"mk", 1251}, {"sr", 1251}, {"el", 1253}, {"tr", 1254}, {"az", 1254},
    {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257}, {"lv", 1257}, {"lt", 1257},
    {"vi", 1258},
};

// Appends the UTF-8 of `bytes` through `cd`, U+FFFD for each sequence it cannot decode, and
// leaves the converter in its initial state.
void appendConverted(iconv_t cd, std::string& out, std::string_view bytes) {
  // A byte gives at most three bytes of UTF-8 in every code page of the list; more room is made
  // should a converter want it.
  std::size_t used = out.size();
  out.resize(used + 3 * bytes.size() + 8);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  const auto convert = [&](char** from, std::size_t* fromLeft) {
    for (;;) {
      char* to = out.data() + used;
      std::size_t toLeft = out.size() - used;
      const std::size_t done = iconv(cd, from, fromLeft, &to, &toLeft);
      used = std::size_t(to - out.data());
      if (done != std::size_t(-1) || errno != E2BIG) return done != std::size_t(-1);
      out.resize(out.size() + 3 * (fromLeft ? *fromLeft : 0) + 16);
    }
  };
  while (!convert(&in, &inLeft)) {
    const bool incomplete = errno == EINVAL;
    // A character the converter holds back (a base letter waiting for its accent) comes first.
    convert(nullptr, nullptr);
    if (incomplete) {
      in += inLeft;  // an incomplete character ends the string
      inLeft = 0;
    } else {
      ++in;
      --inLeft;
    }
    out.resize(std::max(out.size(), used + kReplacement.size() + 3 * inLeft + 8));
    std::copy(kReplacement.begin(), kReplacement.end(), out.begin() + std::ptrdiff_t(used));
    used += kReplacement.size();
  }
  convert(nullptr, nullptr);
  out.resize(used);
}

bool sameAsciiIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    if (upper(a[k]) != upper(b[k])) return false;
  }
  return true;
}

}  // namespace

struct DxfCodePage::Converter {
  explicit Converter(const char* name) : iconv(name) {
    if (const KeptAscii* k = keptAsciiOf(name)) keptFrom = k->iconvGives, keptAs = k->ascii;
  }
  IconvToUtf8 iconv;
  // What iconv gives for the byte kept as ASCII, and that character; nothing for most code pages.
  std::string_view keptFrom;
  char keptAs = 0;
};

DxfCodePage::DxfCodePage() = default;
DxfCodePage::DxfCodePage(DxfCodePage&&) noexcept = default;
DxfCodePage& DxfCodePage::operator=(DxfCodePage&&) noexcept = default;
DxfCodePage::~DxfCodePage() = default;

DxfCodePage::DxfCodePage(bool utf8, std::optional<std::string_view> name) : utf8_(utf8) {
  if (utf8 || !name) return;
  for (const NamedCodePage& page : kCodePages) {
    if (!sameAsciiIgnoringCase(page.name, *name)) continue;
    if (!page.iconvName) return;
    auto converter = std::make_unique<Converter>(page.iconvName);
    if (!converter->iconv.opened()) return;
    converter_ = std::move(converter);
    doubleByte_ = page.doubleByte;
    return;
  }
}

void DxfCodePage::append(std::string& out, std::string_view bytes) const {
  if (utf8_) return AppendUtf8OrWindows1252(out, bytes);
  if (!converter_) return AppendUtf8FromWindows1252(out, bytes);
  // ASCII is itself in every code page of the list (JOHAB's 5C and DOS864's 25 as read here).
  if (FirstHighByte(bytes) == bytes.size()) return void(out += bytes);
  const std::string_view kept = converter_->keptFrom;
  if (kept.empty()) return appendConverted(converter_->iconv.get(), out, bytes);
  std::string converted;
  appendConverted(converter_->iconv.get(), converted, bytes);
  std::size_t from = 0;
  for (std::size_t at = converted.find(kept); at != std::string::npos; at = converted.find(kept, from)) {
    out.append(converted, from, at - from) += converter_->keptAs;
    from = at + kept.size();
  }
  out.append(converted, from);
}

bool DxfCodePage::decodes(std::string_view bytes) const {
  const iconv_t cd = converter_->iconv.get();
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  // Ample room: each time the converter runs out of it costs more than the bytes it converts.
  char room[1 << 16];
  bool whole = true;
  for (;;) {
    char* to = room;
    std::size_t toLeft = sizeof room;
    if (iconv(cd, &in, &inLeft, &to, &toLeft) != std::size_t(-1)) break;
    if (errno != E2BIG) {
      whole = false;
      break;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  return whole;
}

DxfCodePage DxfCodePage::OfFile(bool utf8, std::optional<std::string_view> name, std::string_view bytes) {
  // A file of nothing but ASCII reads alike in every code page a file may be in.
  if (utf8 || name || FirstHighByte(bytes) == bytes.size()) return DxfCodePage(utf8, name);
  // One pass asks both questions. The strings go through the language's converter many at a
  // time, each ended by a line feed: no code page a language gives takes it for the second byte
  // of a character, so that a lead byte that ends a string is a sequence it cannot decode, as at
  // the end of the string alone.
  DxfCodePage language(false, "ANSI_" + std::to_string(AnsiCodePageOfEnvironment()));
  const bool converted = language.converter_ != nullptr;
  constexpr std::size_t kBatch = 1 << 15;
  std::string batch;
  bool any = false, allUtf8 = true, decoded = true;
  EachDxfStringWithHighBytes(bytes, [&](std::string_view s) {
    any = true;
    allUtf8 = allUtf8 && WholeUtf8(s);
    if (converted && decoded) {
      if (!batch.empty() && batch.size() + s.size() >= kBatch) {
        decoded = language.decodes(batch);
        batch.clear();
      }
      (batch += s) += '\n';
    }
    return allUtf8 || (converted && decoded);
  });
  if (!any) return DxfCodePage();
  if (allUtf8) return DxfCodePage(true, std::nullopt);
  if (converted && !(decoded && language.decodes(batch))) return DxfCodePage();
  return language;
}

std::string DxfCodePage::characters(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size());
  append(out, bytes);
  return out;
}

// UTF-8 and Windows-1252 keep every code's bytes as they are (no byte of a character they write
// in several bytes is ASCII), so their codes are looked for in the bytes themselves.
std::string DxfCodePage::text(std::string_view bytes) const {
  if (!converter_) return DecodeDxfText(bytes, utf8_);
  return DecodeDxfText(characters(bytes), true);
}

std::string DxfCodePage::name(std::string_view bytes) const {
  if (!converter_) return DecodeDxfText(bytes, utf8_, DxfTextKind::Name);
  return DecodeDxfText(characters(bytes), true, DxfTextKind::Name);
}

std::string_view DxfCodePage::nameKey(std::string_view bytes, std::string& storage) const {
  if (!doubleByte_) return bytes;
  storage.clear();
  append(storage, bytes);
  return storage;
}

bool DxfCodePage::sameName(std::string_view a, std::string_view b) const {
  if (a == b) return true;
  std::string keptA, keptB;
  return SameDxfName(nameKey(a, keptA), nameKey(b, keptB));
}

int AnsiCodePageOfEnvironment() {
  std::string_view locale;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // language_TERRITORY.codeset@modifier; the modifier names Serbian's script.
  const std::size_t at = locale.find('@');
  const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at + 1);
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  const std::string_view language = locale.substr(0, underscore);
  const std::string_view territory = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1);
  if (sameAsciiIgnoringCase(language, "zh")) {
    for (const std::string_view traditional : {"TW", "HK", "MO"})
      if (sameAsciiIgnoringCase(territory, traditional)) return 950;
    return 936;
  }
  // Serbian is written in Cyrillic letters (1251) and in Latin ones, as Bosnian is (1250).
  if (sameAsciiIgnoringCase(language, "sr") && sameAsciiIgnoringCase(modifier, "latin")) return 1250;
  for (const LanguageCodePage& l : kLanguageCodePages)
    if (sameAsciiIgnoringCase(language, l.language)) return l.codePage;
  return 1252;
}

bool AppendMifCharacter(std::string& out, int digit, unsigned char lead, unsigned char trail) {
  if (digit < 1 || digit > 5) return false;
  struct MifConverters {
    std::array<std::unique_ptr<IconvToUtf8>, 5> converters;
  };
  thread_local MifConverters mif;
  std::unique_ptr<IconvToUtf8>& converter = mif.converters[std::size_t(digit - 1)];
  if (!converter) converter = std::make_unique<IconvToUtf8>(kMifCodePages[std::size_t(digit - 1)]);
  if (!converter->opened()) return false;
  char in[2] = {char(lead), char(trail)};
  char* from = in;
  std::size_t fromLeft = 2;
  char character[16];
  char* to = character;
  std::size_t toLeft = sizeof character;
  const bool converted = iconv(converter->get(), &from, &fromLeft, &to, &toLeft) != std::size_t(-1) &&
                         iconv(converter->get(), nullptr, nullptr, &to, &toLeft) != std::size_t(-1);
  iconv(converter->get(), nullptr, nullptr, nullptr, nullptr);
  const std::string_view utf8(character, std::size_t(to - character));
  // One character: a first byte, and continuation bytes after it alone.
  std::size_t firsts = 0;
  for (const char c : utf8) firsts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (!converted || fromLeft != 0 || firsts != 1) return false;
  out += utf8;
  return true;
}

}  // namespace tav
