#pragma once
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/surface_driver.h"
#include "mainwindow/main_events.h"
#include "program/program.h"

namespace tav::test {

// A started program on the in-memory file system, with the user's folders in place, driven as
// the window drives it.
struct FilesTest : ::testing::Test {
  SurfaceDriver d;
  Program& p = d.p();
  MemoryFileSystem& fs = d.files;

  FilesTest() {
    fs.extraFolders = {"/home/user", "/home/user/Documents", "/home/user/Documents/plans", "/mnt/usb"};
    frmMain::Form_Load(p);
    d.canvas.reset();
  }

  // Draws a line with the Line function, as the user does: two clicks and a right click.
  void drawLine(float x1, float y1, float x2, float y2) {
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 0;
    p.frmMain.freecurs.caption = "Ortho/Off";
    d.click(x1, y1);
    d.click(x2, y2);
    d.rightClick();
  }

  // Puts an entity of `type` straight into slot entCount.
  int put(int type, Status status = Status::On, int layer = 1) {
    const int slot = p.entCount++;
    p.clearSlot(slot);
    p.entType[slot] = EntityType(type);
    p.entStatus[slot] = status;
    p.entLayer[slot] = std::int16_t(layer);
    p.entX1[slot] = float(slot);
    return slot;
  }
};

// Little-endian bytes of a float, for byte-exact expectations.
inline std::string FloatBytes(float v) {
  std::string out(4, '\0');
  const auto bits = std::bit_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) out[k] = char((bits >> (8 * k)) & 0xFF);
  return out;
}

inline std::string DoubleBytes(double v) {
  std::string out(8, '\0');
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int k = 0; k < 8; ++k) out[k] = char((bits >> (8 * k)) & 0xFF);
  return out;
}

}  // namespace tav::test
