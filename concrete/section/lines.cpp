// Stress-strain lines: the built-in lines, parameter words, limit types and
// the segment builder that turns the words into a piecewise law.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Turns the parameter words of a stress-strain line into at most ten segments and evaluates stress
// and tangent on them. Built-in laws are expanded once from a table into shared records; other
// lines live on the heap. Build_BTN_Spannungsdehnungssegmente picks one of three laws from the
// words and the type, has the segments appended in order of rising strain and stores them in the
// line. After the words change, the segments have to be built again. Cut_BTN_Segmente empties the
// compression or the tension side for a whole section.
const ObjectTypeInfo kTypLinie = {"Spannungs-Dehnungs-Linie", "M", 0};

// Strengths are positive magnitudes while strains carry their sign. The concrete rows give betaZ
// the value of betaD but epsZ = 0, so no tension branch arises and Allgemeines_Gesetz sets betaZ
// to zero.
struct Standard {
  const char* name;
  std::int32_t id;
  std::uint32_t typ;
  double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Built-in design laws: concrete with the parabola-rectangle diagram (DIN 1045
// and EN 1992-1-1 3.1.7 with the design strengths fixed in the record),
// reinforcing steel bilinear without hardening.
const Standard kStandard[kBTN_Anzahl_Standardlinien] = {
    {"B15", -15, 0x8001, 10500, 10500, -2, 0, -3.5, 2},
    {"B25", -25, 0x8001, 17500, 17500, -2, 0, -3.5, 2},
    {"B35", -35, 0x8001, 23000, 23000, -2, 0, -3.5, 2},
    {"B45", -45, 0x8001, 27000, 27000, -2, 0, -3.5, 2},
    {"B55", -55, 0x8001, 30000, 30000, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 0x8002, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 0x8002, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 0x8002, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 0x8001, 10500, 10500, -2, 0, -3.5, 2},
    {"C16/20", -1620, 0x8001, 10500, 10500, -2, 0, -3.5, 2},
    {"C20/25", -2025, 0x8001, 17500, 17500, -2, 0, -3.5, 2},
    {"C25/30", -2530, 0x8001, 17500, 17500, -2, 0, -3.5, 2},
    {"C30/37", -3037, 0x8001, 17500, 17500, -2, 0, -3.5, 2},
    {"C35/45", -3545, 0x8001, 23000, 23000, -2, 0, -3.5, 2},
    {"C40/50", -4050, 0x8001, 23000, 23000, -2, 0, -3.5, 2},
    {"C45/55", -4555, 0x8001, 23000, 23000, -2, 0, -3.5, 2},
    {"C50/60", -5060, 0x8001, 27000, 27000, -2, 0, -3.5, 2},
    {"C55/67", -5567, 0x8001, 27000, 27000, -2.03, 0, -3.1, 2},
    {"C60/75", -6075, 0x8001, 30000, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 0x8001, 30000, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 0x8001, 30000, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 0x8001, 30000, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 0x8001, 30000, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
};

// The built-in line records, made once from the table above. They are never
// written: a section takes a copy of a built-in line (its segments and the
// plane in effect are written by the section's solves).
std::array<Spannungsdehnungslinie, kBTN_Anzahl_Standardlinien> Baue_Standardlinien() {
  std::array<Spannungsdehnungslinie, kBTN_Anzahl_Standardlinien> lines;
  for (int i = 0; i < kBTN_Anzahl_Standardlinien; ++i) {
    const Standard& s = kStandard[i];
    Spannungsdehnungslinie& l = lines[static_cast<std::size_t>(i)];
    std::memset(&l, 0, sizeof l);
    InitObjectHeader(&l.header, &kTypLinie, nullptr, 1);
    l.id = s.id;
    l.typ = s.typ;
    l.name = const_cast<char*>(s.name);  // a literal of the table, never written nor freed
    // betaD, betaZ, epsD, epsZ and epsu fill p[0] to p[4], and the exponent goes to p[6]. The
    // zeros mean no own pre-strain (p[5], p[8], p[9]) and no hardening slope (p[7]).
    double words[10] = {s.betaD, s.betaZ, s.epsD, s.epsZ, s.epsu, 0.0, s.exponent, 0.0, 0.0, 0.0};
    std::memcpy(l.p, words, sizeof words);
  }
  return lines;
}

// Made on the first request (whatever the order of start-up), never written.
const std::array<Spannungsdehnungslinie, kBTN_Anzahl_Standardlinien>& Standardlinien() {
  static const std::array<Spannungsdehnungslinie, kBTN_Anzahl_Standardlinien> kLinien = Baue_Standardlinien();
  return kLinien;
}

// Tells a built-in record by its address, so a copy of one counts as an ordinary line that may be
// written and freed.
bool Ist_Standardlinie(const Spannungsdehnungslinie* l) {
  const Spannungsdehnungslinie* s = Standardlinien().data();
  return l >= s && l < s + kBTN_Anzahl_Standardlinien;
}

// Start value for building a segment. Kind -1 means empty: stress and tangent are 0, yet the
// segment still covers its strain range up to ub.
const Spannungsdehnungssegment kVorlage = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};

// Shape of a branch over the scaled strain x; the curved kinds reach 1 at x = 1. For epsD = -2 and
// eps = -1, x is 0.5 and kind 2 gives 0.75, so betaD = 17500 yields -13125. Kind 2 is not capped
// and relies on its segment ending at x = 1.
double f_kind(int kind, double x, double e) {
  switch (kind) {
    case 0: return 0.0;
    case 1: return x;
    case 2: return x * (2.0 - x);
    case 4: return x < 1.0 ? x * (e - x) / (1.0 + (e - 2.0) * x) : 1.0;
    case 5: return x < 1.0 ? 3.0 * x / (2.0 + x * x * x) : 1.0;
    case 6: return x < 1.0 ? 1.0 - std::sqrt(1.0 - x * x) : 1.0;
    default: return x < 1.0 ? 1.0 - std::pow(1.0 - x, e) : 1.0;  // 3 and above 6
  }
}

double df_kind(int kind, double x, double e) {
  switch (kind) {
    case 0: return 0.0;
    case 1: return 1.0;
    case 2: return 2.0 * (1.0 - x);
    case 4: {
      if (x >= 1.0) return 0.0;
      double D = 1.0 + (e - 2.0) * x;
      return (e - (D + 1.0) * x) / (D * D);
    }
    case 5: {
      if (x >= 1.0) return 0.0;
      double x3 = x * x * x;
      return 6.0 * (1.0 - x3) / ((x3 + 2.0) * (x3 + 2.0));
    }
    // This grows without bound towards x = 1. The ellipses of Stahl_Heiss stay below that, as
    // their largest x is sqrt(r*(r-2))/(r-1).
    case 6: return x < 1.0 ? x / std::sqrt(1.0 - x * x) : 0.0;
    default:
      if (x >= 1.0) return 0.0;
      return e > 1.0 ? e * std::pow(1.0 - x, e - 1.0) : e / std::pow(1.0 - x, 1.0 - e);
  }
}

// Segment list under construction with the slope bookkeeping of the builder.
struct Segmentliste {
  // Ten slots match the longest law: Stahl_Heiss can append ten segments, Allgemeines_Gesetz six.
  // They have to come in rising order of ub, as each starts where the one before ended.
  Spannungsdehnungssegment s[10];
  int n = 0;
  double lower = -kBTN_BIG;  // lower end of the next segment

  void Append(Spannungsdehnungssegment seg, bool bookkeeping) {
    if (bookkeeping && seg.kind >= 1) {
      // slope_step is the change of tangent at the upper bound: the own end tangent is subtracted
      // now, the start tangent of the next segment added when that one arrives. Flat and empty
      // segments have tangent 0 and need no bookkeeping.
      seg.slope_step = -Calc_BTN_Segment_Tangente(seg, seg.ub);
      if (n > 0 && lower > -kBTN_BIG) s[n - 1].slope_step += Calc_BTN_Segment_Tangente(seg, lower);
    }
    if (n < 10) s[n++] = seg;
    lower = seg.ub;
  }
};

Spannungsdehnungssegment Konstant(double ub, double x0, double a) {
  Spannungsdehnungssegment s = kVorlage;
  s.ub = ub;
  s.x0 = x0;
  s.a = a;
  if (a != 0.0) s.kind = 0;
  return s;
}

Spannungsdehnungssegment Linear(double ub, double x0, double a, double b) {
  Spannungsdehnungssegment s = kVorlage;
  s.ub = ub;
  s.x0 = x0;
  s.a = a;
  s.b = b;
  s.e = 1.0;
  s.kind = 1;
  return s;
}

// Kind of a rising branch by law form and exponent (G3, G4).
int Kind_Ast(int f, double exponent) {
  if (f == 1 || f == 3) return 4;
  if (f == 2 || f == 4) return 5;
  if (exponent == 2.0) return 2;
  if (exponent == 1.0) return 1;
  return 3;
}

// Appends up to six pieces and skips those without width. A concrete with epsD = -2 and epsu =
// -3.5 gets a plateau to -3.5, one to -2, the parabola to 0 and an empty piece above. Where epsD
// equals the limit, as in C100/115, G2 drops out.
void Allgemeines_Gesetz(Segmentliste& L, const double* p, int f, int t, double lo, double hi, bool rest, double d0) {
  const double betaD = p[0], epsD = p[2], epsZ = p[3], exponent = p[6], steigung = p[7];
  double betaZ = p[1];
  // G1: beyond the lower limit.
  if (lo > -kBTN_BIG) {
    double a = (f == 4) ? 0.0 : (lo - epsD) * steigung - betaD;
    if (rest) {
      L.Append(Linear(lo, lo, a, d0), true);
    } else {
      L.Append(Konstant(lo, lo, a), false);
    }
  }
  // G2: from the lower limit to the compressive strength.
  if (epsD > lo) {
    Spannungsdehnungssegment s = kVorlage;
    s.ub = epsD;
    s.x0 = epsD;
    s.a = -betaD;
    if (f == 3 || f == 4) {
      if (exponent != 0.0) {
        if (f == 3) {
          s.x0 = 0.0;
          s.a = 0.0;
          s.kind = 4;
          s.b = -betaD;
          s.s = 1.0 / epsD;
          s.e = exponent;
        } else {
          s = Linear(epsD, epsD, -betaD, -betaD / (epsD - lo));
        }
        L.Append(s, true);
      } else {
        s.a = 0.0;
        L.Append(s, false);
      }
    } else if (steigung != 0.0) {
      L.Append(Linear(epsD, epsD, -betaD, steigung), true);
    } else {
      L.Append(Konstant(epsD, epsD, -betaD), false);
    }
  }
  // G3: rising branch in compression.
  if (epsD < 0.0) {
    Spannungsdehnungssegment s = kVorlage;
    s.ub = 0.0;
    if (exponent != 0.0) {
      s.b = -betaD;
      // Scaling by 1 / epsD makes x positive in compression, from 1 at epsD to 0 at zero strain;
      // the sign of the stress sits in b.
      s.s = 1.0 / epsD;
      s.e = exponent;
      s.kind = Kind_Ast(f, exponent);
      L.Append(s, true);
    } else {
      L.Append(s, false);
    }
  }
  // G4: rising branch in tension.
  if (epsZ > 0.0) {
    Spannungsdehnungssegment s = kVorlage;
    s.ub = epsZ;
    if (t == 1) {
      if (betaZ != 0.0) {
        s = Linear(epsZ, 0.0, 0.0, betaZ);
        s.s = 1.0 / epsZ;
        L.Append(s, true);
        L.s[L.n - 1].stress_step = -betaZ;  // linear to betaZ, then a drop to zero
      } else {
        L.Append(s, false);
      }
    } else if (exponent != 0.0) {
      s.b = betaZ;
      s.s = 1.0 / epsZ;
      s.e = exponent;
      s.kind = Kind_Ast(f, exponent);
      L.Append(s, true);
    } else {
      L.Append(s, false);
    }
  }
  // Past its tension branch such a line carries no tensile strength, so G5 and G6 start from zero
  // stress.
  if (t == 1) betaZ = 0.0;
  // G5: plateau or hardening up to the upper limit.
  if (hi > epsZ) {
    double ub = hi < kBTN_BIG ? hi : kBTN_BIG;
    if (steigung != 0.0) {
      L.Append(Linear(ub, epsZ, betaZ, steigung), true);
    } else {
      L.Append(Konstant(ub, epsZ, betaZ), false);
    }
  }
  // G6: beyond the upper limit.
  if (hi < kBTN_BIG) {
    double a = (hi - epsZ) * steigung + betaZ;
    if (rest) {
      L.Append(Linear(kBTN_BIG, hi, a, d0), true);
    } else {
      L.Append(Konstant(kBTN_BIG, hi, a), false);
    }
  }
}

// Reinforcing steel at elevated temperature after EN 1992-1-2 3.2.3 (Table
// 3.2a: linear, elliptic, plateau, descending branch), mirrored for
// compression.
void Stahl_Heiss(Segmentliste& L, const double* p, int f, bool rest, double d0) {
  // The words differ in meaning from Allgemeines_Gesetz: p[0] and p[1] are the yield stress and
  // the proportional limit, p[2] to p[4] the strains at yield, plateau end and end of the law.
  // p[6] is no exponent: a negative value lowers the compressive strength.
  const double fy = p[0], fp = p[1], epsT = p[3], epsU = p[4], E = p[7], n = p[6];
  double epsY = p[2];
  const double epsP = E > 0.0 ? fp / E : 0.0;
  double r = 2.01, fmax;
  if (fp < fy && epsY > epsP) {
    // r is chosen so that the ellipse leaves epsP with slope E. With fy = 500000, fp = 300000, E =
    // 200000 and epsY = 20, epsP is 1.5 and r is 18.5. The floor of 2.01 keeps r - 2 positive,
    // which the root and the division in B need.
    r = std::max(2.01, (epsY - epsP) * E / (fy - fp));
    fmax = fy;
  } else {
    fmax = fp;
    epsY = epsP;
  }
  double fmaxC = fmax, fpC = fp, EC = E;
  if (n < 0.0) {
    fmaxC = fmax + n;
    if (fmaxC > 0.0) {
      fpC = std::max(fp + n, 0.0);
      EC = epsP != 0.0 ? fpC / epsP : 0.0;
    } else {
      fmaxC = fpC = EC = 0.0;
    }
  }
  // At epsP the ellipse term 1 - sqrt(1 - x*x) is (r - 2)/(r - 1), so B times it is exactly f1 -
  // f2 and the curve meets the straight branch.
  auto B = [r](double f1, double f2) { return (f1 - f2) * (r - 1.0) / (r - 2.0); };
  const double S = (epsY > epsP) ? std::sqrt(r * (r - 2.0)) / ((r - 1.0) * (epsY - epsP)) : 0.0;
  auto Ellipse = [&](double ub, double x0, double a, double b, double s) {
    Spannungsdehnungssegment seg = kVorlage;
    seg.ub = ub;
    seg.x0 = x0;
    seg.a = a;
    seg.b = b;
    seg.s = s;
    seg.e = r;
    seg.kind = 6;
    return seg;
  };
  if (epsU < kBTN_BIG) {  // 1
    // Form 5 holds the full stress up to epsU and beyond; the other form falls linearly from epsT
    // to zero at epsU.
    double a = (f == 5) ? -fmaxC : 0.0;
    if (rest) {
      L.Append(Linear(-epsU, -epsU, a, d0), true);
    } else {
      L.Append(Konstant(-epsU, -epsU, a), false);
    }
  }
  if (epsT < epsU) {  // 2
    if (f == 5) {
      L.Append(Konstant(-epsT, -epsU, -fmaxC), false);
    } else {
      L.Append(Linear(-epsT, -epsU, 0.0, -fmaxC / (epsU - epsT)), true);
    }
  }
  if (epsT > epsY) L.Append(Konstant(-epsY, -epsY, -fmaxC), false);  // 3
  if (epsP < epsY) {                                                  // 4
    Spannungsdehnungssegment seg = Ellipse(-epsP, -epsY, -fmaxC, B(fmaxC, fpC), S);
    // Set by hand: the straight branch adds EC when it is appended, so the tangent step at -epsP
    // becomes 0.
    seg.slope_step = -EC;
    L.Append(seg, false);
  }
  if (epsP > 0.0) {
    L.Append(Linear(0.0, 0.0, 0.0, EC), true);   // 5
    L.Append(Linear(epsP, 0.0, 0.0, E), true);   // 6
  }
  if (epsP < epsY) {  // 7
    // The ellipse is appended without bookkeeping, so its start slope E is added here to cancel
    // the -E of the straight branch. Its own end needs no step because its tangent at epsY is 0.
    if (L.n > 0) L.s[L.n - 1].slope_step += E;
    L.Append(Ellipse(epsY, epsY, fmax, -B(fmax, fp), -S), false);
  }
  if (epsY < epsT) L.Append(Konstant(epsT, epsY, fmax), false);  // 8
  if (epsT < epsU) {                                             // 9
    if (f == 5) {
      L.Append(Konstant(epsU, epsU, fmax), false);
    } else {
      L.Append(Linear(epsU, epsU, 0.0, -fmax / (epsU - epsT)), true);
    }
  }
  if (epsU < kBTN_BIG) {  // 10
    double a = (f == 5) ? fmax : 0.0;
    if (rest) {
      L.Append(Linear(kBTN_BIG, epsU, a, d0), true);
    } else {
      L.Append(Konstant(kBTN_BIG, epsU, a), false);
    }
  }
}

// Joins neighbours that continue each other and keeps the later record, whose ub closes the joined
// range. Steel with one modulus on both sides ends up with a single elastic segment through zero.
// The levels of two plateaus are not compared: a jump between them shows only through stress_step.
void Zusammenfassen(Segmentliste& L, const double* p) {
  if (L.n <= 1) return;
  const double tolS = (std::fabs(p[0]) + std::fabs(p[1])) * 1e-10;
  const double scale = std::fabs(p[2]) + std::fabs(p[3]);
  int j = 0;
  for (int i = 1; i < L.n; ++i) {
    const Spannungsdehnungssegment& a = L.s[j];
    const Spannungsdehnungssegment& b = L.s[i];
    bool merge = a.kind == b.kind && std::fabs(a.slope_step) * scale + std::fabs(a.stress_step) < tolS &&
                 (a.kind == 0 || (a.kind == 1 && std::fabs(b.b * b.s - a.b * a.s) * scale < tolS));
    if (!merge) ++j;
    L.s[j] = L.s[i];
  }
  L.n = j + 1;
}

}  // namespace

double Calc_BTN_Segment_Spannung(const Spannungsdehnungssegment& s, double eps) {
  if (s.kind < 0) return 0.0;
  double x = (eps - s.x0) * s.s;
  return s.a + s.b * f_kind(s.kind, x, s.e);
}

double Calc_BTN_Segment_Tangente(const Spannungsdehnungssegment& s, double eps) {
  if (s.kind <= 0) return 0.0;
  double x = (eps - s.x0) * s.s;
  return s.b * s.s * df_kind(s.kind, x, s.e);
}

// Copies name and words, so the caller keeps its own; words must hold as many doubles as l->p. If
// the name cannot be duplicated, the new line is freed and null returned.
Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(std::int32_t id, std::uint32_t typ, const char* name,
                                                          const double* words) {
  if (words == nullptr) return nullptr;
  auto* l = static_cast<Spannungsdehnungslinie*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Spannungsdehnungslinie)));
  if (l == nullptr) return nullptr;
  InitObjectHeader(&l->header, &kTypLinie, nullptr, 0);
  l->id = id;
  l->typ = typ;
  if (name != nullptr) {
    l->name = Mem_Strdup(KUVO_HERE, name);
    if (l->name == nullptr) {
      Mem_Free(KUVO_HERE, l);
      return nullptr;
    }
  }
  std::memcpy(l->p, words, sizeof l->p);
  return l;
}

Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* src) {
  if (src == nullptr) return nullptr;
  auto* l = static_cast<Spannungsdehnungslinie*>(Mem_Malloc(KUVO_HERE, sizeof(Spannungsdehnungslinie)));
  if (l == nullptr) return nullptr;
  std::memcpy(l, src, sizeof *l);
  // After the block copy both records hold the same name pointer. It is replaced by a duplicate so
  // that each line can free its own.
  l->name = nullptr;
  if (src->name != nullptr) {
    l->name = Mem_Strdup(KUVO_HERE, src->name);
    if (l->name == nullptr) {
      Mem_Free(KUVO_HERE, l);
      return nullptr;
    }
  }
  return l;
}

void Destroy_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* l) {
  if (l == nullptr || Ist_Standardlinie(l)) return;
  Mem_Free(KUVO_HERE, l->name);
  Mem_Free(KUVO_HERE, l);
}

const Spannungsdehnungslinie* Find_BTN_Standard_Spannungsdehnungslinie(const char* name) {
  if (name == nullptr) return nullptr;
  for (const Spannungsdehnungslinie& l : Standardlinien()) {
    if (std::strcmp(l.name, name) == 0) return &l;
  }
  return nullptr;
}

const Spannungsdehnungslinie* Get_Standard_Spannungsdehnungslinie(const char* name) {
  return Find_BTN_Standard_Spannungsdehnungslinie(name);
}

const Spannungsdehnungslinie* Get_BTN_Standardlinie(std::int32_t index) {
  if (index < 0 || index >= kBTN_Anzahl_Standardlinien) return nullptr;
  return &Standardlinien()[static_cast<std::size_t>(index)];
}

BTN_Linienparameter Get_BTN_Spannungsdehnungsparameter(const Querschnittsgruppe* g) {
  // Without a group line the words of the built-in "B35" (index 2).
  const Spannungsdehnungslinie* l = (g != nullptr && g->linie != nullptr) ? g->linie : &Standardlinien()[2];
  BTN_Linienparameter out;
  std::memcpy(out.p, l->p, sizeof out.p);
  return out;
}

// Returns the words in force before the call, even when nothing is written, so a caller can put
// them back. The line's segments are not rebuilt here.
BTN_Linienparameter Set_BTN_Spannungsdehnungsparameter(Querschnittsgruppe* g, const double* words) {
  BTN_Linienparameter old = Get_BTN_Spannungsdehnungsparameter(g);
  if (g != nullptr && g->linie != nullptr && words != nullptr && !Ist_Standardlinie(g->linie)) {
    std::memcpy(g->linie->p, words, sizeof g->linie->p);
  }
  return old;
}

int Set_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, Spannungsdehnungslinie* l, const double* words) {
  if (l == nullptr || words == nullptr || Ist_Standardlinie(l)) return 0;
  std::memcpy(l->p, words, sizeof l->p);
  if (q != nullptr) q->state &= ~kBTN_Segmente;
  return 1;
}

// Bilinear steel law from modulus E (kN/m² per ‰), strength f (MN/m²), limit
// strain epsu (‰) and hardening slope Eh.
int Make_BTN_Stahl_Spannungsdehnungsparameter(double E, double f, double epsu, double Eh, double* words) {
  if (words == nullptr) return 0;
  for (int i = 0; i < 10; ++i) words[i] = 0.0;
  if (epsu <= 0.0) epsu = 150.0;
  const double fk = f * 1000.0;
  // Raises E until the strength can be reached by epsu at all; yield then falls on epsu.
  if (E * epsu < fk) E = fk / epsu;
  if (Eh < 0.0) Eh = 0.0;
  if (Eh > 0.9999 * E) Eh = 0.9999 * E;
  // f is the stress at epsu, so yield lies where the elastic line meets the hardening line. With E
  // = 201000, f = 500, epsu = 25 and Eh = 1000, epsY is 2.375 and the yield stress 477375;
  // hardening adds 22625 to reach 500000.
  const double epsY = (fk - Eh * epsu) / (E - Eh);
  words[0] = words[1] = E * epsY;
  words[2] = -epsY;
  words[3] = epsY;
  words[4] = epsu;
  words[6] = 1.0;
  words[7] = Eh;
  return 1;
}

// Result 1 means a limit in compression only, 2 limits on both sides. Outside classes 1 and 2 the
// sign of epsu decides: negative gives 1.
int Get_BTN_Linien_Grenzdehnungen(const Spannungsdehnungslinie* l, double* lower, double* upper) {
  if (l == nullptr || lower == nullptr || upper == nullptr) return 0;
  const std::uint32_t kind = BTN_Klasse(l);
  const double epsu = l->p[4];
  if (kind == 1 || (kind != 2 && epsu < 0.0)) {
    *lower = -std::fabs(epsu);
    *upper = kBTN_BIG;
    return 1;
  }
  *lower = -std::fabs(epsu);
  *upper = std::fabs(epsu);
  return 2;
}

int Build_BTN_Spannungsdehnungssegmente(Spannungsdehnungslinie* l, const Dehnungsbegrenzung* setting) {
  if (l == nullptr) return 0;
  const Dehnungsbegrenzung zero = {0, 0.0};
  if (setting == nullptr) setting = &zero;
  const double* p = l->p;
  const int f = static_cast<int>((l->typ >> 24) & 0xffu);
  double lo, hi;
  const int t = Get_BTN_Linien_Grenzdehnungen(l, &lo, &hi);

  // The line's own pre-strain plane.
  if (setting->flags & 0x1000) {
    l->eigen = {0.0, 0.0, 0.0, 0.0};
  } else {
    l->eigen = {p[9], p[5], p[8], 0.0};
  }

  // Residual slope beyond the limits.
  bool rest = false;
  double d0 = 0.0;
  const double denom = std::fabs(p[2]) + std::fabs(p[3]);
  // Flag 1 asks for the slope, 2 exempts lines of type 1 and 4 those of type 2. The slope is a
  // share of the mean stiffness: for BSt 500 S and a value of 0.01 it is 1000000 * 0.01 / 4.762,
  // about 2100.
  if ((setting->flags & 1) && setting->value > 0.0 && !(t == 1 && (setting->flags & 2)) &&
      !(t == 2 && (setting->flags & 4)) && denom > 0.0) {
    d0 = (std::fabs(p[0]) + std::fabs(p[1])) * setting->value / denom;
    rest = true;
  }

  Segmentliste L;
  if (p[6] >= 10000.0) {
    // Rigid-plastic law.
    Spannungsdehnungssegment s1 = Konstant(0.0, 0.0, p[0] > 0.0 ? -p[0] : 0.0);
    // Both pieces are flat, so the jump from -p[0] to p[1] at zero strain has to be recorded here.
    s1.stress_step = p[0] + p[1];
    L.Append(s1, false);
    L.Append(Konstant(kBTN_BIG, 0.0, p[1] > 0.0 ? p[1] : 0.0), false);
  } else {
    if (f == 5 || f == 6) {
      Stahl_Heiss(L, p, f, rest, d0);
    } else {
      Allgemeines_Gesetz(L, p, f, t, lo, hi, rest, d0);
    }
    Zusammenfassen(L, p);
  }
  l->nseg = L.n;
  std::memcpy(l->seg, L.s, sizeof l->seg);
  return 1;
}

int Calc_BTN_Spannung(const Spannungsdehnungslinie* l, double eps, double* stress) {
  double sigma = 0.0;
  int ok = 0;
  if (l != nullptr) {
    // Building on a copy leaves the given line untouched, so built-in records can be passed too.
    // The null setting means no residual slope beyond the limits, and a strain on a bound belongs
    // to the lower segment.
    Spannungsdehnungslinie copy;
    std::memcpy(&copy, l, sizeof copy);
    ok = Build_BTN_Spannungsdehnungssegmente(&copy, nullptr);
    if (ok) {
      for (int i = 0; i < copy.nseg; ++i) {
        if (eps <= copy.seg[i].ub) {
          sigma = Calc_BTN_Segment_Spannung(copy.seg[i], eps);
          break;
        }
      }
    }
  }
  if (stress != nullptr) *stress = sigma;
  return ok;
}

// With which = 1 the compression side is emptied, with 2 the tension side; other values leave the
// segments uncut.
int Cut_BTN_Segmente(BTN_Querschnitt* q, std::int32_t which) {
  if (q == nullptr) return 0;
  Build_BTN_Alle_Segmente(q);
  for (std::int32_t i = 0; i < GetPtrArrayCount(q->linien); ++i) {
    auto* l = static_cast<Spannungsdehnungslinie*>(GetPtrArrayItem(q->linien, i));
    if (l == nullptr) continue;
    if (which == 1 || which == 2) {
      // A segment that runs through zero strain is split there, so that a
      // compressed bar in the elastic range is not counted as tension (nor a
      // stretched one as compression).
      for (int k = 0; k < l->nseg; ++k) {
        const double lower = k > 0 ? l->seg[k - 1].ub : -kBTN_BIG;
        if (lower < 0.0 && l->seg[k].ub > 0.0 && l->nseg < 10) {
          // Shifting the upper segments duplicates segment k: the lower half then ends at 0, the
          // upper one keeps the old bound and formula. The elastic piece of BSt 500 S from -2.381
          // to 2.381 becomes two this way.
          for (int m = l->nseg; m > k; --m) l->seg[m] = l->seg[m - 1];
          l->seg[k].ub = 0.0;
          ++l->nseg;
          break;
        }
      }
    }
    if (which == 1) {
      for (int k = 0; k < l->nseg && l->seg[k].ub <= 0.0; ++k) {
        double ub = l->seg[k].ub;
        l->seg[k] = kVorlage;
        l->seg[k].ub = ub;  // the bound stays so that the walk keeps its pieces
      }
    } else if (which == 2) {
      // Runs from the top down and stops at the first bound at or below zero, so the compression
      // side stays as built.
      for (int k = l->nseg - 1; k >= 0 && l->seg[k].ub > 0.0; --k) {
        double ub = l->seg[k].ub;
        l->seg[k] = kVorlage;
        l->seg[k].ub = ub;
      }
    }
  }
  q->state |= kBTN_Segmente;
  return 1;
}

}  // namespace kuvo
