#include "common/files/component_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "host/env.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;


// Whether `name` ends with the mark and six letters or digits; answers the
// length of the target's name in front of them.
bool Split_Temporary_Name(std::string_view name, std::size_t& target_length) {
  const std::size_t mark = sizeof kTemporary_Mark - 1;
  if (name.size() <= mark + kTemporary_Random) return false;
  const std::size_t at = name.size() - kTemporary_Random - mark;
  if (name.substr(at, mark) != kTemporary_Mark) return false;
  for (std::size_t i = at + mark; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  target_length = at;
  return true;
}

// Removes a leftover temporary file unless a running writer holds it: the
// writer keeps an exclusive flock on it from its creation until it is
// renamed or removed. The file removed is the one that was locked here.
bool Remove_If_Unheld(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat opened {};
  bool remove = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (remove && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Held by a writer; a file system without flock cannot tell, and the
    // file goes as before.
    remove = errno != EWOULDBLOCK;
  }
  struct stat named {};
  remove = remove && ::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
           named.st_dev == opened.st_dev && ::unlink(path.c_str()) == 0;
  ::close(fd);
  return remove;
}

fs::path Folder_Of(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

std::string Shown_Name(const fs::path& component, const fs::path& entry) {
  return component.has_parent_path() ? entry.string() : entry.filename().string();
}

// --- lock ------------------------------------------------------------------

struct Held_Lock {
  int fd = -1;
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
};
// The lock the process holds (none: fd < 0), and whether its release at
// the process's end is arranged.
struct Component_Lock {
  Held_Lock held;
  bool exit_hook_set = false;
};
// Process state: a process edits one component and holds at most its one lock.
Component_Lock g_lock;

std::string Host_Name() {
  char name[256] = "";
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unbekannt";
  name[sizeof name - 1] = '\0';
  return name;
}

// The start time of a process in clock ticks since boot (field 22 of
// /proc/PID/stat); empty where there is no such file. With the process id
// it tells a process from a later one that got the same id.
std::string Process_Start_Time(long pid) {
  std::string stat;
  if (!Read_File_Bytes("/proc/" + std::to_string(pid) + "/stat", stat)) return std::string();
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::string();
  std::size_t pos = close + 1;
  for (int field = 3; field <= 22; ++field) {
    while (pos < stat.size() && stat[pos] == ' ') ++pos;
    const std::size_t end = stat.find(' ', pos);
    if (field == 22) return stat.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (end == std::string::npos) return std::string();
    pos = end;
  }
  return std::string();
}

std::string Now_Text() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char text[64];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                t.tm_hour, t.tm_min);
  return text;
}

// The lock file's lines: process id, host name, process start time, start.
std::string Lock_Text() {
  const long pid = static_cast<long>(::getpid());
  return std::to_string(pid) + "\n" + Host_Name() + "\n" + Process_Start_Time(pid) + "\n" + Now_Text() + "\n";
}

struct Lock_Content {
  Lock_Holder holder;
  std::string start_time;
};

Lock_Content Parse_Lock(const std::string& text) {
  Lock_Content c;
  std::size_t pos = 0;
  std::string lines[4];
  for (std::string& line : lines) {
    if (pos >= text.size()) break;
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    line = text.substr(pos, end - pos);
    pos = end + 1;
  }
  char* rest = nullptr;
  const long pid = std::strtol(lines[0].c_str(), &rest, 10);
  if (!lines[0].empty() && rest != nullptr && *rest == '\0' && pid > 0) c.holder.pid = pid;
  c.holder.host = lines[1];
  c.start_time = lines[2];
  c.holder.since = lines[3];
  c.holder.elsewhere = c.holder.host != Host_Name();
  return c;
}

std::string Read_Fd(int fd) {
  std::string text;
  char buf[512];
  if (::lseek(fd, 0, SEEK_SET) != 0) return text;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > 4096) break;
  }
  return text;
}

bool Write_Fd(int fd, const std::string& text) {
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return false;
  return Write_All(fd, text) && ::fsync(fd) == 0;
}

// Whether the holder's process still runs on this host (the same process:
// a later one with the same id has another start time).
bool Runs_Here(const Lock_Content& c) {
  if (!c.holder.Known()) return false;
  if (::kill(static_cast<pid_t>(c.holder.pid), 0) != 0 && errno != EPERM) return false;
  const std::string now = Process_Start_Time(c.holder.pid);
  return c.start_time.empty() || now.empty() || now == c.start_time;
}

void Unlock_At_Exit() { Unlock_Component(); }

void Keep_Lock(int fd, const std::string& path) {
  struct stat st {};
  ::fstat(fd, &st);
  g_lock.held.fd = fd;
  g_lock.held.path = path;
  g_lock.held.dev = st.st_dev;
  g_lock.held.ino = st.st_ino;
  if (!g_lock.exit_hook_set) {
    std::atexit(&Unlock_At_Exit);
    g_lock.exit_hook_set = true;
  }
}

// Whether the open file is the one at the path (not removed or replaced
// since it was opened).
bool Still_At_Path(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
         opened.st_dev == named.st_dev;
}

}  // namespace

// --- temporary files -------------------------------------------------------

bool Is_Component_File_Suffix(std::string_view suffix) {
  for (const std::string_view fixed : {"_DOC.QDL", "_DOC.pdf", ".msk", ".HIS", "foto.inp", "PLAV.EIN", "XPRT.TMP"})
    if (suffix == fixed) return true;
  // The project file and the cross sections, their undo snapshots (_000 …
  // _999) and redo state (_RDO), and the backups a save keeps of them
  // (.bak, .bak2 … .bak99).
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string_view s = suffix;
  if (s.starts_with("_RDO"))
    s.remove_prefix(4);
  else if (s.size() >= 4 && s[0] == '_' && digit(s[1]) && digit(s[2]) && digit(s[3]))
    s.remove_prefix(4);
  if (!s.starts_with(".INP") && !s.starts_with(".KXQ")) return false;
  s.remove_prefix(4);
  if (s.empty()) return true;
  if (!s.starts_with(".bak")) return false;
  s.remove_prefix(4);
  if (s.size() == 1) return s[0] >= '2' && s[0] <= '9';
  if (s.size() == 2) return s[0] >= '1' && s[0] <= '9' && digit(s[1]);
  return s.empty();
}

std::vector<std::string> Remove_Leftover_Temporaries_Of(const std::string& target) {
  std::vector<std::string> removed;
  const fs::path path(Native_Path(target));
  const std::string base = path.filename().string();
  if (base.empty()) return removed;
  std::error_code ec;
  for (fs::directory_iterator it(Folder_Of(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::size_t length = 0;
    if (!Split_Temporary_Name(name, length) || length != base.size() || name.compare(0, length, base) != 0) continue;
    if (Remove_If_Unheld(it->path())) removed.push_back(Shown_Name(path, it->path()));
  }
  return removed;
}

std::vector<std::string> Remove_Leftover_Temporaries(const std::string& component) {
  std::vector<std::string> removed;
  const fs::path path(Native_Path(component));
  const std::string base = path.filename().string();
  if (base.empty()) return removed;
  std::vector<fs::path> links;
  std::error_code ec;
  for (fs::directory_iterator it(Folder_Of(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) continue;
    std::size_t length = 0;
    if (Split_Temporary_Name(name, length) && length > base.size() &&
        Is_Component_File_Suffix(std::string_view(name).substr(base.size(), length - base.size()))) {
      if (Remove_If_Unheld(it->path())) removed.push_back(Shown_Name(path, it->path()));
      continue;
    }
    std::error_code link_ec;
    if (Is_Component_File_Suffix(std::string_view(name).substr(base.size())) && it->is_symlink(link_ec))
      links.push_back(it->path());
  }
  // A file of the component that is a link is written in its target's
  // folder, under the target's name.
  for (const fs::path& link : links) {
    const std::string target = Resolve_Link_Target(link.string());
    if (target.empty()) continue;
    for (std::string& name : Remove_Leftover_Temporaries_Of(target)) removed.push_back(name);
  }
  return removed;
}

// --- the document and its PDF ---------------------------------------------

bool Is_Document_Path(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".QDL";
}

std::string Document_Pdf_Path(const std::string& document) {
  return (Is_Document_Path(document) ? document.substr(0, document.size() - 4) : document) + ".pdf";
}

// --- the state of a file ---------------------------------------------------

File_Stamp Stamp_Of_Bytes(const std::string& path, std::string_view bytes) {
  File_Stamp s;
  struct stat st {};
  if (::stat(Native_Path(path).c_str(), &st) != 0) return s;
  s.exists = true;
  s.size = bytes.size();
  s.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  s.checksum = h;
  return s;
}

File_Stamp Take_File_Stamp(const std::string& path) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes)) return File_Stamp{};
  return Stamp_Of_Bytes(path, bytes);
}

bool Same_Content(const File_Stamp& a, const File_Stamp& b) {
  if (a.exists != b.exists) return false;
  return !a.exists || (a.size == b.size && a.checksum == b.checksum);
}

// --- the lock of a component -----------------------------------------------

std::string Component_Lock_Path(const std::string& component) { return component + ".LCK"; }

Lock_Result Lock_Component(const std::string& component) {
  Lock_Result result;
  if (g_lock.held.fd >= 0) {
    result.state = Lock_State::Taken;
    return result;
  }
  const std::string path = Native_Path(Component_Lock_Path(component));
  const auto unavailable = [&result](Lock_Problem why, int error) {
    result.state = Lock_State::Unavailable;
    result.problem = why;
    result.error = error;
    return result;
  };
  // A lock file found empty is being written by the copy that just created
  // it; it is looked at again for up to two seconds.
  int empty_looks = 0;
  for (int attempt = 0; attempt < 200; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      // Another copy may have opened the new file to look at it: it lets go
      // at once when it finds it empty.
      while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      if (!Write_Fd(fd, Lock_Text())) {
        const int error = errno;
        ::unlink(path.c_str());
        ::close(fd);
        return unavailable(Lock_Problem::Cannot_Write, error);
      }
      Keep_Lock(fd, path);
      result.state = Lock_State::Taken;
      return result;
    }
    if (errno != EEXIST) return unavailable(Lock_Problem::Cannot_Create, errno);

    bool read_only = false;
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == EACCES) {
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      read_only = true;
    }
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT) continue;  // released in between
      // A folder, or a link (which the lock never is).
      const bool no_file = error == EISDIR || error == ELOOP;
      return unavailable(no_file ? Lock_Problem::Not_A_File : Lock_Problem::Cannot_Read, error);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {  // a pipe, a device, ...
      ::close(fd);
      return unavailable(Lock_Problem::Not_A_File, 0);
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool flock_says_held = !locked && errno == EWOULDBLOCK;
    const Lock_Content content = Parse_Lock(Read_Fd(fd));
    if (locked && !Still_At_Path(fd, path)) {  // released and made anew in between
      ::close(fd);
      continue;
    }
    if (!content.holder.Known() && ++empty_looks < 40) {
      ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    // Whether the holder is gone: its flock is free (or the file system has
    // none) and, when it ran on this host, its process no longer runs. A
    // holder on another host cannot be asked: its lock stands.
    bool gone = false;
    if (!flock_says_held) {
      if (!content.holder.Known())
        gone = locked;  // made and never written, and nobody holds it
      else
        gone = !content.holder.elsewhere && !Runs_Here(content);
    }
    if (gone) {
      if (!read_only && Write_Fd(fd, Lock_Text())) {
        Keep_Lock(fd, path);
        result.state = Lock_State::Taken_Over;
        result.holder = content.holder;
        // A lock that named nobody names nobody here either.
        if (!result.holder.Known()) result.holder = Lock_Holder{};
        return result;
      }
      const int error = read_only ? EACCES : errno;
      ::close(fd);
      return unavailable(Lock_Problem::Cannot_Write, error);
    }
    ::close(fd);
    result.state = Lock_State::Held;
    result.holder = content.holder;
    return result;
  }
  result.state = Lock_State::Held;
  return result;
}

void Unlock_Component() {
  Held_Lock& held = g_lock.held;
  if (held.fd < 0) return;
  struct stat named {};
  if (::lstat(held.path.c_str(), &named) == 0 && named.st_ino == held.ino && named.st_dev == held.dev)
    ::unlink(held.path.c_str());
  ::close(held.fd);
  held = Held_Lock{};
}

namespace {

// The error in words; a missing file here is the component's folder.
std::string Error_Words(int error) {
  return error == ENOENT ? std::string("der Ordner des Bauteils ist nicht vorhanden") : host::Error_Words(error);
}

}  // namespace

Lock_Problem_Text Describe_Lock_Problem(const Lock_Result& r, const std::string& lock) {
  Lock_Problem_Text t;
  if (r.state != Lock_State::Unavailable) return t;
  const bool permission = r.error == EACCES || r.error == EPERM;
  switch (r.problem) {
    case Lock_Problem::Not_A_File:
      t.what = {"Die Sperrdatei " + lock + " kann nicht gelesen werden:",
                r.error == EISDIR  ? std::string("an ihrer Stelle steht ein Ordner.")
                : r.error == ELOOP ? std::string("an ihrer Stelle steht eine Verknüpfung.")
                                   : std::string("an ihrer Stelle steht keine gewöhnliche Datei.")};
      t.todo = {r.error == EISDIR  ? "Entfernen Sie den Ordner " + lock + " oder benennen Sie ihn um;"
                : r.error == ELOOP ? "Entfernen Sie die Verknüpfung " + lock + ";"
                                   : "Entfernen Sie " + lock + ";",
                "die Sperrdatei legt das Programm selbst an."};
      break;
    case Lock_Problem::Cannot_Read:
      t.what = {"Die Sperrdatei " + lock + " kann nicht gelesen werden:", Error_Words(r.error) + "."};
      t.todo = permission ? std::vector<std::string>{"Läuft keine andere Bearbeitung des Bauteils, löschen Sie",
                                                     lock + " oder geben Sie Ihrem Benutzer Lese- und",
                                                     "Schreibrecht darauf."}
                          : std::vector<std::string>{"Läuft keine andere Bearbeitung des Bauteils, löschen Sie",
                                                     lock + "."};
      break;
    case Lock_Problem::Cannot_Create:
      t.what = {"Die Sperrdatei " + lock + " kann nicht angelegt werden:", Error_Words(r.error) + "."};
      t.todo = {permission ? std::string("Geben Sie Ihrem Benutzer Schreibrecht im Ordner des Bauteils.")
                           : std::string("Prüfen Sie den Ordner des Bauteils und seinen Datenträger.")};
      break;
    case Lock_Problem::Cannot_Write:
      t.what = {"Die Sperrdatei " + lock + " kann nicht beschrieben werden:", Error_Words(r.error) + "."};
      t.todo = {permission ? "Läuft keine andere Bearbeitung des Bauteils, löschen Sie " + lock + "."
                           : std::string("Prüfen Sie den Ordner des Bauteils und seinen Datenträger.")};
      break;
    case Lock_Problem::None:
      t.what = {"Die Sperrdatei " + lock + " kann nicht gelesen oder angelegt werden."};
      break;
  }
  return t;
}

std::string Lock_Taken_Over_History_Text(const Lock_Holder& h) {
  if (!h.Known())
    return "Sperre ohne lesbare Angaben übernommen (leer oder beschädigt, von keinem laufenden Programm "
           "gehalten)";
  return "Sperre eines beendeten Programms übernommen: Prozess " + std::to_string(h.pid) + " auf " + h.host +
         (h.since.empty() ? std::string() : ", seit " + h.since);
}

// --- history ---------------------------------------------------------------

std::string Format_History_Line(const std::tm& t, const std::string& text) {
  static const char* const kDays[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  const int wd = (t.tm_wday >= 0 && t.tm_wday < 7) ? t.tm_wday : 0;
  char head[64];
  std::snprintf(head, sizeof head, "%s %02d.%02d.%4d (%02d:%02d) - ", kDays[wd], t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min);
  return head + text + "\n";
}

void Append_History_Line(const std::string& component, const std::string& text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string target;
  if (!Writable_Target(Native_Path(component + ".HIS"), target)) return;
  // One write at the end of the file: a line another copy of the program
  // appends at the same moment is kept beside this one, never written over
  // (the file is not read and rewritten).
  const std::string line = Utf8_To_Cp850(Format_History_Line(local, text));
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  Write_All(fd, line);
  ::close(fd);
}

std::string Leftover_History_Text(const std::string& name) {
  return "Rest einer unterbrochenen Speicherung entfernt: " + name;
}

}  // namespace kuvo
