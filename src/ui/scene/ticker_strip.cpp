#include "ui/scene/ticker_strip.h"

#include "platform/kit/kit.h"
#include "platform/ui/canvas.h"

namespace drophop {

BarrageScroller BuildTickerStrip(Object& parent, Vec2 size, std::string amount) {
  kit::PlateStyle style = kit::WellStyle(kit::Pill);
  style.rimWidth = 2;
  Object& panel = kit::Plate(parent, "barragePanel", {0, 0}, size, style).object;
  panel.Add<ClipRect>();
  panel.scale.y = 0;
  const Template line = [size](Object& object) {
    object.size = {size.x - size.y, 0};
    object.Add<Text>("", TextStyle{.size = size.y * 0.66f, .weight = FontWeight::Medium}).color = kit::color::Gold;
  };
  return {panel, line, std::move(amount)};
}

}  // namespace drophop
