/*
 * Tells what a player sees and can press, from the placements taken when the reader was made. They
 * run from back to front, and both the search for what covers an object and the choice between
 * equal names rest on that order. An object is judged by its middle alone. Placements are in
 * canvas units; Describe turns them into items in window pixels.
 */
#include "drive/screen_reader.h"

#include <algorithm>

#include "platform/ui/display.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"

namespace drophop {
namespace {

constexpr float FaintestAlpha = 0.02f;
// A backdrop at least this dark hides what is under it.
constexpr float HidingAlpha = 0.3f;

Vec2 Middle(const Placement& placement) { return placement.toCanvas * placement.object->LocalRect().Centre(); }

bool IsAtOrBelow(const Object* object, const Object* top) {
  while (object && object != top) object = object->Parent();
  return object != nullptr;
}

ScreenItem::Kind KindOf(const Placement& placement) {
  const Object& object = *placement.object;
  if (object.Get<InputField>()) return ScreenItem::Kind::Field;
  // A scroll view does not count as a control. It falls through to the text test, as does a drag
  // surface that is not live.
  if (const auto* target = object.Get<PointerTarget>(); target && !object.Get<ScrollView>()) {
    if (!target->TakesDrags()) return ScreenItem::Kind::Button;
    if (dynamic_cast<const Component*>(target)->IsLive()) return ScreenItem::Kind::Surface;
  }
  const auto* text = dynamic_cast<const Text*>(placement.graphic);
  const bool showsText = text && !text->text.empty() && text->color.a >= FaintestAlpha;
  return showsText ? ScreenItem::Kind::Text : ScreenItem::Kind::Other;
}

ScreenItem Describe(const Placement& placement) {
  ScreenItem item{KindOf(placement), placement.object->Path(), "", Display::CanvasToWindow() * Middle(placement)};
  for (const Text* label : placement.object->GetAllInChildren<Text>()) {
    if (!label->IsLive() || label->text.empty()) continue;
    item.text += (item.text.empty() ? "" : " ") + label->text;
    if (item.kind == ScreenItem::Kind::Text) break;
  }
  return item;
}

// "a/b" gives "b" and leaves "a"; a path of one step leaves nothing, which ends the loops in
// Matches.
std::string_view TakeLastStep(std::string_view& path) {
  const size_t slash = path.rfind('/');
  const std::string_view step = slash == path.npos ? path : path.substr(slash + 1);
  path = path.substr(0, slash == path.npos ? 0 : slash);
  return step;
}

}  // namespace

std::vector<ScreenItem> ScreenReader::Items() const {
  std::vector<ScreenItem> items;
  for (const Placement& placement : placements) {
    if (KindOf(placement) != ScreenItem::Kind::Other && IsInSight(placement)) items.push_back(Describe(placement));
  }
  return items;
}

std::optional<ScreenItem> ScreenReader::Find(std::string_view name) const {
  const Placement* best = nullptr;
  for (const Placement& placement : placements) {
    // Comparing the object's own name first avoids building the path of one that cannot match.
    if (!name.ends_with(placement.object->name) || !Matches(placement.object->Path(), name)) continue;
    // `>=` lets a later placement, nearer the front, win a tie, while an unreachable one never
    // displaces a reachable one.
    if (IsInSight(placement) && (!best || IsReachable(placement) >= IsReachable(*best))) best = &placement;
  }
  return best ? std::optional(Describe(*best)) : std::nullopt;
}

std::string ScreenReader::HitAt(Vec2 pixel) const {
  const Placement* hit = Input::HitTest(placements, Display::CanvasToWindow().Inverse() * pixel);
  return hit ? hit->object->Path() : "";
}

bool ScreenReader::Matches(std::string_view path, std::string_view name) {
  if (TakeLastStep(path) != TakeLastStep(name)) return false;
  // Name "List/Buy" fits path "Page/List/Row/Buy": after "Buy", the step "Row" is skipped and
  // "List" is found. Running out of path first means no match.
  while (!name.empty()) {
    const std::string_view wanted = TakeLastStep(name);
    do {
      if (path.empty()) return false;
    } while (TakeLastStep(path) != wanted);
  }
  return true;
}

bool ScreenReader::IsInSight(const Placement& placement) const {
  const Vec2 middle = Middle(placement);
  if (placement.alpha < FaintestAlpha || !placement.clip.Contains(middle)) return false;
  // Only what comes later in the list can cover it, so `placement` must be an element of
  // `placements`, not a copy. The two alphas multiply: 0.8 * 0.5 = 0.4 hides, 0.5 * 0.5 = 0.25
  // does not. An object's own children do not hide it.
  return std::none_of(&placement + 1, placements.data() + placements.size(), [&](const Placement& front) {
    const Graphic* graphic = front.graphic;
    return graphic && graphic->blocksPointer && graphic->color.a * front.alpha >= HidingAlpha &&
           front.Contains(middle) && !IsAtOrBelow(front.object, placement.object);
  });
}

bool ScreenReader::IsReachable(const Placement& placement) const {
  const Placement* hit = Input::HitTest(placements, Middle(placement));
  // A press on a button may hit a child of it, and a press on a label the button that holds it;
  // both count.
  return hit && (IsAtOrBelow(hit->object, placement.object) || IsAtOrBelow(placement.object, hit->object));
}

}  // namespace drophop
