// Fixture of the page tests of the wall types: a fresh headless host with a
// sheet and one view area, and the items the page added to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo_test {

class View_Area_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kuvo::kMaxViewAreas; ++i) kuvo::Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    ::Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = kuvo::Create_Scrollable_Area(0, 0, area_width_, area_height_, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    for (int i = 0; i < kuvo::kMaxViewAreas; ++i) kuvo::Release_Scrollable_Area(i);
  }
  std::vector<const kuvo::View_Area_Item*> Items(kuvo::Item_Kind kind) const {
    std::vector<const kuvo::View_Area_Item*> out;
    for (const auto& it : kuvo::View_Area_Record(area_)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  // The texts of the items of a kind (a picture's: its file name).
  std::vector<std::string> Texts(kuvo::Item_Kind kind = kuvo::Item_Kind::Text) const {
    std::vector<std::string> out;
    for (const auto* it : Items(kind)) out.push_back(it->text);
    return out;
  }
  int area_ = -1;
  int area_width_ = 600, area_height_ = 500;
};

}  // namespace kuvo_test
