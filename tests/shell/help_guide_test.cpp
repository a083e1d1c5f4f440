// The help button and F1 point into the user guide: every help topic the
// program passes to the help viewer has a section of docs/user-guide.md,
// the guide lies in the data folder the program reads, and the help of the
// main sheet, a material page and the print options names such a section
// in a run of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/help_topics.h"
#include "shell/help_guide.h"
#include "shell/kuvo_run_fixture.h"
#include "shell/wallsheet.h"
#include "tools/profilwahl/profilwahl.h"

namespace fs = std::filesystem;

namespace {

std::string Read_File(const fs::path& path) { return kuvo_test::Read_Bytes(path.string()); }

const fs::path kSource = KUVO_SOURCE_DIR;

// The headings of the guide: the text after the leading "#"s and a blank.
std::set<std::string> Guide_Headings() {
  std::set<std::string> headings;
  std::istringstream in(Read_File(kSource / "docs" / "user-guide.md"));
  for (std::string line; std::getline(in, line);) {
    const std::size_t hashes = line.find_first_not_of('#');
    if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
    headings.insert(line.substr(hashes + 1));
  }
  return headings;
}

// The topic argument of every call that opens help in a source file: the
// string literal, or the expression that hands a topic on. Calls are
// Helpview_, Show_Help_Topic and Set_Prop_Sheet_Help_Topic_ (first
// argument), Add_Help_to_PS_ (last argument) and Open_Holz_Blatt (its tenth
// argument, the help topic of the timber sheets' frame).
struct Topic_Argument {
  std::string file, text;
  bool literal = false;
};

std::vector<std::string> Split_Arguments(const std::string& args) {
  std::vector<std::string> out(1);
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char c = args[i];
    if (quoted) {
      out.back() += c;
      if (c == '\\' && i + 1 < args.size()) out.back() += args[++i];
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  for (std::string& a : out) {
    a = std::regex_replace(a, std::regex("^\\s+|\\s+$"), "");
    a = std::regex_replace(a, std::regex("\\s+"), " ");
  }
  return out;
}

std::vector<Topic_Argument> Topic_Arguments_In(const fs::path& file) {
  static const std::regex call("\\b(Helpview_|Show_Help_Topic|Set_Prop_Sheet_Help_Topic_|Add_Help_to_PS_|Open_Holz_Blatt)\\(");
  const std::string text = Read_File(file);
  std::vector<Topic_Argument> found;
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    // The arguments up to the matching parenthesis.
    std::size_t i = static_cast<std::size_t>(it->position() + it->length());
    int depth = 1;
    bool quoted = false;
    std::string args;
    for (; i < text.size() && depth > 0; ++i) {
      const char c = text[i];
      if (quoted) {
        if (c == '\\') args += text[i++];
        else if (c == '"') quoted = false;
      } else if (c == '"') {
        quoted = true;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        break;
      }
      args += c;
    }
    const std::vector<std::string> parts = Split_Arguments(args);
    const std::string name = (*it)[1];
    // Declarations and definitions name the parameter's type.
    if (parts[0].rfind("const ", 0) == 0 || parts[0].rfind("int ", 0) == 0 ||
        parts[0].rfind("Holz_Blatt&", 0) == 0)
      continue;
    std::string arg;
    if (name == "Add_Help_to_PS_") arg = parts.back();
    else if (name == "Open_Holz_Blatt") arg = parts.size() > 9 ? parts[9] : "";
    else arg = parts[0];
    Topic_Argument t;
    t.file = fs::relative(file, kSource).string();
    t.literal = arg.size() >= 2 && arg.front() == '"' && arg.back() == '"';
    t.text = t.literal ? arg.substr(1, arg.size() - 2) : arg;
    found.push_back(t);
  }
  return found;
}

std::vector<Topic_Argument> Program_Topic_Arguments() {
  std::vector<Topic_Argument> all;
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
    const std::string top = fs::relative(it->path(), kSource).begin()->string();
    if (it->is_directory() && (top == "tests" || top == "bench" || top.rfind("build", 0) == 0 || top[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->path().extension() != ".cpp") continue;
    for (Topic_Argument& t : Topic_Arguments_In(it->path())) all.push_back(t);
  }
  return all;
}

// Every section a topic names is a heading of the guide.
TEST(Help_Guide, EveryTopicNamesAHeadingOfTheGuide) {
  const std::set<std::string> headings = Guide_Headings();
  ASSERT_FALSE(headings.empty());
  for (const kuvo::Help_Guide_Entry& e : kuvo::Help_Guide_Entries())
    EXPECT_EQ(headings.count(e.section), 1u) << e.topic << " → „" << e.section << "“ is no heading of the guide";
}

// Every topic the program passes to the help viewer has a section: the
// topics of the main sheet's tabs and pages and of the properties sheet by
// kind and material, and every topic the sources pass as a literal. A call
// that hands on a topic it did not write itself is one of the known ones
// (whose topics are those of the functions above); a new one fails here
// until it is looked at.
TEST(Help_Guide, EveryHelpTopicOfTheProgramHasASection) {
  std::set<std::string> topics;
  for (int tab = 0; tab <= 6; ++tab)
    for (int page = 0; page <= 8; ++page)
      for (bool graphic : {false, true}) {
        topics.insert(kuvo::Get_Help_Topic(tab, page, page, graphic));
        topics.insert(kuvo::Get_Model_Help_Topic(page));
        topics.insert(kuvo::Get_Walls_Help_Topic(page, graphic));
      }
  kuvo::Objekt_Eigenschaften p;
  for (int column = 0; column <= 1; ++column)
    for (int material = -1; material <= 7; ++material)
      for (int page = 1; page <= 3; ++page) {
        p.Stuetze = column;
        p.Material = material;
        topics.insert(kuvo::Properties_Help_Topic(p, page));
      }
  topics.insert(kuvo::profilwahl::kHilfe_Thema);
  topics.erase("");  // tab 4: the loads tab's own help, below

  static const std::set<std::string> kForwarding = {
      "topic.c_str()",                                             // Show_Help_Topic → Helpview_
      "Properties_Help_Topic(copy, g_sheet.page)",                 // properties sheet
      "kHilfe_Thema",                                              // profile program
      "Get_Model_Help_Topic(g_model.page)",                        // tab 1
      "Get_Walls_Help_Topic(g_walls.page, Is_Walls_Graphic() != 0)",  // tab 2
      "Get_Help_Topic(g_main.current_tab, 0, 0, false)",           // tabs 3 and 5
      "hilfe_thema",                                               // frame of the timber sheets
  };
  int literals = 0;
  for (const Topic_Argument& t : Program_Topic_Arguments()) {
    if (t.file.rfind("host/", 0) == 0) continue;  // the host hands on what it was given
    if (t.literal) {
      topics.insert(t.text);
      ++literals;
    } else {
      EXPECT_EQ(kForwarding.count(t.text), 1u) << t.file << ": help topic „" << t.text << "“ is not known here";
    }
  }
  // The loads tab, the print options, the fastener sheet, ...
  EXPECT_GT(literals, 20);
  for (const char* expected : {"LSTRUCT", "LOADS", "QDLOPTIONS", "Verbindungsmittel", "matfrei", "AUSSPARUNGEN"})
    EXPECT_EQ(topics.count(expected), 1u) << expected;

  const std::set<std::string> headings = Guide_Headings();
  for (const std::string& topic : topics) {
    const char* section = kuvo::Help_Guide_Section(topic.c_str());
    ASSERT_NE(section, nullptr) << "help topic „" << topic << "“ has no section of the guide";
    EXPECT_EQ(headings.count(section), 1u) << topic << " → " << section;
  }
}

// The profile program, which does not link the program's table, names the
// program's section for its topic.
TEST(Help_Guide, TheProfileProgramNamesTheSectionOfItsTopic) {
  ASSERT_NE(kuvo::Help_Guide_Section(kuvo::profilwahl::kHilfe_Thema), nullptr);
  EXPECT_STREQ(kuvo::profilwahl::kHilfe_Abschnitt, kuvo::Help_Guide_Section(kuvo::profilwahl::kHilfe_Thema));
}

// The guide is delivered in the data folder the program reads (the help
// folder), as the same text as docs/user-guide.md.
TEST(Help_Guide, TheGuideLiesInTheDataFolder) {
  const fs::path delivered = kSource / "data" / kuvo::kHelp_Guide_File;
  ASSERT_TRUE(fs::is_regular_file(delivered));
  EXPECT_EQ(Read_File(delivered), Read_File(kSource / "docs" / "user-guide.md"));
}

class Help_Guide_Run : public kuvo_test::Kuvo_Run_Test {};

// "Hilfe" of the main sheet (tab 1), F1 and "?" of a masonry wall's
// material page (wall 12 of the example), "Hilfe" of the print options:
// each names a heading of the guide and the guide's file in the data folder.
TEST_F(Help_Guide_Run, HelpButtonsNameASectionOfTheGuide) {
  const std::string script =
      "click \"Hilfe\"\n"
      "tab 2\n"
      "dblclick 958 760\n"
      "mouse 600 500 move\n"
      "key F1\n"
      "mouse 954 248 down\n"
      "mouse 954 248 up\n"
      "key Esc\n"
      "click \"drucken\"\n"
      "click \"optionale Einstellungen\"\n"
      "click \"Hilfe\"\n"
      "key Esc\n"
      "key Esc\n"
      "close\n"
      "answer yes\n";
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  ASSERT_EQ(Run(script), 0) << transcript_;
  const std::set<std::string> headings = Guide_Headings();
  const std::regex block("HELP ([^\n]*)\nMESSAGE Hilfe\n\\| Siehe Benutzerhandbuch, Abschnitt „([^\n]*)“:\n\\| ([^\n]*)\nEND\n");
  std::vector<std::string> seen;
  for (std::sregex_iterator it(transcript_.begin(), transcript_.end(), block), end; it != end; ++it) {
    seen.push_back((*it)[1]);
    EXPECT_EQ(headings.count((*it)[2]), 1u) << (*it)[2];
    const fs::path guide = (*it)[3].str();
    EXPECT_TRUE(fs::is_regular_file(guide)) << guide;
    EXPECT_EQ(guide.filename(), kuvo::kHelp_Guide_File);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"MODELL", "MAUER", "MAUER", "QDLOPTIONS"})) << transcript_;
  EXPECT_EQ(transcript_.find("keine Hilfe installiert"), std::string::npos) << transcript_;
}

}  // namespace
