// Names typed into every kind of text field of the program, the way a user
// types them (umlauts and ß included), confirmed, saved and read back from
// the file the program wrote (code page 850: one byte a character):
//
// - a name of as many characters as the record holds is kept whole,
//   whatever the text the field showed before and whatever the letters;
// - a longer one is refused with a message naming the length, and the old
//   value stays: no part of the typed text reaches the file.
//
// The records: load cases and actions 44 characters (padded with blanks in
// the project file), the place name of the site value 24 (the page's field),
// the name of a slab scheme 20 (its sheet), the free wood-based panel 99,
// the position of a timber floor 30, a named print option set 48 and a named
// data set 48.
//
// Screen points at 1280 × 1024, checked against screenshots of the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

// The text as the saved files hold it.
std::string Cp850(const std::string& utf8) { return kuvo::Utf8_To_Cp850(utf8); }

// A name of the load records: padded with blanks to 44 characters between
// « and ».
std::string Load_Name(const std::string& name) {
  int chars = 0;
  for (unsigned char c : name) chars += (c & 0xC0) != 0x80 ? 1 : 0;
  return "«" + name + std::string(44 - chars, ' ') + "»";
}

// The first n characters of a UTF-8 text.
std::string First_Chars(const std::string& text, int n) {
  std::size_t at = 0;
  for (int k = 0; k < n && at < text.size(); ++k) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += piece;
  return s;
}

// Tab 4: load case 2 "Verkehr", action 2 "Verkehrslasten", the buttons "neue
// Einwirkung erzeugen" and "neuen Lastfall erzeugen"; the name field of the
// selected record.
const std::string kTab4 = "tab 4\n";
const std::string kLastfall_2 = Press(303, 145);
const std::string kEinwirkung_2 = Press(293, 126);
const std::string kNeue_Einwirkung = Press(626, 68);
const std::string kNeuer_Lastfall = Press(626, 98);
const std::string kName_Tab4 = Press(675, 217);

// Tab 1, Erdbebenlasten "automatisch", the sheet of the site value and its
// field "Ort:"; "bestätigen und übernehmen".
const std::string kSaPR = Press(80, 169) + Press(437, 199) + Press(447, 454);
const std::string kOrt = Press(715, 446);
const std::string kSaPR_bestaetigen = Press(830, 722);

// Tab 2, "Deckenplatte", the sheet "Bezeichnung" of the current slab scheme
// and its field.
const std::string kBezeichnung = "tab 2\n" + Press(76, 67) + Press(75, 133) + Press(91, 132);
const std::string kBezeichnung_Feld = Press(100, 243);

// Wall 15 (timber frame): its page "Material", the back sheathing "Freies
// Mat.", "Parameter" opens the sheet "Freies Material"; its name field, its
// OK and the wall sheet's OK; its copy button opens the named data sets,
// whose name field and "speichern" follow.
const std::string kFreies_Material = "tab 2\n" + Press(76, 67) + Press(26, 89) + "dblclick 470 801\n" +
                                     Press(585, 546) + Press(608, 573);
const std::string kFrei_Name = Press(383, 284);
const std::string kFrei_OK = Press(967, 789) + Press(993, 248);
const std::string kDatensaetze = kFreies_Material + Press(519, 789);
const std::string kDatensatz_Name = Press(601, 609);
const std::string kDatensatz_speichern = Press(795, 612);

// "Import/Export", the timber floors of 7R-KWEX, a new position: its name
// field; after OK the frame of the position is dragged in the plan.
const std::string kNeue_Position = "click \"Import/Export\"\n" + Press(805, 110) + Press(272, 280);
const std::string kPosition_Name = Press(663, 524);
const std::string kPosition_Rahmen = "key Enter\nmouse 560 380 move\nmouse 560 380 down\nmouse 620 440 move\n"
                                     "mouse 700 500 move\nmouse 700 500 up\nkey Esc\nkey Esc\n";

// "drucken", "optionale Einstellungen", "Druckoptionen speichern und laden":
// the name field of the tab "speichern".
const std::string kDruckoptionen = "click \"drucken\"\nclick \"optionale Einstellungen\"\nclick 1\n";
const std::string kDruckoption_Name = Press(500, 655);

// The example with a free wood-based panel of valid values on both sides
// of the timber frame wall 15 (the example's panels are all zero, which the
// reader refuses): "Freies Mat." then takes these values.
std::string Example_With_Free_Panel() {
  std::string project = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string zero = " 0  0.000000\n Frei\n" + Repeated(" 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n", 4) +
                           Repeated(" 0.000000 0.000000 0.000000 0.000000 0.000000\n", 3) +
                           " 0.000000 0.000000 0.000000\n 0.000000 \n 0.000000 0.000000 0.000000 0.000000 0\n";
  const std::string panel = " 8  600.000000\n Frei\n" +
                            Repeated(" 3000.000000 200.000000 20.000000 10.000000 15.000000 2.000000\n", 4) +
                            Repeated(" 0.600000 0.700000 0.800000 0.900000 1.100000\n", 3) +
                            " 0.800000 1.000000 2.000000\n 1.300000 \n 0.000000 0.000000 0.000000 0.000000 0\n";
  std::size_t at = project.find("\n15 1 0 0\n    301\n");
  for (int side = 0; side < 2 && at != std::string::npos; ++side) {
    at = project.find(zero, at);
    if (at != std::string::npos) project.replace(at, zero.size(), panel);
  }
  return project;
}

struct Field_Case {
  const char* what;
  std::string open;           // the events up to the press into the field
  int length;                 // characters the record holds
  std::string whole;          // a name of at most that length
  std::string too_long;       // one of more
  std::string close_whole;    // the events after the name that confirm it
  std::string close_refused;  // the same after the refused name
  std::string file;           // the file that keeps it: "" the project file, else in dram/
  std::string saved_whole;    // how the file holds the whole name (UTF-8 here)
  std::string saved_old;      // how it holds the value kept ("" where none is written)
  std::string project = "";   // the project the run starts with ("" the example)
};

std::vector<Field_Case> Cases() {
  const std::string timber_whole = "Spanplatte P5 für Wände im Erdgeschoß, Südflügel und Nordflügel über dem Keller";
  std::string timber_saved = timber_whole;
  for (std::size_t at = timber_saved.find(' '); at != std::string::npos; at = timber_saved.find(' ', at))
    timber_saved.replace(at, 1, "■");  // the file's word keeps a blank as byte 0xFE
  return {
      {"Lastfall 2", kTab4 + kLastfall_2 + kName_Tab4, 44, "Nutzlast Büroräume, Flure und Treppenhäuser.",
       "Nutzlast Büroräume, Flure und Treppenhäuser A", "", "", "",
       Load_Name("Nutzlast Büroräume, Flure und Treppenhäuser."), Load_Name("Verkehr")},
      {"Einwirkung 2", kTab4 + kEinwirkung_2 + kName_Tab4, 44, "Verkehrslasten Wohnen",
       "Verkehrslasten Wohnräume, Flure und Bürogänge", "", "", "", Load_Name("Verkehrslasten Wohnen"),
       Load_Name("Verkehrslasten")},
      {"neue Einwirkung", kTab4 + kNeue_Einwirkung + kName_Tab4, 44, "Schneelasten Dach Nord über Büroräumen",
       "Schneelasten Dach Nord über Büroräumen und Fluren", "", "", "",
       Load_Name("Schneelasten Dach Nord über Büroräumen"), Load_Name("neue Einwirkung")},
      {"neuer Lastfall", kTab4 + kEinwirkung_2 + kNeuer_Lastfall + kName_Tab4, 44,
       "Nutzlast Dachgeschoß über Wohnräumen Süd", "Nutzlast Dachgeschoß über Wohnräumen Süd und Ost", "", "", "",
       Load_Name("Nutzlast Dachgeschoß über Wohnräumen Süd"), Load_Name("neuer Lastfall")},
      {"Ort", kSaPR + kOrt, 24, "Großröhrsdorf-Bühlau Süd", "Großröhrsdorf-Bühlau Nord", kSaPR_bestaetigen,
       kSaPR_bestaetigen, "", "#SAPR-VALUES\n0\n«Großröhrsdorf-Bühlau Süd»\n", "#SAPR-VALUES\n0\n«»\n"},
      {"Lastschema", kBezeichnung + kBezeichnung_Feld, 20, "Erdgeschoß Südflügel", "Erdgeschoß Südflügel Ost",
       "key Enter\n", "key Enter\n", "", "«Erdgeschoß Südflügel»\n", "«standard»\n"},
      {"Freies Material", kFreies_Material + kFrei_Name, 99, timber_whole, Repeated("Güte", 25), kFrei_OK,
       kFrei_OK, "", " " + timber_saved + "\n", " Frei\n", Example_With_Free_Panel()},
      {"Deckentafelposition", kNeue_Position + kPosition_Name, 30, "Decke über Erdgeschoß Süd Büro",
       "Decke über Erdgeschoß Süd Büroräume", kPosition_Rahmen, kPosition_Rahmen, "",
       " 1 0 1 «Decke über Erdgeschoß Süd Büro» ", " 1 0 1 «» "},
      // Refused, the field stays empty: "speichern" asks for a name, and
      // nothing is written.
      {"Druckoptionen", kDruckoptionen + kDruckoption_Name, 48, "Druckoptionen für Wände, Stützen und Übersichten",
       "Druckoptionen für Wände, Stützen und Übersichtsplan", "key Enter\nkey Esc\nkey Esc\n",
       "key Enter\nexpect-message \"Bitte geben Sie eine Bezeichnung\"\nkey Esc\nkey Esc\nkey Esc\n",
       "7R-KUVO.DAT", " «Druckoptionen für Wände, Stützen und Übersichten»\n", ""},
      // Refused, the field keeps its blanks: "speichern" stays inactive.
      {"Datensatz", kDatensaetze + kDatensatz_Name, 48, "Datensatz für Außenwände im Erdgeschoß Südflügel",
       "Datensatz für Außenwände im Erdgeschoß Südflügels", kDatensatz_speichern + "key Esc\nkey Esc\n",
       kDatensatz_speichern + "key Esc\nkey Esc\nkey Esc\n", "7R-KUVO.PSC",
       "~~~~~ Datensatz für Außenwände im Erdgeschoß Südflügel\n", ""},
  };
}

class Text_Fields_Run : public Page_Input_Test {
 protected:
  std::string Saved(const Page_Run& run, const Field_Case& c) {
    return c.file.empty() ? run.project : Page_Read(run.root + "/dram/" + c.file);
  }
};

// A name as long as the record holds, with umlauts, is saved whole; the
// saved project reads back and saves again byte for byte.
TEST_F(Text_Fields_Run, ANameAsLongAsItsRecordIsKeptWhole) {
  for (const Field_Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const Page_Run run = Run_Example(c.open + "type \"" + c.whole + "\"\nkey Enter\n" + c.close_whole, c.project);
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    const std::string saved = Saved(run, c);
    EXPECT_NE(saved.find(Cp850(c.saved_whole)), std::string::npos) << kuvo::Cp850_To_Utf8(saved.substr(0, 400));
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
}

// A name longer than the record is refused with a message naming the
// length; the old value stays and nothing of the typed name is saved.
TEST_F(Text_Fields_Run, ALongerNameIsRefusedWithAMessageAndTheOldValueStays) {
  for (const Field_Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const Page_Run run = Run_Example(c.open + "type \"" + c.too_long + "\"\nkey Enter\n" + c.close_refused, c.project);
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    const std::string message = "Der Text ist zu lang: höchstens " + std::to_string(c.length) + " Zeichen";
    EXPECT_NE(run.transcript.find(message), std::string::npos) << run.transcript;
    const std::string saved = Saved(run, c);
    // Not even the part that would have fitted.
    EXPECT_EQ(saved.find(Cp850(First_Chars(c.too_long, c.length - 3))), std::string::npos);
    if (!c.saved_old.empty()) {
      EXPECT_NE(saved.find(Cp850(c.saved_old)), std::string::npos) << kuvo::Cp850_To_Utf8(saved.substr(0, 400));
    }
  }
}

// A name with the quotes of the files (» «), as German users write
// quotations, is kept as typed: the files quote their texts with « », so a »
// of the text stands doubled there; a name kept as one word keeps the signs
// that stand for a blank or a line end (■ ² ³) behind ESC. The project
// reads back and saves again byte for byte. (Load cases, actions and the
// comment: quoted_text_run_test.)
TEST_F(Text_Fields_Run, ANameWithTheFilesQuotesIsKeptAsTyped) {
  struct Quoted_Case {
    const char* what;
    std::string open, name, close, file, saved;
    std::string project = "";
  };
  const Quoted_Case cases[] = {
      {"Ort", kSaPR + kOrt, "Bühl »Nord«", kSaPR_bestaetigen, "", "#SAPR-VALUES\n0\n«Bühl »»Nord«»\n"},
      {"Lastschema", kBezeichnung + kBezeichnung_Feld, "Schema »A«", "key Enter\n", "", "«Schema »»A«»\n"},
      {"Deckentafelposition", kNeue_Position + kPosition_Name, "Decke »Süd«", kPosition_Rahmen, "",
       " 1 0 1 «Decke »»Süd«» "},
      {"Druckoptionen", kDruckoptionen + kDruckoption_Name, "Optionen »kurz«", "key Enter\nkey Esc\nkey Esc\n",
       "7R-KUVO.DAT", " «Optionen »»kurz«»\n"},
      {"Datensatz", kDatensaetze + kDatensatz_Name, "Satz »Außenwand«", kDatensatz_speichern + "key Esc\nkey Esc\n",
       "7R-KUVO.PSC", "~~~~~ Satz »Außenwand«\n"},
      // A name kept as one word (a blank written as ■): the signs the file
      // uses for a blank or a line end, typed, stand behind ESC.
      {"Freies Material", kFreies_Material + kFrei_Name, "Spanplatte 600 kg/m³ ■ Typ²", kFrei_OK, "",
       " Spanplatte■600■kg/m\x1B³■\x1B■■Typ\x1B²\n", Example_With_Free_Panel()},
  };
  for (const Quoted_Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Page_Run run = Run_Example(c.open + "type \"" + c.name + "\"\nkey Enter\n" + c.close, c.project);
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    const std::string saved = c.file.empty() ? run.project : Page_Read(run.root + "/dram/" + c.file);
    EXPECT_NE(saved.find(Cp850(c.saved)), std::string::npos) << kuvo::Cp850_To_Utf8(saved.substr(0, 400));
    if (c.file.empty()) {
      std::string why;
      EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
    }
  }
}

}  // namespace
}  // namespace kuvo_test
