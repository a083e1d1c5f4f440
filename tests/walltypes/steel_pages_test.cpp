// Property pages of steel bracings and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_pages.h"

namespace kuvo {
namespace {

class SteelPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 700, 900, 0, 0);
    ASSERT_GE(area_, 0);
    Reset_QList();
    Basics().Norm = 0;
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Reset_QList();
  }
  std::vector<const View_Area_Item*> Items(Item_Kind kind) const {
    std::vector<const View_Area_Item*> out;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  bool Has_Text(const std::string& text) const {
    for (const auto* it : Items(Item_Kind::Text))
      if (it->text == text) return true;
    return false;
  }
  const View_Area_Item* Check_Box(const int* variable) const {
    for (const auto* it : Items(Item_Kind::Check_Box))
      if (it->value == variable) return it;
    return nullptr;
  }
  int area_ = -1;
};

// The column page offers every grade that files and the checks take, as the
// bracing page does (0 "S235 (St37)" to 11 "S460 M/ML"): a column holding
// one of the last three keeps it (the page offered nine and made it 0, S235,
// without a word). EA of IPE400 = 210000000 · 0.00845 = 1774500 kN.
TEST_F(SteelPagesTest, ColumnMaterialPage) {
  for (int guete : {9, 10, 11}) {
    Stahl_Daten r;
    r.Stiel_Guete = guete;
    Fill_Stahlstuetze_Material_Page(area_, r);
    EXPECT_EQ(r.Stiel_Guete, guete);
    const auto choices = Items(Item_Kind::Choice);
    const auto liste = std::find_if(choices.begin(), choices.end(),
                                    [&](const View_Area_Item* it) { return it->value == &r.Stiel_Guete; });
    ASSERT_NE(liste, choices.end());
    ASSERT_EQ((*liste)->extra, 12);
    EXPECT_STREQ((*liste)->entries[0].text, "S235 (St37)");
    EXPECT_STREQ((*liste)->entries[guete].text, Get_Stahl_Guete_Name(guete));
    EXPECT_STREQ((*liste)->entries[11].text, "S460 M/ML");
    EXPECT_TRUE(Has_Text("EA = 1774500 kN"));
    const auto fields = Items(Item_Kind::Number_Field);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->number, &r.Hoehe);
  }
}

// The diagonal's fields follow its kind; the other kinds' values stay.
TEST_F(SteelPagesTest, BracingDiagonalFieldsFollowTheKind) {
  Stahl_Daten r;
  struct Fall {
    int art;
    std::vector<const double*> fields;
  };
  const Fall cases[] = {{0, {&r.Rundstahl_d, &r.Hoehe}},
                        {1, {&r.Flachstahl_h, &r.Flachstahl_b, &r.Hoehe}},
                        {2, {&r.Hoehe}},
                        {3, {&r.Diagonale_A, &r.Hoehe}}};
  for (const Fall& c : cases) {
    r.Diagonale_Art = c.art;
    Fill_Stahlverband_Material_Page(area_, r);
    const auto fields = Items(Item_Kind::Number_Field);
    ASSERT_EQ(fields.size(), c.fields.size()) << c.art;
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->number, c.fields[i]) << c.art;
  }
  EXPECT_EQ(r.Rundstahl_d, 30.0);
  EXPECT_TRUE(Has_Text("Doppel-T-Profil mit"));
  EXPECT_TRUE(Has_Text("A   = 84.5 cm²"));
}

// DIN: the variants of local plasticity stay disabled until the elastic
// method and all four elastic boxes are on.
TEST_F(SteelPagesTest, DinVariantsNeedTheElasticChecks) {
  Stahl_Daten r;
  r.Nachweistyp = 2;
  r.Schubspannungen = 0;
  Fill_Stahlverband_Nachweis_Page(area_, r);
  ASSERT_NE(Check_Box(&r.Plastizierung_El747), nullptr);
  EXPECT_FALSE(Check_Box(&r.Plastizierung_El747)->Is_Active());
  EXPECT_TRUE(Check_Box(&r.Normalspannungen)->Is_Active());
  r.Schubspannungen = 1;
  Fill_Stahlverband_Nachweis_Page(area_, r);
  EXPECT_TRUE(Check_Box(&r.Plastizierung_El747)->Is_Active());
  EXPECT_FALSE(Check_Box(&r.Begrenzung_Mpl)->Is_Active());
  r.Nachweise = 0;
  Fill_Stahlverband_Nachweis_Page(area_, r);
  EXPECT_EQ(Check_Box(&r.Plastizierung_El747), nullptr);
}

// The buckling block: IPE400 S235 after EN 1993 (λ̄ 0.862, χ 0.685, curve b
// α 0.34); an imported section has no automatic rule and is checked with
// the given curve, which the page shows chosen. The block shows what the
// check derives and stores nothing of it: before, every fill wrote λ̄, χ
// and, in automatic mode, the derived curve into the record (bracing 19 of
// the example was saved with "2 1 1.179664 0.489285" over the file's
// "1 1 1.000000 1.000000" after its page was only looked at), and an
// imported section turned the record's "automatisch" into "given". The
// factor is named χ (byte 0xBC, "╝") under the Eurocode and κ (0xD5, "ı")
// under DIN 18800-2: there λ_a = π·√(210000/240) = 92.93 instead of
// π·√(210000/235) = 93.91, so λ̄_K = 0.862·93.91/92.93 = 0.8711,
// k = 0.5·(1 + 0.34·(0.8711 − 0.2) + 0.8711²) = 0.9935,
// κ = 1/(k + √(k² − λ̄_K²)) = 1/(0.9935 + 0.4777) = 0.680.
TEST_F(SteelPagesTest, BucklingBlock) {
  Basics().Norm = 0;
  Stahl_Daten din;
  din.Stiel_Guete = 0;
  Fill_Stahlstuetze_Nachweis_Page(area_, din);
  EXPECT_TRUE(Has_Text("ê ı = 0.680"));
  EXPECT_FALSE(Has_Text("ê ╝ = 0.680"));
  Basics().Norm = 1;
  Stahl_Daten r;
  r.Stiel_Guete = 0;
  Fill_Stahlstuetze_Nachweis_Page(area_, r);
  EXPECT_TRUE(Has_Text("┼    = 0.862"));
  EXPECT_TRUE(Has_Text("ê Ó = 0.34"));
  EXPECT_TRUE(Has_Text("ê ╝ = 0.685"));
  EXPECT_FALSE(Has_Text("ê ı = 0.685"));
  EXPECT_TRUE(Has_Text("mit h/b > 1.2;  t ¾ 40 mm"));
  const auto kurve = Items(Item_Kind::Choice);
  ASSERT_EQ(kurve.size(), 1u);
  EXPECT_EQ(*kurve[0]->value, 2);   // "b" shown, derived
  EXPECT_EQ(*kurve[0]->active, 0);  // and not to be chosen
  EXPECT_EQ(r.Knicklinie_Wahl, 1);
  EXPECT_EQ(r.Knicklinie, 1);  // the record's given curve "a" kept
  EXPECT_EQ(r.Schlankheit, 1.0);
  EXPECT_EQ(r.Abminderungsfaktor, 1.0);
  FILE* f = std::tmpfile();
  std::fputs("#QLISTS\n «IPE400» 1 1 84.5 23130 1320 40 18 1.35 0.86\n «Kasten» 2 0 100 5000 2000 30 20 0 0\n 1\n", f);
  std::rewind(f);
  Read_QLISTS(f);
  std::fclose(f);
  r.Stiel_Profil = 1;
  Clear_Area_Items(area_);
  Fill_Stahlstuetze_Nachweis_Page(area_, r);
  EXPECT_EQ(r.Knicklinie_Wahl, 1);
  for (const auto* o : Items(Item_Kind::Option)) {
    if (o->text == "benutzerdefiniert") {
      EXPECT_EQ(*o->value, 2);  // shown chosen
    }
  }
  const auto gegeben = Items(Item_Kind::Choice);
  ASSERT_EQ(gegeben.size(), 1u);
  EXPECT_EQ(gegeben[0]->value, &r.Knicklinie);  // the user's given curve
  EXPECT_EQ(*gegeben[0]->active, 1);
  Basics().Norm = 0;
}

}  // namespace
}  // namespace kuvo
