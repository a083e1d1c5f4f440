// File and folder search with wildcards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/velkwin.h"

namespace {

namespace fs = std::filesystem;

// Collects the matches in the order the search hands them out; a negative handle means nothing was
// found and gives an empty list. `name` takes at most 63 characters, so a test file with a longer
// name would not be compared whole.
std::vector<std::string> All(const std::string& pattern, bool folders) {
  std::vector<std::string> names;
  char name[64];
  const int h = folders ? DOSFindFirstDirectory_(pattern.c_str(), name, sizeof name)
                        : DOSFindFirstFile_(pattern.c_str(), name, sizeof name);
  if (h < 0) return names;
  // The first call has already filled `name`, so it is stored before the next one is asked for; a
  // plain while loop would lose the first match.
  do names.push_back(name);
  while (DOSFindNext_(h, name, sizeof name));
  DOSFindClose_(h);
  return names;
}

TEST(DosFind, WildcardsFilesAndFolders) {
  // Removed first, so that files left by an aborted run cannot turn up as extra matches.
  const fs::path root = fs::path(KUVO_BINARY_DIR) / "dosfind_test";
  fs::remove_all(root);
  fs::create_directories(root / "7R-KUVO");
  fs::create_directories(root / "7R-ZIMP");
  fs::create_directories(root / "APP_DIR.DEF");  // a folder, not a file
  for (const char* f : {"APP851.DEF", "app12.def", "APP.TXT", "XAPP1.DEF"})
    std::ofstream(root / f) << "x";
  const std::string base = root.string();
  struct Case {
    std::string pattern;
    bool folders;
    std::vector<std::string> names;
  } cases[] = {
      {base + "/APP*.DEF", false, {"APP851.DEF", "app12.def"}},  // sorted, any case
      {base + "\\APP???.DEF", false, {"APP851.DEF"}},             // "\\" separator
      {base + "/*", true, {"7R-KUVO", "7R-ZIMP", "APP_DIR.DEF"}},
      {base + "/7R-*", true, {"7R-KUVO", "7R-ZIMP"}},
      {base + "/*.XYZ", false, {}},
      {base + "/gibt-es-nicht/*", false, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(All(c.pattern, c.folders), c.names) << c.pattern;
  // A short buffer gets the name cut and terminated.
  char small[5];
  // Five bytes hold four characters and the terminator: "APP851.DEF" arrives as "APP8".
  const int h = DOSFindFirstFile_((base + "/APP8*").c_str(), small, sizeof small);
  ASSERT_GE(h, 0);
  EXPECT_STREQ(small, "APP8");
  EXPECT_EQ(DOSFindNext_(h, small, sizeof small), 0);
  DOSFindClose_(h);
  EXPECT_EQ(DOSFindNext_(h, small, sizeof small), 0);  // closed
  fs::remove_all(root);
}

TEST(TreeView, LayersInTheirColoursCentred) {
  kuvo::host::Reset_Host(40, 40);
  // On white, a pixel of 0xFFFFFF is one the drawing left alone.
  pxBgc_(Nearest_RGB_Color_(255, 255, 255));
  pxCls_();
  // A 4 x 4 box: outline (first layer, black) and inside (second, -1: the
  // colour of the call).
  const unsigned char outline[] = {0xF0, 0x90, 0x90, 0xF0};
  const unsigned char inside[] = {0x00, 0x60, 0x60, 0x00};
  const TreeView_Image image{2, {0, -1, 0, 0}, 0, {{4, 4, 1, outline}, {4, 4, 1, inside}}};
  Draw_TreeViewImage_(&image, 20, 20, Nearest_RGB_Color_(113, 175, 229));
  // Centred: the upper left corner at (20 - 2, 20 - 2).
  EXPECT_EQ(kuvo::host::Frame_Pixel(18, 18), 0x000000);
  EXPECT_EQ(kuvo::host::Frame_Pixel(21, 21), 0x000000);
  // Frame_Pixel answers 0xRRGGBB: 113, 175, 229 is 0x71AFE5. The box covers 18 to 21 both ways, so
  // 17 and 22 lie just outside.
  EXPECT_EQ(kuvo::host::Frame_Pixel(19, 19), 0x71AFE5);
  EXPECT_EQ(kuvo::host::Frame_Pixel(20, 20), 0x71AFE5);
  EXPECT_EQ(kuvo::host::Frame_Pixel(22, 22), 0xFFFFFF);
  EXPECT_EQ(kuvo::host::Frame_Pixel(17, 17), 0xFFFFFF);
  // Without an image nothing is drawn and the background stays.
  Draw_TreeViewImage_(nullptr, 5, 5, 0);
  EXPECT_EQ(kuvo::host::Frame_Pixel(5, 5), 0xFFFFFF);
}

}  // namespace
