#include "clt/bsp_frei_bereiche.h"

namespace kuvo::clt {

std::string BSP_Frei_Bereiche_Fehler(const BSP_Produkt& p) {
  const BSP_Frei_Bereiche& b = kBSP_Frei_Bereiche;
  std::string f;
  const auto pruefe = [&f](const Field_Range& bereich, const std::string& name, double v) {
    if (!f.empty() || In_Range(bereich, v)) return;
    Field_Range benannt = bereich;
    benannt.field = name.c_str();
    f = Out_Of_Range_Text(benannt, v);
  };
  pruefe(b.Festigkeit, "Schubfestigkeit", p.Schubfestigkeit);
  pruefe(b.Festigkeit, "Torsionsschubfestigkeit", p.Torsionsschubfestigkeit);
  const int n = p.Anzahl_Lagen < 0 ? 0 : p.Anzahl_Lagen > kBSP_Max_Lagen ? kBSP_Max_Lagen : p.Anzahl_Lagen;
  for (int k = 0; k < n; ++k)
    pruefe(b.Lagendicke, std::string(b.Lagendicke.field) + " der Lage " + std::to_string(k + 1), p.Lagen[k].Dicke);
  return f;
}

}  // namespace kuvo::clt
