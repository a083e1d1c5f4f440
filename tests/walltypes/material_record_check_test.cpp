// Every number of every material record must be a finite number within its
// field's range: a record that breaks the rule is reported (line and field),
// the field keeps its value and the element is not calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "model/frei_daten.h"
#include "model/model_fixture.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl.h"
#include "timber/holzgueten.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

template <class Write>
std::string Text_of(Write write) {
  static char buffer[262144];
  std::fill(std::begin(buffer), std::end(buffer), 0);
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  write(f);
  std::fclose(f);
  return buffer;
}

template <class Read>
bool Read_from(const std::string& text, Read read) {
  std::string copy = text;
  if (copy.empty()) copy = " ";
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = read(f);
  std::fclose(f);
  return ok;
}

// The blank-separated words of a text with their offsets.
struct Wort {
  size_t at, len;
};
std::vector<Wort> Woerter(const std::string& t) {
  std::vector<Wort> w;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    const size_t a = i;
    while (i < t.size() && !std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i > a) w.push_back({a, i - a});
  }
  return w;
}
bool Ist_Zahl(const std::string& s) {
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

// One material: its sound record text and a reader that answers the
// finding it noted (empty when the record was taken).
struct Material {
  const char* name;
  std::function<std::string()> text;
  // The finding of the reader; with `again` the record taken is written and
  // the finding of reading that text is answered.
  std::function<std::string(const std::string&, bool again)> finding;
};

std::vector<Material> Materialien() {
  std::vector<Material> m;
  m.push_back({"Holz",
               [] {
                 Holz_Daten r;
                 Init_Holz_Defaults(r);
                 return Text_of([&](FILE* f) { Write_Holz_Daten(f, r); });
               },
               [](const std::string& t, bool again) {
                 Holz_Daten r;
                 Init_Holz_Defaults(r);
                 Read_from(t, [&](FILE* f) { return Read_Holz_Daten(f, r); });
                 if (again && r.Lesefehler.empty()) {
                   Holz_Daten b;
                   Init_Holz_Defaults(b);
                   const std::string u = Text_of([&](FILE* f) { Write_Holz_Daten(f, r); });
                   Read_from(u, [&](FILE* f) { return Read_Holz_Daten(f, b); });
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  m.push_back({"Vollholz",
               [] {
                 Vollholz_Daten r;
                 Init_Vollholz_Defaults(r);
                 return Text_of([&](FILE* f) { Write_Vollholz_Daten(f, r); });
               },
               [](const std::string& t, bool again) {
                 Vollholz_Daten r;
                 Init_Vollholz_Defaults(r);
                 Read_from(t, [&](FILE* f) { return Read_Vollholz_Daten(f, r); });
                 if (again && r.Lesefehler.empty()) {
                   Vollholz_Daten b;
                   Init_Vollholz_Defaults(b);
                   const std::string u = Text_of([&](FILE* f) { Write_Vollholz_Daten(f, r); });
                   Read_from(u, [&](FILE* f) { return Read_Vollholz_Daten(f, b); });
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  m.push_back({"Mauerwerk",
               [] {
                 Mauerwerk_Daten r;
                 Init_Mauerwerk_Defaults_geprueft(r);
                 return Text_of([&](FILE* f) { Write_Mauerwerk_Daten(f, r, 1); });
               },
               [](const std::string& t, bool again) {
                 Mauerwerk_Daten r;
                 Init_Mauerwerk_Defaults_geprueft(r);
                 int achse = 1;  // the project's all-walls option the record carries
                 Read_from(t, [&](FILE* f) { return Read_Mauerwerk_Daten(f, r, achse); });
                 if (again && r.Lesefehler.empty()) {
                   Mauerwerk_Daten b;
                   const std::string u = Text_of([&](FILE* f) { Write_Mauerwerk_Daten(f, r, achse); });
                   Read_from(u, [&](FILE* f) { return Read_Mauerwerk_Daten(f, b, achse); });
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  m.push_back({"Stahlbeton",
               [] {
                 Stahlbeton_Daten r;
                 Init_Stahlbeton_Defaults_geprueft(r);
                 return Text_of([&](FILE* f) { Write_Stahlbeton_Daten(f, r); });
               },
               [](const std::string& t, bool again) {
                 Stahlbeton_Daten r;
                 Init_Stahlbeton_Defaults_geprueft(r);
                 Read_from(t, [&](FILE* f) { return Read_Stahlbeton_Daten(f, r); });
                 if (again && r.Lesefehler.empty()) {
                   Stahlbeton_Daten b;
                   const std::string u = Text_of([&](FILE* f) { Write_Stahlbeton_Daten(f, r); });
                   Read_from(u, [&](FILE* f) { return Read_Stahlbeton_Daten(f, b); });
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  m.push_back({"Stahl",
               [] {
                 Stahl_Daten r;
                 Init_Stahl_Defaults(r);
                 return Text_of([&](FILE* f) { Write_Stahl_Daten(f, r); });
               },
               [](const std::string& t, bool again) {
                 Stahl_Daten r;
                 Init_Stahl_Defaults(r);
                 Read_Stahl_Daten_Text(t, r);
                 if (again && r.Lesefehler.empty()) {
                   Stahl_Daten b;
                   Read_Stahl_Daten_Text(Text_of([&](FILE* f) { Write_Stahl_Daten(f, r); }), b);
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  m.push_back({"frei",
               [] {
                 Frei_Daten r;
                 return Text_of([&](FILE* f) { Write_Frei_Daten(f, r); });
               },
               [](const std::string& t, bool again) {
                 Frei_Daten r;
                 Read_from(t, [&](FILE* f) { return Read_Frei_Daten(f, r); });
                 if (again && r.Lesefehler.empty()) {
                   Frei_Daten b;
                   const std::string u = Text_of([&](FILE* f) { Write_Frei_Daten(f, r); });
                   Read_from(u, [&](FILE* f) { return Read_Frei_Daten(f, b); });
                   return b.Lesefehler;
                 }
                 return r.Lesefehler;
               }});
  return m;
}

}  // namespace

// The sound record of every material is taken without a finding; every
// number in it replaced by nan, inf or -inf is reported.
TEST(MaterialRecordCheck, EveryNumberOfEveryRecordMustBeFinite) {
  for (const Material& m : Materialien()) {
    const std::string text = m.text();
    EXPECT_EQ(m.finding(text, false), "") << m.name;
    int geprueft = 0;
    for (const Wort& w : Woerter(text)) {
      if (!Ist_Zahl(text.substr(w.at, w.len))) continue;  // a name
      for (const char* bad : {"nan", "inf", "-inf", "1e999"}) {
        std::string t = text;
        t.replace(w.at, w.len, bad);
        EXPECT_NE(m.finding(t, false), "") << m.name << ": word at " << w.at << " = " << bad;
      }
      ++geprueft;
    }
    EXPECT_GT(geprueft, 10) << m.name;
  }
}

// The timber frame wall of the report: the stud width "NaN" in line 3. The
// finding names line and field, the width keeps its value, the values after
// it are read.
TEST(MaterialRecordCheck, TimberStudWidthNaNIsNamedAndNotTaken) {
  Holz_Daten a;
  Init_Holz_Defaults(a);
  a.Rippe_b = 6.0;
  a.Rippenabstand = 50.0;
  const std::string text = Text_of([&](FILE* f) { Write_Holz_Daten(f, a); });
  struct Case {
    const char* value;
    const char* says;
  };
  const Case cases[] = {
      {"NaN", "\"NaN\" ist keine endliche Zahl"},
      {"inf", "\"inf\" ist keine endliche Zahl"},
      {"-3.00", "-3 liegt außerhalb von 0 bis 10000"},
      {"6.0x", "\"6.0x\" ist keine Zahl"},
  };
  for (const Case& c : cases) {
    std::string t = text;
    const size_t at = t.find("    6.00 12.00");
    ASSERT_NE(at, std::string::npos);
    t.replace(at + 4, 4, c.value);
    Holz_Daten b;
    Init_Holz_Defaults(b);
    EXPECT_FALSE(Read_from(t, [&](FILE* f) { return Read_Holz_Daten(f, b); })) << c.value;
    EXPECT_EQ(b.Lesefehler, std::string("Zeile 3, Wert Rippe_b: ") + c.says) << c.value;
    EXPECT_DOUBLE_EQ(b.Rippe_b, 8.0) << c.value;  // the default, not the damaged value
    EXPECT_TRUE(std::isfinite(b.Rippe_b));
    // A malformed word stops the reader; a refused number does not.
    EXPECT_DOUBLE_EQ(b.Rippenabstand, c.value == std::string("6.0x") ? 62.5 : 50.0) << c.value;
  }
}

// The partial factors a timber record keeps (line 14: γM accidental, γM) are
// those of a material: at least 1.0 (EN 1995-1-1, 2.4.1: 1.0 accidental, 1.3
// solid timber), at most 3.0. A γM of 0.000001 was read (the reader took 0 to
// 100) and took a timber column from 36 % to 0 %.
TEST(MaterialRecordCheck, TimberPartialFactorsBelowOneAreNamedAndNotTaken) {
  Holz_Daten a;
  Init_Holz_Defaults(a);
  const std::string text = Text_of([&](FILE* f) { Write_Holz_Daten(f, a); });
  const size_t at = text.find("\n1.000000 1.300000 ");
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* ausserg;
    const char* grund;
    const char* says;  // empty: both taken
  };
  const std::string aus = "Zeile 14, Wert Teilsicherheitsbeiwert γM (außergewöhnlich): ";
  const std::string grund = "Zeile 14, Wert Teilsicherheitsbeiwert γM: ";
  const Case cases[] = {
      {"1.000000", "0.000001", "1e-06 liegt außerhalb von 1 bis 3"},
      {"1.000000", "0.999000", "0.999 liegt außerhalb von 1 bis 3"},
      {"1.000000", "0.000000", "0 liegt außerhalb von 1 bis 3"},
      {"1.000000", "3.500000", "3.5 liegt außerhalb von 1 bis 3"},
      {"0.999000", "1.300000", "0.999 liegt außerhalb von 1 bis 3"},
      {"1.000000", "1.000000", ""},
      {"3.000000", "3.000000", ""},
  };
  for (const Case& c : cases) {
    std::string t = text;
    t.replace(at + 1, 17, std::string(c.ausserg) + " " + c.grund);
    Holz_Daten b;
    Init_Holz_Defaults(b);
    const bool ok = Read_from(t, [&](FILE* f) { return Read_Holz_Daten(f, b); });
    SCOPED_TRACE(std::string(c.ausserg) + " " + c.grund);
    if (*c.says == '\0') {
      EXPECT_TRUE(ok);
      EXPECT_EQ(b.Lesefehler, "");
      EXPECT_DOUBLE_EQ(b.GammaM_ausserg, std::strtod(c.ausserg, nullptr));
      EXPECT_DOUBLE_EQ(b.GammaM_grund, std::strtod(c.grund, nullptr));
      continue;
    }
    EXPECT_FALSE(ok);
    const bool first = std::string(c.ausserg) != "1.000000";
    EXPECT_EQ(b.Lesefehler, (first ? aus : grund) + c.says);
    // Not taken: the record keeps the values it had before reading.
    EXPECT_DOUBLE_EQ(b.GammaM_ausserg, 1.0);
    EXPECT_DOUBLE_EQ(b.GammaM_grund, 1.3);
  }
  // The calculation refuses such a record as well (a record brought there
  // in the session).
  Holz_Daten c;
  Init_Holz_Defaults(c);
  c.GammaM_grund = 0.5;
  EXPECT_EQ(Holz_Satz_Fehler(c), "Teilsicherheitsbeiwert γM = 0.5 liegt außerhalb von 1 bis 3");
}

// A side whose sheathing is the free material (the page stores kind 14 with
// grade -999; a file may hold either code alone) has its free values held to
// their ranges by the reader; a side of a listed board or without sheathing
// does not use them. The free values of a new record are all 0.
TEST(MaterialRecordCheck, FreeSheathingSideIsCheckedWhicheverCodeMarksIt) {
  struct Case {
    const char* what;
    int art, guete;
    bool refused;
  };
  const Case cases[] = {
      {"free material as the page stores it", kHolz_Freie_Beplankung, timber::kHolz_Frei_Code, true},
      {"kind 14 with a grade of the list", kHolz_Freie_Beplankung, 1, true},
      {"grade -999 under a board kind", 4, timber::kHolz_Frei_Code, true},
      {"OSB grade 1", 4, 1, false},
      {"no sheathing, grade -999 left over", kHolz_Ohne_Beplankung, timber::kHolz_Frei_Code, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holz_Daten a;
    Init_Holz_Defaults(a);
    a.Beplankung_Art[0] = c.art;
    a.Beplankung_Guete[0] = c.guete;
    const std::string text = Text_of([&](FILE* f) { Write_Holz_Daten(f, a); });
    Holz_Daten b;
    Init_Holz_Defaults(b);
    const bool ok = Read_from(text, [&](FILE* f) { return Read_Holz_Daten(f, b); });
    if (c.refused) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(b.Lesefehler,
                "Beplankung hinten: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 "
                "und höchstens 1.1 sein");
      EXPECT_EQ(Holz_Satz_Fehler(a), b.Lesefehler);
    } else {
      EXPECT_TRUE(ok);
      EXPECT_EQ(b.Lesefehler, "");
    }
  }
}

// An element whose record was refused answers no stiffness (the reason is
// the finding), no check and no utilisation.
TEST(MaterialRecordCheck, RefusedRecordGivesNoStiffnessButItsReason) {
  Objekt o;
  o.Eigenschaften = Objekt_Eigenschaften{};
  o.Eigenschaften.Material = MAT_HOLZ;
  o.Eigenschaften.Stuetze = 0;
  Init_Holz_Defaults(o.Eigenschaften.Holz);
  o.Eigenschaften.Holz.Lesefehler = "Zeile 3, Wert Rippe_b: \"NaN\" ist keine endliche Zahl";
  Steifigkeit_Werte w;
  ASSERT_TRUE(Request_Steifigkeit(o, 2.5, 2.5, Steifigkeit_Schalter{}, w));
  EXPECT_EQ(w.C, 0.0);
  EXPECT_EQ(w.E, 0.0);
  ASSERT_FALSE(w.Grund.empty());
  EXPECT_EQ(std::string(w.Grund),
            "Materialdaten fehlerhaft: Zeile 3, Wert Rippe_b: \"NaN\" ist keine endliche Zahl");
  EXPECT_EQ(Request_MaxAusnutzung(o), -1.0);
  // The same element with a sound record has a stiffness.
  o.Eigenschaften.Holz.Lesefehler.clear();
  Steifigkeit_Werte v;
  ASSERT_TRUE(Request_Steifigkeit(o, 2.5, 2.5, Steifigkeit_Schalter{}, v));
  EXPECT_GT(v.C, 0.0);
  EXPECT_EQ(v.Grund, "");
}

// Seeded, bounded fuzzing of the material record readers: words replaced,
// cut, doubled or changed to non-numbers. No crash, and every damaged input is
// either taken as a sound record or reported.
TEST(MaterialRecordCheck, FuzzedRecordsAreReadOrReported) {
  std::mt19937 rng(61);
  static const char* const kWords[] = {"nan", "-nan", "inf", "1e400", "-1e300", "x", "", "0",
                                       "-1", "99999999999", "1.5", "2147483648"};
  for (const Material& m : Materialien()) {
    const std::string text = m.text();
    const std::vector<Wort> w = Woerter(text);
    int faelle = 0, gemeldet = 0;
    for (int k = 0; k < 300; ++k) {
      std::string t = text;
      const Wort& z = w[rng() % w.size()];
      switch (rng() % 4) {
        case 0: t.replace(z.at, z.len, kWords[rng() % std::size(kWords)]); break;
        case 1: t.erase(z.at); break;
        case 2: t.insert(z.at, text.substr(z.at, z.len) + " "); break;
        default: t[z.at + rng() % z.len] = static_cast<char>(rng() % 256); break;
      }
      const std::string befund = m.finding(t, false);
      ++faelle;
      if (!befund.empty()) ++gemeldet;
      // A record taken without a finding holds only finite numbers in range:
      // written and read again it is taken again.
      if (befund.empty()) {
        EXPECT_EQ(m.finding(t, true), "") << m.name << ": " << t;
      }
    }
    std::printf("[ fuzz     ] %s: %d Fälle, %d gemeldet (%.0f %%)\n", m.name, faelle, gemeldet,
                100.0 * gemeldet / faelle);
  }
}

// The project file: the refused record is named with the wall, the line and
// the field, and the other walls are read.
class MaterialSectionTest : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Init_Default_Eigenschaften();
  }
};

TEST_F(MaterialSectionTest, RefusedTimberRecordIsNamedAndTheOthersRead) {
  Objekt* a = Add_Wall(1, 0, 0, 2.5, 0, MAT_HOLZ, 0.15);
  Init_Holz_Defaults(a->Eigenschaften.Holz);
  Objekt* b = Add_Wall(2, 0, 0, 0, 3.0, MAT_HOLZ, 0.15);
  Init_Holz_Defaults(b->Eigenschaften.Holz);
  b->Eigenschaften.Holz.Rippe_b = 10.0;
  std::string text = Write_Sections();
  const size_t head = text.find("\n1 1 0 0\n");
  ASSERT_NE(head, std::string::npos);
  const size_t at = text.find("    8.00 12.00", head);
  ASSERT_NE(at, std::string::npos);
  text.replace(at + 4, 4, "nan");
  const std::vector<std::string> problems = Read_Sections(text);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "Holzdaten der Wand 1: Zeile 3, Wert Rippe_b: \"nan\" ist keine endliche Zahl - das "
            "Element wird nicht berechnet, bis der Wert berichtigt ist");
  ASSERT_NE(Objekt_List().Kopf, nullptr);
  ASSERT_NE(Objekt_List().Kopf->next, nullptr);
  EXPECT_FALSE(Objekt_List().Kopf->Eigenschaften.Holz.Lesefehler.empty());
  EXPECT_TRUE(Objekt_List().Kopf->next->Eigenschaften.Holz.Lesefehler.empty());
  EXPECT_DOUBLE_EQ(Objekt_List().Kopf->next->Eigenschaften.Holz.Rippe_b, 10.0);
}
