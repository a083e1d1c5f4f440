// The texts shortened on the screen to fit their area: where the short form
// stands and the whole text (its tool tip). The fonts note them as they
// shorten a text; what is drawn over one takes it away. Defined in
// host/shortened_texts.cpp.
#pragma once

#include <string>
#include <vector>

namespace kuvo::host {

// A shortened text stands in [x1, x2) x [y1, y2).
void Note_Shortened_Text(int x1, int y1, int x2, int y2, const std::string& text);
// Forgets the shortened texts that share a pixel with [x1, x2) x [y1, y2)
// (a text drawn there).
void Forget_Shortened_Texts_Overlapping(int x1, int y1, int x2, int y2);
// A fill that covers shortened texts wholly (the rectangle x1..x2, y1..y2
// with both edges) takes their tool tips away.
void Forget_Shortened_Texts(int x1, int y1, int x2, int y2);
// The whole text of a text shortened at the point, or null.
const char* Shortened_Text_At(int x, int y);
void Forget_All_Shortened_Texts();

// A shortened text as it stands: [x1, x2) x [y1, y2) and its whole text.
struct Shortened_Text {
  int x1, y1, x2, y2;
  std::string text;
};
// The shortened texts the screen shows now.
const std::vector<Shortened_Text>& Shortened_Texts_Shown();

}  // namespace kuvo::host
