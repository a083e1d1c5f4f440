// The c/t check of the steel members counts: a section whose plate parts
// exceed the c/t limit of the class the check relies on is not proved, with
// the reason, while its c/t check is on; the c/t result stands beside the
// utilisation in the result row and on the column's panel. Before, the c/t
// results were computed and dropped: a column of an imported thin-walled I
// with 2 mm flanges (c/t ≈ 43 against a class-3 limit ≈ 21) was "erfüllt"
// with the utilisation of its normal stresses, the c/t check on or off.
#include <gtest/gtest.h>

#include <string>

#include "codes/nad.h"
#include "model/objekt.h"
#include "model/project.h"
#include "steel_ct_hilfen.h"
#include "steel_sonder_fixture.h"
#include "steel_text.h"
#include "walltypes/check_context.h"
#include "walltypes/requests.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using Grenz_ct = test::Sonder_Test;

const char* const kI_Name = "I 400x180               ";  // 24 characters

// An I 400 × 180 as the cross-section program describes it: the flange
// axes at z = 0 and 39.8 cm, each flange two lines of 9 cm from the web
// node, thickness t_f; the web on y = 0, 0.86 cm thick.
std::string I_Antwort(double t_f) {
  char lines[200];
  std::snprintf(lines, sizeof lines,
                "LINES 5\n 1 1 2 %.2f\n 2 2 3 %.2f\n 3 2 5 0.86\n 4 4 5 %.2f\n 5 5 6 %.2f\n", t_f, t_f, t_f, t_f);
  return std::string("PLAV-EXPORT V.2\nOBJECT 1 0 0 «") + kI_Name +
         "»\nVALUES\n.A__ 41.256\n.IMM 10000.0\n.INN 200.0\n.HZ_ 40.0\n.BY_ 18.0\n"
         "NODES 6\n 1 -9.0 0.0\n 2 0.0 0.0\n 3 9.0 0.0\n 4 -9.0 39.8\n 5 0.0 39.8\n 6 9.0 39.8\n" +
         lines;
}

class Grenz_ct_Test : public Grenz_ct {
 protected:
  // A column on the section of flanges t_f under N (kN, compression): the
  // elastic check of the normal stresses, χ = 1 (no flexural buckling).
  Stahlstuetze_Result Stuetze(double t_f, int code, int grade, int ct, double N, Stahl_Daten* out = nullptr) {
    Delete_PLAV_EIN_File();
    Reset_QList();
    Delete_All_Sonderquerschnitte();
    const int i = Add_QList_Import(Neu(1, kI_Name, I_Antwort(t_f)));
    Write_PLAV_EIN_File();
    Basics().Norm = code;
    Stahl_Daten rec;
    rec.Stiel_Profil = i;
    rec.Stiel_Guete = grade;
    rec.Biegeknicken = 0;
    rec.Grenz_ct = ct;
    rec.Gamma_M = 1.1;
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(rec, 2.8, 0, N, &r, kuvo_test::Test_Kontext());
    if (out != nullptr) *out = rec;
    return r;
  }
  test::EC3_Teilbeiwerte ec3_;
};

// Hand calculation, N = 400 kN compression, χ = 1.
//   Area of the line model (the web between the flange faces):
//     A = 2·18·t_f + (39.8 − t_f)·0.86.
//   c of the flange outstand from the web face (EN 1993-1-1 Table 5.2,
//   sheet 2): c = (18 − 0.86)/2 = 8.57 cm; of the web between the flange
//   faces (sheet 1): c = 39.8 − t_f.
//   Uniform compression: ψ = 1, k_σ = 0.43 for the outstand (EN 1993-1-5
//   Table 4.2), 4.0 for the internal part.
//   The class-3 limits at a compression σ below f_y/γM: EN 1993-1-1 Table
//   5.2 with ε = √(235/f_y), raised to ε₃ = ε·√((f_y/γM0)/σ) (5.5.2(9)):
//   outstand 21 ε₃ √k_σ = 13.7706 ε₃, internal 42 ε₃/(0.67 + 0.33ψ) = 42 ε₃.
//   DIN 18800-1 Tab. 13 (Elastisch-Elastisch, one-sided support):
//   grenz (b/t) = 305 √(k_σ/(γM σ)) = 12.9100·√(240/(γM σ)).
// Thin flanges t_f = 0.2 cm: A = 7.2 + 39.6·0.86 = 41.256 cm²,
//   σ = 400/41.256 = 9.69556 kN/cm² = 96.9556 N/mm².
//   EN, S450 (f_y 440 for t ≤ 40 mm, EN 1993-1-1 Table 3.1), γM0 1.0:
//     U = 96.9556/440 = 0.22035;
//     ε = √(235/440) = 0.730815, ε₃ = 0.730815·√(440/96.9556) = 1.556852;
//     flange: c/t = 8.57/0.2 = 42.85, limit 13.7706·1.556852 = 21.4388,
//       42.85/21.4388 = 1.99871 > 1: class 4, not proved;
//     (web: 39.6/0.86 = 46.047 against 42·1.556852 = 65.388: 0.7042).
//   DIN 18800, S235 (f_y 240), γM 1.1: σ_R,d = 218.182 N/mm²,
//     U = 96.9556/218.182 = 0.44438;
//     flange: grenz (b/t) = 12.9100·√(240/(1.1·96.9556)) = 12.9100·1.500107
//       = 19.3664, 42.85/19.3664 = 2.21259 > 1: not proved.
// Compact flanges t_f = 1.2 cm: A = 43.2 + 38.6·0.86 = 76.396 cm²,
//   σ = 400/76.396 = 52.3588 N/mm²; EN S450: U = 52.3588/440 = 0.118997;
//   ε₃ = 0.730815·√(440/52.3588) = 2.118539;
//   flange: 7.1417/(13.7706·2.118539) = 7.1417/29.1736 = 0.24480;
//   web: (38.6/0.86)/(42·2.118539) = 44.8837/88.9786 = 0.50443: the web
//   governs, class 3, the utilisation as without the c/t check.
TEST_F(Grenz_ct_Test, ThinFlangedImportedColumnIsNotProvedWhileItsCtCheckIsOn) {
  struct Fall {
    const char* name;
    double t_f;
    int code, grade, ct;
    double U, U_ct;  // U_ct −1: no c/t result
    int zustand;
  };
  const Fall faelle[] = {
      {"EN thin flanges, c/t on", 0.2, 1, 3, 1, 0.22035, 1.99871, kStahl_Fehler_Grenz_ct},
      {"EN thin flanges, c/t off", 0.2, 1, 3, 0, 0.22035, -1.0, 0},
      {"DIN thin flanges, b/t on", 0.2, 0, 0, 1, 0.44438, 2.21259, kStahl_Fehler_Grenz_ct},
      {"DIN thin flanges, b/t off", 0.2, 0, 0, 0, 0.44438, -1.0, 0},
      {"EN compact flanges, c/t on", 1.2, 1, 3, 1, 0.118997, 0.50443, 0},
      {"EN compact flanges, c/t off", 1.2, 1, 3, 0, 0.118997, -1.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    test::Expect_Stuetze_ct(Stuetze(f.t_f, f.code, f.grade, f.ct, 400.0), f.zustand, f.U, f.U_ct, f.code);
  }
}

// The reason in the result row and on the panel; the c/t result beside the
// utilisation of a proved column (cases of the test above).
TEST_F(Grenz_ct_Test, CtResultStandsBesideTheUtilisation) {
  Stahl_Daten rec;
  Stahlstuetze_Result r = Stuetze(0.2, 1, 3, 1, 400.0, &rec);
  const std::string grund =
      "nicht nachgewiesen: c/t über grenz (c/t) der Klasse 3 (Klasse 4 ohne wirksamen Querschnitt), c/t 200 %";
  EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true), grund);
  // The short reason of the summary of all elements.
  const Walltype_Module& modul = *Get_Walltype_Module(MAT_STAHL);
  EXPECT_STREQ(modul.Grund_ohne_Ergebnis(1, &r), "c/t über grenz (c/t)");
  Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(rec, r);
  EXPECT_EQ(t.ct, "c/t = 200 %");
  EXPECT_EQ(t.grund, grund);
  FILE* doc = std::tmpfile();
  Print_Stahlverband_Ergebnisse(doc, 1, 1, 1, 20, 0.0, 2.8, &rec, 2, &r);
  // In the table the reason stands over the value columns ("╬{╬Z}").
  EXPECT_EQ(test::Read_Whole(doc), "   20   ╬{╬Z}" + grund + "\n");
  std::fclose(doc);

  r = Stuetze(0.2, 0, 0, 1, 400.0, &rec);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true),
            "nicht nachgewiesen: b/t über grenz (b/t) Elastisch-Elastisch (ohne Beulnachweis), b/t 221 %");
  EXPECT_EQ(Get_Stahlstuetze_Panel_Text(rec, r).ct, "b/t = 221 %");
  EXPECT_STREQ(modul.Grund_ohne_Ergebnis(1, &r), "b/t über grenz (b/t)");

  r = Stuetze(1.2, 1, 3, 1, 400.0, &rec);
  t = Get_Stahlstuetze_Panel_Text(rec, r);
  EXPECT_EQ(t.ct, "c/t = 50 %");
  EXPECT_EQ(t.grund, "");
  doc = std::tmpfile();
  Print_Stahlverband_Ergebnisse(doc, 1, 1, 1, 20, 0.0, 2.8, &rec, 2, &r);
  EXPECT_EQ(test::Read_Whole(doc), "   20    -400.00    -400.00   1.0000 ╬H     12╬r       50\n");
  std::fclose(doc);
  r = Stuetze(1.2, 1, 3, 0, 400.0, &rec);
  EXPECT_EQ(Get_Stahlstuetze_Panel_Text(rec, r).ct, "c/t: kein Nachweis");
}

// A bracing whose posts are the thin-flanged I (its beam the compact one)
// is not proved while its c/t check is on; the reason names the posts.
// Under q = 300 kN/m on L = 4 m (F 20 kN, H 3.2 m) the posts carry
// N = −(2·300 + 300)·4/6 = −600 kN and −616 kN: σ ≈ 600/41.256 = 145 N/mm²,
// ε₃ = 0.730815·√(440/145.4) = 1.271, flange limit 13.7706·1.271 = 17.5
// against c/t 42.85. The beam's compressed flange (c/t 7.14) stays below
// 13.7706·ε = 10.06, its stress being above f_y/γM0 (no raise of ε).
TEST_F(Grenz_ct_Test, BracingNamesTheMemberWhoseCtIsAboveItsLimit) {
  Basics().Norm = 1;
  const int duenn = Add_QList_Import(Neu(1, kI_Name, I_Antwort(0.2)));
  const int kompakt = Add_QList_Import(Neu(1, "I 400x180 kompakt       ", I_Antwort(1.2)));
  Write_PLAV_EIN_File();
  Stahl_Daten rec;
  rec.Stiel_Profil = duenn;
  rec.Riegel_Profil = kompakt;
  rec.Stiel_Guete = rec.Riegel_Guete = rec.Diagonale_Guete = 3;
  rec.Biegeknicken = 0;
  rec.Nachweistyp = 2;
  for (int ct : {1, 0}) {
    rec.Grenz_ct = ct;
    Stahlverband_Result v;
    Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
    Check_Stahlverband(rec, 4.0, 2.8, 0, 300.0, 300.0, 20.0, &v, kuvo_test::Test_Kontext());
    if (ct == 0) {
      EXPECT_EQ(v.Zustand, 0);
      EXPECT_EQ(v.ct_Stiele.U, -1.0);
      continue;
    }
    EXPECT_EQ(v.Zustand, kStahl_Fehler_Grenz_ct);
    EXPECT_GT(v.ct_Stiele.U, 1.0);
    EXPECT_LT(v.ct_Riegel.U, 1.0);
    EXPECT_EQ(v.ct_Diagonalen.U, -1.0);  // a round bar has no plate parts
    const Stahl_ct_Stab s = Get_Stahlverband_ct(v);
    EXPECT_STREQ(s.name, "Stiele");
    EXPECT_NE(Get_Stahl_Fehler_Grund(v, rec, false).find("(Stiele)"), std::string::npos);
  }
}

}  // namespace
}  // namespace kuvo
