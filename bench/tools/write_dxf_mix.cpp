// Writes the DXF benchmarks' generated file: write_dxf_mix FILE [ENTITIES, default 60000].
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dxf_mix.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: write_dxf_mix FILE [ENTITIES]\n");
    return 2;
  }
  const int entities = argc == 3 ? std::atoi(argv[2]) : 60000;
  if (entities < 1) {
    std::fprintf(stderr, "write_dxf_mix: ENTITIES must be a positive count\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << tav::GeneratedDxfMix(entities);
  out.close();
  if (!out) {
    std::fprintf(stderr, "write_dxf_mix: %s not written\n", argv[1]);
    return 1;
  }
  return 0;
}
