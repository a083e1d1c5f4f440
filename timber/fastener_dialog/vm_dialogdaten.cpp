// Moving one side of a wall's fastener block into the dialog's working
// values and back, and filling the connection record of a side.
#include <cstddef>
#include <cstring>

#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"

namespace kuvo::timber {

namespace {

int Seite(int seite) { return seite == 1 ? 1 : 0; }

// Low byte of an int field, taken as a signed code (service classes and
// the member's material code).
signed char Low_Byte(std::int32_t wert) { return static_cast<signed char>(wert & 0xFF); }

// The fields that travel between a side and the working values.
template <bool zum_block, class Block, class Werte>
void Felder(Block& b, Werte& w, int s) {
  auto x = [](auto& feld, auto& wert) {
    if constexpr (zum_block) feld = wert;
    else wert = feld;
  };
  x(b.Typ[s], w.Typ);
  x(b.Kopf[s], w.Kopf);
  x(b.Gewinde[s], w.Gewinde);
  x(b.Verfahren[s], w.Verfahren);
  x(b.Seilwirkung[s], w.Seilwirkung);
  x(b.Vorgebohrt[s], w.Vorgebohrt);
  x(b.Vorgebohrt_Kern[s], w.Vorgebohrt_Kern);
  x(b.Reihen[s], w.Reihen);
  x(b.Katalogsatz[s], w.Katalogsatz);
  x(b.Katalogwert[s], w.Katalogwert);
  x(b.Geharzt[s], w.Geharzt);
  x(b.Mindestdicke[s], w.Mindestdicke);
  x(b.Frei_Parameter[s], w.Frei_Parameter);
  x(b.Scheibe[s], w.Scheibe);
  x(b.Scheibe_Art[s], w.Scheibe_Art);
  x(b.Scheibe_auto[s], w.Scheibe_auto);
  x(b.Scheibe_du[s], w.Scheibe_du);
  x(b.fu[s], w.fu);
  x(b.d1[s], w.d1);
  x(b.Klammerwinkel[s], w.Klammerwinkel);
  x(b.d[s], w.d);
  x(b.dk[s], w.dk);
  x(b.l[s], w.l);
  x(b.l_ef[s], w.l_ef);
  x(b.a_v[s], w.a_v);
}

// Copies one side onto the other: everything but the effective length,
// predrilled, the method and the rope-effect increase, which stay per side.
void Spiegeln(VM_Dialogdaten* b, int von, int nach) {
  b->Arbeit.Nkl_Beplankung[nach] = b->Arbeit.Nkl_Beplankung[von];
  b->Typ[nach] = b->Typ[von];
  b->Kopf[nach] = b->Kopf[von];
  b->Gewinde[nach] = b->Gewinde[von];
  b->d[nach] = b->d[von];
  b->dk[nach] = b->dk[von];
  b->l[nach] = b->l[von];
  b->a_v[nach] = b->a_v[von];
  b->Scheibe_du[nach] = b->Scheibe_du[von];
  b->fu[nach] = b->fu[von];
  b->d1[nach] = b->d1[von];
  b->Klammerwinkel[nach] = b->Klammerwinkel[von];
  b->Vorgebohrt_Kern[nach] = b->Vorgebohrt_Kern[von];
  b->Katalogsatz[nach] = b->Katalogsatz[von];
  b->Katalogwert[nach] = b->Katalogwert[von];
  b->Geharzt[nach] = b->Geharzt[von];
  b->Mindestdicke[nach] = b->Mindestdicke[von];
  b->Reihen[nach] = b->Reihen[von];
  b->Frei_Parameter[nach] = b->Frei_Parameter[von];
  b->Scheibe[nach] = b->Scheibe[von];
  b->Scheibe_Art[nach] = b->Scheibe_Art[von];
  b->Scheibe_auto[nach] = b->Scheibe_auto[von];
  // The per-side values, held to the fastener the side has now.
  if (b->l_ef[nach] > b->l[nach]) b->l_ef[nach] = b->l_ef[von];
  if (b->Typ[nach] == VMT_Nagel && b->Seilwirkung[nach] == 0) b->l_ef[nach] = b->l[nach];
  if (!Zeigt_VM_Vorgebohrt(b->Typ[nach])) b->Vorgebohrt[nach] = 0;
}

}  // namespace

bool Zeigt_VM_Vorgebohrt(int typ) {
  return typ != VMT_Klammer && typ != VMT_SPAX_Senk_VG && typ != VMT_ASSY_VG_Zylinder &&
         typ != VMT_ASSY_VG_Senk;
}

int Map_VM_Untertyp(int typ, int kopf, int gewinde) {
  if (typ != VMT_Schraube_1A && typ != VMT_Sondernagel_1A) return typ;
  // Classes 1-3 by A-C: screws 2-10, special nails 16-24.
  if (kopf >= 0 && kopf <= 2 && gewinde >= 0 && gewinde <= 2) return typ + 3 * kopf + gewinde;
  // Special nails of the head classes D-F: 34-42.
  if (typ == VMT_Sondernagel_1A && kopf >= 1 && kopf <= 3 && gewinde >= 3 && gewinde <= 5)
    return VMT_Sondernagel_1D + 3 * (kopf - 1) + (gewinde - 3);
  return kVM_Untertyp_ungueltig;
}

int VM_Dialog_Typcode(const VM_Dialogwerte& w) {
  if (w.Typ == VMT_Sondernagel_1A && w.Sondercode != 0) return w.Sondercode;
  return Map_VM_Untertyp(w.Typ, w.Kopf, w.Gewinde);
}

namespace {

// The classes a specific code names (the inverse of Map_VM_Untertyp): the
// wall calculates a side by its code, whatever its class fields hold.
void Klassen_des_Codes(int code, std::int32_t& kopf, std::int32_t& gewinde) {
  int basis = -1, kopf0 = 0, gewinde0 = 0;
  if (code > VMT_Schraube_1A && code <= VMT_Schraube_3C) basis = VMT_Schraube_1A;
  else if (code > VMT_Sondernagel_1A && code <= VMT_Sondernagel_3C) basis = VMT_Sondernagel_1A;
  else if (code >= VMT_Sondernagel_1D && code <= VMT_Sondernagel_3F) {
    basis = VMT_Sondernagel_1D;
    kopf0 = 1;
    gewinde0 = 3;
  }
  if (basis < 0) return;
  kopf = kopf0 + (code - basis) / 3;
  gewinde = gewinde0 + (code - basis) % 3;
}

}  // namespace

void Load_VM_Dialogwerte(VM_Dialogwerte& w, const VM_Dialogdaten* block, int seite) {
  if (block == nullptr) return;
  Felder<false>(*block, w, Seite(seite));
  Klassen_des_Codes(w.Typ, w.Kopf, w.Gewinde);
  w.Sondercode = w.Typ == VMT_Simpson_CNA || w.Typ == VMT_Simpson_CSA ? w.Typ : 0;
  if (Is_Sondernagel(w.Typ)) w.Typ = VMT_Sondernagel_1A;
  else if (Is_Schraube(w.Typ)) w.Typ = VMT_Schraube_1A;
  if (w.l_ef <= 1.0) w.l_ef = w.l / 4.0;
  vm_dialog::Als_gezeigt(w);
  w.Gezeigt.Geladen = 1;
}

bool Gleiche_Seitenwerte(const VM_Dialogwerte& a, const VM_Dialogwerte& b) {
  // The fields of the side lie before Gezeigt without gaps (16 int32, then
  // 9 doubles).
  static_assert(offsetof(VM_Dialogwerte, Gezeigt) == 16 * sizeof(std::int32_t) + 9 * sizeof(double));
  return std::memcmp(&a, &b, offsetof(VM_Dialogwerte, Gezeigt)) == 0;
}

void Store_VM_Dialogwerte(const VM_Dialogwerte& w, VM_Dialogdaten* block, int seite) {
  if (block == nullptr) return;
  const int s = Seite(seite);
  Felder<true>(*block, w, s);
  block->Typ[s] = VM_Dialog_Typcode(w);
  // The side just stored wins: copying 0 → 1 and then 1 → 0 would throw
  // away what was typed for side 1 while side 0 mirrors.
  if (block->Arbeit.Spiegeln[0] != 0 || block->Arbeit.Spiegeln[1] != 0) Spiegeln(block, s, 1 - s);
}

double Set_VM_gammaM(const Holz_Regeln& regeln, VM_Dialogdaten* block, int seite) {
  VM_Arbeitsdaten& a = block->Arbeit;
  const int s = Seite(seite);
  a.gammaM[0] = Get_gammaM_Material(regeln, Low_Byte(a.Rippe_Art), a.Rippe_Guete, 0);
  const int art = a.Beplankung_Art[s];
  if (art == HMT_Ohne) return 0.0;
  // The free material's own factor, whichever code marks it (kind 14 or
  // grade -999).
  if (Is_Freies_Material(art, a.Beplankung_Guete[s]) != 0) return a.Frei[s].gamma_M;
  return Get_gammaM_Material(regeln, static_cast<signed char>(art), a.Beplankung_Guete[s], 0);
}

int Fill_VM_Verbindung(const Holz_Regeln& regeln, const VM_Dialogwerte& w, VM_Dialogdaten* block, int seite,
                       VM_Verbindung* vm) {
  std::memset(vm, 0, sizeof *vm);
  const int s = Seite(seite);
  const double gammaM_Beplankung = Set_VM_gammaM(regeln, block, s);
  const VM_Arbeitsdaten& a = block->Arbeit;
  const bool frei = Is_Freies_Material(a.Beplankung_Art[s], a.Beplankung_Guete[s]) != 0;

  vm->Typ = VM_Dialog_Typcode(w);
  vm->Katalogsatz = w.Katalogsatz;
  vm->Vorgebohrt = w.Vorgebohrt;
  vm->Lochspiel = 0;
  vm->Bolzen_Gewinde = 0;
  vm->n = 1;
  vm->Fichte_Tanne_Kiefer = block->Fichte_Tanne_Kiefer;
  vm->Douglasie = block->Douglasie;
  vm->Mindestdicke_818 = w.Mindestdicke;
  vm->Stahlguete = 0;
  vm->Nkl1 = Low_Byte(a.Nkl_Beplankung[s]);
  vm->Nkl2 = Low_Byte(a.Nkl_Rippe);
  vm->Kled = kVM_Dialog_KLED;
  vm->Vorgebohrt_Kern = w.Vorgebohrt_Kern;
  vm->d = w.d;
  vm->d1 = w.d1;
  vm->dk = w.dk;
  vm->l = w.l;
  vm->l_ef = w.l_ef;
  vm->d_Duebelbolzen = 0.0;
  vm->Schnittigkeit = 1;
  vm->Verfahren = static_cast<std::int8_t>(w.Verfahren);
  vm->Randerhoehung = a.Randerhoehung_frei != 0 ? block->Randerhoehung : 0;
  vm->Seilwirkung = w.Seilwirkung;
  vm->Material1 = static_cast<std::int8_t>(frei ? a.Frei[s].Typ : a.Beplankung_Art[s]);
  vm->Material2 = Low_Byte(a.Rippe_Art);
  vm->Guete1 = frei ? kHolz_Frei_Code : a.Beplankung_Guete[s];
  vm->Guete2 = a.Rippe_Guete;
  vm->Geharzt = w.Geharzt;
  vm->Fasersaettigung = block->Fasersaettigung;
  vm->t1 = a.Beplankung_t[s];
  vm->t2 = a.Rippe_h * 10.0;  // cm → mm
  vm->alpha1 = 0.0;
  vm->alpha2 = 0.0;
  vm->Klammerwinkel1 = w.Klammerwinkel;
  vm->Klammerwinkel2 = w.Klammerwinkel;
  vm->Einschraubwinkel = 90.0;
  vm->Holzfeuchte = 0.0;
  vm->gamma_M1 = gammaM_Beplankung;
  vm->gamma_M2 = a.gammaM[0];
  vm->gamma_Ms = a.gammaM[1];
  vm->d_Scheibe = w.Scheibe != 0 ? w.Scheibe_du : -1.0;
  vm->fu = (Is_Schraube(vm->Typ) || vm->Typ == VMT_Klammer || Is_Sondernagel(vm->Typ)) ? w.fu
                                                                                      : 600.0;
  // A free panel is calculated with its own values (density, k_mod,
  // embedding law): without them it would count as a panel of density 0.
  if (frei) vm->Frei = a.Frei[s];
  return 1;
}

}  // namespace kuvo::timber
