// Wind on the vertical walls of the building: pressure on the windward wall
// (zone D) and suction on the leeward wall (zone E), integrated over
// horizontal strips whose reference heights follow EN 1991-1-4 Fig. 7.4
// (DIN 1055-4 Bild 3 alike).
#include <cmath>
#include <cstdio>

#include "common/ttool.h"
#include "document/doc_table.h"
#include "loads/wind_calc.h"
#include "loads/wind_draw.h"

namespace kuvo {

// Divides the face of height h and width b (EN 1991-1-4 7.2.2 (1)):
// h <= b one strip with q(h); b < h <= 2b a lower strip with q(b) and an
// upper one with q(h); h > 2b lower and upper strips of height b and up to
// ten middle strips whose q is taken at their upper edge.
void Init_Wind_Streifen(std::vector<Wind_Streifen>& st, double h, double b, double cD,
                        double cE, const Wind_q_Funktion& q) {
  st.clear();
  auto add = [&](double zu, double zo, double qs) {
    Wind_Streifen s;
    s.zu = zu;
    s.zo = zo;
    s.dh = zo - zu;
    s.bu = s.bo = b;
    s.q = qs;
    s.cpe_D = cD;
    s.cpe_E = cE;
    s.cf = cD - cE;
    st.push_back(s);
  };
  if (h <= b) {
    add(0.0, h, q(h));
  } else if (h <= 2.0 * b) {
    add(0.0, b, q(b));
    add(b, h, q(h));
  } else {
    add(0.0, b, q(b));
    int n = static_cast<int>(0.5 * (h - 2.0 * b) + 1.0);
    if (n > 10) n = 10;
    if (n < 1) n = 1;
    const double dz = (h - 2.0 * b) / n;
    for (int i = 0; i < n; ++i) add(b + i * dz, b + (i + 1) * dz, 0.0);
    st.back().zo = h - b;  // the last middle strip ends exactly at h - b
    st.back().dh = st.back().zo - st.back().zu;
    add(h - b, h, q(h));
  }
}

// Puts a strip boundary at z; a boundary closer than 0.01 m is moved there
// instead of making a thin strip.
void Split_Wind_Streifen(std::vector<Wind_Streifen>& st, double z) {
  if (st.empty()) return;
  if (!(z > st.front().zu && z < st.back().zo)) return;
  for (size_t i = 0; i < st.size(); ++i) {
    Wind_Streifen& s = st[i];
    if (!(s.zu <= z && z <= s.zo)) continue;
    if (std::fabs(z - s.zu) < 0.01) {
      s.zu = z;
      s.dh = s.zo - s.zu;
      if (i > 0) {
        st[i - 1].zo = z;
        st[i - 1].dh = st[i - 1].zo - st[i - 1].zu;
      }
    } else if (std::fabs(z - s.zo) < 0.01) {
      s.zo = z;
      s.dh = s.zo - s.zu;
      if (i + 1 < st.size()) {
        st[i + 1].zu = z;
        st[i + 1].dh = st[i + 1].zo - st[i + 1].zu;
      }
    } else {
      Wind_Streifen upper = s;
      upper.zu = z;
      upper.dh = upper.zo - upper.zu;
      s.zo = z;
      s.dh = s.zo - s.zu;
      st.insert(st.begin() + static_cast<long>(i) + 1, upper);
    }
    return;
  }
}

// Widths of the strips whose lower edge lies in [z1, z2) on the straight
// line through (z1, b1) and (z2, b2).
void Set_Wind_Streifen_Breiten(std::vector<Wind_Streifen>& st, double z1, double b1, double z2,
                               double b2) {
  if (!(z2 > z1)) return;  // no strip has its lower edge in an empty range
  for (Wind_Streifen& s : st) {
    if (s.zu < z1) continue;
    if (s.zu >= z2) break;
    s.bu = b1 + (b2 - b1) * (s.zu - z1) / (z2 - z1);
    s.bo = b1 + (b2 - b1) * (s.zo - z1) / (z2 - z1);
  }
}

void Set_Wind_Streifen_Beiwerte(std::vector<Wind_Streifen>& st, double z1, double z2, double cD,
                                double cE) {
  for (Wind_Streifen& s : st) {
    if (s.zu < z1) continue;
    if (s.zu >= z2) break;
    s.cpe_D = cD;
    s.cpe_E = cE;
    s.cf = cD - cE;
  }
}

// Velocity pressure of the middle strips at their upper edge; centroid
// height of every strip's trapezoid.
void Finish_Wind_Streifen(std::vector<Wind_Streifen>& st, const Wind_q_Funktion& q) {
  for (Wind_Streifen& s : st) {
    if (s.q <= 0.0) s.q = q(s.zo);
    if (s.bu + s.bo != 0.0)
      s.zm = s.zu + (s.zo - s.zu) * (s.bu + 2.0 * s.bo) / (3.0 * (s.bu + s.bo));
  }
}

namespace {

enum class Above_Eaves { None, Triangle, NoWall, PressureOnly, SuctionOnly };

// What the walls above the eaves carry, by direction and roof form.
Above_Eaves Walls_Above_Eaves(int direction, int dachform) {
  const bool along_x = direction == 1 || direction == 2;
  switch (dachform) {
    case 1: return along_x ? Above_Eaves::NoWall : Above_Eaves::Triangle;
    case 2: return along_x ? Above_Eaves::Triangle : Above_Eaves::NoWall;
    case 3: return along_x ? Above_Eaves::None : Above_Eaves::Triangle;
    case 4: return along_x ? Above_Eaves::Triangle : Above_Eaves::None;
    case 5:
    case 6: return Above_Eaves::NoWall;
    case 7:
      if (along_x) return Above_Eaves::Triangle;
      return direction == 3 ? Above_Eaves::SuctionOnly : Above_Eaves::PressureOnly;
    case 9:
      if (along_x) return Above_Eaves::Triangle;
      return direction == 3 ? Above_Eaves::PressureOnly : Above_Eaves::SuctionOnly;
    case 8:
      if (!along_x) return Above_Eaves::Triangle;
      return direction == 1 ? Above_Eaves::PressureOnly : Above_Eaves::SuctionOnly;
    case 10:
      if (!along_x) return Above_Eaves::Triangle;
      return direction == 1 ? Above_Eaves::SuctionOnly : Above_Eaves::PressureOnly;
    default: return Above_Eaves::None;
  }
}

}  // namespace

Wind_Waende_Ergebnis Calc_Wind_Waende_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction, double hd,
                                            double h, double hu, double ht, double b,
                                            std::string* meldung) {
  Wind_Waende_Ergebnis res;
  // 1. Coefficients of zones D and E over h/d (EN 1991-1-4 Tab. 7.1, DIN 1055-4 Tab. 3).
  const double* T = Get_Wind_Tab_Checked(tabs, kTab_Waende, 3, 10, meldung);
  if (!T) return res;
  res.Tabelle_ok = true;
  const double r = Clamp_Wind_hd(hd);
  res.cD = Calc_Wind_Wandbeiwert(T, r, 6);
  res.cE = Calc_Wind_Wandbeiwert(T, r, 8);
  res.cf = res.cD - res.cE;
  const Wind_q_Funktion q = [&w](double z) { return Calc_Wind_q(w, z); };
  res.qh = q(h);

  // 3. to 7. The strip table.
  std::vector<Wind_Streifen>& st = res.Streifen;
  Init_Wind_Streifen(st, h, b, res.cD, res.cE, q);
  Split_Wind_Streifen(st, hu);
  Split_Wind_Streifen(st, ht);
  switch (Walls_Above_Eaves(direction, g.Dachform)) {
    case Above_Eaves::Triangle: Set_Wind_Streifen_Breiten(st, ht, b, h, 0.0); break;
    case Above_Eaves::NoWall: Set_Wind_Streifen_Breiten(st, ht, 0.0, h, 0.0); break;
    case Above_Eaves::PressureOnly: Set_Wind_Streifen_Beiwerte(st, ht, h, res.cD, 0.0); break;
    case Above_Eaves::SuctionOnly: Set_Wind_Streifen_Beiwerte(st, ht, h, 0.0, res.cE); break;
    case Above_Eaves::None: break;
  }
  Set_Wind_Streifen_Breiten(st, 0.0, 0.0, hu, 0.0);
  Finish_Wind_Streifen(st, q);

  // 8. Forces strip by strip; only strips that push count.
  const bool eurocode = g.Design_Code != kCode_DIN;
  for (const Wind_Streifen& s : st) {
    Wind_Streifen_Zeile z;
    z.s = s;
    z.qD = s.cpe_D * s.q;
    z.qE = s.cpe_E * res.qh;
    if (eurocode)  // windward pressure at the strip's q, leeward suction at q(h)
      z.dR = 0.5 * (s.bu + s.bo) * s.dh * (s.cpe_D * s.q - s.cpe_E * res.qh);
    else
      z.dR = 0.5 * (s.bu + s.bo) * s.dh * s.cf * s.q;
    if (!(z.dR > 0.0)) continue;
    z.dM = z.dR * s.zm;
    res.R += z.dR;
    res.M0 += z.dM;
    res.Zeilen.push_back(z);
  }
  return res;
}

void Print_Wind_Waende(FILE* doc, const Wind_Waende_Ergebnis& res, int design_code) {
  if (!doc || !res.Tabelle_ok) return;
  const bool ec = design_code != kCode_DIN;
  // Per strip: heights, widths, (DIN: cf,) q(z), (EC: qD, qE,) dR, zm, dM.
  using doc::Align;
  std::vector<doc::Column> cols = {{7, Align::Right, "%.2f"},  {8, Align::Right, " %.2f"},
                                   {8, Align::Right, " %.2f"}, {9, Align::Right, "  %.2f"},
                                   {8, Align::Right, " %.2f"}, {7, Align::Right, " %.2f"},
                                   {7, Align::Right, " %.2f"}, {10, Align::Right, " %.2f"},
                                   {8, Align::Right, " %.2f"}, {10, Align::Right, " %.2f"}};
  if (ec) cols.insert(cols.begin() + 7, {7, Align::Right, " %.2f"});
  doc::Table t(doc, std::move(cols));
  if (ec) {
    t.Begin({0, 5, 2},
            {"╬H╬_Wind auf vertikale Wände╬r", " ", "Außendruckbeiwerte nach EC1-1-4 Tab 7.1:",
             Format_String("Druck (Bereich D):  c╬\\pe,10(D)╬r = %+.2f;   q╬\\D╬r = c╬\\pe,10(D)╬r q(Ë)", res.cD),
             Format_String("Sog (Bereich E):      c╬\\pe,10(E)╬r = %+.2f;   q╬\\E╬r = c╬\\pe,10(E)╬r q(h)", res.cE),
             " ", "Ë läuft von OK-Gelände nach oben;   úR = 0.5 (bu+bo) úh (q╬\\D╬r-q╬\\E╬r)"});
    Wind_Table_Layout(t, true);
    t.Heading_Line(" von Ëu  bis Ëo    úh      bu      bo     q(Ë)    q╬\\D╬r     q╬\\E╬r       úR      Ëm       úM╬\\0╬r");
    t.Heading_Line("   m       m        m       m       m     kN/m²  kN/m²  kN/m²     kN      m        kNm");
    for (const Wind_Streifen_Zeile& z : res.Zeilen)
      t.Row({z.s.zu, z.s.zo, z.s.dh, z.s.bu, z.s.bo, z.s.q, z.qD, z.qE, z.dR, z.s.zm, z.dM});
    Wind_Strip_Sums(t, 41, "Wände", res.R, res.M0, false);
  } else {
    t.Begin({0, 4, 2},
            {"╬H╬_Wind auf vertikale Wände╬r", " ", "Außendruckbeiwerte nach DIN 1055-4 Tab 3:",
             Format_String("Druck (Bereich D): c╬\\pe,10╬r(D) = %+.2f;   Sog (Bereich E): c╬\\pe,10╬r(E) = "
                           "%+.2f;   c╬\\f╬r = c╬\\pe,10╬r(D) - c╬\\pe,10╬r(E) = %.2f",
                           res.cD, res.cE, res.cf),
             " ", "Ë läuft von OK-Gelände nach oben;   úR = 0.5 (bu+bo) úh q(Ë) c╬\\f╬r"});
    Wind_Table_Layout(t, true);
    t.Heading_Line(" von Ëu  bis Ëo    úh      bu      bo      cf    q(Ë)      úR      Ëm       úM╬\\0╬r");
    t.Heading_Line("   m       m        m       m       m      -     kN/m²     kN      m        kNm");
    for (const Wind_Streifen_Zeile& z : res.Zeilen)
      t.Row({z.s.zu, z.s.zo, z.s.dh, z.s.bu, z.s.bo, z.s.cf, z.s.q, z.dR, z.s.zm, z.dM});
    Wind_Strip_Sums(t, 34, "Wände", res.R, res.M0, false);
  }
  t.End();
}

}  // namespace kuvo
