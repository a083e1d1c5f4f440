// Document chapter "Deckenplatte, Lastschemata". The expected text is
// built line by line from the layout of the chapter with values worked out
// by hand for a slab of 10 × 10 m carried by one wall along its "oben"
// side. Its one opening is switched off, so the table of openings has no
// rows and the picture no opening; the records of active openings are
// checked on their own below.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/files/kfile.h"
#include "lastschema_fixture.h"
#include "document/printprops.h"
#include "tests/document/drawing_check.h"

namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;

std::string F(const char* fmt, double a, double b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

class Kapitel : public Lastschema_Test {
 protected:
  void SetUp() override {
    Lastschema_Test::SetUp();
    char templ[] = "/tmp/kuvo_lastschema_doc_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    Reset_PrintProps();
    for (int s = 42; s <= 45; ++s) Set_Print_Switch(s, 1);
    Basics().Platten_Steifigkeit[1] = 50.0;
    Set_Lastschema_Reference_Point_Fct([](double* xc, double* yc) {
      *xc = 5.0;
      *yc = 4.0;
    });
  }
  void TearDown() override {
    Set_Lastschema_Reference_Point_Fct(nullptr);
    std::filesystem::remove_all(dir_);
    Lastschema_Test::TearDown();
  }
  std::string Print() {
    const std::string path = dir_ + "/X_DOC.QDL";
    FILE* f = KFile_Open(path, "w");
    EXPECT_NE(f, nullptr);
    Print_PlateShemes(f);
    EXPECT_EQ(std::fclose(f), 0);
    std::string text;
    EXPECT_TRUE(Read_Text_File(path, text));
    return text;
  }
  // The picture of the influence areas, read back.
  kuvo_test::Check_Drawing Picture() {
    const std::vector<kuvo_test::Check_Drawing> d = kuvo_test::Read_Drawings(Print(), {"Lasteinflussflächen"});
    return d.empty() ? kuvo_test::Check_Drawing{} : d.front();
  }
  std::string dir_;
};

const char* const kIntro =
    "#SHOWTABLE\n"
    " 0 0 9\n"
    " Die nachfolgenden Festlegungen dienen dazu, vertikale Flächenlasten aus Eigengewicht bzw. Verkehr "
    "automatisch auf die Wandscheiben zu verteilen.\n"
    " Hierzu sind Lastschemata definiert. Jedem Lastschema sind Randabstände und Aussparungen zugeordnet. Sie "
    "dienen dazu, die genaue Struktur der\n"
    " belastenden Platte zu erfassen. Auf das zur Anwendung kommende Lastschema wird bei der Beschreibung der "
    "Lastfälle verwiesen.\n"
    " \n"
    " Während beim Modell \"biegesteife Platte\" die Steifigkeiten der Wandscheiben maßgeblich für die "
    "Verteilung der Lasten sind, wird beim Modell\n"
    " \"biegeweiche Platte\" die Größe der Lasteinflussfläche entscheidend, die der einzelnen Wandscheibe "
    "(Stütze) zugeordnet ist. Beide Modelle\n"
    " stellen einen Gleichgewichtszustand dar und werden gewichtet angesetzt.\n"
    " \n"
    " Aktuelle Festlegung:  50 % Modell \"biegesteife Platte\",  50 % Modell \"biegeweiche Platte\"  "
    "(siehe auch Seite 1: Gebäudemodell).\n"
    " 0 0 0 0 0\n";

TEST_F(Kapitel, GeometricAndDirectSchemeLineByLine) {
  Skin(10.0, 10.0, 0.0, 0.0);
  Set_Lastschema_Reference_Point_Fct([](double* xc, double* yc) {
    *xc = 4.0;
  *yc = 4.5;
  });
  Objekt* wand = Wall(1, 0, 0, 10, 0);
  // Responses of the rigid slab (row 1 qa, row 2 qe) to Vz, Mx, My.
  wand->Einheitskraefte[1][2] = 0.1;
  wand->Einheitskraefte[1][4] = 0.04;
  wand->Einheitskraefte[2][2] = 0.1;
  wand->Einheitskraefte[2][3] = 0.02;
  Create_Lastschema("standard");
  Create_Lastschema("direkt");
  Select_Lastschema(0);
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RAND_OBEN;
  f->Aktiv = 0;
  f->x0 = 1;
  f->b = 3;
  f->h = 2;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  EXPECT_EQ(f->Aktiv, 0);
  Select_Lastschema(1);
  Lastschema_Working().Direkt = 1;
  Refresh_Lastschema_DirectData();
  (*Lastschema_Working().Direktwerte)[0].qa = 1.5;
  (*Lastschema_Working().Direktwerte)[0].qe = 2.5;

  const std::string doc = Print();
  const auto start = doc.find("#SHOWTABLE\n 0 0 9\n");
  ASSERT_NE(start, std::string::npos);
  EXPECT_NE(doc.substr(0, start).find("Deckenplatte, Lastschemata"), std::string::npos);

  std::string e = kIntro;
  // Scheme 1: edge distances and openings.
  e += "#SHOWTABLE\n 1 2 2\n Lastschema: standard\n \n ╬H╬_Randabstände╬r\n \n"
       " positive Werte verschieben den Plattenrand gemessen von der Außenhaut nach innen.\n"
       " 1 1 -1 -1 3\n10 19 28\n    links   rechts    oben     unten\n      m       m        m         m\n"
       "    0.000    0.000    0.000    0.000\n#END_OF_TEXT\n";
  e += "#SHOWTABLE\n 0 1 0\n ╬H╬_Aussparungen╬r\n 1 1 -1 -1 1\n25\n"
       "  Typ                         x0      y0      b       h\n"
       "     -                        m       m       m       m\n"
       "#END_OF_TEXT\n";
  // Picture: extent 10 × 10 -> 17 × 17 cm, S' = 1.7 cm/m, X0' = Y0' = 5.
  // The wall on the top edge draws beyond the skin: its end dots 0.05 cm
  // left and right, the ellipse of its number 0.18 cm above. The picture is
  // made smaller so that all of it takes 17 cm at most: across 17 − 0.05 −
  // 0.05 = 16.90, down 17 − 0.18 = 16.82, the smaller governs: 16.82 ×
  // 16.82 cm, S' = 1.682; moved right by 0.05 and down by 0.18: OX = 8.41 +
  // 0.05 + 0.05 = 8.51, OY = 8.41 + 0.05 + 0.18 = 8.64; plan (0,0) -> (0.10,
  // 0.23), (10,10) -> (16.92, 17.05). The window reaches 0.45 beyond the
  // right end dot (16.97 + 0.45 = 17.42) and 0.5 + 0.18 below the picture
  // (16.82 + 0.68 = 17.50).
  e += "#SHOWGRAFIC\n0 1 0\n ╬H╬_Lasteinflussflächen╬r\n0 0 0\n-1\n0 17.420000 17.500000 0\n";
  const std::string rect =
      " 1 0.100000 0.230000 16.920000 0.230000\n"
      " 1 16.920000 0.230000 16.920000 17.050000\n"
      " 1 16.920000 17.050000 0.100000 17.050000\n"
      " 1 0.100000 17.050000 0.100000 0.230000\n";
  e += " 61\n 50 223 234 231\n 59\n 48 20\n 60\n"
       " 18 4 0.100000 0.230000 16.920000 0.230000 16.920000 17.050000 0.100000 17.050000\n"
       " 61\n 50 0 0 0 \n 60\n 4 2\n" + rect;
  // The skin coincides with the slab.
  e += " 4 1\n38 2 0.1 0.1 0\n" + rect;
  // One wall and an opening: no border between two owners, no lines.
  e += " 4 1\n38 0 0\n";
  e += " 4 5\n 1 0.100000 0.230000 16.920000 0.230000\n 34 0.100000 0.230000 QDLDOT\n"
       " 34 16.920000 0.230000 QDLDOT\n";
  // The labels after everything drawn: the skin's caption 3 cm left of its
  // right side, 0.25 below it; the upright one 0.25 right of the wall's end
  // dot (16.97 + 0.25 = 17.22), 3 cm below the skin's top; the wall's
  // number at its middle, where nothing else is.
  e += std::string(" 7 2\n") + " 2 13.920000 17.300000 «Außenhaut des Gebäudemodells»\n" +
       " 9 17.220000 3.230000 17.220000 3.230000 256 «Außenhaut des Gebäudemodells»\n";
  e += " 20 0\n 4 1\n 21 1\n 18 16";
  for (int k = 0; k < 16; ++k) {
    const double phi = k * 6.283185307178 * 0.0625;
    e += F(" %f %f", 8.51 + std::cos(phi) * 0.3, 0.23 + std::sin(phi) * 0.18);
  }
  e += "\n 7 3\n 9 8.510000 0.230000 8.510000 0.230000 210 «1»\n-1\n";
  // Vertical unit loads. The wall takes the whole slab: A = 100 m² at
  // (5, 5), soft qa = qe = 100 / 10 = 10. Load vector about (4, 4.5):
  // v3 = (5 - 4.5) · 100 = 50, v4 = -(5 - 4) · 100 = -100. Rigid
  // qa = 0.1 · 100 + 0.04 · (-100) = 6, qe = 0.1 · 100 + 0.02 · 50 = 11.
  // Weighted with p = 0.5: 8.00, 10.50; qm = 9.25, qm · l = 92.50.
  e += "#SHOWGRAFIC\n0 1 0\n  ╬H╬_vertikale Lasten╬r\n0 0 0\n-2\n0 1317 506 0\n"
       "27 0 0 %FONT%\\Vbiegesteif.ocm\n7 3\n"
       "2 625  44 «100.00 m²»\n2 625 113 «5.00 m»\n2 625 161 «5.00 m»\n2 625 223 «4.00 m»\n"
       "2 625 272 «4.50 m»\n2 237 496 «0.50»\n2 544 496 «0.50»\n-1\n";
  e += "#SHOWTABLE\n 0 1 2\n  ╬H╬_vertikale Lasten der Wandscheiben╬r\n \n"
       " für eine konstante Flächenlast von 1 kN/m² ergibt sich folgende Verteilung auf die Wandscheiben\n"
       " 2 1 -1 -1 4\n 6 24 43 62\n"
       "            biegeweich         biegesteif         gewichtet\n"
       "  Wand      qa       qe        qa       qe        qa       qe       qm       qm l\n"
       "    -      kN/m     kN/m      kN/m     kN/m      kN/m     kN/m     kN/m        kN\n"
       "    1     10.00    10.00      6.00    11.00 ╬H     8.00    10.50╬r      9.25    92.50\n"
       " ╬{╬L}                                                                Summe =    92.50 kN\n"
       "#END_OF_TEXT\n";
  // Scheme 2: directly given ordinates.
  e += "#SHOWTABLE\n 1 2 0\n Lastschema: direkt\n \n"
       " Bei diesem Lastschema wurden die Lastordinaten infolge einer Deckenbelastung von 1 kN/m² direkt "
       "vorgegeben.\n"
       " 1 1 -1 -1 1\n7\n  Wand      qa       qe\n    -      kN/m     kN/m\n"
       "    1      1.50     2.50\n#END_OF_TEXT\n"
       "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n8\n Stütze     V\n   -        kN\n#END_OF_TEXT\n";

  EXPECT_EQ(doc.substr(start), e);
  // The last column's heading "qm l" and unit "kN" end where its numbers
  // end ("92.50" at character 81 of the row), right-aligned as they are.
  auto line_with = [&](const std::string& what) {  // without the bold markup
    const size_t at = doc.find(what, start);
    const size_t from = doc.rfind('\n', at) + 1;
    std::string line = doc.substr(from, doc.find('\n', at) - from);
    for (const char* code : {"╬H", "╬r"})
      for (size_t p = line.find(code); p != std::string::npos; p = line.find(code)) line.erase(p, std::string(code).size());
    return line;
  };
  EXPECT_EQ(line_with("qm l").size(), line_with("92.50").size());
  EXPECT_EQ(line_with("kN/m        kN").size(), line_with("92.50").size());
  // Afterwards the last scheme is loaded.
  EXPECT_EQ(Lastschema_List().Geladen, 1);
}

TEST_F(Kapitel, ColumnsOnlyWithoutPicturePrintTheirOwnScheme) {
  // The table must show the ordinates of the scheme it names even when no
  // picture computed them: a stale value in the object is overwritten.
  Set_Print_Switch(43, 0);
  Set_Print_Switch(44, 0);
  Basics().Platten_Steifigkeit[1] = 0.0;
  Objekt* s = Column(4, 5, 4);
  s->qa = 999.0;
  s->Einheitskraefte[1][2] = 1.0;
  Sync_Current_Lastschema();
  const std::string doc = Print();
  // A = 80 goes to the column; weighted = soft with p = 0; empty wall table.
  EXPECT_NE(doc.find("2 237 496 «1.00»\n2 544 496 «0.00»\n"), std::string::npos);
  EXPECT_NE(doc.find(" ╬{╬L}                                                                Summe =     0.00 kN\n"),
            std::string::npos);
  EXPECT_NE(doc.find("  Stütze      V           V           V\n    -         kN          kN          kN\n"
                     "    4       80.00       80.00 ╬H      80.00╬r\n"
                     " ╬{╬L}                        Summe      80.00 kN\n"
                     "\n                        Gesamt      80.00 kN\n#END_OF_TEXT\n"),
            std::string::npos)
      << doc;
  EXPECT_EQ(doc.find("╬H╬_Randabstände"), std::string::npos);
  EXPECT_EQ(doc.find("#SHOWGRAFIC\n0 1 0\n ╬H╬_Lasteinflussflächen"), std::string::npos);
}

// The picture of the vertical loads names what p weights: the chapter
// writes 1 - p/100 at x = 237 and p/100 at x = 544, under the labels at
// x = 20 and x = 400 of the picture. p is the share of the model
// "biegesteife Platte" (elastic splitting), 1 - p/100 that of the model
// "biegeweiche Platte" (load influence areas); walls and columns get both.
// Above, with p = 0 (weights 1.00 and 0.00 in the picture) the column
// carries its whole influence area (80 kN of 80 m²): the weights are not a
// split between walls and columns.
TEST_F(Kapitel, PictureLabelsNameTheWeightedSlabModels) {
  std::string picture;
  ASSERT_TRUE(Read_Text_File(std::string(KUVO_SOURCE_DIR) + "/data/font/Vbiegesteif.ocm", picture));
  const char* const labels[] = {
      "2 20 380 «Gewichtung der Plattenmodelle (Wände und Stützen):»\n",
      "2 20 440 «Modell biegeweiche Platte»\n",
      "2 400 440 «Modell biegesteife Platte»\n",
      "2 60 496 «1 - p/100 =»\n",
      "2 440 496 «p/100 =»\n",
  };
  for (const char* l : labels) EXPECT_NE(picture.find(l), std::string::npos) << l;
  EXPECT_EQ(picture.find("auf die Wandscheiben"), std::string::npos);
  EXPECT_EQ(picture.find("auf die Stützen"), std::string::npos);
}

TEST_F(Kapitel, ActiveOpeningsInTableAndPicture) {
  // Only the edge distances and the picture. Slab 10 × 8 m with edge
  // distances links 0.5, oben 0.25: xL = 0.5, yO = 0.25, W = 9.5, H = 7.75.
  // Picture: extent 10 × 8 -> 17 × 13.6 cm, S' = 1.7, X0' = 5, Y0' = 4.
  // The wall on the top edge draws its end dots 0.05 cm beyond the left and
  // right edge and the ellipse of its number 0.18 cm above the top: the
  // picture takes 17 − 0.1 = 16.90 cm across (down 13.6 + 0.18 is no
  // limit), S' = 1.69, moved by 0.05 and 0.18: OX = 8.45 + 0.05 + 0.05 =
  // 8.55, OY = 13.52 / 2 + 0.05 + 0.18 = 6.99.
  Set_Print_Switch(45, 0);
  Wall(1, 0, 0, 10, 0);
  Sync_Current_Lastschema();
  Lastschema_Working().Rand_links = 0.5;
  Lastschema_Working().Rand_oben = 0.25;
  struct O {
    int form;
    double x0, b, y0, h;
  };
  const O oeffnungen[] = {{FF_DREIECK_UNTEN_RECHTS, 2, 0, 1.5, 0},
                          {FF_RAND_RECHTS, 0, 1.5, 1, 2},
                          {FF_INNEN, 2, 1, 3, 1},
                          {FF_RAND_UNTEN, 1, 2, 0, 1}};
  for (const O& o : oeffnungen) {
    Fehlflaeche* f = New_Fehlflaeche();
    f->Form = o.form;
    f->Aktiv = 1;
    f->x0 = o.x0;
    f->b = o.b;
    f->y0 = o.y0;
    f->h = o.h;
  }
  Lastschema_Working().Letzte_Fehlflaeche->Aktiv = 0;  // not printed
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  const std::string doc = Print();
  EXPECT_NE(doc.find("  Typ                         x0      y0      b       h\n"
                     "     -                        m       m       m       m\n"
                     " Dreieck unten, rechts        -       -      2.00    1.50\n"
                     " Rechteck am Rand rechts      -      1.00    1.50    2.00\n"
                     " Rechteck innen              2.00    3.00    1.00    1.00\n"
                     "#END_OF_TEXT\n"),
            std::string::npos)
      << doc;
  // Order links, rechts, oben, unten.
  EXPECT_NE(doc.find("    0.500    0.000    0.250    0.000\n#END_OF_TEXT\n"), std::string::npos);
  // Triangle (10, 6.5), (10, 8), (8, 8) -> (17.00, 11.215), (17.00, 13.75),
  // (13.62, 13.75); its inner edge is edge 2 (vertex 2 to vertex 0).
  EXPECT_NE(doc.find(" 48 0\n 21 0\n 18 3 17.000000 11.215000 17.000000 13.750000 13.620000 13.750000\n"
                     " 1 13.620000 13.750000 17.000000 11.215000\n"),
            std::string::npos);
  // Shape 9: (8.5, 1.25), (10, 1.25), (10, 3.25), (8.5, 3.25) -> x
  // (8.5 - 5) · 1.69 + 8.55 = 14.465, 17.00; y (1.25 - 4) · 1.69 + 6.99 =
  // 2.3425, 5.7225; inner edges 0, 2, 3.
  EXPECT_NE(doc.find(" 48 0\n 21 0\n 18 4 14.465000 2.342500 17.000000 2.342500 17.000000 5.722500 14.465000 5.722500\n"
                     " 1 14.465000 2.342500 17.000000 2.342500\n"
                     " 1 17.000000 5.722500 14.465000 5.722500\n"
                     " 1 14.465000 5.722500 14.465000 2.342500\n"),
            std::string::npos);
  // The inactive opening (shape 10) is not drawn: only three polygons.
  std::size_t n = 0;
  for (std::size_t p = doc.find(" 48 0\n 21 0\n"); p != std::string::npos; p = doc.find(" 48 0\n 21 0\n", p + 1)) ++n;
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(doc.find("vertikale Lasten"), std::string::npos);
}

// A storey whose walls stand on the slab's edges (origin offsets 0, edge
// distances 0): wall 1 along the top edge, 4 on the right edge (its number
// under the upright caption), 7 on the bottom edge under the lower caption,
// 9 on the left edge, column 5 on the right edge. The picture keeps what it
// draws in its window (the title stands above it) and the captions of the
// skin keep clear of everything drawn. Skin 20 × 10 m: 17 × 8.5 cm at most.
TEST_F(Kapitel, PictureCaptionsKeepClearOfWallsOnTheEdges) {
  Set_Print_Switch(45, 0);
  Skin(20.0, 10.0, 0.0, 0.0);
  Wall(1, 0, 0, 20, 0);
  Wall(4, 20, 0, 20, 4);
  Wall(7, 14, 10, 20, 10);
  Wall(9, 0, 0, 0, 10);
  Column(5, 20, 6);
  Sync_Current_Lastschema();
  Set_Deckenplatte_from_Working();
  const kuvo_test::Check_Drawing d = Picture();
  ASSERT_EQ(kuvo_test::Count_Texts(d, "Außenhaut des Gebäudemodells"), 2u);
  ASSERT_GT(d.shapes.size(), 15u);
  kuvo_test::Expect_Readable(d);
}

// The storey of the walls chapter's test with columns beside walls on the
// slab's edges (skin 15 × 11.8 m, origin offsets 0): here the walls are
// lines and the borders of the influence areas run between them and the
// columns. A column's number set 0.15 cm right of and 0.25 cm below its
// point ran over the borders (column 10 at (14.6, 2), between wall 4 on
// the right edge and the column; column 11 at (7.2, 5) beside wall 5) and
// over the slab's lower edge with wall 9 on it (column 12 at (2, 11.6): the
// number's box reaches 0.30 cm below the point, the edge stands
// 0.2 m · 1.13 cm/m = 0.23 cm below it). Every number keeps clear of every line, dot,
// ellipse, symbol and text of the picture and of the other numbers; the
// slab's fill (colour 223 234 231) is the ground they stand on.
TEST_F(Kapitel, PictureColumnNumbersKeepClearOfBordersAndWalls) {
  Set_Print_Switch(45, 0);
  Skin(15.0, 11.8, 0.0, 0.0);
  const struct {
    int nr;
    double xa, ya, xe, ye;
  } walls[] = {{1, 0, 0, 7, 0},       {3, 8, 0, 15, 0},       {4, 15, 0, 15, 4},  {6, 15, 6, 15, 11.8},
               {9, 0, 11.8, 7, 11.8}, {7, 8, 11.8, 15, 11.8}, {2, 0, 2, 0, 10}, {5, 7.75, 3, 7.75, 7.4}};
  for (const auto& w : walls) Wall(w.nr, w.xa, w.ya, w.xe, w.ye);
  Column(10, 14.6, 2);
  Column(11, 7.2, 5);
  Column(12, 2, 11.6);
  Column(14, 0, 0);
  Sync_Current_Lastschema();
  Set_Deckenplatte_from_Working();
  const kuvo_test::Check_Drawing d = Picture();
  for (const char* number : {"10", "11", "12", "14"}) EXPECT_EQ(kuvo_test::Count_Texts(d, number), 1u) << number;
  ASSERT_GT(d.shapes.size(), 40u);  // the borders are there
  kuvo_test::Expect_Readable(d);
}

// The upright caption of the skin (2.96 cm long, running up from 3 cm below
// the skin's top) on flat plans: 60 × 6 m is drawn 17 × 1.7 cm, 100 × 2 m
// 17 × 0.34 cm; the picture's window (1.7 + 0.5 and 0.34 + 0.5 cm high)
// grows to hold it, clear of the walls on the edges and their ellipses.
// The ellipses (0.36 cm high) of walls 0.34 cm apart above one another
// met: the later one moves along its wall.
TEST_F(Kapitel, PictureUprightCaptionStaysInItsWindowOnFlatPlans) {
  Set_Print_Switch(45, 0);
  const struct {
    double Lx, Ly;
  } plans[] = {{60.0, 6.0}, {100.0, 2.0}};
  for (const auto& p : plans) {
    SCOPED_TRACE(p.Lx);
    Delete_All_Objects();
    Skin(p.Lx, p.Ly, 0.0, 0.0);
    for (int k = 0; k < 3; ++k) {
      Wall(2 * k + 1, p.Lx * k / 3.0, 0, p.Lx * (k + 1) / 3.0 - 1.0, 0);
      Wall(2 * k + 2, p.Lx * k / 3.0, p.Ly, p.Lx * (k + 1) / 3.0 - 1.0, p.Ly);
    }
    Sync_Current_Lastschema();
    Set_Deckenplatte_from_Working();
    const kuvo_test::Check_Drawing d = Picture();
    ASSERT_EQ(kuvo_test::Count_Texts(d, "Außenhaut des Gebäudemodells"), 2u);
    ASSERT_EQ(d.ellipses.size(), 6u);
    kuvo_test::Expect_Readable(d);
  }
}

// An opening on the top edge states x0, b and h; y0 is the edge ("-").
TEST_F(Kapitel, TopEdgeOpeningRow) {
  Set_Print_Switch(44, 0);
  Set_Print_Switch(45, 0);
  Wall(1, 0, 0, 10, 0);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RAND_OBEN;
  f->Aktiv = 1;
  f->x0 = 1;
  f->b = 3;
  f->h = 2;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  const std::string doc = Print();
  EXPECT_NE(doc.find("     -                        m       m       m       m\n"
                     " Rechteck am Rand oben       1.00     -      3.00    2.00\n"
                     "#END_OF_TEXT\n"),
            std::string::npos)
      << doc;
}

// A direct scheme lists its walls (qa, qe) and its columns (V) as typed.
TEST_F(Kapitel, DirectSchemeWithAColumn) {
  Skin(10.0, 10.0, 0.0, 0.0);
  Wall(1, 0, 0, 10, 0);
  Column(2, 5, 5);
  Create_Lastschema("direkt");
  Select_Lastschema(0);
  Lastschema_Working().Direkt = 1;
  Refresh_Lastschema_DirectData();
  for (Lastschema_Direktwert& d : *Lastschema_Working().Direktwerte) {
    ASSERT_NE(d.Obj, nullptr);
    d.qa = d.Obj->Eigenschaften.Stuetze != 0 ? 4.0 : 1.5;
    d.qe = d.Obj->Eigenschaften.Stuetze != 0 ? 0.0 : 2.5;
  }
  const std::string doc = Print();
  EXPECT_NE(doc.find(" 1 1 -1 -1 1\n7\n  Wand      qa       qe\n    -      kN/m     kN/m\n"
                     "    1      1.50     2.50\n#END_OF_TEXT\n"
                     "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n8\n Stütze     V\n   -        kN\n"
                     "    2      4.00\n#END_OF_TEXT\n"),
            std::string::npos)
      << doc;
}

TEST_F(Kapitel, OpeningPictureFollowsTheSlabEdgeChangedSinceTheCheck) {
  // Shape 9 on the right edge (b 1.5, y0 1, h 2) of the slab 10 × 8 m with
  // "oben" 0.25, checked; then "rechts" becomes 1 m, so the right edge moves
  // from x 10 to x 9 and the opening to (7.5, 1.25)-(9, 3.25). The picture
  // (skin 10 × 8; with the wall on the top edge S' = 1.69, X0' = 5, OX =
  // 8.55, OY = 6.99 as in ActiveOpeningsInTableAndPicture) must draw it at
  // x 12.775 and 15.31, y 2.3425 and 5.7225, not at its old place 14.465 /
  // 17.00.
  Set_Print_Switch(45, 0);
  Wall(1, 0, 0, 10, 0);
  Sync_Current_Lastschema();
  Lastschema_Working().Rand_links = 0.5;
  Lastschema_Working().Rand_oben = 0.25;
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RAND_RECHTS;
  f->Aktiv = 1;
  f->b = 1.5;
  f->y0 = 1;
  f->h = 2;
  Set_Deckenplatte_from_Working();
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  Lastschema_Working().Rand_rechts = 1.0;
  const std::string doc = Print();
  EXPECT_NE(doc.find(" 18 4 12.775000 2.342500 15.310000 2.342500 15.310000 5.722500 12.775000 5.722500\n"),
            std::string::npos)
      << doc;
}

TEST_F(Kapitel, NothingWithoutAnyPart) {
  Wall(1, 0, 0, 10, 0);
  for (int s = 43; s <= 45; ++s) Set_Print_Switch(s, 0);
  EXPECT_EQ(Print(), "");
  for (int s = 43; s <= 45; ++s) Set_Print_Switch(s, 1);
  Set_Print_Switch(42, 0);
  EXPECT_EQ(Print(), "");
}

}  // namespace
