// The "#LOADS" section: writing, reading back, files of the earlier format
// and refused values.
#include <cstdio>
#include <string>

#include "common/files/kfile.h"
#include "model/project.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

class Loads_File_Test : public Actions_Test {
 protected:
  std::string Path() const { return dir_ + "/HAUS1.INP"; }
  std::string Write() {
    FILE* f = KFile_Open(Path(), "w");
    EXPECT_NE(f, nullptr);
    Write_Loads(f);
    EXPECT_EQ(std::fclose(f), 0);
    std::string text;
    EXPECT_TRUE(Read_Text_File(Path(), text));
    return text;
  }
  void Read(const std::string& text) {
    ASSERT_TRUE(Write_Text_File(Path(), text));
    FILE* f = KFile_Open(Path(), "r");
    ASSERT_NE(f, nullptr);
    Read_Loads(f);
    std::fclose(f);
  }
  std::string Read_Bytes_Text() {
    std::string text;
    Read_Text_File(Path(), text);
    return text;
  }
  bool Has_Problem(const std::string& part) {
    for (const std::string& p : Get_Loads_Read_Problems())
      if (p.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Loads_File_Test, EmptyStructureWritesKeywordAndEnd) {
  EXPECT_EQ(Write(), "\n#LOADS\n *\n");
  Read("#LOADS\n *\n");
  EXPECT_EQ(Get_Loadstructure().head, nullptr);
  EXPECT_EQ(Get_Loadstructure().standard_actions_pending, 0);
}

TEST_F(Loads_File_Test, NoSectionLeavesEverythingAlone) {
  New_Einwirkung();
  Read("#BASICS\n 1 2 3\n");
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 1);
  EXPECT_EQ(Get_Loadstructure().standard_actions_pending, 1);
}

// The lines as the format prescribes them, for one action with one typed
// load case on two walls; the generated action behind it is not stored.
TEST_F(Loads_File_Test, WrittenLinesOfOneAction) {
  Add_Wall(1, 0, 0, 4, 0);
  Add_Wall(2, 0, 5, 4, 5);
  Einwirkung* e = New_Einwirkung();
  Set_Einwirkung_Name(e, "ständige Lasten");
  e->gamma_sup = 1.35;
  e->psiE = 1.0;
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  Set_Lastfall_Name(l, "Eigengewicht");
  l->wandlasten[1].qa = 3.25;
  l->wandlasten[1].qe = 4.5;
  Einwirkung* g = New_Einwirkung();
  g->generated = 1;
  const std::string pad(29, ' ');
  EXPECT_EQ(Write(),
            "\n#LOADS\n"
            " «ständige Lasten" + pad + "»\n"
            " 1 1 0 1 0 0 1 1 0 1\n"
            " 1.00 1.00 1.00 1.35 1.00 0.00 0.00 1 1 1.00 0\n"
            "   «Eigengewicht" + std::string(32, ' ') + "»\n"
            "   1 2 0 2 0 0 1 0\n"
            "   0 0.000000 0.000000 0.000000\n"
            "   1 0.000000 3.250000 4.500000\n"
            "   *\n"
            " *\n");
}

TEST_F(Loads_File_Test, RoundTripKeepsActionsLoadCasesRecordsAndTypedFactors) {
  Objekt* w1 = Add_Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Add_Wall(2, 0, 5, 4, 5);
  Einwirkung* g = New_Einwirkung();
  Set_Einwirkung_Name(g, "ständige Lasten");
  Lastfall* lg = New_Lastfall(LFA_NORMAL, g);
  lg->wandlasten[0].H = 12.5;
  lg->wandlasten[0].qa = 1.234567;
  lg->wandlasten[1].qe = -2.5;
  New_Lastfall(LFA_ERDDRUCK, g);
  Einwirkung* q = New_Einwirkung();
  Set_Einwirkung_Name(q, "Nutzlast Büro");
  q->category = 2;
  q->superposition = 1;
  q->kled = 4;
  q->kled_auto = 0;
  q->factors_auto = 0;
  q->psi0 = 0.7;
  q->psi1 = 0.5;
  q->psi2 = 0.3;
  q->psiE = 0.7575;  // typed value with four decimals
  q->gamma_sup = 1.5;
  q->gamma_inf = 0.0;
  Lastfall* lq = New_Lastfall(LFA_NORMAL, q);
  lq->automatic = 1;
  lq->automatik = New_Lastfall_Automatik();
  lq->automatik->Lastschema_Q = 2;
  lq->automatik->Lastordinate = 2.75;
  lq->automatik->Lastordinate_Multiplikator = 3;
  lq->automatik->Decke_Eigengewicht = 0.125;

  Write();
  Reset_Loadstructure();
  FILE* f = KFile_Open(Path(), "r");
  ASSERT_NE(f, nullptr);
  Read_Loads(f);
  std::fclose(f);
  EXPECT_TRUE(Get_Loads_Read_Problems().empty());

  Loadstructure& ls = Get_Loadstructure();
  EXPECT_EQ(ls.standard_actions_pending, 0);
  ASSERT_EQ(ls.einwirkung_count, 2);
  EXPECT_EQ(ls.lastfall_count, 3);
  Einwirkung* g2 = ls.head;
  Einwirkung* q2 = g2->next;
  EXPECT_EQ(g2->display_text, "1: ständige Lasten");
  EXPECT_EQ(q2->display_text, "2: Nutzlast Büro");
  EXPECT_EQ(q2->category, 2);
  EXPECT_EQ(q2->superposition, 1);
  EXPECT_EQ(q2->kled, 4);
  EXPECT_EQ(q2->kled_auto, 0);
  EXPECT_EQ(q2->factors_auto, 0);
  EXPECT_DOUBLE_EQ(q2->psiE, 0.7575);
  EXPECT_NE(Read_Bytes_Text().find(" 0.70 0.50 0.30 1.50 0.00 0.00 0.00 1 1 0.7575 0\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(q2->gamma_sup, 1.5);
  ASSERT_NE(g2->first_lastfall, nullptr);
  const Lastfall& l1 = *g2->first_lastfall;
  ASSERT_EQ(l1.wandlast_count, 2);
  EXPECT_EQ(l1.wandlasten[0].objekt, w1);
  EXPECT_DOUBLE_EQ(l1.wandlasten[0].H, 12.5);
  EXPECT_DOUBLE_EQ(l1.wandlasten[0].qa, 1.234567);
  EXPECT_EQ(l1.wandlasten[1].objekt, w2);
  EXPECT_DOUBLE_EQ(l1.wandlasten[1].qe, -2.5);
  EXPECT_EQ(l1.next->kind, LFA_ERDDRUCK);
  const Lastfall& l3 = *q2->first_lastfall;
  EXPECT_EQ(l3.automatic, 1);
  ASSERT_TRUE(l3.automatik);
  EXPECT_EQ(l3.automatik->Lastschema_Q, 2);
  EXPECT_EQ(l3.automatik->aus_Waende, 1);
  EXPECT_DOUBLE_EQ(l3.automatik->Lastordinate, 2.75);
  EXPECT_DOUBLE_EQ(l3.automatik->Lastordinate_Multiplikator, 3);
  EXPECT_DOUBLE_EQ(l3.automatik->Decke_Eigengewicht, 0.125);
  EXPECT_EQ(l3.einwirkung_index, 1);
}

// Earlier format: a 0 after the two place holders, no psiE; class 4 was
// "sehr kurz"; load-case lines without the format mark read their loads
// when they have no record.
TEST_F(Loads_File_Test, EarlierFormat) {
  Objekt* w1 = Add_Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Add_Wall(2, 0, 5, 4, 5);
  Read("#BASICS\n 1\n"
       "#LOADS\n"
       " «ständige Lasten»\n"
       " 1 1 0 1 0 0 1 1 0 1\n"
       " 1.00 1.00 1.00 1.35 1.00 0.00 0.00 0\n"
       "   «Eigengewicht»\n"
       "   1 2 0 2 0 0 0\n"
       "   1 0.000000 3.000000 4.000000\n"
       "   0 1.500000 5.000000 6.000000\n"
       "   *\n"
       " «Schnee»\n"
       " 2 1 1 11 0 4 0 1 0 1\n"
       " 0.50 0.20 0.10 1.50 0.00 0.00 0.00 0\n"
       "   *\n"
       " *\n"
       "#PRINTPROPS\n");
  EXPECT_TRUE(Get_Loads_Read_Problems().empty());
  Loadstructure& ls = Get_Loadstructure();
  ASSERT_EQ(ls.einwirkung_count, 2);
  Einwirkung* g = ls.head;
  Einwirkung* s = g->next;
  EXPECT_DOUBLE_EQ(g->psiE, 1.0);
  EXPECT_EQ(s->kled, 5);
  EXPECT_DOUBLE_EQ(s->psiE, 0.10);
  EXPECT_EQ(s->category, 11);
  const Lastfall& l = *g->first_lastfall;
  ASSERT_EQ(l.wandlast_count, 2);
  EXPECT_EQ(l.wandlasten[0].objekt, w2);  // running number 1
  EXPECT_DOUBLE_EQ(l.wandlasten[0].qe, 4.0);
  EXPECT_EQ(l.wandlasten[1].objekt, w1);
  EXPECT_DOUBLE_EQ(l.wandlasten[1].H, 1.5);
}

TEST_F(Loads_File_Test, RefusedValuesAreReportedAndTheRestStaysInStep) {
  Add_Wall(1, 0, 0, 4, 0);
  Read("#LOADS\n"
       " «A»\n"
       " 1 1 9 21 3 8 1 1 1 1\n"
       " 1.00 1.00 1.00 1.35 1.00 0.00 0.00 1 1 1.00 0\n"
       "   «L»\n"
       "   1 77 5 2 0 0 1 0\n"
       "   0 1.000000 2.000000 3.000000\n"
       "   7 1.000000 2.000000 3.000000\n"
       "   *\n"
       " «B»\n"
       " 2 1 1 1 0 2 1 1 0 1\n"
       " 0.70 0.50 0.30 1.50 0.00 0.00 0.00 1 1 0.30 0\n"
       "   *\n"
       " *\n");
  Loadstructure& ls = Get_Loadstructure();
  ASSERT_EQ(ls.einwirkung_count, 2);
  Einwirkung* a = ls.head;
  EXPECT_EQ(a->type, EWT_SONDERLAST);
  EXPECT_EQ(a->category, 16);
  EXPECT_EQ(a->superposition, 0);
  EXPECT_EQ(a->kled, 5);  // default class of "Sonderlast"
  EXPECT_EQ(a->generated, 0);
  const Lastfall& l = *a->first_lastfall;
  EXPECT_EQ(l.kind, LFA_NORMAL);
  EXPECT_EQ(l.einwirkung_index, 0);
  ASSERT_EQ(l.wandlast_count, 2);
  EXPECT_EQ(l.wandlasten[1].objekt, nullptr);
  EXPECT_EQ(a->next->display_text, "2: B");
  for (const char* p : {"ungültiger Typ 9", "ungültige Kategorie 21", "ungültige Überlagerung 3",
                        "ungültige KLED 8", "ungültige Art 77", "ungültiger Einwirkungsindex 5",
                        "1 Wandlast(en) ohne vorhandene Wand"})
    EXPECT_TRUE(Has_Problem(p)) << p;
}

TEST_F(Loads_File_Test, ImpossibleCountStopsTheSectionAndKeepsWhatWasRead) {
  Add_Wall(1, 0, 0, 4, 0);
  for (const char* count : {"-3", "2000000000"}) {
    Reset_Loadstructure();
    Read(std::string("#LOADS\n"
                     " «A»\n"
                     " 1 1 0 1 0 0 1 1 0 1\n"
                     " 1.00 1.00 1.00 1.35 1.00 0.00 0.00 1 1 1.00 0\n"
                     "   «L»\n"
                     "   1 2 0 ") + count + " 0 0 1 0\n"
                     "   0 1.000000 2.000000 3.000000\n"
                     "   *\n"
                     " *\n");
    EXPECT_EQ(Get_Loadstructure().einwirkung_count, 1) << count;
    EXPECT_TRUE(Has_Problem(std::string("ungültige Anzahl der Wandlasten ") + count)) << count;
  }
}

TEST_F(Loads_File_Test, RefusalsJoinTheProblemsOfTheProjectFile) {
  Add_Wall(1, 0, 0, 4, 0);
  const std::string saved_component = Get_Project_Component();
  Set_Project_Component(dir_ + "/HAUS1");
  Register_Actions_Module();
  ASSERT_TRUE(Write_Text_File(Path(),
                              "#LOADS\n"
                              " «A»\n"
                              " 1 1 0 1 0 0 1 1 0 1\n"
                              " 1.00 1.00 1.00 1.35 1.00 0.00 0.00 1 1 1.00 0\n"
                              "   «L»\n"
                              "   1 2 0 -3 0 0 1 0\n"
                              "   *\n"
                              " *\n"));
  Read_Project_File();
  bool reported = false;
  for (const std::string& p : Get_Project_Read_Problems())
    if (p.find("ungültige Anzahl der Wandlasten -3") != std::string::npos) reported = true;
  EXPECT_TRUE(reported);
  Set_Project_Component(saved_component);
}

// A section cut inside its first action: the action's lines are named
// with their lines, the action keeps the values of a new one (as a value
// outside its range does), and the missing end mark is named.
TEST_F(Loads_File_Test, TruncatedSectionIsReported) {
  Read("#LOADS\n"
       " «A»\n"
       " 1 1 0 1\n");
  for (const char* p : {"Kapitel LOADS, Zeile 3: Einwirkung 1: Zeile nicht lesbar (4 statt 10 Werte)",
                        "Kapitel LOADS, Zeile 4: Einwirkung 1: Zeile mit 11 Werten fehlt",
                        "Kapitel LOADS, Zeile 4: Liste der Einwirkungen ohne Endekennung"})
    EXPECT_TRUE(Has_Problem(p)) << p << "\n" << ::testing::PrintToString(Get_Loads_Read_Problems());
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 1);
}

}  // namespace

namespace {

// Factors and loads outside the ranges the pages use (ψ 0 to 1, γ_sup at
// least 1, loads within ±1e5 kN/m) are reported with the action or load
// case and not taken: the field keeps the value of a new record (ψ and γ
// 1.0, loads 0), the values beside it are read in step.
TEST_F(Loads_File_Test, FactorsAndLoadsOutOfTheirRangesAreReportedAndNotTaken) {
  Add_Wall(1, 0, 0, 4, 0);
  Read("#LOADS\n"
       " «A»\n"
       " 1 1 1 1 0 2 1 0 0 1\n"
       " 1000000000 0.50 0.30 0.90 0.00 0.00 0.00 1 1 0.30 0\n"
       "   «L»\n"
       "   1 2 0 1 0 0 1 0\n"
       "   0 0.50 1000000000000 2.00\n"
       "   *\n"
       " *\n");
  Loadstructure& ls = Get_Loadstructure();
  ASSERT_EQ(ls.einwirkung_count, 1);
  const Einwirkung& a = *ls.head;
  EXPECT_EQ(a.psi0, 1.0);
  EXPECT_EQ(a.psi1, 0.5);
  EXPECT_EQ(a.gamma_sup, 1.0);
  EXPECT_EQ(a.gamma_inf, 0.0);
  const Lastfall& l = *a.first_lastfall;
  ASSERT_EQ(l.wandlast_count, 1);
  EXPECT_EQ(l.wandlasten[0].H, 0.5);
  EXPECT_EQ(l.wandlasten[0].qa, 0.0);
  EXPECT_EQ(l.wandlasten[0].qe, 2.0);
  for (const char* p :
       {"Einwirkung 1, Wert Kombinationsbeiwert psi0 = 1000000000 liegt außerhalb von 0 bis 1 - es bleibt 1",
        "Einwirkung 1, Wert Teilsicherheitsfaktor sup = 0.9 liegt außerhalb von 1 bis 10 - es bleibt 1",
        "Lastfall 1, Wand 1, Wert Wandlast qa = 1e+12 kN/m liegt außerhalb von -100000 bis 100000 kN/m - es "
        "bleibt 0"})
    EXPECT_TRUE(Has_Problem(p)) << p << "\n" << ::testing::PrintToString(Get_Loads_Read_Problems());
}

}  // namespace

namespace {

// A column's force stands in the qa place of its load line and is held to
// the column's field, in kN, as the load-case page holds it: the reader
// named a column's force "Wandlast qa … kN/m" of "Wand 2".
TEST_F(Loads_File_Test, AColumnsForceIsReportedAsTheColumnsField) {
  Add_Wall(1, 0, 0, 4, 0);
  Add_Column(2, 2, 2);
  Read("#LOADS\n"
       " «A»\n"
       " 1 1 1 1 0 2 1 0 0 1\n"
       " 0.70 0.50 0.30 1.50 0.00 0.00 0.00 1 1 0.30 0\n"
       "   «L»\n"
       "   1 2 0 2 0 0 1 0\n"
       "   0 0.50 100000 2.00\n"
       "   1 0 -100000.1 0\n"
       "   *\n"
       " *\n");
  const Lastfall& l = *Get_Loadstructure().head->first_lastfall;
  ASSERT_EQ(l.wandlast_count, 2);
  EXPECT_EQ(l.wandlasten[0].qa, 100000.0);
  EXPECT_EQ(l.wandlasten[1].qa, 0.0);
  const char* p = "Lastfall 1, Stütze 2, Wert Stützenlast = -100000.1 kN liegt außerhalb von -100000 bis 100000 kN - es "
                  "bleibt 0";
  EXPECT_TRUE(Has_Problem(p)) << p << "\n" << ::testing::PrintToString(Get_Loads_Read_Problems());
}

}  // namespace

namespace {

// A favourable partial factor above the unfavourable one (1.3 > 1.2) is no
// pair of an action: both are refused with the action named, the action
// keeps the factors of a new record (1 and 1), and the file counts as read
// in part. Equal factors (accidental actions: 1 and 1) are taken.
TEST_F(Loads_File_Test, AFavourableFactorAboveTheUnfavourableOneIsRefused) {
  const auto action = [](const char* factors) {
    return std::string("#LOADS\n «A»\n 1 1 1 1 0 2 1 0 0 1\n 0.70 0.50 0.30 ") + factors + " 0 0 0\n   *\n *\n";
  };
  Read(action("1.20 1.30"));
  ASSERT_EQ(Get_Loadstructure().einwirkung_count, 1);
  EXPECT_EQ(Get_Loadstructure().head->gamma_sup, 1.0);
  EXPECT_EQ(Get_Loadstructure().head->gamma_inf, 1.0);
  EXPECT_EQ(Get_Loadstructure().head->psi0, 0.7);  // the values beside them are taken
  const char* p =
      "Einwirkung 1: Teilsicherheitsfaktor inf = 1.3 darf nicht größer sein als der Teilsicherheitsfaktor sup = 1.2 "
      "- es bleiben sup = 1 und inf = 1";
  EXPECT_TRUE(Has_Problem(p)) << ::testing::PrintToString(Get_Loads_Read_Problems());

  Read(action("1.00 1.00"));
  EXPECT_TRUE(Get_Loads_Read_Problems().empty()) << ::testing::PrintToString(Get_Loads_Read_Problems());
  EXPECT_EQ(Get_Loadstructure().head->gamma_inf, 1.0);
}

}  // namespace
