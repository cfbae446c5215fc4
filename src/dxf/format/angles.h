#pragma once

namespace tav {

// Angles crossing the DXF boundary: a file holds degrees, the drawing radians. The one place
// both ways convert, for every angle the reader and the writer take across (an arc's start and
// end, an insert's rotation); a text's rotation is degrees on both sides and is not converted.
//
// The axis directions are the drawing's own constants: a whole multiple of 90 degrees reads as
// 0, kHalfPi, kPi or kThreeHalfPi (whole turns dropped, the sign kept), so that axis angles
// compare equal to those the program computes and their points come out exact, and those
// constants (and kTwoPi, a whole turn) are written as exactly 0, 90, 180, 270 and 360. Every
// other angle converts by pi / 180 itself, not by the drawing's 7-digit constants, which would
// move the end of an arc of a million inches by more than an inch.
double DxfDegreesToRadians(double degrees);
double RadiansToDxfDegrees(double radians);

}  // namespace tav
