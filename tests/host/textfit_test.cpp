// Texts that their area cannot hold: shortened with "…", the whole text as
// the tool tip of its place, every case written to the transcript.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>
#include <string>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Reset_Host;
using kuvo::host::Set_Transcript_File;

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pixels of a row of the frame that are not white, from x0 on.
int Last_Ink_Column(int y1, int y2) {
  int last = -1;
  for (int y = y1; y <= y2; ++y)
    for (int x = 0; x < _NPIXEL_X; ++x)
      if (kuvo::host::Frame_Pixel(x, y) != 0xFFFFFF) last = std::max(last, x);
  return last;
}

TEST(TextFit, AreaTooNarrowShortensWithEllipsisAndKeepsTheWholeTextAsToolTip) {
  const std::string transcript = std::string(KUVO_BINARY_DIR) + "/textfit_transcript.txt";
  Reset_Host(400, 200);
  Set_Transcript_File(transcript);
  pxBgc_(Nearest_RGB_Color_(255, 255, 255));
  pxCls_();
  pxFgc_(_BLACK_CI);
  // The list area of a tab: x 12 … 175 (the normal font's cell is 7 pixels).
  pxView_(12, 20, 175, 180);
  // "Gebrauchstauglichkeit": 21 cells from x 33 reach 180: cut at 175.
  pxText_(33, 50, "Gebrauchstauglichkeit", -1);
  // 175 + 1 - 33 = 143 pixels: 20 cells, 19 characters and the ellipsis.
  EXPECT_LE(Last_Ink_Column(38, 52), 175);
  EXPECT_STREQ(pxQShortText_(40, 45), "Gebrauchstauglichkeit");
  EXPECT_EQ(pxQShortText_(40, 80), nullptr);
  // A text that fits, and one wholly outside (scrolled away), stay as they are.
  pxText_(33, 80, "Tragfähigkeit", -1);
  pxText_(300, 120, "Gebrauchstauglichkeit", -1);
  // Blanks after the text do not make it too long.
  pxText_(33, 110, "Holzdeckentafeln      ", -1);
  // No room even for two characters and the ellipsis: cut, and said so.
  pxText_(160, 140, "Labilitätszahlen", -1);
  // A text drawn over the shortened one takes its place and its tool tip.
  pxText_(33, 50, "Summe", -1);
  EXPECT_EQ(pxQShortText_(40, 45), nullptr);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  Set_Transcript_File("");

  const std::string t = Read_Text(transcript);
  EXPECT_NE(t.find("Text gekürzt: „Gebrauchstauglichkeit“ als „Gebrauchstauglichke…“"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Text abgeschnitten: „Labilitätszahlen“"), std::string::npos) << t;
  EXPECT_EQ(t.find("Tragfähigkeit"), std::string::npos) << t;
  EXPECT_EQ(t.find("Holzdeckentafeln"), std::string::npos) << t;
  // Each text once, however often the page is drawn.
  EXPECT_EQ(t.find("Gebrauchstauglichkeit", t.find("Gebrauchstauglichkeit") + 60),
            std::string::npos)
      << t;
}

// The mouse on a shortened entry shows the whole text in a box below right
// of it; leaving the entry restores the screen below the box.
TEST(TextFit, MouseOnAShortenedTextShowsTheWholeTextAsToolTip) {
  const std::string transcript = std::string(KUVO_BINARY_DIR) + "/textfit_tip_transcript.txt";
  Reset_Host(400, 200);
  Set_Transcript_File(transcript);
  pxBgc_(Nearest_RGB_Color_(255, 255, 255));
  pxCls_();
  pxFgc_(_BLACK_CI);
  pxView_(12, 20, 175, 180);
  pxText_(33, 50, "Gebrauchstauglichkeit", -1);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  std::vector<int> before;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) before.push_back(kuvo::host::Frame_Pixel(x, y));

  kuvo::host::Host_Event move;
  move.kind = kuvo::host::Event_Kind::Mouse_Move;
  move.a = 60;
  move.b = 45;
  kuvo::host::Apply_Mouse_Event(move);
  // The box: from (70, 63), 21 cells of 7 pixels and 8 more wide, framed.
  EXPECT_EQ(kuvo::host::Frame_Pixel(70, 63), 0x000000);
  EXPECT_EQ(kuvo::host::Frame_Pixel(70 + 21 * 7 + 8, 63), 0x000000);
  EXPECT_EQ(kuvo::host::Frame_Pixel(72, 65), 0xFFFFE1);
  // Moving on the same entry keeps it; moving off takes it away.
  move.a = 90;
  kuvo::host::Apply_Mouse_Event(move);
  move.a = 300;
  move.b = 150;
  kuvo::host::Apply_Mouse_Event(move);
  std::vector<int> after;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) after.push_back(kuvo::host::Frame_Pixel(x, y));
  EXPECT_EQ(after, before);
  // A fill over the entry takes its tool tip away.
  pxFgc_(Nearest_RGB_Color_(255, 255, 255));
  pxRect_(12, 30, 175, 60);
  EXPECT_EQ(pxQShortText_(40, 45), nullptr);
  Set_Transcript_File("");
  const std::string t = Read_Text(transcript);
  const std::size_t tip = t.find("TOOLTIP Gebrauchstauglichkeit\n");
  EXPECT_NE(tip, std::string::npos) << t;
  EXPECT_EQ(t.find("TOOLTIP", tip + 1), std::string::npos) << t;
}

TEST(TextFit, TextsWithoutAnAreaAreNeverShortened) {
  Reset_Host(100, 60);
  pxBgc_(Nearest_RGB_Color_(255, 255, 255));
  pxCls_();
  pxFgc_(_BLACK_CI);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);  // the whole screen
  pxText_(50, 30, "Gebrauchstauglichkeit", -1);
  EXPECT_EQ(pxQShortText_(60, 25), nullptr);
}

}  // namespace
