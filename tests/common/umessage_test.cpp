/*
 * Checks which way a formatted message goes in each message mode, how its text is trimmed, and how
 * the allocation helpers behave at their limits. The message tests put a collecting function in
 * place of the host's output and then look at the texts gathered in g_host. Mode and output
 * function outlast a test, so the fixture sets both before it and resets both after it. The
 * allocation tests stand outside the fixture, and the one that ends its process installs its own
 * output function there.
 */
#include "common/umessage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kuvo {
namespace {

std::vector<std::string> g_host;
void Capture_Host(const char* text) { g_host.emplace_back(text); }

class UMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_host.clear();
    Set_Host_Message_Output(Capture_Host);
    uMessageMode_(0);
  }
  void TearDown() override {
    Set_Host_Message_Output(nullptr);
    // ModesRouteOrDrop leaves the mode at 77, so it has to be put back here.
    uMessageMode_(0);
  }
};

TEST_F(UMessageTest, ModeZeroHandsTextWithoutStylePairsToHost) {
  struct Case {
    const char* message;
    const char* host;
  };
  const Case cases[] = {
      {"^b^2Wort", "Wort"},
      {"^pZeile 1", "Zeile 1"},
      {"ohne Stil", "ohne Stil"},
      {"a^b bleibt", "a^b bleibt"},  // only leading pairs are style
      {"^b^", ""},                    // a lone caret ends the skipping
  };
  for (const Case& c : cases) {
    g_host.clear();
    // The style pairs come in through the argument, so they can be skipped only once the text is
    // formatted.
    uMessage_("%s", c.message);
    ASSERT_EQ(g_host.size(), 1u) << c.message;
    EXPECT_EQ(g_host[0], c.host);
  }
  g_host.clear();
  uMessage_("Spalten: %d von %d", 12, 10);
  ASSERT_EQ(g_host.size(), 1u);
  EXPECT_EQ(g_host[0], "Spalten: 12 von 10");
}

TEST_F(UMessageTest, LongMessageIsCutToFiveHundredCharacters) {
  const std::string ascii(600, 'x');
  uMessage_("%s", ascii.c_str());
  ASSERT_EQ(g_host.size(), 1u);
  EXPECT_EQ(g_host[0], std::string(500, 'x'));

  // Characters, not bytes: a cut never splits a character.
  std::string umlauts;
  for (int i = 0; i < 600; ++i) umlauts += "ä";
  g_host.clear();
  uMessage_("%s", umlauts.c_str());
  ASSERT_EQ(g_host.size(), 1u);
  // "ä" takes two bytes in UTF-8, so 500 characters are 1000 bytes.
  EXPECT_EQ(g_host[0], umlauts.substr(0, 1000));
}

TEST_F(UMessageTest, ModesRouteOrDrop) {
  struct Case {
    int mode;
    bool host;
    const char* console;
  };
  // Mode 1 prints with a line end added, 2 to 4 drop the text, and the values beyond, 5 and 77,
  // act like 0.
  const Case cases[] = {
      {0, true, ""}, {1, false, "Text\n"}, {2, false, ""}, {3, false, ""}, {4, false, ""}, {5, true, ""}, {77, true, ""},
  };
  for (const Case& c : cases) {
    g_host.clear();
    uMessageMode_(c.mode);
    EXPECT_EQ(uMessageMode(), c.mode);
    testing::internal::CaptureStdout();
    uMessage_("^bText");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << "mode " << c.mode;
    EXPECT_EQ(g_host.size(), c.host ? 1u : 0u) << "mode " << c.mode;
    if (c.host && !g_host.empty()) {
      EXPECT_EQ(g_host[0], "Text");
    }
  }
}

TEST_F(UMessageTest, EmptyFormatDoesNothing) {
  uMessage_("%s", "");  // formats to the empty text: still handed out
  EXPECT_EQ(g_host.size(), 1u);
  g_host.clear();
  const char* empty = "";
  uMessage_(empty, 0);
  EXPECT_TRUE(g_host.empty());
}

// EXPECT_EXIT matches the child's stderr; texts collected in g_host would be lost with the child
// process.
void Host_To_Stderr(const char* text) { std::fprintf(stderr, "HOST %s\n", text); }

TEST(CheckAllocTest, ExhaustedMemoryEndsWithFailureCode) {
  int x = 0;
  Check_Alloc(&x);  // returns
  // The message reaches the host once, then the process ends with a code
  // that no caller can take for success.
  EXPECT_EXIT(
      {
        Set_Host_Message_Output(Host_To_Stderr);
        uMessageMode_(0);
        Check_Alloc(nullptr);
      },
      testing::ExitedWithCode(kFatal_Exit_Code), "HOST Speicher nicht ausreichend!\n$");
  EXPECT_NE(kFatal_Exit_Code, 0);
}

TEST(URealloc, ClearsWholeBlockAndFreesToNull) {
  auto* p = static_cast<unsigned char*>(uRealloc_(nullptr, 8, 0));
  ASSERT_NE(p, nullptr);
  // The pattern makes old bytes that were not cleared show up after the block has grown.
  std::memset(p, 0x5A, 8);
  p = static_cast<unsigned char*>(uRealloc_(p, 32, 1));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(p[i], 0) << i;  // also the old part

  auto* q = static_cast<char*>(uRealloc_(p, 4, 0));
  ASSERT_NE(q, nullptr);
  uFreeN_(&q);
  EXPECT_EQ(q, nullptr);
  uFreeN_(&q);  // null stays null

  EXPECT_EQ(uRealloc_(nullptr, 0, 1), nullptr);
}

}  // namespace
}  // namespace kuvo
