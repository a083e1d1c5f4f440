// The check-section record: defaults, concrete layers of the section kinds,
// the material laws loaded from the material structure, and the stresses of
// steel and concrete at a strain.
#include <cmath>
#include <cstring>

#include "common/ttool.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

namespace {

// One layer of constant width from z1 to z2.
void Set_Qm_Schicht(Qm* q, int i, double z1, double z2, double b) {
  // Widths follow b(z) = bAchse + bSteigung·z with z from the top edge, so a constant layer has
  // slope 0 and bAchse equal to b.
  q->zOben[i] = z1;
  q->zUnten[i] = z2;
  q->bOben[i] = q->bUnten[i] = q->bAchse[i] = b;
  q->bSteigung[i] = 0.0;
}

// Stresses and moduli are scaled by 1000 and strains go from per mille to plain ratios.
// Compression takes the tension values, so both branches of the law are symmetric here. A zero fyd
// gives the ratio 1 instead of a division by zero.
void Load_Qm_Stahl(Qm_Stahl* s, const StahlBeton_Stahl& t, int abzug) {
  s->fyZ = t.fyd * 1000.0;
  s->kZ = t.fyd != 0.0 ? t.ftd / t.fyd : 1.0;
  s->epsUZ = t.eps_uk * 0.001;
  s->epsX = t.eps_yd * 0.001;
  s->EZ = t.Es * 1000.0;
  s->fyD = s->fyZ;
  s->kD = s->kZ;
  s->epsUD = s->epsUZ;
  s->ED = s->EZ;
  s->BetonAbzug = abzug;
}

}  // namespace

// The default is a rectangle 1.0 wide and 0.2 deep with its reference axis at mid-depth and no own
// bars. A null record is ignored.
void Init_Qm_Defaults(Qm* q) {
  if (q == nullptr) return;
  q->nZonen = 1;
  q->h = 0.2;
  Set_Qm_Schicht(q, 0, 0.0, 0.2, 1.0);
  q->zBezug = 0.1;
  q->zAsOben = 0.03;
  q->zAsUnten = 0.16;
  q->rAsAussen = q->rAsInnen = 0.0;
  q->Beton = Qm_Beton{};
  q->StahlOben = q->StahlUnten = q->StahlZusatz = q->StahlPunkte = Qm_Stahl{};
  q->MinBewehrung = 0.0;
  q->AnteilInnen = 0.0;
  q->nAs = 0;
  std::memset(q->As, 0, sizeof(q->As));
  std::memset(q->zAs, 0, sizeof(q->zAs));
  q->Status = 0;
  q->Radiusversatz = 0.0;
}

// Slices the circle into kQm_Zonen trapezoids between neighbouring vertices of the polygon, the
// first vertex at the top. Depths are measured from the top of the enlarged polygon, so its
// centre, the reference axis, lies at Rp, and Radiusversatz keeps the difference from the true
// radius.
int Set_Qm_Kreisschichten(Qm* q, double R, double Ri) {
  const int n = kQm_Zonen;
  const double dphi = 2.0 * kQm_PI / (2.0 * n);
  // A regular 128-gon of circumradius s·R has the area of the circle R.
  const double s = std::sqrt(dphi / std::sin(dphi));
  const double Rp = s * R;
  const double Rip = s * Ri;
  q->nZonen = n;
  q->zBezug = Rp;
  q->h = 2.0 * Rp;
  q->Radiusversatz = Rp - R;
  for (int i = 0; i < n; ++i) {
    const double phi = i * dphi;
    double z = Rp * (1.0 - std::cos(phi));
    double b = 2.0 * Rp * std::sin(phi);
    // The hole is taken off as its chord at this depth. The strict bounds keep t below 1, inside
    // the domain of acos; at the centre t = 0 and the full 2·Rip is removed.
    if (Rip > 0.0 && Rp - Rip < z && z < Rp + Rip) {
      const double t = std::fabs(Rp - z) / Rip;
      b -= 2.0 * Rip * std::sin(std::acos(t));
    }
    q->zOben[i] = z;
    q->bOben[i] = b;
    // Each vertex also closes the layer above, so neighbouring layers share depth and width
    // without a gap. The last layer has no following vertex and is closed after the loop.
    if (i > 0) {
      q->zUnten[i - 1] = z;
      q->bUnten[i - 1] = b;
    }
  }
  q->zUnten[n - 1] = 2.0 * Rp;
  q->bUnten[n - 1] = 2.0 * Rp * std::sin(kQm_PI);
  for (int i = 0; i < n; ++i) Set_Qm_Breitenlinie(q, i);
  return 1;
}

// Needs the depths and widths of layer i to be set already. Example: widths 1.0 at depth 0.2 and
// 0.6 at depth 0.4 give slope -2 and bAchse 1.4, the width extended to z = 0.
void Set_Qm_Breitenlinie(Qm* q, int i) {
  const double dz = q->zUnten[i] - q->zOben[i];
  if (dz != 0.0) {
    q->bSteigung[i] = (q->bUnten[i] - q->bOben[i]) / dz;
    q->bAchse[i] = q->bOben[i] - q->zOben[i] * q->bSteigung[i];
  } else {
    q->bSteigung[i] = 0.0;
    q->bAchse[i] = q->bOben[i] == q->bUnten[i] ? q->bOben[i] : kQm_Unendlich;
  }
}

// Dimensions come in centimetres and are stored in metres. An unknown kind returns 0 before
// anything is changed; a missing material or an empty list leaves the corresponding laws as they
// were.
int Set_Qm_Materialgesetze(Qm* q, int kind, double a1, double a2, double a3, double a4, double a5, double a6,
                           double a7, double a8, double a9, const StahlBeton_Struct* material) {
  if (q == nullptr || kind < 0 || kind > 3) return 0;
  const double cm = 0.01;
  switch (kind) {
    case 0:
      q->nZonen = 1;
      Set_Qm_Schicht(q, 0, 0.0, a1 * cm, a2 * cm);
      break;
    case 1:
      // Example: a1 = 60, a2 = 30, a3 = 15, a4 = 100 gives a layer 1.0 wide down to 0.15 and one
      // 0.30 wide from there to 0.60.
      q->nZonen = 2;
      Set_Qm_Schicht(q, 0, 0.0, a3 * cm, a4 * cm);
      Set_Qm_Schicht(q, 1, a3 * cm, a1 * cm, a2 * cm);
      break;
    case 2:
      q->nZonen = 3;
      Set_Qm_Schicht(q, 0, 0.0, a3 * cm, a4 * cm);
      Set_Qm_Schicht(q, 1, a3 * cm, (a1 - a5) * cm, a2 * cm);
      Set_Qm_Schicht(q, 2, (a1 - a5) * cm, a1 * cm, a6 * cm);
      break;
    default:
      Set_Qm_Kreisschichten(q, a1 * cm, a3 * cm);
      break;
  }
  if (kind <= 2) {
    // A rectangle after a circle has no radius shift: its tension centroid
    // is the true one.
    q->Radiusversatz = 0.0;
    q->h = a1 * cm;
    q->zBezug = a9 * cm;
    q->zAsOben = a7 * cm;
    q->zAsUnten = (a1 - a8) * cm;
    q->rAsAussen = q->rAsInnen = 0.0;
  } else {
    // A circle places its steel by radii, a8 inward from the outer edge and a7 outward from the
    // hole, so the two depths are zeroed.
    q->zAsOben = q->zAsUnten = 0.0;
    q->rAsAussen = (a1 - a8) * cm;
    q->rAsInnen = (a3 + a7) * cm;
  }

  if (material != nullptr && material->Beton != nullptr && material->Anzahl_Beton > 0) {
    const StahlBeton_Beton& b = material->Beton[0];
    Qm_Beton& c = q->Beton;
    c.fc = b.fcd * 1000.0;
    c.epsCu = b.eps_cu2 * 0.001;
    c.epsC = b.eps_c2 * 0.001;
    c.eps0 = b.Schwinddehnung * 0.001;
    c.n = b.n_Exponent;
    c.Gesetz = b.Nichtlinear == 1 ? 1 : 0;
    if (b.fctm > 0.001) {
      c.fct = b.fctm * 1000.0;
      c.epsCtu = b.Beton_Wert_2 * 0.001;
      c.epsCt = b.Beton_Wert_3 * 0.001;
    }
  }
  if (material != nullptr && material->Stahl != nullptr && material->Anzahl_Stahl > 0) {
    const int abzug = material->Niveau_Polynom;
    const StahlBeton_Stahl& t0 = material->Stahl[0];
    // The upper steel is the second list entry if there is one; the other steels use the first.
    const StahlBeton_Stahl& t1 = material->Anzahl_Stahl > 1 ? material->Stahl[1] : material->Stahl[0];
    Load_Qm_Stahl(&q->StahlOben, t1, abzug);
    Load_Qm_Stahl(&q->StahlUnten, t0, abzug);
    Load_Qm_Stahl(&q->StahlZusatz, t0, abzug);
    Load_Qm_Stahl(&q->StahlPunkte, t0, abzug);
  }
  q->MinBewehrung = 0.0;
  q->AnteilInnen = 0.0;
  q->nAs = 2;
  q->As[0] = q->As[1] = 0.0;
  q->zAs[0] = q->zAsUnten;
  q->zAs[1] = q->zAsOben;
  // Work data of the free design kept from the previous section no longer fit, so the bits that
  // mark them as built are cleared.
  q->Status = 0;
  return 1;
}

void Copy_Qm_Beton(Qm_Beton* target, const Qm_Beton* source, int mitZug) {
  if (target == nullptr || source == nullptr) return;
  *target = *source;
  // With epsCtu at 0 the stress-strain line returns zero for any tensile strain, which switches
  // concrete tension off.
  if (mitZug == 0) {
    target->fct = 0.0;
    target->epsCtu = 0.0;
    target->epsCt = 0.0;
  }
}

void Clear_Qm_Ergebnis(Qm_Ergebnis* e) {
  if (e == nullptr) return;
  e->epsOben = e->epsUnten = e->epsAsOben = e->epsAsUnten = 0.0;
  e->zBetonkraft = e->zZugkraft = 0.0;
  e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
  e->gammaVorh = 0.0;
  e->VerhaeltnisInnen = 0.0;
  e->nAs = 0;
  e->Flags = 0;
}

// DIN 1045 (7.88) 17.2.2: γ = 1.75 for εs ≥ 3 ‰, 2.10 for compression,
// linear between.
double gDIN(double eps) {
  if (eps >= 0.003) return 1.75;
  if (eps < 0.0) return 2.1;
  // The factor is 0.35/0.003, so the line meets both constant branches. Example: εs = 0.001 gives
  // 1.75 + 0.002·116.67 = 1.983.
  return 1.75 + (0.003 - eps) * 0.35 * 333.3333333333333;
}

// Parabola of the parabola-rectangle diagram, EN 1992-1-1 3.1.7, Eq. (3.17):
// σ = f·(1 - (1 - η)^n), η = ε/εc2.
double Qm_Gesetz_Parabel(double f, double n, double eta) { return f * (1.0 - uPow_(1.0 - eta, n)); }

// Nonlinear law, EN 1992-1-1 3.1.5, Eq. (3.14): σ/f = (kη - η²)/(1 + (k - 2)η).
double Qm_Gesetz_Nichtlinear(double f, double k, double eta) { return f * eta * (k - eta) / (1.0 + (k - 2.0) * eta); }

Qm_Gesetzfunktion Get_Qm_Gesetz(int gesetz) { return gesetz == 1 ? Qm_Gesetz_Nichtlinear : Qm_Gesetz_Parabel; }

// Bilinear law: elastic up to fy, then a straight line to k·fy at epsU. Example: fy = 435000, E =
// 2e8, k = 1.05, epsU = 0.025 gives epsY = 0.002175 and at 0.01 about 442456. The line simply
// continues beyond epsU; the strain limit is not checked here.
double Calc_Qm_Spannung(const Qm_Stahl* s, const Qm_Beton* c, double eps) {
  if (s == nullptr) return 0.0;
  const bool zug = eps > 0.0;
  const double fy = zug ? s->fyZ : s->fyD;
  const double k = zug ? s->kZ : s->kD;
  const double epsU = zug ? s->epsUZ : s->epsUD;
  const double E = zug ? s->EZ : s->ED;
  double sigma = eps * E;
  // Yielding only when the elastic stress exceeds fy by 0.005 kN/m² or more.
  if (uRound_(std::fabs(eps * E) - fy, 2) > 0.0) {
    const double epsY = fy / E;
    double stress;
    // Without a strain range for hardening the slope would divide by zero; only a flat branch has
    // a finite value then.
    if (std::fabs(epsU) == epsY) {
      stress = k * fy == fy ? fy : kQm_Unendlich;
    } else {
      stress = fy + (std::fabs(eps) - epsY) * (k * fy - fy) / (std::fabs(epsU) - epsY);
    }
    sigma = eps < 0.0 ? -stress : stress;
  }
  // A bar displaces concrete, whose stress at the same strain is taken off. Compression is
  // negative: -435000 minus -20000 leaves -415000.
  if (c != nullptr && s->BetonAbzug != 0) sigma -= Eval_Qm_Spannungsdehnungslinie(c, eps);
  return sigma;
}

// Tension is positive, compression negative, and eps0 shifts the strain before any branch is
// chosen. Example: fc = 20000, n = 2, epsC = -0.002 at e = -0.001 gives η = 0.5 and -20000·(1 -
// 0.25) = -15000.
double Eval_Qm_Spannungsdehnungslinie(const Qm_Beton* c, double eps) {
  if (c == nullptr) return 0.0;
  const Qm_Gesetzfunktion law = Get_Qm_Gesetz(c->Gesetz);
  const double e = eps + c->eps0;
  if (e > c->epsCtu) return 0.0;
  if (e > 0.0 && c->epsCtu > 0.0) {
    // With shape 1 both laws reduce to f·η, so tension rises linearly to fct and stays there up to
    // epsCtu.
    if (e < c->epsCt) return law(c->fct, 1.0, std::fabs(e / c->epsCt));
    return c->fct;
  }
  if (e == 0.0) return 0.0;
  if (e < 0.0) {
    // Strains below epsC stay on the plateau -fc; epsCu is not tested here, so callers must limit
    // the strain.
    if (e > c->epsC) return law(-c->fc, c->n, std::fabs(e / c->epsC));
    return -c->fc;
  }
  return 0.0;
}

// Strain at depth z of the line through (z1, e1) and (z2, e2); two points at
// one depth give e1 when both strains agree, else ±1e100 by the sign of z.
double Qm_Dehnung_Linie(double z1, double e1, double z2, double e2, double z) {
  if (z2 == z1) {
    if (e1 == e2) return e1;
    return z < 0.0 ? -kQm_Unendlich : kQm_Unendlich;
  }
  // Also extrapolates beyond both points, which the limit search uses to get an edge strain from
  // the other edge and a bar.
  return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

double Qm_Erforderlich(double gammaErf, double eps) { return std::fabs(gammaErf) >= 1e-5 ? gammaErf : gDIN(eps); }

// The null test stands first because the others read q. The limit-state searches call this before
// touching a bar, as the counts bound loops over fixed-size tables.
bool Qm_Staebe_Zulaessig(const Qm* q, int nZ) {
  return q != nullptr && nZ >= 0 && nZ <= kQm_Zusatzstaebe && q->nAs >= 0 && q->nAs <= kQm_Staebe &&
         q->nZonen >= 0 && q->nZonen <= kQm_Zonen;
}

}  // namespace kuvo
