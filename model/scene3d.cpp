/*
 * Turns the element list into a text scene. The material modules deposit their writer functions in
 * two tables indexed by material code, and the file writer walks the list and hands each element
 * to the matching entry. Registration has to come first, since an empty slot silently leaves its
 * elements out of the file.
 */
#include "model/scene3d.h"

#include <array>

#include "common/kfile.h"
#include "common/progress.h"
#include "model/project.h"

namespace kuvo {
namespace {
std::array<Foto_Wand_Writer, 6> g_wall_writers{};
std::array<Foto_Stuetze_Writer, 6> g_column_writers{};
}  // namespace

void Set_Foto_Writers(int material, Foto_Wand_Writer wall, Foto_Stuetze_Writer column) {
  // The range test keeps the index inside the six slots.
  if (material < 0 || material > 5 || material == MAT_FREI) return;
  g_wall_writers[static_cast<std::size_t>(material)] = wall;
  g_column_writers[static_cast<std::size_t>(material)] = column;
}

bool Write_Foto_File(const std::string& path) {
  FILE* f = KFile_Open(path, "w");
  if (f == nullptr) return false;
  std::fprintf(f, "Foto 1\n");
  const double h = Basics().Hoehe_Wand;  // every solid spans the storey's walls from 0 upwards
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const Objekt_Eigenschaften& p = o->Eigenschaften;
    const bool column = p.Stuetze != 0;
    int writer = -1;
    switch (p.Material) {
      case MAT_HOLZ:
      case MAT_MAUERWERK:
      case MAT_STAHLBETON:
      case MAT_STAHL:
        writer = p.Material;
        break;
      case MAT_VOLLHOLZ:
        // A column writer registered under code 5 is therefore not called.
        writer = column ? MAT_HOLZ : MAT_VOLLHOLZ;  // a code-5 column is a timber column
        break;
      case MAT_FREI:
      default:
        break;  // nothing
    }
    if (writer < 0) continue;
    if (column) {
      if (auto w = g_column_writers[static_cast<std::size_t>(writer)]) w(f, p, o->xa, o->ya, h);
    } else {
      if (auto w = g_wall_writers[static_cast<std::size_t>(writer)])
        w(f, p, o->xa, o->ya, o->xe, o->ye, h);
    }
  }
  // Closing flushes the buffered text, so a write error may first show up here.
  return std::fclose(f) == 0;
}

void Write_Foto_Scene() {
  const std::string component = Get_Project_Component();
  if (!Write_Foto_File(component + "foto.inp")) return;
  Start_Image_Viewer(component.c_str());
}

}  // namespace kuvo
