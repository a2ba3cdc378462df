/*
 * Turns queued window events into calls on pointer targets. Queue collects, Deliver empties the
 * queue once a tick, and Apply converts positions to canvas units and drives the scene's one
 * Pointer, which remembers what is hovered, pressed, dragged and selected. Keys and text are kept
 * for the tick, and the selected object is told last, when they are all there to read.
 */
#include "platform/ui/input.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/scene_local.h"
#include "platform/ui/display.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_target.h"

namespace drophop {
namespace {

// Canvas units that a press must travel to become a drag.
constexpr float DragThreshold = 14;

// Handle and component count are read again each round, because a call may destroy the object or
// change its components. Each target is guarded by itself, so a failure in one does not keep the
// call from the next.
template <class Call>
void Tell(Handle<Object> object, Call call) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* target = dynamic_cast<PointerTarget*>(&component);
    if (target && component.IsLive()) Guarded([&] { call(*target); });
  }
}

// The nearest object, from `object` upwards, with a live target of which `takes` holds.
Object* NearestTaker(Object* object, bool (PointerTarget::*takes)() const) {
  for (; object; object = object->Parent()) {
    bool isTaken = false;
    Tell(object, [&](const PointerTarget& target) { isTaken |= (target.*takes)(); });
    if (isTaken) return object;
  }
  return nullptr;
}

// Follows one pointer over the scene.
class Pointer {
 public:
  void MoveTo(Vec2 point) {
    event.delta = point - event.position;
    event.position = point;
    // Hover is brought up to date even when the pointer has not moved, since the scene may have
    // changed beneath it. Press relies on this, as it takes `hovered` for its object.
    Hover(Pick());
    if (!isDown || event.delta == Vec2{0, 0}) return;
    // The distance is measured from the press, not the last move, so slow movement adds up. The
    // move that crosses the threshold sends OnBeginDrag and then OnDrag.
    if (!isDragging && dragged && glm::distance(point, event.pressPosition) > DragThreshold) BeginDrag();
    if (isDragging) Send(dragged, &PointerTarget::OnDrag);
  }

  void Press() {
    // Ends a press whose release never came, so that every OnPointerDown is matched before the
    // next one.
    Release(false);
    isDown = true;
    event.pressPosition = event.position;
    pressed = hovered;
    dragged = NearestTaker(pressed.Get(), &PointerTarget::TakesDrags);
    if (selected != pressed) {
      // `selected` is replaced before the old object hears of it, and both calls precede
      // OnPointerDown. An input field thus ends its edit before another takes the focus. A press
      // on nothing just deselects.
      Tell(std::exchange(selected, pressed), [](PointerTarget& target) { target.OnDeselect(); });
      Tell(selected, [](PointerTarget& target) { target.OnSelect(); });
    }
    Send(pressed, &PointerTarget::OnPointerDown);
  }

  void Release(bool mayClick) {
    // All press state is cleared before any call goes out, so a handler that calls ReleasePointer
    // returns here at once.
    if (!std::exchange(isDown, false)) return;
    const Handle<Object> released = std::exchange(pressed, {});
    const Handle<Object> dropped = std::exchange(dragged, {});
    const bool wasDragging = std::exchange(isDragging, false);
    Send(released, &PointerTarget::OnPointerUp);
    // A press that became another object's drag has left `released` empty, and Tell does nothing
    // for an empty handle.
    if (mayClick && released == hovered) Send(released, &PointerTarget::OnPointerClick);
    if (wasDragging) Send(dropped, &PointerTarget::OnEndDrag);
  }

  void Hover(Handle<Object> object) {
    if (object == hovered) return;
    Send(std::exchange(hovered, object), &PointerTarget::OnPointerExit);
    Send(hovered, &PointerTarget::OnPointerEnter);
  }

  void TurnWheel(float notches) {
    // Picks afresh, because a wheel event does not pass through MoveTo.
    Tell(NearestTaker(Pick(), &PointerTarget::TakesWheel), [=](PointerTarget& target) { target.OnWheel(notches); });
  }

  void UpdateSelected() const {
    Tell(selected, [](PointerTarget& target) { target.OnUpdateSelected(); });
  }

  Vec2 Position() const { return event.position; }
  bool IsDown() const { return isDown; }

 private:
  // The object that the pointer's events go to: the nearest target at or above what it hits.
  Object* Pick() {
    PlaceScene(placements);
    const Placement* hit = Input::HitTest(placements, event.position);
    // A hit that is not interactable gives null instead of the object behind it: it still stops
    // the pointer. The climb below serves a blocking graphic that has no target of its own.
    Object* object = hit && hit->isInteractable ? hit->object : nullptr;
    while (object && !object->Get<PointerTarget>()) object = object->Parent();
    return object;
  }

  void BeginDrag() {
    isDragging = true;
    // When an object above takes the drag, such as a list around a button, the pressed one is let
    // go here and gets no click. An object that drags itself stays pressed and may still be
    // clicked.
    if (pressed != dragged) Send(std::exchange(pressed, {}), &PointerTarget::OnPointerUp);
    Send(dragged, &PointerTarget::OnBeginDrag);
  }

  void Send(Handle<Object> object, void (PointerTarget::*hook)(const PointerEvent&)) const {
    Tell(object, [&](PointerTarget& target) { (target.*hook)(event); });
  }

  PointerEvent event;
  Handle<Object> hovered, pressed, dragged, selected;
  bool isDown = false;
  bool isDragging = false;
  std::vector<Placement> placements;
};

struct State {
  Pointer pointer;
  std::vector<InputEvent> queued;
  std::vector<InputEvent> typing;
  bool wasPressed = false;
};

SceneLocal<State> state;

void Apply(InputEvent& event) {
  using enum InputEvent::Kind;
  Pointer& pointer = state->pointer;
  if (event.kind == Move || event.kind == Down || event.kind == Up) {
    pointer.MoveTo(Display::CanvasToWindow().Inverse() * event.position);
  }
  switch (event.kind) {
    case Move: break;
    case Down:
      state->wasPressed = true;
      pointer.Press();
      break;
    case Up: pointer.Release(true); break;
    // Only the hover ends; a held press goes on until its release.
    case Leave: pointer.Hover(nullptr); break;
    case Wheel: pointer.TurnWheel(event.notches); break;
    case Key:
    case Text: state->typing.push_back(std::move(event)); break;
  }
}

}  // namespace

Vec2 Input::PointerPosition() { return state->pointer.Position(); }

bool Input::IsPointerDown() { return state->pointer.IsDown(); }

bool Input::WasPointerPressed() { return state->wasPressed; }

bool Input::WasKeyPressed(std::string_view name) {
  return std::ranges::any_of(state->typing, [name](const InputEvent& event) {
    return event.kind == InputEvent::Kind::Key && event.text == name;
  });
}

const std::vector<InputEvent>& Input::Typing() { return state->typing; }

void Input::Queue(InputEvent event) {
  std::vector<InputEvent>& queued = state->queued;
  // Only neighbouring moves merge, into the latest: Move, Move, Down, Move becomes Move, Down,
  // Move, so a press keeps the position it came after.
  const bool continuesMove =
      event.kind == InputEvent::Kind::Move && !queued.empty() && queued.back().kind == event.kind;
  if (continuesMove) queued.pop_back();
  queued.push_back(std::move(event));
}

void Input::Deliver() {
  state->wasPressed = false;
  state->typing.clear();
  // The queue is swapped out first, so events queued by a handler wait for the next Deliver and
  // cannot disturb this loop.
  for (InputEvent& event : std::exchange(state->queued, {})) Apply(event);
  state->pointer.UpdateSelected();
}

void Input::ReleasePointer() { state->pointer.Release(false); }

const Placement* Input::HitTest(const std::vector<Placement>& placements, Vec2 point) {
  // Runs from the end because PlaceScene sorts back to front; the list must be in that order. The
  // result points into the vector and lasts only until that changes.
  for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
    if (!placement->takesPointer || !placement->Contains(point)) continue;
    const bool blocks = placement->graphic && placement->graphic->blocksPointer;
    if (blocks || placement->object->Get<PointerTarget>()) return &*placement;
  }
  return nullptr;
}

}  // namespace drophop
