// Message router of the tool library and its small memory functions.
//
// uMessage_ formats a printf-style message and hands it out by the
// process-wide message mode:
//   0 host message (start value): the text goes to the host's message output,
//   1 console: the text and a line feed go to standard output,
//   2 collected lines, 3 none, 4 window text: nothing is written (this
//     program opens no list of collected lines and sets no message area).
//   A mode above 4 acts as mode 0.
// Leading style pairs "^b", "^2", "^p" are dropped in modes 0 and 1.
#pragma once

#include <cstddef>

namespace kuvo {

void uMessage_(const char* format, ...) __attribute__((format(printf, 1, 2)));
void uMessageMode_(int mode);
int uMessageMode();  // the current mode

// Receiver of mode 0 messages: by default the host's message output
// PrintMessage_ (host/velkwin.h) with a copy of the line on standard error;
// tests set their own.
using Host_Message_Fn = void (*)(const char* text);
void Set_Host_Message_Output(Host_Message_Fn fn);  // null restores the default

// Resizes the block through Mem_Realloc (null allocates). A total size of 0
// answers null without allocating. A failed allocation ends the program
// through Check_Alloc. clear != 0 sets the whole new block to zero bytes.
void* uRealloc_(void* block, std::size_t size, int clear);
// Frees *block through Mem_Free and sets it to null (nothing when null).
void uFreeN_(void** block);
template <class T>
void uFreeN_(T** block) {
  void* p = *block;
  uFreeN_(&p);
  *block = nullptr;
}

// Returns when the pointer is not null; otherwise shows "Speicher nicht
// ausreichend!" through uMessage_ and ends the process with a non-zero
// exit code.
void Check_Alloc(const void* pointer);

// Exit code of the fatal ends of the tool library.
inline constexpr int kFatal_Exit_Code = 1;

}  // namespace kuvo
