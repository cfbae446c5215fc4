#pragma once
// A drawing built entity by entity and written as a drawing file, for the tests that have the
// built program open or print it: a program of the real text metrics and file system, its other
// devices fake. Every entity is white, so that it shows on the drawing surface.
#include <QString>
#include <string>

#include "files/drawing_writer.h"
#include "program/program.h"
#include "qt/qt_file_system.h"
#include "qt/qt_text_metrics.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"

namespace tav::test {

class DrawingFile {
 public:
  // A text of `size` drawing units whose draw position is (x, y).
  int text(float x, float y, float size, const std::string& utf8, const std::string& font = "Garamond") {
    const int i = add(EntityType::Text);
    p.entX1[i] = x, p.entY1[i] = y, p.entX2[i] = size;
    p.entText[i] = utf8, p.entFont[i] = font;
    return i;
  }
  int line(float x1, float y1, float x2, float y2) {
    const int i = add(EntityType::Line);
    p.entX1[i] = x1, p.entY1[i] = y1, p.entX2[i] = x2, p.entY2[i] = y2;
    return i;
  }
  FileResult write(const QString& path) { return WriteDrawingFile(p, path.toStdString(), DrawingSaveMode::Whole); }

 private:
  int add(EntityType type) {
    const int i = p.entCount++;
    p.entType[i] = type, p.entStatus[i] = Status::On, p.entColour[i] = kWhite;
    return i;
  }

  RecordingCanvas canvas;
  QtTextMetrics metrics;
  MemorySettingsStore settings;
  RecordingPrinter printer;
  QtFileSystem files;
  FakeDesktopServices desktop;
  Program p{Platform{canvas, metrics, settings, printer, files, desktop}};
};

}  // namespace tav::test
