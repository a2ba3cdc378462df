#pragma once

#include "scratchcard/records.h"
#include "ui/scene/layers.h"

namespace drophop {

// Builds the scratch-card activity: its data and clock, its entrance on the board's display, and its screen.
void BuildScratchCard(const Layers& layers);

namespace ScratchCard {

class ScratchCardUIManager;

// The parts of the screen.
void BuildScreen(Object& canvas, ScratchCardUIManager& ui);
void BuildCardPile(Object& pile);
void BuildTasks(Object& section, ScratchCardUIManager& ui);
void BuildPrizePopup(Object& screen);
void BuildPrizeFlights(Object& screen);
void BuildPanels(Object& screen, ScratchCardUIManager& ui);

// How each kind of prize is shown.
Sprite IconOf(rewardType type);
Color ColorOf(rewardType type);

// Its pivot is the tip of the finger.
Object& AddHand(Object& parent, Vec2 at, float width);

}  // namespace ScratchCard
}  // namespace drophop
