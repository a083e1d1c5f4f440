/*
 * Writes the diaphragm positions into the printed document and fills the result page that lists
 * them with utilisation, locks and state. The document gets two tables from the position list and
 * then each position's protocol file, copied line by line with the chapter number inserted. On the
 * page a button stores its code in g_page and the next fill carries it out before listing the
 * positions. The page's items keep pointers to g_page and to the positions themselves, so the page
 * has to be refilled before it is drawn again after a position is deleted.
 */
#include "exchange/kwex_print.h"
#include "common/cformat.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/files/kfile.h"
#include "common/qdl/qdl_scene.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "document/document.h"
#include "document/printprops.h"
#include "exchange/kwex_run.h"
#include "host/velkwin.h"
#include "loads/actions_tab.h"

namespace kuvo {

namespace {

// The document protocol's markup byte 0xCE followed by "@", as it reads
// in memory.
const char kMarkup_Pair[] = "\xE2\x95\xAC@";

// State of the diaphragm result page.
struct Result_Page_State {
  // The page button pressed since the last fill (1 update all, 2 edit); the
  // fill carries it out.
  int page_button = 0;
  // Activity flag of the page's buttons and the picture number of the
  // position rows: the items point to them; never written.
  int buttons_active = 1;
  int position_picture = 28;
  // Set at start-up: the positions editor the page's second button opens.
  void (*editor)() = nullptr;
};
// Process state: the page's items point into it, and its hook is set at start-up.
Result_Page_State g_page;

// Closed padlock 12 rows, open padlock 13 rows; two bytes a row, most
// significant bit leftmost.
const unsigned char kLock_Closed_Bits[] = {0x3E, 0x00, 0x41, 0x00, 0x41, 0x00, 0x41, 0x00,
                                           0x41, 0x00, 0xFF, 0x80, 0xFF, 0x80, 0xE7, 0x80,
                                           0xF7, 0x80, 0xF7, 0x80, 0xFF, 0x80, 0x7F, 0x00};
const unsigned char kLock_Open_Bits[] = {0x0E, 0x00, 0x11, 0x00, 0x20, 0x80, 0x00, 0x80, 0x00,
                                         0x80, 0x01, 0x00, 0xFF, 0x80, 0xFF, 0x80, 0xE7, 0x80,
                                         0xF7, 0x80, 0xF7, 0x80, 0xFF, 0x80, 0x7F, 0x00};
// The bit arrays must hold two bytes for each row stated here: 24 for the 12 rows of the closed
// lock, 26 for the 13 rows of the open one.
const Mask_Record kLock_Closed{9, 12, 2, kLock_Closed_Bits};
const Mask_Record kLock_Open{9, 13, 2, kLock_Open_Bits};

// One line with its line end (any length); false at the end of the file.
bool Read_Whole_Line(FILE* f, std::string& line) {
  line.clear();
  int c = 0;
  // The character is kept as an int so that the byte 0xFF is not mistaken for the end of the file.
  // An empty line still holds its line end, and a last line without one is returned as well, so
  // only the end of the file leaves the string empty.
  while ((c = std::fgetc(f)) != EOF) {
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !line.empty();
}

}  // namespace

// Moves the text from the given position on by count bytes; the gap keeps its old bytes until the
// caller fills it. With "abcde", position 2 and count 3 the result reads "abcdecde", and bytes 2
// to 4 are to be overwritten. On 0 the text is unchanged.
int Make_Room_in_String(char* text, std::size_t capacity, std::size_t position, std::size_t count) {
  if (text == nullptr) return 0;
  const std::size_t length = std::strlen(text);
  // The 1 is for the terminator: five characters and a gap of three need a capacity of nine.
  if (position > length || length + count + 1 > capacity) return 0;
  // From the end backwards, the terminator first.
  for (std::size_t k = length + 1; k-- > position;) text[k + count] = text[k];
  return 1;
}

// Copies nothing when the protocol cannot be opened. The caller keeps ownership of doc, which
// stays open.
void Copy_KWEX_Protokoll(const std::string& protocol_path, const std::string& chapter_number,
                         FILE* doc) {
  if (doc == nullptr) return;
  FILE* f = KFile_Open(protocol_path, "r");
  if (f == nullptr) return;
  std::string line;
  std::vector<char> buffer;
  while (Read_Whole_Line(f, line)) {
    // The contents line is replaced as a whole, whatever follows the keyword.
    if (line.compare(0, 9, "#CONTENTS") == 0) {
      std::fputs("#ACTIONSTRING\n", doc);
      continue;
    }
    const std::size_t at = line.find(kMarkup_Pair);
    if (at == std::string::npos) {
      std::fputs(line.c_str(), doc);
      continue;
    }
    // The buffer holds the line and the inserted text whatever their length.
    buffer.assign(line.size() + chapter_number.size() + 1, '\0');
    std::memcpy(buffer.data(), line.c_str(), line.size() + 1);
    // The number goes in behind the marker, which stays in the line; only the first marker of a
    // line is served. With chapter number 7.2, a marker followed by ".1" becomes the marker
    // followed by "7.2.1".
    const std::size_t gap = at + std::strlen(kMarkup_Pair);
    if (Make_Room_in_String(buffer.data(), buffer.size(), gap, chapter_number.size()) != 0)
      std::memcpy(buffer.data() + gap, chapter_number.data(), chapter_number.size());
    std::fputs(buffer.data(), doc);
  }
  std::fclose(f);
}

// The order of the tests matters: the utilisation means something only for a positive status, and
// a NaN would pass both comparisons below unnoticed. A negative utilisation stands for an error
// described by the message. 0.87 prints as 87 %, and exactly 10.0 still prints as 1000 %. Every
// text brings its own line end.
std::string Deckentafel_Document_State(const Deckentafelposition& pos) {
  if (pos.status == 0) return "  noch nicht bearbeitet\n";
  if (pos.status < 0) return "  Fehler / Abbruch\n";
  // A utilisation that is no finite number proves nothing.
  if (!std::isfinite(pos.utilisation)) return "  nicht nachgewiesen: Ausnutzung ungültig\n";
  if (pos.utilisation < 0)
    return pos.message.empty() ? "  unbekannter Fehler\n" : "  " + pos.message + "\n";
  if (pos.utilisation > 10.0) return "  Ausnutzung: U > 1000 %\n";
  return Format_String("  Ausnutzung: U = %.0f %%\n", pos.utilisation * 100.0);
}

std::string Deckentafel_Page_State(const Deckentafelposition& pos) {
  if (pos.status == 0) return "noch nicht bearbeitet";
  if (pos.status < 0) return "Fehler/Abbruch";
  if (!std::isfinite(pos.utilisation)) return "nicht nachgewiesen: Ausnutzung ungültig";
  if (pos.utilisation < 0) return pos.message.empty() ? "unbekannter Fehler" : pos.message;
  // The limit lies at 1.005 so that the verdict agrees with the rounded percentage of the
  // document: 1.004 prints as 100 % and is ok, 1.01 prints as 101 % and fails.
  if (pos.utilisation > 1.005) return "Nachweis nicht erbracht";
  return std::string("ok ") + '\x06';  // the raster font's tick
}

// Writes nothing when the list is empty or both the tables and the protocols are switched off. The
// appendix switch is asked after the walls have been refreshed, so the refresh happens even if
// nothing is printed then.
void Print_Deckentafelpositionen(FILE* doc) {
  if (doc == nullptr) return;
  const Deckentafel_Liste& list = Deckentafel_List();
  const bool tables = Get_Print_Switch(kDruck_Deckentafel_Positionen) != 0;
  const bool protocols = Get_Print_Switch(kDruck_Deckentafel_Nachweise) != 0;
  if (list.count == 0 || (!tables && !protocols)) return;
  Refresh_Deckentafel_Waende();
  if (Get_Print_Switch(kDruck_Deckentafel_Anhang) == 0) return;
  Print_Chapter_Heading(doc, "Deckentafelpositionen", 1);
  Print_Chapter_UserComment(doc, 15);
  Print_Chapter_Heading(doc, "Beschreibung der Deckentafelpositionen", 2);
  if (tables) {
    std::fputs("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n8 40\n", doc);
    std::fputs(" Pos-Nr.    xa      ya      xe      ye     beteiligte Wände ...\n", doc);
    std::fputs("     -      m       m       m       m \n", doc);
    for (const Deckentafelposition* p = list.first; p != nullptr; p = p->next) {
      Print_C(doc, "%6d %8.2f%8.2f%8.2f%8.2f  ", p->number, p->xa, p->ya, p->xe, p->ye);
      // Only selected walls that still have an object are listed, since the number is read from
      // the object.
      for (const Deckentafel_Wand& w : p->walls)
        if (w.selected != 0 && w.object != nullptr) std::fprintf(doc, "  %d", w.object->Nummer);
      std::fputs("\n", doc);
    }
    std::fputs("#END_OF_TEXT\n", doc);
    std::fputs("#SHOWTABLE\n 1 0 0\n Bezeichnungen und Status\n 1 0 -1 -1 2\n8 41.5\n", doc);
    std::fputs(" Pos-Nr.   Bezeichnung                           Status\n", doc);
    for (const Deckentafelposition* p = list.first; p != nullptr; p = p->next) {
      std::fprintf(doc, "%6d     ", p->number);
      std::fputs(Pad_String(p->name.empty() ? "ohne Bezeichnung" : p->name.c_str(), 32), doc);
      // No line end is added here because the state text ends with one.
      std::fputs(Deckentafel_Document_State(*p).c_str(), doc);
    }
    std::fputs("#END_OF_TEXT\n", doc);
  }
  if (protocols) {
    std::fputs("#SHOWTABLE\n 0 1 0\n Es folgen die Ausgabeprotokolle von 7R-KWEX\n 0 0 0 0\n", doc);
    for (const Deckentafelposition* p = list.first; p != nullptr; p = p->next) {
      const std::string protocol = KWEX_Position_File(*p, "QDL");
      // A position without a protocol file is left out together with its heading.
      if (!Is_Regular_File(protocol)) continue;
      const std::string heading =
          p->name.empty() ? Format_String("Nachweis der Deckentafelposition %d", p->number)
                          : Format_String("Nachweis der Deckentafelposition %d: %s", p->number,
                                          p->name.c_str());
      // The heading comes first, as the chapter number handed to the copy is read after it and has
      // to belong to this position.
      Print_Chapter_Heading(doc, heading.c_str(), 2);
      Copy_KWEX_Protokoll(protocol, Get_Chapter_Number(2), doc);
    }
  }
}

int& Deckentafel_Page_Button() { return g_page.page_button; }
void Set_KWEX_Editor_Fct(void (*editor)()) { g_page.editor = editor; }
const Mask_Record& Deckentafel_Lock_Closed_Mask() { return kLock_Closed; }
const Mask_Record& Deckentafel_Lock_Open_Mask() { return kLock_Open; }

// A position without a valid run passes -1 instead of its utilisation, so an old value is not
// shown as a result. Only the upper left corner of the rectangle is used.
void Draw_Deckentafel_Ausnutzung(int x1, int y1, int x2, int y2, void* user_data) {
  const auto* pos = static_cast<const Deckentafelposition*>(user_data);
  if (pos == nullptr) return;
  Draw_Ausnutzung_Bar(x1, y1, pos->status > 0 ? pos->utilisation : -1.0);
}

void Fill_Deckentafel_Result_Page(int area) {
  const int green = Nearest_RGB_Color_(10, 120, 10);
  const int red = Nearest_RGB_Color_(255, 0, 0);
  const int grey = Nearest_RGB_Color_(122, 122, 122);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int background = Get_Area_Background(area);
  const int code = g_page.page_button;
  // Cleared before the action runs, so that a fill started from within the action does not carry
  // it out again.
  g_page.page_button = 0;
  // Both actions come before the items are cleared and rebuilt, so the list below shows their
  // results.
  if (code == 1) Start_KWEX_All_Positions();
  if (code == 2 && g_page.editor != nullptr) g_page.editor();
  Clear_Area_Items(area);
  Add_Text_to_Area(area, 30, 40, "Holzdeckentafelbemessung                         mit 7R-KWEX",
                   0x21004, black, 0);
  Add_Button_to_Area(area, 220, 23, 39, 27, "Load-Buttons.bmp", 570, background, 0,
                     "alle Positionen\naktualisieren", 1, &g_page.page_button, &g_page.buttons_active);
  Add_Button_to_Area(area, 270, 23, 28, 27, "Load-Buttons.bmp", 603, background, 0,
                     "Positionen\nbearbeiten", 2, &g_page.page_button, &g_page.buttons_active);
  Add_Text_to_Area(area, 30, 85,
                   "Position                    Ausnutzung                         Status", 0x41003,
                   black, 0);
  Add_Line_to_Area(area, 30, 88, 430, 88, black);
  int y = 115;
  // One row of 19 pixels for each position, the first at y = 115.
  for (Deckentafelposition* p = Deckentafel_List().first; p != nullptr; p = p->next, y += 19) {
    Add_Custom_Item_to_Area(area, 30, y - 12, 48, y + 5, &g_page.position_picture, &Draw_Load_Button);
    Add_Text_to_Area(area, 56, y, Format_String("Position %d", p->number).c_str(), 0x41003, black, 0);
    // The item holds the position's address and reads status and utilisation when it is drawn, not
    // now.
    Add_Custom_Item_to_Area(area, 135, y, 250, y, p, &Draw_Deckentafel_Ausnutzung);
    const int locks[2] = {p->lock_1, p->lock_2};
    for (int k = 0; k < 2; ++k) {
      // The two locks stand at x = 280 and 295. The open one has a row more and starts a pixel
      // higher, so both end in the same row: y - 10 plus 12 rows and y - 11 plus 13 rows reach y +
      // 1.
      const int x = 280 + 15 * k;
      if (locks[k] != 0)
        Add_Mask_to_Area(area, x, y - 10, &kLock_Closed, green);
      else
        Add_Mask_to_Area(area, x, y - 11, &kLock_Open, red);
    }
    Add_Text_to_Area(area, 315, y, Deckentafel_Page_State(*p).c_str(), 0x41003, grey, 0);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
