// Design options of a concrete area member: the field table, the template
// after its check, the group copy and the check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "concrete/materials/fwbemop.h"
#include "host/velkwin.h"

#include "anwendung.h"
#include "stab_modul.h"

namespace kuvo {
namespace {

// A file that cannot be opened gives an empty string, so a missing transcript shows up as a failed
// search in the test. Binary mode keeps the line ends as written, which matters because one
// searched line ends in "\n".
std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The switches that the concrete wall type sets at start-up.
class FwOps : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so every test starts with fresh switches.
  // This is needed because the check writes to the module as well as to the record, as the option
  // level test shows.
  BemeOps_Modul modul = Wand_Modulstart();
  // gtest runs this even when an ASSERT has left the test body early, so a transcript setting does
  // not carry over into the next test.
  void TearDown() override { host::Set_Transcript_File(""); }
  // Starts a transcript of the host's messages and answers.
  std::string Start_Transcript(const char* name, const char* script = "") {
    // The path lies in the build directory and is returned so that the test can read the file
    // after it has ended the transcript.
    const std::string path = std::string(KUVO_BINARY_DIR) + "/" + name;
    // The reset comes first so that the transcript file and the event script are set on a host
    // that is already fresh.
    host::Reset_Host(800, 600);
    host::Set_Transcript_File(path);
    host::Set_Event_Script_Text(script);
    return path;
  }
};

// Every field of the table owns its bytes alone, and the compare sees a
// change of each of them.
TEST_F(FwOps, TheFieldTableCoversEachFieldOnce) {
  // The callback captures nothing and reaches its results only through the user pointer, so
  // everything it collects sits in one struct.
  struct Sammlung {
    // One counter per byte of the record, counting how many fields have claimed that byte.
    std::vector<unsigned char> besetzt = std::vector<unsigned char>(sizeof(Faltwerk_BemeOps), 0);
    std::set<std::string> namen;
    bool ueberlappt = false;
    std::vector<std::pair<std::size_t, std::size_t>> felder;
  } s;
  FwOps_For_Each_Field(
      [](const char* name, std::size_t offset, std::size_t size, void* user) {
        auto& s = *static_cast<Sammlung*>(user);
        s.namen.insert(name);
        s.felder.emplace_back(offset, size);
        // The post-increment yields the count before this field. The first field to claim a byte
        // sees 0, a second one sees 1 and sets the flag. Two fields of 8 bytes at offsets 8 and 12
        // would meet in bytes 12 to 15.
        for (std::size_t i = offset; i < offset + size; ++i) s.ueberlappt |= s.besetzt[i]++ != 0;
      },
      &s);
  EXPECT_FALSE(s.ueberlappt);
  // The set drops a repeated name while the vector keeps each entry, so the sizes differ as soon
  // as two fields share a name.
  EXPECT_EQ(s.namen.size(), s.felder.size());
  const Faltwerk_BemeOps a{};
  for (auto [offset, size] : s.felder) {
    Faltwerk_BemeOps b{};
    // One flipped bit in the field's first byte is enough. On a little-endian machine that is the
    // lowest mantissa byte of a double, so a field of 0.0 becomes a tiny denormal number. Only a
    // compare with tolerance 0.0 is sure to see it.
    reinterpret_cast<unsigned char*>(&b)[offset] ^= 0x40;
    EXPECT_NE(Compare_Faltwerk_BemeOps(&a, &b, 0.0), nullptr) << FwOps_Field_Name(offset);
  }
  // The declared fields between the first and the last field leave no byte
  // to the table but padding: sizes add up to the record within alignment.
  std::size_t summe = 0;
  for (auto f : s.felder) summe += f.second;
  // The difference is unsigned. If the sizes added up to more than the record, it would wrap to a
  // huge number and fail here too.
  EXPECT_LE(sizeof(Faltwerk_BemeOps) - summe, 8u * sizeof(double));
}

// The template after its check, application 851, C20/25 and B500A:
//   EN 1992-1-1 Table 3.1: fctm = 0.3·20^(2/3) = 0.3·7.3681 = 2.2104;
//     fcm = 28, Ecm = 22000·(28/10)^0.3 = 22000·1.36190 = 29 962.0.
//   DIN 1045-1 (9.1.3): Ec0m = 9500·(20 + 8)^(1/3) = 9500·3.03659 = 28 847.6,
//     αi = 0.8 + 0.2·28/88 = 0.86364, Ecm = αi·Ec0m = 24 913.8;
//     fctm = 0.30·20^(2/3) = 2.2104 (Tab. 9).
//   E_ct,R = 40000·(1 − e^(−2.2104/2.7)) = 40000·(1 − 0.44103) = 22 359.4.
//   B500A: fyk 500, ftk = 1.05·500 = 525, εuk 25 ‰, Es 200 000.
TEST_F(FwOps, TheTemplateAfterItsCheckHoldsC20AndB500A) {
  Faltwerk_BemeOps o;
  // Only the build is called, with no separate check, so the derived moduli and strengths must
  // already be in place when it returns.
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  EXPECT_NEAR(o.Ecm_EC2, 29962.0, 0.1);
  EXPECT_NEAR(o.fctm_EC2, 2.2104, 0.0001);
  EXPECT_NEAR(o.Ecm_DIN, 24913.8, 0.1);
  EXPECT_NEAR(o.fctm_DIN, 2.2104, 0.0001);
  EXPECT_NEAR(o.fct_R, 2.2104, 0.0001);
  EXPECT_NEAR(o.Ect_R, 22359.4, 0.1);
  for (double v : {o.fck_DIN, o.fck_EC2}) EXPECT_DOUBLE_EQ(v, 20.0);
  for (double v : {o.fyk_DIN, o.fyk_EC2, o.fyk_Bue_DIN, o.fyk_Bue_EC2}) EXPECT_DOUBLE_EQ(v, 500.0);
  // ftk is a product, 1.05 times 500, and need not be exact in binary, hence the small tolerance.
  // The values around it are compared as plain table numbers.
  for (double v : {o.ftk_DIN, o.ftk_EC2, o.ftk_Bue_DIN, o.ftk_Bue_EC2}) EXPECT_NEAR(v, 525.0, 1e-9);
  for (double v : {o.eps_su_DIN, o.eps_uk_EC2, o.eps_su_Bue_DIN, o.eps_uk_Bue_EC2}) EXPECT_DOUBLE_EQ(v, 25.0);
  for (double v : {o.Es_DIN, o.Es_EC2, o.Es_Bue_DIN, o.Es_Bue_EC2}) EXPECT_DOUBLE_EQ(v, 200000.0);
  // The check's own settings of this system.
  EXPECT_EQ(o.Mindestbewehrung_DIN, 3);
  EXPECT_EQ(o.Mindestbewehrung_EC2, 3);
  EXPECT_EQ(o.Mindestbew_Richtung_DIN, 2);
  EXPECT_DOUBLE_EQ(o.dsigma_RskV_DIN, 0.0);
  EXPECT_DOUBLE_EQ(o.dsigma_RskV_EC2, 0.0);
  EXPECT_DOUBLE_EQ(o.Alpha_EC2, 0.0);
  EXPECT_EQ(o.Riss_Option_2_DIN, -1);
  // Mask 0 means that the template used as a copy source passes on all groups, not none.
  EXPECT_EQ(o.Gruppenmaske, 0);
  EXPECT_DOUBLE_EQ(o.kzt0_DIN, 1.0);
  EXPECT_DOUBLE_EQ(o.wk2_EC2, 0.3);
}

// Application defaults that differ from the table's first value.
TEST_F(FwOps, TheTemplateTakesTheDefaultsOfTheApplication) {
  // One row holds an application number and the values its template must show. Each value is
  // tested on the DIN or the EC 2 field, and wk on one field of each set.
  struct Fall {
    int app;
    int transformation;
    int mindestbew;
    int richtung;
    double strebenwinkel;
    double bewehrungswinkel;
    double dsigma_Rsk;
    double wk;
  };
  const Fall faelle[] = {
      {851, 0, 3, 2, 0.0, 90.0, 85.0, 0.3},  {889, 0, 3, 2, 0.0, 90.0, 85.0, 0.3},
      {206, 0, 2, 0, 0.0, 90.0, 85.0, 0.3},  {902, 0, 2, 0, 0.0, 90.0, 125.0, 0.2},
      {897, 2, 1, 2, 0.0, 90.0, 85.0, 0.3},  {916, 2, 1, 0, 0.0, 90.0, 125.0, 0.2},
      {925, 2, 1, 1, 45.0, 45.0, 85.0, 0.3},
  };
  for (const Fall& f : faelle) {
    // The application must be set before the build, because the template takes its defaults from
    // it. The object lives for one pass of the loop, so each row has its own.
    Anwendung app(f.app);
    Faltwerk_BemeOps o;
    Build_Faltwerk_BemeOps_Vorlage(&o, modul);
    EXPECT_EQ(o.Transformationsverfahren, f.transformation) << f.app;
    EXPECT_EQ(o.Mindestbewehrung_DIN, f.mindestbew) << f.app;
    EXPECT_EQ(o.Mindestbew_Richtung_EC2, f.richtung) << f.app;
    EXPECT_DOUBLE_EQ(o.Strebenwinkel_DIN, f.strebenwinkel) << f.app;
    EXPECT_DOUBLE_EQ(o.Bewehrungswinkel_EC2, f.bewehrungswinkel) << f.app;
    EXPECT_DOUBLE_EQ(o.dsigma_Rsk_DIN, f.dsigma_Rsk) << f.app;
    EXPECT_DOUBLE_EQ(o.wk_EC2, f.wk) << f.app;
    EXPECT_DOUBLE_EQ(o.wk2_DIN, f.wk) << f.app;
  }
}

TEST_F(FwOps, MakeGivesTheTemplateAndFreeTakesNull) {
  Faltwerk_BemeOps* o = Make_Faltwerk_BemeOps(modul);
  ASSERT_NE(o, nullptr);
  Faltwerk_BemeOps t;
  Build_Faltwerk_BemeOps_Vorlage(&t, modul);
  // Tolerance 0.0 demands that the allocated record and the one filled in place agree exactly. A
  // null result means that no differing field was found.
  EXPECT_EQ(Compare_Faltwerk_BemeOps(o, &t, 0.0), nullptr);
  Free_Faltwerk_BemeOps(o);
  // From here on, null is passed to each function in turn, and for the copy on either side. The
  // calls must return without touching a record, and the check reports 0.
  Free_Faltwerk_BemeOps(nullptr);
  Set_Faltwerk_BemeOps_Defaults(nullptr, modul);
  Build_Faltwerk_BemeOps_Vorlage(nullptr, modul);
  Copy_Faltwerk_BemeOps(nullptr, &t, modul);
  Copy_Faltwerk_BemeOps(&t, nullptr, modul);
  EXPECT_EQ(Check_Faltwerk_BemeOps(nullptr, modul), 0);
}

// ---- Group copy ------------------------------------------------------------------

// A record whose every group differs from the template.
Faltwerk_BemeOps Anders() {
  Faltwerk_BemeOps o;
  BemeOps_Modul modul = Wand_Modulstart();
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  o.Bewehrungsanordnung = 1;           // 4
  o.Max_Bewehrungsgrad = 4.0;          // 4
  o.Achsabstand_1o = 5.0;              // 8
  o.Grundbewehrung_2u = 3.35;          // 16
  o.Grundbewehrung_Buegel = 1.0;       // 16
  o.D1045_Option_4 = 1;                // 128
  o.Rohdichte_DIN = 2000.0;            // 2048
  o.wk_EC2 = 0.2;                      // 2^20
  o.Faktor_sigma_s_DIN = 0.7;          // 32768
  o.w_req = 20.0;                      // 2^26
  // A field without a group bit, set so that a copy of the whole record would be noticed.
  o.Reserve_Int_2 = 9;                 // no group
  return o;
}

TEST_F(FwOps, GroupCopyWithMaskZeroTakesEveryGroup) {
  Faltwerk_BemeOps q = Anders();
  Faltwerk_BemeOps z;
  Build_Faltwerk_BemeOps_Vorlage(&z, modul);
  // The target's mask must have no say. If 12 = 4 + 8 were used, the stirrup value of group 16 and
  // the fields of the higher groups would not arrive.
  z.Gruppenmaske = 12;
  Copy_Faltwerk_BemeOps(&q, &z, modul);
  EXPECT_EQ(z.Gruppenmaske, 0);
  EXPECT_EQ(z.Bewehrungsanordnung, 1);
  EXPECT_DOUBLE_EQ(z.Achsabstand_1o, 5.0);
  EXPECT_DOUBLE_EQ(z.Grundbewehrung_Buegel, 1.0);
  EXPECT_EQ(z.D1045_Option_4, 1);
  EXPECT_DOUBLE_EQ(z.Rohdichte_DIN, 2000.0);
  EXPECT_DOUBLE_EQ(z.wk_EC2, 0.2);
  EXPECT_DOUBLE_EQ(z.w_req, 20.0);
  EXPECT_EQ(z.Reserve_Int_2, 0);  // outside the groups: the template's value
}

TEST_F(FwOps, GroupCopyOfMaskFourTakesTheNineGeneralFields) {
  Faltwerk_BemeOps q = Anders();
  q.Transformationsverfahren = 2;
  q.Allg_Option_1 = 1;
  q.Bemessung_aktiv = 0;
  q.Allg_Wert_1 = q.Allg_Wert_2 = q.Allg_Wert_3 = 7.0;
  q.Bewehrungswinkel_2 = 60.0;
  q.Gruppenmaske = 4;
  Faltwerk_BemeOps z;
  Build_Faltwerk_BemeOps_Vorlage(&z, modul);
  // Snapshot before the copy, the base for the expected record below.
  const Faltwerk_BemeOps vorher = z;
  Copy_Faltwerk_BemeOps(&q, &z, modul);
  EXPECT_EQ(z.Gruppenmaske, 0);
  EXPECT_EQ(z.Transformationsverfahren, 2);
  EXPECT_EQ(z.Allg_Option_1, 1);
  EXPECT_EQ(z.Bemessung_aktiv, 0);
  EXPECT_EQ(z.Bewehrungsanordnung, 1);
  EXPECT_DOUBLE_EQ(z.Allg_Wert_3, 7.0);
  EXPECT_DOUBLE_EQ(z.Bewehrungswinkel_2, 60.0);
  EXPECT_DOUBLE_EQ(z.Max_Bewehrungsgrad, 4.0);
  // Everything else as before.
  Faltwerk_BemeOps erwartet = vorher;
  erwartet.Transformationsverfahren = 2;
  erwartet.Allg_Option_1 = 1;
  erwartet.Bemessung_aktiv = 0;
  erwartet.Bewehrungsanordnung = 1;
  erwartet.Allg_Wert_1 = erwartet.Allg_Wert_2 = erwartet.Allg_Wert_3 = 7.0;
  erwartet.Bewehrungswinkel_2 = 60.0;
  erwartet.Max_Bewehrungsgrad = 4.0;
  EXPECT_EQ(Compare_Faltwerk_BemeOps(&z, &erwartet, 0.0), nullptr);
}

TEST_F(FwOps, GroupCopyOfMaskTwentyEightLeavesTheCodeSets) {
  Faltwerk_BemeOps q = Anders();
  // Bits 4, 8 and 16 give 28. The source still carries changed values in higher groups, which is
  // what makes the second half of the expectations meaningful.
  q.Gruppenmaske = 4 + 8 + 16;
  Faltwerk_BemeOps z;
  Build_Faltwerk_BemeOps_Vorlage(&z, modul);
  Copy_Faltwerk_BemeOps(&q, &z, modul);
  EXPECT_EQ(z.Gruppenmaske, 0);
  EXPECT_EQ(z.Bewehrungsanordnung, 1);
  EXPECT_DOUBLE_EQ(z.Achsabstand_1o, 5.0);
  EXPECT_DOUBLE_EQ(z.Grundbewehrung_2u, 3.35);
  EXPECT_DOUBLE_EQ(z.Grundbewehrung_Buegel, 1.0);
  // From here on the target keeps the template's values: 2200 and not 2000 for the density, 0.3
  // and not 0.2 for wk, 15 and not 20 for w_req.
  EXPECT_EQ(z.D1045_Option_4, 0);
  EXPECT_DOUBLE_EQ(z.Rohdichte_DIN, 2200.0);
  EXPECT_DOUBLE_EQ(z.wk_EC2, 0.3);
  EXPECT_DOUBLE_EQ(z.Faktor_sigma_s_DIN, 0.8);
  EXPECT_DOUBLE_EQ(z.w_req, 15.0);
}

TEST_F(FwOps, TheGroupsOfEachFieldFollowTheSets) {
  EXPECT_EQ(FwOps_Field_Group(offsetof(Faltwerk_BemeOps, xd_Grenze_EC2)), kFwGr_EC2_Material);
  EXPECT_EQ(FwOps_Field_Group(offsetof(Faltwerk_BemeOps, Zusatz_Wert_DIN)), kFwGr_DIN_Zusatz);
  EXPECT_EQ(FwOps_Field_Group(offsetof(Faltwerk_BemeOps, t0_EC2)), kFwGr_EC2_Ermuedung);
  // The mask belongs to no group itself, so it is not copied like a field, and the target ends
  // with 0 after each copy above.
  EXPECT_EQ(FwOps_Field_Group(offsetof(Faltwerk_BemeOps, Gruppenmaske)), 0);
  EXPECT_EQ(FwOps_Field_Group(offsetof(Faltwerk_BemeOps, Reserve_Dbl_16)), 0);
  // The page's mask of this system: general groups, DIN and EC 2 sets.
  EXPECT_EQ(Get_Faltwerk_Gruppenmaske_Standard(modul),
            2 + 4 + 8 + 16 + 2048 + 4096 + 8192 + 16384 + 32768 + (1 << 22) + (1 << 24) + (1 << 17) + (1 << 18) +
                (1 << 19) + (1 << 20) + (1 << 21) + (1 << 23) + (1 << 25) + (1 << 26));
}

// ---- Check -----------------------------------------------------------------------

TEST_F(FwOps, TransformationOnSkewLayersIsChangedWithAMessage) {
  struct Fall {
    int app;
    int verfahren;
  };
  // The expected method is the application's own default from the template test: 2 for 897 and
  // 925, 0 for 206 and 851.
  for (Fall f : {Fall{897, 2}, Fall{206, 0}, Fall{851, 0}, Fall{925, 2}}) {
    Anwendung app(f.app);
    const std::string path = Start_Transcript("fwbemop_transformation.txt");
    Faltwerk_BemeOps o;
    Build_Faltwerk_BemeOps_Vorlage(&o, modul);
    // Set after the build, since method 1 together with a skew arrangement is the pair that the
    // check must not let stand.
    o.Transformationsverfahren = 1;
    o.Bewehrungsanordnung = 2;
    Check_Faltwerk_BemeOps(&o, modul);
    EXPECT_EQ(o.Transformationsverfahren, f.verfahren) << f.app;
    // Shown every time.
    o.Transformationsverfahren = 1;
    o.Bewehrungsanordnung = 3;
    Check_Faltwerk_BemeOps(&o, modul);
    // The transcript is ended before the file is read, so that both messages are in it.
    host::Set_Transcript_File("");
    const std::string t = Read_Text(path);
    const std::string zeile = "| Die Schnittgrößentransformation nach EC 2 (6.92)\n";
    const auto erste = t.find(zeile);
    // Must be an ASSERT: with npos, the next search would start at npos + 1, which wraps to 0.
    ASSERT_NE(erste, std::string::npos) << f.app;
    // Searching from one character past the first hit finds only a second message, which proves
    // that the check does not fall silent after the first.
    EXPECT_NE(t.find(zeile, erste + 1), std::string::npos) << f.app;
    EXPECT_NE(t.find("| Das Transformationsverfahren wird geändert!"), std::string::npos);
  }
  // Orthogonal layers keep the method.
  Faltwerk_BemeOps o;
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  o.Transformationsverfahren = 1;
  o.Bewehrungsanordnung = 1;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_EQ(o.Transformationsverfahren, 1);
}

TEST_F(FwOps, OptionLevelZeroClearsJointAndCreepAndBothSwitches) {
  Faltwerk_BemeOps o;
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  o.Verbundfuge_DIN = o.Verbundfuge_EC2 = 1;
  o.Kriechen_Schwinden_DIN = o.Kriechen_Schwinden_EC2 = 1;
  // These two switches go the other way: they start at 0 and the check must turn them on.
  o.Rissbreite_Last_DIN = 0;
  o.Schub_Option_4_EC2 = 0;
  o.Bewehrungswinkel_DIN = 60.0;
  modul.Expositionsklasse = 1;
  // Level 0 is what triggers the clearing. It is set after the build, so the record holds
  // full-level values until the explicit check.
  modul.Optionsstufe = 0;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_EQ(o.Verbundfuge_DIN, 0);
  EXPECT_EQ(o.Verbundfuge_EC2, 0);
  EXPECT_EQ(o.Kriechen_Schwinden_DIN, 0);
  EXPECT_EQ(o.Kriechen_Schwinden_EC2, 0);
  EXPECT_EQ(modul.Kriechen_Schwinden, 0);
  // The check resets the caller's module too, from 1 to 0, so later calls with the same module see
  // the change.
  EXPECT_EQ(modul.Expositionsklasse, 0);
  EXPECT_EQ(o.Rissbreite_Last_DIN, 1);
  EXPECT_EQ(o.Schub_Option_4_EC2, 1);
  EXPECT_DOUBLE_EQ(o.Bewehrungswinkel_DIN, 90.0);
}

TEST_F(FwOps, FullLevelKeepsTheJointOnlyWhereTheApplicationOffersIt) {
  // Of these three, 206 and 897 keep the joint and 851 loses it. Creep and shrinkage stay on for
  // all three, unlike at level 0.
  for (int a : {206, 897, 851}) {
    Anwendung app(a);
    Faltwerk_BemeOps o;
    Build_Faltwerk_BemeOps_Vorlage(&o, modul);
    o.Verbundfuge_DIN = 1;
    o.Kriechen_Schwinden_EC2 = 1;
    // Zero is not accepted as a cover allowance here; the check puts in 2.0.
    o.c_vD_DIN = 0.0;
    Check_Faltwerk_BemeOps(&o, modul);
    EXPECT_EQ(o.Verbundfuge_DIN, a == 851 ? 0 : 1) << a;
    EXPECT_EQ(o.Kriechen_Schwinden_EC2, 1) << a;
    EXPECT_DOUBLE_EQ(o.c_vD_DIN, 2.0) << a;
  }
}

TEST_F(FwOps, UserTensileValuesSurviveWithStandardValuesOff) {
  Faltwerk_BemeOps o;
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  o.Betonzug_Standardwerte = 0;
  o.fct_R = 1.5;
  // Deliberately not the value that follows from fct_R: 40000·(1 − e^(−1.5/2.7)) would give about
  // 17 050. So the test also sees a modulus that is recomputed from the user's strength.
  o.Ect_R = 18000.0;
  o.Faktor_Entfestigung = 2.0;
  o.Faktor_Mindestzug = 0.2;
  o.Entfestigung = 0;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_DOUBLE_EQ(o.fct_R, 1.5);
  EXPECT_DOUBLE_EQ(o.Ect_R, 18000.0);
  EXPECT_DOUBLE_EQ(o.Faktor_Entfestigung, 2.0);
  EXPECT_DOUBLE_EQ(o.Faktor_Mindestzug, 0.2);
  EXPECT_EQ(o.Entfestigung, 0);
  // With the standard values on they come back.
  o.Betonzug_Standardwerte = 1;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_NEAR(o.fct_R, 2.2104, 0.0001);
  EXPECT_NEAR(o.Ect_R, 22359.4, 0.1);
  EXPECT_EQ(o.Entfestigung, 1);
}

// The free grade and a position that the list does not know keep the values
// that the user gave.
TEST_F(FwOps, FreeAndUnknownGradesKeepTheirValues) {
  Faltwerk_BemeOps o;
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  o.Betonguete_EC2 = 999;
  o.Stahlguete_EC2 = 999;
  o.fck_EC2 = 33.0;
  // Does not fit fck 33 either: fcm = 41 would give 22000·4.1^0.3, about 33 600. An Ecm derived
  // from the given strength would therefore be noticed.
  o.Ecm_EC2 = 31000.0;
  o.fyk_EC2 = 450.0;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_DOUBLE_EQ(o.fck_EC2, 33.0);
  EXPECT_DOUBLE_EQ(o.Ecm_EC2, 31000.0);
  EXPECT_DOUBLE_EQ(o.fyk_EC2, 450.0);
  EXPECT_NEAR(o.Ecm_DIN, 24913.8, 0.1);  // the DIN set still from its grade
}

TEST_F(FwOps, CrackAndMinimumReinforcementRulesOfThisSystem) {
  Faltwerk_BemeOps o;
  Build_Faltwerk_BemeOps_Vorlage(&o, modul);
  // The two code sets get different first-cracking values on purpose. DIN falls back from 2 to 1
  // and loses its inducement, while EC 2 keeps 3 together with its 1.
  o.Erstrissbildung_DIN = 2;
  o.Induzierung_DIN = 1;
  o.Erstrissbildung_EC2 = 3;
  o.Induzierung_EC2 = 1;
  o.kzt0_DIN = 0.5;   // below k_zt 0.65: raised
  o.kzt0_EC2 = 0.5;   // first cracking none: kept
  // 5 is replaced by 2, the direction that the template has for this application.
  o.Mindestbew_Richtung_DIN = 5;
  // The two sets move in opposite directions: DIN goes from 3 to 0 and EC 2 from 1 to 3.
  o.Mindestbewehrung_DIN = 3;
  o.Mindestbewehrung_EC2 = 1;
  o.Langsam_erhaertend_DIN = 1;
  // Only wk is changed; wk2 still holds 0.3 from the template and must follow to 0.2 in the check.
  o.wk_DIN = 0.2;
  Check_Faltwerk_BemeOps(&o, modul);
  EXPECT_EQ(o.Erstrissbildung_DIN, 1);
  EXPECT_EQ(o.Induzierung_DIN, 0);
  EXPECT_EQ(o.Erstrissbildung_EC2, 3);
  EXPECT_EQ(o.Induzierung_EC2, 1);
  EXPECT_DOUBLE_EQ(o.kzt0_DIN, 0.65);
  EXPECT_DOUBLE_EQ(o.kzt0_EC2, 0.5);
  EXPECT_EQ(o.Mindestbew_Richtung_DIN, 2);
  EXPECT_EQ(o.Mindestbewehrung_DIN, 0);
  EXPECT_EQ(o.Mindestbewehrung_EC2, 3);
  EXPECT_EQ(o.Langsam_erhaertend_DIN, 0);
  EXPECT_DOUBLE_EQ(o.wk2_DIN, 0.2);
}

}  // namespace
}  // namespace kuvo
