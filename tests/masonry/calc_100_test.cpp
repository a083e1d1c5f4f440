// Masonry check record: clearing, the options record it owns, the load lists.
#include "masonry/calc_100.h"

#include <gtest/gtest.h>

#include <memory>

namespace kuvo {
namespace {

// Fields are set to other values first, so the zeros checked afterwards come from the call and not
// from the value-initialisation by make_unique.
TEST(Mwk100Data, InitClearsInputAndAsksForAutomaticValues) {
  auto eingabe = std::make_unique<Data_Mwk100>();
  Data_Mwk100* d = eingabe.get();
  d->Halterung = 3; d->Hoehe = 2.75; d->n_Lasten = 5; d->Lasten[4].N = -100.0; d->e_t = 2.0;
  d->Optionen.Nw_Druck = 0;
  Init_Data_Mwk100(d);
  EXPECT_EQ(d->Halterung, 0);
  EXPECT_EQ(d->Randabstand_pruefen, 1);
  EXPECT_DOUBLE_EQ(d->Hoehe, 0.0);
  EXPECT_EQ(d->n_Lasten, 0);
  EXPECT_DOUBLE_EQ(d->Lasten[4].N, 0.0);
  EXPECT_DOUBLE_EQ(d->e_t, 0.0);
  // -1 marks a value to be determined automatically, which keeps it apart from the 0 that plain
  // inputs are cleared to.
  EXPECT_DOUBLE_EQ(d->e_Kopf, -1.0);
  EXPECT_DOUBLE_EQ(d->Faktor_Knicklaenge, -1.0);
  EXPECT_EQ(d->Optionen.Nw_Druck, 1);  // the options' defaults
}

TEST(Mwk100Data, LoadCountsNeverExceed100) {
  auto eingabe = std::make_unique<Data_Mwk100>();
  Data_Mwk100* d = eingabe.get();
  Init_Data_Mwk100(d);
  // Row i carries N = -i, so the returned index can be matched with the stored load: the hundredth
  // call returns 99 and stores -99.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Add_Last_Mwk100(d, 1, Last_Mwk100{1, -1.0 * i, 0, 0, 0, 0}), i);
  // The list is full: the call returns -1, the count stays at 100 and row 99 keeps -99 instead of
  // taking -5.
  EXPECT_EQ(Add_Last_Mwk100(d, 1, Last_Mwk100{1, -5.0, 0, 0, 0, 0}), -1);
  EXPECT_EQ(d->n_Lasten_Selten, 100);
  EXPECT_DOUBLE_EQ(d->Lasten_Selten[99].N, -99.0);
  // Only list 1 was filled, so this -1 comes from the list number 3 and not from a full list.
  EXPECT_EQ(Add_Last_Mwk100(d, 3, Last_Mwk100{}), -1);
  // Counts written directly bypass the bound in Add_Last_Mwk100; the clamp brings 250 down to 100
  // and -3 up to 0.
  d->n_Lasten = 250; d->n_Lasten_Haeufig = -3;
  Clamp_Lasten_Mwk100(d);
  EXPECT_EQ(d->n_Lasten, 100);
  EXPECT_EQ(d->n_Lasten_Haeufig, 0);
}

TEST(Mwk100Data, ResultClearing) {
  auto ergebnis = std::make_unique<Result_Mwk100>();
  Result_Mwk100& r = *ergebnis;
  r.Nachweise = kMwk_Nw_Druck | kMwk_Nw_Knicken;
  r.LF_GZG[0].Exz_korrigiert_y = 1;
  r.LF[99].Schub_U_p = 0.7;
  r.Keller_Faktor = 2.0;
  Init_Result_Mwk100(&r);
  EXPECT_EQ(r.Nachweise, 0u);
  EXPECT_DOUBLE_EQ(r.LF[99].Schub_U_p, 0.0);
  // Cleared to -1 because 0 is itself a valid catalogue position.
  EXPECT_EQ(r.Material.Katalogstein, -1);
  EXPECT_EQ(r.LF_GZG[0].Exz_korrigiert_y, 0);
  EXPECT_DOUBLE_EQ(r.Keller_Faktor, 0.0);
  EXPECT_STREQ(r.Material.Name_Moertel, "");
}

// Clearing with the rows bounded: the fixed parts before and after the
// rows and the first n rows of each list are cleared as by
// Init_Result_Mwk100; rows from n on keep their values.
TEST(Mwk100Data, ResultClearingOfTheUsedRows) {
  auto ergebnis = std::make_unique<Result_Mwk100>();
  Result_Mwk100& r = *ergebnis;
  r.Status = kMwk_Versagen;
  r.Schlankheit = 12.5;
  r.Material.Katalogstein = 3;
  r.LF[0].Druck_U_s = 0.4;
  r.LF[1].Druck_U_s = 0.5;
  r.LF[2].Druck_U_s = 0.6;
  r.LF_GZG[0].Exz_U_y = 0.3;
  r.LF_GZG[1].Exz_U_y = 0.2;
  r.Auflast_Verhaeltnis = 1.7;
  // Two rows of LF and one of LF_GZG: LF[2] and LF_GZG[1] are the first rows past the bounds and
  // must survive.
  Init_Result_Mwk100_Zeilen(&r, 2, 1);
  EXPECT_EQ(r.Status, 0u);
  EXPECT_EQ(r.Schlankheit, 0.0);
  EXPECT_EQ(r.Material.Katalogstein, -1);
  EXPECT_EQ(r.LF[0].Druck_U_s, 0.0);
  EXPECT_EQ(r.LF[1].Druck_U_s, 0.0);
  EXPECT_EQ(r.LF[2].Druck_U_s, 0.6);
  EXPECT_EQ(r.LF_GZG[0].Exz_U_y, 0.0);
  EXPECT_EQ(r.LF_GZG[1].Exz_U_y, 0.2);
  EXPECT_EQ(r.Auflast_Verhaeltnis, 0.0);
  // Counts beyond 0..100 are bounded.
  r.LF[99].Schub_U_p = 0.7;
  r.LF_GZG[0].Exz_U_y = 0.3;
  // 250 acts as 100, so the last row LF[99] is cleared; -4 acts as 0, so LF_GZG[0] keeps its 0.3.
  Init_Result_Mwk100_Zeilen(&r, 250, -4);
  EXPECT_EQ(r.LF[99].Schub_U_p, 0.0);
  EXPECT_EQ(r.LF_GZG[0].Exz_U_y, 0.3);
}

}  // namespace
}  // namespace kuvo
