// The three five-colour palettes of the tree lists and pages: fixed to the
// nearest colours of the host the first time they are asked for.
#pragma once

namespace kuvo {

void Init_Page_Colors();
void Init_Page_Colors_B();
void Init_Page_Colors_C();
const int* Page_Colors();    // (0,0,0) (0,64,128) (224,224,224) (32,160,192) (113,175,229)
const int* Page_Colors_B();  // (0,0,0) (64,192,64) (112,112,112) (176,176,176) (255,255,255)
const int* Page_Colors_C();  // (0,0,0) (112,112,112) (229,175,113) (176,176,176) (255,255,255)

}  // namespace kuvo
