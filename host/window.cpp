// The window back end: the program in a window on the desktop (SDL2).
//
// The window shows the host's frame buffer one to one, top left; a window
// larger than the frame (between the user's drag and the program's rebuild)
// shows the rest in grey. The user's mouse, keys, resizing and the close
// button become the same events the headless back end reads from a script,
// in the order they happen; a wait of the program blocks until the next one
// comes. The frame buffer is shown at every wait and at every flush of the
// drawing (progress bars), at most every kPresentIntervalMs while the
// program works and always before it waits.
#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/env.h"
#include "host/env_internal.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

constexpr Uint32 kPresentIntervalMs = 15;
// How often a look without waiting (hitkey_ in a long computation) asks
// the desktop for new events.
constexpr Uint32 kPollIntervalMs = 5;
// The window's size when JZT_SCREEN gives none, if the desktop has room.
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 1024;
constexpr int kSmallestWidth = 980;
constexpr int kSmallestHeight = 750;

class Window_Source;

struct Window_State {
  SDL_Window* window = nullptr;
  // The event source of the window (owned by the input).
  Window_Source* source = nullptr;
  Uint32 last_present_ms = 0;
  bool present_due = false;
  bool force_present = false;
  int shape = -1;
  std::map<int, SDL_Cursor*> cursors;
  int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
};

Window_State& W() {
  // Process state: the program's one window.
  static Window_State state;
  return state;
}

// Copies the frame into the window's surface and shows it in one step (no
// flicker: the surface is complete before it reaches the screen).
void Blit(const std::uint32_t* pixels, int width, int height) {
  auto& w = W();
  SDL_Surface* surface = SDL_GetWindowSurface(w.window);
  if (!surface) return;
  const Uint32 grey = SDL_MapRGB(surface->format, 0xC0, 0xC0, 0xC0);
  if (surface->w > width) {
    SDL_Rect right{width, 0, surface->w - width, surface->h};
    SDL_FillRect(surface, &right, grey);
  }
  if (surface->h > height) {
    SDL_Rect below{0, height, surface->w, surface->h - height};
    SDL_FillRect(surface, &below, grey);
  }
  const int cw = std::min(width, surface->w), ch = std::min(height, surface->h);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  SDL_ConvertPixels(cw, ch, SDL_PIXELFORMAT_RGB888, pixels, width * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(w.window);
}

void Pull_Events();

void Present(const std::uint32_t* pixels, int width, int height) {
  auto& w = W();
  // The desktop's events are taken in while the program draws, so the
  // window stays responsive during a long calculation.
  Pull_Events();
  const Uint32 now = SDL_GetTicks();
  if (!w.force_present && now - w.last_present_ms < kPresentIntervalMs) {
    w.present_due = true;
    return;
  }
  Blit(pixels, width, height);
  w.last_present_ms = now;
  w.present_due = false;
}

// Shows the frame now when a present was held back.
void Present_Due_Frame() {
  auto& w = W();
  if (!w.present_due) return;
  w.force_present = true;
  Present_Frame();
  w.force_present = false;
}

// Host key code of a key press (-1: a character that comes as text input,
// or a key the program does not know).
int Host_Key(const SDL_Keysym& k) {
  const bool ctrl = (k.mod & KMOD_CTRL) != 0;
  const bool alt = (k.mod & KMOD_ALT) != 0;
  switch (k.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_HOME: return ctrl ? 375 : 327;
    case SDLK_END: return ctrl ? 373 : 335;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_INSERT: return 338;
    case SDLK_DELETE: return 339;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return 315 + (k.sym - SDLK_F1);
  if (ctrl && !alt && k.sym >= SDLK_a && k.sym <= SDLK_z) return 1 + (k.sym - SDLK_a);
  return -1;
}

// The code points of a UTF-8 text.
std::vector<int> Code_Points(const char* text) {
  std::vector<int> out;
  Host_Event e;
  e.text = text;
  for (int c; (c = Take_Typed_Char(e, true)) >= 0;) out.push_back(c);
  return out;
}

class Window_Source final : public Event_Source {
 public:
  Host_Event* Peek() override {
    if (queue_.empty() && SDL_GetTicks() - last_poll_ms_ >= kPollIntervalMs) Pull();
    return queue_.empty() ? nullptr : &queue_.front();
  }
  void Pop() override {
    if (!queue_.empty()) queue_.pop_front();
  }
  void Push_Front(std::vector<Host_Event> events) override {
    queue_.insert(queue_.begin(), events.begin(), events.end());
  }
  [[noreturn]] void Exhausted(const std::string& where) override {
    Flush_Transcript();
    std::fprintf(stderr, "kuvo: keine Eingabe mehr möglich in %s\n", where.c_str());
    std::exit(3);
  }
  [[noreturn]] void Script_Error(const Host_Event&, const std::string& what) override {
    Flush_Transcript();
    std::fprintf(stderr, "kuvo: Ereignis nicht ausführbar: %s\n", what.c_str());
    std::exit(4);
  }
  bool Interactive() const override { return true; }

  void Wait() override {
    while (queue_.empty()) {
      Present_Due_Frame();
      SDL_Event ev;
      if (SDL_WaitEventTimeout(&ev, 250)) {
        Translate(ev);
        Pull();
      }
    }
  }

  void Frame_Title(const std::string& title) override {
    SDL_SetWindowTitle(W().window, title.c_str());
  }
  void Frame_Limits(int min_w, int min_h, int max_w, int max_h) override {
    auto& w = W();
    if (min_w == w.min_w && min_h == w.min_h && max_w == w.max_w && max_h == w.max_h) return;
    w.min_w = min_w;
    w.min_h = min_h;
    w.max_w = max_w;
    w.max_h = max_h;
    SDL_SetWindowMinimumSize(w.window, min_w, min_h);
    SDL_SetWindowMaximumSize(w.window, max_w, max_h);
  }
  void Frame_Size(int width, int height) override { SDL_SetWindowSize(W().window, width, height); }

  void Pointer_Shape(int shape) override {
    auto& w = W();
    if (shape == w.shape) return;
    w.shape = shape;
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    if (shape == kCrossPointer) id = SDL_SYSTEM_CURSOR_CROSSHAIR;
    else if (shape == 6) id = SDL_SYSTEM_CURSOR_WAIT;  // the host's busy cursor
    else if (shape != 0) id = SDL_SYSTEM_CURSOR_HAND;  // a button's or click area's
    SDL_Cursor*& c = w.cursors[static_cast<int>(id)];
    if (!c) c = SDL_CreateSystemCursor(id);
    if (c) SDL_SetCursor(c);
  }

  // The program moved the pointer: moves still waiting are from before
  // and would pull it back, so they go to the new place (the queue keeps
  // its events: the program may hold the first one).
  void Warp_Pointer(int x, int y) override {
    SDL_WarpMouseInWindow(W().window, x, y);
    Pull();
    for (std::size_t i = 1; i < queue_.size(); ++i) {
      if (queue_[i].kind != Event_Kind::Mouse_Move) continue;
      queue_[i].a = x;
      queue_[i].b = y;
    }
  }

  bool Clipboard_Get(std::string& text) override {
    char* clip = SDL_GetClipboardText();
    text = clip ? clip : "";
    SDL_free(clip);
    return true;
  }
  bool Clipboard_Set(const std::string& text) override {
    return SDL_SetClipboardText(text.c_str()) == 0;
  }

  // On X11 xdotool finds the tool's window by its process number (the
  // window's _NET_WM_PID) and maps and raises it; it is started with an
  // argument vector and waited for. Elsewhere (Wayland lets no program
  // raise another's window) the caller says so.
  bool Raise_Process_Window(int process) override {
    const char* display = std::getenv("DISPLAY");
    if (process <= 0 || display == nullptr || *display == '\0') return false;
    const std::string xdotool = Find_On_Path("xdotool");
    if (xdotool.empty()) return false;
    const std::string pid = std::to_string(process);
    const char* argv[] = {xdotool.c_str(), "search", "--limit", "1", "--pid", pid.c_str(),
                          "windowmap", "windowraise", nullptr};
    return JZTSpawnv_Output_(xdotool.c_str(), argv, "/dev/null") == 0;
  }

  // The desktop's viewer for the file's type (xdg-open), not waited for.
  bool Show_File(const std::string& path) override {
    const std::string opener = Find_On_Path("xdg-open");
    if (opener.empty()) return false;
    const char* argv[] = {opener.c_str(), path.c_str(), nullptr};
    return JZTSpawnv_(2, opener.c_str(), argv) > 0;
  }

  // Takes every event the desktop has into the queue.
  void Pull() {
    last_poll_ms_ = SDL_GetTicks();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) Translate(ev);
  }

 private:
  // The last queued event when it is not the one the program looks at.
  Host_Event* Mergeable_Back(Event_Kind kind) {
    return queue_.size() >= 2 && queue_.back().kind == kind ? &queue_.back() : nullptr;
  }

  void Add(Event_Kind kind, int a, int b, Uint32 time_ms) {
    Host_Event e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.time_ms = static_cast<long>(time_ms);
    queue_.push_back(std::move(e));
  }

  void Translate(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_MOUSEMOTION:
        // Moves the program has not yet seen are one move to the last place.
        if (Host_Event* last = Mergeable_Back(Event_Kind::Mouse_Move)) {
          last->a = ev.motion.x;
          last->b = ev.motion.y;
          last->time_ms = ev.motion.timestamp;
        } else {
          Add(Event_Kind::Mouse_Move, ev.motion.x, ev.motion.y, ev.motion.timestamp);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        if (ev.button.button == SDL_BUTTON_LEFT)
          Add(down ? Event_Kind::Mouse_Down : Event_Kind::Mouse_Up, ev.button.x, ev.button.y,
              ev.button.timestamp);
        else if (ev.button.button == SDL_BUTTON_RIGHT)
          Add(down ? Event_Kind::Right_Down : Event_Kind::Right_Up, ev.button.x, ev.button.y,
              ev.button.timestamp);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int steps = ev.wheel.y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps != 0) Add(Event_Kind::Wheel, steps, 0, ev.wheel.timestamp);
        break;
      }
      case SDL_KEYDOWN: {
        const int key = Host_Key(ev.key.keysym);
        if (key >= 0) Add(Event_Kind::Key, key, 0, ev.key.timestamp);
        break;
      }
      case SDL_TEXTINPUT:
        for (int c : Code_Points(ev.text.text)) Add(Event_Kind::Key, c, 0, ev.text.timestamp);
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const int w = ev.window.data1, h = ev.window.data2;
            if (Host_Event* last = Mergeable_Back(Event_Kind::Resize)) {
              last->a = w;
              last->b = h;
              break;
            }
            // The window took the frame's own size (the program set it).
            const bool pending = std::any_of(queue_.begin(), queue_.end(), [](const Host_Event& e) {
              return e.kind == Event_Kind::Resize;
            });
            if (!pending && w == _NPIXEL_X && h == _NPIXEL_Y) break;
            Add(Event_Kind::Resize, w, h, ev.window.timestamp);
            break;
          }
          case SDL_WINDOWEVENT_CLOSE: Add(Event_Kind::Close, 0, 0, ev.window.timestamp); break;
          case SDL_WINDOWEVENT_EXPOSED: W().present_due = true; break;
          default: break;
        }
        break;
      default: break;
    }
  }

  std::deque<Host_Event> queue_;
  Uint32 last_poll_ms_ = 0;
};

void Pull_Events() {
  if (W().source) W().source->Pull();
}

void Close_Window() {
  auto& w = W();
  for (auto& [id, c] : w.cursors) SDL_FreeCursor(c);
  w.cursors.clear();
  if (w.window) SDL_DestroyWindow(w.window);
  w.window = nullptr;
  SDL_Quit();
}

// The first size of the window: JZT_SCREEN, else the usual size where the
// desktop has room for it, never below the program's smallest frame.
void First_Size(int& width, int& height) {
  if (const char* screen = std::getenv("JZT_SCREEN")) {
    if (std::sscanf(screen, "%dx%d", &width, &height) == 2 && width >= 100 && height >= 100 &&
        width <= 10000 && height <= 10000)
      return;
  }
  width = kDefaultWidth;
  height = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    width = std::max(kSmallestWidth, std::min(width, usable.w - 40));
    height = std::max(kSmallestHeight, std::min(height, usable.h - 60));
  }
}

}  // namespace

bool Open_Window_Backend(std::string& why) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    why = "kein Bildschirm: DISPLAY ist nicht gesetzt";
    return false;
  }
  // Signals end the program as they always do (SDL would turn them into a
  // close request, which asks the user).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The frame goes to the window as it is, without a 3D renderer behind
  // the window's surface (which would make the window anew on first use).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An X display alone: no look for a Wayland compositor first (the user's
  // SDL_VIDEODRIVER still decides).
  if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  const std::string where = x11 && *x11 ? x11 : wayland;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = "die Anzeige " + where + " ist nicht erreichbar: " + SDL_GetError();
    return false;
  }
  // Only a desktop will do: SDL falls back to drivers without a screen
  // (offscreen, dummy), where nobody would see the window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
    why = "die Anzeige " + where + " ist nicht erreichbar";
    SDL_Quit();
    return false;
  }
  int width = 0, height = 0;
  First_Size(width, height);
  SDL_Window* window = SDL_CreateWindow("kuvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
  if (!window) {
    why = std::string("Fenster nicht anlegbar: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  W().window = window;
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  auto source = std::make_unique<Window_Source>();
  W().source = source.get();
  Set_Event_Source(std::move(source));
  Set_Frame_Presenter(&Present);
  SDL_StartTextInput();
  std::atexit(&Close_Window);
  return true;
}

}  // namespace kuvo::host
