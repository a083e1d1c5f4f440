#include "tools/tamrel/tamrel.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <new>

#include "common/cp850.h"
#include "common/files/component_files.h"
#include "common/files/kfile.h"
#include "host/env.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/pictures.h"
#include "tools/tamrel/qdl_reader.h"

namespace kuvo::tamrel {
namespace {

std::string File_Name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The component a document belongs to: its path without "_DOC.QDL"; empty
// for a document named otherwise.
std::string Component_Of(const std::string& document) {
  static const std::string kSuffix = "_DOC.QDL";
  if (document.size() <= kSuffix.size() || document.compare(document.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return std::string();
  const std::string component = document.substr(0, document.size() - kSuffix.size());
  return component.back() == '/' ? std::string() : component;
}

// Temporary files that an interrupted run of the tool or of the program left
// beside the component (and beside another output file) are removed, and
// named in the component's history (on standard error for a document of no
// component). Those that a running process is writing stay.
void Remove_Leftovers(const std::string& document, const std::string& output, std::ostream& err) {
  const std::string component = Component_Of(document);
  std::vector<std::string> removed;
  if (!component.empty()) removed = Remove_Leftover_Temporaries(component);
  if (component.empty() || output != Pdf_Path_For(document))
    for (std::string& name : Remove_Leftover_Temporaries_Of(output)) removed.push_back(name);
  for (const std::string& name : removed) {
    if (component.empty())
      err << "tamrel: " << Leftover_History_Text(name) << "\n";
    else
      Append_History_Line(component, Leftover_History_Text(name));
  }
}

// Which file stands at a path: a file renamed over it is another file,
// even with the same size and time.
struct File_Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t mtime_ns = 0;
  off_t size = 0;
  bool operator==(const File_Identity&) const = default;
};

File_Identity Identity_Of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          st.st_size};
}

}  // namespace

std::string Document_Path_For(const std::string& argument) {
  const std::string path = Native_Path(argument);
  return Is_Document_Path(path) ? path : path + "_DOC.QDL";
}

std::string Pdf_Path_For(const std::string& document) { return Document_Pdf_Path(document); }

namespace {

// The document and the PDF of a print, as far as they are known.
struct Print_Names {
  std::string document, pdf;
};

// The print; `named` receives the paths once they are known.
int Print_Document(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::function<void()>& after_reading, std::size_t max_drawing_records,
                   Print_Names& named);

// Memory ran out, while reading or while drawing: the PDF is not written
// (an older one stays as it was).
void Report_Out_Of_Memory(const Print_Names& named, std::ostream& err) {
  err << "tamrel: Der Speicher reicht für die Drucklistendatei „" << named.document
      << "“ nicht aus; die PDF-Datei „" << named.pdf << "“ wird nicht geschrieben.\n";
}

}  // namespace

int Run_Tamrel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::function<void()>& after_reading, std::size_t max_drawing_records) {
  // A document larger than the memory holds ends here with what was held
  // of it freed: the PDF of an earlier print stays as it was.
  Print_Names named;
  try {
    return Print_Document(args, out, err, after_reading, max_drawing_records, named);
  } catch (const std::bad_alloc&) {
    Report_Out_Of_Memory(named, err);
    return 1;
  }
}

namespace {

int Print_Document(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::function<void()>& after_reading, std::size_t max_drawing_records,
                   Print_Names& named) {
  std::string input, output, folder;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = Native_Path(args[++i]);
    } else if (args[i] == "-f" && i + 1 < args.size()) {
      folder = Native_Path(args[++i]);
    } else if (input.empty() && !args[i].empty() && args[i] != "-o" && args[i] != "-f") {
      input = args[i];
    } else {
      input.clear();
      break;
    }
  }
  if (input.empty()) {
    err << "Aufruf: tamrel KOMPONENTE | DOKUMENT.QDL [-o AUSGABE.pdf] [-f BILDORDNER]\n";
    return 2;
  }
  const std::string document = Document_Path_For(input);
  if (output.empty()) output = Pdf_Path_For(document);
  named = {document, output};
  Remove_Leftovers(document, output, err);

  // The PDF as this run finds it, and the document as it reads it: a run
  // started later on a newer document may put its PDF there meanwhile.
  const File_Identity pdf_found = Identity_Of(output);
  std::string bytes;
  if (!Read_File_Bytes(document, bytes)) {
    err << "tamrel: Die Drucklistendatei „" << document << "“ kann nicht gelesen werden: "
        << host::Error_Words(errno) << ".\n";
    return 1;
  }
  const File_Stamp document_read = Stamp_Of_Bytes(document, bytes);
  // The file's bytes go before the document is read: its text is held
  // once, and its lines are read in it.
  std::string text = Cp850_To_Utf8(bytes);
  bytes = std::string();
  Qdl_Document doc = Read_Qdl_Text_Taken(std::move(text), max_drawing_records);
  if (!doc.too_large.empty()) {
    err << "tamrel: Die Drucklistendatei „" << document << "“ ist zu groß zum Drucken (" << doc.too_large
        << "); es wird keine PDF-Datei geschrieben.\n";
    return 1;
  }
  // The reader's findings name the document and their line.
  for (const std::string& p : doc.problems) err << "tamrel: " << document << ", " << p << "\n";
  const std::size_t reported = doc.problems.size();
  if (doc.blocks.empty()) {
    err << "tamrel: Die Drucklistendatei „" << document
        << "“ enthält keinen lesbaren Block; es wird keine PDF-Datei geschrieben.\n";
    return 1;
  }

  // The pictures and masks the drawings name; a missing one is an error
  // with the line of its record, never a silent hole.
  Picture_Library pictures;
  Load_Pictures(doc, Picture_Folder(folder), pictures, doc.problems);
  for (std::size_t i = reported; i < doc.problems.size(); ++i)
    err << "tamrel: " << doc.problems[i] << "\n";

  Render_Options options;
  options.pictures = &pictures;
  options.title = File_Name(document);
  options.incomplete = !doc.problems.empty();
  std::string pdf;
  const Render_Result r = Render_Pdf(doc, options, pdf);
  if (!r.ok && r.out_of_memory) {
    Report_Out_Of_Memory(named, err);
    return 1;
  }
  if (!r.ok) {
    err << "tamrel: Die PDF-Datei „" << output << "“ kann aus der Drucklistendatei „" << document
        << "“ nicht erzeugt werden (Fehler der Zeichenbibliothek: " << r.error
        << "); es wird keine PDF-Datei geschrieben.\n";
    return 1;
  }
  if (after_reading) after_reading();
  // A newer print overtook this one: another PDF was put in its place
  // meanwhile and the document changed since it was read. That one stays; a
  // document changed without a newer PDF (written again after the print)
  // still gets this run's PDF. The PDF's place is looked at first: only
  // when another file stands there is the document read again.
  if (Identity_Of(output) != pdf_found && !Same_Content(document_read, Take_File_Stamp(document))) {
    err << "tamrel: Die Drucklistendatei „" << document << "“ wurde nach dem Lesen geändert und die PDF-Datei „"
        << output << "“ inzwischen neu geschrieben; diese bleibt stehen.\n";
    return 3;
  }
  if (!Write_File_Atomic(output, pdf)) {
    // Why, in the words of the program's other file messages ("der
    // Datenträger ist voll", "keine Berechtigung", …).
    err << "tamrel: Die PDF-Datei „" << output << "“ kann nicht geschrieben werden: " << host::Error_Words(errno)
        << ".\n";
    return 1;
  }
  out << output << "\n";
  // Texts the page could not hold whole, with their line.
  for (const std::string& c : r.cuts) err << "tamrel: " << document << ", " << c << "\n";
  if (!doc.problems.empty()) {
    err << "tamrel: Die Drucklistendatei „" << document << "“ ist beschädigt: "
        << doc.problems.size() << (doc.problems.size() == 1 ? " Fehler" : " Fehler")
        << "; die PDF-Datei ist unvollständig.\n";
  }
  if (!r.cuts.empty()) {
    err << "tamrel: Die Drucklistendatei „" << document << "“ enthält " << r.cuts.size()
        << (r.cuts.size() == 1 ? " Zeile, die nicht ganz auf die Seite passt"
                                                  : " Zeilen, die nicht ganz auf die Seite passen")
        << "; die PDF-Datei ist unvollständig.\n";
  }
  return doc.problems.empty() && r.cuts.empty() ? 0 : 1;
}

}  // namespace

}  // namespace kuvo::tamrel
