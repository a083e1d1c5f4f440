// The timber frame wall's and the solid-timber wall's records against the
// rules of their pages: what the reader of a record does with a value the
// page never lets through (a sheathing thickness its board does not come
// in, a pair of values that is impossible together), how it names the
// sheathing's joints, and what the check of a solid-timber wall does with
// such a pair.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/project.h"
#include "model/vollholz_bereiche.h"
#include "tests/walltypes/check_context.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holztafel.h"
#include "tests/walltypes/holz_projekt_regeln.h"

using namespace kuvo;

// The project's timber rules, asked at each use.
constexpr Holz_Projekt_Regeln regeln{};

namespace {

template <class Rec, class Write>
std::string Text_Of(Rec& rec, Write write) {
  static char buffer[65536];
  std::fill(std::begin(buffer), std::end(buffer), 0);
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  write(f, rec);
  std::fclose(f);
  return buffer;
}

bool Read_Holz(const std::string& text, Holz_Daten& rec) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Holz_Daten(f, rec);
  std::fclose(f);
  return ok;
}

bool Read_Vollholz(const std::string& text, Vollholz_Daten& rec) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Vollholz_Daten(f, rec, nullptr);
  std::fclose(f);
  return ok;
}

Holz_Daten Holz_Defaults() {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  return r;
}

Vollholz_Daten Vollholz_Defaults() {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  return r;
}

}  // namespace

// ---- Timber frame wall: the sheathing's thickness ------------------------------

// The boards' ranges the page clamps to (OSB above 6 up to 25 mm: the
// thickness classes of EN 12369-1 Table 2 begin above 6 mm, so a 6 mm board
// has no strengths; Kerto-S 21 to 75, Kerto-Q grade 0 21 to 24, grade 1 27
// to 69, Fermacell the board of its grade: grade 1 is 12.5 mm), each side of
// a wall written with the thickness and read back into the defaults
// (15 mm): inside the range it is taken, outside it is named with side and
// material and not taken (the side keeps its 15 mm); plywood has no range
// of its own beyond the field's (60 mm, which the default nail of 65 mm
// still passes).
TEST(FeldregelnHolz, BeplankungsdickeImBereichIhresMaterials) {
  struct Fall {
    int seite, art, guete;
    double t;
    const char* meldung;  // empty: taken
  };
  const Fall faelle[] = {
      {0, timber::HMT_OSB, 1, 6.0,
       "Beplankung hinten: Beplankungsdicke t = 6 mm muss größer als 6 und höchstens 25 mm sein (Dickenbereich von "
       "OSB 3)"},
      {0, timber::HMT_OSB, 1, 6.5, ""},
      {0, timber::HMT_OSB, 1, 25.0, ""},
      {0, timber::HMT_OSB, 1, 30.0,
       "Beplankung hinten: Beplankungsdicke t = 30 mm muss größer als 6 und höchstens 25 mm sein (Dickenbereich von "},
      {1, timber::HMT_OSB, 1, 5.5,
       "Beplankung vorne: Beplankungsdicke t = 5.5 mm muss größer als 6 und höchstens 25 mm sein"},
      {0, timber::HMT_Kerto_S, 0, 21.0, ""},
      {0, timber::HMT_Kerto_S, 0, 20.0, "Beplankungsdicke t = 20 mm liegt außerhalb von 21 bis 75 mm"},
      {0, timber::HMT_Kerto_Q, 0, 24.0, ""},
      {0, timber::HMT_Kerto_Q, 0, 27.0, "Beplankungsdicke t = 27 mm liegt außerhalb von 21 bis 24 mm"},
      {0, timber::HMT_Kerto_Q, 1, 27.0, ""},
      {0, timber::HMT_Kerto_Q, 1, 70.0, "Beplankungsdicke t = 70 mm liegt außerhalb von 27 bis 69 mm"},
      {0, timber::HMT_Fermacell, 1, 12.5, ""},
      {0, timber::HMT_Fermacell, 1, 15.0,
       "Beplankung hinten: Beplankungsdicke t = 15 mm ist nicht die Plattendicke 12.5 mm von Fermacell"},
      {0, timber::HMT_Sperrholz, 0, 60.0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.seite) + " " + std::to_string(f.art) + " " + std::to_string(f.guete) + " " +
                 std::to_string(f.t));
    Holz_Daten a = Holz_Defaults();
    a.Vorne_wie_hinten = 0;
    a.Beplankung_Art[f.seite] = f.art;
    a.Beplankung_Guete[f.seite] = f.guete;
    a.Beplankung_t[f.seite] = f.t;
    const std::string text = Text_Of(a, [](FILE* file, const Holz_Daten& r) { Write_Holz_Daten(file, r); });
    Holz_Daten b = Holz_Defaults();
    const bool ok = Read_Holz(text, b);
    if (*f.meldung == '\0') {
      EXPECT_TRUE(ok) << b.Lesefehler;
      EXPECT_EQ(b.Lesefehler, "");
      EXPECT_EQ(b.Beplankung_t[f.seite], f.t);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(b.Lesefehler.find(f.meldung), std::string::npos) << b.Lesefehler;
      EXPECT_EQ(b.Beplankung_t[f.seite], 15.0);
    }
  }
}

// The sheathing's joints are named as the page names them, with the page's
// range, by the token reader and by the range check alike (they were
// "Stoesse_horizontal" and "0 bis 100000").
TEST(FeldregelnHolz, StoesseHeissenWieAufDerSeite) {
  Holz_Daten a = Holz_Defaults();
  const std::string text = Text_Of(a, [](FILE* file, const Holz_Daten& r) { Write_Holz_Daten(file, r); });
  // Line 5 (side 0): thickness, spacing, d, head, l, effective length,
  // joints vertical, joints horizontal.
  const std::string seite0 = "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n";
  const std::size_t at = text.find(seite0);
  ASSERT_NE(at, std::string::npos) << text;
  struct Fall {
    const char* zeile;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"    15.00 100.00 2.80 7.00 65.00 65.00 0.00 -1.00\n", "Wert Stöße horizontal: -1 liegt außerhalb von 0 bis 9"},
      {"    15.00 100.00 2.80 7.00 65.00 65.00 12.00 0.00\n", "Wert Stöße vertikal: 12 liegt außerhalb von 0 bis 9"},
      {"    15.00 100.00 2.80 7.00 65.00 65.00 0.00 nan\n", "Wert Stöße horizontal: \"nan\" ist keine endliche Zahl"},
      {"    -1.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n", "Wert Beplankungsdicke t: -1 liegt außerhalb"},
  };
  for (const Fall& f : faelle) {
    std::string kaputt = text;
    kaputt.replace(at, seite0.size(), f.zeile);
    Holz_Daten b = Holz_Defaults();
    EXPECT_FALSE(Read_Holz(kaputt, b));
    EXPECT_NE(b.Lesefehler.find(f.meldung), std::string::npos) << b.Lesefehler;
    EXPECT_EQ(b.Lesefehler.find("Stoesse"), std::string::npos) << b.Lesefehler;
  }
}

// ---- Solid-timber wall: pairs of values -----------------------------------------

// A dowel-laminated wall of 100 mm with the load at e = 60 mm, a
// cross-laminated one with boards of 120 mm at 100 mm: the reader names the
// pair and takes neither value (both keep the defaults' 100 mm and 0 mm,
// resp. 100 mm and 100 mm); e = 50 mm and boards at 120 mm are taken.
TEST(FeldregelnHolz, VollholzLeserNenntUnmoeglichePaare) {
  struct Fall {
    int typ;
    double d, e, b, e_brett;
    const char* meldung;  // empty: taken
  };
  const Fall faelle[] = {
      {1, 100, 60, 100, 100,
       "Lastausmitte e = 60 mm darf dem Betrag nach höchstens die halbe Wanddicke 100 / 2 = 50 mm betragen"},
      {1, 100, -50, 100, 100, ""},
      {0, 100, 0, 120, 100,
       "Achsabstand der Bretter = 100 mm darf nicht kleiner sein als die Breite der Bretter = 120 mm"},
      {0, 100, 0, 120, 120, ""},
  };
  for (const Fall& f : faelle) {
    Vollholz_Daten a = Vollholz_Defaults();
    a.Wandtyp = f.typ;
    a.Wanddicke = f.d;
    a.BSTH_Ausmitte = f.e;
    a.Brett_b = f.b;
    a.Brett_e = f.e_brett;
    const std::string text = Text_Of(a, [](FILE* file, Vollholz_Daten& r) { Write_Vollholz_Daten(file, r); });
    Vollholz_Daten b = Vollholz_Defaults();
    Read_Vollholz(text, b);
    EXPECT_EQ(b.Lesefehler, f.meldung);
    if (*f.meldung == '\0') {
      EXPECT_EQ(b.BSTH_Ausmitte, f.e);
      EXPECT_EQ(b.Brett_b, f.b);
    } else {
      EXPECT_EQ(b.Wanddicke, 100.0);
      EXPECT_EQ(b.BSTH_Ausmitte, 0.0);
      EXPECT_EQ(b.Brett_b, 100.0);
      EXPECT_EQ(b.Brett_e, 100.0);
    }
  }
}

// The check of a nail-laminated wall l = 2 m long whose anchors sit
// a = 1000 mm from either end (2 · 1000 = 2000 mm, no lever arm between
// them; typed when the wall was longer): the wall is not checked, the
// result says why, its utilisation is none. With a = 950 mm (1900 < 2000)
// it is checked.
TEST(FeldregelnHolz, VollholzNachweisNenntDieRegel) {
  Basics().Norm = 1;
  const Nachweis_Kontext kontext = kuvo_test::Test_Kontext();
  for (const double a : {1000.0, 950.0}) {
    Vollholz_Daten rec = Vollholz_Defaults();
    rec.Wandtyp = 1;
    Set_Vollholz_GammaM(regeln, rec);
    rec.BSTH_Anker.a = a;
    Vollholzwand_Result res;
    Check_Vollholzwand(&rec, 2.0, 2.5, -1, 0.0, 0.0, 0.0, &res, kontext);
    Check_Vollholzwand(&rec, 2.0, 2.5, 0, 20.0, 20.0, 10.0, &res, kontext);
    if (a == 1000.0) {
      EXPECT_EQ(res.Zustand, kVollholz_Eingabefehler);
      EXPECT_EQ(res.Eingabefehler,
                "2 · Abstand a des Zugankers = 2 · 1000 = 2000 mm muss kleiner sein als die Wandlänge l = 2000 mm");
      EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
      EXPECT_EQ(rec.BSTH_Anker.minA_links, 1e100);  // nothing worked out
    } else {
      EXPECT_EQ(res.Zustand, 0);
      EXPECT_EQ(res.Eingabefehler, "");
      EXPECT_GE(Get_Vollholzwand_MaxAusnutzung(&res), 0.0);
      EXPECT_LT(rec.BSTH_Anker.minA_links, 1e99);
    }
  }
}
