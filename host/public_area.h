// The host's public area: a block of shared memory that the host keeps for
// the programs it runs. Its job part is a mailbox with one slot (lock,
// action, answer word, an integer parameter and four text fields of 256
// bytes). Here the area is the POSIX shared memory object
// "/Windows_Global_Data_Storage", or the name in JZT_PUBLIC_AREA. The program
// opens it and never creates it: the host owns it.
//
// Integers of the area are 32-bit, little-endian, at 4-byte aligned offsets;
// the words that the host and the program both touch (lock, answer) are read
// and written atomically.
#pragma once

#include <cstdint>
#include <string>

// Offsets of the job part (bytes from the start of the area).
constexpr int kPA_Lock = 1168;
constexpr int kPA_Action = 1172;
constexpr int kPA_Message = 1176;
constexpr int kPA_IData0 = 1180;
constexpr int kPA_CData0 = 1340;  // cdata[i] at kPA_CData0 + 256 · i, i = 0..3
constexpr int kPA_Text_Size = 256;
// Bytes the program uses and writes back; the host's area is at least that large.
constexpr int kPA_Size = 2620;

// Name of the shared memory object: JZT_PUBLIC_AREA when set, else
// "/Windows_Global_Data_Storage".
std::string Public_Area_Name_();

// Maps the area unless it is mapped already. When the object does not exist
// or cannot be opened it prints "Can't access MapFile\n", when it is smaller
// than kPA_Size or cannot be mapped "Can't address MapFile\n", to standard
// output; the area then stays unmapped and the next call tries again. Once
// mapped it stays mapped for the life of the process.
void Connect_Public_Area();

// The mapped area, null while unmapped.
unsigned char* Public_Area_View();

// Writes the first kPA_Size bytes back (msync); nothing while unmapped.
void Flush_Public_Area();

// Atomic read and write of a 32-bit word of the mapped area.
int32_t Public_Area_Load(int offset);
void Public_Area_Store(int offset, int32_t value);

// Takes the slot: one compare-and-exchange of lock from 0 to window_id.
// False when lock was not 0 (the area is left as found).
bool Public_Area_Take_Lock(int32_t window_id);

// Forgets the mapping (unmaps it); for tests that replace the host's area.
void Disconnect_Public_Area_();
