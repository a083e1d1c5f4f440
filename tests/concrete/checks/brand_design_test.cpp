// Fire design of one section: computing region, grid size, zone and isotherm
// methods, damaged-zone marking, representative temperature and the cache.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "concrete/checks/brand.h"
#include "concrete/checks/dru_brand.h"
#include "host/velkwin.h"

using namespace kuvo;
namespace fs = std::filesystem;

namespace {

class BrandDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    Clear_Brand_Beton_Cache(cache_);
    transcript_ = (fs::temp_directory_path() / ("kuvo_brand_" + std::to_string(::getpid()) + ".txt")).string();
    fs::remove(transcript_);
    kuvo::host::Set_Transcript_File(transcript_);
    r_ = BetonBrandRes{};
    Rechteck(30.0, 50.0, 15, 90);
  }
  void TearDown() override {
    Init0_BetonBrandRes(&r_);
    Clear_Brand_Beton_Cache(cache_);
    kuvo::host::Set_Transcript_File("");
    fs::remove(transcript_);
  }
  void Rechteck(double b, double h, int seiten, int dauer) {
    Init0_BetonBrandRes(&r_);
    r_.form = 0;
    r_.b = b;
    r_.h = h;
    r_.brandseiten = seiten;
    r_.branddauer = dauer;
    r_.zonen = 3;
    r_.rohdichte = 2300.0;
    r_.alpha_c = 25.0;
    r_.emission = 0.7;
    r_.feuchte = 1.5;
    r_.profil.status = -1;
  }
  // Heat transport runs so far: each ends with "Temperaturprofil fertig".
  int Laeufe() const {
    std::ifstream f(transcript_);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string t = ss.str();
    int n = 0;
    for (std::size_t p = t.find("Geduld"); p != std::string::npos; p = t.find("Geduld", p + 1)) ++n;
    return n;
  }
  int Ny() const {
    int ny = 0;
    while (ny < r_.profil.anzahl && r_.profil.zellen[ny].z == 0.0) ++ny;
    return ny;
  }
  std::string transcript_;
  BetonBrandRes r_;
  Brand_Profil_Cache cache_;  // the cache of the fixture's designs
};

// 30 × 50 on four faces, 3 zones, genauigkeit 0: w = 15, c = 15/(2·1·3) =
// 2.5, L = 15, N0 = trunc(6 + 0.9) = 6, N = 6: divisions 12 × 12, so
// dy = 2.5 and dz = 50/12; M at (15, 25) (25/dz = 6 grid rows), angle 0.
// Face 1 alone: w = 30, c = 5, N0 = trunc(3 + 0.9) = 3, N = 4: divisions
// 8 × 4 (halves 1): dy = 3.75, dz = 12.5, M at (30, 25).
TEST_F(BrandDesign, RegionAndGridSize) {
  r_.zonen = 1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(r_.zonen, 3);
  ASSERT_NE(r_.zonen_temperaturen, nullptr);
  EXPECT_DOUBLE_EQ(r_.profil.dy, 2.5);
  EXPECT_DOUBLE_EQ(r_.profil.dz, 50.0 / 12.0);
  EXPECT_EQ(r_.profil.anzahl, 13 * 13);
  EXPECT_EQ(r_.profil.winkel, 0);
  EXPECT_DOUBLE_EQ(r_.y_M, 15.0);
  EXPECT_NEAR(r_.z_M, 25.0, 1e-12);

  Rechteck(30.0, 50.0, 1, 30);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.profil.dy, 3.75);
  EXPECT_DOUBLE_EQ(r_.profil.dz, 12.5);
  EXPECT_EQ(r_.profil.anzahl, 9 * 5);
  EXPECT_DOUBLE_EQ(r_.y_M, 30.0);
  EXPECT_NEAR(r_.z_M, 25.0, 1e-12);

  // 50 × 30 on four faces: turned by 90 degrees into a 30 × 50 region.
  Rechteck(50.0, 30.0, 15, 30);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(r_.profil.winkel, 90);
  EXPECT_EQ(Ny(), 13);
  EXPECT_DOUBLE_EQ(r_.y_M, 15.0);
}

// θ_M of the 30 × 50 section after 90 minutes settles as the grid is refined:
// each refinement changes it less than the one before.
TEST_F(BrandDesign, ReferenceTemperatureConvergesWithRefinement) {
  double theta[4];
  for (int g = 0; g <= 3; ++g) {
    Rechteck(30.0, 50.0, 15, 90);
    r_.genauigkeit = g;
    ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
    theta[g] = r_.theta_M;
  }
  const double d1 = std::fabs(theta[1] - theta[0]), d2 = std::fabs(theta[2] - theta[1]),
               d3 = std::fabs(theta[3] - theta[2]);
  EXPECT_LT(d2, d1);
  EXPECT_LT(d3, d2);
  EXPECT_LT(d3, 0.5);
  EXPECT_GT(theta[3], 20.0);
}

// Zone method: the damaged width follows from the zone factor and k_c(θ_M),
// with the exponent 4/3 for a compression member (EN 1992-1-2 (B.12), (B.13)).
TEST_F(BrandDesign, ZoneMethodAndCompressionMember) {
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  const double w = 15.0;
  const double q = r_.zonen_faktor / r_.k_M;
  EXPECT_NEAR(r_.a_z, w * (1.0 - q), 1e-12);
  EXPECT_NEAR(r_.zonen_faktor, Get_Brand_Beton_kfc(r_.zonen_temperatur, 0, 0, 0), 1e-12);
  // The zone factor is k_c at the mean of the zones' factors.
  double summe = 0.0;
  for (int i = 0; i < 3; ++i) summe += r_.zonen_faktoren[i];
  EXPECT_NEAR(r_.zonen_temperatur, Get_Brand_Beton_Temperatur(summe / 3.0, 0, 0), 1e-9);
  EXPECT_GT(r_.zonen_temperaturen[0], r_.zonen_temperaturen[1]);
  EXPECT_GT(r_.zonen_temperaturen[1], r_.zonen_temperaturen[2]);
  const double linear = r_.a_z;
  const double theta_M = r_.theta_M;

  Rechteck(30.0, 50.0, 15, 90);
  r_.druckglied = 1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.theta_M, theta_M);
  EXPECT_NEAR(r_.a_z, w * (1.0 - std::pow(q, 4.0 / 3.0)), 1e-12);
  EXPECT_GT(r_.a_z, linear);
  // The marking follows a_z: on the row of M the cells up to a_z from a face.
  for (int k = 0; k < r_.profil.anzahl; ++k) {
    const BetonHeatZelle& c = r_.profil.zellen[k];
    const bool rand = c.y <= r_.a_z || c.y >= 30.0 - r_.a_z || c.z <= r_.a_z || c.z >= 50.0 - r_.a_z;
    EXPECT_EQ(c.aktiv, rand ? 2 : 1) << c.y << " " << c.z;
  }
}

// After 2 minutes no zone reaches 100 °C: zone temperature 20, factor k_c(20) = 1.
TEST_F(BrandDesign, CoolZonesUseTwentyDegrees) {
  Rechteck(30.0, 50.0, 15, 2);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_LT(r_.zonen_temperaturen[0], 100.0);
  EXPECT_GT(r_.zonen_temperaturen[0], 20.0);
  EXPECT_DOUBLE_EQ(r_.zonen_temperatur, 20.0);
  EXPECT_DOUBLE_EQ(r_.zonen_faktor, 1.0);
}

// θ_M at 30 minutes stays well below 75 °C: verfahren 2 takes 75 °C under EN
// 1992-1-2 and 100 °C under the older rule set; verfahren 3 takes 100 °C.
TEST_F(BrandDesign, RepresentativeTemperature) {
  struct Case {
    int verfahren, regelwerk, wahl;
    double theta_ref;
  } cases[] = {{2, 0, 0, 75.0}, {2, 1, 0, 100.0}, {3, 0, 0, 100.0}};
  for (const Case& c : cases) {
    Rechteck(30.0, 50.0, 15, 30);
    r_.verfahren = c.verfahren;
    r_.regelwerk = c.regelwerk;
    ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
    EXPECT_LT(r_.theta_M, 75.0);
    EXPECT_DOUBLE_EQ(r_.theta_ref, c.theta_ref);
    EXPECT_DOUBLE_EQ(r_.k_ref, Get_Brand_Beton_kfc(c.theta_ref, 0, 0, c.regelwerk));
  }
  Rechteck(30.0, 50.0, 15, 90);
  r_.temperaturwahl = -1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.theta_ref, r_.zonen_temperatur);
  EXPECT_DOUBLE_EQ(r_.k_ref, r_.zonen_faktor);
  Rechteck(30.0, 50.0, 15, 90);
  r_.temperaturwahl = 1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.theta_ref, r_.theta_M);
  EXPECT_DOUBLE_EQ(r_.k_ref, r_.k_M);
  // temperaturwahl 0: the temperature of the grid's mean thermal strain.
  Rechteck(30.0, 50.0, 15, 90);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  double e = 1000.0 * 0.0;
  for (int k = 0; k < r_.profil.anzahl; ++k)
    e += 1000.0 * Calc_Brand_Beton_Waermedehnung(r_.profil.zellen[k].temperatur, 0);
  e /= r_.profil.anzahl;
  EXPECT_NEAR(1000.0 * Calc_Brand_Beton_Waermedehnung(r_.theta_ref, 0), e, 2e-3);
  EXPECT_GT(r_.theta_ref, r_.theta_M);
}

// Isotherm method: a_z is the depth at which the grid line reaches θ_crit.
TEST_F(BrandDesign, IsothermMethod) {
  r_.verfahren = 1;
  r_.theta_krit = 500.0;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_GT(r_.a_z, 1.0);
  EXPECT_LT(r_.a_z, 6.0);
  const double t1 = Get_Brand_Temperatur_Punkt(r_.a_z, r_.z_M, r_.profil.anzahl, r_.profil.zellen);
  const double t2 = Get_Brand_Temperatur_Punkt(r_.y_M, r_.a_z, r_.profil.anzahl, r_.profil.zellen);
  EXPECT_TRUE(std::fabs(t1 - 500.0) < 1e-6 || std::fabs(t2 - 500.0) < 1e-6) << t1 << " " << t2;
  EXPECT_EQ(r_.zonen_temperaturen, nullptr);
  const double a = r_.a_z;
  // High-strength classes scale the depth.
  Rechteck(30.0, 50.0, 15, 90);
  r_.verfahren = 1;
  r_.theta_krit = 500.0;
  r_.hochfest = 2;
  r_.hochfest_faktor = 1.1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_NEAR(r_.a_z, 1.1 * a, 1e-12);
  // No cell hotter than θ_crit: a_z stays 0.
  Rechteck(30.0, 50.0, 15, 30);
  r_.verfahren = 1;
  r_.theta_krit = 1100.0;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.a_z, 0.0);
}

// A repeated input takes the stored grid: no second heat transport.
TEST_F(BrandDesign, SecondCallUsesTheCache) {
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(Laeufe(), 1);
  const double a = r_.a_z, t = r_.theta_ref;
  Rechteck(30.0, 50.0, 15, 90);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(Laeufe(), 1);
  EXPECT_DOUBLE_EQ(r_.a_z, a);
  EXPECT_DOUBLE_EQ(r_.theta_ref, t);
  // Within 0.1 cm the grid is shared (w follows the given width).
  Rechteck(30.05, 50.0, 15, 90);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(Laeufe(), 1);
  Rechteck(30.0, 50.0, 15, 60);
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(Laeufe(), 2);
}

// Each cache is its caller's own: a second cache (another run record) runs
// its own heat transport, no cache at all runs one on every call, and the
// grid taken from a cache gives the values of a fresh computation.
TEST_F(BrandDesign, EachCallerHasItsOwnCache) {
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_EQ(Laeufe(), 1);
  const double a = r_.a_z, t = r_.theta_ref;
  Brand_Profil_Cache andere;
  struct Fall {
    Brand_Profil_Cache* cache;
    int laeufe;  // heat transports so far after the call
  } faelle[] = {{&andere, 2}, {nullptr, 3}, {nullptr, 4}, {&andere, 4}, {&cache_, 4}};
  for (const Fall& f : faelle) {
    Rechteck(30.0, 50.0, 15, 90);
    ASSERT_EQ(Brand_Beton_Material(&r_, f.cache), 1);
    EXPECT_EQ(Laeufe(), f.laeufe);
    EXPECT_DOUBLE_EQ(r_.a_z, a);
    EXPECT_DOUBLE_EQ(r_.theta_ref, t);
  }
}

TEST_F(BrandDesign, NothingToCompute) {
  r_.verfahren = 4;
  EXPECT_EQ(Brand_Beton_Material(&r_, &cache_), 0);
  Rechteck(30.0, 50.0, 3, 30);
  r_.form = 2;
  r_.b_f1 = 60.0;
  r_.h_f1 = 10.0;
  EXPECT_EQ(Brand_Beton_Material(&r_, &cache_), 0);  // T-section on its sides only
  r_.form = 3;
  r_.brandseiten = 0;
  EXPECT_EQ(Brand_Beton_Material(&r_, &cache_), 0);
  r_.form = 9;
  r_.brandseiten = 15;
  EXPECT_EQ(Brand_Beton_Material(&r_, &cache_), 0);
}

// A strength factor of 0 at M (high-strength class 4) divided by zero in the
// zone method before; the design now fails without a value.
TEST_F(BrandDesign, NoStrengthAtMFails) {
  r_.hochfest = 4;
  EXPECT_EQ(Brand_Beton_Material(&r_, &cache_), 0);
  EXPECT_EQ(r_.zonen_temperaturen, nullptr);
  EXPECT_DOUBLE_EQ(r_.a_z, 0.0);
}

// A T-section whose flange is as wide as the web is a rectangle. On face 4
// alone its region had height 0; it now mirrors the face-8 case: M at h,
// region b_w × 2h, mask 7, and gives the same temperatures at M and a_z.
TEST_F(BrandDesign, EqualWidthTSectionOnTopFace) {
  auto T = [&](int seiten) {
    Rechteck(30.0, 40.0, seiten, 60);
    r_.form = 2;
    r_.b_f1 = 30.0;
    r_.h_f1 = 10.0;
    return Brand_Beton_Material(&r_, &cache_);
  };
  ASSERT_EQ(T(8), 1);
  EXPECT_EQ(r_.form, 0);
  const double theta8 = r_.theta_M, a8 = r_.a_z;
  ASSERT_EQ(T(4), 1);
  EXPECT_EQ(r_.form, 0);
  EXPECT_NEAR(r_.z_M, 40.0, 1e-9);
  double zmax = 0.0;
  for (int k = 0; k < r_.profil.anzahl; ++k) zmax = std::fmax(zmax, r_.profil.zellen[k].z);
  EXPECT_NEAR(zmax, 80.0, 1e-9);
  EXPECT_NEAR(r_.theta_M, theta8, 1e-9);
  EXPECT_NEAR(r_.a_z, a8, 1e-9);
}

TEST_F(BrandDesign, OtherShapes) {
  // Ring, outer radius 20, inner 8: w = 12 across the wall at z = R.
  Rechteck(8.0, 20.0, 15, 60);
  r_.form = 1;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.y_M, 12.0);
  EXPECT_GT(r_.a_z, 0.0);
  // T-section, flange wider than the web, fire from below.
  Rechteck(30.0, 60.0, 8, 60);
  r_.form = 2;
  r_.b_f1 = 80.0;
  r_.h_f1 = 15.0;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.y_M, 40.0);
  EXPECT_GT(r_.theta_M, 20.0);
  // I-section on all faces.
  Rechteck(20.0, 60.0, 15, 60);
  r_.form = 3;
  r_.b_f1 = 50.0;
  r_.h_f1 = 12.0;
  r_.b_f2 = 40.0;
  r_.h_f2 = 12.0;
  ASSERT_EQ(Brand_Beton_Material(&r_, &cache_), 1);
  EXPECT_DOUBLE_EQ(r_.y_M, 25.0);
  EXPECT_GT(r_.a_z, 0.0);
}

}  // namespace
