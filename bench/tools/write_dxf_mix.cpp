// Writes a generated DXF file of the benchmarks:
//   write_dxf_mix [--plan | --plan-continuous] FILE [ENTITIES, default 60000]
// the benchmark mix by default, the plan with --plan, the plan with every line type CONTINUOUS
// with --plan-continuous.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "dxf_mix.h"

int main(int argc, char** argv) {
  enum { Mix, Plan, PlanContinuous } which = Mix;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--plan") == 0) which = Plan, first = 2;
  else if (argc > 1 && std::strcmp(argv[1], "--plan-continuous") == 0) which = PlanContinuous, first = 2;
  if (argc - first < 1 || argc - first > 2) {
    std::fprintf(stderr, "usage: write_dxf_mix [--plan | --plan-continuous] FILE [ENTITIES]\n");
    return 2;
  }
  const int entities = argc - first == 2 ? std::atoi(argv[first + 1]) : 60000;
  if (entities < 1) {
    std::fprintf(stderr, "write_dxf_mix: ENTITIES must be a positive count\n");
    return 2;
  }
  std::ofstream out(argv[first], std::ios::binary);
  out << (which == Mix    ? tav::GeneratedDxfMix(entities)
          : which == Plan ? tav::GeneratedDxfPlan(entities)
                          : tav::GeneratedDxfPlan(entities, tav::PlanLineTypes::Continuous));
  out.close();
  if (!out) {
    std::fprintf(stderr, "write_dxf_mix: %s not written\n", argv[first]);
    return 1;
  }
  return 0;
}
