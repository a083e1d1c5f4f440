#include "host/stdio_table.h"

// Process state: the program registers its one table once at start-up.
const JZT_Stdio_Table* _JZT_STDIO_FCT = nullptr;

int JZTSetStdioFctPtr_(const JZT_Stdio_Table* table) {
  if (table == nullptr || table->count != kJZT_Stdio_Entries) return 0;
  _JZT_STDIO_FCT = table;
  return 1;
}
