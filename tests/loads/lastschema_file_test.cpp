// Project-file section "#PLATESHEMES": exact text, round trip, direct data
// of present objects, bounded names and files without the section.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/files/kfile.h"
#include "lastschema_fixture.h"

namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;
using lastschema_test::Nachrichten;

// Runs the section writer and reader against real files in a temporary directory that lives for
// one test. Test bodies build the model through the base fixture, fill two schemes through the
// global working copy, then compare the text written or the state after reading. Model objects
// have to exist before direct data is filled or read, because the rows refer to objects and the
// file holds only their numbers.
class Abschnitt : public Lastschema_Test {
 protected:
  void SetUp() override {
    Lastschema_Test::SetUp();
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/kuvo_lastschema_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    Lastschema_Test::TearDown();
  }
  // Returns the section as UTF-8 text and leaves P.INP on disk, so a test can also look at its raw
  // bytes. The checks are EXPECT because ASSERT needs a void function. The result of fclose is
  // checked since buffered output may fail only there.
  std::string Write_Section() {
    const std::string path = dir_ + "/P.INP";
    FILE* f = KFile_Open(path, "w");
    EXPECT_NE(f, nullptr);
    Write_PlateShemes(f);
    EXPECT_EQ(std::fclose(f), 0);
    std::string text;
    EXPECT_TRUE(Read_Text_File(path, text));
    return text;
  }
  // Reading replaces the schemes already in memory: the round trip starts with two and ends with
  // two. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void Read_Text(const std::string& utf8) {
    const std::string path = dir_ + "/R.INP";
    ASSERT_TRUE(Write_Text_File(path, utf8));
    FILE* f = KFile_Open(path, "r");
    ASSERT_NE(f, nullptr);
    Read_PlateShemes(f);
    std::fclose(f);
  }
  std::string dir_;
};

// Needs two objects in the model, because rows 0 and 1 of the direct data are indexed without a
// check. Edits go to the working copy of the selected scheme and reach the list on the next
// selection, so the last call both stores scheme 1 and leaves scheme 0 loaded.
void Two_Schemes() {
  Lastschema* s = Create_Lastschema("standard");
  (void)s;
  Select_Lastschema(0);
  Lastschema_Working().Rand_links = 0.5;
  Lastschema_Working().Rand_unten = 0.25;
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_INNEN;
  f->Aktiv = 1;
  f->x0 = 1;
  f->b = 2;
  f->y0 = 1;
  f->h = 3;
  Create_Lastschema("Decke über EG");
  Select_Lastschema(1);
  Lastschema_Working().Direkt = 1;
  Refresh_Lastschema_DirectData();
  (*Lastschema_Working().Direktwerte)[0].qa = 1.0;
  (*Lastschema_Working().Direktwerte)[0].qe = 2e7;  // no ordinate: written as 0
  (*Lastschema_Working().Direktwerte)[1].qa = 3.5;
  Select_Lastschema(0);
}

TEST_F(Abschnitt, ExactTextOfTheSection) {
  Wall(1, 0, 0, 4, 0);
  Column(2, 6, 2);
  Two_Schemes();
  // A scheme row starts with the number of openings, then the edge distances with left first and
  // bottom fourth. An opening row holds form, active flag, x0, b, y0, h: here 1, 2, 1, 3. Direct
  // rows hold object number, qa and qe, and a single 0 ends them.
  const std::string expected =
      "\n#PLATESHEMES 2\n"
      "  «standard»\n"
      " 1 0.500000 0.000000 0.000000 0.250000 1 0 0 0\n"
      " 12 1 1.000000 2.000000 1.000000 3.000000 0\n"
      "  «Decke über EG»\n"
      " 0 0.000000 0.000000 0.000000 0.000000 1 1 1\n"
      "    1 1.000000 0.000000\n"
      "    2 3.500000 0.000000\n"
      " 0\n";
  EXPECT_EQ(Write_Section(), expected);
  // On disk the quotes and the umlaut are code page 850 bytes.
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(dir_ + "/P.INP", bytes));
  // The literal is split because a hex escape takes in every hex digit that follows: the D of
  // "Decke" and the b of "ber" would otherwise become part of the escapes.
  EXPECT_NE(bytes.find("\xAE" "Decke \x81" "ber EG\xAF"), std::string::npos);
  // Writing left the last scheme with direct data loaded.
  EXPECT_EQ(Lastschema_List().Geladen, 1);
}

TEST_F(Abschnitt, RoundTripKeepsSchemesOpeningsAndDirectValues) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Column(2, 6, 2);
  Two_Schemes();
  const std::string text = Write_Section();
  // Foreign sections before and after show that the reader finds its own heading and stops at the
  // next one.
  Read_Text("#MATERIAL\n 0\n" + text + "\n#LOADS 0\n");
  ASSERT_EQ(Lastschema_List().Anzahl, 2);
  EXPECT_EQ(Lastschema_List().Geladen, 0);
  EXPECT_STREQ(Get_Lastschema_Name(1), "Decke über EG");
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  EXPECT_EQ(w.Rand_links, 0.5);
  EXPECT_EQ(w.Rand_unten, 0.25);
  ASSERT_EQ(w.Anzahl_Fehlflaechen, 1);
  const Fehlflaeche* f = w.Erste_Fehlflaeche;
  EXPECT_EQ(f->Form, FF_INNEN);
  EXPECT_EQ(f->Aktiv, 1);
  EXPECT_EQ(f->x0, 1.0);
  EXPECT_EQ(f->b, 2.0);
  EXPECT_EQ(f->h, 3.0);
  // Polygon on the slab xL = 0.5, yO = 0: (1.5, 1) .. (3.5, 4).
  EXPECT_EQ(f->Ecke_x[0], 1.5);
  // Corner 2 is the far corner: y = 0 + 1 + 3 = 4. The file holds no corners, so reading must have
  // worked them out from the slab edges.
  EXPECT_EQ(f->Ecke_y[2], 4.0);
  EXPECT_EQ(w.Aktuelle_Fehlflaeche, f);
  const Lastschema* d = Get_Lastschema(1);
  EXPECT_EQ(d->Direkt, 1);
  ASSERT_TRUE(d->Direktwerte);
  ASSERT_EQ(d->Direktwerte->size(), 2u);
  EXPECT_EQ((*d->Direktwerte)[0].Obj, a);
  EXPECT_EQ((*d->Direktwerte)[0].qa, 1.0);
  // The 2e7 set in memory was written as 0, so this value differs from the one before writing
  // while the text stays stable.
  EXPECT_EQ((*d->Direktwerte)[0].qe, 0.0);
  EXPECT_EQ((*d->Direktwerte)[1].Obj, b);
  EXPECT_EQ((*d->Direktwerte)[1].qa, 3.5);
  // And written again, the same text.
  EXPECT_EQ(Write_Section(), text);
  EXPECT_TRUE(Nachrichten().empty());
}

// A value typed with more digits than six decimals (an opening's y0 of
// 2.5000004 m, the left edge 0.1000004 m, a direct ordinate 1.2500004
// kN/m) would be "2.500000", "0.100000", "1.250000" and a new start would
// calculate other load ordinates: the section writes the digits that read
// each back; the values with six decimals or fewer keep their text.
TEST_F(Abschnitt, ValuesWithMoreDigitsThanSixDecimalsAreWrittenWhole) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Column(2, 6, 2);
  Two_Schemes();
  Lastschema_Working().Rand_links = 0.1000004;
  Lastschema_Working().Erste_Fehlflaeche->y0 = 2.5000004;
  // Scheme 1 must be loaded to change its direct value, and loading scheme 0 again stores the
  // change before the section is written.
  Select_Lastschema(1);
  (*Lastschema_Working().Direktwerte)[0].qa = 1.2500004;
  Select_Lastschema(0);
  const std::string text = Write_Section();
  EXPECT_NE(text.find(" 1 0.1000004 0.000000 0.000000 0.250000 1 0 0 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 12 1 1.000000 2.000000 2.5000004 3.000000 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    1 1.2500004 0.000000\n"), std::string::npos) << text;
  Read_Text("#MATERIAL\n 0\n" + text + "\n#LOADS 0\n");
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  // Exact comparison is intended: the digits written must give back the same double, not a near
  // one.
  EXPECT_EQ(w.Rand_links, 0.1000004);
  ASSERT_NE(w.Erste_Fehlflaeche, nullptr);
  EXPECT_EQ(w.Erste_Fehlflaeche->y0, 2.5000004);
  const Lastschema* d = Get_Lastschema(1);
  ASSERT_TRUE(d->Direktwerte);
  EXPECT_EQ((*d->Direktwerte)[0].Obj, a);
  EXPECT_EQ((*d->Direktwerte)[0].qa, 1.2500004);
  EXPECT_EQ(Write_Section(), text);
}

TEST_F(Abschnitt, MissingSectionGivesStandard) {
  Read_Text("#BASICS\n 1 1 1 1\n#LOADS 0\n");
  ASSERT_EQ(Lastschema_List().Anzahl, 1);
  EXPECT_STREQ(Get_Lastschema_Name(0), "standard");
  EXPECT_EQ(Lastschema_List().Geladen, 0);
  EXPECT_EQ(Lastschema_Working().Direkt, 0);
  EXPECT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 0);
  EXPECT_EQ(Lastschema_Working().Rand_links, 0.0);
}

TEST_F(Abschnitt, ReadingBoundsNamesDropsUnknownNumbersAndChecksOpenings) {
  Wall(7, 0, 0, 4, 0);
  // The heading announces three schemes but only two have a quoted name. The first has one direct
  // row and one opening, and its overlong name must not disturb the numbers after it.
  Read_Text(
      "#PLATESHEMES 3\n"
      "  «Ein Lastschema mit einem viel zu langen Namen für das Feld»\n"
      " 1 0 0 0 0 1 1 1\n"
      "    99 5.0 5.0\n"
      " 0\n"
      " 12 1 1 9 1 6 0\n"
      "  «zweites»\n"
      " 0 0 0 0 0 0 0\n"
      "  kein Name\n");
  // The third scheme has no name: reading ends, the two schemes stay.
  ASSERT_EQ(Lastschema_List().Anzahl, 2);
  // The name is cut to the 29 characters of its field.
  EXPECT_STREQ(Get_Lastschema_Name(0), "Ein Lastschema mit einem viel");
  // The row for number 99 stays in the list with a null object and is not tied to wall 7.
  const Lastschema* s = Get_Lastschema(0);
  ASSERT_TRUE(s->Direktwerte);
  EXPECT_EQ((*s->Direktwerte)[0].Obj, nullptr);  // no object numbered 99
  // x0 + b = 10 > W - 0.1: switched off with the message.
  EXPECT_EQ(s->Erste_Fehlflaeche->Aktiv, 0);
  ASSERT_EQ(Nachrichten().size(), 1u);
  EXPECT_EQ(Nachrichten()[0].lines[1], "wegen unzulässiger Werte deaktiviert!");
  EXPECT_EQ(Get_Lastschema(1)->Anzahl_Fehlflaechen, 0);
}

TEST_F(Abschnitt, BrokenNumbersEndReadingWithoutGarbage) {
  Read_Text(
      "#PLATESHEMES 2\n"
      "  «gut»\n"
      " 0 0.1 0.2 0.3 0.4 0 0\n"
      "  «kaputt»\n"
      " 2 0.1 x\n");
  ASSERT_EQ(Lastschema_List().Anzahl, 2);
  EXPECT_EQ(Lastschema_Working().Rand_unten, 0.4);
  // The row announces two openings but breaks off at the second edge distance. The scheme stays,
  // and its count must be 0 to match the empty list.
  EXPECT_EQ(Get_Lastschema(1)->Anzahl_Fehlflaechen, 0);
  EXPECT_EQ(Get_Lastschema(1)->Erste_Fehlflaeche, nullptr);
}

TEST_F(Abschnitt, ProjectFileCarriesTheSectionBetweenMaterialAndLoads) {
  Register_PlateShemes_Section();
  Wall(1, 0, 0, 4, 0);
  Column(2, 6, 2);
  Two_Schemes();
  const std::string path = dir_ + "/HAUS.INP";
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  Write_Project_Sections(f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string text;
  ASSERT_TRUE(Read_Text_File(path, text));
  const auto pos = text.find("#PLATESHEMES 2");
  ASSERT_NE(pos, std::string::npos);
  const auto mat = text.find("#MATERIAL"), loads = text.find("#LOADS");
  // The neighbouring sections appear only if they are registered in this test program, so their
  // order is checked only when found.
  if (mat != std::string::npos) {
    EXPECT_LT(mat, pos);
  }
  if (loads != std::string::npos) {
    EXPECT_GT(loads, pos);
  }

  // Emptying the list first ensures that the two schemes found below come from the file.
  Delete_All_Lastschemata();
  f = KFile_Open(path, "r");
  ASSERT_NE(f, nullptr);
  Read_Project_Sections(f);
  std::fclose(f);
  ASSERT_EQ(Lastschema_List().Anzahl, 2);
  EXPECT_STREQ(Get_Lastschema_Name(1), "Decke über EG");
  EXPECT_EQ(Lastschema_Working().Rand_links, 0.5);
  // The registry is global and outlasts the test, so the section's handlers are cleared for the
  // tests that follow.
  Register_Project_Section("#PLATESHEMES", nullptr, nullptr);
}

}  // namespace
