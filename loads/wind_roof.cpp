// Wind on roof surfaces: the horizontal force of the external pressure on
// the inclined faces of monopitch, duopitch, troughed and hipped roofs, zone
// by zone (EN 1991-1-4 7.2.4 to 7.2.6, DIN 1055-4 7.2.4 to 7.2.6), and the
// pressure coefficients cpe,10 of the zones from the annex tables.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/ttool.h"
#include "document/doc_table.h"
#include "loads/wind_calc.h"
#include "loads/wind_draw.h"

namespace kuvo {

namespace {

constexpr double kDegree = 0.017453292519;  // factor degrees -> radians as the program uses it

// Pitch angle in degrees of each table row, ascending because Pitch_Value takes the first row that
// is not below the wanted pitch. The lengths 7, 11 and 6 recur as literals in the table check and
// in the Pitch_Value calls, so all three places must change together.
const double kPitch_Pult[7] = {5, 10, 15, 30, 45, 60, 75};
const double kPitch_Sattel[11] = {-45, -30, -15, -5, 5, 10, 15, 30, 45, 60, 75};
const double kPitch_Walm[6] = {5, 15, 30, 45, 60, 75};

// Value at position p interpolated linearly over the pitch rows; outside the
// rows the first or last row holds.
double Pitch_Value(const double* T, int n, const double* pitch, int rows, int p, double a) {
  if (a <= pitch[0]) return T[p];
  // T is stored row by row with n values each, so row i, column p is T[i * n + p]. A monopitch
  // roof of 20° stops at i = 3 and lies one third of the way from the 15° row to the 30° row.
  for (int i = 1; i < rows; ++i)
    if (a <= pitch[i])
      return Calc_Wind_Interpolation(pitch[i - 1], T[(i - 1) * n + p], pitch[i], T[i * n + p], a);
  return T[(rows - 1) * n + p];
}

}  // namespace

// Fills only cpe of the zones F, G, H; their l and b stay untouched. On false the caller must not
// use the zones.
bool Get_Pultdach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[3], int theta,
                           double pitch, std::string* meldung) {
  const double* T = Get_Wind_Tab_Checked(tabs, kTab_Pultdach, 7, 24, meldung);
  if (!T) return false;
  // Columns of F, G and H in a row of 24; neighbouring zones are two columns apart.
  int pos[3];
  if (theta == 0) {
    pos[0] = 12, pos[1] = 14, pos[2] = 16;  // second line, θ = 0°
  } else if (theta == 180) {
    pos[0] = 6, pos[1] = 8, pos[2] = 10;  // first line, θ = 180°
  } else {
    return true;
  }
  for (int i = 0; i < 3; ++i) zones[i].cpe = Pitch_Value(T, 24, kPitch_Pult, 7, pos[i], pitch);
  return true;
}

// Duopitch (α > 0) and troughed (α <= 0) roofs: of the two lines of the
// table only the unfavourable value counts for the horizontal force.
bool Get_Satteldach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[5], double alpha,
                             std::string* meldung) {
  const double* T = Get_Wind_Tab_Checked(tabs, kTab_Satteldach, 11, 20, meldung);
  if (!T) return false;
  // The second line of the table starts 10 columns after the first, so zone H (i = 2) reads
  // columns 4 and 14.
  for (int i = 0; i < 5; ++i) {
    const double c1 = Pitch_Value(T, 20, kPitch_Sattel, 11, 2 * i, alpha);
    const double c2 = Pitch_Value(T, 20, kPitch_Sattel, 11, 10 + 2 * i, alpha);
    const bool windward = i < 3;  // F, G, H
    double c;
    // Picks the sign that pushes the building downwind. On a duopitch roof that is pressure on F,
    // G, H and suction on I, J; on a troughed roof the faces slope the other way and the signs
    // swap. A value of the other sign becomes 0. For F at α > 0, the pair -0.5 and 0.7 gives 0.7;
    // for I, the pair -0.4 and 0.2 gives -0.4.
    if ((alpha > 0.0) == windward) {
      c = std::max(c1, c2);  // pressure
      if (c < 0.0) c = 0.0;
    } else {
      c = std::min(c1, c2);  // suction
      if (c > 0.0) c = 0.0;
    }
    zones[i].cpe = c;
  }
  return true;
}

// Unlike the duopitch roof, each zone reads a single fixed line and the value is taken with its
// sign as it stands. A row has 36 columns, the second line starting at column 18.
bool Get_Walmdach_Beiwerte(const Wind_Tabellen& tabs, Dach_Bereich zones[6], double pitch,
                           std::string* meldung) {
  const double* T = Get_Wind_Tab_Checked(tabs, kTab_Walmdach, 6, 36, meldung);
  if (!T) return false;
  const int pos[6] = {18, 20, 22, 6, 8, 10};  // F, G, H second line; I, J, K first line
  for (int i = 0; i < 6; ++i) zones[i].cpe = Pitch_Value(T, 36, kPitch_Walm, 6, pos[i], pitch);
  return true;
}

namespace {

// Must stay the same sum as in wind_resultant.cpp: the roof's lever arms are derived from it, and
// its moment is added there to that of the walls.
double Total_Height(const Wind_Gebaeude& g) {
  return g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb;
}

// h, q_h, e, t, r and dh of the roof; `rise_share` is 0.5 for duopitch and
// hipped roofs, 1 for monopitch roofs.
void Roof_Values(Wind_Dach_Ergebnis& res, const Wind_Gebaeude& g, const Wind_Daten& w,
                 double rise_share, double& h) {
  // B, D and the pitch must be settled before this call, and the reference values of `w` already
  // refreshed, since Calc_Wind_q only reads them. With B = 12 m and h = 10 m, e is min(12, 20) =
  // 12 m.
  h = Total_Height(g);
  res.q_h = Calc_Wind_q(w, h);
  res.e = res.B < 2.0 * h ? res.B : 2.0 * h;  // EN 1991-1-4 7.2.3: e = min(b, 2h)
  res.t = std::tan(std::fabs(g.Dachneigung) * kDegree);
  res.r = rise_share * res.D * res.t;
  // Rise over the horizontal depth e/10 of the edge zones: t · e / 10.
  const double edge = rise_share == 1.0 ? 0.1 : 0.2;
  // The factor `edge` cancels rise_share: 0.5 · 0.2 and 1 · 0.1 both leave t · e / 10, so only the
  // shares 0.5 and 1 are valid. For 30°, D = 10 m, e = 12 m and share 0.5, r is 2.89 m and dh 0.69
  // m. The other branch avoids dividing by a zero depth.
  res.dh = res.D > 0.0 ? res.r * edge * res.e / res.D : res.t * res.e / 10.0;
}

// Needs the cpe values already copied into the rows, as Zone does not set them.
void Sum_Zones(Wind_Dach_Ergebnis& res) {
  res.R = 0.0;
  res.M0 = 0.0;
  for (Dach_Zeile& z : res.Zeilen) {
    z.A = z.Bereich.l * z.Bereich.b;
    // A is the plan area. The face itself is A / cos α and the horizontal part of its pressure
    // force takes sin α, which together give tan α. Example: 0.577 · 3 m² · 0.7 · 0.8 kN/m² = 0.97
    // kN.
    z.dR = res.t * z.A * z.Bereich.cpe * res.q_h;
    // The row keeps its sign for the printout, while the sums take absolute values, so suction on
    // one face adds to pressure on the other instead of cancelling it.
    res.R += std::fabs(z.dR);
    z.dM = std::fabs(z.dR) * z.h0;
    res.M0 += z.dM;
    // Affects the printout only: a smaller force would read 0.00 there, but it is already
    // contained in R and M0.
    z.Gezeigt = std::fabs(z.dR) > 0.004;
  }
}

Dach_Zeile Zone(const char* name, double l, double b, double h0) {
  Dach_Zeile z;
  z.Name = name;
  z.Bereich.l = l;
  z.Bereich.b = b;
  z.h0 = h0;
  return z;
}

}  // namespace

Wind_Dach_Ergebnis Calc_Wind_Satteldach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                              const Wind_Tabellen& tabs, int direction,
                                              std::string* meldung) {
  Wind_Dach_Ergebnis res;
  res.Routine = Dach_Routine::Satteldach;
  const double Lx = g.Gebaeudelaenge_x, Ly = g.Gebaeudelaenge_y;
  const bool along_x = direction == 1 || direction == 2;
  // Stays signed: positive for a duopitch, negative for a troughed roof. This selects table rows,
  // the sign of cpe and the zone heights. Wind parallel to the ridge or valley leaves before any
  // force is computed.
  double alpha = 0.0;
  switch (g.Dachform) {
    case 0: res.Status = Dach_Status::Keine_Komponente; return res;
    case 1:
    case 3:
      if (!along_x) { res.Status = Dach_Status::Keine_Komponente; return res; }
      alpha = g.Dachform == 1 ? g.Dachneigung : -g.Dachneigung;
      res.B = Ly, res.D = Lx;
      break;
    case 2:
    case 4:
      if (along_x) { res.Status = Dach_Status::Keine_Komponente; return res; }
      alpha = g.Dachform == 2 ? g.Dachneigung : -g.Dachneigung;
      res.B = Lx, res.D = Ly;
      break;
    default: res.Status = Dach_Status::Fremde_Form; return res;
  }
  Dach_Bereich zones[5];
  if (!Get_Satteldach_Beiwerte(tabs, zones, alpha, meldung)) {
    res.Status = Dach_Status::Keine_Tabelle;
    return res;
  }
  double h = 0.0;
  Roof_Values(res, g, w, 0.5, h);
  const double e = res.e, B = res.B, D = res.D, r = res.r, dh = res.dh;
  if (alpha > 0.0) {
    // The windward face rises from h - r to h and each arm is the mid-height of its strip. F
    // stands for both corners of e/4, hence the width e/2. J lies just behind the ridge. With h =
    // 10, r = 2.89 and dh = 0.69, F is at 7.46 m and J at 9.65 m.
    res.Zeilen = {
        Zone("F", 0.1 * e, 0.5 * e, (h - r) + 0.5 * dh),
        Zone("G", 0.1 * e, B - 0.5 * e, (h - r) + 0.5 * dh),
        Zone("H", 0.5 * D - 0.1 * e, B, h - 0.5 * (r - dh)),
        Zone("I", 0.5 * D - 0.1 * e, B, h - 0.5 * (r + dh)),
        Zone("J", 0.1 * e, B, h - 0.5 * dh),
    };
  } else {
    // Mirrored heights: the windward edge is at h and the valley at h - r, so F and G are high and
    // J, next to the valley, is low. A pitch of 0 also lands here, where t = 0 makes every force
    // 0.
    res.Zeilen = {
        Zone("F", 0.1 * e, 0.5 * e, h - 0.5 * dh),
        Zone("G", 0.1 * e, B - 0.5 * e, h - 0.5 * dh),
        Zone("H", 0.5 * D - 0.1 * e, B, h - 0.5 * (r + dh)),
        Zone("I", 0.5 * D - 0.1 * e, B, h - 0.5 * (r - dh)),
        Zone("J", 0.1 * e, B, (h - r) + 0.5 * dh),
    };
  }
  for (int i = 0; i < 5; ++i) res.Zeilen[static_cast<size_t>(i)].Bereich.cpe = zones[i].cpe;
  Sum_Zones(res);
  res.Status = Dach_Status::Berechnet;
  return res;
}

Wind_Dach_Ergebnis Calc_Wind_Walmdach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction,
                                            std::string* meldung) {
  Wind_Dach_Ergebnis res;
  res.Routine = Dach_Routine::Walmdach;
  const double Lx = g.Gebaeudelaenge_x, Ly = g.Gebaeudelaenge_y;
  const bool along_x = direction == 1 || direction == 2;
  // B is the width facing the wind, but D is the span across the ridge for both wind directions,
  // because the rise r depends on it. Form 5 with Lx = 10, Ly = 16 gives B = 16, D = 10 for wind
  // along x, and B = D = 10 for wind on the hip end.
  switch (g.Dachform) {
    case 5:
      res.B = along_x ? Ly : Lx;
      res.D = Lx;
      break;
    case 6:
      res.B = along_x ? Ly : Lx;
      res.D = Ly;
      break;
    default: res.Status = Dach_Status::Fremde_Form; return res;
  }
  Dach_Bereich zones[6];
  if (!Get_Walmdach_Beiwerte(tabs, zones, g.Dachneigung, meldung)) {
    res.Status = Dach_Status::Keine_Tabelle;
    return res;
  }
  double h = 0.0;
  Roof_Values(res, g, w, 0.5, h);
  const double e = res.e, B = res.B, D = res.D, r = res.r, dh = res.dh;
  const double third = 1.0 / 3.0;
  const double two_thirds = 2.0 * third;

  // Zone H (trapezoid or triangle on the windward face): weights of the
  // triangular and rectangular parts.
  const double S = (B - D) + (B - 0.2 * e);
  double w1 = 0.5, w2 = 0.5;  // a plan that does not fit the orientation code (S = 0)
  if (S != 0.0) {
    // At B = D, w1 is 0 and H is a pure triangle with its centroid two thirds below the top.
    w1 = (B - D) / S;
    w2 = (B - 0.2 * e) / S;
  }
  // Widths are equivalent widths, so that l · b is the true plan area although the hips cut the
  // zones obliquely. With B = 16, D = 10, e = 12, the areas F, G, H are 5.76 + 12 + 37.24 = 55 m²,
  // the whole windward trapezoid 5 · (16 - 5).
  res.Zeilen.push_back(Zone("F", 0.1 * e, 0.4 * e,
                            0.6 * ((h - r) + 0.5 * dh) + 0.4 * ((h - r) + dh * third)));
  res.Zeilen.push_back(Zone("G", 0.1 * e, B - 0.5 * e, (h - r) + 0.5 * dh));
  res.Zeilen.push_back(Zone("H", 0.5 * D - 0.1 * e, (B - 0.5 * D) - 0.1 * e,
                            w2 * (h - two_thirds * (r - dh)) + w1 * (h - 0.5 * (r - dh))));
  if (B > D) {
    double U1 = (B - D) - 0.1 * e;
    if (U1 < 0.0) U1 = 0.0;
    const double U2 = (B - 0.2 * e) - U1;
    double u1 = 0.0, u2 = 1.0;
    if (U1 + U2 != 0.0) {
      u1 = U1 / (U1 + U2);
      u2 = U2 / (U1 + U2);
    }
    // I, J and K again fill the whole leeward face: with the same numbers 40.48 + 10.56 + 3.96 =
    // 55 m².
    res.Zeilen.push_back(
        Zone("I", 0.5 * D - 0.05 * e, B - 0.5 * (0.3 * e + D),
             u2 * (h - two_thirds * (r + 0.5 * dh)) + u1 * (h - 0.5 * (r + 0.5 * dh))));
    res.Zeilen.push_back(Zone("J", 0.5 * D - 0.05 * e, 0.2 * e, h - 0.5 * (r + 0.5 * dh)));
    res.Zeilen.push_back(Zone("K", 0.05 * e, (B - D) + 0.05 * e, h - 0.5 * dh));
  } else {
    res.Zeilen.push_back(
        Zone("I", 0.5 * D - 0.1 * e, 0.5 * D - 0.1 * e, (h - r) + (r - 0.1 * dh) * third));
    res.Zeilen.push_back(Zone("J", 0.1 * e, B - 0.1 * e, h - 0.5 * r));
    // The empty K keeps six rows for the loop that copies cpe; with zero area it adds no force and
    // is not printed.
    res.Zeilen.push_back(Zone("K", 0.0, 0.0, 0.0));
  }
  for (int i = 0; i < 6; ++i) res.Zeilen[static_cast<size_t>(i)].Bereich.cpe = zones[i].cpe;
  Sum_Zones(res);
  res.Status = Dach_Status::Berechnet;
  return res;
}

Wind_Dach_Ergebnis Calc_Wind_Pultdach_Werte(const Wind_Gebaeude& g, const Wind_Daten& w,
                                            const Wind_Tabellen& tabs, int direction,
                                            std::string* meldung) {
  Wind_Dach_Ergebnis res;
  res.Routine = Dach_Routine::Pultdach;
  const double Lx = g.Gebaeudelaenge_x, Ly = g.Gebaeudelaenge_y;
  const bool along_x = direction == 1 || direction == 2;
  // 0 when the wind meets the low eaves, 180 when it meets the high edge. Forms 9 and 10 are the
  // mirror images of 7 and 8, so the same direction gives them the opposite angle.
  int theta = 0;
  switch (g.Dachform) {
    case 7:
    case 9:
      if (along_x) { res.Status = Dach_Status::Keine_Komponente; return res; }
      res.B = Lx, res.D = Ly;
      // Form 7: the wind from the front (3) meets the low eaves.
      theta = (direction == 3) == (g.Dachform == 7) ? 0 : 180;
      break;
    case 8:
    case 10:
      if (!along_x) { res.Status = Dach_Status::Keine_Komponente; return res; }
      res.B = Ly, res.D = Lx;
      // Form 8: the wind from the right (2) meets the low eaves.
      theta = (direction == 2) == (g.Dachform == 8) ? 0 : 180;
      break;
    default: res.Status = Dach_Status::Fremde_Form; return res;
  }
  Dach_Bereich zones[3];
  if (!Get_Pultdach_Beiwerte(tabs, zones, theta, g.Dachneigung, meldung)) {
    res.Status = Dach_Status::Keine_Tabelle;
    return res;
  }
  double h = 0.0;
  Roof_Values(res, g, w, 1.0, h);
  const double e = res.e, B = res.B, D = res.D, r = res.r, dh = res.dh;
  // The full rise D · t can exceed h, which would put a zone below ground level. With h = 3 m, D =
  // 10 m and 30°, r is 5.77 m; the arm becomes 0, so the force still counts in R but adds no
  // moment.
  auto arm = [](double v) { return v < 0.0 ? 0.0 : v; };
  if (theta == 0) {
    res.Zeilen = {
        Zone("F", 0.1 * e, 0.5 * e, arm((h - r) + 0.5 * dh)),
        Zone("G", 0.1 * e, B - 0.5 * e, arm((h - r) + 0.5 * dh)),
        Zone("H", D - 0.1 * e, B, arm(h - 0.5 * (r - dh))),
    };
  } else {
    res.Zeilen = {
        Zone("F", 0.1 * e, 0.5 * e, arm(h - 0.5 * dh)),
        Zone("G", 0.1 * e, B - 0.5 * e, arm(h - 0.5 * dh)),
        Zone("H", D - 0.1 * e, B, arm(h - 0.5 * (r + dh))),
    };
  }
  for (int i = 0; i < 3; ++i) res.Zeilen[static_cast<size_t>(i)].Bereich.cpe = zones[i].cpe;
  Sum_Zones(res);
  res.Status = Dach_Status::Berechnet;
  return res;
}

void Print_Wind_Dach(FILE* doc, const Wind_Dach_Ergebnis& res, int design_code) {
  if (!doc) return;
  // Prints nothing for a missing table; Print_Wind_Richtung reports that case from the messages
  // and does not get as far as this call.
  if (res.Status == Dach_Status::Keine_Tabelle || res.Status == Dach_Status::Fremde_Form) return;
  if (res.Status == Dach_Status::Keine_Komponente) {
    doc::Table t(doc, {});
    t.Begin({0, 2, 0}, {"kein horizontaler Lastanteil aus Wind auf Dachfläche.",
                        "╬NR╬T  Dachfläche╬r = ╬NM╬T  0,Dachfläche╬r   =  ╬b0╬r"});
    t.End_Titles_Only();
    return;
  }
  const bool ec = design_code != kCode_DIN;
  const char* tab = "";
  switch (res.Routine) {
    case Dach_Routine::Pultdach: tab = ec ? "EC1-1-4 Tab 7.3a" : "DIN 1055-4 Tab 5"; break;
    case Dach_Routine::Satteldach: tab = ec ? "EC1-1-4 Tab 7.4a" : "DIN 1055-4 Tab 6"; break;
    case Dach_Routine::Walmdach: tab = ec ? "EC1-1-4 Tab 7.5" : "DIN 1055-4 Tab 7"; break;
  }
  // Per zone: name, l, b, A, cpe,10, dR, h0, dM.
  using doc::Align;
  doc::Table t(doc, {{0, Align::Left, "    %s   "},
                     {7, Align::Right, "%.2f"},
                     {8, Align::Right, " %.2f"},
                     {9, Align::Right, " %.3f"},
                     {8, Align::Right, " %.2f"},
                     {10, Align::Right, " %.2f"},
                     {8, Align::Right, " %.2f"},
                     {10, Align::Right, " %.2f"}});
  t.Begin({0, 4, 0}, {"╬H╬_Wind auf Dachflächen╬r", " ",
                      Format_String("Außendruckbeiwerte nach %s:   e = %.2f m,   q(h) = %.2f kN/m²,   úR = tan(Ó) A "
                                    "c╬\\pe,10╬r q(h)",
                                    tab, res.e, res.q_h),
                      "Es werden nur ungünstig wirkende c╬\\pe,10╬r-Werte berücksichtigt"});
  Wind_Table_Layout(t, true);
  t.Heading_Line("Bereich    l       b       A      c╬\\pe,10╬r      úR     h╬\\0╬r        úM╬\\0╬r");
  t.Heading_Line("   -       m       m       m²       -         kN      m        kNm");
  for (const Dach_Zeile& z : res.Zeilen)
    if (z.Gezeigt) t.Row({z.Name, z.Bereich.l, z.Bereich.b, z.A, z.Bereich.cpe, z.dR, z.h0, z.dM});
  // The sums include the zones left out above, so they can differ slightly from the total of the
  // printed rows.
  Wind_Strip_Sums(t, 15, "Dachfläche", res.R, res.M0, true);
  t.End();
}

}  // namespace kuvo
