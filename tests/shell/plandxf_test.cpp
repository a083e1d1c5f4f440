// DXF templates: template file records, snapping, names and the section
// "DXF-SAMPLES".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/files/kfile.h"
#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/plandxf.h"

using namespace kuvo;
using kuvo_test::Plan_Test;
using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

namespace {

void Put_F64(std::string& b, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}
void Put_U16(std::string& b, unsigned v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Origin (1, 2), step 0.01 m; a line (100,200)-(300,200), a point (500,500),
// an arc (0,0)-(200,0) of height 50, and 7 bytes of a broken record.
std::string Template_Bytes() {
  std::string b;
  Put_F64(b, 1.0);
  Put_F64(b, 99.0);
  Put_F64(b, 2.0);
  Put_F64(b, 99.0);
  Put_F64(b, 0.01);
  for (unsigned v : {100u, 200u, 300u, 200u, 0u}) Put_U16(b, v);
  for (unsigned v : {500u, 500u, 500u, 500u, 0u}) Put_U16(b, v);
  for (unsigned v : {0u, 0u, 200u, 0u, 50u}) Put_U16(b, v);
  b += std::string(7, '\x01');
  return b;
}

// Templates "T<n>" of the given numbers, each with its file.
void Add_Templates(std::initializer_list<int> numbers) {
  for (int n : numbers) {
    DXF_Sample* s = New_DXF_Sample();
    s->Nummer = n;
    s->Name = "T" + std::to_string(n);
    Write_Bytes(DXF_Sample_Path(n), Template_Bytes());
  }
}

TEST_F(Plan_Test, TemplateRecordsInPlanCoordinates) {
  Write_Bytes(DXF_Sample_Path(3), Template_Bytes());
  DXF_Template t;
  ASSERT_TRUE(Read_DXF_Template_File(DXF_Sample_Path(3), t));
  ASSERT_EQ(t.records.size(), 3u);
  DXF_Sample_Settings().dx = 0.5;
  DXF_Sample_Settings().dy = 1.0;
  double ax, ay, bx, by;
  DXF_Record_Points(t, t.records[0], &ax, &ay, &bx, &by);
  // x = 1 + 100 * 0.01 + 0.5, y = -(2 + 200 * 0.01) + 1
  EXPECT_NEAR(ax, 2.5, 1e-12);
  EXPECT_NEAR(ay, -3.0, 1e-12);
  EXPECT_NEAR(bx, 4.5, 1e-12);
  EXPECT_NEAR(by, -3.0, 1e-12);
  EXPECT_FALSE(Read_DXF_Template_File(DXF_Sample_Path(4), t));
}

TEST_F(Plan_Test, SnapToTemplateControlPoints) {
  Write_Bytes(DXF_Sample_Path(3), Template_Bytes());
  DXF_Settings& s = DXF_Sample_Settings();
  s.Aktuell = 3;
  s.Eingeblendet = 1;
  s.Anziehung = 1;
  struct Case {
    double x, y;
    double sx, sy;
  } cases[] = {
      {2.1, -3.9, 2.0, -4.0},   // A of the line
      {3.9, -4.2, 4.0, -4.0},   // B of the line
      {6.2, -7.1, 6.0, -7.0},   // the single point
      {1.0, -2.0, 1.0, -2.0},   // A of the arc
      // midway between the line's A (2,-4) and B (4,-4): A comes first
      {3.0, -4.0, 2.0, -4.0},
  };
  for (const Case& c : cases) {
    double x = c.x, y = c.y;
    EXPECT_EQ(Snap_to_DXF_Control_Point(&x, &y), 1);
    EXPECT_NEAR(x, c.sx, 1e-12) << c.x;
    EXPECT_NEAR(y, c.sy, 1e-12) << c.y;
  }
  double x = 0, y = 0;
  s.Anziehung = 0;
  EXPECT_EQ(Snap_to_DXF_Control_Point(&x, &y), 0);
  s.Anziehung = 1;
  s.Eingeblendet = 0;
  EXPECT_EQ(Snap_to_DXF_Control_Point(&x, &y), 0);
  s.Eingeblendet = 1;
  s.Aktuell = 4;  // no file
  EXPECT_EQ(Snap_to_DXF_Control_Point(&x, &y), 0);
  // A file without records snaps nowhere.
  Write_Bytes(DXF_Sample_Path(4), Template_Bytes().substr(0, 40));
  EXPECT_EQ(Snap_to_DXF_Control_Point(&x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 0.0);
}

TEST(PlanDxf, ShortenedNames) {
  const std::string n24 = "C:\\PLAENE\\HAUS_EG12.DXF";  // 23 characters
  EXPECT_EQ(Shorten_DXF_Name(n24 + "X\n"), n24 + "X");
  const std::string n40 = "C:\\PROJEKTE\\2026\\MUELLER\\GRUNDRISS_E.DXF";
  ASSERT_EQ(n40.size(), 40u);
  EXPECT_EQ(Shorten_DXF_Name(n40 + "\n"), "..." + n40.substr(8));
  // 35 characters plus line end = 36: kept whole.
  const std::string n35(35, 'A');
  EXPECT_EQ(Shorten_DXF_Name(n35 + "\n"), n35);
  // Umlauts count as one character each.
  const std::string u = "D:\\Pläne\\Größe\\Übersicht_Erdgeschoß_Nord.DXF";
  const std::string shortened = Shorten_DXF_Name(u + "\n");
  EXPECT_EQ(shortened, "...ße\\Übersicht_Erdgeschoß_Nord.DXF");
}

TEST_F(Plan_Test, SamplesSectionReadAndNextNumber) {
  const std::string path = dir_ + "/d.txt";
  Write_Bytes(path, "\nDXF-SAMPLES\n 2 \xAE" "EG.DXF\xAF\n 5 \xAE" "OG.DXF\xAF\n-1\n 5 1 1 0.250000 -1.500000\n");
  FILE* f = KFile_Open(path, "r");
  Read_DXF_Samples(f);
  std::fclose(f);
  ASSERT_EQ(DXF_Sample_List().size(), 2u);
  EXPECT_EQ(DXF_Sample_List().back().Name, "OG.DXF");
  const DXF_Settings& s = DXF_Sample_Settings();
  EXPECT_EQ(s.Aktuell, 5);
  EXPECT_EQ(s.Anziehung, 1);
  EXPECT_DOUBLE_EQ(s.dy, -1.5);
  EXPECT_EQ(s.Hoechste_Nummer, 5);
  std::vector<std::string> rows;
  EXPECT_EQ(Fill_DXF_Sample_List(rows, 5), 2);
  EXPECT_EQ(rows[0], "<keine Vorlage>");
  EXPECT_EQ(Get_DXF_Sample_Number(1), 2);
  EXPECT_EQ(Get_DXF_Sample_Number(0), 0);
  EXPECT_EQ(Get_DXF_Sample_Number(3), 0);
  // Written back in the same form.
  f = KFile_Open(path, "w");
  Write_DXF_Samples(f);
  std::fclose(f);
  EXPECT_EQ(Read_Bytes(path), "\nDXF-SAMPLES\n 2 \xAE" "EG.DXF\xAF\n 5 \xAE" "OG.DXF\xAF\n-1\n 5 1 1 0.250000 -1.500000\n");
}

TEST_F(Plan_Test, DeleteTemplateChoosesTheNeighbour) {
  Add_Templates({2, 5, 7});
  kuvo_test::Answer_Yes() = false;
  EXPECT_EQ(Delete_DXF_Sample(5), -1);  // "no"
  EXPECT_EQ(DXF_Sample_List().size(), 3u);
  ASSERT_FALSE(kuvo_test::Messages().empty());
  EXPECT_EQ(kuvo_test::Messages().back().lines,
            (std::vector<std::string>{"Soll die Vorlage aus der DXF-Datei „T5“ gelöscht werden?"}));
  kuvo_test::Answer_Yes() = true;
  EXPECT_EQ(Delete_DXF_Sample(9), -1);  // no such template
  EXPECT_EQ(Delete_DXF_Sample(5), 7);   // the one that followed
  EXPECT_EQ(Delete_DXF_Sample(7), 2);   // the last: the one before it
  EXPECT_EQ(Delete_DXF_Sample(2), 0);   // the only one
  EXPECT_TRUE(DXF_Sample_List().empty());
  EXPECT_TRUE(Read_Bytes(DXF_Sample_Path(5)).empty());
}

}  // namespace

namespace {

// A stand-in for the converter (arguments: the component path and "V"):
// leaves a template of 50 bytes and a name file, then ends.
void Install_Converter(const std::string& exec, bool leave_template) {
  const std::string folder = exec + "/7R-KUVO";
  std::filesystem::create_directories(folder);
  std::string script = "#!/bin/sh\n";
  if (leave_template) {
    script += "printf 'ANLAGE_%s.DXF\\n' \"$2\" > \"$1_tmp.dx~\"\n";
    script += "head -c 50 /dev/zero > \"$1.smp\"\n";
  }
  script += "exit 0\n";
  const std::string path = folder + "/SKRIB.EXE";
  kuvo_test::Write_Bytes(path, script);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(Plan_Test, LoadTemplateThroughTheConverter) {
  const std::string exec = dir_ + "/exec";
  setenv("JZT_EXEC", exec.c_str(), 1);
  // A component path with a blank and shell characters reaches the
  // converter as one argument.
  Set_Project_Component(dir_ + "/HAUS 1;$(x)");
  Install_Converter(exec, true);
  DXF_Sample_Settings().Hoechste_Nummer = 5;
  EXPECT_EQ(Load_DXF_Sample(), 6);
  ASSERT_EQ(DXF_Sample_List().size(), 1u);
  EXPECT_EQ(DXF_Sample_List().front().Nummer, 6);
  EXPECT_EQ(DXF_Sample_List().front().Name, "ANLAGE_V.DXF");
  EXPECT_EQ(Read_Bytes(dir_ + "/HAUS 1;$(x)0006.SMP").size(), 50u);
  EXPECT_TRUE(Read_Bytes(dir_ + "/HAUS 1;$(x).smp").empty());
  EXPECT_TRUE(Read_Bytes(dir_ + "/HAUS 1;$(x)_tmp.dx~").empty());
  // A converter run without a template changes nothing.
  Install_Converter(exec, false);
  EXPECT_EQ(Load_DXF_Sample(), 0);
  EXPECT_EQ(DXF_Sample_List().size(), 1u);
  EXPECT_EQ(DXF_Sample_Settings().Hoechste_Nummer, 6);
  unsetenv("JZT_EXEC");
}

// Without the converter the load failed without a word; now the converter
// is named with the path looked for, and no template is made.
TEST_F(Plan_Test, AConverterThatCannotBeStartedIsNamed) {
  const std::string exec = dir_ + "/exec";
  setenv("JZT_EXEC", exec.c_str(), 1);
  Set_Project_Component(dir_ + "/HAUS1");
  kuvo_test::Messages().clear();
  EXPECT_EQ(Load_DXF_Sample(), 0);
  unsetenv("JZT_EXEC");
  EXPECT_TRUE(DXF_Sample_List().empty());
  ASSERT_EQ(kuvo_test::Messages().size(), 1u);
  EXPECT_EQ(kuvo_test::Messages()[0].title, "Fehler");
  EXPECT_EQ(kuvo_test::Messages()[0].lines,
            (std::vector<std::string>{"Das Programm SKRIB (DXF-Konverter) kann nicht gestartet werden:",
                                      exec + "/7R-KUVO/SKRIB.EXE", "Die Datei ist nicht vorhanden.",
                                      "Bitte prüfen Sie die Installation."}));
}

}  // namespace

namespace {

// The sheet "DXF-Vorlagen" driven by the script: "Vorlage löschen" deletes
// the current template 5 (the last of the list), so template 2 before it
// becomes current; "Vorlage einblenden" switched off; OK takes the copies.
// A second run ended with cancel keeps the settings.
TEST_F(Plan_Test, TemplateSheetDeletesAndConfirms) {
  host::Reset_Host(1280, 1024);
  Add_Templates({2, 5});
  DXF_Sample_Settings().Aktuell = 5;
  DXF_Sample_Settings().Eingeblendet = 1;
  kuvo_test::Answer_Yes() = true;
  host::Set_Event_Script_Text("click \"Vorlage löschen\"\nclick \"Vorlage einblenden\"\nkey Enter\n");
  Edit_DXF_Samples_Sheet();
  EXPECT_EQ(DXF_Sample_List().size(), 1u);
  EXPECT_TRUE(Read_Bytes(DXF_Sample_Path(5)).empty());
  EXPECT_EQ(DXF_Sample_Settings().Aktuell, 2);
  EXPECT_EQ(DXF_Sample_Settings().Eingeblendet, 0);
  host::Set_Event_Script_Text("click \"Vorlage einblenden\"\nkey Esc\n");
  Edit_DXF_Samples_Sheet();
  EXPECT_EQ(DXF_Sample_Settings().Eingeblendet, 0);
  EXPECT_EQ(DXF_Sample_Settings().Aktuell, 2);
}

}  // namespace

namespace {

// "DXF-Vorlagen" with 12 templates: the list (128 pixels high) shows 7 of
// its 13 rows ("<keine Vorlage>" and the templates); every template is
// reached and chosen, the later ones after scrolling: by PgDn (a page of 6
// rows, the sheet's only list) or by the wheel over the list (3 rows a
// step; sheet 323 × 353 centred on 1280 × 1024: list x 490…789, y 387…515).
// Template k stands in row k, shown once the first row is at least k − 6.
TEST_F(Plan_Test, EveryOneOfTwelveTemplatesIsReachedAndChosen) {
  for (int n = 1; n <= 12; ++n) {
    DXF_Sample* s = New_DXF_Sample();
    s->Nummer = n;
    s->Name = "Grundriss " + std::to_string(n);
  }
  for (int k = 1; k <= 12; ++k)
    for (bool wheel : {false, true}) {
      host::Reset_Host(1280, 1024);
      DXF_Sample_Settings().Aktuell = 0;
      const int behind = k > 6 ? k - 6 : 0;
      std::string script;
      for (int i = 0; i < (behind + 5) / 6 && !wheel; ++i) script += "key PgDn\n";
      if (wheel && behind > 0) script += "mouse 600 450 move\nwheel -" + std::to_string((behind + 2) / 3) + "\n";
      host::Set_Event_Script_Text(script + "click \"Grundriss " + std::to_string(k) + "\"\nkey Enter\n");
      Edit_DXF_Samples_Sheet();
      EXPECT_EQ(DXF_Sample_Settings().Aktuell, k) << (wheel ? "wheel " : "PgDn ") << k;
    }
}

}  // namespace

namespace {

// A template deleted while the sheet stands open leaves the list: the list
// shows the rows anew ("<keine Vorlage>" and T2), and T5 can no longer be
// chosen from it.
TEST_F(Plan_Test, ADeletedTemplateLeavesTheOpenList) {
  auto run = [this] {
    host::Reset_Host(1280, 1024);
    Add_Templates({2, 5});
    DXF_Sample_Settings().Aktuell = 5;
    kuvo_test::Answer_Yes() = true;
    host::Set_Event_Script_Text("click \"Vorlage löschen\"\nclick \"T5\"\nkey Enter\n");
    Edit_DXF_Samples_Sheet();
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(4), "kein solches Element");
}

}  // namespace
