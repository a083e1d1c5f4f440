// Where the parts of the steel result panels stand (Get_Stahlverband_Panel_Teile,
// Get_Stahlstuetze_Panel_Teile): every part inside its panel, no text with
// another part on it or touching it, no drawing of the bracing panel reaching
// into the next, for bracings of every shape the record allows (long and
// flat, short and tall, nearly no height), with the checks off, with flat
// diagrams, with values of many digits; and the rows of one bracing worked
// by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/velkwin.h"
#include "model/stahl_daten.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using Umriss = std::vector<std::array<double, 2>>;

// Whether two convex outlines (pixel centres) leave no free pixel between
// them: along no axis (the normals of their edges, a line's own direction,
// x and y) do their extents lie more than one pixel apart.
bool Zu_Nah(const Umriss& a, const Umriss& b) {
  std::vector<std::array<double, 2>> achsen = {{1.0, 0.0}, {0.0, 1.0}};
  for (const Umriss* u : {&a, &b}) {
    const std::size_t n = u->size();
    for (std::size_t i = 0; i < n; ++i) {
      const double dx = (*u)[(i + 1) % n][0] - (*u)[i][0], dy = (*u)[(i + 1) % n][1] - (*u)[i][1];
      const double len = std::hypot(dx, dy);
      if (len == 0.0) continue;
      achsen.push_back({-dy / len, dx / len});
      if (n == 2) achsen.push_back({dx / len, dy / len});
    }
  }
  for (const auto& ax : achsen) {
    double a1 = std::numeric_limits<double>::max(), a2 = -a1, b1 = a1, b2 = -a1;
    for (const auto& p : a) {
      const double t = p[0] * ax[0] + p[1] * ax[1];
      a1 = std::min(a1, t), a2 = std::max(a2, t);
    }
    for (const auto& p : b) {
      const double t = p[0] * ax[0] + p[1] * ax[1];
      b1 = std::min(b1, t), b2 = std::max(b2, t);
    }
    if (a2 + 1.0 < b1 || b2 + 1.0 < a1) return false;
  }
  return true;
}

Umriss Huelle(const std::vector<Stahl_Panel_Teil>& teile, int zeichnung) {
  double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
  for (const Stahl_Panel_Teil& t : teile)
    if (t.zeichnung == zeichnung)
      for (const auto& p : t.umriss) {
        x1 = std::min(x1, p[0]), x2 = std::max(x2, p[0]);
        y1 = std::min(y1, p[1]), y2 = std::max(y2, p[1]);
      }
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// What stands wrong in a panel at (x, y) of the given height: a part
// outside it, a text another part comes near, two drawings near each other.
std::vector<std::string> Befunde(const std::vector<Stahl_Panel_Teil>& teile, int x, int y, int hoehe) {
  std::vector<std::string> out;
  int zeichnungen = 0;
  for (const Stahl_Panel_Teil& t : teile) {
    zeichnungen = std::max(zeichnungen, t.zeichnung + 1);
    for (const auto& p : t.umriss)
      if (p[0] < x || p[0] > x + kStahl_Panel_Breite - 1 || p[1] < y || p[1] > y + hoehe - 1) {
        out.push_back(t.name + " ragt aus dem Panel");
        break;
      }
  }
  for (std::size_t i = 0; i < teile.size(); ++i)
    for (std::size_t j = i + 1; j < teile.size(); ++j)
      if ((teile[i].text || teile[j].text) && Zu_Nah(teile[i].umriss, teile[j].umriss))
        out.push_back(teile[i].name + " an " + teile[j].name);
  for (int a = 0; a < zeichnungen; ++a)
    for (int b = a + 1; b < zeichnungen; ++b)
      if (Zu_Nah(Huelle(teile, a), Huelle(teile, b)))
        out.push_back("Zeichnung " + std::to_string(a) + " an Zeichnung " + std::to_string(b));
  return out;
}

std::string Liste(const std::vector<std::string>& befunde) {
  std::string s;
  for (const std::string& b : befunde) s += b + "\n";
  return s;
}

// A bracing's result with the shapes of the example (bracing 19 under DIN
// 18800): the beam's utilisation and moment a parabola with its largest
// value in the middle, the shear force falling linearly, the posts in
// compression, the diagonals in tension; every value times `f`.
Stahlverband_Result Ergebnis(double f) {
  Stahlverband_Result r;
  for (int i = 0; i < kStahl_Stationen; ++i) {
    const double t = 0.1 * i, parabel = 4.0 * t * (1.0 - t);
    r.U_Riegel[i] = 0.09 * parabel * f;
    r.M_max[i] = 45.10 * parabel * f;
    r.M_min[i] = 0.0;
    r.Q_max[i] = (36.42 - 93.37 * t) * f;
    r.Q_min[i] = (36.42 - 93.37 * t) * f - 20.0 * t * f;
  }
  r.U_Stiel_links = 0.02 * f, r.U_Stiel_rechts = 0.04 * f;
  r.U_Diagonale_1 = 0.01 * f, r.U_Diagonale_2 = 0.005 * f;
  r.U_max = 0.09 * f;
  r.N_Riegel_min = -0.69 * f;
  r.N_Stiel_links_min = -36.75 * f, r.N_Stiel_rechts_min = -57.28 * f;
  r.N_Diagonale_1_max = 0.89 * f, r.N_Diagonale_2_max = 0.89 * f;
  return r;
}

TEST(SteelPanelLayoutTest, EveryShapeOfBracingStandsApart) {
  host::Reset_Host(1280, 1024);
  struct Fall {
    const char* name;
    double L, H;  // m
    Stahlverband_Result r;
  };
  Stahlverband_Result aus = Ergebnis(1.0);  // checks off: no utilisations
  std::fill(std::begin(aus.U_Riegel), std::end(aus.U_Riegel), 0.0);
  aus.U_Stiel_links = aus.U_Stiel_rechts = aus.U_Diagonale_1 = aus.U_Diagonale_2 = aus.U_max = 0.0;
  Stahlverband_Result flach;  // no forces at all
  Stahlverband_Result oben = Ergebnis(1.0);  // moments all negative, shear all positive
  for (int i = 0; i < kStahl_Stationen; ++i) {
    oben.M_min[i] = -oben.M_max[i] - 5.0;
    oben.M_max[i] = -5.0;
    oben.Q_min[i] = 10.0 + i;
    oben.Q_max[i] = 30.0 + i;
  }
  Stahlverband_Result diagonalen = Ergebnis(1.0);  // the diagonals govern: their bands the widest
  diagonalen.U_Diagonale_1 = 0.2, diagonalen.U_Diagonale_2 = 0.15, diagonalen.U_max = 0.2;
  diagonalen.N_Diagonale_1_max = 80.0, diagonalen.N_Diagonale_2_max = 60.0;
  Stahlverband_Result gross = Ergebnis(1000.0);  // six digits and more: "-57280.00 kN", "8100%"
  gross.M_max[5] = -gross.M_max[5];              // a dent in the middle, the largest M_max beside it
  const Fall faelle[] = {
      {"Beispiel 4 × 3.2 m", 4.0, 3.2, Ergebnis(1.0)},
      {"quadratisch 3 × 3 m", 3.0, 3.0, Ergebnis(2.0)},
      {"schmal 1 × 3.2 m", 1.0, 3.2, Ergebnis(1.0)},
      {"schmal und hoch 0.5 × 100 m", 0.5, 100.0, Ergebnis(30.0)},
      {"lang 10 × 3.2 m", 10.0, 3.2, Ergebnis(1.0)},
      {"flach 20 × 2 m", 20.0, 2.0, Ergebnis(3.0)},
      {"kaum hoch 6 × 0.05 m", 6.0, 0.05, Ergebnis(1.0)},
      {"Diagonalen maßgebend 4 × 3.2 m", 4.0, 3.2, diagonalen},
      {"Diagonalen maßgebend 1.5 × 3.2 m", 1.5, 3.2, diagonalen},
      {"Diagonalen maßgebend 12 × 3 m", 12.0, 3.0, diagonalen},
      {"Nachweise aus", 4.0, 3.2, aus},
      {"ohne Kräfte", 4.0, 3.2, flach},
      {"Momente oben, Querkräfte unten", 5.0, 2.8, oben},
      {"große Werte, lang", 12.0, 3.0, gross},
      {"große Werte, schmal", 1.2, 3.5, gross},
  };
  for (const Fall& c : faelle) {
    Stahl_Daten rec;
    rec.Hoehe = c.H;
    const Stahl_Panel_Daten p{&rec, &c.r, c.L};
    const int x = 20 + 350, y = 175;  // the second card's panel on the result page
    const std::vector<Stahl_Panel_Teil> teile = Get_Stahlverband_Panel_Teile(x, y, p);
    ASSERT_GT(teile.size(), 30u) << c.name;
    EXPECT_EQ(Liste(Befunde(teile, x, y, kStahlverband_Panel_Hoehe)), "") << c.name;
  }
}

// The rows of one bracing, worked by hand: L = 4 m, H = 3.2 m, the panel at
// (0, 0); raster fonts 7 pixels a character, a label's box 5 wider than its
// text and 15 high, its text 2 in and 1 down; rows: 3 free between a text
// and what lies beside it, 4 for a hinge, 8 between drawings; the last row
// the drawings may take is 645 − 1 − 4 = 640.
// Values: U_max 0.5 with U_Riegel 0.5 everywhere (beam band 35 px), posts
// 0.25, diagonals 0.1; M_max = 100·t·(1 − t) (25 in the middle), M_min 0;
// Q_max = 20 − 40·t, Q_min = Q_max − 10; N_Riegel −10, posts −40 and −70,
// diagonals 35 (N_big 70: bands 5, 20, 35, 17.5, 17.5 px).
//
// The first scale: s = 210 / 4 = 52.5 px/m, h = round(3.2 · 52.5) = 168,
// frame from x 60 to 270.
// Pass 1 (h 168): "Ausnutzung" (70 px) ends at 79, so the beam label "50%"
// (box 26) centred over x 165 (box from 152) stands on the title's row 4;
// the beam 4 + 18 + 35 = 57; the feet's labels from row 57 + 168 + 8 = 233
// to 247; the diagonals' labels fit below the beam (their lowest row 18 below
// it, where the diagonals stand 210·18/168 = 22.5 in: "10%" from 86 and to
// 247 − 3). Moments: title row 256, band 277 … 337 (scale 60/25 = 2.4, axis
// 277), label row 345 … 359. Shear: title row 368, "-30.00 kN" (box 68) over
// station 10 from 236 on the title's row (the title ends at 121, + 7), band
// 390 … 480 (scale 90/50 = 1.8, axis 390 + 30·1.8 = 444), label row 488 …
// 502. Normal forces: title row 511, "-10.00 kN" moved right of the title
// to 142 (its box 142 … 209 still over the middle 165), beam 511 + 18 + 5 =
// 534, feet's labels from 534 + 168 + 8 = 710: the last row 724 lies 84
// beyond 640.
// Pass 2: h = 168 − 85/2 = 126, s = 52.5·126/168 = 39.375, x1 = round(60 +
// 157.5) = 218 (middle 139): "-10.00 kN" right of the title no longer
// stands over the middle and takes a row of its own (487), the beam 510, the
// feet's labels 644 … 658; the diagonals' labels "35.00 kN" (box 61) do not
// fit below the beam (from 86 to 218 − 22.6 − 3 = 192 there are 107 pixels,
// less than 61 + 3 + 61) and take the row 662 … 676, 36 beyond.
// Pass 3: h = 126 − 37/2 = 108, s = 39.375·108/126 = 33.75, x1 = round(60 +
// 135) = 195 (middle 127.5): beam 57, feet's labels from 173; moments'
// title 196, axis 217, label row 285 (over station 5, x 127.5: box from
// round(93.5) = 94); shear title 308, axis 330 + 54 = 384; normal forces'
// title 451, beam label row 469 (box from 94), beam 492, feet's labels 608,
// diagonals' labels 626 … 640: diagonal 1 left of the middle (box from 128
// − 3 − 61 = 64), diagonal 2 right of it (from 132). It fits.
TEST(SteelPanelLayoutTest, RowsOfOneBracingWorkedByHand) {
  host::Reset_Host(1280, 1024);
  Stahl_Daten rec;
  rec.Hoehe = 3.2;
  Stahlverband_Result r;
  for (int i = 0; i < kStahl_Stationen; ++i) {
    const double t = 0.1 * i;
    r.U_Riegel[i] = 0.5;
    r.M_max[i] = 100.0 * t * (1.0 - t);
    r.M_min[i] = 0.0;
    r.Q_max[i] = 20.0 - 40.0 * t;
    r.Q_min[i] = r.Q_max[i] - 10.0;
  }
  r.U_max = 0.5;
  r.U_Stiel_links = r.U_Stiel_rechts = 0.25;
  r.U_Diagonale_1 = r.U_Diagonale_2 = 0.1;
  r.N_Riegel_min = -10.0;
  r.N_Stiel_links_min = -40.0, r.N_Stiel_rechts_min = -70.0;
  r.N_Diagonale_1_max = r.N_Diagonale_2_max = 35.0;
  const Stahlverband_Panel_Layout l = Get_Stahlverband_Panel_Layout(0, 0, rec, r, 4.0);
  EXPECT_EQ(l.m.h, 108);
  EXPECT_NEAR(l.m.s, 33.75, 1e-9);
  EXPECT_EQ(l.m.x1, 195);
  EXPECT_EQ(l.ausnutzung.y0, 57);
  EXPECT_EQ(l.momente.y0, 217);
  EXPECT_NEAR(l.momente.scale, 2.4, 1e-12);
  EXPECT_EQ(l.querkraefte.y0, 384);
  EXPECT_NEAR(l.querkraefte.scale, 1.8, 1e-12);
  EXPECT_EQ(l.normalkraefte.y0, 492);
  // Labels: the text's upper left corner, 2 in and 1 below the box's.
  struct Ort {
    const Stahl_Panel_Text& t;
    int x, y;
    const char* text;
  };
  const Ort orte[] = {
      {l.ausnutzung.riegel, 115 + 2, 5, "50%"},     // centred over 127.5: box from round(114.5)
      {l.ausnutzung.links, 47 + 2, 174, "25%"},     // centred under x 60
      {l.ausnutzung.rechts, 182 + 2, 174, "25%"},   // under x 195
      {l.ausnutzung.d2, 86 + 2, 61, "10%"},         // 135·18/108 = 22.5 in, 3 more
      {l.ausnutzung.d1, 144 + 2, 61, "10%"},        // to 195 − 22.5 − 3 = 169.5
      {l.momente.labels[0], 94 + 2, 286, "25.00 kNm"},
      {l.querkraefte.labels[0], 30 + 2, 429, "20.00 kN"},   // station 0, x 60: box from round(29.5)
      {l.querkraefte.labels[1], 161 + 2, 309, "-30.00 kN"}, // station 10, x 195, on the title's row
      {l.normalkraefte.riegel, 94 + 2, 470, "-10.00 kN"},
      {l.normalkraefte.links, 26 + 2, 609, "-40.00 kN"},
      {l.normalkraefte.rechts, 161 + 2, 609, "-70.00 kN"},
      {l.normalkraefte.d1, 64 + 2, 627, "35.00 kN"},
      {l.normalkraefte.d2, 132 + 2, 627, "35.00 kN"},
  };
  for (const Ort& o : orte) {
    EXPECT_EQ(o.t.text, o.text);
    EXPECT_EQ(o.t.x, o.x) << o.text;
    EXPECT_EQ(o.t.y, o.y) << o.text;
  }
  EXPECT_EQ(Liste(Befunde(Get_Stahlverband_Panel_Teile(0, 0, {&rec, &r, 4.0}), 0, 0, kStahlverband_Panel_Hoehe)),
            "");
}

// The column panel and a bracing's reason: the texts beside the picture,
// the bar and its percentage, the reason's lines within the panel.
TEST(SteelPanelLayoutTest, ColumnPanelAndReasonsStandApart) {
  host::Reset_Host(1280, 1024);
  Stahl_Daten rec;
  struct Fall {
    const char* name;
    double N_min, N_max, U;
    int32_t zustand;
    Stahl_ct ct;
  };
  Stahl_ct din;
  din.U = 0.23, din.Norm = 0;
  Stahl_ct klasse3;
  klasse3.U = 1.25, klasse3.Klasse = 3;
  Stahl_ct knick = klasse3;
  knick.Knicknachweis = true;
  const Fall faelle[] = {
      {"Beispiel", -45.35, -24.58, 0.03, 0, din},
      {"überlastet, große Kräfte", -123456.78, 98765.43, 12.5, 0, din},
      {"kein c/t", -1.0, -0.5, 0.0, 0, Stahl_ct{}},
      {"c/t Klasse 3", -45.0, -20.0, 0.5, kStahl_Fehler_Grenz_ct, klasse3},
      {"c/t Knicknachweis", -45.0, -20.0, 0.5, kStahl_Fehler_Grenz_ct, knick},
      {"EC3-Block fehlt", 0.0, 0.0, 0.0, kStahl_Fehler_EC3, Stahl_ct{}},
      {"Festigkeit", 0.0, 0.0, 0.0, kStahl_Fehler_Festigkeit, Stahl_ct{}},
  };
  for (const Fall& c : faelle) {
    Stahlstuetze_Result r;
    r.N_min = c.N_min, r.N_max = c.N_max, r.U_max = c.U, r.Zustand = c.zustand, r.ct = c.ct;
    const std::vector<Stahl_Panel_Teil> teile = Get_Stahlstuetze_Panel_Teile(20, 175, {&rec, &r, 0.0});
    ASSERT_GE(teile.size(), 5u) << c.name;
    EXPECT_EQ(Liste(Befunde(teile, 20, 175, kStahlstuetze_Panel_Hoehe)), "") << c.name;
    Stahlverband_Result v;
    v.Zustand = c.zustand;
    v.ct_Stiele = c.ct;
    const std::vector<Stahl_Panel_Teil> grund = Get_Stahlverband_Panel_Teile(20, 175, {&rec, &v, 4.0});
    if (c.zustand != 0) {
      ASSERT_GE(grund.size(), 1u) << c.name;
      EXPECT_EQ(Liste(Befunde(grund, 20, 175, kStahlverband_Panel_Hoehe)), "") << c.name;
    }
  }
}

}  // namespace
}  // namespace kuvo
