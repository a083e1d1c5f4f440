// Imported sections whose blocks do not hold what they announce: a count of
// "NODES", "LINES" or "POLYS" other than the lines that follow, a line that
// names a node the section does not hold, a node twice, a line that does not
// read. Each is named with the file and its line when the conversion file
// is read (or PLAV answers), and nothing is taken from a part of the
// section: no section file block for the check, no drawing, no table, no
// scene outline; the elements using it get no stiffness (the calculation
// names them with the file and line) and no check. Before, a "LINES 4"
// followed by 5 lines was checked, drawn and tabulated with 4 lines without
// a word, and a line naming a missing node left the column "nicht
// nachgewiesen: Querschnitt fehlt ..." with neither file nor line named.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "model/objekt.h"
#include "model/undo.h"
#include "steel_sonder_fixture.h"
#include "steel_text.h"
#include "walltypes/check_context.h"
#include "walltypes/requests.h"
#include "walltypes/steel/qlist_umriss.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using test::kRechteck_Name;
using test::kT_Name;
using Querschnittsbefund = test::Sonder_Test;

// The text with its first `from` replaced by `to` (the case's change).
std::string Mit(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

using test::Druck;

bool Enthaelt(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Where the blocks stand in the conversion file HAUS1.KXQ of one section:
// line 1 the file's head, 2 "@SYNC1@", 3 kind, size and name followed by
// the text's first line ("PLAV-EXPORT V.2"). The T's text (test::T_Antwort)
// has "OBJECT" on its line 2, "VALUES" on 3 and eight values, "NODES 4" on
// its line 12, the nodes on 13 to 16, "LINES 3" on 17, the lines on 18 to
// 20, and a "NEWLINES" block from 21: in the file 2 lines further down,
// NODES on 14, node 4 on 18, LINES on 19, line 2 on 21, line 3 on 22,
// NEWLINES on 23. The rectangle (test::Rechteck_Antwort) has nine values:
// "POLYS 0" on its line 13, the point count on 14, in the file 15 and 16.
TEST_F(Querschnittsbefund, EachFindingIsNamedWithFileAndLineAndNothingIsTakenFromThePart) {
  const std::string T = test::T_Antwort();
  const std::string R = test::Rechteck_Antwort();
  struct Fall {
    const char* name;
    int kind;
    std::string text;
    const char* befund;  // nullptr: a sound section
  };
  const Fall faelle[] = {
      {"sound T", 1, T, nullptr},
      {"sound rectangle", 2, R, nullptr},
      {"LINES fewer than follow", 1, Mit(T, "LINES 3", "LINES 2"),
       "HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen"},
      {"LINES more than follow", 1, Mit(T, "LINES 3", "LINES 4"),
       "HAUS1.KXQ, Zeile 19: LINES 4, es folgen aber 3 Zeilen"},
      {"LINES without a count", 1, Mit(T, "LINES 3", "LINES"), "HAUS1.KXQ, Zeile 19: LINES ohne gültige Anzahl"},
      {"NODES fewer than follow", 1, Mit(T, "NODES 4", "NODES 3"),
       "HAUS1.KXQ, Zeile 14: NODES 3, es folgen aber 4 Zeilen"},
      {"NODES more than follow", 1, Mit(T, "NODES 4", "NODES 5"),
       "HAUS1.KXQ, Zeile 14: NODES 5, es folgen aber 4 Zeilen"},
      {"a line names a node NODES does not hold", 1, Mit(T, " 3 3 4 1.5", " 3 3 6 1.5"),
       "HAUS1.KXQ, Zeile 22: Linie 3 nennt den Knoten 6, den der Block NODES nicht enthält"},
      {"a line of the drawing names a node NODES does not hold", 1,
       T + "NEWLINES\n 1 1 9 0 0 1.0 1.0 0.0 0 0.0 0.0 0.0 0.0 0 0.0 0.0\n -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       "HAUS1.KXQ, Zeile 24: Linie 1 nennt den Knoten 9, den der Block NODES nicht enthält"},
      {"a node twice", 1, Mit(T, " 4 0.0 10.0", " 3 0.0 10.0"),
       "HAUS1.KXQ, Zeile 18: Knoten 3 steht zweimal im Block NODES"},
      {"a line without its thickness", 1, Mit(T, " 2 3 2 1.0", " 2 3 2"),
       "HAUS1.KXQ, Zeile 21: Linienzeile nicht lesbar (erwartet: Nummer Anfangsknoten Endknoten Dicke)"},
      {"no LINES", 1, Mit(T, "LINES 3\n 1 1 3 1.0\n 2 3 2 1.0\n 3 3 4 1.5\n", ""),
       "HAUS1.KXQ, Zeile 3: Block LINES fehlt"},
      {"POLYS more polygons than follow", 2, Mit(R, "POLYS 0", "POLYS 1"),
       "HAUS1.KXQ, Zeile 15: POLYS 1 (2 Polygone), es folgen aber nur 1 Polygon"},
      {"POLYS fewer polygons than follow", 2, R + "4\n 1 0 0 0\n 2 1 0 0\n 3 1 1 0\n 4 0 1 0\n",
       "HAUS1.KXQ, Zeile 15: POLYS 0 (1 Polygon), es folgen aber weitere Zeilen"},
      {"a polygon with more points than follow", 2, Mit(R, "POLYS 0\n4\n", "POLYS 0\n5\n"),
       "HAUS1.KXQ, Zeile 16: Polygon 1: 5 Punkte angekündigt, es folgen aber 4 Zeilen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Delete_PLAV_EIN_File();
    Reset_QList();
    Delete_All_Sonderquerschnitte();
    const char* name = f.kind == 1 ? kT_Name : kRechteck_Name;
    Neu(f.kind, name, f.text);
    Write_KXQ_File(-1);
    test::Meldungen().clear();
    Read_KXQ_File(-1);
    ASSERT_EQ(Count_Sonderquerschnitte(), 1);
    Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(1);
    // Kept as it is: a save writes it back unchanged.
    EXPECT_EQ(rec->text, f.text);
    Write_PLAV_EIN_File();
    const std::string ein = Datei("HAUS1PLAV.EIN");
    if (f.befund == nullptr) {
      EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), "");
      EXPECT_TRUE(test::Meldungen().empty());
      EXPECT_FALSE(Enthaelt(ein, "' /\n -1\n"));
      continue;
    }
    EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), f.befund);
    // Named when the file is read, with the section, the file and the line.
    ASSERT_EQ(test::Meldungen().size(), 1u);
    const std::vector<std::string>& lines = test::Meldungen()[0].lines;
    EXPECT_EQ(lines[0], "Die Datei der importierten Querschnitte HAUS1.KXQ");
    EXPECT_EQ(lines[1], "enthält Querschnitte, die so nicht berechnet werden:");
    EXPECT_EQ(lines[3], std::string("«") + Trim_String(name) + "»: " + f.befund);
    EXPECT_EQ(lines.back(), "bis der Querschnitt in 7R-PLAV berichtigt ist.");
    // The check finds no block: its section cannot be loaded.
    EXPECT_TRUE(Enthaelt(ein, "#Q000001\n " + std::to_string(f.kind) + " /\n '" + name + "' /\n -1\n")) << ein;
    // Neither drawn nor tabulated: the section's name and the finding only.
    const std::string doc = Druck(f.kind == 1 ? &Print_Sonderquerschnitt_Duennwandig : &Print_Sonderquerschnitt_Dickwandig, rec);
    EXPECT_TRUE(Enthaelt(doc, std::string(" nicht dargestellt und nicht berechnet: ") + f.befund + "\n")) << doc;
    EXPECT_FALSE(Enthaelt(doc, "#SHOWGRAFIC"));
    EXPECT_FALSE(Enthaelt(doc, "Punktkoordinaten"));
    EXPECT_FALSE(Enthaelt(doc, "Kennwerte"));
    if (f.kind == 1) {
      std::vector<SQ_Knoten> nodes;
      std::vector<SQ_Linie> lines_read;
      EXPECT_FALSE(Read_SQ_Knoten(rec, nodes));
      EXPECT_FALSE(Read_SQ_Linien(rec, lines_read));
      EXPECT_TRUE(nodes.empty());
      EXPECT_TRUE(lines_read.empty());
      EXPECT_EQ(Get_Sonderquerschnitt_MaxDicke(rec), 0.0);
      EXPECT_EQ(Build_Sonderquerschnitt_Outline(rec), nullptr);
      EXPECT_EQ(Load_Sonderquerschnitt_Lines(rec), 0);  // the 3D scene
    }
  }
}

// The finding follows the text and the kind as they are now: a record
// edited in place (its text, then its kind) is checked anew. A text from no
// file is named by its own lines: the T's "LINES 3" stands on its line 17.
TEST_F(Querschnittsbefund, FindingFollowsAnEditedTextAndKind) {
  const std::string T = test::T_Antwort();
  Sonderquerschnitt_Import* rec = Neu(1, kT_Name, T);
  EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), "");
  rec->text = Mit(T, "LINES 3", "LINES 2");
  EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), "Zeile 17 des Querschnittstextes: LINES 2, es folgen aber 3 Zeilen");
  std::vector<SQ_Knoten> nodes;
  EXPECT_FALSE(Read_SQ_Knoten(rec, nodes));
  rec->text = T;
  EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), "");
  EXPECT_TRUE(Read_SQ_Knoten(rec, nodes));
  EXPECT_EQ(nodes.size(), 4u);
  // The same text as a thick-walled section: no "POLYS".
  rec->kind = 2;
  EXPECT_EQ(Get_Sonderquerschnitt_Befund(rec), "Zeile 1 des Querschnittstextes: Block POLYS fehlt");
}

// A column and a bracing whose sections are refused are not calculated:
// no stiffness (the calculation stops naming the element with the reason
// below), and a check asked all the same leaves them "nicht berechnet" with
// the file and line instead of "Querschnitt fehlt ...".
TEST_F(Querschnittsbefund, ElementsWithARefusedSectionAreNotCalculated) {
  Neu(1, kT_Name, Mit(test::T_Antwort(), "LINES 3", "LINES 2"));
  Write_KXQ_File(-1);
  Read_KXQ_File(-1);
  const int i = Add_QList_Import(Get_Sonderquerschnitt_By_Number(1));
  ASSERT_GE(i, 0);
  Write_PLAV_EIN_File();
  const std::string grund =
      "Querschnitt «T-Profil 100x100x10»: HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen";

  Objekt* column = New_Objekt();
  column->Eigenschaften.Material = MAT_STAHL;
  column->Eigenschaften.Stuetze = 1;
  column->Eigenschaften.Stahl.Stiel_Profil = i;
  Steifigkeit_Werte w;
  ASSERT_TRUE(Request_Steifigkeit(*column, 0.0, 2.8, Steifigkeit_Schalter{}, w));
  EXPECT_EQ(w.E, 0.0);
  EXPECT_EQ(w.A, 0.0);
  ASSERT_FALSE(w.Grund.empty());
  EXPECT_EQ(std::string(w.Grund), grund);

  // The bracing's beam on the refused section, its posts on the sound
  // default entry.
  Objekt* bracing = New_Objekt();
  bracing->Laenge = 4.0;
  bracing->Eigenschaften.Material = MAT_STAHL;
  bracing->Eigenschaften.Stahl.Riegel_Profil = i;
  ASSERT_TRUE(Request_Steifigkeit(*bracing, 4.0, 2.8, Steifigkeit_Schalter{}, w));
  EXPECT_EQ(w.C, 0.0);
  ASSERT_FALSE(w.Grund.empty());
  EXPECT_EQ(std::string(w.Grund), grund);

  Stahlstuetze_Result c;
  Check_Stahlstuetze(column->Eigenschaften.Stahl, 2.8, -1, 0, &c, kuvo_test::Test_Kontext());
  Check_Stahlstuetze(column->Eigenschaften.Stahl, 2.8, 0, 100.0, &c, kuvo_test::Test_Kontext());
  EXPECT_EQ(c.Zustand, kStahl_Fehler_Querschnittsdatei);
  EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(&c), -1.0);
  Stahlverband_Result v;
  Check_Stahlverband(bracing->Eigenschaften.Stahl, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
  Check_Stahlverband(bracing->Eigenschaften.Stahl, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &v, kuvo_test::Test_Kontext());
  EXPECT_EQ(v.Zustand, kStahl_Fehler_Querschnittsdatei);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(c, column->Eigenschaften.Stahl, true), "nicht berechnet: " + grund);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(v, bracing->Eigenschaften.Stahl, false), "nicht berechnet: " + grund);
  Delete_All_Objects();
}

// PLAV's answer is read the same way: an answer whose blocks do not hold
// what they announce is named with the answer file and its line (the
// text's first line is the file's first) and not taken.
TEST_F(Querschnittsbefund, AnswerOfPlavWithAWrongCountIsNotTaken) {
  Install_PLAV();
  Antwort(Mit(test::T_Antwort(), "NODES 4", "NODES 5"));
  EXPECT_EQ(Import_QList_PLAV_Profil(0), 0);
  EXPECT_EQ(Count_Sonderquerschnitte(), 0);
  EXPECT_EQ(Get_QList_Count(), 1);
  ASSERT_EQ(test::Meldungen().size(), 1u);
  EXPECT_EQ(test::Meldungen()[0].lines,
            (std::vector<std::string>{"Die Antwort von 7R-PLAV kann nicht gelesen werden:",
                                      "HAUS1XPRT.TMP, Zeile 12: NODES 5, es folgen aber 4 Zeilen",
                                      "Der Querschnitt wurde nicht übernommen."}));
}

// After an undo or a redo the sections come from the snapshot's copy of the
// conversion file (HAUS1_000.KXQ, HAUS1_RDO.KXQ), which the user never
// sees: a finding names the project's HAUS1.KXQ and the line the section
// has there. The project's file here holds a blank line after its head, so
// that its lines differ from the copies the program writes: "LINES 2"
// stands on line 19 + 1 = 20 of HAUS1.KXQ, on line 19 of each copy. Once a
// save wrote HAUS1.KXQ anew, its line is 19. A section imported since the
// file was written (not in it) is named by its own lines: "LINES 3" is its
// line 17. Before, the undo named "HAUS1_000.KXQ, Zeile 19" for both.
TEST_F(Querschnittsbefund, AfterUndoAndRedoTheFindingNamesTheProjectsFile) {
  const std::string T2 = Mit(test::T_Antwort(), "LINES 3", "LINES 2");
  const auto befund = [](int k) { return Get_Sonderquerschnitt_Befund(Get_Sonderquerschnitt_By_Number(k)); };
  Neu(1, kT_Name, T2);
  Write_KXQ_File(-1);
  std::string file = Datei("HAUS1.KXQ");
  file.insert(file.find('\n') + 1, "\n");
  ASSERT_TRUE(Write_Text_File((dir_ / "HAUS1.KXQ").string(), file));
  Read_KXQ_File(-1);
  const std::string im_projekt = "HAUS1.KXQ, Zeile 20: LINES 2, es folgen aber 3 Zeilen";
  ASSERT_EQ(befund(1), im_projekt);
  // The cross-section list keeps the sections that a state read back holds.
  ASSERT_GE(Add_QList_Import(Get_Sonderquerschnitt_By_Number(1)), 0);

  Delete_Undo_Files();
  ASSERT_TRUE(Store_Undo_Snapshot("eins"));
  // An edit: a new section in the list.
  ASSERT_GE(Add_QList_Import(Neu(1, kRechteck_Name, Mit(test::T_Antwort(), "LINES 3", "LINES 4"))), 0);
  ASSERT_TRUE(Store_Undo_Snapshot("zwei"));
  ASSERT_EQ(Undo_Redo(-1), 1);  // back to "zwei": both sections, from HAUS1_001.KXQ
  ASSERT_EQ(Count_Sonderquerschnitte(), 2);
  EXPECT_EQ(befund(1), im_projekt);
  EXPECT_EQ(befund(2), "Zeile 17 des Querschnittstextes: LINES 4, es folgen aber 3 Zeilen");
  ASSERT_EQ(Undo_Redo(-1), 1);  // back to "eins"
  ASSERT_EQ(Count_Sonderquerschnitte(), 1);
  EXPECT_EQ(befund(1), im_projekt);
  ASSERT_EQ(Undo_Redo(-2), 1);  // redo: from HAUS1_RDO.KXQ
  EXPECT_EQ(befund(1), im_projekt);
  EXPECT_EQ(befund(2), "Zeile 17 des Querschnittstextes: LINES 4, es folgen aber 3 Zeilen");

  // A save writes HAUS1.KXQ anew, both sections in it.
  Write_KXQ_File(-1);
  EXPECT_EQ(befund(1), "HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen");
  ASSERT_EQ(Undo_Redo(-1), 1);
  EXPECT_EQ(befund(1), "HAUS1.KXQ, Zeile 19: LINES 2, es folgen aber 3 Zeilen");
  for (const auto& m : test::Meldungen())
    for (const std::string& l : m.lines) EXPECT_EQ(l.find("_0"), std::string::npos) << l;
  Delete_Undo_Files();
}

}  // namespace
}  // namespace kuvo
