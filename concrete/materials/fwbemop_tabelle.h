// What the document tables of the concrete walls show, as records: the
// layout of the tables under the option switches in force, the material
// values of one set (EC 2 or DIN) of a wall record and its design and
// crack-width options. The wall types write the tables from these records;
// the engine writes no document text.
#pragma once

#include <string>

#include "concrete/materials/fwbemop.h"

namespace kuvo {

// The wall tables under the application in force and the module switches of
// the wall options.
struct Faltwerk_Tabellenlage {
  // The tables are this system's (application 851); those of the other
  // area-position applications are not written.
  bool Eigene = false;
  bool Stufe = false;       // option level above 1: f_ctm and more columns
  bool Kriechen = false;    // level 2 with creep and shrinkage
  bool Exposition = false;  // level 2 with exposure classes
  // The material tables are written (check-group mask and counted checks).
  bool Material_EC2 = false;
  bool Material_DIN = false;
};
Faltwerk_Tabellenlage Get_Faltwerk_Tabellenlage(const BemeOps_Modul& modul);

// The material values of one set of a wall record (grade list 7).
struct Faltwerk_Materialwerte {
  std::string Beton, BSt;  // name cells
  double Rohdichte = 0, fck = 0, Alpha = 0, eps_c2 = 0, eps_c2u = 0, n = 0, Ecm = 0, fctm = 0;
  double fyk = 0, ftk = 0, eps_su = 0, Es = 0;
  int Kriechen = 0;
  double Kriechzahl = 0, Schwindmass = 0;
  int XC = 0;  // exposure class; 0 none
  const char *Name_XC = "", *Name_XF = "", *Name_W = "";
};
Faltwerk_Materialwerte Get_Faltwerk_Materialwerte(const Faltwerk_BemeOps& o, bool ec2);

// The design and crack-width options of one set of a wall record.
struct Faltwerk_Optionswerte {
  std::string Beton, BSt;  // name cells (grade list 7)
  bool unbewehrt = false;
  // Minimum reinforcement: 0 none; EC 2 with its direction (0 both, 1 or 2
  // one of them, other values "ja"), DIN without one (-1).
  int Mindestbewehrung = 0;
  int Mindestbew_Richtung = -1;
  double Querbew_Anteil = 0;
  bool Schub = false;  // principal compressive stress check
  double sigma_Rdmax_Faktor = 0;
  bool Riss = false;
  double Durchmesser_h = 0, Durchmesser_v = 0, wk = 0;
  bool Verbund_schlecht = false, Riss_aus_Last = false;
  int Erstriss = 0;
  bool indirekt = false;
};
Faltwerk_Optionswerte Get_Faltwerk_Optionswerte(const Faltwerk_BemeOps& o, bool ec2);

}  // namespace kuvo
