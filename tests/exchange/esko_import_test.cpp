// The import of walls, columns and load schemes from a plate model.
#include "exchange/esko_import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "exchange/esko_archive.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "model/paths.h"
#include "model/undo.h"
#include "model_fixture.h"

namespace fs = std::filesystem;

namespace {

// A plate model: slab corners 1-4 and edges 1-4 as the export writes them,
// then the given points and lines.
std::string Kaspo(const std::string& points, int n_points, const std::string& lines, int n_lines,
                  const std::string& extra = "") {
  const std::string name = " «                    »\n";
  std::string s = "\nGLOBALS 4\n0.800000\n\n";
  s += "POINTS " + std::to_string(4 + n_points) + "\n";
  s += "1 1 0 -1.0 -1.0 0.0" + name + "2 2 0 11.0 -1.0 0.0" + name + "3 3 0 11.0 9.0 0.0" + name +
       "4 4 0 -1.0 9.0 0.0" + name + points + "\n";
  s += "LINES " + std::to_string(4 + n_lines) + "\n";
  s += "1 1 0 1 2" + name + "2 2 0 2 3" + name + "3 3 0 3 4" + name + "4 4 0 4 1" + name + lines + "\n";
  s += extra;
  s += "LINE_LOADS 0\n\nPOINT_LOADS 0\n";
  return s;
}

const std::string kN = " «                    »\n";
// Walls 5: (0,0)-(10,0) and 6: (10,0)-(10,8); point 9 at (0,8).
const std::string kPoints = "5 5 0 0.0 0.0 0.0" + kN + "6 6 0 10.0 0.0 0.0" + kN + "7 7 0 10.0 0.0 0.0" + kN +
                            "8 8 0 10.0 8.0 0.0" + kN + "9 9 0 0.0 8.0 0.0" + kN;
const std::string kLines = "5 5 0 5 6" + kN + "6 6 0 7 8" + kN;

class ESKO_Import : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    base_ = fs::temp_directory_path() / ("kuvo-import-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    kuvo::Program_Paths paths;
    paths.component = (base_ / "HAUS").string();
    kuvo::Set_Program_Paths(paths);
    // The import takes an undo snapshot: the ring starts empty, its files
    // in this test's folder, whatever ran in the process before.
    kuvo::Set_Project_Component(paths.component);
    kuvo::Delete_Undo_Files();
    kuvo::Delete_All_Lastschemata();
    kuvo::Reset_ESKO_Templates();
    kuvo::ESKO_Wall_Template().Breite = 0.24;
    kuvo::ESKO_Export_Header& h = kuvo::Get_ESKO_Export_Header();
    h = kuvo::ESKO_Export_Header{};
    h.probclass = 206;
    h.path = (base_ / "B.EX1").string();
    kuvo::host::Message_Seen_Since_Check("");
  }
  void TearDown() override {
    kuvo::Delete_All_Lastschemata();
    kuvo::Get_ESKO_Export_Header() = kuvo::ESKO_Export_Header{};
    kuvo::Set_Program_Paths(kuvo::Program_Paths{});
    fs::remove_all(base_);
    Model_Test::TearDown();
  }
  void Model(const std::string& text) { ASSERT_TRUE(kuvo::Write_Text_File((base_ / "B.KXB").string(), text)); }
  // An archive of the plate program holding one member, named in the
  // export header as the component to read; TEMP made for the unpacking.
  void Archive_Holding(const std::string& member, const std::string& text) {
    fs::create_directories(base_ / "pack");
    fs::create_directories(base_ / "TEMP");
    ASSERT_TRUE(kuvo::Write_Text_File((base_ / "pack" / member).string(), text));
    const std::string cmd = "cd '" + (base_ / "pack").string() + "' && 7za a -bd -y Bauteil.7z " + member + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    kuvo::ESKO_Export_Header& h = kuvo::Get_ESKO_Export_Header();
    h.extobj = 1;
    h.extobjlink = (base_ / "pack" / "Bauteil.7z").string();
  }
  // The import with EXEC and TEMP in this test's folder.
  int Import_From_Archive() {
    ::setenv("JZT_EXEC", base_.c_str(), 1);
    ::setenv("JZT_TEMP", (base_ / "TEMP").c_str(), 1);
    const int rc = Import();
    ::unsetenv("JZT_EXEC");
    ::unsetenv("JZT_TEMP");
    return rc;
  }

  static kuvo::Lastkollektiv& Collective(const std::string& name) {
    kuvo::ESKO_Export_Header& h = kuvo::Get_ESKO_Export_Header();
    h.lkom.push_back(kuvo::Lastkollektiv{});
    h.lkom.back().name = name;
    h.nlkom = static_cast<int>(h.lkom.size());
    return h.lkom.back();
  }
  static void Reaction(kuvo::Lastkollektiv& k, int line, double r1, double r3) {
    kuvo::Lastkollektiv_Wandlast w;
    w.line = line;
    w.r1 = r1;
    w.r3 = r3;
    k.walls.push_back(w);
  }
  static void Force(kuvo::Lastkollektiv& k, int point, double f1) {
    kuvo::Lastkollektiv_Stuetzenlast s;
    s.point = point;
    s.f1 = f1;
    k.columns.push_back(s);
  }
  static int Import() {
    testing::internal::CaptureStdout();
    const int rc = kuvo::Perform_ESKO_Import();
    testing::internal::GetCapturedStdout();
    return rc;
  }
  fs::path base_;
};

// Lines 1-4 (slab edge) carry nothing, lines 5 and 6 carry reactions: two
// walls numbered 1 and 2. The slab: x 0..10, y 0..8, t = 0.24:
//   ox = oy = 0.12, L = 10 + 0.24 = 10.24, B = 8 + 0.24 = 8.24.
TEST_F(ESKO_Import, WallsFromLinesWithReactionsAndTheSlabAroundThem) {
  Model(Kaspo(kPoints, 5, kLines, 2));
  for (const char* name : {"LK 1", "LK 2"}) {
    kuvo::Lastkollektiv& k = Collective(name);
    Reaction(k, 5, 4.0, 2.0);
    Reaction(k, 6, 1.0, 1.0);
  }
  const int undo_before = kuvo::Get_Undo_Count();
  ASSERT_EQ(Import(), 1);
  EXPECT_EQ(kuvo::Get_Undo_Count(), undo_before + 1);
  ASSERT_EQ(kuvo::Objekt_List().Anzahl, 2);
  const kuvo::Objekt* w1 = kuvo::Objekt_List().Kopf;
  const kuvo::Objekt* w2 = w1->next;
  EXPECT_EQ(w1->Nummer, 1);
  EXPECT_EQ(w2->Nummer, 2);
  EXPECT_EQ(w1->Eigenschaften.Stuetze, 0);
  EXPECT_DOUBLE_EQ(w1->xe, 10.0);
  EXPECT_DOUBLE_EQ(w2->ye, 8.0);
  EXPECT_NEAR(kuvo::Basics().ox, 0.12, 1e-12);
  EXPECT_NEAR(kuvo::Basics().oy, 0.12, 1e-12);
  EXPECT_NEAR(kuvo::Basics().Lx, 10.24, 1e-12);
  EXPECT_NEAR(kuvo::Basics().Ly, 8.24, 1e-12);
  EXPECT_EQ(kuvo::Get_ESKO_Export_Header().nlkom, 0);
  EXPECT_TRUE(kuvo::Get_ESKO_Export_Header().lkom.empty());
  ASSERT_NE(kuvo::Get_Lastschema(1), nullptr);
  EXPECT_EQ(kuvo::Get_Lastschema(2), nullptr);
}

// Trapezoid: qa = -r1, qe = -r3. Block: both the mean, -(4 + 2)/2 = -3.
// Column force 10: qa = -10, qe = 0.
TEST_F(ESKO_Import, SupportForcesOfTheSchemes) {
  for (int block : {1, 2}) {
    Clear();
    kuvo::Delete_All_Lastschemata();
    Model(Kaspo(kPoints, 5, kLines, 2));
    kuvo::Get_ESKO_Export_Header().lkom.clear();
    kuvo::Get_ESKO_Export_Header().blocklast = block;
    kuvo::Lastkollektiv& k = Collective("Nutzlast Decke über dem Erdgeschoss");  // 35 characters
    Reaction(k, 5, 4.0, 2.0);
    Reaction(k, 99, 7.0, 7.0);  // no such line: no slot
    Force(k, 9, 10.0);
    ASSERT_EQ(Import(), 1);
    // The reaction on a line the model does not hold is left out, and said.
    EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check(
        "Lastkollektiv 0 »Nutzlast Decke über dem Erdgeschoss«: Auflagerreaktion der Linie 99"));
    const kuvo::Lastschema* s = kuvo::Get_Lastschema(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name, "Nutzlast Decke über dem Erdge");
    ASSERT_NE(s->Direktwerte, nullptr);
    const kuvo::Direktwert_Array& d = *s->Direktwerte;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Obj, kuvo::Objekt_List().Kopf);
    EXPECT_DOUBLE_EQ(d[0].qa, block == 2 ? -3.0 : -4.0);
    EXPECT_DOUBLE_EQ(d[0].qe, block == 2 ? -3.0 : -2.0);
    EXPECT_EQ(d[1].Obj, kuvo::Objekt_List().Ende);
    EXPECT_EQ(d[1].Obj->Eigenschaften.Stuetze, 1);
    EXPECT_DOUBLE_EQ(d[1].qa, -10.0);
    EXPECT_DOUBLE_EQ(d[1].qe, 0.0);
  }
}

// Point 6 ends wall 5 and carries a column force: wall and column there.
TEST_F(ESKO_Import, WallEndWithAColumnForceGivesBoth) {
  Model(Kaspo(kPoints, 5, kLines, 2));
  kuvo::Lastkollektiv& k = Collective("LK");
  Reaction(k, 5, 1.0, 1.0);
  Force(k, 6, 5.0);
  ASSERT_EQ(Import(), 1);
  ASSERT_EQ(kuvo::Objekt_List().Anzahl, 2);
  const kuvo::Objekt* wall = kuvo::Objekt_List().Kopf;
  const kuvo::Objekt* column = wall->next;
  EXPECT_EQ(column->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(column->Nummer, 2);
  EXPECT_DOUBLE_EQ(column->xa, wall->xe);
  EXPECT_DOUBLE_EQ(column->ya, wall->ye);
}

// CIRCLES changes nothing; the sections may stand in any order.
TEST_F(ESKO_Import, CirclesAndSectionOrder) {
  const std::string circles = "CIRCLES 1\n5 2.5\n\n";
  const std::string lines_first = "LINES 2\n5 5 0 5 6" + kN + "6 6 0 7 8" + kN + "\n" + circles + "POINTS 4\n" +
                                  "5 5 0 0.0 0.0 0.0" + kN + "6 6 0 10.0 0.0 0.0" + kN + "7 7 0 10.0 0.0 0.0" + kN +
                                  "8 8 0 10.0 8.0 0.0" + kN;
  for (const std::string& model : {Kaspo(kPoints, 5, kLines, 2, circles), lines_first}) {
    Clear();
    Model(model);
    kuvo::Get_ESKO_Export_Header().lkom.clear();
    kuvo::Lastkollektiv& k = Collective("LK");
    Reaction(k, 5, 1.0, 1.0);
    Reaction(k, 6, 1.0, 1.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(kuvo::Objekt_List().Anzahl, 2);
    const kuvo::Objekt* w = kuvo::Objekt_List().Kopf;
    EXPECT_DOUBLE_EQ(w->Laenge, 10.0);
    EXPECT_DOUBLE_EQ(w->next->Laenge, 8.0);
  }
}

// Whatever stops the import leaves the model as it was. A model file that
// announces other counts than it holds, points at a point it does not hold,
// names a point or line twice, or ends inside a section, is refused with its
// line: the file of the export's model is B.KXB here. Lines of the file:
// 5 "POINTS 9", 6-9 the corners, 10-14 points 5-9, 16 "LINES 6", 17-20 the
// edges, 21-22 lines 5 and 6.
TEST_F(ESKO_Import, FailuresLeaveTheModelUnchanged) {
  struct Row {
    std::string model;  // "" no file
    int line;           // reaction's line
    double r1;          // its first value
    std::string reason;
  };
  const std::string file = (base_ / "B.KXB").string();
  const std::string model = Kaspo(kPoints, 5, kLines, 2);
  auto with = [&](const std::string& from, const std::string& to) {
    std::string m = model;
    m.replace(m.find(from), from.size(), to);
    return m;
  };
  const Row rows[] = {
      {"", 5, 1.0, "kann nicht geöffnet werden."},
      {Kaspo(kPoints, 5, "5 5 0 5 6" + kN + "6 6 x" + kN, 2), 5, 1.0,
       "Zeile 22 (LINES): die Linie ist nicht lesbar: »6 6 x «                    »«."},
      {Kaspo(kPoints, 5, "5 5 0 5 6" + kN, 2), 5, 1.0, "Zeile 22 (LINES): die Linie ist nicht lesbar: »«."},
      {"LINES 1\n5 5 0 5 6\n", 5, 1.0, "Die Punkte (POINTS)"},
      {model, 42, 1.0, "trägt Auflagerkräfte"},
      // Counts that do not match what follows: the entries behind the count
      // would be lost, and with them the lines on those points.
      {with("POINTS 9", "POINTS 7"), 5, 1.0, "Zeile 13 (POINTS): ein weiterer Eintrag; angekündigt sind in Zeile 5 nur 7 Punkte."},
      {with("LINES 6", "LINES 5"), 5, 1.0, "Zeile 22 (LINES): ein weiterer Eintrag; angekündigt sind in Zeile 16 nur 5 Linien."},
      {with("POINTS 9", "POINTS 11"), 5, 1.0, "Zeile 15 (POINTS): der Punkt ist nicht lesbar: »«."},
      {with("POINTS 9", "POINTS x"), 5, 1.0, "Zeile 5: hinter POINTS steht keine lesbare Anzahl."},
      {"\nPOINTS 2\n1 1 0 0 0 0\n", 5, 1.0, "Zeile 3: die Datei endet nach 1 der 2 angekündigten Punkte (POINTS)."},
      // A number given twice; a line on a point that is not there.
      {with("6 6 0 7 8", "6 5 0 7 8"), 5, 1.0, "Zeile 22 (LINES): die Liniennummer 5 steht schon in Zeile 21."},
      {with("6 6 0 7 8", "5 6 0 7 8"), 5, 1.0, "Zeile 22 (LINES): der Linienindex 5 steht schon in Zeile 21."},
      {with("9 9 0 0.0 8.0", "9 8 0 0.0 8.0"), 5, 1.0, "Zeile 14 (POINTS): die Punktnummer 8 steht schon in Zeile 13."},
      {with("6 6 0 7 8", "6 6 0 7 77"), 6, 1.0,
       "Zeile 22 (LINES): Linie 6 verweist auf den Punktindex 77, den POINTS nicht enthält."},
      // A point that lies nowhere: the wall would have the length nan.
      {Kaspo("5 5 0 nan 0.0 0.0" + kN + "6 6 0 10.0 0.0 0.0" + kN, 2, "5 5 0 5 6" + kN, 1), 5, 1.0,
       "Zeile 10 (POINTS): Punkt 5: Koordinate x = nan m liegt außerhalb von -1000000 bis 1000000 m."},
      {Kaspo("5 5 0 0.0 inf 0.0" + kN + "6 6 0 10.0 0.0 0.0" + kN, 2, "5 5 0 5 6" + kN, 1), 5, 1.0,
       "Koordinate y = inf m liegt außerhalb"},
      {Kaspo("5 5 0 0.0 0.0 0.0" + kN + "6 6 0 1e300 0.0 0.0" + kN, 2, "5 5 0 5 6" + kN, 1), 5, 1.0,
       "Zeile 11 (POINTS): Punkt 6: Koordinate x = 1e+300 m liegt außerhalb"},
      // Values beyond the fields they land in: the ordinate qa = -r1
      // (±100000 kN/m), the slab length of a wall from x = 0 to 2000 m:
      // 2000 + 0.24 = 2000.24 m beyond 1000 m.
      {model, 5, 3.0e38, "Lastkollektiv 0 »LK«, Linie 5: Ordinate qa = -3e+38 kN/m liegt außerhalb von -100000 bis 100000 kN/m"},
      {with("6 6 0 10.0 0.0", "6 6 0 2000.0 0.0"), 5, 1.0,
       "Gebäudelänge Lx = 2000.24 m muss größer als 0 und höchstens 1000 m sein"},
  };
  for (const Row& r : rows) {
    Clear();
    kuvo::Delete_All_Lastschemata();
    Wall(7, 0, 0, 3, 0);
    kuvo::Basics().ox = 0.35;
    fs::remove(base_ / "B.KXB");
    if (!r.model.empty()) Model(r.model);
    kuvo::Get_ESKO_Export_Header().lkom.clear();
    Reaction(Collective("LK"), r.line, r.r1, 1.0);
    const int undo_before = kuvo::Get_Undo_Count();
    EXPECT_EQ(Import(), 0) << r.reason;
    EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check(r.reason)) << r.reason;
    ASSERT_EQ(kuvo::Objekt_List().Anzahl, 1);
    EXPECT_EQ(kuvo::Objekt_List().Kopf->Nummer, 7);
    EXPECT_EQ(kuvo::Basics().ox, 0.35);
    EXPECT_EQ(kuvo::Get_Lastschema(0), nullptr);
    EXPECT_EQ(kuvo::Get_Undo_Count(), undo_before);
    EXPECT_EQ(kuvo::Get_ESKO_Export_Header().nlkom, 1);
  }
  // A refused model names its file.
  Model(with("LINES 6", "LINES 5"));
  kuvo::Get_ESKO_Export_Header().lkom.clear();
  Reaction(Collective("LK"), 5, 1.0, 1.0);
  EXPECT_EQ(Import(), 0);
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("Das Plattenmodell " + file + " ist fehlerhaft:"));
}

// A component stored as an archive: the model is its member AAAA.KXB,
// unpacked into TEMP.
TEST_F(ESKO_Import, ModelFromTheArchive) {
  Archive_Holding("AAAA.KXB", Kaspo(kPoints, 5, kLines, 2));
  Reaction(Collective("LK"), 6, 1.0, 1.0);
  const int rc = Import_From_Archive();
  ASSERT_EQ(rc, 1);
  ASSERT_EQ(kuvo::Objekt_List().Anzahl, 1);
  EXPECT_DOUBLE_EQ(kuvo::Objekt_List().Kopf->Laenge, 8.0);
  // The member was unpacked into a folder of the import's own, removed
  // afterwards: only the tool's log stays in TEMP.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(base_ / "TEMP")) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"7zprot.txt"});
}

// An archive without the member AAAA.KXB while TEMP still holds one of an
// earlier import: refused, naming the member; the old model is not read.
TEST_F(ESKO_Import, ArchiveWithoutItsModelIsRefused) {
  Archive_Holding("AAAA.EX1", "#EXPORTTYP 1\n");
  ASSERT_TRUE(kuvo::Write_Text_File((base_ / "TEMP" / "AAAA.KXB").string(), Kaspo(kPoints, 5, kLines, 2)));
  Reaction(Collective("LK"), 6, 1.0, 1.0);
  Wall(7, 0, 0, 3, 0);
  const int rc = Import_From_Archive();
  const kuvo::ESKO_Export_Header& h = kuvo::Get_ESKO_Export_Header();
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("Die Archivdatei " + h.extobjlink + " enthält keine Datei AAAA.KXB."));
  ASSERT_EQ(kuvo::Objekt_List().Anzahl, 1);
  EXPECT_EQ(kuvo::Objekt_List().Kopf->Nummer, 7);
}

TEST_F(ESKO_Import, SectionReaders) {
  Model(Kaspo(kPoints, 5, kLines, 2, "CIRCLES 2\n6 1.5\nx\n"));
  FILE* f = kuvo::KFile_Open((base_ / "B.KXB").string(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(kuvo::Read_Kaspo_Points(f), 1);
  EXPECT_EQ(kuvo::Read_Kaspo_Lines(f), 1);
  std::fclose(f);
  ASSERT_EQ(kuvo::Kaspo_Points().size(), 9u);
  ASSERT_EQ(kuvo::Kaspo_Lines().size(), 6u);
  EXPECT_EQ(kuvo::Kaspo_Lines()[5].extra, 1.5);
  EXPECT_EQ(kuvo::Kaspo_Lines()[5].start, 6);
  ASSERT_NE(kuvo::Find_Kaspo_Point(8), nullptr);
  EXPECT_EQ(kuvo::Find_Kaspo_Point(8)->y, 8.0);
  EXPECT_EQ(kuvo::Find_Kaspo_Point(77), nullptr);
  kuvo::Kaspo_Points().clear();
  kuvo::Kaspo_Lines().clear();
}

// The import sheet, 560 x 500 around the screen centre: its area starts at
// (364, 297) on a 1280 x 1024 screen. With a plate model chosen the button
// "fertigstellen" lies at (8, 344) of the area, without one at (8, 320) and
// inactive.
TEST_F(ESKO_Import, SheetImportsByItsFinishButtonAndRefusesWithoutAPlate) {
  Model(Kaspo(kPoints, 5, kLines, 2));
  Reaction(Collective("LK 1"), 5, 4.0, 2.0);
  kuvo::host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Hauptblatt", 0);  // the main sheet beneath
  testing::internal::CaptureStdout();
  kuvo::host::Set_Event_Script_Text("mouse 394 663 down\nmouse 394 663 up\n");
  EXPECT_EQ(kuvo::exchange::Edit_ESKO_Import_Sheet(), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(kuvo::Objekt_List().Anzahl, 1);

  // No plate chosen: the click on the inactive button does nothing, the
  // window's close button ends the sheet with 0 and the model stays.
  kuvo::Get_ESKO_Export_Header() = kuvo::ESKO_Export_Header{};
  kuvo::host::Set_Event_Script_Text("mouse 394 639 down\nmouse 394 639 up\nclose\n");
  EXPECT_EQ(kuvo::exchange::Edit_ESKO_Import_Sheet(), 0);
  EXPECT_EQ(kuvo::Objekt_List().Anzahl, 1);
}

}  // namespace
