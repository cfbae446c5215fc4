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

  // The layer row chosen in "Name Layer" mode for the next name: -1 while none is, since
  // Layers > Name, the Enter that named a row, or the name box losing the focus.
  std::int16_t layNameRow = -1;

  // The key that typed the character a key-press handler is now given, by what that key types
  // on the US layout: 'a' to 'z' (small), '.' or ','. The window tells it around each key press
  // it forwards; 0 for a character no key of its own typed (a paste, an input method's commit)
  // or a key the window cannot tell. Command keys and the decimal point go by it on layouts that
  // type other characters there (IsCommandKey, ValueCharacter).
  char32_t keyLatin = 0;
};

}  // namespace tav
