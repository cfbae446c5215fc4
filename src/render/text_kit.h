#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/device_font.h"

namespace tav {

struct Program;
class Canvas;
class Printer;

// The output targets of rotated text. Each has its own kit, so that setting up one never
// disturbs another's origin, scale, font or angle.
enum class KitTarget { Command, Redraw, Associate, Printer };

// Writes rotated text: maps drawing units to device pixels for its target, works out the
// device font (face, height, escapement, underline, width factor) and hands the text to the
// target.
class TextKit {
 public:
  static constexpr std::size_t kFaceBytes = 31;  // longest face name a device font takes

  explicit TextKit(KitTarget target) : target_(target) {}
  KitTarget target() const { return target_; }

  // The angle of the next text in whole degrees, counter-clockwise on the screen.
  void SetTextEscapement(std::int16_t degrees) { devTextAngle = degrees; }

  // Takes the origin and the pixels per drawing unit from the surface's current window.
  void SetupDeviceTransform(const Canvas& surface);
  // The printer's page has no window to read back: the caller hands over the window it set.
  void SetupDeviceTransform(const Printer& printer, float left, float top, float width, float height);

  // Device pixel of a drawing coordinate, rounded half to even; empty when it does not fit
  // a 32-bit integer (only at extreme zoom).
  std::optional<std::int32_t> WorldToDeviceX(float x) const;
  std::optional<std::int32_t> WorldToDeviceY(float y) const;

  // The target's font for the next text: its name and its size in points. A size that is not
  // a positive finite number is refused and the previous size stays.
  void setFont(const std::string& name, float points);
  const std::string& fontName() const { return fontName_; }
  float fontSize() const { return fontSize_; }

  // What the next text is: `entity` is the entity being drawn (-1 for the text being typed),
  // `dimensionText` is set while the text of a dimension or leader is drawn. An entity's text is
  // drawn at the entity's width factor; a text of no entity at `widthFactor` (the text Text
  // Edit draws in place of its entity takes that entity's). Dimension texts have none: 1.
  struct TextSource {
    int entity = -1;
    bool dimensionText = false;
    float widthFactor = 1.0f;
  };

  // Writes one line of text with its upper-left corner at the drawing point (x, y), in the
  // target's pen colour. Surface kits draw on the program's canvas, the printer kit on the
  // printer.
  void DrawRotatedText(Program& p, const std::string& text, float x, float y, TextSource source);

  // A text as the kit hands it to its device: the top-left corner on a device pixel, the font.
  struct Placed {
    std::int32_t x = 0, y = 0;
    std::string text;
    DeviceFont font;
  };
  // Runs `draw`, which writes its one text through this kit, without writing anything: where the
  // text it hands DrawRotatedText would stand, an empty one included. Empty when it hands none,
  // or none that would show (too small, too tall, beyond the device's coordinates).
  std::optional<Placed> PlaceOf(Program& p, void (*draw)(Program&));

  // The device font the next text would get.
  DeviceFont deviceFont(const Program& p, TextSource source) const;

  // Module data, readable for tests and previews.
  float devOrgX = 0, devOrgY = 0, devScaleX = 0, devScaleY = 0;
  std::int16_t devTextAngle = 0;

 private:
  bool underlined(const Program& p, TextSource source) const;
  static float widthFactor(const Program& p, TextSource source);
  int height(const Program& p) const;
  // Fills `font` in place, so that its face keeps its buffer from one text to the next.
  void fillDeviceFont(const Program& p, TextSource source, DeviceFont& font) const;

  KitTarget target_;
  bool placing_ = false;  // PlaceOf runs: texts are placed, not written
  std::optional<Placed> placed_;
  std::string fontName_;
  float fontSize_ = 0;
  DeviceFont font_;  // the font of the last text written
};

// The four kits of the program.
struct TextKits {
  TextKit command{KitTarget::Command};
  TextKit redraw{KitTarget::Redraw};
  TextKit associate{KitTarget::Associate};
  TextKit printer{KitTarget::Printer};
};

// A text angle in degrees as the kit takes it: rounded half to even to whole degrees. Angles
// beyond the 16-bit range are first brought within one turn; a non-finite angle gives 0.
std::int16_t TextAngleDegrees(double degrees);

// A face name cut to at most 31 bytes without splitting a character.
std::string DeviceFaceName(const std::string& name);
// How many leading bytes of `name` that face name keeps.
std::size_t DeviceFaceLength(const std::string& name);

// The height of a device font (platform/text_size.h: the reference face's cell, by which every
// device sizes and places a text in whatever face it draws it) for a text whose size is `points`
// pixels of its device. On a surface of `dpi` pixels per inch: the product in fixed point with
// four decimals, rounded half to even, div 72. On the printer: the size times 96 / 72, rounded
// half to even, as the surface's at 96 pixels to the inch; 0 for a size that is no positive
// number or beyond any device font.
int SurfaceFontHeight(float points, int dpi);
int PrinterFontHeight(float points);

}  // namespace tav
