// The print tool: documents written with the program's own writers are
// turned into PDF, and the PDF is read back with poppler's tools.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/qdl/qdl_block.h"
#include "common/qdl/qdl_table.h"
#include "common/qdl/qdl_text.h"
#include "host/velkgrft.h"
#include "tools/tamrel/markup.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/qdl_reader.h"
#include "tools/tamrel/tamrel.h"
#include "tamrel/tamrel_test_util.h"

extern char** environ;

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Read_All;
using test::Run_Program;

fs::path Work_Dir(const std::string& name) { return test::Fresh_Dir("tamrel_test", name); }

std::string Pdf_Text(const fs::path& pdf, bool layout = false) {
  const fs::path txt = fs::path(pdf).replace_extension(layout ? ".layout.txt" : ".txt");
  std::vector<std::string> args = {"pdftotext", "-enc", "UTF-8"};
  if (layout) args.push_back("-layout");
  args.push_back(pdf.string());
  args.push_back(txt.string());
  EXPECT_EQ(Run_Program(args), 0);
  return Read_All(txt);
}

int Pdf_Pages(const fs::path& pdf) {
  const fs::path info = fs::path(pdf).replace_extension(".info");
  const std::string cmd_out = info.string();
  // pdfinfo prints to stdout; capture it through a file.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, cmd_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string prog = "pdfinfo", file = pdf.string();
  char* argv[] = {prog.data(), file.data(), nullptr};
  pid_t pid = 0;
  int status = 0;
  if (posix_spawnp(&pid, "pdfinfo", &fa, nullptr, argv, environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&fa);
  waitpid(pid, &status, 0);
  std::smatch m;
  const std::string text = Read_All(info);
  static const std::regex pages(R"(Pages:\s+(\d+))");
  return std::regex_search(text, m, pages) ? std::stoi(m[1]) : -1;
}

// The outline of the PDF: title and the title of its parent ("" at the top),
// in the order of the objects. Cairo writes the outline dictionaries
// uncompressed; titles outside ASCII as UTF-16 in hexadecimal.
struct Outline_Item {
  std::string title, parent;
};

std::string Decode_Pdf_String(const std::string& s) {
  if (s.size() > 2 && s[0] == '<') {  // <FEFF....>
    std::string hex = s.substr(1, s.size() - 2), out;
    std::size_t i = hex.rfind("FEFF", 0) == 0 || hex.rfind("feff", 0) == 0 ? 4 : 0;
    for (; i + 3 < hex.size(); i += 4) Utf8_Append(out, char32_t(std::stoul(hex.substr(i, 4), nullptr, 16)));
    return out;
  }
  return s.substr(1, s.size() - 2);
}

std::vector<Outline_Item> Pdf_Outline(const fs::path& pdf) {
  const std::string bytes = Read_All(pdf);
  static const std::regex obj(R"((\d+) 0 obj\s*<<((?:(?!endobj)[\s\S])*?)/Title\s*(\([^)]*\)|<[0-9A-Fa-f]*>)((?:(?!endobj)[\s\S])*?)endobj)");
  std::map<std::string, std::string> title_of;
  std::vector<std::pair<std::string, std::string>> items;  // title, parent object
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), obj); it != std::sregex_iterator(); ++it) {
    const std::string id = (*it)[1];
    const std::string dict = std::string((*it)[2]) + std::string((*it)[4]);
    const std::string title = Decode_Pdf_String((*it)[3]);
    std::smatch p;
    static const std::regex parent(R"(/Parent\s+(\d+) 0 R)");
    std::string parent_id;
    if (!std::regex_search(dict, p, parent)) continue;  // the document information
    parent_id = p[1];
    title_of[id] = title;
    items.push_back({title, parent_id});
  }
  std::vector<Outline_Item> out;
  for (const auto& [title, parent] : items) {
    const auto t = title_of.find(parent);
    out.push_back({title, t == title_of.end() ? "" : t->second});
  }
  return out;
}

// --- a small document written with the program's writers ----------------

// A chapter heading as the document writer frames it: closes the open
// bookmark levels down to `level`, reserves 6 cm, opens a bookmark, sets the
// page header for level 1, then the heading paragraph of style 5.
int g_last_level = 0;
void Print_Chapter_Heading(FILE* doc, const char* number, const char* title, int level) {
  if (level == 0) {
    g_last_level = 0;
    return;
  }
  for (int l = level; l <= g_last_level; ++l) QDL_setBookmark_(doc, 17, nullptr);
  g_last_level = level;
  const std::string heading = std::string("╬@") + number + " " + title;
  QDL_reserveSpaceCM_(doc, 6.0f);
  QDL_setYPositionCM_(doc, 1, 0.4f);
  QDL_setBookmark_(doc, 16, heading.c_str());
  if (level == 1) QDL_setPageHeaderString_(doc, heading.c_str());
  qdl::Write_Simple_Paragraph(doc, 5, {heading});
  QDL_setYPositionCM_(doc, 1, 0.4f);
}

void Write_Test_Document(const fs::path& path) {
  Reset_Doc_Text_Stream_For_Test();
  FILE* doc = KFile_Open(path.string(), "w");
  ASSERT_NE(doc, nullptr);
  qdl::Write_File_Head(doc);
  QDL_setBookmarkInt_(doc, 18, 1);
  QDL_setBookmark_(doc, 14, nullptr);
  Print_Chapter_Heading(doc, "", "", 0);

  Print_Chapter_Heading(doc, "1.", "Gebäudemodell", 1);
  Write_Doc_Text(doc, "Die Scheiben tragen die Horizontallasten ab; %s = 1,35.", "└╬\\G╬r");
  Write_Doc_Text(doc, "Kombinationsbeiwert ©╬\\0╬r = 0,7 und ╬bfett╬r, Summe ▓V, ú = 2 ë.");
  End_Doc_Text(doc);

  Print_Chapter_Heading(doc, "1.1.", "Wände", 2);
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  static const char names[3][6] = {"W1", "W2", "Wand3"};
  static const double length[3] = {1.5, 12.25, 3.0};
  cols[1].heading = "Wand";
  cols[1].unit = "TXT";
  cols[1].width = 6;
  cols[1].decimals = 6;
  cols[1].values = names;
  cols[2].heading = "L";
  cols[2].unit = "m";
  cols[2].width = 8;
  cols[2].decimals = 2;
  cols[2].values = length;
  cols[2].sum = 1;
  const int counts[3] = {1, 0, 0};
  const std::string titles[1] = {"Wandlängen"};
  QdlTabelle(doc, 3, 3, cols.data(), nullptr, nullptr, 0, 0, counts, titles, 0, nullptr);

  Print_Chapter_Heading(doc, "1.2.", "Grundriss", 2);
  qdl::Begin_Grafic_Block(doc, counts, {"Grundriss der Scheiben"}, nullptr, {}, -1, "0 10.0 4.0 0");
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 224, 237, 247);
  qdl::Grafic_Record(doc, 60, {});
  qdl::Grafic_Polygon(doc, {1, 1, 5, 1, 5, 3, 1, 3});
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 0, 0, 0);
  qdl::Grafic_Record(doc, 60, {});
  qdl::Grafic_Line(doc, 1, 1, 5, 1);
  qdl::Grafic_Text(doc, 5.5, 2, "Wand W1");
  qdl::Grafic_Symbol(doc, 1, 1, "QDLDOT");
  qdl::End_Grafic_Block(doc);

  Print_Chapter_Heading(doc, "2.", "Werkstoffe", 1);
  qdl::Begin_XYPlot_Block(doc);
  qdl::Write_Data(doc, "0 1 0\n Spannungsdehnungslinie %s\n", "Beton");
  qdl::Write_Data(doc, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, 16.0, 3.0, 2, -3.5, 0.0);
  qdl::Write_Data(doc, "-1 %lf -1 %lf\n", -3.5, -2.0);
  qdl::Write_Data(doc, "-1 %lf -1 %lf\n", -2.0, 0.0);
  qdl::Write_Data(doc, "%d %d\n", 64, 1);
  qdl::Write_Data(doc, "0 2 2\n ╠ in MN/m╬/2╬r\n ¥ in ë\n min ╠ = %.1lf\n max ╠ = %.1lf\n", -17.5, 0.0);
  qdl::Write_Data(doc, "%d %d %lf %lf\n", 61, 1, -17.5, 0.0);
  qdl::Write_Data(doc, "0 0 0\n0\n");
  qdl::Write_Data(doc, "%lf %lf\n", -17.5, -17.5);
  qdl::Write_Data(doc, "%lf %lf\n", -17.5, 0.0);
  ASSERT_EQ(std::fclose(doc), 0);
}

TEST(Tamrel, PrintsHeadingsParagraphTableDrawingAndPlot) {
  const fs::path dir = Work_Dir("full");
  const fs::path qdl = dir / "HAUS1_DOC.QDL";
  Write_Test_Document(qdl);
  // The tool as Print_Document starts it: its path and the component path.
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  ASSERT_EQ(Run_Program({tool, (dir / "HAUS1").string()}), 0);
  const fs::path pdf = dir / "HAUS1_DOC.pdf";
  ASSERT_TRUE(fs::exists(pdf));

  const std::string text = Pdf_Text(pdf);
  for (const char* expected :
       {"1. Gebäudemodell", "1.1. Wände", "1.2. Grundriss", "2. Werkstoffe",
        "Die Scheiben tragen die Horizontallasten ab;", "Wandlängen", "Wand3", "12.25",
        "Grundriss der Scheiben", "Wand W1", "Spannungsdehnungslinie Beton",
        "min σ = -17.5", "Seite 1 von 1", "HAUS1_DOC.QDL"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The signs of the document font: γ, ψ, Σ, Δ, ‰, σ, ε.
  for (const char* sign : {"γ", "ψ", "ΣV", "Δ = 2 ‰", "σ in MN/m", "ε in ‰"}) {
    EXPECT_NE(text.find(sign), std::string::npos) << sign;
  }
  // No markup sign and no code page stand-in is left in the printout.
  for (const char* raw : {"╬", "└", "©", "▓", "ú", "ë", "╠", "¥"}) {
    EXPECT_EQ(text.find(raw), std::string::npos) << raw;
  }
  EXPECT_EQ(Pdf_Pages(pdf), 1);

  // Outline: the chapters with their sub-chapters below them.
  const std::vector<Outline_Item> outline = Pdf_Outline(pdf);
  ASSERT_EQ(outline.size(), 4u);
  std::map<std::string, std::string> parent;
  for (const auto& o : outline) parent[o.title] = o.parent;
  EXPECT_EQ(parent.at("1. Gebäudemodell"), "");
  EXPECT_EQ(parent.at("1.1. Wände"), "1. Gebäudemodell");
  EXPECT_EQ(parent.at("1.2. Grundriss"), "1. Gebäudemodell");
  EXPECT_EQ(parent.at("2. Werkstoffe"), "");
}

TEST(Tamrel, TableColumnsStayAligned) {
  // The number column is right-aligned in the character grid: "1.50",
  // "12.25", "3.00" and the sum "16.75" (1.5 + 12.25 + 3.0) end at the same
  // x, and the texts "W1" and "Wand3" begin at the same x (pdftotext -bbox
  // gives every word's box in points).
  const fs::path dir = Work_Dir("aligned");
  const fs::path qdl = dir / "T_DOC.QDL";
  Write_Test_Document(qdl);
  std::ostringstream out, err;
  ASSERT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 0) << err.str();
  const fs::path html = dir / "bbox.html";
  ASSERT_EQ(Run_Program({"pdftotext", "-bbox", (dir / "T_DOC.pdf").string(), html.string()}), 0);
  const std::string text = Read_All(html);
  static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::map<std::string, std::pair<double, double>> box;  // first occurrence of each word
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    box.emplace((*it)[3], std::make_pair(std::stod((*it)[1]), std::stod((*it)[2])));
  for (const char* w : {"1.50", "12.25", "3.00", "16.75", "W1", "Wand3"}) ASSERT_TRUE(box.count(w)) << w;
  EXPECT_NEAR(box["1.50"].second, box["12.25"].second, 0.05);
  EXPECT_NEAR(box["1.50"].second, box["3.00"].second, 0.05);
  EXPECT_NEAR(box["1.50"].second, box["16.75"].second, 0.05);
  EXPECT_NEAR(box["W1"].first, box["Wand3"].first, 0.05);
  // One character cell of 8.5 pt DejaVu Sans Mono is 0.602 * 8.5 = 5.117 pt:
  // "12.25" is one cell wider than "1.50".
  EXPECT_NEAR(box["1.50"].first - box["12.25"].first, 5.117, 0.01);
}

TEST(Tamrel, LongDocumentsBreakPagesAndRepeatTheChapterHeader) {
  // 200 lines of 9 pt text (0.41 cm each) need more than three pages of
  // 25.5 cm; every page after the first carries the chapter as its header.
  const fs::path dir = Work_Dir("long");
  const fs::path qdl = dir / "L_DOC.QDL";
  Reset_Doc_Text_Stream_For_Test();
  FILE* doc = KFile_Open(qdl.string(), "w");
  ASSERT_NE(doc, nullptr);
  qdl::Write_File_Head(doc);
  Print_Chapter_Heading(doc, "", "", 0);
  Print_Chapter_Heading(doc, "1.", "Lastfälle", 1);
  for (int i = 1; i <= 200; ++i) {
    Write_Doc_Text(doc, "Zeile %d der Lastfallbeschreibung", i);
    End_Doc_Text(doc);
  }
  ASSERT_EQ(std::fclose(doc), 0);
  std::ostringstream out, err;
  ASSERT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 0) << err.str();
  const fs::path pdf = dir / "L_DOC.pdf";
  const int pages = Pdf_Pages(pdf);
  EXPECT_GE(pages, 4);
  EXPECT_LE(pages, 5);
  const std::string text = Pdf_Text(pdf);
  EXPECT_NE(text.find("Zeile 200 der Lastfallbeschreibung"), std::string::npos);
  EXPECT_NE(text.find("Seite " + std::to_string(pages) + " von " + std::to_string(pages)),
            std::string::npos);
  std::size_t headers = 0;
  for (std::size_t at = text.find("1. Lastfälle"); at != std::string::npos;
       at = text.find("1. Lastfälle", at + 1))
    ++headers;
  EXPECT_EQ(headers, std::size_t(pages) + 1);  // every page header and the heading itself
}

// --- the reader ---------------------------------------------------------

struct Damaged_Case {
  const char* name;
  const char* text;
  const char* problem;  // the start of the one message expected
  std::size_t blocks;   // blocks read besides the damaged one
};

TEST(QdlReader, ReportsDamagedBlocksWithTheirLineAndReadsOn) {
  const Damaged_Case cases[] = {
      {"unknown block", "#FOO\n1 2\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n",
       "Zeile 1: unbekannter Block „#FOO“", 1},
      {"table cut by a keyword",
       "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n Kopf\n 1 2\n#SETFLAGS\n 0\n\n",
       "Zeile 1: Block „#SHOWTABLE“ beschädigt und übersprungen (Zeile 6", 1},
      {"number expected", "#RESERVESPACE\n6.0\n#MOVEYPOS\n1 abc\n",
       "Zeile 3: Block „#MOVEYPOS“ beschädigt und übersprungen (Zeile 4: Zahl erwartet", 1},
      {"file ends in a drawing", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 4 0\n1 0 0 1 1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 7: Dateiende", 0},
      {"window without extent", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 0 4 0\n-1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 5: Zeichenfenster", 0},
      // A window of a vanishing area gave no scale on the box of a positive
      // mode: the drawing and every block after it went to the page's corner.
      {"window of a vanishing area", "#SHOWGRAFIC\n0 0 0\n0 0 0\n83790\n0 1e-200 1e-200 0\n-1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 5: Zeichenfenster ohne messbare", 0},
      {"coordinate mode 0", "#SHOWGRAFIC\n0 0 0\n0 0 0\n0\n0 10 4 0\n-1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 4: unzulässiger Wert", 0},
      {"coordinate mode -3", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-3\n0 10 4 0\n-1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 4: unzulässiger Wert", 0},
      {"fractional coordinate mode", "#SHOWGRAFIC\n0 0 0\n0 0 0\n83790.5\n0 10 4 0\n-1\n",
       "Zeile 1: Block „#SHOWGRAFIC“ beschädigt und übersprungen (Zeile 4: unzulässiger Wert", 0},
      {"unknown drawing record", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 4 0\n99 1 2\n1 0 0 1 1\n-1\n",
       "Zeile 6: unbekannter Zeichenbefehl 99", 1},
      {"absurd title count", "#SHOWTABLE\n 99999 0 0\n",
       "Zeile 1: Block „#SHOWTABLE“ beschädigt und übersprungen (Zeile 2: unzulässiger Wert", 0},
      {"paragraph without end", "#SHOWPARA\n0x0\n4\n-1\n Text\n",
       "Zeile 1: Block „#SHOWPARA“ beschädigt und übersprungen (Zeile 6: Dateiende", 0},
  };
  for (const auto& c : cases) {
    const Qdl_Document doc = Read_Qdl_Text(c.text);
    ASSERT_EQ(doc.problems.size(), 1u) << c.name;
    EXPECT_EQ(doc.problems[0].rfind(c.problem, 0), 0u) << c.name << ": " << doc.problems[0];
    EXPECT_EQ(doc.blocks.size(), c.blocks) << c.name;
  }
}

// The text area of a page is 17.5 cm wide (2.0 to 19.5 cm across) and
// 25.5 cm high (2.2 to 27.7 cm down). A layout record whose value it cannot
// hold is refused like a damaged record, with its line: an indent below 0,
// indents that leave less than 2 cm of the 17.5 cm (so at most 15.5 cm
// together), a reserved space or a move beyond 25.5 cm, a mode, slot or
// kind that is no whole number, a table rule outside its grid (0 to 400
// characters). The values at the limits are read.
TEST(QdlReader, RefusesLayoutValuesThePageCannotHold) {
  const struct {
    const char* text;
    const char* problem;  // the start of the one message expected
  } refused[] = {
      {"#SETMARGINSCM\n1 25.0000 0.0000\n",
       "Zeile 1: Block „#SETMARGINSCM“ beschädigt und übersprungen (Zeile 2: Einzüge links 25 cm "
       "und rechts 0 cm lassen von der Textbreite der Seite (17.5 cm) weniger als 2 cm für den Text)"},
      {"#SETMARGINSCM\n1 8 7.6\n", "Zeile 1: Block „#SETMARGINSCM“ beschädigt und übersprungen (Zeile 2: Einzüge links 8 cm und rechts 7.6 cm"},
      {"#SETMARGINS\n257 -1 0\n", "Zeile 1: Block „#SETMARGINS“ beschädigt und übersprungen (Zeile 2: negativer Einzug (links -1 cm, rechts 0 cm)"},
      {"#SETMARGINSCM\n1 0 -0.5\n", "Zeile 1: Block „#SETMARGINSCM“ beschädigt und übersprungen (Zeile 2: negativer Einzug"},
      {"#RESERVESPACE\n25.6\n", "Zeile 1: Block „#RESERVESPACE“ beschädigt und übersprungen (Zeile 2: Platz von 25.6 cm außerhalb der Texthöhe der Seite (0 bis 25.5 cm)"},
      {"#RESERVESPACE\n-1\n", "Zeile 1: Block „#RESERVESPACE“ beschädigt und übersprungen (Zeile 2: Platz von -1 cm"},
      {"#RESERVESPACE\n1e12\n", "Zeile 1: Block „#RESERVESPACE“ beschädigt und übersprungen (Zeile 2: Zahl außerhalb des Bereichs"},
      {"#RESERVESPACE\nnan\n", "Zeile 1: Block „#RESERVESPACE“ beschädigt und übersprungen (Zeile 2: Zahl außerhalb des Bereichs"},
      {"#MOVEYPOS\n1 -30\n", "Zeile 1: Block „#MOVEYPOS“ beschädigt und übersprungen (Zeile 2: Verschiebung um -30 cm größer als die Texthöhe der Seite (25.5 cm)"},
      {"#MOVEYPOS\n1.5 0.4\n", "Zeile 1: Block „#MOVEYPOS“ beschädigt und übersprungen (Zeile 2: ganze Zahl erwartet statt 1.5)"},
      {"#SETYPOS\n256 26\n", "Zeile 1: Block „#SETYPOS“ beschädigt und übersprungen (Zeile 2: Verschiebung um 26 cm"},
      {"#SETYPOS\n5e9 1\n", "Zeile 1: Block „#SETYPOS“ beschädigt und übersprungen (Zeile 2: ganze Zahl erwartet statt 5e+09)"},
      {"#STOREYPOS\n3000000000\n", "Zeile 1: Block „#STOREYPOS“ beschädigt und übersprungen (Zeile 2: ganze Zahl erwartet"},
      {"#RESTOREYPOS\n0.5\n", "Zeile 1: Block „#RESTOREYPOS“ beschädigt und übersprungen (Zeile 2: ganze Zahl erwartet"},
      {"#BOOKMARK\n16.5 0\n", "Zeile 1: Block „#BOOKMARK“ beschädigt und übersprungen (Zeile 2: ganze Zahl erwartet"},
      {"#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n -3 5\n Kopf\n 1\n#END_OF_TEXT\n",
       "Zeile 1: Block „#SHOWTABLE“ beschädigt und übersprungen (Zeile 4: senkrechte Linie bei Zeichen -3 außerhalb der Tabelle (0 bis 400 Zeichen))"},
      {"#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 5 400.5\n Kopf\n 1\n#END_OF_TEXT\n",
       "Zeile 1: Block „#SHOWTABLE“ beschädigt und übersprungen (Zeile 4: senkrechte Linie bei Zeichen 400.5"},
  };
  for (const auto& c : refused) {
    const Qdl_Document doc = Read_Qdl_Text(c.text);
    // (A damaged table is skipped up to "#END_OF_TEXT", which is then
    // named as a stray keyword.)
    ASSERT_FALSE(doc.problems.empty()) << c.text;
    EXPECT_EQ(doc.problems[0].rfind(c.problem, 0), 0u) << c.text << ": " << doc.problems[0];
    EXPECT_TRUE(doc.blocks.empty()) << c.text;
  }
  const char* const read[] = {
      "#SETMARGINSCM\n1 15.5 0\n", "#SETMARGINSCM\n1 7.75 7.75\n", "#SETMARGINS\n257 0 0\n",
      "#RESERVESPACE\n25.5\n",     "#RESERVESPACE\n0\n",          "#MOVEYPOS\n1 -25.5\n",
      "#MOVEYPOS\n4 99\n",         "#SETYPOS\n256 25.5\n",        "#SETYPOS\n768 1\n",
      "#STOREYPOS\n4\n",           "#BOOKMARK\n17 0\n",
      "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 0 400\n Kopf\n 1\n#END_OF_TEXT\n",
  };
  for (const char* text : read) {
    const Qdl_Document doc = Read_Qdl_Text(text);
    EXPECT_TRUE(doc.problems.empty()) << text << ": " << ::testing::PrintToString(doc.problems);
    EXPECT_EQ(doc.blocks.size(), 1u) << text;
  }
}

TEST(QdlReader, ReadsTheBlockForms) {
  // A paragraph block with a separator record holds two paragraphs; a table
  // without rules may carry an empty rule line; polygon points may continue
  // on the next line; a title-only table ends with its layout line.
  const char* text =
      "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n"
      "#SHOWPARA\n0x10\n4\n2 0.5\n-1\n Eins\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n Zwei\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
      "#SHOWTABLE\n 1 0 0\n Titel\n 1 0 -1 -1 0\n\n Kopf\n 1  2\n 3  4\n#END_OF_TEXT\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 4 0\n18 3 0 0\n 1 0\n 1 1\n-1\n"
      "#SHOWTABLE\n 0 1 0\n ╬HErläuterungen╬r\n 0 0 0 0 0\n"
      "#BOOKMARK\n16 1\n ╬@1. Titel\n#BOOKMARK\n17 0\n";
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  ASSERT_EQ(doc.blocks.size(), 8u);
  const auto& p1 = std::get<Qdl_Para>(doc.blocks[1].body);
  const auto& p2 = std::get<Qdl_Para>(doc.blocks[2].body);
  EXPECT_EQ(p1.style, 4);
  EXPECT_EQ(p1.lines, std::vector<std::string>{"Eins"});
  EXPECT_EQ(p2.style, 3);
  EXPECT_EQ(p2.lines, std::vector<std::string>{"Zwei"});
  const auto& t = std::get<Qdl_Table>(doc.blocks[3].body);
  EXPECT_EQ(t.titles[0], std::vector<std::string>{"Titel"});
  EXPECT_EQ(t.head, std::vector<std::string>{"Kopf"});
  EXPECT_EQ(t.rows, (std::vector<std::string>{"1  2", "3  4"}));
  const auto& g = std::get<Qdl_Grafic>(doc.blocks[4].body);
  ASSERT_EQ(g.records.size(), 1u);
  EXPECT_EQ(g.records[0].values, (std::vector<double>{3, 0, 0, 1, 0, 1, 1}));
  EXPECT_TRUE(std::get<Qdl_Table>(doc.blocks[5].body).title_only);
  const auto& b = std::get<Qdl_Command>(doc.blocks[6].body);
  EXPECT_EQ(b.kind, Qdl_Command_Kind::Bookmark);
  EXPECT_EQ(Plain_Text(b.text), "1. Titel");
}

// The contents entry of a timber floor protocol copied into the document
// ("#ACTIONSTRING", from the protocol's "#CONTENTS" line) is read with the
// entry's text when a text line follows, and without one before the next
// keyword: no block of the chapter is skipped for it.
TEST(QdlReader, ReadsTheContentsEntryOfACopiedProtocol) {
  const char* text =
      "#ACTIONSTRING\n ╬@16.2. Decke EG\n"
      "#SHOWTABLE\n 0 1 0\n Protokoll\n 0 0 0 0 0\n"
      "#ACTIONSTRING\n#SHOWTABLE\n 0 1 0\n Weiter\n 0 0 0 0 0\n";
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  ASSERT_EQ(doc.blocks.size(), 4u);
  const auto& entry = std::get<Qdl_Command>(doc.blocks[0].body);
  EXPECT_EQ(entry.kind, Qdl_Command_Kind::ActionString);
  EXPECT_EQ(Plain_Text(entry.text), "16.2. Decke EG");
  EXPECT_FALSE(std::get<Qdl_Command>(doc.blocks[2].body).has_text);
  EXPECT_TRUE(std::get<Qdl_Table>(doc.blocks[3].body).title_only);
}

// A text record's » of the text itself stands doubled (»»): the text is read
// as the user typed it, in every record that carries a text. A single »
// inside a text of an older document still belongs to the text.
TEST(QdlReader, TextRecordsReadGuillemetsOfTheTextAsTyped) {
  struct Case {
    const char* record;
    const char* text;
  };
  const Case cases[] = {
      {"2 135 16 «2: Zone»»A«B»", "2: Zone»A«B"},
      {"9 1 2 1 2 210 «»»»»»", "»»"},
      {"66 0.01 0.30 «Kommentar »»zitiert« Ende»", "Kommentar »zitiert« Ende"},
      {"2 1 1 «Ende»»»", "Ende»"},
      {"2 1 1 «alt »Nord« Süd»", "alt »Nord« Süd"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 4 0\n") +
                             c.record + "\n-1\n";
    const Qdl_Document doc = Read_Qdl_Text(text);
    EXPECT_TRUE(doc.problems.empty()) << c.record << ": " << ::testing::PrintToString(doc.problems);
    ASSERT_EQ(doc.blocks.size(), 2u) << c.record;
    const auto& g = std::get<Qdl_Grafic>(doc.blocks[1].body);
    ASSERT_EQ(g.records.size(), 1u) << c.record;
    EXPECT_EQ(g.records[0].text, c.text) << c.record;
  }
}

TEST(QdlReader, LayoutLineEndingInALetterReadsLikeFormattedInput) {
  // The wind chapters write the layout line " 1 1 -1 -1 0n": one heading
  // line, a unit line, no rules.
  const char* text =
      "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n"
      "#SHOWTABLE\n 0 5 2\n T\n  \n A\n B\n D\n  \n C\n 1 1 -1 -1 0n\n Kopf\n m\n 1  2\n#END_OF_TEXT\n";
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  ASSERT_EQ(doc.blocks.size(), 2u);  // the file head and the table
  const auto& t = std::get<Qdl_Table>(doc.blocks[1].body);
  EXPECT_EQ(t.head, (std::vector<std::string>{"Kopf", "m"}));
  EXPECT_EQ(t.unit_line, 1);
  EXPECT_EQ(t.rows, (std::vector<std::string>{"1  2"}));
  EXPECT_TRUE(t.rules.empty());
}

TEST(QdlReader, LayoutLineWithTrailingNumbersTakesTheFirstFive) {
  // The masonry safety-factor table: " 2 0 -1 -1 2 0 0 0 0 0 0 0 1" — two
  // heading lines, no unit line, two rules; the eight numbers behind them
  // are passed over.
  const char* text =
      "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n"
      "#SHOWTABLE\n 1 0 0\n Titel\n 2 0 -1 -1 2 0 0 0 0 0 0 0 1\n 20.5 36.5\n a  b  c\n x  y  z\n 1.50 1.30 1.20\n"
      "#END_OF_TEXT\n";
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  ASSERT_EQ(doc.blocks.size(), 2u);
  const auto& t = std::get<Qdl_Table>(doc.blocks[1].body);
  EXPECT_EQ(t.heading_lines, 2);
  EXPECT_EQ(t.unit_line, 0);
  EXPECT_EQ(t.rules, (std::vector<double>{20.5, 36.5}));
  EXPECT_EQ(t.rows, (std::vector<std::string>{"1.50 1.30 1.20"}));
  // Beyond the thirteen numbers of those writers the line is damaged.
  const Qdl_Document bad = Read_Qdl_Text(
      "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n#SHOWTABLE\n 1 0 0\n T\n 0 0 -1 -1 0 0 0 0 0 0 0 0 0 1\n r\n#END_OF_TEXT\n");
  EXPECT_FALSE(bad.problems.empty());
}

TEST(QdlReader, BlankLinesBeforeTheLayoutLineArePassedOver) {
  // The load-structure chapter writes " " between its titles and " 0 0 -1 -1 1".
  const char* text =
      "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n"
      "#SHOWTABLE\n 0 1 0\n Zusammenstellung\n \n 0 0 -1 -1 1\n44\n Zeile\n#END_OF_TEXT\n";
  const Qdl_Document doc = Read_Qdl_Text(text);
  EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
  ASSERT_EQ(doc.blocks.size(), 2u);
  const auto& t = std::get<Qdl_Table>(doc.blocks[1].body);
  EXPECT_EQ(t.rows, (std::vector<std::string>{"Zeile"}));
  EXPECT_EQ(t.rules, (std::vector<double>{44}));
}

// N opens the symbol letter, T its index (a subscript up to r); the blanks
// the writers put after T keep the index's cells in the table grid and are
// set after the index. 0x88 ("ê") is the arrow before a result.
TEST(Markup, SymbolLetterWithIndexAndArrow) {
  const Marked_Text m = Parse_Markup("╬NR╬T  Wände╬r  = ▓(úR) ê");
  ASSERT_EQ(m.spans.size(), 3u);
  EXPECT_EQ(m.spans[0].text, "R");
  EXPECT_TRUE(m.spans[0].style.italic);
  EXPECT_EQ(m.spans[1].text, "Wände  ");
  EXPECT_EQ(m.spans[1].style.script, Script::Sub);
  EXPECT_FALSE(m.spans[1].style.italic);
  EXPECT_EQ(m.spans[2].text, "  = Σ(ΔR) →");
  EXPECT_EQ(m.spans[2].style, Text_Style{});
  // T without N (the wind chapter's "c╬Tf,0╬r") indexes the letter before.
  const Marked_Text c = Parse_Markup("c╬Tf,0╬r    =");
  ASSERT_EQ(c.spans.size(), 3u);
  EXPECT_EQ(c.spans[1].text, "f,0");
  EXPECT_EQ(c.spans[1].style.script, Script::Sub);
}

TEST(Markup, SpansAndSigns) {
  const Marked_Text m = Parse_Markup("f╬\\c0k╬r = ╬b3╬r cm╬/2╬r ▓");
  ASSERT_EQ(m.spans.size(), 7u);
  EXPECT_EQ(m.spans[0].text, "f");
  EXPECT_EQ(m.spans[1].text, "c0k");
  EXPECT_EQ(m.spans[1].style.script, Script::Sub);
  EXPECT_EQ(m.spans[2].text, " = ");
  EXPECT_TRUE(m.spans[3].style.bold);
  EXPECT_EQ(m.spans[4].text, " cm");
  EXPECT_EQ(m.spans[5].text, "2");
  EXPECT_EQ(m.spans[5].style.script, Script::Super);
  EXPECT_EQ(m.spans[6].text, " Σ");
  EXPECT_EQ(m.spans[6].style, Text_Style{});
  EXPECT_EQ(Plain_Text(" ╬@1.2. Wände "), "1.2. Wände");
  // Rules of table rows: with the row, and across it at the given heights.
  const Marked_Text r = Parse_Markup(" 1 ╬{╬L 0 -1 -1 1.000000 1.000000 }");
  ASSERT_EQ(r.rules.size(), 1u);
  EXPECT_TRUE(r.rules[0].across);
  EXPECT_DOUBLE_EQ(r.rules[0].top, 1.0);
  EXPECT_FALSE(Parse_Markup("╬{╬L}x").rules.at(0).across);
  // A text over the columns: the row's text from "╬{╬Z}" on, whatever its
  // styles ("╬r" does not end it); the object itself shows nothing.
  const Marked_Text z = Parse_Markup("  19   ╬{╬Z}nicht ╬bU╬r > 100 %");
  ASSERT_EQ(z.spans.size(), 4u);
  EXPECT_EQ(z.spans[0].text, "  19   ");
  EXPECT_FALSE(z.spans[0].over_columns);
  EXPECT_EQ(z.spans[1].text, "nicht ");
  EXPECT_TRUE(z.spans[1].over_columns);
  EXPECT_TRUE(z.spans[2].style.bold);
  EXPECT_TRUE(z.spans[2].over_columns);
  EXPECT_EQ(z.spans[3].text, " > 100 %");
  EXPECT_TRUE(z.spans[3].over_columns);
  EXPECT_TRUE(z.rules.empty());
  const std::pair<const char*, const char*> signs[] = {
      {"╠", "σ"}, {"¥", "ε"}, {"ë", "‰"}, {"▓", "Σ"}, {"î", "⌀"}, {"ý", "∞"},
      {"ú", "Δ"}, {"└", "γ"}, {"©", "ψ"}, {"¾", "≤"}, {"‗", "≥"}, {"ä", "ä"}};
  for (const auto& [in, shown] : signs) EXPECT_EQ(Document_Signs(in), shown) << in;
}

// --- bad input never crashes the tool -------------------------------------

TEST(Tamrel, TruncatedDocumentEndsWithMessageAndExitCode1) {
  const fs::path dir = Work_Dir("truncated");
  const fs::path full = dir / "FULL_DOC.QDL";
  Write_Test_Document(full);
  std::string bytes = Read_All(full);
  const std::size_t cut = bytes.find("#SHOWTABLE");
  ASSERT_NE(cut, std::string::npos);
  const fs::path qdl = dir / "CUT_DOC.QDL";
  ASSERT_TRUE(Write_File_Atomic(qdl.string(), bytes.substr(0, cut + 20)));
  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 1);
  EXPECT_NE(err.str().find("Block „#SHOWTABLE“ beschädigt und übersprungen"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("die PDF-Datei ist unvollständig"), std::string::npos);
  // What stood before the damage is printed, marked as incomplete.
  const std::string text = Pdf_Text(dir / "CUT_DOC.pdf");
  EXPECT_NE(text.find("1. Gebäudemodell"), std::string::npos);
  EXPECT_NE(text.find("UNVOLLSTÄNDIG"), std::string::npos);
}

// A graphic of `lines` line records, each the line `line` ("10 10 50 9").
std::string Line_Document(std::size_t lines, const std::string& line = "10 10 50 9") {
  std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 100 100 0\n";
  text.reserve(text.size() + lines * (line.size() + 3) + 4);
  for (std::size_t i = 0; i < lines; ++i) text += "1 " + line + "\n";
  return text + "-1\n";
}

// A document of more drawing records than the tool holds is refused whole,
// with a message naming it and the line where the limit was passed, before
// its records are held; the PDF of the last print stays as it was. The
// limit is lowered to 2000 here (the tool's own is kMax_Drawing_Records,
// some 2 GB of records): 2000 records print, 2001 do not, over two graphics
// as in one.
TEST(Tamrel, ADocumentOfMoreDrawingRecordsThanTheToolHoldsIsRefused) {
  const fs::path dir = Work_Dir("too_many_records");
  const fs::path qdl = dir / "GROSS_DOC.QDL", pdf = dir / "GROSS_DOC.pdf";
  std::ostringstream out, err;
  ASSERT_TRUE(Write_File_Atomic(qdl.string(), Line_Document(2000)));
  ASSERT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err, {}, 2000), 0) << err.str();
  const std::string printed = Read_All(pdf);
  ASSERT_FALSE(printed.empty());
  struct Fall {
    const char* name;
    std::string text;
    int line;  // of the first record over the limit
  } const faelle[] = {
      {"one graphic", Line_Document(2001), 2006},
      {"two graphics", Line_Document(1500) + Line_Document(501), 1506 + 6 + 500},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), f.text));
    std::ostringstream o, e;
    EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string()}, o, e, {}, 2000), 1);
    EXPECT_EQ(e.str(), "tamrel: Die Drucklistendatei „" + qdl.string() + "“ ist zu groß zum Drucken (Zeile " +
                           std::to_string(f.line) +
                           ": mehr als 2000 Zeichenbefehle); es wird keine PDF-Datei geschrieben.\n");
    EXPECT_EQ(o.str(), "");
    EXPECT_EQ(Read_All(pdf), printed);
    const Qdl_Document doc = Read_Qdl_Text(f.text, 2000);
    EXPECT_TRUE(doc.blocks.empty());
    EXPECT_EQ(doc.too_large, "Zeile " + std::to_string(f.line) + ": mehr als 2000 Zeichenbefehle");
  }
  // Under the tool's own limit the same documents are read.
  EXPECT_EQ(Read_Qdl_Text(faelle[1].text).blocks.size(), 2u);
}

// The address space this process takes now (bytes).
std::size_t Address_Space_Now() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * std::size_t(sysconf(_SC_PAGESIZE));
}

// A document over the limit is refused with its message before its records
// are held, and before memory runs out. The limit is lowered to 400 000
// records here, and the tool gets 60 MB of address space above what the
// test holds: the document of 400 001 line records is some 14 MB of text.
// Its records were held up to the limit (some 120 bytes each, the vector of
// them growing by doubling) and every line was copied once more (some 80
// bytes each) beside the text read twice, some 130 MB in all: the memory
// ran out before the limit was reached (a document of 6 500 000 such
// records needed 1.7 GB to be refused, more than a 2 GB address space
// leaves). The PDF of the earlier print stays as it was.
TEST(TamrelDeathTest, ADocumentOverTheLimitIsRefusedBeforeItsRecordsAreHeld) {
  if (test::kSanitized_Build) GTEST_SKIP() << test::kNo_Narrow_Address_Space;
  const fs::path dir = Work_Dir("refused_before_held");
  const fs::path qdl = dir / "GROSS_DOC.QDL", pdf = dir / "GROSS_DOC.pdf";
  ASSERT_TRUE(Write_File_Atomic(qdl.string(), Line_Document(10)));
  std::ostringstream out, err;
  ASSERT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 0) << err.str();
  const std::string earlier = Read_All(pdf);
  {
    std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 100 100 0\n";
    char line[64];
    for (int i = 0; i <= 400000; ++i) {
      std::snprintf(line, sizeof line, "1 %d.%04d %d.%04d %d.%04d %d.%04d\n", i % 97, i % 9973, i % 100,
                    i % 9949, i % 89, i % 9941, i % 83, i % 9931);
      text += line;
    }
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), text + "-1\n"));
  }
  // Run in a child of the test, whose address space is limited.
  const auto print_in_little_memory = [&qdl] {
    const rlim_t room = Address_Space_Now() + 60u * 1024 * 1024;
    const struct rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    std::ostringstream o;
    std::exit(Run_Tamrel({"tamrel", qdl.string()}, o, std::cerr, {}, 400000));
  };
  EXPECT_EXIT(print_in_little_memory(), ::testing::ExitedWithCode(1),
      "^tamrel: Die Drucklistendatei .*GROSS_DOC.QDL.* \\(Zeile 400006: mehr als 400000 Zeichenbefehle\\); es "
      "wird keine PDF-Datei geschrieben.\n$");
  EXPECT_EQ(Read_All(pdf), earlier);
}

// A picture's drawing records beyond the limit are named as the
// document's are, instead of ending the tool: three lines and "-1" read
// under a limit of three, the fourth line over a limit of three named.
TEST(Tamrel, APictureOfMoreDrawingRecordsThanTheLimitIsNamed) {
  const std::vector<std::string> lines = {" 1 0 0 1 1", " 1 1 1 2 2", " 1 2 2 3 3", " 1 3 3 4 4", "-1"};
  std::vector<Qdl_Record> out;
  std::string error;
  std::size_t pos = 1;
  EXPECT_TRUE(Read_Drawing_Records(lines, pos, out, error, 3)) << error;
  EXPECT_EQ(out.size(), 3u);
  EXPECT_EQ(pos, lines.size());
  pos = 0;
  out.clear();
  EXPECT_FALSE(Read_Drawing_Records(lines, pos, out, error, 3));
  EXPECT_EQ(error, "Zeile 4: mehr als 3 Zeichenbefehle");
  EXPECT_TRUE(out.empty());
}

// The tool started with less memory than a document needs (150 MB of
// address space) names the document and the PDF, in German, and leaves the
// PDF of an earlier print as it was: whether the memory ends while the
// document is read (1 200 000 line records, some 200 MB read, where it ended
// on std::bad_alloc without a word, signal 6) or while it is drawn (150 000
// arcs, each a stroke the drawing library keeps until its page is written,
// some 1.2 KB each: this ended with "Die PDF-Datei kann nicht erzeugt werden
// (out of memory).", naming neither, the reason in English).
TEST(Tamrel, ADocumentTheMemoryCannotHoldIsNamed) {
  if (test::kSanitized_Build) GTEST_SKIP() << test::kNo_Narrow_Address_Space;
  const std::string head = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 100 100 0\n";
  std::string lines = head, arcs = head;
  for (int i = 0; i < 1200000; ++i) lines += "1 " + std::to_string(i % 97) + " 1 2 " + std::to_string(i % 89) + "\n";
  for (int i = 0; i < 150000; ++i) arcs += "70 " + std::to_string(i % 97) + " " + std::to_string(i % 89) + " 5 0 90\n";
  struct Fall {
    const char* name;
    std::string text;
  } const faelle[] = {{"read", lines + "-1\n"}, {"drawn", arcs + "-1\n"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path dir = Work_Dir(std::string("memory_") + f.name);
    const fs::path qdl = dir / "SPEICHER_DOC.QDL", pdf = dir / "SPEICHER_DOC.pdf";
    // The PDF of an earlier print of a small document.
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), head + "1 0 0 10 10\n-1\n"));
    std::ostringstream out, err;
    ASSERT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 0) << err.str();
    const std::string earlier = Read_All(pdf);
    ASSERT_FALSE(earlier.empty());
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), f.text));
    const fs::path messages = dir / "err.txt";
    const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
    const int code = Run_Program({"sh", "-c", "ulimit -v 150000; exec \"$0\" \"$1\" 2>\"$2\"", tool, qdl.string(),
                                  messages.string()});
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Read_All(messages), "tamrel: Der Speicher reicht für die Drucklistendatei „" + qdl.string() +
                                      "“ nicht aus; die PDF-Datei „" + pdf.string() + "“ wird nicht geschrieben.\n");
    EXPECT_EQ(Read_All(pdf), earlier);
  }
}

// A line repeated in a row is inked twice (the darker look of a line drawn
// by two areas) and no more: the PDF of the line written 2, 3 or 50 000
// times is the same, that of the line written once another. Each repeat
// was a drawing operation of its own, some 1.2 KB of memory each (4 000 000
// of them did not fit into 4 GB).
TEST(Tamrel, ALineRepeatedInARowIsInkedTwice) {
  const auto print = [](const std::string& name, const std::string& text) {
    const fs::path dir = Work_Dir("repeated_" + name);
    const fs::path qdl = dir / "LINIE_DOC.QDL";
    EXPECT_TRUE(Write_File_Atomic(qdl.string(), text));
    std::ostringstream out, err;
    EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 0) << err.str();
    // The PDF without the time it was made.
    return std::regex_replace(Read_All(dir / "LINIE_DOC.pdf"), std::regex("/CreationDate \\(D:[0-9Z+']*\\)"), "");
  };
  const std::string twice = print("2", Line_Document(2));
  EXPECT_TRUE(print("1", Line_Document(1)) != twice);
  EXPECT_TRUE(print("3", Line_Document(3)) == twice);
  EXPECT_TRUE(print("50000", Line_Document(50000)) == twice);
}

// Lines each lying on the one before (here 200 000 lines of 20 units
// along one carrier, each shifted by a unit) print in little memory: each
// such line started a run of its own, a stroke the drawing library keeps
// until the page is written, some 1.2 KB each (240 MB here; 4 000 000 of
// them took 4.6 GB). A page starts 10 000 runs so (some 12 MB); past that
// the lines stay in their run. The tool gets 120 MB of address space
// above what the test holds.
TEST(TamrelDeathTest, LinesEachLyingOnTheOneBeforePrintInLittleMemory) {
  if (test::kSanitized_Build) GTEST_SKIP() << test::kNo_Narrow_Address_Space;
  const fs::path dir = Work_Dir("overlapping_lines");
  const fs::path qdl = dir / "LINIEN_DOC.QDL", pdf = dir / "LINIEN_DOC.pdf";
  std::string text = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 100 100 0\n";
  for (int i = 0; i < 200000; ++i) text += "1 " + std::to_string(i % 50) + " 10 " + std::to_string(i % 50 + 20) + " 10\n";
  ASSERT_TRUE(Write_File_Atomic(qdl.string(), text + "-1\n"));
  const auto print_in_little_memory = [&qdl] {
    const rlim_t room = Address_Space_Now() + 120u * 1024 * 1024;
    const struct rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    std::ostringstream o;
    std::exit(Run_Tamrel({"tamrel", qdl.string()}, o, std::cerr));
  };
  EXPECT_EXIT(print_in_little_memory(), ::testing::ExitedWithCode(0), "^$");
  // The line is drawn: the PDF holds one page.
  EXPECT_EQ(Pdf_Pages(pdf), 1);
}

// However narrow the address space, the tool ends with its German message
// and exit code 1 where the memory runs out, never in the drawing
// library's English assertion ("_cairo_array_index_const", signal 6) or a
// fault (signal 11): the library went on with a half-made object where an
// allocation failed inside it and ended when the PDF was finished (the
// example's document under some 18 to 20 MB of address space). The sample
// document is printed in a child of the test whose address space is what
// the test holds and 0 to 48 MB more, in steps of 128 KB, up to the first
// room that prints it whole.
TEST(Tamrel, ANarrowAddressSpaceEndsInTheMemoryMessage) {
  if (test::kSanitized_Build) GTEST_SKIP() << test::kNo_Narrow_Address_Space;
  const fs::path dir = Work_Dir("narrow_address_space");
  const fs::path qdl = dir / "SAMPLE_DOC.QDL", pdf = dir / "SAMPLE_DOC.pdf", said = dir / "err.txt";
  fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/tests/tamrel/sample/SAMPLE_DOC.QDL", qdl);
  const std::string message = "tamrel: Der Speicher reicht für die Drucklistendatei „" + qdl.string() +
                              "“ nicht aus; die PDF-Datei „" + pdf.string() + "“ wird nicht geschrieben.\n";
  int refused = 0;
  bool printed = false;
  for (std::size_t room = 0; room <= (std::size_t(48) << 20) && !printed; room += std::size_t(128) << 10) {
    SCOPED_TRACE("room " + std::to_string(room >> 10) + " KB");
    const rlim_t limit = Address_Space_Now() + room;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const struct rlimit r{limit, limit};
      ::setrlimit(RLIMIT_AS, &r);
      std::ostringstream out, err;
      const int code = Run_Tamrel({"tamrel", qdl.string()}, out, err);
      // The words go to a file only once the limit is lifted again (the
      // soft limit may be raised up to the hard one: the same).
      const int fd = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) {
        const std::string words = err.str();
        if (::write(fd, words.data(), words.size()) < 0) ::_exit(98);
        ::close(fd);
      }
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    const int code = WEXITSTATUS(status);
    ASSERT_TRUE(code == 0 || code == 1) << code;
    if (code == 1) {
      EXPECT_EQ(Read_All(said), message);
      ++refused;
    }
    printed = code == 0;
  }
  EXPECT_TRUE(printed) << "not printed in 48 MB more than the test holds";
  EXPECT_GT(refused, 0);
}

// A full disk is named as the program's other file messages name it, and
// the PDF of an earlier print stays: the PDF written into a file system of
// 16 KB (a tmpfs of a mount namespace of its own; skipped where the system
// does not let a test make one).
TEST(Tamrel, AFullDiskIsNamed) {
  if (Run_Program({"unshare", "-rm", "true"}) != 0) GTEST_SKIP() << "no mount namespace for the test";
  const fs::path dir = Work_Dir("full_disk");
  const fs::path qdl = dir / "SAMPLE_DOC.QDL", disk = dir / "disk", said = dir / "err.txt";
  fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/tests/tamrel/sample/SAMPLE_DOC.QDL", qdl);
  fs::create_directories(disk);
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  const std::string pdf = (disk / "OUT.pdf").string();
  const std::string script = "mount -t tmpfs -o size=16k tmpfs '" + disk.string() + "' && printf 'alt' > '" + pdf +
                             "' && '" + tool + "' '" + qdl.string() + "' -o '" + pdf + "' 2>'" + said.string() +
                             "' >/dev/null; code=$?; cat '" + pdf + "' > '" + (dir / "left.txt").string() +
                             "'; exit $code";
  EXPECT_EQ(Run_Program({"unshare", "-rm", "sh", "-c", script}), 1);
  EXPECT_EQ(Read_All(said), "tamrel: Die PDF-Datei „" + pdf + "“ kann nicht geschrieben werden: der Datenträger ist voll.\n");
  EXPECT_EQ(Read_All(dir / "left.txt"), "alt");
}

// Texts on one another in a crowded drawing (400 numbers written at one
// place) stay where they are written: a text was moved right past every
// text before it there (as the pieces of a formula are), the later ones
// beyond the page's edge, each cut and named, and each moved text was
// looked at again with every text near it (the time grew with the square
// of the texts). (The pieces of a formula line are still set apart: see
// the formula tests of the layout.)
TEST(Tamrel, TextsOfACrowdedDrawingStayWhereWritten) {
  std::string text = "#SHOWGRAFIC\n0 1 0\n Plan\n0 0 0\n-1\n0 100 100 0\n7 4\n";
  for (int i = 0; i < 400; ++i) text += "2 50 50 «" + std::to_string(10000 + i) + "»\n";
  const Qdl_Document doc = Read_Qdl_Text(text + "-1\n");
  ASSERT_TRUE(doc.problems.empty());
  Render_Options options;
  std::string pdf;
  const Render_Result r = Render_Pdf(doc, options, pdf);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.cuts, std::vector<std::string>{});
}

TEST(Tamrel, MissingDocumentAndWrongCall) {
  const fs::path dir = Work_Dir("missing");
  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", (dir / "NIX").string()}, out, err), 1);
  EXPECT_NE(err.str().find("NIX_DOC.QDL“ kann nicht gelesen werden"), std::string::npos);
  EXPECT_EQ(Run_Tamrel({"tamrel"}, out, err), 2);
  EXPECT_EQ(Document_Path_For("C:\\PROJ\\HAUS1"), "C:/PROJ/HAUS1_DOC.QDL");
  EXPECT_EQ(Pdf_Path_For("a/HAUS1_DOC.QDL"), "a/HAUS1_DOC.pdf");
}

// Temporary files that an interrupted run of the tool or of the program
// left beside the component go when the tool starts, named in the
// component's history; one being written (its writer holds its flock, here
// through a descriptor of its own) stays. The leftovers of another output
// file go too; for a document of no component they are named on standard
// error.
TEST(Tamrel, LeftoversAreRemovedWhenTheToolStarts) {
  const fs::path dir = Work_Dir("leftovers");
  Write_Test_Document(dir / "HAUS1_DOC.QDL");
  const char* const removed[] = {"HAUS1_DOC.pdf.tmpAbCdEf", "HAUS1PLAV.EIN.tmp123456", "HAUS1.INP.tmpQwErTy",
                                 "OUT.pdf.tmpZzZzZz"};
  for (const char* name : removed) ASSERT_TRUE(Write_File_Atomic((dir / name).string(), "x"));
  const fs::path held = dir / "HAUS1_DOC.QDL.tmpHeLd01";
  ASSERT_TRUE(Write_File_Atomic(held.string(), "x"));
  const int writer = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  std::ostringstream out, err;
  EXPECT_EQ(Run_Tamrel({"tamrel", (dir / "HAUS1").string(), "-o", (dir / "OUT.pdf").string()}, out, err), 0)
      << err.str();
  ::close(writer);
  const std::string history = Read_All(dir / "HAUS1.HIS");
  for (const char* name : removed) {
    EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_NE(history.find("Rest einer unterbrochenen Speicherung entfernt: " + (dir / name).string() + "\n"),
              std::string::npos)
        << name << "\n" << history;
  }
  EXPECT_TRUE(fs::exists(held));
  EXPECT_TRUE(fs::exists(dir / "OUT.pdf"));

  fs::copy_file(dir / "HAUS1_DOC.QDL", dir / "PLAN.QDL");
  ASSERT_TRUE(Write_File_Atomic((dir / "PLAN.pdf.tmpAaAaAa").string(), "x"));
  std::ostringstream out2, err2;
  EXPECT_EQ(Run_Tamrel({"tamrel", (dir / "PLAN.QDL").string()}, out2, err2), 0) << err2.str();
  EXPECT_FALSE(fs::exists(dir / "PLAN.pdf.tmpAaAaAa"));
  EXPECT_NE(err2.str().find("tamrel: Rest einer unterbrochenen Speicherung entfernt: " +
                            (dir / "PLAN.pdf.tmpAaAaAa").string()),
            std::string::npos)
      << err2.str();
}

TEST(Tamrel, RandomMutationsNeverCrash) {
  const fs::path dir = Work_Dir("fuzz");
  const fs::path full = dir / "F_DOC.QDL";
  Write_Test_Document(full);
  const std::string originals[2] = {
      Read_All(full),
      Read_All(fs::path(KUVO_SOURCE_DIR) / "tests/tamrel/sample/SAMPLE_DOC.QDL")};
  std::mt19937 rng(20261214);
  const fs::path qdl = dir / "M_DOC.QDL";
  for (int round = 0; round < 100; ++round) {
    std::string bytes = originals[round % 2];
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 5) {
        case 0: bytes[at] = char(rng() % 256); break;                  // a byte changed
        case 1: bytes.resize(at); break;                               // cut off
        case 2: bytes.erase(at, 1 + rng() % 40); break;                // bytes lost
        case 3: bytes.insert(at, std::to_string(int(rng() % 2000000) - 1000000)); break;
        case 4: bytes.insert(at, bytes.substr(rng() % bytes.size(), 1 + rng() % 60)); break;
      }
    }
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), bytes));
    std::ostringstream out, err;
    const int rc = Run_Tamrel({"tamrel", qdl.string()}, out, err);
    ASSERT_TRUE(rc == 0 || rc == 1) << "round " << round;
    if (rc == 1) {
      EXPECT_FALSE(err.str().empty()) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace kuvo::tamrel

namespace kuvo::tamrel {
namespace {

// Word boxes of a PDF (pdftotext -bbox): text, xMin, xMax in points.
std::vector<std::tuple<std::string, double, double>> Word_Boxes(const fs::path& pdf) {
  const fs::path html = fs::path(pdf).replace_extension(".bbox.html");
  EXPECT_EQ(Run_Program({"pdftotext", "-bbox", pdf.string(), html.string()}), 0);
  const std::string text = Read_All(html);
  static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::vector<std::tuple<std::string, double, double>> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    out.emplace_back((*it)[3], std::stod((*it)[1]), std::stod((*it)[2]));
  return out;
}

TEST(Tamrel, ChapterSampleWithStripesCommentAndDrawingBesideTable) {
  // tests/tamrel/sample/SAMPLE_DOC.QDL holds the block forms of the chapters:
  // the user comment beside its logo, a table with a drawing beside it, the
  // resultants, the stripe graphics of the actions and of the summary, a
  // table of 60 rows with its sum and note lines.
  const fs::path dir = Work_Dir("sample");
  const fs::path pdf = dir / "SAMPLE.pdf";
  std::ostringstream out, err;
  ASSERT_EQ(Run_Tamrel({"tamrel", std::string(KUVO_SOURCE_DIR) + "/tests/tamrel/sample/SAMPLE_DOC.QDL",
                        "-o", pdf.string()},
                       out, err),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string text = Pdf_Text(pdf);
  for (const char* expected :
       {"Nutzlasten der Kategorie A - Wohn- und Aufenthaltsräume", "2: Nutzlast", "additiv",
        "120%", "!?!?!", "ψE ist der ψ2-Wert", "Sicherheitsfaktoren und Kombinationsbeiwerte",
        // The sums of the 60 rows: 10.5 · 1830 and -1.25 · 1830 (1 + ... + 60 = 1830).
        "19215.00", "-2287.50", "⌀ 12 mm", "≥ 2,5", "≤ 1,0", "Grenzwert ∞", "ΣHx =",
        "Das Gebäude ist ein zweigeschossiges Wohnhaus"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The drawing beside the table starts 8.5 cm right of the left margin
  // (2 cm): (2 + 8.5) cm = 297.6 pt; the title lines of the table keep
  // 0.3 cm away from it, so they end left of (2 + 8.2) cm = 289.1 pt.
  double drawing_left = 1e9, title_right = 0;
  std::set<std::string> seen;
  for (const auto& [w, x_min, x_max] : Word_Boxes(pdf)) {
    if (!seen.insert(w).second) continue;  // first occurrence only
    if (w == "q(z)") drawing_left = x_min;
    if (w == "Splinefunktion." || w == "dargestellt." || w == "angegebenen")
      title_right = std::max(title_right, x_max);
  }
  EXPECT_GE(drawing_left, 297.6 - 0.1);
  EXPECT_GT(title_right, 0.0);
  EXPECT_LE(title_right, 289.2);
  // A value tied to one point with the integer 68 ends at the point:
  // (2 + 10.91) cm = 365.95 pt (its bold copy 0.015 cm = 0.43 pt further).
  bool value_found = false;
  for (const auto& [w, x_min, x_max] : Word_Boxes(pdf)) {
    if (w == "123.45") {
      EXPECT_NEAR(x_max, 365.95, 0.6);
      value_found = true;
      break;
    }
  }
  EXPECT_TRUE(value_found);
  // The user comment stands 1.4 cm to the right of the logo: its first word
  // begins at (2 + 1.4) cm = 96.4 pt.
  for (const auto& [w, x_min, x_max] : Word_Boxes(pdf)) {
    if (w == "Das") {
      EXPECT_NEAR(x_min, 96.4, 0.5);
      break;
    }
  }
}

}  // namespace
}  // namespace kuvo::tamrel
