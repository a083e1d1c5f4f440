// Shared set-up of the fastener connection tests: the steel/aluminium stub
// of the material tests and the timber annex block switched between DIN 1052
// (null) and a local EC5 block with the national rules on.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace kuvo::timber::testing
