#pragma once
#include <string>
#include <vector>

#include "database/string_column.h"

namespace tav {

struct Program;

// The Selection List's name lists. Every list of library names is built by one procedure:
// Label3 := the mode, the list emptied, then the rows scanned in order; a name is added unless it
// is "??????", equals the name added last, or, for associates, is empty. A name whose rows lie in
// two runs is listed twice. A list only lists: the current names, the current function, its step
// and its prompt stay as they are.
enum class NameLibrary { Hatch, Associate, MultiLine };

// A library's name column: its rows first..end-1 that hold entries (hatch and multiple-line
// rows 0..count-1, associates every slot of the drawing), and whether an empty name stands for
// none (an ordinary entity's, in the associate column).
struct NameSource {
  int first, end;
  StringColumn* names;
  bool skipEmpty;
};
NameSource SourceOf(Program& p, NameLibrary library);

void BuildNameList(Program& p, NameLibrary library, const std::string& mode);

// After a hatch file is read: the hatch names under "Select Hatch". Nothing while the hatch
// library is empty.
void FillHatchNameList(Program& p);
// After an associate file is read: the associate names under "Select Associate". Nothing while
// no entity is an associate member (member line to member angular dimension).
void FillAssociateNameList(Program& p);
// After a multiple-line file is read: the style names under "Select Multiple Lines".
void FillMultiLineNameList(Program& p);

// The layer lines of rows 0 to lastRow, in row order ("No :Wk :1"): the one form in which the
// Selection List and the filter dialog list the layers.
std::vector<std::string> LayerLines(const Program& p, int lastRow);
// The layer rows have changed: the Selection List shows the layer lines of rows 0 to lastRow,
// none chosen, and the filter dialog follows the rows (FilterFollowsLayerRows). Every change of
// the rows, a new drawing's included, comes through here.
void FillLayerList(Program& p, int lastRow);

}  // namespace tav
