// Masonry design options: defaults, check, copy and compare, the project-file
// record with its older versions, and the table of partial safety factors.
#include "codes/anwendung.h"
#include "masonry/calc_100.h"
#include "masonry/mwbemop.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kuvo {
namespace {

class MwkOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setze_Bemessungs_Anwendung(851);  // host 851
  }
  void TearDown() override { Setze_Bemessungs_Anwendung(851); }
  static void Host(int number) { Setze_Bemessungs_Anwendung(number); }
  static Stab_MwkOps* Read_Fixture(const char* name, int* tag, int norm) {
    const std::string path = std::string(KUVO_SOURCE_DIR) + "/tests/masonry/fixtures/" + name;
    FILE* file = std::fopen(path.c_str(), "r");
    EXPECT_NE(file, nullptr) << path;
    if (file == nullptr) return nullptr;
    Stab_MwkOps* ops = Read_Stab_MwkOps(tag, file, norm);
    std::fclose(file);
    return ops;
  }
  static Stab_MwkOps* Read_Text(const std::string& text, int* tag = nullptr, int norm = 9) {
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    int t = 0;
    Stab_MwkOps* ops = Read_Stab_MwkOps(tag ? tag : &t, file, norm);
    std::fclose(file);
    return ops;
  }
  // The whole content of a temporary file, which is closed.
  static std::string Content(FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    std::fclose(file);
    return text;
  }
  static std::string Written(Stab_MwkOps* ops, int tag, int norm = 9) {
    FILE* file = std::tmpfile();
    EXPECT_EQ(Write_Stab_MwkOps(ops, tag, file, norm), 1);
    return Content(file);
  }
};

TEST_F(MwkOpsTest, FieldTableCoversTheRecord) {
  EXPECT_EQ(MwkOps_Field_Bytes(), static_cast<int>(sizeof(Stab_MwkOps)));
}

TEST_F(MwkOpsTest, DefaultsAfterTheCheckOfHost851) {
  Stab_MwkOps* ops = Make_Stab_MwkOps(9);
  ASSERT_NE(ops, nullptr);
  EXPECT_EQ(ops->Reserve_1, 1);
  EXPECT_EQ(ops->Festigkeitsklasse, 7);
  EXPECT_EQ(ops->Moertelgruppe, 5);
  EXPECT_EQ(ops->Steinsorte, 1);
  EXPECT_EQ(ops->Rohdichteklasse, 4);
  EXPECT_EQ(ops->Katalogstein, -1);
  EXPECT_EQ(ops->Massivdecke, 1);
  EXPECT_EQ(ops->Reserve_3, 1);
  EXPECT_EQ(ops->Nw_Druck, 1);
  EXPECT_EQ(ops->Nw_Exzentrizitaet, 1);
  EXPECT_EQ(ops->Nw_Schiefe_Biegung, 0);  // host 851 sets it 0
  EXPECT_EQ(ops->Nw_Biegung_Knicken, 1);  // and this 1
  EXPECT_DOUBLE_EQ(ops->k_A, 1.25);
  EXPECT_DOUBLE_EQ(ops->gamma_M, 1.5);
  EXPECT_DOUBLE_EQ(ops->zeta, 0.85);
  EXPECT_DOUBLE_EQ(ops->phi_Ende, -1.0);
  EXPECT_DOUBLE_EQ(ops->c_Schub, -1.0);
  EXPECT_DOUBLE_EQ(ops->Ueberbindemass, 100.0);
  EXPECT_DOUBLE_EQ(ops->Steinlaenge, 498.0);
  EXPECT_DOUBLE_EQ(ops->Steinbreite, 240.0);
  EXPECT_DOUBLE_EQ(ops->Steinhoehe, 248.0);
  EXPECT_DOUBLE_EQ(ops->Bodenwichte, 19.0);
  EXPECT_DOUBLE_EQ(ops->Erddruckbeiwert, 0.39);
  EXPECT_EQ(ops->Elementmauerwerk, 0);
  EXPECT_EQ(ops->Giebelwand, 0);
  Free_Stab_MwkOps(ops);
  Free_Stab_MwkOps(nullptr);
}

// The defaults are the constant template checked under the caller's code:
// code 0 has no code-22 adjustments (k_A 1.25 as the table gives it), code 22
// takes k_A from the engine (0), and asking under 22 in between leaves the
// next answer under code 9 as it was (equal to the one under code 0).
TEST_F(MwkOpsTest, DefaultsFollowTheCallersCode) {
  Stab_MwkOps a, b, c;
  Set_Stab_MwkOps_Defaults(&a, 0);
  Set_Stab_MwkOps_Defaults(&b, 22);
  Set_Stab_MwkOps_Defaults(&c, 9);
  EXPECT_DOUBLE_EQ(a.k_A, 1.25);
  EXPECT_DOUBLE_EQ(b.k_A, 0.0);
  EXPECT_DOUBLE_EQ(c.k_A, 1.25);
  EXPECT_EQ(Compare_Stab_MwkOps(&a, &c, 0.0), 1);
  EXPECT_EQ(Compare_Stab_MwkOps(&a, &b, 0.0), 0);
  Set_Stab_MwkOps_Defaults(nullptr, 9);  // ignored
}

// Unit height 0 becomes 113 mm (2DF), an overlap of 0 then 0.4·113 = 45.2 mm.
TEST_F(MwkOpsTest, CheckUnitDimensions) {
  Stab_MwkOps ops;
  Set_Stab_MwkOps_Defaults(&ops, 9);
  ops.Steinlaenge = ops.Steinbreite = ops.Steinhoehe = ops.Ueberbindemass = 0.0;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_DOUBLE_EQ(ops.Steinlaenge, 240.0);
  EXPECT_DOUBLE_EQ(ops.Steinbreite, 115.0);
  EXPECT_DOUBLE_EQ(ops.Steinhoehe, 113.0);
  EXPECT_NEAR(ops.Ueberbindemass, 45.2, 1e-12);
  Check_Stab_MwkOps(nullptr, 9);
}

TEST_F(MwkOpsTest, CheckReductionHostsAndCode22) {
  Stab_MwkOps ops;
  Set_Stab_MwkOps_Defaults(&ops, 9);
  struct Case { int norm, freie, moertel, result; } cases[] = {
      {22, 0, 3, 1}, {22, 0, 5, 0}, {22, 1, 3, 0}, {9, 0, 3, 0},
  };
  for (const auto& c : cases) {
    ops.fk_Abminderung = 1; ops.Freie_Parameter = c.freie; ops.Moertelgruppe = c.moertel;
    Check_Stab_MwkOps(&ops, c.norm);
    EXPECT_EQ(ops.fk_Abminderung, c.result) << c.norm << " " << c.freie << " " << c.moertel;
  }

  // Code 22: k_A 0, no 5 % rule, no unintended horizontal load, whatever the host.
  for (int host : {851, 873, 785, 960, 100}) {
    Host(host);
    ops.k_A = 1.25; ops.Knotenmomente_5Prozent = 1; ops.Nw_Horizontallast = 1;
    Check_Stab_MwkOps(&ops, 22);
    EXPECT_DOUBLE_EQ(ops.k_A, 0.0) << host;
    EXPECT_EQ(ops.Knotenmomente_5Prozent, 0);
    EXPECT_EQ(ops.Nw_Horizontallast, 0);
  }

  // Code 9 from here on.
  // 785: direction 1, so no biaxial bending.
  Host(785);
  ops.Schnittgroessen_Richtung = 0; ops.Nw_Schiefe_Biegung = 1; ops.k_A = 1.25; ops.c_Schub = 0.5;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_EQ(ops.Schnittgroessen_Richtung, 1);
  EXPECT_EQ(ops.Nw_Schiefe_Biegung, 0);
  EXPECT_DOUBLE_EQ(ops.k_A, 1.0);
  EXPECT_DOUBLE_EQ(ops.c_Schub, -1.0);
  // 873: biaxial bending stays on only with direction 0.
  Host(873);
  ops.Schnittgroessen_Richtung = 0;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_EQ(ops.Nw_Schiefe_Biegung, 1);
  ops.Schnittgroessen_Richtung = 2;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_EQ(ops.Nw_Schiefe_Biegung, 0);
  // Any other host: direction 1 and the basement proof off.
  Host(206);
  ops.Schnittgroessen_Richtung = 0; ops.Nw_Kellerwand = 1;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_EQ(ops.Schnittgroessen_Richtung, 1);
  EXPECT_EQ(ops.Nw_Kellerwand, 0);
  // 960 keeps the switches.
  Host(960);
  ops.Nw_Kellerwand = 1; ops.Nw_Zug = 1;
  Check_Stab_MwkOps(&ops, 9);
  EXPECT_EQ(ops.Nw_Kellerwand, 1);
  EXPECT_EQ(ops.Nw_Zug, 1);
}

TEST_F(MwkOpsTest, WriteFormatOfVersion27) {
  Stab_MwkOps ops;
  Set_Stab_MwkOps_Defaults(&ops, 9);
  ops.Reserve_2 = 5; ops.Reserve_4 = 6;
  EXPECT_EQ(Written(&ops, 3),
            " 3 27\n"
            " 1 7 5 1\n"
            " 1.250000 0.000000 0.850000 0.000000 -1.000000\n"
            " 0 0 1 0 1 1\n"
            " 1 0.000000 -1.000000 0 0 0 1 0 0\n"
            " 0.000000 0.000000 0.000000 0.000000 0.000000 0 100.000000 0 1.500000 0\n"
            " -1 0 0.000000 0.000000 0.000000 19.000000 0.000000\n"
            " 498.000000 240.000000 248.000000 1 4\n"
            " 0 1 0 0 0 0 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
            " 0 1 0.000000 0.000000 0.000000 0.390000 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
            " 0 0.000000 0\n");
  EXPECT_EQ(ops.Reserve_2, 0);  // the writer checks first
  EXPECT_EQ(ops.Reserve_4, 0);
  EXPECT_EQ(Write_Stab_MwkOps(nullptr, 0, stdout, 9), 0);
}

TEST_F(MwkOpsTest, RoundTripGivesTheSameRecord) {
  for (int norm : {9, 22}) {
    Stab_MwkOps ops;
    Set_Stab_MwkOps_Defaults(&ops, norm);
    ops.Festigkeitsklasse = 4; ops.Moertelgruppe = 3; ops.Steinsorte = 0; ops.Lochbild = 1;
    ops.Katalogstein = 22; ops.fk_Abminderung = 1; ops.Einspannung_oben = 30; ops.Auflager_zentrieren = 2;
    ops.Gelenkig_aussen = 3; ops.Elementmauerwerk = 1; ops.Giebelwand = 1; ops.Knotenmomente_unreduziert = 1;
    ops.fk = 4.123456789; ops.E = 4535.8; ops.phi_Ende = 0.75; ops.a1 = 25.0; ops.l1 = 20.0; ops.d1 = 17.5;
    ops.e1 = -1.25; ops.Ueberbindemass = 99.6; ops.Fuss_Exzentrizitaet = -1.5; ops.Kopflast_Anteil = 0.25;
    ops.Pressungsfaktor = 1.3; ops.w_Ed = 0.55; ops.Deckenauflagertiefe = 12.0; ops.Reserve_5 = 3.5;
    ops.Daemmstreifen = 2.5; ops.Grenzschlankheit = 12.0; ops.Reserve_1 = 4; ops.Reserve_3 = 8;
    ops.Schnittgroessen_Richtung = 2; ops.Reserve_2 = 9; ops.Reserve_4 = 9;
    const std::string text = Written(&ops, 17, norm);
    int tag = 0;
    Stab_MwkOps* back = Read_Text(text, &tag, norm);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(tag, 17);
    EXPECT_EQ(Compare_Stab_MwkOps(&ops, back, 0.5e-6), 1) << text;
    EXPECT_EQ(back->fk_Abminderung, norm == 22 ? 1 : 0);
    EXPECT_EQ(back->Reserve_2, 0);
    EXPECT_EQ(back->Reserve_4, 0);
    EXPECT_NEAR(back->fk, 4.123457, 1e-9);  // six decimals
    Free_Stab_MwkOps(back);
  }
}

// The check's input keeps the options right behind a 32-bit integer
// (Data_Mwk100::Optionen after Lasten_absolut). There every double of the
// record must still sit on an 8-byte boundary, and the field table's copy,
// check, write and read work on the record in place.
//   Defaults (DIN 1053-100): k_A = 1.25, overlap 100 mm.
//   Copied in: unit height 0, overlap 0, f_k = 3.7 MN/m².
//   Check: unit height 113 mm (2DF), overlap 0.4 · 113 = 45.2 mm.
//   Written and read back: the same record; copied out again: the same.
TEST_F(MwkOpsTest, OptionsInsideTheCheckInputStayAligned) {
  auto d = std::make_unique<Data_Mwk100>();
  Init_Data_Mwk100(d.get());
  Stab_MwkOps& o = d->Optionen;
  const auto base = reinterpret_cast<std::uintptr_t>(&o);
  for (std::size_t offset : {offsetof(Stab_MwkOps, k_A), offsetof(Stab_MwkOps, Ueberbindemass),
                             offsetof(Stab_MwkOps, Daemmstreifen)})
    EXPECT_EQ((base + offset) % alignof(double), 0u) << MwkOps_Field_Name(offset);
  EXPECT_DOUBLE_EQ(o.k_A, 1.25);
  EXPECT_DOUBLE_EQ(o.Ueberbindemass, 100.0);

  Stab_MwkOps given;
  Set_Stab_MwkOps_Defaults(&given, 9);
  given.Steinhoehe = 0.0;
  given.Ueberbindemass = 0.0;
  given.fk = 3.7;
  Copy_Stab_MwkOps(&given, &o);
  EXPECT_EQ(Compare_Stab_MwkOps(&given, &o, 0.0), 1);
  Check_Stab_MwkOps(&o, 9);
  EXPECT_DOUBLE_EQ(o.Steinhoehe, 113.0);
  EXPECT_NEAR(o.Ueberbindemass, 45.2, 1e-12);
  EXPECT_DOUBLE_EQ(o.fk, 3.7);

  Stab_MwkOps* back = Read_Text(Written(&o, 3), nullptr, 9);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Compare_Stab_MwkOps(back, &o, 0.5e-6), 1);
  EXPECT_NEAR(back->Ueberbindemass, 45.2, 0.5e-6);
  Copy_Stab_MwkOps(back, &given);
  EXPECT_EQ(Compare_Stab_MwkOps(&given, &o, 0.5e-6), 1);
  Free_Stab_MwkOps(back);
}

TEST_F(MwkOpsTest, OlderVersionsReadWithTheirConversions) {
  int tag = -1;
  // Version 4: the overlap ratio 0.5 × the default unit height 248 = 124 mm;
  // below version 21 fk_Abminderung 1, kept under code 22 (typed, mortar III).
  Stab_MwkOps* v4 = Read_Fixture("MWKOPS_V04.TXT", &tag, 22);
  ASSERT_NE(v4, nullptr);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(v4->Festigkeitsklasse, 5);
  EXPECT_EQ(v4->Moertelgruppe, 3);
  EXPECT_EQ(v4->Steinsorte, 0);
  EXPECT_EQ(v4->Stossfuge_unvermoertelt, 1);
  EXPECT_DOUBLE_EQ(v4->Ueberbindemass, 124.0);
  EXPECT_EQ(v4->fk_Abminderung, 1);
  EXPECT_EQ(v4->Katalogstein, -1);
  Free_Stab_MwkOps(v4);

  // Version 9: the rest of the line "1 0" sets both node-moment switches.
  Stab_MwkOps* v9 = Read_Fixture("MWKOPS_V09.TXT", &tag, 9);
  ASSERT_NE(v9, nullptr);
  EXPECT_EQ(v9->Knotenmomente_5Prozent, 1);
  EXPECT_EQ(v9->Halbe_Nutzlast, 1);
  EXPECT_DOUBLE_EQ(v9->Ueberbindemass, 0.4 * 248.0);
  Free_Stab_MwkOps(v9);

  // Version 10: ratio 0.4 × unit height 249 = 99.6 mm; the 5 % switch and
  // the half imposed load stored apart.
  Stab_MwkOps* v10 = Read_Fixture("MWKOPS_V10.TXT", &tag, 9);
  ASSERT_NE(v10, nullptr);
  EXPECT_NEAR(v10->Ueberbindemass, 99.6, 1e-9);
  EXPECT_EQ(v10->Knotenmomente_5Prozent, 0);
  EXPECT_EQ(v10->Halbe_Nutzlast, 1);
  EXPECT_EQ(v10->Knick_Eingabe, 1);
  EXPECT_EQ(v10->Veraenderlich_belastend, 1);
  Free_Stab_MwkOps(v10);

  // Version 20: fk_Abminderung 1, cleared by the check under code 9, kept
  // under code 22 for typed masonry with mortar III.
  Stab_MwkOps* v20 = Read_Fixture("MWKOPS_V20.TXT", &tag, 9);
  ASSERT_NE(v20, nullptr);
  EXPECT_EQ(tag, 5);
  EXPECT_EQ(v20->fk_Abminderung, 0);
  EXPECT_EQ(v20->Einspannung_oben, 20);
  EXPECT_EQ(v20->Knotenmomente_unreduziert, 1);
  EXPECT_NEAR(v20->Ueberbindemass, 45.2, 1e-9);
  Free_Stab_MwkOps(v20);
  v20 = Read_Fixture("MWKOPS_V20.TXT", &tag, 22);
  ASSERT_NE(v20, nullptr);
  EXPECT_EQ(v20->fk_Abminderung, 1);
  Free_Stab_MwkOps(v20);

  // Versions 26 (without Reserve_4) and 27 store the overlap in mm.
  for (const char* name : {"MWKOPS_V26.TXT", "MWKOPS_V27.TXT"}) {
    Stab_MwkOps* ops = Read_Fixture(name, &tag, 22);
    ASSERT_NE(ops, nullptr) << name;
    EXPECT_DOUBLE_EQ(ops->Ueberbindemass, 120.0);
    EXPECT_EQ(ops->Katalogstein, 7);
    EXPECT_DOUBLE_EQ(ops->Steinbreite, 175.0);
    EXPECT_DOUBLE_EQ(ops->a1, 25.0);
    EXPECT_DOUBLE_EQ(ops->Pressungsfaktor, 1.3);
    EXPECT_DOUBLE_EQ(ops->w_Ed, 0.5);
    EXPECT_DOUBLE_EQ(ops->Deckenauflagertiefe, 12.0);
    EXPECT_DOUBLE_EQ(ops->Daemmstreifen, 2.5);
    EXPECT_EQ(ops->Schnittgroessen_Richtung, 1);
    EXPECT_EQ(ops->Einspannung_oben, 30);
    EXPECT_EQ(ops->Bemessungssituation, 3);
    EXPECT_EQ(ops->fk_Abminderung, 1);
    EXPECT_EQ(ops->Reserve_4, 0);
    EXPECT_DOUBLE_EQ(ops->k_A, 0.0);
    Free_Stab_MwkOps(ops);
  }
}

TEST_F(MwkOpsTest, FailingAndEmptyRecords) {
  int tag = -1;
  EXPECT_EQ(Read_Fixture("MWKOPS_V28.TXT", &tag, 9), nullptr);
  EXPECT_EQ(tag, 1);
  EXPECT_EQ(Read_Text(" 7\n"), nullptr);                    // no version
  EXPECT_EQ(Read_Text(" 0 27\n 1 7 5\n"), nullptr);          // short record
  EXPECT_EQ(Read_Text(" 0 4\n 1 7 5 1 x\n"), nullptr);       // not a number

  // A negative version reads nothing: the defaults, with fk_Abminderung 1
  // below version 21 (cleared by the check for thin-bed mortar).
  Stab_MwkOps* ops = Read_Text(" 0 -1\n");
  ASSERT_NE(ops, nullptr);
  Stab_MwkOps defaults;
  Set_Stab_MwkOps_Defaults(&defaults, 9);
  EXPECT_EQ(Compare_Stab_MwkOps(ops, &defaults, 0.0), 1);
  Free_Stab_MwkOps(ops);

  // Version 9 whose rest of line holds no number: both switches keep their defaults.
  std::string v9 =
      " 0 9\n 1 7 5 1\n 1.25 0 0.85 0 -1\n 0 0 1 0 1 1\n 1 0 -1 0 0 0 1 0 0\n"
      " 0 0 0 0 0 0 0.4 0 1.5 0\n -1 0 0 0 0 19 0\n 498 240 248 1 4\n 1 1 ohne Zahl\n";
  ops = Read_Text(v9);
  ASSERT_NE(ops, nullptr);
  EXPECT_EQ(ops->Knotenmomente_5Prozent, 0);
  EXPECT_EQ(ops->Halbe_Nutzlast, 0);
  Free_Stab_MwkOps(ops);
}

}  // namespace
}  // namespace kuvo
