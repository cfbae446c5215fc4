#include "mainwindow/start_up.h"

#include <algorithm>
#include <string>

#include "database/settings.h"
#include "engine/prompts.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_measure.h"
#include "platform/file_system.h"
#include "program/program.h"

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

// Every setting of an empty, unnamed drawing.
void SetStartDefaults(Program& p) {
  p.curColour = p.frmMain.setts.foreColour;
  p.curStyle = 0;

  p.funcName = "Line";
  p.lastFunc = "Line";
  p.lastFuncSeen = "Line";
  p.arrowSize = 48.0f;
  p.textSize = 48.0f;
  p.filletRadius = 72.0f;
  p.dimStyle = 1;
  p.numTolerance = 0.125f;
  p.snapFraction = 0.25f;
  p.numStyle = "us";
  p.decimalComma = 0;
  p.angleFormat = 0;
  p.textFont = "Garamond";
  p.textAngle = 0.0;
  p.textJust = 0;
  p.orthoAngle = 0.0;
  p.orthoAngleSaved = 0.0;
  p.orthoCaptionSaved = "Ortho/On";
  p.polySides = 3;
  p.drawingName = "untitled.zkd";
  p.dxfName = "untitled.dxf";
  p.assocCurrent = "??????";
  p.assocRotation = 0.0;
  p.htCurrent = "??????";
  p.htCount = 0;
  p.hatchScale = 1.0f;
  p.hatchRotation = 0.0;
  p.mlCurrent = "??????";
  p.mlCount = 0;

  p.entCount = 1;
  p.savedEntCount = 1;

  p.filtLayer = -1;
  p.filtType = -1;
  p.filtColour = p.frmMain.pic1.backColour;
  p.filtStyle = -1;
  p.editActive = 0;

  p.prnFactor = 1.0f;
}

}  // namespace

void BuildStartLayers(Program& p) {
  MainForm& f = p.frmMain;
  f.List1.items.clear();
  f.List1.listIndex = -1;
  p.workLayer = 1;
  for (int r = 0; r < kStartLayers; ++r) {
    p.layState[r] = r == p.workLayer ? "Wk :" : "On :";
    p.layName[r] = std::to_string(r);
    p.layUsed[r] = "No :";
    f.List1.items.push_back(p.layerLine(r));
  }
  f.Combo3.text = f.List1.items[p.workLayer];
  f.Label3.caption = "Set Working Layer";
  p.layCount = kStartLayers;
}

void FallBackMissingDrives(Program& p) {
  const FileSystem& files = p.platform.files;
  const std::vector<std::string> volumes = files.volumes();
  for (std::string* d : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf})
    if (std::find(volumes.begin(), volumes.end(), *d) == volumes.end()) *d = files.volumeOf(files.homeFolder());
}

namespace frmMain {

// Start-up, in this order: layers, work folders, defaults, printer metrics, the first prompt
// and last the stored settings. The process's current folder is never changed: every file is
// opened through an explicit folder.
void Form_Load(Program& p) {
  BuildStartLayers(p);
  SetWorkFolders(p);
  SetStartDefaults(p);
  ReadPrinterMetrics(p);
  ShowFunctionPrompt(p);
  LoadSettings(p);
  FallBackMissingDrives(p);
}

}  // namespace frmMain

}  // namespace tav
