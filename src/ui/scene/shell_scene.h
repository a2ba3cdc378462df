#pragma once

#include "ui/scene/layers.h"

namespace drophop {

class GameManager;
class UIManager;

// Builds what every view stands on: camera, backdrop, game controller, day service and interface registry, with the
// counters bar, the shared effects, the loading screen, the welcome gift, the transitions and the toast.
void BuildShell(const Layers& layers);

// Its parts. Each enters what it builds in the registry.
void BuildCountersBar(Object& canvas, UIManager& ui);
void BuildEffects(const Layers& layers, GameManager& game, UIManager& ui);
void BuildLoadingScreen(Object& canvas, UIManager& ui);
void BuildWelcomeGift(Object& canvas, UIManager& ui);
void BuildClipPopups(Object& canvas, UIManager& ui);

}  // namespace drophop
