// The project-file record of the member design options: the written form,
// round trips, old versions from fixture files and their corrections.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "concrete/materials/bemeops_bereiche.h"
#include "concrete/materials/stbemop.h"
#include "host/velkwin.h"

#include "anwendung.h"
#include "stab_modul.h"

namespace kuvo {
namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/tests/concrete/materials/fixtures/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A temporary file holding the text, positioned at its start.
FILE* Datei(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

std::string Geschrieben(Stab_BemeOps* o, int id = 0) {
  FILE* f = std::tmpfile();
  BemeOps_Modul modul = Stab_Modulstart();
  EXPECT_EQ(Write_Stab_BemeOps(o, id, f, modul), 0);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// Reads a record from the text; *rest receives the next word after it. The
// record is a reading of its own unless the caller hands one in.
Stab_BemeOps* Lies(const std::string& text, int* id = nullptr, std::string* rest = nullptr,
                   BemeOps_Lesung* lesung = nullptr) {
  FILE* f = Datei(text);
  int tag = -99;
  BemeOps_Modul modul = Stab_Modulstart();
  BemeOps_Lesung eigene;
  Stab_BemeOps* o = Read_Stab_BemeOps(&tag, f, modul, lesung != nullptr ? *lesung : eigene);
  if (id != nullptr) *id = tag;
  if (rest != nullptr) {
    char word[64] = {};
    *rest = std::fscanf(f, "%63s", word) == 1 ? word : "";
  }
  std::fclose(f);
  return o;
}

// The record text as lines of words (line 1 the header).
using Zeilen = std::vector<std::vector<std::string>>;
Zeilen Zerlege(const std::string& text) {
  Zeilen z;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream w(line);
    z.emplace_back();
    for (std::string word; w >> word;) z.back().push_back(word);
  }
  return z;
}
std::string Verbinde(const Zeilen& z) {
  std::string text;
  for (const auto& line : z) {
    for (std::size_t i = 0; i < line.size(); ++i) text += (i ? " " : "") + line[i];
    text += "\n";
  }
  return text;
}
// line and place as in the file (both from 1)
void Setze(Zeilen& z, int line, int place, const std::string& word) { z.at(line - 1).at(place - 1) = word; }

class StabDatei : public ::testing::Test {
 protected:
  BemeOps_Modul modul = Stab_Modulstart();
  // The record written and read back by a reading of its own: the reader's
  // answer (null when it refuses the record) and its finding.
  Stab_BemeOps* Zurueck(const Stab_BemeOps& o, std::string* befund) {
    Stab_BemeOps kopie = o;
    FILE* f = Datei(Geschrieben(&kopie, 4));
    int id = 0;
    BemeOps_Lesung lesung;
    Stab_BemeOps* r = Read_Stab_BemeOps(&id, f, modul, lesung, befund);
    std::fclose(f);
    return r;
  }
  // The written defaults of 851 with another version in the header.
  Zeilen Vorlage(int version) {
    Zeilen z = Zerlege(Fixture("stbemop_v58_defaults.txt"));
    Setze(z, 1, 2, std::to_string(version));
    return z;
  }
};

// The defaults of 851 after the check, checked by hand against the record
// layout: 48 lines, ints on lines 2-23, "%lf" doubles on lines 24-48.
TEST_F(StabDatei, DefaultsAreWrittenInTheRecordLayout) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Geschrieben(o), Fixture("stbemop_v58_defaults.txt"));
  Free_Stab_BemeOps(o);
  EXPECT_EQ(Write_Stab_BemeOps(nullptr, 0, stdout, modul), 0);  // writes nothing
}

// Every stored field gets a value of its own; the writer's check has run on
// the original, the reader's on the copy.
TEST_F(StabDatei, RoundTripReproducesEveryStoredField) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  int n = 0;
  const Stab_BemeOps_Dateiwert* d = Get_Stab_BemeOps_Datei(&n);
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(nullptr);
  for (int k = 0; k < n; ++k) {
    const int i = d[k].Feld;
    if (i < 0) continue;
    void* p = Stab_BemeOps_Feldadresse(o, i);
    if (const Field_Range* b = Stb_Optionsbereich_von(f[i].Name)) {
      // A field with a range (kStb_Optionsbereiche) gets a value of its own
      // within it, one the record's six decimals keep.
      const double v = Value_As_Written(b->lower + (b->upper - b->lower) * (i % 31 + 1) / 64.0, 6);
      if (f[i].Double) *static_cast<double*>(p) = v;
      else *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(std::round(v));
    } else if (f[i].Double) {
      *static_cast<double*>(p) = 1.0 + 0.25 * i;
    } else {
      *static_cast<std::int32_t*>(p) = i % 3;
    }
  }
  // The fields with a range (bemeops_bereiche.h) get values of their own
  // within it, in both option sets: a value outside is not taken
  // (DamagedRangedFieldIsRefused, EachTwinOfARangedFieldIsRefusedOutside).
  o->Allg_Wert_2 = 4.25;
  o->Rohdichte_DIN = 1800.25;
  o->wk_DIN = 0.35;
  o->Rohdichte_EC2 = 1900.25;
  o->wk_EC2 = 0.45;
  o->Kriechzahl_DIN = 2.25;
  o->Kriechzahl_EC2 = 3.25;
  o->Schwindmass_DIN = -0.25;
  o->Schwindmass_EC2 = -0.75;
  for (int i = 0; i < 4; ++i) {
    o->Stabdurchmesser_DIN[i] = 10.25 + i;
    o->Stabdurchmesser_EC2[i] = 20.25 + i;
  }
  o->Durchmesser_Layout = 5;
  o->Riss_Index_DIN = 2;
  o->Gruppenmaske = INT32_MIN + 1;  // bit 31 set: written as a negative long
  const std::string text = Geschrieben(o, 12);
  int id = 0;
  std::string rest;
  Stab_BemeOps* r = Lies(text + "NEXT", &id, &rest);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(id, 12);
  EXPECT_EQ(rest, "NEXT");
  EXPECT_EQ(r->Riss_Index_DIN, -1);
  EXPECT_EQ(r->Durchmesser_Layout, 0);
  EXPECT_EQ(r->Gruppenmaske, INT32_MIN + 1);
  EXPECT_NE(text.find("\n-2147483647\n"), std::string::npos);
  o->Riss_Index_DIN = -1;
  o->Durchmesser_Layout = 0;
  EXPECT_EQ(Compare_Stab_BemeOps(o, r, 1e-6), nullptr);
  Free_Stab_BemeOps(o);
  Free_Stab_BemeOps(r);
}

TEST_F(StabDatei, HeaderErrorsAndNegativeVersion) {
  int id = 0;
  EXPECT_EQ(Lies(Verbinde(Vorlage(59)), &id), nullptr);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(Lies("4", &id), nullptr);
  EXPECT_EQ(id, 4);  // the identifier may already be stored
  EXPECT_EQ(Lies("", &id), nullptr);
  // A record cut short fails.
  std::string cut = Fixture("stbemop_v58_defaults.txt");
  cut.resize(cut.size() - 20);
  EXPECT_EQ(Lies(cut), nullptr);
  // A word where a number stands fails.
  Zeilen z = Vorlage(58);
  Setze(z, 27, 3, "x");
  EXPECT_EQ(Lies(Verbinde(z)), nullptr);

  std::string rest;
  Stab_BemeOps* r = Lies("3 -1 NEXT", &id, &rest);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(id, 3);
  EXPECT_EQ(rest, "NEXT");
  Stab_BemeOps* o = Make_Stab_BemeOps();
  Check_Stab_BemeOps(o, -1, modul);
  EXPECT_EQ(Compare_Stab_BemeOps(o, r, 0.0), nullptr);
  EXPECT_NEAR(r->Ecm_EC2, 29962.0, 0.05);
  Free_Stab_BemeOps(o);
  Free_Stab_BemeOps(r);
}

// Version 13: lines 2-6, the group mask, lines 24-31 without the values of
// versions 14 and 42, and Allg_Wert_2 of line 34 (the last one counts).
TEST_F(StabDatei, Version13HoldsOnlyItsValues) {
  int id = 0;
  std::string rest;
  Stab_BemeOps* r = Lies(Fixture("stbemop_v13.txt"), &id, &rest);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(rest, "END");
  EXPECT_EQ(r->Durchmesser_Layout, 2);
  EXPECT_EQ(r->Betonguete_D1045, 3);
  EXPECT_EQ(r->Riss_Index_DIN, -1);
  EXPECT_EQ(r->Verbund_DIN, 1);
  EXPECT_EQ(r->t0_DIN, 14);
  EXPECT_EQ(r->Fugenoberflaeche_DIN, 1);
  EXPECT_EQ(r->Spannungsvorgabe_DIN, 2);
  EXPECT_EQ(r->Rissnachweis_EC2, 0);
  EXPECT_EQ(r->Verbund_EC2, 1);
  EXPECT_EQ(r->t0_EC2, 56);
  EXPECT_EQ(r->Fugenoberflaeche_EC2, 3);
  EXPECT_EQ(r->Gruppenmaske, 2048);
  EXPECT_DOUBLE_EQ(r->Randabstand[3], 3.0);
  EXPECT_DOUBLE_EQ(r->beff_1, 120.0);
  EXPECT_DOUBLE_EQ(r->Grundbewehrung[3], 1.4);
  EXPECT_DOUBLE_EQ(r->beff_2, 30.0);
  EXPECT_DOUBLE_EQ(r->Stabdurchmesser_D1045[3], 20.0);
  EXPECT_DOUBLE_EQ(r->D1045_Winkel, 175.0);
  EXPECT_DOUBLE_EQ(r->dsigma_Rsk_DIN, 160.0);
  EXPECT_DOUBLE_EQ(r->Stabdurchmesser_DIN[3], 25.0);
  EXPECT_DOUBLE_EQ(r->D1045_Wert, 0.9);
  EXPECT_DOUBLE_EQ(r->kzt_DIN, 0.5);
  EXPECT_DOUBLE_EQ(r->Strebenwinkel_DIN, 40.0);
  EXPECT_DOUBLE_EQ(r->zul_sigma_c_EC2, -9.0);
  EXPECT_DOUBLE_EQ(r->wk_EC2, 0.15);
  EXPECT_DOUBLE_EQ(r->wk2_EC2, 0.15);  // the check
  EXPECT_DOUBLE_EQ(r->kzt_EC2, 0.45);
  EXPECT_DOUBLE_EQ(r->Strebenwinkel_EC2, 35.0);
  EXPECT_DOUBLE_EQ(r->Allg_Wert_2, 33.0);
  // Newer values keep their defaults; the corrections below 56 and 57 run.
  EXPECT_DOUBLE_EQ(r->kzt0_DIN, 1.0);
  EXPECT_EQ(r->Hebelarm_DIN, 0);
  EXPECT_EQ(r->min_VRdct_EC2, 1);
  EXPECT_DOUBLE_EQ(r->Faktor_sigma_c_DIN, 0.6);
  EXPECT_DOUBLE_EQ(r->Kriechzahl_EC2, 2.5);
  EXPECT_EQ(r->Zug_senkrecht_Fuge_DIN, 1);
  EXPECT_EQ(r->Zug_senkrecht_Fuge_EC2, 1);
  EXPECT_DOUBLE_EQ(r->Grundbewehrung_5, 0.0);
  EXPECT_EQ(r->Verbundfuge_DIN, 0);  // the check: no joint in 851
  Free_Stab_BemeOps(r);
}

// Version 52 holds words at the places of the reserved values, of any
// length; the fields keep their values.
TEST_F(StabDatei, Version52SkipsItsWords) {
  Zeilen z = Vorlage(52);
  const std::string lang(5000, 'w');
  for (int line : {7, 8, 32, 33, 34})
    for (auto& w : z.at(line - 1)) w = lang;
  Setze(z, 7, 5, "1");  // Kurzzeitlast_DIN as a word
  for (auto [line, place] : {std::pair{9, 4}, {11, 5}, {11, 6}, {35, 3}, {36, 3}, {36, 6}, {39, 3}, {40, 3}})
    Setze(z, line, place, "x" + std::to_string(line));
  Setze(z, 31, 3, "12.5");  // Allg_Wert_2: line 34's word does not count
  Setze(z, 7, 1, "1");
  std::string rest;
  Stab_BemeOps* r = Lies(Verbinde(z) + "NEXT", nullptr, &rest);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(rest, "NEXT");
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_DIN, 0);
  EXPECT_EQ(r->Kurzzeitlast_DIN, 0);
  EXPECT_DOUBLE_EQ(r->kzt0_DIN, 1.0);
  EXPECT_DOUBLE_EQ(r->kzt0_EC2, 1.0);
  EXPECT_DOUBLE_EQ(r->Allg_Wert_2, 12.5);
  EXPECT_EQ(r->Zug_senkrecht_Fuge_DIN, 1);
  for (const char* name : {"Int_Feld_A[0]", "Int_Feld_B[5]", "Dbl_Feld_A[6]", "Dbl_Feld_B[9]", "Dbl_Feld_C[5]"})
    EXPECT_EQ(Get_Stab_BemeOps_Wert(r, Find_Stab_BemeOps_Feld(name)), 0.0) << name;
  Free_Stab_BemeOps(r);
}

// Below 54 the simplified strut angle is cleared; from 52 on k_zt0 is kept.
TEST_F(StabDatei, Version53And51) {
  Zeilen z = Vorlage(53);
  Setze(z, 7, 1, "1");
  Setze(z, 7, 2, "1");
  Setze(z, 32, 1, "0.700000");
  Setze(z, 33, 1, "4.000000");  // Dbl_Feld_A[2]: kept above 52
  Stab_BemeOps* r = Lies(Verbinde(z));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_DIN, 0);
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_EC2, 0);
  EXPECT_DOUBLE_EQ(r->kzt0_DIN, 0.7);
  EXPECT_DOUBLE_EQ(r->Dbl_Feld_A[2], 4.0);
  Free_Stab_BemeOps(r);

  Setze(z, 1, 2, "51");
  r = Lies(Verbinde(z));
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->kzt0_DIN, 1.0);
  EXPECT_DOUBLE_EQ(r->Dbl_Feld_A[2], 0.0);
  Free_Stab_BemeOps(r);

  Setze(z, 1, 2, "56");
  Setze(z, 7, 1, "1");
  Setze(z, 7, 3, "0");
  Setze(z, 24, 11, "2.500000");
  r = Lies(Verbinde(z));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Strebenwinkel_vereinfacht_DIN, 1);
  EXPECT_EQ(r->Zug_senkrecht_Fuge_DIN, 0);
  EXPECT_DOUBLE_EQ(r->Grundbewehrung_5, 0.0);  // below 57
  Free_Stab_BemeOps(r);
}

// Records before 55 count the steel positions without B550 and B600.
// Line 3 place 4 is Stahlguete_DIN, line 5 place 2 Stahlguete_EC2.
struct StahlFall {
  int anwendung, version, din, ec2, din_erwartet, ec2_erwartet;
};
TEST_F(StabDatei, SteelPositionsOfOldRecords) {
  const StahlFall faelle[] = {
      {734, 54, 7, 4, 12, 4},  // list code 2: from position 7 on
      {806, 54, 4, 3, 9, 3},   // list code 1: from position 4 on
      {806, 55, 4, 3, 4, 3},
      {734, 58, 7, 4, 7, 4},
      {851, 54, 7, 4, 7, 4},   // no extended list
  };
  for (const StahlFall& c : faelle) {
    Anwendung a(c.anwendung);
    Zeilen z = Vorlage(c.version);
    Setze(z, 3, 4, std::to_string(c.din));
    Setze(z, 5, 2, std::to_string(c.ec2));
    Stab_BemeOps* r = Lies(Verbinde(z));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Stahlguete_DIN, c.din_erwartet) << c.anwendung << " " << c.version;
    EXPECT_EQ(r->Stahlguete_EC2, c.ec2_erwartet) << c.anwendung << " " << c.version;
    Free_Stab_BemeOps(r);
  }
}

// Line 24: beff_1 at place 6, beff_2 at place 12. The records of one
// reading share its question: asked at the first old record with beff = 0,
// answered for all of them; a second reading asks again.
TEST_F(StabDatei, FlangeWidthQuestionOncePerReading) {
  BemeOps_Lesung lesung;
  auto lies = [&](const char* b1, const char* b2, int version) {
    Zeilen z = Vorlage(version);
    Setze(z, 24, 6, b1);
    Setze(z, 24, 12, b2);
    Stab_BemeOps* r = Lies(Verbinde(z), nullptr, nullptr, &lesung);
    std::pair<double, double> beff{r ? r->beff_1 : -999.0, r ? r->beff_2 : -999.0};
    Free_Stab_BemeOps(r);
    return beff;
  };
  {
    Anwendung a(206);  // never asks (the script holds no answer)
    EXPECT_EQ(lies("0", "0", 57), (std::pair{0.0, 0.0}));
  }
  Anwendung a(897);
  EXPECT_EQ(lies("0", "0", 58), (std::pair{0.0, 0.0}));  // version 58: no question
  host::Set_Event_Script_Text("answer yes\n");
  EXPECT_EQ(lies("0", "0", 57), (std::pair{100.0, 0.0}));
  // No second question: the script has no answer left.
  EXPECT_EQ(lies("0", "50", 57), (std::pair{100.0, -50.0}));
  EXPECT_EQ(lies("30", "20", 57), (std::pair{30.0, 20.0}));  // not affected
  EXPECT_TRUE(lesung.Plattenbreite_gefragt);
  EXPECT_TRUE(lesung.Plattenbreite_beibehalten);

  lesung = BemeOps_Lesung{};  // a second reading
  host::Set_Event_Script_Text("answer no\n");
  EXPECT_EQ(lies("0", "0", 57), (std::pair{0.0, 0.0}));
  EXPECT_TRUE(lesung.Plattenbreite_gefragt);  // asked again, answered no
  EXPECT_FALSE(lesung.Plattenbreite_beibehalten);
  EXPECT_EQ(lies("0", "50", 57), (std::pair{0.0, 50.0}));
}

// A record written with one value outside the range of its field
// (bemeops_bereiche.h) is not taken: the reader answers null and names the
// field, the value and the range (ratio 0.01..100 %, density 400..3000
// kg/m³, crack width 0.1..1.0 mm); the same record with the value inside
// is read.
TEST_F(StabDatei, DamagedRangedFieldIsRefused) {
  struct Fall {
    double Stab_BemeOps::*feld;
    double aussen, innen;
    const char* text;
  };
  const Fall faelle[] = {
      {&Stab_BemeOps::Allg_Wert_2, 0.0, 4.0,
       "maximaler Bewehrungsgrad = 0 % liegt au\u00dferhalb von 0.01 bis 100 %"},
      {&Stab_BemeOps::Rohdichte_DIN, 300.0, 2000.0,
       "Rohdichte = 300 kg/m\u00b3 liegt au\u00dferhalb von 800 bis 3000 kg/m\u00b3"},
      {&Stab_BemeOps::wk_DIN, 2.0, 0.2, "Rissbreite wk = 2 mm liegt au\u00dferhalb von 0.1 bis 1 mm"},
  };
  for (const Fall& c : faelle) {
    for (const bool aussen : {true, false}) {
      Stab_BemeOps* o = Make_Stab_BemeOps();
      ASSERT_NE(o, nullptr);
      o->*c.feld = aussen ? c.aussen : c.innen;
      std::string befund;
      Stab_BemeOps* r = Zurueck(*o, &befund);
      Free_Stab_BemeOps(o);
      if (aussen) {
        EXPECT_EQ(r, nullptr) << c.text;
        EXPECT_NE(befund.find(c.text), std::string::npos) << befund;
      } else {
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_EQ(r->*c.feld, c.innen) << c.text;
        EXPECT_EQ(befund, "");
      }
      if (r != nullptr) Free_Stab_BemeOps(r);
    }
  }
}

// Every field of the column options kept once per option set that holds a
// range is held to the same range in both twins (set 0 the DIN 1045-1 set,
// set 1 the EC 2 set): each twin written alone with a value outside is
// refused with the field, value and range named, the EC 2 twin with its set
// ("(EC 2)"); with a value inside it is read. Before, the reader checked
// density and crack width of the DIN 1045-1 set only, and the bar
// diameters of the crack-distributing reinforcement, which the page holds
// to their range, not at all. The bounds by hand (bemeops_bereiche.h):
// density 400..3000 kg/m³, bar diameter above 0 up to 50 mm, crack width
// 0.1..1.0 mm, final creep coefficient 0..10, final shrinkage strain
// -3..0 ‰.
TEST_F(StabDatei, EachTwinOfARangedFieldIsRefusedOutside) {
  struct Zwilling {
    const char* name;  // without the set's suffix
    double aussen, innen;
    const char* feld;
    const char* rest;
  };
  const Zwilling faelle[] = {
      {"Rohdichte", 300.0, 2000.0, "Rohdichte", " = 300 kg/m\u00b3 liegt au\u00dferhalb von 800 bis 3000 kg/m\u00b3"},
      {"wk", 2.0, 0.2, "Rissbreite wk", " = 2 mm liegt au\u00dferhalb von 0.1 bis 1 mm"},
      {"Stabdurchmesser[0]", 0.0, 20.0, "Stabdurchmesser", " = 0 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {"Stabdurchmesser[1]", 60.0, 50.0, "Stabdurchmesser", " = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {"Stabdurchmesser[2]", 60.0, 12.0, "Stabdurchmesser", " = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {"Stabdurchmesser[3]", -8.0, 14.0, "Stabdurchmesser", " = -8 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      // Creep coefficient 0..10, shrinkage strain -3..0 per mille: before,
      // any finite value was read and designed with.
      {"Kriechzahl", 1e308, 2.5, "Endkriechzahl \u03c6(\u221e,t0)", " = 1e+308 liegt au\u00dferhalb von 0 bis 10"},
      {"Kriechzahl", -0.5, 10.0, "Endkriechzahl \u03c6(\u221e,t0)", " = -0.5 liegt au\u00dferhalb von 0 bis 10"},
      {"Schwindmass", -1e9, -0.42, "Endschwindma\u00df \u03b5cs,\u221e",
       " = -1000000000 \u2030 liegt au\u00dferhalb von -3 bis 0 \u2030"},
      {"Schwindmass", 0.5, -3.0, "Endschwindma\u00df \u03b5cs,\u221e",
       " = 0.5 \u2030 liegt au\u00dferhalb von -3 bis 0 \u2030"},
  };
  for (const Zwilling& c : faelle) {
    for (const int satz : {0, 1}) {
      const std::string text = std::string(c.feld) + (satz == 1 ? " (EC 2)" : "") + c.rest;
      for (const bool aussen : {true, false}) {
        Stab_BemeOps* o = Make_Stab_BemeOps();
        ASSERT_NE(o, nullptr);
        Stab_Satz_Dbl(*o, c.name, satz) = aussen ? c.aussen : c.innen;
        std::string befund;
        Stab_BemeOps* r = Zurueck(*o, &befund);
        Free_Stab_BemeOps(o);
        if (aussen) {
          EXPECT_EQ(r, nullptr) << text;
          EXPECT_EQ(befund, text);
        } else {
          ASSERT_NE(r, nullptr) << text;
          EXPECT_EQ(Stab_Satz_Dbl(*r, c.name, satz), c.innen) << text;
          EXPECT_EQ(befund, "");
        }
        if (r != nullptr) Free_Stab_BemeOps(r);
      }
    }
  }
}

// A circular column has one ring of bars with the first diameter; its page
// leaves the other three places 0 ("16 0 0 0", as files of circular columns
// hold them). The reader told the section takes such a record for a circle
// (element kind 4) and refuses it for a rectangle (3) or an unknown section
// (-1), naming the first 0 (set DIN before EC 2). The first diameter and a
// given second one are held to "above 0 up to 50 mm" for every section.
// Before, a circle's record was refused ("Stabdurchmesser = 0 mm liegt
// außerhalb von über 0 bis 50 mm") and its column was not calculated.
TEST_F(StabDatei, UnusedDiametersOfACircleMayBeZero) {
  struct Fall {
    int kind;
    double d[4];  // both sets alike
    const char* befund;  // empty: taken
  };
  const Fall faelle[] = {
      {4, {16, 0, 0, 0}, ""},
      {4, {16, 16, 16, 16}, ""},
      {3, {16, 0, 0, 0}, "Stabdurchmesser = 0 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {-1, {16, 0, 0, 0}, "Stabdurchmesser = 0 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {4, {0, 0, 0, 0}, "Stabdurchmesser = 0 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
      {4, {16, 60, 0, 0}, "Stabdurchmesser = 60 mm muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 50 mm sein"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.d[1]));
    Stab_BemeOps* o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
    for (int i = 0; i < 4; ++i) o->Stabdurchmesser_DIN[i] = o->Stabdurchmesser_EC2[i] = c.d[i];
    EXPECT_EQ(Stab_BemeOps_Bereichsfehler(*o, c.kind), c.befund);
    FILE* f = Datei(Geschrieben(o));
    Free_Stab_BemeOps(o);
    int id = 0;
    BemeOps_Lesung lesung;
    std::string befund;
    Stab_BemeOps* r = Read_Stab_BemeOps(&id, f, modul, lesung, &befund, c.kind);
    std::fclose(f);
    EXPECT_EQ(befund, c.befund);
    EXPECT_EQ(r != nullptr, std::string(c.befund).empty());
    if (r != nullptr) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(r->Stabdurchmesser_DIN[i], c.d[i]) << i;  // read as written
      Free_Stab_BemeOps(r);
    }
  }
}

}  // namespace
}  // namespace kuvo
