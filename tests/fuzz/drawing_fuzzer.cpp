// Opens its input as a drawing file through the file dialog, as a whole drawing or as a layer
// file onto a row, on top of a small drawing. A refused file must change nothing; a taken one
// must keep every count within its table and every layer within the layer table, and once
// saved and opened again must give the same table. The input's bytes, read as one string field,
// must be written back as they were.
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/kept_record.h"

namespace tav::fuzz {
namespace {

// Three entities on the program as Form_Load leaves it.
void StartDrawing(Program& p) {
  for (int i = 1; i <= 3; ++i) {
    p.clearSlot(i);
    p.entType[i] = EntityType(i);
    p.entStatus[i] = Status::On;
    p.entX1[i] = p.entRadius[i] = float(10 * i);
    p.entX2[i] = float(20 * i);
    p.entAssoc[i] = "";
  }
  p.entCount = 4;
  MarkDrawingSaved(p);
}

// The entities and what an open derives from the header: equal after a save and a second open.
std::string Opened(const Program& p) {
  std::string s = RowsOf<EntityRecord>(p, kEntityLayout, 1, p.entCount);
  for (int row = 0; row < p.layCount; ++row) s += p.layerLine(row) + ";";
  s += std::to_string(p.textSize) + "/" + std::to_string(p.arrowSize) + "/" + std::to_string(p.dimStyle) + "/" +
       std::to_string(p.textJust) + "/" + std::to_string(p.numTolerance) + "/" + std::to_string(p.decimalComma) +
       "/" + std::to_string(p.angleFormat) + "/" + p.numStyle + "/" + p.textFont + "/" +
       std::to_string(p.workLayer) + "/" + std::to_string(p.curColour) + "/" + std::to_string(p.curStyle) + "/" +
       std::to_string(p.drawingOffset.x) + "/" + std::to_string(p.drawingOffset.y);
  return s;
}

}  // namespace
}  // namespace tav::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  using namespace tav::fuzz;
  if (size < 1) return 0;
  Session session;
  test::TestProgram& t = session.t();
  Program& p = t.p();
  StartDrawing(p);
  const bool layer = data[0] & 1;
  p.pickIndex = (data[0] >> 1) * 8;  // rows 0 to 1016: the last ones lie beyond the table
  // The row Load Layer reads onto, as the Selection List leaves it: rows 0 to 15 are listed, the
  // others are refused.
  p.frmfile.layerRow = p.pickIndex;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  // A start's look at a kept file reads its first record alone, and sees what the whole file shows.
  ByteReader whole(bytes);
  EntityRecord header;
  const bool wholeHeader = DecodeRecord(whole, header, kEntityLayout) && RecordIsFinite(header, kEntityLayout) &&
                           header.type == EntityType::Header;
  const bool startHeader = StartsWithDrawingHeader(
      [&](std::size_t n) { return std::optional<std::string>(bytes.substr(0, n)); });
  Check(startHeader == wholeHeader, "the first record read alone is the first record of the whole file");

  // Any bytes of a string field read as a text that is written back as the same bytes: the codes
  // the reader turns into characters are exactly those the writer makes.
  const std::string_view fieldBytes = bytes.substr(0, kMaxFileStringBytes);
  std::string field;
  PutNumber(field, std::uint16_t(fieldBytes.size()));
  field += fieldBytes;
  ByteReader fieldReader(field);
  std::string fieldText;
  std::string again;
  Check(fieldReader.get(fieldText) && !PutString(again, fieldText) && again == field,
        "a string field is written back as the bytes it was read from");

  static ReadSnapshot before;
  before.take(p);
  const bool taken = OpenThroughDialog(p, t.files, layer ? FileMode::LoadLayer : FileMode::OpenDrawing, "in.zkd", bytes);
  CheckBounds(p);
  if (!taken) {
    Check(before.same(p), "a refused file changes nothing");
    return 0;
  }
  for (int i = 0; i < p.entCount; ++i) Check(validLibraryRow(p.entLayer[i]) || layer, "every layer within the table");
  if (layer) {
    Check(p.entCount >= 4, "a layer file only adds");
    Check(p.layerListed(p.pickIndex), "a layer file goes onto a listed row only");
    for (int i = 4; i < p.entCount; ++i) Check(p.entLayer[i] == p.pickIndex, "a layer file goes onto its row");
    Check(DrawingChanged(p) == (p.entCount > 4), "a layer file is a change exactly when it adds an entity");
    return 0;
  }
  Check(!DrawingChanged(p), "an opened drawing counts as saved");

  const std::string first = Opened(p);
  SetUpFileDialog(p, FileMode::SaveFile);
  p.frmfile.Text1.text = "out.zkd";
  frmfile::Command1_Click(p);
  Check(!p.frmfile.visible, "the drawing is saved");
  const std::string saved = t.files.contents.at(std::string(kFolder) + "/out.zkd");
  Check(OpenThroughDialog(p, t.files, FileMode::OpenDrawing, "out.zkd", saved), "a saved drawing opens again");
  Check(Opened(p) == first, "saved and opened again, the drawing is the same");
  return 0;
}
