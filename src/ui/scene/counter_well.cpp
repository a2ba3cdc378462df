/*
 * Lays out one balance, with the number centred in the room between the icon and the right margin.
 */
#include "ui/scene/counter_well.h"

namespace drophop {

CounterWell AddCounterWell(Object& screen, const CounterLook& look) {
  constexpr float Height = 78, IconSize = 96;
  Object& well =
      kit::Plate(screen, look.name, {look.x, CounterRowY}, {look.width, Height}, kit::WellStyle(kit::Pill)).object;
  // For a width of 356 and a margin of 22, iconX is -150, left -96 and right 156, so the text is
  // centred at 30 with 252 units of room.
  const float iconX = 28 - look.width / 2;
  const float left = iconX + IconSize / 2 + 6, right = look.width / 2 - look.margin;
  return {well,
          kit::Label(well, look.textName,
                     {.at = {(left + right) / 2, 0}, .size = 48, .room = {right - left, 0}, .color = look.color}),
          kit::Picture(well, "icon", look.icon, {.at = {iconX, 0}, .size = {IconSize, IconSize}}).object};
}

}  // namespace drophop
