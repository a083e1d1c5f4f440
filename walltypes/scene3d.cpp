/*
 * Exports the storey as a text scene: one pass over the linked element list lets each element's
 * module append its solid to the shared open file, and the viewer starts only after that file has
 * closed without error.
 */
#include "walltypes/scene3d.h"

#include "common/files/kfile.h"
#include "common/widgets/progress.h"
#include "model/project.h"
#include "walltypes/requests.h"

namespace kuvo {

bool Write_Foto_File(const std::string& path) {
  FILE* f = KFile_Open(path, "w");
  if (f == nullptr) return false;
  std::fprintf(f, "Foto 1\n");
  const double h = Basics().Hoehe_Wand;  // every solid spans the storey's walls from 0 upwards
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const Objekt_Eigenschaften& p = o->Eigenschaften;
    // The column flag joins the lookup because the material code alone does not settle the writer:
    // a code-5 column goes to the timber column writer.
    const Walltype_Module* m = Module_of_Element(p.Material, p.Stuetze);
    if (m == nullptr) continue;
    if (p.Stuetze != 0) {
      if (m->Foto_Stuetze != nullptr) m->Foto_Stuetze(f, p, o->xa, o->ya, h);
    } else if (m->Foto_Wand != nullptr) {
      m->Foto_Wand(f, p, o->xa, o->ya, o->xe, o->ye, h);
    }
  }
  // Closing flushes buffered output, so a write error may first surface here and turns the answer
  // to false.
  return std::fclose(f) == 0;
}

void Write_Foto_Scene() {
  const std::string component = Get_Project_Component();
  if (!Write_Foto_File(component + "foto.inp")) return;
  Start_Image_Viewer(component.c_str());
}

}  // namespace kuvo
