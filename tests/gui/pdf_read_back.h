#pragma once
// Reading a printed PDF file back with the PDF tools of poppler-utils.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <vector>

namespace tav::test {

// Runs a PDF tool and gives what it printed; fails the test when the tool is missing.
inline QString RunPdfTool(const QString& tool, const QStringList& args) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " not found: scripts/install-deps.sh installs poppler-utils";
    return {};
  }
  QProcess process;
  process.start(tool, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The stroked paths of a page as pdftocairo's SVG gives them, in points from the page's top-left
// corner, one for each piece a move begins: each flattened into points (64 to a cubic), with
// whether it held a cubic and whether its stroke is dashed.
struct StrokedPath {
  std::vector<QPointF> points;
  bool curved = false, dashed = false;
};

inline std::vector<StrokedPath> StrokedPaths(const QString& svg) {
  std::vector<StrokedPath> out;
  static const QRegularExpression pathTag(R"re(<path style="([^"]*)" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
  for (auto m = pathTag.globalMatch(svg); m.hasNext();) {
    const auto tag = m.next();
    if (!tag.captured(1).contains("stroke-width")) continue;
    QTransform t;
    if (!tag.captured(3).isEmpty()) {
      const QStringList v = tag.captured(3).split(',');
      t = QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                     v[5].toDouble());
    }
    const bool dashed = tag.captured(1).contains("stroke-dasharray");
    const QStringList words = tag.captured(2).split(' ', Qt::SkipEmptyParts);
    QPointF at;
    for (qsizetype k = 0; k < words.size();) {
      const QString op = words[k++];
      const auto next = [&] {
        const QPointF pt(words[k].toDouble(), words[k + 1].toDouble());
        k += 2;
        return pt;
      };
      if (op == "M") out.push_back({{}, false, dashed});
      if (out.empty()) continue;
      StrokedPath& path = out.back();
      if (op == "M" || op == "L") {
        at = next();
        path.points.push_back(t.map(at));
      } else if (op == "C") {
        const QPointF c1 = next(), c2 = next(), end = next();
        for (int s = 1; s <= 64; ++s) {
          const double u = s / 64.0, v = 1 - u;
          path.points.push_back(t.map(v * v * v * at + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * end));
        }
        at = end;
        path.curved = true;
      }
    }
  }
  return out;
}

}  // namespace tav::test
