#pragma once

namespace tav {

struct Program;

// Finds the shown or selected entity nearest the raw click (ptClickX, ptClickY) within 720
// twips of the surface, into pickIndex (-1 for none) and pickDist. Scans in index order: of
// two at the same distance the later wins, except that an ellipse must be strictly nearer.
// Each line, circle, arc or ellipse that becomes the best candidate leaves its nearest point
// in ptCurX/Y; each line or arc also keeps it in its entX5/entY5 (Trim reads it there).
// In "Text Edit" only texts and dimensions count. In "Radial Dimension" the pick only reports;
// otherwise the entity found is toggled between "on" and "sel", stepNo goes back to 0 and the
// drawing is repainted.
void PickNearestEntity(Program& p);

}  // namespace tav
