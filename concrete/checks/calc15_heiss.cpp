// Hot cross-section fire design of a section design run (EN 1992-1-2 4.2.4
// and Annex B.2, zone method; B.1, 500 °C isotherm method): the temperature
// field of the section for the fire duration, the section reduced by the
// damaged zone with temperature-reduced materials, and the reinforcement
// that the hot section needs for each load case.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/mem.h"
#include "concrete/checks/brand.h"
#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/calc15_brand_intern.h"
#include "concrete/checks/calc15_regeln.h"
#include "concrete/checks/dru_brand.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

constexpr double kNull = 0.001;
constexpr double kInnenring = 0.001;  // cm: an inner radius above it carries an inner ring
constexpr int kStatus_Versagt = 1;
constexpr int kStatus_Dehnung = 4;
constexpr int kStatus_Abbruch = 10;
constexpr int kAusgabepunkte = 10;  // temperature points across the width per layer
constexpr std::uint8_t kR15_B0_Versagt = 0x40;
constexpr int kHochfest_Block = 2;         // high-strength option that reduces the strength by η
constexpr double kHochfest_fck = 50.1;     // N/mm²: above it that option applies

// Exposure bits: 1, 2 lateral faces, 4 top, 8 bottom.
constexpr int kSeite_Links = 1, kSeite_Rechts = 2, kSeite_Oben = 4, kSeite_Unten = 8;

// Shape code of the fire engine: 0 rectangle, 1 circle or ring, 2 T, 3 I.
int Get_Brand_Form(int querschnittstyp) {
  static constexpr int kForm[4] = {0, 2, 3, 1};
  return kForm[querschnittstyp];
}

// Exposure mask of the temperature field: a T-section exposed on the face of
// its flange ends is exposed on the lateral faces of its web as well.
int Get_Brand_Seiten(const Btn015_Eingabe& e, int option) {
  if (e.Querschnittstyp != 1) return option;
  int maske = 0;
  if (e.Breite <= e.Gurt_oben_Breite) {
    if (option & kSeite_Unten) maske = 11;
    if (option & kSeite_Oben) maske |= 4;
  } else {
    if (option & kSeite_Oben) maske = 7;
    if (option & kSeite_Unten) maske |= 8;
  }
  return maske;
}

// Centroid of the gross section from its top edge, cm (T and I).
double Get_Schwerpunkt_Oben(const Btn015_Eingabe& e) {
  const double h = e.Hoehe, to = e.Gurt_oben_Dicke, bo = e.Gurt_oben_Breite, bw = e.Breite;
  const double tu = e.Querschnittstyp == 2 ? e.Gurt_unten_Dicke : 0.0;
  const double bu = e.Querschnittstyp == 2 ? e.Gurt_unten_Breite : 0.0;
  const double A[3] = {bo * to, bw * (h - to - tu), bu * tu};
  const double z[3] = {to / 2.0, to + (h - to - tu) / 2.0, h - tu / 2.0};
  const double summe = A[0] + A[1] + A[2];
  return summe > 0.0 ? (A[0] * z[0] + A[1] * z[1] + A[2] * z[2]) / summe : h / 2.0;
}

// EN 1992-1-1 3.1.7 (3), Eq. (3.22): η = 1.0 − (fck − 50)/200 for fck above
// 50 N/mm², the factor on the design strength of a high-strength concrete.
double Calc_Hochfest_eta(double fck_N_mm2) { return 1.0 - (fck_N_mm2 - 50.0) / 200.0; }

// Factor of the high-strength option on the hot concrete strength: η with
// the option 2 for a concrete above C50, else 1.0.
double Get_Klassenfaktor(int option, double fck_N_mm2) {
  return option == kHochfest_Block && fck_N_mm2 > kHochfest_fck ? Calc_Hochfest_eta(fck_N_mm2) : 1.0;
}

// Modulus of the hot concrete, N/mm²: Ecm·kc(θ)². The strength falls with
// kc(θ) while the strain at the strength grows (EN 1992-1-2 Table 3.1), so
// the stiffness falls faster than the strength.
double Calc_Heiss_Ecm(double Ecm_N_mm2, double kc) { return Ecm_N_mm2 * kc * kc; }

struct Heisslauf {
  Btn015_Eingabe& e;
  BetonBrandRes r{};
  int maske = 0;
  int hochfest = 0;                  // high-strength option of this run (kHeiss_Par_Hochfest)
  double temp[kHeiss_Punkte] = {};   // temperature of every reinforcement point
  double temp_lage[2] = {};          // largest per layer (circle: outer and inner ring)
  int punkte = 0;
  double zone[3] = {};               // damaged zone on the top, bottom (circle: outer) and lateral faces, cm
  StahlBeton_Struct heiss{};
  BTN_Querschnitt* q = nullptr;

  explicit Heisslauf(Btn015_Eingabe& e_) : e(e_) { Init0_BetonBrandRes(&r); }
  ~Heisslauf() {
    Destroy_BTN_Querschnitt(q);
    Free_StahlBeton_Struct(&heiss);
    Init0_BetonBrandRes(&r);
  }
};

// Fire input of the temperature field (the record of the fire engine).
void Fill_Brand_Eingabe(Heisslauf& h) {
  const Btn015_Eingabe& e = h.e;
  const Nachweis15_Optionen& o = e.Optionen;
  const StahlBeton_Beton& b = e.Material.Beton[0];
  BetonBrandRes& r = h.r;
  r.form = Get_Brand_Form(e.Querschnittstyp);
  r.h = e.Hoehe;
  r.b = e.Querschnittstyp == 3 ? e.Gurt_oben_Dicke : e.Breite;
  if (e.Querschnittstyp == 1) {
    r.b_f1 = e.Gurt_oben_Breite;
    r.h_f1 = e.Gurt_oben_Dicke;
  } else if (e.Querschnittstyp == 2) {
    if (e.Gurt_oben_Breite < e.Breite || e.Gurt_unten_Breite < e.Breite) {
      r.form = 0;  // a flange narrower than the web: the field of the rectangle
    } else {
      r.b_f1 = e.Gurt_oben_Breite;
      r.h_f1 = e.Gurt_oben_Dicke;
      r.b_f2 = e.Gurt_unten_Breite;
      r.h_f2 = e.Gurt_unten_Dicke;
    }
  }
  h.maske = Get_Brand_Seiten(e, o.Heiss_Parameter[kHeiss_Par_Seiten]);
  r.brandseiten = h.maske;
  r.branddauer = static_cast<int>(std::lround(o.Heiss_Dauer));
  r.zonen = o.Heiss_Parameter[kHeiss_Par_Zonen];
  r.druckglied = 1;
  r.zuschlag = b.Leichtbeton != 0 ? 2 : o.Heiss_Parameter[kHeiss_Par_Zuschlag];
  r.stahl_herstellung = o.Heiss_Parameter[kHeiss_Par_Kaltverformt];
  r.regelwerk = 0;
  r.genauigkeit = std::max(o.Heiss_Parameter[kHeiss_Par_Genauigkeit], 0);
  r.verfahren = o.Heiss_Parameter[kHeiss_Par_Verfahren];
  r.rohdichte = b.Rohdichte > 0.0 ? b.Rohdichte : 2300.0;
  r.alpha_c = 25.0;   // EN 1991-1-2 3.2.1 (2), standard fire
  r.emission = 0.7;   // EN 1992-1-2 2.2 (2)
  r.feuchte = 1.5;    // EN 1992-1-2 3.3.2 (2), % by weight
  const NAD_EC2_Params* nad = e.Material.NAD_EC2;
  r.hochfest = b.fck > 54.9 ? (nad != nullptr ? nad->Brand_Betonklasse : 1) : 0;
}

// Largest temperature of each layer: ten points across the width at the
// layer's depth (rectangle, T, I) or every bar of the rings (circle).
void Calc_Lagentemperaturen(Heisslauf& h, const BTN_Querschnitt* kalt, int gruppen) {
  const Btn015_Eingabe& e = h.e;
  const BetonHeatProfil& p = h.r.profil;
  const int winkel = p.winkel;
  if (e.Querschnittstyp == 3) {
    const double D = 2.0 * e.Hoehe;
    h.punkte = Calc_Brand_Stahltemperaturen(D, D, kalt, p.anzahl, p.zellen, winkel, 1, kHeiss_Punkte, h.temp);
    const int n = std::min(gruppen, kHeiss_Kreisteilung);
    for (int k = 0; k < h.punkte; ++k) {
      double& t = h.temp_lage[k < n ? 0 : 1];
      t = std::max(t, h.temp[k]);
    }
    return;
  }
  const bool rechteck = e.Querschnittstyp == 0;
  const double B = rechteck ? e.Breite : 2.0 * h.r.y_M;
  const double H = e.Hoehe;
  const int spiegeln = rechteck ? 1 : 0;
  const double w = e.Querschnittstyp == 1 ? std::min(e.Breite, e.Gurt_oben_Breite) : e.Breite;
  const double y0 = w / 2.0 - e.Querschnitt_Zusatz;
  const double dy = (w - 2.0 * e.Querschnitt_Zusatz) / (kAusgabepunkte - 1);
  const double z_lage[2] = {rechteck ? H / 2.0 - e.Achsabstand_2 : H - e.Achsabstand_2,
                            rechteck ? e.Achsabstand_1 - H / 2.0 : e.Achsabstand_1};
  for (int lage = 0; lage < 2; ++lage) {
    for (int k = 0; k < kAusgabepunkte; ++k) {
      double y = y0 - k * dy, z = z_lage[lage];
      Transform_Brand_Koordinaten(&y, &z, winkel, spiegeln, B, H);
      const double t = Get_Brand_Temperatur_Punkt(y, z, p.anzahl, p.zellen);
      h.temp[lage * kAusgabepunkte + k] = t;
      h.temp_lage[lage] = std::max(h.temp_lage[lage], t);
    }
  }
  h.punkte = 2;
  h.temp[0] = h.temp_lage[0];
  h.temp[1] = h.temp_lage[1];
}

// Reduced materials of the hot section: the concrete at the representative
// temperature of the temperature field (EN 1992-1-2 B.2 (2), fcd,fi(θM),
// γM,fi = 1.0, αcc = 1.0), each steel entry at its bar's temperature.
bool Make_Heisse_Materialien(Heisslauf& h, int stahl_gesetz) {
  const Btn015_Eingabe& e = h.e;
  StahlBeton_Struct& s = h.heiss;
  Copy_StahlBeton_Struct(&e.Material, &s);
  if (s.Anzahl_Beton < 1 || s.Beton == nullptr || s.Anzahl_Stahl < 1 || s.Stahl == nullptr) return false;
  if (e.Querschnittstyp == 3 && s.Anzahl_Stahl != h.punkte) {
    // One steel entry per bar: the outer ring from the first entry, the
    // inner ring from the second.
    const StahlBeton_Stahl aussen = s.Stahl[0];
    const StahlBeton_Stahl innen = s.Stahl[std::min(1, s.Anzahl_Stahl - 1)];
    auto* stahl = static_cast<StahlBeton_Stahl*>(
        Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(std::max(h.punkte, 1)), sizeof(StahlBeton_Stahl)));
    if (stahl == nullptr) return false;
    for (int k = 0; k < h.punkte; ++k) Copy_StahlBeton_Stahl(k < kHeiss_Kreisteilung ? &aussen : &innen, &stahl[k]);
    Mem_Free(KUVO_HERE, s.Stahl);
    s.Stahl = stahl;
    s.Anzahl_Stahl = h.punkte;
  }
  StahlBeton_Beton& b = s.Beton[0];
  b.fcd = b.fck * h.r.k_ref * Get_Klassenfaktor(h.hochfest, b.fck);
  b.alpha_cc = 1.0;
  b.Nichtlinear = 0;
  const int kaltverformt = e.Optionen.Heiss_Parameter[kHeiss_Par_Kaltverformt];
  const int n = e.Querschnittstyp == 3 ? h.punkte : std::min(s.Anzahl_Stahl, 2);
  for (int k = 0; k < n; ++k) Set_Heisser_Stahl(s.Stahl[k], h.temp[k], kaltverformt, stahl_gesetz);
  return true;
}

// Law variants of the hot section by the law option.
void Get_Gesetze(int option, int* beton, int* stahl) {
  if (option == 2) *beton = 0, *stahl = 0;
  else if (option == 1) *beton = 1, *stahl = 0;
  else *beton = 2, *stahl = 5;
}

// Code of a failed strain state: 1 no state, 4 the strain limit exceeded.
int Get_Fehlercode(int status) { return status == 7 ? kStatus_Dehnung : kStatus_Versagt; }

// Required areas (cm² per point group) of one load case; 0 or the code of
// the failure.
int Bemesse_Fall(Heisslauf& h, int gruppen, const double* start, double N, double M, double* flaechen) {
  const Btn015_Eingabe& e = h.e;
  BTN_Modusergebnis erg{};
  const bool kreis = e.Querschnittstyp == 3;
  if (kreis || e.Optionen.Bewehrungsart == 3) {
    std::memcpy(flaechen, start, sizeof(double) * gruppen);
    if (kreis && e.Gurt_oben_Dicke < 0.1 && e.Optionen.Bewehrungsart == 3)
      for (int k = kHeiss_Kreisteilung; k < gruppen; ++k) flaechen[k] = 0.0;
    const int s = Bemesse_BTN_Bewehrung(flaechen, h.q, N, M, 0.0, &erg);
    return s == 0 ? 0 : Get_Fehlercode(s);
  }
  // The second layer alone, the first alone, both.
  double v[3][2] = {{0.0, start[1]}, {start[0], 0.0}, {start[0], start[1]}};
  int s[3];
  for (int i = 0; i < 3; ++i) s[i] = Bemesse_BTN_Bewehrung(v[i], h.q, N, M, 0.0, &erg);
  const double summe[3] = {v[0][0] + v[0][1], v[1][0] + v[1][1], v[2][0] + v[2][1]};
  int wahl;
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) {
    if (summe[1] < summe[2] && summe[1] < summe[0]) wahl = 1;
    else if (summe[0] < summe[2] && summe[0] < summe[1]) wahl = 0;
    else wahl = 2;
  } else if (s[1] == 0) {
    wahl = 1;
  } else if (s[0] == 0) {
    wahl = 0;
  } else if (s[2] == 0) {
    wahl = 2;
  } else {
    return Get_Fehlercode(s[2]);
  }
  flaechen[0] = v[wahl][0];
  flaechen[1] = v[wahl][1];
  return 0;
}

// Every fire result of a run that failed: the cases, the layers, the total.
void Set_Versagt(Btn015_Eingabe& e, const Lasten15_Kopf& liste, int status) {
  Btn015_Resultate& r = e.Ergebnis;
  const int faelle = liste.Last15_Eintraege != nullptr ? liste.Anzahl_Last15 : 0;
  for (int i = 0; i < faelle && r.Result15_Speicher != nullptr; ++i) {
    Result15& f = r.Result15_Speicher[i];
    f.As_Zweit[0] = f.As_Zweit[1] = -status;
    f.Flags[0] |= kR15_B0_Versagt;
  }
  for (int i = 0; i < 2; ++i) {
    r.As_Brand[i] = -status;
    r.As_gesamt[i] = -1.0;
  }
  r.As_Summe = -1.0;
}

// Copies of the zone values of the temperature field into the result block.
void Kopiere_Zonenwerte(Btn015_Resultate& r, const BetonBrandRes& b) {
  for (int i = 0; i < 2; ++i) {
    if (r.Heiss_Puffer[i] != nullptr) Mem_Free(KUVO_HERE, r.Heiss_Puffer[i]);
    r.Heiss_Puffer[i] = nullptr;
  }
  r.Heiss_Anzahl[kHeiss_Zonenpunkte] = 0;
  const double* quelle[2] = {b.zonen_temperaturen, b.zonen_faktoren};
  if (b.zonen <= 0 || quelle[0] == nullptr || quelle[1] == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    auto* p = static_cast<double*>(Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(b.zonen), sizeof(double)));
    if (p == nullptr) return;  // out of memory: no copy, the run goes on
    std::memcpy(p, quelle[i], sizeof(double) * static_cast<std::size_t>(b.zonen));
    r.Heiss_Puffer[i] = p;
  }
  r.Heiss_Anzahl[kHeiss_Zonenpunkte] = b.zonen;
}

// Temperature-field method: the field of the section for the fire duration,
// the bar temperatures of the layers and the computed damaged zone. 0, or
// the status of the failure (10 the user cancelled, 1 otherwise).
int Calc_Temperaturfeld(Heisslauf& h) {
  Btn015_Eingabe& e = h.e;
  const Nachweis15_Optionen& o = e.Optionen;
  Btn015_Resultate& res = e.Ergebnis;
  const int feld = o.Heiss_Dauer > kNull ? Brand_Beton_Material(&h.r, e.Brand_Cache) : 0;
  if (feld < 1) return feld == -1 ? kStatus_Abbruch : kStatus_Versagt;
  res.Heiss_Werte[kHeiss_Dauer_Ergebnis] = o.Heiss_Dauer;
  // The variants 2 and 3 of the zone method take the strength at the
  // temperature of M (bounded below): the high-strength option is not theirs.
  if (h.r.verfahren == 2 || h.r.verfahren == 3) h.hochfest = 0;
  Kopiere_Zonenwerte(res, h.r);

  // Bar temperatures from the unreduced section.
  int gruppen = 0;
  double start[kHeiss_Punkte] = {};
  BTN_Querschnitt* kalt = Create_Heisser_Querschnitt(&e, &e.Material, 0.0, 0.0, 0.0, 0, 0, &gruppen, start);
  if (kalt == nullptr) return kStatus_Versagt;
  Calc_Lagentemperaturen(h, kalt, gruppen);
  Destroy_BTN_Querschnitt(kalt);
  h.zone[0] = h.zone[1] = h.zone[2] = h.r.a_z;
  return 0;
}

// Simplified method: no temperature field. The concrete of the residual
// section at the given mean temperature θc (EN 1992-1-2 Table 3.1,
// fc,θ = kc(θc)·fck), every bar at the given temperature of its side, the
// damaged zone as given. Reinforcement points: one ring of the section model
// on a circle, two with an inner radius above 0.001 cm; otherwise one per
// steel entry. 0, or 1 for a negative zone depth or a value that is no number.
int Set_Vorgaben(Heisslauf& h) {
  Btn015_Eingabe& e = h.e;
  const Nachweis15_Optionen& o = e.Optionen;
  const double* v = o.Heiss_Vorgaben;
  Btn015_Resultate& res = e.Ergebnis;
  res.Heiss_Werte[kHeiss_Dauer_Ergebnis] = o.Heiss_Dauer;
  Kopiere_Zonenwerte(res, h.r);  // no zone points: old copies are released

  for (int i = kHeiss_Vorg_Betontemperatur; i <= kHeiss_Vorg_Zone_Unten; ++i)
    if (!std::isfinite(v[i])) return kStatus_Versagt;
  const double a_oben = v[kHeiss_Vorg_Zone_Oben], a_unten = v[kHeiss_Vorg_Zone_Unten];
  if (a_oben < 0.0 || a_unten < 0.0) return kStatus_Versagt;  // a zone never widens the section
  h.zone[0] = a_oben;
  h.zone[1] = a_unten;
  h.zone[2] = std::max(a_oben, a_unten);

  const double theta_c = v[kHeiss_Vorg_Betontemperatur];
  h.r.theta_ref = theta_c;
  h.r.k_ref = Get_Brand_Beton_kfc(theta_c, h.r.zuschlag, h.r.hochfest, h.r.regelwerk);

  const double oben = v[kHeiss_Vorg_Stahl_Oben], unten = v[kHeiss_Vorg_Stahl_Unten];
  if (e.Querschnittstyp == 3) {
    const bool innen = e.Gurt_oben_Dicke > kInnenring;
    h.punkte = innen ? 2 * kHeiss_Kreisteilung : kHeiss_Kreisteilung;
    for (int k = 0; k < h.punkte; ++k) h.temp[k] = k < kHeiss_Kreisteilung ? unten : oben;
    h.temp_lage[0] = unten;
    h.temp_lage[1] = innen ? oben : 0.0;
  } else {
    h.punkte = std::min(e.Material.Anzahl_Stahl, kHeiss_Punkte);
    h.temp[0] = h.temp_lage[0] = unten;
    h.temp[1] = h.temp_lage[1] = oben;
  }
  return 0;
}

// The reduced materials of the hot section into the result block: the
// concrete at the representative temperature θ, the steel of each layer at
// the layer's largest bar temperature (EN 1992-1-2 Tables 3.1 and 3.2a,
// γM,fi = 1.0). A circle without an inner ring has one layer.
void Set_Heisse_Werte(const Heisslauf& h, Btn015_Resultate& res) {
  const Btn015_Eingabe& e = h.e;
  const StahlBeton_Struct& m = e.Material;
  const StahlBeton_Beton& b = m.Beton[0];
  const double theta = h.r.theta_ref, kc = h.r.k_ref;
  double* w = res.Heiss_Werte;
  w[kHeiss_Theta_Beton] = theta;
  w[kHeiss_kc] = kc;
  w[kHeiss_Klassenfaktor] = Get_Klassenfaktor(h.hochfest, b.fck);
  w[kHeiss_fcd] = h.heiss.Beton[0].fcd;
  w[kHeiss_Ecm] = Calc_Heiss_Ecm(b.Ecm, kc);
  w[kHeiss_fctm] = b.fctm * Calc_Brand_Beton_kct(theta);
  w[kHeiss_epsc1] = 1000.0 * Get_Brand_Beton_epsc1(theta, h.r.regelwerk);
  w[kHeiss_epscu1] = 1000.0 * Get_Brand_Beton_epscu(theta, h.r.regelwerk);
  const int kaltverformt = e.Optionen.Heiss_Parameter[kHeiss_Par_Kaltverformt];
  const int lagen = e.Querschnittstyp == 3 && !(e.Gurt_oben_Dicke > kInnenring) ? 1 : 2;
  for (int lage = 0; lage < 2; ++lage) {
    const int v = lage * kHeiss_Lagenschritt;
    w[kHeiss_fy_Lage_1 + v] = w[kHeiss_fp_Lage_1 + v] = w[kHeiss_Es_Lage_1 + v] = 0.0;
    if (lage >= lagen) continue;
    // The entries of the layers as the hot materials take them: the first
    // for layer 1 (outer ring), the second for layer 2 (inner ring).
    const StahlBeton_Stahl& s = m.Stahl[std::min(lage, m.Anzahl_Stahl - 1)];
    const double T = h.temp_lage[lage];
    w[kHeiss_fy_Lage_1 + v] = s.fyk * Get_Brand_Stahl_kfy(T, kaltverformt, 0, 0);
    w[kHeiss_fp_Lage_1 + v] = s.fyk * Get_Brand_Stahl_kfp(T, kaltverformt, 0);
    w[kHeiss_Es_Lage_1 + v] = s.Es * Get_Brand_Stahl_kEs(T, kaltverformt, 0);
  }
}

// Whether the damaged zones d1 (top), d2 (bottom; circle: outer face) and d3
// (lateral faces) leave concrete in every part of the section: an outline
// whose faces have passed each other would cross itself and give the section
// engine a wrong area.
bool Rest_Vorhanden(const Btn015_Eingabe& e, double d1, double d2, double d3) {
  const double h = e.Hoehe;
  switch (e.Querschnittstyp) {
    case 3:
      return h - d2 > e.Gurt_oben_Dicke + kNull;
    case 0:
      return e.Breite - 2.0 * d3 > kNull && h - d1 - d2 > kNull;
    case 1:
      if (e.Gurt_oben_Breite >= e.Breite)  // flange on top of a narrower web
        return e.Breite - 2.0 * d3 > kNull && e.Gurt_oben_Dicke - d1 - d3 > kNull &&
               h - d2 - e.Gurt_oben_Dicke + d3 > kNull;
      return e.Gurt_oben_Breite - 2.0 * d3 > kNull && h - d2 - e.Gurt_oben_Dicke - d3 > kNull &&
             e.Gurt_oben_Dicke + d3 - d1 > kNull;
    default:
      return e.Breite - 2.0 * d3 > kNull && e.Gurt_oben_Breite - 2.0 * d3 > kNull &&
             e.Gurt_unten_Breite - 2.0 * d3 > kNull && e.Gurt_oben_Dicke - d1 - d3 > kNull &&
             e.Gurt_unten_Dicke - d2 - d3 > kNull && h - e.Gurt_oben_Dicke - e.Gurt_unten_Dicke + 2.0 * d3 > kNull;
  }
}

}  // namespace

void Set_Heisser_Stahl(StahlBeton_Stahl& s, double T, int kaltverformt, int stahl_gesetz) {
  const double kfy = Get_Brand_Stahl_kfy(T, kaltverformt, 0, 0);
  const double kfp = Get_Brand_Stahl_kfp(T, kaltverformt, 0);
  const double kEs = Get_Brand_Stahl_kEs(T, kaltverformt, 0);
  const bool duktil = Get_BSt_Duktil(s.Guete) == 1.0;
  s.fyd = s.fyk * kfy;
  s.Es = s.Es * kEs;
  if (stahl_gesetz == 5) {
    // Law of EN 1992-1-2 Figure 3.3: proportional limit, ε_st,θ, ε_su,θ.
    s.ftd = s.fyk * kfp;
    s.eps_yd = duktil ? 150.0 : 50.0;
    s.eps_uk = duktil ? 200.0 : 100.0;
    s.Stahl_Wert_2 = 0.0;
  } else {
    s.ftd = s.fyd;
    s.eps_yd = s.Es > 0.0 ? 1000.0 * s.fyd / s.Es : 0.0;
    s.eps_uk = duktil ? 150.0 : 50.0;
  }
}

int Calc15_Heissbemessung(Btn015_Eingabe* e, Qm** /*qm*/, int /*m*/, int n) {
  if (e == nullptr) return kStatus_Versagt;
  Nachweis15_Optionen& o = e->Optionen;
  const int typ = e->Querschnittstyp;
  if (o.Bemessungsmodus != 0 || o.Heissbemessung == 0 || typ < 0 || typ > 3) return 0;
  const Lasten15_Kopf& liste = o.Heissbemessung == 2 ? o.Lasten_Heiss : e->Lasten;
  Btn015_Resultate& res = e->Ergebnis;
  if (e->Material.Anzahl_Beton != 1 || e->Material.Beton == nullptr) {
    Set_Versagt(*e, liste, kStatus_Versagt);
    return kStatus_Versagt;
  }

  Heisslauf h(*e);
  h.hochfest = o.Heiss_Parameter[kHeiss_Par_Hochfest];
  Fill_Brand_Eingabe(h);
  const int vorbereitet =
      o.Heiss_Parameter[kHeiss_Par_Verfahren] < 0 ? Set_Vorgaben(h) : Calc_Temperaturfeld(h);
  if (vorbereitet != 0) {
    Set_Versagt(*e, liste, vorbereitet);
    return vorbereitet;
  }
  res.Heiss_Werte[kHeiss_Temp_Lage_1] = h.temp_lage[0];
  res.Heiss_Werte[kHeiss_Temp_Lage_2] = h.temp_lage[1];

  // Damaged zone on the exposed faces (EN 1992-1-2 B.2 (3), a_z); a circle
  // loses it all round.
  const double d1 = typ != 3 && (h.maske & kSeite_Oben) ? h.zone[0] : 0.0;
  const double d2 = typ == 3 || (h.maske & kSeite_Unten) ? h.zone[1] : 0.0;
  const double d3 = typ != 3 && (h.maske & (kSeite_Links | kSeite_Rechts)) ? h.zone[2] : 0.0;
  res.Heiss_Werte[kHeiss_Zone_Oben] = d1;
  res.Heiss_Werte[kHeiss_Zone_Unten] = d2;
  res.Heiss_Werte[kHeiss_Zone_Seite] = d3;
  if (!Rest_Vorhanden(*e, d1, d2, d3)) {
    Set_Versagt(*e, liste, kStatus_Versagt);
    return kStatus_Versagt;
  }

  int gruppen = 0;
  double start[kHeiss_Punkte] = {};
  int beton_gesetz, stahl_gesetz;
  Get_Gesetze(o.Heiss_Parameter[kHeiss_Par_Gesetz], &beton_gesetz, &stahl_gesetz);
  if (!Make_Heisse_Materialien(h, stahl_gesetz)) {
    Set_Versagt(*e, liste, kStatus_Versagt);
    return kStatus_Versagt;
  }
  Set_Heisse_Werte(h, res);
  h.q = Create_Heisser_Querschnitt(e, &h.heiss, d1, d2, d3, beton_gesetz, stahl_gesetz, &gruppen, start);
  if (h.q == nullptr) {
    Set_Versagt(*e, liste, kStatus_Versagt);
    return kStatus_Versagt;
  }
  res.Heiss_Anzahl[kHeiss_Punktgruppen] = gruppen;
  if (typ == 1 || typ == 2) Move_BTN_Querschnitt(h.q, 0.0, -Get_Schwerpunkt_Oben(*e));
  Set_BTN_Materialgesetze(&h.heiss, h.q, beton_gesetz, stahl_gesetz);

  // Load cases.
  const int faelle = Get_Heiss_Faelle(*e, liste, n);
  double teil[2] = {0.0, 0.0};
  int status = 0;
  for (int i = 0; i < faelle; ++i) {
    const double* w = liste.Last15_Eintraege[i].Wert;
    const double gamma = Get_Lastfall_Gamma_15(w[0]);
    const double N = gamma * w[1], M = gamma * w[2];
    if (std::fabs(N) < kNull && std::fabs(M) < kNull) continue;
    double flaechen[kHeiss_Punkte] = {};
    const int code = Bemesse_Fall(h, gruppen, start, N, M, flaechen);
    Result15* r = &liste == &e->Lasten && res.Result15_Speicher != nullptr ? &res.Result15_Speicher[i] : nullptr;
    if (code != 0) {
      if (r != nullptr) {
        r->As_Zweit[0] = r->As_Zweit[1] = -code;
        r->Flags[0] |= kR15_B0_Versagt;
      }
      status = code;
      break;
    }
    double lage[2];
    if (typ == 3) {
      lage[0] = lage[1] = 0.0;
      for (int k = 0; k < gruppen; ++k) lage[k < kHeiss_Kreisteilung ? 0 : 1] += flaechen[k];
    } else {
      lage[0] = flaechen[0];
      lage[1] = flaechen[1];
    }
    if (r != nullptr) {
      r->As_Zweit[0] = lage[0];
      r->As_Zweit[1] = lage[1];
    }
    teil[0] = std::max(teil[0], lage[0]);
    teil[1] = std::max(teil[1], lage[1]);
  }

  if (status != 0) {
    res.As_Brand[0] = -status;
    res.As_gesamt[0] = -1.0;
    res.As_Summe = -1.0;
    return status;
  }
  double summe = 0.0;
  for (int i = 0; i < 2; ++i) {
    res.As_Brand[i] = teil[i];
    res.As_gesamt[i] = std::max(res.As_gesamt[i], teil[i]);
    summe += res.As_gesamt[i];
  }
  res.As_Summe = summe;
  return 0;
}

}  // namespace kuvo
