#pragma once
// Reading a printed PDF file back: with the PDF tools of poppler-utils, and the page's content
// streams as this program writes them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <string>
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

// The bytes of the stream object `number`: its dictionary and its data, inflated when it says so.
inline QByteArray StreamData(const QByteArray& file, int number, QByteArray* dictionary = nullptr) {
  const QByteArray head = QByteArray::number(number) + " 0 obj\n<<";
  const qsizetype start = file.indexOf(head);
  if (start < 0) return "(no object)";
  const qsizetype open = file.indexOf(">>\nstream\n", start);
  const QByteArray entries = file.mid(start + head.size(), open - start - head.size());
  if (dictionary) *dictionary = entries;
  const QRegularExpressionMatch length = QRegularExpression("/Length (\\d+)").match(QString::fromLatin1(entries));
  const QByteArray data = file.mid(open + 10, length.captured(1).toLongLong());
  if (file.mid(open + 10 + data.size(), 10) != "\nendstream") return "(length wrong)";
  if (!entries.contains("/FlateDecode")) return data;
  // qUncompress takes the inflated length in four bytes first; any length large enough will do.
  return qUncompress(QByteArray("\x00\x10\x00\x00", 4) + data);
}

// The content streams of the one page of a PDF file, inflated, in the order the page lists them.
inline std::vector<QByteArray> PageContentStreams(const QByteArray& file) {
  std::vector<QByteArray> streams;
  const QRegularExpressionMatch contents = QRegularExpression("/Contents \\[([^\\]]*)\\]").match(QString::fromLatin1(file));
  static const QRegularExpression reference("(\\d+) 0 R");
  for (auto m = reference.globalMatch(contents.captured(1)); m.hasNext();)
    streams.push_back(StreamData(file, m.next().captured(1).toInt()));
  return streams;
}

// Each stroked piece of path of a page's content (the streams joined), one line for each move
// that begins one: the width and the dash pattern and phase it is stroked with, then its
// operators as written ("14 [12.5 4.17 ] 0 | 100 200 m 300 400 l"). Texts and fills are passed
// over.
inline std::vector<std::string> StrokedPieces(const QByteArray& content) {
  std::vector<std::string> pieces, path;
  std::string width = "1", dashes = "[] 0";
  QByteArrayList operands;
  const QByteArrayList words = content.simplified().split(' ');
  for (qsizetype k = 0; k < words.size(); ++k) {
    const QByteArray& word = words[k];
    if (word == "BT") {
      while (k < words.size() && words[k] != "ET") ++k;
    } else if (word.startsWith('[')) {
      // An array is one operand.
      QByteArray array = word;
      while (!array.endsWith(']') && k + 1 < words.size()) array += ' ' + words[++k];
      operands.push_back(array);
    } else if (word == "w" && !operands.empty()) {
      width = operands.back().toStdString();
      operands.clear();
    } else if (word == "d" && operands.size() >= 2) {
      dashes = (operands[operands.size() - 2] + ' ' + operands.back()).toStdString();
      operands.clear();
    } else if (word == "m" || word == "l" || word == "c" || word == "h") {
      if (word == "m") path.push_back(width + ' ' + dashes + " |");
      if (path.empty()) ADD_FAILURE() << "a path begins without a move";
      else path.back() += ' ' + operands.join(' ').toStdString() + (operands.empty() ? "" : " ") + word.toStdString();
      operands.clear();
    } else if (word == "S") {
      pieces.insert(pieces.end(), path.begin(), path.end());
      path.clear();
      operands.clear();
    } else if (word.isEmpty() || word.front() == '-' || word.front() == '.' || std::isdigit(static_cast<unsigned char>(word.front()))) {
      operands.push_back(word);
    } else {
      operands.clear();
    }
  }
  if (!path.empty()) ADD_FAILURE() << "a path is never stroked";
  return pieces;
}

}  // namespace tav::test
