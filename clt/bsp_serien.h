// The table builder of the CLT catalogue (one routine over the 24 series
// tables); only Init_BSP_Katalog calls it.
#pragma once

#include "clt/bsp_katalog.h"

namespace kuvo::clt {

// Fills the maker record of a code 0..23 from its series table and product
// list: the default board width goes into Brettbreite_x/_z, the default
// axis spacing into Brettachsabstand_x/_z (mm) of every product.
void Init_BSP_Serie(const timber::Holz_Regeln& regeln, int code, BSP_Hersteller& hersteller, double brettbreite_mm,
                    double achsabstand_mm);
// The table name of a series; null outside 0..23.
const char* BSP_Serienname(int code);

}  // namespace kuvo::clt
