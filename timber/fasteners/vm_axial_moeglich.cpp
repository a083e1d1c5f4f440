// Whether a fastener has an axial capacity (EN 1995-1-1 8.3.2 with the
// German annex NA.11; DIN 1052 12.8).
#include "timber/fasteners/vm_axial.h"

namespace kuvo::timber {

int Is_VM_Rax_Moeglich(const Holz_Regeln& regeln, int typ, int geharzt, int vorgebohrt, int material1, int material2) {
  const auto kerto = [](int m) { return m == HMT_Kerto_S || m == HMT_Kerto_Q; };
  const auto platte_oder_blech = [](int m) { return Is_Holzwerkstoff(m) || Is_Metallblech(m); };
  int ergebnis = 0;
  if ((kerto(material1) && material2 == HMT_Stahlblech) ||
      (kerto(material2) && material1 == HMT_Stahlblech))
    return 0;
  if (material1 == HMT_Gipskarton) return 0;
  if (typ == VMT_Klammer) return geharzt != 0 ? 1 : 0;
  if (Is_Nagel(typ) && vorgebohrt != 0) return 0;
  if (Is_Nagel(typ) && regeln.EC_Modus()) {
    if (regeln.Nationale_Regeln() != 0) {
      // Smooth nails only into solid timber, panels or through plates.
      if (!(Is_Vollholz_oder_BSH(material1) || platte_oder_blech(material1))) return 0;
    }
    ergebnis = 1;
  }
  if (Is_Schraube(typ) || Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ) || typ == VMT_Bolzen ||
      Is_VM_Zahnplatte(typ))
    ergebnis = 1;
  if ((Is_Schraube(typ) || (typ >= VMT_Sondernagel_3A && typ <= VMT_Sondernagel_3C)) &&
      platte_oder_blech(material1))
    ergebnis = 1;
  if (material1 == HMT_Fermacell && Is_Nagel(typ)) ergebnis = 1;
  return ergebnis;
}

}  // namespace kuvo::timber
