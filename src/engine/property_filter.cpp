/*
 * Tests one entity against the filter settings criterion by criterion, returning false at the
 * first mismatch.
 */
#include "engine/property_filter.h"

#include "program/program.h"

namespace tav {

bool PassesPropertyFilter(const Program& p, int i) {
  if (p.filtLayer != -1 && p.entLayer[i] != p.filtLayer) return false;
  if (p.filtType != -1) {
    const EntityType wanted = EntityType(p.filtType);
    // A wanted OrthoDimension also admits every type ordered after Text.
    const bool anyDimension = wanted == EntityType::OrthoDimension && p.entType[i] > EntityType::Text;
    if (!anyDimension && p.entType[i] != wanted) return false;
  }
  if (p.filtColour != p.frmMain.pic1.backColour && p.entColour[i] != p.filtColour) return false;
  if (p.filtStyle != -1 && p.entStyle[i] != p.filtStyle) return false;
  return true;
}

}  // namespace tav
