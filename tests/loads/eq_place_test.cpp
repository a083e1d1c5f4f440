// Place search in the zone database: decoding, matching at word boundaries,
// the choice, the tree file and the messages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "loads/eq_place.h"
#include "common/usermsg.h"

namespace {

// Encoder of the database format, written from its description: key bytes
// ('0'+d) ^ 0x5A, length bytes ^ 0x3C, text bytes + 17 + 7·last digit.
std::string Record(const std::string& key, const std::string& name_utf8, const std::string& numbers) {
  // The conversion to CP850 comes first because the length and the shift below work on single
  // bytes: "ü" must count as one byte, not two.
  const std::string text = kuvo::Utf8_To_Cp850("«" + name_utf8 + "» " + numbers);
  std::string out;
  for (char c : key) out += static_cast<char>(c ^ 0x5A);
  char len[8];
  // The length covers the 8 key bytes and the text, but not these three digits. «Ab» with its 34
  // characters of numbers gives 39 text bytes, so 8 + 39 is written as "047".
  std::snprintf(len, sizeof len, "%03d", static_cast<int>(8 + text.size()));
  for (int i = 0; i < 3; ++i) out += static_cast<char>(len[i] ^ 0x3C);
  // The shift depends on the last key digit: 17 for 06611000, 24 for 06611001, 80 for 08111009.
  const int k = 17 + 7 * (key.back() - '0');
  for (unsigned char c : text) out += static_cast<char>((c + k) % 256);
  return out;
}

std::vector<std::string> g_messages;
bool Message_Hook(const std::string&, const std::vector<std::string>& lines, bool) {
  std::string all;
  // Joins the lines of one message with a bar, so a test compares a whole message as one string.
  for (const std::string& l : lines) all += (all.empty() ? "" : "|") + l;
  g_messages.push_back(all);
  return false;
}
// Zero-based index into the candidate list; -1 stands for a cancelled choice.
int g_choice = -1;
int g_choice_calls = 0;
int Choice(const std::vector<kuvo::Ort_Eintrag>&) {
  ++g_choice_calls;
  return g_choice;
}

class EQ_Place : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array.
    char templ[] = "/tmp/kuvo_zimp_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    kuvo::Set_ZIMP_Folder(dir_);
    kuvo::Set_User_Message_Hook(&Message_Hook);
    kuvo::Set_Ort_Auswahl_Fct(&Choice);
    g_messages.clear();
    g_choice = -1;
    g_choice_calls = 0;
    std::string db;
    db += Record("06611000", "Ab", "1 34117 0 93000 511900 0 0 0 0 3 2");
    db += Record("06611001", "Abc", "2 34118 0 93100 512000 0 0 0 0 3 2");
    db += Record("06633010", "Ab-Cd", "3 34359 0 94500 513000 0 0 0 0 2 3");
    db += Record("06633011", "Ab (Cd)", "4 34360 0 94600 513100 0 0 0 0 2 4");
    db += Record("08111007", "üb", "5 70173 0 91100 484700 0 0 0 0 4 2");
    db += Record("08111008", "Übach", "6 70174 0 91200 484800 0 0 0 0 4 3");
    db += Record("08111009", "Üb, Markt", "7 70175 0 91300 484900 0 0 0 0 5 1");
    // Repeats the key of "Ab-Cd" with other numbers, so results taken from the wrong record would
    // show up as 11, 22, 6 and 5.
    db += Record("06633010", "Ab-Cd zweiter Satz", "9 99999 0 11 22 0 0 0 0 6 5");
    std::ofstream(dir_ + "/ZIMP.bin", std::ios::binary) << db;
    // Question marks fill the open key digits. There is deliberately no district line for 08111.
    std::ofstream(dir_ + "/ZIMP-Tree.DAT", std::ios::binary)
        << kuvo::Utf8_To_Cp850("06?????? Hessen\n066????? Regierungsbezirk\n06611??? Stadt A\n"
                               "06633??? Landkreis B\n08?????? Baden-Württemberg\n");
  }
  void TearDown() override {
    // The hooks and the folder outlive the fixture, so they are reset here for later tests.
    kuvo::Set_User_Message_Hook(nullptr);
    kuvo::Set_Ort_Auswahl_Fct(nullptr);
    kuvo::Set_ZIMP_Folder("");
    std::filesystem::remove_all(dir_);
  }
  int Search(const std::string& text) {
    return kuvo::Search_ZIMP_Ort(text, name_, kreis_, land_, a_, b_, c_, d_);
  }
  // The start values "-" and -1 occur in no record, which makes an output left untouched by a
  // search recognisable.
  std::string dir_, name_ = "-", kreis_ = "-", land_ = "-";
  int a_ = -1, b_ = -1;
  double c_ = -1, d_ = -1;
};

TEST_F(EQ_Place, WordBoundaryMatching) {
  struct Fall {
    const char* name;
    bool passt;
  } faelle[] = {{"Ab", true},       {"Ab Cd", true},  {"Ab-Cd", true}, {"Ab, Cd", true},
                {"Ab/Cd", true},    {"Ab (Cd)", true}, {"Abc", false}, {"Xab", false}};
  // The search text is already lower case while the names are not. "Abc" fails at the end of the
  // match, "Xab" at its beginning.
  for (const Fall& f : faelle) EXPECT_EQ(kuvo::Ort_Passt(f.name, "ab"), f.passt) << f.name;
  std::string t = "ÄÖÜ AZ äß";
  kuvo::Lower_Ort_Text(t);
  EXPECT_EQ(t, "äöü az äß");
}

TEST_F(EQ_Place, SeveralCandidatesAreChosen) {
  g_choice = 1;  // the second candidate: "Ab-Cd"
  ASSERT_EQ(Search("  ab "), 1);
  const std::vector<kuvo::Ort_Eintrag>& l = kuvo::Get_Ort_Liste();
  // "Abc" is not found; the second record of key 06633010 is found again.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].Name, "Ab");
  EXPECT_EQ(l[0].PLZ, 34117);
  EXPECT_EQ(l[0].Kreis, "Stadt A");
  EXPECT_EQ(l[0].Land, "Hessen");
  EXPECT_EQ(l[2].Name, "Ab (Cd)");
  EXPECT_EQ(l[3].Name, "Ab-Cd zweiter Satz");
  EXPECT_EQ(g_choice_calls, 1);
  // Outputs from the first record with the chosen key.
  EXPECT_EQ(name_, "Ab-Cd");
  EXPECT_EQ(kreis_, "Landkreis B");
  EXPECT_EQ(land_, "Hessen");
  // These are the last two numbers of the record; the coordinates are its fourth and fifth. 94500
  // is packed as 9°45′00″.
  EXPECT_EQ(a_, 2);
  EXPECT_EQ(b_, 3);
  EXPECT_EQ(c_, 94500.0);
  EXPECT_EQ(d_, 513000.0);
  EXPECT_TRUE(g_messages.empty());
}

TEST_F(EQ_Place, SingleCandidateWithoutSheetAndUmlauts) {
  // "ÜB" finds "üb" and "Üb, Markt" but not "Übach".
  g_choice = 0;
  ASSERT_EQ(Search("ÜB"), 1);
  EXPECT_EQ(kuvo::Get_Ort_Liste().size(), 2u);
  EXPECT_EQ(name_, "üb");
  // No district line for 08111: "keine Angaben"; the state is there.
  EXPECT_EQ(kreis_, "keine Angaben");
  EXPECT_EQ(land_, "Baden-Württemberg");
  // The search above had two candidates and used the choice, so the count must restart before the
  // next check.
  g_choice_calls = 0;
  ASSERT_EQ(Search("üb, markt"), 1);  // whole name: one candidate
  EXPECT_EQ(g_choice_calls, 0);
  EXPECT_EQ(name_, "Üb, Markt");
  EXPECT_EQ(a_, 5);
  EXPECT_EQ(b_, 1);
}

TEST_F(EQ_Place, RefusalsAndMessages) {
  // One letter is left after trimming, which is too short to search for.
  EXPECT_EQ(Search(" a "), 0);
  EXPECT_EQ(Search("Zz"), 0);
  g_choice = -1;
  EXPECT_EQ(Search("ab"), 0);  // cancelled: no message
  EXPECT_EQ(name_, "-");
  // Three searches leave two messages, because the cancelled one adds none.
  ASSERT_EQ(g_messages.size(), 2u);
  EXPECT_EQ(g_messages[0], "Geben Sie bitte eine|sinnvolle Ortsbezeichnung ein");
  EXPECT_EQ(g_messages[1], "Keinen Ort mit dem Namen 'Zz' gefunden!");
  std::filesystem::remove(dir_ + "/ZIMP.bin");
  // The choice is still set to cancel, which also returns 0; only the message proves that the
  // missing database was noticed.
  EXPECT_EQ(Search("ab"), 0);
  EXPECT_EQ(g_messages.back(), "7R-ZIMP ist nicht korrekt installiert.|Bitte wählen Sie eine andere Methode.");
}

TEST_F(EQ_Place, DamagedDatabaseAndShortTreeLine) {
  // A record cut in its text ends the reading without reading past the end.
  std::string db = Record("06611000", "Ab", "1 34117 0 93000 511900 0 0 0 0 3 2");
  // Keeps 8 key bytes, 3 length bytes and 4 of the 44 text bytes, while the length still announces
  // the full record. "Ab Zwei" would match "ab", so a list of one shows that it was dropped.
  db += Record("06611001", "Ab Zwei", "2 34118 0 93100 512000 0 0 0 0 3 2").substr(0, 15);
  std::ofstream(dir_ + "/ZIMP.bin", std::ios::binary) << db;
  // A tree line shorter than 10 characters ends the lookup.
  std::ofstream(dir_ + "/ZIMP-Tree.DAT", std::ios::binary) << "kurz\n06?????? Hessen\n";
  // Succeeds although the choice is set to cancel, since a single candidate is taken without
  // asking.
  ASSERT_EQ(Search("ab"), 1);
  EXPECT_EQ(kuvo::Get_Ort_Liste().size(), 1u);
  EXPECT_EQ(land_, "keine Angaben");
  EXPECT_EQ(kreis_, "keine Angaben");
}

TEST_F(EQ_Place, ShippedSampleDatabase) {
  // Only the search folder moves to the source tree; TearDown still deletes just the temporary
  // directory.
  kuvo::Set_ZIMP_Folder(std::string(KUVO_SOURCE_DIR) + "/data/zimp");
  g_choice = 1;
  ASSERT_EQ(Search("musterdorf"), 1);
  EXPECT_EQ(name_, "Musterdorf (Ost)");
  EXPECT_EQ(kreis_, "Landkreis Musterland");
  EXPECT_EQ(c_, 94700.0);
  EXPECT_EQ(d_, 513000.0);
}

}  // namespace
