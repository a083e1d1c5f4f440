// Runs the built program headless from a test: KUVO_BINARY_DIR/kuvo with
// one component, the way scripts/run-example starts it.
//
// Every run checks the results it holds: after each event of the main sheet
// at which they count as current, a fresh calculation must give the same
// values (KUVO_ERGEBNISPRUEFUNG). A difference is a failure of the test
// that made the run: a result shown from an older state.
//
// Every run also checks the documents it wrote: each "*_DOC.QDL" of the
// work folder that the run wrote anew is read by the print tool's reader,
// and a damaged block fails the test (tests/document_check.h).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/document_check.h"

extern char** environ;

namespace kuvo::test {

// The documents ("*_DOC.QDL") of a folder, each with what tells a file
// written anew from the one found before (the program replaces a file by
// renaming a new one over it).
using Document_Stamps = std::map<std::string, std::tuple<ino_t, std::int64_t, off_t>>;

inline Document_Stamps Documents_In(const std::string& folder) {
  Document_Stamps found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 8 || name.compare(name.size() - 8, 8, "_DOC.QDL") != 0) continue;
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found[entry.path().string()] = {st.st_ino, std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                    st.st_size};
  }
  return found;
}

// Every document of the folder that is not as it was before the run is
// read by the print tool's reader.
inline void Expect_Written_Documents_Readable(const std::string& folder, const Document_Stamps& before) {
  for (const auto& [path, stamp] : Documents_In(folder)) {
    const auto was = before.find(path);
    if (was == before.end() || was->second != stamp) Expect_Readable_Document_File(path);
  }
}

// Starts kuvo COMPONENT in root/work with the host folders root/exec,
// root/dram and root/temp, the event script run.script and the transcript
// transcript.txt in root/work, on a 1280 × 1024 screen; extra variables
// (JZT_DATA, JZT_HOME, …) are set as given. Standard output goes to
// /dev/null, standard error to root/kuvo-stderr.txt: a sanitizer's report
// there (the sanitized build, a leak found at the end) fails the test with
// the report, and so does a document it wrote that the print tool's reader
// finds a damaged block in. Answers the exit code, -1 when the program did
// not end normally.
// With `differences` the differences the comparison found are handed there
// instead of failing the test (a test of the comparison itself).
inline int Run_Kuvo_Headless(const std::string& root, const std::string& component,
                             const std::vector<std::pair<std::string, std::string>>& extra = {},
                             std::string* differences_found = nullptr) {
  const std::string check_report = root + "/ergebnispruefung.txt";
  const std::string error_text = root + "/kuvo-stderr.txt";
  unlink(check_report.c_str());
  unlink(error_text.c_str());
  const Document_Stamps documents = Documents_In(root + "/work");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir((root + "/work").c_str()) != 0) _exit(99);
    setenv("JZT_EXEC", (root + "/exec").c_str(), 1);
    setenv("JZT_DRAM", (root + "/dram").c_str(), 1);
    setenv("JZT_TEMP", (root + "/temp").c_str(), 1);
    setenv("JZT_SCRIPT", "run.script", 1);
    setenv("JZT_TRANSCRIPT", "transcript.txt", 1);
    setenv("JZT_SCREEN", "1280x1024", 1);
    setenv("KUVO_ERGEBNISPRUEFUNG", check_report.c_str(), 1);
    for (const auto& [name, value] : extra) setenv(name.c_str(), value.c_str(), 1);
    const int null_fd = open("/dev/null", O_WRONLY);
    const int error_fd = open(error_text.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null_fd, 1);
    dup2(error_fd >= 0 ? error_fd : null_fd, 2);
    execl(KUVO_BINARY_DIR "/kuvo", "kuvo", component.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  std::ifstream report(check_report);
  std::ostringstream differences;
  differences << report.rdbuf();
  if (differences_found != nullptr)
    *differences_found = differences.str();
  else if (!differences.str().empty())
    ADD_FAILURE() << "results held differ from a fresh calculation (" << root << "):\n" << differences.str();
  std::ifstream errors(error_text);
  std::ostringstream error_bytes;
  error_bytes << errors.rdbuf();
  const std::string said = error_bytes.str();
  if (said.find("Sanitizer") != std::string::npos || said.find("runtime error:") != std::string::npos)
    ADD_FAILURE() << "the program's standard error holds a sanitizer report (" << error_text << "):\n"
                  << said.substr(0, 20000);
  // The test variable that adds a line outside every block to the
  // document "Ende" writes (a difference for the results comparison)
  // damages it on purpose.
  bool damaged_on_purpose = false;
  for (const auto& [name, value] : extra) damaged_on_purpose |= name == "KUVO_PRUEFUNG_ENDE_ZEILE";
  if (!damaged_on_purpose) Expect_Written_Documents_Readable(root + "/work", documents);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program (looked up in PATH) with the argument vector; answers its
// exit code, -1 when it could not be started or did not end normally.
inline int Run_Program(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kuvo::test
