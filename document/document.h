// The output document of a component ("_DOC.QDL"): the file frame, the
// chapter order, the chapter numbering with headings, bookmarks and page
// headers, and the user comments of the 15 chapters.
//
// The chapter writers belong to the modules of their data. They are reached
// through Document_Chapters(), which those modules fill at start-up; a
// chapter whose writer is not there is left out.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace kuvo {

using Chapter_Writer = void (*)(FILE* doc);

// The chapter writers in the order of the document, and the few answers of
// other modules that the frame needs.
struct Document_Chapter_Writers {
  // Always written.
  Chapter_Writer print_system = nullptr;             // Print_System
  Chapter_Writer print_windloads = nullptr;          // Print_Windloads
  Chapter_Writer print_other_hloads = nullptr;       // Print_OtherHLoads
  Chapter_Writer print_tafeln = nullptr;             // Print_Tafeln
  // Only after a calculation without error.
  Chapter_Writer print_load_distribution = nullptr;  // Print_Load_Distribution
  Chapter_Writer print_plateshemes = nullptr;        // Print_PlateShemes
  Chapter_Writer print_einwirkungen = nullptr;       // Print_Einwirkungen
  Chapter_Writer print_total_vloads = nullptr;       // Print_Total_VLoads
  Chapter_Writer print_lagervalues = nullptr;        // Print_LagerValues
  Chapter_Writer print_extremes_of_einwirk = nullptr;  // Print_Extremes_of_Einwirk
  Chapter_Writer print_extremes = nullptr;           // Print_Extremes
  Chapter_Writer print_deformations = nullptr;       // Print_Deformations
  Chapter_Writer print_lability_values = nullptr;    // Print_LabilityValues
  Chapter_Writer print_nachweis_results = nullptr;   // Print_NachweisResults
  Chapter_Writer print_deckentafelpositionen = nullptr;  // Print_Deckentafelpositionen
  // Parameter blocks of the national annexes.
  Chapter_Writer print_nad_ec2 = nullptr;
  Chapter_Writer print_nad_ec3 = nullptr;
  Chapter_Writer print_nad_ec5 = nullptr;
  Chapter_Writer print_nad_ec6 = nullptr;
  // Calculation error code of the last calculation (0 valid); without it the
  // document holds only the chapters that need no results.
  int (*calc_error_code)() = nullptr;
  // Design-code switch (1 Eurocode); without it DIN is taken.
  int (*design_code)() = nullptr;
  // Number of walls (column flag 0) or columns (1) of a material code.
  int (*count_objects_of_material)(int material, int column_flag) = nullptr;
};

Document_Chapter_Writers& Document_Chapters();

// Writes the document to the document path of the component. Answers 1 when
// the file was written (also with only the first chapters), 0 when it could
// not be written: then the host message "Die Drucklistendatei kann nicht
// geöffnet werden" is shown.
int Write_Document();
// The same to a given path.
int Write_Document_To(const std::string& path);
// Makes every control character of a document's text but the tab and the
// line feed a blank (the print tool refuses a block that holds one); answers
// the line (from 1) of the first, 0 when there was none.
int Blank_Control_Characters(std::string& text);
int Blank_Control_Characters(char* text, std::size_t size);
// The document's text into an open stream (no file is replaced, nothing is
// reported).
void Write_Document_Into(FILE* doc);

// Opens a chapter (level 1) or sub-chapter (2 to 10); level 0 resets the
// numbering and writes nothing.
void Print_Chapter_Heading(FILE* doc, const char* title, int level);

// "╬@" and "%d." for each level 1 to level of the current chapter.
std::string Get_Chapter_Number(int level);

// The comment of chapter n (1 to 15) when its switch is on and it has a
// text; called right after the level-1 heading.
void Print_Chapter_UserComment(FILE* doc, int n);

// Chapter name of comment n as the editor title uses it ("zum
// Gebäudemodell"); empty outside 1 to 15.
std::string Chapter_UserComment_Name(int n);

// The text that the comment editor answered becomes the chapter's comment;
// a text shorter than 5 characters removes it. Nothing outside 1 to 15.
void Set_Edited_Chapter_UserComment(int n, const std::string& text);

// The comment editor for chapter n (nothing outside 1 to 15), titled
// "benutzerdefinierte Anmerkungen <chapter name>"; its answer becomes the
// chapter's comment by the rule of Set_Edited_Chapter_UserComment.
void Edit_Chapter_UserComment(int n);

// The comment line of chapter n in the options sheet's view area at height
// *y: the check box "benutzerdef. Anmerkungen" bound to the chapter's
// switch, the button "Anmerkungen bearbeiten" that writes n + 1 into
// *target, and a marker when the chapter has a text; *y grows by 17.
void Add_Chapter_UserComment_Item(int area, int* y, int n, int* target);

// The national-annex chapter (Eurocode mode and print switch 86 only).
void Print_NAD_Chapter(FILE* doc);

// The print tool TAMREL of the EXEC folder.
std::string Print_Tool_Path();

// How long a print waits for the print tool's run that an earlier print
// started (the example takes 0.4 s, a storey of 4000 elements 15 s).
inline constexpr int kPrint_Wait_Limit_ms = 60000;

// Before the print tool is started for the document (viewer or printer):
// the run an earlier print started ends first, under a wait box. Two runs
// on one document must not overlap: the earlier one read the older
// document and, ending last, would put that document's PDF beside the
// newer one. A run still going after kPrint_Wait_Limit_ms is ended, and a
// message says so.
void Wait_For_Earlier_Print();

// Hands the document to the print tool TAMREL of the EXEC folder (argument
// vector: the tool's path, the component path). Answers the host's answer.
int Print_Document();

}  // namespace kuvo
