// Storeys for the tests of the drawings' labels: walls and columns by
// their plan coordinates, copied side by side when asked, built into the
// model with a slab load scheme, and the document's three drawings of a
// storey written as the document writes them: "Grafische Darstellung"
// (chapter "Wandscheiben"), "Lasteinflussflächen" (chapter "Deckenplatte,
// Lastschemata") and the plan of the alternative wind load cases (chapter
// "Windlasten").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/qdl/qdl_block.h"
#include "distribution/chapter_otherloads.h"
#include "document/label_placer.h"
#include "document/printprops.h"
#include "loads/lastschema.h"
#include "loads/wind_chapter.h"
#include "model/objekt.h"
#include "model/project.h"
#include "tests/distribution/chapter_golden.h"
#include "tests/document/drawing_check.h"
#include "tests/loads/wind_test_tables.h"

namespace kuvo_test {

struct Storey_Wall {
  int nr;
  double xa, ya, xe, ye;
};
struct Storey_Column {
  int nr;
  double x, y;
};

struct Storey {
  std::string name;
  double Lx = 10, Ly = 10, ox = 0, oy = 0;
  std::vector<Storey_Wall> walls;
  std::vector<Storey_Column> columns;
  double R[4] = {38.0, 38.0, 47.23, 47.23};  // the wind's resultants (kN)
  bool din = false;
};

// The storey copied `copies` times side by side, rows of ceil(√copies),
// 3 m apart; the skin grows to hold them, the elements are numbered on.
inline Storey Copied(const Storey& s, int copies) {
  if (copies <= 1) return s;
  Storey c = s;
  c.walls.clear();
  c.columns.clear();
  const int per_row = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
  const double dx = s.Lx + 3.0, dy = s.Ly + 3.0;
  int nr = 1;
  for (int k = 0; k < copies; ++k) {
    const double ox = (k % per_row) * dx, oy = (k / per_row) * dy;
    for (const Storey_Wall& w : s.walls) c.walls.push_back({nr++, w.xa + ox, w.ya + oy, w.xe + ox, w.ye + oy});
    for (const Storey_Column& p : s.columns) c.columns.push_back({nr++, p.x + ox, p.y + oy});
  }
  c.Lx = per_row * dx - 3.0;
  c.Ly = ((copies + per_row - 1) / per_row) * dy - 3.0;
  c.name = s.name + " ×" + std::to_string(copies);
  return c;
}

// The model holds the storey and one slab load scheme on it.
inline void Build_Storey(const Storey& s) {
  kuvo::Delete_All_Objects();
  kuvo::Delete_All_Lastschemata();
  kuvo::Lastschema_Working() = kuvo::Lastschema_Arbeitskopie{};
  kuvo::Lasteinflussflaechen_Gueltig() = 0;
  kuvo::Basics().Lx = s.Lx;
  kuvo::Basics().Ly = s.Ly;
  kuvo::Basics().ox = s.ox;
  kuvo::Basics().oy = s.oy;
  for (const Storey_Wall& w : s.walls)
    kuvo::Create_Wandscheibe(w.nr, w.xa, w.ya, w.xe, w.ye, kuvo::Default_Eigenschaften());
  for (const Storey_Column& c : s.columns) kuvo::Create_Pendelstuetze(c.nr, c.x, c.y, kuvo::Default_Eigenschaften());
  kuvo::Create_Lastschema("Decke");
  kuvo::Sync_Current_Lastschema();
  kuvo::Set_Deckenplatte_from_Working();
}

// The state of a storey test: print switches, building data and the
// placer's report at their start, the model and the schemes emptied after.
inline void Begin_Storey_Test() {
  kuvo::Reset_PrintProps();
  kuvo::Basics() = kuvo::Basics_Daten{};
  kuvo::doc::Take_Unclear_Labels();
}
inline void End_Storey_Test() {
  kuvo::Delete_All_Lastschemata();
  kuvo::Delete_All_Objects();
  kuvo::Reset_PrintProps();
}

// With KUVO_DRAWINGS_DIR set, the drawings are also written there as a
// document the print tool reads, <name>_DOC.QDL (to look at them:
// build/tamrel -f data/font DIR/<name>, then pdftoppm).
inline void Keep_Drawings(const std::string& name, const std::string& doc) {
  const char* dir = std::getenv("KUVO_DRAWINGS_DIR");
  if (dir == nullptr) return;
  std::string file;
  for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  FILE* f = kuvo::KFile_Open(std::string(dir) + "/" + file + "_DOC.QDL", "w");
  if (f == nullptr) return;
  kuvo::qdl::Write_File_Head(f);
  std::fputs(doc.c_str(), f);
  std::fclose(f);
}

// The drawings of the storey in the model as the document writes them:
// the walls' plan, the influence areas of its scheme, the wind load cases'
// plan with every direction active.
inline std::string Write_Storey_Drawings(const Storey& s) {
  kuvo::Reset_PrintProps();
  for (int k = 42; k <= 44; ++k) kuvo::Set_Print_Switch(k, 1);
  kuvo::Set_Print_Switch(45, 0);
  for (auto& k : kuvo::Kapitel_Kommentare()) k.Drucken = 0;
  std::string doc = Write_Chapter([](FILE* f) { kuvo::Print_Wandscheiben_Grafik(f); });
  doc += Write_Chapter([](FILE* f) { kuvo::Print_PlateShemes(f); });
  kuvo::Wind_Gebaeude g = kuvo::wind_test::Building_10x20(0, 0.0, s.din ? kuvo::kCode_DIN : kuvo::kCode_Eurocode);
  g.Gebaeudelaenge_x = s.Lx;
  g.Gebaeudelaenge_y = s.Ly;
  kuvo::Wind_Daten w = kuvo::wind_test::Inland_Zone2();
  for (int k = 0; k < 4; ++k) {
    w.Windrichtung_aktiv[k] = 1;
    w.Wind_R[k] = s.R[k];
    w.Wind_M[k] = s.R[k] * 0.1 * (k < 2 ? s.Ly : s.Lx);
  }
  doc += Write_Chapter([&](FILE* f) { kuvo::Print_Wind_Ausmitten_Lastfaelle(f, g, w, kuvo::wind_test::All_Tables()); });
  Keep_Drawings(s.name, doc);
  return doc;
}

// The titles of the drawings checked.
inline const std::vector<std::string>& Checked_Titles() {
  static const std::vector<std::string> t = {"Grafische Darstellung", "Lasteinflussflächen",
                                             "alternative Windlastfälle"};
  return t;
}

}  // namespace kuvo_test
