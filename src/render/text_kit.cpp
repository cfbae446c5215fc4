/*
 * Maps drawing coordinates to device pixels and writes rotated text for one target per kit.
 * SetupDeviceTransform must run before any WorldToDevice call, since toDevice reads the origin and
 * pixels per drawing unit it stores. DrawRotatedText fills the kit's own font_ from the name and
 * size given to setFont, the angle given to SetTextEscapement and the target's underline and
 * width-factor rules. It then writes to the canvas or the printer or, while PlaceOf runs, only
 * records where the text would stand. The free helpers round angles, font heights and face names
 * as the kit hands them to a device.
 */
#include "render/text_kit.h"

#include <cmath>
#include <limits>
#include <utility>

#include "database/number_text.h"
#include "database/text_width_factor.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/text_size.h"
#include "program/program.h"

namespace tav {

namespace {

// Tallest text handed to a device, in pixels: beyond it only a sliver of one glyph could show.
constexpr int kTallestText = 1 << 20;

// Works in long double so that a far coordinate times a large scale is range-checked before
// narrowing. For example v = 10.625, origin 10, scale 4 gives 2.5, which rounds to 2; NaN,
// infinity or a result outside int32 gives empty.
std::optional<std::int32_t> toDevice(float v, float origin, float scale) {
  const long double product = ((long double)v - origin) * scale;
  if (!std::isfinite(product)) return std::nullopt;
  // rint, not nearbyint: the same result, without saving and restoring the floating-point
  // state on every call. The default mode rounds half to even.
  const long double rounded = std::rint(product);
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return std::int32_t(rounded);
}

// Every target but the printer writes on the canvas.
bool isSurface(KitTarget t) { return t != KitTarget::Printer; }

}  // namespace

std::int16_t TextAngleDegrees(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  // fmod keeps the sign: 40000.4 becomes 40.4 and then 40, while -40000.4 becomes -40. Smaller
  // magnitudes are rounded as they are, so 45.5 gives 46.
  if (std::fabs(degrees) >= 32767.0) degrees = std::fmod(degrees, 360.0);
  return std::int16_t(roundHalfEven(degrees));
}

std::size_t DeviceFaceLength(const std::string& name) {
  if (name.size() <= TextKit::kFaceBytes) return name.size();
  std::size_t cut = TextKit::kFaceBytes;
  // Back off over continuation bytes so that no character is split.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::string DeviceFaceName(const std::string& name) { return name.substr(0, DeviceFaceLength(name)); }

int SurfaceFontHeight(float points, int dpi) {
  if (!std::isfinite(points) || points <= 0.0f || dpi <= 0) return 0;
  // The size is held with four decimals; the product stays exact in 1/10000 units.
  const double tenThousandths = roundHalfEven(double(points) * 10000.0);
  // Refuses a product that could overflow the long long below and answers with the largest int
  // instead.
  if (tenThousandths * dpi > 9.0e15) return std::numeric_limits<int>::max();
  const long long product = (long long)tenThousandths * dpi;
  long long whole = product / 10000;
  const long long rest = product % 10000;
  // Rounds half to even in whole pixels. For 12 points at 96 dpi: 120000 * 96 = 11520000, whole
  // 1152, remainder 0, height 1152 / 72 = 16.
  if (rest > 5000 || (rest == 5000 && whole % 2 != 0)) ++whole;
  const long long height = whole / 72;
  return height > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(height);
}

int PrinterFontHeight(float points) {
  const double cell = double(points) * kCellPerSize;
  // Non-finite, zero, negative or oversized cells all give 0, which DrawRotatedText treats as
  // nothing legible.
  if (!std::isfinite(cell) || cell <= 0 || cell > double(std::numeric_limits<int>::max() / 2)) return 0;
  return int(roundHalfEven(cell));
}

void TextKit::SetupDeviceTransform(const Canvas& surface) {
  devOrgX = surface.scaleLeft();
  devOrgY = surface.scaleTop();
  const float right = devOrgX + surface.scaleWidth();
  const float bottom = devOrgY + surface.scaleHeight();
  // A window of zero width or height gives an infinite or NaN scale. toDevice then refuses every
  // coordinate, so no text is written.
  devScaleX = float(surface.pixelWidth()) / (right - devOrgX);
  devScaleY = float(surface.pixelHeight()) / (bottom - devOrgY);
}

void TextKit::SetupDeviceTransform(const Printer& printer, float left, float top, float width, float height) {
  devOrgX = left;
  devOrgY = top;
  const float right = devOrgX + width;
  const float bottom = devOrgY + height;
  const double dpi = printer.logicalDpiY();
  // Twips over 1440 give inches, times dots per inch give pixels. The vertical DPI serves both
  // axes.
  devScaleX = float(printer.pageWidthTwips() * dpi / 1440.0) / (right - devOrgX);
  devScaleY = float(printer.pageHeightTwips() * dpi / 1440.0) / (bottom - devOrgY);
}

std::optional<std::int32_t> TextKit::WorldToDeviceX(float x) const { return toDevice(x, devOrgX, devScaleX); }
std::optional<std::int32_t> TextKit::WorldToDeviceY(float y) const { return toDevice(y, devOrgY, devScaleY); }

// The name is always taken; only the size is checked.
void TextKit::setFont(const std::string& name, float points) {
  fontName_ = name;
  if (std::isfinite(points) && points > 0.0f) fontSize_ = points;
}

// The entity's underline flag is its entX3 field equal to 1. The command and associate kits follow
// a main-form menu check instead. The printer underlines only plain Text entities, whatever
// dimensionText says.
bool TextKit::underlined(const Program& p, TextSource source) const {
  const bool entityFlag = validEntitySlot(source.entity) && p.entX3[source.entity] == 1.0f;
  switch (target_) {
    case KitTarget::Command:
    case KitTarget::Associate:
      return p.frmMain.menuChecked("tk12") && !source.dimensionText;
    case KitTarget::Redraw:
      return entityFlag && !source.dimensionText;
    case KitTarget::Printer:
      return entityFlag && p.entType[source.entity] == EntityType::Text;
  }
  return false;
}

float TextKit::widthFactor(const Program& p, TextSource source) {
  if (source.dimensionText) return 1.0f;
  return validEntitySlot(source.entity) ? TextWidthFactor(p, source.entity) : TextWidthFactorOf(source.widthFactor);
}

int TextKit::height(const Program& p) const {
  if (target_ == KitTarget::Printer) return PrinterFontHeight(fontSize_);
  return SurfaceFontHeight(fontSize_, p.platform.canvas.logicalDpiY());
}

void TextKit::fillDeviceFont(const Program& p, TextSource source, DeviceFont& font) const {
  font.face.assign(fontName_, 0, DeviceFaceLength(fontName_));
  font.height = height(p);
  // The whole-degree angle times ten: 45 degrees gives 450.
  font.escapement = devTextAngle * 10;
  font.underline = underlined(p, source);
  font.widthFactor = widthFactor(p, source);
}

DeviceFont TextKit::deviceFont(const Program& p, TextSource source) const {
  DeviceFont font;
  fillDeviceFont(p, source, font);
  return font;
}

// placed_ is reset first and emptied on return, so each call reports only the text written during
// it. If draw writes several texts, the last one is kept.
std::optional<TextKit::Placed> TextKit::PlaceOf(Program& p, void (*draw)(Program&)) {
  placing_ = true;
  placed_.reset();
  draw(p);
  placing_ = false;
  return std::exchange(placed_, std::nullopt);
}

void TextKit::DrawRotatedText(Program& p, const std::string& text, float x, float y, TextSource source) {
  // While PlaceOf runs, a text is placed as it would be written, an empty one too.
  if (!placing_) {
    // A function that edits the selected texts draws them itself, from the edited text.
    if (target_ == KitTarget::Redraw && validEntitySlot(source.entity) && p.entStatus[source.entity] == Status::Sel &&
        p.commands.row(p.funcName).drawsSelectedTexts)
      return;
    if (text.empty()) return;
  }
  // The font is filled before the size and coordinate checks so that PlaceOf can report it. A
  // refused size of 0 stops here at the next line.
  fillDeviceFont(p, source, font_);
  const DeviceFont& font = font_;
  const int size = std::abs(font.height);
  if (size < 1 || size > kTallestText) return;  // nothing legible, or beyond any device font
  const auto dx = WorldToDeviceX(x);
  const auto dy = WorldToDeviceY(y);
  if (!dx || !dy) return;
  if (placing_)
    placed_ = Placed{*dx, *dy, text, font};
  else if (isSurface(target_))
    p.canvas().textOut(*dx, *dy, text, font);
  else
    p.platform.printer.textOut(*dx, *dy, text, font);
}

}  // namespace tav
