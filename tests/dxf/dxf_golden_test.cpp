/*
 * Checks the DXF writer's bytes for a small drawing against a golden file kept beside this source,
 * and has `ezdxf audit` read both that drawing and one that fills every entity slot. With
 * TAVOLIN_WRITE_GOLDEN set in the environment, the first test rewrites the golden file from the
 * current output and skips the comparison. The audit test skips when python3-ezdxf is missing or
 * the build is sanitized; each audit writes the bytes to a scratch file and reads the report back
 * from another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ezdxf_support.h"
#include "golden_drawing.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using test::EzdxfAvailable;
using test::ReadBytes;

// Found through __FILE__, so the path names the source tree's golden folder whatever directory the
// test runs in.
const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden" / "selection.dxf";

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // Binary mode writes the bytes as given, so the writer's CR LF line ends are not translated.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// What `ezdxf audit` says of a file.
std::string Audit(const fs::path& file) {
  const test::ScratchFile report("dxf_audit.txt");
  // Standard output and standard error both go to the report, so the checks see every message; the
  // command's exit status is not looked at.
  const std::string command = "/usr/bin/python3 -m ezdxf audit '" + file.string() + "' >'" + report.string() + "' 2>&1";
  std::system(command.c_str());
  return ReadBytes(report.path());
}

TEST(DxfGoldenTest, TheSmallDrawingIsWrittenByteForByteAsTheCommittedFile) {
  test::DxfFixture t;
  test::AddGoldenDrawing(t);
  const std::string bytes = DxfFileOfSelection(t.p());
  if (std::getenv("TAVOLIN_WRITE_GOLDEN")) {
    WriteBytes(kGolden, bytes);
    GTEST_SKIP() << "wrote " << kGolden;
  }
  ASSERT_TRUE(fs::exists(kGolden)) << kGolden;
  EXPECT_EQ(bytes, ReadBytes(kGolden));
}

// The audit finds nothing to report: no error and nothing it had to fix.
void ExpectAuditClean(const std::string& bytes, const char* name) {
  const test::ScratchFile file(name);
  WriteBytes(file.path(), bytes);
  const std::string report = Audit(file.path());
  // Both checks are needed: the report must carry ezdxf's "No errors found." line and no "Issue ["
  // line, which marks something the audit fixed.
  EXPECT_NE(report.find("No errors found."), std::string::npos) << report.substr(0, 2000);
  EXPECT_EQ(report.find("Issue ["), std::string::npos) << report.substr(0, 2000);
}

TEST(DxfGoldenTest, EzdxfAuditsTheSmallDrawingAndAFullTableWithoutError) {
  if (!EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
#ifdef TAVOLIN_SANITIZED
  GTEST_SKIP() << "the audit checks the written bytes, which the unsanitized build audits";
#endif
  test::DxfFixture small;
  test::AddGoldenDrawing(small);
  ExpectAuditClean(DxfFileOfSelection(small.p()), "golden.dxf");

  // 60,000 selected entities of every type the writer knows.
  test::DxfFixture full;
  Program& p = full.p();
  // Slot numbers run up to kLastEntitySlot, and the type cycles 1 to 10 with the slot number. The
  // points lie on a grid of 500 columns 12 apart; slot 1001, for example, gets type 2 at x = 12, y
  // = 24.
  while (p.entCount <= kLastEntitySlot) {
    const float x = float(p.entCount % 500) * 12, y = float(p.entCount / 500) * 12;
    const int i = full.add(1 + p.entCount % 10, {x, y, x + 30, y - 20, x + 10, y + 10, x - 6, y + 6, x + 3, y + 3});
    p.entRadius[i] = 9;
    p.entAngle2[i] = 2;
    p.entStyle[i] = std::int16_t(p.entCount % 5);
    p.entTermStyle[i] = float(1 + p.entCount % 3);
    p.entArrowSize[i] = 6;
    // Only ellipses get 0.5 in x3; every other type keeps the x3 that add gave it from the third
    // point (x + 10).
    p.entX3[i] = p.entType[i] == EntityType::Ellipse ? 0.5f : p.entX3[i];
    p.entText[i] = "T" + std::to_string(i);
  }
  ExpectAuditClean(DxfFileOfSelection(p), "full.dxf");
}

}  // namespace
}  // namespace tav
