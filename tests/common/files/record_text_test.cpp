// The one reader of a material record's text: the stream the material's
// reader gets, and what happens when there is nothing to read.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/files/record_text.h"

namespace kuvo {
namespace {

struct Record_Text_Case {
  const char* text;
  bool reader_answer;
  bool expected;          // answer of Read_Record_Text
  bool reader_called;
  bool nothing_called;
  const char* first_line;  // what the reader reads first ("" when not called)
};

TEST(Record_Text, Hands_The_Text_As_A_Stream_Or_Reports_Nothing_Read) {
  const Record_Text_Case cases[] = {
      {" 1 2.5\n 7\n", true, true, true, false, " 1 2.5\n"},
      {" 1 2.5\n 7\n", false, false, true, false, " 1 2.5\n"},  // the reader's failure is passed on
      {"", true, false, false, true, ""},                        // empty: defaults, not read
  };
  for (const Record_Text_Case& c : cases) {
    bool called = false, nothing = false;
    std::string line;
    const bool ok = Read_Record_Text(
        c.text,
        [&](FILE* f) {
          called = true;
          char buf[64] = {};
          if (std::fgets(buf, sizeof buf, f) != nullptr) line = buf;
          return c.reader_answer;
        },
        [&] { nothing = true; });
    EXPECT_EQ(ok, c.expected) << c.text;
    EXPECT_EQ(called, c.reader_called) << c.text;
    EXPECT_EQ(nothing, c.nothing_called) << c.text;
    EXPECT_EQ(line, c.first_line) << c.text;
  }
  // Without a `nothing` step an empty text only answers false.
  EXPECT_FALSE(Read_Record_Text("", [](FILE*) { return true; }));
}

}  // namespace
}  // namespace kuvo
