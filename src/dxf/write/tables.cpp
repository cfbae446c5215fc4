/*
 * Builds the layer and text-style tables that a DXF file of the selection defines, and writes the
 * file from its header up to the start of its entities. DxfTablesOfSelection walks the live slots
 * once. It marks each layer row that a written entity is on and collects fonts in order of first
 * use, then names both tables through DxfTableNamesOf. WriteDxfHeaderAndTables writes the fixed
 * header, the working layer, the line types and both tables from that result. The entity records
 * take their names from the same DxfTables through layerName and styleName.
 */
#include "dxf/write/tables.h"

#include <initializer_list>
#include <span>

#include "database/layer_table.h"
#include "dxf/write/records.h"
#include "dxf/write/table_names.h"
#include "program/program.h"

namespace tav {

namespace {

// Group codes and values alternate, one file line each; the section is left open so that $CLAYER
// can follow it.
constexpr std::string_view kHeader[] = {
    "  0", "SECTION",       "  2", "HEADER",     //
    "  9", "$ACADVER",      "  1", "AC1009",     //
    "  9", "$DWGCODEPAGE",  "  3", "ANSI_1252",  //
    "  9", "$TEXTSIZE",     " 40", "4.0",        //
    "  9", "$DIMSCALE",     " 40", "1.0",        //
    "  9", "$DIMRND",       " 40", "0.0",        //
    "  9", "$BLIPMODE",     " 70", "     0",     //
    "  9", "$COORDS",       " 70", "     2",     //
    // Release-2000 variables that the readers of release-12 files take too: the file's unit is
    // the inch, its measurement imperial.
    "  9", "$INSUNITS",     " 70", "     1",     //
    "  9", "$MEASUREMENT",  " 70", "     0",     //
};

// The line-type table, whole: its five entries in the order of the line styles' names.
constexpr std::string_view kLineTypeTable[] = {
    "  0", "TABLE",     "  2", "LTYPE",      " 70", "     5",                                //
    "  0", "LTYPE",     "  2", "CONTINUOUS", " 70", "     0", "  3", "____________",         //
    " 72", "    65",    " 73", "     0",     " 40", "0.0",                                   //
    "  0", "LTYPE",     "  2", "DASHED",     " 70", "    64", "  3", "__ __ __ __ __ __",    //
    " 72", "    65",    " 73", "     2",     " 40", "8.0",                                   //
    " 49", "7.0",       " 49", "-1.0",                                                       //
    "  0", "LTYPE",     "  2", "DASHDOT",    " 70", "    64", "  3", "__ . __ . __ . __",    //
    " 72", "    65",    " 73", "     4",     " 40", "10.0",                                  //
    " 49", "8.0",       " 49", "-1.0",       " 49", "0.0",    " 49", "-1.0",                 //
    "  0", "LTYPE",     "  2", "PHANTOM",    " 70", "    64", "  3", "___ . . ___ . . ___",  //
    " 72", "    65",    " 73", "     6",     " 40", "12.0",                                  //
    " 49", "9.0",       " 49", "-1.0",       " 49", "0.0",    " 49", "-1.0",
    " 49", "0.0",       " 49", "-1.0",                                                   //
    "  0", "LTYPE",     "  2", "DOT",        " 70", "    64", "  3", ". . . . . . . .",  //
    " 72", "    65",    " 73", "     2",     " 40", "0.5",                               //
    " 49", "0.0",       " 49", "-0.5",                                                   //
    "  0", "ENDTAB",
};

// The span overload takes the constexpr tables above; the initializer_list overload takes lists
// written at the call.
void writeLines(DxfOutput& out, std::span<const std::string_view> lines) {
  for (std::string_view l : lines) out.line(l);
}
void writeLines(DxfOutput& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) out.line(l);
}

// The group 70 count is the number of entries the caller writes next.
void writeTableStart(DxfOutput& out, std::string_view name, std::size_t entries) {
  out.line("  0");
  out.line("TABLE");
  out.line("  2");
  out.line(name);
  out.line(" 70");
  out.integer(int(entries));
}

void writeLayerTable(DxfOutput& out, const DxfTables& tables) {
  writeTableStart(out, "LAYER", tables.layers.size());
  for (const std::string& name : tables.layers) {
    out.line("  0");
    out.line("LAYER");
    out.line("  2");
    out.line(name);
    // Every layer gets flags 0, colour 7 and line type CONTINUOUS; only its name differs.
    writeLines(out, {" 70", "     0", " 62", "     7", "  6", "CONTINUOUS"});
  }
  out.line("  0");
  out.line("ENDTAB");
}

// Each style draws its font's TrueType file at the height each text gives, unslanted.
void writeStyleTable(DxfOutput& out, const DxfTables& tables) {
  writeTableStart(out, "STYLE", tables.styles.size());
  // styles and styleFonts run in step, so index k names both an entry and its font.
  for (std::size_t k = 0; k < tables.styles.size(); ++k) {
    out.line("  0");
    out.line("STYLE");
    out.line("  2");
    out.line(tables.styles[k]);
    writeLines(out, {" 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0",
                                                            " 71", "     0", " 42", "0.2", "  3"});
    // The font goes through DxfName so the file name keeps to the code page.
    out.line(DxfName(tables.styleFonts[k]) + ".ttf");
    out.line("  4");
    // Group 4 is left empty.
    out.line("");
  }
  out.line("  0");
  out.line("ENDTAB");
}

}  // namespace

// Both the table building and the entity loop use this test, so the tables cover exactly the
// entities written.
bool IsWrittenToDxf(const Program& p, int i) { return p.entStatus[i] == Status::Sel && IsDrawnType(p.entType[i]); }

std::string_view DxfTables::layerName(std::int16_t row) const {
  const int entry = validLibraryRow(row) ? layerOfRow[std::size_t(row)] : -1;
  // A row out of range, or one holding no written entity, falls back to layers.front(), the entry
  // made from "0".
  return entry >= 0 ? std::string_view(layers[std::size_t(entry)]) : std::string_view(layers.front());
}

std::string_view DxfTables::styleName(std::string_view font) const {
  const auto found = styleOfFont.find(font);
  // A font that was not collected gives "_".
  return found != styleOfFont.end() ? std::string_view(styles[std::size_t(found->second)]) : std::string_view("_");
}

DxfTables DxfTablesOfSelection(const Program& p) {
  DxfTables t;
  std::vector<bool> rowWritten(kLibraryRows, false);
  const int end = p.liveEnd();
  // Slot 0 is skipped; slots run up to liveEnd.
  for (int i = 1; i < end; ++i) {
    if (!IsWrittenToDxf(p, i)) continue;
    ++t.entities;
    if (validLibraryRow(p.entLayer[i])) rowWritten[std::size_t(p.entLayer[i])] = true;
    // Each font gets the next index on first use, so fonts A, B, A map A→0 and B→1.
    if (CarriesText(p.entType[i]) && t.styleOfFont.find(p.entFont[i]) == t.styleOfFont.end()) {
      t.styleOfFont.emplace(p.entFont[i], int(t.styleFonts.size()));
      t.styleFonts.push_back(p.entFont[i]);
    }
  }

  // Layer "0" first; the first written row of that name is it.
  t.layerOfRow.assign(kLibraryRows, -1);
  // Entry 0 exists even when no written row is named "0", so layerName's fallback always has an
  // entry.
  std::vector<std::string> layers = {"0"};
  bool zeroTaken = false;
  for (int row = 0; row < kLibraryRows; ++row) {
    if (!rowWritten[std::size_t(row)]) continue;
    const std::string& name = p.layName[row];
    // Only the first written row named "0" shares entry 0; a later row named "0" gets its own
    // entry, which DxfTableNamesOf renames "0_2".
    if (name == "0" && !zeroTaken) {
      zeroTaken = true;
      t.layerOfRow[std::size_t(row)] = 0;
      continue;
    }
    // Other rows take the next entry in row order, so equal names on two rows still give two
    // entries.
    t.layerOfRow[std::size_t(row)] = int(layers.size());
    layers.push_back(name);
  }
  // written keeps the order and count of layers, so the indices in layerOfRow stay valid.
  DxfTableNames layerNames = DxfTableNamesOf(layers);
  t.layers = std::move(layerNames.written);
  // This stays empty when the working layer holds no written entity, and then $CLAYER is omitted.
  if (validLibraryRow(p.workLayer) && t.layerOfRow[std::size_t(p.workLayer)] >= 0)
    t.currentLayer = t.layerOfRow[std::size_t(p.workLayer)];

  DxfTableNames styleNames = DxfTableNamesOf(t.styleFonts);
  t.styles = std::move(styleNames.written);
  // Layer changes come before style changes.
  t.renamed = std::move(layerNames.changed);
  t.renamed.insert(t.renamed.end(), styleNames.changed.begin(), styleNames.changed.end());
  return t;
}

void WriteDxfHeaderAndTables(DxfOutput& out, const DxfTables& tables) {
  writeLines(out, kHeader);
  // $CLAYER must come before the HEADER's ENDSEC below.
  if (tables.currentLayer) {
    out.line("  9");
    out.line("$CLAYER");
    out.line("  8");
    out.line(tables.layers[std::size_t(*tables.currentLayer)]);
  }
  writeLines(out, {"  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES"});
  writeLines(out, kLineTypeTable);
  writeLayerTable(out, tables);
  writeStyleTable(out, tables);
  writeLines(out, {"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"});
}

}  // namespace tav
