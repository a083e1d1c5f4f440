// Lines the page cannot hold whole and blocks skipped as damaged: the print
// tool prints what fits, names every cut on standard error, exits with 1
// and marks the pages; what follows a skipped block never lands on what was
// printed before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "tools/tamrel/tamrel.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Read_All;
using test::Run_Program;

// Lines 1-4: the file head; the blocks under test begin in line 5.
const std::string kHead = "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n";

std::string Para(const std::string& text) {
  return "#SHOWPARA\n0x0\n4\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// `count` words "W0001" ... of five characters and a blank each.
std::string Words(int count) {
  std::string s;
  char w[16];
  for (int k = 1; k <= count; ++k) {
    std::snprintf(w, sizeof w, "W%04d ", k);
    s += w;
  }
  return s;
}

struct Printed {
  int exit_code = -1;
  std::string err;
  std::string text;  // pdftotext of the PDF
  fs::path pdf;
};

Printed Print(const std::string& name, const std::string& body) {
  const fs::path dir = test::Fresh_Dir("tamrel_silent_cut", name);
  const fs::path qdl = dir / "T_DOC.QDL";
  EXPECT_TRUE(Write_File_Atomic(qdl.string(), Utf8_To_Cp850(kHead + body)));
  Printed p;
  std::ostringstream out, err;
  p.exit_code = Run_Tamrel({"tamrel", qdl.string()}, out, err);
  p.err = err.str();
  p.pdf = dir / "T_DOC.pdf";
  const fs::path txt = dir / "T_DOC.txt";
  EXPECT_EQ(Run_Program({"pdftotext", "-enc", "UTF-8", p.pdf.string(), txt.string()}), 0) << name;
  p.text = Read_All(txt);
  return p;
}

struct Long_Line_Case {
  const char* name;
  std::string body;
  int exit_code;
  const char* message;                  // on standard error ("" none)
  std::vector<std::string> printed;     // in the PDF's text
  std::vector<std::string> not_printed;
};

TEST(TamrelSilentCut, LongLinesArePrintedWholeOrReportedAsCut) {
  // A table without rules on the full text width (17.5 cm): its grid is at
  // most 400 characters (column right edge 400.5), and a column is set at
  // most half as narrow. A row of 1000 words "Wnnnn " (word k at character
  // 6(k-1)) needs 5999 characters: the words up to (6(k-1) + 5) * 0.5 <=
  // 400.5, k <= 133, are printed; 867 are left out, from character 798
  // (the 799th) on.
  const std::string cut_table = "#SHOWTABLE\n 1 0 0\n Lange Zeile\n 0 0 -1 -1\n\n " + Words(1000) +
                                "\n#END_OF_TEXT\n";
  // 100 words (599 characters) in the same grid need 400.5 / 599 = 0.67 of
  // the width: all are printed.
  const std::string wide_table = "#SHOWTABLE\n 1 0 0\n Breite Zeile\n 0 0 -1 -1\n\n " + Words(100) +
                                 "\n#END_OF_TEXT\n";
  // A table row of about 1 MB (line 9) among the tables of a chapter: the
  // titles of the tables after it are printed.
  std::string megabyte_row = "     1   12.96   41.13";
  for (int k = 1; megabyte_row.size() < 1000000; ++k) megabyte_row += "   " + std::to_string(k);
  const std::string next_tables =
      "#SHOWTABLE\n 1 1 0\n extremale Stützenlasten (k) aus Einwirkung 2: Verkehrslasten\n"
      " charakteristisch\n 1 1 -1 -1 3\n 7.5 15.5 28\n  Stütze    V\n    -      kN\n    10   23.32\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n 1 1 0\n extremale Wandlasten (d) aus Einwirkung 2: Verkehrslasten\n"
      " faktorisiert\n 0 0 -1 -1\n\n     1   9.60\n#END_OF_TEXT\n";
  // A text of a drawing 1 MB long, and one of 40 characters set 3 cm left
  // of the page's right edge (7 pt Liberation Sans: some 5 cm long).
  const std::string megabyte_label = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 5 0\n2 1 2 «" +
                                     std::string(1000000, 'W') + "»\n-1\n";
  const std::string edge_label = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 5 0\n2 16 2 «" +
                                 std::string(40, 'M') + "»\n-1\n";
  // A word of 600 letters in a paragraph (about 30 cm in 9 pt) goes on over
  // the next line whole.
  const std::string long_word(600, 'x');
  std::string kopf;
  for (int k = 0; k < 100; ++k) kopf += k == 0 ? "Kopf" : " Kopf";
  const Long_Line_Case cases[] = {
      // Lines 5 "#SHOWTABLE" ... 9 the empty rule line, 10 the row.
      {"table row cut", cut_table, 1,
       "T_DOC.QDL, Zeile 10: Tabellenzeile zu lang für die Seite, gekürzt: 867 Einträge ab "
       "Zeichen 799 fehlen",
       {"W0001", "W0133", "UNVOLLSTÄNDIG: zu lange Zeilen der Drucklistendatei sind abgeschnitten"},
       {"W0134", "W1000"}},
      {"table row squeezed", wide_table, 0, "", {"W0001", "W0100"}, {"UNVOLLSTÄNDIG"}},
      {"megabyte row", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n\n" + megabyte_row + "\n#END_OF_TEXT\n" +
                           next_tables,
       1, "T_DOC.QDL, Zeile 9: Tabellenzeile zu lang",
       {"12.96", "extremale Stützenlasten (k) aus Einwirkung 2: Verkehrslasten",
        "extremale Wandlasten (d) aus Einwirkung 2: Verkehrslasten", "23.32", "9.60"},
       {}},
      // Lines 5 "#SHOWGRAFIC" ... 9 the window, 10 the text record.
      {"megabyte label", megabyte_label + Para("Danach"), 1,
       "T_DOC.QDL, Zeile 10: Text mit 1000000 Zeichen zu lang für die Seite, nach 2000 Zeichen "
       "abgeschnitten",
       {"Danach", "UNVOLLSTÄNDIG"}, {}},
      {"label over the edge", edge_label, 1,
       "T_DOC.QDL, Zeile 10: Text „MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM…“ reicht über den Rand der Seite "
       "und ist abgeschnitten",
       {"UNVOLLSTÄNDIG"}, {}},
      // Line 6 the page head: 100 words "Kopf" (some 25 cm in 8 pt) from
      // 2 cm on.
      {"page head over the edge", "#PAGEHEADER\n " + kopf + "\n" + Para("Text"), 1,
       "T_DOC.QDL, Zeile 6: Text „Kopf Kopf Kopf Kopf Kopf Kopf …“ reicht über den Rand der Seite",
       {"Text", "UNVOLLSTÄNDIG"}, {}},
      {"long word", Para("Vorher " + long_word + " danach"), 0, "", {"Vorher", "danach"}, {"UNVOLLSTÄNDIG"}},
  };
  for (const Long_Line_Case& c : cases) {
    const Printed p = Print(c.name, c.body);
    EXPECT_EQ(p.exit_code, c.exit_code) << c.name << "\n" << p.err;
    if (*c.message == '\0') {
      EXPECT_EQ(p.err, "") << c.name;
    } else {
      EXPECT_NE(p.err.find(c.message), std::string::npos) << c.name << "\n" << p.err;
      EXPECT_NE(p.err.find("die PDF-Datei ist unvollständig"), std::string::npos) << c.name;
    }
    for (const std::string& s : c.printed)
      EXPECT_NE(p.text.find(s), std::string::npos) << c.name << ": " << s;
    for (const std::string& s : c.not_printed)
      EXPECT_EQ(p.text.find(s), std::string::npos) << c.name << ": " << s;
  }
  // The long word is printed whole, over two lines.
  const Printed word = Print("long word whole", Para(long_word));
  std::string letters;
  for (char ch : word.text)
    if (ch == 'x') letters += ch;
  EXPECT_EQ(letters, long_word);
  const std::size_t first = word.text.find('x'), last = word.text.rfind('x');
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(word.text.substr(first, last - first).find('\n'), std::string::npos)
      << "the word stands on one line, squeezed";
}

// The top (yMin, points) of the first word of the PDF's text that is
// `word` (pdftotext -bbox); -1 when there is none.
double Word_Top(const fs::path& pdf, const std::string& word) {
  const fs::path html = fs::path(pdf).replace_extension(".html");
  EXPECT_EQ(Run_Program({"pdftotext", "-bbox", pdf.string(), html.string()}), 0);
  const std::string all = Read_All(html);
  const std::regex re("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
  std::smatch m;
  return std::regex_search(all, m, re) ? std::stod(m[1].str()) : -1.0;
}

struct Skip_Case {
  const char* name;
  std::string between;  // after the first paragraph, before the second
  double distance_pt;   // from the first paragraph's line to the second's
};

TEST(TamrelSilentCut, TextAfterASkippedBlockStartsBelowTheLastPrintedLine) {
  // The first paragraph's line stands at the text top (2.2 cm), 9 pt on a
  // pitch of 1.3 × 9 pt = 11.7 pt = 0.4128 cm: the position after it is
  // 2.6128 cm. A table whose "#END_OF_TEXT" is lost is skipped.
  const std::string damaged_table =
      "#SHOWTABLE\n 1 0 0\n Wandtafel vertikale Rippen\n 0 0 -1 -1\n\n   15   0.33\n";
  const Skip_Case cases[] = {
      // The writer moves 0.1 cm down before the table and 0.4 cm back after
      // it (over the table's gap): without the table the second line would
      // stand at 2.6128 + 0.1 - 0.4 = 2.3128 cm, 0.1128 cm (3.2 pt) under
      // the first. It stays at 2.7128 cm: 0.5128 cm = 14.54 pt below.
      {"step back", "#MOVEYPOS\n1 0.1000\n" + damaged_table + "#MOVEYPOS\n1 -0.4000\n", 14.54},
      // A position stored before the first paragraph and restored after the
      // skipped block: the second line stays right under the first, one
      // pitch (11.70 pt) below.
      {"restored position", damaged_table + "#RESTOREYPOS\n1\n", 11.70},
  };
  for (const Skip_Case& c : cases) {
    const std::string store = std::string(c.name) == "restored position" ? "#STOREYPOS\n1\n" : "";
    const Printed p = Print(std::string("skip ") + c.name,
                            store + Para("Erster Absatz") + c.between + Para("Zweiter Absatz"));
    EXPECT_EQ(p.exit_code, 1) << c.name;
    EXPECT_NE(p.err.find("Block „#SHOWTABLE“ beschädigt und übersprungen"), std::string::npos)
        << c.name << "\n" << p.err;
    const double first = Word_Top(p.pdf, "Erster"), second = Word_Top(p.pdf, "Zweiter");
    ASSERT_GT(first, 0) << c.name;
    ASSERT_GT(second, 0) << c.name;
    EXPECT_NEAR(second - first, c.distance_pt, 0.05) << c.name;
  }
}

}  // namespace
}  // namespace kuvo::tamrel
