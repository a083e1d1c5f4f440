// Shared set-up of the fastener connection tests: the steel/aluminium stub
// of the material tests and the timber rules switched between DIN 1052 and a
// local EC5 block with the national rules on.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/timber/timber_fixture.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber::testing {

class FastenerTest : public TimberTest {
 protected:
  void SetUp() override {
    TimberTest::SetUp();
    ec5.Variant = 1;  // German national rules
  }
  // EC mode with the recommended values only (national-rules switch 0).
  void EC_Standard() {
    ec5.Variant = 0;
    EC();
  }
};

// The values every connection of these tests shares: service class 1,
// medium-term load, f_u = 600 N/mm², the Eurocode's partial factors
// (γM 1.3 for timber, 1.1 for steel), no washer, k_mod 0.8, staples and
// screws at right angles to the grain.
inline void Grundwerte(VM_Verbindung& vm) {
  vm.Nkl1 = vm.Nkl2 = 1;
  vm.Kled = 2;
  vm.fu = 600.0;
  vm.gamma_M1 = vm.gamma_M2 = 1.3;
  vm.gamma_Ms = 1.1;
  vm.d_Scheibe = -1.0;
  vm.kmod_Vorgabe = 0.8;
  vm.Klammerwinkel1 = vm.Klammerwinkel2 = 90.0;
  vm.Einschraubwinkel = 90.0;
}

// A fastener through a steel plate (S235, thickness t_blech) and C24 (ρ_k
// 350, t = 60), single shear, force along the grain, service class 1,
// given k_mod 0.8, γ_M 1.3 for the timber and 1.1 for the steel of the
// fastener, the record's f_u 600 and the steel grade 0 (S235, f_u 360):
// the plate as member 1, or as member 2 behind the timber (hinten).
inline VM_Verbindung Blech_und_Holz(int typ, double d, double l, double t_blech, bool hinten,
                                    int verfahren) {
  VM_Verbindung vm{};
  vm.Typ = typ;
  vm.n = 1;
  vm.d = d;
  vm.dk = 2.0 * d;
  vm.l = vm.l_ef = l;
  vm.Material1 = hinten ? HMT_Nadelholz : HMT_Stahlblech;
  vm.Material2 = hinten ? HMT_Stahlblech : HMT_Nadelholz;
  vm.Guete1 = hinten ? 5 : 0;
  vm.Guete2 = hinten ? 0 : 5;
  vm.t1 = hinten ? 60.0 : t_blech;
  vm.t2 = hinten ? t_blech : 60.0;
  Grundwerte(vm);
  vm.Schnittigkeit = 1;
  vm.Verfahren = static_cast<std::int8_t>(verfahren);
  return vm;
}

// The connector table of one type with one record (d_c, h_c, h_e, t in
// mm) in the catalogues; false when the type has no table.
inline bool Duebel_Satz(VM_Kataloge& kataloge, int typ, double dc, double hc, double he,
                        double t) {
  Duebel_Katalogsatz satz{};
  satz.Wert[0] = dc;
  satz.Wert[1] = hc;
  satz.Wert[2] = he;
  satz.Wert[3] = t;
  return Set_Duebel_Tabelle(kataloge, typ, &satz, 1) == 1;
}

constexpr double kPi = 3.14159265359;
inline double Rad(double grad) { return grad * kPi / 180.0; }

// Rows of a table of data/axial_check_tables.txt (copied from the approval
// texts): the cells of each row after the marker line "@name".
inline std::vector<std::vector<std::string>> Tabelle(const std::string& name) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) +
                   "/tests/timber/fasteners/data/axial_check_tables.txt");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool drin = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '@') {
      drin = line.substr(1) == name;
      continue;
    }
    if (!drin) continue;
    std::vector<std::string> cells;
    std::size_t a = 1;
    for (std::size_t b = line.find('|', a); b != std::string::npos; b = line.find('|', a)) {
      std::string c = line.substr(a, b - a);
      c.erase(0, c.find_first_not_of(' '));
      c.erase(c.find_last_not_of(' ') + 1);
      cells.push_back(c);
      a = b + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace kuvo::timber::testing
