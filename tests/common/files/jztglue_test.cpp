// Host glue: standard-I/O table, JZTParam text form, PointOnBeam data.
#include "common/files/jztglue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/mem.h"
#include "host/stdio_table.h"

namespace fs = std::filesystem;
using namespace kuvo;

namespace {

// Every test runs in a fresh directory of its own, so fixed names such as rec.txt cannot collide
// between tests. Records go out through the functions under test and are then compared as raw disk
// bytes or read back into a second record. The byte comparison pins the file format, the second
// path pins that writer and reader agree.
class Glue_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kuvo-glue-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer
    // rather than the string itself.
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name.data();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // Raw bytes of a file on disk.
  std::string Bytes(const std::string& path) const {
    // Binary mode with no conversion, so expected values must be spelled as code page 850 bytes,
    // not as UTF-8. A missing file gives an empty string, just as an empty one does.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void Put_Bytes(const std::string& path, const std::string& bytes) const {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller reopens it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Writes the record to rec.txt, replacing the result of an earlier call, and returns what landed
  // on disk. The file stays there, and several tests reopen it for reading.
  std::string Write_Record(const JZTParam& rec) {
    const std::string p = Path("rec.txt");
    FILE* f = KFile_Open(p, "w");
    // The EXPECT forms are used because ASSERT needs a function returning void.
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Write_JZTParam(f, &rec), 1);
    // The close has to come before Bytes: a file opened with "w" through KFile_Open gets its new
    // content at the target path only when it is closed.
    EXPECT_EQ(std::fclose(f), 0);
    return Bytes(p);
  }

  fs::path dir_;
};

// A record filled through the operations under test.
void Fill(JZTParam& rec, const std::vector<int>& ints, const std::vector<double>& dbls,
          const std::vector<const char*>& texts) {
  // Fill is for fresh or empty records: Init comes first because Realloc builds on the entries
  // already there. Arrays the record still held would be lost. A failed ASSERT in here leaves Fill
  // only, and the calling test goes on.
  Init_JZTParam(&rec);
  ASSERT_EQ(Realloc_JZTParam(&rec, static_cast<int>(ints.size()), static_cast<int>(dbls.size()),
                             static_cast<int>(texts.size())),
            1);
  for (std::size_t i = 0; i < ints.size(); ++i) rec.integers[i] = ints[i];
  for (std::size_t i = 0; i < dbls.size(); ++i) rec.doubles[i] = dbls[i];
  // Texts are duplicated on the heap because the record owns them and frees them later; a string
  // literal stored directly could not be freed. A null entry stays null.
  for (std::size_t i = 0; i < texts.size(); ++i)
    rec.texts[i] = texts[i] != nullptr ? Mem_Strdup(KUVO_HERE, texts[i]) : nullptr;
}

}  // namespace

// The form is a line with the three counts, then one line of integers, one line of doubles and one
// line per text. A group with count 0 gets no line at all, so {7, -3} with one text goes straight
// from " 7 -3" to the quoted text.
TEST_F(Glue_Files, WritesTheTextFormLineByLine) {
  struct Case {
    const char* what;
    std::vector<int> ints;
    std::vector<double> dbls;
    std::vector<const char*> texts;
    std::string bytes;  // on disk, code page 850 (« 0xAE, » 0xAF, Ä 0x8E)
  };
  // Some byte strings are split into adjacent literals because a hex escape swallows every hex
  // digit after it: "\xAFA" would be read as one escape, while "\xAF" "A" gives two bytes.
  const Case cases[] = {
      {"two integers and a text, no doubles line", {7, -3}, {}, {"Wand"}, "2 0 1\n 7 -3\n\xAEWand\xAF\n"},
      {"doubles with six decimals in exponent form",
       {},
       {1.5, -0.00025, 0.0},
       {},
       "0 3 0\n 1.500000e+00 -2.500000e-04 0.000000e+00\n"},
      {"null text and umlaut", {}, {}, {nullptr, "Träger Ä"}, "0 0 2\n\xAE\xAF\n\xAETr\x84ger \x8E\xAF\n"},
      {"empty record", {}, {}, {}, "0 0 0\n"},
      {"a » of a text written twice", {}, {}, {"Zone»A«B"}, "0 0 1\n\xAEZone\xAF\xAF" "A\xAE" "B\xAF\n"},
  };
  for (const Case& c : cases) {
    JZTParam rec;
    Fill(rec, c.ints, c.dbls, c.texts);
    EXPECT_EQ(Write_Record(rec), c.bytes) << c.what;
    Destroy_JZTParam(&rec);
  }
}

// The count line must match what follows it. Had 3 been written here, a reader would look for
// three integers that are not in the file.
TEST_F(Glue_Files, ACountWithoutItsArrayIsWrittenAsZero) {
  JZTParam rec;
  Init_JZTParam(&rec);
  rec.integer_count = 3;  // array null
  rec.double_count = 2;   // array null
  EXPECT_EQ(Write_Record(rec), "0 0 0\n");
}

TEST_F(Glue_Files, NullArgumentsAnswerZero) {
  JZTParam rec;
  Init_JZTParam(&rec);
  const std::string p = Path("x.txt");
  FILE* f = KFile_Open(p, "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_JZTParam(nullptr, &rec), 0);
  EXPECT_EQ(Write_JZTParam(f, nullptr), 0);
  // The null checks must hold in every argument position, also with an otherwise valid stream or
  // record beside the null one.
  EXPECT_EQ(Read_JZTParam(nullptr, 0, 0, 0, &rec, 1), 0);
  EXPECT_EQ(Read_JZTParam(f, 0, 0, 0, nullptr, 1), 0);
  EXPECT_EQ(Init_JZTParam(nullptr), 0);
  EXPECT_EQ(Realloc_JZTParam(nullptr, 1, 1, 1), 0);
  // There is no answer to check here; the call only has to return.
  Destroy_JZTParam(nullptr);
  EXPECT_EQ(write_PointOnBeam_Data(f, nullptr), 0);
  EXPECT_EQ(write_PointOnBeam_Data(nullptr, nullptr), 0);
  std::fclose(f);
}

TEST_F(Glue_Files, ReadingWithModeOneRebuildsTheRecord) {
  JZTParam out;
  // The values probe limits: the largest 32-bit integer, a small negative exponent, a large
  // positive one, a null text and a text that contains the quote characters themselves. Each
  // double has at most seven significant digits, so none is changed by rounding.
  Fill(out, {12, -4, 2147483647}, {3.25, -1.0e-7, 6.02214e23}, {"Wand 1", nullptr, "Stütze «B»"});
  Write_Record(out);

  FILE* f = KFile_Open(Path("rec.txt"), "r");
  ASSERT_NE(f, nullptr);
  JZTParam in;
  // The caller's counts are 0, yet mode 1 takes the counts from the file. The record is handed
  // over without a call to Init_JZTParam.
  ASSERT_EQ(Read_JZTParam(f, 0, 0, 0, &in, 1), 1);
  std::fclose(f);

  ASSERT_EQ(in.integer_count, 3);
  EXPECT_EQ(in.integers[0], 12);
  EXPECT_EQ(in.integers[1], -4);
  EXPECT_EQ(in.integers[2], 2147483647);
  ASSERT_EQ(in.double_count, 3);
  EXPECT_DOUBLE_EQ(in.doubles[0], 3.25);
  EXPECT_DOUBLE_EQ(in.doubles[1], -1.0e-7);
  EXPECT_DOUBLE_EQ(in.doubles[2], 6.02214e23);  // 7 significant digits survive "%.6e"
  ASSERT_EQ(in.text_count, 3);
  EXPECT_STREQ(in.texts[0], "Wand 1");
  EXPECT_STREQ(in.texts[1], "");  // a null text comes back empty
  // The quoted-text writer doubles a » inside a text, so that the text
  // reads back as it was.
  EXPECT_STREQ(in.texts[2], "Stütze «B»");
  Destroy_JZTParam(&out);
  Destroy_JZTParam(&in);
}

TEST_F(Glue_Files, DoublesAreRoundedToSevenSignificantDigits) {
  JZTParam out;
  Fill(out, {}, {1.23456789, 9.9999996e-3}, {});
  // In 1.23456789 the digits after the sixth decimal round the 7 up to 8. In 9.9999996e-3 the
  // rounding carries through every nine, so the mantissa becomes 1.000000 and the exponent moves
  // from -03 to -02.
  EXPECT_EQ(Write_Record(out), "0 2 0\n 1.234568e+00 1.000000e-02\n");
  FILE* f = KFile_Open(Path("rec.txt"), "r");
  JZTParam in;
  ASSERT_EQ(Read_JZTParam(f, 0, 0, 0, &in, 1), 1);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(in.doubles[0], 1.234568);
  EXPECT_DOUBLE_EQ(in.doubles[1], 0.01);
  Destroy_JZTParam(&out);
  Destroy_JZTParam(&in);
}

// With mode 0 the caller's counts fix the size of the result, with mode 1 the file's counts do. In
// both modes the reader must consume the whole record, or whatever follows it in the file would be
// misread.
TEST_F(Glue_Files, CallersCountsDecideWhatSurvivesWithModeZero) {
  // 2 integers, 1 double, 1 text; a trailing line shows where reading ended.
  Put_Bytes(Path("in.txt"), "2 1 1\n 5 6\n 2.500000e+00\n\xAEText\xAF\nENDE\n");
  struct Case {
    int ni, nd, ns, mode;
    std::vector<int> ints;
    std::vector<double> dbls;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {5}, {}, {}},                      // second integer and the text read and dropped
      {3, 1, 2, 0, {5, 6, 0}, {2.5}, {"Text", ""}},  // larger than the file: the rest stays zero
      {0, 0, 0, 1, {5, 6}, {2.5}, {"Text"}},
      {9, 9, 9, 1, {5, 6}, {2.5}, {"Text"}},  // mode 1: the file's counts, the caller's ignored
  };
  for (const Case& c : cases) {
    FILE* f = KFile_Open(Path("in.txt"), "r");
    ASSERT_NE(f, nullptr);
    JZTParam rec;
    ASSERT_EQ(Read_JZTParam(f, c.ni, c.nd, c.ns, &rec, c.mode), 1);
    char rest[16] = "";
    // Finding ENDE as the next word proves this. For counts 1, 0, 0 the integer 6, the double and
    // the text must have been read past although none of them is kept.
    ASSERT_EQ(std::fscanf(f, " %15s", rest), 1);
    EXPECT_STREQ(rest, "ENDE");
    std::fclose(f);

    ASSERT_EQ(rec.integer_count, static_cast<int>(c.ints.size()));
    for (std::size_t i = 0; i < c.ints.size(); ++i) EXPECT_EQ(rec.integers[i], c.ints[i]);
    ASSERT_EQ(rec.double_count, static_cast<int>(c.dbls.size()));
    for (std::size_t i = 0; i < c.dbls.size(); ++i) EXPECT_DOUBLE_EQ(rec.doubles[i], c.dbls[i]);
    ASSERT_EQ(rec.text_count, static_cast<int>(c.texts.size()));
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      // In this table an empty string stands for a null slot that the file did not fill. A text
      // that is present but empty in the file would come back as "" instead.
      if (c.texts[i].empty()) {
        EXPECT_EQ(rec.texts[i], nullptr);
      } else {
        EXPECT_STREQ(rec.texts[i], c.texts[i].c_str());
      }
    }
    if (c.ints.empty()) {
      EXPECT_EQ(rec.integers, nullptr);
    }
    Destroy_JZTParam(&rec);
  }
}

// A count of -1 from the caller says that the file holds no such count. Without it the reader
// would take 2, 5 and 6 as the three counts. The integer count is passed as 0, and mode 1 replaces
// it with the 2 from the file.
TEST_F(Glue_Files, ANegativeCallerCountIsNotRead) {
  // Only the integer count stands in the file.
  Put_Bytes(Path("in.txt"), "2\n 5 6\n");
  FILE* f = KFile_Open(Path("in.txt"), "r");
  JZTParam rec;
  ASSERT_EQ(Read_JZTParam(f, 0, -1, -1, &rec, 1), 1);
  std::fclose(f);
  ASSERT_EQ(rec.integer_count, 2);
  EXPECT_EQ(rec.integers[1], 6);
  EXPECT_EQ(rec.double_count, 0);
  EXPECT_EQ(rec.doubles, nullptr);
  EXPECT_EQ(rec.text_count, 0);
  Destroy_JZTParam(&rec);
}

// A text cut at some fixed length would leave its remainder in the stream and spoil the next one.
// The short "danach" between two long texts shows that reading resumes at the right place.
TEST_F(Glue_Files, LongTextsSurviveWholeAndTheTextsAfterThem) {
  const std::string long_text(150, 'x');
  // 60 + 60 + 3 characters are 126 bytes in UTF-8 but 123 on disk, so the text grows while it is
  // read.
  const std::string umlauts = std::string(60, 'a') + std::string(60, 'o') + "ÄÖÜ";  // 123 characters
  JZTParam out;
  Fill(out, {}, {}, {long_text.c_str(), "danach", umlauts.c_str()});
  Write_Record(out);
  FILE* f = KFile_Open(Path("rec.txt"), "r");
  JZTParam in;
  ASSERT_EQ(Read_JZTParam(f, 0, 0, 0, &in, 1), 1);
  std::fclose(f);
  ASSERT_EQ(in.text_count, 3);
  EXPECT_EQ(std::string(in.texts[0]), long_text);
  EXPECT_STREQ(in.texts[1], "danach");
  EXPECT_EQ(std::string(in.texts[2]), umlauts);
  Destroy_JZTParam(&out);
  Destroy_JZTParam(&in);
}

// Each case breaks off at a different stage of reading. A negative count in the file is an error,
// unlike a negative count passed by the caller or given to Realloc_JZTParam.
TEST_F(Glue_Files, DamagedTextFormsAnswerZero) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"no counts", ""},
      {"counts cut short", "1 0"},
      {"fewer integers than counted", "3 0 0\n 1 2\n"},
      {"fewer doubles than counted", "0 2 0\n 1.0e+00\n"},
      {"a word in place of a double", "0 1 0\n abc\n"},
      {"fewer texts than counted", "0 0 2\n\xAE" "a\xAF\n"},
      {"text without opening quote", "0 0 1\nWand\n"},
      {"text without closing quote", "0 0 1\n\xAEWand\n"},
      {"negative count", "-1 0 0\n"},
  };
  for (const Case& c : cases) {
    Put_Bytes(Path("bad.txt"), c.bytes);
    FILE* f = KFile_Open(Path("bad.txt"), "r");
    ASSERT_NE(f, nullptr);
    JZTParam rec;
    EXPECT_EQ(Read_JZTParam(f, 0, 0, 0, &rec, 1), 0) << c.what;
    std::fclose(f);
    // The record must be fit for destruction after a failure at any stage, even when not a single
    // count was read.
    Destroy_JZTParam(&rec);  // what was read so far is freed by the caller
  }
}

TEST(JZTParam, ReallocKeepsOldEntriesAndClearsNewOnes) {
  JZTParam rec;
  Init_JZTParam(&rec);
  ASSERT_EQ(Realloc_JZTParam(&rec, 2, 1, 5), 1);
  EXPECT_EQ(rec.integers[0], 0);
  EXPECT_EQ(rec.integers[1], 0);
  EXPECT_EQ(rec.doubles[0], 0.0);
  // Each new slot must start as null, since Realloc and Destroy free what the slots hold. The loop
  // then stores "A" to "E" as heap copies, so the shrink below has real texts to free.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rec.texts[i], nullptr);
    rec.texts[i] = Mem_Strdup(KUVO_HERE, std::string(1, static_cast<char>('A' + i)).c_str());
  }
  rec.integers[0] = 11;
  rec.integers[1] = 22;
  rec.doubles[0] = 1.5;

  // 5 texts to 2: texts 2 to 4 are freed; 2 integers to 4: two new zeros.
  ASSERT_EQ(Realloc_JZTParam(&rec, 4, 1, 2), 1);
  EXPECT_EQ(rec.integer_count, 4);
  EXPECT_EQ(rec.integers[0], 11);
  EXPECT_EQ(rec.integers[1], 22);
  EXPECT_EQ(rec.integers[2], 0);
  EXPECT_EQ(rec.integers[3], 0);
  EXPECT_EQ(rec.doubles[0], 1.5);
  EXPECT_EQ(rec.text_count, 2);
  EXPECT_STREQ(rec.texts[0], "A");
  EXPECT_STREQ(rec.texts[1], "B");

  // 2 texts to 5: three null slots; negative counts count as 0.
  ASSERT_EQ(Realloc_JZTParam(&rec, -3, 0, 5), 1);
  EXPECT_EQ(rec.integer_count, 0);
  EXPECT_EQ(rec.integers, nullptr);
  EXPECT_EQ(rec.double_count, 0);
  EXPECT_EQ(rec.doubles, nullptr);
  EXPECT_EQ(rec.text_count, 5);
  EXPECT_STREQ(rec.texts[0], "A");
  EXPECT_STREQ(rec.texts[1], "B");
  EXPECT_EQ(rec.texts[2], nullptr);
  EXPECT_EQ(rec.texts[3], nullptr);
  EXPECT_EQ(rec.texts[4], nullptr);

  Destroy_JZTParam(&rec);
  EXPECT_EQ(rec.integer_count, 0);
  EXPECT_EQ(rec.text_count, 0);
  EXPECT_EQ(rec.texts, nullptr);
}

// The context is just an address here, and a local int is enough for it; a null context yields no
// record.
TEST_F(Glue_Files, PointOnBeamDataRoundTrip) {
  int context = 0;
  EXPECT_EQ(create_PointOnBeam_Data(nullptr), nullptr);
  destroy_PointOnBeam_Data(nullptr);

  PointOnBeam_Data* out = create_PointOnBeam_Data(&context);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->flags, 0);
  EXPECT_EQ(out->parameters.integers, nullptr);
  // Bit 0 of the flags announces the parameters. Without it the writer would leave out the record
  // filled on the next line.
  out->flags = 1;
  Fill(out->parameters, {3}, {0.75}, {"Pos 1"});

  const std::string p = Path("pob.txt");
  FILE* f = KFile_Open(p, "w");
  ASSERT_EQ(write_PointOnBeam_Data(f, out), 1);
  std::fclose(f);
  EXPECT_EQ(Bytes(p), "1\n1 1 1\n 3\n 7.500000e-01\n\xAEPos 1\xAF\n");

  f = KFile_Open(p, "r");
  // Both refused calls must leave the stream untouched, because the successful read after them
  // starts from the same position.
  EXPECT_EQ(lies_PointOnBeam_Data(f, nullptr), nullptr);
  EXPECT_EQ(lies_PointOnBeam_Data(nullptr, &context), nullptr);
  PointOnBeam_Data* in = lies_PointOnBeam_Data(f, &context);
  std::fclose(f);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->flags, 1);
  ASSERT_EQ(in->parameters.integer_count, 1);
  EXPECT_EQ(in->parameters.integers[0], 3);
  EXPECT_DOUBLE_EQ(in->parameters.doubles[0], 0.75);
  EXPECT_STREQ(in->parameters.texts[0], "Pos 1");
  destroy_PointOnBeam_Data(out);
  destroy_PointOnBeam_Data(in);
}

// Bit 0 alone decides whether a parameter record follows the flags line. 6 is binary 110, so the
// record after it is ignored; 1 demands a record, and one that ends too early makes the whole read
// fail.
TEST_F(Glue_Files, PointOnBeamFlagsWithoutBitZeroCarryNoParameters) {
  struct Case {
    std::string bytes;
    int flags;  // -1: reading fails
  };
  const Case cases[] = {
      {"0\n", 0},
      {"6\n1 0 0\n 9\n", 6},  // bit 0 clear: the lines after the flags are not read
      {"1\n2 0 0\n 4\n", -1},  // parameters cut short
      {"", -1},
      {"x\n", -1},
  };
  int context = 0;
  for (const Case& c : cases) {
    Put_Bytes(Path("pob.txt"), c.bytes);
    FILE* f = KFile_Open(Path("pob.txt"), "r");
    PointOnBeam_Data* rec = lies_PointOnBeam_Data(f, &context);
    std::fclose(f);
    if (c.flags < 0) {
      EXPECT_EQ(rec, nullptr) << c.bytes;
      continue;
    }
    ASSERT_NE(rec, nullptr) << c.bytes;
    EXPECT_EQ(rec->flags, c.flags);
    EXPECT_EQ(rec->parameters.integer_count, 0);
    EXPECT_EQ(rec->parameters.integers, nullptr);
    EXPECT_EQ(rec->parameters.texts, nullptr);
    destroy_PointOnBeam_Data(rec);
  }

  // Writing flags without bit 0 writes the flags line only.
  PointOnBeam_Data* rec = create_PointOnBeam_Data(&context);
  // 4 is binary 100. The integer held in memory is left out of the file because bit 0 is clear.
  rec->flags = 4;
  Fill(rec->parameters, {1}, {}, {});
  FILE* f = KFile_Open(Path("w.txt"), "w");
  ASSERT_EQ(write_PointOnBeam_Data(f, rec), 1);
  std::fclose(f);
  EXPECT_EQ(Bytes(Path("w.txt")), "4\n");
  destroy_PointOnBeam_Data(rec);
}

// The table is fetched after Init_Host_Interface and then used like the C stream functions, one
// entry at a time. Text must be converted on the way out and back in, just as with files opened
// directly.
TEST_F(Glue_Files, TheHostWritesThroughTheProgramsTable) {
  Init_Host_Interface();
  const JZT_Stdio_Table* t = _JZT_STDIO_FCT;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->count, 18);

  // Word 1 opens through the program's file boundary, word 7 writes the
  // paragraph text: the file on disk is code page 850.
  const std::string p = Path("DOC.QDL");
  FILE* f = t->open_fct(p.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(t->print_fct(f, "%s %d\n", "Wände", 3), 9);  // bytes in memory: ä is two in UTF-8
  EXPECT_GE(t->puts_fct("Ende\n", f), 0);
  EXPECT_EQ(t->close_fct(f), 0);
  EXPECT_EQ(Bytes(p), "W\x84nde 3\nEnde\n");

  f = t->open_fct(p.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char word[16];
  int n = 0;
  EXPECT_EQ(t->scan_fct(f, "%15s %d", word, &n), 2);
  EXPECT_STREQ(word, "Wände");
  EXPECT_EQ(n, 3);
  // The scan stops right behind the 3, so the line break is still unread.
  EXPECT_EQ(t->getc_fct(f), '\n');
  EXPECT_EQ(t->getc_fct(f), 'E');
  // The E is pushed back so that the following line read sees "Ende" complete.
  EXPECT_EQ(t->ungetc_fct('E', f), 'E');
  char line[16];
  EXPECT_NE(t->gets_fct(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "Ende\n");
  EXPECT_EQ(t->close_fct(f), 0);

  char buf[32];
  EXPECT_EQ(t->sprint_fct(buf, "%5.2f", 3.14159), 5);
  EXPECT_STREQ(buf, " 3.14");
  double v = 0;
  EXPECT_EQ(t->sscan_fct("2.5e-3", "%lf", &v), 1);
  EXPECT_DOUBLE_EQ(v, 0.0025);

  // A table of another size is refused; the program's table stays.
  JZT_Stdio_Table other = *t;
  other.count = 17;
  EXPECT_EQ(JZTSetStdioFctPtr_(&other), 0);
  EXPECT_EQ(JZTSetStdioFctPtr_(nullptr), 0);
  EXPECT_EQ(_JZT_STDIO_FCT, t);
}
