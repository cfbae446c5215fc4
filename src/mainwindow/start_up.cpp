#include "mainwindow/start_up.h"

#include <algorithm>
#include <string>

#include "database/journal.h"
#include "database/settings.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_measure.h"
#include "platform/canvas.h"
#include "platform/file_system.h"
#include "program/program.h"
#include "settingsui/layers.h"

namespace tav {

namespace {

constexpr int kStartLayers = 16;

// The work drives and folders of the five file types. The program's own folder is not
// writable once installed, so they start in the user's documents folder (home when there is
// none), whose volume is the drive.
void SetWorkFolders(Program& p) {
  const FileSystem& files = p.platform.files;
  const std::string folder = files.documentsFolder();
  const std::string drive = files.volumeOf(folder);
  for (std::string* d : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf})
    *d = drive;
  for (std::string* f : {&p.wkDirDrawing, &p.wkDirAssoc, &p.wkDirHatch, &p.wkDirMl, &p.wkDirDxf}) *f = folder;
}

// Every setting of an empty, unnamed drawing: the start values are the members' own initial
// values, so they are written down once, in drawing_settings.h and engine_state.h.
void SetStartDefaults(Program& p) {
  static_cast<DrawingSettings&>(p) = DrawingSettings{};
  // The registers' start values come from a state built once: each one holds a whole command table.
  static const EngineState start;
  p.funcName = start.funcName;
  p.lastFunc = start.lastFunc;
  p.lastFuncSeen = start.lastFuncSeen;
  p.orthoAngle = start.orthoAngle;
  p.orthoAngleSaved = start.orthoAngleSaved;
  p.orthoCaptionSaved = start.orthoCaptionSaved;
  p.editActive = start.editActive;
  p.curColour = p.frmMain.setts.foreColour;
  p.filtColour = p.frmMain.pic1.backColour;
  p.entCount = 1;
  MarkDrawingSaved(p);
}

// Until a zoom sets another view, the surface shows one drawing unit per pixel from the origin;
// every resize keeps that scale. The first rubber band is drawn in the preview pen, like every
// later one.
void SetStartView(Program& p) {
  Canvas& canvas = p.canvas();
  canvas.setScale(0, 0, float(std::max(canvas.pixelWidth(), 1)), float(std::max(canvas.pixelHeight(), 1)));
  ReadView(p);
  SetPreviewPen(p);
}

}  // namespace

void BuildStartLayers(Program& p) {
  p.workLayer = 1;
  ResetLayerRows(p, kStartLayers);
  ListLayers(p, "Set Working Layer");
}

void FallBackMissingDrives(Program& p) {
  const FileSystem& files = p.platform.files;
  const std::vector<std::string> volumes = files.volumes();
  for (std::string* d : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf})
    if (std::find(volumes.begin(), volumes.end(), *d) == volumes.end()) *d = files.volumeOf(files.homeFolder());
}

namespace frmMain {

// Start-up, in this order: layers, work folders, defaults, the start view, printer metrics,
// the first prompt and last the stored settings. The process's current folder is never changed: every file is
// opened through an explicit folder.
void Form_Load(Program& p) {
  BuildStartLayers(p);
  SetStartDefaults(p);
  SetWorkFolders(p);
  SetStartView(p);
  ReadPrinterMetrics(p);
  ShowFunctionPrompt(p);
  LoadSettings(p);
  FallBackMissingDrives(p);
}

}  // namespace frmMain

}  // namespace tav
