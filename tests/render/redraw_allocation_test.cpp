// The full redraw allocates nothing per entity: a drawing of many texts, dimensions and curves
// costs the same number of heap allocations as an empty one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "render/redraw.h"
#include "support/test_program.h"

namespace {
std::size_t allocations = 0;
}

// Kept out of line, as the library's are: inlined, malloc() and free() in the replacements look
// mismatched with new and delete to the compiler's checks.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace tav {
namespace {

// A surface that draws nothing and keeps nothing, so that only the redraw's own work counts.
class NullCanvas : public Canvas {
 public:
  void line(float, float, float, float) override { ++calls; }
  void circle(float, float, float) override { ++calls; }
  void arc(float, float, float, float, float) override { ++calls; }
  void pixel(float, float) override { ++calls; }
  void clear() override {}
  void textOut(int, int, const std::string&, const DeviceFont&) override { ++calls; }
  void takeBackdrop() override {}
  void restoreBackdrop() override {}
  int pixelWidth() const override { return 800; }
  int pixelHeight() const override { return 600; }
  int logicalDpiX() const override { return 96; }
  int logicalDpiY() const override { return 96; }
  int calls = 0;
};

TEST(RedrawAllocation, NothingIsAllocatedPerEntity) {
  test::ProgramOn<NullCanvas> t;
  Program& p = t.p();
  // Font names longer than any short-string buffer, so that a copy per text would show.
  const std::string longFace = "A Rather Long Typeface Name Bold Condensed";
  auto add = [&](int type) {
    const int i = p.entCount++;
    p.entType[i] = EntityType(type);
    p.entStatus[i] = i % 5 == 0 ? Status::Sel : Status::On;
    p.entX1[i] = float(10 + i % 700), p.entY1[i] = float(10 + i % 500);
    p.entX2[i] = p.entX1[i] + 40, p.entY2[i] = p.entY1[i] + 5;
    p.entX3[i] = p.entX1[i] + 40, p.entY3[i] = p.entY1[i] - 20;
    p.entX4[i] = p.entX1[i], p.entY4[i] = p.entY1[i] - 20;
    p.entX5[i] = p.entX1[i] + 5, p.entY5[i] = p.entY1[i] - 30;
    p.entRadius[i] = p.entType[i] == EntityType::Arc ? 700.0f : 30.0f;  // arcs large enough to go to chords
    p.entAngle1[i] = 0.3, p.entAngle2[i] = 8, p.entAngle3[i] = 45;
    p.entTermStyle[i] = 1, p.entArrowSize[i] = 8, p.entStyle[i] = 1;
    p.entText[i] = "Some text that is longer than a short string";
    p.entFont[i] = longFace + char('A' + i % 3);
  };
  for (int round = 0; round < 200; ++round)
    for (int type = 1; type <= 10; ++type) add(type);
  RedrawAll(p);  // first pass: the kits take the capacity they keep
  const int callsPerRedraw = t.canvas.calls;
  ASSERT_GT(callsPerRedraw, 2000);
  allocations = 0;
  RedrawAll(p);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(t.canvas.calls, 2 * callsPerRedraw);
}

}  // namespace
}  // namespace tav
