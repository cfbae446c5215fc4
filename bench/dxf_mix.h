#pragma once
// The DXF file the DXF benchmarks read: a generated, seeded AC1009 file of 60 % LINE, 15 % CIRCLE,
// 15 % ARC and 10 % TEXT on six layers in colours 1..7, CR LF. bench_dxf builds it in memory;
// write_dxf_mix writes it to a file for timing whole programs on it (scripts/print-time.sh).
#include <cstdio>
#include <initializer_list>
#include <string>

namespace tav {

// The generated file of `entities` entities: a LAYER table of six layers, then the entities. The
// first entities of a larger file are those of a smaller one.
inline std::string GeneratedDxfMix(int entities) {
  std::string out;
  out.reserve(8 << 20);
  auto line = [&](const std::string& s) { (out += s) += "\r\n"; };
  unsigned seed = 20240601;
  auto next = [&](double range) {
    seed = seed * 1664525u + 1013904223u;
    return double(seed >> 8) / double(1u << 24) * range;
  };
  auto real = [&](double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    line(buffer);
  };
  for (const char* l : {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC",
                        "  0", "SECTION", "  2", "TABLES", "  0", "TABLE",    "  2", "LAYER",  " 70", "     6"})
    line(l);
  for (int k = 0; k < 6; ++k)
    for (const std::string& l :
         std::initializer_list<std::string>{"  0", "LAYER", "  2", "LAYER" + std::to_string(k), " 70", "     0",
                                            " 62", "     7", "  6", "CONTINUOUS"})
      line(l);
  for (const char* l : {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) line(l);
  for (int i = 0; i < entities; ++i) {
    const int kind = i % 20;  // 12 lines, 3 circles, 3 arcs, 2 texts in every 20
    const char* name = kind < 12 ? "LINE" : kind < 15 ? "CIRCLE" : kind < 18 ? "ARC" : "TEXT";
    line("  0");
    line(name);
    line("  8");
    line("LAYER" + std::to_string(i % 6));
    line(" 62");
    line("     " + std::to_string(1 + i % 7));
    const double x = next(1000), y = next(700);
    line(" 10");
    real(x);
    line(" 20");
    real(y);
    line(" 30");
    line("0.0");
    if (kind < 12) {
      line(" 11");
      real(x + next(40) - 20);
      line(" 21");
      real(y + next(40) - 20);
      line(" 31");
      line("0.0");
    } else if (kind < 18) {
      line(" 40");
      real(1 + next(20));
      if (kind >= 15) {
        line(" 50");
        real(next(360));
        line(" 51");
        real(next(360));
      }
    } else {
      line(" 40");
      real(0.5 + next(2));
      line("  1");
      line("Room " + std::to_string(i));
      line(" 50");
      real(double(i % 4) * 30);
    }
  }
  for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) line(l);
  return out;
}

}  // namespace tav
