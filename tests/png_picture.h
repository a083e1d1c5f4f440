// A screenshot of a headless run read back for a test: 0xRRGGBB per pixel,
// rows from the top; empty (w = h = 0) when the file cannot be read.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kuvo_test {

struct Png_Picture {
  int w = 0, h = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows from the top
  // The pixel at (x, y); 0xFFFFFFFF outside the picture.
  std::uint32_t At(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0xFFFFFFFFu : rgb[static_cast<std::size_t>(y) * w + x];
  }
};

inline Png_Picture Read_Png(const std::string& path) {
  Png_Picture p;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return p;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_png(png, info, PNG_TRANSFORM_STRIP_ALPHA | PNG_TRANSFORM_STRIP_16, nullptr);
  p.w = static_cast<int>(png_get_image_width(png, info));
  p.h = static_cast<int>(png_get_image_height(png, info));
  png_bytepp rows = png_get_rows(png, info);
  p.rgb.resize(static_cast<std::size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const png_bytep q = rows[y] + 3 * x;
      p.rgb[static_cast<std::size_t>(y) * p.w + x] = (q[0] << 16) | (q[1] << 8) | q[2];
    }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return p;
}

}  // namespace kuvo_test
