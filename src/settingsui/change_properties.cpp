#include "settingsui/change_properties.h"

#include <algorithm>
#include <optional>

#include "database/entity_store.h"
#include "database/journal.h"
#include "engine/selection.h"
#include "mainwindow/focus.h"
#include "platform/desktop_services.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/colours.h"
#include "settingsui/entity_copy.h"
#include "settingsui/filter_form.h"

namespace tav {

namespace {

int liveEnd(const Program& p) { return std::clamp(p.entCount, 1, kEntitySlots); }

// The selected entities of the types that `counts` accepts.
template <class Accepts>
int CountSelectedOf(const Program& p, Accepts counts) {
  int n = 0;
  for (int i = 1; i < liveEnd(p); ++i) n += p.entStatus[i] == Status::Sel && counts(p.entType[i]);
  return n;
}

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

// Writes the copy of entity i at slot entCount with the chosen properties.
void StoreChangedCopy(Program& p, int i, const NewProperties& chosen) {
  const int n = p.entCount;
  const int type = p.entType[i];
  p.entLayer[n] = chosen.layer.value_or(p.entLayer[i]);
  p.entColour[n] = chosen.colour.value_or(p.entColour[i]);
  p.entStyle[n] = type <= 4 ? chosen.style.value_or(p.entStyle[i]) : type == 10 ? p.entStyle[i] : 0;
  CopyEntityFields(p, i, n);
  p.entStatus[n] = Status::On;
  p.entType[n] = std::int16_t(type);
}

// Writes the copy of text, dimension or leader i at slot entCount in another font.
void StoreFontCopy(Program& p, int i, const std::string& font) {
  const int n = p.entCount;
  const int type = p.entType[i];
  CopyEntityFields(p, i, n);
  p.entFont[n] = font;
  p.entLayer[n] = p.entLayer[i];
  p.entColour[n] = p.entColour[i];
  p.entStatus[n] = Status::On;
  p.entStyle[n] = type == 10 ? p.entStyle[i] : 0;
  p.entType[n] = std::int16_t(type);
}

// The replaced entity leaves the drawing in the open journal group.
void TakeOut(Program& p, int i) {
  p.entStatus[i] = Status::Out;
  AppendJournalRecord(p, i, Status::Out);
}

bool CarriesText(int type) { return type >= 6 && type <= 10; }

// Every selected text, dimension and leader is replaced by a copy in `font`, its copy's "on"
// record followed by its own "out" record; every other selected entity is deselected. A run
// that stores no copy leaves the journal as it was.
void ReplaceInFont(Program& p, const std::string& font) {
  int copies = 0;
  for (int i = 1; i < liveEnd(p); ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    if (!CarriesText(p.entType[i])) {
      p.entStatus[i] = Status::On;
    } else if (AppendEntity(p, [i, &font](Program& q) { StoreFontCopy(q, i, font); }, GroupClose::KeepOpen)) {
      TakeOut(p, i);
      ++copies;
    }
  }
  if (copies == 0) return;
  CloseJournalGroup(p);
  UpdateMemoryGauge(p);
}

}  // namespace

void ChangeProperties(Program& p) {
  if (!RoomToReplace(p, CountSelectedOf(p, DrawnType))) return;
  const NewProperties chosen = ChosenProperties(p);
  // The copies first, each journalled "on"; the bound is read again at every step, and the
  // copies it meets are "on" and passed over.
  int copies = 0;
  for (int i = 1; i < liveEnd(p); ++i)
    if (p.entStatus[i] == Status::Sel && DrawnType(p.entType[i]))
      copies += AppendEntity(p, [i, &chosen](Program& q) { StoreChangedCopy(q, i, chosen); }, GroupClose::KeepOpen);
  // Then the entities they replace, in slot order. A selected entity of another type has no
  // copy, so it is only deselected.
  for (int i = 1; i < liveEnd(p); ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    if (DrawnType(p.entType[i]))
      TakeOut(p, i);
    else
      p.entStatus[i] = Status::On;
  }
  if (copies > 0) CloseJournalGroup(p);
  UpdateMemoryGauge(p);
  FinishChange(p);
}

namespace frmMain {

void tk14_Click(Program& p) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = "Nothing selected!";
    return;
  }
  const std::optional<FontChoice> chosen = p.platform.desktop.chooseFont(FontChoice{.face = p.frmMain.setts.fontName});
  if (!chosen || chosen->face.empty()) {
    DeselectAll(p);  // no font chosen: the selection is dropped, nothing is replaced
  } else {
    if (!RoomToReplace(p, CountSelectedOf(p, CarriesText))) return;
    ReplaceInFont(p, chosen->face);
  }
  RedrawAll(p);
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
