// Chapters "Gebäudemodell" and "sonstige horizontale Belastungen".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/files/kfile.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/vloadsum.h"
#include "loads/storey_tables.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Chapter_Model_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
  }
  void TearDown() override {
    Set_Activ_NAD_Name(nullptr);
    VLoad_Sum_Design()[4][0] = 0.0;
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
  void Masonry_Walls() {
    Wall(1, 0, 0, 4, 0)->Eigenschaften.Material = MAT_MAUERWERK;
    Wall(2, 0, 5, 0, 9)->Eigenschaften.Material = MAT_MAUERWERK;
  }
  // The chapter of other horizontal loads with the test's splitting values.
  std::string Other_Loads() {
    return Write_Chapter([this](FILE* doc) { Print_OtherHLoads(doc, kennwerte_); });
  }
};

TEST_F(Chapter_Model_Test, MasonryOnlyUnderDin) {
  Masonry_Walls();
  Basics().Norm = 0;
  Basics().Dachform = 0;
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\System0.ocm\n"));
  EXPECT_TRUE(Has(text, " 2 960 36 «Dachform: Flachdach»\n"));
  // Dimensions with the initial building values.
  EXPECT_TRUE(Has(text, " 2   0  650 «  2.75 m»\n"));
  EXPECT_TRUE(Has(text, " 2 385 1480 « 15.00 m»\n"));
  EXPECT_TRUE(Has(text, "«Stahlbetonwände und Mauerwerk:»"));
  EXPECT_FALSE(Has(text, "Holztafeln:"));
  EXPECT_FALSE(Has(text, "Stahlverbände:"));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n19\n Norm                 Bezug\n"
                        " DIN 1055-100         Lastfaktoren, Überlagerungsregeln\n"
                        " DIN 1055-4           Windlastermittlung\n"
                        " DIN 1053-100         Mauerwerksnachweise\n#END_OF_TEXT\n"));
}

// The lead-in "… werden ermittelt aus:" of the sketch is followed by what
// the walls' stiffness takes, whatever walls the storey has: with
// user-defined walls only it stood alone (nothing followed it), and so it
// did with solid timber walls only. Brettsperrholz walls take the bending
// and shear switches (as concrete and masonry walls do); user-defined
// walls their spring stiffness as typed; Brettstapel walls the shear of
// their lamellae.
TEST_F(Chapter_Model_Test, TheStiffnessLeadInIsFollowedByItsSources) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> walls;  // material, solid timber wall type
    std::vector<std::string> following;      // texts after the lead-in
  };
  const Case cases[] = {
      {"user-defined walls", {{MAT_FREI, 0}}, {"benutzerdefinierte Wandscheiben:", "Federsteifigkeit C wie eingegeben"}},
      {"Brettsperrholz walls", {{MAT_VOLLHOLZ, 0}}, {"Brettsperrholzwände:", "Biegeverformung", "Schubverformung"}},
      {"Brettstapel walls", {{MAT_VOLLHOLZ, 1}}, {"Brettstapelwände:", "Schubverformung der Lamellen"}},
      {"user-defined and Brettstapel walls",
       {{MAT_FREI, 0}, {MAT_VOLLHOLZ, 1}},
       {"benutzerdefinierte Wandscheiben:", "Federsteifigkeit C wie eingegeben", "Brettstapelwände:",
        "Schubverformung der Lamellen"}},
      {"masonry and Brettsperrholz walls",
       {{MAT_MAUERWERK, 0}, {MAT_VOLLHOLZ, 0}},
       {"Stahlbetonwände, Mauerwerk und Brettsperrholzwände:", "Biegeverformung", "Schubverformung"}},
      {"masonry walls", {{MAT_MAUERWERK, 0}}, {"Stahlbetonwände und Mauerwerk:", "Biegeverformung", "Schubverformung"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Delete_All_Objects();
    int number = 1;
    for (const auto& [material, type] : c.walls) {
      Objekt* o = Wall(number, 0, 2.0 * number, 4, 2.0 * number);
      o->Eigenschaften.Material = material;
      o->Eigenschaften.Vollholz.Wandtyp = type;
      ++number;
    }
    const std::string text = Write_Chapter(&Print_System);
    const std::size_t lead = text.find("werden ermittelt aus:»\n");
    ASSERT_NE(lead, std::string::npos) << text;
    const std::string after = text.substr(lead, text.find("\n -1\n", lead) - lead);
    std::size_t at = 0;
    for (const std::string& f : c.following) {
      const std::size_t found = after.find("«" + f + "»", at);
      EXPECT_NE(found, std::string::npos) << f << "\n" << after;
      if (found != std::string::npos) at = found;
    }
  }
}

// The values of the sketch keep clear of the filled shapes of its picture
// (the origin's dot and the head of its arrow). The graphic is 2150 units
// wide on the text width of 17.5 cm: a value in 6 pt (0.2117 cm) is 26
// units high; each of its characters is taken 0.6 of that wide (15.6), its
// box reaching 0.8 of the height above its base line and 0.25 below. The
// offset oy "  0.00 m" at (60, 1150) reached x 185 and up to y 1129.2, over
// the arrow's head at x 143.7 ... 156.3, y 1112 ... 1130; at (0, 1150) it
// ends at x 125.
TEST_F(Chapter_Model_Test, SketchValuesKeepClearOfTheArrows) {
  for (int form : {0, 1, 10}) {
    SCOPED_TRACE(form);
    Basics().Dachform = form;
    Basics().ox = 0.0;
    Basics().oy = 0.0;
    const std::string text = Write_Chapter(&Print_System);
    const std::size_t at = text.find("27 50 0 %FONT%\\System");
    ASSERT_NE(at, std::string::npos);
    const std::string name = text.substr(at + 15, text.find('\n', at) - at - 15);
    std::string picture;
    ASSERT_TRUE(Read_Text_File(std::string(KUVO_SOURCE_DIR) + "/data/font/" + name, picture)) << name;
    struct Box {
      double x0, y0, x1, y1;
    };
    std::vector<Box> shapes;
    std::istringstream in(picture);
    for (std::string line; std::getline(in, line);) {
      std::istringstream r(line);
      int type = 0;
      std::vector<double> v;
      r >> type;
      for (double x; r >> x;) v.push_back(x);
      if (type == 72 && v.size() == 3) shapes.push_back({v[0] + 50 - v[2], v[1] - v[2], v[0] + 50 + v[2], v[1] + v[2]});
      if (type == 18 && v.size() >= 3) {
        Box b{1e9, 1e9, -1e9, -1e9};
        for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
          b.x0 = std::min(b.x0, v[k] + 50);
          b.x1 = std::max(b.x1, v[k] + 50);
          b.y0 = std::min(b.y0, v[k + 1]);
          b.y1 = std::max(b.y1, v[k + 1]);
        }
        shapes.push_back(b);
      }
    }
    ASSERT_GE(shapes.size(), 2u);
    const std::size_t from = text.find(" 7 3\n", at), to = text.find(" 7 4\n", from);
    ASSERT_NE(to, std::string::npos);
    std::istringstream values(text.substr(from + 5, to - from - 5));
    int n = 0;
    for (std::string line; std::getline(values, line); ++n) {
      std::istringstream r(line);
      int type = 0;
      double x = 0, y = 0;
      r >> type >> x >> y;
      ASSERT_EQ(type, 2) << line;
      const std::size_t q = line.find("«");
      int chars = 0;
      for (unsigned char c : line.substr(q + 2, line.rfind("»") - q - 2)) chars += (c & 0xC0) != 0x80;
      const Box t{x, y - 0.8 * 26.0, x + 0.6 * 26.0 * chars, y + 0.25 * 26.0};
      for (const Box& s : shapes)
        EXPECT_FALSE(t.x0 < s.x1 && s.x0 < t.x1 && t.y0 < s.y1 && s.y0 < t.y1)
            << line << " over the shape at " << s.x0 << " " << s.y0;
    }
    EXPECT_EQ(n, 7);
  }
}

// The plan in the sketch shows the origin where the model tab puts it. The
// storey spans -ox ... Lx - ox across and -oy ... Ly - oy down (y runs
// downwards on paper, as on the tab): its upper left corner is (-ox, -oy),
// so the origin (0, 0) stands ox right of the outline's left edge and oy
// below its upper edge, inside the outline; its x axis points right, its y
// axis down. The sketch's dimension lines run from the left edge to the
// origin (ox, above the plan) and from the upper edge down to it (oy, left
// of the plan), each beside the value the chapter writes. Every building
// sketch (roof forms 0 to 9 and the one for the others) draws the plan alike.
TEST_F(Chapter_Model_Test, SketchPutsTheOriginInsideThePlanAsTheModelTab) {
  for (const char* name : {"System0.ocm", "System1.ocm", "System2.ocm", "System3.ocm", "System4.ocm", "System5.ocm",
                           "System6.ocm", "System7.ocm", "System8.ocm", "System9.ocm", "SystemX.ocm"}) {
    SCOPED_TRACE(name);
    std::string picture;
    ASSERT_TRUE(Read_Text_File(std::string(KUVO_SOURCE_DIR) + "/data/font/" + name, picture));
    struct Rec {
      int type;
      std::vector<double> v;
    };
    std::vector<Rec> recs;
    std::istringstream in(picture);
    for (std::string line; std::getline(in, line);) {
      std::istringstream r(line);
      Rec rec{0, {}};
      r >> rec.type;
      for (double x; r >> x;) rec.v.push_back(x);
      recs.push_back(rec);
    }
    // The plan's outline: the lowest rectangle of the picture.
    double left = 0, top = -1, right = 0, bottom = 0;
    for (const Rec& r : recs)
      if (r.type == 71 && r.v.size() == 11 && r.v[2] > top) {
        left = std::min(r.v[1], r.v[5]);
        right = std::max(r.v[1], r.v[5]);
        top = std::min(r.v[2], r.v[6]);
        bottom = std::max(r.v[2], r.v[6]);
      }
    ASSERT_GT(top, 900.0);
    const auto disc = std::find_if(recs.begin(), recs.end(), [](const Rec& r) { return r.type == 72; });
    ASSERT_NE(disc, recs.end());
    const double ox = disc->v[0], oy = disc->v[1];
    EXPECT_GT(ox, left);
    EXPECT_LT(ox, right);
    EXPECT_GT(oy, top);
    EXPECT_LT(oy, bottom);
    // Arrow heads (filled triangles): one tip right of the origin on its
    // level, one below it on its plumb line.
    bool x_axis = false, y_axis = false;
    for (const Rec& r : recs) {
      if (r.type != 18 || r.v.size() != 7) continue;
      x_axis = x_axis || (std::fabs(r.v[2] - oy) < 1e-9 && r.v[1] > ox);
      y_axis = y_axis || (std::fabs(r.v[1] - ox) < 1e-9 && r.v[2] > oy);
    }
    EXPECT_TRUE(x_axis);
    EXPECT_TRUE(y_axis);
    // The dimension lines of ox and oy.
    bool dim_ox = false, dim_oy = false;
    for (const Rec& r : recs) {
      if (r.type != 1 || r.v.size() != 4) continue;
      const double x0 = std::min(r.v[0], r.v[2]), x1 = std::max(r.v[0], r.v[2]);
      const double y0 = std::min(r.v[1], r.v[3]), y1 = std::max(r.v[1], r.v[3]);
      dim_ox = dim_ox || (y0 == y1 && y0 < top && x0 == left && x1 == ox);
      dim_oy = dim_oy || (x0 == x1 && x0 < left && y0 == top && y1 == oy);
    }
    EXPECT_TRUE(dim_ox);
    EXPECT_TRUE(dim_oy);
  }
}

TEST_F(Chapter_Model_Test, MonoPitchRoofPictures) {
  Masonry_Walls();
  Basics().Dachform = 10;
  Basics().Dachneigung = 12.5;
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\SystemX.ocm\n"));
  EXPECT_TRUE(Has(text, "27 960 0 %FONT%\\DachX.ocm\n"));
  EXPECT_TRUE(Has(text, "«Dachform: Pultdach»"));
  EXPECT_TRUE(Has(text, "«Dachneigung: 12.5°»"));
}

TEST_F(Chapter_Model_Test, UserDefinedAnnexLines) {
  Masonry_Walls();
  Basics().Norm = 1;
  Set_Activ_NAD_Name("Meine Parameter");
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 3\n \n"));
  EXPECT_TRUE(Has(text, "Anwendungsdokument ╬HMeine Parameter╬r (benutzerdefiniert),\n"
                        " dessen Parameter im Anhang dieses Dokumentes angegeben sind.\n"));
  EXPECT_TRUE(Has(text, " EC6   EN 1996-1-1:2013   Mauerwerksnachweise\n"));
  EXPECT_FALSE(Has(text, " EC2 "));
  Set_Print_Switch(DS_NAD_PARAMETER, 0);
  Set_Activ_NAD_Name("Deutschland");
  const std::string plain = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(plain, "#SHOWTABLE\n 0 0 2\n \n"));
  EXPECT_TRUE(Has(plain, "Anwendungsdokument ╬HDeutschland╬r.\n 1 0 -1 -1 2\n"));
}

TEST_F(Chapter_Model_Test, GeometrySwitchOffWritesNothing) {
  Masonry_Walls();
  Set_Print_Switch(2, 0);
  EXPECT_TRUE(Write_Chapter(&Print_System).empty());
}

TEST_F(Chapter_Model_Test, OtherLoadsNothingDue) {
  Extraloads() = Extraloads_Daten{};
  EXPECT_TRUE(Other_Loads().empty());
}

TEST_F(Chapter_Model_Test, OtherLoadsBrakingAndManualImperfections) {
  Extraloads_Daten& x = Extraloads();
  x = Extraloads_Daten{};
  x.Anzahl_Brems = 1;
  x.Brems_Tabelle[0].Wert = {2.5, 4.0, 10.0, -3.25, 1.2};  // x, y, Px, Py, h
  x.Anzahl_Imperf = 1;
  x.Imperf_Modus = 1;
  x.Imperf_Tabelle[0].Wert = {1.0, 2.0, 0.5, 0.0, 3.0};
  const std::string text = Other_Loads();
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\OtherHLoads.ocm\n-1\n"));
  // Row order x, Py, y, Px, h.
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n9 26.5 44.5\n"
                        "  lfd.Nr.     x        Py       y        Px       h\n"
                        "     -        m        kN       m        kN       m\n"
                        "     1       2.50    -3.25     4.00    10.00     1.20\n#END_OF_TEXT\n"));
  EXPECT_TRUE(Has(text, "Imperfektions-Ersatzlasten"));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n9 26.5 44.5\n"));
  EXPECT_TRUE(Has(text, "     1       1.00     0.00     2.00     0.50     3.00\n"));
  EXPECT_FALSE(Has(text, "automatisch ermittelt"));
  EXPECT_FALSE(Has(text, "Erddrucklasten"));
}

TEST_F(Chapter_Model_Test, OtherLoadsAutomaticImperfectionText) {
  // G = 1000 kN (row 5 of the design sums), φx = 2.0 ‰, φy = 3.0 ‰:
  // Px = 0.001·2·1000 = 2.00 kN, Py = 3.00 kN.
  Extraloads_Daten& x = Extraloads();
  x = Extraloads_Daten{};
  x.Anzahl_Imperf = 4;
  x.Imperf_Modus = 2;
  x.Imperf_Vertikallasten = 5;
  x.phi_x = 2.0;
  x.phi_y = 3.0;
  x.Ueberlagerung_Imperf = 1;
  VLoad_Sum_Design()[4][0] = 1000.0;
  const std::string text = Other_Loads();
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 5\n \n"));
  EXPECT_TRUE(Has(text, "║╬\\x╬r = 2.00ë und ║╬\\y╬r = 3.00ë \n"));
  EXPECT_TRUE(Has(text, " und der vertikalen Gesamtlast G = 1000 kN (vgl."));
  EXPECT_TRUE(Has(text, " Px = G ║╬\\x╬r = 2.00 kN und Py = G ║╬\\y╬r = 3.00 kN, die im"));
  EXPECT_TRUE(Has(text, " Belastungstabelle dargestellt. Die 4 Imperfektionslastfälle werden additiv überlagert.\n"));
}

}  // namespace
