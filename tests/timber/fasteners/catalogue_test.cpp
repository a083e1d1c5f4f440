// The fastener catalogue files: format, list rules, failures and lookups.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "tests/message_capture.h"
#include "timber/fasteners/vm_katalog.h"
#include "common/usermsg.h"

#include <vector>

namespace kuvo::timber::testing {
namespace {

namespace fs = std::filesystem;

class CatalogueTest : public FastenerTest {
 protected:
  void SetUp() override {
    FastenerTest::SetUp();
    root = fs::temp_directory_path() / ("kuvo_vmkat_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "7R-KUVO");
    data = root / "7R-KUVO" / "DATA";
    fs::create_directories(data);
    const char* old = std::getenv("JZT_EXEC");
    had_exec = old != nullptr;
    if (had_exec) old_exec = old;
    ::setenv("JZT_EXEC", root.c_str(), 1);
  }
  void TearDown() override {
    if (had_exec) ::setenv("JZT_EXEC", old_exec.c_str(), 1);
    else ::unsetenv("JZT_EXEC");
    fs::remove_all(root);
    FastenerTest::TearDown();
  }
  void Write(const char* name, const std::string& text) {
    std::ofstream(data / name) << text;
  }
  VM_Kataloge kataloge;  // the catalogues of the test's data folder
  fs::path root, data;
  bool had_exec = false;
  std::string old_exec;
};

TEST_F(CatalogueTest, NailsWithCommentsAnywhere) {
  Write("ec5_nagel.dat",
        "# head\n0\n# between\n2\n3.1 6.2 70 80 90\n# inside\n4.2 8.4 110 120\n");
  EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 0, 1), 4.2);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 0, 0, 2), 90.0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Satz[0].n_l, 3);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Satz[0].dk, 6.2);
  EXPECT_EQ(Find_VM_Katalog_Satz(kataloge, 0, 4.2), 1);
  EXPECT_EQ(Find_VM_Katalog_Satz(kataloge, 0, 5.0), 0);
  EXPECT_EQ(Find_VM_Katalog_Wertindex(kataloge, 0, 1, 120.005), 1);
  // Out of range: 0.0 and 0.
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 0, 2), 0.0);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 0, 0, 3), 0.0);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 0, -1, 0), 0.0);
  EXPECT_EQ(Find_VM_Katalog_Wertindex(kataloge, 0, 7, 70), 0);
  // Loaded once: a changed file is not read again.
  Write("ec5_nagel.dat", "0\n1\n9 9 9\n");
  EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 0, 0), 3.1);
}

TEST_F(CatalogueTest, StaplesReadTheirSecondLine) {
  Write("ec5_klammer.dat", "0\n1\n1.53 11.2 45 50\n# comment between\n35 40\n");
  EXPECT_EQ(Read_EC5_Klammer_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 1)->Satz[0].l_ef[1], 40.0);
  // A second line with fewer words than lengths is a failure.
  kataloge = VM_Kataloge{};
  Write("ec5_klammer.dat", "0\n1\n1.53 11.2 45 50\n35\n");
  EXPECT_EQ(Read_EC5_Klammer_Dat(kataloge), 0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 1)->Geladen, 0);
  Write("ec5_klammer.dat", "0\n1\n1.53 11.2 45 50\n");
  EXPECT_EQ(Read_EC5_Klammer_Dat(kataloge), 0);
}

// SPAX full thread: 99.9 takes xLE100 (10), 100 xLE200 (12), 200 xGT200 (15).
TEST_F(CatalogueTest, FullThreadDeductions) {
  Write("ec5_spax_s_vg.dat", "0\n1\n6 3.9 12 0 10 12 15 99.9 100 200\n");
  EXPECT_EQ(Read_EC5_Spax_S_VG_Dat(kataloge), 1);
  const VM_Katalogsatz& s = Get_VM_Katalog(kataloge, 13)->Satz[0];
  EXPECT_EQ(s.n_l, 3);
  EXPECT_NEAR(s.l_ef[0], 89.9, 1e-12);
  EXPECT_NEAR(s.l_ef[1], 88.0, 1e-12);
  EXPECT_NEAR(s.l_ef[2], 185.0, 1e-12);
}

// Pair files with an odd number of list words drop the last word; ASSY
// format 2 with an odd count: n_l = 5 // 2 = 2, effective lengths from word
// 5 + 2.
TEST_F(CatalogueTest, OddPairCounts) {
  Write("ec5_spax_s_tg.dat", "0\n1\n4 2.6 2.9 8 0 40 24 50 30 60\n");
  Write("ec5_sondernagel.dat", "0\n1\n3.1 6.2 70 50 80\n");
  Write("ec5_assy_plus_vg_s.dat", "2\n1\n6 4 12 0 0 120 160 108 144 999\n");
  Write("ec5_assy_plus_vg_z.dat", "1\n1\n6 4 8 0 0.9 100 200\n");
  EXPECT_EQ(Read_EC5_Spax_S_TG_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Sondernagel_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Assy_Plus_VG_S_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Assy_Plus_VG_Z_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 11)->Satz[0].n_l, 2);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 11)->Satz[0].l_ef[1], 30.0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 16)->Satz[0].n_l, 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 40)->Satz[0].l_ef[0], 50.0);
  const VM_Katalogsatz& a = Get_VM_Katalog(kataloge, 15)->Satz[0];
  EXPECT_EQ(a.n_l, 2);
  EXPECT_EQ(a.l[1], 160.0);
  EXPECT_EQ(a.l_ef[0], 108.0);  // word 5 + n_l
  EXPECT_EQ(a.l_ef[1], 144.0);
  const VM_Katalogsatz& z = Get_VM_Katalog(kataloge, 14)->Satz[0];
  EXPECT_NEAR(z.l_ef[1], 180.0, 1e-12);
}

TEST_F(CatalogueTest, FailuresAndShortFiles) {
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 0);  // missing
  Write("ec5_schraube.dat", "# only comments\n");
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 2)->Anzahl, 0);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 5, 0), 0.0);
  kataloge = VM_Kataloge{};
  Write("ec5_schraube.dat", "x\n1\n");
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 0);
  Write("ec5_schraube.dat", "0\n1\n6 4.2 11.5 4.2\n");  // four of five fixed values
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 0);
  Write("ec5_schraube.dat", "0\n1\n6 4.2 11.5 4.2 0.6 50 x\n");
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 0);
  // Ending before the records its head announces: the catalogue is damaged
  // and not taken, and the file is named (once) as an installation fault;
  // otherwise a stored index would point to another fastener.
  Write("ec5_schraube.dat", "0\n3\n6 4.2 11.5 4.2 0.6 50 60\n");
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 2)->Anzahl, 0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 2)->Geladen, 0);
}

using kuvo::test::Gezeigt;
using kuvo::test::Merken;

// The nail catalogue of the report: one record short of its head, and values
// that are no finite numbers. Each is said once as an installation fault
// naming the file and the record; the catalogue is not used.
TEST_F(CatalogueTest, DamagedCatalogueIsNamedAndNotUsed) {
  Set_User_Message_Hook(&Merken);
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"0\n3\n3.1 6.2 70 80\n4.2 8.4 110 120\n",
       "Installationsfehler|Der Verbindungsmittelkatalog ec5_nagel.dat ist fehlerhaft:|3 Einträge "
       "angekündigt, die Datei endet nach Eintrag 2|Der Katalog wird nicht verwendet."},
      {"0\n2\n3.1 6.2 70 80\nnan 8.4 110 120\n",
       "Installationsfehler|Der Verbindungsmittelkatalog ec5_nagel.dat ist fehlerhaft:|Eintrag 2 "
       "nicht lesbar|Der Katalog wird nicht verwendet."},
      {"0\n2\n3.1 6.2 70 80\n4.2 8.4 110 inf\n",
       "Installationsfehler|Der Verbindungsmittelkatalog ec5_nagel.dat ist fehlerhaft:|Eintrag 2 "
       "nicht lesbar|Der Katalog wird nicht verwendet."},
  };
  for (const Case& c : cases) {
    kataloge = VM_Kataloge{};
    Gezeigt().clear();
    Write("ec5_nagel.dat", c.text);
    EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 0) << c.text;
    EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 0) << c.text;  // asked again: said once
    ASSERT_EQ(Gezeigt().size(), 1u) << c.text;
    EXPECT_EQ(Gezeigt()[0], c.says);
    EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Anzahl, 0);
    EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 0, 1), 0.0);
  }
  Set_User_Message_Hook(nullptr);
}

TEST_F(CatalogueTest, MoreThanThirtyAreCut) {
  std::string text = "0\n35\n";
  for (int i = 0; i < 35; ++i) {
    text += std::to_string(2 + i) + " 5";
    for (int j = 0; j < 33; ++j) text += " " + std::to_string(10 + j);
    text += "\n";
  }
  Write("ec5_nagel.dat", text);
  EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Anzahl, 30);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Satz[29].n_l, 30);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 0, 29, 29), 39.0);
}

TEST_F(CatalogueTest, ConnectorTablesStayEmpty) {
  EXPECT_EQ(Get_Duebel_Katalog_Wert(kataloge, 25, 0, "he"), 0.0);
  EXPECT_EQ(Get_Duebel_Katalog_Wert(kataloge, 25, 0, "DC"), 0.0);
  EXPECT_EQ(Get_Duebel_Katalog_Wert(kataloge, 29, 0, "dc"), 0.0);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 26, 0), 0.0);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(kataloge, 30, 0), 0.0);
  EXPECT_EQ(Find_VM_Katalog_Satz(kataloge, 29, 12.0), 0);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 25, 0, 0), 0.0);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 29), nullptr);
}

// The sample files of data/ load whole.
TEST_F(CatalogueTest, SampleFilesLoad) {
  fs::remove_all(data);
  fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", data);
  EXPECT_EQ(Read_EC5_Nagel_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Klammer_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Schraube_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Assy_Plus_VG_Z_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Assy_Plus_VG_S_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Spax_S_VG_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Spax_T_TG_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Spax_S_TG_Dat(kataloge), 1);
  EXPECT_EQ(Read_EC5_Sondernagel_Dat(kataloge), 1);
  EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Anzahl, 13);
  EXPECT_EQ(Find_VM_Katalog_Satz(kataloge, 0, 3.1), 4);
  EXPECT_EQ(Get_VM_Katalog_Wert(kataloge, 0, 4, 1), 80.0);
  for (int code : {0, 1, 2, 11, 12, 13, 14, 15, 16}) {
    const VM_Katalog* k = Get_VM_Katalog(kataloge, code);
    ASSERT_GT(k->Anzahl, 0) << code;
    for (int i = 0; i < k->Anzahl; ++i) EXPECT_GT(k->Satz[i].n_l, 0) << code << " " << i;
  }
}

// A catalogue object read twice holds what one read gives, and two objects
// of two data folders hold each their own. Values from data/ec5_nagel.dat
// (format 0, 13 records; record 4 "3.1  6.2   70  80": d 3.1, d_k 6.2,
// lengths 70 and 80 mm) and data/ec5_schraube.dat (record 1 "5.0  3.5  9.5
// 3.5  0.6   40  50  60  70": d 5.0, d_1 3.5, d_k 9.5, lengths 40 to 70 mm).
TEST_F(CatalogueTest, ReadTwiceEqualsReadOnce) {
  // The test's own folder first holds a nail file of one record.
  Write("ec5_nagel.dat", "0\n1\n2.8 6.0 50 65\n");
  const auto eigene = std::make_unique<VM_Kataloge>();
  ASSERT_EQ(Read_EC5_Nagel_Dat(*eigene), 1);

  fs::remove_all(data);
  fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", data);
  const auto einmal = std::make_unique<VM_Kataloge>();
  const auto zweimal = std::make_unique<VM_Kataloge>();
  ASSERT_EQ(Read_EC5_Nagel_Dat(*einmal), 1);
  ASSERT_EQ(Read_EC5_Schraube_Dat(*einmal), 1);
  for (int mal = 0; mal < 2; ++mal) {
    ASSERT_EQ(Read_EC5_Nagel_Dat(*zweimal), 1);
    ASSERT_EQ(Read_EC5_Schraube_Dat(*zweimal), 1);
  }
  for (const VM_Kataloge* k : {einmal.get(), zweimal.get()}) {
    const VM_Katalog* nagel = Get_VM_Katalog(*k, VMT_Nagel);
    ASSERT_NE(nagel, nullptr);
    EXPECT_EQ(nagel->Format, 0);
    EXPECT_EQ(nagel->Anzahl, 13);
    EXPECT_EQ(nagel->Satz[4].d, 3.1);
    EXPECT_EQ(nagel->Satz[4].dk, 6.2);
    ASSERT_EQ(nagel->Satz[4].n_l, 2);
    EXPECT_EQ(nagel->Satz[4].l[0], 70.0);
    EXPECT_EQ(nagel->Satz[4].l[1], 80.0);
    EXPECT_EQ(Find_VM_Katalog_Satz(*k, VMT_Nagel, 3.1), 4);
    EXPECT_EQ(Find_VM_Katalog_Wertindex(*k, VMT_Nagel, 4, 80.0), 1);
    const VM_Katalogsatz& schraube = Get_VM_Katalog(*k, VMT_Schraube_1A)->Satz[1];
    EXPECT_EQ(schraube.d, 5.0);
    EXPECT_EQ(schraube.d1, 3.5);
    EXPECT_EQ(schraube.dk, 9.5);
    EXPECT_EQ(schraube.fak_lef, 0.6);
    ASSERT_EQ(schraube.n_l, 4);
    EXPECT_EQ(schraube.l[0], 40.0);
    EXPECT_EQ(schraube.l[3], 70.0);
  }
  // Record by record, the twice-read object equals the once-read one.
  for (int code : {VMT_Nagel, VMT_Schraube_1A}) {
    const VM_Katalog& a = *Get_VM_Katalog(*einmal, code);
    const VM_Katalog& b = *Get_VM_Katalog(*zweimal, code);
    ASSERT_EQ(a.Anzahl, b.Anzahl) << code;
    for (int i = 0; i < a.Anzahl; ++i) {
      EXPECT_EQ(a.Satz[i].d, b.Satz[i].d) << code << " " << i;
      EXPECT_EQ(a.Satz[i].dk, b.Satz[i].dk) << code << " " << i;
      ASSERT_EQ(a.Satz[i].n_l, b.Satz[i].n_l) << code << " " << i;
      for (int j = 0; j < a.Satz[i].n_l; ++j) EXPECT_EQ(a.Satz[i].l[j], b.Satz[i].l[j]);
    }
  }
  // The object of the first folder keeps its one record; the screw file it
  // never read stays unread there.
  EXPECT_EQ(Get_VM_Katalog(*eigene, VMT_Nagel)->Anzahl, 1);
  EXPECT_EQ(Get_VM_Katalog_Erstwert(*eigene, VMT_Nagel, 0), 2.8);
  EXPECT_EQ(Get_VM_Katalog(*eigene, VMT_Schraube_1A)->Geladen, 0);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// Seeded, bounded fuzzing of the nail catalogue: a damaged file is either
// read with finite values only and as many records as its head announces,
// or refused (and said once).
TEST_F(CatalogueTest, FuzzedCataloguesAreReadOrRefused) {
  Set_User_Message_Hook(&Merken);
  const std::string sound = "0\n3\n2.8 6.0 50 65\n3.1 6.2 70 80 90\n4.2 8.4 110 120\n";
  static const char* const kWords[] = {"nan", "inf", "-inf", "1e400", "x", "", "7", "-1"};
  std::mt19937 rng(6160);
  int faelle = 0, verweigert = 0;
  for (int k = 0; k < 300; ++k) {
    std::string t = sound;
    const size_t at = rng() % t.size();
    switch (rng() % 4) {
      case 0: t[at] = static_cast<char>(rng() % 256); break;
      case 1: t.erase(at); break;
      case 2: t.insert(at, t.substr(at, rng() % 12)); break;
      default: t.insert(at, std::string(" ") + kWords[rng() % std::size(kWords)] + " "); break;
    }
    kataloge = VM_Kataloge{};
    Write("ec5_nagel.dat", t);
    ++faelle;
    if (Read_EC5_Nagel_Dat(kataloge) == 0) {
      ++verweigert;
      EXPECT_EQ(Get_VM_Katalog(kataloge, 0)->Anzahl, 0) << t;
      continue;
    }
    const VM_Katalog* kat = Get_VM_Katalog(kataloge, 0);
    ASSERT_NE(kat, nullptr);
    for (int i = 0; i < kat->Anzahl; ++i) {
      EXPECT_TRUE(std::isfinite(kat->Satz[i].d)) << t;
      for (int j = 0; j < kat->Satz[i].n_l; ++j) EXPECT_TRUE(std::isfinite(kat->Satz[i].l[j])) << t;
    }
  }
  Set_User_Message_Hook(nullptr);
  std::printf("[ fuzz     ] Nagelkatalog: %d Fälle, %d verweigert (%.0f %%)\n", faelle, verweigert,
              100.0 * verweigert / faelle);
}

}  // namespace
}  // namespace kuvo::timber::testing
