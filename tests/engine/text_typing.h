#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/typing_driver.h"

namespace tav::test {

// A typing driver for the functions that build a text from the keys: starts a function at a
// step, gives its row a stand-in for the `text` procedure that shows the working text, and reads
// back the texts the surface was given.
struct TextTyping {
  TypingDriver d;
  Program& p = d.p();

  void start(const std::string& func, int step = 0) {
    p.funcName = p.lastFunc = func;
    p.stepNo = std::int16_t(step);
  }
  // The function's own row, with `text` as its `text` procedure.
  void drawTextWith(const std::string& func, CommandProc text) {
    CommandProcs row = p.commands.row(func);
    row.text = text;
    p.commands.add(row);
  }
  std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const CanvasOp& op : d.canvas.opsOfKind(CanvasOp::Text)) texts.push_back(op.text);
    return texts;
  }
};

}  // namespace tav::test
