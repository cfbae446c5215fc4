// The record of kept work: what it holds comes back whole, and bytes that are no record are
// refused, never half read.
#include <gtest/gtest.h>

#include <string>

#include "files/kept_record.h"

namespace tav {
namespace {

TEST(KeptRecord, WhatItHoldsComesBackWhole) {
  const KeptRecord records[] = {
      {"/home/u/plans/site.v2-unsaved.zkd", "site.v2.zkd", "/home/u/plans", "1010ab_1700000000_12", {2049, 1234567}},
      {"/tmp/a\nb\\n\xE9=.zkd", "untitled.zkd", "", "", {0, 18446744073709551615u}},
  };
  for (const KeptRecord& r : records) {
    const std::string bytes = EncodeKeptRecord(r);
    EXPECT_TRUE(bytes.starts_with("Tavolin kept work\nfile="));
    EXPECT_EQ(DecodeKeptRecord(bytes), r);
  }
}

TEST(KeptRecord, BytesThatAreNoRecordAreRefused) {
  const std::string whole = EncodeKeptRecord({"/a.zkd", "a.zkd", "/", "s", {1, 2}});
  const std::string refused[] = {
      "",
      "Tavolin recovery\n",
      whole.substr(0, whole.size() - 1),                       // cut inside the last line
      whole.substr(0, whole.find("identity=")),                // a field missing
      whole + "name=b.zkd\n",                                  // a field twice
      whole + "colour=red\n",                                  // a field it does not know
      whole + "no equals sign\n",
      "Tavolin kept work\nfile=/a\\qb\nname=\nfolder=\nsession=\nidentity=1 2\n",  // "\\q"
      "Tavolin kept work\nfile=/a\\\nname=\nfolder=\nsession=\nidentity=1 2\n",    // a "\\" last
      whole.substr(0, whole.find("identity=")) + "identity=1\n",
      whole.substr(0, whole.find("identity=")) + "identity=1 2 3\n",
      whole.substr(0, whole.find("identity=")) + "identity=-1 2\n",
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(DecodeKeptRecord(bytes)) << bytes;
}

}  // namespace
}  // namespace tav
