// The working state of one check (the design input record with its
// stores) and the reset functions of the input record.
#include "common/mem.h"
#include "concrete/checks/btn015.h"

namespace kuvo {

Btn015_Lauf::~Btn015_Lauf() {
  Btn015_Eingabe& e = Eingabe;
  Init0_Last15_Struct(&e.Lasten);
  Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
  for (void*& puffer : e.Ergebnis.Heiss_Puffer) {
    if (puffer != nullptr) Mem_Free(KUVO_HERE, puffer);
    puffer = nullptr;
  }
  // The check's own load lists (crack, fatigue, stress, tightness, fire).
  Nachweis15_Optionen& o = e.Optionen;
  for (Lasten15_Kopf* l : {&o.Lasten_Riss, &o.Lasten_Schwing, &o.Lasten_Spann, &o.Lasten_Dicht, &o.Lasten_Heiss})
    Init0_Last15_Struct(l);
  if (Material_gemacht) Free_StahlBeton_Struct(&e.Material);
}

void Init0_Btn015_Eingabe(Btn015_Eingabe* e) {
  if (e == nullptr) return;
  // Section part: every field but Querschnittstyp.
  e->Umschnuerung = 0;
  e->Hoehe = e->Gurt_oben_Dicke = e->Gurt_unten_Dicke = e->Breite = 0.0;
  e->Gurt_oben_Breite = e->Gurt_unten_Breite = 0.0;
  e->Achsabstand_1 = e->Achsabstand_2 = e->Querschnitt_Zusatz = 0.0;
  e->Flaeche = e->Traegheitsmoment = e->Schwerpunktabstand = 0.0;
  e->Achsabstand_3 = e->Achsabstand_4 = 0.0;
  e->Richtungsart = 0;
  e->Bewehrungswinkel_1 = e->Bewehrungswinkel_2 = 0.0;
  e->Bezugspunkt_1_x = e->Bezugspunkt_1_y = e->Bezugspunkt_2_x = e->Bezugspunkt_2_y = 0.0;
  e->Lastwinkel_vorhanden = 0;
  e->Transformationsverfahren = 0;

  // Options: everything but the own load lists.
  Nachweis15_Optionen& o = e->Optionen;
  Nachweis15_Optionen neu;
  neu.Lasten_Riss = o.Lasten_Riss;
  neu.Lasten_Schwing = o.Lasten_Schwing;
  neu.Lasten_Spann = o.Lasten_Spann;
  neu.Lasten_Dicht = o.Lasten_Dicht;
  neu.Lasten_Heiss = o.Lasten_Heiss;
  neu.Riss_Bemessungsart = 1;
  neu.Schwing_Bemessungsart = 1;
  neu.Spann_Bemessungsart = 1;
  neu.Dicht_Bemessungsart = 1;
  o = neu;
}

void Init0_Btn015_Listen(Btn015_Eingabe* e) {
  if (e == nullptr) return;
  Nachweis15_Optionen& o = e->Optionen;
  for (Lasten15_Kopf* l : {&o.Lasten_Riss, &o.Lasten_Schwing, &o.Lasten_Spann, &o.Lasten_Dicht, &o.Lasten_Heiss})
    *l = Lasten15_Kopf{};
  e->Textblock = Btn015_Textblock{};
  Init0_Btn015_Eingabe(e);
}

}  // namespace kuvo
