#include "settingsui/change_properties.h"

#include <optional>

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_frame.h"
#include "engine/edited_text.h"
#include "engine/selection.h"
#include "engine/text_anchor.h"
#include "platform/desktop_services.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/colours.h"
#include "settingsui/filter_form.h"

namespace tav {

namespace {

// What the change gives each copy; empty where the copy keeps its entity's own value.
struct NewProperties {
  std::optional<std::int16_t> layer, style;
  std::optional<Rgb> colour;
};

// A property changes where its read-out shows a choice and the criterion behind it is one the
// menus and the list can give; a criterion at its any-value never reaches a copy.
NewProperties ChosenProperties(const Program& p) {
  const FilterForm& f = p.frmfilter;
  NewProperties chosen;
  if (f.Text1.text != "All" && p.filtLayer >= 0 && p.filtLayer < p.layCount) chosen.layer = p.filtLayer;
  if (f.Text3.text != "All" && ColourOfValue(p.filtColour)) chosen.colour = p.filtColour;
  if (f.Text4.text != "All" && LineStyleOfCode(p.filtStyle)) chosen.style = p.filtStyle;
  return chosen;
}

// The style a replacing copy carries: lines, circles, arcs and ellipses their own (or the one
// chosen), an angular dimension its arrow style, every other type 0.
std::int16_t CopyStyle(const EditResult& r, std::optional<std::int16_t> chosen) {
  if (r.type <= EntityType::Ellipse) return chosen.value_or(r.style);
  return r.type == EntityType::AngularDimension ? r.style : 0;
}

// Plans a copy of every selected entity of the types the drawing shows; a selected entity of
// any other type gets none and is only released.
template <class MakeCopy>
EditPlan PlanCopies(const Program& p, bool (*copied)(EntityType type), MakeCopy copyOf) {
  EditPlan plan(p);
  for (int i = 1; i < p.liveEnd(); ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    if (copied(p.entType[i]))
      plan.add(copyOf(RecordOf(p, i)));
    else
      plan.release(i);
  }
  return plan;
}

// A text copied into another font: it is allowed the width it has in that font, as a new text
// is, and a centred or right text starts again where its anchor places it for that width, as
// Text Edit places it. A left text starts on its anchor whatever its width, and keeps its start.
void FitTextToFont(Program& p, int copy) {
  RenewTextWidth(p, copy);
  if (ReadJustification(p.entY2[copy]) == Justification::Left) return;
  const PointF start = StoredTextStart(p, copy, p.entText[copy]);
  if (IsFinite(start)) p.entX1[copy] = start.x, p.entY1[copy] = start.y;
}

// Every selected text, dimension and leader replaced by a copy in `font`, each copy's "on"
// record followed by its entity's "out" record; every other selected entity is released. A run
// that stores no copy leaves the journal as it was. Without room for every copy nothing is
// written and the result is false. `editedCopy` takes the copy of the text Text Edit has
// picked, where it is one of them.
bool ReplaceInFont(Program& p, const std::string& font, int& editedCopy) {
  const EditPlan plan = PlanCopies(p, CarriesText, [](EditResult r) {
    r.style = CopyStyle(r, std::nullopt);
    return r;
  });
  const long long copies = (long long)plan.results().size();
  if (plan.overflowed() || !RoomForAppends(p, copies, 2 * copies)) return false;
  for (int i : plan.released()) p.entStatus[i] = Status::On;
  for (const EditResult& r : plan.results()) {
    AppendEntityCopy(p, r);
    const int copy = p.entCount - 1;
    p.entFont[copy] = font;
    if (r.type == EntityType::Text) FitTextToFont(p, copy);
    if (r.source == p.editIndex) editedCopy = copy;
    RemoveOriginal(p, r.source);
  }
  if (copies == 0) return true;
  CloseJournalGroup(p);
  UpdateMemoryGauge(p);
  return true;
}

}  // namespace

void ChangeProperties(Program& p) {
  const NewProperties chosen = ChosenProperties(p);
  const EditPlan plan = PlanCopies(p, IsDrawnType, [&chosen](EditResult r) {
    r.layer = chosen.layer.value_or(r.layer);
    r.colour = chosen.colour.value_or(r.colour);
    r.style = CopyStyle(r, chosen.style);
    return r;
  });
  // The copies are appended first, each journalled "on", then the entities they replace go
  // "out"; a change too large for the table is refused whole.
  const int firstCopy = p.entCount;
  if (!CommitPlan(p, plan, Originals::Remove)) return;
  for (const EditResult& r : plan.results())
    if (validLibraryRow(r.layer)) p.layUsed[r.layer] = "Yes:";
  // A copy on a hidden layer is hidden like the layer's other entities.
  for (int i = firstCopy; i < p.entCount; ++i)
    if (validLibraryRow(p.entLayer[i]) && p.layState[p.entLayer[i]] == "Off:") p.entStatus[i] = Status::Off;
  if (!plan.results().empty()) CloseJournalGroup(p);
  UpdateMemoryGauge(p);
  FinishChange(p);
}

namespace frmMain {

void tk14_Click(Program& p) {
  if (CountSelected(p) == 0) {
    ShowMessageOverTypedValue(p, kNothingSelected);
    return;
  }
  const std::optional<FontChoice> chosen = p.platform.desktop.chooseFont(FontChoice{.face = p.frmMain.setts.fontName});
  int editedCopy = -1;
  if (!chosen || chosen->face.empty()) {
    DeselectAll(p);  // no font chosen: the selection is dropped, nothing is replaced
  } else if (!ReplaceInFont(p, chosen->face, editedCopy)) {
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);  // the selection stays for another try
    return;
  }
  // A text under edit keeps what was typed into it, now in the new font.
  EditGoesOnAfterFontChange(p, editedCopy);
  RedrawAll(p);
  if (const CommandProc text = p.commands.row(p.funcName).text) text(p);  // the text being typed
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
