#include "qt/device_text_size.h"

#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/text_size.h"
#include "qt/device_text.h"

namespace tav {

namespace {

// The capitals are measured at this many pixels to the em, unhinted.
constexpr int kMeasuringPixels = 1000;

double measureCapitals(const QString& family) {
  QFont font(family);
  font.setPixelSize(kMeasuringPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  // The face Qt lays Latin letters out in: the font's own, or the one the machine puts for it.
  const QRawFont face = QRawFont::fromFont(font, QFontDatabase::Latin);
  if (!face.isValid() || face.pixelSize() <= 0 || !face.supportsCharacter(QLatin1Char('H'))) return 0;
  const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("H"));
  if (glyphs.size() != 1 || glyphs.front() == 0) return 0;
  return -face.boundingRect(glyphs.front()).top() / face.pixelSize();
}

}  // namespace

double FaceCapitals(const QString& family) {
  static std::mutex guard;
  static std::unordered_map<QString, double> known;
  {
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto it = known.find(family); it != known.end()) return it->second;
  }
  const double capitals = measureCapitals(family);
  const std::lock_guard<std::mutex> lock(guard);
  return known.emplace(family, capitals).first->second;
}

double DeviceFontEm(const DeviceFont& font) {
  // |INT_MIN| fits a long long.
  const double height = double(std::min<long long>(std::llabs(font.height), kMostFontPixels));
  if (font.height < 0) return height;
  // Texts come face by face: the last face's capitals are kept at hand, without a conversion of
  // its name or a lock for every text.
  thread_local std::string lastFace;
  thread_local double lastCapitals = -1;
  if (lastCapitals < 0 || font.face != lastFace) {
    lastCapitals = FaceCapitals(QString::fromStdString(font.face));
    lastFace = font.face;
  }
  return DeviceTextEm(height, lastCapitals);
}

double DeviceFontAscent(const DeviceFont& font, double faceAscent) {
  return font.height > 0 ? DeviceTextAscent(std::min(font.height, kMostFontPixels)) : faceAscent;
}

}  // namespace tav
