// Imported special cross-sections: their list, the reading of values and
// blocks from their keyword texts, their entries in the cross-section list
// and the member check of an imported section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "codes/nad.h"
#include "steel/sonder.h"
#include "steel_sonder_fixture.h"
#include "steel_text.h"

namespace kuvo {
namespace {

using test::kRechteck_Name;
using test::kT_Name;
using Sonderliste = test::Sonder_Test;

TEST_F(Sonderliste, PositionsFollowTheListAfterDeletions) {
  Sonderquerschnitt_Import* r[4];
  for (auto& p : r) p = Create_Sonderquerschnitt_Import();
  ASSERT_EQ(Count_Sonderquerschnitte(), 4);
  EXPECT_EQ(Get_Sonderquerschnitt_Number(r[2]), 3);
  Delete_Sonderquerschnitt(r[0]);  // first
  Delete_Sonderquerschnitt(r[2]);  // middle
  EXPECT_EQ(Get_Sonderquerschnitt_Number(r[1]), 1);
  EXPECT_EQ(Get_Sonderquerschnitt_Number(r[3]), 2);
  Delete_Sonderquerschnitt(r[3]);  // last
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(1), r[1]);
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(2), nullptr);
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(0), nullptr);
  EXPECT_EQ(Get_Sonderquerschnitt_Number(nullptr), 0);
  EXPECT_EQ(Get_Sonderquerschnitt_Kind(nullptr), 0);
  EXPECT_EQ(Get_Sonderquerschnitt_Name(nullptr), nullptr);
  Delete_Sonderquerschnitt(nullptr);
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
}

TEST_F(Sonderliste, ValuesAreReadAfterTheValuesLine) {
  // ".A__" stands before "VALUES" (ignored) and in a later block (found).
  const auto* rec = Neu(1, kT_Name, "KOPF\n.A__ 1.0\nVALUES\n.BY_ 10\n.XY_ 1 2\nNODES 0\n.A__ 7.5\n");
  double v = 0.0;
  EXPECT_EQ(Get_Sonderquerschnitt_Value(rec, ".A__", &v), 1);
  EXPECT_DOUBLE_EQ(v, 7.5);
  EXPECT_EQ(Get_Sonderquerschnitt_Value(rec, ".BY_", &v), 1);
  EXPECT_DOUBLE_EQ(v, 10.0);
  EXPECT_EQ(Get_Sonderquerschnitt_Value(rec, ".HZ_", &v), 0);
  // One number is read behind the key, the rest of the line is not looked at.
  EXPECT_EQ(Get_Sonderquerschnitt_Value(rec, ".XY_", &v), 1);
  EXPECT_DOUBLE_EQ(v, 1.0);
  EXPECT_EQ(Get_Sonderquerschnitt_Value(nullptr, ".A__", &v), 0);
}

TEST_F(Sonderliste, KeywordOnTheFirstLineIsNotFound) {
  const auto* rec = Neu(1, kT_Name, "VALUES\n.A__ 3\n");
  double v = 0.0;
  EXPECT_EQ(Find_Text_Keyword(rec, "VALUES", nullptr), 0);
  EXPECT_EQ(Get_Sonderquerschnitt_Value(rec, ".A__", &v), 0);
  int n = -1;
  const auto* other = Neu(1, kT_Name, "X\nLINES 2\n 1 1 2 0.5\n");
  EXPECT_EQ(Find_Text_Keyword(other, "LINES", &n), 1);
  EXPECT_EQ(n, 2);
  std::string line;
  ASSERT_TRUE(Next_Text_Line(line));
  EXPECT_EQ(line, " 1 1 2 0.5");
  EXPECT_FALSE(Next_Text_Line(line));
}

// The largest line thickness: 1.5 cm of the web; 0.0 without lines, and
// for a block whose count is not the number of lines that follow or whose
// line does not read (such a section gives nothing from a part of it).
TEST_F(Sonderliste, LargestThicknessOnlyOfASoundLinesBlock) {
  EXPECT_DOUBLE_EQ(Get_Sonderquerschnitt_MaxDicke(Neu(1, kT_Name, test::T_Antwort())), 1.5);
  EXPECT_DOUBLE_EQ(Get_Sonderquerschnitt_MaxDicke(Neu(1, kT_Name, "X\nNODES 0\nLINES 0\n")), 0.0);
  EXPECT_DOUBLE_EQ(Get_Sonderquerschnitt_MaxDicke(Neu(1, kT_Name, "X\nNODES 2\n 1 0 0\n 2 0 1\nLINES 9\n 1 1 2 0.8\n")),
                   0.0);
  EXPECT_DOUBLE_EQ(
      Get_Sonderquerschnitt_MaxDicke(Neu(1, kT_Name, "X\nNODES 2\n 1 0 0\n 2 0 1\nLINES 2\n 1 1 2\n 2 1 2 3.0\n")),
      0.0);
  EXPECT_DOUBLE_EQ(Get_Sonderquerschnitt_MaxDicke(nullptr), 0.0);
  std::vector<SQ_Knoten> nodes;
  EXPECT_FALSE(Read_SQ_Knoten(Neu(1, kT_Name, "X\nNODES 100\n 1 0 0\nLINES 0\n"), nodes));
  EXPECT_TRUE(nodes.empty());
}

// The outline object of "NEWLINES": lines with a nonzero ninth field are
// left out, nodes are shifted by the centroid, the fields go over in the
// order 8, 6, 7, 15, 16, 10, 12, 11, 13.
TEST_F(Sonderliste, OutlineFromNewLines) {
  const std::string newlines =
      "NEWLINES\n"
      " 1 1 3 0 0 1.0 1.1 0.2 0 0.3 0.4 0.5 0.6 0 10.0 20.0\n"
      " 2 3 2 0 0 1.0 1.0 0.0 1 0.0 0.0 0.0 0.0 0 0.0 0.0\n"
      " 3 3 4 0 0 1.5 1.5 0.0 0 0.0 0.0 0.0 0.0 0 0.0 0.0\n"
      " -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  const auto* rec = Neu(1, kT_Name, test::T_Antwort("", newlines.c_str()));
  Sonderquerschnitt* o = Build_Sonderquerschnitt_Outline(rec);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->node_count, 4);
  ASSERT_EQ(o->line_count, 2);
  EXPECT_DOUBLE_EQ(o->nodes[3]->y, 0.0);
  EXPECT_DOUBLE_EQ(o->nodes[3]->z, 10.0 - 3.0);
  const Sonderquerschnitt_Linie& l = *o->lines[0];
  EXPECT_EQ(l.start, 0);
  EXPECT_EQ(l.end, 2);
  EXPECT_DOUBLE_EQ(l.arc, 0.2);
  EXPECT_DOUBLE_EQ(l.t_start, 1.0);
  EXPECT_DOUBLE_EQ(l.t_end, 1.1);
  EXPECT_DOUBLE_EQ(l.rot_start, 10.0);
  EXPECT_DOUBLE_EQ(l.rot_end, 20.0);
  EXPECT_DOUBLE_EQ(l.r_start_left, 0.3);
  EXPECT_DOUBLE_EQ(l.r_end_left, 0.5);
  EXPECT_DOUBLE_EQ(l.r_start_right, 0.4);
  EXPECT_DOUBLE_EQ(l.r_end_right, 0.6);
  Free_Sonderquerschnitt(o);
  // No "NEWLINES", or a line naming a node that is not there: no outline.
  EXPECT_EQ(Build_Sonderquerschnitt_Outline(Neu(1, kT_Name, test::T_Antwort())), nullptr);
  EXPECT_EQ(Build_Sonderquerschnitt_Outline(Neu(1, kT_Name, test::T_Antwort("",
                                                "NEWLINES\n 1 1 9 0 0 1 1 0 0 0 0 0 0 0 0 0\n -1\n"))),
            nullptr);
}

TEST_F(Sonderliste, UnusedSectionsAreDeletedAndEntriesForgetDeletedOnes) {
  auto* a = Neu(1, kT_Name, test::T_Antwort());
  auto* b = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  const int ia = Add_QList_Import(a);
  ASSERT_EQ(ia, 1);
  EXPECT_EQ(a->uses, 1);
  EXPECT_EQ(b->uses, 0);
  Delete_Unused_Sonderquerschnitte();
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
  EXPECT_EQ(Get_QList_Sonderquerschnitt(ia), a);
  Delete_All_Sonderquerschnitte();
  EXPECT_EQ(Get_QList_Sonderquerschnitt(ia), nullptr);
  EXPECT_EQ(Is_QList_Duennwandig(ia), 0);
  EXPECT_DOUBLE_EQ(Get_QList_MaxDicke(ia), 0.0);
}

// An imported entry takes A, Im, In, h, b of the "VALUES" block (missing
// values 0), kind 2, type 0, t = s = 0; its name is trimmed. The same name
// again refreshes the entry and points it at the new section.
TEST_F(Sonderliste, ImportedEntryTakesTheSectionValues) {
  auto* a = Neu(1, kT_Name, test::T_Antwort());
  const int i = Add_QList_Import(a);
  ASSERT_EQ(i, 1);
  EXPECT_STREQ(Get_QList_Name(i), "T-Profil 100x100x10");
  int type = 7;
  EXPECT_EQ(Get_QList_Kind(i, &type), 2);
  EXPECT_EQ(type, 7);  // left unchanged for kind 2
  double A = 0, Im = 0, In = 0, h = 0, b = 0, t = 1, s = 1;
  Get_QList_Werte(i, &A, &Im, &In);
  Get_QList_Abmessungen(i, &type, &h, &b, &t, &s);
  EXPECT_NEAR(A, 25.0e-4, 1e-15);
  EXPECT_NEAR(Im, 208.33e-8, 1e-18);
  EXPECT_NEAR(In, 83.33e-8, 1e-18);
  EXPECT_EQ(type, 0);
  EXPECT_DOUBLE_EQ(h, 10.5);
  EXPECT_DOUBLE_EQ(b, 10.0);
  EXPECT_DOUBLE_EQ(t, 0.0);
  EXPECT_DOUBLE_EQ(s, 0.0);
  EXPECT_EQ(Is_QList_Duennwandig(i), 1);
  EXPECT_DOUBLE_EQ(Get_QList_MaxDicke(i), 1.5);
  EXPECT_EQ(Find_QList_Entry("T-Profil 100x100x10", 1), -1);  // kinds differ

  auto* again = Neu(1, kT_Name, "X\nVALUES\n.A__ 30\n");
  EXPECT_EQ(Add_QList_Import(again), i);
  EXPECT_EQ(Get_QList_Count(), 2);
  EXPECT_EQ(Get_QList_Sonderquerschnitt(i), again);
  EXPECT_EQ(a->uses, 0);
  EXPECT_EQ(again->uses, 1);
  Get_QList_Werte(i, &A, &Im, &In);
  EXPECT_NEAR(A, 30.0e-4, 1e-15);
  EXPECT_DOUBLE_EQ(Im, 0.0);
  // A thick-walled section is no thin-walled entry; index -1 neither.
  const int r = Add_QList_Import(Neu(2, kRechteck_Name, test::Rechteck_Antwort()));
  EXPECT_EQ(Is_QList_Duennwandig(r), 0);
  EXPECT_EQ(Is_QList_Duennwandig(-1), 0);
  EXPECT_EQ(Add_QList_Import(Neu(0, "", "")), -1);
}

// "#QLISTS" refers to the sections by position: written and read back
// with the sections in the same order, the links come back; sections no
// entry uses are deleted after the read.
TEST_F(Sonderliste, QlistsRoundTripKeepsTheLinks) {
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  Neu(1, kT_Name, "unused\n");
  ASSERT_EQ(Add_QList_Import(r), 1);
  ASSERT_EQ(Add_QList_Import(t), 2);
  FILE* f = std::tmpfile();
  Write_QLISTS(f);
  const std::string written = test::Read_Whole(f);
  EXPECT_NE(written.find("«Rechteck 200x100» 2 0 200.000000 1666.670000 6666.670000 10.000000 20.000000 "
                         "0.000000 0.000000\n 2\n"),
            std::string::npos);
  EXPECT_NE(written.find("«T-Profil 100x100x10» 2 0 25.000000"), std::string::npos);
  Reset_QList();
  EXPECT_EQ(t->uses, 0);
  Read_QLISTS(f);
  std::fclose(f);
  ASSERT_EQ(Get_QList_Count(), 3);
  EXPECT_EQ(Get_QList_Sonderquerschnitt(1), r);
  EXPECT_EQ(Get_QList_Sonderquerschnitt(2), t);
  EXPECT_EQ(Count_Sonderquerschnitte(), 2);  // the unused third is gone
  EXPECT_EQ(r->uses, 1);
}

// The imported sections are read from HAUS1.KXQ before "#QLISTS". When the
// file was missing (no sections) the entries that point at sections are
// reported once among the project's reading problems, naming the file and
// the sections (both imported ones; the IPE400 first in the list is a
// standard profile and is not named), and
// they keep their positions for the next save. With the sections present
// nothing is reported.
TEST_F(Sonderliste, MissingConversionFileIsReportedOnce) {
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  ASSERT_EQ(Add_QList_Import(r), 1);
  ASSERT_EQ(Add_QList_Import(t), 2);
  FILE* f = std::tmpfile();
  Write_QLISTS(f);
  const std::string written = test::Read_Whole(f);
  const std::size_t before = Get_Project_Read_Problems().size();
  Reset_QList();
  Read_QLISTS(f);
  EXPECT_EQ(Get_Project_Read_Problems().size(), before);  // sections present

  Reset_QList();
  Delete_All_Sonderquerschnitte();  // as after reading without HAUS1.KXQ
  Read_QLISTS(f);
  std::fclose(f);
  ASSERT_EQ(Get_Project_Read_Problems().size(), before + 1);
  EXPECT_EQ(Get_Project_Read_Problems().back(),
            "Querschnittsliste: die Datei der importierten Querschnitte HAUS1.KXQ fehlt oder ist "
            "beschädigt; ohne Querschnittsdaten: «Rechteck 200x100», «T-Profil 100x100x10». "
            "Stahlnachweise mit ihnen werden als nicht nachgewiesen ausgegeben.");
  EXPECT_EQ(Get_QList_Sonderquerschnitt(1), nullptr);
  FILE* g = std::tmpfile();
  Write_QLISTS(g);
  EXPECT_EQ(test::Read_Whole(g), written);  // the links are kept for the next save
  std::fclose(g);
}

// A project without "#QLISTS" keeps the list; the sections nothing uses
// are deleted.
TEST_F(Sonderliste, MissingChapterDeletesUnusedSections) {
  Neu(1, kT_Name, test::T_Antwort());
  FILE* f = std::tmpfile();
  std::fputs("#BASICS\n", f);
  Read_QLISTS(f);
  std::fclose(f);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
  EXPECT_EQ(Get_QList_Count(), 1);
}

// Marking for the document: the column marks its own section only, the
// bracing its posts, beam and a profiled diagonal.
TEST_F(Sonderliste, MarksTheSectionsAnElementUses) {
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  const int it = Add_QList_Import(t), ir = Add_QList_Import(r);
  Stahl_Daten rec;
  rec.Stiel_Profil = 0;
  rec.Riegel_Profil = ir;
  rec.Diagonale_Art = 0;
  rec.Diagonale_Profil = it;
  Mark_Stahl_Sonderquerschnitte(rec, true);
  EXPECT_EQ(r->print_flag + t->print_flag, 0);
  Mark_Stahl_Sonderquerschnitte(rec, false);
  EXPECT_EQ(r->print_flag, 1);
  EXPECT_EQ(t->print_flag, 0);  // a round-bar diagonal
  rec.Diagonale_Art = 2;
  Mark_Stahl_Sonderquerschnitte(rec, false);
  EXPECT_EQ(t->print_flag, 1);
  Reset_Sonderquerschnitt_PrintFlags();
  EXPECT_EQ(r->print_flag + t->print_flag, 0);
}

// The member check of the thin-walled T through the section file. The
// thin-walled analysis counts the web from the flange's face (the part of
// the web inside the flange is not counted twice):
//   A = 10·1.0 + (10 - 1.0/2)·1.5 = 24.25 cm²; N = 200 kN tension, normal
//   stresses alone:
//   EN 1993-1-1 6.2.3 (2), S235 f_y 235, γM0 1.0: U = 200/(24.25·23.5) = 0.35095;
//   DIN 18800-1, S235 f_y 240, γM 1.1: U = 200/(24.25·24/1.1) = 0.37801.
TEST_F(Sonderliste, ImportedSectionIsChecked) {
  NAD_EC3_Params& b = *Get_NAD_EC3_Params();
  b.Teil1.GammaM[0] = 1.0;
  b.Teil1.GammaM[1] = 1.1;
  const int i = Add_QList_Import(Neu(1, kT_Name, test::T_Antwort()));
  Write_PLAV_EIN_File();
  ASSERT_TRUE(Gibt("HAUS1PLAV.EIN"));
  struct Fall {
    int code;
    double gamma, U;
  };
  for (const Fall& c : {Fall{1, 1.0, 0.35095}, Fall{0, 1.1, 0.37801}}) {
    Set_Stahl_Nachweisoptionen(2, 0, 1, 1, 0, 0, 0, 0, 0, 0, c.gamma, c.code);
    Set_Stahl_Stab(0, i, 0.0);
    EXPECT_NEAR(Get_Stahl_Ausnutzung(200.0, 0.0, 0.0), c.U, 5e-5) << c.code;
  }
  Delete_PLAV_EIN_File();
  EXPECT_FALSE(Gibt("HAUS1PLAV.EIN"));
  // An entry whose section is missing (a lost or damaged section file) has
  // no section: the check cannot be made.
  Delete_All_Sonderquerschnitte();
  Set_Stahl_Stab(0, i, 0.0);
  EXPECT_EQ(Get_Stahl_Ausnutzung(200.0, 0.0, 0.0), -1.0);
}

// The section file is written anew for each calculation: a section edited
// in between (the same position, "#Q000001") is checked as it now is. The
// T's web 3.0 cm instead of 1.5: A = 10·1.0 + 9.5·3.0 = 38.5 cm², EN 1993
// S235, γM0 1.0: U = 200/(38.5·23.5) = 0.22106 (0.35095 before the edit).
// Before, the member's section record kept the request of the first file
// and the check went on with the old section.
TEST_F(Sonderliste, EditedSectionIsCheckedWithTheNewSectionFile) {
  NAD_EC3_Params& b = *Get_NAD_EC3_Params();
  b.Teil1.GammaM[0] = 1.0;
  Sonderquerschnitt_Import* rec = Neu(1, kT_Name, test::T_Antwort());
  const int i = Add_QList_Import(rec);
  for (const auto& [web, U] : {std::pair{" 3 3 4 1.5", 0.35095}, std::pair{" 3 3 4 3.0", 0.22106}}) {
    const std::string text = test::T_Antwort();
    rec->text = text.substr(0, text.find(" 3 3 4 1.5")) + web + "\n";
    Write_PLAV_EIN_File();
    Set_Stahl_Nachweisoptionen(2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1.0, 1);
    Set_Stahl_Stab(0, i, 0.0);
    EXPECT_NEAR(Get_Stahl_Ausnutzung(200.0, 0.0, 0.0), U, 5e-5) << web;
    Delete_PLAV_EIN_File();
  }
}

}  // namespace
}  // namespace kuvo
