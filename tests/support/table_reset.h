#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "no_coverage.h"

namespace tav::test {

// Brings a table back to one just built, keeping its memory. Its string columns named here are
// set aside and mended row by row where they differ: most rows are equal, often empty, and
// comparing a string costs less than copying it. Everything else is copied whole, so a member
// the table gains later is brought back too.
template <class Table>
class TableReset {
 public:
  using Strings = std::vector<std::string> Table::*;

  explicit TableReset(std::initializer_list<Strings> strings = {}) : strings_(strings), aside_(strings.size()) {
    for (Strings s : strings_) (bare_.*s).clear();
  }

  TAV_NO_COVERAGE void operator()(Table& t) {
    for (std::size_t k = 0; k < strings_.size(); ++k) {
      mend(t.*strings_[k], built_.*strings_[k]);
      (t.*strings_[k]).swap(aside_[k]);
    }
    t = bare_;
    for (std::size_t k = 0; k < strings_.size(); ++k) (t.*strings_[k]).swap(aside_[k]);
  }

 private:
  TAV_NO_COVERAGE static void mend(std::vector<std::string>& column, const std::vector<std::string>& built) {
    if (column.size() != built.size()) {
      column = built;
      return;
    }
    for (std::size_t row = 0; row < column.size(); ++row)
      if (column[row] != built[row]) column[row] = built[row];
  }

  const Table built_{};
  Table bare_{};  // as built, but with the named string columns empty
  std::vector<Strings> strings_;
  std::vector<std::vector<std::string>> aside_;
};

}  // namespace tav::test
