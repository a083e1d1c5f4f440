// Documents damaged at their end or inside a line: the print tool reports
// them with the file and the line, exits with 1 and prints what is whole,
// marked as incomplete; it never turns them into a "complete" PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/qdl_reader.h"
#include "tools/tamrel/tamrel.h"
#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

// Lines 1-12: the file head (1 empty, 2 "#LIBMASK", 3 the mask library,
// 4 empty) and a paragraph (5 "#SHOWPARA" ... 12 "-1"); the block under
// test begins in line 13.
const std::string kHead =
    "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n"
    "#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";

struct Cut_Case {
  const char* name;
  std::string tail;  // the file after line 12, as written
  std::size_t keep;  // bytes of the tail left
  int line;          // the line cut inside
};

TEST(TamrelCut, DocumentEndingInsideALineIsReportedWithFileAndLine) {
  const Cut_Case cases[] = {
      // 13 "#MOVEYPOS", 14 "1 0.4000" cut to "1 0.4": the value would read
      // as 0.4 and look whole.
      {"value line", "#MOVEYPOS\n1 0.4000\n", 15, 14},
      // 13 "#BOOKMARK", 14 "16 1", 15 the heading cut to " ╬@1. Ti".
      {"bookmark text", "#BOOKMARK\n16 1\n ╬@1. Titel\n", 23, 15},
      // 13 "#SHOWTABLE", 14-15 counts and layout, 16 the row, 17 the end
      // line cut to "#END_OF_TE".
      {"table end", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 1 2\n#END_OF_TEXT\n", 44, 17},
      // Only the last line end missing: the line is whole, the file is not.
      {"line end", "#MOVEYPOS\n1 0.4000\n", 18, 14},
  };
  const fs::path dir = test::Fresh_Dir("tamrel_cut", "lines");
  for (const Cut_Case& c : cases) {
    // The tails are written in UTF-8 here; the file holds code page 850.
    const std::string whole = Utf8_To_Cp850(kHead + c.tail);
    const std::size_t head_bytes = Utf8_To_Cp850(kHead).size();
    const std::string cut = whole.substr(0, head_bytes + c.keep);
    ASSERT_LT(cut.size(), whole.size()) << c.name;
    ASSERT_NE(cut.back(), '\n') << c.name;

    // The whole document prints completely.
    const fs::path full = dir / "FULL_DOC.QDL";
    ASSERT_TRUE(Write_File_Atomic(full.string(), whole));
    std::ostringstream out0, err0;
    EXPECT_EQ(Run_Tamrel({"tamrel", full.string()}, out0, err0), 0) << c.name << err0.str();

    const fs::path qdl = dir / "CUT_DOC.QDL";
    ASSERT_TRUE(Write_File_Atomic(qdl.string(), cut));
    std::ostringstream out, err;
    EXPECT_EQ(Run_Tamrel({"tamrel", qdl.string()}, out, err), 1) << c.name;
    const std::string expected = "tamrel: " + qdl.string() + ", Zeile " + std::to_string(c.line) +
                                 ": Dateiende mitten in der Zeile";
    EXPECT_NE(err.str().find(expected), std::string::npos) << c.name << "\n" << err.str();
    EXPECT_NE(err.str().find("ist beschädigt"), std::string::npos) << c.name;
    // The block of the cut line is not read; the file head and the
    // paragraph before it are.
    const Qdl_Document doc = Read_Qdl_Text(Cp850_To_Utf8(cut));
    EXPECT_EQ(doc.blocks.size(), 2u) << c.name;
    EXPECT_EQ(doc.problems.back().rfind("Zeile " + std::to_string(c.line) + ": Dateiende", 0), 0u)
        << c.name << ": " << doc.problems.back();
  }
}

struct Damaged_Block {
  const char* name;
  std::string text;
  const char* problem;  // the start of the one message expected
  std::size_t blocks;   // blocks read besides the damaged one
};

TEST(TamrelCut, DamageThatWouldReadAsAnotherDocumentIsReported) {
  const Damaged_Block cases[] = {
      // A control character in a table row (a flipped bit of a blank, 0x20
      // -> 0x00): the table is skipped, the paragraph after it read.
      {"control character", std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 1") + '\0' +
                                "2\n#END_OF_TEXT\n#SHOWPARA\n0x0\n4\n-1\n T\n#END_OF_TEXT\n0x0\n-1\n",
       "Zeile 1: Block „#SHOWTABLE“ beschädigt und übersprungen (Zeile 4: Steuerzeichen", 1},
      // The line "0" between two stripes lost: the second stripe's opening
      // record would be drawn inside the first stripe.
      {"stripe end lost",
       "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2000 0 85\n1 0 15 2000 15\n0\n"
       "65 260\n2 0 16 «1»\n65 260\n2 0 16 «2»\n0\n#MOVEYPOS\n1 0.4\n",
       "Zeile 1: Block „#STRIPEGRAFIC“ beschädigt und übersprungen (Zeile 10: „0“ fehlt", 1},
      // The opening record of a stripe lost: its first drawing record
      // would be taken for a stripe 7 units high.
      {"stripe opening lost",
       "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2000 0 85\n1 0 15 2000 15\n0\n"
       "7 4\n2 0 16 «1»\n0\n#MOVEYPOS\n1 0.4\n",
       "Zeile 1: Block „#STRIPEGRAFIC“ beschädigt und übersprungen (Zeile 8: Streifen muss mit 65 "
       "oder 58 beginnen",
       1},
  };
  // Under a limit of 10 records, below the lines of each document, the
  // records are counted first, without being held, and then read: the
  // damage is found the same way.
  for (const std::size_t limit : {kMax_Drawing_Records, std::size_t(10)}) {
    for (const auto& c : cases) {
      const Qdl_Document doc = Read_Qdl_Text(c.text, limit);
      ASSERT_EQ(doc.problems.size(), 1u) << c.name << ", limit " << limit;
      EXPECT_EQ(doc.problems[0].rfind(c.problem, 0), 0u) << c.name << ": " << doc.problems[0];
      EXPECT_EQ(doc.blocks.size(), c.blocks) << c.name << ", limit " << limit;
    }
  }
}

TEST(TamrelCut, ZeroByteInATableRowDoesNotStopThePdf) {
  // The reader skips such a table; the layout must still take one given to
  // it as the characters before the zero byte, as it always has, and not
  // fail the whole PDF.
  Qdl_Table t;
  t.rows = {std::string("12") + '\0' + "34", "56"};
  Qdl_Document doc;
  doc.blocks.push_back(Qdl_Block{1, t});
  Render_Options options;
  std::string pdf;
  const Render_Result r = Render_Pdf(doc, options, pdf);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.pages, 1);
}

}  // namespace
}  // namespace kuvo::tamrel
