// Number reading and writing shared by the readers and writers of the
// material blocks of the annex files.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kuvo {

// Reads the numbers of a section body one after the other. The first number
// that cannot be read stops the scan: every later read answers false and
// leaves its field as it was, so that a body that breaks off keeps the
// defaults of its remaining fields.
class NAD_Scanner {
 public:
  explicit NAD_Scanner(FILE* file) : file_(file) {}
  bool Int(int& field) {
    int value;
    if (!ok_ || std::fscanf(file_, "%d", &value) != 1) return ok_ = false;
    field = value;
    return true;
  }
  bool Num(double& field) {
    double value;
    if (!ok_ || std::fscanf(file_, "%lf", &value) != 1) return ok_ = false;
    field = value;
    return true;
  }
  // Reads one word (at most 99 characters) without converting it.
  bool Word(std::string& word) {
    char buffer[100];
    if (!ok_ || std::fscanf(file_, "%99s", buffer) != 1) return ok_ = false;
    word = buffer;
    return true;
  }
  // Reads a number that the current layout no longer keeps.
  bool Skip() {
    double dropped = 0.0;
    return Num(dropped);
  }
  bool Ok() const { return ok_; }

 private:
  FILE* file_;
  bool ok_ = true;
};

// Writes the numbers of a section body, each after one blank; the first
// failed write stops the writer, and Ok() reports it.
class NAD_Writer {
 public:
  explicit NAD_Writer(FILE* file) : file_(file) {}
  void Int(int value) {
    if (ok_) ok_ = std::fprintf(file_, " %d", value) >= 0;
  }
  // A number with `decimals` places, as the layout of the section has it
  // (" %.2f", " %lf"). A value those places do not hold exactly (a k_mod of
  // 0.625 under "%.2f") is written in its shortest exact form instead, so
  // that reading the file gives back the very same number.
  void Num(double value, int decimals) {
    if (!ok_) return;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) != value) {
      const auto done = std::to_chars(text, text + sizeof text - 1, value);
      *done.ptr = '\0';
    }
    ok_ = std::fprintf(file_, " %s", text) >= 0;
  }
  void Text(const char* text) {
    if (ok_) ok_ = std::fputs(text, file_) >= 0;
  }
  void End_Line() { Text("\n"); }
  bool Ok() const { return ok_ && !std::ferror(file_); }

 private:
  FILE* file_;
  bool ok_ = true;
};

}  // namespace kuvo
