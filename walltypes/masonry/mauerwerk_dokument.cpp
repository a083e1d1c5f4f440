// Document tables of masonry walls and piers: the description and options
// tables and the material tables of the protocol chapter, and the result
// tables of the check chapter at the level of the print-list option.
//
// Every printer is driven in three phases: 0 head, 1 one object's row,
// 2 end. The document is UTF-8 in memory; the signs of the viewer's font
// (Ð, ┴, └, ‗, ê, ¾, Ñ) are the code-page-850 bytes it draws as symbols.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/cformat.h"
#include "document/doc_table.h"
#include "common/ttool.h"
#include "host/numformat.h"
#include "masonry/bemdat.h"
#include "masonry/mwkmat.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

// Engine status bits read by the tables.
constexpr int kBit_Druck = 0x10;
constexpr int kBit_Schub = 0x40;
constexpr int kBit_Phi_null = 0x100;
constexpr int kBit_Knicken = 0x1000;
constexpr int kBit_Kombiniert = 0x10000;
constexpr int kBit_lc_null = 0x20000;

const char* Ja_Nein(int v) { return v != 0 ? " ja " : "nein"; }

// The cells of a check that was not made (EC 6 with the recommended values:
// the planned eccentricity, Mauerwerk_nur_NA_DE_entfaellt), a dash where the
// last digit stands: the eccentricity cell ("%6.1f") and a percentage cell
// ("  %3d "). Code page 850 has no en dash: the document gets "-".
constexpr const char* kStrich_e = "     -";
constexpr const char* kStrich_Prozent = "    - ";

// Utilisation in per cent, rounded as the tables round: 5/9 of a step up.
int Prozent(double u) { return static_cast<int>(Round_Value_to_Step(u * 100.0, 0.0)); }

bool Eurocode(const Nachweis_Kontext& k) { return k.Norm != 0; }

// f_k of the classification and catalogue unit under EC 6 had to be taken
// from the DIN 1053-100 tables (the annex gives no formula for the mortar);
// `ec6` are the rules of EC 6 with the active annex.
bool fk_aus_DIN_Tabelle(const Mwk_Regeln& ec6, const Stab_MwkOps& ops) {
  int ersatz = 0;
  Mauerwerk_fk(ec6, ops, &ersatz);
  return ersatz != 0;
}

// The national-annex note of typed masonry: under the Eurocodes, when the
// active EC 6 block holds the recommended values (variant 0), the German
// tables answered for the library all the same: the case in which the
// checks of the German annex only are not made.
bool NA_DE_Hinweis(const Nachweis_Kontext& k) { return Mauerwerk_nur_NA_DE_entfaellt(k); }

// ---- Protocol tables --------------------------------------------------------

// The classification columns that close the rows of both description
// tables: stone kind, hole pattern, density class, strength class, mortar
// group, head joint; a record with free parameters has one text instead.
constexpr doc::Column kKlassifikation[] = {
    {17, doc::Align::Left, " %s"}, {15, doc::Align::Left, " %s"}, {4, doc::Align::Left, " %s"},
    {7, doc::Align::Left, "     %s"}, {9, doc::Align::Left, "     %s"}, {14, doc::Align::Left, "  %s"}};

// A description table: the given leading columns, then the classification.
doc::Table Beschreibung_Tabelle(FILE* f, std::vector<doc::Column> columns) {
  columns.insert(columns.end(), std::begin(kKlassifikation), std::end(kKlassifikation));
  doc::Table t(f, std::move(columns));
  t.Text_Rows();
  return t;
}

// The head of a description table: title, layout, rules and the three
// heading lines (they keep their trailing blanks).
void Beschreibung_Kopf(doc::Table& t, const char* title, const char* rules, const char* const (&heads)[3]) {
  t.Begin({1, 0, 0}, {title});
  t.Layout(2, 1, 2, false);
  t.Rules(rules, false);
  for (const char* h : heads) t.Heading_Line(h);
}

// The classification cells of a row; free parameters give one text.
std::vector<std::string> Klassifikation(const Mauerwerk_Daten& rec) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  if (ops.Freie_Parameter != 0) return {" ------ frei, s. Materialparameter ------"};
  return {Mwk_Steinsorte_Name(ops.Steinsorte), Mwk_Lochbild_Name(ops.Lochbild), Mwk_Rohdichte_Name(ops.Rohdichteklasse),
          Mwk_Klassen_Name(ops.Festigkeitsklasse), Mwk_Moertel_Name(ops.Moertelgruppe),
          ops.Stossfuge_unvermoertelt != 0 ? "unvermörtelt" : " vermörtelt "};
}

// A row: the leading values, then the classification cells.
void Beschreibung_Zeile(doc::Table& t, std::initializer_list<doc::Cell> values, const Mauerwerk_Daten& rec) {
  const std::vector<std::string> k = Klassifikation(rec);
  std::string line = t.Row_Text(values);
  const std::size_t first = values.size();
  if (k.size() == 1) {
    line += k[0];
  } else {
    for (std::size_t c = 0; c < k.size(); ++c) {
      const doc::Column& col = t.Columns()[first + c];
      line += doc::Pad(doc::Cell(k[c]).Format(col.format), col.width, col.align, true);
    }
  }
  t.Text(line);
}

// One step of a description table: the head (title, rules, heading lines),
// an element's row (`row` writes its leading values) or the end.
template <class Row>
void Beschreibung_Schritt(FILE* f, int phase, std::vector<doc::Column> leading, const char* title, const char* rules,
                          const char* const (&heads)[3], const Mauerwerk_Daten* rec, Row row) {
  doc::Table t = Beschreibung_Tabelle(f, std::move(leading));
  if (phase == 0)
    Beschreibung_Kopf(t, title, rules, heads);
  else if (phase == 1 && rec != nullptr)
    row(t, *rec);
  else if (phase == 2)
    t.End();
}

void Beschreibung_Wand(FILE* f, int table, int phase, int number, double length, double height,
                       const Mauerwerk_Daten* rec, const Nachweis_Kontext& k) {
  using doc::Align;
  const int achse = k.Mauerwerk_Wandmittelachse;
  if (table == 1) {
    // Number, length, height, thickness, then the classification.
    Beschreibung_Schritt(
        f, phase,
        {{4, Align::Right, "%d"}, {8, Align::Right, "%.3f"}, {6, Align::Right, "%.3f"}, {6, Align::Right, " %.1f"}},
        "Beschreibung der Mauerwerkswände", "5.5 24.5",
        {"  Nr.  Länge  Höhe Dicke Steinsorte       Steinart       Roh-  Stein-  Mörtel-   Stoß-    ",
         "                                                        dichte festig. gruppe    fuge     ",
         "   -     m     m     cm                                                                   "},
        rec, [&](doc::Table& t, const Mauerwerk_Daten& r) {
          Beschreibung_Zeile(t, {number, length, height, r.Dicke}, r);
        });
  } else if (table == 2) {
    // Number, then the check switches ("ja", "nein", "Wind").
    std::vector<doc::Column> cols = {{5, Align::Right, "%d "},       {6, Align::Right, "  %4s"},
                                     {6, Align::Right, "  %4s"},     {6, Align::Right, "  %4s"},
                                     {7, Align::Right, "   %4s"},    {15, Align::Left, "       %4s    "}};
    if (achse == 0) cols.push_back({11, Align::Left, "    %4s   "});
    doc::Table t(f, std::move(cols));
    t.Text_Rows();
    if (phase == 0) {
      // Without the axis mode a column for ignoring tensile forces.
      const std::vector<std::string> heads =
          achse == 1 ? std::vector<std::string>{"  Nr. Druck Knick Schub  Druck/  planmäßige  ",
                                                "          -nachweis-    Knicken Exzentrizität",
                                                "   -                                         "}
                     : std::vector<std::string>{"  Nr. Druck Knick Schub  Druck/  planmäßige    Zugkräfte",
                                                "          -nachweis-    Knicken Exzentrizität ignorieren",
                                                "   -                                                     "};
      std::vector<std::string> notes = {
          "╬HErläuterungen╬r:  Druck/Knicken: Nachweis für kombinierte Beanspruchung (Biegung und Knicken "
          "in verschiedene Richtungen).",
          "Schubnachweis: 'Wind'belastete Außenwände sind entsprechend gekennzeichnet."};
      if (Mauerwerk_nur_NA_DE_entfaellt(k))
        notes.push_back(std::string("Druck/Knicken, planmäßige Exzentrizität: ") + kMauerwerk_kein_Nachweis_EC6);
      t.Write_Head({"Nachweisoptionen der Mauerwerkswände", notes, "5.5 23.5 31.5 45.5", heads});
    } else if (phase == 1 && rec != nullptr) {
      const Stab_MwkOps ops = Get_Mauerwerk_Optionen(*rec);
      const char* schub = ops.Nw_Schub != 0 && ops.Windscheibe < -0.1 ? "Wind" : Ja_Nein(ops.Nw_Schub);
      // The switches as the checks follow them: the two checks of the German
      // annex only are not made under EC 6 with the recommended values.
      const bool entfaellt = Mauerwerk_nur_NA_DE_entfaellt(k);
      t.Row({number, Ja_Nein(ops.Nw_Druck), Ja_Nein(ops.Nw_Knicken), schub,
             Ja_Nein(entfaellt ? 0 : ops.Nw_Biegung_Knicken), Ja_Nein(entfaellt ? 0 : ops.Nw_Exzentrizitaet),
             Ja_Nein(ops.Zug_ignorieren)});
    } else if (phase == 2) {
      t.End();
    }
  }
}

void Beschreibung_Pfeiler(FILE* f, int table, int phase, int number, double height,
                          const Mauerwerk_Daten* rec) {
  using doc::Align;
  if (table == 1) {
    // Number, width, depth, height, then the classification.
    Beschreibung_Schritt(
        f, phase,
        {{4, Align::Right, "%d"}, {7, Align::Right, "  %.1f"}, {6, Align::Right, " %.1f"}, {6, Align::Right, "%.3f"}},
        "Beschreibung der Mauerwerkspfeiler", "5.5 23.5",
        {"  Nr. Breite Dicke Höhe Steinsorte       Steinart       Roh-  Stein-  Mörtel-   Stoß-    ",
         "                                                       dichte festig. gruppe    fuge     ",
         "   -    cm    cm    m                                                                    "},
        rec, [&](doc::Table& t, const Mauerwerk_Daten& r) {
          Beschreibung_Zeile(t, {number, r.Pfeiler_b, r.Pfeiler_d, height}, r);
        });
  } else if (table == 2) {
    // Number, then the switches compression, buckling, biaxial bending.
    doc::Table t(f, {{5, Align::Right, "%d "}, {6, Align::Right, "  %4s"}, {6, Align::Right, "  %4s"},
                     {7, Align::Left, "  %4s "}});
    t.Text_Rows();
    if (phase == 0) {
      t.Write_Head({"Nachweisoptionen der Mauerwerkspfeiler",
                    {"╬HErläuterungen╬r:  zweiachs.: Der Knicknachweis wird auf schiefe Biegung (Knicken in zwei "
                     "Richtungen) untersucht."},
                    "5.5 17.5",
                    {"  Nr. Druck Knick zwei- ", "      -nachweis-  achs. ", "   -                    "}});
    } else if (phase == 1 && rec != nullptr) {
      const Stab_MwkOps ops = Get_Mauerwerk_Optionen(*rec);
      t.Row({number, Ja_Nein(ops.Nw_Druck), Ja_Nein(ops.Nw_Knicken), Ja_Nein(ops.Nw_Schiefe_Biegung)});
    } else if (phase == 2) {
      t.End();
    }
  }
}

// γ_M of the library's code of the calculation: 22 EC 6 with the annex's
// EC 6 block, 9 DIN 1053-100.
void Sicherheitsbeiwerte(FILE* f, const Nachweis_Kontext& k) {
  double gamma_M[3] = {0.0, 0.0, 0.0};
  Fill_Mwk100_Sicherheitsbeiwerte(gamma_M, Eurocode(k) ? 22 : 9, k.EC6);
  Print_Mauerwerk_Sicherheitsbeiwerte(f, gamma_M);
}

// Material table: number, f_k, E_m, G_m, f_bk, f_bz, f_vk0 (MN/m²), head
// joint, unit weight (kN/m³), and "*" where f_k comes from the DIN tables.
doc::Table Material_Tabelle(FILE* f) {
  using doc::Align;
  doc::Table t(f, {{6, Align::Left, "%4d  "},
                   {8, Align::Right, "%.2f"},
                   {8, Align::Right, "%.1f"},
                   {8, Align::Right, "%.1f"},
                   {8, Align::Right, "%.2f"},
                   {8, Align::Right, "%.2f"},
                   {8, Align::Right, "%.2f"},
                   {13, Align::Left, " %s"},
                   {8, Align::Right, "%.2f"},
                   {0, Align::Left, "%s"}});
  t.Text_Rows();
  return t;
}

// The "*" of a row: f_k of a typed classification under EC 6 taken from the
// DIN tables; entered values (free parameters) were not derived.
bool Ersatz_markiert(const Mauerwerk_Daten& rec, const Nachweis_Kontext& k) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  return Eurocode(k) && ops.Freie_Parameter == 0 && fk_aus_DIN_Tabelle(Mwk_Regeln_des_Codes(kNorm_EC6, &k.EC6), ops);
}

void Materialparameter(FILE* f, int phase, int number, const Mauerwerk_Daten* rec, const Nachweis_Kontext& k) {
  doc::Table t = Material_Tabelle(f);
  if (phase == 0) {
    const bool hinweis = NA_DE_Hinweis(k);
    std::vector<std::string> notes = {
        "╬HErläuterungen╬r:  f╬\\k╬r: charakteristische Mauerwerksdruckfestigkeit,  E╬\\m╬r: "
        "Elastizitätsmodul,  G╬\\m╬r: Schubmodul",
        "f╬\\bk╬r: charakteristische Steindruckfestigkeit,  f╬\\bz╬r: Steinzugfestigkeit,  "
        "f╬\\vk0╬r: charakteristische Haftscherfestigkeit,  └: Wichte von Mauerwerk"};
    if (hinweis)
      notes.emplace_back("Die Materialparameter für typisiertes Mauerwerk sind nach EC 6/NA-DE (Deutschland) "
                         "ermittelt worden.");
    t.Write_Head({"Materialparameter für Mauerwerk", notes, "5.5 67.5",
                  {"  Nr.      f╬\\k╬r      E╬\\m╬r     G╬\\m╬r     f╬\\bk╬r     f╬\\bz╬r    f╬\\vk0╬r     "
                   "Stoßfuge      └  ",
                   "   -     MN/m²   MN/m²   MN/m²   MN/m²   MN/m²   MN/m²                kN/m·"}});
  } else if (phase == 1 && rec != nullptr) {
    const Stab_MwkOps ops = Get_Mauerwerk_Optionen(*rec);
    const bool mark = Ersatz_markiert(*rec, k);
    t.Row({number, ops.fk, ops.E, rec->G_Modul, ops.fb, ops.fbt, ops.fvk0,
           ops.Stossfuge_unvermoertelt != 0 ? "unvermörtelt" : "  vermörtelt", rec->Wichte, mark ? "  *" : ""});
  }
}

// ---- Result tables ------------------------------------------------------------

constexpr double kKein_Wert = 0.0;

// The design point (i, j) of a wall; false for the indices −1 of a wall
// without a design call (nothing to show there).
bool Stelle(int i, int j) { return i >= 0 && i < 5 && j >= 0 && j < 3; }

// A block of free text lines (no headings, no rules); `text` holds its
// lines, each ended by its line break. The detail blocks write their
// counts and layout without the leading blank.
void Textblock(FILE* f, const std::string& text, bool lead) {
  doc::Table t(f, {});
  t.Begin({0, 0, 0}, {}, lead);
  t.Text_Layout(lead);
  if (!text.empty()) t.Row_Line(text.substr(0, text.size() - 1));
  t.End();
}

void Maximum_Block(FILE* f, double U) {
  if (U < -0.1) return;
  Textblock(f,
            Format_String("  maximale Ausnutzung: ╬Hmax U = %d %%╬r", Prozent(U)) +
                (U > 1.0 ? "  > 100 %  ê  Nachweis ╬Hnicht╬r erfüllt\n" : "  ¾ 100 %  ê  Nachweis erfüllt\n"),
            true);
}

// The utilisation of a row of the result tables: the maximum of a valid
// result, −1.0 for a failed or missing one.
double Zeilen_U(int kind, const Objekt_Result* result) {
  if (kind == 1) {
    const auto* r = dynamic_cast<const Mauerwerkspfeiler_Result*>(result);
    return r != nullptr && r->Zustand == 0 ? r->U : -1.0;
  }
  const auto* r = dynamic_cast<const Mauerwerkswand_Result*>(result);
  return r != nullptr && r->Zustand == 0 ? r->Umax : -1.0;
}

// Why a result has no utilisation: "nicht nachgewiesen: <grund>"
// (Mauerwerk_Grund_ohne_Ergebnis), empty for a valid result or one without
// a known reason.
std::string Grund_Text(int kind, const Objekt_Result* result) {
  if (result == nullptr || result->Zustand == 0) return std::string();
  const char* grund = Mauerwerk_Grund_ohne_Ergebnis(kind, result);
  return grund != nullptr ? Nicht_nachgewiesen_Text(grund) : std::string();
}

// The row of a wall or pier that is not proved for a known reason: its
// number and the reason in place of all its values, one line over their
// columns from where the first value would stand (no rule through it), so
// that the row is no wider than a row of values and the table keeps its
// width. `rule` is inline markup the row carries (the rule under an
// element's rows). False, nothing written, for a valid result or one
// without a known reason: its row shows its cells.
bool Zeile_nicht_nachgewiesen(FILE* f, int kind, int number, const Objekt_Result* result, const char* rule = "") {
  const std::string grund = Grund_Text(kind, result);
  if (grund.empty()) return false;
  doc::Table(f, {}).Row_Line(Format_String(" %s%4d  ", rule, number) + doc::Over_Columns(grund));
  return true;
}

// The maximum of a table's rows, at least 0; a failed row (below −0.1)
// gives −1.0, so that the table's maximum block is left out.
double Tabellen_Maximum(int kind, const std::vector<const Objekt_Result*>& rows) {
  double maximum = 0.0;
  for (const Objekt_Result* r : rows) {
    const double U = Zeilen_U(kind, r);
    if (U < -0.1) return -1.0;
    maximum = std::max(maximum, U);
  }
  return maximum;
}

std::string Kraefte_Zeile(int blanks, double qa, double qe, double H) {
  return Format_String("%*s  für  q╬\\a╬r = %.1lf kN/m  q╬\\e╬r = %.1lf kN/m  H = %.1lf kN\n", blanks, "", qa, qe, H);
}

// Opens the group of a check's lines that starts at `from` of a detail
// block's text: a rule at the top of its first line, after the line's first
// blank (the markup takes no place in the line). The print keeps a group on
// one page and, in a block with groups, ends a page only before one, so a
// check never loses its "aus" or "für" line to the next page.
void Gruppe_oeffnen(std::string& text, std::size_t from) {
  if (from < text.size() && text[from] == ' ') text.insert(from + 1, "╬{╬L}");
}

// Detail block of height j (axis mode): the compression and the shear
// check, each with its lines of forces, and their utilisation, each a group
// of lines.
void Detail_Hoehe(FILE* f, const Mauerwerkswand_Result& r, int j) {
  const double UD = r.U_D_Achse[j] * 100.0;
  const double US = r.U_S_Achse[j] * 100.0;
  const int bits = r.Flags_Achse[j];
  const bool druck = UD < -0.1 || UD >= 0.01;
  const bool schub = US < -0.1 || US > 0.01;
  if (!druck && !schub) return;
  std::string text;
  bool druck_geschrieben = false;
  if (druck) {
    const char* titel = nullptr;
    bool ohne_titel = false;
    if (j == 0) {
      if (bits & kBit_Druck) titel = "  Drucknachweis am Wandkopf: ";
    } else if (j == 1) {
      if (bits & kBit_Kombiniert) titel = "  Druck/Knicken in Wandmitte:";
      else if (bits & kBit_Knicken) titel = "  Knicknachweis in Wandmitte:";
      else if (bits & kBit_Druck) titel = "  Drucknachweis in Wandmitte:";
      else ohne_titel = true;  // mid-height without a bit: the values without a heading
    } else if (bits & kBit_Druck) {
      titel = "  Drucknachweis am Wandfuß:  ";
    }
    if (titel != nullptr || ohne_titel) {
      druck_geschrieben = true;
      const std::size_t beginn = text.size();
      const bool mit_moment = titel == nullptr || std::string(titel) != "  Knicknachweis in Wandmitte:";
      if (titel != nullptr) text += titel;
      if (UD >= -0.1) {
        text += Format_String("  U╬\\D╬r = %3.0lf%%  aus  N = %.1lf kN", UD, r.N_D[j]);
      } else {
        text += "  Fehler *** nicht ermittelbar ";
        if (bits & kBit_Phi_null) text += "*** Ausmitte zu groß, Beiwert Ñ ¾ 0 ";
        text += Format_String("!\n%32s    aus  N = %.1lf kN", "", r.N_D[j]);
      }
      if (mit_moment) text += Format_String("  M = %.1lf kNm", r.M_D[j]);
      text += "\n" + Kraefte_Zeile(29, r.qa_D[j], r.qe_D[j], r.H_D[j]);
      Gruppe_oeffnen(text, beginn);
    }
  }
  bool schub_geschrieben = false;
  if (schub) {
    static const char* const kTitel[3] = {"  Schubnachweis am Wandkopf: ", "  Schubnachweis in Wandmitte:",
                                          "  Schubnachweis am Wandfuß:  "};
    schub_geschrieben = true;
    const std::size_t beginn = text.size();
    text += kTitel[j];
    if (US >= -0.1) {
      text += Format_String("  U╬\\S╬r = %3.0lf%%  aus  N = %.1lf kN  M = %.1lf kNm  V = %.1lf kN\n", US, r.N_S[j],
                      r.M_S[j], r.V_S[j]);
    } else {
      text += "  Fehler *** nicht ermittelbar ";
      if (bits & kBit_lc_null) text += "*** Ausmitte zu groß, Schubwandlänge l╬\\c╬r ¾ 0 ";
      text += Format_String("!\n%31s    aus  N = %.1lf kN  M = %.1lf kNm  V = %.1lf kN \n", "", r.N_S[j], r.M_S[j],
                      r.V_S[j]);
    }
    text += Kraefte_Zeile(29, r.qa_S[j], r.qe_S[j], r.H_S[j]);
    Gruppe_oeffnen(text, beginn);
  }
  if (druck_geschrieben && schub_geschrieben && r.U_Achse[j] * 100.0 > 0.01) {
    static const char* const kTitel[3] = {"  Ausnutzung    am Wandkopf: ", "  Ausnutzung    in Wandmitte:",
                                          "  Ausnutzung    am Wandfuß:  "};
    const std::size_t beginn = text.size();
    text += kTitel[j] + Format_String("  U  = %3.0lf%%\n", r.U_Achse[j] * 100.0);
    Gruppe_oeffnen(text, beginn);
  }
  Textblock(f, text, false);
}

// ohne_e: the check was not made (Mauerwerk_nur_NA_DE_entfaellt).
void Exzentrizitaet_Block(FILE* f, const Mauerwerkswand_Result& r, bool ohne_e) {
  std::string text = "  planmäßige Exzentrizität am Wandfuß:";
  if (ohne_e) {
    // Not made: no values, no forces.
    Textblock(f, text + "  " + kMauerwerk_kein_Nachweis_EC6 + "\n", false);
    return;
  }
  if (r.U_E >= -0.1)
    text += Format_String("  e = %.1lf cm (U = %.0lf%%)  aus  N = %.1lf kN  M = %.1lf kNm\n", r.e_E * 100.0,
                          r.U_E * 100.0, r.N_E, r.M_Exz);
  else
    text += "  Fehler *** nicht ermittelbar !\n";
  Textblock(f, text + Kraefte_Zeile(38, r.qa_E, r.qe_E, r.H_E), false);
}

// x (m) along the wall and z (m) down from the head of point (i, j).
double Punkt_x(int i, double length) { return i / 4.0 * length; }
double Punkt_z(int j, double height) { return j / 2.0 * height; }

std::string Koordinaten(int i, int j, double length, double height) {
  if (!Stelle(i, j)) return "   ---   ---";
  char buf[32];
  Format_Text(buf, sizeof buf, "%6.2f%6.2f", Punkt_x(i, length), Punkt_z(j, height));
  return buf;
}

bool Schub_gezeigt(int bits) { return (bits & kBit_Schub) != 0; }

// The percent and number cells (Mwk_Prozent_Zelle, Mwk_Zahl_Zelle) carry
// their own width; their columns take them as they are.
constexpr doc::Column kNr = {6, doc::Align::Right, "%d  "};
constexpr doc::Column kZelle = {0, doc::Align::Left, "%s"};

// The rule under the two rows of a wall in elastic mode (option 2).
constexpr const char* kZeilen_Linie = "╬{╬L 0 -1 -1 1 1}";
// The first row of a wall there: the rule at its top opens the group of the
// wall's rows, which the print keeps on one page (a page never ends between
// them, and the rows that go on on the next page start with the number); a
// rule across a row, as the one under the wall, opens none. A wall not
// proved has one row, with both rules.
constexpr const char* kZeilen_Gruppe = "╬{╬L}";
constexpr const char* kZeilen_Gruppe_Linie = "╬{╬L}╬{╬L 0 -1 -1 1 1}";

void Wand_Option1(FILE* f, int phase, int number, const Mauerwerkswand_Result* r) {
  // Number and the extreme utilisation U.
  doc::Table t(f, {kNr, kZelle});
  t.Text_Rows();
  if (phase == 0) {
    t.Write_Head({"Mauerwerkswandergebnisse",
                  {"Erläuterungen:  U: extremale Querschnittsausnutzung aus Druck-/Knick-/Schubnachweis und "
                   "ggf. aus planmäßiger Exzentrizität"},
                  "5.5 18.5",
                  {"  Nr.    U  ", "   -     %  "}});
  } else if (phase == 1 && !Zeile_nicht_nachgewiesen(f, 0, number, r)) {
    t.Row({number, Mwk_Prozent_Zelle(Zeilen_U(0, r), false)});
  }
}

void Wand_Option2(FILE* f, int phase, int number, double length, double height, const Mauerwerk_Daten* rec,
                  const Mauerwerkswand_Result* r, const Nachweis_Kontext& k) {
  const bool achse = k.Mauerwerk_Wandmittelachse == 1;
  const bool ohne_e = Mauerwerk_nur_NA_DE_entfaellt(k);
  // A wall whose eccentricity check is switched off has no e and no U_E:
  // its cells get the dash, not the zeros of a result never computed.
  const bool e_fehlt = ohne_e || (rec != nullptr && Get_Mauerwerk_Optionen(*rec).Nw_Exzentrizitaet == 0);
  const std::string e_zeile =
      std::string("e: planmäßige Exzentrizität am Wandfuß,  U╬\\E╬r: Querschnittsausnutzung aus planmäßiger "
                  "Exzentrizität") +
      (ohne_e ? std::string(" (") + kMauerwerk_kein_Nachweis_EC6 + ")" : std::string());
  if (phase == 0) {
    doc::Table t(f, {});
    if (achse) {
      t.Write_Head({"Mauerwerkswandergebnisse",
                    {"Erläuterungen:  U╬\\D╬r: Querschnittsausnutzung aus Druck- bzw. Knicknachweis,  U╬\\S╬r: "
                     "Querschnittsausnutzung aus Schubnachweis",
                     e_zeile},
                    "5.5 18.4 18.6",
                    {"  Nr.    U╬\\D╬r    U╬\\S╬r    e     U╬\\E╬r  ", "   -     %     %     cm    %   "}});
    } else {
      t.Write_Head({"Mauerwerkswandergebnisse",
                    {"Erläuterungen:  Ð,┴: Koordinaten des Bemessungspunktes auf der Wandscheibe (Ð=0,┴=0: oben links)",
                     "n╬\\┴┴╬r,n╬\\Ð┴╬r: Bemessungsnormalkräfte (n╬\\ÐÐ╬r = 0),  U╬\\D╬r: Querschnittsausnutzung "
                     "aus Druck- bzw. Knicknachweis",
                     "U╬\\S╬r: Querschnittsausnutzung aus Schubnachweis,  U: extremale Querschnittsausnutzung aus "
                     "Druck-/Knick- und ggf. Schubnachweis",
                     e_zeile},
                    "5.5 18.4 18.6 46.5 52.5 60.4 60.6",
                    {"  Nr.    Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r    U╬\\D╬r    U╬\\S╬r    U              e     "
                     "U╬\\E╬r  ",
                     "   -     m     m      kN/m    kN/m   %     %     %              cm    %   "}});
    }
    return;
  }
  if (phase != 1) return;
  // A wall not proved: one row of its number and the reason, in elastic
  // mode with the rule under it that closes every wall's rows.
  if (Zeile_nicht_nachgewiesen(f, 0, number, r, achse ? "" : kZeilen_Gruppe_Linie)) return;
  static const Mauerwerkswand_Result kOhne{};
  const Mauerwerkswand_Result& w = r != nullptr ? *r : kOhne;
  if (achse) {
    // Number, U_D, U_S, eccentricity e (cm) and its utilisation U_E.
    const bool d = w.UD_j >= 0 && w.UD_j < 3, s = w.US_j >= 0 && w.US_j < 3;
    const std::string UD = Mwk_Prozent_Zelle(d ? w.U_D_Achse[w.UD_j] : kKein_Wert, false);
    const std::string US =
        Mwk_Prozent_Zelle(s ? w.U_S_Achse[w.US_j] : kKein_Wert, s && !Schub_gezeigt(w.Flags_Achse[w.US_j]));
    if (e_fehlt) {
      doc::Table t(f, {kNr, kZelle, kZelle, kZelle, kZelle});
      t.Text_Rows();
      t.Row({number, UD, US, kStrich_e, kStrich_Prozent});
    } else {
      doc::Table t(f, {kNr, kZelle, kZelle, {6, doc::Align::Right, "%.1f"}, kZelle});
      t.Text_Rows();
      t.Row({number, UD, US, w.e_E * 100.0, Mwk_Prozent_Zelle(w.U_E, false)});
    }
  } else {
    const auto zellen = [&](int i, int j, bool D) {
      if (!Stelle(i, j))
        return Mwk_Zahl_Zelle(kKein_Wert, false) + Mwk_Zahl_Zelle(kKein_Wert, false) +
               Mwk_Prozent_Zelle(kKein_Wert, false) + Mwk_Prozent_Zelle(kKein_Wert, false) +
               Mwk_Prozent_Zelle(kKein_Wert, false);
      return Mwk_Zahl_Zelle(D ? w.ny_D[i][j] : w.ny_S[i][j], false) +
             Mwk_Zahl_Zelle(D ? w.nxy_D[i][j] : w.nxy_S[i][j], false) + Mwk_Prozent_Zelle(w.U_D[i][j], false) +
             Mwk_Prozent_Zelle(w.U_S[i][j], !Schub_gezeigt(w.Flags[i][j])) + Mwk_Prozent_Zelle(w.U[i][j], false);
    };
    doc::Table t(f, {});
    t.Row_Line(Format_String(" %s%4d  ", kZeilen_Gruppe, number) + Koordinaten(w.UD_i, w.UD_j, length, height) +
               zellen(w.UD_i, w.UD_j, true) + "  max U╬\\D╬r " +
               (e_fehlt ? std::string(kStrich_e) + kStrich_Prozent
                       : Format_String("%6.1f", w.e_E * 100.0) + Mwk_Prozent_Zelle(w.U_E, false)));
    t.Row_Line(std::string(" ") + kZeilen_Linie + "      " + Koordinaten(w.US_i, w.US_j, length, height) + zellen(w.US_i, w.US_j, false) +
               "  max U╬\\S╬r");
  }
}

void Wand_Option3(FILE* f, int phase, int number, double length, double height, const Mauerwerk_Daten* rec,
                  const Mauerwerkswand_Result* r, const Nachweis_Kontext& k) {
  if (phase != 1) return;
  static const Mauerwerkswand_Result kOhne = [] {
    Mauerwerkswand_Result o;
    o.Zustand = 1;
    o.Umax = -1.0;
    return o;
  }();
  const Mauerwerkswand_Result& w = r != nullptr ? *r : kOhne;
  const bool exz = rec != nullptr && Get_Mauerwerk_Optionen(*rec).Nw_Exzentrizitaet != 0;
  const double U = w.Zustand == 0 ? w.Umax : -1.0;
  const std::string titel = Format_String("Mauerwerkswandergebnisse (Wand %d)", number);
  doc::Table t(f, {});
  if (k.Mauerwerk_Wandmittelachse == 1) {
    // A title of its own, the detail blocks of the three heights below it.
    t.Begin({1, 0, 0}, {titel}, false);
    t.Text_Layout(false);
    t.End();
    for (int j = 0; j < 3; ++j) Detail_Hoehe(f, w, j);
  } else {
    t.Write_Head({titel,
                  {"Ð,┴: Koordinaten des Bemessungspunktes auf der Wandscheibe (Ð=0,┴=0: oben links)",
                   "n╬\\┴┴╬r,n╬\\Ð┴╬r: Bemessungsnormalkräfte (n╬\\ÐÐ╬r = 0),  n╬\\d╬r,n╬\\s╬r,v╬\\s╬r: "
                   "Nachweisgrößen (Normalkraft,Querkraft),  U: Querschnittsausnutzung"},
                  "12.4 12.6 42.5 49.4 49.6 87.4 87.6 93.5",
                  {"                 Druck-/Knicknachweis                            Schubnachweis           End.",
                   "   Ð     ┴      n╬\\┴┴╬r     n╬\\Ð┴╬r      n╬\\d╬r    U             n╬\\┴┴╬r     n╬\\Ð┴╬r      "
                   "n╬\\s╬r      v╬\\s╬r    U     U  ",
                   "   m     m      kN/m    kN/m    kN/m   %             kN/m    kN/m    kN/m     %     %  "},
                  false});
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 3; ++j) {
        const int bits = w.Flags[i][j];
        const bool ohne_schub = !Schub_gezeigt(bits);
        std::string zeile = Format_String(" %6.2f%6.2lf", Punkt_x(i, length), Punkt_z(j, height)) +
                            Mwk_Zahl_Zelle(w.ny_D[i][j], false) + Mwk_Zahl_Zelle(w.nxy_D[i][j], false) +
                            Mwk_Zahl_Zelle(w.nd_D[i][j], false) + Mwk_Prozent_Zelle(w.U_D[i][j], false);
        zeile += bits & kBit_Druck ? "  Druck" : bits & kBit_Knicken ? "  Knick" : "       ";
        zeile += Mwk_Zahl_Zelle(w.ny_S[i][j], ohne_schub) + Mwk_Zahl_Zelle(w.nxy_S[i][j], ohne_schub) +
                 Mwk_Zahl_Zelle(w.nd_S[i][j], ohne_schub) + Mwk_Zahl_Zelle(w.vs_S[i][j], ohne_schub) +
                 Mwk_Prozent_Zelle(w.U_S[i][j], ohne_schub) + Mwk_Prozent_Zelle(w.U[i][j], false);
        if (w.U[i][j] > 0.01) {
          const bool umax = i == w.Umax_i && j == w.Umax_j;
          if (i == w.UD_i && j == w.UD_j) zeile += umax ? "╬H max U╬\\D╬r" : " max U╬\\D╬r";
          if (i == w.US_i && j == w.US_j) zeile += umax ? "╬H max U╬\\S╬r" : " max U╬\\S╬r";
        }
        t.Row_Line(zeile);
      }
    }
    t.End();
  }
  if (exz) Exzentrizitaet_Block(f, w, Mauerwerk_nur_NA_DE_entfaellt(k));
  // A wall not proved names why in place of the maximum.
  if (const std::string grund = Grund_Text(0, r); !grund.empty()) Textblock(f, "  " + grund + "\n", true);
  Maximum_Block(f, U);
}

void Ergebnisse_Pfeiler(FILE* f, int phase, int number, int option, const Mauerwerkspfeiler_Result* r) {
  // Number, design axial force N_d, utilisation U and (option 3) the check
  // that governs.
  doc::Table t(f, {kNr, kZelle, kZelle, kZelle});
  t.Text_Rows();
  if (phase == 0) {
    t.Begin({1, 1, 1}, {"Mauerwerkspfeilerergebnisse"});
    t.Empty_Line();
    t.Text("Erläuterungen:  N╬\\d╬r: Bemessungsnormalkraft,  U: Querschnittsausnutzung aus Druck- bzw. "
           "Knicknachweis");
    t.Head(3, "5.5 14.5 20.5", "  Nr.      N╬\\d╬r    U   ", "   -       kN    %   ");
  } else if (phase == 1 && !Zeile_nicht_nachgewiesen(f, 1, number, r)) {
    const double U = Zeilen_U(1, r);
    std::string nachweis;
    if (option == 3 && r != nullptr) {
      if (r->Flags & kBit_Druck) nachweis = " Drucknw.";
      else if (r->Flags & kBit_Knicken) nachweis = " Knicknw.";
      else nachweis = "         ";
    }
    t.Row({number, Mwk_Zahl_Zelle(r != nullptr ? r->N : kKein_Wert, false), Mwk_Prozent_Zelle(U, false), nachweis});
  }
}

}  // namespace

std::string Mwk_Prozent_Zelle(double value, bool hidden) {
  if (hidden) return "      ";
  if (value < -0.001) return "  *** ";
  if (std::fabs(value) < 0.001) return "  --- ";
  if (value > 9.999) return " ‗1000";
  char buf[16];
  std::snprintf(buf, sizeof buf, "  %3d ", Prozent(value));
  return buf;
}

std::string Mwk_Zahl_Zelle(double value, bool hidden) {
  if (hidden) return "        ";
  if (std::fabs(value) < 0.001) return "    --- ";
  return formatNumber_(value, 0, 8, 0, 1);
}

void Print_Mauerwerk_Sicherheitsbeiwerte(FILE* f, const double gamma_M[3]) {
  if (f == nullptr || gamma_M == nullptr) return;
  // One row of the three values; the blanks before each stand in its format,
  // so that a value of any width keeps them.
  doc::Table t(f, {{0, doc::Align::Right, "        %5.2f"},
                   {0, doc::Align::Right, "            %5.2f"},
                   {0, doc::Align::Right, "            %5.2f"},
                   {0, doc::Align::Left, "     %s"}});
  t.Begin({1, 0, 2}, {"Materialsicherheitsbeiwerte für Mauerwerk"});
  t.Text("");
  t.Text("╬HErläuterungen╬r: └╬\\M╬r: Sicherheitsbeiwert für Mauerwerk");
  // The material tables follow the five numbers of the layout line (two
  // heading lines, no unit line, two rules) with eight more, which the
  // viewer passes over; the writer's layout line has the five only.
  t.Layout(2, 0, 2, true, " 0 0 0 0 0 0 0 1");
  t.Rules("20.5 36.5");
  t.Heading_Line("ständig+veränderlich außergewöhnlich    Erdbeben   ");
  t.Heading_Line("         └╬\\M╬r               └╬\\M╬r               └╬\\M╬r      ");
  t.Row({gamma_M[0], gamma_M[1], gamma_M[2], ""});
  t.End();
}

void Get_Mauerwerk_Protocol_TableCounts(int* walls, int* piers) {
  if (walls != nullptr) *walls = 2;
  if (piers != nullptr) *piers = 2;
}

void Get_Mauerwerk_Result_TableCounts(int* walls, int* piers, int option) {
  (void)option;
  if (walls != nullptr) *walls = 1;
  if (piers != nullptr) *piers = 1;
}

void Print_Mauerwerk_Beschreibung(FILE* f, int kind, int table, int phase, int number, double length,
                                  double height, const Mauerwerk_Daten* rec, const Nachweis_Kontext& k) {
  if (f == nullptr) return;
  if (kind == 0) {
    Beschreibung_Wand(f, table, phase, number, length, height, rec, k);
  } else if (kind == 1) {
    Beschreibung_Pfeiler(f, table, phase, number, height, rec);
  } else if (kind == -1) {
    if (table == 6 && phase == 0) Sicherheitsbeiwerte(f, k);
    if (table == 7 && phase != 2) Materialparameter(f, phase, number, rec, k);
  }
}

void Print_Mauerwerk_Materialtafel_Ende(FILE* f, const std::vector<const Mauerwerk_Daten*>& rows,
                                        const Nachweis_Kontext& k) {
  if (f == nullptr) return;
  Material_Tabelle(f).End();
  if (std::none_of(rows.begin(), rows.end(),
                   [&](const Mauerwerk_Daten* r) { return r != nullptr && Ersatz_markiert(*r, k); }))
    return;
  doc::Table note(f, {});
  note.Begin({0, 0, 0}, {});
  note.Text_Layout(false);
  note.Text("*)  Die Druckfestigkeit von Mauerwerk mit Mörtel kann nach EC 6 nicht bestimmt werden.");
  note.Text("    Sie wird daher ╬uDIN 1053-100, Tab. 4 und 5╬r entnommen.");
  note.End();
}

void Print_Mauerwerk_Ergebnisse(FILE* f, int kind, int table, int phase, int number, double length,
                                double height, const Mauerwerk_Daten* rec, int option,
                                const Objekt_Result* result, const Nachweis_Kontext& k) {
  if (f == nullptr || table != 1 || option < 1 || option > 3) return;
  if (kind == 1) {
    Ergebnisse_Pfeiler(f, phase, number, option, dynamic_cast<const Mauerwerkspfeiler_Result*>(result));
    return;
  }
  if (kind != 0) return;
  const auto* r = dynamic_cast<const Mauerwerkswand_Result*>(result);
  if (option == 3) {
    Wand_Option3(f, phase, number, length, height, rec, r, k);
    return;
  }
  if (option == 1) Wand_Option1(f, phase, number, r);
  else Wand_Option2(f, phase, number, length, height, rec, r, k);
}

void Print_Mauerwerk_Ergebnisse_Ende(FILE* f, int kind, int table, int option,
                                     const std::vector<const Objekt_Result*>& rows) {
  if (f == nullptr || table != 1 || option < 1 || option > 3) return;
  // Option 3 of walls closes every wall's own block; there is no table end.
  if (kind != 1 && (kind != 0 || option == 3)) return;
  doc::Table(f, {}).End();
  Maximum_Block(f, Tabellen_Maximum(kind, rows));
}

}  // namespace kuvo
