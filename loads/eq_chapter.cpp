// Earthquake part of the chapter of other horizontal loads: the design
// spectra with the site and class data, the idealised single-mass
// oscillator, its values per direction, the period warning and the
// eccentricities for torsion.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "loads/eq_auto.h"
#include "loads/eq_site.h"
#include "loads/eq_spektrum.h"
#include "model/project.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {

// A graphic block with an empty and a heading title line, 17.5 cm wide.
void Begin_Grafic(FILE* f, const std::string& heading, double height) {
  // The two in the middle group must match the number of title strings passed below. The block
  // stays open: the caller writes its records and then the closing -1.
  const int counts[3] = {0, 2, 0};
  qdl::Begin_Grafic_Block(f, counts, {"", heading}, nullptr, {}, -1, Format_String("0 %f %f 0", 17.5, height));
}

// One spectrum graph of the document (direction 1 x, 2 y) in the window
// x0..x1 (T axis at y0, ordinate up to y1), cm.
void Print_Spektrum_Graph(FILE* f, int direction, double x0, double x1, double y0, double y1) {
  // The graph reads the shared spectrum, so Set_EQ_Spektrum_Parameter must have run first, as
  // Print_Bemessungsspektrum does.
  const EQ_Spektrum& sp = Get_EQ_Spektrum();
  qdl::Write_Data(f, "7 3\n");
  qdl::Write_Data(f, "4 1\n");
  // The axis ends one second after T_D. With T_D = 2 s that is 3 s, the number the fixed label at
  // Tmax prints.
  const double Tmax = sp.T_D + 1.0;
  const double Sd_TB = Get_EQ_Sd(direction, sp.T_B);
  const double Sd_0 = Get_EQ_Sd(direction, 0.0);
  // Either the value at T_B or the one at T = 0 can be the higher, so the scale takes the larger
  // and the curve's start stays inside the window too.
  double Smax = std::fmax(Sd_TB, Sd_0);
  // The negated comparison also catches a NaN, and the 1.0 keeps the division for sy away from
  // zero.
  if (!(Smax > 0.0)) Smax = 1.0;  // no ordinate (q ≤ 0): a flat graph
  const double sx = (x1 - x0) / Tmax;
  // The callers pass y0 = 3.5 and y1 = 0.7, so sy is negative and larger ordinates lie higher on
  // the paper. With Smax = 2.0 it is -1.4, and S = 1.0 lands at 3.5 - 1.4 = 2.1.
  const double sy = (y1 - y0) / Smax;
  auto X = [&](double T) { return x0 + T * sx; };
  auto Y = [&](double S) { return y0 + S * sy; };
  EQ_Kurvenpunkt k[34];
  Calc_EQ_Kurve(direction, k);
  // Filled polygon of the 34 curve points, the foot of the last one and the origin.
  qdl::Write_Data(f, " 61\n 50 173 199 198\n 59\n 20 11\n 60\n");
  // The 36 is the 34 points of the loop plus the two pairs written after it; a change of the
  // curve's point count must change it as well.
  qdl::Write_Data(f, "18 36");
  for (const EQ_Kurvenpunkt& p : k) qdl::Write_Data(f, " %.3f %.3f", X(p.T), Y(p.Sd));
  qdl::Write_Data(f, " %.3f %.3f", X(k[33].T), y0);
  qdl::Write_Data(f, " %.3f %.3f", x0, y0);
  qdl::Write_Data(f, "\n");
  qdl::Write_Data(f, " 61\n 50 0 0 0\n 60\n");
  // Vertical lines from the curve to below the axis.
  for (double T : {sp.T_B, sp.T_C, 1.0, sp.T_D, Tmax})
    qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", X(T), Y(Get_EQ_Sd(direction, T)), X(T), y0 + 0.1);
  const double yl = y0 + 0.35;
  qdl::Write_Data(f, "2 %.3f %.3f «T»\n", X(sp.T_B) - 0.2, yl);
  qdl::Write_Data(f, "2 %.3f %.3f «T»\n", X(sp.T_C) + 0.05, yl);
  qdl::Write_Data(f, "2 %.3f %.3f «1»\n", X(1.0) - 0.1, yl);
  // The blanks after T leave room for the index D, which is written further down once the font has
  // been switched.
  qdl::Write_Data(f, "2 %.3f %.3f «T  =2»\n", X(sp.T_D) - 0.3, yl);
  qdl::Write_Data(f, "2 %.3f %.3f «3»\n", X(Tmax) - 0.1, yl);
  qdl::Write_Data(f, "2 %.3f %.3f «T [s]»\n", x1 + 0.3, y0 + 0.1);
  qdl::Write_Data(f, "2 %.3f %.3f «S  [m/s²]»\n", x0 - 0.3, y1 - 0.3);
  // Values of the plateau and of S_d(0).
  qdl::Write_Data(f, "2 %.3f %.3f «%.2f»\n", x0 - 0.65, Y(Sd_TB) + 0.1, Sd_TB);
  qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", x0 - 0.1, Y(Sd_TB), x0, Y(Sd_TB));
  // The value at T = 0 gets its own label only if it stands more than 0.35 cm from the plateau's,
  // or the two numbers would run into each other. Over a height of 2.8 cm with a plateau of 1.00,
  // a start value of 0.90 is 0.28 cm away and stays unlabelled, while 0.80 is 0.56 cm away and is
  // printed.
  if (std::fabs(Y(Sd_0) - Y(Sd_TB)) > 0.35) {
    qdl::Write_Data(f, "2 %.3f %.3f «%.2f»\n", x0 - 0.65, Y(Sd_0) + 0.1, Sd_0);
    qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", x0 - 0.1, Y(Sd_0), x0, Y(Sd_0));
  }
  qdl::Write_Data(f, "7 2\n");
  // Each index stands 0.13 cm right of and 0.05 cm below the T it belongs to, for example -0.07
  // against -0.2 for B. Whoever moves a T label must move its index by the same amount.
  qdl::Write_Data(f, "2 %.3f %.3f «B»\n", X(sp.T_B) - 0.07, y0 + 0.4);
  qdl::Write_Data(f, "2 %.3f %.3f «C»\n", X(sp.T_C) + 0.18, y0 + 0.4);
  qdl::Write_Data(f, "2 %.3f %.3f «D»\n", X(sp.T_D) - 0.17, y0 + 0.4);
  qdl::Write_Data(f, " 4 2\n");
  qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", x0, y0, x0, y1 - 0.2);
  qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", x0, y0, x1 + 0.2, y0);
  // Joins neighbouring points, so 34 points give 33 segments and i + 1 stops at the last index,
  // 33.
  for (int i = 0; i < 33; ++i)
    qdl::Write_Data(f, "1 %.3f %.3f %.3f %.3f\n", X(k[i].T), Y(k[i].Sd), X(k[i + 1].T), Y(k[i + 1].Sd));
  qdl::Write_Data(f, "7 4\n");
  qdl::Write_Data(f, "2 %.3f %.3f «%s»\n", x0 + 2.0, y1 + 1.5, direction == 1 ? "X-Richtung" : "Y-Richtung");
}

// The site and class lines of the left block: all labels (x 0.01) from the
// top, then the values that go with them (x 4.01), as text records of the
// given type.
struct Site_Line {
  // Distance in cm within the block, growing downwards; label and value of a line share it.
  double y;
  std::string label;
  // Not owned, so the text must outlive the call of Site_Records. Null means that the line has no
  // value column.
  const char* value;
};
void Site_Records(FILE* f, int record, const std::vector<Site_Line>& lines) {
  for (const Site_Line& l : lines) qdl::Write_Data(f, "%d 0.01 %.2f %s\n", record, l.y, Quote_Text(l.label).c_str());
  // Lines without a value are skipped here, which lets a caller put its own records beside the
  // label, as the DIN block does with q_x and q_y.
  for (const Site_Line& l : lines)
    if (l.value != nullptr) qdl::Write_Data(f, "%d 4.01 %.2f %s\n", record, l.y, Quote_Text(l.value).c_str());
}

// The short form closes the graphic block itself. The full form leaves it open, because the two
// spectrum graphs are still written into the same block and the caller closes it afterwards.
void Print_Left_Block_EC8(FILE* f, bool kurz) {
  const Extraloads_Daten& e = Extraloads();
  const EQ_Spektrum& sp = Get_EQ_Spektrum();
  double SaPR = 0, X = 0, Y = 0;
  Get_EQ_SaPR(&SaPR);
  Get_EQ_Coordinates(&X, &Y);
  qdl::Write_Data(f, "7 4\n");
  Site_Records(f, 66,
               {{0.30, "Bauwerksstandort:", nullptr},
                {0.70, Format_String("X = %.4f°O, Y = %.4f°N", X, Y), nullptr},
                {1.10, Format_String("ê S╬\\aP,R╬r = %.4f m/s²", SaPR), nullptr},
                {1.60, "geol. Untergrundklasse", EQ_Untergrund_Text(e.EQ_Untergrund)},
                {2.00, "Baugrundklasse", EQ_Baugrund_Text(e.EQ_Baugrund)},
                {2.40, "Bedeutungskategorie", EQ_Bedeutung_Text(e.EQ_Bedeutung)}});
  if (kurz) {
    // Write_Data formats its text like printf, so the doubled percent signs come out as single
    // ones around FONT.
    qdl::Write_Data(f, "27 7.0 0.1 %%FONT%%\\EQ_Mess.ocm\n");
    qdl::Write_Data(f, "66 7.7 0.93 «%.3f»\n", sp.S);
    qdl::Write_Data(f, "66 7.7 1.30 «%.3f»\n", sp.gamma_I);
    // A product formed only for this printout: SaPR = 1.0, gamma_I = 1.2 and S = 1.5 give 0.4 *
    // 1.0 * 1.2 * 1.5 = 0.720.
    qdl::Write_Data(f, "66 10.5 1.85 «%.3f»\n", 0.4 * SaPR * sp.gamma_I * sp.S);
    qdl::Write_Data(f, " -1\n");
    return;
  }
  qdl::Write_Data(f, "66 0.01 2.90 «T╬\\B╬r = %.2f s,»\n", sp.T_B);
  qdl::Write_Data(f, "66 2.01 2.90 «T╬\\C╬r = %.2f s»\n", sp.T_C);
  qdl::Write_Data(f, "66 0.01 3.40 «q╬\\x╬r = %.2f»\n", e.q_x);
  qdl::Write_Data(f, "66 2.01 3.40 «q╬\\y╬r = %.2f»\n", e.q_y);
}

// Counterpart of the full EC8 block, and it too leaves the graphic block open for the graphs. The
// indices are records of their own here instead of markup inside the text.
void Print_Left_Block_DIN(FILE* f) {
  const Extraloads_Daten& e = Extraloads();
  const EQ_Spektrum& sp = Get_EQ_Spektrum();
  qdl::Write_Data(f, "7 4\n");
  Site_Records(f, 2,
               {{0.30, "Erdbebenzone", EQ_Zone_Text(e.EQ_Zone)},
                {0.70, "geol. Untergrundklasse", EQ_Untergrund_Text(e.EQ_Untergrund)},
                {1.10, "Baugrundklasse", EQ_Baugrund_Text(e.EQ_Baugrund)},
                {1.50, "Bedeutungskategorie", EQ_Bedeutung_Text(e.EQ_Bedeutung)},
                {1.90, "Verhaltensbeiwerte", nullptr}});
  qdl::Write_Data(f, "2 3.25 1.90 «q   = %.2f»\n", e.q_x);
  qdl::Write_Data(f, "2 3.25 2.30 «q   = %.2f»\n", e.q_y);
  qdl::Write_Data(f, "2 0.01 2.90 «T   = %.2f s,»\n", sp.T_B);
  qdl::Write_Data(f, "2 2.01 2.90 «T   = %.2f s»\n", sp.T_C);
  qdl::Write_Data(f, "2 0.01 3.40 «Bodenverschiebung»\n");
  // The result is printed as cm without any conversion at this place.
  qdl::Write_Data(f, "2 3.21 3.40 «d   = %.2f cm»\n", Calc_EQ_dg(sp));
  // From here on the indices are set into the blanks of the texts above, 0.05 cm lower: q at 3.25,
  // 1.90 gets its x at 3.46, 1.95, and T at 0.01, 2.90 gets its B at 0.16, 2.95.
  qdl::Write_Data(f, "7 3\n");
  qdl::Write_Data(f, "2 3.46 1.95 «x»\n");
  qdl::Write_Data(f, "2 3.46 2.35 «y»\n");
  qdl::Write_Data(f, "2 0.16 2.95 «B»\n");
  qdl::Write_Data(f, "2 2.16 2.95 «C»\n");
  qdl::Write_Data(f, "2 3.42 3.45 «g»\n");
  qdl::Write_Data(f, "2 0.01 3.75 «nach DIN 4149:2005-04 Abs. 5.4.4.»\n");
}

// Called before the caller looks at w.fehler, so this block is written even when the calculation
// reports an error and the tables are left out. It opens and closes its own graphic block.
void Print_Schwingungssystem(FILE* f, const EQ_Schwinger_Eingabe& in, const EQ_Schwinger_Werte& w,
                             int design_code) {
  Begin_Grafic(f, "╬Hidealisiertes Schwingungssystem╬r", 4.0);
  qdl::Write_Data(f, "27 0 1.5 %%FONT%%\\Earthquake.ocm\n");
  // The heading is written twice, 0.015 cm apart, which makes its strokes look thicker.
  qdl::Write_Data(f, "7 4\n2 2.8 1.30 «Einmassenschwinger»\n2 2.815 1.30 «Einmassenschwinger»\n");
  qdl::Write_Data(f,
                  "7 3\n2 2.8 1.73 «Ermittlung der Ersatzlasten»\n2 2.8 2.00 «nach dem vereinfachten»\n"
                  "2 2.8 2.27 «Antwortspektrenverfahren»\n");
  qdl::Write_Data(f, "7 4\n2 7.0 0.30 «Höhen:»\n");
  qdl::Write_Data(f, "2  8.5 0.30 «h   = %.2f m,»\n", in.h_o);
  qdl::Write_Data(f, "2 10.5 0.30 «h   = %.2f m,»\n", in.h_G);
  // The third height is the remainder of w.h and not in.h_u, so that the three printed heights add
  // up to the printed total: 12.00 - 6.00 - 3.00 = 3.00 m.
  qdl::Write_Data(f, "2 12.5 0.30 «h   = %.2f m,»\n", w.h - in.h_o - in.h_G);
  qdl::Write_Data(f, "2 14.5 0.30 «h = %.2f m»\n", w.h);
  qdl::Write_Data(f, "7 3\n2  8.7 0.35 «o»\n2 10.7 0.35 «G»\n2 12.7 0.35 «u»\n");
  qdl::Write_Data(f, "7 4\n2 7.0 0.75 «Masse:»\n2 15.0 0.75 «M'»\n");
  qdl::Write_Data(f, "2 15.8 0.75 «= %.1f t»\n", w.M_strich);
  // The formula is shown only when M was determined automatically; a mass typed by the user gets
  // the bare symbol. As printed, h = 12 m, h_o + h_G = 9 m and M' = 300 t give M = 400 t.
  if (in.automatisch[0] == 1) {
    qdl::Write_Data(f,
                    "2 13.0 1.60 «M =              M'»\n2 14.0 1.40 «h»\n2 13.7 1.80 «h  + h»\n"
                    "7 3\n2 13.9 1.85 «o»\n2 14.55 1.85 «G»\n1 13.65 1.50 14.7 1.5\n7 4\n");
  } else {
    qdl::Write_Data(f, "2 15.0 1.60 «M»\n");
  }
  qdl::Write_Data(f, "2 15.8 1.60 «= %.1f t»\n", w.M);
  qdl::Write_Data(f,
                  "7 3\n2 8.5 0.75 «aus Überlagerung der lotrechten Lasten in der»\n"
                  "2 8.5 1.05 «quasiständigen Kombination (vgl. ▓ V-Lasten)»\n"
                  "2 8.5 1.40 «Hochrechnung auf Gesamtgebäude»\n"
                  "2 8.5 1.70 «bei konstanter Massenverteilung»\n"
                  "2 8.5 2.05 «Höhe der konzentrierten Masse»\n"
                  "2 8.5 2.35 «über der Einspannstelle»\n");
  qdl::Write_Data(f, "7 4\n");
  // Switch 3 belongs to h_i. When it is automatic the rule 0.6 h is printed, so h = 12 m goes with
  // 7.20 m; a typed height appears without a formula.
  if (in.automatisch[3] == 1)
    qdl::Write_Data(f, "2 13.0 2.25 «h   = 0.6 h»\n7 3\n2 13.2 2.30 «i»\n7 4\n");
  else
    qdl::Write_Data(f, "2 15.0 2.25 «h»\n7 3\n2 15.2 2.30 «i»\n7 4\n");
  qdl::Write_Data(f, "2 15.8 2.25 «= %.2f m»\n", w.h_i);
  qdl::Write_Data(f, "7 4\n2 7.0 3.00 «Begriffe und Formeln der nachfolgenden Tabelle:»\n");
  if (design_code == 1)
    qdl::Write_Data(f, "27 7.0 3.30 %%FONT%%\\EQ-Formeln_ec.ocm\n");
  else
    qdl::Write_Data(f, "27 7.0 3.30 %%FONT%%\\EQ-Formeln.ocm\n");
  qdl::Write_Data(f, " -1\n");
}

void Print_Schwinger_Tabelle(FILE* f, const EQ_Schwinger_Werte& w) {
  // Per direction: δ, EI, K, ω, T1, Sd, λ, Fb and (bold) F.
  using doc::Align;
  // These ten column formats correspond one to one, in order and type, to the ten values of each
  // row below; a new column needs a change in both places and in the heading text.
  doc::Table t(f, {{0, Align::Left, "    %s      "},
                   {11, Align::Right, "%.4g"},
                   {11, Align::Right, " %.0f"},
                   {11, Align::Right, " %.0f"},
                   {10, Align::Right, "  %.2f"},
                   {10, Align::Right, "  %.4f"},
                   {9, Align::Right, "  %.4f"},
                   {6, Align::Right, "  %.2f"},
                   {12, Align::Right, "  %.2f"},
                   {10, Align::Right, "%.2f", "", "", " ╬H", "╬r"}});
  t.Begin_With_Heading_Lines({0, 0, 0}, {}, {1, 1, 1}, "9.5", false,
                             {"Richtung        ░╬\\S╬r          EI         K          ð        T╬\\1╬r       "
                              "S╬\\d╬r     ┼         F╬\\b╬r         F",
                              "   -            m          MNm²       kN/m       1/s       s       m/s╬/2╬r    -"
                              "         kN         kN"});
  // Index 0 of the arrays in w is the x direction, index 1 the y direction.
  for (std::size_t d = 0; d < 2; ++d)
    t.Row({d == 0 ? "X" : "Y", w.delta[d], w.EI[d], w.K[d], w.omega[d], w.T1[d], w.Sd[d], w.lambda[d], w.Fb[d],
           w.F[d]});
  t.End();
}

void Print_Ausmitten_Tabelle(FILE* f, const EQ_Schwinger_Eingabe& in, const EQ_Schwinger_Werte& w) {
  // Per direction: e0, e1, e2, emin, emax and the two points of load (bold),
  // each after its name with the direction's letter.
  using doc::Align;
  // Each value takes two columns: a name of width 0, whose %s receives the direction's letter, and
  // the number. The bold markup opened in the first load point's name is closed only after the
  // last number, so it spans both points.
  doc::Table t(f, {{0, Align::Left, "  e╬\\%s0╬r ="},     {6, Align::Right, "%.2f"},
                   {0, Align::Left, "    e╬\\%s1╬r ="},   {6, Align::Right, "%.2f"},
                   {0, Align::Left, "    e╬\\%s2╬r ="},   {6, Align::Right, "%.2f"},
                   {0, Align::Left, "    e╬\\%smin╬r ="}, {6, Align::Right, "%.2f"},
                   {0, Align::Left, "  e╬\\%smax╬r ="},   {6, Align::Right, "%.2f"},
                   {0, Align::Left, "    ╬H%s1 ="},       {6, Align::Right, "%.2f"},
                   {0, Align::Left, "   %s2 ="},          {6, Align::Right, "%.2f", "", "", "", "╬r"}});
  t.Begin_With_Heading_Lines({0, 1, 1}, {"╬HAusmitten zur Berücksichtigung der Torsion╬r", "(alle Angaben in m)"},
                              {0, 2, 4}, "14.0 29.0 44.0 76.0", false,
                              {"tatsächliche     zufällige     zusätzliche    anzusetzende Exzentrizitäten       "
                               "╬HKoordinaten der╬r",
                               "Exzentrizität  Exzentrizität  Exzentrizität   gemessen vom Schubmittelpunkt     "
                               "╬HLastangriffspunkte╬r"});
  // The eccentricities count from the shear centre, so its coordinates are added to get the points
  // of load. With x_s = 5.00, emax = 1.20 and emin = -0.40 the points are x1 = 6.20 and x2 = 4.60.
  const double s[2] = {in.x_s, in.y_s};
  for (std::size_t d = 0; d < 2; ++d) {
    const char* c = d == 0 ? "x" : "y";
    t.Row({c, w.e0[d], c, w.e1[d], c, w.e2[d], c, w.emin[d], c, w.emax[d], c, s[d] + w.emax[d], c,
           s[d] + w.emin[d]});
  }
  t.End();
}

}  // namespace

// Writes the whole earthquake chapter, or nothing without a file. It also changes the project's
// data: total height and storeys are stored each time, and the automatic oscillator values after a
// successful calculation.
void Print_Bemessungsspektrum(FILE* f, const Splitting_Kennwerte& k) {
  if (f == nullptr) return;
  Extraloads_Daten& e = Extraloads();
  const int code = Get_Design_Code();
  // Step 1: total height, storeys, spectrum.
  const EQ_Schwinger_Eingabe in = Get_EQ_Schwinger_Eingabe(k);
  e.Gesamthoehe = in.h_o + in.h_G + in.h_u + in.h_4;
  e.Geschosse = in.n;
  // Has to come before the blocks and graphs, which all fetch their values through
  // Get_EQ_Spektrum.
  Set_EQ_Spektrum_Parameter();
  // The short form belongs to the Eurocode site check ("Meldung in
  // Druckliste aufnehmen"); under DIN the full chapter is written.
  const bool kurz = code == 1 && e.EQ_Modus == 2 && e.EQ_nicht_erforderlich == 2;
  // The short form ends the chapter here, before the oscillator is calculated, so M, EI_x, EI_y
  // and h_i in the project keep their former values.
  if (kurz) {
    qdl::Begin_Grafic_Block(f, nullptr, {}, nullptr, {}, -1, Format_String("0 %f %f 0", 17.5, 2.9));
    Print_Left_Block_EC8(f, true);
    return;
  }
  Begin_Grafic(f,
               code == 1 ? "╬HBemessungsspektrum╬r nach EC8 unter Berücksichtigung von  DIN EN 1998-1/NA:2021-07"
                         : "╬HBemessungsspektrum╬r",
               4.0);
  if (code == 1)
    Print_Left_Block_EC8(f, false);
  else
    Print_Left_Block_DIN(f);
  Print_Spektrum_Graph(f, 1, 6.5, 10.5, 3.5, 0.7);
  Print_Spektrum_Graph(f, 2, 12.5, 16.5, 3.5, 0.7);
  // Closes the block opened above, which holds the left block and both graphs.
  qdl::Write_Data(f, " -1\n");

  const EQ_Schwinger_Werte w = Calc_EQ_Schwinger(in, true);
  // Results go back into the project only after a calculation without error, and only where the
  // switch is automatic, so that values typed by the user are not overwritten.
  if (w.fehler == EQF_OK) {
    if (in.automatisch[0] == 1) e.M = w.M;
    if (in.automatisch[1] == 1) e.EI_x = w.EI[0];
    if (in.automatisch[2] == 1) e.EI_y = w.EI[1];
    if (in.automatisch[3] == 1) e.h_i = w.h_i;
  }
  Print_Schwingungssystem(f, in, w, code);
  if (w.fehler != EQF_OK) {
    // The reason instead of the values.
    // The head counts every line of the reason: the first in the first
    // title group, the rest in the second. A count short of the lines
    // written (it was always 1 + 1) made the viewer read the third line of
    // a longer reason as the table layout and drop the block.
    std::vector<std::string> lines;
    // Empty entries are dropped before the lines are counted, since the head must announce exactly
    // what is written.
    for (const char* line : EQ_Fehler_Text(w.fehler))
      if (line[0] != 0) lines.emplace_back(line);
    doc::Table t(f, {});
    // Three lines give the counts 1, 2, 0. The subtraction relies on the reason having at least
    // one line that is not empty.
    t.Begin({1, static_cast<int>(lines.size()) - 1, 0}, {});
    for (const std::string& line : lines) t.Text(line);
    t.End_Titles_Only();
    return;
  }
  Print_Schwinger_Tabelle(f, w);
  // The limit for the simplified method: T_C = 0.3 s gives 1.2 s.
  const double TC4 = 4.0 * Get_EQ_Spektrum().T_C;
  // One direction above the limit is enough, while a period exactly equal to it gives no warning.
  // The warning does not stop the chapter; the eccentricities still follow.
  if (w.T1[0] > TC4 || w.T1[1] > TC4) {
    doc::Table t(f, {});
    // One line in the first title group and two in the second, matching the three strings passed.
    t.Begin({1, 2, 0}, {"Warnung:",
                        Format_String("In mindestens einer Richtung ist die Periode T╬\\1╬r > 4T╬\\C╬r = %.3f s. Die "
                                      "Anwendung des vereinfachten",
                                      TC4),
                        "Antwortspektrenverfahrens ist in diesem Falle nach DIN 4149:2005-04 6.2.2.1 (13) "
                        "nicht erlaubt!"});
    t.End_Titles_Only();
  }
  Print_Ausmitten_Tabelle(f, in, w);
}

}  // namespace kuvo
