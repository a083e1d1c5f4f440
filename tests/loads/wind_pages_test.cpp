// Pages of the wind tab: the direction page shows the rows of the
// calculation, the basics page swaps its inputs with the user-defined
// profile, the eccentricity page counts the alternative load cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/viewarea.h"
#include "host/velkwin.h"
#include "loads/wind_calc.h"
#include "loads/wind_pages.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

int g_code = kCode_Eurocode;
int g_dachform = 0;
Wind_Gebaeude Page_Building() { return wind_test::Building_10x20(g_dachform, 30.0, g_code); }
Wind_Tabellen Page_Tables() { return wind_test::All_Tables(); }

class WindPages : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 900, 700, 0, 0);
    ASSERT_GE(area_, 0);
    g_code = kCode_Eurocode;
    g_dachform = 0;
    Set_Wind_Modell_Kopplung(false);
    Set_Wind_Gebaeude_Quelle(&Page_Building);
    Set_Wind_Tabellen_Quelle(&Page_Tables);
    Get_Wind_Daten() = wind_test::Inland_Zone2();
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Set_Wind_Gebaeude_Quelle(nullptr);
    Set_Wind_Tabellen_Quelle(nullptr);
    Set_Wind_Modell_Kopplung(true);
  }
  std::vector<const View_Area_Item*> Items(Item_Kind kind) const {
    std::vector<const View_Area_Item*> out;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  bool Has_Text(const std::string& t) const {
    for (const auto* it : Items(Item_Kind::Text))
      if (it->text.find(t) != std::string::npos) return true;
    return false;
  }
  int area_ = -1;
};

TEST_F(WindPages, DirectionPageShowsTheCalculatedRows) {
  Fill_Wind_Richtung_Page(area_, 1);
  // Flat roof, hand example: the wall strip 1.5..9 m with 120.52 kN.
  EXPECT_TRUE(Has_Text("   1.50    9.00    7.50    20.00   20.00   0.64   0.50  -0.30    120.52"
                       "    5.25    632.71"));
  EXPECT_TRUE(Has_Text("kein horizontaler Lastanteil aus Wind auf Dachfläche."));
  EXPECT_TRUE(Has_Text("   271.16 kNm"));
  EXPECT_FALSE(Has_Text("Trauflinie:"));  // flat roof: ht = h
  EXPECT_TRUE(Has_Text("h/d = 0.90  ¾  5"));
  EXPECT_FALSE(Has_Text("Warnung"));
  EXPECT_NEAR(Get_Wind_Daten().Wind_R[0], 120.516098, 1e-5);
  const auto choices = Items(Item_Kind::Choice);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]->value, &Get_Wind_Daten().Windberechnungsmethode[0]);
}

TEST_F(WindPages, DirectionPageWarnsAndShowsEaves) {
  g_dachform = 1;
  Get_Wind_Daten().Windberechnungsmethode[0] = kWind_Druckbeiwerte;
  Fill_Wind_Richtung_Page(area_, 1);
  EXPECT_TRUE(Has_Text("Trauflinie:"));
  EXPECT_TRUE(Has_Text("Wind auf Dachflächen"));
  EXPECT_FALSE(Has_Text("Warnung"));  // h/d = 0.9
  // User-defined values are bound to the results of the direction.
  Get_Wind_Daten().Windberechnungsmethode[2] = kWind_Benutzerdefiniert;
  Fill_Wind_Richtung_Page(area_, 3);
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->number, &Get_Wind_Daten().Wind_R[2]);
  EXPECT_EQ(fields[1]->number, &Get_Wind_Daten().Wind_M[2]);
}

TEST_F(WindPages, BasicsPageSwapsInputsForTheUserProfile) {
  Fill_Wind_Page(area_);
  EXPECT_EQ(Items(Item_Kind::Choice).size(), 2u);  // zone and roughness profile
  auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 6u);
  // q_ref follows the zone: its field is not editable; the altitude always is.
  ASSERT_NE(fields[0]->active, nullptr);
  EXPECT_EQ(*fields[0]->active, 0);
  EXPECT_EQ(fields[1]->active, nullptr);
  EXPECT_NEAR(Get_Wind_Daten().q_h, 0.637651, 1e-6);

  Get_Wind_Daten().Profil_benutzerdefiniert = 1;
  Fill_Wind_Page(area_);
  EXPECT_TRUE(Items(Item_Kind::Choice).empty());
  fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0]->number, &Get_Wind_Daten().Profil_z[0]);
  EXPECT_EQ(fields[1]->number, &Get_Wind_Daten().Profil_q[0]);
  EXPECT_EQ(Items(Item_Kind::Button).size(), 2u);
  EXPECT_EQ(Items(Item_Kind::Check_Box).size(), 5u);
}

TEST_F(WindPages, EccentricityPageCountsTheLoadCases) {
  struct Case {
    int code;
    int active[4];
    const char* count;
  };
  const Case cases[] = {
      {kCode_Eurocode, {1, 1, 1, 1}, "12 alternative Windlastfälle"},
      {kCode_DIN, {1, 1, 1, 1}, "8 alternative Windlastfälle"},
      {kCode_Eurocode, {0, 0, 0, 0}, "0 alternative Windlastfälle"},
  };
  for (const Case& c : cases) {
    g_code = c.code;
    for (int k = 0; k < 4; ++k) Get_Wind_Daten().Windrichtung_aktiv[k] = c.active[k];
    Fill_Wind_Ausmitten_Page(area_);
    EXPECT_TRUE(Has_Text(c.count)) << c.count;
    if (c.code == kCode_DIN) {
      // A tenth of the plan lengths.
      EXPECT_TRUE(Has_Text("Ausmitten: ex = 1.00 m"));
      EXPECT_TRUE(Has_Text("ey = 2.00 m"));
    } else {
      // k_y Lx = 0.084496 · 10, k_x Ly = 0.075641 · 20.
      EXPECT_TRUE(Has_Text("Ausmitten: ex = 0.84 m"));
      EXPECT_TRUE(Has_Text("ey = 1.51 m"));
    }
  }
}

}  // namespace
}  // namespace kuvo
