/*
 * Resolves the pictures and masks a document refers to into drawing records held in a
 * Picture_Library. Load_Pictures drives the work: it fills the masks first, then walks the
 * document's drawing records, turns each picture reference into a file name, finds that file in
 * the picture folder, converts it from code page 850 to UTF-8 and parses it. Later lookups go
 * through the same key function, so a reference finds its picture however its case is written.
 * Missing or damaged files become messages and loading goes on, whereas running out of memory
 * leaves as std::bad_alloc.
 */
#include "tools/tamrel/pictures.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>

#include "common/cp850.h"
#include "common/files/kfile.h"

#ifndef KUVO_PICTURE_DIR
#define KUVO_PICTURE_DIR ""
#endif

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlaceholder = "%FONT%";
// Bounds the magnitude of each number in a picture's size line, not the width: corners at -1e5 and
// 1e5 both pass.
constexpr double kMaxPictureSize = 1e5;

// The lambda takes unsigned char because std::toupper is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The file of the folder whose name matches `key` without regard to case.
// A folder that cannot be looked through for lack of memory is no folder
// without the file: the memory is what is missing (std::bad_alloc).
std::string Find_File(const std::string& folder, const std::string& key) {
  // The error_code overloads keep a missing folder from throwing: ec is set, the loop does not run
  // and "" comes back. The key must already be in upper case, since only the file's name is
  // converted here.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Upper(it->path().filename().string()) == key) return it->path().string();
  }
  if (ec.value() == ENOMEM) throw std::bad_alloc();
  return "";
}

// The same for a file that cannot be read for lack of memory.
bool Read_Text_File(const std::string& path, std::string& utf8) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes)) {
    if (errno == ENOMEM) throw std::bad_alloc();
    return false;
  }
  utf8 = Cp850_To_Utf8(bytes);
  return true;
}

// Visits in document order, a stripe drawing's head before its stripes, so the messages of
// Load_Pictures follow that order too.
template <class Visit>
void For_Each_Record(const Qdl_Document& doc, Visit visit) {
  for (const Qdl_Block& b : doc.blocks) {
    if (const auto* g = std::get_if<Qdl_Grafic>(&b.body)) {
      for (const auto& r : g->records) visit(r);
    } else if (const auto* s = std::get_if<Qdl_Stripe_Grafic>(&b.body)) {
      for (const auto& r : s->head) visit(r);
      for (const auto& stripe : s->stripes)
        for (const auto& r : stripe.records) visit(r);
    }
  }
}

std::string Line_Prefix(int line_no) { return "Zeile " + std::to_string(line_no) + ": "; }

}  // namespace

// Gives the map key of a picture, or "" if the reference does not name a plain file behind the
// placeholder. For example, "%%FONT%%\logo.ocm" first becomes "%FONT%\logo.ocm" (six characters
// from position 1, then the rest from position 8) and ends as "LOGO.OCM".
std::string Picture_Key(const std::string& reference) {
  std::string ref = Trim(reference);
  // A writer that passes its printf format through unformatted leaves the
  // placeholder doubled ("%%FONT%%"); it names the same folder.
  if (ref.compare(0, 8, "%%FONT%%") == 0) ref = ref.substr(1, 6) + ref.substr(8);
  if (ref.compare(0, kPlaceholder.size(), kPlaceholder) != 0) return "";
  std::string name = ref.substr(kPlaceholder.size());
  if (name.empty() || (name[0] != '\\' && name[0] != '/')) return "";
  name = name.substr(1);
  // A plain file name: no further folders, no way out of the folder.
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("\\/") != std::string::npos)
    return "";
  return Upper(name);
}

// The first match wins: the folder given by the caller, unchecked, then the one below JZT_EXEC if
// it exists as a directory, then the one set at build time.
std::string Picture_Folder(const std::string& given) {
  if (!given.empty()) return given;
  const char* exec = std::getenv("JZT_EXEC");
  if (exec != nullptr && *exec != '\0') {
    const fs::path dir = fs::path(exec) / "7R-KUVO" / "DATA" / "font";
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return dir.string();
  }
  return KUVO_PICTURE_DIR;
}

// On failure the picture may be half filled, with its box already set, so callers use it only when
// true is returned.
bool Read_Ocm_Text(std::string_view utf8, Ocm_Picture& picture, std::string& error) {
  const std::vector<std::string> lines = Split_Qdl_Lines(utf8);
  std::size_t pos = 0;
  while (pos < lines.size() && Trim(lines[pos]).empty()) ++pos;
  if (pos >= lines.size()) {
    error = "Zeile 1: die Bilddatei ist leer";
    return false;
  }
  // The box: "w h" (from the point) or "x1 y1 x2 y2" (around it).
  const std::string head = Trim(lines[pos]);
  std::vector<double> v;
  const char* p = head.c_str();
  // Text that is no number, or a number out of range, empties v, so the count check below reports
  // the whole line instead of accepting its first numbers.
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    if (end == p || !std::isfinite(x) || std::fabs(x) > kMaxPictureSize) {
      v.clear();
      break;
    }
    v.push_back(x);
    p = end;
  }
  // "120 80" becomes the box 0, 0, 120, 80. Four numbers are taken as corners, and "10 20 5 40" is
  // refused because x2 is not greater than x1.
  if (v.size() == 2) v = {0, 0, v[0], v[1]};
  if (v.size() != 4 || v[2] <= v[0] || v[3] <= v[1]) {
    error = Line_Prefix(int(pos) + 1) + "Bildgröße „Breite Höhe“ erwartet statt „" + head + "“";
    return false;
  }
  picture.x1 = v[0];
  picture.y1 = v[1];
  picture.x2 = v[2];
  picture.y2 = v[3];
  ++pos;
  picture.records.clear();
  if (!Read_Drawing_Records(lines, pos, picture.records, error)) return false;
  // Refusing type 27 here keeps pictures one level deep, so no picture can contain itself.
  for (const Qdl_Record& r : picture.records) {
    if (r.type == 27) {
      error = Line_Prefix(r.line_no) + "ein Bild darf kein weiteres Bild enthalten";
      return false;
    }
  }
  return true;
}

// Each "#MASK name" line starts a mask, and the loop resumes at the position where
// Read_Drawing_Records left off. A repeated name replaces the earlier mask, and masks read before
// an error stay in the map.
bool Read_Mask_Library_Text(std::string_view utf8, std::map<std::string, Ocm_Picture>& masks,
                            std::string& error) {
  const std::vector<std::string> lines = Split_Qdl_Lines(utf8);
  std::size_t pos = 0;
  while (pos < lines.size()) {
    const std::string t = Trim(lines[pos]);
    if (t.empty()) {
      ++pos;
      continue;
    }
    // t is trimmed, so a bare "#MASK" has lost its blank and fails the comparison.
    if (t.compare(0, 6, "#MASK ") != 0 || Trim(t.substr(6)).empty()) {
      error = Line_Prefix(int(pos) + 1) + "„#MASK Name“ erwartet statt „" + t + "“";
      return false;
    }
    const std::string name = Trim(t.substr(6));
    ++pos;
    // A mask has no size line; its box keeps the defaults of Ocm_Picture.
    Ocm_Picture mask;
    if (!Read_Drawing_Records(lines, pos, mask.records, error)) return false;
    masks[name] = std::move(mask);
  }
  return true;
}

// A malformed reference yields the key "", which Load_Pictures does not store, so it gives null
// like an unknown picture. The pointer leads into the map and is good only while that entry
// exists.
const Ocm_Picture* Picture_Library::Picture(const std::string& reference) const {
  const auto it = pictures.find(Picture_Key(reference));
  return it == pictures.end() ? nullptr : &it->second;
}

// Unlike picture keys, mask names are compared with their case.
const Ocm_Picture* Picture_Library::Mask(const std::string& name) const {
  const auto it = masks.find(Trim(name));
  return it == masks.end() ? nullptr : &it->second;
}

void Load_Pictures(const Qdl_Document& doc, const std::string& folder, Picture_Library& library,
                   std::vector<std::string>& problems) {
  library.folder = folder;
  // Keys whose file was missing or damaged. With three records naming one such file, the folder is
  // searched once: the first message gives the details, the other two only their own line and the
  // name.
  std::set<std::string> failed;
  // The mask library named by "#LIBMASK".
  for (const Qdl_Block& b : doc.blocks) {
    const auto* c = std::get_if<Qdl_Command>(&b.body);
    if (c == nullptr || c->kind != Qdl_Command_Kind::LibMask || library.masks_loaded) continue;
    const std::string key = Picture_Key(c->text);
    const std::string path = key.empty() ? "" : Find_File(folder, key);
    std::string text, error;
    if (path.empty() || !Read_Text_File(path, text)) {
      problems.push_back(Line_Prefix(b.line_no) + "Maskenbibliothek „" + Trim(c->text) +
                         "“ fehlt im Bildordner „" + folder + "“");
    } else if (!Read_Mask_Library_Text(text, library.masks, error)) {
      problems.push_back(Line_Prefix(b.line_no) + "Maskenbibliothek „" + Trim(c->text) +
                         "“ beschädigt (" + error + ")");
    }
    // Set even after a failure: the first "#LIBMASK" alone counts, and the folder's own library
    // does not step in for a broken one.
    library.masks_loaded = true;
  }
  if (!library.masks_loaded) {
    // A document without "#LIBMASK" uses the folder's own library.
    const std::string path = Find_File(folder, "MASKEN.QDL");
    std::string text, error;
    if (!path.empty() && Read_Text_File(path, text) &&
        !Read_Mask_Library_Text(text, library.masks, error))
      problems.push_back("Maskenbibliothek „" + path + "“ beschädigt (" + error + ")");
  }
  // Runs after the mask library is read, because type 34 records are checked against it.
  For_Each_Record(doc, [&](const Qdl_Record& r) {
    if (r.type == 34) {
      if (library.Mask(r.text) == nullptr)
        problems.push_back(Line_Prefix(r.line_no) + "Maske „" + Trim(r.text) +
                           "“ fehlt in der Maskenbibliothek");
      return;
    }
    if (r.type != 27) return;
    const std::string key = Picture_Key(r.text);
    if (key.empty()) {
      problems.push_back(Line_Prefix(r.line_no) + "Bildverweis „" + Trim(r.text) +
                         "“ nennt keine Datei des Bildordners");
      return;
    }
    if (library.pictures.count(key) != 0) return;
    if (failed.count(key) != 0) {
      problems.push_back(Line_Prefix(r.line_no) + "Bild „" + Trim(r.text) + "“ fehlt");
      return;
    }
    const std::string path = Find_File(folder, key);
    std::string text, error;
    Ocm_Picture picture;
    if (path.empty() || !Read_Text_File(path, text)) {
      failed.insert(key);
      problems.push_back(Line_Prefix(r.line_no) + "Bild „" + Trim(r.text) +
                         "“ fehlt im Bildordner „" + folder + "“");
    } else if (!Read_Ocm_Text(text, picture, error)) {
      failed.insert(key);
      // Two line numbers can meet here: the outer one counts in the document, the one inside the
      // brackets in the picture file.
      problems.push_back(Line_Prefix(r.line_no) + "Bild „" + Trim(r.text) + "“ beschädigt (" +
                         error + ")");
    } else {
      library.pictures[key] = std::move(picture);
    }
  });
}

}  // namespace kuvo::tamrel
