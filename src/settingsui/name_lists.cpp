/*
 * Fills the Selection List. Library names come from one scan over the column that SourceOf picks,
 * and layers come from their formatted lines. Either way the chosen line is reset to none. The
 * hatch and associate fillers do nothing while their library is empty, leaving the list as it was.
 */
#include "settingsui/name_lists.h"

#include <algorithm>

#include "database/no_name.h"
#include "libraries/associate_transform.h"
#include "program/program.h"
#include "settingsui/filter_form.h"

namespace tav {

namespace {

bool AnyAssociateMember(const Program& p) {
  const int end = p.liveEnd();
  // Slot 0 is skipped, matching the associate range in SourceOf.
  return std::any_of(p.entType.begin() + 1, p.entType.begin() + end,
                     IsAssociateMemberType);
}

}  // namespace

NameSource SourceOf(Program& p, NameLibrary library) {
  switch (library) {
    case NameLibrary::Hatch: return {0, p.rowsInUse(), &p.htName, false};
    case NameLibrary::Associate: return {1, p.liveEnd(), &p.entAssoc, true};
    case NameLibrary::MultiLine: return {0, p.mlRowsInUse(), &p.mlName, false};
  }
  // No enum value reaches here. This gives the empty range 0..0.
  return {0, 0, &p.htName, false};
}

void BuildNameList(Program& p, NameLibrary library, const std::string& mode) {
  const NameSource source = SourceOf(p, library);
  ListBox& list = p.frmMain.List1;
  p.frmMain.Label3.caption = mode;
  list.items.clear();
  list.listIndex = -1;
  for (int row = source.first; row < source.end; ++row) {
    const std::string& name = (*source.names)[row];
    const bool sameRun = !list.items.empty() && list.items.back() == name;
    if (name == kNoName || sameRun || (source.skipEmpty && name.empty())) continue;
    list.items.push_back(name);
  }
}

void FillHatchNameList(Program& p) {
  if (p.htCount == 0) return;
  BuildNameList(p, NameLibrary::Hatch, "Select Hatch");
}

void FillAssociateNameList(Program& p) {
  if (!AnyAssociateMember(p)) return;
  BuildNameList(p, NameLibrary::Associate, "Select Associate");
}

void FillMultiLineNameList(Program& p) { BuildNameList(p, NameLibrary::MultiLine, "Select Multiple Lines"); }

std::vector<std::string> LayerLines(const Program& p, int lastRow) {
  // lastRow is capped at kLibraryRows-1. A negative lastRow, such as layCount 0 giving -1, yields
  // no lines and reserves 0.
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
  FilterFollowsLayerRows(p);
}

}  // namespace tav
