#include "exchange/esko_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "common/files/kfile.h"
#include "common/tool_start.h"
#include "common/ttool.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// Process state of the component choice: the export header of the plate
// component chosen last (the import page reads it) and the last answer of
// the choice, handed out by pointer until the next one.
struct Archive_State {
  ESKO_Export_Header header;
  Bauteilauswahl answer;
};
// Process state: the answer is handed out by pointer and the header read by the import page.
Archive_State g_archive;

constexpr const char* kTirsel_Title = "JZT - Bauteilauswahl";

// A text between « and » of the UTF-8 stream, whole. False when the next
// non-blank character is not «.
bool Read_Quoted(FILE* f, std::string& text) {
  int c;
  do {
    c = std::fgetc(f);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != 0xC2) return false;
  if (std::fgetc(f) != 0xAB) return false;
  text.clear();
  while ((c = std::fgetc(f)) != EOF) {
    if (c == 0xC2) {
      const int d = std::fgetc(f);
      if (d == 0xBB) return true;
      text += static_cast<char>(c);
      if (d == EOF) break;
      text += static_cast<char>(d);
      continue;
    }
    text += static_cast<char>(c);
  }
  return true;  // the end of the file closes the text
}

bool Read_Int(FILE* f, int32_t& value) {
  int v = 0;
  if (std::fscanf(f, "%d", &v) != 1) return false;
  value = v;
  return true;
}

// Reals of the export are single precision.
bool Read_Real(FILE* f, double& value) {
  float v = 0;
  // A value that is no finite number (nan, inf, beyond single precision) is
  // a format error: no load is made of it.
  if (std::fscanf(f, "%f", &v) != 1 || !std::isfinite(v)) return false;
  value = static_cast<double>(v);
  return true;
}

bool Is_Folder_Writable(const char* folder) {
  struct stat st {};
  return ::stat(Native_Path(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(Native_Path(folder).c_str(), W_OK) == 0;
}

void Show_Abbruch() {
  Init_Message_();
  Set_Message_Title_("Abbruch");
  Fill_Message_("Die Exportdaten können nicht gelesen werden!");
  Fill_Message_("(näheres siehe JZT-Konsole)");
  Draw_Message_();
}

// The wait box while Tirsel is open: ten squares lit in turn.
class Wait_Box {
 public:
  Wait_Box() {
    black_ = Nearest_RGB_Color_(0, 0, 0);
    white_ = Nearest_RGB_Color_(255, 255, 255);
    blue_ = Nearest_RGB_Color_(0, 128, 255);
    x1_ = _NPIXEL_X / 2 - 130;
    y1_ = _NPIXEL_Y / 2 - 30;
    x2_ = _NPIXEL_X / 2 + 130;
    y2_ = _NPIXEL_Y / 2 + 30;
    Save_Screen_Rectangle_(x1_, y1_, x2_, y2_);
    pxFgc_(white_);
    pxRect_(x1_, y1_, x2_, y2_);
    Frame(x1_, y1_, x2_, y2_, black_);
    static const char* const kText = "Bitte wählen Sie ein Bauteil aus";
    pxFgc_(black_);
    pxText_(x1_ + 20, y1_ + 20, kText, static_cast<int>(std::strlen(kText)));
    pxText_(x1_ + 21, y1_ + 20, kText, static_cast<int>(std::strlen(kText)));
    for (int i = 0; i < 10; ++i) Square(i, false);
    pxFlsh_();
    cursor_ = setMouseCursor_(6);
  }
  ~Wait_Box() {
    setMouseCursor_(0);
    Restore_Screen_Rectangle_(x1_, y1_, x2_, y2_);
    pxFlsh_();
  }
  void Step() {
    Square(lit_, false);
    lit_ = (lit_ + 1) % 10;
    Square(lit_, true);
    pxFlsh_();
  }

 private:
  void Frame(int a, int b, int c, int d, int colour) {
    pxFgc_(colour);
    pxLine_(a, b, c, b);
    pxLine_(c, b, c, d);
    pxLine_(c, d, a, d);
    pxLine_(a, d, a, b);
  }
  void Square(int i, bool on) {
    const int x = x1_ + 20 + 23 * i, y = y1_ + 30;
    pxFgc_(on ? blue_ : white_);
    pxRect_(x, y, x + 15, y + 15);
    Frame(x, y, x + 15, y + 15, on ? black_ : blue_);
  }
  int black_, white_, blue_, x1_, y1_, x2_, y2_;
  int lit_ = 0;
  int cursor_ = 0;
};

}  // namespace

ESKO_Export_Header& Get_ESKO_Export_Header() { return g_archive.header; }

void Decode_Dos_Date_Time(uint16_t date, uint16_t time, int* year, int* month, int* day, int* hour,
                          int* minute) {
  *day = date & 0x1F;
  *month = (date >> 5) & 0x0F;
  const int y = ((date >> 9) & 0x7F) + 1980;
  *year = y >= 2000 ? y - 2000 : y - 1900;
  *hour = (time >> 11) & 0x1F;
  *minute = (time >> 5) & 0x3F;
}

void Encode_Dos_Date_Time(int year, int month, int day, int hour, int minute, int second, uint16_t* date,
                          uint16_t* time) {
  *date = static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
  *time = static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

bool Read_Tirsel_Answer(FILE* f, Bauteilauswahl& a) {
  a.archiv = 0;
  a.archiv_path.clear();
  if (!Read_Int(f, a.oid) || !Read_Int(f, a.probclass)) return false;
  std::string* texts[6] = {&a.name, &a.text2, &a.text3, &a.path, &a.text5, &a.text6};
  for (std::string* t : texts)
    if (!Read_Quoted(f, *t)) return false;
  int32_t flag = 0;
  if (Read_Int(f, flag) && flag != 0) {
    a.archiv = flag;
    if (!Read_Quoted(f, a.archiv_path)) a.archiv_path.clear();
  }
  return true;
}

const Bauteilauswahl* Select_JZT_Bauteil(int mode) {
  if (FindJZTWindow_(kTirsel_Title, 20) != 0) {
    Init_Message_();
    Fill_Message_("Das JZT-Werkzeug zur Auswahl von Bauteilen");
    Fill_Message_("ist bereits aktiv. Bitte schließen Sie");
    Fill_Message_("das Fenster und versuchen es erneut.");
    Draw_Message_();
    return nullptr;
  }
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) return nullptr;
  const std::string tool = std::string(exec) + "\\Tirsel.exe";
  const std::string mode_text = std::to_string(mode);
  const char* const argv[] = {tool.c_str(), mode_text.c_str(), nullptr};
  std::fflush(nullptr);
  // A tool that cannot be started is named; there is no choice to wait for.
  const int process = Start_Tool("Tirsel (Auswahl von Bauteilen)", 1, tool, argv);
  if (process < 0) return nullptr;
  JZTSetProcessWindowTitle_(process, kTirsel_Title);
  {
    // The tool's window, or here its process, is watched: up to 3 s for it
    // to show, then as long as it is open.
    auto window = [] { return FindJZTWindow_(kTirsel_Title, 20) != 0; };
    auto running = [process] { return process > 0 && CheckJZTProcess_(process) != 0; };
    Wait_Box box;
    for (int i = 0; i < 30 && !window() && running(); ++i) JZTSleep_(100);
    while (window() || running()) {
      box.Step();
      JZTSleep_(120);
    }
  }
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) return nullptr;
  const std::string file = std::string(temp) + "\\Tirsel.tmp";
  FILE* f = KFile_Open(file, "r");
  if (f == nullptr) return nullptr;
  Bauteilauswahl answer;
  const bool ok = Read_Tirsel_Answer(f, answer);
  std::fclose(f);
  std::remove(Native_Path(file).c_str());
  if (!ok) return nullptr;
  g_archive.answer = std::move(answer);
  return &g_archive.answer;
}

int Get_User_Number(const std::string& path) {
  int number = 0;
  for (std::size_t i = 0; i + 6 <= path.size(); ++i) {
    if (path.compare(i, 5, "USER.") != 0) continue;
    char* end = nullptr;
    const char* digits = path.c_str() + i + 5;
    const long v = std::strtol(digits, &end, 10);
    if (end != digits) number = static_cast<int>(v);
  }
  return number;
}

void Take_ESKO_Export(const Bauteilauswahl& a) {
  ESKO_Export_Header& h = g_archive.header;
  h.oid = a.oid;
  h.probclass = a.probclass;
  h.extobj = a.archiv;
  h.name = a.name;
  h.path = a.path + ".EX1";
  h.extobjlink = a.archiv_path;
  h.fact = 1.0;
  h.dx = h.dy = 0.0;
  h.ignore_mom = 1;
  h.blocklast = 1;
  h.lkom.clear();
  h.nlkom = 0;
  h.idstring = Format_String("%d.%d", h.oid, Get_User_Number(h.path));
  int ok = 0;
  try {
    ok = Read_EX1_Datei(&h);
  } catch (const std::bad_alloc&) {
    ok = 0;
  }
  if (ok == 0) {
    Show_Abbruch();
    h.lkom.clear();
    h.nlkom = 0;
  }
}

void Select_ESKO_Export() {
  const Bauteilauswahl* a = Select_JZT_Bauteil(1);
  if (a != nullptr) Take_ESKO_Export(*a);
}

int Extract_7z_Archive(const char* archive, const char* member, const char* folder) {
  if (archive == nullptr || member == nullptr || folder == nullptr || !Is_Regular_File(archive)) return 1;
  if (!Is_Folder_Writable(folder)) return 2;
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) return 3;
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) return 4;
  // The host's own 7za when it has one, else the system's.
  std::string tool = Native_Path(std::string(exec) + "\\7za");
  if (::access(tool.c_str(), X_OK) != 0) tool = "7za";
  const std::string out_switch = "-o" + Native_Path(folder);
  const std::string archive_path = Native_Path(archive);
  // The arguments go to the tool as they stand: no shell reads them, and
  // "--" ends the switches before the names.
  const char* const argv[] = {tool.c_str(), "e", "-y", out_switch.c_str(), "--", archive_path.c_str(), member,
                              nullptr};
  const std::string log = std::string(temp) + "\\7zprot.txt";
  const int cursor = currentMouseCursor_();
  setMouseCursor_(6);
  const int rc = Start_Tool_Output("7za (Archivprogramm)", tool, argv, log);
  setMouseCursor_(cursor);
  return rc == 0 ? 0 : 5;
}

int Read_EX1_Datei(ESKO_Export_Header* h) {
  std::string file = h->path;
  if (h->extobj != 0) {
    const char* temp = JZTGetEnv_("TEMP");
    if (temp == nullptr ||
        Extract_7z_Archive(h->extobjlink.c_str(), "AAAA.EX1", temp) != 0) {
      std::printf("XIMPORT: Die Daten konnten nicht aus der Archivdatei extrahiert werden!\n");
      return 0;
    }
    file = std::string(temp) + "\\AAAA.EX1";
  }
  FILE* f = KFile_Open(file, "r");
  if (f == nullptr) {
    std::printf("XIMPORT: %s kann nicht geöffnet werden\n", h->path.c_str());
    return 0;
  }
  struct Closer {
    FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{f};

  struct stat st {};
  if (::stat(Native_Path(file).c_str(), &st) == 0) {
    struct tm t {};
    localtime_r(&st.st_mtime, &t);
    Encode_Dos_Date_Time(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, &h->date,
                         &h->time);
  }
  int y, mo, d, hh, mi;
  Decode_Dos_Date_Time(h->date, h->time, &y, &mo, &d, &hh, &mi);
  h->datestring = Format_String("%02d.%02d.%02d (%02d:%02d)", d, mo, y, hh, mi);

  // Head: export type and version, up to "#START".
  int type = 0, version = 0;
  char line[256];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "#START", 6) == 0) break;
    if (std::strncmp(line, "#EXPORTTYP", 10) == 0) {
      if (std::strlen(line) < 11 || std::sscanf(line + 11, "%d", &type) != 1) {
        std::printf("XIMPORT: Exporttyp nicht lesbar\n");
        return 0;
      }
      if (type != 1) {
        std::printf("XIMPORT: falscher Exporttyp: %s\n", line);
        return 0;
      }
    } else if (std::strncmp(line, "#VERSION", 8) == 0) {
      if (std::strlen(line) < 9 || std::sscanf(line + 9, "%d", &version) != 1) {
        std::printf("XIMPORT: Versionsnummer nicht lesbar\n");
        return 0;
      }
      if (version > 1) {
        std::printf("XIMPORT: zu hohe Versionsnummer: %s\n", line);
        return 0;
      }
    }
  }
  if (type == 0) {
    std::printf("XIMPORT: Exporttyp nicht angegeben\n");
    return 0;
  }
  if (version <= 0) {
    std::printf("XIMPORT: Versionsnummer nicht angegeben\n");
    return 0;
  }

  // Body: collectives until no id or no name follows.
  auto format_error = [&] {
    std::printf("XIMPORT: Formatfehler in %s\n", h->path.c_str());
    return 0;
  };
  for (;;) {
    Lastkollektiv k;
    if (!Read_Int(f, k.id)) break;
    if (!Read_Quoted(f, k.name)) break;
    for (;;) {
      Lastkollektiv_Wandlast w;
      if (!Read_Int(f, w.line)) return format_error();
      if (w.line < 0) break;
      if (!Read_Int(f, w.i1) || !Read_Int(f, w.i2) || !Read_Real(f, w.r1) || !Read_Real(f, w.r2) ||
          !Read_Real(f, w.r3) || !Read_Real(f, w.r4))
        return format_error();
      k.walls.push_back(w);
    }
    for (;;) {
      Lastkollektiv_Stuetzenlast s;
      if (!Read_Int(f, s.point)) return format_error();
      if (s.point < 0) break;
      if (!Read_Real(f, s.f1) || !Read_Real(f, s.f2) || !Read_Real(f, s.f3)) return format_error();
      k.columns.push_back(s);
    }
    h->lkom.push_back(std::move(k));
    h->nlkom = static_cast<int32_t>(h->lkom.size());
  }
  return 1;
}

}  // namespace kuvo
