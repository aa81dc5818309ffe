#include "scene/Form1.h"

namespace glimmer {

// interim: the overlay work fills these in
void Form1::Timer3_Timer() {}
void Form1::DrawUserMessage() {}
void Form1::DrawCalendar() {}
void Form1::DrawTuneNotice() {}
void Form1::DrawMonitorNotice() {}

}  // namespace glimmer
