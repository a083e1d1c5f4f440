// The frame buffer inside host/ (host/raster.cpp): the pixels of the one
// screen, for the fonts, bitmaps, sheets and the back end. The program draws
// through host/velkwin.h.
#pragma once

#include <cstdint>

namespace kuvo::host {

// Where finished pictures go: a window back end shows the frame buffer
// (0xRRGGBB, rows from the top) whenever the program flushes its drawing
// or waits for an event. Headless there is none; screenshots are taken on
// the script's request.
using Frame_Presenter = void (*)(const std::uint32_t* pixels, int width, int height);
void Set_Frame_Presenter(Frame_Presenter presenter);
void Present_Frame();

// The frame takes a new size, keeping what fits of its picture.
void Resize_Frame(int width, int height);
// A cleared frame of the size and the drawing state after start-up (tests).
void Reset_Raster(int width, int height);
std::uint32_t Colour_RGB(int colour);
void Put_Pixel(int x, int y, std::uint32_t rgb);     // clipped, raster operation
void Put_Pixel_Copy(int x, int y, std::uint32_t rgb);  // clipped, always copy
void Set_Frame_Pixel(int x, int y, std::uint32_t rgb);  // not clipped, copy
// Filled rectangles and polygons in a plain colour fill whole rows of the
// frame buffer at once (on by default); off, every pixel is set on its own
// as with a pattern or exclusive or (tests compare the two).
void Set_Row_Fill(bool on);
int Foreground();

// Cuts the line from (x1, y1) to (x2, y2) to the rectangle from (l, t) to
// (r, b) (Liang–Barsky); false when nothing of it is left.
bool Clip_Line(double& x1, double& y1, double& x2, double& y2, double l, double t, double r, double b);

}  // namespace kuvo::host
