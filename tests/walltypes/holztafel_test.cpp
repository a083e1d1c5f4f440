#include "walltypes/timber/holztafel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

#include "codes/nad.h"
#include "timber/fasteners/vm_katalog.h"
#include "common/files/kfile.h"
#include "common/qdl/qdl_scene.h"
#include "model/model_fixture.h"
#include "model/objsections.h"
#include "model/project.h"
#include "walltypes/requests.h"
#include "walltypes/timber/holz_nachweis.h"

using namespace kuvo;

namespace {

// The timber rules of these tests: DIN 1052.
constexpr timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();


std::string Record_Text(const Holz_Daten& rec) {
  static char buffer[65536];
  std::fill(std::begin(buffer), std::end(buffer), 0);
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  Write_Holz_Daten(f, rec);
  std::fclose(f);
  return buffer;
}

bool Read_Text(const std::string& text, Holz_Daten& rec) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Holz_Daten(f, rec);
  std::fclose(f);
  return ok;
}

Holz_Daten Defaults() {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  return r;
}

// A record of an old version: the lines that version had, with the given
// sheathing codes, fastener type of side 0 and length choice.
std::string Old_Record(int version, int bepl0, int bepl1, int vm_typ0, int laengenwahl0) {
  char buf[2048];
  std::snprintf(buf, sizeof buf,
                "    %d\n"
                "    1 0 1 4 2 2 2 3 3\n"               // Rippe_Art 2 (old glulam code)
                "    6.00 10.00 6.00 10.00 62.50 0.00 0.00\n"
                "    %d %d 1 1 1 0 0 1 1\n"
                "    13.00 75.00 3.10 7.00 70.00 65.00 0.00 0.00\n"
                "    %d 0 %d 0 4\n"
                "    12.50 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n"
                "    0 0 0 0 4\n"
                "    2 5 0 14.00 16.00\n"
                "    1 1 1 1 1 1\n"
                "    0 0 0 0\n"
                "    0\n"
                "    1 1 1\n",
                version, bepl0, bepl1, vm_typ0, laengenwahl0);
  return buf;
}

}  // namespace

// ---- record ----

// The rules a page, a stiffness or a record reading builds from the
// project: the active annex's EC5 block under the Eurocodes (code 1), DIN
// 1052 under any other code; asked anew, they follow a change of the code.
TEST(Holz_Regeln, ProjectRulesFollowTheDesignCode) {
  const int norm = Basics().Norm;
  for (const int code : {1, 0, 1, 2}) {
    Basics().Norm = code;
    const timber::Holz_Regeln r = Projekt_Holz_Regeln();
    EXPECT_EQ(r.Annex(), code == 1 ? Get_NAD_EC5_Params() : nullptr) << code;
  }
  Basics().Norm = norm;
}

TEST(Holz_Daten, DefaultsOfANewRecord) {
  const Holz_Daten r = Defaults();
  EXPECT_EQ(r.Vorne_wie_hinten, 1);
  EXPECT_EQ(r.Anzahl_Rippen, 4);
  EXPECT_DOUBLE_EQ(r.Rippenabstand, 62.5);
  EXPECT_EQ(r.Beplankung_Art[0], 4);
  EXPECT_EQ(r.Beplankung_Art[1], 4);
  EXPECT_DOUBLE_EQ(r.VM_d[1], 2.8);
  EXPECT_EQ(r.VM_Option3[0], 1);
  EXPECT_EQ(r.Stuetze_Guete, 5);
  EXPECT_DOUBLE_EQ(r.GammaM_VM, 1.1);
  EXPECT_EQ(r.Check_Stuetze.Knicken_y, 1);
  EXPECT_EQ(r.Check_Anker.Schalter, 1);
  EXPECT_EQ(r.Vertikallast_nur_Rippen, 1);
  // Inner studs and both chords of a new wall have the outer studs' width.
  EXPECT_DOUBLE_EQ(r.Rippe_innen_b, 8.0);
  EXPECT_DOUBLE_EQ(r.Gurt_oben_b, 8.0);
  EXPECT_DOUBLE_EQ(r.Gurt_unten_b, 8.0);
}

TEST(Holz_Daten, RoundTripRestoresEveryStoredFieldAndIsByteIdentical) {
  Holz_Daten a = Defaults();
  a.Hinten_wie_vorne = 1;  // is cleared by the reader
  // The front has values of its own: it is not "wie hinten" (a front "wie
  // hinten" is saved as a copy of the back).
  a.Vorne_wie_hinten = 0;
  a.Plattenraender_schubsteif = 0;
  a.Rippe_Art = 2;
  a.Rippe_Guete = 7;
  a.Rippe_b = 6.0;
  a.Rippe_h = 16.0;
  a.Gurt_h = 16.0;
  a.Gurt_oben_b = 10.0;
  a.Gurt_b = 10.0;
  a.Ueberstand_links = 3.5;
  a.Beplankung_Art[1] = 5;
  a.Beplankung_Guete[1] = 2;
  a.Nutzungsklasse[0] = 2;
  a.Nutzungsklasse[1] = 2;
  a.Nutzungsklasse_Rippen = 2;
  a.Beplankung_t[1] = 12.5;
  a.Stoesse_horizontal[0] = 1;
  a.VM_Abstand[1] = 75.0;
  a.VM_Typ[1] = 1;
  a.VM_Kopf[0] = 2;
  a.VM_Gewinde[1] = 1;
  a.VM_fu[1] = 800.0;
  a.VM_Wert3[0] = 1.25;
  a.VM_Option4[1] = 3;
  a.VM_Zusatzreihen[1] = 2;
  a.VM_frei[0] = 1;
  a.VM_Option10[1] = 7;
  a.Rk_erhoehen = 1;
  a.Holzart_Douglasie = 1;
  a.Fasersaettigung = 1;
  a.GammaM_grund = 1.25;
  a.Stuetze_Form = 1;
  a.Stuetze_d = 20.0;
  a.Stuetze_Nutzungsklasse = 2;
  a.Check_Druckgurt.Schalter = 0;
  a.Check_Stuetze.Knicken_y = 0;
  a.Vertikallast_nur_Rippen = 0;
  a.Gurte_knicksicher = 1;
  a.Rippe_innen_Art = 3;
  a.Gurt_unten_Guete = 4;
  a.Rippe_innen_b = 4.0;
  a.Rippen_Knickwert = 1;
  a.Standard_Rippenabstand = 1;
  a.Check_Anker.Nur_Randfeld = 1;
  a.Frei[1].Typ = 6;
  std::snprintf(a.Frei[1].Name, sizeof a.Frei[1].Name, "%s", "Platte Süd 2");
  a.Frei[1].G_mean[3] = 650.0;
  a.Frei[1].kmod[2][4] = 0.9;
  a.Frei[1].gamma_M = 1.2;
  a.Frei[1].Lochleibung_aktiv = 1;

  const std::string text = Record_Text(a);
  Holz_Daten b = Defaults();
  ASSERT_TRUE(Read_Text(text, b));
  EXPECT_EQ(b.Hinten_wie_vorne, 0);
  EXPECT_EQ(b.Plattenraender_schubsteif, 0);
  EXPECT_EQ(b.Rippe_Guete, 7);
  EXPECT_DOUBLE_EQ(b.Rippe_h, 16.0);
  EXPECT_DOUBLE_EQ(b.Gurt_b, 10.0);
  EXPECT_DOUBLE_EQ(b.Ueberstand_links, 3.5);
  EXPECT_EQ(b.Beplankung_Art[1], 5);
  EXPECT_DOUBLE_EQ(b.Beplankung_t[1], 12.5);
  EXPECT_DOUBLE_EQ(b.Stoesse_horizontal[0], 1.0);
  EXPECT_EQ(b.VM_Typ[1], 1);
  EXPECT_EQ(b.VM_Kopf[0], 2);
  EXPECT_EQ(b.VM_Gewinde[1], 1);
  EXPECT_DOUBLE_EQ(b.VM_fu[1], 800.0);
  EXPECT_DOUBLE_EQ(b.VM_Wert3[0], 1.25);
  EXPECT_EQ(b.VM_Option4[1], 3);
  EXPECT_EQ(b.VM_Zusatzreihen[1], 2);
  EXPECT_EQ(b.VM_frei[0], 1);
  EXPECT_EQ(b.VM_Option10[1], 7);
  EXPECT_EQ(b.Rk_erhoehen, 1);
  EXPECT_EQ(b.Holzart_Douglasie, 1);
  EXPECT_EQ(b.Fasersaettigung, 1);
  EXPECT_DOUBLE_EQ(b.GammaM_grund, 1.25);
  EXPECT_EQ(b.Stuetze_Form, 1);
  EXPECT_DOUBLE_EQ(b.Stuetze_d, 20.0);
  EXPECT_EQ(b.Stuetze_Nutzungsklasse, 2);
  EXPECT_EQ(b.Check_Druckgurt.Schalter, 0);
  EXPECT_EQ(b.Check_Stuetze.Knicken_y, 0);
  EXPECT_EQ(b.Vertikallast_nur_Rippen, 0);
  EXPECT_EQ(b.Gurte_knicksicher, 1);
  EXPECT_EQ(b.Rippe_innen_Art, 3);
  EXPECT_EQ(b.Gurt_unten_Guete, 4);
  EXPECT_DOUBLE_EQ(b.Rippe_innen_b, 4.0);
  EXPECT_EQ(b.Rippen_Knickwert, 1);
  EXPECT_EQ(b.Standard_Rippenabstand, 1);
  EXPECT_EQ(b.Check_Anker.Nur_Randfeld, 1);
  EXPECT_EQ(b.Frei[1].Typ, 6);
  EXPECT_STREQ(b.Frei[1].Name, "Platte Süd 2");
  EXPECT_DOUBLE_EQ(b.Frei[1].G_mean[3], 650.0);
  EXPECT_DOUBLE_EQ(b.Frei[1].kmod[2][4], 0.9);
  EXPECT_DOUBLE_EQ(b.Frei[1].gamma_M, 1.2);
  EXPECT_EQ(b.Frei[1].Lochleibung_aktiv, 1);
  // An empty name travels as "Frei".
  EXPECT_STREQ(b.Frei[0].Name, "Frei");
  // Written again, the lines are those read (except the cleared copy switch).
  a.Hinten_wie_vorne = 0;
  std::snprintf(a.Frei[0].Name, sizeof a.Frei[0].Name, "%s", "Frei");
  EXPECT_EQ(Record_Text(b), Record_Text(a));
}

TEST(Holz_Daten, LinesAsWritten) {
  const std::string text = Record_Text(Defaults());
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "    301\n    1 0 1 4 2 0 0 5 5\n");
  // Line 18: the third value is the service class of the column (1).
  EXPECT_NE(text.find("\n0\n 1 0 1\n"), std::string::npos);
  EXPECT_NE(text.find("     0 0  96    0\n  0  0 1 2 3 4 5 6 7 8 9 \n"), std::string::npos);
  // Name of an empty free material in the encoded form of one token.
  EXPECT_NE(text.find(" Frei\n"), std::string::npos);
}

TEST(Holz_Daten, StudServiceClassFollowsTheSideItIsTakenFrom) {
  // The stored class of the studs (line 11) is not read: the side named by
  // Nutzungsklasse_Rippen_wie gives it.
  struct Fall {
    int wie, nkl0, nkl1, erwartet;
  } faelle[] = {{0, 2, 3, 2}, {1, 1, 3, 3}, {1, 2, 1, 1}};
  for (const Fall& f : faelle) {
    Holz_Daten a = Defaults();
    a.Nutzungsklasse_Rippen_wie = f.wie;
    a.Nutzungsklasse[0] = f.nkl0;
    a.Nutzungsklasse[1] = f.nkl1;
    a.Nutzungsklasse_Rippen = 1;
    Holz_Daten b = Defaults();
    ASSERT_TRUE(Read_Text(Record_Text(a), b));
    EXPECT_EQ(b.Nutzungsklasse_Rippen, f.erwartet) << f.wie << " " << f.nkl0 << " " << f.nkl1;
  }
}

TEST(Holz_Daten, OldFastenerCodesAreMapped) {
  // Version 150: old code → new code, free dimensions; code 2 keeps its type
  // and gets d = 4.0 mm and the length of its length choice.
  struct Fall {
    int alt, wahl, typ;
    double d, l;
  } faelle[] = {
      {3, 0, 16, 3.1, 70.0}, {4, 0, 17, 3.1, 70.0}, {6, 0, 20, 3.1, 70.0},
      {8, 0, 23, 3.1, 70.0}, {11, 0, 24, 3.1, 70.0}, {0, 0, 0, 3.1, 70.0},
      {2, 0, 2, 4.0, 40.0},  {2, 1, 2, 4.0, 50.0},  {2, 2, 2, 4.0, 60.0},
      {12, 2, 12, 4.0, 60.0}, {2, 5, 2, 4.0, 70.0},
  };
  for (const Fall& f : faelle) {
    Holz_Daten b = Defaults();
    ASSERT_TRUE(Read_Text(Old_Record(150, 3, 3, f.alt, f.wahl), b)) << f.alt;
    EXPECT_EQ(b.VM_Typ[0], f.typ) << f.alt;
    EXPECT_EQ(b.VM_frei[0], 1) << f.alt;
    EXPECT_DOUBLE_EQ(b.VM_d[0], f.d) << f.alt;
    EXPECT_DOUBLE_EQ(b.VM_l[0], f.l) << f.alt << " " << f.wahl;
  }
}

TEST(Holz_Daten, OldRecordsAreConverted) {
  // Version 200: sheathing codes move up by one, 10 and above become "no
  // sheathing" with picker position 9; old glulam 2 becomes 3. Side 0 so
  // becomes Kerto-S, whose boards come in 21 to 75 mm: 27 mm thick.
  std::string alt = Old_Record(200, 9, 10, 0, 0);
  alt.replace(alt.find("13.00 75.00"), 5, "27.00");
  Holz_Daten b = Defaults();
  ASSERT_TRUE(Read_Text(alt +
                            "1.000000 1.300000 1 0 0\n0 0 0 0 0 0 0 0\n"
                            "0 0 0 0 1\n0 0 0 0 1\n0 0 0 0 0 0\n96 0 0 0 0 0\n0\n 1 0 1\n",
                        b));
  EXPECT_EQ(b.Beplankung_Art[0], 10);
  EXPECT_EQ(b.Beplankung_Art[1], 15);
  EXPECT_EQ(b.Beplankung_Listenplatz[0], 4);
  EXPECT_EQ(b.Beplankung_Listenplatz[1], 9);
  EXPECT_EQ(b.Rippe_Art, 3);
  EXPECT_EQ(b.Stuetze_Art, 3);  // below 202: column glulam 2 → 3
  // Below 300 all members are alike: inner studs and both chords take the
  // outer studs' material, grade and width; Gurt_b keeps line 3.
  EXPECT_EQ(b.Rippen_gleich, 1);
  EXPECT_EQ(b.Gurte_gleich, 1);
  EXPECT_EQ(b.Rippe_innen_Art, 3);
  EXPECT_EQ(b.Gurt_Art, 3);
  EXPECT_EQ(b.Gurt_unten_Art, 3);
  EXPECT_EQ(b.Gurt_Guete, 3);
  EXPECT_EQ(b.Gurt_unten_Guete, 3);
  EXPECT_DOUBLE_EQ(b.Rippe_innen_b, 6.0);
  EXPECT_DOUBLE_EQ(b.Gurt_oben_b, 6.0);
  EXPECT_DOUBLE_EQ(b.Gurt_b, 6.0);
  EXPECT_DOUBLE_EQ(b.Gurt_h, 10.0);
  // Version 150: sheathing 9 (after the shift) becomes 10; OSB grades move up.
  alt = Old_Record(150, 8, 3, 1, 0);
  alt.replace(alt.find("13.00 75.00"), 5, "27.00");
  Holz_Daten c = Defaults();
  ASSERT_TRUE(Read_Text(alt, c));
  EXPECT_EQ(c.Beplankung_Art[0], 10);
  EXPECT_EQ(c.Beplankung_Art[1], 4);
  EXPECT_EQ(c.Beplankung_Guete[1], 2);
  EXPECT_DOUBLE_EQ(c.VM_fu[0], 800.0);  // staple
  EXPECT_EQ(c.VM_Option3[1], c.VM_Option3[0]);
}

TEST(Holz_Daten, VersionBelow96LeavesTheRecordAndATruncatedRecordIsReported) {
  Holz_Daten b = Defaults();
  b.Rippe_b = 7.0;
  EXPECT_TRUE(Read_Text("    95\n    0 0 0 0 0 0 0 0 0\n", b));
  EXPECT_DOUBLE_EQ(b.Rippe_b, 7.0);
  EXPECT_EQ(b.Vorne_wie_hinten, 1);
  // Cut after line 3: what was read is taken, the rest keeps its values.
  Holz_Daten c = Defaults();
  c.Beplankung_t[0] = 18.0;
  EXPECT_FALSE(Read_Text("    301\n    1 0 1 4 2 0 0 4 4\n    6.00 10.00 6.00 10.00 50.00 0 0\n", c));
  EXPECT_EQ(c.Rippe_Guete, 4);
  EXPECT_DOUBLE_EQ(c.Rippenabstand, 50.0);
  EXPECT_DOUBLE_EQ(c.Beplankung_t[0], 18.0);
}

// A data folder with a two-record nail catalogue for the life of the
// object: record 0 is 2.8 mm (50, 65 mm), record 1 is 3.1 mm (70, 80, 90 mm).
class Nagelkatalog {
 public:
  explicit Nagelkatalog(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "7R-KUVO" / "DATA");
    std::ofstream(root_ / "7R-KUVO" / "DATA" / "ec5_nagel.dat") << "0\n2\n2.8 6.0 50 65\n3.1 6.2 70 80 90\n";
    const char* old = std::getenv("JZT_EXEC");
    had_ = old != nullptr;
    old_ = had_ ? old : "";
    ::setenv("JZT_EXEC", root_.c_str(), 1);
    g_holz_vm_kataloge = timber::VM_Kataloge{};
  }
  ~Nagelkatalog() {
    if (had_)
      ::setenv("JZT_EXEC", old_.c_str(), 1);
    else
      ::unsetenv("JZT_EXEC");
    g_holz_vm_kataloge = timber::VM_Kataloge{};
    std::filesystem::remove_all(root_);
  }
  Nagelkatalog(const Nagelkatalog&) = delete;
  Nagelkatalog& operator=(const Nagelkatalog&) = delete;

 private:
  std::filesystem::path root_;
  bool had_ = false;
  std::string old_;
};

TEST(Holz_Daten, CatalogueIndicesAreSearchedAgain) {
  // Nail catalogue: record 0 is 2.8 mm (50, 65 mm), record 1 is 3.1 mm (70,
  // 80, 90 mm). A record that stores record 0 / length 0 for a 3.1 × 80 nail
  // comes back with record 1 / length 1; a free fastener keeps its indices.
  const Nagelkatalog katalog("kuvo_holzkat_");

  Holz_Daten a;
  for (int s = 0; s < 2; ++s) {
    a.VM_d[s] = 3.1;
    a.VM_l[s] = 80.0;
  }
  a.VM_frei[1] = 1;
  Holz_Daten b;
  ASSERT_TRUE(Read_Text(Record_Text(a), b));
  EXPECT_EQ(b.VM_Katalogsatz[0], 1);
  EXPECT_EQ(b.VM_Katalogwert[0], 1);
  EXPECT_EQ(b.VM_Katalogsatz[1], 0);
  EXPECT_EQ(b.VM_Katalogwert[1], 0);
  // The defaults point to the 2.8 × 65 mm nail.
  const Holz_Daten d = Defaults();
  EXPECT_EQ(d.VM_Katalogsatz[0], 0);
  EXPECT_EQ(d.VM_Katalogwert[0], 1);
}

// A record cut short after the catalogue line of the first side keeps what
// was read; its catalogue indices are searched again all the same, so that
// what the program saves reads back to the same record (stored 0/0 for a
// 3.1 × 80 nail: record 1, length 1 in both reads).
TEST(Holz_Daten, CutRecordSavesStably) {
  const Nagelkatalog katalog("kuvo_holzcut_");

  Holz_Daten a;
  for (int s = 0; s < 2; ++s) {
    a.VM_d[s] = 3.1;
    a.VM_l[s] = 80.0;
    a.VM_Katalogsatz[s] = 0;
    a.VM_Katalogwert[s] = 0;
  }
  std::string text = Record_Text(a);
  // The first side's catalogue line "0 0 0 0 1" follows the line of the
  // fastener strengths; the record ends after it.
  const size_t fu = text.find("\n", text.find("1.000000 1.300000"));
  const size_t strengths = text.find("\n", fu + 1);
  const size_t cut = text.find("\n", strengths + 1);
  ASSERT_NE(cut, std::string::npos);
  text.erase(cut + 1);
  Holz_Daten b;
  EXPECT_FALSE(Read_Text(text, b));
  EXPECT_EQ(b.VM_Katalogsatz[0], 1);
  EXPECT_EQ(b.VM_Katalogwert[0], 1);
  Holz_Daten c;
  ASSERT_TRUE(Read_Text(Record_Text(b), c));
  EXPECT_EQ(Record_Text(c), Record_Text(b));
}

// ---- thickness, studs, moduli ----

TEST(Holztafel, WallThickness) {
  // 12 cm studs + 15 mm on each sheathed side.
  struct Fall {
    int art0, art1;
    double t;
  } faelle[] = {{4, 4, 0.15}, {4, 15, 0.135}, {15, 5, 0.135}, {15, 15, 0.12}};
  for (const Fall& f : faelle) {
    Holz_Daten r = Defaults();
    r.Beplankung_Art[0] = f.art0;
    r.Beplankung_Art[1] = f.art1;
    EXPECT_NEAR(Get_Holz_Wanddicke(&r), f.t, 1e-12);
  }
  EXPECT_DOUBLE_EQ(Get_Holz_Wanddicke(nullptr), 0.0);
}

TEST(Holztafel, StudCount) {
  // n = trunc((L - b)/s + 2): 2.50 → trunc(2.42/0.625 + 2) = trunc(5.872) = 5;
  // 1.25 → trunc(3.872) = 3; 1.00 → trunc(3.472) = 3; 0.50 → trunc(2.672) = 2;
  // 0.05 → 1.952, at least 2.
  struct Fall {
    double L;
    int n;
  } faelle[] = {{2.50, 5}, {1.25, 3}, {1.00, 3}, {0.50, 2}, {0.05, 2}, {3.205, 7}};
  for (const Fall& f : faelle) {
    Holz_Daten r = Defaults();
    EXPECT_EQ(Calc_Holz_Rippenanzahl(r, f.L), f.n) << f.L;
    EXPECT_EQ(r.Anzahl_Rippen, f.n);
  }
}

TEST(Holztafel, ModulusOfStudAndColumnMaterials) {
  // Mean moduli parallel to the grain, N/mm² × 1000 (EN 338, EN 14080).
  struct Fall {
    int art, guete, bekannt;
    double E;
  } faelle[] = {
      {0, 0, 1, 7.0e6},   {0, 5, 1, 11.0e6},  {0, 11, 1, 16.0e6}, {0, 12, 1, 0.0},
      {1, 0, 1, 9.5e6},   {1, 7, 1, 20.0e6},  {2, 0, 1, 8.4e6},   {2, 13, 1, 13.5e6},
      {3, 0, 1, 11.6e6},  {3, 7, 1, 14.7e6},  {0, -1, 1, 0.0},    {5, 0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    double E = -1.0;
    EXPECT_EQ(Get_Holz_EModul(regeln, f.art, f.guete, &E), f.bekannt) << f.art << "/" << f.guete;
    EXPECT_DOUBLE_EQ(E, f.E) << f.art << "/" << f.guete;
  }
}

TEST(Holztafel, SteicoStudModulusComesFromTheProductRow) {
  Holz_Daten r = Defaults();
  r.Rippe_Art = timber::HMT_Steico_Wall;
  r.Rippe_Guete = 0;
  Sync_Holz_Daten(r);
  ASSERT_NE(Get_Holz_Rippen_Tabelle(), nullptr);
  double E = 0.0;
  EXPECT_EQ(Get_Holz_EModul(regeln, r.Rippe_Art, 0, &E), 1);
  EXPECT_DOUBLE_EQ(E, Get_Holz_Rippen_Tabelle()->Zeilen[0].E_eff);
  // Without a product table selected: known, but no value.
  Holz_Daten s = Defaults();
  Sync_Holz_Daten(s);
  EXPECT_EQ(Get_Holz_Rippen_Tabelle(), nullptr);
  E = -1.0;
  EXPECT_EQ(Get_Holz_EModul(regeln, timber::HMT_Steico_Wall, 0, &E), 1);
  EXPECT_DOUBLE_EQ(E, 0.0);
}

TEST(Holztafel, SyncMakesMembersAlike) {
  Holz_Daten r = Defaults();
  r.Rippen_gleich = 1;
  r.Gurte_gleich = 1;
  r.Rippe_Art = 2;
  r.Rippe_Guete = 3;
  r.Rippe_b = 10.0;
  r.Rippe_Option = 1;
  r.Gurt_Art = 1;
  r.Gurt_Guete = 2;
  r.Gurt_oben_b = 14.0;
  Sync_Holz_Daten(r);
  EXPECT_EQ(r.Rippe_innen_Art, 2);
  EXPECT_EQ(r.Rippe_innen_Guete, 3);
  EXPECT_DOUBLE_EQ(r.Rippe_innen_b, 10.0);
  EXPECT_EQ(r.Rippe_innen_Option, 1);
  EXPECT_EQ(r.Gurt_unten_Art, 1);
  EXPECT_EQ(r.Gurt_unten_Guete, 2);
  EXPECT_DOUBLE_EQ(r.Gurt_unten_b, 14.0);
}

TEST(Holztafel, FastenerSubtypeByHeadAndThread) {
  struct Fall {
    int typ, kopf, gewinde, erwartet;
  } faelle[] = {{2, 0, 0, 2},   {2, 0, 1, 3},   {2, 1, 0, 5},   {2, 2, 2, 10},
                {16, 0, 0, 16}, {16, 2, 2, 24}, {16, 1, 3, 34}, {16, 3, 5, 42},
                {2, 1, 3, -1},  {0, 2, 2, 0},   {5, 1, 1, 5}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Holz_VM_Untertyp(f.typ, f.kopf, f.gewinde), f.erwartet)
        << f.typ << " " << f.kopf << " " << f.gewinde;
}

// ---- stiffness ----

namespace {

// A free panel that the reader takes (every value within its range); the
// stiffness below reads only its shear modulus G_mean[3] = 1000 N/mm².
Holz_Freies_Material Stiffness_Panel() {
  Holz_Freies_Material m;
  m.Typ = timber::HMT_OSB;
  m.rho_k = 550.0;
  for (int j = 0; j < 4; ++j) {
    m.E_mean[j] = 4000.0;
    m.G_mean[j] = 1000.0;
    m.fm_k[j] = m.ft_k[j] = m.fc_k[j] = m.fv_k[j] = 10.0;
  }
  for (auto& zeile : m.kmod)
    for (double& k : zeile) k = 0.8;
  for (double& k : m.kdef) k = 1.0;
  m.gamma_M = 1.3;
  return m;
}

// The slip moduli of the stiffness tests are handed in: while one lives, the
// stiffness does not compute the connections (it would compute them afresh
// from the fasteners instead of the given K_ser = 500 N/mm).
class Gegebene_Verbindungen {
 public:
  Gegebene_Verbindungen() : vorher_(Get_Holz_Verbindungen_Fkt()) { Set_Holz_Verbindungen_Fkt(nullptr); }
  ~Gegebene_Verbindungen() { Set_Holz_Verbindungen_Fkt(vorher_); }
  Gegebene_Verbindungen(const Gegebene_Verbindungen&) = delete;
  Gegebene_Verbindungen& operator=(const Gegebene_Verbindungen&) = delete;

 private:
  Holz_Verbindungen_Fkt vorher_;
};

// A wall of 2.50 m, studs and chords C24 8/12 at 62.5 cm (DIN 1052 mode),
// both sides a free panel of 15 mm with G = 1000 N/mm², slip modulus 500
// N/mm of every fastener case, fasteners at 100 mm.
Holz_Daten Stiffness_Wall() {
  Holz_Daten r = Defaults();
  for (int s = 0; s < 2; ++s) {
    r.Beplankung_Art[s] = kHolz_Freie_Beplankung;
    r.Beplankung_Guete[s] = timber::kHolz_Frei_Code;
    r.Frei[s] = Stiffness_Panel();
    for (int c = 0; c < 4; ++c) {
      timber::VM_Ergebnis e{};
      e.Kser = 500.0;
      Set_Holz_VM_Ergebnis(r, s, c, e);
    }
  }
  return r;
}

}  // namespace

// Hand calculation (L = H = 2500 mm, F = 1000 N, n = 5 studs):
// member length ℓ = 5·2500 + 2·2500 = 17 500 mm; A_mittel = 9600 mm²
// (studs and chords 80 × 120), E_mittel = 11 000 N/mm² (C24).
// u_k: per side K = (500·2·2500 + 3·500·2500 + 500·2500 + 500·2500)/17 500
//      = 8.75e6/17 500 = 500, both sides 1000; s = 100 mm, no joints:
//      u_k = (2·2500 + 2·2500)·100/1000/2500²·1000 = 0.16 mm → K = 6250 kN/m.
// u_G = 1000·2500/(1000·30·2500) = 0.033333 mm → K = 30 000 kN/m.
// u_E = (2500³/2500² + 2500)·2/3·1000/(11 000·9600) = 0.0315657 mm
//      → K = 31 680 kN/m.
// u_k + u_G + u_E = 0.2248990 mm → K = 4446.44 kN/m.
// A = 5·0.0001·12·8 = 0.048 m²; L' = 2.42 m, a = 0.605 m,
// I = 0.0002·96·(1.21² + 0.605²) = 0.0351384 m⁴; E = 11 000 000 kN/m².
TEST(Holztafel, WallStiffnessFromTheSwitchedOnParts) {
  const Gegebene_Verbindungen gegeben;
  struct Fall {
    int uk, uG, uE, uv;
    double K;
  } faelle[] = {
      {1, 0, 0, 0, 6250.0},
      {0, 1, 0, 0, 30000.0},
      {0, 0, 1, 0, 31680.0},
      {1, 1, 1, 0, 1000.0 / (0.16 + 1.0 / 30.0 + 1.0 / 31.68)},
      {0, 0, 0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    Holz_Daten r = Stiffness_Wall();
    const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Wand(regeln, r, 2.5, 2.5, f.uk, f.uG, f.uE, f.uv);
    EXPECT_NEAR(k.K, f.K, 1e-6 * std::max(1.0, f.K)) << f.uk << f.uG << f.uE << f.uv;
    if (f.K > 0.0) {
      EXPECT_DOUBLE_EQ(k.E, 11.0e6);
      EXPECT_NEAR(k.A, 0.048, 1e-12);
      EXPECT_NEAR(k.I, 0.035138, 1e-6);
      EXPECT_NEAR(k.I, 0.0192 * (1.21 * 1.21 + 0.605 * 0.605), 1e-12);
    } else {
      EXPECT_EQ(k.E, 0.0);
      EXPECT_EQ(k.A, 0.0);
      EXPECT_EQ(k.I, 0.0);
    }
    EXPECT_EQ(r.Anzahl_Rippen, 5);
  }
}

TEST(Holztafel, DeformationWorkRecordUnderUnitForce) {
  const Gegebene_Verbindungen gegeben;
  Holz_Daten r = Stiffness_Wall();
  Get_Holz_Steifigkeit_Wand(regeln, r, 2.5, 2.5, 1, 1, 1, 1);
  const Holz_Verformung& V = r.Verformung;
  EXPECT_NEAR(V.u_k, 0.16, 1e-12);
  EXPECT_NEAR(V.u_G, 1.0 / 30.0, 1e-12);
  EXPECT_NEAR(V.u_E, 1.0 / 31.68, 1e-12);
  EXPECT_NEAR(V.K_Schlupf, 1000.0, 1e-9);
  EXPECT_NEAR(V.G_mittel, 1000.0, 1e-12);
  EXPECT_NEAR(V.E_mittel, 11000.0, 1e-9);
  EXPECT_NEAR(V.A_mittel, 9600.0, 1e-9);
  EXPECT_NEAR(V.u_zul, 2500.0 / 150.0, 1e-12);
  EXPECT_DOUBLE_EQ(V.F, 1000.0);
  // Bearing: A_end = (0 + 80 + 30)·120 = 13 200 mm², σ = 1000·2500/2500/13 200.
  EXPECT_NEAR(V.sigma_c90, 1000.0 / 13200.0, 1e-12);
  EXPECT_NEAR(V.a_lichte, 545.0, 1e-12);
  EXPECT_NEAR(V.Ausnutzung, V.u / V.u_zul, 1e-12);
}

TEST(Holztafel, StiffnessAgainstJointsAndExtraRows) {
  const Gegebene_Verbindungen gegeben;
  // One horizontal and two vertical joints on side 0 only: n_h = 1, n_v = 2:
  // u_k = ((1 + 2)·2500 + (2 + 2)·2500)·100/1000/2500²·1000 = 0.28 mm.
  Holz_Daten r = Stiffness_Wall();
  r.Stoesse_horizontal[0] = 1;
  r.Stoesse_vertikal[0] = 2;
  EXPECT_NEAR(Get_Holz_Steifigkeit_Wand(regeln, r, 2.5, 2.5, 1, 0, 0, 0).K, 1000.0 / 0.28, 1e-6);
  // One sheathed side: K_Schlupf = 500 and s = 100: u_k = 0.32 mm; its shear
  // part u_G = 1000·2500/(1000·15·2500) = 0.066667 mm.
  Holz_Daten o = Stiffness_Wall();
  o.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  EXPECT_NEAR(Get_Holz_Steifigkeit_Wand(regeln, o, 2.5, 2.5, 1, 0, 0, 0).K, 1000.0 / 0.32, 1e-6);
  EXPECT_NEAR(Get_Holz_Steifigkeit_Wand(regeln, o, 2.5, 2.5, 0, 1, 0, 0).K, 15000.0, 1e-6);
}

TEST(Holztafel, NoSheathedSideHasNoStiffnessAndNoInfiniteValues) {
  Holz_Daten r = Stiffness_Wall();
  r.Beplankung_Art[0] = kHolz_Ohne_Beplankung;
  r.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  for (int uk = 0; uk < 2; ++uk) {
    const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Wand(regeln, r, 2.5, 2.5, uk, 1, 1, 1);
    EXPECT_EQ(k.K, 0.0);
    EXPECT_EQ(k.E, 0.0);
  }
  Holz_Verformung W;
  const double ratio = Calc_Holztafel_Verformung(regeln, r, &W, 2.5, 2.5, 1.0);
  EXPECT_TRUE(std::isfinite(ratio));
  EXPECT_EQ(W.u_k, 0.0);
  EXPECT_EQ(W.u_G, 0.0);
  EXPECT_TRUE(std::isfinite(W.u));
  EXPECT_TRUE(std::isfinite(W.Steifigkeit));
}

TEST(Holztafel, StiffnessNotDeterminable) {
  const Gegebene_Verbindungen gegeben;
  // No length, no spacing, an unknown stud material, a switched-on slip part
  // without slip moduli: all values 0.
  Holz_Daten a = Stiffness_Wall();
  EXPECT_EQ(Get_Holz_Steifigkeit_Wand(regeln, a, 0.0, 2.5, 1, 1, 1, 1).K, 0.0);
  Holz_Daten b = Stiffness_Wall();
  b.Rippenabstand = 0.0;
  EXPECT_EQ(Get_Holz_Steifigkeit_Wand(regeln, b, 2.5, 2.5, 1, 1, 1, 1).K, 0.0);
  Holz_Daten c = Stiffness_Wall();
  c.Rippe_Art = 7;
  EXPECT_EQ(Get_Holz_Steifigkeit_Wand(regeln, c, 2.5, 2.5, 1, 1, 1, 1).K, 0.0);
  Holz_Daten d = Stiffness_Wall();
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 4; ++k) Set_Holz_VM_Ergebnis(d, s, k, timber::VM_Ergebnis{});
  EXPECT_EQ(Get_Holz_Steifigkeit_Wand(regeln, d, 2.5, 2.5, 1, 1, 1, 1).K, 0.0);
  EXPECT_GT(Get_Holz_Steifigkeit_Wand(regeln, d, 2.5, 2.5, 0, 1, 1, 1).K, 0.0);
}

// ---- columns and weights ----

TEST(Holzstuetze, StiffnessAndWeight) {
  // 12 × 12 cm C24: E = 11 000 N/mm² = 11 000 000 kN/m², A = 0.0144 m²;
  // weight 0.12 · 0.12 · 2.5 m · 350 kg/m³ / 100 = 0.126 kN.
  Holz_Daten r = Defaults();
  const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Stuetze(regeln, r);
  EXPECT_DOUBLE_EQ(k.E, 11.0e6);
  EXPECT_NEAR(k.A, 0.0144, 1e-12);
  EXPECT_NEAR(Get_Holzstuetze_Eigengewicht(r, 2.5), 0.126, 1e-9);
  // A round column counts with b × d.
  r.Stuetze_Form = 1;
  r.Stuetze_b = 10.0;
  r.Stuetze_d = 20.0;
  EXPECT_NEAR(Get_Holz_Steifigkeit_Stuetze(regeln, r).A, 0.02, 1e-12);
  r.Stuetze_Art = 7;  // no column material
  EXPECT_EQ(Get_Holz_Steifigkeit_Stuetze(regeln, r).A, 0.0);
}

TEST(Holztafel, DeadWeight) {
  // L = H = 2.5 m, C24 (350 kg/m³) 8/12, n = 5, stud length 2.5 − 2·0.08 =
  // 2.34 m: outer 2·0.0096·2.34·350 = 15.7248 kg, inner 3·0.0096·2.34·350 =
  // 23.5872 kg, chords 2·0.0096·2.5·350 = 16.8 kg; two free panels of
  // 15 mm and 600 kg/m³: 2·2.5·2.5·0.015·600 = 112.5 kg.
  // g = 168.612 / 2.5 / 100 = 0.674448 kN/m.
  Holz_Daten r = Stiffness_Wall();
  for (int s = 0; s < 2; ++s) r.Frei[s].rho_k = 600.0;
  EXPECT_NEAR(Get_Holztafel_Eigengewicht(r, 2.5, 2.5), 0.674448, 1e-9);
  // Unsheathed: (15.7248 + 23.5872 + 16.8) / 2.5 / 100 = 0.224448 kN/m.
  r.Beplankung_Art[0] = r.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  EXPECT_NEAR(Get_Holztafel_Eigengewicht(r, 2.5, 2.5), 0.224448, 1e-9);
  EXPECT_EQ(Get_Holztafel_Eigengewicht(r, 0.0, 2.5), 0.0);
}

// ---- scene ----

TEST(Holztafel, SceneStuds) {
  // 1.00 m, studs 8 cm at 62.5 cm: trunc(0.92/0.625 + 2) = 3 studs, 0.46 m
  // apart, the first axis 0.04 m from the start.
  Holz_Daten r = Defaults();
  double erste = 0.0, schritt = 0.0;
  EXPECT_EQ(Get_Holz_Foto_Rippen(r, 1.0, &erste, &schritt), 3);
  EXPECT_NEAR(erste, 0.04, 1e-12);
  EXPECT_NEAR(schritt, 0.46, 1e-12);
  r.Rippenabstand = 0.0;
  EXPECT_EQ(Get_Holz_Foto_Rippen(r, 1.0, &erste, &schritt), 0);
  r.Rippenabstand = 62.5;
  EXPECT_EQ(Get_Holz_Foto_Rippen(r, 0.0, &erste, &schritt), 0);
}

TEST(Holztafel, SceneWritesChordsAndStuds) {
  // Two chords (prisms) and three studs (boxes without caps, four faces).
  // Count the face head lines of a scene with and without studs.
  auto faces = [](const Holz_Daten& r) {
    char buffer[200000] = {};
    FILE* f = fmemopen(buffer, sizeof buffer, "w");
    Write_Holztafel_Foto(f, r, 0.0, 0.0, 1.0, 0.0, 2.5);
    std::fclose(f);
    return std::string(buffer);
  };
  Holz_Daten r = Defaults();
  const std::string mit = faces(r);
  r.Rippenabstand = 0.0;
  const std::string ohne = faces(r);
  EXPECT_FALSE(ohne.empty());
  EXPECT_GT(mit.size(), ohne.size());
  EXPECT_EQ(mit.compare(0, ohne.size(), ohne), 0);
}

namespace {
std::string Scene(const std::function<void(FILE*)>& write) {
  static char buffer[200000];
  std::fill(std::begin(buffer), std::end(buffer), 0);
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  write(f);
  std::fclose(f);
  return buffer;
}
}  // namespace

TEST(Holztafel, SceneChordsTakeTheirOwnWidthAndTheStudDepth) {
  // Sill 10 cm wide, top chord 6 cm, studs 12 cm deep: the sill at the level
  // 0.06 m with the vertical size 0.10 m, the top chord at 2.5 - 0.06 m with
  // 0.06 m, both 0.12 m thick; one stud per 1.00 m wall step.
  Holz_Daten r = Defaults();
  r.Gurt_unten_b = 10.0;
  r.Gurt_oben_b = 6.0;
  r.Rippenabstand = 0.0;
  const std::string wall = Scene([&](FILE* f) { Write_Holztafel_Foto(f, r, 1.0, 2.0, 4.0, 6.0, 2.5); });
  const std::string chords = Scene([&](FILE* f) {
    Write_Foto_Prism(f, 1.0, 2.0, 0.06, 4.0, 6.0, 0.10, 0.12, 3);
    Write_Foto_Prism(f, 1.0, 2.0, 2.44, 4.0, 6.0, 0.06, 0.12, 3);
  });
  EXPECT_EQ(wall, chords);
  // The studs of a 1.00 m wall along x: boxes at 0.04, 0.50 and 0.96 m from
  // 0.12 m to 2.38 m, 8 cm long in the wall line, 12 cm deep, no caps.
  r.Rippenabstand = 62.5;
  const std::string mit = Scene([&](FILE* f) { Write_Holztafel_Foto(f, r, 0.0, 0.0, 1.0, 0.0, 2.5); });
  const std::string erwartet = Scene([&](FILE* f) {
    Write_Foto_Prism(f, 0.0, 0.0, 0.06, 1.0, 0.0, 0.10, 0.12, 3);
    Write_Foto_Prism(f, 0.0, 0.0, 2.44, 1.0, 0.0, 0.06, 0.12, 3);
    for (double x : {0.04, 0.50, 0.96}) Write_Foto_Box(f, x, 0.0, 2.38, 0.12, 0.08, 0.12, 1.0, 0.0, 0, 3);
  });
  EXPECT_EQ(mit, erwartet);
}

TEST(Holzstuetze, SceneBoxOrCylinder) {
  Holz_Daten r = Defaults();
  r.Stuetze_b = 16.0;
  r.Stuetze_d = 20.0;
  EXPECT_EQ(Scene([&](FILE* f) { Write_Holzstuetze_Foto(f, r, 3.0, 4.0, 2.75); }),
            Scene([&](FILE* f) { Write_Foto_Box(f, 3.0, 4.0, 2.75, 0.0, 0.16, 0.20, 1.0, 0.0, 1, 3); }));
  r.Stuetze_Form = 1;
  EXPECT_EQ(Scene([&](FILE* f) { Write_Holzstuetze_Foto(f, r, 3.0, 4.0, 2.75); }),
            Scene([&](FILE* f) { Write_Foto_Cylinder(f, 3.0, 4.0, 2.75, 0.0, 0.10, 3); }));
}

// ---- requests ----

TEST(Holztafel, RequestsOfTheRegisteredModule) {
  const Gegebene_Verbindungen gegeben;
  Objekt o;
  o.Eigenschaften.Material = MAT_HOLZ;
  o.Eigenschaften.Holz = Stiffness_Wall();
  Steifigkeit_Schalter s;
  s.Querdruck_Randrippe = 0;
  Steifigkeit_Werte w;
  ASSERT_TRUE(Request_Steifigkeit(o, 2.5, 2.5, s, w));
  EXPECT_NEAR(w.C, 1000.0 / (0.16 + 1.0 / 30.0 + 1.0 / 31.68), 1e-6);
  EXPECT_EQ(w.Grund, "");
  o.Eigenschaften.Holz.Beplankung_Art[0] = kHolz_Ohne_Beplankung;
  o.Eigenschaften.Holz.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  ASSERT_TRUE(Request_Steifigkeit(o, 2.5, 2.5, s, w));
  EXPECT_EQ(w.C, 0.0);
  EXPECT_EQ(w.Grund, "keine Beplankung");
  // A solid-timber column is answered by the timber column.
  Objekt c;
  c.Eigenschaften.Material = MAT_VOLLHOLZ;
  c.Eigenschaften.Stuetze = 1;
  Init_Holz_Defaults(c.Eigenschaften.Holz);
  ASSERT_TRUE(Request_Steifigkeit(c, 0.0, 2.5, s, w));
  EXPECT_NEAR(w.A, 0.0144, 1e-12);
  double g = 0.0;
  ASSERT_TRUE(Request_Eigengewicht(c, 0.0, 2.5, g));
  EXPECT_NEAR(g, 0.126, 1e-9);
}

// ---- project-file sections ----

class HolzSectionTest : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
      Init_Default_Eigenschaften();
  }
};

TEST_F(HolzSectionTest, DefaultsComeFromTheTimberModule) {
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  EXPECT_TRUE(d.Holz.Satztext.empty());
  EXPECT_EQ(d.Holz.Beplankung_Art[0], 4);
  Objekt_Eigenschaften p = d;
  p.Material = MAT_HOLZ;
  EXPECT_NEAR(Get_Eigenschaften_Wanddicke(p), 0.15, 1e-12);
  p.Holz.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  EXPECT_NEAR(Get_Eigenschaften_Wanddicke(p), 0.135, 1e-12);
}

TEST_F(HolzSectionTest, SectionsWithTimberElementsPassThroughUnchanged) {
  Objekt* w = Add_Wall(1, 0, 0, 2.5, 0, MAT_HOLZ, 0.135);
  Init_Holz_Defaults(w->Eigenschaften.Holz);
  // Sheathed at the back only: the front is not "wie hinten".
  w->Eigenschaften.Holz.Vorne_wie_hinten = 0;
  w->Eigenschaften.Holz.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  w->Eigenschaften.Holz.Rippe_Art = timber::HMT_Steico_Wall;
  w->Eigenschaften.Holz.Stuetze_Nutzungsklasse = 3;
  Objekt* c = Add_Column(2, 3, 4, MAT_HOLZ);
  Init_Holz_Defaults(c->Eigenschaften.Holz);
  c->Eigenschaften.Holz.Stuetze_Nutzungsklasse = 2;
  c->Eigenschaften.Holz.Stuetze_b = 16.0;
  const std::string first = Write_Sections();
  Init_Default_Eigenschaften();
  EXPECT_TRUE(Read_Sections(first).empty());
  EXPECT_EQ(Write_Sections(), first);
  ASSERT_NE(Objekt_List().Kopf, nullptr);
  const Holz_Daten& back = Objekt_List().Kopf->Eigenschaften.Holz;
  EXPECT_EQ(back.Rippe_Art, timber::HMT_Steico_Wall);
  EXPECT_EQ(back.Stuetze_Nutzungsklasse, 3);
  EXPECT_NEAR(Get_Eigenschaften_Wanddicke(Objekt_List().Kopf->Eigenschaften), 0.135, 1e-12);
  ASSERT_NE(Objekt_List().Kopf->next, nullptr);
  EXPECT_EQ(Objekt_List().Kopf->next->Eigenschaften.Holz.Stuetze_Nutzungsklasse, 2);
  EXPECT_DOUBLE_EQ(Objekt_List().Kopf->next->Eigenschaften.Holz.Stuetze_b, 16.0);
}

TEST_F(HolzSectionTest, TruncatedRecordIsNamed) {
  Objekt* w = Add_Wall(7, 0, 0, 2.5, 0, MAT_HOLZ, 0.15);
  Init_Holz_Defaults(w->Eigenschaften.Holz);
  std::string text = Write_Sections();
  // Cut the wall's record after its third line.
  const size_t head = text.find("\n7 1 0 0\n");
  ASSERT_NE(head, std::string::npos);
  size_t cut = head + 9;
  for (int k = 0; k < 3; ++k) cut = text.find('\n', cut) + 1;
  text.erase(cut);
  const std::vector<std::string> problems = Read_Sections(text);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Holzdaten der Wand 7"), std::string::npos);
}
