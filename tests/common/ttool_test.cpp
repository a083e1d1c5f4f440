#include "common/ttool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

// Formatted texts of every length, below, at and above the size that is
// formatted on the stack (255 characters fit, 256 do not).
TEST(FormatString, TextsOfEveryLength) {
  EXPECT_EQ(Format_String("%s", ""), "");
  EXPECT_EQ(Format_String("%.3f kN/m", 1.5), "1.500 kN/m");
  EXPECT_EQ(Format_String("%5d|%-4s|", 42, "ab"), "   42|ab  |");
  for (const std::size_t n : {254u, 255u, 256u, 257u, 1000u}) {
    const std::string x(n, 'x');
    const std::string t = Format_String("%s%d", x.c_str(), 7);
    EXPECT_EQ(t.size(), n + 1) << n;
    EXPECT_EQ(t, x + "7") << n;
  }
}

// Files are code page 850 on disk; the tools see UTF-8 through KFile_Open.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/ttoolXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    if (file_ != nullptr) std::fclose(file_);
    fs::remove_all(dir_);
  }
  // Opens a file holding these code page 850 bytes for reading.
  FILE* Open_Bytes(const std::string& cp850) {
    const std::string path = dir_ + "/IN.TXT";
    EXPECT_TRUE(Write_File_Atomic(path, cp850));
    if (file_ != nullptr) std::fclose(file_);
    file_ = KFile_Open(path, "r");
    EXPECT_NE(file_, nullptr);
    return file_;
  }
  FILE* Open_Write() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = KFile_Open(dir_ + "/OUT.TXT", "w");
    EXPECT_NE(file_, nullptr);
    return file_;
  }
  // Closes the written file and answers its bytes on disk.
  std::string Written_Bytes() {
    EXPECT_EQ(std::fclose(file_), 0);
    file_ = nullptr;
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(dir_ + "/OUT.TXT", bytes));
    return bytes;
  }
  std::string Rest(FILE* f) {
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
  }
  std::string dir_;
  FILE* file_ = nullptr;
};

// ---------------------------------------------------------------------------
// String tools

TEST(StrsplitTest, SplitsAtAllWhiteSpaceKinds) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"  Wand\t 12.5 \n", {"Wand", "12.5"}},
      {"a\vb\fc\rd", {"a", "b", "c", "d"}},
      {"Größe 3", {"Größe", "3"}},
      // No byte from 0x80 upwards is white space: a no-break space stays.
      {"x\xC2\xA0y z", {"x\xC2\xA0y", "z"}},
  };
  for (const Case& c : cases) {
    int count = -1;
    std::vector<std::string> words;
    EXPECT_EQ(strsplit(c.line, &count, words), 1) << c.line;
    EXPECT_EQ(count, static_cast<int>(c.words.size())) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(StrsplitTest, NoWordAnswersZeroAndLeavesOutputs) {
  for (const char* line : {"", "   ", " \t\r\n\v\f"}) {
    int count = 99;
    std::vector<std::string> words = {"alt"};
    EXPECT_EQ(strsplit(line, &count, words), 0);
    EXPECT_EQ(count, 99);
    EXPECT_EQ(words, std::vector<std::string>{"alt"});
  }
}

TEST(StrsubTest, LastCharacterIsNeverPartOfASubstring) {
  struct Case {
    const char* text;
    int start;
    int length;
    const char* want;  // null: no substring
  };
  const Case cases[] = {
      {"ABCDEF", 2, 10, "CDE"},  // limited to 6 - 2 - 1 = 3 characters
      {"ABCDEF", 0, 3, "ABC"},
      {"ABCDEF", 0, 5, "ABCDE"},
      {"ABCDEF", 0, 6, "ABCDE"},
      {"ABCDEF", 5, 1, ""},
      {"ABCDEF", 6, 1, nullptr},
      {"ABCDEF", -1, 2, nullptr},
      {"", 0, 1, nullptr},
      {"Wände!", 1, 3, "änd"},  // characters, not bytes
      {"Maße", 1, 9, "aß"},
  };
  for (const Case& c : cases) {
    const char* got = strsub(c.text, c.start, c.length);
    if (c.want == nullptr) {
      EXPECT_EQ(got, nullptr) << c.text << " " << c.start;
    } else {
      ASSERT_NE(got, nullptr) << c.text << " " << c.start;
      EXPECT_STREQ(got, c.want) << c.text << " " << c.start;
    }
  }
}

TEST(StrallocTest, PoolOfEightIsUsedInTurn) {
  char* first = stralloc(20);
  std::strcpy(first, "erster Puffer, lang");
  std::vector<char*> others;
  for (int i = 0; i < 7; ++i) others.push_back(stralloc(4));
  for (char* p : others) EXPECT_NE(p, first);
  // The ninth request is the first buffer again; its text is long enough,
  // so it comes back unchanged.
  char* ninth = stralloc(3);
  EXPECT_EQ(ninth, first);
  EXPECT_STREQ(ninth, "erster Puffer, lang");
}

TEST(StrallocTest, SubstringStaysValidForSevenFurtherRequests) {
  const char* kept = strsub("Querschnitt", 0, 5);
  for (int i = 0; i < 7; ++i) strsub("0123456789", i, 3);
  EXPECT_STREQ(kept, "Quers");
  // The eighth further request reuses its buffer.
  EXPECT_STREQ(strsub("xyz!", 0, 3), "xyz");
  EXPECT_STREQ(kept, "xyz");
}

TEST(StrposTest, FindsFromStart) {
  struct Case {
    int start;
    const char* text;
    const char* pattern;
    int want;
  };
  const Case cases[] = {
      {0, "a bc d", " ", 1},
      {2, "a bc d", " ", 4},
      {10, "abc", "b", 0},   // start beyond the end answers 0
      {3, "abc", "c", -1},   // start at the end: searched, not found
      {0, "abc", "x", -1},
      {2, "abcd", "", 2},    // an empty pattern is found at start
      {1, "abcabc", "a", 3},
      {0, "Wände x", " ", 5},  // positions in characters
      {2, "Maße Maß", "ß", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strpos(c.start, c.text, c.pattern), c.want) << c.text << " from " << c.start;
  }
}

TEST(StrpadTest, FillsOrCuts) {
  struct Case {
    const char* text;
    int n;
    const char* want;
  };
  const Case cases[] = {
      {"ab", 4, "ab  "}, {"abcdef", 3, "abc"}, {"abc", 3, "abc"}, {"", 2, "  "}, {"Wä", 3, "Wä "}, {"äöü", 2, "äö"},
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    strpad(s, c.n);
    EXPECT_EQ(s, c.want) << c.text;
  }
}

TEST(StrencodeTest, EncodesWhiteSpaceAndRestores) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"Frei", "Frei"},
      {"OSB 3 Platte", "OSB■3■Platte"},
      {"a\nb\r\n", "a²b³²"},
      {" Wände ", "■Wände■"},
      // The signs themselves, typed as part of a name, stand behind ESC and
      // come back as typed.
      {"Platte 600 kg/m³", "Platte■600■kg/m\x1B³"},
      {"A■B ²", "A\x1B■B■\x1B²"},
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    strencode(s);
    EXPECT_EQ(s, c.encoded);
    EXPECT_EQ(s.find_first_of(" \n\r"), std::string::npos);
    strdecode(s);
    EXPECT_EQ(s, c.text);

    // The in-place form on a zero-terminated buffer.
    std::vector<char> buf(std::strlen(c.encoded) + 1);
    std::strcpy(buf.data(), c.encoded);
    strdecode(buf.data());
    EXPECT_STREQ(buf.data(), c.text);
  }
  // Words written before read as before: they hold no ESC.
  std::string s = "A■B²C";
  strdecode(s);
  EXPECT_EQ(s, "A B\nC");
}

// A one-line text (a name) holds no line end: its ² and ³ are its own signs,
// also where a file written before the ESC marking holds them raw (a free
// material named "kg/m³" was written "kg/m³", which the plain decoding takes
// for "kg/m" and a carriage return). ■ stays a blank: that is what such files
// wrote for one.
TEST(StrencodeTest, OneLineTextKeepsItsSuperscripts) {
  struct Case {
    const char* word;
    const char* text;
  };
  const Case cases[] = {
      {"kg/m³", "kg/m³"},                            // older file, raw
      {"Platte■600■kg/m³", "Platte 600 kg/m³"},      // older file, raw
      {"m²■Fläche", "m² Fläche"},                    // older file, raw
      {"Platte■600■kg/m\x1B³", "Platte 600 kg/m³"},  // written behind ESC
      {"A\x1B■B■\x1B²", "A■B ²"},
      {"Frei", "Frei"},
  };
  for (const Case& c : cases) {
    std::string s = c.word;
    strdecode_line(s);
    EXPECT_EQ(s, c.text) << c.word;
    EXPECT_EQ(s.find_first_of("\n\r\x1B"), std::string::npos) << c.word;
    std::vector<char> buf(std::strlen(c.word) + 1);
    std::strcpy(buf.data(), c.word);
    strdecode_line(buf.data());
    EXPECT_STREQ(buf.data(), c.text) << c.word;
  }
  // Every one-line text written now reads back as it was.
  for (const char* text : {"Platte 600 kg/m³", "m² ■ ³", "OSB/3 22 mm"}) {
    std::string s = text;
    strencode(s);
    strdecode_line(s);
    EXPECT_EQ(s, text);
  }
}

TEST_F(TextFileTest, EncodedWordIsCodePage850BytesOnDisk) {
  FILE* f = Open_Write();
  std::string name = "Platte 1\n2\r";
  strencode(name);
  std::fprintf(f, " %s\n", name.c_str());
  EXPECT_EQ(Written_Bytes(), " Platte\xFE" "1\xFD" "2\xFC\n");

  f = Open_Bytes(" Platte\xFE" "1\xFD" "2\xFC\n");
  char word[64];
  ASSERT_EQ(std::fscanf(f, " %63s", word), 1);
  strdecode(word);
  EXPECT_STREQ(word, "Platte 1\n2\r");
}

// ---------------------------------------------------------------------------
// Text files

TEST_F(TextFileTest, ReadNonblankCharSkipsBlankTabLineFeed) {
  FILE* f = Open_Bytes("  \t\n\r\nX \xAE\t\n");
  EXPECT_EQ(Read_Nonblank_Char(f), 'X');
  EXPECT_EQ(Read_Nonblank_Char(f), 0xAB);  // « as a character
  EXPECT_EQ(Read_Nonblank_Char(f), EOF);
}

TEST_F(TextFileTest, ReadQuotedStringCases) {
  struct Case {
    const char* bytes;
    int want;
    const char* text;
    const char* rest;  // what stays unread in the file
  };
  const Case cases[] = {
      {"  \xAE" "abcdef\xAF rest", 6, "abcdef", " rest"},
      {"\xAE\xAF\n", 0, "", "\n"},
      {"\xAE" "abc", 3, "abc", ""},  // no closing »: stops at the end
      {"\n\t\xAEW\x84nde \xAF", 6, "Wände ", ""},
      {"x\xAE" "ab\xAF", -1, "", "\xC2\xAB" "ab\xC2\xBB"},  // x is consumed
      {"", -1, "", ""},
  };
  for (const Case& c : cases) {
    FILE* f = Open_Bytes(c.bytes);
    std::string text = "alt";
    EXPECT_EQ(Read_Quoted_String(f, text), c.want) << c.bytes;
    EXPECT_EQ(text, c.text) << c.bytes;
    EXPECT_EQ(Rest(f), c.rest) << c.bytes;
  }
}

TEST_F(TextFileTest, ReadQuotedStringStopsAfter255Characters) {
  std::string bytes = "\xAE";
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>('a' + i % 26);
  bytes += "\xAF";
  FILE* f = Open_Bytes(bytes);
  std::string text;
  EXPECT_EQ(Read_Quoted_String(f, text), 255);
  EXPECT_EQ(text, bytes.substr(1, 255));
  // The rest of the quoted text stays in the file.
  EXPECT_EQ(std::fgetc(f), 'a' + 255 % 26);

  // 255 characters of two UTF-8 bytes each fit a caller's buffer only when
  // it is large enough; a small buffer is cut at a character boundary.
  std::string umlauts = "\xAE";
  for (int i = 0; i < 255; ++i) umlauts += "\x84";  // ä
  umlauts += "\xAF";
  f = Open_Bytes(umlauts);
  char buf[256];
  EXPECT_EQ(Read_Quoted_String(f, buf), 255);
  EXPECT_EQ(std::strlen(buf), 254u);  // 127 whole characters
  EXPECT_EQ(std::string(buf).find("\xC3\xA4"), 0u);
  EXPECT_EQ(std::string(buf).back(), '\xA4');
}

TEST_F(TextFileTest, WriteQuotedNameWritesGuillemetsWithoutLineBreak) {
  FILE* f = Open_Write();
  EXPECT_EQ(Write_Quoted_Name(f, "Wände"), 0);
  EXPECT_EQ(Write_Quoted_Name(f, nullptr), 0);
  EXPECT_EQ(Write_Quoted_Name(f, std::string("A »B«")), 0);
  EXPECT_EQ(Write_Quoted_Name(f, "C"), 0);
  EXPECT_EQ(Write_Quoted_Name(nullptr, "x"), 1);
  // A » inside a name is written twice, so that it does not end the quoted
  // text on reading; the name reads back as it was.
  EXPECT_EQ(Written_Bytes(), "\xAEW\x84nde\xAF\xAE\xAF\xAE" "A \xAF\xAF" "B\xAE\xAF\xAE" "C\xAF");

  f = Open_Bytes("\xAEW\x84nde\xAF\xAE\xAF\xAE" "A \xAF\xAF" "B\xAE\xAF\xAE" "C\xAF");
  std::string text;
  EXPECT_EQ(Read_Quoted_String(f, text), 5);
  EXPECT_EQ(text, "Wände");
  EXPECT_EQ(Read_Quoted_String(f, text), 0);
  EXPECT_EQ(Read_Quoted_String(f, text), 5);
  EXPECT_EQ(text, "A »B«");
  EXPECT_EQ(Read_Quoted_String(f, text), 1);
  EXPECT_EQ(text, "C");
}

// Texts with the file's own quotes, written and read again: every text
// comes back as it was, and the item after it is read where it stands.
TEST_F(TextFileTest, QuotedTextsWithGuillemetsReadBackAsWritten) {
  struct Case {
    std::string text;
    std::string bytes;  // as written, code page 850 (« 0xAE, » 0xAF)
  };
  const Case cases[] = {
      {"Zone»A«B", "\xAEZone\xAF\xAF" "A\xAE" "B\xAF"},
      {"Kommentar »zitiert« Ende", "\xAEKommentar \xAF\xAFzitiert\xAE Ende\xAF"},
      {"»", "\xAE\xAF\xAF\xAF"},
      {"»»", "\xAE\xAF\xAF\xAF\xAF\xAF"},
      {"Ende»", "\xAE" "Ende\xAF\xAF\xAF"},
      {"«»", "\xAE\xAE\xAF\xAF\xAF"},
      {"", "\xAE\xAF"},
  };
  for (const Case& c : cases) {
    FILE* f = Open_Write();
    EXPECT_EQ(Write_Quoted_Name(f, c.text), 0);
    std::fputs(" 7\n", f);
    EXPECT_EQ(Written_Bytes(), c.bytes + " 7\n") << c.text;
    EXPECT_EQ(Quote_Text(c.text), kuvo::Cp850_To_Utf8(c.bytes)) << c.text;

    f = Open_Bytes(c.bytes + " 7\n");
    std::string text = "alt";
    // The answer counts the characters of the text, not those written.
    EXPECT_EQ(Read_Quoted_String(f, text), static_cast<int>(kuvo::Utf8_To_Cp850(c.text).size())) << c.text;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(Rest(f), " 7\n") << c.text;

    f = Open_Bytes(c.bytes + " 7\n");
    EXPECT_TRUE(Read_Whole_Quoted_String(f, text)) << c.text;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(Rest(f), " 7\n") << c.text;

    // The same from a text read whole.
    const std::string line = Quote_Text(c.text) + " 7";
    std::size_t pos = 0;
    ASSERT_TRUE(Parse_Quoted(line, pos, text)) << c.text;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(line.substr(pos), " 7");
    EXPECT_EQ(Unescape_Quoted(Escape_Quoted(c.text)), c.text);

    // A multi-line block, in chunks of 100 characters.
    const std::string block = c.text + "\n" + std::string(120, ' ') + c.text;
    f = Open_Write();
    Write_TXB_Block(f, block);
    f = Open_Bytes(Written_Bytes());
    bool whole = false;
    EXPECT_EQ(Read_TXB_Block(f, &whole).value_or("-"), block) << c.text;
    EXPECT_TRUE(whole) << c.text;
  }
}

// Files of earlier versions never hold »» inside a quoted text (their
// writers put '>' for a » of a text): they read as before, also where a
// quoted text follows another directly, or stands at the file's end.
TEST_F(TextFileTest, QuotedTextsOfOlderFilesReadAsBefore) {
  struct Case {
    const char* bytes;
    std::vector<std::string> texts;
    const char* rest;
  };
  const Case cases[] = {
      {"\xAE" "A >B\xAE\xAF\n 3", {"A >B«"}, "\n 3"},
      {"\xAE" "a\xAF\xAE" "b\xAF", {"a", "b"}, ""},
      {"\xAE\xAF\xAE\xAF", {"", ""}, ""},
      {"\xAE" "x\xAF", {"x"}, ""},
      {"\xAE" "x\xAF\xFD", {"x"}, "\xC2\xB2"},  // a byte after the quote that begins with 0xC2 in memory
  };
  for (const Case& c : cases) {
    FILE* f = Open_Bytes(c.bytes);
    for (const std::string& want : c.texts) {
      std::string text;
      EXPECT_GE(Read_Quoted_String(f, text), 0) << c.bytes;
      EXPECT_EQ(text, want) << c.bytes;
    }
    EXPECT_EQ(Rest(f), c.rest) << c.bytes;
  }
}

TEST_F(TextFileTest, FindSectionFindsKeywordAtLineStart) {
  FILE* f = Open_Bytes(
      "#HEAD 1\n"
      " #BASICS 5\n"
      "#BASICS   7 x\n"
      "naechste Zeile\n"
      "#EMPTY\n"
      "#NEG -12\r\n"
      "#LAST 3");
  int value = 42;
  EXPECT_EQ(Find_Section(f, "#BASICS", &value), 1);
  EXPECT_EQ(value, 7);  // the indented line is not a section line
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "naechste Zeile\n");

  value = 42;
  EXPECT_EQ(Find_Section(f, "#EMPTY", &value), 1);
  EXPECT_EQ(value, 42);  // nothing behind the keyword

  EXPECT_EQ(Find_Section(f, "#HEAD", &value), 1);  // rewinds
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Find_Section(f, "#NEG", &value), 1);
  EXPECT_EQ(value, -12);
  EXPECT_EQ(Find_Section(f, "#LAST", &value), 1);  // last line without LF
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Find_Section(f, "#HEAD", nullptr), 1);

  value = 42;
  EXPECT_EQ(Find_Section(f, "#MISSING", &value), 0);
  EXPECT_EQ(value, 42);
}

TEST_F(TextFileTest, FindSectionComparesWholeLinesOnly) {
  // A keyword that stands 510 characters into a long line is not the start
  // of a line.
  std::string bytes(510, 'x');
  bytes += "#WIND 9\n#WIND 4\n";
  FILE* f = Open_Bytes(bytes);
  int value = 0;
  EXPECT_EQ(Find_Section(f, "#WIND", &value), 1);
  EXPECT_EQ(value, 4);
}

// With an index of the file's lines the search answers as the plain one:
// the same result, the same value, and the file standing at the same place
// (read back as the rest of the file).
TEST_F(TextFileTest, FindSectionWithIndexAnswersAsThePlainSearch) {
  const std::string bytes = std::string(510, 'x') + "#WIND 9\n#HEAD 1\n #BASICS 5\n#BASICS   7 x\nnaechste Zeile\n"
                            "#EMPTY\n#NE\n#NEG -12\r\n#WIND 4\n\n#LAST 3";
  // ("#NE" is shorter than "#NEG"; no line holds a line end.)
  const char* const keywords[] = {"#BASICS", "#EMPTY", "#HEAD", "#NEG", "#LAST", "#WIND", "#MISSING", "#LAST 3x", "x",
                                  "#NE", "#WIND 4\n"};
  auto ask = [](FILE* f, const char* keyword) {
    int value = 42;
    const int found = Find_Section(f, keyword, &value);
    std::string rest;
    for (int c; (c = std::fgetc(f)) != EOF;) rest += static_cast<char>(c);
    return std::to_string(found) + " " + std::to_string(value) + " [" + rest + "]";
  };
  FILE* plain = Open_Bytes(bytes);
  std::vector<std::string> expected;
  for (const char* k : keywords) expected.push_back(ask(plain, k));
  // (CR LF is read as LF.)
  EXPECT_EQ(expected[0], "1 7 [naechste Zeile\n#EMPTY\n#NE\n#NEG -12\n#WIND 4\n\n#LAST 3]");
  EXPECT_EQ(expected[3], "1 -12 [#WIND 4\n\n#LAST 3]");
  EXPECT_EQ(expected[9], "1 42 [#NEG -12\n#WIND 4\n\n#LAST 3]");
  EXPECT_EQ(expected[10], "0 42 []");
  EXPECT_EQ(expected[4], "1 3 []");
  EXPECT_EQ(expected[5], "1 4 [\n#LAST 3]");
  EXPECT_EQ(expected[6], "0 42 []");
  FILE* f = Open_Bytes(bytes);
  const Section_Index index(f);
  for (std::size_t i = 0; i < std::size(keywords); ++i) EXPECT_EQ(ask(f, keywords[i]), expected[i]) << keywords[i];
}

TEST(PadTrimTest, PadStringCutsAndFills) {
  struct Case {
    const char* text;
    int width;
    const char* want;
  };
  const Case cases[] = {
      {"ab", 4, "ab  "}, {"abcdef", 3, "abc"}, {"ab", 0, ""}, {nullptr, 2, "  "}, {"HEB 200", 9, "HEB 200  "}, {"Güte", 6, "Güte  "},
  };
  for (const Case& c : cases) EXPECT_STREQ(Pad_String(c.text, c.width), c.want) << c.width;

  // The width is at most 511; the buffer is shared by all calls.
  const char* wide = Pad_String("x", 600);
  EXPECT_EQ(std::strlen(wide), 511u);
  const char* again = Pad_String("y", 1);
  EXPECT_EQ(wide, again);
  EXPECT_STREQ(wide, "y");
}

TEST(PadTrimTest, TrimStringRemovesOnlyBlanks) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"  Wand  A  ", "Wand  A"}, {"\tx ", "\tx"}, {"   ", ""}, {"", ""}, {"ohne", "ohne"}, {" IPE 200\t", "IPE 200\t"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Trim_String(c.text), c.want) << c.text;

  std::string longer(600, 'z');
  EXPECT_EQ(std::strlen(Trim_String(longer.c_str())), 511u);
}

// ---------------------------------------------------------------------------
// TXB blocks

TEST_F(TextFileTest, TxbBlockSplitsAtHundredCharacters) {
  // 250 characters with two line breaks; chunks of 100, 100 and 50.
  std::string text;
  for (int i = 0; i < 250; ++i) text += static_cast<char>('A' + i % 26);
  text[99] = '\n';
  text[100] = '\n';
  FILE* f = Open_Write();
  Write_TXB_Block(f, text);
  const std::string bytes = Written_Bytes();

  std::string chunk1 = text.substr(0, 100), chunk2 = text.substr(100, 100), chunk3 = text.substr(200);
  chunk1[99] = '\x01';
  chunk2[0] = '\x01';
  EXPECT_EQ(bytes, "TXB250\n\xAE" + chunk1 + "\xAF\n\xAE" + chunk2 + "\xAF\n\xAE" + chunk3 + "\xAF\n");

  f = Open_Bytes(bytes + "#NEXT\n");
  const std::optional<std::string> back = Read_TXB_Block(f);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, text);
  EXPECT_EQ(Rest(f), "\n#NEXT\n");  // the reader stops after the last chunk
}

TEST_F(TextFileTest, TxbChunkCountAtTheHundredBoundary) {
  struct Case {
    int chars;
    int chunks;
    int last_chunk;
  };
  const Case cases[] = {{1, 1, 1}, {99, 1, 99}, {100, 1, 100}, {101, 2, 1}, {200, 2, 100}, {201, 3, 1}};
  for (const Case& c : cases) {
    std::string text;
    for (int i = 0; i < c.chars; ++i) text += (i % 7 == 3) ? "ö" : "x";  // two-byte characters too
    FILE* f = Open_Write();
    Write_TXB_Block(f, text);
    const std::string bytes = Written_Bytes();
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      const std::size_t nl = bytes.find('\n', pos);
      lines.push_back(bytes.substr(pos, nl - pos));
      pos = nl + 1;
    }
    ASSERT_EQ(static_cast<int>(lines.size()), 1 + c.chunks) << c.chars;
    EXPECT_EQ(lines[0], "TXB" + std::to_string(c.chars));
    // On disk one byte a character, plus the two quote bytes.
    EXPECT_EQ(static_cast<int>(lines.back().size()), c.last_chunk + 2) << c.chars;
    for (int i = 1; i < c.chunks; ++i) EXPECT_EQ(lines[i].size(), 102u) << c.chars;

    f = Open_Bytes(bytes);
    EXPECT_EQ(Read_TXB_Block(f).value_or("-"), text) << c.chars;
  }
}

TEST_F(TextFileTest, TxbCountsCharactersNotBytes) {
  FILE* f = Open_Write();
  Write_TXB_Block(f, "Wände »x«");
  EXPECT_EQ(Written_Bytes(), "TXB9\n\xAEW\x84nde \xAF\xAFx\xAE\xAF\n");
  f = Open_Bytes("TXB9\n\xAEW\x84nde \xAF\xAFx\xAE\xAF\n");
  EXPECT_EQ(Read_TXB_Block(f).value_or("-"), "Wände »x«");
}

TEST_F(TextFileTest, TxbEmptyTextWritesHeadOnlyAndReadsAsNoText) {
  for (const char* text : {"", static_cast<const char*>(nullptr)}) {
    FILE* f = Open_Write();
    Write_TXB_Block(f, text);
    EXPECT_EQ(Written_Bytes(), "TXB0\n");
  }
  FILE* f = Open_Bytes("TXB0\n#NEXT");
  EXPECT_FALSE(Read_TXB_Block(f).has_value());
}

TEST_F(TextFileTest, TxbReaderCases) {
  struct Case {
    const char* bytes;
    bool has_text;
    const char* text;
  };
  const Case cases[] = {
      {" \n\nTXB3\n\xAE" "abc\xAF\n", true, "abc"},
      {"TXB3\r\n\xAE" "abcdef\xAF\r\n", true, "abc"},  // longer chunk is cut
      {"TXB4\n\xAE" "ab\x01\xAF\n", true, "ab\n"},     // 0x01 is a line break
      {"TXB10\n\xAE" "abc\xAF\n#NEXT 1\n", true, "abc"},  // block ends early
      {"TXB999999999\n", true, ""},                        // damaged head
      {"TXB-4\n\xAE" "abc\xAF\n", false, ""},
      {"TXBx\n", false, ""},
      {"#TXB3\n", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    FILE* f = Open_Bytes(c.bytes);
    const std::optional<std::string> got = Read_TXB_Block(f);
    EXPECT_EQ(got.has_value(), c.has_text) << c.bytes;
    if (got && c.has_text) {
      EXPECT_EQ(*got, c.text) << c.bytes;
    }
  }
}

// ---------------------------------------------------------------------------
// Numbers

TEST(NumberTest, RoundValueToStepUsesFiveNinths) {
  struct Case {
    double x, step, want;
  };
  const Case cases[] = {
      {0.45, 1.0, 1.0},    // 0.45 + 5/9 = 1.0056 -> 1
      {0.44, 1.0, 0.0},    // 0.44 + 5/9 = 0.9956 -> 0
      {-2.5, 0.0, -3.0},   // step 0 counts as 1; 2.5 + 5/9 = 3.056 -> 3
      {7.0, 5.0, 5.0},     // 1.4 + 5/9 = 1.956 -> 1 step
      {7.3, 5.0, 10.0},    // 1.46 + 5/9 = 2.016 -> 2 steps
      {0.0, 0.5, 0.0},
      {0.2223, 0.5, 0.5},  // 0.4446 + 0.5556 = 1.0001 -> 1 step
      {0.2221, 0.5, 0.0},  // 0.4442 + 0.5556 = 0.9998 -> 0
      {-1.23, 0.1, -1.2},  // 12.3 + 0.556 = 12.856 -> 12 steps
      {5.0e9, 1.0, 5.0e9}, // beyond 32 bits: no wrap-around
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Round_Value_to_Step(c.x, c.step), c.want) << c.x << " step " << c.step;
  }
}

TEST(NumberTest, SignToleranceBandIsInclusive) {
  const double cases[][2] = {{1e-6, 0.0}, {-1e-6, 0.0}, {0.0, 0.0}, {1.1e-6, 1.0}, {-2e-6, -1.0}, {250.0, 1.0}, {-0.5, -1.0}};
  for (const auto& c : cases) EXPECT_EQ(Calc_Sign_Tolerance(c[0]), c[1]) << c[0];
  EXPECT_EQ(Calc_Square(-1.5), 2.25);
}

TEST(NumberTest, LinearInterpolation) {
  struct Case {
    double x1, y1, x2, y2, x;
    double want_y;
    int want;
  };
  const Case cases[] = {
      {0, 0, 2, 4, 1, 2.0, 1},
      {0, 0, 2, 4, 3, 6.0, 0},        // extrapolated, outside
      {0, 0, 2, 4, 2, 4.0, 1},        // at the end
      {2, 4, 0, 0, 0.5, 1.0, 1},      // reversed interval
      {1, 3, 1, 5, 1, 4.0, 1},        // coincident x: the mean
      {1, 3, 1, 5, 2, 0.0, 0},        // vertical line, x away from it
      {1, 3, 1, 3, 1.5, 3.0, 0},      // both points coincide: their value
      {0, 100, 1, 100, 1.000001, 100.0, 1},  // tolerance 1e-4 * |y|
      {0, 0, 1, 0, 1.000001, 0.0, 0},        // no tolerance at y = 0
  };
  for (const Case& c : cases) {
    double y = -99.0;
    EXPECT_EQ(Calc_Linear_Interpolation(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.want) << c.x;
    EXPECT_NEAR(y, c.want_y, 1e-12) << c.x;
  }
}

TEST(NumberTest, BilinearInterpolationForwardAndInverse) {
  // Row 1 at s = 0 maps a 0..10 to b 0..100, row 2 at s = 1 maps a 0..10 to
  // b 0..200.
  double v = -1.0;
  double u = 5.0;
  // Rows at u = 5: 50 and 100; between them at s = 0.5: 75.
  EXPECT_EQ(Calc_Bilinear_Interpolation(0, 0, 10, 0, 100, 1, 0, 10, 0, 200, 0.5, &v, &u, 1), 1);
  EXPECT_DOUBLE_EQ(v, 75.0);

  // Inverse at v = 75: rows give a = 7.5 and 3.75; at s = 0.5: 5.625.
  u = -1.0;
  EXPECT_EQ(Calc_Bilinear_Interpolation(0, 0, 10, 0, 100, 1, 0, 10, 0, 200, 0.5, &v, &u, 0), 1);
  EXPECT_DOUBLE_EQ(u, 5.625);

  // u outside row 1: answers 0 and leaves v.
  v = -1.0;
  u = 12.0;
  EXPECT_EQ(Calc_Bilinear_Interpolation(0, 0, 10, 0, 100, 1, 0, 10, 0, 200, 0.5, &v, &u, 1), 0);
  EXPECT_EQ(v, -1.0);

  // s outside the rows: the value is written, the answer is 0.
  u = 5.0;
  EXPECT_EQ(Calc_Bilinear_Interpolation(0, 0, 10, 0, 100, 1, 0, 10, 0, 200, 2.0, &v, &u, 1), 0);
  EXPECT_DOUBLE_EQ(v, 150.0);  // 50 + 2 * (100 - 50)
}

TEST(NumberTest, PowGuardsAndRoundHalfUp) {
  EXPECT_EQ(uPow_(-8.0, 1.0 / 3.0), 0.0);
  EXPECT_EQ(uPow_(0.0, 2.0), 0.0);
  EXPECT_EQ(uPow_(3.0, 2.0), 9.0);
  EXPECT_DOUBLE_EQ(uPow_(2.0, 0.5), std::sqrt(2.0));
  EXPECT_EQ(uPow_(2.0, 10.0), 1024.0);

  struct Case {
    double x;
    int n;
    double want;
  };
  const Case cases[] = {
      {2.375, 2, 2.38},
      {-2.5, 0, -2.0},   // halves round upwards, also below zero
      {-2.375, 2, -2.37},
      {2.5, 0, 3.0},
      {1234.5678, 3, 1234.568},
      {0.1234567890123456789, 15, 0.123456789012346},  // printed and read back
      {-0.5, 14, -0.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(uRound_(c.x, c.n), c.want) << c.x << " n " << c.n;
  EXPECT_EQ(uVersion_(), 338);
}

}  // namespace
}  // namespace kuvo
