// The built-in marks of the view areas, drawn from small pictures in which
// '#' is a set pixel.

#include "common/widgets/viewarea_marks.h"

#include <array>
#include <cstring>

namespace kuvo {

namespace {

// A mark and its bits; the record points into the bits, so a mark is made
// in place and never copied.
struct Mark {
  Mark(int width, const char* const* rows, int height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width && rows[y][x] != '\0'; ++x)
        if (rows[y][x] == '#') bits[y * 2 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    record = {width, height, 2, bits.data()};
  }
  Mark(const Mark&) = delete;
  Mark& operator=(const Mark&) = delete;

  std::array<unsigned char, 2 * 13> bits{};
  Mask_Record record{};
};

}  // namespace

const Mask_Record& Check_Box_Off_Mark() {
  static const char* const rows[13] = {
      "#############", "#############", "##.........##", "##.........##", "##.........##",
      "##.........##", "##.........##", "##.........##", "##.........##", "##.........##",
      "##.........##", "#############", "#############"};
  static const Mark m(13, rows, 13);
  return m.record;
}

const Mask_Record& Check_Box_On_Mark() {
  static const char* const rows[13] = {
      "#############", "#############", "##.........##", "##.......#.##", "##......##.##",
      "##.....###.##", "##.#..###..##", "##.#####...##", "##..###....##", "##...#.....##",
      "##.........##", "#############", "#############"};
  static const Mark m(13, rows, 13);
  return m.record;
}

const Mask_Record& Option_Off_Mark() {
  static const char* const rows[12] = {
      "....####....", "..########..", ".###....###.", ".##......##.", "##........##",
      "##........##", "##........##", "##........##", ".##......##.", ".###....###.",
      "..########..", "....####...."};
  static const Mark m(12, rows, 12);
  return m.record;
}

const Mask_Record& Option_On_Mark() {
  static const char* const rows[12] = {
      "....####....", "..########..", ".###....###.", ".##......##.", "##..####..##",
      "##..####..##", "##..####..##", "##..####..##", ".##......##.", ".###....###.",
      "..########..", "....####...."};
  static const Mark m(12, rows, 12);
  return m.record;
}

const Mask_Record& Drop_Down_Mark() {
  static const char* const rows[13] = {
      "#############", "#...........#", "#...........#", "#...........#", "#.#########.#",
      "#..#######..#", "#...#####...#", "#....###....#", "#.....#.....#", "#...........#",
      "#...........#", "#...........#", "#############"};
  static const Mark m(13, rows, 13);
  return m.record;
}

const Mask_Record& Arrow_Down_Mark() { return Drop_Down_Mark(); }

const Mask_Record& Arrow_Up_Mark() {
  static const char* const rows[13] = {
      "#############", "#...........#", "#...........#", "#...........#", "#.....#.....#",
      "#....###....#", "#...#####...#", "#..#######..#", "#.#########.#", "#...........#",
      "#...........#", "#...........#", "#############"};
  static const Mark m(13, rows, 13);
  return m.record;
}

const Mask_Record& Open_Dot_Mark() {
  static const char* const rows[11] = {
      "...........", "...#####...", "..#######..", ".#########.", ".#########.", ".#########.",
      ".#########.", ".#########.", "..#######..", "...#####...", "..........."};
  static const Mark m(11, rows, 11);
  return m.record;
}

}  // namespace kuvo
