#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tav {

constexpr int kLibraryRows = 1000;  // layer and library rows 0..999

inline bool validLibraryRow(long long i) { return i >= 0 && i < kLibraryRows; }

// The layers: whether a row holds entities ("No :"/"Yes:"), its state ("On :", "Off:", "Wk :")
// and its name. A row's Selection List line is layUsed + layState + layName.
struct LayerTable {
  std::vector<std::string> layUsed = std::vector<std::string>(kLibraryRows);
  std::vector<std::string> layState = std::vector<std::string>(kLibraryRows);
  std::vector<std::string> layName = std::vector<std::string>(kLibraryRows);
  std::int16_t layCount = 0;
  std::int16_t workLayer = 0;

  // Whether a row is one of the layer list's, 0..layCount-1: one the user can see and choose.
  bool layerListed(long long row) const { return row >= 0 && row < layCount && validLibraryRow(row); }

  std::string layerLine(int row) const {
    return validLibraryRow(row) ? layUsed[row] + layState[row] + layName[row] : std::string();
  }
};

}  // namespace tav
