// Start-up: usage line, component identifier, host folders. The program
// itself is run, in a fresh working folder with a controlled environment.
#include "shell/startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/env.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program in child processes and compares its exit code, both output streams and
// the state of its folders with what start-up promises. The fixture builds a temporary tree for
// each test; Environment decides which host folders the child is told about, Run starts it and
// collects the results, and State is taken before and after to show that nothing changed. The last
// two tests call the start-up functions directly in the test process, so the first of them saves
// and restores the real environment.
const char* const kProgram = KUVO_BINARY_DIR "/kuvo";

// The exit code stays -1 when the fork fails or the child is ended by a signal, which matches
// neither 0 nor 1.
struct Run_Result {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every file below the folder with its content, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    // Folders are recorded too, so a newly created empty folder also shows up as a difference.
    files[rel] = e.is_regular_file() ? Read_All(e.path()) : std::string("<dir>");
  }
  return files;
}

class Startup_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kuvo-start-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer with a terminating
    // zero; root_ is then taken from the changed buffer.
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    root_ = name.data();
    for (const char* d : {"work", "exec", "dram", "temp", "out"}) fs::create_directory(root_ / d);
    // Files that must stay as they are.
    std::ofstream(root_ / "work" / "HAUS1.INP") << "#BASICS\n";
    std::ofstream(root_ / "dram" / "7R-KUVO.DEF") << "#PRINTPROPS\n";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The environment with the given host folders (by name) set.
  std::vector<std::string> Environment(const std::set<std::string>& folders) const {
    // The list starts from scratch and inherits nothing, so host variables set on the developer's
    // machine cannot make a "missing folder" case pass or fail.
    std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
    if (folders.count("EXEC")) env.push_back("JZT_EXEC=" + (root_ / "exec").string());
    if (folders.count("DRAM")) env.push_back("JZT_DRAM=" + (root_ / "dram").string());
    if (folders.count("TEMP")) env.push_back("JZT_TEMP=" + (root_ / "temp").string());
    return env;
  }

  // The first entry of args becomes argv[0], while the file executed is kProgram in each case.
  // That lets a test present a foreign program name such as KUVO.EXE without such a file existing.
  Run_Result Run(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    const fs::path out = root_ / "out" / "stdout";
    const fs::path err = root_ / "out" / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The folder changes only in the child, so the test process keeps its own. Codes 120 to 122
      // mark failures before the program starts, apart from the 0 and 1 the tests expect; _exit
      // avoids flushing output buffers copied from the parent.
      if (::chdir((root_ / "work").c_str()) != 0) ::_exit(120);
      const int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fo < 0 || fe < 0 || ::dup2(fo, 1) < 0 || ::dup2(fe, 2) < 0) ::_exit(121);
      std::vector<char*> argv;
      // The pointers borrow the strings of args, which outlive the execve call; the list must end
      // with a null pointer.
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      std::vector<char*> envp;
      for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
      envp.push_back(nullptr);
      ::execve(kProgram, argv.data(), envp.data());
      ::_exit(122);
    }
    Run_Result r;
    int status = 0;
    // Waiting comes before the output files are read, so they hold all that the child wrote.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.out = Read_All(out);
    r.err = Read_All(err);
    return r;
  }

  // Snapshot of everything the program might touch.
  std::map<std::string, std::string> State() const {
    // The folder name is put before each key, so equal file names in two folders stay apart. "out"
    // is left out because Run itself writes there.
    std::map<std::string, std::string> all;
    for (const char* d : {"work", "exec", "dram", "temp"})
      for (const auto& [k, v] : Snapshot(root_ / d)) all[std::string(d) + "/" + k] = v;
    return all;
  }

  fs::path root_;
};

}  // namespace

TEST_F(Startup_Run, WithoutArgumentPrintsUsageWithItsOwnNameAndEndsWithZero) {
  struct Case {
    std::string argv0;
    std::string line;
  };
  const Case cases[] = {
      {kProgram, "usage: kuvo Bauteilkennung\n"},
      {"kuvo", "usage: kuvo Bauteilkennung\n"},
      {"/opt/jzt/exec/7R-KUVO/KUVO7R", "usage: KUVO7R Bauteilkennung\n"},
      {"C:\\JZT\\EXEC\\KUVO.EXE", "usage: KUVO.EXE Bauteilkennung\n"},
  };
  // Taken once before the loop: a change made by any of the cases remains visible in the
  // comparison at the end.
  const auto before = State();
  for (const Case& c : cases) {
    const Run_Result r = Run({c.argv0}, Environment({"EXEC", "DRAM", "TEMP"}));
    EXPECT_EQ(r.exit_code, 0) << c.argv0;
    EXPECT_EQ(r.out, c.line) << c.argv0;
    EXPECT_EQ(r.err, "") << c.argv0;
  }
  EXPECT_EQ(State(), before);
}

TEST_F(Startup_Run, RefusesIdentifiersThatAreTooLongOrLeaveTheWorkingFolder) {
  const char* const too_long = "kuvo: die Bauteilkennung hat mehr als 6 Zeichen\n";
  const char* const absolute = "kuvo: die Bauteilkennung muss im Arbeitsordner liegen (keine absolute Angabe)\n";
  const char* const up = "kuvo: die Bauteilkennung darf den Arbeitsordner nicht verlassen (\"..\")\n";
  struct Case {
    std::string id;
    const char* err;  // the rule named on standard error
  };
  // Except for the two too_long entries, the identifiers have at most six characters ("a/../b" and
  // "/tmp/X" have exactly six), so the length rule cannot be what refuses them. "C:X" counts as
  // absolute although no separator follows the colon.
  const Case refused[] = {
      {"HAUS123", too_long},  // seven characters
      {"ÄÖÜäöüß", too_long},  // seven characters in 14 bytes
      {"../X", up},
      {"..", up},
      {"a/../b", up},
      {"/tmp/X", absolute},
      {"\\X", absolute},
      {"C:X", absolute},
      {"", "kuvo: die Bauteilkennung ist leer\n"},
  };
  const auto before = State();
  for (const Case& c : refused) {
    // All three folders are set, so the refusal can only come from the identifier.
    const Run_Result r = Run({"kuvo", c.id}, Environment({"EXEC", "DRAM", "TEMP"}));
    EXPECT_EQ(r.exit_code, 1) << c.id;
    EXPECT_EQ(r.out, "usage: kuvo Bauteilkennung\n") << c.id;
    EXPECT_EQ(r.err, c.err) << c.id;
  }
  EXPECT_EQ(State(), before);
}

TEST_F(Startup_Run, AcceptsIdentifiersOfUpToSixCharacters) {
  // TEMP is left out, so an accepted identifier ends silently at the folder
  // check; a refused one would print the usage line.
  const std::string accepted[] = {"HAUS1", "HAUS12", "ÄÖÜäöü", "A", "..x", "sub/K"};
  // "ÄÖÜäöü" is six characters in 12 bytes, so the limit counts characters. "..x" merely begins
  // with two dots and "sub/K" goes down, so neither leaves the working folder.
  for (const std::string& id : accepted) {
    const Run_Result r = Run({"kuvo", id}, Environment({"EXEC", "DRAM"}));
    EXPECT_EQ(r.out, "") << id;
    EXPECT_NE(r.exit_code, 0) << id;
  }
}

// A missing host folder ends the program at once with exit code 1 and one
// line on standard error naming the first variable missing (in the order
// EXEC, DRAM, TEMP); nothing is touched.
TEST_F(Startup_Run, AMissingHostFolderEndsAtOnceNamingItTouchingNothing) {
  struct Case {
    std::set<std::string> present;
    const char* what;
    const char* variable;
  };
  // With nothing set, JZT_EXEC is expected, which pins the order of the checks.
  const Case cases[] = {
      {{"DRAM", "TEMP"}, "EXEC missing", "JZT_EXEC"},
      {{"EXEC", "TEMP"}, "DRAM missing", "JZT_DRAM"},
      {{"EXEC", "DRAM"}, "TEMP missing", "JZT_TEMP"},
      {{}, "all missing", "JZT_EXEC"},
  };
  const auto before = State();
  for (const Case& c : cases) {
    const Run_Result r = Run({"kuvo", "HAUS1"}, Environment(c.present));
    EXPECT_EQ(r.exit_code, 1) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(r.err, std::string("kuvo: die Umgebungsvariable ") + c.variable +
                         " (Ordner des Hosts) fehlt oder ist leer\n")
        << c.what;
    EXPECT_EQ(State(), before) << c.what;
  }

  // A folder variable that is set but empty counts as missing.
  std::vector<std::string> env = Environment({"EXEC", "TEMP"});
  // Environment was called without DRAM, so this empty entry is the only one of that name.
  env.push_back("JZT_DRAM=");
  const Run_Result r = Run({"kuvo", "HAUS1"}, env);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "kuvo: die Umgebungsvariable JZT_DRAM (Ordner des Hosts) fehlt oder ist leer\n");
  EXPECT_EQ(State(), before);
}

TEST(Startup, FixesThePathsOfTheRun) {
  const char* saved[3];
  // The values are copied because setenv may invalidate the pointers getenv returned; afterwards
  // saved only tells whether a variable was set.
  std::string keep[3];
  const char* names[3] = {"JZT_EXEC", "JZT_DRAM", "JZT_TEMP"};
  for (int i = 0; i < 3; ++i) {
    saved[i] = std::getenv(names[i]);
    if (saved[i] != nullptr) keep[i] = saved[i];
  }
  ::setenv("JZT_EXEC", "/opt/jzt/exec", 1);
  ::setenv("JZT_DRAM", "/home/ing/dram", 1);
  ::setenv("JZT_TEMP", "/tmp/jzt", 1);

  const char* argv[] = {"kuvo", "HAUS1", nullptr};
  // Starting at -1 shows that the 0 expected below was written by Startup_Begin.
  int code = -1;
  ASSERT_TRUE(kuvo::Startup_Begin(2, argv, code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(kuvo::Get_Component_Path(), "HAUS1");
  EXPECT_EQ(kuvo::Get_Document_Path(), "HAUS1_DOC.QDL");
  EXPECT_EQ(kuvo::Get_EXEC_Folder(), "/opt/jzt/exec");
  EXPECT_EQ(kuvo::Get_DRAM_Folder(), "/home/ing/dram");
  EXPECT_EQ(kuvo::Get_TEMP_Folder(), "/tmp/jzt");
  EXPECT_EQ(kuvo::Get_Data_Folder(), "/opt/jzt/exec/7R-KUVO/DATA");
  EXPECT_STREQ(CurOb_Basicname_(), "HAUS1");

  // A variable that was unset before is removed again rather than left empty.
  for (int i = 0; i < 3; ++i) {
    if (saved[i] != nullptr) {
      ::setenv(names[i], keep[i].c_str(), 1);
    } else {
      ::unsetenv(names[i]);
    }
  }
}

TEST(Startup, ProgramNameIsTheBaseNameOfArgvZero) {
  struct Case {
    const char* argv0;
    const char* name;
  };
  // Both kinds of slash separate folders and the extension stays. Where no base name remains
  // (null, empty, or "dir/"), the name falls back to "kuvo".
  const Case cases[] = {
      {"/usr/local/bin/kuvo", "kuvo"}, {"KUVO.EXE", "KUVO.EXE"}, {"C:\\A\\B.EXE", "B.EXE"},
      {"", "kuvo"},                    {nullptr, "kuvo"},        {"dir/", "kuvo"},
  };
  // A null pointer must not be streamed as text, hence the substitute word in the failure message.
  for (const Case& c : cases) EXPECT_EQ(kuvo::Program_Name(c.argv0), c.name) << (c.argv0 ? c.argv0 : "null");
}
