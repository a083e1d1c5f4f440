// The program's table of standard-I/O functions, kept by the host.
//
// The host library and the program may each have their own copy of the
// standard I/O library. At start-up the program hands the host a table of its
// own functions (JZTSetStdioFctPtr_); code that writes a stream which the
// program opened (the output document) goes through the table offered back as
// _JZT_STDIO_FCT. Word 0 is the number of entries, 18; the entries follow in
// this fixed order.
#pragma once

#include <cstddef>
#include <cstdio>

struct JZT_Stdio_Table {
  int count;                                                        // 0: 18
  FILE* (*open_fct)(const char* path, const char* mode);            // 1: fopen
  int (*close_fct)(FILE* file);                                     // 2: fclose
  std::size_t (*read_fct)(void* data, std::size_t size, std::size_t n, FILE* file);         // 3: fread
  std::size_t (*write_fct)(const void* data, std::size_t size, std::size_t n, FILE* file);  // 4: fwrite
  int (*error_fct)(FILE* file);                                     // 5: ferror
  int (*scan_fct)(FILE* file, const char* format, ...);             // 6: fscanf
  int (*print_fct)(FILE* file, const char* format, ...);            // 7: fprintf
  int (*seek_fct)(FILE* file, long offset, int origin);             // 8: fseek
  long (*tell_fct)(FILE* file);                                     // 9: ftell
  int (*setpos_fct)(FILE* file, const std::fpos_t* pos);            // 10: fsetpos
  int (*getpos_fct)(FILE* file, std::fpos_t* pos);                  // 11: fgetpos
  char* (*gets_fct)(char* buffer, int size, FILE* file);            // 12: fgets
  int (*getc_fct)(FILE* file);                                      // 13: fgetc
  int (*puts_fct)(const char* text, FILE* file);                    // 14: fputs
  int (*putc_fct)(int c, FILE* file);                               // 15: fputc
  int (*ungetc_fct)(int c, FILE* file);                             // 16: ungetc
  int (*sscan_fct)(const char* text, const char* format, ...);      // 17: sscanf
  int (*sprint_fct)(char* buffer, const char* format, ...);         // 18: sprintf
};

inline constexpr int kJZT_Stdio_Entries = 18;

// Hands the host the program's table. The host keeps the pointer (the table
// must live for the process) and offers it as _JZT_STDIO_FCT. A null table or
// one whose word 0 is not 18 is refused: answers 0 and keeps the previous one.
// Answers 1 when taken.
int JZTSetStdioFctPtr_(const JZT_Stdio_Table* table);

// The table handed over last, or null before start-up handed one.
extern const JZT_Stdio_Table* _JZT_STDIO_FCT;
