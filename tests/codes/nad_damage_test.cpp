// A delivered annex set that cannot be read completely is an installation
// fault: the engineer is told the file, the section and the line, and the
// set's name is never shown over the recommended values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/files/kfile.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

class DamagedSetTest : public test::NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    data_ = Copy_Delivered_Data();
    ASSERT_TRUE(Read_File_Bytes(data_ + "/NAD/Deutschland.NAD", german_));
  }
  // The delivered German set with `damage` done to its bytes.
  template <class Damage>
  void Damage_German_Set(Damage damage) {
    std::string bytes = german_;
    damage(bytes);
    ASSERT_TRUE(Write_File_Atomic(data_ + "/NAD/Deutschland.NAD", bytes));
  }
  // Position of the n-th line (from 1) of the delivered German set.
  std::size_t Line_Start(int n) const {
    std::size_t at = 0;
    for (int i = 1; i < n; ++i) at = german_.find('\n', at) + 1;
    return at;
  }
  std::string data_;
  std::string german_;
};

// The intact set: DIN EN 1996-1-1/NA, NDP zu 2.4.3: γM = 1.5 persistent,
// 1.3 accidental; 1.2 in the earthquake situation (as the delivered set
// holds it). No message.
TEST_F(DamagedSetTest, IntactGermanSetIsReadWithoutMessage) {
  Set_Activ_NAD(nullptr);
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  EXPECT_TRUE(test::Messages().empty());
  EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->GammaM_Acc, 1.3);
  EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->GammaM_EQ, 1.2);
}

// The delivered file has "#EC3" in line 196, " EC3-1 Parameter" in 197,
// the six γM in 198, λLT,0 ... kc in 199, the ten e0/L denominators in 200,
// " EC3-8 Parameter" in 201, "#EC5" in 208, "#EC6" in 235 (its four γM in
// 238) and 245 lines.
TEST_F(DamagedSetTest, IncompleteGermanSetIsAnInstallationFaultNamingFileSectionAndLine) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* fault;
  };
  const std::string file = "Datei NAD\\Deutschland.NAD, ";
  const Case cases[] = {
      {"cut inside the EC3 block after line 199",
       [&](std::string& b) { b.resize(Line_Start(200)); },
       "Abschnitt #EC3, Zeile 200: Zahl fehlt (die Datei endet vorher)"},
      {"cut inside a number of line 198 (γM1 1.100000 -> 1.1)",
       [&](std::string& b) { b.resize(b.find("1.100000", Line_Start(198)) + 3); },
       "Abschnitt #EC3, Zeile 198: Zahl fehlt (die Datei endet vorher)"},
      {"line 201 \" EC3-8 Parameter\" deleted",
       [&](std::string& b) { b.erase(Line_Start(201), Line_Start(202) - Line_Start(201)); },
       "Abschnitt #EC3, Zeile 201: die Zeile «EC3-8 Parameter» fehlt"},
      {"γM1 written as nan",
       [&](std::string& b) { b.replace(b.find("1.100000", Line_Start(198)), 8, "nan"); },
       "Abschnitt #EC3, Zeile 198: «nan» ist kein endlicher Zahlenwert"},
      {"γM1 with the letter O for a zero",
       [&](std::string& b) { b.replace(b.find("1.100000", Line_Start(198)), 8, "1.1O0000"); },
       "Abschnitt #EC3, Zeile 198: «1.1O0000» ist keine Zahl"},
      {"an eleventh denominator in line 200",
       [&](std::string& b) { b.insert(Line_Start(201) - 1, " 99.0"); },
       "Abschnitt #EC3, Zeile 200: «99.0» ist überzählig"},
      {"line 235 \"#EC6\" deleted: its numbers follow the EC5 body",
       [&](std::string& b) { b.erase(Line_Start(235), Line_Start(236) - Line_Start(235)); },
       "Abschnitt #EC5, Zeile 235: «1» ist überzählig (die Anzahl der Werte stimmt nicht)"},
      {"last line end cut off",
       [&](std::string& b) { b.pop_back(); },
       "Zeile 245: die Datei endet mitten in einer Zeile (sie ist abgeschnitten)"},
      {"sections EC6 and EC9 missing", [&](std::string& b) { b.resize(Line_Start(233)); },
       "Abschnitt #EC6: der Abschnitt fehlt"},
      // Line 238 holds the four γM of masonry; a γM of 0 would divide by 0.
      {"masonry γM accidental 0",
       [&](std::string& b) { b.replace(b.find("1.300000", Line_Start(238)), 8, "0.000000"); },
       "Abschnitt #EC6, Zeile 238: Teilsicherheitsbeiwert γM = 0 liegt außerhalb von 1 bis 3"},
      // Line 184 holds γcE, which divides E_cm in the non-sway check; the
      // message names its own line (it named the block's last line 193).
      {"concrete γcE 0",
       [&](std::string& b) { b.replace(Line_Start(184), 9, " 0.000000"); },
       "Abschnitt #EC2, Zeile 184: Teilsicherheitsbeiwert γcE = 0 liegt außerhalb von 1 bis 3"},
      // A switch (1 value, 2 formula) outside its range is named at its own
      // line as well (it named the block's last line 193).
      {"concrete switch of k2 5",
       [&](std::string& b) { b.replace(Line_Start(164), 2, " 5"); },
       "Abschnitt #EC2, Zeile 164: Schalter = 5 liegt außerhalb von 1 bis 2"},
      {"concrete bridge switch 3",
       [&](std::string& b) { b.replace(Line_Start(189), 6, " 2 3 1"); },
       "Abschnitt #EC2, Zeile 189: Schalter = 3 liegt außerhalb von 1 bis 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_NAD_State();
    test::Messages().clear();
    Damage_German_Set(c.damage);
    Set_Activ_NAD(nullptr);
    // Not the German name over the recommended values: the standard set is
    // active under its own name, and the engineer is told why.
    EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Process_Record().Set_Number, 19);
    // EN 1996-1-1, 2.4.3, recommended: γM = 1.5 in every situation.
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->GammaM_Acc, 1.5);
    ASSERT_EQ(test::Messages().size(), 1u);
    const test::Captured_Message& m = test::Messages()[0];
    EXPECT_EQ(m.title, "Installationsfehler");
    // The first fault follows the file's name; the faults of later sections
    // follow on lines of their own; the project keeps its annex.
    ASSERT_GE(m.lines.size(), 6u);
    EXPECT_EQ(m.lines[0], "Das Anwendungsdokument «Deutschland»");
    EXPECT_EQ(m.lines[2], file + c.fault);
    EXPECT_EQ(m.lines[m.lines.size() - 2], "«EC-Standardparameter» verwendet!");
    EXPECT_EQ(m.lines.back(), "Das Projekt bleibt mit «Deutschland» verknüpft.");
    EXPECT_EQ(Project_NADName(), "Deutschland");
  }
}

// The words `words` (from 1) of line `line` of a set replaced by `value`.
void Replace_Words(std::string& bytes, int line, const std::vector<int>& words, const char* value) {
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = bytes.find('\n', start) + 1;
  const std::size_t end = bytes.find('\n', start);
  std::string text = bytes.substr(start, end - start), out;
  std::size_t at = 0;
  int word = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(' ', at);
    out += text.substr(at, begin == std::string::npos ? std::string::npos : begin - at);
    if (begin == std::string::npos) break;
    const std::size_t stop = std::min(text.find(' ', begin), text.size());
    ++word;
    const bool replace = std::find(words.begin(), words.end(), word) != words.end();
    out += replace ? std::string(value) : text.substr(begin, stop - begin);
    at = stop;
  }
  bytes.replace(start, end - start, out);
}

// Every partial factor of a material that the German set holds is at least
// 1.0 (and at most 3.0), k_mod lies above 0 up to 1.1 (EN 1995-1-1, Table
// 3.1), k_def above 0 up to 4.0 (Table 3.2). A value outside is refused with
// the line that holds it (a γM of 0.000001 was taken, and a refusal named
// the last line read); a value on the bound is taken.
TEST_F(DamagedSetTest, FactorsOutsideTheirRangeAreRefusedWithTheirOwnLine) {
  const char* const gM = "Teilsicherheitsbeiwert γM";
  const std::string out_1e6 = " = 1e-06 liegt außerhalb von 1 bis 3";
  const std::string out_0999 = " = 0.999 liegt außerhalb von 1 bis 3";
  struct Row {
    const char* section;
    int line;
    std::vector<int> words;
    std::string name;
  };
  // Each row of partial factors: its section, line, the words of its
  // factors and the name of its first factor.
  const Row rows[] = {
      {"#EC2", 178, {5, 6}, "Teilsicherheitsbeiwert γc,ser"},
      {"#EC2", 179, {1, 2, 3, 4, 5, 6, 7, 8}, "Teilsicherheitsbeiwert γc"},
      {"#EC2", 184, {1}, "Teilsicherheitsbeiwert γcE"},
      {"#EC2", 191, {1, 2, 3, 4, 5, 6, 7, 8}, "Teilsicherheitsbeiwert γc"},
      {"#EC2", 193, {2}, "Teilsicherheitsbeiwert γM,fi"},
      {"#EC3", 198, {2, 3, 4, 5, 6, 7, 9}, "Teilsicherheitsbeiwert γM0"},
      {"#EC3", 202, {2, 3, 4, 5, 6, 7}, "Teilsicherheitsbeiwert γM der Verbindungen"},
      {"#EC3", 204, {1, 2, 3, 4}, "Teilsicherheitsbeiwert γMf"},
      {"#EC3", 205, {1}, "Teilsicherheitsbeiwert γM,ser"},
      {"#EC5", 214, {1, 2, 3, 4, 5, 6}, gM},
      {"#EC5", 215, {1, 2, 3, 4, 5}, gM},
      {"#EC5", 216, {1, 2}, gM},
      {"#EC5", 221, {2, 3, 4}, gM},
      {"#EC5", 226, {12}, gM},
      {"#EC5", 232, {1}, gM},
      {"#EC6", 238, {1, 2, 3, 4}, gM},
      {"#EC9", 244, {1, 2, 3, 4, 5, 6, 7, 8, 9}, gM},
      {"#EC9", 245, {1}, gM},
  };
  struct Damage {
    std::string what;
    int line;
    std::vector<int> words;
    std::string value;
    std::string fault;  // empty: the set is taken
  };
  std::vector<Damage> damages;
  for (const Row& r : rows) {
    const std::string where = std::string("Abschnitt ") + r.section + ", Zeile " + std::to_string(r.line) + ": ";
    damages.push_back({"0.999", r.line, r.words, "0.999", where + r.name + out_0999});
    damages.push_back({"0.000001", r.line, r.words, "0.000001", where + r.name + out_1e6});
    damages.push_back({"1.0", r.line, r.words, "1.0", ""});
  }
  const std::string kmod = "Abschnitt #EC5, Zeile 222: Modifikationsbeiwert kmod = ";
  const std::string kdef = "Abschnitt #EC5, Zeile 225: Verformungsbeiwert kdef = ";
  const std::vector<Damage> bounds = {
      {"γM1 above 3", 198, {3}, "3.5",
       "Abschnitt #EC3, Zeile 198: Teilsicherheitsbeiwert γM1 = 3.5 liegt außerhalb von 1 bis 3"},
      {"γM on the upper bound", 238, {1}, "3.0", ""},
      {"kmod 0", 222, {1, 2, 3, 4, 5}, "0", kmod + "0 muss größer als 0 und höchstens 1.1 sein"},
      {"kmod 1.2", 222, {5}, "1.2", kmod + "1.2 muss größer als 0 und höchstens 1.1 sein"},
      {"kmod 1.1", 222, {1, 5}, "1.1", ""},
      {"kdef 0", 225, {1}, "0", kdef + "0 muss größer als 0 und höchstens 4 sein"},
      {"kdef 4.5", 225, {3}, "4.5", kdef + "4.5 muss größer als 0 und höchstens 4 sein"},
      {"kdef 4.0", 225, {3}, "4.0", ""},
  };
  damages.insert(damages.end(), bounds.begin(), bounds.end());
  for (const Damage& d : damages) {
    SCOPED_TRACE("line " + std::to_string(d.line) + ": " + d.what);
    Reset_NAD_State();
    test::Messages().clear();
    Damage_German_Set([&](std::string& b) { Replace_Words(b, d.line, d.words, d.value.c_str()); });
    Set_Activ_NAD(nullptr);
    if (d.fault.empty()) {
      EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
      EXPECT_TRUE(test::Messages().empty());
      continue;
    }
    EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
    ASSERT_EQ(test::Messages().size(), 1u);
    ASSERT_GE(test::Messages()[0].lines.size(), 3u);
    EXPECT_EQ(test::Messages()[0].lines[2], "Datei NAD\\Deutschland.NAD, " + d.fault);
  }
}

// A set that lacks five of its six blocks names all five in one message,
// so that it is mended in one go, not in five rounds of start and repair.
TEST_F(DamagedSetTest, EveryMissingBlockIsNamedInOneMessage) {
  Damage_German_Set([&](std::string& b) {
    for (const char* key : {"#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) b.replace(b.find(key), 4, "#XX0");
  });
  Set_Activ_NAD(nullptr);
  ASSERT_EQ(test::Messages().size(), 1u);
  const std::vector<std::string> expected = {
      "Das Anwendungsdokument «Deutschland»",
      "kann nicht vollständig gelesen werden:",
      "Datei NAD\\Deutschland.NAD, Abschnitt #EC2: der Abschnitt fehlt",
      "Abschnitt #EC3: der Abschnitt fehlt",
      "Abschnitt #EC5: der Abschnitt fehlt",
      "Abschnitt #EC6: der Abschnitt fehlt",
      "Abschnitt #EC9: der Abschnitt fehlt",
      "Es werden die Empfehlungswerte",
      "«EC-Standardparameter» verwendet!",
      "Das Projekt bleibt mit «Deutschland» verknüpft.",
  };
  EXPECT_EQ(test::Messages()[0].lines, expected);
}

// The German concrete values asked for under another annex: the same fault
// reaches the concrete message, and the block keeps the recommended values.
TEST_F(DamagedSetTest, GermanConcreteValuesFromADamagedSetAreReported) {
  Damage_German_Set([&](std::string& b) { b.resize(Line_Start(200)); });
  NAD_EC2_Params block;
  block.alpha_cc = 0.5;
  Get_NAD_EC2_Deutschland(&block);
  EXPECT_DOUBLE_EQ(block.alpha_cc, 1.0);  // EN 1992-1-1, 3.1.6 (1)P recommended
  ASSERT_EQ(test::Messages().size(), 1u);
  EXPECT_EQ(test::Messages()[0].lines[2],
            "Datei NAD\\Deutschland.NAD, Abschnitt #EC3, Zeile 200: Zahl fehlt (die Datei endet "
            "vorher)");
}

// A user set that lacks a section is an installation fault as well.
TEST_F(DamagedSetTest, UserSetWithoutSectionIsReported) {
  Write_User_Set(1, 5, "Bayern", 1, "\n\n#EC0\n 1.35 1.00\n");
  Set_Activ_NAD("Bayern");
  EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
  ASSERT_FALSE(test::Messages().empty());
  EXPECT_EQ(test::Messages()[0].lines[2],
            "Datei NADS\\1.NAD, Abschnitt #EC0, Zeile 8: Zahl fehlt (die Datei endet vorher)");
}

}  // namespace
}  // namespace kuvo
