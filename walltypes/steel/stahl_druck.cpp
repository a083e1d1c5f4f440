// Document output of the steel bracings and steel columns: the description
// tables in the chapter of the walls and columns and the result tables in
// the chapter of the design checks.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "model/project_settings.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using doc::Align;

// The text right-aligned in a field of `width` characters: the document is
// written in code page 850, one byte per character, so the blanks are
// counted by characters, not by the UTF-8 bytes in memory.
std::string Rechts(const char* text, int width) { return doc::Pad(text, width, Align::Right, false); }

// The head of a table: title and note lines, the layout (heading lines, a
// unit line; the rules are counted from their positions), the rule
// positions as the line stands and the heading lines.
struct Stahl_Kopf {
  std::array<int, 3> counts;
  std::vector<std::string> titles;
  std::array<int, 2> layout;
  const char* positions;
  std::vector<std::string> heads;
};

// A table's head with a title: the notes below an empty line (none: no
// empty line either), the rules, and the heading lines, the last of them the
// unit line unless `units` is false.
Stahl_Kopf Titel_Kopf(const char* title, std::vector<std::string> notes, const char* positions,
                      std::vector<std::string> heads, bool units = true) {
  const int n = static_cast<int>(notes.size()), h = static_cast<int>(heads.size());
  Stahl_Kopf k{{1, 0, n > 0 ? n + 1 : 0}, {title}, {units ? h - 1 : h, units ? 1 : 0}, positions, std::move(heads)};
  if (n > 0) k.titles.emplace_back("");
  k.titles.insert(k.titles.end(), notes.begin(), notes.end());
  return k;
}

// The note below the Eurocode option tables of a project that forms the
// earthquake design situation: the checks take the persistent partial
// factors there (EN 1998-1 5.2.4 (2), 6.1.3 (1)), which the columns (suv)
// show.
constexpr const char* kErdbeben_Hinweis =
    "In der Erdbeben-Bemessungssituation gelten nach EN 1998-1, 5.2.4(2) und 6.1.3(1) die Werte (suv).";

Stahl_Kopf Mit_Erdbeben_Hinweis(Stahl_Kopf k) {
  k.titles.emplace_back(kErdbeben_Hinweis);
  ++k.counts[2];
  return k;
}

void Kopf_Schreiben(FILE* doc, const Stahl_Kopf& k) {
  int rules = 0;
  for (const char* p = k.positions; *p != '\0'; ++p) rules += *p != ' ' && (p == k.positions || p[-1] == ' ');
  doc::Table(doc, {}).Begin_With_Heading_Lines(k.counts, k.titles, {k.layout[0], k.layout[1], rules}, k.positions,
                                               false, k.heads);
}

const char* Ja_Nein(int on, const char* ja, const char* nein) { return on != 0 ? ja : nein; }

const char* QList_Name_oder_Leer(int index) {
  const char* name = Get_QList_Name(index);
  return name != nullptr ? name : "???";
}

// The partial factors of the option rows with the Eurocodes: γM0 (suv),
// the posts' γ (suv), γM0 (ag), the posts' γ (ag); 0 without EC3 block.
struct Gamma_Zeile {
  double g0_suv = 0, stiel_suv = 0, g0_ag = 0, stiel_ag = 0;
};
Gamma_Zeile Get_Gamma_Zeile(double chi) {
  Gamma_Zeile z;
  double g1_suv = 0, g1_ag = 0;
  if (Get_Stahl_GammaM(&z.g0_suv, &z.g0_ag, &g1_suv, &g1_ag) == 0) return z;
  z.stiel_suv = chi < 1.0 ? g1_suv : z.g0_suv;
  z.stiel_ag = chi < 1.0 ? g1_ag : z.g0_ag;
  return z;
}

std::string Gamma_EC(double chi) {
  const Gamma_Zeile z = Get_Gamma_Zeile(chi);
  return Format_String("  %4.2f(%4.2f)  %4.2f(%4.2f)", z.g0_suv, z.stiel_suv, z.g0_ag, z.stiel_ag);
}

std::string Diagonale(const Stahl_Daten& r) {
  char text[64];
  switch (r.Diagonale_Art) {
    case 0: Format_Text(text, sizeof text, "Rundstahl î %.1f mm", r.Rundstahl_d); break;
    case 1: Format_Text(text, sizeof text, "Flachstahl h/b = %.1f/%.1f mm", r.Flachstahl_h, r.Flachstahl_b); break;
    case 2: std::snprintf(text, sizeof text, "%s", QList_Name_oder_Leer(r.Diagonale_Profil)); break;
    default: Format_Text(text, sizeof text, "beliebig: A=%.2f cm²", r.Diagonale_A); break;
  }
  return Rechts(text, 30) + Rechts(Get_Stahl_Guete_Name(r.Diagonale_Guete), 12);
}

// ---- Description of the bracings ----------------------------------------

const Stahl_Kopf kKopf_Profile = {
    {0, 0, 0},
    {},
    {2, 1},
    "5.5 44.5 83.5",
    // As printed (the reader drops the first blank of a row and of a head
    // line): the number ends at place 3, then per group the profile ends at
    // place 30 / 69 / 111 and the material at 42 / 81 / 123; the rules stand
    // at 5.5, 44.5 and 83.5. Each group head stands in the middle between
    // its rules, "Profil" and "Material" end where their values end, and
    // each "-" stands under the middle of its head.
    {"                      Riegel                                 Stiele                       "
     "         Diagonale",
     "  Nr.                    Profil    Material                     Profil    Material        "
     "                Profil    Material",
     "   -                        -          -                           -          -           "
     "                   -          -"}};

const Stahl_Kopf kKopf_Geometrie = {{0, 1, 0}, {"Geometrie"}, {1, 1}, "5.5", {"  Nr.     l       h", "   -      m       m"}};

const Stahl_Kopf kKopf_Optionen_EC = Titel_Kopf(
    "Nachweisoptionen der Stahlverbände (EC3)",
    {"Der Nachweistyp (Spalte 2) steuert, ob die Querschnittsausnutzung über die "
     "Schnittgrößen-Interaktion (plastisch, 6.2.1(6)) oder über die Grenzspannungen",
     "(elastisch, 6.2.1(5)) ermittelt wird. Spalte 3 legt fest, ob der grenz (c/t) - Nachweis nach "
     "Tab.5.2 geführt werden soll. └╬\\M╬r ist der Materialsicherheitsbeiwert",
     "für die ständige und vorübergehende Bemessungssituation (suv) und die außergewöhnliche "
     "Bemessungssituation (ag). Die in Klammern gesetzten Werte",
     "gelten speziell für die Stiele. Der Abminderungsfaktor ╝ nach Abs. 6.3.1.2 wird nur bei den "
     "Stielen im Falle einer Druckspannung angesetzt."},
    " 6.0 19.5",
    {"Stab   Nachweistyp    c/t    └╬\\M╬r(suv)     └╬\\M╬r(ag)      ╝",
     " (1)       (2)        (3)     (4)         (5)       (6)"});

const Stahl_Kopf kKopf_Optionen_DIN = Titel_Kopf(
    "Nachweisoptionen der Stahlverbände (DIN 18800)",
    {"Der Nachweistyp (Spalte 2) steuert, ob die Querschnittsausnutzung über die "
     "Schnittgrößen-Interaktion (plastisch, El.757) oder über die Grenzspannungen",
     "(elastisch, El.747) ermittelt wird. Beim plastischen Nachweis sind die Einträge der Spalten 3 "
     "bis 8 ohne Bedeutung. Beim elastischen Nachweis legen sie",
     "im einzelnen fest: (3) Normalspannungsnachweis nach Gl.33, (4) Schubspannungsnachweis Gl.34, "
     "(5) Vergleichsspannungsnachweis Gl.35. Die Spalten 6 ",
     "bis 8 legen fest, in welcher Form örtlich begrenztes Plastizieren erlaubt ist. Im Einzelnen: "
     "(6) ╠/╠╬\\R,d╬r < 0,5 oder Í/Í╬\\R,d╬r < 0,5 nach El.747, (7) allgemein nach",
     "El.749, (8) für Stäbe mit ¿-Querschnitt nach El.750. Spalte 9 gibt speziell für den plastischen "
     "Nachweis an, ob die Grenzbiegemomente nach El. 755",
     "begrenzt werden sollen. Spalte 10 legt fest, ob der grenz (b/t) - Nachweis nach "
     "Tab.12-14,15,18 geführt werden soll. └╬\\M╬r = Materialsicherheitsbeiwert.",
     "Der Abminderungsfaktor ı nach Abs. 3.2.1, Gl.3 wird nur bei den Stielen im Falle einer "
     "Druckspannung angesetzt."},
    " 6.0 19.5 38.0 57.6 64.6 72 78 78.05",
    {"Stab   Nachweistyp    ╠╬\\l╬r    Í╬\\n╬r    ╠╬\\v╬r   begrenzte Plastiz.  M╬\\max╬r   b/t     "
     "└╬\\M╬r      ı",
     " (1)       (2)       (3)   (4)   (5)    (6)   (7)   (8)    (9)    (10)   (11)    (12)"});

// The option cells of a bracing's row (after the number).
std::string Optionen_Verband(const Stahl_Daten& r, bool ec) {
  if (r.Nachweise == 0) return " - kein -";
  const double chi = Get_Stahl_Chi(r, ec ? 1 : 0);
  std::string z;
  if (ec)
    return std::string(r.Nachweistyp == 1 ? "plastisch  " : "elastisch   ") + Ja_Nein(r.Grenz_ct, "   ja  ", "  nein ") +
           Gamma_EC(chi) + Format_String("  %.4f", chi);
  if (r.Nachweistyp == 1) {
    z = std::string("plastisch     --    --    --     --    --    --  ") + Ja_Nein(r.Begrenzung_Mpl, "   ja  ", "  nein ");
  } else {
    z = std::string("elastisch   ") + Ja_Nein(r.Normalspannungen, "  ja  ", " nein ") +
        Ja_Nein(r.Schubspannungen, "  ja  ", " nein ") + Ja_Nein(r.Vergleichsspannungen, "  ja   ", " nein  ");
    if (r.Plastizierung != 0 && r.Normalspannungen != 0 && r.Schubspannungen != 0 && r.Vergleichsspannungen != 0)
      z += std::string(Ja_Nein(r.Plastizierung_El747, "  ja  ", " nein ")) +
           Ja_Nein(r.Plastizierung_El749, "  ja  ", " nein ") + Ja_Nein(r.Plastizierung_El750, "  ja  ", " nein ");
    else
      z += " nein  nein  nein ";
    z += "   --  ";
  }
  return z + Ja_Nein(r.Grenz_ct, "   ja  ", "  nein ") + Format_String("  %4.1f   %.4f", r.Gamma_M, chi);
}

void Beschreibung_Verband(FILE* doc, int table, int phase, int number, double L, const Stahl_Daten* rec,
                          const Nachweis_Kontext& k) {
  const bool ec = Get_Design_Code() != 0;
  doc::Table t(doc, {{5, Align::Right, "%d"}, {9, Align::Right, " %.2f"}, {8, Align::Right, "%.2f"}});
  if (phase == 0) {
    switch (table) {
      case 1: {
        // The sketch of a bracing above the table of its profiles.
        const int counts[3] = {1, 0, 0};
        qdl::Begin_Grafic_Block(doc, counts, {"Beschreibung der Stahlverbände"}, nullptr, {}, -2, "0 1099 391 0");
        qdl::Grafic_Picture(doc, 0.0, 0.0, "%FONT%\\Stahlverband.ocm");
        qdl::End_Grafic_Block(doc);
        qdl::Write_Keyword(doc, "#SETLAYOUT");
        qdl::Write_Int_Line(doc, 2);
        Kopf_Schreiben(doc, kKopf_Profile);
        return;
      }
      case 2: Kopf_Schreiben(doc, kKopf_Geometrie); return;
      case 3:
        if (!ec)
          Kopf_Schreiben(doc, kKopf_Optionen_DIN);
        else
          Kopf_Schreiben(doc, k.Erdbeben != 0 ? Mit_Erdbeben_Hinweis(kKopf_Optionen_EC) : kKopf_Optionen_EC);
        return;
      default: return;
    }
  }
  if (phase == 2) {
    t.End();
    if (table == 1) {
      qdl::Write_Keyword(doc, "#SETLAYOUT");
      qdl::Write_Int_Line(doc, 1);
    }
    return;
  }
  if (rec == nullptr) return;
  const Stahl_Daten& r = *rec;
  switch (table) {
    case 1:
      t.Row_Line(Format_String("%5d ", number) + Rechts(QList_Name_oder_Leer(r.Riegel_Profil), 26) +
                 Rechts(Get_Stahl_Guete_Name(r.Riegel_Guete), 12) + " " +
                 Rechts(QList_Name_oder_Leer(r.Stiel_Profil), 26) + Rechts(Get_Stahl_Guete_Name(r.Stiel_Guete), 12) +
                 Diagonale(r));
      return;
    case 2: t.Row({number, L, r.Hoehe}); return;
    case 3: t.Row_Line(Format_String("%5d    ", number) + Optionen_Verband(r, ec)); return;
    default: return;
  }
}

// ---- Description of the columns -----------------------------------------

const Stahl_Kopf kKopf_Stuetzen_EC = Titel_Kopf(
    "Beschreibung der Stahlstützen, Nachweisoptionen",
    {"In Spalte ╠╬\\l╬r wird festgelegt, ob der Normalspannungsnachweis nach EC3 geführt werden soll. In "
     "Spalte c/t wird festgelegt, ob der ",
     "grenz (c/t) - Nachweis nach Tab.5.2 geführt werden soll.   └╬\\M╬r ist der "
     "Materialsicherheitsbeiwert für die ständige und vorübergehende",
     "Bemessungssituation (suv) und die außergewöhnliche Bemessungssituation (ag). Die in Klammern "
     "gesetzten Werte gelten speziell für die Stiele.",
     "Der Abminderungsfaktor ╝ nach Abs. 6.3.1.2 wird nur im Falle einer Druckspannung angesetzt."},
    "5.5 44.2 44.27 57.5",
    {"  Nr.               Profil         Material    ╠╬\\l╬r   c/t      └╬\\M╬r(suv)     └╬\\M╬r(ag)   "
     "    ╝"}, false);

const Stahl_Kopf kKopf_Stuetzen_DIN = Titel_Kopf(
    "Beschreibung der Stahlstützen, Nachweisoptionen",
    {"In Spalte ╠╬\\l╬r wird festgelegt, ob der Normalspannungsnachweis nach DIN 18800 Gl.33 geführt "
     "werden soll. In Spalte b/t wird festgelegt, ob der ",
     "grenz (b/t) - Nachweis nach Tab.12-14,15,18 geführt werden soll.   └╬\\M╬r = "
     "Materialsicherheitsbeiwert. Der Abminderungsfaktor ı nach Abs. 3.2.1, ",
     "Gl.3 wird im Falle einer Druckspannung angesetzt."},
    "5.5 44.2 44.27 57.5",
    {"  Nr.               Profil         Material    ╠╬\\l╬r   b/t     └╬\\M╬r      ı"}, false);

void Beschreibung_Stuetze(FILE* doc, int table, int phase, int number, const Stahl_Daten* rec,
                          const Nachweis_Kontext& k) {
  if (table != 1) return;
  const bool ec = Get_Design_Code() != 0;
  doc::Table t(doc, {});
  if (phase == 0) {
    if (!ec)
      Kopf_Schreiben(doc, kKopf_Stuetzen_DIN);
    else
      Kopf_Schreiben(doc, k.Erdbeben != 0 ? Mit_Erdbeben_Hinweis(kKopf_Stuetzen_EC) : kKopf_Stuetzen_EC);
    return;
  }
  if (phase == 2) {
    t.End();
    return;
  }
  if (rec == nullptr) return;
  const Stahl_Daten& r = *rec;
  const double chi = Get_Stahl_Chi(r, ec ? 1 : 0);
  t.Row_Line(Format_String("%5d ", number) + Rechts(QList_Name_oder_Leer(r.Stiel_Profil), 26) +
             Rechts(Get_Stahl_Guete_Name(r.Stiel_Guete), 12) + "  " + Ja_Nein(r.Normalspannungen, "  ja  ", " nein ") +
             Ja_Nein(r.Grenz_ct, "  ja  ", " nein ") + (ec ? Gamma_EC(chi) : Format_String("  %4.2f", r.Gamma_M)) +
             Format_String("   %.4f", chi));
}

// ---- Result tables -------------------------------------------------------

// Which result table of a bracing a table number stands for at a level.
enum class Verband_Tabelle { Keine, Zusammenfassung, Lager, Riegel, Stiele, Zeichnung };

Verband_Tabelle Get_Verband_Tabelle(int level, int table) {
  switch (level) {
    case 1: return table == 1 ? Verband_Tabelle::Zusammenfassung : table == 2 ? Verband_Tabelle::Lager
                                                                              : Verband_Tabelle::Keine;
    case 2:
      return table == 1   ? Verband_Tabelle::Riegel
             : table == 2 ? Verband_Tabelle::Stiele
             : table == 3 ? Verband_Tabelle::Lager
                          : Verband_Tabelle::Keine;
    case 3: return table == 1 ? Verband_Tabelle::Zeichnung : table == 2 ? Verband_Tabelle::Lager
                                                                        : Verband_Tabelle::Keine;
    default: return Verband_Tabelle::Keine;
  }
}

// The station of the largest beam utilisation; the first on ties, 0 when all are 0.
int Massgebende_Station(const Stahlverband_Result& r) {
  int k = 0;
  for (int i = 1; i < kStahl_Stationen; ++i)
    if (r.U_Riegel[i] > r.U_Riegel[k]) k = i;
  return k;
}

double Max_U_Riegel(const Stahlverband_Result& r) { return r.U_Riegel[Massgebende_Station(r)]; }

const Stahl_Kopf kKopf_Lager = Titel_Kopf(
    "extremale Lagerreaktionen der Stahlverbände",
    {"zum Nachweis der Verankerung auf Designebene faktorisiert, A: linkes Lager,  B: rechtes Lager"},
    "5.5 30.5 54.45 54.55 78.5",
    {"  Nr.      max A╬\\V╬r      min A╬\\V╬r      max A╬\\H╬r      min A╬\\H╬r      max B╬\\V╬r      min "
     "B╬\\V╬r      max B╬\\H╬r      min B╬\\H╬r",
     "   -         kN          kN          kN          kN          kN          kN          kN          kN"});

// The c/t result stands beside each utilisation: the ratio c/t over its
// limit in % (EN 1993-1-1 Table 5.2), "b/t" under DIN 18800-1 (Tab. 12 to
// 15); "-" where no c/t check was made.

Stahl_Kopf Kopf_Riegel(const char* ct) {
  return Titel_Kopf(
      "max. Ausnutzungsgrade der Riegel in den Stahlverbänden",
      {"x läuft vom Riegelanfang zum Riegelende und gibt die für die maximale Ausnutzung maßgebliche Stelle an."},
      "5.5 13.0 35.5 57.5 79.5",
      {std::string("  Nr.     x       max M      min M      max N      min N      max Q      min Q    max U      ") + ct,
       "   -      m        kNm        kNm        kN         kN         kN         kN        %        %"});
}
const Stahl_Kopf kKopf_Riegel_EC = Kopf_Riegel("c/t");
const Stahl_Kopf kKopf_Riegel_DIN = Kopf_Riegel("b/t");

// The buckling factor's symbol in the result heads: χ under the Eurocode
// (EN 1993-1-1, 6.3.1.2), κ under DIN 18800-2, as the option tables name it.
Stahl_Kopf Kopf_Stiele(const char* symbol, const char* ct) {
  return Titel_Kopf("max. Ausnutzungsgrade der Stiele und Diagonalen in den Stahlverbänden", {}, "5.5 64.5 64.6",
                    {"                           - Stiele -                                - Diagonalen -",
                     std::string("  Nr.   Ort        max N      min N     ") + symbol + "       max U      " + ct +
                         "       max N     max U      " + ct,
                     "   -     -           kN        kN       -         %        %          kN         %        %"});
}
const Stahl_Kopf kKopf_Stiele_EC = Kopf_Stiele("╝", "c/t");
const Stahl_Kopf kKopf_Stiele_DIN = Kopf_Stiele("ı", "b/t");

Stahl_Kopf Kopf_Zusammenfassung(const char* ct) {
  return Titel_Kopf("max. Ausnutzungsgrade in den Stahlverbänden", {}, "5.5 62.0",
                    {std::string("  Nr.  Stiel(links)  Stiel(rechts)   Riegel      Diagonale      Maximum  max ") + ct,
                     "   -         %             %            %            %             %        %"});
}
const Stahl_Kopf kKopf_Zusammenfassung_EC = Kopf_Zusammenfassung("c/t");
const Stahl_Kopf kKopf_Zusammenfassung_DIN = Kopf_Zusammenfassung("b/t");

Stahl_Kopf Kopf_Stuetzen_Ergebnisse(const char* symbol, const char* ct) {
  return Titel_Kopf("max. Ausnutzungsgrade der Stahlstützen", {}, "5.5 37.0",
                    {std::string("  Nr.     max N      min N      ") + symbol + "       max U      " + ct,
                     "   -        kN        kN        -         %        %"});
}
const Stahl_Kopf kKopf_Stuetzen_Ergebnisse_EC = Kopf_Stuetzen_Ergebnisse("╝", "c/t");
const Stahl_Kopf kKopf_Stuetzen_Ergebnisse_DIN = Kopf_Stuetzen_Ergebnisse("ı", "b/t");

// The columns of the result rows; a utilisation in the markup of the maximum.
const doc::Column kNummer = {5, Align::Right, "%d"};
const doc::Column kKraft = {11, Align::Right, "%.2f"};
const doc::Column kChi = {9, Align::Right, "%.4f"};
const doc::Column kAusnutzung = {0, Align::Right, " ╬H%7.0f╬r"};
const doc::Column kCt = {9, Align::Right, "%s"};

void Kopf_Verband(FILE* doc, Verband_Tabelle t) {
  switch (t) {
    case Verband_Tabelle::Lager: Kopf_Schreiben(doc, kKopf_Lager); return;
    case Verband_Tabelle::Riegel: Kopf_Schreiben(doc, Get_Design_Code() != 0 ? kKopf_Riegel_EC : kKopf_Riegel_DIN); return;
    case Verband_Tabelle::Stiele:
      Kopf_Schreiben(doc, Get_Design_Code() != 0 ? kKopf_Stiele_EC : kKopf_Stiele_DIN);
      return;
    case Verband_Tabelle::Zusammenfassung:
      Kopf_Schreiben(doc, Get_Design_Code() != 0 ? kKopf_Zusammenfassung_EC : kKopf_Zusammenfassung_DIN);
      return;
    case Verband_Tabelle::Zeichnung: {
      // A title only: each bracing's drawing follows as a block of its own.
      doc::Table z(doc, {});
      z.Begin({1, 0, 0}, {"Ergebnisse der Stahlnachweise"});
      z.End_Titles_Only();
      return;
    }
    case Verband_Tabelle::Keine: return;
  }
}

void Zeile_Verband(FILE* doc, Verband_Tabelle t, int number, double L, const Stahl_Daten& rec,
                   const Stahlverband_Result& r) {
  switch (t) {
    case Verband_Tabelle::Lager: {
      const doc::Column k = {12, Align::Right, "%.2f"};
      doc::Table(doc, {kNummer, {13, Align::Right, " %.2f"}, k, k, k, k, k, k, k})
          .Row({number, r.A_V_max, r.A_V_min, r.A_H_max, r.A_H_min, r.B_V_max, r.B_V_min, r.B_H_max, r.B_H_min});
      return;
    }
    case Verband_Tabelle::Riegel: {
      const int k = Massgebende_Station(r);
      doc::Table(doc, {kNummer, {8, Align::Right, " %.2f"}, kKraft, kKraft, kKraft, kKraft, kKraft, kKraft, kAusnutzung,
                       kCt})
          .Row({number, 0.1 * k * L, r.M_max[k], r.M_min[k], r.N_Riegel_max, r.N_Riegel_min, r.Q_max[k], r.Q_min[k],
                100.0 * r.U_Riegel[k], Get_Stahl_ct_Zelle(r.ct_Riegel)});
      return;
    }
    case Verband_Tabelle::Stiele: {
      // The larger post (the right one on a tie) and the larger diagonal
      // (diagonal 2 on a tie).
      const double chi = Get_Stahl_Chi(rec, Get_Design_Code() != 0 ? 1 : 0);
      const bool rechts = r.U_Stiel_links <= r.U_Stiel_rechts;
      const bool zwei = r.U_Diagonale_1 <= r.U_Diagonale_2;
      doc::Table(doc, {kNummer, {0, Align::Left, "   %-6s"}, kKraft, kKraft, kChi, kAusnutzung, kCt,
                       {13, Align::Right, "  %.2f"}, {0, Align::Right, "  ╬H%7.0f╬r"}, kCt})
          .Row({number, rechts ? "rechts" : "links", rechts ? r.N_Stiel_rechts_max : r.N_Stiel_links_max,
                rechts ? r.N_Stiel_rechts_min : r.N_Stiel_links_min, chi,
                100.0 * (rechts ? r.U_Stiel_rechts : r.U_Stiel_links), Get_Stahl_ct_Zelle(r.ct_Stiele),
                zwei ? r.N_Diagonale_2_max : r.N_Diagonale_1_max, 100.0 * (zwei ? r.U_Diagonale_2 : r.U_Diagonale_1),
                Get_Stahl_ct_Zelle(r.ct_Diagonalen)});
      return;
    }
    case Verband_Tabelle::Zusammenfassung: {
      const double diagonal = r.U_Diagonale_1 > r.U_Diagonale_2 ? r.U_Diagonale_1 : r.U_Diagonale_2;
      doc::Table(doc, {kNummer, {10, Align::Right, "  %.0f"}, {14, Align::Right, "      %.0f"},
                       {13, Align::Right, "     %.0f"}, {13, Align::Right, "     %.0f"},
                       {0, Align::Right, "      ╬H%8.0f╬r"}, kCt})
          .Row({number, 100.0 * r.U_Stiel_links, 100.0 * r.U_Stiel_rechts, 100.0 * Max_U_Riegel(r), 100.0 * diagonal,
                100.0 * r.U_max, Get_Stahl_ct_Zelle(Get_Stahlverband_ct(r).ct)});
      return;
    }
    case Verband_Tabelle::Zeichnung: Print_Stahlverband_Zeichnung(doc, number, L, &rec, &r); return;
    case Verband_Tabelle::Keine: return;
  }
}

// The support reactions follow from the bracing's forces alone: a member
// whose c/t is above its limit leaves the bracing not proved, but its
// anchorage forces are printed all the same (they are needed to design the
// anchorage whatever the section).
bool Lager_trotz_Fehler(Verband_Tabelle t, const Stahlverband_Result& r) {
  return t == Verband_Tabelle::Lager && r.Zustand == kStahl_Fehler_Grenz_ct && r.filled != 0;
}

// A row of an element whose check failed names the error instead of numbers:
// one line over the value columns, no rule through it.
void Zeile_Fehler(FILE* doc, int number, const Objekt_Result& r, const Stahl_Daten& rec, bool column) {
  doc::Table(doc, {kNummer, {0, Align::Left, "   %s"}})
      .Row_Over_Columns({number}, Get_Stahl_Fehler_Grund(r, rec, column));
}

}  // namespace

std::string Get_Stahl_Fehler_Grund(const Objekt_Result& r, const Stahl_Daten& rec, bool column) {
  if (r.Zustand == kStahl_Fehler_Profil) {
    const std::string name = Get_Stahl_Fehlendes_Profil(rec, column);
    if (!name.empty()) return "nicht nachgewiesen: Profil " + name + " nicht gefunden";
  } else if (r.Zustand == kStahl_Fehler_Querschnittsdatei) {
    const std::string befund = Get_Stahl_Querschnitt_Befund(rec, column);
    if (!befund.empty()) return "nicht berechnet: " + befund;
  } else if (r.Zustand == kStahl_Fehler_Grenz_ct) {
    if (const auto* c = dynamic_cast<const Stahlstuetze_Result*>(&r)) return Get_Stahl_ct_Grund(c->ct, "");
    if (const auto* v = dynamic_cast<const Stahlverband_Result*>(&r)) {
      const Stahl_ct_Stab s = Get_Stahlverband_ct(*v);
      return Get_Stahl_ct_Grund(s.ct, s.name);
    }
  }
  return Get_Stahl_Fehlertext(r.Zustand);
}

const char* Get_Stahl_Guete_Name(int grade_index) {
  static const char* const kNamen[12] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "S450",
                                         "S275 N/NL",   "S355 N/NL",   "S420 N/NL",   "S460 N/NL",
                                         "S275 M/ML",   "S355 M/ML",   "S420 M/ML",   "S460 M/ML"};
  return grade_index >= 0 && grade_index < 12 ? kNamen[grade_index] : kNamen[0];
}

double Get_Stahl_Chi(const Stahl_Daten& rec, int design_code) {
  Stahl_Daten r = rec;
  Calc_Stahl_Knickbeiwert(r, design_code);
  return r.Abminderungsfaktor;
}

void Get_Stahlverband_Protocol_TableCounts(int* bracings, int* columns) {
  if (bracings != nullptr) *bracings = 3;
  if (columns != nullptr) *columns = 1;
}

void Get_Stahlverband_Result_TableCounts(int* bracings, int* columns, int level) {
  int b = 0, c = 0;
  switch (level) {
    case 1: b = 2; c = 1; break;
    case 2: b = 3; c = 1; break;
    case 3: b = 2; c = 1; break;
    default: break;
  }
  if (bracings != nullptr) *bracings = b;
  if (columns != nullptr) *columns = c;
}

void Print_Stahlverband_Beschreibung(FILE* doc, int kind, int table, int phase, int number, double L, double,
                                     const Stahl_Daten* rec, const Nachweis_Kontext& k) {
  if (doc == nullptr) return;
  if (kind == 0)
    Beschreibung_Verband(doc, table, phase, number, L, rec, k);
  else
    Beschreibung_Stuetze(doc, table, phase, number, rec, k);
}

void Print_Stahlverband_Ergebnisse(FILE* doc, int kind, int table, int phase, int number, double L, double,
                                   const Stahl_Daten* rec, int level, const Objekt_Result* result) {
  if (doc == nullptr) return;
  if (kind == 0) {
    const Verband_Tabelle t = Get_Verband_Tabelle(level, table);
    if (t == Verband_Tabelle::Keine) return;
    if (phase == 0) {
      Kopf_Verband(doc, t);
    } else if (phase == 2) {
      if (t != Verband_Tabelle::Zeichnung) doc::Table(doc, {}).End();
    } else {
      const auto* r = dynamic_cast<const Stahlverband_Result*>(result);
      if (rec == nullptr || r == nullptr) return;
      if (r->Zustand != 0 && t == Verband_Tabelle::Zeichnung) {
        // Between the drawings there is no open table: the row of the error
        // gets a text block of its own, or the viewer drops it as a line
        // outside every block.
        doc::Table z(doc, {});
        z.Begin({0, 0, 0}, {});
        z.Layout(0, 0, 0);
        Zeile_Fehler(doc, number, *r, *rec, false);
        z.End();
      } else if (r->Zustand != 0 && !Lager_trotz_Fehler(t, *r))
        Zeile_Fehler(doc, number, *r, *rec, false);
      else
        Zeile_Verband(doc, t, number, L, *rec, *r);
    }
    return;
  }
  if (table != 1 || level < 1 || level > 3) return;
  if (phase == 0) {
    Kopf_Schreiben(doc, Get_Design_Code() != 0 ? kKopf_Stuetzen_Ergebnisse_EC : kKopf_Stuetzen_Ergebnisse_DIN);
  } else if (phase == 2) {
    doc::Table(doc, {}).End();
  } else {
    const auto* r = dynamic_cast<const Stahlstuetze_Result*>(result);
    if (rec == nullptr || r == nullptr) return;
    if (r->Zustand != 0) {
      Zeile_Fehler(doc, number, *r, *rec, true);
      return;
    }
    const double chi = Get_Stahl_Chi(*rec, Get_Design_Code() != 0 ? 1 : 0);
    doc::Table(doc, {kNummer, kKraft, kKraft, kChi, kAusnutzung, kCt})
        .Row({number, r->N_max, r->N_min, chi, 100.0 * r->U_max, Get_Stahl_ct_Zelle(r->ct)});
  }
}

}  // namespace kuvo
