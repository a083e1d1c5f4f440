// The host's interface library: property sheets, messages, raster graphics,
// raster fonts, mouse and keys, frame callbacks, help and document viewer.
//
// This is the one header callers include for the interface library. The
// functions keep the host's names (trailing underscore) and live in the
// global namespace. The environment calls (folders, tools, sleep, clipboard,
// user settings, current object) are declared in host/env.h, included here.
//
// Coordinates are screen pixels, x to the right, y downwards; rectangles are
// given by two corners and include both edges. Texts are UTF-8 in memory
// (the code page 850 characters the program prints, stand-ins included).
//
// The headless back end takes every user event from the event script named
// by JZT_SCRIPT and writes every message to JZT_TRANSCRIPT; see
// docs/event-script.md. Without a script the program runs in a window on the
// display (host/window.cpp). Sheets and the frame buffer do not know where
// events come from (host/backend.h is the seam).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/text_limits.h"

// ---------------------------------------------------------------------------
// Imported data items of the host

// Screen (frame) size in pixels: JZT_SCREEN ("1280x1024" by default). The
// size callback of the program overwrites them.
extern int _NPIXEL_X;
extern int _NPIXEL_Y;

// Mouse state, refreshed by Get_Mouse_Event_, GetJZTMessage_ and the sheet's
// wait: position, left and right button (1 down, 0 up) and the wheel count
// (positive away from the user; the program resets it to 0 after use).
// The program may set the position (also through msStCu_).
extern int _M_XPOS;
extern int _M_YPOS;
extern int _M_LEFT;
extern int _M_RIGHT;
extern int _M_SCROLL;
// 1 when the last left press completed a double click (a second press soon
// after and close to the first one, see kuvo::host::Is_Double_Click), else
// 0; set at every left press.
extern int _M_DOUBLE;

// Colour indices of the host palette.
extern int _BLACK_CI;    // 0
extern int _BLUE_CI;     // 1
extern int _RED_CI;      // 4
extern int _DGREY_CI;    // 8
extern int _WHITE_CI;    // 15
extern int _MENUE_LIN_CI;  // colour of menu lines, set by the program

// The current raster font: line height, character cell width and the
// advance of a blank, in pixels. Every font has fixed metrics: the width of
// a text is its number of characters times _RFONT_WIDTH.
extern int _RFONT_HEIGHT;
extern int _RFONT_WIDTH;
extern int _RFONT_SPACE;

// The host's button pictures for Add_Single_Button_to_PS_ (26 x 24 pixels).
extern const char* const _SYMBOLIC_OK_RASTER;
extern const char* const _SYMBOLIC_BREAK_RASTER;
extern const char* const _SYMBOLIC_COPY_RASTER;
extern const char* const _SYMBOLIC_MORE_RASTER;
extern const char* const _SYMBOLIC_BLANK_RASTER;

// ---------------------------------------------------------------------------
// Start-up and shut-down

void Init_Grafik_Mode_();   // frame buffer of _NPIXEL_X x _NPIXEL_Y, palette
void Exit_Grafik_Mode_();
void Init_RFont_();         // loads the raster fonts; font 0x1000 current
void Init_Prop_Sheets_();
void Exit_Prop_Sheets_();   // closes every open sheet
void Set_Prop_Sheet_Shadow_(int dx, int dy, int a, int b);
// Rectangle inside which sheets are kept (Check_Prop_Sheet_Frames_).
void Set_Prop_Sheet_Screen_Base_(int x1, int y1, int x2, int y2);
void Set_MouseWheel_Activity_(int on);

// ---------------------------------------------------------------------------
// Frame (the program's main window)

// Close callback: answers 0x8000 when the frame may close (the host then
// ends the process with exit code 0), 0 to keep it open.
using JZT_Close_Fct = int (*)();
// Size callback: receives the new frame size; answers 0.
using JZT_Size_Fct = int (*)(int width, int height);

void JZTSetCloseFct_(JZT_Close_Fct fct);
void JZTSetSizeFct_(JZT_Size_Fct fct);
// Allowed frame sizes; a resize request is clamped into them, and a request
// that ends at the current size changes nothing.
void JZTSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h);
void JZTSetFrameTitle_(const char* title);
long JZTFrameHandle_();     // window id of the frame (1 headless)
// The windows this host knows are those of the tools this program started
// and named with JZTSetProcessWindowTitle_ (host/env.h): answers the process
// number of a running tool whose window title begins with the first length
// characters of title, else 0.
int FindJZTWindow_(const char* title, int length);
// Brings the window of the tool found last by FindJZTWindow_ (of the running
// tool started under process) to the front: in a window on X11 through
// xdotool. Where that cannot be done (headless, no X11, no xdotool, no window
// of that process) a message "Warnung" says that the tool runs already and
// its window cannot be brought forward. Answers 1 when the window came
// forward, 0 otherwise (also for a process that is not running: no message).
int ShowJZTWindow_(int mode);
int ShowJZTProcessWindow_(int process, int mode);

// Call-always function: run by the host while any sheet waits.
void Define_Call_Allways_Function_(void (*fct)());
void Activate_Call_Allways_Function_(int on);

// ---------------------------------------------------------------------------
// Property sheets
//
// Sheets form a stack; the last defined one is the one that waits. Elements
// are given in screen coordinates at the time of definition; the sheet's
// displacement is how far the user moved it since (0 headless). Every adding
// function answers the element's id (positive; 0 when no sheet is open);
// Edit_Prop_Sheet_ answers the event number given to the element that was
// used. Where elements overlap, the first added wins; a register lies below
// all other elements and is hit only on its members.

// Shifts the rectangle into the screen base, keeping its size.
void Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2);
// The next sheet is drawn without frame and title bar.
void Set_NoFrameFlag_to_Next_PropSheet_();
// Opens a sheet: saves the screen below, draws frame, title bar and the
// sheet colour at once (the program may draw into the sheet before
// Activate_Prop_Sheet_). Answers the sheet's number (1 for the first).
// flag1, flag2, number and flag3 are the host's conventions (e.g. 1, 0,
// title, 20, 1) and change nothing headless.
int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int flag1 = 1, int flag2 = 0,
                       const char* title = nullptr, int number = 0, int flag3 = 1);
// Draws the elements (buttons, fields, registers, scrollable areas).
void Activate_Prop_Sheet_();
// Waits for the next event of the sheet and answers its event number.
int Edit_Prop_Sheet_();
// Closes the top sheet and restores the screen below it.
void Undefine_Prop_Sheet_();
// Registers two variables that receive the user's displacement of the sheet.
void Prop_Sheet_Displacement_(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement_(int* dx, int* dy);
// Makes the waiting sheet return at once with the value of *flag.
void Set_Prop_Sheet_ReturnFlag_(const int* flag);
// Enter ends the wait with this event (the default key).
void Set_Windows_OK_Button_(int event);
// Esc and the window's close button end the wait with this event.
void Set_Windows_Break_Button_(int event);
// Enter, Esc and the window's close button end the wait with this one
// event (a sheet with one way out).
void Set_Windows_Close_Button_(int event);
// F1 on the top sheet opens this help topic: for a sheet whose help button
// lies in one of its view areas, where the host does not see it (a sheet
// with a help element or a button "Hilfe" answers F1 with that).
void Set_Prop_Sheet_Help_Topic_(const char* topic);

// Button with a host picture (raster null: an empty 26 x 24 button).
int Add_Single_Button_to_PS_(int x, int y, int style, int event, int flag,
                             const char* raster, int flag2);
// Button of a given size, without picture, with its comment (tool tip).
int Add_Button_to_PS_(int x, int y, int w, int h, int event, const char* comment);
// Help button ("Hilfe"): opens the help topic; the sheet goes on waiting.
int Add_Help_to_PS_(int x, int y, int style, int flag1, int flag2, const char* topic);
// Escape area: a mouse click (and with Set_Escape_Area_to_MouseMoveEvent_
// a mouse move, wheel turn or key while the mouse is over it) ends the wait
// with its event.
int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int event);
void Set_Escape_Area_to_MouseMoveEvent_(int id, int on);
// Register: a row of members in a head of head_h pixels; choosing a member
// selects it and ends the wait with its event.
int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int head_h);
int Add_Register_Member_PS_(int reg, int x1, int x2, int event, const char* label);
void Select_Register_Member_PS_(int reg, int event);
// Number field bound to *value, shown with format in width characters;
// clicking it edits the value in place (Short_Edit_Float_).
int Add_Float_to_PS_(int x, int y, int width, const char* format, int flag1, int flag0,
                     double* value);
// Text field of at most length characters bound to buffer, which has room
// for kuvo::Text_Field_Bytes(length) bytes; clicking it edits the text in
// place (Short_Edit_Text_).
int Add_Text_to_PS_(int x, int y, int length, int flag1, int flag0, char* buffer);
// List of texts, one row of 16 pixels each; a click on a row stores its
// index (from 0) into *selected, marks it and ends the wait with event.
// Rows that do not all fit scroll (a bar at the list's right edge, the
// wheel, the scroll keys); the chosen row is shown when the list is added.
int Add_String_List_to_PS_(int x1, int y1, int x2, int y2, const char* const* items, int count,
                           int* selected, int event);
// The list's rows anew (the program added or removed one while the sheet
// waits): drawn at once; the rows shown stay as far as they can, the chosen
// row is shown.
void Change_String_List_PS_(int id, const char* const* items, int count);
// Check button bound to *value (0 or 1); a click toggles it.
int Add_Check_Button_to_PS_(int x, int y, const char* label, int* value);
// Text drawn on the sheet in the raster font; mode 2 plain.
void Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int mode);
// Frame of a style (4 sunken) around a rectangle.
void Draw_Funny_Area_to_PS_(int style, int x1, int y1, int x2, int y2, int flag);
// A raised box in the sheet colour with a dark frame.
void Draw_Prop_Sheet_Box_(int x1, int y1, int x2, int y2);

// state 1 active, 0 or -1 inactive (inactive elements give no events).
void Change_Activity_PS_(int id, int state);
void Change_Position_PS_(int id, int x, int y);
void Set_Comment_PS_(int id, const char* comment);
void Set_Button_Layout_PS_(int id, int marked);
void Move_Mouse_Cursor_to_Button_of_PS_(int id, int dx, int dy);

// Scrollable area element. The host calls the drawing function whenever it
// paints the area: with the scroll offsets, the area's screen rectangle and
// the user pointer given at creation.
using PS_Area_Draw_Fct = void (*)(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                  void* user);
int Add_Scrollable_Area_to_PS_(int x1, int y1, int x2, int y2, int flag1, int flag2,
                               int step_x, int step_y, PS_Area_Draw_Fct fct, void* user,
                               int flag3);
// Sliders beside the area (vertical at its right, horizontal below it,
// 17 pixels wide). Whatever scrolls on a sheet (an area with an active
// slider, a string list with more rows than it shows) scrolls while the
// sheet waits: a press beside the thumb jumps there, a drag of the thumb
// moves the content along, the wheel scrolls what is under the mouse, and
// the scroll keys (Is_Scroll_Key_) what is under the mouse or else the
// sheet's only such element. A slider lies above the escape areas of its
// sheet: a press there is the slider's, and a move there answers none.
int Add_VSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area_(int area, int a, int b, int c, int d);
// A wheel step scrolls an area by speed times what it shows (at least by
// its step).
void Set_VSlider_Speed_(int slider, double speed, double accel);
void Set_HSlider_Speed_(int slider, double speed, double accel);
// Content size of the area (scroll offsets are kept in 0..content - visible).
void Resize_Origin_of_Scrollable_Area_PS_(int area, int content_w, int content_h);
// Sets the scroll offsets; an area of the waiting sheet is drawn again at
// once (the content the caller has just rebuilt becomes visible).
void Set_Scrollable_Area_PS_(int area, int scroll_x, int scroll_y);
void Inquire_Scrollable_Area_PS_(int area, int* scroll_x, int* scroll_y);
void Reshape_Scrollable_Area_PS_(int area, int x1, int y1, int x2, int y2, int a, int b,
                                 int c, int d);
void Set_Scrollable_Area_PS_Frameflag_(int area, int flag);
// Whether a waiting sheet takes the key to scroll (PgUp, PgDn, the arrows,
// Home, End): a loop of the program over an area leaves such a key for the
// sheet, as it leaves a turn of the wheel (_M_SCROLL).
int Is_Scroll_Key_(int key);
// Whether a waiting sheet answers the key itself: the scroll keys and F1,
// its help. A loop of the program over an area of the sheet (the plan
// editor) leaves such a key for the sheet and ends, so that F1 names the
// help of the page wherever the mouse stands.
int Is_Sheet_Key_(int key);
// The wheel steps not yet used (_M_SCROLL) scroll what lies under the mouse
// on the waiting sheet, as its wait would: a loop of the program that ends
// on the wheel hands them over at once. Answers 1 when they scrolled
// something (they are used up), else 0 (they stay).
int Take_Mouse_Wheel_();

// Small editors: a number or text field edited in place, in a box drawn
// over the field with a caret, as the multi-line text is edited
// (host/text_edit.h). The field's text starts selected whole, the caret at
// its end: a typed text replaces it, as the first key that moves the caret
// (Home, End, Left, Right) ends the selection; then a typed character goes
// in at the caret, Backspace and Delete take the character before and at
// it, Ctrl+A selects all, Ctrl+C, Ctrl+X and Ctrl+V use the clipboard, a
// press into the box puts the caret there. Enter ends (answer 0), Tab ends
// and asks for the next field (answer 1), Esc ends and keeps the old value
// (answer 0); a press beside the box ends and stays for the sheet. Up and
// Down do nothing in a field of one line, as in the multi-line text's last
// line, except in a cell of an input grid (Set_Short_Edit_Arrow_Keys_End_),
// where they end the editing and the grid goes on in the row above or
// below. A text wider than the box scrolls sideways with the caret.
int Short_Edit_Float_(int x, int y, const char* format, double* value);
// 1 when the last Short_Edit_Float_ took a typed number (also one equal to
// the value it had), 0 when nothing was typed, the text was no number or
// the editor was left with Esc.
int Short_Edit_Float_Typed_();
// The text editor takes at most the capacity (Set_Short_Edit_Text_Scrollmode_
// for this call, else visible_length) in characters; buffer has room for
// kuvo::Text_Field_Bytes(capacity) bytes. A typed text that is longer, or
// that holds a character the files cannot keep, is refused with a message
// naming the limit, and the buffer keeps its old text (kuvo::
// Text_Field_Refusal).
int Short_Edit_Text_(int x, int y, char* buffer, int visible_length, int flag);
void Set_Short_Edit_Text_Scrollmode_(int capacity);
// While on (1), Up and Down end the small editors like Enter (the cells of
// an input grid, which then go on in the row above or below); off (0), the
// default, the editors keep them.
void Set_Short_Edit_Arrow_Keys_End_(int on);
// The key that ended the last small editor: 13 Enter, 9 Tab, 27 Esc,
// 328 Up, 336 Down; 0 when none since the last clearing.
int Get_Last_Edit_Key_();
void Clear_Last_Edit_Key_();

// Context menu at the mouse: answers the index of the chosen entry, -1 when
// none was chosen.
struct Menue_Entry {
  const char* text;
  const char* tag;
};
int Menue_Manager_(const Menue_Entry* entries, int count);
// A special character chosen by the user (Unicode code point), -1 for none.
int Get_UserSelected_SpecialCharacter_();

// ---------------------------------------------------------------------------
// Messages
//
// A message is built with Init_Message_, Set_Message_Title_ and one
// Fill_Message_ per line, and shown with Draw_Message_ (modal, acknowledged
// at once headless), Answer_is_Yes_ (asks; non-zero for yes) or Show_Message_
// (a wait box that stays until Quit_Message_). Every message goes to the
// transcript and is drawn into the frame buffer. In a window the user
// answers the box by mouse or keys (Enter, Esc, Tab, the arrows, the
// buttons' initials j, n, o).

void Init_Message_();
void Set_Message_Title_(const char* title);
void Fill_Message_(const char* line);
void Set_Message_Symbol_(int symbol, int a = 0, int b = 0, int c = 0);
void Set_Message_Font_(int font, int flag);
void Set_Message_Position_(int x, int y);
int Draw_Message_();
int Answer_is_Yes_(int a = 0, int b = 0);
void Show_Message_();
void Quit_Message_();
// One line of text from the message router, shown as a message.
void PrintMessage_(const char* text);

// ---------------------------------------------------------------------------
// Help and document viewer

// The help file is file in folder. Helpview_ writes "HELP <topic>" to the
// transcript and shows the help file when it is installed (a window hands
// it to the desktop's viewer, xdg-open; headless the transcript gets
// "SHOW <path>"); otherwise a message "Warnung" says that no help is
// installed, and one that it cannot be shown when no viewer takes it.
void Init_Helpview_(const char* folder, const char* file);
// The user guide that answers while no help file is installed: its file in
// the help folder, and the heading of its section for a topic (null or ""
// for none). Helpview_ then names the section and the guide's path in a
// message "Hilfe"; without the guide in the help folder it says that no
// help is installed.
void Init_Helpguide_(const char* file, const char* (*section)(const char* topic));
void Helpview_(const char* topic);
// Shows the document (headless: "VIEW <document>" in the transcript) as
// the PDF the print tool writes beside it; answers 1 when the print tool
// was started, 0 when it could not be (a message "Fehler" names it).
int Quick_QDL_View_(const char* component, const char* document);

// ---------------------------------------------------------------------------
// Colours
//
// A colour value is either a palette index 0..255 (0-15 the sixteen standard
// colours, 16-231 a 6 x 6 x 6 cube, 232-255 greys) or a true colour
// 0x1000000 | r << 16 | g << 8 | b.

int Nearest_Color_Index_(int r, int g, int b);  // nearest palette index
int Nearest_RGB_Color_(int r, int g, int b);    // the true colour itself
// The host's colours: -1 the sheet colour.
int GetJZTColor_(int which);
void pxQCR_(int colour, int* r, int* g, int* b);

// ---------------------------------------------------------------------------
// Raster graphics (all drawing is clipped to the viewport)

void pxFgc_(int colour);
void pxBgc_(int colour);
void pxCls_();                                   // whole screen in background
void pxView_(int x1, int y1, int x2, int y2);    // clip viewport
void pxQVwp_(int* x1, int* y1, int* x2, int* y2);
// Raster operation: 0 copy, 3 exclusive or (drawing twice restores).
void pxSBop_(int mode);
// Line style: width in pixels (0 or 1: solid one-pixel lines), resets the
// line pattern.
void pxSLn_(int width);
// Line pattern: 32 bits, the most significant first, repeated along a line.
void pxSULn_(std::uint32_t pattern);
// Fill pattern: 16 rows of 16 bits (low half of each word, most significant
// bit left), repeated over the screen; set bits in the foreground colour.
void pxSUFA_(const std::uint32_t* rows16);
void pxSFA_(int style);                          // 0 solid fill
void pxLine_(int x1, int y1, int x2, int y2);
void pxRect_(int x1, int y1, int x2, int y2);    // filled
void pxFill_(int n, const int* xy);              // filled polygon, n points x,y
void pxArc3_(int x1, int y1, int x2, int y2, int x3, int y3);  // arc A-M-B
// Monochrome mask: rows of bytes_per_row bytes, most significant bit left;
// set bits in the foreground colour.
void pxMask_(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row);
// Text at x with its base line at y; length in bytes (negative: all). A
// text that begins inside the viewport but would run over its right edge is
// shortened to what the viewport holds, ending in "…" (the headless host
// writes "Text gekürzt: …" to the transcript, or "Text abgeschnitten: …"
// when not even that fits).
void pxText_(int x, int y, const char* text, int length);
// The whole text of a text shortened at the screen point (its tool tip), or
// null where no shortened text stands.
const char* pxQShortText_(int x, int y);
// Text in a box of width w at x: align 0x1 left, 0x2 right, 0x4 centred;
// 0x40 puts the middle of the line at y instead of the base line.
void pxBTxt_(int x, int y, int w, const char* text, int length, int align);
int pxQTxX_(const char* text, int length);       // width in pixels
void pxSFnt_(int font);                          // same as Set_RFont_
int pxBuff_(int mode);                           // answers the previous mode
void pxFlsh_();
// Bitmap files (BMP): drawn stretched into the target rectangle; the
// transparent colour (r, g, b; -1 for none) leaves the screen unchanged.
// A file that cannot be read draws a visible placeholder of the size.
void pxDrawDIB_(const char* file, int x1, int y1, int x2, int y2);
void pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode,
                           int value, int r, int g, int b);
void pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2,
                                  int x1, int y1, int x2, int y2, int mode, int value, int r,
                                  int g, int b);
// Saves a screen rectangle; Restore_Screen_Rectangle_ with the same corners
// puts back the latest save of them.
void Save_Screen_Rectangle_(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle_(int x1, int y1, int x2, int y2);

// Ruler along the plan.
void Set_Lineal_Type_(int type);
void Set_Lineal_Color_(int background, int marks, int flag);
void Set_Lineal_Viewport_(int width, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform_(int (*plan_x_to_pixel)(float), int (*plan_y_to_pixel)(float),
                           float (*pixel_to_plan_x)(int), float (*pixel_to_plan_y)(int));
void Draw_Lineal_();
void Lineal_Cursor_(int on);

// Tree-view picture: up to four monochrome layers, each drawn in its own
// colour index (a colour of -1 takes the colour given to the call); the
// first layer lies on top. Rows have bytes_per_row bytes, most significant
// bit left.
struct TreeView_Layer {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;
};
struct TreeView_Image {
  int layers;
  int colours[4];
  int zero;
  TreeView_Layer layer[4];
};
// Draws the picture centred on (x, y); a null picture draws nothing.
void Draw_TreeViewImage_(const TreeView_Image* image, int x, int y, int colour);

// ---------------------------------------------------------------------------
// Raster fonts
//
// Font numbers: 0x1000 (4096) the normal font, 0x1001 small, 0x1002 normal,
// 0x1003 medium, 0x1004 large, 0x1005 small, 0x1006 index; style bits above
// 0xFFFF are ignored. Glyphs cover the code page 850 characters; the bytes
// the program uses as engineering symbols show the symbols (e.g. the "ú" of
// byte 0xA3 shows Δ, "©" ψ, "¾" ≤, "‗" ≥, "ë" ‰, "î" ⌀).

void Pop_RFont_(int font);   // makes font current, remembering the previous
void Push_RFont_();          // back to the font before the last Pop_RFont_
void Set_RFont_(int font);   // changes the current font

namespace kuvo {
// The symbol that the host's fonts draw for a code page 850 character (the
// character itself when it is none of the engineering symbols). The screen
// and the printed document use the same table.
char32_t Host_Font_Symbol(char32_t cp);
}  // namespace kuvo

// ---------------------------------------------------------------------------
// Mouse and keys

// Message record of GetJZTMessage_.
struct JZTMessage {
  int kind;      // bits of the event: 0x2 move, 0x20 left button, 0x8 right
                 // button, 0x4000 wheel, 0x10000 key waiting
  int x, y;      // mouse position
  int left, right;
  int wheel;     // wheel steps of this event
  int key;       // the waiting key (not taken), -1 none
  int double_click;  // 1: this event is a left press completing a double click
};
void InitJZTMessage_(JZTMessage* message);
// Waits for the next mouse or key event and answers its kind bits (the
// mask is accepted for the host's interface; every event is delivered).
// A key stays waiting for getkey_.
int GetJZTMessage_(int mask, JZTMessage* message);
// Waits for the next mouse event and refreshes _M_XPOS, _M_YPOS, _M_LEFT,
// _M_RIGHT, _M_SCROLL; answers 1.
int Get_Mouse_Event_();
// Key codes: characters as Unicode code points; 8 Backspace, 9 Tab,
// 13 Enter, 27 Esc, 315 F1 ... 324 F10, 327 Home, 328 Up, 329 Page up,
// 331 Left, 333 Right, 335 End, 336 Down, 337 Page down, 338 Insert,
// 339 Delete, 373 Ctrl+End, 375 Ctrl+Home; Ctrl+letter 1..26.
int hitkey_();      // the waiting key or -1, without taking it (never waits)
int getkey_();      // takes the waiting key (waits for one)
int getkeymask_();  // 1 when a key is waiting, else 0
void msStCu_(int x, int y);   // sets the mouse position
void msVisi_(int visible);    // 0 shows, -1 hides the pointer
int setMouseCursor_(int shape);  // answers the previous shape
int currentMouseCursor_();
void Save_Mouse_Position_();
void Restore_Mouse_Position_();
void Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);  // new one
void Push_Mouse_Move_Restriction_();                                 // previous one
void SetCrossCursorRectangle_(int x1, int y1, int x2, int y2);
void SetCrossCursorColor_(int colour);
void SetCrossCursorActivity_(int on);

// ---------------------------------------------------------------------------
// Search for files and folders
//
// pattern is a folder and a name that may hold the wildcards * and ?
// ("\\" separators are accepted); names match without regard to case and
// come in alphabetical order. The first call answers a search handle
// (>= 0) and writes the first name (without folder) into name, at most
// size - 1 bytes; -1 when nothing matches. DOSFindNext_ answers 1 with the
// next name, 0 at the end. DOSFindClose_ ends the search.
int DOSFindFirstFile_(const char* pattern, char* name, int size);
int DOSFindFirstDirectory_(const char* pattern, char* name, int size);
int DOSFindNext_(int handle, char* name, int size);
void DOSFindClose_(int handle);

// ---------------------------------------------------------------------------
// Headless back end (tests and scripted runs)

namespace kuvo::host {

// Reads the event script (JZT_SCRIPT), the transcript path (JZT_TRANSCRIPT)
// and the screen size (JZT_SCREEN); called by Init_Grafik_Mode_ and at the
// first wait.
void Init_Headless_Backend();
// Replaces the input with the given script text (tests).
void Set_Event_Script_Text(const std::string& text);
// Sets the transcript file ("" for none) (tests).
void Set_Transcript_File(const std::string& path);
// Back to the state after start-up: no sheets, no callbacks, empty input,
// screen of the given size cleared, font 0x1000 (tests).
void Reset_Host(int width = 1280, int height = 1024);
// The framed sheets that waited for an event (Edit_Prop_Sheet_) without a
// default key (Set_Windows_OK_Button_) or a cancel key
// (Set_Windows_Break_Button_), or whose button "OK" or "Abbrechen" gives
// another event than its key: one text per sheet, its title and what it
// lacks ("Warnung: Esc", "Auswahl: Enter/OK"), since the last Reset_Host.
// Empty when every sheet a run showed answers Enter and Esc (tests).
std::vector<std::string> Sheets_Without_Keys();
// Pixel of the frame buffer as 0xRRGGBB (-1 outside the screen).
int Frame_Pixel(int x, int y);
// Writes the frame buffer as PNG; answers false when it cannot be written.
bool Write_Screenshot_PNG(const std::string& path);

}  // namespace kuvo::host
