// The masonry record: defaults, project-file lines and input check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/files/satzleser.h"
#include "host/velkwin.h"
#include "masonry/mwbemop_bereiche.h"
#include "masonry/mwkmat.h"
#include "model/mauerwerk_bereiche.h"
#include "model/project_settings.h"
#include "walltypes/masonry/mauerwerk.h"

namespace kuvo {

static_assert(sizeof(Stab_MwkOps) == kMauerwerk_Optionen_Bytes,
              "the model keeps the masonry options record by its size");

namespace {

// The first place of a list (unit kind and type, density and strength class,
// mortar group, the catalogue unit within its kind's group) that lies
// outside its list, as the range text names it; empty when every place lies
// within.
std::string Listenplatz_Fehler(const Stab_MwkOps& ops) {
  const Field_Range katalog = Mwk_Katalogstein_Platz(ops.Steinsorte);
  return First_Out_Of_Range({{kMwk_Steinsorte_Platz, static_cast<double>(ops.Steinsorte)},
                             {kMwk_Lochbild_Platz, static_cast<double>(ops.Lochbild)},
                             {kMwk_Rohdichteklasse_Platz, static_cast<double>(ops.Rohdichteklasse)},
                             {kMwk_Festigkeitsklasse_Platz, static_cast<double>(ops.Festigkeitsklasse)},
                             {kMwk_Moertelgruppe_Platz, static_cast<double>(ops.Moertelgruppe)},
                             {katalog, static_cast<double>(ops.Katalogstein)}});
}

// The switches that follow from the kind of element and are no user input
// (in the order of the file): the buckling check in two directions is a
// pier's ("zweiachs."), the combined check of bending and buckling a wall's
// ("Druck/Knicken"); each is on for its kind and off for the other. Named as
// the options page names them.
struct Objektart_Schalter {
  std::int32_t Stab_MwkOps::*schalter;
  std::size_t feld;  // its byte offset in the record (MwkOps_Gelesen)
  const char* was;
  int art;  // the kind that has it: 0 wall, 1 pier
};
const Objektart_Schalter kObjektart_Schalter[] = {
    {&Stab_MwkOps::Nw_Schiefe_Biegung, offsetof(Stab_MwkOps, Nw_Schiefe_Biegung),
     "Nachweis der schiefen Biegung bei zweiachsiger Beanspruchung", 1},
    {&Stab_MwkOps::Nw_Biegung_Knicken, offsetof(Stab_MwkOps, Nw_Biegung_Knicken),
     "Nachweis bei kombinierter Beanspruchung von Biegung und Knicken", 0},
};

// One switch of the kind as a file holds it (only those its record holds):
// the kind sets it, so its word is passed over when the record read is
// compared with the record written, which holds it as the host
// application's rules write it (Check_Stab_MwkOps). A value that is neither
// that nor the kind's is named with what the kind sets and why; the
// defaults record (pier -1) becomes walls and piers alike, 0 and 1 are each
// one kind's. A value other than 0 and 1 is left to the comparison, which
// names it as damaged.
struct Objektart_Befund {
  std::size_t feld;
  std::string hinweis;  // empty: nothing to name
};
std::vector<Objektart_Befund> Objektart_Befunde(const MwkOps_Gelesen& gelesen, int pier, int design_code) {
  Stab_MwkOps geschrieben = gelesen.Werte;
  if (pier >= 0) Set_Mauerwerk_Objektart(geschrieben, pier);
  Check_Stab_MwkOps(&geschrieben, design_code);
  std::vector<Objektart_Befund> out;
  for (const Objektart_Schalter& s : kObjektart_Schalter) {
    const std::int32_t wert = gelesen.Werte.*s.schalter;
    if (gelesen.Wort(s.feld) == nullptr || (wert != 0 && wert != 1)) continue;
    Objektart_Befund b{s.feld, std::string()};
    const std::int32_t nach_art = pier == s.art ? 1 : 0;
    if (pier >= 0 && wert != nach_art && wert != geschrieben.*s.schalter) {
      const char* eigene = s.art == 0 ? "Wände" : "Pfeiler";
      b.hinweis = wert != 0 ? std::string(s.was) + " gilt nur für " + eigene + " - ausgeschaltet"
                            : std::string(s.was) + " gilt für " + (s.art == 0 ? "jede Wand" : "jeden Pfeiler") +
                                  " - eingeschaltet";
    }
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace

Stab_MwkOps Get_Mauerwerk_Optionen(const Mauerwerk_Daten& rec) {
  Stab_MwkOps ops;
  std::memcpy(&ops, rec.MwkOps, sizeof ops);
  return ops;
}

void Set_Mauerwerk_Optionen(Mauerwerk_Daten& rec, const Stab_MwkOps& ops) {
  std::memcpy(rec.MwkOps, &ops, sizeof ops);
}

int Mauerwerk_Bibliothekscode() { return Get_Design_Code() != 0 ? 22 : 9; }
Mwk_Regeln Mauerwerk_Regeln_des_Projekts() {
  return Mwk_Regeln_des_Codes(Mauerwerk_Bibliothekscode(), Get_NAD_EC6_Params());
}

void Init_Mauerwerk_Defaults(Mauerwerk_Daten* rec) {
  if (rec == nullptr) return;
  *rec = Mauerwerk_Daten{};
  Stab_MwkOps ops;
  Set_Stab_MwkOps_Defaults(&ops, Mauerwerk_Bibliothekscode());
  ops.Steinsorte = Mwk_Mauerziegel;
  ops.Lochbild = Mwk_Vollstein;
  ops.Festigkeitsklasse = 6;  // "16"
  ops.Moertelgruppe = Mwk_MG_IIIa;
  ops.Nw_Exzentrizitaet = 1;
  ops.Nw_Druck = 1;
  ops.Nw_Schub = 1;
  ops.Nw_Knicken = 1;
  ops.Zug_ignorieren = 0;
  Set_Mauerwerk_Optionen(*rec, ops);
  rec->Dicke = 24.0;
  rec->Pfeiler_b = 36.0;
  rec->Pfeiler_d = 36.0;
  rec->Wichte = 18.0;
  double E = 0.0, G = 0.0;
  Get_Mauerwerk_Moduln(ops, &E, &G);
  rec->G_Modul = G * 0.001;
  Reset_Mauerwerk_Kennwerte(*rec);
}

void Mauerwerk_Kennwerte_ableiten(Mauerwerk_Daten& rec, int pier) {
  if (!rec.Lesefehler.empty()) return;  // a refused record is not calculated
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  Check_Stab_MwkOps(&ops, Mauerwerk_Bibliothekscode());
  Set_Mauerwerk_Optionen(rec, ops);
  Reset_Mauerwerk_Kennwerte(rec);
  // Both dimensions repaired as the reader repairs them; the check of the
  // element's own kind runs last, as it sets the switches of its kind (the
  // defaults: the pier's last, as the reader leaves them).
  const int last = pier == 0 ? 0 : 1;
  Check_Mauerwerk_Eingabe(rec, 1 - last, 1, nullptr);
  Check_Mauerwerk_Eingabe(rec, last, 1, nullptr);
}

void Reset_Mauerwerk_Kennwerte(Mauerwerk_Daten& rec) {
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ops.phi_Ende = -1.0;
  ops.Grenzschlankheit = -1.0;
  Set_Mauerwerk_Optionen(rec, ops);
}

void Write_Mauerwerk_Daten(FILE* file, const Mauerwerk_Daten& rec, int wandmittelachse) {
  Print_C(file, " %d\n", kMauerwerk_Version);
  Print_C(file, " %lf", rec.Dicke);
  Print_C(file, " %lf %lf", rec.Pfeiler_b, rec.Pfeiler_d);
  Print_C(file, " %d\n", wandmittelachse);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  Write_Stab_MwkOps(&ops, 0, file, Mauerwerk_Bibliothekscode());
  Print_C(file, " %lf", rec.Wichte);
  Print_C(file, " %lf\n", rec.G_Modul);
}

void Init_Mauerwerk_Defaults_geprueft(Mauerwerk_Daten& rec) {
  Init_Mauerwerk_Defaults(&rec);
  Check_Mauerwerk_Eingabe(rec, 0, 1, nullptr);
  Check_Mauerwerk_Eingabe(rec, 1, 1, nullptr);
}

bool Read_Mauerwerk_Daten(FILE* file, Mauerwerk_Daten& rec, int& wandmittelachse, int pier) {
  Satzleser in(file);
  // The defaults as a read record holds them, so that saving and reading
  // again gives the same lines; the record is marked as refused (its element
  // is not calculated with values it does not hold).
  const auto fail = [&] {
    Init_Mauerwerk_Defaults_geprueft(rec);
    rec.Lesefehler = in.Fehler().empty() ? "Satz nicht lesbar" : in.Fehler();
    return false;
  };
  constexpr double kCm_max = 1.0e4;
  int version = -1;
  if (!in.I(version, "Version", 0, kMauerwerk_Version)) return fail();
  Mauerwerk_Daten r = rec;
  r.Lesehinweise.clear();
  r.Abgeschaltete_Worte.clear();
  // Dimensions below 0.01 cm are repaired by the input check below.
  if (!in.D(r.Dicke, "Dicke", -kCm_max, kCm_max)) return fail();
  in.D(r.Pfeiler_b, "Pfeiler_b", -kCm_max, kCm_max);
  if (!in.D(r.Pfeiler_d, "Pfeiler_d", -kCm_max, kCm_max) || !in.ok()) return fail();
  int axis = 0;
  if (version >= 1 && !in.I(axis, "Wandmittelachse")) return fail();
  wandmittelachse = axis;
  int tag = 0;
  MwkOps_Gelesen gelesen;
  Stab_MwkOps* ops = Read_Stab_MwkOps(&tag, file, Mauerwerk_Bibliothekscode(), &gelesen);
  if (ops == nullptr) {
    in.Melden("Mauerwerksoptionen nicht lesbar (ein Wert fehlt, ist keine Zahl oder nicht endlich)",
              true);
    return fail();
  }
  Set_Mauerwerk_Optionen(r, *ops);
  Free_Stab_MwkOps(ops);
  // The factor k_A as the file holds it (under EC 6 the check sets it to 0,
  // "by the code"): 0 or the range of the rules, named with its line.
  const double k_A = gelesen.Werte.k_A;
  if (!Mwk_kA_zulaessig(k_A)) {
    const MwkOps_Wort* wort = gelesen.Wort(offsetof(Stab_MwkOps, k_A));
    in.Melden(wort != nullptr ? wort->Position : -1L, kMwk_kA.field,
              Range_Number_Text(k_A) + Range_Fault_Words(kMwk_kA) + " (0: nach Norm)");
    return fail();
  }
  // Switches of the file that the check turned off (proofs this program
  // does not make, options the code does not know): named with the reason,
  // their words passed over when the record read is compared with the
  // record written. The options' words follow the version, the three
  // dimensions and (from version 1) the all-walls option.
  const std::size_t davor = version >= 1 ? 5 : 4;
  const auto vorbei = [&](std::size_t feld) {
    const MwkOps_Wort* wort = gelesen.Wort(feld);
    if (wort != nullptr && gelesen.Nummern_bekannt)
      r.Abgeschaltete_Worte.push_back(davor + static_cast<std::size_t>(wort->Nummer));
  };
  for (const MwkOps_Abschaltung& a : MwkOps_Abschaltungen(gelesen, Mauerwerk_Bibliothekscode())) {
    r.Lesehinweise.push_back(std::string(a.Was) + " " + a.Warum + " - ausgeschaltet");
    vorbei(a.Feld);
  }
  // The switches of the element's kind: set by the kind, not read; a value
  // of the file that the kind turns is named.
  for (const Objektart_Befund& b : Objektart_Befunde(gelesen, pier, Mauerwerk_Bibliothekscode())) {
    if (!b.hinweis.empty()) r.Lesehinweise.push_back(b.hinweis);
    vorbei(b.feld);
  }
  // Typed masonry derives its creep coefficient and limit slenderness from
  // its unit and mortar (the input check below); free parameters keep those
  // the file holds (a typed value, 0 for no creep, or -1: the general ones).
  if (Get_Mauerwerk_Optionen(r).Freie_Parameter == 0) Reset_Mauerwerk_Kennwerte(r);
  if (version >= 2) {
    if (!in.D(r.Wichte, "Wichte", 0.0, 1000.0)) return fail();
  } else {
    r.Wichte = 18.0;
  }
  if (version >= 3) {
    if (!in.D(r.G_Modul, "G_Modul", 0.0, kSatz_Grenze)) return fail();
  } else {
    r.G_Modul = Get_Mauerwerk_Optionen(r).E / 2.4;
  }
  r.Satztext.clear();
  r.Lesefehler.clear();
  // A value outside its field's range is reported with the field named, not
  // repaired into another value: like any other value the reader refuses, the
  // record falls back to the defaults and is marked, so that its element is
  // not calculated until it is put right (the file itself is kept as .bak
  // before the next save).
  std::string bereich = Mauerwerk_Bereichsfehler(r, -1);
  if (bereich.empty()) bereich = Mauerwerk_Dickenregel_Fehler(r, pier);
  if (!bereich.empty()) {
    Init_Mauerwerk_Defaults_geprueft(rec);
    rec.Lesefehler = bereich;
    return false;
  }
  Check_Mauerwerk_Eingabe(r, 0, 1, nullptr);
  Check_Mauerwerk_Eingabe(r, 1, 1, nullptr);
  rec = r;
  return true;
}

void Set_Mauerwerk_Objektart(Stab_MwkOps& ops, int pier) {
  for (const Objektart_Schalter& s : kObjektart_Schalter) ops.*s.schalter = pier == s.art ? 1 : 0;
}

void Set_Mauerwerk_Objektart(Mauerwerk_Daten& rec, int pier) {
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  Set_Mauerwerk_Objektart(ops, pier);
  Set_Mauerwerk_Optionen(rec, ops);
}

int Check_Mauerwerk_Eingabe(Mauerwerk_Daten& rec, int pier, int repair, std::string* message) {
  return Check_Mauerwerk_Eingabe(Mauerwerk_Regeln_des_Projekts(), rec, pier, repair, message);
}

int Check_Mauerwerk_Eingabe(const Mwk_Regeln& regeln, Mauerwerk_Daten& rec, int pier, int repair,
                            std::string* message) {
  const auto say = [&](const std::string& text) {
    if (message != nullptr) *message = text;
  };
  int result = 0;
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  if (pier == 0) {
    if (rec.Dicke < 0.01) {
      if (repair != 0) {
        rec.Dicke = 30.0;
      } else {
        say("Wand: Eingabedaten überprüfen - Wanddicke\n");
        result = 1;
      }
    }
  } else {
    if (rec.Pfeiler_d < 0.01 || rec.Pfeiler_b < 0.01) {
      if (repair != 0) {
        if (rec.Pfeiler_d < 0.01) rec.Pfeiler_d = 40.0;
        if (rec.Pfeiler_b < 0.01) rec.Pfeiler_b = 40.0;
      } else {
        say("Pfeiler: Eingabedaten überprüfen - Querschnittsabmessungen\n");
        result = 1;
      }
    }
  }
  Set_Mauerwerk_Objektart(ops, pier);
  // A place outside its list is named, never moved to the list's end: the
  // record is not calculated with a class it does not hold.
  const std::string platz = Listenplatz_Fehler(ops);
  if (!platz.empty()) {
    say(platz + "\n");
    return 1;
  }
  if (ops.Freie_Parameter == 0) {
    // f_k of the unit the record names (its catalogue unit, the approval's
    // strength of one that has them): the value the document prints and
    // the check, the stiffness and E = K_E · f_k take.
    ops.fk = Mauerwerk_fk(regeln, ops);
    ops.E = Calc_Mwk_E_Modul(regeln, ops.fk, ops.Steinsorte);
    ops.fb = Get_Mwk_Steinfestigkeit(regeln, ops.Festigkeitsklasse);
    ops.fbt = Get_Mwk_Steinzugfestigkeit(regeln, ops.Lochbild, ops.fb, ops.Steinsorte);
    ops.fvk0 = Get_Mwk_fvk0(regeln, ops.Moertelgruppe);
    ops.fxk1 = Get_Mwk_fxk1(regeln, ops.Steinsorte, ops.Moertelgruppe);
    ops.fxk2 = Get_Mwk_fxk2(regeln, ops.Steinsorte, ops.Moertelgruppe);
    if (ops.phi_Ende < -0.001)
      ops.phi_Ende = Get_Mwk_Endkriechzahl(regeln, ops.Steinsorte, ops.Moertelgruppe, &ops.Grenzschlankheit);
    rec.Wichte = Get_Mwk_Wichte(ops.Rohdichteklasse, ops.Moertelgruppe);
    double E = 0.0, G = 0.0;
    Get_Mauerwerk_Moduln(regeln, ops, &E, &G);
    rec.G_Modul = G * 0.001;
  }
  Set_Mauerwerk_Optionen(rec, ops);
  if (ops.fk < 0.01 || ops.E < 0.01 || ops.fb < 0.01 || ops.fbt < 0.01 || ops.fvk0 < 0.01) {
    say("Eingabedaten überprüfen - Mauerwerksfestigkeit nicht ermittelbar\n");
    return 1;
  }
  // Beyond the checks above: no value outside its field's range (a unit
  // weight of 0, a thickness of 1e308, an older file) is calculated with.
  if (repair == 0 && result == 0) {
    std::string bereich = Mauerwerk_Bereichsfehler(rec, pier);
    if (bereich.empty()) bereich = Mauerwerk_Dickenregel_Fehler(rec, pier);
    if (!bereich.empty()) {
      say(bereich + "\n");
      return 1;
    }
  }
  return result;
}

std::string Mauerwerk_Bereichsfehler(const Mauerwerk_Daten& rec, int pier) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  const std::string platz = Listenplatz_Fehler(ops);
  if (!platz.empty()) return platz;
  std::vector<Range_Value> werte;
  if (pier != 1) werte.push_back({kMwk_Dicke, rec.Dicke});
  if (pier != 0) {
    werte.push_back({kMwk_Pfeiler_b, rec.Pfeiler_b});
    werte.push_back({kMwk_Pfeiler_d, rec.Pfeiler_d});
  }
  // The unit dimensions and the shear factor, also where no page shows them:
  // a value of a file is calculated with.
  werte.push_back({kMwk_Steinlaenge, ops.Steinlaenge});
  werte.push_back({kMwk_Steinhoehe, ops.Steinhoehe});
  werte.push_back({kMwk_Ueberbindemass, ops.Ueberbindemass});
  werte.push_back({kMwk_c_Schub, ops.c_Schub});
  // k_A: 0 stands for "by the code".
  if (ops.k_A != 0.0) werte.push_back({kMwk_kA, ops.k_A});
  if (ops.Freie_Parameter != 0) {
    werte.push_back({kMwk_fk, ops.fk});
    werte.push_back({kMwk_E, ops.E});
    // The reader does not know the kind: a shear modulus outside is named
    // there too (a pier's record holds one as well), not only when the
    // stiffness of the wall cannot be found.
    if (pier != 1) werte.push_back({kMwk_G_Modul, rec.G_Modul});
    werte.push_back({kMwk_fb, ops.fb});
    werte.push_back({kMwk_fbt, ops.fbt});
    werte.push_back({kMwk_fvk0, ops.fvk0});
    werte.push_back({kMwk_Wichte, rec.Wichte});
  }
  // The fields of the options page that the record holds as the page shows
  // them.
  for (const Range_Value& v : {Range_Value{kMwk_Steinlaenge, ops.Steinlaenge},
                               Range_Value{kMwk_Steinhoehe, ops.Steinhoehe},
                               Range_Value{kMwk_Anschuetthoehe, ops.Anschuetthoehe},
                               Range_Value{kMwk_Bodenwichte, ops.Bodenwichte},
                               Range_Value{kMwk_Erddruckbeiwert, ops.Erddruckbeiwert},
                               Range_Value{kMwk_w_Ed, ops.w_Ed},
                               Range_Value{kMwk_Deckenauflagertiefe, ops.Deckenauflagertiefe},
                               Range_Value{kMwk_Daemmstreifen, ops.Daemmstreifen},
                               Range_Value{kMwk_Fuss_Exzentrizitaet, ops.Fuss_Exzentrizitaet}})
    werte.push_back(v);
  // The fields the record holds in other units than the page, in the page's
  // units (a1 in m, l1 and d1 in mm, the head-load share in %), and the
  // place that holds the buckling length (hk / hw) or the buckling factor β
  // as the switch of the page says. A pressure factor of 0 stands for "by
  // the code".
  werte.push_back({kMwk_a1, ops.a1 / 100.0});
  werte.push_back({kMwk_l1, ops.l1 * 10.0});
  werte.push_back({kMwk_d1, ops.d1 * 10.0});
  werte.push_back({kMwk_e1, ops.e1});
  werte.push_back({ops.Knick_Eingabe == 1 ? kMwk_Knickbeiwert : kMwk_Knicklaenge, ops.Knickwert});
  if (ops.Pressungsfaktor != 0.0) werte.push_back({kMwk_Pressungsfaktor, ops.Pressungsfaktor});
  werte.push_back({kMwk_Einspannung, static_cast<double>(ops.Einspannung_oben)});
  werte.push_back({kMwk_Einspannung, static_cast<double>(ops.Einspannung_unten)});
  werte.push_back({kMwk_Kopflast_Anteil, ops.Kopflast_Anteil * 100.0});
  std::string f = First_Out_Of_Range(werte);
  // The overlap within half the unit length (the rule the page holds).
  if (f.empty()) f = Mwk_Ueberbindemass_Fehler(ops);
  return f;
}

std::string Mauerwerk_Dickenregel_Fehler(const Mauerwerk_Daten& rec, int pier) {
  const Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  const std::string wand = Mwk_Dicke_Fehler(ops, kMwk_Dicke.field, rec.Dicke);
  const std::string pfeiler = Mwk_Dicke_Fehler(ops, kMwk_Pfeiler_d.field, rec.Pfeiler_d);
  if (pier == 0) return wand;
  if (pier == 1) return pfeiler;
  // The defaults record: its sheet held it for the kind it showed; what
  // neither kind admits is named (a new element of the other kind gets the
  // rule's message from its check and its page).
  return wand.empty() || pfeiler.empty() ? std::string() : wand;
}

}  // namespace kuvo
