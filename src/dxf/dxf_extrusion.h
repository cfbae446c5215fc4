#pragma once

namespace tav {

struct DxfEntity;

// Where an entity lies by its extrusion direction (groups 210, 220, 230).
enum class DxfPlane {
  World,     // (0, 0, 1), also when the file gives none
  Mirrored,  // (0, 0, -1): the drawing plane seen from below, its x axis the world's -x
  Other,     // any other direction: a placement in space that a plan drawing cannot show
};

// The plane of an extrusion direction, normalised first; each component within 1e-9.
DxfPlane PlaneOfExtrusion(double x, double y, double z);

// Brings an entity read in the mirrored plane into the world's plane, its angles still the
// file's degrees. Its x coordinates change sign. An arc's angles a become 180 - a within the
// turn, start and end swapped; a polyline segment's bulge changes sign; an insert's rotation r
// becomes -r and its X scale changes sign. A text, which cannot be drawn back to front, is
// turned to read forwards over the same box: its angle a becomes -a, left and right
// justification change places (aligned and fitted texts swap their two points), and the point
// it hangs from follows; its vertical alignment stays, with the alignment point it hangs from.
void MirrorIntoWorld(DxfEntity& e);

}  // namespace tav
