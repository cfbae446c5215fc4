/*
 * Sets the palette's caption, tool-window style and overall geometry.
 */
#include "edits/edits_form.h"

namespace tav {

EditsForm::EditsForm() {
  caption = "Edits";
  toolWindow = true;
  geo = Geometry{0, 0, 2760, 3975};
}

}  // namespace tav
