// The annex chapters of the document: the rows chosen per application and
// the texts of the tables, as the document file holds them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "document/nadprint.h"
#include "common/files/kfile.h"
#include "codes/nad_fixture.h"

namespace kuvo {
namespace {

std::string NAD_Format_For_Test(const char* format, const char* text) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, text);
  return buffer;
}

class NadPrintTest : public test::NadTest {
 protected:
  // The component runs as application `number`; `nads` is the "#NADS" line
  // of its definition (a positive number: no print items of its own).
  void Application(int number, const std::string& nads = "#NADS 1\n") {
    const std::string exec = root_ + "/EXEC";
    char file[32];
    std::snprintf(file, sizeof file, "/7R-KUVO/APP%04d.DEF", number);
    Write(exec + file, nads);
    setenv("JZT_EXEC", exec.c_str(), 1);
    setenv("JZT_APPLICATION", std::to_string(number).c_str(), 1);
    Reset_Application_Definitions();
    Load_Application_Definitions();
  }
  // The chapter as the document file holds it: UTF-8 here, and the bytes.
  std::string Chapter(void (*writer)(FILE*), std::string* bytes = nullptr) {
    const std::string path = root_ + "/DOC" + std::to_string(++docs_) + ".QDL";
    FILE* doc = KFile_Open(path, "w");
    EXPECT_NE(doc, nullptr);
    writer(doc);
    EXPECT_EQ(std::fclose(doc), 0);
    if (bytes) {
      EXPECT_TRUE(Read_File_Bytes(path, *bytes));
    }
    return Read(path);
  }
  int docs_ = 0;
};

// Masonry for application 94: all four γM rows of the German set
// (DIN EN 1996-1-1/NA: 1.5, 1.3 accidental, 1.2 earthquake, 1.0
// serviceability), the clause in column 2, the value in 15, the meaning in
// 45 (markup does not count).
TEST_F(NadPrintTest, MasonryChapterForApplication94) {
  Application(94);
  std::string bytes;
  EXPECT_EQ(Chapter(Print_NAD_EC6_Params, &bytes),
      "#SETFLAGS\n"
      " 896\n"
      "\n"
      "#RESERVESPACE\n"
      "6.0000\n"
      "#SHOWTABLE\n"
      "1 1 0\n"
      " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
      " Deutschland\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 1\n"
      " EN 1996-1-1 (EC 6, 2.13)\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SETMARGINSCM\n"
      "1 0.0000 0.0000\n"
      "#SHOWTABLE\n"
      "0 0 0\n"
      "1 0 -1 -1 2\n"
      " 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
      "                                            im Grenzzustand der Tragfähigkeit für die\n"
      "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n"
      "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation\n"
      "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation\n"
      " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
      "#END_OF_TEXT\n");
  // γM in the bytes of the document: 0xC0, subscript "M", back to normal.
  EXPECT_NE(bytes.find("\xC0\xCE\\M\xCEr = 1.50"), std::string::npos);
}

// Another application without print items: the persistent and the
// serviceability row only.
TEST_F(NadPrintTest, MasonryChapterOtherApplication) {
  Application(50);
  const std::string text = Chapter(Print_NAD_EC6_Params);
  EXPECT_NE(text.find("- ständige und vorübergehende Bemessungssituation\n 2.4.4        └╬\\M╬r = 1.00"),
            std::string::npos);
  EXPECT_EQ(text.find("außergewöhnliche"), std::string::npos);
}

// Timber for application 73: the chapter head and the table of clauses
// only; the German set prints its national options and, the crack table
// not being printed, the long form of k_cr after it.
TEST_F(NadPrintTest, TimberChapterForApplication73) {
  Application(73);
  EXPECT_EQ(Chapter(Print_NAD_EC5_Params),
      "#SETFLAGS\n"
      " 896\n"
      "\n"
      "#SETMARGINSCM\n"
      "1 0.0000 0.0000\n"
      "#RESERVESPACE\n"
      "6.0000\n"
      "#SHOWTABLE\n"
      "1 3 0\n"
      " Ausgewählte Nachweisparameter des nationalen Anhangs\n"
      " Deutschland\n"
      " \n"
      " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"
      "0 0 0 0 0\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 0\n"
      "1 0 -1 -1 2\n"
      " 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 2.3.1.2(2)P  Tabelle NA.1 anwenden         Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n"
      "\n"
      " 2.4.1                                      Teilsicherheitsbeiwerte\n"
      " Tab. 2.3     └╬\\M╬r = 1.30                     Vollholz\n"
      "              └╬\\M╬r = 1.30                     Brettschichtholz\n"
      "              └╬\\M╬r = 1.30                     Brettsperrholz\n"
      "              └╬\\M╬r = 1.30                     LVL, Sperrholz, OSB\n"
      "              └╬\\M╬r = 1.30                     Spanplatten\n"
      "              └╬\\M╬r = 1.30                     Harte Faserplatten\n"
      "              └╬\\M╬r = 1.30                     Mittelharte Faserplatten\n"
      "              └╬\\M╬r = 1.30                     MDF-Faserplatten\n"
      "              └╬\\M╬r = 1.30                     Weiche Faserplatten\n"
      "              └╬\\M╬r = 1.30                     Verbindungen\n"
      "              └╬\\M╬r = 1.25                     Nagelplatten\n"
      "              └╬\\M╬r = 1.30                     Stahl in Verbindungen\n"
      "              └╬\\M╬r = 1.30                     Gipskarton, etc.\n"
      "\n"
      " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n"
      "\n"
      " 8.3.2        Tabelle NA.15 anwenden        f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"
      "\n"
      " 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d\n"
      "\n"
      " 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen\n"
      "\n"
      " 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n"
      "\n"
      " 8.2.4 (1)    vereinfacht nach NAD          Verbindungsmittel\n"
      "\n"
      " 9.2.4.2      Abminderung der Tragfähigkeit bei horizontalem Stoß und kurzen Tafeln (NA.20)\n"
      "\n"
      " 9.2.4.2      Erhöhung der Tragfähigkeit    um 20 % bei Schwellenpressung (charakteristisch) (NA.21)\n"
      "\n"
      " 6.1          Abminderung der Zugfestigkeit bei symmetrisch ausgeführten Zugverbindungen (NA.8.1.6)\n"
      "\n"
      " 8.6          Bohrlochdurchmesser erhöhen   um 1 mm bei Stahlteilen (NA.7)\n"
      "\n"
      "\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n"
      "0 1 2\n"
      " Rissfaktor\n"
      " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"
      " bei der Ermittlung der Schubspannungen aus Querkraft\n"
      "0 0 -1 -1 0\n"
      " k╬\\cr╬r = 2.0/f╬\\v,k╬r  für Nadelholz\n"
      " k╬\\cr╬r = 0.67      für Laubholz\n"
      " k╬\\cr╬r = 2.5/f╬\\v,k╬r  für Brettschichtholz\n"
      " k╬\\cr╬r = 1.0       sonst\n"
      "\n"
      "\n"
      "#END_OF_TEXT\n");
}

// The options follow their own switches: 8.2.4 (1) the simplified method,
// 6.3.3 (7) the buckling switch. A recommended set (variant 0) ends the
// clause table after the γM rows and prints the short k_cr.
TEST_F(NadPrintTest, TimberOptionsAndRecommendedSet) {
  Application(73);
  NAD_EC5_Params* p = Get_NAD_EC5_Params();
  p->VM_Vereinfacht_NAD = 0;
  std::string text = Chapter(Print_NAD_EC5_Params);
  EXPECT_NE(text.find(" 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"),
            std::string::npos);
  p->Variant = 0;
  text = Chapter(Print_NAD_EC5_Params);
  EXPECT_NE(text.find("Nagelplatten\n\n\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n"), std::string::npos);
  EXPECT_NE(text.find(" k╬\\cr╬r = 0.67      für Voll- und Brettschichtholz\n"
                      " k╬\\cr╬r = 1.00      sonst\n#END_OF_TEXT\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Gipskarton"), std::string::npos);
  EXPECT_EQ(text.rfind("#END_OF_TEXT\n"), text.size() - 13);
}

// An application without a definition prints every table: γM, k_mod and
// k_def side by side (stored and restored y position), the limits, k_cr,
// k_shape, the net deflection, the buckling factor and the clauses.
TEST_F(NadPrintTest, TimberChapterWithEveryTable) {
  Application(999, "");
  const std::string text = Chapter(Print_NAD_EC5_Params);
  for (const char* part :
       {"#STOREYPOS\n1\n#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n",
        " Brandschutz                 alle Arten         1.00\n#END_OF_TEXT\n#RESTOREYPOS\n1\n"
        "#SETMARGINSCM\n1 11.0000 0.0000\n",
        " sehr kurz  1.10  1.10  0.90\n#END_OF_TEXT\n", " k╬\\def╬r =     0.60  0.80  2.00\n",
        " w╬\\net,fin╬r    l/300     l/150\n#END_OF_TEXT\n#SETMARGINSCM\n1 0.0000 0.0000\n"
        "#MOVEYPOS\n1 -6.2000\n",
        " quasiständigen Kombination\n", " Faktor gemäß NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// Steel for application 151: the EN 1993-1-1 table with the persistent and
// accidental γM (DIN EN 1993-1-1/NA: 1.0, 1.1, 1.25) and the buckling rows;
// no other table.
TEST_F(NadPrintTest, SteelChapterForApplication151) {
  Application(151);
  EXPECT_EQ(Chapter(Print_NAD_EC3_Params),
      "#SETFLAGS\n"
      " 896\n"
      "\n"
      "#SETMARGINSCM\n"
      "1 0.0000 0.0000\n"
      "#RESERVESPACE\n"
      "6.0000\n"
      "#SHOWTABLE\n"
      "1 1 0\n"
      " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
      " Deutschland\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 1\n"
      " EN 1993-1-1 (EC 3, Hochbau, 12.10), NA Deutschland\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 0\n"
      "1 0 -1 -1 2\n"
      " 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"
      "              └╬\\M0╬r    = 1.00                 Querschnittsversagen\n"
      "              └╬\\M1╬r    = 1.10                 Stabilitätsversagen\n"
      "              └╬\\M2╬r    = 1.25                 Bruchversagen infolge Zug\n"
      "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"
      "              └╬\\M0╬r    = 1.00                 Querschnittsversagen\n"
      "              └╬\\M1╬r    = 1.00                 Stabilitätsversagen\n"
      "              └╬\\M2╬r    = 1.25                 Bruchversagen infolge Zug\n"
      " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
      "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"
      " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
      "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n"
      " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"
      "#END_OF_TEXT\n");
}

// Without a definition: six tables (EN 1993-1-1, -1-2, -1-8, -1-5, -1-9,
// EN 1993-6), the imperfections and the bolt lines under γM2.
TEST_F(NadPrintTest, SteelChapterWithEveryTable) {
  Application(998, "");
  NAD_EC3_Params* p = Get_NAD_EC3_Params();
  p->Teil1.kc_Tabelle = 0;
  p->Teil1.kc = 0.94;
  const std::string text = Chapter(Print_NAD_EC3_Params);
  int tables = 0;
  for (std::size_t at = 0; (at = text.find("#SHOWTABLE\n0 0 1\n", at)) != std::string::npos; ++at)
    ++tables;
  EXPECT_EQ(tables, 6);
  for (const char* part :
       {" EN 1993-1-2 (EC 3, Brandfall, 12.10), NA Deutschland\n",
        " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"
        "              └╬\\M,fi╬r  = 1.00                 mechanisches Versagen\n",
        "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/300    Knicklinie a0\n",
        "                                            Schweißnähten, Blechen auf Lochleibung\n",
        " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung",
        "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)\n",
        " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n",
        "              └╬\\Mf╬r = 1.00    └╬\\Mf╬r = 1.15      Schadenstoleranz\n",
        "              └╬\\Mf╬r = 1.15    └╬\\Mf╬r = 1.35      Versagen ohne Vorankündigung\n",
        " 7.5(1)       └╬\\M,ser╬r = 1.00                 Teilsicherheitsbeiwert (GZG)\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// Concrete for application 114 (bridges): the γ rows take the bridge
// values, the rows of the building values (item 30) are left out, and the
// bridge table of EN 1992-2 follows. German set: DIN EN 1992-1-1/NA γc 1.5
// (accidental 1.3), γs 1.15 (1.0); prestress r 1.05/0.95 and 1.10/0.90;
// ν = 0.675·ν2 (6.2.2 (6)), 0.525·ν2 in torsion (6.3.2 (4)); bridges (DIN
// EN 1992-2/NA): v_min with κ1 0.0525 up to d = 600 mm, 0.0375 beyond
// 800 mm, cot θ ≤ 1.75, ν1 = 0.75·ν2.
TEST_F(NadPrintTest, ConcreteChapterForApplication114) {
  Application(114);
  EXPECT_EQ(Chapter(Print_NAD_EC2_Params),
      "#SETFLAGS\n"
      " 896\n"
      "\n"
      "#RESERVESPACE\n"
      "6.0000\n"
      "#SHOWTABLE\n"
      "1 1 0\n"
      " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
      " Deutschland\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 1\n"
      " EN 1992-1-1 (EC 2, Hochbau, 1.11), NA Deutschland\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SHOWTABLE\n"
      "0 0 0\n"
      "1 0 -1 -1 2\n"
      " 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
      "              └╬\\c╬r = 1.50  └╬\\s╬r = 1.15          ständige und vorübergehende Bemessungssituation\n"
      "              └╬\\c╬r = 1.50  └╬\\s╬r = 1.15          Bemessungssituation für Ermüdung\n"
      "              └╬\\c╬r = 1.50  └╬\\s╬r = 1.15          Bemessungssituation für Erdbeben\n"
      "              └╬\\c╬r = 1.30  └╬\\s╬r = 1.00          außergewöhnliche Bemessungssituation\n"
      " 2.4.2.4(2)   └╬\\c╬r = 1.00  └╬\\s╬r = 1.00          Grenzzustand der Gebrauchstauglichkeit\n"
      " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
      "              r╬\\sup╬r = 1.05  r╬\\inf╬r = 0.95      Sofortiger oder ohne Verbund\n"
      "              r╬\\sup╬r = 1.10  r╬\\inf╬r = 0.90      Nachträglicher Verbund\n"
      " 6.2.2(6)     ├ = 0.675 ├╬\\2╬r                  Festigkeitsabminderungsbeiwert für Querkraft\n"
      " 6.3.2(4)     ├ = 0.525 ├╬\\2╬r                  Festigkeitsabminderungsbeiwert für Torsion\n"
      " 6.8.4(1)     └╬\\F,fat╬r = 1.00                 Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"
      " 7.3.4(3)     k╬\\3╬r = 0.000                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                            abgeschlossenem Rissbild\n"
      "              k╬\\4╬r = 0.278                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                            abgeschlossenem Rissbild\n"
      " 9.2.1.1(1)   A╬\\s,min╬r = s. NA-DE             Mindestbewehrung für Balken und Platten [cm²]\n"
      " 9.2.2(5)     ╦╬\\w,min╬r = s. NA-DE             Mindestbewehrungsgrad der Querkraftbewehrung\n"
      "#END_OF_TEXT\n"
      "#RESERVESPACE\n"
      "4.0000\n"
      "#SHOWTABLE\n"
      "0 0 1\n"
      " EN 1992-2 (EC 2, Betonbrücken, 12.10)\n"
      "0 0 -1 -1\n"
      "#END_OF_TEXT\n"
      "#MOVEYPOS\n"
      "1 -0.5000\n"
      "#SETMARGINSCM\n"
      "1 0.0000 0.0000\n"
      "#SHOWTABLE\n"
      "0 0 0\n"
      "1 0 -1 -1 2\n"
      " 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 3.1.6(101)P  Ó╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
      " 3.1.6(102)P  Ó╬\\ct╬r = 0.85                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
      " 6.2.2(101)   C╬\\Rd,c╬r = 0.15/└╬\\c╬r               Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
      "              v╬\\min╬r = ı╬\\1╬r/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r\n"
      "              ı╬\\1╬r = 0.0525 für d ¾ 600 mm\n"
      "              ı╬\\1╬r = 0.0375 für d > 800 mm    ı╬\\1╬r dazwischen linear interpoliert\n"
      "              k╬\\1╬r = 0.12\n"
      " 6.2.3(2)     cot ░ = 1.00                  untere Grenze der Druckstrebenneigung\n"
      "              cot ░ = 1.75                  obere Grenze der Druckstrebenneigung\n"
      " 6.2.3(103)   Ó╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
      "              ├╬\\1╬r = 0.75 ├╬\\2╬r                  Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
      " 6.8.7(101)   k╬\\1╬r = 1.00                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des Betons\n"
      " 7.2(102)     k╬\\1╬r = 0.60                     Beiwert zur Ermittlung der zul. Betondruckspannung\n"
      " 7.2(3)       k╬\\2╬r = 0.45                     Beiwert zur Ermittlung der Betondruckspannung für\n"
      "                                            lineares Kriechen\n"
      " 7.2(5)       k╬\\3╬r = 0.80                     Beiwert zur Ermittlung der Stahlspannung\n"
      "              k╬\\4╬r = 1.00                     Beiwert zur Ermittlung der Stahlspannung für\n"
      "                                            indirekte Einwirkungen\n"
      "              k╬\\5╬r = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung\n"
      "#END_OF_TEXT\n");
  NAD_EC2_Params* p = Get_NAD_EC2_Params();
  p->gamma_c_Bruecke[0] = 1.45;
  EXPECT_NE(Chapter(Print_NAD_EC2_Params).find("└╬\\c╬r = 1.45  └╬\\s╬r = 1.15          ständige"),
            std::string::npos);
}

// Without a definition every row: twelve exposure classes from "---" on,
// "s. NA-DE" for λlim of the German set (form 2), the fire and the bridge
// tables; the lower limit of the column reinforcement as "≥" (byte 0xF2).
TEST_F(NadPrintTest, ConcreteChapterWithEveryRow) {
  Application(997, "");
  std::string bytes;
  const std::string text = Chapter(Print_NAD_EC2_Params, &bytes);
  const char* const classes[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                   "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  const std::size_t head = text.find(" 4.4.1.2(5)   Exp.Kl.");
  ASSERT_NE(head, std::string::npos);
  std::size_t at = text.find('\n', head) + 1;
  for (const char* c : classes) {
    const std::string row = text.substr(at, text.find('\n', at) - at);
    EXPECT_EQ(row.substr(14, 5), NAD_Format_For_Test("%5s", c)) << row;
    at += row.size() + 1;
  }
  EXPECT_NE(text.find("                XC4    2.50      0.00\n"), std::string::npos);
  EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r = s. NA-DE               Grenzwert der Schlankheit"),
            std::string::npos);
  EXPECT_NE(text.find(" EN 1992-1-2 (EC 2, Brandfall, 12.10)\n"), std::string::npos);
  EXPECT_NE(text.find(" EN 1992-2 (EC 2, Betonbrücken, 12.10)\n"), std::string::npos);
  EXPECT_NE(text.find(" 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse"), std::string::npos);
  EXPECT_NE(bytes.find("\n              \xF2 0.003 A\xCE\\c\xCEr\n#END_OF_TEXT\n"), std::string::npos);
  // v_min of the German annex, 6.2.2 (1): (κ1/γc)·k^3/2·fck^1/2 with κ1 =
  // 0.0525 for d ≤ 600 mm and 0.0375 for d > 800 mm, linear between; the
  // same κ1 for lightweight concrete (11.6.1 (1)). No coefficient 0 left.
  const char* const kappa =
      "              ı╬\\1╬r = 0.0525 für d ¾ 600 mm\n"
      "              ı╬\\1╬r = 0.0375 für d > 800 mm    ı╬\\1╬r dazwischen linear interpoliert\n";
  EXPECT_NE(text.find(std::string(" 6.2.2(1)     C╬\\Rd,c╬r = 0.15/└╬\\c╬r               Beiwerte zur Ermittlung des "
                                  "Querkraftwiderstandes\n"
                                  "              v╬\\min╬r = ı╬\\1╬r/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r\n") +
                      kappa + "              k╬\\1╬r = 0.12\n"),
            std::string::npos);
  EXPECT_NE(text.find(std::string("              v╬\\l,min╬r = ı╬\\1╬r/└╬\\c╬r k╬/3/2╬r f╬\\lck╬r╬/1/2╬r\n") + kappa +
                      "              k╬\\l1╬r = 0.12\n"),
            std::string::npos);
  EXPECT_EQ(text.find("0.0000/"), std::string::npos);
  // ν1 = 0.75·ν2 (6.2.3 (3)); lightweight ν1l = 0.75·η1·ν2.
  EXPECT_NE(text.find("              ├╬\\1╬r = 0.75 ├╬\\2╬r                  Beiwert zur Ermittlung der maximalen"),
            std::string::npos);
  EXPECT_NE(text.find(" 11.6.2(1)    ├╬\\1l╬r = 0.75 ┴╬\\1╬r ├╬\\2╬r"), std::string::npos);
  // K of Table 7.4N, which the German annex keeps: end span 1.3.
  EXPECT_NE(text.find("Endfeld    K = 1.30"), std::string::npos);
  // A recommended set: λlim as the coefficient of 1/√n, A_s,min with the
  // lower limit line of 9.2.1.1 (1).
  NAD_EC2_Params* p = Get_NAD_EC2_Params();
  Init_NAD_EC2_Params(p);
  const std::string rec = Chapter(Print_NAD_EC2_Params);
  EXPECT_NE(rec.find("┼╬\\lim╬r = 10.78 / n╬/1/2╬r"), std::string::npos);
  // v_min of EN 1992-1-1 6.2.2 (1), Note: 0.035·k^3/2·fck^1/2 = (0.0525/γc)·…
  // with γc = 1.5; lightweight 11.6.1 (1): 0.028 = 0.042/1.5.
  EXPECT_NE(rec.find("              v╬\\min╬r = 0.0525/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r\n              k╬\\1╬r = 0.15\n"),
            std::string::npos);
  EXPECT_NE(rec.find("              v╬\\l,min╬r = 0.0420/└╬\\c╬r k╬/3/2╬r f╬\\lck╬r╬/1/2╬r\n"), std::string::npos);
  EXPECT_EQ(rec.find("ı╬\\1╬r"), std::string::npos);
  EXPECT_NE(rec.find("A╬\\s,min╬r = 0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d"), std::string::npos);
  EXPECT_NE(rec.find("‗ 0.0013 b╬\\t╬r d"), std::string::npos);
  // A lower limit ratio of 0 for columns: no "≥" line.
  p->As_min_Stuetze_Grenze = 0;
  p->B_As_min_Grenze = 0;
  EXPECT_EQ(Chapter(Print_NAD_EC2_Params).find("A╬\\c╬r\n"), std::string::npos);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Application 851 with its delivered definition: every row of the four
// chapters, the building values in the concrete γ rows, no bridge table.
TEST_F(NadPrintTest, DeliveredDefinitionOfApplication851) {
  std::string definition;
  ASSERT_TRUE(Read_Text_File(test::Repo_Data() + "/APP/APP0851.DEF", definition));
  Application(851, definition);
  ASSERT_EQ(App_Has_Print_Items(), 1);
  const std::string ec2 = Chapter(Print_NAD_EC2_Params);
  EXPECT_NE(ec2.find(" 3.1.6(1)P    Ó╬\\cc╬r = 0.85"), std::string::npos);
  EXPECT_NE(ec2.find(" 5.2(6)       ░╬\\0╬r = 1/200"), std::string::npos);
  EXPECT_NE(ec2.find(" EN 1992-1-2 (EC 2, Brandfall"), std::string::npos);
  EXPECT_EQ(ec2.find("Betonbrücken"), std::string::npos);
  EXPECT_EQ(ec2.find("Streuung der Vorspannkraft"), std::string::npos);
  const std::string ec5 = Chapter(Print_NAD_EC5_Params);
  EXPECT_NE(ec5.find(" k╬\\shape╬r = min ( 1 + 0.05 h/b ; 1.30 )"), std::string::npos);
  EXPECT_NE(ec5.find(" 2.3.1.2(2)P  Tabelle NA.1 anwenden"), std::string::npos);
  EXPECT_NE(Chapter(Print_NAD_EC6_Params).find("- Erdbeben-Bemessungssituation"), std::string::npos);
  EXPECT_NE(Chapter(Print_NAD_EC3_Params).find(" 7.5(1)"), std::string::npos);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Every "#END_OF_TEXT" closes a block that is open: the document reader
// skips a stray one with a message ("unbekannter Block"). A title-only
// block ends with its layout line "0 0 0 0 0" instead.
int Stray_Block_Ends(const std::string& text) {
  int stray = 0;
  bool open = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (line == "#SHOWTABLE") open = true;
    else if (line == "0 0 0 0 0") open = false;
    else if (line == "#END_OF_TEXT") {
      if (!open) ++stray;
      open = false;
    }
  }
  return stray;
}

// The timber chapter closes each of its blocks once, for the German and the
// recommended set, with the crack table printed or not (the clause table
// is followed by the crack factor in the cases where it was not printed).
TEST_F(NadPrintTest, TimberChapterEndsEveryBlockOnce) {
  NAD_EC5_Params* p = Get_NAD_EC5_Params();
  for (int app : {73, 999})
    for (int variant : {0, 1}) {
      SCOPED_TRACE(std::to_string(app) + "/" + std::to_string(variant));
      Application(app, app == 999 ? "" : "#NADS 1\n");
      p->Variant = variant;
      const std::string text = Chapter(Print_NAD_EC5_Params);
      EXPECT_EQ(Stray_Block_Ends(text), 0) << text;
      EXPECT_NE(text.find("#SHOWTABLE\n0 1 2\n Rissfaktor\n"), std::string::npos);
    }
  for (void (*w)(FILE*) : {Print_NAD_EC2_Params, Print_NAD_EC3_Params, Print_NAD_EC6_Params})
    EXPECT_EQ(Stray_Block_Ends(Chapter(w)), 0);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Every form the annex chapters take, kept whole: the four chapters of an
// application, as the document file holds them (code page 850), one golden
// file per case. With KUVO_WRITE_GOLDEN set the files are written instead,
// for a person to read against the chapters before they are kept.
struct Annex_Case {
  const char* name;
  int application;
  const char* definition;      // "#NADS" line; "" for no definition
  const char* annex;           // the set made active; null: the German set as loaded
  void (*change)();            // switches set before printing; may be null
};

// A case as the test's listing shows it: its name (no bytes of pointers).
void PrintTo(const Annex_Case& c, std::ostream* os) { *os << c.name; }

template <class T>
void Flip(T& value) { value = value ? 0 : 1; }
void Flip_Form(int& form) { form = form == kEC2_Wert ? kEC2_Formel : kEC2_Wert; }

// Every option and form switch the other way round.
void Flip_Switches() {
  NAD_EC2_Params* c = Get_NAD_EC2_Params();
  for (int* form : {&c->F_As_Balken, &c->F_As_Stuetze, &c->F_Asv_Wand, &c->F_k2, &c->F_k4, &c->F_v_min,
                    &c->F_nu, &c->F_vl_min, &c->F_nul, &c->F_nu1, &c->F_nu1l, &c->F_rho_w,
                    &c->F_lambda_lim, &c->F_B_As_Stuetze, &c->F_B_v_min, &c->F_B_nu1})
    Flip_Form(*form);
  Flip(c->Lambda_c_Schalter);
  Flip(c->Stahlklasse_X);
  NAD_EC3_Params* s = Get_NAD_EC3_Params();
  Flip(s->Teil1.Chi_LT_mod);
  Flip(s->Teil1.f_als_Wert);
  NAD_EC5_Params* t = Get_NAD_EC5_Params();
  for (int* option : {&t->NA1_KLED_Tabelle, &t->NA4_kmod_Tabelle, &t->NA15_Profilnaegel,
                      &t->NA11_Einschlagtiefe, &t->Gewindestangen, &t->Kippen_NAD, &t->VM_Vereinfacht_NAD,
                      &t->NA20_Stoss, &t->NA21_Schwelle, &t->NA8_1_6_Zugstoss, &t->NA7_Bohrloch,
                      &t->Riss_Form, &t->Netto_Form})
    Flip(*option);
}

class NadPrintGolden : public NadPrintTest, public ::testing::WithParamInterface<Annex_Case> {};

TEST_P(NadPrintGolden, ChaptersAsTheDocumentHoldsThem) {
  const Annex_Case& c = GetParam();
  if (std::string(c.name) == "delivered851") {
    std::string definition;
    ASSERT_TRUE(Read_Text_File(test::Repo_Data() + "/APP/APP0851.DEF", definition));
    Application(c.application, definition);
  } else {
    Application(c.application, c.definition);
  }
  if (c.annex) Set_Activ_NAD(c.annex);
  if (c.change) c.change();
  std::string all;
  for (auto [title, writer] : {std::pair{"EC2", &Print_NAD_EC2_Params}, {"EC3", &Print_NAD_EC3_Params},
                               {"EC5", &Print_NAD_EC5_Params}, {"EC6", &Print_NAD_EC6_Params}}) {
    std::string bytes;
    Chapter(writer, &bytes);
    all += std::string("==== ") + title + "\n" + bytes;
  }
  const std::string path = std::string(KUVO_SOURCE_DIR) + "/tests/document/nadprint/" + c.name + ".qdl";
  if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) {
    ASSERT_TRUE(Write_File_Atomic(path, all)) << path;
    return;
  }
  std::string golden;
  ASSERT_TRUE(Read_File_Bytes(path, golden)) << path;
  EXPECT_EQ(all, golden) << "golden file " << c.name;
}

const Annex_Case kAnnexCases[] = {
    {"app0032", 32, "#NADS 1\n", nullptr, nullptr},
    {"app0033", 33, "#NADS 1\n", nullptr, nullptr},
    {"app0034", 34, "#NADS 1\n", nullptr, nullptr},
    {"app0050", 50, "#NADS 1\n", nullptr, nullptr},
    {"app0056", 56, "#NADS 1\n", nullptr, nullptr},
    {"app0058", 58, "#NADS 1\n", nullptr, nullptr},
    {"app0073", 73, "#NADS 1\n", nullptr, nullptr},
    {"app0094", 94, "#NADS 1\n", nullptr, nullptr},
    {"app0100", 100, "#NADS 1\n", nullptr, nullptr},
    {"app0103", 103, "#NADS 1\n", nullptr, nullptr},
    {"app0104", 104, "#NADS 1\n", nullptr, nullptr},
    {"app0105", 105, "#NADS 1\n", nullptr, nullptr},
    {"app0114", 114, "#NADS 1\n", nullptr, nullptr},
    {"app0115", 115, "#NADS 1\n", nullptr, nullptr},
    {"app0121", 121, "#NADS 1\n", nullptr, nullptr},
    {"app0150", 150, "#NADS 1\n", nullptr, nullptr},
    {"app0151", 151, "#NADS 1\n", nullptr, nullptr},
    {"app0152", 152, "#NADS 1\n", nullptr, nullptr},
    {"app0154", 154, "#NADS 1\n", nullptr, nullptr},
    {"app0220", 220, "#NADS 1\n", nullptr, nullptr},
    {"app0242", 242, "#NADS 1\n", nullptr, nullptr},
    {"every_row", 999, "", nullptr, nullptr},
    {"every_row_flipped", 999, "", nullptr, &Flip_Switches},
    {"every_row_standard", 999, "", "EC-Standardparameter", nullptr},
    {"every_row_standard_flipped", 999, "", "EC-Standardparameter", &Flip_Switches},
    {"app0073_standard", 73, "#NADS 1\n", "EC-Standardparameter", nullptr},
    {"app0114_standard", 114, "#NADS 1\n", "EC-Standardparameter", nullptr},
    {"delivered851", 851, "", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Annex, NadPrintGolden, ::testing::ValuesIn(kAnnexCases),
                         [](const ::testing::TestParamInfo<Annex_Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kuvo
