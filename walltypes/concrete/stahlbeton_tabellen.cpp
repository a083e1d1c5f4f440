// Document tables of reinforced-concrete walls and columns: the description
// tables of the options library (build-up, design and crack options,
// materials, partial safety factors) and the result tables of the designs
// with their summary and anchor blocks, at the print-list levels 1 "kurz",
// 2 "mittel" and 3 "ausführlich".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "concrete/checks/btn015.h"
#include "concrete/materials/bemop_host.h"
#include "concrete/materials/stbmat.h"
#include "document/doc_table.h"
#include "model/objekt.h"
#include "model/project_settings.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"

namespace kuvo {

namespace {

bool Eurocode() { return Get_Design_Code() != 0; }

std::string Format(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// ---- Description tables --------------------------------------------------------

void Beschreibung_Wand(Sb_Tafel& t, int table, int part, int number, double L, double h, Stahlbeton_Daten* rec) {
  const bool ec = Eurocode();
  Faltwerk_BemeOps* ops = rec != nullptr ? &Stahlbeton_Wandoptionen(*rec) : nullptr;
  const int position = part == 0 ? 1 : part == 1 ? number : 0;
  switch (table) {
    case 1:
      Print_Faltwerk_Bemessungseigenschaften(t, position, ops, L, h, rec != nullptr ? rec->Dicke : 0.0,
                                             rec != nullptr ? rec->Ankerkraft_berechnen : 0);
      break;
    case 2:
    case 3:
      Print_Faltwerk_BemeOps_Tabelle(t, position, ops, table == 2 ? (ec ? 41 : 31) : (ec ? 42 : 32));
      break;
    case 4:
      if (part == 0) break;  // the first row writes the heading
      if (ec) Print_Faltwerk_Material_EC2(t, part == 1 ? number : 0, ops);
      else Print_Faltwerk_Material_DIN(t, part == 1 ? number : 0, ops);
      break;
    default: break;
  }
}

void Beschreibung_Stuetze(Sb_Tafel& t, int table, int part, int number, double h, Stahlbeton_Daten* rec) {
  const bool ec = Eurocode();
  Stab_BemeOps* ops = rec != nullptr ? &Stahlbeton_Stuetzenoptionen(*rec) : nullptr;
  const int shape = rec != nullptr ? Stahlbeton_Querschnittscode(*rec) : 3;
  const int nr = part == 1 ? number : 0;
  switch (table) {
    case 1: {
      const bool kreis = rec != nullptr && rec->Stuetze_Form == 1;
      const double d1 = rec == nullptr ? 0.0 : kreis ? rec->Stuetze_d : rec->Stuetze_b;
      const double d2 = rec == nullptr || kreis ? 0.0 : rec->Stuetze_d;
      Print_Stab_Bemessungseigenschaften(t, nr, shape, 0, ops, d1, d2, h);
      break;
    }
    case 4:
      if (ec) Print_Stab_Material_EC2(t, nr, shape, ops);
      else Print_Stuetzen_Material(t, nr, shape, ops);
      break;
    case 2:
    case 3: {
      // The design options (table 2) and the crack-width options (table 3):
      // a head call, one row per column, the closing call.
      const int position = part == 0 ? 1 : part == 1 ? number : 0;
      Print_Stab_BemeOps_Tabelle(t, position, part == 1 ? ops : nullptr,
                                 table == 2 ? (ec ? 41 : 31) : (ec ? 42 : 32));
      break;
    }
    case 5:
      if (ec) Print_Stab_BSt_Tabelle_EC2(t, nr, shape, ops);
      else Print_Stab_BSt_Tabelle_DIN(t, nr, shape, ops);
      break;
    default:
      break;
  }
}

// One step of a description table: 0 the head, 1 an element's row (only for
// an element whose input is usable; the options library reads the record's
// distances as the input check mirrored them), 2 the end.
void Beschreibung_Schritt(Sb_Tafel& t, int kind, int table, int part, int number, double L, double h,
                          const Stahlbeton_Daten* rec) {
  Stahlbeton_Daten geprueft;
  Stahlbeton_Daten* satz = nullptr;
  if (part == 1) {
    if (rec == nullptr) return;
    geprueft = *rec;
    if (Check_Stahlbeton_Eingabe(geprueft, kind, 0, nullptr) != 0) return;
    satz = &geprueft;
  }
  if (kind == 0) Beschreibung_Wand(t, table, part, number, L, h, satz);
  else Beschreibung_Stuetze(t, table, part, number, h, satz);
}

// ---- Result tables ---------------------------------------------------------------

// Explanation lines shared by the wall tables.
const char* const kErl_Koordinaten =
    "Erläuterungen:  Ð,┴: Koordinaten des Bemessungspunktes auf der Wandscheibe (Ð=0,┴=0: oben links)";
const char* const kErl_Kraefte =
    "n╬\\┴┴╬r,n╬\\Ð┴╬r: Bemessungsnormalkräfte (n╬\\ÐÐ╬r = 0),  a╬\\sh╬r,a╬\\sv╬r: Bewehrung horizontal,vertikal "
    "(je Seite)";
const char* const kErl_Hauptdruck =
    "╠╬\\1d╬r: Hauptdruckspannung im Zustand 1 (maßgebend: größte U╬\\╠╬r),  U╬\\╠╬r = ╠╬\\1d╬r/╠╬\\Rd╬r: "
    "Querschnittsausnutzung infolge Hauptdruckspannungen";
const char* const kErl_Endergebnis =
    "Die endgültige Bewehrung enthält Bewehrungsanteile aus Bemessung, Rissnachweis und Grundbewehrung.";

void Kopf_Schreiben(FILE* f, const doc::Head& k) { doc::Table(f, {}).Write_Head(k); }

// The number cell that opens the first line of an element.
std::string Nummer(int number) { return Format_String(" %4d  ", number); }

// The wall's number on the first of its lines in the tables of option 2,
// after the rule at the top of that line: the rule opens the group of the
// wall's lines, which the print keeps on one page (a page never ends between
// them, and the lines that go on on the next page start with the number).
// The markup takes no place in the line.
std::string Nummer_Gruppe(int number) { return Format_String(" %s%4d  ", qdl::kRowRule, number); }

// Running values of one table, reset by its header call (one table is
// printed at a time).
struct Laufend {
  Sb_Zusammenfassung z;
  double Ueber_Verhaeltnis = 1.0;  // the largest Σ a_s / A_s,max above 1 so far
};
Laufend& Tabelle() {
  // Process state: the one table being printed, from its header call on.
  static Laufend l;
  return l;
}

void Zusammenfassung_Reset(bool stuetze) {
  Tabelle() = Laufend{};
  Tabelle().z.Stuetze = stuetze;
}

void Fehler_Merken(Sb_Zusammenfassung& z) { z.ash = z.asv = -1.0; }

void Groesser(double& max, double v) {
  if (max < -0.1) return;  // a failed element stays the summary's finding
  if (v < -0.1) max = -1.0;
  else if (v > max) max = v;
}

// Compares one element with its own limit A_s,max and keeps the worst.
void Grenze_Vergleichen(Laufend& l, double As, double As_max, int nummer) {
  if (!(As_max > 0.0) || !(As > As_max)) return;
  const double v = As / As_max;
  if (v > l.Ueber_Verhaeltnis) {
    l.Ueber_Verhaeltnis = v;
    l.z.Ueber_As = As;
    l.z.As_max = As_max;
    l.z.Nummer_As_max = nummer;
  }
}

// Σ a_s of a wall: both faces of both directions (cm²/m), against the
// limit ρ_max · thickness (cm²/m of the section 100 cm × Dicke).
double Wand_As_Summe(double ash, double asv) { return 2.0 * (ash + asv); }
double Wand_As_max(const Stahlbeton_Daten& rec) { return Get_Stahlbeton_Max_Bewehrungsgrad(rec, 0) * rec.Dicke; }
double Stuetze_As_max(const Stahlbeton_Daten& rec) {
  const double A_cm2 = Get_Stahlbeton_Stuetze_Flaeche(rec) * 1.0e4;
  return Get_Stahlbeton_Max_Bewehrungsgrad(rec, 1) * A_cm2 * 0.01;
}

// The stage of the design whose reinforcement a table shows.
enum class Sb_Stufe { Bemessung, Riss, Ende };

void Wand_Merken(const Stahlbetonwand_Result& r, const Stahlbeton_Daten* rec, int nummer, Sb_Stufe stufe,
                 bool spannung) {
  Laufend& l = Tabelle();
  // The final reinforcement carries the wall's verdict.
  const bool urteil = stufe == Sb_Stufe::Ende;
  const double ash = stufe == Sb_Stufe::Ende ? r.ash_end_max : stufe == Sb_Stufe::Riss ? r.ash_riss_max : r.ash_bem_max;
  const double asv = stufe == Sb_Stufe::Ende ? r.asv_end_max : stufe == Sb_Stufe::Riss ? r.asv_riss_max : r.asv_bem_max;
  if (r.Zustand != 0) {
    Fehler_Merken(l.z);
  } else {
    Groesser(l.z.ash, ash);
    Groesser(l.z.asv, asv);
  }
  // The governing principal stress of the table is that of the largest
  // utilisation (the limit depends on the design situation), with its
  // situation; a table without stress line keeps only a utilisation above 1,
  // so that its summary names the exceeded stress.
  if (r.Zustand == 0 && Massgebend_ersetzt(l.z.U, l.z.sig1d, r.Umax, r.sig1d_max)) {
    if (spannung) {
      l.z.U = r.Umax;
      l.z.sig1d = r.sig1d_max;
      l.z.Situation_sig1d = r.Situation_sig1d_max;
    } else if (urteil && r.Umax > 1.0) {
      l.z.U = r.Umax;
    }
  }
  l.z.Asz = std::max(l.z.Asz, std::max(r.Asz_links, r.Asz_rechts));
  if (rec != nullptr && r.Zustand == 0) Grenze_Vergleichen(l, Wand_As_Summe(ash, asv), Wand_As_max(*rec), nummer);
}

const doc::Head kKopf_Wand_1 = {
    "Stahlbetonwandergebnisse",
    {"Erläuterungen:  a╬\\sh╬r,a╬\\sv╬r: Bewehrung horizontal,vertikal (je Seite)", kErl_Hauptdruck,
     "Z: maßgebende Ankerzugkraft in der Bodenfuge (GZT, größte A╬\\s,z╬r),  l╬\\z╬r: Zugkeillänge,  "
     "A╬\\s,z╬r: erf. Bewehrung zur Verankerung (╬_A╬rnfang,╬_E╬rnde)"},
    "5.5 19.0 32.4 32.6",
    {"  Nr.   a╬\\sh╬r   a╬\\sv╬r     ╠╬\\1d╬r    U╬\\╠╬r       Z╬\\A╬r   l╬\\zA╬r   A╬\\s,zA╬r    "
     "Z╬\\E╬r   l╬\\zE╬r   A╬\\s,zE╬r",
     "   -   cm²/m cm²/m   N/mm²   %        kN    m    cm²      kN    m    cm² "}};

const doc::Head kKopf_Wand_2 = {
    "Stahlbetonwandergebnisse (Bemessung)",
    {kErl_Koordinaten, kErl_Kraefte, kErl_Hauptdruck,
     "Z: maßgebende Ankerzugkraft in der Bodenfuge (GZT, größte A╬\\s,z╬r),  l╬\\z╬r: Zugkeillänge,  "
     "A╬\\s,z╬r: erf. Bewehrung zur Verankerung"},
    "5.5 18.4 18.6 46.5 60.5 69.9 70.1 91.0",
    {"  Nr.    Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r   a╬\\sh╬r   a╬\\sv╬r     ╠╬\\1d╬r    U╬\\╠╬r    "
     "            Z     l╬\\z╬r   A╬\\s,z╬r",
     "   -     m     m      kN/m    kN/m cm²/m cm²/m   N/mm²   %                 kN    m    cm² "}};

std::string Anker_Zellen(double Z, double lz, double Asz) {
  char buf[64];
  Format_Text(buf, sizeof buf, "%8.1f%6.2f%6.2f", Z, lz, Asz);
  return buf;
}

Sb_Position Gueltig(Sb_Position p) { return p.i < 0 || p.j < 0 ? Sb_Position{0, 0} : p; }

// The coordinates ξ·L, η·h (m) of a design point as the wall tables show them.
std::string Koordinaten(Sb_Position p, double L, double h) {
  p = Gueltig(p);
  char buf[32];
  Format_Text(buf, sizeof buf, "%6.2f%6.2f", p.i / 4.0 * L, p.j / 2.0 * h);
  return buf;
}

// One line of option 2: coordinates, the two forces of the point's slot,
// reinforcement, stress and utilisation (empty without the stress check).
std::string Zeile_Option2(const Stahlbetonwand_Result& r, Sb_Position p, const Sb_Feld& nyy, const Sb_Feld& nxy,
                          double L, double h) {
  p = Gueltig(p);
  const int i = p.i, j = p.j;
  const bool leer = (r.Punkt_Status[i][j] & kSb_Bit_Hauptdruck) == 0;
  return Koordinaten(p, L, h) + Sb_Zelle_Kraft(nyy[i][j]) + Sb_Zelle_Kraft(nxy[i][j]) +
         Sb_Zelle_Bewehrung(r.ash_bem[i][j]) + Sb_Zelle_Bewehrung(r.asv_bem[i][j]) +
         Sb_Zelle_Spannung(r.sig1d[i][j], leer) + Sb_Zelle_Ausnutzung(r.U_sig[i][j], leer);
}

// A wall's three lines: a_sh, a_sv and the governing stress. The rule across
// the bottom of the third line closes the wall's lines; a rule across a
// line opens no group, so the three stay the one group their first opens.
void Zeilen_Wand_2(doc::Table& t, int number, double L, double h, const Stahlbetonwand_Result& r) {
  t.Row_Line(Nummer_Gruppe(number) + Zeile_Option2(r, r.Pos_ash_bem_max, r.nyy_ash_bem, r.nxy_ash_bem, L, h) +
             "  max a╬\\sh╬r " + Anker_Zellen(r.Z_links, r.lz_links, r.Asz_links) + "  links ");
  t.Row_Line("       " + Zeile_Option2(r, r.Pos_asv_bem_max, r.nyy_asv_bem, r.nxy_asv_bem, L, h) + "  max a╬\\sv╬r " +
             Anker_Zellen(r.Z_rechts, r.lz_rechts, r.Asz_rechts) + "  rechts");
  t.Row_Line(" ╬{╬L 0 -1 -1 1 1}      " + Zeile_Option2(r, r.Pos_sig1d_max, r.nyy_sig, r.nxy_sig, L, h) +
             "  maßg. ╠╬\\1d╬r");
}

// Option 2, table 2: the crack check. Its reinforcement (without the basic
// reinforcement) enters the final reinforcement that the overview of the
// results shows, so it is printed with the point and the forces that set it.
const doc::Head kKopf_Wand_2_Riss = {
    "Stahlbetonwandergebnisse (Rissnachweis)",
    {kErl_Koordinaten,
     "n╬\\┴┴╬r,n╬\\Ð┴╬r: Normalkräfte des Rissnachweises (n╬\\ÐÐ╬r = 0),  a╬\\sh╬r,a╬\\sv╬r: Bewehrung "
     "horizontal,vertikal (je Seite)",
     "Bewehrung ohne Grundbewehrung; neben dem Größtwert einer Richtung steht der Wert der anderen im selben Punkt"},
    "5.5 18.4 18.6 46.5",
    {"  Nr.    Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r   a╬\\sh╬r   a╬\\sv╬r",
     "   -     m     m      kN/m    kN/m cm²/m cm²/m"}};

void Zeilen_Wand_2_Riss(doc::Table& t, int number, double L, double h, const Stahlbeton_Daten* rec,
                        const Stahlbetonwand_Result& r) {
  const bool riss = rec == nullptr || (Eurocode() ? Stahlbeton_Wandoptionen(*rec).Rissnachweis_EC2
                                                  : Stahlbeton_Wandoptionen(*rec).Rissnachweis_DIN) != 0;
  const Sb_Position a = Gueltig(r.Pos_ash_riss_max), b = Gueltig(r.Pos_asv_riss_max);
  t.Row_Line(Nummer_Gruppe(number) + Koordinaten(a, L, h) + Sb_Zelle_Kraft(r.nyy_ash_riss[a.i][a.j]) +
             Sb_Zelle_Kraft(r.nxy_ash_riss[a.i][a.j]) + Sb_Zelle_Bewehrung(r.ash_riss[a.i][a.j]) +
             Sb_Zelle_Bewehrung(r.asv_zu_ash_riss[a.i][a.j]) + (riss ? "  max a╬\\sh╬r" : "  kein Rissnachweis"));
  if (!riss) return;
  t.Row_Line("       " + Koordinaten(b, L, h) + Sb_Zelle_Kraft(r.nyy_asv_riss[b.i][b.j]) +
             Sb_Zelle_Kraft(r.nxy_asv_riss[b.i][b.j]) + Sb_Zelle_Bewehrung(r.ash_zu_asv_riss[b.i][b.j]) +
             Sb_Zelle_Bewehrung(r.asv_riss[b.i][b.j]) + "  max a╬\\sv╬r");
}

// Option 2, table 3: the final reinforcement per face, the larger of the
// design, the crack check and the basic reinforcement at each point; its
// summary holds the values of the overview of the results.
const doc::Head kKopf_Wand_2_Ende = {
    "Stahlbetonwandergebnisse (Endergebnis)",
    {kErl_Koordinaten, "a╬\\sh╬r,a╬\\sv╬r: Bewehrung horizontal,vertikal (je Seite)", kErl_Endergebnis},
    "5.5 18.4 18.6",
    {"  Nr.    Ð     ┴    a╬\\sh╬r   a╬\\sv╬r", "   -     m     m   cm²/m cm²/m"}};

void Zeilen_Wand_2_Ende(doc::Table& t, int number, double L, double h, const Stahlbetonwand_Result& r) {
  const Sb_Position a = Gueltig(r.Pos_ash_end_max), b = Gueltig(r.Pos_asv_end_max);
  t.Row_Line(Nummer_Gruppe(number) + Koordinaten(a, L, h) + Sb_Zelle_Bewehrung(r.ash_end[a.i][a.j]) +
             Sb_Zelle_Bewehrung(r.asv_end[a.i][a.j]) + "  max a╬\\sh╬r");
  t.Row_Line("       " + Koordinaten(b, L, h) + Sb_Zelle_Bewehrung(r.ash_end[b.i][b.j]) +
             Sb_Zelle_Bewehrung(r.asv_end[b.i][b.j]) + "  max a╬\\sv╬r");
}

void Zeile_Wand_1(doc::Table& t, int number, const Stahlbetonwand_Result& r) {
  t.Row_Line(Nummer(number) + Sb_Zelle_Bewehrung(r.ash_end_max) + Sb_Zelle_Bewehrung(r.asv_end_max) +
             Sb_Zelle_Spannung(r.sig1d_max) + Sb_Zelle_Ausnutzung(r.Umax) + " " +
             Anker_Zellen(r.Z_links, r.lz_links, r.Asz_links) + Anker_Zellen(r.Z_rechts, r.lz_rechts, r.Asz_rechts));
}

// Option 3, table 1: the design points of one wall.
void Wand_Option3_Punkte(FILE* f, int number, double L, double h, const Stahlbeton_Daten* rec,
                         const Stahlbetonwand_Result& r) {
  Kopf_Schreiben(f, {Format_String("Stahlbetonwandergebnisse (Wand %d)", number),
                     {kErl_Koordinaten, kErl_Kraefte, kErl_Hauptdruck, kErl_Endergebnis},
                     "12.4 12.6 40.5 54.5 82.4 82.6 94.5",
                     // Two group lines, each group centred between the
                     // rules of its columns (the stress group, 14
                     // characters wide, in two lines), then the headings
                     // and the units.
                     {"                      Bemessung           Hauptdruck-         Rissnachweis         Endergebnis",
                      "                                          spannungen",
                      "   Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r   a╬\\sh╬r   a╬\\sv╬r     ╠╬\\1d╬r    U╬\\╠╬r      "
                      "n╬\\┴┴╬r     n╬\\Ð┴╬r   a╬\\sh╬r   a╬\\sv╬r   a╬\\sh╬r   a╬\\sv╬r",
                      "   m     m      kN/m    kN/m cm²/m cm²/m   N/mm²   %        kN/m    kN/m cm²/m cm²/m "
                      "cm²/m cm²/m"},
                     false});
  doc::Table t(f, {});
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      auto max = [&](const Sb_Position& p) { return p.i == i && p.j == j ? " = max" : ""; };
      // The principal stress of the wall is the governing one (that of the
      // largest utilisation), not the largest.
      auto massg = [&](const Sb_Position& p) { return p.i == i && p.j == j ? " = maßg." : ""; };
      // The rule at the top of a point's first line opens the group of its
      // lines (a_sh, a_sv and the stress), which the print keeps on one
      // page: a page never ends between them, and the lines that go on on
      // the next page start with the point's coordinates.
      t.Row_Line(" ╬{╬L}" + Koordinaten({i, j}, L, h) + Sb_Zelle_Kraft(r.nyy_ash_bem[i][j]) + Sb_Zelle_Kraft(r.nxy_ash_bem[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_bem[i][j]) + Sb_Zelle_Bewehrung(r.asv_zu_ash_bem[i][j]) +
                            Sb_Zelle_Spannung(r.sig1d[i][j]) + Sb_Zelle_Ausnutzung(r.U_sig[i][j]) +
                            Sb_Zelle_Kraft(r.nyy_ash_riss[i][j]) + Sb_Zelle_Kraft(r.nxy_ash_riss[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_riss[i][j]) + Sb_Zelle_Bewehrung(r.asv_zu_ash_riss[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_end[i][j]) + Sb_Zelle_Bewehrung(r.asv_end[i][j]) +
                            " a╬\\sh╬r" + max(r.Pos_ash_end_max));
      t.Row_Line("             " + Sb_Zelle_Kraft(r.nyy_asv_bem[i][j]) + Sb_Zelle_Kraft(r.nxy_asv_bem[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_zu_asv_bem[i][j]) + Sb_Zelle_Bewehrung(r.asv_bem[i][j]) +
                            Sb_Zelle_Spannung(0.0, true) + Sb_Zelle_Ausnutzung(0.0, true) +
                            Sb_Zelle_Kraft(r.nyy_asv_riss[i][j]) + Sb_Zelle_Kraft(r.nxy_asv_riss[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_zu_asv_riss[i][j]) + Sb_Zelle_Bewehrung(r.asv_riss[i][j]) +
                            Sb_Zelle_Bewehrung(r.ash_end[i][j]) + Sb_Zelle_Bewehrung(r.asv_end[i][j]) +
                            " a╬\\sv╬r" + max(r.Pos_asv_end_max));
      if (r.Punkt_Status[i][j] & kSb_Bit_Hauptdruck) {
        const std::string blank12(12, ' '), blank40(40, ' ');
        t.Row_Line(" " + blank12 + Sb_Zelle_Kraft(r.nyy_sig[i][j]) + Sb_Zelle_Kraft(r.nxy_sig[i][j]) + blank12 +
                   Sb_Zelle_Spannung(r.sig1d[i][j]) + Sb_Zelle_Ausnutzung(r.U_sig[i][j]) + blank40 + " ╠╬\\1d╬r" +
                   massg(r.Pos_sig1d_max));
      }
    }
  t.End();
  Zusammenfassung_Reset(false);
  Wand_Merken(r, rec, number, Sb_Stufe::Ende, true);
  Print_Stahlbeton_Zusammenfassung(f, Tabelle().z);
}

// Option 3, table 2: the foot points and the segment tensions of one wall.
void Wand_Option3_Anker(FILE* f, int number, double L, double h, const Stahlbetonwand_Result& r) {
  Kopf_Schreiben(f, {Format_String("Stahlbetonwandergebnisse (Ankerzugkraft, Wand %d)", number),
                     {"n╬\\┴┴╬r,n╬\\Ð┴╬r: Bemessungsnormalkräfte (n╬\\ÐÐ╬r = 0),  Z: Anteile der maßgebenden Ankerzugkraft in der "
                      "Bodenfuge (GZT)"},
                     "12.4 12.6 28.5",
                     {"   Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r      Z╬\\l╬r      Z╬\\r╬r  ",
                      "   m     m      kN/m    kN/m     kN      kN  "},
                     false});
  doc::Table t(f, {});
  const int j = kSb_Punkte_H - 1;
  for (int i = 0; i < kSb_Punkte_L; ++i) {
    // A point opens the group of its line and its segment's (kept on one
    // page by the print).
    t.Row_Line(" ╬{╬L}" + Koordinaten({i, j}, L, h) + Sb_Zelle_Kraft(r.nyy_asv_bem[i][j]) +
               Sb_Zelle_Kraft(r.nxy_asv_bem[i][j]));
    // A segment's tensions stand in a line of their own below the point.
    if (i < kSb_Segmente)
      t.Row_Line(std::string(30, ' ') + Sb_Zelle_Kraft(r.Z_Anteile_links[i]) + Sb_Zelle_Kraft(r.Z_Anteile_rechts[i]));
  }
  t.End();
  Print_Stahlbeton_Ankerblock(f, r);
}

void Ergebnisse_Wand(FILE* f, int table, int part, int number, double L, double h, const Stahlbeton_Daten* rec,
                     int option, const Stahlbetonwand_Result* r) {
  if (option == 3) {
    if (part != 1 || r == nullptr) return;
    if (table == 1) Wand_Option3_Punkte(f, number, L, h, rec, *r);
    if (table == 2) Wand_Option3_Anker(f, number, L, h, *r);
    return;
  }
  // Option 1: one table of the final values. Option 2: the design values
  // (table 1), the crack check (table 2) and the final values (table 3),
  // each with its summary; the final values are those of the overview.
  if (option != 1 && option != 2) return;
  if (table < 1 || table > (option == 1 ? 1 : 3)) return;
  const Sb_Stufe stufe = option == 1 || table == 3 ? Sb_Stufe::Ende : table == 2 ? Sb_Stufe::Riss : Sb_Stufe::Bemessung;
  doc::Table t(f, {});
  if (part == 0) {
    Zusammenfassung_Reset(false);
    Kopf_Schreiben(f, option == 1   ? kKopf_Wand_1
                      : table == 1 ? kKopf_Wand_2
                      : table == 2 ? kKopf_Wand_2_Riss
                                   : kKopf_Wand_2_Ende);
  } else if (part == 1) {
    if (r == nullptr) return;
    if (option == 1) Zeile_Wand_1(t, number, *r);
    else if (table == 1) Zeilen_Wand_2(t, number, L, h, *r);
    else if (table == 2) Zeilen_Wand_2_Riss(t, number, L, h, rec, *r);
    else Zeilen_Wand_2_Ende(t, number, L, h, *r);
    // Option 1 shows the final reinforcement without a stress line; the
    // design and the final tables of option 2 carry the stress line.
    Wand_Merken(*r, rec, number, stufe, option == 2 && table != 2);
  } else if (part == 2) {
    t.End();
    Print_Stahlbeton_Zusammenfassung(f, Tabelle().z);
  }
}

// The columns of the column table of print options 2 and 3, as the rows
// place their cells: the element number (" %4d"), then the design force and
// reinforcement, the crack-check force and reinforcement and the final
// reinforcement, each cell right-aligned in its width (the two blanks after
// the number open the first force cell). The unit line is built from the
// same widths, so each unit ends where its cells end.
const std::vector<doc::Column>& Stuetze_Spalten() {
  static const std::vector<doc::Column> kSpalten = {
      {5, doc::Align::Right, " %4d", "", "-"},  {10, doc::Align::Right, "%s", "", "kN"},
      {6, doc::Align::Right, "%s", "", "cm²"},  {8, doc::Align::Right, "%s", "", "kN"},
      {6, doc::Align::Right, "%s", "", "cm²"},  {6, doc::Align::Right, "%s", "", "cm²"}};
  return kSpalten;
}

void Ergebnisse_Stuetze(FILE* f, int table, int part, int number, const Stahlbeton_Daten* rec, int option,
                        const Stahlbetonstuetze_Result* r) {
  if (table != 1 || option < 1 || option > 3) return;
  static const doc::Head kKopf[3] = {
      {"Stahlbetonstützenergebnisse",
       {"Erläuterungen:  A╬\\s╬r: endgültige Bewehrung gleichmäßig verteilt"},
       "5.5",
       {"  Nr.   A╬\\s╬r ", "   -    cm²  "}},
      {"Stahlbetonstützenergebnisse",
       {"Erläuterungen:  N╬\\bd╬r,N╬\\rd╬r: Bemessungsnormalkräfte,  A╬\\sb╬r,A╬\\sr╬r: Bewehrung "
        "gleichmäßig verteilt"},
       "5.5 20.5 34.4 34.6",
       {"  Nr.     N╬\\bd╬r   A╬\\sb╬r     N╬\\rd╬r   A╬\\sr╬r    A╬\\s╬r "}},
      {"Stahlbetonstützenergebnisse",
       {"Erläuterungen:  N╬\\d╬r: Bemessungsnormalkraft,  A╬\\s╬r: Bewehrung gleichmäßig verteilt"},
       "5.5 20.5 34.4 34.6 40.5",
       {"         Bemessung    Rissnachweis       ",
        "  Nr.      N╬\\d╬r    A╬\\s╬r      N╬\\d╬r    A╬\\s╬r    A╬\\s╬r "}}};
  doc::Table t(f, option == 1 ? std::vector<doc::Column>{} : Stuetze_Spalten());
  if (part == 0) {
    Zusammenfassung_Reset(true);
    doc::Head kopf = kKopf[option - 1];
    if (option != 1) kopf.heads.push_back(t.Unit_Line());
    Kopf_Schreiben(f, kopf);
    return;
  }
  if (part == 2) {
    t.End();
    Print_Stahlbeton_Zusammenfassung(f, Tabelle().z);
    return;
  }
  if (part != 1 || r == nullptr) return;
  if (option == 1) {
    t.Row_Line(Nummer(number) + Sb_Zelle_Bewehrung(r->As_end));
  } else {
    std::string zeile = t.Row_Text({number, Sb_Zelle_Kraft(r->Nd_bem), Sb_Zelle_Bewehrung(r->As_bem),
                                    Sb_Zelle_Kraft(r->Nd_riss), Sb_Zelle_Bewehrung(r->As_riss),
                                    Sb_Zelle_Bewehrung(r->As_end)});
    if (option == 3) {
      if (r->Status & kSb_Bit_Max_Bewehrung) zeile += " max ╦ !";
      else if (r->Status & kSb_Bit_Knicken) zeile += " Knicknw.";
    }
    t.Row_Line(zeile);
  }
  Laufend& l = Tabelle();
  if (r->Zustand != 0) Fehler_Merken(l.z);
  else Groesser(l.z.ash, r->As_end);
  if (rec != nullptr && r->Zustand == 0) Grenze_Vergleichen(l, r->As_end, Stuetze_As_max(*rec), number);
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------------

std::string Sb_Zelle_Kraft(double v, bool leer) {
  if (leer) return "        ";
  if (std::fabs(v) < 0.001) return "    --- ";
  return Format("%8.1f", v);
}

std::string Sb_Zelle_Spannung(double v, bool leer) {
  if (leer) return "        ";
  // The mark of a stress not determinable (-1.0) is no stress.
  if (v < -0.001) return "    *** ";
  if (std::fabs(v) < 0.001) return "    --- ";
  return Format("%8.2f", v);
}

const char* Sb_Situation_Text(int situation) {
  switch (situation) {
    case 1: return "außergewöhnlich";
    case 2: return "Erdbeben";
    default: return "ständig/vorübergehend";
  }
}

std::string Sb_Zelle_Bewehrung(double v, bool leer) {
  if (leer) return "      ";
  if (v < -0.001) return "  *** ";
  if (std::fabs(v) < 0.001) return "  --- ";
  return Format("%6.2f", v);
}

std::string Sb_Zelle_Ausnutzung(double u, bool leer) {
  if (leer) return "      ";
  if (u < -0.001) return "  *** ";
  if (std::fabs(u) < 0.001) return "  --- ";
  const int prozent = static_cast<int>(std::floor(u * 100.0 + 0.5));
  if (prozent >= 1000) return " ‗1000";
  char buf[32];
  std::snprintf(buf, sizeof buf, "  %3d ", prozent);
  return buf;
}

// ---- Summary and anchor blocks ----------------------------------------------------------

void Print_Stahlbeton_Zusammenfassung(FILE* f, const Sb_Zusammenfassung& z) {
  if (f == nullptr) return;
  doc::Table t(f, {});
  t.Begin({0, 0, 0}, {});
  t.Text_Layout();
  if (z.ash < -0.1 || z.asv < -0.1 || z.U > 1.0) {
    t.Row_Line("  ╬HFehler bei der Bemessung");
    t.Row_Line(z.ash < -0.1 || z.asv < -0.1
                   ? "  maximale Bewehrung nicht ermittelbar  ê  Nachweis ╬Hnicht╬r erfüllt"
                   : "  maximale Hauptdruckspannung überschritten  ê  Nachweis ╬Hnicht╬r erfüllt");
  } else {
    std::string zeile = "  maximale Bewehrung";
    const bool ueber = z.As_max > 0.0 && z.Nummer_As_max != 0;
    char buf[256];
    if (z.Stuetze) {
      Format_Text(buf, sizeof buf, ":  ╬Hmax A╬\\s╬r╬H = %.2lf cm²╬r", z.ash);
      zeile += buf;
      if (ueber) {
        Format_Text(buf, sizeof buf, "  ╬H(Stütze %d: A╬\\s╬r╬H = %.2lf cm²╬r╬H)╬r  > %.2lf cm²  ê  maximaler "
                      "Bewehrungsgrad überschritten", z.Nummer_As_max, z.Ueber_As, z.As_max);
        zeile += buf;
      }
      t.Row_Line(zeile);
    } else {
      Format_Text(buf, sizeof buf, ":  ╬Hmax a╬\\sh╬r╬H = %.2lf cm²/m╬r╬H  max a╬\\sv╬r╬H = %.2lf cm²/m╬r", z.ash,
                    z.asv);
      zeile += buf;
      if (z.Asz > 0.01) {
        Format_Text(buf, sizeof buf, "  ╬HA╬\\s,z╬r╬H = %.2lf cm²", z.Asz);
        zeile += buf;
      }
      t.Row_Line(zeile);
      if (ueber) {
        Format_Text(buf, sizeof buf, "                       ╬H▓ a╬\\s╬r╬H = %.2lf cm²/m╬r╬H > %.2lf cm²/m  ê  "
                      "maximaler Bewehrungsgrad überschritten (Wand %d)", z.Ueber_As, z.As_max, z.Nummer_As_max);
        t.Row_Line(buf);
      }
    }
    if (z.sig1d > 0.0) {
      // The stress of the largest utilisation, with its design situation.
      Format_Text(buf, sizeof buf,
                  "  maßgebende Hauptdruckspannung (%s):  ╬H╠╬\\1d╬r╬H = %.2lf N/mm²╬r  (U╬\\╠╬r = %d%%╬r",
                  Sb_Situation_Text(z.Situation_sig1d), z.sig1d, static_cast<int>(std::floor(z.U * 100.0 + 0.5)));
      t.Row_Line(std::string(buf) + "  ¾ 100%)  ê  Nachweis erfüllt");
    }
  }
  t.End();
}

void Print_Stahlbeton_Ankerblock(FILE* f, const Stahlbetonwand_Result& r) {
  if (f == nullptr) return;
  auto hat = [](double Z) { return Z > 0.01 || Z < -0.1; };
  if (!hat(r.Z_links) && !hat(r.Z_rechts)) return;
  // The sides follow the title in its line, or below it when both have one.
  // A side shows the anchor of the load set that needs the most steel (not
  // the largest Z: the situations anchor with their own γ_s), with its
  // design situation.
  std::string text = "  maßgebende Ankerkraft am Wandfuß (GZT):";
  if (hat(r.Z_links) && hat(r.Z_rechts)) text += "\n";
  const struct {
    double Z, Asz, lz;
    int situation;
    std::string seite;
  } seiten[2] = {{r.Z_links, r.Asz_links, r.lz_links, r.Situation_Z_links, "links"},
                 {r.Z_rechts, r.Asz_rechts, r.lz_rechts, r.Situation_Z_rechts, "rechts"}};
  // A side's lines (its anchor and its design situation) are kept on one
  // page: the second side written opens the group of its lines with a rule
  // at the top of its first line (the markup takes no place there); the
  // first stays with the title above it.
  bool erste = true;
  for (const auto& s : seiten) {
    if (!hat(s.Z)) continue;
    const char* gruppe = erste ? " " : " ╬{╬L}";
    erste = false;
    if (s.Z > 0.01)
      text += Format_String("%s %-7s Z = %.2lf kN  ê  A╬\\s,z╬r = %.1lf cm²,  Zugkeillänge l╬\\z╬r = %.2lf m\n"
                            "          Bemessungssituation: %s\n",
                            gruppe, (s.seite + ":").c_str(), s.Z, s.Asz, s.lz, Sb_Situation_Text(s.situation));
    else
      text += Format_String("%s Fehler *** Zugkeil %s nicht ermittelbar !\n", gruppe, s.seite.c_str());
  }
  doc::Table t(f, {});
  t.Begin({0, 0, 0}, {}, false);
  t.Text_Layout(false);
  text.pop_back();  // a side ends every block with its line
  t.Row_Line(text);
  t.End();
}

// ---- Entry points ------------------------------------------------------------------------

void Get_Stahlbeton_Protocol_TableCounts(int* walls, int* columns) {
  if (walls != nullptr) *walls = 4;
  if (columns != nullptr) *columns = 5;
}

void Get_Stahlbeton_Result_TableCounts(int* walls, int* columns, int option) {
  if (walls != nullptr) *walls = option == 1 ? 1 : option == 2 ? 3 : 2;
  if (columns != nullptr) *columns = 1;
}

void Print_Stahlbeton_Sicherheitsbeiwerte_Tabelle(FILE* file, const Nachweis_Kontext& kontext) {
  if (file == nullptr) return;
  Sicherheitsbeiwerte s;
  Fill_Btn015_Sicherheitsbeiwerte(&s, kontext.Norm != 0 ? &kontext.EC2 : nullptr, Stahlbeton_BOP());
  // The record holds persistent and transient, accidental, fatigue,
  // earthquake; the table shows persistent and transient, fatigue,
  // earthquake, accidental.
  const double gamma_c[4] = {s.Wert[2], s.Wert[6], s.Wert[8], s.Wert[4]};
  const double gamma_s[4] = {s.Wert[3], s.Wert[7], s.Wert[9], s.Wert[5]};
  Print_StahlBeton_Sicherheitsbeiwerte(file, gamma_c, gamma_s);
}

void Print_Stahlbeton_Beschreibung(FILE* file, int kind, int table, const std::vector<const Objekt*>& elements,
                                   double h) {
  if (file == nullptr || (kind != 0 && kind != 1)) return;
  // The table's state lives while this call writes it; the tables of walls
  // and columns carry their explanation lines, under this program's
  // switches of the option libraries.
  Sb_Tafel t;
  t.doc = file;
  t.Doku_Modus = kDoku_Modus_Standard;
  t.Modul = Stahlbeton_Optionsmodul();
  Beschreibung_Schritt(t, kind, table, 0, 0, 0.0, 0.0, nullptr);
  for (const Objekt* o : elements)
    if (o != nullptr) Beschreibung_Schritt(t, kind, table, 1, o->Nummer, o->Laenge, h, &o->Eigenschaften.Stahlbeton);
  Beschreibung_Schritt(t, kind, table, 2, 0, 0.0, 0.0, nullptr);
}

void Print_Stahlbeton_Ergebnisse(FILE* file, int kind, int table, int part, int number, double L, double h,
                                 const Stahlbeton_Daten* rec, int option, const Objekt_Result* result) {
  if (file == nullptr) return;
  if (kind == 0)
    Ergebnisse_Wand(file, table, part, number, L, h, rec, option, dynamic_cast<const Stahlbetonwand_Result*>(result));
  else if (kind == 1)
    Ergebnisse_Stuetze(file, table, part, number, rec, option, dynamic_cast<const Stahlbetonstuetze_Result*>(result));
}

}  // namespace kuvo
