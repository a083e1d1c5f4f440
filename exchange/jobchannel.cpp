#include "exchange/jobchannel.h"

#include <time.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "common/cp850.h"
#include "host/env.h"
#include "host/public_area.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// Process state of the job channel: the waiting limits (tests shorten them)
// and the text of the last answer, handed out by pointer until the next job.
struct Channel_State {
  Job_Channel_Limits limits;
  std::string answer;
};
// Process state: one job channel a process; the answer is handed out by pointer.
Channel_State g_channel;

// Seconds on the monotonic clock: the wait goes on while the program pauses,
// which a process CPU clock would not count.
double Monotonic_Seconds() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void Show(const char* title, std::initializer_list<const char*> lines) {
  Init_Message_();
  Set_Message_Title_(title);
  for (const char* line : lines) Fill_Message_(line);
  Draw_Message_();
}

void Show_Later() { Show("JZT reagiert nicht", {"Bitte versuchen Sie es später erneut."}); }

// The text field of cdata[index] in code page 850, NUL-terminated.
void Write_Text(int index, const std::string& cp850) {
  unsigned char* field = Public_Area_View() + kPA_CData0 + kPA_Text_Size * index;
  std::memcpy(field, cp850.data(), cp850.size());
  field[cp850.size()] = '\0';
}

// cdata[index] read with at most 255 bytes, whatever the host left there.
std::string Read_Text(int index) {
  const unsigned char* field = Public_Area_View() + kPA_CData0 + kPA_Text_Size * index;
  std::size_t n = 0;
  while (n < kPA_Text_Size - 1 && field[n] != '\0') ++n;
  return Cp850_To_Utf8(std::string_view(reinterpret_cast<const char*>(field), n));
}

// Waits for the host's answer: 2, 3 or 4, or 0 for no answer in time.
int Wait_for_Answer() {
  const double start = Monotonic_Seconds();
  double first_in_work = -1.0, last_in_work = -1.0;
  for (;;) {
    const int32_t message = Public_Area_Load(kPA_Message);
    const double now = Monotonic_Seconds();
    if (message == JOB_SUCCESS || message == JOB_ERROR || message == JOB_BUSY) return message;
    if (message == JOB_IN_WORK) {
      if (first_in_work < 0.0) first_in_work = now;
      last_in_work = now;
      if (now - first_in_work > g_channel.limits.in_work_s) return JOB_NOTHING;
      JZTSleep_(100);
      continue;
    }
    // Nothing yet (or a value that is no answer): the short time-out runs
    // from the posting, and from the last "in work" when there was one.
    const double since = last_in_work < 0.0 ? start : last_in_work;
    if (now - since > g_channel.limits.no_answer_s) return JOB_NOTHING;
    JZTSleep_(1);
  }
}

}  // namespace

Job_Channel_Limits& Get_Job_Channel_Limits() { return g_channel.limits; }

const char* Perform_CreateObject_Action(int number, const char* text1, const char* text2,
                                        const char* text3, int flag) {
  // The slot holder's mark: the frame's window id, never 0 (0 is "free").
  int32_t window_id = static_cast<int32_t>(JZTFrameHandle_());
  if (window_id == 0) window_id = static_cast<int32_t>(::getpid());

  // The texts in the area's code page; each must fit its 256-byte field.
  const std::string request = std::string(CurOb_Rootpath_()) + "\\" +
                              (flag != 0 ? "????" : CurOb_Identification_());
  const std::string texts[4] = {Utf8_To_Cp850(request), Utf8_To_Cp850(text1 ? text1 : ""),
                                Utf8_To_Cp850(text2 ? text2 : ""), Utf8_To_Cp850(text3 ? text3 : "")};
  static const char* const kField[4] = {"Die Anfrage (Projektpfad und Bauteil)", "Der erste Auftragstext",
                                        "Der zweite Auftragstext", "Der dritte Auftragstext"};
  for (int i = 0; i < 4; ++i) {
    if (texts[i].size() > kPA_Text_Size - 1) {
      const std::string line = std::string(kField[i]) + " ist länger als 255 Zeichen.";
      Show("Fehler", {"Der Auftrag an JZT kann nicht gestellt werden:", line.c_str()});
      return nullptr;
    }
  }

  Connect_Public_Area();
  if (Public_Area_View() == nullptr) {
    Show("Kommunikationsfehler", {"Die für die Aktion erforderliche Kommunikation",
                                  "zum JZT-System kann nicht aufgebaut werden.",
                                  "Bitte versuchen Sie es später erneut."});
    return nullptr;
  }
  if (!Public_Area_Take_Lock(window_id)) {
    Show("JZT ist gerade beschäftigt", {"Bitte versuchen Sie es später erneut."});
    return nullptr;
  }

  // An answer left over from an earlier job would be taken at once.
  Public_Area_Store(kPA_Message, JOB_NOTHING);
  for (int i = 0; i < 4; ++i) Write_Text(i, texts[i]);
  Public_Area_Store(kPA_IData0, number);
  Public_Area_Store(kPA_Action, kJob_Create_Object);
  Flush_Public_Area();

  const int answer = Wait_for_Answer();
  const char* result = nullptr;
  switch (answer) {
    case JOB_SUCCESS:
      // The new component's identification stands where the request was
      // written: an empty field, or the request itself, names no new
      // component (a model file would be written beside the old one).
      g_channel.answer = Read_Text(0);
      if (g_channel.answer.empty() || g_channel.answer == request) {
        Show("Fehler", {"Der Versuch, ein neues JZT-Bauteil anzulegen,", "ist fehlgeschlagen:",
                        "JZT hat die Kennung des neuen Bauteils nicht zurückgegeben."});
        break;
      }
      result = g_channel.answer.c_str();
      break;
    case JOB_ERROR:
      Show("Fehler", {"Der Versuch, ein neues JZT-Bauteil anzulegen,", "ist fehlgeschlagen."});
      break;
    case JOB_BUSY: Show("JZT ist gerade beschäftigt", {"Bitte versuchen Sie es später erneut."}); break;
    default: Show_Later(); break;
  }
  Public_Area_Store(kPA_Lock, 0);
  Flush_Public_Area();
  return result;
}

const char* Perform_CreateObject(int number, const char* text1, const char* text2, const char* text3) {
  return Perform_CreateObject_Action(number, text1, text2, text3, 0);
}

}  // namespace kuvo
