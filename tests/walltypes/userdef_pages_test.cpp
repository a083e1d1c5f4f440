#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "tests/walltypes/view_area_fixture.h"
#include "walltypes/userdef/userdef.h"

using namespace kuvo;

namespace {

using UserdefPagesTest = kuvo_test::View_Area_Test;

}  // namespace

TEST_F(UserdefPagesTest, WallMaterialPageBindsTheFieldsInOrder) {
  Frei_Daten r;
  Fill_Frei_Wand_Material_Page(area_, r);
  const auto pics = Items(Item_Kind::Picture);
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0]->text, "Free-Props.bmp");
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 7u);
  const double* bound[7] = {&r.k, &r.Gewicht, &r.E, &r.A, &r.E, &r.I, &r.Dicke};
  const char* formats[7] = {"%9.2f", "%6.2f", "%9.2f", "%9.4f", "%9.2f", "%9.4f", "%6.2f"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(fields[i]->number, bound[i]) << i;
    EXPECT_EQ(fields[i]->text, formats[i]) << i;
  }
}

TEST_F(UserdefPagesTest, ColumnMaterialPageShowsEA) {
  Frei_Daten r;  // E = 1000 MN/m², 900 cm²
  Fill_Frei_Stuetze_Material_Page(area_, r);
  const auto texts = Texts();
  EXPECT_EQ(texts, (std::vector<std::string>{"E-Modul", "MN/m²", "Querschnitt", "cm²", "Gewicht",
                                             "kN", "EA = 90000 kN"}));
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0]->number, &r.E);
  EXPECT_EQ(fields[1]->number, &r.Querschnitt);
  EXPECT_EQ(fields[2]->number, &r.Gewicht);
  EXPECT_EQ(fields[0]->text, "%10.2f");
}

// The check pages show the limits as stored and never change them: a limit
// of 0 admits no load in its direction, and a limit of the wrong sign is one
// the check names as the reason when a load meets it ("zulässige
// Bemessungslast V_min,d = 0"). Before, building the page turned a maximum
// <= 0 into 0.01 and a minimum >= 0 into -0.01: column 10 of the example,
// stored V_min,d = 0.00, was saved and printed with -0.01 after its page
// was only looked at.
TEST_F(UserdefPagesTest, CheckPagesKeepTheStoredLimits) {
  struct Fall {
    double max, min;
  };
  const Fall faelle[] = {{0.0, 0.0}, {-3.0, 5.0}, {450.0, -20.0}};
  for (const Fall& f : faelle) {
    Frei_Daten r;
    r.H_max_d = r.qa_max_d = r.qe_max_d = r.V_max_d = f.max;
    r.H_min_d = r.qa_min_d = r.qe_min_d = r.V_min_d = f.min;
    const Frei_Daten vorher = r;
    Fill_Frei_Wand_Nachweis_Page(area_, r);
    Clear_Area_Items(area_);
    Fill_Frei_Stuetze_Nachweis_Page(area_, r);
    Clear_Area_Items(area_);
    for (const auto& [name, jetzt, alt] :
         {std::tuple{"H_max", r.H_max_d, vorher.H_max_d}, {"H_min", r.H_min_d, vorher.H_min_d},
          {"qa_max", r.qa_max_d, vorher.qa_max_d}, {"qa_min", r.qa_min_d, vorher.qa_min_d},
          {"qe_max", r.qe_max_d, vorher.qe_max_d}, {"qe_min", r.qe_min_d, vorher.qe_min_d},
          {"V_max", r.V_max_d, vorher.V_max_d}, {"V_min", r.V_min_d, vorher.V_min_d}})
      EXPECT_EQ(jetzt, alt) << name << " " << f.max << " / " << f.min;
  }
}

TEST_F(UserdefPagesTest, WallCheckPageHidesFieldsWhenUnchecked) {
  Frei_Daten r;
  Fill_Frei_Wand_Nachweis_Page(area_, r);
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0]->number, &r.H_max_d);
  EXPECT_EQ(fields[5]->number, &r.qe_min_d);
  EXPECT_EQ(fields[3]->text, "%8.2f");
  EXPECT_EQ(Texts()[0], "Nachweis maximal aufnehmbarer Lasten");
  const auto boxes = Items(Item_Kind::Check_Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text, "Nachweis führen");
  EXPECT_EQ(boxes[0]->value, &r.Nachweis);

  Clear_Area_Items(area_);
  r.Nachweis = 0;
  Fill_Frei_Wand_Nachweis_Page(area_, r);
  EXPECT_TRUE(Items(Item_Kind::Number_Field).empty());
  EXPECT_TRUE(Items(Item_Kind::Picture).empty());
}

TEST_F(UserdefPagesTest, ColumnCheckPage) {
  Frei_Daten r;
  Fill_Frei_Stuetze_Nachweis_Page(area_, r);
  const auto texts = Texts();
  EXPECT_EQ(texts.front(), "Nachweis maximal aufnehmbarer Normalkräfte");
  EXPECT_EQ(texts[texts.size() - 2], "positive V-Werte wirken von oben nach unten");
  EXPECT_EQ(texts.back(), "alle Angaben auf Designebene");
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->number, &r.V_max_d);
  EXPECT_EQ(fields[1]->number, &r.V_min_d);
}

// The panel draws a bar of 100 pixels at x + 160 per utilisation: u = 0.5
// fills its first 50 pixels green; the rest stays the grey of the bar.
TEST_F(UserdefPagesTest, WallPanelDrawsBars) {
  Frei_Daten r;
  Frei_Wand_Result res;
  res.u_H_min = 0.5;
  Frei_Panel_Daten p{&r, &res};
  Draw_Frei_Wand_Panel(100, 100, 500, 300, &p);
  const int row = 100 + 40 - 9 + 5;  // lightest row of the bar
  const int inside = kuvo::host::Frame_Pixel(100 + 160 + 25, row);
  const int outside = kuvo::host::Frame_Pixel(100 + 160 + 75, row);
  EXPECT_EQ((inside >> 16) & 0xFF, 0);           // green bar: no red
  EXPECT_GT((inside >> 8) & 0xFF, 150);
  EXPECT_EQ(outside, (220 << 16) | (220 << 8) | 220);
  Draw_Frei_Wand_Panel(100, 100, 500, 300, nullptr);  // nothing without data
}

// A wall not proved (a load against an admissible load of 0) shows the
// reason and no bar: the bar's place stays as it was, even with a
// utilisation of another side in the record.
TEST_F(UserdefPagesTest, WallPanelWithoutAdmissibleLoadDrawsNoBar) {
  Frei_Daten r;
  Frei_Wand_Result res;
  res.u_H_min = 0.5;
  res.Zustand = kFrei_Nicht_nachgewiesen;
  res.Grund = "zulässige Bemessungslast H_max,d = 0";
  Frei_Panel_Daten p{&r, &res};
  const int row = 400 + 40 - 9 + 5;
  const int vorher = kuvo::host::Frame_Pixel(400 + 160 + 25, row);
  Draw_Frei_Wand_Panel(400, 400, 800, 600, &p);
  EXPECT_EQ(kuvo::host::Frame_Pixel(400 + 160 + 25, row), vorher);
}
