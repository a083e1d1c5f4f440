// The document table writer: one table as a "#SHOWTABLE" block of the output
// document, with the small memory functions of the tool library.
//
// A caller describes each column by a QdlTabelle_Spalte, made with
// Init_QdlTabelle_Spalten, and hands QdlTabelle the row count. The writer
// measures the headings, widens columns where needed, aligns headings and
// units, formats every cell by the column's kind (formatNumber_ for numbers,
// host/numformat.h), marks extreme values and writes the block between the
// vertical position steps of the document library.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "common/umessage.h"  // uRealloc_, uFreeN_, Check_Alloc

namespace kuvo {

// Coded values of number columns and what they show.
inline constexpr double kQdl_Minus_Infinity = -1e100;  // "-ý  "
inline constexpr double kQdl_Infinity = 1e100;         // " ý  "
inline constexpr double kQdl_Not_Given = 2e100;        // "n.e. "
inline constexpr double kQdl_Auto = 3e100;             // "auto"
inline constexpr double kQdl_Dashes = -2e100;          // "---"
inline constexpr double kQdl_Blank = -3e100;           // four blanks

// One reinforcement entry of a "GEW" column.
struct QdlTabelle_Bewehrung {
  int count = 0;           // number of bars (negative: "---")
  int bundle = 1;          // bars per bundle
  int diameter_index = 0;  // index into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

// Column descriptor, fields in the order of the tool library.
struct QdlTabelle_Spalte {
  std::string group;          // centred over a group; "=" continues the group
  std::string heading = "Nr"; // leading "-" left, "+" right, else centred
  std::string unit = "ZZ";    // unit, or kind: "TXT...", "GEW...", "CHAR", "ZZ"
  int width = 4;              // minimum width in characters
  int decimals = 0;           // decimals; start number ("ZZ"); text length
  const void* values = nullptr;  // doubles, text rows, bytes or Bewehrung
  int stride = -1;            // > 0: bytes between the values of two rows
  double factor = 1.0;        // numbers are multiplied by it for the output
  int underline_mark = 0;     // mark codes: 0, 1, 2, -1, -2, 3
  int bold_mark = 0;
  const int* row_bold = nullptr;  // non-zero: that row's cell in bold
  int sum = 0;                // number column: a sum row follows
  const int* note_keys = nullptr;  // not used by any table of this system
  int rule_after = 1;         // a vertical rule follows this column
  // One text per row, or null: a row whose text is not empty shows this
  // column's cell and then, in place of the cells after it, the text over
  // the columns (qdl::kRowTextOverColumns) — the reason of an element that
  // was not proved, written after its number.
  const std::string* row_texts = nullptr;
};

// Resizes `columns` to `count` descriptors, all with the initial values, and
// remembers `count` as the allocation count that QdlTabelle checks.
void Init_QdlTabelle_Spalten(int count, std::vector<QdlTabelle_Spalte>& columns);

// Writes one table (see docs/document-format.md). flags: 1 no unit line, 4 no
// vertical position steps around the block. title_counts (three numbers) and
// title_lines go together or are both null. Nothing is written for a null
// file or a count below 1. More columns than the last Init_QdlTabelle_Spalten
// allocated end the program with a message and exit code 1.
void QdlTabelle(FILE* doc, int column_count, int row_count,
                const QdlTabelle_Spalte* columns, const int* row_mask,
                const int* row_rules, int marked_cell, int flags,
                const int* title_counts, const std::string* title_lines,
                int note_count, const std::string* note_lines);

// The heading line before a table: a paragraph of style 7 (printf format, at
// most 255 characters); "²" becomes superscript 2 and the byte 0xFA ("·")
// superscript 3.
void Print_QdlTabelle_Titel(FILE* doc, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The title text as Print_QdlTabelle_Titel writes it (for the tests).
std::string Replace_Doc_Char(const std::string& title);

// Measured width of a document text: visible characters less one fifth of
// the characters in superscript or subscript (rounded down).
int Doc_Text_Width(const std::string& text);

}  // namespace kuvo
