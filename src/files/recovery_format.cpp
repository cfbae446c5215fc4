/*
 * Writes and reads recovery files: a mark, the drawing's name and folder as counted byte strings,
 * then the whole drawing. ReadRecoveryFile checks the header with ReadRecoveryHeader and passes
 * the bytes from drawingStart to OpenAsUnsaved, which reads the drawing first and takes the name
 * and folder only once it has read.
 */
#include "files/recovery_format.h"

#include "database/journal.h"
#include "engine/prompts.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_names.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr std::string_view kMark = "Tavolin recovery\n";
// The most a two-byte count can hold; a longer name or folder is cut to this many bytes.
constexpr std::size_t kMostBytes = 65535;

void PutBytes(std::string& out, std::string_view bytes) {
  // The count goes low byte first: 300 bytes write 0x2C, then 0x01.
  const std::size_t n = std::min(bytes.size(), kMostBytes);
  out += char(n & 0xFF);
  out += char(n >> 8);
  out.append(bytes.substr(0, n));
}

bool GetBytes(std::string_view bytes, std::size_t& at, std::string& out) {
  // Both checks measure what is left after `at`, so a file cut off inside a count or a string
  // fails rather than reading past its end.
  if (bytes.size() - at < 2) return false;
  const std::size_t n = std::size_t(static_cast<unsigned char>(bytes[at])) |
                        std::size_t(static_cast<unsigned char>(bytes[at + 1])) << 8;
  at += 2;
  if (bytes.size() - at < n) return false;
  out.assign(bytes.substr(at, n));
  at += n;
  return true;
}

}  // namespace

void AppendRecoveryHeader(std::string& out, std::string_view name, std::string_view folder) {
  out.append(kMark);
  PutBytes(out, name);
  PutBytes(out, folder);
}

std::string EncodeRecovery(Program& p) {
  std::string out;
  AppendRecoveryHeader(out, p.drawingName, p.drawingFolder);
  // Runs before EncodeDrawing so that the drawing's header carries the current settings.
  StoreSettingsInHeader(p);
  out += EncodeDrawing(p, DrawingSaveMode::Whole);
  return out;
}

std::optional<RecoveryHeader> ReadRecoveryHeader(std::string_view bytes) {
  if (!bytes.starts_with(kMark)) return std::nullopt;
  RecoveryHeader header;
  std::size_t at = kMark.size();
  if (!GetBytes(bytes, at, header.name) || !GetBytes(bytes, at, header.folder)) return std::nullopt;
  header.drawingStart = at;
  return header;
}

FileResult ReadRecoveryFile(Program& p, const std::string& path) {
  const std::optional<std::string> bytes = p.platform.files.readFile(path);
  if (!bytes) return FileResult::NotRead;
  const std::optional<RecoveryHeader> header = ReadRecoveryHeader(*bytes);
  if (!header) return FileResult::Damaged;
  return OpenAsUnsaved(p, std::string_view(*bytes).substr(header->drawingStart), header->name, header->folder);
}

FileResult OpenAsUnsaved(Program& p, std::string_view drawing, const std::string& name, const std::string& folder) {
  // A failed read returns here, before the name, the folder or the unsaved mark change.
  if (FileResult result = ReadDrawingBytes(p, drawing, DrawingReadMode::Open); result != FileResult::Done)
    return result;
  // A name ActionFileName rejects falls back to untitled.zkd, and a folder that does not start
  // with '/' falls back to none.
  p.drawingName = ActionFileName(name, false, "") ? name : "untitled.zkd";
  p.drawingFolder = folder.starts_with('/') ? folder : std::string();
  MarkDrawingUnsaved(p);
  ShowFunctionPrompt(p);
  return FileResult::Done;
}

}  // namespace tav
