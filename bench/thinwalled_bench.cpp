// Thin-walled section analysis: the whole calculation with the stress
// coefficients of an I with fillets and of a two-cell box, and the cost of a
// repeated profile request (one record comparison).
#include <benchmark/benchmark.h>

#include <memory>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_modell.h"
#include "thinwalled/dwqb_stress.h"

namespace {

using namespace kuvo;

// IPE 200-like: h = 200, b = 100, t_w = 5.6, t_f = 8.5, r = 12 (mm).
void Build_I_With_Fillets(DWQB_Modell& model) {
  Init_DWQB_Querschnitt(model);
  // The nodes lie on the flanges' centre lines, half a flange thickness inside the outer faces:
  // (200 - 8.5) / 2 = 95.75, so zf + 4.25 gives the outer face at 100.
  const double zf = (200.0 - 8.5) / 2.0;
  Add_DWQB_Node(model, 1, -50, zf);
  Add_DWQB_Node(model, 2, 0, zf);
  Add_DWQB_Node(model, 3, 50, zf);
  Add_DWQB_Node(model, 4, 0, -zf);
  Add_DWQB_Node(model, 5, -50, -zf);
  Add_DWQB_Node(model, 6, 50, -zf);
  DWQB_Line_Data flange{};
  flange.t_start = flange.t_end = 8.5;
  // Radii are set at the line's end alone, so every flange half must run from its free tip to the
  // web node (2 or 4); with its nodes swapped the fillets would sit at the tip.
  flange.r_end_left = flange.r_end_right = 12.0;
  DWQB_Line_Data web{};
  web.t_start = web.t_end = 5.6;
  // The web meets a flange at both ends and so carries the radii at start and end.
  web.r_start_left = web.r_start_right = web.r_end_left = web.r_end_right = 12.0;
  Add_DWQB_Line(model, 1, 0, 1, 2, &flange);
  Add_DWQB_Line(model, 2, 0, 3, 2, &flange);
  Add_DWQB_Line(model, 3, 0, 2, 4, &web);
  Add_DWQB_Line(model, 4, 0, 5, 4, &flange);
  Add_DWQB_Line(model, 5, 0, 6, 4, &flange);
}

void Build_Two_Cell_Box(DWQB_Modell& model) {
  Init_DWQB_Querschnitt(model);
  const double n[6][2] = {{0, 0}, {200, 0}, {400, 0}, {400, 200}, {200, 200}, {0, 200}};
  for (int i = 0; i < 6; ++i) Add_DWQB_Node(model, i + 1, n[i][0], n[i][1]);
  // Pairs of node numbers, counted from 1 as the nodes are added above: six walls run round the
  // 400 × 200 outline, and the seventh, 2 to 5 at x = 200, divides it into two cells.
  const int l[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
  for (int i = 0; i < 7; ++i) Add_DWQB_Line_Const(model, i + 1, l[i][0], l[i][1], 10.0);
}

template <void (*Build)(DWQB_Modell&)>
void BM_Analysis(benchmark::State& state) {
  const auto owned = std::make_unique<DWQB_Modell>();
  DWQB_Modell& model = *owned;
  for (auto _ : state) {
    // The section is built anew in each pass, so the time includes building it.
    Build(model);
    // Each pass starts with a fresh run, which the section calculation and then the stress
    // coefficients share.
    DWQB_Lauf run;
    benchmark::DoNotOptimize(Calc_DWQB_Querschnitt(model, run));
    benchmark::DoNotOptimize(Calc_DWQB_Line_Stress_Coefficients(model, run));
    benchmark::DoNotOptimize(Init_DWQB_Part_Stress_Points(model));
  }
}
BENCHMARK_TEMPLATE(BM_Analysis, Build_I_With_Fillets)->Name("dwqb_I_with_fillets");
BENCHMARK_TEMPLATE(BM_Analysis, Build_Two_Cell_Box)->Name("dwqb_two_cell_box");

void BM_Cached_Request(benchmark::State& state) {
  RESULTS_DWQB_PARAM kept, request;
  Init_RESULTS_DWQB_PARAM(&kept);
  Init_RESULTS_DWQB_PARAM(&request);
  // Both records get the same type and first value, so the comparison meets a matching request.
  kept.profile_type = request.profile_type = 1;
  kept.values[0] = request.values[0] = 200.0f;
  for (auto _ : state) benchmark::DoNotOptimize(Compare_RESULTS_DWQB_PARAM(&kept, &request));
}
BENCHMARK(BM_Cached_Request)->Name("dwqb_cached_profile_request");

}  // namespace
