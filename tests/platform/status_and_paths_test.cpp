/*
 * Checks that each status's text reads back as that status, and that joining a directory and file
 * name puts exactly one slash between them.
 */
#include <gtest/gtest.h>

#include "database/entity_status.h"
#include "platform/file_system.h"

namespace tav {

TEST(StatusText, RoundTripsEveryStatusAndReadsUnknownAsEmpty) {
  for (Status s : {Status::On, Status::Sel, Status::Off, Status::Out})
    EXPECT_EQ(statusFromText(statusText(s)), s);
  EXPECT_EQ(statusText(Status::Empty), "");
  EXPECT_EQ(statusFromText("ON"), Status::Empty);
}

TEST(JoinPath, AddsOneSlash) {
  EXPECT_EQ(joinPath("/a/b", "c.zkd"), "/a/b/c.zkd");
  // A root that already ends in a slash gets no second one.
  EXPECT_EQ(joinPath("/", "c.zkd"), "/c.zkd");
  EXPECT_EQ(joinPath("", "c.zkd"), "c.zkd");
}

}  // namespace tav
