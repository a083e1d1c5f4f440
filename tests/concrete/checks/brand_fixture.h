// A hand-made temperature grid for the fire-design tests: ny × nz grid
// points at spacing dy, dz, all active, boundary bits as the heat transport
// sets them on a rectangle.
#pragma once

#include <functional>
#include <vector>

#include "concrete/checks/heat.h"

namespace kuvo::test {

struct Raster {
  int ny = 0, nz = 0;
  std::vector<BetonHeatZelle> zellen;

  Raster(int ny_, int nz_, double dy, double dz, const std::function<double(double, double)>& temperatur)
      : ny(ny_), nz(nz_), zellen(static_cast<std::size_t>(ny_ * nz_)) {
    Init_BetonHeatZellen(zellen.data(), ny * nz);
    for (int j = 0; j < nz; ++j) {
      for (int i = 0; i < ny; ++i) {
        BetonHeatZelle& c = at(i, j);
        const int k = j * ny + i;
        c.nummer = k + 1;
        c.aktiv = 1;
        c.y = i * dy;
        c.z = j * dz;
        c.temperatur = temperatur(c.y, c.z);
        if (i > 0) c.links = k - 1;
        if (i < ny - 1) c.rechts = k + 1;
        if (j < nz - 1) c.oben = k + ny;
        if (j > 0) c.unten = k - ny;
        if (i == 0) c.rand |= kHeat_Rand_MinusY;
        if (i == ny - 1) c.rand |= kHeat_Rand_PlusY;
        if (j == 0) c.rand |= kHeat_Rand_MinusZ;
        if (j == nz - 1) c.rand |= kHeat_Rand_PlusZ;
        if ((c.rand & 3) && (c.rand & 12)) c.rand |= kHeat_Aussenecke;
      }
    }
  }
  BetonHeatZelle& at(int i, int j) { return zellen[static_cast<std::size_t>(j * ny + i)]; }
  int n() const { return ny * nz; }
  const BetonHeatZelle* data() const { return zellen.data(); }
};

}  // namespace kuvo::test
