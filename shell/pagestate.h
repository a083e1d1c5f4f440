// Pieces of the pages' and sheets' state records: the remembered place of
// a property sheet and the host colours a page takes once.
#pragma once

#include <array>
#include <cstddef>

#include "host/velkwin.h"

namespace kuvo {

// A sheet opens where it stood when it was last closed, in the middle of
// the screen before its first showing.
struct Sheet_Place {
  bool placed = false;
  int x = 0, y = 0;  // top left corner, pixels

  // The top left corner for a sheet of w x h pixels.
  void Open(int w, int h) {
    if (placed) return;
    x = (_NPIXEL_X - w) / 2;
    y = (_NPIXEL_Y - h) / 2;
  }
  // The sheet was moved by (dx, dy) while it stood open.
  void Close(int dx, int dy) {
    x += dx;
    y += dy;
    placed = true;
  }
};

// Host colour indices of a page's RGB values, taken at its first drawing
// and kept for the run.
template <std::size_t N>
struct Page_Colours {
  bool taken = false;
  std::array<int, N> index{};

  const std::array<int, N>& Take(const std::array<std::array<int, 3>, N>& rgb) {
    if (!taken) {
      for (std::size_t i = 0; i < N; ++i) index[i] = Nearest_RGB_Color_(rgb[i][0], rgb[i][1], rgb[i][2]);
      taken = true;
    }
    return index;
  }
};

}  // namespace kuvo
