// The size rule of every device: the em a face is drawn at follows its capitals, so that they
// stand kCapitalsPerSize of the size high; a face of no usable capitals takes the reference face's
// em; the baseline and the measuring em follow from the same figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dxf/format/text_height.h"
#include "platform/text_size.h"

namespace tav {
namespace {

TEST(TextSizeRule, TheEmFollowsTheFacesCapitalsAndTheReferenceFacesWhereItHasNone) {
  const double reference = kCellPerSize / kReferenceCell;  // DejaVu Serif: a cell of 96 / 72 of the size
  const struct {
    const char* what;
    double capitals, emPerSize;
  } cases[] = {
      {"the reference face", kReferenceCapitals, reference},
      {"lower capitals, a larger em", 0.686, kCapitalsPerSize / 0.686},
      {"higher capitals, a smaller em", 0.8, kCapitalsPerSize / 0.8},
      {"the fewest taken", kFewestCapitals, kCapitalsPerSize / kFewestCapitals},
      {"the most taken", kMostCapitals, kCapitalsPerSize / kMostCapitals},
      {"no Latin capitals", 0, reference},
      {"a symbol for H, too small", 0.1, reference},
      {"a symbol for H, too tall", 1.5, reference},
      {"no number", std::numeric_limits<double>::quiet_NaN(), reference},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(TextEmPerSize(c.capitals), c.emPerSize, 1e-12);
  }
  // In every face with usable capitals they stand kCapitalsPerSize of the size high.
  for (const double capitals : {0.5, 0.662, 0.714, 0.729, 0.9})
    EXPECT_NEAR(capitals * TextEmPerSize(capitals), kCapitalsPerSize, 1e-12) << capitals;
}

TEST(TextSizeRule, DevicesMetricsAndTheDxfExchangeShareTheReferenceFacesFigures) {
  // A device height is the size times 96 / 72: a text of size 48 at one pixel a unit is 64 high.
  EXPECT_NEAR(DeviceTextEm(64, kReferenceCapitals), 48 * kCellPerSize / kReferenceCell, 1e-9);
  EXPECT_NEAR(DeviceTextAscent(64), 48 * kBaselinePerSize, 1e-9);
  EXPECT_NEAR(kBaselinePerSize, 1.063, 0.001);
  EXPECT_NEAR(kCapitalsPerSize, 0.835, 0.001);
  // The metrics measure the reference face at 96 / 72 of the size, any face kMeasuredPerDrawn times
  // the em it is drawn at.
  EXPECT_NEAR(MeasuredTextEm(48, kReferenceCapitals), 48 * kCellPerSize, 1e-9);
  EXPECT_NEAR(MeasuredTextEm(48, 0.686), 48 * TextEmPerSize(0.686) * kMeasuredPerDrawn, 1e-9);
  // A DXF height of 1 inch is a size whose capitals stand 12 drawing units high.
  EXPECT_NEAR(kDxfSizePerFileHeight * kCapitalsPerSize, 12, 1e-5);
  EXPECT_NEAR(kDxfSizePerFileHeight, 14.371065, 1e-5);
  EXPECT_EQ(kTextAscentPerSize, kBaselinePerSize);
}

}  // namespace
}  // namespace tav
