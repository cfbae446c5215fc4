#include "dxf/dxf_reader.h"

#include "dxf/dxf_collect.h"
#include "dxf/dxf_interpret.h"
#include "dxf/dxf_kinds.h"
#include "dxf/dxf_pairs.h"

namespace tav {

DxfDrawing ParseDxf(std::string_view bytes) {
  // A binary DXF file opens with a 22-byte sentinel that ends in "Binary DXF", CR LF, SUB, NUL.
  static constexpr std::string_view kBinaryTail("Binary DXF\r\n\x1A\0", 14);
  if (bytes.size() >= 22 && bytes.substr(8, 14) == kBinaryTail) {
    DxfDrawing d;
    d.notDxf = true;
    return d;
  }
  // The pairs stay while the file is read: the collected records are views into them.
  DxfPairs pairs(bytes);
  const DxfFile file = CollectDxf(pairs, bytes.size(), IsDxfDrawingKind);
  DxfDrawing d;
  if (!file.notDxf && !file.damaged) d = DxfInterpreter(file).run();
  d.notDxf = file.notDxf;
  d.damaged = file.damaged;
  return d;
}

}  // namespace tav
