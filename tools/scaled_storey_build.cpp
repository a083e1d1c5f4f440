/*
 * Clones the objects of one example project inside the program's global model until the storey
 * holds the wanted number of buildings. The host folders are set up first, then the global state
 * is reset, and only then is the project file read, so that nothing of an earlier project mixes
 * with it. The copies are made from the objects just read, and the storey's extent grows last.
 */
#include "tools/scaled_storey_build.h"

#include <stdlib.h>

#include <algorithm>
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

namespace kuvo::scaled {
namespace {

namespace fs = std::filesystem;

bool Quiet(const std::string&, const std::vector<std::string>&, bool) { return false; }

constexpr double kCopyDistance = 15.0;  // m between two copies in x
constexpr double kRowDistance = 12.0;   // m between two rows in y

}  // namespace

const std::string& Scaled_Storey_Host_Dir() {
  // The initialiser runs once per process; later calls answer the same folder and leave the
  // environment alone.
  static const std::string dir = [] {
    char templ[] = "/tmp/kuvo_scaled_storey_XXXXXX";
    std::string d = mkdtemp(templ) != nullptr ? templ : "/tmp";
    fs::create_directories(d + "/exec/7R-KUVO");
    fs::create_directories(d + "/dram");
    fs::create_directories(d + "/temp");
    // An error of the link is dropped: in the fallback folder /tmp it may exist from an earlier
    // run.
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

void Build_Scaled_Storey(int copies, const std::string& component, int per_row) {
  Scaled_Storey_Host_Dir();
  fs::copy_file(std::string(KUVO_BENCH_DATA_DIR) + "/../examples/haus1/HAUS1.INP", component + ".INP",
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
  Set_Project_Component(component);
  Read_Project_File();

  // Gathered before any copy is made, so that the copying loop walks the file's objects alone.
  std::vector<Objekt*> originals;
  int highest = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    originals.push_back(o);
    highest = std::max(highest, o->Nummer);
  }
  // At least 1, since the row length divides below.
  const int row = per_row > 0 ? per_row : std::max(copies, 1);
  for (int c = 1; c < copies; ++c) {
    // With rows of 3, copy 4 stands in column 1 of row 1: dx = 15, dy = 12.
    const double dx = kCopyDistance * (c % row), dy = kRowDistance * (c / row);
    for (const Objekt* o : originals) {
      Objekt* t = New_Objekt();
      Copy_Objekt(o, t);
      // Steps of the highest number keep the copies' numbers apart: with 22 as highest, object 5
      // becomes 27, then 49.
      t->Nummer = o->Nummer + c * highest;
      t->xa += dx;
      t->ya += dy;
      // A column keeps the end point (0, 0) of the file.
      if (o->Eigenschaften.Stuetze == 0) {
        t->xe += dx;
        t->ye += dy;
      }
      Calc_Objekt_Outline(t);
    }
  }
  // Rows round up: 7 copies in rows of 3 give 3 columns and 3 rows, so Lx grows by 30 and Ly by
  // 24.
  const int columns = std::min(copies, row), rows = (copies + row - 1) / row;
  if (columns > 1) Basics().Lx += kCopyDistance * (columns - 1);
  if (rows > 1) Basics().Ly += kRowDistance * (rows - 1);
}

}  // namespace kuvo::scaled
