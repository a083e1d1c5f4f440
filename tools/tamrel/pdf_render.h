// Lays the blocks of the output document out on A4 pages and writes them as
// PDF with Cairo: paragraphs and headings with their inline styles, tables in
// their character columns, drawings, stripe drawings and x-y plots, the page
// header from the chapter headings, page numbers and the PDF outline from the
// bookmarks.
#pragma once

#include <string>
#include <vector>

#include "tools/tamrel/pictures.h"
#include "tools/tamrel/qdl_reader.h"

namespace kuvo::tamrel {

struct Render_Options {
  std::string title;        // document name in the footer and the PDF metadata
  bool incomplete = false;  // blocks were skipped: every page says so
  bool cut = false;         // texts were cut to the page: every page says so
  const Picture_Library* pictures = nullptr;  // pictures (27) and masks (34)
};

// A vertical rule of a table as drawn: its page (from 1) and where it
// stands, in points from the page's top left corner.
struct Table_Rule {
  int page = 0;
  double x = 0, top = 0, bottom = 0;
};

// The top rule of a table (and of its continuation on a later page) as
// drawn, in points from the page's top left corner.
struct Table_Hrule {
  int page = 0;
  double y = 0, left = 0, right = 0;
};

struct Render_Result {
  bool ok = false;
  int pages = 0;
  int pictures_drawn = 0;   // records 27 drawn with their picture
  std::vector<Table_Rule> table_rules;
  std::vector<Table_Hrule> table_top_rules;
  std::string error;        // Cairo's message when ok is false
  bool out_of_memory = false;  // ok is false because the memory ran out
  // Texts the page could not hold whole and that were cut ("Zeile n: ..."),
  // one per line of the document; the pages then say so in their foot.
  std::vector<std::string> cuts;
};

// Renders the document into `pdf` (the bytes of the PDF file).
Render_Result Render_Pdf(const Qdl_Document& doc, const Render_Options& options,
                         std::string& pdf);

}  // namespace kuvo::tamrel
