// Document chapter "Nachweis der Unverschieblichkeit": the lability numbers
// of both plan directions and the torsion check, recomputed from the last
// calculation (Calc_Lability_Values).
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "distribution/chapter_results.h"
#include "distribution/lability.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "document/printprops.h"

namespace kuvo {

namespace {

constexpr int kDS_Labilitaet = 85;

// A value with six significant digits as "%.6g" gives it, in the
// document's notation: where printf would write an exponent ("2.47904e-05")
// the power of ten is written out with a superscript ("2.47904·10⁻⁵").
std::string Significant_Text(double v, const char* format = "%.6g") {
  const std::string g = Format_String(format, v);
  const std::size_t e = g.find('e');
  if (e == std::string::npos) return g;
  const int exponent = std::atoi(g.c_str() + e + 1);
  return g.substr(0, e) + "·10╬/" + std::to_string(exponent) + "╬r";
}

// Result lines of one bending direction at the x position of its column of
// the drawing: the rotation φ under a unit moment (1/MNm), the stiffness EI
// (under the Eurocodes E_cd·I with the annex's γ_cE) and the comparison.
// Under the Eurocodes the comparison is that of
// EN 1992-1-1, 5.8.3.3 (1), 0.31·n_s/(n_s + 1.6)·EI/h² (MN) against F_ED
// (MN), both with their values; after DIN 1045-1 the number against the
// limit. "Nachweis nicht möglich" (no vertical load) keeps the value without
// a comparison sign and names the reason instead of a verdict.
void Print_Direction(FILE* doc, const Lability_Werte& w, const Lability_Richtung& r, int x) {
  qdl::Grafic_Record(doc, 7, {4});
  qdl::Write_Data(doc, "2 %d  47 «%s 1/MNm *)»\n", x, Significant_Text(r.phi).c_str());
  // A stiffness that cannot be worked out (no rotation under the unit
  // moment) is named by the verdict below, not printed.
  if (std::isfinite(r.EI)) qdl::Write_Data(doc, "2 %d 141 «%.0f MNm²»\n", x, r.EI);
  if (r.status == Nachweis_Status::Nicht_Moeglich) {
    // No comparison sign: without a downward vertical load there is
    // nothing to compare; the value where it could be worked out.
    if (r.value_known)
      qdl::Write_Data(doc, w.eurocode ? "2 %d  255  «%.2f»\n" : "2 %d  255  «%.3f»\n", x, r.value);
  } else if (w.eurocode) {
    // "‗" is the document font's greater-or-equal sign.
    const char* sign = r.status == Nachweis_Status::Erbracht ? "‗" : "<";
    qdl::Write_Data(doc, "2 %d  255  «%.2f MN  %s  F╬\\ED╬r = %.3f MN»\n", x, r.value, sign, w.F_ED);
  } else {
    const char* sign = r.status == Nachweis_Status::Erbracht ? ">" : "<";
    qdl::Write_Data(doc, "2 %d  255  «%.3f  %s  %.2f»\n", x, r.value, sign, w.limit_DIN);
  }
  qdl::Grafic_Record(doc, 7, {3});
  qdl::Write_Data(doc, "2 %d  295  «%s»\n", x, Nachweis_Text(r.status, r.grund).c_str());
}

// I_T of the torsion table in m⁴: four decimals; a value too small for them
// (the posts of a bracing, some 10⁻⁶ m⁴) with three significant digits and
// its power of ten; "-" where the wall's torsion is not taken.
std::string I_T_Text(const Lability_Wand& lw) {
  if (lw.ansatz == Torsion_Ansatz::Nicht_Angesetzt) return "-";
  if (lw.I_T >= 0.00005) return Format_String("%.4f", lw.I_T);
  return Significant_Text(lw.I_T, "%.3g");
}

// A number column of the tables, right-aligned.
doc::Column N(int width, const char* format) { return {width, doc::Align::Right, format}; }

struct Sum_Table_Head {
  std::array<int, 3> counts;
  std::vector<std::string> titles;
  int rules;
  const char* positions;
  const char* heading;
  const char* units;
  bool text_rows = false;
  // Rows whose cells carry markup (a power of ten) padded by what shows.
  bool shown_characters = false;
};

// A table of the chapter: title lines, head, the rows and the sum line
// below them.
template <typename Rows>
void Sum_Table(FILE* doc, std::vector<doc::Column> columns, const Sum_Table_Head& head, Rows rows,
               const std::string& sum) {
  doc::Table t(doc, std::move(columns));
  if (head.text_rows) t.Text_Rows();
  if (head.shown_characters) t.Rows_By_Shown_Characters();
  t.Begin(head.counts, head.titles);
  t.Head(head.rules, head.positions, head.heading, head.units);
  rows(t);
  t.Text(sum);
  t.End();
}

// Where ΣV comes from, named with the line of the vertical load sums it is
// taken from.
std::string V_Herkunft(const Lability_Werte& w) {
  const char* zeile = w.V_Zeile == 0 ? "ständig" : "selten";
  if (w.eurocode)
    return Format_String("%s, Bemessungswerte; vgl. Summe der V-Lasten, Zeile \"%s\"",
                         w.V_Zeile == 0 ? "nur ständige Einwirkungen" : "Grundkombination", zeile);
  return Format_String("seltene Kombination, charakteristische Werte; vgl. Summe der V-Lasten, Zeile \"%s\"", zeile);
}

}  // namespace

void Print_LabilityValues(FILE* doc, const Splitting_Kennwerte& kw) {
  if (doc == nullptr || Get_Print_Switch(kDS_Labilitaet) == 0) return;
  const Lability_Werte w = Calc_Lability_Values(kw);
  Print_Chapter_Heading(doc, "Nachweis der Unverschieblichkeit", 1);
  Print_Chapter_UserComment(doc, 13);

  // The head: the building's height as the sum of its parts (h_UK, the
  // ground to the underside of the walls, named apart from the wind's h_u,
  // the middle of the walls; h_F, the height from the top of the foundation
  // to the ground, is no storey height), storeys and vertical load with the
  // combination it comes from (and the annex's partial factor of
  // the modulus under the Eurocodes) as title lines; the drawing of the two
  // bending directions with their values beside it.
  const int titles[3] = {1, 4, 0}, notes[3] = {0, 0, 1};
  // F_ED with its index as in the comparison below; "ı" is the document
  // font's κ, the height factor κ = h_ges/(h_o + h_G) defined on the line
  // above (the same sign as the screen's picture of this check).
  std::string last =
      Format_String("▓V = %.3f MN (%s);     F╬\\ED╬r = ı▓V = %.3f MN", w.SigmaV, V_Herkunft(w).c_str(), w.F_ED);
  if (w.eurocode) last += Format_String(";       └╬\\cE╬r = %.2f", w.gamma_cE);
  qdl::Begin_Grafic_Block(
      doc, titles,
      {"Verschiebungen", "",
       Format_String("h╬\\ges╬r = h╬\\o╬r + h╬\\G╬r + h╬\\UK╬r + h╬\\F╬r = %.2f + %.2f + %.2f + %.2f = %.2f m"
                     "     (h╬\\UK╬r: Gelände - UK Wandscheiben;  h╬\\F╬r: Höhe OK Fundament - Gelände)",
                     w.h_o, w.h_G, w.h_u, w.h_F, w.h_ges),
       Format_String("ı = h╬\\ges╬r/(h╬\\o╬r+h╬\\G╬r) = %.2f;     Anzahl Geschosse: n╬\\s╬r = %.0f", w.alpha, w.n),
       last},
      notes, {"*) vgl. Einheitsverformungen der starren Platte"}, -2, "0 1800 305 0");
  qdl::Grafic_Picture(doc, 0, 0, w.eurocode ? "%FONT%\\Labil1_EC.ocm" : "%FONT%\\Labil1.ocm");
  Print_Direction(doc, w, w.richtung[0], 440);
  Print_Direction(doc, w, w.richtung[1], 1380);
  qdl::Write_Text_Line(doc, "-1");

  // Per wall: E (E_cd under the Eurocode), I, distance a, E·I·a², G, I_T,
  // G·I_T and how I_T is taken (the wall's section as its material gives
  // it); the sums and the key of the last column below.
  Sum_Table(
      doc,
      // E and I_T in 11 places: a steel post's modulus ("210000.0") keeps
      // two blanks before it, clear of the rule after the wall's number,
      // and its I_T ("1.02·10⁻⁶") two after G.
      {N(5, "%d"), N(11, "%.1f"), N(9, "%.3f"), N(8, "%.2f"), N(12, "%.0f"), N(11, "%s"), N(11, "%s"),
       N(8, "%s"), N(9, "%s")},
      {{1, 0, 0}, {"Verdrehung um die z-Achse"}, 2, "5.5 45.5",
       w.eurocode ? "Wand      E╬\\cd╬r      I       a         EIa²        G╬\\cd╬r        I╬\\T╬r      GI╬\\T╬r      Ansatz"
                  : "Wand       E        I       a         EIa²         G          I╬\\T╬r      GI╬\\T╬r      Ansatz",
       " -       MN/m²      m╬/4╬r      m         MNm╬/4╬r       MN/m²        m╬/4╬r      MNm²        -", false, true},
      [&](doc::Table& t) {
        for (const Lability_Wand& lw : w.walls) {
          const bool taken = lw.ansatz != Torsion_Ansatz::Nicht_Angesetzt;
          t.Row({lw.number, lw.E, lw.I, lw.a, lw.EIa2, taken ? Format_String("%.1f", lw.G) : std::string("-"),
                 I_T_Text(lw), taken ? Format_String("%.1f", lw.GI_T) : std::string("-"),
                 Torsion_Ansatz_Text(lw.ansatz)});
        }
      },
      Format_String("╬{╬L}   ▓                      EI╬\\ð╬r = %12.0f                GI╬\\T╬r = %8.1f", w.EI_omega,
                    w.GI_T_sum));
  // The key of the column "Ansatz", below the table's rules.
  doc::Table key(doc, {});
  key.Begin({0, 3, 0}, {"Ansatz von I╬\\T╬r:  Platte: Vollquerschnitt L·t╬/3╬r/3;  Stiele: St.-Venant-Torsion der "
                        "Stiele (Stahlverband, Profilkatalog);",
                        "-: nicht angesetzt; Holztafel: die Torsionssteifigkeit ist nicht berechenbar; Vollholzwand: auf der "
                        "sicheren Seite",
                        "   (geklebte Querlagen, gedübelte oder genagelte Bretter verdrillen weit leichter als eine Platte "
                        "mit G = E/2.4)."});
  key.End_Titles_Only();
  if (!w.torsion) return;

  // Per wall: the line loads q_a, q_e, q_m, length l, distance r and
  // q_m·l·r²; the sum below.
  Sum_Table(
      doc, {N(5, "%d"), N(10, "%.2f"), N(10, "%.2f"), N(10, "%.2f"), N(8, "%.2f"), N(8, "%.2f"), N(10, "%.2f")},
      {{0, 1, 0},
       {w.eurocode ? "Lasten aus Grundkombination (max V, ständige und vorübergehende Bemessungssituation):"
                   : "Lasten aus seltener Kombination (max V, Gebrauchstauglichkeit):"},
       1, "5.5",
       "Wand      q╬\\a╬r        q╬\\e╬r        q╬\\m╬r       l       r      ıq╬\\m╬rlr²",
       " -       kN/m      kN/m      kN/m      m       m       MNm²"},
      [&](doc::Table& t) {
        for (const Lability_Last& l : w.wall_loads) t.Row({l.number, l.qa, l.qe, l.qm, l.l, l.r, l.term});
      },
      Format_String("╬{╬L}                                       ▓ F╬\\ED,j╬rr² = %9.2f", w.S_w));

  if (!w.column_loads.empty()) {
    // Per column: V, distance r and V·r² (rows as text lines); the sum
    // below, then the total.
    Sum_Table(
        doc, {N(5, "%d"), N(11, " %.2f"), N(8, "%.2f"), N(10, "%.2f")},
        {{0, 0, 0}, {}, 1, "7.5", "Stütze      V        r        ıVr²", " -          kN       m        MNm²", true},
        [&](doc::Table& t) {
          for (const Lability_Last& l : w.column_loads) t.Row({l.number, l.qa, l.r, l.term});
        },
        Format_String("╬{╬L}             ▓ F╬\\ED,j╬rr² = %9.2f", w.S_c));
    doc::Table sum(doc, {});
    sum.Begin({0, 1, 0}, {Format_String("▓ F╬\\ED,j╬r r² (aus Wänden und Stützen) = %.2f MNm²", w.SumFr2)});
    sum.End_Titles_Only();
  }

  // The torsion check: its drawing, the value against the limit and the verdict.
  qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -2, Format_String("0 %d %d 0", w.eurocode ? 1300 : 1020, 140));
  qdl::Grafic_Picture(doc, 0, 0, "%FONT%\\Labil2.ocm");
  qdl::Grafic_Record(doc, 7, {4});
  // A check that is not possible has no value: its reason stands below.
  if (w.torsion_status == Nachweis_Status::Erbracht)
    qdl::Write_Data(doc, "2 750  70  «%.2f  >  %.2f»\n", w.value_T, w.limit_T);
  else if (w.torsion_status == Nachweis_Status::Nicht_Erbracht)
    qdl::Write_Data(doc, "2 750  70  «%.2f  <  %.2f»\n", w.value_T, w.limit_T);
  qdl::Grafic_Record(doc, 7, {3});
  qdl::Write_Data(doc, "2 750  120  «%s»\n", Nachweis_Text(w.torsion_status, w.torsion_grund).c_str());
  qdl::Write_Text_Line(doc, "-1");
}

}  // namespace kuvo
