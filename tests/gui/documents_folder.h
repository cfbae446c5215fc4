#pragma once
#include <string>
#include <utility>

#include "qt/qt_file_system.h"

namespace tav::test {

// The real file system with the documents folder in a folder of the test's: where a print with
// no printer goes.
struct FilesWithDocuments : QtFileSystem {
  std::string documents;
  explicit FilesWithDocuments(std::string folder) : documents(std::move(folder)) {}
  std::string documentsFolder() const override { return documents; }
};

}  // namespace tav::test
