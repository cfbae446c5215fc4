#include "files/library_files.h"

#include <algorithm>
#include <vector>

#include "database/no_name.h"
#include "files/records.h"
#include "libraries/associate_members.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

// Reads every record of a file into `records`, refusing more than `room`; `check` may refuse
// a record as damaged.
template <typename Record, typename Layout, typename Check>
FileResult ReadAll(const Program& p, const std::string& path, const Layout& layout, int room,
                   std::vector<Record>& records, Check check) {
  const std::optional<std::string> bytes = p.platform.files.readFile(path);
  if (!bytes) return FileResult::NotRead;
  return ParseRecords<Record>(*bytes, layout, [&](Record& r) {
    if (!check(r)) return FileResult::Damaged;
    if (int(records.size()) >= room) return FileResult::TooMany;
    records.push_back(std::move(r));
    return FileResult::Done;
  });
}

// Writes the rows first..end-1 of a table named `entry`. An entry that names no row (removed,
// or gone with the drawing it belonged to, or none at all) writes nothing and leaves any file of
// that name as it was.
template <typename Record, typename Layout>
FileResult WriteNamed(Program& p, const std::string& path, const Layout& layout, int first, int end,
                      const StringColumn& names, const std::string& entry) {
  if (entry == kNoName || !names.anyIs(first, end, entry)) return FileResult::NothingToSave;
  std::string out;
  EncodeRows<Record>(out, p, layout, first, end, [&](int row) { return names[row] == entry; });
  return p.platform.files.writeFileAtomic(path, out) ? FileResult::Done : FileResult::NotSaved;
}

// A hatch or multiple-line file: its rows appended at `count`, each keeping its own name. Asked
// to, a file whose records name an entry in memory already adds nothing.
template <typename Record, typename Layout>
FileResult ReadLibraryRows(Program& p, const std::string& path, const Layout& layout, std::int32_t& count,
                           const StringColumn& names, WhenLoaded loaded) {
  std::vector<Record> records;
  const int inUse = std::clamp(count, 0, kLibraryRows);
  // Read up to a whole table's rows, so that a file in memory already is known as such even
  // when it would not fit beside the rows in use.
  const FileResult result = ReadAll(p, path, layout, kLibraryRows, records, [](const Record&) { return true; });
  if (result != FileResult::Done) return result;
  if (loaded == WhenLoaded::Refuse &&
      std::any_of(records.begin(), records.end(), [&](const Record& r) { return names.anyIs(0, inUse, r.name); }))
    return FileResult::LoadedAlready;
  if (int(records.size()) > kLibraryRows - inUse) return FileResult::TooMany;
  for (Record& r : records) StoreRecord(p, count++, r, layout);
  return FileResult::Done;
}

// The rows of a hatch or style.
template <typename Record, typename Layout>
FileResult WriteLibraryRows(Program& p, const std::string& path, const Layout& layout, std::int32_t count,
                            const StringColumn& names, const std::string& entry) {
  return WriteNamed<Record>(p, path, layout, 0, std::clamp(count, 0, kLibraryRows), names, entry);
}

}  // namespace

FileResult ReadHatchFile(Program& p, const std::string& path, WhenLoaded loaded) {
  return ReadLibraryRows<HatchElementRecord>(p, path, kHatchLayout, p.htCount, p.htName, loaded);
}

FileResult WriteHatchFile(Program& p, const std::string& path, const std::string& entry) {
  return WriteLibraryRows<HatchElementRecord>(p, path, kHatchLayout, p.htCount, p.htName, entry);
}

FileResult ReadAssociateFile(Program& p, const std::string& path, const std::string& name) {
  std::vector<EntityRecord> records;
  const int room = p.freeSlots();
  const FileResult result = ReadAll(p, path, kEntityLayout, room, records,
                                    [](const EntityRecord& r) { return validLibraryRow(r.layer); });
  if (result != FileResult::Done) return result;
  // Each member keeps the layer its record names.
  for (EntityRecord& r : records) AppendAssociateMember(p, r, name);
  return FileResult::Done;
}

FileResult WriteAssociateFile(Program& p, const std::string& path, const std::string& entry) {
  // An ordinary entity's associate name is empty: it names no associate.
  if (entry.empty()) return FileResult::NothingToSave;
  const int end = std::clamp(p.entCount, 0, kLastEntitySlot + 1);
  return WriteNamed<EntityRecord>(p, path, kEntityLayout, 0, end, p.entAssoc, entry);
}

FileResult ReadMultiLineFile(Program& p, const std::string& path, WhenLoaded loaded) {
  return ReadLibraryRows<MultiLineMemberRecord>(p, path, kMultiLineLayout, p.mlCount, p.mlName, loaded);
}

FileResult WriteMultiLineFile(Program& p, const std::string& path, const std::string& entry) {
  return WriteLibraryRows<MultiLineMemberRecord>(p, path, kMultiLineLayout, p.mlCount, p.mlName, entry);
}

}  // namespace tav
