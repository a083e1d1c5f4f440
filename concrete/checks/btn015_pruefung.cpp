// Option validation of a design run: completes the material data, checks
// the options against section kind, code and steel, prepares the loads of
// two-direction elements, appends the robustness load cases and derives the
// layer areas the design starts from.
#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/btn015_trafo.h"

namespace kuvo {

namespace {

// Turns a filled design input into one the design can start from. Init_Nachweis_15 runs its steps
// in a fixed order on one shared Btn015_Eingabe, and they correct its options in place. Many
// unusable options are replaced by a default or switched off with a message; others set a
// rejection flag that takes effect after the last step through Ablehnen, while the two-direction
// step can end the run at once. The order matters: material factors are settled before the fatigue
// and stress steps read them, and the lower ratio bound is reset before the robustness step raises
// it.
constexpr const char* kModul = "calc_15";
// Threshold for "not given": entries below it, so 0 and negative values too, select the default
// wherever an option is compared with it.
constexpr double kNull = 0.001;
// Compared with layer areas in m²: the start value 0.0001 m² (1 cm²) lies far above it, a zeroed
// layer below it.
constexpr double kEps = 1.1920928955078125e-07;
constexpr int kStahl_GFK = 5;           // "ComBAR GFK", glass-fibre bars
constexpr int kStahl_Gittertraeger = 6;

// Bar areas (mm²) of the diameters 6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32 mm.
constexpr double kStabflaeche[12] = {28.2743, 38.4845, 50.2655, 63.6173, 78.5398, 113.0973,
                                     153.938, 201.0619, 314.1593, 490.8739, 615.7522, 804.2477};

// A null stream silences the messages; the corrections and rejections around the calls happen all
// the same.
void Melde(FILE* meldung, const char* text) {
  if (meldung != nullptr) std::fputs(text, meldung);
}

// Kinds 5, 6 and 7 are the two-direction elements, the ones that go through Flaechen_Optionen.
bool Ist_Flaeche(int typ) { return typ == 5 || typ == 6 || typ == 7; }

bool Eurocode(const StahlBeton_Struct& s) { return Get_StahlBeton_Variante(&s) == 4; }

StahlBeton_Beton* Beton(Btn015_Eingabe* e) {
  return e->Material.Anzahl_Beton > 0 ? e->Material.Beton : nullptr;
}

// Without a concrete entry the strength reads 0. The tests on fck then take the normal-strength
// branch, and Spann_Optionen answers a factor of 0 instead of dividing.
double fck_von(Btn015_Eingabe* e) {
  const StahlBeton_Beton* b = Beton(e);
  return b != nullptr ? b->fck : 0.0;
}

// Appends max(n, m) empty load cases (factor 1.0) to the general list and a
// result store of the same size; the count grows by n.
void Robustheitsfaelle(Btn015_Eingabe* e, FILE* meldung, int n, int m) {
  Lasten15_Kopf& l = e->Lasten;
  const int c = std::max(l.Anzahl_Last15, 0);
  // Both stores get room for the larger number, but the count grows by n. With 3 old cases, n = 4
  // and m = 6 they hold 9 slots while the count becomes 7; the two spare slots are initialised but
  // not counted.
  const int plus = std::max(n, m);
  Last15* neu = nullptr;
  Result15* res = nullptr;
  // The allocators answer -1 for success, so any other value is the failure. Nothing in the input
  // is replaced before both have succeeded: on failure the old lists and the count stay as they
  // were, and the robustness request is withdrawn.
  if (Alloc_Last15_Speicher(&neu, c + plus) != -1 || Alloc_Result15_Speicher(&res, c + plus) != -1) {
    Melde(meldung, " Speicherfehler\n");
    Free_Last15_Speicher(&neu);
    Init0_Result15_Struct(&res);
    e->Optionen.Mindestbewehrung = 0.0;
    return;
  }
  // The old cases are copied by value before their list is released below, and they keep their
  // index; the new cases follow behind them.
  for (int i = 0; i < c && l.Last15_Eintraege != nullptr; ++i) neu[i] = l.Last15_Eintraege[i];
  for (int i = c; i < c + plus; ++i) {
    neu[i] = Last15{};
    // Entry 0 is the factor of the case. Ablehnen leaves it out of its test, so an appended case
    // that is still empty counts as one without forces.
    neu[i].Wert[0] = 1.0;
  }
  Free_Last15_Speicher(&l.Last15_Eintraege);
  l.Last15_Eintraege = neu;
  Init0_Result15_Struct(&e->Ergebnis.Result15_Speicher);
  e->Ergebnis.Result15_Speicher = res;
  l.Anzahl_Last15 = c + n;
}

// Step 11: drop trailing cases without forces.
int Ablehnen(Btn015_Eingabe* e) {
  Lasten15_Kopf& l = e->Lasten;
  // Counts back from the end and stops at the first case with a force, so an empty case between
  // loaded ones stays and no index moves. Only the count shrinks, the memory is kept. Example: 3
  // loaded cases plus 4 empty appended ones give 7, and a rejection brings the count back to 3.
  while (l.Anzahl_Last15 > 0 && l.Last15_Eintraege != nullptr) {
    const double* w = l.Last15_Eintraege[l.Anzahl_Last15 - 1].Wert;
    if (w[1] != 0.0 || w[2] != 0.0 || w[4] != 0.0 || w[5] != 0.0 || w[7] != 0.0 || w[8] != 0.0) break;
    --l.Anzahl_Last15;
  }
  return 1;
}

// EN 1992-1-2 / DIN 4102-22 table selectors and load factors by kind.
void Brand_Vorgaben(Nachweis15_Optionen& o, int typ, bool ec) {
  // Option 3 is turned into 1 for two-direction elements before the next test, so they still
  // receive the defaults that options 1 and 3 share.
  if (Ist_Flaeche(typ) && o.Brand_Option == 3) o.Brand_Option = 1;
  if (o.Brand_Option != 1 && o.Brand_Option != 3) return;
  if (o.Brand_Eta < kNull) o.Brand_Eta = 0.7;
  int verfahren;
  double lastfaktor = -1.0;  // unchanged
  if (typ == 5) {
    verfahren = ec ? 58 : 912;
  } else if (typ == 6 || typ == 7) {
    verfahren = ec ? 541 : 35;
    lastfaktor = ec ? 0.7 : 1.0;
  } else {
    verfahren = ec ? (o.Brand_Option == 3 ? 57 : 521) : 31;
  }
  // A selector that is already set wins over the default chosen by kind and code.
  if (o.Brand_Verfahren == 0) o.Brand_Verfahren = verfahren;
  if (o.Brand_Lastfaktor < kNull && lastfaktor > 0.0) o.Brand_Lastfaktor = lastfaktor;
  // Read after the load factor has received its default, because that default decides the level. A
  // Eurocode element of kind 6 without a factor gets 0.7 and hence level 1.0; kind 5 has no
  // default factor, stays below the threshold and gets 0.7.
  const double lastniveau = o.Brand_Lastfaktor >= kNull ? 1.0 : 0.7;
  // With a negative Brand_Seite a given level is respected; otherwise the level is overwritten
  // even if the input had one.
  if (o.Brand_Seite < 0) {
    if (o.Brand_Lastniveau_zul < kNull) o.Brand_Lastniveau_zul = lastniveau;
  } else {
    o.Brand_Lastniveau_zul = o.Brand_Verfahren == 57 ? 0.7 : lastniveau;
  }
}

void Schub_Optionen(Btn015_Eingabe* e, int typ) {
  Nachweis15_Optionen& o = e->Optionen;
  if (o.Schub_Faktor_2 < kNull) o.Schub_Faktor_2 = 1.0;
  // Grades beyond the list are folded back first, since the branches below test the result. Grade
  // 14 becomes 6, which stays 6 for kinds 5 and 7 but goes on to 3 for a beam that takes the else
  // branch.
  if (o.Schub_Stahlguete == 14) o.Schub_Stahlguete = 6;
  else if (o.Schub_Stahlguete > 14) o.Schub_Stahlguete = 13;
  // A kind 0 section with Schub_Verfahren above 0 follows the slab rules for the stirrup grade.
  if (typ == 5 || typ == 7 || (typ == 0 && o.Schub_Verfahren > 0)) {
    if (o.Schub_Stahlguete == 11 || o.Schub_Stahlguete == 12) o.Schub_Stahlguete = 13;
  } else {
    if (o.Schub_Stahlguete == kStahl_Gittertraeger) o.Schub_Stahlguete = 3;
    const bool gitter = e->Material.Anzahl_Stahl > 0 && e->Material.Stahl != nullptr &&
                        e->Material.Stahl[0].Guete == kStahl_Gittertraeger;
    if (o.Schub_Stahlguete == 13 && gitter) o.Schub_Stahlguete = 3;
  }
  if (typ == 3) {
    o.Schub_Option_3 = 0;
  } else if (o.Schub_Option_3 != 0) {
    if (o.Schub_Zusatz == 0 && o.Schub_Stahlguete == kStahl_Gittertraeger) {
      o.Schub_Wert_7 = 0.0;
      o.Schub_Zusatz_Art = 0;
      o.Schub_Faktor = 1.0;
    } else if (o.Schub_Zusatz != 0) {
      // The shear width is the narrower of web and top flange. A web of 40 under a flange of 25
      // gives 25 and switch 2; a web of 30 under a flange of 60 gives 30 and switch 1. The 0.01
      // keeps equal widths on the web branch.
      if (typ == 1 && e->Breite > e->Gurt_oben_Breite + 0.01) {
        o.Schub_Schalter = 2;
        o.Schub_Breite = e->Gurt_oben_Breite;
      } else {
        o.Schub_Schalter = 1;
        o.Schub_Breite = e->Breite;
      }
      o.Schub_Option_4 = 2;
      o.Schub_Faktor = 1.0;
      o.Schub_Wert_7 = 0.0;
      o.Schub_Zusatz_Art = 0;
      o.Schub_Wert_3_Kopie = o.Schub_Wert_3;
    }
  }
  if (o.Schub_Buegelwinkel < kNull) o.Schub_Buegelwinkel = 90.0;
  // The factor is a percentage that counts for circles alone and within 10 to 100. The 0 that the
  // section input leaves in this field therefore becomes 100 here, the full value.
  if (!(typ == 3 && o.Schub_Kreisfaktor >= 10.0 && o.Schub_Kreisfaktor <= 100.0)) o.Schub_Kreisfaktor = 100.0;
  if (e->Unbewehrt != 0) o.Schub_Plattenoption = 0;
}

// Glass-fibre bars: no minimum reinforcement after EN 1992-1-1 7.3.2, no
// crack-width method 1, no fatigue, tightness or hot-section design.
void GFK_Optionen(Btn015_Eingabe* e, FILE* meldung, int n) {
  Nachweis15_Optionen& o = e->Optionen;
  bool gfk = false;
  // One glass-fibre entry among the steels is enough to restrict the whole run.
  for (int i = 0; i < e->Material.Anzahl_Stahl && e->Material.Stahl != nullptr; ++i)
    if (e->Material.Stahl[i].Guete == kStahl_GFK) gfk = true;
  if (!gfk) return;
  if (o.Riss_Lastquelle != 0) {
    double* d[4] = {&o.Riss_Durchmesser_1, &o.Riss_Durchmesser_2, &o.Riss_Durchmesser_3, &o.Riss_Durchmesser_4};
    // The bar limits are forced into 8 to 32 mm, so a missing 0 becomes 8. Riss_Optionen must have
    // looked for missing diameters before this.
    for (int i = 0; i < n && i < 4; ++i) *d[i] = std::clamp(*d[i], 8.0, 32.0);
    // Riss_Zwang 2 stands for no minimum reinforcement. Setting it here has a consequence in
    // Bemessung_Optionen, which then drops a crack check that has just the general load list.
    if (o.Riss_Zwang < 2 && (o.Riss_Variante == 1 || o.Riss_Variante == 4)) {
      o.Riss_Zwang = 2;
      Melde(meldung, " Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zulässig  ê  deaktiviert !\n");
    }
    if (o.Riss_Variante == 1 && o.Riss_Breitennachweis != 0) {
      o.Riss_Variante = 4;
      Melde(meldung, " Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig  ê  Wird geändert !\n");
    }
  }
  if (o.Schwing_Lastquelle != 0) {
    o.Schwing_Lastquelle = 0;
    Melde(meldung, " Ermüdungsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n");
  }
  if (o.Dicht_Lastquelle != 0) {
    o.Dicht_Lastquelle = 0;
    Melde(meldung, " Dichtigkeitsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n");
  }
  if (o.Heissbemessung != 0) {
    o.Heissbemessung = 0;
    Melde(meldung, " Brandschutznachweis - ComBAR GFK nicht implementiert  ê  deaktiviert !\n");
  }
}

// Exposure bits of the hot-section design: 1, 2 lateral sides, 4 top, 8 bottom.
constexpr int kHeiss_Seiten = 1;  // index of the exposure option in Heiss_Parameter

// The answer runs opposite to the other steps: false rejects the run. A section kind outside 0 to
// 3 switches the hot design off but lets the run go on, whereas a missing exposure side rejects
// it.
bool Heiss_Optionen(Btn015_Eingabe* e, FILE* meldung) {
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  if (typ < 0 || typ > 3) {
    o.Heissbemessung = 0;
    Melde(meldung, " Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird nicht durchgeführt !\n");
    return true;
  }
  int& seiten = o.Heiss_Parameter[kHeiss_Seiten];
  // The mask comes before the tests, so a value such as 16 counts as no side at all.
  seiten &= 15;
  // A circle has no separate sides: one exposed bit means exposure all round.
  if (typ == 3 && seiten != 0) seiten = 15;
  if (typ == 1) {
    const bool breiter = e->Gurt_oben_Breite >= e->Breite;
    // Fire that reaches the wider part from the web side also reaches the web flanks. With the
    // flange at least as wide as the web, bottom exposure 8 becomes 8 + 3 = 11; with the narrower
    // flange, top exposure 4 becomes 7.
    if ((breiter && (seiten & 8)) || (!breiter && (seiten & 4))) seiten |= 3;
  }
  if (seiten == 0) {
    o.Heissbemessung = 0;
    Melde(meldung, " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n");
    return false;
  }
  return true;
}

// An own load list of a serviceability check: 0 → the general list (1),
// positive → own list (2), negative → the check is switched off.
void Eigene_Liste(Btn015_Eingabe* e, std::int32_t* schalter, Lasten15_Kopf* liste, int m, int n, int modus) {
  // A check that is off stays off and no list is prepared for it. In the other cases the switch
  // comes back as 0, 1 or 2, and Bemessung_Optionen later relies on that difference between
  // general and own list.
  if (*schalter == 0) return;
  const int r = Init_Lasten_15(e, liste, m, n / 2, modus);
  if (r < 0) *schalter = 0;
  else *schalter = r == 0 ? 1 : 2;
}

}  // namespace

// An index outside the table gives area 0, so the caller computes no steel. Index 0 is a real bar
// of 6 mm and does not mean "none".
double Get_Stabflaeche_mm2(int index) { return index >= 0 && index < 12 ? kStabflaeche[index] : 0.0; }

namespace {

// Steps of the option validation (Init_Nachweis_15). A step that rejects the
// run answers true; the validation goes on to its end and rejects there.

// 3. Partial factors, compression-zone limit and material values.
void Material_Teil(Btn015_Eingabe* e, bool ec, double fck) {
  Nachweis15_Optionen& o = e->Optionen;
  StahlBeton_Struct& mat = e->Material;
  const int typ = e->Querschnittstyp;
  const int code = ec ? 4 : 1;
  if (o.gamma_c_Basis >= kNull) mat.gamma_c = o.gamma_c_Basis;
  if (o.gamma_s_Basis >= kNull) mat.gamma_s = o.gamma_s_Basis;
  // Base factors given in the options are written first, because this call receives the factors by
  // address together with the design situation and the annex.
  Get_GammaC_GammaS(code, fck, mat.Bemessungssituation, &mat.gamma_c, &mat.gamma_s, mat.NAD_EC2);
  if (!Ist_Flaeche(typ) || o.Druckzonengrenze >= kNull) {
    mat.xd_Grenze = o.Druckzonengrenze;
  } else if (typ == 6) {
    const StahlBeton_Beton* b = Beton(e);
    // Kind 6 has its own limit of x/d: 0.45, lowered to 0.35 for high strength or lightweight
    // concrete. The bound 54.9 lets an fck of 55 count as high strength in spite of rounding.
    mat.xd_Grenze = (fck >= 54.9 || (b != nullptr && b->Leichtbeton != 0)) ? 0.35 : 0.45;
  } else {
    mat.xd_Grenze = ec ? o.Druckzonengrenze : Get_xd_Grenzwert(&mat, o.Druckzonengrenze);
  }
  // Comes last in this step because the design values depend on the factors and the limit set
  // above.
  Calc_StahlBeton_Materialdaten(&mat, nullptr);
  // Creep and shrinkage of the concrete entry are not switched on by the
  // section inputs of walls and columns; the entry carries no switches.
}

// 5. Circles and rings in design mode.
bool Kreis_Optionen(Btn015_Eingabe* e, FILE* meldung) {
  Nachweis15_Optionen& o = e->Optionen;
  bool abgelehnt = false;
  if (o.Bewehrungsart == 1) {
    o.Bewehrungsart = 0;
    Melde(meldung, " Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !\n");
  } else if (o.Bewehrungsart == 2 || o.Bewehrungsart == 3) {
    // Modes 2 and 3 need two rings of bars. A full circle has no inner edge and falls back to mode
    // 0 with a message; a ring keeps the mode, but is rejected when one of its two axis distances
    // is missing.
    if (e->Gurt_oben_Dicke < kNull) {
      o.Bewehrungsart = 0;
      Melde(meldung, " Kreis-Querschnitt: Bemessungsmodus überprüfen !\n");
    } else if (e->Achsabstand_1 < kNull || e->Achsabstand_2 < kNull) {
      Melde(meldung, " Kreisring-Querschnitt: Achsabstände für zweilagigen\n Berechnungsmodus überprüfen !\n");
      abgelehnt = true;
    }
  }
  return abgelehnt;
}

// 6. Two-direction elements: transformation, directions, load lists.
// Answers -1 to go on, else the result of the rejection.
int Flaechen_Optionen(Btn015_Eingabe* e, FILE* meldung, int n, int m) {
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  // Kind 7 is lifted to method 2 and thereby skips the orthogonality tests of method 1.
  if (typ == 7 && e->Transformationsverfahren < 2) {
    e->Transformationsverfahren = 2;
    Melde(meldung, " Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n");
  } else if (e->Transformationsverfahren == 1) {
    if (e->Richtungsart != 0 && e->Richtungsart != 1) {
      Melde(meldung, " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n");
      return Ablehnen(e);
    }
    // A skew angle is corrected to 90° and the run continues, while a direction kind other than 0
    // or 1 above ends it.
    if (e->Richtungsart == 0 && e->Bewehrungswinkel_2 != 90.0) {
      e->Bewehrungswinkel_2 = 90.0;
      Melde(meldung, " Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n");
    }
  }
  // Parallel directions carry no skew mesh: the transformation would
  // divide by sin²β = 0.
  if (e->Richtungsart == 0 && std::fabs(std::fmod(e->Bewehrungswinkel_2, 180.0)) < kNull) {
    Melde(meldung, " Bewehrungsrichtungen parallel: Bewehrungswinkel überprüfen !\n");
    return Ablehnen(e);
  }
  // The general list is prepared first, since a check whose own list comes out empty is referred
  // back to it.
  if (Init_Lasten_15(e, &e->Lasten, m, n / 2, 0) < 0) return Ablehnen(e);
  Eigene_Liste(e, &o.Riss_Lastquelle, &o.Lasten_Riss, m, n, 1);
  Eigene_Liste(e, &o.Schwing_Lastquelle, &o.Lasten_Schwing, m, n, 2);
  Eigene_Liste(e, &o.Spann_Lastquelle, &o.Lasten_Spann, m, n, 1);
  if (o.Dicht_Variante == 1) Eigene_Liste(e, &o.Dicht_Lastquelle, &o.Lasten_Dicht, m, n, 1);
  return -1;
}

// 8. Plain concrete and robustness (design mode).
void Unbewehrt_Robustheit(Btn015_Eingabe* e, FILE* meldung, int n, int m, bool ec, double fck) {
  Nachweis15_Optionen& o = e->Optionen;
  StahlBeton_Struct& mat = e->Material;
  const int typ = e->Querschnittstyp;
  StahlBeton_Beton* b = Beton(e);
  if (e->Unbewehrt != 0) {
    if (ec && mat.NAD_EC2 != nullptr) {
      // The annex value for plain concrete replaces alpha_cc only while Beton_Wert_1 is
      // practically 0.
      if (b != nullptr && b->Beton_Wert_1 < kNull) b->alpha_cc = mat.NAD_EC2->alpha_cc_pl;
    } else {
      mat.gamma_c = Get_GammaC_Unbewehrt(mat.Bemessungssituation, fck, mat.gamma_c);
    }
    // Material_Teil has already computed the design values with the factors for reinforced
    // concrete, so they are computed again.
    Calc_StahlBeton_Materialdaten(&mat, nullptr);
  } else if (o.Mindestbewehrung > kNull) {
    if (typ == 6) o.Mindestbewehrung = 3.1;
    else if (typ == 5) o.Mindestbewehrung = 2.1;
    // The whole part selects the kind: 2.1 gives 2 and appends load cases, 3.1 gives 3 and appends
    // none. The 0.8 that the column input writes for old codes gives 0, so it raises the ratio
    // bound without extra cases.
    const int art = static_cast<int>(o.Mindestbewehrung);
    if ((art == 1 || art == 2) && (!ec || (mat.NAD_EC2 != nullptr && mat.NAD_EC2->Variant != 0)))
      Robustheitsfaelle(e, meldung, n, m);
    // Relies on the reset to 0 in step 7 having happened already; Nachweis_Optionen lowers it
    // again if the upper bound is smaller.
    o.Bewehrungsgrad_min = 1.0;
  }
}

// 9.2 crack check.
bool Riss_Optionen(Nachweis15_Optionen& o, FILE* meldung, int n) {
  bool abgelehnt = false;
  if (o.Riss_Variante == 0) {
    // In variant 0 this field carries the permitted strain, not a diameter.
    if (o.Riss_Durchmesser_1 < kNull) {
      Melde(meldung, " Rissnachweis: zul. Dehnung ?\n");
      abgelehnt = true;
    }
  } else {
    if (o.Riss_Klasse >= 0) o.Riss_Klasse = -1;
    // A missing top width takes the bottom one, but not the other way round: without a bottom
    // width the run is rejected.
    if (o.Riss_wk_oben < kNull) o.Riss_wk_oben = o.Riss_wk_unten;
    if (o.Riss_wk_oben < kNull || o.Riss_wk_unten < kNull) {
      Melde(meldung, " Rissnachweis: Rissbreite ?\n");
      abgelehnt = true;
    }
    // Limit diameters of a direction all missing: the width method has
    // no bar to work with.
    const bool richtung1 = o.Riss_Durchmesser_1 < kNull && o.Riss_Durchmesser_2 < kNull;
    // One diameter per direction is enough. The second direction is looked at when n exceeds 2.
    const bool richtung2 = n > 2 && o.Riss_Durchmesser_3 < kNull && o.Riss_Durchmesser_4 < kNull;
    if (richtung1 || richtung2) {
      Melde(meldung, " Rissnachweis: Grenzdurchmesser ?\n");
      abgelehnt = true;
    }
  }
  return abgelehnt;
}

// 9.3 fatigue check.
bool Schwing_Optionen(Btn015_Eingabe* e, FILE* meldung) {
  Nachweis15_Optionen& o = e->Optionen;
  const StahlBeton_Struct& mat = e->Material;
  bool abgelehnt = false;
  // A stress range needs two load cases to lie between.
  if (o.Schwing_Lastquelle == 1 && e->Lasten.Anzahl_Last15 < 2) {
    Melde(meldung, " Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n");
    abgelehnt = true;
  }
  o.Schwing_dsigma_Rsk = o.Schwing_vereinfacht == 0 ? o.Schwing_dsigma_Stahl_A : o.Schwing_dsigma_Stahl_B;
  if (o.Schwing_Stahl != 0 && o.Schwing_dsigma_Rsk < kNull) {
    Melde(meldung, " Schwingnachweis: Schwingbreite ?\n");
    abgelehnt = true;
  }
  if (o.Schwing_Schub != 0) {
    o.Schwing_dsigma_Rsk_Buegel =
        o.Schwing_vereinfacht == 0 ? o.Schwing_dsigma_Buegel_A : o.Schwing_dsigma_Buegel_B;
    if (o.Schwing_Stahl != 0 && o.Schwing_dsigma_Rsk_Buegel < kNull) {
      Melde(meldung, " Ermüdungsnachweis: Schwingbreite für Querkraft ?\n");
      abgelehnt = true;
    }
  }
  // The simplified method fixes the steel factor at 1.0 even against a given value; the other
  // method falls back to the material factor.
  if (o.Schwing_vereinfacht == 1) o.Schwing_gamma_s = 1.0;
  else if (o.Schwing_gamma_s < kNull) o.Schwing_gamma_s = mat.gamma_s;
  if (o.Schwing_gamma_c < kNull) o.Schwing_gamma_c = mat.gamma_c;
  return abgelehnt;
}

// 9.4 stress check: limits as factors of fck and fyk.
void Spann_Optionen(Nachweis15_Optionen& o, const StahlBeton_Struct& mat, double fck) {
  // The material block holds design strengths, so the yield strength is recovered by multiplying:
  // 434.8 · 1.15 gives 500. This needs the same gamma_s the design values were computed with.
  const double fyk1 = mat.Anzahl_Stahl > 0 ? mat.Stahl[0].fyd * mat.gamma_s : 0.0;
  const double fyk2 = mat.Anzahl_Stahl > 1 ? mat.Stahl[1].fyd * mat.gamma_s : fyk1;
  auto Teile = [](double a, double b) { return b > kNull ? a / b : 0.0; };
  // Factor and absolute limit are kept consistent, whichever was entered: an absolute 15 with fck
  // 25 gives the factor 0.6, and the factor 0.6 gives 15.
  if (o.Spann_Beton_absolut == 1) o.Spann_Faktor_c = Teile(o.Spann_sigma_c_zul, fck);
  else o.Spann_sigma_c_zul = o.Spann_Faktor_c * fck;
  if (o.Spann_Stahl_absolut == 1) {
    o.Spann_Faktor_s_2 = Teile(o.Spann_sigma_s_zul_2, fyk2);
    o.Spann_Faktor_s_1 = Teile(o.Spann_sigma_s_zul_1, fyk1);
  } else {
    o.Spann_sigma_s_zul_2 = o.Spann_Faktor_s_2 * fyk2;
    o.Spann_sigma_s_zul_1 = o.Spann_Faktor_s_1 * fyk1;
  }
}

// 9.5 water-tightness check.
void Dicht_Optionen(Nachweis15_Optionen& o, int typ) {
  if (typ == 1 || typ == 2 || typ == 3 || typ == 6) {
    o.Dicht_Variante = 0;
  } else if (o.Dicht_Variante == 1) {
    if (o.Dicht_Grenzart == 1) {
      // The two factors are defaulted for limit kind 1 alone; the required compression zone
      // defaults to 20 there and to 30 for the other kinds.
      if (o.Dicht_Festigkeitsfaktor < kNull) o.Dicht_Festigkeitsfaktor = 1.25;
      if (o.Dicht_Faktor < kNull) o.Dicht_Faktor = 1.5;
      if (o.Dicht_x_erf < kNull) o.Dicht_x_erf = 20.0;
    } else if (o.Dicht_x_erf < kNull) {
      o.Dicht_x_erf = 30.0;
    }
  }
}

// 9.7 design mode only.
bool Bemessung_Optionen(Btn015_Eingabe* e, FILE* meldung, int n) {
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  bool abgelehnt = false;
  // Start value of 1 cm² per layer. Being above kEps, it lets Lagenflaechen recognise later which
  // layers were struck out for want of an axis distance.
  for (int i = 0; i < n && i < 4; ++i) o.As_Schicht[i] = 0.0001;
  o.Richtungsverhaeltnis = Ist_Flaeche(typ) ? std::clamp(o.Richtungsverhaeltnis, 0.0, 1.0) : 0.0;
  // Must precede the tests below: it can set Riss_Zwang to 2, which the next test reads, and it
  // can switch off the hot design before Heiss_Optionen would reject the run for a missing side.
  GFK_Optionen(e, meldung, n);
  if (o.Riss_Lastquelle == 1 && o.Riss_Zwang == 2) {
    o.Riss_Lastquelle = 0;
    Melde(meldung, " Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n");
  }
  if (o.Schwing_Lastquelle == 1) {
    o.Schwing_Lastquelle = 0;
    Melde(meldung, " Ermüdungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
  }
  if (o.Spann_Lastquelle == 1) {
    o.Spann_Lastquelle = 0;
    Melde(meldung, " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
  }
  if (o.Dicht_Lastquelle == 1 && o.Dicht_Variante == 1) {
    o.Dicht_Lastquelle = 0;
    Melde(meldung, " Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
  }
  if (o.Heissbemessung != 0 && !Heiss_Optionen(e, meldung)) abgelehnt = true;
  if (o.Schubbemessung != 0) Schub_Optionen(e, typ);
  return abgelehnt;
}

// 9. Options of the checks (design and serviceability modes).
bool Nachweis_Optionen(Btn015_Eingabe* e, FILE* meldung, int n, bool ec, double fck) {
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  bool abgelehnt = false;
  // 9.1 upper ratio bound in %
  if (o.Bewehrungsgrad_max_Prozent == 0)
    o.Bewehrungsgrad_grenz = e->Flaeche > 0.0 ? o.Bewehrungsgrad_max * 0.0001 / e->Flaeche * 100.0 : 100.0;
  else
    o.Bewehrungsgrad_grenz = o.Bewehrungsgrad_max;
  // An upper bound entered as an area has been converted above: 80 cm² on 0.2 m² gives 80 · 0.0001
  // / 0.2 · 100 = 4 %. The cap of 100 holds for both forms of entry.
  o.Bewehrungsgrad_grenz = std::min(o.Bewehrungsgrad_grenz, 100.0);
  o.Bewehrungsgrad_min = std::min(o.Bewehrungsgrad_min, o.Bewehrungsgrad_grenz);

  if (o.Riss_Lastquelle != 0 && Riss_Optionen(o, meldung, n)) abgelehnt = true;
  if (o.Schwing_Lastquelle != 0 && Schwing_Optionen(e, meldung)) abgelehnt = true;
  if (o.Spann_Lastquelle != 0) Spann_Optionen(o, e->Material, fck);
  if (o.Dicht_Lastquelle != 0) Dicht_Optionen(o, typ);
  // 9.6 fire tables
  if (o.Brandbemessung != 0) Brand_Vorgaben(o, typ, ec);
  // Runs after Riss_Optionen because the glass-fibre rules raise a diameter of 0 to 8, which would
  // hide a missing entry from that test.
  if (o.Bemessungsmodus == 0 && Bemessung_Optionen(e, meldung, n)) abgelehnt = true;
  return abgelehnt;
}

// 10. Layer areas and stirrups. Layers 1 to 4: bottom and top of direction
// 1, bottom and top of direction 2; As_vorh holds them as 2, 1, 4, 3.
bool Lagenflaechen(Btn015_Eingabe* e, FILE* meldung, int n) {
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  const int modus = o.Bemessungsmodus;
  bool abgelehnt = false;
  static constexpr int kAs_vorh_Index[4] = {1, 0, 3, 2};
  if (o.As_vorh_Eingabe >= 0 && o.As_vorh_Eingabe <= 2) {
    for (int i = 0; i < 4; ++i) {
      const int k = kAs_vorh_Index[i];
      const double w = o.As_vorh[k];
      // All three forms end in cm²: an area is taken as it is, a ratio of 0.5 % on 0.2 m² gives
      // 10, and 5 bars of 12 mm give 5 · 113.1 · 0.01 = 5.65. Other form numbers leave the stored
      // areas alone.
      if (o.As_vorh_Eingabe == 0) e->Lagen_Mindestflaeche[i] = w;
      else if (o.As_vorh_Eingabe == 1) e->Lagen_Mindestflaeche[i] = w * e->Flaeche * 100.0;
      else e->Lagen_Mindestflaeche[i] = w * Get_Stabflaeche_mm2(o.As_vorh_Durchmesser[k]) * 0.01;
    }
  }
  // Form 0 takes the fifth value as cm²/m, form 1 as a spacing: 10 mm bars every 20 cm give 2 ·
  // 78.54 / 20 = 7.85. A spacing of 0 gives no stirrups instead of a division by zero.
  if (o.Buegel_Eingabe == 0) {
    o.As_Buegel = o.As_vorh[4];
  } else if (o.Buegel_Eingabe == 1) {
    // two-legged stirrups: 2·As,bar (mm²) / spacing (cm) = cm²/m
    o.As_Buegel = o.As_vorh[4] >= kNull ? 2.0 * Get_Stabflaeche_mm2(o.Buegel_Durchmesser) / o.As_vorh[4] : 0.0;
  }
  if (modus == 4) {
    for (int i = 0; i < n && i < 4; ++i) o.As_Schicht[i] = e->Lagen_Mindestflaeche[i] * 0.0001;
    // A layer without steel in direction 1 borrows the area of the same face in direction 2.
    if (Ist_Flaeche(typ))
      for (int i = 0; i < 2; ++i)
        if (o.As_Schicht[i] < kEps) o.As_Schicht[i] = o.As_Schicht[i + 2];
  }
  // Axis distances are stored as top before bottom, so they are exchanged in pairs to match the
  // layers, as with As_vorh.
  const double abstand[4] = {e->Achsabstand_2, e->Achsabstand_1, e->Achsabstand_4, e->Achsabstand_3};
  for (int i = 0; i < 4; ++i)
    if (abstand[i] < kNull) o.As_Schicht[i] = 0.0;
  // After the strike-out above, a design run needs at least one layer of direction 1 to place
  // steel in.
  if (modus == 0 && o.As_Schicht[0] < kEps && o.As_Schicht[1] < kEps) {
    Melde(meldung, " Bemessung: Eingabeparameter überprüfen !\n");
    abgelehnt = true;
  }
  return abgelehnt;
}

}  // namespace

// Answers 0 when the design may start, and 1 for a null input or a rejection. The mode is read
// once at the start: 0 is the design, 4 the serviceability checks, and other modes skip the option
// checks but still get their layer areas.
int Init_Nachweis_15(Btn015_Eingabe* e, FILE* meldung, int n, int m) {
  if (e == nullptr) return 1;
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  const int modus = o.Bemessungsmodus;
  bool abgelehnt = false;

  // 1. Results of the previous run.
  Init_Result_15(e);

  // 2. Serviceability mode without a check.
  if (modus == 4 && o.Riss_Lastquelle == 0 && o.Schwing_Lastquelle == 0 && o.Spann_Lastquelle == 0 &&
      (o.Dicht_Lastquelle == 0 || o.Dicht_Variante != 1)) {
    Melde(meldung, " Kein Nachweis im Gebrauchszustand definiert !\n");
    abgelehnt = true;
  }

  // 3. Material part.
  const bool ec = Eurocode(e->Material);
  const double fck = fck_von(e);
  Material_Teil(e, ec, fck);

  // 4. Plain concrete.
  if (modus == 0) e->Unbewehrt = o.Bewehrungsart == 4 ? 1 : 0;

  // 5. Circles and rings.
  if (typ == 3 && modus == 0 && Kreis_Optionen(e, meldung)) abgelehnt = true;

  // 6. Two-direction elements.
  if (Ist_Flaeche(typ)) {
    const int r = Flaechen_Optionen(e, meldung, n, m);
    // Leaves at once, so the ratio bounds, check options and layer areas are not prepared for this
    // run.
    if (r >= 0) return r;
  }

  // 7. Lower ratio bound.
  o.Bewehrungsgrad_min = 0.0;

  // 8. Plain concrete and robustness (design mode).
  if (modus == 0) Unbewehrt_Robustheit(e, meldung, n, m, ec, fck);

  // 9. Options of the checks.
  if ((modus == 0 || modus == 4) && Nachweis_Optionen(e, meldung, n, ec, fck)) abgelehnt = true;

  // 10. Layer areas.
  if (Lagenflaechen(e, meldung, n)) abgelehnt = true;

  // 11. End.
  return abgelehnt ? Ablehnen(e) : 0;
}

}  // namespace kuvo
