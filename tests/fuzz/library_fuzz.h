#pragma once
// One fuzz run of a library reader: its input opened through the file dialog after the table
// was filled to a size chosen by the first byte. A refused file changes nothing; a taken one
// stays within its table and its rows, written out again, are the file's bytes.
#include <algorithm>
#include <string>

#include "file_fuzz_support.h"

namespace tav::fuzz {

// `prepare(p, firstByte)` fills the table and returns the first row the file's rows go to;
// `end(p)` is the row after the last one in use.
template <typename Record, typename Layout, typename Prepare, typename End>
int RunLibraryReader(const std::uint8_t* data, std::size_t size, FileMode mode, const char* name,
                     const Layout& layout, Prepare prepare, End end) {
  if (size < 1) return 0;
  Session session;
  test::TestProgram& t = session.t();
  Program& p = t.p();
  const int first = prepare(p, data[0]);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  static ReadSnapshot before;
  before.take(p);
  const bool taken = OpenThroughDialog(p, t.files, mode, name, bytes);
  CheckBounds(p);
  if (!taken) {
    Check(before.same(p), "a refused file changes nothing");
    return 0;
  }
  Check(RowsOf<Record>(p, layout, first, end(p)) == bytes, "the rows read are the file's records");
  return 0;
}

// A reader of a hatch or multiple-line file: its table holds 0 to 1000 rows of another item
// before the read.
template <typename Record, typename Table, typename Layout>
int RunRowsReader(const std::uint8_t* data, std::size_t size, FileMode mode, const char* name, const Layout& layout,
                  std::int32_t Table::*count, StringColumn Table::*names) {
  return RunLibraryReader<Record>(
      data, size, mode, name, layout,
      [&](Program& p, std::uint8_t first) {
        p.*count = std::min(first * 4, kLibraryRows);
        for (int r = 0; r < p.*count; ++r) (p.*names)[r] = "another";
        return p.*count;
      },
      [&](const Program& p) { return p.*count; });
}

}  // namespace tav::fuzz
