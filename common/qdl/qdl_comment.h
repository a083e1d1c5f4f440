// The user comment in the output document: a free text beside the comment
// logo, broken into lines of at most 600 pixels of the document font.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

// Writes the comment with its logo (nothing for null, "", " " or "\n").
void Print_User_Comment(FILE* doc, const char* comment);

// Width in pixels of a text in raster font 0x1000, the measure of the line
// breaks. The default measures with the host's raster font; tests may set
// their own (null restores the default).
using Comment_Text_Width_Fn = int (*)(const char* text);
void Set_Comment_Text_Width(Comment_Text_Width_Fn fn);

// Lines of a comment as Print_User_Comment writes them (each without its
// line feed): a line ends at a line feed or where its width would exceed
// max_pixels; then it is broken after the last blank before that point, or
// cut there when it holds no blank.
std::vector<std::string> Break_User_Comment(const char* comment, int max_pixels);

}  // namespace kuvo
