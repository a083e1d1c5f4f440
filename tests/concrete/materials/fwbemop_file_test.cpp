// Project-file record of the area-member design options: writer, reader of
// every version and the corrections of older records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/fwbemop.h"
#include "host/velkwin.h"

#include "anwendung.h"

#include "stab_modul.h"

namespace kuvo {
namespace {

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const char* name) {
  return std::string(KUVO_SOURCE_DIR) + "/tests/concrete/materials/fixtures/" + name;
}

class FwDatei : public ::testing::Test {
 protected:
  void SetUp() override { Build_Faltwerk_BemeOps_Vorlage(&vorlage, modul); }
  void TearDown() override {
    host::Set_Transcript_File("");
    Free_Faltwerk_BemeOps(gelesen);
  }
  Faltwerk_BemeOps* Lies(const char* name, int* tag = nullptr) {
    FILE* f = std::fopen(Fixture(name).c_str(), "r");
    EXPECT_NE(f, nullptr) << name;
    if (f == nullptr) return nullptr;
    Free_Faltwerk_BemeOps(gelesen);
    gelesen = Read_Faltwerk_BemeOps(tag, f, modul, lesung);
    std::fclose(f);
    return gelesen;
  }
  Faltwerk_BemeOps* Lies_Text(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Free_Faltwerk_BemeOps(gelesen);
    gelesen = Read_Faltwerk_BemeOps(nullptr, f, modul, lesung);
    std::fclose(f);
    return gelesen;
  }
  // The record written and read back: the reader's answer (null when it
  // refuses the record, then nothing to free) and its finding.
  Faltwerk_BemeOps* Zurueck(Faltwerk_BemeOps o, std::string* befund) {
    FILE* f = std::tmpfile();
    Write_Faltwerk_BemeOps(&o, 3, f, modul);
    std::rewind(f);
    Faltwerk_BemeOps* r = Read_Faltwerk_BemeOps(nullptr, f, modul, lesung, befund);
    std::fclose(f);
    return r;
  }
  // The module record of the test and its reading of the records.
  BemeOps_Modul modul = Wand_Modulstart();
  BemeOps_Lesung lesung;
  Faltwerk_BemeOps vorlage;
  Faltwerk_BemeOps* gelesen = nullptr;
};

// Every field gets a value of its own; after writing and reading the record
// is the one written (after the writer's check) but for the fields the
// reader forces and the one field the file does not hold.
TEST_F(FwDatei, RoundTripGivesTheRecordButTheForcedFields) {
  Faltwerk_BemeOps o = vorlage;
  struct Zaehler {
    Faltwerk_BemeOps* o;
    int i;
  } z{&o, 0};
  FwOps_For_Each_Field(
      [](const char* name, std::size_t offset, std::size_t size, void* user) {
        auto& z = *static_cast<Zaehler*>(user);
        char* p = reinterpret_cast<char*>(z.o) + offset;
        ++z.i;
        if (const Field_Range* b = Stb_Optionsbereich_von(name)) {
          // A field with a range (kStb_Optionsbereiche) gets a value of its
          // own within it, one the record's six decimals keep.
          const double v = Value_As_Written(b->lower + (b->upper - b->lower) * (z.i % 31 + 1) / 64.0, 6);
          if (size == sizeof(std::int32_t)) {
            const std::int32_t w = static_cast<std::int32_t>(std::round(v));
            std::memcpy(p, &w, sizeof w);
          } else {
            std::memcpy(p, &v, sizeof v);
          }
        } else if (size == sizeof(std::int32_t)) {
          const std::int32_t v = z.i % 5;
          std::memcpy(p, &v, sizeof v);
        } else {
          const double v = 0.125 * z.i;
          std::memcpy(p, &v, sizeof v);
        }
      },
      &z);
  // The fields with a range (bemeops_bereiche.h) get values of their own
  // within it, in both option sets: a value outside is not taken
  // (DamagedRangedFieldIsRefused, EachTwinOfARangedFieldIsRefusedOutside).
  o.Max_Bewehrungsgrad = 4.125;
  o.Rohdichte_DIN = 1800.125;
  o.Querbew_Anteil_DIN = 0.375;
  o.sigma_Rdmax_Faktor_DIN = 0.625;
  o.Stabdurchmesser_1o_DIN = 10.125;
  o.Stabdurchmesser_2o_DIN = 12.125;
  o.Stabdurchmesser_1u_DIN = 14.125;
  o.Stabdurchmesser_2u_DIN = 16.125;
  o.wk_DIN = 0.375;
  o.Rohdichte_EC2 = 1900.125;
  o.Querbew_Anteil_EC2 = 0.25;
  o.sigma_Rdmax_Faktor_EC2 = 0.875;
  o.Stabdurchmesser_1o_EC2 = 18.125;
  o.Stabdurchmesser_2o_EC2 = 20.125;
  o.Stabdurchmesser_1u_EC2 = 22.125;
  o.Stabdurchmesser_2u_EC2 = 24.125;
  o.wk_EC2 = 0.25;
  o.Kriechzahl_DIN = 2.375;
  o.Kriechzahl_EC2 = 3.125;
  o.Schwindmass_DIN = -0.375;
  o.Schwindmass_EC2 = -0.625;
  o.Gruppenmaske = (1 << 26) + 4;
  FILE* f = std::tmpfile();
  Write_Faltwerk_BemeOps(&o, 7, f, modul);
  std::rewind(f);
  int tag = -1;
  Faltwerk_BemeOps* r = Read_Faltwerk_BemeOps(&tag, f, modul, lesung);
  std::fclose(f);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(tag, 7);
  Faltwerk_BemeOps erwartet = o;  // as checked by the writer
  erwartet.Schub_Option_3_DIN = erwartet.Schub_Option_3_EC2 = 0;
  erwartet.Riss_Option_2_DIN = -1;
  erwartet.Gruppenmaske = 0;
  erwartet.Reserve_Dbl_16 = vorlage.Reserve_Dbl_16;
  EXPECT_EQ(Compare_Faltwerk_BemeOps(r, &erwartet, 1e-6), nullptr);
  Free_Faltwerk_BemeOps(r);
}

TEST_F(FwDatei, TheWriterGivesTwentyNineLinesOfVersionFortyTwo) {
  Faltwerk_BemeOps o = vorlage;
  o.Gruppenmaske = (1 << 26) + 4;
  const std::string path = std::string(KUVO_BINARY_DIR) + "/fwbemop_write.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Write_Faltwerk_BemeOps(&o, 0, f, modul);
  Write_Faltwerk_BemeOps(nullptr, 0, f, modul);  // writes nothing
  std::fclose(f);
  const std::string t = Read_Text(path);
  std::istringstream in(t);
  std::string zeile;
  std::vector<std::string> zeilen;
  while (std::getline(in, zeile)) zeilen.push_back(zeile);
  ASSERT_EQ(zeilen.size(), 29u);
  EXPECT_EQ(zeilen[0].rfind("0 42 0 1 0 3.500000 4.500000 3.500000 4.500000 0.000000 ", 0), 0u) << zeilen[0];
  const std::string ende = " 90.000000 0 8.000000";
  EXPECT_EQ(zeilen[0].substr(zeilen[0].size() - ende.size()), ende);
  EXPECT_EQ(zeilen[3], "    8 2 2 1 2200.000000");
  EXPECT_EQ(zeilen[13], "    0 0 0 0");
  EXPECT_EQ(zeilen[17], "0 0 0.000000");
  EXPECT_EQ(zeilen[19], "1.000000 1.000000");
  EXPECT_EQ(zeilen[26], "1 30.000000");
  EXPECT_EQ(zeilen[27], "0.600000 0.800000 0.600000 0.800000");
  EXPECT_EQ(zeilen[28], "67108868");
}

// Version 16: the DIN set up to the stress-limit kind, then the mask; the
// EC 2 set keeps the template's values; the corrections of older records.
TEST_F(FwDatei, Version16KeepsTheEc2Defaults) {
  int tag = -1;
  Faltwerk_BemeOps* r = Lies("fwbemop_v16.txt", &tag);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(tag, 3);
  EXPECT_DOUBLE_EQ(r->Achsabstand_1o, 5.0);
  EXPECT_DOUBLE_EQ(r->wk_DIN, 0.2);
  EXPECT_DOUBLE_EQ(r->wk2_DIN, 0.2);           // below 40: wk2 = wk
  EXPECT_EQ(r->Spannungsvorgabe_DIN, 2);
  EXPECT_EQ(r->Gruppenmaske, 0);
  EXPECT_EQ(r->Riss_Option_2_DIN, -1);
  EXPECT_EQ(r->Schub_Option_4_DIN, 1);          // below 37
  EXPECT_EQ(r->Betonzug_beruecksichtigen, 1);   // below 41
  EXPECT_NEAR(r->fct_R, 2.2104, 0.0001);
  EXPECT_NEAR(r->Ect_R, 22359.4, 0.1);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.0);
  for (double v : {r->Ecm_EC2, vorlage.Ecm_EC2}) EXPECT_NEAR(v, 29962.0, 0.1);
  EXPECT_DOUBLE_EQ(r->wk_EC2, 0.3);
  EXPECT_EQ(r->Betonguete_EC2, vorlage.Betonguete_EC2);
  EXPECT_DOUBLE_EQ(r->Faktor_sigma_c_DIN, 0.6);
}

// Version 33: the tokens of lines 14 to 17 and the reserved tokens of lines
// 19, 24 and 25 say nothing.
TEST_F(FwDatei, Version33SkipsItsPlaceholderTokens) {
  Faltwerk_BemeOps* r = Lies("fwbemop_v33.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_DIN, 0);
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_EC2, 0);
  EXPECT_DOUBLE_EQ(r->kzt0_DIN, 1.0);
  EXPECT_DOUBLE_EQ(r->kzt0_EC2, 1.0);
  EXPECT_DOUBLE_EQ(r->w_req, 15.0);
  EXPECT_DOUBLE_EQ(r->Reserve_Dbl_14, 0.0);
  EXPECT_EQ(r->Reserve_Int_6, 0);
  EXPECT_EQ(r->Reserve_Int_7, 0);
  EXPECT_DOUBLE_EQ(r->Reserve_Dbl_15, 0.0);
  // The values behind the skipped tokens stand in their places.
  EXPECT_DOUBLE_EQ(r->fctm_EC2, 2.21);
  EXPECT_EQ(r->Langsam_erhaertend_DIN, 1);
  EXPECT_DOUBLE_EQ(r->c_vD_EC2, 3.0);
  EXPECT_EQ(r->Dichtigkeitsnachweis_EC2, 0);
  EXPECT_DOUBLE_EQ(r->min_xD_EC2, 40.0);
  EXPECT_DOUBLE_EQ(r->Faktor_sigma_c_DIN, 0.5);
}

// Version 35: this system's steel positions stay; only applications with
// the extended steel list (785: from position 4) move them by 5.
TEST_F(FwDatei, Version35KeepsTheSteelOfThisSystem) {
  Faltwerk_BemeOps* r = Lies("fwbemop_v35.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Stahlguete_DIN, 2);
  EXPECT_EQ(r->Stahlguete_EC2, 2);
  EXPECT_EQ(r->Stahlguete_Bue_DIN, 4);
  Check_Faltwerk_BemeOps(r, modul);
  EXPECT_DOUBLE_EQ(r->fyk_DIN, 500.0);  // B500A, not BSt 220/340
  {
    Anwendung app(785);
    r = Lies("fwbemop_v35.txt");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Stahlguete_DIN, 2);
    EXPECT_EQ(r->Stahlguete_Bue_DIN, 9);
    EXPECT_EQ(r->Stahlguete_Bue_EC2, 1);
  }
}

// Version 38: the fourth token of line 15 is a word of any length.
TEST_F(FwDatei, Version38TakesAWordThatIsNoNumber) {
  Faltwerk_BemeOps* r = Lies("fwbemop_v38.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->Reserve_Dbl_1, 0.0);
  EXPECT_DOUBLE_EQ(r->w_req, 20.0);
  EXPECT_DOUBLE_EQ(r->Grundbewehrung_Buegel, 1.5);  // stored since 27, kept from 38 on
}

// How often a text holds a part.
int Zaehle(const std::string& text, const std::string& teil) {
  int n = 0;
  for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

// Version 41 under 206: x/d = 0.45 (fck 45 < 54.9, density 2200), the
// question once per reading; yes gives 0 for this and every later record of
// the reading. A second reading asks again: no keeps 0.45.
TEST_F(FwDatei, Version41Under206AsksForTheXdLimitOncePerReading) {
  {
    Anwendung app(851);
    Faltwerk_BemeOps* r = Lies("fwbemop_v41.txt");
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.0);  // no question outside 206 and 897
  }
  Anwendung app(206);
  const std::string path = std::string(KUVO_BINARY_DIR) + "/fwbemop_xd.txt";
  host::Reset_Host(800, 600);
  host::Set_Transcript_File(path);
  host::Set_Event_Script_Text("answer yes\n");
  Faltwerk_BemeOps* r = Lies("fwbemop_v41.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.0);
  r = Lies("fwbemop_v41.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.0);
  host::Set_Transcript_File("");
  const std::string t = Read_Text(path);
  const std::string frage =
      "| EC 2: Bemessung:\n"
      "| Die Begrenzung der bezogenen Druckzonenhöhe steuert die Bewehrungsverteilung (Zug-/Druckbewehrung).\n"
      "| Sie wurde bisher mit xd/d = 0.45 festgelegt, jetzt kann sie positionsbezogen geändert werden.\n";
  const auto erste = t.find(frage);
  EXPECT_NE(erste, std::string::npos) << t;
  EXPECT_EQ(t.find("QUESTION", t.find("QUESTION") + 1), std::string::npos) << t;
  EXPECT_NE(t.find("ANSWER ja"), std::string::npos);

  lesung = BemeOps_Lesung{};  // a second reading
  host::Set_Transcript_File(path);
  host::Set_Event_Script_Text("answer no\n");
  r = Lies("fwbemop_v41.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.45);
  r = Lies("fwbemop_v41.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.45);
  host::Set_Transcript_File("");
  const std::string t2 = Read_Text(path);
  EXPECT_EQ(Zaehle(t2, frage), 1) << t2;
  EXPECT_EQ(Zaehle(t2, "QUESTION"), 1) << t2;
  EXPECT_NE(t2.find("ANSWER nein"), std::string::npos) << t2;
}

// Older records: the message on the transformation of EN 1992-1-1 (6.92)
// over skew layers (before version 26) and, under 206, the notice on the
// concrete tension in the deflection check (before version 41) come once
// while the module record lives; the method itself is changed by the check.
TEST_F(FwDatei, OldRecordsShowTheirNoticesOncePerModuleRecord) {
  const std::string path = std::string(KUVO_BINARY_DIR) + "/fwbemop_notices.txt";
  host::Reset_Host(800, 600);
  host::Set_Transcript_File(path);
  host::Set_Event_Script_Text("answer yes\n");
  for (int i = 0; i < 2; ++i) {
    Faltwerk_BemeOps* r = Lies("fwbemop_v25.txt");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Transformationsverfahren, 1);
    EXPECT_EQ(r->Bewehrungsanordnung, 2);
  }
  {
    Anwendung app(206);
    for (int i = 0; i < 2; ++i) ASSERT_NE(Lies("fwbemop_v25.txt"), nullptr);
  }
  host::Set_Transcript_File("");
  const std::string t = Read_Text(path);
  EXPECT_EQ(Zaehle(t, "| Die Schnittgrößentransformation nach EC 2 (6.92)\n"), 1) << t;
  EXPECT_EQ(Zaehle(t, "| EC 2 Durchbiegung Z2:\n"), 1) << t;
  EXPECT_EQ(Zaehle(t, "| Sie kann bei Bedarf in den Nachweiseinstellungen abgewählt werden.\n"), 1) << t;
}

TEST_F(FwDatei, Version42IsReadAsWrittenButTheForcedFields) {
  Faltwerk_BemeOps* r = Lies("fwbemop_v42.txt");
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->fck_EC2, 30.0);       // unchecked
  EXPECT_EQ(r->Betonguete_EC2, 10);
  EXPECT_DOUBLE_EQ(r->xd_Grenze_EC2, 0.3);
  EXPECT_DOUBLE_EQ(r->w_req, 12.5);
  EXPECT_EQ(r->Reserve_Int_3, 5);
  EXPECT_EQ(r->Langsam_erhaertend_EC2, 1);
  EXPECT_DOUBLE_EQ(r->wk2_DIN, 0.4);
  EXPECT_EQ(r->Schub_Option_3_DIN, 0);
  EXPECT_EQ(r->Riss_Option_2_DIN, -1);
  EXPECT_EQ(r->Gruppenmaske, 0);
}

TEST_F(FwDatei, NewerOrDamagedRecordsFailAndNegativeVersionsGiveTheDefaults) {
  EXPECT_EQ(Lies_Text("0 43 0 1 0\n"), nullptr);
  EXPECT_EQ(Lies_Text("0\n"), nullptr);
  EXPECT_EQ(Lies_Text(""), nullptr);
  EXPECT_EQ(Lies_Text("0 42 0 1 0 3.5 4.5\n"), nullptr);        // cut short
  EXPECT_EQ(Lies_Text("0 0 0 1 0 3.5 x 3.5 4.5\n"), nullptr);   // no number
  Faltwerk_BemeOps* r = Lies_Text("0 -1\n");
  ASSERT_NE(r, nullptr);
  Faltwerk_BemeOps d;
  Set_Faltwerk_BemeOps_Defaults(&d, modul);
  EXPECT_EQ(Compare_Faltwerk_BemeOps(r, &d, 0.0), nullptr);
  EXPECT_EQ(Read_Faltwerk_BemeOps(nullptr, nullptr, modul, lesung), nullptr);
}

// The group mask is a 32-bit integer in the file.
TEST_F(FwDatei, TheGroupMaskIsRead32Bit) {
  FILE* f = std::tmpfile();
  Faltwerk_BemeOps o = vorlage;
  Write_Faltwerk_BemeOps(&o, 0, f, modul);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  text.replace(text.rfind("\n0\n"), 3, "\n2147483647\n");
  Faltwerk_BemeOps* r = Lies_Text(text);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Gruppenmaske, 0);  // forced after reading
}

// A record written with one value outside the range of its field
// (bemeops_bereiche.h) is not taken: the reader answers null and names the
// field, the value and the range. The bounds by hand: density 400..3000
// kg/m³, transverse share 0..1, σRd,max factor above 0 up to 1, bar diameter
// above 0 up to 50 mm, crack width 0.1..1.0 mm, ratio 0.01..100 %. The
// same record with the value inside is read.
TEST_F(FwDatei, DamagedRangedFieldIsRefused) {
  struct Fall {
    double Faltwerk_BemeOps::*feld;
    double aussen, innen;
    const char* text;
  };
  const Fall faelle[] = {
      {&Faltwerk_BemeOps::Rohdichte_DIN, 5000.0, 2400.0,
       "Rohdichte = 5000 kg/m\u00b3 liegt au\u00dferhalb von 800 bis 3000 kg/m\u00b3"},
      {&Faltwerk_BemeOps::Max_Bewehrungsgrad, 1e308, 4.0,
       "maximaler Bewehrungsgrad = 1e+308 % liegt au\u00dferhalb von 0.01 bis 100 %"},
      {&Faltwerk_BemeOps::Querbew_Anteil_DIN, 1.5, 0.2, "liegt au\u00dferhalb von 0 bis 1"},
      {&Faltwerk_BemeOps::sigma_Rdmax_Faktor_DIN, 0.0, 0.75, "muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 1 sein"},
      {&Faltwerk_BemeOps::Stabdurchmesser_2u_DIN, 60.0, 8.0,
       "Stabdurchmesser = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {&Faltwerk_BemeOps::wk_DIN, 0.05, 0.3, "Rissbreite wk = 0.05 mm liegt au\u00dferhalb von 0.1 bis 1 mm"},
  };
  for (const Fall& c : faelle) {
    for (const bool aussen : {true, false}) {
      Faltwerk_BemeOps o = vorlage;
      o.*c.feld = aussen ? c.aussen : c.innen;
      std::string befund;
      Faltwerk_BemeOps* r = Zurueck(o, &befund);
      if (aussen) {
        EXPECT_EQ(r, nullptr) << c.text;
        EXPECT_NE(befund.find(c.text), std::string::npos) << befund;
      } else {
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_EQ(r->*c.feld, c.innen) << c.text;
        EXPECT_EQ(befund, "");
      }
      Free_Faltwerk_BemeOps(r);
    }
  }
}

// Every field kept once per option set that holds a range is held to the
// same range in both twins: the DIN 1045-1 twin and the EC 2 twin, each
// written alone with a value outside, are refused with the field, value and
// range named, the EC 2 twin with its set ("(EC 2)"); each twin with a value
// inside is read. Before, the reader checked only the DIN 1045-1 twins: a
// σRd,max factor of 2 in the EC 2 set was taken and designed with. The
// bounds by hand (bemeops_bereiche.h): density 400..3000 kg/m³, transverse
// share 0..1, σRd,max factor above 0 up to 1, bar diameter above 0 up to
// 50 mm, crack width 0.1..1.0 mm, final creep coefficient 0..10, final
// shrinkage strain -3..0 ‰.
TEST_F(FwDatei, EachTwinOfARangedFieldIsRefusedOutside) {
  using F = Faltwerk_BemeOps;
  struct Zwilling {
    double F::*din;
    double F::*ec2;
    double aussen, innen;
    const char* feld;  // the field as the message names it
    const char* rest;  // " = value unit liegt außerhalb von range"
  };
  const Zwilling faelle[] = {
      {&F::Rohdichte_DIN, &F::Rohdichte_EC2, 5000.0, 2400.0, "Rohdichte",
       " = 5000 kg/m\u00b3 liegt au\u00dferhalb von 800 bis 3000 kg/m\u00b3"},
      {&F::Querbew_Anteil_DIN, &F::Querbew_Anteil_EC2, 1.5, 0.25, "Querbewehrung (Anteil an As,Hauptbewehrung)",
       " = 1.5 liegt au\u00dferhalb von 0 bis 1"},
      {&F::sigma_Rdmax_Faktor_DIN, &F::sigma_Rdmax_Faktor_EC2, 2.0, 1.0, "Faktor von \u03c3Rd,max",
       " = 2 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 1 sein"},
      {&F::sigma_Rdmax_Faktor_DIN, &F::sigma_Rdmax_Faktor_EC2, 0.0, 0.01, "Faktor von \u03c3Rd,max",
       " = 0 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 1 sein"},
      {&F::Stabdurchmesser_1o_DIN, &F::Stabdurchmesser_1o_EC2, 60.0, 50.0, "Stabdurchmesser",
       " = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {&F::Stabdurchmesser_2o_DIN, &F::Stabdurchmesser_2o_EC2, 0.0, 6.0, "Stabdurchmesser",
       " = 0 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {&F::Stabdurchmesser_1u_DIN, &F::Stabdurchmesser_1u_EC2, 60.0, 10.0, "Stabdurchmesser",
       " = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {&F::Stabdurchmesser_2u_DIN, &F::Stabdurchmesser_2u_EC2, 60.0, 12.0, "Stabdurchmesser",
       " = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {&F::wk_DIN, &F::wk_EC2, 0.05, 0.2, "Rissbreite wk", " = 0.05 mm liegt au\u00dferhalb von 0.1 bis 1 mm"},
      // Before, any finite creep coefficient and shrinkage strain was read.
      {&F::Kriechzahl_DIN, &F::Kriechzahl_EC2, 1e308, 2.5, "Endkriechzahl \u03c6(\u221e,t0)",
       " = 1e+308 liegt au\u00dferhalb von 0 bis 10"},
      {&F::Kriechzahl_DIN, &F::Kriechzahl_EC2, 10.5, 0.0, "Endkriechzahl \u03c6(\u221e,t0)",
       " = 10.5 liegt au\u00dferhalb von 0 bis 10"},
      {&F::Schwindmass_DIN, &F::Schwindmass_EC2, 1e9, -0.42, "Endschwindma\u00df \u03b5cs,\u221e",
       " = 1000000000 \u2030 liegt au\u00dferhalb von -3 bis 0 \u2030"},
      {&F::Schwindmass_DIN, &F::Schwindmass_EC2, -3.5, -3.0, "Endschwindma\u00df \u03b5cs,\u221e",
       " = -3.5 \u2030 liegt au\u00dferhalb von -3 bis 0 \u2030"},
  };
  for (const Zwilling& c : faelle) {
    for (const bool ec2 : {false, true}) {
      double F::*feld = ec2 ? c.ec2 : c.din;
      const std::string text = std::string(c.feld) + (ec2 ? " (EC 2)" : "") + c.rest;
      for (const bool aussen : {true, false}) {
        Faltwerk_BemeOps o = vorlage;
        o.*feld = aussen ? c.aussen : c.innen;
        std::string befund;
        Faltwerk_BemeOps* r = Zurueck(o, &befund);
        if (aussen) {
          EXPECT_EQ(r, nullptr) << text;
          EXPECT_EQ(befund, text);
        } else {
          ASSERT_NE(r, nullptr) << text;
          EXPECT_EQ(r->*feld, c.innen) << text;
          EXPECT_EQ(befund, "");
        }
        Free_Faltwerk_BemeOps(r);
      }
    }
  }
}

}  // namespace
}  // namespace kuvo
