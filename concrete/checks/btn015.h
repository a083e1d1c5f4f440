// The design input record of one reinforced-concrete section design run and
// its stores, and the records with which the wall types call the check
// driver of walls and columns.
//
// The caller of the check driver owns the design input record: a
// Btn015_Lauf made for one check of an element and handed to
// Calc_Btn015_Nachweis, which fills it, and the design run writes its
// results back into it. The three heap stores hanging in it (Last15,
// Last26, Result15) are allocated through the tagged allocator; an
// allocation replaces the previous array, the record's end frees them.
//
// Units: section lengths in cm, areas in m² (Flaeche) or cm² (reinforcement;
// walls and stirrups cm²/m), forces in kN (tension positive), moments in kNm
// (positive: tension at the bottom edge), angles in degrees.
#pragma once

#include <cstdint>
#include <cstdio>

#include "concrete/checks/btn015_datensatz.h"
#include "concrete/checks/dru_brand.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {

// ---------------------------------------------------------------------------
// Records of the wall types

// The element as the column and wall checks describe it.
struct Btn015_Bauteil {
  std::int32_t Elementart = 0;     // 8 for every element of this program
  std::int32_t Querschnittsform = 0;  // 1 rectangle, 4 circle; -1 wall strip (2 T, 3 I, 5 none)
  double Abmessung[6] = {};        // cm, in the order of the shape
  double l0 = 0;                   // buckling length, m
  double l = 0;                    // member length, m
  double ei = 0;                   // imperfection eccentricity, m
  void* Optionen = nullptr;        // Stab_BemeOps (kind 0) or Faltwerk_BemeOps (kind 1)
  double As_vorh[4] = {};          // given reinforcement of the faces (cm² or cm²/m)
  double As_Wert_5 = 0;            // a further reinforcement value
  // The EC 2 block of the national annex the run is designed with, handed
  // over by the caller (the engine reads no annex state of its own). A
  // Eurocode check (codes 41, 42) is not run without it.
  const NAD_EC2_Params* Annex = nullptr;
};

// One load case: six internal forces (columns N, V, M; walls nxx, nyy, nxy).
struct Nachweis_Lastfall {
  double Wert[6] = {};
};
constexpr int kNachweis_Lastfaelle = 10;

// Flag word of Btn015_Ergebnis.
constexpr std::uint32_t kBtn015_Versagt = 0x001;
constexpr std::uint32_t kBtn015_Fall_Flag = 0x002;
constexpr std::uint32_t kBtn015_Riss_Mindest = 0x004;
constexpr std::uint32_t kBtn015_Schlank_Grenze = 0x008;
constexpr std::uint32_t kBtn015_Schlank = 0x010;
constexpr std::uint32_t kBtn015_Unbewehrt = 0x020;
constexpr std::uint32_t kBtn015_Robustheit = 0x040;
constexpr std::uint32_t kBtn015_Risslauf = 0x080;
constexpr std::uint32_t kBtn015_Schub = 0x100;

// The condensed result of one check. A value below -0.1 was not found (-1.0).
struct Btn015_Ergebnis {
  std::uint32_t Flags = 0;
  double As_1 = 0, As_2 = 0;             // required reinforcement of faces 1 and 2
  double Schub = 0;                      // required shear value of the governing case
  double As_Summe = 0;                   // largest sum of the faces
  double Begleit_1a = 0, Begleit_2a = 0;
  double Schub_Begleit = 0;
  double Begleit_1b = 0, Begleit_2b = 0;
  double Schub_Begleit_2 = 0;
  double Brand_As_1 = 0, Brand_As_2 = 0, Brand_Verhaeltnis = 0;
  double Schlankheit = 0, Grenze_unten = 0, Grenze_oben = 0;
  double NRd = 0;                        // kN, unreinforced column
  double etot = 0;                       // mm, unreinforced column
  double N = 0, M = 0;                   // governing load case
  double d = 0, x = 0, Tiefe_3 = 0;      // cm
  double Schub_Ergebnis = 0;             // acting shear of the governing case
  double Schub_Winkelwert = 0;
  double Schub_Zweit = 0;
  double Schub_Grenze = 0;
  double Ausnutzung = 0;                 // shear result / shear limit
  double Riss[4] = {};                   // As_min and As_Breite, second layer first
  double Riss_N = 0, Riss_M = 0;
  double Riss_Werte[6] = {};             // sigma_s, d_grenz, eps_diff, second layer first
  double Reserve_1[5] = {};
  double As_3 = 0, As_4 = 0;             // direction 2 of walls, faces 2 and 1
  double Riss_Richtung_2[4] = {};        // crack values of direction 2
  double Reserve_2[2] = {};
};

// Ten selection switches read by the section fills.
struct Nachweis_Auswahl {
  std::int32_t Schalter[10] = {};
};

// Given reinforcement of layers 1 to 4 and two further values.
struct Vorh_Bewehrung {
  double Wert[6] = {};
};

// Partial safety factors: two global factors, then γc, γs of the persistent
// and transient, the accidental, the fatigue and the earthquake situation.
struct Sicherheitsbeiwerte {
  double Wert[10] = {};
};

// ---------------------------------------------------------------------------
// Stores

// One load case of the section design (nine values).
struct Last15 {
  double Wert[9] = {};
};

// One base load case of a wall or plate (twenty values).
struct Last26 {
  double Wert[20] = {};
};

// Store header: the Last15 and the Last26 array with their counts.
struct Lasten15_Kopf {
  std::int32_t Anzahl_Last15 = 0;
  Last15* Last15_Eintraege = nullptr;
  std::int32_t Anzahl_Last26 = 0;
  Last26* Last26_Eintraege = nullptr;
};

// Flag bits of Result15 (byte, mask).
constexpr std::uint8_t kR15_B0_Grenze = 0x04;     // byte 0
constexpr std::uint8_t kR15_B0_Melden = 0x08;     // byte 0
constexpr std::uint8_t kR15_B1_Schub = 0x10;      // byte 1: shear failure
constexpr std::uint8_t kR15_B2_Robust = 0x20;     // byte 2: robustness skip marker
constexpr std::uint8_t kR15_B2_Erhoehen = 0x80;   // byte 2: raise marker of the shear stage
constexpr std::uint8_t kR15_B3_Erhoehen = 0x10;   // byte 3: the case raises the reinforcement
constexpr std::uint8_t kR15_B4_Ungueltig = 0x04;  // byte 4: recomputed shear value not valid

// Result record of one Last15 entry.
struct Result15 {
  std::uint8_t Flags[8] = {};
  std::int32_t Zugseite = 0;             // 0 layer 1 in tension, 1 layer 2
  double gamma = 0;                      // safety factor used
  double eps_Rand_1 = 0, eps_Stahl_max = 0, eps_Stahl_min = 0, eps_Rand_2 = 0;  // ‰
  double Druckseite_Winkel = 0;          // 90 or 270
  double As[2] = {};                     // cm², layers 1 and 2
  double As_Zweit[2] = {};
  double As_min[2] = {};
  double xd = 0, zd = 0;
  double d = 0;                          // cm
  double Sicherheit = 0;
  double Schub_Erst = 0;
  double Schub_Zweit = 0;
  double Schub_Wert = 0;                 // required shear value; -1.0 on failure
  double Scheibenschub = 0, Schub_Grenze = 0;
  double Sehne = 0;                      // cm
  double Schub_Winkelwert = 0;
  double Schub_Viert = 0;
  double a = 0;                          // cm
  double Basis = 0, Basis_2 = 0, Winkel_vorg = 0, Schub_vorg = 0, Grenze_Basis = 0,
         Skalierung = 0;
  double Schub_Begleit_2 = 0, Schub_Begleit = 0;
  std::int32_t Zaehlwert = 0, Zaehlwert_Kopie = 0;
  double Schub_Ergebnis = 0;
  double Lastniveau = 0;
  double Schub_Offen[3] = {-1.0, -1.0, -1.0};  // not yet determined
};

// ---------------------------------------------------------------------------
// Check options

struct Nachweis15_Optionen {
  std::int32_t Bemessungsmodus = 0;
  std::int32_t As_vorh_Eingabe = 0;
  std::int32_t Buegel_Eingabe = 0;
  std::int32_t Mindestbewehrung_Prozent = 0;
  std::int32_t Bewehrungsgrad_max_Prozent = 0;
  std::int32_t As_vorh_Durchmesser[4] = {};
  std::int32_t Buegel_Durchmesser = 0;
  std::int32_t Bemessungsart = 0;
  std::int32_t Mindestausmitte = 0;
  std::int32_t Bewehrungsart = 0;
  double Mindestbewehrung = 0;
  double Bewehrungsgrad_max = 0;
  double As_vorh[5] = {};
  double Druckzonengrenze = 0;
  std::int32_t Brandbemessung = 0;
  std::int32_t Brand_Option = 0;
  std::int32_t Brand_Seite = 0;
  std::int32_t Brand_Verfahren = 0;
  std::int32_t Heissbemessung = 0;
  std::int32_t Heiss_Parameter[8] = {};
  double Heiss_Dauer = 0;
  double Heiss_Vorgaben[5] = {};        // given temperatures and zone depths (Heiss_Vorgabe_Index)
  double Brand_Lastfaktor = 0;
  double Brand_Eta = 0;
  double Brand_Lastniveau_zul = 0;
  double Brand_Tabellenwert = 0;
  // crack check
  std::int32_t Riss_Lastquelle = 0, Riss_Variante = 0, Riss_k_Modus = 0, Riss_Zwang = 0,
               Riss_Lastdauer = 0, Riss_Klasse = 0, Riss_Verbund = 0, Riss_Breitennachweis = 0,
               Riss_Bemessungsart = 0, Riss_fct_min = 0, Riss_langsam = 0, Riss_Platte = 0;
  double Riss_Durchmesser_1 = 0, Riss_Durchmesser_2 = 0, Riss_Durchmesser_3 = 0,
         Riss_Durchmesser_4 = 0;
  double Riss_kzt = 0, Riss_kzt0 = 0, Riss_wk_oben = 0, Riss_wk_unten = 0, Riss_Zwangkraft = 0;
  // fatigue check
  std::int32_t Schwing_Lastquelle = 0, Schwing_vereinfacht = 0, Schwing_Stahl = 0,
               Schwing_Beton = 0;
  double Schwing_t0 = 0;
  std::int32_t Schwing_Schub = 0, Schwing_Bemessungsart = 0;
  double Schwing_gamma_s = 0, Schwing_gamma_c = 0, Schwing_Wert_alt = 0;
  double Schwing_dsigma_Stahl_A = 0, Schwing_dsigma_Stahl_B = 0, Schwing_dsigma_Buegel_A = 0,
         Schwing_dsigma_Buegel_B = 0;
  // shear design
  std::int32_t Schubbemessung = 0, Schub_Verfahren = 0, Schub_Stahlguete = 0,
               Schub_Vereinfacht = 0, Schub_Option_2 = 0, Schub_Option_3 = 0, Schub_Option_1 = 0,
               Schub_Option_8 = 0, Schub_Option_7 = 0, Schub_Option_5 = 0, Schub_Option_6 = 0,
               Schub_Option_9 = 0;
  double Schub_Wert_3 = 0, Schub_Wert_1 = 0, Schub_Wert_4 = 0, Schub_Grenze_1 = 0,
         Schub_Grenze_2 = 0, Schub_Buegelwinkel = 0, Schub_Wert_2 = 0, Schub_Wert_5 = 0,
         Schub_Wert_6 = 0, Schub_Faktor_2 = 0;
  std::int32_t Schub_Plattenoption = 0, Bemessungsvariante = 0;
  double Richtungsverhaeltnis = 0;
  std::int32_t Schub_Schalter = 0, Schub_Option_4 = 0, Schub_Zusatz = 0, Schub_Zusatz_Art = 0;
  double Schub_Faktor = 0, Schub_Wert_7 = 0, Schub_Breite = 0, Schub_Kreiswert = 0,
         Schub_Wert_3_Kopie = 0;
  // stress check
  std::int32_t Spann_Lastquelle = 0, Spann_Stahl = 0, Spann_Beton = 0, Spann_linear = 0,
               Spann_Flaechenvariante = 0, Spann_Beton_absolut = 0, Spann_Stahl_absolut = 0,
               Spann_Bemessungsart = 0;
  double Spann_Faktor_c = 0, Spann_sigma_c_zul = 0, Spann_Faktor_s_1 = 0,
         Spann_sigma_s_zul_1 = 0, Spann_Faktor_s_2 = 0, Spann_sigma_s_zul_2 = 0;
  // water-tightness check
  std::int32_t Dicht_Lastquelle = 0, Dicht_Variante = 0, Dicht_Grenzart = 0,
               Dicht_Bemessungsart = 0, Dicht_ohne_Nulldruckzone = 0, Dicht_ungerissen = 0;
  double Dicht_Faktor = 0, Dicht_x_erf = 0, Dicht_Festigkeitsfaktor = 0;
  double Ergebnis_Kennwert_1 = 0, Ergebnis_Kennwert_2 = 0;
  // own load lists of the crack, fatigue, stress, water-tightness and
  // heated-section checks: store headers like the general list
  Lasten15_Kopf Lasten_Riss, Lasten_Schwing, Lasten_Spann, Lasten_Dicht, Lasten_Heiss;
  std::int32_t Ergebnis_Schalter = 0;
  double Riss_Zusatzwert = 0, Riss_kt = 0;
  double Bewehrungsgrad_min = 0, Bewehrungsgrad_grenz = 0;  // %
  double As_Schicht[4] = {};           // m²
  double As_Buegel = 0;                // cm²/m
  double Schub_Kreisfaktor = 0, Zustandswert_2 = 0, Zustandswert_3 = 0;
  double Dehnung_oben = 0, Dehnung_max = 0, Dehnung_min = 0, Dehnung_unten = 0;  // ‰
  double Schwing_dsigma_Rsk = 0, Schwing_dsigma_Rsk_Buegel = 0;
  // γc, γs of the design situation as the load fill took them, before the
  // code's own adjustment: the validation adjusts these again, so that the
  // high-strength reduction of DIN 1045-1 is applied once (0: not given).
  double gamma_c_Basis = 0, gamma_s_Basis = 0;
};

// Cover c_v,l (cm) of the longitudinal reinforcement that bounds the lever
// arm of the shear design (DIN 1045-1 10.3.4 (2), EN 1992-1-1 NA(DE)
// 6.2.3 (1): z ≤ max(d − c_v,l − 30 mm, d − 2·c_v,l)): with the switch
// Schub_Option_8 the value Schub_Wert_1, 3.0 cm when it is not given;
// 0 (no bound) with the switch off.
inline double Get_Schub_Verlegemass_cm(const Nachweis15_Optionen& o) {
  if (o.Schub_Option_8 < 1) return 0.0;
  return o.Schub_Wert_1 > 0.001 ? o.Schub_Wert_1 : 3.0;
}

// Member kind of the shear design from the method Schub_Verfahren (0 beam,
// 1 and 2 slabs). DIN 1045 (7.88) keeps both slab kinds (the two zone-1
// limits of Table 13); the partial-safety codes know one kind of slab, so a
// method of 1 or more reaches them as 2 (slab or plate: minimum stirrups
// 0.6·ρw,min, none where VEd ≤ VRd,c).
inline int Get_Schub_Bauteilart(const Nachweis15_Optionen& o, bool neu) {
  return neu && o.Schub_Verfahren > 0 ? 2 : o.Schub_Verfahren;
}

// ---------------------------------------------------------------------------
// Result block of the design input record

struct Btn015_Resultate {
  Result15* Result15_Speicher = nullptr;
  double N_Zustand = 0, M_Zustand = 0;   // stress resultants of the strain-state mode
  double As_gesichert[4] = {};           // saved ultimate reinforcement per layer
  double As_erf[4] = {};                 // required reinforcement of the ultimate design
  double Riss_As_min[4] = {};
  double Riss_As_Breite[4] = {};
  double As_Riss[4] = {};                // additional reinforcement per stage
  double As_Schwing[4] = {};
  double As_Spann[4] = {};
  double As_Dicht[4] = {};
  double As_Brand[4] = {};
  double As_gesamt[4] = {};              // total per layer
  double As_Summe = 0;
  double Sicherheit_min = 0;
  double Dicht_x_min = 0, Dicht_x_max = 0;
  double Schub_Summe[8] = {};            // shear and torsion summary values
  double Umschnuerung_Terme[4] = {};     // terms of the confined column
  std::int32_t Dicht_Lastfall[4] = {};
  double Dicht_Ausnutzung[4] = {}, Dicht_x[4] = {}, Dicht_x_vorh[4] = {};
  double Schub_Stufe[8] = {};            // further shear-stage values
  double Buegel_erf = 0;                 // required stirrup area, cm²/m
  std::int32_t Riss_Lastfall[4] = {};
  double Riss_k = 0, Riss_fct_eff_min = 0, Riss_fct_eff = 0;
  double Riss_kc[4] = {}, Riss_Act[4] = {}, Riss_Ac_eff[4] = {}, Riss_sigma_sr[4] = {},
         Riss_s_max[4] = {}, Riss_eps_term[4] = {};
  double Riss_N_Zwang = 0;
  double Riss_M_cr[4] = {}, Riss_sigma_s_zul[4] = {}, Riss_sigma_s[4] = {}, Riss_d_grenz[4] = {},
         Riss_eps_diff[4] = {}, Riss_sr_max[4] = {}, Riss_Act_w[4] = {};
  double Schwing_sigma_s_max[4] = {}, Schwing_sigma_s_min[4] = {},
         Schwing_sigma_s_max_vorh[4] = {}, Schwing_sigma_s_min_vorh[4] = {};
  double Schwing_fcd_fat = 0;
  double Schwing_sigma_c_1[2] = {}, Schwing_sigma_c_2[2] = {}, Schwing_sigma_c_1_vorh[2] = {},
         Schwing_sigma_c_2_vorh[2] = {}, Schwing_eta_c[2] = {}, Schwing_E_cd_max[2] = {},
         Schwing_eta_c_grenz[2] = {}, Schwing_asw[2] = {}, Schwing_sigma_sw_max[2] = {},
         Schwing_sigma_sw_min[2] = {}, Schwing_V_1[2] = {}, Schwing_V_2[2] = {},
         Schwing_VRdc_1[2] = {}, Schwing_VRdc_2[2] = {}, Schwing_eta_v[2] = {},
         Schwing_E_v[2] = {}, Schwing_eta_v_grenz[2] = {};
  std::int32_t Spann_Lastfall[4] = {};
  double Spann_sigma_s_max[4] = {}, Spann_sigma_s_max_neu[4] = {}, Spann_sigma_s_min[4] = {},
         Spann_sigma_s_min_neu[4] = {};
  double Spann_sigma_c_min[2] = {}, Spann_sigma_c_min_neu[2] = {}, Spann_sigma_c_max[2] = {};
  // fire stages
  std::int32_t Heiss_Anzahl[4] = {};
  std::int32_t Heiss_Folgewert = 0;      // not reset by Init_Result_15
  double Heiss_Werte[24] = {};          // slots: Heiss_Werte_Index of calc15_brand.h
  double Brand_Verhaeltnis = 0;          // smallest load-level ratio of the fire tables
  void* Heiss_Puffer[4] = {};            // zone points, output steps and their companions
};

// The text block after the results: counters, integer lists, three columns
// of fifteen texts and a list of fifteen texts.
struct Btn015_Textblock {
  std::int32_t Zaehler[4] = {};
  std::int32_t Listen[3][15] = {};
  char Spalten[3][15][40] = {};
  std::int32_t Anzahl_Texte = 0;
  char Texte[15][80] = {};
};

// ---------------------------------------------------------------------------
// The design input record

// Querschnittstyp: 0 rectangle, 1 T, 2 I, 3 circle or ring, -1 wall strip,
// 5 plate bending, 6 wall in-plane forces, 7 both.
struct Btn015_Eingabe {
  std::int32_t Querschnittstyp = 0;
  std::int32_t Umschnuerung = 0;
  double Hoehe = 0;
  double Gurt_oben_Dicke = 0;
  double Gurt_unten_Dicke = 0;
  double Breite = 0;
  double Gurt_oben_Breite = 0;
  double Gurt_unten_Breite = 0;
  double Achsabstand_1 = 0;
  double Achsabstand_2 = 0;
  double Querschnitt_Zusatz = 0;
  double Flaeche = 0;             // m²
  double Traegheitsmoment = 0;
  double Schwerpunktabstand = 0;
  double Achsabstand_3 = 0;
  double Achsabstand_4 = 0;
  std::int32_t Richtungsart = 0;
  double Bewehrungswinkel_1 = 0;
  double Bewehrungswinkel_2 = 0;
  double Bezugspunkt_1_x = 0, Bezugspunkt_1_y = 0, Bezugspunkt_2_x = 0, Bezugspunkt_2_y = 0;
  std::int32_t Lastwinkel_vorhanden = 0;
  std::int32_t Transformationsverfahren = 0;  // 0 Baumann, 1 EC 2 (6.92), 2 Thürlimann, 3 none
  StahlBeton_Struct Material;
  Lasten15_Kopf Lasten;
  Nachweis15_Optionen Optionen;
  Btn015_Resultate Ergebnis;
  Btn015_Textblock Textblock;
  // Written by the option validation of a run (Init_Nachweis_15), read by
  // its section design: the minimum areas of the four layers (cm²) and the
  // plain-concrete switch. Kept from run to run (the clearing of the record
  // leaves them), as the validation writes the areas only for a known input
  // kind.
  double Lagen_Mindestflaeche[4] = {};
  std::int32_t Unbewehrt = 0;
  // Factor on the general load list of the crack check: 0.7 until a material
  // and load fill of the record sets 1.0 (kept from run to run).
  double Lastfaktor = 0.7;
  // The caller's annex block of the running check (Btn015_Bauteil::Annex);
  // the material calculation takes its EC 2 values from it. Null: none.
  const NAD_EC2_Params* Annex = nullptr;
  // Optional message stream of the check and its run (tests); null: none.
  FILE* Meldung = nullptr;
  // The design data set of the check (Make_Datensatz_fwbem/_stbem build it
  // from the element and its options), which the section, material and load
  // fills of this record read.
  Btn015_Datensatz Datensatz;
  // The cache of temperature grids the fire design of this record's runs
  // shares (the run record's own); null: every grid is computed.
  Brand_Profil_Cache* Brand_Cache = nullptr;
};

// The four pairs γc, γs of the side file "_BOP.EIN" of the component
// (persistent and transient, accidental, fatigue, earthquake situation):
// the built-in values until the record's first request reads the file.
struct BOP_Sicherheitsbeiwerte {
  double Paare[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
  bool Gelesen = false;
};

// The working state of one check of an element: the design input record,
// whether its material part is made yet (on the first use of the record),
// the cache of temperature grids its runs share, the partial factors of the
// side file (read on its first check) and the stores hanging in it, freed
// when the record ends. The wall types make one for each call of the check
// driver and hand it down.
struct Btn015_Lauf {
  Btn015_Eingabe Eingabe{};
  bool Material_gemacht = false;
  Brand_Profil_Cache Brand_Cache;  // handed down through Eingabe.Brand_Cache
  BOP_Sicherheitsbeiwerte BOP;     // the pairs of "_BOP.EIN", read on the first check

  Btn015_Lauf() { Eingabe.Brand_Cache = &Brand_Cache; }
  ~Btn015_Lauf();
  Btn015_Lauf(const Btn015_Lauf&) = delete;
  Btn015_Lauf& operator=(const Btn015_Lauf&) = delete;
};

// Clears the own load lists (nothing freed) and the text block, then
// Init0_Btn015_Eingabe.
void Init0_Btn015_Listen(Btn015_Eingabe* e);
// Zeroes the section part (not Querschnittstyp) and the options (not their
// load lists); the four Bemessungsart switches of the checks become 1.
void Init0_Btn015_Eingabe(Btn015_Eingabe* e);

// ---------------------------------------------------------------------------
// Store functions. The allocators answer -1 on success and 1 when memory is
// exhausted; a count of 0 or below allocates one entry.

int Alloc_Result15_Speicher(Result15** store, int count);
int Alloc_Last15_Speicher(Last15** store, int count);
int Alloc_Last26_Speicher(Last26** store, int count);
void Free_Last15_Speicher(Last15** store);
void Free_Last26_Speicher(Last26** store);
void Init0_Result15_Struct(Result15** store);
void Init0_Last15_Struct(Lasten15_Kopf* header);

// Result initialisation of a run.
void Init_Result_15(Btn015_Eingabe* e);
void Init0_Result15_Eintrag(Result15* r);

// ---------------------------------------------------------------------------
// Partial safety factors

// Reads "_BOP.EIN" into the record on its first request; then, for a check
// code above 30, writes 1.0, 1.0 and the four pairs into *f (f may be null).
void Get_BOP_Sicherheitsbeiwerte(BOP_Sicherheitsbeiwerte& bop, int check_code, Sicherheitsbeiwerte* f);
// With an annex block: values 3 to 10 from it (values 1 and 2 untouched);
// without one: the pairs of the file held in bop (read on its first
// request), as Get_BOP_Sicherheitsbeiwerte(bop, 31, f).
void Fill_Btn015_Sicherheitsbeiwerte(Sicherheitsbeiwerte* f, const NAD_EC2_Params* annex,
                                     BOP_Sicherheitsbeiwerte& bop);
// Writes the four pairs of an EC 2 block into values 3 to 10.
void Set_Sicherheitsbeiwerte_NAD(Sicherheitsbeiwerte* f, const NAD_EC2_Params* nad);


}  // namespace kuvo

namespace kuvo {

// ---------------------------------------------------------------------------
// Records of the wall types and the result transfer

// The check of one element: builds the design data set, fills the design
// input, runs the section design (a slender column twice) and condenses the
// load cases into the result record. kind 0 column (options Stab_BemeOps),
// 1 wall (Faltwerk_BemeOps); check code 31/32 DIN 1045-1, 41/42 EN 1992-1-1
// (units digit 1 ultimate design, 2 crack check); situation 0 persistent,
// 1 accidental, 2 earthquake. 0 success (also nothing to check), 1 failure,
// or the code of the failed step. lauf: the caller's working state of this
// check (its input record keeps the run's values for the caller to read).
int Calc_Btn015_Nachweis(Btn015_Lauf& lauf, int kind, int check_code, int situation, Btn015_Bauteil* bauteil,
                         int faelle, Nachweis_Lastfall* lastfaelle, Btn015_Ergebnis* ergebnis);

void Init0_Btn015_Bauteil(Btn015_Bauteil* b);
// Sets the ten load-case entries (sixty doubles) to zero.
void Init0_Nachweis_Lastfaelle(Nachweis_Lastfall* faelle);
void Init0_Btn015_Ergebnis(Btn015_Ergebnis* r);

// Selection switches of a check code: 0 for a null selection, else 1.
int Set_Nachweis_Auswahl_Stab(int check_code, Nachweis_Auswahl* a);
int Set_Nachweis_Auswahl_Flaeche(int check_code, Nachweis_Auswahl* a);

// Result transfer of a column, ultimate design. The unreinforced check
// (Bewehrungsart 4 after the run) answers 1 when the column is overloaded;
// the reinforcement maxima and the shear values of the load cases answer 1
// when a value was not found. Lengths: h, l, l0, ei in m; fc in MN/m².
struct Stuetze_Transfer {
  bool Schlankheit_pruefen = false;
  bool Eurocode = false;
  double h_m = 0, b_m = 0, l_m = 0, l0_m = 0, ei_m = 0;
  double fc = 0, fck = 0;
};
int Transfer_Stuetze_Unbewehrt(const Btn015_Eingabe* e, const Stuetze_Transfer& t, Btn015_Ergebnis* r);
int Transfer_Stuetze_Bewehrung(const Btn015_Eingabe* e, Btn015_Ergebnis* r);
// Slenderness of a reinforced column: λ = l0·100/i, the limit λlim into the
// lower limit, flag 0x010 above it. Answers the second-order eccentricity
// e2 (m) of a slender column when zweite_Ordnung is set, else 0. national:
// DIN 1045-1 or the national rules of the annex block; phi_ef = creep
// coefficient × M0Eqp/M0Ed of the column options (EN 1992-1-1 (5.19)).
double Transfer_Stuetze_Schlankheit(const Btn015_Eingabe* e, bool national, bool zweite_Ordnung, double l0_m,
                                    double phi_ef, Btn015_Ergebnis* r);
// Every Last15 moment becomes |N|·max(|M/N| + e_zus, 0.05·h) (m, kNm).
void Apply_Zusatzausmitte(Btn015_Eingabe* e, double e_zus_m, double h_m);
// Fire design of a column: the fire totals of layers 2 and 1 raise As 1
// and As 2; -1.0 for all three when a face already failed.
void Transfer_Stuetze_Brand(const Btn015_Eingabe* e, Btn015_Ergebnis* r);
int Transfer_Stuetze_Schub(const Btn015_Eingabe* e, Btn015_Ergebnis* r);
// Walls, ultimate design: face maxima of the two directions over the load
// cases (m records per case), the least direction ratio, As 1 to As 4.
int Transfer_Wand_Bewehrung(const Btn015_Eingabe* e, int anwendung, int faelle, int m, Btn015_Ergebnis* r);
// Shear of a wall with in-plane forces (Querschnittstyp 6), every load case
// overwriting the last: the in-plane shear and its limit of the first
// record of each case and their ratio (-1.0 when the limit is at most
// 0.001 and the value above it); a shear failure sets -1.0 and 0x001.
int Transfer_Wand_Schub_Scheibe(const Btn015_Eingabe* e, int faelle, int m, Btn015_Ergebnis* r);
// Crack check of a column (wand false) or a wall.
int Transfer_Riss(const Btn015_Eingabe* e, bool wand, int anwendung, Btn015_Ergebnis* r);

}  // namespace kuvo
