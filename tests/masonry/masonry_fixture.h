// Shared fixture of the masonry tests: the library's annex block is a block of
// the test's own, so that every rule set can be chosen without annex files.
#pragma once

#include <gtest/gtest.h>

#include "codes/ec6.h"
#include "masonry/mwkmat.h"

namespace kuvo::test {

class MasonryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_NAD_EC6_Params(&annex_);
    Set_Mwk_Formel_Format(0);
    Use_DIN();
  }
  void TearDown() override {
    Set_Mwk_NAD_Block(nullptr);
    Set_Mwk_Formel_Format(0);
  }
  // DIN 1053-100: no annex block.
  void Use_DIN() {
    Set_Mwk_NAD_Block(nullptr);
    Set_Mwk_EC6_Tabellen(1);
  }
  // EC 6 with the annex block of the test: rules switch and tables switch.
  void Use_Annex(int rules, int tables = 1) {
    annex_.Variant = rules;
    Set_Mwk_NAD_Block(&annex_);
    Set_Mwk_EC6_Tabellen(tables);
  }
  NAD_EC6_Params annex_;
};

}  // namespace kuvo::test
