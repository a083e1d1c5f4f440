// Pages of the wind tab: the direction page shows the rows of the
// calculation, the basics page swaps its inputs with the user-defined
// profile, the eccentricity page counts the alternative load cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/wind_calc.h"
#include "loads/wind_pages.h"
#include "loads/wind_test_tables.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

int g_code = kCode_Eurocode;
int g_dachform = 0;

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
    w_ = wind_test::Inland_Zone2();
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  // The pages on the fixture's wind record, the 10 × 20 m building of the
  // design code g_code with roof g_dachform, and all wind tables.
  static Wind_Gebaeude Building() { return wind_test::Building_10x20(g_dachform, 30.0, g_code); }
  void Fill_Richtung(int direction) {
    Fill_Wind_Richtung_Page(area_, direction, w_, Building(), anhang_);
  }
  void Fill_Basics() { Fill_Wind_Page(area_, w_, Building()); }
  void Fill_Ausmitten() { Fill_Wind_Ausmitten_Page(area_, w_, Building(), anhang_); }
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
  // Text items that overlap on the page: two texts whose base lines lie at
  // most 2 pixels apart (a symbol and its subscript) must not put a visible
  // character into the same pixel columns (a subscript may stand in the
  // blanks of its base text). Widths are those of the host's cell fonts.
  static std::vector<std::pair<int, int>> Ink_Spans(const View_Area_Item& it) {
    std::vector<std::pair<int, int>> spans;
    int x = it.x1;
    for (std::size_t i = 0; i < it.text.size();) {
      std::size_t n = 1;
      while (i + n < it.text.size() && (static_cast<unsigned char>(it.text[i + n]) & 0xC0) == 0x80) ++n;
      const std::string ch = it.text.substr(i, n);
      const int w = Get_Font_Text_Width(ch.c_str(), it.font);
      if (ch != " ") spans.push_back({x, x + w});
      x += w;
      i += n;
    }
    return spans;
  }
  std::vector<std::string> Overlapping_Texts() const {
    std::vector<std::string> out;
    const auto texts = Items(Item_Kind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const View_Area_Item& a = *texts[i];
        const View_Area_Item& b = *texts[j];
        if (std::abs(a.y1 - b.y1) > 2) continue;
        bool hit = false;
        for (const auto& sa : Ink_Spans(a))
          for (const auto& sb : Ink_Spans(b)) hit = hit || (sa.first < sb.second && sb.first < sa.second);
        if (hit) out.push_back("\"" + a.text + "\" / \"" + b.text + "\"");
      }
    return out;
  }
  int area_ = -1;
  Wind_Daten w_;
  const Wind_Anhang anhang_{wind_test::All_Tables(), ""};
};

// Width and height of a BMP file of the data folder (0, 0 when unreadable).
std::pair<int, int> Bitmap_Size(const std::string& name) {
  const std::string path = std::string(KUVO_SOURCE_DIR) + "/data/" + name;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {0, 0};
  unsigned char h[26] = {};
  const bool ok = std::fread(h, 1, sizeof h, f) == sizeof h && h[0] == 'B' && h[1] == 'M';
  std::fclose(f);
  if (!ok) return {0, 0};
  auto i32 = [&](int at) {
    return static_cast<int>(static_cast<std::uint32_t>(h[at]) | h[at + 1] << 8 | h[at + 2] << 16 |
                            static_cast<std::uint32_t>(h[at + 3]) << 24);
  };
  return {i32(18), std::abs(i32(22))};
}

TEST_F(WindPages, DirectionPageShowsTheCalculatedRows) {
  Fill_Richtung(1);
  // Flat roof, hand example: the wall strip 1.5..9 m with 120.52 kN.
  EXPECT_TRUE(Has_Text("   1.50    9.00    7.50    20.00   20.00   0.64   0.50  -0.30    120.52"
                       "    5.25    632.71"));
  EXPECT_TRUE(Has_Text("kein horizontaler Lastanteil aus Wind auf Dachfläche."));
  EXPECT_TRUE(Has_Text("   271.16 kNm"));
  EXPECT_FALSE(Has_Text("Trauflinie:"));  // flat roof: ht = h
  EXPECT_TRUE(Has_Text("h/d = 0.90  ¾  5"));
  EXPECT_FALSE(Has_Text("Warnung"));
  EXPECT_NEAR(w_.Wind_R[0], 120.516098, 1e-5);
  const auto choices = Items(Item_Kind::Choice);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]->value, &w_.Windberechnungsmethode[0]);
}

TEST_F(WindPages, DirectionPageWarnsAndShowsEaves) {
  g_dachform = 1;
  w_.Windberechnungsmethode[0] = kWind_Druckbeiwerte;
  Fill_Richtung(1);
  EXPECT_TRUE(Has_Text("Trauflinie:"));
  EXPECT_TRUE(Has_Text("Wind auf Dachflächen"));
  EXPECT_FALSE(Has_Text("Warnung"));  // h/d = 0.9
  // User-defined values are bound to the results of the direction.
  w_.Windberechnungsmethode[2] = kWind_Benutzerdefiniert;
  Fill_Richtung(3);
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->number, &w_.Wind_R[2]);
  EXPECT_EQ(fields[1]->number, &w_.Wind_M[2]);
}

TEST_F(WindPages, BasicsPageSwapsInputsForTheUserProfile) {
  Fill_Basics();
  EXPECT_EQ(Items(Item_Kind::Choice).size(), 2u);  // zone and roughness profile
  auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 6u);
  // q_ref follows the zone: its field is not editable; the altitude always is.
  ASSERT_NE(fields[0]->active, nullptr);
  EXPECT_EQ(*fields[0]->active, 0);
  EXPECT_EQ(fields[1]->active, nullptr);
  EXPECT_NEAR(w_.q_h, 0.637651, 1e-6);

  w_.Profil_benutzerdefiniert = 1;
  Fill_Basics();
  EXPECT_TRUE(Items(Item_Kind::Choice).empty());
  fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0]->number, &w_.Profil_z[0]);
  EXPECT_EQ(fields[1]->number, &w_.Profil_q[0]);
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
    for (int k = 0; k < 4; ++k) w_.Windrichtung_aktiv[k] = c.active[k];
    Fill_Ausmitten();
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

TEST_F(WindPages, DirectionPageTextsDoNotOverlap) {
  // Flat and duopitch roofs, both design codes: the formulas with their
  // subscripts, the column heads and the totals each keep their own place.
  for (int code : {kCode_Eurocode, kCode_DIN})
    for (int roof : {0, 1}) {
      g_code = code;
      g_dachform = roof;
      for (int method : {kWind_Automatisch, kWind_Kraftbeiwerte, kWind_Benutzerdefiniert}) {
        w_.Windberechnungsmethode[0] = method;
        Fill_Richtung(1);
        EXPECT_EQ(Overlapping_Texts(), std::vector<std::string>{})
            << "code " << code << ", roof " << roof << ", method " << method;
      }
    }
}

TEST_F(WindPages, DirectionPageWritesEachSubscriptBehindItsSymbol) {
  Fill_Richtung(1);
  // "R" of the wall total, then its subscript "Wände" right behind it and 2
  // pixels lower: the bold "R" is struck twice, one pixel apart, so it
  // reaches one cell of 7 pixels and one pixel more.
  const View_Area_Item* r = nullptr;
  const View_Area_Item* index = nullptr;
  for (const auto* it : Items(Item_Kind::Text)) {
    if (it->text == "R" && !r) r = it;
    if (it->text == "Wände" && !index) index = it;
  }
  ASSERT_NE(r, nullptr);
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->x1, r->x1 + 7 + 1);
  EXPECT_EQ(index->y1, r->y1 + 2);
}

TEST_F(WindPages, EccentricityPageTextsDoNotOverlap) {
  for (int code : {kCode_Eurocode, kCode_DIN}) {
    g_code = code;
    for (int k = 0; k < 4; ++k) w_.Windrichtung_aktiv[k] = 1;
    Fill_Ausmitten();
    EXPECT_EQ(Overlapping_Texts(), std::vector<std::string>{}) << "code " << code;
  }
}

TEST_F(WindPages, EccentricityPageKeepsItsTextsInsideANarrowArea) {
  // 601 pixels wide: the plan centred at 285 would push the texts of the
  // wind from the left out of the area; the drawing moves right instead.
  Release_Scrollable_Area(area_);
  area_ = Create_Scrollable_Area(0, 0, 600, 600, 1, 1);
  ASSERT_GE(area_, 0);
  for (int k = 0; k < 4; ++k) w_.Windrichtung_aktiv[k] = 1;
  Fill_Ausmitten();
  for (const auto* it : Items(Item_Kind::Text)) EXPECT_GE(it->x1, 0) << it->text;
  EXPECT_EQ(Overlapping_Texts(), std::vector<std::string>{});
}

TEST_F(WindPages, BasicsPageItemsStandOnThePagePicture) {
  // The area is larger than the picture: the picture is centred, and every
  // field, choice and switch lies inside its 628 x 471 pixels.
  for (int user : {0, 1}) {
    w_.Profil_benutzerdefiniert = user;
    Fill_Basics();
    const auto pictures = Items(Item_Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const View_Area_Item& p = *pictures[0];
    EXPECT_EQ(p.text, user ? "Wind1.bmp" : "Wind0.bmp");
    EXPECT_EQ(p.x1, (901 - 628) / 2);
    EXPECT_EQ(p.x2 - p.x1 + 1, 628);
    EXPECT_EQ(p.y2 - p.y1 + 1, 471);
    for (const auto& it : View_Area_Record(area_)->items) {
      if (it->kind == Item_Kind::Picture || it->kind == Item_Kind::Hotspot) continue;
      // A check box draws its box 20 pixels left of its position.
      const int left = it->kind == Item_Kind::Check_Box ? it->x1 - 20 : it->x1;
      EXPECT_GE(left, p.x1);
      EXPECT_LE(it->x1, p.x2);
      EXPECT_GE(it->y1 - 13, p.y1);
      EXPECT_LE(it->y1, p.y2);
    }
  }
  // The profile sketch is the 278 x 183 window of "Windbasics1.bmp".
  w_.Profil_benutzerdefiniert = 0;
  Fill_Basics();
  const auto custom = Items(Item_Kind::Custom);
  ASSERT_EQ(custom.size(), 1u);
  EXPECT_EQ(custom[0]->x2 - custom[0]->x1 + 1, 278);
  EXPECT_EQ(custom[0]->y2 - custom[0]->y1 + 1, 183);
}

TEST_F(WindPages, PicturesHaveTheSizesThePagesCut) {
  EXPECT_EQ(Bitmap_Size("Wind0.bmp"), std::make_pair(628, 471));
  EXPECT_EQ(Bitmap_Size("Wind1.bmp"), std::make_pair(628, 471));
  // Six sketches 281 pixels apart, the last one 278 wide.
  EXPECT_EQ(Bitmap_Size("Windbasics1.bmp"), std::make_pair(5 * 281 + 278, 183));
  // The eccentricity page stretches the formula over 201 x 51 pixels.
  EXPECT_EQ(Bitmap_Size("ECWindRedFac.bmp"), std::make_pair(201, 51));
  // The two buttons of the user-defined profile: four cells of 180 x 24 at
  // the rows the page hands over.
  w_.Profil_benutzerdefiniert = 1;
  Fill_Basics();
  const auto buttons = Items(Item_Kind::Button);
  ASSERT_EQ(buttons.size(), 2u);
  const auto strip = Bitmap_Size("Load-Buttons.bmp");
  for (const auto* b : buttons) {
    EXPECT_EQ(b->text, "Load-Buttons.bmp");
    EXPECT_GE(strip.first, 4 * (b->x2 - b->x1));
    EXPECT_GE(strip.second, b->parameter + (b->y2 - b->y1));
  }
  EXPECT_EQ(buttons[0]->parameter, 840);
  EXPECT_EQ(buttons[1]->parameter, 864);
}

}  // namespace
}  // namespace kuvo
