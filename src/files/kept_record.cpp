#include "files/kept_record.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "files/byte_codec.h"
#include "files/records.h"

namespace tav {

namespace {

constexpr std::string_view kFirstLine = "Tavolin kept work\n";

// The fields of a record, in the order they are written.
constexpr std::array<std::string_view, 5> kKeys = {"file", "name", "folder", "session", "identity"};

std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// The value as written before escaping; empty for a backslash followed by anything else.
std::optional<std::string> Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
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
  if (device.ec != std::errc() || device.ptr == end || *device.ptr != ' ') return std::nullopt;
  const auto inode = std::from_chars(device.ptr + 1, end, identity.inode);
  if (inode.ec != std::errc() || inode.ptr != end) return std::nullopt;
  return identity;
}

}  // namespace

std::string EncodeKeptRecord(const KeptRecord& record) {
  const std::string identity = std::to_string(record.identity.device) + " " + std::to_string(record.identity.inode);
  const std::array<const std::string*, kKeys.size()> values = {&record.file, &record.name, &record.folder,
                                                              &record.session, &identity};
  std::string out(kFirstLine);
  for (std::size_t k = 0; k < kKeys.size(); ++k) out.append(kKeys[k]).append("=").append(Escaped(*values[k])) += '\n';
  return out;
}

std::optional<KeptRecord> DecodeKeptRecord(std::string_view bytes) {
  if (!bytes.starts_with(kFirstLine)) return std::nullopt;
  bytes.remove_prefix(kFirstLine.size());
  std::array<std::optional<std::string>, kKeys.size()> values;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::size_t k = 0;
    while (k < kKeys.size() && kKeys[k] != line.substr(0, equals)) ++k;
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

bool StartsWithDrawingHeader(std::string_view bytes) {
  ByteReader in(bytes);
  EntityRecord header;
  return DecodeRecord(in, header, kEntityLayout) && RecordIsFinite(header, kEntityLayout) &&
         header.type == kHeaderType;
}

}  // namespace tav
