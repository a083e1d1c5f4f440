// Missing or damaged wind tables of the annex are an installation fault: the
// engineer is told the file and the line, and the wind loads of a direction
// that needs them are reported as not determinable (never computed as 0).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/files/kfile.h"
#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"
#include "tests/document_check.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

struct Message {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<Message>& Messages() {
  static std::vector<Message> messages;
  return messages;
}
void Capture(const char* title, const std::vector<std::string>& lines) {
  Messages().push_back({title, lines});
}

class DamagedWindTables : public testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/windtabsXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root_ = templ;
    fs::create_directories(root_ + "/DRAM");
    fs::create_directories(root_ + "/DATA/NAD");
    for (const char* name : {"Standard.NAD", "Deutschland.NAD", "ZIMP-Tabs.def", "ZIMP-Tabs.val"})
      fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/data/NAD/" + name,
                    root_ + "/DATA/NAD/" + name);
    setenv("JZT_DRAM", (root_ + "/DRAM").c_str(), 1);
    setenv("JZT_DATA", (root_ + "/DATA").c_str(), 1);
    Messages().clear();
    Set_NAD_Message_Sink(Capture);
    Reset_NAD_State();
  }
  void TearDown() override {
    Set_NAD_Message_Sink(nullptr);
    Reset_NAD_State();
    unsetenv("JZT_DRAM");
    unsetenv("JZT_DATA");
    fs::remove_all(root_);
  }
  std::string Path(const char* name) const { return root_ + "/DATA/NAD/" + name; }
  std::string Bytes(const char* name) const {
    std::string b;
    EXPECT_TRUE(Read_File_Bytes(Path(name), b));
    return b;
  }
  static std::size_t Line_Start(const std::string& b, int n) {
    std::size_t at = 0;
    for (int i = 1; i < n; ++i) at = b.find('\n', at) + 1;
    return at;
  }
  static std::string Without_Line(std::string b, int n) {
    const std::size_t from = Line_Start(b, n);
    b.erase(from, Line_Start(b, n + 1) - from);
    return b;
  }
  static std::string Utf16(const std::string& b) {
    std::string out = "\xFF\xFE";
    for (char c : b) {
      out += c;
      out += '\0';
    }
    return out;
  }
  // The directions of the fixture's wind record on the duopitch roof of
  // 10 × 20 m with the tables of the active annex.
  int Calc_Wind(Wind_Ergebnisse* results = nullptr) {
    return Calc_All_Wind_Resultant(w_, g_, Wind_Anhang_aus(Get_NAD_EC1_Params()), results);
  }
  std::string root_;
  Wind_Daten w_ = wind_test::Inland_Zone2();
  const Wind_Gebaeude g_ = wind_test::Building_10x20(1, 30.0, kCode_Eurocode);
};

// With intact tables the duopitch roof of 10 × 20 m takes the wind of
// EN 1991-1-4: no message, a positive resultant.
TEST_F(DamagedWindTables, IntactTablesGiveTheWind) {
  Set_Activ_NAD(nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Calc_Wind(), 0);
  EXPECT_GT(w_.Wind_R[0], 0.0);
}

// The files as delivered: ZIMP-Tabs.def defines slot 1 in lines 1 to 6
// ("#TAB 1", two titles, two layouts, " 3 10 cpe") and slot 3 from line 8;
// ZIMP-Tabs.val begins with the block "EC-Standardparameter" ("#NAD", the
// name, " 1", "~DATA", " 0 2 2", "~TAB 1" in line 6, its title in 7 and
// its three rows in 8 to 10, "~TAB 3" in 11); the block "Deutschland"
// begins in line 41, its table 1 has its first row in line 47.
TEST_F(DamagedWindTables, DamagedTableFilesAreAnInstallationFaultAndGiveNoWind) {
  const std::string def = Bytes("ZIMP-Tabs.def"), val = Bytes("ZIMP-Tabs.val");
  struct Case {
    const char* what;
    const char* file;
    std::function<std::string()> bytes;  // null: a folder in place of the file
    std::string fault;                   // the start of the fault text
  };
  const Case cases[] = {
      {"definitions empty", "ZIMP-Tabs.def", [] { return std::string(); },
       "Datei NAD\\ZIMP-Tabs.def: die Datei definiert keine Tabelle"},
      {"definitions a folder", "ZIMP-Tabs.def", nullptr,
       "Datei NAD\\ZIMP-Tabs.def: ein Ordner statt einer Datei"},
      {"definitions in UTF-16", "ZIMP-Tabs.def", [&] { return Utf16(def); },
       "Datei NAD\\ZIMP-Tabs.def, Zeile 1: unerwartete Zeile"},
      {"definitions cut after line 5", "ZIMP-Tabs.def", [&] { return def.substr(0, Line_Start(def, 6)); },
       "Datei NAD\\ZIMP-Tabs.def, Zeile 6: Zahl fehlt (die Datei endet vorher)"},
      {"definitions without line 8 \"#TAB 3\"", "ZIMP-Tabs.def", [&] { return Without_Line(def, 8); },
       "Datei NAD\\ZIMP-Tabs.def, Zeile 8: unerwartete Zeile «Außendruckbeiwerte für Pultdächer»"},
      {"values empty", "ZIMP-Tabs.val", [] { return std::string(); },
       "Datei NAD\\ZIMP-Tabs.val: der Satz «EC-Standardparameter» fehlt"},
      {"values a folder", "ZIMP-Tabs.val", nullptr,
       "Datei NAD\\ZIMP-Tabs.val: ein Ordner statt einer Datei"},
      {"values in UTF-16", "ZIMP-Tabs.val", [&] { return Utf16(val); },
       "Datei NAD\\ZIMP-Tabs.val: der Satz «EC-Standardparameter» fehlt"},
      {"values without line 6 \"~TAB 1\"", "ZIMP-Tabs.val", [&] { return Without_Line(val, 6); },
       // The title now follows the three numbers of "~DATA".
       "Datei NAD\\ZIMP-Tabs.val, Zeile 6: «EN» ist überzählig"},
      {"values without the row in line 9", "ZIMP-Tabs.val", [&] { return Without_Line(val, 9); },
       "Datei NAD\\ZIMP-Tabs.val, Zeile 10: «~TAB» ist keine Zahl"},
      {"values cut inside line 47", "ZIMP-Tabs.val",
       [&] { return val.substr(0, Line_Start(val, 47) + 6); },
       "Datei NAD\\ZIMP-Tabs.val, Zeile 47: die Datei endet mitten in einer Zeile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_NAD_State();
    Messages().clear();
    for (const char* name : {"ZIMP-Tabs.def", "ZIMP-Tabs.val"}) {
      fs::remove_all(Path(name));
      ASSERT_TRUE(Write_File_Atomic(Path(name), name[10] == 'd' ? def : val));
    }
    fs::remove_all(Path(c.file));
    if (c.bytes)
      ASSERT_TRUE(Write_File_Atomic(Path(c.file), c.bytes()));
    else
      fs::create_directories(Path(c.file));

    // Reading the annex: one message naming the file and the line. The
    // annex itself is intact and stays active.
    Set_Activ_NAD(nullptr);
    EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Installationsfehler");
    ASSERT_GE(Messages()[0].lines.size(), 3u);
    EXPECT_EQ(Messages()[0].lines[2].rfind(c.fault, 0), 0u) << Messages()[0].lines[2];

    // The wind: not 0 as if there were none, but reported as not
    // determinable, with the fault; the calculation is told (1 direction).
    Wind_Daten& w = w_;
    w.Wind_R[0] = 99.0;
    for (int k = 0; k < 4; ++k) w.Windrichtung_aktiv[k] = k == 0 ? 1 : 0;
    testing::internal::CaptureStdout();
    Wind_Ergebnisse results;
    EXPECT_EQ(Calc_Wind(&results), 1);
    testing::internal::GetCapturedStdout();
    const Wind_Richtung_Ergebnis& r = results[0];
    ASSERT_FALSE(r.Meldungen.empty());
    EXPECT_EQ(r.Meldungen.front(), "Windtabelle 0 des nationalen Anhangs fehlt");
    EXPECT_EQ(r.Meldungen.back().rfind("Installationsfehler: " + c.fault, 0), 0u);

    // The wind chapter names the fault and shows no sums of zero.
    char* data = nullptr;
    std::size_t size = 0;
    FILE* doc = open_memstream(&data, &size);
    testing::internal::CaptureStdout();
    Print_Wind_Richtung(doc, r);
    testing::internal::GetCapturedStdout();
    std::fclose(doc);
    const std::string text(data, size);
    free(data);
    EXPECT_NE(text.find(" FEHLER: Windtabelle 0 des nationalen Anhangs fehlt"), std::string::npos);
    EXPECT_NE(text.find("es werden keine"), std::string::npos);
    EXPECT_EQ(text.find("Summe"), std::string::npos);
    // The failure table is a block the print tool reads: its lines were
    // written after one stated title line, and it skipped the block.
    test::Expect_Readable_Document(text, "the wind chapter with the fault");
  }
}

}  // namespace
}  // namespace kuvo
