#include "common/files/kfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace kuvo {
namespace {

namespace fs = std::filesystem;

class KFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kfileXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  std::string dir_;
};

TEST_F(KFileTest, TextIsCodePage850OnDiskAndUtf8InMemory) {
  FILE* f = KFile_Open(Path("A.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "«Wände» %d\n", 3);
  ASSERT_EQ(std::fclose(f), 0);

  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Path("A.INP"), bytes));
  EXPECT_EQ(bytes, "\xAE" "W\x84nde\xAF 3\n");

  f = KFile_Open(Path("A.INP"), "r");
  ASSERT_NE(f, nullptr);
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "«Wände» 3\n");
  std::fclose(f);
}

// A long text is converted in pieces when the file is closed; the pieces
// must convert as the whole text would, also where a sequence straddles a
// piece boundary. Code page 850: "ä" 0x84, "ü" 0x81; a lead byte without its
// continuation and a lone continuation byte each become "?".
TEST_F(KFileTest, LongTextConvertsAsAWhole) {
  const std::string ascii(70000, 'x');
  std::string umlauts;
  for (int i = 0; i < 70000; ++i) umlauts += "ü";  // 140000 bytes without ASCII
  std::string mixed, mixed_cp850;  // every piece boundary in it falls on another byte
  for (int i = 0; i < 40000; ++i) {
    mixed += "\xC3" "A" "\x80" "äz";
    mixed_cp850 += "?A?\x84z";
  }
  const std::string text = ascii + "ä" + umlauts + mixed + "ä";
  FILE* f = KFile_Open(Path("L.QDL"), "w");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
  ASSERT_EQ(std::fclose(f), 0);
  const std::string expected =
      ascii + "\x84" + std::string(70000, '\x81') + mixed_cp850 + "\x84";
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Path("L.QDL"), bytes));
  EXPECT_EQ(bytes.size(), expected.size());
  EXPECT_TRUE(bytes == expected);
}

TEST_F(KFileTest, CrlfLinesReadLikeLf) {
  ASSERT_TRUE(Write_File_Atomic(Path("B.INP"), "#BASICS\r\n1 2\r\n"));
  FILE* f = KFile_Open(Path("B.INP"), "r");
  ASSERT_NE(f, nullptr);
  char word[16];
  int a = 0, b = 0;
  ASSERT_EQ(std::fscanf(f, "%15s %d %d", word, &a, &b), 3);
  EXPECT_STREQ(word, "#BASICS");
  EXPECT_EQ(b, 2);
  std::rewind(f);
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "#BASICS\n");
  std::fclose(f);
}

// Reading converts code page 850 and drops a CR only where an LF follows
// it: ä 0x84, ü 0x81, Ä 0x8E; a lone CR (also the last byte, or before an
// upper byte) stays; of CR CR LF only the second CR goes. The stream, the
// whole-text read, the bytes of the file opened as a stream and a file of
// more than one buffer read alike.
TEST_F(KFileTest, CodePageAndLineEndsAsTheWholeTextConversion) {
  struct Case {
    std::string disk, text;
  };
  const std::string long_ascii(70000, 'a');
  const Case cases[] = {
      {"", ""},
      {"\x84\r\n", "ä\n"},
      {"a\rb", "a\rb"},
      {"\r\r\n", "\r\n"},
      {"x\r", "x\r"},
      {"\r", "\r"},
      {"\x81\r\x81\r\n\x8E", "ü\rü\nÄ"},
      {"W\x84nde\r\n\r\n 1 2\r\n", "Wände\n\n 1 2\n"},
      {long_ascii + "\r\n\x84" + long_ascii + "\r", long_ascii + "\nä" + long_ascii + "\r"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Write_File_Atomic(Path("T.INP"), c.disk));
    std::string whole;
    ASSERT_TRUE(Read_Text_File(Path("T.INP"), whole));
    EXPECT_TRUE(whole == c.text) << c.disk.substr(0, 20);
    FILE* f = KFile_Open(Path("T.INP"), "r");
    ASSERT_NE(f, nullptr);
    std::string streamed;
    for (int ch; (ch = std::fgetc(f)) != EOF;) streamed += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_TRUE(streamed == c.text) << c.disk.substr(0, 20);
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes(Path("T.INP"), bytes));
    EXPECT_TRUE(bytes == c.disk);
    // The bytes read once, opened as the file would be.
    f = KFile_Open_Read_Bytes(bytes);
    ASSERT_NE(f, nullptr);
    std::string from_bytes;
    for (int ch; (ch = std::fgetc(f)) != EOF;) from_bytes += static_cast<char>(ch);
    std::rewind(f);
    EXPECT_EQ(std::fputc('x', f), EOF);  // read only
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_TRUE(from_bytes == c.text) << c.disk.substr(0, 20);
  }
}

TEST_F(KFileTest, BackslashPathsAreNative) {
  EXPECT_EQ(Native_Path("EXEC\\7R-KUVO\\DATA"), "EXEC/7R-KUVO/DATA");
  FILE* f = KFile_Open(dir_ + "\\C.TXT", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_TRUE(fs::exists(Path("C.TXT")));
}

TEST_F(KFileTest, OldFileStaysUntilTheNewOneIsComplete) {
  ASSERT_TRUE(Write_Text_File(Path("D.INP"), "alt\n"));
  FILE* f = KFile_Open(Path("D.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("neu\n", f);
  std::fflush(f);
  std::string utf8;
  ASSERT_TRUE(Read_Text_File(Path("D.INP"), utf8));
  EXPECT_EQ(utf8, "alt\n");  // not replaced before fclose
  ASSERT_EQ(std::fclose(f), 0);
  ASSERT_TRUE(Read_Text_File(Path("D.INP"), utf8));
  EXPECT_EQ(utf8, "neu\n");
  EXPECT_EQ(Entries(), 1u);  // no temporary file left behind
}

TEST_F(KFileTest, MissingFilesAndFoldersAreReported) {
  errno = 0;
  EXPECT_EQ(KFile_Open(Path("fehlt.INP"), "r"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(KFile_Open(Path("kein/Ordner.INP"), "w"), nullptr);
  EXPECT_FALSE(Write_File_Atomic(Path("kein/Ordner.INP"), "x"));
  std::string s;
  EXPECT_FALSE(Read_File_Bytes(Path("fehlt.INP"), s));
  // A folder in place of a file is no file to read.
  EXPECT_FALSE(Read_File_Bytes(dir_, s));
  EXPECT_EQ(KFile_Open(dir_, "r"), nullptr);
}

TEST_F(KFileTest, AppendKeepsTheOldContent) {
  ASSERT_TRUE(Write_Text_File(Path("E.HIS"), "Zeile 1\n"));
  FILE* f = KFile_Open(Path("E.HIS"), "a");
  ASSERT_NE(f, nullptr);
  std::fputs("Zeile 2 für\n", f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string utf8;
  ASSERT_TRUE(Read_Text_File(Path("E.HIS"), utf8));
  EXPECT_EQ(utf8, "Zeile 1\nZeile 2 für\n");
  // An append that writes nothing leaves the file alone.
  f = KFile_Open(Path("E.HIS"), "a");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fclose(f), 0);
  ASSERT_TRUE(Read_Text_File(Path("E.HIS"), utf8));
  EXPECT_EQ(utf8, "Zeile 1\nZeile 2 für\n");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(KFileTest, BinaryModesPassBytesUnchanged) {
  const std::string raw("\x00\xAE\r\n\xFF", 5);
  FILE* f = KFile_Open(Path("F.SMP"), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(raw.data(), 1, raw.size(), f), raw.size());
  ASSERT_EQ(std::fclose(f), 0);
  std::string back;
  ASSERT_TRUE(Read_File_Bytes(Path("F.SMP"), back));
  EXPECT_EQ(back, raw);
  f = KFile_Open(Path("F.SMP"), "rb");
  ASSERT_NE(f, nullptr);
  char buf[8];
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 5u);
  std::fclose(f);
}

TEST_F(KFileTest, FailedReplaceAnswersEofAndKeepsTheOldFile) {
  ASSERT_TRUE(Write_Text_File(Path("G.INP"), "alt\n"));
  FILE* f = KFile_Open(Path("G.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("neu\n", f);
  // A non-empty directory in place of the target makes the rename fail
  // (permissions would not bind when the tests run as root).
  fs::remove(Path("G.INP"));
  fs::create_directory(Path("G.INP"));
  fs::create_directory(Path("G.INP/x"));
  EXPECT_EQ(std::fclose(f), EOF);
  EXPECT_TRUE(fs::is_directory(Path("G.INP")));
  EXPECT_EQ(Entries(), 1u);  // the temporary file was removed
}

// Writes after a seek: over old bytes, and past the end (the gap reads as
// zero bytes, as with a file on disk); "r+" keeps what is not overwritten.
TEST_F(KFileTest, SeeksOverwriteAndExtend) {
  FILE* f = KFile_Open(Path("H.SMP"), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("abcdef", f);
  ASSERT_EQ(std::fseek(f, 2, SEEK_SET), 0);
  std::fputs("XY", f);
  ASSERT_EQ(std::fseek(f, 9, SEEK_SET), 0);
  std::fputs("Z", f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Path("H.SMP"), bytes));
  EXPECT_EQ(bytes, std::string("abXYef\0\0\0Z", 10));

  f = KFile_Open(Path("H.SMP"), "r+b");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fseek(f, 8, SEEK_SET), 0);
  std::fputs("uvw", f);
  ASSERT_EQ(std::fclose(f), 0);
  ASSERT_TRUE(Read_File_Bytes(Path("H.SMP"), bytes));
  EXPECT_EQ(bytes, std::string("abXYef\0\0uvw", 11));
}

// A document of megabytes written line by line arrives whole and in order.
TEST_F(KFileTest, LongDocumentWrittenLineByLine) {
  FILE* f = KFile_Open(Path("I.QDL"), "w");
  ASSERT_NE(f, nullptr);
  constexpr int kLines = 200000;
  for (int i = 0; i < kLines; ++i) std::fprintf(f, "Zeile %06d für\n", i);
  ASSERT_EQ(std::fclose(f), 0);
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Path("I.QDL"), bytes));
  const std::size_t line = std::strlen("Zeile 000000 f\x81r\n");
  ASSERT_EQ(bytes.size(), line * kLines);
  EXPECT_EQ(bytes.substr(0, line), "Zeile 000000 f\x81r\n");
  EXPECT_EQ(bytes.substr(line * 123456, line), "Zeile 123456 f\x81r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - line), "Zeile 199999 f\x81r\n");
}

}  // namespace
}  // namespace kuvo
