#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace drophop {

// Stored by name in "CurUserType".
enum class UserType { TypeA, TypeB, TypeC };

// The day service. At start-up it judges, by the reward server's clock, whether a new day has begun; a run that goes
// on past midnight gets its reset at the next start.
class PropertyManager : public Component {
 public:
  static inline Handle<PropertyManager> ins;

  // For trying the daily reset out: a day lasts a minute.
  bool isTestMin = false;
  // True once the first answer of this run has been judged.
  bool isGetServerTime = false;
  // Of the last answer: "HH:mm:ss", empty before the first, and the whole local time.
  std::string curTimeMilliseconds;
  DateTime accurateCurTime;

  // Gives the stored server day at once (empty on the very first run), and asks the server for a fresh one.
  std::string SyncGetServerTimeDay();
  // Extends the streak of login days when the last one was yesterday, and starts it over after a gap.
  void Continuous_login_daysBuryPoint();

 private:
  void Awake() override { ins = this; }
  void Start() override;

  Routine WaitTimeJudge();
  Routine GetServerDayTime();
  void TakeAnswer(DateTime time);
  // Counts `todayTime` as a new day unless it has been counted, and decides the player type.
  void ResetDailyProperty();
  std::string DayText(DateTime time) const;

  std::string todayTime;
  // The last day that has been counted.
  std::string lastLoginTime;
  // Whoever asks while it is pending shares it.
  RoutineHandle request;
};

}  // namespace drophop
