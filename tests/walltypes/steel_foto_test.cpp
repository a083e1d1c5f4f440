// Steel members in the 3D scene.
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>
#include <filesystem>
#include <cstring>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "steel_sonder_fixture.h"
#include "steel/profil.h"
#include "steel_text.h"
#include "walltypes/steel/qlist_umriss.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_foto.h"

namespace kuvo {
namespace {

std::string Szene(const std::function<void(FILE*)>& write) {
  FILE* f = std::tmpfile();
  write(f);
  const std::string s = test::Read_Whole(f);
  std::fclose(f);
  return s;
}

int Anzahl(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

class SteelFotoTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
};

// IPE400 column at (1, 2), 2.8 m: twelve side faces and two caps of twelve
// corners; the corner (−b/2, −h/2) = (−9, −20) cm lies at (0.910, 1.800)
// whatever the direction of the column, at z 0 and 2.8.
TEST_F(SteelFotoTest, ColumnIsAPrismOfItsSection) {
  const std::string s = Szene([](FILE* f) { Write_Stahlstuetze_Foto(f, Stahl_Daten{}, 1.0, 2.0, 2.8); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 12);
  EXPECT_EQ(Anzahl(s, "12 1 0\n"), 2);
  EXPECT_NE(s.find(" 1 0.910 1.800 0.000 "), std::string::npos);
  EXPECT_NE(s.find(" 1 0.910 1.800 2.800 "), std::string::npos);
}

// Diagonals: a round bar ⌀ 30 mm is a 32-cornered ring of diameter 3 cm; a
// given area of 80 cm² one of diameter 2·√(80/π) = 10.0925 cm; a flat bar
// 90 × 8 mm the rectangle 0.8 × 9 cm (corners at √(0.4² + 4.5²)).
TEST_F(SteelFotoTest, DiagonalOutlines) {
  struct Fall {
    int art;
    int corners;
    double radius_cm;
  };
  for (const Fall& c : {Fall{0, 32, 1.5}, Fall{3, 32, 5.04627}, Fall{1, 4, std::hypot(0.4, 4.5)}}) {
    Stahl_Daten d;
    d.Diagonale_Art = c.art;
    const int index = Set_Stahl_Diagonal_Foto(d);
    ASSERT_EQ(index, -1) << c.art;
    ASSERT_EQ(Get_QList_Outline_PointCount(index, 0), c.corners) << c.art;
    for (int k = 0; k < c.corners; ++k) {
      int flag = 9;
      double P[3], N[3];
      ASSERT_EQ(Get_QList_Outline_Point(index, 0, k, &flag, P, N), 1);
      EXPECT_NEAR(std::hypot(P[1], P[2]), c.radius_cm, 1e-4) << c.art;
    }
  }
  Stahl_Daten profil;
  profil.Diagonale_Art = 2;
  profil.Diagonale_Profil = 0;
  EXPECT_EQ(Set_Stahl_Diagonal_Foto(profil), 0);  // the list entry itself
}

// Bracing 4 m along x, top at 2.8: beam and posts twelve faces each, the
// round-bar diagonals 32 each; the second diagonal reaches the top, the
// first stops 0.1 m below it (2.700).
TEST_F(SteelFotoTest, BracingMembers) {
  const std::string s = Szene([](FILE* f) { Write_Stahlverband_Foto(f, Stahl_Daten{}, 0.0, 0.0, 4.0, 0.0, 2.8); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 3 * 12 + 2 * 32);
  EXPECT_EQ(Anzahl(s, "32 1 0\n"), 4);
  EXPECT_NE(s.find(" 2.700 "), std::string::npos);
  // A member of an entry outside the list writes nothing.
  const std::string none = Szene([](FILE* f) {
    Write_Stahl_Stab_Foto(f, 5, Foto_Vektor{0, 0, 0}, Foto_Vektor{0, 0, 1}, Foto_Achsen{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  });
  EXPECT_EQ(none, "");
}

// The corner lines of a scene text: flag, position (m), vector.
struct Ecke {
  int flag;
  double x, y, z, nx, ny, nz;
};
std::vector<Ecke> Ecken(const std::string& s) {
  std::vector<Ecke> e;
  size_t p = 0;
  while (p < s.size()) {
    const size_t end = s.find('\n', p);
    const std::string line = s.substr(p, end - p);
    Ecke c{};
    if (!line.empty() && line[0] == ' ' &&
        std::sscanf(line.c_str(), "%d%lf%lf%lf%lf%lf%lf", &c.flag, &c.x, &c.y, &c.z, &c.nx, &c.ny, &c.nz) == 7)
      e.push_back(c);
    if (end == std::string::npos) break;
    p = end + 1;
  }
  return e;
}
bool Hat_Ecke(const std::vector<Ecke>& e, double x, double y, double z) {
  for (const Ecke& c : e)
    if (std::fabs(c.x - x) < 6e-4 && std::fabs(c.y - y) < 6e-4 && std::fabs(c.z - z) < 6e-4) return true;
  return false;
}

// Circular tube h 40, s 1.35 as a column at (0, 0), 3 m: two rings of 32
// segments, 64 side faces; one cap over both rings at each end with
// 32 + 32 corners and each ring's closing corner (flag 0, vector 0):
// "66 1 0". Outer point 0 at (0.20, 0), inner at (0.1865, 0).
TEST_F(SteelFotoTest, TubeColumnHasOneCapOverBothRings) {
  Stahl_Daten d;
  d.Stiel_Profil = Add_QList_Standard("RO400", 5, 1, 1, 1, 40, 40, 1.35, 1.35);
  const std::string s = Szene([&](FILE* f) { Write_Stahlstuetze_Foto(f, d, 0.0, 0.0, 3.0); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 64);
  EXPECT_EQ(Anzahl(s, "66 1 0\n"), 2);
  EXPECT_EQ(Anzahl(s, " 0.00000 0.00000 0.00000\n"), 4);
  const std::vector<Ecke> e = Ecken(s);
  EXPECT_TRUE(Hat_Ecke(e, 0.20, 0.0, 0.0));
  EXPECT_TRUE(Hat_Ecke(e, 0.1865, 0.0, 3.0));
}

// An imported thin-walled T (the fixture's: flange two lines of 5 cm at
// 1 cm, web 10 cm at 1.5 cm, nodes shifted by the centroid (0, 3)) as a
// column at (1, 2), 2.8 m, is written by its three line plates, not by its
// enclosing rectangle 10 × 10.5:
//   3 rings × 4 segments = 12 side faces; thin-walled, so every ring has
//   its own caps of 4 corners at both ends: 6 × "4 1 0";
//   web from (0, -3) to (0, 7), w 0.75: tip corners (±0.75, 7) cm →
//     x = 1 ± 0.0075, y = 2.07;
//   flange line 1 from (-5, -3) to (0, -3), w 0.5: corners (-5, -3.5) and
//     (-5, -2.5) → x 0.95, y 1.965 / 1.975;
//   the rectangle's corner (5, 5.25) → (1.05, 2.0525) is not there.
//   The web's side face 0 has the edge normal (cz, -cy) = (1, 0): +x.
using SteelFotoImportTest = test::Sonder_Test;

TEST_F(SteelFotoImportTest, ImportedColumnIsWrittenByItsOutlineRings) {
  Stahl_Daten d;
  d.Stiel_Profil = Add_QList_Import(Neu(1, test::kT_Name, test::T_Antwort()));
  ASSERT_GT(d.Stiel_Profil, 0);
  const std::string s = Szene([&](FILE* f) { Write_Stahlstuetze_Foto(f, d, 1.0, 2.0, 2.8); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 12);
  EXPECT_EQ(Anzahl(s, "4 1 0\n"), 6);
  EXPECT_EQ(Anzahl(s, " 0.00000 0.00000 0.00000\n"), 0);  // no closing corners
  const std::vector<Ecke> e = Ecken(s);
  for (double z : {0.0, 2.8}) {
    EXPECT_TRUE(Hat_Ecke(e, 1.0075, 2.07, z)) << z;
    EXPECT_TRUE(Hat_Ecke(e, 0.9925, 2.07, z)) << z;
    EXPECT_TRUE(Hat_Ecke(e, 0.95, 1.965, z)) << z;
    EXPECT_TRUE(Hat_Ecke(e, 0.95, 1.975, z)) << z;
    EXPECT_FALSE(Hat_Ecke(e, 1.05, 2.0525, z)) << z;
  }
  EXPECT_NE(s.find("4 1 1\n1.00000 0.00000 0.00000\n"), std::string::npos);
  // The bracing takes the same section for its posts: 2 × 12 faces more
  // than with the default beam alone and the round-bar diagonals.
  Stahl_Daten v;
  v.Stiel_Profil = d.Stiel_Profil;
  const std::string b = Szene([&](FILE* f) { Write_Stahlverband_Foto(f, v, 0.0, 0.0, 4.0, 0.0, 2.8); });
  EXPECT_EQ(Anzahl(b, "4 1 1\n"), 12 + 2 * 12 + 2 * 32);
  EXPECT_EQ(Anzahl(b, "4 1 0\n"), 2 * 6);
}

// A profile catalogue of three records in a DATA folder of the test: the
// elliptical hollow section EHS 200 × 100 × 8 (letter E: h 20, b 10, t 0.8
// cm), the flat bar FL 100 × 10 (F: t 1, b 10 cm) and the round bar RD 30
// (O: d 3 cm). Records of 200 bytes sorted by name: type code << 4 | key 0,
// name lengths, series, flags, 39 name bytes (each (byte XOR 0x5A) + 1 for
// key 0; bytes 38 and 39 of the record the record count, 40 to 43 its
// CRC-32), 39 little-endian floats.
class SteelFotoKatalogTest : public SteelFotoTest {
 protected:
  void SetUp() override {
    SteelFotoTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("kuvo_katalog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::string bytes;
    Satz(bytes, 7, "EHS200X100X8", 70, {20.0f, 10.0f, 0.8f, 0.8f});
    Satz(bytes, 8, "FL100X10", 50, {1.0f, 10.0f, 1.0f, 1.0f});
    Satz(bytes, 9, "RD30", 57, {3.0f, 3.0f});
    Abschluss(bytes);
    std::FILE* f = std::fopen((dir_ / "ProfilData.bin").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    setenv("JZT_DATA", dir_.c_str(), 1);
    Get_Stahl_Profile().Vergessen();
  }
  void TearDown() override {
    unsetenv("JZT_DATA");
    Get_Stahl_Profile().Vergessen();
    std::filesystem::remove_all(dir_);
  }
  static void Satz(std::string& out, int type_code, const std::string& name, int series,
                   std::vector<float> values) {
    std::string r;
    r += static_cast<char>(type_code << 4);
    r += static_cast<char>(name.size());
    r += '\0';
    r += static_cast<char>(series);
    r += '\0';
    for (std::size_t i = 0; i < 39; ++i)
      r += i < name.size() ? static_cast<char>(((static_cast<unsigned char>(name[i]) ^ 0x5A) + 1) & 0xFF) : '\0';
    values.resize(39, 0.0f);
    for (float v : values) {
      unsigned char b[4];
      std::memcpy(b, &v, 4);  // little-endian on the machines the tests run on
      r.append(reinterpret_cast<const char*>(b), 4);
    }
    out += r;
  }
  // The record count and each record's check sum, as the catalogue holds them.
  static void Abschluss(std::string& bytes) {
    const std::size_t n = bytes.size() / kProfilData_Bytes;
    for (std::size_t k = 0; k < n; ++k) {
      auto* r = reinterpret_cast<unsigned char*>(&bytes[k * kProfilData_Bytes]);
      r[kProfilData_Anzahl_Byte] = static_cast<unsigned char>(n & 0xFF);
      r[kProfilData_Anzahl_Byte + 1] = static_cast<unsigned char>(n >> 8);
      std::memset(r + kProfilData_Summe_Byte, 0, 4);
      const std::uint32_t summe = Profil_Crc32(r, kProfilData_Bytes);
      for (int i = 0; i < 4; ++i) r[kProfilData_Summe_Byte + i] = static_cast<unsigned char>(summe >> (8 * i));
    }
  }
  // A steel column of the catalogue profile at (1, 2), 3 m high.
  std::string Stuetze(const char* name) {
    Stahl_Daten d;
    d.Stiel_Profil = Add_QList_Standard(name, 0, 1, 1, 1, 1, 1, 1, 1);
    return Szene([&](FILE* f) { Write_Stahlstuetze_Foto(f, d, 1.0, 2.0, 3.0); });
  }
  std::filesystem::path dir_;
};

// How far the corners of a scene reach from the column's axis at (1, 2),
// in x and y (m), and whether there are corners at the foot and the top.
struct Reichweite {
  double x = 0, y = 0;
  bool fuss = false, kopf = false;
};
Reichweite Reichweite_von(const std::vector<Ecke>& e) {
  Reichweite r;
  for (const Ecke& c : e) {
    r.x = std::max(r.x, std::fabs(c.x - 1.0));
    r.y = std::max(r.y, std::fabs(c.y - 2.0));
    r.fuss = r.fuss || std::fabs(c.z) < 1e-9;
    r.kopf = r.kopf || std::fabs(c.z - 3.0) < 1e-9;
  }
  return r;
}

// Flat bars, round bars and elliptical sections have no outline of the
// list's own (their list type is 0), and a column of them wrote nothing to
// the scene. Each is now drawn by its catalogue outline, its extent half
// the section's width along x and half its height along y:
//   FL 100 × 10: b/2 = 0.050 m, t/2 = 0.005 m, four side faces;
//   RD 30: d/2 = 0.015 m both ways, a circle of 24 side faces whose corners
//     carry the radial normal (the corner at (1.015, 2) the normal (1, 0, 0));
//   EHS 200 × 100 × 8: b/2 = 0.050 m, h/2 = 0.100 m, four arcs of the
//     outline and four of the hole.
TEST_F(SteelFotoKatalogTest, AColumnOfEveryCatalogueShapeWritesItsOutline) {
  struct Fall {
    const char* name;
    double x, y;
    int faces;  // side faces, 0: not counted (arcs)
  };
  for (const Fall& c : {Fall{"FL100X10", 0.050, 0.005, 4}, Fall{"RD30", 0.015, 0.015, 24},
                        Fall{"EHS200X100X8", 0.050, 0.100, 0}}) {
    SCOPED_TRACE(c.name);
    const std::string s = Stuetze(c.name);
    ASSERT_FALSE(s.empty());
    const Reichweite r = Reichweite_von(Ecken(s));
    EXPECT_NEAR(r.x, c.x, 2e-4);
    EXPECT_NEAR(r.y, c.y, 2e-4);
    EXPECT_TRUE(r.fuss);
    EXPECT_TRUE(r.kopf);
    if (c.faces > 0) {
      EXPECT_EQ(Anzahl(s, "4 1 1\n"), c.faces);
    }
  }
  EXPECT_NE(Stuetze("RD30").find(" 0 1.01500 2.00000 0.00000 1.00000 0.00000 0.00000\n"), std::string::npos);
  // The hole of the elliptical section: its inner arcs reach
  // b/2 - t = 0.042 m and h/2 - t = 0.092 m.
  bool innen_x = false, innen_y = false;
  for (const Ecke& c : Ecken(Stuetze("EHS200X100X8"))) {
    innen_x = innen_x || (std::fabs(std::fabs(c.x - 1.0) - 0.042) < 2e-4 && std::fabs(c.y - 2.0) < 0.01);
    innen_y = innen_y || (std::fabs(std::fabs(c.y - 2.0) - 0.092) < 2e-4 && std::fabs(c.x - 1.0) < 0.01);
  }
  EXPECT_TRUE(innen_x);
  EXPECT_TRUE(innen_y);

  // A bracing's posts and beam go the same way: posts RD 30 (24 faces
  // each), beam FL 100 × 10 (4), and the two round-bar diagonals of the
  // default record (32 each): 2 · 24 + 4 + 2 · 32 = 116 side faces.
  Stahl_Daten v;
  v.Stiel_Profil = Add_QList_Standard("RD30", 0, 1, 1, 1, 1, 1, 1, 1);
  v.Riegel_Profil = Add_QList_Standard("FL100X10", 0, 1, 1, 1, 1, 1, 1, 1);
  const std::string b = Szene([&](FILE* f) { Write_Stahlverband_Foto(f, v, 0.0, 0.0, 4.0, 0.0, 2.8); });
  EXPECT_EQ(Anzahl(b, "4 1 1\n"), 116);
}

}  // namespace
}  // namespace kuvo
