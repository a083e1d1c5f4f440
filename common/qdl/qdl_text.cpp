/*
 * Turns formatted text into paragraph blocks while tracking two formats: the pending one that the
 * next text will use, and the one the open paragraph was written with. Write_Text opens a block
 * from the idle state; within an open block it closes the paragraph and writes a new head when the
 * two formats differ or a reset has been counted since. The style setter and the reset touch only
 * the pending format, so they must come before the text they are meant for. End_Doc_Text ends the
 * block and leaves the stream idle with the default format.
 */
#include "common/qdl/qdl_text.h"

#include <cstdarg>
#include <string>

#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"

namespace kuvo {
namespace {

// line_start and mid_line both mean an open block; they differ in whether the next text still
// needs the leading blank.
enum class Stream_State { not_initialised, idle, line_start, mid_line };

struct Doc_Text_Stream {
  Stream_State state = Stream_State::not_initialised;
  Doc_Para_Format current;
  // Format of the open paragraph as its head was written, with the one-shot distance already
  // cleared; Write_Text compares it with current.
  Doc_Para_Format last;
  // Counts reset requests. While it differs from block_counter a new paragraph is due, even if the
  // reset format equals the open one.
  long reset_counter = 0;
  long block_counter = 0;
};

// Process state: the program writes one document at a time through this stream.
Doc_Text_Stream g_stream;

void Init_Stream() {
  if (g_stream.state != Stream_State::not_initialised) return;
  g_stream.state = Stream_State::idle;
  g_stream.current = Doc_Para_Format{};
  g_stream.last = Doc_Para_Format{};
  g_stream.reset_counter = 0;
  g_stream.block_counter = 0;
}

// A stored unit code is a bit set; it is written as 2, 1 or 4.
int Doc_Unit_Code(int unit) {
  // Bit 2 wins over bit 1, so 3 is written as 2; a code with neither bit, such as 0, is written as
  // 4.
  if (unit & 2) return 2;
  if (unit & 1) return 1;
  return 4;
}

int Printf(FILE* doc, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Printf(FILE* doc, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Print_C_V(doc, format, ap);
  va_end(ap);
  // Drops the character count, so that callers can test for 0 as they do with the qdl writers.
  return n < 0 ? -1 : 0;
}

// Head record of a format; with_keyword puts "\n#SHOWPARA\n" before it.
int Write_Doc_Para_Record(FILE* doc, Doc_Para_Format& f, bool with_keyword) {
  if (with_keyword) {
    if (qdl::Write_Raw(doc, "\n") != 0) return -1;
    if (qdl::Write_Keyword(doc, "#SHOWPARA") != 0) return -1;
  }
  // Derives the presence bits from the values, in the caller's format itself; bits not named
  // below, such as 0x80, stay as they were.
  auto put_bit = [&f](int bit, bool on) {
    f.flags = on ? (f.flags | bit) : (f.flags & ~bit);
  };
  put_bit(0x1, f.head_callback_1 != nullptr);
  put_bit(0x2, f.head_callback_2 != nullptr);
  put_bit(0x10, f.distance_1 != 0.0);
  put_bit(0x20, f.distance_3 != 0.0 || f.distance_4 != 0.0);
  put_bit(0x40, f.head_callback_3 != nullptr);
  put_bit(0x200, f.pair_1 != 0 || f.pair_2 != 0);
  put_bit(0x400, f.factor != 1.0);
  put_bit(0x800, f.distance_2 != 0.0);

  // The flags come first because they tell which optional lines follow. Those lines do not follow
  // the bit order: 0x400 and 0x800 are written before 0x200.
  if (qdl::Write_Hex_Line(doc, f.flags) != 0) return -1;
  if ((f.flags & 0x1) && f.head_callback_1(doc, f.user_data) == 0) return -1;
  if ((f.flags & 0x2) && f.head_callback_2(doc, f.user_data) == 0) return -1;
  if (qdl::Write_Int_Line(doc, f.style) != 0) return -1;
  if ((f.flags & 0x10) &&
      Printf(doc, "%d %.6g\n", Doc_Unit_Code(f.unit_1), f.distance_1) != 0)
    return -1;
  if ((f.flags & 0x20) &&
      Printf(doc, "%d %.6g %d %.6g\n", Doc_Unit_Code(f.unit_3), f.distance_3,
             Doc_Unit_Code(f.unit_4), f.distance_4) != 0)
    return -1;
  if ((f.flags & 0x40) && f.head_callback_3(doc, f.user_data) == 0) return -1;
  if ((f.flags & 0x400) && Printf(doc, "%.6g\n", f.factor) != 0) return -1;
  if ((f.flags & 0x800) &&
      Printf(doc, "%d %.6g\n", Doc_Unit_Code(f.unit_2), f.distance_2) != 0)
    return -1;
  if ((f.flags & 0x200) && Printf(doc, "%d %d\n", f.pair_1, f.pair_2) != 0)
    return -1;
  return 0;
}

// Reads both formats, so it has to run before Write_Text clears the one-shot distance and copies
// current over last.
Doc_Close_Record Make_Doc_Close_Record() {
  Doc_Close_Record r;
  if ((g_stream.current.flags & 0x80) && (g_stream.last.flags & 0x80)) {
    r.flags |= 0x100;
  }
  // A distance set while a block is open goes out with the close of the paragraph before it, not
  // with the next head.
  if (g_stream.current.distance_1 != 0.0) {
    r.distance = g_stream.current.distance_1;
    r.flags |= 0x1000;
  }
  if (g_stream.last.flags & 0x2000) r.flags |= 0x2000;
  return r;
}

// Closing record; a separator (flag 4) is followed by the next head, a final
// close by "-1".
int Write_Doc_Close_Record(FILE* doc, const Doc_Close_Record& r,
                           bool separator) {
  int flags = r.flags;
  // Bit 0x1000 is set again from the distance itself, so the flag and the distance line cannot
  // disagree.
  flags = r.distance != 0.0 ? (flags | 0x1000) : (flags & ~0x1000);
  flags = separator ? (flags | 4) : (flags & ~4);
  if (qdl::Write_Hex_Line(doc, flags) != 0) return -1;
  if ((flags & 0x1000) &&
      Printf(doc, "%d %.6g\n", Doc_Unit_Code(r.unit), r.distance) != 0)
    return -1;
  if (!separator && qdl::Write_List_End(doc) != 0) return -1;
  return 0;
}

int Write_Doc_End_Of_Text(FILE* doc) { return qdl::Write_End_Of_Text(doc); }
int Write_Doc_List_End(FILE* doc) { return qdl::Write_List_End(doc); }

// Skips UTF-8 continuation bytes: "m²" has three bytes but counts as two characters.
std::size_t Count_Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

int Write_Text(FILE* doc, const std::string& text) {
  Doc_Text_Stream& s = g_stream;
  if (s.state == Stream_State::idle) {
    if (Write_Doc_Para_Record(doc, s.current, true) != 0) return -1;
    if (Write_Doc_List_End(doc) != 0) return -1;
    s.state = Stream_State::line_start;
    // The head just written carried the distance; clearing it keeps it out of the next record.
    s.current.distance_1 = 0.0;
    s.block_counter = s.reset_counter = 0;
    // With formats and counters equal, the test below does not start a second paragraph in the
    // same call.
    s.last = s.current;
  }
  // The comparison covers every field, callbacks and flags included.
  if (!(s.current == s.last) || s.block_counter != s.reset_counter) {
    if (s.state == Stream_State::mid_line && qdl::Write_Raw(doc, "\n") != 0)
      return -1;
    s.state = Stream_State::line_start;
    const Doc_Close_Record r = Make_Doc_Close_Record();
    s.current.distance_1 = 0.0;
    if (Write_Doc_End_Of_Text(doc) != 0) return -1;
    if (Write_Doc_Close_Record(doc, r, true) != 0) return -1;
    if (Write_Doc_Para_Record(doc, s.current, false) != 0) return -1;
    if (Write_Doc_List_End(doc) != 0) return -1;
    s.block_counter = s.reset_counter;
    s.last = s.current;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    const std::size_t end = lf == std::string::npos ? text.size() : lf;
    // From a line start, "a\nb" gives " a\n b" and stays mid-line, so a following "c" is joined on
    // as " bc". An empty line becomes a single blank, and an empty text can open a block but
    // writes no line.
    if (s.state != Stream_State::mid_line) {
      if (qdl::Write_Raw(doc, " ") != 0) return -1;
      s.state = Stream_State::mid_line;
    }
    if (qdl::Write_Raw(doc, text.substr(start, end - start)) != 0) return -1;
    if (lf == std::string::npos) break;
    if (qdl::Write_Raw(doc, "\n") != 0) return -1;
    s.state = Stream_State::line_start;
    start = lf + 1;
  }
  return 0;
}

}  // namespace

int Write_Doc_Text(FILE* doc, const char* format, ...) {
  Init_Stream();
  if (!doc || !format) return -1;
  va_list ap;
  va_start(ap, format);
  // Formatting uses up a va_list, so the trial run gets a copy. The trial is needed because
  // Format_String_V answers an empty string on failure, which looks like an empty text.
  va_list probe;
  va_copy(probe, ap);
  const bool formattable = std::vsnprintf(nullptr, 0, format, probe) >= 0;
  va_end(probe);
  std::string text = Format_String_V(format, ap);
  va_end(ap);
  if (!formattable) return -1;
  // The text buffer holds 999 characters of code page 850.
  if (Count_Characters(text) >= 1000) return -1;
  return Write_Text(doc, text);
}

int End_Doc_Text(FILE* doc, int close_flags) {
  Init_Stream();
  int rc = -1;
  if (doc && g_stream.state != Stream_State::idle) {
    rc = 0;
    if (g_stream.state == Stream_State::mid_line &&
        qdl::Write_Raw(doc, "\n") != 0)
      rc = -1;
    if (rc == 0 && Write_Doc_End_Of_Text(doc) != 0) rc = -1;
    if (rc == 0) {
      Doc_Close_Record r = Make_Doc_Close_Record();
      r.flags |= close_flags;
      if (Write_Doc_Close_Record(doc, r, false) != 0) rc = -1;
    }
  }
  // Reached on failure too, so the stream ends up idle whether or not the close was written, and
  // the next text opens a new block.
  g_stream.state = Stream_State::idle;
  Reset_Doc_Text_Format();
  return rc;
}

int Reset_Doc_Text_Format() {
  Init_Stream();
  g_stream.current = Doc_Para_Format{};
  ++g_stream.reset_counter;
  return 0;
}

int Set_Doc_Text_Style(int style) {
  Init_Stream();
  g_stream.current.style = style;
  return 0;
}

// Marking only the open paragraph's format makes it differ from current, so a further text also
// closes this paragraph, with the flag in its closing record.
int Flag_Doc_Text_End() {
  Init_Stream();
  g_stream.last.flags |= 0x2000;
  return 0;
}

void Reset_Doc_Text_Stream_For_Test() { g_stream = Doc_Text_Stream{}; }

}  // namespace kuvo
