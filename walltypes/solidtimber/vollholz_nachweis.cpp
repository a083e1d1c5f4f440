// Solid timber walls: the check driver of one load set and the minimum
// support forces at the wall ends.
#include <algorithm>
#include <iterator>
#include <cmath>
#include <string>
#include <utility>

#include "clt/bsp_katalog.h"
#include "model/vollholz_bereiche.h"
#include "timber/fasteners/vm_meldungen.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holz_kled.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

// k_mod of the load-duration class c; group 11 (support forces only) takes
// class 3.
double Vollholz_kmod(const timber::Holz_Regeln& regeln, int typ, int nkl, int c) {
  double kmod = 0.0;
  timber::Get_Material_kmod(regeln, typ, 0, nkl, c == 11 ? 3 : c, &kmod, nullptr);
  return kmod;
}

void Reset_Blocks(Vollholz_Daten& rec) {
  rec.BSPH_Normalspannung.eta = 0.0;
  rec.BSPH_Normalspannung.NA_933 = 0.0;
  rec.BSPH_Normalspannung.h_d_Empfehlung = 0.0;
  rec.BSPH_Schub.eta = 0.0;
  rec.BSPH_Schub.eta_xy = 0.0;
  rec.BSPH_Schub.eta_yx = 0.0;
  rec.BSPH_Torsion.eta = 0.0;
  rec.BSPH_Verformung.eta = 0.0;
  rec.BSTH_Normalspannung.eta = 0.0;
  rec.BSTH_Normalspannung.eta_1 = 0.0;
  rec.BSTH_Normalspannung.eta_2 = 0.0;
  rec.BSTH_Schubfluss.eta = 0.0;
  rec.BSTH_Verformung.eta = 0.0;
  for (Vollholz_Anker_Block* b : {&rec.BSPH_Anker, &rec.BSTH_Anker}) {
    b->minA_links = 1e100;
    b->minA_rechts = 1e100;
  }
}

// The result keeps the larger utilisation of a check that ran; a check
// switched off shows -1.0.
void Take(int32_t schalter, double block_eta, double& U, double& Umax) {
  if (schalter == 0) {
    U = -1.0;
    return;
  }
  U = std::max(U, block_eta);
  Umax = std::max(Umax, U);
}

void Take_Anker(Vollholz_Anker_Block& block, double l, double h, double qa, double qe, double H,
                int index, int32_t& flag, double& links, double& rechts) {
  if (block.Schalter == 0) {
    flag = 0;
    return;
  }
  flag = 1;
  Calc_Vollholz_Min_Auflagerkraefte(block, l, h, qa, qe, H, index);
  links = std::min(links, block.minA_links);
  rechts = std::min(rechts, block.minA_rechts);
}

}  // namespace

void Check_Vollholzwand(Vollholz_Daten* rec, double l, double h, int k, double qa, double qe,
                        double H, Vollholzwand_Result* res, const Nachweis_Kontext& kontext) {
  if (rec == nullptr || res == nullptr) return;
  const timber::Holz_Regeln regeln(kontext.EC5_Block());
  const int c = Map_Holz_KLED(k);
  Set_Vollholz_GammaM(regeln, *rec);  // every load group with the fundamental γ_M
  rec->Wandlaenge = l;
  rec->Wandhoehe = h;
  if (c < 0) {
    *res = Vollholzwand_Result{};  // error 0, utilisations 0, minima 1e100
    Reset_Blocks(*rec);
    clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
    return;
  }
  // Two values that together are impossible (the rules the pages and the
  // reader hold; the wall may have been shortened since its anchors were
  // typed): the wall is not checked, the message says why.
  if (res->Zustand == kVollholz_Eingabefehler) return;
  if (std::string regel = Vollholz_Regel_Fehler(*rec, l); !regel.empty()) {
    res->Zustand = kVollholz_Eingabefehler;
    res->Eingabefehler = std::move(regel);
    return;
  }
  // Why a check of this call could not be made (walltypes/widerstand.h).
  std::string grund[kVH_Anzahl];
  if (rec->Wandtyp == 0) {
    rec->kmod = Vollholz_kmod(regeln, timber::HMT_BSH_EC, rec->Nutzungsklasse, c);
    if (c <= 8) {
      clt::BSP_Produkt p;
      bool aufbau = Get_Vollholz_Aufbau(regeln, *rec, p);
      if (aufbau && rec->Freies_Material != 0) Set_Freier_Aufbau(*rec, p);  // recalculated
      // Without its build-up the wall has no section values: no check of it
      // can be made.
      // A free build-up its sheet would refuse (its page names it) neither:
      // the section values of its layers are not those of a
      // cross-laminated wall.
      const std::string befund = Vollholz_Aufbau_Befund(*rec);
      if (!aufbau || !befund.empty()) {
        for (int i = kVH_BSPH_Normalspannung; i <= kVH_BSPH_Verformung; ++i)
          grund[i] = !aufbau ? "Querschnitt nicht bestimmbar: Brettsperrholz-Produkt nicht im Katalog" : befund;
      }
      aufbau = aufbau && befund.empty();
      if (aufbau && rec->BSPH_Normalspannung.Schalter != 0)
        Check_BSPH_Normalspannung(regeln, *rec, p, rec->kmod, l, h, qa, qe, &grund[kVH_BSPH_Normalspannung]);
      Take(rec->BSPH_Normalspannung.Schalter, rec->BSPH_Normalspannung.eta, res->U_BSPH_Normalspannung,
           res->Umax);
      if (aufbau && rec->BSPH_Schub.Schalter != 0)
        Check_BSPH_Schub(*rec, p, rec->kmod, l, h, H, &grund[kVH_BSPH_Schub]);
      Take(rec->BSPH_Schub.Schalter, rec->BSPH_Schub.eta, res->U_BSPH_Schub, res->Umax);
      if (aufbau && rec->BSPH_Torsion.Schalter != 0)
        Check_BSPH_Torsion(*rec, p, rec->kmod, l, h, H, &grund[kVH_BSPH_Torsion]);
      Take(rec->BSPH_Torsion.Schalter, rec->BSPH_Torsion.eta, res->U_BSPH_Torsion, res->Umax);
      if (aufbau && rec->BSPH_Verformung.Schalter != 0)
        Check_BSPH_Verformung(regeln, *rec, p, l, h, H, &grund[kVH_BSPH_Verformung]);
      Take(rec->BSPH_Verformung.Schalter, rec->BSPH_Verformung.eta, res->U_BSPH_Verformung, res->Umax);
    }
    Take_Anker(rec->BSPH_Anker, l, h, qa, qe, H, c, res->Anker_BSPH, res->minA_links_BSPH,
               res->minA_rechts_BSPH);
  } else if (rec->Wandtyp == 1) {
    rec->kmod = Vollholz_kmod(regeln, rec->BSTH_Holzart, rec->Nutzungsklasse, c);
    if (c <= 8) {
      if (rec->BSTH_Normalspannung.Schalter != 0)
        Check_BSTH_Normalspannung(regeln, *rec, rec->kmod, l, h, qa, qe, &grund[kVH_BSTH_Normalspannung]);
      Take(rec->BSTH_Normalspannung.Schalter, rec->BSTH_Normalspannung.eta, res->U_BSTH_Normalspannung,
           res->Umax);
      if (rec->BSTH_Schubfluss.Schalter != 0) {
        // The error of the connection stays in the result: its message
        // takes the place of the utilisations. A fastener that its page
        // refuses is the check's finding whether the wall is loaded
        // horizontally or not.
        const int fehler = std::fabs(H) >= 1e-5
                               ? Check_BSTH_Schubfluss(regeln, *rec, c, rec->kmod, l, h, H, &grund[kVH_BSTH_Schubfluss])
                               : Get_Vollholz_VM_Status(regeln, *rec);
        if (fehler != 0) {
          if (res->Zustand == 0) res->Zustand = fehler;
          // The check is not made: its finding is its reason.
          Grund_merken(grund[kVH_BSTH_Schubfluss], Als_Grund(timber::Get_VM_Fehlermeldung(regeln, fehler)));
        }
      }
      Take(rec->BSTH_Schubfluss.Schalter, rec->BSTH_Schubfluss.eta, res->U_BSTH_Schubfluss, res->Umax);
      if (rec->BSTH_Verformung.Schalter != 0)
        Check_BSTH_Verformung(regeln, *rec, l, h, H, &grund[kVH_BSTH_Verformung]);
      Take(rec->BSTH_Verformung.Schalter, rec->BSTH_Verformung.eta, res->U_BSTH_Verformung, res->Umax);
    }
    Take_Anker(rec->BSTH_Anker, l, h, qa, qe, H, k, res->Anker_BSTH, res->minA_links_BSTH,
               res->minA_rechts_BSTH);
  }
  // A switched-on check without its resistance in any call leaves the wall
  // without a valid result.
  const int32_t schalter[kVH_Anzahl] = {rec->BSPH_Normalspannung.Schalter, rec->BSPH_Schub.Schalter,
                                        rec->BSPH_Torsion.Schalter,        rec->BSPH_Verformung.Schalter,
                                        rec->BSTH_Normalspannung.Schalter, rec->BSTH_Schubfluss.Schalter,
                                        rec->BSTH_Verformung.Schalter};
  bool fehlt = false;
  for (int i = 0; i < kVH_Anzahl; ++i) {
    if (schalter[i] != 0) Grund_merken(res->Grund[i], grund[i]);
    fehlt = fehlt || !res->Grund[i].empty();
  }
  if (fehlt && res->Zustand == 0) res->Zustand = kVollholz_Nicht_nachgewiesen;
}

std::string Get_Vollholz_Grund(const Objekt_Result* r, Vollholz_Pruefung p) {
  const auto* w = dynamic_cast<const Vollholzwand_Result*>(r);
  if (w == nullptr || w->Zustand == 0 || p < 0 || p >= kVH_Anzahl) return std::string();
  // A rule between two fields kept the wall from every check.
  if (w->Zustand == kVollholz_Eingabefehler) return w->Eingabefehler;
  if (!w->Grund[p].empty()) return w->Grund[p];
  // A refused connection stops the shear flow over the fasteners only (the
  // check keeps its message in the reasons; a result without it names the
  // code's message).
  if (w->Zustand > 0 && p == kVH_BSTH_Schubfluss)
    return Als_Grund(timber::Get_VM_Fehlermeldung(Projekt_Holz_Regeln(), w->Zustand));
  return std::string();
}

std::string Get_Vollholz_Anker_Grund(const Objekt_Result* r) {
  const auto* w = dynamic_cast<const Vollholzwand_Result*>(r);
  return w != nullptr && w->Zustand == kVollholz_Eingabefehler ? w->Eingabefehler : std::string();
}

std::string Get_Vollholz_Gruende(const Objekt_Result* r) {
  const auto* w = dynamic_cast<const Vollholzwand_Result*>(r);
  if (w == nullptr || w->Zustand == 0) return std::string();
  if (w->Zustand == kVollholz_Eingabefehler) return w->Eingabefehler;
  // Each reason once: a build-up that keeps the wall from all its checks
  // is named once, not once per check.
  std::string gruende[kVH_Anzahl];
  for (int p = 0; p < kVH_Anzahl; ++p) {
    gruende[p] = Get_Vollholz_Grund(r, static_cast<Vollholz_Pruefung>(p));
    if (std::find(std::begin(gruende), std::begin(gruende) + p, gruende[p]) != std::begin(gruende) + p)
      gruende[p].clear();
  }
  return Gruende_verbunden(std::begin(gruende), std::end(gruende));
}

// Support forces of a wall on two supports under a trapezoidal line load
// qa..qe and the horizontal force H at the storey height h. The support
// model follows from a rigid estimate: a compression zone of width b·l at
// an end in compression (its centre c' = b·l/2 from the edge), an anchor
// at a' = a from the edge of an end in tension.
double Calc_Vollholz_Min_Auflagerkraefte(Vollholz_Anker_Block& block, double l, double h,
                                         double qa, double qe, double H, int index,
                                         double* A_links_out, double* A_rechts_out) {
  block.Gruppe = index;
  if (std::fabs(H) < 1e-5 && std::fabs(qa) < 1e-5 && std::fabs(qe) < 1e-5) return 0.0;
  if (!(l > 0.0)) return 0.0;
  const double a = block.a / 1000.0;  // m
  const double c = block.b * l / 2.0;  // m
  const double V = (qa + qe) / 2.0 * l;
  // Rigid estimate of the end forces.
  const double Al = (2.0 * qa + qe) * l / 6.0 - H * h / l;
  const double Ar = (2.0 * qe + qa) * l / 6.0 + H * h / l;
  double x1 = 0, x2 = 0;
  if (Al >= 0.0 && Ar <= 0.0) {
    x1 = c;
    x2 = l - a;
  } else if (Ar >= 0.0 && Al <= 0.0) {
    x1 = a;
    x2 = l - c;
  } else if (Ar <= 0.0) {
    x1 = a;
    x2 = l - a;
  } else {
    x1 = c;
    x2 = l - c;
  }
  const double z = x2 - x1;
  if (!(z > 0.0)) return 0.0;
  const double s = (qe - qa) / l;
  const double q1 = qa + s * x1;
  const double q2 = qa + s * x2;
  // Load between the supports, then the parts before the first and behind
  // the second support (trapezoids with their centroids d1, d2).
  double R1 = (2.0 * q1 + q2) * z / 6.0;
  if (std::fabs(qa + q1) > 1e-7) {
    const double P1 = (qa + q1) / 2.0 * x1;
    const double d1 = (2.0 * qa + q1) / (qa + q1) * x1 / 3.0;
    R1 += P1 * (z + d1) / z;
  }
  if (std::fabs(q2 + qe) > 1e-7) {
    const double P2 = (qe + q2) / 2.0 * (l - x2);
    const double d2 = (2.0 * qe + q2) / (q2 + qe) * (l - x2) / 3.0;
    R1 -= P2 * d2 / z;
  }
  const double R2 = V - R1;
  const double dA = H * h / z;
  const double A_links = R1 - dA;
  const double A_rechts = R2 + dA;
  block.minA_links = std::min(block.minA_links, A_links);
  block.minA_rechts = std::min(block.minA_rechts, A_rechts);
  if (A_links_out != nullptr) *A_links_out = A_links;
  if (A_rechts_out != nullptr) *A_rechts_out = A_rechts;
  return std::min(A_links, A_rechts);
}

}  // namespace kuvo
