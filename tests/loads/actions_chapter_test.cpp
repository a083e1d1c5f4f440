// Document chapter "Einwirkungen und Lastfälle": blocks written out by hand
// from the document protocol and compared with the chapter.
#include <cstdio>
#include <string>

#include "common/files/kfile.h"
#include "document/printprops.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

// Builds one small model for the tests below, prints the chapter through Chapter() and searches
// the returned text for expected blocks. Because the tests use find, a block must match byte for
// byte and without gaps, while whatever stands before or after it is free. Tests change switches,
// actions or load cases between SetUp and Chapter().
class Chapter_Test : public Actions_Test {
 protected:
  // The base SetUp runs first. The wall and column are added before the load case, because
  // wandlasten[0] and wandlasten[1] are indexed straight after New_Lastfall and stand for these
  // two objects in that order.
  void SetUp() override {
    Actions_Test::SetUp();
    // Norm 0 gives the DIN 1055-100 title of the factor table; the mass factor test switches to 1
    // for the Eurocode title.
    Basics().Norm = 0;
    for (int s = 46; s <= 52; ++s) Set_Print_Switch(s, 1);
    // One permanent action, load case with one wall (qa 2, qe 3 on 4 m) and
    // one column of 10 kN; one variable action without load cases.
    Add_Wall(1, 0, 0, 4, 0);
    Add_Column(2, 2, 0);
    // No type is set for either action. The expected factor rows, 1.35 for the first and 1.50 with
    // the category A values for the second, rest on what New_Einwirkung gives a first and a second
    // action.
    Einwirkung* g = New_Einwirkung();
    Set_Einwirkung_Name(g, "ständige Lasten");
    Set_Einwirkung_Factors(g);
    Lastfall* l = New_Lastfall(LFA_NORMAL, g);
    Set_Lastfall_Name(l, "Eigengewicht");
    l->wandlasten[0].qa = 2;
    l->wandlasten[0].qe = 3;
    // Record 1 belongs to the column, whose vertical force stands in qa; it is printed as V =
    // 10.00 kN, not as a line load.
    l->wandlasten[1].qa = 10;
    Einwirkung* q = New_Einwirkung();
    Set_Einwirkung_Name(q, "Verkehr");
    Set_Einwirkung_Factors(q);
    // x = 2 is the middle of the wall from 0 to 4 and also the column's x. The column and the
    // uniform part of the wall load therefore have no lever arm, and only the trapezoid part
    // contributes to My.
    kennwerte_.xS = 2;
    Calc_Resultants_and_Deformations(Basics(), kennwerte_);
  }
  void TearDown() override {
    // Tests switch parts of the chapter off, so all seven switches are set back to 1 before the
    // base fixture is taken down.
    for (int s = 46; s <= 52; ++s) Set_Print_Switch(s, 1);
    Actions_Test::TearDown();
  }
  // Prints the chapter to a file and returns its text. The file is closed before it is read, so
  // that buffered output has reached it. Mode "w" starts the file afresh, which lets a test call
  // this several times. The checks are EXPECT because a gtest ASSERT cannot be used in a function
  // that returns a value.
  std::string Chapter() {
    const std::string path = dir_ + "/DOC.QDL";
    FILE* f = KFile_Open(path, "w");
    EXPECT_NE(f, nullptr);
    Print_Einwirkungen(f);
    std::fclose(f);
    std::string text;
    EXPECT_TRUE(Read_Text_File(path, text));
    return text;
  }
};

// Names are padded to 44 characters: "Eigengewicht" has 12, so 32 blanks follow.
const std::string kPad32(32, ' ');

TEST_F(Chapter_Test, FactorTableAloneHasNoChapterHeading) {
  // Leaves only 48 on among 47 to 52; switch 46 keeps the 1 from SetUp.
  for (int s = 47; s <= 52; ++s) Set_Print_Switch(s, s == 48 ? 1 : 0);
  const std::string doc = Chapter();
  // Under DIN ψ2 and ψE agree in both rows, so the table has a single ψE column and one note on
  // it.
  const std::string table =
      "#SHOWTABLE\n"
      " 0 0 3\n"
      " \n"
      " Sicherheitsfaktoren und Kombinationsbeiwerte nach DIN 1055-100;    KLED = Klasse der "
      "Lasteinwirkungsdauer (nur für Holztafeln relevant)\n"
      R"( ©╬\E╬r ist der ©╬\2╬r-Wert für die Erdbeben-Bemessungssituation)"
      "\n"
      " 1 0 -1 -1 1\n"
      "6\n"
      R"( Einw.    └╬\sup╬r   └╬\inf╬r    ©╬\0╬r     ©╬\1╬r     ©╬\2╬r     ©╬\E╬r     KLED)"
      "\n"
      "     1    1.35   1.00   1.00   1.00   1.00   1.00    ständig\n"
      "     2    1.50   0.00   0.70   0.50   0.30   0.30    mittel\n"
      "#END_OF_TEXT\n";
  EXPECT_NE(doc.find(table), std::string::npos) << doc;
  EXPECT_EQ(doc.find("Einwirkungen und Lastfälle"), std::string::npos);
  EXPECT_EQ(doc.find("#STRIPEGRAFIC"), std::string::npos);
  EXPECT_EQ(doc.find("Beschreibung der Lastfälle"), std::string::npos);
}

TEST_F(Chapter_Test, LoadCaseBlocks) {
  const std::string doc = Chapter();
  // This sentence belongs to a load case of kind LFA_NORMAL that is not automatic; the last two
  // tests and the automatic one get other wording.
  const std::string description =
      "#SHOWTABLE\n"
      " 0 2 0\n"
      " \n"
      " ╬HDie Belastungen sind direkt vom Aufsteller vorgegeben.╬r\n"
      " 0 0 0 0 0\n";
  // The first column shows the object's own number, not its record index: wall 1 is record 0, and
  // the column in the next table is number 2 but record 1. Each table lists only its own kind of
  // object.
  const std::string walls =
      "#SHOWTABLE\n"
      " 0 1 0\n"
      " ╬HScheibenbelastungen im Lastfall 1: Eigengewicht" + kPad32 + "╬r\n"
      " 1 1 -1 -1 1\n"
      "7\n"
      "  Wand        H         qa         qe\n"
      "    -        kN        kN/m       kN/m\n"
      "     1       0.00       2.00       3.00\n"
      "#END_OF_TEXT\n";
  const std::string columns =
      "#SHOWTABLE\n"
      " 0 1 0\n"
      " ╬HStützenbelastungen im Lastfall 1: Eigengewicht" + kPad32 + "╬r\n"
      " 1 1 -1 -1 1\n"
      "7\n"
      " Stütze       V\n"
      "    -        kN\n"
      "     2      10.00\n"
      "#END_OF_TEXT\n";
  // V = 2.5 · 4 + 10 = 20 kN; the trapezoid term (3 − 2) · 4² / 12 = 1.33 kNm
  // about the wall's mid point, which is S: My = −1.33 kNm.
  const std::string resultants =
      "#SHOWTABLE\n"
      " 0 1 0\n"
      " ╬HResultierende und Verformungen der starren Platte im Lastfall 1: Eigengewicht" + kPad32 + "╬r\n"
      " 0 0 -1 -1 1\n"
      "26\n"
      R"(   ▓Hx =       0.00 kN             u╬\Mx╬r =   0.000000 mm)" "\n"
      R"(   ▓Hy =       0.00 kN             u╬\My╬r =   0.000000 mm)" "\n"
      R"(   ▓V  =      20.00 kN             u╬\Sz╬r =   0.000000 mm)" "\n"
      R"(   ▓Mx =       0.00 kNm            ░╬\Sx╬r =   0.000000 ë)" "\n"
      R"(   ▓My =      -1.33 kNm            ░╬\Sy╬r =   0.000000 ë)" "\n"
      R"(   ▓Mz =       0.00 kNm            ░╬\Mz╬r =   0.000000 ë)" "\n"
      "#END_OF_TEXT\n";
  // Searching for the four blocks joined together also checks their order and that nothing is
  // printed between them.
  EXPECT_NE(doc.find(description + walls + columns + resultants), std::string::npos) << doc;
  // The action's name is padded to 44 characters as well: "ständige Lasten" has 15, hence 29
  // blanks. The closing "65 260" already opens the next action, which shows that the first one has
  // just one load case below it.
  const std::string tree_action =
      "65 260\n"
      R"(27 0 59 %FONT%\EINWIRKUNG.OCM)" "\n"
      "7 4\n"
      " 2 90 16 «1: ständige Lasten" + std::string(29, ' ') + "»\n"
      " 2 92 16 «1: ständige Lasten" + std::string(29, ' ') + "»\n"
      " 2 900 16 «ständige Lasten»\n"
      " 2 902 16 «ständige Lasten»\n"
      "0\n"
      "58 58\n"
      R"(27 45 53 %FONT%\LOADCASE.OCM)" "\n"
      "7 4\n"
      " 2 135 16 «1: Eigengewicht" + kPad32 + "»\n"
      " 2 900 16 «additiv»\n"
      "0\n"
      "65 260\n";
  EXPECT_NE(doc.find(tree_action), std::string::npos) << doc;
  // The second action has no load case but still appears, with the text of its category A.
  EXPECT_NE(doc.find(" 2 900 16 «Nutzlasten der Kategorie A - Wohn- und Aufenthaltsräume»\n"), std::string::npos);
}

TEST_F(Chapter_Test, NoColumnTableWithoutColumnsAndAutomaticAssumptions) {
  // Drops the model from SetUp, since its column would bring the Stützenbelastungen table back.
  Delete_All_Objects();
  Reset_Loadstructure();
  Add_Wall(1, 0, 0, 4, 0);
  Einwirkung* q = New_Einwirkung();
  // Set by hand because the first action in SetUp comes out as permanent. The type decides the
  // heading: Verkehrslasten here, Eigengewichtslasten in the permanent test.
  q->type = EWT_VERAENDERLICH;
  Lastfall* l = New_Lastfall(LFA_NORMAL, q);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  l->automatik->Lastordinate = 2.5;
  l->automatik->Lastordinate_Multiplikator = 2;
  const std::string doc = Chapter();
  EXPECT_EQ(doc.find("Stützenbelastungen"), std::string::npos);
  const std::string auto_table =
      " ╬HDie Belastungen werden automatisch aus den nachfolgend aufgeführten Annahmen ermittelt.╬r\n"
      " 0 0 0 0 0\n"
      "#SHOWTABLE\n"
      " 0 1 0\n"
      " Zusammenstellung der lotrechten Verkehrslasten\n"
      " 0 0 -1 -1 1\n"
      "44\n"
      "  anzuwendende Verteilungsfunktion:            Lastschema:  ??? \n"
      "  Lastordinate (eine Deckenplatte):                  2.50 kN/m²\n"
      "  Multiplikator (Anzahl Deckenplatten):              2.00\n"
      "  Summe (Deckenplatten):                       ╬H      5.00 kN/m²╬r\n"
      "#END_OF_TEXT\n";
  EXPECT_NE(doc.find(auto_table), std::string::npos) << doc;
}

// Eurocode, five storeys: the imposed load of category A has the earthquake
// ψ2 0.30 (the ψE column, what the earthquake situation combines with) and
// the mass factor φ·ψ2 = 0.76·0.30 = 0.228, printed 0.23; the table gets the
// mass column and its note. Snow: ψ2 0, earthquake ψ2 0.50, masses 0.50. An
// action with own factors shows the user's ψE in both columns, whatever ψ2E
// an earlier automatic run left in it. With DIN (the other tests) no action
// differs and the table keeps its columns.
TEST_F(Chapter_Test, FactorTableShowsTheMassFactorWhereItDiffers) {
  for (int s = 47; s <= 52; ++s) Set_Print_Switch(s, s == 48 ? 1 : 0);
  Basics().Norm = 1;
  Einwirkung* q = Get_Loadstructure().head->next;
  // 0.3 against 0.228 is the difference that brings in the mass column.
  q->psi2E = 0.3;
  q->psiE = 0.228;
  Einwirkung* snow = New_Einwirkung();
  snow->type = EWT_VERAENDERLICH;
  snow->category = 11;
  snow->kled = 3;
  snow->gamma_sup = 1.5;
  snow->gamma_inf = 0.0;
  snow->psi0 = 0.5;
  snow->psi1 = 0.2;
  snow->psi2 = 0.0;
  snow->psi2E = 0.5;
  snow->psiE = 0.5;
  Einwirkung* own = New_Einwirkung();
  own->type = EWT_VERAENDERLICH;
  own->category = 16;
  own->kled = 2;
  own->factors_auto = 0;
  own->gamma_sup = 1.5;
  own->gamma_inf = 0.0;
  own->psi0 = 0.6;
  own->psi1 = 0.3;
  own->psi2 = 0.15;
  // A leftover that must not be printed: with factors_auto = 0, row 4 shows 0.45 in both columns.
  own->psi2E = 0.9;
  own->psiE = 0.45;
  const std::string doc = Chapter();
  // One differing action is enough to widen the whole table: rows 1, 3 and 4 simply repeat their
  // value in the added column.
  const std::string table =
      "#SHOWTABLE\n"
      " 0 0 4\n"
      " \n"
      " Sicherheitsfaktoren und Kombinationsbeiwerte nach Eurocode;    KLED = Klasse der "
      "Lasteinwirkungsdauer (nur für Holztafeln relevant)\n"
      R"( ©╬\E╬r ist der ©╬\2╬r-Wert für die Erdbeben-Bemessungssituation)"
      "\n"
      R"( ║©╬\E╬r ist der Beiwert der Massen der Erdbebenlasten (Geschossfaktor ║ nach EN 1998-1, 4.2.4))"
      "\n"
      " 1 0 -1 -1 1\n"
      "6\n"
      R"( Einw.    └╬\sup╬r   └╬\inf╬r    ©╬\0╬r     ©╬\1╬r     ©╬\2╬r     ©╬\E╬r   ║©╬\E╬r      KLED)"
      "\n"
      "     1    1.35   1.00   1.00   1.00   1.00   1.00   1.00    ständig\n"
      "     2    1.50   0.00   0.70   0.50   0.30   0.30   0.23    mittel\n"
      "     3    1.50   0.00   0.50   0.20   0.00   0.50   0.50    kurz\n"
      "     4    1.50   0.00   0.60   0.30   0.15   0.45   0.45    mittel\n"
      "#END_OF_TEXT\n";
  EXPECT_NE(doc.find(table), std::string::npos) << doc;
}

// A label padded to its width in characters (the umlauts count once).
std::string Label(const std::string& text, std::size_t width) {
  std::size_t chars = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "ä" with its two bytes
  // counts once.
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  // The comparison comes first because width - chars is unsigned and would wrap for a text longer
  // than the width; such a text is returned unpadded.
  return text + std::string(width > chars ? width - chars : 0, ' ');
}

// Permanent load case with own weights: walls (2.50 + 0.50)·2 = 6.00 kN/m,
// columns (10.00 + 1.00)·1 = 11.00 kN, slab (5.00 + 1.50)·2 = 13.00 kN/m².
// The group heads (one leading blank) put their value one place further
// left than the items (two blanks).
TEST_F(Chapter_Test, PermanentAssumptionsWithOwnWeights) {
  Lastfall* l = Get_Loadstructure().head->first_lastfall;
  l->einwirkung->type = EWT_STAENDIG;
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  Lastfall_Automatik& R = *l->automatik;
  // Each flag brings its own group into the table: walls, columns and slab.
  R.aus_Waende = R.aus_Stuetzen = R.aus_Deckenplatten = 1;
  R.Waende_automatisch = R.Stuetzen_automatisch = 0;
  R.Waende_Eigengewicht = 2.5;
  R.Waende_zusaetzlich = 0.5;
  R.Waende_Multiplikator = 2;
  R.Stuetzen_Eigengewicht = 10;
  R.Stuetzen_zusaetzlich = 1;
  R.Stuetzen_Multiplikator = 1;
  R.Decke_Eigengewicht = 5;
  R.Decke_zusaetzlich = 1.5;
  R.Decke_Multiplikator = 2;
  const std::string doc = Chapter();
  // Values take 11 places after the label. In the sum lines one blank stands before the ╬H mark
  // and 10 places follow it, so the mark itself uses no width and the figures stay aligned.
  const std::string table =
      "#SHOWTABLE\n"
      " 0 1 1\n"
      " Zusammenstellung der lotrechten Eigengewichtslasten\n"
      " bzgl. der Eigengewichtslasten von Wänden und Stützen siehe auch Tabelle \"Rechnerische Steifigkeiten\"\n"
      " 0 0 -1 -1 1\n"
      "44\n"
      " ╬Haus Wänden╬r\n"
      " ╬{╬L}\n" +
      Label(" Eigengewicht:", 45) + "       2.50 kN/m\n" +
      Label("  zusätzlich (Putz o.ä.):", 46) + "       0.50 kN/m\n" +
      Label("  Multiplikator (Anzahl Geschosse):", 46) + "       2.00\n" +
      Label("  Summe (Wände):", 46) + " ╬H      6.00 kN/m╬r\n"
      " \n"
      " ╬Haus Stützen╬r\n"
      " ╬{╬L}\n" +
      Label(" Eigengewicht:", 45) + "      10.00 kN\n" +
      Label("  zusätzlich (Putz o.ä.):", 46) + "       1.00 kN\n" +
      Label("  Multiplikator (Anzahl Geschosse):", 46) + "       1.00\n" +
      Label("  Summe (Stützen):", 46) + " ╬H     11.00 kN╬r\n"
      " \n"
      " ╬Haus Deckenplatte╬r\n"
      " ╬{╬L}\n" +
      Label(" anzuwendende Verteilungsfunktion:", 45) + " Lastschema:  ??? \n" +
      Label("  Eigengewicht:", 46) + "       5.00 kN/m²\n" +
      Label("  zusätzlich (Putz, Estrich o.ä.):", 46) + "       1.50 kN/m²\n" +
      Label("  Multiplikator (Anzahl Deckenplatten):", 46) + "       2.00\n" +
      Label("  Summe (Deckenplatten):", 46) + " ╬H     13.00 kN/m²╬r\n"
      "#END_OF_TEXT\n";
  EXPECT_NE(doc.find(table), std::string::npos) << doc;
}

// The load cases filled from another part of the program say where from.
TEST_F(Chapter_Test, GeneratedLoadCasesNameTheirSource) {
  struct Case {
    int kind;
    const char* text;
  };
  const Case cases[] = {
      {LFA_WIND, "Windlasten"},
      {LFA_BREMS, "Bremslasten"},
      {LFA_ERDBEBEN, "Erdbebenlasten"},
      {LFA_IMPERFEKTION, "Imperfektionslasten"},
  };
  for (const Case& c : cases) {
    // The same load case is reused and only its kind changes; automatic is not touched, so the
    // kind alone selects the sentence.
    Get_Loadstructure().head->first_lastfall->kind = c.kind;
    const std::string doc = Chapter();
    const std::string block = std::string("#SHOWTABLE\n 0 2 0\n \n ╬HDie Belastungen werden automatisch aus den ") +
                              c.text + " ermittelt.╬r\n 0 0 0 0 0\n";
    // EXPECT lets the loop go on after a mismatch, and c.text names the source that failed.
    EXPECT_NE(doc.find(block), std::string::npos) << c.text;
  }
}

}  // namespace
