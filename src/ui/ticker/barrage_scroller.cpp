#include "ui/ticker/barrage_scroller.h"

#include <fmt/core.h>

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace drophop {
namespace {

constexpr Vec2 Folded{1, 0}, Unfolded{1, 1};
constexpr float FoldSeconds = 0.3f;
constexpr float FirstLineDelay = 1;
constexpr float LineSeconds = 3.5f;
constexpr float SlideSeconds = 0.5f;
constexpr float SlideDistance = 100;

}  // namespace

std::string BarrageScroller::Line(DateTime time) const {
  const int head = Random::Int(100, 999);
  const int tail = Random::Int(0, 999);
  return fmt::format("ID: {}***{:03} cashed out {} at {}", head, tail, amount, time.TimeText());
}

Routine BarrageScroller::Open() const {
  barragePanel->scale = Folded;
  tween::Scale(*barragePanel, Unfolded, FoldSeconds).SetEase(Ease::Linear);
  co_await Seconds(FirstLineDelay);
}

Routine BarrageScroller::ShowLines(const std::vector<DateTime>& timeList) const {
  const size_t count = timeList.size();
  for (size_t index = 0; index < count && index < timeList.size(); ++index) {
    Object& line = barragePanel->Instantiate(barrageTextPrefabs, "line");
    line.Require<Text>().text = Line(timeList[index]);
    line.position = {0, -SlideDistance};
    tween::MoveY(line, 0, SlideSeconds).SetEase(Ease::Linear);
    co_await Seconds(LineSeconds);
    tween::MoveY(line, SlideDistance, SlideSeconds).SetEase(Ease::Linear).OnComplete([&line] { line.Destroy(); });
  }
  co_await Seconds(SlideSeconds);
}

void BarrageScroller::Close() const { tween::Scale(*barragePanel, Folded, FoldSeconds).SetEase(Ease::Linear); }

void BarrageScroller::Clear() const {
  tween::Kill(*barragePanel);
  barragePanel->DestroyChildren();
  barragePanel->scale = Folded;
}

}  // namespace drophop
