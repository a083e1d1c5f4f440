// Bitmaps inside host/ (host/bitmap.cpp); the program draws its bitmaps
// through host/velkwin.h.
#pragma once

#include <string>

namespace kuvo::host {

// A host button picture (_SYMBOLIC_OK_RASTER, ...) at (x, y).
void Draw_Symbolic_Raster(const char* raster, int x, int y);
// The regular file `name` (it may name a subfolder) in folder, matched
// without regard to case when the exact name is not there; "" when none.
std::string Find_In(const std::string& folder, const std::string& name);
// Forgets the pictures read so far and those found missing, so that the
// next drawing looks for them again (Reset_Host: a test may have drawn them
// before the data folder was set).
void Forget_Pictures();

}  // namespace kuvo::host
