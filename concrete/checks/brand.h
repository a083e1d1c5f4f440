// Fire design of concrete sections (EN 1992-1-2 and ENV 1992-1-2): material
// values at elevated temperature, evaluations of a temperature field, the
// zone and isotherm methods, the tabulated data and the column formula.
//
// Units: section dimensions and grid coordinates in cm, widths and axis
// distances of the tables and the column formula in mm, effective lengths in
// fire in m, times in minutes, temperatures in °C. Routines answer 1 for
// success, 0 for failure and -1 when the user cancelled.
#pragma once

#include <cstdint>

#include "concrete/checks/heat.h"

namespace kuvo {

struct BTN_Querschnitt;

// ---------------------------------------------------------------------------
// Material values at elevated temperature (EN 1992-1-2 3.2, 3.3)

// rule set: 0 EN 1992-1-2, > 0 ENV 1992-1-2. aggregate: 0 siliceous,
// 1 calcareous, 2 lightweight. high-strength class 0 normal concrete, 1 to 3
// the classes of EN 1992-1-2 6.4.2, 4 and above give 0.
inline constexpr int kBrand_Stuetzstellen = 13;
extern const double Brand_Temperaturstuetzstellen[kBrand_Stuetzstellen];

double Interpolate_Brand_Tabelle(const double* werte, const double* stellen, int anzahl, double T);
double Interpolate_Brand_Tabelle_Invers(const double* stellen, const double* werte, int anzahl, double y);

// Each out may be null; strains in per mille.
void Calc_Brand_Stahl_Kennwerte(double T, int kaltverformt, int regelwerk, int vereinfacht, int klasse_x,
                                double* kfy, double* kfp, double* kEs, double* waermedehnung);
void Calc_Brand_Beton_Kennwerte(double T, int zuschlag, int hochfest, int regelwerk, double* kfc, double* kct,
                                double* epsc1, double* epscu, double* waermedehnung);

double Get_Brand_Stahl_kfy(double T, int kaltverformt, int regelwerk, int klasse_x);
double Get_Brand_Stahl_kfp(double T, int kaltverformt, int klasse_x);
double Get_Brand_Stahl_kEs(double T, int kaltverformt, int klasse_x);
double Calc_Brand_Stahl_kfy_Kurve(double T, int regelwerk);
double Calc_Brand_Stahl_Waermedehnung(double T);  // plain number

double Get_Brand_Beton_kfc(double T, int zuschlag, int hochfest, int regelwerk);
double Calc_Brand_Beton_kct(double T);
double Get_Brand_Beton_epsc1(double T, int regelwerk);  // plain number
double Get_Brand_Beton_epscu(double T, int regelwerk);  // plain number
double Calc_Brand_Beton_Waermedehnung(double T, int zuschlag);  // plain number

// Temperature at which the concrete strength factor equals k.
double Get_Brand_Beton_Temperatur(double k, int zuschlag, int regelwerk);
// Temperature at which the thermal strain (per mille) reaches *dehnung; writes
// back the strain at the temperature found. A target at or below the strain
// of 20 °C answers 20 °C.
double Find_Brand_Temperatur_Dehnung(double* dehnung, int zuschlag);
// Compressive strain -0.002·x for x > 0, else 0.
double Calc_Brand_Druckdehnung(double x, double y);

// ---------------------------------------------------------------------------
// Temperature-field evaluations

// sign(x)·trunc(|x| + 5/9).
double Round_Brand_Raster(double x);
double Get_Brand_Temperatur_Punkt(double y, double z, int anzahl, const BetonHeatZelle* zellen);
double Get_Brand_Mitteltemperatur(double y1, double z1, double y2, double z2, int anzahl,
                                  const BetonHeatZelle* zellen, int ohne_randzone);
// ohne_randzone 1 leaves the cells of the damaged zone (aktiv 2) out of the
// equivalent temperature, the mean strain and the strain plane; the fire
// design counts every cell (0).
double Get_Brand_Ersatztemperatur(double y1, double z1, double y2, double z2, int anzahl,
                                  const BetonHeatZelle* zellen, int zuschlag, double* mittlere_dehnung,
                                  int ohne_randzone = 0);
// The same over the whole grid (its bounding box widened by 0.01).
double Get_Brand_Raster_Ersatztemperatur(int anzahl, const BetonHeatZelle* zellen, int zuschlag,
                                         double* mittlere_dehnung, int ohne_randzone = 0);
double Calc_Brand_Mittlere_Waermedehnung(int anzahl, const BetonHeatZelle* zellen, int zuschlag,
                                         int ohne_randzone = 0);
void Calc_Brand_Dehnungsebene(int anzahl, const BetonHeatZelle* zellen, int winkel, int zuschlag,
                              double* dehnung, double* kruemmung, double* richtung, int ohne_randzone = 0);
void Calc_Brand_Dehnungsebene_Raster(int anzahl, const BetonHeatZelle* zellen, int winkel, int zuschlag,
                                     int ohne_randzone, double* dehnung, double* kappa_1, double* kappa_2);
void Transform_Brand_Koordinaten(double* y, double* z, int winkel, int spiegeln, double B, double H);
// Temperatures of the reinforcement (point and line groups of steel lines),
// at most maximum values; answers the number written.
int Calc_Brand_Stahltemperaturen(double B, double H, const BTN_Querschnitt* q, int anzahl,
                                 const BetonHeatZelle* zellen, int winkel, int spiegeln, int maximum,
                                 double* temperaturen);
void Move_BTN_Querschnitt(BTN_Querschnitt* q, double dy, double dz);

// ---------------------------------------------------------------------------
// Fire design of one section

struct BetonBrandRes {
  // input
  std::int32_t form;         // 0 rectangle, 1 circle/ring, 2 T, 3 I
  std::int32_t brandseiten;  // bits 1, 2, 4, 8
  std::int32_t branddauer;   // minutes
  std::int32_t zonen;
  std::int32_t druckglied;
  std::int32_t zuschlag;
  std::int32_t stahl_herstellung;  // not read here
  std::int32_t lambda_grenze;
  std::int32_t regelwerk;
  std::int32_t genauigkeit;
  std::int32_t verfahren;    // 0, 2, 3 zone method; 1 isotherm method
  std::int32_t temperaturwahl;
  double b;
  double h;
  double b_f1;
  double h_f1;
  double b_f2;
  double h_f2;
  double rohdichte;
  double alpha_c;
  double emission;
  double feuchte;
  double theta_krit;
  std::int32_t stahlklasse;
  std::int32_t lambda_modus;
  std::int32_t hochfest;     // high-strength class
  double lambda_gewicht;
  double hochfest_faktor;    // multiplies the isotherm depth, classes 1 to 3
  std::int32_t reserviert;
  // results
  BetonHeatProfil profil;    // its winkel holds the rotation of the region
  double a_z;
  double zonen_faktor;
  double zonen_temperatur;
  double* zonen_temperaturen;  // owned, zonen values
  double* zonen_faktoren;      // owned, zonen values
  double y_M;
  double z_M;
  double theta_M;
  double k_M;
  double theta_ref;
  double k_ref;
};

void Init0_BetonBrandRes(BetonBrandRes* r);
void Init_BetonBrandRes(BetonBrandRes* r);
struct Brand_Profil_Cache;
// The temperature grid of the record's fire input (taken from the cache
// when it holds one, else computed and stored there; null: none kept) and
// the damaged zone and temperatures of its method.
int Brand_Beton_Material(BetonBrandRes* r, Brand_Profil_Cache* cache);

// ---------------------------------------------------------------------------
// Tabulated data (EN 1992-1-2 Tables 5.2a, 5.4 and older tables) and the
// column formula (EN 1992-1-2 5.3.2 (5.7)). Classes 0..5: R 30 .. R 240.

double Calc_Brand_Tabelle_Auslastung(int tabelle_alt, int code, int schnittform, double l0fi, double As,
                                     double Ac, int staebe, double b, double a, int klasse_soll);
int Get_Brand_Tabelle_Klasse(int tabelle_alt, int code, double auslastung, int schnittform, double l0fi,
                             double As, double Ac, int staebe, double b, double a);
int Get_Brand_Tabelle_Werte(int tabelle_alt, int code, double auslastung, int schnittform, double l0fi,
                            double As, double Ac, int staebe, double* b_erf, double* a_erf, int anzahl);

double Calc_Brand_Stuetze_R(int form, double b, double h, double d1, double l0fi, int staebe, double As,
                            double fyd, double fcd, double alpha_cc, double mu_fi);
double Calc_Brand_Stuetze_Auslastung(int form, double b, double h, double d1, double l0fi, int staebe,
                                     double As, double fyd, double fcd, double alpha_cc, int klasse_soll);

}  // namespace kuvo
