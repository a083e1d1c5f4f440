// The component's files on disk: temporary names and their clean-up, links,
// write protection and modes, the content stamp and the component lock.
// Writers and lock holders of another process are forked children of the
// test.
#include "common/files/component_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/files/kfile.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
unsigned Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// A child process that runs `work`, reports through a pipe that it is
// ready, and then waits until the test lets it go (Release) or kills it.
class Helper_Process {
 public:
  template <class Work>
  explicit Helper_Process(Work work) {
    int ready[2], hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      work();
      const char c = 'r';
      if (::write(ready[1], &c, 1) != 1) _exit(2);
      char d = 0;
      while (::read(hold[0], &d, 1) < 0 && errno == EINTR) {
      }
      std::exit(0);  // exit handlers run, as at an ordinary end
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char c = 0;
    ready_ = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  ~Helper_Process() { Release(); }
  bool Ready() const { return pid_ > 0 && ready_; }
  pid_t Pid() const { return pid_; }
  void Release() {
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
    Reap();
  }
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    Release();
  }

 private:
  void Reap() {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  pid_t pid_ = -1;
  int hold_ = -1;
  bool ready_ = false;
};

class Component_Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_files_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    fs::create_directories(dir_ + "/work");
    fs::create_directories(dir_ + "/elsewhere");
  }
  void TearDown() override {
    Unlock_Component();
    fs::remove_all(dir_);
  }
  std::string Work(const std::string& name) const { return dir_ + "/work/" + name; }
  std::string dir_;
};

TEST(Component_File_Names, SuffixesOfTheFilesWrittenThroughATemporaryFile) {
  struct Case {
    const char* suffix;
    bool is_file;
  };
  const Case cases[] = {
      {".INP", true},       {"_000.INP", true},    {"_009.INP", true},    {"_RDO.INP", true},
      {".KXQ", true},       {"_003.KXQ", true},    {"_RDO.KXQ", true},    {".INP.bak", true},
      {".INP.bak2", true},  {".INP.bak99", true},  {".KXQ.bak", true},    {"_DOC.QDL", true},
      {"_DOC.pdf", true},   {".msk", true},        {".HIS", true},        {"foto.inp", true},
      {"PLAV.EIN", true},   {"XPRT.TMP", true},
      {"2.INP", false},     {"_0001.INP", false},  {".INP.bak1", false},  {".INP.bak100", false},
      {".inp", false},      {"_DOC.PDF", false},   {".LCK", false},       {"", false},
      {"X.INP", false},     {".INP.tmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Is_Component_File_Suffix(c.suffix), c.is_file) << c.suffix;
  EXPECT_EQ(Temporary_Path_Template("a/HAUS1PLAV.EIN"), "a/HAUS1PLAV.EIN.tmpXXXXXX");
}

// Leftovers of every file of the component are removed and named, the steel
// section file's and the print tool's PDF's too; a temporary file that a
// running process is writing (it holds its flock) stays, and so do the
// files of another component and other files.
TEST_F(Component_Files_Test, LeftoversGoUnlessARunningProcessWritesThem) {
  const char* const removed[] = {"HAUS1.INP.tmpAb12Cd",    "HAUS1PLAV.EIN.tmpQwErTy", "HAUS1_DOC.pdf.tmp0a1B2c",
                                 "HAUS1.INP.bak.tmpZZZZZZ", "HAUS1foto.inp.tmp123456", "HAUS1_RDO.KXQ.tmpabcdef"};
  const char* const kept[] = {"HAUS12.INP.tmpAb12Cd", "HAUS1.INP.tmp", "HAUS1X.INP.tmpAbcdef", "notes.tmpABCDEF",
                              "HAUS1.INP.tmpAb12Cd.txt", "HAUS1.LCK.tmpAbcdef"};
  for (const char* name : removed) Put(Work(name), "x");
  for (const char* name : kept) Put(Work(name), "x");
  const std::string written = Work("HAUS1_DOC.QDL.tmpWrItE1");
  Put(written, "half a document");
  Helper_Process writer([&] {
    const int fd = ::open(written.c_str(), O_RDWR);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(3);
  });
  ASSERT_TRUE(writer.Ready());

  std::vector<std::string> names = Remove_Leftover_Temporaries(dir_ + "/work/HAUS1");
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected;
  for (const char* name : removed) expected.push_back(Work(name));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  for (const char* name : removed) EXPECT_FALSE(fs::exists(Work(name))) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(Work(name))) << name;
  EXPECT_TRUE(fs::exists(written));

  // Once the writer is gone its file is a leftover like any other.
  writer.Kill();
  EXPECT_EQ(Remove_Leftover_Temporaries(dir_ + "/work/HAUS1"), std::vector<std::string>{written});
}

// The program's own writer holds its temporary file from the opening to the
// rename: a clean-up meanwhile leaves it, and the save completes.
TEST_F(Component_Files_Test, AFileBeingWrittenIsNotALeftover) {
  FILE* f = KFile_Open(Work("HAUS1.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("#BASICS\n", f);
  EXPECT_TRUE(Remove_Leftover_Temporaries(dir_ + "/work/HAUS1").empty());
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(Bytes(Work("HAUS1.INP")), "#BASICS\n");
}

// A project file that is a symbolic link: the new content goes to the file
// the link names (written beside it), the link stays; a leftover beside the
// target is the component's too. A link to a file not there yet creates it.
TEST_F(Component_Files_Test, ALinkedFileIsWrittenAtItsTarget) {
  Put(dir_ + "/elsewhere/REAL.INP", "old");
  fs::create_symlink("../elsewhere/REAL.INP", Work("HAUS1.INP"));
  ASSERT_TRUE(Write_File_Atomic(Work("HAUS1.INP"), "new"));
  EXPECT_TRUE(fs::is_symlink(Work("HAUS1.INP")));
  EXPECT_EQ(Bytes(dir_ + "/elsewhere/REAL.INP"), "new");

  FILE* f = KFile_Open(Work("HAUS1.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("Wände", f);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_TRUE(fs::is_symlink(Work("HAUS1.INP")));
  EXPECT_EQ(Bytes(dir_ + "/elsewhere/REAL.INP"), "W\x84nde");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/work"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/elsewhere"), fs::directory_iterator()), 1);

  Put(dir_ + "/elsewhere/REAL.INP.tmpLeFtOv", "x");
  EXPECT_EQ(Remove_Leftover_Temporaries(dir_ + "/work/HAUS1"),
            std::vector<std::string>{dir_ + "/work/../elsewhere/REAL.INP.tmpLeFtOv"});

  fs::create_symlink("NEU.INP", Work("HAUS2.INP"));
  ASSERT_TRUE(Write_File_Atomic(Work("HAUS2.INP"), "neu"));
  EXPECT_TRUE(fs::is_symlink(Work("HAUS2.INP")));
  EXPECT_EQ(Bytes(Work("NEU.INP")), "neu");

  fs::create_symlink("RING.INP", Work("RING.INP"));
  EXPECT_EQ(Resolve_Link_Target(Work("RING.INP")), "");
  EXPECT_FALSE(Write_File_Atomic(Work("RING.INP"), "x"));
}

// A save keeps the mode of the file it replaces; a new file is 0644. A file
// without any write permission is never replaced, whoever runs the program
// (the tests run as root, who could write it).
TEST_F(Component_Files_Test, ModesAreKeptAndWriteProtectionHolds) {
  struct Case {
    unsigned mode;
    bool is_protected;
  };
  const Case cases[] = {{0640, false}, {0600, false}, {0664, false}, {0444, true}, {0400, true}, {0440, true}};
  for (const Case& c : cases) {
    const std::string path = Work("HAUS1.INP");
    fs::remove(path);
    Put(path, "alt");
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(Is_Write_Protected(path), c.is_protected) << std::oct << c.mode;
    errno = 0;
    EXPECT_EQ(Write_File_Atomic(path, "neu"), !c.is_protected) << std::oct << c.mode;
    EXPECT_EQ(Bytes(path), c.is_protected ? "alt" : "neu") << std::oct << c.mode;
    EXPECT_EQ(Mode(path), c.mode) << std::oct << c.mode;
    FILE* f = KFile_Open(path, "w");
    EXPECT_EQ(f == nullptr, c.is_protected) << std::oct << c.mode;
    if (f == nullptr) {
      EXPECT_EQ(errno, EACCES);
    } else {
      std::fputs("neuer", f);
      EXPECT_EQ(std::fclose(f), 0);
      EXPECT_EQ(Mode(path), c.mode) << std::oct << c.mode;
    }
  }
  EXPECT_FALSE(Is_Write_Protected(Work("FEHLT.INP")));
  ASSERT_TRUE(Write_File_Atomic(Work("NEU.INP"), "x"));
  EXPECT_EQ(Mode(Work("NEU.INP")), 0644u);

  // Protected while it was written: the rename does not go around it.
  FILE* f = KFile_Open(Work("NEU.INP"), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("y", f);
  ASSERT_EQ(::chmod(Work("NEU.INP").c_str(), 0444), 0);
  EXPECT_EQ(std::fclose(f), EOF);
  EXPECT_EQ(Bytes(Work("NEU.INP")), "x");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/work"), fs::directory_iterator()), 2);
}

TEST_F(Component_Files_Test, StampsCompareTheContent) {
  Put(Work("A.INP"), "#BASICS\n 1 1\n");
  const File_Stamp read = Take_File_Stamp(Work("A.INP"));
  EXPECT_TRUE(read.exists);
  EXPECT_EQ(read.size, 13u);
  EXPECT_TRUE(Same_Content(read, Stamp_Of_Bytes(Work("A.INP"), "#BASICS\n 1 1\n")));
  Put(Work("A.INP"), "#BASICS\n 1 2\n");  // same size, another byte
  EXPECT_FALSE(Same_Content(read, Take_File_Stamp(Work("A.INP"))));
  Put(Work("A.INP"), "#BASICS\n 1 1\n");  // the same bytes written again
  EXPECT_TRUE(Same_Content(read, Take_File_Stamp(Work("A.INP"))));
  EXPECT_FALSE(Same_Content(read, Take_File_Stamp(Work("FEHLT.INP"))));
  EXPECT_TRUE(Same_Content(Take_File_Stamp(Work("FEHLT.INP")), File_Stamp{}));
}

std::string This_Host() {
  char name[256] = "";
  ::gethostname(name, sizeof name - 1);
  return name;
}

// The lock file is made exclusively and names the holder; a second process
// finds it held by the first; when the first was killed, its lock is stale
// and taken over; an ordinary end removes it.
TEST_F(Component_Files_Test, TheLockKeepsASecondProcessOff) {
  const std::string component = dir_ + "/work/HAUS1";
  const std::string lock = component + ".LCK";
  {
    Helper_Process first([&] {
      if (Lock_Component(component).state != Lock_State::Taken) _exit(3);
    });
    ASSERT_TRUE(first.Ready());
    EXPECT_EQ(Bytes(lock).substr(0, Bytes(lock).find('\n')), std::to_string(first.Pid()));

    const Lock_Result second = Lock_Component(component);
    EXPECT_EQ(second.state, Lock_State::Held);
    EXPECT_EQ(second.holder.pid, first.Pid());
    EXPECT_EQ(second.holder.host, This_Host());
    EXPECT_EQ(second.holder.since.size(), 16u) << second.holder.since;  // "07.12.2026 14:05"
    first.Release();  // an ordinary end removes the lock
    EXPECT_FALSE(fs::exists(lock));
  }
  {
    Helper_Process killed([&] { Lock_Component(component); });
    ASSERT_TRUE(killed.Ready());
    const pid_t pid = killed.Pid();
    killed.Kill();
    ASSERT_TRUE(fs::exists(lock));
    const Lock_Result taken = Lock_Component(component);
    EXPECT_EQ(taken.state, Lock_State::Taken_Over);
    EXPECT_EQ(taken.holder.pid, pid);
    EXPECT_EQ(Bytes(lock).substr(0, Bytes(lock).find('\n')), std::to_string(::getpid()));
    Unlock_Component();
    EXPECT_FALSE(fs::exists(lock));
  }
}

// Lock files that no process holds open: of this host with a process that
// has ended (stale), and of another host (cannot be asked: held).
TEST_F(Component_Files_Test, LockFilesLeftBehind) {
  const std::string component = dir_ + "/work/HAUS1";
  const std::string lock = component + ".LCK";
  const pid_t ended = ::fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);

  Put(lock, std::to_string(ended) + "\n" + This_Host() + "\n\n01.02.2026 10:00\n");
  Lock_Result r = Lock_Component(component);
  EXPECT_EQ(r.state, Lock_State::Taken_Over);
  EXPECT_EQ(r.holder.pid, ended);
  EXPECT_EQ(r.holder.since, "01.02.2026 10:00");
  Unlock_Component();

  Put(lock, std::to_string(ended) + "\nanderer-rechner\n\n01.02.2026 10:00\n");
  r = Lock_Component(component);
  EXPECT_EQ(r.state, Lock_State::Held);
  EXPECT_EQ(r.holder.host, "anderer-rechner");
  EXPECT_TRUE(fs::exists(lock));

  // This process itself, still running, recorded in a lock that was not
  // made by this lock's owner: held.
  Put(lock, std::to_string(::getpid()) + "\n" + This_Host() + "\n\n01.02.2026 10:00\n");
  EXPECT_EQ(Lock_Component(component).state, Lock_State::Held);
}

// A lock that cannot be read or made is no lock: it is reported with what
// is wrong and what to do, never taken as a free component. Each case runs
// in a child process as a user other than the owner of the lock's folder
// (root cannot be kept out of a file by its mode), which answers the state
// and the problem it found.
TEST_F(Component_Files_Test, ALockThatCannotBeReadOrMadeIsUnavailable) {
  const std::string component = dir_ + "/work/HAUS1";
  const std::string lock = component + ".LCK";
  // Root's folders and files: the child, another user, may read and enter
  // the folders but write nothing in them.
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  ASSERT_EQ(::chmod((dir_ + "/work").c_str(), 0755), 0);
  const auto as_other_user = [&]() -> std::pair<Lock_State, Lock_Problem> {
    int answer[2];
    if (::pipe(answer) != 0) return {Lock_State::Taken, Lock_Problem::None};
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(answer[0]);
      // Another user than the folder's owner (root's folder when run as root).
      if (::geteuid() == 0 && ::setgid(65534) != 0) _exit(2);
      if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(2);
      const Lock_Result r = Lock_Component(component);
      const int words[2] = {static_cast<int>(r.state), static_cast<int>(r.problem)};
      if (::write(answer[1], words, sizeof words) != sizeof words) _exit(2);
      _exit(0);  // whatever it took stays (a lock it made would show)
    }
    ::close(answer[1]);
    int words[2] = {-1, -1};
    const bool read = ::read(answer[0], words, sizeof words) == sizeof words;
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    if (!read) return {Lock_State::Taken, Lock_Problem::None};
    return {static_cast<Lock_State>(words[0]), static_cast<Lock_Problem>(words[1])};
  };
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";

  struct Case {
    const char* what;
    void (*make)(const std::string& lock);
    Lock_Problem problem;
  };
  const Case cases[] = {
      {"a folder in the lock's place", [](const std::string& l) { fs::create_directory(l); },
       Lock_Problem::Not_A_File},
      {"no lock file, and a folder the user may not write in", [](const std::string&) {},
       Lock_Problem::Cannot_Create},
      {"a lock file nobody may read (mode 000, another user's)",
       [](const std::string& l) {
         Put(l, "4711\nanderer-rechner\n\n01.02.2026 10:00\n");
         ::chmod(l.c_str(), 0);
       },
       Lock_Problem::Cannot_Read},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(lock);
    c.make(lock);
    const auto [state, problem] = as_other_user();
    EXPECT_EQ(state, Lock_State::Unavailable);
    EXPECT_EQ(problem, c.problem);
  }
  // The unreadable lock file is left as it was.
  EXPECT_EQ(Mode(lock), 0u);
  EXPECT_EQ(Bytes(lock), "4711\nanderer-rechner\n\n01.02.2026 10:00\n");
}

// What the program says of an unavailable lock: the lock file's name, what
// is wrong and what to do.
TEST(Component_Lock_Texts, AnUnavailableLockIsDescribedWithWhatToDo) {
  struct Case {
    Lock_Problem problem;
    int error;
    std::vector<std::string> what, todo;
  };
  const Case cases[] = {
      {Lock_Problem::Not_A_File, EISDIR,
       {"Die Sperrdatei HAUS1.LCK kann nicht gelesen werden:", "an ihrer Stelle steht ein Ordner."},
       {"Entfernen Sie den Ordner HAUS1.LCK oder benennen Sie ihn um;",
        "die Sperrdatei legt das Programm selbst an."}},
      {Lock_Problem::Cannot_Read, EACCES,
       {"Die Sperrdatei HAUS1.LCK kann nicht gelesen werden:", "keine Berechtigung."},
       {"Läuft keine andere Bearbeitung des Bauteils, löschen Sie", "HAUS1.LCK oder geben Sie Ihrem Benutzer Lese- und",
        "Schreibrecht darauf."}},
      {Lock_Problem::Cannot_Create, EROFS,
       {"Die Sperrdatei HAUS1.LCK kann nicht angelegt werden:", "der Datenträger ist schreibgeschützt."},
       {"Prüfen Sie den Ordner des Bauteils und seinen Datenträger."}},
  };
  for (const Case& c : cases) {
    Lock_Result r;
    r.state = Lock_State::Unavailable;
    r.problem = c.problem;
    r.error = c.error;
    const Lock_Problem_Text t = Describe_Lock_Problem(r, "HAUS1.LCK");
    EXPECT_EQ(t.what, c.what);
    EXPECT_EQ(t.todo, c.todo);
  }
  Lock_Result taken;
  taken.state = Lock_State::Taken;
  EXPECT_TRUE(Describe_Lock_Problem(taken, "HAUS1.LCK").what.empty());
}

// A lock file that is empty (its copy killed before it wrote it) or holds
// no process id, and that no running copy holds, is taken over; its holder
// is unknown and the history says so instead of naming a process 0.
TEST_F(Component_Files_Test, ALockNamingNobodyIsTakenOverAsSuch) {
  const std::string component = dir_ + "/work/HAUS1";
  const std::string lock = component + ".LCK";
  for (const char* content : {"", "\x01\x02kaputt\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(content)));
    Put(lock, content);
    const Lock_Result r = Lock_Component(component);
    EXPECT_EQ(r.state, Lock_State::Taken_Over);
    EXPECT_FALSE(r.holder.Known());
    EXPECT_EQ(Lock_Taken_Over_History_Text(r.holder),
              "Sperre ohne lesbare Angaben übernommen (leer oder beschädigt, von keinem laufenden Programm gehalten)");
    EXPECT_EQ(Bytes(lock).substr(0, Bytes(lock).find('\n')), std::to_string(::getpid()));
    Unlock_Component();
  }
  Lock_Holder killed;
  killed.pid = 4711;
  killed.host = "rechner";
  killed.since = "01.02.2026 10:00";
  EXPECT_EQ(Lock_Taken_Over_History_Text(killed),
            "Sperre eines beendeten Programms übernommen: Prozess 4711 auf rechner, seit 01.02.2026 10:00");
}

// Four processes append 100 lines each to one history at the same time:
// every line is there once and whole, in code page 850 ("ü" is 0x81).
TEST_F(Component_Files_Test, HistoryLinesOfCopiesWritingAtOnceAreAllKept) {
  const std::string component = dir_ + "/work/HAUS1";
  Put(component + ".HIS", "vorher\n");
  constexpr int kProcesses = 4, kLines = 100;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0; i < kLines; ++i)
        Append_History_Line(component, "Prüfung " + std::to_string(p) + "/" + std::to_string(i));
      _exit(0);
    }
    ASSERT_GT(pid, 0);
    children.push_back(pid);
  }
  for (pid_t pid : children) ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
  const std::string bytes = Bytes(component + ".HIS");
  EXPECT_EQ(bytes.substr(0, 7), "vorher\n");
  std::vector<std::string> lines;
  for (std::size_t at = 7, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(bytes.substr(at, end - at));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kProcesses * kLines));
  std::set<std::string> seen;
  for (const std::string& l : lines) {
    const std::size_t text = l.find(" - Pr\x81" "fung ");
    ASSERT_NE(text, std::string::npos) << l;
    EXPECT_TRUE(seen.insert(l.substr(text)).second) << l;
  }
}

}  // namespace
}  // namespace kuvo
