// The constant product lists of the 24 CLT maker series (generated into
// bsp_listen.cpp by tools/make_clt_lists.py).
#pragma once

namespace kuvo::clt {

struct BSP_Listenlage {
  double Dicke;       // mm
  int Ausrichtung;    // 0 = x, 1 = z
};

struct BSP_Listeneintrag {
  const char* Name;
  int Anzahl_Lagen;
  double Schubfestigkeit;  // N/mm², only where the series lists it, else 0
  BSP_Listenlage Lagen[11];
};

struct BSP_Liste {
  const BSP_Listeneintrag* Eintraege;
  int Anzahl;
};

// The lists by maker code 0..23, in list order.
extern const BSP_Liste kBSP_Listen[24];

}  // namespace kuvo::clt
