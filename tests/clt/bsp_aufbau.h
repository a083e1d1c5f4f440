// Test build-ups: C24 layers (softwood grade 5) of given thicknesses (mm) and
// directions (0 = x, 1 = z), from the first layer on.
#pragma once

#include <utility>
#include <vector>

#include "clt/bsp_katalog.h"

namespace kuvo::clt::test {

inline BSP_Produkt C24_Lagen(const std::vector<std::pair<double, int>>& lagen) {
  BSP_Produkt p{};
  for (const auto& [dicke, richtung] : lagen) {
    BSP_Lage& l = p.Lagen[p.Anzahl_Lagen++];
    l.Holzart = 0;
    l.Guete = 5;
    l.Ausrichtung = richtung;
    l.Dicke = dicke;
  }
  return p;
}

}  // namespace kuvo::clt::test
