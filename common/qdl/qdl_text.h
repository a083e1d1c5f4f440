// The document text stream: running text wrapped into paragraph blocks
// ("#SHOWPARA" ... "#END_OF_TEXT") of the output document.
//
// One process-wide stream: exactly one open text block at any time. Every
// text line is written with one leading blank; a new paragraph starts when
// the paragraph format changed or a fresh paragraph was requested since the
// last text. All operations answer 0 on success and -1 on failure; a null
// file makes every writing operation fail without output.
#pragma once

#include <cstdio>

namespace kuvo {

// Writes caller-defined lines into a paragraph head; answer 0 means failure.
using Doc_Head_Callback = int (*)(FILE* doc, void* user_data);

// Paragraph format, fields in the order of the head record.
struct Doc_Para_Format {
  int flags = 0;                          // presence bits set by the writer
  Doc_Head_Callback head_callback_1 = nullptr;
  Doc_Head_Callback head_callback_2 = nullptr;
  int style = 4;                          // 3 notes, 4 text, 5 headings, 7 titles
  double distance_1 = 0.0;                // one-shot distance
  double distance_2 = 0.0;
  int unit_1 = 2;                         // unit codes are bit sets
  int unit_2 = 2;
  double distance_3 = 0.0;
  double distance_4 = 0.0;
  int unit_3 = 2;
  int unit_4 = 2;
  double factor = 1.0;
  int pair_1 = 0;
  int pair_2 = 0;
  Doc_Head_Callback head_callback_3 = nullptr;
  void* user_data = nullptr;

  bool operator==(const Doc_Para_Format&) const = default;
};

// Closing record of a paragraph.
struct Doc_Close_Record {
  int flags = 0;
  double distance = 0.0;
  int unit = 2;
};

// Formats the text (printf) and writes it into the open block, opening the
// block or switching paragraphs first as needed. A formatted text of 1000
// characters or more writes nothing and answers -1.
int Write_Doc_Text(FILE* doc, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Closes the open block (-1 and nothing written when none is open); then
// requests a fresh paragraph with the default format. close_flags are merged
// into the flags of the closing record (the user comment passes 0x100000).
int End_Doc_Text(FILE* doc, int close_flags = 0);

// Current format := default format; the next text starts a new paragraph.
int Reset_Doc_Text_Format();

// Style number of the next text.
int Set_Doc_Text_Style(int style);

// Sets flag 0x2000 in the format of the open block (its closing record carries
// it).
int Flag_Doc_Text_End();

// For the tests: the stream back to "not initialised".
void Reset_Doc_Text_Stream_For_Test();

}  // namespace kuvo
