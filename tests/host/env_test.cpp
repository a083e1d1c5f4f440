// Host environment: folders, current object, tool start, clipboard, user
// settings and temporary file names.
#include "host/env.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and restores them afterwards.
class Env_Guard {
 public:
  // Runs on every way out of a test, also when an ASSERT leaves it early. A variable that was
  // missing is removed again rather than set to "", because a missing and an empty variable are
  // different states of the environment.
  ~Env_Guard() {
    for (const auto& [name, old] : saved_) {
      if (old.first) {
        ::setenv(name.c_str(), old.second.c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const char* value) {
    // Only the first Set of a name saves the old value. The tests set the same name again for each
    // case, and a later save would keep a test value as the original.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // The old text is copied, since the pointer from getenv may no longer hold it after the next
      // setenv.
      saved_[name] = {old != nullptr, old != nullptr ? old : ""};
    }
    if (value == nullptr) {
      ::unsetenv(name.c_str());
    } else {
      ::setenv(name.c_str(), value, 1);
    }
  }

 private:
  // Per variable: whether it existed before the test, and its value then ("" if it did not).
  std::map<std::string, std::pair<bool, std::string>> saved_;
};

// A fresh folder below the system's temporary folder.
fs::path Make_Folder(const char* tag) {
  // mkdtemp replaces the six X in place, hence the writable copy with its own terminator instead
  // of the string's c_str().
  std::string templ = (fs::temp_directory_path() / (std::string("kuvo-env-") + tag + "-XXXXXX")).string();
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  EXPECT_NE(::mkdtemp(name.data()), nullptr);
  return fs::path(name.data());
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a
// difference in the comparison.
std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The temporary stream is closed at the end of its statement, so the script is complete on disk
// before its mode is set and a test starts it. With `executable` false the file exists but has no
// execute right.
void Write_Script(const fs::path& p, const std::string& body, bool executable = true) {
  std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
  ::chmod(p.c_str(), executable ? 0755 : 0644);
}

}  // namespace

TEST(JZTGetEnv, AnswersTheVariableWithThePrefixOrNull) {
  Env_Guard env;
  env.Set("JZT_EXEC", "/opt/jzt/exec");
  env.Set("JZT_VELKOBJ", "/home/u/obj.dat");
  env.Set("JZT_DRAM", "");
  env.Set("JZT_TEMP", nullptr);
  // A decoy: an answer of "/wrong/no/prefix" would show that the name was looked up without JZT_.
  env.Set("EXEC", "/wrong/no/prefix");

  struct Case {
    const char* name;
    const char* expected;  // null: no answer
  };
  const Case cases[] = {
      {"EXEC", "/opt/jzt/exec"},
      {"VELKOBJ", "/home/u/obj.dat"},
      {"DRAM", nullptr},  // empty counts as missing
      {"TEMP", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const char* got = JZTGetEnv_(c.name);
    if (c.expected == nullptr) {
      EXPECT_EQ(got, nullptr) << c.name;
    } else {
      ASSERT_NE(got, nullptr) << c.name;
      EXPECT_STREQ(got, c.expected) << c.name;
    }
  }
  EXPECT_EQ(JZTGetEnv_(nullptr), nullptr);
}

// Started by hand with only EXEC, DRAM and TEMP set, the program finds its
// annex sets and pictures in the installation's data folder.
TEST(JZTGetEnv, DataFolderIsTheInstallationsUnlessGiven) {
  Env_Guard env;
  struct Case {
    const char* exec;
    const char* data;
    const char* expected;  // null: no answer
  };
  const Case cases[] = {
      {"/opt/jzt/exec", nullptr, "/opt/jzt/exec/7R-KUVO/DATA"},
      {"/opt/jzt/exec", "", "/opt/jzt/exec/7R-KUVO/DATA"},  // empty counts as missing
      {"/opt/jzt/exec", "/srv/kuvo-data", "/srv/kuvo-data"},
      {nullptr, nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  // Both variables are set anew for each case, null removing them, so no case depends on the one
  // before. The default is built from EXEC, which is why a missing or empty EXEC leaves DATA
  // without an answer.
  for (const Case& c : cases) {
    env.Set("JZT_EXEC", c.exec);
    env.Set("JZT_DATA", c.data);
    const char* got = JZTGetEnv_("DATA");
    if (c.expected == nullptr) {
      EXPECT_EQ(got, nullptr) << (c.exec ? c.exec : "(no EXEC)");
    } else {
      ASSERT_NE(got, nullptr) << c.expected;
      EXPECT_STREQ(got, c.expected);
    }
  }
  // The answer follows a changed EXEC; other folders have no such default.
  env.Set("JZT_DATA", nullptr);
  env.Set("JZT_EXEC", "/a");
  EXPECT_STREQ(JZTGetEnv_("DATA"), "/a/7R-KUVO/DATA");
  env.Set("JZT_EXEC", "/b/c");
  EXPECT_STREQ(JZTGetEnv_("DATA"), "/b/c/7R-KUVO/DATA");
  env.Set("JZT_HOME", nullptr);
  EXPECT_EQ(JZTGetEnv_("HOME"), nullptr);
}

// The whole value has to be a number that fits: blanks around it are accepted (" 56 " gives 56),
// while trailing letters ("12x") or a number beyond a 32-bit int (99999999999) fall back to 851.
TEST(CurOb, ApplicationNumberIs851UnlessTheHostSaysOtherwise) {
  Env_Guard env;
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {
      {nullptr, 851}, {"785", 785}, {"94", 94}, {" 56 ", 56},
      {"", 851},      {"abc", 851}, {"12x", 851}, {"99999999999", 851},
  };
  for (const Case& c : cases) {
    env.Set("JZT_APPLICATION", c.value);
    EXPECT_EQ(CurOb_Application_Number_(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

// The base name is what follows the last separator, slash or backslash: "C:\\JZT\\P1\\W3" gives
// "W3". A null path counts as an empty one. The component is state of the host that Env_Guard does
// not restore, so "HAUS1" stays set when this test ends.
TEST(CurOb, BaseNameAndIdentificationComeFromTheComponentPath) {
  Env_Guard env;
  // Must be unset for the loop: only then does the identification fall back to the base name.
  env.Set("JZT_IDENTIFICATION", nullptr);
  struct Case {
    const char* path;
    const char* base;
  };
  const Case cases[] = {
      {"HAUS1", "HAUS1"}, {"proj/K7", "K7"}, {"C:\\JZT\\P1\\W3", "W3"}, {"", ""}, {nullptr, ""},
  };
  for (const Case& c : cases) {
    CurOb_Set_Component_(c.path);
    EXPECT_STREQ(CurOb_Basicname_(), c.base);
    EXPECT_STREQ(CurOb_Identification_(), c.base);
  }
  CurOb_Set_Component_("HAUS1");
  // The variable replaces the identification alone; the base name still comes from the component.
  env.Set("JZT_IDENTIFICATION", "USER.12");
  EXPECT_STREQ(CurOb_Identification_(), "USER.12");
  EXPECT_STREQ(CurOb_Basicname_(), "HAUS1");
}

TEST(CurOb, FoldersOfTheProgramLieUnderExec) {
  Env_Guard env;
  env.Set("JZT_EXEC", "/opt/jzt");
  env.Set("JZT_ROOT", "/data/projekt");
  EXPECT_STREQ(CurOb_Programstring_(), "7R-KUVO");
  EXPECT_STREQ(CurOb_Programpath_(), "/opt/jzt/7R-KUVO");
  EXPECT_STREQ(CurOb_Privat_Datapath_(), "/opt/jzt/7R-KUVO/DATA");
  EXPECT_STREQ(CurOb_Rootpath_(), "/data/projekt");

  // Without EXEC the data path falls back to ".", without ROOT the root path to the working
  // folder.
  env.Set("JZT_EXEC", nullptr);
  env.Set("JZT_ROOT", nullptr);
  EXPECT_STREQ(CurOb_Privat_Datapath_(), ".");
  EXPECT_EQ(fs::path(CurOb_Rootpath_()), fs::current_path());
}

TEST(JZTSpawnv, WaitsAndAnswersTheExitStatus) {
  const fs::path dir = Make_Folder("status");
  Write_Script(dir / "exit7", "exit 7");
  // The table below keeps only a pointer into this string, so the string has to live as long as
  // the table.
  const std::string exit7 = (dir / "exit7").string();

  struct Case {
    const char* path;
    int expected;
  };
  const Case cases[] = {
      {"/bin/true", 0},
      {"/bin/false", 1},
      {exit7.c_str(), 7},
      {"\\bin\\true", 0},  // host separators
  };
  // Mode 0 waits, so the answer is the tool's own exit code. The last case shows that backslashes
  // in the program path are turned into slashes before the start.
  for (const Case& c : cases) {
    const char* argv[] = {c.path, nullptr};
    EXPECT_EQ(JZTSpawnv_(0, c.path, argv), c.expected) << c.path;
  }
  fs::remove_all(dir);
}

TEST(JZTSpawnv, AToolThatCannotBeStartedIsAFailure) {
  const fs::path dir = Make_Folder("missing");
  Write_Script(dir / "NOTEXEC", "exit 0", /*executable=*/false);
  fs::create_directory(dir / "FOLDER");
  const std::string missing = (dir / "TAMREL").string();
  const std::string notexec = (dir / "NOTEXEC").string();
  const std::string folder = (dir / "FOLDER").string();

  // Modes 1 and 2 answer a process number when they succeed, so -1 has to come from the call
  // itself and not only from a process that ends later.
  for (int mode : {0, 1, 2}) {
    for (const std::string& p : {missing, notexec, folder}) {
      const char* argv[] = {p.c_str(), "HAUS1", nullptr};
      EXPECT_EQ(JZTSpawnv_(mode, p.c_str(), argv), -1) << "mode " << mode << " " << p;
    }
  }
  const char* argv[] = {"/bin/true", nullptr};
  // A mode other than 0, 1 and 2 is refused even though the tool exists; so are a null path and a
  // null argument vector.
  EXPECT_EQ(JZTSpawnv_(3, "/bin/true", argv), -1);
  EXPECT_EQ(JZTSpawnv_(0, nullptr, argv), -1);
  EXPECT_EQ(JZTSpawnv_(0, "/bin/true", nullptr), -1);
  fs::remove_all(dir);
}

// Why a tool could not be started, with the file looked for, and the lines
// of the message that names it; a start that succeeds clears the report.
TEST(JZTSpawnv, AToolThatCannotBeStartedIsReportedWithThePathLookedFor) {
  const fs::path dir = Make_Folder("report");
  Write_Script(dir / "NOTEXEC", "exit 0", /*executable=*/false);
  fs::create_directory(dir / "FOLDER");
  struct Case {
    std::string path;
    int failure;
    std::string looked_for, why;
  };
  const Case cases[] = {
      {dir.string() + "\\SKRIB.EXE", JZT_START_MISSING, (dir / "SKRIB.EXE").string(),
       "Die Datei ist nicht vorhanden."},
      {(dir / "FOLDER").string(), JZT_START_NOT_A_FILE, (dir / "FOLDER").string(),
       "An dieser Stelle steht keine Programmdatei, sondern ein Ordner."},
      {(dir / "NOTEXEC").string(), JZT_START_NOT_EXECUTABLE, (dir / "NOTEXEC").string(),
       "Die Datei darf nicht ausgeführt werden (kein Ausführungsrecht)."},
  };
  // The report is that of the last start, so it is read right after the failed call. JZTCheckTool_
  // has to find the same reason for the same path. The path in the report is in the system's form:
  // the first case is given with a backslash and reported with a slash, which is the path the
  // message shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const char* argv[] = {c.path.c_str(), nullptr};
    EXPECT_EQ(JZTSpawnv_(1, c.path.c_str(), argv), -1);
    EXPECT_EQ(JZTLastStartReport_().failure, c.failure);
    EXPECT_EQ(JZTLastStartReport_().path, c.looked_for);
    EXPECT_EQ(JZTCheckTool_(c.path.c_str()).failure, c.failure);
    EXPECT_EQ(JZTStartFailureLines_("SKRIB (DXF-Konverter)", JZTLastStartReport_()),
              (std::vector<std::string>{"Das Programm SKRIB (DXF-Konverter) kann nicht gestartet werden:",
                                        c.looked_for, c.why, "Bitte prüfen Sie die Installation."}));
  }
  const char* argv[] = {"/bin/true", nullptr};
  EXPECT_EQ(JZTSpawnv_(0, "/bin/true", argv), 0);
  EXPECT_EQ(JZTLastStartReport_().failure, JZT_START_OK);
  // With JZT_START_OK there is nothing to tell, so the message has no lines at all.
  EXPECT_TRUE(JZTStartFailureLines_("x", JZTLastStartReport_()).empty());
  fs::remove_all(dir);
}

// The script takes its first argument as the output file and shifts it away, so the file starts
// with $0, the script's own path, followed by the arguments from "zwei Worte" on. Blanks, quotes,
// the star, the empty argument and the backslash must arrive as they are; only the program path
// has its separators changed.
TEST(JZTSpawnv, PassesTheArgumentVectorUnchangedWithoutAShell) {
  const fs::path dir = Make_Folder("argv");
  const fs::path out = dir / "args.txt";
  // The tool writes each argument it got between brackets, one a line.
  Write_Script(dir / "echoargs", "out=\"$1\"; shift; for a in \"$0\" \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$out\"");
  const std::string tool = (dir / "echoargs").string();
  const std::string injected = (dir / "INJECTED").string();
  // A shell would end the command at the semicolon and run touch; the missing file INJECTED at the
  // end shows that none did.
  const std::string semicolon = "x; touch " + injected;
  const char* argv[] = {tool.c_str(), out.c_str(), "zwei Worte", "\"in Anführung\"", "'einfach'",
                        semicolon.c_str(), "$HOME", "*", "", "a\\b", nullptr};
  // Mode 0 returns after the script has ended, so its output is complete when read.
  ASSERT_EQ(JZTSpawnv_(0, tool.c_str(), argv), 0);

  const std::string expected = "[" + tool + "]\n" +
                               "[zwei Worte]\n"
                               "[\"in Anführung\"]\n"
                               "['einfach']\n"
                               "[" + semicolon + "]\n" +
                               "[$HOME]\n"
                               "[*]\n"
                               "[]\n"
                               "[a\\b]\n";
  EXPECT_EQ(Read_All(out), expected);
  EXPECT_FALSE(fs::exists(injected));
  fs::remove_all(dir);
}

// The path names SKRIB without an extension and only SKRIB.EXE exists. Exit code 4 shows that this
// file was found and really ran.
TEST(JZTSpawnv, FindsAToolByItsExeName) {
  const fs::path dir = Make_Folder("exe");
  Write_Script(dir / "SKRIB.EXE", "exit 4");
  const std::string host_path = dir.string() + "\\SKRIB";
  const char* argv[] = {host_path.c_str(), nullptr};
  EXPECT_EQ(JZTSpawnv_(0, host_path.c_str(), argv), 4);
  fs::remove_all(dir);
}

TEST(JZTSpawnv, ModesOneAndTwoReturnAtOnce) {
  const fs::path dir = Make_Folder("nowait");
  // The tool runs until the test lets it go; a spawn that waited would
  // never come back.
  Write_Script(dir / "waiter", "while [ ! -f \"$1\" ]; do sleep 0.02; done");
  const std::string tool = (dir / "waiter").string();
  const std::string go = (dir / "go").string();

  for (int mode : {1, 2}) {
    // Left over from mode 1, the file would let the tool of mode 2 end at once, and the check for
    // a running process could fail.
    fs::remove(go);
    const char* argv[] = {tool.c_str(), go.c_str(), nullptr};
    const int pid = JZTSpawnv_(mode, tool.c_str(), argv);
    ASSERT_GT(pid, 0) << "mode " << mode;
    // Certain to be running: the tool cannot end before the file `go` exists.
    EXPECT_EQ(CheckJZTProcess_(pid), 1);
    std::ofstream(go) << "go";
    int running = 1;
    // Polls until the process is reported as ended, at most 500 times, so a tool that hangs fails
    // the test instead of blocking it.
    for (int i = 0; i < 500 && running; ++i) {
      JZTSleep_(20);
      running = CheckJZTProcess_(pid);
    }
    EXPECT_EQ(running, 0) << "mode " << mode;
  }
  // To the system calls for processes, zero and negative numbers mean process groups; here they
  // simply count as not running.
  EXPECT_EQ(CheckJZTProcess_(0), 0);
  EXPECT_EQ(CheckJZTProcess_(-5), 0);
  fs::remove_all(dir);
}

TEST(Clipboard, AnswersTheTextSetLastWithinTheBuffer) {
  char buf[64];
  JZTSetClipboardText_("Wand 1\nWand 2");
  // The count is in bytes without the terminator: 6 + 1 for the line break + 6 = 13.
  EXPECT_EQ(JZTGetClipboardText_(buf, sizeof buf), 13);
  EXPECT_STREQ(buf, "Wand 1\nWand 2");

  // "aÄb": a, then the two bytes of Ä, then b. A buffer of 3 holds two bytes,
  // which would cut the Ä: only "a" is handed out.
  JZTSetClipboardText_("aÄb");
  struct Case {
    int size;
    int count;
    const char* text;
  };
  const Case cases[] = {{1, 0, ""}, {2, 1, "a"}, {3, 1, "a"}, {4, 3, "aÄ"}, {5, 4, "aÄb"}, {64, 4, "aÄb"}};
  for (const Case& c : cases) {
    // The filling leaves no zero byte behind the text, so a forgotten terminator would show in the
    // comparison.
    std::memset(buf, 'X', sizeof buf);
    EXPECT_EQ(JZTGetClipboardText_(buf, c.size), c.count) << c.size;
    EXPECT_STREQ(buf, c.text) << c.size;
  }
  // With no buffer or no room, not even a terminator can be written, and the answer is 0.
  EXPECT_EQ(JZTGetClipboardText_(nullptr, 10), 0);
  EXPECT_EQ(JZTGetClipboardText_(buf, 0), 0);

  // Null empties the clipboard; the buffer is still terminated.
  JZTSetClipboardText_(nullptr);
  EXPECT_EQ(JZTGetClipboardText_(buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
}

// Covers the rules of the file: names match in any case, blanks around name and value are dropped,
// line ends may be CR LF, the first of two equal names wins, and a line without an equals sign is
// no setting. "Leer=" is found with an empty value, which differs from not found.
TEST(JZTGetUserString, ReadsTheSettingsFileInDram) {
  Env_Guard env;
  const fs::path dram = Make_Folder("dram");
  env.Set("JZT_DRAM", dram.c_str());
  // Binary, so that the CR LF line ends reach the file as written.
  std::ofstream(dram / "JZTUSER.INI", std::ios::binary)
      << "# Einstellungen\r\n"
      << "; Kommentar\r\n"
      << "UseSheetOkShortKey=1\r\n"
      << "  UseSheetBreakShortKey =  0  \r\n"
      << "ohne Gleichheitszeichen\r\n"
      << "Name=erster Wert\r\n"
      << "Name=zweiter Wert\r\n"
      << "Leer=\r\n";

  struct Case {
    const char* name;
    int size;
    int found;
    const char* value;  // buffer afterwards
  };
  const Case cases[] = {
      {"UseSheetOkShortKey", 21, 1, "1"},
      {"usesheetokshortkey", 21, 1, "1"},
      {"UseSheetBreakShortKey", 21, 1, "0"},
      {"Name", 21, 1, "erster Wert"},
      {"Name", 5, 1, "erst"},
      {"Leer", 21, 1, ""},
      {"UseSheetHelpShortKey", 21, 0, "unverändert"},
      {"ohne Gleichheitszeichen", 21, 0, "unverändert"},
  };
  for (const Case& c : cases) {
    char buf[32];
    // Filled beforehand to show that a name not found leaves the buffer as it was, so a caller can
    // put its default there. The size passed is that of the case, not of `buf`: 5 leaves room for
    // "erst".
    std::strcpy(buf, "unverändert");
    EXPECT_EQ(JZTGetUserString_(c.name, buf, c.size) != 0, c.found != 0) << c.name;
    EXPECT_STREQ(buf, c.value) << c.name;
  }

  char buf[32] = "x";
  env.Set("JZT_DRAM", nullptr);
  EXPECT_EQ(JZTGetUserString_("UseSheetOkShortKey", buf, sizeof buf), 0);
  fs::remove_all(dram);
  // An existing variable that names a missing folder gives the same answer as no variable: not
  // found, buffer untouched.
  env.Set("JZT_DRAM", dram.c_str());  // folder gone: no file
  EXPECT_EQ(JZTGetUserString_("UseSheetOkShortKey", buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "x");
}

TEST(JZTUniqueTempFile, CreatesDistinctFilesInTemp) {
  Env_Guard env;
  const fs::path temp = Make_Folder("temp");
  env.Set("JZT_TEMP", temp.c_str());

  // Both calls get the same parts. The name is prefix, six characters that make it unique, and
  // suffix: 3 + 6 + 4 = 13. The file already exists on return, which keeps the name taken for the
  // next call.
  const std::string a = JZTUniqueTempFile_("KXQ", ".TMP");
  const std::string b = JZTUniqueTempFile_("KXQ", ".TMP");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  for (const std::string& p : {a, b}) {
    EXPECT_EQ(fs::path(p).parent_path(), temp);
    EXPECT_TRUE(fs::is_regular_file(p));
    const std::string name = fs::path(p).filename().string();
    EXPECT_EQ(name.size(), 3u + 6u + 4u) << name;
    EXPECT_EQ(name.substr(0, 3), "KXQ");
    EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
  }

  // A separator in the prefix or suffix is refused with an empty name, as it could lead out of the
  // temporary folder. Callers have to check for the empty string, which is also the answer when
  // JZT_TEMP is not set.
  EXPECT_EQ(JZTUniqueTempFile_("../x", ""), "");
  EXPECT_EQ(JZTUniqueTempFile_("x", "\\y"), "");
  env.Set("JZT_TEMP", nullptr);
  EXPECT_EQ(JZTUniqueTempFile_("KXQ", ".TMP"), "");
  fs::remove_all(temp);
}
