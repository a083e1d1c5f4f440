/*
 * Checks the scene file that Write_Foto_File produces, by filling a model, choosing scene writers
 * for the wall-type modules and comparing the whole text. The modules are shared state reached
 * through Get_Walltype_Module, so the fixture copies those for codes 0 to 5, clears their writers
 * before each test and puts the copies back afterwards. Tests then install small printing writers
 * or the saved registered ones before asking for the scene.
 */
#include "walltypes/scene3d.h"

#include <gtest/gtest.h>

#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/requests.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

void Wall_Writer(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                 double h) {
  std::fprintf(f, "W%d %g %g %g %g %g\n", p.Material, xa, ya, xe, ye, h);
}
void Column_Writer(FILE* f, const Objekt_Eigenschaften& p, double x, double y, double h) {
  std::fprintf(f, "S%d %g %g %g\n", p.Material, x, y, h);
}

}  // namespace

// Sets the scene writers of a module (the registered ones are restored by
// the fixture).
void Set_Writers(int material, decltype(Walltype_Module::Foto_Wand) wall,
                 decltype(Walltype_Module::Foto_Stuetze) column) {
  // The result is dereferenced unchecked, so the code must have a module; writing through the
  // reference changes the shared entry.
  Walltype_Module& m = *Get_Walltype_Module(material);
  m.Foto_Wand = wall;
  m.Foto_Stuetze = column;
}

class Scene3dTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    // Copy before the next loop clears the writers, otherwise the registered ones would be lost.
    for (int m = 0; m <= 5; ++m) saved_[m] = *Get_Walltype_Module(m);
    for (int m = 0; m <= 5; ++m) Set_Writers(m, nullptr, nullptr);
  }
  std::string Scene() {
    const std::string path = component_ + "foto.inp";
    // EXPECT, as ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Write_Foto_File(path));
    std::string text;
    Read_Text_File(path, text);
    return text;
  }
  void TearDown() override {
    for (int m = 0; m <= 5; ++m) *Get_Walltype_Module(m) = saved_[m];
    Model_Test::TearDown();
  }
  Walltype_Module saved_[6];
};

TEST_F(Scene3dTest, EmptyModelAndUserDefinedElementsWriteOnlyTheHead) {
  EXPECT_EQ(Scene(), "Foto 1\n");
  Add_Wall(1, 0, 0, 4, 0, MAT_FREI);
  Add_Column(2, 1, 1, MAT_FREI);
  // The registered user-defined module has no scene writers.
  for (int m = 0; m <= 5; ++m)
    if (m != MAT_FREI) Set_Writers(m, Wall_Writer, Column_Writer);
  *Get_Walltype_Module(MAT_FREI) = saved_[MAT_FREI];
  // Every other module can draw now, so the bare head shows that both elements depend on their own
  // module's writers.
  EXPECT_EQ(Scene(), "Foto 1\n");
}

TEST_F(Scene3dTest, ElementsGoToTheWriterOfTheirMaterial) {
  for (int m = 0; m <= 5; ++m) Set_Writers(m, Wall_Writer, Column_Writer);
  Basics().Hoehe_Wand = 2.5;
  Add_Wall(1, 0, 0, 4, 0, MAT_MAUERWERK);
  Add_Column(2, 1, 1, MAT_VOLLHOLZ);  // a timber column
  Add_Wall(3, 0, 1, 0, 5, MAT_VOLLHOLZ);
  Add_Column(4, 3, 3, MAT_STAHL);
  Add_Wall(5, 0, 2, 1, 2, 9);  // unknown code: nothing
  // Lines follow the order of adding, walls and columns mixed. The column of code 5 still prints
  // S5, because the writer receives the element's own properties.
  EXPECT_EQ(Scene(),
            "Foto 1\n"
            "W1 0 0 4 0 2.5\n"
            "S5 1 1 2.5\n"
            "W5 0 1 0 5 2.5\n"
            "S3 3 3 2.5\n");
}

TEST_F(Scene3dTest, CodeFiveColumnUsesTheTimberColumnWriter) {
  // All other writers are still null from SetUp, so the expected line can only come from this
  // module.
  Set_Writers(MAT_HOLZ, nullptr, [](FILE* f, const Objekt_Eigenschaften&, double x, double y,
                                         double h) { std::fprintf(f, "Holzstuetze %g %g\n", x, y); });
  Add_Column(1, 2, 3, MAT_VOLLHOLZ);
  EXPECT_EQ(Scene(), "Foto 1\nHolzstuetze 2 3\n");
}

TEST_F(Scene3dTest, UnwritableFileIsSkipped) {
  EXPECT_FALSE(Write_Foto_File(dir_ + "/missing/foto.inp"));
}

// The registered modules draw their elements through the material's own
// writers: a masonry wall by the masonry wall writer, a code-5 column by
// the timber column writer, a user-defined wall not at all.
TEST_F(Scene3dTest, RegisteredModulesDrawWithTheMaterialWriters) {
  // Undoes the clearing done in SetUp.
  for (int m = 0; m <= 5; ++m) *Get_Walltype_Module(m) = saved_[m];
  Basics().Hoehe_Wand = 2.75;
  const Objekt* wall = Add_Wall(1, 0, 0, 4, 0, MAT_MAUERWERK);
  const Objekt* column = Add_Column(2, 1, 1, MAT_VOLLHOLZ);
  Add_Wall(3, 0, 1, 0, 5, MAT_FREI);
  const std::string path = dir_ + "/expected.inp";
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "Foto 1\n");
  Write_Mauerwerkswand_Foto(f, wall->Eigenschaften.Mauerwerk, 0, 0, 4, 0, 2.75);
  Write_Holzstuetze_Foto(f, column->Eigenschaften.Holz, 1, 1, 2.75);
  // Closing flushes the buffered text before it is read back.
  ASSERT_EQ(std::fclose(f), 0);
  std::string expected;
  Read_Text_File(path, expected);
  // Without this, writers that print nothing would make both texts a bare head and the comparison
  // would pass.
  ASSERT_GT(expected.size(), std::string("Foto 1\n").size());
  EXPECT_EQ(Scene(), expected);
}
