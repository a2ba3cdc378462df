#pragma once

#include "platform/kit/kit.h"

namespace drophop {

// The scene's canvases, from the back to the front. The world lies between `backdrop` and `surface`.
struct Layers {
  Object& backdrop = kit::Layer("backdrop", -1);
  // The board's input surface, and the labels that belong to things in the world.
  Object& surface = kit::Layer("surface", 1);
  // The board's heads-up display and the powerball screen.
  Object& hud = kit::Layer("hud", 2);
  Object& counters = kit::Layer("counters", 4);
  // What floats over the board: rising values, hints, the balance widget.
  Object& floating = kit::Layer("floating", 6);
  // Screens and popups. A page that is built later covers an earlier one.
  Object& pages = kit::Layer("pages", 10);
  // The reward service's dialogs.
  Object& dialogs = kit::Layer("dialogs", 15);
  // Gains on their way to the counters.
  Object& flights = kit::Layer("flights", 20);
  // The transitions and the loading screen.
  Object& curtain = kit::Layer("curtain", 30);
  Object& toast = kit::Layer("toast", 40);
  Object& developer = kit::Layer("developer", 50);
  Object& advert = kit::Layer("adverts", 60);
};

}  // namespace drophop
