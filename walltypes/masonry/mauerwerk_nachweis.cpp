// Design checks of masonry walls and piers through the masonry engine
// (DIN 1053-100 or EN 1996-1-1 with national annex): the wall at three
// heights of its axis or at 5 × 3 points of the elastic plate, the pier for
// its normal force.
#include <cmath>
#include <cstring>

#include "codes/anwendung.h"
#include "codes/ec6.h"
#include "codes/nad.h"
#include "common/field_range.h"
#include "common/pass_memo.h"
#include "masonry/bemdat.h"
#include "masonry/calc_100.h"
#include "masonry/mwkmat.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

constexpr int kKeine_Stelle = -1;

// The engine's check kind of a situation argument: 41 EN 1996-1-1 (100 and
// above), 31 DIN 1053-100; the situation comes back without the 100.
int Nachweisart(int& situation) {
  if (situation > 99) {
    situation -= 100;
    return 41;
  }
  return 31;
}

// Resultants of the trapezoidal line load at the head of a wall of length l
// (loads already with the engine's sign):
//   N = (qa + qe)/2 · l        M = (qe − qa) · l² / 12
double Normalkraft_Kopf(double qa, double qe, double l) { return (qa + qe) / 2.0 * l; }
double Moment_Kopf(double qa, double qe, double l) { return (qe - qa) * l * l / 12.0; }

// Membrane forces of the elastic plate at ξ (0..1 of the length) and the
// height fraction z/h = j/2, with c = 6·H·h / l²:
//   n_y  = q(ξ) + (z/h)·c·(1 − 2ξ),   q(ξ) = qa + ξ·(qe − qa)
//   n_xy = (H / l)·(6·(ξ − ½)² − 3/2)
double Biegebeiwert_c(double H, double h, double l) { return 6.0 * H * h / (l * l); }
double Membrankraft_ny(double qa, double qe, double xi, double z_h, double c) {
  return qa + xi * (qe - qa) + z_h * c * (1.0 - 2.0 * xi);
}
double Membrankraft_nxy(double H, double l, double xi) {
  return H / l * (6.0 * (xi - 0.5) * (xi - 0.5) - 1.5);
}

// Membrane forces turned into the direction at θ to the x axis:
//   n_θ = n_x·cos²θ + n_y·sin²θ + 2·n_xy·sinθ·cosθ
//   v_θ = (n_y − n_x)·sinθ·cosθ + n_xy·(cos²θ − sin²θ)
// The vertical section (θ = 90°) gets the normal force n_d and the shear v_d.
void Vertikale_Schnittkraefte(double nx, double ny, double nxy, double* n_d, double* v_d) {
  constexpr double c = 0.0, s = 1.0;  // cos 90°, sin 90°
  *n_d = nx * c * c + ny * s * s + 2.0 * nxy * s * c;
  *v_d = std::fabs((ny - nx) * s * c + nxy * (c * c - s * s));
}

// The buckling height handed to the engine: the given multiple of the height
// of the options, else the storey height.
double Knickhoehe(const Stab_MwkOps& ops, double h) {
  if (ops.Knick_Eingabe == 0 && ops.Knickwert > 0.001) return ops.Knickwert * h;
  return h;
}

// The values of a record the input check reads and writes, and back.
Mauerwerk_Eingabewerte Werte(const Mauerwerk_Daten& rec) {
  Mauerwerk_Eingabewerte w{rec.Dicke, rec.Pfeiler_b, rec.Pfeiler_d, rec.Wichte, rec.G_Modul, {}};
  std::memcpy(w.MwkOps, rec.MwkOps, sizeof w.MwkOps);
  return w;
}
void Setze_Werte(Mauerwerk_Daten& rec, const Mauerwerk_Eingabewerte& w) {
  rec.Dicke = w.Dicke;
  rec.Pfeiler_b = w.Pfeiler_b;
  rec.Pfeiler_d = w.Pfeiler_d;
  rec.Wichte = w.Wichte;
  rec.G_Modul = w.G_Modul;
  std::memcpy(rec.MwkOps, w.MwkOps, sizeof w.MwkOps);
}

// The key of the input check: the kind, the library code, the table switch
// and the record's values, under EN 1996 with the annex block.
std::string Eingabe_Schluessel(const Mwk_Regeln& regeln, const Mauerwerk_Daten& rec, int pier) {
  const int code = regeln.Annex != nullptr ? kNorm_EC6 : 9;
  Memo_Schluessel key;
  if (regeln.Annex != nullptr)
    key.Dazu(pier, code, regeln.EC6_Tabellen, Werte(rec), *regeln.Annex);
  else
    key.Dazu(pier, code, regeln.EC6_Tabellen, Werte(rec));
  return std::move(key.Bytes());
}

// The input check of a wall (pier 0) or pier (pier 1) on the element's own
// record: it sets the switches that follow from the kind of element and
// derives the values of typed masonry, so that the record (and the document
// that prints it) holds what the check works with. User inputs are not
// repaired here. False when the check rejects the input. The result
// record's memo `m` keeps the check of the input met last: a bit-identical
// input takes the checked values and the answer kept.
bool Eingabe_geprueft(const Mwk_Regeln& regeln, Mauerwerk_Daten& rec, int pier, Mauerwerk_Eingabe_Memo& m) {
  std::string key = Eingabe_Schluessel(regeln, rec, pier);
  if (!m.Schluessel.empty() && m.Schluessel == key) {
    ++m.Zaehler.wiederverwendet;
  } else {
    m.Antwort = Check_Mauerwerk_Eingabe(regeln, rec, pier, 0, nullptr);
    m.Werte = Werte(rec);
    m.Schluessel = std::move(key);
    ++m.Zaehler.berechnet;
  }
  Setze_Werte(rec, m.Werte);
  return m.Antwort == 0;
}

// The input check's message for a refused record, without its line feed.
std::string Eingabefehler_Text(const Mwk_Regeln& regeln, const Mauerwerk_Daten& rec, int pier) {
  Mauerwerk_Daten copy = rec;
  std::string text;
  Check_Mauerwerk_Eingabe(regeln, copy, pier, 0, &text);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A fresh wall or pier result; the input check kept stays (it depends on
// the record only).
template <class Result>
void Init_Result(Result* r) {
  Mauerwerk_Eingabe_Memo memo = std::move(r->Eingabe);
  *r = Result{};
  r->Eingabe = std::move(memo);
}

// The reasons of a point that is not proved, the first of each kind.
void Gruende_merken(Mauerwerkswand_Result* r, const Mauerwerk_Punkt& p) {
  Grund_merken(r->Widerstand_fehlt, p.Grund);
  Grund_merken(r->Querschnitt_unzulaessig, p.Querschnitt);
}

// The final evaluation of a wall after every call.
void Auswerten_Wand(const Mauerwerk_Rahmen& rahmen, Mauerwerkswand_Result* r) {
  if (rahmen.Wandmittelachse == 1) {
    double ud = -1.0, us = -1.0;
    for (int j = 0; j < 3; ++j) {
      if (r->U_Achse[j] < -0.1) {
        r->Zustand = 1;
        r->Umax = -1.0;
        r->UD_j = r->Umax_j = r->US_j = j;
        return;
      }
    }
    for (int j = 0; j < 3; ++j) {
      if (r->U_Achse[j] <= -0.001) continue;
      if (r->U_D_Achse[j] > ud) { ud = r->U_D_Achse[j]; r->UD_j = j; }
      if (r->U_S_Achse[j] > us) { us = r->U_S_Achse[j]; r->US_j = j; }
      if (r->U_Achse[j] > r->Umax) { r->Umax = r->U_Achse[j]; r->Umax_j = j; }
      r->U_D[2][j] = r->U_D_Achse[j];
      r->U_S[2][j] = r->U_S_Achse[j];
      r->U[2][j] = r->U_Achse[j];
    }
    r->UD_i = 2;
  } else {
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 3; ++j)
        if (r->U[i][j] < -0.1) {
          r->Zustand = 1;
          r->Umax = -1.0;
          r->Umax_i = r->UD_i = r->US_i = i;
          r->Umax_j = r->UD_j = r->US_j = j;
          return;
        }
    double ud = -1.0, us = -1.0;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 3; ++j) {
        if (r->U[i][j] <= -0.001) continue;
        if (r->U_D[i][j] > ud) { ud = r->U_D[i][j]; r->UD_i = i; r->UD_j = j; }
        if (r->U_S[i][j] > us) { us = r->U_S[i][j]; r->US_i = i; r->US_j = j; }
        if (r->U[i][j] > r->Umax) { r->Umax = r->U[i][j]; r->Umax_i = i; r->Umax_j = j; }
      }
  }
  if (r->U_E > r->Umax) r->Umax = r->U_E;
  if (r->U_E < -0.1) {
    r->Zustand = 1;
    r->Umax = -1.0;
  }
}

}  // namespace

Mauerwerk_Rahmen Mauerwerk_Rahmen_der_Rechnung(int situation, const Nachweis_Kontext& k) {
  const NAD_EC6_Params* annex = &k.EC6;
  return {Mwk_Regeln_des_Codes(situation > 99 ? kNorm_EC6 : 9, annex),
          Mwk_Regeln_des_Codes(k.Norm != 0 ? kNorm_EC6 : 9, annex), k.Anwendung,
          k.Mauerwerk_Wandmittelachse};
}

int Check_Mauerwerkswand_Schnitt(const Mauerwerk_Rahmen& rahmen, const Mauerwerk_Daten& rec, double l,
                                 double h, int situation, double a, double b, double c, int knicken,
                                 Mauerwerk_Punkt* out) {
  *out = Mauerwerk_Punkt{};
  // The switches are changed on a copy: the record keeps the user's choice.
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  int s = situation;
  const int art = Nachweisart(s);
  if (s == 15) {
    ops.Nw_Schub = ops.Nw_Knicken = ops.Nw_Druck = 0;
  } else {
    ops.Nw_Exzentrizitaet = 0;
  }
  if (knicken == 0) ops.Nw_Knicken = 0;
  ops.Bemessungssituation = s >= 3 ? 0 : s;

  Mwk100_Result in;
  Init0_Mwk100_Result(&in);
  in.Optionen = &ops;
  in.freistehend = 0;  // the slab holds the head
  in.Pfeiler = 0;
  in.Dicke = rec.Dicke;
  in.Laenge = l;
  in.Knickhoehe = Knickhoehe(ops, h);
  in.Hoehe = h;

  Nachweis_Lastfall_Result last{};
  if (std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001) {
    if (ops.Nw_Exzentrizitaet != 0 || rahmen.Wandmittelachse == 1) {
      // Q = a, N = b, M = c of the whole wall, per metre.
      last.N = b / l;
      last.V = a / l;
      last.M = c / l;
    } else {
      double n_d = 0.0, v_d = 0.0;
      Vertikale_Schnittkraefte(a, b, c, &n_d, &v_d);
      if (ops.Zug_ignorieren != 0 && n_d >= 0.001) return 1;  // tension: not handed over
      last.N = n_d;
      last.V = v_d;
    }
  }
  Mwk100_Ergebnis erg;
  Init0_Mwk100_Ergebnis(&erg);
  const int antwort = Calc_Mwk100_Nachweis(art, s, &in, 1, &last, rahmen.Regeln, rahmen.Anwendung, &erg);
  out->n_d = erg.N;
  out->v_s = erg.V;
  out->e = erg.e;
  out->Bits = erg.Bits;
  out->Grund = antwort == 0 ? Mauerwerk_Widerstand_Grund(erg) : std::string();
  if ((erg.Bits & kMwkE_Flaeche_klein) != 0) out->Querschnitt = Mauerwerk_Mindestquerschnitt_Grund(0, erg.Flaeche);
  if (antwort != 0 || !out->Querschnitt.empty() || erg.U_Druck < -0.1 || erg.U_Schub < -0.1 || erg.U_Exz < -0.1 || !out->Grund.empty()) {
    out->U_D = out->U_S = out->U_E = -1.0;
    return 0;
  }
  out->U_D = erg.U_Druck;
  out->U_S = erg.U_Schub;
  out->U_E = erg.U_Exz;
  return 1;
}

void Check_Mauerwerkswand(Mauerwerk_Daten& w, double l, double h, int situation, double qa,
                          double qe, double H, Mauerwerkswand_Result* r, const Nachweis_Kontext& k) {
  if (r == nullptr) return;
  const Mauerwerk_Rahmen rahmen = Mauerwerk_Rahmen_der_Rechnung(situation, k);
  const auto rahmen_merken = [&] {
    r->Wandmittelachse = rahmen.Wandmittelachse;
    r->nur_NA_DE_entfaellt = Mauerwerk_nur_NA_DE_entfaellt(k);
  };
  if (!Eingabe_geprueft(rahmen.Eingabe_Regeln, w, 0, r->Eingabe)) {
    // Input the check rejects: a defined failed result with its reason.
    if (situation < 0) Init_Result(r);
    rahmen_merken();
    r->Zustand = 1;
    r->Umax = -1.0;
    if (r->Eingabefehler.empty()) r->Eingabefehler = Eingabefehler_Text(rahmen.Eingabe_Regeln, w, 0);
    return;
  }
  if (situation < 0) Init_Result(r);
  rahmen_merken();
  if (situation < 0) return;
  const int fall = situation > 99 ? situation - 100 : situation;
  const double qa_n = -qa, qe_n = -qe;
  const double N = Normalkraft_Kopf(qa_n, qe_n, l);
  const double M = Moment_Kopf(qa_n, qe_n, l);
  Mauerwerk_Punkt p;

  if (fall >= 3) {
    if (fall == 15) {
      // Planned eccentricities at the foot.
      const bool ok = Check_Mauerwerkswand_Schnitt(rahmen, w, l, h, situation, 0.0, N, M - H * h, 0, &p) == 1;
      Gruende_merken(r, p);
      const bool take = ok ? (r->U_E > -0.1 && r->U_E < p.U_E) : true;
      if (take) {
        r->U_E = ok ? p.U_E : -1.0;
        r->N_E = N;
        r->M_Exz = M - H * h;
        r->e_E = p.e;
        r->qa_E = qa;
        r->qe_E = qe;
        r->H_E = H;
      }
    }
  } else if (rahmen.Wandmittelachse == 1) {
    struct Punkt { int j; double M; int knicken; };
    const Punkt punkte[3] = {{0, M, 0}, {2, M - H * h, 0}, {1, M - H * h / 2.0, 1}};
    for (const Punkt& q : punkte) {
      const int j = q.j;
      const bool ok = Check_Mauerwerkswand_Schnitt(rahmen, w, l, h, situation, H, N, q.M, q.knicken, &p) == 1;
      Gruende_merken(r, p);
      const auto set_D = [&] {
        r->N_D[j] = N; r->M_D[j] = q.M; r->qa_D[j] = qa; r->qe_D[j] = qe; r->H_D[j] = H;
      };
      const auto set_S = [&] {
        r->N_S[j] = N; r->M_S[j] = q.M; r->V_S[j] = H; r->qa_S[j] = qa; r->qe_S[j] = qe; r->H_S[j] = H;
      };
      if (!ok) {
        r->U_D_Achse[j] = r->U_S_Achse[j] = r->U_Achse[j] = -1.0;
        set_D();
        set_S();
      } else if (r->U_Achse[j] > -0.1) {
        if (p.U_D > r->U_D_Achse[j]) { r->U_D_Achse[j] = p.U_D; set_D(); }
        if (p.U_S > r->U_S_Achse[j]) { r->U_S_Achse[j] = p.U_S; set_S(); }
        r->U_Achse[j] = std::fmax(r->U_Achse[j], std::fmax(p.U_D, p.U_S));
      }
      r->Flags_Achse[j] |= static_cast<int>(p.Bits);
    }
  } else {
    const double c = Biegebeiwert_c(H, h, l);
    for (int i = 0; i < 5; ++i) {
      const double xi = i / 4.0;
      for (int j = 0; j < 3; ++j) {
        const double ny = Membrankraft_ny(qa_n, qe_n, xi, j / 2.0, c);
        const double nxy = Membrankraft_nxy(H, l, xi);
        const bool ok = Check_Mauerwerkswand_Schnitt(rahmen, w, l, h, situation, 0.0, ny, nxy, j == 1 ? 1 : 0, &p) == 1;
        Gruende_merken(r, p);
        if (!ok) {
          r->U_D[i][j] = r->U_S[i][j] = r->U[i][j] = -1.0;
          r->ny_D[i][j] = r->ny_S[i][j] = ny;
          r->nxy_D[i][j] = r->nxy_S[i][j] = nxy;
          r->nd_D[i][j] = r->nd_S[i][j] = p.n_d;
          r->vs_S[i][j] = p.v_s;
        } else if (r->U[i][j] > -0.1) {
          if (p.U_D > r->U_D[i][j]) {
            r->U_D[i][j] = p.U_D; r->ny_D[i][j] = ny; r->nxy_D[i][j] = nxy; r->nd_D[i][j] = p.n_d;
          }
          if (p.U_S > r->U_S[i][j]) {
            r->U_S[i][j] = p.U_S; r->ny_S[i][j] = ny; r->nxy_S[i][j] = nxy; r->nd_S[i][j] = p.n_d;
            r->vs_S[i][j] = p.v_s;
          }
          r->U[i][j] = std::fmax(r->U[i][j], std::fmax(p.U_D, p.U_S));
        }
        r->Flags[i][j] |= static_cast<int>(p.Bits);
      }
    }
  }
  Auswerten_Wand(rahmen, r);
}

void Check_Mauerwerkspfeiler(Mauerwerk_Daten& w, double h, int situation, double F,
                             Mauerwerkspfeiler_Result* r, const Nachweis_Kontext& k) {
  if (r == nullptr) return;
  const Mauerwerk_Rahmen rahmen = Mauerwerk_Rahmen_der_Rechnung(situation, k);
  if (!Eingabe_geprueft(rahmen.Eingabe_Regeln, w, 1, r->Eingabe)) {
    Init_Result(r);
    r->Zustand = 1;
    r->U = -1.0;
    r->Eingabefehler = Eingabefehler_Text(rahmen.Eingabe_Regeln, w, 1);
    return;
  }
  if (situation < 0) {
    Init_Result(r);
    return;
  }
  int s = situation;
  const int art = Nachweisart(s);
  // Piers have neither shear nor eccentricity check; the engine's copy of
  // the options is changed, the record keeps the user's switches.
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(w);
  ops.Nw_Schub = 0;
  ops.Nw_Exzentrizitaet = 0;
  ops.Bemessungssituation = s >= 3 ? 0 : s;
  Mwk100_Result in;
  Init0_Mwk100_Result(&in);
  in.Optionen = &ops;
  in.freistehend = 0;
  in.Pfeiler = 1;
  in.Dicke = w.Pfeiler_d;
  in.Laenge = w.Pfeiler_b * 0.01;
  in.Knickhoehe = Knickhoehe(ops, h);
  in.Hoehe = h;
  Nachweis_Lastfall_Result last{};
  last.N = -F;  // engine: compression negative
  Mwk100_Ergebnis erg;
  Init0_Mwk100_Ergebnis(&erg);
  const int antwort = Calc_Mwk100_Nachweis(art, s, &in, 1, &last, rahmen.Regeln, rahmen.Anwendung, &erg);
  const std::string grund = antwort == 0 ? Mauerwerk_Widerstand_Grund(erg) : std::string();
  Grund_merken(r->Widerstand_fehlt, grund);
  const bool zu_klein = (erg.Bits & kMwkE_Flaeche_klein) != 0;
  if (zu_klein) Grund_merken(r->Querschnitt_unzulaessig, Mauerwerk_Mindestquerschnitt_Grund(1, erg.Flaeche));
  if (antwort != 0 || zu_klein || erg.U_Druck < -0.1 || erg.U_Schub < -0.1 || !grund.empty()) {
    r->Zustand = 1;
    r->U = -1.0;
    r->N = -F;
  } else if (r->Zustand == 0 && erg.U_Druck > r->U) {
    // A failure of an earlier combination stands.
    r->N = -F;
    r->U = erg.U_Druck;
  }
  r->Flags |= static_cast<int>(erg.Bits);
}

bool Mauerwerk_nur_NA_DE_entfaellt(const Nachweis_Kontext& k) { return k.Norm != 0 && k.EC6.Variant == 0; }

std::string Mauerwerk_Widerstand_Grund(const Mwk100_Ergebnis& erg) {
  if ((erg.Bits & kMwkE_Abminderung_null) != 0)
    return "Tragfähigkeit N_Rd = 0: Ausmitte zu groß (Abminderungsbeiwert = 0)";
  if ((erg.Bits & kMwkE_Schub_null) != 0)
    return "Schubtragfähigkeit V_Rd = 0: Ausmitte zu groß (überdrückte Wandlänge = 0)";
  // The engine's failure value 10.0 of a check whose resistance is 0 or
  // not a number (an overload gives its own ratio).
  constexpr double kVersagenswert = 10.0;
  if (erg.U_Druck == kVersagenswert && !Widerstand_brauchbar(std::fabs(erg.NRd)))
    return Widerstand_Grund("Tragfähigkeit N_Rd", std::fabs(erg.NRd));
  if (erg.U_Schub == kVersagenswert && !Widerstand_brauchbar(std::fabs(erg.VRd)))
    return Widerstand_Grund("Schubtragfähigkeit V_Rd", std::fabs(erg.VRd));
  return std::string();
}

const char* Mauerwerk_Grund_ohne_Ergebnis(int pier, const Objekt_Result* r) {
  if (r == nullptr || r->Zustand == 0) return nullptr;
  const std::string& text = pier != 0 ? static_cast<const Mauerwerkspfeiler_Result*>(r)->Eingabefehler
                                      : static_cast<const Mauerwerkswand_Result*>(r)->Eingabefehler;
  if (!text.empty()) return text.c_str();
  // A section below the minimum: no point of it is proved.
  const std::string& querschnitt = pier != 0 ? static_cast<const Mauerwerkspfeiler_Result*>(r)->Querschnitt_unzulaessig
                                             : static_cast<const Mauerwerkswand_Result*>(r)->Querschnitt_unzulaessig;
  if (!querschnitt.empty()) return querschnitt.c_str();
  // A point without resistance (after the tension of a wall's point).
  const auto widerstand = [](const std::string& g) { return g.empty() ? nullptr : g.c_str(); };
  if (pier != 0) return widerstand(static_cast<const Mauerwerkspfeiler_Result*>(r)->Widerstand_fehlt);
  // The masonry takes no tension, so a point whose normal force pulls has
  // no result; the summary names that reason. Axis mode: the wall's normal
  // force N at the head, mid-height or foot (N > 0).
  const auto* w = static_cast<const Mauerwerkswand_Result*>(r);
  if (w->Wandmittelachse == 1) {
    for (int j = 0; j < 3; ++j)
      if (w->U_Achse[j] < -0.1 && w->N_D[j] > 0.001) return "Zug N > 0";
    return widerstand(w->Widerstand_fehlt);
  }
  // Elastic mode: the membrane force n_yy (n_yy > 0, unless tension is to
  // be ignored).
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j)
      if (w->U[i][j] < -0.1 && w->ny_D[i][j] > 0.001) return "Zug n╬\\yy╬r > 0";
  return widerstand(w->Widerstand_fehlt);
}

std::string Mauerwerk_Mindestquerschnitt_Grund(int pier, double A_cm2) {
  return "Querschnitt A = " + Range_Number_Text(A_cm2) + " cm² < " + Range_Number_Text(kMwk_Mindestquerschnitt) +
         " cm² (Mindestquerschnitt tragender " + (pier != 0 ? "Pfeiler)" : "Wände)");
}

double Get_Mauerwerkswand_MaxAusnutzung(const Mauerwerkswand_Result* r) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  return r->Umax;
}

double Get_Mauerwerkspfeiler_MaxAusnutzung(const Mauerwerkspfeiler_Result* r) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  return r->U;
}

}  // namespace kuvo
