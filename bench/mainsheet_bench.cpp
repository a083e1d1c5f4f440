// Tab switches of the main sheet on the example building copied 1, 50 and
// 200 times side by side (tools/scaled_storey_build.h): the main loop runs as at
// start-up on an event script of 20 switches between tab 1 and the tab
// named (2: the walls with the plan, 5: the checks, which calculates
// before this program calculates only after a change), in the 1280 x 1024
// screen of the example. BM_Main_Sheet_Open runs the same loop without a
// switch; a switch costs (time of 20 switches - time of none) / 20.
//
// BM_Row_Fill fills a rectangle of 1000 x 800 pixels by rows and pixel by
// pixel (the way a pattern or exclusive or still takes).
#include <benchmark/benchmark.h>

#include <string>

#include "tools/scaled_storey_build.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "shell/mainsheet.h"

namespace {

using namespace kuvo;

void Load(int copies) {
  static int loaded = 0;
  if (loaded == copies) return;
  scaled::Build_Scaled_Storey(copies, scaled::Scaled_Storey_Host_Dir() + "/TABS" + std::to_string(copies));
  loaded = copies;
}

// Runs the main loop on the script until the resize at its end (by one
// pixel) makes it build the sheet anew.
void Run_Main_Loop(const std::string& script) {
  _NPIXEL_X = 1280;
  _NPIXEL_Y = 1024;
  host::Reset_Host(1280, 1024);
  JZTSetCloseFct_(&Main_Close_Fct);
  JZTSetSizeFct_(&Main_Size_Fct);
  Set_Current_Tab(1);
  host::Set_Event_Script_Text(script + "resize 1281 1024\n");
  Run_Main_Sheet();
  Clear_Main_Rebuild();
}

void BM_Main_Sheet_Open(benchmark::State& state) {
  Load(static_cast<int>(state.range(0)));
  for (auto _ : state) Run_Main_Loop("");
}
BENCHMARK(BM_Main_Sheet_Open)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Tab_Switches(benchmark::State& state) {
  Load(static_cast<int>(state.range(0)));
  const std::string tab = std::to_string(state.range(1));
  std::string script;
  for (int i = 0; i < 10; ++i) script += "tab " + tab + "\ntab 1\n";
  for (auto _ : state) Run_Main_Loop(script);
  state.counters["switches"] = 20;
}
BENCHMARK(BM_Tab_Switches)
    ->ArgsProduct({{1, 50, 200}, {2, 5}})
    ->ArgNames({"copies", "tab"})
    ->Unit(benchmark::kMillisecond);

void BM_Row_Fill(benchmark::State& state) {
  host::Reset_Host(1280, 1024);
  host::Set_Row_Fill(state.range(0) != 0);
  pxFgc_(Nearest_RGB_Color_(241, 244, 223));
  for (auto _ : state) pxRect_(100, 100, 1099, 899);
  host::Set_Row_Fill(true);
  state.SetItemsProcessed(state.iterations() * 1000 * 800);
}
BENCHMARK(BM_Row_Fill)->Arg(1)->Arg(0)->ArgName("rows")->Unit(benchmark::kMicrosecond);

}  // namespace
