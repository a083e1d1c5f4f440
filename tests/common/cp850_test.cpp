#include "common/cp850.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

TEST(Cp850, EveryByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string in(1, static_cast<char>(b));
    const std::string utf8 = Cp850_To_Utf8(in);
    EXPECT_EQ(Utf8_To_Cp850(utf8), in) << "byte " << b;
  }
}

TEST(Cp850, BytesTheFilesRelyOn) {
  struct Case {
    const char* utf8;
    unsigned char byte;
  } cases[] = {
      {"«", 0xAE}, {"»", 0xAF},  // quoted texts
      {"╬", 0xCE},               // inline markup of the document
      {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"ß", 0xE1},
      {"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A}, {"©", 0xB8},
      {"²", 0xFD}, {"³", 0xFC}, {"°", 0xF8}, {"µ", 0xE6},
      {"±", 0xF1}, {"■", 0xFE}, {"¹", 0xFB},
  };
  for (const auto& c : cases) {
    const std::string cp = Utf8_To_Cp850(c.utf8);
    ASSERT_EQ(cp.size(), 1u) << c.utf8;
    EXPECT_EQ(static_cast<unsigned char>(cp[0]), c.byte) << c.utf8;
    EXPECT_EQ(Cp850_To_Utf8(cp), c.utf8);
  }
}

TEST(Cp850, GermanTextConvertsBothWays) {
  const std::string text = "Gebäudemodell «Wände» Maß 5 kN/m²";
  const std::string cp = Utf8_To_Cp850(text);
  EXPECT_EQ(cp.size(), 33u);  // one byte per character
  EXPECT_EQ(Cp850_To_Utf8(cp), text);
}

TEST(Cp850, UnknownCharactersAndBrokenUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8_To_Cp850("€"), "?");           // not in code page 850
  EXPECT_EQ(Utf8_To_Cp850("\xC2\x85"), "?");    // U+0085: below U+0100, not in it either
  EXPECT_EQ(Utf8_To_Cp850("a\xC3"), "a?");       // truncated sequence
  EXPECT_EQ(Utf8_To_Cp850("\xC0\xAF"), "??");    // overlong form
  EXPECT_EQ(Utf8_To_Cp850("\xED\xA0\x80"), "???");  // surrogate
}

// Characters next to those of the code page are none of it: U+0100 (after
// ÿ 0x98), U+25A1 (after ■ U+25A0, the highest), U+2501 (after ─ U+2500,
// 0xC4), U+FFFF and U+10000; ╬ U+256C is 0xCE.
TEST(Cp850, CharactersBesideTheTableBecomeQuestionMarks) {
  EXPECT_EQ(Utf8_To_Cp850("\u0100 \u25A1 \u2501 \uFFFF \U00010000"), "? ? ? ? ?");
  EXPECT_EQ(Utf8_To_Cp850("\u00FF\u25A0\u2500\u256C"), "\x98\xFE\xC4\xCE");
}

// An umlaut at every place of a text of ASCII around it (the ASCII runs are
// taken several bytes at a time): "ä" is 0x84 wherever it stands.
TEST(Cp850, UmlautAtEveryPlaceOfAnAsciiText) {
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string before(n, 'a'), after(20 - n, 'b');
    EXPECT_EQ(Utf8_To_Cp850(before + "ä" + after), before + "\x84" + after) << n;
    EXPECT_EQ(Utf8_To_Cp850(before + "ä" + after + "ü"), before + "\x84" + after + "\x81") << n;
  }
  EXPECT_EQ(Utf8_To_Cp850(std::string(20, 'x')), std::string(20, 'x'));
}

}  // namespace
}  // namespace kuvo
