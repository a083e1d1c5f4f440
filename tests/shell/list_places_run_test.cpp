// Places in lists read from the project file (grades, strength classes,
// service classes, materials) that lie outside their list, in copies of the
// example's project file with one word changed: each is named with its
// element and the list's places, the element is not calculated (the
// calculation names it), the file is kept as .bak, and the saved file holds
// the place as it was read, so that the next start names it again. Before,
// the readers and checks took such a place as another entry of the list (a
// steel grade as S235, a masonry class as the list's first or last one, a
// service class as 1) and the element was printed "erfüllt".
#include <gtest/gtest.h>

#include <string>

#include "tests/page_input_fixture.h"
#include "tests/shell/project_words.h"

namespace {

using kuvo_test::Example_Project;
using kuvo_test::Line_Of;
using kuvo_test::Page_Run;
using kuvo_test::With_Word;

class ListPlacesRunTest : public kuvo_test::Page_Input_Test {};

TEST_F(ListPlacesRunTest, APlaceOutsideItsListIsNamedAndItsElementNotCalculated) {
  const std::string example = Example_Project();
  // The words the cases change, as the example holds them.
  ASSERT_EQ(Line_Of(example, 462), "    0 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1");  // bracing 19
  ASSERT_EQ(Line_Of(example, 464), "20 1 1 3");
  ASSERT_EQ(Line_Of(example, 465), "    0 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1");  // column 20
  ASSERT_EQ(Line_Of(example, 478), "    8 2 2 1 2200.000000");                          // wall 21
  ASSERT_EQ(Line_Of(example, 586).substr(0, 10), "10 2 2 0 3");                          // column 22
  ASSERT_EQ(Line_Of(example, 272), " 1 6 4 0");                                           // wall 12
  ASSERT_EQ(Line_Of(example, 73), " 1 6 4 0");                                            // the defaults
  ASSERT_EQ(Line_Of(example, 277).substr(0, 5), " -1 0");                                 // wall 12's unit
  ASSERT_EQ(Line_Of(example, 386), " 1 0 1");                                             // column 16
  ASSERT_EQ(Line_Of(example, 417), "17 1 0 5");
  ASSERT_EQ(Line_Of(example, 317), "    4 4 1 1 1 0 0 1 1");  // wall 15
  ASSERT_EQ(Line_Of(example, 211).substr(0, 5), " 13 -");
  struct Fall {
    int line, word;
    const char* value;
    const char* says;        // the reader's message: element, value, places
    const char* calculation;  // what the calculation says of the element; "" for the defaults
  };
  const Fall faelle[] = {
      // Bracing 19: grades of post, beam and diagonal (12 grades, 0 to 11).
      {462, 1, "99", "Stahldaten der Wand 19: Zeile 1, Wert Stahlgüte der Stiele: 99 liegt außerhalb von 0 bis 11",
       "Wandscheibe 19: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Zeile 1, Wert "
       "Stahlgüte der Stiele: 99"},
      {462, 2, "-1", "Stahldaten der Wand 19: Zeile 1, Wert Stahlgüte des Riegels: -1 liegt außerhalb von 0 bis 11",
       "Wandscheibe 19: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"},
      {462, 3, "12",
       "Stahldaten der Wand 19: Zeile 1, Wert Stahlgüte der Diagonalen: 12 liegt außerhalb von 0 bis 11",
       "Wandscheibe 19: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"},
      // Column 20.
      {465, 1, "12", "Stahldaten der Stütze 20: Zeile 1, Wert Stahlgüte der Stiele: 12 liegt außerhalb von 0 bis 11",
       "Stütze 20: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"},
      // Wall 21: concrete (33 places of list code 7) and steel (3 places).
      {478, 0, "-1", "Stahlbetondaten der Wand 21: Betongüte (Listenplatz) = -1 liegt außerhalb von 0 bis 32",
       "Wandscheibe 21: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Betongüte"},
      {478, 1, "99", "Stahlbetondaten der Wand 21: Betonstahl (Listenplatz) = 99 liegt außerhalb von 0 bis 2",
       "Wandscheibe 21: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Betonstahl"},
      // Column 22, its column options.
      {586, 0, "99", "Stahlbetondaten der Stütze 22: Betongüte (Listenplatz) = 99 liegt außerhalb von 0 bis 32",
       "Stütze 22: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Betongüte"},
      // Wall 12: its unit strength class (12 classes).
      {272, 1, "99",
       "Mauerwerksdaten der Wand 12: Steinfestigkeitsklasse (Listenplatz) = 99 liegt außerhalb von 0 bis 11",
       "Wandscheibe 12: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Steinfestigkeitsklasse"},
      {272, 1, "-1",
       "Mauerwerksdaten der Wand 12: Steinfestigkeitsklasse (Listenplatz) = -1 liegt außerhalb von 0 bis 11",
       "Wandscheibe 12: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Steinfestigkeitsklasse"},
      // Wall 12: its catalogue unit (-1 none, 28 clay units): it was read
      // without a word and calculated as a unit of no catalogue.
      {277, 0, "99", "Mauerwerksdaten der Wand 12: Katalogstein (Listenplatz) = 99 liegt außerhalb von -1 bis 27",
       "Wandscheibe 12: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Katalogstein"},
      {277, 0, "28", "Mauerwerksdaten der Wand 12: Katalogstein (Listenplatz) = 28 liegt außerhalb von -1 bis 27",
       "Wandscheibe 12: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Katalogstein"},
      // The masonry defaults (saved as 11 before, without a word).
      {73, 1, "99",
       "Mauerwerksdaten der Voreinstellungen: Steinfestigkeitsklasse (Listenplatz) = 99 liegt außerhalb von 0 "
       "bis 11",
       ""},
      // Timber column 16: its service class (1 to 3), line 21 of its record.
      {386, 2, "4",
       "Holzdaten der Stütze 16: Zeile 21, Wert Nutzungsklasse der Stütze: 4 liegt außerhalb von 1 bis 3",
       "Stütze 16: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"},
      // Timber wall 15: the service class of its front side (it was printed
      // "4" and calculated).
      {317, 8, "4", "Holzdaten der Wand 15: Nutzungsklasse vorne = 4 liegt außerhalb von 1 bis 3",
       "Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft: Nutzungsklasse vorne"},
      // Wall 17's header naming another material: wall 17 named, wall 18
      // reads its own record (both had the defaults' product, "erfüllt").
      {417, 3, "6",
       "Lesefehler in Kapitel MATERIAL, Zeile 417, bei Wand 17: Materialdaten nicht gelesen (Kopfzeile \"17 1 0 6\" statt "
       "\"17 1 0 5\") - das Element wird nicht berechnet, bis der Wert berichtigt ist",
       "Wandscheibe 17: Steifigkeitskennwerte nicht ermittelbar (Elementdaten fehlerhaft: Materialdaten nicht "
       "gelesen"},
      // Wall 13's material -1: named with wall 13 (it was named as wall 12).
      {211, 14, "-1",
       "Kapitel OBJECTS, Zeile 211: Wand 13: Material = -1 liegt außerhalb von 0 bis 5 - das Element wird nicht "
       "berechnet, bis der Wert berichtigt ist",
       "Wandscheibe 13: Steifigkeitskennwerte nicht ermittelbar (Elementdaten fehlerhaft: Material = -1"},
  };
  for (const Fall& f : faelle) {
    const std::string project = With_Word(example, f.line, f.word, f.value);
    ASSERT_FALSE(project.empty()) << f.says;
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", project);
    EXPECT_EQ(run.exit_code, 0) << f.says;
    EXPECT_NE(run.transcript.find("konnte nicht vollständig gelesen werden"), std::string::npos) << f.says;
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_NE(run.transcript.find(f.calculation), std::string::npos) << f.calculation << "\n" << run.transcript;
    // No other element is named for it (wall 12 was named for wall 13's
    // material, walls 17 and 18 took the defaults).
    EXPECT_EQ(run.transcript.find("nicht unverändert lesbar"), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_EQ(run.transcript.find("Voreinstellungen ihres Materials"), std::string::npos) << f.says;
    EXPECT_TRUE(kuvo_test::Page_Read(run.root + "/work/HAUS1.INP.bak") == project) << f.says;
    std::string why;
    EXPECT_TRUE(Refused_Again(run, f.says, &why)) << f.says << ": " << why;
    EXPECT_TRUE(run.project == project) << f.says;
  }
}

}  // namespace
