#include "exchange/esko_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>

#include "common/field_range.h"
#include "common/files/kfile.h"
#include "common/tool_start.h"
#include "common/ttool.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/lastschema_bereiche.h"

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

bool Read_Int(FILE* f, int32_t& value) {
  int v = 0;
  if (std::fscanf(f, "%d", &v) != 1) return false;
  value = v;
  return true;
}

bool Is_Folder_Writable(const char* folder) {
  struct stat st {};
  return ::stat(Native_Path(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(Native_Path(folder).c_str(), W_OK) == 0;
}

// The box of a failed reading; the finding stands in it too, the console
// is easily overlooked.
void Show_Abbruch(const std::string& fehler) {
  Init_Message_();
  Set_Message_Title_("Abbruch");
  Fill_Message_("Die Exportdaten können nicht gelesen werden!");
  if (!fehler.empty()) Fill_Message_(fehler.c_str());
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
    if (!Read_Whole_Quoted_String(f, *t)) return false;
  int32_t flag = 0;
  if (Read_Int(f, flag) && flag != 0) {
    // A component stored as an archive is read from it: without its path
    // there is nothing to read.
    a.archiv = flag;
    if (!Read_Whole_Quoted_String(f, a.archiv_path)) {
      a.archiv_path.clear();
      return false;
    }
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
  // An answer file left from an earlier choice is never taken for this one.
  const char* temp_before = JZTGetEnv_("TEMP");
  if (temp_before != nullptr) std::remove(Native_Path(std::string(temp_before) + "\\Tirsel.tmp").c_str());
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
  if (!ok) {
    Init_Message_();
    Set_Message_Title_("Fehler");
    Fill_Message_("Die Antwort der Bauteilauswahl (Tirsel.tmp) ist unvollständig;");
    Fill_Message_("es wird kein Bauteil übernommen.");
    Draw_Message_();
    return nullptr;
  }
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
    Show_Abbruch(h.fehler);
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
  // The tool extracts without the member's folders: the file lands under
  // the member's last name. One of that name from before goes first; the
  // tool answers 0 also when the archive holds no such member.
  const std::string member_name = std::filesystem::path(Native_Path(member)).filename().string();
  const std::string target = Native_Path(folder) + "/" + member_name;
  std::error_code ec;
  std::filesystem::remove(target, ec);
  if (Is_Regular_File(target)) return 2;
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
  if (rc != 0) return 5;
  return Is_Regular_File(target) ? 0 : 6;
}

Extract_Folder::Extract_Folder() {
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) return;
  std::string name = Native_Path(temp) + "/kuvo-esko-XXXXXX";
  if (::mkdtemp(name.data()) != nullptr) path_ = name;
}

Extract_Folder::~Extract_Folder() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool Extract_ESKO_Member(const ESKO_Export_Header& h, const char* member, const Extract_Folder& folder,
                         std::string& file, std::string& reason) {
  if (folder.Path().empty()) {
    reason = "Im Ordner TEMP kann kein Ordner zum Auspacken von " + std::string(member) + " angelegt werden.";
    return false;
  }
  const int rc = Extract_7z_Archive(h.extobjlink.c_str(), member, folder.Path().c_str());
  switch (rc) {
    case 0: file = folder.Path() + "/" + member; return true;
    case 1: reason = "Die Archivdatei " + h.extobjlink + " ist nicht vorhanden."; break;
    case 6: reason = "Die Archivdatei " + h.extobjlink + " enthält keine Datei " + member + "."; break;
    case 5: reason = "Das Archivprogramm 7za kann " + std::string(member) + " nicht aus " + h.extobjlink +
                     " auspacken."; break;
    default:
      reason = std::string(member) + " kann nicht aus " + h.extobjlink + " ausgepackt werden (Fehler " +
               std::to_string(rc) + ").";
      break;
  }
  return false;
}

namespace {

// --- the export file ----------------------------------------------------

// The whole text of a file read through KFile_Open (UTF-8, CR before LF
// dropped). False when it cannot be opened.
bool Read_Whole_Text(const std::string& path, std::string& text) {
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return false;
  text.clear();
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return true;
}

// A finding in the body: the line of the file it was made in and what.
struct Body_Fault {
  int line = 0;
  std::string what;
};

// Reading position in the body of the export, with the line it stands in.
class Body_Cursor {
 public:
  Body_Cursor(const std::string& text, std::size_t at, int line) : text_(text), at_(at), line_(line) {}

  // Skips white space, counting line ends; true when text follows.
  bool More() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
      if (text_[at_] == '\n') ++line_;
      ++at_;
    }
    return at_ < text_.size();
  }
  int Line() const { return line_; }
  bool Starts_With(std::string_view s) const { return text_.compare(at_, s.size(), s) == 0; }

  // The word at the position (up to white space or «), for messages.
  std::string Word() const {
    std::size_t e = at_;
    while (e < text_.size() && std::isspace(static_cast<unsigned char>(text_[e])) == 0 &&
           text_.compare(e, 2, "\xC2\xAB") != 0 && e - at_ < 40)
      ++e;
    return text_.substr(at_, e - at_);
  }

  // A whole number of 32 bits ending at white space, « or the end.
  bool Integer(int32_t& value) {
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || v < INT32_MIN || v > INT32_MAX || !Ends_Here(end)) return false;
    value = static_cast<int32_t>(v);
    at_ += static_cast<std::size_t>(end - start);
    return true;
  }

  // A real of single precision, finite, ending as a number does.
  bool Real(double& value) {
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    const float v = std::strtof(start, &end);
    if (end == start || !std::isfinite(v) || !Ends_Here(end)) return false;
    value = static_cast<double>(v);
    at_ += static_cast<std::size_t>(end - start);
    return true;
  }

  // A name between « and » on one line (»» in it one »). 0 read; 1 no «
  // here; 2 not closed on its line.
  int Name(std::string& name) {
    if (!Starts_With("\xC2\xAB")) return 1;
    // »» inside the name is one » of it (Quote_Text).
    return Parse_Quoted(text_, at_, name) ? 0 : 2;
  }

 private:
  bool Ends_Here(const char* end) const {
    return *end == '\0' || std::isspace(static_cast<unsigned char>(*end)) != 0 ||
           (static_cast<unsigned char>(end[0]) == 0xC2 && static_cast<unsigned char>(end[1]) == 0xAB);
  }
  const std::string& text_;
  std::size_t at_;
  int line_;
};

// A « written in UTF-8 (bytes C2 AB) reads as "┬½" in code page 850.
constexpr std::string_view kUtf8_Guillemet = "\xE2\x94\xAC\xC2\xBD";

// The name of a collective behind its id.
bool Read_Collective_Name(Body_Cursor& c, Lastkollektiv& k, Body_Fault& fault) {
  const std::string id = std::to_string(k.id);
  if (!c.More()) {
    fault = {c.Line(), "die Datei endet hinter der Nummer " + id + " eines Lastkollektivs; sein Name fehlt"};
    return false;
  }
  const int line = c.Line();
  if (c.Starts_With(kUtf8_Guillemet)) {
    fault = {line, "der Name des Lastkollektivs " + id +
                       " steht in « » der Kodierung UTF-8; die Exportdatei muss in Codepage 850 geschrieben sein"};
    return false;
  }
  switch (c.Name(k.name)) {
    case 0: return true;
    case 2:
      fault = {line, "der Name des Lastkollektivs " + id + " ist in seiner Zeile nicht mit » geschlossen"};
      return false;
    default:
      fault = {line, "hinter der Nummer " + id + " eines Lastkollektivs steht »" + c.Word() +
                         "« statt seines Namens in « »"};
      return false;
  }
}

// One number of a record; `where` names the record in the finding ("in der
// Auflagerreaktion der Linie 5 im Lastkollektiv 2").
template <class T, class Read>
bool Record_Value(Body_Cursor& c, T& value, Read read, const std::string& where, Body_Fault& fault) {
  if (!c.More()) {
    fault = {c.Line(), "die Datei endet " + where};
    return false;
  }
  if (!read(c, value)) {
    fault = {c.Line(), "»" + c.Word() + "« ist keine gültige Zahl " + where};
    return false;
  }
  return true;
}

bool Int_Value(Body_Cursor& c, int32_t& v) { return c.Integer(v); }
bool Real_Value(Body_Cursor& c, double& v) { return c.Real(v); }

bool In_Force_Range(const Field_Range& r, double v, int line, const std::string& who, Body_Fault& fault) {
  if (In_Range(r, v)) return true;
  fault = {line, who + ": " + Out_Of_Range_Text(r, v)};
  return false;
}

// The wall reactions of a collective up to their negative end mark.
bool Read_Wall_Reactions(Body_Cursor& c, Lastkollektiv& k, Body_Fault& fault) {
  const std::string of = " im Lastkollektiv " + std::to_string(k.id);
  const std::string list = "in den Auflagerreaktionen des Lastkollektivs " + std::to_string(k.id);
  for (;;) {
    Lastkollektiv_Wandlast w;
    if (!Record_Value(c, w.line, Int_Value, list, fault)) return false;
    if (w.line < 0) return true;
    const int line = c.Line();
    const std::string who = "Auflagerreaktion der Linie " + std::to_string(w.line) + of;
    if (!Record_Value(c, w.i1, Int_Value, "in der " + who, fault) ||
        !Record_Value(c, w.i2, Int_Value, "in der " + who, fault))
      return false;
    for (double* r : {&w.r1, &w.r2, &w.r3, &w.r4})
      if (!Record_Value(c, *r, Real_Value, "in der " + who, fault)) return false;
    // r1 and r3 become the ordinates qa = -r1 and qe = -r3 of the wall.
    if (!In_Force_Range(lastschema_bereich::kOrdinate_qa, -w.r1, line, who, fault) ||
        !In_Force_Range(lastschema_bereich::kOrdinate_qe, -w.r3, line, who, fault))
      return false;
    for (const Lastkollektiv_Wandlast& o : k.walls)
      if (o.line == w.line) {
        fault = {line, "die Linie " + std::to_string(w.line) + " hat" + of + " zwei Auflagerreaktionen"};
        return false;
      }
    k.walls.push_back(w);
  }
}

// The column forces of a collective up to their negative end mark.
bool Read_Column_Forces(Body_Cursor& c, Lastkollektiv& k, Body_Fault& fault) {
  const std::string of = " im Lastkollektiv " + std::to_string(k.id);
  const std::string list = "in den Stützenkräften des Lastkollektivs " + std::to_string(k.id);
  for (;;) {
    Lastkollektiv_Stuetzenlast s;
    if (!Record_Value(c, s.point, Int_Value, list, fault)) return false;
    if (s.point < 0) return true;
    const int line = c.Line();
    const std::string who = "Stützenkraft des Punktes " + std::to_string(s.point) + of;
    for (double* f : {&s.f1, &s.f2, &s.f3})
      if (!Record_Value(c, *f, Real_Value, "in der " + who, fault)) return false;
    // f1 becomes the load qa = -f1 of the column.
    if (!In_Force_Range(kESKO_Stuetzenkraft, -s.f1, line, who, fault)) return false;
    for (const Lastkollektiv_Stuetzenlast& o : k.columns)
      if (o.point == s.point) {
        fault = {line, "der Punkt " + std::to_string(s.point) + " hat" + of + " zwei Stützenkräfte"};
        return false;
      }
    k.columns.push_back(s);
  }
}

// The body: collectives up to the end of the file. Whatever stands where a
// collective begins must be one, whole: a file cut inside a collective or
// with anything else behind the last one is refused, not read in part.
bool Read_EX1_Body(Body_Cursor& c, std::vector<Lastkollektiv>& list, Body_Fault& fault) {
  while (c.More()) {
    Lastkollektiv k;
    const int line = c.Line();
    if (!c.Integer(k.id)) {
      fault = {line, "»" + c.Word() + "« ist nicht die Nummer eines Lastkollektivs"};
      return false;
    }
    if (!Read_Collective_Name(c, k, fault) || !Read_Wall_Reactions(c, k, fault) ||
        !Read_Column_Forces(c, k, fault))
      return false;
    list.push_back(std::move(k));
  }
  return true;
}

// Head: export type and version, up to "#START". The position behind the
// head and its line number are returned; 0 on a fault (written).
bool Read_EX1_Head(const std::string& text, std::size_t& at, int& line_no) {
  int type = 0, version = 0;
  at = 0;
  line_no = 1;
  while (at < text.size()) {
    const std::size_t eol = text.find('\n', at);
    const std::size_t next = eol == std::string::npos ? text.size() : eol + 1;
    const std::string line = text.substr(at, next - at);  // with its line end, as the messages show it
    at = next;
    ++line_no;
    if (line.compare(0, 6, "#START") == 0) break;
    if (line.compare(0, 10, "#EXPORTTYP") == 0) {
      if (line.size() < 11 || std::sscanf(line.c_str() + 11, "%d", &type) != 1) {
        std::printf("XIMPORT: Exporttyp nicht lesbar\n");
        return false;
      }
      if (type != 1) {
        std::printf("XIMPORT: falscher Exporttyp: %s\n", line.c_str());
        return false;
      }
    } else if (line.compare(0, 8, "#VERSION") == 0) {
      if (line.size() < 9 || std::sscanf(line.c_str() + 9, "%d", &version) != 1) {
        std::printf("XIMPORT: Versionsnummer nicht lesbar\n");
        return false;
      }
      if (version > 1) {
        std::printf("XIMPORT: zu hohe Versionsnummer: %s\n", line.c_str());
        return false;
      }
    }
  }
  if (type == 0) {
    std::printf("XIMPORT: Exporttyp nicht angegeben\n");
    return false;
  }
  if (version <= 0) {
    std::printf("XIMPORT: Versionsnummer nicht angegeben\n");
    return false;
  }
  return true;
}

void Set_Export_Date(ESKO_Export_Header* h, const std::string& file) {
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
}

// Writes a finding to the console and keeps it for the message box.
int Fail(ESKO_Export_Header* h, const std::string& text) {
  std::printf("XIMPORT: %s\n", text.c_str());
  h->fehler = text;
  return 0;
}

}  // namespace

int Read_EX1_Datei(ESKO_Export_Header* h) {
  h->fehler.clear();
  // Members of an archive are unpacked into a folder of this reading alone,
  // removed when the reading ends.
  std::optional<Extract_Folder> folder;
  std::string file = h->path;
  std::string shown = h->path;  // the file as the messages name it
  if (h->extobj != 0) {
    std::string reason;
    if (!Extract_ESKO_Member(*h, "AAAA.EX1", folder.emplace(), file, reason)) {
      std::printf("XIMPORT: Die Daten konnten nicht aus der Archivdatei extrahiert werden!\n");
      return Fail(h, reason);
    }
    shown = "AAAA.EX1 aus " + h->extobjlink;
  }
  std::string text;
  if (!Read_Whole_Text(file, text)) {
    std::printf("XIMPORT: %s kann nicht geöffnet werden\n", h->path.c_str());
    h->fehler = h->path + " kann nicht geöffnet werden";
    return 0;
  }
  Set_Export_Date(h, file);

  std::size_t at = 0;
  int line_no = 1;
  if (!Read_EX1_Head(text, at, line_no)) {
    h->fehler = "Der Kopf der Exportdatei " + shown + " ist fehlerhaft.";
    return 0;
  }
  // The collectives are taken only when the whole body was read.
  std::vector<Lastkollektiv> list;
  Body_Cursor cursor(text, at, line_no);
  Body_Fault fault;
  if (!Read_EX1_Body(cursor, list, fault))
    return Fail(h, "Formatfehler in " + shown + ", Zeile " + std::to_string(fault.line) + ": " + fault.what + ".");
  for (Lastkollektiv& k : list) h->lkom.push_back(std::move(k));
  h->nlkom = static_cast<int32_t>(h->lkom.size());
  return 1;
}

}  // namespace kuvo
