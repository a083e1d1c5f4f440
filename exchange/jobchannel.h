// Job channel to the host: the program takes the one slot of the host's
// public area, posts a job and waits for the host's answer. The one job in
// use asks the host to create a new component in the project.
#pragma once

namespace kuvo {

// Answer word of the host.
enum Job_Answer : int {
  JOB_NOTHING = 0,
  JOB_IN_WORK = 1,
  JOB_SUCCESS = 2,
  JOB_ERROR = 3,
  JOB_BUSY = 4,
};
constexpr int kJob_Create_Object = 3;

// Posts job 3 (create a component of the host application `number`) with the
// three texts and waits for the answer. With flag 0 the request names the
// current component, otherwise "????" stands for its identification. On
// success the result is the new component's identification (valid until the
// next job), otherwise null; every failure has been shown to the user.
const char* Perform_CreateObject_Action(int number, const char* text1, const char* text2,
                                        const char* text3, int flag);
const char* Perform_CreateObject(int number, const char* text1, const char* text2,
                                 const char* text3);

// Bounds of the wait in seconds: no answer at all, and the host saying that
// the job is in work. The program sets them once; tests shorten them.
struct Job_Channel_Limits {
  double no_answer_s = 3.0;
  double in_work_s = 300.0;
};
Job_Channel_Limits& Get_Job_Channel_Limits();

}  // namespace kuvo
