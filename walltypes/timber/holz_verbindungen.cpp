// Fastener connections of a timber frame wall and the partial factors γM.
#include "walltypes/timber/holz_verbindungen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "codes/nad.h"
#include "common/field_range.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/holzgueten.h"
#include "timber/steico.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

namespace {

constexpr int kOhne_Beplankung = timber::HMT_Ohne;

void Set_Holz_GammaM_Seite(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int s, int flag) {
  const int art = rec.Beplankung_Art[s];
  if (art != kOhne_Beplankung) rec.GammaM = Get_Holz_GammaM_Beplankung(regeln, rec, s, flag);
  rec.GammaM_grund = rec.GammaM;
  rec.GammaM_ausserg = timber::Get_gammaM_Material(regeln, static_cast<signed char>(art), rec.Beplankung_Guete[s], 1);
}

void Fill_Arbeitsdaten(Holz_Daten& rec) {
  Holz_VM_Arbeitsdaten& w = rec.VM_Arbeitsdaten;
  w.Kopierschalter[0] = rec.Vorne_wie_hinten;
  w.Kopierschalter[1] = rec.Hinten_wie_vorne;
  for (int s = 0; s < 2; ++s) {
    w.Nutzungsklasse[s] = rec.Nutzungsklasse[s];
    w.Beplankung_Art[s] = rec.Beplankung_Art[s];
    w.Beplankung_Guete[s] = rec.Beplankung_Guete[s];
    w.Beplankung_t[s] = rec.Beplankung_t[s];
    w.Frei[s] = rec.Frei[s];
  }
  w.Rippe_Art = rec.Rippe_Art;
  w.Rippe_Guete = rec.Rippe_Guete;
  w.Plattenraender_schubsteif = rec.Plattenraender_schubsteif;
  w.Nutzungsklasse_Rippen = rec.Nutzungsklasse_Rippen;
  w.GammaM = rec.GammaM;
  w.GammaM_VM = rec.GammaM_VM;
  w.Rippe_h = rec.Rippe_h;
  w.Rippe_b = rec.Rippe_b;
  w.Gurt_b = rec.Gurt_b;
  w.Flag = 0;
}

// Thickness (mm) of the member that the fasteners of a case go into: the
// core thickness of the wall, for a product stud the depth of its flange.
double Dicke_Bauteil2(const Holz_Daten& rec, int art, int guete) {
  const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(art);
  if (t != nullptr && guete >= 0 && guete < t->Anzahl) return t->Zeilen[guete].h_f;
  return rec.Rippe_h * 10.0;
}

// The connections of the current scope, by the bytes of their whole input:
// the connection record (cleared before it is filled), the (empty) result
// record it starts from, and the annex block of the rules. Equal bytes mean
// equal values, so a hit is the result the computation would give; unequal
// padding only misses.
using VM_Memo = Durchgang_Memo<std::pair<int, timber::VM_Ergebnis>>;

VM_Memo& Memo() {
  // Process state of the calculation: one pass of the checks at a time.
  static VM_Memo m;
  return m;
}

int Calc_VM_Gemerkt(const timber::Holz_Regeln& regeln, const timber::VM_Verbindung& vm, timber::VM_Ergebnis* erg) {
  VM_Memo& m = Memo();
  if (!m.Aktiv()) return timber::Calc_VM_Verbindung(regeln, vm, erg, &g_holz_vm_kataloge);
  const void* block = regeln.Annex();
  Memo_Schluessel key;
  key.Dazu(vm, *erg, block);
  const auto kept = m.Hole(key, [&] {
    timber::VM_Ergebnis result = *erg;
    const int code = timber::Calc_VM_Verbindung(regeln, vm, &result, &g_holz_vm_kataloge);
    return std::make_pair(code, result);
  });
  *erg = kept.second;
  return kept.first;
}

}  // namespace

Holz_VM_Memo_Scope::Holz_VM_Memo_Scope() { Memo().Beginn(); }
Holz_VM_Memo_Scope::~Holz_VM_Memo_Scope() { Memo().Ende(); }

Holz_VM_Memo_Zaehler Get_Holz_VM_Memo_Zaehler() { return Memo().Zaehler(); }

const timber::Steico_Tabelle* Get_Holz_Produkttabelle(int material) {
  if (material == timber::HMT_Steico_Wall) {
    return &timber::Steico_Wall_Tabelle();
  }
  if (material == timber::HMT_Steico_Joist) {
    return &timber::Steico_Joist_Tabelle();
  }
  return nullptr;
}

bool Is_Holz_Seite_beplankt(const Holz_Daten& rec, int s) { return rec.Beplankung_Art[s] != kOhne_Beplankung; }

double Get_Holz_GammaM_Beplankung(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, int s, int flag) {
  if (flag == 0 && Is_Holz_Seite_frei(rec, s)) return rec.Frei[s].gamma_M;
  return timber::Get_gammaM_Material(regeln, static_cast<signed char>(rec.Beplankung_Art[s]), rec.Beplankung_Guete[s],
                                     flag);
}

double Get_Holz_GammaM_Glied(const timber::Holz_Regeln& regeln, int art, int guete) {
  return timber::Get_gammaM_Material(regeln, static_cast<signed char>(art), guete, 0);
}

double Get_Holz_VM_a1(const timber::VM_Ergebnis& erg) { return std::max(erg.Abstaende1[0], erg.Abstaende2[0]); }

int Fill_Holztafel_VM_Verbindung(const timber::Holz_Regeln& regeln, timber::VM_Verbindung* vm, int s, int modus, int fall, Holz_Daten& rec) {
  std::memset(vm, 0, sizeof *vm);
  const int typ = rec.VM_Typ[s];
  // Fastener.
  vm->Typ = typ;
  vm->Katalogsatz = rec.VM_Katalogsatz[s];
  vm->d = rec.VM_d[s];
  vm->l = rec.VM_l[s];
  vm->d_Scheibe = rec.VM_Option8[s] != 0 ? rec.VM_Wert1[s] : -1.0;
  vm->d1 = rec.VM_Wert2[s];
  vm->Klammerwinkel1 = rec.VM_Wert3[s];
  vm->Klammerwinkel2 = rec.VM_Wert3[s];
  vm->dk = rec.VM_Wert4[s];
  vm->l_ef = rec.VM_Wert5[s];
  vm->Vorgebohrt = rec.VM_Option2[s];
  vm->Verfahren = static_cast<std::int8_t>(rec.VM_Option3[s]);
  vm->Seilwirkung = rec.VM_Option4[s];
  vm->Vorgebohrt_Kern = rec.VM_Option5[s];
  vm->Geharzt = rec.VM_Option6[s];
  vm->Mindestdicke_818 = rec.VM_Option7[s];
  vm->Fichte_Tanne_Kiefer = rec.Holzart_Nadelholz;
  vm->Douglasie = rec.Holzart_Douglasie;
  vm->Fasersaettigung = rec.Fasersaettigung;
  // The raised capacity of EN 1995-1-1 9.2.4.2 (5) / DIN 1052 10.6 (4) needs
  // shear-stiff panel edges.
  vm->Randerhoehung = rec.Plattenraender_schubsteif != 0 ? rec.Rk_erhoehen : 0;
  // Nails are computed with the wire strength 600 N/mm².
  const bool eigener_Draht = timber::Is_Schraube(typ) != 0 || typ == timber::VMT_Klammer ||
                             timber::Is_Sondernagel(typ) != 0;
  vm->fu = eigener_Draht ? rec.VM_fu[s] : 600.0;
  // Service classes and the load-duration class of the call.
  vm->Nkl1 = static_cast<std::int8_t>(rec.Nutzungsklasse[s]);
  vm->Nkl2 = static_cast<std::int8_t>(rec.Nutzungsklasse_Rippen);
  vm->Kled = static_cast<std::int8_t>(modus);
  // Member 1: the sheathing.
  const int art = rec.Beplankung_Art[s];
  if (art != kOhne_Beplankung) {
    if (Is_Holz_Seite_frei(rec, s)) {
      vm->Material1 = static_cast<std::int8_t>(rec.Frei[s].Typ);
      vm->Guete1 = timber::kHolz_Frei_Code;
      vm->Frei = Get_Holz_Freies_Material(rec, s);
    } else {
      vm->Material1 = static_cast<std::int8_t>(art);
      vm->Guete1 = rec.Beplankung_Guete[s];
    }
    vm->t1 = rec.Beplankung_t[s];
    vm->gamma_M1 = Get_Holz_GammaM_Beplankung(regeln, rec, s, 0);
  }
  // Member 2 by the case.
  int art2 = 0, guete2 = 0;
  switch (fall) {
    case HVM_Rippe_aussen: art2 = rec.Rippe_Art; guete2 = rec.Rippe_Guete; break;
    case HVM_Rippe_innen: art2 = rec.Rippe_innen_Art; guete2 = rec.Rippe_innen_Guete; break;
    case HVM_Gurt_oben: art2 = rec.Gurt_Art; guete2 = rec.Gurt_Guete; break;
    default: art2 = rec.Gurt_unten_Art; guete2 = rec.Gurt_unten_Guete; break;
  }
  vm->Material2 = static_cast<std::int8_t>(art2);
  vm->Guete2 = guete2;
  vm->t2 = fall <= HVM_Rippe_innen ? Dicke_Bauteil2(rec, art2, guete2) : rec.Rippe_h * 10.0;
  if (fall == HVM_Rippe_aussen)
    rec.GammaM = timber::Get_gammaM_Material(regeln, static_cast<signed char>(rec.Rippe_Art), rec.Rippe_Guete, 0);
  // γ_M of the member of the case (the design-value method divides its
  // embedding strength by it).
  vm->gamma_M2 = Get_Holz_GammaM_Glied(regeln, art2, guete2);
  vm->gamma_Ms = rec.GammaM_VM;
  // Fixed entries: lateral load across the grain, one fastener in single
  // shear, no given k_mod.
  vm->Einschraubwinkel = 90.0;
  vm->n = 1;
  vm->Schnittigkeit = 1;
  return 1;
}

timber::VM_Anordnung Get_Holz_VM_Anordnung(const Holz_Daten& rec, int s) {
  timber::VM_Anordnung a;
  a.typ = rec.VM_Typ[s];
  a.d = rec.VM_d[s];
  a.a_v = rec.VM_Abstand[s];
  a.tafel = true;
  a.material1 = Is_Holz_Seite_frei(rec, s) ? rec.Frei[s].Typ : rec.Beplankung_Art[s];
  return a;
}

namespace {

constexpr int kVM_Abstand_a1 = 22;  // the library's code: "Mindestabstand a1 unterschritten"

// The finding 22 of the layout in words, with the rule and the values it
// compares: the spacing a_v along the edge against the larger a1 of both
// members, the sheathing's 20·d or the member's own a1 (of the member case
// c), e.g. "Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm".
std::string Abstand_a1_Befund(const timber::VM_Anordnung& a, const timber::VM_Ergebnis& erg, int c) {
  static const char* const kGlied[4] = {"Rippen außen", "Rippen innen", "Gurt oben", "Gurt unten"};
  const double a1_Platte = 20.0 * a.d;
  const double a1_Glied = erg.Abstaende2[0];
  std::string regel = "a1 = ";
  if (a1_Platte >= a1_Glied)
    regel += "20 d = " + Range_Number_Text(a1_Platte) + " mm";
  else
    regel += Range_Number_Text(a1_Glied) + " mm (" + kGlied[c] + ")";
  return "Mindestabstand a1 unterschritten: a_v = " + Range_Number_Text(a.a_v) + " mm < " + regel;
}

}  // namespace

int Calc_Holztafel_Verbindungen_Seite(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int s, int modus,
                                      std::string* text) {
  if (text != nullptr) text->clear();
  // Every connection is computed from an empty result: a side without
  // sheathing, or a connection the library refuses, holds no values of an
  // earlier calculation (a new start of the program has none either).
  if (!Is_Holz_Seite_beplankt(rec, s)) {
    for (int c = HVM_Rippe_aussen; c <= HVM_Gurt_unten; ++c) Set_Holz_VM_Ergebnis(rec, s, c, timber::VM_Ergebnis{});
    return 0;
  }
  // A free material without its values (chosen on the page, its parameters
  // never entered, or damaged) would reach the library as a board of
  // density, strength and k_mod 0: the side is refused instead.
  if (!Holz_Freies_Material_Fehler(rec, s).empty()) {
    for (int c = HVM_Rippe_aussen; c <= HVM_Gurt_unten; ++c) Set_Holz_VM_Ergebnis(rec, s, c, timber::VM_Ergebnis{});
    return kHolz_Fehler_Freies_Material[s];
  }
  int fehler = 0, anordnung = 0;
  std::string anordnung_text;
  const bool din = regeln.Annex() == nullptr;
  const double reihen = rec.VM_Zusatzreihen[s] + 1.0;
  const timber::VM_Anordnung a = Get_Holz_VM_Anordnung(rec, s);
  for (int c = HVM_Rippe_aussen; c <= HVM_Gurt_unten; ++c) {
    timber::VM_Verbindung vm;
    Fill_Holztafel_VM_Verbindung(regeln, &vm, s, modus, c, rec);
    timber::VM_Ergebnis erg{};
    const int code = Calc_VM_Gemerkt(regeln, vm, &erg);
    if (code != 0) fehler = code;
    // The layout of the connection as the fastener sheet lays it out: the
    // side's rows across the narrower member, the sheathing's fasteners at
    // least 20·d apart along the edge.
    if (code == 0 && anordnung == 0) {
      anordnung = timber::Check_VM_Anordnung(a, 10.0 * std::min(rec.Rippe_b, rec.Gurt_b),
                                             rec.VM_Zusatzreihen[s] + 1, erg);
      if (anordnung == kVM_Abstand_a1) anordnung_text = Abstand_a1_Befund(a, erg, c);
    }
    erg.Rk *= reihen;
    erg.Rd *= reihen;
    erg.Kser *= reihen;
    // Under DIN 1052 the results hold the sheathing's a1 = 20·d for both
    // members.
    if (din) erg.Abstaende1[0] = erg.Abstaende2[0] = 20.0 * rec.VM_d[s];
    Set_Holz_VM_Ergebnis(rec, s, c, erg);
  }
  const int befund = !Holz_VM_Laenge_Fehler(rec, s).empty() ? timber::kVM_Fehler_zu_kurz
                     : fehler != 0                           ? fehler
                                                             : anordnung;
  const int ergebnis = timber::Check_VM_Grenzen(a, befund);
  // The words with the values belong to the layout's finding only.
  if (text != nullptr && fehler == 0 && ergebnis == anordnung && befund == anordnung) *text = anordnung_text;
  return ergebnis;
}

int Calc_Holztafel_Verbindungen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int modus, int befund[2],
                                std::string texte[2]) {
  Fill_Arbeitsdaten(rec);
  int fehler = 0;
  for (int s = 0; s < 2; ++s) {
    const int code = Calc_Holztafel_Verbindungen_Seite(regeln, rec, s, modus, texte != nullptr ? &texte[s] : nullptr);
    if (befund != nullptr) befund[s] = code;
    if (code != 0) fehler = code;
  }
  return fehler;
}

void Set_Holz_GammaM_Rippen(const timber::Holz_Regeln& regeln, Holz_Daten& rec) {
  const signed char art = static_cast<signed char>(rec.Rippe_Art);
  rec.GammaM = timber::Get_gammaM_Material(regeln, art, rec.Rippe_Guete, 0);
  rec.GammaM_grund = rec.GammaM;
  rec.GammaM_ausserg = timber::Get_gammaM_Material(regeln, art, rec.Rippe_Guete, 1);
}

void Set_Holz_GammaM_Hinten(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int flag) { Set_Holz_GammaM_Seite(regeln, rec, 0, flag); }
void Set_Holz_GammaM_Vorne(const timber::Holz_Regeln& regeln, Holz_Daten& rec, int flag) { Set_Holz_GammaM_Seite(regeln, rec, 1, flag); }

}  // namespace kuvo
