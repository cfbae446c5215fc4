#include "settingsui/name_lists.h"

#include <algorithm>

#include "database/no_name.h"
#include "engine/leave_function.h"
#include "libraries/associate_transform.h"
#include "program/program.h"

namespace tav {

namespace {

bool AnyAssociateMember(const Program& p) {
  const int end = p.liveEnd();
  return std::any_of(p.entType.begin() + 1, p.entType.begin() + end,
                     IsAssociateMemberType);
}

}  // namespace

NameSource SourceOf(Program& p, NameLibrary library) {
  switch (library) {
    case NameLibrary::Hatch: return {0, p.rowsInUse(), &p.htName, &p.htCurrent, false};
    case NameLibrary::Associate:
      return {1, p.liveEnd(), &p.entAssoc, &p.assocCurrent, true};
    case NameLibrary::MultiLine:
      return {0, p.mlRowsInUse(), &p.mlName, &p.mlCurrent, false};
  }
  return {0, 0, &p.htName, &p.htCurrent, false};
}

void BuildNameList(Program& p, NameLibrary library, const std::string& mode) {
  const NameSource source = SourceOf(p, library);
  ListBox& list = p.frmMain.List1;
  p.frmMain.Label3.caption = mode;
  list.items.clear();
  list.listIndex = -1;
  std::string& current = *source.current;
  current = kNoName;
  for (int row = source.first; row < source.end; ++row) {
    const std::string& name = (*source.names)[row];
    if (name == kNoName || name == current || (source.skipEmpty && name.empty())) continue;
    current = name;
    list.items.push_back(name);
  }
}

void FillHatchNameList(Program& p) {
  if (p.htCount == 0) return;
  RestartFunction(p);
  BuildNameList(p, NameLibrary::Hatch, "Select Hatch");
}

void FillAssociateNameList(Program& p) {
  if (!AnyAssociateMember(p)) return;
  RestartFunction(p);
  BuildNameList(p, NameLibrary::Associate, "Select Associate");
}

void FillMultiLineNameList(Program& p) { BuildNameList(p, NameLibrary::MultiLine, "Select Multiple Lines"); }

std::vector<std::string> LayerLines(const Program& p, int lastRow) {
  const int last = std::min(lastRow, kLibraryRows - 1);
  std::vector<std::string> lines;
  lines.reserve(std::size_t(std::max(last + 1, 0)));
  for (int row = 0; row <= last; ++row) lines.push_back(p.layerLine(row));
  return lines;
}

void FillLayerList(Program& p, int lastRow) {
  ListBox& list = p.frmMain.List1;
  list.items = LayerLines(p, lastRow);
  list.listIndex = -1;
}

}  // namespace tav
