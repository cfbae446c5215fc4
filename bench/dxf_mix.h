#pragma once
// The generated DXF files of the benchmarks, seeded, AC1009, CR LF:
//  - the mix the DXF benchmarks read: 60 % LINE, 15 % CIRCLE, 15 % ARC and 10 % TEXT on six
//    layers in colours 1..7, all solid, a drawing of some 1,000 units;
//  - the plan: a floor plan as drafting offices draw one, an A0 sheet at 1:100 in millimetres
//    (84,100 x 59,400 units) of the same kinds in the same shares, shuffled, texts of words, on
//    six layers of which two are drawn DASHED and CENTER from an LTYPE table, $LTSCALE 100,
//    colours 1..7 entity by entity;
//  - the plan as a release-2000 file of a code page, half of it texts (PlanOfTexts).
// bench_dxf and bench_print build them in memory; write_dxf_mix writes either to a file for
// timing whole programs on it (scripts/print-time.sh).
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tav {

namespace dxf_mix {

// The lines of a generated file and the seeded numbers that fill it.
struct Writer {
  std::string out;
  unsigned seed = 20240601;

  Writer() { out.reserve(8 << 20); }
  void line(const std::string& s) { (out += s) += "\r\n"; }
  void lines(std::initializer_list<const char*> all) {
    for (const char* l : all) line(l);
  }
  // A group code and its value on the two lines that make a pair.
  void pair(const char* code, const std::string& value) {
    line(code);
    line(value);
  }
  void real(const char* code, double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    pair(code, buffer);
  }
  // A number from 0 up to `range`.
  double next(double range) {
    seed = seed * 1664525u + 1013904223u;
    return double(seed >> 8) / double(1u << 24) * range;
  }
  // A whole number from 0 up to `count` - 1.
  int pick(int count) { return int(next(count)) % count; }
};

}  // namespace dxf_mix

// The benchmark mix of `entities` entities: a LAYER table of six layers, then the entities. The
// first entities of a larger file are those of a smaller one.
inline std::string GeneratedDxfMix(int entities) {
  dxf_mix::Writer w;
  w.lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC",
           "  0", "SECTION", "  2", "TABLES", "  0", "TABLE",    "  2", "LAYER",  " 70", "     6"});
  for (int k = 0; k < 6; ++k) {
    w.pair("  0", "LAYER");
    w.pair("  2", "LAYER" + std::to_string(k));
    w.lines({" 70", "     0", " 62", "     7", "  6", "CONTINUOUS"});
  }
  w.lines({"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
  for (int i = 0; i < entities; ++i) {
    const int kind = i % 20;  // 12 lines, 3 circles, 3 arcs, 2 texts in every 20
    w.pair("  0", kind < 12 ? "LINE" : kind < 15 ? "CIRCLE" : kind < 18 ? "ARC" : "TEXT");
    w.pair("  8", "LAYER" + std::to_string(i % 6));
    w.pair(" 62", "     " + std::to_string(1 + i % 7));
    const double x = w.next(1000), y = w.next(700);
    w.real(" 10", x);
    w.real(" 20", y);
    w.pair(" 30", "0.0");
    if (kind < 12) {
      w.real(" 11", x + w.next(40) - 20);
      w.real(" 21", y + w.next(40) - 20);
      w.pair(" 31", "0.0");
    } else if (kind < 18) {
      w.real(" 40", 1 + w.next(20));
      if (kind >= 15) {
        w.real(" 50", w.next(360));
        w.real(" 51", w.next(360));
      }
    } else {
      w.real(" 40", 0.5 + w.next(2));
      w.pair("  1", "Room " + std::to_string(i));
      w.real(" 50", double(i % 4) * 30);
    }
  }
  w.lines({"  0", "ENDSEC", "  0", "EOF"});
  return std::move(w.out);
}

// How the plan's two patterned layers are drawn: DASHED and CENTER, or CONTINUOUS like the other
// four (the same entities, for timing what the patterns cost).
enum class PlanLineTypes { Patterned, Continuous };

// What a plan is written as: its release, the code page its header names (none: none named),
// its six layers' names and twelve words of its texts in that code page's bytes, and the shares of
// its kinds in every 20 entities (lines, circles, arcs, texts).
struct DxfPlanForm {
  const char* version = "AC1009";
  const char* codePage = nullptr;
  std::array<const char*, 6> layers = {"WALLS", "DOORS", "FURNITURE", "HIDDEN", "AXES", "NOTES"};
  std::array<const char*, 12> words = {"Kitchen", "Living room", "Bedroom", "Bath", "Hall", "Store",
                                       "Office",  "Stair",       "Lift",    "WC",   "Plant", "Terrace"};
  std::array<int, 4> shares = {12, 3, 3, 2};
  PlanLineTypes lineTypes = PlanLineTypes::Patterned;
};

// The code pages of the plan of texts below.
enum class PlanCodePage { Ansi1252, Ansi936 };

// The plan as a release-2000 file of the code page, half of its entities texts (6 lines, 2
// circles, 2 arcs and 10 texts in every 20): layers and words in German in Windows-1252, or in
// Chinese in GBK, words of 4 to 6 bytes in the one and 2 to 12 in the other.
inline DxfPlanForm PlanOfTexts(PlanCodePage page) {
  DxfPlanForm form;
  form.version = "AC1015";
  form.shares = {6, 2, 2, 10};
  if (page == PlanCodePage::Ansi1252) {
    form.codePage = "ANSI_1252";
    form.layers = {"W\xE4nde", "T\xFCren", "M\xF6" "bel", "Verdeckt", "Achsen", "Notizen"};
    form.words = {"K\xFC" "che", "Wohnzimmer", "Schlafzimmer", "Bad",   "Flur",        "Abstellraum",
                  "B\xFCro",     "Treppe",     "Aufzug",       "WC",    "Technikraum", "Terrasse"};
  } else {
    form.codePage = "ANSI_936";
    form.layers = {"\xC7\xBD\xCC\xE5", "\xC3\xC5", "\xBC\xD2\xBE\xDF", "\xD0\xE9\xCF\xDF", "\xD6\xE1\xCF\xDF",
                   "\xD7\xA2\xCA\xCD"};
    form.words = {"\xB3\xF8\xB7\xBF", "\xBF\xCD\xCC\xFC", "\xCE\xD4\xCA\xD2",     "\xD4\xA1\xCA\xD2",
                  "\xC3\xC5\xCC\xFC", "\xB4\xA2\xB2\xD8\xCA\xD2", "\xB0\xEC\xB9\xAB\xCA\xD2", "\xC2\xA5\xCC\xDD",
                  "\xB5\xE7\xCC\xDD", "\xB2\xDE\xCB\xF9", "\xBB\xFA\xB7\xBF",     "\xC2\xB6\xCC\xA8"};
  }
  return form;
}

// The plan of `entities` entities in the form given.
inline std::string GeneratedDxfPlan(int entities, const DxfPlanForm& form) {
  constexpr double kWidth = 84100, kHeight = 59400;
  const bool patterned = form.lineTypes == PlanLineTypes::Patterned;
  // The layers' line types; the fourth and fifth are the patterned ones.
  const std::array<const char*, 6> layerLineTypes = {"CONTINUOUS", "CONTINUOUS", "CONTINUOUS",
                                                     patterned ? "DASHED" : "CONTINUOUS",
                                                     patterned ? "CENTER" : "CONTINUOUS", "CONTINUOUS"};
  dxf_mix::Writer w;
  w.lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", form.version});
  if (form.codePage) w.lines({"  9", "$DWGCODEPAGE", "  3", form.codePage});
  w.lines({"  9", "$INSUNITS", " 70", "     4", "  9", "$LTSCALE", " 40", "100.0", "  9", "$EXTMIN", " 10", "0.0",
           " 20", "0.0", "  9", "$EXTMAX", " 10", "84100.0", " 20", "59400.0", "  0", "ENDSEC", "  0", "SECTION",
           "  2", "TABLES"});
  // The line types: a name, a description and the pattern's elements (a dash when positive, a
  // gap when negative) over its total length.
  w.lines({"  0", "TABLE", "  2", "LTYPE", " 70", "     3"});
  const struct {
    const char* name;
    const char* look;
    std::vector<double> elements;
  } types[] = {{"CONTINUOUS", "Solid line", {}},
               {"DASHED", "__ __ __ __ __ __ __", {0.5, -0.25}},
               {"CENTER", "____ _ ____ _ ____ _", {1.25, -0.25, 0.25, -0.25}}};
  for (const auto& t : types) {
    w.pair("  0", "LTYPE");
    w.pair("  2", t.name);
    w.pair(" 70", "     0");
    w.pair("  3", t.look);
    w.pair(" 72", "    65");
    w.pair(" 73", "     " + std::to_string(t.elements.size()));
    double total = 0;
    for (const double e : t.elements) total += e < 0 ? -e : e;
    w.real(" 40", total);
    for (const double e : t.elements) w.real(" 49", e);
  }
  w.lines({"  0", "ENDTAB", "  0", "TABLE", "  2", "LAYER", " 70", "     6"});
  for (std::size_t l = 0; l < form.layers.size(); ++l) {
    w.pair("  0", "LAYER");
    w.pair("  2", form.layers[l]);
    w.lines({" 70", "     0", " 62", "     7"});
    w.pair("  6", layerLineTypes[l]);
  }
  w.lines({"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
  // The kinds in their shares, shuffled: 0 line, 1 circle, 2 arc, 3 text.
  std::vector<int> kinds;
  kinds.reserve(std::size_t(entities > 0 ? entities : 0));
  for (int i = 0; i < entities; ++i) {
    int share = i % 20, kind = 0;
    while (share >= form.shares[std::size_t(kind)]) share -= form.shares[std::size_t(kind++)];
    kinds.push_back(kind);
  }
  for (std::size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[std::size_t(w.pick(int(i)))]);
  for (const int kind : kinds) {
    w.pair("  0", kind == 0 ? "LINE" : kind == 1 ? "CIRCLE" : kind == 2 ? "ARC" : "TEXT");
    w.pair("  8", form.layers[std::size_t(w.pick(6))]);
    w.pair(" 62", "     " + std::to_string(1 + w.pick(7)));
    const double x = w.next(kWidth), y = w.next(kHeight);
    w.real(" 10", x);
    w.real(" 20", y);
    w.pair(" 30", "0.0");
    if (kind == 0) {
      // Walls and edges run along the sheet's axes, one in five at any angle; 0.1 to 6 m long.
      const double length = 100 + w.next(5900);
      double dx = 0, dy = 0;
      switch (w.pick(5)) {
        case 0: dx = length; break;
        case 1: dx = -length; break;
        case 2: dy = length; break;
        case 3: dy = -length; break;
        default: {
          const double a = w.next(6.283185307179586);
          dx = length * std::cos(a), dy = length * std::sin(a);
        }
      }
      // Kept on the sheet.
      if (x + dx < 0 || x + dx > kWidth) dx = -dx;
      if (y + dy < 0 || y + dy > kHeight) dy = -dy;
      w.real(" 11", x + dx);
      w.real(" 21", y + dy);
      w.pair(" 31", "0.0");
    } else if (kind < 3) {
      // Columns, fittings and door swings: radii of 50 mm to 1.5 m.
      w.real(" 40", 50 + w.next(1450));
      if (kind == 2) {
        const double start = 90.0 * w.pick(4) + (w.pick(2) ? 0 : w.next(90));
        w.real(" 50", start);
        w.real(" 51", start + 30 + w.next(150));
      }
    } else {
      w.real(" 40", 200 + w.next(300));
      w.pair("  1", std::string(form.words[std::size_t(w.pick(int(form.words.size())))]) + ' ' +
                        std::to_string(1 + w.pick(40)));
      w.real(" 50", w.pick(4) ? 0.0 : 90.0);
    }
  }
  w.lines({"  0", "ENDSEC", "  0", "EOF"});
  return std::move(w.out);
}

// The plan of `entities` entities, release 12, in English.
inline std::string GeneratedDxfPlan(int entities, PlanLineTypes lineTypes = PlanLineTypes::Patterned) {
  DxfPlanForm form;
  form.lineTypes = lineTypes;
  return GeneratedDxfPlan(entities, form);
}

}  // namespace tav
