// Steico product tables and the choice lists of the material pickers.
#include <array>
#include <string>

#include "host/velkwin.h"
#include "tests/timber/timber_fixture.h"
#include "timber/holzlisten.h"
#include "timber/steico.h"

namespace kuvo::timber::testing {
namespace {

using Steico = TimberTest;

TEST_F(Steico, FindProduct) {
  const Steico_Tabelle* j = &Steico_Joist_Tabelle();
  // The first pass wants height and width to match, so 200/45 is found directly as product 0.
  EXPECT_EQ(Find_Steico_Produkt(j, 200, 45), 0);
  EXPECT_EQ(Find_Steico_Produkt(j, 200, 50), 0);    // second pass, height only
  // The table is not sorted by height: 160 stands at index 20, behind taller products, so a search
  // must not stop at the first greater height.
  EXPECT_EQ(Find_Steico_Produkt(j, 160, 45), 20);   // after the 90-mm products
  // A height that is not in the table gives -1; the nearest product is not taken instead.
  EXPECT_EQ(Find_Steico_Produkt(j, 201.0, 45), -1);
  EXPECT_EQ(Find_Steico_Produkt(&Steico_Wall_Tabelle(), 300, 90), 3);
}

// "SJ LVL,HB 90/300": 2 · 39 · 90 = 7020 mm². "SJ LVL,HB 45/200" (h_w = 122):
//   mass 2 · 39 · 45 · 480 + 122 · 6 · 900 = 1684800 + 658800 = 2343600
//   web 3 · 6 · 122 = 2196
//   A(a = 10) = 2 · 39 · (45 + 30 + 10) + 2196 = 6630 + 2196 = 8826
//   A(a = 50) = A(a = 30) = 2 · 39 · 105 + 2196 = 8190 + 2196 = 10386 = A_inner
TEST_F(Steico, ProductFormulas) {
  const Steico_Tabelle* j = &Steico_Joist_Tabelle();
  EXPECT_DOUBLE_EQ(Calc_Steico_Gurt_Flaeche(j, 15), 7020);
  EXPECT_DOUBLE_EQ(Calc_Steico_Produkt_Masse(j, 0), 2343600);
  // The start value -1 cannot be a real area, so an output that was not written shows up.
  double l = -1, r = -1, i = -1;
  // The distance 10 on the left counts in full, while 50 on the right is cut to 30, which is why
  // the right value equals the inner one.
  Calc_Steico_Produkt_Werte(j, 0, 10, 50, &l, &r, &i);
  EXPECT_DOUBLE_EQ(l, 8826);
  EXPECT_DOUBLE_EQ(r, 10386);
  EXPECT_DOUBLE_EQ(i, 10386);
  double only = -1;
  // Outputs that are not wanted may be null. The distance 30 is the limit itself and already gives
  // the full width of 105.
  Calc_Steico_Produkt_Werte(j, 0, 30, 30, nullptr, &only, nullptr);
  EXPECT_DOUBLE_EQ(only, 10386);
  // Outside the table nothing is computed.
  EXPECT_DOUBLE_EQ(Calc_Steico_Gurt_Flaeche(j, 23), 0.0);
  // -1 is also what Find_Steico_Produkt returns when nothing fits, so its result can be passed on
  // unchecked and gives an area of 0.
  EXPECT_DOUBLE_EQ(Calc_Steico_Gurt_Flaeche(j, -1), 0.0);
}

// The moduli are stored times the unit factor 1000 (N/mm² to kN/m²).
TEST_F(Steico, BuiltWithTheUnitFactor) {
  EXPECT_EQ(Steico_Joist_Tabelle().Faktor, 1000);
  EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Zeilen[0].E_eff, 14044e3);
  EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Werte[5], 11600e3);
  // Werte holds both kinds of number: entry 5 carries the factor 1000, entry 2 is expected as
  // plain 36. Lengths such as h_w must stay unscaled too, because the area formulas use them in
  // mm.
  EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Werte[2], 36);
  EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Zeilen[0].h_w, 122);
  EXPECT_DOUBLE_EQ(Steico_Joist_Tabelle().Zeilen[0].Werte[11], 25.8);
  EXPECT_DOUBLE_EQ(Steico_Wall_Tabelle().Zeilen[7].I, 8577);
}

TEST_F(Steico, Kmod) {
  EXPECT_DOUBLE_EQ(Get_Steico_kmod(2, 5), 0.75);
  EXPECT_DOUBLE_EQ(Get_Steico_kmod(2, 7), 0.9);
  EXPECT_DOUBLE_EQ(Get_Steico_kmod(1, 5), 0.975);
  // The classes 0 to 7 are all valid, so the zeros come from the service class alone; only 1 and 2
  // have values here. The check after the loop turns this round, with a valid service class and
  // class 8.
  for (int k = 0; k < 8; ++k) {
    EXPECT_DOUBLE_EQ(Get_Steico_kmod(0, k), 0.0);
    EXPECT_DOUBLE_EQ(Get_Steico_kmod(3, k), 0.0);
  }
  EXPECT_DOUBLE_EQ(Get_Steico_kmod(1, 8), 0.0);
}

TEST_F(Steico, NameLists) {
  int w = 0, n = 0;
  Choice_Entry* l = Get_Steico_Joist_Liste(&w, &n, 9);
  // 16 is the length of "SJ LVL,HB 60/500".
  EXPECT_EQ(w, 16);
  EXPECT_EQ(n, 23);
  EXPECT_STREQ(l[22].text, "SJ LVL,HB 60/500");
  EXPECT_EQ(l[0].colour, 9);
  l = Get_Steico_Wall_Liste(&w, &n, 3);
  EXPECT_EQ(n, 8);
  EXPECT_STREQ(l[7].text, "SW LVL,HB 60/300");
}

using Lists = TimberTest;

TEST_F(Lists, ListsByCode) {
  int w = -1, n = -1;
  EC();
  Choice_Entry* ec = Init_Material_Stringlists(regeln, 1, &w, &n, 5);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(w, 3);
  EXPECT_STREQ(ec[7].text, "D70");
  Choice_Entry* nh_ec = Init_Material_Stringlists(regeln, 0, &w, &n, 5);
  EXPECT_STREQ(nh_ec[0].text, "C14");
  DIN();
  Init_Material_Stringlists(regeln, 1, &w, &n, 5);
  EXPECT_EQ(n, 6);
  Choice_Entry* nh_din = Init_Material_Stringlists(regeln, 0, &w, &n, 5);
  // Each code has its own softwood list, so a pointer fetched under EC still refers to the EC list
  // after the switch to DIN.
  EXPECT_NE(nh_din, nh_ec);
  EXPECT_EQ(nh_ec[0].colour, 5);  // painted although not handed out

  // Both outputs are reset to -1 before each null case to show whether they were written. The free
  // material -999 returns no list but sets 4 and 1; type 13 leaves both untouched, so a caller
  // must initialise them.
  w = n = -1;
  EXPECT_EQ(Init_Material_Stringlists(regeln, -999, &w, &n, 5), nullptr);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(n, 1);
  w = n = -1;
  EXPECT_EQ(Init_Material_Stringlists(regeln, 13, &w, &n, 5), nullptr);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(n, -1);

  Choice_Entry* al = Init_Material_Stringlists(regeln, 16, &w, &n, 5);
  EXPECT_EQ(n, 51);
  EXPECT_EQ(w, 15);
  EXPECT_STREQ(al[0].text, "3004 H14");
  EXPECT_STREQ(al[50].text, "8011A H26");
  Choice_Entry* st = Init_Material_Stringlists(regeln, 12, &w, &n, 5);
  EXPECT_EQ(n, 2);
  // A list position is not always the grade index: S355 stands at position 1 here, while
  // Get_Material_Name expects grade 2 for it. For aluminium, position 50 and grade 50 agree.
  EXPECT_STREQ(st[1].text, "S355 (St52)");
  Choice_Entry* ohne = Init_Material_Stringlists(regeln, 15, &w, &n, 5);
  EXPECT_STREQ(ohne[0].text, "-----");
  // The colour 5 passed in is not applied to this entry, which stays 0.
  EXPECT_EQ(ohne[0].colour, 0);
  Choice_Entry* joist = Init_Material_Stringlists(regeln, -13, &w, &n, 5);
  // One more than the 16 that Get_Steico_Joist_Liste reports for the same 23 products.
  EXPECT_EQ(w, 17);
  EXPECT_EQ(n, 23);
  EXPECT_STREQ(joist[0].text, "SJ LVL,HB 45/200");
}

TEST_F(Lists, GreyGlulamEntryRepaintedAtNextCall) {
  int w = 0, n = 0;
  Choice_Entry* t = Init_Material_Stringlists(regeln, -5, &w, &n, 5);
  EXPECT_EQ(n, 4);
  // Colours are held as palette indices, so the expected grey goes through the same lookup instead
  // of being written as a number.
  EXPECT_EQ(t[2].colour, Nearest_RGB_Color_(190, 190, 190));
  EXPECT_EQ(t[1].colour, 5);
  t = Init_Material_Stringlists(regeln, -1, &w, &n, 5);
  // The grey of the call for -5 must not survive into this list, so entry 2 has to be painted
  // again with the colour passed in.
  EXPECT_EQ(t[2].colour, 5);
  Init_Material_Stringlists(regeln, -3, &w, &n, 5);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(w, 14);
}

TEST_F(Lists, SheathingList) {
  int w = 0, n = 0;
  // The array is returned by value, so the caller owns its entries and may change them.
  const std::array<Beplankung_Eintrag, 10> b = Give_Beplankung_SCView_Stringlist2(&w, &n, 6);
  EXPECT_EQ(w, 11);
  EXPECT_EQ(n, 10);
  EXPECT_STREQ(b[0].text, "OSB");
  // The value field carries the material type, 4 for OSB at position 0, so a selection must be
  // read from value and not from the position.
  EXPECT_EQ(b[0].value, 4);
  EXPECT_STREQ(b[7].text, "Kerto-Q");
  EXPECT_STREQ(b[8].text, "Frei");
  EXPECT_EQ(b[9].value, 15);
  EXPECT_EQ(b[9].colour, 6);
}

TEST_F(Lists, ScrewLists) {
  int n = 0;
  const Choice_Entry* d = Get_SPAX_Stringlist(Schrauben_Liste::Durchmesser, &n);
  EXPECT_EQ(n, 12);
  // These lists take no colour argument; the entry is expected in black.
  EXPECT_EQ(d[0].colour, _BLACK_CI);
  const Choice_Entry* k = Get_ASSY_Stringlist(Schrauben_Liste::Kopf, &n);
  EXPECT_EQ(n, 11);
  EXPECT_STREQ(k[9].text, "Balkenschuhschraubenkopf");
  Get_ASSY_Stringlist(Schrauben_Liste::Spitze, &n);
  EXPECT_EQ(n, 4);
}

}  // namespace
}  // namespace kuvo::timber::testing
