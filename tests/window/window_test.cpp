// The program in a real window. Each test starts its own virtual X server
// (Xvfb), starts kuvo on a copy of the example building without an event
// script, so that it opens its window, and drives it with real mouse and key
// events (xdotool); screenshots of the window (xwd) are compared with the
// screenshots of a headless run of the same steps. Every wait is bounded.
// Where no X server can be started the tests are skipped with a message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "headless_run.h"

extern char** environ;

namespace kuvo::test {
bool Send_Close_Request(const std::string& display, unsigned long window);  // x_close.cpp
}

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

void Sleep_Ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// --- Pictures ----------------------------------------------------------------

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows from the top
  bool operator==(const Image&) const = default;
};

bool Read_Png(const fs::path& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.rgb.size(); ++i)
    out.rgb[i] = static_cast<std::uint32_t>(bytes[3 * i]) << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
  return true;
}

void Write_Png(const fs::path& path, const Image& in) {
  std::vector<unsigned char> bytes(in.rgb.size() * 3);
  for (std::size_t i = 0; i < in.rgb.size(); ++i) {
    bytes[3 * i] = static_cast<unsigned char>(in.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<unsigned char>(in.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<unsigned char>(in.rgb[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(in.width);
  image.height = static_cast<png_uint_32>(in.height);
  image.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr);
}

// An X window dump (xwd): a header of big-endian 32-bit words, the window's
// name, the colour table and the pixels in Z format.
bool Read_Xwd(const fs::path& path, Image& out) {
  std::ifstream in(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 100) return false;
  const auto word = [&](std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
  };
  const std::uint32_t header_size = word(0), format = word(2), width = word(4), height = word(5);
  const std::uint32_t byte_order = word(7), bits_per_pixel = word(11), bytes_per_line = word(12);
  const std::uint32_t red = word(14), green = word(15), blue = word(16), colours = word(19);
  if (format != 2 || (bits_per_pixel != 32 && bits_per_pixel != 24)) return false;
  const std::size_t start = header_size + 12u * colours;
  if (data.size() < start + static_cast<std::size_t>(bytes_per_line) * height) return false;
  const auto channel = [](std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0u;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    return (pixel & mask) >> shift;
  };
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgb.assign(static_cast<std::size_t>(width) * height, 0);
  const std::size_t step = bits_per_pixel / 8;
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + start +
                      static_cast<std::size_t>(y) * bytes_per_line + x * step;
      std::uint32_t pixel = 0;
      for (std::size_t k = 0; k < step; ++k)
        pixel |= static_cast<std::uint32_t>(p[k]) << (8 * (byte_order == 0 ? k : step - 1 - k));
      out.rgb[static_cast<std::size_t>(y) * width + x] =
          channel(pixel, red) << 16 | channel(pixel, green) << 8 | channel(pixel, blue);
    }
  return true;
}

// --- Processes -----------------------------------------------------------------

// Path of a program on PATH, "" when there is none.
std::string Find_Program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path p = fs::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// Starts a program with the test's environment less drop_env plus
// extra_env; standard output to out, standard error to err (/dev/null when
// empty); keep_fd stays open in the program. The program ends with the test
// (a test run killed at its time limit leaves no X server behind).
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
            const std::string& out = "", const std::string& err = "",
            const std::vector<std::string>& drop_env = {}, int keep_fd = -1) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool drop = false;
    for (const auto& name : drop_env)
      if (entry.rfind(name + "=", 0) == 0) drop = true;
    for (const auto& add : extra_env)
      if (entry.rfind(add.substr(0, add.find('=') + 1), 0) == 0) drop = true;
    if (!drop) env_text.push_back(entry);
  }
  for (const auto& add : extra_env) env_text.push_back(add);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(127);
  const int in = ::open("/dev/null", O_RDONLY);
  const int o = ::open(out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = ::open(err.empty() ? "/dev/null" : err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || o < 0 || e < 0 || ::dup2(in, 0) < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0)
    ::_exit(126);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keep_fd) ::close(fd);
  ::execve(argp[0], argp.data(), envp.data());
  ::_exit(127);
}

// Waits at most timeout_ms for the process; answers its exit code, -1 when
// it ended otherwise, -2 when it still runs.
int Wait_Exit(pid_t pid, int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (Clock::now() > end) return -2;
    Sleep_Ms(20);
  }
}

void Stop(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  if (Wait_Exit(pid, 3000) == -2) {
    ::kill(pid, SIGKILL);
    Wait_Exit(pid, 3000);
  }
  pid = -1;
}

std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The element lines of the project file's "#OBJECTS" section.
std::vector<std::string> Object_Lines(const fs::path& project) {
  std::istringstream in(Read_File(project));
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "#OBJECTS") {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (line == "-1" || line.empty() || line[0] == '#') break;
    lines.push_back(line);
  }
  return lines;
}

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (double d; in >> d;) v.push_back(d);
  return v;
}

// The host folders as scripts/run-example lays them out: EXEC with the
// delivered data folder, DRAM, TEMP and the working folder with a copy of
// the example building.
void Lay_Out_Host(const fs::path& root) {
  for (const char* d : {"exec/7R-KUVO", "dram", "temp", "work"}) fs::create_directories(root / d);
  fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", root / "exec" / "7R-KUVO" / "DATA");
  // The first example building (user-defined walls and columns only).
  fs::copy_file(fs::path(KUVO_SOURCE_DIR) / "tests" / "shell" / "haus1" / "HAUS1.INP", root / "work" / "HAUS1.INP");
}

fs::path Make_Root(const std::string& name) {
  std::string templ = (fs::temp_directory_path() / ("kuvo-" + name + "-XXXXXX")).string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) return {};
  return buf.data();
}

// The screenshots of a headless run of the example: the script's lines,
// each "screenshot NAME.png" giving one picture.
std::vector<Image> Headless_Screens(const std::string& script, int count) {
  const fs::path root = Make_Root("headless");
  Lay_Out_Host(root);
  std::ofstream(root / "work" / "run.script") << script;
  kuvo::test::Run_Kuvo_Headless(root.string(), "HAUS1");
  std::vector<Image> shots;
  for (int i = 1; i <= count; ++i) {
    Image img;
    Read_Png(root / "work" / ("s" + std::to_string(i) + ".png"), img);
    shots.push_back(img);
  }
  fs::remove_all(root);
  return shots;
}

// Where a failed comparison leaves its pictures.
fs::path Picture_Folder() {
  const fs::path dir = fs::path(KUVO_BINARY_DIR) / "window-test";
  fs::create_directories(dir);
  return dir;
}

// --- The fixture ---------------------------------------------------------------

class Window_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (Find_Program(tool).empty())
        GTEST_SKIP() << "kein X-Server startbar: " << tool << " fehlt (Debian xvfb, xdotool, x11-apps)";
    root_ = Make_Root("window");
    ASSERT_FALSE(root_.empty());
    Start_X_Server();
    if (display_.empty()) GTEST_SKIP() << "kein X-Server startbar: Xvfb meldet keine Anzeige";
    Lay_Out_Host(root_);
  }

  void TearDown() override {
    Stop(kuvo_);
    Stop(xvfb_);
    if (!root_.empty()) fs::remove_all(root_);
  }

  // Xvfb picks a free display and writes its number when it is ready.
  void Start_X_Server() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    xvfb_ = Spawn({Find_Program("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   "1600x1200x24", "-nolisten", "tcp", "-noreset"},
                  {}, "", "", {}, fds[1]);
    ::close(fds[1]);
    std::string number;
    const auto end = Clock::now() + std::chrono::seconds(15);
    while (xvfb_ > 0 && Clock::now() < end) {
      pollfd p{fds[0], POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      char c;
      if (::read(fds[0], &c, 1) != 1) break;
      if (c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }

  // Runs an X tool on the test's display; answers its standard output.
  std::string X(const std::vector<std::string>& argv) {
    const fs::path out = root_ / "x.out";
    std::vector<std::string> args = argv;
    args[0] = Find_Program(args[0]);
    const pid_t pid = Spawn(args, {"DISPLAY=" + display_}, out.string());
    if (pid <= 0 || Wait_Exit(pid, 10000) == -2) {
      if (pid > 0) {
        ::kill(pid, SIGKILL);
        Wait_Exit(pid, 1000);
      }
      ADD_FAILURE() << argv[0] << " " << (argv.size() > 1 ? argv[1] : "") << " hängt";
      return {};
    }
    return Read_File(out);
  }

  // Starts kuvo HAUS1 as a user would: only EXEC, DRAM and TEMP set (the
  // data folder is the installation's), the display, no event script.
  void Start_Kuvo() {
    const std::string cwd = (root_ / "work").string();
    const std::string kuvo = KUVO_BINARY_DIR "/kuvo";
    std::vector<std::string> env = {
        "DISPLAY=" + display_,
        "JZT_EXEC=" + (root_ / "exec").string(),
        "JZT_DRAM=" + (root_ / "dram").string(),
        "JZT_TEMP=" + (root_ / "temp").string(),
        "JZT_TRANSCRIPT=" + (root_ / "transcript.txt").string(),
        "JZT_SCREEN=1280x1024",
    };
    // A shell changes into the working folder and becomes kuvo.
    kuvo_ = Spawn({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" HAUS1", cwd, kuvo}, env,
                  (root_ / "stdout.txt").string(), (root_ / "stderr.txt").string(),
                  {"JZT_SCRIPT", "JZT_DATA", "JZT_HOME", "JZT_ROOT", "WAYLAND_DISPLAY"});
    ASSERT_GT(kuvo_, 0);
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
      std::istringstream ids(X({"xdotool", "search", "--name", "^HAUS1$"}));
      if (ids >> window_) break;
      ASSERT_EQ(Wait_Exit(kuvo_, 0), -2) << "kuvo endete vor dem Fenster: " << Stderr();
      Sleep_Ms(100);
    }
    ASSERT_FALSE(window_.empty()) << "kein Fenster \"HAUS1\"";
    // Without a window manager the keys go where the focus is put.
    X({"xdotool", "windowfocus", window_});
    Update_Geometry();
  }

  std::string Stderr() { return Read_File(root_ / "stderr.txt"); }
  std::string Transcript() { return Read_File(root_ / "transcript.txt"); }

  void Update_Geometry() {
    std::istringstream in(X({"xdotool", "getwindowgeometry", "--shell", window_}));
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string name = line.substr(0, eq);
      const int value = std::atoi(line.c_str() + eq + 1);
      if (name == "X") x_ = value;
      if (name == "Y") y_ = value;
      if (name == "WIDTH") w_ = value;
      if (name == "HEIGHT") h_ = value;
    }
  }

  // Real pointer events at window pixels.
  void Move(int x, int y) {
    X({"xdotool", "mousemove", std::to_string(x_ + x), std::to_string(y_ + y)});
    Sleep_Ms(50);
  }
  void Click(int x, int y) {
    Move(x, y);
    X({"xdotool", "click", "1"});
  }
  // Press at one place, move there in steps, release.
  void Drag(int x1, int y1, int x2, int y2) {
    Move(x1, y1);
    X({"xdotool", "mousedown", "1"});
    for (int i = 1; i <= 8; ++i) {
      Move(x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8);
      Sleep_Ms(30);
    }
    X({"xdotool", "mouseup", "1"});
  }
  // The pointer out of the window, so that nothing shows it.
  void Pointer_Away() {
    X({"xdotool", "mousemove", "1599", "1199"});
    Sleep_Ms(50);
  }
  void Key(const std::string& name) { X({"xdotool", "key", name}); }

  // What a window manager sends when the user presses the close button.
  void Close_Request() {
    EXPECT_TRUE(kuvo::test::Send_Close_Request(display_, std::stoul(window_)));
  }

  Image Screenshot() {
    const fs::path file = root_ / "window.xwd";
    X({"xwd", "-silent", "-id", window_, "-out", file.string()});
    Image img;
    Read_Xwd(file, img);
    return img;
  }

  // Waits until the window shows the expected picture; answers whether it
  // did. On failure both pictures are kept for a look.
  bool Shows(const Image& expected, const std::string& name, int timeout_ms = 30000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    Image shot;
    for (;;) {
      shot = Screenshot();
      if (shot == expected) return true;
      if (Clock::now() > end) break;
      Sleep_Ms(200);
    }
    Write_Png(Picture_Folder() / (name + "-window.png"), shot);
    Write_Png(Picture_Folder() / (name + "-headless.png"), expected);
    long differ = 0;
    if (shot.width == expected.width && shot.height == expected.height)
      for (std::size_t i = 0; i < shot.rgb.size(); ++i) differ += shot.rgb[i] != expected.rgb[i];
    ADD_FAILURE() << name << ": das Fenster (" << shot.width << " x " << shot.height
                  << ") zeigt nicht das Bild des Laufs ohne Fenster (" << expected.width << " x "
                  << expected.height << "), " << differ << " Pixel verschieden; Bilder in "
                  << Picture_Folder();
    return false;
  }

  // Waits until the window's picture no longer changes (the program waits).
  void Settle(int timeout_ms = 30000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    Image last = Screenshot();
    int same = 0;
    while (same < 3 && Clock::now() < end) {
      Sleep_Ms(150);
      Image now = Screenshot();
      same = now == last ? same + 1 : 0;
      last = std::move(now);
    }
  }

  bool Transcript_Has(const std::string& text, int timeout_ms = 20000) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < end) {
      if (Transcript().find(text) != std::string::npos) return true;
      Sleep_Ms(100);
    }
    return false;
  }

  fs::path root_;
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t kuvo_ = -1;
  std::string window_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

// The main sheet's register members (x ranges) lie in its head at y 8..46;
// the head's buttons stand at W-200 ... W-39, 34 x 29 pixels at y 2.
int Tab_X(int tab) {
  const int left[] = {5, 208, 418, 543, 649, 761};
  return (left[tab - 1] + left[tab]) / 2;
}
constexpr int kTabY = 27;

TEST_F(Window_Run, EditsTheExampleByMouseAndClosesByKeys) {
  const std::vector<Image> headless = Headless_Screens(
      "screenshot s1.png\ntab 3\nscreenshot s2.png\ntab 2\nscreenshot s3.png\nclose\nanswer yes\n", 3);
  ASSERT_EQ(headless.size(), 3u);
  ASSERT_EQ(headless[0].width, 1280);
  const std::vector<std::string> walls_before = Object_Lines(root_ / "work" / "HAUS1.INP");
  ASSERT_EQ(walls_before.size(), 11u);

  ASSERT_NO_FATAL_FAILURE(Start_Kuvo());
  EXPECT_EQ(w_, 1280);
  EXPECT_EQ(h_, 1024);
  Pointer_Away();
  // The main sheet as the headless run shows it: the installation's data
  // folder was found without JZT_DATA (no "Installationsfehler").
  EXPECT_TRUE(Shows(headless[0], "tab1"));
  EXPECT_EQ(Transcript().find("Installationsfehler"), std::string::npos) << Transcript();

  // Tab 3 with a real click: the calculation runs, the results show.
  Click(Tab_X(3), kTabY);
  Pointer_Away();
  EXPECT_TRUE(Shows(headless[1], "tab3"));

  // Tab 2: the plan.
  Click(Tab_X(2), kTabY);
  Pointer_Away();
  EXPECT_TRUE(Shows(headless[2], "tab2"));

  // "neue Wand erzeugen" (the first tool of the top area at 181, 47): the
  // new wall follows the pointer until the next click, then it is dragged
  // on with the left button held.
  Click(181 + 4 + 20, 47 + 3 + 20);
  Settle();
  Move(700, 700);
  Move(780, 760);
  Settle();
  Click(780, 760);
  Settle();
  Drag(780, 760, 820, 824);
  Settle();

  // A double click on it (two real presses 80 ms apart) opens its property
  // sheet; Esc closes it unchanged.
  Move(820, 824);
  X({"xdotool", "click", "--repeat", "2", "--delay", "80", "1"});
  EXPECT_TRUE(Transcript_Has("SHEET individuelle Eigenschaften (Objekt 12)")) << Transcript();
  Settle();
  Key("Escape");
  Settle();

  // "speichern" and its message answered with Enter.
  Click(1280 - 150 + 17, 2 + 14);
  ASSERT_TRUE(Transcript_Has("MESSAGE")) << Transcript();
  Key("Return");
  Settle();

  // The close button: "nein" by its key, then the program goes on; the
  // second time Enter answers "Ja" and the program ends.
  Close_Request();
  Settle(5000);
  Key("n");
  ASSERT_TRUE(Transcript_Has("ANSWER nein")) << Transcript();
  EXPECT_EQ(Wait_Exit(kuvo_, 500), -2) << "kuvo endete nach \"nein\"";
  Close_Request();
  Settle(5000);
  Key("Return");
  const int code = Wait_Exit(kuvo_, 20000);
  kuvo_ = code == -2 ? kuvo_ : -1;
  EXPECT_EQ(code, 0) << Stderr() << Transcript();

  // The project file holds one element more: a wall of the new-element
  // length 3.75 m and width 0.24 m (#BASICS), moved away from where it was
  // created; the other elements are as they were.
  const std::vector<std::string> walls_after = Object_Lines(root_ / "work" / "HAUS1.INP");
  ASSERT_EQ(walls_after.size(), walls_before.size() + 1) << Read_File(root_ / "work" / "HAUS1.INP");
  for (std::size_t i = 0; i < walls_before.size(); ++i) EXPECT_EQ(walls_after[i], walls_before[i]);
  const std::vector<double> wall = Numbers(walls_after.back());
  ASSERT_GE(wall.size(), 14u);
  EXPECT_EQ(wall[0], 12);            // number
  EXPECT_NEAR(wall[5], 3.75, 1e-6);  // length
  EXPECT_NEAR(wall[6], 0.24, 1e-6);  // width
  EXPECT_EQ(wall[7], 0);             // horizontal, as new walls are set
  EXPECT_EQ(wall[13], 0);            // a wall, no column
  // Where it lies: the plan shows about 78 pixels a metre (the ruler's 0 at
  // x 251 and y 180, 12 m at x 1195, 10 m at y 957). The wall was dropped
  // with its middle at (780, 760), near plan point (6.7, 7.4), and dragged
  // on to (820, 824), near (7.2, 8.2).
  const double mid_x = (wall[8] + wall[10]) / 2, mid_y = (wall[9] + wall[11]) / 2;
  EXPECT_NEAR(mid_x, 7.2, 0.3) << walls_after.back();
  EXPECT_NEAR(mid_y, 8.2, 0.3) << walls_after.back();
}

// With neither a display nor an event script the program cannot run; it
// says so instead of waiting for a script that is not there.
TEST(Window_Choice, WithoutDisplayAndScriptTheProgramSaysSo) {
  const fs::path root = Make_Root("nodisplay");
  Lay_Out_Host(root);
  const pid_t pid = Spawn(
      {"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" HAUS1", (root / "work").string(),
       KUVO_BINARY_DIR "/kuvo"},
      {"JZT_EXEC=" + (root / "exec").string(), "JZT_DRAM=" + (root / "dram").string(),
       "JZT_TEMP=" + (root / "temp").string()},
      "", (root / "stderr.txt").string(), {"DISPLAY", "WAYLAND_DISPLAY", "JZT_SCRIPT"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Wait_Exit(pid, 30000), 5);
  EXPECT_NE(Read_File(root / "stderr.txt").find("kein Ereignisskript angegeben (JZT_SCRIPT)"),
            std::string::npos)
      << Read_File(root / "stderr.txt");
  fs::remove_all(root);
}

TEST_F(Window_Run, ResizingRebuildsTheSheetAndKeepsTheMinimumSize) {
  const std::vector<Image> headless = Headless_Screens(
      "tab 3\nscreenshot s1.png\nresize 1400 1100\nscreenshot s2.png\nresize 700 500\n"
      "screenshot s3.png\nclose\nanswer yes\n",
      3);
  ASSERT_EQ(headless.size(), 3u);
  ASSERT_EQ(headless[1].width, 1400);
  ASSERT_EQ(headless[2].width, 980);

  ASSERT_NO_FATAL_FAILURE(Start_Kuvo());
  Click(Tab_X(3), kTabY);
  Pointer_Away();
  EXPECT_TRUE(Shows(headless[0], "resize-tab3"));

  // Larger: the sheet is built anew at 1400 x 1100 and tab 3 calculated again.
  X({"xdotool", "windowsize", window_, "1400", "1100"});
  EXPECT_TRUE(Shows(headless[1], "resize-1400x1100"));
  EXPECT_TRUE(Transcript_Has("RESIZE 1400 1100")) << Transcript();
  // The pointer reaches the new part of the window: "Hilfe" at W-76.
  Click(1400 - 76 + 17, 2 + 14);
  EXPECT_TRUE(Transcript_Has("HELP ")) << Transcript();
  // No help file is installed: the window names the user guide's section,
  // and Enter takes the message away.
  EXPECT_TRUE(Transcript_Has("Siehe Benutzerhandbuch, Abschnitt")) << Transcript();
  Settle();
  Key("Return");
  Settle();
  Pointer_Away();

  // Smaller than the smallest frame: the window keeps 980 x 750.
  X({"xdotool", "windowsize", window_, "700", "500"});
  EXPECT_TRUE(Shows(headless[2], "resize-980x750"));
  Update_Geometry();
  EXPECT_EQ(w_, 980);
  EXPECT_EQ(h_, 750);

  Close_Request();
  Settle(5000);
  Key("j");
  const int code = Wait_Exit(kuvo_, 20000);
  kuvo_ = code == -2 ? kuvo_ : -1;
  EXPECT_EQ(code, 0) << Stderr();
  EXPECT_NE(Transcript().find("ANSWER ja"), std::string::npos) << Transcript();
}

}  // namespace
