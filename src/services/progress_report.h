#pragma once

namespace drophop {

// Tells attribution which bracket of money or coins the player has reached.
struct ProgressReport {
  // The brackets in force, each once per install.
  static void AtStartUp();
  // Counts a granted video. Every second one reports the cents gained since the last report.
  static void AfterVideo();
};

}  // namespace drophop
