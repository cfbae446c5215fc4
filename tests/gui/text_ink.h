#pragma once
// Texts read back from what the program showed or printed. A scene is drawn in units of its own
// (the inches of a DXF file, or drawing units) with a guide line at its bottom, along its x axis:
// the guide, found in the picture as its lowest ink, gives where the scene's units fall. Each
// text's ink is then measured along its own baseline: where it starts and ends, and how high its
// flat capitals stand.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tav::test {

// The ink of a picture: light on the black drawing surface, dark on paper. A pixel counts when it
// is at least half way to full ink. Only `area` is looked at, less the rectangles of `blank`.
struct Ink {
  QImage image;
  bool onPaper = false;
  QRect area;
  std::vector<QRect> blank;

  Ink(QImage picture, bool paper) : image(std::move(picture)), onPaper(paper), area(image.rect()) {}

  bool at(int x, int y) const {
    const QRgb c = image.pixel(x, y);
    const int level = std::max({qRed(c), qGreen(c), qBlue(c)});
    return onPaper ? std::min({qRed(c), qGreen(c), qBlue(c)}) < 128 : level >= 128;
  }
  // The centres of the inked pixels, found once.
  const std::vector<QPointF>& pixels() const {
    if (!found_) {
      found_ = true;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          if (!at(x, y)) continue;
          const QPoint p(x, y);
          if (std::any_of(blank.begin(), blank.end(), [&](const QRect& r) { return r.contains(p); })) continue;
          pixels_.emplace_back(x + 0.5, y + 0.5);
        }
    }
    return pixels_;
  }

 private:
  mutable bool found_ = false;
  mutable std::vector<QPointF> pixels_;
};

// The drawing surface in a picture of the whole window: the rows and columns that are mostly
// black, less a pixel at each side.
inline QRect SurfaceArea(const QImage& window) {
  const auto black = [&](int x, int y) { return (window.pixel(x, y) & 0xFFFFFF) == 0; };
  int left = window.width(), right = -1, top = window.height(), bottom = -1;
  for (int y = 0; y < window.height(); ++y) {
    int n = 0;
    for (int x = 0; x < window.width(); ++x) n += black(x, y);
    if (n > window.width() * 2 / 5) top = std::min(top, y), bottom = std::max(bottom, y);
  }
  for (int x = 0; x < window.width(); ++x) {
    int n = 0;
    for (int y = 0; y < window.height(); ++y) n += black(x, y);
    if (n > window.height() * 2 / 5) left = std::min(left, x), right = std::max(right, x);
  }
  return QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
}

// Where a scene falls in a picture: the picture point of the scene point `at`, the pixels per
// unit, and the picture directions of the scene's x axis and of its y axis (up), each a unit
// vector in the picture, whose y axis runs down.
struct SceneFrame {
  QPointF picture, at;
  double pixelsPerUnit = 0;
  QPointF along, up;

  // A picture point in scene units.
  QPointF toScene(QPointF p) const {
    const QPointF d = p - picture;
    return at + QPointF(QPointF::dotProduct(d, along), QPointF::dotProduct(d, up)) / pixelsPerUnit;
  }
};

// The picture directions of a scene turned by `degrees` counter-clockwise.
inline std::pair<QPointF, QPointF> TurnedAxes(double degrees) {
  const double a = degrees * M_PI / 180;
  return {QPointF(std::cos(a), -std::sin(a)), QPointF(-std::sin(a), -std::cos(a))};
}

// The frame of a scene, turned by `degrees` in the picture, whose lowest ink is a guide line from
// (x0, y) to (x1, y): its ink is the run of ink from the lowest up to the first gap of 3 pixels.
// Its length, less its thickness (a printed line's ends stand out by half its width), gives the
// scale; its middle the place. None when there is no ink.
inline std::optional<SceneFrame> FrameFromGuide(const Ink& ink, double degrees, double x0, double x1, double y) {
  const auto [along, up] = TurnedAxes(degrees);
  std::vector<QPointF> pixels = ink.pixels();  // a copy, sorted here
  if (pixels.empty()) return std::nullopt;
  std::sort(pixels.begin(), pixels.end(), [&](QPointF a, QPointF b) {
    return QPointF::dotProduct(a, up) < QPointF::dotProduct(b, up);
  });
  double lowest = QPointF::dotProduct(pixels[0], up), highest = lowest, across = 0;
  double first = QPointF::dotProduct(pixels[0], along), last = first;
  std::size_t n = 0;
  for (; n < pixels.size(); ++n) {
    const double v = QPointF::dotProduct(pixels[n], up), u = QPointF::dotProduct(pixels[n], along);
    if (v > highest + 3) break;
    highest = v, across += v;
    first = std::min(first, u), last = std::max(last, u);
  }
  const double thickness = highest - lowest + 1;
  SceneFrame f;
  f.along = along, f.up = up;
  f.pixelsPerUnit = (last - first + 1 - thickness) / (x1 - x0);
  f.picture = (first + last) / 2 * along + across / double(n) * up;
  f.at = QPointF((x0 + x1) / 2, y);
  return f;
}

// A text's ink along its baseline: where it starts and ends from its reference point along its
// direction, the height of its flat capitals and where its letters stand across the baseline
// from the reference point, all in scene units. The capitals are the most frequent height of the
// columns of ink that stand at least 0.9 of the tallest, so that neither a bar nor a round
// letter's overshoot counts; the letters stand on the most frequent bottom of the columns.
struct TextInk {
  double start = 0, end = 0, capitals = 0, bottom = 0;
  bool found = false;
  double width() const { return end - start; }
  double middle() const { return (start + end) / 2; }
};

// Where a text's ink is looked for: from its reference point (scene units), along the direction
// `degrees` (counter-clockwise in the scene) from `from` to `to`, and across it from `below` to
// `above`.
struct TextPlace {
  QPointF reference;
  double degrees = 0;
  double from = 0, to = 0, below = 0, above = 0;
};

inline TextInk MeasureTextInk(const Ink& ink, const SceneFrame& frame, const TextPlace& place) {
  const double a = place.degrees * M_PI / 180;
  const QPointF along(std::cos(a), std::sin(a)), up(-std::sin(a), std::cos(a));
  const double k = frame.pixelsPerUnit;
  std::map<long, std::pair<double, double>> columns;  // by pixel along: lowest and highest across
  TextInk t;
  t.start = 1e300, t.end = -1e300;
  for (const QPointF& p : ink.pixels()) {
    const QPointF d = frame.toScene(p) - place.reference;
    const double u = QPointF::dotProduct(d, along), v = QPointF::dotProduct(d, up);
    if (u < place.from || u > place.to || v < place.below || v > place.above) continue;
    t.found = true;
    t.start = std::min(t.start, u), t.end = std::max(t.end, u);
    auto [c, made] = columns.try_emplace(long(std::floor(u * k)), v, v);
    if (!made) c->second = {std::min(c->second.first, v), std::max(c->second.second, v)};
  }
  if (!t.found) return t;
  // Each pixel's centre stands half a pixel in from its edges.
  t.start -= 0.5 / k, t.end += 0.5 / k;
  std::map<long, int> heights;  // in pixels
  int tallest = 0;
  for (const auto& [column, span] : columns) {
    const int h = int(std::lround((span.second - span.first) * k)) + 1;
    ++heights[h];
    tallest = std::max(tallest, h);
  }
  int best = 0, most = 0;
  for (const auto& [h, count] : heights)
    if (h >= 0.9 * tallest && count > most) best = int(h), most = count;
  t.capitals = best / k;
  // The lowest pixel centres of the columns, by the pixel they fall in: how many, and their sum.
  std::map<long, std::pair<int, double>> bottoms;
  for (const auto& [column, span] : columns) {
    auto& [count, sum] = bottoms[std::lround(span.first * k)];
    ++count, sum += span.first;
  }
  most = 0;
  for (const auto& [pixel, found] : bottoms)
    if (found.first > most) most = found.first, t.bottom = found.second / found.first - 0.5 / k;
  return t;
}

}  // namespace tav::test
