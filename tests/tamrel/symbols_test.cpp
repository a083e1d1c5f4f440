// The engineering symbols of the document font in print: every byte of the
// symbol table goes through the print tool and is read back from the PDF;
// the recorded chapters print without a code page stand-in.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/qdl/qdl_block.h"
#include "host/font_symbols.h"
#include "host/velkwin.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Read_All;
using test::Run_Program;

std::string Cp(unsigned char byte) {
  std::string s;
  Utf8_Append(s, Cp850_To_Unicode(byte));
  return s;
}

std::string Utf8(char32_t cp) {
  std::string s;
  Utf8_Append(s, cp);
  return s;
}

// Prints the document `stem`_DOC.QDL of `dir` and answers the PDF's text.
std::string Print_And_Read(const fs::path& dir, const std::string& stem) {
  const std::string tool = std::string(KUVO_BINARY_DIR) + "/tamrel";
  EXPECT_EQ(Run_Program({tool, (dir / stem).string()}), 0) << stem;
  const fs::path pdf = dir / (stem + "_DOC.pdf");
  const fs::path txt = dir / (stem + "_DOC.txt");
  EXPECT_EQ(Run_Program({"pdftotext", "-enc", "UTF-8", pdf.string(), txt.string()}), 0) << stem;
  return Read_All(txt);
}

// The characters that show a byte of the table as it stands in code page
// 850 (the stand-ins), and the box-drawing and block characters.
bool Is_Stand_In(char32_t cp) {
  if (cp >= 0x2500 && cp <= 0x259F) return true;
  for (const Font_Symbol& s : Font_Symbols()) {
    const char32_t plain = Cp850_To_Unicode(s.byte);
    if (plain == cp && s.symbol != plain && s.after == 0) return true;
  }
  return false;
}

std::vector<std::string> Stand_Ins_In(const std::string& text) {
  std::set<std::string> found;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = Utf8_Next(text, pos);
    if (Is_Stand_In(cp)) found.insert(Utf8(cp));
  }
  return {found.begin(), found.end()};
}

TEST(Symbols, TableIsSortedByByteAndEveryEntryIsAnUpperByte) {
  int last = 0x7F;
  for (const Font_Symbol& s : Font_Symbols()) {
    EXPECT_GT(s.byte, last) << std::hex << int(s.byte);
    last = s.byte;
    EXPECT_EQ(Host_Font_Symbol_After(s.after, Cp850_To_Unicode(s.byte)), s.symbol) << std::hex << int(s.byte);
  }
  // The unit byte 0xFA: cube after "m", the product dot of the pictures'
  // formulas elsewhere.
  EXPECT_EQ(Host_Font_Symbol_After(U'm', U'·'), U'³');
  EXPECT_EQ(Host_Font_Symbol_After(U' ', U'·'), U'·');
  EXPECT_EQ(Host_Font_Symbol(U'·'), U'·');
  // Plain letters and umlauts stay what they are.
  for (char32_t cp : {U'a', U'z', U'ä', U'Ü', U'ß', U'°'}) EXPECT_EQ(Host_Font_Symbol(cp), cp);
}

// Every entry in a paragraph line "<byte in hex>:<sign>;" and once more as a
// subscript, through the print tool; pdftotext gives the symbol back.
TEST(Symbols, EveryEntryPrintsAsItsSymbol) {
  const fs::path dir = test::Fresh_Dir("symbols_test", "all");
  {
    FILE* doc = KFile_Open((dir / "S_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    std::vector<std::string> lines;
    for (const Font_Symbol& s : Font_Symbols()) {
      char head[16];
      std::snprintf(head, sizeof head, "x%02X:", s.byte);
      const std::string after = s.after != 0 ? Utf8(s.after) : "";
      lines.push_back(std::string(head) + after + Cp(s.byte) + "; M╬\\" + after + Cp(s.byte) + "╬r");
    }
    // The masonry table's unit line and the stress-strain axis as written.
    lines.push_back("Wichte kN/m·");
    lines.push_back("Rohdichte kg/m·, Im = 12 cm¨");
    // The product dot of a formula stays a dot.
    lines.push_back("e = b · k");
    qdl::Write_Simple_Paragraph(doc, 4, lines);
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const std::string text = Print_And_Read(dir, "S");
  for (const Font_Symbol& s : Font_Symbols()) {
    char head[16];
    std::snprintf(head, sizeof head, "x%02X:", s.byte);
    const std::string after = s.after != 0 ? Utf8(s.after) : "";
    const std::string expected = std::string(head) + after + Utf8(s.symbol) + "; M" + after + Utf8(s.symbol);
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " (" << s.use << ")";
  }
  EXPECT_NE(text.find("Wichte kN/m³"), std::string::npos);
  EXPECT_NE(text.find("Rohdichte kg/m³, Im = 12 cm⁴"), std::string::npos);
  // (pdftotext may close the blanks around the narrow dot)
  EXPECT_TRUE(text.find("e = b · k") != std::string::npos || text.find("e=b·k") != std::string::npos);
  EXPECT_EQ(Stand_Ins_In(text), std::vector<std::string>{});
}

// The second principal axis ζ of the steel sections (byte 0xC2, beside η
// 0xC1) and the height coordinate z of the wind chapters (byte 0xD3), in
// lines as their writers write them: each prints as its own letter.
TEST(Symbols, SectionAxisZetaAndWindHeightZ) {
  const fs::path dir = test::Fresh_Dir("symbols_test", "zeta");
  {
    FILE* doc = KFile_Open((dir / "Z_DOC.QDL").string(), "w");
    ASSERT_NE(doc, nullptr);
    qdl::Write_File_Head(doc);
    qdl::Write_Simple_Paragraph(doc, 4,
                                {"     Trägheitsmoment            I╬\\┴╬r  =      6666.67 cm╬/4╬r",
                                 "     Trägheitsmoment            I╬\\┬╬r  =      1666.67 cm╬/4╬r",
                                 "     Widerstandsmoment          W┬+ =       166.67 cm╬/3╬r",
                                 "     Widerstandsmoment          W┬- =       166.67 cm╬/3╬r",
                                 "Ë läuft von OK-Gelände nach oben",
                                 "  q(Ë)    =       0.83 kN/m²"});
    ASSERT_EQ(std::fclose(doc), 0);
  }
  const std::string text = Print_And_Read(dir, "Z");
  for (const char* expected : {"Iη", "Iζ", "Wζ+", "Wζ-", "z läuft von OK-Gelände", "q(z)"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(Stand_Ins_In(text), std::vector<std::string>{});
}

// The recorded chapters of the example buildings and the samples print no
// box-drawing character and no code page stand-in for a symbol.
TEST(Symbols, RecordedChaptersPrintNoStandIn) {
  const fs::path src = fs::path(KUVO_SOURCE_DIR) / "tests";
  std::vector<fs::path> files;
  for (const char* folder : {"distribution/chapters", "loads/eq_chapter", "tamrel/sample"})
    for (const auto& e : fs::recursive_directory_iterator(src / folder)) {
      const std::string ext = e.path().extension().string();
      // A chapter that writes nothing for the building is recorded empty.
      if ((ext == ".qdl" || ext == ".QDL") && fs::file_size(e.path()) > 0) files.push_back(e.path());
    }
  ASSERT_GE(files.size(), 20u);
  const fs::path dir = test::Fresh_Dir("symbols_test", "chapters");
  int n = 0;
  for (const fs::path& f : files) {
    const std::string stem = "C" + std::to_string(++n);
    fs::copy_file(f, dir / (stem + "_DOC.QDL"));
    const std::string text = Print_And_Read(dir, stem);
    EXPECT_FALSE(text.empty()) << f;
    EXPECT_EQ(Stand_Ins_In(text), std::vector<std::string>{}) << f;
  }
}

}  // namespace
}  // namespace kuvo::tamrel
