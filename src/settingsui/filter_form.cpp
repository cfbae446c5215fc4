/*
 * Runs the filter dialog in two modes told apart by its caption. "Filter Settings" only records
 * criteria; "Change Properties" turns Accept into a property change of the selection. Menu
 * entries, list clicks and read-out clicks write the four criteria together with the read-out text
 * that shows them, and Events routes each control's click to its handler. The change mode ends
 * through FinishChange.
 */
#include "settingsui/filter_form.h"

#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "mainwindow/table_entries.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/change_properties.h"
#include "settingsui/colours.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {

// The caption doubles as the mode flag: ChangingProperties compares it against this exact text.
constexpr char kChangeProperties[] = "Change Properties";

// The Object menu: its entries' captions and the object criterion each sets; "Dimension"
// stands for every type above 6.
struct ObjectRow {
  const char* control;
  const char* caption;
  EntityType type;
};
// ObjectEntry<Row> indexes this array, so its order must match the ob5..ob11 rows in Events.
constexpr ObjectRow kObjects[] = {
    {"ob5", "Line", EntityType::Line},      {"ob6", "Circle", EntityType::Circle},
    {"ob7", "Arc", EntityType::Arc},        {"ob8", "Ellipse", EntityType::Ellipse},
    {"ob9", "Point", EntityType::Point},    {"ob10", "Text", EntityType::Text},
    {"ob11", "Dimension", EntityType::OrthoDimension},  // stands for every dimension type
};

std::vector<MenuEntry> BuildMenuBar() {
  MenuEntry objects{"ob1", "Object", {MenuEntry{"", "", {}, true}}, false};
  for (const ObjectRow& o : kObjects) objects.children.push_back({o.control, o.caption, {}, false});
  // TableEntries gets the prefix "cu" or "st" and 5, in line with the cu5..cu12 and st5..st9
  // handlers in Events, and takes each entry's caption from its table row.
  MenuEntry colours{"cu1", "Color", TableEntries("cu", 5, kColourTable, [](const ColourRow& c) { return c.name; }),
                    false};
  MenuEntry styles{"st1", "Style",
                   TableEntries("st", 5, kLineStyleTable, [](const LineStyleRow& s) { return s.caption; }), false};
  return {objects, colours, styles, MenuEntry{"rst1", "Reset", {}, false}};
}

const std::vector<MenuEntry>& FilterMenuBar() {
  // Built on the first call and then shared by every FilterForm the constructor sets up.
  static const std::vector<MenuEntry> bar = BuildMenuBar();
  return bar;
}

// The layer list shows the layer rows as they are, none chosen.
void ListLayerRows(Program& p) {
  ListBox& list = p.frmfilter.List1;
  list.items = LayerLines(p, p.layCount - 1);
  // Index -1 means no row is chosen, which List1_Click rejects.
  list.listIndex = -1;
}

// Fills the layer list, sets the mode, shows the dialog and gives the list the focus.
void OpenAs(Program& p, const char* mode) {
  FilterForm& f = p.frmfilter;
  f.caption = mode;
  ListLayerRows(p);
  f.Show();
  SetFocus(p, "frmfilter.List1");
}

template <int Row>
void ObjectEntry(Program& p) {
  p.frmfilter.Text2.text = kObjects[Row].caption;
  p.filtType = std::int16_t(TypeNumber(kObjects[Row].type));
}

template <int Row>
void ColourEntry(Program& p) {
  FilterForm& f = p.frmfilter;
  f.Text3.text = std::string(kColourTable[Row].name);
  f.Text3.foreColour = kColourTable[Row].value;  // the name shows in its colour
  // The criterion is read back from the box colour just set, so the read-out and the criterion
  // hold the same table value.
  p.filtColour = f.Text3.foreColour;
}

template <int Row>
void StyleEntry(Program& p) {
  p.frmfilter.Text4.text = std::string(kLineStyleTable[Row].caption);
  p.filtStyle = kLineStyleTable[Row].code;
}

// A read-out clicked: it shows "All", and its criterion takes its any-value, so that what the
// box shows is what Window Select Filtered and a change apply.
void ShowAll(Program& p, TextBox& box) {
  FilterForm& f = p.frmfilter;
  box.text = "All";
  // The box is identified by its address, so only one branch runs; its criterion is reset along
  // with the text.
  if (&box == &f.Text1) p.filtLayer = -1;
  if (&box == &f.Text2) p.filtType = -1;
  if (&box == &f.Text3) {
    box.foreColour = f.List1.foreColour;
    // The colour any-value is the drawing surface's back colour, while the read-out takes the
    // list's text colour.
    p.filtColour = p.frmMain.pic1.backColour;
  }
  if (&box == &f.Text4) p.filtStyle = -1;
  SetFocus(p, "frmfilter.List1");
}

bool ChangingProperties(const Program& p) { return p.frmfilter.caption == kChangeProperties; }

}  // namespace

FilterForm::FilterForm() {
  caption = "Filter Settings";
  geo = Geometry{0, 0, 4815, 3420};
  setMenuBar(FilterMenuBar());
}

void ResetFilterCriteria(Program& p) {
  FilterForm& f = p.frmfilter;
  p.filtLayer = -1;
  p.filtType = -1;
  p.filtColour = p.frmMain.pic1.backColour;
  p.filtStyle = -1;
  for (TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) box->text = "All";
  f.Text3.foreColour = f.List1.foreColour;
}

void FilterFollowsLayerRows(Program& p) {
  const int row = p.filtLayer;
  // Example: row 3, chosen while named "Walls", stays chosen only while layCount is above 3 and
  // layName[3] is still "Walls"; otherwise it goes back to All.
  const bool stillNamed = validLibraryRow(row) && row < p.layCount && p.layName[row] == p.filtLayerName;
  if (row >= 0 && !stillNamed) {
    p.filtLayer = -1;
    p.frmfilter.Text1.text = "All";
  }
  if (p.frmfilter.visible) ListLayerRows(p);
}

void FinishChange(Program& p) {
  p.editActive = 0;
  // The function is restored before the prompt is shown, so the prompt belongs to the returning
  // function; editActive was set by OpenChangeProperties.
  p.funcName = p.lastFunc;
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  RedrawAll(p);
  ResetFilterCriteria(p);
  p.frmfilter.visible = false;
  SetFocus(p, "pic1");
}

void OpenChangeProperties(Program& p) {
  if (CountSelected(p) == 0) {
    ShowMessageOverTypedValue(p, kNothingSelected);
  } else {
    EnterFunction(p, "Change", 0);  // a window begun in the select function is dropped
    p.editActive = 1;
    ShowFunctionPrompt(p);
    OpenAs(p, kChangeProperties);
  }
  p.frmedit.visible = false;
}

namespace frmMain {
void flt1_Click(Program& p) { OpenAs(p, "Filter Settings"); }
}  // namespace frmMain

namespace frmfilter {

void List1_Click(Program& p) {
  FilterForm& f = p.frmfilter;
  const int row = f.List1.listIndex;
  if (row < 0 || row >= int(f.List1.items.size())) return;
  f.Text5.text = std::to_string(row);
  // Example: row 2 gives Text5 "2" and the read-out "Layer:2".
  f.Text1.text = "Layer:" + f.Text5.text;
  p.filtLayer = std::int16_t(row);
  // The name is kept so FilterFollowsLayerRows can tell when this row has been renamed.
  p.filtLayerName = p.layName[row];
}

void Text1_Click(Program& p) { ShowAll(p, p.frmfilter.Text1); }
void Text2_Click(Program& p) { ShowAll(p, p.frmfilter.Text2); }
void Text3_Click(Program& p) { ShowAll(p, p.frmfilter.Text3); }
void Text4_Click(Program& p) { ShowAll(p, p.frmfilter.Text4); }

void Command1_Click(Program& p) {
  if (ChangingProperties(p)) {
    // On success ChangeProperties ends through FinishChange; when the commit is refused it returns
    // first and the dialog stays open.
    ChangeProperties(p);
    return;
  }
  p.frmfilter.visible = false;
  SetFocus(p, "pic1");
}

void Command2_Click(Program& p) {
  if (ChangingProperties(p)) {
    // Deselecting before FinishChange means its repaint already shows the dropped selection.
    DeselectAll(p);
    FinishChange(p);
    return;
  }
  ResetFilterCriteria(p);
  p.frmfilter.visible = false;
}

void rst1_Click(Program& p) { ResetFilterCriteria(p); }

const EventTable& Events() {
  // Built once on the first call; each ob, cu and st row passes its index into kObjects,
  // kColourTable or kLineStyleTable as the template argument.
  static const EventTable rows = {
      {"List1", Event::Click, List1_Click},
      {"Text1", Event::Click, Text1_Click},
      {"Text2", Event::Click, Text2_Click},
      {"Text3", Event::Click, Text3_Click},
      {"Text4", Event::Click, Text4_Click},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
      {"rst1", Event::Click, rst1_Click},
      {"ob5", Event::Click, ObjectEntry<0>},
      {"ob6", Event::Click, ObjectEntry<1>},
      {"ob7", Event::Click, ObjectEntry<2>},
      {"ob8", Event::Click, ObjectEntry<3>},
      {"ob9", Event::Click, ObjectEntry<4>},
      {"ob10", Event::Click, ObjectEntry<5>},
      {"ob11", Event::Click, ObjectEntry<6>},
      {"cu5", Event::Click, ColourEntry<0>},
      {"cu6", Event::Click, ColourEntry<1>},
      {"cu7", Event::Click, ColourEntry<2>},
      {"cu8", Event::Click, ColourEntry<3>},
      {"cu9", Event::Click, ColourEntry<4>},
      {"cu10", Event::Click, ColourEntry<5>},
      {"cu11", Event::Click, ColourEntry<6>},
      {"cu12", Event::Click, ColourEntry<7>},
      {"st5", Event::Click, StyleEntry<0>},
      {"st6", Event::Click, StyleEntry<1>},
      {"st7", Event::Click, StyleEntry<2>},
      {"st8", Event::Click, StyleEntry<3>},
      {"st9", Event::Click, StyleEntry<4>},
  };
  return rows;
}

}  // namespace frmfilter

}  // namespace tav
