// 3D scene file of the storey: "%sfoto.inp" (the component path followed
// directly by "foto.inp"), shown by the host's 3D viewer.
#pragma once

#include <string>

namespace kuvo {

// Writes the scene file: "Foto 1\n", then every element in list order with
// the height of the storey's walls, each by the scene writer of the module
// that answers it (Walltype_Module::Foto_Wand/Foto_Stuetze; a code-5 column
// by the timber column writer); an element whose module has no writer
// writes nothing. Answers false when the file could not be written (the
// viewer is then not started).
bool Write_Foto_File(const std::string& path);

// Writes "%sfoto.inp" for the component and starts the viewer on it.
void Write_Foto_Scene();

}  // namespace kuvo
