/*
 * Measures texts in screen pixels through one host call, bracketed by a font change where a font
 * is given.
 */
#include "common/textwidth.h"

#include "host/velkwin.h"

namespace kuvo {

int Get_Text_Width(const char* text) {
  if (text == nullptr) return 0;
  return pxQTxX_(text, -1);
}

int Get_Font_Text_Width(const char* text, int font) {
  if (text == nullptr) return 0;
  Pop_RFont_(font);
  const int w = pxQTxX_(text, -1);
  Push_RFont_();
  return w;
}

}  // namespace kuvo
