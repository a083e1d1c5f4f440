// Fixture of the plan tests: the building model fixture plus a plan view in
// which one metre is 100 pixels and plan (0, 0) lies on pixel (45, 45), so
// pixel = trunc(100 x + 45) for the values used here.
#pragma once

#include "model/model_fixture.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "shell/planwindow.h"

namespace kuvo_test {

class Plan_Test : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    kuvo::Reset_Mas_Raster();
    kuvo::Reset_DXF_Samples();
    // Extent 0..10 m plus 0.4 m margin = 10.8 m in 1080 usable pixels.
    kuvo::Set_Plan_Extent_in_View(0, 0, 1090, 1090, 0.0, 0.0, 10.0, 10.0);
  }
  void TearDown() override {
    kuvo::Reset_Mas_Raster();
    kuvo::Reset_DXF_Samples();
    Model_Test::TearDown();
  }
  // Screen corners of an element shifted by a pixel offset (a drag).
  static void Shift_Screen(kuvo::Objekt* o, int dx, int dy) {
    for (int k = 0; k < 4; ++k) {
      o->Screen_x[k] += dx;
      o->Screen_y[k] += dy;
    }
  }
  kuvo::Objekt* Wall(int number, double xa, double ya, double xe, double ye, double width = 0.2,
                     int material = 1) {
    kuvo::Objekt* o = Add_Wall(number, xa, ya, xe, ye, material, width);
    kuvo::Update_Screen_Corners(o);
    return o;
  }
  kuvo::Objekt* Column(int number, double x, double y, int material = 1) {
    kuvo::Objekt* o = Add_Column(number, x, y, material);
    kuvo::Update_Screen_Corners(o);
    return o;
  }
};

}  // namespace kuvo_test
