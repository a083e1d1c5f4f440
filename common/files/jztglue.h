// Glue to the host: the standard-I/O table, the mouse wheel, and the
// parameter record JZTParam of the host's exchange library with its text form
// and the PointOnBeam data that carries one such record.
#pragma once

#include <cstdint>
#include <cstdio>

namespace kuvo {

// Called once at start-up after the graphics: hands the host the program's
// standard-I/O table (JZTSetStdioFctPtr_) and switches the mouse wheel on.
// The table's "open" entry is the program's file boundary (KFile_Open), so a
// stream the host opens through it is code page 850 on disk like every other.
void Init_Host_Interface();

// ---------------------------------------------------------------------------
// Parameter record. The caller owns the record; the record owns its arrays
// and texts, all allocated through the tagged allocator (common/mem.h).

struct JZTParam {
  std::int32_t integer_count;
  std::int32_t double_count;
  std::int32_t text_count;
  std::int32_t* integers;  // integer_count entries, or null
  double* doubles;         // double_count entries, or null
  char** texts;            // text_count entries (each a text or null), or null
};

// Sets all six fields to 0 or null. 1, or 0 for a null record.
int Init_JZTParam(JZTParam* record);

// Resizes the three parts (negative counts count as 0). New integers are 0,
// new doubles 0.0, new text slots null; texts beyond a smaller text count are
// freed. 1 on success; 0 for a null record or a failed resize (the parts
// adjusted before stay adjusted, the failing one keeps its array and count).
int Realloc_JZTParam(JZTParam* record, int integer_count, int double_count, int text_count);

// Frees the arrays and every text, then Init_JZTParam. The record itself is
// not freed.
void Destroy_JZTParam(JZTParam* record);

// Text form:
//   "%d %d %d\n"  integer, double and text count (0 for a null array);
//   " %d" per integer, then "\n"            (only with integers);
//   " %.6e" per double, then "\n"           (only with doubles);
//   «text» a line per text, «» for null    (only with texts).
// 1 on success, 0 for a null file or record or a failed write.
int Write_JZTParam(FILE* file, const JZTParam* record);

// Reads the text form. For each count in the order integers, doubles, texts:
// a caller's value of 0 or more means the count is read from the file, a
// negative one that it is taken as 0 and not read. With bit 0 of mode the
// record is sized to the file's counts, otherwise to the caller's values;
// values beyond the record's size are read and dropped. 1 on success, 0 on
// failure (the record keeps what was read; the caller destroys it).
int Read_JZTParam(FILE* file, int integer_count, int double_count, int text_count, JZTParam* record,
                  int mode);

// Read `in_file` values, store those with an index below `slots`; answer the
// number read.
int _Read_Double(FILE* file, double* values, int in_file, int slots);
int _Read_String(FILE* file, char** texts, int in_file, int slots);

// ---------------------------------------------------------------------------
// PointOnBeam data: one allocated record; bit 0 of flags says that the
// parameter record is present. Text form: the flags "%d\n", then the text
// form of the parameters when bit 0 is set.

struct PointOnBeam_Data {
  std::int32_t flags;
  JZTParam parameters;
};

// New record with flags 0 and empty parameters; null for a null context or
// exhausted memory.
PointOnBeam_Data* create_PointOnBeam_Data(void* context);
// New record read from the file; null for a null file or context or when
// reading fails.
PointOnBeam_Data* lies_PointOnBeam_Data(FILE* file, void* context);
// 1 on success, 0 for a null file or record or a failed write.
int write_PointOnBeam_Data(FILE* file, const PointOnBeam_Data* record);
// Destroys the parameters and frees the record; null does nothing.
void destroy_PointOnBeam_Data(PointOnBeam_Data* record);

}  // namespace kuvo
