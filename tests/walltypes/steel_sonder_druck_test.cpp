// The imported special cross-sections in the document: the thick-walled
// table, the thin-walled drawing by the outline object or, without one,
// drawn from nodes and lines with their tables; each marked section once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "steel_sonder_fixture.h"
#include "steel_text.h"
#include "tests/distribution/chapter_golden.h"

namespace kuvo {
namespace {

using test::kRechteck_Name;
using test::kT_Name;
using Sonderdruck = test::Sonder_Test;

using test::Druck;

// The outline ("NEWLINES") of the T: its three plates.
const char* const kT_Umriss =
    "NEWLINES\n"
    " 1 1 3 0 0 1.0 1.0 0.0 0 0.0 0.0 0.0 0.0 0 0.0 0.0\n"
    " 2 3 2 0 0 1.0 1.0 0.0 0 0.0 0.0 0.0 0.0 0 0.0 0.0\n"
    " 3 3 4 0 0 1.5 1.5 0.0 0 0.0 0.0 0.0 0.0 0 0.0 0.0\n"
    " -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";

bool Enthaelt(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The values present, in their order; never a torsion constant.
TEST_F(Sonderdruck, ThickWalledTable) {
  const auto* rec = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  EXPECT_EQ(Druck(&Print_Sonderquerschnitt_Dickwandig, rec),
            std::string("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: ") + kRechteck_Name +
                "\n importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: dickwandig (ohne Abbildung)\n"
                " 1 0 -1 -1 0\n Kennwerte\n"
                "     Querschnittsfläche         A   =       200.00 cm╬/2╬r\n"
                "     Trägheitsmoment            I╬\\┴╬r  =      6666.67 cm╬/4╬r\n"
                "     Trägheitsmoment            I╬\\┬╬r  =      1666.67 cm╬/4╬r\n"
                "     Widerstandsmoment          W┴+ =       666.67 cm╬/3╬r\n"
                "#END_OF_TEXT\n");
}

// ".ALF" 0.5 rad is printed as 0.5·57.29577951 = 28.65 °.
TEST_F(Sonderdruck, AngleInDegrees) {
  std::string text = test::Rechteck_Antwort();
  text.insert(text.find(".A__"), ".ALF 0.5\n");
  EXPECT_TRUE(Enthaelt(Druck(&Print_Sonderquerschnitt_Dickwandig, Neu(2, kRechteck_Name, text)),
                       "     Hauptachsenwinkel          ║   =        28.65 °\n"));
}

// Without "NEWLINES" the T is drawn from its nodes and lines. Box: nodes
// y -5..5, z 0..10 widened by the largest thickness 1.5: dy = dz = 11.5;
// margin e = √(0.5·11.5² + 0.25·23²) - 11.5 = 2.584566, dy = dz = 14.084566;
// dy/dz = 1 > 7/9: window 7 × 7, 7·7·1710 = 83790; centred on (0, 5):
// y 7.042283 .. -7.042283, z 12.042283 .. -2.042283 (× 10 in mm).
// First plate: line 1 from (-5, 0) to (0, 0), 1 cm: corners (-5, -0.5),
// (0, -0.5), (0, 0.5), (-5, 0.5).
TEST_F(Sonderdruck, ThinWalledDrawnFromNodesAndLines) {
  const std::string s = Druck(&Print_Sonderquerschnitt_Duennwandig, Neu(1, kT_Name, test::T_Antwort()));
  EXPECT_EQ(s.rfind(std::string("#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: ") +
                        kT_Name + "\n importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: dünnwandig\n0 0 0\n83790\n"
                        "70.422830 -70.422830 120.422830 -20.422830\n 61\n 50 79 133 162\n 59\n 20 11\n 60\n"
                        "18 4\n-50.00 -5.00  0.00 -5.00  0.00 5.00  -50.00 5.00\n",
                    0),
            0u);
  EXPECT_TRUE(Enthaelt(s, " 9 -25.000000 0.000000 -25.000000 0.000000 210 «1 »\n"));
  EXPECT_TRUE(Enthaelt(s, "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"));
  EXPECT_TRUE(Enthaelt(s, " ╬H╬_Punktkoordinaten╬r\n"));
  EXPECT_TRUE(Enthaelt(s, " ╬b   1╬r    -50.0     0.0\n ╬b   2╬r     50.0     0.0\n"));
  EXPECT_TRUE(Enthaelt(s, " ╬H╬_Linienelemente╬r\n"));
  EXPECT_TRUE(Enthaelt(s, " ╬b   3╬r     3    4   15.0\n#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"));
  // The centroid (0, 3) with its axes m and n.
  EXPECT_TRUE(Enthaelt(s, " 34 0.000000 30.000000 Global_Node_Mask\n"));
  EXPECT_TRUE(Enthaelt(s, "210 «m»\n"));
  EXPECT_TRUE(Enthaelt(s, "210 «n»\n"));

  // A line naming a node that is not there: neither drawing nor tables,
  // the section's name and the finding with its line.
  std::string dangling = test::T_Antwort();
  dangling.replace(dangling.find(" 3 3 4 1.5"), 10, " 3 3 7 1.5");
  EXPECT_EQ(Druck(&Print_Sonderquerschnitt_Duennwandig, Neu(1, kT_Name, dangling)),
            std::string("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: ") + kT_Name +
                "\n importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: dünnwandig\n 0 0 -1 -1 0\n"
                " nicht dargestellt und nicht berechnet: Zeile 20 des Querschnittstextes: Linie 3 nennt den Knoten "
                "7, den der Block NODES nicht enthält\n#END_OF_TEXT\n");
}

// With "NEWLINES" the outline object draws the section; no tables of
// points and lines follow, the table gives h and b of the outline.
TEST_F(Sonderdruck, ThinWalledDrawnByTheOutline) {
  const std::string s =
      Druck(&Print_Sonderquerschnitt_Duennwandig, Neu(1, kT_Name, test::T_Antwort(".ALF 0.5\n", kT_Umriss)));
  EXPECT_EQ(s.rfind("#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n", 0), 0u);
  EXPECT_FALSE(Enthaelt(s, "Punktkoordinaten"));
  EXPECT_TRUE(Enthaelt(s, " Querschnittshöhe           h   = "));
  EXPECT_TRUE(Enthaelt(s, " Hauptachsendrehwinkel      ║   =        28.65 °\n"));
  EXPECT_TRUE(Enthaelt(s, " Torsionsträgheitsmoment    I╬\\t╬r  =         6.67 cm╬/4╬r\n"));
  EXPECT_TRUE(Enthaelt(s, "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 0.75\n#SHOWTABLE\n"));
}

// Only marked sections, each once, whatever number of elements marked it.
TEST_F(Sonderdruck, MarkedSectionsOnce) {
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  const int ir = Add_QList_Import(r);
  Add_QList_Import(t);
  Mark_QList_Ausgabe(ir);
  Mark_QList_Ausgabe(ir);
  Mark_QList_Ausgabe(0);  // a standard profile marks nothing
  FILE* f = std::tmpfile();
  Print_Sonderquerschnitte(f);
  const std::string s = test::Read_Whole(f);
  std::fclose(f);
  EXPECT_EQ(s, Druck(&Print_Sonderquerschnitt_Dickwandig, r));
}


// The three kinds of the document as one golden file: thick-walled, thin-
// walled drawn from its nodes and lines, thin-walled drawn by its outline.
TEST_F(Sonderdruck, SectionsMatchGoldenFile) {
  const std::string text =
      Druck(&Print_Sonderquerschnitt_Dickwandig, Neu(2, kRechteck_Name, test::Rechteck_Antwort())) +
      Druck(&Print_Sonderquerschnitt_Duennwandig, Neu(1, kT_Name, test::T_Antwort())) +
      Druck(&Print_Sonderquerschnitt_Duennwandig, Neu(3, kT_Name, test::T_Antwort(".ALF 0.5\n", kT_Umriss)));
  kuvo_test::Expect_Golden(text, "walltypes/steel_sections.qdl");
}

}  // namespace
}  // namespace kuvo
