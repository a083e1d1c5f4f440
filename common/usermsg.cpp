#include "common/usermsg.h"

#include "host/numformat.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {
// Where the user's messages go besides the screen: the hook that answers
// them instead of a sheet, and the list that records them.
struct Message_Routing {
  User_Message_Hook hook = nullptr;
  std::vector<Gezeigte_Meldung>* record = nullptr;
};
// Process state: set at start-up, or around a calculation pass that records its messages.
Message_Routing g_routing;

void Build_Message(const std::string& title, const std::vector<std::string>& lines) {
  Init_Message_();
  Set_Message_Title_(title.c_str());
  for (const std::string& l : lines) Fill_Message_(l.c_str());
}
}  // namespace

void Set_User_Message_Hook(User_Message_Hook hook) { g_routing.hook = hook; }
User_Message_Hook Get_User_Message_Hook() { return g_routing.hook; }

std::vector<Gezeigte_Meldung>* Record_User_Messages(std::vector<Gezeigte_Meldung>* into) {
  std::vector<Gezeigte_Meldung>* before = g_routing.record;
  g_routing.record = into;
  return before;
}

void Show_User_Message(const std::string& title, const std::vector<std::string>& lines) {
  if (g_routing.record != nullptr) g_routing.record->push_back({title, lines});
  if (g_routing.hook != nullptr) {
    g_routing.hook(title, lines, false);
    return;
  }
  Build_Message(title, lines);
  Draw_Message_();
}

void Show_User_Message_Once(const std::string& title, const std::vector<std::string>& lines) {
  std::vector<Gezeigte_Meldung>* record = Record_User_Messages(nullptr);
  Show_User_Message(title, lines);
  Record_User_Messages(record);
}

bool Ask_User_Yes_No(const std::string& title, const std::vector<std::string>& lines,
                     const Message_Symbol* symbol) {
  // A question always says in its title that it asks: "Nachfrage" where
  // the caller names none.
  const std::string shown = title.empty() ? std::string("Nachfrage") : title;
  if (g_routing.hook != nullptr) return g_routing.hook(shown, lines, true);
  Build_Message(shown, lines);
  if (symbol != nullptr) Set_Message_Symbol_(symbol->symbol, symbol->a, symbol->b, symbol->c);
  return Answer_is_Yes_() != 0;
}

void Report_Not_Printable_Since(long before, const std::string& what) {
  const long n = Not_Printable_Count() - before;
  if (n <= 0) return;
  Show_User_Message(
      "Fehler",
      {what + (n == 1 ? " enthält einen Wert, der keine druckbare Zahl ist"
                      : " enthält " + std::to_string(n) + " Werte, die keine druckbaren Zahlen sind"),
       std::string("(nicht endlich oder zu groß); an ihrer Stelle steht »") + kNot_Printable_Text +
           "«, in einer schmalen Spalte »***«.",
       "Diese Werte sind nicht verwendbar; bitte melden Sie den Fall dem Hersteller",
       "(zuletzt: " + Last_Not_Printable() + ")."});
}

}  // namespace kuvo
