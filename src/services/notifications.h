#pragma once

#include <string>

#include "platform/scene/component.h"

namespace drophop {

// Schedules two reminders a day for the eight days that begin today.
class PushDataSetting : public Component {
  void Start() override;
};

// Keeps the screen awake, and reports a game that was opened from a reminder.
class IOSPushData : public Component {
 public:
  // The host's description of the reminder that was tapped.
  void SetIOSData(std::string data);

 private:
  void Awake() override;

  std::string tapped;
};

}  // namespace drophop
