// The profile catalogue as the profile program offers it: series, order,
// the lookup of a typed name and the lines of the main values.
#include "tools/profilwahl/katalog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kuvo::profilwahl {
namespace {

// The families as the list shows them, by series number; a series the
// table does not know shows its number.
std::string Reihen_Titel(int nummer) {
  static const std::map<int, const char*> kTitel = {
      {1, "IPE"},          {2, "HEA"},          {3, "HEB"},          {4, "HEM"},
      {15, "UPN"},         {16, "U"},           {20, "L gleichschenklig"}, {21, "L ungleichschenklig"},
      {30, "RHS Rechteckrohr"}, {31, "SHS Quadratrohr"}, {40, "CHS Rundrohr"}, {50, "FL Flachstahl"},
      {54, "U kaltgeformt"},    {57, "RD Rundstahl"},    {60, "L rundkantig"},
  };
  const auto it = kTitel.find(nummer);
  return it != kTitel.end() ? it->second : "Reihe " + std::to_string(nummer);
}

// "A        78.08 cm²": the symbol in a column of 9, the value right-aligned
// in 10 characters, then the unit.
std::string Zeile(const char* symbol, double value, int decimals, const char* unit) {
  char text[80];
  std::snprintf(text, sizeof text, "%-9s%10.*f %s", symbol, decimals, value, unit);
  return text;
}

// Decimals that show a value with four significant digits (at least none).
int Stellen(double value) {
  const double a = std::fabs(value);
  if (a >= 1000.0 || a == 0.0) return 0;
  if (a >= 100.0) return 1;
  if (a >= 10.0) return 2;
  return a >= 1.0 ? 3 : 4;
}

std::string Wert(const char* symbol, double value, const char* unit) {
  return Zeile(symbol, value, Stellen(value), unit);
}

// The smaller of a pair of moduli (the file keeps both fibres, one of them
// negative).
double Modul(float a, float b) { return std::min(std::fabs(a), std::fabs(b)); }

}  // namespace

std::vector<Profilreihe> Lies_Profilkatalog(Profil_Bibliothek& library, std::string& fehler) {
  fehler.clear();
  std::vector<Profil_Eintrag> bestand;
  if (!Lies_Profilbestand(library, bestand, fehler)) return {};
  std::map<int, Profilreihe> reihen;
  for (const Profil_Eintrag& e : bestand) {
    Katalog_Profil p;
    p.name = e.name;
    p.anzeige = e.zweitname.empty() ? Profil_Anzeigename(e) : e.zweitname;
    p.typ = e.typ;
    p.reihe = e.reihe;
    // The values the checks take, through their own lookup.
    char code[5];
    if (Get_Profil_Werte(library, e.name.c_str(), p.v, code) <= 0) {
      fehler = "Das Profil " + e.name + " der Profildatei kann nicht gelesen werden.";
      return {};
    }
    Profilreihe& r = reihen[p.reihe];
    r.nummer = p.reihe;
    r.profile.push_back(std::move(p));
  }
  std::vector<Profilreihe> out;
  for (auto& [nummer, r] : reihen) {
    r.titel = Reihen_Titel(nummer);
    // Smallest first: by height, width and thicknesses.
    std::stable_sort(r.profile.begin(), r.profile.end(), [](const Katalog_Profil& a, const Katalog_Profil& b) {
      return std::lexicographical_compare(a.v, a.v + 4, b.v, b.v + 4);
    });
    out.push_back(std::move(r));
  }
  if (out.empty()) fehler = "Die Profildatei enthält keine Profile.";
  return out;
}

bool Finde_Profil(const std::vector<Profilreihe>& reihen, const std::string& name, int& reihe, int& zeile) {
  const std::string k = Profil_Schluessel(name);
  if (k.empty()) return false;
  for (std::size_t i = 0; i < reihen.size(); ++i)
    for (std::size_t j = 0; j < reihen[i].profile.size(); ++j) {
      const Katalog_Profil& p = reihen[i].profile[j];
      if (Profil_Schluessel(p.name) != k && Profil_Schluessel(p.anzeige) != k) continue;
      reihe = static_cast<int>(i);
      zeile = static_cast<int>(j);
      return true;
    }
  return false;
}

std::vector<std::string> Werte_Zeilen(const Katalog_Profil& p) {
  // The 35 values of the database (cm units): 0 … 3 the main dimensions,
  // 4 A, 5 the mass, 6 e_z, 7 e_y, 8 tan α, 9 I_y, 10 I_z, 11 i_y, 12 i_z,
  // 13 I_η with its moduli 14, 15 and i_η 16, 17 W_pl,y, 18 I_ζ with its
  // moduli 19, 20 and i_ζ 21, 22 W_pl,z, 23 I_t, 24 I_w, 25 and 26 the radii.
  const float* v = p.v;
  std::vector<std::string> z;
  const auto mm = [&](const char* symbol, float cm) { z.push_back(Zeile(symbol, cm * 10.0, 1, "mm")); };
  switch (p.typ) {
    case 'K':
      mm("D", v[0]);
      mm("t", v[2]);
      break;
    case 'O': mm("d", v[0]); break;
    case 'F':
      mm("b", v[1]);
      mm("t", v[0]);
      break;
    case 'L':
      mm("h", v[0]);
      mm("b", v[1]);
      mm("t", v[2]);
      mm("r1", v[25]);
      mm("r2", v[26]);
      break;
    case 'R':
      mm("h", v[0]);
      mm("b", v[1]);
      mm("t", v[2]);
      break;
    default:
      mm("h", v[0]);
      mm("b", v[1]);
      mm("tw", v[2]);
      mm("tf", v[3]);
      if (p.typ == 'U') {
        mm("r1", v[25]);
        mm("r2", v[26]);
      } else {
        mm("r", v[25]);
      }
  }
  z.push_back(Wert("A", v[4], "cm²"));
  z.push_back(Wert("G", v[5], "kg/m"));
  if (p.typ == 'U' || p.typ == 'L') z.push_back(Wert("ey", v[7], "cm"));
  if (p.typ == 'L') {
    z.push_back(Wert("ez", v[6], "cm"));
    z.push_back("(ey, ez vom Rücken der Schenkel h bzw. b)");
  } else if (p.typ == 'U') {
    z.push_back("(ey vom Rücken des Stegs)");
  }
  const bool rund = p.typ == 'K' || p.typ == 'O';
  z.push_back(Wert(rund ? "I" : "Iy", v[9], "cm¨"));
  if (p.typ == 'L') {
    // About the axes parallel to the legs: the farthest fibre is the end of
    // the other leg, h − e_z from the y axis and b − e_y from the z axis.
    z.push_back(Wert("Wel,y", v[9] / (v[0] - v[6]), "cm³"));
  } else {
    z.push_back(Wert(rund ? "Wel" : "Wel,y", Modul(v[14], v[15]), "cm³"));
    z.push_back(Wert(rund ? "Wpl" : "Wpl,y", v[17], "cm³"));
  }
  z.push_back(Wert(rund ? "i" : "iy", v[11], "cm"));
  if (!rund) {
    z.push_back(Wert("Iz", v[10], "cm¨"));
    if (p.typ == 'L') {
      z.push_back(Wert("Wel,z", v[10] / (v[1] - v[7]), "cm³"));
    } else {
      z.push_back(Wert("Wel,z", Modul(v[19], v[20]), "cm³"));
      z.push_back(Wert("Wpl,z", v[22], "cm³"));
    }
    z.push_back(Wert("iz", v[12], "cm"));
  }
  if (p.typ == 'L') {
    // The principal axes of the angle: u the major, v the minor one, about
    // which it buckles first.
    const bool eta_gross = v[13] >= v[18];
    z.push_back(Wert("Iu", eta_gross ? v[13] : v[18], "cm¨"));
    z.push_back(Wert("iu", eta_gross ? v[16] : v[21], "cm"));
    z.push_back(Wert("Iv", eta_gross ? v[18] : v[13], "cm¨"));
    z.push_back(Wert("iv", eta_gross ? v[21] : v[16], "cm"));
    z.push_back(Zeile("tan Ó", v[8], 3, ""));
  }
  z.push_back(Wert("It", v[23], "cm¨"));
  if (p.typ == 'D' || p.typ == 'U') z.push_back(Wert("Iw", v[24], "cm⁶"));
  return z;
}

}  // namespace kuvo::profilwahl
