// The program run on the example with its annex set file damaged: one
// message names every fault of the set, no second sheet says the set cannot
// be found, and "Ende" saves the project with the annex the engineer chose,
// so that the project computes with it again once the set file is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/page_input_fixture.h"

namespace fs = std::filesystem;

namespace {

class Annex_Set_Run : public kuvo_test::Page_Input_Test {};

TEST_F(Annex_Set_Run, AnUnreadableSetKeepsTheProjectsChoice) {
  // A DATA folder like the repository's, with a German set that lost its
  // masonry and aluminium blocks.
  const std::string source = std::string(KUVO_SOURCE_DIR) + "/data";
  const std::string data = base_ + "/data";
  fs::create_directories(data + "/NAD");
  for (const auto& entry : fs::directory_iterator(source))
    if (entry.path().filename() != "NAD") fs::create_symlink(entry.path(), data + "/" + entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(source + "/NAD"))
    if (entry.path().filename() != "Deutschland.NAD")
      fs::create_symlink(entry.path(), data + "/NAD/" + entry.path().filename().string());
  std::string german = kuvo_test::Page_Read(source + "/NAD/Deutschland.NAD");
  for (const char* key : {"#EC6", "#EC9"}) german.replace(german.find(key), 4, "#XX0");
  kuvo_test::Page_Write(data + "/NAD/Deutschland.NAD", german);

  const std::string example = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  ASSERT_NE(example.find("ACTIV_NADNAME\n\xAE" "Deutschland\xAF"), std::string::npos);
  const kuvo_test::Page_Run run = Run_Example("", "", data);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("Abschnitt #EC6: der Abschnitt fehlt"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("Abschnitt #EC9: der Abschnitt fehlt"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("Das Projekt bleibt mit «Deutschland» verknüpft."), std::string::npos);
  EXPECT_EQ(run.transcript.find("kann nicht gefunden werden"), std::string::npos) << run.transcript;
  EXPECT_NE(run.project.find("ACTIV_NADNAME\n\xAE" "Deutschland\xAF"), std::string::npos);
  EXPECT_EQ(run.project.find("EC-Standardparameter"), std::string::npos);
}

}  // namespace
