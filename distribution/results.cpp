// Merge rules and accessors of the design result records.
#include "distribution/results.h"

#include <algorithm>

namespace kuvo {

void Merge_Holzstuetze(Holzstuetze_Result& r, int code, bool ask_x, double u_x, bool ask_y, double u_y,
                       int32_t error) {
  if (code < 0) {
    r = Holzstuetze_Result{};
    return;
  }
  r.Zustand = error;
  if (ask_x) {
    r.Knicken_x = std::max(r.Knicken_x, u_x);
    r.MaxAusnutzung = std::max(r.MaxAusnutzung, u_x);
  } else {
    r.Knicken_x = -1.0;
  }
  if (ask_y) {
    r.Knicken_y = std::max(r.Knicken_y, u_y);
    r.MaxAusnutzung = std::max(r.MaxAusnutzung, u_y);
  } else {
    r.Knicken_y = -1.0;
  }
}

void Merge_Mauerwerkspfeiler(Mauerwerkspfeiler_Result& r, int code, bool failed, double utilisation,
                             int32_t status, double N_extremes) {
  if (code < 0) {
    r = Mauerwerkspfeiler_Result{};
    return;
  }
  r.Status |= status;
  // The engine answers below −0.1 when the utilisation is not determinable.
  if (failed || utilisation < -0.1) {
    r.Zustand = 1;
    r.MaxAusnutzung = -1.0;
    r.N = -N_extremes;
    return;
  }
  r.Zustand = 0;
  if (utilisation > r.MaxAusnutzung) {
    r.MaxAusnutzung = utilisation;
    r.N = -N_extremes;
  }
}

void Merge_Stahlstuetze(Stahlstuetze_Result& r, int code, double N_extremes, double utilisation) {
  if (code < 0) {
    r = Stahlstuetze_Result{};
    return;
  }
  const double N = -N_extremes;  // compression positive
  if (r.Gueltig == 0) {
    r.Gueltig = 1;
    r.N_max = r.N_min = N;
    r.MaxAusnutzung = utilisation;
    return;
  }
  r.N_max = std::max(r.N_max, N);
  r.N_min = std::min(r.N_min, N);
  r.MaxAusnutzung = std::max(r.MaxAusnutzung, utilisation);
}

double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}
double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}
double Get_Mauerwerkswand_MaxAusnutzung(const Mauerwerkswand_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}
double Get_Mauerwerkspfeiler_MaxAusnutzung(const Mauerwerkspfeiler_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}
double Get_Stahlbetonwand_MaxAusnutzung(const Stahlbetonwand_Result* r, double* a_sh, double* a_sv,
                                        double* As_z) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  if (a_sh != nullptr) *a_sh = r->a_sh;
  if (a_sv != nullptr) *a_sv = r->a_sv;
  if (As_z != nullptr) *As_z = std::max(r->As_z_links, r->As_z_rechts);
  return r->MaxAusnutzung;
}
double Get_Stahlbetonstuetze_Bewehrung(const Stahlbetonstuetze_Result* r, double* A_s) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  if (A_s != nullptr) *A_s = r->A_s;
  return 0.0;
}
double Get_Stahlverband_MaxAusnutzung(const Stahlverband_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}
double Get_Stahlstuetze_MaxAusnutzung(const Stahlstuetze_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->MaxAusnutzung : -1.0;
}

}  // namespace kuvo
