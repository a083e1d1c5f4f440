/*
 * Checks a free build-up against the range table, strengths first and then the layers from the
 * first on, passing one string through every test to carry the finding.
 */
#include "clt/bsp_frei_bereiche.h"

namespace kuvo::clt {

std::string BSP_Frei_Bereiche_Fehler(const BSP_Produkt& p) {
  const BSP_Frei_Bereiche& b = kBSP_Frei_Bereiche;
  std::string f;
  Note_Out_Of_Range(f, b.Schubfestigkeit, b.Schubfestigkeit.field, p.Schubfestigkeit);
  Note_Out_Of_Range(f, b.Torsionsschubfestigkeit, b.Torsionsschubfestigkeit.field, p.Torsionsschubfestigkeit);
  // Layers count from 1 in the message: k = 1 gives "der Lage 2".
  for (int k = 0; k < BSP_Lagen_Anzahl(p); ++k)
    Note_Out_Of_Range(f, b.Lagendicke, std::string(b.Lagendicke.field) + " der Lage " + std::to_string(k + 1),
                      p.Lagen[k].Dicke);
  return f;
}

}  // namespace kuvo::clt
