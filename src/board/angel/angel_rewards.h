#pragma once

namespace drophop {

// Analytics know the members by name.
enum class AngelReward { AddBall, AddCoin, AddMoney, GenerateIceMoneys, GenerateLightCoins, GenerateBoom };

struct AngelGift {
  AngelReward kind;
  // Balls, coins, cents or blocks.
  int count = 0;
};

// Grants the angel's reward of that number, and tells what it was. The first forty follow a schedule.
AngelGift GrantAngelReward(int index);

}  // namespace drophop
