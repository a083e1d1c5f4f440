#include "document/document.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/files/kfile.h"
#include "common/large_block.h"
#include "common/widgets/progress.h"
#include "common/qdl/qdl_block.h"
#include "common/qdl/qdl_comment.h"
#include "common/tool_start.h"
#include "common/widgets/viewarea.h"
#include "host/env.h"
#include "host/velkgrft.h"
#include "host/velkwin.h"
#include "document/label_placer.h"
#include "document/printprops.h"
#include "model/project.h"
#include "model/paths.h"
#include "common/usermsg.h"
#include "host/numformat.h"

namespace kuvo {
namespace {

// Chapter counters of the levels 0 to 10 (level 0 is never counted) and the
// level of the last heading.
struct Chapter_Numbering {
  std::array<int, 11> counter{};
  int last_level = 0;
};

// The document frame: the chapters' writers (registered at start-up), the
// numbering of the document being written and the colours of the comment
// rows (taken at the first row).
struct Document_State {
  Document_Chapter_Writers writers;
  Chapter_Numbering numbering;
  int comment_green = -1;
  int comment_background = 0;
};
Document_State& State() {
  // Process state: the writers are registered once for the run, and the
  // program writes one document at a time.
  static Document_State state;
  return state;
}

// Names of the 15 commented chapters, as the editor title uses them.
constexpr const char* kChapter_Names[15] = {
    "zum Gebäudemodell",
    "zu den Windlasten",
    "zu den sonstigen horizontalen Belastungen",
    "zu den Wandscheiben",
    "zum Ergebnis der Lastverteilung",
    "zu Deckenplatte und Lastschemata",
    "zu den Einwirkungen und Lastfällen",
    "zu extremalen Lasten der Einwirkungen",
    "zur Summe der lotrechten Lasten",
    "zu den Auflagerreaktionen",
    "zu den extremalen Nachweislasten",
    "zu den extremalen Plattenverformungen",
    "zum Nachweis über Labilitätszahlen",
    "zu den materialabhängigen Nachweisen",
    "zu den Deckentafeln",
};

void Run(Chapter_Writer w, FILE* doc) {
  if (w) w(doc);
}

int Utf8_Characters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Material codes of the model.
constexpr int kHolz = 0, kMauerwerk = 1, kStahlbeton = 2, kStahl = 3, kVollholz = 5;

}  // namespace

Document_Chapter_Writers& Document_Chapters() { return State().writers; }

std::string Get_Chapter_Number(int level) {
  std::string s = qdl::kChapterNumber;
  const Chapter_Numbering& numbering = State().numbering;
  for (int l = 1; l <= level && l <= 10; ++l) {
    s += std::to_string(numbering.counter[l]) + ".";
  }
  return s;
}

void Print_Chapter_Heading(FILE* doc, const char* title, int level) {
  Chapter_Numbering& numbering = State().numbering;
  if (level <= 0) {
    numbering = Chapter_Numbering{};
    return;
  }
  if (level > 10) level = 10;
  for (int l = level; l <= numbering.last_level; ++l) {
    QDL_setBookmark_(doc, 17, nullptr);
  }
  numbering.last_level = level;
  ++numbering.counter[level];
  for (int l = level + 1; l <= 10; ++l) numbering.counter[l] = 0;

  const std::string heading =
      Get_Chapter_Number(level) + " " + (title ? title : "");
  QDL_reserveSpaceCM_(doc, 6.0f);
  QDL_setYPositionCM_(doc, 1, 0.4f);
  QDL_setBookmark_(doc, 16, heading.c_str());
  if (level == 1) QDL_setPageHeaderString_(doc, heading.c_str());
  qdl::Write_Simple_Paragraph(doc, 5, {heading});
  QDL_setYPositionCM_(doc, 1, 0.4f);
}

void Print_Chapter_UserComment(FILE* doc, int n) {
  if (n < 1 || n > ANZAHL_KAPITEL) return;
  const Kapitel_Kommentar& k = Kapitel_Kommentare()[std::size_t(n - 1)];
  if (k.Drucken == 0 || k.Text.empty()) return;
  Print_User_Comment(doc, k.Text.c_str());
}

std::string Chapter_UserComment_Name(int n) {
  if (n < 1 || n > ANZAHL_KAPITEL) return std::string();
  return kChapter_Names[n - 1];
}

void Set_Edited_Chapter_UserComment(int n, const std::string& text) {
  if (n < 1 || n > ANZAHL_KAPITEL) return;
  Kapitel_Kommentar& k = Kapitel_Kommentare()[std::size_t(n - 1)];
  k.Text = Utf8_Characters(text) < 5 ? std::string() : text;
}

void Edit_Chapter_UserComment(int n) {
  if (n < 1 || n > ANZAHL_KAPITEL) return;
  std::string text = Kapitel_Kommentare()[std::size_t(n - 1)].Text;
  const std::string title = "benutzerdefinierte Anmerkungen " + Chapter_UserComment_Name(n);
  Edit_User_Comment(text, title.c_str());  // cancelled: the text comes back unchanged
  Set_Edited_Chapter_UserComment(n, text);
}

// Pixels the comment button of a chapter row reaches above its label's base line.
constexpr int kKommentar_Knopf_ueber_Grundlinie = 12;
// Left edge of the comment button and its picture row in "PrinterOptsButs.bmp".
constexpr int kKommentar_Knopf_x = 236;
constexpr int kKommentar_Knopf_Bildzeile = 40;

void Add_Chapter_UserComment_Item(int area, int* y, int n, int* target) {
  int& dark_green = State().comment_green;
  int& background = State().comment_background;
  if (dark_green < 0) {
    dark_green = Nearest_RGB_Color_(0, 100, 0);
    background = Get_Area_Background(area);
  }
  if (!y) return;
  if (n >= 1 && n <= ANZAHL_KAPITEL) {
    Kapitel_Kommentar& k = Kapitel_Kommentare()[std::size_t(n - 1)];
    // *y is the base line of the row's label; its letters and the check
    // mark stand 10 pixels above it. The 15-pixel button stands from 12
    // above to 3 below the base line, level with its label and clear of the
    // next row's (17 pixels down), right of the label (24 characters, 60 to
    // 228) with a gap, and the mark of a kept text beside it. Its picture
    // is the 32 x 15 cell row at row 40 of the strip's picture.
    Add_Check_Box_to_Area(area, 60, *y, "benutzerdef. Anmerkungen", 0x1000, dark_green,
                          &k.Drucken, nullptr);
    Add_Button_to_Area(area, kKommentar_Knopf_x, *y - kKommentar_Knopf_ueber_Grundlinie, 32, 15,
                       "PrinterOptsButs.bmp", kKommentar_Knopf_Bildzeile, background, 0, "Anmerkungen bearbeiten",
                       n + 1, target, nullptr);
    if (!k.Text.empty()) {
      Add_Text_to_Area(area, kKommentar_Knopf_x + 40, *y, "*", 0x1000 | 0x10000, dark_green, 0);
    }
  }
  *y += 17;
}

void Print_NAD_Chapter(FILE* doc) {
  const Document_Chapter_Writers& w = Document_Chapters();
  if (!w.design_code || w.design_code() != 1) return;
  if (Get_Print_Switch(DS_NAD_PARAMETER) == 0) return;
  auto present = [&w](int material) {
    return w.count_objects_of_material &&
           (w.count_objects_of_material(material, 0) > 0 ||
            w.count_objects_of_material(material, 1) > 0);
  };
  Print_Chapter_Heading(doc, "Parameter der nationalen Anhänge", 1);
  if (present(kStahlbeton)) Run(w.print_nad_ec2, doc);
  if (present(kStahl)) Run(w.print_nad_ec3, doc);
  if (present(kHolz) || present(kVollholz)) Run(w.print_nad_ec5, doc);
  if (present(kMauerwerk)) Run(w.print_nad_ec6, doc);
}

void Write_Document_Into(FILE* doc) {
  const Document_Chapter_Writers& w = Document_Chapters();
  qdl::Write_File_Head(doc);
  QDL_setBookmarkInt_(doc, 18, 1);
  QDL_setBookmark_(doc, 14, nullptr);
  Print_Chapter_Heading(doc, nullptr, 0);

  Run(w.print_system, doc);
  Run(w.print_windloads, doc);
  Run(w.print_other_hloads, doc);
  Run(w.print_tafeln, doc);
  const int calc_error = w.calc_error_code ? w.calc_error_code() : 0;
  if (calc_error == 0) {
    Run(w.print_load_distribution, doc);
    Run(w.print_plateshemes, doc);
    Run(w.print_einwirkungen, doc);
    Run(w.print_total_vloads, doc);
    Run(w.print_lagervalues, doc);
    Run(w.print_extremes_of_einwirk, doc);
    Run(w.print_extremes, doc);
    Run(w.print_deformations, doc);
    Run(w.print_lability_values, doc);
    Run(w.print_nachweis_results, doc);
    if (Get_Print_Switch(DS_NAD_PARAMETER) != 0) Print_NAD_Chapter(doc);
    Run(w.print_deckentafelpositionen, doc);
  }
}

int Blank_Control_Characters(char* p, std::size_t n) {
  const auto control = [](unsigned char u) { return (u < 0x20 && u != '\t' && u != '\n') || u == 0x7F; };
  std::size_t first = n;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the places of the bytes below 0x20 but the tab
  // and the line feed, and of 0x7F.
  const __m128i below = _mm_set1_epi8(0x1F), tab = _mm_set1_epi8('\t'), feed = _mm_set1_epi8('\n'),
                del = _mm_set1_epi8(0x7F);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, below), v);
    const __m128i kept = _mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, feed));
    const int found = _mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(kept, low), _mm_cmpeq_epi8(v, del)));
    if (found == 0) continue;
    for (int k = 0; k < 16; ++k)
      if ((found >> k) & 1) {
        p[i + static_cast<std::size_t>(k)] = ' ';
        first = std::min(first, i + static_cast<std::size_t>(k));
      }
  }
#endif
  for (; i < n; ++i)
    if (control(static_cast<unsigned char>(p[i]))) {
      p[i] = ' ';
      first = std::min(first, i);
    }
  if (first == n) return 0;
  return 1 + static_cast<int>(std::count(p, p + first, '\n'));
}

int Blank_Control_Characters(std::string& text) { return Blank_Control_Characters(text.data(), text.size()); }

namespace {

// Names the drawings whose labels did not all find a clear place.
void Show_Unclear_Labels(const std::vector<std::string>& drawings) {
  if (drawings.empty()) return;
  // At most six drawings by name, then how many more.
  std::vector<std::string> lines = {"In diesen Grafiken fand nicht jede Beschriftung einen freien Platz:"};
  for (std::size_t k = 0; k < drawings.size() && k < 6; ++k) lines.push_back(drawings[k]);
  if (drawings.size() > 6) lines.push_back("und " + std::to_string(drawings.size() - 6) + " weitere Grafiken");
  lines.push_back("Diese Beschriftungen stehen dort, wo sie am wenigsten verdecken.");
  Show_User_Message("Hinweis", lines);
}

}  // namespace

namespace {

// The text of the document while it is written: a stream into one block of
// memory grown in place, without copying or clearing what it holds (the C
// library's memory stream copies and clears its buffer at each growth,
// which took half the time of a storey's document of some 40 MB).
struct Document_Memory {
  char* data = nullptr;
  std::size_t size = 0, capacity = 0;
  Document_Memory() = default;
  Document_Memory(const Document_Memory&) = delete;
  Document_Memory& operator=(const Document_Memory&) = delete;
  ~Document_Memory() { Free_Large_Block(data, capacity); }
};

ssize_t Document_Memory_Write(void* cookie, const char* buf, std::size_t n) {
  auto& m = *static_cast<Document_Memory*>(cookie);
  if (n > m.capacity - m.size) {
    const std::size_t grown = std::max({2 * m.capacity, m.size + n, 2 * kLarge_Block_Min});
    void* p = m.data == nullptr ? Alloc_Large_Block(grown) : Grow_Large_Block(m.data, m.capacity, grown);
    if (p == nullptr) {
      errno = ENOMEM;
      return -1;
    }
    m.data = static_cast<char*>(p);
    m.capacity = grown;
  }
  std::memcpy(m.data + m.size, buf, n);
  m.size += n;
  return static_cast<ssize_t>(n);
}

FILE* Open_Document_Memory(Document_Memory& m) {
  cookie_io_functions_t io{};
  io.write = Document_Memory_Write;
  return fopencookie(&m, "w", io);
}

}  // namespace

int Write_Document_To(const std::string& path) {
  if (path.empty()) {
    Show_User_Message("Fehler", {"Die Drucklistendatei kann nicht geöffnet werden"});
    return 0;
  }
  // The text is written into memory first: a control character that a text
  // brought along (a line end inside a name) would make the print tool refuse
  // its whole block, so it becomes a blank and is named.
  Document_Memory text;
  FILE* memory = Open_Document_Memory(text);
  bool written = memory != nullptr;
  const long not_printable = Not_Printable_Count();
  doc::Take_Unclear_Labels();
  if (written) {
    Write_Document_Into(memory);
    written = std::fclose(memory) == 0;
  }
  // A number that could not be printed stands there as a word: named.
  Report_Not_Printable_Since(not_printable, "Die Druckliste");
  Show_Unclear_Labels(doc::Take_Unclear_Labels());
  const int line = written && text.data != nullptr ? Blank_Control_Characters(text.data, text.size) : 0;
  if (line > 0)
    Show_User_Message("Hinweis", {"Die Druckliste enthielt Steuerzeichen (zuerst in Zeile " + std::to_string(line) + ")",
                                  "sie wurden durch Leerzeichen ersetzt"});
  // The file is replaced only now, in code page 850; a document that could
  // not be written completely is reported and never taken as written.
  if (!written || !Write_Text_File(path, std::string_view(text.data != nullptr ? text.data : "", text.size))) {
    Show_User_Message("Fehler", {"Die Drucklistendatei kann nicht geöffnet werden"});
    return 0;
  }
  return 1;
}

int Write_Document() { return Write_Document_To(Get_Document_Path()); }

namespace {
constexpr const char* kPrint_Tool_Name = "TAMREL (Druckprogramm)";
}  // namespace

std::string Print_Tool_Path() { return Get_EXEC_Folder() + "\\TAMREL"; }

namespace {

// The print tool's run a print started last: the document it prints, its
// process and the file its standard error goes into (in the TEMP folder;
// empty without one).
struct Print_Run {
  std::string document;
  int process = 0;
  std::string errors;
};

Print_Run& Last_Print() {
  // Process state: one print tool run is looked after at a time.
  static Print_Run run;
  return run;
}

// The run is looked after no more: its error file goes.
void Forget_Print_Run() {
  Print_Run& run = Last_Print();
  if (!run.errors.empty()) std::remove(run.errors.c_str());
  run = Print_Run{};
}

// A new run to look after (the one before has ended or was named).
void Look_After_Print(const std::string& document, int process, std::string errors) {
  Forget_Print_Run();
  if (process <= 0) {
    if (!errors.empty()) std::remove(errors.c_str());
    return;
  }
  Last_Print() = {document, process, std::move(errors)};
}

// A line of what the print tool said, as a message shows it: without the
// tool's name in front, broken at blanks into lines of at most 100
// characters (the further ones indented).
void Add_Tool_Line(std::vector<std::string>& lines, std::string said) {
  static const std::string kTool = "tamrel: ";
  if (said.compare(0, kTool.size(), kTool) == 0) said.erase(0, kTool.size());
  constexpr std::size_t kWidth = 100;
  std::string indent;
  while (!said.empty()) {
    std::size_t cut = said.size();
    std::size_t chars = 0, at = 0, last_blank = std::string::npos;
    for (; at < said.size(); ++at) {
      if ((static_cast<unsigned char>(said[at]) & 0xC0) == 0x80) continue;
      if (chars + indent.size() == kWidth) break;
      if (said[at] == ' ') last_blank = at;
      ++chars;
    }
    if (at < said.size()) cut = last_blank != std::string::npos && last_blank > 0 ? last_blank : at;
    lines.push_back(indent + said.substr(0, cut));
    said.erase(0, cut);
    while (!said.empty() && said.front() == ' ') said.erase(0, 1);
    indent = "  ";
  }
}

// The message of a refused print: the document, how the tool ended and
// what it wrote to its standard error (at most 12 lines of it).
std::vector<std::string> Refusal_Lines(const Print_Run& run, int exit_code, int signal) {
  std::vector<std::string> lines = {"Das Druckprogramm TAMREL hat die Drucklistendatei „" + run.document + "“"};
  if (signal != 0)
    lines.push_back("nicht gedruckt: es wurde abgebrochen (Signal " + std::to_string(signal) + ").");
  else if (exit_code >= 0)
    lines.push_back("nicht vollständig gedruckt (Rückgabewert " + std::to_string(exit_code) + ").");
  else
    lines.push_back("nicht vollständig gedruckt.");
  std::string said;
  if (!run.errors.empty()) Read_File_Bytes(run.errors, said);  // the tool writes UTF-8
  std::vector<std::string> told;
  std::size_t from = 0;
  while (from < said.size()) {
    std::size_t end = said.find('\n', from);
    if (end == std::string::npos) end = said.size();
    std::string line = said.substr(from, end - from);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) told.push_back(line);
    from = end + 1;
  }
  if (told.empty()) {
    lines.push_back("Es hat dazu nichts gemeldet.");
    return lines;
  }
  lines.push_back("Es meldet:");
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < told.size() && i < kShown; ++i) Add_Tool_Line(lines, told[i]);
  if (told.size() > kShown) lines.push_back("… und " + std::to_string(told.size() - kShown) + " weitere Zeilen.");
  return lines;
}

}  // namespace

bool Report_Print_End(int wait_ms) {
  Print_Run& run = Last_Print();
  if (run.process <= 0) return true;
  int exit_code = 0, signal = 0;
  int ended = JZTToolEnd_(run.process, &exit_code, &signal);
  constexpr int kStep_ms = 20;
  for (int waited = 0; ended == 0 && waited < wait_ms; waited += kStep_ms) {
    JZTSleep_(kStep_ms);
    ended = JZTToolEnd_(run.process, &exit_code, &signal);
  }
  if (ended == 0) return false;
  // 0: the whole document printed; 3: a newer print overtook this one and
  // its PDF stays. An end not known (the process was no child of this
  // program any more) is not taken for a refusal.
  const bool refused = ended == 1 && (signal != 0 || (exit_code != 0 && exit_code != 3 && exit_code != -1));
  if (refused) {
    const Print_Run named = run;
    const std::vector<std::string> lines = Refusal_Lines(named, exit_code, signal);
    Forget_Print_Run();
    Show_User_Message("Fehler", lines);
  } else {
    Forget_Print_Run();
  }
  return true;
}

void Leave_Print_Run() { Forget_Print_Run(); }

void Wait_For_Earlier_Print() {
  // A run the wait had to end is not named: the message of the wait says so.
  if (Wait_For_Earlier_Run(kPrint_Tool_Name, Print_Tool_Path(), kPrint_Wait_Limit_ms))
    Report_Print_End();
  else
    Forget_Print_Run();
}

namespace {

// A new file in the TEMP folder for the print tool's standard error; empty
// without TEMP.
std::string Print_Error_File() { return JZTUniqueTempFile_("TAMREL", ".ERR"); }

}  // namespace

int Print_Document() {
  const std::string tool = Print_Tool_Path();
  const std::string component = Get_Component_Path();
  const char* argv[] = {tool.c_str(), component.c_str(), nullptr};
  std::string errors = Print_Error_File();
  if (errors.empty()) return Start_Tool(kPrint_Tool_Name, 2, tool, argv);
  const int process = Start_Tool_Errors(kPrint_Tool_Name, tool, argv, errors);
  Look_After_Print(component + "_DOC.QDL", process, std::move(errors));
  return process;
}

bool View_Document(const std::string& document) {
  const std::string component = Get_Component_Path();
  std::string errors = Print_Error_File();
  const int process = Quick_QDL_View_Errors_(component.c_str(), document.c_str(),
                                             errors.empty() ? nullptr : errors.c_str());
  Look_After_Print(document, process, std::move(errors));
  return process > 0;
}

}  // namespace kuvo
