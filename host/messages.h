// Messages inside host/ (host/messages.cpp); the program builds its
// messages through host/velkwin.h.
#pragma once

#include <string>
#include <vector>

namespace kuvo::host {

// A message of one line under its title ("Fehler", "Warnung"), drawn at once.
void Message_Line(const char* title, const std::string& line);
// The same with its lines one below the other.
void Message_Lines(const char* title, const std::vector<std::string>& lines);
// No message being built, no wait box, no texts shown (tests).
void Reset_Messages();

}  // namespace kuvo::host
