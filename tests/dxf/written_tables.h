#pragma once
#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav::test {

// One table of a written file: the name after TABLE, its group 70, and its entries, each the
// entry's kind and then its (code, value) pairs.
struct WrittenTable {
  std::string name, count;
  std::vector<std::vector<std::string>> entries;
};

// The TABLES section of a written file, table by table in file order.
inline std::vector<WrittenTable> TablesOf(const std::vector<std::string>& lines) {
  std::vector<WrittenTable> tables;
  bool inTables = false;
  WrittenTable* table = nullptr;
  for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
    const std::string &code = lines[k], &value = lines[k + 1];
    if (code == "  2" && value == "TABLES") inTables = true;
    if (!inTables) continue;
    if (code == "  0" && value == "ENDSEC") break;
    if (code == "  0" && value == "TABLE") {
      tables.push_back({lines[k + 3], lines[k + 5], {}});
      table = &tables.back();
      k += 4;
    } else if (code == "  0" && value == "ENDTAB") {
      table = nullptr;
    } else if (table && code == "  0") {
      table->entries.push_back({value});
    } else if (table && !table->entries.empty()) {
      table->entries.back().insert(table->entries.back().end(), {code, value});
    }
  }
  return tables;
}

// The value of a header variable, or "" when the header lacks it.
inline std::string HeaderValue(const std::vector<std::string>& lines, const std::string& variable) {
  for (std::size_t k = 0; k + 3 < lines.size() && lines[k + 1] != "ENDSEC"; k += 2)
    if (lines[k] == "  9" && lines[k + 1] == variable) return lines[k + 3];
  return "";
}

// The names of a table's entries, in order.
inline std::vector<std::string> NamesOf(const WrittenTable& table) {
  std::vector<std::string> names;
  for (const std::vector<std::string>& entry : table.entries) names.push_back(ValueOf(entry, "  2"));
  return names;
}

}  // namespace tav::test
