// A steel column given another rolled profile through its page: column 20
// of the example (a pendulum column, S450, 3.20 m high, IPE 400 as
// delivered) gets HEB 200 from the profile program (EXEC/PROFILE, the built
// profilwahl), chosen by the event script's block for it; the project holds
// HEB 200 with its published values and the check of the document works
// with them.
//
// Screen points (1280 × 1024): tab 2 "tabellarisch" (27, 107), the row of
// column 20 in the table (758, 506), the sheet's page "Material"
// (724, 266), its button "Profilmanager" (743, 342), "bestätigen" (994, 248).
//
// Hand check of the document's row of column 20 (EN 1993-1-1, S450 with
// f_y = 440 N/mm² for t ≤ 40 mm, γ_M1 = 1.10 for the columns as its options
// table prints, E = 210 000 N/mm²). HEB 200 (EN 10365): A = 78.08 cm²,
// I_z = 2003 cm⁴, i_z = √(2003/78.08) = 5.065 cm; h/b = 1.0 ≤ 1.2 and
// t_f = 15 mm ≤ 100 mm: buckling about z-z on curve c (α = 0.49).
//   λ_1 = π √(E/f_y) = π √(210000/440) = 68.63
//   λ̄ = L/(i_z λ_1) = 320/(5.065 · 68.63) = 0.9205
//   Φ = 0.5 (1 + 0.49 (0.9205 − 0.2) + 0.9205²) = 1.1001
//   χ = 1/(Φ + √(Φ² − λ̄²)) = 1/(1.1001 + 0.6026) = 0.5873
//   N_b,Rd = χ A f_y/γ_M1 = 0.5873 · 78.08 · 44.0/1.10 = 1834 kN
//   with the printed N_Ed = 45.12 kN: U = 45.12/1834 = 2.46 % → "2"
//   c/t of the outstand flange (5.5.2, Table 5.2): c = (200 − 9 − 2·18)/2 =
//   77.5 mm, c/t = 5.167 against the class-3 limit 21 ε √k_σ with k_σ =
//   0.43 for uniform compression (ψ = 1, EN 1993-1-5 Table 4.2):
//   21 · 0.7308 · 0.6557 = 10.06, 51.3 % → "51" (the web: 134/9 = 14.89
//   against 42 ε = 30.69, 48.5 %).
// With IPE 400 the column is class 4 and not proved (c/t 125 %).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "common/cp850.h"
#include "shell/page_layout_fixture.h"
#include "steel/profil.h"

namespace {

using kuvo_test::Line_With;
using kuvo_test::Page_Click;

class Profil_Wahl_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  // The profile program where the steel pages start it.
  void Install_Profile_Program() {
    std::filesystem::create_symlink(KUVO_BINARY_DIR "/profilwahl", std::filesystem::path(dir_) / "exec" / "PROFILE");
  }
  // Column 20's material page, "Profilmanager" and the profile program's
  // part of the script, "bestätigen"; then tab 5 and "Ende" (save, check,
  // document).
  std::string Script(const std::string& profile_events) {
    return "tab 2\n" + Page_Click(27, 107) + Page_Click(758, 506) + Page_Click(724, 266) + Page_Click(743, 342) +
           "tool PROFILE\n" + profile_events + "end-tool\n" + Page_Click(994, 248) + "tab 5\nclick \"Ende\"\n";
  }
  // A data folder of the runs with the delivered files but PROFIL.
  std::filesystem::path Daten_ohne_PROFIL() {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(dir_) / "daten";
    fs::create_directories(data);
    for (const fs::directory_entry& e : fs::directory_iterator(KUVO_SOURCE_DIR "/data"))
      if (e.path().filename() != "PROFIL") fs::create_symlink(e.path(), data / e.path().filename());
    return data;
  }
  std::string Document() const { return kuvo::Cp850_To_Utf8(kuvo_test::Read_Bytes(Work("HAUS1_DOC.QDL"))); }
  std::string Project() const { return kuvo::Cp850_To_Utf8(kuvo_test::Read_Bytes(Work("HAUS1.INP"))); }
};

TEST_F(Profil_Wahl_Run, HEB200ChosenForColumn20ReachesTheCheck) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  Install_Profile_Program();
  ASSERT_EQ(Run(Script("click \"HEB\"\nclick \"Profilname\"\ntype \"HEB 200\"\nclick \"OK\"\n")), 0) << transcript_;
  EXPECT_NE(transcript_.find("SHEET JZT - Profilmanager"), std::string::npos) << transcript_;
  EXPECT_EQ(transcript_.find("kann nicht gestartet werden"), std::string::npos) << transcript_;

  // The cross-section list: HEB200 with A, I_y, I_z of the tables (cm², cm⁴)
  // and h, b (cm); column 20 (its record's fifth word) on entry 1.
  const std::string project = Project();
  std::istringstream entry(Line_With(project, " «HEB200»").substr(std::string(" «HEB200»").size()));
  int kind = 0, type = 0;
  double A = 0, I_y = 0, I_z = 0, h = 0, b = 0;
  entry >> kind >> type >> A >> I_y >> I_z >> h >> b;
  EXPECT_NEAR(A, 78.1, 0.05);
  EXPECT_NEAR(I_y, 5696, 0.5);
  EXPECT_NEAR(I_z, 2003, 0.5);
  EXPECT_NEAR(h, 20.0, 1e-6);
  EXPECT_NEAR(b, 20.0, 1e-6);
  EXPECT_NE(project.find("20 1 1 3\n    0 3 3 3 1 0 0 "), std::string::npos);

  // The document: the column's row of the options table and of the
  // utilisations (max N, min N, χ, max U, c/t) as worked by hand above.
  const std::string doc = Document();
  EXPECT_NE(Line_With(doc, "   20                     HEB200        S450").find("0.5873"), std::string::npos) << doc;
  std::string row = Line_With(doc.substr(doc.find("max. Ausnutzungsgrade der Stahlstützen")), "   20 ");
  for (const char* markup : {"╬H", "╬r"})
    for (std::size_t at = row.find(markup); at != std::string::npos; at = row.find(markup)) row.erase(at, 4);
  std::istringstream values(row);
  int nr = 0;
  double max_n = 0, min_n = 0, chi = 0, u = 0, ct = 0;
  ASSERT_TRUE(values >> nr >> max_n >> min_n >> chi >> u >> ct) << row;
  EXPECT_NEAR(chi, 0.5873, 0.00005);
  const double n_b_rd = chi * 78.08 * 44.0 / 1.10;
  EXPECT_NEAR(min_n, -45.12, 0.005);
  EXPECT_NEAR(u, 100.0 * 45.12 / n_b_rd, 0.5);
  EXPECT_NEAR(ct, 100.0 * (77.5 / 15.0) / (21.0 * std::sqrt(235.0 / 440.0) * std::sqrt(0.43)), 0.5);
}

// Abbrechen in the profile program leaves the column on IPE 400, and so does
// a run whose script gives the program nothing to do: it ends at its first
// wait, and the program goes on.
// A data folder without the profile file PROFIL (no profile manager): the
// checks name the file once in the run, as the profile program names it,
// and the steel columns 19 and 20 are not proved for want of their profile.
// Before, the document said "Profil IPE400 nicht gefunden" without a word
// on the file: the lookups returned before the file's check when it did
// not open.
TEST_F(Profil_Wahl_Run, AMissingProfileFileIsNamedByTheChecksOnce) {
  namespace fs = std::filesystem;
  const fs::path data = Daten_ohne_PROFIL();
  data_ = data.string();
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  ASSERT_EQ(Run("tab 5\nclick \"Ende\"\n"), 0) << transcript_;
  const std::string satz = "Die Profildatei " + (data / "PROFIL").string() + " kann nicht gelesen werden.";
  const std::size_t erst = transcript_.find(satz);
  ASSERT_NE(erst, std::string::npos) << transcript_;
  EXPECT_EQ(transcript_.find(satz, erst + 1), std::string::npos) << transcript_;
  EXPECT_NE(transcript_.find("Profile aus dieser Datei werden nicht nachgewiesen.", erst), std::string::npos);
  const std::string doc = Document();
  // Bracing 19 (posts IPE 400) and column 20 (IPE 400).
  const std::pair<const char*, const char*> zeilen[] = {
      {"max. Ausnutzungsgrade der Riegel in den Stahlverbänden", "   19 "},
      {"max. Ausnutzungsgrade der Stahlstützen", "   20 "}};
  for (const auto& [tabelle, zeile] : zeilen) {
    const std::size_t at = doc.find(tabelle);
    ASSERT_NE(at, std::string::npos) << tabelle;
    EXPECT_NE(Line_With(doc.substr(at), zeile).find("nicht nachgewiesen: Profil IPE400 nicht gefunden"),
              std::string::npos)
        << Line_With(doc.substr(at), zeile);
  }
}

// A damaged PROFIL with two profiles in the project (column 20 on HEB 200,
// bracing 19 on IPE 400): named once in the run, with the damaged record's
// number, in the one form of the missing file. Before, the calculation's
// messages were shown again at "drucken" and "Ende" (the results stood),
// the fault among them: three times in one run.
TEST_F(Profil_Wahl_Run, ADamagedProfileFileIsNamedOnceInARun) {
  namespace fs = std::filesystem;
  const fs::path data = Daten_ohne_PROFIL();
  // Record 57 damaged in a value: its check sum no longer fits.
  std::string profil = kuvo_test::Read_Bytes(KUVO_SOURCE_DIR "/data/PROFIL");
  profil[56 * kuvo::kProfil_Satz_Bytes + 30] = static_cast<char>(profil[56 * kuvo::kProfil_Satz_Bytes + 30] ^ 0x11);
  kuvo_test::Write_Bytes((data / "PROFIL").string(), profil);
  data_ = data.string();
  std::string projekt = example_;
  const std::string ipe = " \xAEIPE400\xAF 1 1 84.500000 23130.000000 1320.000000 40.000000 18.000000 1.350000 0.860000\n";
  ASSERT_NE(projekt.find(ipe), std::string::npos);
  projekt.insert(projekt.find(ipe) + ipe.size(),
                 " \xAEHEB200\xAF 1 1 78.100000 5696.000000 2003.000000 20.000000 20.000000 1.500000 0.900000\n");
  const std::string stuetze = "20 1 1 3\n    0 3 3 3 0 0 0";
  ASSERT_NE(projekt.find(stuetze), std::string::npos);
  projekt.replace(projekt.find(stuetze), stuetze.size(), "20 1 1 3\n    0 3 3 3 1 0 0");
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), projekt);
  ASSERT_EQ(Run("tab 5\ntab 1\nclick \"drucken\"\nclick \"im Viewer einsehen\"\nclick \"Ende\"\n"), 0) << transcript_;
  const std::string satz =
      "Die Profildatei " + (data / "PROFIL").string() + " ist fehlerhaft: Eintrag 57: Prüfsumme falsch.";
  const std::size_t erst = transcript_.find(satz);
  ASSERT_NE(erst, std::string::npos) << transcript_;
  EXPECT_EQ(transcript_.find(satz, erst + 1), std::string::npos) << transcript_;
  EXPECT_EQ(transcript_.find("MESSAGE Installationsfehler", transcript_.find("MESSAGE Installationsfehler") + 1),
            std::string::npos)
      << transcript_;
}

TEST_F(Profil_Wahl_Run, CancelledOrUnscriptedChoiceLeavesTheProfile) {
  Install_Profile_Program();
  for (const std::string& events : {std::string("click \"HEB\"\nclick \"Abbrechen\"\n"), std::string()}) {
    kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
    ASSERT_EQ(Run(Script(events)), 0) << transcript_;
    EXPECT_EQ(Project().find("HEB200"), std::string::npos);
    EXPECT_NE(Project().find("20 1 1 3\n    0 3 3 3 0 0 0 "), std::string::npos);
  }
}

}  // namespace
