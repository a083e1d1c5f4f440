// Code page 850 at the file boundary.
//
// Texts are held as UTF-8 inside the program. Every file that the host
// environment or a sibling program reads (project file, document, exchange
// files, data sets) is written and read in code page 850, so the conversion
// happens exactly once, where bytes leave or enter the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuvo {

// Unicode code point of a code page 850 byte (0x00-0x7F map to themselves).
char32_t Cp850_To_Unicode(unsigned char byte);

// Code page 850 byte of a code point; answers false when the code page has
// no such character.
bool Unicode_To_Cp850(char32_t cp, unsigned char& byte);

// Whole-text conversions. A character outside code page 850, and a byte
// sequence that is not UTF-8, becomes '?'.
std::string Cp850_To_Utf8(std::string_view cp850);
std::string Utf8_To_Cp850(std::string_view utf8);

// Decodes the UTF-8 sequence at text[pos]; advances pos. Malformed input
// yields U+FFFD and advances by one byte.
char32_t Utf8_Next(std::string_view text, std::size_t& pos);
void Utf8_Append(std::string& out, char32_t cp);

}  // namespace kuvo
