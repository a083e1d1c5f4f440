// The values of the document tables of the concrete members and columns.
#include "concrete/materials/stbemop_tabellen.h"

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/bemop_text.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

// Whether the grade at a list position is a normal-weight list grade (its
// density then prints as 2200): the free grade never is.
bool Normalgewicht(int position, int code, int design_code) {
  // The free grade is turned away before the property query, so whatever state the query reports
  // for its position cannot make it a list grade.
  if (position == Get_Beton_Frei_Index(code)) return false;
  // The start value -1 differs from the 0 tested below, so a state the query leaves untouched
  // counts as not normal-weight.
  int state = -1;
  double modulus = 0, poisson = 0, factor = 0;
  Get_Beton_Eigenschaften_Position(design_code, position, 0.0, &state, &modulus, &poisson, &factor);
  return state == 0;
}

}  // namespace

// The application number is settled first, because the grade list depends on it, and then the
// option level, because the creep and exposure flags are gated by it.
Stab_Tabellenlage Get_Stab_Tabellenlage(const BemeOps_Modul& modul) {
  Stab_Tabellenlage l;
  l.Anwendung = Get_Stab_Anwendungsnummer();
  if (l.Anwendung == 114 || l.Anwendung == 115) {
    // From here on 114 reads as 104 and 115 as 105, so code that compares Anwendung must look at
    // Fachbericht to tell them apart. Example: 114 gives Anwendung 104, Fachbericht true and, as
    // 104 is none of 32, 56 and 94, grade list 4.
    l.Anwendung -= 10;
    l.Fachbericht = true;
  }
  if (l.Anwendung == 32 || l.Anwendung == 56) l.Gueteliste = 2;
  else if (l.Anwendung == 94) l.Gueteliste = 7;
  else if (l.Fachbericht) l.Gueteliste = 4;
  l.Stufe = modul.Optionsstufe > 1;
  // Uses l.Stufe from the line above: at option level 1 the flag stays false even when the
  // module's creep switch is on.
  l.Kriechen = l.Stufe && modul.Kriechen_Schwinden != 0;
  l.Exposition = l.Stufe && modul.Expositionsklasse != 0;
  const int maske = modul.Nachweismaske;
  // The mask bit alone is not enough; at least one counted check must exist as well. A mask of 20
  // (4 + 16) admits both the DIN and the EC 2 tables, and the counts then decide on each.
  l.Material_DIN = (maske & 4) != 0 && Count_Host_Nachweise_30() + Count_Host_Nachweise_60() != 0;
  l.Material_EC2 = (maske & 16) != 0 && Count_Host_Nachweise_40() + Count_Host_Nachweise_90() != 0;
  // Narrower than Material_EC2, since the second count is left out: if only
  // Count_Host_Nachweise_90 is nonzero, the EC 2 material table is written without the steel
  // table.
  l.BSt_EC2 = (maske & 16) != 0 && Count_Host_Nachweise_40() != 0;
  return l;
}

// Copies one set of the record into names without a set suffix, so that a table writer needs no
// case split of its own. The grade position is looked up in lage.Gueteliste, so lage must belong
// to the same application as the record.
Stab_Materialwerte Get_Stab_Materialwerte(const Stab_BemeOps& o, bool din, const Stab_Tabellenlage& lage) {
  Stab_Materialwerte m;
  const int beton = din ? o.Betonguete_DIN : o.Betonguete_EC2;
  m.Beton = Beton_Namenszelle(beton, lage.Gueteliste);
  const double rohdichte = din ? o.Rohdichte_DIN : o.Rohdichte_EC2;
  // The density stored in the record is passed over for a normal-weight list grade: a stored 2300
  // still shows as 2200. The last argument is the design code of the property query, 1 for DIN and
  // 4 for EC 2.
  m.Rohdichte = Normalgewicht(beton, lage.Gueteliste, din ? 1 : 4) ? 2200.0 : rohdichte;
  if (din) {
    m.Kriechen = o.Kriechen_Schwinden_DIN;
    m.fck = o.fck_DIN;
    m.Alpha = o.Alpha_DIN;
    m.eps_c2 = o.eps_c2_DIN;
    m.eps_cu2 = o.eps_cu2_DIN;
    m.n = o.n_Parabel_DIN;
    m.Ecm = o.Ecm_DIN;
    m.fctm = o.fctm_DIN;
    m.f_eff = o.M1perm_M1Ed_DIN;
    m.Kriechzahl = o.Kriechzahl_DIN;
    m.Schwindmass = o.Schwindmass_DIN;
  } else {
    // f_eff is not set in this branch and keeps its initial 0.
    m.Kriechen = o.Kriechen_Schwinden_EC2;
    m.fck = o.fck_EC2;
    m.Alpha = o.Alpha_EC2;
    m.eps_c2 = o.eps_c2_EC2;
    m.eps_cu2 = o.eps_cu2_EC2;
    m.n = o.n_Parabel_EC2;
    m.Ecm = o.Ecm_EC2;
    m.fctm = o.fctm_EC2;
    m.Kriechzahl = o.Kriechzahl_EC2;
    m.Schwindmass = o.Schwindmass_EC2;
  }
  // The flag is inverted on purpose: this function asks for DIN, while the second argument here is
  // true for EC 2.
  m.phi_ef = Get_Stab_phi_ef(o, !din);
  return m;
}

// Works on one set like Get_Stab_Materialwerte and needs the same lage, here for the grade list,
// the option level and the application number.
Stab_Stahlwerte Get_Stab_Stahlwerte(const Stab_BemeOps& o, bool din, const Stab_Tabellenlage& lage) {
  Stab_Stahlwerte s;
  // Both conditions must hold: application 220 at option level 1 gets the plain steel name.
  const int gitter = lage.Stufe && lage.Anwendung == 220 ? 1 : 0;
  s.BSt = BSt_Namenszelle(Get_BSt_Name(din ? o.Stahlguete_DIN : o.Stahlguete_EC2, lage.Gueteliste, gitter));
  s.fyk = din ? o.fyk_DIN : o.fyk_EC2;
  s.ftk = din ? o.ftk_DIN : o.ftk_EC2;
  s.eps_su = din ? o.eps_su_DIN : o.eps_su_EC2;
  s.Es = din ? o.Es_DIN : o.Es_EC2;
  s.XC = din ? o.Expositionsklasse_DIN : o.Expositionsklasse_EC2;
  // Without an exposure class the three names keep their initial empty strings, so a writer can
  // print them without a null test. The XF name comes from a list of its own for each set, whereas
  // the W name uses one lookup for both.
  if (s.XC > 0) {
    s.Name_XC = Expositionsname_XC(s.XC);
    s.Name_XF = din ? Expositionsname_XF(o.Exposition_Beton_DIN, XF_Liste::Stab_DIN)
                    : Expositionsname_XF(o.Exposition_Beton_EC2, XF_Liste::Stab_EC2);
    s.Name_W = Expositionsname_W(din ? o.Exposition_Betonkorr_DIN : o.Exposition_Betonkorr_EC2);
  }
  return s;
}

}  // namespace kuvo
