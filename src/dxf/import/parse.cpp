#include "dxf/import/import.h"

#include <optional>

#include "dxf/format/pairs.h"
#include "dxf/kinds/kinds.h"
#include "dxf/read/collect.h"
#include "dxf/read/interpreter.h"

namespace tav {

DxfDrawing ParseDxf(std::string_view bytes, const DxfTextMeasure& measure) {
  // One reading collects the tables and blocks, whose values are views into its pairs, and reads
  // the drawing's records as they come after them; a file that defines them after its drawing is
  // read again once they are all known.
  DxfPairs pairs(bytes);
  DxfFile file;
  std::optional<DxfInterpreter> interpreter;
  // The drawing is read once the header is known: its release and code page (or, when it names
  // none, all the file's strings) say how the bytes of its strings, and of the tables' names
  // collected before it, are read.
  const auto startReading = [&] {
    file.codePage = DxfCodePage::OfFile(file.utf8, file.codePageName, bytes);
    interpreter.emplace(file, bytes.size(), measure, FindDxfKind);
  };
  const DxfRecordReader read = [&](std::string_view kind, std::span<const DxfPair> groups,
                                   std::span<const DxfPair> sequence) {
    if (!interpreter) startReading();
    return interpreter->readDrawingRecord(kind, groups, sequence);
  };
  CollectDxf(pairs, file, IsDxfDrawingKind, &read);
  DxfDrawing d;
  if (!file.notDxf && !file.damaged) {
    if (file.lateDefinitions) {
      interpreter.reset();
      DxfPairs again(bytes);
      StreamDxfDrawing(again, read);
    }
    if (!interpreter) startReading();
    d = interpreter->finish();
  }
  d.notDxf = file.notDxf;
  d.damaged = file.damaged;
  return d;
}

}  // namespace tav
