// The job channel against a stand-in host: answers, time-outs, the slot.
#include "exchange/jobchannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "host/backend.h"
#include "host/public_area.h"
#include "standin_host.h"

namespace {

using kuvo_test::Standin_Host;
using Clock = std::chrono::steady_clock;

class Job_Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("JZT_ROOT", "/jzt/ROOT/Projekt", 1);
    ::setenv("JZT_IDENTIFICATION", "B0001", 1);
    kuvo::Get_Job_Channel_Limits() = kuvo::Job_Channel_Limits{};
    kuvo::host::Message_Seen_Since_Check("");
  }
  void TearDown() override {
    ::unsetenv("JZT_ROOT");
    ::unsetenv("JZT_IDENTIFICATION");
    kuvo::Get_Job_Channel_Limits() = kuvo::Job_Channel_Limits{};
  }
  static const char* Post() { return kuvo::Perform_CreateObject(206, "aus 7R-KUVO", "/data/XMaske.msk", "Text 3"); }
  static bool Seen(const char* text) { return kuvo::host::Message_Seen_Since_Check(text); }
  static double Seconds_Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
  }
};

// While the host says "in work" the three seconds do not run out.
TEST_F(Job_Channel, InWorkForFourSecondsThenSuccess) {
  Standin_Host host;
  host.Answer({{1, 4.0}, {2, 1.0}}, "NEU0007");
  const auto t0 = Clock::now();
  const char* answer = Post();
  EXPECT_GE(Seconds_Since(t0), 3.9);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "NEU0007");
  host.Stop();
  EXPECT_EQ(host.Word(kPA_Lock), 0);
  EXPECT_EQ(host.Word(kPA_Action), 3);
  EXPECT_EQ(host.Word(kPA_IData0), 206);
  EXPECT_EQ(host.Text(1), "aus 7R-KUVO");
  EXPECT_EQ(host.Text(2), "/data/XMaske.msk");
  EXPECT_EQ(host.Text(3), "Text 3");
  EXPECT_FALSE(Seen("JZT"));
}

TEST_F(Job_Channel, RequestNamesTheComponentOrFourQuestionMarks) {
  Standin_Host host;
  host.Answer({{2, 0.5}}, "X");
  ASSERT_NE(Post(), nullptr);
  host.Stop();
  EXPECT_EQ(host.Text(0), "X");  // the host's answer stands there now
  host.Answer({{3, 0.5}});
  EXPECT_EQ(kuvo::Perform_CreateObject_Action(207, "a", "b", "c", 1), nullptr);
  host.Stop();
  EXPECT_EQ(host.Text(0), "/jzt/ROOT/Projekt\\????");
  host.Answer({{3, 0.5}});
  EXPECT_EQ(Post(), nullptr);
  host.Stop();
  EXPECT_EQ(host.Text(0), "/jzt/ROOT/Projekt\\B0001");
}

TEST_F(Job_Channel, SilenceTimesOutAfterThreeSecondsAndReleasesTheSlot) {
  Standin_Host host;
  const auto t0 = Clock::now();
  const std::clock_t cpu0 = std::clock();
  EXPECT_EQ(Post(), nullptr);
  EXPECT_GE(Seconds_Since(t0), 3.0);
  // The wait pauses between reads instead of keeping a core busy.
  EXPECT_LT(static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC, 1.0);
  EXPECT_TRUE(Seen("JZT reagiert nicht"));
  EXPECT_EQ(host.Word(kPA_Lock), 0);
  EXPECT_EQ(host.Word(kPA_Action), 3);
  EXPECT_EQ(host.Word(kPA_IData0), 206);
  EXPECT_EQ(host.Text(3), "Text 3");
}

// Answers that end the wait, and those that do not (short bounds).
TEST_F(Job_Channel, AnswersByScript) {
  kuvo::Get_Job_Channel_Limits().no_answer_s = 0.5;
  kuvo::Get_Job_Channel_Limits().in_work_s = 0.6;
  struct Row {
    std::vector<Standin_Host::Step> steps;
    bool success;
    const char* message;
  };
  const Row rows[] = {
      {{{7, 0.2}, {2, 1.0}}, true, nullptr},                            // 7 is no answer
      {{{7, 5.0}}, false, "JZT reagiert nicht"},                        // only 7: time-out
      {{{3, 1.0}}, false, "ist fehlgeschlagen."},                       // Error
      {{{4, 1.0}}, false, "JZT ist gerade beschäftigt"},                // Busy
      {{{1, 5.0}}, false, "JZT reagiert nicht"},                        // in work beyond the bound
      {{{1, 0.3}, {0, 5.0}}, false, "JZT reagiert nicht"},              // in work, then silence
  };
  for (const Row& r : rows) {
    Standin_Host host;
    host.Answer(r.steps, "NEU");
    const char* answer = Post();
    host.Stop();
    EXPECT_EQ(answer != nullptr, r.success) << r.steps.front().answer;
    if (r.message != nullptr) {
      EXPECT_TRUE(Seen(r.message)) << r.message;
    }
    EXPECT_EQ(host.Word(kPA_Lock), 0);
  }
}

// A success that names no new component: the field empty, or still holding
// the request. No identification is handed on (the export would write its
// model file under the request's name).
TEST_F(Job_Channel, SuccessWithoutANewIdentificationIsRefused) {
  for (const char* identification : {"", "/jzt/ROOT/Projekt\\B0001"}) {
    Standin_Host host;
    host.Answer({{2, 0.5}}, identification);
    EXPECT_EQ(Post(), nullptr) << identification;
    host.Stop();
    EXPECT_TRUE(Seen("JZT hat die Kennung des neuen Bauteils nicht zurückgegeben.")) << identification;
    EXPECT_EQ(host.Word(kPA_Lock), 0);
  }
}

// A 2 left over from an earlier job is not taken as the answer.
TEST_F(Job_Channel, StaleSuccessIsNotTaken) {
  kuvo::Get_Job_Channel_Limits().no_answer_s = 0.3;
  Standin_Host host;
  host.Set_Word(kPA_Message, 2);
  host.Set_Text(0, "ALT");
  EXPECT_EQ(Post(), nullptr);
  EXPECT_TRUE(Seen("JZT reagiert nicht"));
  EXPECT_EQ(host.Word(kPA_Message), 0);
  EXPECT_EQ(host.Word(kPA_Lock), 0);
}

TEST_F(Job_Channel, HeldLockLeavesTheAreaUntouched) {
  Standin_Host host;
  host.Set_Word(kPA_Lock, 4711);
  host.Set_Word(kPA_Message, 2);
  host.Set_Text(1, "fremd");
  EXPECT_EQ(Post(), nullptr);
  EXPECT_TRUE(Seen("JZT ist gerade beschäftigt"));
  EXPECT_EQ(host.Word(kPA_Lock), 4711);
  EXPECT_EQ(host.Word(kPA_Message), 2);
  EXPECT_EQ(host.Word(kPA_Action), 0);
  EXPECT_EQ(host.Text(1), "fremd");
}

TEST_F(Job_Channel, MissingAreaIsReportedAndTheNextJobMaps) {
  Standin_Host host(0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Post(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't access MapFile\n");
  EXPECT_TRUE(Seen("Kommunikationsfehler"));
  host.Create();
  host.Answer({{2, 1.0}}, "NEU0001");
  const char* answer = Post();
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "NEU0001");
}

// Texts that do not fit their 256-byte fields are refused before anything
// is written.
TEST_F(Job_Channel, OverlongTextIsRefusedBeforeWriting) {
  Standin_Host host;
  const std::string long_text(256, 'x');
  EXPECT_EQ(kuvo::Perform_CreateObject(206, "a", long_text.c_str(), "c"), nullptr);
  EXPECT_TRUE(Seen("Der zweite Auftragstext ist länger als 255 Zeichen."));
  EXPECT_EQ(host.Word(kPA_Lock), 0);
  EXPECT_EQ(host.Word(kPA_Action), 0);
  EXPECT_EQ(host.Text(1), "");
  // 255 bytes fit; "ä" is one byte in the area.
  host.Answer({{2, 1.0}}, "OK");
  const std::string fits = std::string(254, 'y') + "ä";
  EXPECT_NE(kuvo::Perform_CreateObject(206, "a", fits.c_str(), "c"), nullptr);
  host.Stop();
  EXPECT_EQ(host.Text(2).size(), 255u);
}

// An answer that runs over its field is read with 255 bytes at most.
TEST_F(Job_Channel, AnswerIsReadWithAtMost255Bytes) {
  Standin_Host host;
  host.Answer({{2, 1.0}}, std::string(300, 'Z'));
  const char* answer = Post();
  host.Stop();
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(std::string(answer), std::string(255, 'Z'));
}

}  // namespace
