// The headless back end: user events from the event script (JZT_SCRIPT),
// the input queue every wait takes them from (whichever back end fills it),
// the mouse state and pointer, and the looks at a waiting key. The waits for
// the mouse and a key outside a sheet are in host/input_waits.cpp.
//
// The script is read once; every wait of the program takes the next event.
// When the program waits and the script has nothing more for it, the run
// ends with exit code 3 and a line on standard error naming the wait, so a
// scripted run can never hang. A line that cannot be carried out ends the
// run with exit code 4. The format is described in docs/event-script.md.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/env_internal.h"
#include "host/fonts.h"
#include "host/layout_check.h"
#include "host/sheet_stack.h"
#include "host/transcript.h"
#include "host/velkwin.h"

// The mouse as the whole program reads it (host/velkwin.h): process state
// like the one pointer it describes.
// Pointer position x.
int _M_XPOS = 0;
// Pointer position y.
int _M_YPOS = 0;
// Left button down (the program may set it).
int _M_LEFT = 0;
// Right button down.
int _M_RIGHT = 0;
// Wheel steps not yet used (the program resets it).
int _M_SCROLL = 0;
// The last left press completed a double click.
int _M_DOUBLE = 0;

namespace kuvo::host {
namespace {

const char* Kind_Name(Event_Kind k) {
  switch (k) {
    case Event_Kind::Click_Id: case Event_Kind::Click_Label: return "click";
    case Event_Kind::Tab: return "tab";
    case Event_Kind::Mouse_Move: case Event_Kind::Mouse_Down: case Event_Kind::Mouse_Up:
    case Event_Kind::Right_Down: case Event_Kind::Right_Up: return "mouse";
    case Event_Kind::Wheel: return "wheel";
    case Event_Kind::Key: return "key";
    case Event_Kind::Type: return "type";
    case Event_Kind::Answer: return "answer";
    case Event_Kind::Resize: return "resize";
    case Event_Kind::Close: return "close";
    case Event_Kind::Screenshot: return "screenshot";
    case Event_Kind::Expect_Message: return "expect-message";
    case Event_Kind::Check_Layout: return "check-layout";
    case Event_Kind::List_Areas: return "list-areas";
    case Event_Kind::Await: return "await";
    case Event_Kind::Tool_Script: return "tool";
  }
  return "?";
}

struct Key_Name {
  const char* name;
  int code;
};

constexpr Key_Name kKeys[] = {
    {"Backspace", 8}, {"Tab", 9},       {"Enter", 13},     {"Esc", 27},       {"Space", 32},
    {"F1", 315},      {"F2", 316},      {"F3", 317},       {"F4", 318},       {"F5", 319},
    {"F6", 320},      {"F7", 321},      {"F8", 322},       {"F9", 323},       {"F10", 324},
    {"Home", 327},    {"Up", 328},      {"PgUp", 329},     {"Left", 331},     {"Right", 333},
    {"End", 335},     {"Down", 336},    {"PgDn", 337},     {"Ins", 338},      {"Del", 339},
    {"Ctrl+End", 373}, {"Ctrl+Home", 375},
};

bool Parse_Int(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (*end != '\0' || v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

int Key_Code(const std::string& s) {
  int v;
  if (Parse_Int(s, v)) return v;
  for (const auto& k : kKeys)
    if (Same_Name(s, k.name)) return k.code;
  if (s.size() == 6 && Same_Name(s.substr(0, 5), "Ctrl+") && std::isalpha(static_cast<unsigned char>(s[5])))
    return std::toupper(static_cast<unsigned char>(s[5])) - 'A' + 1;
  return -1;
}

// Splits a line into words; a word in double quotes may hold blanks, \" and
// \\ stand for a quote and a backslash.
bool Split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          w += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          w += line[i++];
        }
      }
      if (!closed) return false;
      words.push_back(w);
      quoted.push_back(true);
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
      words.push_back(w);
      quoted.push_back(false);
    }
  }
  return true;
}

[[noreturn]] void Bad_Line(int number, const std::string& line, const std::string& why) {
  Flush_Transcript();
  std::fprintf(stderr, "kuvo: Ereignisskript Zeile %d: %s: %s\n", number, why.c_str(), line.c_str());
  std::exit(4);
}

// Script lines are one second apart on the headless clock (clock_ms runs on
// from script to script, so times never go back).
constexpr long kScriptLineMs = 1000;

// The lines of a `tool NAME` block up to its `end-tool` (blocks inside it
// belong to it), as the started program reads them: its lines keep their
// numbers, the lines before them stay empty.
std::string Tool_Block(std::istringstream& in, int& number, const std::string& head) {
  const int first = number;
  std::string block(static_cast<std::size_t>(number), '\n');
  std::string line;
  for (int depth = 1; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w;
    std::vector<bool> q;
    if (Split(line, w, q) && !w.empty()) {
      if (w[0] == "tool") ++depth;
      if (w[0] == "end-tool" && --depth == 0) return block;
    }
    block += line + "\n";
  }
  Bad_Line(first, head, "kein end-tool zu diesem tool");
}

std::deque<Host_Event> Parse_Script(const std::string& text, long& clock_ms) {
  std::deque<Host_Event> events;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w;
    std::vector<bool> q;
    if (!Split(line, w, q)) Bad_Line(number, line, "Anführungszeichen nicht geschlossen");
    if (w.empty()) continue;
    Host_Event e;
    e.line = number;
    clock_ms += kScriptLineMs;
    e.time_ms = clock_ms;
    const std::string& cmd = w[0];
    const std::size_t n = w.size();
    auto need = [&](std::size_t count) {
      if (n != count) Bad_Line(number, line, "falsche Anzahl von Angaben");
    };
    auto num = [&](std::size_t i) {
      int v;
      if (!Parse_Int(w[i], v)) Bad_Line(number, line, "Zahl erwartet");
      return v;
    };
    if (cmd == "click") {
      need(2);
      if (q[1]) {
        e.kind = Event_Kind::Click_Label;
        e.text = w[1];
      } else {
        e.kind = Event_Kind::Click_Id;
        e.a = num(1);
      }
    } else if (cmd == "tab") {
      need(2);
      e.kind = Event_Kind::Tab;
      e.a = num(1);
      if (e.a < 1) Bad_Line(number, line, "Registerblatt ab 1");
    } else if (cmd == "mouse") {
      need(4);
      e.a = num(1);
      e.b = num(2);
      const std::string& what = w[3];
      if (what == "move") e.kind = Event_Kind::Mouse_Move;
      else if (what == "down") e.kind = Event_Kind::Mouse_Down;
      else if (what == "up") e.kind = Event_Kind::Mouse_Up;
      else if (what == "rdown") e.kind = Event_Kind::Right_Down;
      else if (what == "rup") e.kind = Event_Kind::Right_Up;
      else Bad_Line(number, line, "move, down, up, rdown oder rup erwartet");
    } else if (cmd == "dblclick") {
      // Move there, press, release, press, release: all at one instant.
      need(3);
      e.a = num(1);
      e.b = num(2);
      for (Event_Kind k : {Event_Kind::Mouse_Move, Event_Kind::Mouse_Down, Event_Kind::Mouse_Up,
                           Event_Kind::Mouse_Down}) {
        e.kind = k;
        events.push_back(e);
      }
      e.kind = Event_Kind::Mouse_Up;
    } else if (cmd == "wheel") {
      need(2);
      e.kind = Event_Kind::Wheel;
      e.a = num(1);
    } else if (cmd == "key") {
      need(2);
      e.kind = Event_Kind::Key;
      e.a = Key_Code(w[1]);
      if (e.a < 0) Bad_Line(number, line, "unbekannte Taste");
    } else if (cmd == "type") {
      need(2);
      e.kind = Event_Kind::Type;
      e.text = w[1];
    } else if (cmd == "answer") {
      need(2);
      e.kind = Event_Kind::Answer;
      if (w[1] == "yes" || w[1] == "ja") e.a = 1;
      else if (w[1] == "no" || w[1] == "nein") e.a = 0;
      else Bad_Line(number, line, "yes oder no erwartet");
    } else if (cmd == "resize") {
      need(3);
      e.kind = Event_Kind::Resize;
      e.a = num(1);
      e.b = num(2);
      if (e.a < 1 || e.b < 1) Bad_Line(number, line, "Größe muss positiv sein");
    } else if (cmd == "close") {
      need(1);
      e.kind = Event_Kind::Close;
    } else if (cmd == "screenshot") {
      need(2);
      e.kind = Event_Kind::Screenshot;
      e.text = w[1];
    } else if (cmd == "expect-message") {
      need(2);
      e.kind = Event_Kind::Expect_Message;
      e.text = w[1];
    } else if (cmd == "check-layout") {
      need(1);
      e.kind = Event_Kind::Check_Layout;
    } else if (cmd == "list-areas") {
      need(1);
      e.kind = Event_Kind::List_Areas;
    } else if (cmd == "await") {
      need(1);
      e.kind = Event_Kind::Await;
    } else if (cmd == "tool") {
      need(2);
      e.kind = Event_Kind::Tool_Script;
      e.text = w[1] + "\n" + Tool_Block(in, number, line);
    } else if (cmd == "end-tool") {
      Bad_Line(number, line, "end-tool ohne tool");
    } else {
      Bad_Line(number, line, "unbekannter Befehl");
    }
    events.push_back(std::move(e));
  }
  return events;
}

class Script_Source final : public Event_Source {
 public:
  explicit Script_Source(std::deque<Host_Event> events) : events_(std::move(events)) {}
  Host_Event* Peek() override { return events_.empty() ? nullptr : &events_.front(); }
  void Pop() override {
    if (!events_.empty()) events_.pop_front();
  }
  void Push_Front(std::vector<Host_Event> events) override {
    events_.insert(events_.begin(), events.begin(), events.end());
  }
  [[noreturn]] void Exhausted(const std::string& where) override {
    Flush_Transcript();
    std::fprintf(stderr, "kuvo: Ereignisskript zu Ende, das Programm wartet in %s\n", where.c_str());
    std::fflush(stderr);
    std::exit(3);
  }
  [[noreturn]] void Script_Error(const Host_Event& event, const std::string& what) override {
    Flush_Transcript();
    std::fprintf(stderr, "kuvo: Ereignisskript Zeile %d (%s): %s\n", event.line,
                 Kind_Name(event.kind), what.c_str());
    std::fflush(stderr);
    std::exit(4);
  }
  // Headless the help is "shown" by naming it in the transcript.
  bool Show_File(const std::string& path) override {
    Transcript_Line("SHOW " + path);
    return true;
  }

 private:
  std::deque<Host_Event> events_;
};

struct Input_State {
  std::unique_ptr<Event_Source> source;
  bool backend_ready = false;
  long stalls = 0;
  long idle_polls = 0;
  // The buttons as the script last pressed or released them. The program may
  // set _M_LEFT itself to act as if the button were down; the next poll
  // answers the buttons as they really are.
  int button_left = 0, button_right = 0;
  int cursor = 0;
  struct Rect { int x1, y1, x2, y2; };
  bool has_base = false;
  Rect base{0, 0, 0, 0};
  std::vector<Rect> restrictions;
  std::vector<std::pair<int, int>> saved_positions;
  int cross_x1 = 0, cross_y1 = 0, cross_x2 = 0, cross_y2 = 0, cross_colour = 0, cross_on = 0;
  long script_clock_ms = 0;
  // The left press that may begin a double click.
  bool first_press = false;
  long first_press_ms = 0;
  int first_press_x = 0, first_press_y = 0;
};

Input_State& S() {
  // Process state: the one input of the program.
  static Input_State state;
  return state;
}

void Clamp_Mouse() {
  auto& s = S();
  if (s.restrictions.empty() && !s.has_base) return;
  const auto& r = s.restrictions.empty() ? s.base : s.restrictions.back();
  _M_XPOS = std::clamp(_M_XPOS, std::min(r.x1, r.x2), std::max(r.x1, r.x2));
  _M_YPOS = std::clamp(_M_YPOS, std::min(r.y1, r.y2), std::max(r.y1, r.y2));
}

// The pointer shape the window shows: the program's shape, or the cross
// over the plan's cross-cursor rectangle while the normal one is asked for.
void Show_Pointer_Shape() {
  auto& s = S();
  Event_Source* source = Current_Input();
  if (!source || !source->Interactive()) return;
  int shape = s.cursor;
  if (shape == 0 && s.cross_on && _M_XPOS >= std::min(s.cross_x1, s.cross_x2) &&
      _M_XPOS <= std::max(s.cross_x1, s.cross_x2) && _M_YPOS >= std::min(s.cross_y1, s.cross_y2) &&
      _M_YPOS <= std::max(s.cross_y1, s.cross_y2))
    shape = kCrossPointer;
  source->Pointer_Shape(shape);
}

// Next character of a typed text, as a key code; advances when take.
int Type_Char(Host_Event& e, bool take) {
  std::size_t pos = static_cast<std::size_t>(e.b);
  if (pos >= e.text.size()) return -1;
  unsigned char c = static_cast<unsigned char>(e.text[pos]);
  int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  int cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k <= n && pos + k < e.text.size(); ++k)
    cp = cp << 6 | (static_cast<unsigned char>(e.text[pos + k]) & 0x3F);
  if (take) e.b = static_cast<int>(pos + n + 1);
  return cp;
}

// What a program started while the script runs gets in its environment: its
// part of the script when the next line is a `tool` block for it (by the
// name of its file, without regard to case and extension), else an empty
// script, so that it waits for nothing and ends at its first wait; and the
// transcript to write at its end.
std::vector<std::string> Started_Tool_Environment(const std::string& tool_path) {
  std::string script;
  Event_Source* source = S().source.get();
  if (source == nullptr || source->Interactive()) return {};
  Host_Event* next = source->Peek();
  if (next != nullptr && next->kind == Event_Kind::Tool_Script) {
    const std::size_t end = next->text.find('\n');
    if (Same_Name(next->text.substr(0, end), Tool_Stem(tool_path))) {
      script = next->text.substr(end + 1);
      source->Pop();
    }
  }
  return {"JZT_SCRIPT_TEXT=" + script, "JZT_TRANSCRIPT_APPEND=1"};
}

}  // namespace

int Take_Typed_Char(Host_Event& e, bool take) { return Type_Char(e, take); }

void Set_Event_Source(std::unique_ptr<Event_Source> source) {
  S().source = std::move(source);
  S().stalls = 0;
}

Event_Source& Input() {
  if (!S().source) Init_Headless_Backend();
  if (!S().source) S().source = std::make_unique<Script_Source>(std::deque<Host_Event>{});
  return *S().source;
}

Event_Source* Current_Input() { return S().source.get(); }

bool Interactive_Input() { return S().source && S().source->Interactive(); }

void Init_Backend(bool (*open_window)(std::string& why)) {
  auto& s = S();
  if (s.backend_ready && s.source) return;
  const char* script = std::getenv("JZT_SCRIPT");
  if ((script && *script) || std::getenv("JZT_SCRIPT_TEXT") != nullptr) {
    Init_Headless_Backend();
    return;
  }
  std::string why;
  if (open_window(why)) {
    s.backend_ready = true;
    if (const char* transcript = std::getenv("JZT_TRANSCRIPT")) Set_Transcript_File(transcript);
    return;
  }
  std::fprintf(stderr,
               "kuvo: Das Programmfenster kann nicht geöffnet werden (%s), und es ist kein "
               "Ereignisskript angegeben (JZT_SCRIPT). Starten Sie das Programm auf einem "
               "Bildschirm (DISPLAY) oder mit einem Ereignisskript.\n",
               why.c_str());
  std::fflush(stderr);
  std::exit(5);
}

namespace {

// `check-layout`: a line naming the waiting sheet and the number of faults,
// then one line a fault.
void Write_Layout_Faults() {
  const std::vector<std::string> faults = Waiting_Sheet_Layout_Faults();
  Transcript_Line("LAYOUT " + Top_Sheet_Title() + ": " + std::to_string(faults.size()) +
                  (faults.size() == 1 ? " Befund" : " Befunde"));
  for (const std::string& f : faults) Transcript_Line("| " + f);
}

// `list-areas`: a line naming the waiting sheet and the number of its
// active elements, then one line an element: its kind, its rectangle on the
// screen, its event and its text (label, tool tip or help topic), so that a
// test can go over every place of a sheet that answers the mouse or a key.
void Write_Sheet_Areas() {
  std::vector<std::string> lines;
  if (const Sheet* s = Top_Sheet()) {
    for (const Element& e : s->elements) {
      if (!e.active) continue;
      const char* kind = nullptr;
      switch (e.kind) {
        case Element_Kind::Button: kind = "Schaltfläche"; break;
        case Element_Kind::Help: kind = "Hilfe"; break;
        case Element_Kind::Escape: kind = "Fluchtbereich"; break;
        case Element_Kind::Register: kind = "Register"; break;
        case Element_Kind::Float: kind = "Zahlenfeld"; break;
        case Element_Kind::Text: kind = "Textfeld"; break;
        case Element_Kind::Check: kind = "Kontrollkästchen"; break;
        case Element_Kind::List: kind = "Liste"; break;
        case Element_Kind::Area: kind = "Ansichtsfläche"; break;
        case Element_Kind::VSlider: case Element_Kind::HSlider: break;
      }
      if (kind == nullptr) continue;
      const std::string text = !e.label.empty() ? e.label : !e.comment.empty() ? e.comment : e.topic;
      lines.push_back(std::string(kind) + " " + std::to_string(e.x1) + " " + std::to_string(e.y1) + " " +
                      std::to_string(e.x2) + " " + std::to_string(e.y2) + " " + std::to_string(e.event) +
                      " „" + text + "“");
    }
  }
  Transcript_Line("AREAS " + Top_Sheet_Title() + ": " + std::to_string(lines.size()));
  for (const std::string& l : lines) Transcript_Line("| " + l);
}

}  // namespace

Host_Event* Peek_Input(bool waiting) {
  for (;;) {
    if (waiting) Input().Wait();
    Host_Event* e = Input().Peek();
    if (!e) return nullptr;
    if (e->kind == Event_Kind::Await) {
      if (!waiting) return nullptr;
      Input().Pop();
      continue;
    }
    // A started program's part of the script: it waits for the program.
    if (e->kind == Event_Kind::Tool_Script) {
      if (!waiting) return nullptr;
      Input().Script_Error(*e, "das Programm " + e->text.substr(0, e->text.find('\n')) +
                                   " wurde an dieser Stelle nicht gestartet");
    }
    if (e->kind == Event_Kind::Screenshot) {
      Host_Event copy = *e;
      Input().Pop();
      if (!Write_Screenshot_PNG(copy.text))
        Input().Script_Error(copy, "Bildschirmfoto nicht schreibbar: " + copy.text);
      continue;
    }
    if (e->kind == Event_Kind::Check_Layout) {
      Input().Pop();
      Write_Layout_Faults();
      continue;
    }
    if (e->kind == Event_Kind::List_Areas) {
      Input().Pop();
      Write_Sheet_Areas();
      continue;
    }
    if (e->kind == Event_Kind::Expect_Message) {
      Host_Event copy = *e;
      Input().Pop();
      if (!Message_Seen_Since_Check(copy.text))
        Input().Script_Error(copy, "keine Meldung mit \"" + copy.text + "\" angezeigt");
      continue;
    }
    return e;
  }
}

// Taking an event is progress: the count of fruitless waits starts anew.
void Pop_Input() {
  Input().Pop();
  S().stalls = 0;
}

Host_Event& Wait_Input(const std::string& where) {
  Present_Frame();
  Host_Event* e = Peek_Input(true);
  if (!e) Input().Exhausted(where);
  return *e;
}

// A window's user may press a key while the program polls the mouse (or
// the other way round): after a few fruitless waits the event that nobody
// takes here is dropped, as a desktop drops a key pressed during a drag.
constexpr long kInteractiveStallLimit = 50;

void Note_Stall(const std::string& where, long limit) {
  if (Interactive_Input()) limit = std::min(limit, kInteractiveStallLimit);
  if (++S().stalls < limit) return;
  if (Interactive_Input()) {
    if (Input().Peek()) Input().Pop();
    S().stalls = 0;
    return;
  }
  Host_Event* e = Peek_Input();
  std::string what = where;
  if (e)
    what += " (Zeile " + std::to_string(e->line) + ", " + Kind_Name(e->kind) +
            ", wird dort nicht angenommen)";
  S().stalls = 0;
  Input().Exhausted(what);
}

void Clear_Stall() { S().stalls = 0; }

bool Restore_Input_Buttons() {
  auto& s = S();
  if (_M_LEFT == s.button_left && _M_RIGHT == s.button_right) return false;
  _M_LEFT = s.button_left;
  _M_RIGHT = s.button_right;
  return true;
}

bool Is_Mouse_Event(const Host_Event& e) {
  switch (e.kind) {
    case Event_Kind::Mouse_Move: case Event_Kind::Mouse_Down: case Event_Kind::Mouse_Up:
    case Event_Kind::Right_Down: case Event_Kind::Right_Up: case Event_Kind::Wheel:
      return true;
    default:
      return false;
  }
}

void Apply_Mouse_Event(const Host_Event& e) {
  if (e.kind == Event_Kind::Wheel) {
    _M_SCROLL += e.a;
    return;
  }
  _M_XPOS = e.a;
  _M_YPOS = e.b;
  Clamp_Mouse();
  Short_Text_Tip(_M_XPOS, _M_YPOS);
  auto& s = S();
  switch (e.kind) {
    case Event_Kind::Mouse_Down:
      _M_LEFT = 1;
      _M_DOUBLE = s.first_press && Is_Double_Click(s.first_press_ms, s.first_press_x,
                                                   s.first_press_y, e.time_ms, _M_XPOS, _M_YPOS)
                      ? 1
                      : 0;
      // A completed double click uses up its first press.
      s.first_press = _M_DOUBLE == 0;
      s.first_press_ms = e.time_ms;
      s.first_press_x = _M_XPOS;
      s.first_press_y = _M_YPOS;
      break;
    case Event_Kind::Mouse_Up: _M_LEFT = 0; break;
    case Event_Kind::Right_Down:
      _M_RIGHT = 1;
      s.first_press = false;  // another button between the presses
      break;
    case Event_Kind::Right_Up: _M_RIGHT = 0; break;
    default: break;
  }
  s.button_left = _M_LEFT;
  s.button_right = _M_RIGHT;
  if (s.cross_on) Show_Pointer_Shape();
}

void Frame_Resized(int old_width, int old_height, int width, int height) {
  auto& s = S();
  const auto whole_old = [&](const Input_State::Rect& r) {
    return std::min(r.x1, r.x2) <= 0 && std::min(r.y1, r.y2) <= 0 &&
           std::max(r.x1, r.x2) >= old_width - 1 && std::max(r.y1, r.y2) >= old_height - 1;
  };
  const Input_State::Rect whole{0, 0, width - 1, height - 1};
  if (s.has_base && whole_old(s.base)) s.base = whole;
  for (auto& r : s.restrictions)
    if (whole_old(r)) r = whole;
}

bool Is_Double_Click(long first_ms, int first_x, int first_y, long second_ms, int second_x,
                     int second_y) {
  const long dt = second_ms - first_ms;
  return dt >= 0 && dt <= kDoubleClickTimeMs &&
         std::abs(second_x - first_x) <= kDoubleClickDistance &&
         std::abs(second_y - first_y) <= kDoubleClickDistance;
}

void Init_Headless_Backend() {
  auto& s = S();
  if (s.backend_ready) return;
  s.backend_ready = true;
  if (const char* screen = std::getenv("JZT_SCREEN")) {
    int w = 0, h = 0;
    if (std::sscanf(screen, "%dx%d", &w, &h) == 2 && w >= 100 && h >= 100 && w <= 10000 &&
        h <= 10000) {
      _NPIXEL_X = w;
      _NPIXEL_Y = h;
    }
  }
  if (const char* transcript = std::getenv("JZT_TRANSCRIPT")) Set_Transcript_File(transcript);
  std::string text;
  // A program started by a scripted run gets its part of the script itself.
  if (const char* part = std::getenv("JZT_SCRIPT_TEXT")) {
    text = part;
  } else if (const char* script = std::getenv("JZT_SCRIPT"); script && *script) {
    std::ifstream in(script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "kuvo: Ereignisskript nicht lesbar: %s\n", script);
      std::exit(4);
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  s.source = std::make_unique<Script_Source>(Parse_Script(text, s.script_clock_ms));
  Set_Tool_Environment(&Started_Tool_Environment);
}

void Reinit_Headless_Backend() {
  S().backend_ready = false;
  S().source.reset();
  Init_Headless_Backend();
}

void Set_Event_Script_Text(const std::string& text) {
  S().backend_ready = true;
  S().source = std::make_unique<Script_Source>(Parse_Script(text, S().script_clock_ms));
  S().stalls = 0;
  Set_Tool_Environment(&Started_Tool_Environment);
}

void Reset_Input() {
  auto& s = S();
  s.stalls = 0;
  s.idle_polls = 0;
  s.cursor = 0;
  s.restrictions.clear();
  s.has_base = false;
  s.saved_positions.clear();
  s.cross_on = 0;
  s.button_left = s.button_right = 0;
  s.first_press = false;
  _M_XPOS = _M_YPOS = _M_LEFT = _M_RIGHT = _M_SCROLL = _M_DOUBLE = 0;
}

}  // namespace kuvo::host

using kuvo::host::Event_Kind;
using kuvo::host::S;

// ---------------------------------------------------------------------------
// Mouse

void msStCu_(int x, int y) {
  _M_XPOS = x;
  _M_YPOS = y;
  kuvo::host::Clamp_Mouse();
  // In a window the pointer goes there too.
  if (kuvo::host::Interactive_Input()) kuvo::host::Input().Warp_Pointer(_M_XPOS, _M_YPOS);
}

void msVisi_(int visible) { (void)visible; }

int setMouseCursor_(int shape) {
  int previous = S().cursor;
  S().cursor = shape;
  kuvo::host::Show_Pointer_Shape();
  return previous;
}

int currentMouseCursor_() { return S().cursor; }

void Save_Mouse_Position_() { S().saved_positions.emplace_back(_M_XPOS, _M_YPOS); }

void Restore_Mouse_Position_() {
  if (S().saved_positions.empty()) return;
  auto [x, y] = S().saved_positions.back();
  S().saved_positions.pop_back();
  msStCu_(x, y);
}

void Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2) {
  S().has_base = true;
  S().base = {x1, y1, x2, y2};
  S().restrictions.clear();
  kuvo::host::Clamp_Mouse();
}

void Pop_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2) {
  S().restrictions.push_back({x1, y1, x2, y2});
  kuvo::host::Clamp_Mouse();
}

void Push_Mouse_Move_Restriction_() {
  if (!S().restrictions.empty()) S().restrictions.pop_back();
}

void SetCrossCursorRectangle_(int x1, int y1, int x2, int y2) {
  auto& s = S();
  s.cross_x1 = x1;
  s.cross_y1 = y1;
  s.cross_x2 = x2;
  s.cross_y2 = y2;
}

void SetCrossCursorColor_(int colour) { S().cross_colour = colour; }
void SetCrossCursorActivity_(int on) {
  S().cross_on = on;
  kuvo::host::Show_Pointer_Shape();
}
void Set_MouseWheel_Activity_(int on) { (void)on; }

// ---------------------------------------------------------------------------
// Keys

int hitkey_() {
  kuvo::host::Host_Event* e = kuvo::host::Peek_Input();
  if (e && e->kind == Event_Kind::Key) {
    S().idle_polls = 0;
    return e->a;
  }
  if (e && e->kind == Event_Kind::Type) {
    int c = kuvo::host::Type_Char(*e, false);
    if (c >= 0) {
      S().idle_polls = 0;
      return c;
    }
  }
  // A loop that does nothing but ask for a key that never comes would run
  // for ever; after very many idle questions the scripted run ends (a
  // window's user may still press one).
  if (!kuvo::host::Interactive_Input() && ++S().idle_polls > 50000000L)
    kuvo::host::Input().Exhausted("hitkey_");
  return -1;
}

int getkeymask_() {
  kuvo::host::Host_Event* e = kuvo::host::Peek_Input();
  return e && (e->kind == Event_Kind::Key || e->kind == Event_Kind::Type) ? 1 : 0;
}
