#include "common/usermsg.h"

#include "host/velkwin.h"

namespace kuvo {
namespace {
User_Message_Hook g_hook = nullptr;
std::vector<Gezeigte_Meldung>* g_record = nullptr;

void Build_Message(const std::string& title, const std::vector<std::string>& lines) {
  Init_Message_();
  Set_Message_Title_(title.c_str());
  for (const std::string& l : lines) Fill_Message_(l.c_str());
}
}  // namespace

void Set_User_Message_Hook(User_Message_Hook hook) { g_hook = hook; }
User_Message_Hook Get_User_Message_Hook() { return g_hook; }

std::vector<Gezeigte_Meldung>* Record_User_Messages(std::vector<Gezeigte_Meldung>* into) {
  std::vector<Gezeigte_Meldung>* before = g_record;
  g_record = into;
  return before;
}

void Show_User_Message(const std::string& title, const std::vector<std::string>& lines) {
  if (g_record != nullptr) g_record->push_back({title, lines});
  if (g_hook != nullptr) {
    g_hook(title, lines, false);
    return;
  }
  Build_Message(title, lines);
  Draw_Message_();
}

bool Ask_User_Yes_No(const std::string& title, const std::vector<std::string>& lines,
                     const Message_Symbol* symbol) {
  if (g_hook != nullptr) return g_hook(title, lines, true);
  Build_Message(title, lines);
  if (symbol != nullptr) Set_Message_Symbol_(symbol->symbol, symbol->a, symbol->b, symbol->c);
  return Answer_is_Yes_() != 0;
}

}  // namespace kuvo
