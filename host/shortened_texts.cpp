// The texts shortened on the screen, with the whole text of each (the tool
// tip of the place where the short form stands).
#include "host/shortened_texts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kuvo::host {
namespace {

using Shortened = Shortened_Text;

std::vector<Shortened>& Shortened_Texts() {
  // Process state: what the one screen shows.
  static std::vector<Shortened> list;
  return list;
}

}  // namespace

void Note_Shortened_Text(int x1, int y1, int x2, int y2, const std::string& text) {
  Shortened_Texts().push_back(Shortened{x1, y1, x2, y2, text});
}

void Forget_Shortened_Texts_Overlapping(int x1, int y1, int x2, int y2) {
  auto& list = Shortened_Texts();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Shortened& s) {
                              return s.x1 < x2 && x1 < s.x2 && s.y1 < y2 && y1 < s.y2;
                            }),
             list.end());
}

void Forget_Shortened_Texts(int x1, int y1, int x2, int y2) {
  auto& list = Shortened_Texts();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Shortened& s) {
                              return s.x1 >= x1 && s.x2 <= x2 + 1 && s.y1 >= y1 && s.y2 <= y2 + 1;
                            }),
             list.end());
}

const char* Shortened_Text_At(int x, int y) {
  for (const Shortened& s : Shortened_Texts())
    if (x >= s.x1 && x < s.x2 && y >= s.y1 && y < s.y2) return s.text.c_str();
  return nullptr;
}

void Forget_All_Shortened_Texts() { Shortened_Texts().clear(); }

const std::vector<Shortened_Text>& Shortened_Texts_Shown() { return Shortened_Texts(); }

}  // namespace kuvo::host
