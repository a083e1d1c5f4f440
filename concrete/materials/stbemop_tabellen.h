// What the document tables of the concrete members and columns show, as
// records: the layout of the tables under the application and the option
// switches in force, the material values of one set (EC 2 or DIN) of a
// record and its design and crack-width options. The wall types write the
// tables from these records; the engine writes no document text.
#pragma once

#include <string>

#include "concrete/materials/stbemop.h"

namespace kuvo {

// The member tables under the application in force and the module switches
// of the member options.
struct Stab_Tabellenlage {
  // The application as the tables see it: 114 and 115 are 104 and 105
  // under DIN-Fb 102 (Fachbericht).
  int Anwendung = 0;
  bool Fachbericht = false;
  // Grade list of the names: 2 (applications 32, 56), 7 (94, the columns),
  // 4 (DIN-Fb 102), else 1.
  int Gueteliste = 1;
  bool Stufe = false;       // option level above 1: f_ctm and more columns
  bool Kriechen = false;    // level 2 with creep and shrinkage
  bool Exposition = false;  // level 2 with exposure classes
  // The material tables are written (check-group mask and counted checks):
  // after DIN, after EC 2, and the EC 2 steel table.
  bool Material_DIN = false;
  bool Material_EC2 = false;
  bool BSt_EC2 = false;
};
Stab_Tabellenlage Get_Stab_Tabellenlage(const BemeOps_Modul& modul);

// The material values of one set of a member record.
struct Stab_Materialwerte {
  std::string Beton;  // name cell of the grade (8 characters)
  // Density in kg/m³ as the table shows it: 2200 for a normal-weight list
  // grade, else the record's value.
  double Rohdichte = 0;
  int Kriechen = 0;  // the set's creep switch
  double fck = 0, Alpha = 0, eps_c2 = 0, eps_cu2 = 0, n = 0, Ecm = 0, fctm = 0;
  double f_eff = 0;  // DIN: M1perm/M1Ed
  double Kriechzahl = 0, Schwindmass = 0;
  // The effective creep coefficient the buckling check takes (0 with the
  // set's creep switch off; Get_Stab_phi_ef).
  double phi_ef = 0;
};
Stab_Materialwerte Get_Stab_Materialwerte(const Stab_BemeOps& o, bool din, const Stab_Tabellenlage& lage);

// The reinforcing-steel values of one set (name cell of the steel grade with
// the lattice girder of application 220 at level 2).
struct Stab_Stahlwerte {
  std::string BSt;
  double fyk = 0, ftk = 0, eps_su = 0, Es = 0;
  int XC = 0;                  // exposure class; 0 none
  const char *Name_XC = "", *Name_XF = "", *Name_W = "";
};
Stab_Stahlwerte Get_Stab_Stahlwerte(const Stab_BemeOps& o, bool din, const Stab_Tabellenlage& lage);

// The design and crack-width options of one set of a column record, as the
// option tables show them. Two options the tables know have no field in the
// column record: the unreinforced section and the waiver of the minimum shear
// reinforcement; the column design never chooses either, so both are off.
struct Stab_Optionswerte {
  std::string Beton, BSt;  // name cells (grade list 7)
  bool unbewehrt = false;
  int Mindestbewehrung = 0;
  bool Knicknachweis = false;
  bool Schub = false, ohne_Mindestschub = false, Winkel_vereinfacht = false;
  // The shear-link steel cell: "  s.BSt╬\l╬r" as the longitudinal steel,
  // " Gitter " the lattice girder, else the grade's name cell.
  std::string BSt_Bue;
  double Strebenwinkel = 0, c_vD = 0;
  bool Riss = false;
  double Durchmesser = 0, wk = 0;
  bool Verbund_schlecht = false, Riss_aus_Last = false;
  int Erstriss = 0;
  bool indirekt = false;
};
Stab_Optionswerte Get_Stab_Optionswerte(const Stab_BemeOps& o, bool din);

}  // namespace kuvo
