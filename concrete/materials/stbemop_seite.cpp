// The edit copy of the member design options: Init and Apply with the
// conversions between the stored form and the page items.
#include "concrete/materials/stbemop_seite.h"

#include <cmath>
#include <cstring>
#include <string>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbmat.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {


// Applications with "Mindest-"/"bewehrung" as a check box.
bool Mindestbewehrung_als_Box(int A) {
  switch (A) {
    case 785: case 741: case 844: case 851: case 206: case 734: case 806: return true;
    default: return false;
  }
}

// Strengths of the chosen grades for the stress limits: concrete fck (the
// grade's table value, or the free value) and steel fyk, both positive.
double Beton_fck(Stab_BemeOps& o, int set, int code) {
  return -Get_Beton_Festigkeit_Position(Stab_Satz_Int(o, "Betonguete", set), Stab_Satz_Dbl(o, "fck", set), code);
}
double Stahl_fyk(Stab_BemeOps& o, int set, int code) {
  return Get_BSt_fyk_Position(Stab_Satz_Int(o, "Stahlguete", set), Stab_Satz_Dbl(o, "fyk", set), code);
}

// Completes the stress limits of a set: with "Faktor" (option 1) the
// permissible stresses from the factors, with "zul σ" (option 2) the factors
// from the stresses. A strength of 0.001 N/mm² or less (a free grade without
// a value) leaves the value that would need it as it is.
void Spannungsgrenzen(Stab_BemeOps& o, int set, int code) {
  const double fck = Beton_fck(o, set, code);
  const double fyk = Stahl_fyk(o, set, code);
  double& fc = Stab_Satz_Dbl(o, "Faktor_sigma_c", set);
  double& fs = Stab_Satz_Dbl(o, "Faktor_sigma_s", set);
  double& sc = Stab_Satz_Dbl(o, "zul_sigma_c", set);
  double& ss = Stab_Satz_Dbl(o, "zul_sigma_s", set);
  if (Stab_Satz_Int(o, "Spannungsvorgabe", set) == 2) {
    if (fck > 0.001) fc = std::fabs(sc) / fck;
    if (fyk > 0.001) fs = ss / fyk;
  } else {
    sc = -fc * fck;
    ss = fs * fyk;
  }
}

// Crack preset: 1 central restraint, inside, k_zt 0.65, k_zt0 1.0; 2 bending
// restraint, outside, 1.0, 1.0; else 0. tolerance 0.001 on the page, 0 in the
// transfer.
int Riss_Vorgabe(Stab_BemeOps& o, int set, double tolerance) {
  const int erst = Stab_Satz_Int(o, "Erstrissbildung", set);
  const int ind = Stab_Satz_Int(o, "Induzierung", set);
  const double kzt = Stab_Satz_Dbl(o, "kzt", set);
  const double kzt0 = Stab_Satz_Dbl(o, "kzt0", set);
  auto gleich = [tolerance](double a, double b) { return tolerance > 0 ? std::fabs(a - b) <= tolerance : a == b; };
  if (erst == 1 && ind == 0 && gleich(kzt, 0.65) && gleich(kzt0, 1.0)) return 1;
  if (erst == 2 && ind == 1 && gleich(kzt, 1.0) && gleich(kzt0, 1.0)) return 2;
  return 0;
}

}  // namespace

void Set_Stab_BemeOps_Breite(Stab_BemeOps_Dialog& dialog, int width) {
  if (width > 450) dialog.Breite = width;
  dialog.Halbbreite = width / 2;
  dialog.Notizspalte = dialog.Halbbreite - 5;
}

void Set_Stab_BemeOps_Titel(Stab_BemeOps_Dialog& dialog, const char* text) {
  if (text != nullptr && std::strlen(text) < 80) dialog.Titel = text;
}

int Get_Stab_BemeOps_Breite(const Stab_BemeOps_Dialog& dialog) { return dialog.Breite; }
int Get_Stab_BemeOps_Halbbreite(const Stab_BemeOps_Dialog& dialog) { return dialog.Halbbreite; }
int Get_Stab_BemeOps_Notizspalte(const Stab_BemeOps_Dialog& dialog) { return dialog.Notizspalte; }
const char* Get_Stab_BemeOps_Titel(const Stab_BemeOps_Dialog& dialog) { return dialog.Titel.c_str(); }

void Sync_Rissstab_Durchmesser(Stab_BemeOps_Seite& seite, int mode) {
  double* d = seite.Werte.Stabdurchmesser_DIN;  // [0] oben links, [1] oben rechts, [2] unten links, [3] unten rechts
  switch (mode) {
    case 0: d[1] = d[2] = d[3] = d[0]; break;
    case 1: d[1] = d[0]; d[3] = d[2]; break;
    case 2: d[2] = d[0]; d[3] = d[1]; break;
    default: break;
  }
}

int Get_Stab_Berechne_Zustand(const Stab_BemeOps_Dialog& dialog, int set, int value) {
  return dialog.Berechne_Zustand[set != 0 ? 1 : 0][value != 0 ? 1 : 0];
}

void Stab_Spannungsgrenzen(Stab_BemeOps& ops, int set, int code) { Spannungsgrenzen(ops, set, code); }

Stab_Seitenschalter Get_Stab_Seitenschalter(int element_kind, const BemeOps_Modul& modul) {
  Stab_Seitenschalter s;
  const int raw = Bemessungs_Anwendungsnummer();
  s.Bruecke = raw == 902 || raw == 916;
  s.A = raw == 902 ? 206 : raw == 916 ? 897 : raw == 758 ? 741 : raw;
  const int stufe = modul.Optionsstufe;
  if (s.A == 734 || s.A == 785) s.Code = 2;
  else if (s.A == 851) s.Code = 7;
  else s.Code = s.Bruecke ? 4 : 1;
  s.Erweitert = !s.Bruecke && stufe > 1 && (s.A == 734 || (s.A == 938 && element_kind == 3));
  s.Fuge = s.Erweitert;
  s.Winkel = s.A == 839 || (stufe > 1 && s.A == 734);
  s.Rissbegrenzung = !(stufe <= 1 && s.A == 947);
  return s;
}

// Fills the page items of one set from the stored form in o.
void Fuelle_Stab_Seitensatz(Stab_BemeOps& o, int set, const Stab_Seitenschalter& s, Stab_BemeOps_Seitensatz& z,
                       double riss_toleranz) {
  z.eps_c2 = -Stab_Satz_Dbl(o, "eps_c2", set);
  z.eps_cu2 = -Stab_Satz_Dbl(o, "eps_cu2", set);
  z.Flanschbewehrung_Prozent = Stab_Satz_Dbl(o, "Flanschbewehrung_Anteil", set) * 100.0;
  z.Zuschlag = Stab_Satz_Int(o, "Zuschlag", set) + 1;
  z.Stahl_Herstellart = Stab_Satz_Int(o, "Stahl_Herstellart", set) + 1;
  z.Leitfaehigkeit = Stab_Satz_Int(o, "Leitfaehigkeit", set) + 1;
  z.Festigkeitsabminderung = Stab_Satz_Int(o, "Festigkeitsabminderung", set) + 1;
  z.Beflammungsdauer = Stab_Satz_Int(o, "Beflammungsdauer", set);
  z.Anzahl_Zonen = Stab_Satz_Int(o, "Anzahl_Zonen", set);
  z.t0 = Stab_Satz_Int(o, "t0", set);
  const int ek = Stab_Satz_Int(o, "Expositionsklasse", set);
  z.Expositionsklasse_an = ek > 0 ? 1 : 0;
  z.Expositionsklasse_Index = ek > 0 ? ek - 1 : 0;
  const int eb = Stab_Satz_Int(o, "Exposition_Beton", set);
  z.Exposition_Beton_Index = eb > 0 ? eb - 1 : 10;
  const int ebk = Stab_Satz_Int(o, "Exposition_Betonkorr", set);
  z.Exposition_Betonkorr_Index = ebk > 0 ? ebk - 1 : 4;
  const int seiten = Stab_Satz_Int(o, "Brandseiten", set);
  for (int i = 0; i < 4; ++i) z.Brandseite[i] = (seiten >> i) & 1;
  z.Profil_ermitteln = Stab_Satz_Int(o, "Profil_vorgegeben", set) == 0 ? 1 : 0;
  z.ohne_min_VRdct = Stab_Satz_Int(o, "min_VRdct", set) == 0 ? 1 : 0;
  z.a_z_Vorgabe_an = Stab_Satz_Dbl(o, "a_z_Vorgabe", set) > 0.01 ? 1 : 0;
  z.Grundbewehrung_Option = Stab_Satz_Dbl(o, "Grundbewehrung_Abstand", set) > 0.001 ? 1 : 0;
  const int rv = Stab_Satz_Int(o, "Rissverfahren", set);
  z.Rissverfahren_Option = rv == 4 ? 1 : (rv == 2 || rv == 3) ? rv : 0;
  const int erst = Stab_Satz_Int(o, "Erstrissbildung", set);
  z.Mindestbewehrung_an = s.Rissbegrenzung && erst < 3 ? 1 : 0;
  z.Erstrissbildung_Option = erst >= 3 ? 2 : erst;
  z.Mindestbewehrung_Box = Stab_Satz_Int(o, "Mindestbewehrung", set) > 0 ? 1 : 0;
  z.Strebenwinkel_minimiert = Stab_Satz_Dbl(o, "Strebenwinkel", set) < 0.1 ? 1 : 0;
  z.Riss_Vorgabe = Riss_Vorgabe(o, set, riss_toleranz);
}

void Init_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, Stab_BemeOps* ops, int element_kind) {
  if (ops == nullptr) return;
  Stab_BemeOps_Seite& seite = dialog.Seite;
  Check_Stab_BemeOps(ops, element_kind, dialog.Modul);
  const Stab_Seitenschalter s = Get_Stab_Seitenschalter(element_kind, dialog.Modul);
  Stab_BemeOps& w = seite.Werte;
  w = *ops;
  for (int set = 0; set < 2; ++set) {
    if (!s.Erweitert && s.A != 839) Stab_Satz_Int(w, "Schubbew_vermeiden", set) = 0;
    if (!s.Fuge) Stab_Satz_Int(w, "Verbundfuge", set) = 0;
    std::int32_t& bue = Stab_Satz_Int(w, "Stahlguete_Bue", set);
    if (bue > Get_BSt_Schub_WieLaengs_Index(s.Code, 0)) bue = 2;
    if (element_kind != 4) Stab_Satz_Dbl(w, "Wirksamkeitsfaktor", set) = 1.0;
    if (s.A != 839) Stab_Satz_Dbl(w, "Bewehrungswinkel", set) = 90.0;
    Spannungsgrenzen(w, set, s.Code);
    Fuelle_Stab_Seitensatz(w, set, s, seite.Satz[set], 0.001);
    seite.Satz[set].Berechne_phi = seite.Satz[set].Berechne_eps = 0;
  }
  if (element_kind == 4) w.Durchmesser_Layout = 1;
  double dichte = 0.0;
  seite.Vorgabe_Guete = Get_Host_Stab_Preset(ops, &dichte);
  seite.Vorgabe_Dichte = dichte;
  seite.Vorgabe_vorhanden = seite.Vorgabe_Guete >= 0 && s.A != 839 && s.A != 741 && s.A != 844;
  if (s.Bruecke && seite.Vorgabe_Guete > Get_Beton_Frei_Index(s.Code)) {
    seite.Vorgabe_Guete = Get_Beton_Frei_Index(s.Code);
    seite.Vorgabe_vorhanden = 0;
  }
}

namespace {

// The groups that Apply writes back (values of the check-group bits).
std::uint32_t Freigegeben(const Stab_BemeOps& ops, const BemeOps_Modul& schalter) {
  if (ops.Gruppenmaske != 0) return static_cast<std::uint32_t>(ops.Gruppenmaske);
  const std::uint32_t modul = static_cast<std::uint32_t>(schalter.Nachweismaske);
  std::uint32_t g = 2 | 4 | 8 | 16;
  if (modul & 2) g |= 64 | 128 | 256 | 512;
  if (modul & 4) g |= 2048 | 4096 | 8192 | 16384 | 32768 | 4194304 | 16777216;
  if (modul & 16) g |= 131072 | 262144 | 524288 | 1048576 | 2097152 | 8388608 | 33554432;
  return g;
}

// Writes the page items of one set back into the stored form of w.
void Zurueck_Seitensatz(Stab_BemeOps& w, int set, const Stab_Seitenschalter& s, const Stab_BemeOps_Seitensatz& z,
                        int element_kind) {
  Stab_Satz_Dbl(w, "eps_c2", set) = -z.eps_c2;
  Stab_Satz_Dbl(w, "eps_cu2", set) = -z.eps_cu2;
  Stab_Satz_Dbl(w, "Flanschbewehrung_Anteil", set) = z.Flanschbewehrung_Prozent * 0.01;
  Stab_Satz_Int(w, "Zuschlag", set) = z.Zuschlag - 1;
  Stab_Satz_Int(w, "Stahl_Herstellart", set) = z.Stahl_Herstellart - 1;
  Stab_Satz_Int(w, "Leitfaehigkeit", set) = z.Leitfaehigkeit - 1;
  Stab_Satz_Int(w, "Festigkeitsabminderung", set) = z.Festigkeitsabminderung - 1;
  Stab_Satz_Int(w, "Beflammungsdauer", set) = static_cast<std::int32_t>(z.Beflammungsdauer);
  Stab_Satz_Int(w, "Anzahl_Zonen", set) = static_cast<std::int32_t>(z.Anzahl_Zonen);
  Stab_Satz_Int(w, "t0", set) = static_cast<std::int32_t>(z.t0);
  // Without the box the class of the reinforcement goes; the other two stay.
  Stab_Satz_Int(w, "Expositionsklasse", set) = z.Expositionsklasse_an ? z.Expositionsklasse_Index + 1 : 0;
  Stab_Satz_Int(w, "Exposition_Beton", set) = z.Exposition_Beton_Index == 10 ? 0 : z.Exposition_Beton_Index + 1;
  Stab_Satz_Int(w, "Exposition_Betonkorr", set) =
      z.Exposition_Betonkorr_Index == 4 ? 0 : z.Exposition_Betonkorr_Index + 1;
  if (z.Profil_ermitteln) {
    int seiten = 0;
    for (int i = 0; i < 4; ++i)
      if (z.Brandseite[i]) seiten |= 1 << i;
    Stab_Satz_Int(w, "Brandseiten", set) = seiten;
    Stab_Satz_Int(w, "Profil_vorgegeben", set) = 0;
  } else {
    Stab_Satz_Int(w, "Brandseiten", set) = 15;
    Stab_Satz_Int(w, "Profil_vorgegeben", set) = 1;
  }
  Stab_Satz_Int(w, "min_VRdct", set) = z.ohne_min_VRdct ? 0 : 1;
  if (!z.a_z_Vorgabe_an) Stab_Satz_Dbl(w, "a_z_Vorgabe", set) = 0.0;
  if (z.Grundbewehrung_Option == 0) Stab_Satz_Dbl(w, "Grundbewehrung_Abstand", set) = 0.0;
  static const int kVerfahren[4] = {1, 4, 2, 3};
  const int opt = z.Rissverfahren_Option;
  Stab_Satz_Int(w, "Rissverfahren", set) = opt >= 0 && opt < 4 ? kVerfahren[opt] : 1;
  Stab_Satz_Int(w, "Erstrissbildung", set) = z.Mindestbewehrung_an ? z.Erstrissbildung_Option : 3;
  if (Mindestbewehrung_als_Box(s.A)) Stab_Satz_Int(w, "Mindestbewehrung", set) = z.Mindestbewehrung_Box;
  if (z.Strebenwinkel_minimiert) Stab_Satz_Dbl(w, "Strebenwinkel", set) = 0.0;
  // A circular section has one ring of bars with the one diameter its page
  // shows: the other three places take it too (0 there, as they were, was
  // refused by the reader, and a rectangle made of the circle later would
  // show it as its second diameter).
  if (element_kind == 4)
    for (const char* b : {"Stabdurchmesser[1]", "Stabdurchmesser[2]", "Stabdurchmesser[3]"})
      Stab_Satz_Dbl(w, b, set) = Stab_Satz_Dbl(w, "Stabdurchmesser[0]", set);
  Spannungsgrenzen(w, set, s.Code);
}

}  // namespace

void Apply_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, Stab_BemeOps* ops, int element_kind) {
  if (ops == nullptr) return;
  const Stab_BemeOps_Seite& seite = dialog.Seite;
  const Stab_Seitenschalter s = Get_Stab_Seitenschalter(element_kind, dialog.Modul);
  Stab_BemeOps w = seite.Werte;  // the page form, converted back below
  for (int set = 0; set < 2; ++set) {
    Zurueck_Seitensatz(w, set, s, seite.Satz[set], element_kind);
    dialog.Berechne_Zustand[set][0] = seite.Satz[set].Berechne_phi;
    dialog.Berechne_Zustand[set][1] = seite.Satz[set].Berechne_eps;
    // Free values only for the free entries of the lists.
    if (Stab_Satz_Int(w, "Betonguete", set) != Get_Beton_Frei_Index(s.Code))
      for (const char* b : {"fck", "eps_c2", "eps_cu2", "n_Parabel", "Ecm", "fctm"})
        Stab_Satz_Dbl(w, b, set) = Stab_Satz_Dbl(*ops, b, set);
    if (Stab_Satz_Int(w, "Stahlguete", set) != Get_BSt_Frei_Index(s.Code))
      for (const char* b : {"fyk", "ftk", "eps_su", "Es"}) Stab_Satz_Dbl(w, b, set) = Stab_Satz_Dbl(*ops, b, set);
    if (Get_Stahlguete_Index_Norm(Stab_Satz_Int(w, "Stahlguete_Bue", set), s.Code) == kStahl_Frei) {
      Stab_Satz_Dbl(w, "fyk_Bue", set) = Stab_Satz_Dbl(w, "fyk", set);
      Stab_Satz_Dbl(w, "ftk_Bue", set) = Stab_Satz_Dbl(w, "ftk", set);
      Stab_Satz_Dbl(w, "eps_su_Bue", set) = Stab_Satz_Dbl(w, "eps_su", set);
      Stab_Satz_Dbl(w, "Es_Bue", set) = Stab_Satz_Dbl(w, "Es", set);
    }
  }
  if (s.A == 734 || s.A == 851 || s.A == 806) w.Alpha_DIN = 0.85;
  w.Riss_Index_DIN = -1;

  // Layout values that the page does not show.
  const bool alle = s.A == 897 || s.A == 947 || s.A == 785;
  for (int i = 1; i < 4; ++i) {
    const bool behalten = alle || (element_kind != 4 && i == 2);
    if (!behalten) w.Randabstand[i] = w.Grundbewehrung[i] = 0.0;
  }
  if (s.A != 785) w.Allg_Werte[2] = ops->Allg_Werte[2], w.Allg_Werte[3] = ops->Allg_Werte[3];
  if (element_kind == 4 && !alle) w.Durchmesser_Layout = 1;

  // Group by group into the record.
  const std::uint32_t g = Freigegeben(*ops, dialog.Modul);
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n; ++i) {
    bool take = false;
    for (int bit : f[i].Bit)
      if (bit >= 0 && (g & (1u << bit)) != 0) take = true;
    if (!take) continue;
    std::memcpy(Stab_BemeOps_Feldadresse(ops, i), Stab_BemeOps_Feldadresse(&w, i),
                f[i].Double ? sizeof(double) : sizeof(std::int32_t));
  }
  Check_Stab_BemeOps(ops, element_kind, dialog.Modul);
}

}  // namespace kuvo
