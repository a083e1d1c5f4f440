// The ESKO export: Tirsel's answer, the EX1 file, the archive, the date.
#include "exchange/esko_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/usermsg.h"
#include "host/backend.h"

namespace fs = std::filesystem;

namespace {

class ESKO_Archive : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("kuvo-ex1-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_ / "EXEC");
    fs::create_directories(base_ / "TEMP");
    fs::create_directories(base_ / "proj");
    ::setenv("JZT_EXEC", (base_ / "EXEC").c_str(), 1);
    ::setenv("JZT_TEMP", (base_ / "TEMP").c_str(), 1);
    kuvo::Get_ESKO_Export_Header() = kuvo::ESKO_Export_Header{};
    kuvo::host::Message_Seen_Since_Check("");
  }
  void TearDown() override {
    fs::remove_all(base_);
    ::unsetenv("JZT_EXEC");
    ::unsetenv("JZT_TEMP");
    kuvo::Get_ESKO_Export_Header() = kuvo::ESKO_Export_Header{};
  }
  // Writes an EX1 file (UTF-8 here, code page 850 on disk) and reads it.
  // With `raw` the bytes go to disk unchanged.
  int Read(const std::string& text, std::string* console = nullptr, bool raw = false) {
    const std::string path = (base_ / "proj" / "B.EX1").string();
    if (raw)
      Write(path, text);
    else
      EXPECT_TRUE(kuvo::Write_Text_File(path, text));
    header_ = kuvo::ESKO_Export_Header{};
    header_.path = path;
    testing::internal::CaptureStdout();
    const int rc = kuvo::Read_EX1_Datei(&header_);
    const std::string out = testing::internal::GetCapturedStdout();
    if (console != nullptr) *console = out;
    return rc;
  }
  static void Touch(const fs::path& p, int year, int month, int day, int hour, int minute) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    const time_t when = std::mktime(&t);
    struct timeval tv[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimes(p.c_str(), tv), 0);
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  fs::path base_;
  kuvo::ESKO_Export_Header header_;
};

constexpr const char* kHead = "#EXPORTTYP 1\n#VERSION 1\n#START\n";

TEST_F(ESKO_Archive, CollectivesWithReactionsAndForces) {
  ASSERT_EQ(Read(std::string(kHead) +
                 "7 «Eigengewicht Decke über EG»\n"
                 "  5 0 0 0.1 2.0 -3.5 4.0\n  6 1 2 1 2 3 4\n -1\n"
                 "  9 10.0 0 0\n -1\n"
                 "8 «Nutzlast» -1 -1\n"),
            1);
  ASSERT_EQ(header_.nlkom, 2);
  const kuvo::Lastkollektiv& k = header_.lkom[0];
  EXPECT_EQ(k.id, 7);
  EXPECT_EQ(k.name, "Eigengewicht Decke über EG");
  ASSERT_EQ(k.walls.size(), 2u);
  // 0.1 in single precision: 13421773 · 2⁻²⁷ = 0.100000001490116...
  EXPECT_DOUBLE_EQ(k.walls[0].r1, 0.100000001490116119384765625);
  EXPECT_EQ(k.walls[0].line, 5);
  EXPECT_EQ(k.walls[0].r3, -3.5);
  EXPECT_EQ(k.walls[1].i2, 2);
  ASSERT_EQ(k.columns.size(), 1u);
  EXPECT_EQ(k.columns[0].point, 9);
  EXPECT_EQ(k.columns[0].f1, 10.0);
  EXPECT_EQ(header_.lkom[1].name, "Nutzlast");
  EXPECT_TRUE(header_.lkom[1].walls.empty());
}

// The names of the collectives as the model file gives them (»» one » of
// the name): the export writes a load case's name so, and the names come
// back as typed.
TEST_F(ESKO_Archive, NamesWithTheFilesQuotesReadAsTyped) {
  ASSERT_EQ(Read(std::string(kHead) + "3 «Zone»»A«B» -1 -1\n4 «Ende»»» -1 -1\n5 «alt» -1 -1\n"), 1);
  ASSERT_EQ(header_.nlkom, 3);
  EXPECT_EQ(header_.lkom[0].name, "Zone»A«B");
  EXPECT_EQ(header_.lkom[1].name, "Ende»");
  EXPECT_EQ(header_.lkom[2].name, "alt");
}

TEST_F(ESKO_Archive, HeadAndBodyCases) {
  struct Row {
    std::string text;
    int rc;
    int collectives;
    const char* console;
  };
  const Row rows[] = {
      {"#VERSION 1\n#EXPORTTYP 1\n#START\n", 1, 0, ""},                                 // either order
      {"#EXPORTTYP 1\n#VERSION 1\n", 1, 0, ""},                                         // no #START
      {"#EXPORTTYP 1\n#VERSION 0\n#START\n", 0, 0, "XIMPORT: Versionsnummer nicht angegeben\n"},
      {"#EXPORTTYP 1\n#VERSION 2\n#START\n", 0, 0, "XIMPORT: zu hohe Versionsnummer: #VERSION 2\n\n"},
      {"#EXPORTTYP 1\n#VERSION x\n#START\n", 0, 0, "XIMPORT: Versionsnummer nicht lesbar\n"},
      {"#VERSION 1\n#START\n", 0, 0, "XIMPORT: Exporttyp nicht angegeben\n"},
      {"#EXPORTTYP 2\n#VERSION 1\n", 0, 0, "XIMPORT: falscher Exporttyp: #EXPORTTYP 2\n\n"},
      {"#EXPORTTYP\n#VERSION 1\n", 0, 0, "XIMPORT: Exporttyp nicht lesbar\n"},
      {std::string(kHead) + "3 «A» -1 -1\n", 1, 1, ""},                               // one empty collective
      // Whatever follows a collective must be a whole one: an id without a
      // name, or a word where an id belongs, is refused (no longer the end).
      {std::string(kHead) + "3 «A» -1 -1 4 5 «B» -1 -1\n", 0, 0, "XIMPORT: Formatfehler in "},
      {std::string(kHead) + "3 «A» -1 -1 Ende\n", 0, 0, "XIMPORT: Formatfehler in "},
      {std::string(kHead) + "3 «A» 5 0 0 1.0 2.0\n", 0, 0, "XIMPORT: Formatfehler in "},  // cut off
      {std::string(kHead) + "3 «A» -1 9 1.0\n", 0, 0, "XIMPORT: Formatfehler in "},
      {std::string(kHead) + "3 «A» 5 x\n", 0, 0, "XIMPORT: Formatfehler in "},
      // A reaction or force that is no finite number (or beyond single
      // precision) makes no load: a format error.
      {std::string(kHead) + "3 «A» 5 0 0 nan 2.0 1.0 2.0 -1 -1\n", 0, 0, "XIMPORT: Formatfehler in "},
      {std::string(kHead) + "3 «A» 5 0 0 1.0 2.0 inf 2.0 -1 -1\n", 0, 0, "XIMPORT: Formatfehler in "},
      {std::string(kHead) + "3 «A» -1 9 1e39 0 0 -1\n", 0, 0, "XIMPORT: Formatfehler in "},
  };
  for (const Row& r : rows) {
    std::string console;
    EXPECT_EQ(Read(r.text, &console), r.rc) << r.text;
    EXPECT_EQ(header_.nlkom, r.collectives) << r.text;
    EXPECT_EQ(header_.lkom.size(), static_cast<std::size_t>(r.collectives)) << r.text;
    EXPECT_EQ(console.rfind(r.console, 0), 0u) << r.text << " -> " << console;
  }
}

// A body cut or damaged anywhere inside a collective is refused whole, with
// the file and the line of the finding; nothing of it is taken. The head
// takes lines 1 to 3, the body begins in line 4.
TEST_F(ESKO_Archive, DamagedBodiesAreRefusedWhole) {
  struct Row {
    std::string body;
    bool raw;  // bytes as they stand (UTF-8 on disk)
    std::string finding;
  };
  const std::string one = "1 «A» 5 0 0 1.0 0 2.0 0 -1 -1\n";
  const Row rows[] = {
      // cut after the first collective, in the id of the second
      {one + "2 ", false, "Zeile 5: die Datei endet hinter der Nummer 2 eines Lastkollektivs; sein Name fehlt."},
      {one + "x2 «B» -1 -1\n", false, "Zeile 5: »x2« ist nicht die Nummer eines Lastkollektivs."},
      {"1 «A -1 -1\n2 «B» -1 -1\n", false,
       "Zeile 4: der Name des Lastkollektivs 1 ist in seiner Zeile nicht mit » geschlossen."},
      {"1 \xC2\xAB" "A\xC2\xBB -1 -1\n", true,
       "Zeile 4: der Name des Lastkollektivs 1 steht in « » der Kodierung UTF-8; die Exportdatei muss in "
       "Codepage 850 geschrieben sein."},
      {"1 «A» 5 0 0 1 0 1 0\n5 0 0 2 0 2 0 -1 -1\n", false,
       "Zeile 5: die Linie 5 hat im Lastkollektiv 1 zwei Auflagerreaktionen."},
      {"1 «A» -1 9 1 0 0 9 2 0 0 -1\n", false, "Zeile 4: der Punkt 9 hat im Lastkollektiv 1 zwei Stützenkräfte."},
      {one + "2 «B» 5 0 0\n1.0 0", false,
       "Zeile 6: die Datei endet in der Auflagerreaktion der Linie 5 im Lastkollektiv 2."},
      {one + "2 «B» -1\n", false, "Zeile 6: die Datei endet in den Stützenkräften des Lastkollektivs 2."},
      // Values beyond the scheme's ordinates (±100000 kN/m, kN): qa = -r1,
      // qe = -r3, a column's qa = -f1.
      {"1 «A» 5 0 0 3.0e38 0 2.0 0 -1 -1\n", false,
       "Zeile 4: Auflagerreaktion der Linie 5 im Lastkollektiv 1: Ordinate qa = -3"},
      {"1 «A» 5 0 0 1.0 0 100001 0 -1 -1\n", false,
       "Zeile 4: Auflagerreaktion der Linie 5 im Lastkollektiv 1: Ordinate qe = -100001 kN/m liegt außerhalb von "
       "-100000 bis 100000 kN/m."},
      {"1 «A» -1\n 9 -100000.5 0 0 -1\n", false,
       "Zeile 5: Stützenkraft des Punktes 9 im Lastkollektiv 1: Stützenkraft = 100000.5 kN liegt außerhalb von "
       "-100000 bis 100000 kN."},
  };
  const std::string path = (base_ / "proj" / "B.EX1").string();
  for (const Row& r : rows) {
    std::string console;
    EXPECT_EQ(Read(kHead + r.body, &console, r.raw), 0) << r.body;
    EXPECT_TRUE(header_.lkom.empty()) << r.body;
    EXPECT_EQ(header_.nlkom, 0) << r.body;
    const std::string expected = "XIMPORT: Formatfehler in " + path + ", " + r.finding;
    EXPECT_EQ(console.rfind(expected, 0), 0u) << r.body << " -> " << console;
    EXPECT_EQ(header_.fehler.rfind("Formatfehler in " + path + ", Zeile ", 0), 0u) << header_.fehler;
  }
  // At the bounds: 100000 and -100000 are taken.
  ASSERT_EQ(Read(std::string(kHead) + "1 «A» 5 0 0 100000 0 -100000 0 -1 9 -100000 0 0 -1\n"), 1);
  EXPECT_EQ(header_.lkom[0].walls[0].r1, 100000.0);
  EXPECT_EQ(header_.lkom[0].walls[0].r3, -100000.0);
  EXPECT_EQ(header_.lkom[0].columns[0].f1, -100000.0);
}

TEST_F(ESKO_Archive, MissingFileIsReported) {
  header_.path = (base_ / "proj" / "fehlt.EX1").string();
  testing::internal::CaptureStdout();
  EXPECT_EQ(kuvo::Read_EX1_Datei(&header_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "XIMPORT: " + header_.path + " kann nicht geöffnet werden\n");
}

TEST_F(ESKO_Archive, DateOfTheExportFile) {
  Read(kHead);
  Touch(base_ / "proj" / "B.EX1", 2009, 3, 5, 14, 7);
  header_.path = (base_ / "proj" / "B.EX1").string();
  ASSERT_EQ(kuvo::Read_EX1_Datei(&header_), 1);
  EXPECT_EQ(header_.datestring, "05.03.09 (14:07)");

  struct Row {
    int year, month, day, hour, minute, two_digit_year;
  };
  const Row rows[] = {{1999, 12, 31, 23, 59, 99}, {2009, 3, 5, 14, 7, 9}, {1980, 1, 1, 0, 0, 80}, {2000, 2, 29, 12, 30, 0}};
  for (const Row& r : rows) {
    uint16_t d = 0, t = 0;
    kuvo::Encode_Dos_Date_Time(r.year, r.month, r.day, r.hour, r.minute, 58, &d, &t);
    int y, mo, da, h, mi;
    kuvo::Decode_Dos_Date_Time(d, t, &y, &mo, &da, &h, &mi);
    EXPECT_EQ(y, r.two_digit_year);
    EXPECT_EQ(mo, r.month);
    EXPECT_EQ(da, r.day);
    EXPECT_EQ(h, r.hour);
    EXPECT_EQ(mi, r.minute);
  }
  // 5 March 2009 14:07 packed by hand: date (29 << 9) | (3 << 5) | 5 = 14949,
  // time (14 << 11) | (7 << 5) = 28896.
  int y, mo, da, h, mi;
  kuvo::Decode_Dos_Date_Time(14949, 28896, &y, &mo, &da, &h, &mi);
  EXPECT_EQ(y * 10000 + mo * 100 + da, 90305);
  EXPECT_EQ(h * 100 + mi, 1407);
}

TEST_F(ESKO_Archive, TirselAnswers) {
  const std::string long_name(60, 'N');
  struct Row {
    std::string text;
    bool ok;
    int archiv;
  };
  const Row rows[] = {
      {"12 206 «" + long_name + "» «a» «b» «/p/ROOT/USER.12» «c» «d» 0\n", true, 0},
      {"12 206 «N» «a» «b» «/p/x» «c» «d» 1 «/p/Archiv mit Blank.7z»\n", true, 1},
      {"12 206 «N» «a» «b» «/p/x» «c» «d»\n", true, 0},  // no flag: not archived
      {"«N» «a» «b» «/p/x» «c» «d» 0\n", false, 0},       // no numbers: no answer
      {"12 «N» «a» «b» «/p/x» «c» «d» 0\n", false, 0},
      {"12 206 «N» «a»\n", false, 0},
      // Cut answers name no component: a text not closed, an archive flag
      // without its path.
      {"12 206 «N» «a» «b» «/p/x» «c» «d", false, 0},
      {"12 206 «N» «a» «b» «/p/x» «c» «d» 1 «/p/Arch", false, 0},
      {"12 206 «N» «a» «b» «/p/x» «c» «d» 1\n", false, 0},
  };
  for (const Row& r : rows) {
    const std::string path = (base_ / "TEMP" / "answer.tmp").string();
    ASSERT_TRUE(kuvo::Write_Text_File(path, r.text));
    FILE* f = kuvo::KFile_Open(path, "r");
    ASSERT_NE(f, nullptr);
    kuvo::Bauteilauswahl a;
    a.archiv = 5;
    a.archiv_path = "alt";
    EXPECT_EQ(kuvo::Read_Tirsel_Answer(f, a), r.ok) << r.text;
    std::fclose(f);
    if (!r.ok) continue;
    EXPECT_EQ(a.archiv, r.archiv);
    EXPECT_EQ(a.oid, 12);
    EXPECT_EQ(a.probclass, 206);
    if (r.archiv != 0) {
      EXPECT_EQ(a.archiv_path, "/p/Archiv mit Blank.7z");
    }
    else EXPECT_EQ(a.archiv_path, "");
  }
  FILE* f = kuvo::KFile_Open((base_ / "TEMP" / "long.tmp").string(), "w");
  std::fprintf(f, "1 206 «%s» «» «» «/p/x» «» «» 0\n", long_name.c_str());
  std::fclose(f);
  f = kuvo::KFile_Open((base_ / "TEMP" / "long.tmp").string(), "r");
  kuvo::Bauteilauswahl a;
  ASSERT_TRUE(kuvo::Read_Tirsel_Answer(f, a));
  std::fclose(f);
  EXPECT_EQ(a.name, long_name);
}

TEST_F(ESKO_Archive, UserNumberOfThePath) {
  EXPECT_EQ(kuvo::Get_User_Number("/p/ROOT/USER.12"), 12);
  EXPECT_EQ(kuvo::Get_User_Number("/p/USER.3/USER.45"), 45);
  EXPECT_EQ(kuvo::Get_User_Number("/p/ROOT/B0001"), 0);
  EXPECT_EQ(kuvo::Get_User_Number("USER."), 0);
}

// Tirsel stand-in: writes its answer file and the mode it was given.
TEST_F(ESKO_Archive, ChoiceThroughTirselReadsTheExportBesideTheComponent) {
  const fs::path tool = base_ / "EXEC" / "Tirsel.exe";
  const std::string component = (base_ / "proj" / "USER.12").string();
  Write(tool, "#!/bin/sh\necho \"$1\" > \"$JZT_TEMP/mode.txt\"\nprintf '31 206 \\256Platte\\257 \\256\\257 \\256\\257 \\256" +
                  component + "\\257 \\256\\257 \\256\\257 0\\n' > \"$JZT_TEMP/Tirsel.tmp\"\n");
  fs::permissions(tool, fs::perms::owner_all);
  ASSERT_TRUE(kuvo::Write_Text_File(component + ".EX1", std::string(kHead) + "1 «LK 1» -1 -1\n"));
  testing::internal::CaptureStdout();
  kuvo::Select_ESKO_Export();
  testing::internal::GetCapturedStdout();
  const kuvo::ESKO_Export_Header& h = kuvo::Get_ESKO_Export_Header();
  EXPECT_EQ(h.oid, 31);
  EXPECT_EQ(h.probclass, 206);
  EXPECT_EQ(h.name, "Platte");
  EXPECT_EQ(h.idstring, "31.12");
  EXPECT_EQ(h.path, component + ".EX1");
  EXPECT_EQ(h.blocklast, 1);
  ASSERT_EQ(h.nlkom, 1);
  EXPECT_EQ(h.lkom[0].name, "LK 1");
  EXPECT_FALSE(fs::exists(base_ / "TEMP" / "Tirsel.tmp"));
  std::ifstream mode(base_ / "TEMP" / "mode.txt");
  std::string m;
  mode >> m;
  EXPECT_EQ(m, "1");
  EXPECT_FALSE(kuvo::host::Message_Seen_Since_Check(""));
}

TEST_F(ESKO_Archive, NoAnswerKeepsTheEarlierChoice) {
  const fs::path tool = base_ / "EXEC" / "Tirsel.exe";
  Write(tool, "#!/bin/sh\nexit 0\n");
  fs::permissions(tool, fs::perms::owner_all);
  kuvo::Get_ESKO_Export_Header().name = "vorher";
  // An answer left from an earlier choice is not taken for this one.
  std::ofstream(base_ / "TEMP" / "Tirsel.tmp") << "31 206 \xAE" << "alt\xAF \xAE\xAF \xAE\xAF \xAE/p/x\xAF \xAE\xAF \xAE\xAF 0\n";
  EXPECT_EQ(kuvo::Select_JZT_Bauteil(1), nullptr);
  kuvo::Select_ESKO_Export();
  EXPECT_EQ(kuvo::Get_ESKO_Export_Header().name, "vorher");
}

// A cut answer (the path's text not closed) is said and chooses nothing.
TEST_F(ESKO_Archive, CutAnswerIsSaidAndKeepsTheEarlierChoice) {
  const fs::path tool = base_ / "EXEC" / "Tirsel.exe";
  Write(tool, "#!/bin/sh\nprintf '31 206 \\256Platte\\257 \\256\\257 \\256\\257 \\256/p/USER.1' > \"$JZT_TEMP/Tirsel.tmp\"\n");
  fs::permissions(tool, fs::perms::owner_all);
  kuvo::Get_ESKO_Export_Header().name = "vorher";
  kuvo::Select_ESKO_Export();
  EXPECT_EQ(kuvo::Get_ESKO_Export_Header().name, "vorher");
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("Die Antwort der Bauteilauswahl (Tirsel.tmp) ist unvollständig;"));
  EXPECT_FALSE(fs::exists(base_ / "TEMP" / "Tirsel.tmp"));
}

TEST_F(ESKO_Archive, FailedReadingShowsAbbruchAndEmptiesTheList) {
  kuvo::Get_ESKO_Export_Header().lkom.resize(3);
  kuvo::Get_ESKO_Export_Header().nlkom = 3;
  kuvo::Bauteilauswahl a;
  a.oid = 4;
  a.probclass = 206;
  a.path = (base_ / "proj" / "fehlt").string();
  testing::internal::CaptureStdout();
  kuvo::Take_ESKO_Export(a);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("Die Exportdaten können nicht gelesen werden!"));
  EXPECT_EQ(kuvo::Get_ESKO_Export_Header().nlkom, 0);
  EXPECT_TRUE(kuvo::Get_ESKO_Export_Header().lkom.empty());
  EXPECT_EQ(kuvo::Get_ESKO_Export_Header().idstring, "4.0");
}

// Packs a member into an archive with the system's 7za (test set-up only).
void Make_Archive(const fs::path& folder, const std::string& member, const std::string& text, const fs::path& archive) {
  fs::create_directories(folder);
  ASSERT_TRUE(kuvo::Write_Text_File((folder / member).string(), text));
  const std::string cmd = "cd '" + folder.string() + "' && 7za a -bd -y packed.7z " + member + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  fs::rename(folder / "packed.7z", archive);
}

// Archive names that a command interpreter would take apart: blanks, quotes,
// "$(...)", a leading '-'. They reach 7za as one argument each.
TEST_F(ESKO_Archive, ArchiveMemberIsExtractedOverAnOlderOne) {
  const fs::path odd = base_ / "Projekt mit \"Anführung\" $(touch BOOM) ; x";
  fs::create_directories(odd);
  const fs::path archives[] = {odd / "-Bauteil 1.7z", odd / "a'b`c`.7z"};
  for (const fs::path& archive : archives) {
    Make_Archive(base_ / "pack", "AAAA.EX1", std::string(kHead) + "2 «aus Archiv» -1 -1\n", archive);
    std::ofstream(base_ / "TEMP" / "AAAA.EX1") << "alt\n";
    fs::remove(base_ / "TEMP" / "7zprot.txt");
    header_ = kuvo::ESKO_Export_Header{};
    header_.extobj = 1;
    header_.extobjlink = archive.string();
    header_.path = (base_ / "proj" / "X.EX1").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(kuvo::Read_EX1_Datei(&header_), 1) << archive;
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(header_.nlkom, 1);
    EXPECT_EQ(header_.lkom[0].name, "aus Archiv");
    EXPECT_TRUE(fs::exists(base_ / "TEMP" / "7zprot.txt"));
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "BOOM"));
  EXPECT_FALSE(fs::exists(odd / "BOOM"));
  // A relative archive name with a leading '-' is a name, not a switch.
  const fs::path old = fs::current_path();
  fs::current_path(odd);
  EXPECT_EQ(kuvo::Extract_7z_Archive("-Bauteil 1.7z", "AAAA.EX1", (base_ / "proj").c_str()), 0);
  fs::current_path(old);
  EXPECT_TRUE(fs::exists(base_ / "proj" / "AAAA.EX1"));
}

TEST_F(ESKO_Archive, ExtractResultCodes) {
  const fs::path archive = base_ / "B.7z";
  Make_Archive(base_ / "pack", "AAAA.EX1", "x\n", archive);
  const std::string target = (base_ / "proj").string();
  EXPECT_EQ(kuvo::Extract_7z_Archive((base_ / "fehlt.7z").c_str(), "AAAA.EX1", target.c_str()), 1);
  EXPECT_EQ(kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.EX1", (base_ / "fehlt").c_str()), 2);
  EXPECT_EQ(kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.EX1", target.c_str()), 0);
  // A member the archive does not hold: the tool ends with 0 all the same;
  // an older file of that name in the folder is gone, not taken for it.
  std::ofstream(base_ / "proj" / "AAAA.KXB") << "alt\n";
  EXPECT_EQ(kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.KXB", target.c_str()), 6);
  EXPECT_FALSE(fs::exists(base_ / "proj" / "AAAA.KXB"));
  // A broken archive: the tool answers non-zero.
  std::ofstream(base_ / "kaputt.7z") << "kein Archiv";
  EXPECT_EQ(kuvo::Extract_7z_Archive((base_ / "kaputt.7z").c_str(), "AAAA.EX1", target.c_str()), 5);
  ::unsetenv("JZT_TEMP");
  EXPECT_EQ(kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.EX1", target.c_str()), 4);
  ::unsetenv("JZT_EXEC");
  EXPECT_EQ(kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.EX1", target.c_str()), 3);
}

// The component choice and the archive program not there: each said
// nothing (a silent -1; an old answer file of the choice even passed for
// this one). Now each is named with the path looked for, and nothing is
// chosen or extracted.
std::vector<std::vector<std::string>>& Tool_Messages() {
  static std::vector<std::vector<std::string>> m;
  return m;
}
bool Take_Tool_Message(const std::string& title, const std::vector<std::string>& lines, bool) {
  std::vector<std::string> all{title};
  all.insert(all.end(), lines.begin(), lines.end());
  Tool_Messages().push_back(all);
  return false;
}

TEST_F(ESKO_Archive, ToolsThatCannotBeStartedAreNamed) {
  Tool_Messages().clear();
  kuvo::Set_User_Message_Hook(&Take_Tool_Message);
  std::ofstream(base_ / "TEMP" / "Tirsel.tmp") << "31 206 \xAE" << "alt\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF 0\n";
  EXPECT_EQ(kuvo::Select_JZT_Bauteil(1), nullptr);

  const fs::path archive = base_ / "B.7z";
  std::ofstream(archive) << "x";
  const std::string path = ::getenv("PATH") != nullptr ? ::getenv("PATH") : "";
  ::setenv("PATH", (base_ / "proj").c_str(), 1);  // a folder without 7za
  const int rc = kuvo::Extract_7z_Archive(archive.c_str(), "AAAA.EX1", (base_ / "proj").c_str());
  ::setenv("PATH", path.c_str(), 1);
  kuvo::Set_User_Message_Hook(nullptr);
  EXPECT_EQ(rc, 5);
  const std::vector<std::vector<std::string>> expected = {
      {"Fehler", "Das Programm Tirsel (Auswahl von Bauteilen) kann nicht gestartet werden:",
       (base_ / "EXEC").string() + "/Tirsel.exe", "Die Datei ist nicht vorhanden.", "Bitte prüfen Sie die Installation."},
      {"Fehler", "Das Programm 7za (Archivprogramm) kann nicht gestartet werden:", "7za (im Suchpfad PATH)",
       "Die Datei ist nicht vorhanden.", "Bitte prüfen Sie die Installation."}};
  EXPECT_EQ(Tool_Messages(), expected);
}

// An archive without the member AAAA.EX1, while TEMP still holds one from
// an earlier reading (of another component): the reading is refused and
// names the member; the earlier file is never read. Each reading unpacks
// into a folder of its own and removes it afterwards.
TEST_F(ESKO_Archive, AMissingMemberIsNeverTakenFromAnEarlierReading) {
  const fs::path whole = base_ / "Ganz.7z";
  const fs::path without = base_ / "OhneEX1.7z";
  Make_Archive(base_ / "pack1", "AAAA.EX1", std::string(kHead) + "9 «Fremd» -1 -1\n", whole);
  Make_Archive(base_ / "pack2", "AAAA.KXB", "\nPOINTS 0\n", without);
  std::ofstream(base_ / "TEMP" / "AAAA.EX1") << kHead << "9 «Fremd» -1 -1\n";
  for (const fs::path& archive : {whole, without}) {
    header_ = kuvo::ESKO_Export_Header{};
    header_.extobj = 1;
    header_.extobjlink = archive.string();
    header_.path = (base_ / "proj" / "X.EX1").string();
    testing::internal::CaptureStdout();
    const int rc = kuvo::Read_EX1_Datei(&header_);
    const std::string console = testing::internal::GetCapturedStdout();
    if (archive == whole) {
      ASSERT_EQ(rc, 1);
      EXPECT_EQ(header_.lkom.size(), 1u);
      continue;
    }
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(header_.lkom.empty());
    EXPECT_EQ(console,
              "XIMPORT: Die Daten konnten nicht aus der Archivdatei extrahiert werden!\n"
              "XIMPORT: Die Archivdatei " + without.string() + " enthält keine Datei AAAA.EX1.\n");
  }
  // Nothing of the readings is left in TEMP but the tool's log and the file
  // put there before.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(base_ / "TEMP")) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"7zprot.txt", "AAAA.EX1"}));
}

}  // namespace
