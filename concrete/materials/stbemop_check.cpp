// Normalisation of the member design options: the rules of the host
// application, the option level and the element kind, then the material
// values of both option sets recomputed from their grades.
#include <cstring>

#include "common/mem.h"
#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop.h"
#include "concrete/materials/stbmat.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

// Switches derived at the start of every check.
struct Abgeleitet {
  int A = 0;             // effective application number
  bool bruecke = false;  // 902 and 916 (bridge codes)
  int K = 0;             // effective element kind
  int code = 1;          // grade-list code
  bool erweitert = false;
  bool fuge = false;
};

Abgeleitet Ableiten(int kind, int stufe) {
  Abgeleitet d;
  const int raw = Bemessungs_Anwendungsnummer();
  d.bruecke = raw == 902 || raw == 916;
  d.A = raw == 902 ? 206 : raw == 916 ? 897 : raw == 758 ? 741 : raw;
  d.K = kind;
  if (stufe > 1 && kind < 0) {
    if (d.A == 938) d.K = 3;
    else if (d.A == 206) d.K = 1;
  }
  if (d.A == 734 || d.A == 785) d.code = 2;
  else if (d.A == 851) d.code = 7;
  else d.code = d.bruecke ? 4 : 1;
  d.erweitert = stufe > 1 && (d.A == 734 || (d.A == 938 && d.K == 3));
  d.fuge = d.erweitert || (stufe > 1 && (d.A == 938 || d.A == 206) && (d.K == 1 || d.K == 2));
  return d;
}

template <typename T>
void Beide(T& din, T& ec2, T value) {
  din = value;
  ec2 = value;
}

void Begrenze_Schubstahl(Stab_BemeOps* o, int code) {
  const int last = Get_BSt_Schub_WieLaengs_Index(code, 0);
  if (o->Stahlguete_Bue_DIN > last) o->Stahlguete_Bue_DIN = 2;
  if (o->Stahlguete_Bue_EC2 > last) o->Stahlguete_Bue_EC2 = 2;
}

// The values of one option set, by reference into the record (set 0 the
// first, 1 the second).
struct Satz {
  int Betonguete, Stahlguete, Kriechen_Schwinden;
  double &Rohdichte, &Alpha, &Kriechzahl, &Schwindmass;
  double &fck, &eps_c2, &eps_cu2, &n_Parabel, &Ecm, &fctm;
  double &fyk, &fyk_Bue, &ftk, &ftk_Bue, &eps_su, &eps_su_Bue, &Es, &Es_Bue;
};

Satz Satz_fuer(Stab_BemeOps& o, int set) {
  auto d = [&](const char* base) -> double& { return Stab_Satz_Dbl(o, base, set); };
  return Satz{Stab_Satz_Int(o, "Betonguete", set), Stab_Satz_Int(o, "Stahlguete", set),
              Stab_Satz_Int(o, "Kriechen_Schwinden", set), d("Rohdichte"), d("Alpha"), d("Kriechzahl"),
              d("Schwindmass"), d("fck"), d("eps_c2"), d("eps_cu2"), d("n_Parabel"), d("Ecm"), d("fctm"),
              d("fyk"), d("fyk_Bue"), d("ftk"), d("ftk_Bue"), d("eps_su"), d("eps_su_Bue"), d("Es"), d("Es_Bue")};
}

void Materialwerte(StahlBeton_Struct& s, const Abgeleitet& d, Satz& z, int ec2) {
  int leicht = 0;
  const int beton = Get_Betonguete_Index_Norm(z.Betonguete, d.code, &leicht);
  const int stahl = Get_Stahlguete_Index_Norm(z.Stahlguete, d.code);
  s.Norm_Neu = 1;
  s.Neue_Ausgabe = d.bruecke ? 1 : 0;
  s.Oenorm = 0;
  s.EC2_NA = ec2;
  s.Arbeitslinie = 0;
  s.Modulverhaeltnis = 0.0;
  s.Niveau_Polynom = 0;
  s.xd_Grenze = 0.0;
  s.Bemessungssituation = 0;
  s.gamma_c = s.gamma_s = 1.0;
  StahlBeton_Beton& b = s.Beton[0];
  b.Guete = beton;
  b.Leichtbeton = leicht;
  b.Rohdichte = z.Rohdichte;
  // The EC 2 set leaves α_cc to the structure check (0.85 there).
  if (ec2 != 0) z.Alpha = 0.0;
  b.alpha_cc = z.Alpha;
  b.phi_Kriechzahl = z.Kriechen_Schwinden != 0 ? z.Kriechzahl : 0.0;
  b.eps_cs = z.Kriechen_Schwinden != 0 ? z.Schwindmass : 0.0;
  b.Schwinddehnung = b.Beton_Wert_2 = b.Beton_Wert_3 = 0.0;
  for (int i = 0; i < 2; ++i) {
    s.Stahl[i].Guete = stahl;
    s.Stahl[i].Stahl_Wert_2 = 0.0;
  }
  Calc_StahlBeton_Materialdaten(&s, nullptr);
  if (beton < kBeton_Frei) {
    z.fck = b.fck;
    z.eps_c2 = b.eps_c2;
    z.eps_cu2 = b.eps_cu2;
    z.n_Parabel = b.n_Exponent;
    z.Ecm = b.Ecm;
    z.fctm = b.fctm;
  }
  if (stahl < kStahl_Frei) {
    // With the partial factors 1.0 the design values are the characteristic
    // ones; the shear steel carries the values of the longitudinal steel.
    const StahlBeton_Stahl& t = s.Stahl[0];
    z.fyk = z.fyk_Bue = t.fyd;
    z.ftk = z.ftk_Bue = t.ftd;
    z.eps_su = z.eps_su_Bue = t.eps_uk;
    z.Es = z.Es_Bue = t.Es;
  }
}

// The material step works in a structure of its own; no annex record, so
// every annex-dependent value takes its fallback.
void Materialschritt(const Abgeleitet& d, Stab_BemeOps* o) {
  StahlBeton_Struct s;
  s.Anzahl_Beton = 1;
  s.Anzahl_Stahl = 2;
  s.Beton = static_cast<StahlBeton_Beton*>(Mem_Calloc(KUVO_HERE, 1, sizeof(StahlBeton_Beton)));
  s.Stahl = static_cast<StahlBeton_Stahl*>(Mem_Calloc(KUVO_HERE, 2, sizeof(StahlBeton_Stahl)));
  if (s.Beton != nullptr && s.Stahl != nullptr) {
    // Calloc zero-fills; the entries are plain values, so zero bytes are
    // their cleared state.
    Reset_StahlBeton_Werte(&s);
    for (int set = 0; set < 2; ++set) {
      Satz z = Satz_fuer(*o, set);
      Materialwerte(s, d, z, set);
    }
  }
  if (s.Beton != nullptr) Mem_Free(KUVO_HERE, s.Beton);
  if (s.Stahl != nullptr) Mem_Free(KUVO_HERE, s.Stahl);
  s.Beton = nullptr;
  s.Stahl = nullptr;
}

}  // namespace

int Get_Stab_Gueteliste_Code() { return Ableiten(-1, 0).code; }

int Check_Stab_BemeOps(Stab_BemeOps* o, int element_kind, BemeOps_Modul& modul) {
  if (o == nullptr) return 0;
  const int stufe = modul.Optionsstufe;
  const Abgeleitet d = Ableiten(element_kind, stufe);
  const int A = d.A;

  // 1, 2: option level.
  if (stufe < 2) {
    Beide(o->Kriechen_Schwinden_DIN, o->Kriechen_Schwinden_EC2, 0);
    modul.Expositionsklasse = 0;
    modul.Kriechen_Schwinden = 0;
    Beide(o->Verbundfuge_DIN, o->Verbundfuge_EC2, 0);
    Begrenze_Schubstahl(o, d.code);
    o->Rissbreite_Last_EC2 = o->Rissbreite_Last_DIN = o->Rissbreite_Last_D1045 = 1;
  } else {
    if (d.bruecke) o->Rissbreite_Last_EC2 = o->Rissbreite_Last_DIN = o->Rissbreite_Last_D1045 = 1;
    if (modul.Kriechen_Schwinden == 0) Beide(o->Kriechen_Schwinden_DIN, o->Kriechen_Schwinden_EC2, 0);
    if (!d.fuge) Beide(o->Verbundfuge_DIN, o->Verbundfuge_EC2, 0);
    if (!d.erweitert) Begrenze_Schubstahl(o, d.code);
    if (o->c_vD_DIN < 0.001) o->c_vD_DIN = 3.0;
    if (o->c_vD_EC2 < 0.001) o->c_vD_EC2 = 3.0;
  }
  // 3: material law parameters.
  if (o->Alpha_DIN < 0.001) o->Alpha_DIN = 0.85;
  if (o->n_Parabel_DIN < 1.0) o->n_Parabel_DIN = 1.0;
  if (o->n_Parabel_EC2 < 1.0) o->n_Parabel_EC2 = 1.0;
  // 4: inclined shear reinforcement only where the application offers it.
  if (A != 839 && A != 938) Beide(o->Bewehrungswinkel_DIN, o->Bewehrungswinkel_EC2, 90.0);
  // 5: minimum reinforcement.
  if (A == 206 || A == 806 || A == 851 || A == 741 || A == 785) {
    const int v = (A == 206 || A == 806) ? 2 : 3;
    if (o->Mindestbewehrung_DIN > 0) o->Mindestbewehrung_DIN = v;
    if (o->Mindestbewehrung_EC2 > 0) o->Mindestbewehrung_EC2 = v;
  } else if (A == 844) {
    Beide(o->Mindestbewehrung_DIN, o->Mindestbewehrung_EC2, 0);
    for (std::int32_t* e : {&o->Erstrissbildung_D1045, &o->Erstrissbildung_DIN, &o->Erstrissbildung_EC2})
      if (*e < 3) *e = 1;
  }
  // 6: layout, general value and fire design.
  if (A == 806) {
    o->Durchmesser_Layout = 1;
    o->Allg_Wert_2 = 100.0;
    Beide(o->Brandbemessung_DIN, o->Brandbemessung_EC2, 0);
  } else if (A == 741 || A == 734) {
    o->Allg_Wert_2 = 100.0;
    if (o->Festigkeitsabminderung_DIN < 0) o->Festigkeitsabminderung_DIN = 0;
    if (o->Festigkeitsabminderung_EC2 < 0) o->Festigkeitsabminderung_EC2 = 0;
  } else {
    Beide(o->Brandbemessung_DIN, o->Brandbemessung_EC2, 0);
  }
  // 7.
  if (A == 785 || A == 851) Beide(o->Schub_Option_DIN, o->Schub_Option_EC2, 1);
  // 8.
  if (A != 741 && A != 734) Beide(o->Mindestzugfestigkeit_DIN, o->Mindestzugfestigkeit_EC2, 0);
  if (A != 741) Beide(o->Rohdichte_Brand_DIN, o->Rohdichte_Brand_EC2, 2300.0);
  // 9.
  if (stufe < 2 || A == 851 || A == 785) Beide(o->Kurzzeitlast_DIN, o->Kurzzeitlast_EC2, 0);
  // 10.
  if (A == 851) {
    Beide(o->Langsam_erhaertend_DIN, o->Langsam_erhaertend_EC2, 0);
    Beide(o->Schubbemessung_DIN, o->Schubbemessung_EC2, 0);
  } else {
    Beide(o->Knicknachweis_DIN, o->Knicknachweis_EC2, 0);
  }
  // 11.
  if (A == 734) Beide(o->Rechengenauigkeit_DIN, o->Rechengenauigkeit_EC2, 1);
  // 12: one permissible crack width for both rows.
  if (A != 785) {
    o->wk2_DIN = o->wk_DIN;
    o->wk2_EC2 = o->wk_EC2;
  }
  // 13.
  Beide(o->Details_verbergen_DIN, o->Details_verbergen_EC2, 0);
  Beide(o->Brand_Int_DIN, o->Brand_Int_EC2, 0);
  if (A != 741) Beide(o->Brand_Schalter_DIN, o->Brand_Schalter_EC2, 0);
  // 14: k_zt0 of the loads never below k_zt of the restraint.
  if (o->Rissbreite_Last_DIN != 0 && o->Erstrissbildung_DIN < 3 && o->kzt0_DIN < o->kzt_DIN)
    o->kzt0_DIN = o->kzt_DIN;
  if (o->Rissbreite_Last_EC2 != 0 && o->Erstrissbildung_EC2 < 3 && o->kzt0_EC2 < o->kzt_EC2)
    o->kzt0_EC2 = o->kzt_EC2;
  // 15: the host's preset grade (none in this system).
  double dichte = 0.0;
  Get_Host_Stab_Preset(o, &dichte);
  // 16: material values.
  Materialschritt(d, o);
  return 0;
}

double Get_Stab_Kriechzahl(const Stab_BemeOps& o, bool ec2) {
  const int an = ec2 ? o.Kriechen_Schwinden_EC2 : o.Kriechen_Schwinden_DIN;
  return an != 0 ? (ec2 ? o.Kriechzahl_EC2 : o.Kriechzahl_DIN) : 0.0;
}

double Get_Stab_phi_ef(const Stab_BemeOps& o, bool ec2) {
  return Get_Stab_Kriechzahl(o, ec2) * (ec2 ? o.M1perm_M1Ed_EC2 : o.M1perm_M1Ed_DIN);
}

}  // namespace kuvo
