// Yield moments and the diameter step tables of fasteners, and the washer
// table. A step table is read from the top; the first row whose threshold d
// reaches gives the value (thresholds just below the nominal diameters).
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

namespace {

struct Stufe {
  double ab;  // d ≥ ab
  double wert;
};

template <int N>
double Stufenwert(const Stufe (&tabelle)[N], double d, double sonst) {
  for (const Stufe& s : tabelle)
    if (d >= s.ab) return s.wert;
  return sonst;
}

}  // namespace

// EN 1995-1-1 eq. (8.14): M_y,Rk = 0.3 · f_u · d^2.6 (N·mm).
double Calc_My_k_03(double d, double fu) { return 0.3 * fu * std::pow(d, 2.6); }

// Half of eq. (8.14), the yield moment of wood screws in the thread.
double Calc_My_k_015(double d, double fu) { return 0.15 * fu * std::pow(d, 2.6); }

// EN 1995-1-1 eq. (8.29): staples, M_y,Rk = 240 · d^2.6; DIN 1052 takes
// 150 · d³ for the staple leg.
double Calc_My_k_150d3(double d) { return 150.0 * d * d * d; }

// SPAX screws after their European approval: M_y,k = 60 · d^2.6.
double Calc_VM_Potenzwert_EC(const Holz_Regeln& regeln, double d) {
  return regeln.EC_Modus() ? 60.0 * std::pow(d, 2.6) : 0.0;
}

// SPAX screws: 90 · d^2.6 with the annex; the step table of their German
// approval without it.
double Get_VM_Tabelle_d_DIN(const Holz_Regeln& regeln, double d) {
  if (regeln.EC_Modus()) return 90.0 * std::pow(d, 2.6);
  static const Stufe t[] = {{12, 48000}, {10, 30000}, {8, 20000}, {7, 11800},
                            {6, 7900},   {5, 4900},   {4.5, 3700}, {4, 2800},
                            {3.5, 1900}, {3, 1300},   {2.5, 800}};
  return Stufenwert(t, d, 0.0);
}

double Get_VM_Tabelle_d_A(double d) {
  static const Stufe t[] = {{9.9, 20000}, {7.9, 11000}, {6.4, 6800}, {5.9, 5500},
                            {5.4, 4400},  {4.9, 2800},  {4.4, 2300}, {3.9, 1900},
                            {3.4, 1400},  {2.9, 900}};
  return Stufenwert(t, d, 0.0);
}

double Get_VM_Tabelle_d_B(double d) {
  static const Stufe t[] = {{13.9, 86000}, {11.9, 58000}, {9.9, 36000}, {7.9, 23000},
                            {5.9, 10000},  {4.9, 5900},   {4.4, 3700},  {3.9, 3300},
                            {3.4, 1700},   {2.9, 1600}};
  return Stufenwert(t, d, 0.0);
}

// Simpson nails: kind 2 4270 N·mm; otherwise 3500 below 4.1 mm, 5000 from it.
double Get_VM_Tabelle_d_C(double d, int art) {
  if (art == 2) return 4270.0;
  return d < 4.1 ? 3500.0 : 5000.0;
}

// Effective (stress-area) diameter of a threaded bolt, mm.
double Get_VM_Tabelle_d_D(double d) {
  if (d >= 33) return 0.85 * d;
  static const Stufe t[] = {{30, 27.9}, {24, 22.2}, {20, 18.5}, {16, 14.8},
                            {12, 10.9}, {10, 9.08}, {8, 7.23},  {6, 5.39}};
  return Stufenwert(t, d, 0.85 * d);
}

double Get_VM_Tabelle_d_E(double d) {
  static const Stufe t[] = {{9.9, 19000}, {7.9, 12000}, {6.4, 8300}, {5.9, 7100},
                            {5.4, 5900},  {4.9, 4200},  {4.4, 3600}, {3.9, 3100},
                            {3.4, 2400}};
  return Stufenwert(t, d, 1800.0);
}

double Get_VM_Tabelle_d_F(double d, int flag) {
  static const Stufe t1[] = {{13.9, 62000}, {11.9, 45000}, {9.9, 33000}, {7.9, 22000},
                             {6.9, 15000},  {5.9, 12500},  {4.9, 7900},  {4.4, 5300},
                             {3.9, 5000},   {3.4, 3000}};
  static const Stufe t0[] = {{13.9, 62000}, {11.9, 41000}, {9.9, 26000}, {7.9, 21500},
                             {6.9, 15000},  {5.9, 12500},  {4.9, 7900},  {4.4, 5300},
                             {3.9, 5000},   {3.4, 3000}};
  return flag != 0 ? Stufenwert(t1, d, 2800.0) : Stufenwert(t0, d, 2800.0);
}

double Get_VM_Tabelle_d_G(const Holz_Regeln& regeln, double d) {
  static const Stufe ec[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 13000},
                             {5.99, 11000},  {5.59, 9900},  {4.99, 7900},  {4.49, 6400},
                             {3.99, 5000},   {3.49, 3800},  {2.99, 2800},  {2.49, 2000}};
  static const Stufe din[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 7500},
                              {5.99, 5500},   {4.99, 3800},  {4.49, 3100},  {3.99, 2400},
                              {3.49, 1900},   {2.99, 1400},  {2.49, 1000}};
  return regeln.EC_Modus() ? Stufenwert(ec, d, 0.0) : Stufenwert(din, d, 0.0);
}

double Get_VM_Tabelle_d_H(double d) {
  static const Stufe t[] = {{11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000},
                            {5.99, 7100},   {5.59, 6200},  {4.99, 4900},  {4.49, 4200},
                            {3.99, 3800},   {3.49, 2900},  {2.99, 2100}};
  return Stufenwert(t, d, 0.0);
}

// Washers: DIN 1052 / DIN 440 ordinary washers (kind 0), the washers of the
// countersunk ASSY screws (1 "gepresst", 2 "gedreht") and of SPAX screws (3).
double Get_VM_Scheibendurchmesser(double d, signed char art) {
  if (art < 0 || art > 3) return -1.0;
  struct Zeile {
    double von, bis;
    bool von_offen, bis_offen;  // true: the bound itself is outside
    double du[4];
  };
  static const Zeile t[] = {
      {0.1, 4.5, false, true, {20, -1, -1, -1}},  {5, 7, false, true, {22, 22, 22, 18}},
      {7, 9, false, true, {28, 28, 25, 25}},      {9, 11, false, true, {34, 33, 30, 32}},
      {11, 13, false, false, {44, 42, -1, 40}},   {13, 15, true, false, {50, -1, -1, -1}},
      {15, 17, true, false, {56, -1, -1, -1}},    {19, 21, false, true, {72, -1, -1, -1}},
      {23, 25, false, false, {85, -1, -1, -1}},   {29, 31, false, false, {105, -1, -1, -1}},
  };
  for (const Zeile& z : t) {
    const bool unten = z.von_offen ? d > z.von : d >= z.von;
    const bool oben = z.bis_offen ? d < z.bis : d <= z.bis;
    if (unten && oben) return z.du[static_cast<int>(art)];
  }
  return -1.0;
}

}  // namespace kuvo::timber
