#pragma once
// Reading a printed PDF file back: with the PDF tools of poppler-utils, and the page's content
// streams as this program writes them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tav::test {

// Runs a PDF tool (poppler's or MuPDF's) and gives what it printed; fails the test when the tool is
// missing.
inline QString RunPdfTool(const QString& tool, const QStringList& args) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " not found: scripts/install-deps.sh installs it (poppler-utils, mupdf-tools)";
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
  // An object begins a line: "19 0 obj" is not object 9.
  const QByteArray head = QByteArray::number(number) + " 0 obj\n<<";
  const qsizetype start = file.indexOf("\n" + head) + 1;
  if (start <= 0) return "(no object)";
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


// The text of the object `number` that is no stream: what stands between "obj" and "endobj".
inline QByteArray ObjectText(const QByteArray& file, int number) {
  const QByteArray head = QByteArray::number(number) + " 0 obj\n";
  const qsizetype start = file.indexOf("\n" + head) + 1;
  if (start <= 0) return {};
  const qsizetype end = file.indexOf("\nendobj", start);
  return file.mid(start + head.size(), end - start - head.size());
}

// A glyph a page shows: the font it is shown in (its number among the page's fonts) and its code
// there, where its origin stands (the page's user space: device pixels for this program's pages)
// and the text matrix's units along its base line and up from it, a glyph unit each, at that
// point; what its font says of it: its advance, the characters it stands for, the box of its
// outline (d1), or the box its image covers (d0), in glyph units, the y axis up.
struct PrintedGlyph {
  int font = -1, code = -1;
  QPointF origin, along, up;
  double advance = 0;
  QString text;
  QRectF box;
  bool image = false;
};

// The glyphs of each text block (BT ... ET) of a page of this program's making, in the order
// shown, its content the streams joined.
inline std::vector<std::vector<PrintedGlyph>> PageTexts(const QByteArray& file, const QByteArray& content) {
  struct Glyph {
    double advance = 0;
    QString text;
    QRectF box;
    bool image = false;
  };
  std::map<int, std::map<int, Glyph>> fonts;  // by font number, by code
  static const QRegularExpression fontEntry("/T(\\d+) (\\d+) 0 R");
  const QRegularExpressionMatch resources =
      QRegularExpression("/Font << ([^>]*)>>").match(QString::fromLatin1(file));
  for (auto f = fontEntry.globalMatch(resources.captured(1)); f.hasNext();) {
    const auto entry = f.next();
    std::map<int, Glyph>& glyphs = fonts[entry.captured(1).toInt()];
    const QString dict = QString::fromLatin1(ObjectText(file, entry.captured(2).toInt()));
    const QStringList widths =
        QRegularExpression("/Widths \\[([^\\]]*)\\]").match(dict).captured(1).split(' ', Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < widths.size(); ++k) glyphs[int(k)].advance = widths[k].toDouble();
    const QString procs = QString::fromLatin1(
        ObjectText(file, QRegularExpression("/CharProcs (\\d+) 0 R").match(dict).captured(1).toInt()));
    static const QRegularExpression procEntry("/g(\\d+) (\\d+) 0 R");
    for (auto p = procEntry.globalMatch(procs); p.hasNext();) {
      const auto proc = p.next();
      const QStringList words = QString::fromLatin1(StreamData(file, proc.captured(2).toInt())).split(
          QRegularExpression("\\s+"), Qt::SkipEmptyParts);
      Glyph& glyph = glyphs[proc.captured(1).toInt()];
      if (words.size() >= 7 && words[6] == "d1") {
        glyph.box = QRectF(QPointF(words[2].toDouble(), words[3].toDouble()), QPointF(words[4].toDouble(), words[5].toDouble()));
      } else if (words.size() >= 10 && words[2] == "d0" && words[10] == "cm") {
        glyph.image = true;
        glyph.box = QRectF(words[8].toDouble(), words[9].toDouble(), words[4].toDouble(), words[7].toDouble());
      }
    }
    const QByteArray map = StreamData(file, QRegularExpression("/ToUnicode (\\d+) 0 R").match(dict).captured(1).toInt());
    static const QRegularExpression character("<([0-9A-F]{2})> <([0-9A-F]+)>");
    for (auto c = character.globalMatch(QString::fromLatin1(map)); c.hasNext();) {
      const auto entry = c.next();
      QString text;
      const QString units = entry.captured(2);
      for (qsizetype k = 0; k + 4 <= units.size(); k += 4) text += QChar(char16_t(units.mid(k, 4).toUInt(nullptr, 16)));
      glyphs[entry.captured(1).toInt(nullptr, 16)].text = text;
    }
  }

  std::vector<std::vector<PrintedGlyph>> blocks;
  static const QRegularExpression token("<[0-9A-F]*>|\\[|\\]|/\\w+|-?[0-9.]+|[A-Za-z]+");
  QStringList operands;
  int font = -1;
  double m[6] = {1, 0, 0, 1, 0, 0}, x = 0;  // the text matrix, and the pen along it in text space
  bool inText = false, inArray = false;
  for (auto t = token.globalMatch(QString::fromLatin1(content)); t.hasNext();) {
    const QString word = t.next().captured(0);
    if (word == "BT" || word == "ET") {
      inText = word == "BT";
      if (inText) blocks.emplace_back();
      operands.clear();
    } else if (!inText) {
      continue;
    } else if (word == "[" || word == "]") {
      inArray = word == "[";
    } else if (word.startsWith('<')) {
      for (qsizetype k = 1; k + 2 <= word.size() - 1; k += 2) {
        const int code = word.mid(k, 2).toInt(nullptr, 16);
        const Glyph& glyph = fonts[font][code];
        PrintedGlyph shown;
        shown.font = font, shown.code = code;
        shown.origin = QPointF(m[0] * x + m[4], m[1] * x + m[5]);
        shown.along = QPointF(m[0], m[1]) / 1000, shown.up = QPointF(m[2], m[3]) / 1000;
        shown.advance = glyph.advance, shown.text = glyph.text, shown.box = glyph.box, shown.image = glyph.image;
        blocks.back().push_back(shown);
        x += glyph.advance / 1000;
      }
    } else if (inArray) {
      x -= word.toDouble() / 1000;  // a kern, in thousandths of the text space
    } else if (word == "Tf" && operands.size() >= 2) {
      font = operands[operands.size() - 2].mid(2).toInt();
      operands.clear();
    } else if (word == "Tm" && operands.size() >= 6) {
      for (int k = 0; k < 6; ++k) m[k] = operands[operands.size() - 6 + k].toDouble();
      x = 0;
      operands.clear();
    } else if (word[0].isLetter()) {
      operands.clear();
    } else {
      operands.push_back(word);
    }
  }
  return blocks;
}

}  // namespace tav::test
