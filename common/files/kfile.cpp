#include "common/files/kfile.h"

#include <algorithm>
#include <cctype>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/cp850.h"
#include "common/large_block.h"

namespace kuvo {
namespace {

// Code page 850 text as UTF-8, a CR before LF dropped (files with CRLF line
// ends read like the program's own), appended to `out` through
// out.append(const char*, size_t). Runs of ASCII are copied whole; the
// conversion gives the bytes of Cp850_To_Utf8 (a CR and an LF are ASCII in
// both, and no byte of a converted upper character is one of them, so the
// CR is dropped where the converted text would have had it before an LF).
template <class Out>
bool Append_Cp850_Text(std::string_view cp850, Out& out) {
  const std::size_t n = cp850.size();
  std::size_t i = 0;
  while (i < n) {
    std::size_t j = i;
    while (j < n && static_cast<unsigned char>(cp850[j]) < 0x80 && cp850[j] != '\r') ++j;
    if (j > i && !out.append(cp850.data() + i, j - i)) return false;
    i = j;
    if (i >= n) break;
    if (cp850[i] == '\r') {
      if (!(i + 1 < n && cp850[i + 1] == '\n') && !out.append("\r", 1)) return false;
      ++i;
      continue;
    }
    std::string upper;
    Utf8_Append(upper, Cp850_To_Unicode(static_cast<unsigned char>(cp850[i])));
    if (!out.append(upper.data(), upper.size())) return false;
    ++i;
  }
  return true;
}

struct String_Sink {
  std::string& s;
  bool append(const char* p, std::size_t n) {
    s.append(p, n);
    return true;
  }
};

std::string Cp850_Text_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() + cp850.size() / 4);
  String_Sink sink{out};
  Append_Cp850_Text(cp850, sink);
  return out;
}

// A temporary file beside the target, created at once so that an unusable
// folder is reported when the file is opened, not when it is closed. Named
// by the one rule of the component's files (common/files/component_files.h); its
// writer holds an exclusive flock on it until it is renamed or removed
// (through a second descriptor, so that closing the written one before the
// rename keeps the lock), which tells the start-up clean-up of another
// process to leave it alone.
struct Temp_File {
  std::string path;
  int fd = -1;
  int lock_fd = -1;
};

void Release_Temp_Lock(Temp_File& tmp) {
  if (tmp.lock_fd >= 0) ::close(tmp.lock_fd);
  tmp.lock_fd = -1;
}

bool Create_Temp_Beside(const std::string& target, Temp_File& tmp) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string templ = Temporary_Path_Template(target);
    std::unique_ptr<char[]> name(new char[templ.size() + 1]);
    std::memcpy(name.get(), templ.c_str(), templ.size() + 1);
    const int fd = mkostemp(name.get(), O_CLOEXEC);
    if (fd < 0) return false;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // A clean-up that took the new file for a leftover before it was
    // locked has removed it: another name.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    tmp.path = name.get();
    tmp.fd = fd;
    tmp.lock_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return true;
  }
  errno = EEXIST;
  return false;
}



// Writes UTF-8 text in code page 850 piece by piece, without a second copy
// of the whole text. A piece ends before an ASCII byte, which no sequence
// of the conversion ever takes in: the pieces convert as the whole would.
bool Write_All_Cp850(int fd, std::string_view utf8) {
  constexpr std::size_t kPiece = 1 << 16;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t end = std::min(utf8.size(), pos + kPiece);
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
    if (!Write_All(fd, Utf8_To_Cp850(utf8.substr(pos, end - pos)))) return false;
    pos = end;
  }
  return true;
}

// The mode of the file a save replaces is kept (and its owner, where the
// process may give it); a new file gets ordinary permissions, not the 0600
// of mkstemp: files of the host are shared between users of the desk.
void Take_Mode_Of_Target(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    ::fchmod(fd, 0644);
    return;
  }
  if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      const int ignored = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
      (void)ignored;
    }
  }
  ::fchmod(fd, st.st_mode & 07777);
}

// Finishes a temporary file and renames it over the target; the bytes are
// the text converted to code page 850 when `text` is set. A target that
// became write-protected meanwhile is not replaced.
bool Commit_Temp(Temp_File& tmp, const std::string& target, std::string_view bytes, bool text = false) {
  bool ok = text ? Write_All_Cp850(tmp.fd, bytes) : Write_All(tmp.fd, bytes);
  ok = ok && ::fsync(tmp.fd) == 0;
  if (ok) Take_Mode_Of_Target(tmp.fd, target);
  if (::close(tmp.fd) != 0) ok = false;
  tmp.fd = -1;
  if (ok && Is_Write_Protected(target)) {
    ok = false;
    errno = EACCES;
  }
  ok = ok && ::rename(tmp.path.c_str(), target.c_str()) == 0;
  const int saved = errno;
  if (!ok) ::unlink(tmp.path.c_str());
  Release_Temp_Lock(tmp);
  errno = saved;
  return ok;
}

void Discard_Temp(Temp_File& tmp) {
  if (tmp.fd >= 0) ::close(tmp.fd);
  if (!tmp.path.empty()) ::unlink(tmp.path.c_str());
  Release_Temp_Lock(tmp);
  tmp.fd = -1;
}

// The bytes of an open file. Grown with realloc up to 1 MB (a large heap
// block is moved by remapping its pages, not copied); from there on in
// large blocks of their own (common/large_block.h), where the pages of a
// document of megabytes are touched as huge pages, and a doubling moves
// the written pages into the larger block instead of copying them.
class Byte_Buffer {
 public:
  Byte_Buffer() = default;
  Byte_Buffer(const Byte_Buffer&) = delete;
  Byte_Buffer& operator=(const Byte_Buffer&) = delete;
  ~Byte_Buffer() { Release(); }

  std::size_t size() const { return size_; }
  const char* data() const { return data_; }
  operator std::string_view() const { return {data_, size_}; }

  bool Assign(std::string_view bytes) {
    size_ = 0;
    return Write_At(0, bytes.data(), bytes.size());
  }
  bool append(const char* in, std::size_t count) { return Write_At(size_, in, count); }
  // Room for `count` bytes without a move.
  bool Reserve(std::size_t count) { return count <= capacity_ || Grow(count); }

  // Writes `count` bytes at `pos`; a gap after the end reads as zero bytes.
  bool Write_At(std::size_t pos, const char* in, std::size_t count) {
    if (count > SIZE_MAX - pos) return false;
    const std::size_t end = pos + count;
    if (end > capacity_) {
      std::size_t grown = std::max<std::size_t>(capacity_ < SIZE_MAX / 2 ? capacity_ * 2 : SIZE_MAX, 4096);
      if (grown < end) grown = end;
      if (!Grow(grown)) return false;
    }
    if (pos > size_) std::memset(data_ + size_, 0, pos - size_);
    if (count > 0) std::memcpy(data_ + pos, in, count);
    size_ = std::max(size_, end);
    return true;
  }

 private:
  bool Grow(std::size_t grown) {
    if (grown < kLarge_Block_Min) {
      char* moved = static_cast<char*>(std::realloc(data_, grown));
      if (moved == nullptr) return false;
      data_ = moved;
      capacity_ = grown;
      return true;
    }
    if (large_) {
      // The written pages move into the grown block, nothing is copied.
      auto* block = static_cast<char*>(Grow_Large_Block(data_, capacity_, grown));
      if (block == nullptr) return false;
      data_ = block;
      capacity_ = grown;
      return true;
    }
    auto* block = static_cast<char*>(Alloc_Large_Block(grown));
    if (block == nullptr) return false;
    if (size_ > 0) std::memcpy(block, data_, size_);
    Release();
    data_ = block;
    capacity_ = grown;
    large_ = true;
    return true;
  }
  void Release() {
    if (large_) Free_Large_Block(data_, capacity_);
    else std::free(data_);
    data_ = nullptr;
    large_ = false;
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool large_ = false;  // data_ is a large block, else from the heap
};

struct Cookie {
  std::string target;
  Byte_Buffer buf;  // UTF-8 text or raw bytes
  std::size_t pos = 0;
  bool text = true;
  bool writable = false;
  bool append = false;
  bool dirty = false;
  Temp_File tmp;
};

ssize_t Cookie_Read(void* c, char* out, size_t size) {
  auto* k = static_cast<Cookie*>(c);
  if (k->pos >= k->buf.size()) return 0;
  const std::size_t n = std::min(size, k->buf.size() - k->pos);
  std::memcpy(out, k->buf.data() + k->pos, n);
  k->pos += n;
  return static_cast<ssize_t>(n);
}

ssize_t Cookie_Write(void* c, const char* in, size_t size) {
  auto* k = static_cast<Cookie*>(c);
  if (!k->writable) {
    errno = EBADF;
    return -1;
  }
  if (k->append) k->pos = k->buf.size();
  if (!k->buf.Write_At(k->pos, in, size)) {
    errno = ENOMEM;
    return -1;
  }
  k->pos += size;
  k->dirty = true;
  return static_cast<ssize_t>(size);
}

int Cookie_Seek(void* c, off64_t* offset, int whence) {
  auto* k = static_cast<Cookie*>(c);
  off64_t base = 0;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<off64_t>(k->pos); break;
    case SEEK_END: base = static_cast<off64_t>(k->buf.size()); break;
    default: errno = EINVAL; return -1;
  }
  const off64_t target = base + *offset;
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  k->pos = static_cast<std::size_t>(target);
  *offset = target;
  return 0;
}

int Cookie_Close(void* c) {
  std::unique_ptr<Cookie> k(static_cast<Cookie*>(c));
  if (!k->writable) return 0;
  if (!k->dirty) {
    Discard_Temp(k->tmp);
    return 0;
  }
  if (k->tmp.fd < 0 && !Create_Temp_Beside(k->target, k->tmp)) return EOF;
  if (!Commit_Temp(k->tmp, k->target, k->buf, k->text)) {
    Discard_Temp(k->tmp);
    return EOF;
  }
  return 0;
}

}  // namespace

bool Write_All(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Native_Path(std::string_view path) {
  std::string out(path);
  for (char& ch : out)
    if (ch == '\\') ch = '/';
  return out;
}

bool Is_Regular_File(const std::string& path) {
  struct stat st {};
  return ::stat(Native_Path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Is_Directory(const std::string& path) {
  struct stat st {};
  return ::stat(Native_Path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Read_File_Bytes(const std::string& path, std::string& bytes) {
  const std::string native = Native_Path(path);
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read to the end whatever size the file had at the stat above.
  bytes.clear();
  std::size_t have = 0;
  std::size_t room = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
  bool ok = true;
  for (;;) {
    if (have == bytes.size()) bytes.resize(have + room);
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
    room = bytes.size();
  }
  const int saved = errno;
  ::close(fd);
  errno = saved;
  bytes.resize(have);
  return ok;
}

bool Write_File_Atomic(const std::string& path, std::string_view bytes) {
  std::string target;
  if (!Writable_Target(path, target)) return false;
  Temp_File tmp;
  if (!Create_Temp_Beside(target, tmp)) return false;
  if (!Commit_Temp(tmp, target, bytes)) {
    Discard_Temp(tmp);
    return false;
  }
  return true;
}

bool Read_Text_File(const std::string& path, std::string& utf8) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes)) return false;
  utf8 = Cp850_Text_To_Utf8(bytes);
  return true;
}

bool Write_Text_File(const std::string& path, std::string_view utf8) {
  // Converted piece by piece into the temporary file: a document of many
  // megabytes is not held a second time.
  std::string target;
  if (!Writable_Target(path, target)) return false;
  Temp_File tmp;
  if (!Create_Temp_Beside(target, tmp)) return false;
  if (!Commit_Temp(tmp, target, utf8, true)) {
    Discard_Temp(tmp);
    return false;
  }
  return true;
}

namespace {

// The bytes of a file as the stream's content: text converted straight
// into the stream's buffer.
bool Take_Bytes(Cookie& k, std::string_view bytes) {
  return k.text ? k.buf.Reserve(bytes.size() + bytes.size() / 4) && Append_Cp850_Text(bytes, k.buf)
                : k.buf.Assign(bytes);
}

FILE* Open_Cookie_Stream(std::unique_ptr<Cookie> k, const char* cmode) {
  cookie_io_functions_t io{};
  io.read = Cookie_Read;
  io.write = Cookie_Write;
  io.seek = Cookie_Seek;
  io.close = Cookie_Close;
  FILE* f = fopencookie(k.get(), cmode, io);
  if (f == nullptr) {
    Discard_Temp(k->tmp);
    return nullptr;
  }
  k.release();
  return f;
}

}  // namespace

FILE* KFile_Open(const std::string& path, const char* mode) {
  if (mode == nullptr || path.empty()) {
    errno = EINVAL;
    return nullptr;
  }
  const std::string m(mode);
  const char kind = m[0];
  if (kind != 'r' && kind != 'w' && kind != 'a') {
    errno = EINVAL;
    return nullptr;
  }
  const bool binary = m.find('b') != std::string::npos;
  const bool plus = m.find('+') != std::string::npos;
  const std::string target = Native_Path(path);

  // Plain reading of a binary file needs no copy in memory.
  if (kind == 'r' && binary && !plus) return std::fopen(target.c_str(), "rb");

  auto k = std::make_unique<Cookie>();
  k->target = target;
  if (kind != 'r' || plus) {
    if (!Writable_Target(target, k->target)) return nullptr;
  }
  k->text = !binary;
  k->writable = kind != 'r' || plus;
  k->append = kind == 'a';

  if (kind == 'r' || kind == 'a') {
    std::string bytes;
    if (!Read_File_Bytes(target, bytes)) {
      if (kind == 'r') {
        if (errno == 0) errno = ENOENT;
        return nullptr;
      }
      bytes.clear();
    }
    if (!Take_Bytes(*k, bytes)) {
      errno = ENOMEM;
      return nullptr;
    }
  }
  if (kind == 'a') k->pos = k->buf.size();

  if (k->writable && !Create_Temp_Beside(target, k->tmp)) return nullptr;
  // "w" replaces the file even when nothing is written; "r+" and "a" only
  // when something was.
  if (kind == 'w') k->dirty = true;

  return Open_Cookie_Stream(std::move(k), kind == 'r' ? (plus ? "r+" : "r") : (plus ? "w+" : "w"));
}

FILE* KFile_Open_Read_Bytes(std::string_view bytes) {
  auto k = std::make_unique<Cookie>();
  if (!Take_Bytes(*k, bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return Open_Cookie_Stream(std::move(k), "r");
}

bool Skip_File_Word(FILE* file) {
  int c = std::fgetc(file);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  if (c == EOF) return false;
  while (c != EOF && !std::isspace(c)) c = std::fgetc(file);
  if (c != EOF) std::ungetc(c, file);
  return true;
}

// --- temporary files -------------------------------------------------------

std::string Temporary_Path_Template(const std::string& target) {
  return target + kTemporary_Mark + std::string(kTemporary_Random, 'X');
}

// --- links and write protection --------------------------------------------

std::string Resolve_Link_Target(const std::string& path) {
  std::string at = Native_Path(path);
  for (int depth = 0; depth <= 40; ++depth) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return std::string();
    target.resize(static_cast<std::size_t>(n));
    if (!target.empty() && target[0] != '/') {
      const std::size_t slash = at.find_last_of('/');
      if (slash != std::string::npos) target = at.substr(0, slash + 1) + target;
    }
    at = target;
  }
  errno = ELOOP;
  return std::string();
}

bool Is_Write_Protected(const std::string& path) {
  const std::string native = Native_Path(path);
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(native.c_str(), W_OK) != 0 && errno != ENOENT;
}

bool Writable_Target(const std::string& path, std::string& target) {
  target = Resolve_Link_Target(path);
  if (target.empty()) return false;
  if (Is_Write_Protected(target)) {
    errno = EACCES;
    return false;
  }
  return true;
}

}  // namespace kuvo
