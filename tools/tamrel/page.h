// The page of the print tool, in centimetres: A4 portrait, its text area
// and the least room a line of text needs. The reader refuses a layout
// record whose value this page cannot hold (docs/tamrel.md, "Layout
// records"); the layout sets every block inside the text area.
#pragma once

#include <cmath>

namespace kuvo::tamrel {

constexpr double kPageWidth = 21.0;
constexpr double kPageHeight = 29.7;
constexpr double kMarginLeft = 2.0;     // text area from 2.0 cm across
constexpr double kMarginRight = 1.5;    // to 19.5 cm
constexpr double kContentTop = 2.2;     // and from 2.2 cm down
constexpr double kContentBottom = 27.7;  // to 27.7 cm
constexpr double kTextWidth = kPageWidth - kMarginLeft - kMarginRight;  // 17.5 cm
constexpr double kTextHeight = kContentBottom - kContentTop;            // 25.5 cm

// A drawing's window is narrowed to this height (the text height less half
// a centimetre for the lines around it).
constexpr double kWindowRoom = kTextHeight - 0.5;

// A positive coordinate mode is the drawing's area on paper, 1710 per cm²:
// the scale (cm per unit) of a window units_w × units_h wide and high.
constexpr double kAreaPerCm2 = 1710.0;
inline double Window_Scale(int mode, double units_w, double units_h) {
  return std::sqrt(double(mode) / kAreaPerCm2 / (units_w * units_h));
}

// The indents of a block leave it at least this width of the text area (a
// few words of a paragraph, a table set on a narrower grid).
constexpr double kLeastTextWidth = 2.0;

// A table's character grid is at most this many characters wide (a longer
// line is cut to the page, whole words only); a vertical rule stands on it.
constexpr double kMaxTableChars = 400.0;

}  // namespace kuvo::tamrel
