// The print tool: turns the output document "<component>_DOC.QDL" into a
// paginated A4 PDF beside it.
//
//   tamrel COMPONENT            reads COMPONENT_DOC.QDL, writes COMPONENT_DOC.pdf
//   tamrel FILE.QDL             reads FILE.QDL, writes FILE.pdf
//   ... -o OUTPUT.pdf           writes OUTPUT.pdf instead
//
// Exit code 0 when the whole document was printed; 1 when the document
// cannot be read, is too large to be printed (more drawing records than
// kMax_Drawing_Records, or more than the memory holds), holds damaged or unknown blocks or lines the page cannot
// hold whole (they are reported with their line numbers, the rest is
// printed and every page is marked as incomplete) or the PDF cannot be
// written; 2 for a wrong call; 3 when the PDF was left alone because a newer
// print overtook this run (the document changed after it was read, and
// another PDF was written in its place meanwhile).
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/tamrel/qdl_reader.h"

namespace kuvo::tamrel {

// The document path for the argument: a path ending in ".QDL" (any case)
// as it stands, else the component path + "_DOC.QDL".
std::string Document_Path_For(const std::string& argument);

// The PDF beside the document: its name with ".pdf" in place of ".QDL".
std::string Pdf_Path_For(const std::string& document);

// Runs the tool with the argument vector (args[0] the tool itself); the PDF
// path is written to `out`, messages to `err`. Answers the exit code.
// `after_reading` (tests) is called once the document is read and the PDF
// made, before it is written.
// A document of more drawing records than `max_drawing_records` (tests
// lower it) is refused with a message naming it, and so is one the memory
// cannot hold; the PDF is then left as it was and the answer is 1.
int Run_Tamrel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::function<void()>& after_reading = {},
               std::size_t max_drawing_records = kMax_Drawing_Records);

}  // namespace kuvo::tamrel
