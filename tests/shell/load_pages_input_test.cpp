// Typing into the number fields of the building-model pages (tab 1) and of
// the actions and load cases (tab 4) of the example building, the way a
// user would: every bad kind of text into every field, then one valid value
// per field. Nothing that is no finite number within the field's range may
// reach the document or the saved project file; every refusal says so; the
// saved file reads back identically.
//
// Field positions are screen points at 1280 × 1024 (checked against
// screenshots of the pages): the page's area origin plus the field's place
// in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

struct Field {
  const char* name;
  int x, y;
  const char* valid;      // a value within the range, typed in the valid run
  const char* in_file;    // how the saved project file holds it
};

struct Page {
  const char* name;
  std::string open;  // events that open the page (and make its fields editable)
  std::vector<Field> fields;
};

// Tab 1 (tree entries at x 80: Gebäudemodell 67, Windlasten 103,
// Bremslasten 125, Erddruck 147, Erdbebenlasten 169, Imperfektionen 191,
// Steifigkeiten 227; the wind entry opens its sub-entries below it, so the
// wind page comes last) and tab 4 first (the earth-pressure load case of
// tab 1 would move the actions of its tree). The storey tables stand in the page
// area at (182, 46): a row's fields at x 270, 356, 439, 526, 606.
const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      // Action 2 "Verkehrslasten", its factors no longer automatic.
      {"Einwirkung 2",
       "tab 4\n" + Click_At(293, 126) + Click_At(727, 455),
       {{"sup", 785, 477, "1.45", nullptr},
        {"inf", 885, 477, "0.1", nullptr},
        {"psi0", 785, 501, "0.65", " 0.65 0.45 0.25 1.45 0.10"},
        {"psi1", 885, 501, "0.45", nullptr},
        {"psi2", 985, 501, "0.25", nullptr},
        {"psi2E", 885, 525, "0.2", nullptr}}},
      // Load case 2 "Verkehr", its automatic loads switched off: wall 13
      // and column 10.
      {"Lastfall 2",
       Click_At(63, 88) + Click_At(290, 125) + Click_At(99, 129),
       {{"Wand 13 qa", 629, 321, "7.77", nullptr},
        {"Wand 13 qe", 719, 321, "8.88", nullptr},
        {"Wand 13 H", 809, 321, "1.11", nullptr},
        {"Stütze 10 V", 629, 505, "9.99", nullptr}}},
      {"Gebäudemodell",
       "tab 1\n" + Click_At(80, 67),
       {{"Höhe oberhalb", 475, 406, "6.4", " 6.400 2.800 3.100 0.200 0.100 12.500 10.500 30.000"},
        {"Höhe der Wandscheiben", 475, 465, "2.8", nullptr},
        {"Höhe unterhalb", 475, 512, "3.1", nullptr},
        {"Lx", 711, 548, "12.5", nullptr},
        {"oy", 526, 576, "0.1", nullptr},
        {"Ly", 917, 601, "10.5", nullptr},
        {"ox", 526, 638, "0.2", nullptr},
        {"Dachneigung", 925, 290, "30", nullptr},
        {"Anzahl der Geschosse", 667, 691, "4", " 1 40 10 5 1 4 2.900 1 1 1"},
        {"Höhe h_F", 930, 691, "2.9", nullptr}}},
      {"Steifigkeiten",
       Click_At(80, 227),
       {{"Anteil Biegemomente", 867, 622, "40", nullptr},
        {"Anteil Vertikallasten", 867, 661, "10", nullptr},
        {"Anteil Wölbkraft", 867, 702, "5", nullptr}}},
      // "manuell" with one row (the count is typed first, as the user does).
      {"Erdbebenlasten manuell",
       Click_At(80, 169) + Click_At(317, 199) + Type_Into(307, 268, "1"),
       {{"x", 270, 328, "1.5", " 1.500 3.500 4.500 2.500 5.500"},
        {"Py", 356, 328, "2.5", nullptr},
        {"y", 439, 328, "3.5", nullptr},
        {"Px", 526, 328, "4.5", nullptr},
        {"h", 606, 328, "5.5", nullptr},
        {"Anzahl", 307, 268, "1", nullptr}}},
      // Braking loads: the count opens the category and one row. The
      // braking, earth-pressure and imperfection pages set the row's height
      // h themselves (top of the storey, h_unten + h = 3.1 + 2.8 m in the
      // valid run): typed, it is checked, then replaced.
      {"Bremslasten",
       Click_At(80, 125) + Type_Into(417, 194, "1"),
       {{"x", 270, 314, "1.25", " 1.250 3.250 4.250 2.250 5.900"},
        {"Py", 356, 314, "2.25", nullptr},
        {"y", 439, 314, "3.25", nullptr},
        {"Px", 526, 314, "4.25", nullptr},
        {"h", 606, 314, "5.25", nullptr},
        {"Anzahl", 417, 194, "1", nullptr}}},
      // Earth pressure: switched on, its single row.
      {"Erddruck",
       Click_At(80, 147) + Click_At(217, 225),
       {{"x", 270, 288, "1.75", " 1.750 3.750 4.750 2.750 5.900 1"},
        {"Py", 356, 288, "2.75", nullptr},
        {"y", 439, 288, "3.75", nullptr},
        {"Px", 526, 288, "4.75", nullptr},
        {"h", 606, 288, "5.75", nullptr}}},
      // Imperfections "manuell" with one row.
      {"Imperfektionen manuell",
       Click_At(80, 191) + Click_At(317, 199) + Type_Into(307, 268, "1"),
       {{"x", 270, 328, "1.125", " 1.125 3.125 4.125 2.125 "},
        {"Py", 356, 328, "2.125", nullptr},
        {"y", 439, 328, "3.125", nullptr},
        {"Px", 526, 328, "4.125", nullptr},
        {"h", 606, 328, "5.125", nullptr},
        {"Anzahl", 307, 268, "1", nullptr}}},
      // The three "autom." switches off, so that the values can be typed.
      {"Windlasten",
       Click_At(80, 103) + Click_At(986, 586) + Click_At(986, 636) + Click_At(986, 661),
       {{"q_ref", 920, 586, "0.47", nullptr},
        {"Höhe über NN", 920, 611, "120", nullptr},
        {"Höhenfaktor", 920, 636, "1.1", nullptr},
        {"q_ref,eff", 920, 661, "0.52", " 0.470 120.000 1.100 0.520"}}},
      // Tab 2, the side panel of the plan: the new wall's length, the shift
      // and the turn (kept in #BASICS until "ausführen").
      {"Wandscheiben",
       "tab 2\n",
       {{"Länge", 133, 281, "4.25", " 0.520 4.250 0.240 0.500\n 0.250 15.000 1\n"},
        {"dx", 133, 415, "0.5", nullptr},
        {"dy", 133, 437, "0.25", nullptr},
        {"Winkel", 133, 541, "15", nullptr}}},
      // The slab's load scheme "standard": its four edge distances.
      {"Deckenplatte",
       Click_At(73, 133),
       {{"Rand links", 50, 292, "0.1", " 0 0.100000 0.200000 0.300000 0.400000 1"},
        {"Rand oben", 96, 246, "0.2", nullptr},
        {"Rand rechts", 141, 292, "0.3", nullptr},
        {"Rand unten", 96, 338, "0.4", nullptr}}},
  };
  return pages;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The events that open page `p` and type each of `texts` (an empty text
// empties the field) into every field of it; *typed counts them on.
std::string Type_Into_Page(const Page& p, const std::vector<std::string>& texts, int* typed) {
  std::string events = p.open;
  for (const Field& f : p.fields) {
    for (const std::string& text : texts) {
      events += text.empty() ? Empty_Field(f.x, f.y) : Type_Into(f.x, f.y, text);
      ++*typed;
    }
  }
  return events;
}

// The events that type each of `texts` into every field of every page, one
// after the other; *typed counts them.
std::string Type_Everywhere(const std::vector<std::string>& texts, int* typed) {
  std::string events;
  *typed = 0;
  for (const Page& p : Pages()) events += Type_Into_Page(p, texts, typed);
  return events;
}

// The events that open page `i` alone, on a fresh start: the tab it stands
// on (that of the nearest page before it that names its tab; the list opens
// a page from the one before it) and its own events.
std::string Open_Alone(std::size_t i) {
  const std::vector<Page>& pages = Pages();
  for (std::size_t k = i + 1; k-- > 0;) {
    const std::string& open = pages[k].open;
    if (open.compare(0, 4, "tab ") == 0) return k == i ? open : open.substr(0, open.find('\n') + 1) + pages[i].open;
  }
  return pages[i].open;
}

// Texts that are no number, and 1e308, which lies outside every range of
// these pages: each typing is refused with a message of its own (the old
// value stays, so the next one meets the same field), and the file stays
// sound. One test per page (on a fresh start), so that each stays well
// under the time limit of a busy machine.
class Load_Page_Input : public Page_Input_Test, public ::testing::WithParamInterface<int> {};

TEST_P(Load_Page_Input, TextsThatAreNoNumberOfAnyFieldAreRefusedEverywhere) {
  const std::size_t i = static_cast<std::size_t>(GetParam());
  const Page& page = Pages()[i];
  std::vector<std::string> kinds;
  for (const std::string& t : Bad_Number_Texts())
    if (t != "-1" && t != "0" && t != "-0") kinds.push_back(t);
  kinds.push_back("");  // the emptied field
  int typed = 0;
  std::string events = Open_Alone(i);
  events += Type_Into_Page(page, kinds, &typed).substr(page.open.size());
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0) << page.name;
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"), typed) << page.name << "\n" << run.transcript;
  // 1e308 is refused by the range, naming the field.
  const struct {
    const char* page;
    const char* says;
  } namen[] = {
      {"Steifigkeiten", "Anteil p: 1e+308 liegt au\u00dferhalb von 0 bis 100 %; der bisherige Wert bleibt."},
      {"Einwirkung 2", "Kombinationsbeiwert psi0: 1e+308 liegt au\u00dferhalb von 0 bis 1;"},
      {"Lastfall 2", "Wandlast qa: 1e+308 liegt au\u00dferhalb von -100000 bis 100000 kN/m;"},
  };
  for (const auto& n : namen) {
    if (std::string(n.page) == page.name) {
      EXPECT_NE(run.transcript.find(n.says), std::string::npos) << n.says;
    }
  }
  EXPECT_FALSE(Has_Nonfinite_Number(run.document)) << page.name;
  EXPECT_FALSE(Has_Nonfinite_Number(run.project)) << page.name;
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << page.name << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Pages, Load_Page_Input, ::testing::Range(0, static_cast<int>(Pages().size())));

class Load_Pages_Input : public Page_Input_Test {};

// -1, 0 and -0 lie inside some ranges (offsets, shares, loads) and outside
// others (heights, lengths, partial factors of at least 1): whatever a field
// takes, the file holds it within the reader's range (it reads back without
// a message), every message is a refusal naming a range, and nothing
// non-finite appears.
TEST_F(Load_Pages_Input, SmallNumbersAreTakenOrRefusedByTheRange) {
  int typed = 0;
  const Page_Run run = Run_Example(Type_Everywhere({"-1", "0", "-0"}, &typed));
  EXPECT_EQ(run.exit_code, 0);
  // A closed range is named "liegt außerhalb von …", one open below "muss
  // größer als … und höchstens … sein".
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"),
            Count(run.transcript, "liegt au\u00dferhalb von") + Count(run.transcript, " muss gr\u00f6\u00dfer als "))
      << run.transcript;
  // The storey height refuses -1 and 0; a wall load takes all three.
  EXPECT_NE(run.transcript.find("H\u00f6he der Wandscheiben: -1 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 100 m sein"),
            std::string::npos);
  EXPECT_NE(run.transcript.find("H\u00f6he der Wandscheiben: 0 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens 100 m sein"),
            std::string::npos);
  EXPECT_EQ(run.transcript.find("Wandlast qa:"), std::string::npos);
  EXPECT_FALSE(Has_Nonfinite_Number(run.document));
  EXPECT_FALSE(Has_Nonfinite_Number(run.project));
  EXPECT_EQ(run.project.find(" -0.000"), std::string::npos) << "-0 is stored as 0";
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// One valid value per field: taken without a message, saved as typed and
// read back identically.
TEST_F(Load_Pages_Input, ValidValuesReachTheFileAndTheDocument) {
  std::string events;
  for (const Page& p : Pages()) {
    events += p.open;
    for (const Field& f : p.fields) events += Type_Into(f.x, f.y, f.valid);
  }
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.transcript.find("MESSAGE"), std::string::npos) << run.transcript;
  for (const Page& p : Pages()) {
    for (const Field& f : p.fields) {
      if (f.in_file != nullptr) {
        EXPECT_NE(run.project.find(f.in_file), std::string::npos) << p.name << ": " << f.in_file;
      }
    }
  }
  // The document computes with them (code page 850: « and » are AE, AF):
  // the storey height of the model
  // chapter, the slab shares of the annotations, the earthquake row and the
  // loads of wall 13 in load case 2 (H, qa, qe).
  for (const char* shown : {"\xae  2.80 m\xaf", "mit 40 % abgesch", "zu 5 % ber",
                            "     1       1.50     2.50     3.50     4.50     5.50",
                            "    13       1.11       7.77       8.88"}) {
    EXPECT_NE(run.document.find(shown), std::string::npos) << shown;
  }
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

}  // namespace
}  // namespace kuvo_test

namespace kuvo_test {
namespace {

// The cases reported against these pages, typed as reported: each is
// refused with a message naming the field and its range (or saying that the
// text is no number), and the saved file reads back identically.
//   slab share p "inf", earthquake "manuell" row height "nan", psi0 of
//   action 2 "nan"; a wall load of 1e12 kN/m, psi0 = 1e9, q_ref = 1e9
//   kN/m²; load case 2, wall 13 qa typed as 300 nines.
TEST_F(Load_Pages_Input, ReportedCasesAreRefusedWithAMessage) {
  const std::string events =
      // tab 4: action 2, factors typed; load case 2, wall 13
      "tab 4\n" + Click_At(293, 126) + Click_At(727, 455) + Type_Into(785, 501, "nan") +
      Type_Into(785, 501, "1e9") + Click_At(63, 88) + Click_At(290, 125) + Click_At(99, 129) +
      Type_Into(629, 321, "1e12") + Type_Into(629, 321, std::string(300, '9')) +
      // tab 1: "Steifigkeiten", earthquake "manuell" with one row, wind
      "tab 1\n" + Click_At(80, 227) + Type_Into(867, 662, "inf") + Click_At(80, 169) + Click_At(317, 199) +
      Type_Into(307, 268, "1") + Type_Into(606, 328, "nan") + Click_At(80, 103) + Click_At(986, 661) +
      Type_Into(920, 661, "1e9");
  const Page_Run run = Run_Example(events);
  EXPECT_EQ(run.exit_code, 0);
  for (const char* shown : {
           "| \u00bbnan\u00ab ist keine g\u00fcltige Zahl; der bisherige Wert bleibt.",
           "| Kombinationsbeiwert psi0: 1000000000 liegt au\u00dferhalb von 0 bis 1; der bisherige Wert bleibt.",
           "| Wandlast qa: 1e+12 liegt au\u00dferhalb von -100000 bis 100000 kN/m; der bisherige Wert bleibt.",
           "| \u00bb9999999999999999999999999999999999999999\u2026\u00ab ist keine g\u00fcltige Zahl; der bisherige Wert "
           "bleibt.",
           "| \u00bbinf\u00ab ist keine g\u00fcltige Zahl; der bisherige Wert bleibt.",
           "| wirksamer Basisgeschwindigkeitsdruck q_ref,eff: 1000000000 muss gr\u00f6\u00dfer als 0 und h\u00f6chstens "
           "10 kN/m\u00b2 sein; der bisherige Wert bleibt."}) {
    EXPECT_NE(run.transcript.find(shown), std::string::npos) << shown << "\n" << run.transcript;
  }
  EXPECT_EQ(Count(run.transcript, "MESSAGE Fehler"), 7) << run.transcript;
  // Nothing of it in the file: action 2 keeps psi0 = 0.70, the slab share
  // 50 %, q_ref,eff 0.39.
  EXPECT_NE(run.project.find(" 0.70 0.50 0.30 1.50 0.00"), std::string::npos);
  EXPECT_NE(run.project.find(" 1 50 0 0 1 3 2.750 1 1 1"), std::string::npos);
  EXPECT_NE(run.project.find(" 0.390 3.750 0.240 0.000\n"), std::string::npos);
  EXPECT_FALSE(Has_Nonfinite_Number(run.document));
  EXPECT_FALSE(Has_Nonfinite_Number(run.project));
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

}  // namespace
}  // namespace kuvo_test
