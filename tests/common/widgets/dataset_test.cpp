/*
 * Tests a library file of named data sets, first through its functions and then through the sheet
 * that edits it. Reading fills the entry list in the global PSC_State; deleting and renaming
 * change that list at the current index, and the file stays as it is until the library is written.
 * The data lines of a set pass through read and write functions that the caller supplies together
 * with a user pointer. Text is UTF-8 in memory and code page 850 on disk, so many tests compare
 * raw bytes. A test has to read the library before it picks an entry or writes.
 */
#include "common/widgets/dataset.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/cp850.h"
#include "host/velkwin.h"
#include "tests/sheet_keys.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

// A library with two kinds. The bytes are code page 850 as on disk: 0x84 is
// "ä", 0x81 "ü", 0xFD "²".
const std::string kSetA =
    "##### HOLZWERKSTOFF\n"
    "~~~~~ OSB 3 Platte\n"
    "~~~~~ 1718000000\n"
    "E 3800 N/mm\xFD\n"
    "rho 550\n"
    "\n";
const std::string kSetC =
    "##### BRETTSPERRHOLZ\n"
    "~~~~~ Decke f\x81r Halle\n"
    "~~~~~ 1700000000\n"
    "5 Lagen\n"
    "\n";
const std::string kSetB =
    "##### HOLZWERKSTOFF\n"
    "~~~~~ Spanplatte gr\x84u\n"
    "~~~~~ 1718003600\n"
    "E 2500 N/mm\xFD\n"
    "\n";

// Gives a test its own directory, an empty library state and a fixed time zone. The library file
// itself is not created here, so a test can also start without one.
class DatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process number and test name together keep test programs running side by side out of each
    // other's directory.
    dir_ = fs::temp_directory_path() / ("kuvo_psc_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "7R-KUVO.PSC").string();
    // The date texts are in local time, so the expected hours hold only with a fixed zone; tzset
    // makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    kuvo::host::Reset_Host();
    // The state is global and would otherwise carry entries, the current index and the read and
    // write functions over from the test before.
    PSC_State() = PSC_Library();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write_Bytes(const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next call reads it. Binary mode keeps line ends and code page bytes as given.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  std::string Read_Bytes() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Answers the index among all entries, those of other kinds included, as PSC_State().current
  // expects it. The name is compared as UTF-8, and -1 means not found.
  int Index_Of(const std::string& name) {
    const auto& e = PSC_State().entries;
    for (std::size_t i = 0; i < e.size(); ++i)
      if (e[i].name == name) return static_cast<int>(i);
    return -1;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(DatasetTest, ReadsHeadersOfBothKindsAndShowsOnlyTheKeyAsked) {
  Write_Bytes(kSetA + kSetC + kSetB);
  // The key does not filter the list: sets of another kind are entered too and only marked
  // kPscOtherKind, so indices count them as well.
  Read_PSC_File("HOLZWERKSTOFF", path_);
  const auto& e = PSC_State().entries;
  ASSERT_EQ(e.size(), 3u);
  struct Expect {
    const char* key;
    const char* name;
    uint32_t time;
    int state;
    int32_t position;
  } expect[] = {
      {"HOLZWERKSTOFF", "OSB 3 Platte", 1718000000u, kPscShown, 0},
      // Positions count the UTF-8 text in memory, where "²" and "ü" take
      // two bytes each.
      {"BRETTSPERRHOLZ", "Decke für Halle", 1700000000u, kPscOtherKind,
       static_cast<int32_t>(kSetA.size() + 1)},
      {"HOLZWERKSTOFF", "Spanplatte gräu", 1718003600u, kPscShown,
       static_cast<int32_t>(kSetA.size() + 1 + kSetC.size() + 1)},
  };
  // kSetA has 78 bytes on disk and 79 in memory, kSetC 69 and 70. The three positions are
  // therefore 0, 79 and 149.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e[i].key, expect[i].key) << i;
    EXPECT_EQ(e[i].name, expect[i].name) << i;
    EXPECT_EQ(e[i].time, expect[i].time) << i;
    EXPECT_EQ(e[i].state, expect[i].state) << i;
    EXPECT_EQ(e[i].position, expect[i].position) << i;
  }
}

// Seconds are dropped and minutes take two digits, while day, month and hour are written without a
// leading zero.
TEST_F(DatasetTest, DateTextNamesTheWeekdayAndLocalTime) {
  // 1718000000 s = Monday, 10 June 2024, 06:13:20 UTC; 0 = Thursday 1970.
  EXPECT_EQ(PSC_Date_Text(1718000000u), "gespeichert am Montag, 10. 6. 2024 6:13 Uhr");
  EXPECT_EQ(PSC_Date_Text(0u), "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr");
}

TEST_F(DatasetTest, HeaderNeedsThreeLinesInARow) {
  // An incomplete header (one "~~~~~ " line) is data; a data line that
  // happens to look like a complete header is taken for one.
  const std::string text =
      "##### HOLZWERKSTOFF\n"
      "~~~~~ nur Name\n"
      "##### HOLZWERKSTOFF\n"
      "~~~~~ echt\n"
      "~~~~~ 5\n"
      "##### X\n"
      "~~~~~ aus Daten\n"
      "~~~~~ 7\n"
      "\n";
  Write_Bytes(text);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  const auto& e = PSC_State().entries;
  // The first key line has one "~~~~~ " line and then another key line, so it gives no entry and
  // the search goes on at that second key line. No blank line is needed before a header, which is
  // why "aus Daten" counts.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].name, "echt");
  EXPECT_EQ(e[0].position, 35);  // behind "##### HOLZWERKSTOFF\n~~~~~ nur Name\n"
  EXPECT_EQ(e[1].name, "aus Daten");
  EXPECT_EQ(e[1].time, 7u);
  EXPECT_EQ(e[1].state, kPscOtherKind);
}

TEST_F(DatasetTest, KeyAndNameAreCutAt48Characters) {
  const std::string long_name(60, 'n');
  Write_Bytes("##### HOLZWERKSTOFF\n~~~~~ " + long_name + "\n~~~~~ 1\nx\n\n");
  Read_PSC_File("HOLZWERKSTOFF", path_);
  ASSERT_EQ(PSC_State().entries.size(), 1u);
  EXPECT_EQ(PSC_State().entries[0].name, std::string(48, 'n'));
}

TEST_F(DatasetTest, DeletingKeepsTheOtherSetsByteForByte) {
  Write_Bytes(kSetA + kSetC + kSetB);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  // Deleting works on the current entry, so the index must be set first.
  PSC_State().current = Index_Of("OSB 3 Platte");
  Delete_PSC_Data();
  EXPECT_EQ(PSC_State().changed, 1);
  // Deleting only marks the entry and sets changed; this call rewrites the file and clears
  // changed. A null name means that no new set is appended.
  ASSERT_EQ(Write_PSC_File("HOLZWERKSTOFF", nullptr), 1);
  EXPECT_EQ(Read_Bytes(), kSetC + kSetB);
  EXPECT_EQ(PSC_State().changed, 0);
}

TEST_F(DatasetTest, RenameRewritesOnlyThatHeaderAndKeepsItsTime) {
  Write_Bytes(kSetA + kSetC + kSetB);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = Index_Of("Spanplatte gräu");
  // The name comes in as UTF-8 and its outer blanks are cut off. The two bytes of "ü" become the
  // single byte 0x81 on disk.
  ASSERT_EQ(Apply_PSC_Rename("  Spanplatte V100 \xC3\xBC "), 1);  // trimmed, "ü"
  ASSERT_EQ(Write_PSC_File("HOLZWERKSTOFF", nullptr), 1);
  const std::string renamed_b =
      "##### HOLZWERKSTOFF\n"
      "~~~~~ Spanplatte V100 \x81\n"
      "~~~~~ 1718003600\n"
      "E 2500 N/mm\xFD\n"
      "\n";
  EXPECT_EQ(Read_Bytes(), kSetA + kSetC + renamed_b);
}

// Puts a CR before each LF. The text passed in must have bare LF line ends, or the CR would be
// doubled.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST_F(DatasetTest, ALibraryWithCrlfLineEndsKeepsThem) {
  // A library written on the host with CR LF line ends: the other sets stay
  // byte for byte, a renamed header and a new set take the same line ends.
  Write_Bytes(Crlf(kSetA + kSetC + kSetB));
  Read_PSC_File("HOLZWERKSTOFF", path_);
  ASSERT_EQ(PSC_State().entries.size(), 3u);
  EXPECT_EQ(PSC_State().entries[1].key, "BRETTSPERRHOLZ");
  EXPECT_EQ(PSC_State().entries[1].time, 1700000000u);
  PSC_State().current = 0;
  Delete_PSC_Data();
  // The deleted entry keeps its place in the list until the file is written, so index 2 is still
  // the "Spanplatte" set.
  PSC_State().current = 2;
  ASSERT_EQ(Apply_PSC_Rename("B neu"), 1);
  // The function writes a bare LF, yet the file must show CR LF here too: the line ends of the
  // data are adapted after it has run.
  PSC_State().write = [](FILE* f, void*) { std::fputs("x 1\n", f); };
  // One call carries out all three changes: the first set is dropped, the third gets its new name,
  // and "Neu" is appended.
  ASSERT_EQ(Write_PSC_File("HOLZWERKSTOFF", "Neu"), 1);
  const std::string bytes = Read_Bytes();
  const std::string expect_start =
      Crlf(kSetC) + "##### HOLZWERKSTOFF\r\n~~~~~ B neu\r\n~~~~~ 1718003600\r\nE 2500 N/mm\xFD\r\n\r\n";
  ASSERT_EQ(bytes.compare(0, expect_start.size(), expect_start), 0) << bytes;
  const std::string added = bytes.substr(expect_start.size());
  // The new set carries the time of saving, which the test cannot know, so only the text before it
  // and the last seven bytes are compared.
  EXPECT_EQ(added.rfind("##### HOLZWERKSTOFF\r\n~~~~~ Neu\r\n~~~~~ ", 0), 0u) << added;
  EXPECT_EQ(added.substr(added.size() - 7), "x 1\r\n\r\n");
}

TEST_F(DatasetTest, RenameToBlanksIsRefused) {
  Write_Bytes(kSetA);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = 0;
  // Nothing is left after trimming, so the call answers 0 before it touches the entry or the
  // changed mark.
  EXPECT_EQ(Apply_PSC_Rename("   "), 0);
  EXPECT_EQ(PSC_State().entries[0].state, kPscShown);
  EXPECT_EQ(PSC_State().changed, 0);
}

// The data behind the user pointer. The read and write functions in these tests carry only
// e_modulus; the name of a set is passed separately.
struct Panel {
  std::string name;
  double e_modulus;
};

TEST_F(DatasetTest, SaveAppendsTheNewSetAndLoadReadsItBack) {
  Write_Bytes(kSetA + kSetC);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  Panel panel{"MDF", 3000.0};
  auto& st = PSC_State();
  st.user = &panel;
  // The function writes UTF-8; the "²" has to arrive on disk as the one byte 0xFD.
  st.write = [](FILE* f, void* user) {
    const auto* p = static_cast<Panel*>(user);
    std::fprintf(f, "E %.0f N/mm²\n", p->e_modulus);
  };
  // The set is stamped with the time of saving, so its time must lie between two clock readings
  // taken around the call.
  const std::time_t before = std::time(nullptr);
  ASSERT_EQ(Save_PSC_Data("HOLZWERKSTOFF", "  MDF leicht  "), 1);
  const std::time_t after = std::time(nullptr);

  const std::string bytes = Read_Bytes();
  ASSERT_EQ(bytes.compare(0, kSetA.size() + kSetC.size(), kSetA + kSetC), 0);
  const std::string added = bytes.substr(kSetA.size() + kSetC.size());
  unsigned long t = 0;
  char name[64] = {0};
  // Width 63 leaves room for the closing zero in name. The result 2 says that both the name and
  // the time were found behind the key line.
  ASSERT_EQ(std::sscanf(added.c_str(), "##### HOLZWERKSTOFF\n~~~~~ %63[^\n]\n~~~~~ %lu\n", name, &t), 2);
  EXPECT_STREQ(name, "MDF leicht");
  EXPECT_GE(t, static_cast<unsigned long>(before));
  EXPECT_LE(t, static_cast<unsigned long>(after));
  const std::string body = added.substr(added.find("E "));
  // The function ended its line itself; the second line end is the blank line that closes a set
  // and is added by the library.
  EXPECT_EQ(body, "E 3000 N/mm\xFD\n\n");

  // Read back: the read function stands behind the three header lines.
  Read_PSC_File("HOLZWERKSTOFF", path_);
  ASSERT_EQ(st.entries.size(), 3u);
  st.current = 2;
  Panel loaded{"", 0.0};
  st.user = &loaded;
  // The format starts with "E", so a file still standing at a header line would match nothing and
  // the modulus would stay 0.
  st.read = [](FILE* f, void* user) {
    double e = 0.0;
    const int n = std::fscanf(f, "E %lf", &e);
    static_cast<Panel*>(user)->e_modulus = e;
    return n;
  };
  ASSERT_EQ(Load_PSC_Data(), 1);
  EXPECT_DOUBLE_EQ(loaded.e_modulus, 3000.0);
}

TEST_F(DatasetTest, SaveWithABlankNameWritesNothing) {
  Write_Bytes(kSetA);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  EXPECT_EQ(Save_PSC_Data("HOLZWERKSTOFF", "    "), 0);
  EXPECT_EQ(Read_Bytes(), kSetA);
}

TEST_F(DatasetTest, SaveIntoAMissingLibraryCreatesIt) {
  // A missing file is read as an empty library, not as an error, and the later save may therefore
  // create it.
  Read_PSC_File("BRETTSPERRHOLZ", path_);
  EXPECT_TRUE(PSC_State().entries.empty());
  PSC_State().write = [](FILE* f, void*) { std::fputs("3 Lagen\n", f); };
  ASSERT_EQ(Save_PSC_Data("BRETTSPERRHOLZ", "Wand"), 1);
  Read_PSC_File("BRETTSPERRHOLZ", path_);
  ASSERT_EQ(PSC_State().entries.size(), 1u);
  EXPECT_EQ(PSC_State().entries[0].name, "Wand");
  const std::string bytes = Read_Bytes();
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "3 Lagen\n\n");
}

TEST_F(DatasetTest, DeletingTheLastShownEntryMakesThePreviousCurrent) {
  Write_Bytes(kSetA + kSetC + kSetB);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = 2;
  Delete_PSC_Data();
  // From index 2 the search goes down past index 1, which is of the other kind, to index 0. With
  // that one deleted too, no shown entry is left and current becomes -1.
  EXPECT_EQ(PSC_State().current, 0);  // the set of the other kind is skipped
  Delete_PSC_Data();
  EXPECT_EQ(PSC_State().current, -1);
}

TEST_F(DatasetTest, AnUnreadableLibraryIsReportedAndLeftAlone) {
  // A library that exists but cannot be read must never be replaced by a
  // file holding only the new set.
  fs::create_directories(path_);
  // A directory in the file's place exists but cannot be read as a library. The file inside would
  // be lost if the directory were cleared away to make room.
  fs::path inside = fs::path(path_) / "keep";
  std::ofstream(inside) << "x";
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().write = [](FILE* f, void*) { std::fputs("neu\n", f); };
  EXPECT_EQ(Save_PSC_Data("HOLZWERKSTOFF", "Neu"), 0);
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(fs::exists(inside));
}

TEST_F(DatasetTest, ALibraryChangedSinceReadingIsNotRewritten) {
  Write_Bytes(kSetA + kSetC + kSetB);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = 0;
  Delete_PSC_Data();
  Write_Bytes(kSetB);  // another program rewrote the library meanwhile
  // The positions in the list belong to the text read before. The call answers 0, the pending
  // deletion is not carried out, and the other program's bytes stay.
  EXPECT_EQ(Write_PSC_File("HOLZWERKSTOFF", nullptr), 0);
  EXPECT_EQ(Read_Bytes(), kSetB);
}

TEST_F(DatasetTest, LoadFromAChangedFileFails) {
  Write_Bytes(kSetA + kSetC + kSetB);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = 2;
  Write_Bytes(kSetB);  // shorter now: the entry's position is gone
  int calls = 0;
  PSC_State().user = &calls;
  // Counts its calls and gives a value other than 0, so a call made in spite of the changed file
  // would show in both checks. The entry stood at position 149, and the file now has 73 bytes.
  PSC_State().read = [](FILE*, void* user) { return ++*static_cast<int*>(user); };
  EXPECT_EQ(Load_PSC_Data(), 0);
  EXPECT_EQ(calls, 0);
  PSC_State().current = -1;
  EXPECT_EQ(Load_PSC_Data(), 0);
}

TEST_F(DatasetTest, NoTemporaryFileIsLeftBehind) {
  Write_Bytes(kSetA + kSetC);
  Read_PSC_File("HOLZWERKSTOFF", path_);
  PSC_State().current = 0;
  Delete_PSC_Data();
  ASSERT_EQ(Write_PSC_File("HOLZWERKSTOFF", nullptr), 1);
  // The directory belongs to this test alone, so a second entry could only be something the
  // writing left there.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// ---- The sheet, driven by the event script ----------------------------------
//
// On a 1280 x 1024 screen the sheet stands at (408, 231); the list starts at
// y 305 with 31 pixels an entry; the name field of the save tab is at
// (510, 613); the rename sheet's text field at (439, 518).

class DatasetSheetTest : public DatasetTest {
 protected:
  void SetUp() override {
    // Must come first: it makes the directory and the path that the next two lines use.
    DatasetTest::SetUp();
    // Edit_PSC_Data is given no path; it finds the library through this variable.
    setenv("JZT_DRAM", dir_.c_str(), 1);
    Write_Bytes(kSetA + kSetC + kSetB);
  }
  // Sets the script before the sheet opens, since Edit_PSC_Data takes its events from it and
  // returns only when the sheet is closed. In these tests the answer is 1 after loading a set and
  // 0 after OK, cancel or saving.
  int Run(const std::string& script, Panel* panel) {
    kuvo::host::Set_Event_Script_Text(script);
    return Edit_PSC_Data(
        "HOLZWERKSTOFF", "Holzwerkstoff", panel,
        [](FILE* f, void* user) {
          double e = 0.0;
          const int n = std::fscanf(f, "E %lf", &e);
          static_cast<Panel*>(user)->e_modulus = e;
          return n;
        },
        [](FILE* f, void* user) {
          std::fprintf(f, "E %.0f N/mm²\n", static_cast<Panel*>(user)->e_modulus);
        });
  }
};

TEST_F(DatasetSheetTest, RenameThenOkRewritesOnlyThatHeader) {
  Panel panel{"", 0.0};
  // The press at y 350 is 45 pixels below the list's start, so with 31 pixels an entry it hits the
  // second line. Sets of the other kind take no line, so that is the "Spanplatte" set, the third
  // in the file. The Enter here ends the text field before OK is clicked.
  const int answer = Run(
      "tab 3\n"
      "mouse 468 350 down\nmouse 468 350 up\n"  // the second shown entry
      "click \"umbenennen\"\n"
      "mouse 445 525 down\ntype \"Span neu\"\nkey Enter\nmouse 445 525 up\n"
      "click 4\n"   // OK of the rename sheet
      "click 4\n",  // OK of the library sheet
      &panel);
  EXPECT_EQ(answer, 0);
  const std::string renamed_b =
      "##### HOLZWERKSTOFF\n~~~~~ Span neu\n~~~~~ 1718003600\nE 2500 N/mm\xFD\n\n";
  EXPECT_EQ(Read_Bytes(), kSetA + kSetC + renamed_b);
}

// Enter gives both sheets' OK (the name field takes its own Enter while it
// is edited), Esc their cancel; the two clicks after the keys are left
// unread. (Before, Enter was dropped on both sheets.)
TEST_F(DatasetSheetTest, EnterConfirmsAndEscCancelsTheRenameAndTheLibrary) {
  const std::string renamed_b = "##### HOLZWERKSTOFF\n~~~~~ Span neu\n~~~~~ 1718003600\nE 2500 N/mm\xFD\n\n";
  struct Fall {
    const char* key;
    const char* otherwise;
    std::string file;
  };
  // The clicks left over do the opposite of the key: if Enter were ignored they would cancel and
  // leave the old name, and if Esc were ignored they would confirm and write the new one. Either
  // way the file would differ from the one expected.
  const Fall faelle[] = {{"Enter", "click 1\nclick 1\n", kSetA + kSetC + renamed_b},
                         {"Esc", "click 4\nclick 4\n", kSetA + kSetC + kSetB}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.key);
    // The Enter round rewrites the library, so each round starts from the same bytes again.
    Write_Bytes(kSetA + kSetC + kSetB);
    kuvo::host::Reset_Host(1280, 1024);
    Panel panel{"", 0.0};
    const int answer = Run(
        "tab 3\nmouse 468 350 down\nmouse 468 350 up\nclick \"umbenennen\"\n"
        "mouse 445 525 down\ntype \"Span neu\"\nkey Enter\nmouse 445 525 up\n"
        "key " + std::string(f.key) + "\nkey " + f.key + "\n" + f.otherwise,
        &panel);
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(kuvo::test::Key_Closed_It());
    EXPECT_EQ(Read_Bytes(), f.file);
    EXPECT_TRUE(kuvo::host::Sheets_Without_Keys().empty());
  }
}

TEST_F(DatasetSheetTest, DeleteThenCancelLeavesTheFile) {
  Panel panel{"", 0.0};
  // The press at y 320 hits the first line. Deleting in the sheet changes only the list in memory,
  // so cancel needs no restoring of the file.
  Run("tab 3\nmouse 468 320 down\nmouse 468 320 up\nclick \"löschen\"\nclick 1\n", &panel);
  EXPECT_EQ(Read_Bytes(), kSetA + kSetC + kSetB);
}

TEST_F(DatasetSheetTest, DeleteThenOkKeepsTheOtherKind) {
  Panel panel{"", 0.0};
  Run("tab 3\nmouse 468 320 down\nmouse 468 320 up\nclick \"löschen\"\nclick 4\n", &panel);
  EXPECT_EQ(Read_Bytes(), kSetC + kSetB);
}

TEST_F(DatasetSheetTest, SavingUnderAShownNameAsksFirst) {
  Panel panel{"", 2100.0};
  const int answer = Run(
      "mouse 515 609 down\nmouse 515 609 up\ntype \"OSB 3 Platte\"\nkey Enter\n"
      "click 11\nanswer no\n"   // nothing saved, the sheet stays
      "click 11\nanswer yes\n",  // the old set goes, the new one is appended
      &panel);
  EXPECT_EQ(answer, 0);
  const std::string bytes = Read_Bytes();
  // The replaced set does not keep its place: it stood first, and its successor comes last, behind
  // the two sets that stay.
  ASSERT_EQ(bytes.compare(0, kSetC.size() + kSetB.size(), kSetC + kSetB), 0) << bytes;
  const std::string added = bytes.substr(kSetC.size() + kSetB.size());
  EXPECT_EQ(added.rfind("##### HOLZWERKSTOFF\n~~~~~ OSB 3 Platte\n~~~~~ ", 0), 0u) << added;
  EXPECT_EQ(added.substr(added.find("E ")), "E 2100 N/mm\xFD\n\n");
}

TEST_F(DatasetSheetTest, LoadReadsTheChosenSet) {
  Panel panel{"", 0.0};
  const int answer = Run("tab 2\nmouse 468 350 down\nmouse 468 350 up\nclick 21\n", &panel);
  EXPECT_EQ(answer, 1);
  // The second shown line is the "Spanplatte" set with 2500; 3800 would mean that the first was
  // read. Loading must leave the file as it was.
  EXPECT_DOUBLE_EQ(panel.e_modulus, 2500.0);
  EXPECT_EQ(Read_Bytes(), kSetA + kSetC + kSetB);
}

}  // namespace
}  // namespace kuvo
