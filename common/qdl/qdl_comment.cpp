#include "common/qdl/qdl_comment.h"

#include <cstring>

#include "common/qdl/qdl_block.h"
#include "common/qdl/qdl_text.h"
#include "host/velkgrft.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

// The measure of the document text: the host's raster font 0x1000, selected
// for the measurement and restored afterwards.
int Default_Width(const char* text) { return Get_Font_Text_Width(text, 0x1000); }

// Process state: the measure is chosen once for the process (a test sets its own).
Comment_Text_Width_Fn g_width = Default_Width;

std::size_t Utf8_Length(unsigned char b) {
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

}  // namespace

void Set_Comment_Text_Width(Comment_Text_Width_Fn fn) {
  g_width = fn ? fn : Default_Width;
}

std::vector<std::string> Break_User_Comment(const char* comment, int max_pixels) {
  std::vector<std::string> lines;
  if (!comment) return lines;
  const std::string s = comment;
  std::size_t i = 0;
  while (i < s.size()) {
    std::string line;
    std::size_t last_blank = std::string::npos;  // index in line after the blank
    std::size_t blank_source = 0;                // index in s after the blank
    bool ended = false;
    while (i < s.size()) {
      if (s[i] == '\n') {
        ++i;  // the line feed that ends a line is skipped
        ended = true;
        break;
      }
      const std::size_t n = Utf8_Length(static_cast<unsigned char>(s[i]));
      const std::string next = line + s.substr(i, n);
      if (g_width(next.c_str()) > max_pixels && !line.empty()) {
        if (last_blank != std::string::npos) {
          line.resize(last_blank);
          i = blank_source;
        }
        ended = true;
        break;
      }
      line = next;
      i += n;
      if (s[i - n] == ' ') {
        last_blank = line.size();
        blank_source = i;
      }
    }
    (void)ended;
    lines.push_back(line);
  }
  return lines;
}

void Print_User_Comment(FILE* doc, const char* comment) {
  if (!doc || !comment) return;
  if (comment[0] == '\0' || std::strcmp(comment, " ") == 0 ||
      std::strcmp(comment, "\n") == 0)
    return;
  QDL_setFlags_(doc, 0x1000000);
  QDL_setFlags_(doc, 0x8000000);
  QDL_setFlags_(doc, 0x200);
  QDL_storeYPosition_(doc, 1);
  // The logo.
  qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -1, "0.0 1.2 1.2 0.0");
  qdl::Write_Data(doc, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  qdl::End_Grafic_Block(doc);
  // The text beside it.
  QDL_pushMargins_(doc, 1);
  QDL_setMarginsCM_(doc, 1, 1.4f, 0.0f);
  QDL_restoreYPosition_(doc, 1);
  Reset_Doc_Text_Format();
  for (const std::string& line : Break_User_Comment(comment, 600)) {
    if (line.empty()) {
      Write_Doc_Text(doc, " \n");
    } else {
      Write_Doc_Text(doc, "%s\n", line.c_str());
    }
  }
  Flag_Doc_Text_End();
  End_Doc_Text(doc, 0x100000);
  QDL_popMargins_(doc);
  QDL_setYPositionCM_(doc, 4, 0.0f);
  QDL_setFlags_(doc, 0x2000000);
}

}  // namespace kuvo
