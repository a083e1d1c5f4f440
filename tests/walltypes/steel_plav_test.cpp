// Exchange files of the imported cross-sections: PLAV through a stand-in
// tool, the conversion files beside the project file, the undo snapshots
// and the redo state, the section file of the checks, and two components
// in one folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "host/env.h"
#include "model/undo.h"
#include "steel_sonder_fixture.h"

namespace kuvo {
namespace {

using test::kRechteck_Name;
using test::kT_Name;
using PLAV_Austausch = test::Sonder_Test;

std::string Zeilen(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST_F(PLAV_Austausch, MissingProgramIsAnInstallationError) {
  EXPECT_EQ(Run_PLAV(1, nullptr), nullptr);
  ASSERT_EQ(test::Meldungen().size(), 1u);
  EXPECT_EQ(test::Meldungen()[0].title, "Fehler");
  EXPECT_EQ(Zeilen(test::Meldungen()[0].lines),
            "Das Programm 7R-PLAV (Querschnittsprogramm) kann nicht gestartet werden:\n" +
                Native_Path(std::string(JZTGetEnv_("EXEC")) + "\\7R-PLAV\\P.EXE") +
                "\nDie Datei ist nicht vorhanden.\nBitte prüfen Sie die Installation.\n");
  EXPECT_EQ(Import_QList_PLAV_Profil(0), 0);
  EXPECT_EQ(Get_QList_Count(), 1);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
}

// A new section: PLAV gets mode 1, the answer file, "7R-KUVO", "1" and no
// section; its answer becomes a list entry. The angle -0.02 rad warns with
// -0.02·57.29577951 = -1.145916°.
TEST_F(PLAV_Austausch, ImportOfANewSection) {
  Install_PLAV();
  Antwort(test::T_Antwort(".ALF -0.02\n"));
  const int i = Import_QList_PLAV_Profil(0);
  ASSERT_EQ(i, 1);
  EXPECT_EQ(Datei("plav_args.txt"), "1\n" + (dir_ / "HAUS1XPRT.TMP").string() + "\n7R-KUVO\n1\n");
  EXPECT_FALSE(Gibt("plav_input.txt"));
  ASSERT_EQ(Count_Sonderquerschnitte(), 1);
  const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(1);
  EXPECT_EQ(rec->kind, 1);
  EXPECT_EQ(rec->name, kT_Name);
  EXPECT_EQ(rec->text, test::T_Antwort(".ALF -0.02\n"));
  EXPECT_EQ(rec->uses, 1);
  EXPECT_STREQ(Get_QList_Name(i), "T-Profil 100x100x10");
  ASSERT_EQ(test::Meldungen().size(), 1u);
  EXPECT_EQ(Zeilen(test::Meldungen()[0].lines),
            "Warnung:\nDas lmn-System des importierten\nQuerschnittes ist gegenüber dem\n"
            "Hauptachsensystem um den Winkel\n║ = -1.145916 verdreht.\n");
}

TEST_F(PLAV_Austausch, SmallAngleGivesNoWarning) {
  Install_PLAV();
  Antwort(test::T_Antwort(".ALF 0.01\n"));
  EXPECT_EQ(Import_QList_PLAV_Profil(0), 1);
  EXPECT_TRUE(test::Meldungen().empty());
}

// Editing: a thin-walled entry's text goes to PLAV; the answer refreshes
// the same record and entry. A thick-walled section is not handed over.
TEST_F(PLAV_Austausch, EditingHandsTheThinWalledTextOver) {
  Install_PLAV();
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  const int i = Add_QList_Import(t);
  Antwort(test::T_Antwort(".XXX 1\n"));
  EXPECT_EQ(Import_QList_PLAV_Profil(i), i);
  EXPECT_EQ(Datei("plav_input.txt"), test::T_Antwort());
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
  EXPECT_EQ(t->text, test::T_Antwort(".XXX 1\n"));
  EXPECT_EQ(t->uses, 1);

  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  const int j = Add_QList_Import(r);
  unsetenv("STANDIN_PLAV_ANSWER");
  EXPECT_EQ(Import_QList_PLAV_Profil(j), j);
  EXPECT_FALSE(Gibt("plav_input.txt"));
  EXPECT_EQ(r->text, test::Rechteck_Antwort());  // no answer: unchanged
}

// A name of 23 or 25 characters, or no "OBJECT" line: the answer is
// refused with a message, the given section stays as it was and no entry
// is made.
TEST_F(PLAV_Austausch, DamagedAnswerChangesNothing) {
  Install_PLAV();
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  const int i = Add_QList_Import(t);
  const std::string good = test::T_Antwort();
  for (const std::string& bad : {"X\nOBJECT 1 0 0 «" + std::string(23, 'k') + "»\n",
                                 "X\nOBJECT 1 0 0 «" + std::string(25, 'l') + "»\n",
                                 std::string("X\nVALUES\n.A__ 1\n")}) {
    Antwort(bad);
    test::Meldungen().clear();
    EXPECT_EQ(Import_QList_PLAV_Profil(i), i) << bad;
    EXPECT_EQ(Import_QList_PLAV_Profil(0), 0) << bad;
    EXPECT_EQ(t->text, good);
    EXPECT_EQ(t->kind, 1);
    EXPECT_EQ(Count_Sonderquerschnitte(), 1);
    EXPECT_EQ(Get_QList_Count(), 2);
    ASSERT_EQ(test::Meldungen().size(), 2u);
    EXPECT_EQ(test::Meldungen()[0].title, "Fehler");
  }
}

// The answer is read from OBJECT's own line or from the lines after it.
TEST_F(PLAV_Austausch, AnswerFileOnOneOrTwoLines) {
  for (const std::string& text : {std::string("KOPF\nOBJECT\n 2 0 0\n «") + kRechteck_Name + "»\n",
                                  std::string("OBJECT 2 5 5 «") + kRechteck_Name + "»\n"}) {
    ASSERT_TRUE(Write_Text_File(XPRT_File_Path(), text));
    Sonderquerschnitt_Import rec;
    ASSERT_TRUE(Read_XPRT_File(&rec)) << text;
    EXPECT_EQ(rec.kind, 2);
    EXPECT_EQ(rec.name, kRechteck_Name);
    EXPECT_EQ(rec.text, text);
  }
}

// The list is full: a new section is not taken, and sections nothing uses
// are deleted.
TEST_F(PLAV_Austausch, FullListTakesNoNewSection) {
  Install_PLAV();
  for (int k = 1; k < kQList_Max; ++k) Add_QList_Standard(("P" + std::to_string(k)).c_str(), 1, 1, 1, 1, 1, 1, 1, 1);
  ASSERT_EQ(Get_QList_Count(), kQList_Max);
  Antwort(test::T_Antwort());
  EXPECT_EQ(Import_QList_PLAV_Profil(3), 3);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
}

// Round trip of the conversion file with a thin- and a thick-walled
// section; the text size counts characters (« and » are one byte each in
// the file), the blocks are found by their number.
TEST_F(PLAV_Austausch, ConversionFileRoundTrip) {
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  auto* r = Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  Write_KXQ_File(-1);
  const std::string file = Datei("HAUS1.KXQ");
  const int size_t_text = static_cast<int>(test::T_Antwort().size()) - 2 + 1;  // « » two bytes each in UTF-8
  EXPECT_EQ(file.rfind("KASPO-PLAV-ConversionFile V.1\n@SYNC1@\n1 " + std::to_string(size_t_text) + " «" + kT_Name +
                           "»" + test::T_Antwort() + "\n\n@SYNC2@\n2 ",
                       0),
            0u);
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes((dir_ / "HAUS1.KXQ").string(), bytes));
  EXPECT_EQ(bytes.size(), file.size() - 8);  // four « » pairs: one byte each on disk
  (void)t;
  (void)r;
  Delete_All_Sonderquerschnitte();
  Read_KXQ_File(-1);
  ASSERT_EQ(Count_Sonderquerschnitte(), 2);
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(1)->text, test::T_Antwort());
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(2)->text, test::Rechteck_Antwort());
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(2)->kind, 2);
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(2)->name, kRechteck_Name);

  // Blocks in another order are found by number; a damaged second block
  // keeps the first; a missing file leaves no sections.
  const std::string swapped = "KASPO-PLAV-ConversionFile V.1\n@SYNC2@\n2 4 «" + std::string(kRechteck_Name) +
                              "»abc\n\n@SYNC1@\n1 4 «" + kT_Name + "»xyz\n";
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), swapped));
  Read_KXQ_File(-1);
  ASSERT_EQ(Count_Sonderquerschnitte(), 2);
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(1)->text, "xyz");
  EXPECT_EQ(Get_Sonderquerschnitt_By_Number(2)->text, "abc");
  const std::string damaged = "KASPO\n@SYNC1@\n1 4 «" + std::string(kT_Name) + "»xyz\n@SYNC2@\n2 4 «kurz»abc\n";
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), damaged));
  Read_KXQ_File(-1);
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
  std::filesystem::remove(dir_ / "HAUS1.KXQ");
  Read_KXQ_File(-1);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
}

// Without sections no conversion file remains; a failed write leaves the
// old file whole and says so.
TEST_F(PLAV_Austausch, ConversionFileIsReplacedOnlyWhenComplete) {
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), "alt\n"));
  Write_KXQ_File(-1);
  EXPECT_FALSE(Gibt("HAUS1.KXQ"));

  Neu(1, kT_Name, test::T_Antwort());
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), "alt\n"));
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Write_KXQ_File(-1);
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  if (::geteuid() != 0) {  // root writes anyway
    EXPECT_EQ(Datei("HAUS1.KXQ"), "alt\n");
    ASSERT_EQ(test::Meldungen().size(), 1u);
    EXPECT_EQ(Zeilen(test::Meldungen()[0].lines),
              "Dateieröffnungsfehler:\nDie aus 7R-PLAV importierten\nQuerschnitte können nicht\ngesichert werden!\n");
  }
}

// The file of older versions, named by the first four characters, is read
// when the component's own is missing.
TEST_F(PLAV_Austausch, OlderFileByFourCharacters) {
  const std::string old = "KASPO-PLAV-ConversionFile V.1\n@SYNC1@\n1 4 «" + std::string(kT_Name) + "»xyz\n";
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS.KXQ").string(), old));
  Read_KXQ_File(-1);
  ASSERT_EQ(Count_Sonderquerschnitte(), 1);
  Neu(2, kRechteck_Name, "r");
  Write_KXQ_File(-1);
  Read_KXQ_File(-1);
  EXPECT_EQ(Count_Sonderquerschnitte(), 2);  // now the component's own file
  EXPECT_TRUE(Gibt("HAUS.KXQ"));             // the older file is left alone
}

// HAUS1 and HAUS12 in one folder: every file carries the whole
// identifier, and the clean-up of HAUS1 removes exactly its own copies.
TEST_F(PLAV_Austausch, TwoComponentsNeverTouchEachOthersFiles) {
  Neu(1, kT_Name, test::T_Antwort());
  Set_Project_Component((dir_ / "HAUS12").string());
  for (int slot : {-1, 2, 99}) Write_KXQ_File(slot);
  Write_PLAV_EIN_File();
  Set_Project_Component((dir_ / "HAUS1").string());
  Write_PLAV_EIN_File();
  for (int slot : {-1, 2, 9, 99}) Write_KXQ_File(slot);
  EXPECT_TRUE(Gibt("HAUS1_002.KXQ"));
  EXPECT_TRUE(Gibt("HAUS1_009.KXQ"));
  EXPECT_TRUE(Gibt("HAUS1_RDO.KXQ"));
  Delete_KXQ_Undo_Files();
  Delete_PLAV_EIN_File();
  for (const char* gone : {"HAUS1_002.KXQ", "HAUS1_009.KXQ", "HAUS1_RDO.KXQ", "HAUS1PLAV.EIN"})
    EXPECT_FALSE(Gibt(gone)) << gone;
  for (const char* kept : {"HAUS1.KXQ", "HAUS12.KXQ", "HAUS12_002.KXQ", "HAUS12_RDO.KXQ", "HAUS12PLAV.EIN"})
    EXPECT_TRUE(Gibt(kept)) << kept;
  // HAUS12's slot 2 is not HAUS1's file.
  Delete_All_Sonderquerschnitte();
  Read_KXQ_File(2);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
}

// The section file of the checks: per section "#Q" and its position, kind
// and name; a thin-walled section's nodes and lines, a thick-walled one's
// polygons; a count larger than the text holds is cut to what is there.
// Sections whose blocks do not hold what they announce (the third: NODES 3
// with one node line, which was written as " 1 /" with that node; the
// fourth: LINES without NODES) give the check no block.
TEST_F(PLAV_Austausch, SectionFileOfTheChecks) {
  Neu(1, kT_Name, test::T_Antwort());
  Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  Neu(1, kT_Name, "X\nNODES 3\n 1 0 0\n");
  Neu(1, kT_Name, "X\nLINES 1\n 1 1 2 1\n");
  Write_PLAV_EIN_File();
  EXPECT_EQ(Datei("HAUS1PLAV.EIN"),
            std::string("\n#Q000001\n 1 /\n '") + kT_Name +
                "' /\n 4 /\n 1 -5.000000 0.000000 /\n 2 5.000000 0.000000 /\n 3 0.000000 0.000000 /\n"
                " 4 0.000000 10.000000 /\n 3 /\n 1 1 3 1.000000 /\n 2 3 2 1.000000 /\n 3 3 4 1.500000 /\n"
                "\n#Q000002\n 2 /\n '" +
                kRechteck_Name +
                "' /\n 0 /\n 4 /\n 1 -10.000000 -5.000000 0.000000 /\n 2 10.000000 -5.000000 0.000000 /\n"
                " 3 10.000000 5.000000 0.000000 /\n 4 -10.000000 5.000000 0.000000 /\n"
                "\n#Q000003\n 1 /\n '" +
                kT_Name + "' /\n -1\n\n#Q000004\n 1 /\n '" + kT_Name + "' /\n -1\n");
  Delete_PLAV_EIN_File();
  EXPECT_FALSE(Gibt("HAUS1PLAV.EIN"));
}

// Save, undo and redo take their sections along through the project
// hooks: the snapshot holds the sections of its moment.
TEST_F(PLAV_Austausch, UndoAndRedoTakeTheirSections) {
  Delete_Undo_Files();
  auto* t = Neu(1, kT_Name, test::T_Antwort());
  Add_QList_Import(t);
  ASSERT_TRUE(Store_Undo_Snapshot("eins"));
  EXPECT_TRUE(Gibt("HAUS1_000.KXQ"));
  Add_QList_Import(Neu(2, kRechteck_Name, test::Rechteck_Antwort()));
  ASSERT_EQ(Count_Sonderquerschnitte(), 2);
  ASSERT_EQ(Undo_Redo(-1), 1);  // undo, the present state kept for redo
  EXPECT_TRUE(Gibt("HAUS1_RDO.KXQ"));
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
  EXPECT_EQ(Get_QList_Count(), 2);
  ASSERT_EQ(Undo_Redo(-2), 1);  // redo
  EXPECT_EQ(Count_Sonderquerschnitte(), 2);
  ASSERT_EQ(Get_QList_Count(), 3);
  EXPECT_EQ(Get_Sonderquerschnitt_Kind(Get_QList_Sonderquerschnitt(2)), 2);
  Delete_Undo_Files();
  EXPECT_FALSE(Gibt("HAUS1_000.KXQ"));
  EXPECT_FALSE(Gibt("HAUS1_RDO.KXQ"));
}

// Crash recovery: loading the newest snapshot takes its sections along;
// when the snapshot had none, the project's file goes too.
TEST_F(PLAV_Austausch, RecoveryTakesTheSnapshotsSections) {
  Delete_Undo_Files();
  ASSERT_TRUE(Write_Text_File(Project_File_Path(), "#BASICS\n#OBJECTS\n"));
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), "alt\n"));
  std::filesystem::last_write_time(Project_File_Path(),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  Neu(1, kT_Name, test::T_Antwort());
  ASSERT_TRUE(Store_Undo_Snapshot("eins"));
  Set_User_Message_Hook([](const std::string&, const std::vector<std::string>&, bool) { return true; });
  Check_Crash_Recovery();
  EXPECT_EQ(Datei("HAUS1.KXQ").find("@SYNC1@"), 30u);
  EXPECT_FALSE(Gibt("HAUS1_000.KXQ"));

  Delete_All_Sonderquerschnitte();
  std::filesystem::last_write_time(Project_File_Path(),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(Store_Undo_Snapshot("zwei"));  // no sections: no snapshot file
  Check_Crash_Recovery();
  EXPECT_FALSE(Gibt("HAUS1.KXQ"));
}

// Reading a project whose HAUS1.KXQ is missing: the cross-section list
// names the lost imported section once, in the "Fehler" message after the
// project was read (the file name and the section's name); with the file in
// place nothing names it. (This test program lacks other modules' data, so
// the project's message may list other lines too: only the lines naming
// HAUS1.KXQ are counted.)
TEST_F(PLAV_Austausch, MissingConversionFileIsReportedAfterReading) {
  Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
  Add_QList_Import(Neu(1, kT_Name, test::T_Antwort()));
  ASSERT_TRUE(Save_Project(false));
  ASSERT_TRUE(Gibt("HAUS1.KXQ"));
  const auto lines_naming_the_file = [] {
    std::vector<std::string> found;
    for (const auto& m : test::Meldungen())
      for (const std::string& l : m.lines)
        if (l.find("HAUS1.KXQ") != std::string::npos) found.push_back(m.title + ": " + l);
    return found;
  };
  const auto read_again = [] {
    test::Meldungen().clear();
    Reset_QList();
    Delete_All_Sonderquerschnitte();
    Reset_Project_Data();
    Read_Project_File();
  };
  read_again();
  EXPECT_TRUE(lines_naming_the_file().empty());
  EXPECT_EQ(Count_Sonderquerschnitte(), 1);
  EXPECT_NE(Get_QList_Sonderquerschnitt(1), nullptr);

  std::filesystem::remove(dir_ / "HAUS1.KXQ");
  read_again();
  const std::vector<std::string> found = lines_naming_the_file();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0],
            "Fehler: Querschnittsliste: die Datei der importierten Querschnitte HAUS1.KXQ fehlt oder ist "
            "beschädigt; ohne Querschnittsdaten: «T-Profil 100x100x10». Stahlnachweise mit "
            "ihnen werden als nicht nachgewiesen ausgegeben.");
  EXPECT_EQ(Get_QList_Sonderquerschnitt(1), nullptr);
  Reset_Project_Data();
}

// A conversion file that is empty, misses a block or ends inside a section:
// the sections before the damage are kept, a cut section is not taken, and
// the file is named with the place of the damage (the checks of the lost
// sections are then not proved).
TEST_F(PLAV_Austausch, DamagedConversionFileIsNamed) {
  const std::string kopf = "KASPO-PLAV-ConversionFile V.1\n";
  // Two sound sections of 18 and 12 characters.
  const std::string b1 = "@SYNC1@\n1 19 «" + std::string(kT_Name) + "»X\nNODES 0\nLINES 0\n\n";
  const std::string b2 = "@SYNC2@\n2 13 «" + std::string(kRechteck_Name) + "»X\nPOLYS 0\n0\n\n";
  struct Fall {
    std::string datei;
    int sections;
    const char* befund;  // nullptr: no message
  } faelle[] = {
      {kopf + b1 + b2, 2, nullptr},
      {"", 0, "ist beschädigt (die Datei ist leer)."},
      {kopf + b2, 0, "ist beschädigt (Querschnitt 1: Block fehlt oder ist beschädigt)."},
      {kopf + b1 + "@SYNC2@\n2 13 «kurz»X\nPOLYS 0\n0\n\n", 1, "ist beschädigt (Querschnitt 2: Name nicht lesbar)."},
      {kopf + b1 + b2.substr(0, b2.size() - 3), 1,
       "ist beschädigt (Querschnitt 2: die Datei endet vor dem Ende des Querschnitts)."},
      {kopf + b1 + "@SYNC2@\n2 x\n", 1, "ist beschädigt (Querschnitt 2: Art und Länge nicht lesbar)."},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), f.datei));
    std::filesystem::remove(dir_ / "HAUS1.KXQ.bak");
    test::Meldungen().clear();
    Read_KXQ_File(-1);
    EXPECT_EQ(Count_Sonderquerschnitte(), f.sections) << f.datei;
    if (f.befund == nullptr) {
      EXPECT_TRUE(test::Meldungen().empty()) << f.datei;
      continue;
    }
    ASSERT_EQ(test::Meldungen().size(), 1u) << f.datei;
    EXPECT_EQ(test::Meldungen()[0].title, "Fehler");
    EXPECT_EQ(Zeilen(test::Meldungen()[0].lines),
              std::string("Die Datei der importierten Querschnitte HAUS1.KXQ\n") + f.befund +
                  "\nDie Querschnitte ab dieser Stelle fehlen; Stahlnachweise\nmit ihnen werden als nicht "
                  "nachgewiesen ausgegeben.\nDie beschädigte Datei bleibt als HAUS1.KXQ.bak erhalten.\n")
        << f.datei;
    // The next save writes only the sections read; the damaged file stays
    // beside it as it was.
    std::string kept, damaged;
    ASSERT_TRUE(Read_File_Bytes((dir_ / "HAUS1.KXQ.bak").string(), kept));
    ASSERT_TRUE(Read_File_Bytes((dir_ / "HAUS1.KXQ").string(), damaged));
    EXPECT_EQ(kept, damaged) << f.datei;
  }
  // A second damaged reading keeps the first copy and takes the next name.
  Read_KXQ_File(-1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "HAUS1.KXQ.bak2"));
}

// Seeded, bounded fuzzing of the conversion file: every damaged file is read
// whole as it stands or said to be damaged; no section is taken cut short.
TEST_F(PLAV_Austausch, FuzzedConversionFilesAreReadOrReported) {
  Neu(1, kT_Name, test::T_Antwort());
  Neu(2, kRechteck_Name, test::Rechteck_Antwort());
  Write_KXQ_File(-1);
  std::string sound;
  ASSERT_TRUE(Read_Text_File((dir_ / "HAUS1.KXQ").string(), sound));
  std::mt19937 rng(7110);
  int faelle = 0, gemeldet = 0;
  for (int k = 0; k < 300; ++k) {
    std::string t = sound;
    const size_t at = rng() % t.size();
    switch (rng() % 3) {
      case 0: t[at] = static_cast<char>('0' + rng() % 10); break;
      case 1: t.erase(at); break;
      default: t.erase(at, 1 + rng() % 8); break;
    }
    ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), t));
    test::Meldungen().clear();
    Read_KXQ_File(-1);
    ++faelle;
    if (!test::Meldungen().empty()) {
      ++gemeldet;
      continue;
    }
    // Not reported: every block the file holds was read whole (a file cut
    // exactly between two blocks is a sound file of fewer sections).
    int bloecke = 0;
    for (size_t p = 0; p != std::string::npos && p < t.size(); p = t.find('\n', p), p += p != std::string::npos)
      if (t[p] == '@') ++bloecke;
    EXPECT_EQ(Count_Sonderquerschnitte(), bloecke) << t;
    EXPECT_GE(bloecke, 1) << t;
  }
  std::printf("[ fuzz     ] KXQ-Datei: %d Fälle, %d gemeldet (%.0f %%)\n", faelle, gemeldet,
              100.0 * gemeldet / faelle);
}

}  // namespace
}  // namespace kuvo
