#pragma once

#include "platform/scene/object.h"
#include "platform/time/date_time.h"

namespace drophop::ScratchCard {

// The activity's own reading of the reward server's clock.
class TimeManager : public Component {
 public:
  static inline Handle<TimeManager> ins;

  TimeManager() { ins = this; }

  // The last answer, in local time. It stands still between answers.
  DateTime accurateCurTime;
  // Set by every answer, and cleared by whoever wants a fresh one.
  bool isGetServerTime = false;

  // Asks afresh, and goes on asking for as long as the server cannot be reached.
  void GetServerTime();

 private:
  void Start() override { GetServerTime(); }
  Routine GetServerDayTime();
  void TakeAnswer(DateTime time);

  RoutineHandle request;
};

}  // namespace drophop::ScratchCard
