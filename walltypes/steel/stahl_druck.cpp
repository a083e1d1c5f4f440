// Document output of the steel bracings and steel columns: the description
// tables in the chapter of the walls and columns and the result tables in
// the chapter of the design checks.
#include <cstdio>
#include <string>

#include "codes/nad.h"
#include "common/qdl_block.h"
#include "model/history.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using qdl::Write_Data;
using qdl::Write_Raw;

// The text right-aligned in a field of `width` characters: the document is
// written in code page 850, one byte per character, so the blanks are
// counted by characters, not by the UTF-8 bytes in memory.
std::string Rechts(const char* text, int width) {
  int chars = 0;
  for (const char* p = text; *p != '\0'; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++chars;
  return std::string(static_cast<size_t>(chars < width ? width - chars : 0), ' ') + text;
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

void Write_Gamma_EC(FILE* doc, double chi) {
  const Gamma_Zeile z = Get_Gamma_Zeile(chi);
  Write_Data(doc, "  %4.2f(%4.2f)  %4.2f(%4.2f)", z.g0_suv, z.stiel_suv, z.g0_ag, z.stiel_ag);
}

void Write_Diagonale(FILE* doc, const Stahl_Daten& r) {
  char text[64];
  switch (r.Diagonale_Art) {
    case 0: std::snprintf(text, sizeof text, "Rundstahl î %.1fmm", r.Rundstahl_d); break;
    case 1: std::snprintf(text, sizeof text, "Flachstahl h/b=%.1f/%.1fmm", r.Flachstahl_h, r.Flachstahl_b); break;
    case 2: std::snprintf(text, sizeof text, "%s", QList_Name_oder_Leer(r.Diagonale_Profil)); break;
    default: std::snprintf(text, sizeof text, "beliebig: A=%.2f cm²", r.Diagonale_A); break;
  }
  Write_Raw(doc, Rechts(text, 30) + Rechts(Get_Stahl_Guete_Name(r.Diagonale_Guete), 12));
}

// ---- Description of the bracings ----------------------------------------

void Beschreibung_Verband(FILE* doc, int table, int phase, int number, double L, const Stahl_Daten* rec) {
  const bool ec = Get_Design_Code() != 0;
  if (phase == 0) {
    switch (table) {
      case 1:
        Write_Raw(doc,
                  "#SHOWGRAFIC\n1 0 0\n Beschreibung der Stahlverbände\n0 0 0\n-2\n0 1099 391 0\n"
                  "27 0 0 %FONT%\\Stahlverband.ocm\n-1\n#SETLAYOUT\n2\n");
        Write_Raw(doc,
                  "#SHOWTABLE\n 0 0 0\n 2 1 -1 -1 3\n5.5 44.5 83.5\n"
                  "                                Riegel                                 Stiele                 "
                  "                Diagonale\n"
                  "   Nr.                    Profil    Material                     Profil    Material           "
                  "             Profil    Material\n"
                  "    -              -          -                 -          -                              -   "
                  "       -\n");
        return;
      case 2:
        Write_Raw(doc, "#SHOWTABLE\n 0 1 0\n Geometrie\n 1 1 -1 -1 1\n5.5\n   Nr.     l       h\n    -      m       m\n");
        return;
      case 3:
        if (ec)
          Write_Raw(doc,
                    "#SHOWTABLE\n 1 0 5\n Nachweisoptionen der Stahlverbände (EC3)\n \n"
                    " Der Nachweistyp (Spalte 2) steuert, ob die Querschnittsausnutzung über die "
                    "Schnittgrößen-Interaktion (plastisch, 6.2.1(6)) oder über die Grenzspannungen\n"
                    " (elastisch, 6.2.1(5)) ermittelt wird. Spalte 3 legt fest, ob der grenz (c/t) - Nachweis nach "
                    "Tab.5.2 geführt werden soll. └╬\\M╬r ist der Materialsicherheitsbeiwert\n"
                    " für die ständige und vorübergehende Bemessungssituation (suv) und die außergewöhnliche "
                    "Bemessungssituation (ag). Die in Klammern gesetzten Werte\n"
                    " gelten speziell für die Stiele. Der Abminderungsfaktor ╝ nach Abs. 6.3.1.1 wird nur bei den "
                    "Stielen im Falle einer Druckspannung angesetzt.\n"
                    " 1 1 -1 -1 2\n 6.0 19.5\n"
                    " Stab   Nachweistyp    c/t    └╬\\M╬r(suv)     └╬\\M╬r(ag)      ╝\n"
                    "  (1)       (2)        (3)     (4)         (5)       (6)\n");
        else
          Write_Raw(doc,
                    "#SHOWTABLE\n 1 0 8\n Nachweisoptionen der Stahlverbände (DIN 18800)\n \n"
                    " Der Nachweistyp (Spalte 2) steuert, ob die Querschnittsausnutzung über die "
                    "Schnittgrößen-Interaktion (plastisch, El.757) oder über die Grenzspannungen\n"
                    " (elastisch, El.747) ermittelt wird. Beim plastischen Nachweis sind die Einträge der Spalten 3 "
                    "bis 8 ohne Bedeutung. Beim elastischen Nachweis legen sie\n"
                    " im einzelnen fest: (3) Normalspannungsnachweis nach Gl.33, (4) Schubspannungsnachweis Gl.34, "
                    "(5) Vergleichsspannungsnachweis Gl.35. Die Spalten 6 \n"
                    " bis 8 legen fest, in welcher Form örtlich begrenztes Plastizieren erlaubt ist. Im Einzelnen: "
                    "(6) ╠/╠╬\\R,d╬r < 0,5 oder Í/Í╬\\R,d╬r < 0,5 nach El.747, (7) allgemein nach\n"
                    " El.749, (8) für Stäbe mit ¿-Querschnitt nach El.750. Spalte 9 gibt speziell für den plastischen "
                    "Nachweis an, ob die Grenzbiegemomente nach El. 755\n"
                    " begrenzt werden sollen. Spalte 10 legt fest, ob der grenz (b/t) - Nachweis nach "
                    "Tab.12-14,15,18 geführt werden soll. └╬\\M╬r = Materialsicherheitsbeiwert.\n"
                    " Der Abminderungsfaktor ı nach Abs. 3.2.1, Gl.3 wird nur bei den Stielen im Falle einer "
                    "Druckspannung angesetzt.\n"
                    " 1 1 -1 -1 8\n 6.0 19.5 38.0 57.6 64.6 72 78 78.05\n"
                    " Stab   Nachweistyp    ╠╬\\l╬r    Í╬\\n╬r    ╠╬\\v╬r   begrenzte Plastiz.  M╬\\max╬r   b/t     "
                    "└╬\\M╬r      ı\n"
                    "  (1)       (2)       (3)   (4)   (5)    (6)   (7)   (8)    (9)    (10)   (11)    (12)\n");
        return;
      default: return;
    }
  }
  if (phase == 2) {
    Write_Raw(doc, table == 1 ? "#END_OF_TEXT\n#SETLAYOUT\n1\n" : "#END_OF_TEXT\n");
    return;
  }
  if (rec == nullptr) return;
  const Stahl_Daten& r = *rec;
  switch (table) {
    case 1:
      Write_Data(doc, "%5d ", number);
      Write_Raw(doc, Rechts(QList_Name_oder_Leer(r.Riegel_Profil), 26) + Rechts(Get_Stahl_Guete_Name(r.Riegel_Guete), 12));
      Write_Raw(doc, " " + Rechts(QList_Name_oder_Leer(r.Stiel_Profil), 26) +
                         Rechts(Get_Stahl_Guete_Name(r.Stiel_Guete), 12));
      Write_Diagonale(doc, r);
      Write_Raw(doc, "\n");
      return;
    case 2: Write_Data(doc, "%5d %8.2f%8.2f\n", number, L, r.Hoehe); return;
    case 3: break;
    default: return;
  }
  Write_Data(doc, "%5d    ", number);
  if (r.Nachweise == 0) {
    Write_Raw(doc, " - kein -\n");
    return;
  }
  const double chi = Get_Stahl_Chi(r, ec ? 1 : 0);
  if (ec) {
    Write_Raw(doc, r.Nachweistyp == 1 ? "plastisch  " : "elastisch   ");
    Write_Raw(doc, Ja_Nein(r.Grenz_ct, "   ja  ", "  nein "));
    Write_Gamma_EC(doc, chi);
    Write_Data(doc, "  %.4f\n", chi);
    return;
  }
  if (r.Nachweistyp == 1) {
    Write_Raw(doc, "plastisch     --    --    --     --    --    --  ");
    Write_Raw(doc, Ja_Nein(r.Begrenzung_Mpl, "   ja  ", "  nein "));
  } else {
    Write_Raw(doc, "elastisch   ");
    Write_Raw(doc, Ja_Nein(r.Normalspannungen, "  ja  ", " nein "));
    Write_Raw(doc, Ja_Nein(r.Schubspannungen, "  ja  ", " nein "));
    Write_Raw(doc, Ja_Nein(r.Vergleichsspannungen, "  ja   ", " nein  "));
    if (r.Plastizierung != 0 && r.Normalspannungen != 0 && r.Schubspannungen != 0 && r.Vergleichsspannungen != 0) {
      Write_Raw(doc, Ja_Nein(r.Plastizierung_El747, "  ja  ", " nein "));
      Write_Raw(doc, Ja_Nein(r.Plastizierung_El749, "  ja  ", " nein "));
      Write_Raw(doc, Ja_Nein(r.Plastizierung_El750, "  ja  ", " nein "));
    } else {
      Write_Raw(doc, " nein  nein  nein ");
    }
    Write_Raw(doc, "   --  ");
  }
  Write_Raw(doc, Ja_Nein(r.Grenz_ct, "   ja  ", "  nein "));
  Write_Data(doc, "  %4.1f", r.Gamma_M);
  Write_Data(doc, "   %.4f\n", chi);
}

// ---- Description of the columns -----------------------------------------

void Beschreibung_Stuetze(FILE* doc, int table, int phase, int number, const Stahl_Daten* rec) {
  if (table != 1) return;
  const bool ec = Get_Design_Code() != 0;
  if (phase == 0) {
    if (ec)
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 5\n Beschreibung der Stahlstützen, Nachweisoptionen\n \n"
                " In Spalte ╠╬\\l╬r wird festgelegt, ob der Normalspannungsnachweis nach EC3 geführt werden soll. In "
                "Spalte c/t wird festgelegt, ob der \n"
                " grenz (c/t) - Nachweis nach Tab.5.2 geführt werden soll.   └╬\\M╬r ist der "
                "Materialsicherheitsbeiwert für die ständige und vorübergehende\n"
                " Bemessungssituation (suv) und die außergewöhnliche Bemessungssituation (ag). Die in Klammern "
                "gesetzten Werte gelten speziell für die Stiele.\n"
                " Der Abminderungsfaktor ╝ nach Abs.6.3.1.1 wird nur im Falle einer Druckspannung angesetzt.\n"
                " 1 0 -1 -1 4\n5.5 44.2 44.27 57.5\n"
                "   Nr.               Profil         Material    ╠╬\\l╬r   c/t      └╬\\M╬r(suv)     └╬\\M╬r(ag)   "
                "    ╝\n");
    else
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 4\n Beschreibung der Stahlstützen, Nachweisoptionen\n \n"
                " In Spalte ╠╬\\l╬r wird festgelegt, ob der Normalspannungsnachweis nach DIN 18800 Gl.33 geführt "
                "werden soll. In Spalte b/t wird festgelegt, ob der \n"
                " grenz (b/t) - Nachweis nach Tab.12-14,15,18 geführt werden soll.   └╬\\M╬r = "
                "Materialsicherheitsbeiwert. Der Abminderungsfaktor ı nach Abs. 3.2.1, \n"
                " Gl.3 wird im Falle einer Druckspannung angesetzt.\n"
                " 1 0 -1 -1 4\n5.5 44.2 44.27 57.5\n"
                "   Nr.               Profil         Material    ╠╬\\l╬r   b/t     └╬\\M╬r      ı\n");
    return;
  }
  if (phase == 2) {
    Write_Raw(doc, "#END_OF_TEXT\n");
    return;
  }
  if (rec == nullptr) return;
  const Stahl_Daten& r = *rec;
  const double chi = Get_Stahl_Chi(r, ec ? 1 : 0);
  Write_Data(doc, "%5d ", number);
  Write_Raw(doc, Rechts(QList_Name_oder_Leer(r.Stiel_Profil), 26) + Rechts(Get_Stahl_Guete_Name(r.Stiel_Guete), 12) +
                     "  ");
  Write_Raw(doc, Ja_Nein(r.Normalspannungen, "  ja  ", " nein "));
  Write_Raw(doc, Ja_Nein(r.Grenz_ct, "  ja  ", " nein "));
  if (ec)
    Write_Gamma_EC(doc, chi);
  else
    Write_Data(doc, "  %4.2f", r.Gamma_M);
  Write_Data(doc, "   %.4f\n", chi);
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

void Kopf_Verband(FILE* doc, Verband_Tabelle t) {
  switch (t) {
    case Verband_Tabelle::Lager:
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 2\n extremale Lagerreaktionen der Stahlverbände\n \n"
                " zum Nachweis der Verankerung auf Designebene faktorisiert, A: linkes Lager,  B: rechtes Lager\n"
                " 1 1 -1 -1 5\n5.5 30.5 54.45 54.55 78.5\n"
                "   Nr.      max A╬\\V╬r      min A╬\\V╬r      max A╬\\H╬r      min A╬\\H╬r      max B╬\\V╬r      min "
                "B╬\\V╬r      max B╬\\H╬r      min B╬\\H╬r\n"
                "    -         kN          kN          kN          kN          kN          kN          kN          kN\n");
      return;
    case Verband_Tabelle::Riegel:
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 2\n max. Ausnutzungsgrade der Riegel in den Stahlverbänden\n \n"
                " x läuft vom Riegelanfang zum Riegelende und gibt die für die maximale Ausnutzung maßgebliche "
                "Stelle an.\n"
                " 1 1 -1 -1 5\n5.5 13.0 35.5 57.5 79.5\n"
                "   Nr.     x       max M      min M      max N      min N      max Q      min Q    max U\n"
                "    -      m        kNm        kNm        kN         kN         kN         kN        %\n");
      return;
    case Verband_Tabelle::Stiele:
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 0\n max. Ausnutzungsgrade der Stiele und Diagonalen in den Stahlverbänden\n"
                " 2 1 -1 -1 3\n5.5 55.5 55.6\n"
                "                        - Stiele -                           - Diagonalen -\n"
                "   Nr.   Ort        max N      min N     ı       max U       max N     max U\n"
                "    -     -           kN        kN       -         %          kN         %\n");
      return;
    case Verband_Tabelle::Zusammenfassung:
      Write_Raw(doc,
                "#SHOWTABLE\n 1 0 0\n max. Ausnutzungsgrade in den Stahlverbänden\n 1 1 -1 -1 2\n5.5 62.0\n"
                "   Nr.  Stiel(links)  Stiel(rechts)   Riegel      Diagonale      Maximum\n"
                "    -         %             %            %            %             %\n");
      return;
    case Verband_Tabelle::Zeichnung:
      Write_Raw(doc, "#SHOWTABLE\n 1 0 0\n Ergebnisse der Stahlnachweise\n 0 0 0 0 0\n");
      return;
    case Verband_Tabelle::Keine: return;
  }
}

void Zeile_Verband(FILE* doc, Verband_Tabelle t, int number, double L, const Stahl_Daten& rec,
                   const Stahlverband_Result& r) {
  switch (t) {
    case Verband_Tabelle::Lager:
      Write_Data(doc, "%5d %12.2f%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f%12.2f\n", number, r.A_V_max, r.A_V_min,
                 r.A_H_max, r.A_H_min, r.B_V_max, r.B_V_min, r.B_H_max, r.B_H_min);
      return;
    case Verband_Tabelle::Riegel: {
      const int k = Massgebende_Station(r);
      Write_Data(doc, "%5d %7.2f%11.2f%11.2f%11.2f%11.2f%11.2f%11.2f ╬H%7.0f╬r\n", number, 0.1 * k * L, r.M_max[k],
                 r.M_min[k], r.N_Riegel_max, r.N_Riegel_min, r.Q_max[k], r.Q_min[k], 100.0 * r.U_Riegel[k]);
      return;
    }
    case Verband_Tabelle::Stiele: {
      const double chi = Get_Stahl_Chi(rec, Get_Design_Code() != 0 ? 1 : 0);
      Write_Data(doc, "%5d", number);
      if (r.U_Stiel_links <= r.U_Stiel_rechts)
        Write_Data(doc, "   rechts%11.2f%11.2f%9.4f ╬H%7.0f╬r", r.N_Stiel_rechts_max, r.N_Stiel_rechts_min, chi,
                   100.0 * r.U_Stiel_rechts);
      else
        Write_Data(doc, "   links %11.2f%11.2f%9.4f ╬H%7.0f╬r", r.N_Stiel_links_max, r.N_Stiel_links_min, chi,
                   100.0 * r.U_Stiel_links);
      if (r.U_Diagonale_1 <= r.U_Diagonale_2)
        Write_Data(doc, "  %11.2f  ╬H%7.0f╬r\n", r.N_Diagonale_2_max, 100.0 * r.U_Diagonale_2);
      else
        Write_Data(doc, "  %11.2f  ╬H%7.0f╬r\n", r.N_Diagonale_1_max, 100.0 * r.U_Diagonale_1);
      return;
    }
    case Verband_Tabelle::Zusammenfassung: {
      const double diagonal = r.U_Diagonale_1 > r.U_Diagonale_2 ? r.U_Diagonale_1 : r.U_Diagonale_2;
      Write_Data(doc, "%5d  %8.0f      %8.0f     %8.0f     %8.0f      ╬H%8.0f╬r\n", number, 100.0 * r.U_Stiel_links,
                 100.0 * r.U_Stiel_rechts, 100.0 * Max_U_Riegel(r), 100.0 * diagonal, 100.0 * r.U_max);
      return;
    }
    case Verband_Tabelle::Zeichnung: Print_Stahlverband_Zeichnung(doc, number, L, &rec, &r); return;
    case Verband_Tabelle::Keine: return;
  }
}

// A row of an element whose check failed names the error instead of numbers.
void Zeile_Fehler(FILE* doc, int number, const Objekt_Result& r) {
  Write_Data(doc, "%5d   %s\n", number, Get_Stahl_Fehlertext(r.Zustand));
}

}  // namespace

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
                                     const Stahl_Daten* rec) {
  if (doc == nullptr) return;
  if (kind == 0)
    Beschreibung_Verband(doc, table, phase, number, L, rec);
  else
    Beschreibung_Stuetze(doc, table, phase, number, rec);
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
      if (t != Verband_Tabelle::Zeichnung) Write_Raw(doc, "#END_OF_TEXT\n");
    } else {
      const auto* r = dynamic_cast<const Stahlverband_Result*>(result);
      if (rec == nullptr || r == nullptr) return;
      if (r->Zustand != 0)
        Zeile_Fehler(doc, number, *r);
      else
        Zeile_Verband(doc, t, number, L, *rec, *r);
    }
    return;
  }
  if (table != 1 || level < 1 || level > 3) return;
  if (phase == 0) {
    Write_Raw(doc,
              "#SHOWTABLE\n 1 0 0\n max. Ausnutzungsgrade der Stahlstützen\n 1 1 -1 -1 2\n5.5 37.0\n"
              "   Nr.     max N      min N      ı       max U\n"
              "    -        kN        kN        -         %\n");
  } else if (phase == 2) {
    Write_Raw(doc, "#END_OF_TEXT\n");
  } else {
    const auto* r = dynamic_cast<const Stahlstuetze_Result*>(result);
    if (rec == nullptr || r == nullptr) return;
    if (r->Zustand != 0) {
      Zeile_Fehler(doc, number, *r);
      return;
    }
    const double chi = Get_Stahl_Chi(*rec, Get_Design_Code() != 0 ? 1 : 0);
    Write_Data(doc, "%5d", number);
    Write_Data(doc, "%11.2f%11.2f%9.4f ╬H%7.0f╬r\n", r->N_max, r->N_min, chi, 100.0 * r->U_max);
  }
}

}  // namespace kuvo
