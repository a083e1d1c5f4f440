/*
 * Hands the host a table of stdio wrappers and keeps the parameter records that are exchanged with
 * it as text. Realloc_JZTParam does the sizing for reads as well: Read_JZTParam empties the
 * record, takes the counts, resizes, and then consumes integers, doubles and texts in the order in
 * which Write_JZTParam puts them out. PointOnBeam data wraps one such record behind a flags number
 * whose bit 0 decides whether the record follows in the file. The functions that answer a status
 * give 1 for success and 0 for failure, and a failed read can leave a partly filled record that
 * still has to be destroyed.
 */
#include "common/files/jztglue.h"
#include "common/cformat.h"

#include <cstdarg>
#include <string>

#include "common/files/kfile.h"
#include "common/mem.h"
#include "common/ttool.h"
#include "host/stdio_table.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// ---------------------------------------------------------------------------
// The program's standard-I/O functions as the host calls them. Streams are
// opened through the program's file boundary.

FILE* Glue_Open(const char* path, const char* mode) {
  // The path becomes a std::string in the call below, which must not be built from a null pointer.
  if (path == nullptr || mode == nullptr) return nullptr;
  return KFile_Open(path, mode);
}
// For a stream opened for writing through KFile_Open, closing is the step that converts the text
// and renames the temporary file over the target, so EOF here means that the file was not
// replaced.
int Glue_Close(FILE* f) { return std::fclose(f); }
std::size_t Glue_Read(void* d, std::size_t s, std::size_t n, FILE* f) { return std::fread(d, s, n, f); }
std::size_t Glue_Write(const void* d, std::size_t s, std::size_t n, FILE* f) { return std::fwrite(d, s, n, f); }
int Glue_Error(FILE* f) { return std::ferror(f); }
int Glue_Scan(FILE* f, const char* format, ...) {
  va_list ap;
  // Variable arguments cannot be passed on as they are, so the wrappers with an ellipsis go
  // through the va_list variants and keep the result until va_end has run.
  va_start(ap, format);
  const int r = std::vfscanf(f, format, ap);
  va_end(ap);
  return r;
}
int Glue_Print(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int r = std::vfprintf(f, format, ap);
  va_end(ap);
  return r;
}
int Glue_Seek(FILE* f, long offset, int origin) { return std::fseek(f, offset, origin); }
long Glue_Tell(FILE* f) { return std::ftell(f); }
int Glue_Setpos(FILE* f, const std::fpos_t* pos) { return std::fsetpos(f, pos); }
int Glue_Getpos(FILE* f, std::fpos_t* pos) { return std::fgetpos(f, pos); }
char* Glue_Gets(char* buffer, int size, FILE* f) { return std::fgets(buffer, size, f); }
int Glue_Getc(FILE* f) { return std::fgetc(f); }
int Glue_Puts(const char* text, FILE* f) { return std::fputs(text, f); }
int Glue_Putc(int c, FILE* f) { return std::fputc(c, f); }
int Glue_Ungetc(int c, FILE* f) { return std::ungetc(c, f); }
int Glue_Sscan(const char* text, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int r = std::vsscanf(text, format, ap);
  va_end(ap);
  return r;
}
int Glue_Sprint(char* buffer, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int r = std::vsprintf(buffer, format, ap);
  va_end(ap);
  return r;
}

// The entries are matched by position alone. Glue_Close and Glue_Error, or Glue_Scan and
// Glue_Print, have the same signature, so swapping them would compile without complaint. The table
// has static storage, so the pointer given to the host stays valid while the program runs.
const JZT_Stdio_Table kStdioTable = {
    kJZT_Stdio_Entries,
    Glue_Open,   Glue_Close, Glue_Read,  Glue_Write,  Glue_Error,  Glue_Scan,
    Glue_Print,  Glue_Seek,  Glue_Tell,  Glue_Setpos, Glue_Getpos, Glue_Gets,
    Glue_Getc,   Glue_Puts,  Glue_Putc,  Glue_Ungetc, Glue_Sscan,  Glue_Sprint,
};

int Non_Negative(int count) { return count < 0 ? 0 : count; }

}  // namespace

// ---------------------------------------------------------------------------

void Init_Host_Interface() {
  JZTSetStdioFctPtr_(&kStdioTable);
  Set_MouseWheel_Activity_(1);
}

// ---------------------------------------------------------------------------

int Init_JZTParam(JZTParam* record) {
  if (record == nullptr) return 0;
  record->integer_count = 0;
  record->double_count = 0;
  record->text_count = 0;
  record->integers = nullptr;
  record->doubles = nullptr;
  record->texts = nullptr;
  return 1;
}

int Realloc_JZTParam(JZTParam* record, int ni, int nd, int ns) {
  if (record == nullptr) return 0;
  ni = Non_Negative(ni);
  nd = Non_Negative(nd);
  ns = Non_Negative(ns);

  // A part whose count does not change is skipped, and its values stay as they are.
  if (ni != record->integer_count) {
    if (ni > 0) {
      auto* a = static_cast<std::int32_t*>(
          Mem_Realloc(KUVO_HERE, record->integers, sizeof(std::int32_t) * static_cast<std::size_t>(ni)));
      // The record's pointer is replaced only after success, so on this return it still refers to
      // the old array with the old count.
      if (a == nullptr) return 0;
      // Without an array nothing carries over, whatever the count says, and the new block is
      // filled from index 0. Growing from 2 to 5 entries clears indexes 2 to 4.
      const int old = record->integers != nullptr ? Non_Negative(record->integer_count) : 0;
      for (int i = old; i < ni; ++i) a[i] = 0;
      record->integers = a;
    } else {
      Mem_Free(KUVO_HERE, record->integers);
      record->integers = nullptr;
    }
    record->integer_count = ni;
  }

  if (nd != record->double_count) {
    if (nd > 0) {
      auto* a = static_cast<double*>(
          Mem_Realloc(KUVO_HERE, record->doubles, sizeof(double) * static_cast<std::size_t>(nd)));
      if (a == nullptr) return 0;
      const int old = record->doubles != nullptr ? Non_Negative(record->double_count) : 0;
      for (int i = old; i < nd; ++i) a[i] = 0.0;
      record->doubles = a;
    } else {
      Mem_Free(KUVO_HERE, record->doubles);
      record->doubles = nullptr;
    }
    record->double_count = nd;
  }

  if (ns != record->text_count) {
    // Taken before the resize because it bounds both loops: going from 3 texts to 1 frees slots 1
    // and 2, going from 1 to 3 sets slots 1 and 2 to null.
    const int old = record->texts != nullptr ? Non_Negative(record->text_count) : 0;
    // Texts beyond the new count are freed before the array shrinks, so
    // that a failing resize leaves no freed text behind in a slot.
    for (int i = ns; i < old; ++i) {
      Mem_Free(KUVO_HERE, record->texts[i]);
      record->texts[i] = nullptr;
    }
    if (ns > 0) {
      auto* a = static_cast<char**>(
          Mem_Realloc(KUVO_HERE, record->texts, sizeof(char*) * static_cast<std::size_t>(ns)));
      if (a == nullptr) return 0;
      // Slots must be null or hold an allocated text, since Destroy_JZTParam and _Read_String pass
      // them to Mem_Free.
      for (int i = old; i < ns; ++i) a[i] = nullptr;
      record->texts = a;
    } else {
      Mem_Free(KUVO_HERE, record->texts);
      record->texts = nullptr;
    }
    record->text_count = ns;
  }
  return 1;
}

void Destroy_JZTParam(JZTParam* record) {
  if (record == nullptr) return;
  if (record->texts != nullptr) {
    // The texts go first, as they can be reached only through the array freed below.
    for (int i = 0; i < record->text_count; ++i) Mem_Free(KUVO_HERE, record->texts[i]);
  }
  Mem_Free(KUVO_HERE, record->integers);
  Mem_Free(KUVO_HERE, record->doubles);
  Mem_Free(KUVO_HERE, record->texts);
  Init_JZTParam(record);
}

int Write_JZTParam(FILE* file, const JZTParam* record) {
  if (file == nullptr || record == nullptr) return 0;
  // The count line must agree with the values that follow, so a null array is written as 0 even if
  // its count is larger.
  const int ni = record->integers != nullptr ? Non_Negative(record->integer_count) : 0;
  const int nd = record->doubles != nullptr ? Non_Negative(record->double_count) : 0;
  const int ns = record->texts != nullptr ? Non_Negative(record->text_count) : 0;

  if (std::fprintf(file, "%d %d %d\n", ni, nd, ns) < 0) return 0;
  if (ni > 0) {
    for (int i = 0; i < ni; ++i) {
      if (std::fprintf(file, " %d", static_cast<int>(record->integers[i])) < 0) return 0;
    }
    if (std::fputc('\n', file) == EOF) return 0;
  }
  if (nd > 0) {
    for (int i = 0; i < nd; ++i) {
      // Six decimals keep seven significant digits: 1234567.89 is written as 1.234568e+06 and
      // reads back as 1234568.
      if (Print_C(file, " %.6e", record->doubles[i]) < 0) return 0;
    }
    if (std::fputc('\n', file) == EOF) return 0;
  }
  for (int i = 0; i < ns; ++i) {
    // Write_Quoted_Name signals success with 0, the reverse of the functions here.
    if (Write_Quoted_Name(file, record->texts[i]) != 0) return 0;
    if (std::fputc('\n', file) == EOF) return 0;
  }
  return 1;
}

int _Read_Double(FILE* file, double* values, int in_file, int slots) {
  if (file == nullptr) return 0;
  int read = 0;
  for (int i = 0; i < in_file; ++i) {
    double v = 0.0;
    if (std::fscanf(file, " %lf", &v) != 1) break;
    // Values without a slot are still consumed, so that the stream stands at the next part. With 5
    // in the file and 3 slots, indexes 0 to 2 are stored and the answer is 5.
    if (values != nullptr && i < slots) values[i] = v;
    ++read;
  }
  return read;
}

int _Read_String(FILE* file, char** texts, int in_file, int slots) {
  if (file == nullptr) return 0;
  int read = 0;
  std::string text;
  for (int i = 0; i < in_file; ++i) {
    if (!Read_Whole_Quoted_String(file, text)) break;
    if (texts != nullptr && i < slots) {
      // The copy is made before the old text is freed, so a failed copy leaves the slot intact.
      // That text is then not counted, and the caller sees a number below in_file.
      char* copy = Mem_Strdup(KUVO_HERE, text.c_str());
      if (copy == nullptr) break;
      Mem_Free(KUVO_HERE, texts[i]);
      texts[i] = copy;
    }
    ++read;
  }
  return read;
}

int Read_JZTParam(FILE* file, int ni, int nd, int ns, JZTParam* record, int mode) {
  if (file == nullptr || record == nullptr) return 0;
  // This clears the pointers without freeing anything, so the record passed in must not own arrays
  // or texts any more.
  Init_JZTParam(record);

  const int caller[3] = {ni, nd, ns};
  int in_file[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (caller[k] < 0) continue;
    if (std::fscanf(file, " %d", &in_file[k]) != 1) return 0;
    // A negative count in the file cannot be met by any number of values.
    if (in_file[k] < 0) return 0;
  }

  // If the caller gives 3 integers and the file holds 5, the record gets 3 with bit 0 clear and 5
  // with it set. If the file holds only 2, the third stays 0 in the first case.
  const bool sizes_from_file = (mode & 1) != 0;
  if (!Realloc_JZTParam(record, sizes_from_file ? in_file[0] : caller[0],
                        sizes_from_file ? in_file[1] : caller[1], sizes_from_file ? in_file[2] : caller[2]))
    return 0;

  for (int i = 0; i < in_file[0]; ++i) {
    int v = 0;
    if (std::fscanf(file, " %d", &v) != 1) return 0;
    if (i < record->integer_count) record->integers[i] = v;
  }
  if (_Read_Double(file, record->doubles, in_file[1], record->double_count) != in_file[1]) return 0;
  if (_Read_String(file, record->texts, in_file[2], record->text_count) != in_file[2]) return 0;
  return 1;
}

// ---------------------------------------------------------------------------

PointOnBeam_Data* create_PointOnBeam_Data(void* context) {
  // The context is only tested for null; nothing of it is kept in the record.
  if (context == nullptr) return nullptr;
  auto* record = static_cast<PointOnBeam_Data*>(Mem_Malloc(KUVO_HERE, sizeof(PointOnBeam_Data)));
  if (record == nullptr) return nullptr;
  record->flags = 0;
  // Needed before any failure path, because destroy_PointOnBeam_Data frees whatever these pointers
  // hold.
  Init_JZTParam(&record->parameters);
  return record;
}

PointOnBeam_Data* lies_PointOnBeam_Data(FILE* file, void* context) {
  if (file == nullptr || context == nullptr) return nullptr;
  PointOnBeam_Data* record = create_PointOnBeam_Data(context);
  if (record == nullptr) return nullptr;
  int flags = 0;
  if (std::fscanf(file, " %d", &flags) != 1) {
    destroy_PointOnBeam_Data(record);
    return nullptr;
  }
  record->flags = flags;
  // The three zeros are not sizes: being non-negative they ask for each count to be read from the
  // file, and mode 1 then sizes the record to them.
  if ((flags & 1) != 0 && !Read_JZTParam(file, 0, 0, 0, &record->parameters, 1)) {
    destroy_PointOnBeam_Data(record);
    return nullptr;
  }
  return record;
}

int write_PointOnBeam_Data(FILE* file, const PointOnBeam_Data* record) {
  if (file == nullptr || record == nullptr) return 0;
  // The flags are written whole, including bits other than bit 0: a value of 3 is followed by
  // parameters, a value of 2 is not.
  if (std::fprintf(file, "%d\n", static_cast<int>(record->flags)) < 0) return 0;
  if ((record->flags & 1) != 0 && !Write_JZTParam(file, &record->parameters)) return 0;
  return 1;
}

void destroy_PointOnBeam_Data(PointOnBeam_Data* record) {
  if (record == nullptr) return;
  Destroy_JZTParam(&record->parameters);
  Mem_Free(KUVO_HERE, record);
}

}  // namespace kuvo
