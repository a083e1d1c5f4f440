// Page-layout records of the output document and the measure of a document
// text: our replacement of the host's document library.
//
// Every operation takes the open document file first and writes one record at
// the current end of the file, between the program's own blocks. A null file
// writes nothing. The records use the block style of the document: a keyword
// line that stands alone, then one value line (numbers separated by blanks)
// and, where a text belongs to the record, a text line that begins with one
// blank. docs/document-format.md lists every record byte for byte.
//
// The document file is an ordinary FILE* holding UTF-8 text (opened through
// KFile_Open, which writes code page 850 to disk).
#pragma once

#include <cstdio>

// Next block on a fresh page when less than height_cm is left.
//   "#RESERVESPACE\n%.4f\n"
void QDL_reserveSpaceCM_(FILE* doc, float height_cm);

// Vertical position: mode 1 moves by distance_cm, mode 4 follows the text of
// the user comment.   "#MOVEYPOS\n%d %.4f\n"
void QDL_setYPositionCM_(FILE* doc, int mode, float distance_cm);

// Remember / return to the vertical position of a slot (1 or 4).
//   "#STOREYPOS\n%d\n", "#RESTOREYPOS\n%d\n"
void QDL_storeYPosition_(FILE* doc, int slot);
void QDL_restoreYPosition_(FILE* doc, int slot);

// Save / restore the margins.   "#PUSHMARGINS\n%d\n", "#POPMARGINS\n0\n"
void QDL_pushMargins_(FILE* doc, int what);
void QDL_popMargins_(FILE* doc);

// Indents of the following text (mode 1; 0, 0 resets).
//   "#SETMARGINSCM\n%d %.4f %.4f\n"
void QDL_setMarginsCM_(FILE* doc, int mode, float left_cm, float right_cm);

// Page flags of the viewer.   "#SETFLAGS\n %d\n\n"
void QDL_setFlags_(FILE* doc, int flags);

// Layout word.   "#SETLAYOUT\n%d\n"
void QDL_setLayout_(FILE* doc, int layout);

// Bookmarks: 14 (document start), 16 with a heading (opens a level), 17 (closes
// one level). With a text: "#BOOKMARK\n%d 1\n %s\n", without: "#BOOKMARK\n%d 0\n"
void QDL_setBookmark_(FILE* doc, int kind, const char* text);

// "#BOOKMARKINT\n%d %d\n"
void QDL_setBookmarkInt_(FILE* doc, int kind, int value);

// The page header from here on.   "#PAGEHEADER\n %s\n"
void QDL_setPageHeaderString_(FILE* doc, const char* text);

// Visible length of a document text in characters (UTF-8 text; one
// character per code point). Inline markup is not counted: the markup sign
// "╬" (byte 0xCE of code page 850) and the code character after it; an inline
// object "╬{" ... "}" counts as nothing. A null text measures 0.
int MT_String_Length_(const char* text);
