// The material values of the document tables of the concrete walls.
#include "concrete/materials/bemop_text.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop_tabelle.h"

namespace kuvo {

namespace {

// The walls' grade list.
constexpr int kCode = 7;

}  // namespace

// Fills one record from either set, so a table writer need not know which set it prints. Only the
// grade names are looked up, from the grade position in list 7; the strengths, moduli and strains
// are copied as the record holds them. A position and its numbers therefore agree only if the
// record was brought up to date beforehand.
Faltwerk_Materialwerte Get_Faltwerk_Materialwerte(const Faltwerk_BemeOps& o, bool ec2) {
  Faltwerk_Materialwerte m;
  m.Beton = Beton_Namenszelle(ec2 ? o.Betonguete_EC2 : o.Betonguete_DIN, kCode);
  m.BSt = BSt_Namenszelle(Get_BSt_Name(ec2 ? o.Stahlguete_EC2 : o.Stahlguete_DIN, kCode));
  if (ec2) {
    m.Rohdichte = o.Rohdichte_EC2;
    m.fck = o.fck_EC2;
    m.Alpha = o.Alpha_EC2;
    m.eps_c2 = o.eps_c2_EC2;
    // The EC 2 set names its limit strains eps_cu2 and eps_uk; they land in the fields eps_c2u and
    // eps_su that the DIN set fills too.
    m.eps_c2u = o.eps_cu2_EC2;
    m.n = o.n_Parabel_EC2;
    m.Ecm = o.Ecm_EC2;
    m.fctm = o.fctm_EC2;
    m.fyk = o.fyk_EC2;
    m.ftk = o.ftk_EC2;
    m.eps_su = o.eps_uk_EC2;
    m.Es = o.Es_EC2;
    m.Kriechen = o.Kriechen_Schwinden_EC2;
    m.Kriechzahl = o.Kriechzahl_EC2;
    m.Schwindmass = o.Schwindmass_EC2;
    m.XC = o.Expositionsklasse_EC2;
  } else {
    m.Rohdichte = o.Rohdichte_DIN;
    m.fck = o.fck_DIN;
    m.Alpha = o.Alpha_DIN;
    m.eps_c2 = o.eps_c2_DIN;
    m.eps_c2u = o.eps_c2u_DIN;
    m.n = o.n_Parabel_DIN;
    m.Ecm = o.Ecm_DIN;
    m.fctm = o.fctm_DIN;
    m.fyk = o.fyk_DIN;
    m.ftk = o.ftk_DIN;
    m.eps_su = o.eps_su_DIN;
    m.Es = o.Es_DIN;
    m.Kriechen = o.Kriechen_Schwinden_DIN;
    m.Kriechzahl = o.Kriechzahl_DIN;
    m.Schwindmass = o.Schwindmass_DIN;
    m.XC = o.Expositionsklasse_DIN;
  }
  // Class 0 means none: all three names then keep their empty-string defaults, even if the
  // concrete-attack or moisture field holds a class.
  if (m.XC > 0) {
    m.Name_XC = Expositionsname_XC(m.XC);
    m.Name_XF = Expositionsname_XF(ec2 ? o.Exposition_Beton_EC2 : o.Exposition_Beton_DIN, XF_Liste::Wand);
    m.Name_W = Expositionsname_W(ec2 ? o.Exposition_Betonkorr_EC2 : o.Exposition_Betonkorr_DIN);
  }
  return m;
}

}  // namespace kuvo
