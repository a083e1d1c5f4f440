#include "common/cp850.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "host/cp850_table.h"

namespace kuvo {

char32_t Cp850_To_Unicode(unsigned char byte) {
  return byte < 0x80 ? char32_t(byte) : char32_t(kCp850_Upper[byte - 0x80]);
}

namespace {

// The byte of every character of the upper half, by its code point (0: no
// character of the code page); where the table named a character twice,
// its first byte.
constexpr std::size_t kHighest_Upper = [] {
  std::size_t m = 0;
  for (const char16_t c : kCp850_Upper) m = c > m ? c : m;
  return m;
}();
constexpr std::array<unsigned char, kHighest_Upper + 1> kUpper_Byte = [] {
  std::array<unsigned char, kHighest_Upper + 1> t{};
  for (std::size_t i = kCp850_Upper.size(); i-- > 0;) t[kCp850_Upper[i]] = static_cast<unsigned char>(0x80 + i);
  return t;
}();

}  // namespace

bool Unicode_To_Cp850(char32_t cp, unsigned char& byte) {
  if (cp < 0x80) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  if (cp > kHighest_Upper || kUpper_Byte[cp] == 0) return false;
  byte = kUpper_Byte[cp];
  return true;
}

char32_t Utf8_Next(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + len > s.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are not UTF-8.
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += len;
  return cp;
}

void Utf8_Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// The end of the run of ASCII bytes from pos (looked for eight bytes at a
// time): ASCII is the same in code page 850 and UTF-8.
std::size_t Ascii_Run_End(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  for (std::uint64_t w = 0; end + 8 <= text.size(); end += 8) {
    std::memcpy(&w, text.data() + end, 8);
    if ((w & 0x8080808080808080ULL) != 0) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end;
}

}  // namespace

std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() + cp850.size() / 4);
  std::size_t pos = 0;
  while (pos < cp850.size()) {
    // A run of ASCII stays as it is.
    const std::size_t end = Ascii_Run_End(cp850, pos);
    if (end > pos) {
      out.append(cp850.data() + pos, end - pos);
      pos = end;
      continue;
    }
    Utf8_Append(out, Cp850_To_Unicode(static_cast<unsigned char>(cp850[pos++])));
  }
  return out;
}

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // A run of ASCII stays as it is.
    const std::size_t end = Ascii_Run_End(utf8, pos);
    if (end > pos) {
      out.append(utf8.data() + pos, end - pos);
      pos = end;
      continue;
    }
    const char32_t cp = Utf8_Next(utf8, pos);
    unsigned char byte = '?';
    if (!Unicode_To_Cp850(cp, byte)) byte = '?';
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace kuvo
