#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/write/table_names.h"

namespace tav {

struct Program;
class DxfOutput;

// Whether Save DXF writes slot i: a selected entity of a drawn type (line to angular dimension).
bool IsWrittenToDxf(const Program& p, int i);

// The layers and text styles a DXF file of the selection defines, with their names as written
// (DxfTableNamesOf within each table).
struct DxfTables {
  int entities = 0;  // the entities written
  // The LAYER entries in order: "0" first, then the layer of each row a written entity is on,
  // by row. The first such row named "0" is the entry "0" itself.
  std::vector<std::string> layers;
  std::vector<int> layerOfRow;  // per layer row, its entry in `layers`; -1 for a row not written
  std::optional<int> currentLayer;  // the working layer's entry, when it is written
  // The STYLE entries, one for each font a written text uses, in the order of first use.
  std::vector<std::string> styles;
  std::vector<std::string> styleFonts;  // each entry's font, as the entities name it
  std::map<std::string, int, std::less<>> styleOfFont;
  // The layer and style names written otherwise than the drawing has them, layers first.
  std::vector<DxfNameChange> renamed;

  // The written name of a row's layer ("0" for a row that is no layer).
  std::string_view layerName(std::int16_t row) const;
  // The written name of a font's style.
  std::string_view styleName(std::string_view font) const;
};

DxfTables DxfTablesOfSelection(const Program& p);

// The HEADER section (release 12, code page Windows-1252, units inches ($INSUNITS 1,
// $MEASUREMENT 0), the working layer as $CLAYER when it is written) and the TABLES section
// (LTYPE, LAYER, STYLE, each announcing as many entries as it holds), then the opening of the
// ENTITIES section up to and including its first "  0" line.
void WriteDxfHeaderAndTables(DxfOutput& out, const DxfTables& tables);

}  // namespace tav
