// Heat transport through a concrete section: the 1-D closed form, symmetry,
// the grid of each shape, and the cells that the balance cannot serve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "concrete/checks/heat.h"
#include "host/velkwin.h"

using namespace kuvo;

namespace {

double Lambda_Konstant(double, const BetonHeatInput&) { return 1.5; }
double RhoC_Konstant(double, const BetonHeatInput&) { return 2.4e6; }
double Gas_800(double, double) { return 800.0; }
const BetonHeatStoffwerte kKonstant{Lambda_Konstant, RhoC_Konstant, Gas_800};

class HeatTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    std::memset(&in_, 0, sizeof in_);
    Init_BetonHeatInput(&in_);
  }
  void TearDown() override { Init_BetonHeatProfil(&in_.profil); }

  // The run's end time: whole steps of the final Δt from 0 (the step stays
  // fixed with constant properties) until branddauer + 0.001 is reached.
  double Endzeit() const {
    double t = 0.0;
    while (t < in_.branddauer + 0.001) t += in_.profil.dt;
    return t;
  }
  const BetonHeatZelle& Zelle(int i, int j) const {
    const int ny = Ny();
    return in_.profil.zellen[j * ny + i];
  }
  int Ny() const {
    int ny = 0;
    while (ny < in_.profil.anzahl && in_.profil.zellen[ny].z == 0.0) ++ny;
    return ny;
  }
  BetonHeatInput in_;
};

// Strip of 40 cm held at 800 °C on its face y = 0 from the first step,
// λ = 1.5 W/(m·K), ρc = 2.4·10⁶ J/(m³·K): a = λ/ρc = 6.25·10⁻⁷ m²/s. The far
// face lies beyond the reach of the heat, so the semi-infinite solid holds:
//   θ(y, t) = θ_0 + (θ_s - θ_0)·erfc(y / (2·√(a·t))).
// After 60 min: 2·√(a·3600 s) = 9.487 cm, and
//   y = 2.5 cm: 20 + 780·erfc(0.2635) = 573.3 °C,
//   y = 5 cm:   20 + 780·erfc(0.5270) = 375.7 °C,
//   y = 10 cm:  20 + 780·erfc(1.0541) = 126.1 °C.
// The run ends with the first step at or beyond 60.001 min; the closed form is
// taken at that time.
double Erfc_Loesung(double y_cm, double t_min) {
  const double a = 1.5 / 2.4e6;
  return 20.0 + 780.0 * std::erfc(y_cm / 100.0 / (2.0 * std::sqrt(a * t_min * 60.0)));
}

TEST(HeatClosedForm, ClosedFormValuesAtSixtyMinutes) {
  EXPECT_NEAR(Erfc_Loesung(2.5, 60.0), 573.3, 0.05);
  EXPECT_NEAR(Erfc_Loesung(5.0, 60.0), 375.7, 0.05);
  EXPECT_NEAR(Erfc_Loesung(10.0, 60.0), 126.1, 0.05);
}

TEST_F(HeatTransport, StripMatchesErfcAndConvergesSecondOrder) {
  double fehler[2] = {0.0, 0.0};
  const int teilung[2] = {80, 160};
  for (int g = 0; g < 2; ++g) {
    Init_BetonHeatInput(&in_);
    in_.form = 0;
    in_.b1 = 40.0;
    in_.h1 = 10.0;
    in_.teilung_y = teilung[g];
    in_.teilung_z = teilung[g] / 4;
    in_.brandseiten = 1;
    in_.alpha_c = 0.0;
    in_.emission = 0.0;
    in_.branddauer = 60.0;
    ASSERT_EQ(BetonHeatTransport(&in_, kKonstant), 1);
    const double dy = in_.profil.dy;
    ASSERT_NEAR(dy, 40.0 / teilung[g], 1e-12);
    const double t_end = Endzeit();
    EXPECT_GE(t_end, 60.001);
    EXPECT_LT(t_end, 60.001 + in_.profil.dt + 1e-9);
    for (double y : {2.5, 5.0, 10.0}) {
      const int i = static_cast<int>(std::lround(y / dy));
      for (int j : {0, 1, 2, 5}) {  // every row of the strip and one above it
        const double e = std::fabs(Zelle(i, j).temperatur - Erfc_Loesung(y, t_end));
        if (e > fehler[g]) fehler[g] = e;
      }
    }
    EXPECT_DOUBLE_EQ(Zelle(0, 1).temperatur, 800.0);
  }
  RecordProperty("fehler_dy_0_5", std::to_string(fehler[0]));
  RecordProperty("fehler_dy_0_25", std::to_string(fehler[1]));
  EXPECT_LT(fehler[0], 0.5);
  EXPECT_GT(fehler[0] / fehler[1], 3.0) << fehler[0] << " " << fehler[1];
  EXPECT_LT(fehler[0] / fehler[1], 5.0) << fehler[0] << " " << fehler[1];
}

// Fire on face 1 alone: a three-row strip; every row above the strip carries
// the third row's temperature; the top row of the grid has the +z bit.
TEST_F(HeatTransport, StripHandsItsTopRowUp) {
  in_.form = 0;
  in_.b1 = 20.0;
  in_.h1 = 10.0;
  in_.teilung_y = 10;
  in_.teilung_z = 5;
  in_.brandseiten = 1;
  in_.branddauer = 30.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  ASSERT_EQ(in_.profil.anzahl, 11 * 6);
  for (int i = 0; i < 11; ++i) {
    for (int j = 3; j < 6; ++j) {
      EXPECT_DOUBLE_EQ(Zelle(i, j).temperatur, Zelle(i, 2).temperatur);
      EXPECT_EQ(Zelle(i, j).aktiv, 1);
    }
    EXPECT_TRUE(Zelle(i, 5).rand & kHeat_Rand_PlusZ);
    EXPECT_FALSE(Zelle(i, 2).rand & kHeat_Rand_PlusZ);
    EXPECT_NEAR(Zelle(i, 0).temperatur, Zelle(i, 1).temperatur, 1e-9);
  }
  EXPECT_TRUE(Zelle(0, 5).rand & kHeat_Aussenecke);
  EXPECT_GT(Zelle(0, 0).temperatur, 300.0);
  EXPECT_LT(Zelle(10, 0).temperatur, 25.0);
}

TEST_F(HeatTransport, NoExposureKeepsInitialTemperature) {
  in_.form = 0;
  in_.b1 = 20.0;
  in_.h1 = 30.0;
  in_.teilung_y = 8;
  in_.teilung_z = 8;
  in_.brandseiten = 0;
  in_.branddauer = 10.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  for (int k = 0; k < in_.profil.anzahl; ++k) EXPECT_DOUBLE_EQ(in_.profil.zellen[k].temperatur, 20.0);
}

// A square on four faces heats symmetrically about both axes and the
// diagonal; faces 1 and 2 mirror each other.
TEST_F(HeatTransport, SymmetryOfSquareAndMirroredFaces) {
  in_.form = 0;
  in_.b1 = in_.h1 = 20.0;
  in_.teilung_y = in_.teilung_z = 10;
  in_.brandseiten = 15;
  in_.branddauer = 30.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      EXPECT_NEAR(Zelle(i, j).temperatur, Zelle(j, i).temperatur, 1e-6);
      EXPECT_NEAR(Zelle(i, j).temperatur, Zelle(10 - i, j).temperatur, 1e-6);
    }
  }
  EXPECT_GT(Zelle(0, 0).temperatur, Zelle(0, 5).temperatur);
  EXPECT_GT(Zelle(0, 5).temperatur, Zelle(5, 5).temperatur);

  std::vector<double> face1, face2;
  for (int mask : {1 | 8, 2 | 8}) {
    Init_BetonHeatInput(&in_);
    in_.form = 0;
    in_.b1 = 20.0;
    in_.h1 = 16.0;
    in_.teilung_y = 10;
    in_.teilung_z = 8;
    in_.brandseiten = mask;
    in_.branddauer = 20.0;
    ASSERT_EQ(BetonHeatTransport(&in_), 1);
    auto& v = mask == 9 ? face1 : face2;
    for (int j = 0; j <= 8; ++j)
      for (int i = 0; i <= 10; ++i) v.push_back(Zelle(mask == 9 ? i : 10 - i, j).temperatur);
  }
  ASSERT_EQ(face1.size(), face2.size());
  for (std::size_t k = 0; k < face1.size(); ++k) EXPECT_NEAR(face1[k], face2[k], 1e-6);
}

TEST_F(HeatTransport, CellsHeatMonotonically) {
  std::vector<double> vorher;
  for (double dauer : {10.0, 20.0, 40.0}) {
    Init_BetonHeatInput(&in_);
    in_.form = 0;
    in_.b1 = 20.0;
    in_.h1 = 30.0;
    in_.teilung_y = 8;
    in_.teilung_z = 12;
    in_.brandseiten = 15;
    in_.branddauer = dauer;
    ASSERT_EQ(BetonHeatTransport(&in_), 1);
    for (int k = 0; k < static_cast<int>(vorher.size()); ++k) {
      EXPECT_GE(in_.profil.zellen[k].temperatur, vorher[k] - 1e-9) << k;
    }
    vorher.assign(in_.profil.anzahl, 0.0);
    for (int k = 0; k < in_.profil.anzahl; ++k) vorher[k] = in_.profil.zellen[k].temperatur;
  }
}

// Grid sizes: a 20 × 80 rectangle with fire on its top face starts with
// dy = 2.5, dz = 10 and halves dz while above 2·dy = 5: dz = 5, nz = 17.
// With fire on the y faces only, a flat 80 × 10 one halves dy below 2·dz.
TEST_F(HeatTransport, SpacingIsHalvedTowardsTheOtherAxis) {
  in_.form = 0;
  in_.b1 = 20.0;
  in_.h1 = 80.0;
  in_.teilung_y = 8;
  in_.teilung_z = 8;
  in_.brandseiten = 4;
  in_.branddauer = 2.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_DOUBLE_EQ(in_.profil.dy, 2.5);
  EXPECT_DOUBLE_EQ(in_.profil.dz, 5.0);
  EXPECT_EQ(in_.profil.anzahl, 9 * 17);

  Init_BetonHeatInput(&in_);
  in_.form = 0;
  in_.b1 = 80.0;
  in_.h1 = 10.0;
  in_.teilung_y = 4;   // dy = 20
  in_.teilung_z = 4;   // dz = 2.5: dy halved to 5
  in_.brandseiten = 3;
  in_.branddauer = 2.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_DOUBLE_EQ(in_.profil.dy, 5.0);
  EXPECT_EQ(in_.profil.anzahl, 17 * 5);
}

TEST_F(HeatTransport, BadInputFails) {
  in_.form = 0;
  in_.b1 = in_.h1 = 20.0;
  in_.teilung_y = 0;
  in_.teilung_z = 4;
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  in_.teilung_y = 4;
  in_.form = 7;
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  in_.form = 0;
  in_.b1 = 0.0;  // dy = 0
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  in_.b1 = 20.0;
  in_.teilung_y = -4;
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  in_.teilung_y = 4;
  in_.zuschlag = 7;  // no thermal capacity: the time step collapses
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  EXPECT_EQ(in_.profil.status, 0);
  EXPECT_EQ(in_.profil.zellen, nullptr);
}

// An I-section whose web is narrower than one cell keeps a single column of
// web cells: with neither y neighbour they have no balance. Such a run is a
// failure, not a field cooled by cells set to -1 °C.
TEST_F(HeatTransport, CellWithoutNeededNeighbourFailsTheRun) {
  in_.form = 3;
  in_.b1 = 0.5;
  in_.h1 = 10.0;
  in_.b2 = 30.0;
  in_.h2 = 5.0;
  in_.b3 = 30.0;
  in_.h3 = 5.0;
  in_.teilung_y = 30;
  in_.teilung_z = 20;
  in_.brandseiten = 15;
  in_.branddauer = 5.0;
  EXPECT_EQ(BetonHeatTransport(&in_), 0);
  EXPECT_EQ(in_.profil.zellen, nullptr);
  // Held at the fire temperature, the same web cells need no balance.
  in_.alpha_c = 0.0;
  in_.emission = 0.0;
  EXPECT_EQ(BetonHeatTransport(&in_, kKonstant), 1);
  in_.alpha_c = 25.0;
  in_.emission = 0.7;
  // The same I-section with a web of 10 cm runs.
  in_.b1 = 10.0;
  EXPECT_EQ(BetonHeatTransport(&in_), 1);
  for (int k = 0; k < in_.profil.anzahl; ++k) EXPECT_GE(in_.profil.zellen[k].temperatur, 20.0 - 1e-9);
}

TEST_F(HeatTransport, ShapesOfTheGrid) {
  // Ring: outer diameter 20, inner 8, on all faces; inner boundary cells
  // exchange with θ_0 and stay cooler than the outer face.
  in_.form = 1;
  in_.b1 = 20.0;
  in_.h1 = 8.0;
  in_.teilung_y = in_.teilung_z = 20;
  in_.brandseiten = 15;
  in_.branddauer = 15.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  int innen = 0;
  for (int k = 0; k < in_.profil.anzahl; ++k) {
    const BetonHeatZelle& c = in_.profil.zellen[k];
    const double r = std::hypot(c.y - 10.0, c.z - 10.0);
    if (r < 3.0) {
      EXPECT_EQ(c.aktiv, 0);
    }
    if (c.rand & kHeat_Innenrand) {
      ++innen;
      EXPECT_LT(r, 7.0);
    }
  }
  EXPECT_GT(innen, 0);
  EXPECT_GT(Zelle(10, 0).temperatur, 300.0);
  // Solid circle: no inner boundary.
  Init_BetonHeatInput(&in_);
  in_.form = 1;
  in_.b1 = 20.0;
  in_.h1 = 0.0;
  in_.teilung_y = in_.teilung_z = 20;
  in_.brandseiten = 15;
  in_.branddauer = 5.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  for (int k = 0; k < in_.profil.anzahl; ++k) EXPECT_FALSE(in_.profil.zellen[k].rand & kHeat_Innenrand);

  // T-section whose flange is within one cell of the web: widened by 2·dy0.
  Init_BetonHeatInput(&in_);
  in_.form = 2;
  in_.b1 = 30.0;
  in_.h1 = 40.0;
  in_.b2 = 31.0;
  in_.h2 = 10.0;
  in_.teilung_y = 10;
  in_.teilung_z = 10;
  in_.brandseiten = 8;
  in_.branddauer = 5.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_NEAR(in_.b2, 30.0 + 2.0 * 3.1, 1e-12);

  // I-section on one side comes back with all four faces.
  Init_BetonHeatInput(&in_);
  in_.form = 3;
  in_.b1 = 10.0;
  in_.h1 = 20.0;
  in_.b2 = 30.0;
  in_.h2 = 6.0;
  in_.b3 = 30.0;
  in_.h3 = 6.0;
  in_.teilung_y = 15;
  in_.teilung_z = 16;
  in_.brandseiten = 1;
  in_.branddauer = 5.0;
  ASSERT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_EQ(in_.brandseiten, 15);
}

// Prescribed face temperatures: cells marked "no exchange" are not held.
TEST_F(HeatTransport, PrescribedFacesSkipCellsWithoutExchange) {
  in_.form = 2;
  in_.b1 = 10.0;
  in_.h1 = 20.0;
  in_.b2 = 40.0;
  in_.h2 = 6.0;
  in_.teilung_y = 20;
  in_.teilung_z = 13;
  in_.brandseiten = 8;
  in_.alpha_c = 0.0;
  in_.emission = 0.0;
  in_.branddauer = 5.0;
  ASSERT_EQ(BetonHeatTransport(&in_, kKonstant), 1);
  int gehalten = 0, frei = 0;
  for (int k = 0; k < in_.profil.anzahl; ++k) {
    const BetonHeatZelle& c = in_.profil.zellen[k];
    if (!c.aktiv || !(c.rand & kHeat_Rand_MinusZ)) continue;
    if (c.rand & kHeat_Kein_Austausch) {
      ++frei;
      EXPECT_LT(c.temperatur, 800.0);
    } else {
      ++gehalten;
      EXPECT_DOUBLE_EQ(c.temperatur, 800.0);
    }
  }
  EXPECT_GT(gehalten, 0);
  EXPECT_GT(frei, 0);
}

}  // namespace
