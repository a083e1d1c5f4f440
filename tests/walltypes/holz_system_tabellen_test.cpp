// System print of the timber frame walls and timber columns: rows worked by
// hand from the table writer's layout, the texts of the options and
// fasteners, the user-defined sheathing block and the cut of text cells.
//
// Layout of a row as the writer builds it: a number cell is a blank and the
// number right-aligned in the column width w; a text cell is two blanks, the
// text and blanks up to w - 1 visible characters. w is the larger of the
// descriptor width, the heading's width + 1 (not for the first column) and
// the unit's width + 1.
#include "walltypes/timber/holz_system_tabellen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "codes/nad.h"
#include "common/cp850.h"
#include "model/project.h"
#include "walltypes/timber/holz_tabellen.h"

using namespace kuvo;
using kuvo::test::Capture;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

int Count(const std::string& s, const std::string& part) {
  int n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

// A number cell: " " + the number right-aligned in w.
std::string Z(const std::string& number, int w) { return " " + std::string(w - number.size(), ' ') + number; }
// A text cell of w: two blanks, the text, blanks up to w - 1 visible characters.
std::string T(const std::string& text, int visible, int w) { return "  " + text + std::string(w - 1 - visible, ' '); }
std::string T(const std::string& text, int w) { return T(text, static_cast<int>(text.size()), w); }

// A wall of C24 studs 6/16 cm at 62.5 cm, chords 8/16 cm, OSB 3 of 15 mm on
// the back, no front sheathing, nails 2.8/65 at 100 mm.
Holz_Daten Wand() {
  Holz_Daten r;
  r.Rippe_Art = r.Rippe_innen_Art = r.Gurt_Art = r.Gurt_unten_Art = 0;  // Nadelvollholz
  r.Rippe_Guete = r.Rippe_innen_Guete = r.Gurt_Guete = r.Gurt_unten_Guete = 5;  // C24
  r.Rippe_b = r.Rippe_innen_b = 6.0;
  r.Rippe_h = 16.0;
  r.Gurt_b = r.Gurt_oben_b = r.Gurt_unten_b = 8.0;
  r.Rippenabstand = 62.5;
  r.Rippen_gleich = r.Gurte_gleich = 1;
  r.Beplankung_Art[0] = 4;  // OSB, grade 1 "OSB 3"
  r.Beplankung_Guete[0] = 1;
  r.Beplankung_t[0] = 15.0;
  r.Beplankung_Art[1] = 15;  // none
  r.Vertikallast_nur_Rippen = 0;
  r.Gurte_knicksicher = 0;
  r.Plattenraender_schubsteif = 0;
  return r;
}

std::string Print(int kind, int table, const std::vector<std::pair<int, Holz_Daten>>& rows) {
  Capture cap;
  const int n = static_cast<int>(rows.size());
  Init_HolzSystem_Tab(nullptr, nullptr, kind == 0 ? n : 0, kind == 1 ? n : 0);
  Print_HolzSystem_Tab(cap.file(), kind, table, 0, 0, 0.0, 0.0, nullptr);
  for (const auto& [nr, d] : rows) Print_HolzSystem_Tab(cap.file(), kind, table, 1, nr, 4.0, 2.75, &d);
  Print_HolzSystem_Tab(cap.file(), kind, table, 2, 0, 0.0, 0.0, nullptr);
  return cap.text();
}

// The tables print under the project's design code: DIN 1052 unless a test
// switches the project to the Eurocodes.
class HolzSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    norm_ = Basics().Norm;
    Basics().Norm = 0;
  }
  void TearDown() override { Basics().Norm = norm_; }
  int norm_ = 0;
};

}  // namespace

TEST_F(HolzSystem, InitAnswersFourWallTablesAndOneColumnTable) {
  int walls = 0, columns = 0;
  Init_HolzSystem_Tab(&walls, &columns, 3, 2);
  EXPECT_EQ(walls, 4);
  EXPECT_EQ(columns, 1);
  EXPECT_EQ(Holz_Tab_State().Anzahl_Waende, 3);
  EXPECT_EQ(Holz_Tab_State().Anzahl_Stuetzen, 2);
  // Outside the dispatch nothing is written.
  const Holz_Daten r = Wand();
  EXPECT_EQ(Print(0, 5, {{1, r}}), "");
  EXPECT_EQ(Print(1, 2, {{1, r}}), "");
  EXPECT_EQ(Print(2, 1, {{1, r}}), "");
}

// Studs 6/16 cm: b × 10 = 60, h × 10 = 160 mm; chords 80/160; spacing
// 62.5 cm -> 625 mm. Widths: Nr 4, NKL 4 (heading 3 + 1), member texts 40,
// a_r 5, HL 3 (heading 2 + 1); in the second table Ü_li/Ü_re 6 (unit
// "mm(*)" 5 + 1).
TEST_F(HolzSystem, StudsAndChordsRowsAndClosingLines) {
  Holz_Daten a = Wand();
  a.Ueberstand_links = 2.5;
  const std::string out = Print(0, 1, {{7, a}});
  const std::string stud = "Nadelvollholz C24, 60/160", chord = "Nadelvollholz C24, 80/160";
  EXPECT_TRUE(Contains(out, " 1 1 0\n Holz-Wandtafeln\n Rippen und Gurte\n")) << out;
  EXPECT_TRUE(Contains(out, Z("7", 4) + Z("1", 4) + T(stud, 40) + T(stud, 40) + Z("625", 5) + T("-", 3) + "\n"))
      << out;
  EXPECT_TRUE(Contains(out, Z("7", 4) + T(chord, 40) + T(chord, 40) + Z("25", 6) + Z("0", 6) + "\n")) << out;
  // The second table has no titles; both closing lines follow their table.
  EXPECT_EQ(Count(out, "#SHOWTABLE\n 0 0 0\n"), 1) << out;
  const std::size_t hl = out.find("╬bHL = Halbe Lagerung gemäß Steico Konstruktionsheft");
  const std::size_t second = out.find("#SHOWTABLE\n 0 0 0\n");
  const std::size_t foot = out.find("(*): Ü╬\\li╬r = Überstand der linken Randrippe,  Ü╬\\re╬r = Überstand der "
                                    "rechten Randrippe");
  ASSERT_NE(hl, std::string::npos) << out;
  ASSERT_NE(foot, std::string::npos) << out;
  EXPECT_LT(hl, second);
  EXPECT_LT(second, foot);
}

TEST_F(HolzSystem, WithoutWallsOnlyTheClosingLines) {
  const std::string out = Print(0, 1, {});
  EXPECT_FALSE(Contains(out, "#SHOWTABLE")) << out;
  EXPECT_TRUE(Contains(out, "Halbe Lagerung gemäß Steico")) << out;
  EXPECT_TRUE(Contains(out, "Überstand der rechten Randrippe")) << out;
  EXPECT_EQ(Print(0, 2, {}), "");
  EXPECT_EQ(Print(0, 4, {}), "");
  EXPECT_EQ(Print(1, 1, {}), "");
}

// "HL": "*" for Steico studs (outer, or inner when not the same as the
// outer), the half-bearing switch and one side without sheathing.
TEST_F(HolzSystem, HalfBearingMark) {
  struct Case {
    int aussen, innen, gleich, halbe, vorn;
    const char* mark;
  };
  const Case cases[] = {
      {-12, -12, 1, 1, 15, "*"},  // Steico Wall, front open
      {-12, -12, 1, 1, 4, "-"},   // both sides sheathed
      {-12, -12, 1, 0, 15, "-"},  // switch off
      {0, -13, 0, 1, 15, "*"},    // Steico Joist inner studs
      {0, -13, 1, 1, 15, "-"},    // inner studs are the outer (solid) ones
  };
  for (const Case& c : cases) {
    Holz_Daten r = Wand();
    r.Rippe_Art = c.aussen;
    r.Rippe_innen_Art = c.innen;
    r.Rippe_Guete = r.Rippe_innen_Guete = 0;
    r.Rippen_gleich = c.gleich;
    r.Rippen_Knickwert = c.halbe;
    r.Beplankung_Art[1] = c.vorn;
    const std::string out = Print(0, 1, {{1, r}});
    // The HL cell closes the row of the first table.
    EXPECT_TRUE(Contains(out, Z("625", 5) + T(c.mark, 3) + "\n")) << c.aussen << " " << c.innen << "\n" << out;
  }
}

// Steico LVL outer studs 4.5/20 cm: "…, 45/200, liegend" for the page's
// position 0 ("liegend"), "hochkant" for 1.
TEST_F(HolzSystem, LaminatedVeneerLumberShowsItsPosition) {
  Holz_Daten r = Wand();
  r.Rippe_Art = 19;
  r.Rippe_Guete = 0;
  r.Rippe_b = 4.5;
  r.Rippe_h = 20.0;
  r.Rippe_Option = 0;
  std::string out = Print(0, 1, {{1, r}});
  EXPECT_TRUE(Contains(out, ", 45/200, liegend ")) << out;
  r.Rippe_Option = 1;
  out = Print(0, 1, {{1, r}});
  EXPECT_TRUE(Contains(out, ", 45/200, hochkant ")) << out;
  // Solid timber shows no position word.
  EXPECT_FALSE(Contains(out, "80/200, ")) << out;
}

// Sheathing table: widths Nr 4, names 24, Dicke 6 (1 decimal), NKL 4,
// Stöße 6. The front side without sheathing: name "ohne", numbers "---".
TEST_F(HolzSystem, SheathingRowWithoutFrontSheathing) {
  const std::string out = Print(0, 2, {{3, Wand()}});
  EXPECT_TRUE(Contains(out, " 0 1 0\n Beplankung\n")) << out;
  EXPECT_TRUE(Contains(out, Z("3", 4) + T("OSB 3", 24) + Z("15.0", 6) + Z("1", 4) + Z("0", 6) + Z("0", 6) +
                                T("ohne", 24) + Z("---", 6) + Z("---", 4) + Z("---", 6) + Z("---", 6) + "\n"))
      << out;
  EXPECT_FALSE(Contains(out, "Benutzerdefinierte Parameter")) << out;
}

namespace {

Holz_Freies_Material Platte(const char* name) {
  Holz_Freies_Material m;
  m.Typ = 6;
  std::strncpy(m.Name, name, sizeof m.Name - 1);
  const double E[4] = {3800.4, 2500.0, 4200.0, 4200.0};
  for (int k = 0; k < 4; ++k) {
    m.E_mean[k] = E[k];
    m.G_mean[k] = 350.0;
    m.fm_k[k] = 18.0;
    m.ft_k[k] = 9.0 + k;  // diaphragm tension 11.00 and 12.00
    m.fc_k[k] = 15.0;
    m.fv_k[k] = 3.5;
  }
  for (int nkl = 0; nkl < 3; ++nkl)
    for (int ldc = 0; ldc < 5; ++ldc) m.kmod[nkl][ldc] = nkl == 2 ? 0.0 : 0.6 + 0.1 * ldc;
  m.kdef[0] = 0.8;
  m.kdef[1] = 1.0;
  m.kdef[2] = 2.5;
  return m;
}

Holz_Daten Frei_Wand(const Holz_Freies_Material& hinten, const Holz_Freies_Material* vorn) {
  Holz_Daten r = Wand();
  r.Beplankung_Art[0] = 6;
  r.Beplankung_Guete[0] = -999;
  r.Frei[0] = hinten;
  if (vorn != nullptr) {
    r.Beplankung_Art[1] = 6;
    r.Beplankung_Guete[1] = -999;
    r.Beplankung_t[1] = 12.0;
    r.Frei[1] = *vorn;
  }
  return r;
}

}  // namespace

// One value block per distinct material, in the order of first use, before
// the sheathing table.
TEST_F(HolzSystem, UserDefinedSheathingPrintsOneBlockPerMaterial) {
  const Holz_Freies_Material a = Platte("Platte A"), b = Platte("Platte B");
  // Two walls with the same material (one of them on both sides): one block.
  std::string out = Print(0, 2, {{1, Frei_Wand(a, &a)}, {2, Frei_Wand(a, nullptr)}});
  EXPECT_EQ(Count(out, "Benutzerdefinierte Parameter"), 1) << out;
  EXPECT_TRUE(Contains(out, T("Platte A", 24) + Z("15.0", 6))) << out;
  EXPECT_LT(out.find("Benutzerdefinierte Parameter"), out.find(" Beplankung\n"));
  // A second name makes a second material.
  out = Print(0, 2, {{1, Frei_Wand(a, nullptr)}, {2, Frei_Wand(b, &a)}});
  EXPECT_EQ(Count(out, "Benutzerdefinierte Parameter"), 2) << out;
  EXPECT_LT(out.find("Sperrholz Platte A"), out.find("Sperrholz Platte B"));
  // A side switched to no sheathing keeps its material but uses none.
  Holz_Daten ohne = Frei_Wand(a, &b);
  ohne.Beplankung_Art[1] = 15;
  out = Print(0, 2, {{1, ohne}});
  EXPECT_EQ(Count(out, "Benutzerdefinierte Parameter"), 1) << out;
  EXPECT_TRUE(Contains(out, T("ohne", 24) + Z("---", 6))) << out;
}

TEST_F(HolzSystem, CompareUserDefinedMaterials) {
  Holz_Freies_Material a = Platte("X"), b = Platte("X");
  EXPECT_EQ(Compare_Beplankung_frei(a, b), 0);
  // Bytes after the end of the name do not count.
  b.Name[50] = 'z';
  EXPECT_EQ(Compare_Beplankung_frei(a, b), 0);
  b = a;
  b.kdef[2] = 2.6;
  EXPECT_NE(Compare_Beplankung_frei(a, b), 0);
  b = a;
  b.Lochleibung_aktiv = 1;
  EXPECT_NE(Compare_Beplankung_frei(a, b), 0);
  b = a;
  b.Typ = 4;
  EXPECT_NE(Compare_Beplankung_frei(a, b), 0);
}

// The value block: label column 34, number columns 10; stiffnesses without
// decimals (3800.4 -> "3800"), strengths and factors with two; heading row
// only.
TEST_F(HolzSystem, UserDefinedValueBlock) {
  Capture cap;
  Holz_Freies_Material m = Platte("Meine Platte");
  Print_Eingabedaten_Beplankung_frei(cap.file(), m);
  std::string out = cap.text();
  EXPECT_TRUE(Contains(out, "╬bBenutzerdefinierte Parameter Sperrholz Meine Platte╬r")) << out;
  EXPECT_TRUE(Contains(out, T("E-Modul E╬\\mean╬r", 13, 34) + Z("3800", 10) + Z("2500", 10) + "\n")) << out;
  EXPECT_TRUE(Contains(out, T("Zug f╬\\t,k╬r", 8, 34) + Z("11.00", 10) + Z("12.00", 10) + "\n")) << out;
  // k_mod by load-duration class: permanent 0.60, 0.60, 0.00.
  EXPECT_TRUE(Contains(out, T("ständig", 7, 34) + Z("0.60", 10) + Z("0.60", 10) + Z("0.00", 10) + "\n")) << out;
  EXPECT_TRUE(Contains(out, T("sehr kurz", 34) + Z("1.00", 10) + Z("1.00", 10) + Z("0.00", 10) + "\n")) << out;
  EXPECT_TRUE(Contains(out, T("k╬\\def╬r", 4, 34) + Z("0.80", 10) + Z("1.00", 10) + Z("2.50", 10) + "\n")) << out;
  EXPECT_FALSE(Contains(out, "st?ndig")) << out;
  EXPECT_FALSE(Contains(out, "Lochleibungsspannung")) << out;
  // Six tables, each with the heading row alone (" 1 0 …": no unit row).
  EXPECT_EQ(Count(out, "#SHOWTABLE"), 6) << out;
  EXPECT_EQ(Count(out, " 1 0 -1 -1 "), 6) << out;

  m.Lochleibung_aktiv = 1;
  m.Lochleibung[0] = 0.082;
  m.Lochleibung[1] = -0.3;
  m.Lochleibung[2] = 0.6;
  m.Lochleibung[3] = 1.0;
  m.Typ = 9;
  Capture cap2;
  Print_Eingabedaten_Beplankung_frei(cap2.file(), m);
  out = cap2.text();
  EXPECT_TRUE(Contains(out, "Parameter nicht definiertes Material Meine Platte")) << out;
  EXPECT_TRUE(Contains(out, "Formel berechnet: f╬\\h,k╬r = 0.08 d╬/(-0.30)╬r t╬/(0.60)╬r ╦╬/(1.00)╬r")) << out;
  EXPECT_GT(out.find("Lochleibungsspannung"), out.rfind("#SHOWTABLE"));
}

TEST_F(HolzSystem, PanelKindNames) {
  const std::pair<int, const char*> cases[] = {{4, "OSB"},        {5, "Gipskarton"},  {6, "Sperrholz"},
                                               {7, "Spanplatte"}, {8, "Faserplatte"}, {9, "nicht definiertes Material"},
                                               {-1, "nicht definiertes Material"}};
  for (const auto& [kind, name] : cases) EXPECT_STREQ(Get_Holzwerkstoff_Typname(kind), name) << kind;
}

// The options text of one side, rule by rule.
TEST_F(HolzSystem, FastenerOptionsText) {
  struct Case {
    int typ, vorgebohrt, kern, geharzt, scheibe, art;
    double D;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0.0, ""},                                        // plain nail
      {0, 1, 0, 0, 0, 0, 0.0, "vorgebohrt"},
      {16, 1, 1, 0, 0, 0, 0.0, "vorgebohrt mit î ¾ Kern-î"},            // three-quarter flag wins
      {17, 1, 0, 0, 0, 0, 0.0, "vorgebohrt"},
      {11, 0, 0, 0, 1, 0, 1.0, ""},                                       // SPAX, D not above 1.0
      {11, 1, 0, 0, 1, 0, 12.0, "vorgebohrt, U-Scheibe î 12 "},  // 29 characters cut to 27
      {15, 1, 0, 0, 1, 2, 40.0, "vorgebohrt, gedrehte U-Scheibe î 40 mm"},  // cut to 27 below
      {15, 0, 0, 0, 1, 1, 40.0, ", gepresste U-Scheibe î 40 mm"},
      {14, 0, 0, 0, 0, 0, 30.0, ""},                                      // washer flag clear
      {43, 1, 0, 0, 1, 0, 30.0, "vorgebohrt"},                            // ASSY 43: no washer text
      {2, 0, 0, 0, 1, 0, 30.0, ", U-Scheibe î 30 mm"},                    // screw without pre-drilling
      {1, 0, 0, 1, 0, 0, 0.0, "geharzt"},
      {1, 1, 0, 0, 0, 0, 0.0, ""},
      {-1, 1, 0, 0, 1, 0, 30.0, ""},                                      // glued
  };
  for (const Case& c : cases) {
    Holz_Daten r;
    const int s = 1;
    r.VM_Typ[s] = c.typ;
    r.VM_Option2[s] = c.vorgebohrt;
    r.VM_Option5[s] = c.kern;
    r.VM_Option6[s] = c.geharzt;
    r.VM_Option8[s] = c.scheibe;
    r.VM_Option9[s] = c.art;
    r.VM_Wert1[s] = c.D;
    // At most 27 characters of the document (î and ¾ are one each).
    std::string expected = c.text;
    if (c.typ == 15 && c.vorgebohrt == 1) expected = "vorgebohrt, gedrehte U-Sche";
    if (c.typ == 15 && c.vorgebohrt == 0) expected = ", gepresste U-Scheibe î 40 ";
    EXPECT_EQ(Get_VM_Optionen_Text(r, s), expected) << c.typ;
  }
}

TEST_F(HolzSystem, FastenerTypeText) {
  const std::pair<int, const char*> cases[] = {
      {-2, "ohne Verbund"},
      {-1, "Klebeverbindung"},
      {0, "Nagel"},
      {1, "Klammer, f╬\\uk╬r=800 N/mm²"},
      {2, "Schraube 1A, f╬\\uk╬r=800 N/mm²"},
      {10, "Schraube 3C, f╬\\uk╬r=800 N/mm²"},
      {15, "ASSY-plus VG Senkfräst.kopf"},
      {16, "Sondernagel 1A, f╬\\uk╬r=800 N/mm²"},
      {29, "Stabdübel"},
      {34, "Sondernagel 1D, f╬\\uk╬r=800 N/mm²"},
      {42, "Sondernagel 3F, f╬\\uk╬r=800 N/mm²"},
      {43, "nicht definiert"},
      {-3, "nicht definiert"},
  };
  for (const auto& [typ, text] : cases) EXPECT_EQ(Get_VM_Typ_Text(typ, 800.0), text) << typ;
  // In a cell of 28 the text keeps 27 characters, the markup counted.
  EXPECT_EQ(Holz_Zellentext(Get_VM_Typ_Text(2, 800.0).c_str(), 28), "Schraube 1A, f╬\\uk╬r=800 N/");
}

// Back: special nail 1A, pre-drilled to ¾ of the core, d 4.0, l 60, l_ef 40,
// d_k 8, a_v 75, one row (stored 0). Front without sheathing: "--" and "---".
// Widths: types and options 28, d 5 (front 6), l, l_ef, d_k, a_v 6, "reihig"
// 7 (heading 6 + 1).
TEST_F(HolzSystem, FastenerTables) {
  Holz_Daten r = Wand();
  r.VM_Typ[0] = 16;
  r.VM_Option2[0] = 1;
  r.VM_Option5[0] = 1;
  r.VM_d[0] = 4.0;
  r.VM_l[0] = 60.0;
  r.VM_Wert5[0] = 40.0;
  r.VM_Wert4[0] = 8.0;
  r.VM_Abstand[0] = 75.0;
  r.VM_Zusatzreihen[0] = 0;
  const std::string out = Print(0, 3, {{2, r}});
  EXPECT_TRUE(Contains(out, " 0 1 0\n Verbindungsmittel hintere Beplankung\n")) << out;
  EXPECT_TRUE(Contains(out, " 0 1 0\n Verbindungsmittel vordere Beplankung\n")) << out;
  EXPECT_TRUE(Contains(out, Z("2", 4) + T("Sondernagel 1A", 28) + T("vorgebohrt mit î ¾ Kern-î", 25, 28) +
                                Z("4.0", 5) + Z("60.0", 6) + Z("40.0", 6) + Z("8.0", 6) + Z("75.0", 6) + Z("1", 7) +
                                "\n"))
      << out;
  EXPECT_TRUE(Contains(out, Z("2", 4) + T("--", 28) + T("--", 28) + Z("---", 6) + Z("---", 6) + Z("---", 6) +
                                Z("---", 6) + Z("---", 6) + Z("---", 7) + "\n"))
      << out;
}

// A plain nail (code 0) without rope effect takes l_ef = l as its dialog
// shows it: 65 instead of the 0 of a record that never went through the
// dialog; with rope effect its own l_ef 45 stands. Nail d 3.1, l 65, d_k
// 6.2, a_v 75 mm.
TEST_F(HolzSystem, PlainNailShowsNoEffectiveLength) {
  for (const int seilwirkung : {0, 1}) {
    Holz_Daten r = Wand();
    r.VM_Typ[0] = 0;
    r.VM_Option4[0] = seilwirkung;
    r.VM_d[0] = 3.1;
    r.VM_l[0] = 65.0;
    r.VM_Wert5[0] = seilwirkung != 0 ? 45.0 : 0.0;
    r.VM_Wert4[0] = 6.2;
    r.VM_Abstand[0] = 75.0;
    const std::string out = Print(0, 3, {{2, r}});
    EXPECT_TRUE(Contains(out, Z("3.1", 5) + Z("65.0", 6) + Z(seilwirkung != 0 ? "45.0" : "65.0", 6) + Z("6.2", 6) +
                                  Z("75.0", 6)))
        << seilwirkung << "\n" << out;
  }
}

// Options " R+S GmK" and five single blanks when every flag is clear; the
// checks "S P G R V" or blanks.
TEST_F(HolzSystem, ChecksAndOptionsTable) {
  Holz_Daten a = Wand();
  Holz_Daten b = Wand();
  b.Holzart_Douglasie = 1;
  b.Plattenraender_schubsteif = 1;
  b.Rk_erhoehen = 1;
  b.Check_Scheibe.Schalter = b.Check_Schwelle.Schalter = b.Check_Druckgurt.Schalter = b.Check_Rippen.Schalter = 0;
  b.Check_Verformung.Schalter = 1;
  // Widths: Nr 4, options 38, checks 12.
  std::string out = Print(0, 4, {{1, a}, {2, b}});
  EXPECT_TRUE(Contains(out, " 0 1 5\n Nachweise und Optionen\n R = vertikaler Lastabtrag nur über Rippen")) << out;
  EXPECT_TRUE(Contains(out, "\n 10.6(4) = Erhöhung von Rk gem. DIN 1052, 10.6(4)\n")) << out;
  EXPECT_TRUE(Contains(out, Z("1", 4) + T(" R+S GmK     ", 38) + T("S P G R V", 12) + "\n")) << out;
  EXPECT_TRUE(Contains(out, Z("2", 4) + T(" R+S GmK PRS 10.6(4)   Dg", 38) + T("        V", 12) + "\n")) << out;
  // Under the Eurocodes the capacity token and the third line change.
  Basics().Norm = 1;
  b.Vertikallast_nur_Rippen = 1;
  b.Gurte_knicksicher = 1;
  out = Print(0, 4, {{2, b}});
  EXPECT_TRUE(Contains(out, T(" R  GoK PRS 9.2.4.2 (5)   Dg", 38))) << out;
  EXPECT_TRUE(Contains(out, "\n F╬\\v,Rk╬r wird gemäß DIN EN 1995, 9.2.4.2 (5) erhöht (Plattenränder allseitig "
                            "schubsteif verbunden)\n"))
      << out;
}

// Columns: section 46 wide (heading "Holz b/h bzw. î"), NKL 4, checks 10
// (heading 9 + 1). A circular column of 20 cm: "î 200".
TEST_F(HolzSystem, TimberColumnTable) {
  Holz_Daten rund, eckig, ohne;
  rund.Stuetze_Art = eckig.Stuetze_Art = ohne.Stuetze_Art = 0;
  rund.Stuetze_Guete = eckig.Stuetze_Guete = ohne.Stuetze_Guete = 5;
  rund.Stuetze_Form = 1;
  rund.Stuetze_d = 20.0;
  rund.Stuetze_Nutzungsklasse = 2;
  rund.Check_Stuetze.Knicken_y = 0;
  eckig.Stuetze_b = 12.0;
  eckig.Stuetze_d = 16.0;
  ohne.Stuetze_Form = 3;  // unknown shape: empty section cell
  ohne.Check_Stuetze.Knicken_x = ohne.Check_Stuetze.Knicken_y = 0;
  const std::string out = Print(1, 1, {{4, rund}, {5, eckig}, {6, ohne}});
  EXPECT_TRUE(Contains(out, " 1 0 1\n Holzstützen\n Kx = Knicken in x-Richtung, Ky = Knicken in y-Richtung\n"))
      << out;
  EXPECT_TRUE(Contains(out, Z("4", 4) + T("Nadelvollholz C24, î 200", 24, 46) + Z("2", 4) + T("Kx   ", 10) + "\n"))
      << out;
  EXPECT_TRUE(Contains(out, Z("5", 4) + T("Nadelvollholz C24, 120/160", 46) + Z("1", 4) + T("Kx Ky", 10) + "\n"))
      << out;
  EXPECT_TRUE(Contains(out, Z("6", 4) + T("", 46) + Z("1", 4) + T("     ", 10) + "\n")) << out;
  EXPECT_EQ(Holz_Tab_State().Zeilen_Stuetzen_System, 3);
}

// A text cut to its cell never splits a markup code, and a cut inside bold
// or script text closes it within the cell.
TEST_F(HolzSystem, CellTextCutKeepsMarkupWhole) {
  struct Case {
    const char* text;
    int max;
    const char* cut;
  };
  const Case cases[] = {
      {"abcdef", 4, "abcd"},
      {"abc", 4, "abc"},
      {"abc╬bX╬r", 4, "abc"},          // "╬b" would not fit whole
      {"ab╬bCDEF╬r", 5, "ab"},         // no empty bold is left
      {"╬bABCDEF╬r", 6, "╬bAB╬r"},     // bold closed within the 6
      {"12.5-╬b40.0╬r-12.5", 9, "12.5-"},
      {"12.5-╬b40.0╬r-12.5", 12, "12.5-╬b40.╬r"},
      {"12.5-╬b40.0╬r-12.5", 13, "12.5-╬b40.0╬r"},
      {"î ¾ Kern", 3, "î ¾"},             // one character each
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Holz_Text_kuerzen(c.text, c.max), c.cut) << c.text << " " << c.max;
  }
  EXPECT_EQ(Holz_Zellentext("abcdef", 4), "abc");
  EXPECT_EQ(Holz_Zellentext(nullptr, 4), "");
}

// The whole block of the column table, worked from the writer's rules:
// widths Nr 4, section 46, NKL 4, checks 10 give the column ends 5, 52, 57
// (the rules) and 68. A heading or unit of d characters starts at
// pos + round((w - d) / 2), halves away from zero: "Nr." at 1, "Holz b/h
// bzw. î" (15) at 5 + 16 = 21, "NKL" at 53, "Nachweise" at 58; units "-" at
// 2, "mm" at 27, "-" at 54, the text column "TXT" shows none. Every line of
// the block starts with a blank.
TEST_F(HolzSystem, ColumnTableGoldenBlock) {
  Holz_Daten rund, eckig;
  rund.Stuetze_Art = eckig.Stuetze_Art = 0;
  rund.Stuetze_Guete = eckig.Stuetze_Guete = 5;
  rund.Stuetze_Form = 1;
  rund.Stuetze_d = 20.0;
  rund.Stuetze_Nutzungsklasse = 2;
  rund.Check_Stuetze.Knicken_y = 0;
  eckig.Stuetze_b = 12.0;
  eckig.Stuetze_d = 16.0;
  auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
  const std::string expected =
      std::string("#MOVEYPOS\n1 0.1000\n#SHOWTABLE\n 1 0 1\n Holzstützen\n"
      " Kx = Knicken in x-Richtung, Ky = Knicken in y-Richtung\n"
      " 1 1 -1 -1 3\n 5.000000 52.000000 57.000000\n") +
      // heading: Nr. 1..4 pad to 5, section 21..36 pad to 52, NKL 53..56, Nachweise 58..67
      "  ╬rNr. " + blanks(16) + "╬rHolz b/h bzw. î" + blanks(16) + " ╬rNKL " + " ╬rNachweise \n" +
      // units: "-" at 2, "mm" at 27..29 pad to 52, "-" at 54, nothing up to 68
      "   ╬r-  " + blanks(22) + "╬rmm" + blanks(23) + "  ╬r-  " + blanks(11) + "\n" +
      Z("4", 4) + T("Nadelvollholz C24, î 200", 24, 46) + Z("2", 4) + T("Kx   ", 10) + "\n" +
      Z("5", 4) + T("Nadelvollholz C24, 120/160", 46) + Z("1", 4) + T("Kx Ky", 10) + "\n" +
      "#END_OF_TEXT\n#MOVEYPOS\n1 -0.4000\n";
  EXPECT_EQ(Print(1, 1, {{4, rund}, {5, eckig}}), expected);
}

// In the document file the signs are the bytes of the document font: the
// diameter 0x8C, three quarters 0xF3, the markup sign 0xCE, ρ 0xCB.
TEST_F(HolzSystem, SignsAreTheDocumentFontBytes) {
  Holz_Daten r;
  r.VM_Typ[0] = 16;
  r.VM_Option5[0] = 1;
  EXPECT_EQ(Utf8_To_Cp850(Get_VM_Optionen_Text(r, 0)), "vorgebohrt mit \x8C \xF3 Kern-\x8C");
  Holz_Freies_Material m;
  m.Lochleibung_aktiv = 1;
  Capture cap;
  Print_Eingabedaten_Beplankung_frei(cap.file(), m);
  EXPECT_NE(Utf8_To_Cp850(cap.text()).find("\xCB\xCE/(0.00)\xCEr"), std::string::npos) << cap.text();
  EXPECT_EQ(Utf8_To_Cp850(Get_VM_Typ_Text(1, 600.0)), "Klammer, f\xCE\\uk\xCEr=600 N/mm\xFD");
}
