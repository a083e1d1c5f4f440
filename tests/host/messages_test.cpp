// Messages into the transcript and onto the screen; the screenshot.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Frame_Pixel;
using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;
using kuvo::host::Set_Transcript_File;

// Reads in binary so that the comparison sees the bytes as written, umlauts and line ends
// included. A file that cannot be opened gives an empty string, which then fails the comparison
// with the expected text.
std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Temp_Path(const char* name) { return std::string(KUVO_BINARY_DIR) + "/" + name; }

TEST(Messages, EveryKindGoesToTheTranscriptAsABlock) {
  const std::string path = Temp_Path("messages_test_transcript.txt");
  Reset_Host(800, 600);
  Set_Transcript_File(path);
  // The answers are used up in order: "no" goes to the first question, "yes" to the second.
  Set_Event_Script_Text("answer no\nanswer yes\n");

  Init_Message_();
  Set_Message_Title_("Fehler");
  Fill_Message_("Die Datei «HAUS1.INP»");
  Fill_Message_("ist nicht lesbar!");
  Draw_Message_();

  Init_Message_();
  Set_Message_Title_("Nachfrage");
  Fill_Message_("Neueste Sicherung laden?");
  EXPECT_EQ(Answer_is_Yes_(1), 0);
  // The second question sets no title. Its expected block opens with a bare QUESTION line, so
  // "Nachfrage" must not carry over from the message before.
  Init_Message_();
  Fill_Message_("Wand löschen?");
  EXPECT_NE(Answer_is_Yes_(0, 0), 0);

  // Needs no Init_Message_. The line break inside the text gives two "| " lines in one PRINT
  // block.
  PrintMessage_("Speicher nicht ausreichend!\nZeile 2");

  Init_Message_();
  // The leading blanks belong to the text: the transcript keeps all four after its own "| ".
  Fill_Message_("    Warte auf");
  Fill_Message_("    7R-PLAV");
  Show_Message_();
  Quit_Message_();
  // One call leaves two entries, the HELP line and the warning that no help is installed.
  Helpview_("AUFTEILUNG");
  Set_Transcript_File("");

  const std::string expected =
      "MESSAGE Fehler\n"
      "| Die Datei «HAUS1.INP»\n"
      "| ist nicht lesbar!\n"
      "END\n"
      "QUESTION Nachfrage\n"
      "| Neueste Sicherung laden?\n"
      "ANSWER nein\n"
      "END\n"
      "QUESTION\n"
      "| Wand löschen?\n"
      "ANSWER ja\n"
      "END\n"
      "PRINT\n"
      "| Speicher nicht ausreichend!\n"
      "| Zeile 2\n"
      "END\n"
      "WAIT\n"
      "|     Warte auf\n"
      "|     7R-PLAV\n"
      "END\n"
      "HELP AUFTEILUNG\n"
      "MESSAGE Warnung\n"
      "| Hilfe zum Thema „AUFTEILUNG“: Es ist keine Hilfe installiert.\n"
      "END\n";
  // Compares the whole file, so a block too many or in the wrong order fails as well as a wrong
  // text.
  EXPECT_EQ(Read_Text(path), expected);
  std::filesystem::remove(path);
}

TEST(Messages, BoxesAreDrawnAndTheScreenBelowComesBack) {
  Reset_Host(400, 300);
  // (255, 251, 240) is 0xFFFBF0, the value the pixel checks below take as "nothing drawn here".
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();
  Init_Message_();
  Set_Message_Title_("Bitte warten");
  Fill_Message_("Berechnung läuft");
  Show_Message_();
  // The wait box stands in the middle of the screen ...
  EXPECT_NE(Frame_Pixel(200, 150), 0xFFFBF0);
  Quit_Message_();
  // ... and is gone after Quit_Message_.
  for (int y = 0; y < 300; y += 7)
    for (int x = 0; x < 400; x += 7) ASSERT_EQ(Frame_Pixel(x, y), 0xFFFBF0) << x << "," << y;
  // A modal message is acknowledged and leaves the screen as it was.
  Init_Message_();
  Fill_Message_("gespeichert");
  Draw_Message_();
  EXPECT_EQ(Frame_Pixel(200, 150), 0xFFFBF0);
}

TEST(Messages, ExpectMessageChecksWhatWasShown) {
  Reset_Host(400, 300);
  // The expect line stands between the two clicks because the message is drawn between the two
  // calls of Edit_Prop_Sheet_. It names only a part of the sentence shown.
  Set_Event_Script_Text("click 1\nexpect-message \"gespeichert\"\nclick 1\n");
  Define_Prop_Sheet_(0, 0, 399, 299, 1, 0, "Haupt", 0);
  Add_Button_to_PS_(10, 10, 30, 30, 1, "speichern");
  Activate_Prop_Sheet_();
  ASSERT_EQ(Edit_Prop_Sheet_(), 1);
  Init_Message_();
  Fill_Message_("Das Projekt wurde gespeichert.");
  Draw_Message_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  Undefine_Prop_Sheet_();
}

// The test sheet of the screenshot: buttons, text, fields, a register, a
// bitmap and a missing bitmap.
void Build_Test_Sheet(const std::string& bmp, double* value, char* name) {
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();
  // The sheet covers (40, 30) to (600, 420). The screenshot test relies on this: (20, 20) lies
  // outside it and (300, 200) inside.
  Define_Prop_Sheet_(40, 30, 600, 420, 1, 0, "Verbindungsmittel – Prüfblatt", 0);
  const int reg = Add_Register_to_PS_(50, 60, 590, 360, 26);
  Add_Register_Member_PS_(reg, 50, 160, 10001, "Wände");
  Add_Register_Member_PS_(reg, 161, 270, 10002, "Lasten");
  Add_Register_Member_PS_(reg, 271, 380, 10003, "Ergebnisse");
  Select_Register_Member_PS_(reg, 10002);
  Add_Single_Button_to_PS_(54, 381, 1, 9, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(104, 381, 1, 98, 0, _SYMBOLIC_COPY_RASTER, 0);
  Add_Help_to_PS_(310, 381, 1, 0, 0, "Verbindungsmittel");
  // The 8 is the number Edit_Prop_Sheet_ returns when the script clicks "OK".
  Add_Single_Button_to_PS_(560, 381, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  // The value and the name below are passed as pointers to the caller's variables, which in the
  // screenshot test live until the sheet is undefined.
  Add_Float_to_PS_(250, 110, 8, "%8.2f", 1, 0, value);
  Add_Text_to_PS_(250, 140, 20, 1, 0, name);
  Draw_Funny_Text_to_PS_(70, 124, "Wandlänge l [m]:", 0x1000, 2);
  Draw_Funny_Text_to_PS_(70, 154, "Bezeichnung:", 0x1000, 2);
  Draw_Funny_Text_to_PS_(70, 190, "Symbole: úM ▓V ©0 ╗ └M ┼ ╠ ë î ¾ ‗ Ó", 0x1000, 2);
  Draw_Funny_Text_to_PS_(70, 215, "Große Schrift", 0x1004, 2);
  Draw_Funny_Text_to_PS_(70, 235, "kleine Schrift (0x1001)", 0x1001, 2);
  // The target is 80 x 40 pixels, ten times the 8 x 4 bitmap each way, so each source pixel
  // becomes a 10 x 10 block.
  pxDrawTransparentDIB_(bmp.c_str(), 400, 110, 479, 149, 201, -1, 192, 192, 192);
  pxDrawTransparentDIB_("Fehlt.bmp", 400, 170, 479, 209, 201, -1, 192, 192, 192);
  pxFgc_(Nearest_RGB_Color_(0, 0, 160));
  pxSULn_(0xAAAAAAAAu);
  pxLine_(70, 260, 560, 260);
  // Back to solid lines, so that the dash pattern ends with the line above.
  pxSLn_(0);
  // Pairs of x and y: (70, 280), (200, 280), (230, 340), (90, 340). pxFill_ is given the number of
  // corners, 4, not of values.
  const int quad[] = {70, 280, 200, 280, 230, 340, 90, 340};
  pxFgc_(Nearest_RGB_Color_(180, 120, 60));
  pxFill_(4, quad);
  pxFgc_(_RED_CI);
  // Start, a point on the way, end: a half circle about (360, 340) with radius 60, through its
  // top.
  pxArc3_(300, 340, 360, 280, 420, 340);
  Activate_Prop_Sheet_();
}

std::string Write_Stripes_BMP(const std::string& path) {
  // 8 x 4 pixels, 24 bits: columns red, green, blue, grey (transparent)
  // repeated; written bottom-up.
  const int w = 8, h = 4, stride = 24;
  // 14 bytes of file header and 40 of info header. What is not set below stays 0, among it the
  // compression, which means plain pixels.
  std::vector<unsigned char> d(54, 0);
  // BMP numbers have their lowest byte first: the file size 54 + 24 * 4 = 150 is stored as 150, 0,
  // 0, 0.
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  put32(2, 54 + stride * h);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  d[26] = 1;
  d[28] = 24;
  // BMP pixels are stored blue, green, red, so {0, 0, 255} is red. The grey must equal the
  // transparent colour Build_Test_Sheet passes.
  const unsigned char colours[4][3] = {{0, 0, 255}, {0, 160, 0}, {255, 0, 0}, {192, 192, 192}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) d.insert(d.end(), colours[x % 4], colours[x % 4] + 3);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(d.data(), 1, d.size(), f);
  std::fclose(f);
  return path;
}

TEST(Screenshot, ScriptWritesThePngOfTheFrameBuffer) {
  const std::string png_path = Temp_Path("screenshot_test_sheet.png");
  const std::string bmp = Write_Stripes_BMP(Temp_Path("screenshot_test.bmp"));
  // A picture left by an earlier run would otherwise pass for the one this run has to write.
  std::filesystem::remove(png_path);
  Reset_Host(640, 460);
  // The screenshot comes before the click, so it is taken while the sheet waits; the click then
  // ends the editing.
  Set_Event_Script_Text("screenshot \"" + png_path + "\"\nclick \"OK\"\n");
  double value = 4.25;
  char name[21] = "Außenwand Süd";
  Build_Test_Sheet(bmp, &value, name);
  ASSERT_EQ(Edit_Prop_Sheet_(), 8);

  FILE* f = std::fopen(png_path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  EXPECT_EQ(png_get_image_width(png, info), 640u);
  EXPECT_EQ(png_get_image_height(png, info), 460u);
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
  png_bytepp rows = png_get_rows(png, info);
  auto pixel = [&](int x, int y) {
    const png_bytep p = rows[y] + 3 * x;
    return p[0] << 16 | p[1] << 8 | p[2];
  };
  // Bitmap columns are 10 pixels wide on the screen (8 -> 80 pixels): the
  // first red, the fourth transparent (sheet colour 212, 208, 200).
  EXPECT_EQ(pixel(405, 120), 0xFF0000);
  // The second column covers x = 410 to 419; the checks take x = 415 and so on, the middle of each
  // block, clear of the edges.
  EXPECT_EQ(pixel(415, 120), 0x00A000);
  EXPECT_EQ(pixel(425, 120), 0x0000FF);
  EXPECT_EQ(pixel(435, 120), 0xD4D0C8);
  EXPECT_EQ(pixel(400, 170), 0xFF0000);  // placeholder frame
  EXPECT_EQ(pixel(20, 20), 0xFFFBF0);    // background outside the sheet
  // Compares the file with the live frame buffer on a grid of 5 pixels. This has to happen before
  // Undefine_Prop_Sheet_, which puts the old screen back.
  for (int y = 0; y < 460; y += 5)
    for (int x = 0; x < 640; x += 5) ASSERT_EQ(pixel(x, y), Frame_Pixel(x, y)) << x << "," << y;
  // The rows belong to the png structures, so pixel() must not be used after this.
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  Undefine_Prop_Sheet_();
  // The screen below the sheet is back.
  EXPECT_EQ(Frame_Pixel(300, 200), 0xFFFBF0);
  std::filesystem::remove(bmp);
}

}  // namespace

namespace {

// A whole run as the program makes it: script, transcript and screen size
// from the environment; the script ends while the main sheet waits.
void Scripted_Run() {
  kuvo::host::Reinit_Headless_Backend();
  Init_Grafik_Mode_();
  Init_RFont_();
  Init_Prop_Sheets_();
  // A code other than the 3 the test expects, so a wrong screen size can be told from the normal
  // end of the script.
  if (_NPIXEL_X != 1100 || _NPIXEL_Y != 900) std::exit(10);
  JZTSetFrameTitle_("HAUS1");
  JZTSetMinMaxSize_(980, 750, 3500, 2500);
  // The loop has no way out of its own: the process ends inside Edit_Prop_Sheet_ once the script
  // has run out. Each pass builds the sheet anew and adds one SHEET line to the transcript.
  for (;;) {
    Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1, 1, 0, "Haupt", 0);
    const int reg = Add_Register_to_PS_(5, 8, _NPIXEL_X - 5, _NPIXEL_Y - 5, 38);
    Add_Register_Member_PS_(reg, 5, 207, 10001, "");
    Add_Register_Member_PS_(reg, 208, 417, 10002, "");
    Add_Button_to_PS_(_NPIXEL_X - 150, 2, 34, 29, 1, "speichern");
    Activate_Prop_Sheet_();
    const int e = Edit_Prop_Sheet_();
    if (e == 1) {
      Init_Message_();
      Set_Message_Title_("Hinweis");
      Fill_Message_("Das Projekt wurde gespeichert.");
      Draw_Message_();
    }
    Undefine_Prop_Sheet_();
  }
}

TEST(HeadlessRunDeathTest, ScriptFromTheEnvironmentEndsWithCode3) {
  const std::string transcript = std::string(KUVO_BINARY_DIR) + "/headless_run_transcript.txt";
  std::filesystem::remove(transcript);
  setenv("JZT_SCRIPT", KUVO_SOURCE_DIR "/tests/host/script/save_and_wait.txt", 1);
  setenv("JZT_TRANSCRIPT", transcript.c_str(), 1);
  setenv("JZT_SCREEN", "1100x900", 1);
  // Scripted_Run exits the process, so it runs in a child, which inherits the environment set
  // above. The text is a regular expression matched against stderr, hence the escaped brackets.
  EXPECT_EXIT(Scripted_Run(), testing::ExitedWithCode(3),
              "kuvo: Ereignisskript zu Ende, das Programm wartet in Edit_Prop_Sheet_ "
              "\\(Blatt \"Haupt\"\\)");
  // The variables would otherwise reach the tests that run later in this process.
  unsetenv("JZT_SCRIPT");
  unsetenv("JZT_TRANSCRIPT");
  unsetenv("JZT_SCREEN");
  std::ifstream in(transcript);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "FRAME HAUS1\n"
            "SHEET Haupt\n"          // first pass: tab 2
            "SHEET Haupt\n"          // second pass: "speichern"
            "MESSAGE Hinweis\n"
            "| Das Projekt wurde gespeichert.\n"
            "END\n"
            "SHEET Haupt\n"          // third pass: the resize ...
            "RESIZE 1000 800\n"      // ... without size callback the sheet goes on
            );
}

}  // namespace
