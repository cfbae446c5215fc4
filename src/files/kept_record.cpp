/*
 * Writes and reads a small text record of kept work and names its files, and tests whether a file
 * begins with a drawing header. AppendKeptRecord escapes each text value, and DecodeKeptRecord
 * undoes it, taking the five keys in any order but each exactly once. StartsWithDrawingHeader asks
 * readStart for more bytes each time FirstRecordBytes learns a text count, then decodes that one
 * record.
 */
#include "files/kept_record.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "files/byte_codec.h"
#include "files/records.h"

namespace tav {

namespace {

// DecodeKeptRecord refuses bytes that do not start with this line.
constexpr std::string_view kFirstLine = "Tavolin kept work\n";

// The fields of a record, in the order they are written.
constexpr std::array<std::string_view, 5> kKeys = {"file", "name", "folder", "session", "identity"};

// Only these two escapes exist, so a line feed inside a path cannot end its line, and Unescaped
// can reverse the escaping exactly.
void AppendEscaped(std::string& out, std::string_view value) {
  for (const char c : value) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
}

// A number in decimal digits.
void AppendNumber(std::string& out, std::uint64_t n) {
  // The largest 64-bit number has 20 decimal digits, so to_chars always fits here.
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, std::size_t(end - digits));
}

// The value as written before escaping; empty for a backslash followed by anything else.
std::optional<std::string> Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // A backslash at the very end has nothing to escape and refuses the value, as does "\x".
    if (++i == value.size()) return std::nullopt;
    if (value[i] == '\\')
      out += '\\';
    else if (value[i] == 'n')
      out += '\n';
    else
      return std::nullopt;
  }
  return out;
}

// "DEVICE INODE" in decimal digits.
std::optional<FileIdentity> IdentityOf(std::string_view text) {
  FileIdentity identity;
  const char* end = text.data() + text.size();
  const auto device = std::from_chars(text.data(), end, identity.device);
  // After the device, exactly one space must follow; from_chars skips no blanks, so "12  345"
  // fails at the inode.
  if (device.ec != std::errc() || device.ptr == end || *device.ptr != ' ') return std::nullopt;
  const auto inode = std::from_chars(device.ptr + 1, end, identity.inode);
  // The inode must end the text: "12 345" reads, "12 345 " does not.
  if (inode.ec != std::errc() || inode.ptr != end) return std::nullopt;
  return identity;
}

// How many bytes a file's first entity record takes, as far as `start` shows: the width of each
// field, a text's count and as many bytes as it gives; with a count not in `start` yet, the
// bytes up to its end.
std::size_t FirstRecordBytes(std::string_view start) {
  // The default record only gives each field its type for the walk; its values are never read.
  static const EntityRecord record;
  std::size_t need = 0;
  bool shown = true;
  const auto field = [&](const auto& value) {
    if (!shown) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      need += sizeof(std::uint16_t);
      // A text's two-byte count is read low byte first: bytes 0x05 0x01 give 261. If the count
      // lies past `start`, later fields are skipped and need stops at the count's end.
      shown = start.size() >= need;
      if (shown) need += std::size_t(std::uint8_t(start[need - 2])) | std::size_t(std::uint8_t(start[need - 1])) << 8;
    } else {
      need += sizeof value;
    }
  };
  // The layout is walked in file order, the same walk DecodeRecord makes.
  std::apply([&](const auto&... c) { (field(record.*(c.field)), ...); }, kEntityLayout);
  return need;
}

}  // namespace

void AppendKeptRecord(std::string& out, std::string_view file, std::string_view name, std::string_view folder,
                      std::string_view session, const FileIdentity& identity) {
  out.append(kFirstLine);
  // The identity key is left out here because it is written as two numbers, not as escaped text.
  const std::array<std::string_view, kKeys.size() - 1> values = {file, name, folder, session};
  for (std::size_t k = 0; k < values.size(); ++k) {
    out.append(kKeys[k]).append("=");
    AppendEscaped(out, values[k]);
    out += '\n';
  }
  out.append(kKeys.back()).append("=");
  AppendNumber(out, identity.device);
  out += ' ';
  AppendNumber(out, identity.inode);
  out += '\n';
}

std::string EncodeKeptRecord(const KeptRecord& record) {
  std::string out;
  AppendKeptRecord(out, record.file, record.name, record.folder, record.session, record.identity);
  return out;
}

void AppendKeptRecordName(std::string& out, int n) {
  out.append("kept-");
  // n = 3 gives "kept-3.rec".
  AppendNumber(out, std::uint64_t(n));
  out.append(".rec");
}

std::optional<KeptRecord> DecodeKeptRecord(std::string_view bytes) {
  if (!bytes.starts_with(kFirstLine)) return std::nullopt;
  bytes.remove_prefix(kFirstLine.size());
  std::array<std::optional<std::string>, kKeys.size()> values;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    // A last line without its line feed counts as cut short, so a record written only in part
    // never decodes.
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    // The first "=" splits key from value, so a value may hold "=" itself.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::size_t k = 0;
    while (k < kKeys.size() && kKeys[k] != line.substr(0, equals)) ++k;
    // An unknown key, or a key seen before, refuses the whole record.
    if (k == kKeys.size() || values[k]) return std::nullopt;
    values[k] = Unescaped(line.substr(equals + 1));
    if (!values[k]) return std::nullopt;
  }
  for (const std::optional<std::string>& value : values)
    if (!value) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOf(*values[4]);
  if (!identity) return std::nullopt;
  return KeptRecord{*values[0], *values[1], *values[2], *values[3], *identity};
}

bool StartsWithDrawingHeader(const std::function<std::optional<std::string>(std::size_t)>& readStart) {
  std::string bytes;
  // With 86 bytes of numbers first, an empty start asks for 88 bytes (the text's count). A text
  // count of 3 then asks for 93, and a font count of 4 asks for 97, after which need is met.
  for (std::size_t need = FirstRecordBytes(bytes); bytes.size() < need; need = FirstRecordBytes(bytes)) {
    std::optional<std::string> start = readStart(need);
    // A failed read, or fewer bytes than asked, means the file ends inside the header.
    if (!start || start->size() < need) return false;
    bytes = std::move(*start);
  }
  ByteReader in(bytes);
  EntityRecord header;
  return DecodeRecord(in, header, kEntityLayout) && RecordIsFinite(header, kEntityLayout) &&
         header.type == kHeaderType;
}

}  // namespace tav
