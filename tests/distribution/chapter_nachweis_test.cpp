// Chapter "materialabhängige Nachweisergebnisse": print switches, the
// protocol sub-chapters and the summary strips with their bars, limits and
// reinforcement cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "distribution/calc.h"
#include "distribution/chapter_results.h"
#include "distribution/results.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/steel/stahl_result.h"
#include "model/holz_daten.h"
#include "walltypes/timber/holz_result.h"
#include "document/printprops.h"
#include "model/project.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/requests.h"
#include "walltypes/userdef/userdef.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

constexpr int kNachweise = 75, kZusammenfassung = 77, kProtokoll = 78;
constexpr int kFreiWaende = 20, kFreiStuetzen = 21;

class Chapter_Nachweis_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
    Set_Print_Switch(kNachweise, 1);
    Set_Print_Switch(kZusammenfassung, 1);
    Set_Print_Switch(kProtokoll, 1);
    Set_Print_Switch(kFreiWaende, 1);
    Set_Print_Switch(kFreiStuetzen, 1);
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }

  Objekt* Frei_Wall(int number, double u) {
    Objekt* o = Wall(number, 0, 0, 4, 0);
    auto r = std::make_unique<Frei_Wand_Result>();
    r->u_max = u;
    o->Eigenschaften.Result = std::move(r);
    return o;
  }
  Objekt* Concrete_Wall(int number, double u, double a_sv, double a_sh, double As_z) {
    Objekt* o = Wall(number, 0, 5, 4, 5);
    o->Eigenschaften.Material = MAT_STAHLBETON;
    auto r = std::make_unique<Stahlbetonwand_Result>();
    r->Zustand = 0;
    r->Umax = u;
    r->asv_end_max = a_sv;
    r->ash_end_max = a_sh;
    r->Asz_links = As_z;
    o->Eigenschaften.Result = std::move(r);
    return o;
  }
  Objekt* Concrete_Column(int number, double A_s) {
    Objekt* o = Column(number, 8, 4);
    o->Eigenschaften.Material = MAT_STAHLBETON;
    auto r = std::make_unique<Stahlbetonstuetze_Result>();
    r->Zustand = 0;
    r->As_end = A_s;
    o->Eigenschaften.Result = std::move(r);
    return o;
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The bar of a strip: frame 610…1010 and the fill to u·400 + 610.
std::string Bar(int w) {
  return " 1 610 16 1010 16\n 1 610 41 1010 41\n 1 610 16  610 41\n 1 1010 16 1010 41\n"
         " 61\n 50 100 200 200\n 59\n 20 8\n 60\n 24 611 40 " +
         std::to_string(w) + " 17\n 61\n 50 0 0 0\n 60\n 1 " + std::to_string(w) + " 16 " + std::to_string(w) +
         " 41\n 61\n 50 0 0 255\n 60\n 34 1040 45 OK_HAKEN\n 61\n 50 0 0 0\n 60\n";
}

TEST_F(Chapter_Nachweis_Test, ChapterSwitchOffWritesNothing) {
  Frei_Wall(1, 0.5);
  Set_Print_Switch(kNachweise, 0);
  EXPECT_EQ(Write_Chapter(&Print_NachweisResults), "");
}

// A concrete wall (u = 0.5, a_sv 1.234, a_sh 2.5, A_s,z 0.11 cm²), a
// user-defined wall at exactly 100 % and a concrete column (A_s 3.14 cm²):
// every check is fulfilled, the maximum is 100 % with the full bar
// (w = 1.0·400 + 610 = 1010) and the closing line follows.
TEST_F(Chapter_Nachweis_Test, SummaryWithConcreteAndFulfilledChecks) {
  Set_Print_Switch(kProtokoll, 0);
  Concrete_Wall(1, 0.5, 1.234, 2.5, 0.11);
  Frei_Wall(2, 1.0);
  Concrete_Column(3, 3.14);
  const std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_FALSE(Has(text, "benutzerdefinierte Wände"));
  EXPECT_TRUE(Has(text, "#STRIPEGRAFIC\n0 0 3\n\n Erläuterungen:  max. erf. a╬\\sv╬r"));
  EXPECT_TRUE(Has(text, " 2 1750 46 «max. erf. A╬\\s,z╬r»\n 1 0 15 2000 15\n0\n"));
  // Concrete wall: 50 %, bar to 0.5·400 + 610 = 810, reinforcement cells.
  EXPECT_TRUE(Has(text, "7 4\n 2 100 16 «Stahlbetonwand»\n7 7\n 2 480 16 «  50%»\n" + Bar(810) +
                            "7 7\n 2 1100 16 «    1.23 cm²/m»\n 2 1400 16 «    2.50 cm²/m»\n"
                            " 2 1700 16 «    0.11 cm²»\n0\n"));
  // User-defined wall at 100 %: fulfilled.
  EXPECT_TRUE(Has(text, " 2 100 16 «benutzerdef. Wand»\n7 7\n 2 480 16 « 100%»\n" + Bar(1010) + "0\n"));
  // The column rows start with the rule across 2000; the column counts 0 %.
  // Its A_s is the total area of the section: "3.14 cm²" ("%8.2f cm²"),
  // never per metre as a wall's.
  EXPECT_TRUE(Has(text, "65 260\n 1 0 65 2000 65\n7 7\n 2  0 16 «  3»\n7 4\n 2 100 16 «Stahlbetonstütze»\n"
                        "7 7\n 2 480 16 «   0%»\n" +
                            Bar(610) + "7 7\n 2 1180 16 «    3.14 cm²»\n0\n"));
  EXPECT_FALSE(Has(text, "3.14 cm²/m"));
  EXPECT_TRUE(Has(text, " 2 102 16 «Maximum»\n7 7\n 2 480 16 « 100%»\n" + Bar(1010) + " 0\n 65 260\n"));
  EXPECT_TRUE(Has(text, "«alle geforderten Nachweise wurden erfolgreich geführt.»\n0\n"));
}

// 1.005 and above fails ("! ? ! ? !"), as does a user-defined wall without
// a record (1000.0 = 100000 %); the closing strips are then left out. A
// concrete wall with A_s,z = 0.1 cm² gets no A_s,z cell. Without concrete
// the rules end at 1100 and there are no explanation lines.
TEST_F(Chapter_Nachweis_Test, FailedElementsSuppressTheClosingLines) {
  Set_Print_Switch(kProtokoll, 0);
  Frei_Wall(1, 1.005);
  Objekt* bare = Wall(2, 0, 5, 4, 5);
  (void)bare;
  std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_TRUE(Has(text, "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2000 0 85\n"));
  EXPECT_TRUE(Has(text, " 2  535 46 «max. Ausnutzung»\n 1 0 15 1100 15\n0\n"));
  // 1.005 prints as 100 % but lies on the failing side of the limit.
  EXPECT_TRUE(Has(text, " 2 480 16 « 100%»\n7 7\n 2  665 16 «! ? ! ? !»\n0\n"));
  EXPECT_TRUE(Has(text, " 2 480 16 «100000%»\n7 7\n 2  665 16 «! ? ! ? !»\n0\n"));
  EXPECT_FALSE(Has(text, "Maximum"));
  EXPECT_FALSE(Has(text, "erfolgreich"));

  Delete_All_Objects();
  Concrete_Wall(3, 0.2, 1.0, 1.0, 0.1);
  text = Write_Chapter(&Print_NachweisResults);
  EXPECT_FALSE(Has(text, " 2 1700 16"));
  EXPECT_TRUE(Has(text, " 2 1400 16 «    1.00 cm²/m»\n0\n"));
}

// A concrete element without a valid result answers -1: "  ??" and "nicht
// nachgewiesen" (the check could not be made), no reinforcement cells.
TEST_F(Chapter_Nachweis_Test, InvalidResultShowsQuestionMarks) {
  Set_Print_Switch(kProtokoll, 0);
  Objekt* o = Concrete_Wall(1, 0.3, 1.0, 1.0, 1.0);
  o->Eigenschaften.Result->Zustand = 2;
  const std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_TRUE(Has(text, " 2 480 16 «  ??»\n7 7\n 2  665 16 «nicht nachgewiesen»\n0\n"));
  EXPECT_FALSE(Has(text, "«! ? ! ? !»"));
  EXPECT_FALSE(Has(text, "cm²/m»"));
}

// The strip of an element without a valid result names the reason where the
// element or its record knows it. Cases worked by hand from the record:
//   steel bracing, Zustand 1 (a member check without section)  -> "Querschnitt
//     fehlt oder nicht nachweisbar"
//   steel column, Zustand 2 (no EC3 partial factors)            -> "keine
//     Teilsicherheitsbeiwerte (EC3)"
//   user-defined wall with u = 0.30 in its record, but its material record
//     refused on reading (not checked: the 30 % must not show) -> "Materialdaten
//     fehlerhaft", "  ??" instead of " 30%"
//   concrete wall, Zustand 2 (the module names no reason)       -> plain text
// No element is proved, so the "Maximum" strip is left out.
TEST_F(Chapter_Nachweis_Test, SummaryNamesTheReasonOfAMissingResult) {
  Set_Print_Switch(kProtokoll, 0);
  Objekt* bracing = Wall(1, 0, 0, 4, 0);
  bracing->Eigenschaften.Material = MAT_STAHL;
  auto rb = std::make_unique<Stahlverband_Result>();
  rb->Zustand = kStahl_Fehler_Nachweis;
  rb->U_max = 0.2;
  bracing->Eigenschaften.Result = std::move(rb);
  Objekt* column = Column(2, 8, 4);
  column->Eigenschaften.Material = MAT_STAHL;
  auto rc = std::make_unique<Stahlstuetze_Result>();
  rc->Zustand = kStahl_Fehler_EC3;
  rc->U_max = 0.2;
  column->Eigenschaften.Result = std::move(rc);
  Objekt* refused = Frei_Wall(3, 0.3);
  refused->Eigenschaften.Frei.Lesefehler = "Zeile 2, Wert \"x\" ungültig";
  Objekt* concrete = Concrete_Wall(4, 0.3, 1.0, 1.0, 1.0);
  concrete->Eigenschaften.Result->Zustand = 2;

  const std::string text = Write_Chapter(&Print_NachweisResults);
  struct Fall {
    int nummer;
    const char* zeilen;
  };
  const Fall faelle[] = {
      {1, " 2 100 16 «Stahlverband»\n7 7\n 2 480 16 «  ??»\n7 7\n"
          " 2  665 16 «nicht nachgewiesen: Querschnitt fehlt oder nicht nachweisbar»\n0\n"},
      {2, " 2 100 16 «Stahlstütze»\n7 7\n 2 480 16 «  ??»\n7 7\n"
          " 2  665 16 «nicht nachgewiesen: keine Teilsicherheitsbeiwerte (EC3)»\n0\n"},
      {3, " 2 100 16 «benutzerdef. Wand»\n7 7\n 2 480 16 «  ??»\n7 7\n"
          " 2  665 16 «nicht nachgewiesen: Materialdaten fehlerhaft»\n0\n"},
      {4, " 2 100 16 «Stahlbetonwand»\n7 7\n 2 480 16 «  ??»\n7 7\n 2  665 16 «nicht nachgewiesen»\n0\n"},
  };
  for (const Fall& f : faelle) EXPECT_TRUE(Has(text, f.zeilen)) << f.nummer;
  EXPECT_FALSE(Has(text, "« 30%»"));
  EXPECT_FALSE(Has(text, "« 20%»"));
  EXPECT_FALSE(Has(text, "Maximum"));
  EXPECT_FALSE(Has(text, "erfolgreich"));
}

// A storey with a solid-timber column (material code 5 with the column
// flag) beside a user-defined wall at 40 %. The column gets no result record
// from the calculation (the request answers none) and so is never checked:
// its strip must not read "0 %" with the tick. Worked from the input:
//   wall 1:   u = 0.40 -> " 40%", bar to 0.40·400 + 610 = 770, proved
//   column 2: no record -> "  ??" and "nicht nachgewiesen: " with the reason
//             that no solid-timber column is checked (enter it as a timber
//             column); the type cell keeps "Vollholzwand"
// One element not proved: no "Maximum" strip, no closing success line.
TEST_F(Chapter_Nachweis_Test, SolidTimberColumnIsNotShownAsProved) {
  Set_Print_Switch(kProtokoll, 0);
  Frei_Wall(1, 0.40);
  Objekt* column = Column(2, 8, 4);
  column->Eigenschaften.Material = MAT_VOLLHOLZ;
  column->Eigenschaften.Result = Request_New_Result(*column);
  ASSERT_EQ(column->Eigenschaften.Result, nullptr);

  const std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_TRUE(Has(text, " 2 100 16 «benutzerdef. Wand»\n7 7\n 2 480 16 «  40%»\n" + Bar(770) + "0\n")) << text;
  EXPECT_TRUE(Has(text, "65 260\n 1 0 65 1100 65\n7 7\n 2  0 16 «  2»\n7 4\n 2 100 16 «Vollholzwand»\n"
                        "7 7\n 2 480 16 «  ??»\n7 7\n"
                        " 2  665 16 «nicht nachgewiesen: kein Nachweis für Vollholzstützen, als Holzstütze "
                        "eingeben»\n0\n"))
      << text;
  EXPECT_FALSE(Has(text, "«   0%»")) << text;
  EXPECT_FALSE(Has(text, "Maximum"));
  EXPECT_FALSE(Has(text, "erfolgreich"));
}

// The protocol: one sub-chapter per material group with elements, in the
// table's order; the user-defined groups only with their extra switches.
TEST_F(Chapter_Nachweis_Test, ProtocolSubChaptersFollowTheirSwitches) {
  Set_Print_Switch(kZusammenfassung, 0);
  Frei_Wall(1, 0.25);
  Objekt* c = Column(2, 8, 4);
  auto r = std::make_unique<Frei_Stuetze_Result>();
  r->u_V_max = 0.4;
  r->u_max = 0.4;
  c->Eigenschaften.Result = std::move(r);

  std::string text = Write_Chapter(&Print_NachweisResults);
  const size_t walls = text.find(" ╬@1.1. benutzerdefinierte Wände\n");
  const size_t columns = text.find(" ╬@1.2. benutzerdefinierte Stützen\n");
  ASSERT_NE(walls, std::string::npos);
  ASSERT_NE(columns, std::string::npos);
  EXPECT_LT(walls, columns);
  EXPECT_TRUE(Has(text, "    1      0      0      0      0       0       0  ╬H     25╬r\n"));
  EXPECT_TRUE(Has(text, "    2     40      0 ╬H     40╬r\n"));
  EXPECT_FALSE(Has(text, "Zusammenfassung"));

  Set_Print_Switch(kFreiWaende, 0);
  text = Write_Chapter(&Print_NachweisResults);
  EXPECT_FALSE(Has(text, "benutzerdefinierte Wände"));
  EXPECT_TRUE(Has(text, " ╬@1.1. benutzerdefinierte Stützen\n"));
}

// A nail-laminated wall: the sub-chapter "Vollholzwände" with the tables
// of its kind whose checks are on (here the deformation check only).
TEST_F(Chapter_Nachweis_Test, SolidTimberWallTables) {
  Set_Print_Switch(kZusammenfassung, 0);
  Objekt* o = Wall(4, 0, 0, 4, 0);
  o->Eigenschaften.Material = MAT_VOLLHOLZ;
  Vollholz_Daten& v = o->Eigenschaften.Vollholz;
  Init_Vollholz_Defaults(v);
  v.Wandtyp = 1;
  v.BSTH_Normalspannung.Schalter = 0;
  v.BSTH_Schubfluss.Schalter = 0;
  v.BSTH_Anker.Schalter = 0;
  v.BSTH_Verformung.u = 3.2;
  v.BSTH_Verformung.u_zul = 9.1667;
  v.BSTH_Verformung.eta = 0.349;
  const std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_TRUE(Has(text, " ╬@1.1. Vollholzwände\n")) << text;
  EXPECT_TRUE(Has(text, " Brettstapelholzwand Verformung\n Beanspruchungen\n")) << text;
  EXPECT_FALSE(Has(text, "Brettsperrholzwand")) << text;
  EXPECT_FALSE(Has(text, "Schubfluss")) << text;
}

// A nail-laminated wall 4 m long whose anchors sit 2000 mm from either end
// (2 · 2000 = 4000 mm leaves no lever arm between them), checked as the
// calculation checks it: the check is not made, its tables show no row of
// zeros for it but name the rule in place of its values (every table of
// its checks that are on, the support forces too), the summary names the
// rule.
TEST_F(Chapter_Nachweis_Test, SolidTimberWallThatBreaksARuleIsNamedNotProved) {
  Set_Print_Switch(76, 3);
  Objekt* w = Wall(5, 0, 3, 4, 3);
  Init_Vollholz_Defaults(w->Eigenschaften.Vollholz);
  w->Eigenschaften.Material = MAT_VOLLHOLZ;
  w->Eigenschaften.Vollholz.Wandtyp = 1;
  w->Eigenschaften.Vollholz.BSTH_Anker.a = 2000.0;
  w->Eigenschaften.Result = Request_New_Result(*w);
  ASSERT_NE(w->Eigenschaften.Result, nullptr);
  const Nachweis_Kontext k = Nachweis_Kontext_des_Projekts();
  Request_Check_Wand(k, *w, 4.0, 2.0, -1, 0.0, 0.0, 0.0, w->Eigenschaften.Result.get());
  Request_Check_Wand(k, *w, 4.0, 2.0, 0, 30.0, 30.0, 20.0, w->Eigenschaften.Result.get());
  const std::string text = Write_Chapter(&Print_NachweisResults);
  // The reason in lines the page holds (at most 90 characters), the rest in
  // a strip of its own below (one line of 118 ran over the page's edge).
  EXPECT_TRUE(Has(text, " 2 100 16 «Vollholzwand»\n7 7\n 2 480 16 «  ??»\n7 7\n"
                        " 2  665 16 «nicht nachgewiesen: 2 · Abstand a des Zugankers = 2 · 2000 = 4000 mm muss "
                        "kleiner sein als»\n0\n65 260\n7 7\n 2  665 16 «die Wandlänge l = 4000 mm»\n0\n"))
      << text;
  const std::string zeile =
      "\n    5 ╬{╬Z}nicht nachgewiesen: 2 · Abstand a des Zugankers = 2 · 2000 = 4000 mm muss kleiner sein als die "
      "Wandlänge l = 4000 mm\n";
  for (const char* titel : {" Brettstapelholzwand Drucknormalspannungen\n", " Brettstapelholzwand Schubfluss",
                            " Brettstapelholzwand Verformung\n", " Brettstapelholzwand minimale Auflagerkräfte\n"}) {
    const std::size_t von = text.find(titel);
    ASSERT_NE(von, std::string::npos) << titel;
    const std::string tabelle = text.substr(von, text.find("#END_OF_TEXT", von) - von);
    EXPECT_TRUE(Has(tabelle, zeile)) << tabelle;
    EXPECT_FALSE(Has(tabelle, "0.00")) << tabelle;
  }
  EXPECT_FALSE(Has(text, "b = 0.00 l")) << text;
  EXPECT_FALSE(Has(text, "erfolgreich"));
}

// Elements whose check lacks a resistance, fed through their records and
// checked as the calculation checks them (DIN 1052, load group 3, walls of
// 2.5 m under qa = qe = 5 kN/m, H = 10 kN), are named in the protocol and
// the summary and are never "erfüllt":
//   timber frame wall 1, OSB/3 of 6 mm behind (its strength classes begin
//     above 6 mm): f_v,k = 0, so f_v,d = 0 and the side carries no shear
//     flow; before, the diaphragm table read U = 0.00 "Nachweis erfüllt"
//   timber frame wall 2 as the defaults (OSB/3 15 mm): proved, its verdict
//     is that of the others
//   user-defined wall 3 with H max,d = 0 (a limit of a project file) under
//     H = 10 kN: before 10/0.01 = 1000 %, a made-up number
// Walls 1 and 3 are not proved: no closing success line.
TEST_F(Chapter_Nachweis_Test, ChecksWithoutResistanceAreNamedNotProved) {
  Set_Print_Switch(76, 1);
  Basics().Norm = 0;
  const Nachweis_Kontext k = Nachweis_Kontext_des_Projekts();
  const auto pruefe = [&](Objekt* o) {
    o->Eigenschaften.Result = Request_New_Result(*o);
    ASSERT_NE(o->Eigenschaften.Result, nullptr);
    Request_Check_Wand(k, *o, o->Laenge, 2.5, -1, 0.0, 0.0, 0.0, o->Eigenschaften.Result.get());
    Request_Check_Wand(k, *o, o->Laenge, 2.5, 3, 5.0, 5.0, 10.0, o->Eigenschaften.Result.get());
  };
  for (int nr : {1, 2}) {
    Objekt* w = Wall(nr, 0, 3.0 * nr, 2.5, 3.0 * nr);
    w->Eigenschaften.Material = MAT_HOLZ;
    w->Eigenschaften.Holz = Holz_Daten{};
    if (nr == 1) w->Eigenschaften.Holz.Beplankung_t[0] = 6.0;
    pruefe(w);
  }
  Objekt* frei = Wall(3, 5, 0, 7.5, 0);
  frei->Eigenschaften.Frei.H_max_d = 0.0;
  pruefe(frei);

  const std::string text = Write_Chapter(&Print_NachweisResults);
  const std::string holz = "Schubfestigkeit der Beplankung hinten f_v,d = 0";
  const std::string grenze = "zulässige Bemessungslast H_max,d = 0";
  // The diaphragm table: wall 1 named under it, wall 2's verdict.
  EXPECT_TRUE(Has(text, " => Nr. 1: ╬bnicht nachgewiesen: " + holz + "╬r\n")) << text;
  EXPECT_TRUE(Has(text, " => Ausnutzung der übrigen: ╬bU = ")) << text;
  EXPECT_FALSE(Has(text, "╬bU = 0.00 Nachweis erfüllt")) << text;
  // The user-defined table: the row of wall 3 names the limit, one line
  // over the value columns ("╬{╬Z}").
  EXPECT_TRUE(Has(text, "    3  ╬{╬Z}nicht nachgewiesen: " + grenze + "\n")) << text;
  // The summary.
  EXPECT_TRUE(Has(text, " 2 100 16 «Holztafel»\n7 7\n 2 480 16 «  ??»\n7 7\n 2  665 16 «nicht nachgewiesen: " + holz +
                            "»\n"))
      << text;
  EXPECT_TRUE(Has(text, " 2 100 16 «benutzerdef. Wand»\n7 7\n 2 480 16 «  ??»\n7 7\n"
                        " 2  665 16 «nicht nachgewiesen: " + grenze + "»\n"))
      << text;
  EXPECT_FALSE(Has(text, "erfolgreich"));
}

// The concrete sub-chapters carry the printers of the concrete module: at
// the print-list level 1 ("kurz") one summary line per wall and per column,
// each table closed with its summary block.
TEST_F(Chapter_Nachweis_Test, ConcreteProtocolTables) {
  Set_Print_Switch(kZusammenfassung, 0);
  Set_Print_Switch(76, 1);
  Concrete_Wall(1, 0.5, 1.234, 2.5, 0.11);
  Concrete_Column(2, 3.14);
  const std::string text = Write_Chapter(&Print_NachweisResults);
  const size_t walls = text.find(" Stahlbetonwände\n");
  const size_t columns = text.find(" Stahlbetonstützen\n");
  ASSERT_NE(walls, std::string::npos);
  ASSERT_NE(columns, std::string::npos);
  EXPECT_LT(walls, columns);
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 1 1 3\n Stahlbetonwandergebnisse\n"));
  EXPECT_TRUE(Has(text, "    1    2.50  1.23    ---    50 "));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 1 1 1\n Stahlbetonstützenergebnisse\n"));
  EXPECT_TRUE(Has(text, "    2    3.14\n#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n"));
}

}  // namespace
