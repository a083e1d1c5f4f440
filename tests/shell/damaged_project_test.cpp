// The program run headless on project files it cannot read whole: the file
// is reported at start-up, never overwritten without asking, kept as ".bak"
// when the user agrees; "Ende" after a save that did not happen asks before
// it ends; temporary files of an interrupted save are removed at the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/kuvo_run_fixture.h"

namespace fs = std::filesystem;

namespace {

using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

using Damaged_Project_Run = kuvo_test::Kuvo_Run_Test;

// Files that are not recognisable as a project file, and one whose element
// list lost its keyword: each is named at the start; "Ende" asks before it
// overwrites; "no", then "end anyway" leaves the file byte for byte; "yes"
// keeps it as HAUS1.INP.bak.
TEST_F(Damaged_Project_Run, AFileNotReadWholeIsReportedAndNeverOverwrittenWithoutAsking) {
  std::string keyword = example_;
  keyword.replace(keyword.find("#OBJECTS"), 8, "#OBJECTR");
  std::string utf16 = "\xff\xfe";
  for (char c : example_.substr(0, 4000)) {
    utf16 += c;
    utf16 += '\0';
  }
  struct Case {
    const char* what;
    std::string bytes;
    const char* shown;  // a line of the start-up message
  };
  const Case cases[] = {
      {"#OBJECTS damaged", keyword, "Kapitel OBJECTS fehlt - keine Wände und Stützen gelesen"},
      {"UTF-16", utf16, "ist nicht als Projektdatei erkennbar (keine Zeile beginnt"},
      {"text file", "Sehr geehrte Damen und Herren,\nanbei die Pläne.\n",
       "ist nicht als Projektdatei erkennbar (keine Zeile beginnt"},
      {"gzip", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xed\x5d", 12),
       "ist nicht als Projektdatei erkennbar (keine Zeile beginnt"},
      {"cut to 5 bytes", example_.substr(0, 5), "ist nicht als Projektdatei erkennbar (keine Zeile beginnt"},
  };
  for (const Case& c : cases) {
    fs::remove(Work("HAUS1.INP.bak"));
    Write_Bytes(Work("HAUS1.INP"), c.bytes);
    // Overwrite? no. End without saving? yes.
    EXPECT_EQ(Run("click \"Ende\"\nanswer no\nanswer yes\n"), 0) << c.what;
    EXPECT_TRUE(Shown("MESSAGE Fehler")) << c.what << transcript_;
    const std::size_t message = transcript_.find("MESSAGE Fehler");
    EXPECT_LT(transcript_.find("HAUS1.INP\n", message), transcript_.find("END", message))
        << c.what << ": the message names the file";
    EXPECT_TRUE(Shown(c.shown)) << c.what << transcript_;
    EXPECT_TRUE(Shown("Soll sie mit dem aktuellen Datenzustand überschrieben werden?")) << c.what;
    EXPECT_TRUE(Shown("Soll die Bearbeitung trotzdem beendet werden?")) << c.what;
    EXPECT_EQ(Questions(), 2) << c.what;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == c.bytes) << c.what << ": overwritten";
    EXPECT_FALSE(fs::exists(Work("HAUS1.INP.bak"))) << c.what;

    // Overwrite? yes: the file as it was stays beside the new one.
    EXPECT_EQ(Run("click \"Ende\"\nanswer yes\n"), 0) << c.what;
    EXPECT_EQ(Questions(), 1) << c.what;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP.bak")) == c.bytes) << c.what << ": the backup is not the file";
    const std::string saved = Read_Bytes(Work("HAUS1.INP"));
    EXPECT_EQ(saved.compare(0, 8, "#BASICS\n"), 0) << c.what;
    EXPECT_NE(saved.find("\n#OBJECTS\n"), std::string::npos) << c.what;

    // The next start reads the new file whole and saves without asking.
    EXPECT_EQ(Run("click \"Ende\"\n"), 0) << c.what;
    EXPECT_EQ(Questions(), 0) << c.what << transcript_;
    EXPECT_FALSE(Shown("nicht vollständig gelesen")) << c.what << transcript_;
    // With no wall left there is nothing to calculate: "Ende" says so
    // instead of ending without a document and without a word.
    EXPECT_TRUE(Shown("Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.")) << c.what;
  }
}

// "0.240000" -> "0.24O000" in the line of wall 1 (the first element, a
// user-defined wall): wall 1 is left out and named, the 20 elements after
// it are kept with their material records. Saved on yes, the file is the
// example without wall 1's two entries; the damaged file is the ".bak".
TEST_F(Damaged_Project_Run, ADamagedElementLineLosesThatElementOnly) {
  const std::string line1 =
      " 1 -1 0 0 0 4.500000 0.240000 0.000000 0.000000 0.120000 4.500000 0.120000 1 0 4 0\n";
  const std::string record1 =
      "1 1 0 4\n"
      "    1 392.7273 3000.0000 1.0800 1.8225 900.0000\n"
      "    24.0000 63.0000 -63.0000 180.0000 -20.0000 180.0000\n"
      "    -20.0000 200.0000 -200.0000 1 11.8800 0\n";
  const std::size_t at_line = example_.find(line1);
  const std::size_t at_record = example_.find(record1);
  ASSERT_NE(at_line, std::string::npos);
  ASSERT_NE(at_record, std::string::npos);
  std::string damaged = example_;
  damaged.replace(at_line + line1.find("0.240000"), 8, "0.24O000");
  Write_Bytes(Work("HAUS1.INP"), damaged);
  std::string expected = example_;
  expected.erase(at_record, record1.size());
  expected.erase(at_line, line1.size());
  // The two load cases of "#LOADS" count the elements they hold a value
  // for: 22 with wall 1, 21 without.
  for (const char* count : {"   1 2 0 22 1 1 1 0\n", "   2 2 1 22 1 1 1 0\n"}) {
    const std::size_t at = expected.find(count);
    ASSERT_NE(at, std::string::npos) << count;
    expected.replace(at + 9, 2, "21");
  }

  EXPECT_EQ(Run("click \"Ende\"\nanswer yes\n"), 0);
  EXPECT_TRUE(Shown("konnte nicht vollständig gelesen werden:")) << transcript_;
  EXPECT_TRUE(Shown("Kapitel OBJECTS, Zeile 199: Wand 1 mit unlesbaren Daten - übergangen")) << transcript_;
  EXPECT_FALSE(Shown("Lesefehler in Kapitel MATERIAL")) << transcript_;
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP.bak")) == damaged);
  const std::string saved = Read_Bytes(Work("HAUS1.INP"));
  EXPECT_TRUE(saved == expected) << "saved:\n" << saved.substr(saved.find("#OBJECTS"), 400);
}

// The header line of bracing 19 in "#MATERIAL" damaged ("19 1 O 3"): the
// reading of the section stopped there, and bracing 19 and the elements
// after it (column 20, wall 21, column 22) kept the defaults of their
// materials and were named, the save writing no record for them. Now the
// damage costs bracing 19 alone: its lines are kept as read and it is named
// with its line, the elements after it read their own records. The
// calculation refuses bracing 19 until its sheet is confirmed (no document
// is written). The save writes its lines back as read: a new start on the
// saved file names and refuses it with the same words, and its own save is
// the same file.
TEST_F(Damaged_Project_Run, ElementsLeftWithTheDefaultsAfterAReadErrorAreNotCalculated) {
  std::string damaged = example_;
  const std::size_t at = damaged.find("\n19 1 0 3\n");
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at + 6, 1, "O");
  const std::string named =
      "Lesefehler in Kapitel MATERIAL, Zeile 461, bei Wand 19: Materialdaten nicht gelesen (Kopfzeile \"19 1 O 3\" "
      "statt \"19 1 0 3\") - das Element wird nicht berechnet, bis der Wert berichtigt ist";
  const std::string refused = "Wandscheibe 19: Steifigkeitskennwerte nicht ermittelbar (Elementdaten fehlerhaft: "
                              "Materialdaten nicht gelesen (Kopfzeile \"19 1 O 3\" statt \"19 1 0 3\")).";
  std::string saved[2];
  std::string project = damaged;
  for (int start = 0; start < 2; ++start) {
    Write_Bytes(Work("HAUS1.INP"), project);
    fs::remove(Work("HAUS1_DOC.QDL"));
    EXPECT_EQ(Run("tab 5\nclick \"Ende\"\nanswer yes\n"), 0);
    EXPECT_TRUE(Shown("konnte nicht vollständig gelesen werden")) << transcript_;
    EXPECT_TRUE(Shown(named)) << start << "\n" << transcript_;
    for (int wand = 18; wand <= 22; ++wand)
      EXPECT_FALSE(Shown(std::string(wand == 20 || wand == 22 ? "Stütze " : "Wand ") + std::to_string(wand) +
                         ": Materialdaten nicht gelesen (es gelten die Voreinstellungen"))
          << start << " " << wand << "\n" << transcript_;
    EXPECT_TRUE(Shown("| " + refused + "\n")) << start << "\n" << transcript_;
    EXPECT_TRUE(Shown("Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.")) << transcript_;
    EXPECT_FALSE(fs::exists(Work("HAUS1_DOC.QDL"))) << start;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP.bak")) == damaged) << start;  // the file as it came
    saved[start] = Read_Bytes(Work("HAUS1.INP"));
    // The damaged record as read, the others as they stand.
    EXPECT_TRUE(saved[start] == damaged) << start;
    project = saved[start];
  }
  EXPECT_TRUE(saved[1] == saved[0]);
}

// A save that fails (a folder in the project file's place): "Ende" asks;
// "no" goes back to the program, which waits for the next event; "yes" ends.
TEST_F(Damaged_Project_Run, EndeAfterAFailedSaveAsksBeforeItEnds) {
  fs::create_directory(Work("HAUS1.INP"));
  EXPECT_EQ(Run("click \"Ende\"\nanswer no\nclick \"speichern\"\nclick \"Ende\"\nanswer yes\n"), 0);
  EXPECT_TRUE(Shown("ist vorhanden, kann aber nicht gelesen werden!")) << transcript_;
  EXPECT_TRUE(Shown("konnte nicht gespeichert werden!")) << transcript_;
  EXPECT_EQ(Questions(), 2) << transcript_;  // once per "Ende"
  EXPECT_TRUE(fs::is_directory(Work("HAUS1.INP")));
  const std::string history = Read_Bytes(Work("HAUS1.HIS"));
  EXPECT_NE(history.find("Bearbeitung beendet"), std::string::npos);

  // Without an answer after the failed save the program does not end by
  // itself: the script runs out while it waits for the question (exit 3).
  EXPECT_EQ(Run("click \"Ende\"\n"), 3);
}

// Temporary files that an interrupted save of this component left beside
// its files are removed at the next start and named in the history; the
// files of another component and other files stay.
TEST_F(Damaged_Project_Run, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheStart) {
  Write_Bytes(Work("HAUS1.INP"), example_);
  const char* const removed[] = {"HAUS1.INP.tmpAb12Cd", "HAUS1.msk.tmpXyZ789", "HAUS1_DOC.QDL.tmp0a1B2c",
                                 "HAUS1_003.INP.tmpQQQQQQ"};
  const char* const kept[] = {"HAUS12.INP.tmpAb12Cd", "notes.tmpABCDEF", "HAUS1.INP.tmp", "HAUS1.INP.tmpAb12Cd.txt"};
  for (const char* name : removed) Write_Bytes(Work(name), "#BASICS\n 1 1");
  for (const char* name : kept) Write_Bytes(Work(name), "x");
  EXPECT_EQ(Run("click \"Ende\"\n"), 0);
  const std::string history = Read_Bytes(Work("HAUS1.HIS"));
  for (const char* name : removed) {
    EXPECT_FALSE(fs::exists(Work(name))) << name;
    EXPECT_NE(history.find(std::string("Rest einer unterbrochenen Speicherung entfernt: ") + Work(name).substr(dir_.size() + 6)),
              std::string::npos)
        << name << "\n" << history;
  }
  for (const char* name : kept) EXPECT_TRUE(fs::exists(Work(name))) << name;
  EXPECT_EQ(Questions(), 0) << transcript_;
}

}  // namespace
