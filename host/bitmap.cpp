// Bitmaps (Windows BMP files) drawn into the frame buffer, with a
// transparent colour, and the host's own button pictures.
#include "host/bitmap.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/env_internal.h"
#include "host/raster.h"
#include "host/velkwin.h"

// Three drawing calls end in Blit, which asks Load for the decoded picture and copies it,
// stretched or shrunk, into the frame buffer. On the first request for a name, Load finds the
// file, reads it and decodes it; the result stays cached until Forget_Pictures, and a failure is
// cached as well and drawn as a placeholder box. Button pictures need no file:
// Draw_Symbolic_Raster picks strokes and dots by comparing the text of the names below. Tree view
// images arrive as bit masks from the caller and bypass the cache.
const char* const _SYMBOLIC_OK_RASTER = "OK";
const char* const _SYMBOLIC_BREAK_RASTER = "Abbrechen";
const char* const _SYMBOLIC_COPY_RASTER = "Kopieren";
const char* const _SYMBOLIC_MORE_RASTER = "Mehr";
const char* const _SYMBOLIC_BLANK_RASTER = "";

namespace kuvo::host {
namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

// Reads little-endian by starting at the highest byte. It checks no bounds, so callers must have
// proved that at + bytes lies within d. Three bytes stored blue, green, red come out directly as
// 0xRRGGBB: FF 80 00 gives 0x0080FF.
std::uint32_t Le(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | d[at + static_cast<std::size_t>(i)];
  return v;
}

// Uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel (and 16 bits 5-5-5),
// bottom-up or top-down. Anything else is not read.
std::optional<Image> Decode_BMP(const std::vector<unsigned char>& d) {
  // 54 bytes are the 14-byte file header plus the smallest accepted info header of 40, so the
  // fixed field reads below stay inside the data.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
  const std::uint32_t offset = Le(d, 10, 4);
  const std::uint32_t header = Le(d, 14, 4);
  if (header < 40 || 14 + header > d.size()) return std::nullopt;
  const std::int32_t w = static_cast<std::int32_t>(Le(d, 18, 4));
  std::int32_t h = static_cast<std::int32_t>(Le(d, 22, 4));
  const int bpp = static_cast<int>(Le(d, 28, 2));
  const std::uint32_t compression = Le(d, 30, 4);
  // At most 16 million pixels: a damaged header cannot ask for gigabytes.
  if (w <= 0 || h == 0 || w > 20000 || std::abs(h) > 20000 ||
      static_cast<long long>(w) * std::abs(h) > 16LL * 1024 * 1024)
    return std::nullopt;
  if (compression != 0 && !(compression == 3 && (bpp == 32 || bpp == 16))) return std::nullopt;
  // A negative height marks a file whose top row is stored first; the sign must be taken before
  // abs drops it.
  const bool top_down = h < 0;
  h = std::abs(h);
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    std::uint32_t colours = Le(d, 46, 4);
    // Zero means the full table for the depth, for example 16 entries at 4 bits.
    if (colours == 0) colours = 1u << bpp;
    const std::size_t at = 14 + header;
    for (std::uint32_t i = 0; i < colours && at + 4 * i + 3 < d.size(); ++i)
      palette.push_back(Le(d, at + 4 * i, 3));
  } else if (bpp != 16 && bpp != 24 && bpp != 32) {
    return std::nullopt;
  }
  // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
  // This one check covers the pixel reads in the loops below, which do no checking of their own.
  if (offset + stride * static_cast<std::size_t>(h) > d.size()) return std::nullopt;
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    // Image rows run from the top, so for a bottom-up file row 0 is taken from the last stored
    // row, h - 1.
    const std::size_t base = offset + stride * static_cast<std::size_t>(top_down ? row : h - 1 - row);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = 0;
      if (bpp == 24 || bpp == 32) {
        p = Le(d, base + static_cast<std::size_t>(x) * (bpp / 8), 3);
      } else if (bpp == 16) {
        std::uint32_t v = Le(d, base + static_cast<std::size_t>(x) * 2, 2);
        // Widens 5 bits to 8 so that 31 becomes exactly 255; 16 becomes 131.
        std::uint32_t r = (v >> 10 & 31) * 255 / 31, g = (v >> 5 & 31) * 255 / 31,
                      b = (v & 31) * 255 / 31;
        p = r << 16 | g << 8 | b;
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bpp;
        unsigned char byte = d[base + bit / 8];
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bit 4 and shift 8 -
        // 4 - 4 = 0, the low half of the byte.
        unsigned idx = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        // An index beyond the palette, which may be short or cut off by the file's end, is drawn
        // black.
        p = idx < palette.size() ? palette[idx] : 0;
      }
      img.pixels[static_cast<std::size_t>(row) * w + x] = p & 0xFFFFFF;
    }
  }
  return img;
}

// Empty only when the file cannot be opened; a file of no bytes gives an empty vector, which
// Decode_BMP rejects by its size.
std::optional<std::vector<unsigned char>> Read_All(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<unsigned char> data;
  unsigned char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

// Bitmaps are looked up as given, then in the program's data folder.
std::string Resolve_Bitmap(const std::string& file) {
  const std::string name = Native_Host_Path(file);
  std::error_code ec;
  if (std::filesystem::is_regular_file(name, ec)) return name;
  if (const char* exec = JZTGetEnv_("EXEC")) {
    // Leading slashes must go: Find_In joins with the path operator, and an absolute right-hand
    // side would replace the data folder.
    std::string n = name;
    while (!n.empty() && n.front() == '/') n.erase(n.begin());
    std::string found = Find_In(Native_Host_Path(exec) + "/7R-KUVO/DATA", n);
    if (!found.empty()) return found;
  }
  return {};
}

// Process state: a picture file is read once a run (the data folder does
// not change while the program runs); a missing one is remembered too.
std::map<std::string, std::optional<Image>>& Picture_Cache() {
  static std::map<std::string, std::optional<Image>> cache;
  return cache;
}

// The pointer stays valid while other pictures are loaded, because map entries do not move, but
// not past Forget_Pictures. The key is the name as passed, so two spellings of one file are
// decoded separately.
const Image* Load(const std::string& file) {
  auto& cache = Picture_Cache();
  auto it = cache.find(file);
  if (it == cache.end()) {
    std::optional<Image> img;
    std::string path = Resolve_Bitmap(file);
    if (!path.empty())
      if (auto data = Read_All(path)) img = Decode_BMP(*data);
    it = cache.emplace(file, std::move(img)).first;
  }
  return it->second ? &*it->second : nullptr;
}

// A missing picture: a light box with a red frame and a cross, so it is
// seen at once on a screenshot.
void Placeholder(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Pictures far larger than the screen are not drawn at all.
  if (static_cast<long long>(x2) - x1 > 20000 || static_cast<long long>(y2) - y1 > 20000) return;
  for (int y = std::max(y1, 0); y <= std::min(y2, _NPIXEL_Y); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, _NPIXEL_X); ++x) Put_Pixel_Copy(x, y, 0xFFE0E0);
  const int w = x2 - x1, h = y2 - y1;
  for (int x = x1; x <= x2; ++x) {
    Put_Pixel_Copy(x, y1, 0xFF0000);
    Put_Pixel_Copy(x, y2, 0xFF0000);
  }
  for (int y = y1; y <= y2; ++y) {
    Put_Pixel_Copy(x1, y, 0xFF0000);
    Put_Pixel_Copy(x2, y, 0xFF0000);
  }
  // Stepping along the longer side leaves no gaps in the diagonals: with w = 10 and h = 4, step 5
  // lands at (5, 2). The n > 0 test avoids dividing by zero for a single-pixel box.
  const int n = std::max(w, h);
  for (int i = 0; i <= n && n > 0; ++i) {
    Put_Pixel_Copy(x1 + i * w / n, y1 + i * h / n, 0xFF0000);
    Put_Pixel_Copy(x1 + i * w / n, y2 - i * h / n, 0xFF0000);
  }
}

// Source rectangle (inclusive corners) stretched onto the target rectangle.
void Blit(const char* file, int sx1, int sy1, int sx2, int sy2, bool whole, int x1, int y1, int x2,
          int y2, int r, int g, int b) {
  // Corners may come in either order; swapping them means a picture is never mirrored.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const Image* img = file ? Load(file) : nullptr;
  if (!img) {
    Placeholder(x1, y1, x2, y2);
    return;
  }
  if (whole) {
    sx1 = 0;
    sy1 = 0;
    sx2 = img->width - 1;
    sy2 = img->height - 1;
  }
  if (sx1 > sx2) std::swap(sx1, sx2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  // One negative component is enough to switch the transparent colour off.
  const bool transparent = r >= 0 && g >= 0 && b >= 0;
  const std::uint32_t key = transparent ? static_cast<std::uint32_t>(r << 16 | g << 8 | b) : 0;
  // Corners are inclusive, hence the + 1, which also keeps both divisors at 1 or more after the
  // swaps. The wide type keeps the products below from overflowing.
  const long long tw = static_cast<long long>(x2) - x1 + 1, th = static_cast<long long>(y2) - y1 + 1;
  const long long sw = static_cast<long long>(sx2) - sx1 + 1, sh = static_cast<long long>(sy2) - sy1 + 1;
  // Only the target pixels on the screen are visited.
  const long long ty0 = std::max(0LL, -static_cast<long long>(y1));
  // Exclusive end, whereas _NPIXEL_Y is itself the last row drawn. A target starting at y1 = -5
  // begins at ty = 5, so the scaling still counts from the true corner.
  const long long ty1 = std::min(th, static_cast<long long>(_NPIXEL_Y) + 1 - y1);
  const long long tx0 = std::max(0LL, -static_cast<long long>(x1));
  const long long tx1 = std::min(tw, static_cast<long long>(_NPIXEL_X) + 1 - x1);
  for (long long ty = ty0; ty < ty1; ++ty) {
    // Nearest pixel without blending: 2 source rows on 4 target rows give 0, 0, 1, 1. Colours are
    // therefore never mixed, and the exact comparison with the key below works at any scale.
    const long long sy = sy1 + ty * sh / th;
    // Parts of a source rectangle outside the picture leave the target as it was.
    if (sy < 0 || sy >= img->height) continue;
    for (long long tx = tx0; tx < tx1; ++tx) {
      const long long sx = sx1 + tx * sw / tw;
      if (sx < 0 || sx >= img->width) continue;
      const std::uint32_t p = img->pixels[static_cast<std::size_t>(sy) * img->width + static_cast<std::size_t>(sx)];
      if (transparent && p == key) continue;
      Put_Pixel_Copy(x1 + static_cast<int>(tx), y1 + static_cast<int>(ty), p);
    }
  }
}

}  // namespace

// Tries the exact name first, then compares the last component without regard to case; any
// subfolder in name must match as written. Answers an empty string when nothing fits.
std::string Find_In(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exact = fs::path(folder) / name;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  fs::path sub = fs::path(name).parent_path();
  fs::path dir = fs::path(folder) / sub;
  std::string want = fs::path(name).filename().string();
  std::transform(want.begin(), want.end(), want.begin(), [](unsigned char c) { return std::tolower(c); });
  // The error code forms do not throw on file system errors: a missing folder simply ends the loop
  // at once.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string have = it->path().filename().string();
    std::transform(have.begin(), have.end(), have.begin(), [](unsigned char c) { return std::tolower(c); });
    // A separate code, so that a failed query on one entry does not end the search through ec.
    std::error_code kind;
    if (have == want && it->is_regular_file(kind)) return it->path().string();
  }
  return {};
}

// The host's button pictures, 26 x 24 pixels with (x, y) the upper left.
void Draw_Symbolic_Raster(const char* raster, int x, int y) {
  const std::string name = raster ? raster : "";
  // Bresenham line for all directions, both ends included. Each point also sets the pixel below
  // it, which thickens the stroke.
  auto line = [](int ax, int ay, int bx, int by, std::uint32_t c) {
    int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1, dy = -std::abs(by - ay),
        sy = ay < by ? 1 : -1, err = dx + dy;
    for (;;) {
      Put_Pixel_Copy(ax, ay, c);
      Put_Pixel_Copy(ax, ay + 1, c);
      if (ax == bx && ay == by) break;
      // Both tests need the same value from before either update, so that one step can move in x
      // and y together, as in the first stroke of the OK tick.
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; ax += sx; }
      if (e2 <= dx) { err += dx; ay += sy; }
    }
  };
  if (name == _SYMBOLIC_OK_RASTER) {
    line(x + 6, y + 12, x + 11, y + 17, 0x008000);
    line(x + 11, y + 17, x + 20, y + 5, 0x008000);
  } else if (name == _SYMBOLIC_BREAK_RASTER) {
    line(x + 7, y + 5, x + 18, y + 17, 0xC00000);
    line(x + 18, y + 5, x + 7, y + 17, 0xC00000);
  } else if (name == _SYMBOLIC_COPY_RASTER) {
    // Two sheet outlines of 10 x 12 pixels, the second 5 right and 5 down; neither is filled, so
    // the first shows through.
    for (int k = 0; k < 2; ++k) {
      int ox = x + 6 + 5 * k, oy = y + 4 + 5 * k;
      for (int i = 0; i <= 9; ++i) {
        Put_Pixel_Copy(ox + i, oy, 0x000080);
        Put_Pixel_Copy(ox + i, oy + 11, 0x000080);
      }
      for (int i = 0; i <= 11; ++i) {
        Put_Pixel_Copy(ox, oy + i, 0x000080);
        Put_Pixel_Copy(ox + 9, oy + i, 0x000080);
      }
    }
  } else if (name == _SYMBOLIC_MORE_RASTER) {
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) Put_Pixel_Copy(x + 7 + 5 * k + i, y + 15 + j, 0x000000);
  }
}

// Drops failed lookups too, so a file added meanwhile is found at the next draw.
void Forget_Pictures() { Picture_Cache().clear(); }

}  // namespace kuvo::host

void pxDrawDIB_(const char* file, int x1, int y1, int x2, int y2) {
  kuvo::host::Blit(file, 0, 0, 0, 0, true, x1, y1, x2, y2, -1, -1, -1);
}

void pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode, int value,
                           int r, int g, int b) {
  (void)mode;
  (void)value;
  kuvo::host::Blit(file, 0, 0, 0, 0, true, x1, y1, x2, y2, r, g, b);
}

void pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                  int y1, int x2, int y2, int mode, int value, int r, int g,
                                  int b) {
  (void)mode;
  (void)value;
  kuvo::host::Blit(file, sx1, sy1, sx2, sy2, false, x1, y1, x2, y2, r, g, b);
}

void Draw_TreeViewImage_(const TreeView_Image* image, int x, int y, int colour) {
  if (!image) return;
  const int n = std::clamp(image->layers, 0, 4);
  for (int k = n - 1; k >= 0; --k) {  // the first layer ends on top
    const TreeView_Layer& l = image->layer[k];
    if (!l.bits || l.width <= 0 || l.height <= 0 || l.bytes_per_row <= 0) continue;
    // A negative layer colour stands for the colour the caller passed.
    const int c = image->colours[k] < 0 ? colour : image->colours[k];
    const std::uint32_t rgb = kuvo::host::Colour_RGB(c);
    // (x, y) is the centre, and each layer is centred by its own size: a width of 16 covers x - 8
    // to x + 7.
    const int x0 = x - l.width / 2, y0 = y - l.height / 2;
    // The highest bit is the leftmost pixel: column 10 is byte 1, mask 0x20. The limit of 8 *
    // bytes_per_row keeps a too large width from reading into the next row.
    for (int row = 0; row < l.height; ++row)
      for (int col = 0; col < l.width && col < 8 * l.bytes_per_row; ++col)
        if (l.bits[row * l.bytes_per_row + col / 8] & (0x80 >> (col % 8)))
          kuvo::host::Put_Pixel(x0 + col, y0 + row, rgb);
  }
}
