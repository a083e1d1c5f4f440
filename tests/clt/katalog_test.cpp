// The built CLT catalogue: access, name lists, texts, the series' values and
// every listed build-up.
#include "clt/bsp_katalog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "clt/bsp_querschnitt.h"
#include "codes/ec5.h"
#include "timber/holz_regeln.h"

namespace kuvo::clt {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();

// The catalogue the tests ask, built at its first request.
BSP_Katalog katalog;

TEST(BSPKatalog, BuiltOnceAtTheFirstRequest) {
  const auto k = std::make_unique<BSP_Katalog>();
  EXPECT_EQ(BSP_Katalog_Aufbauten(*k), 0);
  ASSERT_NE(Get_BSP_Produkt(regeln, *k, 0, 0), nullptr);
  Init_BSP_Katalog(regeln, *k);
  Get_BSP_Hersteller(regeln, *k, 5);
  EXPECT_EQ(BSP_Katalog_Aufbauten(*k), 1);
}

// The layers' library values are those of the code of the request: the
// shear strength f_v,k of softwood is 2.0 N/mm² after DIN 1052 (Table F.5)
// and 4.0 N/mm² after EN 338 under EN 1995-1-1, for C24 and C40 alike. A
// request under the other code than the last build builds it anew.
TEST(BSPKatalog, LayerValuesFollowTheCodeOfTheRequest) {
  const auto k = std::make_unique<BSP_Katalog>();
  const NAD_EC5_Params ec5{};
  const timber::Holz_Regeln ec(&ec5);
  const struct {
    const timber::Holz_Regeln& regeln;
    double f_v;  // kN/m²
    int aufbauten;
  } faelle[] = {{regeln, 2000.0, 1}, {ec, 4000.0, 2}, {ec, 4000.0, 2}, {regeln, 2000.0, 3}};
  for (const auto& f : faelle) {
    const BSP_Produkt* p = Get_BSP_Produkt(f.regeln, *k, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Lagen[0].Holzart, 0);
    EXPECT_DOUBLE_EQ(p->Lagen[0].f_v, f.f_v);
    EXPECT_EQ(BSP_Katalog_Aufbauten(*k), f.aufbauten);
  }
}

TEST(BSPKatalog, AccessByCodeAndIndex) {
  const BSP_Hersteller* z = Get_BSP_Hersteller(regeln, katalog, 18);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 18, 49), &z->Produkte[49]);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 18, 50), nullptr);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 16, 9), nullptr);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 0, -1), nullptr);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 24, 0), nullptr);
  EXPECT_EQ(Get_BSP_Hersteller(regeln, katalog, -1), nullptr);
  EXPECT_EQ(Get_BSP_Hersteller(regeln, katalog, 24), nullptr);
  EXPECT_DOUBLE_EQ(Get_BSP_Hersteller_Wert_A(regeln, katalog, 8), 40.0);
  EXPECT_DOUBLE_EQ(Get_BSP_Hersteller_Wert_B(regeln, katalog, 0), 220.0);
  EXPECT_DOUBLE_EQ(Get_BSP_Hersteller_Wert_A(regeln, katalog, -1), -1.0);
  EXPECT_DOUBLE_EQ(Get_BSP_Hersteller_Wert_B(regeln, katalog, -1), -1.0);
  EXPECT_EQ(Get_BSP_Herstellername(regeln, katalog, 12), "MMcrosslam");
  EXPECT_EQ(Get_BSP_Herstellername(regeln, katalog, 24), "nicht definierter Hersteller");
  EXPECT_EQ(Get_BSP_Produktname(regeln, katalog, 3, 12), "127L/5s");
  EXPECT_EQ(Get_BSP_Produktname(regeln, katalog, 3, 27), "nicht definierter Typ");
}

// The names as the system table prints them, from the makers' records and
// products (code 12 is "MMcrosslam"; maker 3's product 12 "127L/5s"; maker
// 18's first and last of its 50 products "CLT 80a/3s" and "CLT 280/7s"),
// and the texts of unknown codes. Each answer keeps its text while the
// next name is asked.
TEST(BSPKatalog, NamesAsTheSystemTablePrintsThem) {
  const struct {
    int code, index;  // index -1: the maker's name
    const char* text;
  } faelle[] = {
      {12, -1, "MMcrosslam"},         {24, -1, "nicht definierter Hersteller"},
      {-1, -1, "nicht definierter Hersteller"},
      {3, 12, "127L/5s"},             {3, 27, "nicht definierter Typ"},
      {18, 0, "CLT 80a/3s"},          {18, 49, "CLT 280/7s"},
      {18, 50, "nicht definierter Typ"},
  };
  std::vector<std::string> antworten;
  for (const auto& f : faelle)
    antworten.push_back(f.index < 0 ? Get_BSP_Herstellername(regeln, katalog, f.code)
                                    : Get_BSP_Produktname(regeln, katalog, f.code, f.index));
  for (std::size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(antworten[i], faelle[i].text) << faelle[i].code << " " << faelle[i].index;
}

// Two catalogue objects are built each at its own first request and hold
// the same records: maker 3's product 12 is 127 mm thick in both (its name
// "127L/5s"), and a list painted in one keeps its colour in the other.
TEST(BSPKatalog, TwoCataloguesHoldTheSameRecordsApart) {
  const auto a = std::make_unique<BSP_Katalog>();
  const auto b = std::make_unique<BSP_Katalog>();
  ASSERT_NE(Get_BSP_Produkt(regeln, *a, 3, 12), nullptr);
  EXPECT_EQ(BSP_Katalog_Aufbauten(*b), 0);
  ASSERT_NE(Get_BSP_Produkt(regeln, *b, 3, 12), nullptr);
  EXPECT_EQ(BSP_Katalog_Aufbauten(*a), 1);
  EXPECT_EQ(BSP_Katalog_Aufbauten(*b), 1);
  EXPECT_NE(Get_BSP_Produkt(regeln, *a, 3, 12), Get_BSP_Produkt(regeln, *b, 3, 12));
  EXPECT_EQ(Get_BSP_Produkt(regeln, *a, 3, 12)->Dicke, 127.0);
  EXPECT_EQ(Get_BSP_Produkt(regeln, *b, 3, 12)->Dicke, 127.0);
  EXPECT_EQ(Get_BSP_Produktname(regeln, *b, 3, 12), "127L/5s");
  int breite = 0, anzahl = 0;
  const BSP_Namensliste* la = Get_BSP_Hersteller_Liste(regeln, *a, &breite, &anzahl, 7);
  const BSP_Namensliste* lb = Get_BSP_Hersteller_Liste(regeln, *b, &breite, &anzahl, 3);
  EXPECT_NE(la, lb);
  EXPECT_EQ(la[0].colour, 7);
  EXPECT_EQ(lb[0].colour, 3);
}

TEST(BSPKatalog, NameLists) {
  int breite = 0, anzahl = 0;
  const BSP_Namensliste* h = Get_BSP_Hersteller_Liste(regeln, katalog, &breite, &anzahl, 7);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(breite, 18);
  EXPECT_EQ(anzahl, 24);
  EXPECT_STREQ(h[12].text, "Mayr");
  EXPECT_STREQ(h[13].text, "Hasslacher CL26 Großf.");
  for (int i = 0; i < 24; ++i) EXPECT_EQ(h[i].colour, 7);
  const BSP_Namensliste* p = Get_BSP_Produkt_Liste(regeln, katalog, 18, &breite, &anzahl, 3);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(breite, 13);
  EXPECT_EQ(anzahl, 50);
  EXPECT_STREQ(p[0].text, "CLT 80a/3s");
  EXPECT_STREQ(p[49].text, "CLT 280/7s");
  EXPECT_EQ(p[49].colour, 3);
  breite = 0;
  anzahl = 5;
  EXPECT_EQ(Get_BSP_Produkt_Liste(regeln, katalog, 24, &breite, &anzahl, 0), nullptr);
  EXPECT_EQ(breite, 13);
  EXPECT_EQ(anzahl, 0);
}

TEST(BSPKatalog, BuildUpTextMarksTheBoldOrientation) {
  BSP_Produkt p{};
  const double t[5] = {40, 20, 40, 20, 40};
  p.Anzahl_Lagen = 5;
  for (int i = 0; i < 5; ++i) {
    p.Lagen[i].Dicke = t[i];
    p.Lagen[i].Ausrichtung = i % 2;
  }
  EXPECT_EQ(Format_BSP_Aufbau(&p, 0), "╬b40.0╬r-20.0-╬b40.0╬r-20.0-╬b40.0╬r");
  EXPECT_EQ(Format_BSP_Aufbau(&p, 1), "40.0-╬b20.0╬r-40.0-╬b20.0╬r-40.0");
  for (int i = 0; i < 5; ++i) p.Lagen[i].Ausrichtung = 0;
  EXPECT_EQ(Format_BSP_Aufbau(&p, 1), "40.0-20.0-40.0-20.0-40.0");
  EXPECT_EQ(Format_BSP_Aufbau(nullptr, 0), "nicht definierter Typ");
  // Twenty layers of 100 000 mm need far more than 254 characters; none
  // is cut off.
  p.Anzahl_Lagen = 20;
  for (int i = 0; i < 20; ++i) {
    p.Lagen[i].Dicke = 100000.0;
    p.Lagen[i].Ausrichtung = 0;
  }
  const std::string lang = Format_BSP_Aufbau(&p, 0);
  EXPECT_GT(lang.size(), 254u);
  EXPECT_EQ(lang.substr(lang.size() - std::strlen("100000.0╬r")), "100000.0╬r");
}

TEST(BSPKatalog, MakerRecords) {
  const int produkte[24] = {27, 18, 17, 27, 15, 15, 31, 14, 13, 29, 9,  21,
                            20, 27, 16, 17, 9,  27, 50, 11, 28, 34, 16, 16};
  int summe = 0;
  for (int c = 0; c < 24; ++c) {
    const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, katalog, c);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Herstellercode, c);
    EXPECT_EQ(h->Anzahl_Produkte, produkte[c]) << c;
    summe += h->Anzahl_Produkte;
    for (int i = 0; i < h->Anzahl_Produkte; ++i) {
      const BSP_Produkt& p = h->Produkte[i];
      EXPECT_EQ(p.Herstellercode, c);
      EXPECT_EQ(p.Index, i);
      EXPECT_EQ(p.Schmalflaechen_verleimt, 0);
      EXPECT_DOUBLE_EQ(p.Rollschubmodul, 50000.0);
    }
  }
  EXPECT_EQ(summe, 507);
}

const BSP_Produkt& Produkt(int code, const char* name, int ab = 0) {
  const BSP_Hersteller* h = Get_BSP_Hersteller(regeln, katalog, code);
  for (int i = ab; i < h->Anzahl_Produkte; ++i)
    if (std::strcmp(h->Produkte[i].Name, name) == 0) return h->Produkte[i];
  ADD_FAILURE() << code << " " << name;
  return h->Produkte[0];
}

// f_m of the series (kN/m²), C24 f_m,k 24 N/mm² from the library:
//   CL26 Std 3 layers 26 400/1.025 = 25 756.1, 5 layers 26 400;
//   Derix 3 layers 24 000 · 1.075 = 25 800;
//   Decker 3 layers 24 000 · min(1.075, 1.1) = 25 800, 5 layers · 1.1 = 26 400;
//   best wood 3/5/7 layers 24 000 · 1.05/1.1/1.15 = 25 200/26 400/27 600.
TEST(BSPKatalog, BendingStrengthOfTheSeries) {
  struct Fall {
    int code;
    const char* name;
    double f_m;
  } faelle[] = {
      {14, "60 3s", 25756.1},   {14, "100 5s", 26400.0}, {1, "X-60/3s", 25800.0},
      {3, "66L/3s", 25800.0},   {3, "109L/5s", 26400.0}, {3, "185L/7s", 26400.0},
      {8, "CLT 60/3s", 25200.0}, {8, "CLT 140/5s", 26400.0}, {8, "CLT 220/7s", 27600.0},
  };
  for (const Fall& f : faelle) {
    const BSP_Produkt& p = Produkt(f.code, f.name);
    for (int i = 0; i < p.Anzahl_Lagen; ++i) EXPECT_NEAR(p.Lagen[i].f_m, f.f_m, 0.05) << f.name;
  }
}

TEST(BSPKatalog, CL36FacesAreC40WithTheSeriesValues) {
  const BSP_Produkt& p = Produkt(16, "100 3s");
  const int guete[3] = {9, 5, 9};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.Lagen[i].Guete, guete[i]);
    EXPECT_NEAR(p.Lagen[i].f_m, 36000.0 / 1.025, 1e-6);
    EXPECT_DOUBLE_EQ(p.Lagen[i].f_t0, 19500.0);
    EXPECT_DOUBLE_EQ(p.Lagen[i].f_c0, 24500.0);
    EXPECT_DOUBLE_EQ(p.Lagen[i].E_Modul, 14700000.0);
  }
  // f_v and f_c,90 stay the library's: C40 differs from C24 in f_c,90.
  EXPECT_NE(p.Lagen[0].f_c90, p.Lagen[1].f_c90);
}

TEST(BSPKatalog, ProductValuesOfTheSeries) {
  // Merkle: least of 1.1 and the layer rule: 30 mm → 1.05; 40 and 25 mm → 1.0.
  EXPECT_NEAR(Produkt(2, "80/3s").Rollschubfestigkeit, 1.05, 1e-12);
  EXPECT_NEAR(Produkt(2, "235/7s").Rollschubfestigkeit, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(Produkt(2, "80/3s").Schubfestigkeit, 2.2);
  // Leno: 100 mm → 0.85, 120 mm → 0.7.
  EXPECT_DOUBLE_EQ(Produkt(0, "100").Rollschubfestigkeit, 0.85);
  EXPECT_DOUBLE_EQ(Produkt(0, "120").Rollschubfestigkeit, 0.7);
  EXPECT_EQ(Produkt(0, "80 plus").Lagen[1].Holzart, 13);
  EXPECT_EQ(Produkt(0, "80 plus").Lagen[0].Holzart, 0);
  EXPECT_EQ(Produkt(0, "100 plus").Lagen[1].Holzart, 13);
  // The middle layer of code 13 gets softwood values.
  EXPECT_DOUBLE_EQ(Produkt(0, "80 plus").Lagen[1].E_Modul, 11000000.0);
  // best wood: narrow faces not glued → 1.1; board values 4 × 20 mm.
  const BSP_Produkt& bw = Produkt(8, "CLT 60/3s");
  EXPECT_DOUBLE_EQ(bw.Rollschubfestigkeit, 1.1);
  EXPECT_DOUBLE_EQ(bw.Brettbreite_x, 80.0);
  EXPECT_DOUBLE_EQ(bw.Brettachsabstand_z, 80.0);
  // best wood 60/3s: min(8·20/60, 5/12·370/60) = 2.5694.
  EXPECT_NEAR(bw.Schubfestigkeit, 2.5694, 5e-5);
  EXPECT_DOUBLE_EQ(Produkt(18, "CLT 100c/3s").Brettbreite_x, 132.0);
  const BSP_Produkt& klh = Produkt(6, "KLH 3s 60 DL");
  EXPECT_DOUBLE_EQ(klh.Brettbreite_x, 185.0);
  EXPECT_DOUBLE_EQ(klh.Brettachsabstand_x, 185.0);
  EXPECT_DOUBLE_EQ(klh.Schubfestigkeit, 2.7);
  EXPECT_DOUBLE_EQ(klh.Abbrandgeschwindigkeit, 0.9);
  EXPECT_DOUBLE_EQ(Produkt(17, "CLT 180/5s").Torsionsschubfestigkeit, 3.7);
  EXPECT_DOUBLE_EQ(Produkt(17, "CLT 200/5s").Torsionsschubfestigkeit, 2.5);
  // Decker 66L/3s (23-(20)-23), widths 185: min(3.5, 8·20/66, 2.5·2·68 450/(6·66·185))
  // = min(3.5, 2.4242, 4.6717) = 2.4242.
  EXPECT_NEAR(Produkt(3, "66L/3s").Schubfestigkeit, 2.4242, 5e-5);
  // The section values are those of the build-up.
  const BSP_Produkt& k = Produkt(6, "KLH 3s 60 DL");
  EXPECT_DOUBLE_EQ(k.Dicke, 60.0);
  EXPECT_DOUBLE_EQ(k.Lagen[0].Abstand_Schwerpunkt, 20.0);
  EXPECT_GT(k.Schubkorrektur_x, 0.0);
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 3, 12)->Dicke, 127.0);
}

// ---------------------------------------------------------------- the lists

struct Zeile {
  int code;
  const char* name;
  const char* lagen;
  const char* schub;
};

const Zeile kZeilen[] = {
#include "clt/bsp_listen_rows.inc"
};

struct Lage_Text {
  double dicke;
  int richtung;
};

// "20-(40)-20": thicknesses joined by "-", z layers in parentheses, 100/3
// for a third of 100 mm.
std::vector<Lage_Text> Lagen_lesen(const std::string& text) {
  std::vector<Lage_Text> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t ende = text.find('-', start);
    if (ende == std::string::npos) ende = text.size();
    std::string t = text.substr(start, ende - start);
    int richtung = 0;
    if (!t.empty() && t.front() == '(') {
      richtung = 1;
      t = t.substr(1, t.size() - 2);
    }
    double d = 0.0;
    const std::size_t bruch = t.find('/');
    if (bruch != std::string::npos)
      d = std::strtod(t.substr(0, bruch).c_str(), nullptr) /
          std::strtod(t.substr(bruch + 1).c_str(), nullptr);
    else
      d = std::strtod(t.c_str(), nullptr);
    out.push_back({d, richtung});
    start = ende + 1;
  }
  return out;
}

TEST(BSPKatalog, EveryListedBuildUpIsInTheCatalogue) {
  constexpr int n = sizeof kZeilen / sizeof kZeilen[0];
  ASSERT_EQ(n, 507);
  int index = 0, code = -1;
  for (const Zeile& z : kZeilen) {
    if (z.code != code) {
      code = z.code;
      index = 0;
    }
    const BSP_Produkt* p = Get_BSP_Produkt(regeln, katalog, z.code, index);
    ASSERT_NE(p, nullptr) << z.code << " " << index;
    EXPECT_STREQ(p->Name, z.name);
    std::string lagen_text = z.lagen;
    // "MMcrosslam" "300 9ss" names nine layers and lists eight; the catalogue
    // holds it completed symmetric to 300 mm.
    if (z.code == 12 && std::strcmp(z.name, "300 9ss") == 0) {
      EXPECT_EQ(lagen_text, "40-40-(20)-40-(20)-40-40-40");
      lagen_text = "40-40-(20)-40-(20)-40-(20)-40-40";
    }
    // The first maker's "70", "80" and "90" list their thirds of 70 and 100
    // mm rounded to 23.3 and 33.3; the catalogue holds the thirds.
    const struct {
      const char *name, *gelistet, *gehalten;
    } drittel[] = {{"70", "23.3-(23.3)-23.3", "70/3-(70/3)-70/3"},
                   {"80", "23.3-(33.3)-23.3", "70/3-(100/3)-70/3"},
                   {"90", "33.3-(23.3)-33.3", "100/3-(70/3)-100/3"}};
    for (const auto& d : drittel) {
      if (z.code != 0 || std::strcmp(z.name, d.name) != 0) continue;
      EXPECT_EQ(lagen_text, d.gelistet);
      lagen_text = d.gehalten;
    }
    const std::vector<Lage_Text> lagen = Lagen_lesen(lagen_text);
    ASSERT_EQ(p->Anzahl_Lagen, static_cast<int>(lagen.size())) << z.name;
    double summe = 0.0;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
      EXPECT_EQ(p->Lagen[i].Dicke, lagen[i].dicke) << z.code << " " << z.name << " " << i;
      EXPECT_EQ(p->Lagen[i].Ausrichtung, lagen[i].richtung) << z.code << " " << z.name << " " << i;
      summe += lagen[i].dicke;
    }
    EXPECT_NEAR(p->Dicke, summe, 1e-9) << z.name;
    if (*z.schub) {
      EXPECT_EQ(p->Schubfestigkeit, std::strtod(z.schub, nullptr)) << z.name;
    }
    ++index;
  }
}

// The first maker's three-layer build-ups of 70, 80 and 90 mm are made of
// layers of a third of 70 or of 100 mm, as its "100" of three layers of
// 100/3: as thick as their names. Before, their layers were 23.3 and 33.3
// mm, and the sums 69.9, 79.9 and 89.9 mm: a new solid timber wall (the
// first product, "70") was saved 0.0699 m wide and calculated with 69.9
// mm while its page showed "70".
TEST(BSPKatalog, TheThirdsOfTheFirstMakerMakeTheNamedThickness) {
  const struct {
    int index;
    double dicke, aussen, mitte;
  } faelle[] = {{0, 70.0, 70.0 / 3.0, 70.0 / 3.0}, {1, 80.0, 70.0 / 3.0, 100.0 / 3.0},
                {3, 90.0, 100.0 / 3.0, 70.0 / 3.0}};
  for (const auto& f : faelle) {
    const BSP_Produkt* p = Get_BSP_Produkt(regeln, katalog, 0, f.index);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Anzahl_Lagen, 3);
    EXPECT_NEAR(p->Dicke, f.dicke, 1e-9) << f.index;
    EXPECT_EQ(p->Lagen[0].Dicke, f.aussen) << f.index;
    EXPECT_EQ(p->Lagen[1].Dicke, f.mitte) << f.index;
    EXPECT_EQ(p->Lagen[2].Dicke, f.aussen) << f.index;
  }
}

TEST(BSPKatalog, ThicknessesWhereTheNameSaysOtherwise) {
  struct Fall {
    int code, index;
    double dicke;
  } faelle[] = {
      {22, 8, 160.0}, {23, 8, 160.0}, {18, 5, 99.0}, {18, 13, 130.0}, {17, 26, 300.0},
      {11, 20, 320.0}, {0, 21, 258.7}, {20, 22, 300.0}, {20, 23, 320.0},
      {12, 18, 300.0},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Get_BSP_Produkt(regeln, katalog, f.code, f.index)->Dicke, f.dicke, 1e-9) << f.code << " " << f.index;
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 20, 22)->Anzahl_Lagen, 8);
  // 100/3 is the double nearest a third of 100.
  EXPECT_EQ(Get_BSP_Produkt(regeln, katalog, 0, 5)->Lagen[0].Dicke, 100.0 / 3.0);
  // The completed "300 9ss" is symmetric.
  const BSP_Produkt* mm = Get_BSP_Produkt(regeln, katalog, 12, 18);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(mm->Lagen[i].Dicke, mm->Lagen[8 - i].Dicke);
    EXPECT_EQ(mm->Lagen[i].Ausrichtung, mm->Lagen[8 - i].Ausrichtung);
  }
}

}  // namespace
}  // namespace kuvo::clt
