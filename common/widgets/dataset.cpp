// Named data sets: the library file, its entry list and the sheet.

#include "common/widgets/dataset.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/ttool.h"
#include "common/widgets/progress.h"
#include "common/widgets/textfield.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "common/textwidth.h"

namespace kuvo {

namespace {

constexpr const char* kKeyMark = "##### ";
constexpr const char* kNameMark = "~~~~~ ";
constexpr std::size_t kMarkLen = 6;

// Colours of the list, taken once.
struct List_Colours {
  bool ready = false;
  int current_box = 0;  // RGB 160, 224, 128
  int date = 0;         // RGB 130, 130, 130
  int black = 0;
  int icon_body = 0;    // RGB 192, 160, 64
  int icon_edge = 0;    // RGB 128, 128, 64
};

// The data sets and their sheet: the library read last with the sheet's
// places, the colours, and the entry clicked in the list (the list's
// hotspots point to it).
struct Dataset_State {
  PSC_Library library;
  bool palette_asked = false;
  List_Colours colours;
  int list_click = 0;  // entry number (from 1) of the clicked list line
};

Dataset_State& State() {
  // Process state: the library of the kind last edited and the sheet's
  // places are kept from one opening of the sheet to the next.
  static Dataset_State state;
  return state;
}

bool Starts_With(const std::string& text, std::size_t pos, const char* mark) {
  return text.compare(pos, std::strlen(mark), mark) == 0;
}

std::string Trim_Blanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// One line of the file text: its start and its end (the offset of the line
// feed, or the end of the text).
struct Line_Span {
  std::size_t start;
  std::size_t end;
};

std::vector<Line_Span> Split_Lines(const std::string& text) {
  std::vector<Line_Span> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back({pos, end});
    pos = end + 1;
  }
  return lines;
}

// Offset just behind the line that starts at `pos`.
std::size_t Next_Line(const std::string& text, std::size_t pos) {
  const std::size_t end = text.find('\n', pos);
  return end == std::string::npos ? text.size() : end + 1;
}

void Show_Psc_Message(const char* title, const std::vector<std::string>& lines) {
  Init_Message_();
  Set_Message_Title_(title);
  for (const auto& line : lines) Fill_Message_(line.c_str());
  Draw_Message_();
}

// Reads the library as UTF-8 text with its line ends as they are (a CR
// before LF is kept, so that a rewrite gives the other sets back byte for
// byte); false when it cannot be read (also when the reading throws, as it
// does for a folder of that name).
bool Read_Library(const std::string& path, std::string& text) {
  std::string bytes;
  try {
    if (!Read_File_Bytes(path, bytes)) return false;
  } catch (const std::exception&) {
    return false;
  }
  text = Cp850_To_Utf8(bytes);
  return true;
}

// The rest of a header line behind its mark, without a CR of a CRLF end.
std::string Rest_Of_Line(const std::string& text, std::size_t start, std::size_t end) {
  std::string rest = text.substr(start + kMarkLen, end - start - kMarkLen);
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  return rest;
}

// Text written by a callback into a FILE* kept in memory.
class Memory_File {
 public:
  Memory_File() : file_(open_memstream(&data_, &size_)) {}
  ~Memory_File() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  Memory_File(const Memory_File&) = delete;
  Memory_File& operator=(const Memory_File&) = delete;
  FILE* get() { return file_; }
  std::string Take() {
    if (file_ == nullptr) return std::string();
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  FILE* file_ = nullptr;
};

// "\n" becomes "\r\n" (for a library whose lines end so).
std::string With_Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  return out;
}

bool File_Exists(const std::string& path) {
  struct stat st {};
  return ::stat(Native_Path(path).c_str(), &st) == 0;
}

}  // namespace

PSC_Library& PSC_State() { return State().library; }

void Init_PSC_Colors() {
  // The list icon is drawn from host colours taken once; the palette of the
  // icon: black, white, RGB 128/128/64, 192/160/64, 224/192/64.
  bool& asked = State().palette_asked;
  if (asked) return;
  asked = true;
  Nearest_RGB_Color_(0, 0, 0);
  Nearest_RGB_Color_(255, 255, 255);
  Nearest_RGB_Color_(128, 128, 64);
  Nearest_RGB_Color_(192, 160, 64);
  Nearest_RGB_Color_(224, 192, 64);
}

std::string PSC_Library_Path() {
  const char* dram = JZTGetEnv_("DRAM");
  const char* program = CurOb_Programstring_();
  if (dram == nullptr || *dram == '\0' || program == nullptr || *program == '\0')
    return std::string();
  return std::string(dram) + "\\" + program + ".PSC";
}

std::string PSC_Date_Text(uint32_t time) {
  static const char* const kWeekday[7] = {"Sonntag",    "Montag",  "Dienstag",
                                          "Mittwoch",   "Donnerstag",
                                          "Freitag",    "Samstag"};
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm local {};
  localtime_r(&t, &local);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "gespeichert am %s, %d. %d. %d %d:%02d Uhr",
                kWeekday[local.tm_wday % 7], local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min);
  return buffer;
}

void New_PSC_Entry(const PSC_Entry& entry) { PSC_State().entries.push_back(entry); }

void Remove_PSC_Entry(int index) {
  auto& st = PSC_State();
  if (index < 0 || index >= static_cast<int>(st.entries.size())) return;
  st.entries.erase(st.entries.begin() + index);
  if (st.current == index) st.current = -1;
  else if (st.current > index) --st.current;
}

void Read_PSC_File(const char* key, const std::string& path_in) {
  auto& st = PSC_State();
  Init_PSC_Colors();
  st.entries.clear();
  st.current = -1;
  st.path = path_in.empty() ? PSC_Library_Path() : path_in;
  if (st.path.empty()) return;
  std::string text;
  if (!Read_Library(st.path, text)) return;  // a missing file: empty list

  const std::vector<Line_Span> lines = Split_Lines(text);
  auto rest = [&](const Line_Span& l) { return Rest_Of_Line(text, l.start, l.end); };
  std::size_t i = 0;
  while (i < lines.size()) {
    if (!Starts_With(text, lines[i].start, kKeyMark) ||
        lines[i].end - lines[i].start < kMarkLen) {
      ++i;
      continue;
    }
    // The next two lines must both begin with "~~~~~ "; otherwise the scan
    // goes on from the line that failed.
    if (i + 1 >= lines.size() || !Starts_With(text, lines[i + 1].start, kNameMark)) {
      ++i;
      continue;
    }
    if (i + 2 >= lines.size() || !Starts_With(text, lines[i + 2].start, kNameMark)) {
      i += 2;
      continue;
    }
    PSC_Entry e;
    e.position = static_cast<int32_t>(lines[i].start);
    e.key = Cut_Chars(rest(lines[i]), kPscTextMax);
    e.name = Cut_Chars(rest(lines[i + 1]), kPscTextMax);
    unsigned long t = 0;
    if (std::sscanf(rest(lines[i + 2]).c_str(), "%lu", &t) != 1) t = 0;
    e.time = static_cast<uint32_t>(t);
    e.date_text = Cut_Chars(PSC_Date_Text(e.time), kPscTextMax);
    e.state = (key != nullptr && e.key == key) ? kPscShown : kPscOtherKind;
    New_PSC_Entry(e);
    i += 3;
  }
}

int Write_PSC_File(const char* key, const char* name) {
  auto& st = PSC_State();
  if (st.path.empty()) st.path = PSC_Library_Path();
  if (st.path.empty()) {
    Show_Psc_Message("Installationsfehler",
                     {"Das DRAM-Verzeichnis", "ist nicht ermittelbar!",
                      "Der Datensatz kann nicht gespeichert werden."});
    return 0;
  }

  // The library as it stands now. A library that exists but cannot be read
  // is reported and left alone: copying it as empty would lose every set.
  std::string old_text;
  if (!Read_Library(st.path, old_text)) {
    if (File_Exists(st.path)) {
      Show_Psc_Message("Fehler", {"Die Datei", Native_Path(st.path),
                                  "kann nicht gelesen werden.",
                                  "Die Datensätze bleiben unverändert."});
      return 0;
    }
    old_text.clear();
  }
  // The entries point into the file as it was read; when it has changed
  // since, their positions no longer fit and nothing is written.
  for (const auto& e : st.entries) {
    if (static_cast<std::size_t>(e.position) >= old_text.size() ||
        !Starts_With(old_text, static_cast<std::size_t>(e.position), kKeyMark)) {
      Show_Psc_Message("Fehler", {"Die Datei", Native_Path(st.path),
                                  "wurde inzwischen verändert.",
                                  "Die Datensätze bleiben unverändert."});
      return 0;
    }
  }

  // The library keeps its line ends: CRLF when its first line ends so.
  const std::size_t first_lf = old_text.find('\n');
  const bool crlf = first_lf != std::string::npos && first_lf > 0 && old_text[first_lf - 1] == '\r';
  const char* eol = crlf ? "\r\n" : "\n";

  // Text in front of the first data set is no data set but kept as it is.
  const std::size_t first =
      st.entries.empty() ? old_text.size() : static_cast<std::size_t>(st.entries[0].position);
  std::string body = old_text.substr(0, first);
  for (std::size_t i = 0; i < st.entries.size(); ++i) {
    const PSC_Entry& e = st.entries[i];
    std::size_t from = static_cast<std::size_t>(e.position);
    const std::size_t to = (i + 1 < st.entries.size())
                               ? static_cast<std::size_t>(st.entries[i + 1].position)
                               : old_text.size();
    if (e.state == kPscDeleted) continue;
    if (e.state == kPscRenamed) {
      body += "##### " + e.key + eol + "~~~~~ " + e.name + eol + "~~~~~ " +
              std::to_string(static_cast<unsigned long>(e.time)) + eol;
      for (int k = 0; k < 3; ++k) from = Next_Line(old_text, from);
      if (from > to) from = to;
    }
    body.append(old_text, from, to - from);
  }
  if (name != nullptr) {
    // A last data set without its closing line feed must not run into the
    // new header.
    if (!body.empty() && body.back() != '\n') body += eol;
    std::string added = std::string("##### ") + (key != nullptr ? key : "") + "\n~~~~~ " +
                        Trim_Blanks(name) + "\n~~~~~ " +
                        std::to_string(static_cast<unsigned long>(static_cast<uint32_t>(std::time(nullptr)))) +
                        "\n";
    Memory_File data;
    if (data.get() == nullptr) {
      Show_Psc_Message("Fehler", {"Speicher nicht ausreichend.",
                                  "Die Datensätze bleiben unverändert."});
      return 0;
    }
    if (st.write) st.write(data.get(), st.user);
    added += data.Take() + "\n";
    body += crlf ? With_Crlf(added) : added;
  }
  // The rewrite goes to a unique temporary file beside the library that
  // replaces it only when it is complete.
  if (!Write_File_Atomic(st.path, Utf8_To_Cp850(body))) {
    Show_Psc_Message("Fehler", {"Die Datei", Native_Path(st.path),
                                "kann nicht geschrieben werden.",
                                "Die Datensätze bleiben unverändert."});
    return 0;
  }
  st.changed = 0;
  return 1;
}

int Save_PSC_Data(const char* key, const char* name) {
  auto& st = PSC_State();
  const std::string trimmed = Trim_Blanks(name != nullptr ? name : "");
  if (trimmed.empty()) {
    Show_Psc_Message("Hinweis", {"Bitte geben Sie eine lesbare Bezeichnung",
                                 "für den Datensatz ein."});
    return 0;
  }
  int replaced = -1;
  for (std::size_t i = 0; i < st.entries.size(); ++i) {
    const PSC_Entry& e = st.entries[i];
    if ((e.state == kPscShown || e.state == kPscRenamed) && e.name == trimmed &&
        key != nullptr && e.key == key) {
      Init_Message_();
      Set_Message_Title_("Nachfrage");
      Fill_Message_("Der Datensatz mit der Bezeichnung");
      Fill_Message_(trimmed.c_str());
      Fill_Message_("existiert bereits!");
      Fill_Message_("Soll der Datensatz überschrieben werden?");
      if (!Answer_is_Yes_(1)) return 0;
      replaced = static_cast<int>(i);
      break;
    }
  }
  int old_state = 0;
  if (replaced >= 0) {
    old_state = st.entries[replaced].state;
    st.entries[replaced].state = kPscDeleted;
  }
  if (!Write_PSC_File(key, trimmed.c_str())) {
    if (replaced >= 0) st.entries[replaced].state = old_state;
    return 0;
  }
  return 1;
}

int Load_PSC_Data() {
  auto& st = PSC_State();
  if (st.current < 0 || st.current >= static_cast<int>(st.entries.size())) return 0;
  std::string text;
  if (!Read_Library(st.path, text)) return 0;
  std::size_t pos = static_cast<std::size_t>(st.entries[st.current].position);
  // The entry must still begin there (the file may have changed since it was
  // read); then the three header lines are skipped.
  if (pos >= text.size() || !Starts_With(text, pos, kKeyMark)) return 0;
  for (int k = 0; k < 3; ++k) pos = Next_Line(text, pos);
  // The read function gets the rest of the file as the program reads text
  // files: UTF-8 with LF line ends.
  std::string rest;
  for (std::size_t i = pos; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) rest += text[i];
  FILE* f = fmemopen(rest.data(), rest.size() + (rest.empty() ? 1 : 0), "r");
  if (f == nullptr) return 0;
  if (st.read) st.read(f, st.user);
  std::fclose(f);
  return 1;
}

void Delete_PSC_Data() {
  auto& st = PSC_State();
  if (st.current < 0 || st.current >= static_cast<int>(st.entries.size())) return;
  st.entries[st.current].state = kPscDeleted;
  st.changed = 1;
  auto shown = [&](int i) {
    return st.entries[i].state == kPscShown || st.entries[i].state == kPscRenamed;
  };
  const int n = static_cast<int>(st.entries.size());
  int next = -1;
  for (int i = st.current + 1; i < n; ++i)
    if (shown(i)) { next = i; break; }
  if (next < 0)
    for (int i = st.current - 1; i >= 0; --i)
      if (shown(i)) { next = i; break; }
  st.current = next;
}

int Apply_PSC_Rename(const char* new_name) {
  auto& st = PSC_State();
  if (st.current < 0 || st.current >= static_cast<int>(st.entries.size())) return 0;
  const std::string trimmed = Cut_Chars(Trim_Blanks(new_name != nullptr ? new_name : ""),
                                        kPscTextMax);
  if (trimmed.empty()) return 0;
  st.entries[st.current].name = trimmed;
  st.entries[st.current].state = kPscRenamed;
  st.changed = 1;
  return 1;
}

}  // namespace kuvo

// ---- The sheets --------------------------------------------------------------

namespace kuvo {

namespace {

constexpr int kEventSave = 11;
constexpr int kEventLoad = 21;
constexpr int kEventDelete = 22;
constexpr int kEventRename = 23;
constexpr int kEventCancel = 1;
constexpr int kEventOk = 4;
constexpr int kEventList = 100;
constexpr int kEventForm = 101;
constexpr int kTabSave = 10001;
constexpr int kEntryHeight = 31;

const List_Colours& Psc_Colours() {
  List_Colours& c = State().colours;
  if (!c.ready) {
    c.ready = true;
    c.current_box = Nearest_RGB_Color_(160, 224, 128);
    c.date = Nearest_RGB_Color_(130, 130, 130);
    c.black = Nearest_RGB_Color_(0, 0, 0);
    c.icon_body = Nearest_RGB_Color_(192, 160, 64);
    c.icon_edge = Nearest_RGB_Color_(128, 128, 64);
  }
  return c;
}

bool Shown(const PSC_Entry& e) { return e.state == kPscShown || e.state == kPscRenamed; }

}  // namespace

void Draw_PSC_List(int area) {
  const auto& st = PSC_State();
  const List_Colours& c = Psc_Colours();
  Clear_Area_Items(area);
  int width = 0, height = 0;
  Get_Area_View_Size(area, &width, &height);
  int y = 0;
  for (std::size_t i = 0; i < st.entries.size(); ++i) {
    const PSC_Entry& e = st.entries[i];
    if (!Shown(e)) continue;
    const bool current = static_cast<int>(i) == st.current;
    if (current) Add_Box_to_Area(area, 0, y, width - 1, y + kEntryHeight - 2, c.current_box);
    // The icon: a small folder-like sheet.
    Add_Box_to_Area(area, 4, y + 6, 20, y + 24, c.icon_edge);
    Add_Box_to_Area(area, 6, y + 8, 18, y + 22, c.icon_body);
    Add_Text_to_Area(area, 28, y + 13, e.name.c_str(), 0x1000 | 0x10000, c.black, 0);
    Add_Text_to_Area(area, 28, y + 26, e.date_text.c_str(), 0x1001, current ? c.black : c.date, 0);
    Add_Hotspot_to_Area(area, 0, y, width - 1, y + kEntryHeight - 1, static_cast<int>(i) + 1,
                        &State().list_click);
    y += kEntryHeight;
  }
  Update_Scrollable_Area(area);
}

int Rename_PSC_Data() {
  auto& st = PSC_State();
  if (st.current < 0 || st.current >= static_cast<int>(st.entries.size())) return 0;
  const int w = 430, h = 140;
  int x1 = st.rename_x, y1 = st.rename_y;
  if (x1 < 0 || y1 < 0) {
    x1 = (_NPIXEL_X - w) / 2;
    y1 = (_NPIXEL_Y - h) / 2;
  }
  int x2 = x1 + w, y2 = y1 + h;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  int dx = 0, dy = 0;
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Datensatz umbenennen", 0);
  Set_Prop_Sheet_Help_Topic_("DATENSAETZE");
  Prop_Sheet_Displacement_(&dx, &dy);
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 28, x2 - 10, y1 + 70, 0, 0);
  Set_Area_Frame(area, 0);
  Add_Text_to_Area(area, 4, 14, "neuer Name für", 0x1000, Psc_Colours().black, 0);
  Add_Text_to_Area(area, 4, 32, st.entries[st.current].name.c_str(), 0x1000 | 0x10000,
                   Psc_Colours().black, 0);
  std::vector<char> field;
  field = Text_Field_Buffer(st.entries[st.current].name, kPscTextMax);
  Add_Text_to_PS_(x1 + 14, y1 + 76, kPscTextMax, 1, 0, field.data());
  Add_Single_Button_to_PS_(x2 - 80, y2 - 34, 0, kEventCancel, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x2 - 44, y2 - 34, 0, kEventOk, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button_(kEventCancel);
  Set_Windows_OK_Button_(kEventOk);
  Update_Scrollable_Area(area);
  Activate_Prop_Sheet_();
  int event;
  do {
    event = Edit_Prop_Sheet_();
  } while (event != kEventCancel && event != kEventOk);
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  st.rename_x = x1 + dx;
  st.rename_y = y1 + dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  if (event != kEventOk) return 0;
  return Apply_PSC_Rename(field.data());
}

namespace {

// An action button of the sheet: a host button takes the clicks, its face (a
// "Glory3.bmp" cell of 92 x 24 with the label) is drawn in the form area.
struct Psc_Action {
  const char* label;
  int event;
  int y;  // content y in the form
  int id = 0;
  int on = 0;
};

// One showing of the sheet with one tab open: its frame, its three areas
// (head, list of records, form of the tab) and the tab's action buttons.
struct Psc_Sheet {
  int tab = 1;  // 1 "speichern", 2 "laden", 3 "bearbeiten"
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int ly1 = 0, ly2 = 0;  // top and bottom of the list
  int head = -1, list = -1, form = -1;
  // The user's displacement of the sheet: the host keeps pointers to these
  // until the sheet is undefined, so they live as long as the sheet.
  int dx = 0, dy = 0;
  std::vector<Psc_Action> actions;
};

constexpr int kPscWidth = 464;
constexpr int kPscHeight = 561;
constexpr int kPscFaceX = 322;  // x of the button faces in the form

// The sheet where it stood last (centred the first time), its tabs with the
// tab shown selected.
void Define_Psc_Sheet(Psc_Sheet& s, const std::string& kind, int h) {
  const auto& st = PSC_State();
  s.x1 = st.sheet_x;
  s.y1 = st.sheet_y;
  if (s.x1 < 0 || s.y1 < 0) {
    s.x1 = (_NPIXEL_X - kPscWidth) / 2;
    s.y1 = (_NPIXEL_Y - h) / 2;
  }
  s.x2 = s.x1 + kPscWidth;
  s.y2 = s.y1 + h;
  Check_Prop_Sheet_Frames_(&s.x1, &s.y1, &s.x2, &s.y2);
  const std::string title = kind + " speichern und laden";
  Define_Prop_Sheet_(s.x1, s.y1, s.x2, s.y2, 1, 0, title.c_str(), 0);
  Set_Prop_Sheet_Help_Topic_("DATENSAETZE");  // F1: the guide's section on named data sets
  Prop_Sheet_Displacement_(&s.dx, &s.dy);
  // "speichern       laden        bearbeiten": one head for three tabs.
  const int reg = Add_Register_to_PS_(s.x1 + 8, s.y1 + 26, s.x2 - 8, s.y2 - 44, 22);
  Add_Register_Member_PS_(reg, s.x1 + 8, s.x1 + 120, kTabSave, "speichern");
  Add_Register_Member_PS_(reg, s.x1 + 121, s.x1 + 220, kTabSave + 1, "laden");
  Add_Register_Member_PS_(reg, s.x1 + 221, s.x1 + 340, kTabSave + 2, "bearbeiten");
  Select_Register_Member_PS_(reg, kTabSave + s.tab - 1);
}

// The head line, the list of records and the form below it.
void Create_Psc_Areas(Psc_Sheet& s, const std::string& kind, int list_height) {
  s.ly1 = s.y1 + 74;
  s.ly2 = s.ly1 + list_height;
  s.head = Create_Scrollable_Area(s.x1 + 20, s.y1 + 52, s.x2 - 20, s.ly1 - 2, 0, 0);
  Set_Area_Frame(s.head, 0);
  Add_Text_to_Area(s.head, 2, 14, ("aktuell gespeicherte Datensätze (" + kind + ")").c_str(), 0x1000,
                   Psc_Colours().black, 0);
  s.list = Create_Scrollable_Area(s.x1 + 20, s.ly1, s.x2 - 20, s.ly2, 0, 1);
  s.form = Create_Scrollable_Area(s.x1 + 20, s.ly2 + 8, s.x2 - 20, s.y2 - 52, 0, 0);
  Set_Area_Frame(s.form, 0);
}

// The tab's action buttons, the cancel and OK buttons and the escape areas
// that report clicks in the list and the form.
void Add_Psc_Buttons(Psc_Sheet& s) {
  if (s.tab == 1) s.actions.push_back({" speichern", kEventSave, 38});
  else if (s.tab == 2) s.actions.push_back({"  laden   ", kEventLoad, 8});
  else {
    s.actions.push_back({"umbenennen", kEventRename, 8});
    s.actions.push_back({"löschen", kEventDelete, 38});
  }
  const int fx = s.x1 + 20, fy = s.ly2 + 8;
  for (Psc_Action& act : s.actions)
    act.id = Add_Button_to_PS_(fx + kPscFaceX, fy + act.y, 92, 24, act.event, act.label);
  Add_Single_Button_to_PS_(s.x1 + 16, s.y2 - 36, 0, kEventCancel, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(s.x2 - 42, s.y2 - 36, 0, kEventOk, 0, _SYMBOLIC_OK_RASTER, 0);
  // The areas report clicks through escape areas, added after the buttons
  // so that a button inside the form's rectangle takes its own clicks.
  Add_Escape_Area_to_PS_(s.x1 + 20, s.ly1, s.x2 - 38, s.ly2, kEventList);
  Add_Escape_Area_to_PS_(s.x1 + 20, s.ly2 + 8, s.x2 - 20, s.y2 - 52, kEventForm);
  Set_Windows_Break_Button_(kEventCancel);
  Set_Windows_OK_Button_(kEventOk);
}

// The form of the tab: its picture, (tab "speichern") the name field, and
// the faces of the action buttons, grey where inactive.
void Build_Psc_Form(Psc_Sheet& s, const std::string& kind, std::vector<char>& field) {
  static const char* const kPictures[3] = {"Save_PSC_Data.bmp", "Load_PSC_Data.bmp", "Work_PSC_Data.bmp"};
  const List_Colours& c = Psc_Colours();
  Clear_Area_Items(s.form);
  Add_Picture_to_Area(s.form, kPictures[s.tab - 1], 2, 2, 66, 66, Get_Area_Background(s.form));
  if (s.tab == 1) {
    Add_Text_to_Area(s.form, 76, 20, "Bezeichnung des zu speichernden Datensatzes", 0x1000, c.black, 0);
    Add_Text_Field_to_Area(s.form, 82, 50, field.data(), kPscTextMax, 0x1000, c.black, nullptr);
    Set_Text_Field_Length(s.form, 26);
  }
  for (Psc_Action& act : s.actions) {
    Add_Button_to_Area(s.form, kPscFaceX, act.y, 92, 24, "Glory3.bmp", 0, Nearest_RGB_Color_(255, 255, 255), 0,
                       nullptr, 0, nullptr, &act.on);
    const int tw = Get_Font_Text_Width(act.label, 0x1000);
    Add_Text_to_Area(s.form, kPscFaceX + (92 - tw) / 2, act.y + 16, act.label, 0x1000, act.on ? c.black : c.date,
                     0);
  }
  Update_Scrollable_Area(s.form);
}

// "speichern" is active with a name typed, the others with a record
// selected; the form is built anew.
void Update_Psc_Buttons(Psc_Sheet& s, const std::string& kind, std::vector<char>& field) {
  const bool has_name = !Trim_Blanks(field.data()).empty();
  const bool has_current = PSC_State().current >= 0;
  for (Psc_Action& act : s.actions) {
    act.on = (act.event == kEventSave ? has_name : has_current) ? 1 : 0;
    Change_Activity_PS_(act.id, act.on);
  }
  Build_Psc_Form(s, kind, field);
}

void Redraw_Psc_Form(Psc_Sheet& s, const std::string& kind, std::vector<char>& field) {
  Update_Psc_Buttons(s, kind, field);
  Redraw_Scrollable_Area(s.form);
}

void Redraw_Psc_List(const Psc_Sheet& s) {
  Draw_PSC_List(s.list);
  Redraw_Scrollable_Area(s.list);
}

// What an event of the sheet asks for.
enum class Psc_Next { stay, rebuild, done };

// Carries out one event of the sheet; answer turns 1 when a record was
// loaded.
Psc_Next Handle_Psc_Event(Psc_Sheet& s, int event, const char* key, const std::string& kind,
                          std::vector<char>& field, int& answer) {
  auto& st = PSC_State();
  switch (event) {
    case kEventList:
      State().list_click = 0;
      if (Edit_Scrollable_Area(s.list) && State().list_click > 0) {
        st.current = State().list_click - 1;
        if (s.tab == 1) field = Text_Field_Buffer(st.entries[st.current].name, kPscTextMax);
        Redraw_Psc_List(s);
        Redraw_Psc_Form(s, kind, field);
      }
      return Psc_Next::stay;
    case kEventForm:
      if (Edit_Scrollable_Area(s.form)) Redraw_Psc_Form(s, kind, field);
      return Psc_Next::stay;
    case kTabSave:
    case kTabSave + 1:
    case kTabSave + 2:
      st.last_tab = event - kTabSave + 1;
      return Psc_Next::rebuild;
    case kEventSave:
      return Save_PSC_Data(key, Trim_Blanks(field.data()).c_str()) == 1 ? Psc_Next::done : Psc_Next::stay;
    case kEventLoad:
      if (Load_PSC_Data() != 1) return Psc_Next::stay;
      answer = 1;
      return Psc_Next::done;
    case kEventDelete:
      Delete_PSC_Data();
      Redraw_Psc_List(s);
      Redraw_Psc_Form(s, kind, field);
      return Psc_Next::stay;
    case kEventRename:
      Rename_PSC_Data();
      Redraw_Psc_List(s);
      return Psc_Next::stay;
    case kEventOk:
      if (st.changed) Write_PSC_File(key, nullptr);
      return Psc_Next::done;
    case kEventCancel:
      return Psc_Next::done;  // pending renames and deletions are dropped
    default:
      return Psc_Next::stay;
  }
}

// Remembers where the sheet was moved to and releases it.
void Close_Psc_Sheet(const Psc_Sheet& s) {
  auto& st = PSC_State();
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  st.sheet_x = s.x1 + dx;
  st.sheet_y = s.y1 + dy;
  Release_Scrollable_Area(s.head);
  Release_Scrollable_Area(s.list);
  Release_Scrollable_Area(s.form);
  Undefine_Prop_Sheet_();
}

}  // namespace

// The sheet "… speichern und laden" over the records of the key: it is
// shown anew with each change of tab until it is closed; answers 1 when a
// record was loaded.
int Edit_PSC_Data(const char* key, const char* kind_text, void* user, PSC_Read_Callback read,
                  PSC_Write_Callback write) {
  auto& st = PSC_State();
  st.user = user;
  st.read = std::move(read);
  st.write = std::move(write);
  st.changed = 0;
  Read_PSC_File(key);
  const std::string kind = kind_text != nullptr ? kind_text : "";
  Psc_Colours();

  int h = kPscHeight;
  if (h > _NPIXEL_Y - 40) h = _NPIXEL_Y - 40;  // the list gives up the difference
  const int list_height = 250 - (kPscHeight - h);
  std::vector<char> field;
  field = Text_Field_Buffer("", kPscTextMax);
  int answer = 0;
  Psc_Next next = Psc_Next::rebuild;
  while (next != Psc_Next::done) {
    Psc_Sheet s;
    s.tab = st.last_tab;
    Define_Psc_Sheet(s, kind, h);
    if (s.tab == 1) st.current = -1;  // the save tab starts without a selection
    Create_Psc_Areas(s, kind, list_height);
    Add_Psc_Buttons(s);
    Draw_PSC_List(s.list);
    Update_Scrollable_Area(s.head);
    Update_Psc_Buttons(s, kind, field);
    Activate_Prop_Sheet_();
    next = Psc_Next::stay;
    while (next == Psc_Next::stay) next = Handle_Psc_Event(s, Edit_Prop_Sheet_(), key, kind, field, answer);
    Close_Psc_Sheet(s);
  }
  st.read = nullptr;
  st.write = nullptr;
  st.user = nullptr;
  return answer;
}

}  // namespace kuvo
