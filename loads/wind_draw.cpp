#include "loads/wind_draw.h"
#include "common/qdl_block.h"

namespace kuvo {

void Wind_Draw_Text(FILE* doc, double x, double y, const char* text) {
  qdl::Write_Data(doc, " 2 %f %f «%s»\n", x, y, text);
}

void Wind_Draw_Index(FILE* doc, double x, double y, const char* text) {
  qdl::Write_Text_Line(doc, "7 2");
  Wind_Draw_Text(doc, x, y + 0.05, text);
  qdl::Write_Text_Line(doc, "7 4");
}

void Wind_Draw_Value(FILE* doc, double x, double y, double v, bool strong) {
  qdl::Write_Data(doc, " 9 %f %f %f %f %d«%.2f»\n", x, y, x, y, 68, v);
  if (strong) {
    qdl::Write_Data(doc, " 9 %f %f %f %f %d«%.2f»\n", x + 0.015, y, x + 0.015, y, 68, v);
    qdl::Write_Data(doc, " 1 %f %f %f %f\n", x - 1.2, y + 0.12, x + 0.1, y + 0.12);
    qdl::Write_Data(doc, " 1 %f %f %f %f\n", x - 1.2, y + 0.16, x + 0.1, y + 0.16);
  }
}

}  // namespace kuvo
