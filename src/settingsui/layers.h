#pragma once
#include <string>

namespace tav {

struct Program;

// The Selection List shows the layers again and the working-layer box the working layer.
void RefillLayerList(Program& p);
// The Selection List lists the layers in a mode ("Set Working Layer", ...): the mode label,
// then RefillLayerList.
void ListLayers(Program& p, const char* mode);
// Rows 0..count-1 become unused layers named by their number, all shown but the working
// layer's row, which is marked working; layCount := count.
void ResetLayerRows(Program& p, int count);

// Appends the record that carries a layer's name in the drawing: a type-25 entity on that
// row, X1 the row + 2, status "on", into a cleared slot. It is not journalled and marks no
// layer used. With the table full nothing is written, the entry line shows the memory
// message and the result is false.
bool AppendLayerNameRecord(Program& p, int row, const std::string& name);
// A layer-name record's X1 for a row, and the row an X1 names: X1 less 2, rounded half to even.
float LayerNameX1(int row);
double LayerNameRow(float x1);

// The layer actions of a Selection List choice; `row` is the chosen line's index.
void SetWorkingLayer(Program& p, int row);
void HideOrDisplayLayer(Program& p, int row);
void PickLayerToName(Program& p, int row);
// The row's number is its name again and each of its name records is set "out"; one set "out"
// is a change the next save writes, so the drawing counts as unsaved.
void UnnameLayer(Program& p, int row);
void PrepareLoadLayer(Program& p, int row);
void PrepareSaveLayer(Program& p, int row);

namespace frmMain {
// Layers menu: Set Working, Hide/Display, Name, Un-name, Load and Save list the layers in their
// mode; Add empties the working-layer box for the new name; Hide All and Display All hide or
// show every layer but the working one.
void ly3_Click(Program& p);
void ly5_Click(Program& p);
void ly6_Click(Program& p);
void ly7_Click(Program& p);
void ly9_Click(Program& p);
void ly9a_Click(Program& p);
void ly11_Click(Program& p);
void ly13_Click(Program& p);
void ly15_Click(Program& p);
// The working-layer box: a click empties it; Enter adds or names a layer in the "Add Layer"
// and "Name Layer" modes; losing the focus shows the working layer again.
void Combo3_Click(Program& p);
void Combo3_KeyPress(Program& p, int& keyAscii);
void Combo3_LostFocus(Program& p);
}  // namespace frmMain

}  // namespace tav
