// Texts a user reads: misspelt words, wrong case endings ("des Seitenholz",
// "zu den extremale …"), a sentence without its verb, stray blanks and
// commas, umlauts written as two letters and names of tabs that do not
// exist once stood on pages, in messages and in the printed document. None of
// them is left in the program's sources (its folders, the tools and their
// picture makers), its data files (read in code page 850) or the user
// guide, which quotes the program's texts. The tabs are "Gebäudemodell",
// "Wandscheiben", "Lastverteilung", "Lastfälle" and "Nachweise".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp850.h"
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

// ---- The kinds of wrong text, wherever they stand -------------------------
//
// The table above names texts as they stood; the same kind of fault stood
// elsewhere where no list looked. These rules find the kinds: they run over
// every string literal of the program's sources, every line of its data
// files (code page 850) and of the user guide (outside its blocks of
// commands), and fail on each text they find with the rule's reason. The
// kinds:
// - a number directly followed by its unit ("24mm", "30kN", "%.3fs"): a
//   blank goes between;
// - an exponent written as a digit ("kg/m3", "kN/m2"): "³", "²";
// - ">=" and "<=": the signs "≥" and "≤" (in the program's texts the bytes
//   the fonts draw them for, "‗" and "¾"); "KN" for "kN";
// - a hyphen followed by a blank and a word that is no "und", "oder",
//   "bzw.", "sowie", "bis" ("Holzwerkstoff- Holz- Nagelverbindungen"), a
//   blank before a hyphen that joins a word ("außergewöhnliche
//   -Bemessungssituation"), and a compound of capitalised parts broken
//   after a hyphen at a text's end whose next text goes on in small letters
//   ("Spannungs-Dehnungs-" / "beziehung");
// - one term, one spelling: of each pair the form not used ("Mittenholz"
//   for "Mittelholz", "quasi-ständig" for "quasiständig", ...);
// - abbreviations a reader must guess, and "nochmal";
// - an approval's number followed directly by its section, without the
//   comma ("ETA-11/0190 A.1.3.2").
// A text that is a file-format keyword, a file name, a product name or a
// formula is let through by the allow-list below, each with its reason.

struct Text_Rule {
  const char* name;
  const char* pattern;  // the wrong text is the pattern's group 1
  const char* why;
};

const std::vector<Text_Rule>& Text_Rules() {
  static const std::vector<Text_Rule> rules = {
      {"Zahl und Einheit",
       "(?:^|[^A-Za-z0-9_.,\\\\/-])([0-9]+(?:[.,][0-9]+)?(?:mm|cm|dm|m|kN|MN|kNm|MNm|Nm|kg|s|Hz|MPa|GPa|N)"
       "(?:/[A-Za-z0-9]+)?)(?:$|[^A-Za-z0-9_-])",
       "zwischen Zahl und Einheit steht ein Leerzeichen"},
      {"Format und Einheit",
       "(%[-+ #0]*[0-9]*(?:\\.[0-9]+)?l?[fgde](?:mm|cm|dm|m|kN|MN|kNm|MNm|Nm|kg|s|Hz|MPa|N))(?:$|[^A-Za-z0-9_])",
       "zwischen Zahl und Einheit steht ein Leerzeichen"},
      {"Exponent als Ziffer",
       "(?:^|[^A-Za-z0-9_])((?:k?N|kg|MN|kNm|MNm)?/?(?:m|cm|mm|dm)[234])(?:$|[^A-Za-z0-9_])",
       "Exponenten werden hochgestellt (m², m³)"},
      {"Vergleich", "(>=|<=)", "„≥“ und „≤“ statt „>=“ und „<=“"},
      {"Einheit", "(?:^|[^A-Za-z])(KN(?:m|/m)?)(?:$|[^A-Za-z])", "Kilonewton ist „kN“"},
      {"Bindestrich und Leerzeichen",
       "(?:[A-Za-z]|ä|ö|ü|ß)(- )(?!(?:und|oder|sowie|bis|noch)(?:$|[^A-Za-z])|bzw\\.)(?:[A-Za-z]|Ä|Ö|Ü|ä|ö|ü)",
       "ein Ergänzungsstrich steht nur vor „und“, „oder“, „bzw.“, „sowie“, „bis“"},
      {"Leerzeichen und Bindestrich", "(?:[a-z]|ä|ö|ü|ß)( -)(?:[A-Za-z]|Ä|Ö|Ü|ä|ö|ü)",
       "ein Bindestrich, der Wörter verbindet, steht ohne Leerzeichen"},
      {"Begriff", "(Mittenholz|Imperfektionsersatz|Design-Ebene|Spannungsdehnungslinie|quasi-ständig|EC-1-4|E-modul)",
       "ein Begriff, eine Schreibweise: Mittelholz, Imperfektions-Ersatzlasten, Designebene, Spannungs-Dehnungs-Linie, "
       "quasiständig, EC1-1-4, E-Modul"},
      {"Abkürzung", "((?:^|[^A-Za-z])(?:empf|Bed|einzuh|ggfls|Abm|Verf|hor|sym)\\.|(?:^|[^A-Za-z])nochmal(?:$|[^A-Za-z]))",
       "keine Abkürzung, die der Leser raten muss; „noch einmal“"},
      {"Großschreibung in Klammern", "(\\(Siehe )", "„(siehe …)“ mitten im Satz"},
      {"Zulassung und Abschnitt", "((?:Z-[0-9.]+-[0-9]+|ETA-[0-9]+/[0-9]+) (?:[A-Z]\\.?[0-9]|[0-9]))",
       "nach der Nummer einer Zulassung steht vor dem Abschnitt ein Komma"},
  };
  return rules;
}

// What a rule lets through: in the files whose path begins with `file`
// (empty: any), a finding whose text (the literal or line) matches
// `context`.
struct Allowed_Text {
  const char* rule;
  const char* file;
  const char* context;
  const char* why;
};

const std::vector<Allowed_Text>& Allowed_Texts() {
  static const std::vector<Allowed_Text> allowed = {
      {"Zahl und Einheit", "clt/bsp_listen.cpp", "", "product names of the cross-laminated panels: „3s“ is three layers"},
      {"Zahl und Einheit", "tools/make_clt_lists.py", "", "the maker of those product names"},
      {"Zahl und Einheit", "clt/bsp_serien.cpp", "", "product names of the cross-laminated panels: „5s“ is five layers"},
      {"Zahl und Einheit", "", "Tab(elle|le|\\.)? ?[0-9.]+N", "the Eurocodes' tables whose numbers end in N"},
      {"Exponent als Ziffer", "host/font_symbols.cpp", "", "the font table's notes name the letters a symbol stands for"},
      {"Vergleich", "data/ec5_spax_s_vg.dat", "^# Zeile:", "a formula in the column heading of the catalogue"},
  };
  return allowed;
}

struct Text_Piece {
  int line = 0;
  std::string text;
};

// The string literals of a C++ source with the line each begins on; the
// escapes stay as written. Comments, character literals and raw strings
// are followed so that a quote inside them starts no literal.
std::vector<Text_Piece> String_Literals(const std::string& src) {
  std::vector<Text_Piece> out;
  const std::size_t n = src.size();
  int line = 1;
  auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (std::size_t i = 0; i < n;) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) i = n;
    } else if (src.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(n, src.find("*/", i + 2) == std::string::npos ? n : src.find("*/", i + 2) + 2);
      line += static_cast<int>(std::count(src.begin() + static_cast<std::ptrdiff_t>(i),
                                           src.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      i = end;
    } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !word_char(src[i - 1]) ||
                                                              src.compare(i - 2, 2, "u8") == 0)) {
      const std::size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = src.find(close, open);
      out.push_back({line, src.substr(open + 1, end - open - 1)});
      line += static_cast<int>(std::count(src.begin() + static_cast<std::ptrdiff_t>(i),
                                           src.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      i = end + close.size();
    } else if (c == '\'') {
      // A digit separator (1'000) or a character literal.
      if (i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1])) != 0) {
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      while (j < n && src[j] != '\'') j += src[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (c == '"') {
      std::string text;
      std::size_t j = i + 1;
      while (j < n && src[j] != '"') {
        if (src[j] == '\\' && j + 1 < n) text += src[j++];
        text += src[j++];
      }
      out.push_back({line, text});
      i = j + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// The string literals of a picture maker (Python): the quoted texts of its
// lines, its docstrings (the developers' notes) left out.
std::vector<Text_Piece> Python_Literals(const std::string& src) {
  std::vector<Text_Piece> out;
  static const std::regex quoted("\"((?:[^\"\\\\]|\\\\.)*)\"|'((?:[^'\\\\]|\\\\.)*)'");
  std::istringstream in(src);
  bool docstring = false;
  int line = 0;
  for (std::string l; std::getline(in, l);) {
    ++line;
    const std::size_t triple = l.find("\"\"\"");
    if (docstring) {
      if (triple != std::string::npos) docstring = false;  // its close
      continue;
    }
    if (triple != std::string::npos) {
      // A docstring on this line alone, or the first line of a longer one.
      docstring = l.find("\"\"\"", triple + 3) == std::string::npos;
      continue;
    }
    for (std::sregex_iterator it(l.begin(), l.end(), quoted), end; it != end; ++it)
      out.push_back({line, (*it)[1].matched ? (*it)[1].str() : (*it)[2].str()});
  }
  return out;
}

// The lines of a data file or of the guide (without its fenced blocks of
// commands), as UTF-8.
std::vector<Text_Piece> Text_Lines(const std::string& utf8, bool markdown) {
  std::vector<Text_Piece> out;
  std::istringstream in(utf8);
  bool fenced = false;
  int line = 0;
  for (std::string l; std::getline(in, l);) {
    ++line;
    if (markdown && l.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (!fenced) out.push_back({line, l});
  }
  return out;
}

// The texts a user reads, each with where it stands: the literals of the
// sources, the lines of the data files the program reads and of the guide.
// The data folder's README is the developers' description of the files
// (English) and the profile table is binary.
struct Placed_Text {
  std::string file;
  int line = 0;
  std::string text;
  const Text_Piece* next = nullptr;  // the next text of the same file that is not empty, or null
};

bool Allowed(const Text_Rule& rule, const Placed_Text& t) {
  for (const Allowed_Text& a : Allowed_Texts()) {
    if (std::string(a.rule) != rule.name || t.file.rfind(a.file, 0) != 0) continue;
    if (*a.context == '\0' || std::regex_search(t.text, std::regex(a.context))) return true;
  }
  return false;
}

TEST(User_Texts, NoTextOfAWrongKindIsLeftAnywhere) {
  std::vector<std::pair<std::string, std::vector<Text_Piece>>> files;
  for (const fs::path& file : Text_Files()) {
    const std::string rel = fs::relative(file, kSource).string();
    const std::string bytes = kuvo_test::Read_Bytes(file.string());
    const std::string ext = file.extension().string();
    if (ext == ".cpp" || ext == ".h") {
      files.push_back({rel, String_Literals(bytes)});
    } else if (ext == ".py") {
      files.push_back({rel, Python_Literals(bytes)});
    } else if (rel == "docs/user-guide.md") {
      files.push_back({rel, Text_Lines(bytes, true)});
    } else if (rel.rfind("data/", 0) == 0 && ext != ".md" && rel != "data/PROFIL") {
      files.push_back({rel, Text_Lines(kuvo::Cp850_To_Utf8(bytes), false)});
    }
  }
  ASSERT_GT(files.size(), 300u);
  // printf conversions ("%5s", "%-8.3f") are no numbers with units.
  static const std::regex conversion("%[-+ #0]*(?:[0-9]+|\\*)?(?:\\.(?:[0-9]+|\\*))?(?:hh|h|ll|l|L|z)?[diouxXeEfFgGcsp%]");
  std::vector<std::regex> patterns;
  for (const Text_Rule& r : Text_Rules()) patterns.emplace_back(r.pattern);
  static const std::regex broken_compound("-[A-ZÄÖÜ][a-zäöüß]+-$");
  int texts = 0, found = 0;
  for (const auto& [file, pieces] : files) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      // The next text that is not empty (a row's empty cells stand between).
      std::size_t next = k + 1;
      while (next < pieces.size() && pieces[next].text.empty()) ++next;
      const Placed_Text t{file, pieces[k].line, pieces[k].text, next < pieces.size() ? &pieces[next] : nullptr};
      ++texts;
      for (std::size_t r = 0; r < patterns.size(); ++r) {
        const Text_Rule& rule = Text_Rules()[r];
        const std::string subject = r == 0 ? std::regex_replace(t.text, conversion, "\x01") : t.text;
        for (std::sregex_iterator it(subject.begin(), subject.end(), patterns[r]), end; it != end; ++it) {
          if (Allowed(rule, t)) break;
          ++found;
          ADD_FAILURE() << file << ":" << t.line << ": „" << (*it)[1] << "“ in „" << t.text << "“ — " << rule.name
                        << ": " << rule.why;
        }
      }
      // A compound of capitalised parts broken after its hyphen at the end
      // of a text goes on with its next part's capital ("Spannungs-Dehnungs-"
      // and "beziehung"): a lower-case start of the next text (two lines on)
      // shows a word broken as a syllable where it was not.
      if (t.next != nullptr && t.next->line - t.line <= 2 && std::regex_search(t.text, broken_compound) &&
          !t.next->text.empty() && std::islower(static_cast<unsigned char>(t.next->text[0])) != 0) {
        ++found;
        ADD_FAILURE() << file << ":" << t.line << ": „" << t.text << "“ / „" << t.next->text
                      << "“ — ein zusammengesetztes Wort ist am Bindestrich getrennt und geht klein weiter";
      }
    }
  }
  std::cout << "[          ] " << texts << " texts in " << files.size() << " files, " << found << " found\n";
}

}  // namespace

namespace {

// The document sends the reader to sections of the user guide
// ("Programmhandbuch, Abschnitt „…“"): each such section is a heading of
// docs/user-guide.md (after its number). Page 1 named "Theorie der
// Lastverteilung", which the guide did not have.
TEST(User_Texts, EverySectionTheDocumentNamesIsInTheGuide) {
  std::set<std::string> headings;
  {
    std::istringstream in(kuvo_test::Read_Bytes((kSource / "docs" / "user-guide.md").string()));
    static const std::regex heading("^#+ (?:[0-9.]+ )?(.*)$");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_match(line, m, heading)) headings.insert(m[1]);
  }
  static const std::regex reference("Programmhandbuch, Abschnitt \\\\\"([^\"\\\\]*)\\\\\"");
  int references = 0;
  for (const fs::path& file : Text_Files()) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    const std::string text = kuvo_test::Read_Bytes(file.string());
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
      ++references;
      EXPECT_EQ(headings.count((*it)[1]), 1u)
          << fs::relative(file, kSource).string() << ": „" << (*it)[1] << "“ is no section of the guide";
    }
  }
  EXPECT_GE(references, 1);
}

}  // namespace
