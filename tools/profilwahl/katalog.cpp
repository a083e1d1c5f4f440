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

#include "common/files/kfile.h"
#include "common/mem.h"
#include "host/env.h"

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

// A name as it is compared: upper case, without blanks.
std::string Schluessel(const std::string& name) {
  std::string k;
  for (const char ch : name)
    if (!std::isspace(static_cast<unsigned char>(ch))) k += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return k;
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

// The smaller of a pair of moduli (the catalogue keeps both fibres, one of
// them negative).
double Modul(float a, float b) { return std::min(std::fabs(a), std::fabs(b)); }

}  // namespace

std::vector<Profilreihe> Lies_Profilkatalog(Profil_Bibliothek& library, std::string& fehler) {
  fehler.clear();
  const char* data = JZTGetEnv_("DATA");
  const std::string path = std::string(data != nullptr ? data : "") + "\\ProfilData.bin";
  FILE* file = data != nullptr ? KFile_Open(path, "rb") : nullptr;
  if (file == nullptr) {
    fehler = "Der Profilkatalog " + Native_Path(path) + " kann nicht gelesen werden.";
    return {};
  }
  auto* record = static_cast<NewProfilData*>(Mem_Calloc("profilwahl", __LINE__, "Lies_Profilkatalog", 1,
                                                         sizeof(NewProfilData)));
  std::map<int, Profilreihe> reihen;
  while (record != nullptr && Read_ProfilData_Record(file, record) == 1) {
    if (record->primary_name == nullptr) continue;
    Katalog_Profil p;
    p.name = record->primary_name;
    p.anzeige = record->second_name != nullptr ? record->second_name : record->primary_name;
    p.typ = static_cast<char>(record->type_letter);
    p.reihe = record->series;
    std::copy(record->values, record->values + kProfilData_Werte, p.c);
    // Only what the program that started this one takes back: the older
    // profile file holds no round bars.
    if (Get_Profil(library, p.name.c_str()) == nullptr) continue;
    Profilreihe& r = reihen[p.reihe];
    r.nummer = p.reihe;
    r.profile.push_back(std::move(p));
  }
  Free_NewProfilData(record);
  std::fclose(file);
  std::vector<Profilreihe> out;
  for (auto& [nummer, r] : reihen) {
    r.titel = Reihen_Titel(nummer);
    // Smallest first: by height, width and thicknesses.
    std::stable_sort(r.profile.begin(), r.profile.end(), [](const Katalog_Profil& a, const Katalog_Profil& b) {
      return std::lexicographical_compare(a.c, a.c + 4, b.c, b.c + 4);
    });
    out.push_back(std::move(r));
  }
  if (out.empty()) fehler = "Der Profilkatalog " + Native_Path(path) + " enthält keine Profile.";
  return out;
}

bool Finde_Profil(const std::vector<Profilreihe>& reihen, const std::string& name, int& reihe, int& zeile) {
  const std::string k = Schluessel(name);
  if (k.empty()) return false;
  for (std::size_t i = 0; i < reihen.size(); ++i)
    for (std::size_t j = 0; j < reihen[i].profile.size(); ++j) {
      const Katalog_Profil& p = reihen[i].profile[j];
      if (Schluessel(p.name) != k && Schluessel(p.anzeige) != k) continue;
      reihe = static_cast<int>(i);
      zeile = static_cast<int>(j);
      return true;
    }
  return false;
}

std::vector<std::string> Werte_Zeilen(const Katalog_Profil& p) {
  const float* c = p.c;
  std::vector<std::string> z;
  const auto mm = [&](const char* symbol, float cm) { z.push_back(Zeile(symbol, cm * 10.0, 1, "mm")); };
  // Dimensions (c0 … c3 in cm, radii c26, c27).
  switch (p.typ) {
    case 'K':
      mm("D", c[0]);
      mm("t", c[2]);
      break;
    case 'O': mm("d", c[0]); break;
    case 'F':
      mm("b", c[1]);
      mm("t", c[0]);
      break;
    case 'L':
      mm("h", c[0]);
      mm("b", c[1]);
      mm("t", c[2]);
      mm("r1", c[26]);
      mm("r2", c[27]);
      break;
    case 'R':
      mm("h", c[0]);
      mm("b", c[1]);
      mm("t", c[2]);
      break;
    default:
      mm("h", c[0]);
      mm("b", c[1]);
      mm("tw", c[2]);
      mm("tf", c[3]);
      if (p.typ == 'U') {
        mm("r1", c[26]);
        mm("r2", c[27]);
      } else {
        mm("r", c[26]);
      }
  }
  z.push_back(Wert("A", c[4], "cm²"));
  z.push_back(Wert("G", c[5], "kg/m"));
  if (p.typ == 'U' || p.typ == 'L') z.push_back(Wert("ey", c[7], "cm"));
  if (p.typ == 'L') z.push_back(Wert("ez", c[6], "cm"));
  const bool rund = p.typ == 'K' || p.typ == 'O';
  z.push_back(Wert(rund ? "I" : "Iy", c[10], "cm¨"));
  if (p.typ != 'L') {
    z.push_back(Wert(rund ? "Wel" : "Wel,y", Modul(c[15], c[16]), "cm³"));
    z.push_back(Wert(rund ? "Wpl" : "Wpl,y", c[18], "cm³"));
  }
  z.push_back(Wert(rund ? "i" : "iy", c[12], "cm"));
  if (!rund) {
    z.push_back(Wert("Iz", c[11], "cm¨"));
    if (p.typ != 'L') {
      z.push_back(Wert("Wel,z", Modul(c[20], c[21]), "cm³"));
      z.push_back(Wert("Wpl,z", c[23], "cm³"));
    }
    z.push_back(Wert("iz", c[13], "cm"));
  }
  if (p.typ == 'L') {
    // The principal axes of the angle: u the major, v the minor one.
    z.push_back(Wert("Iu", std::max(c[14], c[19]), "cm¨"));
    z.push_back(Wert("Iv", std::min(c[14], c[19]), "cm¨"));
    z.push_back(Zeile("tan Ó", c[8], 3, ""));
  }
  z.push_back(Wert("It", c[24], "cm¨"));
  if (p.typ == 'D' || p.typ == 'U') z.push_back(Wert("Iw", c[25], "cm⁶"));
  return z;
}

}  // namespace kuvo::profilwahl
