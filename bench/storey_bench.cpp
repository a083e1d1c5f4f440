// The example building (examples/haus1: walls and columns of every
// material, 22 elements) copied 1, 10 and 50 times side by side into one
// storey, read from its project file as the program reads it (columns keep
// the end point (0, 0) of the file). Measured: the calculation with every
// material check, the document, the sequence of tab 5 and "Ende" (two
// calculations and the document), and reading and saving the storey's
// project file. The figures should grow about linearly with the number of
// copies.
//
// With KUVO_BENCH_STOREY_INP set to a folder, the storeys are also saved
// there as STOREY<n>.INP, for a run of the program on them, together with
// the documents written from them (STOREY<n>_DOC.QDL), for comparing the
// results before and after a change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "common/usermsg.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "document/document.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/startup.h"

namespace {

using namespace kuvo;

namespace fs = std::filesystem;

bool Quiet(const std::string&, const std::vector<std::string>&, bool) { return false; }

// The host folders of a headless run, below a temporary folder.
const std::string& Host_Dir() {
  static const std::string dir = [] {
    char templ[] = "/tmp/kuvo_storey_bench_XXXXXX";
    std::string d = mkdtemp(templ) != nullptr ? templ : "/tmp";
    fs::create_directories(d + "/exec/7R-KUVO");
    fs::create_directories(d + "/dram");
    fs::create_directories(d + "/temp");
    std::error_code ec;
    fs::create_directory_symlink(KUVO_BENCH_DATA_DIR, d + "/exec/7R-KUVO/DATA", ec);
    setenv("JZT_EXEC", (d + "/exec").c_str(), 1);
    setenv("JZT_DRAM", (d + "/dram").c_str(), 1);
    setenv("JZT_TEMP", (d + "/temp").c_str(), 1);
    setenv("JZT_DATA", KUVO_BENCH_DATA_DIR, 1);
    return d;
  }();
  return dir;
}

// Reads the example and adds copies - 1 further copies of its elements,
// ten in a row 15 m apart, rows 12 m apart; the outer skin takes them all.
void Build_Storey(int copies) {
  const std::string dir = Host_Dir();
  const std::string name = "STOREY" + std::to_string(copies);
  fs::copy_file(std::string(KUVO_BENCH_DATA_DIR) + "/../examples/haus1/HAUS1.INP", dir + "/" + name + ".INP",
                fs::copy_options::overwrite_existing);
  Set_User_Message_Hook(&Quiet);
  Reset_Application_Definitions();
  Reset_NAD_State();
  Release_All_Extremes();
  Reset_Loadstructure();
  Delete_All_Objects();
  Reset_Project_Data();
  Reset_PrintProps();
  Reset_Calc_Error();
  Init_Default_Eigenschaften();
  Sort_Mode() = 0;
  Sort_Direction() = 1;
  Register_Modules();
  Set_Project_Component(dir + "/" + name);
  Read_Project_File();

  std::vector<Objekt*> originals;
  int highest = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    originals.push_back(o);
    highest = std::max(highest, o->Nummer);
  }
  for (int c = 1; c < copies; ++c) {
    const double dx = 15.0 * (c % 10), dy = 12.0 * (c / 10);
    for (const Objekt* o : originals) {
      Objekt* t = New_Objekt();
      Copy_Objekt(o, t);
      t->Nummer = o->Nummer + c * highest;
      t->xa += dx;
      t->ya += dy;
      if (o->Eigenschaften.Stuetze == 0) {
        t->xe += dx;
        t->ye += dy;
      }
      Calc_Objekt_Outline(t);
    }
  }
  Basics_Daten& b = Basics();
  const int columns = copies < 10 ? copies : 10, rows = (copies + 9) / 10;
  b.Lx += 15.0 * (columns - 1);
  b.Ly += 12.0 * (rows - 1);

  if (const char* out = std::getenv("KUVO_BENCH_STOREY_INP")) {
    Save_Project(false);
    fs::copy_file(dir + "/" + name + ".INP", std::string(out) + "/" + name + ".INP",
                  fs::copy_options::overwrite_existing);
  }
}

void Report(benchmark::State& state) {
  state.counters["elements"] = Get_Objekt_Count();
  state.SetComplexityN(Get_Objekt_Count());
}

void BM_Storey_Calculation(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  for (auto _ : state) {
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0) state.SkipWithError("calculation failed");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Calculation)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Storey_Document(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  const std::string doc = Host_Dir() + "/STOREY_DOC.QDL";
  for (auto _ : state) {
    if (Write_Document_To(doc) == 0) state.SkipWithError("document not written");
  }
  if (const char* out = std::getenv("KUVO_BENCH_STOREY_INP")) {
    fs::copy_file(doc, std::string(out) + "/STOREY" + std::to_string(state.range(0)) + "_DOC.QDL",
                  fs::copy_options::overwrite_existing);
  }
  Report(state);
}
BENCHMARK(BM_Storey_Document)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

// Tab 5 calculates, "Ende" calculates again and writes the document.
void BM_Storey_Tab5_Ende(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  const std::string doc = Host_Dir() + "/STOREY_DOC.QDL";
  for (auto _ : state) {
    Start_Calculation();
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0 || Write_Document_To(doc) == 0) state.SkipWithError("failed");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Tab5_Ende)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

// The storey's project file read as at the program's start, and saved as
// at "Ende" (every element's material record written back).
void BM_Storey_Read_Project(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Save_Project(false);
  for (auto _ : state) {
    Read_Project_File();
    if (Get_Project_Read_State() != Project_Read_State::Complete) state.SkipWithError("not read whole");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Read_Project)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Storey_Save_Project(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!Save_Project(false)) state.SkipWithError("not saved");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Save_Project)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
