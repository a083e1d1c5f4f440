// Material data and loads of a design run: partial factors of the design
// situation, user-defined grades, the material calculation, and the load
// cases of the element copied into the load store.
#include <cmath>

#include "concrete/checks/btn015_datensatz.h"
#include "concrete/checks/btn015_fuellen.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

constexpr double kKlein = 0.002;  // forces below this count as zero

// The comparison is strict: 0.0019 becomes 0.0, while exactly 0.002 is kept. The wall fill relies
// on this bound for its substitute shear forces.
double Null_wenn_klein(double w) { return std::fabs(w) < kKlein ? 0.0 : w; }

// Which data set the fill reads.
enum class Bauteil { Wand, Stuetze };

struct Felder {
  int fck, alpha, law[4], fctm, stahl[5];
};
// Wall and column fields of the user-defined grades.
constexpr Felder kWand = {36, 37, {38, 39, 40, 56}, 116, {41, 42, 43, 44, 0}};
// Column numbers are the wall numbers plus 50, except fctm, which is plus 100 (116 and 216).
constexpr Felder kStuetze = {86, 87, {88, 89, 90, 106}, 216, {91, 92, 93, 94, 0}};

double Real(Bauteil b, const float* r, int layout, int feld) {
  return b == Bauteil::Wand ? Get_Datensatz_Real_fw(r, layout, feld) : Get_Datensatz_Real_st(r, layout, feld);
}

// Steps 2 to 6 common to walls and columns. Answers -1 to go on with the
// loads, else the function's result.
int Material_fuellen(Bauteil b, int check_code, const Sicherheitsbeiwerte* f, int situation, bool unbewehrt_wand,
                     Btn015_Eingabe* e, const float* reals, bool* gemappt, int* c) {
  // The mapping overwrites code in place; f1 to f4 are only needed for the call. The mapped code
  // goes back to the caller, whose load filters depend on it.
  int code = check_code, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
  *gemappt = Map_Btn015_Code(&code, &f1, &f2, &f3, &f4) != 0;
  *c = code;
  // Mapped code 1 runs in every situation, all others only in situations below 2. Mapped code 4
  // with situation 2, for example, ends the fill with 0 before any load entry is written.
  if (!((*gemappt && *c == 1) || situation < 2)) return 0;
  // The load loops multiply by this factor, so it has to be set before they run.
  e->Lastfaktor = 1.0;
  const int layout = Get_Datensatz_Layout(check_code);
  const Felder& fe = b == Bauteil::Wand ? kWand : kStuetze;
  StahlBeton_Struct& m = e->Material;
  if (m.Beton == nullptr || m.Anzahl_Beton < 1) return 1;
  StahlBeton_Beton& beton = m.Beton[0];
  const bool ec_d = m.EC2_NA != 0 || m.EC2_NA_2 != 0;
  const bool unbewehrt = b == Bauteil::Wand ? unbewehrt_wand : e->Optionen.Bewehrungsart == 4;
  // Cleared first, so that a pair from an earlier fill cannot remain; only the branch for mapped
  // code 1 stores a new one.
  e->Optionen.gamma_c_Basis = e->Optionen.gamma_s_Basis = 0.0;

  if (!*gemappt) {
    // For unmapped codes the material factors stay at 1.0, because Faktoren puts the global safety
    // factors into the load entries instead.
    m.Bemessungssituation = situation;
    m.gamma_c = m.gamma_s = 1.0;
    beton.alpha_cc = 1.0;
  } else {
    m.Bemessungssituation = 2;  // the factors are given
    if (*c == 1) {
      double fck;
      // The tests rely on ascending grade limits: below kBeton_Alt a fixed 12.0, then the table
      // value, and from kBeton_Frei on the strength from the data set.
      if (beton.Guete < kBeton_Alt) fck = 12.0;
      else if (beton.Guete < kBeton_Frei) fck = Get_Beton_Festigkeit(1, beton.Guete);
      else fck = Real(b, reals, layout, fe.fck);
      // Index of the concrete factor, with the steel factor right behind it: situation 1 reads
      // Wert[4] and Wert[5], situation 2 reads 8 and 9, any other 2 and 3.
      const int paar = situation == 1 ? 4 : (situation == 2 ? 8 : 2);
      const double gc = f != nullptr ? f->Wert[paar] : 1.5;
      const double gs = f != nullptr ? f->Wert[paar + 1] : 1.15;
      m.gamma_c = gc;
      m.gamma_s = gs;
      // The validation of the run adjusts the given pair once more; it
      // starts again from this pair (DIN 1045-1 5.3.3: γc/k only once).
      e->Optionen.gamma_c_Basis = gc;
      e->Optionen.gamma_s_Basis = gs;
      // Changes the factors of the material in place, while the stored base pair keeps the values
      // from before this step.
      Get_GammaC_GammaS(layout, fck, m.Bemessungssituation, &m.gamma_c, &m.gamma_s, m.NAD_EC2);
      if (unbewehrt && !ec_d) {
        m.gamma_c = Get_GammaC_Unbewehrt(situation, fck, m.gamma_c);
        e->Optionen.gamma_c_Basis = e->Optionen.gamma_s_Basis = 0.0;
      } else if (ec_d && m.NAD_EC2 != nullptr) {
        beton.alpha_cc = 0.0;  // taken from the annex by the material calculation
      }
    } else {
      // Reached by mapped codes other than 1: both factors are 1.0 unless the annex supplies its
      // own pair.
      m.gamma_c = m.gamma_s = 1.0;
      if (ec_d && m.NAD_EC2 != nullptr) {
        m.gamma_c = m.NAD_EC2->gamma_c_ser;
        m.gamma_s = m.NAD_EC2->gamma_s_ser;
      }
      beton.alpha_cc = 1.0;
    }
    // User-defined grades.
    if (beton.Guete >= kBeton_Frei) {
      const double fck = Real(b, reals, layout, fe.fck);
      // The data set holds alpha as a ratio, but the call takes a strength: alpha 0.85 with fck 30
      // passes 25.5.
      Set_StahlBeton_Werte(&m, 0, 0, fck, Real(b, reals, layout, fe.alpha) * fck, Real(b, reals, layout, fe.law[0]),
                           Real(b, reals, layout, fe.law[1]), Real(b, reals, layout, fe.law[2]),
                           Real(b, reals, layout, fe.law[3]), Real(b, reals, layout, fe.fctm));
    }
    // At most two steel entries are visited, and each one with a user-defined grade receives the
    // same four data set values.
    for (int i = 0; i < 2 && i < m.Anzahl_Stahl; ++i) {
      if (m.Stahl[i].Guete < kStahl_Frei) continue;
      const double fy = Real(b, reals, layout, fe.stahl[0]);
      const double ft = Real(b, reals, layout, fe.stahl[1]);
      const double eu = Real(b, reals, layout, fe.stahl[2]);
      const double es = Real(b, reals, layout, fe.stahl[3]);
      Set_StahlBeton_Werte(&m, 1, i, fy, ft, eu, eu, es, es, 0.0);
    }
  }
  // Has to come after the factors and grades above, since it works on the finished material
  // record. It also runs for unmapped codes.
  const int r = Calc_StahlBeton_Materialdaten(&m, e->Annex);
  if (r != 0) {
    if (e->Meldung != nullptr) std::fputs(" Abbruch: Fehler bei den Materialdaten !\n", e->Meldung);
    return r;
  }
  return -1;
}

// Factors 1 and 2 of the entries: the given global factors for the old DIN
// family, else 1.0; a factor 2 below 0.001 is 1.75.
void Faktoren(bool gemappt, const Sicherheitsbeiwerte* f, double* f1, double* f2) {
  *f1 = *f2 = 1.0;
  if (!gemappt && f != nullptr) {
    *f1 = f->Wert[0];
    *f2 = f->Wert[1];
  }
  // Also catches a given factor: Wert[1] = 0 becomes 1.75, whereas the default 1.0 stays.
  if (*f2 < 0.001) *f2 = 1.75;
}

}  // namespace

int Fill_Btn015_stbem_Material_Lasten(int check_code, const Sicherheitsbeiwerte* faktoren, int n,
                                      const Nachweis_Lastfall* faelle, int situation, Btn015_Eingabe* e) {
  std::int32_t* ints;
  float* reals;
  if (e == nullptr || Provide_Btn015_Puffer(&e->Datensatz, &ints, &reals) == 0) return 1;
  bool gemappt = false;
  int c = 0;
  const int r = Material_fuellen(Bauteil::Stuetze, check_code, faktoren, situation, false, e, reals, &gemappt, &c);
  // Only -1 leads on to the loads; 0 ends the fill without error and leaves the load count
  // untouched.
  if (r >= 0) return r;
  double f1, f2;
  Faktoren(gemappt, faktoren, &f1, &f2);
  Lasten15_Kopf& l = e->Lasten;
  if (l.Last15_Eintraege == nullptr) return 1;
  int k = 0;
  for (int i = 0; i < n && faelle != nullptr; ++i) {
    // The case holds N, V, M in Wert[0], [1], [2]. N and M take the load factor, V does not.
    const double N = Null_wenn_klein(e->Lastfaktor * faelle[i].Wert[0]);
    const double M = Null_wenn_klein(e->Lastfaktor * faelle[i].Wert[2]);
    const double V = Null_wenn_klein(faelle[i].Wert[1]);
    if (c == 1 && N == 0.0 && V == 0.0 && M == 0.0) continue;
    // Mapped code 4 ignores shear, so a case with V alone is dropped here but kept under code 1.
    if (c == 4 && N == 0.0 && M == 0.0) continue;
    // k counts kept cases only, so entries stay gapless and an entry's index can differ from its
    // case: if case 0 is dropped, case 1 lands in entry 0.
    Last15& z = l.Last15_Eintraege[k++];
    z = Last15{};
    z.Wert[0] = f1;
    z.Wert[1] = N;
    z.Wert[2] = M;
    z.Wert[6] = f2;
    z.Wert[7] = V;
  }
  // With no case left, one entry without forces keeps the count at 1, since the driver skips the
  // run when the count is 0.
  if (k == 0) {
    Last15& z = l.Last15_Eintraege[k++];
    z = Last15{};
    z.Wert[0] = f1;
    z.Wert[6] = f2;
  }
  l.Anzahl_Last15 = k;
  return 0;
}

int Fill_Btn015_fwbem_Material_Lasten(int check_code, const Sicherheitsbeiwerte* faktoren, int n,
                                      const Nachweis_Lastfall* faelle, int situation, Btn015_Eingabe* e) {
  const int anwendung = Get_Stab_Anwendungsnummer();
  std::int32_t* ints;
  float* reals;
  if (e == nullptr || Provide_Btn015_Puffer(&e->Datensatz, &ints, &reals) == 0) return 1;
  int P;
  // P selects the load layout: 8 puts the forces into w[1] to w[3], 0 puts them into w[4] to w[6]
  // and adds two shear forces. Other applications return before the material is touched.
  if (anwendung == 94) P = 8;
  else if (anwendung == 58) P = 0;
  else return 0;
  // A negative value in this field marks the wall as unreinforced, which matters for the choice of
  // gamma_c.
  const bool unbewehrt = Get_Datensatz_Int_fw(ints, Get_Datensatz_Layout(check_code), 38) < 0;
  bool gemappt = false;
  int c = 0;
  const int r = Material_fuellen(Bauteil::Wand, check_code, faktoren, situation, unbewehrt, e, reals, &gemappt, &c);
  if (r >= 0) return r;
  double f1, f2;
  Faktoren(gemappt, faktoren, &f1, &f2);
  Lasten15_Kopf& l = e->Lasten;
  if (l.Last26_Eintraege == nullptr) return 1;
  int k = 0;
  for (int i = 0; i < n && faelle != nullptr; ++i) {
    double w[20] = {};
    const double* x = faelle[i].Wert;
    if (P == 8) {
      for (int j = 0; j < 3; ++j) w[1 + j] = Null_wenn_klein(e->Lastfaktor * x[j]);
    } else {
      for (int j = 0; j < 3; ++j) w[4 + j] = Null_wenn_klein(e->Lastfaktor * x[j]);
      // The shear forces come from x[4] and x[5] without the load factor; x[3] is not read.
      w[8] = Null_wenn_klein(x[4]);
      w[9] = Null_wenn_klein(x[5]);
    }
    bool tripel = false, alle = false;
    // Covers both possible positions of the triple, so one test serves both layouts.
    for (int j = 1; j <= 6; ++j) tripel = tripel || w[j] != 0.0;
    alle = tripel || w[8] != 0.0 || w[9] != 0.0;
    if (c == 1 && !alle) continue;
    if (c == 4 && !tripel) continue;
    if (e->Optionen.Schubbemessung != 0 && P == 0) {
      // The substitute is the smallest value that does not count as zero. It must follow the
      // filters above, or an empty case would be kept because of it. It also makes the section
      // kind 5 below.
      if (w[8] == 0.0) w[8] = 0.002;
      if (w[9] == 0.0) w[9] = 0.002;
    }
    w[0] = f1;
    w[7] = f2;
    Last26& z = l.Last26_Eintraege[k++];
    for (int j = 0; j < 20; ++j) z.Wert[j] = w[j];
  }
  if (k == 0) {
    Last26& z = l.Last26_Eintraege[k++];
    z = Last26{};
    z.Wert[0] = f1;
    z.Wert[7] = f2;
  }
  l.Anzahl_Last26 = k;
  // Section kind: plate bending (5) when any case carries moments or
  // shear in the variant of application 58; else a wall with in-plane
  // forces (6), the first triple moved into the second.
  bool biegung = false;
  // Under application 94 biegung stays false, so the kind there is always 6.
  if (P == 0)
    for (int i = 0; i < k; ++i) {
      const double* w = l.Last26_Eintraege[i].Wert;
      for (int j : {4, 5, 6, 8, 9}) biegung = biegung || w[j] != 0.0;
    }
  if (biegung) {
    // One case with bending or shear decides for all entries. The kind also sets the run sizes in
    // Get_Lauf_Groessen: m is 4 for kind 5 and 2 for kind 6.
    e->Querschnittstyp = 5;
  } else {
    e->Querschnittstyp = 6;
    for (int i = 0; i < k; ++i) {
      double* w = l.Last26_Eintraege[i].Wert;
      for (int j = 0; j < 3; ++j) {
        // Copy first, then clear: -120 in w[1] ends up in w[4] with w[1] at 0. Under application
        // 58 both triples are zero here, so the move changes nothing.
        w[4 + j] = w[1 + j];
        w[1 + j] = 0.0;
      }
    }
  }
  return 0;
}

}  // namespace kuvo
