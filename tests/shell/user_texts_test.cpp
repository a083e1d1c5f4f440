// Texts a user reads: misspelt words, wrong case endings ("des Seitenholz",
// "zu den extremale …"), a sentence without its verb, stray blanks and
// commas, umlauts written as two letters and names of tabs that do not
// exist once stood on pages, in messages and in the printed document. None of
// them is left in the program's sources (its folders, the tools and their
// picture makers), its data files (read in code page 850) or the user
// guide, which quotes the program's texts. The tabs are "Gebäudemodell",
// "Wandscheiben", "Lastverteilung", "Lastfälle" and "Nachweise".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/kuvo_run_fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = KUVO_SOURCE_DIR;

// Each wrong text as it stood, with what it is now (for the message).
struct Wrong_Text {
  const char* wrong;
  const char* right;
};

const std::vector<Wrong_Text>& Wrong_Texts() {
  static const std::vector<Wrong_Text> texts = {
      // The printed document.
      {"horizonalen", "horizontalen"},
      {"Erbeben-", "Erdbeben-"},
      {"Lagersicherheit", "Lagesicherheit"},
      {"Nutzunksklasse", "Nutzungsklasse"},
      {"Scheibeanspruchung", "Scheibenbeanspruchung"},
      // Pages and messages.
      {"aktulisieren", "aktualisieren"},
      {"fü jede", "für jede"},
      {"Ideele ", "Ideelle "},
      {"Kathegorie", "Kategorie"},
      {"zu speichernden \" + kind", "Bezeichnung des zu speichernden Datensatzes"},
      {"gespeicherte \" + kind", "aktuell gespeicherte Datensätze (…)"},
      {"kG/m", "kg/m"},
      {"Fasersätigung", "Fasersättigung"},
      {"Stösse", "Stöße"},
      {"genung", "genug"},
      {"charaktistische", "charakteristische"},
      {"mässen", "müssen"},
      {"NägelVerbindungsmittel", "Verbindungsmittel"},
      {"Scheibdübel", "Scheibendübel"},
      {"symetrisch", "symmetrisch"},
      {"zuviele", "zu viele"},
      {"aussreichend", "ausreichend"},
      {"Lastschematas", "Lastschemata"},
      {"Mittelholz unterschritten", "Mittelholzes unterschritten"},
      {"Schubsmodul", "Schubmodul"},
      {"Ermittling", "Ermittlung"},
      {"Mindesteblechdicke", "Mindestblechdicke"},
      {"Brandschutzsnachweis", "Brandschutznachweis"},
      {"allociert", "alloziert"},
      {"durchnumerieren", "durchnummerieren"},
      {"Mißstand", "Missstand"},
      {"Dies läßt", "Dies lässt"},
      {"fär Vollholz", "für Vollholz"},
      {"Bei Dübeln besonderer Bauart sind nur", "Dübel besonderer Bauart sind nur"},
      {"\"Hholz", "\"Holz"},
      {"gemäß TA-11/0190", "gemäß ETA-11/0190"},
      {"ETA-11/019,", "ETA-11/0190,"},
      {"des Seitenholz ", "des Seitenholzes "},
      {"des Mittenholz ", "des Mittenholzes "},
      {"zu extremale ", "zu extremalen "},
      {"den extremale ", "den extremalen "},
      {"den materialabhängige ", "den materialabhängigen "},
      {"Geben Sie hier ihre", "Geben Sie hier Ihre"},
      {"Beim diesem", "Bei diesem"},
      {"Der Knicksicherheitsnachweis in den", "Der Knicksicherheitsnachweis wird in den"},
      {"für die häufige Bemessungssituation", "für die häufige Einwirkungskombination"},
      {"des modifizierten Zonenverfahren ", "des modifizierten Zonenverfahrens "},
      {"Zuganker, Konstante", "Zuganker, konstante"},
      {"die Datei hält", "die Datei enthält"},
      {"Bitte wählen Sie es aus der Liste", "Bitte wählen Sie ein Profil aus der Liste"},
      {"o.ä. )", "o.ä.)"},
      {"( vgl.", "(vgl."},
      {"Kriech-,Schwind", "Kriech-, Schwind"},
      {"den Rechteckrahmen,", "den Rechteckrahmen"},
      {"Erdbebenbemessungssituation", "Erdbeben-Bemessungssituation"},
      {"eingefuegt", "eingefügt"},
      {"verknuepft", "verknüpft"},
      {"eine  gültige", "eine gültige"},
      // A minimum spacing the timber is too low for is not reached, not
      // exceeded.
      {"tc überschritten", "tc unterschritten"},
      {"a2tc", "a2,tc"},
      {"Z-9.1-449, müssen", "Z-9.1-449 müssen"},
      // Tabs named as they are not.
      {"Register \\\"Ergebnisse\\\"", "Register \"Nachweise\""},
      {"(Ergebnisse, \\\"Nachtrag\\\"", "(Register \"Nachweise\", \"Nachtrag\""},
      {"Register: Modell", "Register: Gebäudemodell"},
      {"\\\"System\\\" automatisch verwaltet", "\"Gebäudemodell\" automatisch verwaltet"},
      {"im ersten Register mit 0 %", "im Register \"Gebäudemodell\", Seite \"Steifigkeiten\""},
  };
  return texts;
}

// Umlauts written as two letters in the comments of the fastener
// catalogues (data/ec5_*.dat, code page 850); the sources use some of these
// spellings in names, so they are looked for in the data files only.
const std::vector<Wrong_Text>& Wrong_Data_Texts() {
  static const std::vector<Wrong_Text> texts = {
      {"Laenge", "Länge"},
      {"glattschaeftig", "glattschäftig"},
      {"Senkfraeskopf", "Senkfräskopf"},
      {"Rueckenbreite", "Rückenbreite"},
      {"Schluesselweite", "Schlüsselweite"},
      {"Kopfhoehe", "Kopfhöhe"},
      {"naegel", "nägel"},
      {"gaengig", "gängig"},
      {"Groessen", "Größen"},
  };
  return texts;
}

// A UTF-8 text in code page 850, for the data files (the program's
// German letters and "³" only; the wrong texts hold no others).
std::string To_CP850(const std::string& utf8) {
  static const std::vector<std::pair<std::string, char>> kLetters = {
      {"ä", '\x84'}, {"ö", '\x94'}, {"ü", '\x81'}, {"Ä", '\x8E'}, {"Ö", '\x99'},
      {"Ü", '\x9A'}, {"ß", '\xE1'}, {"³", '\xFC'}, {"…", '.'}};
  std::string out = utf8;
  for (const auto& [letter, byte] : kLetters)
    for (std::size_t at = out.find(letter); at != std::string::npos; at = out.find(letter, at))
      out.replace(at, letter.size(), 1, byte);
  return out;
}

// The files a user's texts come from: the program's sources and tools
// (not its tests and benchmarks), the data folder and the user guide.
std::vector<fs::path> Text_Files() {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
    const std::string top = fs::relative(it->path(), kSource).begin()->string();
    if (it->is_directory() && (top == "tests" || top == "bench" || top.rfind("build", 0) == 0 || top[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string ext = it->path().extension().string();
    const bool source = ext == ".cpp" || ext == ".h" || ext == ".py";
    const bool data = top == "data" && ext != ".bmp" && ext != ".bin";
    if (source || data || it->path() == kSource / "docs" / "user-guide.md") files.push_back(it->path());
  }
  return files;
}

TEST(User_Texts, NoMisspeltTextOrWrongTabNameIsLeft) {
  const std::vector<fs::path> files = Text_Files();
  ASSERT_GT(files.size(), 100u);
  for (const fs::path& file : files) {
    const std::string text = kuvo_test::Read_Bytes(file.string());
    const bool cp850 = fs::relative(file, kSource).begin()->string() == "data" && file.extension() != ".md";
    for (const Wrong_Text& w : Wrong_Texts()) {
      const std::string wrong = cp850 ? To_CP850(w.wrong) : std::string(w.wrong);
      EXPECT_EQ(text.find(wrong), std::string::npos)
          << fs::relative(file, kSource).string() << ": „" << w.wrong << "“ (now „" << w.right << "“)";
    }
    if (!cp850) continue;
    for (const Wrong_Text& w : Wrong_Data_Texts())
      EXPECT_EQ(text.find(w.wrong), std::string::npos)
          << fs::relative(file, kSource).string() << ": „" << w.wrong << "“ (now „" << w.right << "“)";
  }
}

}  // namespace
