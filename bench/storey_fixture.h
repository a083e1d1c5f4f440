// The example building (examples/haus1: walls and columns of every
// material, 22 elements) copied side by side into one storey, read from its
// project file as the program reads it (columns keep the end point (0, 0)
// of the file): ten copies in a row 15 m apart, rows 12 m apart; the outer
// skin takes them all. The host folders lie below a temporary folder.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "common/usermsg.h"
#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/startup.h"

namespace kuvo_bench {

inline bool Quiet(const std::string&, const std::vector<std::string>&, bool) { return false; }

// The host folders of a headless run, below a temporary folder.
inline const std::string& Host_Dir() {
  namespace fs = std::filesystem;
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

// Reads the example and adds copies - 1 further copies of its elements.
inline void Build_Storey(int copies) {
  using namespace kuvo;
  namespace fs = std::filesystem;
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

}  // namespace kuvo_bench
