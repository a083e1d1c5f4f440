// Shared set-up of the fastener connection tests: the steel/aluminium stub
// of the material tests and the timber rules switched between DIN 1052 and a
// local EC5 block with the national rules on.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/timber/timber_fixture.h"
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
