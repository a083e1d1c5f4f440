// The host's public area as POSIX shared memory: opened, never created; its
// size checked; the slot taken by one compare-and-exchange.
#include "host/public_area.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace {

class Public_Area : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time from sharing an area.
    name_ = "/kuvo-host-area-" + std::to_string(::getpid());
    ::setenv("JZT_PUBLIC_AREA", name_.c_str(), 1);
    // Connecting keeps a mapping that already exists, so one left from before would hide the area
    // a test sets up.
    Disconnect_Public_Area_();
  }
  void TearDown() override {
    Disconnect_Public_Area_();
    ::shm_unlink(name_.c_str());
    ::unsetenv("JZT_PUBLIC_AREA");
  }
  // Plays the program that owns the area: creates it and sets its size. The object outlives the
  // closed descriptor until TearDown unlinks it.
  void Make(off_t size) {
    const int fd = ::shm_open(name_.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  }
  // Connecting reports failure only by a line on stdout, so the tests compare that output; empty
  // means connected.
  static std::string Connect_Output() {
    testing::internal::CaptureStdout();
    Connect_Public_Area();
    return testing::internal::GetCapturedStdout();
  }
  std::string name_;
};

TEST_F(Public_Area, NameFromTheEnvironmentOrTheHostsOwn) {
  EXPECT_EQ(Public_Area_Name_(), name_);
  ::setenv("JZT_PUBLIC_AREA", "ohne-strich", 1);
  // A name without a leading slash gets one. TearDown still unlinks the right area, as it uses
  // name_ and not the environment.
  EXPECT_EQ(Public_Area_Name_(), "/ohne-strich");
  ::unsetenv("JZT_PUBLIC_AREA");
  EXPECT_EQ(Public_Area_Name_(), "/Windows_Global_Data_Storage");
}

TEST_F(Public_Area, MissingAreaIsNotCreated) {
  EXPECT_EQ(Connect_Output(), "Can't access MapFile\n");
  EXPECT_EQ(Public_Area_View(), nullptr);
  // Opened without O_CREAT, this fails unless connecting had created the area.
  const int fd = ::shm_open(name_.c_str(), O_RDWR, 0);
  EXPECT_LT(fd, 0);
  if (fd >= 0) ::close(fd);
}

TEST_F(Public_Area, AreaBelowTheJobPartIsRefused) {
  Make(kPA_Size - 1);
  EXPECT_EQ(Connect_Output(), "Can't address MapFile\n");
  EXPECT_EQ(Public_Area_View(), nullptr);
}

TEST_F(Public_Area, SlotIsTakenOnlyWhenFree) {
  Make(kPA_Size);
  EXPECT_EQ(Connect_Output(), "");
  ASSERT_NE(Public_Area_View(), nullptr);
  EXPECT_TRUE(Public_Area_Take_Lock(12));
  EXPECT_EQ(Public_Area_Load(kPA_Lock), 12);
  EXPECT_FALSE(Public_Area_Take_Lock(13));
  EXPECT_EQ(Public_Area_Load(kPA_Lock), 12);
  // Zero marks the slot as free. Until it is stored, 13 is refused and the 12 stays.
  Public_Area_Store(kPA_Lock, 0);
  EXPECT_TRUE(Public_Area_Take_Lock(13));
  Flush_Public_Area();
  // A second connect keeps the mapping.
  unsigned char* view = Public_Area_View();
  Connect_Public_Area();
  EXPECT_EQ(Public_Area_View(), view);
}

}  // namespace
