// The print tool: turns the output document "<component>_DOC.QDL" into a
// paginated A4 PDF beside it.
//
//   tamrel COMPONENT            reads COMPONENT_DOC.QDL, writes COMPONENT_DOC.pdf
//   tamrel FILE.QDL             reads FILE.QDL, writes FILE.pdf
//   ... -o OUTPUT.pdf           writes OUTPUT.pdf instead
//
// Exit code 0 when the whole document was printed; 1 when the document
// cannot be read, holds damaged or unknown blocks or lines the page cannot
// hold whole (they are reported with their line numbers, the rest is
// printed and every page is marked as incomplete) or the PDF cannot be
// written; 2 for a wrong call; 3 when the PDF was left alone because a newer
// print overtook this run (the document changed after it was read, and
// another PDF was written in its place meanwhile).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
int Run_Tamrel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::function<void()>& after_reading = {});

}  // namespace kuvo::tamrel
