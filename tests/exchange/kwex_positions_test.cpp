// Floor diaphragm positions: the list, the wall selections and the project
// chapter "#XK31-DATA". Files are code page 850: « is 0xAE, » is 0xAF.
#include <cstdio>
#include <string>

#include "kwex_fixture.h"

namespace kwex_test {
namespace {

using namespace kuvo;

// Checks how floor diaphragm positions pass between memory and the text of their project chapter,
// and how the list and the wall entries follow when positions or walls come and go. A test builds
// walls and positions and compares the output of Write_Chapter with an expected text, or gives
// text to Read_Chapter and inspects the list and the export options. Position list, options and
// model objects are shared state, so walls must exist before the positions or chapter text that
// refer to them. kOptions is the block that closes the chapter: five switches, then a line
// starting with five percentages.
const std::string kOptions =
    "1 1 1 1 1\n100.000000 100.000000 100.000000 100.000000 100.000000 0\n\n";

// Two positions: the first named with the walls at places 0, 4 and 7, the
// second without name and walls.
TEST_F(Kwex_Test, ChapterOfTwoPositionsByteForByte) {
  // The walls come first because a position gets its entry per wall when it is created; walls[7]
  // below needs all eight.
  Make_Walls(8);
  Deckentafelposition* a = Create_Deckentafelposition();
  a->status = 1;
  a->name = "Decke EG";
  a->xe = 10.0;
  a->ye = 6.0;
  a->utilisation = 0.734;
  a->file_number = 1;
  a->walls[0].selected = a->walls[4].selected = a->walls[7].selected = 1;
  Deckentafelposition* b = Create_Deckentafelposition();
  b->expanded = 0;
  b->xa = 10.0;
  b->xe = 15.0;
  b->ye = 6.0;
  b->file_number = 2;
  // Of the last three integers in a position's line the middle one is the file number. The next
  // line holds the count of selected walls and their zero-based places, so 3 0 4 7 means three
  // walls. The literal is split after \xAE because a hex escape takes in every hex digit that
  // follows, and the D of Decke is one.
  const std::string expected =
      "\n#XK31-DATA 2\n"
      " 1 1 1 \xAE" "Decke EG\xAF 0.000 0.000 10.000 6.000 0.734 1 1 1\n"
      "3 0 4 7\n"
      " 0\n"
      " 2 0 0 \xAE\xAF 10.000 0.000 15.000 6.000 0.000 1 2 1\n"
      "0\n"
      " 0\n" +
      kOptions;
  EXPECT_EQ(Write_Chapter(), expected);

  // The count stays 2 instead of growing to 4: the positions held before are gone after reading.
  // The results are therefore fetched through the list again and not through a and b.
  Read_Chapter(expected);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 2);
  const Deckentafelposition* r = Deckentafel_List().first;
  EXPECT_EQ(r->name, "Decke EG");
  EXPECT_EQ(r->status, 1);
  EXPECT_DOUBLE_EQ(r->utilisation, 0.734);
  EXPECT_EQ(Count_Selected_Walls(*r), 3);
  EXPECT_EQ(r->walls[4].selected, 1);
  EXPECT_EQ(r->walls[4].object, Objekt_at(4));
  EXPECT_TRUE(r->next->name.empty());
  EXPECT_EQ(r->next->expanded, 0);
  EXPECT_EQ(Count_Selected_Walls(*r->next), 0);
  EXPECT_EQ(Deckentafel_List().next_file_number, 3);
}

TEST_F(Kwex_Test, NoPositionsWritesCountZeroAndTheOptions) {
  EXPECT_EQ(Write_Chapter(), "\n#XK31-DATA 0\n" + kOptions);
}

TEST_F(Kwex_Test, ProjectWithoutChapterReadsNoPositionsAndKeepsOptions) {
  // The position and the changed percentage separate two effects: without the chapter the list is
  // emptied, while the options keep what they had.
  Create_Deckentafelposition();
  KWEX_Options().wind_percent = 40.0;
  Read_Chapter("#BASICS\n 1 2 3\n");
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 0);
  EXPECT_EQ(Deckentafel_List().current, nullptr);
  EXPECT_DOUBLE_EQ(KWEX_Options().wind_percent, 40.0);
}

TEST_F(Kwex_Test, FileNumbersOneFiveThreeGiveNextSix) {
  Read_Chapter(
      "#XK31-DATA 3\n"
      " 1 0 1 \xAE" "A\xAF 0 0 1 1 0 1 1 1\n0\n 0\n"
      " 2 0 1 \xAE" "B\xAF 0 0 1 1 0 1 5 1\n0\n 0\n"
      " 3 0 1 \xAE" "C\xAF 0 0 1 1 0 1 3 1\n0\n 0\n" +
      kOptions);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 3);
  // The next number is the highest one read plus one: 5 + 1 = 6. Count plus one or last plus one
  // would both give 4 and lead to the 5 being given a second time.
  EXPECT_EQ(Deckentafel_List().next_file_number, 6);
}

// The oldest generation has no file numbers: a position's is its place.
TEST_F(Kwex_Test, OldestGenerationTakesFileNumberFromPlace) {
  Make_Walls(3);
  Read_Chapter(
      "#XK31-DATA 2\n"
      " 1 1 1 \xAE" "A\xAF 0 0 1 1 0.5 0\n"
      " 7 0 1 \xAE" "B\xAF 0 0 1 1 0 0\n"
      "1 0 1 1 0\n");
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 2);
  EXPECT_EQ(Deckentafel_List().first->file_number, 1);
  EXPECT_EQ(Deckentafel_List().last->file_number, 2);
  // The position's own number 7 is kept as read and has no influence on its file number, which is
  // 2 for the second place.
  EXPECT_EQ(Deckentafel_List().last->number, 7);
  EXPECT_EQ(Deckentafel_List().next_file_number, 3);
  // Switches 1 0 1 1 with marker 0: wind, braking, earthquake, imperfection,
  // earth pressure always 100.
  const KWEX_Export_Options& o = KWEX_Options();
  EXPECT_DOUBLE_EQ(o.wind_percent, 100.0);
  EXPECT_DOUBLE_EQ(o.braking_percent, 0.0);
  EXPECT_DOUBLE_EQ(o.earth_pressure_percent, 100.0);
  EXPECT_DOUBLE_EQ(o.earthquake_percent, 100.0);
  EXPECT_DOUBLE_EQ(o.imperfection_percent, 100.0);
}

TEST_F(Kwex_Test, WallIndexTwoIsTheThirdObjectAndOutsideIndicesSelectNothing) {
  Make_Walls(4);
  // The wall line announces four indices: 2, -1, 4 and 99. With four walls the valid places are 0
  // to 3, so 4 is the first one past the end and index 2 alone selects a wall.
  Read_Chapter("#XK31-DATA 1\n 1 0 1 \xAE\xAF 0 0 1 1 0 1 1 1\n4 2 -1 4 99\n 0\n" + kOptions);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 1);
  const Deckentafelposition* p = Deckentafel_List().first;
  EXPECT_EQ(Count_Selected_Walls(*p), 1);
  EXPECT_EQ(p->walls[2].selected, 1);
  EXPECT_EQ(p->walls[2].object, Objekt_at(2));
  EXPECT_EQ(p->walls[2].object->Nummer, 3);
  EXPECT_TRUE(p->name.empty());
  // Written back as place 2.
  EXPECT_NE(Write_Chapter().find("\n1 2\n 0\n"), std::string::npos);
}

// A hand-edited name longer than any buffer is read whole; one of blanks
// is none; a missing quote leaves the position without a name.
TEST_F(Kwex_Test, NamesOfAnyLengthAreReadWhole) {
  const std::string longname(400, 'x');
  Read_Chapter("#XK31-DATA 3\n 1 0 1 \xAE" + longname + "\xAF 0 0 1 1 0 1 1 1\n0\n 0\n" +
               " 2 0 1 \xAE   \xAF 0 0 1 1 0 1 2 1\n0\n 0\n" +
               " 3 0 1 0 0 1 1 0 1 3 1\n0\n 0\n" + kOptions);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 3);
  EXPECT_EQ(Deckentafel_List().first->name, longname);
  EXPECT_TRUE(Deckentafel_List().first->next->name.empty());
  EXPECT_TRUE(Deckentafel_List().last->name.empty());
  // The file number 3 shows that the fields after a missing name are still read from their right
  // places.
  EXPECT_EQ(Deckentafel_List().last->file_number, 3);
  EXPECT_DOUBLE_EQ(KWEX_Options().wind_percent, 100.0);
}

// A name with the file's quotes: »» in the file is one » of the name.
TEST_F(Kwex_Test, NamesWithTheFilesQuotesReadAsTyped) {
  // A single « inside the name needs no doubling. In the second record three » follow Ende: the
  // first two give one » of the name, the third closes it. Byte 0x81 is ü in code page 850 and
  // arrives converted in memory.
  Read_Chapter("#XK31-DATA 2\n 1 0 1 \xAE" "Decke \xAF\xAF" "S\x81" "d\xAE\xAF 0 0 1 1 0 1 1 1\n0\n 0\n" +
               std::string(" 2 0 1 \xAE" "Ende\xAF\xAF\xAF 0 0 1 1 0 1 2 1\n0\n 0\n") + kOptions);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 2);
  EXPECT_EQ(Deckentafel_List().first->name, "Decke »Süd«");
  EXPECT_EQ(Deckentafel_List().last->name, "Ende»");
  EXPECT_EQ(Deckentafel_List().last->file_number, 2);
}

// A count beyond what the chapter holds stops at its end; the options are
// still read. Case: count, text after the keyword line, positions expected.
TEST_F(Kwex_Test, CountStopsAtTheChapterOrFileEnd) {
  const std::string one = " 1 0 1 \xAE" "A\xAF 0 0 1 1 0 1 1 1\n0\n 0\n";
  const std::string opts = "1 1 1 1 1\n50.0 60.0 70.0 80.0 90.0 0\n\n";
  // With count 2 or 1000000 the option lines after the first record must not be taken for another
  // position, nor may the following chapter be touched. A negative count acts like 0.
  struct Case {
    const char* count;
    std::string rest;
    int positions;
    double wind;
  } cases[] = {
      {"2", one + opts, 1, 50.0},
      {"1000000", one + opts + "GLOBALUSERTEXT\nTXB0\n", 1, 50.0},
      {"-3", opts, 0, 50.0},
      {"5", one, 1, 100.0},  // file ends before the options: they keep theirs
  };
  for (const Case& c : cases) {
    // Brings the options back to 100 as well; without it the last case, which has no option lines,
    // would still show the 50 of the case before.
    Reset_Deckentafel_Data();
    Read_Chapter(std::string("#XK31-DATA ") + c.count + "\n" + c.rest);
    EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), c.positions) << c.count;
    EXPECT_DOUBLE_EQ(KWEX_Options().wind_percent, c.wind) << c.count;
  }
  EXPECT_DOUBLE_EQ(KWEX_Options().wind_percent, 100.0);
}

TEST_F(Kwex_Test, NewPositionDefaultsAndNumberIsTheCount) {
  Make_Walls(2);
  for (int k = 0; k < 3; ++k) Create_Deckentafelposition();
  // Three positions exist and one already has number 4. The new one gets 4 all the same, from the
  // count 3 + 1 and not from the highest number plus one, so numbers can occur twice.
  Deckentafel_List().first->number = 4;
  Deckentafelposition* p = Create_Deckentafelposition();
  EXPECT_EQ(p->number, 4);
  EXPECT_EQ(p->file_number, 0);
  EXPECT_EQ(p->status, 0);
  EXPECT_EQ(p->expanded, 1);
  EXPECT_EQ(p->lock_1, 1);
  EXPECT_EQ(p->lock_2, 1);
  EXPECT_EQ(p->wall_count, 2);
  EXPECT_EQ(Count_Selected_Walls(*p), 0);
  EXPECT_EQ(Deckentafel_List().last, p);
}

TEST_F(Kwex_Test, FreeingTheCurrentHandsOverToSuccessorThenPredecessor) {
  Deckentafelposition* a = Create_Deckentafelposition();
  Deckentafelposition* b = Create_Deckentafelposition();
  Deckentafelposition* c = Create_Deckentafelposition();
  // The middle position is freed first, so a successor exists and c takes over. Then c is the last
  // one and its predecessor a follows; after a, nothing is left to point to.
  Deckentafel_List().current = b;
  Free_Deckentafelposition(b);
  EXPECT_EQ(Deckentafel_List().current, c);
  Free_Deckentafelposition(c);
  EXPECT_EQ(Deckentafel_List().current, a);
  EXPECT_EQ(Deckentafel_List().last, a);
  Free_Deckentafelposition(a);
  EXPECT_EQ(Deckentafel_List().current, nullptr);
  EXPECT_EQ(Deckentafel_List().first, nullptr);
  EXPECT_EQ(Get_Anzahl_Deckentafelpositionen(), 0);
}

TEST_F(Kwex_Test, RebuildDropsDeletedWallsAndAddsNewOnesUnselected) {
  Make_Walls(3);
  Deckentafelposition* p = Create_Deckentafelposition();
  p->walls[0].selected = p->walls[2].selected = 1;
  // Place 1 is freed before place 0, because freeing place 0 first would move the later walls down
  // and place 1 would then be the wall with Nummer 3.
  Free_Objekt(Objekt_at(1));
  Free_Objekt(Objekt_at(0));
  Create_Wandscheibe(9, 0, 1, 2, 1, Default_Eigenschaften());
  Refresh_Deckentafel_Waende();
  ASSERT_EQ(p->wall_count, 2);
  // The wall with Nummer 3 has moved from place 2 to place 0 and is still selected: the selection
  // follows the object, not the place.
  EXPECT_EQ(p->walls[0].object->Nummer, 3);
  EXPECT_EQ(p->walls[0].selected, 1);
  EXPECT_EQ(p->walls[1].object->Nummer, 9);
  EXPECT_EQ(p->walls[1].selected, 0);
}

// After an import has replaced every element, nothing stays selected, even
// where a new element has the number (and perhaps the storage) of an old one.
TEST_F(Kwex_Test, AfterReplacingAllElementsNoWallStaysSelected) {
  Make_Walls(3);
  Deckentafelposition* p = Create_Deckentafelposition();
  for (auto& w : p->walls) w.selected = 1;
  Delete_All_Objects();
  // The new walls get the numbers 1 to 3 again, so neither Nummer nor address can tell them from
  // the deleted ones.
  Make_Walls(3);
  Refresh_Deckentafel_Waende();
  ASSERT_EQ(p->wall_count, 3);
  EXPECT_EQ(Count_Selected_Walls(*p), 0);
}

TEST_F(Kwex_Test, SerialNumbersAreNeverGivenTwice) {
  Make_Walls(2);
  const uint64_t first = Objekt_at(0)->Seriennummer;
  const uint64_t second = Objekt_at(1)->Seriennummer;
  // Zero is never a given serial number, and numbers rise in the order of creation, across a
  // deletion of all objects and for clipboard objects too.
  EXPECT_NE(first, 0u);
  EXPECT_GT(second, first);
  Delete_All_Objects();
  Make_Walls(1);
  EXPECT_GT(Objekt_at(0)->Seriennummer, second);
  Objekt* clip = New_Clipboard_Objekt();
  EXPECT_GT(clip->Seriennummer, Objekt_at(0)->Seriennummer);
  const uint64_t own = Objekt_at(0)->Seriennummer;
  // Copying must leave the serial number of the model's object alone, or two objects would share
  // one and the lookup below would become ambiguous.
  Copy_Objekt(clip, Objekt_at(0));
  EXPECT_EQ(Objekt_at(0)->Seriennummer, own);
  EXPECT_EQ(Find_Objekt_by_Seriennummer(own), Objekt_at(0));
  EXPECT_EQ(Find_Objekt_by_Seriennummer(first), nullptr);
  Clear_Clipboard();
}

// Registered with the project file, the chapter is written and read in its
// place instead of being kept as text.
TEST_F(Kwex_Test, ProjectFileWritesAndReadsTheChapterThroughItsOwner) {
  Register_XK31_Section();
  Make_Walls(3);
  Deckentafelposition* p = Create_Deckentafelposition();
  p->name = "OG";
  p->file_number = 4;
  p->walls[1].selected = 1;
  const std::string path = Path("proj.INP");
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  Write_Project_Sections(f);
  // Closing writes out what is still buffered, so a failed write can show up here and not before.
  ASSERT_EQ(std::fclose(f), 0);
  // List and model are both emptied, so everything checked below has to come from the file,
  // including the walls that the selection refers to.
  Reset_Deckentafel_Data();
  Delete_All_Objects();
  f = KFile_Open(path, "r");
  ASSERT_NE(f, nullptr);
  Read_Project_Sections(f);
  std::fclose(f);
  ASSERT_EQ(Get_Anzahl_Deckentafelpositionen(), 1);
  const Deckentafelposition* r = Deckentafel_List().first;
  EXPECT_EQ(r->name, "OG");
  EXPECT_EQ(r->file_number, 4);
  ASSERT_EQ(r->wall_count, 3);
  EXPECT_EQ(r->walls[1].selected, 1);
  EXPECT_EQ(r->walls[1].object->Nummer, 2);
  // The registration outlives the test object; null handlers replace the chapter's owner so that
  // later tests do not run through it.
  Register_Project_Section("#XK31-DATA", nullptr, nullptr);
}

}  // namespace
}  // namespace kwex_test
