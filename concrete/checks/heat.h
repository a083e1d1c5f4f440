// Transient heat transport through a concrete cross-section under the
// standard fire (EN 1992-1-2 3.3 and Annex A; EN 1991-1-2 3.2.1), its
// thermal properties, and the wait box shown while it runs.
//
// Units: lengths in cm, times in minutes, temperatures in °C, heat flows in
// W/m², conductivities in W/(m·K), specific heats in J/(kg·K), densities in
// kg/m³, heat capacities per volume in J/(m³·K).
//
// Routines answer 1 for success, 0 for failure (no message) and -1 when the
// user cancelled.
#pragma once

#include <cstdint>

namespace kuvo {

// ---------------------------------------------------------------------------
// Thermal properties and fire exposure. Every property function limits the
// temperature to 1200 °C first. regelwerk > 0 selects the older property
// set (polynomials in θ/120, constant density), otherwise EN 1992-1-2 3.3.
// zuschlag: 0 siliceous, 1 calcareous, 2 lightweight aggregate.

// Standard fire curve, EN 1991-1-2 (3.4): θ_0 + 345·log10(8·t + 1).
double Calc_ETK_Temperatur(double theta_0, double t_min);
// Convective flow leaving the surface: α_c·(θ_s - θ_g), θ_g the standard fire
// at t (EN 1991-1-2 (3.2)).
double Calc_BetonHeat_Konvektion(double theta_s, double theta_0, double t_min, double alpha_c);
// Radiative flow leaving the surface: ε·σ·((θ_s+273.15)^4 - (θ_g+273.15)^4)
// (EN 1991-1-2 (3.3)).
double Calc_BetonHeat_Strahlung(double theta_s, double theta_0, double t_min, double emission);
// The same two flows against a given gas temperature.
double Calc_BetonHeat_Konvektion_Gas(double theta_s, double theta_g, double alpha_c);
double Calc_BetonHeat_Strahlung_Gas(double theta_s, double theta_g, double emission);

// Conductivity λ(θ) (EN 1992-1-2 3.3.3): lambda_modus 1 takes the upper limit
// when lambda_grenze is non-zero, else the lower; other modes interpolate
// lower + lambda_gewicht·(upper - lower).
double Calc_Beton_Waermeleitfaehigkeit(double theta, int zuschlag, int lambda_grenze, int regelwerk,
                                       int lambda_modus, double lambda_gewicht);
// Specific heat c_p(θ) with the moisture peak (EN 1992-1-2 3.3.2); feuchte
// in % by weight.
double Calc_Beton_Waermekapazitaet(double theta, double feuchte, int zuschlag, int regelwerk);
// Density ρ(θ) (EN 1992-1-2 3.3.2 (3)).
double Calc_Beton_Rohdichte(double theta, double rohdichte, int regelwerk);
// Means between two temperatures: f(θ1) + w·(f(θ2) - f(θ1)).
double Calc_Beton_Lambda_Mittel(double theta_1, double theta_2, double w, int zuschlag, int lambda_grenze,
                                int regelwerk, int lambda_modus, double lambda_gewicht);
double Calc_Beton_RhoC_Mittel(double theta_1, double theta_2, double w, double feuchte, double rohdichte,
                              int zuschlag, int regelwerk);

// ---------------------------------------------------------------------------
// Temperature profile

// Bits of BetonHeatZelle::rand.
inline constexpr std::int32_t kHeat_Rand_MinusY = 0x01;
inline constexpr std::int32_t kHeat_Rand_PlusY = 0x02;
inline constexpr std::int32_t kHeat_Rand_PlusZ = 0x04;
inline constexpr std::int32_t kHeat_Rand_MinusZ = 0x08;
inline constexpr std::int32_t kHeat_Aussenecke = 0x10;
inline constexpr std::int32_t kHeat_Innenecke = 0x20;
inline constexpr std::int32_t kHeat_Innenrand = 0x40;  // ring: exchanges with θ_0
inline constexpr std::int32_t kHeat_Kein_Austausch = 0x80;

// One grid cell; k = j·ny + i, neighbours -1 when there is none.
struct BetonHeatZelle {
  std::int32_t nummer;
  std::int32_t rand;
  std::int32_t aktiv;  // 0 outside, 1 inside (2 inside the damaged zone, set by the fire design)
  double y;
  double z;
  double temperatur;
  std::int32_t links;   // y - dy
  std::int32_t rechts;  // y + dy
  std::int32_t oben;    // z + dz
  std::int32_t unten;   // z - dz
};

struct BetonHeatProfil {
  std::int32_t status;  // 0 empty, 2 computed
  std::int32_t anzahl;
  BetonHeatZelle* zellen;  // owned, Mem_Calloc
  double dy;
  double dz;
  double dt;
  std::int32_t winkel;  // kept by the fire design: rotation of its computing region
};

struct BetonHeatInput {
  std::int32_t form;  // 0 rectangle, 1 ring, 2 T-section, 3 I-section
  double b1;
  double h1;
  double b2;
  double h2;
  double b3;
  double h3;
  std::int32_t teilung_y;
  std::int32_t teilung_z;
  std::int32_t brandseiten;  // 1 -y, 2 +y, 4 +z, 8 -z
  std::int32_t lambda_grenze;
  std::int32_t zuschlag;
  std::int32_t regelwerk;
  double feuchte;
  double branddauer;
  double theta_0;
  double rohdichte;
  double alpha_c;
  double emission;
  std::int32_t stahlklasse;  // carried for the caller, not read here
  std::int32_t lambda_modus;
  double lambda_gewicht;
  BetonHeatProfil profil;
};

void Init_BetonHeatInput(BetonHeatInput* in);
void Init_BetonHeatProfil(BetonHeatProfil* p);
void Init_BetonHeatZellen(BetonHeatZelle* cells, int n);

// The properties and the gas temperature the integrator uses. The default
// set holds this library's functions above; tests may hand in constants.
struct BetonHeatStoffwerte {
  double (*lambda)(double theta, const BetonHeatInput& in);  // W/(m·K)
  double (*rho_c)(double theta, const BetonHeatInput& in);   // ρ·c_p, J/(m³·K)
  double (*gas)(double theta_0, double t_min);               // °C
};
const BetonHeatStoffwerte& BetonHeat_Standard_Stoffwerte();

// Computes the temperature field after in->branddauer minutes. Answers 1
// (profile filled), 0 (failure: bad input, a cell lacking a neighbour its
// boundary type needs and not held at the fire temperature, memory, time
// step below 0.0001 min) or -1 (cancelled).
// May change b1, b2, b3 (T and I widening) and brandseiten (I-section).
int BetonHeatTransport(BetonHeatInput* in);
int BetonHeatTransport(BetonHeatInput* in, const BetonHeatStoffwerte& stoffe);

// ---------------------------------------------------------------------------
// Wait box

void Open_Wartebox();
void Show_Wartebox_Text(const char* text);
void Close_Wartebox();
// Takes every waiting key; each that equals taste asks the question. Answers
// -1 when the key was not among them, else 1 (yes) or 0 (no) for the last.
int Ask_Abbruch_Taste(const char* frage, int taste);

}  // namespace kuvo
