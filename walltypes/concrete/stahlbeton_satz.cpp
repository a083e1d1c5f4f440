// The reinforced-concrete record: its option records, defaults, the options
// this program fixes, the input check, the moduli and the project-file lines.
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/materials/fwbemop_tabelle.h"
#include "concrete/materials/stbemop_seite.h"
#include "concrete/materials/stbmat.h"
#include "model/paths.h"
#include "model/project_settings.h"
#include "model/stahlbeton_bereiche.h"
#include "walltypes/concrete/stahlbeton.h"

namespace kuvo {

static_assert(sizeof(Faltwerk_BemeOps) == kStahlbeton_Wandoptionen_Bytes,
              "the model keeps the wall options record by its size");
static_assert(sizeof(Stab_BemeOps) == kStahlbeton_Stuetzenoptionen_Bytes,
              "the model keeps the column options record by its size");
static_assert(alignof(Faltwerk_BemeOps) <= 8 && alignof(Stab_BemeOps) <= 8);

namespace {

// What the module keeps for the session (process state): whether the
// option module has its path, and what the options' readers asked and noted
// about old records: the questions of the readings and the wall options'
// module record, whose notes are shown once while it lives.
struct Stahlbeton_Sitzung {
  bool eingerichtet = false;
  BemeOps_Lesung lesung;
  BemeOps_Modul wand = Stahlbeton_Optionsmodul();
};
// Process state: the module's session lasts as long as the program.
Stahlbeton_Sitzung g_sitzung;

// Poisson's ratio of concrete, EN 1992-1-1 3.1.3 (4): ν = 0.2 uncracked.
constexpr double kQuerdehnzahl = 0.2;

// Both copies of an option equal.
template <typename T>
void Beide(T& first, T& second, T value) {
  first = value;
  second = value;
}

// A code option of the crack check: 3 and above (minimum reinforcement off)
// stays, anything else becomes 1 (central restraint).
std::int32_t Erstriss_Regel(std::int32_t value) { return value >= 3 ? 3 : 1; }

}  // namespace

// The option records live in the bytes of the model's record; unsigned char
// storage gives them their lifetime as implicit-lifetime aggregates.
Faltwerk_BemeOps& Stahlbeton_Wandoptionen(Stahlbeton_Daten& rec) {
  return *std::launder(reinterpret_cast<Faltwerk_BemeOps*>(rec.Wand_BemeOps));
}
const Faltwerk_BemeOps& Stahlbeton_Wandoptionen(const Stahlbeton_Daten& rec) {
  return *std::launder(reinterpret_cast<const Faltwerk_BemeOps*>(rec.Wand_BemeOps));
}
Stab_BemeOps& Stahlbeton_Stuetzenoptionen(Stahlbeton_Daten& rec) {
  return *std::launder(reinterpret_cast<Stab_BemeOps*>(rec.Stuetze_BemeOps));
}
const Stab_BemeOps& Stahlbeton_Stuetzenoptionen(const Stahlbeton_Daten& rec) {
  return *std::launder(reinterpret_cast<const Stab_BemeOps*>(rec.Stuetze_BemeOps));
}

namespace {

// Calls f with the column options (stuetze non-zero) or the wall options;
// both records name their grades and densities alike.
template <typename R, typename F>
auto Mit_Optionen(R& rec, int stuetze, F f) {
  return stuetze != 0 ? f(Stahlbeton_Stuetzenoptionen(rec)) : f(Stahlbeton_Wandoptionen(rec));
}

}  // namespace

int Get_Stahlbeton_Beton(const Stahlbeton_Daten& rec, int stuetze) {
  return Mit_Optionen(rec, stuetze, [](const auto& o) { return int{o.Betonguete_DIN}; });
}
int Get_Stahlbeton_Betonstahl(const Stahlbeton_Daten& rec, int stuetze) {
  return Mit_Optionen(rec, stuetze, [](const auto& o) { return int{o.Stahlguete_DIN}; });
}
double Get_Stahlbeton_Rohdichte(const Stahlbeton_Daten& rec, int stuetze) {
  return Mit_Optionen(rec, stuetze, [](const auto& o) { return o.Rohdichte_DIN; });
}
double Get_Stahlbeton_Max_Bewehrungsgrad(const Stahlbeton_Daten& rec, int stuetze) {
  return stuetze != 0 ? Stahlbeton_Stuetzenoptionen(rec).Allg_Wert_2
                      : Stahlbeton_Wandoptionen(rec).Max_Bewehrungsgrad;
}

void Set_Stahlbeton_Beton(Stahlbeton_Daten& rec, int stuetze, int position) {
  Mit_Optionen(rec, stuetze, [&](auto& o) { Beide(o.Betonguete_DIN, o.Betonguete_EC2, position); });
}
void Set_Stahlbeton_Betonstahl(Stahlbeton_Daten& rec, int stuetze, int position) {
  Mit_Optionen(rec, stuetze, [&](auto& o) { Beide(o.Stahlguete_DIN, o.Stahlguete_EC2, position); });
}
void Set_Stahlbeton_Rohdichte(Stahlbeton_Daten& rec, int stuetze, double density) {
  Mit_Optionen(rec, stuetze, [&](auto& o) { Beide(o.Rohdichte_DIN, o.Rohdichte_EC2, density); });
}
void Set_Stahlbeton_Max_Bewehrungsgrad(Stahlbeton_Daten& rec, int stuetze, double percent) {
  if (stuetze != 0) Stahlbeton_Stuetzenoptionen(rec).Allg_Wert_2 = percent;
  else Stahlbeton_Wandoptionen(rec).Max_Bewehrungsgrad = percent;
}

int Stahlbeton_Querschnittscode(const Stahlbeton_Daten& rec) { return rec.Stuetze_Form == 1 ? 4 : 3; }

// ---- Moduli -----------------------------------------------------------------

int Get_Stahlbeton_Moduln(int position, double density, double* E, double* G) {
  double e = 0.0, g = 0.0;
  // Grade library code: 1 DIN 1045-1 (Table 9), 4 EN 1992-1-1 (Table 3.1).
  const int code = Get_Design_Code() != 0 ? 4 : 1;
  int leicht = 0;
  const int index = Get_Betonguete_Index_Norm(position, kStahlbeton_Gueteliste, &leicht);
  int ok = 0;
  if (index >= 0 && index < 20) {
    // The density lowers the modulus of lightweight concrete only.
    const double rho = leicht != 0 ? density : kRohdichte_Normal;
    const double fck = Get_Beton_Festigkeit(code, index);
    const double Ecm_N_mm2 = Calc_Beton_Ecm(code, index, fck, rho, nullptr);
    e = 1000.0 * Ecm_N_mm2;
    g = e / (2.0 * (1.0 + kQuerdehnzahl));  // G = E / (2 (1 + ν))
    ok = 1;
  }
  if (E != nullptr) *E = e;
  if (G != nullptr) *G = g;
  return ok;
}

double Get_Stahlbeton_Wichte(int position, double density) {
  int leicht = 0;
  Get_Betonguete_Index_Norm(position, kStahlbeton_Gueteliste, &leicht);
  return Get_Beton_Wichte(0, leicht, density);
}

// ---- Defaults and fixed options ------------------------------------------------

BemeOps_Modul Stahlbeton_Optionsmodul() {
  BemeOps_Modul m;
  m.Optionsstufe = 2;
  m.Kriechen_Schwinden = 1;
  m.Expositionsklasse = 0;
  m.Nachweismaske = 20;
  return m;
}

void Init_Stahlbeton_Defaults(Stahlbeton_Daten* rec) {
  if (!g_sitzung.eingerichtet) {
    Set_BemeOps_Pfad(Get_Component_Path().c_str());
    g_sitzung.eingerichtet = true;
  }
  if (rec == nullptr) return;
  *rec = Stahlbeton_Daten{};
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(*rec);
  BemeOps_Modul wand = Stahlbeton_Optionsmodul();
  Set_Faltwerk_BemeOps_Defaults(&w, wand);
  w.Max_Bewehrungsgrad = 8.0;
  Set_Stahlbeton_Beton(*rec, 0, kStahlbeton_Beton_Wand);
  Set_Stahlbeton_Betonstahl(*rec, 0, kStahlbeton_Stahl);
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(*rec);
  Set_Stab_BemeOps_Defaults(&s);
  Set_Stahlbeton_Betonstahl(*rec, 1, kStahlbeton_Stahl);
  Set_Stahlbeton_Beton(*rec, 1, kStahlbeton_Beton_Stuetze);
  s.Allg_Wert_2 = w.Max_Bewehrungsgrad;
  rec->Ankerkraft_berechnen = 0;
  Fix_Stahlbeton_BemeOps(*rec);
}

void Init_Stahlbeton_Defaults_geprueft(Stahlbeton_Daten& rec) {
  Init_Stahlbeton_Defaults(&rec);
  Check_Stahlbeton_Eingabe(rec, 0, 1, nullptr);
  Check_Stahlbeton_Eingabe(rec, 1, 1, nullptr);
}

void Fix_Stahlbeton_BemeOps(Stahlbeton_Daten& rec) {
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec);
  w.Transformationsverfahren = 0;
  w.Allg_Option_1 = 0;
  w.Bemessung_aktiv = 1;
  w.Bewehrungsanordnung = 0;
  Beide(w.Mindestbew_Richtung_DIN, w.Mindestbew_Richtung_EC2, 2);
  Beide(w.Ohne_Mindestschubbew_DIN, w.Ohne_Mindestschubbew_EC2, 1);  // "OHNE Mindestbewehrung"
  Beide(w.Verbundfuge_DIN, w.Verbundfuge_EC2, 0);
  Beide(w.Erstrissbildung_DIN, w.Erstrissbildung_EC2, Erstriss_Regel(w.Erstrissbildung_DIN));
  Beide(w.Riss_Option_1_DIN, w.Riss_Option_1_EC2, 0);  // short-term loading of the crack width
  Beide(w.Induzierung_DIN, w.Induzierung_EC2, 0);      // restraint induced inside the member
  w.Allg_Wert_1 = 0.0;                                  // direction 1: 0° (horizontal)
  w.Bewehrungswinkel_2 = 90.0;                          // direction 2: 90° (vertical)
  Beide(w.Alpha_DIN, w.Alpha_EC2, 0.85);                // αcc of the design strength
  Beide(w.c_vD_DIN, w.c_vD_EC2, 0.0);
  Beide(w.kzt_DIN, w.kzt_EC2, 0.65);
  Beide(w.kzt0_DIN, w.kzt0_EC2, 1.0);                   // loading at 28 days
  Beide(w.Schub_Option_1_DIN, w.Schub_Option_1_EC2, 0);
  Beide(w.Schub_Option_2_DIN, w.Schub_Option_2_EC2, 0);
  Beide(w.Riss_Option_3_DIN, w.Riss_Option_3_EC2, 4);
  Beide(w.Rissbreite_je_Seite_DIN, w.Rissbreite_je_Seite_EC2, 1);

  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec);
  s.Bemessung_aktiv = 1;
  s.Durchmesser_Layout = 0;
  Beide(s.Alpha_DIN, s.Alpha_EC2, 0.85);
  Beide(s.Verbundfuge_DIN, s.Verbundfuge_EC2, 0);
  Beide(s.Rissverfahren_DIN, s.Rissverfahren_EC2, 4);
  Beide(s.Kurzzeitlast_DIN, s.Kurzzeitlast_EC2, 0);
  Beide(s.Erstrissbildung_DIN, s.Erstrissbildung_EC2, Erstriss_Regel(s.Erstrissbildung_DIN));
  Beide(s.Induzierung_DIN, s.Induzierung_EC2, 0);
  Beide(s.kzt_DIN, s.kzt_EC2, 0.65);
  Beide(s.kzt0_DIN, s.kzt0_EC2, 1.0);
  Beide(s.Rissbreite_Last_DIN, s.Rissbreite_Last_EC2, 1);
}

void Spiegel_Stahlbeton_Bewehrung(Stahlbeton_Daten& rec) {
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec);
  // Direction 1 is horizontal, direction 2 vertical; both faces (o, u) alike.
  w.Achsabstand_1o = w.Achsabstand_1u = rec.Achsabstand_horizontal;
  w.Achsabstand_2o = w.Achsabstand_2u = rec.Achsabstand_vertikal;
  w.Grundbewehrung_1o = w.Grundbewehrung_1u = rec.Grundbewehrung_horizontal;
  w.Grundbewehrung_2o = w.Grundbewehrung_2u = rec.Grundbewehrung_vertikal;
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec);
  for (double& a : s.Randabstand) a = rec.Stuetze_Achsabstand;
  for (double& g : s.Grundbewehrung) g = rec.Stuetze_Grundbewehrung;
}

// ---- Input check ---------------------------------------------------------------

namespace {

// A grade is a place in the page's list of list code 7: one outside the
// list or on a separator names no grade (the document printed "???" or
// "frei" and the calculation took another grade). Named as the page names
// the list; empty for a grade of the list.
std::string Gueteplatz_Fehler(const char* feld, int platz, int anzahl, bool trennzeile) {
  const Field_Range liste{feld, "", 0.0, anzahl - 1.0, false, Range_Rule::Refuse};
  if (!In_Range(liste, platz)) return Out_Of_Range_Text(liste, platz);
  if (trennzeile) return std::string(feld) + " = " + std::to_string(platz) + " ist keine Güte der Liste (Trennzeile)";
  return std::string();
}

// Both sets of the options (the one of DIN and the one of the Eurocode,
// which the document and the checks of either code take) hold a grade.
template <typename Optionen>
std::string Gueten_Fehler(const Optionen& o) {
  const int beton_anzahl = Make_Beton_Stringlist(kStahlbeton_Gueteliste, 0).Anzahl;
  const int stahl_anzahl = Make_BSt_Stringlist(kStahlbeton_Gueteliste, 0).Anzahl;
  std::string f;
  for (const int beton : {int{o.Betonguete_DIN}, int{o.Betonguete_EC2}})
    if (f.empty())
      f = Gueteplatz_Fehler("Betongüte (Listenplatz)", beton, beton_anzahl,
                            Skip_Beton_Trennzeile(beton, kStahlbeton_Gueteliste) != beton);
  for (const int stahl : {int{o.Stahlguete_DIN}, int{o.Stahlguete_EC2}})
    if (f.empty())
      f = Gueteplatz_Fehler("Betonstahl (Listenplatz)", stahl, stahl_anzahl,
                            Skip_BSt_Trennzeile(stahl, kStahlbeton_Gueteliste) != stahl);
  return f;
}

}  // namespace

std::string Stahlbeton_Bereichsfehler(const Stahlbeton_Daten& rec, int kind) {
  if (kind != 1) {
    const std::string f = Gueten_Fehler(Stahlbeton_Wandoptionen(rec));
    if (!f.empty()) return f;
  }
  if (kind != 0) {
    const std::string f = Gueten_Fehler(Stahlbeton_Stuetzenoptionen(rec));
    if (!f.empty()) return f;
  }
  std::vector<Range_Value> werte;
  if (kind != 1) {
    werte.push_back({kStb_Dicke, rec.Dicke});
    werte.push_back({kStb_Achsabstand_horizontal, rec.Achsabstand_horizontal});
    werte.push_back({kStb_Achsabstand_vertikal, rec.Achsabstand_vertikal});
    werte.push_back({kStb_Grundbewehrung_horizontal, rec.Grundbewehrung_horizontal});
    werte.push_back({kStb_Grundbewehrung_vertikal, rec.Grundbewehrung_vertikal});
  }
  if (kind != 0) {
    if (rec.Stuetze_Form != 1) werte.push_back({kStb_Stuetze_b, rec.Stuetze_b});
    werte.push_back({kStb_Stuetze_d, rec.Stuetze_d});
    werte.push_back({kStb_Stuetze_Achsabstand, rec.Stuetze_Achsabstand});
    werte.push_back({kStb_Stuetze_Grundbewehrung, rec.Stuetze_Grundbewehrung});
  }
  std::string f = First_Out_Of_Range(werte);
  // The options as their readers hold them: every ranged field, both option
  // sets alike.
  if (f.empty() && kind != 1) f = Faltwerk_BemeOps_Bereichsfehler(Stahlbeton_Wandoptionen(rec));
  if (f.empty() && kind != 0)
    f = Stab_BemeOps_Bereichsfehler(Stahlbeton_Stuetzenoptionen(rec), Stahlbeton_Querschnittscode(rec));
  return f;
}

int Check_Stahlbeton_Eingabe(Stahlbeton_Daten& rec, int kind, int correct, std::string* text) {
  int answer = 0;
  // One finding: corrected silently, or reported (the last message stays).
  const auto finding = [&](const char* message) {
    if (correct != 0) return true;
    if (text != nullptr) *text = message;
    answer = 1;
    return false;
  };
  if (kind == 0) {
    if (rec.Dicke < 0.01 && finding("Wand: Eingabedaten überprüfen - Wanddicke\n")) rec.Dicke = 24.0;
    if ((rec.Achsabstand_horizontal < 0.01 || rec.Achsabstand_vertikal < 0.01) &&
        finding("Wand: Eingabedaten überprüfen - Randabstände\n")) {
      if (rec.Achsabstand_horizontal < 0.01) rec.Achsabstand_horizontal = 3.0;
      if (rec.Achsabstand_vertikal < 0.01) rec.Achsabstand_vertikal = 4.0;
    }
    // The bars lie inside the wall (the rule the page and the reader hold).
    const std::string regel = Stahlbeton_Wand_Achsabstand_Fehler(rec);
    const std::string regel_text = "Wand: Eingabedaten überprüfen - " + regel + "\n";
    if (!regel.empty() && finding(regel_text.c_str())) {
      if (2.0 * rec.Achsabstand_horizontal > rec.Dicke) rec.Achsabstand_horizontal = 0.5 * rec.Dicke;
      if (2.0 * rec.Achsabstand_vertikal > rec.Dicke) rec.Achsabstand_vertikal = 0.5 * rec.Dicke;
    }
    if (rec.Grundbewehrung_horizontal < 0.0) rec.Grundbewehrung_horizontal = 0.0;
    if (rec.Grundbewehrung_vertikal < 0.0) rec.Grundbewehrung_vertikal = 0.0;
  } else {
    const bool rechteck = rec.Stuetze_Form != 1;
    if ((rec.Stuetze_d < 0.01 || (rechteck && rec.Stuetze_b < 0.01)) &&
        finding("Stütze: Eingabedaten überprüfen - Querschnittsabmessungen\n")) {
      if (rec.Stuetze_d < 0.01) rec.Stuetze_d = 30.0;
      if (rechteck && rec.Stuetze_b < 0.01) rec.Stuetze_b = 30.0;
    }
    if (rec.Stuetze_Achsabstand < 0.01 && finding("Stütze: Eingabedaten überprüfen - Randabstände\n"))
      rec.Stuetze_Achsabstand = 3.0;
    // The bars lie inside the section, the reinforcement is part of it (the
    // rules the page and the reader hold).
    const std::string regel = Stahlbeton_Stuetze_Achsabstand_Fehler(rec);
    const std::string regel_text = "Stütze: Eingabedaten überprüfen - " + regel + "\n";
    if (!regel.empty() && finding(regel_text.c_str())) {
      if (2.0 * rec.Stuetze_Achsabstand > rec.Stuetze_d) rec.Stuetze_Achsabstand = 0.5 * rec.Stuetze_d;
      if (rechteck && 2.0 * rec.Stuetze_Achsabstand > rec.Stuetze_b)
        rec.Stuetze_Achsabstand = 0.5 * rec.Stuetze_b;
    }
    if (rec.Stuetze_Grundbewehrung < 0.0) rec.Stuetze_Grundbewehrung = 0.0;
    const std::string flaeche = Stahlbeton_Stuetze_Grundbewehrung_Fehler(rec);
    const std::string flaeche_text = "Stütze: Eingabedaten überprüfen - " + flaeche + "\n";
    if (!flaeche.empty() && finding(flaeche_text.c_str())) rec.Stuetze_Grundbewehrung = 0.0;
  }
  // Maximum reinforcement ratio and modulus of the wall (0) or the column (1).
  const int art = kind == 0 ? 0 : 1;
  static const char* const kGrad[2] = {"Wand: Eingabedaten überprüfen - maximaler Bewehrungsgrad\n",
                                       "Stütze: Eingabedaten überprüfen - maximaler Bewehrungsgrad\n"};
  static const char* const kModul[2] = {"Wand: Eingabedaten überprüfen - E-Modul nicht ermittelbar\n",
                                        "Stütze: Eingabedaten überprüfen - E-Modul nicht ermittelbar\n"};
  const double rho = Get_Stahlbeton_Max_Bewehrungsgrad(rec, art);
  if ((rho < 0.01 || rho > 100.0) && finding(kGrad[art])) Set_Stahlbeton_Max_Bewehrungsgrad(rec, art, 8.0);
  double E = 0.0;
  Get_Stahlbeton_Moduln(Get_Stahlbeton_Beton(rec, art), Get_Stahlbeton_Rohdichte(rec, art), &E, nullptr);
  if (E < 0.01) {
    if (text != nullptr) *text = kModul[art];
    answer = 1;
  }
  // Beyond the findings above: no value outside its field's range (a width
  // of 1e308, a negative reinforcement, an older file) is calculated with.
  if (correct == 0 && answer == 0) {
    const std::string bereich = Stahlbeton_Bereichsfehler(rec, art);
    if (!bereich.empty()) {
      if (text != nullptr) *text = bereich + "\n";
      answer = 1;
    }
  }
  Spiegel_Stahlbeton_Bewehrung(rec);
  return answer;
}

// ---- Project-file lines ----------------------------------------------------------

void Write_Stahlbeton_Daten(FILE* file, const Stahlbeton_Daten& rec) {
  Print_C(file, " %d\n", kStahlbeton_Version);
  Print_C(file, " %lf", rec.Dicke);
  Print_C(file, " %d %lf %lf\n", rec.Stuetze_Form, rec.Stuetze_b, rec.Stuetze_d);
  // The library's writers check (and so may tidy) the record they write: they
  // get copies, the record itself stays as it is.
  BemeOps_Modul wand = Stahlbeton_Optionsmodul();
  Faltwerk_BemeOps w = Stahlbeton_Wandoptionen(rec);
  Write_Faltwerk_BemeOps(&w, 0, file, wand);
  BemeOps_Modul stuetze = Stahlbeton_Optionsmodul();
  Stab_BemeOps s = Stahlbeton_Stuetzenoptionen(rec);
  Write_Stab_BemeOps(&s, 0, file, stuetze);
  Print_C(file, " %lf %lf %lf\n", rec.Stuetze_Achsabstand, rec.Stuetze_Grundbewehrung, 0.0);
  Print_C(file, " %lf %lf %lf %lf\n", rec.Achsabstand_horizontal, rec.Achsabstand_vertikal,
               rec.Grundbewehrung_horizontal, rec.Grundbewehrung_vertikal);
  Print_C(file, " %d\n", rec.Ankerkraft_berechnen);
}

namespace {

// Grade lists before record version 3 lacked the five B grades and the two
// older steels: positions move up by 5 (concrete) and 2 (steel).
void Verschiebe_Gueten(Stahlbeton_Daten& rec) {
  for (int stuetze = 0; stuetze <= 1; ++stuetze) {
    Set_Stahlbeton_Beton(rec, stuetze, Get_Stahlbeton_Beton(rec, stuetze) + 5);
    Set_Stahlbeton_Betonstahl(rec, stuetze, Get_Stahlbeton_Betonstahl(rec, stuetze) + 2);
  }
}

// Records before version 4: both option records through their pages, so
// that they take the current option set.
void Erneuere_Optionen(Stahlbeton_Daten& rec) {
  Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec);
  Faltwerk_BemeOps_Dialog wand;
  wand.Modul = Stahlbeton_Optionsmodul();
  Init_Faltwerk_BemeOps_Page(wand, &w);
  Transfer_Params_Faltwerk_BemeOps(wand, 1, 4);
  Transfer_Material_Faltwerk_BemeOps(wand, 1, 4);
  Apply_Faltwerk_BemeOps_Page(wand, &w);
  Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec);
  const int code = Stahlbeton_Querschnittscode(rec);
  Stab_BemeOps_Dialog stuetze;
  stuetze.Modul = Stahlbeton_Optionsmodul();
  Init_Stab_BemeOps_Page(stuetze, &s, code);
  Transfer_Params_Stab_BemeOps(stuetze, 1, 4, code);
  Transfer_Material_Stab_BemeOps(stuetze, 1, 4);
  Apply_Stab_BemeOps_Page(stuetze, &s, code);
}

}  // namespace

bool Read_Stahlbeton_Daten(FILE* file, Stahlbeton_Daten& rec) {
  Satzleser in(file);
  // A damaged or newer record falls back to the defaults and is marked as
  // refused, so that its element is not calculated with values it does not
  // hold.
  const auto fail = [&] {
    Init_Stahlbeton_Defaults_geprueft(rec);
    rec.Lesefehler = in.Fehler().empty() ? "Satz nicht lesbar" : in.Fehler();
    return false;
  };
  Init_Stahlbeton_Defaults(nullptr);  // the options library set up for this program
  // Sizes below 0.01 cm are repaired by the input check below.
  constexpr double kCm_max = 1.0e4;
  int version = -1;
  if (!in.I(version, "Version", INT_MIN, kStahlbeton_Version)) return fail();
  Stahlbeton_Daten r;
  if (!in.D(r.Dicke, "Dicke", -kCm_max, kCm_max)) return fail();
  in.I(r.Stuetze_Form, "Stuetze_Form");
  in.D(r.Stuetze_b, "Stuetze_b", -kCm_max, kCm_max);
  if (!in.D(r.Stuetze_d, "Stuetze_d", -kCm_max, kCm_max) || !in.ok()) return fail();
  const char* const kOptionen =
      "Bemessungsoptionen nicht lesbar (ein Wert fehlt, ist keine Zahl oder nicht endlich)";
  // A value outside its field's range, named by the options' reader or by
  // the range check of the whole record below.
  const auto Bereich_verworfen = [&](const std::string& text) {
    Init_Stahlbeton_Defaults_geprueft(rec);
    rec.Lesefehler = text;
    return false;
  };
  int tag = 0;
  std::string befund;  // a value outside its range, named by the options' reader
  // The questions and notes about old option records come once per program
  // session (the building model hands each element's lines to this reader on
  // its own, so no reading of a whole file reaches it): their state lives in
  // the wall type and is handed to the options' readers.
  BemeOps_Lesung& lesung = g_sitzung.lesung;
  Faltwerk_BemeOps* w = Read_Faltwerk_BemeOps(&tag, file, g_sitzung.wand, lesung, &befund);
  if (w == nullptr) {
    if (!befund.empty()) return Bereich_verworfen(befund);
    in.Melden(kOptionen, true);
    return fail();
  }
  Stahlbeton_Wandoptionen(r) = *w;
  Free_Faltwerk_BemeOps(w);
  BemeOps_Modul stuetze = Stahlbeton_Optionsmodul();
  // The column's options held to the ranges of its section (read above).
  Stab_BemeOps* s = Read_Stab_BemeOps(&tag, file, stuetze, lesung, &befund, Stahlbeton_Querschnittscode(r));
  if (s == nullptr) {
    if (!befund.empty()) return Bereich_verworfen(befund);
    in.Melden(kOptionen, true);
    return fail();
  }
  Stahlbeton_Stuetzenoptionen(r) = *s;
  Free_Stab_BemeOps(s);
  Fix_Stahlbeton_BemeOps(r);
  if (version >= 1) {
    double verworfen = 0.0;
    in.D(r.Stuetze_Achsabstand, "Stuetze_Achsabstand", -kCm_max, kCm_max);
    in.D(r.Stuetze_Grundbewehrung, "Stuetze_Grundbewehrung");
    in.D(verworfen, "Kennung");
    in.D(r.Achsabstand_horizontal, "Achsabstand_horizontal", -kCm_max, kCm_max);
    in.D(r.Achsabstand_vertikal, "Achsabstand_vertikal", -kCm_max, kCm_max);
    in.D(r.Grundbewehrung_horizontal, "Grundbewehrung_horizontal");
    in.D(r.Grundbewehrung_vertikal, "Grundbewehrung_vertikal");
    if (!in.ok()) return fail();
  } else {
    const Faltwerk_BemeOps& wo = Stahlbeton_Wandoptionen(r);
    const Stab_BemeOps& so = Stahlbeton_Stuetzenoptionen(r);
    r.Achsabstand_horizontal = wo.Achsabstand_1o;
    r.Achsabstand_vertikal = wo.Achsabstand_2o;
    r.Grundbewehrung_horizontal = wo.Grundbewehrung_1o;
    r.Grundbewehrung_vertikal = wo.Grundbewehrung_2o;
    r.Stuetze_Achsabstand = so.Randabstand[0];
    r.Stuetze_Grundbewehrung = so.Grundbewehrung[0];
  }
  r.Ankerkraft_berechnen = 0;
  if (version >= 2 && !in.I(r.Ankerkraft_berechnen, "Ankerkraft_berechnen")) return fail();
  // A switch: its line ends the record in the project file, and any other
  // value there (" 3") would read as the marker of the next record.
  r.Ankerkraft_berechnen = r.Ankerkraft_berechnen != 0 ? 1 : 0;
  if (version < 3) Verschiebe_Gueten(r);
  if (version < 4) Erneuere_Optionen(r);
  // A value outside its field's range is reported with the field named, not
  // repaired into another value: like any other value the reader refuses, the
  // record falls back to the defaults and is marked, so that its element is
  // not calculated until it is put right (the file itself is kept as .bak
  // before the next save). Both kinds: the reader does not know whether the
  // element is a wall or a column.
  std::string bereich = Stahlbeton_Bereichsfehler(r, 0);
  if (bereich.empty()) bereich = Stahlbeton_Bereichsfehler(r, 1);
  // Two values that are impossible together (twice the axis distance not
  // below the thickness, the basic reinforcement not below the section) are
  // reported the same way, never repaired into other values.
  if (bereich.empty()) bereich = Stahlbeton_Regel_Fehler(r, 0);
  if (bereich.empty()) bereich = Stahlbeton_Regel_Fehler(r, 1);
  if (!bereich.empty()) return Bereich_verworfen(bereich);
  Check_Stahlbeton_Eingabe(r, 0, 1, nullptr);
  Check_Stahlbeton_Eingabe(r, 1, 1, nullptr);
  r.Lesefehler.clear();
  rec = r;
  return true;
}

}  // namespace kuvo
