#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "database/no_name.h"
#include "platform/colour.h"
#include "platform/file_system.h"

namespace tav {

// What a Save Changes question carries across to the moment it is answered: the exit, close or
// open that asked it, or the desktop session's end.
enum class PendingAction : std::int16_t { None = 0, Exit = 1, Close = 2, OpenDrawing = 3, OpenDxf = 4, SessionEnd = 5 };

// The interval of the automatic save in seconds at start-up, and when the stored settings give
// none or one out of range.
inline constexpr std::int32_t kAutoSaveSeconds = 300;

// How far a drawing was moved to keep its detail, in drawing units: the point (x, y) of the
// table lies at (x + offset x, y + offset y) in the world it came from. A site plan read at its
// survey coordinates is moved near the origin, where 32-bit coordinates hold its detail.
struct DrawingOffset {
  double x = 0, y = 0;
  bool operator==(const DrawingOffset&) const = default;
};

// The drawing's current settings and the library selections, with their start-up values.
struct DrawingSettings {
  Rgb curColour = makeRgb(0, 255, 255);  // "3:Aqua"
  std::int16_t curStyle = 0;             // "Solid"
  float arrowSize = 48.0f;
  float textSize = 48.0f;
  float filletRadius = 72.0f;
  std::int16_t dimStyle = 1;             // closed arrows
  float numTolerance = 0.125f;           // rounding step of inch fractions, inches
  float snapFraction = 0.25f;
  std::string numStyle = "us";           // "us", "2f", "3i", "br"
  std::int16_t decimalComma = 0;
  std::int16_t angleFormat = 0;
  std::string textFont = "Garamond";
  double textAngle = 0.0;                // degrees
  std::int16_t textJust = 0;             // 0 left, 1 right, 2 centre
  std::int16_t polySides = 3;
  std::string drawingName = "untitled.zkd";
  // The folder the drawing was last opened from or saved to; empty for a drawing never opened or
  // saved. Unlike wkDirDrawing, no other save moves it.
  std::string drawingFolder;
  std::string dxfName = "untitled.dxf";
  // Set by every replacement of the drawing; kept in the drawing file's header and added back by
  // Save DXF. None for a drawing that was not moved.
  DrawingOffset drawingOffset;

  std::string assocCurrent = kNoName;
  double assocRotation = 0.0;

  std::int16_t filtLayer = -1, filtType = -1, filtStyle = -1;
  // The name filtLayer's row bore when it was chosen: a row that no longer bears it is no criterion.
  std::string filtLayerName;
  Rgb filtColour = kBlack;

  float prnFactor = 1.0f;
  float prnPageWidth = 0, prnPageHeight = 0;
  std::int16_t prnOrientation = 0;
  // The page mapping of the last print job: twips per drawing unit, and the offsets that a
  // scaled drawing point loses to land on the page (twips).
  float prnScale = 0, prnOffsetX = 0, prnOffsetY = 0;

  // Seconds between two automatic saves of unsaved work; 0 for none.
  std::int32_t autoSaveSeconds = kAutoSaveSeconds;

  // Work drives (volume roots) and folders of drawings, associates, hatches, multiple-line
  // styles and DXF files.
  std::string wkDriveDrawing, wkDriveAssoc, wkDriveHatch, wkDriveMl, wkDriveDxf;
  std::string wkDirDrawing, wkDirAssoc, wkDirHatch, wkDirMl, wkDirDxf;

  // What follows the Save Changes question once it is answered.
  PendingAction pendingAction = PendingAction::None;
  // The drawing's change count (drawingChanges) when the user answered End to the Save Changes
  // of the desktop session's end: the answer covers the drawing as it was then. Empty when no
  // such answer holds; the next request to commit forgets it.
  std::optional<std::uint64_t> sessionEndAnsweredAt;
  // The change count when the copy of the unsaved drawing was last written, beside it or in a
  // spare place: the copy holds the drawing as it was then.
  std::optional<std::uint64_t> sessionEndCopiedAt;
  // A copy of an unsaved drawing this program wrote at the desktop session's end or at a signal
  // (beside the drawing, or in a spare place when there was no room there):
  // where, which file it is (noted again after each write) and a hash of the bytes written. Only
  // that file, still holding those bytes, is ever replaced.
  struct SessionEndCopy {
    std::string path;
    FileIdentity identity;
    std::size_t hash = 0;
    bool spare = false;  // in a spare place, not beside the drawing: removed once nothing is unsaved
    bool operator==(const SessionEndCopy&) const = default;
  };
  // By the copy's first choice of path (the drawing's folder and name less its extension).
  std::map<std::string, SessionEndCopy> sessionEndCopies;

  bool operator==(const DrawingSettings&) const = default;
};

}  // namespace tav
