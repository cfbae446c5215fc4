#include "form_restore.h"

#include "no_coverage.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <variant>

namespace tav::test {

namespace {

template <class T>
TAV_NO_COVERAGE void copyIfChanged(T& to, const T& from) {
  if (!(to == from)) to = from;
}

// The fields every window has, and every control's state. False when the control tables differ
// in their names or kinds, so that the rows cannot be matched one to one.
TAV_NO_COVERAGE bool restoreFormState(Form& f, const Form& built) {
  const std::vector<ControlRow>& rows = f.controls();
  const std::vector<ControlRow>& builtRows = built.controls();
  if (rows.size() != builtRows.size()) return false;
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].kind != builtRows[k].kind || rows[k].control.index() != builtRows[k].control.index() ||
        rows[k].name != builtRows[k].name)
      return false;
  for (std::size_t k = 0; k < rows.size(); ++k)
    std::visit(
        [&](auto* state) { copyIfChanged(*state, *builtRows[k].as<std::remove_pointer_t<decltype(state)>>()); },
        rows[k].control);
  copyIfChanged(f.caption, built.caption);
  f.visible = built.visible;
  f.loaded = built.loaded;
  f.toolWindow = built.toolWindow;
  f.modal = built.modal;
  f.geo = built.geo;
  f.minWidth = built.minWidth;
  f.minHeight = built.minHeight;
  copyIfChanged(f.focus, built.focus);
  f.shows = built.shows;
  f.menuBar = built.menuBar;
  copyIfChanged(f.menus, built.menus);
  return true;
}

// The members a window keeps besides its controls. False when the window must be built anew.
bool restoreOwnState(Form&, const Form&) { return true; }
// The palette buttons are controls whose state the control table points into, so the table has
// restored them; a map that gained or lost a button would leave that table pointing elsewhere.
TAV_NO_COVERAGE bool restoreOwnState(MainForm& f, const MainForm& built) {
  return f.buttons.size() == built.buttons.size() &&
         std::all_of(f.buttons.begin(), f.buttons.end(), [&](const auto& b) { return built.buttons.contains(b.first); });
}
TAV_NO_COVERAGE bool restoreOwnState(FileForm& f, const FileForm& built) {
  copyIfChanged(f.drive, built.drive);
  copyIfChanged(f.folder, built.folder);
  copyIfChanged(f.pattern, built.pattern);
  copyIfChanged(f.dirPaths, built.dirPaths);
  copyIfChanged(f.driveFolders, built.driveFolders);
  f.layerRow = built.layerRow;
  copyIfChanged(f.libraryEntry, built.libraryEntry);
  f.drawingChangesAtSetUp = built.drawingChangesAtSetUp;
  f.drawingNumberAtSetUp = built.drawingNumberAtSetUp;
  copyIfChanged(f.openName, built.openName);
  copyIfChanged(f.openFolder, built.openFolder);
  f.readDxf = built.readDxf;
  f.writeDxf = built.writeDxf;
  return true;
}

TAV_NO_COVERAGE bool restoreOwnState(RecoverForm& f, const RecoverForm& built) {
  copyIfChanged(f.waiting, built.waiting);
  copyIfChanged(f.asked, built.asked);
  f.askedLocks.clear();
  return true;
}

TAV_NO_COVERAGE bool restoreOwnState(PrintScaleForm& f, const PrintScaleForm& built) {
  f.valueTouched = built.valueTouched;
  return true;
}

template <class F>
void restore(F& form) {
  static const F* const built = new F;
  if (restoreFormState(form, *built) && restoreOwnState(form, *built)) return;
  form.~F();
  new (&form) F();
}

}  // namespace

void RestoreForms(Program& p) {
  restore(p.frmMain);
  restore(p.frmhelp);
  restore(p.frmfilter);
  restore(p.frmedit);
  restore(p.frmfile);
  restore(p.frmprintset);
  restore(p.frmrecover);
}

}  // namespace tav::test
