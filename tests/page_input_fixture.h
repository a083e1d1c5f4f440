// Typing into the pages of the example building by event script, the way a
// user would, and looking at what the program made of it: the transcript of
// the messages shown, the document and the saved project file, and whether
// that project file reads back identically.
//
// A run copies examples/haus1 into a fresh host folder, plays the given
// events, then "tab 5" and "click \"Ende\"" (which saves, calculates and
// writes the document; run_end_ may name other events), and reads the
// results. Clicks are at 1280 × 1024.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/headless_run.h"

namespace kuvo_test {

struct Page_Run {
  int exit_code = -1;
  std::string transcript;  // every message shown (UTF-8)
  std::string document;    // HAUS1_DOC.QDL as written (code page 850)
  std::string project;     // HAUS1.INP as saved (code page 850)
  std::string root;        // the host folder (removed by the fixture)
};

inline std::string Page_Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Page_Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// "mouse X Y down / up": a click at a screen point.
inline std::string Click_At(int x, int y) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " + std::to_string(x) + " " +
         std::to_string(y) + " up\n";
}

// The pointer moved to a screen point, then a click there: lists and some
// sheets take a press only after the pointer came there.
inline std::string Press(int x, int y) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " move\n" + Click_At(x, y);
}

// The properties sheet of a wall or column: its page registers "Lasten",
// "Material" and "Nachweis", its "bestätigen" and "abbrechen".
inline const std::string kLasten = Click_At(640, 266);
inline const std::string kMaterial = Click_At(725, 266);
inline const std::string kNachweis = Click_At(828, 266);
inline const std::string kBestaetigen = Click_At(994, 248);
inline const std::string kAbbrechen = Click_At(917, 248);

// A click into a number field, the text typed, Enter.
inline std::string Type_Into(int x, int y, const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return Click_At(x, y) + "type \"" + quoted + "\"\nkey Enter\n";
}

// A field emptied (Backspace over all of its shown text, at most 40
// characters) and confirmed with Enter.
inline std::string Empty_Field(int x, int y) {
  std::string events = Click_At(x, y);
  for (int i = 0; i < 40; ++i) events += "key Backspace\n";
  return events + "key Enter\n";
}

// The bad kinds of text that every number field is tried with.
inline const std::vector<std::string>& Bad_Number_Texts() {
  static const std::vector<std::string> texts = {"nan", "inf", "-inf", "1e308", "-1", "0", "-0",
                                                 std::string(300, '9'), "1.234,5", "12x"};
  return texts;
}

// True when the text holds a non-finite number as printf writes it ("nan",
// "-nan", "inf", "-inf", also in upper case) as a word of its own. The
// document's markup of subscripts ("\\inf" of γ_inf) is no number.
inline bool Has_Nonfinite_Number(const std::string& text) {
  auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (const char* w : {"nan", "inf", "NAN", "INF", "Nan", "Inf"}) {
    for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
      const std::size_t end = at + 3;
      const bool left = at == 0 || (!word_char(text[at - 1]) && text[at - 1] != '\\');
      const bool right = end >= text.size() || !word_char(text[end]) ||
                         (text.compare(end, 5, "inity") == 0);  // "infinity"
      if (left && right) return true;
    }
  }
  return false;
}

class Page_Input_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_pages_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    base_ = templ;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }

  // The PDF the print tool makes of a run's document, as text (poppler's
  // pdftotext); a note in brackets when either tool fails.
  std::string Printed(const Page_Run& run) {
    const std::string doc = run.root + "/check_DOC.QDL", pdf = run.root + "/check.pdf", text = run.root + "/check.txt";
    Page_Write(doc, run.document);
    if (kuvo::test::Run_Program({KUVO_BINARY_DIR "/tamrel", doc, "-o", pdf}) != 0) return "(tamrel failed)";
    if (kuvo::test::Run_Program({"pdftotext", "-q", "-enc", "UTF-8", pdf, text}) != 0) return "(pdftotext failed)";
    return Page_Read(text);
  }

  // Plays the events on a fresh copy of the example (or of `project` when
  // given), then tab 5 and "Ende"; `data` is the DATA folder (the
  // repository's data/ when empty); `files` further files of the work
  // folder beside the project (name, bytes); `env` further variables of the
  // host environment (e.g. JZT_APPLICATION).
  Page_Run Run_Example(const std::string& events, const std::string& project = "", const std::string& data = "",
                       const std::vector<std::pair<std::string, std::string>>& files = {},
                       const std::vector<std::pair<std::string, std::string>>& env = {}) {
    namespace fs = std::filesystem;
    Page_Run run;
    run.root = base_ + "/run" + std::to_string(++runs_);
    for (const char* d : {"exec/7R-KUVO", "dram", "temp", "work"}) fs::create_directories(run.root + "/" + d);
    const std::string work = run.root + "/work/";
    if (project.empty())
      fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP", work + "HAUS1.INP");
    else
      Page_Write(work + "HAUS1.INP", project);
    Page_Write(work + "run.script", events + run_end_);
    for (const auto& [name, bytes] : files) Page_Write(work + name, bytes);
    const std::string data_folder = data.empty() ? std::string(KUVO_SOURCE_DIR) + "/data" : data;
    fs::create_directory_symlink(data_folder, run.root + "/exec/7R-KUVO/DATA");
    // The profile program where the steel pages start it, as the example
    // run places it (a test of a missing program leaves it out).
    if (profile_program_) fs::create_symlink(KUVO_BINARY_DIR "/profilwahl", run.root + "/exec/PROFILE");
    std::vector<std::pair<std::string, std::string>> variables = run_env_;
    variables.emplace_back("JZT_DATA", data_folder);
    variables.insert(variables.end(), env.begin(), env.end());
    run.exit_code = kuvo::test::Run_Kuvo_Headless(run.root, "HAUS1", variables);
    run.transcript = Page_Read(work + "transcript.txt");
    run.document = Page_Read(work + "HAUS1_DOC.QDL");
    run.project = Page_Read(work + "HAUS1.INP");
    return run;
  }

  // The saved project file started again with nothing typed: true when it
  // is saved again byte for byte and no message but the usual ones is shown.
  bool Reads_Back_Identically(const Page_Run& run, std::string* why = nullptr) {
    const Page_Run again = Run_Example("", run.project);
    if (again.project != run.project) {
      if (why) *why = "the project file changed when read and saved again";
      return false;
    }
    if (again.transcript.find("MESSAGE Fehler") != std::string::npos ||
        again.transcript.find("QUESTION") != std::string::npos) {
      if (why) *why = "reading it back showed: " + again.transcript;
      return false;
    }
    return true;
  }

  // A value the reader refused stays in the saved file as it was read (its
  // element is not calculated until it is put right): a new start names it
  // again with `says`, and saves the file unchanged.
  bool Refused_Again(const Page_Run& run, const char* says, std::string* why = nullptr) {
    const Page_Run again = Run_Example("", run.project);
    if (again.project != run.project) {
      if (why) *why = "the project file changed when read and saved again";
      return false;
    }
    if (again.transcript.find(says) == std::string::npos) {
      if (why) *why = "a new start did not name it again: " + again.transcript;
      return false;
    }
    return true;
  }

  // One case of typed values: with `says` the message it must show (the
  // value refused); without, no error and, with `changes`, a project file
  // other than the example's (the value taken). Either way the saved file
  // reads back identically.
  void Expect_Refused_Or_Taken(const std::string& events, const char* says, bool changes = false) {
    const Page_Run run = Run_Example(events);
    EXPECT_EQ(run.exit_code, 0) << says;
    if (*says != '\0') {
      EXPECT_NE(run.transcript.find(says), std::string::npos) << says << "\n" << run.transcript;
    } else {
      EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
      if (changes) {
        EXPECT_NE(run.project, Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP"))
            << "nothing was typed";
      }
    }
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << says << ": " << why;
  }

  std::string base_;
  int runs_ = 0;
  bool profile_program_ = false;
  // The events every run ends with (saving, calculating and writing the
  // document), and further variables of the runs' environment.
  std::string run_end_ = "tab 5\nclick \"Ende\"\n";
  std::vector<std::pair<std::string, std::string>> run_env_;
};

}  // namespace kuvo_test
