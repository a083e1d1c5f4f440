// The values of the design-options tables of the concrete columns: the
// design table ("Bemessung": concrete, longitudinal steel, minimum
// reinforcement, buckling check and the shear options) and the crack-width
// table ("Rissnachweis").
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop_tabellen.h"

namespace kuvo {

namespace {

// The columns' grade list.
constexpr int kCode = 7;

// The shear-link steel cell: as the longitudinal steel, the lattice girder
// or a grade of its own.
std::string Bue_Zelle(int position) {
  const int wie_laengs = Get_BSt_Schub_WieLaengs_Index(kCode, 0);
  if (position == wie_laengs) return "  s.BSt╬\\l╬r";
  if (position == wie_laengs + 2) return " Gitter ";
  return BSt_Namenszelle(Get_BSt_Schub_Name(position, kCode, 0));
}

}  // namespace

Stab_Optionswerte Get_Stab_Optionswerte(const Stab_BemeOps& o, bool din) {
  Stab_Optionswerte t;
  t.Beton = Beton_Namenszelle(din ? o.Betonguete_DIN : o.Betonguete_EC2, kCode);
  t.BSt = BSt_Namenszelle(Get_BSt_Name(din ? o.Stahlguete_DIN : o.Stahlguete_EC2, kCode, 0));
  t.BSt_Bue = Bue_Zelle(din ? o.Stahlguete_Bue_DIN : o.Stahlguete_Bue_EC2);
  t.Mindestbewehrung = din ? o.Mindestbewehrung_DIN : o.Mindestbewehrung_EC2;
  t.Knicknachweis = (din ? o.Knicknachweis_DIN : o.Knicknachweis_EC2) != 0;
  t.Schub = (din ? o.Schubbemessung_DIN : o.Schubbemessung_EC2) != 0;
  t.Winkel_vereinfacht = (din ? o.Strebenwinkel_vereinfacht_DIN : o.Strebenwinkel_vereinfacht_EC2) != 0;
  t.Strebenwinkel = din ? o.Strebenwinkel_DIN : o.Strebenwinkel_EC2;
  t.c_vD = din ? o.c_vD_DIN : o.c_vD_EC2;
  t.Riss = (din ? o.Rissnachweis_DIN : o.Rissnachweis_EC2) != 0;
  t.Durchmesser = din ? o.Stabdurchmesser_DIN[0] : o.Stabdurchmesser_EC2[0];
  t.wk = din ? o.wk_DIN : o.wk_EC2;
  t.Verbund_schlecht = (din ? o.Verbund_DIN : o.Verbund_EC2) != 0;
  t.Riss_aus_Last = (din ? o.Rissbreite_Last_DIN : o.Rissbreite_Last_EC2) != 0;
  t.Erstriss = din ? o.Erstrissbildung_DIN : o.Erstrissbildung_EC2;
  t.indirekt = (din ? o.Induzierung_DIN : o.Induzierung_EC2) != 0;
  return t;
}

}  // namespace kuvo
