// The values of the design-options tables of the concrete walls.
#include "concrete/materials/fwbemop_tabelle.h"

#include "codes/anwendung.h"
#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"

namespace kuvo {

namespace {

// The walls' grade list.
constexpr int kCode = 7;

}  // namespace

// Combines the application in force, the option level and the check-group mask into plain
// switches. Creep and exposure need level 2 as well as their own module switch, so a switch left
// on at level 1 has no effect here.
Faltwerk_Tabellenlage Get_Faltwerk_Tabellenlage(const BemeOps_Modul& modul) {
  Faltwerk_Tabellenlage l;
  l.Eigene = Bemessungs_Anwendungsnummer() == kAnwendung_Kuvo;
  l.Stufe = modul.Optionsstufe > 1;
  l.Kriechen = l.Stufe && modul.Kriechen_Schwinden != 0;
  l.Exposition = l.Stufe && modul.Expositionsklasse != 0;
  const int maske = modul.Nachweismaske;
  // Both conditions must hold: the mask bit admits the set, and at least one of its checks is
  // counted. A mask of 20 (16 + 4) admits both sets, yet a set whose two counts add up to 0 still
  // gets no material table.
  l.Material_EC2 = (maske & 16) != 0 && Count_Checks_EC2() + Count_Checks_EC2_B() != 0;
  l.Material_DIN = (maske & 4) != 0 && Count_Checks_DIN_B() + Count_Checks_DIN() != 0;
  return l;
}

Faltwerk_Optionswerte Get_Faltwerk_Optionswerte(const Faltwerk_BemeOps& o, bool ec2) {
  Faltwerk_Optionswerte t;
  t.Beton = Beton_Namenszelle(ec2 ? o.Betonguete_EC2 : o.Betonguete_DIN, kCode);
  t.unbewehrt = (ec2 ? o.Material_Option_2_EC2 : o.Material_Option_2_DIN) != 0;
  // For an unreinforced wall the steel cell stays empty, whatever steel grade the record still
  // holds.
  if (!t.unbewehrt) t.BSt = BSt_Namenszelle(Get_BSt_Name(ec2 ? o.Stahlguete_EC2 : o.Stahlguete_DIN, kCode));
  t.Mindestbewehrung = ec2 ? o.Mindestbewehrung_EC2 : o.Mindestbewehrung_DIN;
  // The DIN set reports -1 for no direction, even though its record has a direction field.
  t.Mindestbew_Richtung = ec2 ? o.Mindestbew_Richtung_EC2 : -1;
  t.Querbew_Anteil = ec2 ? o.Querbew_Anteil_EC2 : o.Querbew_Anteil_DIN;
  t.Schub = (ec2 ? o.Schubbemessung_EC2 : o.Schubbemessung_DIN) != 0;
  t.sigma_Rdmax_Faktor = ec2 ? o.sigma_Rdmax_Faktor_EC2 : o.sigma_Rdmax_Faktor_DIN;
  t.Riss = (ec2 ? o.Rissnachweis_EC2 : o.Rissnachweis_DIN) != 0;
  // Only the two upper diameters (1o, 2o) are taken; the lower ones do not reach the table.
  t.Durchmesser_h = ec2 ? o.Stabdurchmesser_1o_EC2 : o.Stabdurchmesser_1o_DIN;
  t.Durchmesser_v = ec2 ? o.Stabdurchmesser_2o_EC2 : o.Stabdurchmesser_2o_DIN;
  t.wk = ec2 ? o.wk_EC2 : o.wk_DIN;
  t.Verbund_schlecht = (ec2 ? o.Verbund_EC2 : o.Verbund_DIN) != 0;
  t.Riss_aus_Last = (ec2 ? o.Rissbreite_Last_EC2 : o.Rissbreite_Last_DIN) != 0;
  t.Erstriss = ec2 ? o.Erstrissbildung_EC2 : o.Erstrissbildung_DIN;
  t.indirekt = (ec2 ? o.Induzierung_EC2 : o.Induzierung_DIN) != 0;
  return t;
}

}  // namespace kuvo
