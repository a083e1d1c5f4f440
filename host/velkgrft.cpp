#include "host/velkgrft.h"

#include <string>

#include "host/numformat.h"

namespace {

// A record's text stands on one line: line breaks inside it become blanks so
// that the next keyword still begins a line.
std::string One_Line(const char* text) {
  std::string s = text ? text : "";
  for (char& c : s) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return s;
}

// Number of bytes of the UTF-8 sequence that starts with b (1 for a stray
// continuation byte, so that malformed text still advances).
std::size_t Utf8_Length(unsigned char b) {
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

constexpr const char* kMarkup = "\xE2\x95\xAC";  // "╬", U+256C

// A length of a layout record ("%.4f"); a value that is not a number is
// written as the word that says so and noted (host/numformat.h), never as
// "nan".
std::string Length_Text(float value) {
  const double v = double(value);
  if (!Printable_Number(v)) {
    Note_Not_Printable(v, "%.4f");
    return kNot_Printable_Text;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

}  // namespace

void QDL_reserveSpaceCM_(FILE* doc, float height_cm) {
  if (!doc) return;
  std::fprintf(doc, "#RESERVESPACE\n%s\n", Length_Text(height_cm).c_str());
}

void QDL_setYPositionCM_(FILE* doc, int mode, float distance_cm) {
  if (!doc) return;
  std::fprintf(doc, "#MOVEYPOS\n%d %s\n", mode, Length_Text(distance_cm).c_str());
}

void QDL_storeYPosition_(FILE* doc, int slot) {
  if (!doc) return;
  std::fprintf(doc, "#STOREYPOS\n%d\n", slot);
}

void QDL_restoreYPosition_(FILE* doc, int slot) {
  if (!doc) return;
  std::fprintf(doc, "#RESTOREYPOS\n%d\n", slot);
}

void QDL_pushMargins_(FILE* doc, int what) {
  if (!doc) return;
  std::fprintf(doc, "#PUSHMARGINS\n%d\n", what);
}

void QDL_popMargins_(FILE* doc) {
  if (!doc) return;
  std::fputs("#POPMARGINS\n0\n", doc);
}

void QDL_setMarginsCM_(FILE* doc, int mode, float left_cm, float right_cm) {
  if (!doc) return;
  std::fprintf(doc, "#SETMARGINSCM\n%d %s %s\n", mode, Length_Text(left_cm).c_str(),
               Length_Text(right_cm).c_str());
}

void QDL_setFlags_(FILE* doc, int flags) {
  if (!doc) return;
  std::fprintf(doc, "#SETFLAGS\n %d\n\n", flags);
}

void QDL_setLayout_(FILE* doc, int layout) {
  if (!doc) return;
  std::fprintf(doc, "#SETLAYOUT\n%d\n", layout);
}

void QDL_setBookmark_(FILE* doc, int kind, const char* text) {
  if (!doc) return;
  if (text) {
    std::fprintf(doc, "#BOOKMARK\n%d 1\n %s\n", kind, One_Line(text).c_str());
  } else {
    std::fprintf(doc, "#BOOKMARK\n%d 0\n", kind);
  }
}

void QDL_setBookmarkInt_(FILE* doc, int kind, int value) {
  if (!doc) return;
  std::fprintf(doc, "#BOOKMARKINT\n%d %d\n", kind, value);
}

void QDL_setPageHeaderString_(FILE* doc, const char* text) {
  if (!doc) return;
  std::fprintf(doc, "#PAGEHEADER\n %s\n", One_Line(text).c_str());
}

int MT_String_Length_(const char* text) {
  if (!text) return 0;
  const std::string s = text;
  const std::string markup = kMarkup;
  int length = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, markup.size(), markup) == 0) {
      i += markup.size();
      if (i >= s.size()) break;
      if (s[i] == '{') {
        // Inline object: nothing of it is visible text.
        const std::size_t end = s.find('}', i);
        i = end == std::string::npos ? s.size() : end + 1;
      } else {
        i += Utf8_Length(static_cast<unsigned char>(s[i]));
      }
      continue;
    }
    i += Utf8_Length(static_cast<unsigned char>(s[i]));
    ++length;
  }
  return length;
}
