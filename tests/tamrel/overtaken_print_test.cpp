// Two prints of one document that overlap: the run that read the older
// document must not put its PDF over the one a later run made of the newer
// document. What happens between the reading and the writing of a run is
// played by the test (the tool's hook after reading).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/files/kfile.h"
#include "tamrel/tamrel_test_util.h"
#include "tools/tamrel/tamrel.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

using test::Read_All;

// A document of one paragraph.
std::string Document(const std::string& words) {
  return "\n#SHOWPARA\n0x0\n4\n-1\n " + words + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The PDF is left alone only when both happened since the run read the
// document: the document changed, and another PDF was put in the PDF's
// place. A document written again with the same bytes is unchanged; a
// changed document without a newer PDF (written again after the print, e.g.
// at the end of the program) still gets the run's PDF.
TEST(Overtaken_Print, TheOlderRunLeavesTheNewerPdfAlone) {
  const struct {
    const char* name;
    bool pdf_before;                // a PDF of an earlier print lies there
    const char* document_meanwhile;  // the document rewritten (null: untouched)
    bool newer_pdf_meanwhile;       // another run puts its PDF there
    int exit_code;
  } cases[] = {
      {"nichts geschieht", true, nullptr, false, 0},
      {"gleiche Bytes neu geschrieben, neuere PDF", true, "Fassung eins", true, 0},
      {"Dokument geändert, keine neuere PDF", true, "Fassung zwei", false, 0},
      {"Dokument geändert und neuere PDF", true, "Fassung zwei", true, 3},
      {"Dokument geändert, erste PDF entsteht inzwischen", false, "Fassung zwei", true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = test::Fresh_Dir("overtaken_print", "case");
    const std::string qdl = (dir / "HAUS1_DOC.QDL").string(), pdf = (dir / "HAUS1_DOC.pdf").string();
    ASSERT_TRUE(Write_File_Atomic(qdl, Document("Fassung eins")));
    if (c.pdf_before) {
      ASSERT_TRUE(Write_File_Atomic(pdf, "PDF eines früheren Drucks"));
    }
    const std::string newer = "PDF eines späteren Drucks";
    std::ostringstream out, err;
    const int code = Run_Tamrel({"tamrel", (dir / "HAUS1").string()}, out, err, [&] {
      if (c.document_meanwhile != nullptr) {
        ASSERT_TRUE(Write_File_Atomic(qdl, Document(c.document_meanwhile)));
      }
      if (c.newer_pdf_meanwhile) {
        ASSERT_TRUE(Write_File_Atomic(pdf, newer));
      }
    });
    EXPECT_EQ(code, c.exit_code) << err.str();
    const std::string written = Read_All(pdf);
    if (c.exit_code == 3) {
      EXPECT_EQ(written, newer);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str(), "tamrel: Die Drucklistendatei „" + qdl +
                               "“ wurde nach dem Lesen geändert und die PDF-Datei „" + pdf +
                               "“ inzwischen neu geschrieben; diese bleibt stehen.\n");
    } else {
      EXPECT_EQ(written.substr(0, 5), "%PDF-");
      EXPECT_EQ(out.str(), pdf + "\n");
    }
  }
}

}  // namespace
}  // namespace kuvo::tamrel
