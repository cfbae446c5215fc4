#pragma once
#include "database/drawing_settings.h"
#include "database/entity_table.h"
#include "database/hatch_table.h"
#include "database/layer_table.h"
#include "database/multiline_table.h"
#include "database/recovery_file.h"
#include "database/undo_journal.h"
#include "edits/edits_form.h"
#include "engine/engine_state.h"
#include "files/file_form.h"
#include "libraries/boundary_polygon.h"
#include "mainwindow/main_form.h"
#include "mainwindow/recover_form.h"
#include "print/print_scale_form.h"
#include "program/platform.h"
#include "render/text_kit.h"
#include "settingsui/filter_form.h"

namespace tav {

// The one program-wide state: every table, register and setting, the control state of every
// window, and the platform services. Procedures take it as their one argument and read and
// write it directly, so `p.entCount`, `p.funcName` and `p.curColour` are plain members.
struct Program : EntityTable, UndoJournal, LayerTable, HatchTable, MultiLineTable, DrawingSettings,
                 EngineState, BoundaryPolygon {
  explicit Program(const Platform& platform) : platform(platform) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform platform;
  // The windows; ProgramForms() (program/forms.cpp) names each with its handler table.
  MainForm frmMain;
  HelpForm frmhelp;  // the help window
  FilterForm frmfilter;  // Filter Settings / Change Properties
  EditsForm frmedit;  // the Edits palette
  TextKits kits;  // one rotated-text kit per output target
  FileForm frmfile;  // the open and save dialog

  Canvas& canvas() { return platform.canvas; }
  PrintScaleForm frmprintset;  // the Print Scale dialog
  RecoverForm frmrecover;  // the recovery question at start-up
  RecoveryFile recovery;  // this program's recovery file

  std::int16_t layNameRow = 0;  // the layer row the last "Name Layer" choice picked; never reset
};

}  // namespace tav
